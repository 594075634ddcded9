// The video edition's windows as its running main window offers them: the
// settings command opens the options window with the edition's two tabs and
// writes "Cinavo 1/options.ini"; the main window's preview and post-processing
// dock are the edition's; the RAW development command opens the edition's
// dialog and writes "Cinavo 1/rawdev.ini".
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "gui/GUIComboBox.h"
#include "tests/common/TestHome.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "engine/settings/MP_limits.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Starts every test with the global edition switch on, its own preset in place and no stored
// options, so whatever is found in the settings files was written by the test itself.
class VideoEditionWindowsFlow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MP_UI_SetVideoEdition(1);
        // The video edition's system presets carry their own prefix.
        writeFile(settingsFolder() + QStringLiteral("cinavopp_v2_test.ini"),
                  "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        QDir(videoFolder()).removeRecursively();
        // The other edition's file goes too, as the test later takes its absence as proof that
        // nothing was written there.
        QFile::remove(userFolder() + QStringLiteral("options.ini"));
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // The replaced folder dialog refers to a directory that is local to a test, so it must not
        // stay set for later ones.
        HDROptionsWindow::SetFolderDialog({});
        MP_UI_SetVideoEdition(0);
    }
    static QString videoFolder() { return TestSupport::testHome() + QStringLiteral("/Cinavo 1/"); }
};

} // namespace

TEST_F(VideoEditionWindowsFlow, SettingsCommandOpensTheVideoOptionsAndWritesCinavosFile)
{
    HDRMainWindow &window = build();
    QTemporaryDir results;
    // Answers the folder question with the temporary directory, so the click on the path button
    // needs no real dialog.
    HDROptionsWindow::SetFolderDialog([&results](QWidget *, const QString &, const QString &) { return results.path(); });
    bool ran = false;
    // Plays the user while the command runs: trigger() returns only after this function has
    // clicked OK and handed back the dialog's result.
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *options = qobject_cast<HDROptionsWindow *>(&dialog);
        if (!options) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        ran = true;
        dialog.show();
        EXPECT_EQ(options->m_pTabWidget->count(), 2);
        EXPECT_EQ(options->m_pPathLabel[3]->text(), QStringLiteral("Ergebnisvideos"));
        // The click takes the folder from the replaced dialog, and OK then stores it; the path
        // read from the ini file below has gone through both steps.
        options->m_pPathButton[3]->click();
        options->m_pOkButton->click();
        return dialog.result();
    });
    window.propertiesAct->trigger();
    // Makes sure that the options window was really met; otherwise none of the checks inside the
    // runner would have been made.
    ASSERT_TRUE(ran);
    QSettings stored(videoFolder() + QStringLiteral("options.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("paths/results").toString(), results.path());
    EXPECT_EQ(stored.value("external/exportsuffix").toString(), QStringLiteral("Cinavo"));
    // The quality slider is not among the two tabs, so its key must not be written either.
    EXPECT_FALSE(stored.contains(QStringLiteral("fileformat/m_pFFjpgQualitySlider")));
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("options.ini"))) << "nothing lands in Verdane's folder";

    // The main window's preview and dock are the video edition's.
    auto *preview = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    // Fatal, because the pointer is used next; a null would mean that the main window holds a
    // preview of another type.
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->realTimeButton(), nullptr);
    EXPECT_EQ(preview->saveButton(), nullptr);
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->m_pSelectivePainterGroup, nullptr);
    EXPECT_FALSE(dock->m_pStackList->dragEnabled());
}

TEST_F(VideoEditionWindowsFlow, RawDevelopmentCommandOpensTheVideoDialog)
{
    HDRMainWindow &window = build();
    // Removed before the command runs, so that the check for its absence at the end speaks only of
    // this run.
    QFile::remove(userFolder() + QStringLiteral("rawdev.ini"));
    bool ran = false;
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *raw = qobject_cast<HDRRAWDevelopmentWindow *>(&dialog);
        if (!raw) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        ran = true;
        // Has to come before the visibility checks: isVisible() is false for every child of a
        // window that is not shown, so the check for the white balance group would fail.
        dialog.show();
        EXPECT_EQ(raw->windowTitle(), QStringLiteral("RAW-Entwicklung cinavo"));
        EXPECT_EQ(raw->m_pColorspaceComboBox->count(), 3);
        EXPECT_FALSE(raw->m_pScaleGroupBox->isVisible());
        EXPECT_TRUE(raw->m_pWhiteBalanceGroupBox->isVisible());
        raw->m_pColorspaceGroupBox->setChecked(true);
        // Index 2 is the last of the three entries. A choice other than the first makes sure that
        // the stored value comes from this selection and not from a default of 0.
        raw->m_pColorspaceComboBox->setCurrentIndex(2);
        raw->m_pConfirmButton->click();
        return dialog.result();
    });
    window.rawDevelopmentAct->trigger();
    ASSERT_TRUE(ran);
    // The main window still holds the dialog after the command has ended, so its confirmed state
    // can be read here.
    auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(window.m_pRAWDevelopmentWindow);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_bConfirmed);
    QSettings stored(videoFolder() + QStringLiteral("rawdev.ini"), QSettings::IniFormat);
    // Both values are read back from disk through a new QSettings object, which shows that
    // confirming the dialog wrote them to the edition's own folder.
    EXPECT_TRUE(stored.value("m_pColorspaceGroupBox").toBool());
    EXPECT_EQ(stored.value("m_pColorspaceComboBox").toInt(), 2);
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("rawdev.ini"))) << "nothing lands in Verdane's folder";
}
