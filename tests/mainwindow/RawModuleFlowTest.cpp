// The RAW adjust command end to end: a series decoded from a DNG the test
// writes, the dialog opened by the main window, an exposure slider moved,
// the preview recalculated by the thread, and "Anwenden" developing the
// series; camera profiles kept across openings.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/HDRDialogBases.h"
#include "tests/common/SyntheticDng.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleImage.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
namespace rawmoduleflowtest {

using D = SRawModuleData;

// Follows one exposure value from the slider through the calculation thread to the preview, and
// from there to the series' pixels or to a saved camera profile. The tests queue a lambda, then
// call rawModule(), which returns once the dialog is closed; applying changes the 16-bit image in
// place, closing leaves it alone. moveEv() starts a calculation and returns while it is running,
// so waitIdle() has to follow before a picture is read or a button is expected to work. The dialog
// object outlives each opening, which is why one test resets its working record by hand.
class RawModuleFlow : public MainWindowTest
{
protected:
    CExposureSeries *dngSeries()
    {
        EXPECT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("szene.dng"));
        TestSupport::SDngScene scene;
        scene.width = 128;
        scene.height = 96;
        EXPECT_TRUE(TestSupport::writeSyntheticDng(path, scene));
        auto *series = new CExposureSeries;
        VecSExp files(1);
        files[0].path = path;
        series->LoadExposures(files);
        EXPECT_EQ(series->Count(), 1);
        CExposure *e = series->Exposure(0);
        // The checks above do not stop the function, so the exposure may be missing after a failed
        // load.
        if (e) {
            // Set after loading, so that maker, model and ISO have known values whatever the
            // decoder read from the file.
            e->m_strCameraMaker = QStringLiteral("Verdane");
            e->m_strCameraModel = QStringLiteral("Synthetic RGGB");
            e->m_iISO = 100;
        }
        return series;
    }
    static CRawModule *module() { return g_RawModule; }
    static bool waitIdle() { return QTest::qWaitFor([] { return module() && !module()->IsBusy(); }, 20000); }
    // Returns void because ASSERT_NE needs it; a missing slider ends this helper, not the calling
    // test.
    static void moveEv(int shown)
    {
        CRawModuleSlider *ev = module()->Controls()->FindSliderByValue(D::eEXPOSE_EV);
        ASSERT_NE(ev, nullptr);
        ev->SetValue(shown, true);
        module()->Controls()->OnControlUpdated();
    }
    QTemporaryDir m_dir;
};

TEST_F(RawModuleFlow, MovedExposureDevelopsTheSeriesBrighter)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = dngSeries();
    w.setExposureSeries(series);
    CExposure *e = series->Exposure(0);
    ASSERT_NE(e, nullptr);
    // Index of a pixel's first channel in the interleaved image: a quarter down, half across,
    // three values per pixel. For 128 x 96 that is row 24, column 64: (24 * 128 + 64) * 3 = 9408.
    // The + 1 below picks the middle channel, green.
    const std::size_t centre = (std::size_t(e->m_iHeight / 4) * e->m_iWidth + e->m_iWidth / 2) * 3;
    const std::uint16_t before = e->m_pImage[centre + 1];
    bool ran = false;
    QTimer::singleShot(0, module(), [&] {
        ran = true;
        ASSERT_TRUE(module()->isVisible());
        ASSERT_TRUE(waitIdle());
        const QImage first = module()->Image()->Picture();
        ASSERT_FALSE(first.isNull()) << "showing calculates the preview";
        moveEv(1); // +1 EV
        // Checked before any further event handling, while the recalculation started by moveEv()
        // is still pending.
        ASSERT_TRUE(module()->IsBusy()) << "the preview is recalculated";
        // A click while the thread runs changes nothing.
        QTest::mouseClick(module()->LowerControls()->CloseButton(), Qt::LeftButton);
        EXPECT_TRUE(module()->isVisible());
        ASSERT_TRUE(waitIdle());
        const QImage second = module()->Image()->Picture();
        // Each picture is sampled by its own size, at the same relative place as `centre`, so the
        // preview need not have the exposure's dimensions.
        EXPECT_GT(qGray(second.pixel(second.width() / 2, second.height() / 4)),
                  qGray(first.pixel(first.width() / 2, first.height() / 4)));
        ASSERT_TRUE(module()->LowerControls()->ApplyButton()->isEnabled());
        QTest::mouseClick(module()->LowerControls()->ApplyButton(), Qt::LeftButton);
    });
    w.rawModule();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(module()->isVisible());
    // Read through the exposure again after rawModule() has returned, since applying is finished
    // by then.
    EXPECT_GT(e->m_pImage[centre + 1], before) << "the applied record developed the series";
}

TEST_F(RawModuleFlow, ClosingDevelopsNothing)
{
    HDRMainWindow &w = build();
    CExposureSeries *series = dngSeries();
    w.setExposureSeries(series);
    CExposure *e = series->Exposure(0);
    // A full copy of width * height * 3 values, because a pointer into the image would show any
    // change on both sides of the comparison.
    const std::vector<std::uint16_t> before(e->m_pImage, e->m_pImage + std::size_t(e->m_iWidth) * e->m_iHeight * 3);
    QTimer::singleShot(0, module(), [&] {
        ASSERT_TRUE(waitIdle());
        // The changed value must reach the preview first; without it, closing would have no edit
        // to discard.
        moveEv(2);
        ASSERT_TRUE(waitIdle());
        QTest::mouseClick(module()->LowerControls()->CloseButton(), Qt::LeftButton);
    });
    w.rawModule();
    EXPECT_FALSE(module()->isVisible());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), e->m_pImage));
}

TEST_F(RawModuleFlow, SavedCameraProfileComesBackOnReopening)
{
    HDRMainWindow &w = build();
    w.setExposureSeries(dngSeries());
    // Every question is answered "Ja".
    GUI::SetModalRunner([](QDialog &d) {
        if (auto *box = qobject_cast<HDRMessageBox *>(&d))
            box->yesButton()->click();
        return int(QDialog::Accepted);
    });
    QTimer::singleShot(0, module(), [&] {
        ASSERT_TRUE(waitIdle());
        moveEv(3);
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(module()->ProfileSaveButton()->isEnabled());
        module()->ProfileSaveButton()->click();
        ASSERT_TRUE(waitIdle());
        QTest::mouseClick(module()->LowerControls()->CloseButton(), Qt::LeftButton);
    });
    w.rawModule();
    EXPECT_FALSE(module()->isVisible());
    // The same dialog object is opened again and would still hold the moved value. With the
    // defaults put back, a 3 on the slider has to come from the saved profile.
    module()->WorkingData() = module()->DefaultData();

    float reopened = -1.0f;
    // A single shot fires once, so the second opening needs a lambda of its own.
    QTimer::singleShot(0, module(), [&] {
        ASSERT_TRUE(waitIdle());
        reopened = module()->WorkingData().Get(D::eEXPOSE_EV);
        EXPECT_EQ(module()->Controls()->FindSliderByValue(D::eEXPOSE_EV)->GetValue(), 3);
        QTest::mouseClick(module()->LowerControls()->CloseButton(), Qt::LeftButton);
    });
    w.rawModule();
    // The record holds a scaled value, not the slider's position: the default is 0.5, and position
    // 3 is stored as 0.65.
    EXPECT_FLOAT_EQ(reopened, 0.65f);
}

TEST_F(RawModuleFlow, CommandWithoutExposuresShowsNothing)
{
    HDRMainWindow &w = build();
    ASSERT_NE(module(), nullptr) << "the main window builds the dialog once";
    // No lambda is queued to close a dialog, so the call has to return by itself.
    w.rawModule(); // returns at once: no series
    EXPECT_FALSE(module()->isVisible());
}

} // namespace rawmoduleflowtest
} // namespace
