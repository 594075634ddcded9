// The device body of the local contrast. The build leaves it out (its guard
// is prepended); here the text is built with the guard lifted and the kernel
// is run on the machine's OpenCL device (PoCL in CI). It computes a simpler
// variant than the processor operator (no denoise step, no detail mask, a
// linear strength), so it is held to the processor's direction of change,
// not to its values.
#include "tests/engine/OpenCLTwin.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
namespace localcontrastopencl {

using Image = std::vector<unsigned short>;
constexpr int kW = 64, kH = 48;
const char kName[] = "MP_calcPixelLocalContrast";

// A dark and a bright half with a faint texture: the edge is the detail.
Image edgeImage()
{
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)((x < kW / 2 ? 15000 : 45000) + ((x * 7 + y * 3 + c) % 5) * 40);
    return img;
}

MP_Params block(float radius, float strength)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 11.375f;
    p.kernel_exponent = 2.0f;
    p.width = kW;
    p.height = kH;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
    // What the kernel runner prepares: the window widths and the curve.
    MP_calcKernelWidths(std::max(1, int((std::isfinite(radius) ? std::clamp(radius, 0.0f, 1.0f) : 0.0f) * 250.0f)), &p);
    const float *s = p.p[2];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
    return p;
}

class LocalContrastOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    cl_twin::ProgramText programText() const override { return {{"LocalContrast"}, {}}; }
};

// Green channel of pixel (x, y) minus the source's.
int change(const Image &out, const Image &src, int x, int y)
{
    const std::size_t i = (std::size_t(y) * kW + x) * 3 + 1;
    return int(out[i]) - int(src[i]);
}

TEST_F(LocalContrastOpenCL, RaisesAndLowersTheEdgeContrastAsTheProcessorDoes)
{
    EXPECT_EQ(MP_hasOpenCLKernelBody("MP_calcPixelLocalContrast"), 1);
    const Image src = edgeImage();
    const int dark = kW / 2 - 2, bright = kW / 2 + 1, y = kH / 2;
    // Strength above 0.25 raises the contrast at the edge: the dark side
    // darker, the bright side brighter, on both.
    MP_Params p = block(0.04f, 0.8f);
    const Image device = runDevice(kName, kW, kH, src, p);
    const Image twin = runTwin(kName, kW, kH, src, p);
    EXPECT_LT(change(device, src, dark, y), -500);
    EXPECT_GT(change(device, src, bright, y), 500);
    EXPECT_LT(change(twin, src, dark, y), 0);
    EXPECT_GT(change(twin, src, bright, y), 0);
    // Far from the edge the device only applies the ratio's 0.001 guard,
    // 15000 x 0.001 / (0.23 + 0.001) = 65 codes darker at the dark level
    // (the processor's detail mask keeps such pixels as they are).
    EXPECT_LE(std::abs(change(device, src, 3, y)), 70);
    EXPECT_LE(std::abs(change(twin, src, 3, y)), 1);
    // Strength 0 flattens: the edge pixels move towards each other.
    p = block(0.04f, 0.0f);
    const Image flat = runDevice(kName, kW, kH, src, p);
    EXPECT_GT(change(flat, src, dark, y), 200);
    EXPECT_LT(change(flat, src, bright, y), -200);
}

TEST_F(LocalContrastOpenCL, LayerOpacityAndMaskingCurveHoldTheEffectBack)
{
    const Image src = edgeImage();
    MP_Params p = block(0.04f, 0.8f);
    p.p[3][1] = 0.0f; // opacity 0: the source itself
    Image device = runDevice(kName, kW, kH, src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(device[i]) - int(src[i])), 1) << i;
    p = block(0.04f, 0.8f);
    for (int i = 0; i < 6; ++i)
        p.p[2][2 * i + 1] = 0.0f; // a masking curve at 0
    const float *s = p.p[2];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
    device = runDevice(kName, kW, kH, src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(device[i]) - int(src[i])), 1) << i;
}

// Damaged sliders: NaN reads as 0 and values beyond 0..1 are held there, so
// the radius stays within the family's 500 and the output is that of the
// held block.
TEST_F(LocalContrastOpenCL, DamagedSlidersAreHeldToTheirRange)
{
    const Image src = edgeImage();
    const float nan = std::nanf("");
    struct Case {
        float radius, strength;
        float heldRadius, heldStrength;
    } cases[] = {{nan, 0.8f, 0.0f, 0.8f}, {0.04f, nan, 0.04f, 0.0f}, {0.04f, 9.0f, 0.04f, 1.0f},
                 {-4.0f, 0.8f, 0.0f, 0.8f}, {50.0f, 0.8f, 1.0f, 0.8f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.strength);
        MP_Params held = block(c.heldRadius, c.heldStrength);
        MP_Params damaged = held;
        damaged.p[0][0] = c.radius;
        damaged.p[1][0] = c.strength;
        EXPECT_EQ(runDevice(kName, kW, kH, src, damaged), runDevice(kName, kW, kH, src, held));
    }
}

} // namespace localcontrastopencl
} // namespace
