// HDRSlider: value arithmetic, reporting of drags, clicks, keys, wheel and
// spin-box entries, quantisation, silent enabling and the radius mode.
#include "gui/HDRSlider.h"
#include "gui/GUISlider.h"
#include "tests/gui/ScreenSizeForTest.h"
#include "tests/gui/SliderTestSupport.h"
#include "tests/gui/SpontaneousWheel.h"
#include "engine/settings/MP_limits.h"
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace HDRSliderTestNs {

// The slider has no parent, so the caller owns it; tests that show it pass it on with release().
// No default value is given, which leaves it at the middle of the range, 50 for 0..100.
std::unique_ptr<HDRSlider> makeSlider(int minimum, int maximum, int singleStep = 5, unsigned quantisation = 1,
                                      bool tracking = false, int scale = 1)
{
    return std::make_unique<HDRSlider>(nullptr, QStringLiteral("Strength"), QStringLiteral("low"),
                                       QStringLiteral("high"), QStringLiteral("px"), minimum, maximum, singleStep,
                                       quantisation, tracking, QStringLiteral(" "), false, scale);
}

// Counts the three signals of a slider and the order in which they came.
struct Signals
{
    QList<char> order; // 'v' valueUpdated, 'u' controlUpdated, 'f' controlFinished
    // The lambdas hold this object's address and stay connected as long as the slider lives. The
    // object must therefore not move, and the slider must not emit after it is gone.
    explicit Signals(HDRSlider *slider)
    {
        QObject::connect(slider, &HDRSlider::valueUpdated, [this] { order << 'v'; });
        QObject::connect(slider, &HDRSlider::controlUpdated, [this] { order << 'u'; });
        QObject::connect(slider, &HDRSlider::controlFinished, [this] { order << 'f'; });
    }
    // Joins the letters in order of arrival, so one comparison checks both the number of signals
    // and their sequence: "vf" is one new value followed by one finish.
    QString text() const
    {
        QString s;
        for (char c : order)
            s += QLatin1Char(c);
        return s;
    }
};

// Puts a slider into a real window, for tests that need mouse, focus or painting. The members are
// built in order and destroyed in reverse, so the screen size is set before the window exists and
// outlasts it.
struct Shown : ::testing::Test
{
    ScreenSizeForTest screen{1920};
    QWidget window;
    // Adding the slider to the layout makes it a child of the window, which deletes it; the
    // returned pointer is only for use. Call this once per test, since a widget takes no second
    // layout.
    HDRSlider *show(HDRSlider *slider)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(slider);
        window.resize(320, 80);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return slider;
    }
};

TEST(HDRSliderValues, RelativeValuesOnARange)
{
    auto slider = makeSlider(0, 100);
    // Fractions outside 0..1 are clamped: -3 gives 0 and 7 gives 100. A fraction just below 1 must
    // still reach the end of the range, so 0.999 gives 100.
    const std::pair<float, int> cases[] = {{1.0f, 100}, {0.5f, 50}, {0.999f, 100}, {0.0f, 0}, {-3.0f, 0}, {7.0f, 100}};
    for (const auto &[fraction, expected] : cases) {
        slider->setValueRel(fraction);
        EXPECT_EQ(slider->getValue(), expected) << fraction;
        EXPECT_EQ(slider->getSlider()->value(), expected);
        EXPECT_EQ(slider->getSpinBox()->value(), expected);
    }
    // Each whole value must survive the way to a float fraction and back, or saving and loading a
    // setting would shift it. Ranges that start below zero are included because there the minimum
    // has to be taken off and added again.
    for (const auto &[minimum, maximum] : {std::pair{0, 100}, std::pair{-100, 100}, std::pair{0, 360}, std::pair{-7, 13}}) {
        auto s = makeSlider(minimum, maximum);
        for (int v = minimum; v <= maximum; ++v) {
            s->setValueSilently(v);
            s->setValueRel(s->getValueRel());
            ASSERT_EQ(s->getValue(), v) << minimum << ".." << maximum;
        }
    }
}

TEST(HDRSliderValues, DefaultsAndRoundedForms)
{
    auto slider = makeSlider(0, 100);
    EXPECT_EQ(slider->getDefaultValue(), 50);
    // The default is cut down to a whole number, unlike the value itself: 0.999 of 100 is 99.9 and
    // becomes 99. The rounded form below turns 99.5 into 100.
    slider->setDefaultValueRel(0.999f);
    EXPECT_EQ(slider->getDefaultValue(), 99);
    EXPECT_FLOAT_EQ(slider->getDefaultValueRel(), 0.99f);
    // A default beyond the range is limited to the maximum.
    slider->setDefaultValue(500);
    EXPECT_EQ(slider->getDefaultValue(), 100);
    slider->setDefaultValueRelRounded(0.995f);
    EXPECT_EQ(slider->getDefaultValue(), 100);

    // 0.505 of 100 is 50.5 and rounds up to 51.
    slider->setValueRelRounded(0.505f);
    EXPECT_EQ(slider->getValue(), 51);
    slider->setValueRelRounded(2.0f);
    EXPECT_EQ(slider->getValue(), 100);
    EXPECT_FLOAT_EQ(slider->getValueRelClamped(), 1.0f);

    // A range of zero length has no fraction to compute; the getters must return 0 instead of
    // dividing by zero.
    auto empty = makeSlider(5, 5);
    EXPECT_EQ(empty->getValueRel(), 0.0f);
    EXPECT_EQ(empty->getValueRelClamped(), 0.0f);
    EXPECT_EQ(empty->getDefaultValueRel(), 0.0f);
}

TEST(HDRSliderValues, AutomaticAndExplicitSingleSteps)
{
    // A requested step of 5 gives way to one that follows the range: 0..40 gives 2 and 0..1000
    // gives 50. The other requests here are kept and only multiplied by the scale, so 3 at scale
    // 10 gives 30.
    struct Case { int minimum, maximum, requested, scale, expected; };
    const Case cases[] = {
        {0, 100, 5, 1, 5},     {0, 360, 5, 1, 25},      {-100, 100, 5, 1, 10}, {0, 1000, 5, 1, 50},
        {0, 20, 5, 1, 1},      {0, 40, 5, 1, 2},        {0, 200000, 5, 1, 8000}, {0, 100, 5, 10, 50},
        {0, 100, 3, 10, 30},   {0, 100, 1, 1, 1},
    };
    for (const Case &c : cases) {
        auto slider = makeSlider(c.minimum, c.maximum, c.requested, 1, false, c.scale);
        EXPECT_EQ(slider->singleStep(), c.expected) << c.minimum << ".." << c.maximum << " step " << c.requested;
        EXPECT_EQ(slider->getSlider()->singleStep(), c.expected);
        EXPECT_EQ(slider->pageStep(), 0);
    }
}

TEST(HDRSliderValues, QuantisationSnapsToTheNearestMultiple)
{
    auto slider = makeSlider(0, 360, 5, 90);
    // Halfway values go up: 44 falls back to 0 but 45 reaches 90, and 134 stays at 90 while 135
    // reaches 180.
    const std::pair<int, int> cases[] = {{44, 0}, {45, 90}, {134, 90}, {135, 180}, {359, 360}};
    for (const auto &[in, out] : cases) {
        slider->setValueSilently(in);
        EXPECT_EQ(slider->getValue(), out) << in;
        // The inner slider has to take the snapped value too, or handle and value would disagree.
        EXPECT_EQ(slider->getSlider()->value(), out);
    }
    // Negative values land on multiples too.
    auto signedSlider = makeSlider(-360, 360, 5, 90);
    // Halfway still goes up: -315 lies between -360 and -270 and becomes -270. Integer division
    // cuts toward zero, so the plain (-100 + 45) / 90 would give 0 where -90 is nearest.
    const std::pair<int, int> negative[] = {{-100, -90}, {-44, 0}, {-46, -90}, {-315, -270}};
    for (const auto &[in, out] : negative) {
        signedSlider->setValueSilently(in);
        EXPECT_EQ(signedSlider->getValue(), out) << in;
    }
}

TEST(HDRSliderValues, ScaleFactorShowsRoundedSpinBoxUnits)
{
    // The inner slider counts in tenths of a spin box unit here, so -5..5 becomes -50..50 while
    // the spin box keeps its own range.
    auto slider = makeSlider(-5, 5, 5, 1, false, 10);
    EXPECT_EQ(slider->minimum(), -50);
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->getSpinBox()->minimum(), -5);
    // 26 is 2.6 units and shows as 3. During the drag below 27 is 2.7 units, cut to 2; the release
    // keeps the 27 and shows it rounded, as 3.
    slider->setValueSilently(26);
    EXPECT_EQ(slider->getSpinBox()->value(), 3);
    slider->getSlider()->setSliderDown(true);
    slider->getSlider()->setValue(27); // while dragged the spin box shows truncated units
    EXPECT_EQ(slider->getSpinBox()->value(), 2);
    slider->getSlider()->setSliderDown(false);
    EXPECT_EQ(slider->getValue(), 27);
    EXPECT_EQ(slider->getSpinBox()->value(), 3);
}

TEST_F(Shown, DragReportsAtReleaseWithoutTrackingAndContinuouslyWithIt)
{
    HDRSlider *slider = show(makeSlider(0, 100).release());
    slider->setValueSilently(50);
    Signals s(slider);
    _QSlider *inner = slider->getSlider();
    // The press must hit the handle, because a press on the groove would make the value jump.
    const QPoint start = SliderHandleCentre(inner);
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(inner, start + QPoint(40, 0));
    EXPECT_TRUE(s.order.isEmpty());
    EXPECT_GT(inner->value(), 50);
    EXPECT_EQ(slider->getSpinBox()->value(), inner->value()) << "the spin box follows the drag";
    // The inner slider runs ahead during the drag; without tracking the composite takes over its
    // value only at the release.
    EXPECT_EQ(slider->getValue(), 50);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
    EXPECT_EQ(s.text(), QStringLiteral("vf"));
    EXPECT_EQ(slider->getValue(), inner->value());

    // With tracking each of the three moves reports v and u. The last value is then already known,
    // so the release adds only f.
    slider->setTracking(true);
    s.order.clear();
    DragSliderHandle(inner, -60, 3);
    EXPECT_EQ(s.text(), QStringLiteral("vuvuvuf"));
}

TEST_F(Shown, QuantisedDragSnapsAtTheRelease)
{
    HDRSlider *slider = show(makeSlider(0, 360, 5, 90).release());
    Signals s(slider);
    _QSlider *inner = slider->getSlider();
    // Setting the slider down by hand stands for holding the handle, which allows exact values
    // that a mouse move in pixels might miss.
    inner->setSliderDown(true);
    inner->setValue(44);
    EXPECT_EQ(slider->getValue(), 0) << "untouched during the drag";
    inner->setSliderDown(false);
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(inner->value(), 0);
    // Whether a value is news is judged against the last one reported, not the one held before the
    // drag. So v comes although the value was 0 all along.
    EXPECT_EQ(s.text(), QStringLiteral("vf")) << "0 was never reported before";

    slider->setTracking(true);
    s.order.clear();
    inner->setSliderDown(true);
    inner->setValue(45);
    EXPECT_EQ(inner->value(), 90) << "with tracking the handle snaps while dragged";
    inner->setSliderDown(false);
    // 45 snaps to 90 and is reported during the drag, which leaves only f for the release.
    EXPECT_EQ(s.text(), QStringLiteral("vuf"));
}

TEST_F(Shown, DoubleClickOnTheHandleResetsAndTheReleaseReportsIt)
{
    HDRSlider *slider = show(makeSlider(0, 100).release());
    _QSlider *inner = slider->getSlider();
    Signals s(slider);
    // Sends the full sequence of a double click, up to the closing release on which the slider
    // reports. The handle's place is looked up on each call, since it moves with the value.
    auto doubleClickHandle = [inner] {
        const QPoint pos = SliderHandleCentre(inner);
        QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(inner, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, pos);
    };

    // Loading sets the value silently and counts it as reported. The first click therefore gives
    // only f, and v and the second f belong to the reset from 80 to 50.
    slider->loadValueRel(0.8f);
    doubleClickHandle();
    EXPECT_EQ(slider->getValue(), 50);
    EXPECT_EQ(s.text(), QStringLiteral("fvf"));

    // At the default and already reported: the reset is still reported.
    QTest::qWait(260);
    // The wait before this keeps the next click from pairing with the previous ones as a double
    // click.
    slider->loadValueRel(0.5f);
    s.order.clear();
    doubleClickHandle();
    EXPECT_EQ(slider->getValue(), 50);
    EXPECT_EQ(s.text(), QStringLiteral("fvf"));

    // Two slow clicks are no double click.
    QTest::qWait(260);
    slider->loadValueRel(0.8f);
    s.order.clear();
    const QPoint at80 = SliderHandleCentre(inner);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, at80);
    // Longer than the time within which the slider takes two clicks for a double click.
    QTest::qWait(260);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, at80);
    EXPECT_EQ(slider->getValue(), 80);
    EXPECT_EQ(s.text(), QStringLiteral("ff")) << "a release on an unchanged handle only finishes";

    // With the reset switched off, the same clicks leave the 80 alone.
    slider->setDoubleClickReset(false);
    doubleClickHandle();
    EXPECT_EQ(slider->getValue(), 80);
}

TEST_F(Shown, GrooveClickJumpsToTheClick)
{
    HDRSlider *slider = show(makeSlider(0, 100).release());
    Signals s(slider);
    _QSlider *inner = slider->getSlider();
    const int x = inner->width() / 4;
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(x, inner->height() / 2));
    // The width is mapped onto -1..101, one step beyond each end, so that both ends are easy to
    // hit. At a width of 200 a click at 50 gives 0.25 * 102 - 1 = 24.5, cut to 24.
    EXPECT_EQ(slider->getValue(), int(float(x) / float(inner->width()) * 102.0f - 1.0f));
    EXPECT_EQ(s.text(), QStringLiteral("vf"));
    // The last pixel must reach the maximum: at a width of 200 it gives about 100.5, cut to 100.
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(inner->width() - 1, inner->height() / 2));
    EXPECT_EQ(slider->getValue(), 100);
}

TEST_F(Shown, KeysAreThrottledAndReportLikeAClick)
{
    HDRSlider *slider = show(makeSlider(0, 100).release());
    slider->setValueSilently(50);
    Signals s(slider);
    _QSlider *inner = slider->getSlider();
    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_Right);
    QTest::keyClick(inner, Qt::Key_Right); // within 100 ms: dropped
    EXPECT_EQ(slider->getValue(), 55);
    // Waits out the 100 ms, so that the Left key counts and takes the 55 back to 50.
    QTest::qWait(120);
    QTest::keyClick(inner, Qt::Key_Left);
    EXPECT_EQ(slider->getValue(), 50);
    EXPECT_EQ(s.text(), QStringLiteral("vfvf"));
}

TEST_F(Shown, SpinBoxCommitReportsOnlyRealChanges)
{
    HDRSlider *slider = show(makeSlider(0, 100).release());
    slider->setValueSilently(30);
    // The silent call alone does not count as a report. Loading the same fraction marks 30 as
    // known, so a v after this can only come from a new value.
    slider->loadValueRel(slider->getValueRel());
    Signals s(slider);
    auto *spin = slider->getSpinBox();
    spin->setFocus();
    // Typing replaces the selected text; without the selection the digits would be added to the
    // old number.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("30"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(s.text(), QString()) << "an unchanged entry is no commit";

    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("64"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(slider->getValue(), 64);
    EXPECT_EQ(slider->getSlider()->value(), 64);
    EXPECT_EQ(s.text(), QStringLiteral("vf"));

    // A silent change back to the reported value, then the same entry: the
    // spin box commits, but the value is not news.
    slider->setValueSilently(10);
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("64"));
    QTest::keyClick(spin, Qt::Key_Return);
    // The first two letters are from the earlier entry. This one adds only f, since 64 was the
    // last value reported.
    EXPECT_EQ(s.text(), QStringLiteral("vff"));
}

TEST_F(Shown, WheelNeedsTheFocus)
{
    // This test uses a window of its own in place of the fixture's. The content is far taller than
    // the area, so a wheel turn the slider refuses has something to scroll.
    QScrollArea area;
    auto *content = new QWidget;
    content->setFixedSize(300, 2000);
    auto *slider = new HDRSlider(content, QStringLiteral("Zoom"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                 1, false, QString(), false);
    slider->setGeometry(5, 5, 280, 50);
    auto *other = new QLineEdit(content);
    other->move(5, 80);
    area.setWidget(content);
    area.resize(320, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Focus is put elsewhere on purpose, as the slider might otherwise hold it from the start.
    other->setFocus();
    Signals s(slider);

    // A delta of 120 is one notch of a common mouse wheel; the negative sign turns it down, which
    // scrolls the area towards its end.
    SendSpontaneousWheel(slider->getSlider(), QPoint(10, 5), -120);
    SendSpontaneousWheel(slider->getTitleLabel(), QPoint(2, 2), -120);
    EXPECT_EQ(slider->getValue(), 0);
    // A moved scroll bar shows that the refused event went on to the area and was not swallowed.
    EXPECT_EQ(area.verticalScrollBar()->value() > 0, true);
    EXPECT_TRUE(s.order.isEmpty());

    slider->getSlider()->setFocus();
    EXPECT_TRUE(slider->hasFocus()) << "the composite's focus is its slider's";
    SendSpontaneousWheel(slider->getSlider(), QPoint(10, 5), 120);
    EXPECT_EQ(slider->getValue(), 5);
    SendSpontaneousWheel(slider->getTitleLabel(), QPoint(2, 2), 120);
    EXPECT_EQ(slider->getValue(), 10) << "a wheel over the title moves the visible slider";
    EXPECT_EQ(slider->getSpinBox()->value(), 10);
    EXPECT_EQ(s.text(), QStringLiteral("vfvf"));
}

TEST_F(Shown, EnabledSilentlyHidesTheNumber)
{
    HDRSlider *slider = show(makeSlider(0, 100).release());
    Signals s(slider);
    slider->setEnabledSilently(false);
    EXPECT_FALSE(slider->getSlider()->isEnabled());
    // The number is hidden by drawing it in the spin box's own background colour, so the expected
    // sheet is built from that colour's four components.
    const QColor bg = slider->getSpinBox()->palette().color(slider->getSpinBox()->backgroundRole());
    EXPECT_EQ(slider->getSpinBox()->styleSheet(),
              QString::fromLatin1(GUI::kSpinBoxArrowsHidden)
                  + QStringLiteral(" QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                        .arg(bg.red()).arg(bg.green()).arg(bg.blue()).arg(bg.alpha()));
    slider->setEnabledSilently(true);
    EXPECT_TRUE(slider->getSlider()->isEnabled());
    // Enabling must restore exactly the base sheet: the number returns while the arrows stay
    // hidden.
    EXPECT_EQ(slider->getSpinBox()->styleSheet(), QString::fromLatin1(GUI::kSpinBoxArrowsHidden));
    EXPECT_TRUE(s.order.isEmpty());
}

TEST_F(Shown, ConstructorFormsAndFirstShowFonts)
{
    // Replaces the fixture's 1920 before the first show, when the fonts are chosen; the sizes
    // expected below belong to this larger screen.
    ScreenSizeForTest large(2560);
    auto *slider = new HDRSlider(nullptr, QStringLiteral("Gamma"), QStringLiteral("a"), QStringLiteral("b"), true);
    show(slider);
    EXPECT_EQ(slider->getUnit(), QStringLiteral("%"));
    EXPECT_EQ(slider->getTitle(), QStringLiteral("Gamma"));
    slider->setTitle(QStringLiteral("Contrast"));
    EXPECT_EQ(slider->getTitleLabel()->text(), QStringLiteral("Contrast"));
    EXPECT_EQ(slider->getTitleLabel()->styleSheet(), QStringLiteral("font: 14px;"));
    EXPECT_EQ(slider->getUnitLabel()->styleSheet(), QStringLiteral("font: 12px;"));
    EXPECT_EQ(slider->getMinimumLabel()->styleSheet(), QStringLiteral("font: 11px;"));
    // Integer division: 100 / 6 is 16, so the width is 56.
    EXPECT_EQ(slider->getSpinBox()->width(), 100 / 6 + 40);
    QApplication::processEvents();
    // The events are processed first so that this is the settled place. Hiding and showing the
    // spin box must bring it back to the same spot.
    const int spinX = slider->getSpinBox()->x();
    slider->setSpinBoxVisible(false);
    EXPECT_TRUE(slider->getSpinBox()->isHidden());
    EXPECT_TRUE(slider->getUnitLabel()->isHidden());
    EXPECT_FALSE(slider->getTitleLabel()->isHidden());
    slider->setSpinBoxVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(slider->getSpinBox()->x(), spinX);

    // This short form takes no title, unit or range; it falls back to a placeholder title and a
    // maximum of 100, and keeps title, spin box and unit hidden.
    HDRSlider bare(nullptr, QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_EQ(bare.getTitle(), QStringLiteral("UNDEFINED"));
    EXPECT_TRUE(bare.getTitleLabel()->isHidden());
    EXPECT_TRUE(bare.getSpinBox()->isHidden());
    EXPECT_TRUE(bare.getUnitLabel()->isHidden());
    EXPECT_EQ(bare.maximum(), 100);
    EXPECT_EQ(bare.singleStep(), 5);
}

namespace {
QString g_radiusTitle;
float g_radiusValue = -1.0f;
int g_radiusCalls = 0;
// A free function has no object to store into, so what it receives goes into the globals above.
void recordRadius(const QString &title, float value)
{
    g_radiusTitle = title;
    g_radiusValue = value;
    ++g_radiusCalls;
}
} // namespace

TEST_F(Shown, RadiusModeScalesTheRangeByTheUnitKernelMultiplier)
{
    // Multiplier and handler are shared by the whole process; both are put back at the end so that
    // later tests start unaffected.
    const float oldMultiplier = MP_UI_GetUnitKernelMultiplier();
    GUI::SetRadiusSliderHandler(&recordRadius);
    g_radiusCalls = 0;
    MP_UI_SetUnitKernelMultiplier(0.5f);
    HDRSlider *slider = show(makeSlider(0, 100).release());
    slider->setRadiusMode(true);
    slider->setValueSilently(40);
    Signals s(slider);

    // The range is adapted and the handler called while painting. repaint() paints at once,
    // whereas update() would only queue it and the checks would come too early.
    slider->repaint();
    EXPECT_EQ(slider->maximum(), 100) << "0.5 keeps the constructed range";
    EXPECT_EQ(g_radiusTitle, QStringLiteral("Strength"));
    EXPECT_FLOAT_EQ(g_radiusValue, 40.0f);

    // Half of 0.5, so everything halves: the maximum goes from 100 to 50, the value from 40 to 20
    // and the default from 50 to 25.
    MP_UI_SetUnitKernelMultiplier(0.25f);
    slider->repaint();
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->getSlider()->maximum(), 50);
    EXPECT_EQ(slider->getSpinBox()->maximum(), 50);
    EXPECT_EQ(slider->getValue(), 20) << "the fraction is kept";
    EXPECT_EQ(slider->getDefaultValue(), 25);
    EXPECT_FLOAT_EQ(g_radiusValue, 20.0f);
    // Rescaling is no user action and must not be reported as a change.
    EXPECT_TRUE(s.order.isEmpty());

    MP_UI_SetUnitKernelMultiplier(oldMultiplier);
    GUI::SetRadiusSliderHandler(nullptr);
}

} // namespace HDRSliderTestNs
