// The steps the local contrast operators run before their main pass (min-max
// denoise, luminance plane, detail mask): their eight-pixel row loops must
// give the plain loops' values to the bit, at any size and setting.
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/denoise/MP_dnminmax.h"
#include "engine/masks/MP_detailmask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace localcontraststeps_test {

using Plane = std::vector<unsigned short>;

// Checks three preparatory steps of the local contrast with the fast paths switched off and on.
// The min-max denoise and the detail mask are compared run against run, while the luminance plane
// is held in both settings to a 64-bit sum worked out in the test. The tests share one list of
// sizes and draw their input from fixed seeds, so both runs see the same words. The fast path
// switch and the panorama mode are engine-wide, which is why they are set before a step is called
// and restored after the test.
class LocalContrastSteps : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        // Without AVX2 both settings of the switch would run the plain loops, and comparing them
        // would show nothing.
        if (!MP_cpuHasAvx2())
            GTEST_SKIP() << "this processor has no AVX2: only the plain loops run";
    }
    void TearDown() override
    {
        // The luminance test can stop at a failed assertion while the switch is still off, which
        // would carry over into the next test.
        MP_setFastPaths(true);
        MP_UI_SetPanoramaMode(0);
        MP_ClearBuffer();
    }
};

// Random words over the whole range, with runs of 0, 65535 and flat patches
// so that every branch of the loops is met.
Plane randomWords(std::size_t n, unsigned seed)
{
    Plane v(n);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> value(0, 65535), kind(0, 9);
    for (std::size_t i = 0; i < n; ++i) {
        // Ten equally likely kinds: 0 gives black, 1 gives full white, 2 repeats the word before,
        // and the other seven draw a free value. The first word has no predecessor, so kind 2
        // draws a free value there.
        const int k = kind(rng);
        v[i] = (unsigned short)(k == 0 ? 0 : k == 1 ? 65535 : k == 2 && i > 0 ? v[i - 1] : value(rng));
    }
    return v;
}

// A gradient with small noise and a few spikes: the min-max denoise moves
// pixels only where the neighbourhood's range is small against its level.
Plane quietPicture(int w, int h, unsigned seed)
{
    Plane v(std::size_t(w) * std::size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-400, 400), spike(0, 40);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t pixel = i / 3;
        // For width 67, sample 205 is channel 1 of pixel 68, which lies at column 1, row 1: 3000 +
        // 97 + 53 + 700 = 3850 before the noise.
        const int base = 3000 + int((pixel % std::size_t(w)) * 97 + (pixel / std::size_t(w)) * 53) + int(i % 3) * 700;
        // One sample in 41 on average is a spike, white at odd and black at even positions. The
        // clamp matters for pictures larger than the listed ones, whose base would pass 65535 and
        // wrap in the cast.
        v[i] = (unsigned short)(spike(rng) == 0 ? (i % 2 ? 65535 : 0) : std::clamp(base + noise(rng), 0, 65535));
    }
    return v;
}

// Taking off the two border columns, width 9 leaves 7 inner columns, 10 leaves exactly 8, 11
// leaves 9 and 17 leaves 15, so the inner part falls just short of a block, fills it, or runs past
// it.
struct Size {
    int width, height;
};
// Width 1 and 2 (no inner column), widths around the eight-pixel block, a
// wide odd one.
const Size kSizes[] = {{1, 13}, {2, 5}, {9, 3}, {10, 4}, {11, 1}, {17, 6}, {67, 23}};

TEST_F(LocalContrastSteps, MinMaxDenoiseGivesThePlainResult)
{
    // The settings cross both panorama modes with separate and shared buffers, since writing in
    // place must not change what a later block reads.
    struct Setting {
        float strength;
        int panorama;
        bool inPlace;
    } settings[] = {{0.5f, 0, false}, {0.05f, 1, true}, {1.0f, 0, true}, {0.8f, 1, false}};
    for (const Size &size : kSizes)
        for (const Setting &s : settings) {
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << " strength " << s.strength
                                              << " panorama " << s.panorama << " in place " << s.inPlace);
            MP_UI_SetPanoramaMode(s.panorama);
            const Plane src = quietPicture(size.width, size.height, 11u + unsigned(size.width));
            // The lambda builds its parameters and buffers anew for both runs. The 4321 fill makes
            // a sample that one path skips stand out in the comparison.
            auto run = [&](bool fast) {
                MP_setFastPaths(fast);
                MP_Params p{};
                p.loopstep = 1;
                p.lumr = 0.299f;
                p.lumg = 0.587f;
                p.lumb = 0.114f;
                p.previewscalingfactor = 1.0f;
                p.p[0][0] = s.strength;
                // A curve that fades the effect across the range.
                const float ys[6] = {0.2f, 1.0f, 0.6f, 0.9f, 0.3f, 1.0f};
                for (int i = 0; i < 6; ++i) {
                    p.p[1][2 * i] = 0.2f * float(i);
                    p.p[1][2 * i + 1] = ys[i];
                }
                p.p[2][1] = 100.0f;
                Plane in = src, out(src.size(), 4321);
                EXPECT_EQ(MP_calcPixelDeNoiseMinMax(size.width, size.height, in.data(),
                                                    s.inPlace ? in.data() : out.data(), 6, 6, &p),
                          0);
                return s.inPlace ? in : out;
            };
            const Plane plain = run(false);
            const Plane fast = run(true);
            // Pictures of 13, 10 and 11 pixels are exempt, as so few samples may hold nothing the
            // denoise would move. From 9 x 3 = 27 pixels on, a change is required so that two idle
            // runs cannot pass.
            if (size.width * size.height > 20) {
                EXPECT_NE(plain, src) << "the case should change the picture";
            }
            ASSERT_TRUE(fast == plain);
        }
}

TEST_F(LocalContrastSteps, LuminancePlaneGivesTheWeightedSumHeldTo16Bits)
{
    // Weights that add up to 1, weights far above 1 (beyond the 32-bit
    // sums), negative ones (sums below 0 are held at 0).
    const float weights[][3] = {{0.299f, 0.587f, 0.114f}, {0.3333f, 0.3334f, 0.3333f}, {1.0f, 0.0f, 0.0f},
                                {0.9f, 0.7f, 0.5f},       {1.6f, 0.5f, 0.2f},          {-0.4f, 1.2f, 0.2f}};
    for (const Size &size : kSizes)
        for (const auto &w : weights) {
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << " weights " << w[0] << " "
                                              << w[1] << " " << w[2]);
            const std::size_t n = std::size_t(size.width) * size.height;
            const Plane src = randomWords(n * 3, 5u + unsigned(size.height));
            MP_Params p{};
            p.lumr = w[0];
            p.lumg = w[1];
            p.lumb = w[2];
            // Weights become 14-bit fixed point, cut towards zero: 0.299 gives 4898 and -0.4 gives
            // -6553. The sum needs 64 bits: 1.6, 0.5 and 0.2 add up to 37682, and 37682 x 65535 is
            // about 2.47 billion, above the signed 32-bit limit.
            const std::int64_t wr = int(w[0] * 16384.0f), wg = int(w[1] * 16384.0f), wb = int(w[2] * 16384.0f);
            for (bool fast : {false, true}) {
                MP_setFastPaths(fast);
                Plane out(n, 4321);
                MP_calcMaskLuminancePlane(src.data(), nullptr, out.data(), size.width, size.height, &p);
                for (std::size_t i = 0; i < n; ++i) {
                    // The shift comes before the clamp, so a negative sum stays negative until it
                    // is held at 0. A pure red pixel under the weight -0.4 ends that way.
                    const std::int64_t y = (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14;
                    ASSERT_EQ(out[i], std::clamp<std::int64_t>(y, 0, 65535)) << "pixel " << i << " fast " << fast;
                }
            }
        }
}

TEST_F(LocalContrastSteps, DetailMaskGivesThePlainMask)
{
    // Strength is taken at both ends of 0..1, the luminance offset in both directions, and the
    // sign also negative and with a size other than 1.
    struct Setting {
        float strength, lumAdd, sign;
        int panorama;
    } settings[] = {{0.8f, 0.0f, 1.0f, 0},   {0.8f, 0.0f, -2.5f, 1}, {0.25f, 0.6f, 1.0f, 0},
                    {0.0f, -0.7f, 1.0f, 1},  {1.0f, -0.3f, -1.0f, 0}};
    for (const Size &size : kSizes)
        for (const Setting &s : settings) {
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << " strength " << s.strength
                                              << " add " << s.lumAdd << " sign " << s.sign);
            MP_UI_SetPanoramaMode(s.panorama);
            const std::size_t n = std::size_t(size.width) * size.height;
            const Plane lum = randomWords(n, 3u + unsigned(size.width * 7));
            auto run = [&](bool fast) {
                MP_setFastPaths(fast);
                Plane out(n, 4321);
                MP_calcDetailMask(s.strength, s.lumAdd, s.sign, 1, 4, size.width, size.height, lum.data(), out.data());
                return out;
            };
            const Plane plain = run(false);
            const Plane fast = run(true);
            // Counts how many entries equal the first one. If that were the whole plane the mask
            // would be constant, and the comparison below would say little about the row loop.
            EXPECT_NE(std::count(plain.begin(), plain.end(), plain.front()), std::ptrdiff_t(n))
                << "the mask should not be flat";
            ASSERT_TRUE(fast == plain);
        }
}

} // namespace localcontraststeps_test
