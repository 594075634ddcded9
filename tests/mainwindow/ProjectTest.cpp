// Projects in the real main window: save as and open, the atomic writer's
// failures, bad project files, the unsaved-changes question and the recovery
// project.
#include "tests/mainwindow/ProjectTestSupport.h"

#include "model/CAlignmentThread.h"
#include "mainwindow/CProjectFolders.h"
#include "model/CExifData.h"
#include "gui/HDRCollapsible.h"
#include "model/export/CSaveMetadata.h"
#include "docks/info/HDRExifDockwidget.h"
#include "tests/model/export/ExportTestSupport.h"
#include "engine/hdr/MP_imagecodec.h"
#include "engine/settings/MP_preferences.h"

#include <QAction>
#include <QColorSpace>
#include <QTextBrowser>
#include <QDockWidget>
#include <QSettings>

#include <unistd.h>

using namespace ProjectTestSupport;

namespace {

// Runs whole project workflows in the main window, with the fixture standing in for the user. A
// test sets m_saveAnswer, m_projectOpenAnswer or m_answer before the call that opens the dialog,
// and reads m_boxTexts and m_iOpenDialogs afterwards to see what was shown. Results are checked in
// the window's state and on disk, where snapshot() taken before and after a step shows that a
// refused or failed step changed nothing. setProjectModified(true) readies a project for a save,
// and setProjectModified(false) keeps the unsaved-changes question out of a step that is not about
// it.
class ProjectTest : public ProjectWindowTest
{
};

TEST_F(ProjectTest, SaveAsThenOpenGivesTheSameWorkBitForBit)
{
    HDRMainWindow &w = window();
    // Nothing hands the participant to the window: it takes part in saves and opens by existing,
    // so it must outlive the last of them.
    CTestParticipant participant;
    loadSeries(w);
    // Copied now because the reset below drops the series.
    const QList<QByteArray> before = exposureBytes(*w.m_pExposureSeries);
    const int count = w.m_pExposureSeries->Count();
    // History checks are relative to this count, so they do not depend on what the start of the
    // window wrote.
    const int historyBefore = historyFiles();

    // A name without extension gets ".verdaneProject".
    m_saveAnswer = m_work.path() + QStringLiteral("/Projekt eins");
    w.saveProjectAs();
    const QString project = m_work.path() + QStringLiteral("/Projekt eins.verdaneProject");
    const QString data = m_work.path() + QStringLiteral("/Projekt eins.verdanedata");
    ASSERT_EQ(w.m_strProjectPath, project);
    EXPECT_EQ(m_saveCaption, QStringLiteral("Projekt speichern"));
    EXPECT_EQ(m_saveFilter, QStringLiteral("Verdane Projektdatei(*.verdaneProject)"));
    EXPECT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - ") + project)) << w.windowTitle().toStdString();
    {
        // The block ends the reader's life before the window works on the same file again.
        const QSettings ini(project, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("Version")).toInt(), 200);
        EXPECT_EQ(ini.value(QStringLiteral("SaveMode")).toInt(), 1);
        EXPECT_EQ(ini.value(QStringLiteral("IsActualProjectUndo")).toString(), QStringLiteral("false"));
        EXPECT_EQ(ini.value(QStringLiteral("ExposureSeries/Size")).toInt(), count);
    }
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/CMap0000.dat")));
    // File numbers start at 0, so CMap0002 belongs to the third exposure: with two exposures it
    // must be absent, with three present.
    EXPECT_EQ(QFile::exists(data + QStringLiteral("/CMap0002.dat")), count >= 3);
    // No staging name is left beside the project.
    EXPECT_EQ(QDir(m_work.path()).entryList({QStringLiteral("*staging*"), QStringLiteral("*.old-*")},
                                            QDir::AllEntries | QDir::Hidden)
                  .size(),
              0);
    EXPECT_EQ(historyFiles(), historyBefore + 1);
    // The entry's number is taken from the file count, padded to nine digits: with no entry
    // before, the new file is hist_000000001.ini.
    EXPECT_TRUE(QSettings(historyFolder() + QString::asprintf("hist_%09d.ini", historyBefore + 1),
                          QSettings::IniFormat)
                    .value(QStringLiteral("IsProject"))
                    .toBool());

    // Back to the start page, then open it through the dialog.
    ASSERT_TRUE(w.newProjectFromAction());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.m_strProjectPath.isEmpty());
    // With nothing loaded there is nothing to save under a new name either.
    EXPECT_FALSE(w.saveProjectAsAct->isEnabled());
    m_projectOpenAnswer = project;
    w.openProjectFromAction();
    EXPECT_EQ(m_iOpenDialogs, 1);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->Count(), count);
    EXPECT_EQ(exposureBytes(*w.m_pExposureSeries), before);
    // The text value and the side bytes are checked separately, so a loss of either one shows by
    // itself.
    EXPECT_EQ(participant.m_strLoaded, participant.m_strValue);
    EXPECT_EQ(participant.m_LoadedSide, participant.m_Side);
    EXPECT_EQ(w.m_strProjectPath, project);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_TRUE(w.saveProjectAsAct->isEnabled());
    // Opening adds no history entry.
    EXPECT_EQ(historyFiles(), historyBefore + 1);
    // A plain save writes the same file again.
    w.setProjectModified(true);
    w.saveProject();
    // One call from the save under a new name and one from this plain save; the open in between
    // must not add any.
    EXPECT_EQ(participant.m_iSaves, 2);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
}

// A photo's EXIF and profile stay with its project: reopened after the
// photo was moved away, the EXIF dock shows the camera, and the result saved
// from the project carries its EXIF and profile.
TEST_F(ProjectTest, AReopenedProjectShowsAndSavesThePhotosExif)
{
    const QString photo = m_work.path() + QStringLiteral("/kamera.jpg");
    // Kept for the end of the test, where the profile in the saved result must equal it byte for
    // byte.
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    ASSERT_TRUE(exporttest::writeCameraJpeg(photo, 96, 72, icc));
    HDRMainWindow &w = window();
    w.loadImage(photo, true);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    m_saveAnswer = m_work.path() + QStringLiteral("/Kamera.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    // With the photo gone from its path, the camera data and the profile can only come from the
    // project.
    ASSERT_TRUE(QFile::rename(photo, m_work.path() + QStringLiteral("/verschoben.jpg")));

    ASSERT_TRUE(w.newProjectFromAction());
    // Copied before m_saveAnswer is used again for the result image further down.
    m_projectOpenAnswer = m_saveAnswer;
    w.openProjectFromAction();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // Triggering toggles the action, so doing it while the dock is already shown would hide it.
    if (!w.showExifAct->isChecked())
        w.showExifAct->trigger();
    auto *exif = qobject_cast<HDRExifDockwidget *>(w.m_pExifDock);
    ASSERT_NE(exif, nullptr);
    ASSERT_FALSE(exif->group(1)->isHidden());
    EXPECT_TRUE(exif->table(1)->toPlainText().contains(QStringLiteral("Canon EOS 350D DIGITAL")));
    ASSERT_FALSE(exif->group(2)->isHidden());
    EXPECT_TRUE(exif->table(2)->toPlainText().contains(QStringLiteral("1/80 sec")));

    const QString result = m_work.path() + QStringLiteral("/ergebnis.jpg");
    // The image save takes its file name from the same prepared answer as the project save.
    m_saveAnswer = result;
    ASSERT_TRUE(w.saveResultImage(QString(), false));
    FIBITMAP *b = LoadMetadataSource(result);
    ASSERT_NE(b, nullptr);
    CExifData d;
    d.ReadExif(b);
    EXPECT_EQ(d.m_strCameraModel, QStringLiteral("Canon EOS 350D DIGITAL"));
    EXPECT_EQ(d.m_iISO, 400);
    // The profile belongs to the bitmap, so it is compared before FreeImage_Unload releases both.
    const FIICCPROFILE *p = FreeImage_GetICCProfile(b);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(QByteArray(static_cast<const char *>(p->data), int(p->size)), icc);
    FreeImage_Unload(b);
}

TEST_F(ProjectTest, AFailedSaveLeavesTheOldProjectByteForByte)
{
    HDRMainWindow &w = window();
    CTestParticipant participant;
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/keep.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty());
    const QString project = m_saveAnswer;
    const QString data = m_work.path() + QStringLiteral("/keep.verdanedata");
    // A sub-folder that no participant writes. It is made before the snapshot, so the failed saves
    // must keep it, and the good save at the end must carry it over.
    QDir().mkpath(data + QStringLiteral("/painter"));
    writeFile(data + QStringLiteral("/painter/mask.dat"), "mask");
    const auto before = snapshot(m_work.path());
    const int historyBefore = historyFiles();

    struct SCase {
        const char *name;
        CTestParticipant::EFail fail;
        const char *renameStep; // a rename of the commit that fails, or null
    };
    const SCase cases[] = {
        {"participant throws midway", CTestParticipant::eThrow, nullptr},
        {"participant reports a failure", CTestParticipant::eReport, nullptr},
        {"old folder cannot be moved aside", CTestParticipant::eNone, "folder-aside"},
        {"new folder cannot be moved in", CTestParticipant::eNone, "folder-in"},
        {"project file cannot be moved in", CTestParticipant::eNone, "file-in"},
    };
    for (const SCase &c : cases) {
        // Each case fails at one point only: either inside the participant, with every rename
        // allowed, or at one rename, with a participant that works.
        participant.m_eFail = c.fail;
        // Differs from the saved bytes, so a failed save that let new data through would show in
        // the snapshot.
        participant.m_Side = QByteArray("changed side data");
        const QString step = c.renameStep ? QLatin1String(c.renameStep) : QString();
        // A probe that returns false makes that rename fail. For "folder-in" the step
        // "folder-aside" still goes through, so the old folder has already been moved and must be
        // brought back. Without a named step the string is empty, matches no step and lets all
        // renames pass.
        ProjectFolders::SetRenameProbe([step](const char *s) { return step != QLatin1String(s); });
        w.setProjectModified(true);
        w.saveProject();
        // The probe is shared state and outlives the save, so it is taken out at once; left in
        // place, it would fail the next case as well.
        ProjectFolders::SetRenameProbe({});
        EXPECT_TRUE(w.lastProjectError().startsWith(QStringLiteral("Dateifehler: ") + project)) << c.name;
        EXPECT_TRUE(w.saveProjectAct->isEnabled()) << c.name; // still unsaved
        EXPECT_EQ(snapshot(m_work.path()), before) << c.name;
        // A history entry may appear only for a save that succeeded.
        EXPECT_EQ(historyFiles(), historyBefore) << c.name;
    }

    // A folder nobody can write into: the old project stays, nothing is added.
    participant.m_eFail = CTestParticipant::eNone;
    QDir().mkpath(m_work.path() + QStringLiteral("/locked"));
    QFile::setPermissions(m_work.path() + QStringLiteral("/locked"), QFile::ReadOwner | QFile::ExeOwner);
    // Root writes anywhere; the process file system refuses everybody.
    const QString locked = geteuid() == 0 ? QStringLiteral("/proc/verdane-test/locked.verdaneProject")
                                          : m_work.path() + QStringLiteral("/locked/locked.verdaneProject");
    // The path is set directly and the file written without a dialog, which keeps this step to the
    // writer and its error text.
    w.m_strProjectPath = locked;
    EXPECT_FALSE(w.writeProjectFile());
    EXPECT_TRUE(w.lastProjectError().startsWith(QStringLiteral("Dateifehler: ") + locked));
    EXPECT_FALSE(QFileInfo::exists(locked));
    // Gives the write right back so that the temporary folder can be removed after the test.
    QFile::setPermissions(m_work.path() + QStringLiteral("/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(m_work.path() + QStringLiteral("/locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
    // Points back at the real project; otherwise the next save would go to the locked path.
    w.m_strProjectPath = project;

    // The next good save replaces the project; a sub-folder no participant
    // rewrote is carried over.
    w.setProjectModified(true);
    // The index counts entries ever written and the file count those still there. The save raises
    // the index by one while the count stays, since the new entry takes the place of the old.
    const int indexBefore = History::Index(historyFolder());
    w.saveProject();
    EXPECT_TRUE(w.lastProjectError().isEmpty());
    // A new entry replaces the older one of the same project.
    EXPECT_EQ(History::Index(historyFolder()), indexBefore + 1);
    EXPECT_EQ(historyFiles(), historyBefore);
    // The participant still holds the bytes set in the loop, so this save is the first to bring
    // them to disk.
    QFile side(data + QStringLiteral("/testpart/side.bin"));
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    EXPECT_EQ(side.readAll(), QByteArray("changed side data"));
    QFile mask(data + QStringLiteral("/painter/mask.dat"));
    ASSERT_TRUE(mask.open(QIODevice::ReadOnly));
    EXPECT_EQ(mask.readAll(), QByteArray("mask"));
}

// The program stops inside a save. Opening the project afterwards brings
// back the data folder a stop between the renames left set aside; the next
// save removes what a stop while writing left beside the project.
TEST_F(ProjectTest, ASaveThatStoppedHalfWayIsCleanedUpByTheNextOpenOrSave)
{
    // A type of its own, so that EXPECT_THROW accepts only the stop raised by the probe and no
    // other exception.
    struct SStop {
    };
    HDRMainWindow &w = window();
    CTestParticipant participant;
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/halb.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    const QString project = m_saveAnswer;
    const QString data = m_work.path() + QStringLiteral("/halb.verdanedata");
    // Needed as a copy, because m_Side is overwritten before the save that stops.
    const QByteArray saved = participant.m_Side;
    // Lists the folder anew on each call. Hidden names are included, so a leftover that starts
    // with a dot counts too.
    auto leftovers = [this] {
        return QDir(m_work.path()).entryList({QStringLiteral("*.staging-*"), QStringLiteral("*.old-*")},
                                             QDir::AllEntries | QDir::Hidden);
    };

    participant.m_Side = QByteArray("never committed");
    w.setProjectModified(true);
    // "folder-in" follows "folder-aside", so the throw hits the gap in which the old data folder
    // has lost its name and the new one has not taken it yet.
    ProjectFolders::SetRenameProbe([](const char *step) {
        if (qstrcmp(step, "folder-in") == 0)
            throw SStop{};
        return true;
    });
    EXPECT_THROW(w.saveProject(), SStop);
    // Must go before the next save, which would otherwise stop at the same step.
    ProjectFolders::SetRenameProbe({});
    ASSERT_FALSE(QFileInfo::exists(data)) << "the data folder is set aside";
    // The one name left is the old data folder under its set-aside name.
    ASSERT_EQ(leftovers().size(), 1);

    // The stopped save leaves the work unsaved; clearing the mark lets the reset pass without a
    // question.
    w.setProjectModified(false);
    ASSERT_TRUE(w.newProject());
    w.openProject(project);
    ASSERT_NE(w.m_pExposureSeries, nullptr) << "the project opens with its own data";
    // The open must bring the bytes of the last finished save, not "never committed".
    EXPECT_EQ(participant.m_LoadedSide, saved);
    EXPECT_EQ(m_boxTexts, QStringList());
    EXPECT_EQ(leftovers(), QStringList());

    // A stop while the staging was written; the next save clears it away.
    auto *stopped = new ProjectFolders::CAtomicProjectWriter(project, data); // never deleted: a crash
    // Begin() puts its staging names beside the project at once. As the writer is never destroyed,
    // its destructor cannot tidy them up, just as after a crash.
    ASSERT_TRUE(stopped->Begin());
    writeFile(stopped->StagingFolder() + QStringLiteral("/part.dat"), "half");
    // The list was empty a moment ago, so both names come from this writer.
    ASSERT_EQ(leftovers().size(), 2);
    participant.m_Side = QByteArray("second save");
    w.setProjectModified(true);
    w.saveProject();
    EXPECT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    EXPECT_EQ(leftovers(), QStringList());
    QFile side(data + QStringLiteral("/testpart/side.bin"));
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    EXPECT_EQ(side.readAll(), QByteArray("second save"));
}

TEST_F(ProjectTest, BadProjectFilesAreRefusedAndNothingChangesOnDisk)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/good.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty());
    QFile goodFile(m_saveAnswer);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    // The template for the cases: each one spoils a single thing in the file or its data folder,
    // so a refusal has one cause.
    const QByteArray good = goodFile.readAll();
    const QString goodData = m_work.path() + QStringLiteral("/good.verdanedata");

    struct SCase {
        const char *name;
        QByteArray content; // of the project file
        int data;           // 0 copy of the good data folder, 1 none, 2 a file in its place, 3 truncated colour file
        const char *box;    // expected warning, or null when the start state is all that happens
    };
    // The digits go in front of the old value: "Size=3" becomes 99999999999999999999 followed by
    // 3, far beyond the largest 64-bit integer of about 1.8e19.
    const QByteArray huge = QByteArray(good).replace("Size=", "Size=99999999999999999999");
    // The truncated file ends 20 bytes after the start of "ExposureSeries", a word of 14 letters,
    // so 6 bytes of what follows remain. The binary content passes its length of 10 because it
    // starts with a zero byte, which would otherwise end the text there.
    const SCase cases[] = {
        {"truncated file", good.left(good.indexOf("ExposureSeries") + 20), 0, nullptr},
        {"binary file", QByteArray("\x00\xff\xfe[\x01\x02=\x03\n\x00", 10) + QByteArray(3000, '\x9c'), 0, nullptr},
        {"version abc", QByteArray(good).replace("Version=200", "Version=abc"), 0, "Projektdateien sind nicht kompatibel."},
        {"version 201", QByteArray(good).replace("Version=200", "Version=201"), 0, "Projektdateien sind nicht kompatibel."},
        {"unknown save mode", QByteArray(good).replace("SaveMode=1", "SaveMode=99"), 0, "Projektdateien sind nicht kompatibel."},
        {"huge count", huge, 0, nullptr},
        {"missing data folder", good, 1, "Projektdateien unvollständig."},
        {"file in place of the data folder", good, 2, "Projektdateien unvollständig."},
        {"truncated colour data", good, 3, nullptr},
    };
    int n = 0;
    for (const SCase &c : cases) {
        // Each case gets its own base name, bad0, bad1 and so on, so no case finds the data folder
        // of another.
        const QString base = m_work.path() + QStringLiteral("/bad%1").arg(n++);
        writeFile(base + QStringLiteral(".verdaneProject"), c.content);
        if (c.data == 0 || c.data == 3) {
            ASSERT_TRUE(ProjectFolders::CopyDir(goodData, base + QStringLiteral(".verdanedata"), true));
        }
        if (c.data == 2) {
            writeFile(base + QStringLiteral(".verdanedata"), "not a folder");
        }
        if (c.data == 3) {
            // Half the colour data stays, so the file exists and opens but ends too early. The
            // block closes it before the window reads it.
            QFile colour(base + QStringLiteral(".verdanedata/CMap0000.dat"));
            ASSERT_TRUE(colour.open(QIODevice::ReadWrite));
            colour.resize(colour.size() / 2);
        }
        // Taken after the case is laid out, so a difference can only come from the open.
        const auto before = snapshot(m_work.path());
        m_boxTexts.clear();
        w.setProjectModified(false);
        w.openProject(base + QStringLiteral(".verdaneProject"));
        // Both no series and an empty one count as the start state.
        EXPECT_TRUE(w.m_pExposureSeries == nullptr || w.m_pExposureSeries->Count() == 0) << c.name;
        EXPECT_TRUE(w.m_strProjectPath.isEmpty()) << c.name;
        // A null box leaves the warnings unchecked; it does not demand that none appears.
        if (c.box) {
            EXPECT_EQ(m_boxTexts, QStringList{QString::fromUtf8(c.box)}) << c.name;
        }
        EXPECT_EQ(snapshot(m_work.path()), before) << c.name;
        // The window still works: the good project opens afterwards.
        w.openProject(m_saveAnswer);
        ASSERT_NE(w.m_pExposureSeries, nullptr) << c.name;
        EXPECT_GE(w.m_pExposureSeries->Count(), 1) << c.name;
    }
}

TEST_F(ProjectTest, MissingTopLevelKeysReadAsVersionZeroModeThreeAndTheHdrStage)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/old.verdaneProject");
    w.saveProjectAs();
    {
        // QSettings writes its changes at the latest when destroyed, so the block has to end
        // before the project is opened.
        QSettings ini(m_saveAnswer, QSettings::IniFormat);
        for (const char *key : {"Version", "SaveMode", "VideoIsLoaded", "PostProcessing"})
            ini.remove(QLatin1String(key));
    }
    w.setProjectModified(false);
    w.openProject(m_saveAnswer);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // A missing key reads as mode 3, not as the mode the project was saved with.
    EXPECT_EQ(w.m_iProjectSaveMode, 3);
    EXPECT_FALSE(w.m_bVideoLoaded);
    // The window is not shown in this test, so isVisible() would be false for any dock;
    // isVisibleTo() tells whether it would show along with the window.
    EXPECT_TRUE(w.m_pExposureSeriesDock->isVisibleTo(&w));
    // The next write uses the exact mode again.
    EXPECT_EQ(ProjectImageSaveMode(), MP_PROJECT_IMAGE_SAVE_MODE);
}

// The way into the HDR stage: a project saved in it opens in it through
// "Projekt öffnen..."; "Tonemapping/Post-Processing" leads on to the presets
// stage and "Startseite" hides every stage dock.
TEST_F(ProjectTest, AProjectOfTheHdrStageOpensInItThroughTheOpenCommand)
{
    HDRMainWindow &w = window();
    // The checks use isVisible(), which is true only for docks in a window that is itself shown.
    w.show();
    loadSeries(w);
    m_saveAnswer = m_work.path() + QStringLiteral("/hdr.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    EXPECT_TRUE(QSettings(m_saveAnswer, QSettings::IniFormat).value(QStringLiteral("PostProcessing")).toBool())
        << "a picture is worked on in the post-processing stage";
    // The temporary is destroyed at the end of the statement and writes the file then, so the next
    // open sees the changed stage.
    QSettings(m_saveAnswer, QSettings::IniFormat).setValue(QStringLiteral("PostProcessing"), false);
    // The order is exposure series, HDR operators, presets, post-processing, then the action's
    // check mark. The HDR stage therefore reads true, true, false, false, false.
    const auto stageDocks = [&w] {
        return QList<bool>{w.m_pExposureSeriesDock->isVisible(), w.m_pHDROperatorDock->isVisible(),
                           w.m_pPresetsDockWidget->isVisible(), w.m_pPostProcessingDockWidget->isVisible(),
                           w.postProcessingAct->isChecked()};
    };

    ASSERT_TRUE(w.newProjectFromAction());
    m_projectOpenAnswer = m_saveAnswer;
    // Goes through the menu action, not the method, so its connection is tested as well.
    w.openProjectAct->trigger();
    ASSERT_EQ(m_iOpenDialogs, 1);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(stageDocks(), (QList<bool>{true, true, false, false, false}));

    w.postProcessingAct->trigger();
    EXPECT_EQ(stageDocks(), (QList<bool>{false, false, true, true, true}));

    w.newProjectAct->trigger();
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(stageDocks(), (QList<bool>{false, false, false, false, false}));
}

TEST_F(ProjectTest, ProjectNamesGetTheExtensionExactlyOnce)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    // The extension is compared with its case: "c.VERDANEPROJECT" does not count as having it and
    // gets it appended, while "a.verdaneProject" stays as it is.
    const struct {
        const char *chosen;
        const char *stored;
    } cases[] = {
        {"a.verdaneProject", "a.verdaneProject"},
        {"b", "b.verdaneProject"},
        {"c.VERDANEPROJECT", "c.VERDANEPROJECT.verdaneProject"},
    };
    for (const auto &c : cases) {
        m_saveAnswer = m_work.path() + QLatin1Char('/') + QLatin1String(c.chosen);
        w.saveProjectAs();
        // Every pass saves the same work under a new name, and the window's path must follow the
        // latest one.
        EXPECT_EQ(w.m_strProjectPath, m_work.path() + QLatin1Char('/') + QLatin1String(c.stored)) << c.chosen;
        EXPECT_TRUE(QFile::exists(w.m_strProjectPath)) << c.chosen;
    }
}

TEST_F(ProjectTest, TheCloseQuestionSavesOrKeepsTheWork)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    // Turns the question on, which the steps below depend on.
    MP_UI_SetAskSaveProject(1);

    // "Ja" with the save dialog cancelled: the work stays, nothing closes.
    w.setProjectModified(true);
    m_answer = QStringLiteral("Ja");
    // An empty answer stands for a cancelled save dialog.
    m_saveAnswer.clear();
    // The result is false when the reset did not happen, here because the wanted save was not
    // carried out.
    EXPECT_FALSE(w.newProject());
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // value(0) gives an empty string if no box came up, so the check fails cleanly instead of
    // reading past the list.
    EXPECT_EQ(m_boxTexts.value(0), QStringLiteral("Projekt nicht gespeichert. Speichern?"));

    // "Abbrechen": nothing changes.
    m_answer = QStringLiteral("Abbrechen");
    EXPECT_FALSE(w.newProject());
    ASSERT_NE(w.m_pExposureSeries, nullptr);

    // "Ja" with a name: saved, then the reset goes through.
    m_answer = QStringLiteral("Ja");
    m_saveAnswer = m_work.path() + QStringLiteral("/closing.verdaneProject");
    EXPECT_TRUE(w.newProject());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(QFile::exists(m_saveAnswer));

    // The question switched off counts as no: the reset goes through
    // without a box and without saving.
    loadSeries(w);
    w.setProjectModified(true);
    securityQueries(false);
    m_boxTexts.clear();
    // A name is ready on purpose: an unwanted save would succeed and leave a file that the check
    // below finds.
    m_saveAnswer = m_work.path() + QStringLiteral("/quiet.verdaneProject");
    EXPECT_TRUE(w.newProject());
    EXPECT_TRUE(m_boxTexts.isEmpty());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_FALSE(QFile::exists(m_saveAnswer));
    // The reset emptied the window, and closing it needs work to ask about.
    loadSeries(w);

    // Closing the window asks the same question.
    securityQueries(true);
    m_answer = QStringLiteral("Abbrechen");
    w.show();
    // close() returns false when the window refuses to close, so the window and its series are
    // still there for the second try.
    EXPECT_FALSE(w.close());
    EXPECT_NE(w.m_pExposureSeries, nullptr);
    m_answer = QStringLiteral("Nein");
    EXPECT_TRUE(w.close());
}

TEST_F(ProjectTest, ExampleProjectsCannotBeOverwrittenButSavedAs)
{
    HDRMainWindow &w = window();
    loadSeries(w);
    // This folder lies beside the test program and not in the temporary folder, so nothing but
    // this test removes it.
    const QString examples = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/verdane");
    // Comes before the guard below exists: if the folder is already there, the test ends without
    // deleting it.
    ASSERT_FALSE(QDir(examples).exists()) << "left over from another run";
    // The example folder goes again however the test ends.
    struct SRemove {
        ~SRemove() { QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/examples")).removeRecursively(); }
    } removeExamples;
    m_saveAnswer = m_work.path() + QStringLiteral("/source.verdaneProject");
    w.saveProjectAs();
    ASSERT_TRUE(QDir().mkpath(examples));
    // QFile::copy does not overwrite and returns false if the target exists, so an existing target
    // is accepted too.
    ASSERT_TRUE(QFile::copy(m_saveAnswer, examples + QStringLiteral("/2.verdaneProject"))
                || QFile::exists(examples + QStringLiteral("/2.verdaneProject")));
    ASSERT_TRUE(ProjectFolders::CopyDir(m_work.path() + QStringLiteral("/source.verdanedata"),
                                        examples + QStringLiteral("/2.verdanedata"), true));
    const auto before = snapshot(examples);
    w.setProjectModified(false);
    // The number selects the file: 2 opens 2.verdaneProject from the folder filled above.
    w.openExampleProject(2);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    m_boxTexts.clear();
    w.setProjectModified(true);
    w.saveProject();
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Beispielprojekte können nicht überschrieben werden.")});
    // The box alone is not enough; the example's files must also be unchanged after the refusal.
    EXPECT_EQ(snapshot(examples), before);
    m_saveAnswer = m_work.path() + QStringLiteral("/mine.verdaneProject");
    w.saveProjectAs();
    EXPECT_TRUE(QFile::exists(m_saveAnswer));
    m_boxTexts.clear();
    w.saveProject();
    EXPECT_EQ(m_boxTexts.size(), 1); // still refused until the next reset
}

TEST_F(ProjectTest, TheRecoveryProjectUsesTheProjectWriter)
{
    HDRMainWindow &w = window();
    const QString path = userFolder() + QStringLiteral("Recover.verdaneProject");
    EXPECT_FALSE(RecoveryProjectWriter()->SaveRecoveryProject(path)); // nothing loaded yet
    EXPECT_FALSE(QFile::exists(path));
    loadSeries(w);
    const QList<QByteArray> before = exposureBytes(*w.m_pExposureSeries);
    ASSERT_TRUE(RecoveryProjectWriter()->SaveRecoveryProject(path));
    EXPECT_TRUE(QFileInfo(userFolder() + QStringLiteral("Recover.verdanedata")).isDir());
    // The recovery file must not become the project's path, or a later plain save would go into
    // it.
    EXPECT_TRUE(w.m_strProjectPath.isEmpty());
    // The next start offers it, loads it and removes it.
    m_pWindow.reset();
    // Set before window() is called, because the question comes up while the new window starts.
    m_answer = QStringLiteral("Ja");
    HDRMainWindow &again = window();
    ASSERT_NE(again.m_pExposureSeries, nullptr);
    EXPECT_EQ(exposureBytes(*again.m_pExposureSeries), before);
    // Both the project file and its data folder must go once loaded, so that the same work is not
    // offered again at the next start.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFileInfo::exists(userFolder() + QStringLiteral("Recover.verdanedata")));
}

TEST_F(ProjectTest, FilterPluginNoticesAndTheImportState)
{
    HDRMainWindow &w = window();
    // Numbers without a notice are ignored without a box.
    for (int which : {-1, 6}) {
        m_boxTexts.clear();
        w.showFilterPluginModeInfo(which);
        EXPECT_TRUE(m_boxTexts.isEmpty()) << which;
    }
    w.showFilterPluginModeInfo(3);
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.")});

    // The comparison minds the case: only "FILTER" in capitals switches the mode on.
    w.m_strPluginType = QStringLiteral("filter");
    EXPECT_FALSE(w.isFilterPluginMode());
    w.m_strPluginType = QStringLiteral("FILTER");
    EXPECT_TRUE(w.isFilterPluginMode());
    m_boxTexts.clear();
    EXPECT_FALSE(w.newProjectFromAction());
    w.openProjectFromAction();
    w.historyShow();
    // The texts stand in the order of the calls: reset, open, history. Each refused command shows
    // exactly one box.
    EXPECT_EQ(m_boxTexts, (QStringList{QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
                                       QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
                                       QStringLiteral("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.")}));
    // The open command is refused before its file dialog appears.
    EXPECT_EQ(m_iOpenDialogs, 0);

    // The reset ends the plug-in mode.
    w.m_strPluginType.clear();
    loadSeries(w);
    w.m_strPluginType = QStringLiteral("FILTER");
    w.m_strImportApplication = QStringLiteral("Lightroom");
    w.setProjectModified(false);
    // Calls the reset itself, since newProjectFromAction() is refused in this mode, as checked
    // above.
    ASSERT_TRUE(w.resetProject());
    EXPECT_FALSE(w.isFilterPluginMode());
    // After the reset the application reads as the word "none", not as an empty string.
    EXPECT_EQ(w.getImportApplication(), QStringLiteral("none"));
}

} // namespace
