// Restore points: taking one ("Undopunkt setzen"), reloading the newest
// ("Undopunkt holen") or any level, trimming them to the options' limits,
// bringing them along with a project and deleting them when the window closes.
// The levels live in the per-user data folder; the timeline dock only shows
// them (IRestorePointTimeline).
#include "gui/GUIStyle.h"
#include "platform/PlatformFiles.h"
#include "mainwindow/HDRMainWindow.h"

#include "model/CExposureSeries.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "mainwindow/CProjectFolders.h"
#include "app/CApplicationSettings.h"
#include "mainwindow/CRestorePoints.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_preferences.h"
#include "gui/GUISlider.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/timeline/RestorePointNote.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QTime>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace main_window_undo {

void undoSay(const QString &line) { GUI::WriteDiagnosticLine(line); }

// The pixel buffers come from MP_malloc and are released with free; the default delete[] of
// unique_ptr would not match that.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
using Pixels = std::unique_ptr<unsigned short[], FreeDeleter>;

// Six bytes per pixel, three colours of 16 bits, multiplied in 64 bits: 1280 x 720 takes 5529600
// bytes. The result is null when the allocation fails, so callers have to test it.
Pixels allocPixels(int width, int height)
{
    return Pixels(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 6)));
}

// The entry's date in the program's language.
QString nowText()
{
    // A program language that is not set falls back to Qt's default locale.
    const QString name = getApplicationSettings()->Locale();
    return RestorePointTimeText(QDateTime::currentDateTime(), name.isEmpty() ? QLocale() : QLocale(name));
}

} // namespace main_window_undo
} // namespace

using namespace main_window_undo;

// Only the pointer is kept. It may be null, and the methods here then work on the levels without a
// list, so each new use needs its own test.
void HDRMainWindow::setRestorePointTimeline(IRestorePointTimeline *timeline) { m_pRestorePointTimeline = timeline; }

// The value is the number of the newest level, counted from 0, so 2 means three levels; anything
// negative becomes -1 for none. Going through this method keeps the "Undopunkt holen" action and
// its icon in step with the number.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (getUndoAct) {
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
        getUndoAct->setIcon(GUI::ThemeIcon(RestorePoints::LoadIconName(m_iUndoLevel)));
    }
}

// Without an options window a very large number takes the place of the limit, so the count alone
// practically never causes trimming.
int HDRMainWindow::undoAmountLimit() const
{
    return g_pOptionsWindow ? g_pOptionsWindow->undoAmount() : 134217727;
}

double HDRMainWindow::undoSafetyReserve() const
{
    return g_pOptionsWindow ? g_pOptionsWindow->preferences().dUndoSafetyGB : 0.0;
}

// A set m_fnFreeGiB takes precedence over measuring the drive. checkUndoStorage does not take a
// negative result for low space.
double HDRMainWindow::undoFreeGiB() const
{
    return m_fnFreeGiB ? m_fnFreeGiB() : RestorePoints::FreeGiB(m_strUserDataFolder);
}

int HDRMainWindow::countExcessUndoLevels() const
{
    return RestorePoints::CountExcessLevels(undoAmountLimit(), undoSafetyReserve(),
                                            RestorePoints::LevelsGiB(m_strUserDataFolder, m_iUndoLevel),
                                            undoFreeGiB(), m_iUndoLevel);
}

// Files first, then the list entry, then the number: if the folder cannot be deleted, false is
// returned and nothing else has changed. The number drops by one whichever level went, so the
// remaining ones have to run from 0 without a gap. Deleting level 1 of 0 to 4 leaves 3 as the
// newest.
bool HDRMainWindow::deleteUndoLevel(int index)
{
    if (index < 0 || index > m_iUndoLevel)
        return false;
    if (!RestorePoints::DeleteLevel(m_strUserDataFolder, index, m_iUndoLevel))
        return false;
    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->removeEntry(index);
    setUndoLevel(m_iUndoLevel - 1);
    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->setHighestIndex(m_iUndoLevel);
    return true;
}

// Trims the oldest levels until the limits are met. With ask set, the user may refuse and keep
// them all; if the options switch off security queries, trimming goes ahead without a question.
void HDRMainWindow::checkUndoStorage(bool ask)
{
    const int excess = countExcessUndoLevels();
    if (excess <= 0)
        return;
    const GUI::IQueryOptions *options = GUI::QueryOptions();
    if (ask && (!options || options->AlwaysShowSecurityQueries())) {
        // The question names the limit that was reached: with free space
        // to spare, only the count of restore points can be the cause.
        const double free = undoFreeGiB();
        // With a reserve of 5 GiB and 3 free, the text speaks of low space; with 8 free, or a
        // negative value, it speaks of the number of restore points.
        const bool lowSpace = free >= 0.0 && undoSafetyReserve() > free;
        const QString question =
            lowSpace ? tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                          "Undo-Punkte automatisch bereinigen lassen?")
                     : tr("Die maximale Anzahl an Undo-Punkten ist erreicht. Wollen Sie die ältesten Undo-Punkte "
                          "automatisch bereinigen lassen?");
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"), question, tr("Ja"), tr("Nein"));
        box.setYesButtonDefault();
        box.setStyleSheet(GUI::SecurityQueryStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
        if (!box.isYesClicked())
            return;
    }
    HDRProgressThread progress(1, 0);
    ProgressAddStep(17, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    int done = 0;
    // The excess is worked out again after each deletion, because sizes and free space have
    // changed. Level 0 is always the oldest, as the rest move down. A failed deletion ends the
    // loop, which would otherwise repeat the same attempt forever. The first excess serves only as
    // the scale of the progress.
    while (countExcessUndoLevels() > 0 && deleteUndoLevel(0))
        ProgressSetValue(17, float(++done) / float(excess));
    ProgressSetValue(17, 1.0f);
}

// Goes by the folder names on disk, not by m_iUndoLevel, so restore-point folders left over from
// earlier are deleted too.
void HDRMainWindow::clearUndo()
{
    const QDir folder(m_strUserDataFolder);
    const QStringList names = folder.entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                               QDir::Unsorted);
    HDRProgressThread progress(1, 0);
    ProgressAddStep(17, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    for (int i = 0; i < names.size(); ++i) {
        // Only restore-point folders; anything else that happens to contain
        // "temp" in its name is the user's.
        if (ProjectFolders::RestorePointNumber(names.at(i)) < 0)
            continue;
        // Joined without a slash, so m_strUserDataFolder has to end with one.
        const QString path = m_strUserDataFolder + names.at(i);
        removeDir(path);
        undoSay(QStringLiteral("removeDir: ") + path);
        ProgressSetValue(17, float(i + 1) / float(names.size()));
    }
    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->clearEntries();
}

// Trimming comes after saving, so the new level is counted in the limits and the oldest ones make
// room for it.
void HDRMainWindow::setUndo()
{
    if (!m_pExposureSeries)
        return;
    saveUndoLevel();
    checkUndoStorage(true);
}

bool HDRMainWindow::saveUndoLevel()
{
    // A level is an ordinary project file: the method points m_strProjectPath into the level
    // folder, changes some global settings, calls writeProjectFile and puts everything back. What
    // it changes is remembered first, and every way out has to restore it.
    const QString projectPath = m_strProjectPath;
    const bool saveEnabled = saveProjectAct->isEnabled();
    const int withLevels = MP_UI_GetSaveUndoWithProject();
    MP_UI_SetSaveUndoWithProject(0);
    // The first level after none (-1) gets the number 0.
    const int level = m_iUndoLevel + 1;
    const QString levelFolder = RestorePoints::LevelFolder(m_strUserDataFolder, level);
    // A folder of this number is left over from before the last reset.
    removeDir(levelFolder);
    // A link in its place is none of ours: removeDir leaves it, and a level
    // written there would land in the link's target. Such a level cannot be
    // written, as a project whose data folder is a link.
    if (QFileInfo(levelFolder).isSymLink()) {
        // The restore lambda does not exist yet at this point. The setting is the only thing
        // changed so far, so it is put back by hand.
        MP_UI_SetSaveUndoWithProject(withLevels);
        HDRProgressThread progress(1, 0);
        ProgressAddStep(9, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
        undoSay(QStringLiteral("HDRMainWindow::saveUndoLevel() -> the level folder is a link: ") + levelFolder);
        reportProjectFileError(levelFolder + QStringLiteral("/undo") + projectExtension());
        return false;
    }
    // The level is counted before it is written; the failure branch below takes the number back.
    setUndoLevel(level);
    m_iChangeCounter = 2;
    m_bIsActualProjectUndo = true;
    m_strProjectPath = levelFolder + QStringLiteral("/undo") + projectExtension();

    const int compression = MP_UI_GetProjectDataCompression();
    const int parallel = MP_UI_GetParallelJobs();
    // Fixed values for this one write. The user's settings return directly after it, before the
    // result is looked at, so a failure cannot leave them changed.
    MP_UI_SetProjectDataCompression(1);
    MP_UI_SetParallelJobs(1);
    const bool written = writeProjectFile();
    MP_UI_SetProjectDataCompression(compression);
    MP_UI_SetParallelJobs(parallel);

    // Shared by the failed and the successful way out. The title is refreshed last because the
    // undo mark and the project path have to be the user's again by then.
    auto restore = [&] {
        m_bIsActualProjectUndo = false;
        MP_UI_SetSaveUndoWithProject(withLevels);
        m_strProjectPath = projectPath;
        saveProjectAct->setEnabled(saveEnabled);
        updateWindowTitle();
    };
    if (!written) {
        // A level that cannot be loaded is no restore point.
        removeDir(levelFolder);
        setUndoLevel(level - 1);
        restore();
        return false;
    }
    getUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(saveEnabled);

    // Preview picture on a canvas of a third of the screen width, and the
    // raw thumbnail the timeline shows without decoding anything.
    int sourceWidth = 0, sourceHeight = 0;
    const unsigned short *source = nullptr;
    // Outside the HDR stage the post-processed image is preferred, with the result image as the
    // fallback. If neither exists, source stays null and the preview shows the background colour
    // alone.
    if (m_pExposureSeries) {
        if (!isHDRStageShown())
            source = getPostProcessedImage(&sourceWidth, &sourceHeight);
        if (!source)
            source = getResultImage(&sourceWidth, &sourceHeight);
    }
    int canvasWidth = 0, canvasHeight = 0, width = 0, height = 0;
    RestorePoints::CanvasSize(MP_UI_GetScreenWidth(), &canvasWidth, &canvasHeight);
    RestorePoints::FitToCanvas(source ? sourceWidth : 0, source ? sourceHeight : 0, canvasWidth, canvasHeight, &width,
                               &height);
    // At least one pixel, because without a source the fitted size may be 0 and an allocation of
    // no bytes may return null, which the next test would take for lack of memory.
    Pixels scaled = allocPixels(std::max(1, width), std::max(1, height));
    Pixels canvas = allocPixels(canvasWidth, canvasHeight);
    Pixels thumbnail = allocPixels(RestorePoints::kThumbWidth, RestorePoints::kThumbHeight);
    // The project file is already written here. If a buffer is missing, the level is kept without
    // preview, thumbnail and note.
    if (scaled && canvas && thumbnail && canvasWidth > 0 && canvasHeight > 0) {
        const int colour = MP_UI_GetBackgroundColor();
        // Each 8-bit part of the colour is multiplied by 256 to 16 bits: 0x204060 gives 8192,
        // 16384 and 24576.
        const unsigned short r = ((colour >> 16) & 0xFF) * 256, g = ((colour >> 8) & 0xFF) * 256,
                             b = (colour & 0xFF) * 256;
        for (std::int64_t i = 0; i < std::int64_t(canvasWidth) * canvasHeight; ++i) {
            canvas[i * 3] = r;
            canvas[i * 3 + 1] = g;
            canvas[i * 3 + 2] = b;
        }
        if (source && width > 0 && height > 0) {
            MP_MT_ScaleRGB48(float(width), float(height), float(width), float(sourceWidth), float(sourceHeight), 0.0f,
                             0.0f, float(sourceWidth), float(sourceHeight), source, scaled.get());
            // Centres the picture: 960 x 720 on a canvas of 1280 x 720 starts at left 160, top 0.
            // The rows are copied without clipping, so the fitted size must not exceed the canvas.
            const int left = (canvasWidth - width) / 2, top = (canvasHeight - height) / 2;
            for (int y = 0; y < height; ++y)
                std::memcpy(canvas.get() + (std::int64_t(top + y) * canvasWidth + left) * 3,
                            scaled.get() + std::int64_t(y) * width * 3, std::size_t(width) * 6u);
        }
        renderResultForSave(levelFolder + QStringLiteral("/undo.pn8"), canvas.get(), 98, false, nullptr, canvasWidth,
                            canvasHeight, QString(), nullptr);
        // Scaled from the finished canvas, not from the source, so the thumbnail has the same
        // margins as the preview.
        MP_MT_ScaleRGB48(float(RestorePoints::kThumbWidth), float(RestorePoints::kThumbHeight),
                         float(RestorePoints::kThumbWidth), float(canvasWidth), float(canvasHeight), 0.0f, 0.0f,
                         float(canvasWidth), float(canvasHeight), canvas.get(), thumbnail.get());
        // QByteArray makes its own copy, so the entry does not depend on the buffer. kThumbBytes
        // has to equal width x height x 6 of the thumbnail, or the copy reads past its end.
        const QByteArray thumb(reinterpret_cast<const char *>(thumbnail.get()), RestorePoints::kThumbBytes);
        QFile dat(levelFolder + QStringLiteral("/undo.dat"));
        if (dat.open(QIODevice::WriteOnly | QIODevice::Truncate))
            dat.write(thumb);
        dat.close();
        // One reading of the clock for the list and the file, so that the
        // entry shows the note it has on disk even across a second's turn.
        const QString note = nowText();
        if (m_pRestorePointTimeline)
            m_pRestorePointTimeline->addEntry(thumb, level, note, true);
        // A note that cannot be written is only logged; the level remains valid.
        QString why;
        if (!Platform::writeSettingsFile(levelFolder + QStringLiteral("/datetime.ini"),
                                         [&](QSettings &s) { s.setValue(QStringLiteral("datetime"), note); }, &why))
            GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow::saveUndoLevel() -> ") + why);
    }
    usageRecord("m_iUndoSaved", "0109_SaveUndo");
    restore();
    // Comes after the entry was added, so that the first restore point also opens the timeline
    // window.
    syncTimelineAction();
    return true;
}

// Shows the timeline window when there are entries and hides it when there are none. trigger()
// flips the action, so it may be called only when the two disagree: 3 entries and a checked action
// need nothing, 0 entries and a checked action close it.
void HDRMainWindow::syncTimelineAction()
{
    if (!m_pRestorePointTimeline || !timelineWindowAct)
        return;
    const int entries = m_pRestorePointTimeline->entryCount();
    if ((entries > 0) != timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
}

// Brings back a level by resetting the project and reading the level's file like a project. The
// level itself stays on disk; only getUndo deletes it afterwards. Settings, paths and level
// numbers are remembered before the reset and put back afterwards.
bool HDRMainWindow::loadUndoLevel(int level)
{
    const QString projectPath = m_strProjectPath;
    const bool saveEnabled = saveProjectAct->isEnabled();
    const QString path = RestorePoints::LevelFolder(m_strUserDataFolder, level) + QStringLiteral("/undo")
                         + projectExtension();
    const int ask = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);
    const int compression = MP_UI_GetProjectDataCompression();
    MP_UI_SetProjectDataCompression(1);
    const int undoLevel = m_iUndoLevel;
    const int highest = m_pRestorePointTimeline ? m_pRestorePointTimeline->highestIndex() : undoLevel;
    const QString application = m_strImportApplication, pluginType = m_strPluginType, importPath = m_strImportPath,
                  exportPath = m_strExportPath, exportImage = m_strExportImage, sourcePath = m_strSourcePath;

    resetProjectWithCompareLocked(true);
    // These have to follow the reset, which would otherwise overwrite them, and come before the
    // file is read.
    m_strImportPath = importPath;
    m_strExportPath = exportPath;
    m_strExportImage = exportImage;
    m_strSourcePath = sourcePath;
    m_strPluginType = pluginType;
    setImportApplication(application, pluginType);
    m_strProjectPath = path;
    const bool loaded = readProjectFile();

    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->setHighestIndex(highest);
    // The levels are untouched by loading one: action and icon as before.
    setUndoLevel(undoLevel);
    MP_UI_SetProjectDataCompression(compression);
    MP_UI_SetAskSaveProject(ask);
    saveProjectAct->setEnabled(saveEnabled);
    usageRecord("m_iUndoLoaded", "0108_LoadUndo");
    // The user's own project path returns even when loading failed, so a later save does not go
    // into the level folder.
    m_strProjectPath = projectPath;
    updateWindowTitle();
    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->updateTitle();
    // Success needs both a file that was read and an exposure series that exists; getUndo deletes
    // the level on the strength of this answer.
    return loaded && m_pExposureSeries;
}

// Takes the newest level off the stack: with levels 0 to 3, number 3 is loaded and deleted, and 2
// becomes the newest.
void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0)
        return;
    const int level = m_iUndoLevel;
    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->setBusy(true);
    // The level goes only once its state is back.
    if (loadUndoLevel(level))
        deleteUndoLevel(level);
}

// Copies the folders temp0, temp1 and so on from the project's data folder over the levels in the
// user data folder, then rebuilds the timeline list and trims to the current limits.
void HDRMainWindow::restoreLevelsFromProject(const QString &dataFolder)
{
    const CPresetsPreviewLock paused;
    setUndoLevel(RestorePoints::ReadProjectLevel(dataFolder, undoAmountLimit()));
    if (m_iUndoLevel >= 0 && timelineWindowAct && !timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
    HDRProgressThread progress(1, 0);
    ProgressAddStep(16, 0);
    ProgressSetTitle(tr("Undo recovery"));
    ProgressSetValue(16, 0.0f);
    // Kept apart because m_iUndoLevel is lowered when a copy fails. With 4 wanted and a failure at
    // temp2, levels 0 and 1 remain and the number becomes 1.
    const int wanted = m_iUndoLevel;
    for (int i = 0; i <= wanted; ++i) {
        const QString source = dataFolder + QString::asprintf("/temp%d", i);
        const QString destination = RestorePoints::LevelFolder(m_strUserDataFolder, i);
        undoSay(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + destination);
        // The old folder goes first, so that its files do not mix with the copied ones. If it
        // cannot be removed, copying is not attempted.
        if (!removeDir(destination) || !copyDir(source, destination, true)) {
            // Levels stay usable only without gaps: this one and those above are left out.
            removeDir(destination);
            setUndoLevel(i - 1);
            break;
        }
        // Copying fills the first 80 percent of the progress, building the list the other 20.
        ProgressSetValue(16, 0.8f * float(i + 1) / float(wanted + 1));
    }
    if (m_pRestorePointTimeline) {
        m_pRestorePointTimeline->clearEntries();
        // Runs to the number left after copying, so levels that were dropped get no entry.
        // Thumbnail and note are read from the project's folder, and only the last entry asks for
        // a new title.
        for (int i = 0; i <= m_iUndoLevel; ++i) {
            const QString level = dataFolder + QString::asprintf("/temp%d", i);
            const QString note = ReadRestorePointNote(level);
            m_pRestorePointTimeline->addEntry(RestorePoints::ReadThumbnail(level), i, note, i == m_iUndoLevel);
            ProgressSetValue(16, 0.8f + 0.2f * float(i + 1) / float(m_iUndoLevel + 1));
        }
    }
    ProgressSetValue(16, 1.0f);
    // Trims without a question, and after the list is filled, so that each deleted level also
    // takes its entry out.
    checkUndoStorage(false);
}
