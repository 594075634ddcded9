// The median denoise, the combined pre-pass and the RAW geometry: values of
// fixed cases, panorama windows, the auto-fit and the stop flag.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_sampling.h"
#include "engine/denoise/MP_rawpasses.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstring>

namespace rawpasses_test {

using namespace colour_test;

// Adds nothing to ColourFixture; the derived class only gives these tests a suite name of their
// own.
class RawPasses : public ColourFixture
{
};

// Builds the block the pre-pass cases vary: s drives the flattening, q the shadow step, and wr, wg
// and wb scale the channels. A case switches off what it does not look at, for example with q = 0
// or multipliers of 1.
MP_Params prePass(float s, float q, float wr, float wg, float wb)
{
    MP_Params p = baseParams();
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = s;
    p.p[1][0] = q;
    p.p[2][0] = wr;
    p.p[2][1] = wg;
    p.p[2][2] = wb;
    // i * 4 gives 0, 4 and 8, the diagonal of a 3 x 3 matrix, so rows 3 and 4 get their ones where
    // an identity has them. A test that wants another matrix overwrites entries afterwards.
    for (int i = 0; i < 3; ++i) {
        p.p[3][i * 4] = 1.0f;
        p.p[4][i * 4] = 1.0f;
    }
    return p;
}

MP_Params geometry()
{
    MP_Params p = baseParams();
    // The loop has to come first: rows 4 and 8 rest at 0 instead of 0.5, and a later loop would
    // overwrite them. Row 8 at 0 keeps the auto-fit off.
    for (int r = 0; r < 10; ++r)
        p.p[r][0] = 0.5f;
    p.p[4][0] = 0.0f;
    p.p[6][1] = 0.5f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = 0.0f;
    for (int i = 0; i < 4; ++i)
        p.p[9][i] = 0.5f;
    return p;
}

// f is the strength: at 1 the pixel becomes the median, at 0 the source comes back unchanged.
// Curve and layer get the same values for each f, so a test sees the effect of f alone.
MP_Params median(float f)
{
    MP_Params p = baseParams();
    p.p[0][0] = f;
    setCurve(p, 1, 1.0f);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

TEST_F(RawPasses, PrePassWhiteValuesAndShadowStep)
{
    const Image grey = flatImage(8, 6, 10000, 10000, 10000);
    Image out = run(MP_calcPixelCombinedPrePass, grey, prePass(-1.0f, 0.0f, 1.2f, 1.0f, 0.8f), 8, 6);
    // The first stored channel takes the last multiplier: 10000 * 0.8 = 8000, and the factor
    // 0.99999 with truncation makes it 7999. The 1.2 passed first shows up in out[2] as 11999.
    EXPECT_EQ(out[0], 7999);
    EXPECT_EQ(out[1], 9999);
    EXPECT_EQ(out[2], 11999);

    const Image quarter = flatImage(8, 6, 16384, 16384, 16384);
    out = run(MP_calcPixelCombinedPrePass, quarter, prePass(-1.0f, 1.0f, 1.0f, 1.0f, 1.0f), 8, 6);
    // With q = 1 a quarter grey drops to three quarters of its value: 16384 * 0.75 = 12288.
    EXPECT_EQ(out[0], 12288);
    // A black pixel stays black, a bright one passes the shadow step.
    const Image black = flatImage(4, 4, 0, 0, 0);
    EXPECT_EQ(run(MP_calcPixelCombinedPrePass, black, prePass(-1.0f, 1.0f, 1.0f, 1.0f, 1.0f), 4, 4), black);
    // Negative matrix entries clamp to 0.
    MP_Params neg = prePass(-1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    // Only the first diagonal entry changes, so the first channel would come out as -10000; stored
    // unclamped in 16 bits it would wrap to a bright value.
    neg.p[3][0] = -1.0f;
    out = run(MP_calcPixelCombinedPrePass, grey, neg, 8, 6);
    EXPECT_EQ(out[0], 0);
}

TEST_F(RawPasses, PrePassFlatteningWindowWrapsInPanoramaMode)
{
    // Column 0 and the last column differ; with s = 1 the pixel at x = 0
    // moves towards its window's mean, which includes the last column only
    // in panorama mode.
    const int w = 6, h = 3;
    Image img = flatImage(w, h, 30000, 30000, 30000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            img[(std::size_t(y) * w + (w - 1)) * 3 + c] = 31000;
    const MP_Params p = prePass(1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    // The panorama mode is set outside the parameter block and outlasts a run, so both runs share
    // p and the mode is put back to 0 before the last check.
    MP_UI_SetPanoramaMode(0);
    const Image plain = run(MP_calcPixelCombinedPrePass, img, p, w, h);
    MP_UI_SetPanoramaMode(1);
    const Image pano = run(MP_calcPixelCombinedPrePass, img, p, w, h);
    // The window at x = 0 holds nothing but 30000 here, so its mean equals the pixel and only the
    // factor remains: 29999.7, cut to 29999.
    EXPECT_EQ(plain[0], (unsigned short)int(30000.0f * 0.99999f)) << "flat window, pixel kept";
    EXPECT_GT(pano[0], plain[0]) << "the window at x = 0 takes the last column";
    MP_UI_SetPanoramaMode(0);
    expectThreadAndBufferIndependent(MP_calcPixelCombinedPrePass, sceneImage(kW, kH), p, false, 1);
}

TEST_F(RawPasses, MedianRemovesHotPixelsAndWraps)
{
    Image img = flatImage(kW, kH, 20000, 21000, 22000);
    // Three values per pixel: the index of column 10 in row 10, well away from the borders.
    const std::size_t hot = (std::size_t(10) * kW + 10) * 3;
    img[hot] = img[hot + 1] = img[hot + 2] = 65535;
    // One outlier cannot become the middle value of its window, so at full strength the flat
    // picture comes back exactly, including the pixels around the hot one.
    const Image out = run(MP_calcPixelDeNoiseMedian, img, median(1.0f));
    EXPECT_EQ(out, flatImage(kW, kH, 20000, 21000, 22000));
    EXPECT_EQ(run(MP_calcPixelDeNoiseMedian, img, median(0.0f)), img) << "f = 0 keeps every bit";

    // Two bright columns at the right edge: in panorama mode they fall into
    // the window of column 0 as well.
    Image edge = flatImage(kW, kH, 1000, 1000, 1000);
    // Column 1 is bright as well to tip the balance. With two columns to either side, the wrapped
    // window of column 0 has three bright columns out of five, so its median is 50000; without
    // wrapping the dark columns keep the majority.
    for (int y = 0; y < kH; ++y)
        for (int x : {kW - 2, kW - 1, 1})
            for (int c = 0; c < 3; ++c)
                edge[(std::size_t(y) * kW + x) * 3 + c] = 50000;
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMedian, edge, median(1.0f))[0], 1000);
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMedian, edge, median(1.0f))[0], 50000);
    MP_UI_SetPanoramaMode(0);

    const Image scene = noiseImage(kW, kH, 7);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseMedian, scene, median(0.7f), false, 1);
    MP_Params layered = median(0.7f);
    setLayer(layered, 2, 3.0f, 60.0f);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseMedian, scene, layered, false);
}

TEST_F(RawPasses, GeometryScrollLensAndNeutralMapping)
{
    const int w = 100, h = 100;
    const Image grey = flatImage(w, h, 30000, 30000, 30000);
    MP_Params p = geometry();
    p.p[6][0] = 0.75f;
    const Image out = run(MP_calcPixelRAWGeometry, grey, p, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source is 30000 everywhere, so a zero marks a pixel whose position fell outside
            // the picture. The scroll must uncover exactly columns 0 to 9, in each row.
            const bool black = out[(std::size_t(y) * w + x) * 3] == 0;
            ASSERT_EQ(black, x <= 9) << x << "," << y;
        }

    // Neutral values: Z = 1 and the factor 0.9995 about the centre.
    float X, Y;
    const MP_Params n = geometry();
    // The result is asserted because X and Y are not initialised. Pixel (10, 80) should map to
    // about (10.02, 79.985), a slight pull towards the centre at (50, 50).
    ASSERT_TRUE(mp_dn::rawGeometryMap(&n, w, h, 1.0f, 10, 80, &X, &Y));
    EXPECT_NEAR(X, 50.0f + (10.0f - 50.0f) * 0.9995f, 1e-3f);
    EXPECT_NEAR(Y, 50.0f + (80.0f - 50.0f) * 0.9995f, 1e-3f);
    // Lens exactly 0.5 skips the lens step; a hair off it bends the image.
    MP_Params lens = geometry();
    lens.p[0][0] = 0.5001f;
    float X2, Y2;
    mp_dn::rawGeometryMap(&lens, w, h, 1.0f, 10, 80, &X2, &Y2);
    EXPECT_GT(std::fabs(X2 - X), 0.01f);

    const Image noise = noiseImage(w, h, 3);
    const Image neutral = run(MP_calcPixelRAWGeometry, noise, geometry(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sx, sy;
            // Rebuilds the operator's picture from its parts: map the pixel, sample the source
            // there, cut to 16 bits. Noise makes a wrong position visible, which a flat picture
            // would hide; one code of difference is allowed.
            ASSERT_TRUE(mp_dn::rawGeometryMap(&n, w, h, 1.0f, x, y, &sx, &sy));
            const MP_float3 v = MP_sampleTexel16ClipFloat(sx, sy, w, h, noise.data());
            ASSERT_NEAR(neutral[(std::size_t(y) * w + x) * 3], int(v.x * 65535.0f), 1);
        }
}

TEST_F(RawPasses, GeometryAutoFitLeavesNoBlackBorder)
{
    const int w = 80, h = 60;
    const Image grey = flatImage(w, h, 30000, 30000, 30000);
    MP_Params p = geometry();
    p.p[3][0] = 0.6f;
    const Image rotated = run(MP_calcPixelRAWGeometry, grey, p, w, h);
    int black = 0;
    for (std::size_t i = 0; i < rotated.size(); i += 3)
        black += rotated[i] == 0;
    // Guards the second half of the test: without black corners here, the auto-fit check below
    // would pass even if the fit did nothing.
    EXPECT_GT(black, 0) << "a rotation without auto-fit shows black corners";

    // The rotation stays in p, so the two pictures differ by the auto-fit alone.
    p.p[8][0] = 1.0f;
    const Image fitted = run(MP_calcPixelRAWGeometry, grey, p, w, h);
    for (std::size_t i = 0; i < fitted.size(); i += 3)
        ASSERT_NE(fitted[i], 0) << i / 3;
    expectThreadAndBufferIndependent(MP_calcPixelRAWGeometry, sceneImage(kW, kH), p, false);
}

TEST_F(RawPasses, StopFlagLeavesTheDestination)
{
    for (OpFn fn : {MP_calcPixelDeNoiseMedian, MP_calcPixelCombinedPrePass, MP_calcPixelRAWGeometry}) {
        Image src = noiseImage(kW, kH, 1), dst(src.size(), 999);
        // The operators read the same rows differently, so each gets the block built for it.
        MP_Params p = fn == MP_calcPixelDeNoiseMedian ? median(1.0f)
                                                      : (fn == MP_calcPixelRAWGeometry ? geometry()
                                                                                       : prePass(0.5f, 1.0f, 1, 1, 1));
        MP_UI_SetStopFlag(1);
        // A stopped call still returns 0, so the result code does not tell a caller that the
        // picture is incomplete. The 999 in dst shows that nothing was written.
        EXPECT_EQ(fn(kW, kH, src.data(), dst.data(), 6, 6, &p), 0);
        MP_UI_SetStopFlag(0);
        EXPECT_EQ(dst, Image(src.size(), 999));
    }
}

} // namespace rawpasses_test
