/*
 * Keeps an ordered list of layer widgets and turns button clicks, shortcuts, colour picks and
 * layer files into changes of it. Signals from a layer arrive at the slots here; changes are
 * passed on as SigUpdate with a set of flag bits, and UpdateLayers brings the widgets in line with
 * the state. The position in m_Layers is the index each layer carries, so code that alters the
 * order has to renumber and then lay out again. Most shortcut slots work on the open layer and do
 * nothing when there is none.
 */
#include "windows/colourmodule/CColorControls.h"
#include "platform/PlatformFiles.h"

#include "windows/colourmodule/CColorImage.h"
#include "windows/colourmodule/CColorLayer.h"
#include "windows/colourmodule/CColorModule.h"
#include "windows/colourmodule/CColorModuleImages.h"
#include "gui/GUIButtons.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "windows/options/HDROptionsWindow.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace ColorModule {

namespace {
// Direction of the next cursor step. It is shared by all lists in the process, so the steps
// alternate even when two lists take turns.
bool g_bCursorNudgeDown = true;
} // namespace

// ---- CScrollArea ---------------------------------------------------------------------

CScrollArea::CScrollArea(QWidget *parent) : QScrollArea(parent) {}

// A remembered position belongs to one scroll range. Once the range changes it is dropped, and -1
// makes the next restore a no-op.
void CScrollArea::VerticalRangeChanged(int, int) { m_iVerticalPosition = -1; }

// Scrolls back only if a position is remembered and lies inside the current range; one outside is
// ignored, not clamped. With a range of 0 to 300, a remembered 120 is set again, while 400 leaves
// the bar alone. The position stays remembered afterwards.
void CScrollArea::RestoreVerticalPosition()
{
    QScrollBar *bar = verticalScrollBar();
    if (m_iVerticalPosition != -1 && m_iVerticalPosition >= bar->minimum() && m_iVerticalPosition <= bar->maximum() &&
        m_iVerticalPosition != bar->value())
        bar->setValue(m_iVerticalPosition);
}

// ---- CColorControls ------------------------------------------------------------------

CColorControls::CColorControls(CColorModule *module, bool disableWhilePicking, QWidget *parent)
    : CScrollArea(parent), m_pModule(module), m_bDisableWhilePicking(disableWhilePicking)
{
    m_Clipboard.Reset();
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(this);
    auto *outer = new QVBoxLayout(content);
    auto *buttons = new QHBoxLayout;
    auto *add = new GUI::CPushButton(tr("Neuer Layer"), content);
    add->setIcon(QIcon::fromTheme(QStringLiteral("CM_NewLayer")));
    add->setToolTip(GUI::ToolTipHtml(tr("tooltip Color Adjust Window New Layer")));
    auto *save = new GUI::CPushButton(content);
    save->setIcon(QIcon::fromTheme(QStringLiteral("CM_save_layers")));
    save->setToolTip(GUI::ToolTipHtml(tr("tooltip Color Adjust Window Save Layers")));
    auto *load = new GUI::CPushButton(content);
    load->setIcon(QIcon::fromTheme(QStringLiteral("CM_load_layers")));
    load->setToolTip(GUI::ToolTipHtml(tr("tooltip Color Adjust Window Load Layers")));
    m_pAddButton = add;
    // The second button is the save button, which UpdateLayers switches with the layer count. The
    // load button needs no member because it stays usable with an empty list.
    m_pSecondButton = save;
    buttons->addWidget(add);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(load);
    outer->addLayout(buttons);
    m_pLayerLayout = new QVBoxLayout;
    m_pLayerLayout->setSpacing(4);
    outer->addLayout(m_pLayerLayout);
    // The stretch takes the spare height, so a short list stays at the top instead of being spread
    // over the area.
    outer->addStretch(1);
    setWidget(content);
    connect(add, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    connect(save, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
    connect(load, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
    m_pSecondButton->setEnabled(false);
}

// Nothing is deleted by hand: the layers sit in the layout of the content widget, which makes them
// its children, and Qt destroys them with it.
CColorControls::~CColorControls() = default;

void CColorControls::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CColorControls::renumber()
{
    for (std::size_t i = 0; i < m_Layers.size(); ++i)
        m_Layers[i]->SetIndex(int(i));
}

// Appends a layer at the end of the list and returns false, with nothing changed, once six exist.
// It sends no update itself; that is left to the caller.
bool CColorControls::AddLayer()
{
    if (LayerCount() >= kMaxLayers)
        return false;
    auto *layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    // The module's image has to exist before the layer is added, because this class makes the
    // connection at no other place.
    if (m_pModule && m_pModule->Image())
        connect(layer, &CColorLayer::SigSaveModifiedMask, m_pModule->Image(), &CImage::OnSaveModifiedMask);
    m_Layers.push_back(layer);
    renumber();
    Relayout();
    return true;
}

// Returns false for an index outside the list. The layer's signals are cut first, then it leaves
// the vector, so that renumber and Relayout work on the remaining layers only; the delete comes
// last.
bool CColorControls::RemoveLayerAt(int index)
{
    if (index < 0 || index >= LayerCount())
        return false;
    CColorLayer *layer = m_Layers[std::size_t(index)];
    disconnect(layer, &CColorLayer::SigUpdate, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigRemoveLayer, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigSaveModifiedMask, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveUp, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveDown, nullptr, nullptr);
    m_Layers.erase(m_Layers.begin() + index);
    renumber();
    Relayout();
    delete layer;
    return true;
}

// Removes from the end, so no remaining layer changes its index on the way. The clipboard is
// emptied too, which means that loading a file also discards a copied layer.
void CColorControls::RemoveAllLayers()
{
    while (LayerCount() > 0)
        RemoveLayerAt(LayerCount() - 1);
    m_Clipboard.Reset();
    m_bHasClipboard = false;
}

// Exchanges the two list entries and nothing else; the caller must follow with renumber and
// Relayout. The range check also covers the ends for the move methods: moving layer 0 up asks for
// -1 and 0 and is refused, as is moving the last one down.
bool CColorControls::SwapLayers(int a, int b)
{
    if (a < 0 || b < 0 || a >= LayerCount() || b >= LayerCount())
        return false;
    std::swap(m_Layers[std::size_t(a)], m_Layers[std::size_t(b)]);
    return true;
}

// After a move, other widgets lie under a pointer that stood still; the one-pixel step makes it
// actually move. Going down and up in turn keeps it from drifting: from y = 200 it goes to 201,
// then back to 200.
void CColorControls::nudgeCursor()
{
    QCursor::setPos(QCursor::pos() + QPoint(0, g_bCursorNudgeDown ? 1 : -1));
    g_bCursorNudgeDown = !g_bCursorNudgeDown;
}

bool CColorControls::MoveLayerUp(int index)
{
    if (!SwapLayers(index - 1, index))
        return false;
    renumber();
    Relayout();
    nudgeCursor();
    return true;
}

bool CColorControls::MoveLayerDown(int index)
{
    if (!SwapLayers(index, index + 1))
        return false;
    renumber();
    Relayout();
    nudgeCursor();
    return true;
}

void CColorControls::Relayout()
{
    m_pLayerLayout->invalidate();
    // Deleting a layout item frees only the entry in the layout, not the layer widget it refers
    // to. The same widgets are then added again in list order.
    while (QLayoutItem *item = m_pLayerLayout->takeAt(0))
        delete item;
    for (CColorLayer *layer : m_Layers)
        m_pLayerLayout->addWidget(layer, 0, Qt::AlignLeft);
    m_pLayerLayout->update();
}

void CColorControls::EndPickingAll()
{
    for (CColorLayer *layer : m_Layers)
        layer->EndPicking();
}

// Returns copies of the settings in list order, those of inactive layers included.
std::vector<SColorLayerSettings> CColorControls::GetLayerParams() const
{
    std::vector<SColorLayerSettings> params;
    params.reserve(256);
    for (const CColorLayer *layer : m_Layers)
        params.push_back(layer->Settings());
    return params;
}

bool CColorControls::IsPickingSrc() const
{
    return std::any_of(m_Layers.begin(), m_Layers.end(), [](const CColorLayer *l) { return l->IsPickingSrc(); });
}

bool CColorControls::IsPickingDst() const
{
    return std::any_of(m_Layers.begin(), m_Layers.end(), [](const CColorLayer *l) { return l->IsPickingDst(); });
}

// Returns the first open layer in list order, or null if all are closed.
CColorLayer *CColorControls::OpenLayer() const
{
    for (CColorLayer *layer : m_Layers)
        if (layer->IsOpen())
            return layer;
    return nullptr;
}

// The open layer if it is also active, otherwise null. It guards the shortcuts that make no sense
// on an inactive layer.
CColorLayer *CColorControls::activeOpenLayer() const
{
    CColorLayer *layer = OpenLayer();
    return layer && layer->Settings().m_bActive ? layer : nullptr;
}

bool CColorControls::IsOpenLayerMaskShown() const
{
    const CColorLayer *layer = OpenLayer();
    return layer && layer->Settings().m_bActive && layer->Settings().m_bShowModifiedMask;
}

// Refreshes the widgets from the current state. Only an open layer has its colour circle worked
// on, and the circle is repainted only if one of the steps reports a change; the controls are
// updated for closed layers as well.
void CColorControls::UpdateLayers(uint flags)
{
    for (CColorLayer *layer : m_Layers) {
        if (layer->IsOpen()) {
            CColorImage *circle = layer->ColorImage();
            bool changed = circle->UpdateHoverHandle();
            // The call stands on the left of || so that it runs even if a change is already known;
            // the other way round it would be skipped.
            changed = circle->ApplyDrag() || changed;
            // Bit 0x10 asks for new circle images. Of the values sent in this code, 115 (64 + 32 +
            // 16 + 2 + 1) contains it, while 99 and 35 do not.
            if (flags & 0x10) {
                changed = circle->CreateBackgroundImage() || changed;
                try {
                    // If this throws, the assignment does not happen and changed keeps its earlier
                    // value, so changes found before are still painted.
                    changed = circle->PrepareImages() || changed;
                } catch (const std::exception &) {
                    // a circle without size yet; it is prepared once it is laid out
                }
            }
            if (changed)
                circle->update();
        }
        layer->UpdateControls();
    }
    m_pAddButton->setEnabled(LayerCount() < kMaxLayers);
    m_pSecondButton->setEnabled(LayerCount() > 0);
    const bool picking = m_bDisableWhilePicking && m_pModule && m_pModule->IsPicking();
    // Goes on only when the enabled state has to switch, so the scroll position is saved once at
    // the start of a pick and not overwritten by later updates during it.
    if (isEnabled() == !picking)
        return;
    if (picking) {
        // Must be read before the list is disabled. The restore below runs after both switches, so
        // the view returns to where it was when the pick began, unless the scroll range changed
        // meanwhile.
        m_iVerticalPosition = verticalScrollBar()->value();
        setEnabled(false);
    } else {
        setEnabled(true);
    }
    RestoreVerticalPosition();
}

// The project folder of the options window takes precedence; the host's last dialog path is asked
// only when that is empty. The result can be empty.
QString CColorControls::GetDialogFolder() const
{
    QString folder = g_pOptionsWindow ? g_pOptionsWindow->projectFolderPath() : QString();
    if (folder.isEmpty() && m_pModule && m_pModule->Host())
        folder = m_pModule->Host()->FetchLastDialogPath(QStringLiteral("lastDialogPath"));
    return folder;
}

// ---- slots -----------------------------------------------------------------------------

void CColorControls::OnAddLayer()
{
    // AddLayer appends, so the new layer is the last one. At the limit of six nothing is opened.
    if (AddLayer())
        m_Layers.back()->Open();
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnRemoveLayer(int iIdx)
{
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    if (RemoveLayerAt(iIdx))
        emit SigUpdate(35);
}

void CColorControls::OnMoveLayerUp(int iIdx)
{
    if (MoveLayerUp(iIdx))
        emit SigUpdate(35);
}

void CColorControls::OnMoveLayerDown(int iIdx)
{
    if (MoveLayerDown(iIdx))
        emit SigUpdate(35);
}

void CColorControls::OnSetSrcColor(QColor Color, QPointF fPntImagePosRel)
{
    // The pick goes to the first layer that is waiting for a source colour. Without one no
    // settings change, but picking is still ended and the update is still sent.
    CColorLayer *picking = nullptr;
    for (CColorLayer *layer : m_Layers)
        if (layer->IsPickingSrc()) {
            picking = layer;
            break;
        }
    if (picking) {
        SColorLayerSettings &s = picking->Settings();
        // The order differs on purpose of SetSrcResetValues: on the first pick it runs with the
        // new colour already in the settings, on later picks while the previous colour is still
        // there.
        if (s.m_bSrcFirstSet) {
            s.SetSrcColor(Color, fPntImagePosRel);
            picking->SetSrcResetValues();
            s.m_bActive = true;
            // A destination that was never set starts out equal to the source, so the first pick
            // alone causes no colour shift. Clearing the flag makes the next destination pick
            // count as a later one.
            if (s.m_bDstFirstSet) {
                s.m_fDstHue = std::clamp(s.m_fSrcHue, 0.0f, 1.0f);
                s.m_fDstSat = std::clamp(s.m_fSrcSat, 0.0f, 1.0f);
                s.m_fDstVal = std::clamp(s.m_fSrcVal, 0.0f, 1.0f);
                picking->SetDstResetValues();
                s.m_bDstFirstSet = false;
            }
            s.m_bSrcFirstSet = false;
        } else {
            picking->SetSrcResetValues();
            s.SetSrcColor(Color, fPntImagePosRel);
        }
    }
    EndPickingAll();
    emit SigUpdate(115);
}

void CColorControls::OnSetDstColor(QColor Color, QPointF fPntImagePosRel)
{
    CColorLayer *picking = nullptr;
    for (CColorLayer *layer : m_Layers)
        if (layer->IsPickingDst()) {
            picking = layer;
            break;
        }
    if (picking) {
        SColorLayerSettings &s = picking->Settings();
        auto setFromPick = [&] {
            float h = 0, sat = 0, v = 0;
            Color.getHsvF(&h, &sat, &v);
            // Qt reports a hue of -1 for greys, which the clamp turns into 0. Only hue and
            // saturation are taken from the pick; m_fDstVal keeps its value.
            s.m_fDstHue = std::clamp(h, 0.0f, 1.0f);
            s.m_fDstSat = std::clamp(sat, 0.0f, 1.0f);
            s.m_pntDstImagePosRel = fPntImagePosRel;
        };
        if (s.m_bDstFirstSet) {
            setFromPick();
            picking->SetDstResetValues();
            s.m_bDstFirstSet = false;
        } else {
            picking->SetDstResetValues();
            setFromPick();
        }
    }
    EndPickingAll();
    emit SigUpdate(115);
}

// Toggles the layer: an open one is closed, a closed one opened. An index without a layer is
// ignored.
void CColorControls::OnSCOpenLayer(int iIdx)
{
    if (iIdx >= 0 && iIdx < LayerCount())
        m_Layers[std::size_t(iIdx)]->OnOpen(!m_Layers[std::size_t(iIdx)]->IsOpen());
}

void CColorControls::OnSCDeleteLayer()
{
    // Takes the same path as a removal requested by the layer itself, including the confirmation
    // question.
    if (CColorLayer *layer = OpenLayer())
        OnRemoveLayer(layer->Index());
}

void CColorControls::OnSCPickSourceColor()
{
    CColorLayer *layer = OpenLayer();
    if (!layer || layer->IsPickingSrc())
        return;
    // Has to come before SetPickSrc, or it would end the new pick at once. It also leaves no other
    // layer waiting for a colour. An inactive layer is accepted here, since its first source pick
    // activates it.
    EndPickingAll();
    if (m_pModule && m_pModule->PickingShortcut())
        m_pModule->PickingShortcut()->setEnabled(true);
    layer->SetPickSrc(true);
    emit layer->SigUpdate(99);
}

void CColorControls::OnSCPickDestinationColor()
{
    CColorLayer *layer = OpenLayer();
    // Unlike the source pick, this needs an active layer. The image is told about a destination
    // pick further down.
    if (!layer || !layer->Settings().m_bActive || layer->IsPickingDst())
        return;
    EndPickingAll();
    if (m_pModule && m_pModule->PickingShortcut())
        m_pModule->PickingShortcut()->setEnabled(true);
    layer->SetPickDst(true);
    if (m_pModule && m_pModule->Image())
        m_pModule->Image()->SetDestinationPicking(true);
    emit layer->SigUpdate(99);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer *layer = activeOpenLayer()) {
        layer->Settings().m_bInverted = !layer->Settings().m_bInverted;
        emit layer->SigUpdate(115);
    }
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer *layer = activeOpenLayer()) {
        m_Clipboard = layer->Settings();
        m_bHasClipboard = true;
        emit layer->SigUpdate(0);
    }
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer *layer = activeOpenLayer())
        layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer *layer = activeOpenLayer()) {
        layer->Settings().m_bShowModifiedMask = !layer->Settings().m_bShowModifiedMask;
        // Sent through the layer's own signal, which OnUpdate forwards. Showing the mask sends 64,
        // hiding it sends 4.
        emit layer->SigUpdate(layer->Settings().m_bShowModifiedMask ? 64 : 4);
    }
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer *layer = activeOpenLayer())
        emit layer->SigSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer *layer = activeOpenLayer())
        layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer *layer = OpenLayer())
        emit layer->SigMoveUp(layer->Index());
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer *layer = OpenLayer())
        emit layer->SigMoveDown(layer->Index());
}

// ---- layer files -----------------------------------------------------------------------

void CColorControls::tSave(QSettings &settings) const
{
    std::printf("ColorModule::CColorControls::tSave()\n");
    // This count tells tLoad how many groups to read.
    settings.setValue(QStringLiteral("Layer"), LayerCount());
    for (const CColorLayer *layer : m_Layers) {
        const QString group = layer->GetGroupName();
        if (group.isEmpty())
            continue;
        settings.beginGroup(group);
        layer->Settings().Save(settings);
        settings.endGroup();
    }
}

void CColorControls::tLoad(QSettings &settings)
{
    std::printf("ColorModule::CColorControls::tLoad()\n");
    RemoveAllLayers();
    // The count comes from the file: bounded before the loop, text or a
    // negative number loads nothing.
    bool ok = false;
    int n = settings.value(QStringLiteral("Layer"), 0).toInt(&ok);
    if (!ok || n < 0)
        n = 0;
    // A count of 9 in the file loads six layers.
    n = std::min(n, int(kMaxLayers));
    for (int i = 0; i < n; ++i) {
        if (!AddLayer())
            break;
        CColorLayer *layer = m_Layers.back();
        // The group name is asked for only after AddLayer has numbered the layer, as tSave also
        // used numbered layers.
        settings.beginGroup(layer->GetGroupName());
        layer->Settings().Load(settings);
        settings.endGroup();
    }
}

// The major version written here must be the one LoadFromFile accepts.
bool CColorControls::SaveToFile(const QString &path) const
{
    return Platform::replaceSettingsFile(path, [this](QSettings &settings) {
        settings.setValue(QStringLiteral("VersionMajor"), 1);
        settings.setValue(QStringLiteral("VersionMinor"), 0);
        tSave(settings);
    });
}

bool CColorControls::LoadFromFile(const QString &path)
{
    // QSettings treats a missing file as an empty one without an error, so its existence is
    // checked separately.
    if (!QFileInfo(path).isFile())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    bool ok = false;
    const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
    settings.value(QStringLiteral("VersionMinor"), -1);
    // A file without a version yields -1 and is refused here, before the present layers are
    // removed.
    if (!ok || major != 1)
        return false;
    RemoveAllLayers();
    tLoad(settings);
    return true;
}

// Exceptions are caught inside the slot because they must not travel through Qt's signal delivery.
// An empty name means the dialog was cancelled.
void CColorControls::OnSaveLayerSettings()
{
    try {
        const QString folder = GetDialogFolder();
        QString name = AskFileName(this, true, tr("Layer speichern"), folder + QStringLiteral("/") + tr("Meine Layer"),
                                   QStringLiteral("*.%1").arg(QLatin1String(kLayerFileSuffix)));
        if (name.isEmpty())
            return;
        // The dialog does not add the suffix on every platform; the loader's
        // filter only lists files that carry it.
        if (QFileInfo(name).suffix().compare(QLatin1String(kLayerFileSuffix), Qt::CaseInsensitive) != 0)
            name += QStringLiteral(".") + QLatin1String(kLayerFileSuffix);
        // The path is remembered with its suffix, and before writing, so it is kept even if saving
        // fails.
        if (m_pModule && m_pModule->Host())
            m_pModule->Host()->StoreLastDialogPath(name, QStringLiteral("lastDialogPath"), true);
        if (!SaveToFile(name))
            GUI::ShowMessageBox(this, tr("Layer speichern"), tr("Die Layer-Datei konnte nicht geschrieben werden."), tr("OK"));
    } catch (const std::exception &error) {
        GUI::ShowSystemError(error);
    }
}

void CColorControls::OnLoadLayerSettings()
{
    try {
        // The question is asked only if there are layers to lose, and before the file dialog
        // opens.
        if (LayerCount() > 0 &&
            !GUI::SecurityQuery(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                                tr("Ja"), tr("Nein"), true, true))
            return;
        const QString folder = GetDialogFolder();
        const QString name = AskFileName(this, false, tr("Layer einladen"), folder,
                                         tr("Layer (*.%1)").arg(QLatin1String(kLayerFileSuffix)));
        if (name.isEmpty())
            return;
        if (m_pModule && m_pModule->Host())
            m_pModule->Host()->StoreLastDialogPath(name, QStringLiteral("lastDialogPath"), true);
        // A refused file leaves the layers as they are, and no update is sent.
        if (LoadFromFile(name))
            emit SigUpdate(35);
    } catch (const std::exception &error) {
        GUI::ShowSystemError(error);
    }
}

} // namespace ColorModule
