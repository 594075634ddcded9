// The device bodies of the smoothing and contrast kernels: the build leaves
// them out, so the program is built here with their guards lifted and each
// kernel is run against its processor twin on the machine's OpenCL device
// (PoCL in CI).
#include "tests/engine/curves/LensTestSupport.h"

#include "tests/engine/OpenCLTwin.h"
#include "engine/shared/MP_sampling.h"

#include <algorithm>

namespace smoothcontrast_cl_test {

using namespace lens_test;

namespace {

struct Case {
    const char *word;
    void (*defaults)(MP_Params &p);
};

const Case kCases[] = {
    {"ChannelSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.8f; p.p[3][0] = 0.2f; layerRow(p, 4); }},
    {"ImageSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.25f; fullMask(p, 2); layerRow(p, 3); }},
    {"VeilingGlare", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); layerRow(p, 3); }},
    {"BalanceChroma", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.49f; fullMask(p, 2); layerRow(p, 3); }},
    {"LocalContour", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.75f; fullMask(p, 2); layerRow(p, 3); }},
    {"ColorContrast", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); layerRow(p, 3); }},
    {"ColorSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][2] = 1; p.p[2][3] = 1; p.p[2][4] = 1; layerRow(p, 3); }},
    {"SkySmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][2] = 0.39f; p.p[2][3] = 0.5f; p.p[2][4] = 0.74f; layerRow(p, 3); }},
    {"ImageBloom", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.387097f; fullMask(p, 3); layerRow(p, 4); }},
};

class SmoothContrastOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    cl_twin::ProgramText programText() const override
    {
        cl_twin::ProgramText text;
        for (const Case &c : kCases)
            text.lifted.push_back(c.word);
        return text;
    }
};

// The block as the kernel runner hands it to a device run: kernel widths
// and the coefficients of the operator's masking curve.
std::unique_ptr<MP_Params> deviceBlock(const Case &c, const std::string &name, int w, int h)
{
    auto p = block();
    c.defaults(*p);
    p->width = w;
    p->height = h;
    kernelWidths(name.c_str(), p.get());
    const int row = name == "MP_calcPixelImageBloom" ? 3 : 2;
    const float *s = p->p[row];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], p.get());
    return p;
}

} // namespace

TEST_F(SmoothContrastOpenCL, LiftedKernelsAgreeWithTheirTwinsOnAFlatImage)
{
    // Within 2 codes on a flat colour: every sample has the centre's
    // luminance, so the device's direct weights and float luminance meet the
    // processor's tables and 14-bit plane up to rounding.
    const int w = 40, h = 32;
    for (const Image &src : {flat(w, h, 30000, 22000, 9000), flat(w, h, 52000, 52000, 52000)}) {
        for (const Case &c : kCases) {
            const std::string name = std::string("MP_calcPixel") + c.word;
            SCOPED_TRACE(name);
            EXPECT_EQ(MP_hasOpenCLKernelBody(name.c_str()), 1);
            auto p = deviceBlock(c, name, w, h);
            Image twin;
            ASSERT_EQ(runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
            auto q = deviceBlock(c, name, w, h);
            const Image device = runDevice(name.c_str(), w, h, src, *q);
            int worst = 0;
            for (std::size_t i = 0; i < twin.size(); ++i)
                worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
            EXPECT_LE(worst, 2);
        }
    }
}

} // namespace smoothcontrast_cl_test

namespace smoothcontrast_cl_test {

TEST_F(SmoothContrastOpenCL, LiftedKernelsStayCloseToTheirTwinsOnATexturedImage)
{
    // On structure the device's weights (exp(-d^2 / r^2), float luminance)
    // and the processor's (exp(-d^2 / 2r^2), 16-bit plane, tables) part; the
    // mean difference a channel stays within 600 codes (about 1 % of the range).
    const int w = 48, h = 36;
    const Image src = gradient(w, h);
    for (const Case &c : kCases) {
        const std::string name = std::string("MP_calcPixel") + c.word;
        SCOPED_TRACE(name);
        auto p = deviceBlock(c, name, w, h);
        Image twin;
        ASSERT_EQ(runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
        auto q = deviceBlock(c, name, w, h);
        const Image device = runDevice(name.c_str(), w, h, src, *q);
        double sum = 0.0;
        for (std::size_t i = 0; i < twin.size(); ++i)
            sum += std::abs(int(twin[i]) - int(device[i]));
        const double mean = sum / double(twin.size());
        // Measured 0.3 (chroma balance, no window) to 360 (edge-preserving
        // smoothing, whose power hold-back reacts most to the weights).
        EXPECT_LE(mean, 600.0);
    }
}

} // namespace smoothcontrast_cl_test
