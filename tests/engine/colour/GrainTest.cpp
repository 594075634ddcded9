#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_analoggrain.h"
#include "engine/colour/MP_grain.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/ResultHash.h"

#include <cmath>

namespace grain_test {

using namespace colour_test;

class Grain : public ColourFixture
{
protected:
    void TearDown() override
    {
        MP_UI_SetFrameIndex(0);
        MP_installGrainStamps();
        ColourFixture::TearDown();
    }
};

MP_Params addGrainParams(float grain, float smoothing, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = grain;
    p.p[1][0] = smoothing;
    setCurve(p, 2, mask);
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

MP_Params fractalParams(float iso, float random, float iterations, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = iso;
    p.p[1][0] = random;
    p.p[2][0] = iterations;
    setCurve(p, 3, mask);
    setLayer(p, 4, 0.0f, 100.0f);
    return p;
}

MP_Params analogParams(float type, float iso, float size, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = type;
    p.p[1][0] = iso;
    p.p[2][0] = size;
    p.p[3][0] = 0.5f;
    setCurve(p, 4, mask);
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
    setLayer(p, 6, 0.0f, 100.0f);
    return p;
}

double spreadOf(const Image &img)
{
    double m = 0, s = 0;
    for (unsigned short v : img)
        m += v;
    m /= double(img.size());
    for (unsigned short v : img)
        s += (v - m) * (v - m);
    return std::sqrt(s / double(img.size()));
}

const OpFn kAllGrain[] = {MP_calcPixelAddGrain,     MP_calcPixelFractalGrain,   MP_calcPixelFractalHSVGrain,
                          MP_calcPixelFractalHSLGrain, MP_calcPixelAnalogGrain, MP_calcPixelAnalogHSVGrain,
                          MP_calcPixelAnalogHSLGrain};

MP_Params paramsFor(int i, float strength, float mask)
{
    if (i == 0)
        return addGrainParams(strength, 0.1f, mask);
    if (i < 4)
        return fractalParams(strength, 0.5f, 0.1f, mask);
    return analogParams(0.3f, strength, 0.5f, mask);
}

// Grain is a function of position, settings and frame index only: the same
// call gives the same grain, another frame other grain, and the thread count
// and buffer layout change nothing.
TEST_F(Grain, GrainRepeatsPerFrameAndDoesNotDependOnThreads)
{
    const Image grey = flatImage(kW, kH, 30000, 30000, 30000);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const MP_Params p = paramsFor(i, 0.8f, 1.0f);
        const Image a = run(kAllGrain[i], grey, p);
        EXPECT_GT(spreadOf(a), 50.0);
        EXPECT_EQ(run(kAllGrain[i], grey, p), a);
        MP_UI_SetFrameIndex(3);
        const Image f3 = run(kAllGrain[i], grey, p);
        EXPECT_NE(f3, a);
        MP_UI_SetFrameIndex(0);
        EXPECT_EQ(run(kAllGrain[i], grey, p), a);
        expectThreadAndBufferIndependent(kAllGrain[i], sceneImage(kW, kH), p, false);
    }
}

TEST_F(Grain, MaskingCurveAtZeroKeepsTheSourceExactly)
{
    const Image img = noiseImage(kW, kH, 9);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const Image out = run(kAllGrain[i], img, paramsFor(i, 0.9f, 0.0f));
        if (i == 0 || i == 1 || i == 4)
            EXPECT_EQ(out, img); // integer workers
        else
            EXPECT_LE(maxDiff(out, img), 1); // through the colour-space round trip
    }
}

TEST_F(Grain, SmallestSettingsAddAlmostNothing)
{
    // "Körnung" 0: amplitude 1, noise -1 or 0; the box blur's 8-bit steps
    // make that at most one step of 256 / 3 codes, never brighter.
    const Image img = sceneImage(kW, kH);
    Image out = run(MP_calcPixelAddGrain, img, addGrainParams(0.0f, 0.0f));
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(int(out[i]), int(img[i]));
    EXPECT_LE(maxDiff(out, img), 256 / 3 * 2 + 1);
    EXPECT_GT(maxDiff(run(MP_calcPixelAddGrain, img, addGrainParams(1.0f, 0.0f)), img), 300);
    // Below 16 x 16 no fractal octave runs.
    const Image small = noiseImage(15, 40, 2);
    MP_Params p = fractalParams(1.0f, 0.5f, 0.0f);
    Image s = small, d = small;
    ASSERT_EQ(MP_calcPixelFractalGrain(15, 40, s.data(), d.data(), 6, 6, &p), 0);
    EXPECT_EQ(d, small);
    // Analog "ISO" 0: no grain; the fast path returns the source exactly.
    out = run(MP_calcPixelAnalogGrain, img, analogParams(0.5f, 0.0f, 0.5f));
    EXPECT_EQ(out, img);
    out = run(MP_calcPixelAnalogHSVGrain, img, analogParams(0.5f, 0.0f, 0.5f));
    EXPECT_LE(maxDiff(out, img), 1);
}

TEST_F(Grain, FractalGrainReportsItsOctavesDoneBeforeTheMainPass)
{
    progressLog().clear();
    MP_setProgressCallback(recordProgress);
    const Image img = sceneImage(kW, 300);
    Image s = img, d = img;
    MP_Params p = fractalParams(0.5f, 0.5f, 0.2f);
    MP_resetSettings(1, 1920, 1080); // several chunks
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelFractalGrain", kW, 300, s.data(), d.data(), 6, 6, &p, 0, 0.0f, 1.0f), 0);
    MP_setProgressCallback(nullptr);
    const std::vector<float> log = progressLog();
    // Octaves done (1), then the main pass after chunk 0 (a quarter of the
    // rows: 300 rows are four chunks on one thread, reported every eighth).
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(log[0], 1.0f);
    EXPECT_FLOAT_EQ(log[1], 0.25f);
}

TEST_F(Grain, AnalogTintIsNormalisedAndBlackMeansWhite)
{
    MP_Params p = baseParams();
    float t[3];
    p.p[5][2] = 0.2f;
    p.p[5][3] = 0.5f;
    p.p[5][4] = 0.1f;
    MP_analogGrainTint(&p, t);
    EXPECT_FLOAT_EQ(t[0], 0.4f);
    EXPECT_FLOAT_EQ(t[1], 1.0f);
    EXPECT_FLOAT_EQ(t[2], 0.2f);
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.0f;
    MP_analogGrainTint(&p, t);
    EXPECT_EQ(t[0], 1.0f);
    EXPECT_EQ(t[1], 1.0f);
    EXPECT_EQ(t[2], 1.0f);
    // A red tint leaves green and blue untouched by the grain.
    MP_Params red = analogParams(0.2f, 1.0f, 0.5f);
    red.p[5][3] = red.p[5][4] = 0.0f;
    const Image grey = flatImage(kW, kH, 30000, 30000, 30000);
    const Image out = run(MP_calcPixelAnalogGrain, grey, red);
    double sr = 0;
    for (std::size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i + 1], 30000);
        ASSERT_EQ(out[i + 2], 30000);
        sr += std::abs(int(out[i]) - 30000);
    }
    EXPECT_GT(sr, 0.0);
}

// The analog grain's exact output, pinned over blocks that reach its corners:
// every stamp family, the finest and the coarsest grain, a preview scale,
// strong grain, an image smaller than one stamp (the stamps wrap round it
// more than once), odd sizes, tall pictures of many bands, a later frame, all
// three members, one, three and eight threads, with and without the fast
// paths. Any change of a value, an order of the sums or a seed changes a
// fingerprint.
TEST_F(Grain, AnalogGrainKeepsItsExactResult)
{
    struct Case {
        OpFn fn;
        float type, iso, size, random, scaling;
        int w, h, frame;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {MP_calcPixelAnalogGrain, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 211, 157, 0, 0x920ffe9bea071dbc},
        {MP_calcPixelAnalogGrain, 0.3f, 1.0f, 1.0f, 0.9f, 1.0f, 190, 201, 0, 0xc4b94c59a086c934},
        {MP_calcPixelAnalogGrain, 0.7f, 0.8f, 0.6f, 0.1f, 0.35f, 256, 96, 2, 0x15aafd977811ac4f},
        {MP_calcPixelAnalogGrain, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 19, 13, 0, 0xa0be0ca983b447d3},
        {MP_calcPixelAnalogHSVGrain, 0.5f, 0.9f, 0.4f, 0.7f, 1.0f, 133, 149, 0, 0xafc03f739953aa48},
        {MP_calcPixelAnalogHSLGrain, 0.9f, 0.6f, 0.2f, 0.3f, 0.5f, 97, 301, 1, 0x1f44e54bb3fc076d},
        // Tall pictures, cut into many bands whose height is no multiple of
        // 64: copies of every size cross the bands' borders, the coarsest
        // reaching over more than one band of a few rows.
        {MP_calcPixelAnalogGrain, 0.176f, 0.2f, 0.5f, 0.5f, 1.0f, 301, 1001, 0, 0x4f7f97a03038c6d8},
        {MP_calcPixelAnalogGrain, 0.6f, 1.0f, 1.0f, 0.2f, 1.0f, 160, 777, 0, 0x2aa4abc45338131d},
        {MP_calcPixelAnalogGrain, 0.05f, 0.9f, 0.0f, 0.8f, 1.0f, 77, 1300, 4, 0x5bb0c8c11067a2d9},
        {MP_calcPixelAnalogHSVGrain, 0.45f, 0.7f, 0.8f, 0.6f, 0.8f, 123, 650, 0, 0x86e2e3b06b03cd74},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.iso << " " << c.size << " " << c.w << "x" << c.h);
        MP_Params p = analogParams(c.type, c.iso, c.size);
        p.p[3][0] = c.random;
        p.previewscalingfactor = c.scaling;
        const Image img = sceneImage(c.w, c.h);
        for (bool fast : {true, false})
            for (int threads : {1, 3, 8}) {
                MP_setFastPaths(fast);
                resetThreads(threads);
                MP_UI_SetFrameIndex(c.frame);
                TestSupport::CResultHash hash;
                const Image out = run(c.fn, img, p, c.w, c.h);
                hash.Add(out.data(), out.size() * sizeof(out[0]));
                MP_setFastPaths(true);
                EXPECT_NE(out, img);
                EXPECT_EQ(hash.Value(), c.hash)
                    << threads << " threads, fast paths " << fast << ": 0x" << std::hex << hash.Value();
            }
    }
}

// The program's own stamps stand in slots 900..917 from engine start; the
// operators refuse an empty slot.
TEST_F(Grain, StampsAreInstalledAndAnEmptySlotIsRefused)
{
    for (int slot = 900; slot <= 917; ++slot) {
        SCOPED_TRACE(slot);
        const int w = MP_UI_GetTextureSlotWidth(slot), h = MP_UI_GetTextureSlotHeight(slot);
        ASSERT_GE(w, 16);
        ASSERT_GE(h, 16);
        ASSERT_EQ(MP_UI_GetTextureSlotChannels(slot), 6);
        const auto *t = reinterpret_cast<const unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
        int peak = 0;
        for (int i = 0; i < w * h; ++i)
            peak = std::max(peak, int(t[i * 3 + 1]));
        EXPECT_GT(peak, 60000);
        EXPECT_LT(t[1], 2000);                   // the corner fades out
        EXPECT_LT(t[(w * h - 1) * 3 + 1], 2000); // and the opposite one
    }
    EXPECT_NE(MP_UI_GetTextureSlotBuffer(905), MP_UI_GetTextureSlotBuffer(906));
    // "Typ" 5/17 picks slot 905.
    MP_UI_FreeTextureSlot(905);
    const Image img = sceneImage(kW, kH);
    Image src = img, dst(img.size(), 77);
    MP_Params p = analogParams(5.0f / 17.0f, 0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelAnalogGrain(kW, kH, src.data(), dst.data(), 6, 6, &p), -1);
    EXPECT_EQ(dst, Image(img.size(), 77));
    p = analogParams(6.0f / 17.0f, 0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelAnalogGrain(kW, kH, src.data(), dst.data(), 6, 6, &p), 0);
    // A slot holding 8-bit texels is not read as 16-bit stamps.
    ASSERT_EQ(MP_UI_AllocTextureSlot(905, 8, 8, 3, 0), 0);
    p = analogParams(5.0f / 17.0f, 0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelAnalogGrain(kW, kH, src.data(), dst.data(), 6, 6, &p), -1);
}

} // namespace grain_test
