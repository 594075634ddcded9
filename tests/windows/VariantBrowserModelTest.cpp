/*
 * Exercises the variant browser's model without a window: choosing the grid, zoom and pan targets,
 * marking and removing variants, and the result of a choice. A test gives the model pictures or
 * just a count, sends it the calls a window would make and reads the new values back. Zoom and pan
 * are checked as targets, while fading advances by one step for each stepStates call, so the tests
 * that need a fade call it in a loop. The pictures stay with the caller and the model gets plain
 * pointers to them.
 */
#include "windows/views/CVariantBrowserModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The number of visible variants and the orientation go in; columns and rows are the expected
// grid.
struct SGridCase
{
    qint32 visible;
    bool landscape;
    qint32 columns;
    qint32 rows;
};

class VariantGrid : public ::testing::TestWithParam<SGridCase>
{
};

TEST_P(VariantGrid, UsesTheFirstRowWhoseLimitHoldsTheVariants)
{
    const SGridCase c = GetParam();
    const auto grid = CVariantBrowserModel::gridFor(c.visible, c.landscape);
    EXPECT_EQ(grid.columns, c.columns) << c.visible;
    EXPECT_EQ(grid.rows, c.rows) << c.visible;
    // The grid must hold all variants, up to the largest one in the table: 32 x 16 = 512 in
    // landscape and 42 x 13 = 546 in portrait.
    EXPECT_GE(grid.columns * grid.rows, std::min(c.visible, c.landscape ? 512 : 546));
}

// Several pairs sit on either side of a limit: 171 fills 19 x 9 exactly and 172 needs 20 x 9,
// while in portrait 480 fills 40 x 12 and 481 moves on to 42 x 13.
INSTANTIATE_TEST_SUITE_P(Table, VariantGrid,
                         ::testing::Values(SGridCase{0, true, 1, 1}, SGridCase{1, false, 1, 1},
                                           SGridCase{3, true, 2, 2}, SGridCase{3, false, 3, 1},
                                           SGridCase{8, false, 4, 2}, SGridCase{66, true, 11, 6},
                                           SGridCase{171, true, 19, 9}, SGridCase{172, true, 20, 9},
                                           SGridCase{180, true, 20, 9}, SGridCase{181, true, 21, 10},
                                           SGridCase{210, true, 21, 10}, SGridCase{451, true, 32, 16},
                                           SGridCase{512, true, 32, 16}, SGridCase{480, false, 40, 12},
                                           SGridCase{481, false, 42, 13}, SGridCase{512, false, 42, 13}));

// Caller-owned pictures, as the filling windows hand them over.
struct SPictures
{
    // Each picture has its own allocation, so the pointers given to the model stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<uchar[]>> buffers;

    void fill(CVariantBrowserModel& model, qint32 count, qint32 width, qint32 height)
    {
        for (qint32 i = 0; i < count; ++i)
        {
            // The trailing () zeroes the pixels, and max(1, ...) keeps the allocation from being
            // empty for a picture without area.
            buffers.emplace_back(new uchar[std::size_t(std::max(1, width * height * 3))]());
            model.setVariant(buffers.back().get(), i, width, height);
        }
        // The count comes last, so setVariant has to accept slots beyond the current count.
        model.setVariantCount(count);
    }
};

TEST(VariantBrowserModel, OrientationAndGridComeFromTheFirstPicturedVariant)
{
    CVariantBrowserModel model;
    SPictures pics;
    pics.fill(model, 8, 30, 40);
    EXPECT_FALSE(model.isLandscape());
    const auto grid = model.layoutGrid();
    EXPECT_EQ(grid.columns, 4);
    EXPECT_EQ(grid.rows, 2);

    CVariantBrowserModel wide;
    SPictures widePics;
    widePics.fill(wide, 66, 40, 30);
    EXPECT_TRUE(wide.isLandscape());
    EXPECT_EQ(wide.layoutGrid().columns, 11);
}

TEST(VariantBrowserModel, BadSlotsAndCountsAreIgnoredOrCapped)
{
    CVariantBrowserModel model;
    uchar pixel[3] = {1, 2, 3};
    model.setVariant(nullptr, 0, 10, 10);
    model.setVariant(pixel, -1, 10, 10);
    // Slots run from 0 to 511, so 512 is the first one past the end.
    model.setVariant(pixel, 512, 10, 10);
    model.setVariant(pixel, 1, 0, 0); // picture of size 0
    model.setVariantCount(1000);
    EXPECT_EQ(model.variantCount(), 512);
    EXPECT_EQ(model.visibleVariantCount(), 512);
    EXPECT_FALSE(model.hasUsablePicture(0));
    EXPECT_FALSE(model.hasUsablePicture(1));
    EXPECT_EQ(model.growFactor(1), 0.05f);
    model.setVariantCount(-3);
    EXPECT_EQ(model.variantCount(), 0);
    EXPECT_EQ(model.state(0), CVariantBrowserModel::StateAbsent);
}

TEST(VariantBrowserModel, ZoomKeyStepIsHalfUpTo150AndAQuarterAbove)
{
    // 150 variants give a step of 1.2 * 0.5 and a target of 1.6; 151 give 1.2 * 0.25 and 1.3.
    for (const auto& [count, expected] : {std::pair{150, 1.0f + 1.2f * 0.5f}, std::pair{151, 1.0f + 1.2f * 0.25f}})
    {
        CVariantBrowserModel model;
        model.setVariantCount(count);
        model.resetForShow();
        model.zoomIn();
        EXPECT_FLOAT_EQ(model.zoomTarget(), expected) << count;
        model.zoomOut();
        EXPECT_FLOAT_EQ(model.zoomTarget(), 1.0f) << count;
        model.zoomOut();
        EXPECT_FLOAT_EQ(model.zoomTarget(), 1.0f) << count; // clamped at the lower end
    }
}

TEST(VariantBrowserModel, PanMovesByOneCellWithinTheLimits)
{
    CVariantBrowserModel model;
    SPictures pics;
    pics.fill(model, 8, 40, 30); // 4 x 2
    model.layoutGrid();
    model.moveLeft();
    // Four columns make a cell 0.25 wide, so one step from the centre at 0.5 gives 0.75. A second
    // would reach 1.0 but stops half a cell earlier, at 0.875.
    EXPECT_FLOAT_EQ(model.panXTarget(), 0.75f);
    model.moveLeft();
    EXPECT_FLOAT_EQ(model.panXTarget(), 1.0f - 0.125f); // upper limit: first column centred
    model.moveDown();
    // Two rows make a cell 0.5 high; the step would end at 0.0 and is held at half a cell, 0.25.
    EXPECT_FLOAT_EQ(model.panYTarget(), 0.25f);
    model.cursorDrag(-1000, 0, 800, 400);
    // Already at the limit, and even a drag of -1000 against 800 does not push it further.
    EXPECT_FLOAT_EQ(model.panXTarget(), 0.875f);
    model.toCenter();
    EXPECT_FLOAT_EQ(model.panXTarget(), 0.5f);
    EXPECT_FLOAT_EQ(model.panYTarget(), 0.5f);
}

TEST(VariantBrowserModel, DeleteMarksRestoresAndKeepsTheLastVariant)
{
    CVariantBrowserModel model;
    model.setVariantCount(2);
    model.setSelectedIndex(0);
    model.deleteSelected();
    EXPECT_FLOAT_EQ(model.state(0), 99.999f);
    EXPECT_TRUE(model.canCompress());
    // Only variant 1 is kept now: it cannot be marked.
    model.setSelectedIndex(1);
    model.deleteSelected();
    // Variant 0 is already marked, so marking this one too would leave nothing; the call has no
    // effect.
    EXPECT_EQ(model.state(1), CVariantBrowserModel::StateKept);
    // A marked variant is restored.
    model.setSelectedIndex(0);
    model.deleteSelected();
    EXPECT_EQ(model.state(0), CVariantBrowserModel::StateKept);
}

TEST(VariantBrowserModel, CompressFadesMarkedVariantsOutOfTheGridAndResetBringsThemBack)
{
    CVariantBrowserModel model;
    SPictures pics;
    pics.fill(model, 6, 40, 30);
    model.setSelectedIndex(0);
    model.deleteSelected();
    model.setSelectedIndex(3);
    model.deleteSelected();
    // Five steps leave the marked variant partly faded, so compress() is called in the middle of
    // the fade.
    for (int f = 0; f < 5; ++f)
        model.stepStates();
    EXPECT_GT(model.state(3), 25.0f);
    EXPECT_LT(model.state(3), 100.0f);
    model.compress();
    EXPECT_EQ(model.selectedIndex(), 1); // 3 was selected and went: first kept variant (0 went too)
    // 60 steps are enough to finish the fade. Two of the six variants are then gone and the
    // remaining four fit a 2 x 2 grid.
    for (int f = 0; f < 60; ++f)
        model.stepStates();
    EXPECT_EQ(model.visibleVariantCount(), 4);
    EXPECT_FALSE(model.canCompress());
    EXPECT_EQ(model.layoutGrid().columns, 2);
    EXPECT_EQ(model.layoutGrid().rows, 2);
    model.resetVariants();
    EXPECT_EQ(model.visibleVariantCount(), 6);
    EXPECT_FLOAT_EQ(model.zoomTarget(), 1.0f);
}

TEST(VariantBrowserModel, ChoiceAndResultValues)
{
    CVariantBrowserModel model;
    model.setVariantCount(8);
    model.resetForShow();
    EXPECT_EQ(model.resultIndex(), CVariantBrowserModel::ResultNone);
    model.setHoveredIndex(-1);
    // With nothing hovered the choice fails, and the result changes from ResultNone to -1.
    EXPECT_FALSE(model.choose());
    EXPECT_EQ(model.resultIndex(), -1);
    model.setHoveredIndex(5);
    EXPECT_TRUE(model.choose());
    EXPECT_EQ(model.resultIndex(), 5);
    model.referenceClicked();
    // The test never sets a selection itself; 5 comes from the choice and the click on the
    // reference.
    EXPECT_EQ(model.selectedIndex(), 5);
}

TEST(VariantBrowserModel, SelectionLeftFromAnEarlierUseCountsAsNone)
{
    CVariantBrowserModel model;
    model.setVariantCount(20);
    model.setSelectedIndex(15);
    model.setVariantCount(4);
    // Index 15 is outside the four variants and reads as -1, but it is not erased: it counts again
    // once the count is back at 20.
    EXPECT_EQ(model.selectedIndex(), -1);
    model.deleteSelected(); // must not touch the stale slot
    EXPECT_EQ(model.state(15), CVariantBrowserModel::StateAbsent);
    model.setVariantCount(20);
    EXPECT_EQ(model.selectedIndex(), 15);
}

} // namespace
