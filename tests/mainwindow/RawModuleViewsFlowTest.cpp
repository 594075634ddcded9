// The RAW adjust dialog's views through the real main window: a series of
// two exposures decoded from DNG files the test writes, the command opening
// the dialog with both in the strip, thumbnails calculated by the thread, the
// second card chosen, the white-balance colour picked from the preview and
// applied to the series.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/GUISlider.h"
#include "tests/common/SyntheticDng.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleHistogram.h"
#include "windows/rawmodule/CRawModuleImage.h"
#include "windows/rawmodule/CRawModulePickers.h"
#include "windows/rawmodule/CRawModuleStrip.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
namespace rawmoduleviewsflowtest {

using D = SRawModuleData;

// Builds a series of two exposures, opens the dialog on it and follows a colour from a preview
// pixel into the white-balance values and on to applying. The lambda queued before rawModule()
// runs inside the dialog's event loop and works in a fixed order: let everything settle, switch
// cards, settle again, pick, settle, apply. settled() is the gate between these steps, since the
// main picture and the thumbnails are calculated in the background and may be unfinished when a
// click returns.
class RawModuleViewsFlow : public MainWindowTest
{
protected:
    // The name keeps the two files apart in the shared temporary folder; the same name twice would
    // overwrite the first recording.
    CExposureSeries *dngSeries(const QString &name)
    {
        EXPECT_TRUE(m_dir.isValid());
        VecSExp files(1);
        files[0].path = m_dir.filePath(name);
        TestSupport::SDngScene scene;
        scene.width = 96;
        scene.height = 64;
        EXPECT_TRUE(TestSupport::writeSyntheticDng(files[0].path, scene));
        auto *series = new CExposureSeries;
        series->LoadExposures(files);
        return series;
    }
    // Two decoded DNG files in one series (the loader keeps one of two
    // equal recordings, so the second comes from a series of its own).
    CExposureSeries *twoDngSeries()
    {
        CExposureSeries *series = dngSeries(QStringLiteral("reihe_0.dng"));
        // Holds the second series only until its exposure has moved over; the series itself is
        // deleted at the end of this function.
        std::unique_ptr<CExposureSeries> other(dngSeries(QStringLiteral("reihe_1.dng")));
        if (CExposure *e = other->Exposure(0)) {
            // The exposure has to leave its old series before it joins the new one, because
            // `other` is destroyed on return while the returned series goes on using the exposure.
            other->RemoveExposure(e, false, true);
            series->AppendExposure(e);
            series->UpdateMaster();
        }
        return series;
    }
    static CRawModule *module() { return g_RawModule; }
    // Stricter than asking IsBusy(): the main image's and each card's own calculation must be
    // finished too. The pointers are fetched anew on each poll.
    static bool settled()
    {
        return QTest::qWaitFor(
            [] {
                CRawModule *m = module();
                if (!m || m->IsBusy() || m->Image()->Calculation()->IsCalculating())
                    return false;
                // With an empty strip the loop does not run, and the dialog counts as settled.
                for (int p = 0; p < m->ExposureStrip()->Count(); ++p)
                    if (m->ExposureStrip()->Card(p)->Label()->IsCalculating())
                        return false;
                return true;
            },
            20000);
    }
    QTemporaryDir m_dir;
};

TEST_F(RawModuleViewsFlow, StripAndPickedColourReachTheSeries)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = twoDngSeries();
    ASSERT_EQ(series->Count(), 2);
    w.setExposureSeries(series);
    bool ran = false;
    QColor picked;
    QTimer::singleShot(0, module(), [&] {
        ran = true;
        ASSERT_TRUE(settled());
        CRawModuleExposureSeries *strip = module()->ExposureStrip();
        ASSERT_EQ(strip->Count(), 2);
        EXPECT_TRUE(strip->isVisible());
        for (int p = 0; p < 2; ++p)
            EXPECT_FALSE(strip->Card(p)->Label()->Picture().isNull()) << "thumbnail " << p;
        // Takes whichever card is not selected, so the test does not depend on which exposure
        // became the master: selected 0 gives 1, selected 1 gives 0.
        const int other = strip->GetSelectedIndex() == 0 ? 1 : 0;
        QTest::mouseClick(strip->Card(other), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(strip->GetSelectedIndex(), other);
        ASSERT_TRUE(settled());
        CRawModuleImage *image = module()->Image();
        ASSERT_FALSE(image->Picture().isNull());
        EXPECT_FALSE(module()->HistogrammAera()->Histogramm()->Drawn().isNull());

        auto *picker = module()->Controls()->findChild<CRawModuleColorPicker *>();
        ASSERT_NE(picker, nullptr);
        picker->PipetteButton()->click();
        ASSERT_EQ(image->Mode(), CRawModuleImage::eMODE_PICK_COLOR);
        // The warm lower left of the scene.
        image->UpdateLayout();
        const QRectF r = image->ImageRect();
        // A place in the widget's coordinates, where the picture may be scaled and offset. With a
        // rectangle starting at x = 10 and 200 wide, x becomes 10 + 0.2 * 200 = 50.
        const QPoint at(int(r.left() + 0.2 * r.width()), int(r.top() + 0.8 * r.height()));
        // The same relative place in the picture's own pixels; 96 x 64 would give (19, 51). It is
        // read before the click, because the pick changes the white balance and with it the
        // preview.
        picked = QColor::fromRgb(image->Picture().pixel(int(0.2 * image->Picture().width()),
                                                        int(0.8 * image->Picture().height())));
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, at);
        // One pick ends the mode: the button is released without a second click.
        EXPECT_FALSE(picker->PipetteButton()->isChecked());
        // The record keeps channels as fractions of 255, so a red of 51 is stored as 0.2.
        EXPECT_NEAR(module()->WorkingData().Get(D::eWHITEBALANCE_RED), picked.red() / 255.0f, 1e-6f);
        EXPECT_NEAR(module()->WorkingData().Get(D::eWHITEBALANCE_BLUE), picked.blue() / 255.0f, 1e-6f);
        ASSERT_TRUE(settled());
        ASSERT_TRUE(module()->LowerControls()->ApplyButton()->isEnabled());
        QTest::mouseClick(module()->LowerControls()->ApplyButton(), Qt::LeftButton);
    });
    w.rawModule();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(module()->isVisible());
    EXPECT_NE(picked, QColor(Qt::white)) << "the pick took a coloured pixel";
    EXPECT_EQ(module()->ExposureStrip()->Count(), 0) << "the cards go with the closing";
    RawModuleWaitForCalculation();
}

} // namespace rawmoduleviewsflowtest
} // namespace
