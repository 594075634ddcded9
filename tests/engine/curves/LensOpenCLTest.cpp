// The device bodies of the focus, tilt-shift, light tuner, reflector and blur
// kernels: the build leaves them out, so the program is built here with their
// guards lifted and each kernel is run against its processor twin on the
// machine's OpenCL device (PoCL in CI).
#include "tests/engine/curves/LensTestSupport.h"

#include "tests/engine/OpenCLTwin.h"
#include "engine/shared/MP_sampling.h"

#include <algorithm>

namespace lens_test {

namespace {

const char *const kLifted[] = {"Focus", "TiltShift", "LightTuner", "AddReflector", "DirBlur", "DirSharpen",
                               "RadialBlur"};

class LensOpenCLTest : public cl_twin::OpenCLTwinTest<LensTest>
{
protected:
    cl_twin::ProgramText programText() const override
    {
        return {std::vector<std::string>(std::begin(kLifted), std::end(kLifted)), {}};
    }
};

// The block as the kernel runner hands it to a device run.
std::unique_ptr<MP_Params> deviceBlock(const OperatorCase &c, int w, int h)
{
    auto p = defaultsOf(c);
    p->width = w;
    p->height = h;
    kernelWidths(c.name, p.get());
    const float *s = p->p[2];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], p.get());
    return p;
}

const OperatorCase &caseOf(const std::string &name)
{
    for (const OperatorCase &c : operators())
        if (name == c.name)
            return c;
    ADD_FAILURE() << name;
    return operators()[0];
}

} // namespace

TEST_F(LensOpenCLTest, LiftedKernelsAgreeWithTheirTwinsOnAFlatImage)
{
    const int w = 48, h = 40;
    // Within 3 codes: the device's float luminances, direct powers and
    // exponentials against the processor's tables and fixed-point planes.
    const Image src = flat(w, h, 30000, 22000, 9000);
    for (const char *word : kLifted) {
        const std::string name = std::string("MP_calcPixel") + word;
        SCOPED_TRACE(name);
        EXPECT_EQ(MP_hasOpenCLKernelBody(name.c_str()), 1);
        auto p = deviceBlock(caseOf(name), w, h);
        Image twin;
        ASSERT_EQ(runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
        auto q = deviceBlock(caseOf(name), w, h);
        const Image device = runDevice(name.c_str(), w, h, src, *q);
        int worst = 0;
        for (std::size_t i = 0; i < twin.size(); ++i)
            worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
        EXPECT_LE(worst, 3);
    }
}

TEST_F(LensOpenCLTest, DirectionalBlurKernelSamplesTheSameSegment)
{
    // A horizontal ramp blurred along a slanted line: both sides take the
    // same samples, so they agree to the conversion of the sums.
    const int w = 64, h = 32;
    Image src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(x * 1000 + c * 300 + y * 50);
    for (const char *name : {"MP_calcPixelDirBlur", "MP_calcPixelDirSharpen"}) {
        SCOPED_TRACE(name);
        auto p = deviceBlock(caseOf(name), w, h);
        Image twin;
        ASSERT_EQ(runNamed(name, w, h, src, twin, p.get()), 0);
        auto q = deviceBlock(caseOf(name), w, h);
        const Image device = runDevice(name, w, h, src, *q);
        int worst = 0;
        for (std::size_t i = 0; i < twin.size(); ++i)
            worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
        EXPECT_LE(worst, 3);
    }
}

} // namespace lens_test
