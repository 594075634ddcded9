/*
 * Recomputes the contour, RGB-contrast and border-light ops in plain float arithmetic and holds
 * the engine's output against it, mostly to within one code. A check derives a 15-bit plane value
 * for the pixel, turns it into a gain with overlayGain() and multiplies the source channel by it,
 * clipping at white. params() supplies the settings, with the smoothing at its lowest unless a
 * test raises it. The last test has no formula and asks only that threads and buffers make no
 * difference.
 */
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_softcontour.h"

#include <cmath>

namespace softcontour_test {

using namespace colour_test;

class SoftContour : public ColourFixture
{
};

constexpr float kInv32767 = 3.0518509e-05f;
// Small enough that the lowest "Glättung" rounds the blur to nothing, so
// every pixel can be checked against its plane.
constexpr int w = 16, h = 12;

// ovl is an overlay blend of L with the plane value B, and dividing by L turns it into a factor. B
// = 0.5 gives ovl = L and so a gain near 1, except in near-black pixels. The 0.001 keeps black
// from dividing by zero. The floor is needed for s above 1: L = 0.4, B = 0 and s = 1.5 would give
// -0.5.
float overlayGain(float L, float B, float s)
{
    const float ovl = L < 0.5f ? 2.0f * L * B : 1.0f - 2.0f * (1.0f - L) * (1.0f - B);
    return std::max(0.0f, (1.0f - s) + s * ovl / (L + 0.001f));
}

// The mask curve sits in the row just before the layer row, so layerRow places both: 3 puts the
// mask in row 2, 7 in row 6.
MP_Params params(int layerRow, float strength)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.0f; // lowest smoothing
    p.p[1][0] = strength;
    setCurve(p, layerRow - 1, 1.0f);
    setLayer(p, layerRow, 0.0f, 100.0f);
    return p;
}

int quarter(const unsigned short *p) { return (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2; }

TEST_F(SoftContour, ContourPlaneHasThreeLevelsFromTheClippedWindow)
{
    Image img = noiseImage(w, h, 21);
    for (int c = 0; c < 3; ++c)
        img[(5 * w + 7) * 3 + c] = 20000; // equal to nothing special
    for (float strength : {0.25f, 0.8f}) {
        const float c = 6.0f * strength - 3.0f;
        const Image out = run(MP_calcPixelSoftContour, img, params(3, strength), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned short *px = &img[(std::size_t(y) * w + x) * 3];
                long long sum = 0;
                int n = 0;
                for (int yy = std::max(0, y - 3); yy <= std::min(h - 1, y + 3); ++yy)
                    for (int xx = std::max(0, x - 3); xx <= std::min(w - 1, x + 3); ++xx)
                        if (yy != y || xx != x) {
                            // Centre minus neighbour, so a pixel brighter than its window gets a
                            // positive mean.
                            sum += quarter(px) - quarter(&img[(std::size_t(yy) * w + xx) * 3]);
                            ++n;
                        }
                if (x == 0 && y == 0) {
                    ASSERT_EQ(n, 15); // a corner sees 4 x 4 pixels
                }
                // Integer division drops the fraction toward zero, so a small difference counts as
                // level: 47 / 48 is 0.
                const long long mean = sum / n;
                const int g = mean > 0 ? 16383 : (mean < 0 ? -16383 : 0);
                // For brighter, level and darker pixels the plane is 0, 16383 and 32766 when c is
                // negative, otherwise 32767, 16384 and 1.
                const int plane = c < 0 ? 16383 - g : 16384 + g;
                const float X[3] = {px[0] * kInv, px[1] * kInv, px[2] * kInv};
                const float L = (X[0] + 2 * X[1] + X[2]) * 0.25f;
                const float k = overlayGain(L, plane * kInv32767, std::fabs(c));
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[(std::size_t(y) * w + x) * 3 + ch], std::min(k * X[ch], 1.0f) * 65535.0f, 1.0f)
                        << x << "," << y << " strength " << strength;
            }
    }
    // One pixel: no neighbour, the mean stays 0.
    Image one = {30000, 20000, 10000};
    MP_Params p = params(3, 0.25f);
    ASSERT_EQ(MP_calcPixelSoftContour(1, 1, one.data(), one.data(), 6, 6, &p), 0);
    // L is about 0.305 and the plane 16383, so the gain is about 0.995 and the first channel ends
    // near 29852.
    const float L = (30000 + 40000 + 10000) * kInv * 0.25f;
    EXPECT_NEAR(one[0], std::min(overlayGain(L, 16383 * kInv32767, 1.5f) * 30000.0f, 65535.0f), 1.0f);
}

TEST_F(SoftContour, RGBContrastComparesEveryChannelWithItsOwnPlane)
{
    const Image img = noiseImage(w, h, 22);
    Image out = run(MP_calcPixelSoftRGBContrast, img, params(3, 0.0f), w, h);
    EXPECT_LE(maxDiff(out, img), 1); // "Leuchten" 0: k = 1
    out = run(MP_calcPixelSoftRGBContrast, img, params(3, 0.7f), w, h);
    const float s = 1.4f;
    for (std::size_t i = 0; i < img.size(); ++i) {
        const float X = img[i] * kInv;
        const float B = float(img[i] >> 1) * kInv32767; // unblurred channel plane
        ASSERT_NEAR(out[i], std::min(overlayGain(X, B, s) * X, 1.0f) * 65535.0f, 1.0f) << i;
    }
}

TEST_F(SoftContour, BorderlightSpreadsTheBorderValues)
{
    const Image img = flatImage(w, h, 30000, 30000, 30000);
    MP_Params p = params(7, 0.05f); // c = -3.6
    p.p[2][0] = 1.0f;  // left "hell"
    p.p[3][0] = 0.0f;  // right "dunkel"
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    setCurve(p, 6, 1.0f);
    setLayer(p, 7, 0.0f, 100.0f);
    const Image out = run(MP_calcPixelSoftBorderlight, img, p, w, h);
    const float L = 30000 * kInv;
    // At L = 0.458, plane 32767 gives a gain of about 4.59 and clips to 65535, plane 0 gives a
    // negative gain held at 0, and plane 16384 gives about 29768.
    auto expected = [&](int plane) {
        return std::min(overlayGain(L, plane * kInv32767, 3.6f) * 30000.0f, 65535.0f);
    };
    const int mid = 5 * w;
    EXPECT_NEAR(out[(mid + 0) * 3], expected(32767), 1.0f);     // left: 32767 - 0
    EXPECT_NEAR(out[(mid + w - 1) * 3], expected(0), 1.0f);     // right: 32767 - 32767
    EXPECT_NEAR(out[(mid + 5) * 3], expected(16384), 1.0f);     // middle
    EXPECT_NEAR(out[5 * 3], expected(32767 - 16383), 1.0f);     // top row
    EXPECT_GT(out[(mid + 0) * 3], out[(mid + w - 1) * 3]);
    // All borders at 0.5 with c < 0: the plane is flat at 16384 after a real blur too.
    MP_Params flat = p;
    flat.p[2][0] = flat.p[3][0] = 0.5f;
    flat.p[0][0] = 1.0f;
    const Image big = flatImage(kW, kH, 30000, 30000, 30000);
    const Image o2 = run(MP_calcPixelSoftBorderlight, big, flat);
    // Every pixel alike; near the unblurred value (the box blur averages in
    // 8-bit steps, and k is steep in the plane value at this strength).
    EXPECT_LE(maxDiff(o2, Image(big.size(), o2[0])), 1);
    // One plane step moves the result by about 6.6 codes here, so 400 codes allow for about 60
    // plane steps.
    EXPECT_NEAR(o2[0], expected(16384), 400.0f);
}

TEST_F(SoftContour, ResultsDoNotDependOnThreadsOrBuffers)
{
    const Image img = sceneImage(kW, kH);
    MP_Params p = params(3, 0.25f);
    p.p[0][0] = 0.6f;
    expectThreadAndBufferIndependent(MP_calcPixelSoftContour, img, p, false);
    expectThreadAndBufferIndependent(MP_calcPixelSoftContour, img, p, false, 1);
    p.p[1][0] = 0.8f;
    expectThreadAndBufferIndependent(MP_calcPixelSoftRGBContrast, img, p, false);
    MP_Params b = params(7, 0.05f);
    b.p[0][0] = 0.7f;
    // Gives the four borders different values: 0.4, 0.6, 0.8 and 1.0.
    for (int row = 2; row <= 5; ++row)
        b.p[row][0] = 0.2f * float(row);
    setCurve(b, 6, 1.0f);
    setLayer(b, 7, 3.0f, 80.0f);
    expectThreadAndBufferIndependent(MP_calcPixelSoftBorderlight, img, b, false);
}

} // namespace softcontour_test
