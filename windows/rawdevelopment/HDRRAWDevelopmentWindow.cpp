// Construction, defaults, showing and closing of the RAW development dialog.
// Its settings file and queries are in HDRRAWDevelopmentSettings.cpp, its
// reactions and the white-balance picker in HDRRAWDevelopmentReactions.cpp.
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"

#include "gui/GUIComboBox.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_statistics.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Builds the RAW dialog, sets its defaults and frames each showing. The constructor has a fixed
// order: both columns are built, signals are connected, option controls are tied to
// refreshSnapshot, defaultClicked gives starting values and loadSettings lays the stored ones over
// them. Many controls are built and then hidden; they still hold values that the file and the
// snapshot use. showEvent parks the info dock's text and clears the confirmed flag, and done()
// puts the text back, saves and emits closed(). The global pointer names the dialog until its
// destructor clears it.
HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow = nullptr;

namespace {
namespace rawdev_window {

// Shared width of the group boxes; the colour strip takes it minus 40, so 410 pixels.
constexpr int kGroupWidth = 450;

// The white-balance rows: text (a translation key except the hidden last
// row), the temperature in Kelvin, and whether the video edition offers the
// row (it keeps "automatisch", seven presets and the hidden row).
struct SWhiteBalanceRow {
    // Kept as the German source text; translated() looks it up when the list is filled.
    const char *text;
    // Goes into the list item's user data. -1 marks automatic; the hidden row's 0 is not used, as
    // selecting that row is ignored.
    int kelvin;
    bool video;
};
// Order matters at both ends: list row 0 must be automatic, because the reactions hide the number
// for it, and the last row must be the hidden one. Both are marked for video, so the filtered list
// of 9 rows out of 15 keeps them in place.
const SWhiteBalanceRow kWhiteBalanceRows[] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680, false},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000, false},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000, false},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500, false},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000, false},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000, true},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000, false},
    {"###invisible###", 0, true},
};

// The video edition offers the first three colour spaces of the list.
constexpr int kVideoColourSpaces = 3;

// The position is the value stored in the file and sent as iScalingMethod, so reordering would
// change the meaning of saved settings. Index 4, O-Spline, is the default.
const char *const kScalingMethodsTexts[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "1st order BSpline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bilinear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic bspline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "O-Spline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "sinc filter"),
};

// New entries belong at the end: positions are saved, and the video edition uses the same first
// three, so index 2 is ProPhoto RGB in both lists.
const char *const kColourSpacesTexts[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Beta RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Don RGB 4"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ECI RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB-C"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB-E"),
};

// Index 0, no interpolation, is the default and also the fallback in the snapshot.
const char *const kInterpolationsTexts[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation keine"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation linear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation quadratisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation kubisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve quadratisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve kubisch"),
};

// Tied to mtbSizeForIndex by position: entry 0 is 2, entry 1 is 4 and entry 2 is 6.
const char *const kMTBSizesTexts[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 2"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 4"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 6"),
};

// The index is exchanged as iLocalMethod in SDeGhostSettings; entry 2, Menschen/Tiere, is the
// default.
const char *const kLocalMethodsTexts[] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Landschaft/Himmel"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Straßen/Gebäude"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Menschen/Tiere"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Sportwagen/Feuer"),
};

// The image types: theme icon and tool-tip key.
struct SImageType {
    // Name looked up in the icon theme, not a file path.
    const char *icon;
    // Translation key, resolved when the button is built.
    const char *toolTip;
};
// Entry i describes the button that imageType() reports as i + 1, so entry 3, Portrait, is type 4.
const SImageType kImageTypes[9] = {
    {"ImageType_01_Landschaft", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft")},
    {"ImageType_02_Architektur", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur")},
    {"ImageType_03_Nachtaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme")},
    {"ImageType_04_Portrait", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait")},
    {"ImageType_05_Gewoelbe", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe")},
    {"ImageType_06_Innenraum", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen")},
    {"ImageType_07_Botanik", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik")},
    {"ImageType_08_Gewaesser", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser")},
    {"ImageType_09_Makroaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme")},
};

// The context string must equal the one in the QT_TRANSLATE_NOOP entries above, or the lookup
// falls back to the key itself.
QString translated(const char *key) { return QCoreApplication::translate("HDRRAWDevelopmentWindow", key); }
QString tip(const QString &text) { return GUI::ToolTipHtml(text); }

QIcon themeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name)); }

// Takes the array by reference, so the entry count is deduced and a table can grow without a
// length to adjust. Adds to what the combo box already holds.
template <std::size_t N> void fillCombo(GUI::CComboBox *combo, const char *const (&entries)[N])
{
    for (const char *entry : entries)
        combo->addItem(translated(entry));
}

// The parent owns the box; Qt deletes it with the dialog, so no destructor code is needed.
QCheckBox *checkBox(QWidget *parent, const QString &text, const QString &toolTip)
{
    auto *box = new QCheckBox(text, parent);
    box->setToolTip(tip(toolTip));
    return box;
}

// With checkable false the title has no tick, and the constructor's loop over group boxes passes
// the box by.
QGroupBox *groupBox(QWidget *parent, const QString &title, const QString &toolTip, bool checkable)
{
    auto *box = new QGroupBox(title, parent);
    box->setToolTip(tip(toolTip));
    box->setCheckable(checkable);
    box->setFixedWidth(kGroupWidth);
    return box;
}

} // namespace rawdev_window
} // namespace

using namespace rawdev_window;

// The shared record is created in the initialiser list, so refreshSnapshot can store into it as
// soon as the dialog is complete.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget *parent)
    : HDRInfoDialog(parent)
    , m_pShared(std::make_shared<SShared>())
{
    // Starts as automatic; defaultClicked sets it again through the list's first row.
    m_fWhiteBalanceTemperature = -1.0f;
    setWindowIcon(themeIcon("rawdevelopment"));
    const bool video = MP_UI_GetVideoEdition() != 0;
    setWindowTitle(video ? tr("RAW-Entwicklung cinavo") : tr("RAW-Entwicklung verdane"));
    // Screens from 3840 pixels wide get taller controls, for example 42 against 34 for the buttons
    // made here.
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    // Ties the dialog's size to its size hint, so hidden groups take no room and the user cannot
    // resize it.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto *main = new QVBoxLayout;
    m_pMainLayout->addLayout(main);

    // First row: the image types (built, hidden).
    auto *typeRow = new QHBoxLayout;
    typeRow->setAlignment(Qt::AlignLeft);
    main->addLayout(typeRow);
    m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
    m_pImageTypeGroupBox->setToolTip(tip(tr("Tooltip Groupbox ImageType")));
    typeRow->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    auto *typeLayout = new QHBoxLayout(m_pImageTypeGroupBox);
    typeLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    typeLayout->setSpacing(3);
    // Addresses of the members, so the loop below can fill Typ1Button to Typ9Button in table
    // order.
    QPushButton **typeMembers[9] = {&Typ1Button, &Typ2Button, &Typ3Button, &Typ4Button, &Typ5Button,
                                    &Typ6Button, &Typ7Button, &Typ8Button, &Typ9Button};
    for (int i = 0; i < 9; ++i) {
        auto *button = new QPushButton(this);
        button->setIcon(themeIcon(kImageTypes[i].icon));
        button->setToolTip(tip(translated(kImageTypes[i].toolTip)));
        button->setCheckable(true);
        button->setFixedSize(44, large ? 42 : 34);
        typeLayout->addWidget(button);
        // clicked is emitted for the user's action and not for setChecked(), so imageTypeClicked
        // can release the other buttons without calling itself.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        *typeMembers[i] = button;
    }
    // These three are hidden one by one, so they would stay away even if the group box were shown.
    Typ3Button->hide();
    Typ7Button->hide();
    Typ8Button->hide();
    m_pImageTypeGroupBox->hide();

    // Second row: the two columns.
    auto *columns = new QHBoxLayout;
    main->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    // Both builders must run before the connections below, which need the controls they create.
    buildLeftColumn(left, large);
    buildRightColumn(right, large);

    // Third row: defaults, "Fenster immer anzeigen", confirm.
    auto *bottom = new QHBoxLayout;
    main->addLayout(bottom);
    const int buttonSide = large ? 42 : 34;
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(themeIcon("SetDefault"));
    m_pDefaultButton->setToolTip(tip(tr("RAW auf Standardwerte zurücksetzen")));
    m_pDefaultButton->setFixedSize(buttonSide, buttonSide);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    // Made after the columns; refreshSnapshot waits for this box and the confirm button before it
    // records.
    m_pShowAgainCheckBox = checkBox(this, tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(themeIcon("Continue"));
    m_pConfirmButton->setToolTip(tip(tr("RAW Bestätigen")));
    m_pConfirmButton->setFixedSize(buttonSide, buttonSide);
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    bottom->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // The host can be absent, and the button then keeps its plain style.
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetAcceptButtonStyle(m_pConfirmButton);
    main->setAlignment(columns, Qt::AlignHCenter | Qt::AlignBottom);

    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    // whiteBalanceSelected has a row and a Kelvin overload; qOverload picks the one that fits the
    // signal.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // Focus and a value change both lead to the same slot, so the number shows as soon as the box
    // is used.
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Every control that holds an option renews the snapshot when it changes.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::refreshSnapshot);
    // findChildren sees what exists by now; a control made later in the constructor is not
    // connected.
    for (QGroupBox *box : findChildren<QGroupBox *>())
        if (box->isCheckable())
            connect(box, &QGroupBox::toggled, this, &HDRRAWDevelopmentWindow::refreshSnapshot);
    // Checkable buttons hold an option; the default and confirm buttons are not checkable and are
    // skipped.
    for (QPushButton *button : findChildren<QPushButton *>())
        if (button->isCheckable())
            connect(button, &QPushButton::toggled, this, &HDRRAWDevelopmentWindow::refreshSnapshot);
    for (GUI::CComboBox *combo : findChildren<GUI::CComboBox *>())
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRRAWDevelopmentWindow::refreshSnapshot);
    // The white-balance list and its spin box are not tied in by these loops, since
    // setWhiteBalanceTemperature refreshes the snapshot itself.
    for (HDRSlider *slider : findChildren<HDRSlider *>())
        connect(slider, &HDRSlider::valueUpdated, this, &HDRRAWDevelopmentWindow::refreshSnapshot);
    connect(m_pScaleSpinBox, &QDoubleSpinBox::valueChanged, this, &HDRRAWDevelopmentWindow::refreshSnapshot);

    // Runs after the connections and before loading, so keys missing from the file leave defined
    // values.
    defaultClicked();
    adjustSize();
    g_pRAWDevelopmentWindow = this;
    m_pConfirmButton->setFocus();
    createInfoArea();
    // Last step: it sets controls, the engine's block size and the final record, so the widgets
    // must be complete.
    loadSettings(QStringLiteral("rawdev"));
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // The model must not ask a dialog that is gone; it falls back to its defaults.
    if (m_bReaderInstalled)
        SetExposureDevelopSettingsReader({});
    // A newer dialog may have taken the pointer over; it is cleared just when it still names this
    // one.
    if (g_pRAWDevelopmentWindow == this)
        g_pRAWDevelopmentWindow = nullptr;
}

// Checkable but not grouped by Qt: denoiseQualityClicked and alignQualityClicked keep one button
// down. Hidden at once and not added to a layout by the builder.
QPushButton *HDRRAWDevelopmentWindow::makeQualityButton(const QString &text, const QString &toolTip, bool large)
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(tip(toolTip));
    button->setCheckable(true);
    button->setFixedHeight(large ? 32 : 22);
    button->hide();
    return button;
}

// Sets the relative middle as the default that resetToDefault goes back to; a caller may override
// it, as the denoise slider does with 25.
HDRSlider *HDRRAWDevelopmentWindow::makeSlider(const QString &title, const QString &minText, const QString &maxText,
                                               const QString &unit, int minimum, int maximum, const QString &toolTip)
{
    auto *slider = new HDRSlider(this, title, minText, maxText, unit, minimum, maximum, 5, 1, false, QString(), false, 1);
    slider->setToolTip(tip(toolTip));
    slider->setDefaultValueRel(0.5f);
    return slider;
}

// Builds scaling, colour space, white balance and RAW options from top to bottom. The video
// edition hides or shortens parts, but the controls are created in both editions, because saving,
// defaults and the snapshot use them unconditionally.
void HDRRAWDevelopmentWindow::buildLeftColumn(QVBoxLayout *column, bool large)
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    // "Skalierung"
    m_pScaleGroupBox = groupBox(this, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false);
    auto *scale = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(this);
    m_pScaleSpinBox->setToolTip(tip(tr("RAW Skalierung Spinbox")));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    // Keep in step with the clamp in refreshSnapshot, which uses the same two bounds.
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setFixedSize(80, large ? 32 : 24);
    m_pScaleComboBox = new GUI::CComboBox(this);
    m_pScaleComboBox->setToolTip(tip(tr("RAW Skalierung Methode")));
    fillCombo(m_pScaleComboBox, kScalingMethodsTexts);
    m_pScaleComboBox->setMaxVisibleItems(6);
    m_pScaleComboBox->setFixedSize(325, large ? 32 : 24);
    scale->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    scale->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    column->addWidget(m_pScaleGroupBox);
    // The video edition keeps the scaling values (read, written, used) but
    // gives the user no access to them.
    if (video)
        m_pScaleGroupBox->hide();

    // "Farbraum"
    m_pColorspaceGroupBox = groupBox(this, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true);
    auto *colour = new QVBoxLayout(m_pColorspaceGroupBox);
    colour->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pColorspaceComboBox = new GUI::CComboBox(this);
    m_pColorspaceComboBox->setToolTip(tip(tr("RAW Farbraum")));
    // Takes the head of the table, so an index means the same colour space in both editions; a
    // larger index from the file is caught in loadSettings.
    if (video) {
        for (int i = 0; i < kVideoColourSpaces; ++i)
            m_pColorspaceComboBox->addItem(translated(kColourSpacesTexts[i]));
    } else {
        fillCombo(m_pColorspaceComboBox, kColourSpacesTexts);
    }
    // As many visible rows as entries, 3 or 24, so the popup is asked to show them all.
    m_pColorspaceComboBox->setMaxVisibleItems(m_pColorspaceComboBox->count());
    m_pColorspaceComboBox->setFixedWidth(430);
    if (large)
        m_pColorspaceComboBox->setFixedHeight(32);
    colour->addWidget(m_pColorspaceComboBox);
    column->addWidget(m_pColorspaceGroupBox);

    // "Weißabgleich"
    m_pWhiteBalanceGroupBox = groupBox(this, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true);
    auto *white = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    white->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pWhiteBalanceListWidget = new QListWidget(this);
    m_pWhiteBalanceListWidget->setToolTip(tip(tr("RAW WhiteBalance Listbox")));
    m_pWhiteBalanceListWidget->setFixedHeight(video ? 160 : 250);
    // Rows are counted in the table, not in the list, which is shorter when rows are skipped for
    // video.
    const int tableRows = int(std::size(kWhiteBalanceRows));
    for (int i = 0; i < tableRows; ++i) {
        const SWhiteBalanceRow &row = kWhiteBalanceRows[i];
        if (video && !row.video)
            continue;
        // The last text is a marker and no translation key, so it goes in as it is.
        auto *item = new QListWidgetItem(i == tableRows - 1 ? QString::fromLatin1(row.text) : translated(row.text));
        // whiteBalanceSelected(int) reads the temperature from here, so it does not depend on the
        // table position.
        item->setData(Qt::UserRole, row.kelvin);
        m_pWhiteBalanceListWidget->addItem(item);
    }
    const int rows = m_pWhiteBalanceListWidget->count();
    // Hidden from the user but still selectable by code: the strip and the spin box make it
    // current, which takes the highlight off the presets.
    m_pWhiteBalanceListWidget->item(rows - 1)->setHidden(true);
    // Each light source tinted with its own colour; "automatisch" keeps the list's.
    for (int i = 1; i < rows; ++i) {
        f32 r = 0.0f, g = 0.0f, b = 0.0f;
        MP_kelvinToRGBGains(f32(kWhiteBalanceRows[i].kelvin), &r, &g, &b);
        // Alpha 64 of 255 gives a background about a quarter opaque, so the list shows through.
        m_pWhiteBalanceListWidget->item(i)->setBackground(
            QColor(int(255.0f * r), int(255.0f * g), int(255.0f * b), 64));
    }
    white->addWidget(m_pWhiteBalanceListWidget);
    auto *panel = new QWidget(this);
    panel->setFixedHeight(75);
    panel->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto *grid = new QGridLayout(panel);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), this);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), this);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    // These bounds repeat the 1000 and 16500 of temperatureAt and of the two labels and must
    // change with them.
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(this, 1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(tip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setFixedWidth(large ? 60 : 40);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), this);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(this);
    // Stretches the 100 by 30 pixmap over the label's 410 pixels, so the strip is drawn small and
    // scaled up by Qt.
    m_pWhiteBalanceLabel->setScaledContents(true);
    // temperatureAt divides by this width: at 410 pixels one pixel is about 37.8 K.
    m_pWhiteBalanceLabel->setFixedSize(kGroupWidth - 40, 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    white->addWidget(panel);
    column->addWidget(m_pWhiteBalanceGroupBox);

    // "RAW-Optionen"
    m_pRAWOptionsGroupBox = groupBox(this, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), false);
    auto *options = new QVBoxLayout(m_pRAWOptionsGroupBox);
    options->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pRAWNormalizeCheckBox = checkBox(this, tr("automatische Farb-Normalisierung"), tr("tooltip RAW auto-Normalize "));
    m_pRAWOptimizeCheckBox = checkBox(this, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox = checkBox(this, tr("automatische Drehung"), tr("RAW Exif Orientation Automatic Rotate"));
    m_pRAWjpgprvlumCheckBox = checkBox(this, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    options->addWidget(m_pRAWNormalizeCheckBox);
    options->addSpacing(4);
    options->addWidget(m_pRAWjpgprvlumCheckBox);
    options->addWidget(m_pRAWOptimizeCheckBox);
    options->addSpacing(4);
    options->addWidget(m_pOrientationCheckBox);
    // Hidden in both editions, yet saved, loaded and passed on as bCameraDisplayMatch, with true
    // as its default.
    m_pRAWjpgprvlumCheckBox->hide();
    if (video) {
        m_pRAWNormalizeCheckBox->hide();
        m_pRAWOptimizeCheckBox->hide();
        // The orientation box sits in this group box and disappears with it.
        m_pRAWOptionsGroupBox->hide();
    }
    column->addWidget(m_pRAWOptionsGroupBox);
}

// Builds denoising, exposure, alignment and ghost correction. All four groups end hidden, but
// their controls still serve as storage: the defaults and the settings file write them, and
// refreshSnapshot reads most of them.
void HDRRAWDevelopmentWindow::buildRightColumn(QVBoxLayout *column, bool large)
{
    // "Entrauschen" (hidden)
    m_pDenoiseGroupBox = groupBox(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true);
    auto *denoise = new QVBoxLayout(m_pDenoiseGroupBox);
    denoise->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pDenoiseQualityButton1 = makeQualityButton(tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"), large);
    // Set before the connection, so no slot runs on a half-built dialog.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2 = makeQualityButton(tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"), large);
    m_pDenoiseQualityButton3 = makeQualityButton(tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"), large);
    for (QPushButton *button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    m_pDenoiseSlider = makeSlider(tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100, tr("RAW DeNoise Slider Schärfe"));
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox = checkBox(this, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox = checkBox(this, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    denoise->addWidget(m_pDenoiseSlider);
    denoise->addWidget(m_pDenoiseDarkCheckBox);
    denoise->addWidget(m_pDenoiseHotPixelCheckBox);
    // Hidden singly as well as through the group, so showing the group alone would not bring them
    // back.
    m_pDenoiseSlider->hide();
    m_pDenoiseDarkCheckBox->hide();
    m_pDenoiseHotPixelCheckBox->hide();
    m_pDenoiseGroupBox->hide();
    column->addWidget(m_pDenoiseGroupBox);

    // "Optimierung der Belichtung" (hidden)
    m_pOptimizeGroupBox = groupBox(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true);
    auto *optimise = new QVBoxLayout(m_pOptimizeGroupBox);
    optimise->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pOptimizeExposureCheckBox = checkBox(this, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox = checkBox(this, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox = checkBox(this, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox =
        checkBox(this, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    for (QCheckBox *box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                           m_pOptimizeUseSensorDataCheckBox})
        optimise->addWidget(box);
    m_pOptimizeUseSensorDataCheckBox->hide();
    m_pOptimizeGroupBox->hide();
    m_pOptimizeExposureCheckBox->hide();
    m_pOptimizeLightsCheckBox->hide();
    column->addWidget(m_pOptimizeGroupBox);

    // "Ausrichtung" (hidden)
    m_pAlignmentGroupBox = groupBox(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true);
    auto *align = new QVBoxLayout(m_pAlignmentGroupBox);
    align->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pAlignmentQualityButton1 = makeQualityButton(tr("Qualität schnell"), tr("Tooltip Align Quality low"), large);
    m_pAlignmentQualityButton2 = makeQualityButton(tr("Qualität normal"), tr("Tooltip Align Quality normal"), large);
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3 = makeQualityButton(tr("Qualität hoch"), tr("Tooltip Align Quality high"), large);
    m_pAlignmentQualityButton4 = makeQualityButton(tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"), large);
    m_pAlignmentQualityButton5 = makeQualityButton(tr("Qualität ultra PLUS"), tr("Tooltip Align Quality Ultra plus"), large);
    // Bound to clicked, so restoring a saved quality shows no warning; alignQualityClicked is for
    // the user's own choice.
    for (QPushButton *button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    // This combo box and the next are given no place in a layout; their index still counts for the
    // snapshot and the file.
    m_pAlignmentMTBsizeComboBox = new GUI::CComboBox(this);
    m_pAlignmentMTBsizeComboBox->setToolTip(tip(tr("RAW tooltip Ausrichtung MTBsize")));
    fillCombo(m_pAlignmentMTBsizeComboBox, kMTBSizesTexts);
    m_pAlignmentMTBsizeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(this);
    m_pAlignmentReduceArtifactsComboBox->setToolTip(tip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    fillCombo(m_pAlignmentReduceArtifactsComboBox, kInterpolationsTexts);
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    if (large) {
        m_pAlignmentMTBsizeComboBox->setFixedHeight(32);
        m_pAlignmentReduceArtifactsComboBox->setFixedHeight(32);
    }
    m_pAlignmentMTBsizeComboBox->hide();
    m_pAlignmentReduceArtifactsComboBox->hide();
    m_pAlignmentDisplacementCheckBox = checkBox(this, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox = checkBox(this, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = checkBox(this, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox =
        checkBox(this, tr("Bewegung/ Scherung/ Drehung korrigieren"), tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox = checkBox(this, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    // toggled, not clicked: defaults and loading must update the genetic box too.
    for (QCheckBox *box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    m_pAlignmentSearchRadiusSlider = makeSlider(tr("Suchradius"), tr("gering"), tr("hoch"), QStringLiteral("px"), 0, 100, tr("RAW Align Suchradius Slider"));
    m_pAlignmentAccuracySlider = makeSlider(tr("Genauigkeit"), tr("gering"), tr("hoch"), QStringLiteral("%"), 1, 100, tr("RAW Align Genauigkeit Slider"));
    m_pAlignmentAlignGeneticCheckBox = checkBox(this, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
    m_pAlignmentAutoCropCheckBox =
        checkBox(this, tr("automatischer Beschnitt ausgerichteter Bilder"), tr("RAW automatischer Beschnitt"));
    // Makes a new widget per call, since one widget can have just one place in the layout. The
    // leading dot limits the style to plain QWidget and leaves subclasses out.
    auto spacer = [this] {
        auto *space = new QWidget(this);
        space->setFixedSize(5, 5);
        space->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
        return space;
    };
    align->addWidget(m_pAlignmentAutoCropCheckBox);
    align->addWidget(spacer());
    align->addWidget(m_pAlignmentDisplacementCheckBox);
    align->addWidget(m_pAlignmentRotateCheckBox);
    m_pAlignmentRotateCheckBox->hide();
    align->addWidget(m_pAlignmentZoomCheckBox);
    m_pAlignmentZoomCheckBox->hide();
    align->addWidget(m_pAlignmentDetailCheckBox);
    align->addWidget(m_pAlignmentMicroDetailsCheckBox);
    align->addWidget(m_pAlignmentAccuracySlider);
    align->addWidget(m_pAlignmentSearchRadiusSlider);
    align->addWidget(spacer());
    align->addWidget(m_pAlignmentAlignGeneticCheckBox);
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type would be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_pAlignmentDisplacementCheckBox, m_pAlignmentAutoCropCheckBox, m_pAlignmentDetailCheckBox,
             m_pAlignmentMicroDetailsCheckBox, m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider,
             m_pAlignmentAlignGeneticCheckBox, m_pAlignmentGroupBox})
        widget->hide();
    column->addWidget(m_pAlignmentGroupBox);

    // "Geisterbildkorrektur" (hidden)
    m_pDeGhostGroupBox = groupBox(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true);
    auto *ghost = new QVBoxLayout(m_pDeGhostGroupBox);
    ghost->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // clicked covers the user's tick; changes by code go through updateLocalMethodEnabled instead.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    auto *local = new QHBoxLayout;
    ghost->addLayout(local);
    m_pDeGhostLocalCheckBox = checkBox(this, tr("use local MTB"), tr("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this);
    m_pDeGhostLocalComboBox->setToolTip(tip(tr("LocalMTB Method")));
    fillCombo(m_pDeGhostLocalComboBox, kLocalMethodsTexts);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setFixedSize(180, large ? 32 : 24);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    local->addWidget(m_pDeGhostLocalCheckBox);
    local->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    // Runs from 0 to 200, unlike the other percent sliders, which run from 1 to 100.
    m_pDeGhostBlendSlider = makeSlider(tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 200, tr("RAW DeGhost Slider Intensität"));
    m_pDeGhostSlider = makeSlider(tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, tr("RAW DeGhost Slider Schärfe"));
    m_pDeGhostPanoramaCheckBox = checkBox(this, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    ghost->addWidget(m_pDeGhostBlendSlider);
    ghost->addWidget(m_pDeGhostSlider);
    ghost->addWidget(m_pDeGhostPanoramaCheckBox);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                            m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                            m_pDeGhostPanoramaCheckBox, m_pDeGhostGroupBox})
        widget->hide();
    column->addWidget(m_pDeGhostGroupBox);
}

// Puts the options back to their initial state, for the button, the constructor and
// resetCalcSettings. It writes no file; that follows in done() or resetCalcSettings. The panorama
// box is left alone, as showEvent sets it from the series mode.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    // O-Spline; refreshSnapshot falls back to the same index.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pRAWNormalizeCheckBox->setChecked(true);
    // Index 1 means size 4. The engine hears of it at the next save or load.
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    // No type is preset, so imageType() gives 0 after this.
    for (int i = 0; i < 9; ++i)
        typeButton(i)->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Called directly as well, because setCurrentRow emits nothing when row 0 is already current;
    // the strip, the number and the stored -1 are then set in either case.
    whiteBalanceSelected(0);
    // Button states are set one by one, as setChecked bypasses the exclusive slot.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    // The one true entry is position 1, normal quality, the value alignmentQuality() also falls
    // back to.
    const bool quality[5] = {false, true, false, false, false};
    QPushButton *alignButtons[5] = {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                    m_pAlignmentQualityButton4, m_pAlignmentQualityButton5};
    for (int i = 0; i < 5; ++i)
        alignButtons[i]->setChecked(quality[i]);
    // Clearing a ticked box emits toggled, and alignmentAlgorithmSelected disables the genetic box
    // once none is left.
    for (QCheckBox *box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        box->setChecked(false);
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    // The group is off at this point, so the method list ends up disabled although the local box
    // is ticked.
    updateLocalMethodEnabled();
    // Covers the case where no control changed and so none sent a signal.
    refreshSnapshot();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent *event)
{
    // The dock's present text is parked in the dock itself, and the flag tells done() to bring it
    // back. Without a dock neither happens.
    if (g_pInfoDock) {
        g_pInfoDock->m_strSavedText = g_pInfoDock->getInfoHtml();
        m_bInfoTextSaved = true;
    }
    // Clears the result of an earlier showing, so closing without confirming is not taken for a
    // confirmation.
    m_bConfirmed = false;
    // The video edition has no scaling or rotation to explain: two paragraphs.
    const QString info = MP_UI_GetVideoEdition() != 0
                             ? tr("HDRRAWDevelopmentWindow cinavo Topic")
                                   + tr("HDRRAWDevelopmentWindow cinavo VERSION_NORMAL")
                             : tr("HDRRAWDevelopmentWindow verdane Topic")
                                   + tr("HDRRAWDevelopmentWindow verdane VERSION_NORMAL")
                                   + tr("HDRRAWDevelopmentWindow AllowScaling")
                                   + tr("HDRRAWDevelopmentWindow Exif-Orientation");
    if (g_pInfoDock)
        g_pInfoDock->setInfoText(info);
    // The running program's series mode wins over the value loaded from the file; confirmClicked
    // writes it back.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetSeriesPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

// confirmClicked arrives here through reject(). The text is restored before the base class closes,
// saving and the dock update follow, and closed() comes last, so its receivers run when both steps
// are over.
void HDRRAWDevelopmentWindow::done(int result)
{
    // Only a text this dialog parked goes back (closing a dialog that was
    // never shown must not blank the dock).
    if (g_pInfoDock && m_bInfoTextSaved)
        g_pInfoDock->setInfoText(g_pInfoDock->m_strSavedText);
    // A second close would otherwise overwrite what the dock shows by then.
    m_bInfoTextSaved = false;
    HDRInfoDialog::done(result);
    saveSettings(QStringLiteral("rawdev"));
    deGhostToOperatorDock();
    emit closed();
}

// The callback is optional; without one nothing is sent. It runs on confirming, on closing and
// from resetCalcSettings.
void HDRRAWDevelopmentWindow::deGhostToOperatorDock()
{
    if (m_fnDeGhostToOperatorDock)
        m_fnDeGhostToOperatorDock();
}

// Maps 0 to 8 to the nine members and gives null beyond that. The loops in imageType,
// imageTypeClicked and defaultClicked stay within the range and use the pointer unchecked.
QPushButton *HDRRAWDevelopmentWindow::typeButton(int index) const
{
    QPushButton *const buttons[9] = {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button,
                                     Typ6Button, Typ7Button, Typ8Button, Typ9Button};
    return index >= 0 && index < 9 ? buttons[index] : nullptr;
}
