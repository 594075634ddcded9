/*
 * Ties a tile's buttons, its picture and its post-processing chain together. SetPresetFile loads
 * the chain from disk, CalculatePreview runs it on the global exposure series and hands the result
 * to the label, and the slots save, rename or reset the chain in place. Copying, deleting and
 * moving concern the tile list, so those slots count the action and emit a signal, leaving the
 * work to the receiver. The modified state has no field of its own: it is the enabled state of the
 * reset button, which SetModified writes and IsModified reads.
 */
#include "docks/presets/HDRPresetGroupBox.h"

#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/presets/IPresetsDockHost.h"
#include "postprocessing/PostProcessedPreview.h"
#include "docks/presets/PresetsScreen.h"
#include "engine/settings/MP_preferences.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace {
namespace preset_tile {
int widthStep(int screenWidth) { return screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50; }
} // namespace preset_tile
} // namespace

using namespace preset_tile;

QSize HDRPresetGroupBox::PictureSizeForScreen(int screenWidth)
{
    const int e = widthStep(screenWidth);
    // The height grows by three quarters of the width step. Multiplying before the integer
    // division matters: a step of 50 gives 150 / 4 = 37, while 50 / 4 * 3 would give 36.
    return QSize(234 + e, 170 + 3 * e / 4);
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget *parent, bool editable)
    : QGroupBox(parent), m_bEditable(editable), m_pPostProcessing(new CPostProcessing)
{
    auto *layout = new QHBoxLayout(this);
    // The layout pins the box to its size hint. The picture is the one item added to it, so the
    // fixed picture size decides the tile size, and showing or hiding buttons does not resize the
    // tile.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLabel = new HDRExposureLabel(this);
    m_pLabel->setFixedSize(PictureSizeForScreen(MP_UI_GetScreenWidth()));
    m_pLabel->m_bStayHighlighted = true;
    m_pLabel->m_iBorderWidth = 3;
    // labelClicked names both a slot without arguments and a signal with a tile argument.
    // qOverload<> picks the slot, which then emits the signal with this tile.
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));
    layout->addWidget(m_pLabel);

    const QSize buttonSize = PresetsScreen::Large() ? QSize(18, 26) : QSize(18, 18);
    auto makeButton = [this, buttonSize](const char *icon, const QString &tip, void (HDRPresetGroupBox::*slot)()) {
        auto *button = new QPushButton(this);
        button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        button->setMaximumSize(buttonSize);
        button->setToolTip(GUI::ToolTipHtml(tip));
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_pCopyButton = makeButton("PresetCopy", tr("Duplizieren"), &HDRPresetGroupBox::copyClicked);
    m_pReloadButton = makeButton("PresetToDefault", tr("Zurücksetzen"), &HDRPresetGroupBox::reloadButtonClicked);
    // On a tile that is not editable these three pointers stay null, so code that touches them has
    // to test first. Copy and reset exist on both kinds.
    if (editable) {
        m_pSaveButton = makeButton("PresetSave", tr("Einstellungen speichern"), &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = makeButton("PresetEdit", tr("Umbenennen"), &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = makeButton("PresetDelete", tr("Löschen"), &HDRPresetGroupBox::deleteClicked);
    }
    HideButtons();
    setStyleSheet((PresetsScreen::Large() ? QStringLiteral("QGroupBox {  padding-top: 13px;  padding-bottom: -7px; }")
                           : QStringLiteral("QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }"))
                  + QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
}

// The chain was created without a parent and has to be deleted here; the label and buttons go with
// their Qt parent.
HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

QString HDRPresetGroupBox::GetFileName() const
{
    const QString &path = m_pPostProcessing->m_strFilePath;
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole string is the name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool HDRPresetGroupBox::readChain()
{
    const bool ok = m_pPostProcessing->Read();
    m_bInvalid = !ok;
    return ok;
}

void HDRPresetGroupBox::SetPresetFile(const QString &filePath)
{
    m_bUserPreset = filePath.contains(QStringLiteral("_vu_"));
    if (m_pRenameButton)
        m_pRenameButton->hide();
    // A freshly bound chain carries no edits, so a tile that is bound again also drops the
    // modified state of its previous preset.
    m_pReloadButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    if (m_pDeleteButton)
        m_pDeleteButton->hide();
    // The path has to be set before the read, and the title is taken after it because its text
    // comes from the chain.
    m_pPostProcessing->SetFilePath(filePath);
    readChain();
    setTitle(m_pPostProcessing->GetTitleText());
}

void HDRPresetGroupBox::SetHighlighted(bool on)
{
    // Selection changes walk every tile; a style sheet set anew on each of
    // hundreds of pictures costs more than the pictures themselves.
    if (m_bHighlightStyled && m_pLabel->m_bHighlighted == on)
        return;
    m_pLabel->setHighlight(on);
    // Taken from the label instead of simply set to true, so the early return above applies only
    // while the label reports its highlight style as enabled.
    m_bHighlightStyled = m_pLabel->m_bHighlightEnabled;
}

bool HDRPresetGroupBox::IsHighlighted() const { return m_pLabel->m_bHighlighted; }

void HDRPresetGroupBox::HideButtons()
{
    for (QPushButton *button : {m_pRenameButton, m_pReloadButton, m_pSaveButton, m_pCopyButton, m_pDeleteButton})
        if (button)
            button->hide();
    m_pLabel->applyHighlightStyle(false);
    // The label keeps its highlight flag but no longer shows it. Clearing this field makes the
    // next SetHighlighted restyle the picture even if it passes the same value.
    m_bHighlightStyled = false;
}

void HDRPresetGroupBox::ClearPreview() { m_pLabel->clear(); }

void HDRPresetGroupBox::UpdatePreviewPixmap()
{
    // Runs no chain: it shows what the preview buffer holds at this moment, so this tile's chain
    // must have been the last one processed into it.
    const QPixmap pixmap = createPreviewBufferPixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

bool HDRPresetGroupBox::CalculatePreview()
{
    CExposureSeries *series = g_pExposureSeries;
    if (!series)
        return false;
    m_pPostProcessing->SetExposureSeries(series);
    const QSize picture = m_pLabel->size();
    // Refills the buffer from the series' preview image at picture size. Process works on that
    // buffer, so without this step it would start from the result of an earlier run.
    if (!scalePreviewBuffer(series->m_pPreviewImage, QSize(series->m_iPreviewWidth, series->m_iPreviewHeight),
                            picture, true))
        return false; // no memory for the array: the old picture stays
    // Zero means success. The chain is given the full image size of the series here, not the size
    // of the picture.
    if (m_pPostProcessing->Process(series->m_iWidth, series->m_iHeight, true) != 0)
        return false;
    const QPixmap pixmap = createPreviewBufferPixmap(false, true);
    if (pixmap.isNull())
        return false;
    m_pLabel->setPixmap(pixmap);
    return true;
}

// Also changes what IsModified answers, as that reads this button; unlike SetModified it leaves
// the save button alone.
void HDRPresetGroupBox::SetReloadEnabled(bool on) { m_pReloadButton->setEnabled(on); }

void HDRPresetGroupBox::SetModified(bool on)
{
    m_pReloadButton->setEnabled(on);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(on);
}

bool HDRPresetGroupBox::IsModified() const { return m_pReloadButton->isEnabled(); }

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload
        && !GUI::SecurityQuery(this, tr("Voreinstellung zurücksetzen"),
                               tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                   .arg(m_pPostProcessing->GetDisplayText().toHtmlEscaped()),
                               tr("Ja"), tr("Nein"), true, true))
        return;
    // The chain is read again and the modified state cleared before the signal goes out, so
    // receivers of labelClicked already see the stored preset.
    readChain();
    m_pPostProcessing->m_bSourceChanged = bForceUpdate;
    SetModified(false);
    emit labelClicked(this);
    SetHighlighted(true);
}

void HDRPresetGroupBox::saveClicked()
{
    if (!m_pPostProcessing->Write(false)) {
        // The edits are not on disk: the tile stays modified and says why.
        GUI::ShowMessageBox(this, tr("Voreinstellung speichern"),
                            tr("Die Voreinstellung konnte nicht gespeichert werden:") + QStringLiteral("<br/>")
                                + m_pPostProcessing->GetLastError().toHtmlEscaped(),
                            tr("Ok"));
        return;
    }
    SetModified(false);
}

void HDRPresetGroupBox::renameClicked()
{
    const QString name = GUI::InputQuery(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                         m_pPostProcessing->GetDisplayText(), tr("OK"), tr("Abbrechen"));
    if (name.isNull())
        return;
    HDRPresetsDockWidget::Host()->AddStatisticValue(QStringLiteral("m_iPresetRenamed"));
    const QString before = m_pPostProcessing->m_strDisplayName;
    // The new name is set first because Write stores the chain as it stands. If that fails the old
    // name is put back; the box title needs no such step, as it changes only after a successful
    // write.
    m_pPostProcessing->SetDisplayName(name);
    if (!m_pPostProcessing->Write(false)) {
        m_pPostProcessing->SetDisplayName(before);
        GUI::ShowMessageBox(this, tr("Voreinstellung umbenennen"),
                            tr("Die Voreinstellung konnte nicht gespeichert werden:") + QStringLiteral("<br/>")
                                + m_pPostProcessing->GetLastError().toHtmlEscaped(),
                            tr("Ok"));
        return;
    }
    setTitle(m_pPostProcessing->GetTitleText());
    // The write stored pending edits together with the name, so nothing is left to save or reset.
    SetModified(false);
}

void HDRPresetGroupBox::copyClicked()
{
    const QString name =
        GUI::InputQuery(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                        m_pPostProcessing->GetDisplayText() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")"),
                        tr("OK"), tr("Abbrechen"));
    if (name.isNull())
        return;
    HDRPresetsDockWidget::Host()->AddStatisticValue(QStringLiteral("m_iPresetCreated"));
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!GUI::SecurityQuery(this, tr("Voreinstellung löschen"),
                            tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                                .arg(m_pPostProcessing->GetDisplayText().toHtmlEscaped()),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    HDRPresetsDockWidget::Host()->AddStatisticValue(QStringLiteral("m_iPresetDeleted"));
    // A receiver may remove this tile, so keep the emit as the last statement and use no members
    // after it.
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked()
{
    HDRPresetsDockWidget::Host()->AddStatisticValue(QStringLiteral("m_iPresetResorted"));
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    HDRPresetsDockWidget::Host()->AddStatisticValue(QStringLiteral("m_iPresetResorted"));
    emit movePresetDownClicked(this);
}
