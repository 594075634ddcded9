// Device bodies of the local tone mappers. The build leaves their switch off
// (and prepends a define for each); here the text is built with both lifted
// and the kernels run on the machine's OpenCL device (PoCL in CI) beside
// their processor twins on a 64 x 48 fixture.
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
namespace tonemapopencl {

using Image = std::vector<unsigned short>;
constexpr int kW = 64, kH = 48;
const char *const kMembers[] = {"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlin",
                                "MP_calcPixelTMmeanexp", "MP_calcPixelTMfattal",
                                "MP_calcPixelTMintense", "MP_calcPixelTMgradlum",
                                "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
                                "MP_calcPixelTMlummeangrad"};

Image flat(unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(kW) * kH * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Bright and dark blocks with a texture: local means that differ.
Image scene()
{
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool bright = (x / 16 + y / 12) & 1;
            const int t = ((x * 5 + y * 3) % 7) * 700;
            unsigned short *px = &img[(std::size_t(y) * kW + x) * 3];
            px[0] = (unsigned short)((bright ? 52000 : 5000) + t);
            px[1] = (unsigned short)((bright ? 47000 : 7000) + t);
            px[2] = (unsigned short)((bright ? 40000 : 9000) + t);
        }
    return img;
}

// The block as the kernel runner hands it over: window widths for the
// radius, the masking curve's coefficients.
MP_Params block(float radius, float strength, float licomp, float curve = 1.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 10.2375f;
    p.kernel_exponent = 2.0f;
    p.width = kW;
    p.height = kH;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = licomp;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = curve;
    }
    p.p[6][1] = 100.0f;
    const float held = std::isfinite(radius) ? std::clamp(radius, 0.0f, 1.0f) : 0.0f;
    MP_calcKernelWidths(std::max(1, int(held * 250.0f)), &p);
    const float *s = p.p[5];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
    return p;
}

int worstDiff(const Image &a, const Image &b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

class ToneMapOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    // The tone-mapping switch on and the members' guards lifted.
    cl_twin::ProgramText programText() const override
    {
        cl_twin::ProgramText text{{}, "#define CL_COMPILE_ALG_TONEMAPPING \r\n"};
        for (const char *name : kMembers)
            text.lifted.push_back(name + 12); // without "MP_calcPixel"
        return text;
    }
};

// On a uniform image every window mean is the pixel's own luminance, so the
// spatial weights, which differ, do not matter: device and twin agree
// within the float-against-plane luminance and the members' listed formula
// differences.
TEST_F(ToneMapOpenCL, UniformImageAgreesWithTheTwins)
{
    const Image greys[] = {flat(30000, 30000, 30000), flat(52000, 41000, 20000), flat(6000, 9000, 12000)};
    for (const Image &src : greys)
        for (const char *name : kMembers) {
            SCOPED_TRACE(testing::Message() << name << " " << src[0] << "," << src[1] << "," << src[2]);
            EXPECT_EQ(MP_hasOpenCLKernelBody(name), 1);
            const MP_Params p = block(0.05f, 0.7f, 0.6f);
            EXPECT_LE(worstDiff(runDevice(name, kW, kH, src, p), runTwin(name, kW, kH, src, p)), 400);
        }
}

// Kernels whose strength is p[1][0] itself where the processor adds 0.001
// and whose composition is then the identity: at 0 (and without light
// compression) they return the source, while the twins already move it a
// little.
TEST_F(ToneMapOpenCL, TheSliderItselfIsTheStrength)
{
    const Image src = scene();
    for (const char *name : {"MP_calcPixelTMmeanlin", "MP_calcPixelTMsigmoid", "MP_calcPixelTMfattal",
                             "MP_calcPixelTMconstgradlum", "MP_calcPixelTMlummeangrad"}) {
        SCOPED_TRACE(name);
        const MP_Params p = block(0.05f, 0.0f, 0.0f);
        EXPECT_LE(worstDiff(runDevice(name, kW, kH, src, p), src), 1);
        EXPECT_GT(worstDiff(runTwin(name, kW, kH, src, p), src), 1);
    }
}

// The sigmoid's curve: a centre brighter than its weighted surroundings is
// pushed brighter, a darker one darker, on the device as on the processor.
TEST_F(ToneMapOpenCL, SigmoidPushesAwayFromTheSurroundingsAsTheTwinDoes)
{
    const Image src = scene();
    const MP_Params p = block(0.05f, 0.9f, 0.0f);
    const Image device = runDevice("MP_calcPixelTMsigmoid", kW, kH, src, p);
    const Image twin = runTwin("MP_calcPixelTMsigmoid", kW, kH, src, p);
    // (17, 6): bright block beside a dark one; (14, 6): dark beside bright.
    auto green = [](const Image &img, int x, int y) { return int(img[(std::size_t(y) * kW + x) * 3 + 1]); };
    const int bright = 17, dark = 14, y = 6;
    EXPECT_GT(green(device, bright, y) - green(src, bright, y), green(device, bright + 8, y) - green(src, bright + 8, y));
    EXPECT_GT(green(twin, bright, y) - green(src, bright, y), green(twin, bright + 8, y) - green(src, bright + 8, y));
    EXPECT_LT(green(device, dark, y) - green(src, dark, y), green(device, dark - 8, y) - green(src, dark - 8, y));
    EXPECT_LT(green(twin, dark, y) - green(src, dark, y), green(twin, dark - 8, y) - green(src, dark - 8, y));
}

// On the textured scene, where the window's spatial weights and the
// float luminance do count, the members whose Part names no difference in
// the composition beyond the strength's offset stay near their twins (the
// fourth root of TMconstgradlum and the power of TMlummeangrad magnify the small mean differences that
// the spatial weights change, hence their wider bound).
TEST_F(ToneMapOpenCL, SceneStaysNearTheTwins)
{
    const Image src = scene();
    struct Case {
        const char *name;
        int tolerance;
    } cases[] = {{"MP_calcPixelTMmeanexp", 400}, {"MP_calcPixelTMfattal", 400}, {"MP_calcPixelTMintense", 100}, {"MP_calcPixelTMgradlum", 150},
                 {"MP_calcPixelTMconstgradlum", 600},
                 {"MP_calcPixelTMlummeangrad", 600}};
    for (const Case &c : cases)
        for (float strength : {0.2f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << strength);
            const MP_Params p = block(0.05f, strength, 0.4f);
            EXPECT_LE(worstDiff(runDevice(c.name, kW, kH, src, p), runTwin(c.name, kW, kH, src, p)), c.tolerance);
        }
}

// The attenuation's fixed point: where the local mean equals the strength
// the gain is 1, so a uniform grey at the strength's level comes back as it
// went in, on the device as on the processor.
TEST_F(ToneMapOpenCL, FattalKeepsAMeanEqualToTheStrength)
{
    const Image src = flat(32768, 32768, 32768);
    const MP_Params p = block(0.05f, 0.5f, 0.0f);
    EXPECT_LE(worstDiff(runDevice("MP_calcPixelTMfattal", kW, kH, src, p), src), 2);
    EXPECT_LE(worstDiff(runTwin("MP_calcPixelTMfattal", kW, kH, src, p), src), 40);
}

// The intense curve reads only the pixel itself: without edge protection
// the radius changes nothing, and a black pixel stays black.
TEST_F(ToneMapOpenCL, IntenseIgnoresTheRadiusWithoutEdgeProtection)
{
    Image src = scene();
    std::fill_n(src.begin(), 3, (unsigned short)0);
    const Image small = runDevice("MP_calcPixelTMintense", kW, kH, src, block(0.01f, 0.7f, 0.3f));
    EXPECT_EQ(runDevice("MP_calcPixelTMintense", kW, kH, src, block(0.2f, 0.7f, 0.3f)), small);
    EXPECT_EQ(small[0] + small[1] + small[2], 0);
    EXPECT_GT(worstDiff(small, src), 500);
}

// The gradient term of TMgradlum does not go through the strength: at 0
// it still moves pixels where the window has a mean difference, on the
// device as on the processor, and leaves a uniform image alone.
TEST_F(ToneMapOpenCL, GradlumActsAtStrengthZeroWhereThereIsAGradient)
{
    const MP_Params p = block(0.05f, 0.0f, 0.0f);
    const Image src = scene();
    EXPECT_GT(worstDiff(runDevice("MP_calcPixelTMgradlum", kW, kH, src, p), src), 200);
    EXPECT_GT(worstDiff(runTwin("MP_calcPixelTMgradlum", kW, kH, src, p), src), 200);
    const Image grey = flat(20000, 20000, 20000);
    EXPECT_LE(worstDiff(runDevice("MP_calcPixelTMgradlum", kW, kH, grey, p), grey), 1);
}

// TMlummeangrad's signed mean difference: a dot brighter than its field
// comes out brighter, a darker one darker, than the same grey where the
// whole image has it; on the device as on the processor.
TEST_F(ToneMapOpenCL, LummeangradFollowsTheSignOfTheMeanDifference)
{
    const char *name = "MP_calcPixelTMlummeangrad";
    Image src = flat(20000, 20000, 20000);
    const std::size_t brightDot = (std::size_t(10) * kW + 10) * 3, darkDot = (std::size_t(30) * kW + 40) * 3;
    std::fill_n(src.begin() + brightDot, 3, (unsigned short)26000);
    std::fill_n(src.begin() + darkDot, 3, (unsigned short)14000);
    const MP_Params p = block(0.05f, 0.5f, 0.0f);
    const int brightAlone = runDevice(name, kW, kH, flat(26000, 26000, 26000), p)[0];
    const int darkAlone = runDevice(name, kW, kH, flat(14000, 14000, 14000), p)[0];
    for (const Image &out : {runDevice(name, kW, kH, src, p), runTwin(name, kW, kH, src, p)}) {
        EXPECT_GT(int(out[brightDot]), brightAlone + 200);
        EXPECT_LT(int(out[darkDot]), darkAlone - 200);
    }
}

// On a scene the mappers act; a masking curve at 0 returns the source; and
// the layer opacity 0 returns it too.
TEST_F(ToneMapOpenCL, CurveAndLayerHoldTheEffectBack)
{
    const Image src = scene();
    for (const char *name : kMembers) {
        SCOPED_TRACE(name);
        EXPECT_GT(worstDiff(runDevice(name, kW, kH, src, block(0.05f, 0.8f, 0.5f)), src), 500);
        EXPECT_LE(worstDiff(runDevice(name, kW, kH, src, block(0.05f, 0.8f, 0.5f, 0.0f)), src), 1);
        MP_Params p = block(0.05f, 0.8f, 0.5f);
        p.p[6][1] = 0.0f;
        EXPECT_LE(worstDiff(runDevice(name, kW, kH, src, p), src), 1);
    }
}

// Damaged sliders: NaN reads 0, values beyond 0..1 are held there (the
// radius thus stays within the family's 500), as on the processor.
TEST_F(ToneMapOpenCL, DamagedSlidersAreHeldToTheirRange)
{
    const Image src = scene();
    const float nan = std::nanf("");
    struct Case {
        float radius, strength, licomp;
        float hr, hs, hl;
    } cases[] = {{nan, 0.6f, 0.5f, 0.0f, 0.6f, 0.5f},
                 {0.05f, nan, 0.5f, 0.05f, 0.0f, 0.5f},
                 {0.05f, 0.6f, 7.0f, 0.05f, 0.6f, 1.0f},
                 {40.0f, -2.0f, 0.5f, 1.0f, 0.0f, 0.5f}};
    for (const Case &c : cases)
        for (const char *name : kMembers) {
            SCOPED_TRACE(testing::Message() << name << " " << c.radius << " " << c.strength << " " << c.licomp);
            const MP_Params held = block(c.hr, c.hs, c.hl);
            MP_Params damaged = held;
            damaged.p[0][0] = c.radius;
            damaged.p[1][0] = c.strength;
            damaged.p[2][0] = c.licomp;
            EXPECT_EQ(runDevice(name, kW, kH, src, damaged), runDevice(name, kW, kH, src, held));
        }
}

} // namespace tonemapopencl
} // namespace
