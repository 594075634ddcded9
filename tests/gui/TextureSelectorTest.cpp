/*
 * Drives CTextureSelector through its modal dialog with no user present. The fixture installs a
 * fake thumbnail renderer and a modal runner that shows the dialog, lets the answer callback
 * inspect or press buttons, and returns the dialog's result. A slider supplies the slot range and
 * the current value, and SelectTexture gives back the pressed slot or that value. The screen size
 * is pinned because the layouts are computed from it. Runner and style resolver outlive a single
 * test unless they are put back.
 */
#include "gui/HDRTextureSelector.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "tests/gui/ScreenSizeForTest.h"
#include "engine/shared/MP_buffers.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace TextureSelectorTestNs {

// Stand-in for the engine's thumbnail renderer: slots divisible by 3 are
// empty, the others are filled with a colour that encodes the slot.
int renderedCalls = 0;
// Returning 0 marks a slot as empty, and slot 0 is one of those. The slot number ends up in the
// low bits of an opaque pixel: slot 2 gives 0xFF000002, which reads back as qRgb(0, 0, 2).
int FakeThumbnail(int width, int height, unsigned int *out, int slot)
{
    ++renderedCalls;
    if (!out || slot % 3 == 0)
        return 0;
    for (int i = 0; i < width * height; ++i)
        out[i] = 0xFF000000u | unsigned(slot);
    return 1;
}

struct SelectorFixture : ::testing::Test
{
    // Declared before the selector, so the test screen exists when the selector is constructed and
    // until after it is destroyed.
    ScreenSizeForTest screen{1920, 1080};
    CTextureSelector selector;
    QSlider slider;
    int runs = 0;
    // May stay empty, in which case the runner rejects the dialog. Once set it serves every later
    // SelectTexture call of the test.
    std::function<int(QDialog &)> answer;

    void SetUp() override
    {
        selector.SetThumbnailRenderer(&FakeThumbnail);
        // The lambda holds the fixture's this pointer, so it must not outlive the fixture;
        // TearDown replaces it with an empty runner.
        GUI::SetModalRunner([this](QDialog &d) {
            ++runs;
            // show() returns at once, so answer runs synchronously on a visible dialog without a
            // nested event loop.
            d.show();
            return answer ? answer(d) : (d.reject(), d.result());
        });
    }
    void TearDown() override { GUI::SetModalRunner({}); }

    // The range goes first because QSlider clamps a value to its current range. From the default
    // 0..99, setting 150 first would store 99, which the range 100..159 would then lift to 100.
    void setRange(int first, int last, int value)
    {
        slider.setRange(first, last);
        slider.setValue(value);
    }
};

} // namespace TextureSelectorTestNs

using TextureSelectorTestNs::SelectorFixture;

TEST_F(SelectorFixture, ThreeSlotsOnFullHdUseOneRowOfLargeIcons)
{
    setRange(1, 3, 2);
    selector.SelectTexture(&slider);
    // 1344 x 756 is 70 percent of 1920 x 1080. Three columns get 1344 / 3 = 448 pixels each, and a
    // margin of 5 on both sides leaves the icon size of 438.
    EXPECT_EQ(selector.AvailableWidth(), 1344);
    EXPECT_EQ(selector.AvailableHeight(), 756);
    EXPECT_EQ(selector.ChosenLayout(), 0);
    const STextureSelectorLayout &layout = selector.Layout(0);
    EXPECT_EQ(layout.iColumns, 3);
    EXPECT_EQ(layout.iRows, 1);
    EXPECT_EQ(layout.iIconSize, 438);
    EXPECT_EQ(layout.iMargin, 5);
    EXPECT_EQ(selector.Button(0, 0)->size(), QSize(448, 448));
    EXPECT_FALSE(selector.Button(0, 3)->isVisibleTo(&selector));
    EXPECT_FALSE(selector.Button(1, 0)->isVisibleTo(&selector));
}

TEST_F(SelectorFixture, ChoosesSmallestGridThatHoldsTheRange)
{
    struct Case { int count; int layout; int columns; int rows; };
    // A single slot still gets the 3 x 1 grid. 7 slots need 4 x 2 = 8 places and 31 need 8 x 4 =
    // 32, while 60 exceed the largest grid and settle for its 50.
    const Case cases[] = {{1, 0, 3, 1}, {4, 1, 4, 1}, {7, 3, 4, 2}, {11, 5, 4, 3}, {31, 12, 8, 4}, {50, 16, 10, 5},
                          {60, 16, 10, 5}};
    for (const Case &c : cases) {
        setRange(1, c.count, 1);
        selector.SelectTexture(&slider);
        EXPECT_EQ(selector.ChosenLayout(), c.layout) << c.count;
        EXPECT_EQ(selector.Layout(c.layout).iColumns, c.columns) << c.count;
        EXPECT_EQ(selector.Layout(c.layout).iRows, c.rows) << c.count;
    }
}

TEST_F(SelectorFixture, LayoutsThatDoNotFitStayEmpty)
{
    // Takes the place of the fixture's screen for this test. 28 / 3 gives 9 pixels a column, less
    // than two margins of 5.
    ScreenSizeForTest tiny(40, 300); // 28 px wide: 3 columns leave no room
    setRange(1, 3, 1);
    selector.SelectTexture(&slider);
    EXPECT_EQ(selector.Layout(0).iColumns, 0);
    EXPECT_EQ(selector.Layout(0).iIconSize, 0);
    for (int r = 0; r < CTextureSelector::kButtonRows; ++r)
        for (int c = 0; c < CTextureSelector::kButtonColumns; ++c)
            EXPECT_FALSE(selector.Button(r, c)->isVisibleTo(&selector));
}

TEST_F(SelectorFixture, PressingAThumbnailReturnsItsSlot)
{
    setRange(10, 16, 11); // 7 slots: 4 x 2
    QPushButton *pressed = nullptr;
    // Slots fill the grid row by row, so a button shows first + row * columns + column: 10 + 0 * 4
    // + 2 = 12 and 10 + 1 * 4 + 0 = 14. The press alone, without a release, makes the choice and
    // closes the dialog.
    answer = [this, &pressed](QDialog &d) {
        pressed = selector.Button(0, 2); // slot 12 is empty (divisible by 3)
        EXPECT_FALSE(pressed->isEnabled());
        pressed = selector.Button(1, 0); // slot 14
        QTest::mousePress(pressed, Qt::LeftButton);
        return d.result();
    };
    EXPECT_EQ(selector.SelectTexture(&slider), 14);
    EXPECT_FALSE(selector.isVisible());
    // Buttons beyond the range stay visible and disabled.
    EXPECT_TRUE(selector.Button(1, 3)->isVisibleTo(&selector));
    EXPECT_FALSE(selector.Button(1, 3)->isEnabled());
    EXPECT_TRUE(selector.Button(1, 3)->icon().isNull());
}

TEST_F(SelectorFixture, ClosingWithoutChoiceReturnsTheValue)
{
    setRange(10, 16, 11);
    EXPECT_EQ(selector.SelectTexture(&slider), 11);
    EXPECT_EQ(runs, 1);
}

TEST_F(SelectorFixture, InvalidRangeReturnsValueWithoutOpening)
{
    struct Case { int first; int last; int value; };
    // A negative first slot is refused even when the range reaches valid slots, as in -1..5.
    for (const Case c : {Case{-1, 5, 0}, Case{-5, -1, -1}}) {
        setRange(c.first, c.last, c.value);
        EXPECT_EQ(selector.SelectTexture(&slider), slider.value());
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(SelectorFixture, SixtySlotsOfferTheFirstFifty)
{
    setRange(100, 159, 100);
    answer = [this](QDialog &d) {
        EXPECT_EQ(selector.Button(4, 9)->size(), selector.Button(0, 0)->size());
        // The last button of the 10 x 5 grid shows 100 + 4 * 10 + 9 = 149; slots 150 to 159 have
        // no button.
        QTest::mousePress(selector.Button(4, 9), Qt::LeftButton); // slot 149
        return d.result();
    };
    EXPECT_EQ(selector.SelectTexture(&slider), 149);
}

QString GreenSelection(const QString &templ)
{
    // QString::replace works in place, hence the copy of the const template.
    QString out = templ;
    return out.replace("STYLE_SELECTCOLOR", "00ff00");
}

TEST_F(SelectorFixture, CurrentSlotIsFramedInTheSelectionColour)
{
    struct Case { GUI::StyleResolver resolver; QRgb frame; };
    // Without a resolver the token is no number: the frame falls back to red.
    for (const Case c : {Case{nullptr, qRgb(255, 0, 0)}, Case{&GreenSelection, qRgb(0, 255, 0)}}) {
        GUI::SetStyleResolver(c.resolver);
        // Value 2 in 1..4 makes Button(0, 1) the current one. Its frame is two pixels wide,
        // followed by a dark line at (2, 2), with the thumbnail inside.
        setRange(1, 4, 2);
        answer = [this, &c](QDialog &d) {
            const int s = selector.Layout(selector.ChosenLayout()).iIconSize;
            const QImage current = selector.Button(0, 1)->icon().pixmap(s, s).toImage();
            const QImage other = selector.Button(0, 0)->icon().pixmap(s, s).toImage();
            EXPECT_EQ(current.pixel(0, 0), c.frame);
            EXPECT_EQ(current.pixel(1, 1), c.frame);
            EXPECT_EQ(current.pixel(s - 1, s / 2), c.frame);
            EXPECT_EQ(current.pixel(2, 2), qRgb(0x2E, 0x2E, 0x2E));
            EXPECT_EQ(current.pixel(s / 2, s / 2), qRgb(0, 0, 2));
            EXPECT_EQ(other.pixel(0, 0), qRgb(0, 0, 1));
            d.reject();
            return d.result();
        };
        selector.SelectTexture(&slider);
    }
    // TearDown clears just the modal runner, so the resolver has to be reset here.
    GUI::SetStyleResolver(nullptr);
}

TEST(TextureSelectorEngine, ShowsTheEngineTextureSlotsByDefault)
{
    ScreenSizeForTest screen{1920, 1080};
    MP_UI_InitTextureSlots();
    ASSERT_EQ(MP_UI_AllocTextureSlot(21, 8, 8, 3, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(21), 200, 8 * 8 * 3);

    CTextureSelector selector; // no renderer set: the engine's
    QSlider slider;
    slider.setRange(20, 22);
    slider.setValue(20);
    GUI::SetModalRunner([&selector](QDialog &d) {
        d.show();
        EXPECT_FALSE(selector.Button(0, 0)->isEnabled()); // slot 20 is empty
        EXPECT_TRUE(selector.Button(0, 1)->isEnabled());  // slot 21 holds a texture
        EXPECT_FALSE(selector.Button(0, 1)->icon().isNull());
        QTest::mousePress(selector.Button(0, 1), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(selector.SelectTexture(&slider), 21);
    // The runner refers to the local selector and must be gone before that is destroyed.
    GUI::SetModalRunner({});
    MP_UI_FreeTextureSlots();
}
