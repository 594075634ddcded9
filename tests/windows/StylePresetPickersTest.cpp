// The three style preset pickers: picture buttons in their grids, a click
// records the index and closes, every showing starts without a choice.
#include "engine/settings/MP_preferences.h"
#include "windows/stylepickers/HDRStylePresetPickers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds the three pickers and compares them with what their users see: a table test covers texts,
// sizes and label fonts, and three further tests click through one picker each. The screen size is
// shared program state that has to be set before a picker is built, because the fonts are checked
// right after construction. The click tests read the choice from m_iSelectedPreset once the window
// has closed, so the index must survive closing and be cleared on the next showing.
class StylePresetPickers : public ::testing::Test
{
protected:
    // The size set by a test outlives it, so later tests would otherwise start with the 3840 the
    // table test ends on. This also runs when an ASSERT has left the test early.
    void TearDown() override { MP_UI_SetScreenSize(1920, 1080); }
};

struct SPickerCase {
    const char *name;
    // A factory instead of a finished window, so that each round can set the screen size first.
    // The caller owns the result.
    std::function<HDRStylePresetPicker *()> make;
    const char *title;
    int presets;
    QSize button;
    const char *firstToolTip;
    const char *lastToolTip;
    // Indexed by the loop's `big`, 0 or 1. A null first entry marks a picker without any labels.
    const char *questionStyle[2]; // below 3840, from 3840
    const char *nameStyle[2];
};

const SPickerCase kCases[] = {
    {"gradient", [] { return new HDRGradientWindow; }, "Select a Gradient Preset", 56, QSize(72, 72),
     "Tooltip GradientButtonPreset auswählen", "Tooltip GradientButtonPreset auswählen", {nullptr, nullptr},
     {nullptr, nullptr}},
    {"grain", [] { return new HDRGrainDefaultWindow; }, "Select a GrainDefault Preset", 2, QSize(504, 384),
     "Tooltip GrainDefaultButton inaktiv auswählen", "Tooltip GrainDefaultButton aktiv auswählen",
     {"QLabel { font: bold 18px; }", "QLabel { font: bold 24px; }"},
     {"QLabel { font: bold 15px; }", "QLabel { font: bold 20px; }"}},
    {"tmstyle", [] { return new HDRTMStyleWindow; }, "Select a TMStyle Preset", 5, QSize(370, 250),
     "Tooltip TMStyleButtonPreset auswählen", "Tooltip TMStyleButtonPreset auswählen",
     {"QLabel { font: bold 16px; }", "QLabel { font: bold 24px; }"},
     {"QLabel { font: bold 14px; }", "QLabel { font: bold 20px; }"}},
};

QString tipHtml(const char *text)
{
    return QStringLiteral("<H4><p>") + QString::fromUtf8(text) + QStringLiteral("</p></H4><p></p>");
}

// The question label and name labels of a picker that has them.
std::pair<QLabel *, std::vector<QLabel *>> labelsOf(HDRStylePresetPicker *picker)
{
    // qobject_cast gives null for any other class, so the gradient picker falls through to the
    // null label and the empty list.
    if (auto *grain = qobject_cast<HDRGrainDefaultWindow *>(picker))
        return {grain->m_pTitleLabel, grain->m_pPresetNameLabels};
    if (auto *style = qobject_cast<HDRTMStyleWindow *>(picker))
        return {style->m_pTitleLabel, style->m_pPresetNameLabels};
    return {nullptr, {}};
}

} // namespace

TEST_F(StylePresetPickers, BuildTheirButtonsTextsAndLabelFontsByScreenWidth)
{
    for (const SPickerCase &c : kCases) {
        // 3839 and 3840 are the two widths on either side of the switch, so a limit that is off by
        // one shows up.
        for (int big = 0; big < 2; ++big) {
            SCOPED_TRACE(std::string(c.name) + (big ? " at 3840" : " at 3839"));
            MP_UI_SetScreenSize(big ? 3840 : 3839, 2160);
            std::unique_ptr<HDRStylePresetPicker> picker(c.make());
            EXPECT_EQ(picker->windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(picker->m_iSelectedPreset, -1);
            const auto &buttons = picker->presetButtons();
            // Fatal on a mismatch, since front() and back() below need a list that isn't empty.
            ASSERT_EQ(int(buttons.size()), c.presets);
            for (QPushButton *button : buttons) {
                // Sizes never follow the screen.
                EXPECT_EQ(button->minimumSize(), c.button);
                EXPECT_EQ(button->maximumSize(), c.button);
            }
            EXPECT_EQ(buttons.front()->toolTip(), tipHtml(c.firstToolTip));
            EXPECT_EQ(buttons.back()->toolTip(), tipHtml(c.lastToolTip));

            auto [question, names] = labelsOf(picker.get());
            // Goes on to the next width instead of leaving the test, so the remaining pickers are
            // still checked.
            if (!c.questionStyle[0]) {
                EXPECT_EQ(question, nullptr);
                continue;
            }
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->styleSheet(), QString::fromUtf8(c.questionStyle[big]));
            ASSERT_EQ(int(names.size()), c.presets);
            for (int k = 0; k < c.presets; ++k) {
                EXPECT_EQ(names[k]->styleSheet(), QString::fromUtf8(c.nameStyle[big]));
                // Names count from 1 while indices count from 0: the label at k = 0 ends in " 1
                // Name".
                EXPECT_TRUE(names[k]->text().endsWith(QStringLiteral(" %1 Name").arg(k + 1)));
            }
        }
    }
}

TEST_F(StylePresetPickers, TheTenthGradientSwatchSelectsNineAndClosesAndAShowingResets)
{
    HDRGradientWindow picker;
    picker.show();
    // Positions are compared below, so the window has to be on screen with its layout applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    const auto &buttons = picker.presetButtons();
    // Eight swatches a row: the 10th lies in the second row, second column.
    EXPECT_EQ(buttons[9]->x(), buttons[1]->x());
    EXPECT_GT(buttons[9]->y(), buttons[1]->y());
    // 48 = 6 * 8 and 55 = 6 * 8 + 7 are the first and last swatch of the seventh row, which is
    // therefore full.
    EXPECT_EQ(buttons[55]->y(), buttons[48]->y());
    EXPECT_GT(picker.m_pCloseButton->y(), buttons[55]->y());

    QTest::mouseClick(buttons[9], Qt::LeftButton);
    EXPECT_EQ(picker.m_iSelectedPreset, 9);
    EXPECT_FALSE(picker.isVisible());

    // The 9 from the click is still stored here, so the -1 can only come from showing the window
    // again.
    picker.show();
    EXPECT_EQ(picker.m_iSelectedPreset, -1);
    // "Schließen" closes without a choice.
    QTest::mouseClick(picker.m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.m_iSelectedPreset, -1);
}

TEST_F(StylePresetPickers, TheSecondGrainPictureSelectsOneAndRunsModally)
{
    HDRGrainDefaultWindow picker;
    QPushButton *second = picker.presetButtons()[1];
    // Queued before exec(), which blocks until the dialog closes. The click fires once exec() runs
    // its event loop, and if it didn't close the dialog, the test would hang here.
    QTimer::singleShot(0, &picker, [second] { QTest::mouseClick(second, Qt::LeftButton); });
    picker.exec();
    EXPECT_EQ(picker.m_iSelectedPreset, 1);
    EXPECT_EQ(picker.result(), int(QDialog::Rejected)); // a choice closes, it does not accept
    EXPECT_EQ(second->toolTip(), tipHtml("Tooltip GrainDefaultButton aktiv auswählen"));
}

TEST_F(StylePresetPickers, ToneMappingStylesSitThreeAboveTwoCentred)
{
    HDRTMStyleWindow picker;
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    const auto &b = picker.presetButtons();
    // Measured in window coordinates, because x() and y() are relative to the parent and the two
    // rows need not share one.
    auto centreX = [](QPushButton *button) { return button->mapTo(button->window(), button->rect().center()).x(); };
    auto top = [](QPushButton *button) { return button->mapTo(button->window(), QPoint(0, 0)).y(); };
    EXPECT_EQ(top(b[0]), top(b[1]));
    EXPECT_EQ(top(b[1]), top(b[2]));
    EXPECT_EQ(top(b[3]), top(b[4]));
    EXPECT_GT(top(b[3]), top(b[0]));
    // The short second row is centred under the first.
    EXPECT_NEAR((centreX(b[3]) + centreX(b[4])) / 2.0, centreX(b[1]), 2.0);
    // The mean alone would also fit two buttons lying on top of each other. This makes them sit on
    // opposite sides of the middle.
    EXPECT_LT(centreX(b[3]), centreX(b[1]));
    QTest::mouseClick(b[4], Qt::LeftButton);
    EXPECT_EQ(picker.m_iSelectedPreset, 4);
    EXPECT_FALSE(picker.isVisible());
}
