// Exposure optimisation: the series' source exposures are brought to
// evenly spread mean luminances between the darkest and the brightest.
#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
namespace exposureoptimisetest {

constexpr int kW = 600, kH = 500;

// Builds a uniform grey exposure whose full image, half-size preview and AvgLuminance all carry
// the same luminance. The sizes are set before Allocate, which makes the arrays from them. The
// result is a raw pointer that the tests pass on to AppendExposure.
CExposure *flat(float lum, bool synthetic = false)
{
    auto *e = new CExposure;
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kW / 2;
    e->m_iPreviewHeight = kH / 2;
    EXPECT_TRUE(e->Allocate());
    // Adding 0.5 rounds to the nearest 16-bit value: a luminance of 0.2 becomes 13107 and 0.5
    // becomes 32768.
    const auto q = static_cast<unsigned short>(lum * 65535.0f + 0.5f);
    std::fill(e->m_pImage, e->m_pImage + std::size_t(kW) * kH * 3, q);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(kW / 2) * (kH / 2) * 3, q);
    e->AvgLuminance = lum;
    e->Synthetic = synthetic;
    return e;
}

// Uses the fixed half sizes, so it only suits exposures made by flat().
float previewLum(const CExposure *e)
{
    return MP_UI_GetWeightedAverageLuminance(float(kW / 2), float(kH / 2), e->m_pPreviewImage);
}

class ExposureOptim : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetStopFlag(0);
        getApplicationSettings()->m_bPreviewMode = false;
    }
    void TearDown() override
    {
        // The stop flag and the settings are global and outlive a test, so a stop requested in one
        // test must not reach the next.
        MP_UI_SetStopFlag(0);
        getApplicationSettings()->m_bPreviewMode = true;
        MP_resetSettings(4, 1920, 1080);
    }
};

TEST_F(ExposureOptim, TargetsSpreadBetweenTheDarkestAndBrightestWithTheLatitudeExponent)
{
    // The expected targets below are written with 1.7, so a different exponent ends the test here
    // instead of showing up as wrong luminances.
    ASSERT_FLOAT_EQ(MP_UI_GetOptimizeLatitudeExponent(), 1.7f);
    struct Case {
        std::vector<float> lums;
        std::vector<float> targets;
    };
    // Each middle target is darkest + (brightest - darkest) * 0.5^1.7, where 0.5 is the middle
    // rank of three. The first case gives 0.2 + 0.6 * 0.3078 = 0.3847, the second 0.2172 + 0.4266
    // * 0.3078 = 0.3485.
    const Case cases[] = {
        {{0.2f, 0.5f, 0.8f}, {0.2f, 0.2f + 0.6f * std::pow(0.5f, 1.7f), 0.8f}},
        // Closer than 0.1: the range widens to 0.40^(5/3) .. 0.48^0.6 first.
        {{0.40f, 0.45f, 0.48f}, {0.2172f, 0.2172f + (0.6438f - 0.2172f) * std::pow(0.5f, 1.7f), 0.6438f}},
    };
    EXPECT_NEAR(cases[0].targets[1], 0.3847f, 0.0001f);
    for (const Case &c : cases) {
        CExposureSeries s;
        for (float l : c.lums)
            s.AppendExposure(flat(l));
        // Cleared first, so that the 1 read after the run must have been set by OptimizeLatitude.
        MP_UI_SetVerbose(0);
        s.OptimizeLatitude();
        EXPECT_EQ(MP_UI_GetVerbose(), 1);
        for (int i = 0; i < 3; ++i) {
            const CExposure *e = s.Exposure(i);
            EXPECT_NEAR(previewLum(e), c.targets[i], 0.01f) << "exposure " << i << " of " << c.lums[0];
            // Full image and preview are matched alike.
            EXPECT_NEAR(MP_UI_GetWeightedAverageLuminance(float(kW), float(kH), e->m_pImage), previewLum(e), 0.002f);
        }
    }
}

TEST_F(ExposureOptim, FewerThanThreeMeasuredExposuresChangeNothing)
{
    // Two real exposures and a synthetic one: the synthetic one is not
    // measured, so nothing is matched.
    CExposureSeries s;
    s.AppendExposure(flat(0.2f));
    s.AppendExposure(flat(0.8f));
    s.AppendExposure(flat(0.5f, true));
    // Copies of the full images allow an exact comparison, so even a rewrite that is off by one
    // rounding step would be noticed.
    std::vector<std::vector<std::uint16_t>> before;
    for (CExposure *e : s.m_vecExposures)
        before.emplace_back(e->m_pImage, e->m_pImage + std::size_t(kW) * kH * 3);
    s.OptimizeLatitude();
    for (int i = 0; i < s.Count(); ++i)
        EXPECT_TRUE(std::equal(before[i].begin(), before[i].end(), s.Exposure(i)->m_pImage)) << i;
}

TEST_F(ExposureOptim, AStopBeforeTheMatchingChangesNothing)
{
    CExposureSeries s;
    for (float l : {0.2f, 0.5f, 0.8f})
        s.AppendExposure(flat(l));
    // With the flag set the middle exposure has to stay at 0.5; a completed run would have moved
    // it to about 0.385, far outside the tolerance.
    MP_UI_SetStopFlag(1);
    s.OptimizeLatitude();
    EXPECT_NEAR(previewLum(s.Exposure(1)), 0.5f, 0.002f);
}

TEST_F(ExposureOptim, LoadingOptionsRunTheOptimisationOnlyWithItsBoxChecked)
{
    struct Case {
        bool group, box;
        bool optimised;
    };
    // The box counts only while its group is on as well: the second case has the box alone and
    // expects no change.
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        // The case is captured by value because the reader stays installed after this iteration's
        // copy is gone.
        SetExposureDevelopSettingsReader([c] {
            SExposureDevelopSettings settings;
            settings.bExposureOptimisation = c.group;
            settings.bOptimiseExposure = c.box;
            return settings;
        });
        CExposureSeries s;
        for (float l : {0.2f, 0.5f, 0.8f})
            s.AppendExposure(flat(l));
        s.PrepareNewExposure(nullptr, true);
        const float middle = previewLum(s.Exposure(1));
        if (c.optimised)
            EXPECT_NEAR(middle, 0.3847f, 0.01f);
        else
            EXPECT_NEAR(middle, 0.5f, 0.002f);
    }
    // An empty reader removes the last case's settings, which would otherwise stay in force for
    // later tests.
    SetExposureDevelopSettingsReader({});
}

} // namespace exposureoptimisetest
} // namespace
