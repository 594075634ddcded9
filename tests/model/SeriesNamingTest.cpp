// Camera description, default save name and membership score of a series.
#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
namespace seriesnamingtest {

// These tests check the texts and the score a series derives from its exposures' metadata, file
// names and previews. The naming tests append bare exposures straight to the vector, without sizes
// or pixels, since only names, camera data and flags matter there. The membership tests allocate
// real previews, because the score also compares picture content, and then vary one property of
// the candidate at a time.
CExposure *named(const QString &fileName, bool synthetic = false)
{
    auto *e = new CExposure;
    e->m_strFileName = fileName;
    e->Synthetic = synthetic;
    return e;
}

TEST(SeriesNaming, CameraDescription)
{
    struct Case {
        QString make, model;
        int iso;
        bool master;
        QString description; // with ISO
        QString fileName;
    };
    // A maker already contained in the model is not repeated, and an ISO of 0 or -1 is left out.
    // Without a master, or without maker and model, the description is empty even if an ISO is
    // known; the file name variant then says Unknown and also turns a slash into an underscore.
    const std::vector<Case> cases = {
        {"NIKON CORPORATION", "NIKON D800", 200, true, "Nikon D800 - ISO 200", "Nikon D800 - ISO 200"},
        {"SONY", "SLT-A77V", -1, true, "Sony SLT-A77V", "Sony SLT-A77V"},
        {"Canon", "Canon EOS 5D/II", 0, true, "Canon EOS 5D/II", "Canon EOS 5D_II"},
        {"", "", 100, true, "", "Unknown"},
        {"Canon", "EOS", 100, false, "", "Unknown"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        CExposureSeries s;
        CExposure *e = named("a.jpg");
        e->m_strCameraMaker = c.make;
        e->m_strCameraModel = c.model;
        e->m_iISO = c.iso;
        e->Master = c.master;
        s.m_vecExposures.append(e);
        EXPECT_EQ(s.GetCameraDescription(true), c.description);
        EXPECT_EQ(s.GetCameraName(true), c.fileName);
    }
}

TEST(SeriesNaming, DefaultSaveName)
{
    struct Case {
        QStringList files;
        QString importApp;
        int maxLength;
        QString name;
    };
    const QString long38 = QStringLiteral("Sonnenuntergang_am_Strand_von_Ahlbeck1"); // 38 characters
    // Names are sorted and a shared beginning is written once, so 0001, 0002, 0003 become
    // IMG_0001_2_3; with Lightroom as import application the order is descending. The length is no
    // hard cap: a single name of 38 characters stays whole at 30, and the Haus case yields 25
    // characters at 10.
    const std::vector<Case> cases = {
        {{"IMG_0002.CR2", "IMG_0001.CR2", "IMG_0003.CR2"}, "", 30, "IMG_0001_2_3"},
        {{"IMG_0002.CR2", "IMG_0001.CR2", "IMG_0003.CR2"}, "Lightroom", 30, "IMG_0003_2_1"},
        {{long38 + ".tif"}, "", 30, long38},
        {{"Haus_links.jpg", "Haus_mitte.jpg", "Haus_rechts.jpg"}, "", 10, "Haus_links_mitte___rechts"},
        {{"ohne Punkt"}, "", 30, "ohne Punkt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        SExposureSeriesHooks hooks;
        hooks.importApplication = [&] { return c.importApp; };
        SetExposureSeriesHooks(hooks);
        CExposureSeries s;
        for (const QString &f : c.files)
            s.m_vecExposures.append(named(f));
        // A synthetic exposure joins every case, and its name must not appear in the result.
        s.m_vecExposures.append(named("synthetisch.jpg", true));
        EXPECT_EQ(s.GetDefaultSaveName(c.maxLength), c.name);
    }
    // The last hook refers to a loop variable that no longer exists, so it is removed before the
    // next call.
    SetExposureSeriesHooks({});
    CExposureSeries none;
    EXPECT_EQ(none.GetDefaultSaveName(30), QString());
}

class Membership : public testing::Test
{
protected:
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    // Full size and preview share the same dimensions here, and only the preview gets a pattern.
    // The caller owns the returned exposure until it hands it to a series.
    CExposure *exposure(const QString &name, int seconds, int w = 64, int h = 48)
    {
        auto *e = new CExposure;
        e->m_strFileName = name;
        e->m_iCaptureTime = seconds;
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iPreviewWidth = w;
        e->m_iPreviewHeight = h;
        EXPECT_TRUE(e->Allocate());
        // The gradient wraps: at x = 63, y = 47 it is 77100, stored as 11565.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    e->m_pPreviewImage[(y * w + x) * 3 + c] = static_cast<unsigned short>((x * 1000 + y * 300) % 65535);
        return e;
    }
};

TEST_F(Membership, ScoreFollowsSizeExtensionAndCaptureTime)
{
    CExposureSeries s;
    for (int i = 0; i < 3; ++i)
        s.AppendExposure(exposure(QStringLiteral("B%1.JPG").arg(i), 1000 + i * 10));
    MP_UI_SetAlignMTBSize(6);
    // Candidates are only scored, not appended, so the test keeps ownership of them.
    std::unique_ptr<CExposure> inside(exposure("X.JPG", 1010));
    const float full = s.CalcMembershipScore(inside.get());
    EXPECT_GT(full, 0.9f) << "the same picture agrees with itself";
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);

    // The series was taken at 1000, 1010 and 1020 seconds. A candidate 600 seconds after the last
    // keeps sqrt(0.5), about 0.71, of the full score; at 1300 seconds nothing is left.
    std::unique_ptr<CExposure> later(exposure("X.JPG", 1020 + 600));
    EXPECT_NEAR(s.CalcMembershipScore(later.get()), full * std::sqrt(0.5f), 1e-5f);
    std::unique_ptr<CExposure> muchLater(exposure("X.JPG", 1020 + 1300));
    EXPECT_EQ(s.CalcMembershipScore(muchLater.get()), 0.0f);
    // A capture time of -1 counts as unknown and costs nothing.
    std::unique_ptr<CExposure> undated(exposure("X.JPG", -1));
    EXPECT_EQ(s.CalcMembershipScore(undated.get()), full);

    std::unique_ptr<CExposure> otherType(exposure("X.jpg", 1010));
    EXPECT_EQ(s.CalcMembershipScore(otherType.get()), 0.0f) << "extensions compare case-sensitively";
    // 48 x 64 has as many pixels as 64 x 48, yet swapped sides are enough to rule the candidate
    // out.
    std::unique_ptr<CExposure> otherSize(exposure("X.JPG", 1010, 48, 64));
    EXPECT_EQ(s.CalcMembershipScore(otherSize.get()), 0.0f);
}

} // namespace seriesnamingtest
} // namespace
