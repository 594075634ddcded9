// Integer slider, composite CSlider and the spin boxes of the kit, driven
// offscreen with real mouse, key and wheel events.
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "tests/gui/ScreenSizeForTest.h"
#include "tests/gui/SliderTestSupport.h"
#include "tests/gui/SpontaneousWheel.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace SliderTestNs {

// Gives each test a window on a 1920 wide screen. `screen` is declared first, so the size is set
// before a widget is built and put back after the window and its children are gone.
struct SliderFixture : ::testing::Test
{
    ScreenSizeForTest screen{1920};
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);

    // Adds the widget to the layout, which makes the window its parent and owner, and waits until
    // the window is exposed so that geometry and input events are real. EXPECT_TRUE is used
    // because the ASSERT macros cannot return from a function that has a return value.
    template <class W>
    W *place(W *widget)
    {
        layout->addWidget(widget);
        window.resize(300, 120);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return widget;
    }
};

TEST_F(SliderFixture, SetValueReportsOnlyRealChangesAndClamps)
{
    auto *slider = place(new GUI::COpacitySlider(0, 100));
    QSignalSpy spy(slider, &GUI::COpacitySlider::SigValueChanged);
    // Without an explicit value the slider starts in the middle of its range, and that middle is
    // also its default: (0 + 100) / 2 = 50.
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->GetDefaultValue(), 50);

    EXPECT_FALSE(slider->SetValue(50));
    // The second argument makes the change silent: the return value still says that the value
    // changed, but the spy stays at 0.
    EXPECT_TRUE(slider->SetValue(70, true));
    EXPECT_EQ(spy.count(), 0);
    // 500 is clamped to the maximum 100. Since the value was 70, this is a real change and is
    // reported once.
    EXPECT_TRUE(slider->SetValue(500));
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(spy.count(), 1);
    // A silent return to a value followed by the user reaching the same value.
    slider->SetValue(40, true);
    slider->SetValue(100, true);
    // The move from 100 to 0 is the second report; the silent calls before and after it add none.
    slider->triggerAction(QAbstractSlider::SliderToMinimum);
    slider->SetValue(40, true);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(SliderFixture, QuantisedFirstStepFromTheMinimum)
{
    struct Case { int minimum; int step; int expected; bool printed; };
    // A first step from the minimum lands on a multiple of the step: 3 + 25 = 28 becomes 25, and
    // -7 + 5 = -2 becomes 0. From 0 and 10 the plain step already gives the multiples 5 and 15, so
    // no message is printed.
    const Case cases[] = {{3, 25, 25, true}, {-7, 5, 0, true}, {0, 5, 5, false}, {10, 5, 15, false}};
    for (const Case &c : cases) {
        GUI::COpacitySlider slider(c.minimum, 200);
        slider.setSingleStep(c.step);
        slider.SetQuantiseFirstStep(true);
        // The rounding applies to a step that starts at the minimum, so the slider is first moved
        // there from its middle value.
        slider.SetValue(c.minimum, true);
        ::testing::internal::CaptureStdout();
        slider.SingleStepPlus();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(slider.value(), c.expected) << c.minimum;
        EXPECT_EQ(out.find("New value has been quantised.") != std::string::npos, c.printed) << c.minimum;
        slider.SingleStepPlus(); // not from the minimum any more: a plain step
        EXPECT_EQ(slider.value(), c.expected + c.step);
    }
}

TEST_F(SliderFixture, ArrowKeysStepAndOtherKeysAreThrottled)
{
    auto *slider = place(new GUI::COpacitySlider(0, 100));
    slider->setSingleStep(5);
    slider->setFocus();
    QSignalSpy spy(slider, &GUI::COpacitySlider::SigValueChanged);
    // Left and Right are not throttled: three quick presses all count, 50 + 5 + 5 - 5 = 55, with
    // one report each.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(slider->value(), 55);
    EXPECT_EQ(spy.count(), 3);

    QTest::keyClick(slider, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_Up); // within 100 ms: dropped
    EXPECT_EQ(slider->value(), 60);
    // Waits longer than the 100 ms lock, so the next Up counts again: 60 + 5 = 65.
    QTest::qWait(130);
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(slider->value(), 65);
}

TEST_F(SliderFixture, GrooveClickJumpsAndAFollowingDoubleClickDoesNotReset)
{
    auto *slider = place(new GUI::COpacitySlider(0, 100));
    QSignalSpy spy(slider, &GUI::COpacitySlider::SigValueChanged);
    const int y = slider->height() / 2;

    // A click on the groove sets the value under the pointer at once instead of moving by a page
    // step, so the last pixel gives the maximum.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 1, y));
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(spy.count(), 1);

    // The handle is now under a click near the left end: a quick second click
    // there would be a double click on the handle, which must not reset.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    EXPECT_EQ(slider->value(), 0);
    QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    EXPECT_EQ(slider->value(), 0);
    // The release that ends the double click must not move the value either; the two reports are
    // the two groove clicks.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(SliderFixture, DoubleClickOnTheHandleRestoresTheDefault)
{
    auto *slider = place(new GUI::COpacitySlider(0, 100));
    slider->SetDefaultValue(30);
    slider->SetValue(80, true);
    QSignalSpy spy(slider, &GUI::COpacitySlider::SigValueChanged);
    // Must be computed after SetValue, because the handle moves with the value.
    const QPoint pos = SliderHandleCentre(slider);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, pos);
    EXPECT_EQ(slider->value(), 80) << "a click on the handle changes nothing";
    // Follows the single click as a real double click does. The default 30 differs from the value
    // 80, so the reset is visible, and it is reported once.
    QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pos);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(SliderFixture, WheelNeedsTheFocusOtherwiseTheScrollAreaScrolls)
{
    QScrollArea area;
    auto *content = new QWidget;
    // Much taller than the 200 pixel area, so there is room to scroll for both wheel turns.
    content->setFixedSize(260, 2000);
    auto *slider = new GUI::COpacitySlider(0, 100, content);
    slider->setGeometry(10, 10, 200, 24);
    auto *spin = new GUI::CSpinBoxExt(content, 0, 100);
    spin->move(10, 50);
    auto *other = new QLineEdit(content);
    other->move(10, 90);
    area.setWidget(content);
    area.resize(280, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Puts the focus elsewhere, so neither the slider nor the spin box has it when the wheel turns
    // over them.
    other->setFocus();

    SendSpontaneousWheel(slider, QPoint(100, 12), -120);
    EXPECT_EQ(slider->value(), 50);
    const int scrolled = area.verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    SendSpontaneousWheel(spin, QPoint(10, 10), -120);
    EXPECT_EQ(spin->value(), 50);
    EXPECT_GT(area.verticalScrollBar()->value(), scrolled);

    slider->setFocus();
    EXPECT_TRUE(slider->hasFocus());
    // Under Qt::WheelFocus a wheel turn alone gives a widget the focus. The slider has this policy
    // just while it is focused and returns to StrongFocus afterwards; otherwise scrolling past it
    // would grab the focus and change its value.
    EXPECT_EQ(slider->focusPolicy(), Qt::WheelFocus);
    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);
    SendSpontaneousWheel(slider, QPoint(100, 12), 120);
    EXPECT_EQ(slider->value(), 51) << "one notch, one single step";
    SendSpontaneousWheel(slider, QPoint(100, 12), -60);
    EXPECT_EQ(slider->value(), 51) << "half a notch is kept for the next one";
    // The kept half notch adds up with this turn: -60 - 180 = -240, which is two notches, so 51
    // becomes 49. The three reports are one for the step up and one for each of the two steps
    // down.
    SendSpontaneousWheel(slider, QPoint(100, 12), -180);
    EXPECT_EQ(slider->value(), 49);
    EXPECT_EQ(changed.count(), 3);
    spin->setFocus();
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
    SendSpontaneousWheel(spin, QPoint(10, 10), 120);
    EXPECT_EQ(spin->value(), 51);
}

TEST_F(SliderFixture, HandleTakesTheTagColourAwayFromTheReference)
{
    auto *slider = place(new GUI::COpacitySlider(0, 100));
    slider->SetGradient(QStringLiteral("stop:0 #000000, stop:1 #ffffff"));
    const QString groove = GUI::SliderGrooveStyle(QStringLiteral("stop:0 #000000, stop:1 #ffffff"));
    EXPECT_EQ(slider->styleSheet(), groove);
    slider->SetReferenceMarking(true);
    slider->SetReferenceValue(50);
    slider->SetTagColor(QColor(0x40, 0x80, 0x20));
    slider->SetValue(60);
    // Away from the reference, 60 against 50, the handle rules are appended to the groove style,
    // with a lighter shade of the tag colour under the pointer.
    EXPECT_EQ(slider->styleSheet(), groove + QStringLiteral("QSlider::handle:horizontal { background: #408020; }"
                                                            "QSlider::handle:horizontal:hover { background: ")
                                         + QColor(0x40, 0x80, 0x20).lighter(130).name() + QStringLiteral("; }"));
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::qWait(110);
    // The larger step takes the value across the reference without stopping on it: 60 - 1 = 59,
    // then 59 - 10 = 49. SetValue(50) then lands on it and the handle rules go away.
    slider->setSingleStep(10);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(slider->value(), 49);
    slider->SetValue(50);
    EXPECT_EQ(slider->styleSheet(), groove);
    // At the reference there are no handle rules, so without a gradient nothing is left in the
    // sheet.
    slider->SetGradient(QString());
    EXPECT_TRUE(slider->styleSheet().isEmpty());
}

TEST(CSliderSteps, SingleStepFollowsTheRangeWidth)
{
    // Pairs of range width and expected step. 29 and 30 lie on both sides of the first change, and
    // 100000 gives the same step as 15000, so the step stops growing at 1000.
    const std::pair<int, int> cases[] = {{0, 1},      {29, 1},     {30, 2},      {60, 5},       {100, 5},
                                         {150, 10},   {300, 25},   {750, 50},    {1500, 100},   {3000, 250},
                                         {7500, 500}, {15000, 1000}, {100000, 1000}};
    for (const auto &[width, step] : cases)
        EXPECT_EQ(GUI::SliderSingleStepForRange(width), step) << width;

    // No texts are given for the two end labels, so they show the numbers of the range. The value
    // starts in the middle at 7500.
    GUI::CSlider slider(nullptr, QStringLiteral("Title"), QString(), QString(), QStringLiteral("px"), 0, 15000);
    EXPECT_EQ(slider.GetSlider()->singleStep(), 1000);
    EXPECT_EQ(slider.GetMinimumLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(slider.GetMaximumLabel()->text(), QStringLiteral("15000"));
    EXPECT_EQ(slider.GetValue(), 7500);
}

TEST_F(SliderFixture, CompositeDragReportsAtReleaseWithoutTracking)
{
    auto *slider = place(new GUI::CSlider(nullptr, QStringLiteral("Size")));
    QSignalSpy changed(slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(slider, &GUI::CSlider::SigControlFinished);
    // Two separate spies could count the signals but not tell which came first, so both handlers
    // write into one list.
    QList<int> order; // 1 = changed, 2 = finished
    QObject::connect(slider, &GUI::CSlider::SigValueChanged, [&] { order << 1; });
    QObject::connect(slider, &GUI::CSlider::SigControlFinished, [&] { order << 2; });

    auto *inner = slider->GetSlider();
    const QPoint start = SliderHandleCentre(inner);
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(inner, start + QPoint(30, 0));
    QTest::mouseMove(inner, start + QPoint(60, 0));
    // Without tracking, GetValue already moves during the drag while SigValueChanged is held back;
    // the release then sends the change first and the finish second.
    EXPECT_GT(slider->GetValue(), 50) << "the display follows the drag";
    EXPECT_EQ(changed.count(), 0);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    EXPECT_EQ(order, (QList<int>{1, 2}));

    slider->SetTracking(true);
    order.clear();
    DragSliderHandle(inner, -40, 4);
    // Stops the test here if too little arrived, since last() must not be called on an empty list.
    // Three entries are the minimum: two changes during the drag and one finish.
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.count(2), 1);
    EXPECT_EQ(order.last(), 2) << "the release only finishes";
    EXPECT_GE(order.count(1), 2);
}

TEST_F(SliderFixture, CompositeSilentSetterAndSpinBoxCommit)
{
    auto *slider = place(new GUI::CSlider(nullptr, QStringLiteral("Amount"), QString(), QString(),
                                          QStringLiteral("%"), -50, 50, 30));
    QSignalSpy changed(slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(slider, &GUI::CSlider::SigControlFinished);
    // The last constructor argument is the spin box width before scaling to the screen.
    EXPECT_EQ(slider->GetSpinBox()->width(), GUI::ScaleForScreen(30, 1.5f));

    // A silent change must still reach both inner controls, or slider and spin box would show
    // different values.
    slider->SetValue(20, true);
    EXPECT_EQ(slider->GetSlider()->value(), 20);
    EXPECT_EQ(slider->GetSpinBox()->value(), 20);
    EXPECT_EQ(changed.count() + finished.count(), 0);

    // The user enters the value that was set silently: nothing to report.
    auto *spin = slider->GetSpinBox();
    spin->setFocus();
    // Selects the old text so that the typed digits replace it instead of being added to it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("20"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(changed.count() + finished.count(), 0);
    EXPECT_TRUE(slider->GetSlider()->hasFocus()) << "Enter hands the focus to the slider";

    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("-7"));
    // A new value typed into the spin box moves the slider too and counts as a complete action:
    // one change and one finish. Enter on the keypad commits just as Return does.
    QTest::keyClick(spin, Qt::Key_Enter);
    EXPECT_EQ(slider->GetValue(), -7);
    EXPECT_EQ(slider->GetSlider()->value(), -7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    slider->SetValue(-7); // unchanged
    // The relative value runs from 0 to 1 across the range: -50 + 1.0 * 100 = 50. The unchanged -7
    // before it reports nothing, so both counts rise by one to 2.
    slider->SetValueRel(1.0f);
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_FLOAT_EQ(slider->GetValueRel(), 1.0f);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(SliderFixture, CompositeOpacityAndEmptyRange)
{
    auto *plain = place(new GUI::CSlider(nullptr, QStringLiteral("Fade")));
    plain->SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain->GetSlider()->GetOpacity(), 0.3f);
    EXPECT_FLOAT_EQ(plain->GetTitleLabel()->GetOpacity(), 0.3f);

    // The slider built with a range of its own ignores SetOpacity: its labels and inner slider
    // stay at 1.0, while the one built from a title alone passes 0.3 on.
    auto *withSpin = place(new GUI::CSlider(nullptr, QStringLiteral("T"), QString(), QString(), QString(), 5, 5));
    withSpin->SetOpacity(0.3f);
    for (GUI::COpacityLabel *label : {withSpin->GetTitleLabel(), withSpin->GetMinimumLabel(),
                                      withSpin->GetMaximumLabel(), withSpin->GetUnitLabel()})
        EXPECT_FLOAT_EQ(label->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(withSpin->GetSlider()->GetOpacity(), 1.0f);
    // The range 5 to 5 has width 0, so a relative position cannot be computed by division; the
    // result is defined as 0.
    EXPECT_EQ(withSpin->GetValueRel(), 0.0f);
}

TEST_F(SliderFixture, CompositeStepsControlsAndReference)
{
    auto *slider = place(new GUI::CSlider(nullptr, QStringLiteral("Steps")));
    QSignalSpy finished(slider, &GUI::CSlider::SigControlFinished);
    // A range of width 100 has the single step 5, so 50 becomes 55 and two steps down give 45.
    // Each step is a finished action of its own, hence three finish signals.
    slider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(slider->GetValue(), 55);
    slider->SingleStepMinus();
    slider->SingleStepMinus();
    EXPECT_EQ(slider->GetValue(), 45);
    EXPECT_EQ(finished.count(), 3);

    slider->SetReferenceMarking(true);
    // 0.45 of the range 0 to 100 is 45, the current value, so the slider is at its reference until
    // the next step takes it to 50.
    slider->SetReferenceValueRel(0.45f);
    EXPECT_TRUE(slider->IsAtReferenceValue());
    slider->SingleStepPlus();
    EXPECT_FALSE(slider->IsAtReferenceValue());

    slider->SetControlsEnabled(false);
    EXPECT_FALSE(slider->IsControlsEnabled());
    slider->SingleStepPlus();
    slider->SingleStepMinus();
    EXPECT_EQ(slider->GetValue(), 50) << "disabled controls do not step";
    // Disabling the controls leaves the title label enabled.
    EXPECT_TRUE(slider->GetTitleLabel()->isEnabled());

    slider->SetControlsEnabled(true);
    // 0.2 of the range is 20, the value that the double click on the inner handle must bring back
    // from 90.
    slider->SetDefaultValueRel(0.2f);
    slider->SetValue(90, true);
    const QPoint pos = SliderHandleCentre(slider->GetSlider());
    QTest::mouseClick(slider->GetSlider(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(slider->GetSlider(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(slider->GetSlider(), Qt::LeftButton, Qt::NoModifier, pos);
    EXPECT_EQ(slider->GetValue(), 20);
}

TEST(SpinBoxes, ExtendedSpinBoxValuesAndMarking)
{
    GUI::CSpinBoxExt spin(nullptr, 0, 10);
    EXPECT_EQ(spin.GetValue(), 5);
    EXPECT_EQ(spin.buttonSymbols(), QAbstractSpinBox::NoButtons);
    // With keyboard tracking off, a typed number is reported when it is committed and not after
    // each digit.
    EXPECT_FALSE(spin.keyboardTracking());
    QSignalSpy spy(&spin, &GUI::CSpinBoxExt::SigValueChanged);

    EXPECT_FALSE(spin.SetValue(5));
    EXPECT_TRUE(spin.SetValue(99));
    EXPECT_EQ(spin.GetValue(), 10);
    EXPECT_EQ(spy.count(), 1);
    // -3 lies below the range, so the reset gives the minimum 0, and the box must count that as
    // its default. The silent reset adds no report.
    spin.SetDefaultValue(-3);
    spin.ResetToDefault(true);
    EXPECT_EQ(spin.GetValue(), 0);
    EXPECT_TRUE(spin.IsAtDefaultValue());
    EXPECT_EQ(spy.count(), 1);

    spin.SetReferenceMarking(true);
    spin.SetReferenceValue(4);
    spin.SetTagColor(QColor(0xaa, 0xbb, 0xcc));
    spin.show();
    // The value 0 is not the reference 4, so the tag colour rule follows the rule that hides the
    // arrows; reaching 4 below removes it again.
    EXPECT_EQ(spin.styleSheet(),
              QString::fromLatin1(GUI::kSpinBoxArrowsHidden) + QStringLiteral("QSpinBox { color: #aabbcc; }"));
    spin.setValue(4); // as a user edit would
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(spin.IsAtReferenceValue());
    EXPECT_EQ(spin.styleSheet(), QString::fromLatin1(GUI::kSpinBoxArrowsHidden));
}

TEST(SpinBoxes, SetSpinBoxValueSilently)
{
    QSpinBox spin;
    QSignalSpy spy(&spin, &QSpinBox::valueChanged);
    EXPECT_TRUE(GUI::SetSpinBoxValue(&spin, 7, true));
    EXPECT_EQ(spin.value(), 7);
    EXPECT_EQ(spy.count(), 0);
    // The silent change must not leave the box's signals blocked, or the next change would go
    // unreported as well.
    EXPECT_FALSE(spin.signalsBlocked());
    GUI::SetSpinBoxValue(&spin, 8, false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(GUI::SetSpinBoxValue(nullptr, 1, true));

    // Set before the box is built, so that its size comes out for the wide screen.
    ScreenSizeForTest screen(3840);
    GUI::CSpinBox large(nullptr, 0, 9);
    EXPECT_EQ(large.width(), 50);
    EXPECT_EQ(large.height(), 28);
    EXPECT_EQ(large.contextMenuPolicy(), Qt::NoContextMenu);
    // Input left in an invalid state goes back to the last valid value instead of the nearest one.
    EXPECT_EQ(large.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
}

} // namespace SliderTestNs
