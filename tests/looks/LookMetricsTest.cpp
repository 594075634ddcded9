// The measures the looks are judged by: CIELAB of the engine's pixels,
// CIEDE2000 against the published test pairs of its authors (Sharma, Wu and
// Dalal, 2005), clipping as the display shows it, and the shift of a grey
// patch.
#include "tools/looks/LookGates.h"
#include "tools/looks/LookMetrics.h"
#include "tools/looks/LookScenes.h"
#include "tools/looks/LookPhotos.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <random>
#include <tuple>

namespace {
namespace look_metrics_test {

using namespace Looks;

TEST(LookMetrics, DeltaE2000MatchesThePublishedPairs)
{
    struct SPair { SLab x, y; double expected; };
    const SPair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const SPair &p : pairs) {
        EXPECT_NEAR(DeltaE2000(p.x, p.y), p.expected, 1e-4);
        EXPECT_NEAR(DeltaE2000(p.y, p.x), p.expected, 1e-4); // symmetric
    }
    EXPECT_EQ(DeltaE2000({40.0, 10.0, -5.0}, {40.0, 10.0, -5.0}), 0.0);
}

TEST(LookMetrics, LabOfKnownColours)
{
    struct SCase { std::uint16_t r, g, b; SLab lab; };
    const SCase cases[] = {
        {65535, 65535, 65535, {100.0, 0.0, 0.0}},
        {0, 0, 0, {0.0, 0.0, 0.0}},
        {65535, 0, 0, {53.24, 80.09, 67.20}},
        {0, 65535, 0, {87.73, -86.18, 83.18}},
        {0, 0, 65535, {32.30, 79.19, -107.86}},
    };
    for (const SCase &c : cases) {
        const SLab lab = LabFromRGB16(c.r, c.g, c.b);
        EXPECT_NEAR(lab.L, c.lab.L, 0.02);
        EXPECT_NEAR(lab.a, c.lab.a, 0.05);
        EXPECT_NEAR(lab.b, c.lab.b, 0.05);
    }
}

TEST(LookMetrics, ClippingCountsOnlyWhatTheLookClipped)
{
    // Pixels: already black, made black, nearly black (display byte 1), made
    // white, already white, a colour with one channel at full scale.
    const std::vector<std::uint16_t> before = {0, 0, 0,    9000, 9000, 9000, 300, 300, 300,
                                               60000, 60000, 60000, 65535, 65535, 65535, 65535, 100, 100};
    const std::vector<std::uint16_t> after = {0, 0, 0,      200, 255, 100, 256, 0, 0,
                                              65280, 65535, 65300, 65535, 65535, 65535, 65535, 0, 0};
    const SClipping clip = NewlyClipped(before, after);
    EXPECT_DOUBLE_EQ(clip.black, 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(clip.white, 1.0 / 6.0);
}

TEST(LookMetrics, GreyPatchShiftSeparatesLightnessFromCast)
{
    const SLab grey = LabFromRGB16(30000, 30000, 30000);
    const SLab lighter = LabFromRGB16(36000, 36000, 36000);
    const SLab tinted = LabFromRGB16(30000, 30000, 33000);
    const SPatchShift brighter = PatchShift(grey, lighter);
    EXPECT_GT(brighter.whole, 4.0);
    EXPECT_NEAR(brighter.cast, 0.0, 0.05);
    const SPatchShift cast = PatchShift(grey, tinted);
    EXPECT_GT(cast.cast, 2.0);
    EXPECT_GE(cast.whole, cast.cast - 1e-9);
}

TEST(LookMetrics, ChromaAndMeanDifference)
{
    const std::vector<std::uint16_t> greys = {20000, 20000, 20000, 50000, 50000, 50000};
    const std::vector<std::uint16_t> reds = {50000, 10000, 10000, 50000, 10000, 10000};
    EXPECT_NEAR(MeanChroma(greys), 0.0, 1e-3);
    EXPECT_GT(MeanChroma(reds), 40.0);
    EXPECT_DOUBLE_EQ(MeanDeltaE(reds, reds), 0.0);
    EXPECT_NEAR(MeanDeltaE(greys, reds), (DeltaE2000(LabFromRGB16(20000, 20000, 20000), LabFromRGB16(50000, 10000, 10000)) +
                                          DeltaE2000(LabFromRGB16(50000, 50000, 50000), LabFromRGB16(50000, 10000, 10000))) / 2.0,
                1e-9);
}

TEST(LookMetrics, ChannelClippingCountsAnyChannelAtEitherEnd)
{
    struct SCase { std::uint16_t r, g, b; bool clipped; };
    const SCase cases[] = {
        {30000, 30000, 30000, false},
        {30000, 65535, 30000, true},  // one channel at full scale
        // The levels the program's 8-bit writer stores: the high byte.
        {30000, 65280, 30000, true},  // the loader's 8-bit 255, white in the file
        {30000, 65407, 30000, true},
        {30000, 65279, 30000, false}, // level 254
        {255, 30000, 30000, true},    // level 0
        {30000, 30000, 256, false},   // level 1
        {257, 257, 257, false},       // level 1 of an 8-bit photo
        {0, 0, 0, true},
    };
    std::vector<std::uint16_t> all;
    int clipped = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
        EXPECT_DOUBLE_EQ(ChannelClippedShare({c.r, c.g, c.b}), c.clipped ? 1.0 : 0.0);
        all.insert(all.end(), {c.r, c.g, c.b});
        clipped += c.clipped ? 1 : 0;
    }
    EXPECT_DOUBLE_EQ(ChannelClippedShare(all), double(clipped) / double(std::size(cases)));
    EXPECT_EQ(ChannelClippedShare({}), 0.0);
    // Every code of the two end bytes counts, at either end and in the split.
    for (int code = 0; code < 65536; code += 1) {
        if (code > 255 && code < 65280)
            continue;
        const std::uint16_t v = std::uint16_t(code);
        const SChannelEnds ends = ChannelClippedEnds({30000, v, 30000});
        ASSERT_EQ(ends.low, code <= 255 ? 1.0 : 0.0) << code;
        ASSERT_EQ(ends.high, code >= 65280 ? 1.0 : 0.0) << code;
    }
}

TEST(LookMetrics, LightnessWhiteAndGreyShares)
{
    // White as the file stores it, a grey, a red.
    const std::vector<std::uint16_t> pixels = {65280, 65300, 65535, 30000, 30000, 30000, 50000, 8000, 8000};
    EXPECT_DOUBLE_EQ(WhiteShare(pixels), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(ShareBelowChroma(pixels, 2.0), 2.0 / 3.0);
    EXPECT_NEAR(MeanLightness(pixels),
                (LabFromRGB16(65280, 65300, 65535).L + LabFromRGB16(30000, 30000, 30000).L +
                 LabFromRGB16(50000, 8000, 8000).L) / 3.0, 1e-9);
}

TEST(LookMetrics, GreyShiftFollowsOnlyTheNearlyGreyPixels)
{
    // Two nearly grey pixels and a red one; the look warms the greys and
    // turns the red to blue.
    const std::vector<std::uint16_t> before = {30000, 30000, 30500, 50000, 50000, 50000, 50000, 8000, 8000};
    const std::vector<std::uint16_t> after = {31000, 30000, 28000, 51000, 50000, 47000, 8000, 8000, 50000};
    const SGreyShift shift = GreyShift(before, after);
    const auto lab = [](const std::vector<std::uint16_t> &v, int i) { return LabFromRGB16(v[i * 3], v[i * 3 + 1], v[i * 3 + 2]); };
    EXPECT_NEAR(shift.a, (lab(after, 0).a - lab(before, 0).a + lab(after, 1).a - lab(before, 1).a) / 2.0, 1e-9);
    EXPECT_NEAR(shift.b, (lab(after, 0).b - lab(before, 0).b + lab(after, 1).b - lab(before, 1).b) / 2.0, 1e-9);
    EXPECT_GT(shift.b, 3.0);
    EXPECT_DOUBLE_EQ(shift.share, 2.0 / 3.0);
    const SGreyShift none = GreyShift({50000, 8000, 8000}, {8000, 8000, 50000});
    EXPECT_EQ(none.share, 0.0);
    EXPECT_EQ(none.b, 0.0);
}

TEST(LookMetrics, MeanSaturationIsTheHsvOne)
{
    // Saturations 1, 0.5, 0 (black) and 0 (grey).
    const std::vector<std::uint16_t> pixels = {65535, 32768, 0, 40000, 40000, 20000, 0, 0, 0, 9000, 9000, 9000};
    EXPECT_NEAR(MeanSaturation(pixels), 1.5 / 4.0, 1e-12);
    // Each pixel's own saturation raised 1.3 times, at most to full.
    EXPECT_NEAR(MeanSaturationCeiling(pixels, 1.3), 1.65 / 4.0, 1e-12);
}

namespace blockiness {

// A soft gradient with a little fixed noise, as an 8-bit JPEG decodes a
// clear sky; `blockStep` adds to every 8 x 8 block its own offset of up to
// that many 8-bit levels, the grid a coarse compression leaves; `busy`
// makes the noise strong, a picture with nothing flat in it.
SScene sky(int blockStep, int busy = 1)
{
    SScene s;
    s.key = QStringLiteral("sky");
    s.width = 160;
    s.height = 96;
    s.jpeg = true;
    std::mt19937 noise(7), blocks(11);
    std::uniform_int_distribution<int> jitter(-busy, busy), offset(-blockStep, blockStep);
    std::vector<int> blockOffset(std::size_t(s.width / 8 * (s.height / 8)));
    for (int &o : blockOffset)
        o = offset(blocks);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const int o = blockOffset[std::size_t(y / 8 * (s.width / 8) + x / 8)];
            const int base = 120 + x / 16 + y / 24 + jitter(noise) + o;
            for (const int c : {base - 30, base, base + 60})
                s.pixels.push_back(std::uint16_t(std::clamp(c, 0, 255) * 257));
        }
    return s;
}

} // namespace blockiness

TEST(LookMetrics, BlockinessShowsTheGridAndOnlyOnFlatAreas)
{
    const SScene clean = blockiness::sky(0), blocky = blockiness::sky(3), busy = blockiness::sky(0, 40);
    const SSource source = DescribeSource(clean, true);
    ASSERT_GT(source.blockiness.share, 0.9);
    EXPECT_NEAR(source.blockiness.excess, 0.0, 0.2);

    // The sky made blocky on purpose, measured as a look's result, fails
    // the gate of every category.
    const SPictureFigures made = MeasureResult(source, blocky.pixels, false);
    ASSERT_TRUE(made.blockJudged);
    EXPECT_GT(made.blockAfter.excess, made.blockBefore.excess + 1.0);
    for (const char *category : {"natural", "surreal", "artistic"}) {
        const QStringList failures = GateFailures(QLatin1String(category), false, made);
        ASSERT_EQ(failures.size(), 1) << category;
        EXPECT_TRUE(failures.front().startsWith(QStringLiteral("block edges"))) << failures.front().toStdString();
    }

    // The positive control: a JPEG scene whose grid already shows by at
    // least a level, amplified uniformly by 2 around its mean, fails; a
    // ratio of steps would not see it, since the steps inside grow alike.
    const SScene shown = blockiness::sky(4);
    const SSource shownSource = DescribeSource(shown, true);
    ASSERT_GE(shownSource.blockiness.excess, 1.0);
    std::vector<std::uint16_t> doubled = shown.pixels;
    for (std::uint16_t &v : doubled)
        v = std::uint16_t(std::clamp(32768 + 2 * (int(v) - 32768), 0, 65535));
    const SPictureFigures amplified = MeasureResult(shownSource, doubled, false);
    EXPECT_GT(amplified.blockAfter.excess - amplified.blockBefore.excess, kMaxBlockExcessRiseOther);
    EXPECT_FALSE(GateFailures(QStringLiteral("artistic"), false, amplified).filter(QStringLiteral("block edges")).isEmpty());

    // Flattening the grain inside clean blocks shows no grid: a smooth
    // gradient without noise is no blockier than the source.
    SScene flat = blockiness::sky(0, 0);
    const SPictureFigures smoothed = MeasureResult(source, flat.pixels, false);
    EXPECT_TRUE(GateFailures(QStringLiteral("natural"), false, smoothed).filter(QStringLiteral("block edges")).isEmpty());

    // Between the limits: a rise of 0.75 levels fails a natural look, not
    // an artistic one.
    SPictureFigures between = made;
    between.blockBefore.excess = 0.2;
    between.blockAfter.excess = 0.95;
    EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, between).size(), 1);
    EXPECT_TRUE(GateFailures(QStringLiteral("artistic"), false, between).isEmpty());

    // Nothing flat: the picture is not judged for blocks.
    const SSource noisy = DescribeSource(busy, true);
    EXPECT_LT(noisy.blockiness.share, kMinSmoothShare);
    EXPECT_FALSE(MeasureResult(noisy, blocky.pixels, false).blockJudged);
    // Not a JPEG at its own size: not judged either.
    SScene scaled = blocky;
    scaled.jpeg = false;
    EXPECT_FALSE(MeasureResult(DescribeSource(scaled, true), blocky.pixels, false).blockJudged);
}

// A dark photo with a little flat sky (3 % of the picture) is judged.
TEST(LookMetrics, AFewSmoothBlocksAreJudged)
{
    SScene dark = blockiness::sky(0, 40);
    // Two rows of flat blocks across the top: 2 of 12 block rows, cut to a
    // quarter of the width, about 4 % of the picture.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                dark.pixels[(std::size_t(y) * std::size_t(dark.width) + std::size_t(x)) * 3 + std::size_t(c)] = 20000;
    const SSource source = DescribeSource(dark, true);
    ASSERT_GE(source.blockiness.share, kMinSmoothShare);
    ASSERT_LT(source.blockiness.share, 0.05);
    EXPECT_TRUE(MeasureResult(source, dark.pixels, false).blockJudged);
}

// Black as the source holds it (every display byte the same, at most 2)
// and what a look makes of it: a pixel whose bytes end more than 3 apart is
// tinted, a neutral lift is not; a faintly tinted dark ground, a dark brown
// groove, a dark grey and a bright pixel are no near-black neutral pixels.
TEST(LookMetrics, BlackGroundSeesColourAddedToBlack)
{
    const auto level = [](int byte) { return std::uint16_t(byte * 257); };
    struct SPixel
    {
        int before[3], after[3];
    };
    const SPixel pixels[] = {
        {{0, 0, 0}, {6, 0, 0}},       // black turned dark red: tinted
        {{1, 1, 1}, {13, 2, 3}},      // a black level turned red: tinted
        {{0, 0, 0}, {5, 5, 5}},       // a neutral lift
        {{2, 2, 2}, {5, 2, 2}},       // three levels apart: not yet
        {{1, 1, 0}, {5, 5, 1}},       // a faint tint drawn out: not neutral
        {{2, 1, 0}, {9, 1, 0}},       // a brown groove: not neutral either
        {{3, 3, 3}, {9, 0, 0}},       // past the near-black levels
        {{200, 200, 200}, {90, 0, 0}}, // bright
        {{0, 0, 0}, {0, 0, 0}},
    };
    std::vector<std::uint16_t> before, after;
    for (const SPixel &p : pixels)
        for (int c = 0; c < 3; ++c) {
            before.push_back(level(p.before[c]));
            after.push_back(level(p.after[c]));
        }
    const SBlackGround black = BlackGround(before, after);
    EXPECT_DOUBLE_EQ(black.share, 5.0 / 9.0);
    EXPECT_DOUBLE_EQ(black.tinted, 2.0 / 5.0);
    EXPECT_GT(black.after.a, 0.5); // the reds weigh in
    EXPECT_LT(black.spreadBefore, 0.5);
    EXPECT_GT(black.spreadAfter, black.spreadBefore);
    EXPECT_EQ(BlackGround({}, {}).share, 0.0);
}

// The whites are the source's pale, nearly neutral pixels: white paper is,
// a grey and a bright yellow petal (L* 97, chroma 90) are not; their mean L*
// follows them, and the whole picture's spread is its L* deviation.
TEST(LookMetrics, WhitesAreThePaleNeutralPixels)
{
    const std::vector<std::uint16_t> before = {62000, 62000, 61000, 30000, 30000, 30000, 65535, 65535, 0};
    const std::vector<std::uint16_t> after = {50000, 50000, 49000, 30000, 30000, 30000, 65535, 65535, 0};
    const SWhites whites = Whites(before, after);
    EXPECT_DOUBLE_EQ(whites.share, 1.0 / 3.0);
    EXPECT_NEAR(whites.before, LabFromRGB16(62000, 62000, 61000).L, 1e-9);
    EXPECT_NEAR(whites.after, LabFromRGB16(50000, 50000, 49000).L, 1e-9);
    EXPECT_DOUBLE_EQ(PictureSpread({30000, 30000, 30000, 30000, 30000, 30000}), 0.0);
    const double light = LabFromRGB16(60000, 60000, 60000).L, dark = LabFromRGB16(9000, 9000, 9000).L;
    EXPECT_NEAR(PictureSpread({60000, 60000, 60000, 9000, 9000, 9000}), (light - dark) / 2.0, 1e-9);
}

// Black stays black: a look that tints a tenth or more of a black ground
// (at least 2 % of the picture) fails, unless it states a tinted black and
// the tint has its hue; a glow is not judged; a black ground made uneven
// by more than 1.5 L* fails but on a line drawing. A drawing keeps 0.3 of
// the source's L* spread; a surreal look moves the mean L* by at most 15
// and the whites by at most 8.
TEST(LookGates, BlackDrawingsAndSurrealLooksHaveTheirGates)
{
    SPictureFigures base;
    base.gateScene = true;
    base.photo = true;
    base.lightnessBefore = base.lightnessAfter = 40.0;
    base.spreadBefore = base.spreadAfter = 20.0;
    base.black.share = 0.5;
    base.black.after = {0.5, 0.0, 0.0};
    const SLookTraits plain = TraitsOf(QStringLiteral("verdanepp_v2_16_landscape_dramatic.ini"));
    const SLookTraits warm = TraitsOf(QStringLiteral("cinavopp_v2_08_video_warm.ini"));
    const SLookTraits glow = TraitsOf(QStringLiteral("verdanepp_v2_08_surreal_glow.ini"));
    const SLookTraits charcoal = TraitsOf(QStringLiteral("verdanepp_v2_34_artistic_charcoal.ini"));
    const SLookTraits watercolour = TraitsOf(QStringLiteral("verdanepp_v2_33_artistic_watercolour.ini"));
    ASSERT_LT(plain.blackHue, 0.0);
    ASSERT_GE(warm.blackHue, 0.0);
    ASSERT_TRUE(glow.glow);
    ASSERT_TRUE(charcoal.drawing && charcoal.lines);
    ASSERT_TRUE(watercolour.drawing && !watercolour.lines);
    struct SCase
    {
        const char *what;
        const char *category;
        const SLookTraits *traits;
        double share, tinted, a, b, spreadRise;
        double spreadAfter, lightnessAfter, whitesAfter;
        const char *failure; // the beginning of the one failure, or null
    };
    const SCase cases[] = {
        {"red black", "landscape", &plain, 0.5, 0.92, 1.6, 0.5, 0.0, 20.0, 40.0, 95.0, "black tinted"},
        {"faint noise", "landscape", &plain, 0.5, 0.09, 1.6, 0.5, 0.0, 20.0, 40.0, 95.0, nullptr},
        {"little black", "landscape", &plain, 0.015, 0.92, 1.6, 0.5, 0.0, 20.0, 40.0, 95.0, nullptr},
        {"stated warm", "portrait", &warm, 0.5, 1.0, 1.0, 1.8, 0.0, 20.0, 40.0, 95.0, nullptr},
        {"warm look turned blue", "portrait", &warm, 0.5, 1.0, 0.0, -2.0, 0.0, 20.0, 40.0, 95.0, "black tinted at hue"},
        {"glow halo", "surreal", &glow, 0.5, 0.9, 1.6, 0.5, 3.0, 20.0, 40.0, 95.0, nullptr},
        {"blotches", "artistic", &watercolour, 0.5, 0.0, 0.0, 0.0, 2.5, 20.0, 40.0, 95.0, "black ground uneven"},
        {"strokes on black", "artistic", &charcoal, 0.5, 0.0, 0.0, 0.0, 2.5, 20.0, 40.0, 95.0, nullptr},
        {"blank page", "artistic", &charcoal, 0.0, 0.0, 0.0, 0.0, 0.0, 0.06 * 20.0, 96.0, 95.0, "drawing keeps"},
        {"drawn", "artistic", &charcoal, 0.0, 0.0, 0.0, 0.0, 0.0, 0.31 * 20.0, 60.0, 95.0, nullptr},
        {"not a drawing", "artistic", &plain, 0.0, 0.0, 0.0, 0.0, 0.0, 0.06 * 20.0, 40.0, 95.0, nullptr},
        {"surreal darker", "surreal", &plain, 0.0, 0.0, 0.0, 0.0, 0.0, 20.0, 24.0, 95.0, "surreal mean lightness"},
        {"surreal within", "surreal", &plain, 0.0, 0.0, 0.0, 0.0, 0.0, 20.0, 26.0, 88.0, nullptr},
        {"grey paper", "surreal", &plain, 0.0, 0.0, 0.0, 0.0, 0.0, 20.0, 36.0, 86.0, "whites"},
        {"grey paper, not surreal", "architecture", &plain, 0.0, 0.0, 0.0, 0.0, 0.0, 20.0, 36.0, 76.0, nullptr},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        SPictureFigures f = base;
        f.black.share = c.share;
        f.black.tinted = c.tinted;
        f.black.after = {0.5, c.a, c.b};
        f.black.spreadBefore = 0.1;
        f.black.spreadAfter = 0.1 + c.spreadRise;
        f.spreadAfter = c.spreadAfter;
        f.lightnessAfter = c.lightnessAfter;
        f.whites.share = 0.5;
        f.whites.before = 95.0;
        f.whites.after = c.whitesAfter;
        const QStringList failures = GateFailures(QLatin1String(c.category), false, f, *c.traits);
        if (c.failure) {
            ASSERT_EQ(failures.size(), 1) << failures.join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(failures.front().startsWith(QLatin1String(c.failure))) << failures.front().toStdString();
        } else {
            EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("; ")).toStdString();
        }
    }
}

TEST(LookGates, EachCategoryHasItsLimits)
{
    SPictureFigures base;
    base.photo = true;
    base.clipBefore = 0.02;
    base.saturationBefore = 0.4;
    base.saturationAfter = 0.4;
    base.grey.share = 0.1;
    base.meanDeltaE = 1.0;
    struct SCase
    {
        const char *category;
        bool opening;
        double clipAfter, greyB, saturationAfter, deltaE;
        QStringList starts; // beginnings of the failures, in order
    };
    const QString clip = QStringLiteral("channel clipping"), grey = QStringLiteral("greys"),
                  saturation = QStringLiteral("saturation"), opening = QStringLiteral("opening");
    const SCase cases[] = {
        {"natural", false, 0.0295, 2.9, 0.52, 9.0, {}},
        {"natural", false, 0.0305, -3.1, 0.53, 1.0, {clip, grey, saturation}},
        {"portrait", false, 0.0305, 8.0, 0.8, 1.0, {clip}},
        {"landscape", false, 0.0295, 2.9, 0.8, 1.0, {}},
        {"landscape", false, 0.0295, 8.0, 0.8, 1.0, {grey}},
        {"surreal", false, 0.0495, 8.0, 0.8, 1.0, {}},
        {"artistic", false, 0.0505, 8.0, 0.8, 1.0, {clip}},
        {"natural", true, 0.02, 0.0, 0.4, 4.1, {opening}},
        {"natural", true, 0.02, 0.0, 0.4, 3.9, {}},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.clipAfter << " " << c.deltaE);
        SPictureFigures f = base;
        f.clipAfter = c.clipAfter;
        f.grey.b = c.greyB;
        f.saturationAfter = c.saturationAfter;
        f.meanDeltaE = c.deltaE;
        const QStringList failures = GateFailures(QLatin1String(c.category), c.opening, f);
        ASSERT_EQ(failures.size(), c.starts.size()) << failures.join(QStringLiteral("; ")).toStdString();
        for (int i = 0; i < failures.size(); ++i)
            EXPECT_TRUE(failures.at(i).startsWith(c.starts.at(i))) << failures.at(i).toStdString();
    }
    // The landscape looks keep the mean lightness within 3 L*.
    SPictureFigures land = base;
    land.lightnessBefore = 50.0;
    for (const auto &[after, fails] : {std::pair{46.9, true}, std::pair{47.1, false}, std::pair{53.2, true}}) {
        land.lightnessAfter = after;
        EXPECT_EQ(GateFailures(QStringLiteral("landscape"), false, land).size(), fails ? 1 : 0) << after;
        EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, land).size(), fails ? 1 : 0) << after;
        EXPECT_TRUE(GateFailures(QStringLiteral("portrait"), false, land).isEmpty()) << after;
    }
    // A monochrome result may add 1 point of pure white; a coloured one is
    // judged by its clipping alone.
    SPictureFigures mono = base;
    mono.whiteBefore = 0.02;
    mono.clipAfter = mono.clipBefore;
    for (const auto &[share, white, fails] : {std::tuple{0.995, 0.031, true}, std::tuple{0.995, 0.029, false},
                                              std::tuple{0.98, 0.16, false}}) {
        mono.monochromeShare = share;
        mono.whiteAfter = white;
        EXPECT_EQ(GateFailures(QStringLiteral("artistic"), false, mono).size(), fails ? 1 : 0) << share << " " << white;
    }
    // A monochrome landscape look takes the photo's cast away: its greys
    // are not judged; a coloured one that does the same fails.
    mono.whiteAfter = mono.whiteBefore;
    mono.grey.b = -4.4;
    mono.monochromeShare = 0.995;
    EXPECT_TRUE(GateFailures(QStringLiteral("landscape"), false, mono).isEmpty());
    mono.monochromeShare = 0.98;
    ASSERT_EQ(GateFailures(QStringLiteral("landscape"), false, mono).size(), 1);
    EXPECT_TRUE(GateFailures(QStringLiteral("landscape"), false, mono).at(0).startsWith(grey));
    // On a nearly grey picture the saturation ratio is judged only where the
    // rise can be seen.
    SPictureFigures pale = base;
    for (const auto &[before, after, fails] : {std::tuple{0.0004, 0.0010, false}, std::tuple{0.004, 0.02, true},
                                               std::tuple{0.4, 0.53, true}, std::tuple{0.4, 0.51, false}}) {
        pale.saturationBefore = before;
        pale.saturationAfter = after;
        EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, pale).size(), fails ? 1 : 0) << before << " " << after;
    }
    // What the preview shows is what is saved: full size may clip at most
    // 1 point more than the preview.
    SPictureFigures full = base, preview = base;
    preview.clipBefore = 0.019;
    preview.clipAfter = 0.023;
    full.clipAfter = 0.0335;
    EXPECT_TRUE(PreviewGapFailures(full, preview).isEmpty());
    full.clipAfter = 0.0345;
    EXPECT_EQ(PreviewGapFailures(full, preview).size(), 1);
    // Freeing clipped pixels is no clipping: a look that frees fewer at
    // full size than in the preview clips nothing anew at either.
    full.clipBefore = preview.clipBefore = 0.8;
    full.clipAfter = 0.06;
    preview.clipAfter = 0.03;
    EXPECT_TRUE(PreviewGapFailures(full, preview).isEmpty());
    // A drawn scene has no opening gate: the look a picture opens with is
    // judged on real photos.
    SPictureFigures drawn = base;
    drawn.photo = false;
    drawn.meanDeltaE = 9.0;
    EXPECT_TRUE(GateFailures(QStringLiteral("natural"), true, drawn).isEmpty());
}

// A channel at level 1 or 2 that ends at 0 is no new clipping; one at 3,
// and one at 255, is; a channel at 0 in the source counts before and after.
TEST(LookGates, ANearBlackChannelTakenToBlackIsNotNewlyClipped)
{
    struct SCase
    {
        std::array<int, 3> before, after; // 8-bit levels
        double rise;                      // of the clipped share
    };
    const SCase cases[] = {
        {{1, 40, 60}, {0, 38, 58}, 0.0},   {{2, 2, 30}, {0, 0, 28}, 0.0},  {{3, 40, 60}, {0, 38, 58}, 0.5},
        {{0, 40, 60}, {0, 38, 58}, 0.0},   {{1, 40, 250}, {0, 38, 255}, 0.5}, {{20, 40, 60}, {0, 38, 58}, 0.5},
        // Black on all three channels is a hole however dark it was.
        {{1, 2, 1}, {0, 0, 0}, 0.5},       {{2, 2, 2}, {0, 0, 0}, 0.5},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before[0] << "," << c.before[1] << "," << c.before[2]);
        // Half the picture holds the case, the other half a mid grey that stays.
        SScene scene;
        scene.key = QStringLiteral("dark");
        scene.width = 8;
        scene.height = 2;
        std::vector<std::uint16_t> result;
        for (int i = 0; i < scene.width * scene.height; ++i)
            for (int k = 0; k < 3; ++k) {
                const bool mine = i % 2 == 0;
                // Codes inside the level, not at its edge.
                scene.pixels.push_back(std::uint16_t((mine ? c.before[k] : 128) * 256 + 100));
                result.push_back(std::uint16_t((mine ? c.after[k] : 128) * 256 + 100));
            }
        const SPictureFigures f = MeasureResult(DescribeSource(scene, true), result, false);
        EXPECT_NEAR(f.clipAfter - f.clipBefore, c.rise, 1e-9);
    }
}

// A dark photo whose shadows (channels at levels 1 and 2) a look takes to
// pure black on 1.5 % of the picture at full size and nowhere in the
// preview: a faithful look fails for clipping, any look for the gap.
TEST(LookGates, PureBlackGapsAreClipping)
{
    const auto picture = [](int gaps, const std::array<int, 3> &gap) {
        SScene s;
        s.key = QStringLiteral("evening");
        s.width = 100;
        s.height = 20;
        for (int i = 0; i < s.width * s.height; ++i)
            for (const int c : i < gaps ? gap : std::array<int, 3>{90, 80, 70})
                s.pixels.push_back(std::uint16_t(c * 256 + 100));
        return s;
    };
    const SScene source = picture(30, {1, 1, 2});
    const SPictureFigures full = MeasureResult(DescribeSource(source, true), picture(30, {0, 0, 0}).pixels, false);
    const SPictureFigures preview = MeasureResult(DescribeSource(source, true), source.pixels, false);
    EXPECT_NEAR(full.clipAfter - full.clipBefore, 0.015, 1e-9);
    EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, full).filter(QStringLiteral("channel clipping")).size(), 1);
    ASSERT_EQ(PreviewGapFailures(full, preview).size(), 1);
    EXPECT_TRUE(PreviewGapFailures(full, preview).front().startsWith(QStringLiteral("full size clips")));
}

// What is saved has the tone the preview shows: the change of mean L* the
// look makes at full size lies within 1 L* of the one in the preview,
// whatever the two sources' own lightness.
TEST(LookGates, TheSavedFileKeepsThePreviewsTone)
{
    struct SCase
    {
        double fullBefore, fullAfter, previewBefore, previewAfter;
        bool fails;
    };
    const SCase cases[] = {
        {50.0, 46.13, 50.0, 50.0, true},  // darker by 3.87 at full size only
        {50.0, 49.1, 50.0, 50.0, false},  // within 1 L*
        {50.0, 51.2, 50.0, 50.0, true},   // lighter at full size
        {52.0, 47.0, 51.0, 46.2, false},  // both darker by about 5
        {52.0, 47.0, 51.0, 47.9, true},   // 5 against 3.1
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fullAfter << " " << c.previewAfter);
        SPictureFigures full, preview;
        full.lightnessBefore = c.fullBefore;
        full.lightnessAfter = c.fullAfter;
        preview.lightnessBefore = c.previewBefore;
        preview.lightnessAfter = c.previewAfter;
        const QStringList failures = PreviewGapFailures(full, preview);
        ASSERT_EQ(failures.size(), c.fails ? 1 : 0) << failures.join(QStringLiteral("; ")).toStdString();
        if (c.fails) {
            EXPECT_TRUE(failures.front().startsWith(QStringLiteral("full size moves L*")));
        }
    }
}

// A warm look moves greys towards yellow-orange: the mean shift's hue lies
// between 45 and 95 degrees and a* rises by at most 3. Pink (a* above b*),
// too much red, a green-yellow and a cool shift fail; a faint shift, a
// picture with few greys and a look that is not warm are not judged.
TEST(LookGates, WarmLooksWarmGreysTowardsYellow)
{
    struct SCase
    {
        double a, b;
        bool fails;
    };
    const SCase cases[] = {
        {3.2, 1.5, true},  {9.3, 5.7, true},   {1.5, 3.0, false}, {2.0, 2.1, false}, {2.2, 2.0, true},
        {-0.5, 4.0, true}, {0.2, 4.0, false},  {3.5, 6.0, true},  {-1.0, -3.0, true}, {0.6, 0.5, false},
    };
    SLookTraits warm;
    warm.warm = true;
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        SPictureFigures f;
        f.grey = {c.a, c.b, 0.2};
        EXPECT_EQ(GateFailures(QStringLiteral("portrait"), false, f, warm).filter(QStringLiteral("warm greys")).size(),
                  c.fails ? 1 : 0);
        // Too few greys to judge.
        f.grey.share = 0.04;
        EXPECT_TRUE(GateFailures(QStringLiteral("portrait"), false, f, warm).filter(QStringLiteral("warm greys")).isEmpty());
        f.grey.share = 0.2;
        EXPECT_TRUE(GateFailures(QStringLiteral("portrait"), false, f).filter(QStringLiteral("warm greys")).isEmpty());
    }
    EXPECT_TRUE(TraitsOf(QStringLiteral("verdanepp_v2_29_portrait_warm.ini")).warm);
    EXPECT_TRUE(TraitsOf(QStringLiteral("cinavopp_v2_08_video_warm.ini")).warm);
    EXPECT_FALSE(TraitsOf(QStringLiteral("verdanepp_v2_28_portrait_bw.ini")).warm);
}

// A painting keeps the photo's tone within 10 L* and a face's skin: its
// mean within 10 L* and its spread at most 6 L* above the source's.
TEST(LookGates, PaintingsKeepToneAndFaces)
{
    struct SCase
    {
        double lightness, skin, spread;
        const char *fails; // the failure's beginning, or nothing
    };
    const SCase cases[] = {
        {50.0, 60.0, 5.0, nullptr},          {39.5, 60.0, 5.0, "painting's mean"},
        {60.5, 60.0, 5.0, "painting's mean"}, {41.0, 52.0, 10.5, nullptr},
        {41.0, 49.0, 5.0, "painted face"},     {50.0, 60.0, 11.5, "painted face"},
    };
    SLookTraits painting;
    painting.painting = true;
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lightness << " " << c.skin << " " << c.spread);
        SPictureFigures f;
        f.lightnessBefore = 50.0;
        f.lightnessAfter = c.lightness;
        f.faceJudged = true;
        f.faceBefore.skin = {60.0, 12.0, 18.0};
        f.faceBefore.skinSpread = 5.0;
        f.faceAfter.skin = {c.skin, 12.0, 18.0};
        f.faceAfter.skinSpread = c.spread;
        const QStringList failures = GateFailures(QStringLiteral("artistic"), false, f, painting);
        ASSERT_EQ(failures.size(), c.fails ? 1 : 0) << failures.join(QStringLiteral("; ")).toStdString();
        if (c.fails) {
            EXPECT_TRUE(failures.front().startsWith(QLatin1String(c.fails))) << failures.front().toStdString();
        }
        EXPECT_TRUE(GateFailures(QStringLiteral("artistic"), false, f).isEmpty());
    }
    EXPECT_TRUE(TraitsOf(QStringLiteral("verdanepp_v2_36_artistic_baroque.ini")).painting);
    // The skin's spread as measured: a flat patch has none, a patch half
    // dark and half light the half-difference of their L*.
    std::vector<std::uint16_t> pixels;
    for (int i = 0; i < 8 * 4; ++i)
        for (int k = 0; k < 3; ++k)
            pixels.push_back(i % 8 < 4 ? 20000 : 40000);
    EXPECT_NEAR(LightnessSpread(pixels, 8, {QRect(0, 0, 4, 4)}), 0.0, 1e-6);
    const double dark = LabFromRGB16(20000, 20000, 20000).L, light = LabFromRGB16(40000, 40000, 40000).L;
    EXPECT_NEAR(LightnessSpread(pixels, 8, {QRect(0, 0, 4, 4), QRect(4, 0, 4, 4)}), (light - dark) / 2.0, 1e-6);
}

// The signs of the natural looks on a picture of sky over grass with a
// grey step between: each measure sees its own part, and each look's gate
// holds against the balanced look's figures only where it shows its one
// thing by the stated margin (the deep sky against the source too).
TEST(LookGates, EachNaturalLookShowsItsOwnSign)
{
    const auto picture = [](const std::array<int, 3> &sky, const std::array<int, 3> &grass, int dark, int light) {
        std::vector<std::uint16_t> p;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) {
                const int grey = x < 50 ? dark : light;
                const std::array<int, 3> c = y < 10 ? sky : y < 30 ? std::array<int, 3>{grey, grey, grey} : grass;
                for (const int v : c)
                    p.push_back(std::uint16_t(v * 257));
            }
        return p;
    };
    const std::vector<std::uint16_t> source = picture({110, 160, 230}, {70, 140, 50}, 90, 150);
    const SLookSigns same = LookSigns(source, source, 100, 40);
    EXPECT_NEAR(same.skyShare, 0.25, 1e-9);
    EXPECT_NEAR(same.foliageShare, 0.25, 1e-9);
    EXPECT_NEAR(same.sky, LabFromRGB16(110 * 257, 160 * 257, 230 * 257).L, 1e-6);
    EXPECT_GT(same.localContrast, 0.0);
    // A deeper sky, stronger grass, a flatter grey step.
    const SLookSigns deeper = LookSigns(source, picture({90, 140, 220}, {60, 150, 30}, 110, 130), 100, 40);
    EXPECT_LT(deeper.sky, same.sky - 3.0);
    EXPECT_GT(deeper.foliage, 1.1 * same.foliage);
    EXPECT_LT(deeper.localContrast, same.localContrast);

    SLookSigns reference;
    reference.lightness = 51.0;
    reference.spread = 20.0;
    reference.saturation = 0.40;
    reference.localContrast = 4.0;
    reference.sky = 70.0;
    reference.skySource = 70.5;
    reference.skyShare = reference.foliageShare = 0.3;
    reference.foliage = 40.0;
    struct SCase
    {
        ENaturalSign sign;
        void (*set)(SLookSigns &);
        bool fails;
    };
    const SCase cases[] = {
        {ENaturalSign::Bright, [](SLookSigns &s) { s.lightness = 55.0; }, false},
        {ENaturalSign::Bright, [](SLookSigns &s) { s.lightness = 52.5; }, true},  // 2.5 over the source
        {ENaturalSign::Bright, [](SLookSigns &s) { s.lightness = 58.5; }, true},  // 8.5 over it
        {ENaturalSign::Vivid, [](SLookSigns &s) { s.saturation = 0.47; }, false},
        {ENaturalSign::Vivid, [](SLookSigns &s) { s.saturation = 0.45; }, true},
        {ENaturalSign::Soft, [](SLookSigns &s) { s.spread = 17.9; }, false},
        {ENaturalSign::Soft, [](SLookSigns &s) { s.spread = 18.5; }, true},
        {ENaturalSign::Clear, [](SLookSigns &s) { s.localContrast = 4.5; }, false},
        {ENaturalSign::Clear, [](SLookSigns &s) { s.localContrast = 4.3; }, true},
        {ENaturalSign::DeepSky, [](SLookSigns &s) { s.sky = 67.4; }, false},
        {ENaturalSign::DeepSky, [](SLookSigns &s) { s.sky = 67.7; }, true}, // 2.8 under the source
        {ENaturalSign::DeepSky, [](SLookSigns &s) { s.sky = 71.0, s.skySource = 75.0; }, true}, // over the balanced look's
        {ENaturalSign::DeepSky, [](SLookSigns &s) { s.sky = 70.0, s.skyShare = 0.01; }, false}, // little sky
        {ENaturalSign::Green, [](SLookSigns &s) { s.foliage = 44.5; }, false},
        {ENaturalSign::Green, [](SLookSigns &s) { s.foliage = 43.5; }, true},
        {ENaturalSign::Green, [](SLookSigns &s) { s.foliage = 40.0, s.foliageShare = 0.01; }, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sign));
        SPictureFigures f;
        f.photo = true;
        f.lightnessBefore = 50.0;
        f.saturationBefore = 0.40;
        f.saturationCeiling = 0.52;
        f.signJudged = true;
        f.reference = reference;
        f.signs = reference;
        c.set(f.signs);
        f.lightnessAfter = f.signs.lightness;
        SLookTraits traits;
        traits.sign = c.sign;
        if (c.sign == ENaturalSign::Bright) {
            // A nearly black photo is not judged for brightness.
            SPictureFigures night = f;
            night.lightnessBefore = 10.0;
            night.lightnessAfter = night.signs.lightness = 11.0;
            EXPECT_TRUE(GateFailures(QStringLiteral("natural"), false, night, traits).filter(QStringLiteral("bright")).isEmpty());
        }
        traits.sign = c.sign;
        const QStringList failures = GateFailures(QStringLiteral("natural"), false, f, traits);
        ASSERT_EQ(failures.size(), c.fails ? 1 : 0) << failures.join(QStringLiteral("; ")).toStdString();
        // Held to the balanced look's figures, the look shows nothing.
        f.signs = reference;
        f.lightnessAfter = reference.lightness;
        EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, f, traits).size(), 1);
    }
    // Where the balanced look leaves less room than 1.15 times under the
    // most a natural look may reach (each pixel 1.3 times its saturation, or
    // full saturation), the vivid look goes half the way to that ceiling,
    // and never below the balanced look; where half the way is under a
    // visible rise (0.01), the balanced look's saturation is enough.
    struct SRoom
    {
        double ceiling, balanced, vivid;
        bool fails;
    };
    const SRoom rooms[] = {
        {0.446, 0.392, 0.422, false}, // a grey sky: 1.3 times the source's 0.343
        {0.446, 0.392, 0.415, true},
        {1.000, 0.974, 0.990, false}, // a red flower nearly at full saturation
        {1.000, 0.974, 0.984, true},
        {0.390, 0.280, 0.325, false}, // room enough: 1.15 times the balanced look's
        {0.390, 0.280, 0.318, true},
        {0.400, 0.420, 0.420, false}, // no room left: at least the balanced look's
        {0.400, 0.420, 0.415, true},
        {1.000, 0.984, 0.985, false}, // half the way is 0.008: not a rise anyone sees
        {1.000, 0.984, 0.983, true},
        {0.0297, 0.0283, 0.0283, false}, // a nearly grey sky
        {0.0297, 0.0283, 0.0282, true},
    };
    for (const SRoom &r : rooms) {
        SCOPED_TRACE(testing::Message() << r.ceiling << " " << r.balanced << " " << r.vivid);
        SPictureFigures f;
        f.photo = true;
        f.signJudged = true;
        f.saturationCeiling = r.ceiling;
        f.reference.saturation = r.balanced;
        f.signs.saturation = r.vivid;
        SLookTraits traits;
        traits.sign = ENaturalSign::Vivid;
        EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, f, traits).filter(QStringLiteral("vivid")).size(),
                  r.fails ? 1 : 0);
    }
    // The ceiling is each pixel's own: a saturated bowl on greyish stone,
    // half and half, leaves the stone only 1.3 times its faint colour,
    // whatever the mean saturation of the two.
    {
        SScene bowl;
        bowl.key = QStringLiteral("bowl on stone");
        bowl.width = 8;
        bowl.height = 2;
        for (int i = 0; i < bowl.width * bowl.height; ++i) {
            const bool stone = i % 2 == 1;
            bowl.pixels.insert(bowl.pixels.end(), {std::uint16_t(stone ? 40000 : 60000),
                                                   std::uint16_t(stone ? 34000 : 20000),
                                                   std::uint16_t(stone ? 28000 : 0)});
        }
        const SSource source = DescribeSource(bowl, true);
        const double stoneSaturation = (40000.0 - 28000.0) / 40000.0;
        EXPECT_NEAR(source.saturation, (1.0 + stoneSaturation) / 2.0, 1e-9);
        EXPECT_NEAR(source.saturationCeiling, (1.0 + 1.3 * stoneSaturation) / 2.0, 1e-9);
        SPictureFigures f = MeasureResult(source, bowl.pixels, false);
        f.signJudged = true;
        f.reference.saturation = source.saturation + 0.002;
        SLookTraits traits;
        traits.sign = ENaturalSign::Vivid;
        // Over half the way to that ceiling, far under half the way to the
        // mean's (1.3 times the mean saturation).
        f.signs.saturation = source.saturation + 0.025;
        EXPECT_TRUE(GateFailures(QStringLiteral("natural"), false, f, traits).filter(QStringLiteral("vivid")).isEmpty());
        f.signs.saturation = source.saturation + 0.002; // only the balanced look's
        EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, f, traits).filter(QStringLiteral("vivid")).size(), 1);
    }
    // A sign is not judged on a picture flat enough that what it asks lies
    // under an 8-bit step: softness where a tenth of the L* spread does,
    // clarity on a nearly flat cut whose local contrast does; both are on a
    // picture a little wider or more detailed. Each figure a little short of
    // its sign.
    struct SFloor
    {
        ENaturalSign sign;
        double SLookSigns::*figure;
        double value, shortBy, floor;
        const char *gate;
    };
    const SFloor floors[] = {
        {ENaturalSign::Soft, &SLookSigns::spread, 1.85, 0.95, kMinJudgedSpread, "soft"},
        {ENaturalSign::Soft, &SLookSigns::spread, 5.5, 0.95, kMinJudgedSpread, "soft"},
        {ENaturalSign::Clear, &SLookSigns::localContrast, 0.15, 1.05, kMinJudgedContrast, "clear"},
        {ENaturalSign::Clear, &SLookSigns::localContrast, 0.6, 1.05, kMinJudgedContrast, "clear"},
    };
    for (const SFloor &c : floors) {
        SCOPED_TRACE(testing::Message() << c.gate << " " << c.value);
        SPictureFigures f;
        f.photo = true;
        f.signJudged = true;
        f.reference.*c.figure = c.value;
        f.signs.*c.figure = c.value * c.shortBy;
        SLookTraits traits;
        traits.sign = c.sign;
        EXPECT_EQ(GateFailures(QStringLiteral("natural"), false, f, traits).filter(QLatin1String(c.gate)).size(),
                  c.value < c.floor ? 0 : 1);
    }
    EXPECT_EQ(TraitsOf(QStringLiteral("verdanepp_v2_05_natural_sky.ini")).sign, ENaturalSign::DeepSky);
    EXPECT_EQ(TraitsOf(QStringLiteral("verdanepp_v2_01_natural_balanced.ini")).sign, ENaturalSign::None);
}

// The skin of a listed face (the astronaut's patches, drawn here in one
// skin colour on a grey backdrop): hue within 8 degrees, chroma within 25 %,
// lightness within 8 L* for the natural and portrait looks; the high-key
// look may lift the face, the low-key one darken it by half the backdrop's
// darkening; a monochrome result is judged by lightness alone.
TEST(LookGates, FacesKeepTheirSkin)
{
    using RGB = std::array<int, 3>;
    const RGB skin = {200, 150, 120}, backdrop = {150, 150, 160}; // L* 66.1 C* 27.5 h 57.3; L* 62.4
    const auto picture = [](const QString &key, int width, int height, const RGB &face, const RGB &back) {
        SScene s;
        s.key = key;
        s.width = width;
        s.height = height;
        const QRect behind = QRect(300, 10, 50, 80);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (const int c : behind.contains(x, y) ? back : face)
                    s.pixels.push_back(std::uint16_t(c * 257));
        return s;
    };
    const SScene source = picture(QStringLiteral("astronaut"), 512, 512, skin, backdrop);
    const SSource described = DescribeSource(source, true);
    ASSERT_TRUE(described.face.has_value());
    const QString hue = QStringLiteral("skin hue"), chroma = QStringLiteral("skin chroma"),
                  lightness = QStringLiteral("skin lightness");
    struct SCase
    {
        const char *category;
        EFaceLightness rule;
        RGB face, back;
        QStringList starts;
    };
    const SCase cases[] = {
        {"natural", EFaceLightness::Kept, skin, backdrop, {}},
        {"natural", EFaceLightness::Kept, {205, 148, 125}, backdrop, {hue}},       // h 48.1
        {"natural", EFaceLightness::Kept, {190, 155, 110}, backdrop, {hue}},       // h 76.4
        {"portrait", EFaceLightness::Kept, {220, 140, 80}, backdrop, {chroma}},    // orange: C* 50.6
        {"portrait", EFaceLightness::Kept, {185, 160, 145}, backdrop, {chroma}},   // pale: C* 13.1
        {"portrait", EFaceLightness::Kept, {150, 105, 80}, backdrop, {lightness}}, // L* 48.5
        {"portrait", EFaceLightness::Kept, {170, 122, 95}, backdrop, {lightness}}, // L* 55.4
        {"portrait", EFaceLightness::Free, {235, 190, 160}, backdrop, {}},         // L* 80.2
        // The backdrop darkened by 19.7 L*, the face by 17.6: no low key.
        {"portrait", EFaceLightness::OverDark, {150, 105, 80}, {100, 100, 110}, {lightness}},
        // The backdrop darkened by 36.7 L*, the face by 17.6.
        {"portrait", EFaceLightness::OverDark, {150, 105, 80}, {60, 60, 70}, {}},
        {"portrait", EFaceLightness::OverDark, {163, 116, 90}, backdrop, {lightness}}, // L* 53.0
        {"portrait", EFaceLightness::Kept, {158, 158, 158}, {158, 158, 158}, {}},      // monochrome, L* 65.1
        {"portrait", EFaceLightness::Kept, {120, 120, 120}, {120, 120, 120}, {lightness}},
        {"artistic", EFaceLightness::Kept, {220, 140, 80}, backdrop, {}},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.face[0] << "," << c.face[1] << "," << c.face[2]);
        const SPictureFigures f =
            MeasureResult(described, picture(source.key, 512, 512, c.face, c.back).pixels, false);
        ASSERT_TRUE(f.faceJudged);
        const QStringList failures = GateFailures(QLatin1String(c.category), false, f, c.rule).filter(QStringLiteral("skin"));
        ASSERT_EQ(failures.size(), c.starts.size()) << failures.join(QStringLiteral("; ")).toStdString();
        for (int i = 0; i < failures.size(); ++i)
            EXPECT_TRUE(failures.at(i).startsWith(c.starts.at(i))) << failures.at(i).toStdString();
    }
    // The patches follow the photo scaled (its preview, a large camera
    // picture), not a cut of it nor a photo of another name.
    const SScene large = picture(QStringLiteral("astronaut 1024x1024"), 1024, 1024, skin, backdrop);
    const std::optional<SFaceAreas> scaled = FaceOf(large);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->skin.front(), QRect(380, 230, 40, 30));
    EXPECT_EQ(scaled->backdrop, QRect(600, 20, 100, 160));
    EXPECT_TRUE(FaceOf(picture(QStringLiteral("astronaut preview"), 856, 856, skin, backdrop)).has_value());
    EXPECT_FALSE(FaceOf(picture(QStringLiteral("astronaut cut"), 512, 512, skin, backdrop)).has_value());
    EXPECT_FALSE(FaceOf(picture(QStringLiteral("astronaut"), 512, 300, skin, backdrop)).has_value());
    EXPECT_FALSE(FaceOf(picture(QStringLiteral("astronauts"), 512, 512, skin, backdrop)).has_value());
    EXPECT_FALSE(DescribeSource(picture(QStringLiteral("chelsea"), 512, 512, skin, backdrop), true).face.has_value());
}

// A look that keeps red and greys the rest: a red leaf muted from
// 200,54,34 to 127,66,64 fails, one kept as it was passes, and so does a
// leaf that changes a little; one pushed to pure red fails the other way.
TEST(LookGates, TheKeptColourKeepsItsStrength)
{
    const auto picture = [](int leaves, std::array<std::uint16_t, 3> leaf, std::array<std::uint16_t, 3> rest) {
        SScene s;
        s.key = QStringLiteral("leaf");
        s.width = 100;
        s.height = 20;
        for (int i = 0; i < s.width * s.height; ++i)
            for (const std::uint16_t c : i < leaves ? leaf : rest)
                s.pixels.push_back(std::uint16_t(c * 257));
        return s;
    };
    const double red = HueDegrees(LabFromRGB16(65535, 0, 0));
    const SScene source = picture(500, {200, 54, 34}, {60, 140, 50}); // red leaves among green ones
    const SSource described = DescribeSource(source, true);
    struct SCase
    {
        std::array<std::uint16_t, 3> leaf;
        bool fails;
    };
    const SCase cases[] = {
        {{127, 66, 64}, true}, {{200, 54, 34}, false}, {{195, 56, 37}, false}, {{255, 0, 0}, true}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaf[0] << "," << c.leaf[1] << "," << c.leaf[2]);
        const SPictureFigures f = MeasureResult(described, picture(500, c.leaf, {110, 110, 110}).pixels, false, red);
        ASSERT_TRUE(f.keptJudged);
        // Only the leaves count: the green turned grey is what the look does.
        EXPECT_NEAR(f.kept.share, 0.25, 1e-9);
        EXPECT_EQ(GateFailures(QStringLiteral("artistic"), false, f).filter(QStringLiteral("kept colour")).size(),
                  c.fails ? 1 : 0);
    }
    // The rest must go grey: green leaves left green fail, greyed to a
    // sixth of their chroma they pass.
    for (const auto &[rest, fails] : {std::pair{std::array<std::uint16_t, 3>{60, 140, 50}, true},
                                      std::pair{std::array<std::uint16_t, 3>{104, 116, 102}, false}}) {
        const SPictureFigures f = MeasureResult(described, picture(500, {200, 54, 34}, rest).pixels, false, red);
        ASSERT_TRUE(f.restJudged);
        EXPECT_NEAR(f.kept.restShare, 0.75, 1e-9);
        EXPECT_EQ(GateFailures(QStringLiteral("artistic"), false, f).filter(QStringLiteral("other colours")).size(),
                  fails ? 1 : 0)
            << rest[1];
    }
    // The greyed rest keeps its lightness within 6 L*: green leaves
    // (L* 51.6) greyed to a light grey (L* 66.8) fail.
    SLookTraits keeping;
    for (const auto &[grey, fails] : {std::pair{110, false}, std::pair{120, false}, std::pair{165, true}}) {
        const SPictureFigures f = MeasureResult(described, picture(500, {200, 54, 34}, {std::uint16_t(grey),
                                                std::uint16_t(grey), std::uint16_t(grey)}).pixels, false, red);
        EXPECT_EQ(GateFailures(QStringLiteral("artistic"), false, f, keeping).filter(QStringLiteral("greyed colours")).size(),
                  fails ? 1 : 0)
            << grey;
    }
    // The band the look states: an orange red 13 degrees of CIELAB hue
    // from the kept red is kept in a band of 15 degrees either side,
    // neither kept nor rest in one of 10 (it lies in the margin between
    // them), and rest in one of 4.
    const SScene orange = picture(500, {230, 100, 20}, {60, 140, 50});
    const double orangeHue = HueDegrees(LabFromRGB16(230 * 257, 100 * 257, 20 * 257));
    ASSERT_NEAR(orangeHue - red, 13.0, 1.0);
    const SSource orangeSource = DescribeSource(orange, true);
    const std::vector<std::uint16_t> orangeGreyed = picture(500, {120, 120, 120}, {110, 110, 110}).pixels;
    EXPECT_NEAR(MeasureResult(orangeSource, orangeGreyed, false, red, 15.0).kept.share, 0.25, 1e-9);
    const SPictureFigures narrow = MeasureResult(orangeSource, orangeGreyed, false, red, 10.0);
    EXPECT_FALSE(narrow.keptJudged);
    EXPECT_NEAR(narrow.kept.restShare, 0.75, 1e-9);
    EXPECT_NEAR(MeasureResult(orangeSource, orangeGreyed, false, red, 4.0).kept.restShare, 1.0, 1e-9);
    // The band "Red stays" states holds the crimsons it keeps (CIELAB hue 7
    // to 19 here) and a pure red, not the browns of wood and skin.
    const auto stated = std::find_if(std::begin(kKeepingLooks), std::end(kKeepingLooks), [](const SKeepingLook &k) {
        return qstrcmp(k.file, "verdanepp_v2_39_artistic_red_accent.ini") == 0;
    });
    ASSERT_NE(stated, std::end(kKeepingLooks));
    const double middle = (stated->lowHue + stated->highHue) / 2.0, half = (stated->highHue - stated->lowHue) / 2.0;
    for (const auto &[kept, colour] : {std::pair{true, std::array<std::uint16_t, 3>{200, 0, 90}},
                                       std::pair{true, std::array<std::uint16_t, 3>{180, 10, 60}},
                                       std::pair{true, std::array<std::uint16_t, 3>{255, 0, 0}},
                                       std::pair{false, std::array<std::uint16_t, 3>{150, 90, 60}}}) {
        const SScene crimson = picture(500, colour, {60, 140, 50});
        const SPictureFigures f = MeasureResult(DescribeSource(crimson, true), crimson.pixels, false, middle, half);
        EXPECT_EQ(f.keptJudged, kept) << colour[0] << "," << colour[1] << "," << colour[2];
    }
    // Not judged: a look that keeps no colour, and a picture with hardly
    // any of it (one pixel in two thousand).
    const std::vector<std::uint16_t> muted = picture(500, {127, 66, 64}, {110, 110, 110}).pixels;
    EXPECT_FALSE(MeasureResult(described, muted, false).keptJudged);
    const SScene few = picture(1, {200, 54, 34}, {60, 140, 50});
    EXPECT_FALSE(MeasureResult(DescribeSource(few, true), picture(1, {127, 66, 64}, {110, 110, 110}).pixels, false,
                               red)
                     .keptJudged);
}

// Two looks that must differ: the mean over a set's photos decides, so a
// photo where they come close is outweighed by others where they do not.
TEST(LookGates, LooksThatMustDifferAreJudgedOverTheSet)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> code(0, 65535);
    std::vector<std::uint16_t> photo(3 * 64 * 64);
    for (std::uint16_t &c : photo)
        c = std::uint16_t(code(random));
    std::vector<std::uint16_t> near = photo, far = photo;
    for (std::size_t i = 0; i < photo.size(); i += 3) {
        near[i] = std::uint16_t(std::min(65535, photo[i] + 600)); // a slight red cast
        far[i + 2] = std::uint16_t(photo[i + 2] / 3);             // the blue mostly gone
    }
    const double close = MeanDeltaE(photo, near), apart = MeanDeltaE(photo, far);
    ASSERT_LT(close, kMinDistinctDeltaE);
    ASSERT_GT(apart, kMinDistinctDeltaE);
    const QString other = QStringLiteral("b.ini");
    EXPECT_EQ(DistinctFailures(other, {close}).size(), 1);
    EXPECT_TRUE(DistinctFailures(other, {apart}).isEmpty());
    EXPECT_EQ(DistinctFailures(other, {5.9, 6.0}).size(), 1);
    EXPECT_TRUE(DistinctFailures(other, {4.0, 8.1}).isEmpty());
    EXPECT_TRUE(DistinctFailures(other, {}).isEmpty()); // no photo measured
}

// A folder of photos gives every picture the program opens, whatever its
// format, and names each file it leaves out with the reason: a JPEG, a PNG,
// a TIFF and a WebP are taken (the folder once gave its JPEGs alone and
// judged a folder of 16 photos on 7), a text file is skipped.
TEST(LookPhotos, AFolderGivesEveryPictureTheProgramOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FIBITMAP *bitmap = FreeImage_Allocate(16, 12, 24);
    ASSERT_NE(bitmap, nullptr);
    const std::pair<const char *, FREE_IMAGE_FORMAT> pictures[] = {
        {"a.jpg", FIF_JPEG}, {"b.png", FIF_PNG}, {"c.tif", FIF_TIFF}, {"d.webp", FIF_WEBP}};
    for (const auto &[name, format] : pictures)
        ASSERT_TRUE(FreeImage_Save(format, bitmap, qPrintable(dir.filePath(QLatin1String(name))), 0)) << name;
    FreeImage_Unload(bitmap);
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("taken at dusk\n");
    notes.close();

    QStringList names;
    for (const QString &path : PhotoFiles(dir.path()))
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), "a.jpg b.png c.tif d.webp");
    const SPhotoFolder folder = ScanPhotoFolder(dir.path());
    ASSERT_EQ(folder.skipped.size(), 1);
    EXPECT_TRUE(folder.skipped.front().startsWith(QStringLiteral("notes.txt: "))) << folder.skipped.front().toStdString();
    for (const QString &path : folder.files) {
        SScene photo;
        QString error;
        EXPECT_TRUE(LoadPhoto(path, 0, &photo, &error)) << path.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(photo.width, 16) << path.toStdString();
    }
    EXPECT_TRUE(ScanPhotoFolder(dir.filePath(QStringLiteral("missing"))).files.isEmpty());
}

// The scenes are what the figures rest on: the same on every run, of the
// requested size, with the grey patches truly grey and the fog flat.
TEST(LookScenes, ScenesAreFixedAndFitTheirPurpose)
{
    const std::vector<SScene> a = ReferenceScenes(150, 100), b = ReferenceScenes(150, 100);
    ASSERT_EQ(a.size(), 6u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].key.toStdString());
        EXPECT_EQ(a[i].width, 150);
        EXPECT_EQ(a[i].height, 100);
        ASSERT_EQ(a[i].pixels.size(), 150u * 100u * 3u);
        EXPECT_EQ(a[i].pixels, b[i].pixels);
        for (const QRect &patch : a[i].neutralPatches) {
            const SLab lab = MeanLab(a[i].pixels, a[i].width, patch);
            EXPECT_LT(std::hypot(lab.a, lab.b), 1.0);
        }
    }
    // The charts carry six grey patches each; the interior spans a wide
    // range, the fog a narrow one.
    const auto lightnessRange = [](const SScene &s) {
        double lo = 100.0, hi = 0.0;
        for (std::size_t i = 0; i < s.pixels.size(); i += 3) {
            const double L = LabFromRGB16(s.pixels[i], s.pixels[i + 1], s.pixels[i + 2]).L;
            lo = std::min(lo, L);
            hi = std::max(hi, L);
        }
        return hi - lo;
    };
    EXPECT_EQ(a[2].neutralPatches.size(), 6u);
    EXPECT_EQ(a[5].neutralPatches.size(), 6u);
    EXPECT_GT(lightnessRange(a[0]), 85.0);
    EXPECT_LT(lightnessRange(a[4]), 45.0);
}

} // namespace look_metrics_test
} // namespace
