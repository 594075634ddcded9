// The central preview driven offscreen: zoom by buttons, slots, wheel and
// double click, dragging with the navigator, the source swap of the right
// button, the mode toggles, the status row and the busy overlay.
#include "docks/preview/HDRImagePreview.h"
#include "gui/HDRSlider.h"
#include "docks/preview/IImagePreviewHost.h"
#include "docks/preview/PreviewLabel.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "tests/gui/ScreenSizeForTest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QIcon>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A new QPixmap holds undefined pixels until it is filled, so the fill is what makes the colour
// comparisons in the tests repeatable.
QPixmap solidPixmap(int w, int h, QColor colour)
{
    QPixmap pm(w, h);
    pm.fill(colour);
    return pm;
}

// A picture with a left and a right half, so that positions tell apart.
QPixmap halvesPixmap(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(QColor(10, 20, 30));
    QPainter p(&pm);
    p.fillRect(w / 2, 0, w - w / 2, h, QColor(200, 150, 100));
    return pm;
}

// Stands in for the application behind the preview. Source and current picture differ in colour
// only, so a single pixel tells which of them is on show, and a test may change the fields between
// two events.
struct FakeHost : IImagePreviewHost
{
    QPixmap source = solidPixmap(400, 300, Qt::red);
    QPixmap current = solidPixmap(400, 300, Qt::blue);
    bool hasSeries = true;
    SPreviewSeriesInfo info;
    QPixmap GetSourcePixmap() override { return source; }
    QPixmap GetCurrentPixmap() override { return current; }
    // The info is filled in even when the result is false. A caller that ignored the result would
    // therefore still find plausible data, which lets the status row test show that the result is
    // respected.
    bool GetSeriesInfo(SPreviewSeriesInfo &out) const override
    {
        out = info;
        return hasSeries;
    }
};

class PreviewTest : public ::testing::Test
{
protected:
    // The settings come before the widget because the start state the tests expect (preview mode
    // on, real time off) is taken from them at construction. The scroll area gets a fixed 1000 x
    // 600 so that fit zooms and scroll ranges do not depend on the window size. If the window is
    // never exposed, the ASSERT ends the set-up and the test body is not run.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        getApplicationSettings()->m_bPreviewMode = true;
        getApplicationSettings()->m_bRealTimeMode = false;
        window = std::make_unique<QMainWindow>();
        toolBar = window->addToolBar(QStringLiteral("tools"));
        // A plain pointer is enough here: setCentralWidget hands the preview to the window, and
        // the window deletes it when the fixture goes.
        preview = new HDRImagePreview(window.get(), toolBar, false);
        window->setCentralWidget(preview);
        preview->scrollArea()->setFixedSize(1000, 600);
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Browser mode and the limits flag live in the engine, not in the window, so they would carry
    // over into the next test if they were not put back here.
    void TearDown() override
    {
        MP_UI_SetBrowserMode(0);
        MP_UI_SetShowLimits(0);
    }

    QScrollBar *hBar() const { return preview->scrollArea()->horizontalScrollBar(); }
    QScrollBar *vBar() const { return preview->scrollArea()->verticalScrollBar(); }
    // The point is in the label's own coordinates, which is what the QTest mouse functions expect
    // for the widget they are given.
    QPoint labelCentreInWindow() const { return preview->label()->rect().center(); }

    // True when the label took the event for itself (it never scrolls).
    bool sendWheel(int delta, QPoint pos)
    {
        QWidget *label = preview->label();
        QWheelEvent wheel(QPointF(pos), QPointF(label->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &wheel);
        return wheel.isAccepted();
    }
    // A tool bar shows or hides an added widget through the action that wraps it, so tests on
    // visibility need that action and not only the widget. The result is null when the bar does
    // not hold the widget; callers assert on that before they use it.
    QAction *actionOf(QWidget *w) const
    {
        for (QAction *a : toolBar->actions())
            if (toolBar->widgetForAction(a) == w)
                return a;
        return nullptr;
    }

    std::unique_ptr<QMainWindow> window;
    QToolBar *toolBar = nullptr;
    HDRImagePreview *preview = nullptr;
};

} // namespace

// Checks the start state that follows from the fixture's settings, then the end of life: the
// global pointers have to be null again once the preview is gone, or other code would reach a
// deleted widget through them.
TEST_F(PreviewTest, ConstructionSetsGlobalsAndStartState)
{
    EXPECT_EQ(g_pImagePreview, preview);
    EXPECT_EQ(g_pPreviewLabel, preview->label());
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_EQ(preview->zoomSlider()->minimum(), 5);
    EXPECT_EQ(preview->zoomSlider()->maximum(), 1000);
    EXPECT_TRUE(preview->isPreviewModeChecked());
    EXPECT_FALSE(preview->isRealTimeChecked());
    EXPECT_TRUE(preview->isRefreshEnabled()); // real-time off at start
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_FALSE(preview->isExtraChecked());
    EXPECT_FALSE(preview->borderPixelButton()->isVisible());
    EXPECT_EQ(preview->actualSizeButton()->size(), QSize(40, 40));
    EXPECT_EQ(preview->saveButton()->text(), QStringLiteral("SPEICHERN"));
    // The tooltip is compared through fromUtf8 because it holds characters outside ASCII.
    EXPECT_EQ(preview->actualSizeButton()->toolTip(), QString::fromUtf8("<H4><p>Originalgröße</p></H4><p></p>"));
    EXPECT_FALSE(preview->statusLabel(0)->isVisible()); // the status row stays hidden

    // The preview is taken out of the window before it is deleted, so the window no longer counts
    // it among its children. The fixture's own pointer dangles from here on, and nothing may use
    // it after the delete.
    preview->setParent(nullptr);
    delete preview;
    EXPECT_EQ(g_pImagePreview, nullptr);
    EXPECT_EQ(g_pPreviewLabel, nullptr);
}

TEST(PreviewWideScreen, SizesFollowTheEngineScreenWidth)
{
    // The screen size has to be in place before the preview is built, as the widget sizes are
    // expected to follow from it.
    ScreenSizeForTest screen(3840, 2160);
    QMainWindow window;
    QToolBar *bar = window.addToolBar(QStringLiteral("tools"));
    // This preview lives on the stack although it has a parent. That works because locals are
    // destroyed in reverse order: the preview goes first and leaves the window's child list before
    // the window deletes its children.
    HDRImagePreview preview(&window, bar, true);
    EXPECT_EQ(preview.zoomSlider()->maximum(), 2000);
    EXPECT_EQ(preview.zoomSlider()->width(), 300);
    EXPECT_EQ(preview.fitButton()->size(), QSize(48, 48));
    EXPECT_EQ(preview.statusLabel(7)->size(), QSize(30, 30));
}

// Pins down the button steps: they go to the next multiple of 25 in the chosen direction and stay
// within 5 and 1000.
TEST_F(PreviewTest, ZoomSlotsAndButtons)
{
    preview->setPixmap(solidPixmap(400, 300, Qt::gray));
    EXPECT_EQ(preview->label()->size(), QSize(400, 300));

    struct Step
    {
        int start;
        bool in;
        // From 99 the step in ends at 100, not 124, and from 110 the step out ends at 100, not 85.
        // 25 less one step would be 0 and is held at 5; 5 and 1000 stay where they are.
        int expected;
    } steps[] = {{99, true, 100}, {100, true, 125}, {100, false, 75}, {110, false, 100}, {5, false, 5},
                 {25, false, 5},  {1000, true, 1000}};
    for (const Step &s : steps) {
        // The start value is set silently, so the click begins at exactly this value. Fit is
        // switched on again in each round, so each single step has to prove that it clears it.
        preview->zoomSlider()->setValueSilently(s.start);
        preview->fitButton()->setChecked(true);
        s.in ? preview->zoomInClicked() : preview->zoomOutClicked();
        EXPECT_EQ(preview->zoom(), s.expected) << s.start << (s.in ? " in" : " out");
        EXPECT_FALSE(preview->isFitChecked());
        // The label has the picture's size times the zoom: at 75 % that is 300 x 225, at the
        // minimum of 5 % it is 20 x 15.
        EXPECT_EQ(preview->label()->size(), QSize(400 * s.expected / 100, 300 * s.expected / 100));
    }

    preview->zoomSlider()->setValueSilently(250);
    preview->fitButton()->setChecked(true);
    QTest::mouseClick(preview->actualSizeButton(), Qt::LeftButton);
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_EQ(preview->label()->size(), QSize(400, 300));
}

// Fit uses 99 % of the view and takes the tighter side, cut to a whole percent.
TEST_F(PreviewTest, FitButtonFitsAndDoubleClickAlternates)
{
    preview->setPixmap(solidPixmap(4000, 3000, Qt::gray));
    QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    EXPECT_TRUE(preview->isFitChecked());
    // Height limits here: 99 x 600 / 3000 = 19.8, cut to 19, while the width would allow 99 x 1000
    // / 4000 = 24. The label is then 4000 x 19 / 100 = 760 by 3000 x 19 / 100 = 570.
    EXPECT_EQ(preview->zoom(), 19);
    EXPECT_EQ(preview->label()->size(), QSize(760, 570));

    // With fit on, the double click goes to 100 % and clears fit; the next one fits again. The
    // second click lands near a corner, so the change does not depend on hitting the centre.
    QTest::mouseDClick(preview->label(), Qt::LeftButton, {}, labelCentreInWindow());
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_EQ(preview->zoom(), 100);
    QTest::mouseDClick(preview->label(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(preview->isFitChecked());
    EXPECT_EQ(preview->zoom(), 19);

    // A resize re-fits only while fit is checked.
    preview->scrollArea()->setFixedSize(500, 600);
    EXPECT_EQ(preview->zoom(), 12); // width limits: int(99 x 500 / 4000)
    // With fit off the view grows back to 1000 pixels, where a new fit would give 19 again. The
    // zoom staying at 12 shows that no fit took place.
    preview->fitButton()->setChecked(false);
    preview->scrollArea()->setFixedSize(1000, 600);
    EXPECT_EQ(preview->zoom(), 12);
}

TEST_F(PreviewTest, SliderMoveUnchecksFit)
{
    preview->setPixmap(solidPixmap(400, 300, Qt::gray));
    preview->fitToScreenAndCheck();
    EXPECT_TRUE(preview->isFitChecked());
    // The value is set on the inner slider, which emits its change signal, unlike setValueSilently
    // in the other tests. That signal has to clear fit and resize the label, here to 200 % of 400
    // x 300.
    preview->zoomSlider()->getSlider()->setValue(200); // as the user's drag would
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_EQ(preview->label()->size(), QSize(800, 600));
}

// Follows the wheel through zoom, fit state and the reported position. The expected values fit a
// factor of 1.1 per event, multiplied on the way in and divided on the way out, and cut to a whole
// percent.
TEST_F(PreviewTest, WheelZoomsOneStepAndNeverScrolls)
{
    FakeHost host;
    // Preview and full size differ by a factor of 4, so a position worked out from the full size
    // would fail the checks below.
    host.info.iPreviewWidth = 400;
    host.info.iPreviewHeight = 300;
    host.info.iFullWidth = 1600;
    host.info.iFullHeight = 1200;
    preview->setHost(&host);
    QSignalSpy radar(preview, &HDRImagePreview::SigRadarMoved);

    preview->setPixmap(solidPixmap(400, 300, Qt::gray));
    preview->fitButton()->setChecked(true);
    EXPECT_TRUE(sendWheel(120, QPoint(100, 75)));
    EXPECT_EQ(preview->zoom(), 110);
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_EQ(preview->label()->size(), QSize(440, 330));
    ASSERT_EQ(radar.count(), 1);
    // Relative to the series' preview size, at the centre of the pixel.
    EXPECT_FLOAT_EQ(radar.at(0).at(0).toFloat(), 100.5f / 400.f);
    EXPECT_FLOAT_EQ(radar.at(0).at(1).toFloat(), 75.5f / 300.f);
    // At 110 % the label point (220, 165) is pixmap pixel (200, 150).
    sendWheel(-120, QPoint(220, 165));
    EXPECT_FLOAT_EQ(radar.at(1).at(0).toFloat(), 200.5f / 400.f);

    preview->actualSizeClicked();
    sendWheel(-240, QPoint(10, 10)); // two notches, one step
    // 100 / 1.1 = 90.9, cut to 90. A delta of -240 counts no more than -120; only its sign
    // matters.
    EXPECT_EQ(preview->zoom(), 90);

    preview->zoomSlider()->setValueSilently(300);
    // The silent change of the slider does not bring the label along, so it is resized by hand
    // before the wheel position is used.
    preview->resizeLabel(false);
    sendWheel(-120, QPoint(10, 10));
    // 300 / 1.1 = 272.7 gives 272, where a factor of 0.9 would give 270. Back in, 272 x 1.1 =
    // 299.2 gives 299, so a step in and a step out need not cancel out.
    EXPECT_EQ(preview->zoom(), 272);
    sendWheel(120, QPoint(10, 10));
    EXPECT_EQ(preview->zoom(), 299);
    preview->zoomSlider()->setValueSilently(5);
    sendWheel(-120, QPoint(1, 1));
    EXPECT_EQ(preview->zoom(), 5); // the minimum holds
    sendWheel(120, QPoint(1, 1));
    // 5 x 1.1 = 5.5 would be cut to 5 again and the zoom would be stuck at the minimum. A step in
    // therefore has to move by at least one percent.
    EXPECT_EQ(preview->zoom(), 6);
}

// The picture is larger than the 1000 x 600 view in both directions, so both scroll bars have room
// to move and the navigator has a reason to appear.
TEST_F(PreviewTest, DragScrollsAndShowsNavigator)
{
    preview->setPixmap(halvesPixmap(3000, 2000));
    QWidget *label = preview->label();
    ASSERT_GT(hBar()->maximum(), 0);
    const int h0 = hBar()->value();
    const int v0 = vBar()->value();
    EXPECT_EQ(h0, hBar()->maximum() / 2); // a new picture is centred

    // The press point is chosen in the view and then mapped to the label. The label is larger than
    // the view and already scrolled, so a fixed label point could lie outside the visible part.
    const QPoint start = label->mapFrom(preview->scrollArea()->viewport(), QPoint(500, 300));
    QTest::mousePress(label, Qt::LeftButton, {}, start);
    EXPECT_TRUE(preview->scrollArea()->isPressed());
    label->grab(); // paint once: a left press on a large picture shows the navigator at once
    EXPECT_TRUE(preview->label()->isNavigatorShown());

    QTest::mouseMove(label, start + QPoint(-50, -30));
    // Moving the hand left and up by (50, 30) raises the scroll values by the same amounts, which
    // moves the picture left and up with it.
    EXPECT_EQ(hBar()->value(), h0 + 50); // the picture follows the hand
    EXPECT_EQ(vBar()->value(), v0 + 30);
    EXPECT_EQ(preview->scrollArea()->dragDistance2(), 50 * 50 + 30 * 30);

    // The mapping is done again because the label has moved under the view. After scrolling by
    // (50, 30), view point (450, 270) is the same label point as the one pressed, just as with a
    // real hand that holds on to the picture.
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFrom(preview->scrollArea()->viewport(), QPoint(450, 270)));
    EXPECT_FALSE(preview->scrollArea()->isPressed());
    // The navigator state is read after a fresh paint, as with the press above, since it is
    // brought up to date by painting.
    label->grab();
    EXPECT_FALSE(preview->label()->isNavigatorShown());

    // A picture that fits the view shows no navigator while dragged.
    preview->setPixmap(halvesPixmap(300, 200));
    QTest::mousePress(preview->label(), Qt::LeftButton, {}, QPoint(10, 10));
    preview->label()->grab();
    EXPECT_FALSE(preview->label()->isNavigatorShown());
    QTest::mouseRelease(preview->label(), Qt::LeftButton, {}, QPoint(10, 10));
}

// Compares single pixels of the label before and during a press, one inside the expected box and
// one well outside it.
TEST_F(PreviewTest, NavigatorDrawsTheDimmedThumbnailInTheLowerLeft)
{
    preview->setPixmap(solidPixmap(3000, 2000, Qt::white));
    QWidget *label = preview->label();
    const QPoint start = label->mapFrom(preview->scrollArea()->viewport(), QPoint(500, 300));
    const QImage before = label->grab().toImage();
    QTest::mousePress(label, Qt::LeftButton, {}, start);
    const QImage during = label->grab().toImage();
    QTest::mouseRelease(label, Qt::LeftButton, {}, start);

    // The box is 300 x 180 pixels scaled to the picture's aspect (270 x 180),
    // 25 pixels from the left and bottom edges of the visible part.
    const QPoint boxCorner = label->mapFrom(preview->scrollArea()->viewport(), QPoint(25 + 5, 600 - 25 - 180 + 5));
    EXPECT_EQ(before.pixelColor(boxCorner), QColor(Qt::white));
    EXPECT_NE(during.pixelColor(boxCorner), QColor(Qt::white));
    const QPoint elsewhere = label->mapFrom(preview->scrollArea()->viewport(), QPoint(800, 100));
    EXPECT_EQ(during.pixelColor(elsewhere), QColor(Qt::white));
}

// Source and current picture have the same size and differ in colour, so pixel (0, 0) shows which
// is on display and each change of the scroll value can be put down to the drag.
TEST_F(PreviewTest, RightButtonShowsSourceWhileHeldAndStillDrags)
{
    FakeHost host;
    host.source = solidPixmap(3000, 2000, Qt::red);
    host.current = solidPixmap(3000, 2000, Qt::blue);
    preview->setHost(&host);
    preview->setPixmap(host.current);
    QWidget *label = preview->label();
    const int h0 = hBar()->value();
    const QPoint start = label->mapFrom(preview->scrollArea()->viewport(), QPoint(500, 300));

    QTest::mousePress(label, Qt::RightButton, {}, start);
    EXPECT_EQ(preview->label()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(hBar()->value(), h0); // same size: zoom and scroll stay
    QTest::mouseMove(label, start + QPoint(-40, 0));
    EXPECT_EQ(hBar()->value(), h0 + 40);
    // The release must only bring the current picture back. Its position differs from the place
    // the hand holds after scrolling, yet the scroll value has to stay at h0 + 40.
    QTest::mouseRelease(label, Qt::RightButton, {}, start + QPoint(-40, 0));
    EXPECT_EQ(preview->label()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(hBar()->value(), h0 + 40);
}

// A new picture of the same size keeps zoom and scroll position, so recalculating does not make
// the view jump. Another size keeps the zoom and centres.
TEST_F(PreviewTest, SetPixmapKeepsViewForSameSizeAndCentresOtherwise)
{
    preview->setPixmap(solidPixmap(3000, 2000, Qt::gray));
    hBar()->setValue(100);
    vBar()->setValue(50);
    preview->fitToScreenOnChange(true);
    EXPECT_TRUE(preview->fitState());
    // Fitting may have changed zoom and scroll ranges, so 100 % and the positions are set up
    // again. Only the fit state is left over for the next picture to clear.
    preview->zoomSlider()->setValueSilently(100);
    preview->resizeLabel(true);
    hBar()->setValue(100);
    vBar()->setValue(50);

    preview->setPixmap(solidPixmap(3000, 2000, Qt::darkGray));
    EXPECT_EQ(hBar()->value(), 100);
    EXPECT_EQ(vBar()->value(), 50);
    EXPECT_FALSE(preview->fitState()); // cleared by every new picture

    // Width and height are swapped, so the number of pixels is the same as before. The sizes must
    // still count as different, and the view has to centre.
    preview->setPixmap(solidPixmap(2000, 3000, Qt::darkGray));
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_EQ(hBar()->value(), hBar()->maximum() / 2);
    EXPECT_EQ(vBar()->value(), vBar()->maximum() / 2);
}

// Saved are zoom and scroll position, and restoring them also ends fit. The same saved state is
// restored twice, so the first restore must not use it up.
TEST_F(PreviewTest, SaveAndRestoreViewState)
{
    preview->setPixmap(solidPixmap(3000, 2000, Qt::gray));
    // At 150 % the label is 4500 x 3000, which leaves enough scroll range for the values 321 and
    // 123. A scroll bar would cut larger values down to its range.
    preview->zoomSlider()->setValueSilently(150);
    preview->resizeLabel(false);
    hBar()->setValue(321);
    vBar()->setValue(123);
    preview->saveViewState();

    preview->setPixmap(solidPixmap(500, 400, Qt::gray));
    preview->fitToScreenAndCheck();
    preview->restoreViewState();
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_EQ(preview->zoom(), 150);
    // At 150 % the 500 x 400 picture is only 750 x 600 and has no horizontal range for 321. The
    // positions can be checked only after the large picture is back and the state is restored
    // again.
    preview->setPixmap(solidPixmap(3000, 2000, Qt::gray));
    preview->restoreViewState();
    EXPECT_EQ(hBar()->value(), 321);
    EXPECT_EQ(vBar()->value(), 123);
}

// Notes each signal as text in the order it arrives. The preview entry also holds the real-time
// state at that moment, which shows whether the signal came before or after the preview changed
// it.
TEST_F(PreviewTest, ModeTogglesReachTheMainWindowFirst)
{
    QStringList order;
    QObject::connect(preview, &HDRImagePreview::SigPreviewModeToggled, [&](bool on) {
        order << QStringLiteral("preview %1 realtime %2").arg(on).arg(preview->isRealTimeChecked());
    });
    QObject::connect(preview, &HDRImagePreview::SigRealTimeModeToggled,
            [&](bool on) { order << QStringLiteral("realtime %1").arg(on); });

    // The fixture starts with preview mode on, so it is switched off first. The click then turns
    // it on and must bring real time with it.
    preview->previewModeButton()->setChecked(false);
    QTest::mouseClick(preview->previewModeButton(), Qt::LeftButton);
    // The main window sees the preview toggle before the preview switches real time on.
    EXPECT_EQ(order, QStringList({QStringLiteral("preview 0 realtime 0"), QStringLiteral("preview 1 realtime 0"),
                                  QStringLiteral("realtime 1")}));
    EXPECT_TRUE(preview->isRealTimeChecked());
    // Real time recalculates by itself, so the refresh button is off until a recalculation is
    // reported as pending.
    EXPECT_FALSE(preview->isRefreshEnabled());

    preview->setRecalculationPending(true);
    EXPECT_TRUE(preview->isRefreshEnabled());
    preview->realTimeModeClicked(); // the menu's action
    EXPECT_FALSE(preview->isRealTimeChecked());
    EXPECT_FALSE(preview->isRefreshEnabled()); // until a recalculation is pending again
    EXPECT_EQ(order.last(), QStringLiteral("realtime 0"));
}

// The keep flag works for one call only: the first report leaves the button as it was but still
// sends its signal, the second one enables the button.
TEST_F(PreviewTest, RecalculationPendingAndKeepFlag)
{
    QSignalSpy pending(preview, &HDRImagePreview::SigRecalculationPending);
    QSignalSpy refresh(preview, &HDRImagePreview::SigRefreshClicked);
    preview->setRecalculationPending(false);
    EXPECT_FALSE(preview->isRefreshEnabled());
    EXPECT_EQ(pending.count(), 0);

    preview->setKeepRefreshButton(true);
    preview->setRecalculationPending(true);
    EXPECT_FALSE(preview->isRefreshEnabled()); // left as it was, once
    EXPECT_EQ(pending.count(), 1);
    preview->setRecalculationPending(true);
    EXPECT_TRUE(preview->isRefreshEnabled());
    // A disabled button ignores mouse clicks, so this step relies on the button having just been
    // enabled.
    QTest::mouseClick(preview->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(refresh.count(), 1);
}

// The button is a toggle for the engine's limits flag. Each click sends showLimitsClicked, but
// only switching on is reported as a use, so two clicks give two limits signals and one usage
// signal.
TEST_F(PreviewTest, BorderPixelsAndResetButtons)
{
    QSignalSpy limits(preview, &HDRImagePreview::showLimitsClicked);
    QSignalSpy usage(preview, &HDRImagePreview::SigUsageAction);
    QAction *borderAction = actionOf(preview->borderPixelButton());
    ASSERT_NE(borderAction, nullptr);
    EXPECT_FALSE(borderAction->isVisible());
    preview->showBorderPixelButton();
    EXPECT_TRUE(borderAction->isVisible());
    QTest::mouseClick(preview->borderPixelButton(), Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetShowLimits(), 1);
    EXPECT_EQ(limits.count(), 1);
    ASSERT_EQ(usage.count(), 1);
    EXPECT_EQ(usage.at(0).at(0).toString(), QStringLiteral("m_iBorderPixelViewed"));
    EXPECT_EQ(usage.at(0).at(1).toString(), QStringLiteral("0303_BorderPixel"));
    QTest::mouseClick(preview->borderPixelButton(), Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetShowLimits(), 0);
    EXPECT_EQ(limits.count(), 2);
    EXPECT_EQ(usage.count(), 1);

    // A third click leaves the limits switched on, and the mode button is hidden next, so that
    // resetButtons has something to undo in both places.
    QTest::mouseClick(preview->borderPixelButton(), Qt::LeftButton);
    QAction *modeAction = actionOf(preview->previewModeButton());
    ASSERT_NE(modeAction, nullptr);
    preview->hidePreviewModeButton();
    EXPECT_FALSE(modeAction->isVisible());
    // Both settings are turned to the opposite of the fixture's values. The checks after the reset
    // can then hold only if the buttons are read from the settings and not just left alone.
    getApplicationSettings()->m_bPreviewMode = false;
    getApplicationSettings()->m_bRealTimeMode = true;
    preview->fitButton()->setChecked(true);
    preview->resetButtons();
    EXPECT_TRUE(modeAction->isVisible());
    EXPECT_FALSE(preview->isPreviewModeChecked());
    EXPECT_TRUE(preview->isRealTimeChecked());
    EXPECT_FALSE(preview->isRefreshEnabled());
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_FALSE(borderAction->isVisible());
    EXPECT_FALSE(preview->borderPixelButton()->isChecked());
    EXPECT_EQ(MP_UI_GetShowLimits(), 0);
}

// The extra functions and a 200 pixel wide spacer take turns in the tool bar: one is hidden while
// the other shows.
TEST_F(PreviewTest, ExtraFunctionsShowWithTheirToggle)
{
    QList<QAction *> extras;
    QAction *spacer = nullptr;
    for (QAction *a : toolBar->actions()) {
        QWidget *w = toolBar->widgetForAction(a);
        if (!w)
            continue;
        // The buttons are recognised by words from their German tooltips, so a change to those
        // texts breaks the search, and the count of 5 below reports it. The spacer has no tooltip
        // to go by and is found by its width and by not being a push button.
        const QString tip = w->toolTip();
        if (tip.contains(QStringLiteral("spiegeln")) || tip.contains(QStringLiteral("drehen")) ||
            tip.contains(QStringLiteral("zuschneiden")))
            extras << a;
        if (w->width() == 200 && !qobject_cast<QPushButton *>(w))
            spacer = a;
    }
    ASSERT_EQ(extras.size(), 5);
    ASSERT_NE(spacer, nullptr);
    for (QAction *a : extras)
        EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(spacer->isVisible());

    QSignalSpy mirror(preview, &HDRImagePreview::SigMirror);
    QSignalSpy crop(preview, &HDRImagePreview::SigImageCropClicked);
    QSignalSpy rotate(preview, &HDRImagePreview::SigRotateRight);
    QTest::mouseClick(preview->extraButton(), Qt::LeftButton);
    EXPECT_TRUE(preview->isExtraChecked());
    for (QAction *a : extras)
        EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(spacer->isVisible());
    QApplication::processEvents(); // the tool bar lays its widgets out
    // Each button is clicked once, so a count of 1 for each watched signal shows that no other
    // button sends it too.
    for (QAction *a : extras)
        QTest::mouseClick(toolBar->widgetForAction(a), Qt::LeftButton);
    EXPECT_EQ(mirror.count(), 1);
    EXPECT_EQ(crop.count(), 1);
    EXPECT_EQ(rotate.count(), 1);
    preview->uncheckExtraButton();
    for (QAction *a : extras)
        EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(spacer->isVisible());

    QSignalSpy save(preview, &HDRImagePreview::SigSaveResultImage);
    QTest::mouseClick(preview->saveButton(), Qt::LeftButton);
    EXPECT_EQ(save.count(), 1);
}

// Feeds mouse positions at 50 % zoom and reads the texts, with a series whose full size is 4 times
// its preview size.
TEST_F(PreviewTest, StatusRowFromMouseMoves)
{
    FakeHost host;
    host.info = {4000, 3000, 1000, 750, QStringLiteral("/img/master.tif"), QString(), 400, QStringLiteral("Cam")};
    preview->setHost(&host);
    preview->setPixmap(halvesPixmap(1000, 750));
    preview->zoomSlider()->setValueSilently(50);
    preview->resizeLabel(false);

    QTest::mouseMove(preview->label(), QPoint(300, 100)); // pixmap pixel (600, 200)
    EXPECT_EQ(preview->statusLabel(0)->text(),
              QString::fromUtf8("/img/master.tif - 4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
    EXPECT_EQ(preview->statusLabel(1)->text(), QStringLiteral(" - ISO 400 - Cam"));
    EXPECT_EQ(preview->statusLabel(2)->text(), QStringLiteral("Position"));
    // The position is given in full-size pixels, taken at the centre of the preview pixel: (600 +
    // 0.5) x 4 = 2402 and (200 + 0.5) x 4 = 802.
    EXPECT_EQ(preview->statusLabel(3)->text(), QStringLiteral("(2402,802) -"));
    // Pixel 600 lies right of the middle at 500, so the three values and the swatch show the
    // colour of the right half.
    EXPECT_EQ(preview->statusLabel(4)->text(), QStringLiteral("200"));
    EXPECT_EQ(preview->statusLabel(5)->text(), QStringLiteral("150"));
    EXPECT_EQ(preview->statusLabel(6)->text(), QStringLiteral("100"));
    EXPECT_TRUE(preview->statusLabel(7)->styleSheet().contains(QStringLiteral("rgb(200, 150, 100)")));

    // A project path, once set, takes the place of the image path. The point (10, 10) is pixel
    // (20, 20) in the left half, hence the red value of 10.
    host.info.strProjectFilePath = QStringLiteral("/p/project.vpr");
    QTest::mouseMove(preview->label(), QPoint(10, 10));
    EXPECT_TRUE(preview->statusLabel(0)->text().startsWith(QStringLiteral("/p/project.vpr - ")));
    EXPECT_EQ(preview->statusLabel(4)->text(), QStringLiteral("10"));

    preview->clearStatusBar();
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(preview->statusLabel(i)->text().isEmpty()) << i;
    // Field 7 is the colour swatch. It carries its colour in the style sheet and not in a text, so
    // it is checked apart from the other seven.
    EXPECT_TRUE(preview->statusLabel(7)->styleSheet().isEmpty());

    host.hasSeries = false; // nothing without a series
    QTest::mouseMove(preview->label(), QPoint(20, 20));
    EXPECT_TRUE(preview->statusLabel(3)->text().isEmpty());
}

// Without the ambient mode the border colour must not reach the style sheet, even though it is
// already set.
TEST_F(PreviewTest, FrameColourFollowsTheBorderColourInAmbientMode)
{
    g_PreviewBorderColor[0] = 12;
    g_PreviewBorderColor[1] = 34;
    g_PreviewBorderColor[2] = 56;
    preview->setPixmap(solidPixmap(40, 30, Qt::gray));
    EXPECT_FALSE(preview->scrollArea()->styleSheet().contains(QStringLiteral("rgb(")));
    preview->updateFrameColor(true);
    EXPECT_TRUE(preview->scrollArea()->styleSheet().contains(QStringLiteral("rgb(12, 34, 56)")));
    // Only the global colour changes here and updateFrameColor is not called again. The next
    // setPixmap has to pick up the new colour by itself.
    g_PreviewBorderColor[0] = g_PreviewBorderColor[1] = g_PreviewBorderColor[2] = 46;
    preview->setPixmap(solidPixmap(40, 30, Qt::gray)); // the stored frame mode stays on
    EXPECT_TRUE(preview->scrollArea()->styleSheet().contains(QStringLiteral("rgb(46, 46, 46)")));
}

TEST_F(PreviewTest, ClearImageResetsZoomAndStatus)
{
    preview->setPixmap(solidPixmap(400, 300, Qt::gray));
    // Zoom goes to 125 and fit is switched on first, so that the return to 100 and to no fit can
    // be seen.
    preview->zoomInClicked();
    preview->fitButton()->setChecked(true);
    preview->clearImage();
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_TRUE(preview->label()->pixmap().isNull());
    // Without a picture the label reports nothing.
    QSignalSpy moves(preview->label(), &_QPreviewLabel::moveSignal);
    QSignalSpy wheels(preview->label(), &_QPreviewLabel::wheelZoom);
    QTest::mouseMove(preview->label(), QPoint(1, 1));
    sendWheel(120, QPoint(1, 1));
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(wheels.count(), 0);
}

// Paints the label before, during and after a browser mode and compares whole images. The last one
// must equal the first, so the overlay may leave nothing behind in the picture.
TEST_F(PreviewTest, BusyOverlayDrawsOnlyInBrowserModes)
{
    preview->setPixmap(solidPixmap(1000, 600, QColor(40, 40, 40)));
    const QImage plain = preview->label()->grab().toImage();
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserProgress(0.5f);
    MP_UI_SetBrowserElapsedTime(4000.f);
    const QImage busy = preview->label()->grab().toImage();
    MP_UI_SetBrowserMode(0);
    const QImage after = preview->label()->grab().toImage();
    EXPECT_NE(plain, busy);
    EXPECT_EQ(plain, after);
    // The text sits in the upper band; the lower half of the picture is untouched.
    EXPECT_EQ(busy.copy(0, 300, 1000, 300), plain.copy(0, 300, 1000, 300));
}

// The loupe depends on a mode that the label asks for through a static reader function, so the
// test supplies its own reader and switches the mode by a variable.
TEST_F(PreviewTest, LoupeFollowsTheColourPickOnly)
{
    static int pickMode = 0;
    // The variable is static so that the lambda can read it without a capture. A lambda without
    // captures converts to a plain function pointer.
    _QPreviewLabel::SetPickModeReader([] { return pickMode; });
    preview->setPixmap(halvesPixmap(200, 100));
    _QPreviewLabel *label = preview->label();

    QApplication::setOverrideCursor(Qt::CrossCursor);
    pickMode = _QPreviewLabel::kColourPickMode;
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(label->mapToGlobal(QPoint(1, 1))));
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->isUnderMouse());
    EXPECT_TRUE(label->loupe()->isVisible());
    QTest::mouseMove(label, QPoint(0, 0)); // at the edge the block moves inward
    const QImage loupe = label->loupe()->pixmap().toImage();
    ASSERT_EQ(loupe.size(), QSize(105, 105));
    EXPECT_EQ(loupe.pixelColor(7, 7), QColor(10, 20, 30)); // a cell of the left half

    QSignalSpy left(label, &_QPreviewLabel::leaveSignal);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->isUnderMouse());
    EXPECT_FALSE(label->loupe()->isVisible());
    EXPECT_EQ(left.count(), 1);

    // The cross cursor is still set and the same enter event is sent again. The mode is the only
    // thing that differs, so it alone keeps the loupe hidden.
    pickMode = 0;
    QApplication::sendEvent(label, &enter);
    EXPECT_FALSE(label->loupe()->isVisible());
    QApplication::restoreOverrideCursor();
    // The reader is static and would stay in force for later tests, so it is taken out here. The
    // override cursor is application-wide as well, and its restore balances the set call above.
    _QPreviewLabel::SetPickModeReader(nullptr);
}

// Without a tool bar the controls are descendants of the preview and there is no action around
// them, so visibility is read from the widgets themselves. It counts only once the window is
// shown, because a widget in a hidden window is not visible.
TEST(PreviewWithoutToolBar, ToolItemsLiveInTheTopRow)
{
    QWidget window;
    // The window owns the preview as its child and deletes it at the end of the test.
    auto *preview = new HDRImagePreview(&window, nullptr, true);
    window.resize(1600, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(preview->fitButton()->isVisible());
    EXPECT_TRUE(preview->isAncestorOf(preview->fitButton()));
    EXPECT_FALSE(preview->borderPixelButton()->isVisible());
    preview->showBorderPixelButton();
    EXPECT_TRUE(preview->borderPixelButton()->isVisible());

    QSignalSpy flip(preview, &HDRImagePreview::SigFlip);
    QTest::mouseClick(preview->extraButton(), Qt::LeftButton);
    QPushButton *flipButton = nullptr;
    for (QPushButton *b : preview->findChildren<QPushButton *>())
        if (b->toolTip().contains(QStringLiteral("vertikal spiegeln")))
            flipButton = b;
    ASSERT_NE(flipButton, nullptr);
    EXPECT_TRUE(flipButton->isVisible());
    QTest::mouseClick(flipButton, Qt::LeftButton);
    EXPECT_EQ(flip.count(), 1);
    preview->uncheckExtraButton();
    EXPECT_FALSE(flipButton->isVisible());
}

// In this edition several controls are not created at all, so their getters return null, and the
// calls that would touch them have to cope with that.
TEST(PreviewVideoEdition, OnlyThePreviewModeAndZoomControlsAreOffered)
{
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    // The icon checks below go by QIcon::name(), which needs icons that were found in a theme. The
    // theme is therefore loaded from the source tree.
    QIcon::setThemeSearchPaths({QStringLiteral(VERDANE_SOURCE_DIR "/resources/icons")});
    QIcon::setThemeName(QStringLiteral("silk"));
    // The guard also runs when an ASSERT leaves the test early. It is declared before the window
    // and so runs after the window is destroyed, which keeps the icon theme in place for as long
    // as the widgets live.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
        MP_UI_SetVideoEdition(0);
    });
    MP_resetSettings(4, 1920, 1080);
    // The edition has to be set before the preview is built, since construction decides which
    // controls exist.
    MP_UI_SetVideoEdition(1);
    getApplicationSettings()->m_bPreviewMode = false;
    QMainWindow window;
    QToolBar *toolBar = window.addToolBar(QStringLiteral("tools"));
    auto *preview = new HDRImagePreview(&window, toolBar, false);
    window.setCentralWidget(preview);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // No real-time mode, no extra functions, no save button.
    EXPECT_EQ(preview->realTimeButton(), nullptr);
    EXPECT_EQ(preview->refreshButton(), nullptr);
    EXPECT_EQ(preview->extraButton(), nullptr);
    EXPECT_EQ(preview->saveButton(), nullptr);
    // This covers the buttons below the preview itself. Widgets added to a tool bar become
    // children of the bar and are covered by the list that follows.
    for (QPushButton *b : preview->findChildren<QPushButton *>())
        EXPECT_FALSE(b->toolTip().contains(QStringLiteral("spiegeln")) || b->toolTip().contains(QStringLiteral("drehen"))
                     || b->toolTip().contains(QStringLiteral("Echtzeit")))
            << b->toolTip().toStdString();

    // Between the spacers: mode toggle, two separators, 1:1, slider and fit.
    QStringList shown;
    for (QAction *a : toolBar->actions()) {
        if (!a->isVisible())
            continue;
        QWidget *w = toolBar->widgetForAction(a);
        // Separators are asked for first, because anything that is not one of the known controls
        // ends up as a spacer. The list keeps the order of the bar, so a moved control fails the
        // comparison as well as a missing one.
        shown << (a->isSeparator()                       ? QStringLiteral("|")
                  : w == preview->previewModeButton()    ? QStringLiteral("mode")
                  : w == preview->actualSizeButton()     ? QStringLiteral("1:1")
                  : w == preview->zoomSlider()           ? QStringLiteral("zoom")
                  : w == preview->fitButton()            ? QStringLiteral("fit")
                                                         : QStringLiteral("spacer"));
    }
    EXPECT_EQ(shown, (QStringList{"spacer", "mode", "|", "|", "1:1", "zoom", "fit", "spacer"}));

    // The mode toggle starts off with its "off" icon; checking it changes the
    // icon and nothing else of the preview.
    QPushButton *mode = preview->previewModeButton();
    EXPECT_FALSE(mode->isChecked());
    EXPECT_EQ(mode->icon().name(), QStringLiteral("PreviewMode_off"));
    QSignalSpy toggled(preview, &HDRImagePreview::SigPreviewModeToggled);
    // The zoom is noted before the click, to show that switching the mode leaves the view alone.
    const int zoom = preview->zoom();
    mode->click();
    EXPECT_EQ(mode->icon().name(), QStringLiteral("PreviewMode"));
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(preview->zoom(), zoom);
    EXPECT_FALSE(preview->isFitChecked());
    EXPECT_TRUE(preview->isRealTimeChecked()) << "a video recalculates at once";

    // The real-time and extra slots do nothing; the save slot is no longer offered by a button.
    for (const char *slot : {"realTimeModeClicked()", "additionalButtonToggled(bool)", "realTimeModeToggled(bool)"}) {
        // The meta object finds a slot only by its exact signature and gives -1 if there is none,
        // so this shows that the slots can still be reached by name.
        const int index = preview->metaObject()->indexOfSlot(slot);
        ASSERT_GE(index, 0) << slot;
    }
    // Called within the same thread, invokeMethod runs the slot before it returns. A true result
    // means the slot was found and called, so any effect would already show in the checks below.
    EXPECT_TRUE(QMetaObject::invokeMethod(preview, "realTimeModeClicked"));
    EXPECT_TRUE(QMetaObject::invokeMethod(preview, "additionalButtonToggled", Q_ARG(bool, true)));
    EXPECT_TRUE(QMetaObject::invokeMethod(preview, "realTimeModeToggled", Q_ARG(bool, false)));
    // Both calls run without a refresh or extra button. The queries after them have to answer
    // false instead of reaching for a button that does not exist.
    preview->setRecalculationPending(true);
    preview->resetButtons();
    EXPECT_FALSE(preview->isRefreshEnabled());
    EXPECT_FALSE(preview->isExtraChecked());
    MP_UI_SetVideoEdition(0);
}
