// Opening another clip over unsaved changes asks before the clip goes:
// "Abbrechen" keeps the clip with its timeline and export, "Ja" saves a
// project that still names the clip (under the clip's name).
#include "tests/video/VideoClips.h"
#include "tests/video/VideoWindowFixture.h"

#include "model/CExposureSeries.h"
#include "video/CVideoDockWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>

using VideoClips::CClips;

namespace {
namespace video_reset_asks_first_test {

// Drives a real main window through one story: a clip is loaded and marked as changed, a second
// clip is opened over it, and the answer to the question box decides what happens. The first pass
// cancels and compares a snapshot of the window taken before and after. The second agrees, reads
// the saved project file back, and then opens it to see the clip return. The steps build on each
// other, because the project opened at the end is the one written by the save.
class VideoResetAsksFirstTest : public VideoWindowFixture
{
protected:
    void SetUp() override
    {
        VideoWindowFixture::SetUp();
        // The lambda reads m_strSaveAnswer when the dialog would open, so a test can set the path
        // after SetUp. The path the save dialog returned is therefore also the project that gets
        // opened later.
        HDRMainWindow::SetProjectOpenDialog(
            [this](QWidget *, const QString &, const QString &, const QString &) { return m_strSaveAnswer; });
    }
    void TearDown() override
    {
        // The hook is static and its lambda holds this fixture's pointer, so it has to go before
        // the fixture does.
        HDRMainWindow::SetProjectOpenDialog({});
        VideoWindowFixture::TearDown();
    }

    struct SClipState {
        bool loaded = false;
        QString path;
        bool dockShown = false;
        bool exportEnabled = false;
        // Compared by address: the same series object must still be there, not an equal one loaded
        // again.
        const CExposureSeries *series = nullptr;
        QString title;
        bool operator==(const SClipState &o) const
        {
            return loaded == o.loaded && path == o.path && dockShown == o.dockShown
                   && exportEnabled == o.exportEnabled && series == o.series && title == o.title;
        }
    };
    SClipState clipState()
    {
        HDRMainWindow &w = *m_pWindow;
        // The values fill SClipState by position, so their order must follow the order of its
        // fields.
        return {w.isVideoLoaded(), w.videoFilePath(), !m_pEdition->Dock()->isHidden(),
                m_pEdition->SaveVideoAction()->isEnabled(), w.m_pExposureSeries, w.windowTitle()};
    }
};

TEST_F(VideoResetAsksFirstTest, CancelKeepsTheClipAndYesSavesTheProjectWithItsClip)
{
    ASSERT_TRUE(CClips::Get().ok());
    const QString clip = CClips::Get().path("clip.mp4");
    const QString other = CClips::Get().path("silent.mp4");
    HDRMainWindow &w = build();
    w.show();
    m_pEdition->loadVideo(clip, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVideoLoaded());
    w.setProjectModified(true);
    const SClipState before = clipState();
    // Without a visible dock and an enabled export at the start, the comparison after the cancel
    // could pass with nothing to lose.
    ASSERT_TRUE(before.dockShown && before.exportEnabled);

    m_Answers = QStringList{QStringLiteral("Abbrechen")};
    m_pEdition->loadVideo(other, true);
    QCoreApplication::processEvents();
    // Stops the test here if no box came up, since first() must not be called on an empty list.
    ASSERT_EQ(m_BoxTexts.size(), 1);
    EXPECT_TRUE(m_BoxTexts.first().contains(QStringLiteral("Projekt nicht gespeichert. Speichern?")));
    const SClipState afterCancel = clipState();
    EXPECT_TRUE(afterCancel == before) << "loaded " << afterCancel.loaded << ", path "
                                       << afterCancel.path.toStdString() << ", dock " << afterCancel.dockShown
                                       << ", export " << afterCancel.exportEnabled;
    EXPECT_TRUE(w.isProjectModified());

    // "Ja": the project is proposed under the clip's name and names the clip.
    m_Answers = QStringList{QStringLiteral("Ja")};
    m_strSaveAnswer = m_Work.filePath("work.cinavoProject");
    m_pEdition->loadVideo(other, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFile::exists(m_strSaveAnswer));
    // The proposed name is the clip's file name without its ending: clip.mp4 gives "/clip".
    EXPECT_TRUE(m_strSaveStart.endsWith(QStringLiteral("/clip"))) << m_strSaveStart.toStdString();
    {
        const QSettings saved(m_strSaveAnswer, QSettings::IniFormat);
        EXPECT_TRUE(saved.value(QStringLiteral("VideoIsLoaded")).toBool());
        EXPECT_EQ(saved.value(QStringLiteral("VideoFilePath")).toString().toStdString(), clip.toStdString());
    }
    EXPECT_EQ(w.videoFilePath().toStdString(), other.toStdString()) << "the other clip opened after the save";

    // Reopened, the project brings its clip back with timeline and export.
    m_Answers.clear();
    // With the flag cleared and no answers queued, opening the project has no unsaved changes to
    // ask about.
    w.setProjectModified(false);
    w.openProjectFromAction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVideoLoaded());
    EXPECT_EQ(w.videoFilePath().toStdString(), clip.toStdString());
    EXPECT_FALSE(m_pEdition->Dock()->isHidden());
    EXPECT_TRUE(m_pEdition->SaveVideoAction()->isEnabled());
}

} // namespace video_reset_asks_first_test
} // namespace
