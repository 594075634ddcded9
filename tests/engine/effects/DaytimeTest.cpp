/*
 * Checks the time-of-day and the season tint on small pictures. The daytime tests compare the
 * operator with a formula worked out here, and its two workers with each other. The season tint
 * runs three other operators looked up by kernel name, so its fixture registers stubs under those
 * names, and the stubs log what they were handed in a shared list. The fixture clears that list
 * before each test and puts the saved operators back afterwards. Pictures are processed in place,
 * so a test keeps a copy of the source to compare with.
 */
#include "EffectsTestUtil.h"

#include "MP_statistics.h"
#include "effects/MP_effects.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace effects_test {
namespace {

// Writes a constant curve: six points as x, y pairs with x = 0, 0.2 up to 1.0 and the same y,
// filling the first twelve entries of the row.
void setSpline(MP_Params &p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

} // namespace

TEST_F(Effects, DaytimeWithZeroMaskAppliesOnlyTheNormalisingCurve)
{
    const int w = 24, h = 17;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = params(2);
    p.p[0][0] = 0.3f;
    setSpline(p, 1, 0.0f);
    // Measured on the untouched copy, because the exponent depends on the mean of the input. A
    // mean of 0.5 gives exponent 1 and no change; 0.6 gives 1.17 and darkens.
    const float a = MP_UI_GetAverageLuminance(float(w), float(h), src.data());
    const float en = (a - 0.5f) * 1.7f + 1.0f;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, img, p), 0);
    for (std::size_t i = 0; i < img.size(); ++i) {
        const int n = int(std::pow(float(src[i]) / 65535.0f, en) * 65535.0f);
        // Full weight is 32767 out of 32768, so 40000 ends at 39998. The product peaks at 32767 *
        // 65535 = 2147385345, which still fits a 32-bit int.
        ASSERT_NEAR(int(img[i]), (32767 * n) >> 15, 1) << i;
    }
}

TEST_F(Effects, DaytimeFullWorkerMatchesFastWorkerAndOpacityZeroKeepsSource)
{
    const int w = 20, h = 11;
    const Image src = gradient(w, h);
    MP_Params p = params(2);
    p.p[0][0] = 0.0f; // midnight: strong darkening
    setSpline(p, 1, 1.0f);
    Image fast = src;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, fast, p), 0);
    // Without this, two workers that both did nothing would pass the comparison below.
    EXPECT_NE(fast, src);
    // A geometry set covering everything forces the full worker.
    p.p[3][0] = 1.0f;
    p.p[3][1] = 2.0f;
    p.p[3][2] = 2.0f;
    p.p[3][3] = 1.0f;
    p.p[3][4] = 1.0f;
    p.p[3][5] = 1.0f;
    p.p[3][6] = 0.5f;
    p.p[3][7] = 0.5f;
    Image full = src;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, full, p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(full[i]), int(fast[i]), 1) << i;
    // Clears the geometry set again, so that the opacity of 0 in row 2 is the only thing left to
    // hold the effect back.
    std::fill(std::begin(p.p[3]), std::end(p.p[3]), 0.0f);
    p.p[2][1] = 0.0f;
    Image none = src;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, none, p), 0);
    EXPECT_EQ(none, src);
}

// Recording stand-ins for the three operators the season tint runs.
struct Call {
    std::string name;
    float first[10];
    // First value of the row where the called operator expects its geometry set; which row that is
    // depends on the operator.
    float geometry0;
};
// Global because the stubs are registered as plain function pointers and get no context of their
// own.
std::vector<Call> g_calls;

// Each Index yields a separate function with the operator signature, so one body can serve three
// registry entries and still know which one was called.
template <int Index>
int recordingStub(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    static const char *names[3] = {"palette", "temperature", "lightshadow"};
    Call c{names[Index], {}, 0.0f};
    for (int r = 0; r < 10; ++r)
        c.first[r] = p->p[r][0];
    // The geometry set sits in row 9 for the palette, row 3 for the temperature and row 5 for the
    // light and shadow operator.
    c.geometry0 = p->p[Index == 0 ? 9 : (Index == 1 ? 3 : 5)][0];
    g_calls.push_back(c);
    // A picture change that depends on the slider values handed over.
    const float k = p->p[0][0] + p->p[2][0];
    // Sliders from 0 to 1 keep k at 2 or less and the factor at 1 or less, so no value leaves the
    // 16-bit range.
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i)
        dst[i] = (unsigned short)(float(src[i]) * (0.5f + 0.25f * k));
    return 0;
}

class Yeartime : public Effects
{
protected:
    void SetUp() override
    {
        Effects::SetUp();
        g_calls.clear();
        // The current operators must be saved before the stubs replace them, or TearDown would put
        // the stubs back.
        for (int i = 0; i < 3; ++i)
            m_saved[i] = MP_getKernelOperator(kNames[i]);
        MP_setKernelOperator("MP_calcPixelColorPalette", &recordingStub<0>);
        MP_setKernelOperator("MP_calcPixelColorTemperature", &recordingStub<1>);
        MP_setKernelOperator("MP_calcPixelLightShadow", &recordingStub<2>);
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
            MP_setKernelOperator(kNames[i], m_saved[i]);
        Effects::TearDown();
    }
    // The order matches the Index of the stubs and the slots of m_saved.
    static constexpr const char *kNames[3] = {"MP_calcPixelColorPalette", "MP_calcPixelColorTemperature",
                                              "MP_calcPixelLightShadow"};
    MP_OperatorFunc m_saved[3] = {};
};

TEST_F(Yeartime, RunsPaletteTemperatureAndHighlightsWithTheSeasonCurves)
{
    const int w = 8, h = 6;
    Image img = gradient(w, h);
    MP_Params p = params(1);
    p.p[0][0] = 0.5f; // July: every curve at its third point
    p.p[2][0] = 2.0f; // a geometry set kind, handed on in the called rows
    ASSERT_EQ(run("MP_calcPixelYeartime", w, h, img, p), 0);
    // Asserted, since the checks below index the first three entries.
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].name, "palette");
    const float july[8] = {0.50f, 0.57f, 0.62f, 0.58f, 0.50f, 0.50f, 0.50f, 0.50f};
    for (int r = 0; r < 8; ++r)
        EXPECT_NEAR(g_calls[0].first[r], july[r], 1e-3f) << r;
    EXPECT_EQ(g_calls[0].geometry0, 2.0f);
    EXPECT_EQ(g_calls[1].name, "temperature");
    EXPECT_NEAR(g_calls[1].first[0], 0.50f, 1e-3f);
    EXPECT_EQ(g_calls[1].geometry0, 2.0f);
    EXPECT_EQ(g_calls[2].name, "lightshadow");
    // Rows 0, 1 and 3 are compared exactly because they should arrive as fixed values; row 2 comes
    // from a season curve and gets a tolerance.
    EXPECT_EQ(g_calls[2].first[0], 1.0f);
    EXPECT_EQ(g_calls[2].first[1], 0.0f);
    EXPECT_NEAR(g_calls[2].first[2], 0.50f, 1e-3f);
    EXPECT_EQ(g_calls[2].first[3], 0.5f);
}

TEST_F(Yeartime, SliderEndsGiveTheSamePicture)
{
    const int w = 12, h = 7;
    const Image src = noise(w, h);
    MP_Params p = params(1);
    Image a = src, b = src;
    p.p[0][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelYeartime", w, h, a, p), 0);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelYeartime", w, h, b, p), 0);
    // The slider reaches 0.9999 of the last point: the curves meet to within
    // 0.0004 of their last step.
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(int(a[i]), int(b[i]), 1 + int(a[i]) / 2000) << i;
    EXPECT_NE(a, src);
}

TEST_F(Yeartime, WithoutItsWorkingImageReturnsMinusOneAndLeavesThePicture)
{
    const int w = 40, h = 30;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = params(1);
    MP_setAllocRefusal(&refuseLarge);
    EXPECT_EQ(run("MP_calcPixelYeartime", w, h, img, p), -1);
    EXPECT_EQ(img, src);
    // An empty list shows that the call gave up before it ran any of the three operators.
    EXPECT_TRUE(g_calls.empty());
}

} // namespace effects_test
