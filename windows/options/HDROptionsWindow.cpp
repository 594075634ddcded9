#include "HDROptionsWindow.h"

#include "CApplicationSettings.h"
#include "GUIComboBox.h"
#include "GUIDiagnosticLine.h"
#include "GUIMainWindowHost.h"
#include "GUILineEdit.h"
#include "GUISlider.h"
#include "GUIStyle.h"
#include "HDRSlider.h"
#include "PlatformFiles.h"
#include "engine/MP_charts.h"
#include "engine/MP_limits.h"
#include "engine/MP_preferences.h"
#include "engine/MP_system.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

HDROptionsWindow *g_pOptionsWindow = nullptr;

namespace {
namespace options_window {

HDROptionsWindow::FolderDialog g_folderDialog;
HDROptionsWindow::VolumeSizeQuery g_volumeSizeQuery;
HDROptionsWindow::ProgramDialog g_programDialog;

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

bool large() { return MP_UI_GetScreenWidth() >= 3840; }
// The video edition offers fewer pages, folders and automatics; the controls
// it does not offer still hold their values.
bool videoEdition() { return MP_UI_GetVideoEdition() != 0; }
int bySize(int small, int big) { return large() ? big : small; }
// HDRSlider widths: 250 + a third of the screen's extra width.
int sliderWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return 250 + (w >= 3840 ? 150 : w >= 2560 ? 100 : 50) / 3;
}

QString tip(const char *key) { return GUI::ToolTipHtml(HDROptionsWindow::tr(key)); }

QGroupBox *newGroup(QWidget *page, const QString &title)
{
    auto *group = new QGroupBox(title, page);
    if (large())
        group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
    page->layout()->addWidget(group);
    return group;
}

// The group's vertical layout with the large-screen spacing at its top.
QVBoxLayout *groupColumn(QGroupBox *group, bool rowMargins)
{
    auto *layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (rowMargins)
        layout->setContentsMargins(12, 4, 12, 4);
    if (large())
        layout->addSpacing(12);
    return layout;
}

QHBoxLayout *newRow(QBoxLayout *parent)
{
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parent->addLayout(row);
    return row;
}

QLabel *newLabel(QWidget *parent, const QString &text, int width)
{
    auto *label = new QLabel(text, parent);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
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
    if (large())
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
    spin->setFixedHeight(bySize(24, 32));
    return spin;
}

HDRSlider *newSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                     const QString &unit, int minimum, int maximum, int step, const char *groove, int resetValue,
                     const char *tooltipKey)
{
    auto *slider = new HDRSlider(parent, title, minText, maxText, unit, minimum, maximum, step, 1, true,
                                 QLatin1String(groove), false, 1);
    slider->setDefaultValue(resetValue);
    slider->setFixedWidth(sliderWidth());
    slider->setToolTip(tip(tooltipKey));
    return slider;
}

QPushButton *newButton(QWidget *parent, const QString &text, int width, int height, const char *tooltipKey)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(width, height);
    if (tooltipKey)
        button->setToolTip(tip(tooltipKey));
    return button;
}

const char *const kFolderKeys[HDROptionsWindow::kFolderCount] = {"paths/projects", "paths/series", "paths/single",
                                                                  "paths/results", "paths/presets"};

// Total size in GiB of the volume that holds the per-user data folder; -1 when unknown.
double userVolumeSizeGB()
{
    if (g_volumeSizeQuery)
        return g_volumeSizeQuery();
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

// Index of the widget among the first n of an array, -1 when none.
template <typename T>
int indexOf(const QObject *sender, T *const *widgets, int n)
{
    for (int i = 0; i < n; ++i)
        if (sender && widgets[i] == sender)
            return i;
    return -1;
}

// A style template with the current style's colours; without a style engine
// (no main window yet) the widget keeps the application's style.
void setResolvedStyle(QWidget *widget, const QString &templ)
{
    const QString resolved = GUI::ResolveStyle(templ);
    if (!resolved.contains(QLatin1String("STYLE_")))
        widget->setStyleSheet(resolved);
}

const QString kPreviewLabelStyle = QStringLiteral(
    "border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: rgb(%1,%1,%1);");

QLabel *newPreviewLabel(QWidget *parent, int width, int height, const char *tooltipKey)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setScaledContents(false);
    setResolvedStyle(label, kPreviewLabelStyle.arg(46, 0, 10, QLatin1Char(' ')));
    if (tooltipKey)
        label->setToolTip(tip(tooltipKey));
    return label;
}

} // namespace options_window
} // namespace

using namespace options_window;

void HDROptionsWindow::SetFolderDialog(FolderDialog dialog) { g_folderDialog = std::move(dialog); }
void HDROptionsWindow::SetVolumeSizeQuery(VolumeSizeQuery query) { g_volumeSizeQuery = std::move(query); }
void HDROptionsWindow::SetProgramDialog(ProgramDialog dialog) { g_programDialog = std::move(dialog); }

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
    buildCalcPage();
    buildFileFormatPage();
    buildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + QStringLiteral("  "));
    // The video edition keeps the export and file-format pages as settings
    // stores only: they are built, never offered.
    if (!videoEdition()) {
        m_pTabWidget->addTab(m_pExportPage, tr("Export") + QStringLiteral("  "));
        m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate") + QStringLiteral("  "));
    }
    // Pages that are no tab stay owned by the window, out of sight.
    for (QWidget *page : {m_pExportPage, m_pCalcPage, m_pFileFormatPage}) {
        if (!page->parentWidget()) {
            page->setParent(this);
            page->hide();
        }
    }
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + QStringLiteral("  "));
    if (large())
        m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto *buttons = new QHBoxLayout;
    m_pDefaultButton = newButton(this, QString(), bySize(34, 42), bySize(34, 42),
                                 QT_TR_NOOP("Einstellungen auf Standardwerte zurücksetzen"));
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pOkButton = newButton(this, tr("OK"), bySize(76, 126), bySize(34, 42), QT_TR_NOOP("Einstellungen Bestätigen"));
    m_pCancelButton =
        newButton(this, tr("Abbrechen"), bySize(76, 126), bySize(34, 42), QT_TR_NOOP("Einstellungen Abbrechen"));
    m_pApplyButton =
        newButton(this, tr("Übernehmen"), bySize(76, 126), bySize(34, 42), QT_TR_NOOP("Einstellungen Übernehmen"));
    for (QPushButton *button : {m_pOkButton, m_pCancelButton, m_pApplyButton})
        buttons->addWidget(button);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost()) {
        host->SetCancelButtonStyle(m_pCancelButton);
        host->SetAcceptButtonStyle(m_pApplyButton);
    }
    column->addLayout(buttons);

    // The narrower groups line up with the folder group.
    if (QWidget *paths = m_pPathLabel[0]->parentWidget()) {
        const int width = paths->sizeHint().width();
        for (QWidget *group : {m_pLanguageComboBox->parentWidget(), m_pOpenCLCheckBox->parentWidget(),
                               m_pQualityLabel->parentWidget(), m_pBlurModeComboBox->parentWidget(),
                               m_pLuminancePresetsComboBox->parentWidget()})
            group->setFixedWidth(width);
    }

    // Every change of a control renews the preferences others read.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::syncSharedValues);
    for (QComboBox *combo : findChildren<QComboBox *>())
        connect(combo, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::syncSharedValues);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::syncSharedValues);
    for (QDoubleSpinBox *spin : findChildren<QDoubleSpinBox *>())
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::syncSharedValues);
    for (HDRSlider *slider : findChildren<HDRSlider *>())
        connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::syncSharedValues);
    syncSharedValues();

    g_pOptionsWindow = this;
    GUI::SetQueryOptions(this);

    setDefaults(true, false, false, false, false);
    setDefaults(false, true, false, false, false);
    setDefaults(false, false, true, false, false);
    setDefaults(false, false, false, true, false);
    setDefaults(false, false, false, false, true);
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
        const bool video = videoEdition();
        // The video edition's results are videos; the results folder keeps its key.
        const char *const captions[kFolderCount] = {
            QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"), QT_TR_NOOP("Einzelbilder"),
            video ? QT_TR_NOOP("Ergebnisvideos") : QT_TR_NOOP("Ergebnisbilder"), QT_TR_NOOP("Voreinstellungen")};
        const char *const tips[kFolderCount] = {QT_TR_NOOP("PATH_PROJECTS"), QT_TR_NOOP("PATH_SERIES"),
                                                QT_TR_NOOP("PATH_SINGLE"),
                                                video ? QT_TR_NOOP("PATH_RESULTVIDEOS") : QT_TR_NOOP("PATH_RESULTS"),
                                                QT_TR_NOOP("PATH_PRESETS")};
        for (int i = 0; i < kFolderCount; ++i) {
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            rows->addLayout(row);
            m_pPathLabel[i] = newLabel(group, tr(captions[i]), bySize(160, 240));
            m_pPathLineEdit[i] = newLineEdit(group);
            m_pPathLineEdit[i]->setFixedSize(bySize(400, 500), bySize(24, 32));
            m_pPathButton[i] = newButton(group, QStringLiteral("..."), 64, bySize(24, 32), QT_TR_NOOP("Pfad auswählen"));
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
        m_pLanguageComboBox = newCombo(group, {}, 150);
        m_pLanguageRestartLabel = newLabel(group, tr("Erfordert einen Neustart des Programms."), 0);
        QStringList names;
        for (const auto &entry : kLanguageNames)
            names << tr(entry[1]);
        for (int i = 0; i < int(std::size(kLanguageNames)); ++i) {
            const QString locale = QLatin1String(kLanguageNames[i][0]);
            if (getApplicationSettings()->IsTranslationUsable(locale))
                m_pLanguageComboBox->addItem(names[i], locale);
        }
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
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        row1->addWidget(m_pUndoSaveCheckBox);
        row1->addSpacing(110);

        QHBoxLayout *row2 = newRow(column);
        row2->addWidget(newLabel(group, QString(), 160));
        row2->addWidget(newLabel(group, tr("maximale Undo-Stufen"), bySize(140, 180)));
        m_pUndoMaxAmount = newCombo(group, {tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")},
                                    bySize(100, 140));
        m_pUndoMaxAmount->setToolTip(tip(QT_TR_NOOP("tooltip m_pUndoMaxAmount")));
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row2->addWidget(m_pUndoMaxAmount);
        row2->addWidget(newLabel(group, QString(), 20));
        row2->addWidget(newLabel(group, tr("minimal freier Speicherplatz"), bySize(147, 227)));
        m_pUndoSafetySpinBox = newSpinBox(group, 0, 1.0, 1.0, 1.0, 75);
        m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
        m_pUndoSafetySpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip UndoSafetySpeicherplatz")));
        // A failed query leaves the single value 1.
        const double total = userVolumeSizeGB();
        m_pUndoSafetySpinBox->setRange(1.0, std::max(1.0, std::floor(total)));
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
        for (QPushButton *button : {m_pPreviewPixelButton, m_pPreviewFastButton}) {
            button->setCheckable(true);
            connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
            row->addWidget(button);
        }
        row->addSpacing(30);
        row->addWidget(newLabel(group, QString(), 0));
        m_pPreviewSizeSpinBox = newSpinBox(group, 2, 0.3, 8.3, 0.1, 150);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        m_pPreviewSizeSpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Preview Size")));
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pPreviewSizeSpinBox);
        group->hide();
    }
}

void HDROptionsWindow::buildExportPage()
{
    // Named like the program page: both take the same style rules.
    m_pExportPage = newPage("properties_program");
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
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    m_pExportFormatComboBox->setCurrentIndex(2);
    m_pExportFormatComboBox->setToolTip(tip(QT_TR_NOOP("tooltip Exportformat")));
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), group);
    m_pUseOriginalPathCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip im Originalpfad speichern")));
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    formatRow->addWidget(m_pExportFormatLabel);
    formatRow->addWidget(m_pExportFormatComboBox);
    formatRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    formatRow->addWidget(m_pUseOriginalPathCheckBox);
    column->addSpacing(10);

    QHBoxLayout *nameRow = newRow(column);
    m_pExportPrefixLabel = newLabel(group, tr("Datei-Prefix:"), bySize(70, 110));
    m_pExportPrefixLineEdit = newLineEdit(group);
    m_pExportPrefixLineEdit->setFixedSize(bySize(110, 150), bySize(24, 32));
    m_pExportPrefixLineEdit->setText(QStringLiteral("Export"));
    m_pExportPrefixLineEdit->setToolTip(tip(QT_TR_NOOP("Prefix eingeben")));
    m_pExportSuffixLabel = newLabel(group, tr("Datei-Suffix:"), bySize(70, 110));
    m_pExportSuffixLineEdit = newLineEdit(group);
    m_pExportSuffixLineEdit->setFixedSize(bySize(110, 150), bySize(24, 32));
    m_pExportSuffixLineEdit->setToolTip(tip(QT_TR_NOOP("Suffix eingeben")));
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

    for (int i = 0; i < kExternalCount; ++i)
        m_strExternalName[i] = defaultExternalName(i);
    for (int i = 0; i < kExternalCount; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
        m_pExternalCheckBox[i] = new QCheckBox(m_strExternalName[i], group);
        m_pExternalCheckBox[i]->setFixedWidth(bySize(160, 240));
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        // Slots 1 to 3 keep the names of the programs they were made for.
        const bool renamable = i == 0 || i > 3;
        m_pExternalRenameButton[i] =
            newButton(group, QString(), bySize(24, 32), bySize(24, 32),
                      renamable ? QT_TR_NOOP("tooltip Externe Anwendung umbenennen")
                                : QT_TR_NOOP("tooltip Externe Anwendung kann nicht umbenannt werden"));
        m_pExternalRenameButton[i]->setIcon(
            renamable ? QIcon::fromTheme(QStringLiteral("RenameExternalEditor"), QIcon())
                      : QIcon::fromTheme(QStringLiteral("RenameExternalEditorNo"), QIcon()));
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

void HDROptionsWindow::buildCalcPage()
{
    // Built and kept, but never offered: its values start from the defaults
    // at every run, and the luminance weights reach the engine from here.
    m_pCalcPage = newPage("properties_calc");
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
        m_pQualitySlider = newSlider(group, tr("Berechnungsqualität"), tr("-"), tr("+"), QStringLiteral("%"), 1, 200, 5,
                                     "stop:0 #3f3f3f, stop:1 #bfbfbf", 100, QT_TR_NOOP("m_pQualitySlider"));
        m_pSuperquadricSlider = newSlider(group, tr("Superquadrik"), tr("-"), tr("+"), QStringLiteral("%"), 1, 100, 5,
                                          "stop:0 #3f3f3f, stop:1 #bfbfbf", 50, QT_TR_NOOP("m_pSuperquadricSlider"));
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        sliders->addWidget(m_pQualitySlider);
        sliders->addWidget(m_pSuperquadricSlider);
        r->addSpacing(10);
        m_pQualityLabel = newPreviewLabel(group, 101, 101, QT_TR_NOOP("m_pQualityLabel"));
        r->addWidget(m_pQualityLabel);
        r->addSpacing(10);
        auto *rates = new QVBoxLayout;
        rates->setSpacing(1);
        r->addLayout(rates);
        auto *caption = new QLabel(tr("Abtastrate"), group);
        caption->setFixedSize(160, 18);
        rates->addWidget(caption, 0, Qt::AlignTop);
        const char *const texts[kSampleRateCount] = {QT_TR_NOOP("niedrig"), QT_TR_NOOP("normal"), QT_TR_NOOP("hoch"),
                                                     QT_TR_NOOP("ultra"),   QT_TR_NOOP("extrem"), QT_TR_NOOP("ultimativ")};
        for (int i = 0; i < kSampleRateCount; ++i) {
            m_pSampleRateButton[i] = newButton(group, tr(texts[i]), 160, 18, QT_TR_NOOP("Tooltip Abtastrate low"));
            m_pSampleRateButton[i]->setCheckable(true);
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
        for (int i = 0; i < 4; ++i)
            m_pBlurModeComboBox->addItem(tr(modes[i]), i);
        m_pBlurModeComboBox->setToolTip(tip(QT_TR_NOOP("m_pBlurModeComboBox")));
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pBlurModeLabel);
        row->addWidget(m_pBlurModeComboBox);
        column->addSpacing(5);
        auto *line = new QWidget(group);
        line->setFixedHeight(1);
        setResolvedStyle(line, QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;"));
        column->addWidget(line);
        column->addSpacing(5);
        QHBoxLayout *curveRow = newRow(column);
        m_pOptimizeSlider = newSlider(group, tr("Belichtungskurve"), QStringLiteral("-"), QStringLiteral("+"),
                                      QStringLiteral("%"), -100, 100, 5, "stop:0 #0f0f0f, stop:1 #efefef", 0,
                                      QT_TR_NOOP("m_pOptimizeSlider"));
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
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(tip(QT_TR_NOOP("m_pLuminancePresetsComboBox")));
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
        for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) {
            connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
            sliders->addWidget(slider);
        }
        charts->addSpacing(10);
        m_pLuminanceColorLabel = newPreviewLabel(group, 101, 101, QT_TR_NOOP("m_pLuminanceColorLabel"));
        charts->addWidget(m_pLuminanceColorLabel);
        charts->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(group);
        m_pLuminanceArrowLabel->setPixmap(
            QIcon::fromTheme(QStringLiteral("PfeilRechts"), QIcon()).pixmap(32, 16, QIcon::Normal, QIcon::Off));
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        charts->addWidget(m_pLuminanceArrowLabel);
        charts->addSpacing(10);
        m_pLuminanceGrayLabel = newPreviewLabel(group, 101, 101, QT_TR_NOOP("m_pLuminanceGrayLabel"));
        charts->addWidget(m_pLuminanceGrayLabel);
        group->hide();
    }
}

void HDROptionsWindow::buildFileFormatPage()
{
    m_pFileFormatPage = newPage("properties_fileformat");
    QWidget *page = m_pFileFormatPage;
    const auto spacer = [] { return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };
    const auto group = [&](const QString &title) {
        QGroupBox *box = newGroup(page, title);
        box->setFixedWidth(bySize(689, 877));
        auto *column = new QVBoxLayout(box);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (large())
            column->addSpacing(12);
        return std::make_pair(box, newRow(column));
    };

    {
        auto [box, row] = group(tr("Jpeg"));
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
    const bool video = videoEdition();
    {
        auto [box, column] = group(tr("automatische Undo-Punkte"), true);
        column->addLayout(new QHBoxLayout);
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
        if (video) {
            for (QCheckBox *undo : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                                    m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
                undo->hide();
            box->hide();
        }
    }
    {
        auto [box, column] = group(tr("Bildvorbereitung"), false);
        check(box, column, &m_pAutoRawDevOnImportCheckBox, QT_TR_NOOP("Bildvorbereitung bei Import anzeigen"),
              QT_TR_NOOP("Tooltip BildvorbereitungImport CheckBox"));
        if (video)
            box->hide();
    }
    // The video edition has no crop-window option and no image browser.
    if (video)
        return;
    {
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

// --- values ---------------------------------------------------------------------------------

void HDROptionsWindow::syncSharedValues()
{
    if (!m_pApplyButton)
        return;
    SOptionsPreferences p;
    for (int i = 0; i < kFolderCount; ++i)
        p.astrFolders[i] = m_pPathLineEdit[i]->text();
    p.bUseOriginalPath = m_pUseOriginalPathCheckBox->isChecked();
    p.iExportFormat = m_pExportFormatComboBox->currentIndex();
    p.strExportPrefix = m_pExportPrefixLineEdit->text();
    p.strExportSuffix = m_pExportSuffixLineEdit->text();
    p.bGammaView = m_pGammaViewCheckBox->isChecked();
    p.bMultithreadCompression = m_pMultithreadCompressionCheckBox->isChecked();
    p.iUndoAmountIndex = m_pUndoMaxAmount->currentIndex();
    p.dUndoSafetyGB = m_pUndoSafetySpinBox->value();
    p.bToolTips = m_pToolTipsCheckBox->isChecked();
    p.iProgressBarIndex = m_pProgressBarComboBox->currentIndex();
    p.fJpegQualityRel = m_pFFjpgQualitySlider->getValueRel();
    p.bJpegProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    p.bJpegOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    p.iTiffCompression = m_pFFtifCompressionComboBox->currentIndex();
    p.iPngCompression = m_pFFpngCompressionComboBox->currentIndex();
    p.bPngInterlaced = m_pFFpngInterlaceCheckBox->isChecked();
    p.bAlwaysShowSecurityQueries = m_pAutoSafeBoxCheckBox->isChecked();
    p.bAlwaysShowInformation = m_pAutoInfoBoxCheckBox->isChecked();
    p.bAutoUndoRAW = m_pAutoUndoRAWCheckBox->isChecked();
    p.bAutoRawDevOnImport = m_pAutoRawDevOnImportCheckBox->isChecked();
    // The video edition has neither box: its crop window never opens on saving.
    p.bAutoSaveImageCropWindow = m_pAutoSaveImageCropWindowCheckBox && m_pAutoSaveImageCropWindowCheckBox->isChecked();
    p.bBatchRecursive = m_pBatchRecsursiveCheckBox && m_pBatchRecsursiveCheckBox->isChecked();
    p.bBatchAutoLoad = m_pBatchAutoLoadCheckBox && m_pBatchAutoLoadCheckBox->isChecked();
    p.afLuminanceWeights[0] = m_pLuminanceRSlider->getValueRel();
    p.afLuminanceWeights[1] = m_pLuminanceGSlider->getValueRel();
    p.afLuminanceWeights[2] = m_pLuminanceBSlider->getValueRel();
    {
        const QMutexLocker lock(&m_PreferencesLock);
        m_Preferences = p;
    }
    if (m_fnPreferencesChanged)
        m_fnPreferencesChanged();
}

SOptionsPreferences HDROptionsWindow::preferences() const
{
    const QMutexLocker lock(&m_PreferencesLock);
    return m_Preferences;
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

void HDROptionsWindow::setDefaults(bool program, bool exportPage, bool calculation, bool fileFormats, bool automatics)
{
    if (program) {
        for (GUI::CLineEdit *edit : m_pPathLineEdit)
            edit->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->setValueRel(0.2f);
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
        m_pExportSuffixLineEdit->setText(videoEdition() ? QStringLiteral("Cinavo") : QStringLiteral("VERDANE"));
        updatePrefixSuffixVisibility();
    }
    if (calculation) {
        m_pQualitySlider->resetToDefault();
        m_pSuperquadricSlider->resetToDefault();
        for (int i = 0; i < kSampleRateCount; ++i)
            m_pSampleRateButton[i]->setChecked(i == 1);
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->resetToDefault();
        optimizeChanged();
        m_pTM3dRSlider->setValueRel(0.0f);
        // "Linear": its change signal sets equal weights and draws the charts;
        // when it is selected already, the same runs directly.
        if (m_pLuminancePresetsComboBox->currentIndex() == 1)
            luminancePresetSelected();
        else
            m_pLuminancePresetsComboBox->setCurrentIndex(1);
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
        if (m_pAutoSaveImageCropWindowCheckBox)
            m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
        if (m_pBatchRecsursiveCheckBox)
            m_pBatchRecsursiveCheckBox->setChecked(false);
        if (m_pBatchAutoLoadCheckBox)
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
    const bool video = videoEdition();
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
    // The video edition stores the slot but always starts from the first one.
    if (s.contains(QStringLiteral("external/index")) && !video) {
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
    // The video edition's file has no file-format keys: those controls keep their defaults.
    if (!video) {
        if (readDouble(s, "fileformat/m_pFFjpgQualitySlider", &value))
            m_pFFjpgQualitySlider->setValueRel(float(value));
        readBool(s, "fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox);
        readBool(s, "fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox);
        readCombo(s, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox);
        readCombo(s, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox);
        readBool(s, "fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox);
    }
    readCombo(s, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox);
    readBool(s, "automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox);
    m_pAutoInfoBoxCheckBox->setChecked(s.value(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"), true).toBool());
    readBool(s, "automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox);
    readBool(s, "automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox);
    readBool(s, "automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox);
    readBool(s, "automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox);
    readBool(s, "automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox);
    readBool(s, "automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox);
    if (!video) {
        readBool(s, "automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox);
        readBool(s, "automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox);
        readBool(s, "automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox);
    }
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
    if (s.status() != QSettings::NoError) {
        // The old file is still there, but it does not hold what the user
        // sees: say so, and leave Apply enabled for another try.
        GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::applyClicked() -> ") + optionsFilePath()
                                 + QStringLiteral(" could not be written"));
        warn(tr("Dateifehler:") + QLatin1Char(' ') + optionsFilePath() + QLatin1Char(' ')
             + tr("konnte nicht erstellt werden"));
        m_pApplyButton->setEnabled(true);
        return;
    }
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
    if (!videoEdition()) {
        s.setValue(QStringLiteral("fileformat/m_pFFjpgQualitySlider"), QVariant(m_pFFjpgQualitySlider->getValueRel()));
        s.setValue(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox->isChecked());
        s.setValue(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
        s.setValue(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"),
                   m_pFFtifCompressionComboBox->currentIndex());
        s.setValue(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"),
                   m_pFFpngCompressionComboBox->currentIndex());
        s.setValue(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());
    }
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
    // The boxes the video edition does not have are not written.
    for (const auto &[key, box] : boxes)
        if (box)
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
    // The video edition's send-to actions have no editor names to refresh.
    if (m_fnSendToTexts && !videoEdition())
        m_fnSendToTexts();
    close();
}

void HDROptionsWindow::defaultClicked()
{
    // Only the page shown is reset; nothing is written before Apply or OK.
    if (m_pProgramPage->isVisible())
        setDefaults(true, false, false, false, false);
    else if (m_pExportPage->isVisible())
        setDefaults(false, true, false, false, false);
    else if (m_pCalcPage->isVisible())
        setDefaults(false, false, true, false, false);
    else if (m_pFileFormatPage->isVisible())
        setDefaults(false, false, false, true, false);
    else if (m_pAutomaticsPage->isVisible())
        setDefaults(false, false, false, false, true);
}

// --- showing, tabs, information texts -------------------------------------------------------

QString HDROptionsWindow::infoTextOfPage(int index) const
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    const QWidget *page = m_pTabWidget->widget(index);
    if (page == m_pProgramPage || page == m_pExportPage)
        return (video ? tr("HDROptionsWindow Programm MAC cinavo") : tr("HDROptionsWindow Programm verdane"))
               + tr("HDROptionsWindow ToolTips") + tr("HDROptionsWindow Undo");
    if (page == m_pCalcPage)
        return video ? tr("HDROptionsWindow Berechnung cinavo") : tr("HDROptionsWindow Berechnung verdane");
    if (page == m_pFileFormatPage)
        return tr("HDROptionsWindow Fileformat");
    if (page == m_pAutomaticsPage)
        return tr("HDROptionsWindow Automatics");
    return QString();
}

void HDROptionsWindow::showInfoText(const QString &text)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    if (host)
        host->SetInfoDockText(text);
    if (infoBrowser())
        infoBrowser()->setHtml(host ? host->InfoDockHtml() : text);
}

void HDROptionsWindow::showEvent(QShowEvent *event)
{
    m_bApplied = false;
    // The information dock gets its own text back when the window closes.
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost()) {
        m_strSavedInfoText = host->InfoDockHtml();
        m_bInfoTextSaved = true;
    }
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0); // runs tabChanged(0)
    else
        showInfoText(infoTextOfPage(0));
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
    // The base mirrors the dock into the panel; the panel shows the page's text.
    if (infoBrowser() && !GUI::MainWindowHost())
        infoBrowser()->setHtml(infoTextOfPage(m_pTabWidget->currentIndex()));
}

void HDROptionsWindow::tabChanged(int index) { showInfoText(infoTextOfPage(index)); }

void HDROptionsWindow::done(int result)
{
    GUI::IMainWindowHost *host = GUI::MainWindowHost();
    if (host && m_bInfoTextSaved)
        host->SetInfoDockText(m_strSavedInfoText);
    m_bInfoTextSaved = false;
    HDRInfoDialog::done(result);
}

// --- validation -----------------------------------------------------------------------------

void HDROptionsWindow::warn(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.setStyleSheet(large() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                              : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    GUI::RunModal(box);
}

void HDROptionsWindow::anythingChanged()
{
    if (!m_pApplyButton)
        return; // still building: the defaults and the file come later
    const QObject *from = sender();
    if (from && from == m_pLanguageComboBox)
        warn(tr("Messagebox Erfordert einen Neustart des Programms."));
    if (from && from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        warn(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    updatePrefixSuffixVisibility();

    // File-name parts: anything but letters, digits and "-+()_ #" becomes "_".
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    for (GUI::CLineEdit *edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        QString text = edit->text();
        for (QChar &c : text)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        if (text != edit->text())
            edit->setText(text);
    }
    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    static const char *const extensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pExportFormatComboBox->currentIndex();
    m_pExportExampleLabel->setText(QStringLiteral("-> <b>") + (prefix.isEmpty() ? QString() : prefix + QLatin1Char('_'))
                                   + tr("Dateiname") + (suffix.isEmpty() ? QString() : QLatin1Char('_') + suffix)
                                   + (format >= 0 && format < 3 ? QLatin1String(extensions[format]) : QLatin1String(""))
                                   + QStringLiteral("</b>"));

    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);

    // Handing the result to this program itself would start a second copy
    // of it on its own export: such paths are cleared. Links and relative
    // spellings are caught by comparing canonical paths.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    bool cleared = false;
    for (GUI::CLineEdit *edit : m_pExternalPathLineEdit) {
        const QString path = edit->text();
        if (path.isEmpty() || self.isEmpty())
            continue;
        if (QFileInfo(path).canonicalFilePath() == self) {
            edit->clear();
            cleared = true;
        }
    }
    if (cleared)
        warn(tr("Unzulässiger Export exe Pfad gefunden"));

    syncSharedValues();
    m_pApplyButton->setEnabled(true);
}

// --- program page slots ---------------------------------------------------------------------

void HDROptionsWindow::selectPathClicked()
{
    const int row = std::max(0, indexOf(sender(), m_pPathButton, kFolderCount));
    const QString caption = tr("Pfad auswählen");
    const QString start = m_pPathLineEdit[row]->text();
    const QString chosen = g_folderDialog ? g_folderDialog(this, caption, start)
                                          : QFileDialog::getExistingDirectory(this, caption, start,
                                                                              QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        m_pPathLineEdit[row]->setText(chosen);
}

void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->getValueRel() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveUndoWithProject(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    if (sender() == m_pPreviewPixelButton)
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton)
        m_pPreviewPixelButton->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewPixelButton->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

// --- external editor slots ------------------------------------------------------------------

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int slot = std::max(0, indexOf(sender(), m_pExternalCheckBox, kExternalCount));
    const bool nowChecked = m_pExternalCheckBox[slot]->isChecked();
    m_iSelectedExternal = slot;
    for (int i = 0; i < kExternalCount; ++i)
        if (i != slot)
            m_pExternalCheckBox[i]->setChecked(false);
    // Clicking the selected box again falls back to the first slot.
    if (!nowChecked) {
        m_pExternalCheckBox[0]->setChecked(true);
        m_iSelectedExternal = 0;
    }
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int slot = indexOf(sender(), m_pExternalRenameButton, kExternalCount);
    if (slot < 0)
        return;
    const QString name = GUI::InputQuery(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                                         m_pExternalCheckBox[slot]->text(), tr("OK"), tr("Abbrechen"));
    if (name.isNull())
        return;
    m_strExternalName[slot] = name;
    anythingChanged();
    if (m_fnSendToTexts)
        m_fnSendToTexts();
}

void HDROptionsWindow::selectExternalClicked()
{
    int slot = indexOf(sender(), m_pExternalSelectButton, kExternalCount);
    if (slot < 0) {
        for (int i = 0; i < kExternalCount && slot < 0; ++i)
            if (m_pExternalCheckBox[i]->isChecked())
                slot = i;
        if (slot < 0)
            return;
    }
    const QString caption = tr("Programm auswählen");
    const QString start = m_pExternalPathLineEdit[slot]->text();
    // Programs carry no extension here: no filter.
    const QString chosen = g_programDialog ? g_programDialog(this, caption, start)
                                           : QFileDialog::getOpenFileName(this, caption, start);
    if (!chosen.isEmpty())
        m_pExternalPathLineEdit[slot]->setText(QDir::toNativeSeparators(chosen));
}

void HDROptionsWindow::selectExternalEditor(int slot)
{
    if (slot < 0 || slot >= kExternalCount)
        return;
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setChecked(i == slot);
    m_iSelectedExternal = slot;
}

QString HDROptionsWindow::editorPath(int slot) const
{
    if (slot < 0 || slot >= kExternalCount)
        return QString();
    const QString path = m_pExternalPathLineEdit[slot]->text();
    return Platform::isTrustedExecutable(path) ? path : QString();
}

QString HDROptionsWindow::editorName(int slot) const
{
    return (slot >= 0 && slot < kExternalCount) ? m_strExternalName[slot] : QString();
}

// --- calculation page -----------------------------------------------------------------------

void HDROptionsWindow::setPreviewPicture(QLabel *label, const unsigned int *pixels, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar *>(pixels), width, height, 4 * width, QImage::Format_ARGB32);
    label->setPixmap(QPixmap::fromImage(image));
}

void HDROptionsWindow::sampleRateClicked()
{
    const int level = indexOf(sender(), m_pSampleRateButton, kSampleRateCount);
    for (int i = 0; i < kSampleRateCount; ++i)
        m_pSampleRateButton[i]->setChecked(i == level);
    if (level == 4)
        warn(tr("Achtung: Abtastdichte Stufe 5"));
    else if (level == 5)
        warn(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    const float q = m_pQualitySlider->getValueRel();
    const float s = m_pSuperquadricSlider->getValueRel();
    const float scale = q * 0.55f + 0.4f;
    const int labelWidth = m_pQualityLabel->width();
    const int labelHeight = m_pQualityLabel->height();
    const int w = std::clamp(int(float(labelWidth) * scale), 5, std::max(5, labelWidth));
    const int h = std::clamp(int(float(labelHeight) * scale), 5, std::max(5, labelHeight));
    std::vector<unsigned int> pixels(std::size_t(w) * std::size_t(h));
    MP_renderKernelShapePreview(pixels.data(), w, h, w, (1.0f - s) * 7.0f);
    setPreviewPicture(m_pQualityLabel, pixels.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float o = m_pOptimizeSlider->getValueRel();
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    std::vector<unsigned int> pixels(std::size_t(w) * std::size_t(h));
    MP_renderPowerCurvePreview(pixels.data(), w, h, w, (1.0f - o) * 3.75f + 0.25f);
    setPreviewPicture(m_pOptimizeLabel, pixels.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3dLevel(int(m_pTM3dRSlider->getValueRel() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    if (index <= 0)
        return; // "Benutzer" keeps the sliders
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    MP_getLuminanceWeightPreset(m_pLuminancePresetsComboBox->itemData(index).toInt(), &red, &green, &blue);
    m_pLuminanceRSlider->setValueRel(red);
    m_pLuminanceGSlider->setValueRel(green);
    m_pLuminanceBSlider->setValueRel(blue);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    {
        const QSignalBlocker blocker(m_pLuminancePresetsComboBox);
        m_pLuminancePresetsComboBox->setCurrentIndex(0);
    }
    HDRSlider *moved = qobject_cast<HDRSlider *>(sender());
    if (moved != m_pLuminanceGSlider && moved != m_pLuminanceBSlider)
        moved = m_pLuminanceRSlider;
    HDRSlider *first = moved == m_pLuminanceRSlider ? m_pLuminanceGSlider : m_pLuminanceRSlider;
    HDRSlider *second = moved == m_pLuminanceBSlider ? m_pLuminanceGSlider : m_pLuminanceBSlider;
    const float a = moved->getValueRel();
    const float t = first->getValueRel() + second->getValueRel();
    const float shareFirst = t <= 0.01f ? 0.5f : first->getValueRel() / t;
    const float shareSecond = t <= 0.01f ? 0.5f : second->getValueRel() / t;
    first->setValueRel(shareFirst * (1.0f - a));
    second->setValueRel(shareSecond * (1.0f - a));
    // The moved one takes the rest after the others' rounding: the three add up to 1.
    moved->setValueRel(1.0f - (first->getValueRel() + second->getValueRel()));
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    if (!m_pColorChartCache) {
        m_pColorChartCache = std::make_unique<unsigned int[]>(std::size_t(w) * std::size_t(h));
        MP_renderColorWheel(m_pColorChartCache.get(), w, h, w);
        setPreviewPicture(m_pLuminanceColorLabel, m_pColorChartCache.get(), w, h);
    }
    std::vector<unsigned int> grey(std::size_t(w) * std::size_t(h));
    MP_renderColorWheelLuminance(grey.data(), w, h, w, m_pLuminanceRSlider->getValueRel(),
                                 m_pLuminanceGSlider->getValueRel(), m_pLuminanceBSlider->getValueRel());
    setPreviewPicture(m_pLuminanceGrayLabel, grey.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::applyLuminanceWeights() const
{
    const SOptionsPreferences p = preferences();
    MP_UI_SetLuminanceWeights(p.afLuminanceWeights[0], p.afLuminanceWeights[1], p.afLuminanceWeights[2]);
}

void HDROptionsWindow::setLuminanceWeights(float red, float green, float blue)
{
    m_pLuminanceRSlider->setValueRel(red);
    m_pLuminanceGSlider->setValueRel(green);
    m_pLuminanceBSlider->setValueRel(blue);
    syncSharedValues();
    applyLuminanceWeights();
}

// --- getters --------------------------------------------------------------------------------

QString HDROptionsWindow::folderPath(int index) const
{
    if (index < 0 || index >= kFolderCount)
        return QString();
    const QString text = preferences().astrFolders[index];
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::exportPrefix() const { return preferences().strExportPrefix; }

QString HDROptionsWindow::exportSuffix() const { return preferences().strExportSuffix; }

int HDROptionsWindow::undoAmount() const
{
    static const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    const int index = preferences().iUndoAmountIndex;
    return (index >= 0 && index < 6) ? amounts[index] : 1;
}

bool HDROptionsWindow::AlwaysShowSecurityQueries() const { return preferences().bAlwaysShowSecurityQueries; }

bool HDROptionsWindow::AlwaysShowInformation() const { return preferences().bAlwaysShowInformation; }
