/*
 * Checks the functions that answer questions about an image operator from its kernel name, some of
 * them reading its parameter block too. Most tests walk a table of cases: take a zeroed block,
 * write the few settings the case needs, ask by name and compare the answer. The TraitsTables
 * tests run over whole name lists instead, and pin totals, defaults and what a shortened name
 * matches. The force-CPU flags are state shared by the whole process, so a test that depends on
 * them resets them first and clears what it set before it ends.
 */
#include "engine/top/MP_traits.h"

#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_params.h"
#include "tests/common/ShippedOperators.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace {
namespace traits_test {

// Returns a std::string by value. K(word).c_str() therefore points into a temporary that lives
// until the end of the full expression, which suits a single call; a test that uses the name over
// several statements keeps the string in a variable.
std::string K(const char *word)
{
    return std::string("MP_calcPixel") + word;
}

// The caller owns the block, and the functions under test get a raw pointer from get(). The
// preview scaling factor is 0 here as well, so a border test with a scaled rule has to set it
// before asking.
std::unique_ptr<MP_Params> zeroBlock()
{
    return std::make_unique<MP_Params>(); // value-initialised: all bytes 0
}

// Comparisons with NaN other than != are false. A neutral check written as "inside the tolerance"
// therefore reports the operator active for NaN, while one written as "not outside" would report
// it neutral.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Both ends are included: centre(b, 2, 3) writes 0.5 into column 0 of rows 2 and 3. The other
// columns keep their values, and nothing is written when first is greater than last.
void centre(MP_Params &b, int first, int last)
{
    for (int r = first; r <= last; ++r)
        b.p[r][0] = 0.5f;
}

// Fills columns 0 to 11 with six pairs on the diagonal: 0/0, 0.2/0.2 and so on up to 1/1. Both
// halves of a pair are assigned from one computed value, so they are bit-identical. The case that
// adds 0.01 to column 7 moves the second half of the fourth pair from 0.6 to 0.61.
void identityCurve(MP_Params &b, int row)
{
    for (int k = 0; k < 6; ++k)
        b.p[row][2 * k] = b.p[row][2 * k + 1] = 0.2f * k;
}

// Writes columns 2 to 4 of row 0 and leaves column 0 free. One case uses that to set column 0 to
// 0.2 beside three equal values and still expects the neutral answer.
void grey(MP_Params &b, float r, float g, float bl)
{
    b.p[0][2] = r;
    b.p[0][3] = g;
    b.p[0][4] = bl;
}

// ---------------------------------------------------------------------------
// Neutral settings: one case per rule family at its neutral point and next to
// it. Every block starts zeroed, so rows not set are 0 (layer mode normal).

struct ActiveCase {
    // Name without the common prefix; the test adds it through K.
    const char *word;
    // A plain function pointer, so the lambdas in the table must not capture. They can still use
    // kNaN because it lives at namespace scope.
    void (*setup)(MP_Params &);
    // 1 when the operator has to run, 0 when its settings are neutral.
    int expected;
};

// Neighbouring rows bracket a limit: for Sharpen 0.0005 is still neutral and 0.0015 is not, and
// SoftContrast changes between 0.4991 and 0.4989 around its neutral 0.5. BWcorrection is tighter,
// since 0.50009 passes and 0.5002 does not. ColorMix has two neutral values, 0 and -1. When a
// tolerance changes, the rows on both sides of it have to move together.
const ActiveCase kActiveCases[] = {
    {"Sharpen", [](MP_Params &b) { b.p[0][0] = 0.0005f; }, 0},
    {"Sharpen", [](MP_Params &b) { b.p[0][0] = 0.0015f; }, 1},
    {"Sharpen", [](MP_Params &b) { b.p[2][0] = 1.0f; }, 1}, // layer mode other than normal
    {"DeNoiseAverage", [](MP_Params &) {}, 0},
    {"DeNoiseMedian", [](MP_Params &b) { b.p[1][0] = 0.9f; }, 0}, // spline row is not looked at
    {"DeNoiseMinMax", [](MP_Params &b) { b.p[0][0] = 0.2f; }, 1},
    {"ColorTint", [](MP_Params &) {}, 0},
    {"AddGrain", [](MP_Params &b) { b.p[2][0] = 0.7f; }, 0},
    {"AddGrain", [](MP_Params &b) { b.p[3][0] = 3.0f; }, 1},
    {"LightShadow", [](MP_Params &b) { b.p[0][0] = 1.0f; centre(b, 2, 3); }, 0},
    {"LightShadow", [](MP_Params &b) { b.p[0][0] = 0.998f; centre(b, 2, 3); }, 1},
    {"LightShadow", [](MP_Params &b) { b.p[0][0] = 1.0f; centre(b, 2, 3); b.p[3][0] = 0.502f; }, 1},
    {"LightShadow", [](MP_Params &b) { b.p[0][0] = 1.0f; centre(b, 2, 3); b.p[1][0] = 0.002f; }, 1},
    {"manualbwpoint", [](MP_Params &b) { b.p[1][0] = 1.0f; }, 0},
    {"manualbwpoint", [](MP_Params &) {}, 1}, // white point at 0
    {"RedEyes", [](MP_Params &) {}, 0},
    {"RedEyes", [](MP_Params &b) { b.p[1][0] = 1.0f; }, 1},
    {"LocalWhitebalance", [](MP_Params &b) { b.p[0][0] = 0.7f; }, 0},
    {"LocalWhitebalance", [](MP_Params &b) { b.p[1][0] = 0.5f; }, 1},
    {"ColorBalance", [](MP_Params &b) { centre(b, 0, 2); }, 0},
    {"ColorBalance", [](MP_Params &b) { centre(b, 0, 2); b.p[1][0] = 0.4f; }, 1},
    {"ColorMix", [](MP_Params &) {}, 0},
    {"ColorMix", [](MP_Params &b) { b.p[0][0] = -1.0f; }, 0},
    {"ColorMix", [](MP_Params &b) { b.p[0][0] = 0.0005f; }, 1}, // exactly 0, no tolerance
    {"ColorPalette", [](MP_Params &b) { centre(b, 0, 7); }, 0},
    {"ColorSpectrum", [](MP_Params &b) { centre(b, 0, 7); b.p[7][0] = 0.6f; }, 1},
    {"HSL", [](MP_Params &b) { centre(b, 0, 2); b.p[3][0] = 0.9f; }, 0},
    {"BasicTools", [](MP_Params &b) { centre(b, 0, 2); b.p[4][0] = 3.0f; }, 1},
    {"HueShift", [](MP_Params &b) { centre(b, 0, 5); }, 0},
    {"HueExpose", [](MP_Params &b) { centre(b, 0, 4); }, 1},
    {"ColorLightShadow", [](MP_Params &b) { centre(b, 0, 1); }, 0},
    {"ColorLightShadow", [](MP_Params &b) { centre(b, 0, 0); }, 1},
    {"Whitebalance", [](MP_Params &b) { grey(b, 0.3f, 0.3f, 0.3f); }, 0},
    {"Whitebalance", [](MP_Params &b) { grey(b, 0.9f, 0.9f, 0.9f); b.p[0][0] = 0.2f; }, 0},
    {"Whitebalance", [](MP_Params &b) { grey(b, 0.3f, 0.3f, 0.302f); }, 1},
    {"Whitebalance", [](MP_Params &b) { grey(b, 0.3f, 0.3f, 0.3f); b.p[1][0] = 2.0f; }, 1},
    {"ImageBloom", [](MP_Params &b) { b.p[0][0] = 0.8f; }, 0},
    {"ImageBloom", [](MP_Params &b) { b.p[1][0] = 0.1f; }, 1},
    {"RadialBlur", [](MP_Params &b) { b.p[1][0] = 0.5f; }, 0},
    {"RadialBlur", [](MP_Params &b) { b.p[1][0] = 0.6f; }, 1},
    {"ColorTemperature", [](MP_Params &b) { b.p[0][0] = 0.353851852f; }, 0},
    {"ColorTemperature", [](MP_Params &b) { b.p[0][0] = 0.353851852f + 0.0009f; }, 0},
    {"ColorTemperature", [](MP_Params &b) { b.p[0][0] = 0.353851852f + 0.002f; }, 1},
    {"ColorTemperature", [](MP_Params &b) { b.p[0][0] = 0.353851852f - 0.002f; }, 1},
    {"ImageSmooth", [](MP_Params &b) { b.p[0][0] = 0.9f; }, 0},
    {"ImageSmooth", [](MP_Params &b) { b.p[1][0] = 0.5f; }, 1},
    {"GradationLagrange", [](MP_Params &b) { identityCurve(b, 0); }, 0},
    {"LogGradationLagrange", [](MP_Params &b) { identityCurve(b, 0); b.p[0][7] += 0.01f; }, 1},
    {"LogGradationLagrange", [](MP_Params &b) { identityCurve(b, 0); b.p[1][0] = 5.0f; }, 1},
    {"BWcorrection", [](MP_Params &b) { centre(b, 0, 7); b.p[3][0] = 0.50009f; }, 0},
    {"BWcorrection", [](MP_Params &b) { centre(b, 0, 7); b.p[3][0] = 0.5002f; }, 1},
    {"SoftContrast", [](MP_Params &b) { b.p[1][0] = 0.5f; }, 0},
    {"SoftDetail", [](MP_Params &b) { b.p[1][0] = 0.5f; b.p[0][0] = 0.7f; }, 0},
    {"SoftContrast", [](MP_Params &b) { b.p[1][0] = 0.4991f; }, 0},
    {"SoftContrast", [](MP_Params &b) { b.p[1][0] = 0.4989f; }, 1},
    {"LocalContour", [](MP_Params &b) { b.p[1][0] = 0.6f; }, 1},
    {"SoftRGBContrast", [](MP_Params &) {}, 0},
    {"SoftRGBContrast", [](MP_Params &b) { b.p[1][0] = 0.5f; }, 1},
    {"LocalContrast", [](MP_Params &b) { b.p[1][0] = 0.25f; }, 0},
    {"ColorContrast", [](MP_Params &b) { b.p[1][0] = 0.5f; }, 1},
    // Operators without a rule are always active.
    {"Enhance", [](MP_Params &) {}, 1},
    {"Vignette", [](MP_Params &) {}, 1},
    // A NaN satisfies no condition.
    {"Sharpen", [](MP_Params &b) { b.p[0][0] = kNaN; }, 1},
    {"Sharpen", [](MP_Params &b) { b.p[2][0] = kNaN; }, 1},
    {"ColorMix", [](MP_Params &b) { b.p[0][0] = kNaN; }, 1},
    {"ColorTemperature", [](MP_Params &b) { b.p[0][0] = kNaN; }, 1},
    {"Whitebalance", [](MP_Params &b) { grey(b, kNaN, 0.3f, 0.3f); }, 1},
    {"GradationLagrange", [](MP_Params &b) { identityCurve(b, 0); b.p[0][4] = kNaN; }, 1},
    {"BWcorrection", [](MP_Params &b) { centre(b, 0, 7); b.p[5][0] = kNaN; }, 1},
};

// The table order does not matter, because no case sees what another one wrote.
TEST(TraitsActive, NeutralSettingsPerRuleFamily)
{
    for (const ActiveCase &c : kActiveCases) {
        // A new block for each case. With a shared one, the 0.0015 of the second Sharpen row would
        // still be set in the third, which would then pass without its layer mode being looked at.
        auto block = zeroBlock();
        c.setup(*block);
        EXPECT_EQ(MP_isOperatorActive(K(c.word).c_str(), block.get()), c.expected) << c.word;
    }
}

// The given name is compared over its own length, so a shortened name still finds an entry while a
// longer or differently spelled one finds none. Without a match, a name or a block the answer is
// 1, which makes the operator run rather than be skipped.
TEST(TraitsActive, NameMatchingAndMissingArguments)
{
    auto block = zeroBlock(); // Sharpen's neutral settings
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelSharpen", block.get()), 0);
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelsharpen", block.get()), 1);   // case matters
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelSharpenX", block.get()), 1);  // longer than listed
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelSharpe", block.get()), 0);    // leading part matches
    EXPECT_EQ(MP_isOperatorActive(nullptr, block.get()), 1);
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelSharpen", nullptr), 1);
}

// ---------------------------------------------------------------------------

struct BorderCase {
    // Full kernel name, passed on as it is, unlike the words in the other tables.
    const char *name;
    // Goes into p[0][0], the setting from which some rules take their radius.
    float p0;
    // Goes into previewscalingfactor.
    float psf;
    // Halo in rows. It may be negative, since the function does not clamp at 0.
    int expected;
};

// Fractions are cut towards zero: 7.9 gives 7 and -3.7 gives -3, and in those two rows the scale
// of 0.5 has no effect. The order of the float operations is part of the contract, as a different
// grouping can land just below a whole number and lose a row. At the end, NaN has to give 0, and
// results beyond the int range stop at its limits: 3e9 is above 2147483647 and becomes INT_MAX.
const BorderCase kBorderCases[] = {
    {"MP_calcPixelSharpen", 0.5f, 0.1f, 1}, // fixed halos ignore the scale
    {"MP_calcPixelDeNoiseAverage", 0.5f, 1.0f, 2},
    {"MP_calcPixelErode", 0.5f, 1.0f, 10},
    {"MP_calcPixelLocalKernelSharpen", 0.5f, 1.0f, 25},
    {"MP_calcPixelMaskHDLumSharpen", 0.5f, 1.0f, 80},
    {"MP_calcPixelU2HDLumSharpen", 0.5f, 1.0f, 100},
    {"MP_calcPixelBokehLight", 0.5f, 1.0f, 256},
    {"MP_calcPixelGradationLagrange", 0.5f, 1.0f, 500},
    {"MP_calcPixelLogGradationLagrange", 0.5f, 1.0f, 0},
    {"MP_calcPixelManualRGBpoint", 0.5f, 1.0f, 0},
    {"MP_calcPixelNoSuchOperator", 0.5f, 1.0f, 500},
    {"MP_calcPixelsharpen", 0.5f, 1.0f, 500},
    {"MP_calcPixelPaintbrush", 0.9f, 0.5f, 2},
    {"MP_calcPixelSoftKirlian", 0.9f, 0.5f, 12},
    {"MP_calcPixelStyleButtercream", 0.9f, 0.5f, 25},
    {"MP_calcPixelStyleHolga", 0.9f, 0.3f, 24},
    {"MP_calcPixelStyleOrton", 0.9f, 0.25f, 25},
    {"MP_calcPixelStyleLowKey", 0.9f, 0.25f, 125},
    {"MP_calcPixelChromaticAberration", 0.5f, 1.0f, 15},
    // ((0.9 x 50) / 3) gives 15; scaling 50/3 first would give 14.
    {"MP_calcPixelDeNoiseColor", 0.9f, 1.0f, 15},
    {"MP_calcPixelDeNoiseFlatten", 0.5f, 0.5f, 12},
    {"MP_calcPixelRadialBlur", 0.5f, 1.0f, 100},
    // (0.42 x 500) x 0.3 gives 63; 0.42 x (500 x 0.3) would give 62.
    {"MP_calcPixelLocalContrast", 0.42f, 0.3f, 63},
    {"MP_calcPixelTMfattal", 1.0f, 1.0f, 500},
    {"MP_calcPixelLocalContrast", 0.0f, 1.0f, 0},
    {"MP_calcPixelLocalContrast", -0.1f, 1.0f, -50}, // returned unchanged
    {"MP_calcPixelHDRlinBlurHorVer", 7.9f, 0.5f, 7},
    {"MP_calcPixelHDRlinBlurHorVer", -3.7f, 0.5f, -3},
    // Values a plain float-to-int cast leaves undefined.
    {"MP_calcPixelLocalContrast", kNaN, 1.0f, 0},
    {"MP_calcPixelLocalContrast", 1e30f, 1.0f, INT_MAX},
    {"MP_calcPixelLocalContrast", -1e30f, 1.0f, INT_MIN},
    {"MP_calcPixelHDRlinBlurHorVer", 3e9f, 1.0f, INT_MAX},
    {"MP_calcPixelPaintbrush", 0.0f, kNaN, 0},
};

// Two settings vary and the rest of the block stays 0, so a rule that read some other field would
// compute with 0 and miss its expected row count.
TEST(TraitsBorder, HaloRowsPerRule)
{
    for (const BorderCase &c : kBorderCases) {
        auto block = zeroBlock();
        block->p[0][0] = c.p0;
        block->previewscalingfactor = c.psf;
        EXPECT_EQ(MP_getKernelBorder(c.name, block.get()), c.expected)
            << c.name << " p0=" << c.p0 << " psf=" << c.psf;
    }
}

// Fixed halos (1 and 0 here) need no block and keep their answer. Rules that need the radius or
// the preview scale fall back to 500, the same value an unknown name gets.
TEST(TraitsBorder, NullBlockGivesDefaultOnlyWhereTheBlockIsRead)
{
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelSharpen", nullptr), 1);
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelLogGradationLagrange", nullptr), 0);
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelLocalContrast", nullptr), 500);
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelPaintbrush", nullptr), 500);
    EXPECT_EQ(MP_getKernelBorder(nullptr, nullptr), 500);
}

// ---------------------------------------------------------------------------

TEST(TraitsRows, SplineAndGeometryRows)
{
    struct RowCase {
        const char *word;
        int spline;
        int geometry;
    };
    // Where both rows exist, geometry lies two rows after the spline, as in Sharpen with 1 and 3,
    // except for ColorGradation with 0 and 4. One index can therefore not be computed from the
    // other.
    const RowCase cases[] = {
        {"ColorGradation", 0, 4}, {"Sharpen", 1, 3},        {"DeNoiseHD", 2, 4},
        {"HSL", 3, 5},            {"GradientSoften", 4, 6}, {"TMfattal", 5, 7},
        {"StructureTone", 7, 9},  {"RGBTransform", -1, 10}, {"MaskRemove", -1, 1},
        {"Whitebalance", -1, 2},  {"KernelSharpen", -1, 8}, {"bwpoint", -1, -1},
        {"HDRlinear", -1, -1},    {"automaticbwpoint", -1, 1},
    };
    for (const RowCase &c : cases) {
        EXPECT_EQ(MP_getSplineParameterIndex(K(c.word).c_str()), c.spline) << c.word;
        EXPECT_EQ(MP_getGeometryParameterIndex(K(c.word).c_str()), c.geometry) << c.word;
    }
}

// ---------------------------------------------------------------------------

class TraitsCpu : public ::testing::Test {
protected:
    // The flags live outside the fixture and survive from test to test, so each test starts by
    // clearing whatever an earlier one left.
    void SetUp() override { MP_resetForceCPUFlags(); }
    // Runs even when an ASSERT ends the test early, so a flag set halfway through does not reach
    // later tests, such as the one that counts processor kernels.
    void TearDown() override { MP_resetForceCPUFlags(); }
};

// Asked with the flags cleared. Names that look alike can differ: HDRfocusstackvar gives 0 and
// HDRfocusstackpyramidvar gives 1. An unknown name, a wrong case and null give 0.
TEST_F(TraitsCpu, FixedAnswers)
{
    struct CpuCase {
        const char *name;
        int expected;
    };
    const CpuCase cases[] = {
        {"MP_calcPixelChromaticAberration", 0}, {"MP_calcPixelWarp", 0},
        {"MP_calcPixelHDRfocusstackvar", 0},    {"MP_calcPixelHDRfocusstackpyramidvar", 1},
        {"MP_calcPixelEnhance", 1},             {"MP_calcPixelMaskRemove", 1},
        {"MP_calcPixelHDRlinBlurHorVer", 1},    {"MP_calcPixelDeNoiseLumIterHD", 1},
        {"MP_calcPixelNoSuchOperator", 0},      {"MP_calcPixelsharpen", 0},
        {nullptr, 0},
    };
    for (const CpuCase &c : cases)
        EXPECT_EQ(MP_isCPUOperator(c.name), c.expected) << (c.name ? c.name : "(null)");
}

// These ten kernels answer with their stored flag. Together with the four of the next test they
// make up the 14 names that have a flag.
TEST_F(TraitsCpu, SpeedTestedKernelsFollowTheirOwnFlag)
{
    const char *tested[] = {"ColorSpaceConversion", "DeNoiseLumHD", "HDLumSharpen", "HDRlinear",
                            "HDRloglinear", "HDRlumentropy", "HDRlumrgb", "HDRquadriclinear",
                            "HDRsatlig", "SyntheticExposePicture"};
    for (const char *word : tested) {
        // Kept in a variable because c_str() is used in several statements below.
        const std::string name = K(word);
        EXPECT_EQ(MP_isCPUOperator(name.c_str()), 0) << word;
        // A return of 0 means the name has a flag. Had the call been refused, the checks after it
        // would say nothing, so the test stops here.
        ASSERT_EQ(MP_setForceCPUFlag(name.c_str(), 1), 0) << word;
        EXPECT_EQ(MP_isCPUOperator(name.c_str()), 1) << word;
        // Each kernel has its own flag.
        for (const char *other : tested) {
            // The kernel just switched on is left out; the other nine must still answer 0.
            if (std::strcmp(other, word) != 0) {
                EXPECT_EQ(MP_isCPUOperator(K(other).c_str()), 0) << word << " leaked to " << other;
            }
        }
        // Needed before the next round: a flag left at 1 would show up there as a leak from the
        // next kernel.
        MP_setForceCPUFlag(name.c_str(), 0);
        EXPECT_EQ(MP_isCPUOperator(name.c_str()), 0) << word;
    }
}

// These four have a flag as well, which the successful set call proves, but the answer stays 1
// while that flag is 0.
TEST_F(TraitsCpu, MeasuredButAlwaysProcessorKernelsIgnoreTheirFlag)
{
    for (const char *word : {"ReExposePicture", "ColorIntensity", "DeNoiseMedian", "Sharpen"}) {
        const std::string name = K(word);
        ASSERT_EQ(MP_setForceCPUFlag(name.c_str(), 0), 0) << word;
        EXPECT_EQ(MP_isCPUOperator(name.c_str()), 1) << word;
    }
}

TEST_F(TraitsCpu, FlagStorage)
{
    // An ASSERT, because the index checks below rely on it: 0 to 13 are valid, and 14 and -1 are
    // the first values outside.
    ASSERT_EQ(MP_getForceCPUKernelCount(), 14);
    EXPECT_STREQ(MP_getForceCPUKernelName(0), "MP_calcPixelReExposePicture");
    EXPECT_STREQ(MP_getForceCPUKernelName(7), "MP_calcPixelHDLumSharpen");
    EXPECT_STREQ(MP_getForceCPUKernelName(13), "MP_calcPixelHDRsatlig");
    EXPECT_EQ(MP_getForceCPUKernelName(14), nullptr);
    EXPECT_EQ(MP_getForceCPUKernelName(-1), nullptr);

    // Any non-zero flag reads back as 1, so "is 1" and "is not 0" agree.
    EXPECT_EQ(MP_setForceCPUFlag("MP_calcPixelHDRlinear", 5), 0);
    EXPECT_EQ(MP_getForceCPUFlag("MP_calcPixelHDRlinear"), 1);
    EXPECT_EQ(MP_isCPUOperator("MP_calcPixelHDRlinear"), 1);

    // Flags are keyed by the whole name; unknown names change nothing.
    EXPECT_EQ(MP_setForceCPUFlag("MP_calcPixelHDR", 1), -2);
    // Enhance is a processor kernel but has no stored flag, so it is refused like an unknown name.
    EXPECT_EQ(MP_setForceCPUFlag("MP_calcPixelEnhance", 1), -2);
    EXPECT_EQ(MP_setForceCPUFlag(nullptr, 1), -2);
    // Reading gives 0 for a name without a flag, the same as for a cleared one. The -2 from the
    // set call is what tells the two apart.
    EXPECT_EQ(MP_getForceCPUFlag("MP_calcPixelEnhance"), 0);
    EXPECT_EQ(MP_getForceCPUFlag(nullptr), 0);
    // Still 0 after HDRlinear was switched on and after the refused call with the shorter
    // MP_calcPixelHDR, which leads this name too.
    EXPECT_EQ(MP_getForceCPUFlag("MP_calcPixelHDRloglinear"), 0);

    // Switches on each of the 14 flags first, so that the reset has something to clear at every
    // index.
    for (int i = 0; i < MP_getForceCPUKernelCount(); ++i)
        MP_setForceCPUFlag(MP_getForceCPUKernelName(i), 1);
    MP_resetForceCPUFlags();
    for (int i = 0; i < MP_getForceCPUKernelCount(); ++i)
        EXPECT_EQ(MP_getForceCPUFlag(MP_getForceCPUKernelName(i)), 0) << i;
}

// ---------------------------------------------------------------------------
// Whole-table properties over all kernel names.

TEST(TraitsTables, KernelNamesAreDistinctAndNoneLeadsAnother)
{
    const int n = MP_getKernelCount();
    // The list may be longer than the shipped set but not shorter, so adding an operator does not
    // break this test.
    ASSERT_GE(n, shipped::kKernelCount);
    EXPECT_EQ(MP_getKernelName(n), nullptr);
    EXPECT_EQ(MP_getKernelName(-1), nullptr);
    std::set<std::string> seen;
    for (int i = 0; i < n; ++i) {
        const char *name = MP_getKernelName(i);
        // Stops the test before a null name reaches strncmp or the set.
        ASSERT_NE(name, nullptr);
        // 12 is the length of the prefix "MP_calcPixel".
        EXPECT_EQ(std::strncmp(name, "MP_calcPixel", 12), 0) << name;
        // insert() reports false in its second member when the name is already in the set, which
        // reveals a duplicate.
        EXPECT_TRUE(seen.insert(name).second) << name;
        // No name is a leading part of another, so whole names never match
        // a second entry.
        for (int j = 0; j < n; ++j) {
            // A name always leads itself, so its own index is skipped. For the others, comparing
            // strlen(name) characters tells whether the other name starts with this one:
            // "MP_calcPixelSharpen" would lead "MP_calcPixelSharpenX" over its 19 characters.
            if (j != i) {
                EXPECT_NE(std::strncmp(MP_getKernelName(j), name, std::strlen(name)), 0)
                    << name << " leads " << MP_getKernelName(j);
            }
        }
    }
}

// The counts are those of the shipped set; an operator beyond it answers
// for itself in its own tests.
TEST(TraitsTables, EveryKernelHasAnAnswer)
{
    // This test has no fixture to reset the flags. The processor total below counts the
    // speed-tested kernels as 0, so one flag left on would make it 299.
    MP_resetForceCPUFlags();
    int whole = 0, mask = 0, tonemapping = 0, original = 0, cpu = 0, slow = 0;
    int splines = 0, geometries = 0;
    auto block = zeroBlock();
    // With radius setting and scale both 1, rules that multiply by them give their full halo,
    // which must still lie within 0 to 500.
    block->p[0][0] = 1.0f;
    block->previewscalingfactor = 1.0f;
    // Walks the fixed shipped list and not the live one, so the totals at the end stay valid when
    // operators are added.
    for (const char *name : shipped::kKernelNames) {
        whole += MP_needsWholeImage(name);
        mask += MP_isMaskOperator(name);
        tonemapping += MP_isTonemappingOperator(name);
        original += MP_needsOriginalImage(name);
        const int onCpu = MP_isCPUOperator(name);
        EXPECT_TRUE(onCpu == 0 || onCpu == 1) << name;
        cpu += onCpu;

        const float factor = MP_getLoopstepFactor(name);
        // Exact float comparison is fine here, because the factor is expected to be one of two
        // constants and not a computed value.
        EXPECT_TRUE(factor == 1.0f || factor == 0.9f) << name;
        slow += factor == 0.9f;

        const int spline = MP_getSplineParameterIndex(name);
        const int geometry = MP_getGeometryParameterIndex(name);
        EXPECT_TRUE(spline >= -1 && spline <= 7) << name;
        EXPECT_TRUE(geometry >= -1 && geometry <= 10) << name;
        // Negative means no spline row. Such names are skipped, since an operator with neither row
        // has -1 for both and would fail the comparison.
        if (spline >= 0) {
            ++splines;
            EXPECT_NE(spline, geometry) << name << ": one row cannot hold both";
        }
        geometries += geometry >= 0;

        const int border = MP_getKernelBorder(name, block.get());
        EXPECT_TRUE(border >= 0 && border <= 500) << name << " " << border;

        // Families that must agree across the traits.
        if (MP_isMaskOperator(name)) {
            EXPECT_EQ(border, 1) << name;
            EXPECT_EQ(onCpu, 1) << name;
        }
        // Tone mappers share their rows, but their halo splits: names containing Retinex need
        // none, the others 500 rows at these settings.
        if (MP_isTonemappingOperator(name)) {
            EXPECT_EQ(spline, 5) << name;
            EXPECT_EQ(geometry, 7) << name;
            EXPECT_EQ(border, std::strstr(name, "Retinex") ? 0 : 500) << name;
        }
    }
    // The totals catch what the range checks let through. If a spline entry got lost, the lookup
    // would return -1, which is in range, but the count would drop from 92 to 91.
    EXPECT_EQ(whole, 57);
    EXPECT_EQ(mask, 21);
    EXPECT_EQ(tonemapping, 14);
    EXPECT_EQ(original, 2);
    EXPECT_EQ(cpu, 298);
    EXPECT_EQ(slow, 10);
    EXPECT_EQ(splines, 92);
    // Exactly 34 shipped kernels have no geometry row.
    EXPECT_EQ(geometries, shipped::kKernelCount - 34);
}

TEST(TraitsTables, UnknownNamesGetTheDefaults)
{
    auto block = zeroBlock();
    // The cast gives the last element the type of the others; a bare nullptr would have its own
    // type and the list's element type could not be deduced. "Sharpen" without its prefix is
    // unknown too, because matching starts at the first character.
    for (const char *name : {"MP_calcPixelNoSuchOperator", "MP_calcPixelSharpenX",
                             "MP_calcPixelsharpen", "Sharpen", static_cast<const char *>(nullptr)}) {
        const char *shown = name ? name : "(null)";
        // Active although the block is zeroed, which is neutral for the real Sharpen: without a
        // matching entry the settings do not count.
        EXPECT_EQ(MP_isOperatorActive(name, block.get()), 1) << shown;
        EXPECT_EQ(MP_needsWholeImage(name), 0) << shown;
        EXPECT_EQ(MP_isCPUOperator(name), 0) << shown;
        EXPECT_EQ(MP_isMaskOperator(name), 0) << shown;
        EXPECT_EQ(MP_isTonemappingOperator(name), 0) << shown;
        EXPECT_EQ(MP_needsOriginalImage(name), 0) << shown;
        EXPECT_EQ(MP_getKernelBorder(name, block.get()), 500) << shown;
        EXPECT_EQ(MP_getSplineParameterIndex(name), -1) << shown;
        EXPECT_EQ(MP_getGeometryParameterIndex(name), -1) << shown;
        EXPECT_EQ(MP_getLoopstepFactor(name), 1.0f) << shown;
    }
}

// Since the comparison covers the length of the given name, a shared beginning finds an entry in
// each table that has one. "MP_calcPixelTM" is found among the tone mappers but not among the
// masks.
TEST(TraitsTables, LeadingPartOfNamesMatchesEveryEntryItLeads)
{
    EXPECT_EQ(MP_isMaskOperator("MP_calcPixel"), 1);
    EXPECT_EQ(MP_isMaskOperator(""), 1);
    EXPECT_EQ(MP_isMaskOperator("MP_calcPixelMask"), 1);
    EXPECT_EQ(MP_isTonemappingOperator("MP_calcPixelTM"), 1);
    EXPECT_EQ(MP_isMaskOperator("MP_calcPixelTM"), 0);
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTM"), 0.9f);
    EXPECT_EQ(MP_needsOriginalImage("MP_calcPixelDeNoise"), 1);
    EXPECT_EQ(MP_needsWholeImage("MP_calcPixelTilt"), 1);
}

// A leading part of several names takes the answer of the entry that comes
// last in the trait's own table, whatever the order of the name list.
TEST(TraitsTables, LeadingPartTakesTheLastEntryOfTheTraitsTable)
{
    auto block = zeroBlock();
    // Chosen so that the denoisers' rules give different halos: the radius of 500 gives 0.1 x 500
    // x 1 = 50, the fixed rule of DeNoiseAverage would give 2.
    block->p[0][0] = 0.1f;
    block->previewscalingfactor = 1.0f;
    // The denoisers' last halo rule is the radius of 500 (banding), their
    // last spline row 3 and geometry row 5.
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelDeNoise", block.get()), 50);
    EXPECT_EQ(MP_getSplineParameterIndex("MP_calcPixelDeNoise"), 3);
    EXPECT_EQ(MP_getGeometryParameterIndex("MP_calcPixelDeNoise"), 5);

    // Of the colour operators' rules the local-contrast rule comes last.
    auto neutral = zeroBlock();
    // Neutral for the local-contrast rule but not for other colour rules: ColorBalance, for one,
    // wants 0.5 in its rows. The 0 below therefore shows that the last rule decides alone.
    neutral->p[1][0] = 0.25f;
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelColor", neutral.get()), 0);
    neutral->p[1][0] = 0.5f;
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelColor", neutral.get()), 1);

    // Of the speed-tested weightings the last by name decides.
    MP_resetForceCPUFlags();
    // HDRlinear is on, yet the shortened name answers 0, because HDRsatlig comes later and is
    // still off. Switching that one on turns the answer to 1.
    MP_setForceCPUFlag("MP_calcPixelHDRlinear", 1);
    EXPECT_EQ(MP_isCPUOperator("MP_calcPixelHDR"), 0);
    MP_setForceCPUFlag("MP_calcPixelHDRsatlig", 1);
    EXPECT_EQ(MP_isCPUOperator("MP_calcPixelHDR"), 1);
    // No fixture cleans up here, so the two flags are cleared by hand.
    MP_resetForceCPUFlags();
}

// These two keep the full step although the shortened "MP_calcPixelTM" answers 0.9, so a whole
// name must reach its own entry.
TEST(TraitsTables, TwoTonemappersSampleAtFullStep)
{
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTMsigmoid"), 1.0f);
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTMintense"), 1.0f);
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTMfattal"), 0.9f);
}

} // namespace traits_test
} // namespace
