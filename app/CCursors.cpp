#include "app/CCursors.h"

#include <QCoreApplication>
#include <QPixmap>

// Constructed at program load without data; see makeDefaultCursors().

QCursor g_CursorArrow;
QCursor g_CursorPipette;
QCursor g_CursorClosedHand;
QCursor g_CursorOpenHand;
QCursor g_CursorCross;
QCursor g_CursorPaint;
QCursor g_CursorPaintStamp;
QCursor g_CursorSmooth;
QCursor g_CursorSmoothStamp;
QCursor g_CursorDeGhost;
QCursor g_CursorClear;
QCursor g_CursorClearStamp;
QCursor g_CursorDragDirection;
QCursor g_CursorFill;

namespace {

struct CursorEntry {
    QCursor *cursor;
    const char *resource;
    int hotX;
    int hotY;
};

const CursorEntry kCursors[] = {
    {&g_CursorArrow, ":/cursor/Cursor_Arrow.png", 1, 0},
    {&g_CursorPipette, ":/cursor/Cursor_Pipette.png", 0, 29},
    {&g_CursorClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
    {&g_CursorOpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
    {&g_CursorCross, ":/cursor/Cursor_Cross.png", 16, 15},
    {&g_CursorPaint, ":/cursor/Cursor_Paint.png", 2, 2},
    {&g_CursorPaintStamp, ":/cursor/Cursor_PaintStamp.png", 2, 2},
    {&g_CursorSmooth, ":/cursor/Cursor_Smooth.png", 6, 3},
    {&g_CursorSmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 6, 3},
    {&g_CursorDeGhost, ":/cursor/Cursor_DeGhost.png", 3, 3},
    {&g_CursorClear, ":/cursor/Cursor_Clear.png", 6, 5},
    {&g_CursorClearStamp, ":/cursor/Cursor_ClearStamp.png", 6, 5},
    {&g_CursorDragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
    {&g_CursorFill, ":/cursor/Cursor_Fill.png", 10, 21},
};

// A cursor made before the application exists has no data at all (Qt builds
// a cursor's data only once there is an application), and using it crashes.
// So each global becomes a real arrow cursor as soon as the application is
// constructed, before any window can use it.
void makeDefaultCursors()
{
    for (const CursorEntry &entry : kCursors)
        *entry.cursor = QCursor(Qt::ArrowCursor);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(makeDefaultCursors)

namespace GUI {

void LoadCursors()
{
    for (const CursorEntry &entry : kCursors)
        *entry.cursor = QCursor(QPixmap(QString::fromLatin1(entry.resource)), entry.hotX, entry.hotY);
}

} // namespace GUI
