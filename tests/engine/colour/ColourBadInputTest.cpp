// One table over every kernel name of the colour and grain operators: what
// each refuses (missing images, empty sizes) and that control values that
// are not numbers, infinite or outside 0..1 still give a result, the same
// for any thread count, instead of indexing outside a table.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/top/MP_traits.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace colourbadinput_test {

using namespace colour_test;

// The colour and grain family, in the order of its parts. Names whose
// operator is not in this build yet are skipped (and named in the output).
const char *const kNames[] = {
    "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture", "MP_calcPixelLocalWhitebalance",
    "MP_calcPixelGreyscale", "MP_calcPixelColorFilter", "MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance",
    "MP_calcPixelSmartColorVibrance", "MP_calcPixelOriginalBlend", "MP_calcPixelColorMix",
    "MP_calcPixelColorTemperature", "MP_calcPixelRGBTransform", "MP_calcPixelWeighedRGB", "MP_calcPixelColorTint",
    "MP_calcPixelRedEyes", "MP_calcPixelbwpoint", "MP_calcPixelmanualbwpoint", "MP_calcPixelautomaticbwpoint",
    "MP_calcPixelManualRGBpoint", "MP_calcPixelDoppler", "MP_calcPixelRemoveArtifacts", "MP_calcPixelDitherFS",
    "MP_calcPixelLightShadow", "MP_calcPixelColorLightShadow", "MP_calcPixelExposureValue",
    "MP_calcPixelBalanceShadowLight", "MP_calcPixelBalanceRGBShadowLight", "MP_calcPixelAddGrain",
    "MP_calcPixelAging", "MP_calcPixelFractalGrain", "MP_calcPixelFractalHSLGrain", "MP_calcPixelFractalHSVGrain",
    "MP_calcPixelHSL", "MP_calcPixelAdjustHSL", "MP_calcPixelColorHarmonic", "MP_calcPixelAnalogGrain",
    "MP_calcPixelAnalogHSLGrain", "MP_calcPixelAnalogHSVGrain", "MP_calcPixelLuminanceContrast",
    "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail", "MP_calcPixelSoftContour", "MP_calcPixelSoftRGBContrast",
    "MP_calcPixelSoftBorderlight", "MP_calcPixelErode", "MP_calcPixelDilate",
};

class ColourBadInput : public ColourFixture
{
protected:
    // The colour scheme reads its reference picture from a texture slot
    // (950 for "Typ" 0, 979 for "Typ" 1; a control value outside 0..1 lands
    // on one of the two), which the texture loader fills in the program.
    void SetUp() override
    {
        ColourFixture::SetUp();
        for (int slot : {950, 979}) {
            ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 4, 4, 6, 0), 0);
            std::memset(MP_UI_GetTextureSlotBuffer(slot), 0x5A, 4 * 4 * 6);
        }
    }
    void TearDown() override
    {
        for (int slot : {950, 979})
            MP_UI_FreeTextureSlot(slot);
        ColourFixture::TearDown();
    }
};

// A block as the kernel runner hands it over, every control value (sliders,
// curve points, colours, combos, geometry values) set to `v`.
MP_Params badParams(const char *name, float v)
{
    MP_Params p = baseParams();
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int c = 0; c < 12; ++c)
            p.p[r][c] = v;
    MP_calcKernelWidths(MP_max(1, int(float(MP_getKernelBorder(name, &p)) * p.unit_kernel_multiplier)), &p);
    return p;
}

TEST_F(ColourBadInput, MissingImagesAndEmptySizesAreRefused)
{
    Image px(6 * 4, 100);
    for (const char *name : kNames) {
        const MP_OperatorFunc fn = MP_getKernelOperator(name);
        if (!fn)
            continue;
        SCOPED_TRACE(name);
        MP_Params p = badParams(name, 0.5f);
        struct Case {
            int w, h;
            bool src, dst;
            int rc;
        };
        // (Operators that work in place on the destination do not read the
        // source; the dispatcher refuses a missing one for them.)
        const Case cases[] = {{2, 2, true, false, -2}, {0, 2, true, true, -7}, {2, 0, true, true, -7},
                              {-3, 2, true, true, -7}};
        for (const Case &c : cases) {
            Image out(6 * 4, 7);
            Image in = px;
            EXPECT_EQ(fn(c.w, c.h, c.src ? in.data() : nullptr, c.dst ? out.data() : nullptr, 6, 6, &p), c.rc);
            EXPECT_EQ(out, Image(6 * 4, 7));
        }
        Image out(6 * 4, 7);
        EXPECT_EQ(fn(2, 2, px.data(), out.data(), 6, 6, nullptr), -2);
        EXPECT_EQ(MP_calcKernelCPU(name, 2, 2, nullptr, out.data(), 6, 6, &p, 0, 0.0f, 1.0f), -2);
        EXPECT_EQ(out, Image(6 * 4, 7));
    }
}

TEST_F(ColourBadInput, ControlValuesOutsideTheirRangeGiveAResult)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf, -1.0f, 2.0f};
    const int w = 24, h = 16;
    const Image img = noiseImage(w, h, 17);
    std::string missing;
    for (const char *name : kNames) {
        if (!MP_isKernelBuilt(name)) {
            missing += std::string(" ") + name;
            continue;
        }
        for (float v : values) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(v));
            Image results[2];
            for (int t = 0; t < 2; ++t) {
                resetThreads(t == 0 ? 1 : 5);
                MP_Params p = badParams(name, v);
                Image src = img;
                results[t] = img;
                ASSERT_EQ(MP_calcKernelCPU(name, w, h, src.data(), results[t].data(), 6, 6, &p, 0, 0.0f, 1.0f), 0);
            }
            EXPECT_EQ(results[0], results[1]);
        }
    }
    if (!missing.empty())
        std::printf("not in this build:%s\n", missing.c_str());
}

} // namespace colourbadinput_test
