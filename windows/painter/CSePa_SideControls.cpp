/*
 * Builds the blocks beside the painting view: navigation, mask display, closing and the scroll
 * area for the mask controls. The navigation block wires radar, zoom slider and view together, and
 * the view's state flows back through UpdateControls. The mask display block keeps opacity,
 * override and colour itself; its slots change that state and emit SigUpdate, and its
 * UpdateControls brings the slider in line. The framed blocks share the width from
 * SePa_BlockWidth. The scroll area stands apart and saves its position when it is disabled.
 */
#include "windows/painter/CSePa_SideControls.h"

#include "windows/painter/CSePa_Radar.h"
#include "windows/painter/CSePa_Widgets.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "gui/HDRCollapsible.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_preferences.h"
#include "model/painter/CSelectivePainterModel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstdio>

namespace {
namespace sepa_side {

QString SideToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

int SideS(int n) { return GUI::ScaleForScreen(n, 1.0f); }

// Shared by all instances and empty until SetCollapsibleStore is called. Both users test for an
// empty function first.
CSePa_MainControls::FetchStateFn g_sideFetch;
CSePa_MainControls::StoreStateFn g_sideStore;

} // namespace sepa_side
} // namespace

using namespace sepa_side;

int SePa_BlockUnit()
{
    const int w = MP_UI_GetScreenWidth();
    // A screen 2560 wide gives 100, and so a block width of 400.
    return w >= 3840 ? 150 : w >= 2560 ? 100 : 50;
}

int SePa_BlockWidth() { return SePa_BlockUnit() + 300; }

// ---- main controls: radar, 1:1, zoom ------------------------------------------------------

int CSePa_MainControls::RadarWidth() { return SePa_BlockWidth() - SideS(20) - SideS(10); }

// Takes the block's margin, the 1:1 button's width and a further 26 off the block. With a block of
// 400 and unscaled sizes this leaves 328; the radar is 370 wide.
int CSePa_MainControls::ZoomSliderWidth() { return SePa_BlockWidth() - SideS(20) - SideS(26) - SideS(26); }

// Has to be called before Init for the stored state to be used. The two functions are independent,
// and either may be empty.
void CSePa_MainControls::SetCollapsibleStore(FetchStateFn fetch, StoreStateFn store)
{
    g_sideFetch = std::move(fetch);
    g_sideStore = std::move(store);
}

// The view is connected without a null check and used later through m_pView, so it must exist and
// outlive this block's use.
CSePa_MainControls::CSePa_MainControls(CSelectivePainterModel *model, CSePa_Image *view, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pModel(model), m_pView(view)
{
    setFixedWidth(SePa_BlockWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_pCollapsible = new HDRCollapsible(this);
    m_pCollapsible->SetTitle(tr("Selective Painter Window Radar Collapsible Title"));
    m_pCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pCollapsible->setToolTip(SideToolTip(tr("tooltip Selective Painter Window Radar Collapsible")));
    column->addWidget(m_pCollapsible);
    m_pCollapsible->AddSpacer(6, true, true);

    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CSePa_Radar(this);
    // A 4:3 area. Multiplying before the integer division loses less: a width of 370 gives 1110 /
    // 4 = 277.
    m_pRadar->setFixedSize(RadarWidth(), 3 * RadarWidth() / 4);
    row1->addWidget(m_pRadar, 4);
    m_pCollapsible->AddLayout(row1, true);
    // A layout has no visibility of its own, so the widgets are also registered one by one as
    // hideable.
    m_pCollapsible->AddHideableWidget(m_pRadar);
    m_pCollapsible->AddSpacer(6, true, true);

    auto *row2 = new QHBoxLayout;
    row2->setContentsMargins(0, 0, 0, 0);
    row2->addSpacing(2);
    m_pOneToOne = new QPushButton(this);
    m_pOneToOne->setObjectName(QStringLiteral("SP_1zu1"));
    m_pOneToOne->setFixedSize(SideS(26), SideS(26));
    m_pOneToOne->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1")));
    m_pOneToOne->setToolTip(SideToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    row2->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
    m_pZoom = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoom->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoom->setFixedWidth(ZoomSliderWidth());
    m_pZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoom->setToolTip(SideToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoom->SetDefaultValueRel(0.0f);
    m_pZoom->SetTracking(true);
    row2->addWidget(m_pZoom, 1, Qt::AlignRight);
    row2->addSpacing(2);
    m_pCollapsible->AddLayout(row2, true);
    m_pCollapsible->AddHideableWidget(m_pOneToOne);
    m_pCollapsible->AddHideableWidget(m_pZoom);

    // Reacts to the press, not to the release of the button.
    connect(m_pOneToOne, &QPushButton::pressed, m_pView, &CSePa_Image::OnZoom1To1);
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
    connect(m_pRadar, &CSePa_Radar::SigSetZoomCenter, m_pView, &CSePa_Image::OnSetZoomCenter);
    connect(m_pRadar, &CSePa_Radar::SigWheel, m_pView, &CSePa_Image::OnWheel);
    // Closes the circle: the radar sends a new centre or wheel step to the view, and the view
    // reports the resulting area back to the radar's frame.
    connect(m_pView, &CSePa_Image::SigSetZoomAera, m_pRadar, &CSePa_Radar::OnSetZoomAera);
}

void CSePa_MainControls::Init()
{
    m_pRadar->Reset();
    // Without a fetch function the section opens. The radar has been emptied before, so no
    // thumbnail of an earlier image shows up.
    m_pCollapsible->SetOpened(g_sideFetch ? g_sideFetch(QLatin1String(RadarKey())) : true);
}

void CSePa_MainControls::StoreRadarState()
{
    if (g_sideStore)
        g_sideStore(QLatin1String(RadarKey()), m_pCollapsible->IsOpened());
}

// The thumbnail is rebuilt just when its flag is set, since that scales the whole image. The
// frame, the slider and the button follow the view on every call.
void CSePa_MainControls::UpdateControls(quint32 flags)
{
    if (flags & kSePa_UpdateRadar) {
        // The sizes start at 0, so UpdatePixmap clears the thumbnail if the model delivers no
        // image and leaves them alone.
        int w = 0, h = 0;
        const std::uint16_t *image = m_pModel->PostProcessedImage(&w, &h);
        m_pRadar->UpdatePixmap(image, w, h);
    }
    // Needed even without a new thumbnail, because the radar stores a new zoom area without
    // repainting.
    m_pRadar->update();
    // Set without signals; otherwise OnZoom would send the view's own position back to it as if
    // the user had moved the slider.
    m_pZoom->SetValueRel(float(m_pView->GetZoomSliderPos()), true);
    // At 1:1 the button has nothing to do. The fuzzy comparison allows for rounding in the
    // computed zoom.
    m_pOneToOne->setEnabled(!Helper::FuzzyEqual(float(m_pView->GetZoom()), float(m_pView->GetZoom1To1())));
}

void CSePa_MainControls::OnZoom() { m_pView->SetZoomFromSlider(m_pZoom->GetValueRel()); }

// ---- mask display controls -------------------------------------------------------------------

int CSePa_MaskDisplayControls::OpacitySliderWidth() { return SePa_BlockWidth() - SideS(20) - SideS(4); }

QColor CSePa_MaskDisplayControls::MaskColor(int index)
{
    // The index is also the button id and the place in the icon table of the constructor, so all
    // three orders must agree. An index outside 0 to 7 gives white.
    static const QRgb colors[8] = {qRgb(255, 255, 255), qRgb(255, 32, 32),  qRgb(255, 165, 32), qRgb(224, 224, 32),
                                   qRgb(32, 192, 32),   qRgb(48, 224, 224), qRgb(64, 64, 255),  qRgb(192, 32, 192)};
    return (index >= 0 && index < 8) ? QColor(colors[index]) : QColor(Qt::white);
}

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainterModel *model, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pModel(model), m_pColors(new QButtonGroup(this))
{
    setFixedWidth(SePa_BlockWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *column = new QVBoxLayout(this);
    m_pOpacity = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pOpacity->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacity->setFixedWidth(OpacitySliderWidth());
    m_pOpacity->setToolTip(SideToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    // The same value as in Reset, so the slider's default and the state after a reset agree.
    m_pOpacity->SetDefaultValueRel(0.5f);
    m_pOpacity->SetTracking(true);
    column->addWidget(m_pOpacity, 0, Qt::AlignHCenter);
    connect(m_pOpacity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);

    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    column->addLayout(row);
    m_pColors->setExclusive(true);
    // idPressed comes from pressing a button, not from setChecked, so Reset can select a colour
    // without running OnMaskColorChanged.
    connect(m_pColors, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    row->addStretch(1);
    static const char *const icons[8] = {"Farbfilter_weiss", "Farbfilter_rot",  "Farbfilter_orange",
                                         "Farbfilter_gelb",  "Farbfilter_grun", "Farbfilter_cyan",
                                         "Farbfilter_blau",  "Farbfilter_violett"};
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(icons[i]));
        b->setFixedSize(SideS(22), SideS(22));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icons[i])));
        b->setCheckable(true);
        b->setToolTip(SideToolTip(tr("tooltip Selective Painter Window Mask Color")));
        // The id given here is what OnMaskColorChanged receives and MaskColor takes as its index.
        m_pColors->addButton(b, i);
        row->addWidget(b, 0, Qt::AlignHCenter);
    }
    row->addStretch(1);
    // Must come after the loop, because Reset checks button 3, which does not exist earlier.
    Reset();
}

QPushButton *CSePa_MaskDisplayControls::ColorButton(int index) const
{
    // An unknown id yields null, as both the lookup and the cast pass null on.
    return qobject_cast<QPushButton *>(m_pColors->button(index));
}

// Changes the state and the checked button without emitting SigUpdate. The slider keeps its old
// position until UpdateControls runs.
void CSePa_MaskDisplayControls::Reset()
{
    m_fOpacity = 0.5f;
    m_fOverwrite = 0.0f;
    m_bOverwrite = false;
    m_iMaskColor = 3;
    m_pColors->button(3)->setChecked(true);
}

void CSePa_MaskDisplayControls::UpdateControls()
{
    // Shows the slider's own opacity, not the override's, so the user's value stays in sight while
    // the slider is disabled.
    m_pOpacity->SetValueRel(m_fOpacity, true);
    m_pOpacity->SetControlsEnabled(!m_bOverwrite);
    UpdateOpacityGradient();
}

void CSePa_MaskDisplayControls::UpdateOpacityGradient()
{
    const QColor c = GetMaskColor();
    // The gradient ends in the mask colour at 75 percent brightness. Yellow (224, 224, 32) becomes
    // (168, 168, 24), which name() writes as #a8a818; mid(1) drops the # already present in the
    // gradient text.
    const QColor end(qBound(0, int(c.red() * 0.75f), 255), qBound(0, int(c.green() * 0.75f), 255),
                     qBound(0, int(c.blue() * 0.75f), 255));
    m_pOpacity->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + end.name().mid(1));
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    // Both shortcuts share one name and differ in the index: 0 is tied to the minimum, 1 to the
    // maximum. A null result is skipped, so one can exist without the other.
    if (QShortcut *s = registry->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), 0))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut *s = registry->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), 1))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    // Stored before the signal, so that a receiver asking for the opacity gets the new value.
    m_fOpacity = m_pOpacity->GetValueRel();
    emit SigUpdate(0);
}

// m_fOpacity is left alone, so ending the override brings the slider's value back. Starting from
// 0.5 without override, the minimum key shows 0, the maximum key then 1, and the maximum key again
// 0.5.
void CSePa_MaskDisplayControls::Overwrite(float value)
{
    // The same key again turns the override off; the other key switches it.
    if (m_bOverwrite && Helper::FuzzyEqual(m_fOverwrite, value)) {
        m_bOverwrite = false;
    } else {
        m_bOverwrite = true;
        m_fOverwrite = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::printf("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): \n");
    Overwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::printf("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): \n");
    Overwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id)
{
    // Pressing the current colour again would cause a full overlay update for nothing. The range
    // check keeps m_iMaskColor a valid index.
    if (id == m_iMaskColor || id < 0 || id > 7)
        return;
    // Set first, so GetMaskColor already returns the new colour during the overlay update and in
    // the slots of SigUpdate.
    m_iMaskColor = id;
    m_pModel->Masks().UpdateOverlayFull();
    emit SigUpdate(0);
}

// ---- page controls ----------------------------------------------------------------------------

CSePa_PageControls::CSePa_PageControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(SePa_BlockWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *column = new QVBoxLayout(this);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setObjectName(QStringLiteral("SP_close"));
    m_pClose->setFixedSize(SePa_BlockWidth() - SideS(20), SideS(34));
    m_pClose->setToolTip(SideToolTip(tr("tooltip Selective Painter Window Close")));
    column->addWidget(m_pClose, 0, Qt::AlignHCenter);
    // The click is passed on as a signal; the closing itself is up to whoever receives it.
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_PageControls::SigClose);
}

// ---- scroll area of the mask controls ------------------------------------------------------

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    std::printf("CSePa_ScrollArea::VerticalRangeChanged()\n");
    // -1 means that nothing is saved. A position taken under the old range could point to other
    // content under the new one.
    m_iSavedPosition = -1;
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    std::printf("CSePa_ScrollArea::RestoreVisibleRegion()\n");
    QScrollBar *bar = verticalScrollBar();
    // The range test also covers the -1 case together with the first condition. With 240 saved, a
    // range of 0 to 600 and the bar at 0, it moves to 240; a bar already there is left alone. The
    // saved value is kept afterwards.
    if (m_iSavedPosition >= 0 && m_iSavedPosition >= bar->minimum() && m_iSavedPosition <= bar->maximum() &&
        m_iSavedPosition != bar->value()) {
        bar->setValue(m_iSavedPosition);
        std::printf("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored.\n");
    }
}

// QWidget::setEnabled is not virtual, so a call through a QWidget pointer skips the saving and
// restoring done here.
void CSePa_ScrollArea::setEnabled(bool on)
{
    // A repeated call must not save again, or it could replace the position kept from the first
    // one. isEnabled() is also false while a parent widget is disabled.
    if (on == isEnabled())
        return;
    std::printf("CSePa_ScrollArea::setEnabled(): %d\n", on ? 1 : 0);
    // Read before the state changes, so a shift of the bar during disabling does not end up in the
    // saved value.
    if (!on)
        m_iSavedPosition = verticalScrollBar()->value();
    QWidget::setEnabled(on);
    // Runs in both directions: after disabling it undoes a shift caused by that step, after
    // enabling one that happened in between.
    RestoreVisibleRegion();
}
