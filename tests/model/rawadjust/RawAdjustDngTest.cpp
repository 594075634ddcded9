// A RAW file written by the test goes through the real decoder into a
// series, which is then developed with a RAW adjust record.
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "tests/common/SyntheticDng.h"
#include "model/rawadjust/RawAdjustChain.h"

#include "engine/settings/MP_limits.h"
#include <FreeImage.h>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace rawadjustdngtest {

using D = SRawModuleData;

TEST(RawAdjustDng, SyntheticDngDecodesAndDevelops)
{
    MP_resetSettings(4, 1920, 1080);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("szene.dng"));
    TestSupport::SDngScene scene;
    scene.width = 128;
    scene.height = 96;
    ASSERT_TRUE(TestSupport::writeSyntheticDng(path, scene));
    ASSERT_EQ(CImageFile::ReadableFormat(path), CImageFile::kFifRaw);

    float luminance = -1.0f;
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, &luminance);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 48u);
    // The ramp: the right end of the upper half is brighter than the left.
    const unsigned h = FreeImage_GetHeight(bitmap);
    const auto *top = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, int(h) - 4));
    const unsigned w = FreeImage_GetWidth(bitmap);
    EXPECT_GT(top[w - 4].green, top[3].green);
    FreeImage_Unload(bitmap);

    CExposureSeries series;
    VecSExp files(1);
    files[0].path = path;
    series.LoadExposures(files);
    ASSERT_EQ(series.Count(), 1);
    CExposure *e = series.Exposure(0);
    // The camera of a profile comes from the exposure's EXIF fields, set here
    // in memory as the EXIF reader sets them.
    e->m_strCameraMaker = QStringLiteral("Verdane");
    e->m_strCameraModel = QStringLiteral("Synthetic RGGB");
    e->m_iISO = 100;
    EXPECT_EQ(series.GetCameraName(true), QStringLiteral("Verdane Synthetic RGGB - ISO 100"));
    const std::size_t centre = (std::size_t(e->m_iHeight / 4) * e->m_iWidth + e->m_iWidth / 2) * 3;
    const std::uint16_t before = e->m_pImage[centre + 1];
    D r = RawAdjustNeutralData();
    r.Set(D::eEXPOSE_EV, 0.55f);
    ASSERT_EQ(series.DevelopRAW(r), 0);
    EXPECT_GT(e->m_pImage[centre + 1], before);
}

} // namespace rawadjustdngtest
} // namespace
