#pragma once
// The program's own mouse cursors for picking, panning, painting and
// dragging. They exist from program load as plain arrow cursors and get their
// pictures once, when the main window calls GUI::LoadCursors().
#include <QCursor>

extern QCursor g_CursorArrow;
extern QCursor g_CursorPipette;
extern QCursor g_CursorClosedHand;
extern QCursor g_CursorOpenHand;
extern QCursor g_CursorCross;
extern QCursor g_CursorPaint;
extern QCursor g_CursorPaintStamp;
extern QCursor g_CursorSmooth;
extern QCursor g_CursorSmoothStamp;
extern QCursor g_CursorDeGhost;
extern QCursor g_CursorClear;
extern QCursor g_CursorClearStamp;
extern QCursor g_CursorDragDirection;
extern QCursor g_CursorFill;

namespace GUI {

// Builds every cursor from its 32 x 32 picture under ":/cursor/" and its hot
// spot. A picture that cannot be loaded gives a cursor without picture.
void LoadCursors();

} // namespace GUI
