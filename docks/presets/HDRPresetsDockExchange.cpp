// Import and export of presets, the preset browser and the HTML gallery.
#include "docks/presets/HDRPresetsDockWidget.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/IPresetsDockHost.h"
#include "docks/presets/IVariantBrowser.h"
#include "docks/presets/PresetGalleryPage.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>
#include <QTime>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
namespace presets_exchange {

// Holds the replacement for the system's folder dialog that SetFolderDialog installs. It starts
// out empty, and chooseFolder tests for that.
HDRPresetsDockWidget::FolderDialog &folderDialog()
{
    static HDRPresetsDockWidget::FolderDialog dialog;
    return dialog;
}

QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder);

// Reads an integer key the way the import check counts it: a value that
// does not read as a number counts as 0.
int intValue(const QSettings &file, const QString &key)
{
    bool ok = false;
    const int value = file.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Composite version limits by edition.
struct SVersionRule {
    int family;
    qint64 limit;
};
SVersionRule versionRule()
{
    // The limit packs a version into one number as major * 10000000 + minor * 100000 + build.
    // 11403607 is therefore 1.14.3607 and 11203607 is 1.12.3607, the same versions that the
    // gallery page prints further down.
    return MP_UI_GetVideoEdition() ? SVersionRule{17, 11403607} : SVersionRule{15, 11203607};
}

// Two presets count as the same when all three keys match as text; their operators are not
// compared. A key absent from one file reads as an empty string.
bool sameIdentity(const QSettings &a, const QSettings &b)
{
    for (const char *key : {"TimeStamp", "DisplayName", "Category"})
        if (a.value(QLatin1String(key)).toString() != b.value(QLatin1String(key)).toString())
            return false;
    return true;
}

} // namespace presets_exchange
} // namespace

using namespace presets_exchange;

QString HDRPresetsDockWidget::dialogStartFolder() const
{
    IPresetsDockHost *host = Host();
    QString folder = host->LastDialogPath();
    // The last used folder is the default; once the host has a results folder, its presets folder
    // takes precedence.
    if (!host->ResultsFolderPath().isEmpty())
        folder = host->PresetsFolderPath();
    return folder;
}

// ---- import -----------------------------------------------------------------------------------------

int HDRPresetsDockWidget::CheckPresetImport(const QString &path) const
{
    // A file the settings reader refuses, or one too large to be a preset,
    // has none of the keys.
    const QFileInfo info(path);
    // The size is checked before QSettings parses the file, so an oversized file is not read at
    // all. A file of exactly the maximum size still passes.
    if (!info.isFile() || info.size() > CPostProcessing::kMaxPresetFileBytes)
        return eImportNoCategory;
    const QSettings candidate(path, QSettings::IniFormat);
    if (candidate.status() != QSettings::NoError)
        return eImportNoCategory;
    // Later checks overwrite earlier ones, so the last failing check decides. A file without
    // TimeStamp and without Category is reported as eImportNoCategory, and a version mismatch
    // overrides any missing key.
    int result = eImportAccepted;
    if (!candidate.contains(QStringLiteral("TimeStamp")))
        result = eImportNoTimeStamp;
    if (!candidate.contains(QStringLiteral("DisplayName")))
        result = eImportNoDisplayName;
    if (!candidate.contains(QStringLiteral("Category")))
        result = eImportNoCategory;
    const QStringList versionKeys{QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                  QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
    // The version is judged only when all four keys are present; if one is absent, the rule below
    // is skipped.
    bool allVersionKeys = true;
    for (const QString &key : versionKeys)
        allVersionKeys = allVersionKeys && candidate.contains(key);
    if (allVersionKeys) {
        const SVersionRule rule = versionRule();
        // Computed in 64 bits because a major number of 215 would already exceed a 32-bit int. For
        // example, 1.12.3608 becomes 10000000 + 1200000 + 3608 = 11203608, one above the limit of
        // 11203607, and is refused.
        const qint64 composite = qint64(intValue(candidate, QStringLiteral("VersionMajor"))) * 10000000
                                 + qint64(intValue(candidate, QStringLiteral("VersionMinor"))) * 100000
                                 + qint64(intValue(candidate, QStringLiteral("VersionBuild")));
        // The family must match exactly, whereas the composite has just an upper limit, so presets
        // from earlier versions are accepted.
        if (intValue(candidate, QStringLiteral("VersionFamily")) != rule.family)
            result = eImportIncompatible;
        if (composite > rule.limit)
            result = eImportIncompatible;
    }
    if (result != eImportAccepted)
        return result;
    // Comes after the key and version checks, so a preset with this mark in its path that also
    // fails one of them is reported with that failure.
    if (path.contains(QStringLiteral("pp_va_")))
        return eImportAddon;
    const struct {
        QString folder;
        QString pattern;
    } sources[] = {
        {SystemFolder(), PresetPrefix() + QStringLiteral("_v%1_*.ini").arg(2)},
        {UserFolder(), PresetPrefix() + QStringLiteral("_vu_*.ini")},
    };
    // Compares the candidate with the listed presets of both folders. The loops do not stop at a
    // match, which costs time but cannot alter the answer: the one value assigned here is
    // eImportPresent.
    for (const auto &source : sources)
        for (const QString &file : ListPresetFiles(source.folder, source.pattern)) {
            const QSettings known(source.folder + file, QSettings::IniFormat);
            if (sameIdentity(candidate, known))
                result = eImportPresent;
        }
    return result;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    // The paths are handled one after another, and the check of each runs after the copies of the
    // earlier ones. The results are sorted into five groups that form a single closing message.
    QStringList paths = Host()->ChooseOpenFiles(this, tr("Presets importieren"), dialogStartFolder(),
                                                QStringLiteral("ini (*.ini)"));
    if (paths.isEmpty())
        return;
    struct SGroup {
        QString text;
        int count = 0;
    };
    // The group texts open a font tag that is closed when the message is put together below; a
    // group without entries is left out, tag included.
    SGroup imported{QStringLiteral("<font color=\"#5fbf5f\">") + tr("Importierte Presets:")};
    SGroup present{QStringLiteral("<font color=\"#bf5f5f\">") + tr("Bereits vorhandene Presets:")};
    SGroup incompatible{QStringLiteral("<font color=\"#bf5f5f\">") + tr("Inkompatible Presets:")};
    SGroup faulty{QStringLiteral("<font color=\"#bf5f5f\">") + tr("Fehlerhafte Presets:")};
    SGroup addon{QStringLiteral("<font color=\"#bf5f5f\">") + tr("Zu Addons gehörende Presets:")};
    auto add = [](SGroup &group, const QString &name) {
        // File names go into rich text, so they are escaped; otherwise a name containing < or &
        // would be read as markup.
        group.text += QStringLiteral("<br/> - ") + name.toHtmlEscaped();
        ++group.count;
    };
    for (QString &path : paths) {
        // Changes the list entry itself, so the name cut below, the check and the copy all work
        // with forward slashes.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const int result = CheckPresetImport(path);
        switch (result) {
        case eImportAccepted: {
            countUsage("m_iPresetsImported");
            // QFile::copy does not create folders, so the user folder has to exist before the
            // copy.
            QDir().mkpath(UserFolder());
            const QString target = createNewPresetFilePath();
            // A copy that failed gives no tile: the file is reported as faulty.
            if (!QFile::copy(path, target)) {
                QFile::remove(target);
                add(faulty, name);
                break;
            }
            createNewPresetFromFilePath(target);
            add(imported, name);
            break;
        }
        case eImportIncompatible: add(incompatible, name); break;
        case eImportPresent: add(present, name); break;
        case eImportAddon: add(addon, name); break;
        // The codes for a missing key all end up here, together with files that could not be read
        // as settings.
        default: add(faulty, name); break;
        }
    }
    QString message;
    const SGroup *groups[] = {&imported, &present, &incompatible, &faulty, &addon};
    for (int i = 0; i < 5; ++i) {
        if (groups[i]->count == 0)
            continue;
        message += groups[i]->text + QStringLiteral("</font>");
        // Adds a blank line only if a later group has entries, so the message does not end in one.
        // With imported and faulty filled and the rest empty, exactly one separator stands between
        // them.
        for (int j = i + 1; j < 5; ++j)
            if (groups[j]->count > 0) {
                message += QStringLiteral("<br/><br/>");
                break;
            }
    }
    m_strLastImportMessage = message;
    // Imported presets can bring new tags, so the filter list is rebuilt before the message box
    // opens.
    FillFilterTagComboBoxFromPresets();
    GUI::Information(this, tr("Preset Import Messagetitle"), message, tr("Ok"));
}

// ---- export -----------------------------------------------------------------------------------------

void HDRPresetsDockWidget::exportButtonClicked()
{
    if (m_vecPresetGroupBoxes.empty())
        return;
    HDRPresetGroupBox *selected = GetLastHighlightedPreset();
    if (!selected)
        return;
    CPostProcessing *chain = selected->GetPostProcessing();
    QString name = chain->GetTitleText();
    if (name.isEmpty())
        name = tr("MyPreset");
    const QString path = Host()->ChooseSaveFile(this, tr("Preset exportieren"),
                                                dialogStartFolder() + QLatin1Char('/') + name,
                                                QStringLiteral("ini (*.ini)"));
    if (path.isEmpty())
        return;
    countUsage("m_iPresetsExported");
    // Writes the chain held by the tile instead of copying its preset file, so the export follows
    // the chain as it stands in memory.
    if (!chain->WriteTo(path, true))
        GUI::ShowMessageBox(this, tr("Preset exportieren"),
                            tr("Die Voreinstellung konnte nicht exportiert werden:") + QStringLiteral("<br/>")
                                + chain->GetLastError().toHtmlEscaped(),
                            tr("Ok"));
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    countUsage("m_iPresetCombinerOpened");
    emit combineClicked();
}

// ---- browser -------------------------------------------------------------------------------------------

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    IPresetsDockHost *host = Host();
    IVariantBrowser *browser = host->VariantBrowser();
    if (!browser)
        return;
    // Holds positions in m_vecPresetGroupBoxes, not tiles, and stops at kMaxVariants. The browser
    // counts variants from 0, so its answer has to be mapped back through this list.
    QList<int> candidates;
    for (int i = 0; i < GetPresetCount() && candidates.size() < IVariantBrowser::kMaxVariants; ++i)
        if (m_vecPresetGroupBoxes[size_t(i)]->m_bVisible)
            candidates.append(i);
    const int n = int(candidates.size());
    if (n == 0) {
        GUI::Information(this, tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"), tr("Ok"));
        return;
    }
    if (n > kManyBrowserCandidates
        && !GUI::SecurityQuery(this, tr("Viele Bilder zur Berechnung"),
                               tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                                  "wirklich berechnen lassen?"),
                               tr("Ja"), tr("Nein"), true, true))
        return;

    // Taken before anything changes, to be compared at the end. The early returns above come
    // before any switch of state and so have nothing to undo.
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    StopPreviewCalculation();
    host->SavePreviewViewState();
    if (!previewMode)
        host->TogglePreviewMode();
    const int before = IndexOf(GetLastHighlightedPreset());
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserElapsedTime(0.0f);
    const double start = MP_getTimeStamp();
    QStringList names;
    // Owns the malloc buffers while the browser works with raw pointers to them, so it has to
    // outlive Run. The deleter is free to match malloc, and an entry may be null.
    std::vector<std::unique_ptr<std::uint8_t, decltype(&std::free)>> pictures;
    for (int i = 0; i < n; ++i) {
        HDRPresetGroupBox *tile = m_vecPresetGroupBoxes[size_t(candidates.at(i))];
        applyTile(tile);
        MP_UI_SetBrowserProgress(float(i + 1) / float(n));
        MP_UI_SetBrowserElapsedTime(float(MP_getElapsedMs(start)));
        int w = 0, h = 0;
        const unsigned short *image = host->DisplayedResultImage(&w, &h);
        std::uint8_t *rgb = nullptr;
        // The factors are widened to size_t before multiplying, so a large picture does not
        // overflow int. Three bytes per pixel are needed for the colour channels.
        if (image && w > 0 && h > 0)
            rgb = static_cast<std::uint8_t *>(std::malloc(std::size_t(w) * std::size_t(h) * 3));
        if (rgb)
            for (std::size_t k = 0, count = std::size_t(w) * std::size_t(h) * 3; k < count; ++k)
                rgb[k] = std::uint8_t(image[k] >> 8);
        pictures.emplace_back(rgb, &std::free);
        // Called even when there is no picture, so that variant i, name i and candidate i keep
        // belonging together.
        browser->SetVariant(i, rgb, w, h);
        names.append(tile->GetPostProcessing()->GetTitleText());
        if (candidates.at(i) == before)
            browser->SetCurrentVariant(i);
    }
    MP_UI_SetBrowserMode(0);
    StopPreviewCalculation();
    std::printf("Create Images: %d ms\n", int(MP_getElapsedMs(start)));
    std::fflush(stdout);
    browser->SetVariantCount(n);
    browser->SetVariantNames(names);
    browser->Run();
    // The buffers can go now that Run has returned; freeing them earlier would leave the browser
    // with dangling pointers.
    pictures.clear();

    const int result = browser->ResultIndex();
    if (result == -2)
        return;
    // An index within range is mapped to its tile: with candidates 0, 3 and 7, result 1 selects
    // tile 3. Any other value falls back to the preset selected before the run.
    HDRPresetGroupBox *chosen = nullptr;
    if (result >= 0 && result < n)
        chosen = m_vecPresetGroupBoxes[size_t(candidates.at(result))];
    else
        chosen = GetPresetGroupBox(before);
    // Without a selection before and without a choice the last computed
    // candidate stays selected.
    if (chosen)
        applyTile(chosen);
    // TogglePreviewMode flips the mode, so it is called only if the present mode differs from the
    // remembered one. The mode is read afresh because it may have changed while the browser was
    // open.
    if (getApplicationSettings()->m_bPreviewMode != previewMode)
        host->TogglePreviewMode();
    host->RestorePreviewViewState();
    if (isVisible())
        UpdateAllPreviews(1);
}

// ---- gallery -------------------------------------------------------------------------------------------

void HDRPresetsDockWidget::SetFolderDialog(FolderDialog dialog) { folderDialog() = std::move(dialog); }

namespace {
namespace presets_exchange {
QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    // An installed replacement takes the place of the system dialog. The caller treats an empty
    // result as cancelled, which also covers the null string Qt returns.
    if (folderDialog())
        return folderDialog()(parent, caption, folder);
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}
} // namespace presets_exchange
} // namespace

// Applies the visible presets one by one, writes each displayed result as an image into a new run
// folder and then builds an HTML page over them. The preset selected before, the preview mode and
// the view state are put back before the page is written.
void HDRPresetsDockWidget::galleryButtonClicked()
{
    IPresetsDockHost *host = Host();
    countUsage("m_iPresetGalleryCreated");
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    host->SavePreviewViewState();
    const QString questionStyle = GUI::SecurityQueryStyleSheet(MP_UI_GetScreenWidth());
    if (!previewMode) {
        const GUI::IQueryOptions *options = GUI::QueryOptions();
        // The question appears if no options are set or if they ask for queries to be shown.
        // Otherwise the gallery is made in the current mode without asking.
        if (!options || options->AlwaysShowSecurityQueries()) {
            HDRMessageBox box(this, QMessageBox::Question, tr("Vorschaumodus?"),
                              tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"), tr("Ja"), tr("Nein"));
            box.setStyleSheet(questionStyle);
            GUI::RunModal(box);
            if (box.isYesClicked())
                host->TogglePreviewMode();
        }
    }
    const QString chosen = chooseFolder(this, tr("Speicherpfad auswählen"), host->LastDialogPath());
    if (chosen.isEmpty()) {
        if (getApplicationSettings()->m_bPreviewMode != previewMode)
            host->TogglePreviewMode();
        return;
    }

    const QString product = QCoreApplication::translate(
        "Program", MP_UI_GetVideoEdition() ? "VERSION_NAME_NEUTRAL CINAVO" : "VERSION_NAME_NEUTRAL VERDANE");
    const QString edition = QCoreApplication::translate(
        "Program", MP_UI_GetVideoEdition() ? "CINAVO VERSION_NORMAL" : "VERDANE VERSION_NORMAL");
    const QDate today = QDate::currentDate();
    // Date and time make up the folder name, so separate runs get separate folders. The zero
    // padding keeps names in time order: month 3, day 7 gives 0307, and 14:05:09 gives 140509 once
    // the colons are removed.
    const QString runName = PresetGallery::SafeFileNamePart(
        product + QStringLiteral(" Gallery ")
        + QStringLiteral("%1%2%3").arg(today.year(), 4, 10, QLatin1Char('0')).arg(today.month(), 2, 10, QLatin1Char('0')).arg(today.day(), 2, 10, QLatin1Char('0'))
        + QLatin1Char('_') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).remove(QLatin1Char(':')));
    QString category = GetCheckedFilterText();
    // A filter text of one character or none is replaced by a fixed word, as it names both the
    // image folder and the page.
    if (category.size() < 2)
        category = QStringLiteral("gallery");
    category = PresetGallery::SafeFileNamePart(category);
    // Kept apart from the absolute path because the page is given this relative form, while the
    // image files are written through imageFolder.
    const QString imageFolderRelative = QStringLiteral("images/") + category + QLatin1Char('/');
    const QString runFolder = chosen + QLatin1Char('/') + runName;
    const QString imageFolder = runFolder + QLatin1Char('/') + imageFolderRelative;
    // Creates the run folder along with the image folder; the page saved later needs it, since
    // QSaveFile does not create directories.
    QDir().mkpath(imageFolder);
    const QString pagePath = runFolder + QLatin1Char('/') + category + QStringLiteral(".html");

    StopPreviewCalculation();
    MP_UI_SetBrowserMode(2);
    // Clears an earlier key press, which would otherwise bring up the cancel question right after
    // the first preset.
    MP_UI_SetEscapePressed(0);
    HDRPresetGroupBox *before = GetLastHighlightedPreset();
    int total = 0;
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible)
            ++total;

    QStringList images;
    // Entry 0 is the master image without a preset. The presets follow from 1, as done is raised
    // before their names are formed.
    images.append(QStringLiteral("000_") + PresetGallery::SafeFileNamePart(tr("Originalbild")) + QStringLiteral(".jpg"));
    {
        int w = 0, h = 0;
        if (const unsigned short *master = host->MasterImage(&w, &h))
            host->WriteResultImage(imageFolder + images.front(), master, w, h);
    }
    MP_UI_SetBrowserElapsedTime(0.0f);
    const double start = MP_getTimeStamp();
    double paused = 0.0;
    int done = 0;
    // Iterates over a copy because processEvents and the question box can run handlers that change
    // the member vector, which would invalidate its iterators.
    const std::vector<HDRPresetGroupBox *> tiles = m_vecPresetGroupBoxes;
    for (HDRPresetGroupBox *tile : tiles) {
        if (!tile->m_bVisible)
            continue;
        // Reports the presets finished so far, before this one is counted: with four tiles the
        // values are 0, 0.25, 0.5 and 0.75.
        MP_UI_SetBrowserProgress(total > 0 ? float(done) / float(total) : 0.0f);
        ++done;
        applyTile(tile);
        const QString name = PresetGallery::EntryFileName(done, tile->GetPostProcessing()->GetTitleText());
        images.append(name);
        int w = 0, h = 0;
        if (const unsigned short *result = host->DisplayedResultImage(&w, &h))
            host->WriteResultImage(imageFolder + name, result, w, h);
        // The loop blocks the event loop, so pending input is handled here, before the escape flag
        // is read.
        QCoreApplication::processEvents();
        // Time spent in the cancel question is taken off: 10000 ms since the start with 4000 ms of
        // waiting shows as 6000.
        MP_UI_SetBrowserElapsedTime(float(MP_getElapsedMs(start) - paused));
        if (MP_UI_GetEscapePressed()) {
            const double questionStart = MP_getTimeStamp();
            MP_UI_SetBrowserMode(0);
            HDRMessageBox box(this, QMessageBox::Question, tr("Berechnung abbrechen?"),
                              tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?"), tr("Ja"), tr("Nein"));
            box.setStyleSheet(questionStyle);
            GUI::RunModal(box);
            // Leaving the loop does not drop the run: the state is put back and the page is built
            // from the images listed so far.
            if (box.isYesClicked())
                break;
            // Without this reset the same key press would raise the question again after the next
            // preset.
            MP_UI_SetEscapePressed(0);
            MP_UI_SetBrowserMode(2);
            paused += MP_getElapsedMs(questionStart);
        }
    }
    MP_UI_SetBrowserMode(0);
    // Events ran during the loop, so the tile is applied only if the dock still lists it.
    if (before && IndexOf(before) >= 0)
        applyTile(before);
    if (getApplicationSettings()->m_bPreviewMode != previewMode)
        host->TogglePreviewMode();
    host->RestorePreviewViewState();
    UpdateAllPreviews(1);

    PresetGallery::SPage page;
    page.heading = QStringLiteral("%1 %2").arg(product, edition);
    page.galleryWord = tr("Gallery");
    page.category = category;
    page.imageFolder = imageFolderRelative;
    page.images = images;
    page.cameraWord = tr("Kamera");
    page.isoWord = tr("ISO");
    // Without a series or master exposure the camera model and ISO keep the defaults of SPage.
    if (g_pExposureSeries && g_pExposureSeries->Master()) {
        page.cameraModel = g_pExposureSeries->Master()->GetCameraModel();
        page.iso = g_pExposureSeries->Master()->m_iISO;
    }
    page.createdWithWord = tr("created with");
    page.homepageUrl = host->HomepageUrl();
    // Has to be changed together with the limits in versionRule, which hold the same two versions
    // in packed form.
    page.versionText = MP_UI_GetVideoEdition() ? QStringLiteral("V1.14.03607") : QStringLiteral("V1.12.03607");
    // The C locale gives English day and month names whatever the user's language. The date is the
    // one read at the start, so it matches the folder name even if the run passes midnight.
    page.dateText = QLocale::c().toString(today, QStringLiteral("ddd MMM d yyyy"));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write does
    // not leave half a page under the final name.
    QSaveFile file(pagePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(PresetGallery::BuildPage(page).toUtf8());
        if (!file.commit())
            std::printf("HDRPresetsDockWidget::galleryButtonClicked() -> the page %s could not be written\n",
                        qPrintable(pagePath));
    }
    m_strLastGalleryPage = pagePath;
    QDesktopServices::openUrl(QUrl::fromLocalFile(pagePath));
}
