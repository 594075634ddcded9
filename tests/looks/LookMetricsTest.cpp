// The measures the looks are judged by: CIELAB of the engine's pixels,
// CIEDE2000 against the published test pairs of its authors (Sharma, Wu and
// Dalal, 2005), clipping as the display shows it, and the shift of a grey
// patch.
#include "LookMetrics.h"
#include "LookScenes.h"

#include <gtest/gtest.h>

#include <cmath>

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
