// Geometric transforms, re-exposure and the camera-preview adjustment of one exposure.
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CImageFile.h"
#include "model/CExposureEnvironment.h"
#include "engine/top/MP_dispatch.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
namespace pixelopstest {

std::vector<std::string> g_ops;
std::vector<MP_Params> g_opParams;

// The re-exposure rule: each value 0..1 to the power (1.5 - new)^1.3 / (1.5 - old)^1.3.
int reExpose(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    g_ops.push_back("ReExpose");
    g_opParams.push_back(*p);
    // p[0][0] is the old exposure value and p[1][0] the new one; both must stay below 1.5. From
    // 0.5 to 0.9 the exponent is 0.6^1.3 / 1.0^1.3, about 0.515, which lifts a value of 0.25 to
    // about 0.49. Equal values give exactly 1.
    const float k = std::pow(1.5f - p->p[1][0], 1.3f) / std::pow(1.5f - p->p[0][0], 1.3f);
    // The 0.5 added before the cast rounds to nearest. With plain truncation an exponent of 1
    // could still lower a value by one through float error, and the tests that expect unchanged
    // pixels would fail.
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i)
        dst[i] = static_cast<unsigned short>(std::pow(src[i] / 65535.0f, k) * 65535.0f + 0.5f);
    return 0;
}

// Records the call and leaves the pixels alone, so a pixel change seen in a test cannot come from
// this operator.
int balance(int, int, unsigned short *, unsigned short *, int, int, MP_Params *p)
{
    g_ops.push_back("Balance");
    g_opParams.push_back(*p);
    return 0;
}

// A small exposure whose every value is distinct: full w x h, preview pw x ph.
std::unique_ptr<CExposure> makeExposure(int w, int h, int pw, int ph)
{
    auto e = std::make_unique<CExposure>();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    // Allocate takes no arguments, so the four sizes have to be set before it.
    EXPECT_TRUE(e->Allocate());
    // Channel c of pixel (x, y) holds (y * w + x) * 3 + c + 1. In a 4 x 3 image pixel (3, 0) is
    // 10, 11, 12.
    for (int i = 0; i < w * h * 3; ++i)
        e->m_pImage[i] = static_cast<unsigned short>(i + 1);
    // Negative here and positive in the preview map, so a mix-up of the two maps or a lost sign
    // shows up.
    for (int i = 0; i < w * h; ++i)
        e->m_pSignedWeightMap[i] = static_cast<short>(-(i + 1));
    for (int i = 0; i < pw * ph * 3; ++i)
        e->m_pPreviewImage[i] = static_cast<unsigned short>(1000 + i);
    for (int i = 0; i < pw * ph; ++i)
        e->m_pPreviewSignedWeightMap[i] = static_cast<short>(i + 1);
    return e;
}

// The row stride is the current m_iWidth, so after a rotation or crop the coordinates refer to the
// new shape. They are not range-checked.
const unsigned short *px(const CExposure &e, int x, int y) { return e.m_pImage + (std::size_t(y) * e.m_iWidth + x) * 3; }

// Joins full image, preview image, full map and preview map into one vector for comparison. The
// sizes themselves are not included. Casting a map value to unsigned keeps it distinct: -1 becomes
// 65535.
std::vector<unsigned short> snapshot(const CExposure &e)
{
    std::vector<unsigned short> v(e.m_pImage, e.m_pImage + std::size_t(e.m_iWidth) * e.m_iHeight * 3);
    v.insert(v.end(), e.m_pPreviewImage, e.m_pPreviewImage + std::size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight * 3);
    for (int i = 0; i < e.m_iWidth * e.m_iHeight; ++i)
        v.push_back(static_cast<unsigned short>(e.m_pSignedWeightMap[i]));
    for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight; ++i)
        v.push_back(static_cast<unsigned short>(e.m_pPreviewSignedWeightMap[i]));
    return v;
}

// Swaps the two pixel operators for the recording ones above, so that results can be worked out by
// hand. The operator table outlives a single test, hence the saved pointers.
class PixelOps : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetVerbose(0);
        getApplicationSettings()->m_bPreviewMode = true;
        savedReExpose = MP_getKernelOperator("MP_calcPixelReExposePicture");
        savedBalance = MP_getKernelOperator("MP_calcPixelBalanceShadowLight");
        MP_setKernelOperator("MP_calcPixelReExposePicture", reExpose);
        MP_setKernelOperator("MP_calcPixelBalanceShadowLight", balance);
        g_ops.clear();
        g_opParams.clear();
    }
    // Also runs when an ASSERT ends a test early. Tests that set the re-exposure operator to null
    // rely on it being restored here.
    void TearDown() override
    {
        MP_setKernelOperator("MP_calcPixelReExposePicture", savedReExpose);
        MP_setKernelOperator("MP_calcPixelBalanceShadowLight", savedBalance);
        SetExposureDevelopSettingsReader({});
        CImageFile::SetCameraDisplayMatch(true);
    }
    MP_OperatorFunc savedReExpose = nullptr;
    MP_OperatorFunc savedBalance = nullptr;
};

TEST_F(PixelOps, RotationsTurnEveryArrayAndSwapSizes)
{
    // Unequal sides in both images, so that a missing swap of width and height is noticed.
    auto e = makeExposure(4, 3, 3, 2);
    const std::vector<unsigned short> topRight(px(*e, 3, 0), px(*e, 3, 0) + 3);
    const short topRightMap = e->m_pSignedWeightMap[3];
    const std::vector<unsigned short> before = snapshot(*e);
    e->RotateLeft();
    EXPECT_EQ(e->m_iWidth, 3);
    EXPECT_EQ(e->m_iHeight, 4);
    EXPECT_EQ(e->m_iPreviewWidth, 2);
    EXPECT_EQ(e->m_iPreviewHeight, 3);
    EXPECT_EQ(std::vector<unsigned short>(px(*e, 0, 0), px(*e, 0, 0) + 3), topRight);
    EXPECT_EQ(e->m_pSignedWeightMap[0], topRightMap);
    e->RotateRight();
    EXPECT_EQ(snapshot(*e), before) << "right after left is the identity";
    for (int i = 0; i < 4; ++i)
        e->RotateRight();
    EXPECT_EQ(snapshot(*e), before);
    // Right: the old bottom-left pixel comes to the top-left.
    const std::vector<unsigned short> bottomLeft(px(*e, 0, 2), px(*e, 0, 2) + 3);
    // Four right turns have restored the 4 x 3 shape, so bottomLeft holds 25, 26, 27 from (2 * 4 +
    // 0) * 3 + 1 onwards.
    e->RotateRight();
    EXPECT_EQ(std::vector<unsigned short>(px(*e, 0, 0), px(*e, 0, 0) + 3), bottomLeft);
}

TEST_F(PixelOps, MirrorAndFlipMoveEveryArrayAndUndoThemselves)
{
    auto e = makeExposure(5, 3, 3, 2);
    const std::vector<unsigned short> before = snapshot(*e);
    const unsigned short firstOfRow1 = px(*e, 0, 1)[0];
    e->Mirror();
    EXPECT_EQ(px(*e, 4, 1)[0], firstOfRow1);
    // The preview is 3 wide: the 1 at index 0 moves to index 2.
    EXPECT_EQ(e->m_pPreviewSignedWeightMap[2], 1);
    e->Mirror();
    EXPECT_EQ(snapshot(*e), before);
    e->Flip();
    EXPECT_EQ(px(*e, 0, 2)[0], 1);
    // Row 0 goes to row 2, so the -1 at index 0 lands at 2 * 5 + 0 = 10.
    EXPECT_EQ(e->m_pSignedWeightMap[10], -1);
    e->Flip();
    EXPECT_EQ(snapshot(*e), before);
}

TEST_F(PixelOps, CropKeepsTheRectangleAndRemakesThePreview)
{
    auto e = makeExposure(8, 6, 4, 3);
    const unsigned short keptFirst = px(*e, 2, 1)[0];
    const short keptMap = e->m_pSignedWeightMap[1 * 8 + 2];
    const unsigned short keptLast = px(*e, 6, 4)[2];
    // Right and bottom are exclusive: 7 - 2 = 5 columns and 5 - 1 = 4 rows, with (6, 4) as the
    // last pixel kept.
    ASSERT_TRUE(e->Crop(2, 1, 7, 5, true));
    EXPECT_EQ(e->m_iWidth, 5);
    EXPECT_EQ(e->m_iHeight, 4);
    EXPECT_EQ(px(*e, 0, 0)[0], keptFirst);
    EXPECT_EQ(px(*e, 4, 3)[2], keptLast);
    EXPECT_EQ(e->m_pSignedWeightMap[0], keptMap);
    // Under the megapixel limit the preview has the full size and is a copy.
    EXPECT_EQ(e->m_iPreviewWidth, 5);
    EXPECT_EQ(e->m_iPreviewHeight, 4);
    EXPECT_EQ(e->m_pPreviewImage[0], keptFirst);
    EXPECT_EQ(e->m_pPreviewSignedWeightMap[0], keptMap);

    // Rectangles that are empty or leave the image change nothing.
    const std::vector<unsigned short> before = snapshot(*e);
    // The image is 5 x 4 by now, so a right edge of 6 lies outside. The next two calls try a
    // negative left edge and a width of zero.
    EXPECT_FALSE(e->Crop(0, 0, 6, 4, false));
    EXPECT_FALSE(e->Crop(-1, 0, 3, 3, false));
    EXPECT_FALSE(e->Crop(2, 2, 2, 3, false));
    EXPECT_EQ(snapshot(*e), before);

    // Without rescale the preview's signed map is cleared.
    ASSERT_TRUE(e->Crop(1, 1, 4, 3, false));
    EXPECT_EQ(e->m_pPreviewSignedWeightMap[0], 0);
}

TEST_F(PixelOps, ReExposeRunsOnBothImagesAndNeutralLeavesPixels)
{
    auto e = makeExposure(4, 4, 2, 2);
    const std::vector<unsigned short> before = snapshot(*e);
    // The exposure starts at 0.5, so the exponent is 1. The operator still runs, once for the full
    // image and once for the preview.
    e->ReExpose(0.5f);
    EXPECT_EQ(snapshot(*e), before);
    ASSERT_EQ(g_ops.size(), 2u);
    const unsigned short dark = e->m_pImage[20];
    const float lum = e->ReExpose(0.9f);
    EXPECT_GT(e->m_pImage[20], dark);
    EXPECT_FLOAT_EQ(e->ExposureValue, 0.9f);
    EXPECT_FLOAT_EQ(lum, e->AvgLuminance);
    // The old value passed on is the one stored before the call, which is why ExposureValue has to
    // follow the pixels.
    EXPECT_FLOAT_EQ(g_opParams.back().p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(g_opParams.back().p[1][0], 0.9f);

    // Without the operator nothing changes, the exposure value included.
    MP_setKernelOperator("MP_calcPixelReExposePicture", nullptr);
    // If the value moved to 0.2 while the pixels stayed, the next re-exposure would start from a
    // wrong old value.
    e->ReExpose(0.2f);
    EXPECT_FLOAT_EQ(e->ExposureValue, 0.9f);
}

TEST_F(PixelOps, CameraPreviewAdjustment)
{
    SExposureDevelopSettings s;
    s.bAutoColourNormalisation = true;
    SetExposureDevelopSettingsReader([s]() { return s; });
    CImageFile::SetCameraDisplayMatch(true);
    // Known values for force mode and verbosity, so the checks after the call can tell that the
    // adjustment leaves both as it found them.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetVerbose(1);

    // No preview luminance: only the normalisation at 0.25.
    auto e = makeExposure(8, 8, 4, 4);
    e->AdjustToCameraPreview(-1.0f);
    ASSERT_EQ(g_ops, std::vector<std::string>{"Balance"});
    EXPECT_FLOAT_EQ(g_opParams[0].p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(g_opParams[0].p[2][1], 100.0f);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);

    // Preview as bright as the image: g = 0.5, pixels unchanged, normalisation at 0.4.
    g_ops.clear();
    g_opParams.clear();
    const std::vector<unsigned short> before(e->m_pImage, e->m_pImage + 8 * 8 * 3);
    const float own = MP_UI_GetAverageLuminanceFull(8.0f, 8.0f, e->m_pImage);
    e->AdjustToCameraPreview(own);
    ASSERT_EQ(g_ops, (std::vector<std::string>{"ReExpose", "ReExpose", "Balance"}));
    EXPECT_FLOAT_EQ(g_opParams[1].p[1][0], 0.5f);
    EXPECT_EQ(std::vector<unsigned short>(e->m_pImage, e->m_pImage + 8 * 8 * 3), before);
    EXPECT_FLOAT_EQ(g_opParams[2].p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(e->ExposureValue, 0.5f);

    // A brighter camera preview brightens the image; the value stays 0.5.
    g_ops.clear();
    e->AdjustToCameraPreview(own + 0.3f);
    EXPECT_GT(e->m_pImage[100], before[100]);
    // The matched brightness becomes the new neutral point: the pixels have changed, yet the
    // stored value remains 0.5.
    EXPECT_FLOAT_EQ(e->ExposureValue, 0.5f);

    // Option off: no re-exposure even with a luminance.
    g_ops.clear();
    CImageFile::SetCameraDisplayMatch(false);
    e->AdjustToCameraPreview(0.9f);
    EXPECT_EQ(g_ops, std::vector<std::string>{"Balance"});
    MP_UI_SetVerbose(0);
}

TEST_F(PixelOps, VideoEditionOnlyMatchesTheCameraBrightness)
{
    SExposureDevelopSettings s;
    s.bAutoColourNormalisation = true;
    s.bAutoOptimise = true;
    SetExposureDevelopSettingsReader([s]() { return s; });
    CImageFile::SetCameraDisplayMatch(true);
    // With the video edition on, the normalisation stays out although both development options are
    // set. TearDown does not reset this switch, so the test does so at its end.
    MP_UI_SetVideoEdition(1);
    auto e = makeExposure(8, 8, 4, 4);
    const std::vector<unsigned short> before(e->m_pImage, e->m_pImage + 8 * 8 * 3);
    // As bright as its preview: g = 0.5, nothing else runs.
    e->AdjustToCameraPreview(MP_UI_GetAverageLuminanceFull(8.0f, 8.0f, e->m_pImage));
    EXPECT_EQ(g_ops, (std::vector<std::string>{"ReExpose", "ReExpose"}));
    ASSERT_GE(g_opParams.size(), 2u);
    EXPECT_FLOAT_EQ(g_opParams[1].p[1][0], 0.5f);
    EXPECT_EQ(std::vector<unsigned short>(e->m_pImage, e->m_pImage + 8 * 8 * 3), before);
    // No preview luminance: nothing at all.
    g_ops.clear();
    e->AdjustToCameraPreview(-1.0f);
    EXPECT_TRUE(g_ops.empty());
    MP_UI_SetVideoEdition(0);
}

TEST_F(PixelOps, SyntheticExposureIsMadeInTheCurrentMode)
{
    auto source = makeExposure(6, 4, 3, 2);
    CExposure synthetic;
    ASSERT_TRUE(synthetic.ReExposeSynthetic(source.get(), 0.7f));
    EXPECT_TRUE(synthetic.Synthetic);
    EXPECT_TRUE(synthetic.m_bSyntheticInPreviewMode);
    EXPECT_FLOAT_EQ(synthetic.ExposureValue, 0.7f);
    EXPECT_EQ(synthetic.m_iWidth, 6);
    EXPECT_EQ(synthetic.m_iPreviewWidth, 3);
    // A single operator call: only the image of the current mode is computed, here the preview.
    ASSERT_EQ(g_opParams.size(), 1u);
    EXPECT_FLOAT_EQ(g_opParams[0].p[0][0], 0.5f);
    // From 0.5 to 0.7 the exponent is 0.8^1.3, about 0.75, so the first preview value rises from
    // 1000 to roughly 2870.
    EXPECT_GT(synthetic.m_pPreviewImage[0], source->m_pPreviewImage[0]);

    getApplicationSettings()->m_bPreviewMode = false;
    // A negative exposure value yields 0.5, and the full-size pixels then equal those of the
    // source.
    ASSERT_TRUE(synthetic.ReExposeSynthetic(source.get(), -1.0f));
    EXPECT_FLOAT_EQ(synthetic.ExposureValue, 0.5f);
    EXPECT_FALSE(synthetic.m_bSyntheticInPreviewMode);
    EXPECT_EQ(synthetic.m_pImage[7], source->m_pImage[7]);
    getApplicationSettings()->m_bPreviewMode = true;

    // Without the operator the pixels would be undefined: refused.
    MP_setKernelOperator("MP_calcPixelReExposePicture", nullptr);
    CExposure other;
    EXPECT_FALSE(other.ReExposeSynthetic(source.get(), 0.7f));
    EXPECT_FALSE(other.Synthetic);
    // No source and no file: nothing to go back to.
    EXPECT_FALSE(other.ReExposeSynthetic(nullptr, 0.5f));
}

} // namespace pixelopstest
} // namespace
