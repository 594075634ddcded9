// The RAW adjust command of the Extras menu end to end: enabled with a
// series, it opens the dialog for a series decoded from a DNG the test
// writes; the profile bar adds a user profile there and resets to the
// defaults; in the post-processing stage the presets dock's tile pictures
// rest while the dialog is open.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "tests/common/SyntheticDng.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "model/rawadjust/CRawModuleProfile.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleProfileBar.h"

#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
namespace rawmodulecommandtest {

using D = SRawModuleData;

// Opens the dialog through the main window and operates it from inside its own event loop. Each
// test hands a decoded series to the window, queues a zero-delay timer and then starts the
// command; the command comes back when the dialog closes, so the queued lambda does all the
// clicking and the checks after the command read what it stored. The order is fixed: build the
// window, set the series, queue the lambda, start the command. Inside the lambda the calculation
// thread must be idle before the next click or read.
class RawModuleCommand : public MainWindowTest
{
protected:
    // The wipe precedes the building of a window, so a profile file found later in a test was
    // written by that same test.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDir(CRawModuleProfile::GetDataFolder()).removeRecursively(); // no profiles of other tests
    }
    CExposureSeries *dngSeries()
    {
        // EXPECT_ rather than ASSERT_ here, because googletest's fatal assertions need a function
        // returning void. After a failed check the series is still returned.
        EXPECT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("abend.dng"));
        TestSupport::SDngScene scene;
        scene.width = 96;
        scene.height = 64;
        EXPECT_TRUE(TestSupport::writeSyntheticDng(path, scene));
        auto *series = new CExposureSeries;
        VecSExp files(1);
        files[0].path = path;
        series->LoadExposures(files);
        EXPECT_EQ(series->Count(), 1);
        return series;
    }
    static CRawModule *module() { return g_RawModule; }
    // qWaitFor keeps handling events while it polls, so results posted by the thread can arrive
    // meanwhile. It gives up with false after 20000 ms, and a null module counts as not idle.
    static bool waitIdle() { return QTest::qWaitFor([] { return module() && !module()->IsBusy(); }, 20000); }
    static void closeDialog() { QTest::mouseClick(module()->LowerControls()->CloseButton(), Qt::LeftButton); }
    QTemporaryDir m_dir;
};

TEST_F(RawModuleCommand, ExtrasMenuOpensTheDialogForTheSeries)
{
    HDRMainWindow &w = build();
    ASSERT_NE(w.rawModuleAct, nullptr);
    EXPECT_TRUE(w.extrasMenu->actions().contains(w.rawModuleAct));
    EXPECT_FALSE(w.rawModuleAct->isEnabled()) << "nothing to adjust without a series";

    w.setExposureSeries(dngSeries());
    ASSERT_TRUE(w.rawModuleAct->isEnabled());
    bool shown = false;
    // module() is evaluated here as the timer's context object, so build() must have run. The
    // locals captured by reference stay alive because trigger() returns after the dialog has
    // closed.
    QTimer::singleShot(0, module(), [&] {
        shown = module()->isVisible();
        ASSERT_TRUE(waitIdle());
        closeDialog();
    });
    w.rawModuleAct->trigger();
    EXPECT_TRUE(shown) << "the command opened the dialog";
    EXPECT_FALSE(module()->isVisible());
}

TEST_F(RawModuleCommand, ProfileBarAddsAUserProfileAndResetsInTheOpenDialog)
{
    HDRMainWindow &w = build();
    w.setExposureSeries(dngSeries());
    // Questions are answered "Ja", the name query with "Nachtszene".
    GUI::SetModalRunner([](QDialog &d) {
        // The runner stands in for showing the dialog: it fills in the name and returns the result
        // code directly, so no nested query waits for a user.
        if (auto *input = qobject_cast<QInputDialog *>(&d)) {
            input->setTextValue(QStringLiteral("Nachtszene"));
            return int(QDialog::Accepted);
        }
        if (auto *box = qobject_cast<HDRMessageBox *>(&d))
            box->yesButton()->click();
        return int(QDialog::Accepted);
    });
    QString currentText;
    float evAfterReset = -1.0f;
    QTimer::singleShot(0, module(), [&] {
        ASSERT_TRUE(waitIdle());
        CRawModuleProfileControls *bar = module()->ProfileControls();
        ASSERT_GE(bar->ProfileComboBox()->currentIndex(), 0);
        ASSERT_EQ(bar->ProfileComboBox()->currentIndex(), module()->Profiles()->AutoProfileIndex())
            << "the camera's profile is selected on opening";
        QTest::mouseClick(bar->AddUserProfileButton(), Qt::LeftButton);
        ASSERT_TRUE(waitIdle());
        currentText = bar->ProfileComboBox()->currentText();

        CRawModuleSlider *ev = module()->Controls()->FindSliderByValue(D::eEXPOSE_EV);
        // Moves the exposure away from its default first; otherwise the reset would have nothing
        // to undo.
        ev->SetValue(2, true);
        module()->Controls()->OnControlUpdated();
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(bar->ResetToDefaultsButton()->isEnabled());
        QTest::mouseClick(bar->ResetToDefaultsButton(), Qt::LeftButton);
        ASSERT_TRUE(waitIdle());
        evAfterReset = module()->WorkingData().Get(D::eEXPOSE_EV);
        closeDialog();
    });
    w.rawModuleAct->trigger();
    EXPECT_EQ(currentText, QStringLiteral("Nachtszene"));
    // The typed name is the entry's text, not the file's name: "Nachtszene" is stored as
    // UserProfile0.prf.
    EXPECT_TRUE(QFile::exists(CRawModuleProfile::GetUserProfileFolder() + QStringLiteral("/UserProfile0.prf")));
    EXPECT_FLOAT_EQ(evAfterReset, 0.5f);
}

TEST_F(RawModuleCommand, PresetTilesRestWhileTheDialogIsOpen)
{
    HDRMainWindow &w = build();
    w.setExposureSeries(dngSeries());
    ASSERT_NE(g_pPresetsDock, nullptr);
    w.postProcessingAct->setChecked(true);
    // One minute is longer than the 20 s waitIdle() allows, so the timer does not run out by
    // itself during the test.
    g_pPresetsDock->PreviewTimer()->start(60000);
    // Starts as true, so the check below also fails if the lambda did not run.
    bool timerActive = true;
    QTimer::singleShot(0, module(), [&] {
        timerActive = g_pPresetsDock->IsPreviewTimerActive();
        ASSERT_TRUE(waitIdle());
        closeDialog();
    });
    w.rawModule();
    EXPECT_FALSE(timerActive);
    g_pPresetsDock->PreviewTimer()->stop();
}

} // namespace rawmodulecommandtest
} // namespace
