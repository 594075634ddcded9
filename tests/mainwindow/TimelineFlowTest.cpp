// The restore-point timeline in the real main window: taking restore points
// fills the dock and shows it, the delete button of the middle entry removes
// that level and renumbers the later one, loading one keeps the entries.
#include "tests/mainwindow/ProjectTestSupport.h"

#include "mainwindow/CRestorePoints.h"
#include "gui/GUIComboBox.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/info/HDRExposureLabel.h"
#include "windows/timeline/HDRTimelineDockWidget.h"
#include "windows/timeline/RestorePointNote.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

using namespace ProjectTestSupport;

namespace {

class TimelineFlowTest : public ProjectWindowTest
{
protected:
    QString level(int n) const { return userFolder() + QStringLiteral("temp%1").arg(n); }
    // Read past QSettings' cache, which may still hold the note of a level
    // that lay in this folder before a renumbering.
    QString diskNote(int n) const { return ReadRestorePointNote(level(n)); }
};

TEST_F(TimelineFlowTest, ThreeRestorePointsShowAndTheMiddleOneIsDeleted)
{
    HDRMainWindow &w = window();
    auto *dock = qobject_cast<HDRTimelineDockWidget *>(w.m_pTimelineDock);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("timeline_window"));
    EXPECT_FALSE(w.timelineWindowAct->isChecked());
    CTestParticipant participant;
    loadSeries(w);
    for (int i = 0; i < 3; ++i) {
        participant.m_strValue = QStringLiteral("state %1").arg(i);
        w.setUndo();
    }
    ASSERT_EQ(w.undoLevel(), 2);
    ASSERT_EQ(dock->entryCount(), 3);
    EXPECT_TRUE(w.timelineWindowAct->isChecked());
    EXPECT_TRUE(dock->isVisibleTo(&w));
    EXPECT_TRUE(dock->windowTitle().contains(QStringLiteral(" - 3 Undo-Einträge")))
        << dock->windowTitle().toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dock->m_vecNotes.at(i), diskNote(i)) << i;
    EXPECT_TRUE(dock->m_vecThumbnails.at(2)->m_bHighlighted);

    // Write notes so that each level can be told apart after the renumbering.
    for (int i = 0; i < 3; ++i)
        QSettings(level(i) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("datetime"), QStringLiteral("level %1").arg(i));
    dock->m_vecNotes = {QStringLiteral("level 0"), QStringLiteral("level 1"), QStringLiteral("level 2")};

    m_answer = QStringLiteral("Ja");
    m_boxTexts.clear();
    dock->m_vecDeleteButtons.at(1)->click();
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Soll dieser Undo-Punkt wirklich gelöscht werden?")});
    ASSERT_EQ(dock->entryCount(), 2);
    EXPECT_EQ(w.undoLevel(), 1);
    EXPECT_EQ(dock->m_iLastLevel, 1);
    EXPECT_EQ(dock->m_vecNotes, (QList<QString>{QStringLiteral("level 0"), QStringLiteral("level 2")}));
    EXPECT_EQ(diskNote(1), QStringLiteral("level 2"));
    EXPECT_FALSE(QFileInfo::exists(level(2)));
    const QSettings moved(level(1) + QStringLiteral("/undo.verdaneProject"), QSettings::IniFormat);
    EXPECT_EQ(moved.value(QStringLiteral("TestParticipant/Value")).toString(), QStringLiteral("state 2"));
    EXPECT_TRUE(dock->windowTitle().contains(QStringLiteral(" - 2 Undo-Einträge")));

    // Loading level 0 keeps both entries and highlights only the loaded one.
    w.m_iChangeCounter = 3;
    dock->m_vecLoadButtons.at(0)->click();
    ASSERT_EQ(dock->entryCount(), 2);
    EXPECT_EQ(dock->m_iLastLevel, 1);
    EXPECT_EQ(participant.m_strLoaded, QStringLiteral("state 0"));
    EXPECT_TRUE(dock->m_vecThumbnails.at(0)->m_bHighlighted);
    EXPECT_FALSE(dock->m_vecThumbnails.at(1)->m_bHighlighted);

    // The last entries go: the dock is hidden with the last one.
    dock->deleteRestorePoint(1);
    dock->deleteRestorePoint(0);
    EXPECT_EQ(dock->entryCount(), 0);
    EXPECT_EQ(w.undoLevel(), -1);
    EXPECT_FALSE(w.timelineWindowAct->isChecked());
    EXPECT_FALSE(dock->isVisibleTo(&w));
}

// The title counts the entries the list shows after each road that removes
// one without the delete button: "Undopunkt holen" on the only level, and the
// storage limit (20 levels) trimming while 30 restore points are taken.
TEST_F(TimelineFlowTest, TheTitleCountsTheEntriesLeftAfterLoadingAndTrimming)
{
    struct SCase {
        const char *what;
        int limitIndex; // "compression/undoamountindex": 3 is at most 20 levels
        int taken;
        bool loadNewest;
        int left;
    };
    const SCase cases[] = {
        {"the only level loaded", 5, 1, true, 0},
        {"30 levels at a limit of 20", 3, 30, false, 20},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        HDRMainWindow &w = window();
        auto *dock = qobject_cast<HDRTimelineDockWidget *>(w.m_pTimelineDock);
        ASSERT_NE(dock, nullptr);
        g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(c.limitIndex);
        m_answer = QStringLiteral("Ja"); // the storage check's question
        CTestParticipant participant;
        loadSeries(w);
        for (int i = 0; i < c.taken; ++i)
            w.setUndo();
        if (c.loadNewest)
            w.getUndo();
        ASSERT_EQ(dock->entryCount(), c.left);
        EXPECT_EQ(w.undoLevel(), c.left - 1);
        const QString title = dock->windowTitle();
        if (c.left == 0)
            EXPECT_FALSE(title.contains(QStringLiteral("Undo-Eintr"))) << title.toStdString();
        else
            EXPECT_TRUE(title.contains(QStringLiteral(" - %1 Undo-Einträge").arg(c.left))) << title.toStdString();
    }
}

// A project's levels whose thumbnails cannot be read (a folder where the
// file belongs, a file of the wrong size) open with black thumbnails; the
// notes and the readable thumbnail stay, and every level is copied back.
TEST_F(TimelineFlowTest, ProjectLevelsWithUnreadableThumbnailsOpenWithBlackOnes)
{
    HDRMainWindow &w = window();
    auto *dock = qobject_cast<HDRTimelineDockWidget *>(w.m_pTimelineDock);
    ASSERT_NE(dock, nullptr);
    loadSeries(w);
    for (int i = 0; i < 3; ++i)
        w.setUndo();
    MP_UI_SetSaveUndoWithProject(1);
    m_saveAnswer = m_work.path() + QStringLiteral("/stufen.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    const QString data = m_work.path() + QStringLiteral("/stufen.verdanedata");
    const QString dat1 = data + QStringLiteral("/temp1/undo.dat"), dat2 = data + QStringLiteral("/temp2/undo.dat");
    ASSERT_TRUE(QFile::remove(dat1));
    ASSERT_TRUE(QDir().mkpath(dat1));
    ASSERT_TRUE(QFile::resize(dat2, 1000));
    QStringList notes;
    for (int i = 0; i < 3; ++i) {
        notes << QStringLiteral("Notiz %1").arg(i);
        QSettings(data + QStringLiteral("/temp%1/datetime.ini").arg(i), QSettings::IniFormat)
            .setValue(QStringLiteral("datetime"), notes.last());
    }

    w.setProjectModified(false);
    ASSERT_TRUE(w.newProject());
    ASSERT_EQ(dock->entryCount(), 0);
    w.openProject(m_saveAnswer);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.undoLevel(), 2);
    ASSERT_EQ(dock->entryCount(), 3);
    EXPECT_EQ(dock->m_vecNotes, notes);
    auto black = [dock](int i) {
        const QImage picture = dock->m_vecThumbnails.at(i)->pixmap().toImage();
        if (picture.isNull())
            return false;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xffffffu) != 0)
                    return false;
        return true;
    };
    EXPECT_FALSE(black(0));
    EXPECT_TRUE(black(1));
    EXPECT_TRUE(black(2));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(QFileInfo(level(i) + QStringLiteral("/undo.verdaneProject")).isFile()) << i;
}

// The unsaved-changes question of a reset comes before the reset changes
// anything it would keep on "Abbrechen": the work, its project, the levels
// and the timeline. "Nein" then resets: the levels stay on disk only.
TEST_F(TimelineFlowTest, AResetAsksBeforeItChangesTheWorkOrItsLevels)
{
    HDRMainWindow &w = window();
    auto *dock = qobject_cast<HDRTimelineDockWidget *>(w.m_pTimelineDock);
    ASSERT_NE(dock, nullptr);
    CTestParticipant participant;
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/frage.verdaneProject");
    w.saveProjectAs();
    for (int i = 0; i < 2; ++i)
        w.setUndo();
    w.setProjectModified(true);
    CExposureSeries *series = w.m_pExposureSeries;
    const QString project = w.m_strProjectPath;
    const int changes = w.m_iChangeCounter;
    ASSERT_EQ(dock->entryCount(), 2);
    ASSERT_TRUE(w.timelineWindowAct->isChecked());

    m_answer = QStringLiteral("Abbrechen");
    m_boxTexts.clear();
    EXPECT_FALSE(w.newProject());
    EXPECT_EQ(m_boxTexts.size(), 1);
    EXPECT_EQ(w.m_pExposureSeries, series);
    EXPECT_EQ(w.m_strProjectPath, project);
    EXPECT_TRUE(w.saveProjectAct->isEnabled());
    EXPECT_TRUE(w.saveProjectAsAct->isEnabled());
    EXPECT_EQ(w.m_iChangeCounter, changes);
    EXPECT_EQ(w.undoLevel(), 1);
    EXPECT_TRUE(w.getUndoAct->isEnabled());
    EXPECT_EQ(dock->entryCount(), 2);
    EXPECT_TRUE(w.timelineWindowAct->isChecked());
    EXPECT_EQ(participant.m_iSaves, 1 + 2) << "no save on cancel";

    m_answer = QStringLiteral("Nein");
    EXPECT_TRUE(w.newProject());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.undoLevel(), -1);
    EXPECT_EQ(dock->entryCount(), 0);
    EXPECT_TRUE(QFileInfo(level(1) + QStringLiteral("/undo.verdaneProject")).isFile());
    EXPECT_EQ(participant.m_iSaves, 1 + 2);
}

} // namespace
