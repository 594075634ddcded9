/*
 * Drives the push buttons, the button group and the framed containers with mouse clicks and
 * directly sent events, then checks widget state, signal counts and style sheets. The group tests
 * share a fixture that builds three checkable buttons with the ids 10, 11 and 12, while the others
 * create their widgets locally. Spies are attached after the set-up whose signals must not count,
 * so where a spy is created is part of the test. The style resolver is a global setting, which the
 * test that installs one clears again at its end.
 */
#include "tests/gui/FakeMainWindow.h"
#include "gui/GUIButtons.h"
#include "gui/GUIFrames.h"
#include "gui/GUIStyle.h"
#include "tests/gui/SpontaneousWheel.h"

#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace ButtonsTestNs {

// The buttons are children of owner, which deletes them, so the vector holds plain pointers. A
// test keeps its group as a local variable, so the group is gone before owner and the buttons are
// destroyed.
struct GroupFixture : ::testing::Test
{
    QWidget owner;
    std::vector<QPushButton *> buttons;

    // Button i gets the id 10 + i, so ids and indexes cannot be mixed up unnoticed. New buttons
    // are appended to the vector; a test that calls this a second time has to clear the vector
    // first or its indexes still mean the old buttons.
    std::unique_ptr<GUI::CButtonGroup> makeGroup(bool mayUncheck)
    {
        auto group = std::make_unique<GUI::CButtonGroup>(mayUncheck);
        for (int i = 0; i < 3; ++i) {
            auto *b = new QPushButton(QString::number(i), &owner);
            b->setCheckable(true);
            // Rows start 30 pixels apart and are 25 high, so the buttons do not overlap: button 2
            // covers y 60 to 84.
            b->setGeometry(0, i * 30, 80, 25);
            buttons.push_back(b);
            group->AddButton(b, 10 + i);
        }
        owner.show();
        return group;
    }
    // Lists the check states in the order of creation, so that one comparison covers the whole
    // group.
    std::vector<bool> checked() const
    {
        std::vector<bool> out;
        for (auto *b : buttons)
            out.push_back(b->isChecked());
        return out;
    }
};

} // namespace ButtonsTestNs

using ButtonsTestNs::GroupFixture;

TEST_F(GroupFixture, ClickChecksOneAndReportsId)
{
    auto group = makeGroup(false);
    QSignalSpy spy(group.get(), &GUI::CButtonGroup::SigButtonPressed);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    ASSERT_EQ(spy.count(), 2);
    // The signal carries the id and not the index: buttons[1] was added with 10 + 1 = 11.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 11);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 12);
}

TEST_F(GroupFixture, CheckedButtonStaysCheckedUnlessGroupMayUncheck)
{
    {
        auto group = makeGroup(false);
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        // The first click has already checked button 0. Attaching the spy here makes the count
        // cover just the second click, which must report nothing.
        QSignalSpy spy(group.get(), &GUI::CButtonGroup::SigButtonPressed);
        // The refusal is visible as a line on stdout. Each capture has to be ended by
        // GetCapturedStdout() before another one can start.
        testing::internal::CaptureStdout();
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(
                      "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."),
                  std::string::npos);
        EXPECT_TRUE(buttons[0]->isChecked());
        EXPECT_EQ(spy.count(), 0);
    }
    // Without this, buttons[0] below would still be the button of the first group.
    buttons.clear();
    auto group = makeGroup(true);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QSignalSpy spy(group.get(), &GUI::CButtonGroup::SigButtonPressed);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    ASSERT_EQ(spy.count(), 1);
    // With no button left checked the group reports -1 instead of the id 10 of the clicked button.
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
}

TEST_F(GroupFixture, AddButtonRefusesDuplicatesAndBadIds)
{
    auto group = makeGroup(false);
    // Offered with a used id and then with a negative one. Both refusals must leave the group
    // unchanged, so this button has no index afterwards.
    auto *extra = new QPushButton(&owner);
    group->AddButton(extra, 11);      // id in use
    group->AddButton(buttons[0], 20); // button already in
    group->AddButton(extra, -1);      // negative id
    group->AddButton(nullptr, 30);
    EXPECT_EQ(group->Count(), 3);
    EXPECT_EQ(group->IndexOfButton(extra), -1);
    EXPECT_EQ(group->IndexOfId(12), 2);
    EXPECT_EQ(group->IndexOfButton(buttons[1]), 1);
}

TEST_F(GroupFixture, SetCheckedButtonForUnknownIdUnchecksAllAndStillReports)
{
    auto group = makeGroup(false);
    QSignalSpy spy(group.get(), &GUI::CButtonGroup::SigButtonPressed);
    QSignalSpy toggled(buttons[1], &QPushButton::toggled);
    // Passing true changes the check state without SigButtonPressed; the call with false further
    // down lets the signal out.
    group->SetCheckedButton(11, true);
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(toggled.count(), 0) << "buttons change with their signals blocked";

    // No button has the id 7, so all three end up unchecked, yet the signal still carries the 7
    // that was passed in.
    group->SetCheckedButton(7, false);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 7);

    group->SetAllEnabled(false);
    EXPECT_FALSE(buttons[2]->isEnabled());
}

TEST(SetButtonCheckedTest, BlocksOnlyWhenAskedAndAlwaysUnblocks)
{
    QPushButton b;
    b.setCheckable(true);
    QSignalSpy spy(&b, &QPushButton::toggled);
    GUI::SetButtonChecked(&b, true, true);
    EXPECT_EQ(spy.count(), 0);
    GUI::SetButtonChecked(&b, false, false);
    EXPECT_EQ(spy.count(), 1);
    // The signals are blocked beforehand by the caller. The helper ends with them unblocked
    // instead of restoring that state, so a caller's own block does not survive the call.
    b.blockSignals(true);
    GUI::SetButtonChecked(&b, true, true);
    EXPECT_FALSE(b.signalsBlocked());
}

TEST(CPushButtonTest, IconFollowsEnabledState)
{
    QPixmap on(8, 8), off(8, 8);
    on.fill(Qt::green);
    off.fill(Qt::gray);
    GUI::CPushButton button("b", nullptr);
    EXPECT_FALSE(button.isDefault());
    EXPECT_FALSE(button.autoDefault());
    // SetIcons() drops an index set earlier, so the 4 is gone and GetIndex() gives INT_MIN.
    // Callers that need an index have to mind this order.
    button.SetIndex(4);
    button.SetIcons(QIcon(on), QIcon(off));
    EXPECT_EQ(button.GetIndex(), INT_MIN);
    button.show();
    // Both pixmaps are filled with one colour, so a single pixel identifies the icon. pixmap(8, 8)
    // asks for the normal mode, so the gray seen later comes from an exchanged icon and not from
    // Qt's own disabled look.
    EXPECT_EQ(button.icon().pixmap(8, 8).toImage().pixel(0, 0), QColor(Qt::green).rgb());
    button.setEnabled(false);
    EXPECT_EQ(button.icon().pixmap(8, 8).toImage().pixel(0, 0), QColor(Qt::gray).rgb());
    button.setEnabled(true);
    EXPECT_EQ(button.icon().pixmap(8, 8).toImage().pixel(0, 0), QColor(Qt::green).rgb());
}

TEST(CPushButtonTest, TagFrameReplacesStyleSheet)
{
    GUI::CPushButton button;
    button.setStyleSheet("QPushButton { color: blue; }");
    button.SetTagColor(QColor(0x12, 0x34, 0x56));
    button.SetTagFrame(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #123456; }");
    // Removing the frame leaves an empty style sheet; the blue one set at the start does not come
    // back.
    button.SetTagFrame(false);
    EXPECT_EQ(button.styleSheet(), "");
}

TEST(CPushButtonTest, EnterAndLeaveOnlyWhileEnabled)
{
    GUI::CPushButton button("b", nullptr);
    button.show();
    QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
    QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
    // Sends the hover event straight to the button, so the test does not depend on where the real
    // cursor is. The old position (-1, -1) lies outside the button.
    auto hover = [&button](QEvent::Type type) {
        QHoverEvent event(type, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QApplication::sendEvent(&button, &event);
    };
    hover(QEvent::HoverEnter);
    hover(QEvent::HoverLeave);
    button.setEnabled(false);
    hover(QEvent::HoverEnter);
    hover(QEvent::HoverLeave);
    // Four hover events were sent, and the two that came while the button was disabled add nothing
    // to the counts.
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST(CPushButtonTest, WheelOverDisabledButtonScrollsParent)
{
    QScrollArea area;
    auto *content = new QWidget;
    // Content much taller than the 200 pixel high area gives the vertical scroll bar a range to
    // move in.
    content->setFixedSize(200, 2000);
    auto *button = new GUI::CPushButton("b", content, true);
    button->setGeometry(10, 10, 100, 30);
    button->setEnabled(false);
    area.setWidget(content);
    area.resize(220, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const QPoint local(20, 15);
    // A delta of -120 is one wheel notch downwards, which raises the scroll bar from 0 if the
    // event gets past the disabled button.
    SendSpontaneousWheel(button, local, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST(CContextMenuPushButtonTest, EmitsOnlyWithIdAndCheckRule)
{
    // The signal needs an enabled button, an id other than -1 and, if onlyChecked is set, a
    // checked button. For example, {3, true, false, true} stays silent because the button is
    // unchecked, while the same row with checked set emits.
    struct Case { int id; bool onlyChecked; bool checked; bool enabled; bool emits; };
    const Case cases[] = {
        {-1, false, false, true, false}, {3, false, false, true, true}, {3, true, false, true, false},
        {3, true, true, true, true},     {3, false, false, false, false},
    };
    for (const Case &c : cases) {
        GUI::CContextMenuPushButton button;
        button.setCheckable(true);
        button.setChecked(c.checked);
        button.setEnabled(c.enabled);
        button.SetContextMenuId(c.id);
        button.SetContextMenuOnlyWhenChecked(c.onlyChecked);
        QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
        // The local and the global position differ, which shows that the signal passes on the
        // global one, (102, 203).
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 3), QPoint(102, 203));
        QApplication::sendEvent(&button, &event);
        ASSERT_EQ(spy.count(), c.emits ? 1 : 0) << c.id << c.onlyChecked << c.checked << c.enabled;
        if (c.emits) {
            EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
            EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(102, 203));
        }
    }
}

TEST(SetAccentButtonStyleTest, ChoosesStyleByCheckable)
{
    // Has to exist before the styling calls, because it records which widget was given which
    // style. The null button must leave both lists as they are.
    FakeMainWindow mainWindow;
    QPushButton plain, checkable;
    checkable.setCheckable(true);
    GUI::SetAccentButtonStyle(&plain);
    GUI::SetAccentButtonStyle(&checkable);
    GUI::SetAccentButtonStyle(nullptr);
    EXPECT_EQ(mainWindow.m_AcceptStyled, QList<QWidget *>{&plain});
    EXPECT_EQ(mainWindow.m_CheckableAcceptStyled, QList<QWidget *>{&checkable});
}

TEST(SectionFramesTest, StylesResolvedWhenShown)
{
    // The resolver supplies bare hex digits; the # in front of 445566 comes from the style
    // template.
    GUI::SetStyleResolver([](const QString &t) { return QString(t).replace("STYLE_BORDERCOLOR", "445566"); });
    GUI::CScrollArea bordered(nullptr, true), plain(nullptr, false);
    GUI::CLocalSectionFrame local;
    GUI::CGlobalSectionFrame global;
    // The style sheets are compared after show(), since the widgets resolve their templates when
    // they are shown.
    for (QWidget *w : std::initializer_list<QWidget *>{&bordered, &plain, &local, &global})
        w->show();
    EXPECT_EQ(bordered.styleSheet(), "QScrollArea { border: 1px solid; border-color: #445566; }");
    EXPECT_EQ(plain.styleSheet(), "");
    EXPECT_EQ(local.objectName(), "LocalFrame");
    EXPECT_EQ(local.styleSheet(), "#LocalFrame { border: 1px solid; border-color: #445566; }");
    EXPECT_EQ(local.frameStyle(), QFrame::StyledPanel | QFrame::Sunken);
    EXPECT_EQ(global.objectName(), "GlobalFrame");
    EXPECT_EQ(global.styleSheet(), "");
    GUI::SetStyleResolver(nullptr);
}
