// The frame and toolkit shared by the neighbourhood operators: radius rule,
// schedules, final blend, tables and the window walk.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/shared/MP_tables.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace nbh_frame_test {

// Tests the building blocks of the neighbourhood operators one at a time against figures worked
// out by hand. Most of them read the engine's one shared neighbourhood state: a test fills the
// fields its worker needs, starts the worker through a schedule or directly, and then reads the
// tables or planes it wrote. That state is not cleared between tests, so a test has to set what it
// relies on. The settings are reset beforehand because the schedule test changes the thread count.
class Neighbourhood : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetStopFlag(0);
    }
};

// The first five fields go into the radius rule; radius and step are the results expected from it.
struct RadiusCase {
    float slider, scaling, unit, multiplier;
    int loopstep;
    int radius, step;
};

TEST_F(Neighbourhood, RadiusAndStepFollowTheSliderAndAreBounded)
{
    // The figures fit a step of radius / multiplier + loopstep in whole numbers: 250 / 10 + 1 =
    // 26, and 9 x 26 = 234 is the largest multiple within 250. Likewise 500 / 10 + 1 = 51 gives
    // 459.
    const RadiusCase cases[] = {
        {0.5f, 1.0f, 1.0f, 10.0f, 1, 234, 26},  // 250, step 26, trimmed to a multiple
        {0.1f, 1.0f, 1.0f, 10.0f, 1, 48, 6},    // 50 is not a multiple of 6
        {0.0f, 1.0f, 1.0f, 10.0f, 1, 1, 1},     // never below 1
        {1.0f, 4.0f, 1.0f, 10.0f, 1, 459, 51},  // 2000 held to 500 before the step
        {0.5f, 1.0f, 1.0f, 1000.0f, 0, 250, 1}, // a step of 0 would never advance
        {NAN, 1.0f, 1.0f, 10.0f, 1, 1, 1},
    };
    for (const RadiusCase &c : cases) {
        MP_Params p{};
        p.previewscalingfactor = c.scaling;
        p.unit_kernel_multiplier = c.unit;
        p.cpu_loopstep_mulitplier = c.multiplier;
        p.loopstep = c.loopstep;
        // No case expects -1, so an output the function fails to write shows up.
        int r = -1, s = -1;
        mp_nbh::neighbourhoodRadius(c.slider, MP_MAX_BL_KERNELSIZE, &p, &r, &s);
        EXPECT_EQ(r, c.radius) << c.slider << " x " << c.scaling;
        EXPECT_EQ(s, c.step) << c.slider << " x " << c.scaling;
        // With the radius a multiple of the step, offsets counted up from -radius land on 0, the
        // pixel's own row: -234 + 9 x 26 = 0.
        EXPECT_EQ(r % s == 0 || r == 1, true);
    }
}

// Counts how often each row is visited.
std::vector<int> g_rowVisits;
// The end row is exclusive. The counters carry no lock, which holds as long as the bands do not
// overlap, since threads then write different elements. The vector must have its full size before
// a schedule starts.
void countRows(TaskFuncParams job)
{
    for (int y = job.ystart; y < job.yend; ++y)
        ++g_rowVisits[std::size_t(y)];
}

TEST_F(Neighbourhood, PassAndRowSchedulesCoverEveryRowOnce)
{
    // Includes more threads than rows (64 for 3), a single row, and heights that do not divide
    // evenly, such as 4097 = 16 x 256 + 1.
    const std::pair<int, int> cases[] = {{1, 385}, {4, 385}, {7, 1000}, {64, 3}, {3, 1}, {16, 4097}};
    for (const auto &[threads, height] : cases) {
        // The pass schedule takes no thread count as an argument, so the count is put into the
        // settings; the row schedule further down is handed it directly.
        MP_resetSettings(threads, 1920, 1080);
        g_rowVisits.assign(std::size_t(height), 0);
        mp_nbh::runPassSchedule(&countRows, MP_neighbourhoodState, nullptr, height, false);
        for (int y = 0; y < height; ++y)
            ASSERT_EQ(g_rowVisits[std::size_t(y)], 1) << "pass, T " << threads << " H " << height << " row " << y;
        // Without clearing the counts, the second schedule would add to those of the first and a
        // correct run would read 2.
        g_rowVisits.assign(std::size_t(height), 0);
        mp_nbh::runRowSchedule(&countRows, MP_neighbourhoodState, nullptr, height, threads);
        for (int y = 0; y < height; ++y)
            ASSERT_EQ(g_rowVisits[std::size_t(y)], 1) << "rows, T " << threads << " H " << height << " row " << y;
    }
}

TEST_F(Neighbourhood, FinalBlendClampsAndMixesByGeometryOpacity)
{
    unsigned short out[3];
    const MP_float3 orig{0.5f, 0.5f, 0.5f};
    // Results beyond 0..1 are held at the ends before the conversion to 16 bits, and the
    // conversion cuts: 0.25 x 65535 = 16383.75 is stored as 16383.
    mp_nbh::blendAndStore(orig, {1.2f, -0.1f, 0.25f}, 1.0f, 0, 1.0f, out);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], (unsigned short)(0.25f * 65535.0f));
    // Half geometry opacity: half way between the source and the result.
    mp_nbh::blendAndStore(orig, {1.0f, 0.0f, 0.5f}, 0.5f, 0, 1.0f, out);
    // Mixing 0.5 with 1.0 in equal parts gives 0.75, and 0.75 x 65535 = 49151.25. The tolerance of
    // 1 leaves the rounding of the mix open.
    EXPECT_NEAR(out[0], 49151, 1);
    EXPECT_NEAR(out[1], 16383, 1);
    EXPECT_NEAR(out[2], 32767, 1);
}

TEST_F(Neighbourhood, LuminancePlaneUsesTruncatedFixedPointWeights)
{
    const int w = 5, h = 3;
    std::vector<unsigned short> img(std::size_t(w) * h * 3, 65535);
    img[3] = 1000; // pixel 1: (1000, 2000, 3000)
    img[4] = 2000;
    img[5] = 3000;
    std::vector<unsigned short> lum(std::size_t(w) * h, 7);
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    // Sets the three fields this test hands to the worker. The pointers refer to local vectors, so
    // another test that uses these planes has to set its own.
    MP_neighbourhoodState.width = w;
    MP_neighbourhoodState.source = img.data();
    MP_neighbourhoodState.luminance = lum.data();
    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlane, MP_neighbourhoodState, &p, h, 2);
    // The truncated weights 4898 + 9617 + 1867 make 16382, two short of 16384, so white comes out
    // as 65527 and not 65535.
    EXPECT_EQ(lum[0], 65527);
    EXPECT_EQ(lum[1], (4898 * 1000 + 9617 * 2000 + 1867 * 3000) >> 14);
    EXPECT_EQ(lum[std::size_t(w) * h - 1], 65527);
}

TEST_F(Neighbourhood, KernelWeightsAreGaussianUpToTheRadius)
{
    MP_Params p{};
    MP_neighbourhoodState.radius = 10;
    // The scale is 65535 / (2 x 10 x 10) = 327.675. It turns a squared distance into a table
    // index: 100 x 327.675 = 32767.5, cut to 32767, where the table holds about exp(-0.5).
    MP_neighbourhoodState.weightScale = mp_nbh::gaussWeightScale(10);
    EXPECT_FLOAT_EQ(MP_neighbourhoodState.weightScale, 327.675f);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_neighbourhoodState, &p, 10, 3);
    const auto weight = [](int dy, int dx) { return MP_kernelWeightTable[500 + dy][500 + dx]; };
    EXPECT_EQ(weight(0, 0), 1.0f);
    EXPECT_EQ(weight(0, 10), MP_getExpTable()[32767]);
    EXPECT_NEAR(weight(0, 10), 0.6065f, 1e-4);
    // Swapping the offsets or flipping both signs keeps the squared distance, so the weights must
    // be equal to the bit and not just close.
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            ASSERT_EQ(weight(dy, dx), weight(dx, dy));
            ASSERT_EQ(weight(dy, dx), weight(-dy, -dx));
        }
    // The index stops at 65535: exp(-1) at the corner.
    EXPECT_NEAR(weight(10, 10), 0.36788f, 1e-4);
}

TEST_F(Neighbourhood, DifferenceTablesAreMirroredAboutMinusHalf)
{
    MP_Params p{};
    // Curve points with y equal to x, so the curve table should come out close to the identity,
    // about 0.5 in its middle.
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = 0.2f * float(i);
    }
    MP_neighbourhoodState.curveExponent = 0.5f;
    mp_nbh::runTableSchedule(&MP_MT_CalcSmoothCurveTables, MP_neighbourhoodState, &p, 5);
    // Index 65536 stands for difference 0. A negative difference d shares its value with -1 - d,
    // so -300 pairs with 299 and -65536 with 65535, and both halves have 65536 entries.
    const auto pw = [](int d) { return MP_diffPowTable[65536 + d]; };
    const auto inv = [](int d) { return MP_diffInvTable[65536 + d]; };
    EXPECT_EQ(pw(-1), pw(0));
    EXPECT_EQ(pw(-300), pw(299));
    EXPECT_FLOAT_EQ(pw(65535), 1.0f);
    EXPECT_FLOAT_EQ(pw(16384), std::sqrt(16384.0f * mp_nbh::kInv65535));
    // The inverse table holds 1 / (difference + 0.05) with the difference scaled to 0..1: 1 / 0.05
    // = 20 at zero and 1 / 1.05 at the far end.
    EXPECT_FLOAT_EQ(inv(0), 20.0f);
    EXPECT_EQ(inv(-1), inv(0));
    EXPECT_FLOAT_EQ(inv(-65536), 1.0f / 1.05f);
    EXPECT_NEAR(MP_curveTable[32768], 0.5f, 0.01f);

    // A band whose end is not past its first entry writes nothing.
    MP_curveTable[100] = -5.0f;
    // The workers are called directly with a hand-made job, so the empty band reaches them as it
    // is and no schedule can filter it out first.
    TaskFuncParams job{};
    job.ystart = 100;
    job.yend = 100;
    job.params = &p;
    job.shared = &MP_neighbourhoodState;
    MP_MT_CalcSmoothCurveTables(job);
    MP_MT_FillCurveTableRow2(job);
    EXPECT_EQ(MP_curveTable[100], -5.0f);
}

// Columns and rows the walk visits for one pixel.
std::vector<std::pair<int, int>> walk(int x, int y, int w, int h, int radius, int step, int halfWidth, int panorama)
{
    // Works on the shared state and gives all rows the same half-width, so the window is a plain
    // rectangle.
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.width = w;
    st.height = h;
    st.radius = radius;
    st.loopStep = step;
    st.panorama = panorama;
    for (int i = 0; i < MP_NBH_KERNEL_SIDE; ++i)
        st.halfWidth[i] = halfWidth;
    std::vector<std::pair<int, int>> seen;
    // The plane index is split back into a (row, column) pair, in the order of the visits.
    mp_nbh::walkNeighbourhood(x, y, st, [&](int, int, std::size_t idx) {
        seen.emplace_back(int(idx) / w, int(idx) % w);
    });
    return seen;
}

TEST_F(Neighbourhood, WindowWalkCutsOrWrapsAtTheBorders)
{
    // Panorama, step 1, hw 3 at x = 0: columns w-3, w-2, w-1, 0, 1, 2, 3.
    auto seen = walk(0, 5, 20, 12, 0, 1, 3, 1);
    // Radius 0 leaves one row, and a vector keeps the visiting order, so the wrapped columns must
    // come first: -3 + 20 = 17.
    std::vector<int> cols;
    for (const auto &s : seen)
        cols.push_back(s.second);
    EXPECT_EQ(cols, (std::vector<int>{17, 18, 19, 0, 1, 2, 3}));

    // Without panorama the same window is cut at column 0.
    seen = walk(0, 5, 20, 12, 0, 1, 3, 0);
    cols.clear();
    for (const auto &s : seen)
        cols.push_back(s.second);
    EXPECT_EQ(cols, (std::vector<int>{0, 1, 2, 3}));

    // Rows stay on the step grid outside panorama mode: y = 1, r = 4, s = 2
    // gives the offsets 0, 2, 4.
    seen = walk(5, 1, 20, 12, 4, 2, 0, 0);
    // Offsets -4 and -2 would give rows -3 and -1. They are dropped and not moved to row 0, which
    // leaves 1, 3 and 5.
    std::set<int> rows;
    for (const auto &s : seen)
        rows.insert(s.first);
    EXPECT_EQ(rows, (std::set<int>{1, 3, 5}));
    // In panorama mode they start at row 0 exactly.
    seen = walk(5, 1, 20, 12, 4, 2, 0, 1);
    rows.clear();
    for (const auto &s : seen)
        rows.insert(s.first);
    // Counting starts again at row 0 in steps of 2 and stops within y + radius = 5, so the pixel's
    // own row 1 is not among those visited.
    EXPECT_EQ(rows, (std::set<int>{0, 2, 4}));
    // The bottom is cut at the last row.
    seen = walk(5, 11, 20, 12, 4, 1, 0, 0);
    rows.clear();
    for (const auto &s : seen)
        rows.insert(s.first);
    // Row 11 is the last of 12, so the offsets 1 to 4 fall away while the upper half still reaches
    // 11 - 4 = 7.
    EXPECT_EQ(*rows.rbegin(), 11);
    EXPECT_EQ(*rows.begin(), 7);
}

} // namespace nbh_frame_test
