// Construction of the post-processing dock: its global seams, the start-up
// steps in their logged order and the smaller groups they build.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/HDRPostProcessingDockKit.h"
#include "docks/postprocessing/CPPDockEdition.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIPagePolish.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRCollapsible.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "gui/HDRSlider.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <future>
#include <vector>

// Two places in this code write this pointer: ClearData, the first construction step, points it at
// the new dock, and the destructor clears it again if it still names that dock. It can therefore
// be null before the first dock exists and after the last one is gone, so a reader must test it.
HDRPostProcessingDockWidget *g_pPostProcessingDock = nullptr;
// This seam and the painter below it are plain borrowed pointers. The static setters overwrite
// them without deleting the previous object, so whoever installs one keeps ownership and has to
// withdraw it with a null before destroying it.
IPPPickerViewFactory *g_pPPPickerViewFactory = nullptr;
IPPGeometryPainter *g_pPPGeometryPainter = nullptr;

using namespace ppdockkit;

// Gives the tint of a filter category for any int, since the index is clamped first: -3 gives row
// 0 (255, 127, 57) and 12 gives row 8 (128, 128, 128). Rows 7 and 8 hold the same grey, so the
// mask and panorama buttons look alike and are told apart by their tooltips.
QColor HDRPostProcessingDockWidget::CategoryColor(int index)
{
    static const int colours[9][3] = {{255, 127, 57}, {248, 255, 57}, {118, 255, 57},
                                      {57, 255, 211}, {57, 99, 255},  {187, 57, 255},
                                      {255, 57, 178}, {128, 128, 128}, {128, 128, 128}};
    const int i = std::clamp(index, 0, 8);
    // The alpha of 28 out of 255 leaves a faint tint. InitializeTonemappingPostprocessList copies
    // all four components into its style sheet, so a change here shows on the filter buttons as
    // well.
    return QColor(colours[i][0], colours[i][1], colours[i][2], 28);
}

// The five static setters just store a pointer and refresh nothing. Because they are static they
// can run before a dock is constructed, which matters for the painters: the two painter steps test
// them while they build their buttons. After a later change of the compare window or web
// animation, UpdateComponentButtons has to be called to bring the buttons in line.
void HDRPostProcessingDockWidget::SetPickerViewFactory(IPPPickerViewFactory *factory)
{
    g_pPPPickerViewFactory = factory;
}
void HDRPostProcessingDockWidget::SetGeometryPainter(IPPGeometryPainter *painter) { g_pPPGeometryPainter = painter; }
void HDRPostProcessingDockWidget::SetPainters(IPPPainters *painters) { g_pPainters = painters; }
void HDRPostProcessingDockWidget::SetCompareWindow(IPPCompareWindow *window) { g_pCompareWindow = window; }
void HDRPostProcessingDockWidget::SetWebAnimation(IPPWebAnimation *web) { g_pWebAnimation = web; }

// The button must not be null. Enabled and visible change together, so a button that is not
// offered also ignores click() calls made from code.
void HDRPostProcessingDockWidget::offerComponentButton(QWidget *button, bool available)
{
    // A button of a window the program does not have is not shown, so a dock
    // built without that component offers nothing it cannot do.
    button->setEnabled(available);
    button->setVisible(available);
}

// The key is translated at run time, and the translation tools cannot extract a variable. Callers
// therefore wrap their literals in QT_TR_NOOP; a key without that mark would not be collected for
// translation.
QString HDRPostProcessingDockWidget::toolTip(const char *key) const { return GUI::ToolTipHtml(tr(key)); }

// Can be called repeatedly, as it derives everything from the current global pointers.
// InitializeRadarLabel calls it first, long before InitializeWebAnimArea has built the save
// button, and that step calls it again for its own button.
void HDRPostProcessingDockWidget::UpdateComponentButtons()
{
    const struct {
        QPushButton *button;
        bool available;
        const char *tip;
    } buttons[] = {{m_pRadarWindowButton, g_pCompareWindow != nullptr, QT_TR_NOOP("Tooltip RadarWindow Button")},
                   {m_pWebAnimSaveButton, g_pWebAnimation != nullptr, QT_TR_NOOP("tooltip Web-Animation speichern")}};
    for (const auto &b : buttons) {
        // Lets the early call from the radar step pass over the save button that does not exist
        // yet.
        if (!b.button)
            continue;
        offerComponentButton(b.button, b.available);
        b.button->setToolTip(toolTip(b.tip));
    }
}

// Answers false as long as InitializeEditingMode has not built the button, so construction steps
// may ask at any time.
bool HDRPostProcessingDockWidget::expertMode() const
{
    return m_pExpertModeButton && m_pExpertModeButton->isChecked();
}

// Construction is a table of member functions run from top to bottom, and the order carries
// dependencies. ClearData installs the layouts and the global dock pointer that later steps rely
// on, and InitializeTonemappingPostprocessList must precede InitializeFilterStack, which connects
// its lists and category buttons. Groups also appear in the dock in the order in which their steps
// add them to mainLayout, so moving a row can move a group on screen.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent,
                                                         Qt::WindowFlags flags, IPostProcessingDockHost *host)
    : HDRDockWidget(title, parent, flags), m_pHost(host), m_pReader(new CPPOperatorDefinitionReader)
{
    m_CatalogueItems.reserve(256);
    m_Pages.reserve(256);
    // One timing line per step.
    const struct {
        // A null name means that the step runs without a log line, as updateFilterTMList does. The
        // name is just the log text and may differ from the function called:
        // "AddEffectsToStackedWidget" runs ReadEmbeddedDefinitions.
        const char *name;
        void (HDRPostProcessingDockWidget::*step)();
    } steps[] = {
        {"Clear Data", &HDRPostProcessingDockWidget::ClearData},
        {"SetupOptimizerTrends", &HDRPostProcessingDockWidget::SetupOptimizerTrends},
        {"InitializeEditingMode", &HDRPostProcessingDockWidget::InitializeEditingMode},
        {"InitializeExportArea", &HDRPostProcessingDockWidget::InitializeExportArea},
        {"InitializeVideoSplitArea", &HDRPostProcessingDockWidget::NoWork},
        {"InitializeRadarLabel", &HDRPostProcessingDockWidget::InitializeRadarLabel},
        {"InitializeExpertInfoArea", &HDRPostProcessingDockWidget::NoWork},
        {"InitializeTonemappingPostprocessList", &HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList},
        {"InitializeGreyConversion", &HDRPostProcessingDockWidget::InitializeGreyConversion},
        {"InitializeFilmtypes", &HDRPostProcessingDockWidget::InitializeFilmtypes},
        {"InitializeMultipleTonemapping", &HDRPostProcessingDockWidget::InitializeMultipleTonemapping},
        {"InitializeStructureDetection", &HDRPostProcessingDockWidget::InitializeStructureDetection},
        {"InitializeOptimizerArea", &HDRPostProcessingDockWidget::InitializeOptimizerArea},
        {"InitializeColorTones", &HDRPostProcessingDockWidget::InitializeColorTones},
        {"InitializeSelectivePainter", &HDRPostProcessingDockWidget::InitializeSelectivePainter},
        {"InitializeLUTArea", &HDRPostProcessingDockWidget::InitializeLUTArea},
        {"InitializeStencilPainter", &HDRPostProcessingDockWidget::InitializeStencilPainter},
        {"InitializeWebAnimArea", &HDRPostProcessingDockWidget::InitializeWebAnimArea},
        {"InitializeFilterStack", &HDRPostProcessingDockWidget::InitializeFilterStack},
        {"AddEffectsToStackedWidget", &HDRPostProcessingDockWidget::ReadEmbeddedDefinitions},
        {"Addons AddEffectsToStackedWidget", &HDRPostProcessingDockWidget::ReadAddonDefinitions},
        {"AddEffectsToListWidgets", &HDRPostProcessingDockWidget::AddEffectsToListWidgets},
        {"RecalcExpertInfoArea", &HDRPostProcessingDockWidget::NoWork},
        {"updateListHeader", &HDRPostProcessingDockWidget::updateListHeader},
        {nullptr, &HDRPostProcessingDockWidget::updateFilterTMList},
        {"SetDynamicStyleSheets", &HDRPostProcessingDockWidget::SetDynamicStyleSheets},
        {"ResetAllFilterButtons", &HDRPostProcessingDockWidget::ResetAllFilterButtons},
        {"SetupDockWidgetByMode", &HDRPostProcessingDockWidget::SetupDockWidgetByMode},
    };
    const CPPDockEdition &edition = CPPDockEdition::Current();
    // The skipped step is recognised by its member pointer, not by its log name, so renaming a
    // line does not affect the test. When it is skipped, the selective painter group and its
    // buttons are never built, which is why ActivateSelectivePainter tests its pointer.
    for (const auto &s : steps) {
        // The video edition has no local adjustments: no step, no log line.
        if (!edition.HasLocalAdjustments() && s.step == &HDRPostProcessingDockWidget::InitializeSelectivePainter)
            continue;
        // Taken separately for each step, so a printed time covers that step alone and the times
        // do not add up along the list.
        const double stamp = MP_getTimeStamp();
        (this->*s.step)();
        if (s.name) {
            std::printf(" %lld ms - %s\n", static_cast<long long>(MP_getElapsedMs(stamp)), s.name);
            // Flushed after every line, so that the log already names the last finished step if
            // the next one hangs or ends the program.
            std::fflush(stdout);
        }
    }
    // Has to follow the loop, because it connects to sliders, combo boxes and a button that the
    // steps create. Run earlier, it would find null pointers and silently leave those controls
    // unconnected.
    pushRunSettingsOnChange();
}

// Null controls are skipped throughout, so a control that was not built simply contributes no
// connection. The lambda takes no arguments and can therefore serve signals with different
// parameters.
void HDRPostProcessingDockWidget::pushRunSettingsOnChange()
{
    // The film type and the LUT are values of every chain run: each change
    // is pushed into the run values that runs of other threads take.
    const auto push = [] { PostProcessingLinks::refreshRunSettings(); };
    QList<HDRSlider *> sliders = lutSliders();
    sliders << m_pFilmTypIntensitySlider << m_pFilmTypGrainingSlider;
    for (HDRSlider *slider : std::as_const(sliders))
        if (slider)
            connect(slider, &HDRSlider::valueUpdated, this, push);
    if (m_pLUTActiveButton)
        connect(m_pLUTActiveButton, &QPushButton::toggled, this, push);
    // The cast gives both entries one common type, without which the braced list could not be
    // deduced.
    for (QComboBox *combo : {static_cast<QComboBox *>(m_pLUTLayerComboBox), m_pFilmTypComboBox})
        if (combo)
            connect(combo, &QComboBox::currentIndexChanged, this, push);
    // One push without any change, so that a chain run started before the user touches a control
    // already finds the initial values.
    push();
}

// Each global registration is withdrawn only if it still names this dock; a second dock
// constructed in the meantime has replaced the pointer and must keep it. The body runs before the
// base class destroys the child widgets, so the lists still exist and listWidget() gives a true
// answer. Entries held by a list are deleted by that list, and deleting them here without the test
// would be wrong bookkeeping between the two owners.
HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pPostProcessingDock == this)
        g_pPostProcessingDock = nullptr;
    if (PostProcessingLinks::dock() == this)
        PostProcessingLinks::setDock(nullptr);
    if (PostProcessingLinks::lutState() == this)
        PostProcessingLinks::setLUTState(nullptr);
    // Entries that no list took are still ours.
    for (QListWidgetItem *item : m_CatalogueItems)
        if (!item->listWidget())
            delete item;
    // The reader was created with plain new in the initialiser list and has no parent that would
    // delete it. The host, in contrast, is borrowed and is left alone.
    delete m_pReader;
}

// Exchanges the host after construction; null is accepted and withdraws the layer browser buttons.
// Button handlers read m_pHost at the moment of the click, so they follow the change without being
// reconnected. Add-on definitions are not read again here: ReadAddonDefinitions ran with the host
// given to the constructor.
void HDRPostProcessingDockWidget::setHost(IPostProcessingDockHost *host)
{
    // Stored first, so that the style and LUT updates below already work with the new host.
    m_pHost = host;
    SetDynamicStyleSheets();
    if (m_pLUTGroupBox)
        UpdateLUTControls();
    const bool browser = m_pHost && m_pHost->variantBrowser();
    for (QPushButton *b : m_LayerBrowserButtons)
        offerComponentButton(b, browser);
}

// ---- construction steps ------------------------------------------------------------------------------

// The video-split buttons and the expert information area do not exist in
// this dock; their steps keep their places and lines in the start-up log,
// which is read by step name.
void HDRPostProcessingDockWidget::NoWork() {}

// Lays the ground for all later steps. What goes into contentLayout, such as the mode and export
// buttons, lands in the title bar, while what goes into mainLayout forms the body below it.
void HDRPostProcessingDockWidget::ClearData()
{
    auto *titleBar = new QWidget(this);
    // The lower bound keeps a very narrow dock from asking for a negative width: a width of 8
    // would give -2 and is raised to 0, while 300 gives 290.
    titleBar->setFixedWidth(std::max(0, width() - 10));
    titleBar->setLayout(contentLayout());
    setTitleBarWidget(titleBar);
    QVBoxLayout *layout = mainLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // With this constraint the layout holds its widget at the size hint, so the dock body grows
    // and shrinks by itself when groups are shown, hidden or collapsed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);
    // Registered in the first step, so that code reached from later steps through the global
    // pointer or PostProcessingLinks already finds this dock, although most of its controls are
    // not built yet.
    g_pPostProcessingDock = this;
    PostProcessingLinks::setDock(this);
}

// Builds the two mode buttons in the title bar. They are connected by clicked, which setChecked
// does not emit, so the initial states set below do not call modeButtonClicked.
void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto *row = new QHBoxLayout;
    m_pFinishModeButton = textButton(this, tr("Finalisieren"), toolTip(QT_TR_NOOP("tooltip Finalisieren Button")), byWide(24, 32));
    m_pExpertModeButton = textButton(this, tr("Experte"), toolTip(QT_TR_NOOP("tooltip Expertenmodus Button")), byWide(24, 32));
    for (QPushButton *b : {m_pFinishModeButton, m_pExpertModeButton}) {
        b->setCheckable(true);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->setChecked(false);
    // Hidden and unchecked at the start, which makes expertMode() answer false until something
    // checks the button.
    m_pExpertModeButton->hide();
    contentLayout()->addLayout(row);
}

// Builds four flat title bar buttons through one helper. They all start hidden, so an ordinary
// session shows none of them until other code reveals the one it needs.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // The two text arguments arrive as raw keys marked with QT_TR_NOOP and are translated inside,
    // so a caller must not pass text that is already translated.
    auto make = [this](const char *text, const char *tip, const char *icon, int height) {
        auto *button = new QPushButton(GUI::ThemeIcon(QLatin1String(icon)), QStringLiteral("  ") + tr(text), this);
        button->setFlat(true);
        button->setToolTip(toolTip(tip));
        button->setFixedHeight(height);
        button->hide();
        contentLayout()->addWidget(button);
        return button;
    };
    m_pExportLRButton = make(QT_TR_NOOP("Export -> Lightroom"), QT_TR_NOOP("tooltip Abschließen and Export to LR"), "PluginSendTo", 46);
    m_pExportPSButton = make(QT_TR_NOOP("Export -> Photoshop"), QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), "PluginSendTo", 46);
    m_pExportPSEButton = make(QT_TR_NOOP("Export -> Photoshop Elements"), QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"),
                              "PluginSendTo", 46);
    m_pExportCancelButton = make(QT_TR_NOOP("Abbrechen"), QT_TR_NOOP("tooltip Export Abbrechen"), "PluginCancel", 36);
    connect(m_pExportLRButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportCancelButtonClicked);
}

// Builds the magnifier section in display order: compare button, gap, then the image label.
void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    const int s = widthStep();
    m_pRadarCollapsible = new HDRCollapsible(this);
    mainLayout()->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->SetTitle(tr("Lupe"));
    // Equal minimum and maximum fix the width. The 254 plus width step recurs in the other groups,
    // and a group with a different value would stand out of line in the shared column.
    m_pRadarCollapsible->setMinimumWidth(s + 254);
    m_pRadarCollapsible->setMaximumWidth(s + 254);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    SetRadarToolTip(QString());

    m_pRadarWindowButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("RadarCompareWindow")),
                                           QStringLiteral(" ") + tr("RadarWindow Button"), this);
    m_pRadarWindowButton->setFixedHeight(byWide(24, 36));
    // Sets the tooltip of the new button as well as its state, so no tooltip is set here directly.
    UpdateComponentButtons();
    m_pRadarCollapsible->AddWidget(m_pRadarWindowButton, true, false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::RadarWindowButtonClicked);
    auto *spacer = new QLabel(this);
    spacer->setFixedHeight(5);
    m_pRadarCollapsible->AddWidget(spacer, true, false);
    m_pRadarLabel = new _QRadarLabel(this, [this]() { RadarLabelClicked(); });
    m_pRadarLabel->setFixedSize(RadarSize());
    m_pRadarCollapsible->AddWidget(m_pRadarLabel, true, true);
    // Comes last because the section, the button and the label exist only from this point on.
    ResetRadarState();
}

// Builds both catalogue sections, the filter bar and the search field. The lists stay empty here;
// the double click, context menu and category signals are connected later in
// InitializeFilterStack, once the remaining controls exist.
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    const int s = widthStep();
    const int w = MP_UI_GetScreenWidth();
    // The helper adds the section to mainLayout itself, so the order of its calls puts tone
    // mapping above the post-processing filters.
    auto section = [this, s](const char *title, const char *tip) {
        auto *c = new HDRCollapsible(this);
        c->SetTitle(tr(title));
        c->setFixedWidth(254 + s);
        c->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        c->setToolTip(toolTip(tip));
        c->MoveToolTipToHeader();
        mainLayout()->addWidget(c);
        return c;
    };
    m_pToneMappingCollapsible = section(QT_TR_NOOP("Tonemapping"), QT_TR_NOOP("tooltip Tonemapping groupBox"));
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pPostProcessCollapsible = section(QT_TR_NOOP("Post-Processing Filter"), QT_TR_NOOP("tooltip Post-Processing Filter groupBox"));

    m_pFilterBar = new QWidget(this);
    m_pFilterBarLayout = new QHBoxLayout(m_pFilterBar);
    m_pFilterBarLayout->setSpacing(0);
    m_pFilterBarLayout->setContentsMargins(0, 0, 0, 0);
    // Makes two kinds of button. With an icon it is a plain command button and the category is
    // ignored; without one it is a checkable button tinted with its category colour. Both kinds
    // end in filterButtonClicked.
    auto filterButton = [this](const char *icon, const QString &tip, int category) {
        auto *b = new QPushButton(m_pFilterBar);
        b->setFixedSize(18, 18);
        b->setToolTip(GUI::ToolTipHtml(tip));
        if (icon) {
            b->setIcon(GUI::ThemeIcon(QLatin1String(icon)));
        } else {
            const QColor c = CategoryColor(category);
            b->setCheckable(true);
            b->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); }")
                                 .arg(c.red())
                                 .arg(c.green())
                                 .arg(c.blue())
                                 .arg(c.alpha()));
        }
        m_pFilterBarLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        // Qt calls slots in the order of connection, so the filter change is handled before the
        // host highlights the dock. The host is looked up at the click and may be null.
        connect(b, &QPushButton::clicked, this, [this]() {
            if (m_pHost)
                m_pHost->highlightPostProcessingDockWidget();
        });
        return b;
    };
    m_pFilterAllButton = filterButton("FilterListAllActive", tr("alle aktivieren"), 0);
    // The array index is the category number and must match the one passed to the helper, while
    // the place in the bar follows the order of creation: 7 comes first, then 1 to 6, then 8. Slot
    // 0 gets no button here, so a loop over the array has to allow for that.
    m_CategoryButtons[7] = filterButton(nullptr, tr("Masken Filter"), 7);
    m_CategoryButtons[1] = filterButton(nullptr, tr("Kantenfilter"), 1);
    m_CategoryButtons[2] = filterButton(nullptr, tr("Geometriefilter"), 2);
    m_CategoryButtons[3] = filterButton(nullptr, tr("Belichtungsfilter"), 3);
    m_CategoryButtons[4] = filterButton(nullptr, tr("Farbfilter"), 4);
    m_CategoryButtons[5] = filterButton(nullptr, tr("Glättungsfilter"), 5);
    m_CategoryButtons[6] = filterButton(nullptr, tr("künstlerische Filter"), 6);
    m_CategoryButtons[8] = filterButton(nullptr, tr("360-Grad-Panorama Filter"), 8);
    m_pFilterNoneButton = filterButton("FilterListAllInActive", tr("alle deaktivieren"), 0);

    m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
    m_pSearchLineEdit->setToolTip(toolTip(QT_TR_NOOP("Tooltip PP Effekt Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedHeight(byWide(24, 32));
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires when code sets or clears the text, so a programmatic change filters
    // the list just as typing does.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingList),
                              static_cast<QListWidget *>(m_pPostProcessList)}) {
        // 24 less than the 254 of the surrounding section, which leaves room for its margins.
        list->setFixedWidth(230 + s);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // Each of the two screen width thresholds adds 55 pixels: a width of 1920 gives 207, 2560
    // gives 262 and 3840 gives 317.
    m_pPostProcessList->setFixedHeight(207 + 55 * ((w >= 2560 ? 1 : 0) + (w >= 3840 ? 1 : 0)));
    m_pToneMappingCollapsible->AddWidget(m_pTonemappingList);
    m_pPostProcessCollapsible->AddWidget(m_pFilterBar);
    m_pPostProcessCollapsible->AddWidget(m_pSearchLineEdit);
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessList);
}

// Builds the three light mood buttons and the detail protection slider. The group and the slider
// are hidden separately, so showing the group alone does not bring up the slider.
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pMultipleTonemappingGroup = new QGroupBox(tr("Lichtwirkung"), this);
    m_pMultipleTonemappingGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip Lichtwirkung im Tonemapping")));
    m_pMultipleTonemappingGroup->setFixedWidth(254 + widthStep());
    auto *layout = new QVBoxLayout(m_pMultipleTonemappingGroup);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    const int h = byWide(24, 32);
    m_pDaylightButton = textButton(this, tr("Tageslicht"), toolTip(QT_TR_NOOP("tooltip Lichtwirkung Tageslicht")), h);
    m_pDuskButton = textButton(this, tr("Dämmerung"), toolTip(QT_TR_NOOP("tooltip Lichtwirkung Dämmerung")), h);
    m_pNightButton = textButton(this, tr("Nacht"), toolTip(QT_TR_NOOP("tooltip Lichtwirkung Nacht")), h);
    for (QPushButton *b : {m_pDaylightButton, m_pDuskButton, m_pNightButton}) {
        b->setCheckable(true);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
    }
    m_pDaylightButton->setChecked(true);
    m_pEdgeProtectSlider = new HDRSlider(m_pMultipleTonemappingGroup, tr("Detailschutz"), tr("-"), tr("+"),
                                         QStringLiteral("%"), 0, 100, 10, 1, false,
                                         QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), true);
    m_pEdgeProtectSlider->setToolTip(toolTip(QT_TR_NOOP("tooltip TM Detailschutz Slider")));
    m_pEdgeProtectSlider->setDefaultValue(0);
    // Value and default are both set before the signal is connected below, so the initial setting
    // does not reach tonemappingEdgeProtectSliderClicked.
    m_pEdgeProtectSlider->setValueSilently(0);
    m_pEdgeProtectSlider->hide();
    layout->addWidget(m_pEdgeProtectSlider);
    connect(m_pEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    mainLayout()->addWidget(m_pMultipleTonemappingGroup);
    m_pMultipleTonemappingGroup->hide();
    // Checking the daylight button by code emits no clicked signal, and the slider was not
    // connected when it got its value. The engine therefore has to be told the starting state
    // explicitly, or it would keep the values of an earlier dock.
    MP_UI_SetTonemappingMultiple(0);
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
}

// Builds the group for local adjustments. The constructor leaves this step out in editions without
// them, and then every pointer assigned here stays without a widget.
void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    m_pSelectivePainterGroup = new QGroupBox(tr("lokale Anpassungen"), this);
    m_pSelectivePainterGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip SelectivePainter")));
    m_pSelectivePainterGroup->setFixedWidth(254 + widthStep());
    auto *row = new QHBoxLayout(m_pSelectivePainterGroup);
    m_pSelectivePainterOpenButton = textButton(this, tr("Lokale Anpassungen öffnen"),
                                               toolTip(QT_TR_NOOP("tooltip SelectivePainter Öffnen")), byWide(32, 40));
    m_pSelectivePainterOpenButton->setIcon(GUI::ThemeIcon(QStringLiteral("SP_open")));
    selectivePainterActiveButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("StencilView")), QString(), this);
    selectivePainterActiveButton->setToolTip(toolTip(QT_TR_NOOP("tooltip SelectivePainter an/aus")));
    selectivePainterActiveButton->setCheckable(true);
    selectivePainterActiveButton->setChecked(true);
    selectivePainterActiveButton->setFixedSize(byWide(22, 29), byWide(22, 29));
    row->addWidget(m_pSelectivePainterOpenButton);
    row->addWidget(selectivePainterActiveButton);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(selectivePainterActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    // Needs a painter object that also reports a selective painter; the null test must come first.
    // The decision is made once during construction, and a later SetPainters call does not by
    // itself bring the buttons back.
    if (!g_pPainters || !g_pPainters->HasSelectivePainter()) {
        for (QPushButton *b : {m_pSelectivePainterOpenButton, selectivePainterActiveButton})
            offerComponentButton(b, false);
    }
    mainLayout()->addWidget(m_pSelectivePainterGroup);
    // Matches the checked state given to the button above, which emitted no clicked signal. It is
    // also sent when the buttons are not offered.
    MP_UI_SetSelectivePainterActive(1);
}

// Same pattern as the selective painter group, but the step runs in every edition.
void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroup = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip Kratzer & Sensorfehler")));
    m_pStencilGroup->setFixedWidth(254 + widthStep());
    auto *row = new QHBoxLayout(m_pStencilGroup);
    m_pStencilOpenButton = textButton(this, tr("Korrekturfenster Öffnen"), toolTip(QT_TR_NOOP("tooltip Korrekturfenster Öffnen")),
                                      byWide(32, 40));
    m_pStencilActiveButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("StencilView")), QString(), this);
    m_pStencilActiveButton->setToolTip(toolTip(QT_TR_NOOP("tooltip Stencil an/aus")));
    m_pStencilActiveButton->setCheckable(true);
    m_pStencilActiveButton->setChecked(true);
    m_pStencilActiveButton->setFixedSize(byWide(22, 28), byWide(22, 28));
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    // Here the mere presence of the painters object is enough; no further capability is asked for.
    if (!g_pPainters) {
        for (QPushButton *b : {m_pStencilOpenButton, m_pStencilActiveButton})
            offerComponentButton(b, false);
    }
    mainLayout()->addWidget(m_pStencilGroup);
}

// Builds the web animation fields. The group ends up hidden as a whole, so the button state set by
// UpdateComponentButtons becomes visible only when the group is shown.
void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const int s = widthStep();
    m_pWebAnimGroup = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip Web-Animationen")));
    m_pWebAnimGroup->setFixedWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pWebAnimGroup);
    // Captures by reference, which is sound because the helper is used only within this function
    // and is not stored or connected.
    auto field = [&](const QString &label, const char *tip) {
        auto *row = new QHBoxLayout;
        auto *l = new QLabel(label, m_pWebAnimGroup);
        // Integer division: a step of 50 gives 16 + 50 = 66 pixels. Both labels get the same
        // width, so the two edit fields line up.
        l->setFixedWidth(s / 3 + 50);
        auto *edit = new GUI::CLineEdit(1, QString(), m_pWebAnimGroup);
        edit->setToolTip(toolTip(tip));
        edit->setFixedHeight(byWide(22, 32));
        row->addWidget(l);
        row->addWidget(edit);
        layout->addLayout(row);
        return edit;
    };
    m_pWebAnimTitle = field(tr("Titel:"), QT_TR_NOOP("Tooltip WebAnim Title"));
    m_pWebAnimAuthor = field(tr("Autor:"), QT_TR_NOOP("Tooltip WebAnim Autor"));
    auto *separator = new QWidget(m_pWebAnimGroup);
    separator->setFixedHeight(1);
    separator->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
    layout->addWidget(separator);
    m_pWebAnimQualitySlider = new HDRSlider(
        m_pWebAnimGroup, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        true);
    m_pWebAnimQualitySlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Jpg-Qualität")));
    // Default and loaded value are the same, so resetting the slider returns to the starting
    // quality. As a share of the 10 to 100 range, 0.778 is 10 + 0.778 * 90, about 80 percent.
    m_pWebAnimQualitySlider->setDefaultValueRel(0.778f);
    m_pWebAnimQualitySlider->loadValueRel(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);
    m_pWebAnimSaveButton = textButton(m_pWebAnimGroup, tr("Web-Animation speichern"),
                                      toolTip(QT_TR_NOOP("tooltip Web-Animation speichern")), byWide(32, 40));
    m_pWebAnimSaveButton->setIcon(GUI::ThemeIcon(QStringLiteral("AnimWeb")));
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    layout->addWidget(m_pWebAnimSaveButton);
    // The second call, needed because the save button did not exist when the radar step made the
    // first one.
    UpdateComponentButtons();
    mainLayout()->addWidget(m_pWebAnimGroup);
    m_pWebAnimGroup->hide();
}

// Builds the list of chosen filters and the page stack, then wires the catalogues and the stack to
// the operator handlers. It has to run after InitializeTonemappingPostprocessList, whose lists and
// buttons it connects without null tests, and before the steps that read the operator definitions.
void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    const int s = widthStep();
    const bool wide = wideScreen();
    m_pChoosenFilterGroup = new QGroupBox(tr("gewählte Filter"), this);
    m_pChoosenFilterGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip gewählte Filter groupBox")));
    m_pChoosenFilterGroup->setMinimumWidth(s + 254);
    m_pChoosenFilterGroup->setMaximumWidth(s + 254);
    auto *layout = new QVBoxLayout(m_pChoosenFilterGroup);
    layout->setContentsMargins(11, wide ? 11 : 5, 11, 11);
    layout->setSpacing(3);
    mainLayout()->addWidget(m_pChoosenFilterGroup);

    // These buttons are put into no layout here and start hidden. They still matter, because the
    // context menu of the stack list triggers them through click(), which works on a hidden button
    // as long as it is enabled.
    auto stackButton = [this](const char *icon, const char *tip) {
        auto *b = new QPushButton(GUI::ThemeIcon(QLatin1String(icon)), QString(), m_pChoosenFilterGroup);
        b->setToolTip(toolTip(tip));
        b->setFixedSize(18, 18);
        b->hide();
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connect(b, &QPushButton::clicked, this, [this]() {
            if (m_pHost)
                m_pHost->highlightPostProcessingDockWidget();
        });
        return b;
    };
    m_pStackAllActiveButton = stackButton("StacklistAllActive", QT_TR_NOOP("alle gewählten Filter aktivieren"));
    m_pStackUpToThisButton = stackButton("StacklistUptothis", QT_TR_NOOP("alle bis zum selektierten Filter einschalten"));
    m_pStackOnlyThisButton = stackButton("StacklistOnlythis", QT_TR_NOOP("nur selektierten Filter einschalten"));
    m_pStackAllInactiveButton = stackButton("StacklistAllInActive", QT_TR_NOOP("alle gewählten Filter deaktivieren"));

    const CPPDockEdition &edition = CPPDockEdition::Current();
    m_pStackList = new _QListWidget(this);
    // Entries are moved by the mouse only where the chain may be edited.
    if (edition.CanEditChain()) {
        m_pStackList->setDragEnabled(true);
        m_pStackList->setDragDropMode(QAbstractItemView::InternalMove);
    }
    m_pStackList->setFixedWidth(s + 230);
    m_pStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pStackList);

    auto *row = new QHBoxLayout;
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChoosenFilterGroup);
    m_pPanoramaModeCheckBox->setToolTip(toolTip(QT_TR_NOOP("tooltip 360 Grad Panorama mode")));
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("RadiusDisplay")), QString(),
                                             m_pChoosenFilterGroup);
    m_pRadiusDisplayButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->hide();
    row->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(row);
    // Without this edition feature the pointer gets no button, so code that touches it elsewhere
    // has to test it.
    if (edition.HasCopyToOriginalButton()) {
        layout->addSpacing(4);
        m_pCopyToOriginalButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("Copy2Original")),
                                                  QStringLiteral("  ") + tr("copy2original"), m_pChoosenFilterGroup);
        m_pCopyToOriginalButton->setFlat(true);
        m_pCopyToOriginalButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip CopyToOriginalButton")));
        m_pCopyToOriginalButton->setFixedHeight(wide ? 32 : 26);
        layout->addWidget(m_pCopyToOriginalButton);
        connect(m_pCopyToOriginalButton, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::copyToOriginalClicked);
    }
    // clicked reports user action only, so code may set the check state without starting
    // panoramaModeClicked. The same holds for the radius button below.
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);

    m_pPageStack = new QStackedWidget(this);
    mainLayout()->addWidget(m_pPageStack);
    GUI::DeferPolishOfHiddenPages(m_pPageStack);

    // Catalogues.
    for (HDRTonemappingListWidget *list : {m_pTonemappingList, static_cast<HDRTonemappingListWidget *>(m_pPostProcessList)}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    // Pairs each context menu signal of the filter list with the bar button that does the same
    // job, so both routes end in filterButtonClicked and cannot drift apart. A new category needs
    // a button in the bar and a row here.
    const std::pair<void (HDRPostProcessListWidget::*)(), QPushButton *> filters[] = {
        {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
        {&HDRPostProcessListWidget::contextFilterEnhance, m_CategoryButtons[1]},
        {&HDRPostProcessListWidget::contextFilterGeometry, m_CategoryButtons[2]},
        {&HDRPostProcessListWidget::contextFilterExposure, m_CategoryButtons[3]},
        {&HDRPostProcessListWidget::contextFilterColorize, m_CategoryButtons[4]},
        {&HDRPostProcessListWidget::contextFilterSmooth, m_CategoryButtons[5]},
        {&HDRPostProcessListWidget::contextFilterArtistic, m_CategoryButtons[6]},
        {&HDRPostProcessListWidget::contextFilterMask, m_CategoryButtons[7]},
        {&HDRPostProcessListWidget::contextFilterPanorama, m_CategoryButtons[8]},
        {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton},
    };
    for (const auto &f : filters) {
        connect(m_pPostProcessList, f.first, f.second, &QPushButton::click);
        // Hidden after connecting; click() still reaches a hidden button, so the context menu
        // entries keep working.
        f.second->hide();
    }
    // Stack.
    connect(m_pStackList, &_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllDeactivate, m_pStackAllInactiveButton, &QPushButton::click);
    // The direct connections make the handler finish before the signal returns to the list. A
    // queued call could arrive after the entry it refers to was moved or deleted, for instance
    // when two removals follow each other quickly.
    connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, Qt::DirectConnection);
    // A double click removes an entry here, whereas in the two catalogues above it adds one.
    connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    // Qt emits itemChanged for any change of an entry's data, not just for its check mark, and
    // also when code makes the change. Code that edits stack entries must therefore expect
    // operatorItemChanged to run at once, or block the signals of the list.
    connect(m_pStackList, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    // Also emitted with row -1 when no entry is current any more, for example after the last one
    // was removed.
    connect(m_pStackList, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
            Qt::DirectConnection);
    connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingList),
                              static_cast<QListWidget *>(m_pPostProcessList), static_cast<QListWidget *>(m_pStackList)}) {
        connect(list, &QListWidget::itemClicked, this, [this]() {
            if (m_pHost)
                m_pHost->highlightPostProcessingDockWidget();
        });
        // Without mouse tracking, itemEntered would come only while a mouse button is held down,
        // and listItemEntered would miss plain hovering.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }
}

namespace {
namespace ppdock_prefetch {

// Carries the result of one parse from the worker thread to the dock. The defaults describe a file
// that did not open: bParsed stays true and the document empty, so no parse error is reported for
// it.
struct SEmbeddedDefinitions {
    QDomDocument document; // empty when the file did not open
    bool bParsed = true;
    QString strMessage;
    int iLine = 0;
    int iColumn = 0;
};

// May run on a worker thread, so it works on local objects only and must not touch widgets or the
// dock. Errors are returned in the struct and printed later by ReadEmbeddedDefinitions.
SEmbeddedDefinitions parseEmbeddedDefinitions()
{
    SEmbeddedDefinitions read;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (file.open(QIODevice::ReadOnly))
        read.bParsed = PPOperatorDefinitions::ParseDocument(&file, read.document, &read.strMessage, &read.iLine,
                                                            &read.iColumn);
    return read;
}

// Holds the one future shared by the prefetch and the reader. Access to it is not locked, so both
// must be called from the same thread. If a prefetch is never collected, the destruction of the
// future at program end waits for the parse to finish.
std::future<SEmbeddedDefinitions> &prefetched()
{
    static std::future<SEmbeddedDefinitions> future;
    return future;
}

} // namespace ppdock_prefetch
} // namespace

// Optional head start: called before the dock is constructed, it lets the parse run alongside
// other start-up work. A second call before the result is collected does nothing, because the
// future is still valid.
void HDRPostProcessingDockWidget::PrefetchEmbeddedDefinitions()
{
    std::future<ppdock_prefetch::SEmbeddedDefinitions> &future = ppdock_prefetch::prefetched();
    // The explicit async policy forces a separate thread; with the default policy the parse might
    // be deferred until get() and gain no time.
    if (!future.valid())
        future = std::async(std::launch::async, ppdock_prefetch::parseEmbeddedDefinitions);
}

void HDRPostProcessingDockWidget::ReadEmbeddedDefinitions()
{
    std::future<ppdock_prefetch::SEmbeddedDefinitions> &future = ppdock_prefetch::prefetched();
    // get() waits for an unfinished parse and leaves the future invalid, so each prefetch serves
    // one dock. Without a prefetch, or for a second dock, the file is parsed right here. Either
    // way the result is handled on the calling thread, where widgets may be created.
    const ppdock_prefetch::SEmbeddedDefinitions read =
        future.valid() ? future.get() : ppdock_prefetch::parseEmbeddedDefinitions();
    if (!read.bParsed)
        std::printf("ERROR in PPOperators.xml: %s at line %d column %d\n", read.strMessage.toLocal8Bit().constData(),
                    read.iLine, read.iColumn);
    // Called after a failed parse as well, with whatever the document then holds.
    AddEffectsToStackedWidget(read.document);
}

// Reads the add-on operators after the embedded ones, slot by slot, so slot order decides the
// order in which their definitions are added. A slot that cannot be used is skipped and does not
// stop the others.
void HDRPostProcessingDockWidget::ReadAddonDefinitions()
{
    if (!m_pHost)
        return;
    for (int slot = 0; slot < 128; ++slot) {
        const QString name = m_pHost->addonOperatorFile(slot);
        if (name.isEmpty() || !m_pHost->isAddonActive(slot))
            continue;
        QString folder = m_pHost->userDataFolder();
        // An empty result means that the name was refused, for example because it is not a plain
        // file name inside the add-on folder. That is logged, whereas a file that cannot be opened
        // further down is passed over without a message.
        const QString path = PPOperatorDefinitions::AddonDefinitionPath(folder, name);
        if (path.isEmpty()) {
            std::printf("ERROR in %s: not a file name inside Addons/xml\n", name.toLocal8Bit().constData());
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Document, message and position are created anew for each slot, so an error from one
        // add-on cannot show up in the line of the next.
        QDomDocument document;
        QString message;
        int line = 0, column = 0;
        if (PPOperatorDefinitions::ParseDocument(&file, document, &message, &line, &column))
            std::printf("Addon XML %s successful\n", path.toLocal8Bit().constData());
        else
            std::printf("ERROR in %s: %s at line %d column %d\n", path.toLocal8Bit().constData(),
                        message.toLocal8Bit().constData(), line, column);
        AddEffectsToStackedWidget(document);
    }
}

// Gives the step table a parameterless member to point at; the work is done by
// ActivateAllFilterCategories.
void HDRPostProcessingDockWidget::ResetAllFilterButtons() { ActivateAllFilterCategories(); }

// Goes through a real click, so the same slots run as for the user: filterButtonClicked first,
// then the highlight call if there is a host. The button was hidden by InitializeFilterStack,
// which click() does not mind.
void HDRPostProcessingDockWidget::ActivateAllFilterCategories()
{
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}

// Changes just the check mark. setChecked emits toggled but not clicked, so
// selectivePainterActiveButtonClicked does not run, and a caller that also needs the engine
// switched on has to do that separately. The pointer test covers editions in which the painter
// step was skipped.
void HDRPostProcessingDockWidget::ActivateSelectivePainter()
{
    if (selectivePainterActiveButton)
        selectivePainterActiveButton->setChecked(true);
}
