/*
 * Tests how an exposure is brought into line with a master, from the threshold bitmaps and their
 * equality measures up to the shift, rotation, zoom and detail searches. The pictures are rendered
 * from a sum of sine waves, so an exposure with a known displacement has exact pixels.
 * referenceOf() makes the master's smoothed bitmap, which a search compares with the exposure
 * before changing that exposure in place. The tests then read the return code, the agreement
 * before and after, the reported box and the pixels. Code 0 means that the exposure was changed;
 * the negative codes leave it as it was.
 */
#include "engine/hdr/MP_align.h"

#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace AlignTestLocal {

using Image = std::vector<unsigned short>;
using Bitmap = std::vector<unsigned char>;

// A smooth texture: a few sinusoids of wavelengths 15..60 pixels in random
// directions, evaluated at any real position so that shifted, turned and
// scaled copies are exact rather than resampled.
struct Texture {
    struct Wave {
        // kx and ky are radians per pixel along each axis, so together they hold the direction and
        // the wavelength.
        float kx, ky, phase, amplitude;
    };
    std::vector<Wave> waves;

    explicit Texture(unsigned seed, float shortest = 15.0f, float longest = 60.0f)
    {
        // A fixed seed makes a texture repeatable. The standard fixes the generator's numbers but
        // not those of the distribution, so another standard library can give other waves for the
        // same seed.
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (int i = 0; i < 6; ++i) {
            const float angle = u(rng) * 6.2831853f;
            const float wavelength = shortest + (longest - shortest) * u(rng);
            // A wavelength of 15 pixels gives 0.42 radians per pixel, one of 60 gives 0.10.
            const float k = 6.2831853f / wavelength;
            // Braces evaluate their entries from left to right, so the phase draws its random
            // number before the amplitude. The amplitude is at least 0.3, which keeps the total in
            // at() above zero.
            waves.push_back({k * std::cos(angle), k * std::sin(angle), u(rng) * 6.2831853f, 0.3f + 0.7f * u(rng)});
        }
    }
    // 0..1
    float at(float x, float y) const
    {
        float v = 0.0f, total = 0.0f;
        for (const Wave &w : waves) {
            v += w.amplitude * std::sin(w.kx * x + w.ky * y + w.phase);
            total += w.amplitude;
        }
        // Dividing by the sum of the amplitudes bounds the waves to -1..1, and the rest of the
        // line moves that to 0..1.
        return 0.5f + 0.5f * v / total;
    }
};

// RGB48 image whose pixel (x, y) shows the texture at map(x, y); the
// channels share one luminance ramp (lo..hi of the 16-bit range).
Image render(const Texture &t, int w, int h, const std::function<void(float, float, float *, float *)> &map,
             float lo = 0.05f, float hi = 0.9f)
{
    Image im(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sx = float(x), sy = float(y);
            // The map goes from the output pixel to the place it shows. A map of x - 3 therefore
            // moves the content three columns to the right.
            map(float(x), float(y), &sx, &sy);
            // With the defaults, v runs from 0.05 to 0.9 and green from about 3276 to 58981, so no
            // channel reaches the 16-bit limit.
            const float v = lo + (hi - lo) * t.at(sx, sy);
            unsigned short *p = &im[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)(v * 0.9f * 65535.0f);
            p[1] = (unsigned short)(v * 65535.0f);
            p[2] = (unsigned short)(v * 0.8f * 65535.0f);
        }
    return im;
}

void identity(float x, float y, float *sx, float *sy)
{
    *sx = x;
    *sy = y;
}

Image flat(int w, int h, unsigned short v) { return Image(std::size_t(w) * h * 3, v); }

// The master's smoothed bitmap, as the series builds it.
Bitmap referenceOf(const Image &master, int w, int h)
{
    Bitmap bitmap(std::size_t(w) * h), scratch(std::size_t(w) * h);
    // The thresholds are not needed here, and null is accepted for them. The smoothing that
    // follows must be part of the reference, because the exposure's bitmap is smoothed too before
    // the two are compared.
    MP_calcMTB(-1, master.data(), bitmap.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, bitmap.data(), scratch.data());
    return bitmap;
}

// Mean absolute difference of the green channel (0..1) over the window
// [x0, x1) x [y0, y1).
double meanDiff(const Image &a, const Image &b, int w, int x0, int y0, int x1, int y1)
{
    double sum = 0.0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The + 1 picks green, the channel that carries the full ramp value.
            const std::size_t i = (std::size_t(y) * w + x) * 3 + 1;
            sum += std::abs(int(a[i]) - int(b[i])) / 65535.0;
            ++n;
        }
    // The window must hold at least one pixel, as n is the divisor. Callers inset it from the
    // border to leave out pixels that have no source after a move.
    return sum / n;
}

class AlignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        // Tests that depend on the level count or the preset start from 4 levels and preset 1. The
        // rotation test needs this, since its angle lies on the grid of preset 1.
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAlignQuality(1);
        MP_UI_CalcZoomTable(1);
    }
    // The quality test leaves another preset behind, so it is put back here. The level count is
    // set again by the next SetUp.
    void TearDown() override { MP_UI_SetAlignQuality(1); }
};

using MtbTest = AlignTest;

// --- bitmaps ------------------------------------------------------------------------------

// A horizontal ramp of 100 distinct grey levels: the bands split it at the
// quantiles, brightest band at the top.
TEST_F(MtbTest, BandsFollowTheQuantilesOfARamp)
{
    // The ten rows are identical, so one column is exactly one percent of the pixels and a
    // quantile can be read as a column number.
    const int w = 100, h = 10;
    Image im(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                im[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(600 * x + 300);

    struct Case {
        int levels;
        std::vector<int> bandStart; // first column of each band
    };
    // Quantile columns: 17 % -> 17, 33 % -> 33, 50 % -> 50, 66 % -> 66, 83 % -> 83, 95 % -> 95.
    const Case cases[] = {{2, {0, 95}}, {4, {0, 17, 50, 83}}, {6, {0, 17, 33, 50, 66, 83}}};
    for (const Case &c : cases) {
        MP_UI_SetAlignMTBSize(c.levels);
        Bitmap b(std::size_t(w) * h);
        float low = -1, middle = -1, high = -1;
        MP_calcMTB(1, im.data(), b.data(), w, h, &low, &middle, &high);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int band = 0;
                // Finds the last band that starts at or before the column. With four levels,
                // column 40 is past 17 but not yet at 50, so it belongs to band 1.
                while (band + 1 < int(c.bandStart.size()) && x >= c.bandStart[band + 1])
                    ++band;
                ASSERT_EQ(b[std::size_t(y) * w + x], band) << c.levels << " levels, column " << x;
            }
        EXPECT_LT(low, middle);
        EXPECT_LT(middle, high);
        // The upper threshold is the grey of the column at that quantile: column 83 gives 50100 /
        // 65535 = 0.764 and column 95 gives 0.874. The tolerance is about 131 grey levels, less
        // than a quarter of the step between columns.
        EXPECT_NEAR(high, (600.0f * (c.levels == 2 ? 95 : 83) + 300.0f) / 65535.0f, 0.002f);
    }
}

TEST_F(MtbTest, FlatImageLandsInTheTopBandWithEqualThresholds)
{
    const int w = 30, h = 20;
    const Image im = flat(w, h, 30000);
    for (int levels : {2, 4, 6}) {
        MP_UI_SetAlignMTBSize(levels);
        // 77 is not a possible band number, so a byte that was never written shows up in the loop
        // below.
        Bitmap b(std::size_t(w) * h, 77);
        // Three different start values, so the thresholds can be equal only if they were written.
        float low = -1, middle = -2, high = -3;
        MP_calcMTB(-1, im.data(), b.data(), w, h, &low, &middle, &high);
        EXPECT_EQ(low, middle);
        EXPECT_EQ(middle, high);
        for (unsigned char v : b)
            ASSERT_EQ(v, levels - 1) << levels << " levels";
    }
}

TEST_F(MtbTest, QualityPresetsAndTheirPrintout)
{
    // The table rows fill this struct by position, so the order of the members has to match the
    // columns.
    struct Row {
        int quality;
        float scrollRadius;
        int zoomSteps, rotateAnglesteps, rotateCentersteps, maxPasses, rowsMaxnochange, detailMaxnochange, rate;
    };
    const Row rows[] = {
        {0, 0.06f, 10, 8, 1, 4, 20, 20, 80},
        {1, 0.1f, 20, 10, 2, 5, 30, 30, 100},
        {2, 0.16f, 30, 12, 3, 6, 40, 60, 100},
        {3, 0.24f, 40, 14, 4, 7, 50, 90, 100},
        {4, 0.3f, 360, 325, 7, 7, 70, 120, 200},
        {7, 0.1f, 20, 10, 2, 5, 30, 30, 100}, // out of range acts as 1
        {-1, 0.1f, 20, 10, 2, 5, 30, 30, 100},
    };
    MP_UI_SetAlignMTBSize(6);
    for (const Row &r : rows) {
        MP_UI_SetAlignQuality(r.quality);
        // Read again after the preset was chosen, so the values belong to the current row of the
        // table.
        const MP_AlignSettings &s = *MP_getAlignSettings();
        EXPECT_EQ(s.scrollRadius, r.scrollRadius) << r.quality;
        EXPECT_EQ(s.zoomSteps, r.zoomSteps) << r.quality;
        EXPECT_EQ(s.rotateAnglesteps, r.rotateAnglesteps) << r.quality;
        EXPECT_EQ(s.rotateCentersteps, r.rotateCentersteps) << r.quality;
        EXPECT_EQ(s.maxPasses, r.maxPasses) << r.quality;
        EXPECT_EQ(s.scrollRowsMaxnochange, r.rowsMaxnochange) << r.quality;
        EXPECT_EQ(s.detailMaxnochange, r.detailMaxnochange) << r.quality;
        EXPECT_EQ(s.rotateAbtastrate, r.rate) << r.quality;
        // One column of the table serves both sampling rates, since the presets give them the same
        // value.
        EXPECT_EQ(s.zoomCenterabtastrate, r.rate) << r.quality;
        EXPECT_EQ(s.percentilForEqual, 0.99f);
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6); // presets leave the level count alone

    MP_UI_SetVerbose(1);
    // The printout needs the verbose flag, which is raised for this one call and lowered again so
    // that the other tests stay quiet.
    testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(7);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    const std::string rule = "----------------------------------------- \r\n";
    // rfind with position 0 can match only at the very beginning, so this checks how the text
    // starts. The request was 7, yet the printout names 1, the preset in effect.
    EXPECT_EQ(out.rfind(rule + "Align Quality: 1\r\n" + rule + "MP_align_mtb_size              : 6\r\n", 0), 0u)
        << out;
    EXPECT_NE(out.find("MP_align_scroll_radius         : 0.100000\r\n"), std::string::npos);
    EXPECT_NE(out.find("MP_align_rotate_singleskip     : 1\r\n" + rule), std::string::npos);
}

// Brute-force four-tap box: taps -1..+2, clamped, truncating after each pass.
Bitmap box4Reference(const Bitmap &b, int w, int h)
{
    // Positions beyond the edge repeat the edge pixel, so the window has four taps everywhere and
    // the divisor stays 4.
    auto cl = [](int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); };
    Bitmap tmp(b.size()), out(b.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = -1; k <= 2; ++k)
                s += b[std::size_t(y) * w + cl(x + k, w)];
            // The fraction is dropped after this pass and again after the next, so the result can
            // differ from a single division by 16. Taps of 3, 3, 3 and 2 give 11 / 4 = 2.
            tmp[std::size_t(y) * w + x] = (unsigned char)(s / 4);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = -1; k <= 2; ++k)
                s += tmp[std::size_t(cl(y + k, h)) * w + x];
            out[std::size_t(y) * w + x] = (unsigned char)(s / 4);
        }
    return out;
}

TEST_F(MtbTest, BoxSmoothingMatchesTheFourTapBoxOnEveryPath)
{
    struct Case {
        int w, h, levels;
    };
    // The sizes include widths with and without a remainder by eight, and pictures hardly wider
    // than the window, where clamping affects nearly every column.
    const Case cases[] = {{37, 23, 2}, {64, 40, 6}, {4, 100, 4}, {5, 5, 4}};
    std::mt19937 rng(3);
    for (const Case &c : cases) {
        Bitmap b(std::size_t(c.w) * c.h);
        for (auto &v : b)
            v = (unsigned char)(rng() % c.levels);
        const Bitmap expected = box4Reference(b, c.w, c.h);
        // The same smoothing runs without a group and in group 5, and both have to match the plain
        // reference exactly.
        for (int g : {-1, 5}) {
            Bitmap fast = b, scratch(b.size());
            MP_smoothMTB(g, 2, c.w, c.h, fast.data(), scratch.data());
            EXPECT_EQ(fast, expected) << c.w << "x" << c.h << " group " << g;
        }
        Bitmap serial = b, scratch(b.size());
        MP_boxBlur8(-1, 2, c.w, c.h, serial.data(), scratch.data());
        EXPECT_EQ(serial, expected) << c.w << "x" << c.h << " serial box";
    }
    // Two levels: a pixel stays 1 only where its whole 4 x 4 window is 1.
    const int w = 12, h = 12;
    Bitmap b(std::size_t(w) * h, 1);
    b[std::size_t(6) * w + 6] = 0;
    Bitmap scratch(b.size());
    MP_MT_Box4Blur8(-1, w, h, b.data(), scratch.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The window of pixel x covers x - 1 to x + 2. It includes column 6 for x from 4 to 7,
            // and the same holds for the rows, so a single zero clears a block of 4 x 4.
            const bool touches = x >= 4 && x <= 7 && y >= 4 && y <= 7;
            EXPECT_EQ(b[std::size_t(y) * w + x], touches ? 0 : 1) << x << "," << y;
        }
}

TEST_F(MtbTest, EqualityMeasures)
{
    // Sampled: every 4th row and column only.
    const int w = 9, h = 6;
    Bitmap a(std::size_t(w) * h, 1), b(std::size_t(w) * h, 1);
    b[1] = 0;             // not sampled
    b[std::size_t(4) * w + 8] = 0; // sampled (row 4, column 8)
    // Rows 0 and 4 and columns 0, 4 and 8 are sampled, six pixels of which one differs. The full
    // count sees both changed pixels, which leaves 52 of 54.
    EXPECT_FLOAT_EQ(MP_calcMTBEqualitySampled(a.data(), b.data(), w, h), 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(MP_calcMTBEqualityFull(a.data(), b.data(), w, h), 52.0f / 54.0f);
    EXPECT_EQ(MP_calcMTBEqualitySampled(nullptr, b.data(), w, h), 0.0f);
    const unsigned char one = 2, other = 3;
    EXPECT_EQ(MP_calcMTBEqualitySampled(&one, &one, 1, 1), 1.0f);
    // A picture of one pixel still has one sample, so the result is a plain 1 or 0 and the divisor
    // is not zero.
    EXPECT_EQ(MP_calcMTBEqualitySampled(&one, &other, 1, 1), 0.0f);

    // Half-turn: a symmetric bitmap matches itself turned, a ramp does not.
    const int rw = 31, rh = 17;
    Bitmap sym(std::size_t(rw) * rh), ramp(std::size_t(rw) * rh);
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) {
            // The distances are taken from (15, 8), the exact centre of 31 x 17, so a half-turn
            // maps the pattern onto itself.
            sym[std::size_t(y) * rw + x] = (unsigned char)((std::abs(x - 15) + std::abs(y - 8)) % 4);
            ramp[std::size_t(y) * rw + x] = (unsigned char)(x * 4 / rw);
        }
    float direct = -1, rotated = -1;
    MP_calcMTBEqualityRot180(sym.data(), sym.data(), rw, rh, &direct, &rotated);
    EXPECT_EQ(direct, 1.0f);
    EXPECT_EQ(rotated, 1.0f);
    MP_calcMTBEqualityRot180(ramp.data(), ramp.data(), rw, rh, &direct, &rotated);
    EXPECT_EQ(direct, 1.0f);
    // The expected share is counted directly. In this ramp only column 15 keeps its level when
    // turned, which makes 1 / 31 or about 0.03.
    int same = 0;
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x)
            same += ramp[std::size_t(y) * rw + x] == ramp[std::size_t(rh - 1 - y) * rw + (rw - 1 - x)];
    EXPECT_FLOAT_EQ(rotated, float(same) / float(rw * rh));
    EXPECT_LT(rotated, 0.5f);

    // Whole measure: an image against its own smoothed bitmap.
    const Texture t(5);
    const Image im = render(t, 64, 48, identity);
    const Bitmap ref = referenceOf(im, 64, 48);
    Bitmap work(ref.size()), scratch(ref.size());
    // The picture goes through the same threshold and smoothing steps as the reference, so the
    // agreement must be exactly 1.
    EXPECT_EQ(MP_calcMTBEquality(2, ref.data(), scratch.data(), work.data(), im.data(), 64, 48), 1.0f);
}

// --- shift -------------------------------------------------------------------------------------

TEST_F(AlignTest, ScrollRecoversAKnownShift)
{
    const int w = 240, h = 180;
    const Texture t(11);
    const Image master = render(t, w, h, identity);
    // The exposure shows master(x - 3, y + 2): it is put right by image(x + 3, y - 2).
    Image image = render(t, w, h, [](float x, float y, float *sx, float *sy) {
        *sx = x - 3;
        *sy = y + 2;
    });
    const Bitmap ref = referenceOf(master, w, h);
    // This test hands in its own scratch memory. The other shift tests pass null, so both ways of
    // calling are covered.
    std::vector<unsigned char> scratch(std::size_t(w) * h * 8);
    float before = -1, after = -1;
    // The start value 9 is none of the expected results, so a side of the box that was not written
    // is noticed.
    int l = 9, tp = 9, r = 9, b = 9;
    ASSERT_EQ(AlignScroll(3, scratch.data(), master.data(), image.data(), w, h, 0.5f, 1.0f, &before, &after, &l, &tp,
                          &r, &b, ref.data()),
              0);
    // The box is the frame moved by the negated offset: an offset of (3, -2) gives left -3 and top
    // 2, and the right and bottom sides move along.
    EXPECT_EQ(l, -3);
    EXPECT_EQ(tp, 2);
    EXPECT_EQ(r, w - 3);
    EXPECT_EQ(b, h + 2);
    EXPECT_GT(after, before + 0.001f);
    // Exact where the shifted exposure has a source, edge pixels repeated elsewhere.
    EXPECT_EQ(meanDiff(image, master, w, 0, 2, w - 3, h), 0.0);
    // Rows 0 and 1 would read rows -2 and -1 of the exposure. They repeat its row 0 instead, which
    // is also what row 2 shows.
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(image[(std::size_t(y) * w + 10) * 3 + 1], image[(std::size_t(2) * w + 10) * 3 + 1]);
}

// Stripes of period 8 match equally at dx = +3 and dx = -5: the search meets
// the negative offsets first and keeps the first perfect match.
TEST_F(AlignTest, ScrollTieGoesToTheOffsetMetFirst)
{
    const int w = 160, h = 120;
    auto stripes = [&](int shift) {
        Image im(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The remainder of a negative number is negative in C++, so 8 is added before the
                // second one. Column 0 with shift 3 gives -3, then 5.
                const int phase = ((x - shift) % 8 + 8) % 8;
                const unsigned short v = (unsigned short)(5000 + 7000 * phase);
                for (int c = 0; c < 3; ++c)
                    im[(std::size_t(y) * w + x) * 3 + c] = v;
            }
        return im;
    };
    const Image master = stripes(0);
    Image image = stripes(3);
    const Bitmap ref = referenceOf(master, w, h);
    float before = -1, after = -1;
    int l, tp, r, b;
    ASSERT_EQ(AlignScroll(-1, nullptr, master.data(), image.data(), w, h, 0, 1.0f, &before, &after, &l, &tp, &r, &b,
                          ref.data()),
              0);
    // The offsets 3 and -5 are one period of 8 apart and both match perfectly. Searching in
    // another order, or letting an equal match replace the first, would turn this into -3.
    EXPECT_EQ(l, 5); // dx = -5
    EXPECT_EQ(tp, 0);
    EXPECT_EQ(r, w + 5);
    EXPECT_EQ(b, h);
}

TEST_F(AlignTest, ScrollWithoutRadiusTriesOnlyZero)
{
    const int w = 120, h = 90;
    const Texture t(2);
    const Image master = render(t, w, h, identity);
    Image image = render(t, w, h, [](float x, float y, float *sx, float *sy) {
        *sx = x + 2;
        *sy = y;
    });
    const Image original = image;
    const Bitmap ref = referenceOf(master, w, h);
    // The marker -7 stays if no shift is measured, which tells this case apart from one where
    // shifts were tried and rejected.
    float before = -1, after = -7;
    int l, tp, r, b;
    EXPECT_EQ(AlignScroll(0, nullptr, master.data(), image.data(), w, h, 0, 0.0f, &before, &after, &l, &tp, &r, &b,
                          ref.data()),
              -5);
    EXPECT_EQ(image, original);
    EXPECT_EQ(after, -7); // no shift was tried
    // The box is written even though the search fails, and then it describes the unmoved frame.
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, w);
}

// --- every search: the outcomes that leave the exposure alone ----------------------------------

using Search = std::function<int(const Image &master, Image &image, int w, int h, const unsigned char *ref,
                                 float *before, float *after)>;

// Gives the searches a common signature, so that one test body can check their return codes. The
// name appears in failure messages and selects the one code that differs.
struct NamedSearch {
    const char *name;
    Search run;
};

std::vector<NamedSearch> allSearches()
{
    std::vector<NamedSearch> s;
    s.push_back({"scroll", [](const Image &m, Image &im, int w, int h, const unsigned char *ref, float *b, float *a) {
                     int l, t, r, bo;
                     // An empty vector is passed on as null, which lets the test ask for a missing
                     // master or exposure without a signature of its own.
                     return AlignScroll(1, nullptr, m.empty() ? nullptr : m.data(), im.empty() ? nullptr : im.data(),
                                        w, h, 0, 1.0f, b, a, &l, &t, &r, &bo, ref);
                 }});
    s.push_back({"detail", [](const Image &m, Image &im, int w, int h, const unsigned char *ref, float *b, float *a) {
                     return AlignDetail(1, nullptr, m.empty() ? nullptr : m.data(), im.empty() ? nullptr : im.data(),
                                        w, h, 1, 0.5f, 0.5f, 16, 0.9f, b, a, ref);
                 }});
    s.push_back({"mikro", [](const Image &m, Image &im, int w, int h, const unsigned char *ref, float *b, float *a) {
                     return AlignMikro(1, nullptr, m.empty() ? nullptr : m.data(), im.empty() ? nullptr : im.data(),
                                       w, h, 0, b, a, ref);
                 }});
    s.push_back({"rotate", [](const Image &m, Image &im, int w, int h, const unsigned char *ref, float *b, float *a) {
                     // Rotate and zoom get the box filled in with the whole frame, here and in
                     // their own tests. The shift search gets it unset and writes it.
                     int l = 0, t = 0, r = w, bo = h;
                     return AlignRotate(0, 1, nullptr, m.empty() ? nullptr : m.data(),
                                        im.empty() ? nullptr : im.data(), w, h, 1, 0, 0, 0, b, a, &l, &t, &r, &bo,
                                        ref);
                 }});
    s.push_back({"zoom", [](const Image &m, Image &im, int w, int h, const unsigned char *ref, float *b, float *a) {
                     int l = 0, t = 0, r = w, bo = h;
                     return AlignZoom(0, 1, nullptr, m.empty() ? nullptr : m.data(), im.empty() ? nullptr : im.data(),
                                      w, h, 1, 0, 0, 0, b, a, &l, &t, &r, &bo, ref);
                 }});
    return s;
}

TEST_F(AlignTest, EverySearchLeavesTheExposureAloneWhenItCannotHelp)
{
    const int w = 96, h = 72;
    const Texture t(21);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    const Image grey = flat(w, h, 30000);
    const Image black = flat(w, h, 0);

    for (const NamedSearch &s : allSearches()) {
        // Equal images: agreement at once, equalityBefore written.
        Image same = master;
        float before = -1, after = -1;
        // Agreement is complete from the start, so the code is -4 and the pixels must not pass
        // through any resampling.
        EXPECT_EQ(s.run(master, same, w, h, ref.data(), &before, &after), -4) << s.name;
        EXPECT_EQ(before, 1.0f) << s.name;
        EXPECT_EQ(same, master) << s.name;

        // A flat grey exposure: the shift search calls it unusable, the
        // others find nothing that helps.
        Image g = grey;
        EXPECT_EQ(s.run(master, g, w, h, ref.data(), &before, &after), std::string(s.name) == "scroll" ? -3 : -5)
            << s.name;
        EXPECT_EQ(g, grey) << s.name;

        Image bl = black;
        // Both the grey and the equal run may have written this value, so it is reset. For a black
        // exposure the search gives up before measuring, and -1 must remain.
        before = -1;
        EXPECT_EQ(s.run(master, bl, w, h, ref.data(), &before, &after), -3) << s.name;
        EXPECT_EQ(before, -1.0f) << s.name;

        Image im = master;
        // The codes keep the causes apart: -1 for a missing reference bitmap, -2 for a missing
        // master or exposure.
        EXPECT_EQ(s.run(master, im, w, h, nullptr, &before, &after), -1) << s.name;
        EXPECT_EQ(s.run(Image(), im, w, h, ref.data(), &before, &after), -2) << s.name;
        Image none;
        EXPECT_EQ(s.run(master, none, w, h, ref.data(), &before, &after), -2) << s.name;
    }
}

// --- rotation and zoom ------------------------------------------------------------------------

TEST_F(AlignTest, RotateRecoversAKnownAngle)
{
    const int w = 240, h = 180;
    const float cx = w * 0.5f, cy = h * 0.5f;
    const Texture t(31);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    // 1.8 degrees is on the angle grid of preset 1 ((6 / 10)^2 x 5 degrees).
    const float angle = 1.8f / 180.0f * 3.14159265f;
    for (int interpolation : {0, 1}) {
        // The exposure is the master turned by -angle: turning it back by +angle fixes it.
        Image image = render(t, w, h, [&](float x, float y, float *sx, float *sy) {
            const float c = std::cos(-angle), s = std::sin(-angle);
            *sx = cx + (x - cx) * c - (y - cy) * s;
            *sy = cy + (x - cx) * s + (y - cy) * c;
        });
        // The window is inset by 30 pixels, far more than the 4 pixels the corners move, so areas
        // without a source do not enter the comparison.
        const double diffBefore = meanDiff(image, master, w, 30, 30, w - 30, h - 30);
        float before = -1, after = -1;
        // The box goes in as the whole frame and comes back reduced to the part that has a source
        // after the turn.
        int l = 0, tp = 0, r = w, b = h;
        ASSERT_EQ(AlignRotate(0, 2, nullptr, master.data(), image.data(), w, h, interpolation, 0, 0, 0, &before,
                              &after, &l, &tp, &r, &b, ref.data()),
                  0)
            << interpolation;
        EXPECT_GT(after, before + 0.001f);
        EXPECT_LT(meanDiff(image, master, w, 30, 30, w - 30, h - 30), diffBefore * 0.5) << interpolation;
        // The box of the corners' sources: a turn of 1.8 degrees about the
        // centre moves the corners by about 2.8 and 3.8 pixels.
        EXPECT_NEAR(l, 2, 1);
        // The sine of 1.8 degrees is 0.0314: the left edge moves by 90 x 0.0314 = 2.8 and the top
        // by 120 x 0.0314 = 3.8.
        EXPECT_NEAR(tp, 3, 1);
        EXPECT_NEAR(r, w - 3, 1);
        EXPECT_NEAR(b, h - 4, 1);
    }
}

TEST_F(AlignTest, ZoomRecoversAKnownScale)
{
    const int w = 240, h = 180;
    const float cx = w * 0.5f, cy = h * 0.5f;
    const Texture t(41);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    struct Case {
        float scale; // the scale AlignZoom has to find
        int interpolation;
    };
    const Case cases[] = {{0.97f, 1}, {1.03f, 1}, {1.03f, 0}};
    for (const Case &c : cases) {
        // The exposure is rendered with the inverse of the scale, so the search has to find
        // c.scale itself to undo it.
        Image image = render(t, w, h, [&](float x, float y, float *sx, float *sy) {
            *sx = cx + (x - cx) / c.scale;
            *sy = cy + (y - cy) / c.scale;
        });
        const double diffBefore = meanDiff(image, master, w, 20, 20, w - 20, h - 20);
        float before = -1, after = -1;
        int l = 0, tp = 0, r = w, b = h;
        ASSERT_EQ(AlignZoom(0, 4, nullptr, master.data(), image.data(), w, h, c.interpolation, 0, 0, 0, &before,
                            &after, &l, &tp, &r, &b, ref.data()),
                  0)
            << c.scale;
        EXPECT_GT(after, before + 0.001f);
        // The measure reads the bitmap at truncated positions, which favours
        // a centre slightly off the true one: a residual below a pixel.
        EXPECT_LT(meanDiff(image, master, w, 20, 20, w - 20, h - 20), diffBefore * 0.6) << c.scale;
        // Below 1 the corrected picture reads from a smaller area inside the exposure, so no pixel
        // lacks a source. Above 1 it reaches beyond the border.
        if (c.scale < 1.0f) {
            // A magnification keeps the frame.
            EXPECT_EQ(l, 0);
            EXPECT_EQ(tp, 0);
            EXPECT_EQ(r, w);
            EXPECT_EQ(b, h);
        } else {
            // A shrink loses the border without source: 0.03 x 120 and 0.03 x 90 pixels about the centre.
            EXPECT_NEAR(l, 3, 2);
            EXPECT_NEAR(tp, 2, 2);
            EXPECT_NEAR(r, w - 3, 2);
            EXPECT_NEAR(b, h - 2, 2);
            EXPECT_GT(l, 0);
            // The tolerance above would still accept b equal to h, so this line demands a real
            // loss at the bottom.
            EXPECT_LT(b, h);
        }
    }
}

TEST_F(AlignTest, ZoomMeasureTablesAndTableFreePathAgree)
{
    const int w = 200, h = 150;
    const Texture t(43);
    const Bitmap a = referenceOf(render(t, w, h, identity), w, h);
    const Bitmap b = referenceOf(render(t, w, h, [](float x, float y, float *sx, float *sy) {
                                     *sx = 100 + (x - 100) * 1.02f;
                                     *sy = 75 + (y - 75) * 1.02f;
                                 }),
                                 w, h);
    // One table of w + h entries serves the whole loop, so values left from one scale and centre
    // must not leak into the next.
    std::vector<int> table(w + h);
    // The scales cover both directions and the exact 1, and the centre 60 lies off the middle. The
    // comparison is exact, so both paths have to round positions in the same way.
    for (float s : {0.95f, 1.0f, 1.02f, 1.08f})
        for (float cx : {100.0f, 60.0f})
            EXPECT_EQ(MP_calcAlignZoomEquality(table.data(), a.data(), b.data(), w, h, s, cx, 75.0f, 0.0f),
                      MP_calcAlignZoomEquality(nullptr, a.data(), b.data(), w, h, s, cx, 75.0f, 0.0f))
                << s << " " << cx;
    // A threshold only lets a count stop early, below the threshold.
    const float full = MP_calcAlignZoomEquality(table.data(), a.data(), b.data(), w, h, 1.1f, 100, 75, 0.0f);
    EXPECT_LE(MP_calcAlignZoomEquality(table.data(), a.data(), b.data(), w, h, 1.1f, 100, 75, 0.99f), full);
}

// --- detail ------------------------------------------------------------------------------------

TEST_F(AlignTest, MikroFollowsALocalShift)
{
    const int w = 160, h = 120;
    // Fine detail: the window of radius 10 samples only 18 bitmap bytes.
    const Texture t(51, 6.0f, 16.0f);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    for (int interpolation : {0, 1}) {
        // The shift is the same everywhere, but Mikro has to find it locally, window by window.
        Image image = render(t, w, h, [](float x, float y, float *sx, float *sy) {
            *sx = x - 2;
            *sy = y - 1;
        });
        // The border is left out, because pixels there may have no counterpart in the shifted
        // exposure.
        const double diffBefore = meanDiff(image, master, w, 30, 30, w - 30, h - 30);
        float before = -1, after = -1;
        ASSERT_EQ(AlignMikro(6, nullptr, master.data(), image.data(), w, h, interpolation, &before, &after, ref.data()),
                  0);
        EXPECT_GT(after, before + 0.001f);
        // Nearest sampling truncates positions that land a hair below a
        // whole pixel, so only the bilinear warp comes out nearly exact.
        EXPECT_LT(meanDiff(image, master, w, 30, 30, w - 30, h - 30), diffBefore * (interpolation ? 0.2 : 0.8))
            << interpolation;
    }
}

TEST_F(AlignTest, DetailWithOnlyCornerPointsChangesNothing)
{
    const int w = 100, h = 100;
    const Texture t(53);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    Image image = render(t, w, h, [](float x, float y, float *sx, float *sy) {
        *sx = x - 2;
        *sy = y;
    });
    const Image original = image;
    float before = -1, after = -1;
    // A spacing of 64 in a 100 x 100 picture leaves only corner points. Nothing can then be moved,
    // and the code is -5 although the exposure is two columns off.
    EXPECT_EQ(AlignDetail(0, nullptr, master.data(), image.data(), w, h, 1, 0.5f, 0.5f, 64, 0.9f, &before, &after,
                          ref.data()),
              -5);
    EXPECT_EQ(image, original);
    // Here the agreement afterwards is written and equals the one before, unlike the shift search
    // without a radius, which leaves it untouched.
    EXPECT_EQ(after, before);
    // A grid spacing of 0 is taken as 1 rather than dividing by zero: a
    // 100 x 100 grid whose cells are too small for any displacement.
    EXPECT_EQ(AlignDetail(0, nullptr, master.data(), image.data(), w, h, 0, 0.0f, 0.0f, 0, 0.9f, &before, &after,
                          ref.data()),
              -5);
    EXPECT_EQ(image, original);
}

// --- threads -------------------------------------------------------------------------------------

// The searches keep their meshes and tables off the stack: they run on a
// thread with a stack far smaller than those (about 260 KB for the meshes).
TEST_F(AlignTest, SearchesRunOnASmallStack)
{
    const int w = 160, h = 120;
    const Texture t(61);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    Image shifted = render(t, w, h, [](float x, float y, float *sx, float *sy) {
        *sx = x - 2;
        *sy = y - 1;
    });
    Image zoomed = render(t, w, h, [](float x, float y, float *sx, float *sy) {
        *sx = 80 + (x - 80) / 0.98f;
        *sy = 60 + (y - 60) / 0.98f;
    });
    // Neither search is expected to return 1, so a thread that did not get as far as storing its
    // results is noticed.
    int mikro = 1, zoom = 1;
    QThread *thread = QThread::create([&] {
        float b, a;
        int l = 0, tp = 0, r = w, bo = h;
        mikro = AlignMikro(7, nullptr, master.data(), shifted.data(), w, h, 1, &b, &a, ref.data());
        // Runs after Mikro in the same group 7, so a second search must also work in a group that
        // has just been used.
        zoom = AlignZoom(0, 7, nullptr, master.data(), zoomed.data(), w, h, 1, 0, 0, 0, &b, &a, &l, &tp, &r, &bo,
                         ref.data());
    });
    // The stack size takes effect only when set before start(). 96 KB is well below the 260 KB of
    // the meshes, so meshes placed on the stack would overflow it.
    thread->setStackSize(96 * 1024);
    thread->start();
    // The wait has to succeed before the delete below, since destroying a QThread that is still
    // running ends the program. It also makes the results readable here.
    ASSERT_TRUE(thread->wait(60000));
    delete thread;
    EXPECT_EQ(mikro, 0);
    EXPECT_EQ(zoom, 0);
}

// Jobs of different exposures run at once in their own groups.
TEST_F(AlignTest, ConcurrentSearchesInTheirOwnGroups)
{
    const int w = 200, h = 150;
    const Texture t(71);
    const Image master = render(t, w, h, identity);
    const Bitmap ref = referenceOf(master, w, h);
    // Each pair is the movement of the content, so the expected box has left and top negated: (3,
    // -2) gives left -3 and top 2.
    const int shifts[4][2] = {{3, -2}, {-4, 1}, {0, 5}, {2, 2}};
    std::vector<Image> images;
    // The vector is complete before the first thread starts, so no later push_back can move a
    // picture that a thread is working on.
    for (const auto &s : shifts)
        images.push_back(render(t, w, h, [&](float x, float y, float *sx, float *sy) {
            *sx = x - float(s[0]);
            *sy = y - float(s[1]);
        }));
    int results[4], lefts[4], tops[4];
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            float b, a;
            int r, bo;
            // A thread writes only to its own picture and its own array entries, while the master
            // and the reference are read by all four. The groups are 1 to 4, one for each thread.
            results[i] = AlignScroll(i + 1, nullptr, master.data(), images[i].data(), w, h, 0, 1.0f, &b, &a,
                                     &lefts[i], &tops[i], &r, &bo, ref.data());
        });
    // The results may be read only after the joins, and the checks then run on the test's own
    // thread.
    for (auto &th : threads)
        th.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(results[i], 0) << i;
        EXPECT_EQ(lefts[i], -shifts[i][0]) << i;
        EXPECT_EQ(tops[i], -shifts[i][1]) << i;
    }
}

} // namespace AlignTestLocal
