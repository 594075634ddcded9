/*
 * Builds the HDR operator dock from a set of operator definitions and connects its controls to the
 * slots that react to them. The constructor runs build(), which calls one creator per group; each
 * adds its widgets to the main layout, so the order of the calls is also the order from top to
 * bottom. The operator list, the stack of parameter pages and the slider table share one row
 * number per operator, and the list has to be filled before the presets and pages that depend on
 * its count. Changes travel from a widget through the dock's slots and leave it as
 * operatorUpdated() or operatorUpdatedForced(), which a parent with matching slots receives as
 * direct calls. Most groups start hidden, and the start preset is applied while the dock's own
 * signals are blocked.
 */
#include "docks/operator/HDROperatorDockWidget.h"

#include "docks/operator/CHDROperatorDefinitions.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIStyle.h"
#include "docks/operator/HDRPresetTable.h"
#include "gui/HDRSlider.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Null until build() has finished, and null again once the dock it points to is destroyed, so
// users of the pointer have to test it.
HDROperatorDockWidget *g_pHDROperatorDock = nullptr;

namespace {

// Extra pixels that are added to fixed widget sizes. With a value of 100 the fusion buttons become
// 100 / 2 + 115 = 165 wide and the fusion combo box 100 + 245 = 345.
int extraWidth() { return GUI::ByScreenWidth(50, 100, 150); }
bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }
// The empty fallback icon means that a name missing from the theme gives a button without a
// picture and no error.
QIcon themeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

} // namespace

// Loads the definitions and hands them to the other constructor, so both ways of creating the dock
// run the same build().
HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDROperatorDockWidget(LoadHDROperatorDefinitions(), title, parent, flags)
{
}

// Takes ready-made definitions. They are used only while build() runs; the reference is not kept.
HDROperatorDockWidget::HDROperatorDockWidget(const SHDROperatorDefinitions &definitions, const QString &title,
                                             QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    build(definitions);
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // A dock created later may already have taken over the pointer, and destroying the older one
    // must not clear it.
    if (g_pHDROperatorDock == this)
        g_pHDROperatorDock = nullptr;
}

// The key is translated first and wrapped as HTML afterwards. Since tr() gets a variable here,
// Qt's string extraction cannot see the keys; the callers mark them with QT_TR_NOOP or with
// QT_TRANSLATE_NOOP, whose context has to be this class name for the lookup to succeed.
QString HDROperatorDockWidget::toolTip(const char *key) const
{
    return GUI::ToolTipHtml(tr(key));
}

// Needs to run once per dock, from the constructor. Several steps rely on earlier ones: the
// presets and parameter pages read m_iOperatorCount, the connections need the list and the stack,
// and the final reset needs all the sliders.
void HDROperatorDockWidget::build(const SHDROperatorDefinitions &definitions)
{
    m_iOperatorCount = 0;
    QVBoxLayout *layout = mainLayout();
    // Ties the widget to the size hint of its layout, so it follows groups being shown or hidden
    // and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);

    createExportButtons();
    createFusionGroups();
    // Fills the list and sets the operator count, but does not place the list in the layout. The
    // next call does that, between the preset group and the smoothing group.
    createOperatorList(definitions);
    createPresetAndSmoothingGroups();

    m_pParameterGroupBox = new QGroupBox(QString(), this);
    layout->addWidget(m_pParameterGroupBox);
    auto *parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterStack);

    // Qt runs slots in the order of their connection, so the page has already changed when
    // operatorSelected() runs. The first row was selected before these connections existed; the
    // stack makes its first added page current by itself, so both start at 0.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    // A reset from the context menu takes the same path as a double click.
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
    // Without mouse tracking, itemEntered() would come only while a mouse button is held down.
    m_pOperatorList->setMouseTracking(true);

    // Has to follow the creation of the stack, which receives the pages, and of the list, which
    // sized the slider table.
    createParameterPages(definitions);
    updateStyleSheet();

    createDeGhostGroup();
    createDepthMapGroup();
    createSigmoidGroup();
    drawSigmoidCurve();
    m_pDynamicRangeLabel->hide();
    m_pSigmoidGroupBox->hide();

    // The main window receives the two signals as direct calls: a
    // recomputation started by an emit has finished when the emit returns.
    if (QObject *receiver = parent()) {
        const QMetaObject *meta = receiver->metaObject();
        // indexOfSlot() returns -1 for a slot that does not exist, so a parent that lacks one or
        // both is accepted without a failed connect. The signatures are compared as text and have
        // to match exactly.
        if (meta->indexOfSlot("operatorUpdated()") >= 0)
            connect(this, SIGNAL(operatorUpdated()), receiver, SLOT(operatorUpdated()), Qt::DirectConnection);
        if (meta->indexOfSlot("operatorUpdatedForced()") >= 0)
            connect(this, SIGNAL(operatorUpdatedForced()), receiver, SLOT(operatorUpdatedForced()),
                    Qt::DirectConnection);
    }

    m_pPresetComboBox->setFixedWidth(width() - 40);
    // The dock starts folded up. The creators have hidden their own groups, and after these lines
    // the preset group is the one that remains visible.
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    m_pSigmoidGroupBox->hide();

    {
        // The parent is already connected at this point. Blocking the dock keeps the reset and the
        // start preset from reaching it as recomputations while the dock is still under
        // construction.
        const QSignalBlocker blocker(this);
        resetParameters();
        // Start on the shown preset, so that the combo tells the truth about
        // operator and values from the first moment.
        {
            // With the combo box blocked, the preset is applied exactly once, by the direct call
            // below. That call reads the index back from the box and so uses what is really shown.
            const QSignalBlocker comboBlocker(m_pPresetComboBox);
            m_pPresetComboBox->setCurrentIndex(kStartPresetIndex);
        }
        applyPresetValues(m_pPresetComboBox->currentIndex());
        refreshSmoothingGroup();
    }

    // Set last, so code that goes through the global pointer cannot meet a dock whose widgets do
    // not exist yet.
    g_pHDROperatorDock = this;
    contentWidget()->adjustSize();
}

// One table row describes one button. The address of the member lets the loop store each new
// button in its own field, and the slot pointer lets a single connect() serve all rows. The
// buttons stay hidden until showExportButtons() picks the ones to show.
void HDROperatorDockWidget::createExportButtons()
{
    struct SButton {
        QPushButton **member;
        const char *caption;
        const char *icon;
        int height;
        const char *toolTipKey;
        void (HDROperatorDockWidget::*slot)();
    };
    const SButton buttons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo", 46,
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), &HDROperatorDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo", 46,
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), &HDROperatorDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo", 46,
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"),
         &HDROperatorDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", 36, QT_TR_NOOP("tooltip Export Abbrechen"),
         &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (const SButton &b : buttons) {
        // The two leading spaces stay outside tr(), so they are not part of the key that is looked
        // up.
        auto *button = new QPushButton(QStringLiteral("  ") + tr(b.caption), this);
        button->setIcon(themeIcon(b.icon));
        button->setFlat(true);
        button->setFixedHeight(b.height);
        button->setToolTip(toolTip(b.toolTipKey));
        connect(button, &QPushButton::clicked, this, b.slot);
        mainLayout()->addWidget(button);
        button->hide();
        *b.member = button;
    }
    // Has an effect only once a host is set; setHost() repeats the call for that reason.
    updateExportButtonStyles();
}

// Creates the fusion method group and the group with the sum buttons, both hidden. Widgets get the
// dock as parent at first; adding them to a group's layout moves them into that group, so hiding
// the group hides them too.
void HDROperatorDockWidget::createFusionGroups()
{
    const int e = extraWidth();
    const bool large = largeScreen();

    m_pFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pFusionGroupBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDRFusion Groupbox")));
    auto *fusionLayout = new QVBoxLayout(m_pFusionGroupBox);
    fusionLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *buttonRow = new QHBoxLayout;
    m_pFusion32BitButton = new QPushButton(this);
    m_pFusion32BitButton->setIcon(themeIcon("HDRMode1"));
    m_pFusion64BitButton = new QPushButton(this);
    m_pFusion64BitButton->setIcon(themeIcon("HDRMode2"));
    m_pFusion32BitButton->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip 32-Bit HDR")));
    m_pFusion64BitButton->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip 64-Bit ultra HDR")));
    for (QPushButton *button : {m_pFusion32BitButton, m_pFusion64BitButton}) {
        // The width is 140, 165 or 190 for an extra width of 50, 100 or 150.
        button->setFixedSize(e / 2 + 115, large ? 40 : 32);
        button->setCheckable(true);
        // Both buttons share one slot. No exclusive group is set here, so Qt itself does not
        // release one button when the other is pressed.
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
        buttonRow->addWidget(button);
    }
    // Makes 64 bit the start state. setChecked() emits no clicked(), so hdrFusionButtonClicked()
    // does not run here.
    m_pFusion64BitButton->setChecked(true);
    fusionLayout->addLayout(buttonRow);

    auto *metricRow = new QHBoxLayout;
    m_pFusionMetricLabel = new QLabel(tr("Szenario"), this);
    m_pFusionMetricLabel->setFixedWidth(80);
    m_pFusionMetricLabel->hide();
    m_pFusionMetricComboBox = new GUI::CComboBox(this);
    for (const char *text : {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"),
                             QT_TR_NOOP("Metrik: blaue Stunde"), QT_TR_NOOP("Metrik: Architektur"),
                             QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
                             QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pFusionMetricComboBox->addItem(tr(text), QVariant());
    m_pFusionMetricComboBox->setFixedHeight(large ? 32 : 24);
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setCurrentIndex(0);
    m_pFusionMetricComboBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDRFusion Metric Combobox")));
    m_pFusionMetricComboBox->hide();
    // Connected after the entries and the index are set. Otherwise filling the box, which moves
    // the index from -1 to 0, would already call the slot. The combo box below follows the same
    // order.
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    metricRow->addWidget(m_pFusionMetricLabel);
    metricRow->addWidget(m_pFusionMetricComboBox);
    fusionLayout->addLayout(metricRow);

    m_pFusionComboBox = new GUI::CComboBox(this);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"), QVariant());
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"), QVariant());
    m_pFusionComboBox->setFixedWidth(e + 245);
    m_pFusionComboBox->setFixedHeight(large ? 32 : 24);
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDRFusion Combobox")));
    m_pFusionComboBox->hide();
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    fusionLayout->addWidget(m_pFusionComboBox);
    mainLayout()->addWidget(m_pFusionGroupBox);
    m_pFusionGroupBox->hide();

    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), this);
    m_pFusionSumGroupBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Fusion Sums Groupbox")));
    auto *sumLayout = new QVBoxLayout(m_pFusionSumGroupBox);
    sumLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *sumRow = new QHBoxLayout;
    struct SSum {
        QPushButton **member;
        const char *icon;
        const char *toolTipKey;
        int width;
    };
    // With an extra width of 100 the three sum buttons are 100 / 4 + 54 = 79 wide and the last one
    // 100 / 4 + 36 = 61.
    const SSum sums[] = {
        {&m_pFusionSumSquaredButton, "FusionSum", QT_TR_NOOP("tooltip Fusion Sums Focus Squared"), e / 4 + 54},
        {&m_pFusionSumCubedButton, "FusionSum2", QT_TR_NOOP("tooltip Fusion Sums Focus Cubed"), e / 4 + 54},
        {&m_pFusionSumInfinityButton, "FusionSum3", QT_TR_NOOP("tooltip Fusion Sums Focus Infinity"), e / 4 + 54},
        {&m_pFusionSharpButton, "FusionSharp", QT_TR_NOOP("tooltip Fusion Razor Sharp"), e / 4 + 36},
    };
    for (const SSum &s : sums) {
        auto *button = new QPushButton(this);
        button->setIcon(themeIcon(s.icon));
        button->setFixedSize(s.width, large ? 42 : 36);
        button->setCheckable(true);
        button->setToolTip(toolTip(s.toolTipKey));
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
        // The address of the member identifies the row, so the gap stays in front of this button
        // even if the table is reordered.
        if (s.member == &m_pFusionSharpButton)
            sumRow->addSpacing(20);
        sumRow->addWidget(button);
        *s.member = button;
    }
    sumLayout->addLayout(sumRow);
    mainLayout()->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();
}

// Adds one row per definition, in the order of the definitions. That row number is the operator's
// identity everywhere else: it selects the parameter page, the row of the slider table and the
// number in the project file keys.
void HDROperatorDockWidget::createOperatorList(const SHDROperatorDefinitions &definitions)
{
    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    for (const SHDROperatorDefinition &op : definitions.vecOperators) {
        ++m_iOperatorCount;
        auto *item = new QListWidgetItem;
        // The list takes ownership of the item, so nothing here deletes it.
        m_pOperatorList->addItem(item);
        item->setText(TranslateHDROperatorText(op.strName));
        // Keeps the untranslated kernel string with the row, so it can be read back without
        // depending on the displayed text or its language.
        item->setData(Qt::UserRole, op.strKernel);
        // A white background whose opacity comes from the definition. QColor needs 0 to 255, so
        // 300 becomes 255 and -5 becomes 0.
        item->setBackground(QColor(255, 255, 255, std::clamp(op.iWhiteOpacity, 0, 255)));
        if (m_iOperatorCount == 1)
            m_pOperatorList->setCurrentItem(item);
    }
    // Leaves room for one row more than there are operators: 7 operators at 18 pixels give 8 * 18
    // = 144. For an empty list sizeHintForRow() returns -1, and the lower limit makes the height 8
    // instead of negative.
    m_pOperatorList->setFixedHeight((m_iOperatorCount + 1) * std::max(8, m_pOperatorList->sizeHintForRow(0)));
    // The count is final only after the loop. The null entries are what parameterSlider() returns
    // for positions that never get a slider.
    m_pParameterSliders.resize(m_iOperatorCount);
    for (auto &row : m_pParameterSliders)
        row.fill(nullptr);
}

// Expects a filled operator list, because it puts the list into the layout and derives the number
// of presets from the operator count.
void HDROperatorDockWidget::createPresetAndSmoothingGroups()
{
    const int a = MP_UI_GetScreenWidth() >= 2560 ? 1 : 0;
    const int b = largeScreen() ? 1 : 0;
    // Below a screen width of 2560 the height is 50, from 2560 on it is 54, and from 3840 on both
    // a and b are 1, which gives 50 + 4 * 4 = 66. The top margin grows alongside as 4, 8 and 12.
    const int groupHeight = 50 + 4 * (a + 3 * b);
    const bool large = largeScreen();

    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    mainLayout()->addWidget(m_pPresetGroupBox);
    mainLayout()->addWidget(m_pOperatorList);
    m_pPresetGroupBox->setFixedHeight(groupHeight);
    m_pPresetGroupBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDRPreset Groupbox")));
    auto *presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, 4 + 4 * (a + b), 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this);
    presetLayout->addWidget(m_pPresetComboBox);
    const int entries = HDRPresetEntryCount(m_iOperatorCount);
    // Starts at 1, so entry 0 of the name table is not offered and combo index n shows name n + 1.
    // The loop reads the table up to and including the entry count.
    for (int row = 1; row <= entries; ++row)
        m_pPresetComboBox->addItem(tr(g_HDRPresetNames[row]), QVariant());
    // Qt shows this text while the index is -1, the state that stands for values belonging to no
    // preset.
    m_pPresetComboBox->setPlaceholderText(tr("individuell"));
    m_pPresetComboBox->setMaxVisibleItems(41);
    m_pPresetComboBox->setMinimumWidth(245);
    m_pPresetComboBox->setFixedHeight(large ? 32 : 24);
    m_pPresetComboBox->setCurrentIndex(kStartPresetIndex);
    // Connected after the start index is set, because the slot must not run before the parameter
    // sliders exist. build() applies the start preset later.
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);

    m_pSmoothingGroupBox = new QGroupBox(QString(), this);
    mainLayout()->addWidget(m_pSmoothingGroupBox);
    m_pSmoothingGroupBox->setFixedHeight(groupHeight);
    m_pSmoothingGroupBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDRSmoothing Groupbox")));
    auto *smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 4 + 4 * (a + b), 4, 5);
    // Created without entries; none are added in this function.
    m_pSmoothingComboBox = new GUI::CComboBox(this);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    m_pSmoothingComboBox->setMinimumWidth(245);
    m_pSmoothingComboBox->setFixedHeight(large ? 32 : 24);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
}

// Creates one page per operator and fills the slider table. Display order and storage order
// differ: iOrder decides where a slider appears on the page, while its position in the definition
// decides where it is stored.
void HDROperatorDockWidget::createParameterPages(const SHDROperatorDefinitions &definitions)
{
    for (int r = 0; r < m_iOperatorCount; ++r) {
        const SHDROperatorDefinition &op = definitions.vecOperators.at(r);
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        // Pages are added in row order, which keeps the page index equal to the list row.
        // Operators without any slider get an empty page so that the later ones do not shift.
        m_pParameterStack->addWidget(page);
        const int n = int(op.vecParameters.size()); // at most kParameterRows (checked by the parser)
        // Each pass collects the parameters of one order number. With iOrder 2, 0, 1 the page
        // shows positions 1, 2, 0 from top to bottom. Equal numbers appear in definition order,
        // and a number outside 0 to n - 1 gets no slider.
        for (int order = 0; order < n; ++order) {
            for (int k = 0; k < n && k < kParameterRows; ++k) {
                const SHDRParameterDefinition &p = op.vecParameters.at(k);
                if (p.iOrder != order || !p.hasSlider())
                    continue;
                // The grating is limited to 0 or more before the cast, since a negative number
                // would turn into a huge unsigned one.
                auto *slider = new HDRSlider(page, TranslateHDROperatorText(p.strName),
                                             TranslateHDROperatorText(p.strLow), TranslateHDROperatorText(p.strHigh),
                                             p.strUnit, p.iMin, p.iMax, 5, unsigned(std::max(0, p.iGrating)), false,
                                             TranslateHDROperatorText(p.strStyle), false, 1);
                // Stored under k and not under order, so project file keys do not change when a
                // definition only rearranges its display.
                m_pParameterSliders[r][k] = slider;
                pageLayout->addWidget(slider);
                slider->setToolTip(GUI::ToolTipHtml(TranslateHDROperatorText(p.strTooltip)));
                // Current value and reset value are set separately, and both before the connect,
                // so creating the sliders does not call parameterSliderValueChanged().
                slider->setValueRel(p.fDefault);
                slider->setDefaultValueRel(p.fDefault);
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
    }
}

void HDROperatorDockWidget::createDeGhostGroup()
{
    const int e = extraWidth();
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "RAW DeGhost Groupbox")));
    // clicked() reports user actions only. LoadProject() can therefore call setChecked() on this
    // box without running the slot; the two check boxes below use clicked() in the same way.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    // The layout moves the controls added below into the group box. Qt then disables them together
    // whenever the checkable box is unchecked.
    auto *layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *localRow = new QHBoxLayout;
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this);
    for (const char *text : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                             QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(text), QVariant());
    m_pDeGhostLocalComboBox->setFixedWidth(e / 2 + 130);
    m_pDeGhostLocalComboBox->setFixedHeight(largeScreen() ? 32 : 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Selects the third entry, the same one LoadProject() falls back to. The index is what gets
    // stored, so reordering the entries would change the meaning of saved projects.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    m_pDeGhostLocalComboBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "LocalMTB Method")));
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox, 2);
    layout->addLayout(localRow);

    m_pDeGhostBlendSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                          200, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pDeGhostBlendSlider->setDefaultValueRel(0.5f);
    m_pDeGhostBlendSlider->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "RAW DeGhost Slider Intensität")));
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    layout->addWidget(m_pDeGhostBlendSlider);

    m_pDeGhostSlider = new HDRSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 "
                       "#ffffff, stop:1.00 #3f3f3f"),
        false, 1);
    m_pDeGhostSlider->setDefaultValueRel(0.5f);
    // Moves the slider to its default before valueUpdated() is connected, so no slot runs.
    m_pDeGhostSlider->resetToDefault();
    m_pDeGhostSlider->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "RAW DeGhost Slider Schärfe")));
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    layout->addWidget(m_pDeGhostSlider);

    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
    m_pDeGhostPanoramaCheckBox->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip panorama checkbox")));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);

    mainLayout()->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();
}

void HDROperatorDockWidget::createDepthMapGroup()
{
    const bool large = largeScreen();
    m_pDepthMapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto *layout = new QVBoxLayout(m_pDepthMapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pDepthInvertButton = new QPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), this);
    m_pDepthInvertButton->setIcon(themeIcon("ExposureSeriesInvertOrder"));
    m_pDepthInvertButton->setFixedHeight(large ? 36 : 28);
    // Checkable because the pressed state is the setting itself: SaveProject() stores isChecked().
    m_pDepthInvertButton->setCheckable(true);
    m_pDepthInvertButton->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Tiefenkarte invertieren checkbox")));
    connect(m_pDepthInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    layout->addWidget(m_pDepthInvertButton);

    m_pDepthSmoothSlider = new HDRSlider(this, tr("Depthmap Glättung"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100,
                                         10, 1, false, QStringLiteral(" "), false, 1);
    m_pDepthSmoothSlider->setGradient(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
        "#afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f"));
    // Smoothing starts in the middle at 0.5 and erosion below at 0. The defaults set with them are
    // what LoadProject() returns to when a project has no usable value.
    m_pDepthSmoothSlider->setValueRel(0.5f);
    m_pDepthSmoothSlider->setDefaultValueRel(0.5f);
    m_pDepthSmoothSlider->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Tooltip Depthmap Smooth Slider")));
    connect(m_pDepthSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    layout->addWidget(m_pDepthSmoothSlider);

    m_pDepthErodeSlider = new HDRSlider(this, tr("Depthmap Erode"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100, 10,
                                        1, false, QStringLiteral(" "), false, 1);
    m_pDepthErodeSlider->setGradient(QStringLiteral(
        "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 "
        "#9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f"));
    m_pDepthErodeSlider->setValueRel(0.0f);
    m_pDepthErodeSlider->setDefaultValueRel(0.0f);
    m_pDepthErodeSlider->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Tooltip Depthmap Erode Slider")));
    connect(m_pDepthErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    layout->addWidget(m_pDepthErodeSlider);

    m_pDepthSaveButton = new QPushButton(tr("Tiefenkarte speichern"), this);
    m_pDepthSaveButton->setIcon(themeIcon("TiefenkarteSpeichern"));
    m_pDepthSaveButton->setFixedHeight(large ? 38 : 30);
    m_pDepthSaveButton->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Tiefenkarte speichern button")));
    // A plain button that starts an action; it holds no state and has no key in the project file.
    connect(m_pDepthSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthSaveButton);

    mainLayout()->addWidget(m_pDepthMapGroupBox);
    m_pDepthMapGroupBox->hide();
}

// Creates the compression slider, its three shortcut buttons, the curve image and the range label.
// Unlike the other groups this one is not hidden here: build() draws the curve first and hides it
// afterwards.
void HDROperatorDockWidget::createSigmoidGroup()
{
    const int e = extraWidth();
    const bool large = largeScreen();
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto *layout = new QVBoxLayout(m_pSigmoidGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), QStringLiteral("%"), -100, 100, 10, 1,
                                     false, QStringLiteral(" "), false, 1);
    m_pSigmoidSlider->setValueRel(0.5f);
    m_pSigmoidSlider->setDefaultValueRel(0.5f);
    m_pSigmoidSlider->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Dynamik Slider Tooltip")));
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);

    auto *row = new QHBoxLayout;
    struct SButton {
        QPushButton **member;
        const char *caption;
        const char *toolTipKey;
        Qt::Alignment alignment;
        void (HDROperatorDockWidget::*slot)();
    };
    const SButton buttons[] = {
        {&m_pSigmoidDarkButton, QT_TR_NOOP("Hochkontrast"), QT_TR_NOOP("Tooltip Sigmoid Hochkontrast Button"),
         Qt::AlignLeft | Qt::AlignTop, &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {&m_pSigmoidOptimalButton, QT_TR_NOOP("Optimal"), QT_TR_NOOP("Tooltip Sigmoid Optimal Button"),
         Qt::AlignHCenter | Qt::AlignTop, &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {&m_pSigmoidBrightButton, QT_TR_NOOP("Komprimiert"), QT_TR_NOOP("Tooltip Sigmoid Komprimiert Button"),
         Qt::AlignRight | Qt::AlignTop, &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    for (const SButton &b : buttons) {
        auto *button = new QPushButton(tr(b.caption), this);
        // With an extra width of 100 a button is 100 / 3 + 75 = 108 wide, so the three take 324 of
        // the 336 pixels that the curve label below uses. Widths should be changed together.
        button->setFixedSize(e / 3 + 75, large ? 32 : 24);
        button->setToolTip(toolTip(b.toolTipKey));
        connect(button, &QPushButton::clicked, this, b.slot);
        row->addWidget(button, 0, b.alignment);
        *b.member = button;
    }
    layout->addLayout(row);

    m_pSigmoidCurveLabel = new QLabel(this);
    // The division is done in integers: an extra width of 50 gives 286 x 187, 100 gives 336 x 225
    // and 150 gives 386 x 262.
    m_pSigmoidCurveLabel->setFixedSize(e + 236, (3 * e) / 4 + 150);
    m_pSigmoidCurveLabel->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDR Dynamik Label Tooltip")));
    layout->addWidget(m_pSigmoidCurveLabel);

    m_pDynamicRangeLabel = new QLabel(this);
    m_pDynamicRangeLabel->setFixedSize(e + 236, large ? 32 : 24);
    m_pDynamicRangeLabel->setToolTip(toolTip(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip HDR Dynamik anzeige")));
    layout->addWidget(m_pDynamicRangeLabel);

    mainLayout()->addWidget(m_pSigmoidGroupBox);
}

// The common access to the slider table. Null means either an index out of range or a parameter
// without a slider, so callers can loop over all kParameterRows positions and have to test the
// result.
HDRSlider *HDROperatorDockWidget::parameterSlider(int row, int position) const
{
    if (row < 0 || row >= m_pParameterSliders.size() || position < 0 || position >= kParameterRows)
        return nullptr;
    // The cast comes after the range check, so a negative position cannot turn into a large index.
    return m_pParameterSliders.at(row)[std::size_t(position)];
}

// Replaces whatever out held before. The edition selects the text key, and tr() supplies the text
// for it.
void HDROperatorDockWidget::getInfoText(QString &out)
{
    out = MP_UI_GetVideoEdition() ? tr("HDROperatorDockWidget cinavo") : tr("HDROperatorDockWidget verdane");
}

void HDROperatorDockWidget::updateStyleSheet()
{
    // The stack is created in the middle of build(), so the test covers a call that comes earlier.
    // The rule is set on the stack and reaches all widgets on its pages.
    if (m_pParameterStack)
        m_pParameterStack->setStyleSheet(GUI::ResolveStyle(QStringLiteral("QWidget { background-color: transparent; }")));
}

void HDROperatorDockWidget::updateExportButtonStyles()
{
    // Without a host the buttons keep their normal look. This is the case while the constructor
    // runs, before setHost() can be called.
    if (!m_pHost)
        return;
    for (QPushButton *button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        m_pHost->setAcceptButtonStyle(button);
    m_pHost->setCancelButtonStyle(m_pExportCancelButton);
}

// Each name is compared as a whole and with its case. That matters because one of the names begins
// with another, and a prefix test would show two buttons. An unknown application hides all three
// export buttons, while the cancel button depends on the plugin type alone.
void HDROperatorDockWidget::showExportButtons(QString application, QString pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

// The dock keeps the pointer without taking ownership, so the host has to stay alive as long as it
// is set. It is stored before the styles are updated because that call reads it; passing null
// leaves the present styles unchanged.
void HDROperatorDockWidget::setHost(IHDROperatorDockHost *host)
{
    m_pHost = host;
    updateExportButtonStyles();
}
