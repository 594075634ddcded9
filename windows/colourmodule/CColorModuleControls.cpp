/*
 * Builds the panels around the image view and keeps their widgets in step with the module state.
 * User input reaches a slot, which either changes the view through the module's CImage or stores a
 * setting and emits SigUpdate with the flags for what must be rebuilt. The way back runs through
 * the UpdateControls methods, which read the current state and write it into the widgets. The
 * module pointer may be null, so each use of it is checked first. The colour sliders know nothing
 * of the module and only announce that a value was finished.
 */
#include "windows/colourmodule/CColorModuleControls.h"

#include "windows/colourmodule/CColorModule.h"
#include "windows/colourmodule/CColorModuleImages.h"
#include "gui/GUIButtons.h"
#include "gui/GUIColorElement.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_preferences.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace ColorModule {

int ExtraWidth()
{
    // The lower bounds are inclusive: a width of 2560 gives 100, 2559 gives 50, and 3840 is the
    // first width to give 150.
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 150 : (w >= 2560 ? 100 : 50);
}

QString ModuleToolTip(const char *context, const char *key)
{
    // The key is looked up at run time, so callers wrap the literal in QT_TR_NOOP for extraction.
    // The context has to be the class name under which that literal was extracted, or the lookup
    // falls back to the bare key.
    return GUI::ToolTipHtml(QCoreApplication::translate(context, key));
}

// ---- CColorBaseControls ------------------------------------------------------

CColorBaseControls::CColorBaseControls(int mode, QWidget *parent) : QWidget(parent), m_iMode(mode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    // Without a constraint the layout does not force its own minimum size on this widget.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins m = contentsMargins();
    layout->setContentsMargins(0, m.top(), 0, m.bottom());
    // From mode 2 on the three slider pointers stay null, so code that uses them has to check the
    // mode first.
    if (mode >= 2)
        return;
    const bool src = mode == 0;
    const int width = ExtraWidth() + 380 - GUI::ScaleForScreen(58, 1);
    // Source saturation and value start at 10 %, destination ones at 0 %, so a source colour set
    // here is never fully grey or black.
    const int low = src ? Helper::Round(10.0f) : 0;
    // One row describes one slider: where its pointer is stored, its range and look, and the slot
    // that hears of a finished change. The row order is the order on screen and also the index
    // into the default colour below.
    struct SRow {
        GUI::CSlider **slider;
        const char *title;
        const char *unit;
        int min, max;
        const char *gradient;
        const char *tip;
        void (CColorBaseControls::*slot)();
    };
    const SRow rows[] = {
        {&m_pHueSlider, src ? QT_TR_NOOP("Quell Farbton") : QT_TR_NOOP("Ziel Farbton"), "°", 0, 359,
         "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, stop:0.83 "
         "#ff00ff, stop:1.0 #ff0000",
         src ? QT_TR_NOOP("tooltip Color Adjust Window Quell Farbton")
             : QT_TR_NOOP("tooltip Color Adjust Window Ziel Farbton"),
         &CColorBaseControls::OnHue},
        {&m_pSatSlider, src ? QT_TR_NOOP("Quell Sättigung") : QT_TR_NOOP("Ziel Sättigung"), "%", low, 100,
         "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 "
         "#7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, "
         "stop:1 #7f7fef",
         src ? QT_TR_NOOP("tooltip Color Adjust Window Quell Sättigung")
             : QT_TR_NOOP("tooltip Color Adjust Window Ziel Sättigung"),
         &CColorBaseControls::OnSat},
        {&m_pValSlider, src ? QT_TR_NOOP("Quell Belichtung") : QT_TR_NOOP("Ziel Belichtung"), "%", low, 100,
         "stop:0 #0f0f0f, stop:1 #efefef",
         src ? QT_TR_NOOP("tooltip Color Adjust Window Quell Belichtung")
             : QT_TR_NOOP("tooltip Color Adjust Window Ziel Belichtung"),
         &CColorBaseControls::OnVal},
    };
    // The default of all three sliders is pure red as relative positions: hue 0, saturation 1,
    // value 1. Qt reports a hue of -1 for a colour without hue, and the clamp keeps such a value
    // from becoming a position.
    float red[3];
    QColor(255, 0, 0).getHsvF(&red[0], &red[1], &red[2]);
    red[0] = std::max(red[0], 0.0f);
    for (int i = 0; i < 3; ++i) {
        const SRow &r = rows[i];
        auto *s = new GUI::CSlider(this, tr(r.title), QString(), QString(), QString::fromUtf8(r.unit), r.min, r.max, -1);
        s->SetGradient(QString::fromLatin1(r.gradient));
        s->setFixedWidth(width);
        s->setToolTip(GUI::ToolTipHtml(tr(r.tip)));
        s->SetTracking(false);
        s->SetDefaultValueRel(red[i]);
        connect(s, &GUI::CSlider::SigControlFinished, this, r.slot);
        *r.slider = s;
        // Only the hue slider gets a stretch factor, so spare height goes to its row.
        if (i == 0) {
            s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
            layout->addWidget(s, 1, Qt::AlignHCenter);
        } else {
            layout->addWidget(s, 0, Qt::AlignHCenter);
        }
    }
}

CColorBaseControls::~CColorBaseControls() = default;

// The three slots pass on no value; a receiver reads it from the matching slider pointer.
void CColorBaseControls::OnHue() { emit SigHueFinished(); }
void CColorBaseControls::OnSat() { emit SigSatFinished(); }
void CColorBaseControls::OnVal() { emit SigValFinished(); }

// ---- panels --------------------------------------------------------------------

CModulePanel::CModulePanel(CColorModule *module, bool disableWhilePicking, QWidget *parent)
    : QWidget(parent), m_pModule(module), m_bDisableWhilePicking(disableWhilePicking)
{
}

// Relays the flags unchanged, so a child's SigUpdate can be connected here and leaves the panel as
// the panel's own signal.
void CModulePanel::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

CImageControls::CImageControls(CColorModule *module, QWidget *parent) : CModulePanel(module, false, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view gets the panel twice, as its owner pointer and as its Qt parent; the parent link is
    // what deletes it.
    m_pImage = new CImage(this, module, this);
    m_pImage->setMinimumSize(GUI::ScaleForScreen(400, 1), GUI::ScaleForScreen(300, 1));
    m_pImage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pImage);
}

CRadarControls::CRadarControls(CColorModule *module, bool disableWhilePicking, QWidget *parent)
    : CModulePanel(module, disableWhilePicking, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pRadarImage = new CRadarImage(module, this);
    // The overview has a 3:2 frame: an extra width of 50 gives 300 x 200 pixels.
    m_pRadarImage->setFixedSize(ExtraWidth() + 250, (ExtraWidth() + 250) * 2 / 3);
    layout->addWidget(m_pRadarImage, 0, Qt::AlignHCenter);
    auto *row = new QHBoxLayout;
    m_pZoomButton = new GUI::CPushButton(this, true);
    m_pZoomButton->setText(QStringLiteral("1:1"));
    m_pZoomButton->setToolTip(ModuleToolTip("ColorModule::CRadarControls", QT_TR_NOOP("tooltip Color Adjust Window Zoom 1 to 1")));
    // The range of 0 to 1000 is only the resolution of the slider. Both directions use the
    // relative position from 0 to 1, which CImage maps to a zoom.
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), QString(), QString(), QString(), 0, 1000, -1);
    m_pZoomSlider->SetTracking(true);
    row->addWidget(m_pZoomButton);
    row->addWidget(m_pZoomSlider, 1);
    layout->addLayout(row);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
    // The image is fetched at the click and not captured, because the module may have no view yet
    // while this panel is built.
    connect(m_pZoomButton, &QPushButton::clicked, this, [this] {
        if (m_pModule && m_pModule->Image())
            m_pModule->Image()->OnZoom1To1();
    });
}

void CRadarControls::UpdateControls()
{
    CImage *image = m_pModule ? m_pModule->Image() : nullptr;
    if (!image)
        return;
    // The button is greyed out when the view already shows 1:1. The comparison is fuzzy since the
    // zoom comes out of repeated multiplications.
    m_pZoomButton->setEnabled(!Helper::FuzzyEqual(image->Zoom(), image->GetZoomForScale(1.0f)));
    m_pZoomSlider->SetValueRel(image->GetZoomSliderPos(), true);
}

// The inverse of the slider update in UpdateControls: the position goes to the view, which clamps
// it and recalculates its layout.
void CRadarControls::OnZoom()
{
    if (m_pModule && m_pModule->Image())
        m_pModule->Image()->SetZoomSliderPos(m_pZoomSlider->GetValueRel());
}

CHistogrammControls::CHistogrammControls(CColorModule *module, bool disableWhilePicking, QWidget *parent)
    : CModulePanel(module, disableWhilePicking, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pHistogrammImage = new CHistogrammImage(module, this);
    m_pHistogrammImage->setFixedSize(ExtraWidth() + 250, GUI::ScaleForScreen(100, 1));
    layout->addWidget(m_pHistogrammImage, 0, Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i) {
        m_pColorElements[i] = new GUI::CColorElement(i, i == 2 ? QSize(GUI::ScaleForScreen(40, 1), GUI::ScaleForScreen(20, 1)) : QSize(), this);
        m_pColorElements[i]->SetReadOnly(true);
        layout->addWidget(m_pColorElements[i]);
    }
    // Starts in the state for no colour under the mouse, so the elements are disabled and black
    // until the view reports one.
    OnSetMouseColor(false, QColor());
}

// The passed colour counts only while bVisible is set; otherwise black replaces it, so an invalid
// QColor may be passed along with false.
void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    const QColor c = bVisible ? Color : QColor(0, 0, 0);
    for (GUI::CColorElement *e : m_pColorElements) {
        e->SetEnabled(bVisible);
        e->SetColor(c);
    }
}

CDisplayControls::CDisplayControls(CColorModule *module, bool disableWhilePicking, QWidget *parent)
    : CModulePanel(module, disableWhilePicking, parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const int side = GUI::ScaleForScreen(26, 1);
    m_pRealtimeButton = new GUI::CPushButton(this, true);
    m_pRealtimeButton->setCheckable(true);
    m_pRealtimeButton->setFixedSize(side, side);
    m_pRealtimeButton->setToolTip(ModuleToolTip("ColorModule::CDisplayControls", QT_TR_NOOP("tooltip Color Adjust Window Realtime")));
    layout->addWidget(m_pRealtimeButton);
    layout->addStretch(1);
    m_pModifiedMaskGroup = new GUI::CButtonGroup(false, this);
    // The button id is the palette index, so the id that arrives in OnMMColorChanged can be stored
    // as it is and looked up again in ModifiedMaskColor.
    for (int i = 0; i < 8; ++i) {
        auto *b = new GUI::CPushButton(this, true);
        b->setCheckable(true);
        b->setFixedSize(side * 2 / 3, side);
        const QColor c = ModifiedMaskColor(i);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; } QPushButton:checked { border: 2px solid #ffffff; }").arg(c.name()));
        b->setToolTip(ModuleToolTip("ColorModule::CDisplayControls", QT_TR_NOOP("tooltip Color Adjust Window Modified Mask Color")));
        m_pModifiedMaskGroup->AddButton(b, i);
        m_pModifiedMaskButtons[i] = b;
        layout->addWidget(b);
    }
    layout->addStretch(1);
    m_pPickableMaskButton = new GUI::CPushButton(this, true);
    m_pPickableMaskButton->setCheckable(true);
    m_pPickableMaskButton->setFixedSize(side, side);
    m_pPickableMaskButton->setIcon(QIcon::fromTheme(QStringLiteral("CM_PickMaskColor")));
    m_pPickableMaskButton->setToolTip(ModuleToolTip("ColorModule::CDisplayControls", QT_TR_NOOP("tooltip Color Adjust Window Pickable Mask Color")));
    layout->addWidget(m_pPickableMaskButton);
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    connect(m_pPickableMaskButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    connect(m_pModifiedMaskGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CDisplayControls::OnMMColorChanged);
    // Brings the fresh buttons in line with the member defaults: realtime on, mask colour 1 and a
    // black pickable mask. It comes last because it needs all buttons to exist.
    UpdateControls();
}

QColor CDisplayControls::ModifiedMaskColor(int index)
{
    static const QColor colours[8] = {{255, 255, 255}, {255, 32, 32}, {255, 165, 32}, {224, 224, 32},
                                      {32, 192, 32},   {48, 224, 224}, {64, 64, 255}, {192, 32, 192}};
    // An index outside 0 to 7 yields white instead of reading past the table.
    return index >= 0 && index < 8 ? colours[index] : QColor(255, 255, 255);
}

QColor CDisplayControls::PickableMaskColor(int index) { return index == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0); }

QColor CDisplayControls::GetModifiedMaskColor() const { return ModifiedMaskColor(m_iModifiedMaskColor); }
QColor CDisplayControls::GetPickableMaskColor() const { return PickableMaskColor(m_iPickableMaskColor); }

// Flag 0 asks for a state refresh without any recalculation. The icon is not changed here but in
// UpdateControls.
void CDisplayControls::OnRealtimeUpdate(bool bState)
{
    m_bRealtime = bState;
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iButtonId)
{
    // Choosing the current colour again stops here, because an overlay update may calculate the
    // layer mask anew and not just recolour it.
    if (iButtonId == m_iModifiedMaskColor)
        return;
    m_iModifiedMaskColor = iButtonId;
    emit SigUpdate(eUF_OVERLAY);
}

void CDisplayControls::OnPMColorChanged(bool bState)
{
    // The toggle state becomes the index 0 for black or 1 for white, which the magnifier also
    // reads for its background.
    const int v = bState ? 1 : 0;
    if (v == m_iPickableMaskColor)
        return;
    m_iPickableMaskColor = v;
    emit SigUpdate(eUF_OVERLAY);
}

void CDisplayControls::UpdateControls()
{
    GUI::SetButtonChecked(m_pRealtimeButton, m_bRealtime, true);
    m_pRealtimeButton->setIcon(QIcon::fromTheme(m_bRealtime ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    // The index is checked before it selects a button, as the group only holds the ids 0 to 7.
    if (m_iModifiedMaskColor >= 0 && m_iModifiedMaskColor < 8)
        m_pModifiedMaskGroup->SetCheckedButton(m_iModifiedMaskColor, true);
    GUI::SetButtonChecked(m_pPickableMaskButton, m_iPickableMaskColor == 1, true);
}

CPageControls::CPageControls(CColorModule *module, bool disableWhilePicking, QWidget *parent)
    : CModulePanel(module, disableWhilePicking, parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    layout->addWidget(m_pCloseButton);
    // Without a module there is nothing to close, and the button stays unconnected.
    if (module)
        connect(m_pCloseButton, &QPushButton::clicked, module, &CColorModule::OnClose);
}

} // namespace ColorModule
