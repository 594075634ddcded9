// Device bodies of the artistic family against their processor twins on the
// machine's OpenCL device (PoCL in CI): the foil and the warp are built,
// wax paint's body waits under its guard and is compiled here with the
// guard lifted.
#include "tests/engine/OpenCLTwin.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/MP_traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace artistic_cl_test {

using Image = std::vector<unsigned short>;

class ArtisticOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    void TearDown() override
    {
        OpenCLTwinTest::TearDown();
        MP_UI_SetPanoramaMode(0);
    }
    cl_twin::ProgramText programText() const override { return {{"WaxPaint"}, {}}; }
};

// The block as the kernel runner prepares it for either path.
MP_Params block(const char *name, int w, int h)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 50.0f;
    p.gpu_loopstep_mulitplier = 50.0f;
    p.width = w;
    p.height = h;
    const int combo = std::strcmp(name, "MP_calcPixelWarp") == 0 ? 4 : 3;
    p.p[combo][1] = 100.0f;
    if (combo == 4) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.8f;
        p.p[2][0] = 0.4f;
        p.p[2][1] = 0.6f;
        // A masking curve rising from 0.2 to 1.
        for (int k = 0; k < 6; ++k) {
            p.p[3][2 * k] = 0.2f * float(k);
            p.p[3][2 * k + 1] = 0.2f + 0.16f * float(k);
        }
        const float *s = p.p[3];
        MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
    } else {
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.75f;
        p.p[2][1] = 0.25f;
    }
    const int halo = MP_getKernelBorder(name, &p);
    MP_calcKernelWidths(MP_max(1, halo), &p);
    return p;
}

// Smooth waves with a sharp step: slopes of every direction and one edge.
Image picture(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = 0.5f + 0.3f * std::sin(float(x) * 0.21f) * std::cos(float(y) * 0.17f);
            const float step = x > w / 2 ? 0.15f : 0.0f;
            unsigned short *q = img.data() + (std::size_t(y) * w + x) * 3;
            q[0] = (unsigned short)((v + step) * 52000.0f);
            q[1] = (unsigned short)(v * 60000.0f);
            q[2] = (unsigned short)((1.0f - v) * 50000.0f);
        }
    return img;
}

TEST_F(ArtisticOpenCL, DeviceBodiesAgreeWithTheirProcessorTwins)
{
    const int w = 64, h = 48;
    const Image src = picture(w, h);
    // Tolerances: the relief reads 14-bit luminances and a light curve in
    // 1/65535 steps on the processor, float luminances and a direct power on
    // the device (at most 6 codes here); the warp differs only by the
    // curve table's steps.
    const struct {
        const char *name;
        int tolerance;
        bool panorama;
    } cases[] = {{"MP_calcPixelPlastics", 8, false}, {"MP_calcPixelWaxPaint", 8, false},
                 {"MP_calcPixelWaxPaint", 8, true}, {"MP_calcPixelWarp", 2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.panorama);
        EXPECT_EQ(MP_hasOpenCLKernelBody(c.name), 1);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        MP_Params p = block(c.name, w, h);
        p.panoramamode = c.panorama ? 1 : 0;
        Image twin(src.size());
        ASSERT_EQ(MP_calcKernelCPU(c.name, w, h, const_cast<unsigned short *>(src.data()), twin.data(), 6, 6, &p, -1,
                                   0.0f, 1.0f),
                  0);
        MP_Params q = block(c.name, w, h);
        q.panoramamode = c.panorama ? 1 : 0;
        const Image device = runDevice(c.name, w, h, src, q);
        int worst = 0;
        long changed = 0;
        for (std::size_t i = 0; i < twin.size(); ++i) {
            worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
            changed += twin[i] != src[i];
        }
        EXPECT_LE(worst, c.tolerance);
        EXPECT_GT(changed, long(twin.size() / 4)); // the effect is there, not a copy
    }
}

TEST_F(ArtisticOpenCL, KernelRunnerRunsTheFoilInStripesLikeItsTwin)
{
    // Held to about three stripes by the device's allocation limit: the halo
    // rows the runner adds (radius 25 here) must give every stripe's edge
    // rows the same relief as the processor's whole picture.
    const int w = 300, h = 900;
    const Image src = picture(w, h);
    MP_Params p = block("MP_calcPixelPlastics", w, h);
    p.p[0][0] = 0.5f;
    MP_calcKernelWidths(MP_getKernelBorder("MP_calcPixelPlastics", &p), &p);
    Image twin(src.size());
    MP_Params q = p;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPlastics", w, h, const_cast<unsigned short *>(src.data()), twin.data(), 6,
                               6, &q, -1, 0.0f, 1.0f),
              0);
    const int force = MP_UI_GetCalcForceMode();
    const double gpu = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_setKernelProgramOverride(program);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 3.0e6);
    MP_UI_SetUnitKernelMultiplier(1.0f);
    Image in = src, out(src.size(), 0xABCD);
    MP_Params r = p;
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    const int rc = executeKernel(&m, "MP_calcPixelPlastics", w, unsigned(h), in.data(), out.data(), 6, 6, &r, -1, 0.0f,
                                 1.0f, true, true);
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    MP_setKernelProgramOverride(nullptr);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpu);
    MP_UI_SetCalcForceMode(force);
    ASSERT_EQ(rc, 0);
    EXPECT_NE(log.find("MP_calcPixelPlastics/OCL_CPU/zerlegt"), std::string::npos) << log;
    int worst = 0;
    for (std::size_t i = 0; i < twin.size(); ++i)
        worst = std::max(worst, std::abs(int(twin[i]) - int(out[i])));
    EXPECT_LE(worst, 8);
}

} // namespace artistic_cl_test
