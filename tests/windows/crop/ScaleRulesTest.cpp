// Which scale presets are offered for a crop size and how presets and typed
// values become the target size.
#include "windows/crop/CScaleRules.h"
#include "model/export/SCropData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Starts with the target size equal to the crop size, so every test begins unscaled. The rules
// keep working on the data of this object, which is where the tests read the outcome.
struct Crop
{
    explicit Crop(int w, int h)
    {
        data.m_iCropWidth = data.m_iScaledWidth = w;
        data.m_iCropHeight = data.m_iScaledHeight = h;
    }
    QList<int> offered()
    {
        // Keeps the order of the list and leaves out separators, so a test that counts separators
        // has to call BuildPresetList itself.
        QList<int> presets;
        for (const auto &item : rules.BuildPresetList())
            if (!item.bSeparator)
                presets.append(item.iPreset);
        return presets;
    }
    // Must stay declared before rules: members are constructed in this order, and rules is given
    // the address of data.
    SCropData data;
    CScaleRules rules{&data};
};

TEST(ScaleRules, PresetsOfferedForA4000x3000Crop)
{
    Crop c(4000, 3000);
    const QList<int> offered = c.offered();
    for (int p = 2; p <= 42; ++p)
        EXPECT_TRUE(offered.contains(p)) << p;
    // The crop has 4000 x 3000 = 12 million pixels, so both 20 and 50 million lie above it.
    EXPECT_FALSE(offered.contains(43)) << "50 million pixels would enlarge";
    EXPECT_FALSE(offered.contains(44)) << "20 million pixels would enlarge";
    for (int p = 45; p <= 48; ++p)
        EXPECT_TRUE(offered.contains(p)) << p;
    EXPECT_EQ(c.data.m_iScalePreset, 0);
    // One separator between two listed groups, none at the start.
    const auto list = c.rules.BuildPresetList();
    EXPECT_FALSE(list[0].bSeparator);
    for (int i = 1; i < list.size(); ++i)
        EXPECT_FALSE(list[i].bSeparator && list[i - 1].bSeparator);
    // The expected size keeps the 4:3 shape: 2828 x 3 / 4 = 2121.
    c.rules.SelectPreset(2, 37);
    EXPECT_EQ(c.data.m_iScaledWidth, 2828);
    EXPECT_EQ(c.data.m_iScaledHeight, 2121);
}

TEST(ScaleRules, PresetsOfferedForA1000x1000Crop)
{
    Crop c(1000, 1000);
    const QList<int> offered = c.offered();
    EXPECT_TRUE(offered.contains(18));  // width 984
    EXPECT_TRUE(offered.contains(9));   // width 974
    EXPECT_FALSE(offered.contains(12)); // width 1000 is not smaller
    EXPECT_TRUE(offered.contains(34));  // height 768
    EXPECT_TRUE(offered.contains(36));  // height 480
    EXPECT_FALSE(offered.contains(33)); // height 1024
    // A tiny crop offers only the two fixed rows.
    Crop tiny(40, 40);
    EXPECT_EQ(tiny.offered(), (QList<int>{0, 1}));
    // Counts the raw list, since offered() would hide a stray separator.
    EXPECT_EQ(tiny.rules.BuildPresetList().size(), 2) << "groups without rows leave no separator";
}

TEST(ScaleRules, TypedValuesFor2000x1000)
{
    // The crop is 2:1, so the 32 pixel floor bites on the height first: 1 % would be 20 x 10, the
    // height is raised to 32 and the width follows to 64. At the other end the crop size is the
    // ceiling, and reaching it counts as not scaled.
    const struct {
        const char *what;
        int percent, width, height; // one of them typed
        int w, h;
        bool scaled;
    } table[] = {
        {"10 %", 10, 0, 0, 200, 100, true},      {"1 % meets the 32 px floor", 1, 0, 0, 64, 32, true},
        {"0 %", 0, 0, 0, 64, 32, true},          {"100000 %", 100000, 0, 0, 2000, 1000, false},
        {"width 10", 0, 10, 0, 64, 32, true},    {"width 2000", 0, 2000, 0, 2000, 1000, false},
        {"width 999999", 0, 999999, 0, 2000, 1000, false}, {"width 800", 0, 800, 0, 800, 400, true},
        {"height 500", 0, 0, 500, 1000, 500, true},        {"height 0", 0, 0, -5, 64, 32, true},
    };
    for (const auto &c : table) {
        Crop crop(2000, 1000);
        // Zero means "not typed" here. A row of zeros therefore tests 0 percent, and a height
        // below the floor has to be nonzero to reach HeightFinished.
        if (c.width)
            EXPECT_TRUE(crop.rules.WidthFinished(c.width));
        else if (c.height)
            EXPECT_TRUE(crop.rules.HeightFinished(c.height));
        else
            crop.rules.ScaleFinished(c.percent);
        EXPECT_EQ(crop.data.m_iScaledWidth, c.w) << c.what;
        EXPECT_EQ(crop.data.m_iScaledHeight, c.h) << c.what;
        EXPECT_EQ(crop.data.m_bScaled, c.scaled) << c.what;
        EXPECT_EQ(crop.data.m_iScalePreset, 1) << c.what;
        // The remembered user width is the limited one, not the typed one: typing 10 stores 64.
        EXPECT_EQ(crop.data.m_iUserWidth, c.w) << c.what;
    }
}

TEST(ScaleRules, UserNoneAndWidthPresets)
{
    Crop c(2000, 1000);
    c.rules.SelectPreset(1, CScaleRules::eUSER);
    EXPECT_EQ(c.data.m_iScaledWidth, 2000) << "nothing typed yet: no change";
    EXPECT_FALSE(c.data.m_bScaled);
    c.rules.WidthFinished(800);
    c.rules.SelectPreset(5, 14); // width 1500 (not 600)
    EXPECT_EQ(c.data.m_iScaledWidth, 1500);
    EXPECT_EQ(c.data.m_iScaledHeight, 750);
    // The typed width of 800 outlives the preset chosen in between, and the height is derived from
    // the 2:1 crop again.
    c.rules.SelectPreset(1, CScaleRules::eUSER);
    EXPECT_EQ(c.data.m_iScaledWidth, 800);
    EXPECT_EQ(c.data.m_iScaledHeight, 400);
    c.rules.SelectPreset(0, CScaleRules::eNONE);
    EXPECT_EQ(c.data.m_iScaledWidth, 2000);
    EXPECT_EQ(c.data.m_iScaledHeight, 1000);
    // Choosing no scaling stores -1, although row 0 was passed.
    EXPECT_EQ(c.data.m_iScalePreset, -1);
    EXPECT_FALSE(c.data.m_bScaled);
    c.rules.SelectPreset(3, 99); // unknown value: only the row is noted
    EXPECT_EQ(c.data.m_iScaledWidth, 2000);
}

TEST(ScaleRules, UnknownCropSizeOffersOnlyTheFixedRows)
{
    SCropData data; // crop size -1 x -1
    CScaleRules rules(&data);
    EXPECT_EQ(rules.BuildPresetList().size(), 2);
    EXPECT_GE(rules.LimitScale(0.1f), 1.0f);
    // False tells the caller that the typed value was not taken, and the target size stays at -1.
    EXPECT_FALSE(rules.WidthFinished(500));
    EXPECT_FALSE(rules.HeightFinished(500));
    EXPECT_EQ(data.m_iScaledWidth, -1);
}

} // namespace
