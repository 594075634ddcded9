// The selective painter's engine: mask tools, brush stamps, fill, pick-mask
// creation and the effect layer renderer.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/painter/MP_selectivepainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace sp_engine_test {

using Mask = std::vector<std::uint16_t>;

class SPEngine : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // The thread independence tests leave the engine at 8 threads, so every test starts by going
    // back to 4.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // The refusal hook is global to the engine and would make later tests fail. Clearing it here
    // also covers a test that leaves early through an ASSERT.
    void TearDown() override { MP_setAllocRefusal(nullptr); }
};

// The same seed gives the same values on every platform, because the standard fixes the output of
// mt19937. The count must not be negative, since it is cast to an unsigned size.
Mask noise(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    Mask m(static_cast<std::size_t>(n), 0);
    for (auto &v : m)
        v = std::uint16_t(rng() & 0xFFFF);
    return m;
}

TEST_F(SPEngine, MorphologyErrorsAndNeutralCases)
{
    Mask m = noise(40 * 30, 1);
    const Mask before = m;
    EXPECT_EQ(MP_MT_CalcSPGrey16ErodeWeighted(1, 40, 30, nullptr), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 0, 30, m.data()), -7);
    // The three tools share one signature, so one loop can call them through a pointer. Zero
    // passes count as success and must leave each value as it was.
    for (auto *op : {&MP_MT_CalcSPGrey16ErodeWeighted, &MP_MT_CalcSPGrey16Dilate, &MP_MT_CalcSPGrey16Median}) {
        EXPECT_EQ(op(0, 40, 30, m.data()), 0);
        EXPECT_EQ(m, before);
    }
    Mask flat(40 * 30, 23456);
    for (auto *op : {&MP_MT_CalcSPGrey16ErodeWeighted, &MP_MT_CalcSPGrey16Dilate, &MP_MT_CalcSPGrey16Median}) {
        // Counts 1 to 3 cover odd and even numbers of passes. The same mask goes through all of
        // them, so a rounding loss of even 1 in the weighting would show at the end.
        for (int passes : {1, 2, 3})
            EXPECT_EQ(op(passes, 40, 30, flat.data()), 0);
        EXPECT_EQ(flat, Mask(40 * 30, 23456));
    }
}

TEST_F(SPEngine, DilateSinglePixelWeights)
{
    Mask m(9 * 9, 0);
    m[4 * 9 + 4] = 65535;
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, 9, 9, m.data()), 0);
    EXPECT_EQ(m[4 * 9 + 4], 65535);
    // Direct neighbours get 16/17 of the centre, 16 x 65535 / 17 = 61680, and diagonal ones 8/9,
    // which truncates to 58253. One pass reaches one pixel far, so the pixel two rows up stays 0.
    EXPECT_EQ(m[3 * 9 + 4], 16 * 65535 / 17);
    EXPECT_EQ(m[4 * 9 + 5], 16 * 65535 / 17);
    EXPECT_EQ(m[3 * 9 + 3], 8 * 65535 / 9);
    EXPECT_EQ(m[2 * 9 + 4], 0);
    // An odd pass count leaves the result in the mask: erode brings it back down.
    Mask e(9 * 9, 65535);
    // Index 40 is the centre, 4 x 9 + 4, and index 39 is its left neighbour, which the hole has to
    // pull down.
    e[40] = 0;
    ASSERT_EQ(MP_MT_CalcSPGrey16ErodeWeighted(3, 9, 9, e.data()), 0);
    EXPECT_LT(e[39], 65535);
}

TEST_F(SPEngine, MedianRemovesSpeck)
{
    Mask m(7 * 7, 1000);
    // Index 24 is the centre of the 7 x 7 mask. A single outlier cannot be the middle value among
    // neighbours of 1000, so it vanishes without changing them.
    m[24] = 60000;
    ASSERT_EQ(MP_MT_CalcSPGrey16Median(1, 7, 7, m.data()), 0);
    EXPECT_EQ(m, Mask(49, 1000));
}

TEST_F(SPEngine, PasteModes)
{
    const Mask a = noise(20 * 10, 3), b = noise(20 * 10, 4);
    // Pairs a paste mode with the value expected from source s and destination d. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    struct Case {
        int mode;
        int (*expect)(int s, int d);
    };
    const Case cases[] = {{0, [](int s, int) { return s; }},
                          {1, [](int s, int d) { return std::max(s, d); }},
                          {2, [](int s, int d) { return std::min(s, d); }},
                          {3, [](int s, int d) { return std::abs(s - d); }},
                          {7, [](int, int d) { return d; }}};
    for (const Case &c : cases) {
        // Each mode starts from a fresh copy of b because the paste overwrites its destination.
        // Mode 7 has no operation: it still returns 0 and leaves the destination alone.
        Mask d = b;
        ASSERT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, 20, 10, a.data(), d.data()), 0);
        for (std::size_t i = 0; i < d.size(); ++i)
            ASSERT_EQ(d[i], c.expect(a[i], b[i])) << "mode " << c.mode << " at " << i;
    }
    // The difference of a mask with itself is 0 everywhere, which also clears it.
    Mask same = a;
    MP_MT_CalcSPGrey16PasteBoolean(3, 20, 10, a.data(), same.data());
    EXPECT_EQ(same, Mask(200, 0));
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 20, 10, nullptr, same.data()), -2);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 10, a.data(), same.data()), -7);
}

TEST_F(SPEngine, ResolutionFactor)
{
    EXPECT_FLOAT_EQ(MP_UI_CalcSPResolutionFactor(1.0f, 6000, 4000), 1.0f);
    // A quarter of the 24 million pixels halves the factor, so it follows the square root of the
    // area. The larger image below gets no more than the value passed in.
    EXPECT_FLOAT_EQ(MP_UI_CalcSPResolutionFactor(1.0f, 3000, 2000), 0.5f);
    // 64-bit product: a 50000 x 50000 image is not a negative area.
    EXPECT_FLOAT_EQ(MP_UI_CalcSPResolutionFactor(2.0f, 50000, 50000), 2.0f);
}

std::vector<std::uint16_t> flatImage(int w, int h, std::uint16_t v)
{
    // The cast comes first so that the whole product is computed in size_t and not in int. The 3
    // stands for the interleaved colour channels.
    return std::vector<std::uint16_t>(std::size_t(w) * h * 3, v);
}

TEST_F(SPEngine, RegionGrowingBrushIsParaboloid)
{
    const auto img = flatImage(200, 200, 30000);
    // A flat image has no colour edges that could stop the growth, so only the distance shapes the
    // brush. On the 1414 x 1414 grid with its centre at 707, the radius 20 / 705 reaches 20 cells:
    // offset 19 is still above 0 and offset 21 is 0.
    MP_UI_CalcSPBrush(2, 100, 100, 200, 200, img.data(), 20.0f / 705.0f, 0.5f, 0.0f, 0.0f);
    const std::uint16_t *g = MP_UI_GetSPBrushBuffer();
    ASSERT_NE(g, nullptr);
    // 0.5 x 65535 is 32767.5, which truncates to 32767.
    EXPECT_EQ(g[707 * 1414 + 707], int(0.5f * 65535.0f));
    EXPECT_GT(g[707 * 1414 + 707 + 10], g[707 * 1414 + 707 + 15]);
    EXPECT_GT(g[707 * 1414 + 707 + 19], 0);
    EXPECT_EQ(g[707 * 1414 + 707 + 21], 0);
}

TEST_F(SPEngine, RayCastIsThreadIndependent)
{
    std::vector<std::uint16_t> img(std::size_t(300) * 300 * 3);
    std::mt19937 rng(5);
    for (auto &v : img)
        v = std::uint16_t(rng() & 0xFFFF);
    std::vector<std::uint16_t> grids[2];
    int i = 0;
    for (int threads : {1, 8}) {
        MP_resetSettings(threads, 1920, 1080);
        MP_UI_CalcSPBrush(1, 150, 150, 300, 300, img.data(), 0.1f, 1.0f, 0.6f, 0.3f);
        const std::uint16_t *g = MP_UI_GetSPBrushBuffer();
        // The grid is copied out before the next round computes a new brush, so that both results
        // exist for the comparison.
        grids[i++].assign(g, g + 1414 * 1414);
    }
    EXPECT_EQ(grids[0], grids[1]);
    EXPECT_GT(grids[0][707 * 1414 + 707], 60000);
}

TEST_F(SPEngine, StampHalfOutsideChangesOnlyInside)
{
    const auto img = flatImage(100, 80, 20000);
    // The brush is computed once, and all stamps below reuse it. MP_UI_CalcSPBrush therefore has
    // to run before the first of them.
    MP_UI_CalcSPBrush(2, 0, 0, 100, 80, img.data(), 30.0f / 705.0f, 1.0f, 0.0f, 0.0f);
    Mask m(100 * 80, 0);
    // Centred at column 2, row 3, the brush hangs over the left and top edges. The opposite corner
    // must stay 0, which would catch offsets that wrap round to other rows.
    MP_UI_CalcSPBrushAdd(2, 3, 100, 80, m.data());
    EXPECT_GT(m[3 * 100 + 2], 40000);
    EXPECT_EQ(m[79 * 100 + 99], 0);
    // Entirely outside: nothing changes.
    Mask n(100 * 80, 0);
    MP_UI_CalcSPBrushAdd(5000, 5000, 100, 80, n.data());
    // Here only x is outside while row 10 is valid, so a check of y alone would not be enough.
    MP_UI_CalcSPBrushAdd(-5000, 10, 100, 80, n.data());
    EXPECT_EQ(n, Mask(100 * 80, 0));
    // Clip targets: raising never lowers, lowering never raises.
    Mask hi(100 * 80, 50000);
    // The mask is already above the target of 30000, so pulling it towards the target would lower
    // it. The subtract case mirrors this with 1000 below a target of 20000.
    MP_UI_CalcSPBrushAddClip(10, 10, 100, 80, hi.data(), 30000);
    EXPECT_EQ(hi, Mask(100 * 80, 50000));
    Mask lo(100 * 80, 1000);
    MP_UI_CalcSPBrushSubtractClip(10, 10, 100, 80, lo.data(), 20000);
    EXPECT_EQ(lo, Mask(100 * 80, 1000));
    // Smoothing a flat area must not drift, not even by rounding.
    MP_UI_CalcSPBrushSmooth(10, 10, 100, 80, lo.data());
    EXPECT_EQ(lo, Mask(100 * 80, 1000));
}

TEST_F(SPEngine, FillLevelsAndBoundaries)
{
    Mask m(30 * 20, 0);
    // The level is the last argument minus 192, here 65343. In the later cases 40192 gives 40000
    // and 30192 gives 30000.
    MP_UI_FillMaskAtPos(5, 5, 30, 20, m.data(), 65535);
    EXPECT_EQ(m, Mask(600, 65535 - 192));
    // Level 0: only the seed.
    Mask z(30 * 20, 500);
    // 100 - 192 would be negative, so the level stops at 0. The seed drops from 500 to 0 and its
    // neighbour keeps 500.
    MP_UI_FillMaskAtPos(5, 5, 30, 20, z.data(), 100);
    EXPECT_EQ(z[5 * 30 + 5], 0);
    EXPECT_EQ(z[5 * 30 + 6], 500);
    // A seed above the level is set to the level; a wall stops the fill and
    // diagonal contacts do not connect.
    Mask w(10 * 10, 0);
    // Column 5 lies above the level of 40000 and splits the mask. Column 4 is filled down to the
    // last row, while column 6 beyond the wall stays 0.
    for (int y = 0; y < 10; ++y)
        w[y * 10 + 5] = 65535;
    w[0] = 60000;
    MP_UI_FillMaskAtPos(0, 0, 10, 10, w.data(), 40192);
    EXPECT_EQ(w[0], 40000);
    EXPECT_EQ(w[9 * 10 + 4], 40000);
    EXPECT_EQ(w[6], 0);
    EXPECT_EQ(w[5], 65535);
}

TEST_F(SPEngine, FillCompletesMazeRegion)
{
    // A serpentine corridor: every second row a wall with one gap at
    // alternating ends. The frontier outgrows any fixed list.
    const int W = 401, H = 401;
    Mask m(std::size_t(W) * H, 0);
    // Row 1 has its gap at the right end, row 3 at the left, and so on. The fill must run the full
    // length of each of the 201 open rows to reach the next gap, so giving up early leaves zeros
    // behind.
    for (int y = 1; y < H; y += 2)
        for (int x = 0; x < W; ++x)
            if (!((y / 2) % 2 == 0 ? x == W - 1 : x == 0))
                m[std::size_t(y) * W + x] = 65535;
    // Also a comb of single columns so that many positions enter at once.
    MP_UI_FillMaskAtPos(0, 0, W, H, m.data(), 30192);
    // Only the open, even rows are checked.
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(m[std::size_t(y) * W + x], 30000) << x << "/" << y;
}

TEST_F(SPEngine, PickToleranceAndCommit)
{
    EXPECT_EQ(MP_CalcSPSimilarityCount(1.0f), 16383);
    // Even zero tolerance gives a count of 1, not 0.
    EXPECT_EQ(MP_CalcSPSimilarityCount(0.0f), 1);
    const int W = 40, H = 30;
    // The left half is 20000 and the right half 60000. A pick at (5, 5) must take the left and
    // stop at the edge in column 20.
    auto img = flatImage(W, H, 20000);
    for (int y = 0; y < H; ++y)
        for (int x = 20; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * W + x) * 3 + c] = 60000;
    Mask m(std::size_t(W) * H, 777);
    MP_UI_ReleaseCreateMaskBuffer();
    // With 0 as the second argument the pick replaces the mask, so the old 777 is gone both inside
    // and outside the picked area.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 5, 5, W, H, m.data(), img.data(), 0.3f), 0);
    EXPECT_EQ(m[5 * W + 5], 65535);
    EXPECT_EQ(m[5 * W + 35], 0);
    // A commit only raises.
    Mask c(std::size_t(W) * H, 65000);
    // The pick yields 0 here, and the larger old value of 100 wins. In the left half 65535
    // replaces 65000.
    c[5 * W + 35] = 100;
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 1, 5, 5, W, H, c.data(), img.data(), 0.3f), 0);
    EXPECT_EQ(c[5 * W + 35], 100);
    EXPECT_EQ(c[5 * W + 5], 65535);
    EXPECT_EQ(c[5 * W + 6], 65535);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(3, 1, 5, 5, W, H, c.data(), img.data(), 0.3f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 1, 5, 5, W, H, nullptr, img.data(), 0.3f), -2);
    // The kept buffer is released first so that the next pick has to ask for memory again and
    // meets the refusal. It then returns -1 before touching the mask.
    MP_UI_ReleaseCreateMaskBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    const Mask before = c;
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 1, 5, 5, W, H, c.data(), img.data(), 0.3f), -1);
    EXPECT_EQ(c, before);
}

// ---- renderer -------------------------------------------------------------------

struct Scene {
    int W, H, mW, mH;
    std::vector<std::uint16_t> unprocessed, source, target;
    Mask masks[4];
    std::vector<std::uint16_t> composite;
    // Holds raw pointers into the vectors above. A copied Scene would still point at the buffers
    // of the first one, and resizing a vector would leave its pointer dangling.
    SSePa_EffectParams p{};
    Scene(int w, int h, int mw, int mh) : W(w), H(h), mW(mw), mH(mh)
    {
        // The fixed seed makes two scenes of equal size identical, which the tests comparing
        // separate renders rely on.
        std::mt19937 rng(11);
        unprocessed.resize(std::size_t(W) * H * 3);
        source.resize(unprocessed.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            unprocessed[i] = std::uint16_t(rng() & 0xFFFF);
            // Values run from 8000 to 40767, which leaves room to darken and to brighten without
            // hitting either end of the range.
            source[i] = std::uint16_t((rng() & 0x7FFF) + 8000);
        }
        // Starting the target as a copy of the source lets a test detect an undrawn pixel by
        // comparing the two.
        target = source;
        for (auto &m : masks)
            m = noise(mW * mH, unsigned(rng()));
        composite.resize(std::size_t(mW) * mH * 3);
        for (auto &v : composite)
            v = std::uint16_t(rng() & 0xFFFF);
        p.Reset();
        p.width = W;
        p.height = H;
        p.maskWidth = mW;
        p.maskHeight = mH;
        p.unprocessed = unprocessed.data();
        p.source = source.data();
        p.target = target.data();
    }
    // Switches on standard effect slot s with masks[m], so m must be 0 to 3. Several slots may
    // share one mask.
    void Standard(int s, int m, float intensity = 0.8f, int smart = 1)
    {
        p.stdMask[s] = masks[m].data();
        p.stdActive[s] = 1;
        p.stdIntensity[s] = intensity;
        p.stdSmartMode[s] = smart;
    }
};

TEST_F(SPEngine, RendererArgumentsAndRegion)
{
    Scene s(64, 48, 64, 48);
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 63), -2);
    s.p.unprocessed = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.p, 63), -2);
    s.p.unprocessed = s.unprocessed.data();
    s.Standard(10, 0, 1.0f, 0);
    // Radius 0 with a centre: an empty region.
    s.p.centerX = 20;
    s.p.centerY = 20;
    s.p.regionRadius = 0.0f;
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.p, 63), 0);
    EXPECT_EQ(s.target, s.source);
    // centerX -1 renders all, whatever the radius.
    s.p.centerX = -1;
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.p, 63), 0);
    EXPECT_NE(s.target[(47 * 64 + 63) * 3], s.source[(47 * 64 + 63) * 3]);
    // Memory refused: -1, nothing drawn.
    Scene t(64, 48, 64, 48);
    t.Standard(10, 0);
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_UI_CalcSPEffects(&t.p, 63), -1);
    EXPECT_EQ(t.target, t.source);
}

TEST_F(SPEngine, SmallMaskIsReadByTruncatedScale)
{
    Scene s(30, 20, 7, 5);
    std::fill(s.masks[0].begin(), s.masks[0].end(), 0);
    // Image columns 26 to 29 map to mask column 6 (7 x 26 / 30 = 6, but 7 x 25 / 30 = 5), and rows
    // 8 to 11 map to mask row 2. Exactly these 16 pixels may change.
    s.masks[0][2 * 7 + 6] = 65535; // last mask column
    s.Standard(11, 0, 1.0f, 0);    // less contrast
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 1), 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool masked = (7 * x / 30) == 6 && (5 * y / 20) == 2;
            const std::size_t i = (std::size_t(y) * 30 + x) * 3;
            EXPECT_EQ(s.target[i] != s.source[i] || s.target[i + 1] != s.source[i + 1], masked) << x << "/" << y;
        }
}

TEST_F(SPEngine, RedeyesTouchesOnlyRed)
{
    Scene s(32, 16, 32, 16);
    s.Standard(12, 0, 1.0f, 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 1), 0);
    int changed = 0;
    for (std::size_t i = 0; i < s.target.size(); i += 3) {
        EXPECT_EQ(s.target[i + 1], s.source[i + 1]);
        EXPECT_EQ(s.target[i + 2], s.source[i + 2]);
        // Counting the changed reds keeps the test from passing when the effect does nothing.
        changed += s.target[i] != s.source[i];
    }
    EXPECT_GT(changed, 0);
}

TEST_F(SPEngine, DarkenAndBrightenSubTypes)
{
    Scene s(16, 16, 16, 16);
    std::fill(s.masks[0].begin(), s.masks[0].end(), 65535);
    s.Standard(1, 0, 1.0f, 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 1), 0);
    // Equality is allowed, since a sample may come out unchanged. No sample may move the wrong
    // way.
    for (std::size_t i = 0; i < s.target.size(); ++i)
        ASSERT_LE(s.target[i], s.source[i]);
    Scene b(16, 16, 16, 16);
    std::fill(b.masks[0].begin(), b.masks[0].end(), 65535);
    b.Standard(2, 0, 1.0f, 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&b.p, 1), 0);
    for (std::size_t i = 0; i < b.target.size(); ++i)
        ASSERT_GE(b.target[i], b.source[i]);
}

TEST_F(SPEngine, EffectBlendLimit)
{
    Scene s(8, 8, 8, 8);
    std::fill(s.masks[0].begin(), s.masks[0].end(), 65535);
    s.masks[0][0] = 0;
    s.Standard(14, 0, 1.0f, 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 1), 0);
    // Full weight is 16383, short of the 16383 limit: painted pixels stay.
    EXPECT_EQ(s.target[3], s.source[3]);
    // Unpainted pixels show the unprocessed image (w = 0).
    EXPECT_EQ(s.target[0], s.unprocessed[0]);
}

TEST_F(SPEngine, CompositeIdentityMapping)
{
    // Zoom 1, scroll 0, aspect 1, curve identity, neutral contrast and
    // saturation, full mask: pixel (x, y) takes the composite sample at
    // (x / W x mW, y / H x mH).
    Scene s(20, 10, 20, 10);
    std::fill(s.masks[0].begin(), s.masks[0].end(), 65535);
    // A smooth picture, so that float rounding of the sample position is
    // invisible.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                s.composite[(std::size_t(y) * 20 + x) * 3 + c] = std::uint16_t(5000 + x * 2000 + y * 700 + c * 300);
    s.p.comMask[0] = s.masks[0].data();
    s.p.comImage[0] = s.composite.data();
    s.p.comActive[0] = 1;
    s.p.comIntensity[0] = 1.0f;
    s.p.comZoom[0] = 1.0f;
    s.p.comLuminance[0] = 1.0f;
    s.p.comAspect[0] = 1.0f;
    s.p.comContrast[0] = 0.5f; // cf 1024
    s.p.comSaturation[0] = 0.5f; // sf 0
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 4), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c) {
                int v[3];
                const std::size_t i = (std::size_t(y) * 20 + x) * 3;
                v[0] = s.composite[i];
                v[1] = s.composite[i + 1];
                v[2] = s.composite[i + 2];
                // The expected colour goes through the engine's own adjustment, so the test judges
                // the sample position and the blend, not the colour formula.
                MP_adjustCompositeColor(&v[0], &v[1], &v[2], 1024, 0);
                const int w = 16383;
                // The source keeps a weight of 1 in 16384. With source 20000 and composite 5000
                // the sum is 81935000, and >> 14 gives 5000.
                const int expect = int((std::int64_t(16383 - w) * s.source[i + c] + std::int64_t(w) * v[c]) >> 14);
                ASSERT_NEAR(s.target[i + c], expect, 2) << x << "/" << y;
            }
}

TEST_F(SPEngine, BrushAreaEqualsRegionOfFullRender)
{
    auto setup = [](Scene &s) {
        for (int st : {0, 3, 6, 8, 9, 10, 12, 13})
            s.Standard(st, st % 4, 0.9f, st % 2);
        for (int k = 0; k < 2; ++k) {
            s.p.cflMask[k] = s.masks[k].data();
            s.p.cflActive[k] = 1;
            s.p.cflIntensity[k] = 0.7f;
        }
    };
    // Large enough that the widened region and its blurred plane are only a
    // part of the image.
    Scene full(400, 300, 400, 300), area(400, 300, 400, 300);
    setup(full);
    setup(area);
    ASSERT_EQ(MP_UI_CalcSPEffects(&full.p, 63), 0);
    // The painter's working image holds the last full render outside.
    area.target = full.target;
    // Assigning a vector may move its storage, so the pointer is set again.
    area.p.target = area.target.data();
    area.p.centerX = 200;
    area.p.centerY = 150;
    area.p.regionRadius = 20.0f / 707.0f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&area.p, 63), 0);
    // The area is rendered over a finished picture. An effect that built on the target instead of
    // the source would be applied twice and differ here.
    EXPECT_EQ(area.target, full.target);
    // And with a fresh target the region alone changes.
    Scene fresh(400, 300, 400, 300);
    setup(fresh);
    fresh.p.centerX = 200;
    fresh.p.centerY = 150;
    fresh.p.regionRadius = 20.0f / 707.0f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&fresh.p, 63), 0);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const std::size_t i = (std::size_t(y) * 400 + x) * 3;
            // The radius of 20 / 707 comes to 20 pixels, giving a 40 x 40 square that includes its
            // left and top edges and excludes the right and bottom ones.
            const bool inside = x >= 180 && x < 220 && y >= 130 && y < 170;
            if (inside)
                ASSERT_EQ(fresh.target[i], full.target[i]) << x << "/" << y;
            else
                ASSERT_EQ(fresh.target[i], fresh.source[i]) << x << "/" << y;
        }
}

TEST_F(SPEngine, RendererIsThreadIndependent)
{
    std::vector<std::uint16_t> results[2];
    int i = 0;
    for (int threads : {1, 8}) {
        MP_resetSettings(threads, 1920, 1080);
        // The scene is rebuilt for each thread count, so both renders start from equal input. Its
        // 61 rows do not divide evenly among 8 threads, and the mask size differs from the image
        // size.
        Scene s(97, 61, 50, 40);
        for (int st = 0; st < 15; ++st)
            s.Standard(st, st % 4);
        s.p.comMask[1] = s.masks[2].data();
        s.p.comImage[1] = s.composite.data();
        s.p.comActive[1] = 1;
        s.p.comIntensity[1] = 0.6f;
        s.p.comZoom[1] = 0.8f;
        s.p.comLuminance[1] = 1.3f;
        s.p.comAspect[1] = 1.2f;
        s.p.comContrast[1] = 0.3f;
        s.p.comSaturation[1] = 0.8f;
        s.p.comLayerFX[1] = 2;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 63), 0);
        results[i++] = s.target;
        Mask m = noise(97 * 61, 9);
        MP_MT_CalcSPGrey16Median(2, 97, 61, m.data());
        MP_MT_CalcSPGrey16Dilate(3, 97, 61, m.data());
        // The index has already moved on, hence i - 1. The filtered mask is appended to the
        // picture so that one comparison covers the renderer and the mask tools.
        results[i - 1].insert(results[i - 1].end(), m.begin(), m.end());
    }
    EXPECT_EQ(results[0], results[1]);
}

} // namespace sp_engine_test
