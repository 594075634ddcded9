// The operator catalogue: reading definition documents into catalogue
// entries, templates and parameter pages; filling and filtering the two
// catalogue lists.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "docks/postprocessing/CPPPickerControl.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIFit.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIStyle.h"
#include "gui/GUISlider.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "gui/HDRSlider.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QDomDocument>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <iterator>

// Turns each operator definition into three things kept under one index: a coloured catalogue
// item, a chain template and a parameter page. AddEffectsToStackedWidget() runs first and fills
// these lists. AddEffectsToListWidgets() then sorts the still unplaced items into the tone-mapping
// list or the filter list. Everything later starts from the operator id stored in an item's
// Qt::UserRole, which FindOperatorIndexOrNone() turns back into the shared index. The filter
// functions only hide or show items, so catalogue and indices stay as they were loaded.
extern IPPPickerViewFactory *g_pPPPickerViewFactory;
// Both globals may be null, and BuildPage() tests them while it creates the controls. A page built
// without them keeps its placeholder labels, because nothing here revisits a finished page.
extern IPPGeometryPainter *g_pPPGeometryPainter;

namespace {
namespace ppcat {

// Base step for the control widths, in pixels. BuildPage() adds fixed amounts to it, so a step of
// 100 gives controls 330 wide.
int catWidthStep() { return GUI::ByScreenWidth(50, 100, 150); }
bool catWideScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// Layer modes of the layer combo boxes: (id, text key); id -1 separates groups.
struct SLayerMode {
    // Stored as the item's Qt::UserRole data. It is not the row: id 4 sits in row 3 and id 45 in
    // row 5, because separators take rows too. Code that needs the mode has to read the data, not
    // the current index.
    int id;
    // Null for separators, so the id must be tested before the key is translated.
    const char *key;
};
// The order here is the display order and can change freely, while the ids travel with their
// entries. QT_TRANSLATE_NOOP only marks the text for extraction. The lookup happens when a box is
// filled and must use the same context name, or the key itself is shown.
const SLayerMode kLayerModes[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")},
    {2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")},
    {-1, nullptr},
    {45, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren")},
    {46, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren")},
    {47, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren")},
    {-1, nullptr},
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
    {26, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")},
    {27, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")},
    {30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")},
    {-1, nullptr},
    {7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")},
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")},
    {31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")},
    {-1, nullptr},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
    {12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")},
    {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")},
    {18, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")},
    {19, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
    {20, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")},
    {-1, nullptr},
    {14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
    {15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
    {16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")},
    {17, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
    {-1, nullptr},
    {22, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")},
    {23, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")},
    {28, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")},
    {29, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
    {21, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")},
    {-1, nullptr},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")},
    {24, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")},
    {25, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")},
    {-1, nullptr},
    {43, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten")},
    {32, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren")},
    {33, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")},
    {34, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren")},
    {44, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter")},
    {-1, nullptr},
    {35, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren")},
    {36, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren")},
    {-1, nullptr},
    {37, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal")},
    {38, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal")},
    {39, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal")},
    {-1, nullptr},
    {40, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal")},
    {41, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal")},
    {42, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal")},
    {-1, nullptr},
    {50, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton")},
    {51, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung")},
    {52, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe")},
    {53, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz")},
    {-1, nullptr},
    {54, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch")},
    {55, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz")},
    {56, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz")},
    {57, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe")},
    {58, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe")},
    {-1, nullptr},
    {60, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton")},
    {61, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung")},
    {62, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe")},
    {63, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz")},
    {-1, nullptr},
    {64, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch")},
    {65, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz")},
    {66, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz")},
    {67, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe")},
    {68, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe")},
};

// The parent owns the button. The icon name is read as Latin-1, so it has to stay within that
// character set.
QPushButton *iconButton(QWidget *parent, const char *icon, const QString &toolTip, int width, int height)
{
    auto *button = new QPushButton(parent);
    button->setIcon(GUI::ThemeIcon(QLatin1String(icon)));
    button->setToolTip(toolTip);
    button->setFixedSize(width, height);
    return button;
}

} // namespace ppcat
} // namespace

using namespace ppcat;

// Fills the box with the rows of kLayerModes, either straight through the item model or, where
// that is not possible, through the box's own functions. Both ways store the id under the same
// role. A box that already has entries keeps them and gets the modes appended.
void HDRPostProcessingDockWidget::FillLayerModeComboBox(QComboBox *box)
{
    if (!box)
        return;
    // An empty box on its own item model takes all rows in one insertion:
    // the same items, flags and current entry as adding them one by one,
    // without the box reacting to every row (a page holds many such boxes).
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    // Writing to the model bypasses the box, so each condition guards something the box would
    // otherwise handle: its entry limit, a root other than the model's top level, and a displayed
    // column other than the first, where the new items go.
    if (model && box->count() == 0 && box->maxCount() >= int(std::size(kLayerModes)) && !box->rootModelIndex().isValid() &&
        box->modelColumn() == 0 && model->columnCount() <= 1) {
        QList<QStandardItem *> rows;
        rows.reserve(qsizetype(std::size(kLayerModes)));
        for (const SLayerMode &mode : kLayerModes) {
            if (mode.id < 0) {
                auto *separator = new QStandardItem(QString());
                // QComboBox recognises a separator by this text in the accessible description
                // role; insertSeparator() sets the same. Without it the row would be drawn as an
                // empty entry.
                separator->setData(QStringLiteral("separator"), Qt::AccessibleDescriptionRole);
                // Clearing both flags keeps the mouse and the keyboard from choosing the
                // separator.
                separator->setFlags(separator->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
                rows.append(separator);
            } else {
                auto *item = new QStandardItem(QCoreApplication::translate("HDRPostProcessingDockWidget", mode.key));
                // Qt::UserRole is the default role of currentData() and findData(), so these rows
                // answer like rows made with addItem().
                item->setData(mode.id, Qt::UserRole);
                rows.append(item);
            }
        }
        // The model takes ownership of the items and announces them as one insertion.
        model->invisibleRootItem()->appendRows(rows);
        return;
    }
    // Slower path for a foreign model or a box that is already filled. The separator position is
    // count(), so it lands after the rows added so far.
    for (const SLayerMode &mode : kLayerModes) {
        if (mode.id < 0)
            box->insertSeparator(box->count());
        else
            box->addItem(QIcon(), QCoreApplication::translate("HDRPostProcessingDockWidget", mode.key), mode.id);
    }
}

// Shows a layer state as icon and tool tip. The low seven bits are the level, bit 128 adds the
// selective variant, and 0xFFFF stands for not available. State 130 is 128 + 2, which gives
// "Layer_02_lighten+selective" and the text "aktiv".
void HDRPostProcessingDockWidget::SetOperatorItemLayerIcon(QListWidgetItem *item, int state)
{
    if (!item)
        return;
    static const char *const icons[] = {"Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
                                        "Layer_03_lighten", "Layer_04_lighten"};
    const int base = state & 127;
    // 0xFFFF has to be tested first, since its low bits would otherwise read as level 127. A level
    // above 4 or any other extra bit sets no icon, and the item keeps the one it had.
    if (state == 0xFFFF)
        item->setIcon(GUI::ThemeIcon(QStringLiteral("Layer_xx_impossible")));
    else if (base <= 4 && (state & ~(127 | 128)) == 0)
        item->setIcon(GUI::ThemeIcon(QLatin1String(icons[base]) + ((state & 128) ? QStringLiteral("+selective")
                                                                                  : QString())));
    const QString text = state == 0xFFFF ? tr("nicht verfügbar") : (base != 0 ? tr("aktiv") : tr("normal"));
    // The state and, below it, the operator's own tool tip.
    QString operatorTip;
    // An id that is not in the catalogue leaves the operator part empty, and the tip then shows
    // the state alone.
    const int d = FindOperatorIndexOrNone(item->data(Qt::UserRole).toUInt());
    if (d >= 0) {
        // The translation key is the word "tooltip", a space and the kernel name.
        // listItemEntered() builds the same key, so a change to the pattern has to be made in both
        // places and in the translation source.
        const QByteArray key = (QStringLiteral("tooltip ") + m_Templates.at(d).m_strKernel).toUtf8();
        operatorTip = QCoreApplication::translate("PPOperators.xml", key.constData());
    }
    item->setToolTip(GUI::ToolTipHtml(tr("Layer Effekt: ") + text + QStringLiteral("<br/><br/>") + operatorTip));
}

// Linear search that returns the first match, so with a duplicate id the earlier definition wins.
// The result also indexes m_Templates and m_Pages, because AddEffectsToStackedWidget() appends to
// all three once per definition.
int HDRPostProcessingDockWidget::FindOperatorIndexOrNone(unsigned int id) const
{
    for (int i = 0; i < m_CatalogueItems.size(); ++i)
        if (m_CatalogueItems.at(i)->data(Qt::UserRole).toUInt() == id)
            return i;
    return -1;
}

// Maps an unknown id to 0, which cannot be told apart from the first operator. Where that
// difference matters, use FindOperatorIndexOrNone(). With an empty catalogue the 0 is no valid
// index either.
int HDRPostProcessingDockWidget::GetOperatorIndexById(unsigned int id) const
{
    return std::max(0, FindOperatorIndexOrNone(id));
}

// Translates a row of the operator stack into a catalogue index. A missing list, a row out of
// range and an unknown id all give -1, since QListWidget::item() returns null for a row it does
// not have.
int HDRPostProcessingDockWidget::GetOperatorIndexOfRow(int row) const
{
    QListWidgetItem *item = m_pStackList ? m_pStackList->item(row) : nullptr;
    return item ? FindOperatorIndexOrNone(item->data(Qt::UserRole).toUInt()) : -1;
}

// Answers false as long as there is no reader.
bool HDRPostProcessingDockWidget::IsKnownKernel(const QString &kernel) const
{
    return m_pReader && m_pReader->IsKnownKernel(kernel);
}

// Needs an existing reader, unlike IsKnownKernel(), because a reference has to be returned.
const QStringList &HDRPostProcessingDockWidget::Categories() const { return m_pReader->Categories(); }

// Reads the document and appends one catalogue item, one template and one page per accepted
// definition, then prints how long each part took. The three appends must stay in step: skipping
// one for a single operator would shift the index of every operator after it.
void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const QDomDocument &document)
{
    SPPReadSummary summary;
    QString refused;
    QTextStream log(&refused);
    const QList<SPPOperatorDefinition> definitions = m_pReader->Read(document, &summary, &log);
    // Collects what the reader logged and prints it ahead of the timing table.
    if (!refused.isEmpty())
        std::fputs(refused.toLocal8Bit().constData(), stdout);

    // One slot per control kind, indexed by the SPPControl kind value and summed over all
    // operators. A new kind needs a larger array here and in BuildPage()'s signature.
    std::array<double, 7> kindMs{};
    for (const SPPOperatorDefinition &def : definitions) {
        const double stamp = MP_getTimeStamp();
        // Created without a list, so the item belongs to no widget until AddEffectsToListWidgets()
        // places it.
        auto *item = new QListWidgetItem(def.strName);
        item->setData(Qt::UserRole, def.uiId);
        // The background is more than decoration: updateFilterList() recovers the category by
        // comparing this colour with CategoryColor(). Recolouring an item would detach it from its
        // category button.
        item->setBackground(CategoryColor(def.iCategory));
        m_CatalogueItems.append(item);
        // Grouped by type word, the key under which AddEffectsToListWidgets() looks up each of the
        // reader's categories.
        m_EntriesByCategory[def.strTypeWord].append(item);

        m_Templates.append(PPOperatorDefinitions::ChainEntryTemplate(def));
        // Stops before BuildPage(), which accounts for its own time per control kind, so nothing
        // is counted twice.
        summary.dBaseMs += MP_getElapsedMs(stamp);
        BuildPage(def, kindMs);
    }

    // The cast drops the fraction, so 12.9 ms prints as 12.
    auto line = [](const char *label, double ms, int count) {
        std::printf("%s%lld ms (%d)\n", label, static_cast<long long>(ms), count);
    };
    line(" init    ", summary.dInitMs, summary.iOperatorElements);
    line(" base    ", summary.dBaseMs, summary.iAccepted);
    const struct {
        const char *label;
        int kind;
    } kinds[] = {{" eCOMBO  ", SPPControl::eCombo},   {" eGEO    ", SPPControl::eGeometry},
                 {" eSLIDER ", SPPControl::eSlider},  {" eSPLINE ", SPPControl::eSpline},
                 {" eLINE   ", SPPControl::eLine},    {" ePOS    ", SPPControl::ePosition},
                 {" eCOLOR  ", SPPControl::eColor}};
    // Sums the unrounded times, so the total can exceed the sum of the printed lines: two parts of
    // 1.6 ms print as 1 and 1, but as 3 in total.
    double total = summary.dInitMs + summary.dBaseMs;
    for (const auto &k : kinds) {
        line(k.label, kindMs[std::size_t(k.kind)], summary.Kinds[std::size_t(k.kind)]);
        total += kindMs[std::size_t(k.kind)];
    }
    std::printf(" total   %lld ms\n", static_cast<long long>(total));
    std::fflush(stdout);
}

// Builds the parameter page of one operator and appends it to m_Pages. Controls are created kind
// by kind, and hidden ones are created too, so that position n in a page list such as Sliders or
// LinePickers is the n-th control of that kind in the definition. The group box is the parent of
// the widgets; the page record only holds pointers to them.
void HDRPostProcessingDockWidget::BuildPage(const SPPOperatorDefinition &def, std::array<double, 7> &kindMs)
{
    const int s = catWidthStep();
    const bool wide = catWideScreen();
    const int w = MP_UI_GetScreenWidth();
    SOperatorPage page;
    auto *box = new QGroupBox(def.strName);
    m_pPageStack->addWidget(box);
    page.pPage = box;
    auto *layout = new QVBoxLayout(box);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The box always takes the layout's size hint and cannot be resized from outside, so a page is
    // exactly as large as its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The top margin grows with the screen: 0 below a width of 2560, 4 from 2560 and 8 from 3840.
    layout->setContentsMargins(9, (w >= 2560 ? 4 : 0) + (w >= 3840 ? 4 : 0), 10, 11);
    layout->addSpacing(5);
    const int controlWidth = s + 230;

    // Creates a picker for one control, loads its default points and, if the control is shown,
    // puts a view or a placeholder label on the page. The picker is returned in every case, so the
    // caller's list gets its entry even when there is nothing to see.
    auto pickerFor = [&](const SPPControl &c, int mode, const QString &title) {
        auto *picker = new CPPPickerControl(mode, title, box);
        // Starts zeroed, so slots a mode does not use are 0, and a geometry picker begins with
        // nothing but zeros. The slot layout depends on the mode: a line uses 0 to 3, a position 0
        // and 1, a colour 2 to 4.
        float points[256] = {};
        if (mode == CPPPickerControl::eLine) {
            points[0] = c.fX1, points[1] = c.fY1, points[2] = c.fX2, points[3] = c.fY2;
        } else if (mode == CPPPickerControl::ePosition) {
            points[0] = c.fX, points[1] = c.fY;
            picker->SetPointType(c.uPointType);
        } else if (mode == CPPPickerControl::eSpline) {
            // Splines have no points of their own in the control; category and preset select them.
            PPOperatorDefinitions::SplinePresetPoints(c.uSplineCategory, c.uSplinePreset, points);
            picker->SetSpline(c.uSplineCategory, c.uSplinePreset, c.uSplineColor);
        } else if (mode == CPPPickerControl::eColor) {
            points[2] = c.fR, points[3] = c.fG, points[4] = c.fB;
        }
        picker->SetStoredPoints(points);
        // Connected after the default points are stored, so loading them cannot reach
        // parameterValueChanged() for a page that is not yet in m_Pages.
        connect(picker, &CPPPickerControl::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        // Geometry pickers are edited by the geometry painter, never on the page.
        if (mode != CPPPickerControl::eGeometry && c.bShown) {
            if (g_pPPPickerViewFactory) {
                // A factory may decline by returning null. The picker then stays without a view,
                // and no label appears in its place.
                if (IPPPickerView *view = g_pPPPickerViewFactory->CreateView(picker, box)) {
                    picker->SetView(view);
                    QWidget *widget = view->Widget();
                    widget->setFixedWidth(controlWidth);
                    widget->setToolTip(GUI::ToolTipHtml(c.strToolTip));
                    layout->addWidget(widget);
                }
            } else {
                // Without the picker component the control cannot be edited:
                // say so in its place instead of showing a dead control.
                auto *label = new QLabel(tr("%1: nicht verfügbar").arg(title), box);
                label->setEnabled(false);
                label->setFixedWidth(controlWidth);
                layout->addWidget(label);
            }
        }
        return picker;
    };

    // This order is also the order on the page from top to bottom, whatever order the definition
    // lists its controls in.
    for (int kind : {int(SPPControl::eCombo), int(SPPControl::eGeometry), int(SPPControl::eSlider),
                     int(SPPControl::eLine), int(SPPControl::ePosition), int(SPPControl::eSpline),
                     int(SPPControl::eColor)}) {
        // Timed per kind and not per control, so the few clock reads do not weigh on the figures.
        const double stamp = MP_getTimeStamp();
        for (const SPPControl &c : def.Controls[std::size_t(kind)]) {
            switch (kind) {
            case SPPControl::eCombo: {
                // The row is added to the layout before it is filled, which gives its widgets a
                // place on the page even though some may be hidden.
                auto *row = new QHBoxLayout;
                layout->addLayout(row);
                if (c.bShown) {
                    QPushButton *browser =
                        iconButton(box, "HDRBrowser", toolTip(QT_TR_NOOP("Tooltip LayerMode Browser Button")), 32, wide ? 32 : 26);
                    browser->setFlat(true);
                    // The layer-mode browser needs the variant browser.
                    const bool available = m_pHost && m_pHost->variantBrowser();
                    offerComponentButton(browser, available);
                    // One list across all pages, with entries for shown controls only. Its
                    // positions therefore do not match those in a page's LayerComboBoxes.
                    m_LayerBrowserButtons.append(browser);
                    connect(browser, &QPushButton::clicked, this,
                            &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
                    row->addWidget(browser);
                }
                auto *combo = new GUI::CComboBox(box);
                if (c.bShown) {
                    // Only a shown box is filled. A hidden one stays empty, so its current index
                    // is -1 and it has no mode id to read.
                    FillLayerModeComboBox(combo);
                    combo->setToolTip(GUI::ToolTipHtml(c.strToolTip));
                    // Has to follow the filling, because it uses the final count to let the popup
                    // open without scrolling where the screen allows it.
                    combo->setMaxVisibleItems(combo->count());
                    // Browser button, list and opacity box together stay below the page's control
                    // width. With a step of 100 they take 32 + 211 + 76 = 319 of 330 pixels, which
                    // leaves 11 for the spacing. Divisions are whole-numbered, so 100 * 45 / 60 is
                    // 75.
                    combo->setFixedSize(s * 45 / 60 + 136, wide ? 32 : 24);
                    // The row holds the browser button, the list and the
                    // opacity box: the list keeps its width and opens wide
                    // enough for every mode's name.
                    GUI::WidenPopupToText(combo);
                } else {
                    combo->hide();
                }
                row->addWidget(combo);
                auto *spin = new GUI::CDoubleSpinBox(box);
                spin->setToolTip(toolTip(QT_TR_NOOP("Tooltip LayerEffekt SpinBox")));
                spin->setFixedSize(s * 13 / 60 + 55, wide ? 32 : 24);
                spin->setDecimals(0);
                spin->setRange(0.0, 100.0);
                spin->setSingleStep(10.0);
                spin->setAccelerated(true);
                spin->setValue(100.0);
                spin->setSuffix(QStringLiteral("%"));
                spin->setContextMenuPolicy(Qt::NoContextMenu);
                // Typing 45 reports one change when the entry is finished, instead of one for 4
                // and another for 45.
                spin->setKeyboardTracking(false);
                if (!c.bShown)
                    spin->hide();
                row->addWidget(spin);
                // Both connections come after the filling and the initial 100 %, so setting up the
                // row does not count as a user's change.
                connect(combo, &QComboBox::currentIndexChanged, this,
                        &HDRPostProcessingDockWidget::parameterValueChanged);
                connect(spin, &QDoubleSpinBox::valueChanged, this,
                        &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
                // The two lists grow together: the opacity box at position n belongs to the layer
                // box at position n.
                page.LayerComboBoxes.append(combo);
                page.OpacitySpinBoxes.append(spin);
                break;
            }
            case SPPControl::eGeometry: {
                CPPPickerControl *picker = pickerFor(c, CPPPickerControl::eGeometry, def.strName);
                page.GeometryPickers.append(picker);
                // A hidden geometry control has a picker but no buttons. The null entries keep the
                // four button lists aligned with GeometryPickers, so code that walks them must
                // check for null.
                if (!c.bShown) {
                    page.GeometryEditButtons.append(nullptr);
                    page.GeometryCopyButtons.append(nullptr);
                    page.GeometryPasteButtons.append(nullptr);
                    page.GeometryClearButtons.append(nullptr);
                    break;
                }
                const int h = wide ? 40 : 32;
                auto *row = new QHBoxLayout;
                layout->addLayout(row);
                QPushButton *edit = iconButton(box, "GeometryEdit", toolTip(QT_TR_NOOP("Tooltip GeometryButton Select")),
                                               s / 8 + 52, h);
                QPushButton *copy = iconButton(box, "GeometryCopy", toolTip(QT_TR_NOOP("Tooltip GeometryButtonCopy Select")),
                                               s / 8 + 32, h);
                QPushButton *paste = iconButton(box, "GeometryPaste", toolTip(QT_TR_NOOP("Tooltip GeometryButtonPaste Select")),
                                                s / 8 + 32, h);
                QPushButton *clear = iconButton(box, "GeometryDelete", toolTip(QT_TR_NOOP("Tooltip GeometryButtonClear Select")),
                                                s / 8 + 40, h);
                // Paste starts disabled on each new page, whatever may have been copied before.
                paste->setEnabled(false);
                // Only editing depends on the geometry painter; copying and clearing keep their
                // normal state without it.
                if (!g_pPPGeometryPainter)
                    offerComponentButton(edit, false);
                row->addWidget(edit, 0, Qt::AlignLeft | Qt::AlignVCenter);
                row->addWidget(copy, 0, Qt::AlignRight | Qt::AlignVCenter);
                row->addWidget(paste, 0, Qt::AlignLeft | Qt::AlignVCenter);
                row->addWidget(clear, 0, Qt::AlignRight | Qt::AlignVCenter);
                for (QPushButton *b : {edit, copy, paste, clear})
                    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
                page.GeometryEditButtons.append(edit);
                page.GeometryCopyButtons.append(copy);
                page.GeometryPasteButtons.append(paste);
                page.GeometryClearButtons.append(clear);
                break;
            }
            case SPPControl::eSlider: {
                auto *row = new QHBoxLayout;
                layout->addLayout(row);
                // For a textured slider iMin and iMax are texture slot numbers, and all of them
                // within range are requested now, even when the control is hidden. A range of 100
                // to 103 requests four slots, -5 to 2 requests 0 to 2, and a reversed range
                // requests none.
                if (c.bHasTexture) {
                    // Slot numbers from a file: only the engine's table range.
                    for (int slot = std::max(0, c.iMin); slot <= std::min(c.iMax, 1279); ++slot)
                        MP_UI_SetTextureSlotRequested(slot, 1);
                    const char *icon = wide ? "TextureSelect_150"
                                            : (w >= 2560 ? "TextureSelect_100" : "TextureSelect_050");
                    auto *texture = new QPushButton(box);
                    texture->setIcon(GUI::ThemeIcon(QLatin1String(icon)));
                    texture->setToolTip(toolTip(QT_TR_NOOP("Tooltip SliderButton Texture Select")));
                    texture->setFixedHeight(wide ? 48 : 40);
                    if (!c.bShown)
                        texture->hide();
                    connect(texture, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
                    row->addWidget(texture);
                    // Only textured sliders add a button, so positions differ from Sliders. If the
                    // first slider is plain and the second textured, TextureButtons[0] belongs to
                    // Sliders[1].
                    page.TextureButtons.append(texture);
                }
                // Ranges from a file: keep min below max so the slider has a range.
                const int minimum = c.iMin;
                // Equal or reversed limits become a range of one step: 5 to 5 turns into 5 to 6,
                // and 10 to 3 into 10 to 11.
                const int maximum = std::max(c.iMax, c.iMin + 1);
                // The grating is raised to at least 1 before the cast, since a negative value
                // would turn into a huge unsigned number.
                auto *slider = new HDRSlider(box, c.strName, c.strLow, c.strHigh, c.strUnit, minimum, maximum, 5,
                                             unsigned(std::max(1, c.iGrating)), false, c.strStyle, true, 1);
                slider->setFixedWidth(controlWidth);
                slider->setToolTip(GUI::ToolTipHtml(c.strToolTip));
                // With a texture the button stands in for the slider, which still exists out of
                // sight and takes its place in Sliders.
                const bool visible = c.bShown && !c.bHasTexture;
                if (!visible)
                    slider->hide();
                // Follows bShown alone, so the slider hidden behind a texture button remains
                // enabled.
                slider->setEnabledSilently(c.bShown);
                // The default is a fraction of the range, not an absolute value. Anything outside
                // 0 to 1 is clamped, so 1.5 starts the slider at its maximum.
                const float fraction = std::clamp(c.fDefault, 0.0f, 1.0f);
                slider->setDefaultValueRel(fraction);
                slider->loadValueRel(fraction);
                slider->setRadiusMode(c.bIsRadius);
                // Connected last, so that loading the default does not arrive as a changed
                // parameter.
                connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
                row->addWidget(slider);
                page.Sliders.append(slider);
                break;
            }
            case SPPControl::eLine:
                page.LinePickers.append(pickerFor(c, CPPPickerControl::eLine, c.strName));
                break;
            case SPPControl::ePosition:
                page.PositionPickers.append(pickerFor(c, CPPPickerControl::ePosition, c.strName));
                break;
            case SPPControl::eSpline:
                page.SplinePickers.append(pickerFor(c, CPPPickerControl::eSpline, c.strName));
                break;
            case SPPControl::eColor:
                page.ColorPickers.append(pickerFor(c, CPPPickerControl::eColor, c.strName));
                break;
            default:
                break;
            }
        }
        kindMs[std::size_t(kind)] += MP_getElapsedMs(stamp);
    }

    // An operator without parameters still gets a page, because m_Pages needs an entry for it. The
    // label fills the otherwise empty box, and its pointer is set only in this case.
    if (!def.HasParameters()) {
        auto *label = new QLabel(tr("keine Parameter verfügbar"), box);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(s + 233, 15);
        layout->addWidget(label);
        page.pNoParameterLabel = label;
    }
    // Appended at the very end, when all lists are complete, since m_Pages receives a copy of the
    // local record.
    m_Pages.append(page);
}

// Places the catalogue items category by category in the reader's order, and alphabetically within
// each category. Within a category only the first item of a given name is placed: with two entries
// called "Blur" the second stays in the catalogue but appears in neither list.
void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString &category : m_pReader->Categories()) {
        const QList<QListWidgetItem *> entries = m_EntriesByCategory.value(category);
        QStringList names;
        for (QListWidgetItem *item : entries)
            names.append(item->text());
        // Compares in lower case, so "blur" sorts next to "Blur". The stable sort leaves names
        // that differ only in case in the order of their definitions.
        std::stable_sort(names.begin(), names.end(),
                         [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
        // Case matters here, so "Blur" and "blur" both remain and each finds its own item below.
        names.removeDuplicates();
        QListWidget *list = category == QLatin1String("tonemapping") ? static_cast<QListWidget *>(m_pTonemappingList)
                                                                      : static_cast<QListWidget *>(m_pPostProcessList);
        for (const QString &name : names) {
            for (QListWidgetItem *item : entries) {
                if (item->text() != name)
                    continue;
                // Items that already sit in a list are passed over, so a further call places only
                // new ones. QListWidget takes ownership of an item when it is added.
                if (!item->listWidget())
                    list->addItem(item);
                break;
            }
        }
    }
}

// ---- filtering ------------------------------------------------------------------------------------------

bool HDRPostProcessingDockWidget::IsCategoryButtonChecked(int category) const
{
    // Valid categories are 1 to 8. Anything else, or a button that does not exist, counts as
    // unchecked. Numbers 1 to 7 are matched by colour, while 8 is the extra restriction to
    // operators with m_bPano set.
    return category >= 1 && category <= 8 && m_CategoryButtons[std::size_t(category)]
           && m_CategoryButtons[std::size_t(category)]->isChecked();
}

// Serves all filter buttons and tells them apart by sender(). "All" and "none" first set the seven
// category buttons; any other button has changed its own state already and only needs the refresh.
void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject *source = sender();
    if (source == m_pFilterAllButton || source == m_pFilterNoneButton) {
        const bool on = source == m_pFilterAllButton;
        // Stops at 7, so the panorama restriction survives both "all" and "none". setChecked()
        // does not emit clicked(), so this loop causes no further clicks.
        for (int c = 1; c <= 7; ++c)
            m_CategoryButtons[std::size_t(c)]->setChecked(on);
    }
    updateFilterList();
}

// Decides the visibility of each filter entry in three steps: the search text, the category
// button, then the panorama restriction. An entry is visible only if it passes them all.
void HDRPostProcessingDockWidget::updateFilterList()
{
    // An empty search text is contained in every name, so it filters nothing out.
    const QString text = m_pSearchLineEdit ? m_pSearchLineEdit->text() : QString();
    for (int i = 0; i < m_pPostProcessList->count(); ++i) {
        QListWidgetItem *item = m_pPostProcessList->item(i);
        // An entry without a catalogue operator is left as visible or hidden as it was.
        const int d = FindOperatorIndexOrNone(item->data(Qt::UserRole).toUInt());
        if (d < 0)
            continue;
        const SPostProcessingOperator &op = m_Templates.at(d);
        if (!op.m_strName.contains(text, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        // The colour set when the item was created identifies its category. An item whose colour
        // matches none of the seven is not touched by the loop and keeps its earlier visibility.
        const QColor colour = item->background().color();
        for (int c = 1; c <= 7; ++c)
            if (colour == CategoryColor(c))
                item->setHidden(!IsCategoryButtonChecked(c));
        // Must come after the category step, which can show an item again. This step only hides:
        // with button 8 checked, an operator without m_bPano disappears even if its category is
        // on.
        if (IsCategoryButtonChecked(8) && !op.m_bPano)
            item->setHidden(true);
    }
    updateListHeader();
}

// Shows all tone-mapping entries and fits the list height to their number; neither the search text
// nor the category buttons apply here.
void HDRPostProcessingDockWidget::updateFilterTMList()
{
    const int w = MP_UI_GetScreenWidth();
    const int k = (w >= 2560 ? 1 : 0) + (w >= 3840 ? 1 : 0);
    int shown = 0;
    for (int i = 0; i < m_pTonemappingList->count(); ++i) {
        m_pTonemappingList->item(i)->setHidden(false);
        ++shown;
    }
    // Height per row is 18, 23 or 28 by screen width, with a minimum of 70, 90 or 110. Below 2560,
    // ten entries give 18 * 10 - 2 = 178, while three would give 52 and are raised to 70.
    m_pTonemappingList->setFixedHeight(std::max(70 + 20 * k, (18 + 5 * k) * shown - 2));
    updateListHeader();
}

// Sets the tool tip on the list under the mouse, not on the item. It finds that list through
// sender(), so a direct call without a signal does nothing. For an unknown operator the previous
// tip stays.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem *item)
{
    auto *list = qobject_cast<QListWidget *>(sender());
    if (!item || !list || m_Templates.isEmpty())
        return;
    const int d = FindOperatorIndexOrNone(item->data(Qt::UserRole).toUInt());
    if (d < 0)
        return;
    const QByteArray key = (QStringLiteral("tooltip ") + m_Templates.at(d).m_strKernel).toUtf8();
    list->setToolTip(GUI::ToolTipHtml(QCoreApplication::translate("PPOperators.xml", key.constData())));
}

// Does nothing until the filter bar layout exists, so it has to be called after that layout is
// created.
void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (m_pFilterBarLayout) {
        m_pFilterBarLayout->setSpacing(0);
        m_pFilterBarLayout->setContentsMargins(0, 0, 0, 0);
    }
}
