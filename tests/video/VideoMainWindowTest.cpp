// The video edition's main window: construction with its extension, the
// recovery project at start-up, tool bar sets, result command states and a
// project that is saved and opened again with its clip.
#include "video/CVideoEdition.h"
#include "tests/video/VideoClips.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using VideoClips::CClips;

namespace {

// Builds the main window with the video edition installed and checks what a start, a load, a new
// project and a saved project leave behind in it. Dialogs are replaced by hooks that answer from
// the fixture's members: a test sets m_strAnswer, m_strSaveAnswer or m_strOpenAnswer before the
// step that would ask, and can read afterwards what was offered. SetUp makes no window; each test
// calls build() itself, so it can first change the screen size, the files on disk or the command
// line. toolBarItems() and m_pEdition are usable only after that call. TearDown removes the
// window, the recovery files and the hooks, so the next test starts without them.
class VideoMainWindowTest : public ::testing::Test
{
protected:
    // The hooks and the factory are in place before a window exists, because the start itself can
    // ask a question: the recovery test counts a box that comes up during build().
    void SetUp() override
    {
        ASSERT_TRUE(m_Program.isValid());
        ASSERT_TRUE(m_Work.isValid());
        m_strPrevious = QDir::currentPath();
        QDir().mkpath(m_Program.path() + "/settings");
        // The presets dock of the video edition needs one preset to show.
        writeFile(m_Program.path() + "/settings/cinavopp_v2_test.ini",
                  "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        QDir::setCurrent(m_Program.path());
        CShortcutRegistry::SetSettingsFolder(m_Program.path() + "/settings");
        MP_UI_SetVideoEdition(1);
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVideoResolutionModulo(2);
        MP_UI_SetSaveUndoWithProject(0);
        // Message boxes are answered with m_strAnswer (no such button: rejected).
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_iBoxes;
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == m_strAnswer) {
                        // Clicking the button, instead of returning a number, lets the box set its
                        // own result as if a user had pressed it. The label is compared as shown,
                        // so tests set m_strAnswer through tr().
                        button->click();
                        return box->result();
                    }
            dialog.reject();
            return int(QDialog::Rejected);
        });
        HDRMainWindow::SetSaveFileDialog([this](QWidget *, const QString &, const QString &start,
                                                const QString &filter, QString *) {
            // Keeps what the dialog would have proposed, then answers with the test's path in
            // place of a user.
            m_strSaveStart = start;
            m_strSaveFilter = filter;
            return m_strSaveAnswer;
        });
        HDRMainWindow::SetProjectOpenDialog(
            [this](QWidget *, const QString &, const QString &, const QString &) { return m_strOpenAnswer; });
        CVideoEdition::Install();
        // File names are appended to this string directly, so the code relies on the folder ending
        // in a separator.
        m_strUser = CApplicationSettings::UserDataFolder();
        QDir().mkpath(m_strUser);
    }
    void TearDown() override
    {
        // The window is destroyed while its hooks still answer. The recovery files go after it, so
        // a leftover cannot raise a question when the next test builds its window.
        m_pWindow.reset();
        QFile::remove(m_strUser + "Recover.cinavoProject");
        QDir(m_strUser + "Recover.cinavodata").removeRecursively();
        SetVideoEditionFactory({});
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetProjectOpenDialog({});
        GUI::SetModalRunner({});
        MP_UI_SetVideoEdition(0);
        CShortcutRegistry::SetSettingsFolder(QString());
        QDir::setCurrent(m_strPrevious);
    }

    // Stands for one program start, with an optional file on the command line. The old window is
    // destroyed before the new one is constructed; assigning the new one alone would build it
    // while the old one still exists. References returned by an earlier call are invalid
    // afterwards, and m_pEdition is fetched again from the new window.
    HDRMainWindow &build(const QString &commandLine = QString())
    {
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, commandLine, QStringLiteral("Test OS"));
        m_pEdition = dynamic_cast<CVideoEdition *>(m_pWindow->videoEdition());
        return *m_pWindow;
    }

    // The main tool bar's actions by object name ("|" for a separator,
    // "logo" for the publisher button).
    QStringList toolBarItems() const
    {
        // Actions are told apart by identity, not by their text. One that is not known here
        // becomes "other", so an added button makes the comparison of the whole list fail instead
        // of going unnoticed.
        QStringList items;
        for (QAction *action : m_pWindow->m_pToolBar->actions()) {
            if (action->isSeparator())
                items << "|";
            else if (m_pWindow->m_pToolBar->widgetForAction(action) == m_pWindow->kolvaneLogoButton)
                items << "logo";
            else if (action == m_pEdition->LoadVideoAction())
                items << "loadVideoAct";
            else if (action == m_pEdition->SaveVideoAction())
                items << "saveResultVideoAct";
            else if (action == m_pWindow->openProjectAct)
                items << "openProjectAct";
            else
                items << "other";
        }
        return items;
    }

    // A failed ASSERT leaves just this function: the failure is recorded, but the calling test
    // goes on. ASSERT also needs a function without a return value. The file is closed and flushed
    // when it leaves scope.
    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir m_Program;
    QTemporaryDir m_Work;
    QString m_strPrevious;
    QString m_strUser;
    QString m_strAnswer;
    QString m_strSaveAnswer, m_strSaveStart, m_strSaveFilter;
    QString m_strOpenAnswer;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CVideoEdition *m_pEdition = nullptr;
    int m_iBoxes = 0;
};

} // namespace

TEST_F(VideoMainWindowTest, ConstructionGivesTheVideoStartState)
{
    // Construction prints its timing lines to standard output, so the capture has to begin before
    // build() and is read right after it.
    testing::internal::CaptureStdout();
    HDRMainWindow &w = build();
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_NE(m_pEdition, nullptr);

    // The movie handling is made first, the video dock after the last side
    // window and before the preview, each step with its timing line.
    QStringList steps;
    // A line such as "12 ms - createVideoDock" yields the step's name: the marker is found at
    // index 2, and mid(8) skips its six characters. Lines without the marker give -1 and are left
    // out, as are lines with nothing in front of it.
    for (const QString &line : log.split(QLatin1Char('\n')))
        if (const int at = line.indexOf(" ms - "); at > 0)
            steps << line.mid(at + 6);
    const auto position = [&steps](const char *step) { return steps.indexOf(QLatin1String(step)); };
    EXPECT_EQ(position("Create MovieHandling"), 0) << steps.join(", ").toStdString();
    EXPECT_EQ(position("LoadAllProductSeriesIniInformation"), 1);
    // indexOf() gives -1 for a step that is missing, and -1 + 1 would compare the dock with
    // position 0. This assertion therefore stops the test before the relative positions are
    // checked.
    ASSERT_GT(position("createPresetCombineWindow"), 0);
    EXPECT_EQ(position("createVideoDock"), position("createPresetCombineWindow") + 1);
    EXPECT_EQ(position("createImagePreview"), position("createVideoDock") + 1);
    auto *dock = w.findChild<QDockWidget *>(QStringLiteral("video_window"));
    ASSERT_EQ(dock, m_pEdition->Dock());
    EXPECT_TRUE(dock->isHidden());
    EXPECT_EQ(w.dockWidgetArea(dock), Qt::BottomDockWidgetArea);

    EXPECT_EQ(toolBarItems(), (QStringList{"logo", "|", "loadVideoAct", "openProjectAct"}));
    // These commands need a project, a result or a clip to work on, and a fresh window has none of
    // them.
    for (QAction *action : {w.saveProjectAct, w.saveResultImageAct, w.printResultImageAct, w.setUndoAct,
                            w.timelineWindowAct, w.showHistogramAct, w.showHistogramMenuAct,
                            w.sendResultImageToAct, w.sendResultImageToOrmandaAct, m_pEdition->SaveVideoAction()})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(w.m_pToolBar->iconSize(), QSize(38, 38));

    // The project dialogs offer the edition's own files only.
    m_strSaveAnswer.clear();
    w.saveProjectAs();
    // saveProjectAs() has gone through the hook from SetUp, which recorded the filter. Comparing
    // the whole string shows that no second file type is offered.
    EXPECT_EQ(m_strSaveFilter, HDRMainWindow::tr("Cinavo Projektdatei") + "(*.cinavoProject)");
}

TEST_F(VideoMainWindowTest, LargeScreensGetLargeToolBarIcons)
{
    // Overrides the 1920 x 1080 from SetUp and has to come before build(), as the icon size is
    // checked on the freshly constructed window: 38 pixels there, 46 here.
    MP_resetSettings(4, 3840, 2160);
    HDRMainWindow &w = build();
    EXPECT_EQ(w.m_pToolBar->iconSize(), QSize(46, 46));
    EXPECT_EQ(w.m_pToolBarImage->iconSize(), QSize(46, 46));
}

TEST_F(VideoMainWindowTest, RecoveryProjectAtStartUp)
{
    const QString project = m_strUser + "Recover.cinavoProject";
    const QString data = m_strUser + "Recover.cinavodata";
    auto makeRecovery = [&] {
        writeFile(project, "[General]\n");
        // The data folder gets a subfolder with a file in it, so declining has to remove it
        // recursively; removing an empty folder would not do.
        QDir().mkpath(data + "/sub");
        writeFile(data + "/sub/part0", "x");
    };

    // Started with a file: no question, the recovery project stays.
    ASSERT_TRUE(CClips::Get().ok());
    makeRecovery();
    // If the question came up in spite of the file on the command line, it would be answered with
    // yes and counted in m_iBoxes.
    m_strAnswer = HDRMainWindow::tr("Ja");
    build(CClips::Get().path("cover.png"));
    EXPECT_EQ(m_iBoxes, 0);
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_TRUE(QDir(data).exists());

    // Started alone and declined: the project and its data folder go.
    m_strAnswer = HDRMainWindow::tr("Nein");
    // The recovery files that the first start left in place serve this one, so they are not made
    // again. At least one box is expected, since more may follow the question.
    HDRMainWindow &w = build();
    EXPECT_GE(m_iBoxes, 1);
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_FALSE(QDir(data).exists());
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
}

TEST_F(VideoMainWindowTest, VideoExportNeedsASeriesAndAClip)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = build();
    w.show();

    // A still picture: the still commands follow, the video export does not,
    // and the hand-over commands are never offered.
    w.loadExposureLatitude(QStringList{CClips::Get().path("cover.png")}, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pExposureSeries && w.m_pExposureSeries->Count() > 0);
    EXPECT_TRUE(w.saveResultImageAct->isEnabled());
    EXPECT_TRUE(w.showHistogramAct->isEnabled());
    // A series exists at this point, so this shows that a picture alone does not turn the video
    // export on.
    EXPECT_FALSE(m_pEdition->SaveVideoAction()->isEnabled());
    EXPECT_FALSE(w.sendResultImageToAct->isEnabled());
    EXPECT_FALSE(w.sendResultImageToOrmandaAct->isEnabled());
    EXPECT_FALSE(toolBarItems().contains("saveResultVideoAct"));

    // A clip: the export is on, in the working set of the tool bar as well.
    m_pEdition->loadVideo(CClips::Get().path("clip.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVideoLoaded());
    EXPECT_TRUE(m_pEdition->SaveVideoAction()->isEnabled());
    // The tool bar changes its set along with the state: the export button was absent with the
    // still picture and is there with the clip.
    EXPECT_TRUE(toolBarItems().contains("saveResultVideoAct"));
    EXPECT_FALSE(w.sendResultImageToAct->isEnabled());
    EXPECT_FALSE(w.sendResultImageToOrmandaAct->isEnabled());

    // A new project: back to the start set, everything off again.
    ASSERT_TRUE(w.newProject());
    EXPECT_EQ(toolBarItems(), (QStringList{"logo", "|", "loadVideoAct", "openProjectAct"}));
    EXPECT_FALSE(m_pEdition->SaveVideoAction()->isEnabled());
    EXPECT_FALSE(w.saveResultImageAct->isEnabled());
}

TEST_F(VideoMainWindowTest, ASavedAndReopenedProjectRestoresClipAndDock)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = build();
    w.show();
    m_pEdition->loadVideo(CClips::Get().path("clip.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVideoLoaded());

    // Set before saveProjectAs(), which asks the hook for its path; the same path is later the
    // answer for opening.
    m_strSaveAnswer = m_Work.filePath("work.cinavoProject");
    w.saveProjectAs();
    EXPECT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    EXPECT_TRUE(m_strSaveStart.endsWith("/clip")) << "the dialog proposes the clip's name";
    ASSERT_TRUE(QFile::exists(m_strSaveAnswer));
    // The data folder stands beside the project under the same base name: work.cinavoProject goes
    // with work.cinavodata.
    EXPECT_TRUE(QDir(m_Work.filePath("work.cinavodata")).exists());
    EXPECT_TRUE(QSettings(m_strSaveAnswer, QSettings::IniFormat).value("VideoIsLoaded").toBool());

    // Empties the window first, so that what is found after reopening has come from the project
    // file and not from the state before.
    ASSERT_TRUE(w.newProject());
    EXPECT_FALSE(w.isVideoLoaded());
    EXPECT_TRUE(m_pEdition->Dock()->isHidden());

    m_strOpenAnswer = m_strSaveAnswer;
    w.openProjectFromAction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVideoLoaded());
    // The path is that of the original clip, so the project refers to the clip where it lies and
    // not to a copy in its data folder.
    EXPECT_EQ(w.videoFilePath(), CClips::Get().path("clip.mp4"));
    EXPECT_FALSE(m_pEdition->Dock()->isHidden());
    EXPECT_TRUE(m_pEdition->SaveVideoAction()->isEnabled());

    // The same project with "VideoIsLoaded" false: the dock stays hidden.
    ASSERT_TRUE(w.newProject());
    {
        // QSettings writes pending changes at the latest in its destructor. The inner block ends
        // its life before the project is opened again, which could otherwise still read the old
        // value. m_strOpenAnswer still names this file.
        QSettings ini(m_strSaveAnswer, QSettings::IniFormat);
        ini.setValue("VideoIsLoaded", false);
    }
    w.openProjectFromAction();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVideoLoaded());
    EXPECT_TRUE(m_pEdition->Dock()->isHidden());
    EXPECT_FALSE(m_pEdition->SaveVideoAction()->isEnabled());
}
