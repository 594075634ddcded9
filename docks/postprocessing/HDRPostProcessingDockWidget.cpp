// Construction of the post-processing dock, its frame (collapsible states,
// styles, modes, project keys) and its smaller groups, and the magnifier.
#include "HDRPostProcessingDockWidget.h"
#include "CPPDockEdition.h"

#include "CApplicationSettings.h"
#include "CExposureSeries.h"
#include "CPPOperatorDefinitions.h"
#include "GUILineEdit.h"
#include "GUIQueries.h"
#include "GUIStyle.h"
#include "HDRCollapsible.h"
#include "HDRPostProcessLists.h"
#include "HDRSlider.h"
#include "IPostProcessingDockHost.h"
#include "engine/MP_resample.h"
#include "engine/MP_settings.h"
#include "engine/MP_view.h"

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
#include <vector>

HDRPostProcessingDockWidget *g_pPostProcessingDock = nullptr;
IPPPickerViewFactory *g_pPPPickerViewFactory = nullptr;
IPPGeometryPainter *g_pPPGeometryPainter = nullptr;

namespace {
namespace ppdock {

IPPPainters *g_pPainters = nullptr;
IPPCompareWindow *g_pCompareWindow = nullptr;
IPPWebAnimation *g_pWebAnimation = nullptr;

int widthStep() { return GUI::ByScreenWidth(50, 100, 150); }
bool wideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
int byWide(int normal, int wide) { return wideScreen() ? wide : normal; }

// The magnifier's picture: a label that reports every press.
class _QRadarLabel : public QLabel
{
public:
    explicit _QRadarLabel(QWidget *parent, std::function<void()> clicked)
        : QLabel(parent), m_fnClicked(std::move(clicked))
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLabel::mousePressEvent(event);
        if (m_fnClicked)
            m_fnClicked();
    }

private:
    std::function<void()> m_fnClicked;
};

QPushButton *textButton(QWidget *parent, const QString &text, const QString &toolTip, int height)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(toolTip);
    button->setFixedHeight(height);
    return button;
}

} // namespace ppdock
} // namespace

using namespace ppdock;

QColor HDRPostProcessingDockWidget::CategoryColor(int index)
{
    static const int colours[9][3] = {{255, 127, 57}, {248, 255, 57}, {118, 255, 57},
                                      {57, 255, 211}, {57, 99, 255},  {187, 57, 255},
                                      {255, 57, 178}, {128, 128, 128}, {128, 128, 128}};
    const int i = std::clamp(index, 0, 8);
    return QColor(colours[i][0], colours[i][1], colours[i][2], 28);
}

void HDRPostProcessingDockWidget::SetPickerViewFactory(IPPPickerViewFactory *factory)
{
    g_pPPPickerViewFactory = factory;
}
void HDRPostProcessingDockWidget::SetGeometryPainter(IPPGeometryPainter *painter) { g_pPPGeometryPainter = painter; }
void HDRPostProcessingDockWidget::SetPainters(IPPPainters *painters) { g_pPainters = painters; }
void HDRPostProcessingDockWidget::SetCompareWindow(IPPCompareWindow *window) { g_pCompareWindow = window; }
void HDRPostProcessingDockWidget::SetWebAnimation(IPPWebAnimation *web) { g_pWebAnimation = web; }

QString HDRPostProcessingDockWidget::missingComponentToolTip()
{
    return GUI::ToolTipHtml(tr("In dieser Version nicht verfügbar"));
}

QString HDRPostProcessingDockWidget::toolTip(const char *key) const { return GUI::ToolTipHtml(tr(key)); }

bool HDRPostProcessingDockWidget::expertMode() const
{
    return m_pExpertModeButton && m_pExpertModeButton->isChecked();
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent,
                                                         Qt::WindowFlags flags, IPostProcessingDockHost *host)
    : HDRDockWidget(title, parent, flags), m_pHost(host), m_pReader(new CPPOperatorDefinitionReader)
{
    m_CatalogueItems.reserve(256);
    m_Pages.reserve(256);
    // One timing line per step.
    const struct {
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
    for (const auto &s : steps) {
        // The video edition has no local adjustments: no step, no log line.
        if (!edition.HasLocalAdjustments() && s.step == &HDRPostProcessingDockWidget::InitializeSelectivePainter)
            continue;
        const double stamp = MP_getTimeStamp();
        (this->*s.step)();
        if (s.name) {
            std::printf(" %lld ms - %s\n", static_cast<long long>(MP_getElapsedMs(stamp)), s.name);
            std::fflush(stdout);
        }
    }
}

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
    delete m_pReader;
}

void HDRPostProcessingDockWidget::setHost(IPostProcessingDockHost *host)
{
    m_pHost = host;
    SetDynamicStyleSheets();
    if (m_pLUTGroupBox)
        UpdateLUTControls();
    const bool browser = m_pHost && m_pHost->variantBrowser();
    for (QPushButton *b : m_LayerBrowserButtons) {
        b->setEnabled(browser);
        b->setToolTip(browser ? toolTip(QT_TR_NOOP("Tooltip LayerMode Browser Button")) : missingComponentToolTip());
    }
}

// ---- construction steps ------------------------------------------------------------------------------

// The video-split buttons and the expert information area do not exist in
// this dock; their steps keep their places and lines in the start-up log,
// which is read by step name.
void HDRPostProcessingDockWidget::NoWork() {}

void HDRPostProcessingDockWidget::ClearData()
{
    auto *titleBar = new QWidget(this);
    titleBar->setFixedWidth(std::max(0, width() - 10));
    titleBar->setLayout(contentLayout());
    setTitleBarWidget(titleBar);
    QVBoxLayout *layout = mainLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);
    g_pPostProcessingDock = this;
    PostProcessingLinks::setDock(this);
}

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
    m_pExpertModeButton->hide();
    contentLayout()->addLayout(row);
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    auto make = [this](const char *text, const char *tip, const char *icon, int height) {
        auto *button = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QStringLiteral("  ") + tr(text), this);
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

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    const int s = widthStep();
    m_pRadarCollapsible = new HDRCollapsible(this);
    mainLayout()->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->SetTitle(tr("Lupe"));
    m_pRadarCollapsible->setMinimumWidth(s + 254);
    m_pRadarCollapsible->setMaximumWidth(s + 254);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    SetRadarToolTip(QString());

    m_pRadarWindowButton = new QPushButton(QIcon::fromTheme(QStringLiteral("RadarCompareWindow")),
                                           QStringLiteral(" ") + tr("RadarWindow Button"), this);
    m_pRadarWindowButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setFixedHeight(byWide(24, 36));
    if (!g_pCompareWindow) {
        m_pRadarWindowButton->setEnabled(false);
        m_pRadarWindowButton->setToolTip(missingComponentToolTip());
    }
    m_pRadarCollapsible->AddWidget(m_pRadarWindowButton, true, false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::RadarWindowButtonClicked);
    auto *spacer = new QLabel(this);
    spacer->setFixedHeight(5);
    m_pRadarCollapsible->AddWidget(spacer, true, false);
    m_pRadarLabel = new _QRadarLabel(this, [this]() { RadarLabelClicked(); });
    m_pRadarLabel->setFixedSize(RadarSize());
    m_pRadarCollapsible->AddWidget(m_pRadarLabel, true, true);
    ResetRadarState();
}

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    const int s = widthStep();
    const int w = MP_UI_GetScreenWidth();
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
    auto filterButton = [this](const char *icon, const QString &tip, int category) {
        auto *b = new QPushButton(m_pFilterBar);
        b->setFixedSize(18, 18);
        b->setToolTip(GUI::ToolTipHtml(tip));
        if (icon) {
            b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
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
        connect(b, &QPushButton::clicked, this, [this]() {
            if (m_pHost)
                m_pHost->highlightPostProcessingDockWidget();
        });
        return b;
    };
    m_pFilterAllButton = filterButton("FilterListAllActive", tr("alle aktivieren"), 0);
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
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingList),
                              static_cast<QListWidget *>(m_pPostProcessList)}) {
        list->setFixedWidth(230 + s);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_pPostProcessList->setFixedHeight(207 + 55 * ((w >= 2560 ? 1 : 0) + (w >= 3840 ? 1 : 0)));
    m_pToneMappingCollapsible->AddWidget(m_pTonemappingList);
    m_pPostProcessCollapsible->AddWidget(m_pFilterBar);
    m_pPostProcessCollapsible->AddWidget(m_pSearchLineEdit);
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessList);
}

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
    m_pEdgeProtectSlider->setValueSilently(0);
    m_pEdgeProtectSlider->hide();
    layout->addWidget(m_pEdgeProtectSlider);
    connect(m_pEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    mainLayout()->addWidget(m_pMultipleTonemappingGroup);
    m_pMultipleTonemappingGroup->hide();
    MP_UI_SetTonemappingMultiple(0);
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
}

void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    m_pSelectivePainterGroup = new QGroupBox(tr("lokale Anpassungen"), this);
    m_pSelectivePainterGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip SelectivePainter")));
    m_pSelectivePainterGroup->setFixedWidth(254 + widthStep());
    auto *row = new QHBoxLayout(m_pSelectivePainterGroup);
    m_pSelectivePainterOpenButton = textButton(this, tr("Lokale Anpassungen öffnen"),
                                               toolTip(QT_TR_NOOP("tooltip SelectivePainter Öffnen")), byWide(32, 40));
    m_pSelectivePainterOpenButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_open")));
    selectivePainterActiveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("StencilView")), QString(), this);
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
    if (!g_pPainters || !g_pPainters->HasSelectivePainter()) {
        for (QPushButton *b : {m_pSelectivePainterOpenButton, selectivePainterActiveButton}) {
            b->setEnabled(false);
            b->setToolTip(missingComponentToolTip());
        }
    }
    mainLayout()->addWidget(m_pSelectivePainterGroup);
    MP_UI_SetSelectivePainterActive(1);
}

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroup = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip Kratzer & Sensorfehler")));
    m_pStencilGroup->setFixedWidth(254 + widthStep());
    auto *row = new QHBoxLayout(m_pStencilGroup);
    m_pStencilOpenButton = textButton(this, tr("Korrekturfenster Öffnen"), toolTip(QT_TR_NOOP("tooltip Korrekturfenster Öffnen")),
                                      byWide(32, 40));
    m_pStencilActiveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("StencilView")), QString(), this);
    m_pStencilActiveButton->setToolTip(toolTip(QT_TR_NOOP("tooltip Stencil an/aus")));
    m_pStencilActiveButton->setCheckable(true);
    m_pStencilActiveButton->setChecked(true);
    m_pStencilActiveButton->setFixedSize(byWide(22, 28), byWide(22, 28));
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    if (!g_pPainters) {
        for (QPushButton *b : {m_pStencilOpenButton, m_pStencilActiveButton}) {
            b->setEnabled(false);
            b->setToolTip(missingComponentToolTip());
        }
    }
    mainLayout()->addWidget(m_pStencilGroup);
}

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const int s = widthStep();
    m_pWebAnimGroup = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroup->setToolTip(toolTip(QT_TR_NOOP("tooltip Web-Animationen")));
    m_pWebAnimGroup->setFixedWidth(254 + s);
    auto *layout = new QVBoxLayout(m_pWebAnimGroup);
    auto field = [&](const QString &label, const char *tip) {
        auto *row = new QHBoxLayout;
        auto *l = new QLabel(label, m_pWebAnimGroup);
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
    m_pWebAnimQualitySlider->setDefaultValueRel(0.778f);
    m_pWebAnimQualitySlider->loadValueRel(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);
    m_pWebAnimSaveButton = textButton(m_pWebAnimGroup, tr("Web-Animation speichern"),
                                      toolTip(QT_TR_NOOP("tooltip Web-Animation speichern")), byWide(32, 40));
    m_pWebAnimSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("AnimWeb")));
    if (!g_pWebAnimation) {
        m_pWebAnimSaveButton->setEnabled(false);
        m_pWebAnimSaveButton->setToolTip(missingComponentToolTip());
    }
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    layout->addWidget(m_pWebAnimSaveButton);
    mainLayout()->addWidget(m_pWebAnimGroup);
    m_pWebAnimGroup->hide();
}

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

    auto stackButton = [this](const char *icon, const char *tip) {
        auto *b = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), m_pChoosenFilterGroup);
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
    m_pRadiusDisplayButton = new QPushButton(QIcon::fromTheme(QStringLiteral("RadiusDisplay")), QString(),
                                             m_pChoosenFilterGroup);
    m_pRadiusDisplayButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->hide();
    row->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(row);
    if (edition.HasCopyToOriginalButton()) {
        layout->addSpacing(4);
        m_pCopyToOriginalButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Copy2Original")),
                                                  QStringLiteral("  ") + tr("copy2original"), m_pChoosenFilterGroup);
        m_pCopyToOriginalButton->setFlat(true);
        m_pCopyToOriginalButton->setToolTip(toolTip(QT_TR_NOOP("Tooltip CopyToOriginalButton")));
        m_pCopyToOriginalButton->setFixedHeight(wide ? 32 : 26);
        layout->addWidget(m_pCopyToOriginalButton);
        connect(m_pCopyToOriginalButton, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::copyToOriginalClicked);
    }
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);

    m_pPageStack = new QStackedWidget(this);
    mainLayout()->addWidget(m_pPageStack);

    // Catalogues.
    for (HDRTonemappingListWidget *list : {m_pTonemappingList, static_cast<HDRTonemappingListWidget *>(m_pPostProcessList)}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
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
        f.second->hide();
    }
    // Stack.
    connect(m_pStackList, &_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllDeactivate, m_pStackAllInactiveButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, Qt::DirectConnection);
    connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    connect(m_pStackList, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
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
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }
}

void HDRPostProcessingDockWidget::ReadEmbeddedDefinitions()
{
    QDomDocument document;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (file.open(QIODevice::ReadOnly)) {
        QString message;
        int line = 0, column = 0;
        if (!PPOperatorDefinitions::ParseDocument(&file, document, &message, &line, &column))
            std::printf("ERROR in PPOperators.xml: %s at line %d column %d\n", message.toLocal8Bit().constData(),
                        line, column);
        file.close();
    }
    AddEffectsToStackedWidget(document);
}

void HDRPostProcessingDockWidget::ReadAddonDefinitions()
{
    if (!m_pHost)
        return;
    for (int slot = 0; slot < 128; ++slot) {
        const QString name = m_pHost->addonOperatorFile(slot);
        if (name.isEmpty() || !m_pHost->isAddonActive(slot))
            continue;
        QString folder = m_pHost->userDataFolder();
        const QString path = PPOperatorDefinitions::AddonDefinitionPath(folder, name);
        if (path.isEmpty()) {
            std::printf("ERROR in %s: not a file name inside Addons/xml\n", name.toLocal8Bit().constData());
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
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

void HDRPostProcessingDockWidget::ResetAllFilterButtons() { ActivateAllFilterCategories(); }

void HDRPostProcessingDockWidget::ActivateAllFilterCategories()
{
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}

void HDRPostProcessingDockWidget::ActivateSelectivePainter()
{
    if (selectivePainterActiveButton)
        selectivePainterActiveButton->setChecked(true);
}

// ---- frame --------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::getInfoText(QString &text)
{
    m_strInfoText = (MP_UI_GetVideoEdition() != 0 ? tr("HDRPostProcessingDockWidget cinavo VERSION_NORMAL")
                                                   : tr("HDRPostProcessingDockWidget verdane VERSION_NORMAL")) +
                     QStringLiteral("</br>");
    text = m_strInfoText;
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (!m_pHost)
        return;
    for (QPushButton *b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        if (b)
            m_pHost->setAcceptButtonStyle(b);
    if (m_pExportCancelButton)
        m_pHost->setCancelButtonStyle(m_pExportCancelButton);
}

namespace {
namespace ppdock {
const char *const kCollapsibleKeys[3] = {"PostProcessingDock/ToneMapping", "PostProcessingDock/PostProcess",
                                         "PostProcessingDock/Radar"};
}
} // namespace

void HDRPostProcessingDockWidget::FetchCollapsibleStates()
{
    if (!m_pHost)
        return;
    HDRCollapsible *sections[3] = {m_pToneMappingCollapsible, m_pPostProcessCollapsible, m_pRadarCollapsible};
    const int first = CPPDockEdition::Current().KeepsCatalogueStates() ? 0 : 2;
    for (int i = first; i < 3; ++i) {
        const QString key = QLatin1String(kCollapsibleKeys[i]);
        if (sections[i] && m_pHost->hasCollapsibleState(key))
            sections[i]->SetOpened(m_pHost->fetchCollapsibleState(key));
    }
}

void HDRPostProcessingDockWidget::StoreCollapsibleStates()
{
    if (!m_pHost)
        return;
    HDRCollapsible *sections[3] = {m_pToneMappingCollapsible, m_pPostProcessCollapsible, m_pRadarCollapsible};
    const int first = CPPDockEdition::Current().KeepsCatalogueStates() ? 0 : 2;
    for (int i = first; i < 3; ++i)
        if (sections[i])
            m_pHost->storeCollapsibleState(QLatin1String(kCollapsibleKeys[i]), sections[i]->IsOpened());
}


namespace {
namespace ppdock {
QString key(const QString &name) { return QStringLiteral("PostProcessingDock/") + name; }
const char *const kCategoryKeys[9] = {nullptr,          "EnhanceButton",  "GeometryButton", "ExposureButton",
                                      "ColorizeButton", "SmoothButton",   "ArtisticButton", "MaskButton",
                                      "PanoramaButton"};
const char *const kOptimizerNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
// A float key: the stored value when it reads as a finite number.
bool readFloat(QSettings *settings, const QString &name, float *value)
{
    if (!settings->contains(key(name)))
        return false;
    bool ok = false;
    const float v = settings->value(key(name)).toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
} // namespace ppdock
} // namespace

// The keys in the order a project file has always held them; the LUT's
// keys and its side file come last.
void HDRPostProcessingDockWidget::SaveProject(QSettings *settings, const QString &dataFolder)
{
    if (!settings)
        return;
    const CPPDockEdition &edition = CPPDockEdition::Current();
    auto put = [settings](const QString &name, const QVariant &value) { settings->setValue(key(name), value); };
    put(QStringLiteral("ToneMapping"), m_pToneMappingCollapsible->IsOpened());
    put(QStringLiteral("PostProcess"), m_pPostProcessCollapsible->IsOpened());
    put(QStringLiteral("Radar"), m_pRadarCollapsible->IsOpened());
    for (int c = 1; c <= 8; ++c)
        put(QLatin1String(kCategoryKeys[c]), m_CategoryButtons[std::size_t(c)]->isChecked());
    put(QStringLiteral("ParnoramaMode"), m_pPanoramaModeCheckBox->isChecked());
    put(QStringLiteral("RadiusDisplay"), m_pRadiusDisplayButton->isChecked());
    put(QStringLiteral("GreyScaleColor"), m_pGreyScaleColorSlider->getValueRel());
    put(QStringLiteral("GreyScaleSaturation"), m_pGreyScaleIntensitySlider->getValueRel());
    put(QStringLiteral("FilmTyp"), m_pFilmTypComboBox->currentIndex());
    put(QStringLiteral("FilmTypPrePost"), MP_UI_GetFilmTypPrePost());
    put(QStringLiteral("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider->getValueRel());
    put(QStringLiteral("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider->getValueRel());
    put(QStringLiteral("TonemappingMultipleMode"), MP_UI_GetTonemappingMultiple());
    put(QStringLiteral("TonemappingEdgeProtectExponent"), m_pEdgeProtectSlider->getValueRel());
    put(QStringLiteral("StructureDetectionTyp"), GetStructureDetectionTyp());
    put(QStringLiteral("StructureDetectionValueSmooth"), m_pStructureSmoothSlider->getValueRel());
    for (int k = 0; k < 4; ++k)
        put(QStringLiteral("StructureDetectionValue%1").arg(k + 1), m_pStructureValueSlider[std::size_t(k)]->getValueRel());
    for (int t = 0; t < 11; ++t)
        for (int k = 0; k < 4; ++k)
            put(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(k + 1),
                m_fStructureDetectionRecover[t][k]);
    put(QStringLiteral("m_pOptimizeOpacitySlider"), m_pOptimizeOpacitySlider->getValueRel());
    for (int d = 0; d < 5; ++d)
        put(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerNames[d])),
            m_pOptimizeButtons[std::size_t(d)]->isChecked());
    for (int d = 0; d < 5; ++d)
        put(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerNames[d])), m_fOptimizerTrend[d]);
    if (edition.StoresPainterKeys()) {
        const int n = g_pPainters ? std::clamp(g_pPainters->GetStencilCount(), 0, IPPPainters::kMaxStencils) : 0;
        put(QStringLiteral("StencilAmount"), unsigned(n));
        for (int j = 0; j < n; ++j) {
            const SPPStencil st = g_pPainters->GetStencil(j);
            const QString prefix = QStringLiteral("Stencil%1/").arg(j);
            put(prefix + QStringLiteral("srcx"), st.dSrcX);
            put(prefix + QStringLiteral("srcy"), st.dSrcY);
            put(prefix + QStringLiteral("radius"), st.fRadius);
            put(prefix + QStringLiteral("opacity"), st.fOpacity);
            put(prefix + QStringLiteral("dstx"), st.dDstX);
            put(prefix + QStringLiteral("dsty"), st.dDstY);
            put(prefix + QStringLiteral("findbestmatch"), st.bFindBestMatch);
        }
        put(QStringLiteral("StencilActive"), m_pStencilActiveButton->isChecked());
        put(QStringLiteral("SelectivePainterActive"),
            selectivePainterActiveButton && selectivePainterActiveButton->isChecked());
    }
    put(QStringLiteral("RadarActualX"), m_fRadarActualX);
    put(QStringLiteral("RadarActualY"), m_fRadarActualY);
    put(QStringLiteral("RadarMode"), m_iRadarMode);
    put(QStringLiteral("RadarLastX"), m_fRadarLastX);
    put(QStringLiteral("RadarLastY"), m_fRadarLastY);
    put(QStringLiteral("RadarLocked"), m_bRadarLocked);
    // The working mode, so that a project reopens in the mode it was saved in.
    put(QStringLiteral("SplittedModeExpertChecked"), m_pExpertModeButton->isChecked());
    put(QStringLiteral("SplittedModeFinishChecked"), m_pFinishModeButton->isChecked());
    saveLUTProject(settings, dataFolder);
}

void HDRPostProcessingDockWidget::LoadProject(QSettings *settings, const QString &dataFolder)
{
    if (!settings)
        return;
    const CPPDockEdition &edition = CPPDockEdition::Current();
    auto value = [settings](const QString &name) { return settings->value(key(name)); };
    auto has = [settings](const QString &name) { return settings->contains(key(name)); };
    // 1.-4. Sections and categories.
    m_pToneMappingCollapsible->SetOpened(value(QStringLiteral("ToneMapping")).toBool());
    m_pPostProcessCollapsible->SetOpened(value(QStringLiteral("PostProcess")).toBool());
    for (int c = 1; c <= 6; ++c)
        if (!value(QLatin1String(kCategoryKeys[c])).toBool())
            m_CategoryButtons[std::size_t(c)]->click();
    if (has(QStringLiteral("MaskButton")) && !value(QStringLiteral("MaskButton")).toBool())
        m_CategoryButtons[7]->click();
    m_CategoryButtons[8]->setChecked(false);
    if (value(QStringLiteral("PanoramaButton")).toBool())
        m_CategoryButtons[8]->click();
    // 5.-6.
    m_pPanoramaModeCheckBox->setChecked(has(QStringLiteral("ParnoramaMode"))
                                        && value(QStringLiteral("ParnoramaMode")).toBool());
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(has(QStringLiteral("RadiusDisplay"))
                                       && value(QStringLiteral("RadiusDisplay")).toBool());
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    // 7.-8. Grey conversion.
    {
        const QSignalBlocker blockColour(m_pGreyScaleColorSlider);
        const QSignalBlocker blockSaturation(m_pGreyScaleIntensitySlider);
        float colour = 0.5f, saturation = 0.0f;
        if (!readFloat(settings, QStringLiteral("GreyScaleColor"), &colour)
            || !readFloat(settings, QStringLiteral("GreyScaleSaturation"), &saturation)) {
            colour = 0.5f;
            saturation = 0.0f;
        }
        m_pGreyScaleColorSlider->setValueRel(colour);
        m_pGreyScaleIntensitySlider->setValueRel(saturation);
        UpdateGreyScaleResetButton();
        if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
            presets->SetGreyScaleToAllPresets(m_pGreyScaleColorSlider->getValueRel(),
                                              m_pGreyScaleIntensitySlider->getValueRel());
    }
    // 9. Film type: always entry 0.
    {
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
        const int f = m_pFilmTypComboBox->itemData(0).toInt();
        if (PostProcessingLinks::IPresets *presets = PostProcessingLinks::presets())
            presets->SetFilmTypeToAllPresets(f);
        m_pFilmTypResetButton->setEnabled(f != 0);
        if (f >= 0 && f < m_iFilmTypeCount)
            m_pFilmTypGrainingSlider->setDefaultValueRel(m_fFilmTypeTable[std::size_t(f)][6]);
        m_pFilmTypGrainingSlider->resetToDefault();
    }
    // 10. Tone-mapping repeat.
    MP_UI_SetTonemappingMultiple(0);
    m_pEdgeProtectSlider->resetToDefault();
    UpdateTonemappingMultipleButtons();
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
    // 11. Film-type position.
    {
        bool ok = false;
        int position = value(QStringLiteral("FilmTypPrePost")).toInt(&ok);
        if (!has(QStringLiteral("FilmTypPrePost")) || !ok || (position != 0 && position != 1))
            position = 1;
        MP_UI_SetFilmTypPrePost(position);
        const QSignalBlocker blockPre(m_pFilmTypPreButton);
        const QSignalBlocker blockPost(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(position == 0);
        m_pFilmTypPostButton->setChecked(position != 0);
    }
    // 12. Structure assistant.
    SetStructureDetectionTyp(0);
    SetStructureDetectionValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
    // 13. Working mode.
    const QString expertKey = QStringLiteral("SplittedModeExpertChecked");
    const QString finishKey = QStringLiteral("SplittedModeFinishChecked");
    if (has(expertKey))
        m_pExpertModeButton->setChecked(value(expertKey).toBool());
    if (has(finishKey))
        m_pFinishModeButton->setChecked(value(finishKey).toBool());
    SetupDockWidgetByMode();
    // Stored values of the assistant groups and the magnifier.
    loadStoredGroups(settings);
    // A video project carries no painter keys; any that were written into one
    // by hand change nothing.
    if (edition.StoresPainterKeys()) {
        // 14. Stencils: the count held to what the painter can keep.
        if (g_pPainters) {
            g_pPainters->ResetStencilPainter();
            bool ok = false;
            const qlonglong stored = value(QStringLiteral("StencilAmount")).toLongLong(&ok);
            const int n = ok ? int(std::clamp<qlonglong>(stored, 0, IPPPainters::kMaxStencils)) : 0;
            for (int i = 0; i < n; ++i) {
                SPPStencil st;
                const QString prefix = QStringLiteral("Stencil%1/").arg(i);
                float v = 0.0f;
                if (readFloat(settings, prefix + QStringLiteral("srcx"), &v))
                    st.dSrcX = v;
                if (readFloat(settings, prefix + QStringLiteral("srcy"), &v))
                    st.dSrcY = v;
                if (readFloat(settings, prefix + QStringLiteral("radius"), &v))
                    st.fRadius = v;
                if (readFloat(settings, prefix + QStringLiteral("opacity"), &v))
                    st.fOpacity = v;
                if (readFloat(settings, prefix + QStringLiteral("dstx"), &v))
                    st.dDstX = v;
                if (readFloat(settings, prefix + QStringLiteral("dsty"), &v))
                    st.dDstY = v;
                if (has(prefix + QStringLiteral("findbestmatch")))
                    st.bFindBestMatch = value(prefix + QStringLiteral("findbestmatch")).toBool();
                g_pPainters->SetStencil(i, st);
            }
        }
        // 15. The two toggles and their engine flags.
        if (has(QStringLiteral("StencilActive")))
            m_pStencilActiveButton->setChecked(value(QStringLiteral("StencilActive")).toBool());
        MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
        if (selectivePainterActiveButton) {
            if (has(QStringLiteral("SelectivePainterActive")))
                selectivePainterActiveButton->setChecked(value(QStringLiteral("SelectivePainterActive")).toBool());
            MP_UI_SetSelectivePainterActive(selectivePainterActiveButton->isChecked() ? 1 : 0);
        }
    }
    // 16.-17. The LUT's controls and its side file.
    loadLUTProject(settings, dataFolder);
}

void HDRPostProcessingDockWidget::loadStoredGroups(QSettings *settings)
{
    auto has = [settings](const QString &name) { return settings->contains(key(name)); };
    auto readInt = [settings, &has](const QString &name, int low, int high, int *out) {
        bool ok = false;
        const int v = settings->value(key(name)).toInt(&ok);
        if (!has(name) || !ok || v < low || v > high)
            return false;
        *out = v;
        return true;
    };
    auto readFraction = [settings](const QString &name, float low, float high, float *out) {
        float v = 0.0f;
        if (!readFloat(settings, name, &v))
            return false;
        *out = std::clamp(v, low, high);
        return true;
    };
    auto setSilently = [](HDRSlider *slider, float fraction) {
        const QSignalBlocker block(slider);
        slider->setValueRel(fraction);
    };
    float v = 0.0f;
    int n = 0;

    if (has(QStringLiteral("Radar")))
        m_pRadarCollapsible->SetOpened(settings->value(key(QStringLiteral("Radar"))).toBool());

    // Film type: the stored entry sets its sliders' defaults, then the stored slider values follow.
    if (readInt(QStringLiteral("FilmTyp"), 0, m_pFilmTypComboBox->count() - 1, &n)
        && n != m_pFilmTypComboBox->currentIndex()) {
        {
            const QSignalBlocker block(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(n);
        }
        handleFilmTypIndexChanged();
    }
    if (readFraction(QStringLiteral("FilmTypIntensitySlider"), 0.0f, 1.0f, &v))
        setSilently(m_pFilmTypIntensitySlider, v);
    if (readFraction(QStringLiteral("FilmTypGrainingSlider"), 0.0f, 1.0f, &v))
        setSilently(m_pFilmTypGrainingSlider, v);

    // Tone-mapping repeat.
    if (readInt(QStringLiteral("TonemappingMultipleMode"), 0, 2, &n)) {
        MP_UI_SetTonemappingMultiple(n);
        UpdateTonemappingMultipleButtons();
    }
    if (readFraction(QStringLiteral("TonemappingEdgeProtectExponent"), 0.0f, 1.0f, &v)) {
        setSilently(m_pEdgeProtectSlider, v);
        MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
    }

    // Structure assistant: the remembered values of every type, the type and its sliders.
    bool structure = false;
    for (int t = 0; t < 11; ++t) {
        for (int k = 0; k < 4; ++k) {
            const QString name = QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(k + 1);
            if (readFraction(name, 0.0f, 1.0f, &v)) {
                m_fStructureDetectionRecover[t][k] = v;
                structure = true;
            }
        }
    }
    if (readInt(QStringLiteral("StructureDetectionTyp"), 0, 10, &n)) {
        SetStructureDetectionTyp(n);
        structure = true;
    }
    float values[5] = {m_pStructureSmoothSlider->getValueRel(), m_pStructureValueSlider[0]->getValueRel(),
                       m_pStructureValueSlider[1]->getValueRel(), m_pStructureValueSlider[2]->getValueRel(),
                       m_pStructureValueSlider[3]->getValueRel()};
    for (int k = 0; k < 5; ++k) {
        const QString name = k == 0 ? QStringLiteral("StructureDetectionValueSmooth")
                                    : QStringLiteral("StructureDetectionValue%1").arg(k);
        structure = readFraction(name, 0.0f, 1.0f, &values[k]) || structure;
    }
    if (structure) {
        SetStructureDetectionValues(values[0], values[1], values[2], values[3], values[4]);
        publishStructureToPresets();
    }

    // Optimiser: opacity, the five switches and their trends.
    if (readFraction(QStringLiteral("m_pOptimizeOpacitySlider"), 0.0f, 1.0f, &v))
        setSilently(m_pOptimizeOpacitySlider, v);
    for (int d = 0; d < 5; ++d) {
        const QString name = QLatin1String(kOptimizerNames[d]);
        if (has(QStringLiteral("Optimizer%1Checked").arg(name))) {
            const QSignalBlocker block(m_pOptimizeButtons[std::size_t(d)]);
            m_pOptimizeButtons[std::size_t(d)]->setChecked(
                settings->value(key(QStringLiteral("Optimizer%1Checked").arg(name))).toBool());
        }
        if (readFraction(QStringLiteral("Optimizer%1Trend").arg(name), -1.0f, 1.0f, &v)) {
            m_fOptimizerTrend[d] = v;
            const QSignalBlocker block(m_pOptimizeSliders[std::size_t(d)]);
            setOptimizerBase(d, m_fOptimizerBase[d]);
        }
    }

    // Magnifier.
    if (readFraction(QStringLiteral("RadarActualX"), 0.0f, 1.0f, &v))
        m_fRadarActualX = v;
    if (readFraction(QStringLiteral("RadarActualY"), 0.0f, 1.0f, &v))
        m_fRadarActualY = v;
    if (readFraction(QStringLiteral("RadarLastX"), 0.0f, 1.0f, &v))
        m_fRadarLastX = v;
    if (readFraction(QStringLiteral("RadarLastY"), 0.0f, 1.0f, &v))
        m_fRadarLastY = v;
    if (readInt(QStringLiteral("RadarMode"), 0, 1, &n))
        m_iRadarMode = n;
    if (has(QStringLiteral("RadarLocked")))
        m_bRadarLocked = settings->value(key(QStringLiteral("RadarLocked"))).toBool();
}

// ---- groups ------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    if (sender() == m_pExpertModeButton) {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
    } else {
        m_pFinishModeButton->setChecked(true);
        m_pExpertModeButton->setChecked(false);
    }
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->setChecked(false);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // The edition decides which group each mode shows.
    const CPPDockEdition &edition = CPPDockEdition::Current();
    const std::pair<QWidget *, CPPDockEdition::ESection> sections[] = {
        {m_pToneMappingCollapsible, CPPDockEdition::eToneMappingCatalogue},
        {m_pPostProcessCollapsible, CPPDockEdition::ePostProcessCatalogue},
        {m_pChoosenFilterGroup, CPPDockEdition::eChosenFilters},
        {m_pPageStack, CPPDockEdition::eParameterPages},
        {m_pMultipleTonemappingGroup, CPPDockEdition::eAssistants},
        {m_pGreyScaleGroupBox, CPPDockEdition::eAssistants},
        {m_pFilmTypGroupBox, CPPDockEdition::eAssistants},
        {m_pStructureGroupBox, CPPDockEdition::eAssistants},
        {m_pOptimizeGroupBox, CPPDockEdition::eAssistants},
        {m_pColorTonesGroupBox, CPPDockEdition::eAssistants},
        {m_pWebAnimGroup, CPPDockEdition::eWebAnimation},
        {m_pStencilGroup, CPPDockEdition::eStencil},
        {m_pSelectivePainterGroup, CPPDockEdition::eLocalAdjustments},
        {m_pLUTGroupBox, CPPDockEdition::eLUTArea},
    };
    auto apply = [&](bool expert) {
        const int entries = m_pStackList ? m_pStackList->count() : 0;
        for (const auto &[widget, section] : sections)
            if (widget)
                widget->setVisible(edition.IsSectionVisible(section, expert, entries));
    };
    if (m_pExpertModeButton && m_pExpertModeButton->isChecked())
        apply(true);
    if (m_pFinishModeButton && m_pFinishModeButton->isChecked())
        apply(false);
}

void HDRPostProcessingDockWidget::SetImportApplication(const QString &application, const QString &pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    if (m_pHost)
        m_pHost->sendResultImageToImportApplication();
}
void HDRPostProcessingDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetAskSaveProject(0);
    if (m_pHost)
        m_pHost->exitWithoutSaving();
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    const int old = MP_UI_GetTonemappingMultiple();
    QObject *source = sender();
    m_pDaylightButton->setChecked(source == m_pDaylightButton);
    m_pDuskButton->setChecked(source == m_pDuskButton);
    m_pNightButton->setChecked(source == m_pNightButton);
    if (m_pDaylightButton->isChecked())
        MP_UI_SetTonemappingMultiple(0);
    if (m_pDuskButton->isChecked())
        MP_UI_SetTonemappingMultiple(1);
    if (m_pNightButton->isChecked())
        MP_UI_SetTonemappingMultiple(2);
    if (MP_UI_GetTonemappingMultiple() != old) {
        if (m_pHost)
            m_pHost->stopPresetPreviews();
        rerunChain(true);
        if (m_pHost)
            m_pHost->updatePresetPreviews(1);
    }
}

void HDRPostProcessingDockWidget::UpdateTonemappingMultipleButtons()
{
    const int value = MP_UI_GetTonemappingMultiple();
    m_pDaylightButton->setChecked(value != 1 && value != 2);
    m_pDuskButton->setChecked(value == 1);
    m_pNightButton->setChecked(value == 2);
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->getValueRel());
    rerunChain(true);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    MP_UI_SetSelectivePainterActive(selectivePainterActiveButton->isChecked() ? 1 : 0);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    if (!g_pPainters || !m_pHost)
        return;
    m_pHost->addStatisticValue(QStringLiteral("m_iStencilWindowOpened"));
    const int active = MP_UI_GetStencilActive();
    MP_UI_SetStencilActive(0);
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    if (!preview)
        m_pHost->togglePreviewModeButton();
    else
        rerunChain(true);
    m_pHost->stopPresetPreviews();
    MP_UI_SetStencilActive(active);
    int w = 0, h = 0;
    auto *image = const_cast<std::uint16_t *>(m_pHost->postProcessedImage(&w, &h));
    const bool accepted = image && g_pPainters->ShowStencilPainter(image, w, h);
    m_pStencilActiveButton->setChecked(true);
    MP_UI_SetStencilActive(1);
    if (accepted) {
        if (m_pCurrentChain) {
            m_pCurrentChain->m_bChanged = true;
            m_pCurrentChain->m_bChangeOutsidePreset = true;
        }
        if (getApplicationSettings()->m_bPreviewMode != preview)
            m_pHost->togglePreviewModeButton();
        else if (m_pCurrentChain)
            m_pHost->updateCurrentPostProcessing();
    }
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    if (!g_pPainters || !g_pPainters->HasSelectivePainter() || !m_pHost)
        return;
    m_pHost->addStatisticValue(QStringLiteral("m_iSelectivePaintWindowOpened"));
    const int a = MP_UI_GetSelectivePainterActive();
    MP_UI_SetSelectivePainterActive(0);
    const int b = MP_UI_GetStencilActive();
    MP_UI_SetStencilActive(0);
    const int c = MP_UI_GetSkipLUT();
    MP_UI_SetSkipLUT(1);
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    if (preview)
        m_pHost->togglePreviewModeButton();
    else
        rerunChain(true);
    m_pHost->stopPresetPreviews();
    MP_UI_SetSelectivePainterActive(a);
    const bool accepted = g_pPainters->ShowSelectivePainter(63);
    MP_UI_SetSkipLUT(c);
    MP_UI_SetStencilActive(b);
    selectivePainterActiveButton->setChecked(true);
    MP_UI_SetSelectivePainterActive(1);
    if (accepted) {
        if (m_pCurrentChain) {
            m_pCurrentChain->m_bChanged = true;
            m_pCurrentChain->m_bChangeOutsidePreset = true;
        }
        if (getApplicationSettings()->m_bPreviewMode != preview)
            m_pHost->togglePreviewModeButton();
        else if (m_pCurrentChain)
            m_pHost->updateCurrentPostProcessing();
    }
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    if (!g_pWebAnimation)
        return;
    if (m_pHost)
        m_pHost->logUsageAction(QStringLiteral("0460_WebAnimAsHtml"));
    const float p = m_pWebAnimQualitySlider->getValueRel();
    const int quality = int(std::clamp(p * 90.0f + 10.0f, 1.0f, 100.0f));
    g_pWebAnimation->saveWebAnimationPage(m_pWebAnimTitle->text(), m_pWebAnimAuthor->text(), quality);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (m_pHost && m_pHost->exposureSeries())
        m_pHost->exposureSeries()->CalcHDR(false, true);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    rerunChain(true);
}

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    if (!m_pHost)
        return;
    m_pHost->logUsageAction(QStringLiteral("0117_CopyResultToSource"));
    m_pHost->setUndo();
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    m_pHost->savePreviewViewState();
    m_pHost->stopPresetPreviews();
    if (preview)
        m_pHost->togglePreviewModeButton();
    const bool realTime = m_pHost->isRealTimeButtonChecked();
    if (realTime)
        m_pHost->toggleRealTimeButton();

    int w = 0, h = 0;
    const std::uint16_t *image = m_pHost->displayedResultImage(&w, &h);
    CExposureSeries *series = m_pHost->exposureSeries();
    if (image && series) {
        if (w != series->m_iWidth || h != series->m_iHeight) {
            // Copying a smaller picture into full-size exposures would read
            // past its end; the full-size result was not made.
            GUI::ShowMessageBox(this, tr("copy2original"),
                                tr("Das Ergebnis hat nicht die volle Größe der Belichtungsreihe und wird nicht "
                                   "übernommen."),
                                tr("Ok"));
        } else {
            for (int i = 0; i < series->Count(); ++i) {
                CExposure *e = series->Exposure(i);
                if (!e || !e->m_pImage || !e->m_pPreviewImage || e->m_iWidth != w || e->m_iHeight != h
                    || e->Synthetic || e->Dark || e->Flat)
                    continue;
                std::memcpy(e->m_pImage, image, std::size_t(w) * std::size_t(h) * 3 * sizeof(std::uint16_t));
                MP_MT_ScaleRGB48(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                                 float(w), float(h), 0.0f, 0.0f, float(w), float(h), e->m_pImage, e->m_pPreviewImage);
            }
            series->UpdateSyntheticExposures();
            for (int i = 0; i < series->Count(); ++i) {
                CExposure *e = series->Exposure(i);
                if (e && e->Synthetic && e->m_pImage)
                    e->Active = false;
            }
        }
    }
    m_pStackAllInactiveButton->click();
    // The video edition's stencil group is built but never offered: its painter stays untouched.
    if (g_pPainters && CPPDockEdition::Current().HasPainters()) {
        if (selectivePainterActiveButton && selectivePainterActiveButton->isChecked())
            g_pPainters->ClearSelectivePainter();
        if (m_pStencilActiveButton->isChecked())
            g_pPainters->ResetStencilPainter();
    }
    m_pHost->forceRecalcHDR();
    if (m_pHost->isRealTimeButtonChecked() != realTime)
        m_pHost->toggleRealTimeButton();
    if (getApplicationSettings()->m_bPreviewMode != preview) {
        m_pHost->togglePreviewModeButton();
    } else if (m_pCurrentChain) {
        m_pCurrentChain->m_bChanged = true;
        m_pHost->updateCurrentPostProcessing();
    }
    m_pHost->restorePreviewViewState();
    m_pHost->updatePresetPreviews(1);
}

// ---- magnifier ----------------------------------------------------------------------------------------

QSize HDRPostProcessingDockWidget::RadarSize() const
{
    const int s = widthStep();
    return QSize(s + 230, (3 * s + 690) / 4);
}

void HDRPostProcessingDockWidget::SetRadarToolTip(const QString &shortcut)
{
    if (!m_pRadarCollapsible)
        return;
    m_pRadarCollapsible->setToolTip(GUI::ToolTipHtml(tr("tooltip Radar groupBox").replace(QStringLiteral("%1"), shortcut)));
    m_pRadarCollapsible->MoveToolTipToHeader();
}

void HDRPostProcessingDockWidget::ResetRadarState()
{
    m_iRadarMode = 0;
    m_fRadarActualX = m_fRadarActualY = 0.5f;
    m_bRadarLocked = false;
    m_fRadarLastX = m_fRadarLastY = 0.5f;
}

void HDRPostProcessingDockWidget::ResetRadarImage()
{
    const QSize size = RadarSize();
    std::vector<unsigned int> buffer(std::size_t(size.width()) * std::size_t(size.height()));
    MP_clearDetailCompare(buffer.data(), size.width(), size.height(), size.width());
    const QImage image(reinterpret_cast<const uchar *>(buffer.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    m_pRadarLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void HDRPostProcessingDockWidget::UpdateRadar(float x, float y)
{
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        m_fRadarActualX = std::clamp(x, 0.0f, 1.0f);
        m_fRadarActualY = std::clamp(y, 0.0f, 1.0f);
    }
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    if (!m_pHost)
        return;
    int sw = 0, sh = 0, pw = 0, ph = 0;
    const std::uint16_t *source = m_pHost->resultImage(&sw, &sh);
    const std::uint16_t *processed = m_pHost->postProcessedImage(&pw, &ph);
    if (!source || !processed || sw != pw || sh != ph)
        return;
    const QSize size = RadarSize();
    std::vector<unsigned int> buffer(std::size_t(size.width()) * std::size_t(size.height()));
    MP_renderDetailCompare(buffer.data(), size.width(), size.height(), size.width(), m_fRadarActualX,
                           m_fRadarActualY, sw, sh, source, processed, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    const QImage image(reinterpret_cast<const uchar *>(buffer.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    m_pRadarLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { UpdateRadar(-1.0f, -1.0f); }

void HDRPostProcessingDockWidget::OnRadarLock()
{
    if (!isVisible() || !m_pHost || !m_pHost->isMouseOverPreviewImage())
        return;
    m_bRadarLocked = !m_bRadarLocked;
    UpdateRadar(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    if (!g_pCompareWindow)
        return;
    int sw = 0, sh = 0, pw = 0, ph = 0;
    const std::uint16_t *source = m_pHost ? m_pHost->resultImage(&sw, &sh) : nullptr;
    const std::uint16_t *processed = m_pHost ? m_pHost->postProcessedImage(&pw, &ph) : nullptr;
    g_pCompareWindow->Show(tr("Vergleichsansicht"), source, source ? sw : 0, source ? sh : 0, processed,
                           processed ? pw : 0, processed ? ph : 0);
}
