/*
 * Checks the engine's shared operator helpers against fixed tables, closed formulas and per-pixel
 * reference loops. A test fills a parameter block, calls one helper and compares either the
 * block's fields or the returned values. The layer tests build on one another: the mode table pins
 * the scalar blend, and that blend then serves as the reference for whole images and layered runs.
 * The geometry tests must first call MP_prepareGeometrySets for a row and an image size, and only
 * then ask MP_getGeometryOpacity or a masked blend about pixels of that same image. Thread count,
 * panorama mode and the fast-path choice are process-wide, so they are set back after use.
 */
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace ophelp_test {

// Settings are process-wide: every test starts from start values with a
// known thread count and leaves them so.
class OperatorHelpersTest : public ::testing::Test {
protected:
    // A fixed count of 8 threads keeps the band split the same on any machine; tests that study
    // the thread count call MP_resetSettings again themselves.
    void SetUp() override { MP_resetSettings(8, 1920, 1080); }
    void TearDown() override { MP_resetSettings(QThread::idealThreadCount(), 1920, 1080); }
};

// Hands out a block with all bytes zero, so a test sets just the fields it depends on. The
// geometry tests rely on this: a set whose type is 0 is not counted.
std::unique_ptr<MP_Params> zeroBlock()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

// ---------------------------------------------------------------------------
// Kernel profile, sampling step, HD split
// ---------------------------------------------------------------------------

struct KernelCase {
    int radius;
    float exponent;
    // Holds radius + 1 values, the widths from the centre row outwards. The profile is symmetric,
    // so entry g is expected both at lx[500 + g] and at lx[500 - g].
    std::vector<int> upper; // lx[500], lx[501], ... lx[500 + radius]
    int lxMax;
};

TEST_F(OperatorHelpersTest, ParamValueIsFiniteAndWithinItsRange)
{
    auto params = std::make_unique<MP_Params>();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and minus infinity must land on the lower bound, plus infinity on the upper one. The NaN
    // case with the range -5..5 tells "lower bound" apart from "zero", which the range 0..1 cannot
    // do.
    const struct { float raw, lo, hi, want; } cases[] = {
        {0.25f, 0.0f, 1.0f, 0.25f}, {std::nanf(""), 0.0f, 1.0f, 0.0f}, {inf, 0.0f, 1.0f, 1.0f},
        {-inf, 0.0f, 1.0f, 0.0f},   {-1.0f, 0.0f, 1.0f, 0.0f},        {2.0f, 0.0f, 1.0f, 1.0f},
        {std::nanf(""), -5.0f, 5.0f, -5.0f}, {7.0f, -5.0f, 5.0f, 5.0f},
    };
    for (const auto &c : cases) {
        // Row and column only have to agree with the indices passed in the call below; a swapped
        // index pair would read a zero from the block or another entry and miss the wanted values.
        params->p[3][7] = c.raw;
        EXPECT_EQ(MP_paramValue(params.get(), 3, 7, c.lo, c.hi), c.want) << c.raw;
    }
}

TEST_F(OperatorHelpersTest, KernelWidthsProfile)
{
    // The expected widths are the formula values cut to whole numbers and then made odd by raising
    // even ones by one. For radius 7, row 1 gives 6.93, cut to 6, raised to 7; row 5 gives 4.90,
    // cut to 4, raised to 5; the last row gives 0, raised to 1. A row within the radius is
    // therefore at least 1 wide.
    const KernelCase cases[] = {
        {0, 2.0f, {1}, 1},
        // exponent 2: h = 1 - g/r, so widths 4,3,2,1,0 before the odd rule
        {4, 2.0f, {5, 3, 3, 1, 1}, 5},
        // exponent 1, a circle: 7 sqrt(1 - (g/7)^2) = 7, 6.93, 6.71, 6.32, 5.74, 4.90, 3.61, 0
        {7, 1.0f, {7, 7, 7, 7, 5, 5, 3, 1}, 7},
        // exponent 4: 10 (1 - sqrt(g/10))^2 = 10, 4.68, 3.06, 2.05, 1.35, 0.86, ...
        {10, 4.0f, {11, 5, 3, 3, 1, 1, 1, 1, 1, 1, 1}, 11},
    };
    for (const KernelCase &c : cases) {
        auto p = zeroBlock();
        // The table starts full of 77, so a row the helper forgets to write shows up as 77 instead
        // of passing for a cleared 0.
        std::fill(std::begin(p->lx), std::end(p->lx), (std::int16_t)77);
        p->kernel_exponent = c.exponent;
        ASSERT_EQ(MP_calcKernelWidths(c.radius, p.get()), 0);
        EXPECT_EQ(p->lx_max, c.lxMax) << "radius " << c.radius;
        for (int g = 0; g <= c.radius; ++g) {
            EXPECT_EQ(p->lx[500 + g], c.upper[g]) << "radius " << c.radius << " row " << g;
            EXPECT_EQ(p->lx[500 - g], c.upper[g]) << "radius " << c.radius << " row " << -g;
        }
        // Rows beyond the radius are cleared, on both sides.
        EXPECT_EQ(p->lx[500 + c.radius + 1], 0);
        // lx has its centre at index 500 and is checked out to 0 and 1000, so stale widths from an
        // earlier, larger radius cannot survive a call with a smaller one.
        EXPECT_EQ(p->lx[500 - c.radius - 1], 0);
        EXPECT_EQ(p->lx[0], 0);
        EXPECT_EQ(p->lx[1000], 0);
    }
}

TEST_F(OperatorHelpersTest, KernelWidthsOutOfRangeRadius)
{
    // An oversized radius reports the same lx_max as the largest legal one, 500 made odd to 501,
    // and a negative radius reports 0. In both cases the call still returns 0 and leaves the whole
    // width table cleared, so a nonzero lx_max does not prove that the rows hold widths.
    struct {
        int radius;
        int lxMax;
    } cases[] = {{501, 501}, {5000, 501}, {-1, 0}, {-300, 0}};
    for (const auto &c : cases) {
        auto p = zeroBlock();
        std::fill(std::begin(p->lx), std::end(p->lx), (std::int16_t)77);
        p->kernel_exponent = 2.0f;
        ASSERT_EQ(MP_calcKernelWidths(c.radius, p.get()), 0);
        EXPECT_EQ(p->lx_max, c.lxMax) << c.radius;
        for (int i = 0; i <= 1000; ++i)
            ASSERT_EQ(p->lx[i], 0) << "radius " << c.radius << " index " << i;
    }
    EXPECT_EQ(MP_calcKernelWidths(3, nullptr), -2);
}

TEST_F(OperatorHelpersTest, KernelWidthsLargestRadiusIsOddAndSymmetric)
{
    // Radius 500 fills the table exactly, from lx[0] to lx[1000], with no cleared row left at
    // either end. Besides odd widths and symmetry the loop checks that no row is wider than its
    // neighbour nearer the centre.
    auto p = zeroBlock();
    p->kernel_exponent = 4.0f;
    ASSERT_EQ(MP_calcKernelWidths(500, p.get()), 0);
    EXPECT_EQ(p->lx_max, 501);
    for (int g = 0; g <= 500; ++g) {
        ASSERT_EQ(p->lx[500 + g] % 2, 1) << g;
        ASSERT_EQ(p->lx[500 + g], p->lx[500 - g]) << g;
        if (g > 0) {
            ASSERT_LE(p->lx[500 + g], p->lx[500 + g - 1]) << g;
        }
    }
}

TEST_F(OperatorHelpersTest, LoopstepDividesByTruncatedMultiplier)
{
    // The step is loopstep + kernel / (int)multiplier in whole numbers. With 3, 100 and 17.5 the
    // divisor is 17, 100 / 17 is 5 and the result 8; rounding 17.5 up to 18 would give the same 5,
    // but 17.9 with kernel 16 gives 0 only because 17 already exceeds 16. A multiplier that is NaN
    // or cuts to less than 1 counts as 1.
    auto p = zeroBlock();
    struct {
        int loopstep, kernel;
        float mult;
        int expected;
    } cases[] = {
        {3, 100, 17.5f, 3 + 100 / 17},
        {1, 16, 17.9f, 1},         // 16 / 17 = 0
        {1, -20, 7.0f, 1 - 2},     // truncated toward zero
        {2, 50, 1.0f, 52},
        // A block that never went through the kernel runner: divisor 1, no trap.
        {2, 50, 0.0f, 52},
        {2, 50, 0.9f, 52},
        {2, 50, -3.0f, 52},
        {2, 50, NAN, 52},
    };
    for (const auto &c : cases) {
        p->cpu_loopstep_mulitplier = c.mult;
        EXPECT_EQ(MP_calcLoopstepCPU(c.loopstep, c.kernel, p.get()), c.expected) << c.mult;
    }
}

TEST_F(OperatorHelpersTest, HDKernelSplitCount)
{
    // The expected counts for the HD names fit q = (int)(9 x slider) and L = q + 1: 0.34 gives
    // 3.06, so q 3 and L 4. The count halves as L grows, from 64 at L 1 and 2 down to 4 at L 9 and
    // 10. The U2HD notes fit (int)(1.001 + 49 x slider), where 14 still gives 16 and 15 gives 8.
    // The UHD names give 4 at the three slider positions tried.
    auto p = zeroBlock();
    struct {
        const char *name;
        float slider;
        int expected;
    } cases[] = {
        {"MP_calcPixelDeNoiseHD", 0.0f, 64},      // q 0, L 1
        {"MP_calcPixelDeNoiseLumHD", 0.12f, 64},  // q 1, L 2
        {"MP_calcPixelHDSharpen", 0.25f, 32},     // q 2, L 3
        {"MP_calcPixelHDLumSharpen", 0.34f, 32},  // q 3, L 4
        {"MP_calcPixelDeNoiseLumIterHD", 0.45f, 16},
        {"MP_calcPixelDeNoiseHD", 0.67f, 8},      // q 6, L 7
        {"MP_calcPixelDeNoiseHD", 0.8f, 8},       // q 7, L 8
        {"MP_calcPixelDeNoiseHD", 0.9f, 4},       // q 8, L 9
        {"MP_calcPixelDeNoiseHD", 1.0f, 4},       // q 9, L 10
        {"MP_calcPixelDeNoiseUHD", 0.0f, 4},
        {"MP_calcPixelDeNoiseLumUHD", 0.5f, 4},
        {"MP_calcPixelUHDLumSharpen", 1.0f, 4},
        {"MP_calcPixelDeNoiseU2HD", 0.0f, 16},    // (int)1.001 = 1
        {"MP_calcPixelDeNoiseLumU2HD", 0.28f, 16}, // (int)14.721 = 14
        {"MP_calcPixelU2HDLumSharpen", 0.3f, 8},  // (int)15.701 = 15
        {"MP_calcPixelSharpen", 0.0f, 0},
        {"MP_calcPixeldenoiseHD", 0.0f, 0},       // case matters
        {"MP_calcPixelDeNoiseHDX", 0.0f, 0},      // longer than any entry
    };
    for (const auto &c : cases) {
        // The helper takes the slider from p[1][0]. Names must match in full and in case,
        // otherwise the result is 0 whatever the slider says.
        p->p[1][0] = c.slider;
        EXPECT_EQ(MP_getHDKernelSplitCount(c.name, p.get()), c.expected) << c.name << " " << c.slider;
    }
    EXPECT_EQ(MP_getHDKernelSplitCount(nullptr, p.get()), 0);
    EXPECT_EQ(MP_getHDKernelSplitCount("MP_calcPixelDeNoiseHD", nullptr), 0);
}

// ---------------------------------------------------------------------------
// Layer modes
// ---------------------------------------------------------------------------

constexpr MP_float3 kSrcA{0.2f, 0.6f, 0.9f};
// In pair A the effect lies above the source in x and below it in y and z; pair B has it the other
// way round. A mode that picks the lighter or darker value, or swaps its two inputs, thus cannot
// pass by luck in any channel.
constexpr MP_float3 kEffA{0.7f, 0.3f, 0.5f};
constexpr MP_float3 kSrcB{0.8f, 0.1f, 0.45f};
constexpr MP_float3 kEffB{0.15f, 0.95f, 0.6f};

struct ModeCase {
    int mode;
    MP_float3 expectA; // blend of kEffA over kSrcA
    MP_float3 expectB; // blend of kEffB over kSrcB
};

// Worked out in double precision from the mode formulas.
const ModeCase kModeCases[] = {
    {1, {0.7, 0.6, 0.9}, {0.8, 0.95, 0.6}},
    {2, {0.2, 0.3, 0.5}, {0.15, 0.1, 0.45}},
    {3, {0.14, 0.18, 0.45}, {0.12, 0.095, 0.27}},
    {4, {0.45, 0.45, 0.7}, {0.475, 0.525, 0.525}},
    {5, {0.250998, 0.284605, 0.5612486}, {0.2387467, 0.2233271, 0.376497}},
    {6, {1.2, 0, 0.1}, {-0.5, 1.8, 0.75}},
    {7, {0.5, 0.3, 0.4}, {0.65, 0.85, 0.15}},
    {8, {0.9, 0.9, 0.6}, {0.95, 0.95, 0.95}},
    {9, {0.76, 0.72, 0.95}, {0.83, 0.955, 0.78}},
    {10, {0.62, 0.54, 0.5}, {0.71, 0.86, 0.51}},
    {11, {0.05706134, 0.1497504, 0.2774695}, {0.02808989, 0.01051525, 0.3369384}},
    {12, {0.574, 0.3495445, 0.6656854}, {0.292379, 0.912, 0.576}},
    {13, {0.28, 0.44, 0.9}, {0.66, 0.19, 0.54}},
    {14, {0.8739076, 0.7481297, 4.950495}, {0.7462687, 1.054384, 1.088929}},
    {15, {-0.4925373, -0.1647255, 0.445061}, {-0.06117353, 0.5049505, 0.113082}},
    {16, {0.9, 0.9, 1.4}, {0.95, 1.05, 1.05}},
    {17, {-0.1, -0.1, 0.4}, {-0.05, 0.05, 0.05}},
    {18, {0.1, 0.5, 1.3}, {0.75, 0.15, 0.5}},
    {19, {0.2518703, 0.3745318, 2.487562}, {0.3740648, 0.7512438, 0.5560488}},
    {20, {0.4, 0.3, 0.8}, {0.6, 0.2, 0.6}},
    {21, {0, 0, 1}, {0, 1, 1}},
    {22, {0.6117353, 0.2244389, 2.475248}, {0.1119403, 1.001665, 0.6533575}},
    {23, {0.1328904, 0.5135521, 1.616766}, {0.7520564, 0.1960784, 0.5049875}},
    {24, {0.5, 0.7, 0.6}, {0.35, 0.15, 0.85}},
    {25, {3.482587, 0.4991681, 0.554939}, {0.1872659, 9.405941, 1.330377}},
    {26, {0.5924525, 0.4929503, 0.9241212}, {0.7178962, 0.9264853, 0.5541886}},
    {27, {0.5147815, 0.4743416, 0.728011}, {0.5755432, 0.6754628, 0.5303301}},
    {28, {0.55025, 0.35025, 0.70025}, {0.26695, 0.71695, 0.54195}},
    {29, {0.84975, 0.24975, 0.29975}, {0.03305, 1.18305, 0.65805}},
    {30, {0.28, 0.36, 0.9}, {0.66, 0.91, 0.56}},
    {31, {0.41, 0.81, 1.15}, {0.9275, 0.1475, 0.69}},
    {32, {0.41695, 0.46983, 0.72644}, {0.4422075, 0.5678825, 0.5325675}},
    {33, {0.6339, 0.33966, 0.55288}, {0.215585, 0.864235, 0.584865}},
    {34, {0.48305, 0.43017, 0.67356}, {0.5077925, 0.4821175, 0.5174325}},
    {35, {0.3629911, 0.5022054, 0.7696072}, {0.5753384, 0.3937882, 0.501845}},
    {36, {0.5515526, 0.3890685, 0.6187579}, {0.3482806, 0.6907099, 0.5542429}},
    {37, {0.7, 0.6, 0.9}, {0.15, 0.1, 0.45}},
    {38, {0.2, 0.3, 0.9}, {0.8, 0.95, 0.45}},
    {39, {0.2, 0.6, 0.5}, {0.8, 0.1, 0.6}},
    {40, {0.2, 0.3, 0.5}, {0.8, 0.95, 0.6}},
    {41, {0.7, 0.6, 0.5}, {0.15, 0.1, 0.6}},
    {42, {0.7, 0.3, 0.9}, {0.15, 0.95, 0.45}},
    {43, {0.2941346, 0.5435192, 0.8246923}, {0.6030531, 0.3575459, 0.4954493}},
    {44, {0.3602346, 0.5038592, 0.7718123}, {0.6686381, 0.2717809, 0.4803143}},
    {45, {0.9, 0.9, 1}, {0.95, 1, 1}},
    {46, {0.50373, 0.73017, 1}, {0.8825675, 0.6229275, 0.78027}},
    {47, {1, 0.6, 0.9}, {0.8, 1, 0.75}},
    {50, {0.9, 0.2, 0.55}, {0.1, 0.8, 0.49375}},
    {51, {0.3857143, 0.6795918, 0.9}, {0.8, 0.1263158, 0.4631579}},
    {52, {0.9, 0.3857143, 0.6428571}, {0.1263158, 0.8, 0.5052632}},
    {53, {0.1555556, 0.4666667, 0.7}, {0.95, 0.11875, 0.534375}},
    {54, {0.2645751, 0.5669467, 0.7937254}, {0.8717798, 0.1234483, 0.4976141}},
    {55, {0.1555556, 0.4666667, 0.7}, {0.8, 0.1, 0.45}},
    {56, {0.2, 0.6, 0.9}, {0.95, 0.11875, 0.534375}},
    {57, {0.3857143, 0.6795918, 0.9}, {0.8, 0.1263158, 0.4631579}},
    {58, {0.2, 0.6, 0.9}, {0.8, 0.1, 0.45}},
    {60, {0.9, 0.2, 0.55}, {0.1, 0.8, 0.49375}},
    {61, {0.37, 0.5757143, 0.73}, {0.85, 0.05, 0.45}},
    {62, {0.73, 0.37, 0.55}, {0.05, 0.85, 0.5}},
    {63, {0.1111111, 0.5555556, 0.8888889}, {0.9, 0.2, 0.55}},
    {64, {0.2591299, 0.5623008, 0.789679}, {0.9111495, 0.08383793, 0.4974937}},
    {65, {0.1111111, 0.5555556, 0.8888889}, {0.8, 0.1, 0.45}},
    {66, {0.2, 0.6, 0.9}, {0.9, 0.2, 0.55}},
    {67, {0.37, 0.5757143, 0.73}, {0.8, 0.1, 0.45}},
    {68, {0.2, 0.6, 0.9}, {0.85, 0.05, 0.45}},
};

void expectNear3(const MP_float3 &got, const MP_float3 &want, const char *what, int mode)
{
    const float g[3] = {got.x, got.y, got.z};
    const float w[3] = {want.x, want.y, want.z};
    for (int c = 0; c < 3; ++c) {
        // The tolerance is absolute up to 1 and relative above, because the table is written to
        // about seven digits. For 4.950495 in mode 14 it grows to about 9.9e-5, while a value of
        // 0.14 keeps 2e-5.
        const float tol = 2e-5f * std::max(1.0f, std::fabs(w[c]));
        EXPECT_NEAR(g[c], w[c], tol) << what << " mode " << mode << " channel " << c;
    }
}

TEST_F(OperatorHelpersTest, LayerModeTable)
{
    for (const ModeCase &c : kModeCases) {
        // The blend overwrites its effect argument, so a fresh copy is needed for each mode;
        // reusing one would feed a mode the result of the mode before it.
        MP_float3 e = kEffA;
        const MP_float3 r = MP_blendLayerMethod(kSrcA, e, c.mode);
        expectNear3(r, c.expectA, "pair A", c.mode);
        // The result is also left in the effect triple.
        EXPECT_EQ(std::memcmp(&r, &e, sizeof r), 0) << c.mode;
        MP_float3 eb = kEffB;
        expectNear3(MP_blendLayerMethod(kSrcB, eb, c.mode), c.expectB, "pair B", c.mode);
    }
}

TEST_F(OperatorHelpersTest, LayerModesWithoutEffectLeaveTheEffect)
{
    const MP_float3 effect{1.4f, -0.2f, 0.5f};
    // These are the numbers absent from the mode table, with samples below 0 and above 68. They
    // hand the effect back untouched, so 1.4 and -0.2 must return exactly, without a clamp and
    // without a rounding difference.
    for (int mode : {0, 48, 49, 59, 69, 200, -1, -50}) {
        MP_float3 e = effect;
        const MP_float3 r = MP_blendLayerMethod(kSrcA, e, mode);
        EXPECT_EQ(r.x, effect.x) << mode;
        EXPECT_EQ(r.y, effect.y) << mode;
        EXPECT_EQ(r.z, effect.z) << mode;
    }
}

TEST_F(OperatorHelpersTest, LayerModeEdgeValues)
{
    // Soft light treats a negative effect as 0; for o <= 0.5 that gives 0.
    MP_float3 e{-0.5f, -2.0f, 0.0f};
    // The y channel has o = 0.8 and takes the other branch, which fits 2e(1 - o) + sqrt(e)(2o -
    // 1): with o 0.6 and e 0.3 that is 0.24 + 0.1095 = 0.3495, as in the table. Without first
    // raising a negative effect to 0 the square root would give NaN.
    const MP_float3 r12 = MP_blendLayerMethod(MP_float3{0.3f, 0.8f, 0.5f}, e, 12);
    EXPECT_EQ(r12.x, 0.0f);
    EXPECT_EQ(r12.y, 0.0f);
    EXPECT_EQ(r12.z, 0.0f);

    // Hard mix yields only 0 or 1 on a grid of inputs.
    for (float o = 0.0f; o <= 1.0f; o += 0.0625f) {
        // Steps of 1/16 are exact in binary, so both loops reach 1.0 itself and o + e hits exactly
        // 1 at many points. That is where the mode turns over: in the table a sum of 0.9 gives 0
        // and 1.05 gives 1.
        for (float ev = 0.0f; ev <= 1.0f; ev += 0.0625f) {
            MP_float3 eff{ev, ev, ev};
            const MP_float3 r = MP_blendLayerMethod(MP_float3{o, o, o}, eff, 21);
            ASSERT_TRUE(r.x == 0.0f || r.x == 1.0f) << o << " " << ev;
        }
    }

    // Unclamped modes may leave 0..1; the clamping ones stop at 1.
    MP_float3 e16{0.9f, 0.9f, 0.9f};
    EXPECT_GT(MP_blendLayerMethod(MP_float3{0.8f, 0.8f, 0.8f}, e16, 16).x, 1.0f);
    for (int mode : {45, 46, 47}) {
        // In mode 45 the z channel adds up to 0.1 + 1.0 = 1.1, so the cap is really reached there.
        // The blend writes its result into `big`, hence the new triple for each mode.
        MP_float3 big{0.9f, 0.95f, 1.0f};
        const MP_float3 r = MP_blendLayerMethod(MP_float3{0.8f, 0.9f, 0.1f}, big, mode);
        EXPECT_LE(r.x, 1.0f) << mode;
        EXPECT_LE(r.y, 1.0f) << mode;
        EXPECT_LE(r.z, 1.0f) << mode;
    }
}

TEST_F(OperatorHelpersTest, LayerOpacityMixesAndClamps)
{
    // Source and effect both leave 0..1 in two channels, in opposite directions, so the test sees
    // whether the clamp comes after the mix and which of the two triples was used.
    const MP_float3 src{0.2f, 1.3f, -0.1f};
    const MP_float3 eff{0.9f, -0.4f, 1.7f};
    for (int mode : {0, 3, 12, 28, 54, 66}) {
        // Opacity 0: the source, clamped.
        MP_float3 e = eff;
        MP_float3 r = MP_blendLayerMethodOpacity(src, e, mode, 0.0f);
        EXPECT_EQ(r.x, 0.2f) << mode;
        EXPECT_EQ(r.y, 1.0f) << mode;
        EXPECT_EQ(r.z, 0.0f) << mode;
        EXPECT_EQ(std::memcmp(&r, &e, sizeof r), 0);
    }
    // Normal at full opacity (and above) is the effect, clamped.
    for (float opacity : {1.0f, 1.5f}) {
        MP_float3 e = eff;
        // Opacity 1.5 must act like 1. Left as it is, the mix would give -0.5 x 0.2 + 1.5 x 0.9 =
        // 1.25 in x, which clamps to 1 instead of the wanted 0.9.
        const MP_float3 r = MP_blendLayerMethodOpacity(src, e, 0, opacity);
        EXPECT_EQ(r.x, 0.9f);
        EXPECT_EQ(r.y, 0.0f);
        EXPECT_EQ(r.z, 1.0f);
    }
    // Half opacity of a blend: mix of source and blended effect, then clamp.
    MP_float3 e = kEffA;
    const MP_float3 r = MP_blendLayerMethodOpacity(kSrcA, e, 3, 0.5f);
    // Mode 3 multiplies, 0.2 x 0.7 = 0.14, and half of that with half the source gives 0.17. The
    // blend is computed first at full strength and the opacity applied afterwards.
    EXPECT_FLOAT_EQ(r.x, 0.5f * 0.2f + 0.5f * 0.14f);
    EXPECT_FLOAT_EQ(r.y, 0.5f * 0.6f + 0.5f * 0.18f);
    EXPECT_FLOAT_EQ(r.z, 0.5f * 0.9f + 0.5f * 0.45f);
    // Linear dodge over 1 at full opacity is clamped to 1.
    MP_float3 e16{0.9f, 0.5f, 0.1f};
    const MP_float3 r16 = MP_blendLayerMethodOpacity(MP_float3{0.8f, 0.2f, 0.1f}, e16, 16, 1.0f);
    EXPECT_EQ(r16.x, 1.0f);
    EXPECT_FLOAT_EQ(r16.y, 0.7f);
    // A NaN never leaves the clamp.
    MP_float3 en{NAN, 0.5f, 0.5f};
    // NaN must become 0 here because image writers cast the clamped value to 16 bits, and
    // converting NaN to an integer is undefined in C++.
    EXPECT_EQ(MP_blendLayerMethodOpacity(MP_float3{0.5f, 0.5f, 0.5f}, en, 0, 1.0f).x, 0.0f);
}

TEST_F(OperatorHelpersTest, MixRGB)
{
    MP_float3 e{1.0f, 0.0f, 3.0f};
    // The last argument is the share of the effect, so 0.25 keeps three quarters of the source. As
    // with the layer blends, the result is also written back into the effect triple.
    const MP_float3 r = MP_mixRGB(MP_float3{0.0f, 1.0f, -1.0f}, e, 0.25f);
    EXPECT_FLOAT_EQ(r.x, 0.25f);
    EXPECT_FLOAT_EQ(r.y, 0.75f);
    EXPECT_FLOAT_EQ(r.z, 0.0f); // 0.75 x -1 + 0.25 x 3, not clamped either way
    EXPECT_EQ(e.x, r.x);
    MP_float3 e2{2.0f, 2.0f, 2.0f};
    EXPECT_FLOAT_EQ(MP_mixRGB(MP_float3{0.0f, 0.0f, 0.0f}, e2, 1.0f).x, 2.0f);
}

// ---------------------------------------------------------------------------
// Layer blend over whole images
// ---------------------------------------------------------------------------

std::vector<unsigned short> noiseImage(int w, int h, int channels, unsigned seed)
{
    // The standard fixes the output of mt19937 for a given seed, so a failing pixel can be
    // reproduced on another machine. Different seeds for source and effect keep the two pictures
    // unrelated.
    std::mt19937 rng(seed);
    std::vector<unsigned short> img((size_t)w * h * channels);
    for (auto &v : img)
        v = (unsigned short)(rng() & 0xFFFF);
    // Pin the extremes so that every mode meets 0 and 65535.
    img[0] = 0;
    // These two writes need an image of at least two values, which one pixel of three or four
    // channels provides.
    img[1] = 65535;
    return img;
}

// The per-pixel reference: the scalar blend, read and written as the engine
// converts 16-bit values.
void referenceBlend(const std::vector<unsigned short> &src, std::vector<unsigned short> &dst, int channels,
                    int mode, float opacity)
{
    // The constant is 1/65535 as a float, and writing cuts instead of rounding, so a code may come
    // back one lower after the round trip. The images are compared for equality, which means this
    // reference has to keep exactly this constant and this cut.
    const float k = 1.5259022e-05f;
    for (size_t i = 0; i < src.size(); i += channels) {
        const MP_float3 o{src[i] * k, src[i + 1] * k, src[i + 2] * k};
        MP_float3 e{dst[i] * k, dst[i + 1] * k, dst[i + 2] * k};
        // The return value is dropped on purpose of the interface: the blended and clamped triple
        // is also left in e. The clamp keeps the products below within 0..65535, so the casts are
        // defined. A fourth channel is skipped by the step and stays as it was.
        MP_blendLayerMethodOpacity(o, e, mode, opacity);
        dst[i] = (unsigned short)(e.x * 65535.0f);
        dst[i + 1] = (unsigned short)(e.y * 65535.0f);
        dst[i + 2] = (unsigned short)(e.z * 65535.0f);
    }
}

TEST_F(OperatorHelpersTest, ImageBlendMatchesPixelBlendForEveryMode)
{
    const int w = 29, h = 17;
    const auto src = noiseImage(w, h, 3, 1);
    const auto eff = noiseImage(w, h, 3, 2);
    for (int mode = -1; mode <= 70; ++mode) {
        for (float opacity : {0.35f, 1.0f}) {
            std::vector<unsigned short> want = eff;
            referenceBlend(src, want, 3, mode, opacity);
            std::vector<unsigned short> got = eff;
            ASSERT_EQ(MP_blendLayerImage(w, h, src.data(), got.data(), 6, 6, mode, opacity), 0);
            // These modes have no blend of their own. At full opacity the layer must come back bit
            // for bit, which the reference cannot show because its conversion may lose a code. At
            // 0.35 they still mix with the source and fall through to the ordinary comparison.
            if (mode <= 0 || mode == 48 || mode == 49 || mode == 59 || mode > 68) {
                if (opacity >= 1.0f) {
                    // The layer as it stands, not a truncated round trip.
                    EXPECT_EQ(got, eff) << mode;
                    continue;
                }
            }
            ASSERT_EQ(got, want) << "mode " << mode << " opacity " << opacity;
        }
    }
}

// The layered runs give the per-pixel tail's codes for every mode, with the
// AVX2 copy and without it: runs of every length the rows leave (whole,
// one, odd tails), effects outside 0..1 and NaN, opacities 0, between and 1.
TEST_F(OperatorHelpersTest, LayeredRunsGiveThePixelTailForEveryMode)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), wide(-0.4f, 1.6f);
    // Runs are stored by channel, [channel][pixel], while the output is interleaved; the expected
    // image below has to be built with index k x 3 + channel.
    float o[3][MP_LAYER_RUN], e[3][MP_LAYER_RUN];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < MP_LAYER_RUN; ++k) {
            // Every fifth effect value stays within 0..1 and the others range from -0.4 to 1.6, so
            // clamped and unclamped values sit side by side in one run.
            o[c][k] = unit(rng);
            e[c][k] = k % 5 == 0 ? unit(rng) : wide(rng);
        }
    // Pinned edges: source 0, source 1, a NaN effect, and source and effect both exactly 0.5,
    // where modes that switch branch at one half are decided. They sit at indices 1 to 4, so a run
    // of length 1 does not meet them and one of 7 does.
    o[0][1] = 0.0f;
    o[1][2] = 1.0f;
    e[0][3] = std::numeric_limits<float>::quiet_NaN();
    e[2][4] = 0.5f;
    o[2][4] = 0.5f;
    const auto storeUnit = [](float v) {
        float t = v * 65535.0f;
        // The comparison is written so that NaN, for which it is false, turns into 0. Writing it
        // as t < 0 ? 0 : t would let NaN through to the integer cast.
        t = t > 0.0f ? t : 0.0f;
        t = t < 65535.0f ? t : 65535.0f;
        return (unsigned short)int(t);
    };
    for (MP_FastPathForms forms : {MP_FastPathForms::All, MP_FastPathForms::WithoutAvx2})
        for (int mode = -1; mode <= 70; ++mode)
            for (float opacity : {0.0f, 0.35f, 1.0f})
                for (int n : {MP_LAYER_RUN, 1, 7, MP_LAYER_RUN - 1}) {
                    // The output starts at 0x1234, so a pixel the run fails to write, for instance
                    // in an odd tail, is noticed.
                    std::vector<unsigned short> want(std::size_t(n) * 3), got(std::size_t(n) * 3, 0x1234);
                    for (int k = 0; k < n; ++k) {
                        MP_float3 ek{e[0][k], e[1][k], e[2][k]};
                        MP_blendLayerMethodOpacity(MP_float3{o[0][k], o[1][k], o[2][k]}, ek, mode, opacity);
                        want[std::size_t(k) * 3] = storeUnit(ek.x);
                        want[std::size_t(k) * 3 + 1] = storeUnit(ek.y);
                        want[std::size_t(k) * 3 + 2] = storeUnit(ek.z);
                    }
                    // The choice of forms is process-wide. It is set back to All before the
                    // assertion, because a failing ASSERT leaves the test at once and would
                    // otherwise carry the reduced forms into the next tests.
                    MP_setFastPaths(forms);
                    MP_storeLayeredRun(got.data(), o, e, n, mode, opacity);
                    MP_setFastPaths(MP_FastPathForms::All);
                    ASSERT_EQ(got, want) << "mode " << mode << " opacity " << opacity << " run " << n << " forms "
                                         << int(forms);
                }
}

TEST_F(OperatorHelpersTest, ImageBlendOpacityZeroIsTheSource)
{
    // 300 x 220 x 3 is 198000 values, so the counter passes through all 65536 codes three times.
    // At opacity 0 the source must come back without losing a single code.
    const int w = 300, h = 220; // every 16-bit value occurs
    std::vector<unsigned short> src(w * h * 3), eff(w * h * 3, 12345);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (unsigned short)(i & 0xFFFF);
    for (int mode : {0, 7, 19, 52}) {
        std::vector<unsigned short> dst = eff;
        ASSERT_EQ(MP_blendLayerImage(w, h, src.data(), dst.data(), 6, 6, mode, 0.0f), 0);
        ASSERT_EQ(dst, src) << mode;
    }
}

TEST_F(OperatorHelpersTest, ImageBlendSameForAnyThreadCount)
{
    const int w = 41, h = 23; // 64 threads: more bands than rows
    const auto src = noiseImage(w, h, 3, 5);
    const auto eff = noiseImage(w, h, 3, 6);
    for (int mode : {0, 3, 12, 19, 28, 36, 46, 54, 66}) {
        std::vector<std::vector<unsigned short>> results;
        for (int threads : {1, 3, 8, 64}) {
            // Resets the settings with a new thread count while the two input pictures stay the
            // same, so a difference between the results can only come from the way rows are shared
            // out.
            MP_resetSettings(threads, 1920, 1080);
            std::vector<unsigned short> dst = eff;
            ASSERT_EQ(MP_blendLayerImage(w, h, src.data(), dst.data(), 6, 6, mode, 0.6f), 0);
            results.push_back(dst);
        }
        for (size_t i = 1; i < results.size(); ++i)
            ASSERT_EQ(results[i], results[0]) << "mode " << mode << " run " << i;
        // Equal results alone would also come from a blend that does nothing; this shows that the
        // layer really changed.
        ASSERT_NE(results[0], eff) << mode;
    }
}

TEST_F(OperatorHelpersTest, ImageBlendWithAlphaKeepsDestinationAlpha)
{
    const int w = 9, h = 5;
    const auto src = noiseImage(w, h, 4, 7);
    const auto eff = noiseImage(w, h, 4, 8);
    std::vector<unsigned short> dst = eff;
    // The sizes are bytes per pixel: 8 means four 16-bit channels, 6 means three. Mode 4 is the
    // average of source and effect, so the first channel has a simple formula, and alpha must keep
    // the destination's value.
    ASSERT_EQ(MP_blendLayerImage(w, h, src.data(), dst.data(), 8, 8, 4, 1.0f), 0);
    for (int i = 0; i < w * h; ++i) {
        const float k = 1.5259022e-05f;
        const float avg = (src[i * 4] * k + eff[i * 4] * k) * 0.5f;
        EXPECT_EQ(dst[i * 4], (unsigned short)(avg * 65535.0f)) << i;
        EXPECT_EQ(dst[i * 4 + 3], eff[i * 4 + 3]) << i;
    }
    // RGB48 source over an RGBA64 layer.
    std::vector<unsigned short> src3(w * h * 3, 65535);
    dst = eff;
    // Source and destination advance by different steps here, three values against four. Mode 1
    // keeps the larger value, so a white source gives 65535 everywhere; the alpha check catches a
    // walk that uses the wrong step.
    ASSERT_EQ(MP_blendLayerImage(w, h, src3.data(), dst.data(), 6, 8, 1, 1.0f), 0);
    for (int i = 0; i < w * h; ++i) {
        EXPECT_EQ(dst[i * 4 + 1], 65535) << i;
        EXPECT_EQ(dst[i * 4 + 3], eff[i * 4 + 3]) << i;
    }
}

TEST_F(OperatorHelpersTest, ImageBlendRejectsBadArguments)
{
    std::vector<unsigned short> a(12, 1), b(12, 2);
    const auto before = b;
    // A null picture or an unsupported pixel size gives -2, a width or height below 1 gives -7.
    // The last check shows that the destination is untouched after all of these calls.
    EXPECT_EQ(MP_blendLayerImage(2, 2, nullptr, b.data(), 6, 6, 3, 0.5f), -2);
    EXPECT_EQ(MP_blendLayerImage(2, 2, a.data(), nullptr, 6, 6, 3, 0.5f), -2);
    EXPECT_EQ(MP_blendLayerImage(2, 2, a.data(), b.data(), 4, 6, 3, 0.5f), -2);
    EXPECT_EQ(MP_blendLayerImage(2, 2, a.data(), b.data(), 6, 7, 3, 0.5f), -2);
    EXPECT_EQ(MP_blendLayerImage(0, 2, a.data(), b.data(), 6, 6, 3, 0.5f), -7);
    EXPECT_EQ(MP_blendLayerImage(2, -1, a.data(), b.data(), 6, 6, 3, 0.5f), -7);
    EXPECT_EQ(b, before);
}

// ---------------------------------------------------------------------------
// Geometry sets
// ---------------------------------------------------------------------------

void setGeometry(MP_Params *p, int row, int set, float type, float halfW, float halfH, float hardness,
                 float shape, float opacity, float cx, float cy)
{
    // A set takes eight consecutive floats of its row, so set 5 starts at index 40 and set 31 ends
    // at 255. Type 1 adds, type 2 subtracts and type 0 is an empty slot. Half sizes and centre are
    // fractions of the image: 0.25 on a width of 100 is about 25 pixels.
    float *v = p->p[row] + 8 * set;
    v[0] = type;
    v[1] = halfW;
    v[2] = halfH;
    v[3] = hardness;
    v[4] = shape;
    v[5] = opacity;
    v[6] = cx;
    v[7] = cy;
}

// Row-major map of the opacity at each pixel. MP_prepareGeometrySets must have run before with the
// same size, row and block.
std::vector<float> opacityMap(int w, int h, int row, const MP_Params *p)
{
    std::vector<float> map((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            map[(size_t)y * w + x] = MP_getGeometryOpacity(x, y, w, h, row, p);
    return map;
}

// The masked walk blends pieces of a row at a time; every pixel must get what
// the blend of that pixel alone gives: rows longer than a piece, pixels the
// geometry leaves out or half covers, modes of every kind, into another
// picture and in place (a worker of its own pixel only, and one that may read
// its neighbours).
TEST_F(OperatorHelpersTest, MaskedRowsBlendAsPixelByPixel)
{
    const int w = 150, h = 9, row = 4;
    const auto src = noiseImage(w, h, 3, 5);
    auto p = zeroBlock();
    setGeometry(p.get(), row, 0, 1.0f, 0.4f, 0.45f, 0.2f, 0.5f, 1.0f, 0.45f, 0.5f);
    // Both the reference loops and the masked walk depend on this preparation, and it must use the
    // row that is later stored in geometryRow.
    ASSERT_EQ(MP_prepareGeometrySets(w, h, row, p.get()), 0);
    ASSERT_GT(p->geometry_needed, 0);
    // The effect mixes channels, so a channel mix-up shows, and it uses only the pixel value
    // passed in. That makes the expected picture the same whether the walk writes elsewhere or in
    // place.
    const auto effect = [](const MP_float3 &o, const unsigned short *) {
        return MP_float3{o.y, o.z * 0.7f, 1.0f - o.x};
    };
    int outside = 0, partly = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = MP_getGeometryOpacity(x, y, w, h, row, p.get());
            outside += !(t > 0.0f);
            partly += t > 0.0f && t < 1.0f;
        }
    ASSERT_GT(outside, 0);
    ASSERT_GT(partly, 0);
    for (int mode : {0, 3, 9, 19, 33, 55, 64}) {
        // Mode 0 does not blend by itself and only mixes with the source below full opacity, so it
        // gets an opacity under 1 as well.
        const float opacity = mode == 0 ? 0.45f : 0.8f;
        std::vector<unsigned short> want(src.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t at = (std::size_t(y) * w + std::size_t(x)) * 3;
                const MP_float3 o = mp_nbh::readPixel(&src[at]);
                const float t = MP_getGeometryOpacity(x, y, w, h, row, p.get());
                // Written as !(t > 0) so that a NaN opacity would count as outside, the same test
                // as in the pixel count above. Outside pixels receive the source, not what the
                // destination held.
                if (!(t > 0.0f))
                    mp_nbh::storePixel(&want[at], o);
                else
                    MP_storeLayered(&want[at], o, effect(o, &src[at]), mode, opacity, t);
            }
        for (int kind = 0; kind < 3; ++kind) {
            // Both pictures are made anew for each kind, since the in-place runs overwrite their
            // input. Kind 0 writes to another picture; kinds 1 and 2 write over the source, with
            // and without the template argument.
            std::vector<unsigned short> in = src, out(src.size(), 0x1234);
            unsigned short *dst = kind == 0 ? out.data() : in.data();
            MP_CurvesState st;
            MP_setBandFrame(st, w, h, in.data(), dst, mode, opacity);
            st.geometryRow = row;
            TaskFuncParams job{};
            job.shared = &st;
            job.params = p.get();
            // One job covers all rows, so the walk runs on the calling thread and no band borders
            // enter the comparison.
            job.ystart = 0;
            job.yend = h;
            if (kind == 1)
                mp_point::maskedRows<true>(job, effect);
            else
                mp_point::maskedRows(job, effect);
            ASSERT_EQ(kind == 0 ? out : in, want) << "mode " << mode << " kind " << kind;
        }
    }
}

TEST_F(OperatorHelpersTest, GeometryEmptyRow)
{
    auto p = zeroBlock();
    // Counts left from an earlier preparation must be reset even when the row holds no set, or
    // later code would go on masking with sets that are gone.
    p->geometry_needed = 9;
    p->geometry_addam = 3;
    ASSERT_EQ(MP_prepareGeometrySets(50, 40, 4, p.get()), 0);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(p->geometry_addam, 0);
    EXPECT_EQ(p->geometry_subam, 0);
}

TEST_F(OperatorHelpersTest, GeometryAdditiveSetInsideAndOutside)
{
    auto p = zeroBlock();
    // Hard-edged ellipse, half size 0.25, centred.
    setGeometry(p.get(), 2, 5, 1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(100, 100, 2, p.get()), 0);
    EXPECT_EQ(p->geometry_needed, 1);
    EXPECT_EQ(p->geometry_addam, 1);
    EXPECT_EQ(p->geometry_addidx[0], 5);
    EXPECT_EQ(p->geometry_subam, 0);

    // The centre 0.5 on 100 pixels is column and row 50, and the half size is about 25 pixels, so
    // an offset of 24 lies inside and 26 outside.
    EXPECT_EQ(MP_getGeometryOpacity(50, 50, 100, 100, 2, p.get()), 1.0f);
    EXPECT_GT(MP_getGeometryOpacity(50 + 24, 50, 100, 100, 2, p.get()), 0.9f);
    EXPECT_GT(MP_getGeometryOpacity(50, 50 - 24, 100, 100, 2, p.get()), 0.9f);
    // Outside the additive set there is no effect.
    EXPECT_EQ(MP_getGeometryOpacity(50 + 26, 50, 100, 100, 2, p.get()), 0.0f);
    // Each offset alone is below 25, but together they lie sqrt(18² + 18²) = 25.46 pixels away,
    // just past the ellipse.
    EXPECT_EQ(MP_getGeometryOpacity(50 + 18, 50 + 18, 100, 100, 2, p.get()), 0.0f); // ellipse, not square
    EXPECT_EQ(MP_getGeometryOpacity(0, 0, 100, 100, 2, p.get()), 0.0f);
    // Pixels outside the prepared image are outside every set.
    EXPECT_EQ(MP_getGeometryOpacity(100, 50, 100, 100, 2, p.get()), 0.0f);
    EXPECT_EQ(MP_getGeometryOpacity(50, -1, 100, 100, 2, p.get()), 0.0f);
}

TEST_F(OperatorHelpersTest, GeometrySubtractiveAndOtherTypes)
{
    auto p = zeroBlock();
    // The half size is about 12 pixels around (30, 30). With no additive set the starting opacity
    // is 1 everywhere, and the subtractive set takes its share away from that.
    setGeometry(p.get(), 0, 0, 2.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(60, 60, 0, p.get()), 0);
    EXPECT_EQ(p->geometry_subam, 1);
    EXPECT_EQ(p->geometry_subidx[0], 0);
    // Only subtractive sets: full effect outside, none in the middle.
    EXPECT_EQ(MP_getGeometryOpacity(2, 2, 60, 60, 0, p.get()), 1.0f);
    EXPECT_EQ(MP_getGeometryOpacity(30, 30, 60, 60, 0, p.get()), 0.0f);

    // A set of type 3 is counted but changes no pixel.
    auto q = zeroBlock();
    setGeometry(q.get(), 0, 3, 3.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(60, 60, 0, q.get()), 0);
    EXPECT_EQ(q->geometry_needed, 1);
    EXPECT_EQ(q->geometry_addam, 0);
    EXPECT_EQ(q->geometry_subam, 0);
    for (float v : opacityMap(60, 60, 0, q.get()))
        ASSERT_EQ(v, 1.0f);
}

TEST_F(OperatorHelpersTest, GeometryStrongestAdditiveMinusStrongestSubtractive)
{
    auto p = zeroBlock();
    // Two additive sets over the centre (opacities 0.5 and 0.7), one
    // subtractive set with opacity 0.698: 0.7 - 0.698 falls below 0.0025.
    setGeometry(p.get(), 1, 0, 1.0f, 0.3f, 0.3f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f);
    // Half sizes on 200 pixels are about 60, 20 and 10. Shape 1.0 of the first set is close to a
    // rectangle, so the offset (50, 50) is inside although it lies 70.7 pixels from the centre;
    // shape 0.5 is an ellipse.
    setGeometry(p.get(), 1, 7, 1.0f, 0.1f, 0.1f, 1.0f, 0.5f, 0.7f, 0.5f, 0.5f);
    setGeometry(p.get(), 1, 9, 2.0f, 0.05f, 0.05f, 1.0f, 0.5f, 0.698f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(200, 200, 1, p.get()), 0);
    EXPECT_EQ(p->geometry_needed, 3);
    EXPECT_EQ(p->geometry_addam, 2);
    EXPECT_EQ(p->geometry_addidx[0], 0);
    EXPECT_EQ(p->geometry_addidx[1], 7);
    EXPECT_EQ(p->geometry_subidx[0], 9);
    // Additive opacities do not sum: the stronger one counts, and 0.7 - 0.698 = 0.002 is dropped
    // to 0. Adding 0.5 and 0.7 first would leave about 0.5 here.
    EXPECT_EQ(MP_getGeometryOpacity(100, 100, 200, 200, 1, p.get()), 0.0f);
    // Inside the small additive set, outside the subtractive one.
    EXPECT_NEAR(MP_getGeometryOpacity(100 + 15, 100, 200, 200, 1, p.get()), 0.7f, 0.01f);
    // Only the large set (near-rectangle shape) reaches the corner region.
    EXPECT_NEAR(MP_getGeometryOpacity(100 + 50, 100 + 50, 200, 200, 1, p.get()), 0.5f, 0.01f);
}

TEST_F(OperatorHelpersTest, GeometryBorderPixelIsOutside)
{
    // Half width chosen so that the border lies exactly 9 pixels from the
    // centre: the x term there is exactly 1.0.
    const float halfW = 0.0890890807f;
    // Guards the premise of the test: (0.0890890807 x 0.999 + 0.001) x 100 is 9 pixels, and the
    // term must be exactly 1.0 in float. If the arithmetic came out differently, the checks below
    // would no longer test the border itself.
    ASSERT_EQ(9.0f * (1.0f / ((halfW * 0.999f + 0.001f) * 100.0f)), 1.0f);
    auto p = zeroBlock();
    setGeometry(p.get(), 3, 0, 1.0f, halfW, 1.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(100, 100, 3, p.get()), 0);
    // Offset 8 is inside and offset 9, on the border, is outside, on both sides of the centre
    // column 50.
    EXPECT_GT(MP_getGeometryOpacity(58, 50, 100, 100, 3, p.get()), 0.0f);
    EXPECT_EQ(MP_getGeometryOpacity(59, 50, 100, 100, 3, p.get()), 0.0f);
    EXPECT_GT(MP_getGeometryOpacity(42, 50, 100, 100, 3, p.get()), 0.0f);
    EXPECT_EQ(MP_getGeometryOpacity(41, 50, 100, 100, 3, p.get()), 0.0f);
}

TEST_F(OperatorHelpersTest, GeometryPanoramaWrapsColumns)
{
    auto p = zeroBlock();
    // The centre is column 2 and the half width about 10 columns, so the set runs over the left
    // edge. Column 97 is 95 columns away directly but only 5 across the wrap.
    setGeometry(p.get(), 0, 0, 1.0f, 0.1f, 0.5f, 1.0f, 0.5f, 1.0f, 0.02f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(100, 50, 0, p.get()), 0);
    EXPECT_GT(MP_getGeometryOpacity(2, 25, 100, 50, 0, p.get()), 0.0f);
    EXPECT_EQ(MP_getGeometryOpacity(97, 25, 100, 50, 0, p.get()), 0.0f);

    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(MP_prepareGeometrySets(100, 50, 0, p.get()), 0);
    // The mode is switched off before the queries, so the wrapped columns must already be part of
    // what the preparation stored. Column 50 is 48 away in either direction and stays outside.
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(MP_getGeometryOpacity(97, 25, 100, 50, 0, p.get()), 0.0f);
    EXPECT_EQ(MP_getGeometryOpacity(50, 25, 100, 50, 0, p.get()), 0.0f);
}

// A few sets of every kind on a small image, for the runs below.
std::unique_ptr<MP_Params> mixedSets(int row)
{
    // Three additive sets and one subtractive set, with hardness from 0 to 0.9. Set 31 runs over
    // the top of the image, since its centre at 0.1 has a half height of 0.4, and the gaps in the
    // numbering test the index lists.
    auto p = zeroBlock();
    setGeometry(p.get(), row, 0, 1.0f, 0.3f, 0.2f, 0.0f, 0.2f, 0.8f, 0.3f, 0.4f);
    setGeometry(p.get(), row, 4, 2.0f, 0.1f, 0.3f, 0.5f, 0.9f, 0.6f, 0.35f, 0.5f);
    setGeometry(p.get(), row, 6, 1.0f, 0.25f, 0.25f, 0.3f, 0.5f, 1.0f, 0.75f, 0.6f);
    setGeometry(p.get(), row, 31, 1.0f, 0.05f, 0.4f, 0.9f, 1.0f, 0.9f, 0.95f, 0.1f);
    return p;
}

TEST_F(OperatorHelpersTest, GeometryPreparingTwiceGivesTheSameResult)
{
    auto p = mixedSets(6);
    // The copy shows that preparing only reads the row. If it changed the parameters in place, a
    // second preparation would start from altered values and give another map.
    float rowBefore[MP_MAX_PARAMETERSETS];
    std::memcpy(rowBefore, p->p[6], sizeof rowBefore);
    ASSERT_EQ(MP_prepareGeometrySets(80, 60, 6, p.get()), 0);
    const auto first = opacityMap(80, 60, 6, p.get());
    EXPECT_EQ(std::memcmp(rowBefore, p->p[6], sizeof rowBefore), 0);
    ASSERT_EQ(MP_prepareGeometrySets(80, 60, 6, p.get()), 0);
    EXPECT_EQ(opacityMap(80, 60, 6, p.get()), first);
    EXPECT_EQ(p->geometry_needed, 4);
    EXPECT_EQ(p->geometry_addam, 3);
    EXPECT_EQ(p->geometry_subam, 1);
    // The map is neither empty nor full.
    int partial = 0;
    for (float v : first)
        partial += v > 0.0f && v < 1.0f;
    // Counts pixels with a part opacity, so that two equal but trivial maps, all 0 or all 1,
    // cannot pass.
    EXPECT_GT(partial, 100);
}

TEST_F(OperatorHelpersTest, GeometrySameForAnyThreadCountAndAfterFree)
{
    auto p = mixedSets(0);
    MP_resetSettings(1, 1920, 1080);
    ASSERT_EQ(MP_prepareGeometrySets(97, 61, 0, p.get()), 0);
    const auto single = opacityMap(97, 61, 0, p.get());
    MP_resetSettings(16, 1920, 1080);
    // Dropping the tables forces the 16-thread preparation to build them anew, so the map cannot
    // simply be the single-thread result read again.
    MP_freeGeometryTables();
    ASSERT_EQ(MP_prepareGeometrySets(97, 61, 0, p.get()), 0);
    EXPECT_EQ(opacityMap(97, 61, 0, p.get()), single);
    // After a larger image the tables do not shrink, and a smaller one still
    // gives the same result.
    ASSERT_EQ(MP_prepareGeometrySets(400, 300, 0, p.get()), 0);
    ASSERT_EQ(MP_prepareGeometrySets(97, 61, 0, p.get()), 0);
    EXPECT_EQ(opacityMap(97, 61, 0, p.get()), single);
}

TEST_F(OperatorHelpersTest, GeometryFalloffFollowsChangedOpacity)
{
    auto p = zeroBlock();
    setGeometry(p.get(), 0, 2, 1.0f, 0.4f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometrySets(100, 100, 0, p.get()), 0);
    const float full = MP_getGeometryOpacity(65, 50, 100, 100, 0, p.get());
    ASSERT_GT(full, 0.1f);
    ASSERT_LT(full, 0.9f); // soft edge
    // Index 21 is the opacity of set 2. The set is prepared again after the change, and the
    // falloff must follow the new value instead of one kept from the first preparation.
    p->p[0][8 * 2 + 5] = 0.5f;
    ASSERT_EQ(MP_prepareGeometrySets(100, 100, 0, p.get()), 0);
    // Halving is exact in float, so the soft edge can be compared for equality without a
    // tolerance.
    EXPECT_EQ(MP_getGeometryOpacity(65, 50, 100, 100, 0, p.get()), full * 0.5f);
}

TEST_F(OperatorHelpersTest, GeometryBadArguments)
{
    auto p = mixedSets(0);
    EXPECT_EQ(MP_prepareGeometrySets(10, 10, 0, nullptr), -2);
    // Valid rows run from 0 to MP_MAX_PARAMETER - 1; a row outside them gives -2, like a null
    // block, and an empty image gives -7. geometry_needed reads 0 after these failures although
    // the block holds four sets.
    EXPECT_EQ(MP_prepareGeometrySets(10, 10, MP_MAX_PARAMETER, p.get()), -2);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(MP_prepareGeometrySets(10, 10, -1, p.get()), -2);
    EXPECT_EQ(MP_prepareGeometrySets(0, 10, 0, p.get()), -7);
    EXPECT_EQ(p->geometry_needed, 0);
    // Nothing prepared: no pixel lies in a set.
    EXPECT_EQ(MP_getGeometryOpacity(1, 1, 10, 10, 0, p.get()), 0.0f);
}

TEST_F(OperatorHelpersTest, ImageBlendFollowsGeometry)
{
    const int w = 64, h = 48;
    const auto src = noiseImage(w, h, 3, 11);
    const auto eff = noiseImage(w, h, 3, 12);
    auto p = mixedSets(5);
    ASSERT_EQ(MP_prepareGeometrySets(w, h, 5, p.get()), 0);
    std::vector<unsigned short> dst = eff;
    // With a block passed in, even mode 0 at full opacity has work to do: the geometry decides per
    // pixel how much of the layer stays and how much of the source returns.
    ASSERT_EQ(MP_blendLayerImage(w, h, src.data(), dst.data(), 6, 6, 0, 1.0f, p.get()), 0);
    const float k = 1.5259022e-05f;
    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3;
            const float g = MP_getGeometryOpacity(x, y, w, h, 5, p.get());
            if (g <= 0.0f) {
                ++outside;
                ASSERT_EQ(dst[i], src[i]) << x << "," << y;
                ASSERT_EQ(dst[i + 2], src[i + 2]) << x << "," << y;
                continue;
            }
            ++inside;
            MP_float3 e{eff[i] * k, eff[i + 1] * k, eff[i + 2] * k};
            const MP_float3 o{src[i] * k, src[i + 1] * k, src[i + 2] * k};
            // The order matters: the effect is blended and clamped first, then mixed with the
            // source by the geometry's share. The second mix is skipped at a share of 1.
            MP_blendLayerMethodOpacity(o, e, 0, 1.0f);
            if (g < 1.0f)
                MP_mixRGB(o, e, g);
            ASSERT_EQ(dst[i + 1], (unsigned short)(e.y * 65535.0f)) << x << "," << y;
        }
    }
    // Makes sure both branches of the loop were really exercised and that the mask does not cover
    // all or nothing.
    EXPECT_GT(inside, 100);
    EXPECT_GT(outside, 100);
}

} // namespace ophelp_test
