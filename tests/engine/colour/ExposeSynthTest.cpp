#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_exposesynth.h"
#include "engine/shared/MP_brightness.h"

#include <cmath>

namespace exposesynth_test {

using namespace colour_test;

class ExposeSynth : public ColourFixture
{
};
class ReExpose : public ColourFixture
{
};

MP_Params synthParams(float v)
{
    MP_Params p = baseParams();
    p.p[0][0] = v;
    return p;
}

MP_Params reParams(float from, float to)
{
    MP_Params p = baseParams();
    p.p[0][0] = from;
    p.p[1][0] = to;
    return p;
}

// Every code once (as R, G and B of consecutive pixels) plus padding.
Image allCodes(int &w, int &h)
{
    w = 256;
    h = 86; // 256 x 86 x 3 >= 65536
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = (unsigned short)(i % 65536);
    return img;
}

// Luminance-driven reference of one pixel, written from the definition:
// factor (index / 65535)^(x - 1) at index trunc((L + 0.001) x 65535), then
// the lift or the cut, clamped and truncated.
void synthReference(float v, const MP_Params &p, const unsigned short *px, unsigned short *out)
{
    const bool up = v > 0.5f;
    const float d = up ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float x = up ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
    const float a = up ? d * 0.5f : d * 0.125f;
    const float l = lum(p, px) + 0.001f;
    const int index = std::min(65535, int(l * 65535.0f));
    const float f = std::pow(float(index) * kInv, x - 1.0f);
    for (int k = 0; k < 3; ++k) {
        const float c = float(px[k]) * kInv;
        const float r = up ? std::min(1.0f, f * c + a) : std::max(0.0f, f * c - a);
        out[k] = (unsigned short)int(r * 65535.0f);
    }
}

// At 0.5 the exponent is 1 and there is no offset: only the store rounding.
TEST_F(ExposeSynth, NeutralKeepsEveryCode)
{
    int w, h;
    const Image img = allCodes(w, h);
    const Image out = run(MP_calcPixelSyntheticExposePicture, img, synthParams(0.5f), w, h);
    int lower = 0;
    for (std::size_t i = 0; i < img.size(); ++i) {
        ASSERT_EQ(out[i], stored(img[i])) << i;
        lower += out[i] != img[i];
    }
    EXPECT_GT(lower, 0);
}

TEST_F(ExposeSynth, MatchesDefinitionOverTheRange)
{
    const Image img = noiseImage(kW, kH, 51);
    for (float v : {0.0f, 0.1f, 0.25f, 0.45f, 0.55f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE(v);
        const MP_Params p = synthParams(v);
        const Image out = run(MP_calcPixelSyntheticExposePicture, img, p);
        for (std::size_t i = 0; i < img.size(); i += 3) {
            unsigned short want[3];
            synthReference(v, p, &img[i], want);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(out[i + k], want[k]) << i;
        }
    }
}

// Full brighten (+1) and full darken (-1) at chosen pixels, values worked by hand.
TEST_F(ExposeSynth, ChosenPixels)
{
    struct Case {
        float v;
        unsigned short in[3];
        unsigned short want[3];
    };
    const Case cases[] = {
        // black: index 65, lift 0.5 -> trunc(0.5 x 65535)
        {1.0f, {0, 0, 0}, {32767, 32767, 32767}},
        // white: last entry (factor 1), cut 0.125 -> trunc(0.875 x 65535)
        {0.0f, {65535, 65535, 65535}, {57343, 57343, 57343}},
        // black stays black when darkening (clamped at 0)
        {0.0f, {0, 0, 0}, {0, 0, 0}},
        // white clips at 1 when brightening
        {1.0f, {65535, 65535, 65535}, {65535, 65535, 65535}},
        // luminance 0.9990... and above reads the last entry: c + 0.5 / c - 0.125
        {0.75f, {65535, 65535, 65470}, {65535, 65535, 65535}},
        {0.25f, {65535, 65535, 65470}, {61439, 61439, 61374}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.v);
        const Image out = run(MP_calcPixelSyntheticExposePicture, flatImage(4, 2, c.in[0], c.in[1], c.in[2]),
                              synthParams(c.v), 4, 2);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(out[out.size() - 3 + k], c.want[k]) << k;
    }
}

// Brightening never lowers a channel, darkening never raises one, and
// channel order is kept (the factor is shared by the three channels).
TEST_F(ExposeSynth, DirectionAndChannelOrder)
{
    const Image img = noiseImage(kW, kH, 52);
    const Image up = run(MP_calcPixelSyntheticExposePicture, img, synthParams(1.0f));
    const Image down = run(MP_calcPixelSyntheticExposePicture, img, synthParams(0.0f));
    for (std::size_t i = 0; i < img.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(up[i + k], stored(img[i + k])) << i;
            ASSERT_LE(down[i + k], img[i + k]) << i;
            const int j = (k + 1) % 3;
            if (img[i + k] < img[i + j]) {
                ASSERT_LE(down[i + k], down[i + j]) << i;
            }
        }
}

TEST_F(ExposeSynth, ThreadsAndBuffers)
{
    const Image img = noiseImage(kW, kH, 53);
    for (float v : {0.0f, 0.5f, 0.8f})
        expectThreadAndBufferIndependent(MP_calcPixelSyntheticExposePicture, img, synthParams(v), false);
}

TEST_F(ExposeSynth, BadArgumentsLeaveTheImage)
{
    Image img = noiseImage(4, 4, 54);
    const Image before = img;
    MP_Params p = synthParams(1.0f);
    EXPECT_EQ(MP_calcPixelSyntheticExposePicture(4, 4, nullptr, img.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelSyntheticExposePicture(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcPixelSyntheticExposePicture(0, 4, img.data(), img.data(), 6, 6, &p), -7);
    EXPECT_EQ(img, before);
}

// Equal values: exponent 1, every code back or one lower (512 of them).
TEST_F(ReExpose, EqualValuesKeepEveryCode)
{
    int w, h;
    const Image img = allCodes(w, h);
    for (float v : {0.5f, 0.2f, 1.0f}) {
        const Image out = run(MP_calcPixelReExposePicture, img, reParams(v, v), w, h);
        int lower = 0;
        for (std::size_t i = 0; i < 65536; ++i) {
            ASSERT_EQ(out[i], stored(img[i])) << i;
            lower += out[i] != img[i];
        }
        EXPECT_EQ(lower, 512);
    }
}

// The exponents of the worked examples, read back from the curve at a
// mid-grey code, and the curve checked code for code against the power law.
TEST_F(ReExpose, ExponentsAndCurve)
{
    struct Case {
        float from, to, k;
    };
    int w, h;
    const Image img = allCodes(w, h);
    for (const Case &c : {Case{0.5f, 1.0f, 0.4061f}, Case{0.5f, 0.75f, 0.688f}, Case{0.5f, 0.0f, 1.694f},
                          Case{0.25f, 0.75f, 0.5148f}}) {
        SCOPED_TRACE(c.to);
        const Image out = run(MP_calcPixelReExposePicture, img, reParams(c.from, c.to), w, h);
        const float k = std::pow(1.5f - c.to, 1.3f) / std::pow(1.5f - c.from, 1.3f);
        EXPECT_NEAR(k, c.k, 5e-4f);
        const double mid = std::log(double(out[32768]) / 65535.0) / std::log(32768.0 / 65535.0);
        EXPECT_NEAR(mid, c.k, 2e-3);
        for (std::size_t i = 0; i < 65536; ++i)
            ASSERT_NEAR(out[i], std::floor(std::pow(double(i) / 65535.0, double(k)) * 65535.0), 1.0) << i;
        // a larger value is brighter: higher codes; a smaller one lower codes
        if (c.to > c.from)
            EXPECT_GT(out[1000], img[1000]);
        else
            EXPECT_LT(out[1000], img[1000]);
        // identical to brightness matching's curve applied directly
        Image direct(img.size());
        MP_Params p = reParams(c.from, c.to);
        ASSERT_EQ(MP_reExposeTable16(w, h, img.data(), direct.data(), 6, 6, &p), 0);
        EXPECT_EQ(out, direct);
    }
}

TEST_F(ReExpose, EndsStayForEveryPair)
{
    const Image img = flatImage(2, 2, 0, 65535, 0);
    for (float from = 0.0f; from <= 1.0f; from += 0.125f)
        for (float to = 0.0f; to <= 1.0f; to += 0.125f) {
            const Image out = run(MP_calcPixelReExposePicture, img, reParams(from, to), 2, 2);
            ASSERT_EQ(out, img) << from << " " << to;
        }
}

TEST_F(ReExpose, ThreadsBuffersAndDispatcher)
{
    const Image img = noiseImage(kW, kH, 61);
    const MP_Params p = reParams(0.5f, 0.9f);
    expectThreadAndBufferIndependent(MP_calcPixelReExposePicture, img, p, false);

    // By kernel name through the processor dispatcher, both operators.
    struct Named {
        const char *name;
        OpFn direct;
    };
    for (const Named &n : {Named{"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture},
                           Named{"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture}}) {
        const char *name = n.name;
        const OpFn direct = n.direct;
        SCOPED_TRACE(name);
        Image viaName = img;
        MP_Params q = p;
        ASSERT_EQ(MP_calcKernelCPU(name, kW, kH, viaName.data(), viaName.data(), 6, 6, &q, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(viaName, run(direct, img, p));
        EXPECT_NE(viaName, img);
    }
}

// Callers pass exposure values in 0..1: anything else (not a number
// included) is held there, so it never reaches the curve where it has none.
TEST_F(ReExpose, ValuesOutsideTheRangeAreHeldAndMissingArgumentsRefused)
{
    Image img = noiseImage(4, 4, 62);
    const Image before = img;
    struct Case {
        float from, to, heldFrom, heldTo;
    };
    for (const Case &c : {Case{1.5f, 0.5f, 1.0f, 0.5f}, Case{0.5f, 1.6f, 0.5f, 1.0f}, Case{NAN, 0.5f, 0.0f, 0.5f},
                          Case{0.5f, -INFINITY, 0.5f, 0.0f}}) {
        EXPECT_EQ(run(MP_calcPixelReExposePicture, img, reParams(c.from, c.to), 4, 4),
                  run(MP_calcPixelReExposePicture, img, reParams(c.heldFrom, c.heldTo), 4, 4))
            << c.from << " " << c.to;
    }
    MP_Params p = reParams(0.5f, 0.9f);
    EXPECT_EQ(MP_calcPixelReExposePicture(4, 4, img.data(), nullptr, 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelReExposePicture(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcPixelReExposePicture(4, 0, img.data(), img.data(), 6, 6, &p), -7);
    EXPECT_EQ(img, before);
}

} // namespace exposesynth_test
