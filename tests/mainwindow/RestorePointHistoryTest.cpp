// Restore points and the history in the real main window, and the rules
// behind them (canvas, trimming, level reading, history files).
#include "tests/mainwindow/ProjectTestSupport.h"

#include "app/CApplicationSettings.h"
#include "mainwindow/CHistoryStore.h"
#include "mainwindow/CProjectFolders.h"
#include "mainwindow/CRestorePoints.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "windows/views/HDRHistoryView.h"
#include "engine/settings/MP_preferences.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QIcon>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace ProjectTestSupport;

namespace {

class RestorePointTest : public ProjectWindowTest
{
protected:
    QString level(int n) const { return userFolder() + QStringLiteral("temp%1").arg(n); }

    // A loaded series with three restore points, saved with its levels as
    // <name>.verdaneProject in the work folder; returns the data folder.
    QString saveWithThreeLevels(HDRMainWindow &w, CFakeTimeline &timeline, const QString &name)
    {
        w.setRestorePointTimeline(&timeline);
        loadSeries(w);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(w.saveUndoLevel());
        MP_UI_SetSaveUndoWithProject(1);
        m_saveAnswer = m_work.path() + QLatin1Char('/') + name + QStringLiteral(".verdaneProject");
        w.saveProjectAs();
        return m_work.path() + QLatin1Char('/') + name + QStringLiteral(".verdanedata");
    }
};

TEST(RestorePointRules, CanvasAndFittedPicture)
{
    int cw = 0, ch = 0;
    RestorePoints::CanvasSize(1920, &cw, &ch);
    EXPECT_EQ(cw, 640);
    EXPECT_EQ(ch, 480);
    const struct {
        int w, h, fw, fh;
    } cases[] = {{4000, 6000, 320, 480}, {6000, 4000, 640, 427}, {100, 100, 100, 100}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        int w = -1, h = -1;
        RestorePoints::FitToCanvas(c.w, c.h, cw, ch, &w, &h);
        EXPECT_EQ(w, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.fh) << c.w << "x" << c.h;
    }
}

TEST(RestorePointRules, LoadIconsByLevel)
{
    const struct {
        int level;
        const char *icon;
    } cases[] = {{-1, "UndoLaden"}, {0, "UndoLaden01"}, {8, "UndoLaden09"}, {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {77, "UndoLaden10p"}};
    for (const auto &c : cases)
        EXPECT_EQ(RestorePoints::LoadIconName(c.level), QLatin1String(c.icon)) << c.level;
}

TEST(RestorePointRules, ExcessLevels)
{
    const struct {
        int amount;
        double reserve, size, free;
        int highest, expected;
    } cases[] = {
        {5, 1.0, 6.0, 100.0, 5, 1},  // six levels, amount 5: the oldest goes
        {5, 1.0, 6.0, 100.0, 4, -1}, // five levels fit
        {50, 10.0, 4.0, 0.0, 3, 3},  // no free space at all is a real answer: 10 / (4 / 4) = 10, capped so that the newest level stays
        {50, 10.0, 4.0, 8.0, 3, 2},  // (10 - 8) / (4 / 4) = 2
        {50, 10.0, 4.0, -1.0, 3, -1}, // free space unknown: nothing is trimmed
        {5, 1.0, 0.0, 100.0, 9, -1},  // no size measured
        {1, 1.0, 1.0, 100.0, 0, -1},  // one level only
    };
    for (const auto &c : cases)
        EXPECT_EQ(RestorePoints::CountExcessLevels(c.amount, c.reserve, c.size, c.free, c.highest), c.expected)
            << c.amount << " " << c.free << " " << c.highest;
}

TEST(RestorePointRules, ProjectLevelIsReadSafely)
{
    QTemporaryDir dir;
    const QString data = dir.path();
    for (int i = 0; i < 4; ++i)
        QDir().mkpath(data + QStringLiteral("/temp%1").arg(i));
    const struct {
        const char *ini;
        int amount, expected;
    } cases[] = {
        {"[General]\nundolevel=3\n", 50, 3},
        {"[General]\nundolevel=7\n", 50, 3},          // stops at the first missing folder (temp4)
        {"[General]\nundolevel=3\n", 2, 1},           // and at the amount limit
        {"[General]\nundolevel=999999999999\n", 50, 3},
        {"[General]\nundolevel=-5\n", 50, -1},
        {"[General]\nundolevel=abc\n", 50, -1},
        {"[General]\n", 50, 0},
    };
    for (const auto &c : cases) {
        QFile f(data + QStringLiteral("/timeline.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.ini);
        f.close();
        EXPECT_EQ(RestorePoints::ReadProjectLevel(data, c.amount), c.expected) << c.ini;
    }
}

TEST_F(RestorePointTest, SetAndGetARestorePoint)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    CTestParticipant participant;
    w.setRestorePointTimeline(&timeline);
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/bound.verdaneProject");
    w.saveProjectAs();
    const QString project = w.m_strProjectPath;
    EXPECT_FALSE(w.getUndoAct->isEnabled());

    // Four levels, each with another state of the participant.
    for (int i = 0; i < 4; ++i) {
        participant.m_strValue = QStringLiteral("state %1").arg(i);
        w.setProjectModified(true);
        w.setUndo();
        EXPECT_EQ(w.undoLevel(), i);
    }
    EXPECT_TRUE(w.getUndoAct->isEnabled());
    EXPECT_EQ(w.getUndoAct->icon().name(), QStringLiteral("UndoLaden04"));
    EXPECT_EQ(w.m_strProjectPath, project);
    EXPECT_TRUE(w.saveProjectAct->isEnabled()); // taking a level keeps the unsaved mark
    ASSERT_EQ(timeline.entryCount(), 4);
    EXPECT_EQ(timeline.m_Entries.at(3).thumbBytes, RestorePoints::kThumbBytes);
    for (const char *file : {"undo.verdaneProject", "undo.verdanedata", "undo.png", "datetime.ini"})
        EXPECT_TRUE(QFileInfo::exists(level(3) + QLatin1Char('/') + QLatin1String(file))) << file;
    EXPECT_EQ(QFileInfo(level(3) + QStringLiteral("/undo.dat")).size(), RestorePoints::kThumbBytes);
    EXPECT_TRUE(QSettings(level(3) + QStringLiteral("/undo.verdaneProject"), QSettings::IniFormat)
                    .value(QStringLiteral("IsActualProjectUndo"))
                    .toBool());

    // The state changes again; "Undopunkt holen" brings level 3 back and drops it.
    participant.m_strValue = QStringLiteral("changed");
    w.getUndo();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(participant.m_strLoaded, QStringLiteral("state 3"));
    EXPECT_EQ(w.undoLevel(), 2);
    EXPECT_FALSE(QFileInfo::exists(level(3)));
    EXPECT_TRUE(QFileInfo::exists(level(2)));
    EXPECT_EQ(timeline.entryCount(), 3);
    EXPECT_EQ(w.m_strProjectPath, project); // a later save writes the project that was open
    EXPECT_EQ(w.getUndoAct->icon().name(), QStringLiteral("UndoLaden03"));

    // A level that cannot be loaded stays where it is.
    ProjectFolders::RemoveDir(level(2) + QStringLiteral("/undo.verdanedata"));
    m_boxTexts.clear();
    w.getUndo();
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Projektdateien unvollständig.")});
    EXPECT_EQ(w.undoLevel(), 2);
    EXPECT_TRUE(QFileInfo::exists(level(2)));
}

// With "automatischen Undo-Punkt vor der RAW-Entwicklung" checked, opening the
// RAW adjustment takes a restore point first; unchecked it takes none.
TEST_F(RestorePointTest, RawAdjustmentTakesARestorePointWhenTheOptionAsks)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    auto *options = qobject_cast<HDROptionsWindow *>(w.m_pOptionsWindow);
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->m_pAutoUndoRAWCheckBox, nullptr);
    // The RAW adjust dialog opens modally: close it as soon as it takes input
    // (it ignores closing while its first preview calculates).
    auto *module = qobject_cast<CRawModule *>(w.m_pRawModule);
    ASSERT_NE(module, nullptr);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, module, [module] {
        if (module->isVisible())
            QTest::mouseClick(module->LowerControls()->CloseButton(), Qt::LeftButton);
    });
    closer.start(20);
    options->m_pAutoUndoRAWCheckBox->setChecked(false);
    w.rawModule();
    EXPECT_FALSE(w.getUndoAct->isEnabled());
    options->m_pAutoUndoRAWCheckBox->setChecked(true);
    w.rawModule();
    closer.stop();
    EXPECT_TRUE(w.getUndoAct->isEnabled());
    EXPECT_EQ(w.undoLevel(), 0);
}

// "automatischen Undo-Punkt vor der Sensorfehlerkorrektur" and "... vor dem
// selektiven Zeichnen": opening the stencil painter or the selective painter
// takes a restore point exactly when its own box is ticked, and that level
// gives back the picture as it was before the tool changed it.
TEST_F(RestorePointTest, PaintersTakeARestorePointExactlyWhenTheirOptionAsks)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    auto *options = qobject_cast<HDROptionsWindow *>(w.m_pOptionsWindow);
    auto *dock = w.findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(dock, nullptr);
    struct Tool {
        const char *name;
        QCheckBox *box;
        QPushButton *open;
    };
    const Tool tools[] = {{"stencil", options->m_pAutoUndoStencilCheckBox, dock->m_pStencilOpenButton},
                          {"selective", options->m_pAutoUndoSelectivePaintCheckBox, dock->m_pSelectivePainterOpenButton}};
    for (const Tool &t : tools) {
        ASSERT_NE(t.box, nullptr) << t.name;
        ASSERT_NE(t.open, nullptr) << t.name;
    }
    // The painters run their own modal loop: while one is open it changes
    // the picture, then the user closes it.
    int shown = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &w, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || qobject_cast<QMessageBox *>(dialog))
            return;
        ++shown;
        CExposure *e = w.m_pExposureSeries->Exposure(0);
        for (int i = 0; i < 300; ++i)
            e->m_pImage[i] = std::uint16_t(e->m_pImage[i] ^ 0x5555);
        dialog->reject();
    });
    closer.start(20);
    for (const Tool *ticked : {static_cast<const Tool *>(nullptr), &tools[0], &tools[1]}) {
        for (const Tool &t : tools)
            t.box->setChecked(&t == ticked);
        for (const Tool &tool : tools) {
            const std::string what = std::string(ticked ? ticked->name : "none") + " ticked, " + tool.name + " opened";
            const int level = w.undoLevel();
            const QList<QByteArray> picture = exposureBytes(*w.m_pExposureSeries);
            const int shownBefore = shown;
            tool.open->click();
            ASSERT_EQ(shown, shownBefore + 1) << what;
            ASSERT_NE(exposureBytes(*w.m_pExposureSeries), picture) << what;
            if (&tool != ticked) {
                EXPECT_EQ(w.undoLevel(), level) << what;
                continue;
            }
            EXPECT_EQ(w.undoLevel(), level + 1) << what;
            w.getUndo();
            ASSERT_NE(w.m_pExposureSeries, nullptr) << what;
            EXPECT_EQ(exposureBytes(*w.m_pExposureSeries), picture) << what;
            EXPECT_EQ(w.undoLevel(), level) << what;
        }
    }
}

TEST_F(RestorePointTest, StorageCheckDropsTheOldestAndRenumbers)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    w.setRestorePointTimeline(&timeline);
    loadSeries(w);
    g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(1); // 5 levels
    for (int i = 0; i < 6; ++i) {
        w.m_pExposureSeries->Exposure(0)->GlobalWeight = float(i);
        ASSERT_TRUE(w.saveUndoLevel());
    }
    ASSERT_EQ(w.undoLevel(), 5);
    m_boxTexts.clear();
    w.checkUndoStorage(false);
    EXPECT_TRUE(m_boxTexts.isEmpty());
    EXPECT_EQ(w.undoLevel(), 4);
    EXPECT_EQ(timeline.entryCount(), 5);
    EXPECT_FALSE(QFileInfo::exists(level(5)));
    for (int i = 0; i <= 4; ++i) {
        // Level i now holds what was level i + 1.
        const QSettings ini(level(i) + QStringLiteral("/undo.verdaneProject"), QSettings::IniFormat);
        EXPECT_FLOAT_EQ(ini.value(QStringLiteral("Exposure0000/GlobalWeight")).toFloat(), float(i + 1)) << i;
    }

    // The question, when allowed and switched on, comes first; "Nein" trims nothing.
    ASSERT_TRUE(w.saveUndoLevel());
    m_answer = QStringLiteral("Nein");
    w.checkUndoStorage(true);
    EXPECT_EQ(m_boxTexts.size(), 1);
    EXPECT_EQ(w.undoLevel(), 5);
}

// The question names the limit that was reached: the count of restore
// points, or the free space kept in reserve.
TEST_F(RestorePointTest, TheStorageQuestionNamesTheLimitReached)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    w.setRestorePointTimeline(&timeline);
    loadSeries(w);
    g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(1); // 5 levels
    g_pOptionsWindow->m_pUndoSafetySpinBox->setValue(1.0);
    const QString count = QString::fromUtf8("Die maximale Anzahl an Undo-Punkten ist erreicht. Wollen Sie die ältesten "
                                            "Undo-Punkte automatisch bereinigen lassen?");
    const QString storage = QString::fromUtf8("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. "
                                              "Wollen Sie die Undo-Punkte automatisch bereinigen lassen?");
    const struct {
        double free;
        int levels; // restore points saved before the question
        const QString *question;
    } cases[] = {
        {50.0, 6, &count},   // one point over the count, space to spare
        {0.5, 2, &storage},  // under the count, the reserve above the free space
        {0.5, 6, &storage},  // both: the space is what runs out
    };
    m_answer = QStringLiteral("Nein");
    for (const auto &c : cases) {
        w.clearUndo();
        w.setUndoLevel(-1);
        double free = c.free;
        w.setFreeSpaceQuery([&free] { return free; });
        for (int i = 0; i < c.levels; ++i)
            ASSERT_TRUE(w.saveUndoLevel());
        m_boxTexts.clear();
        w.checkUndoStorage(true);
        ASSERT_EQ(m_boxTexts.size(), 1) << c.free << " GB free, " << c.levels << " points";
        EXPECT_EQ(m_boxTexts.first(), *c.question) << c.free << " GB free, " << c.levels << " points";
    }
    w.setFreeSpaceQuery({});
}

// A new restore point is dated in the program's language, not in Qt's
// English text form.
TEST_F(RestorePointTest, NewRestorePointsAreDatedInTheProgramLanguage)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    w.setRestorePointTimeline(&timeline);
    loadSeries(w);
    const QString before = getApplicationSettings()->Locale();
    for (const char *language : {"de_DE", "fr_FR"}) {
        getApplicationSettings()->SetLocale(QLatin1String(language));
        const QDate today = QDate::currentDate();
        ASSERT_TRUE(w.saveUndoLevel()) << language;
        ASSERT_FALSE(timeline.m_Entries.isEmpty());
        const QString title = timeline.m_Entries.last().note;
        for (const char *english : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
            EXPECT_FALSE(title.contains(QLatin1String(english))) << language << ": " << title.toStdString();
        const QString day = QLocale(QLatin1String(language)).dayName(today.dayOfWeek(), QLocale::ShortFormat);
        EXPECT_TRUE(title.contains(day)) << language << ": " << title.toStdString() << " lacks " << day.toStdString();
        // The file keeps what the entry shows.
        EXPECT_EQ(QSettings(level(w.undoLevel()) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
                      .value(QStringLiteral("datetime"))
                      .toString(),
                  title);
    }
    getApplicationSettings()->SetLocale(before.isEmpty() ? QStringLiteral("de_DE") : before);
}

TEST_F(RestorePointTest, LevelsTravelWithTheProjectAndClosingClearsOnlyRestorePoints)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    const QString data = saveWithThreeLevels(w, timeline, QStringLiteral("levels"));
    EXPECT_EQ(QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat).value(QStringLiteral("undolevel")).toInt(), 2);
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/temp2/undo.verdaneProject")).isFile());

    // Fewer levels at the next save: the stale level above goes.
    ASSERT_TRUE(w.deleteUndoLevel(2));
    w.setProjectModified(true);
    w.saveProject();
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp2")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/temp1")));

    // With the option off, the levels of the earlier save stay as they are
    // and no new level list is written.
    MP_UI_SetSaveUndoWithProject(0);
    ASSERT_TRUE(w.saveUndoLevel());
    w.setProjectModified(true);
    w.saveProject();
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/timeline.ini")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/temp1/undo.verdaneProject")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp2")));
    MP_UI_SetSaveUndoWithProject(1);
    ASSERT_TRUE(w.deleteUndoLevel(2));
    w.setProjectModified(true);
    w.saveProject();

    // Opening brings the levels back into the user folder and the timeline.
    w.setProjectModified(false);
    ASSERT_TRUE(w.newProject());
    ProjectFolders::RemoveDir(level(0));
    ProjectFolders::RemoveDir(level(1));
    w.openProject(m_saveAnswer);
    EXPECT_EQ(w.undoLevel(), 1);
    EXPECT_TRUE(QFileInfo(level(1) + QStringLiteral("/undo.verdaneProject")).isFile());
    EXPECT_EQ(timeline.entryCount(), 2);

    // Closing deletes restore points only.
    QDir().mkpath(userFolder() + QStringLiteral("temperature"));
    writeFile(userFolder() + QStringLiteral("mytemp.ini"), "x");
    w.clearUndo();
    EXPECT_FALSE(QFileInfo::exists(level(0)));
    EXPECT_FALSE(QFileInfo::exists(level(1)));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + QStringLiteral("temperature")));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + QStringLiteral("mytemp.ini")));
    EXPECT_EQ(timeline.entryCount(), 0);
}

// A project whose restore levels (or whole data folder) are links: opening
// takes none of a link's target into the user folder, and a save that meets
// a linked level fails as any other project write and keeps the old project.
TEST_F(RestorePointTest, LinkedLevelsAreNeitherOpenedNorSaved)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    const QString data = saveWithThreeLevels(w, timeline, QStringLiteral("linked"));
    ASSERT_TRUE(w.lastProjectError().isEmpty());
    const QString pristine = m_work.path() + QStringLiteral("/pristine");
    ASSERT_TRUE(ProjectFolders::CopyDir(data, pristine, true));
    const QString outside = m_work.path() + QStringLiteral("/outside");

    const auto secretsIn = [](const QString &folder) {
        int n = 0;
        QDirIterator it(folder, {QStringLiteral("secret.txt")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    };
    const struct {
        const char *what;
        const char *linked; // below the data folder; empty: the data folder itself
        int level;          // restore level after opening
    } cases[] = {
        {"top level linked", "/temp2", 1},
        {"middle level linked", "/temp1", 0},
        {"first level linked", "/temp0", -1},
        {"data folder linked", "", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolders::RemoveDir(data);
        QFile::remove(data);
        ProjectFolders::RemoveDir(outside);
        ASSERT_TRUE(ProjectFolders::CopyDir(pristine, data, true));
        const QString linked = data + QLatin1String(c.linked);
        ASSERT_TRUE(ProjectFolders::CopyDir(linked, outside, true));
        writeFile(outside + QStringLiteral("/secret.txt"), "secret");
        ASSERT_TRUE(ProjectFolders::RemoveDir(linked));
        ASSERT_TRUE(QFile::link(outside, linked));

        w.setProjectModified(false);
        ASSERT_TRUE(w.newProject());
        w.clearUndo();
        w.openProject(m_saveAnswer);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        EXPECT_EQ(w.undoLevel(), c.level);
        EXPECT_EQ(timeline.entryCount(), c.level + 1);
        EXPECT_EQ(secretsIn(userFolder()), 0);
        EXPECT_FALSE(QFileInfo::exists(level(c.level + 1)));
    }

    // A level of the user folder that is a link fails the save.
    ProjectFolders::RemoveDir(data);
    QFile::remove(data);
    ASSERT_TRUE(ProjectFolders::CopyDir(pristine, data, true));
    w.setProjectModified(false);
    ASSERT_TRUE(w.newProject());
    w.clearUndo();
    w.openProject(m_saveAnswer);
    ASSERT_EQ(w.undoLevel(), 2);
    ASSERT_TRUE(ProjectFolders::RemoveDir(level(1)));
    ASSERT_TRUE(QFile::link(outside, level(1)));
    const auto before = snapshot(m_work.path());
    w.setProjectModified(true);
    w.saveProject();
    EXPECT_TRUE(w.lastProjectError().startsWith(QStringLiteral("Dateifehler: ") + m_saveAnswer));
    EXPECT_EQ(snapshot(m_work.path()), before);
    EXPECT_EQ(secretsIn(data), 0);
    QFile::remove(level(1));
}

// A restore level of the user folder that is a link (planted there, or left
// by another program) is a level that cannot be written: nothing is written
// through it, the link stays, the level is not counted and the user gets the
// project-file error.
TEST_F(RestorePointTest, ALevelThatIsALinkIsNotWrittenThrough)
{
    HDRMainWindow &w = window();
    CFakeTimeline timeline;
    w.setRestorePointTimeline(&timeline);
    loadSeries(w);
    ASSERT_TRUE(w.saveUndoLevel());
    ASSERT_TRUE(w.saveUndoLevel());
    ASSERT_EQ(w.undoLevel(), 1);
    const QString project = w.m_strProjectPath;
    const QString outside = m_work.path() + QStringLiteral("/outside");
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "link to a folder" : "link to nothing");
        ProjectFolders::RemoveDir(outside);
        if (targetExists) {
            ASSERT_TRUE(QDir().mkpath(outside));
            writeFile(outside + QStringLiteral("/mine.txt"), "mine");
        }
        ASSERT_TRUE(QFile::link(outside, level(2)));
        const auto before = snapshot(m_work.path());

        EXPECT_FALSE(w.saveUndoLevel());
        EXPECT_TRUE(w.lastProjectError().startsWith(QStringLiteral("Dateifehler: ") + level(2)))
            << w.lastProjectError().toStdString();
        EXPECT_EQ(snapshot(m_work.path()), before);
        EXPECT_EQ(QFileInfo::exists(outside), targetExists);
        EXPECT_TRUE(QFileInfo(level(2)).isSymLink());
        EXPECT_EQ(w.undoLevel(), 1);
        EXPECT_EQ(timeline.entryCount(), 2);
        EXPECT_EQ(w.m_strProjectPath, project);
        ASSERT_TRUE(QFile::remove(level(2)));
    }
    // Without the link the next level is written as usual.
    EXPECT_TRUE(w.saveUndoLevel());
    EXPECT_EQ(w.undoLevel(), 2);
    EXPECT_TRUE(QFileInfo(level(2) + QStringLiteral("/undo.verdaneProject")).isFile());
    EXPECT_FALSE(QFileInfo(level(2)).isSymLink());
}

// ---- history ------------------------------------------------------------------------------

class CFakeHistoryView : public IHistoryView
{
public:
    void runModal() override { ++m_iRuns; }
    QString selectedEntry() const override { return m_strChoice; }
    void resetPosition(bool project) override { m_Resets << project; }
    QString m_strChoice;
    int m_iRuns = 0;
    QList<bool> m_Resets;
};

TEST(HistoryRules, ThumbnailNamesAndSizes)
{
    int w = 0, h = 0;
    History::ThumbnailSize(6000, 4000, &w, &h);
    EXPECT_EQ(w, 273);
    EXPECT_EQ(h, 182);
    // Only the file name changes, whatever the folder is called.
    EXPECT_EQ(History::ThumbnailPathOf(QStringLiteral("/x/hist_dir.ini/hist_000000007.ini")),
              QStringLiteral("/x/hist_dir.ini/image_000000007.png"));
    EXPECT_EQ(History::ThumbnailPathOf(QStringLiteral("/x/HIST_000000007.INI")), QStringLiteral("/x/image_000000007.png"));
}

TEST(HistoryRules, EntryValidityAndDefaults)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString image = folder + QStringLiteral("pic.tif");
    QFile(image).open(QIODevice::WriteOnly);
    const struct {
        const char *ini;
        bool valid;
    } cases[] = {
        {"[General]\nIsProject=false\nProductFamily=15\nImages=1\nImagePath_00000=%1\n", true},
        {"[General]\nIsProject=false\nProductFamily=16\nImages=1\nImagePath_00000=%1\n", false},
        {"[General]\nProductFamily=15\nImages=1\nImagePath_00000=%1\n", false},
        {"[General]\nIsProject=false\nProductFamily=15\nImages=2\nImagePath_00000=%1\n", false},
        {"[General]\nIsProject=false\nProductFamily=15\nImagePath_00000=%1\n", false},
        {"[General]\nIsProject=true\nProductFamily=15\n", false},
        {"[General]\nIsProject=true\nProductFamily=15\nProjectPath=%1\n", true},
        {"\x00\x01\x02garbage", false},
    };
    int n = 0;
    for (const auto &c : cases) {
        // A file of its own per case: settings files are cached by name.
        const QString path = folder + QString::asprintf("hist_%09d.ini", ++n);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString::fromLatin1(c.ini).arg(image).toUtf8());
        f.close();
        EXPECT_EQ(History::IsEntryFileValid(path), c.valid) << c.ini;
    }
    const QString missing = folder + QStringLiteral("hist_000000099.ini");
    EXPECT_EQ(History::EntryImageCount(missing), 1);
    EXPECT_EQ(History::EntryDayNumber(missing), 0x7FFFFFF);
    EXPECT_EQ(History::EntryWidth(missing), -1);
    EXPECT_TRUE(History::EntryImagePaths(missing).isEmpty());
    EXPECT_FALSE(History::IsEntryFileValid(missing));
}

TEST(HistoryRules, TrimmingAndDuplicatesTakeTheirPictures)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/History/");
    QStringList images;
    for (int i = 0; i < 252; ++i) {
        images << dir.path() + QStringLiteral("/img%1.tif").arg(i);
        QFile(images.last()).open(QIODevice::WriteOnly);
    }
    auto add = [&](int i) {
        History::SEntryData data;
        data.hasSeries = true;
        data.imagePaths = {images.at(i)};
        QString path;
        const unsigned n = History::AddEntry(folder, data, &path);
        QFile(History::ThumbnailPathOf(path)).open(QIODevice::WriteOnly);
        History::RemoveDuplicates(folder, n);
        History::Cleanup(folder);
        return n;
    };
    // 250 entries written as plain files (settings files are synced to
    // disk one by one, which would only make the test slow).
    QDir().mkpath(folder);
    for (int i = 0; i < 250; ++i) {
        QFile entry(History::EntryPath(folder, unsigned(i + 1)));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[General]\nIsProject=false\nProductFamily=15\nImages=1\nImagePath_00000=%1\n")
                        .arg(images.at(i))
                        .toUtf8());
        QFile(History::ThumbnailPathOf(entry.fileName())).open(QIODevice::WriteOnly);
    }
    History::SetIndex(folder, 250);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("hist_000000001.ini")));
    EXPECT_EQ(add(250), 251u);
    // The oldest of 251 image entries goes with its picture.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("hist_000000001.ini")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("image_000000001.png")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("hist_000000002.ini")));
    // The same images again: the older entry and its picture go.
    EXPECT_EQ(add(100), 252u);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("hist_000000101.ini")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("image_000000101.png")));
    QStringList projects, imageEntries;
    History::CreateLists(folder, &projects, &imageEntries, true, true);
    EXPECT_EQ(imageEntries.size(), 250); // 252 made, the oldest trimmed, one duplicate
    EXPECT_TRUE(projects.isEmpty());
    EXPECT_EQ(imageEntries.last(), folder + QStringLiteral("hist_000000252.ini"));
    // A huge index reads as none.
    QSettings(folder + QStringLiteral("index.ini"), QSettings::IniFormat).setValue(QStringLiteral("Index"), QStringLiteral("99999999999"));
    EXPECT_EQ(History::Index(folder), 0);
    History::Clear(folder);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(RestorePointTest, HistoryEntriesAndReopeningFromTheView)
{
    HDRMainWindow &w = window();
    CFakeHistoryView view;
    w.setHistoryView(&view);
    loadSeries(w);
    ASSERT_EQ(historyFiles(), 1); // loading images is recorded
    const QString imageEntry = historyFolder() + QStringLiteral("hist_000000001.ini");
    EXPECT_FALSE(History::IsProjectEntry(imageEntry));
    EXPECT_TRUE(QFile::exists(historyFolder() + QStringLiteral("image_000000001.png")));
    EXPECT_EQ(History::EntryImagePaths(imageEntry).value(0), m_work.path() + QStringLiteral("/a.tif"));
    EXPECT_EQ(view.m_Resets, QList<bool>{false});
    m_saveAnswer = m_work.path() + QStringLiteral("/hist.verdaneProject");
    w.saveProjectAs();
    ASSERT_EQ(historyFiles(), 2);
    const QString projectEntry = historyFolder() + QStringLiteral("hist_000000002.ini");
    EXPECT_EQ(History::EntryProjectPath(projectEntry), m_saveAnswer);

    // The view closed without a choice loads nothing.
    w.setProjectModified(false);
    w.historyShow();
    EXPECT_EQ(view.m_iRuns, 1);
    EXPECT_EQ(w.m_strProjectPath, m_saveAnswer);

    // Reopening the project entry opens the project and adds no entry.
    ASSERT_TRUE(w.newProject());
    view.m_strChoice = projectEntry;
    w.historyShow();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_strProjectPath, m_saveAnswer);
    EXPECT_EQ(historyFiles(), 2);
    EXPECT_EQ(MP_UI_GetHistoryRecording(), 1);

    // Reopening the image entry loads the images as a new series.
    view.m_strChoice = imageEntry;
    w.setProjectModified(false);
    w.historyShow();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.m_strProjectPath.isEmpty());
    EXPECT_EQ(w.m_pExposureSeries->Master()->GetFilePath(), m_work.path() + QStringLiteral("/a.tif"));
    EXPECT_EQ(historyFiles(), 2);
}

} // namespace

namespace {

TEST_F(RestorePointTest, TheHistoryViewerOpensTheDoubleClickedEntry)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/listed.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.newProject());
    QStringList buttons;
    GUI::SetModalRunner([&buttons](QDialog &dialog) {
        auto *view = qobject_cast<HDRHistoryView *>(&dialog);
        if (!view) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        view->show();
        buttons << view->m_pImageButton->text() << view->m_pProjectButton->text();
        view->m_pProjectButton->click();
        for (int i = 0; i < 40; ++i)
            view->calcView();
        // The newest entry stands in the middle, its foot at 65 % of the height.
        const QPoint over(view->m_iViewWidth / 2, int(view->m_iViewHeight * 0.65) - 10);
        QWidget *viewport = view->m_pView->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(over), viewport->mapToGlobal(QPointF(over)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        view->calcView();
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(over), viewport->mapToGlobal(QPointF(over)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &twice);
        return dialog.result();
    });
    w.historyShow();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Bilder (1)"), QStringLiteral("Projekte (1)")}));
    auto *view = qobject_cast<HDRHistoryView *>(w.m_pHistoryView);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->selectedEntry(), historyFolder() + QStringLiteral("hist_000000002.ini"));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_strProjectPath, m_saveAnswer);
}

} // namespace
