// Hue, position, relief, lens and blur operators under bad input: values
// outside their controls, tiny images, refused allocations, the stop flag and
// unusable aperture slots.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/settings/MP_limits.h"

#include <cstdint>
#include <limits>

namespace lens_test {

namespace {
std::int64_t s_refuseFrom = 0;
bool refuseLarge(std::int64_t bytes) { return bytes >= s_refuseFrom; }
} // namespace

TEST_F(LensTest, NonFiniteAndOutOfRangeRowsGiveValidPixels)
{
    const int w = 20, h = 12;
    const Image src = gradient(w, h);
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 1.0e9f, -5.0f, 3.0f};
    for (const OperatorCase &c : operators()) {
        for (float v : bad) {
            SCOPED_TRACE(testing::Message() << c.name << " value " << v);
            auto p = defaultsOf(c);
            // Every control row gets the bad value; the geometry rows stay empty.
            const int geometryRow = MP_getGeometryParameterIndex(c.name);
            for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
                if (row == geometryRow)
                    continue;
                for (int i = 0; i < 12; ++i)
                    p->p[row][i] = v;
            }
            Image dst;
            const int rc = runNamed(c.name, w, h, src, dst, p.get());
            // A bokeh slot read from a bad slider may be one the test did not fill.
            if (std::string(c.name).find("Bokeh") != std::string::npos && rc == -1) {
                EXPECT_EQ(dst, Image(src.size(), 4321));
                continue;
            }
            ASSERT_EQ(rc, 0);
            EXPECT_NE(dst, Image(src.size(), 4321));
        }
    }
}

TEST_F(LensTest, TinyImagesAndEqualLineEndPoints)
{
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}};
    for (const OperatorCase &c : operators()) {
        for (const auto &s : sizes) {
            SCOPED_TRACE(testing::Message() << c.name << " " << s[0] << " x " << s[1]);
            auto p = defaultsOf(c);
            const Image src = noise(s[0], s[1], 17);
            Image dst;
            ASSERT_EQ(runNamed(c.name, s[0], s[1], src, dst, p.get()), 0);
            for (unsigned short v : dst)
                ASSERT_NE(v, 4321);
        }
        // Every line row with both end points at one place.
        auto p = defaultsOf(c);
        for (int row = 0; row < 4; ++row)
            if (p->p[row][2] == 0.9f || p->p[row][2] == 0.6f || p->p[row][2] == 0.5f) {
                p->p[row][2] = p->p[row][0];
                p->p[row][3] = p->p[row][1];
            }
        Image dst;
        ASSERT_EQ(runNamed(c.name, 16, 16, gradient(16, 16), dst, p.get()), 0);
    }
}

TEST_F(LensTest, BokehWorkingImageOfSizeZeroReturnsTheSource)
{
    const Image src = noise(2, 9, 4);
    for (const char *name : {"MP_calcPixelBokehBlur", "MP_calcPixelBokehLight"}) {
        auto p = defaultsOf(operators()[std::string(name) == "MP_calcPixelBokehBlur" ? 5 : 6]);
        Image dst;
        ASSERT_EQ(runNamed(name, 2, 9, src, dst, p.get()), 0);
        EXPECT_EQ(dst, src) << name;
    }
}

TEST_F(LensTest, RefusedAllocationsGiveMinusOneAndLeaveTheDestination)
{
    const int w = 48, h = 32;
    const Image src = gradient(w, h);
    int refused = 0;
    for (const OperatorCase &c : operators()) {
        // Refuse every request from the size of a luminance plane on: the
        // scratch buffer, planes, working images and the aperture buffers.
        for (std::int64_t from : {std::int64_t(w) * h * 2, std::int64_t(64) * 64 * 6, std::int64_t(1)}) {
            SCOPED_TRACE(testing::Message() << c.name << " from " << from);
            MP_ClearBuffer();
            auto p = defaultsOf(c);
            s_refuseFrom = from;
            MP_setAllocRefusal(refuseLarge);
            Image dst;
            const int rc = runNamed(c.name, w, h, src, dst, p.get());
            MP_setAllocRefusal(nullptr);
            if (rc == -1) {
                ++refused;
                EXPECT_EQ(dst, Image(src.size(), 4321));
            } else {
                EXPECT_EQ(rc, 0);
            }
        }
    }
    // Focus, the two bokeh operators, tilt-shift, the three relief
    // operators, chromatic zoom and the five blurs work in buffers.
    EXPECT_GE(refused, 14);
}

TEST_F(LensTest, FailedApertureRotationIsMinusOne)
{
    auto p = defaultsOf(operators()[5]);
    // Only the rotation's work image has the aperture's size plus nothing
    // else of that size is asked for once the aperture buffer exists.
    const Image src = gradient(40, 40);
    MP_ClearBuffer();
    s_refuseFrom = 0;
    int calls = 0;
    static int *counter = nullptr;
    counter = &calls;
    MP_setAllocRefusal([](std::int64_t bytes) {
        // The aperture image (64 x 64 x 6) is the first request of that size;
        // the rotation's work image is the second.
        if (bytes == 64 * 64 * 6)
            return ++*counter >= 2;
        return false;
    });
    Image dst;
    const int rc = runNamed("MP_calcPixelBokehBlur", 40, 40, src, dst, p.get());
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(dst, Image(src.size(), 4321));
}

TEST_F(LensTest, UnusableApertureSlotsAreRefused)
{
    const Image src = gradient(40, 40);
    struct SlotCase {
        int width, height, bytesPerPixel;
    };
    const SlotCase cases[] = {{0, 0, 0}, {256, 64, 6}, {64, 65, 6}, {64, 64, 3}};
    for (const SlotCase &s : cases) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height << " x " << s.bytesPerPixel);
        MP_UI_FreeTextureSlot(68);
        if (s.width > 0) {
            ASSERT_EQ(MP_UI_AllocTextureSlot(68, s.width, s.height, s.bytesPerPixel, 0), 0);
        }
        auto p = defaultsOf(operators()[5]);
        Image dst;
        EXPECT_EQ(runNamed("MP_calcPixelBokehBlur", 40, 40, src, dst, p.get()), -1);
        EXPECT_EQ(dst, Image(src.size(), 4321));
    }
}

TEST_F(LensTest, StopFlagReturnsZeroAndLeavesTheDestination)
{
    const int w = 24, h = 24;
    const Image src = gradient(w, h);
    for (const OperatorCase &c : operators()) {
        SCOPED_TRACE(c.name);
        auto p = defaultsOf(c);
        MP_UI_SetStopFlag(1);
        Image dst;
        const int rc = runNamed(c.name, w, h, src, dst, p.get());
        MP_UI_SetStopFlag(0);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(dst, Image(src.size(), 4321));
    }
}

TEST_F(LensTest, StopFlagRaisedDuringTheMainPassNeverCopiesAPartialResult)
{
    // The progress report after the first wave raises the flag: the later
    // waves do not start, and the scratch buffer must not reach dst.
    MP_resetSettings(1, 1920, 1080); // one band a wave: 200 rows give 3 waves
    const int w = 8, h = 200;
    const Image src = gradient(w, h);
    MP_setProgressCallback([](int, float) { MP_UI_SetStopFlag(1); });
    for (const char *name : {"MP_calcPixelFocus", "MP_calcPixelTiltShift", "MP_calcPixelDirBlur",
                             "MP_calcPixelRadialBlur", "MP_calcPixelChromaticZoom", "MP_calcPixelDirSharpen"}) {
        SCOPED_TRACE(name);
        for (const OperatorCase &c : operators()) {
            if (std::string(c.name) != name)
                continue;
            auto p = defaultsOf(c);
            Image dst;
            EXPECT_EQ(runNamed(name, w, h, src, dst, p.get()), 0);
            EXPECT_EQ(dst, Image(src.size(), 4321));
            MP_UI_SetStopFlag(0);
        }
    }
    MP_setProgressCallback(nullptr);
}

TEST_F(LensTest, LargeRadiiAreHeldToTheKernelTables)
{
    const int w = 12, h = 12;
    const Image src = gradient(w, h);
    for (const char *name : {"MP_calcPixelFocus", "MP_calcPixelTiltShift", "MP_calcPixelLightTuner",
                             "MP_calcPixelSoftRelief", "MP_calcPixelAddReflector"}) {
        SCOPED_TRACE(name);
        for (const OperatorCase &c : operators())
            if (std::string(c.name) == name) {
                auto p = defaultsOf(c);
                p->p[0][0] = 1.0f;
                p->unit_kernel_multiplier = 50.0f; // radii far beyond 500
                p->previewscalingfactor = 40.0f;
                Image dst;
                // The runner's profile for such a radius holds only lx_max.
                Image in = src;
                dst.assign(src.size(), 4321);
                MP_calcKernelWidths(600, p.get());
                ASSERT_EQ(MP_calcKernelCPU(name, w, h, in.data(), dst.data(), 6, 6, p.get(), -1, 0, 1), 0);
                for (unsigned short v : dst)
                    ASSERT_NE(v, 4321);
            }
    }
}

} // namespace lens_test
