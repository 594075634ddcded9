/*
 * Runs the composite style operators and checks how they chain smaller image operators together.
 * In most tests a chain step hook sends each step to a recording stub, which logs the parameter
 * block and image pointers in g_calls and adds 7 to the pixels, so order, rows and pixel sums can
 * be checked exactly. g_failAt makes a chosen stub fail. The fixture empties both containers
 * before a test and removes the hooks after it, so a test without useStubs() runs the real
 * operators. Those tests cover colour accuracy and bad input.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_operatordescriptor.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/MP_traits.h"
#include "engine/artistic/MP_artistic.h"
#include "engine/composites/MP_styles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace styles_test {

using Image = std::vector<unsigned short>;

// One call of a chained operator as a recording stub saw it.
struct Call {
    std::string kernel;
    // A copy taken on entry, so it shows what the chain handed over and not what the stub did to
    // the block afterwards.
    MP_Params block;
    // Both pointers serve for comparing addresses. A style's work image may be gone once the style
    // returns, so they must not be read through.
    const unsigned short *in;
    const unsigned short *out;
};

// Calls in the order they ran. Tests that run several styles clear it in between, because find()
// and the size checks count from the first entry.
std::vector<Call> g_calls;
std::map<std::string, int> g_failAt; // kernel -> result of its stub

// The operators the chains run.
const char *const kChained[] = {
    "MP_calcPixelAddGrain",          "MP_calcPixelColorFilter",     "MP_calcPixelColorIntensity",
    "MP_calcPixelColorMix",          "MP_calcPixelColorTint",       "MP_calcPixelFractalGrain",
    "MP_calcPixelLightShadow",       "MP_calcPixelSoftBorderlight", "MP_calcPixelSoftRGBContrast",
    "MP_calcPixelBleachBypass",      "MP_calcPixelCenterLight",     "MP_calcPixelColorGradation",
    "MP_calcPixelDynamicLuminance",  "MP_calcPixelFocus",           "MP_calcPixelGammaColor",
    "MP_calcPixelGradationLagrange", "MP_calcPixelSepia",           "MP_calcPixelWeighedBW",
    "MP_calcPixelBasicTools",        "MP_calcPixelImageBloom",      "MP_calcPixelImageSmooth",
    "MP_calcPixelLocalContrast",     "MP_calcPixelSharpen",         "MP_calcPixelDeNoiseAverage",
    "MP_calcPixelEnhance",           "MP_calcPixelChromaticMove",
};
// Also the length of the stub table, so a name added to kChained gets its stub without further
// changes.
constexpr int kChainedCount = int(sizeof(kChained) / sizeof(kChained[0]));

// One stub per chained kernel (the kernel is known by the template index):
// records the call, rebuilds the geometry tables for its own empty row as a
// real operator does, and writes input + 7 into its output.
template <int I>
int stub(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    // Recorded before the geometry call below, which writes to the same block; the other way
    // round, geometry_needed would show the stub's own result.
    g_calls.push_back({kChained[I], *params, src, dst});
    MP_prepareGeometrySets(width, height, MP_MAX_PARAMETER - 1, params);
    // Looked up after recording and before writing: a failing call still counts in g_calls, but
    // leaves its output image unwritten.
    const auto it = g_failAt.find(kChained[I]);
    if (it != g_failAt.end())
        return it->second;
    // Each step clamps at 65535. As the steps only add, this equals one clamp at the end: 65520
    // after five steps is 65535, the same as min(65535, 65520 + 35). The cast makes the size
    // product run in size_t.
    for (std::size_t i = 0; i < std::size_t(width) * height * 3; ++i)
        dst[i] = (unsigned short)(src[i] + 7 > 65535 ? 65535 : src[i] + 7);
    return 0;
}

// Chain steps reach the stub of the operator they call.
int stubStep(MP_OperatorFunc op, int width, int height, unsigned short *src, unsigned short *dst, int arg5, int bpp,
             MP_Params *params)
{
    // The template lambda expands the indices 0 to kChainedCount - 1 into one function pointer
    // each, so stubs[i] belongs to kChained[i]. Being static, the table is built on the first call
    // and then reused.
    static const auto stubs = []<int... I>(std::integer_sequence<int, I...>) {
        return std::vector<MP_OperatorFunc>{&stub<I>...};
    }(std::make_integer_sequence<int, kChainedCount>{});
    // A step arrives as a bare function pointer, so its name is found by comparing it with the run
    // pointer of each listed operator. Every name in kChained needs a descriptor, as the result is
    // dereferenced directly.
    for (int i = 0; i < kChainedCount; ++i)
        if (MP_findOperatorDescriptor(kChained[i])->run == op)
            return stubs[std::size_t(i)](width, height, src, dst, arg5, bpp, params);
    // ADD_FAILURE marks the test as failed and carries on, which suits a function that must return
    // a value. The nonzero code then ends the chain.
    ADD_FAILURE() << "a chain step calls an operator outside the list";
    return -99;
}

class Styles : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite; SetUp() puts the settings back to the same
    // thread count and size for each test.
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        g_calls.clear();
        g_failAt.clear();
    }
    void TearDown() override
    {
        // These three are process-wide settings. GoogleTest calls TearDown() even when an ASSERT
        // has left the test body early, so a hook can't leak into a test that expects the real
        // operators.
        MP_setChainStepHook(nullptr);
        MP_setAllocRefusal(nullptr);
        MP_setProgressRange(0.0f, 1.0f);
    }
    static void useStubs() { MP_setChainStepHook(&stubStep); }
};

// Builds a zeroed block for a style whose layer row is number combo, right after its slider rows.
// With method 0 and 100 in the first two slots of that row the finish hands over the work image as
// it is. Row combo + 1 holds the style's own geometry and stays zero, so the style acts on the
// whole image.
MP_Params params(int combo)
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.p[combo][1] = 100.0f;
    return p;
}

Image gradient(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = img.data() + (std::size_t(y) * w + x) * 3;
            // Red runs from 0 to 65535 along x: for w = 4 it is 0, 21845, 43690, 65535. MP_max
            // keeps the divisor at 1 for a single column or row.
            p[0] = (unsigned short)(x * 65535 / MP_max(1, w - 1));
            p[1] = (unsigned short)(y * 65535 / MP_max(1, h - 1));
            // Mixes both coordinates so that neighbouring pixels differ in blue too; x = 1, y = 1
            // gives 20 * 97 = 1940. The remainder keeps it in 16 bits.
            p[2] = (unsigned short)((x * 7 + y * 13) * 97 % 65536);
        }
    return img;
}

// Returns the call of this kernel with the given zero-based occurrence, or null if there are
// fewer. The counter drops only on a name match, because && skips the decrement otherwise;
// occurrence 2 thus gives the third match. The pointer dies when g_calls is cleared or grows.
const Call *find(const char *kernel, int occurrence = 0)
{
    for (const Call &c : g_calls)
        if (c.kernel == kernel && occurrence-- == 0)
            return &c;
    return nullptr;
}

// A curve row stores six points as x, y pairs, so the y values sit in the odd slots 1, 3, up to
// 11.
std::vector<float> curveY(const MP_Params &b, int row)
{
    std::vector<float> y;
    for (int i = 0; i < 6; ++i)
        y.push_back(b.p[row][2 * i + 1]);
    return y;
}

// A NaN counts as not zero here, since NaN != 0 is true.
bool rowIsZero(const MP_Params &b, int row)
{
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        if (b.p[row][i] != 0.0f)
            return false;
    return true;
}

TEST_F(Styles, AgingRunsItsFiveStepsOnAPrivateBlockAndWorkImage)
{
    useStubs();
    const int w = 6, h = 4;
    Image src = gradient(w, h), dst(src.size(), 1);
    MP_Params p = params(3);
    p.p[0][0] = 0.0f; // "Alter"
    p.p[1][0] = 0.0f; // "Variation"
    p.p[2][2] = 0.7f;
    p.p[2][3] = 0.5f;
    p.p[2][4] = 0.2f;
    // Taken after the sliders are set; the memcmp near the end shows that the style builds its
    // step rows in another block.
    const MP_Params before = p;
    MP_setProgressRange(0.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelAging(w, h, src.data(), dst.data(), 6, 6, &p), 0);

    // Must be fatal: the checks below index g_calls[0] to g_calls[4].
    ASSERT_EQ(g_calls.size(), 5u);
    const char *order[] = {"MP_calcPixelFractalGrain", "MP_calcPixelColorIntensity", "MP_calcPixelSepia",
                           "MP_calcPixelBasicTools", "MP_calcPixelFractalGrain"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g_calls[i].kernel, order[i]);
    // Step 1 reads the source into the work image, the rest work in place.
    EXPECT_EQ(g_calls[0].in, src.data());
    EXPECT_NE(g_calls[0].out, dst.data());
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(g_calls[i].in, g_calls[0].out);
        EXPECT_EQ(g_calls[i].out, g_calls[0].out);
    }
    const MP_Params &grain = g_calls[0].block;
    EXPECT_EQ(grain.p[0][0], 0.0f);                      // ISO
    EXPECT_EQ(grain.p[1][0], 0.0f);                      // Zufall = 0^0.81
    EXPECT_EQ(grain.p[2][0], 0.5f);                      // Iterationen
    EXPECT_EQ(curveY(grain, 3), (std::vector<float>{0, 0.8f, 1, 1, 0.8f, 0}));
    EXPECT_EQ(grain.p[4][0], 0.0f);
    EXPECT_EQ(grain.p[4][1], 100.0f);
    // The row after the grain's layer row is its geometry row; zeros mean that the step isn't
    // limited to a region.
    EXPECT_TRUE(rowIsZero(grain, 5));
    EXPECT_EQ(g_calls[1].block.p[0][0], 0.5f); // Stärke
    EXPECT_EQ(curveY(g_calls[2].block, 0), std::vector<float>(6, 0.0f));
    // Slots 2 to 4 of the style's row 2 must reach row 1 of the sepia step unchanged.
    EXPECT_EQ(g_calls[2].block.p[1][2], 0.7f);
    EXPECT_EQ(g_calls[2].block.p[1][3], 0.5f);
    EXPECT_EQ(g_calls[2].block.p[1][4], 0.2f);
    EXPECT_TRUE(rowIsZero(g_calls[2].block, 3));
    EXPECT_EQ(g_calls[3].block.p[1][0], 0.5f); // Kontrast
    // The two grain steps are set apart: with these sliders the first gets 0 here and the last
    // gets 1.
    EXPECT_EQ(g_calls[4].block.p[1][0], 1.0f); // Zufall = 1^0.75
    EXPECT_EQ(g_calls[4].block.p[0][0], 0.0f);

    // Plain finish: the destination is the work image (source + 5 x 7).
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], MP_min(65535, src[i] + 35)) << i;
    // The caller's rows are untouched; the progress range moved on by five fifths.
    EXPECT_EQ(std::memcmp(before.p, p.p, sizeof(p.p)), 0);
    // Each of the five steps takes a fifth of the range, so the scale ends at 0.2 and the offset
    // at 5 * 0.2 = 1. The tolerance covers float sums.
    float offset = 0, scale = 0;
    MP_getProgressContext(nullptr, &offset, &scale);
    EXPECT_NEAR(offset, 1.0f, 1e-6f);
    EXPECT_NEAR(scale, 0.2f, 1e-7f);
}

TEST_F(Styles, StyleRowsFollowTheirSliders)
{
    useStubs();
    const int w = 5, h = 3;
    Image src = gradient(w, h), dst(src.size());
    struct Case {
        const char *name;
        MP_OperatorFunc op;
        int combo;
    };

    // Buttercream at "Intensität" 0: no tint, neutral light and shadow.
    MP_Params p = params(4);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(MP_calcPixelStyleButtercream(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    ASSERT_EQ(g_calls.size(), 7u);
    ASSERT_NE(find("MP_calcPixelSepia"), nullptr);
    // Slot 1 of the layer row, where params() puts 100; 0 takes the tint out while the step still
    // runs.
    EXPECT_EQ(find("MP_calcPixelSepia")->block.p[2][1], 0.0f);
    EXPECT_EQ(find("MP_calcPixelLocalContrast")->block.p[1][0], 0.25f);
    EXPECT_EQ(find("MP_calcPixelLightShadow")->block.p[2][0], 0.5f);
    EXPECT_EQ(find("MP_calcPixelLightShadow")->block.p[3][0], 0.5f);

    // Dragan: "Farbe" 100 % gives no bleaching, 0 % full bleaching; steps 2 to
    // 5 refill lx, the 500-pixel profile stays for the rest.
    MP_Params ref{};
    ref.kernel_exponent = 0.0f;
    for (float fa : {1.0f, 0.0f}) {
        g_calls.clear();
        p = params(4);
        // Halves kernel widths, so the 500-pixel profile is expected as 250 below.
        p.previewscalingfactor = 0.5f;
        p.p[3][0] = fa;
        ASSERT_EQ(MP_calcPixelStyleDragan(w, h, src.data(), dst.data(), 6, 6, &p), 0);
        ASSERT_EQ(g_calls.size(), 9u);
        EXPECT_EQ(find("MP_calcPixelBleachBypass")->block.p[1][0], 1.0f - fa);
        MP_calcKernelWidths(25, &ref);
        EXPECT_EQ(std::memcmp(find("MP_calcPixelLocalContrast")->block.lx, ref.lx, sizeof(ref.lx)), 0);
        MP_calcKernelWidths(250, &ref);
        // Occurrence 2 is the third local contrast step, which must be back on the wide profile
        // after the narrower one of the first.
        EXPECT_EQ(std::memcmp(find("MP_calcPixelLocalContrast", 2)->block.lx, ref.lx, sizeof(ref.lx)), 0);
        EXPECT_EQ(std::memcmp(find("MP_calcPixelSharpen", 1)->block.lx, ref.lx, sizeof(ref.lx)), 0);
    }

    // High-Key and Low-Key at "Intensität" 0: identity tone curves.
    const std::vector<float> identity{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (const Case &c : {Case{"HighKey", MP_calcPixelStyleHighKey, 5}, Case{"LowKey", MP_calcPixelStyleLowKey, 4}}) {
        g_calls.clear();
        p = params(c.combo);
        p.p[0][0] = 0.0f;
        ASSERT_EQ(c.op(w, h, src.data(), dst.data(), 6, 6, &p), 0) << c.name;
        for (int k = 0; k < 3; ++k) {
            const Call *g = find("MP_calcPixelGradationLagrange", k);
            ASSERT_NE(g, nullptr) << c.name;
            const std::vector<float> y = curveY(g->block, 0);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(y[i], identity[i], 1e-7f) << c.name << " point " << i;
        }
    }

    // Cross: "Rot" at +100 %, the others at 0 %.
    float k[3];
    // A slider at 0.5 is neutral. Full red is 0.5 above that: its own tilt becomes 0.5 and each
    // other channel drops by a quarter of it, 0.125.
    MP_crossChannelTilts(1.0f, 0.5f, 0.5f, k);
    EXPECT_EQ(k[0], 0.5f);
    EXPECT_EQ(k[1], -0.125f);
    EXPECT_EQ(k[2], -0.125f);
    g_calls.clear();
    p = params(6);
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    const MP_Params &cg = find("MP_calcPixelColorGradation")->block;
    // Slot 3 is the y of the second curve point, 0.2 when neutral: red gives 0.2 + 0.0975 =
    // 0.2975, and green below gives 0.175625. Slot 9 is the fifth point, where the sign turns
    // round, so blue rises there to 0.824375.
    EXPECT_FLOAT_EQ(cg.p[0][3], 0.2f + 0.195f * 0.5f);
    EXPECT_FLOAT_EQ(cg.p[1][3], 0.2f - 0.195f * 0.125f);
    EXPECT_FLOAT_EQ(cg.p[2][9], 0.8f + 0.195f * 0.125f);

    // Holga with "Zentrum" moved: chromatic shift, focus and centre light follow it.
    g_calls.clear();
    p = params(4);
    // Row 3 holds the centre as x and y. The two values differ, so swapped coordinates would show
    // up below.
    p.p[3][0] = 0.25f;
    p.p[3][1] = 0.75f;
    ASSERT_EQ(MP_calcPixelStyleHolga(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_EQ(find("MP_calcPixelChromaticMove")->block.p[4][0], 0.25f);
    EXPECT_EQ(find("MP_calcPixelFocus")->block.p[2][1], 0.75f);
    EXPECT_EQ(find("MP_calcPixelCenterLight")->block.p[3][0], 0.25f);
    EXPECT_EQ(find("MP_calcPixelChromaticMove")->block.p[5][0], 1.0f);
    EXPECT_EQ(find("MP_calcPixelFocus")->block.p[3][0], 6.0f);
}

TEST_F(Styles, EveryStyleRunsItsStepCountAndKeepsTheCallersBlock)
{
    useStubs();
    struct Case {
        MP_OperatorFunc op;
        int combo;
        std::size_t steps;
    };
    // Indian Summer is absent, because its chain depends on whether glow and grain are set.
    const Case cases[] = {
        {MP_calcPixelStyleButtercream, 4, 7}, {MP_calcPixelStyleHolga, 4, 6},   {MP_calcPixelStyleOrton, 3, 6},
        {MP_calcPixelStyleLomo, 4, 7},        {MP_calcPixelStyleDragan, 4, 9},  {MP_calcPixelStyleLithPrint, 4, 7},
        {MP_calcPixelStyleInfrared, 3, 6},    {MP_calcPixelStyleHighKey, 5, 11}, {MP_calcPixelStyleLowKey, 4, 10},
        {MP_calcPixelStyleCross, 6, 4},       {MP_calcPixelAging, 3, 5},
    };
    const int w = 4, h = 3;
    for (const Case &c : cases) {
        g_calls.clear();
        Image src = gradient(w, h), dst(src.size());
        MP_Params p = params(c.combo);
        for (int r = 0; r < c.combo; ++r)
            p.p[r][0] = 0.3f;
        const MP_Params before = p;
        ASSERT_EQ(c.op(w, h, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(g_calls.size(), c.steps);
        EXPECT_EQ(std::memcmp(before.p, p.p, sizeof(p.p)), 0);
        // Reads the copy recorded on entry, so the stubs' own geometry calls don't affect it.
        for (const Call &call : g_calls) // every step: no geometry sets
            EXPECT_EQ(call.block.geometry_needed, 0);
    }
}

TEST_F(Styles, OwnGeometryIsPreparedAfterTheLastStep)
{
    // Every stub rebuilds the geometry tables for an empty row; the style's
    // own rectangle over the left half must still decide where it acts.
    useStubs();
    const int w = 8, h = 4;
    Image src = gradient(w, h), dst(src.size());
    MP_Params p = params(4);
    // Row 5 is combo + 1, the geometry row of the style.
    float *g = p.p[5];
    g[0] = 1.0f;   // additive
    g[1] = 0.25f;  // half width
    g[2] = 1.0f;   // half height
    g[3] = 1.0f;   // hard
    g[4] = 1.0f;   // rectangle
    g[5] = 1.0f;   // opacity
    g[6] = 0.25f;  // centre x
    g[7] = 0.5f;
    ASSERT_EQ(MP_calcPixelStyleLomo(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    // With w = 8 the rectangle is centred at x = 2 and reaches 2 pixels to each side. Column 1
    // lies inside it and column 6 outside; the half height of 1 covers all rows.
    const unsigned short *left = dst.data() + (std::size_t(1) * w + 1) * 3;
    const unsigned short *right = dst.data() + (std::size_t(1) * w + 6) * 3;
    const unsigned short *srcRight = src.data() + (std::size_t(1) * w + 6) * 3;
    const unsigned short *srcLeft = src.data() + (std::size_t(1) * w + 1) * 3;
    // Seven steps add 7 each. Red in column 1 is 9362, far from the clamp, so 9411 is expected;
    // the tolerance allows for rounding in the blend.
    EXPECT_NEAR(left[0], srcLeft[0] + 7 * 7, 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(right[c], srcRight[c], 1);
}

TEST_F(Styles, AFailingStepEndsTheStyleWithItsCodeAndTheDestinationUntouched)
{
    useStubs();
    const int w = 5, h = 4;
    const Image src = gradient(w, h);
    // A step that fails.
    struct Case {
        const char *kernel;
        MP_OperatorFunc op;
        int combo;
        int result;
        // Includes the failing call, since a stub records before it fails: sepia is the third step
        // of aging, hence 3.
        std::size_t callsBefore;
    };
    // The codes are arbitrary, and one is positive: a nonzero result of either sign must end the
    // chain and come back unchanged.
    const Case cases[] = {
        {"MP_calcPixelSepia", MP_calcPixelAging, 3, -6, 3},
        {"MP_calcPixelColorFilter", MP_calcPixelStyleInfrared, 3, -1, 3},
        {"MP_calcPixelGradationLagrange", MP_calcPixelStyleHighKey, 5, 7, 4},
    };
    for (const Case &c : cases) {
        g_calls.clear();
        // Replaces the whole map, so the failure of the previous case is gone.
        g_failAt = {{c.kernel, c.result}};
        // A fill value that shows up any write to the destination.
        Image s = src, dst(src.size(), 4242);
        MP_Params p = params(c.combo);
        EXPECT_EQ(c.op(w, h, s.data(), dst.data(), 6, 6, &p), c.result) << c.kernel;
        EXPECT_EQ(g_calls.size(), c.callsBefore) << c.kernel;
        EXPECT_EQ(dst, Image(src.size(), 4242)) << c.kernel;
        EXPECT_EQ(s, src);
    }
    // Indian Summer with grain after the hue pass: the hue pass goes to a
    // work image, so the failing grain leaves the picture as it was.
    g_failAt = {{"MP_calcPixelAddGrain", -1}};
    MP_Params summer = params(5);
    summer.p[0][0] = 1.0f;
    summer.p[3][0] = 0.5f; // "Körnung"
    Image img = src;
    // Source and destination are the same image here, so a hue pass written straight to the
    // destination would destroy the picture before the grain fails.
    EXPECT_EQ(MP_calcPixelStyleIndianSummer(w, h, img.data(), img.data(), 6, 6, &summer), -1);
    EXPECT_EQ(img, src);
}

// Allocation requests seen so far; set back to 0 before each run, or the refusal would hit a
// different request.
int g_allocs = 0;
int g_refuseAt = -1;
bool refuseNth(std::int64_t)
{
    // Compares the count before raising it, so g_refuseAt = 0 refuses the first request and lets
    // later ones through. With -1 nothing is refused.
    return g_allocs++ == g_refuseAt;
}

TEST_F(Styles, WorkImageFailureReturnsMinusOneWithThePictureUnchanged)
{
    useStubs();
    const int w = 4, h = 4;
    const Image src = gradient(w, h);
    for (MP_OperatorFunc op : {MP_calcPixelAging, MP_calcPixelStyleOrton, MP_calcPixelStyleIndianSummer}) {
        Image img = src;
        MP_Params p = params(op == MP_calcPixelAging ? 3 : op == MP_calcPixelStyleOrton ? 3 : 5);
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f; // Indian Summer: grain, so a work image is needed
        g_allocs = 0;
        g_refuseAt = 0;
        MP_setAllocRefusal(&refuseNth);
        EXPECT_EQ(op(w, h, img.data(), img.data(), 6, 6, &p), -1);
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(img, src);
    }
}

TEST_F(Styles, IndianSummerKeepsColoursAtNeutralSettings)
{
    // "Intensität" 0, "Helligkeit" and "Sättigung" at 50 %, no glow or grain:
    // every pixel goes to HSV and back (float precision).
    const int w = 64, h = 48;
    Image src(std::size_t(w) * h * 3);
    // A fixed seed gives the same pixels in each run, so a failing index can be reproduced.
    // Unsigned overflow wraps by definition, and the upper 16 bits are used because the low bits
    // of such a generator repeat quickly.
    unsigned seed = 12345;
    for (auto &v : src) {
        seed = seed * 1103515245u + 12345u;
        v = (unsigned short)(seed >> 16);
    }
    Image dst(src.size());
    MP_Params p = params(5);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(dst[i], src[i], 2) << i;

    // Greens turn towards autumn; blue, grey and near-black pixels stay.
    float green[3] = {0.2f, 0.8f, 0.1f};
    MP_indianSummerColour(green, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(green[0], 0.2f);
    float blue[3] = {0.1f, 0.2f, 0.9f}, grey[3] = {0.5f, 0.52f, 0.5f}, dark[3] = {0.0005f, 0.0f, 0.0f};
    const float blue0[3] = {0.1f, 0.2f, 0.9f};
    // False means that the pixel was left alone. The offsets are nonzero here, so the checks below
    // prove that they are skipped as well as the hue turn.
    EXPECT_FALSE(MP_indianSummerColour(blue, 1.0f, 0.2f, 0.2f));
    EXPECT_FALSE(MP_indianSummerColour(grey, 1.0f, 0.2f, 0.2f));
    EXPECT_FALSE(MP_indianSummerColour(dark, 1.0f, 0.2f, 0.2f));
    EXPECT_EQ(std::memcmp(blue, blue0, sizeof(blue)), 0);
    EXPECT_EQ(grey[1], 0.52f);
    EXPECT_EQ(dark[0], 0.0005f);
    // A green at full value keeps its hue but takes the value and saturation offsets.
    float full[3] = {0.5f, 1.0f, 0.0f}; // hue 90, saturation 1
    // Saturation falls from 1 to 0.8 while the value stays 1, so the smallest channel is 1 - 0.8 =
    // 0.2. At hue 90 red lies midway between that and 1, which is 0.6.
    MP_indianSummerColour(full, 1.0f, 0.0f, -0.2f);
    EXPECT_FLOAT_EQ(full[0], 0.6f);
    EXPECT_FLOAT_EQ(full[1], 1.0f);
    EXPECT_FLOAT_EQ(full[2], 0.2f);
}

// No stubs are installed, so the real operators run on single pixels, single rows and columns, and
// a small image. Pixel values aren't compared on success.
TEST_F(Styles, RealChainsTakeBadInputWithDefinedPixelsOrAnErrorCode)
{
    struct Case {
        const char *kernel;
        int combo;
    };
    const Case cases[] = {
        {"MP_calcPixelAging", 3},          {"MP_calcPixelStyleButtercream", 4}, {"MP_calcPixelStyleHolga", 4},
        {"MP_calcPixelStyleOrton", 3},     {"MP_calcPixelStyleLomo", 4},        {"MP_calcPixelStyleDragan", 4},
        {"MP_calcPixelStyleLithPrint", 4}, {"MP_calcPixelStyleInfrared", 3},    {"MP_calcPixelStyleHighKey", 5},
        {"MP_calcPixelStyleLowKey", 4},    {"MP_calcPixelStyleCross", 6},       {"MP_calcPixelStyleIndianSummer", 5},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {24, 16}};
    for (const Case &c : cases) {
        const MP_OperatorFunc op = MP_getKernelOperator(c.kernel);
        ASSERT_NE(op, nullptr) << c.kernel;
        EXPECT_EQ(MP_isCPUOperator(c.kernel), 1) << c.kernel;
        MP_Params p = params(c.combo);
        unsigned short px[3] = {1, 2, 3};
        // Missing images or parameters give -2 and an empty size gives -7.
        EXPECT_EQ(op(1, 1, nullptr, px, 6, 6, &p), -2) << c.kernel;
        EXPECT_EQ(op(1, 1, px, px, 6, 6, nullptr), -2) << c.kernel;
        EXPECT_EQ(op(0, 1, px, px, 6, 6, &p), -7) << c.kernel;
        for (const auto &s : sizes)
            for (float v : {nan, -3.0f, 0.5f, 7.0f}) {
                const Image src = gradient(s[0], s[1]);
                Image img = src;
                for (int r = 0; r < c.combo; ++r)
                    p.p[r][0] = p.p[r][1] = p.p[r][2] = p.p[r][3] = p.p[r][4] = v;
                p.p[c.combo][0] = v == 0.5f ? 3.0f : v; // a layer method, or a bad one
                p.p[c.combo][1] = v == 0.5f ? 60.0f : v;
                // Has to follow the slider changes, because the border is worked out from the
                // block.
                MP_calcKernelWidths(MP_getKernelBorder(c.kernel, &p), &p);
                const int rc = op(s[0], s[1], img.data(), img.data(), 6, 6, &p);
                // An error must be negative and leave the picture as it was, although source and
                // destination are the same buffer; a positive result fails the test.
                EXPECT_TRUE(rc == 0 || (rc < 0 && img == src)) << c.kernel << " " << s[0] << "x" << s[1] << " " << v;
            }
    }
}

} // namespace styles_test
