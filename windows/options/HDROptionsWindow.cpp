/*
 * Sets up the options window and makes it known to the rest of the program. The constructor's
 * order matters: pages first, then the buttons, then the connections that renew the shared
 * preferences, then registration, defaults, the settings file and a first apply. Each later step
 * uses controls made by an earlier one. The destructor withdraws the registration. The static
 * setters exchange the choosers and the volume query for all windows, since they store them
 * outside any instance.
 */
#include "windows/options/HDROptionsWindow.h"
#include "gui/GUIFit.h"
#include "windows/options/HDROptionsWindowKit.h"

#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUILineEdit.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "platform/PlatformFiles.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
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

// Set near the end of the constructor and cleared by the destructor, so users must expect null
// before and after the window's life.
HDROptionsWindow *g_pOptionsWindow = nullptr;

using namespace options_window;

// Needs no window: the function is kept in a shared variable that selectPathClicked() looks at on
// each click, so a new one takes effect with the next click.
void HDROptionsWindow::SetFolderDialog(FolderDialog dialog) { g_folderDialog = std::move(dialog); }
void HDROptionsWindow::SetVolumeSizeQuery(VolumeSizeQuery query) { g_volumeSizeQuery = std::move(query); }
void HDROptionsWindow::SetProgramDialog(ProgramDialog dialog) { g_programDialog = std::move(dialog); }

// No separator is added here, so the folder text has to end with a slash.
QString HDROptionsWindow::optionsFilePath() { return CApplicationSettings::UserDataFolder() + QStringLiteral("options.ini"); }

// A page joins its tab, or the window out of sight when it is no tab, before
// its controls are made: a filled page moved in afterwards is styled twice.
void HDROptionsWindow::placePage(QWidget *page, const QString &tab)
{
    if (!tab.isEmpty()) {
        m_pTabWidget->addTab(page, tab + QStringLiteral("  "));
        return;
    }
    // The window becomes the owner, so the page's controls live as long as those on the tabs. The
    // explicit hide() is needed because a child that was never hidden appears together with its
    // parent.
    page->setParent(this);
    page->hide();
}

HDROptionsWindow::HDROptionsWindow(QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties"), QIcon()));
    setWindowTitle(tr("Einstellungen"));
    auto *column = new QVBoxLayout;
    mainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    // Each page takes its place as it is built (see placePage()).
    buildProgramPage();
    buildExportPage();
    buildCalcPage();
    buildFileFormatPage();
    buildAutomaticsPage();
    if (large())
        m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    // Connected only after the pages are in: adding the first tab already emits currentChanged,
    // and tabChanged() would then write an information text while the window is still being built.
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
    // anythingChanged() takes a null m_pApplyButton as "still building" and returns. Making the
    // button after the pages therefore keeps signals from half-built pages away from controls that
    // do not exist yet.
    m_pApplyButton =
        newButton(this, tr("Übernehmen"), bySize(76, 126), bySize(34, 42), QT_TR_NOOP("Einstellungen Übernehmen"));
    for (QPushButton *button : {m_pOkButton, m_pCancelButton, m_pApplyButton}) {
        GUI::WidenToText(button);
        buttons->addWidget(button);
    }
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
        // Each group is reached as the parent of one control inside it, so all pages must be built
        // before this. The width comes from the size hint, as no layout has been carried out yet.
        const int width = paths->sizeHint().width();
        for (QWidget *group : {m_pLanguageComboBox->parentWidget(), m_pOpenCLCheckBox->parentWidget(),
                               m_pQualityLabel->parentWidget(), m_pBlurModeComboBox->parentWidget(),
                               m_pLuminancePresetsComboBox->parentWidget()})
            group->setFixedWidth(width);
    }

    // Every change of a control renews the preferences others read.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::syncSharedValues);
    // findChildren() searches at every depth but only once: a control created after these loops
    // would not renew the preferences by itself.
    for (QComboBox *combo : findChildren<QComboBox *>())
        connect(combo, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::syncSharedValues);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::syncSharedValues);
    for (QDoubleSpinBox *spin : findChildren<QDoubleSpinBox *>())
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::syncSharedValues);
    for (HDRSlider *slider : findChildren<HDRSlider *>())
        connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::syncSharedValues);
    // Fills the preferences from the controls before the window is registered below, so that the
    // first reader does not get the bare initial values of the struct.
    syncSharedValues();

    g_pOptionsWindow = this;
    GUI::SetQueryOptions(this);

    // One call per group: program, export, calculation, file formats, automatics. They have to
    // come before loadOptions(), or they would overwrite what the file supplied.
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
    // Only its own registration is withdrawn. If another window has registered since, both
    // pointers name that one and must stay.
    if (GUI::QueryOptions() == this)
        GUI::SetQueryOptions(nullptr);
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}
