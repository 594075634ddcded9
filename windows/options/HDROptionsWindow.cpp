#include "HDROptionsWindow.h"

#include "CApplicationSettings.h"
#include "GUIComboBox.h"
#include "GUIDiagnosticLine.h"
#include "GUIMainWindowHost.h"
#include "GUILineEdit.h"
#include "GUISlider.h"
#include "GUIStyle.h"
#include "HDRSlider.h"
#include "engine/MP_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

HDROptionsWindow *g_pOptionsWindow = nullptr;

namespace {

const char *const kLanguageNames[][2] = {
    {"de_DE", QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch")},
    {"en_GB", QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB")},
    {"en_US", QT_TRANSLATE_NOOP("HDROptionsWindow", "English US")},
    {"fr_FR", QT_TRANSLATE_NOOP("HDROptionsWindow", "French")},
    {"it_IT", QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian")},
    {"es_ES", QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")},
    {"jp_JP", QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese")},
    {"ru_RU", QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian")},
};

QVBoxLayout *addGroup(QWidget *page, const QString &title)
{
    auto *group = new QGroupBox(title, page);
    if (MP_UI_GetScreenWidth() >= 3840)
        group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
    page->layout()->addWidget(group);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(12, 4, 12, 4);
    return layout;
}

QWidget *newPage(const char *objectName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(objectName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

GUI::CComboBox *newCombo(QWidget *parent, const QStringList &items, int width)
{
    auto *combo = new GUI::CComboBox(parent);
    combo->addItems(items);
    combo->setFixedWidth(width);
    if (MP_UI_GetScreenWidth() >= 3840)
        combo->setFixedHeight(32);
    return combo;
}

GUI::CLineEdit *newLineEdit(QWidget *parent)
{
    auto *edit = new GUI::CLineEdit(GUI::CLineEdit::eWithClearButton, QString(), parent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

GUI::CDoubleSpinBox *newSpinBox(QWidget *parent, int decimals, double low, double high, double step, int width)
{
    auto *spin = new GUI::CDoubleSpinBox(parent);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    spin->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    spin->setAccelerated(true);
    spin->setDecimals(decimals);
    spin->setRange(low, high);
    spin->setSingleStep(step);
    spin->setFixedWidth(width);
    spin->setFixedHeight(MP_UI_GetScreenWidth() >= 3840 ? 32 : 24);
    return spin;
}

const char *const kFolderKeys[HDROptionsWindow::kFolderCount] = {"paths/projects", "paths/series", "paths/single",
                                                                  "paths/results", "paths/presets"};

// Total size in GiB of the volume that holds the per-user data folder; -1 when unknown.
double userVolumeSizeGB()
{
    double total = -1.0;
    double free = -1.0;
    MP_getDiskSpaceGB(QFile::encodeName(CApplicationSettings::UserDataFolder()).constData(), &total, &free);
    return total;
}

QString externalPathKey(int slot)
{
    static const char *const named[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                        "external/editor_ele11"};
    return slot < 4 ? QLatin1String(named[slot]) : QStringLiteral("external/editor%1").arg(slot + 1);
}

QString externalNameKey(int slot)
{
    static const char *const named[] = {"external/editorname", "external/editorname_cs6",
                                        "external/editorname_lr4", "external/editorname_ele11"};
    return slot < 4 ? QLatin1String(named[slot]) : QStringLiteral("external/editorname%1").arg(slot + 1);
}

QString defaultExternalName(int slot)
{
    switch (slot) {
    case 0: return HDROptionsWindow::tr("Bildbearbeiter");
    case 1: return HDROptionsWindow::tr("Bildbearbeiter CS6");
    case 2: return HDROptionsWindow::tr("Bildbearbeiter LR4");
    case 3: return HDROptionsWindow::tr("Bildbearbeiter ELE11");
    default: return QStringLiteral("---");
    }
}

void reportBadValue(const QString &key)
{
    GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::loadOptions() -> invalid value of ") + key
                             + QStringLiteral(" -> kept the current setting"));
}

// The settings readers: a missing key changes nothing; a value of the wrong
// type or out of range is reported and changes nothing either.
void readBool(QSettings &s, const char *key, QCheckBox *box)
{
    if (s.contains(QLatin1String(key)))
        box->setChecked(s.value(QLatin1String(key)).toBool());
}

bool readIndex(QSettings &s, const QString &key, int count, int *out)
{
    if (!s.contains(key))
        return false;
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    if (!ok || value < 0 || value >= count) {
        reportBadValue(key);
        return false;
    }
    *out = value;
    return true;
}

void readCombo(QSettings &s, const char *key, QComboBox *combo)
{
    int index = 0;
    if (readIndex(s, QLatin1String(key), combo->count(), &index))
        combo->setCurrentIndex(index);
}

bool readDouble(QSettings &s, const char *key, double *out)
{
    if (!s.contains(QLatin1String(key)))
        return false;
    bool ok = false;
    const double value = s.value(QLatin1String(key)).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        reportBadValue(QLatin1String(key));
        return false;
    }
    *out = value;
    return true;
}

} // namespace

QString HDROptionsWindow::optionsFilePath() { return CApplicationSettings::UserDataFolder() + QStringLiteral("options.ini"); }

HDROptionsWindow::HDROptionsWindow(QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties"), QIcon()));
    setWindowTitle(tr("Einstellungen"));
    auto *column = new QVBoxLayout;
    mainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    buildProgramPage();
    buildExportPage();
    buildFileFormatPage();
    buildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + QStringLiteral("  "));
    m_pTabWidget->addTab(m_pExportPage, tr("Export") + QStringLiteral("  "));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate") + QStringLiteral("  "));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + QStringLiteral("  "));
    if (MP_UI_GetScreenWidth() >= 3840)
        m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    column->addWidget(m_pTabWidget);

    auto *buttons = new QHBoxLayout;
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    for (QPushButton *button : {m_pOkButton, m_pCancelButton, m_pApplyButton}) {
        button->setFixedSize(large ? 126 : 76, large ? 42 : 34);
        buttons->addWidget(button);
    }
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetAcceptButtonStyle(m_pApplyButton);
    column->addLayout(buttons);

    g_pOptionsWindow = this;
    GUI::SetQueryOptions(this);

    setDefaults(true, true, true, true, true);
    // Without a file nothing is read and the defaults stay; either way the
    // file is written once, so that a first start leaves every key behind.
    loadOptions();
    applyClicked();

    m_pOkButton->setFocus(Qt::OtherFocusReason);
    createInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (GUI::QueryOptions() == this)
        GUI::SetQueryOptions(nullptr);
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

// --- pages ---------------------------------------------------------------------------------

void HDROptionsWindow::buildProgramPage()
{
    m_pProgramPage = newPage("properties_program");
    QWidget *page = m_pProgramPage;

    QVBoxLayout *paths = addGroup(page, tr("Standardpfade"));
    const char *const pathCaptions[kFolderCount] = {
        QT_TR_NOOP("Projektdateien:"), QT_TR_NOOP("Belichtungsreihen:"), QT_TR_NOOP("Einzelbilder:"),
        QT_TR_NOOP("Ergebnisse:"), QT_TR_NOOP("Presets:")};
    for (int i = 0; i < kFolderCount; ++i) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(tr(pathCaptions[i]), page);
        label->setFixedWidth(160);
        m_pPathLineEdit[i] = newLineEdit(page);
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(label);
        row->addWidget(m_pPathLineEdit[i]);
        paths->addLayout(row);
    }

    QVBoxLayout *gamma = addGroup(page, tr("Gamma Optionen"));
    auto *gammaRow = new QHBoxLayout;
    m_pGammaSpinBox = newSpinBox(page, 1, 0.1, 9.9, 0.1, 65);
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR Gamma in der Bildanzeige"), page);
    gammaRow->addWidget(m_pGammaSpinBox);
    gammaRow->addWidget(m_pGammaViewCheckBox);
    gamma->addLayout(gammaRow);
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    QVBoxLayout *language = addGroup(page, tr("Sprache"));
    auto *languageRow = new QHBoxLayout;
    auto *languageLabel = new QLabel(tr("Anzeigesprache"), page);
    languageLabel->setFixedWidth(160);
    m_pLanguageComboBox = newCombo(page, {}, 150);
    for (const auto &entry : kLanguageNames) {
        const QString locale = QLatin1String(entry[0]);
        if (getApplicationSettings()->IsTranslationUsable(locale))
            m_pLanguageComboBox->addItem(tr(entry[1]), locale);
    }
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    selectCurrentLanguage();
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_pLanguageComboBox);
    language->addLayout(languageRow);

    QVBoxLayout *gpu = addGroup(page, tr("GPU Beschleunigung"));
    m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), page);
    // Only a machine whose start-up probe found OpenCL may switch it on.
    m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE);
    gpu->addWidget(m_pOpenCLCheckBox);
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    if (!m_pOpenCLCheckBox->isEnabled())
        gpu->parentWidget()->hide();

    QVBoxLayout *tips = addGroup(page, tr("Groupbox ToolTips"));
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips anzeigen"), page);
    tips->addWidget(m_pToolTipsCheckBox);
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    QVBoxLayout *progress = addGroup(page, tr("Fortschrittsanzeige"));
    auto *progressRow = new QHBoxLayout;
    auto *progressLabel = new QLabel(tr("Fortschrittsbalken:"), page);
    progressLabel->setFixedWidth(160);
    m_pProgressBarComboBox = newCombo(page,
                                      {tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                       tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")},
                                      250);
    m_pProgressBarComboBox->setCurrentIndex(3);
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::syncSharedValues);
    progressRow->addWidget(progressLabel);
    progressRow->addWidget(m_pProgressBarComboBox);
    progress->addLayout(progressRow);

    QVBoxLayout *projects = addGroup(page, tr("Projekte"));
    m_pCompressionSlider = new HDRSlider(page, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1, 1,
                                         true, QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
                                         false, 1);
    m_pCompressionSlider->setDefaultValue(2);
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, [this] {
        MP_UI_SetCompressionLevel(int(m_pCompressionSlider->getValueRel() * 5.0f));
        anythingChanged();
    });
    m_pMultithreadCompressionCheckBox = new QCheckBox(tr("Multithread Kompression"), page);
    connect(m_pMultithreadCompressionCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::syncSharedValues);
    projects->addWidget(m_pCompressionSlider);
    projects->addWidget(m_pMultithreadCompressionCheckBox);

    QVBoxLayout *undo = addGroup(page, tr("Undo"));
    m_pUndoSaveCheckBox = new QCheckBox(tr("Wiederherstellungspunkte im Projekt speichern"), page);
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, [this] {
        MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    });
    auto *undoRow = new QHBoxLayout;
    m_pUndoMaxAmount = newCombo(page, {tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")},
                                MP_UI_GetScreenWidth() >= 3840 ? 140 : 100);
    connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pUndoSafetySpinBox = newSpinBox(page, 0, 1.0, 1.0, 1.0, 75);
    m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
    {
        const double total = userVolumeSizeGB();
        m_pUndoSafetySpinBox->setRange(1.0, std::max(1.0, std::floor(total)));
        if (total > 0.0)
            m_pUndoSafetySpinBox->setValue(std::floor(total / 10.0));
    }
    connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    undo->addWidget(m_pUndoSaveCheckBox);
    undoRow->addWidget(m_pUndoMaxAmount);
    undoRow->addWidget(m_pUndoSafetySpinBox);
    undo->addLayout(undoRow);

    QVBoxLayout *preview = addGroup(page, tr("Groupbox Previewgröße"));
    auto *previewRow = new QHBoxLayout;
    m_pPreviewPixelButton = new QPushButton(tr("1:1 Pixel"), page);
    m_pPreviewFastButton = new QPushButton(tr("schnell"), page);
    m_pPreviewPixelButton->setCheckable(true);
    m_pPreviewFastButton->setCheckable(true);
    m_pPreviewSizeSpinBox = newSpinBox(page, 2, 0.3, 8.3, 0.1, 150);
    m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
    previewRow->addWidget(m_pPreviewPixelButton);
    previewRow->addWidget(m_pPreviewFastButton);
    previewRow->addWidget(m_pPreviewSizeSpinBox);
    preview->addLayout(previewRow);
}

void HDROptionsWindow::buildExportPage()
{
    m_pExportPage = newPage("properties_export");
    QWidget *page = m_pExportPage;
    QVBoxLayout *external = addGroup(page, tr("Externe Programme"));

    auto *formatRow = new QHBoxLayout;
    auto *formatLabel = new QLabel(tr("Exportformat:"), page);
    m_pExportFormatComboBox = newCombo(page, {}, MP_UI_GetScreenWidth() >= 3840 ? 180 : 130);
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    m_pExportFormatComboBox->setCurrentIndex(2);
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), page);
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(m_pExportFormatComboBox);
    formatRow->addWidget(m_pUseOriginalPathCheckBox);
    external->addLayout(formatRow);

    for (int i = 0; i < kExternalCount; ++i) {
        auto *row = new QHBoxLayout;
        m_pExternalCheckBox[i] = new QCheckBox(page);
        m_pExternalCheckBox[i]->setFixedWidth(160);
        m_pExternalPathLineEdit[i] = newLineEdit(page);
        connect(m_pExternalPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pExternalCheckBox[i]);
        row->addWidget(m_pExternalPathLineEdit[i]);
        external->addLayout(row);
    }

    auto *prefixRow = new QHBoxLayout;
    m_pExportPrefixLabel = new QLabel(tr("Präfix:"), page);
    m_pExportPrefixLineEdit = newLineEdit(page);
    m_pExportSuffixLabel = new QLabel(tr("Suffix:"), page);
    m_pExportSuffixLineEdit = newLineEdit(page);
    m_pExportExampleLabel = new QLabel(page);
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    prefixRow->addWidget(m_pExportPrefixLabel);
    prefixRow->addWidget(m_pExportPrefixLineEdit);
    prefixRow->addWidget(m_pExportSuffixLabel);
    prefixRow->addWidget(m_pExportSuffixLineEdit);
    external->addLayout(prefixRow);
    external->addWidget(m_pExportExampleLabel);
}

void HDROptionsWindow::buildFileFormatPage()
{
    m_pFileFormatPage = newPage("properties_fileformat");
    QWidget *page = m_pFileFormatPage;

    QVBoxLayout *jpg = addGroup(page, tr("JPEG"));
    m_pFFjpgQualitySlider = new HDRSlider(page, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10,
                                          100, 1, 1, true, QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false, 1);
    m_pFFjpgQualitySlider->setDefaultValue(95);
    connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("progressiv"), page);
    m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("optimiert"), page);
    jpg->addWidget(m_pFFjpgQualitySlider);
    jpg->addWidget(m_pFFjpgProgressiveCheckBox);
    jpg->addWidget(m_pFFjpgOptimizeCheckBox);

    QVBoxLayout *tif = addGroup(page, tr("TIFF"));
    m_pFFtifCompressionComboBox =
        newCombo(page, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")}, 200);
    tif->addWidget(m_pFFtifCompressionComboBox);

    QVBoxLayout *png = addGroup(page, tr("PNG"));
    m_pFFpngCompressionComboBox = newCombo(
        page, {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"), tr("png compress maximal")},
        200);
    m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), page);
    png->addWidget(m_pFFpngCompressionComboBox);
    png->addWidget(m_pFFpngInterlaceCheckBox);

    for (QCheckBox *box : {m_pFFjpgProgressiveCheckBox, m_pFFjpgOptimizeCheckBox, m_pFFpngInterlaceCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (QComboBox *combo : {static_cast<QComboBox *>(m_pFFtifCompressionComboBox),
                             static_cast<QComboBox *>(m_pFFpngCompressionComboBox)})
        connect(combo, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

void HDROptionsWindow::buildAutomaticsPage()
{
    m_pAutomaticsPage = newPage("properties_automatics");
    QWidget *page = m_pAutomaticsPage;
    QVBoxLayout *group = addGroup(page, tr("Automatiken"));
    m_pAutoFirstImageComboBox = newCombo(page, {tr("HDR-Bild"), tr("Tonemapping/Post-Processing")}, 250);
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    group->addWidget(m_pAutoFirstImageComboBox);
    struct SBox {
        QCheckBox **member;
        const char *text;
    };
    const SBox boxes[] = {
        {&m_pAutoSafeBoxCheckBox, QT_TR_NOOP("Sicherheitsabfragen immer anzeigen")},
        {&m_pAutoInfoBoxCheckBox, QT_TR_NOOP("Informationsdialoge immer anzeigen")},
        {&m_pAutoUndoRAWCheckBox, QT_TR_NOOP("Wiederherstellungspunkt vor der RAW Entwicklung")},
        {&m_pAutoUndoHDRpaintCheckBox, QT_TR_NOOP("Wiederherstellungspunkt vor dem HDR Painter")},
        {&m_pAutoUndoStencilCheckBox, QT_TR_NOOP("Wiederherstellungspunkt vor der Sensorfehlerkorrektur")},
        {&m_pAutoUndoSelectivePaintCheckBox, QT_TR_NOOP("Wiederherstellungspunkt vor dem selektiven Malen")},
        {&m_pAutoUndoColorModuleCheckBox, QT_TR_NOOP("Wiederherstellungspunkt vor dem Farbmodul")},
        {&m_pAutoRawDevOnImportCheckBox, QT_TR_NOOP("Bildvorbereitung beim Import anzeigen")},
        {&m_pAutoSaveImageCropWindowCheckBox, QT_TR_NOOP("Beschneiden beim Speichern anzeigen")},
        {&m_pBatchRecsursiveCheckBox, QT_TR_NOOP("Unterordner einbeziehen")},
        {&m_pBatchAutoLoadCheckBox, QT_TR_NOOP("Bildbrowser im letzten Ordner starten")},
    };
    for (const SBox &b : boxes) {
        auto *box = new QCheckBox(tr(b.text), page);
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        group->addWidget(box);
        *b.member = box;
    }
}

// --- values ---------------------------------------------------------------------------------

void HDROptionsWindow::syncSharedValues()
{
    m_aiProgressBarIndex.store(m_pProgressBarComboBox->currentIndex());
    m_abMultithreadCompression.store(m_pMultithreadCompressionCheckBox->isChecked());
    m_abGammaView.store(m_pGammaViewCheckBox->isChecked());
}

void HDROptionsWindow::updateExternalCheckBoxes()
{
    for (int i = 0; i < kExternalCount; ++i) {
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
        m_pExternalCheckBox[i]->setChecked(i == m_iSelectedExternal);
    }
}

void HDROptionsWindow::updatePrefixSuffixVisibility()
{
    const bool shown = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_pExportPrefixLabel, m_pExportPrefixLineEdit,
                                                       m_pExportSuffixLabel, m_pExportSuffixLineEdit,
                                                       m_pExportExampleLabel})
        w->setVisible(shown);
}

void HDROptionsWindow::anythingChanged()
{
    updatePrefixSuffixVisibility();
    syncSharedValues();
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::selectCurrentLanguage()
{
    const QString locale = getApplicationSettings()->Locale();
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == locale) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

void HDROptionsWindow::setDefaults(bool program, bool exportPage, bool, bool fileFormats, bool automatics)
{
    // The calculation page (quality, sampling, luminance weights) is not
    // built yet; its flag has nothing to reset.
    if (program) {
        for (GUI::CLineEdit *edit : m_pPathLineEdit)
            edit->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        {
            const QSignalBlocker blocker(m_pCompressionSlider);
            m_pCompressionSlider->setValueRel(0.2f);
        }
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        const double total = userVolumeSizeGB();
        if (total > 0.0)
            m_pUndoSafetySpinBox->setValue(double(int(total / 10.0)));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewPixelButton->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        {
            const QSignalBlocker blocker(m_pProgressBarComboBox);
            m_pProgressBarComboBox->setCurrentIndex(3);
        }
    }
    if (exportPage) {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (int i = 0; i < kExternalCount; ++i) {
            m_pExternalPathLineEdit[i]->clear();
            m_strExternalName[i] = defaultExternalName(i);
        }
        m_iSelectedExternal = 0;
        updateExternalCheckBoxes();
        m_pExportPrefixLineEdit->clear();
        m_pExportSuffixLineEdit->setText(QStringLiteral("VERDANE"));
        updatePrefixSuffixVisibility();
    }
    if (fileFormats) {
        m_pFFjpgQualitySlider->resetToDefault();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->setCurrentIndex(0);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox *box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            box->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
        m_pBatchRecsursiveCheckBox->setChecked(false);
        m_pBatchAutoLoadCheckBox->setChecked(false);
    }
    syncSharedValues();
}

void HDROptionsWindow::loadOptions()
{
    QSettings settings(optionsFilePath(), QSettings::IniFormat);
    readSettings(settings);
    syncSharedValues();
}

void HDROptionsWindow::readSettings(QSettings &s)
{
    for (int i = 0; i < kFolderCount; ++i)
        m_pPathLineEdit[i]->setText(s.value(QLatin1String(kFolderKeys[i])).toString());
    readBool(s, "external/useoriginalpath", m_pUseOriginalPathCheckBox);
    readCombo(s, "external/saveformat", m_pExportFormatComboBox);

    m_iSelectedExternal = 0;
    m_pExternalPathLineEdit[0]->setText(s.value(externalPathKey(0)).toString());
    for (int i = 1; i < kExternalCount; ++i) {
        if (s.contains(externalPathKey(i)))
            m_pExternalPathLineEdit[i]->setText(s.value(externalPathKey(i)).toString());
    }
    for (int i = 0; i < kExternalCount; ++i) {
        if (s.contains(externalNameKey(i)))
            m_strExternalName[i] = s.value(externalNameKey(i)).toString();
    }
    if (s.contains(QStringLiteral("external/index"))) {
        bool ok = false;
        const int index = s.value(QStringLiteral("external/index")).toInt(&ok);
        m_iSelectedExternal = (ok && index >= 0 && index < kExternalCount) ? index : 0;
    }
    updateExternalCheckBoxes();

    if (s.contains(QStringLiteral("external/exportprefix")))
        m_pExportPrefixLineEdit->setText(s.value(QStringLiteral("external/exportprefix")).toString());
    if (s.contains(QStringLiteral("external/exportsuffix")))
        m_pExportSuffixLineEdit->setText(s.value(QStringLiteral("external/exportsuffix")).toString());
    double value = 0.0;
    if (readDouble(s, "gamma/value", &value))
        m_pGammaSpinBox->setValue(value);
    m_pGammaViewCheckBox->setChecked(s.value(QStringLiteral("gamma/view"), false).toBool());
    selectCurrentLanguage();

    // The stored choice wins over the start-up probe: a user who switched
    // OpenCL off keeps it off. Without the key the default (on) stays.
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        readBool(s, "OpenCL/activated", m_pOpenCLCheckBox);

    if (s.contains(QStringLiteral("compression/undosave"))) {
        m_pUndoSaveCheckBox->setChecked(s.value(QStringLiteral("compression/undosave")).toBool());
        MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    }
    readCombo(s, "compression/undoamountindex", m_pUndoMaxAmount);
    if (readDouble(s, "compression/undosafetymem", &value))
        m_pUndoSafetySpinBox->setValue(value);
    readBool(s, "ToolTips/enabled", m_pToolTipsCheckBox);
    {
        const QSignalBlocker blocker(m_pProgressBarComboBox);
        int index = 3;
        readIndex(s, QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->count(), &index);
        m_pProgressBarComboBox->setCurrentIndex(index);
    }
    if (readDouble(s, "fileformat/m_pFFjpgQualitySlider", &value))
        m_pFFjpgQualitySlider->setValueRel(float(value));
    readBool(s, "fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox);
    readBool(s, "fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox);
    readCombo(s, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox);
    readCombo(s, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox);
    readBool(s, "fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox);
    readCombo(s, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox);
    readBool(s, "automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox);
    m_pAutoInfoBoxCheckBox->setChecked(s.value(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"), true).toBool());
    readBool(s, "automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox);
    readBool(s, "automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox);
    readBool(s, "automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox);
    readBool(s, "automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox);
    readBool(s, "automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox);
    readBool(s, "automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox);
    readBool(s, "automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox);
    readBool(s, "automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox);
    readBool(s, "automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox);
}

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    QDir().mkpath(CApplicationSettings::UserDataFolder());
    QSettings s(optionsFilePath(), QSettings::IniFormat);
    // While OpenCL is unavailable the box says nothing about the user's
    // choice; the stored choice is kept for a start on which it is available.
    const QVariant storedOpenCL = s.value(QStringLiteral("OpenCL/activated"), int(Qt::Checked));
    s.clear();
    writeSettings(s);
    if (m_pOpenCLCheckBox->isEnabled())
        s.setValue(QStringLiteral("OpenCL/activated"), int(m_pOpenCLCheckBox->checkState()));
    else
        s.setValue(QStringLiteral("OpenCL/activated"), storedOpenCL.toInt() ? int(Qt::Checked) : int(Qt::Unchecked));
    s.sync();
    if (s.status() != QSettings::NoError)
        GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::applyClicked() -> ") + optionsFilePath()
                                 + QStringLiteral(" could not be written"));
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::writeSettings(QSettings &s)
{
    for (int i = 0; i < kFolderCount; ++i)
        s.setValue(QLatin1String(kFolderKeys[i]), m_pPathLineEdit[i]->text());
    s.setValue(QStringLiteral("external/useoriginalpath"), m_pUseOriginalPathCheckBox->isChecked());
    s.setValue(QStringLiteral("external/saveformat"), m_pExportFormatComboBox->currentIndex());
    for (int i = 0; i < kExternalCount; ++i)
        s.setValue(externalPathKey(i), m_pExternalPathLineEdit[i]->text());
    for (int i = 0; i < kExternalCount; ++i)
        s.setValue(externalNameKey(i), m_strExternalName[i]);
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
    s.setValue(QStringLiteral("external/index"), m_iSelectedExternal);
    s.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
    s.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());
    s.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    s.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
    const QString locale = m_pLanguageComboBox->currentData().toString();
    if (!locale.isEmpty())
        getApplicationSettings()->SetLocale(locale);
    // "OpenCL/activated" is written by applyClicked(), which knows whether the box may speak for the user.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    s.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
    s.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
    s.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetySpinBox->value());
    s.setValue(QStringLiteral("ToolTips/enabled"), int(m_pToolTipsCheckBox->checkState()));
    s.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());
    s.setValue(QStringLiteral("fileformat/m_pFFjpgQualitySlider"), QVariant(m_pFFjpgQualitySlider->getValueRel()));
    s.setValue(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox->isChecked());
    s.setValue(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
    s.setValue(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"), m_pFFtifCompressionComboBox->currentIndex());
    s.setValue(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"), m_pFFpngCompressionComboBox->currentIndex());
    s.setValue(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());
    s.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
    const std::pair<const char *, QCheckBox *> boxes[] = {
        {"automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox},
        {"automatics/m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox},
        {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
        {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
        {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
        {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox},
        {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
        {"automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox},
        {"automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox},
        {"automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox},
    };
    for (const auto &[key, box] : boxes)
        s.setValue(QLatin1String(key), box->isChecked());
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    loadOptions();
    close();
}

// --- getters --------------------------------------------------------------------------------

QString HDROptionsWindow::folderPath(int index) const
{
    if (index < 0 || index >= kFolderCount)
        return QString();
    const QString text = m_pPathLineEdit[index]->text();
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::exportPrefix() const { return m_pExportPrefixLineEdit->text(); }

QString HDROptionsWindow::exportSuffix() const { return m_pExportSuffixLineEdit->text(); }

int HDROptionsWindow::undoAmount() const
{
    static const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    const int index = m_pUndoMaxAmount->currentIndex();
    return (index >= 0 && index < 6) ? amounts[index] : 1;
}

QString HDROptionsWindow::externalName(int slot) const
{
    return (slot >= 0 && slot < kExternalCount) ? m_strExternalName[slot] : QString();
}

bool HDROptionsWindow::AlwaysShowSecurityQueries() const { return m_pAutoSafeBoxCheckBox->isChecked(); }

bool HDROptionsWindow::AlwaysShowInformation() const { return m_pAutoInfoBoxCheckBox->isChecked(); }
