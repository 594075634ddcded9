// Local contrast results pinned to the bit: FNV-1a hashes of the operator's
// output for several parameter blocks of reduced pictures (previews, whose
// 3 x 3 steps read full-size pixels between their own). Any change of a
// value's operations or their order shows here, with the fast paths on and
// off alike.
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/composites/MP_localcontrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace localcontrasthash_test {

using Image = std::vector<unsigned short>;

// Flat patches, texture and a diagonal ramp, so that the detail mask holds
// some pixels back and lets others through; fixed seed.
Image picture(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * std::size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-9000, 9000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool flat = ((x / 13 + y / 9) % 3) == 0;
            const int base = 3000 + (x * 211 + y * 97) % 58000;
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)std::clamp(base + (flat ? 0 : noise(rng)) + c * 1100, 0, 65535);
        }
    return img;
}

std::uint64_t fnv1a(const Image &img)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned short v : img) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

struct Case {
    const char *what;
    int width, height;
    float radius, strength, scaling, loopMultiplier;
    int layerMode;
    float opacity;
    int panorama;
    bool precalc;
    std::uint64_t hash;
};

MP_Params block(const Case &c)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = c.scaling;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = c.loopMultiplier;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = c.radius;
    p.p[1][0] = c.strength;
    // The mid-tone bell some callers use, so the curve weighs too.
    const float heights[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = heights[i];
    }
    p.p[3][0] = float(c.layerMode);
    p.p[3][1] = c.opacity;
    MP_calcKernelWidths(std::max(1, int(c.radius * 500.0f * c.scaling)), &p);
    return p;
}

Image run(const Case &c)
{
    MP_UI_SetPanoramaMode(c.panorama);
    Image src = picture(c.width, c.height, 11);
    Image dst(src.size(), 4321);
    MP_Params p = block(c);
    if (c.precalc) {
        std::vector<unsigned short> mask(std::size_t(c.width) * std::size_t(c.height));
        Image denoise(src.size());
        EXPECT_EQ(MP_calcPixelLocalContrastPrecalc(c.width, c.height, src.data(), dst.data(), 6, 6, &p, mask.data(),
                                                   nullptr, denoise.data()),
                  0);
    } else {
        EXPECT_EQ(MP_calcPixelLocalContrast(c.width, c.height, src.data(), dst.data(), 6, 6, &p), 0);
    }
    MP_UI_SetPanoramaMode(0);
    return dst;
}

class LocalContrastHash : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override
    {
        MP_setFastPaths(true);
        MP_UI_SetPanoramaMode(0);
        MP_ClearBuffer();
    }
};

TEST_F(LocalContrastHash, ResultsKeepTheirBits)
{
    const Case cases[] = {
        {"plain, radius 20", 203, 97, 0.1f, 0.33f, 0.4f, 10.0f, 0, 100.0f, 0, false, 0x7a411617d8b7b1f8ull},
        {"plain, strong, radius 12", 131, 77, 0.12f, 0.9f, 0.2f, 10.0f, 0, 100.0f, 0, false, 0x2e5d5f7a8e524073ull},
        {"negative strength, panorama", 150, 61, 0.1f, 0.1f, 0.3f, 10.0f, 0, 100.0f, 1, false, 0x430bfd6d1cc979f9ull},
        {"masked worker, layer 3 at 60 %", 117, 53, 0.15f, 0.7f, 0.2f, 10.0f, 3, 60.0f, 0, false, 0x52b64b6cef2befdaull},
        {"loop step above 1", 240, 45, 0.9f, 0.8f, 0.2f, 4.0f, 0, 100.0f, 0, false, 0xf0bad8423afbf088ull},
        {"precalculated variant", 96, 64, 0.1f, 0.6f, 0.3f, 10.0f, 0, 100.0f, 0, true, 0x32eb5900eece59f0ull},
        {"narrower than the window", 7, 40, 0.2f, 0.7f, 0.2f, 10.0f, 0, 100.0f, 0, false, 0xdd0136da6c4b471aull},
    };
    for (bool fast : {true, false}) {
        MP_setFastPaths(fast);
        for (const Case &c : cases) {
            const Image out = run(c);
            const std::uint64_t h = fnv1a(out);
            EXPECT_EQ(h, c.hash) << c.what << (fast ? " (fast paths)" : " (plain loops)");
            // Every block moves pixels: a hash of the untouched picture would pin nothing.
            EXPECT_NE(out, picture(c.width, c.height, 11)) << c.what;
        }
    }
}

} // namespace localcontrasthash_test
