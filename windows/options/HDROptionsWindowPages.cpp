// The five pages of the options window and their controls.
#include "gui/GUIFit.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/options/HDROptionsWindowKit.h"

using namespace options_window;

// --- pages ---------------------------------------------------------------------------------

void HDROptionsWindow::buildProgramPage()
{
    // The page must come from newPage, because newGroup adds each group to page->layout(). That
    // layout fixes the page to the size its contents ask for, so a hidden group leaves no gap.
    m_pProgramPage = newPage("properties_program");
    placePage(m_pProgramPage, tr("Programm"));
    QWidget *page = m_pProgramPage;

    // Default folders.
    {
        QGroupBox *group = newGroup(page, tr("Standardpfade"));
        auto *outer = new QHBoxLayout(group);
        outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *rows = new QVBoxLayout;
        if (large())
            rows->addSpacing(12);
        outer->addLayout(rows);
        outer->addSpacing(25);
        // Read once for the captions, the tool tips and the choice of hidden rows below, so that
        // the three agree.
        const bool video = videoEdition();
        // The video edition's results are videos; the results folder keeps its key.
        const char *const captions[kFolderCount] = {
            QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"), QT_TR_NOOP("Einzelbilder"),
            video ? QT_TR_NOOP("Ergebnisvideos") : QT_TR_NOOP("Ergebnisbilder"), QT_TR_NOOP("Voreinstellungen")};
        // Same order as the captions and as kFolderKeys: projects, series, single, results,
        // presets. A folder added or moved must change place in all three, or a row shows the text
        // of another folder.
        const char *const tips[kFolderCount] = {QT_TR_NOOP("PATH_PROJECTS"), QT_TR_NOOP("PATH_SERIES"),
                                                QT_TR_NOOP("PATH_SINGLE"),
                                                video ? QT_TR_NOOP("PATH_RESULTVIDEOS") : QT_TR_NOOP("PATH_RESULTS"),
                                                QT_TR_NOOP("PATH_PRESETS")};
        // All the rows are built in both editions and some are hidden afterwards, so index i means
        // the same folder everywhere. Rows 0, 2 and 3 stay visible normally, rows 0 and 3 in the
        // video edition.
        for (int i = 0; i < kFolderCount; ++i) {
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            rows->addLayout(row);
            // QT_TR_NOOP only marks the captions for the translation tools. The lookup in the
            // loaded catalogue happens here, when the page is built.
            m_pPathLabel[i] = newLabel(group, tr(captions[i]), bySize(160, 240));
            m_pPathLineEdit[i] = newLineEdit(group);
            m_pPathLineEdit[i]->setFixedSize(bySize(400, 500), bySize(24, 32));
            m_pPathButton[i] = newButton(group, QStringLiteral("..."), 64, bySize(24, 32), QT_TR_NOOP("Pfad auswählen"));
            // textChanged also fires when code fills the field, not just when the user types, so a
            // folder set by setText reports a change as well.
            connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
            row->addWidget(m_pPathLabel[i]);
            row->addWidget(m_pPathLineEdit[i]);
            row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
            // The series and presets folders are kept, but not offered; the
            // video edition does not offer the single-images folder either.
            if (i == 1 || i == 4 || (video && i == 2)) {
                m_pPathLabel[i]->hide();
                m_pPathLineEdit[i]->hide();
                m_pPathButton[i]->hide();
            }
        }
        for (int i = 0; i < kFolderCount; ++i)
            m_pPathLineEdit[i]->setToolTip(tip(tips[i]));
    }

    // Gamma (built, not offered).
    {
        QGroupBox *group = newGroup(page, tr("Gamma Optionen"));
        QHBoxLayout *row = newRow(groupColumn(group, true));
        row->addWidget(newLabel(group, tr("HDR Gamma-Wert"), 160));
        m_pGammaSpinBox = newSpinBox(group, 1, 0.1, 9.9, 0.1, 65);
        m_pGammaSpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Gamma Wert")));
        row->addWidget(m_pGammaSpinBox);
        row->addSpacing(110);
        // Width 0 tells newLabel to set no fixed width, so the sentence takes the room its
        // translation needs. The captions at the left are fixed at 160 to line up from group to
        // group.
        row->addWidget(newLabel(group, tr("Wird nur bei Fließkomma-Bildformaten genutzt."), 0));
        m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), group);
        m_pGammaViewCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Gamma View")));
        m_pGammaViewCheckBox->hide();
        row->addWidget(m_pGammaViewCheckBox);
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // Language.
    {
        QGroupBox *group = newGroup(page, tr("Sprache"));
        QHBoxLayout *row = newRow(groupColumn(group, true));
        m_pLanguageLabel = newLabel(group, tr("Anzeigesprache"), 160);
        // The list starts empty because its entries depend on which translations turn out to be
        // usable.
        m_pLanguageComboBox = newCombo(group, {}, 150);
        m_pLanguageRestartLabel = newLabel(group, tr("Erfordert einen Neustart des Programms."), 0);
        QStringList names;
        // One name for each table entry, usable or not, so that names[i] and kLanguageNames[i]
        // belong together in the next loop.
        for (const auto &entry : kLanguageNames)
            names << tr(entry[1]);
        // The locale travels as item data because the position in the list is not the position in
        // the table. If fr_FR is not usable, it_IT moves from row 4 to row 3. Look a language up
        // by its data, not by its row.
        for (int i = 0; i < int(std::size(kLanguageNames)); ++i) {
            const QString locale = QLatin1String(kLanguageNames[i][0]);
            if (getApplicationSettings()->IsTranslationUsable(locale))
                m_pLanguageComboBox->addItem(names[i], locale);
        }
        // The list is never left empty: with no usable translation it offers English GB, so
        // selectCurrentLanguage has at least one entry to work with.
        if (m_pLanguageComboBox->count() == 0)
            m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
        selectCurrentLanguage();
        // Connected only now: filling and the first selection are no change.
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pLanguageLabel);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        row->addWidget(m_pLanguageRestartLabel);
    }

    // OpenCL.
    {
        QGroupBox *group = newGroup(page, tr("GPU Beschleunigung"));
        QHBoxLayout *row = newRow(groupColumn(group, true));
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), group);
        m_pOpenCLCheckBox->setToolTip(tip(QT_TR_NOOP("OpenCL aktivieren/deaktivieren")));
        row->addWidget(m_pOpenCLCheckBox);
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        // Only a machine whose start-up probe found OpenCL may switch it on.
        m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE);
        // The check box is created and connected even when it is disabled, so the member pointer
        // is valid in both cases. The title is extended before the group is hidden, and would show
        // the reason if the group were made visible.
        if (!m_pOpenCLCheckBox->isEnabled()) {
            group->setTitle(group->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") + QStringLiteral(")"));
            group->hide();
        }
    }

    // Tool tips.
    {
        QGroupBox *group = newGroup(page, tr("Groupbox ToolTips"));
        auto *row = new QHBoxLayout(group);
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), group);
        // Checked before the connection is made, so the starting state is not reported as a
        // change.
        m_pToolTipsCheckBox->setChecked(true);
        m_pToolTipsCheckBox->setToolTip(tip(QT_TR_NOOP("ToolTips aktivieren/deaktivieren")));
        row->addWidget(m_pToolTipsCheckBox);
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        group->show();
    }

    // Progress display.
    {
        QGroupBox *group = newGroup(page, tr("Fortschrittsanzeige"));
        QHBoxLayout *row = newRow(groupColumn(group, true));
        m_pProgressBarLabel = newLabel(group, tr("Fortschrittsbalken:"), 160);
        m_pProgressBarComboBox = newCombo(group,
                                          {tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                           tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")},
                                          250);
        m_pProgressBarComboBox->setToolTip(tip(QT_TR_NOOP("tooltip ProgressBar ComboBox")));
        // Row 3 is the last entry, "ProgressBar Immer". It is selected before the signal is
        // connected. The number depends on the order of the list above, so a new entry placed
        // before the last one would change what 3 selects.
        m_pProgressBarComboBox->setCurrentIndex(3);
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pProgressBarLabel);
        row->addWidget(m_pProgressBarComboBox);
    }

    // Project data compression (built, not offered).
    {
        QGroupBox *group = newGroup(page, tr("Projekte"));
        QHBoxLayout *row = newRow(groupColumn(group, true));
        row->addWidget(newLabel(group, tr("Kompression"), 160));
        // Levels 0 to 5 in steps of 1, with 2 as the value a reset returns to. The level has a
        // slot of its own, CompressionLevelChanged, where most controls of this page go to
        // anythingChanged directly.
        m_pCompressionSlider = newSlider(group, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1,
                                         "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", 2,
                                         QT_TR_NOOP("Tooltip Projektkompression"));
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        row->addWidget(m_pCompressionSlider);
        row->addWidget(newLabel(group, QString(), 40));
        m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), group);
        m_pMultithreadCompressionCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip MultithreadCompressionCheckBox")));
        connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
        // Code sets it too (defaults); the worker threads' copy follows every change.
        row->addWidget(m_pMultithreadCompressionCheckBox);
        row->addSpacing(110);
        group->hide();
    }

    // Restore points.
    {
        QGroupBox *group = newGroup(page, tr("Undo"));
        QVBoxLayout *column = groupColumn(group, true);
        QHBoxLayout *row1 = newRow(column);
        row1->addWidget(newLabel(group, tr("Undo-Speicherung"), 160));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), group);
        m_pUndoSaveCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip Undo in Projekten speichern")));
        // clicked fires for the user's click but not for setChecked, so code that sets this box
        // does not run UndoSaveChanged. A caller that needs its effects has to call it.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        row1->addWidget(m_pUndoSaveCheckBox);
        row1->addSpacing(110);

        QHBoxLayout *row2 = newRow(column);
        row2->addWidget(newLabel(group, QString(), 160));
        row2->addWidget(newLabel(group, tr("maximale Undo-Stufen"), bySize(140, 180)));
        // The row is not the number of steps: row 2 means 10, and the last row means no limit.
        // Code that reads currentIndex has to translate it.
        m_pUndoMaxAmount = newCombo(group, {tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")},
                                    bySize(100, 140));
        m_pUndoMaxAmount->setToolTip(tip(QT_TR_NOOP("tooltip m_pUndoMaxAmount")));
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row2->addWidget(m_pUndoMaxAmount);
        row2->addWidget(newLabel(group, QString(), 20));
        row2->addWidget(newLabel(group, tr("minimal freier Speicherplatz"), bySize(147, 227)));
        // The range 1 to 1 is only a placeholder until the size of the volume is known a few lines
        // further down.
        m_pUndoSafetySpinBox = newSpinBox(group, 0, 1.0, 1.0, 1.0, 75);
        m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
        m_pUndoSafetySpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip UndoSafetySpeicherplatz")));
        // A failed query leaves the single value 1.
        const double total = userVolumeSizeGB();
        // userVolumeSizeGB gives -1 when the size is unknown, and the max lifts that to 1 so that
        // the range stays valid. A volume of 476.3 GB gives the range 1 to 476.
        m_pUndoSafetySpinBox->setRange(1.0, std::max(1.0, std::floor(total)));
        // The start value is a tenth of the volume, rounded down: 476.3 gives 47. A volume of 5 GB
        // would give 0, which the spin box raises to its minimum of 1. This must follow setRange,
        // since the old range would cut the value to 1, and it precedes the connection, so it is
        // not reported as a change.
        if (total > 0.0)
            m_pUndoSafetySpinBox->setValue(std::floor(total / 10.0));
        connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row2->addWidget(m_pUndoSafetySpinBox);
    }

    // Preview size (built, not offered).
    {
        QGroupBox *group = newGroup(page, tr("Groupbox Previewgröße"));
        QHBoxLayout *row = newRow(groupColumn(group, true));
        row->addWidget(newLabel(group, tr("Previewgröße"), 160));
        m_pPreviewPixelButton =
            newButton(group, tr("1:1 Pixel"), bySize(120, 150), bySize(18, 26), QT_TR_NOOP("Tooltip 1:1 Pixel"));
        m_pPreviewFastButton =
            newButton(group, tr("schnell"), bySize(120, 150), bySize(18, 26), QT_TR_NOOP("Tooltip Schnell"));
        // Both buttons go to one slot. They are checkable one by one and no button group ties them
        // together here, so Qt does not uncheck one when the other is clicked.
        for (QPushButton *button : {m_pPreviewPixelButton, m_pPreviewFastButton}) {
            button->setCheckable(true);
            connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
            row->addWidget(button);
        }
        row->addSpacing(30);
        row->addWidget(newLabel(group, QString(), 0));
        // Two decimals but steps of 0.1: the arrows move from 0.30 to 0.40, while a value such as
        // 0.35 can still be typed. The range ends at 8.3.
        m_pPreviewSizeSpinBox = newSpinBox(group, 2, 0.3, 8.3, 0.1, 150);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        m_pPreviewSizeSpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Preview Size")));
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pPreviewSizeSpinBox);
        group->hide();
    }
}

// Builds a single group with three parts below each other: the format row, the row for prefix and
// suffix, and one row for each external program slot. The slot rows are found again by index, so
// the handlers can turn the control that sent a signal into a slot number.
void HDROptionsWindow::buildExportPage()
{
    // Named like the program page: both take the same style rules.
    m_pExportPage = newPage("properties_program");
    // The video edition keeps the export and file-format pages as settings
    // stores only: they are built, never offered.
    placePage(m_pExportPage, videoEdition() ? QString() : tr("Export"));
    QWidget *page = m_pExportPage;
    QGroupBox *group = newGroup(page, tr("Externe Programme"));
    auto *outer = new QHBoxLayout(group);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    if (large())
        column->addSpacing(12);
    outer->addLayout(column);
    outer->addSpacing(25);

    QHBoxLayout *formatRow = newRow(column);
    m_pExportFormatLabel = newLabel(group, tr("Exportformat:"), bySize(164, 214));
    m_pExportFormatComboBox = newCombo(group, {}, bySize(130, 180));
    // The item data is the file extension, and it also tells the two TIFF entries apart: ".tif"
    // stands for 8 bit and ".tiff" for 16 bit. Treating the two spellings as equal would lose the
    // bit depth.
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    // Row 2 is the 16 bit TIFF. It is chosen before the connection below, so it does not count as
    // a change by the user.
    m_pExportFormatComboBox->setCurrentIndex(2);
    // newCombo fixed the width at 130 or 180 while the list was still empty, so this call has to
    // come after the entries have been added.
    GUI::WidenToText(m_pExportFormatComboBox);
    m_pExportFormatComboBox->setToolTip(tip(QT_TR_NOOP("tooltip Exportformat")));
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), group);
    m_pUseOriginalPathCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip im Originalpfad speichern")));
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    formatRow->addWidget(m_pExportFormatLabel);
    formatRow->addWidget(m_pExportFormatComboBox);
    // The stretching spacer takes up the free width and pushes the check box to the right end of
    // the row.
    formatRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    formatRow->addWidget(m_pUseOriginalPathCheckBox);
    column->addSpacing(10);

    QHBoxLayout *nameRow = newRow(column);
    m_pExportPrefixLabel = newLabel(group, tr("Datei-Prefix:"), bySize(70, 110));
    m_pExportPrefixLineEdit = newLineEdit(group);
    m_pExportPrefixLineEdit->setFixedSize(bySize(110, 150), bySize(24, 32));
    // Set before textChanged is connected further down, so the default prefix triggers no
    // anythingChanged on a half-built page.
    m_pExportPrefixLineEdit->setText(QStringLiteral("Export"));
    m_pExportPrefixLineEdit->setToolTip(tip(QT_TR_NOOP("Prefix eingeben")));
    m_pExportSuffixLabel = newLabel(group, tr("Datei-Suffix:"), bySize(70, 110));
    m_pExportSuffixLineEdit = newLineEdit(group);
    m_pExportSuffixLineEdit->setFixedSize(bySize(110, 150), bySize(24, 32));
    m_pExportSuffixLineEdit->setToolTip(tip(QT_TR_NOOP("Suffix eingeben")));
    // Starts without text. The fixed width keeps the row from shifting when a text of another
    // length is set later.
    m_pExportExampleLabel = newLabel(group, QString(), 210);
    m_pExportExampleLabel->setToolTip(tip(QT_TR_NOOP("Suffix Extend on FileExist")));
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    nameRow->addWidget(m_pExportPrefixLabel);
    nameRow->addWidget(m_pExportPrefixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportSuffixLabel);
    nameRow->addWidget(m_pExportSuffixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportExampleLabel);
    column->addSpacing(10);

    // The names must be there before the rows are built, because each check box takes its text
    // from this array. Slots 0 to 3 get their default names, the later ones "---".
    for (int i = 0; i < kExternalCount; ++i)
        m_strExternalName[i] = defaultExternalName(i);
    // The index i is the slot in all the arrays filled here. The click handlers find the slot by
    // searching for the sender in the matching array, so a control stored under another index
    // would act on the wrong row.
    for (int i = 0; i < kExternalCount; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
        m_pExternalCheckBox[i] = new QCheckBox(m_strExternalName[i], group);
        m_pExternalCheckBox[i]->setFixedWidth(bySize(160, 240));
        // This has to be clicked and not toggled. The handler unchecks the other boxes with
        // setChecked, which emits toggled but not clicked; with toggled it would call itself again
        // for each box that it clears.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        // Slots 1 to 3 keep the names of the programs they were made for.
        const bool renamable = i == 0 || i > 3;
        // Slots that cannot be renamed get a button too, with another icon and a tool tip that
        // says so. That keeps the columns aligned and the array without gaps.
        m_pExternalRenameButton[i] =
            newButton(group, QString(), bySize(24, 32), bySize(24, 32),
                      renamable ? QT_TR_NOOP("tooltip Externe Anwendung umbenennen")
                                : QT_TR_NOOP("tooltip Externe Anwendung kann nicht umbenannt werden"));
        m_pExternalRenameButton[i]->setIcon(
            renamable ? QIcon::fromTheme(QStringLiteral("RenameExternalEditor"), QIcon())
                      : QIcon::fromTheme(QStringLiteral("RenameExternalEditorNo"), QIcon()));
        // A disabled button sends no clicked, and this is what keeps the user from renaming slots
        // 1 to 3: selectRenameExternalClicked itself does not check which slot it is given.
        m_pExternalRenameButton[i]->setEnabled(renamable);
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectRenameExternalClicked);
        m_pExternalPathLineEdit[i] = newLineEdit(group);
        m_pExternalPathLineEdit[i]->setFixedSize(bySize(376, 466), bySize(24, 32));
        connect(m_pExternalPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pExternalSelectButton[i] =
            newButton(group, QStringLiteral("..."), 64, bySize(24, 32), QT_TR_NOOP("Programm auswählen"));
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        row->addWidget(m_pExternalCheckBox[i]);
        row->addWidget(m_pExternalRenameButton[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(m_pExternalPathLineEdit[i]);
        row->addWidget(m_pExternalSelectButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_pExternalPathLineEdit[0]->setToolTip(tip(QT_TR_NOOP("EXTERNAL_EDITOR")));
    group->show();
}

// Builds four groups and hides each of them. The controls still work while hidden: their signals
// reach the preview methods, and the sliders can be set from code as setLuminanceWeights does.
void HDROptionsWindow::buildCalcPage()
{
    // Built and kept, but never offered: its values start from the defaults
    // at every run, and the luminance weights reach the engine from here.
    m_pCalcPage = newPage("properties_calc");
    placePage(m_pCalcPage, QString());
    QWidget *page = m_pCalcPage;

    {
        QGroupBox *group = newGroup(page, tr("Qualität"));
        auto *outer = new QHBoxLayout(group);
        outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *q = new QVBoxLayout;
        outer->addLayout(q);
        outer->addSpacing(56);
        q->addWidget(new QLabel(tr("Warnung CalcOptions"), group), 0, Qt::AlignLeft);
        auto *gap = new QLabel(QStringLiteral(" "), group);
        gap->setFixedSize(10, 6);
        q->addWidget(gap);
        auto *r = new QHBoxLayout;
        q->addLayout(r);
        auto *sliders = new QVBoxLayout;
        r->addLayout(sliders);
        // The range goes to 200 percent and a reset returns to 100, while the superquadric slider
        // below ends at 100 and returns to 50. qualityChanged reads both by relative value, so it
        // does not see these numbers.
        m_pQualitySlider = newSlider(group, tr("Berechnungsqualität"), tr("-"), tr("+"), QStringLiteral("%"), 1, 200, 5,
                                     "stop:0 #3f3f3f, stop:1 #bfbfbf", 100, QT_TR_NOOP("m_pQualitySlider"));
        m_pSuperquadricSlider = newSlider(group, tr("Superquadrik"), tr("-"), tr("+"), QStringLiteral("%"), 1, 100, 5,
                                          "stop:0 #3f3f3f, stop:1 #bfbfbf", 50, QT_TR_NOOP("m_pSuperquadricSlider"));
        // Connected before m_pQualityLabel exists. qualityChanged reads both sliders and the size
        // of that label, so neither slider may be given a value between here and the creation of
        // the label.
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        sliders->addWidget(m_pQualitySlider);
        sliders->addWidget(m_pSuperquadricSlider);
        r->addSpacing(10);
        // This size is the upper limit for the preview: qualityChanged scales its image down from
        // the width and height of the label.
        m_pQualityLabel = newPreviewLabel(group, 101, 101, QT_TR_NOOP("m_pQualityLabel"));
        r->addWidget(m_pQualityLabel);
        r->addSpacing(10);
        auto *rates = new QVBoxLayout;
        rates->setSpacing(1);
        r->addLayout(rates);
        auto *caption = new QLabel(tr("Abtastrate"), group);
        caption->setFixedSize(160, 18);
        rates->addWidget(caption, 0, Qt::AlignTop);
        // The position in this list is the level that sampleRateClicked works with, from 0 for
        // "niedrig" to 5 for "ultimativ".
        const char *const texts[kSampleRateCount] = {QT_TR_NOOP("niedrig"), QT_TR_NOOP("normal"), QT_TR_NOOP("hoch"),
                                                     QT_TR_NOOP("ultra"),   QT_TR_NOOP("extrem"), QT_TR_NOOP("ultimativ")};
        for (int i = 0; i < kSampleRateCount; ++i) {
            m_pSampleRateButton[i] = newButton(group, tr(texts[i]), 160, 18, QT_TR_NOOP("Tooltip Abtastrate low"));
            m_pSampleRateButton[i]->setCheckable(true);
            // Levels 4 and 5 are drawn flat and hidden below. They are the same two for which
            // sampleRateClicked shows a warning, so a change to the order of the levels has to
            // touch all three places.
            m_pSampleRateButton[i]->setFlat(i >= 4);
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
            rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
        }
        m_pSampleRateButton[4]->hide();
        m_pSampleRateButton[5]->hide();
        group->hide();
    }
    {
        QGroupBox *group = newGroup(page, tr("HDR Optionen"));
        auto *column = new QVBoxLayout(group);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout *row = newRow(column);
        m_pBlurModeLabel = newLabel(group, tr("Glättungsmodus"), 160);
        m_pBlurModeComboBox = newCombo(group, {}, 150);
        const char *const modes[] = {QT_TR_NOOP("Linear"), QT_TR_NOOP("Bilinear"), QT_TR_NOOP("Trilinear"),
                                     QT_TR_NOOP("Quadlinear")};
        // Here the item data equals the row, from 0 for "Linear" to 3 for "Quadlinear".
        for (int i = 0; i < 4; ++i)
            m_pBlurModeComboBox->addItem(tr(modes[i]), i);
        m_pBlurModeComboBox->setToolTip(tip(QT_TR_NOOP("m_pBlurModeComboBox")));
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pBlurModeLabel);
        row->addWidget(m_pBlurModeComboBox);
        column->addSpacing(5);
        auto *line = new QWidget(group);
        line->setFixedHeight(1);
        // The template holds a placeholder for the border colour. If it cannot be resolved,
        // setResolvedStyle sets no style sheet, and the widget stays an unstyled strip one pixel
        // high.
        setResolvedStyle(line, QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;"));
        column->addWidget(line);
        column->addSpacing(5);
        QHBoxLayout *curveRow = newRow(column);
        m_pOptimizeSlider = newSlider(group, tr("Belichtungskurve"), QStringLiteral("-"), QStringLiteral("+"),
                                      QStringLiteral("%"), -100, 100, 5, "stop:0 #0f0f0f, stop:1 #efefef", 0,
                                      QT_TR_NOOP("m_pOptimizeSlider"));
        // As with the quality sliders, the label that optimizeChanged draws into is created only
        // after this connection, so the slider must keep its value until then.
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        curveRow->addWidget(m_pOptimizeSlider);
        curveRow->addSpacing(10);
        m_pOptimizeLabel = newPreviewLabel(group, 101, 51, QT_TR_NOOP("m_pOptimizeLabel"));
        curveRow->addWidget(m_pOptimizeLabel);
        group->hide();
    }
    {
        QGroupBox *group = newGroup(page, tr("Tonemapping Optionen"));
        auto *column = new QVBoxLayout(group);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The maximum of 20 belongs together with the factor 20 in TM3dChanged, which turns the
        // relative value back into a number of iterations. Changing one without the other would
        // send the wrong level to the engine.
        m_pTM3dRSlider = newSlider(group, tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 1,
                                   "stop:0 #1f1f1f, stop:1 #dfdfdf", 0, QT_TR_NOOP("Tooltip Options m_pTM3dRSlider"));
        connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
        column->addWidget(m_pTM3dRSlider);
        group->hide();
    }
    {
        QGroupBox *group = newGroup(page, tr("Luminanzkonvertierung"));
        auto *column = new QVBoxLayout(group);
        QHBoxLayout *row = newRow(column);
        m_pLuminancePresetsLabel = newLabel(group, tr("Voreinstellungen"), 160);
        m_pLuminancePresetsComboBox = newCombo(group, {}, 150);
        // Item data = the engine's preset number.
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        // Row and number differ: SDTV is row 2 with number 3, HDTV is row 3 with number 2.
        // luminancePresetSelected therefore passes on the item data. "Benutzer" has to stay in row
        // 0, because that method does nothing for row 0 and luminanceSliderUpdated selects it
        // after a slider has been moved.
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(tip(QT_TR_NOOP("m_pLuminancePresetsComboBox")));
        // Connected once the list is filled, since adding the first entry to an empty combo box
        // already changes the current index from -1 to 0.
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);
        row->addWidget(m_pLuminancePresetsLabel);
        row->addWidget(m_pLuminancePresetsComboBox);

        QHBoxLayout *charts = newRow(column);
        auto *sliders = new QVBoxLayout;
        charts->addLayout(sliders);
        m_pLuminanceRSlider = newSlider(group, tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                        "stop:0 #080000, stop:1 #f80000", 50, QT_TR_NOOP("m_pLuminanceRSlider"));
        m_pLuminanceGSlider = newSlider(group, tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                        "stop:0 #000800, stop:1 #00f800", 50, QT_TR_NOOP("m_pLuminanceGSlider"));
        m_pLuminanceBSlider = newSlider(group, tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                        "stop:0 #000008, stop:1 #0000f8", 50, QT_TR_NOOP("m_pLuminanceBSlider"));
        // The three sliders share one slot, which asks sender() which of them moved and adjusts
        // the other two. A call without a sender is handled as a move of the red one.
        for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) {
            connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
            sliders->addWidget(slider);
        }
        charts->addSpacing(10);
        // The fixed size matters: luminanceUpdated allocates and draws the coloured wheel once, in
        // the size the label has at that time, and does not redraw it later.
        m_pLuminanceColorLabel = newPreviewLabel(group, 101, 101, QT_TR_NOOP("m_pLuminanceColorLabel"));
        charts->addWidget(m_pLuminanceColorLabel);
        charts->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(group);
        // The fallback is an empty icon, so a theme without this arrow leaves the label blank, and
        // its fixed size still holds the space between the two charts.
        m_pLuminanceArrowLabel->setPixmap(
            QIcon::fromTheme(QStringLiteral("PfeilRechts"), QIcon()).pixmap(32, 16, QIcon::Normal, QIcon::Off));
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        charts->addWidget(m_pLuminanceArrowLabel);
        charts->addSpacing(10);
        // Must stay as large as the colour label. luminanceUpdated measures only that one and uses
        // its width and height for the grey picture too.
        m_pLuminanceGrayLabel = newPreviewLabel(group, 101, 101, QT_TR_NOOP("m_pLuminanceGrayLabel"));
        charts->addWidget(m_pLuminanceGrayLabel);
        group->hide();
    }
}

// Builds one group for each file format with the help of two small lambdas. The check boxes and
// combo boxes are connected together at the end, once they all exist. In the video edition the
// page gets an empty title and serves only as a store for the values.
void HDROptionsWindow::buildFileFormatPage()
{
    m_pFileFormatPage = newPage("properties_fileformat");
    placePage(m_pFileFormatPage, videoEdition() ? QString() : tr("Speicherformate"));
    QWidget *page = m_pFileFormatPage;
    // Makes a new spacer on each call, because a layout takes ownership of the item it is given
    // and the same one cannot be added twice.
    const auto spacer = [] { return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };
    // Returns the box, which becomes the parent of the controls, and the row they are added to.
    // The lambda holds page by reference, so it is usable only inside this method.
    const auto group = [&](const QString &title) {
        QGroupBox *box = newGroup(page, title);
        // One fixed width for all the groups, the same as on the automatics page, so that their
        // frames line up whatever they contain.
        box->setFixedWidth(bySize(689, 877));
        auto *column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (large())
            column->addSpacing(12);
        return std::make_pair(box, newRow(column));
    };

    {
        auto [box, row] = group(tr("Jpeg"));
        // The quality runs from 10 to 100, so the slider cannot go down to 0; a reset returns to
        // 95.
        m_pFFjpgQualitySlider = newSlider(box, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10,
                                          100, 1, "stop:0 #bf3f3f, stop:1 #3fbf3f", 95,
                                          QT_TR_NOOP("Tooltip jpg qualität"));
        connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
        m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), box);
        m_pFFjpgOptimizeCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip Jpeg optimize")));
        m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), box);
        m_pFFjpgProgressiveCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip Jpeg progressive")));
        row->addWidget(m_pFFjpgQualitySlider);
        row->addSpacerItem(spacer());
        row->addWidget(m_pFFjpgOptimizeCheckBox);
        row->addSpacerItem(spacer());
        row->addWidget(m_pFFjpgProgressiveCheckBox);
        row->addSpacerItem(spacer());
    }
    {
        auto [box, row] = group(tr("Tiff"));
        m_pFFtifCompressionLabel = newLabel(box, tr("Kompression"), 120);
        // The rows count from 0, "nicht komprimiert", to 3, "LZW", and carry no item data. Whoever
        // reads this box gets only the row, so a new entry belongs at the end.
        m_pFFtifCompressionComboBox =
            newCombo(box, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")}, 200);
        m_pFFtifCompressionComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip Fileformat Tif Compression Type")));
        row->addWidget(m_pFFtifCompressionLabel);
        row->addWidget(m_pFFtifCompressionComboBox);
    }
    {
        auto [box, row] = group(tr("Png"));
        m_pFFpngCompressionLabel = newLabel(box, tr("Kompression"), 120);
        m_pFFpngCompressionComboBox = newCombo(
            box, {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"), tr("png compress maximal")},
            200);
        m_pFFpngCompressionComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip Fileformat Png Compression Type")));
        m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), box);
        m_pFFpngInterlaceCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip png interlace")));
        row->addWidget(m_pFFpngCompressionLabel);
        row->addWidget(m_pFFpngCompressionComboBox);
        row->addSpacerItem(spacer());
        row->addWidget(m_pFFpngInterlaceCheckBox);
        row->addSpacerItem(spacer());
    }

    // toggled also fires when code changes a box, so values set through setChecked are reported
    // too, as long as the state really changes.
    for (QCheckBox *box : {m_pFFjpgProgressiveCheckBox, m_pFFjpgOptimizeCheckBox, m_pFFpngInterlaceCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (QComboBox *combo : {static_cast<QComboBox *>(m_pFFtifCompressionComboBox),
                             static_cast<QComboBox *>(m_pFFpngCompressionComboBox)})
        connect(combo, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

// Builds the groups of check boxes for automatic steps and confirmations. The two lambdas do the
// repeated work, and each block then names its texts and members. The video edition hides some of
// the groups and leaves the method before the last two are built.
void HDROptionsWindow::buildAutomaticsPage()
{
    m_pAutomaticsPage = newPage("properties_automatics");
    placePage(m_pAutomaticsPage, tr("Automatiken"));
    QWidget *page = m_pAutomaticsPage;
    // Returns the box and its column. The flag sets a gap of 12 between the entries and is used
    // for most groups that hold check boxes; the others keep the spacing of the style.
    const auto group = [&](const QString &title, bool spacing) {
        QGroupBox *box = newGroup(page, title);
        box->setFixedWidth(bySize(689, 877));
        auto *column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (spacing)
            column->setSpacing(12);
        if (large())
            column->addSpacing(12);
        return std::make_pair(box, column);
    };
    // Creates a check box, connects it and stores it through the pointer to the member. It also
    // returns the box, so that a caller can hide it in the same statement. The text is translated
    // here, and callers pass it marked with QT_TR_NOOP so that the translation tools find it.
    const auto check = [&](QGroupBox *box, QVBoxLayout *column, QCheckBox **member, const char *text,
                           const char *tooltipKey) {
        auto *check = new QCheckBox(tr(text), box);
        check->setToolTip(tip(tooltipKey));
        connect(check, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        column->addWidget(check);
        *member = check;
        return check;
    };

    {
        auto [box, column] = group(tr("Primäre Anzeige"), false);
        QHBoxLayout *row = newRow(column);
        m_pAutoFirstImageLabel = newLabel(box, tr("Erste Bildanzeige:"), 150);
        // Row 0 is the HDR picture and row 1 the tone mapping view. The whole group is hidden
        // below, but the combo box keeps its value and still reports changes.
        m_pAutoFirstImageComboBox = newCombo(box, {tr("HDR-Bild"), tr("Tonemapping/Post-Processing")}, bySize(200, 280));
        m_pAutoFirstImageComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip AutoFirstImage ComboBox")));
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pAutoFirstImageLabel);
        row->addWidget(m_pAutoFirstImageComboBox);
        box->hide();
    }
    {
        auto [box, column] = group(tr("Sicherheitsabfragen"), true);
        check(box, column, &m_pAutoSafeBoxCheckBox, QT_TR_NOOP("Sicherheitsabfragen immer anzeigen"),
              QT_TR_NOOP("Tooltip Sicherheitsabfragen CheckBox"));
        check(box, column, &m_pAutoInfoBoxCheckBox, QT_TR_NOOP("Informationsdialoge immer anzeigen"),
              QT_TR_NOOP("Tooltip Informationsdialoge CheckBox"));
    }
    // Read once and used three times: for the undo group, for the import group and for the early
    // return.
    const bool video = videoEdition();
    {
        auto [box, column] = group(tr("automatische Undo-Punkte"), true);
        column->addLayout(new QHBoxLayout);
        // Three of the five undo options are hidden in both editions: this one, the one for the
        // HDR painter and the one for the colour module. Their boxes exist all the same, so their
        // members can be read and set like the visible ones.
        check(box, column, &m_pAutoUndoRAWCheckBox, QT_TR_NOOP("automatischen Undo-Punkt vor der RAW-Entwicklung"),
              QT_TR_NOOP("Tooltip AutoUndoRAW CheckBox"))
            ->hide();
        check(box, column, &m_pAutoUndoHDRpaintCheckBox, QT_TR_NOOP("automatischen Undo-Punkt vor dem HDR-Painter"),
              QT_TR_NOOP("Tooltip AutoUndoHDRpaint CheckBox"))
            ->hide();
        check(box, column, &m_pAutoUndoStencilCheckBox,
              QT_TR_NOOP("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
              QT_TR_NOOP("Tooltip AutoUndoStencil CheckBox"));
        check(box, column, &m_pAutoUndoSelectivePaintCheckBox,
              QT_TR_NOOP("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
              QT_TR_NOOP("Tooltip AutoUndoSelectivePaint CheckBox"));
        check(box, column, &m_pAutoUndoColorModuleCheckBox, QT_TR_NOOP("automatischen Undo-Punkt vor dem Farbmodul"),
              QT_TR_NOOP("Tooltip AutoUndoColorModule CheckBox"))
            ->hide();
        // Here the two remaining options are hidden as well, and the box with them. A widget
        // hidden explicitly stays hidden when its parent is shown, so showing the box again would
        // not bring the options back.
        if (video) {
            for (QCheckBox *undo : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                                    m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
                undo->hide();
            box->hide();
        }
    }
    {
        auto [box, column] = group(tr("Bildvorbereitung"), false);
        // This box is created in the video edition too and only its group is hidden, unlike the
        // options after the return below.
        check(box, column, &m_pAutoRawDevOnImportCheckBox, QT_TR_NOOP("Bildvorbereitung bei Import anzeigen"),
              QT_TR_NOOP("Tooltip BildvorbereitungImport CheckBox"));
        if (video)
            box->hide();
    }
    // The video edition has no crop-window option and no image browser.
    if (video)
        return;
    {
        // From here on the code runs only outside the video edition. The crop window box and the
        // two browser boxes are not assigned by this method in the video edition, so code that
        // uses them has to allow for that.
        auto [box, column] = group(tr("Bildspeicherung"), true);
        check(box, column, &m_pAutoSaveImageCropWindowCheckBox, QT_TR_NOOP("Beim Speichern CropWindow anzeigen"),
              QT_TR_NOOP("Tooltip AutoSaveImageCropWindowCheckBox CheckBox"));
        box->show();
    }
    {
        auto [box, column] = group(tr("Bilddatenbrowser / Stapelverarbeitung"), true);
        check(box, column, &m_pBatchAutoLoadCheckBox,
              QT_TR_NOOP("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
              QT_TR_NOOP("Tooltip BatchAutoLoad CheckBox"));
        check(box, column, &m_pBatchRecsursiveCheckBox,
              QT_TR_NOOP("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
              QT_TR_NOOP("Tooltip BatchRecursive CheckBox"));
    }
}
