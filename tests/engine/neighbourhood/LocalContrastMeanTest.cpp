// The eight-pixel path of the local contrast mean against the one-pixel
// walk: row means and whole operator results must agree to the bit.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/neighbourhood/MP_localcontrastmean.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace localcontrastmean_test {

using Image = std::vector<unsigned short>;

// Holds the eight-pixel path of the local contrast mean to the one-pixel walk on two levels. The
// first test fills a neighbourhood state by hand and compares single row means; the second sends
// whole pictures through the operator dispatch and compares the outputs. Both flip one engine-wide
// switch between the two runs, so what is compared is the path and not the input. The kernel
// weights and the inverse difference table are engine-wide as well and have to be filled before
// the first row is computed. The fixture starts the engine once, resets the settings before a test
// and puts the switch and the panorama mode back after it.
class LocalContrastMean : public ::testing::Test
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
        // The switch doubles as the processor check: when it refuses to turn on, both runs would
        // take the one-pixel walk and their agreement would prove nothing.
        if (!MP_setLocalContrastMeanVectorised(true))
            GTEST_SKIP() << "this processor has no AVX2: only the one-pixel walk runs";
    }
    void TearDown() override
    {
        // The row comparison ends with the switch off, and a failed assertion can leave it in
        // either position, so it is turned on again here.
        MP_setLocalContrastMeanVectorised(true);
        MP_UI_SetPanoramaMode(0);
        MP_ClearBuffer();
    }
};

// Row means of every row with the vector path on and off, bit for bit.
void expectSameRowMeans(const MP_NeighbourhoodState &st, const std::vector<unsigned char> &need, float eps)
{
    // The buffers carry over from row to row. Columns whose need flag is 0 are not compared, so
    // nothing is demanded of what either path leaves there.
    std::vector<float> fast(std::size_t(st.width)), scalar(std::size_t(st.width));
    for (int y = 0; y < st.height; ++y) {
        MP_setLocalContrastMeanVectorised(true);
        MP_localContrastMeanRow(y, need.data(), eps, st, fast.data());
        MP_setLocalContrastMeanVectorised(false);
        MP_localContrastMeanRow(y, need.data(), eps, st, scalar.data());
        for (int x = 0; x < st.width; ++x)
            if (need[std::size_t(x)]) {
                // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 for equal. A
                // failed ASSERT leaves this helper but not the test that called it, so later cases
                // still run.
                ASSERT_EQ(std::memcmp(&fast[std::size_t(x)], &scalar[std::size_t(x)], sizeof(float)), 0)
                    << "row " << y << " column " << x << ": " << fast[std::size_t(x)] << " vs "
                    << scalar[std::size_t(x)];
            }
    }
}

TEST_F(LocalContrastMean, EightPixelPathGivesTheWalksMeansBitForBit)
{
    // Random kernel weights and planes: luminance over the whole 16-bit
    // range, row half-widths that differ from row to row (0 included), steps
    // above 1, the difference tables of two epsilons.
    struct Case {
        // Widths 67, 101 and 250 leave 3, 5 and 2 columns after the last full block of eight,
        // while 24 and 16 leave none. Radius 40 on a 9 x 5 plane reaches past all the borders at
        // once.
        int width, height, radius, step, panorama;
        float eps;
    } cases[] = {
        {67, 23, 5, 1, 0, 0.01f}, {67, 23, 5, 1, 1, 0.05f},  {101, 31, 12, 3, 0, 0.01f}, {101, 31, 12, 3, 1, 0.01f},
        {1, 17, 4, 1, 0, 0.01f},  {9, 5, 40, 1, 0, 0.01f},   {9, 5, 40, 7, 1, 0.01f},    {250, 7, 30, 2, 0, 0.05f},
        {24, 40, 3, 2, 0, 0.01f}, {16, 16, 0, 1, 0, 0.01f},
    };
    std::mt19937 rng(77);
    std::uniform_real_distribution<float> weight(0.0f, 3.0f);
    for (auto &row : MP_kernelWeightTable)
        for (float &v : row)
            v = weight(rng);
    auto st = std::make_unique<MP_NeighbourhoodState>();
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " r " << c.radius << " step " << c.step
                                          << " panorama " << c.panorama);
        // The table depends on eps and outlives a case, so it is refilled with the same eps that
        // the row call receives. Without this the second case, at 0.05, would read the table made
        // for 0.01.
        mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, 0, 65536, c.eps);
        Image lum(std::size_t(c.width) * std::size_t(c.height));
        std::uniform_int_distribution<int> value(0, 65535);
        for (unsigned short &v : lum)
            v = (unsigned short)value(rng);
        st->width = c.width;
        st->height = c.height;
        st->radius = c.radius;
        st->loopStep = c.step;
        st->panorama = c.panorama;
        // The state keeps a bare pointer, and the plane lives for one turn of the loop, so the
        // pointer has to be set again before the rows of the next case.
        st->luminance = lum.data();
        std::uniform_int_distribution<int> half(0, c.radius);
        // Row offset 0 sits at index MP_NBH_KERNEL_MAX. Entries beyond the current radius keep the
        // values of an earlier case, so a path that reads outside -radius..radius picks up stale
        // widths.
        for (int dy = -c.radius; dy <= c.radius; ++dy)
            st->halfWidth[MP_NBH_KERNEL_MAX + dy] = half(rng);
        // Every pixel, then a scattered few.
        std::vector<unsigned char> need(std::size_t(c.width), 1);
        expectSameRowMeans(*st, need, c.eps);
        // One column in five on average leaves blocks of eight with mixed flags, which the run
        // with all flags set cannot produce.
        std::bernoulli_distribution some(0.2);
        for (unsigned char &n : need)
            n = some(rng) ? 1 : 0;
        expectSameRowMeans(*st, need, c.eps);
    }
}

// Random picture with flat and textured patches, so that the detail mask
// lets some pixels through and holds others back.
Image picture(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * std::size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-9000, 9000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Tiles of 11 x 7 pixels, one diagonal in three without noise. Pixel (0, 0) is flat
            // and gets 6000, 6900, 7800; pixel (11, 0) lies in the next tile and gets noise around
            // 6583 in its first channel.
            const bool flat = ((x / 11 + y / 7) % 3) == 0;
            const int base = 6000 + (x * 53 + y * 29) % 50000;
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)std::clamp(base + (flat ? 0 : noise(rng)) + c * 900, 0, 65535);
        }
    return img;
}

TEST_F(LocalContrastMean, OperatorsGiveTheSameResultWithEitherPath)
{
    struct Case {
        const char *name;
        int width, height;
        float radius, strength, scaling;
        int layerMode;
        float opacity;
        int panorama;
        bool inPlace;
        // The default holds for rows that leave the last field out. One contour row of width 1
        // sets it to false and is checked for agreement alone.
        bool changes = true; // the case moves some pixel
    } cases[] = {
        {"MP_calcPixelLocalContrast", 93, 41, 0.2f, 0.7f, 0.1f, 0, 100.0f, 0, false},
        {"MP_calcPixelLocalContrast", 93, 41, 0.2f, 0.1f, 0.1f, 0, 100.0f, 1, true},    // negative strength
        {"MP_calcPixelLocalContrast", 77, 19, 0.3f, 0.9f, 0.12f, 3, 60.0f, 0, false},   // masked worker
        {"MP_calcPixelLocalContrast", 1, 29, 0.2f, 0.7f, 0.1f, 0, 100.0f, 0, false},    // width 1
        {"MP_calcPixelLocalContrast", 13, 9, 1.0f, 0.7f, 0.2f, 0, 100.0f, 0, false},    // window beyond the picture
        {"MP_calcPixelLocalContrast", 240, 13, 0.9f, 0.8f, 0.2f, 0, 100.0f, 0, false},  // loop step above 1
        {"MP_calcPixelLocalContour", 93, 41, 0.2f, 0.8f, 0.1f, 0, 100.0f, 0, false},
        {"MP_calcPixelLocalContour", 77, 19, 0.3f, 0.2f, 0.12f, 2, 70.0f, 1, true},     // masked, panorama
        {"MP_calcPixelLocalContour", 1, 31, 0.3f, 1.0f, 0.1f, 0, 100.0f, 0, false, false},
        {"MP_calcPixelLocalContour", 11, 7, 1.0f, 0.8f, 0.2f, 0, 100.0f, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.width << " x " << c.height << " radius " << c.radius
                                          << " layer " << c.layerMode << " panorama " << c.panorama);
        MP_UI_SetPanoramaMode(c.panorama);
        MP_Params p{};
        p.loopstep = 1;
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        p.previewscalingfactor = c.scaling;
        p.unit_kernel_multiplier = 1.0f;
        p.cpu_loopstep_mulitplier = 10.0f;
        p.kernel_exponent = 2.0f;
        p.p[0][0] = c.radius;
        p.p[1][0] = c.strength;
        // Six curve points, x at the even and y at the odd places. With y at 1 throughout, the
        // masking curve holds nothing back.
        for (int i = 0; i < 6; ++i) {
            p.p[2][2 * i] = 0.2f * float(i);
            p.p[2][2 * i + 1] = 1.0f;
        }
        p.p[3][0] = float(c.layerMode);
        p.p[3][1] = c.opacity;
        // The widths have to match the radius the operator works with. Radius 1.0 at scaling 0.2
        // gives 500 x 0.2 = 100, far beyond the 13 x 9 picture; the max keeps a tiny product from
        // becoming 0.
        MP_calcKernelWidths(std::max(1, int(c.radius * 500.0f * c.scaling)), &p);
        const Image src = picture(c.width, c.height, 5);
        // Both runs start from fresh copies of the picture and the parameters, so nothing the
        // first call writes reaches the second. The fill value 4321 exposes a sample that just one
        // path leaves unwritten. For an in-place case the input buffer is also the result.
        auto runOnce = [&](bool vectorised) {
            MP_setLocalContrastMeanVectorised(vectorised);
            Image in = src;
            Image out(src.size(), 4321);
            MP_Params q = p;
            EXPECT_EQ(MP_calcKernelCPU(c.name, c.width, c.height, in.data(), c.inPlace ? in.data() : out.data(), 6, 6,
                                       &q, -1, 0.0f, 1.0f),
                      0);
            return c.inPlace ? in : out;
        };
        const Image scalar = runOnce(false);
        const Image fast = runOnce(true);
        // Two paths that both did nothing would agree as well, so the walk's result is first shown
        // to differ from the source.
        if (c.changes) {
            EXPECT_NE(scalar, src) << "the case should change the picture";
        }
        EXPECT_TRUE(fast == scalar);
    }
}

} // namespace localcontrastmean_test
