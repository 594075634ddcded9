// User presets (new file names, copies, adoption of written files, deletion
// and order) and the dock's part of a project.
#include "docks/presets/HDRPresetsDockWidget.h"
#include "platform/PlatformFiles.h"

#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "docks/presets/HDRPresetGroupBox.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

namespace {
namespace presets_manage {
// Highest number a six-digit user preset name can carry; beyond it a
// seven-digit name would sort before the six-digit ones.
constexpr int kMaxUserPresetNumber = 999999;
} // namespace presets_manage
} // namespace

// Names the next user preset after the last one in the folder. The numbers are padded to six
// digits, so name order is number order: after a stem with 000012 comes 13, written as 000013.
// Gaps left by deleted presets below the last number are not refilled, which keeps a new preset at
// the end of the list.
QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = UserFolder();
    const QString stem = PresetPrefix() + QStringLiteral("_vu_");
    const QStringList files = ListPresetFiles(folder, stem + QStringLiteral("*.ini"));
    int number = 0;
    if (!files.isEmpty()) {
        QString rest = files.last();
        rest.remove(stem);
        rest.remove(QStringLiteral(".ini"));
        bool ok = false;
        const int last = rest.toInt(&ok);
        number = (ok && last >= 0) ? last + 1 : 0;
    }
    // A name that is taken (a last name that is not a number, files made
    // meanwhile) is never overwritten: the next free number follows.
    auto pathOf = [&](int n) { return folder + stem + QStringLiteral("%1.ini").arg(n, 6, 10, QLatin1Char('0')); };
    // The search stops at the highest number even if that name is taken, so the caller has to
    // check the returned path before it writes.
    while (number < presets_manage::kMaxUserPresetNumber && QFile::exists(pathOf(number)))
        ++number;
    return pathOf(number);
}

// Copies a look by way of a temporary file: the chain is written there, renamed to its final name,
// and then given its display name and category. A chain that fails to write therefore never
// appears under a preset name.
void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName)
{
    if (!pPresetGroupBox)
        return;
    CPostProcessing *chain = pPresetGroupBox->GetPostProcessing();
    const QString newPath = createNewPresetFilePath();
    const QString tempPath = UserFolder() + QStringLiteral("temp.ini");
    QDir().mkpath(UserFolder());
    chain->m_uiTimeStamp = UniqueTimeStamp();
    QString error;
    // A leftover from an interrupted copy would otherwise still lie under this name.
    QFile::remove(tempPath);
    if (!chain->WriteTo(tempPath, false)) {
        error = chain->GetLastError();
    } else if (QFile::exists(newPath) || !QFile::rename(tempPath, newPath)) {
        error = tr("Die Datei %1 konnte nicht angelegt werden.").arg(newPath);
    } else if (!Platform::writeSettingsFile(newPath, [&](QSettings &file) {
                   // The copy leaves the category of its model: a copied "landscape" look is
                   // counted and shown under the user toggle.
                   file.setValue(QStringLiteral("DisplayName"), DisplayName);
                   file.setValue(QStringLiteral("Category"), QStringLiteral("user"));
               })) {
        error = tr("Die Datei %1 konnte nicht angelegt werden.").arg(newPath);
    }
    if (!error.isEmpty()) {
        QFile::remove(tempPath);
        // The message is rich text because of the line break, so characters such as & or < in a
        // path have to be escaped.
        GUI::ShowMessageBox(this, tr("Voreinstellung kopieren"),
                            tr("Die Kopie konnte nicht gespeichert werden:") + QStringLiteral("<br/>")
                                + error.toHtmlEscaped(),
                            tr("Ok"));
        return;
    }
    createNewPresetFromFilePath(newPath);
}

// Returns a second count that no tile carries at the moment. A hit raises the stamp and starts the
// scan again, because the raised value may belong to a tile already passed: with tiles at 1001 and
// 1000 and a clock at 1000, the result is 1002.
quint32 HDRPresetsDockWidget::UniqueTimeStamp() const
{
    quint32 stamp = Now();
    for (bool taken = true; taken;) {
        taken = false;
        for (const HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
            if (tile->GetPostProcessing()->m_uiTimeStamp == stamp) {
                taken = true;
                ++stamp;
                break;
            }
    }
    return stamp;
}

// Adds a tile for a file already on disk and brings it into view. The toggles are updated first,
// because the user toggle may have been disabled until now and would ignore the click.
void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox *tile = CreatePresetGroupBox(FilePath, true);
    EnableFilterButtons();
    // Under toggle 0 or the user toggle the filter can stay as it is. Any other category would
    // hide the new preset, so the user toggle is pressed, quietly, to keep the first user look
    // from being applied.
    if (m_FilterButtons.value(0)->isChecked() || m_FilterButtons.value(1)->isChecked())
        ArrangePresetGroupBoxes();
    else
        clickFilterButtonQuietly(1);
    tile->reloadClicked(true, false);
    // New tiles are appended to the vector and so stand last in the list.
    ScrollToEnd();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox *) { EnableFilterButtons(); }

// Removes the file and the tile, then finds a filter and a look that still exist.
void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    const int index = IndexOf(pPresetGroupBox);
    if (index < 0)
        return;
    // Has to be asked before the tile leaves the vector.
    const bool wasSelected = pPresetGroupBox->IsHighlighted();
    QFile::remove(pPresetGroupBox->GetPostProcessing()->m_strFilePath);
    // Out of the vector first, so that the loops below no longer meet the tile. The object itself
    // has to outlive this call, since its own signal is still running; hence deleteLater().
    m_vecPresetGroupBoxes.erase(m_vecPresetGroupBoxes.begin() + index);
    pPresetGroupBox->hide();
    pPresetGroupBox->setParent(nullptr);
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    _QPushButton *userToggle = m_FilterButtons.value(1);
    // The user filter is given up only when it is active and has just lost its last preset.
    // Pressing toggle 0 then also picks a look, through filterButtonClicked().
    if (userToggle->isEnabled() || !userToggle->isChecked()) {
        ArrangePresetGroupBoxes();
        if (wasSelected)
            ActivateFirstVisiblePreset();
    } else {
        m_FilterButtons.value(0)->click();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox) { movePreset(pPresetGroupBox, -1); }

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    movePreset(pPresetGroupBox, +1);
}

// Moves a tile one place up (-1) or down (+1) and makes the order last by exchanging the file
// paths, since the tiles are built in file name order at the next start.
void HDRPresetsDockWidget::movePreset(HDRPresetGroupBox *tile, int direction)
{
    const int p = IndexOf(tile);
    if (p < 0)
        return;
    const QString category = tile->GetPostProcessing()->m_strCategory;
    bool sameCategoryBeyond = false;
    // Looks for a tile of the same category further on; without one the move is dropped. A hit
    // also proves that the neighbour index used below lies inside the vector.
    for (int i = p + direction; i >= 0 && i < GetPresetCount(); i += direction)
        if (m_vecPresetGroupBoxes[size_t(i)]->GetPostProcessing()->m_strCategory == category) {
            sameCategoryBeyond = true;
            break;
        }
    if (!sameCategoryBeyond)
        return;
    const int q = p + direction;
    std::swap(m_vecPresetGroupBoxes[size_t(p)], m_vecPresetGroupBoxes[size_t(q)]);
    CPostProcessing *atP = m_vecPresetGroupBoxes[size_t(p)]->GetPostProcessing();
    CPostProcessing *moved = m_vecPresetGroupBoxes[size_t(q)]->GetPostProcessing();
    // The path stays with the position. If X with file 3 moves down past Y with file 4, Y now owns
    // file 3 and X file 4, and both chains have to be written again.
    std::swap(atP->m_strFilePath, moved->m_strFilePath);
    // Both writes run before either result is tested, so a failure of the first does not keep the
    // second from being saved.
    const bool first = atP->Write(false);
    const bool second = moved->Write(false);
    if (!first || !second)
        GUI::ShowMessageBox(this, tr("Voreinstellung verschieben"),
                            tr("Die neue Reihenfolge konnte nicht vollständig gespeichert werden:")
                                + QStringLiteral("<br/>")
                                + (first ? moved->GetLastError() : atP->GetLastError()).toHtmlEscaped(),
                            tr("Ok"));
    ArrangePresetGroupBoxes();
}

// ---- project data ---------------------------------------------------------------------------------

void HDRPresetsDockWidget::SaveProject(QSettings *projectFile, const QString &dataFolder)
{
    // Stays -1 if no tile is framed; LoadProject() then marks none. With several framed, the last
    // one counts.
    int selected = -1;
    for (int i = 0; i < GetPresetCount(); ++i)
        if (m_vecPresetGroupBoxes[size_t(i)]->IsHighlighted())
            selected = i;
    projectFile->setValue(QStringLiteral("PresetsDock/Selected"), selected);
    projectFile->setValue(QStringLiteral("PresetsDock/ScrollVerPos"),
                          m_pScrollAreaPresets->verticalScrollBar()->value());
    projectFile->setValue(QStringLiteral("PresetsDock/ScrollHorPos"),
                          m_pScrollAreaPresets->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        projectFile->setValue(QStringLiteral("Filter/Button%1").arg(i), m_FilterButtons.at(i)->isChecked());

    // Every side file an earlier save wrote goes, add-on ones included. A
    // stale file that stays would be read back as a changed preset, and a
    // changed preset that is not written would be lost: both make the save
    // fail, so that the project writer keeps the previous project.
    const QDir data(dataFolder);
    // The second pattern catches add-on files, whose prefix is their own. Its list is read only
    // after the first pattern's files are gone, so a file that matches both is not removed twice.
    for (const QString &pattern : {PresetPrefix() + QStringLiteral("_*.ini"), QStringLiteral("*_va_*.ini")})
        for (const QString &file : ListPresetFiles(dataFolder, pattern))
            if (!QFile::remove(data.filePath(file)))
                reportProjectSaveFailure(data.filePath(file));
    for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        if (!tile->IsModified())
            continue;
        CPostProcessing *chain = tile->GetPostProcessing();
        const QString path = dataFolder + QLatin1Char('/') + tile->GetFileName();
        if (!chain->WriteTo(path, false))
            reportProjectSaveFailure(path + QStringLiteral(": ") + chain->GetLastError());
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings *projectFile, const QString &dataFolder)
{
    const int selected = projectFile->value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
    for (int i = 0; i < GetPresetCount(); ++i) {
        // Marks the saved look only; the frame and the picture follow in UpdateAllPreviews(),
        // which looks for this flag.
        m_vecPresetGroupBoxes[size_t(i)]->m_bCalculated = i == selected;
        m_vecPresetGroupBoxes[size_t(i)]->SetHighlighted(false);
    }
    // The scroll values wait here until UpdateAllPreviews() applies them once.
    m_iPendingScrollVer = projectFile->value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
    m_iPendingScrollHor = projectFile->value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

    QStringList files;
    for (const QString &pattern : {PresetPrefix() + QStringLiteral("_v%1_*.ini").arg(2),
                                   PresetPrefix() + QStringLiteral("_vu_*.ini"), QStringLiteral("*_va_*.ini")})
        files += ListPresetFiles(dataFolder, pattern);
    for (const QString &file : files) {
        const QString sidePath = dataFolder + QLatin1Char('/') + file;
        HDRPresetGroupBox *found = nullptr;
        // movePreset() exchanges file names among tiles, so a name does not identify a user or
        // add-on preset for good. Those are matched by time stamp, system presets by file name.
        if (file.contains(QStringLiteral("_vu_")) || file.contains(QStringLiteral("_va_"))) {
            const bool user = file.contains(QStringLiteral("_vu_"));
            const QSettings side(sidePath, QSettings::IniFormat);
            const quint32 stamp = side.value(QStringLiteral("TimeStamp"), 0).toUInt();
            for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes) {
                // User side files go to user tiles, add-on side files to
                // add-on tiles (editable, not the user's) only.
                const bool kindMatches = user ? tile->m_bUserPreset : (tile->m_bEditable && !tile->m_bUserPreset);
                if (kindMatches && tile->GetPostProcessing()->m_uiTimeStamp == stamp) {
                    found = tile;
                    break;
                }
            }
        } else {
            for (HDRPresetGroupBox *tile : m_vecPresetGroupBoxes)
                if (!tile->m_bUserPreset && tile->GetFileName() == file) {
                    found = tile;
                    break;
                }
        }
        // A side file whose preset no longer exists here is passed over.
        if (!found)
            continue;
        CPostProcessing *chain = found->GetPostProcessing();
        const QString own = chain->m_strFilePath;
        // The path is lent to Read() only. Left in place, a later move or deletion of the preset
        // would work on the file in the project folder.
        chain->m_strFilePath = sidePath;
        chain->Read();
        chain->m_strFilePath = own;
        // SaveProject() deletes the old side files and writes only modified tiles, so without this
        // mark the look would vanish from the project at the next save.
        found->SetModified(true);
    }

    for (int i = 0; i < m_FilterButtons.size(); ++i)
        m_FilterButtons.at(i)->setChecked(projectFile->value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
    EnableFilterButtons();
    // The project may come from a setup with user presets while none exist here. Toggle 0 takes
    // over, since the user filter would show an empty list.
    if (!m_FilterButtons.value(1)->isEnabled() && m_FilterButtons.value(1)->isChecked()) {
        m_FilterButtons.value(0)->setChecked(true);
        m_FilterButtons.value(1)->setChecked(false);
    }
    filterButtonClicked();
}
