// Device bodies of the HDR weighting and focus-stacking kernels. The build
// leaves their algorithm switches off, so they never run in the program; here the text is
// built with the switch on and every body is run on the machine's OpenCL
// device (PoCL in CI) against its processor twin on a 64 x 48 fixture.
#include "tests/engine/OpenCLTwin.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {
namespace hdrweightopencl {

using Image = std::vector<unsigned short>;
constexpr int kW = 64, kH = 48;

// A bracket-like exposure: a ramp from black to clipped white with a colour
// cast, noise, a flat block and a saturated stripe.
Image fixture()
{
    Image img(std::size_t(kW) * kH * 3);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> noise(-900, 900);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned short *px = &img[(std::size_t(y) * kW + x) * 3];
            const double v = double(x) / (kW - 1) * 1.2;
            const double c[3] = {v * 1.1, v, v * 0.7};
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = (unsigned short)std::clamp(int(c[ch] * 65535.0) + noise(rng), 0, 65535);
            if (y >= 30 && y < 40 && x < 20)
                px[0] = px[1] = px[2] = 30000;
            if (y < 4) {
                px[0] = 60000;
                px[1] = 2000;
                px[2] = 30000;
            }
        }
    return img;
}

MP_Params block(float p1, float p2, float p3, float p5)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.2125f;
    p.lumg = 0.7154f;
    p.lumb = 0.0721f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 11.375f;
    p.p[1][0] = p1;
    p.p[2][0] = p2;
    p.p[3][0] = p3;
    p.p[5][0] = p5;
    return p;
}

class HdrWeightOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    // The algorithm switches on, in front of the text (after the prepended defines).
    cl_twin::ProgramText programText() const override
    {
        return {{}, "#define CL_COMPILE_ALG_HDR \r\n#define CL_COMPILE_ALG_FOCUS \r\n"};
    }
};

const char *const kPixelMembers[] = {"MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy",
                                     "MP_calcPixelFastHDRabsdist", "MP_calcPixelFastHDRrgbabsdist",
                                     "MP_calcPixelFastHDRrgrbgb",  "MP_calcPixelFastHDRdistance"};

const char *const kWindowMembers[] = {"MP_calcPixelHDRlinear",        "MP_calcPixelHDRlumrgb",
                                      "MP_calcPixelHDRloglinear",     "MP_calcPixelHDRquadriclinear",
                                      "MP_calcPixelHDRsatlig",        "MP_calcPixelHDRlumentropy"};

// The row widths the kernel runner prepares for the radius slider.
void prepareWindow(MP_Params &p, float radius)
{
    p.p[0][0] = radius;
    MP_calcKernelWidths(int(float(int(radius * 50.0f * p.previewscalingfactor)) * p.unit_kernel_multiplier), &p);
}

int worstDiff(const Image &a, const Image &b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}


// The per-pixel members: the device evaluates each curve at the pixel's
// own 16-bit level, where the twin reads the table entry of that level, so
// the two differ only by the rounding of pow and log: within 2 codes.
TEST_F(HdrWeightOpenCL, PerPixelMembersAgreeWithTheirTwins)
{
    const Image src = fixture();
    struct Case {
        float p1, p2, p3, p5;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 1.0f},   // weight 1, centre mid-grey
        {0.2f, 0.7f, 0.3f, 0.6f},   // heavier weight, darker centre
        {0.9f, 0.35f, 0.8f, 2.5f},  // steep level exponent
        {0.0f, 0.0f, 0.5f, 1.0f},   // the dock's default weight: 1 everywhere
    };
    for (const Case &c : cases)
        for (const char *name : kPixelMembers) {
            SCOPED_TRACE(testing::Message() << name << " p1 " << c.p1 << " p2 " << c.p2 << " p3 " << c.p3
                                            << " p5 " << c.p5);
            EXPECT_EQ(MP_hasOpenCLKernelBody(name), 1);
            const MP_Params p = block(c.p1, c.p2, c.p3, c.p5);
            const Image twin = runTwin(name, kW, kH, src, p, 2);
            const Image device = runDevice(name, kW, kH, src, p, std::size_t(kW) * kH);
            EXPECT_LE(worstDiff(device, twin), 2);
            EXPECT_EQ(std::count(device.begin(), device.end(), 0), 0); // no weight of 0
            if (c.p2 == 0.0f) {
                EXPECT_TRUE(std::all_of(device.begin(), device.end(), [](unsigned short v) { return v == 1; }));
            }
        }
}

// Damaged blocks: non-finite values read as 0 and values beyond 0..1 go
// into the curves as they are, on the device as on the processor; every
// weight stays within 1..65535.
TEST_F(HdrWeightOpenCL, NonFiniteAndOutOfRangeSlidersGiveTheTwinsWeights)
{
    const Image src = fixture();
    const float nan = std::nanf("");
    struct Case {
        float p1, p2, p3, p5;
    } cases[] = {
        {nan, 0.5f, 0.5f, 1.0f}, {0.5f, nan, 0.5f, 1.0f},      {0.5f, 0.5f, nan, 1.0f},
        {0.5f, 0.5f, 0.5f, nan}, {0.5f, INFINITY, 0.5f, 1.0f}, {-2.0f, 3.0f, 7.0f, 0.5f},
        {4.0f, -1.0f, -3.0f, 1.0f},
    };
    for (const Case &c : cases)
        for (const char *name : kPixelMembers) {
            SCOPED_TRACE(testing::Message() << name << " p1 " << c.p1 << " p2 " << c.p2 << " p3 " << c.p3
                                            << " p5 " << c.p5);
            const MP_Params p = block(c.p1, c.p2, c.p3, c.p5);
            const Image device = runDevice(name, kW, kH, src, p, std::size_t(kW) * kH);
            EXPECT_EQ(std::count(device.begin(), device.end(), 0), 0);
            EXPECT_LE(worstDiff(device, runTwin(name, kW, kH, src, p, 2)), 2);
        }
}

// The neighbourhood members on their window path (radius above 1, with a
// sampling step) and their cross path (radius 1). The device evaluates
// every curve per sample where the twin reads tables and planes. Most
// weights agree within 1 to 5 codes; the local entropy, whose samples go
// through an integer curve code and then a 32767.5-step index into a power,
// moves by up to 14 codes when one of them falls one step apart: 16 allowed.
TEST_F(HdrWeightOpenCL, NeighbourhoodMembersAgreeWithTheirTwins)
{
    const Image src = fixture();
    struct Case {
        float radius, p1, p2, p3, p5;
        float stepDivisor;
    } cases[] = {
        {0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 11.375f},  // radius 1: cross path
        {0.2f, 0.3f, 0.6f, 0.4f, 0.8f, 11.375f},  // radius 5, every pixel
        {0.6f, 0.7f, 0.4f, 0.6f, 1.5f, 3.0f},     // radius 15 with step 6: sampled window
        {1.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1000.0f},  // radius 25, wider than the stripe of rows near the border
    };
    for (const Case &c : cases)
        for (const char *name : kWindowMembers) {
            SCOPED_TRACE(testing::Message() << name << " radius " << c.radius << " p1 " << c.p1 << " p5 " << c.p5);
            EXPECT_EQ(MP_hasOpenCLKernelBody(name), 1);
            MP_Params p = block(c.p1, c.p2, c.p3, c.p5);
            p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = c.stepDivisor;
            prepareWindow(p, c.radius);
            const Image twin = runTwin(name, kW, kH, src, p, 2);
            const Image device = runDevice(name, kW, kH, src, p, std::size_t(kW) * kH);
            EXPECT_LE(worstDiff(device, twin), 16);
            EXPECT_EQ(std::count(device.begin(), device.end(), 0), 0);
            EXPECT_GT(*std::max_element(device.begin(), device.end()), 1); // the fixture gives them work
        }
}

// Damaged blocks on the neighbourhood members: every weight stays within
// 1..65535, NaN sliders read as 0 on both sides, and a radius slider far
// beyond 1 is capped at the family's largest radius on the device.
TEST_F(HdrWeightOpenCL, NeighbourhoodMembersStayInRangeOnDamagedBlocks)
{
    const Image src = fixture();
    const float nan = std::nanf("");
    struct Case {
        float radius, p1, p2, p3, p5;
        bool sameAsTwin;
    } cases[] = {
        {nan, 0.5f, 0.5f, 0.5f, 1.0f, true}, {0.2f, nan, 0.5f, 0.5f, 1.0f, true},
        {0.2f, 0.5f, nan, 0.5f, nan, true},  {0.2f, -3.0f, 4.0f, 9.0f, -1.0f, true},
        {40.0f, 0.5f, 0.5f, 0.5f, 1.0f, false},
    };
    for (const Case &c : cases)
        for (const char *name : kWindowMembers) {
            SCOPED_TRACE(testing::Message() << name << " radius " << c.radius << " p1 " << c.p1);
            MP_Params p = block(c.p1, c.p2, c.p3, c.p5);
            prepareWindow(p, std::isfinite(c.radius) ? std::min(c.radius, 1.0f) : 0.0f);
            p.p[0][0] = c.radius;
            const Image device = runDevice(name, kW, kH, src, p, std::size_t(kW) * kH);
            EXPECT_EQ(std::count(device.begin(), device.end(), 0), 0);
            if (c.sameAsTwin) {
                EXPECT_LE(worstDiff(device, runTwin(name, kW, kH, src, p, 2)), 16);
            }
        }
}

// The focus-stacking measures: the twins add runs of a measure plane and
// slide their row sums, the device adds the measure of every window pixel
// in its own order; the gained means agree within 2 codes.
TEST_F(HdrWeightOpenCL, FocusMeasuresAgreeWithTheirTwins)
{
    const char *const members[] = {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
                                   "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
                                   "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce"};
    const Image src = fixture();
    const float nan = std::nanf("");
    struct Case {
        float radius, p2, p3;
        float stepDivisor;
    } cases[] = {
        {0.0f, 0.5f, 0.0f, 11.375f}, // radius 1, no threshold
        {0.2f, 0.8f, 0.1f, 11.375f}, // radius 5
        {0.6f, 0.9f, 0.3f, 3.0f},    // radius 15, trimmed to the step; every pixel visited
        {0.2f, nan, nan, 11.375f},   // damaged block: NaN reads 0, every weight 1
    };
    for (const Case &c : cases)
        for (const char *name : members) {
            SCOPED_TRACE(testing::Message() << name << " radius " << c.radius << " p2 " << c.p2 << " p3 " << c.p3);
            EXPECT_EQ(MP_hasOpenCLKernelBody(name), 1);
            MP_Params p = block(0.5f, c.p2, c.p3, 1.0f);
            p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = c.stepDivisor;
            p.width = kW;
            p.height = kH;
            prepareWindow(p, c.radius);
            const Image twin = runTwin(name, kW, kH, src, p, 2);
            const Image device = runDevice(name, kW, kH, src, p, std::size_t(kW) * kH);
            EXPECT_LE(worstDiff(device, twin), 2);
            EXPECT_EQ(std::count(device.begin(), device.end(), 0), 0);
            if (c.p2 == c.p2) {
                EXPECT_GT(*std::max_element(device.begin(), device.end()), 1);
            } else {
                EXPECT_TRUE(std::all_of(device.begin(), device.end(), [](unsigned short v) { return v == 1; }));
            }
        }
}

} // namespace hdrweightopencl
} // namespace
