/*
 * Checks the stacked container that shows one control at a time and disables the rest. Controls
 * are added first and then raised by the index AddObject returned. An index that fits no control
 * raises an empty placeholder page instead. The last test puts real sliders in a window, because
 * sizes and visibility need a shown widget.
 */
#include "gui/GUIHideCapsule.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(HideCapsuleTest, ShowObjectEnablesOnlyTheShownControl)
{
    GUI::CPushButtonHideCapsule capsule;
    capsule.ShowObject(0); // empty: nothing happens
    EXPECT_EQ(capsule.count(), 0);

    QPushButton *b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new QPushButton(QString::number(i));
        EXPECT_EQ(capsule.AddObject(b[i]), i);
    }
    EXPECT_EQ(capsule.AddObject(b[1]), 1) << "added once";
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    // Three buttons make four pages: the placeholder holds stack index 0, so object i sits at
    // stack index i + 1. ShowObject(1) below therefore gives currentIndex 2. The repeated button
    // and the null added no page.
    EXPECT_EQ(capsule.count(), 4);
    EXPECT_EQ(capsule.currentIndex(), 0) << "the placeholder until a control is chosen";

    capsule.ShowObject(1);
    EXPECT_EQ(capsule.currentIndex(), 2);
    EXPECT_FALSE(b[0]->isEnabled());
    EXPECT_TRUE(b[1]->isEnabled());
    EXPECT_FALSE(b[2]->isEnabled());

    // One index below and one above the valid range 0 to 2; both must fall back to the placeholder
    // and leave no button enabled.
    for (int hidden : {-1, 7}) {
        capsule.ShowObject(hidden);
        EXPECT_EQ(capsule.currentIndex(), 0) << hidden;
        for (QPushButton *button : b)
            EXPECT_FALSE(button->isEnabled()) << hidden;
    }
}

TEST(HideCapsuleTest, GetObjectOutOfRange)
{
    GUI::CPushButtonHideCapsule capsule;
    auto *a = new QPushButton;
    capsule.AddObject(a);
    capsule.AddObject(new QPushButton);
    EXPECT_EQ(capsule.GetObject(0), a);
    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(5), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"),
              std::string::npos);
}

TEST(HideCapsuleTest, PlaceholderKeepsTheFirstControlsSize)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *capsule = new GUI::CSliderHideCapsule;
    auto *first = new GUI::CSlider(nullptr, "Radius", "0", "100", "", 0, 100);
    first->setFixedSize(220, 40);
    auto *second = new GUI::CSlider(nullptr, "Stärke", "0", "100", "", 0, 100);
    second->setFixedSize(220, 40);
    capsule->AddObject(first);
    capsule->AddObject(second);
    layout->addWidget(capsule);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // No control is visible now, yet the capsule must keep 220 x 40, so the layout around it does
    // not jump when a control comes or goes.
    capsule->ShowObject(-1);
    EXPECT_EQ(capsule->size(), QSize(220, 40));
    EXPECT_FALSE(first->IsControlsEnabled());
    EXPECT_FALSE(second->IsControlsEnabled());
    capsule->ShowObject(1);
    EXPECT_EQ(capsule->size(), QSize(220, 40));
    EXPECT_TRUE(second->IsControlsEnabled());
    EXPECT_FALSE(first->IsControlsEnabled());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->parentWidget(), capsule);
}
