// The restore-point timeline in the real main window: taking restore points
// fills the dock and shows it, the delete button of the middle entry removes
// that level and renumbers the later one, loading one keeps the entries.
#include "ProjectTestSupport.h"

#include "CRestorePoints.h"
#include "info/HDRExposureLabel.h"
#include "windows/timeline/HDRTimelineDockWidget.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

using namespace ProjectTestSupport;

namespace {

class TimelineFlowTest : public ProjectWindowTest
{
protected:
    QString level(int n) const { return userFolder() + QStringLiteral("temp%1").arg(n); }
    QString diskNote(int n) const
    {
        return QSettings(level(n) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
            .value(QStringLiteral("datetime"))
            .toString();
    }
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

} // namespace
