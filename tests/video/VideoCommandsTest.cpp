// The video edition's own commands and the shared commands it keeps without
// a menu entry, driven through a real Cinavo main window offscreen: texts
// and icons of the clip commands, the keys the shipped shortcut file gives
// them, and the batch window, image stacking, sequence player and web
// animation reached from the window.
#include "tests/video/VideoClips.h"
#include "video/VideoHelpers.h"
#include "tests/video/VideoWindowFixture.h"

#include "model/CExposureSeries.h"
#include "app/ProgressService.h"
#include "windows/batch/HDRBatchWindow.h"
#include "model/export/CSaveFormats.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QDockWidget>
#include <QMenu>
#include <QMetaObject>
#include <QTest>
#include <QUrl>

using VideoClips::CClips;

namespace {

class VideoCommandsTest : public VideoWindowFixture
{
protected:
    void TearDown() override
    {
        Helper::SetSaveDialogForTests({});
        HDRMainWindow::SetUrlOpener({});
        HDRMainWindow::SetFolderDialog({});
        SetProgressOptionReader({});
        VideoWindowFixture::TearDown();
    }

    // A window holding a still picture, so that the series commands are on.
    HDRMainWindow &buildWithPicture()
    {
        HDRMainWindow &w = build();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        w.show();
        w.loadExposureLatitude(QStringList{CClips::Get().path("cover.png")}, true);
        QCoreApplication::processEvents();
        return w;
    }
};

} // namespace

TEST_F(VideoCommandsTest, ClipCommandsCarryTheirTextsAndIcons)
{
    HDRMainWindow &w = build();
    ASSERT_NE(m_pEdition, nullptr);
    QAction *load = m_pEdition->LoadVideoAction();
    QAction *save = m_pEdition->SaveVideoAction();
    EXPECT_EQ(load->text(), QStringLiteral("Video einladen..."));
    EXPECT_EQ(save->text(), QStringLiteral("Video speichern..."));
    EXPECT_FALSE(load->icon().isNull()) << "theme icon loadVideo";
    EXPECT_FALSE(save->icon().isNull()) << "theme icon saveVideo";
    EXPECT_TRUE(QIcon::fromTheme(QStringLiteral("saveVideo")).pixmap(16, 16).toImage() ==
                save->icon().pixmap(16, 16).toImage());
    EXPECT_TRUE(w.fileMenu->actions().contains(load));
    EXPECT_TRUE(w.fileMenu->actions().contains(save));
}

// The shortcut file the program ships: Ctrl+O opens a clip and Ctrl+S
// exports it, through the window's own key handling.
TEST_F(VideoCommandsTest, ShippedKeysOpenAndExportAClip)
{
    ASSERT_TRUE(CClips::Get().ok());
    QFile shipped(QStringLiteral(VERDANE_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeFile(m_Program.path() + "/settings/shortcuts.ini", shipped.readAll());
    HDRMainWindow &w = build();
    ASSERT_NE(m_pEdition, nullptr);
    EXPECT_EQ(m_pEdition->LoadVideoAction()->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(m_pEdition->SaveVideoAction()->shortcut(), QKeySequence(QKeySequence::Save));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    int opened = 0;
    m_pEdition->SetOpenDialogForTests([&opened](const QString &, QString *) {
        ++opened;
        return QString(); // the user cancels
    });
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);

    m_pEdition->loadVideo(CClips::Get().path("clip.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVideoLoaded());
    QStringList captions;
    Helper::SetSaveDialogForTests([&captions](QWidget *, const QString &caption, const QString &, const QString &,
                                              QString *) {
        captions << caption;
        return QString();
    });
    ASSERT_TRUE(m_pEdition->SaveVideoAction()->isEnabled());
    // Loading ran a progress window; the main window takes the keys again.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(captions, QStringList{QStringLiteral("Video speichern")});
}

// Commands the video edition keeps without a menu or tool-bar place: each
// still reaches its window, in the mode its command asks for.
TEST_F(VideoCommandsTest, BatchStackingAndSequencePlayerAreReachedByTheirSlotsWithoutAMenuPlace)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = buildWithPicture();
    ASSERT_TRUE(w.m_pExposureSeries && w.m_pExposureSeries->Count() > 0);
    auto *batch = qobject_cast<HDRBatchWindow *>(w.m_pBatchWindow);
    ASSERT_NE(batch, nullptr);

    struct Case {
        const char *command;
        const char *dialog;
        int browser, hdr32;
    };
    const Case cases[] = {
        {"sequencePlayerAct", "sequence_player_window", -1, -1},
        {"exposureSeriesBrowseAct", "batch_window", 1, 0},
        {"batchProcessing", "batch_window", 0, 0},
        {"batchProcessingHDR32", "batch_window", 0, 1},
        {"loadAndStackImages", "stackKindBox", -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        m_Dialogs.clear();
        m_Answers = QStringList{QStringLiteral("Nein")}; // a save question keeps nothing
        if (QString(c.command) == "sequencePlayerAct") {
            ASSERT_TRUE(w.sequencePlayerAct->isEnabled());
            w.sequencePlayerAct->trigger();
        } else if (QString(c.command) == "exposureSeriesBrowseAct") {
            ASSERT_TRUE(w.exposureSeriesBrowseAct->isEnabled());
            w.exposureSeriesBrowseAct->trigger();
        } else if (QString(c.command).startsWith(QLatin1String("batchProcessing"))) {
            // The File menu's entries, as a user reaches them.
            QAction *entry = QString(c.command) == "batchProcessing" ? w.batchProcessingAct : w.batchProcessingHDR32Act;
            ASSERT_TRUE(w.fileMenu->actions().contains(entry));
            entry->trigger();
        } else {
            ASSERT_TRUE(QMetaObject::invokeMethod(&w, c.command));
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_Dialogs.contains(QLatin1String(c.dialog))) << m_Dialogs.join(' ').toStdString();
        if (c.browser >= 0) {
            EXPECT_EQ(batch->browserMode(), c.browser);
            EXPECT_EQ(batch->hdr32Mode(), c.hdr32);
        }
    }
}

// The post-processing dock's web-animation command writes the page and its
// fourteen frames of the loaded picture.
TEST_F(VideoCommandsTest, WebAnimationFromThePostProcessingDock)
{
    ASSERT_TRUE(CClips::Get().ok());
    QList<QUrl> opened;
    HDRMainWindow::SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    HDRMainWindow::SetFolderDialog([this](QWidget *, const QString &, const QString &) { return m_Work.path(); });
    HDRMainWindow &w = buildWithPicture();
    ASSERT_TRUE(w.m_pExposureSeries && w.m_pExposureSeries->Count() > 0);
    ASSERT_NE(w.m_pPostProcessingDockWidget, nullptr);

    ASSERT_TRUE(QMetaObject::invokeMethod(w.m_pPostProcessingDockWidget, "webAnimSaveButtonClicked"));
    QStringList files;
    QDirIterator it(m_Work.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(m_Work.path()).relativeFilePath(it.next());
    files.sort();
    ASSERT_EQ(files.size(), 15) << files.join(' ').toStdString();
    const QString folder = files.first().section('/', 0, 0);
    EXPECT_TRUE(files.contains(folder + "/Web.html"));
    for (int k = 0; k < 14; ++k)
        EXPECT_TRUE(files.contains(folder + QStringLiteral("/ImageSequence/%1.jpg").arg(k, 4, 10, QChar('0')))) << k;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(m_Work.filePath(folder + "/Web.html")));
}

// The clip dialogs start in a usable remembered folder, else in the folder
// of the clip on screen, else at home; never at the root or in the
// program's folder.
TEST_F(VideoCommandsTest, ClipDialogsStartInTheClipsFolderOrARememberedOneNeverTheRoot)
{
    ASSERT_TRUE(CClips::Get().ok());
    const QString clip = CClips::Get().path("clip.mp4");
    const QString clips = QFileInfo(clip).absolutePath();
    const QString remembered = m_Work.filePath(QStringLiteral("remembered"));
    ASSERT_TRUE(QDir().mkpath(remembered));
    HDRMainWindow &w = build();
    SetProgressOptionReader([] { return int(ProgressOptionNever); });
    w.show();
    QString start;
    m_pEdition->SetOpenDialogForTests([&start](const QString &folder, QString *) {
        start = folder;
        return QString();
    });
    Helper::SetSaveDialogForTests([&start](QWidget *, const QString &, const QString &path, const QString &,
                                           QString *) {
        start = QFileInfo(path).absolutePath();
        return QString();
    });

    QFile::remove(LastSaveFormatFilePath());
    m_pEdition->loadVideo();
    EXPECT_EQ(start.toStdString(), QDir::homePath().toStdString()) << "nothing on screen, nothing remembered";

    m_pEdition->loadVideo(clip, true);
    ASSERT_TRUE(w.isVideoLoaded());
    const struct {
        const char *what;
        QString remembered; // empty: nothing remembered
        QString expected;
    } folders[] = {
        {"nothing remembered", QString(), clips},
        {"the root remembered", QStringLiteral("/"), clips},
        {"a remembered folder that is gone", m_Work.filePath(QStringLiteral("gone")), clips},
        {"a remembered folder", remembered, remembered},
    };
    for (const auto &f : folders) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(std::string(f.what) + (save ? ", save" : ", load"));
            QFile::remove(LastSaveFormatFilePath());
            if (!f.remembered.isEmpty())
                HDRMainWindow::storeLastDialogPath(f.remembered + QStringLiteral("/x.mp4"),
                                                   QStringLiteral("lastDialogPath"), true);
            start.clear();
            if (save)
                m_pEdition->saveVideo();
            else
                m_pEdition->loadVideo();
            EXPECT_EQ(start.toStdString(), f.expected.toStdString());
            EXPECT_NE(start, QDir::currentPath()) << "never the program's folder";
        }
    }
}
