/*
 * Merges two presets into a new user preset and previews the outcome live. Each time the dialog is
 * shown, both lists are filled from the presets dock and a new result path is fetched. Each choice
 * then writes both chains to temporary files, reads them one after the other into a single chain,
 * writes that to the result path and redraws the three tiles. Confirming rewrites the result under
 * the entered name and hands its path to the dock. done() clears up, and the confirmed flag
 * decides whether the result file stays.
 */
#include "docks/presets/HDRPresetCombineWindow.h"
#include "gui/GUIFit.h"

#include "postprocessing/CPostProcessing.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/presets/IPresetsDockHost.h"
#include "docks/presets/PresetsScreen.h"
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

// Working copy of the preset chosen in list A, rewritten at each choice and removed in done(). The
// name is appended directly, so UserFolder() has to end in a separator.
QString HDRPresetCombineWindow::TempPathA() { return HDRPresetsDockWidget::UserFolder() + QStringLiteral("_tempA.ini"); }

QString HDRPresetCombineWindow::TempPathB() { return HDRPresetsDockWidget::UserFolder() + QStringLiteral("_tempB.ini"); }

// Builds the controls only; the lists stay empty until showEvent(). The dock pointer is used there
// without a check, so it must not be null and must outlive the window.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto *column = new QVBoxLayout;
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    auto *page = new QWidget(m_pTabWidget);
    page->setObjectName(QStringLiteral("combine_addition"));
    page->setStyleSheet(GUI::ResolveStyle(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
    // In its tab before the controls are made: a filled page moved in
    // afterwards would be styled twice.
    m_pTabWidget->addTab(page, tr("Addieren"));
    auto *pageLayout = new QVBoxLayout(page);
    // The page takes exactly the size its contents ask for and can't be stretched.
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The signal is connected while the list is still empty, so code that fills it later has to
    // block signals.
    auto makeCombo = [this, page](const QString &tip) {
        auto *combo = new GUI::CComboBox(page);
        combo->setToolTip(GUI::ToolTipHtml(tip));
        combo->setMaxVisibleItems(15);
        combo->setFixedHeight(PresetsScreen::Large() ? 32 : 24);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRPresetCombineWindow::presetSelected);
        return combo;
    };
    auto makeTile = [page](const QString &tip) {
        auto *tile = new HDRPresetGroupBox(page, true);
        tile->setToolTip(GUI::ToolTipHtml(tip));
        tile->GetLabel()->m_bHighlightEnabled = false;
        tile->HideButtons();
        return tile;
    };
    m_pComboBoxA = makeCombo(tr("PostProcessing Preset A"));
    m_pTileA = makeTile(tr("tooltip Preset Groupbox A"));
    m_pComboBoxB = makeCombo(tr("PostProcessing Preset B"));
    m_pTileB = makeTile(tr("tooltip Preset Groupbox B"));
    m_pResultTile = makeTile(tr("tooltip Preset Groupbox Result"));
    m_pResultTile->GetLabel()->setFixedSize(504, 320);

    auto *row = new QHBoxLayout;
    auto *columnA = new QVBoxLayout;
    columnA->addWidget(m_pComboBoxA);
    columnA->addWidget(m_pTileA);
    row->addLayout(columnA);
    row->addSpacing(10);
    auto *addSymbol = new QLabel(page);
    addSymbol->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    addSymbol->setAlignment(Qt::AlignCenter);
    addSymbol->setScaledContents(false);
    row->addWidget(addSymbol);
    row->addSpacing(10);
    auto *columnB = new QVBoxLayout;
    columnB->addWidget(m_pComboBoxB);
    columnB->addWidget(m_pTileB);
    row->addLayout(columnB);
    pageLayout->addLayout(row);
    pageLayout->addWidget(m_pResultTile, 0, Qt::AlignHCenter);
    // Connected after the page was added: the first tab added becomes the current one and would
    // otherwise call tabChanged() during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QWidget(this), 1);
    const QSize buttonSize = PresetsScreen::Large() ? QSize(136, 40) : QSize(76, 34);
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    m_pCombineButton->setToolTip(GUI::ToolTipHtml(tr("Kombinieren ausführen")));
    m_pCombineButton->setFixedSize(buttonSize);
    // Has to follow setFixedSize(), which would undo the widening.
    GUI::WidenToText(m_pCombineButton);
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetAcceptButtonStyle(m_pCombineButton);
    m_pCombineButton->setFocus();
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(GUI::ToolTipHtml(tr("Kombinieren abbrechen")));
    m_pCancelButton->setFixedSize(buttonSize);
    GUI::WidenToText(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttons->addWidget(m_pCombineButton);
    buttons->addWidget(m_pCancelButton);
    column->addLayout(buttons);
    mainLayout()->addLayout(column);
    createInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

void HDRPresetCombineWindow::showEvent(QShowEvent *event)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    // Kept before the text is replaced below; done() puts it back.
    m_strRememberedInfo = host ? host->InfoDockHtml() : QString();
    // Changing the tab sets the info text through tabChanged(). When tab 0 is already current no
    // signal comes, so the other branch does the same work directly.
    if (m_pTabWidget->currentIndex() != 0) {
        m_pTabWidget->setCurrentIndex(0);
    } else {
        if (host)
            host->SetInfoDockText(tr("HDRPresetCombineWindow Addition"));
        if (host && infoBrowser())
            infoBrowser()->setHtml(host->InfoDockHtml());
    }
    // Needed before presetSelected() runs below, as that writes the combination to this path.
    m_strResultPath = m_pPresetsDock->createNewPresetFilePath();
    m_bConfirmed = false;
    {
        // Without the blockers, filling the lists would run presetSelected() on the way, with its
        // file writes and previews, while the lists are incomplete.
        const QSignalBlocker blockA(m_pComboBoxA);
        const QSignalBlocker blockB(m_pComboBoxB);
        m_pComboBoxA->clear();
        m_pComboBoxB->clear();
        int selectedEntry = 0;
        for (int i = 0; i < m_pPresetsDock->GetPresetCount(); ++i) {
            const HDRPresetGroupBox *tile = m_pPresetsDock->GetPresetGroupBox(i);
            if (tile->m_bInvalid)
                continue;
            // The count before adding is the row this tile is about to get. Rows and dock indices
            // differ once an invalid tile is skipped: with tile 1 invalid and tile 2 highlighted,
            // the row is 1 and its stored data is 2. If several are highlighted, the last one
            // wins.
            if (tile->IsHighlighted())
                selectedEntry = m_pComboBoxA->count();
            m_pComboBoxA->addItem(tile->title(), i);
            m_pComboBoxB->addItem(tile->title(), i);
        }
        // List B stays on its first row, so at opening both lists can name the same preset.
        m_pComboBoxA->setCurrentIndex(m_pComboBoxA->count() > 0 ? selectedEntry : -1);
    }
    // Nothing to combine without a valid preset.
    m_pCombineButton->setEnabled(m_pComboBoxA->count() > 0);
    // The signals were blocked, so the first combination is made by hand; the argument is ignored.
    presetSelected(-1);
    // Measured only now that the tiles have been given their presets.
    m_pComboBoxA->setFixedWidth(m_pTileA->sizeHint().width());
    m_pComboBoxB->setFixedWidth(m_pTileB->sizeHint().width());
    HDRInfoDialog::showEvent(event);
}

// Rebuilds the combination from the current rows of both lists, whichever of them changed.
void HDRPresetCombineWindow::presetSelected(int)
{
    HDRPresetGroupBox *tileA = m_pPresetsDock->GetPresetGroupBox(m_pComboBoxA->currentData().toInt());
    HDRPresetGroupBox *tileB = m_pPresetsDock->GetPresetGroupBox(m_pComboBoxB->currentData().toInt());
    // The row check is needed besides the null check: an empty list has no data, which toInt()
    // turns into 0, a valid-looking dock index.
    if (m_pComboBoxA->currentIndex() < 0 || m_pComboBoxB->currentIndex() < 0 || !tileA || !tileB)
        return;
    QDir().mkpath(HDRPresetsDockWidget::UserFolder());
    // The tiles here load these copies, so the dock's own tiles are only read from.
    tileA->GetPostProcessing()->WriteTo(TempPathA(), false);
    tileB->GetPostProcessing()->WriteTo(TempPathB(), false);
    for (auto [tile, path] : {std::pair{m_pTileA, TempPathA()}, std::pair{m_pTileB, TempPathB()}}) {
        tile->SetPresetFile(path);
        tile->HideButtons();
        tile->CalculatePreview();
    }
    QFile::remove(m_strResultPath);
    CPostProcessing combined;
    // Both files are read into the same object, A before B, so swapping the choices swaps the
    // reading order.
    combined.ReadOperatorsFrom(TempPathA());
    combined.ReadOperatorsFrom(TempPathB());
    // Proposed name, also offered when confirming: "Soft" and "Warm" give "Soft + Warm".
    combined.SetDisplayName(m_pTileA->GetPostProcessing()->GetDisplayText() + QStringLiteral(" + ")
                            + m_pTileB->GetPostProcessing()->GetDisplayText());
    combined.SetCategory(QStringLiteral("user"));
    // Written before the user confirms because the result tile loads its preset from a file.
    combined.WriteTo(m_strResultPath, false);
    m_pResultTile->SetPresetFile(m_strResultPath);
    m_pResultTile->HideButtons();
    m_pResultTile->CalculatePreview();
}

void HDRPresetCombineWindow::confirmClicked()
{
    CPostProcessing *result = m_pResultTile->GetPostProcessing();
    const QString name = GUI::InputQuery(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                                         result->GetDisplayText(), tr("OK"), tr("Abbrechen"));
    // Only a null string stops here; the window then stays open with the combination unchanged.
    if (name.isNull())
        return;
    result->SetDisplayName(name);
    // A time stamp of its own: the project reader finds a changed user
    // preset by it, and two combinations must not share one.
    result->m_uiTimeStamp = m_pPresetsDock->UniqueTimeStamp();
    // Replaces the preview's file, now with the final name and time stamp. On failure the window
    // stays open and unconfirmed, so a later cancel still removes the file.
    if (!result->WriteTo(m_strResultPath, false)) {
        GUI::ShowMessageBox(this, tr("Voreinstellungen kombinieren"),
                            tr("Die Kombination konnte nicht gespeichert werden:") + QStringLiteral("<br/>")
                                + result->GetLastError().toHtmlEscaped(),
                            tr("Ok"));
        return;
    }
    // Must be set before done(), which would otherwise delete the file the dock is given below.
    m_bConfirmed = true;
    done(QDialog::Accepted);
    HDRPresetsDockWidget::Host()->AddStatisticValue(QStringLiteral("m_iPresetCreated"));
    m_pPresetsDock->createNewPresetFromFilePath(m_strResultPath);
}

// QDialog's reject() ends in done(), where the files are removed.
void HDRPresetCombineWindow::cancelClicked() { reject(); }

void HDRPresetCombineWindow::tabChanged(int index)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    if (!host)
        return;
    if (index == 0)
        host->SetInfoDockText(tr("HDRPresetCombineWindow Addition"));
    // Read back from the host after the text was set, so the dialog's browser shows what the info
    // dock holds.
    if (infoBrowser())
        infoBrowser()->setHtml(host->InfoDockHtml());
}

// Common end of accepting and cancelling: restores the info text and removes the temporary files
// before the base class closes the dialog.
void HDRPresetCombineWindow::done(int result)
{
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetInfoDockText(m_strRememberedInfo);
    QFile::remove(TempPathA());
    QFile::remove(TempPathB());
    // The path is empty until the window has been shown once.
    if (!m_bConfirmed && !m_strResultPath.isEmpty())
        QFile::remove(m_strResultPath);
    HDRInfoDialog::done(result);
}
