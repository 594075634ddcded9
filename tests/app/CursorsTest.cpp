// The application cursors: default arrows until loaded, then the pictures
// from the resources with their hot spots.
#include "app/CCursors.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

const struct {
    const QCursor *cursor;
    const char *name;
    QPoint hotSpot;
} kTable[] = {
    {&g_CursorArrow, "Arrow", {1, 0}},          {&g_CursorPipette, "Pipette", {0, 29}},
    {&g_CursorClosedHand, "ClosedHand", {9, 9}}, {&g_CursorOpenHand, "OpenHand", {9, 9}},
    {&g_CursorCross, "Cross", {16, 15}},         {&g_CursorPaint, "Paint", {2, 2}},
    {&g_CursorPaintStamp, "PaintStamp", {2, 2}}, {&g_CursorSmooth, "Smooth", {6, 3}},
    {&g_CursorSmoothStamp, "SmoothStamp", {6, 3}}, {&g_CursorDeGhost, "DeGhost", {3, 3}},
    {&g_CursorClear, "Clear", {6, 5}},           {&g_CursorClearStamp, "ClearStamp", {6, 5}},
    {&g_CursorDragDirection, "DragDirection", {12, 12}}, {&g_CursorFill, "Fill", {10, 21}},
};

} // namespace

// Runs before LoadCursors in this process (the next test loads them).
TEST(Cursors, AreDefaultArrowsBeforeLoading)
{
    for (const auto &row : kTable) {
        EXPECT_EQ(row.cursor->shape(), Qt::ArrowCursor) << row.name;
        EXPECT_TRUE(row.cursor->pixmap().isNull()) << row.name;
    }
}

TEST(Cursors, LoadedFromTheirPicturesWithHotSpotOnTheInk)
{
    GUI::LoadCursors();
    for (const auto &row : kTable) {
        EXPECT_EQ(row.cursor->shape(), Qt::BitmapCursor) << row.name;
        const QImage picture = row.cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(32, 32)) << row.name;
        EXPECT_EQ(row.cursor->hotSpot(), row.hotSpot) << row.name;
        // The pixel the cursor acts on is drawn, so the user sees where it is.
        EXPECT_GT(qAlpha(picture.pixel(row.hotSpot)), 0) << row.name;
        // A transparent ground: the corner opposite the ink is clear.
        EXPECT_EQ(qAlpha(picture.pixel(31 - row.hotSpot.x() / 16 * 31, 31 - row.hotSpot.y() / 16 * 31)), 0) << row.name;
    }
}
