// Device kernels of the denoise and sharpen family against their processor
// twins on the machine's OpenCL device (PoCL in CI). The luminance denoise
// and the HD and U2HD luminance sharpen are built; the others wait under
// guards the engine sets and are compiled here with their guards lifted.
//
// The kernels compute the weight exp(-(D/G)^2 / h^2) and the curve directly
// where the processor truncates table indexes, so results agree within a
// few codes, not exactly (tolerances below). The sharpen kernels use h with
// the factor 0.2 and 2c - r: their processor reference is 2c - (the
// processor denoise at the strength that gives the same h).
#include "tests/engine/OpenCLTwin.h"
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/denoise/MP_colorenhance.h"
#include "engine/denoise/MP_dnvariance.h"
#include "engine/denoise/MP_enhance.h"
#include "engine/denoise/MP_hdchroma.h"
#include "engine/denoise/MP_hdluminance.h"
#include "engine/denoise/MP_rawpasses.h"
#include "engine/settings/MP_limits.h"

#include <cmath>

namespace denoiseopencl_test {

using namespace colour_test;

const char *const kLifted[] = {"DeNoiseLumIterHD", "DeNoiseLumUHD", "DeNoiseLumU2HD", "UHDLumSharpen", "DeNoiseHD",
                               "DeNoiseUHD",       "DeNoiseU2HD",   "HDSharpen",      "DeNoiseMedian", "Enhance",
                               "ColorEnhance",     "ArtworkEnhance", "DeNoiseVariance"};

class DenoiseOpenCL : public cl_twin::OpenCLTwinTest<ColourFixture>
{
protected:
    cl_twin::ProgramText programText() const override
    {
        return {std::vector<std::string>(std::begin(kLifted), std::end(kLifted)), {}};
    }

    // The kernel on a w x h image with the coefficients of spline row
    // `splineRow` and the size in the block, as the kernel runner hands it.
    Image runKernel(const char *name, const Image &src, MP_Params p, int w, int h, int splineRow)
    {
        const float *s = p.p[splineRow];
        MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
        p.width = w;
        p.height = h;
        return runDevice(name, w, h, src, p);
    }
};

// Textured noise: patches resemble each other enough for the weights to matter.
Image texture(int w, int h)
{
    Image img = noiseImage(w, h, 21);
    const Image scene = sceneImage(w, h);
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = (unsigned short)((int(scene[i]) * 7 + int(img[i]) / 8) / 8);
    return img;
}

MP_Params block(float strength, float quality, float curveLow)
{
    MP_Params p = baseParams();
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = curveLow + (1.0f - curveLow) * 0.2f * float(i);
    }
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

// Mean absolute difference in codes.
double meanDiff(const Image &a, const Image &b)
{
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += std::abs(int(a[i]) - int(b[i]));
    return s / double(a.size());
}

// Tolerance of the device twins: the table index is truncated to 1/65535 of
// the weighted mean squared difference, which moves a weight by up to
// 2 D/h^2 x (1/65535) relative; on textured images this stays within
// 12 codes at any pixel and within half a code on average.
constexpr int kMaxCodes = 12;
constexpr double kMeanCodes = 0.5;

TEST_F(DenoiseOpenCL, LuminanceDenoiseKernelAgreesWithItsTwin)
{
    const int w = 48, h = 40;
    const Image img = texture(w, h);
    for (const float quality : {0.112f, 0.445f})
        for (const float curveLow : {1.0f, 0.2f}) {
            SCOPED_TRACE(testing::Message() << quality << " " << curveLow);
            const MP_Params p = block(0.8f, quality, curveLow);
            const Image device = runKernel("MP_calcPixelDeNoiseLumHD", img, p, w, h, 2);
            const Image twin = run(MP_calcPixelDeNoiseLumHD, img, p, w, h);
            EXPECT_LE(maxDiff(device, twin), kMaxCodes);
            EXPECT_LE(meanDiff(device, twin), kMeanCodes);
            EXPECT_GT(maxDiff(device, img), 300) << "the kernel filters";
        }
}

TEST_F(DenoiseOpenCL, LuminanceSharpenKernelsAgreeWithTheirTwins)
{
    const int w = 48, h = 40;
    const Image img = texture(w, h);
    struct Case {
        const char *kernel;
        OpFn denoise;
        float quality;
    };
    const Case cases[] = {
        {"MP_calcPixelHDLumSharpen", MP_calcPixelDeNoiseLumHD, 0.223f},
        {"MP_calcPixelU2HDLumSharpen", MP_calcPixelDeNoiseLumU2HD, 0.05f},
        {"MP_calcPixelUHDLumSharpen", MP_calcPixelDeNoiseLumUHD, 0.0f},
    };
    const float s = 0.5f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kernel);
        // The same h through the processor's factor 0.09.
        const MP_Params denoise = block(s * std::sqrt(0.2f / 0.09f), c.quality, 1.0f);
        const Image mean = run(c.denoise, img, denoise, w, h);
        Image twin(img.size());
        for (std::size_t i = 0; i < img.size(); ++i)
            twin[i] = (unsigned short)std::clamp(2 * int(img[i]) - int(mean[i]), 0, 65535);
        const Image device = runKernel(c.kernel, img, block(s, c.quality, 1.0f), w, h, 2);
        EXPECT_LE(maxDiff(device, twin), 2 * kMaxCodes);
        EXPECT_LE(meanDiff(device, twin), 2 * kMeanCodes);
        EXPECT_GT(maxDiff(device, img), 300) << "the kernel sharpens";
    }
}

TEST_F(DenoiseOpenCL, GuardedKernelsCompileAndTheirResultsHold)
{
    const int w = 40, h = 32;
    const Image img = texture(w, h);
    // Chroma denoise and median against their processor twins.
    const MP_Params chroma = block(0.6f, 0.2f, 1.0f);
    EXPECT_LE(meanDiff(runKernel("MP_calcPixelDeNoiseHD", img, chroma, w, h, 2),
                       run(MP_calcPixelDeNoiseHD, img, chroma, w, h)),
              kMeanCodes);
    MP_Params median = baseParams();
    median.p[0][0] = 1.0f;
    setCurve(median, 1, 1.0f);
    setLayer(median, 2, 0.0f, 100.0f);
    for (const int pano : {0, 1}) {
        median.panoramamode = pano;
        MP_UI_SetPanoramaMode(pano);
        EXPECT_LE(maxDiff(runKernel("MP_calcPixelDeNoiseMedian", img, median, w, h, 1),
                          run(MP_calcPixelDeNoiseMedian, img, median, w, h)),
                  1);
    }
    MP_UI_SetPanoramaMode(0);
    // The others build and run; a flat image stays flat.
    const Image flat = flatImage(w, h, 20000, 30000, 40000);
    for (const char *name : {"MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseLumUHD",
                             "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseU2HD",
                             "MP_calcPixelHDSharpen"}) {
        SCOPED_TRACE(name);
        MP_Params p = block(0.5f, 0.1f, 1.0f);
        if (std::string(name) == "MP_calcPixelDeNoiseLumIterHD") {
            setCurve(p, 3, 1.0f);
            setLayer(p, 4, 0.0f, 100.0f);
        }
        EXPECT_LE(maxDiff(runKernel(name, flat, p, w, h, std::string(name) == "MP_calcPixelDeNoiseLumIterHD" ? 3 : 2),
                          flat),
                  1);
    }
}

// The edge enhancer's device body (left out of the built program) weighs
// with exp(-d^2 / r^2) and exact roots where the processor uses its tables:
// a flat image stays, and on a scene it lands far nearer the processor's
// result than the unchanged image does.
TEST_F(DenoiseOpenCL, EnhanceBodyFollowsItsTwin)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.01f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.3f;
    setCurve(p, 3, 1.0f);
    setLayer(p, 4, 0.0f, 100.0f);
    p.cpu_loopstep_mulitplier = 4.0f;
    p.gpu_loopstep_mulitplier = 4.0f;
    MP_calcKernelWidths(int(0.01f * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    const Image flat = flatImage(kW, kH, 20000, 30000, 40000);
    EXPECT_LE(maxDiff(runKernel("MP_calcPixelEnhance", flat, p, kW, kH, 3), flat), 1);
    const Image scene = texture(kW, kH);
    const Image device = runKernel("MP_calcPixelEnhance", scene, p, kW, kH, 3);
    const Image cpu = run(MP_calcPixelEnhance, scene, p);
    EXPECT_LT(meanDiff(device, cpu) * 3.0, meanDiff(scene, cpu));
}

// The hue and artistic enhancers and the variance denoise: their bodies
// compute the same operators with the exact Gaussian of twice the weight and
// exact powers, so they keep flat images (the artistic one excepted: its
// small power turns rounding of the average into visible darkening, as on
// the processor) and come closer to their twins than the twins to the
// source.
TEST_F(DenoiseOpenCL, EdgeAndVarianceBodiesFollowTheirTwins)
{
    const Image flat = flatImage(kW, kH, 20000, 20000, 20000);
    const Image scene = texture(kW, kH);
    Image grey = scene;
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];

    MP_Params hue = baseParams();
    hue.p[0][0] = 0.01f;
    hue.p[1][0] = 0.5f;
    hue.p[2][0] = 0.2f;
    hue.p[3][2] = hue.p[3][3] = hue.p[3][4] = 1.0f;
    setLayer(hue, 4, 0.0f, 100.0f);
    hue.cpu_loopstep_mulitplier = hue.gpu_loopstep_mulitplier = 4.0f;
    MP_calcKernelWidths(int(0.01f * 500.0f * hue.previewscalingfactor * hue.unit_kernel_multiplier), &hue);
    EXPECT_LE(maxDiff(runKernel("MP_calcPixelColorEnhance", flat, hue, kW, kH, 3), flat), 1);
    const Image hueDevice = runKernel("MP_calcPixelColorEnhance", grey, hue, kW, kH, 3);
    const Image hueCpu = run(MP_calcPixelColorEnhance, grey, hue);
    EXPECT_LT(meanDiff(hueDevice, hueCpu) * 2.0, meanDiff(grey, hueCpu));

    MP_Params art = baseParams();
    art.p[0][0] = 0.01f;
    art.p[1][0] = 0.3f;
    setLayer(art, 2, 0.0f, 100.0f);
    art.cpu_loopstep_mulitplier = art.gpu_loopstep_mulitplier = 4.0f;
    MP_calcKernelWidths(int(0.01f * 500.0f * art.previewscalingfactor * art.unit_kernel_multiplier), &art);
    const Image artDevice = runKernel("MP_calcPixelArtworkEnhance", scene, art, kW, kH, 3);
    const Image artCpu = run(MP_calcPixelArtworkEnhance, scene, art);
    EXPECT_LT(meanDiff(artDevice, artCpu), meanDiff(scene, artCpu));

    MP_Params var = baseParams();
    var.p[0][0] = 0.1f;
    var.p[1][0] = 0.5f;
    setCurve(var, 2, 1.0f);
    setLayer(var, 3, 0.0f, 100.0f);
    MP_calcKernelWidths(int(0.1f * 50.0f * var.previewscalingfactor * var.unit_kernel_multiplier), &var);
    EXPECT_LE(maxDiff(runKernel("MP_calcPixelDeNoiseVariance", flat, var, kW, kH, 2), flat), 1);
    const Image varDevice = runKernel("MP_calcPixelDeNoiseVariance", scene, var, kW, kH, 2);
    const Image varCpu = run(MP_calcPixelDeNoiseVariance, scene, var);
    EXPECT_LT(meanDiff(varDevice, varCpu) * 2.0, meanDiff(scene, varCpu));
}

} // namespace denoiseopencl_test
