// Bad input for every operator of the family: NaN and out-of-range values
// in every row, tiny and thin images, an 8-bit picture in the 16-bit snow
// slot, missing buffers. Each call ends with a result code and, where it
// reports success, leaves defined pixels.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/shared/MP_operatorhelpers.h"
#include "engine/effects/MP_effects.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace effects_test {

TEST_F(Effects, EveryOperatorSurvivesBadValuesTinyImagesAndMissingBuffers)
{
    const char *const kernels[] = {
        "MP_calcPixelDaytime",     "MP_calcPixelYeartime",   "MP_calcPixelFlash",       "MP_calcPixelStars",
        "MP_calcPixelMoon",        "MP_calcPixelLensFlare",  "MP_calcPixelRain",        "MP_calcPixelSnow",
        "MP_calcPixelRegenbogen",  "MP_calcPixelPolarLight", "MP_calcPixelReflection",  "MP_calcPixelTiltFog",
        "MP_calcPixelLensGlow",    "MP_calcPixelOilpaint",   "MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint",
        "MP_calcPixelLightPaint",  "MP_calcPixelComicPaint", "MP_calcPixelPainting",    "MP_calcPixelOelbild",
        "MP_calcPixelChalkPaint",  "MP_calcPixelHatching",
    };
    // Slots the operators read; the snow slot holds an 8-bit picture of the
    // atlas size (3 bytes a texel where the operator reads 6).
    for (int slot : {1, 510, 520}) {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 16, 16, 3, 0), 0);
        std::memset(MP_UI_GetTextureSlotBuffer(slot), 200, 16 * 16 * 3);
    }
    ASSERT_EQ(MP_UI_AllocTextureSlot(32, 576, 640, 3, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(32), 0xFF, 576 * 640 * 3);

    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f,
                         1.0e9f, 0.5f};
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {3, 2}};
    for (const char *kernel : kernels) {
        SCOPED_TRACE(kernel);
        MP_Params p = params(-1);
        p.kernel_exponent = 2.0f;
        Image img = flat(4, 4, 100, 200, 300);
        EXPECT_EQ(MP_calcKernelCPU(kernel, 4, 4, nullptr, img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -2);
        EXPECT_EQ(MP_calcKernelCPU(kernel, 4, 4, img.data(), nullptr, 6, 6, &p, -1, 0.0f, 1.0f), -2);
        for (const float v : bad) {
            for (int k = 0; k < MP_MAX_PARAMETER; ++k)
                for (int i = 0; i < 12; ++i)
                    p.p[k][i] = v;
            p.previewscalingfactor = std::isfinite(v) ? std::fabs(std::fmod(v, 1.0f)) : 1.0f;
            MP_calcKernelWidths(3, &p);
            for (const auto &s : sizes) {
                Image in = noise(s[0], s[1], 7u);
                const int rc = run(kernel, s[0], s[1], in, p);
                EXPECT_TRUE(rc == 0 || rc == -1) << v << " " << s[0] << "x" << s[1] << " rc " << rc;
            }
        }
        // Zero and negative sizes.
        EXPECT_EQ(MP_calcKernelCPU(kernel, 0, 4, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -7) << kernel;
        EXPECT_EQ(MP_calcKernelCPU(kernel, 4, -1, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -7) << kernel;
    }
    for (int slot : {1, 32, 510, 520})
        MP_UI_FreeTextureSlot(slot);
}

} // namespace effects_test
