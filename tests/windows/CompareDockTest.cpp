/*
 * Checks the compare dock in three layers: the split line's geometry on its own, the dock's
 * buttons, lock and picture, and the luminance bar with its two thresholds. The dock tests share a
 * fixture that feeds the view a dark and a bright image through a static source, so a pixel's
 * brightness tells which image was drawn there. State is changed through slots, button clicks or
 * mouse events sent straight to the widget, then read back from the split, the render counter or
 * the pixmap. The dock has to be shown first, because a hidden one refuses to draw.
 */
#include "engine/settings/MP_preferences.h"
#include "windows/views/CCompareDockWidget.h"
#include "windows/views/CCompareViews.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Both axes get the range 0 to 1000 before the edges are set; the largest edge used in these tests
// is 351.
Helper::SBoundedRect rect(int left, int top, int right, int bottom)
{
    Helper::SBoundedRect r;
    r.SetHorizontalRange({0, 1000});
    r.SetVerticalRange({0, 1000});
    r.Set(left, top, right, bottom);
    return r;
}

// Split line of an image rectangle 301 x 201 pixels (300 x 200 after the
// inclusive corners move in by one).
TEST(CompareSplit, PositionsAlongTheTravelAxisKeepTheMargins)
{
    // The image spans x 50 to 350 and y 50 to 250. A margin of 10 at both ends leaves 280 pixels
    // of travel across and 180 down, so orientation 1 at 0.5 lies at 60 + 0.5 x 280 = 200. An
    // orientation the split does not know, here 5, gives a null line.
    struct Case {
        int orientation;
        float position;
        QLine line;
    } cases[] = {
        {1, 0.0f, QLine(60, 50, 60, 250)},   // 10 right of the left edge
        {1, 1.0f, QLine(340, 50, 340, 250)}, // 10 left of the right edge
        {1, 0.5f, QLine(200, 50, 200, 250)},
        {2, 0.0f, QLine(50, 240, 350, 240)}, // horizontal: 0 at the bottom
        {2, 1.0f, QLine(50, 60, 350, 60)},   // ... and 1 at the top
        {5, 0.5f, QLine()},
    };
    for (const Case &c : cases) {
        SCompareSplit split;
        split.SetImageRect(rect(50, 50, 351, 251));
        split.m_iOrientation = c.orientation;
        split.m_Position.Set(c.position);
        EXPECT_EQ(split.GetSplitLine(), c.line) << c.orientation << " " << c.position;
    }
    // A diagonal runs corner to corner at the middle and stays inside.
    SCompareSplit diagonal;
    diagonal.SetImageRect(rect(50, 50, 351, 251));
    diagonal.m_iOrientation = 4;
    diagonal.m_Position.Set(0.5f);
    EXPECT_EQ(diagonal.GetSplitLine(), QLine(50, 50, 350, 250));
    diagonal.m_Position.Set(1.0f);
    const QLine moved = diagonal.GetSplitLine();
    EXPECT_TRUE(diagonal.Contains(moved.p1()) && diagonal.Contains(moved.p2()));
    // Moving the position by -distance / travel brings the line through a point.
    SCompareSplit vertical;
    vertical.SetImageRect(rect(50, 50, 351, 251));
    vertical.m_iOrientation = 1;
    vertical.m_Position.Set(0.5f);
    const QPointF p(110, 100);
    // The distance is signed. The point lies 90 pixels left of the line at 200, so the position
    // becomes 0.5 - 90 / 280 = 0.179 and the line lands at 60 + 0.179 x 280 = 110.
    vertical.m_Position.Set(vertical.m_Position.GetValue() - vertical.Distance(p) / vertical.GetTravelLength());
    EXPECT_EQ(vertical.GetSplitLine().x1(), 110);
}

TEST(CompareSplit, ShortTravelKeepsTheLineInTheMiddleAndTinyImagesHaveNone)
{
    SCompareSplit split;
    split.SetImageRect(rect(0, 0, 19, 100)); // 18 wide: travel at most 20
    split.m_iOrientation = 1;
    // Two margins of 10 would use up the whole width of 18, so both end positions give the middle,
    // 18 / 2 = 9.
    for (float position : {0.0f, 1.0f}) {
        split.m_Position.Set(position);
        EXPECT_EQ(split.GetSplitLine().x1(), 9);
    }
    split.SetImageRect(rect(0, 0, 9, 100)); // below 10 x 10: cleared
    EXPECT_FALSE(split.IsRectValid());
    EXPECT_TRUE(split.GetSplitLine().isNull());
    EXPECT_EQ(split.GetTravelLength(), 0.0f);
    // A null line has both ends at (0, 0), so this point would lie exactly on it; a cleared split
    // must still not report a hover.
    split.HoverTest(QPoint(0, 0));
    EXPECT_FALSE(split.m_bHovered);
}

// Supplies the pair of images: 64 x 48 pixels with three 16-bit channels, 10000 throughout for
// before and 60000 for after. The views get bare pointers into the two vectors, so the fixture
// keeps them alive and unchanged in size during a test.
class CompareDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        m_Before.assign(std::size_t(64) * 48 * 3, 10000);
        m_After.assign(std::size_t(64) * 48 * 3, 60000);
        // The source is static and captures this fixture, so TearDown has to clear it before the
        // fixture goes away. It reads m_iAfterWidth at each call, which lets a test change the
        // reported size between two refreshes.
        CCompareLabel::SetImageSource([this] {
            SCompareImages images;
            images.before = m_Before.data();
            images.beforeWidth = 64;
            images.beforeHeight = 48;
            images.after = m_After.data();
            images.afterWidth = m_iAfterWidth;
            images.afterHeight = 48;
            return images;
        });
    }
    void TearDown() override { CCompareLabel::SetImageSource({}); }
    std::vector<unsigned short> m_Before;
    std::vector<unsigned short> m_After;
    int m_iAfterWidth = 64;
};

TEST_F(CompareDock, ModeButtonCyclesAndResetRestoresTheStart)
{
    CCompareDockWidget dock;
    dock.show();
    dock.m_pLuminanceToggle->click();
    EXPECT_TRUE(dock.IsLuminanceDisplay());
    // Three presses step through the modes 1, 2 and back to 0.
    for (int i = 1; i <= 3; ++i) {
        QMetaObject::invokeMethod(dock.m_pLuminanceModeButton, "pressed");
        EXPECT_EQ(dock.LuminanceMode(), i % 3);
    }
    // Mode 0 goes with the icon numbered 1.
    EXPECT_EQ(dock.m_strModeIcon, QStringLiteral("CompareLuminanceSelect1"));
    // Flip, orientation and lock are all moved off their starting values, so the checks after
    // Reset cannot pass by default.
    dock.m_pFlipButton->click();
    dock.OnOrientationChanged(1);
    dock.SetUpdateLocked(true, false);
    dock.Reset();
    EXPECT_TRUE(dock.m_pOrientationButton[0]->isChecked());
    EXPECT_FALSE(dock.m_pFlipButton->isChecked());
    EXPECT_FALSE(dock.m_pLuminanceToggle->isChecked());
    EXPECT_FALSE(dock.IsFlipped());
    EXPECT_FALSE(dock.IsUpdateLocked());
    // The slot and the button array count orientations from 0, the split from 1: button 0 belongs
    // to orientation 1.
    EXPECT_EQ(dock.m_pCompareView->split().m_iOrientation, 1);
    EXPECT_FLOAT_EQ(dock.m_pCompareView->split().m_Position.GetValue(), 0.5f);
    dock.hide();
    EXPECT_FALSE(dock.Refresh());
    dock.show();
    EXPECT_TRUE(dock.Refresh());
}

TEST_F(CompareDock, LockHoldsEveryDrawingUntilTheNextSlot)
{
    CCompareDockWidget dock;
    dock.show();
    // Taken after show, so drawings caused by showing the dock do not count.
    const int before = dock.RenderCount();
    dock.SetUpdateLocked(true, false);
    dock.OnOrientationChanged(1);
    dock.OnFlipSide(true);
    EXPECT_EQ(dock.RenderCount(), before);
    EXPECT_EQ(dock.m_pCompareView->split().m_iOrientation, 2);
    // The second argument asks for a drawing on unlocking. With false, the changes made under the
    // lock stay undrawn until a later slot draws.
    dock.SetUpdateLocked(false, false);
    EXPECT_EQ(dock.RenderCount(), before);
    testing::internal::CaptureStdout();
    dock.SetUpdateLocked(false, true); // already unlocked: nothing, no line
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string());
    dock.OnOrientationChanged(5); // unknown: state stays, picture drawn
    EXPECT_EQ(dock.m_pCompareView->split().m_iOrientation, 2);
    EXPECT_EQ(dock.RenderCount(), before + 1);
    dock.hide();
    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(false, true); // hidden: nothing drawn
    EXPECT_EQ(dock.RenderCount(), before + 1);
}

// The picture shows before left of the line and after right of it; a pair
// of different sizes leaves it as it was; a drag moves the line.
TEST_F(CompareDock, PictureSplitsThePairAndADragMovesTheLine)
{
    CCompareDockWidget dock;
    dock.show();
    dock.Refresh();
    CCompareLabel *view = dock.m_pCompareView;
    // A reference to the view's own split, so the checks below see each change the mouse events
    // make.
    const SCompareSplit &split = view->split();
    ASSERT_TRUE(split.IsRectValid());
    const QImage picture = view->pixmap().toImage();
    const int y = (split.m_ImageRect.Top() + split.m_ImageRect.Bottom()) / 2;
    // The picture keeps the upper 8 bits of a channel: 10000 gives 39 and 60000 gives 234.
    // Sampling 3 pixels inside the edges keeps clear of the border and of the split line.
    EXPECT_EQ(qRed(picture.pixel(split.m_ImageRect.Left() + 3, y)), 10000 >> 8);
    EXPECT_EQ(qRed(picture.pixel(split.m_ImageRect.Right() - 3, y)), 60000 >> 8);

    const QLine line = split.GetSplitLine();
    const QPoint on(line.x1(), y);
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), view->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    // The pointer hovers over the line before the press, as it would with a real mouse.
    send(QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(split.m_bHovered);
    send(QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(split.m_bDragging);
    // Move events carry no changed button, only the held ones, as Qt reports them during a drag.
    send(QEvent::MouseMove, on + QPoint(-40, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, on + QPoint(-40, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(split.m_bDragging);
    EXPECT_EQ(split.GetSplitLine().x1(), line.x1() - 40);
    const QImage dragged = view->pixmap().toImage();
    // This column lay left of the old line and now lies right of the new one, so it has to change
    // from before (39) to after (234).
    EXPECT_EQ(qRed(dragged.pixel(line.x1() - 20, y)), 60000 >> 8);

    // Only the reported width shrinks; the buffer keeps its 64 columns.
    m_iAfterWidth = 32;
    dock.Refresh();
    EXPECT_EQ(view->pixmap().toImage(), dragged);
}

TEST_F(CompareDock, ThresholdsKeepTheirDistanceAndADoubleClickRestoresADefault)
{
    CLuminanceLabel bar;
    bar.resize(300, 25);
    bar.UpdateImage(0);
    // The thresholds may meet but not cross: raising the lower one to 1 takes the upper along, and
    // dropping the upper one to 0 pulls the lower down.
    bar.SetThreshold(0, 1.0f);
    EXPECT_FLOAT_EQ(bar.Lower(), 1.0f);
    EXPECT_FLOAT_EQ(bar.Upper(), 1.0f);
    bar.SetThreshold(1, 0.0f);
    EXPECT_FLOAT_EQ(bar.Upper(), 0.0f);
    EXPECT_FLOAT_EQ(bar.Lower(), 0.0f);
    bar.SetThreshold(0, 0.3f);
    bar.SetThreshold(1, 0.6f);

    int emitted = 0;
    QObject::connect(&bar, &CLuminanceLabel::SigUpdate, [&] { ++emitted; });
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(x, 12), bar.mapToGlobal(QPointF(x, 12)), button, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &event);
    };
    // The middle of the 300 pixel bar falls between the thumbs at 0.3 and 0.6, so a double click
    // there has nothing to restore.
    send(QEvent::MouseMove, 150, Qt::NoButton); // between the thumbs
    emitted = 0;
    send(QEvent::MouseButtonDblClick, 150, Qt::LeftButton);
    EXPECT_EQ(emitted, 0);
    EXPECT_FLOAT_EQ(bar.Upper(), 0.6f);
    // Three pixels beside the thumb's centre still count as on it.
    send(QEvent::MouseMove, bar.PositionOf(0.6f) + 3, Qt::NoButton);
    ASSERT_TRUE(bar.thumb(1).m_bHovered);
    send(QEvent::MouseButtonDblClick, bar.PositionOf(0.6f) + 3, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar.Upper(), CLuminanceLabel::kDefaultUpper);
    // Counted since the reset above, so over the second hover move and the double click on the
    // thumb together.
    EXPECT_EQ(emitted, 2);
}

} // namespace
