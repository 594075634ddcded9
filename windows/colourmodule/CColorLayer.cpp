/*
 * Builds the controls of one layer and keeps them in step with its settings. User input arrives in
 * the On... slots, which mostly write m_Settings and then emit SigUpdate with update flags;
 * UpdateControls goes the other way and shows the settings in the widgets silently, so that
 * showing a value does not count as input. Opening and colour picking are exclusive among layers,
 * so those slots first end what other layers are doing and then set their own flag. Paste, reset
 * and the copy to the destination ask the user before they overwrite anything.
 */
#include "windows/colourmodule/CColorLayer.h"

#include "windows/colourmodule/CColorControls.h"
#include "windows/colourmodule/CColorImage.h"
#include "windows/colourmodule/CColorModule.h"
#include "windows/colourmodule/CColorModuleControls.h"
#include "windows/colourmodule/CColorModuleImages.h"
#include "gui/GUIColorElement.h"
#include "gui/GUIOpacityWidgets.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace ColorModule {

namespace {
// The single-precision value nearest 360/359: a full turn on a 0..359 slider.
constexpr float kHueScale = 1.0027856f;

int S(int n) { return GUI::ScaleForScreen(n, 1.0f); }

// Worked out on first use and then kept for the life of the program; the swatch is one and a half
// times as wide as it is high.
QSize swatchSize()
{
    static const QSize size(int(float(S(26)) * 1.5f), S(26));
    return size;
}

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Position as a fraction of the maximum, which presumes a slider starting at 0. A maximum of 0
// gives 0 and not a division by zero.
float sliderFraction(const GUI::CSlider *s) { return s->GetMaximum() > 0 ? float(s->GetValue()) / float(s->GetMaximum()) : 0.0f; }

// Truncates to a whole step, so the fraction read back can be smaller: with a maximum of 100,
// 0.505 sets 50 and reads as 0.5.
void setFraction(GUI::CSlider *s, float f, bool silent) { s->SetValue(int(float(s->GetMaximum()) * f), silent); }

// Rounds down like setFraction, so a value and an equal reset value land on the same step.
void setFractionDefault(GUI::CSlider *s, float f) { s->SetDefaultValue(int(float(s->GetMaximum()) * f)); }

// Callers mark the keys with QT_TR_NOOP, which returns them unchanged but lets Qt's lupdate
// collect them for translation.
QString tip(const char *key) { return ModuleToolTip("ColorModule::CColorLayer", key); }
} // namespace

// ---- small classes -----------------------------------------------------------------

CHeadlineButton::CHeadlineButton(const QString &text, QWidget *parent) : GUI::CPushButton(text, parent, true)
{
    setFlat(true);
    // Ignored lets the layout set the width whatever the length of the caption.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(S(22));
}

void CHeadlineButton::showEvent(QShowEvent *event)
{
    // Set on each show and not in the constructor, so the button takes up the style in force when
    // it appears.
    GUI::SetAccentButtonStyle(this);
    QWidget::showEvent(event);
}

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget *parent) : QWidget(parent)
{
    // The style sheet in showEvent selects by this name, which keeps the background to this widget
    // and off its children. If the two names differ, the area loses its background.
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent *event)
{
    setStyleSheet(GUI::ResolveStyle(QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }")));
    QWidget::showEvent(event);
}

// ---- CColorLayer -------------------------------------------------------------------------

CColorLayer::CColorLayer(CColorControls *parent) : QWidget(parent), m_pOwner(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The settings get their defaults before build() creates the circle that reads them through
    // this layer. ResetState comes last because it sets colours on swatches that build() makes.
    m_Settings.Reset();
    build();
    ResetState();
}

// Members such as m_Settings are gone before the QWidget base destroys the children, so the circle
// cannot be left to it. Deleting a child here also takes it off its parent's list, so it is not
// deleted twice.
CColorLayer::~CColorLayer()
{
    // The circle first: it reads this layer's settings until it is gone.
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

// The last position, 359, must not mean a full turn, as that would be red again. Dividing by the
// scale gives 359/360, about 0.997, and makes one step a 360th of the turn.
float CColorLayer::HueFromSlider(const GUI::CSlider *slider) { return slider->GetValueRel() / kHueScale; }

// Inverse of HueFromSlider: hue 0.5 becomes about 0.5014 of the slider, which is position 180 of
// 359.
void CColorLayer::SetHueSlider(GUI::CSlider *slider, float hue, bool silent) { slider->SetValueRel(hue * kHueScale, silent); }

void CColorLayer::build()
{
    const int E = ExtraWidth();
    const int partWidth = E + 380 - S(32);
    int circle = E + 380 - S(58);
    // An even side lets CColorImage::Centre(), which halves as integers, hit the true middle.
    if (circle % 2)
        --circle;
    const int sliderWidth = E + 380 - S(58);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // Each part becomes a row of the main layout with its own background, so UpdateControls can
    // hide the tool row and the parameters while the headline stays.
    auto part = [&]() {
        auto *w = new CNestedAreaBaseWidget(this);
        w->setFixedWidth(partWidth);
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        main->addWidget(w, 0, Qt::AlignLeft);
        return w;
    };
    // A null icon is for buttons whose picture depends on their state; UpdateControls sets it.
    auto button = [&](QWidget *parent, bool flag, int side, const char *icon, const char *key, bool checkable) {
        auto *b = new GUI::CPushButton(parent, flag);
        b->setFixedSize(side, side);
        if (icon)
            b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(tip(key));
        b->setCheckable(checkable);
        return b;
    };

    // Headline row.
    m_pHeadline = part();
    auto *head = new QHBoxLayout(m_pHeadline);
    head->setSpacing(0);
    m_pOpenButton = button(m_pHeadline, true, S(26), nullptr, QT_TR_NOOP("tooltip Color Adjust Window Open Layer"), true);
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    head->addWidget(m_pOpenButton);
    head->addSpacing(10);
    m_pNumberLabel = new QLabel(m_pHeadline);
    m_pNumberLabel->setFont(QFont(QStringLiteral("Arial"), 10));
    // Wide enough for a three-digit number, so the widgets behind it line up from layer to layer.
    m_pNumberLabel->setFixedWidth(QFontMetrics(m_pNumberLabel->font()).horizontalAdvance(QStringLiteral("100.")));
    m_pNumberLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(m_pNumberLabel);
    head->addSpacing(10);
    m_pActiveCheckBox = new GUI::CCheckBox(m_pHeadline);
    m_pActiveCheckBox->setToolTip(tip(QT_TR_NOOP("tooltip Color Adjust Window Layer Active")));
    connect(m_pActiveCheckBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    head->addWidget(m_pActiveCheckBox);
    head->addStretch(1);
    m_pPickSrcButton = button(m_pHeadline, true, S(26), "CM_PickFromImage", QT_TR_NOOP("tooltip Color Adjust Window Pick Source Color"), true);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    head->addWidget(m_pPickSrcButton);
    head->addSpacing(2);
    m_pSrcSwatch = new GUI::CColorElement(GUI::CColorElement::eSwatchOnly, swatchSize(), m_pHeadline);
    head->addWidget(m_pSrcSwatch);
    head->addSpacing(2);
    auto *arrow = new QLabel(m_pHeadline);
    arrow->setFixedSize(16, 16);
    arrow->setScaledContents(true);
    arrow->setPixmap(QIcon::fromTheme(QStringLiteral("CM_Arrow")).pixmap(16, 16));
    head->addWidget(arrow);
    head->addSpacing(2);
    m_pDstSwatch = new GUI::CColorElement(GUI::CColorElement::eSwatchOnly, swatchSize(), m_pHeadline);
    head->addWidget(m_pDstSwatch);
    head->addSpacing(2);
    m_pPickDstButton = button(m_pHeadline, true, S(26), "CM_PickColor", QT_TR_NOOP("tooltip Color Adjust Window Pick Destination Color"), true);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    head->addWidget(m_pPickDstButton);
    head->addStretch(1);
    m_pRemoveButton = button(m_pHeadline, false, S(26), "CM_DeleteLayer", QT_TR_NOOP("tooltip Color Adjust Window Remove Layer"), false);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    head->addWidget(m_pRemoveButton);
    head->addSpacing(8);
    auto *moves = new QVBoxLayout;
    moves->setSpacing(2);
    moves->addStretch(1);
    m_pMoveUpButton = button(m_pHeadline, false, 14, "CM_LayerMoveUp", QT_TR_NOOP("tooltip Color Adjust Window Move Layer Up"), false);
    m_pMoveDownButton = button(m_pHeadline, false, 14, "CM_LayerMoveDown", QT_TR_NOOP("tooltip Color Adjust Window Move Layer Down"), false);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    moves->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    moves->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    moves->addStretch(1);
    head->addLayout(moves);

    // Tool row.
    m_pToolRow = part();
    auto *tools = new QHBoxLayout(m_pToolRow);
    const QMargins tm = tools->contentsMargins();
    // The side margins stay as the style gives them; the vertical ones go, so the row sits close
    // to its neighbours.
    tools->setContentsMargins(tm.left(), 0, tm.right(), 0);
    m_pInvertButton = button(m_pToolRow, true, S(34), "CM_Invert", QT_TR_NOOP("tooltip Color Adjust Window Invert Source Color"), true);
    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    tools->addWidget(m_pInvertButton, 0, Qt::AlignLeft);
    tools->addStretch(1);
    m_pCopyButton = button(m_pToolRow, true, S(34), "CM_Copy", QT_TR_NOOP("tooltip Color Adjust Window Copy Layer Data"), false);
    // Connected to pressed, so it acts as soon as the mouse button goes down, unlike the remove
    // and move buttons, which wait for a completed click.
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    tools->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    m_pPasteButton = button(m_pToolRow, true, S(34), "CM_Paste", QT_TR_NOOP("tooltip Color Adjust Window Paste Layer Data"), false);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    tools->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    tools->addStretch(1);
    m_pShowMaskButton = button(m_pToolRow, true, S(34), nullptr, QT_TR_NOOP("tooltip Color Adjust Window Show Modified Mask"), true);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    tools->addWidget(m_pShowMaskButton, 0, Qt::AlignRight);
    m_pSaveMaskButton = button(m_pToolRow, true, S(34), "CM_SaveMask", QT_TR_NOOP("tooltip Color Adjust Window Save Modified Mask"), false);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    tools->addWidget(m_pSaveMaskButton, 0, Qt::AlignRight);

    // Parameter area.
    m_pParameters = part();
    auto *params = new QVBoxLayout(m_pParameters);
    params->addSpacing(10);
    auto *areaLabel = new QLabel(tr("Parameterbereich"), m_pParameters);
    areaLabel->setToolTip(tip(QT_TR_NOOP("tooltip Color Adjust Window Parameters Area")));
    areaLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    areaLabel->setAlignment(Qt::AlignCenter);
    areaLabel->setFont(QFont(QStringLiteral("Arial"), 10));
    params->addWidget(areaLabel);
    params->addSpacing(2);
    // The argument is both the source of the settings and the first parent; adding the circle to
    // the layout below then moves it under m_pParameters.
    m_pColorImage = new CColorImage(this);
    m_pColorImage->setFixedSize(circle, circle);
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    params->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    params->addSpacing(10);
    m_pSrcHeadline = new CHeadlineButton(tr("Quell Parameter"), m_pParameters);
    m_pSrcHeadline->setToolTip(tip(QT_TR_NOOP("tooltip Color Adjust Window Show Source Base Parameters")));
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    params->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(0, m_pParameters);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    params->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
    params->addSpacing(10);
    // Builds a slider with the shared look; the slot is passed as a member pointer and called on
    // this layer. The default sits in the middle of the range, so it is 50 for 0 to 100 and 0 for
    // -100 to 100.
    auto slider = [&](const QString &title, const QString &minText, const QString &maxText, int min, int max,
                      const char *gradient, const char *key, void (CColorLayer::*slot)()) {
        auto *s = new GUI::CSlider(m_pParameters, title, minText, maxText, QStringLiteral("%"), min, max, -1);
        s->SetGradient(QString::fromLatin1(gradient));
        s->setFixedWidth(sliderWidth);
        s->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        s->setToolTip(tip(key));
        s->SetDefaultValueRel(0.5f);
        s->SetTracking(false);
        connect(s, &GUI::CSlider::SigControlFinished, this, slot);
        params->addWidget(s, 0, Qt::AlignHCenter);
        return s;
    };
    m_pSoftnessSlider = slider(tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), 0, 100,
                               "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
                               "#3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                               "stop:0.82 #bfbfbf, stop:1 #3f3f3f",
                               QT_TR_NOOP("tooltip Color Adjust Window Source Softness"), &CColorLayer::OnSrcSoftness);
    params->addSpacing(15);
    m_pDstHeadline = new CHeadlineButton(tr("Ziel Parameter"), m_pParameters);
    m_pDstHeadline->setIcon(QIcon::fromTheme(QStringLiteral("CM_DestParamCopy")));
    m_pDstHeadline->setToolTip(tip(QT_TR_NOOP("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    params->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(1, m_pParameters);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    params->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
    params->addSpacing(15);
    // Shows -100 to 100 while the setting holds 0 to 1, so position 0 stands for 0.5 and position
    // 50 for 0.75.
    m_pSatContrastSlider = slider(tr("Ziel Sättigungs Kontrast"), QString(), QString(), -100, 100,
                                  "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, "
                                  "stop:0.500 #7fbf7f, stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, "
                                  "stop:1.000 #7f7fff",
                                  QT_TR_NOOP("tooltip Color Adjust Window Destination Saturation Contrast"),
                                  &CColorLayer::OnDstSatContrast);
    m_pValContrastSlider = slider(tr("Ziel Belichtungs Kontrast"), QString(), QString(), -100, 100,
                                  "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 "
                                  "#8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, "
                                  "stop:1.0 #afafaf",
                                  QT_TR_NOOP("tooltip Color Adjust Window Destination Value Contrast"),
                                  &CColorLayer::OnDstValContrast);
    params->addSpacing(10);
    m_pResetButton = button(m_pParameters, true, S(34), "CM_Reset", QT_TR_NOOP("tooltip Color Adjust Window Reset Color Settings"), false);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
    params->addWidget(m_pResetButton, 0, Qt::AlignLeft);
}

// Puts the layer back to closed, not picking and default settings. It emits no SigUpdate and
// leaves the widgets other than the swatches alone, so they show old values until UpdateControls
// runs. The layer's index is kept.
void CColorLayer::ResetState()
{
    m_bOpen = false;
    m_bPickSrc = false;
    m_bPickDst = false;
    // Signals are blocked so that setting the colour cannot look like a choice by the user.
    m_pSrcSwatch->blockSignals(true);
    m_pSrcSwatch->SetColor(QColor(0, 0, 0));
    m_pSrcSwatch->blockSignals(false);
    m_pDstSwatch->blockSignals(true);
    m_pDstSwatch->SetColor(QColor(0, 0, 0));
    m_pDstSwatch->blockSignals(false);
    m_Settings.Reset();
}

// Counts from 0, so the first layer is Layer0 although GetNumberText shows it as 1. A negative
// index means the layer has no place in the list, and the name is empty.
QString CColorLayer::GetGroupName() const
{
    return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

QString CColorLayer::GetNumberText(int n) const
{
    // A negative argument asks for the layer's own number; if its index is negative as well, the
    // text is empty.
    if (n < 0)
        n = m_iIndex;
    return n < 0 ? QString() : QStringLiteral("%1.").arg(n + 1);
}

// Distance from the source hue down to the lower bound, counted across red if need be: hue 0.1 and
// bound 0.9 give 0.1 + 1 - 0.9 = 0.2. The result is positive; callers add the minus sign.
float CColorLayer::GetHueLowerSpan() const
{
    const float h = m_Settings.m_fSrcHue, lo = m_Settings.m_fSrcHueMin;
    return lo > h ? h + 1.0f - lo : WrapUnit(h - lo);
}

// The same measure upwards: hue 0.9 and bound 0.1 give 0.1 + 1 - 0.9 = 0.2.
float CColorLayer::GetHueUpperSpan() const
{
    const float h = m_Settings.m_fSrcHue, hi = m_Settings.m_fSrcHueMax;
    return h > hi ? hi + 1.0f - h : WrapUnit(hi - h);
}

// Stores the present source colour as the one to return to; UpdateControls passes these values on
// as slider defaults.
void CColorLayer::SetSrcResetValues()
{
    m_Settings.m_fSrcHueReset = clamp01(m_Settings.m_fSrcHue);
    m_Settings.m_fSrcSatReset = clamp01(m_Settings.m_fSrcSat);
    m_Settings.m_fSrcValReset = clamp01(m_Settings.m_fSrcVal);
    std::printf("ColorModule::CColorLayer::SetSrcResetValues()\n");
}

// Counterpart for the destination. OnDstHeadline calls it before or after its copy, and that order
// decides which colour is stored.
void CColorLayer::SetDstResetValues()
{
    m_Settings.m_fDstHueReset = clamp01(m_Settings.m_fDstHue);
    m_Settings.m_fDstSatReset = clamp01(m_Settings.m_fDstSat);
    m_Settings.m_fDstValReset = clamp01(m_Settings.m_fDstVal);
    std::printf("ColorModule::CColorLayer::SetDstResetValues()\n");
}

// Does nothing without an owner, a module or a shortcut. The shortcut is reached through the
// module and not kept per layer, so one layer ending its pick also switches it off for another.
void CColorLayer::setPickingShortcut(bool enabled)
{
    CColorModule *module = m_pOwner ? m_pOwner->Module() : nullptr;
    if (module && module->PickingShortcut() && module->PickingShortcut()->isEnabled() != enabled)
        module->PickingShortcut()->setEnabled(enabled);
}

void CColorLayer::setWheelDisplay(bool on)
{
    CColorModule *module = m_pOwner ? m_pOwner->Module() : nullptr;
    if (module && module->Image())
        module->Image()->SetDestinationPicking(on);
}

void CColorLayer::UpdateColorFields()
{
    // Hue 1 is the same red as hue 0 and is folded onto it. The values are cut to 0 to 1 because
    // QColor returns an invalid colour for anything outside.
    const QColor src = QColor::fromHsvF(clamp01(m_Settings.m_fSrcHue) >= 1.0f ? 0.0f : clamp01(m_Settings.m_fSrcHue),
                                        clamp01(m_Settings.m_fSrcSat), clamp01(m_Settings.m_fSrcVal), 1.0f);
    const QColor dst = QColor::fromHsvF(clamp01(m_Settings.m_fDstHue) >= 1.0f ? 0.0f : clamp01(m_Settings.m_fDstHue),
                                        clamp01(m_Settings.m_fDstSat), clamp01(m_Settings.m_fDstVal), 1.0f);
    m_pSrcSwatch->setEnabled(m_Settings.m_bActive);
    m_pSrcSwatch->SetColor(src);
    m_pDstSwatch->setEnabled(m_Settings.m_bActive);
    m_pDstSwatch->SetColor(dst);
    const QString srcText = tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3").arg(src.red()).arg(src.green()).arg(src.blue());
    const QString dstText = tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3").arg(dst.red()).arg(dst.green()).arg(dst.blue());
    m_pSrcSwatch->setToolTip(GUI::ToolTipHtml(QStringLiteral("<p style='white-space:pre'>") + srcText));
    m_pDstSwatch->setToolTip(GUI::ToolTipHtml(QStringLiteral("<p style='white-space:pre'>") + dstText +
                                              QStringLiteral("</p></H4><p></p>")));
}

// Carries the settings into the widgets and must not change the settings in return. The headline
// row comes first, as it shows in closed layers too.
void CColorLayer::UpdateControls()
{
    UpdateColorFields();
    GUI::SetButtonChecked(m_pOpenButton, m_bOpen, true);
    m_pOpenButton->setIcon(QIcon::fromTheme(m_bOpen ? QStringLiteral("CM_CloseLayer") : QStringLiteral("CM_OpenLayer")));
    m_pNumberLabel->setText(GetNumberText(-1));
    m_pActiveCheckBox->SetValue(m_Settings.m_bActive, true);
    GUI::SetButtonChecked(m_pPickSrcButton, m_bPickSrc, true);
    m_pSrcSwatch->setEnabled(m_Settings.m_bActive);
    m_pDstSwatch->setEnabled(m_Settings.m_bActive);
    m_pPickDstButton->setEnabled(m_Settings.m_bActive);
    GUI::SetButtonChecked(m_pPickDstButton, m_bPickDst, true);
    // Without an owner the layer counts as the sole one. In a list of three, index 0 can just go
    // down and index 2 just up.
    const int count = m_pOwner ? m_pOwner->LayerCount() : 1;
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));
    m_pToolRow->setVisible(m_bOpen);
    m_pParameters->setVisible(m_bOpen);
    m_pParameters->setEnabled(m_Settings.m_bActive);
    // The widgets from here on sit in the parts just hidden, so a closed layer skips the work.
    // They may hold old values until this runs with the layer open.
    if (!m_bOpen)
        return;
    m_pInvertButton->setEnabled(m_Settings.m_bActive);
    GUI::SetButtonChecked(m_pInvertButton, m_Settings.m_bInverted, true);
    m_pPasteButton->setEnabled(m_pOwner && m_pOwner->HasClipboard());
    m_pShowMaskButton->setEnabled(m_Settings.m_bActive);
    GUI::SetButtonChecked(m_pShowMaskButton, m_Settings.m_bShowModifiedMask, true);
    m_pShowMaskButton->setIcon(QIcon::fromTheme(m_Settings.m_bShowModifiedMask ? QStringLiteral("CM_ShowMask")
                                                                                : QStringLiteral("CM_ShowMask_disabled")));
    m_pSaveMaskButton->setEnabled(m_Settings.m_bActive);
    m_pSrcHeadline->setIcon(QIcon::fromTheme(m_Settings.m_bShowSrcBaseCtrls ? QStringLiteral("CM_SourceShowValues_on")
                                                                           : QStringLiteral("CM_SourceShowValues_off")));
    m_pSrcControls->setVisible(m_Settings.m_bShowSrcBaseCtrls);
    SetHueSlider(m_pSrcControls->m_pHueSlider, clamp01(m_Settings.m_fSrcHue), true);
    // The reset hue goes through the same scale as the value; otherwise the default could lie a
    // step away from the position of an equal hue.
    m_pSrcControls->m_pHueSlider->SetDefaultValue(
        Helper::InterpolateInt(m_pSrcControls->m_pHueSlider->GetMinimum(), m_pSrcControls->m_pHueSlider->GetMaximum(),
                               clamp01(m_Settings.m_fSrcHueReset) * kHueScale));
    setFraction(m_pSrcControls->m_pSatSlider, m_Settings.m_fSrcSat, true);
    setFractionDefault(m_pSrcControls->m_pSatSlider, m_Settings.m_fSrcSatReset);
    setFraction(m_pSrcControls->m_pValSlider, m_Settings.m_fSrcVal, true);
    setFractionDefault(m_pSrcControls->m_pValSlider, m_Settings.m_fSrcValReset);
    m_pSoftnessSlider->SetValueRel(m_Settings.m_fSrcSoftness, true);
    const bool differ = HueFromSlider(m_pSrcControls->m_pHueSlider) != HueFromSlider(m_pDstControls->m_pHueSlider) ||
                        sliderFraction(m_pSrcControls->m_pSatSlider) != sliderFraction(m_pDstControls->m_pSatSlider) ||
                        sliderFraction(m_pSrcControls->m_pValSlider) != sliderFraction(m_pDstControls->m_pValSlider);
    m_pDstHeadline->setEnabled(differ);
    SetHueSlider(m_pDstControls->m_pHueSlider, clamp01(m_Settings.m_fDstHue), true);
    m_pDstControls->m_pHueSlider->SetDefaultValue(
        Helper::InterpolateInt(m_pDstControls->m_pHueSlider->GetMinimum(), m_pDstControls->m_pHueSlider->GetMaximum(),
                               clamp01(m_Settings.m_fDstHueReset) * kHueScale));
    setFraction(m_pDstControls->m_pSatSlider, m_Settings.m_fDstSat, true);
    setFractionDefault(m_pDstControls->m_pSatSlider, m_Settings.m_fDstSatReset);
    setFraction(m_pDstControls->m_pValSlider, m_Settings.m_fDstVal, true);
    setFractionDefault(m_pDstControls->m_pValSlider, m_Settings.m_fDstValReset);
    // Silently: showing a layer must never write the sliders' quantised
    // positions back into its stored contrasts.
    m_pSatContrastSlider->SetValueRel(m_Settings.m_fDstSatContrast, true);
    m_pValContrastSlider->SetValueRel(m_Settings.m_fDstValContrast, true);
    // Compared with freshly built settings, the same that OnReset copies from, so the button is
    // enabled just when the colours differ from the defaults.
    m_pResetButton->setEnabled(!m_Settings.IsColorEqual(SColorLayerSettings()));
}

void CColorLayer::Open()
{
    if (m_bOpen)
        return;
    // The loop reaches this layer too, but there OnOpen(false) returns at once because m_bOpen is
    // still false. Setting the flag first would make the layer close itself.
    if (m_pOwner)
        for (int i = 0; i < m_pOwner->LayerCount(); ++i)
            m_pOwner->Layer(i)->OnOpen(false);
    m_bOpen = true;
    // 115 is 51 with the bit 0x40 added, the same number that OnOpen puts together from its mask.
    emit SigUpdate(m_Settings.m_bShowModifiedMask ? 115 : 51);
    adjustSize();
}

// Ends either kind of picking and does nothing if none is going on. The flags are cleared before
// the signal, so a handler that refreshes the buttons sees the final state.
void CColorLayer::EndPicking()
{
    if (m_bPickSrc) {
        setPickingShortcut(false);
        m_bPickSrc = false;
        emit SigUpdate(99);
    }
    if (m_bPickDst) {
        setPickingShortcut(false);
        m_bPickDst = false;
        // The display on the module's image belongs to destination picking alone, so the branch
        // for the source leaves it as it is.
        setWheelDisplay(false);
        emit SigUpdate(99);
    }
}

void CColorLayer::OnOpen(bool bState)
{
    // A layer already in the wanted state stops here. This also ends the calls that layers make to
    // each other when one of them opens.
    if (bState == m_bOpen)
        return;
    // The extra bit comes in when the layer opens with its mask switched on: 51 | 0x40 = 115.
    // Closing sends 35 whatever the mask setting.
    const uint mask = bState && m_Settings.m_bShowModifiedMask ? 0x40 : 0;
    if (bState && m_pOwner)
        for (int i = 0; i < m_pOwner->LayerCount(); ++i)
            m_pOwner->Layer(i)->OnOpen(false);
    // Set after the loop, which would otherwise close this layer again.
    m_bOpen = bState;
    emit SigUpdate(bState ? (51 | mask) : 35);
    adjustSize();
}

void CColorLayer::OnPickSrcColor(bool bState)
{
    if (bState == m_bPickSrc)
        return;
    setPickingShortcut(bState);
    // Other picks are ended before the own flag is set, or the new pick could be ended along with
    // them. EndPicking switches the shortcut off, so it has to be switched on again afterwards.
    if (bState && m_pOwner)
        m_pOwner->EndPickingAll();
    m_bPickSrc = bState;
    if (bState)
        setPickingShortcut(true);
    emit SigUpdate(99);
}

void CColorLayer::OnPickDstColor(bool bState)
{
    if (bState == m_bPickDst)
        return;
    setPickingShortcut(bState);
    if (bState && m_pOwner)
        m_pOwner->EndPickingAll();
    m_bPickDst = bState;
    if (bState)
        setPickingShortcut(true);
    // Comes after EndPickingAll for the same reason as the shortcut: EndPicking turns this display
    // off when it ends a destination pick.
    setWheelDisplay(bState);
    emit SigUpdate(99);
}

void CColorLayer::OnInvert(bool bState)
{
    m_Settings.m_bInverted = bState;
    emit SigUpdate(115);
}

// Just asks for the move by sending the index; the order of the layers is not changed here.
void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }

void CColorLayer::OnCopy()
{
    if (!m_pOwner)
        return;
    // Takes the whole settings, including switches such as m_bActive and m_bInverted, and not just
    // the colours. UpdateControls enables the paste button by the flag set next.
    m_pOwner->Clipboard() = m_Settings;
    m_pOwner->SetHasClipboard(true);
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    if (!m_pOwner || !m_pOwner->HasClipboard())
        return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"), tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // Replaces everything at once, including whether the layer is active and shows its mask. The
    // index, the open state and the picking flags are members of the layer and stay.
    m_Settings = m_pOwner->Clipboard();
    // The grey picture of an inactive layer is cached and would go on showing the old selection.
    m_pColorImage->InvalidateGrey();
    emit SigUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool bState)
{
    m_Settings.m_bShowModifiedMask = bState;
    emit SigUpdate(bState ? 64 : 4);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    // Goes through CopyColorPart, in contrast to the full assignment in OnPaste, so a reset is
    // confined to the colour part of the settings.
    m_Settings.CopyColorPart(SColorLayerSettings());
    emit SigUpdate(115);
}

void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

void CColorLayer::OnLayerActive(bool bState)
{
    // A call with the state already stored ends here without a signal.
    if (bState == m_Settings.m_bActive)
        return;
    m_Settings.m_bActive = bState;
    if (!bState && m_bPickSrc) {
        setPickingShortcut(false);
        m_bPickSrc = false;
        emit SigUpdate(99);
    }
    emit SigUpdate(99);
}

// Passes the circle's signal on unchanged, so a listener needs to connect to the layer alone.
void CColorLayer::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CColorLayer::OnSrcHeadline()
{
    m_Settings.m_bShowSrcBaseCtrls = !m_Settings.m_bShowSrcBaseCtrls;
    adjustSize();
    emit SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    // Moves the whole window with the hue: the spans are measured from the old hue and handed over
    // as offsets, negative below and positive above. Hue 0.5 with bounds 0.4 and 0.7 passes -0.1
    // and 0.2 wherever the slider now stands.
    const SColorLayerSettings &s = m_Settings;
    m_Settings.SetSourceSelection(HueFromSlider(m_pSrcControls->m_pHueSlider), s.m_fSrcSat, s.m_fSrcVal,
                                  -GetHueLowerSpan(), GetHueUpperSpan(), -clamp01(s.m_fSrcSat - s.m_fSrcSatMin),
                                  clamp01(s.m_fSrcSatMax - s.m_fSrcSat));
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSat()
{
    const SColorLayerSettings &s = m_Settings;
    const float c = clamp01(s.m_fSrcSatMax - s.m_fSrcSatMin) / 2.0f;
    // Limits the centre so that both edges stay within 0.1 to 1, as CColorImage::MoveWindow does.
    // Bounds 0.3 and 0.7 give c = 0.2 and limits of 0.3 and 0.8, so a slider at 0.95 counts as
    // 0.8.
    const float lo = c + 0.1f, hi = 1.0f - c;
    float centre = sliderFraction(m_pSrcControls->m_pSatSlider);
    // At full width the limits meet at about 0.55 and rounding may swap them; std::clamp needs
    // them in order.
    centre = lo <= hi ? std::clamp(centre, lo, hi) : std::clamp(centre, hi, lo);
    // The offsets are equal on both sides because the slider's value is taken as the middle of the
    // window.
    m_Settings.SetSourceSelection(s.m_fSrcHue, centre, s.m_fSrcVal, -GetHueLowerSpan(), GetHueUpperSpan(), -c, c);
    emit SigUpdate(115);
}

void CColorLayer::OnSrcVal()
{
    // The value has no window of its own. Hue and saturation are passed on with their present
    // offsets, so the selection stays where it is.
    const SColorLayerSettings &s = m_Settings;
    m_Settings.SetSourceSelection(s.m_fSrcHue, s.m_fSrcSat, sliderFraction(m_pSrcControls->m_pValSlider),
                                  -GetHueLowerSpan(), GetHueUpperSpan(), -clamp01(s.m_fSrcSat - s.m_fSrcSatMin),
                                  clamp01(s.m_fSrcSatMax - s.m_fSrcSat));
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSoftness()
{
    m_Settings.m_fSrcSoftness = clamp01(m_pSoftnessSlider->GetValueRel());
    emit SigUpdate(115);
}

// Takes over hue, saturation and value alone; the destination contrasts stay as they are.
void CColorLayer::copySourceToDestination()
{
    m_Settings.m_fDstHue = clamp01(m_Settings.m_fSrcHue);
    m_Settings.m_fDstSat = clamp01(m_Settings.m_fSrcSat);
    m_Settings.m_fDstVal = clamp01(m_Settings.m_fSrcVal);
}

void CColorLayer::OnDstHeadline()
{
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"), tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The order decides which colour the destination sliders get as default. The first time it is
    // the copied source colour; later it is the destination colour about to be replaced, so that
    // one can be brought back. With source hue 0.2 and destination hue 0.6, a first copy stores
    // 0.2 and a later one 0.6.
    if (m_Settings.m_bDstFirstSet) {
        copySourceToDestination();
        SetDstResetValues();
        m_Settings.m_bDstFirstSet = false;
    } else {
        SetDstResetValues();
        copySourceToDestination();
    }
    emit SigUpdate(35);
}

void CColorLayer::OnDstHue()
{
    // The destination is a single colour without a window, so the value goes straight into the
    // settings. The destination sliders send 99, the source sliders 115, which has the bit 0x10 in
    // addition.
    m_Settings.m_fDstHue = clamp01(HueFromSlider(m_pDstControls->m_pHueSlider));
    emit SigUpdate(99);
}

void CColorLayer::OnDstSat()
{
    // Runs over the full 0 to 1, without the lower limit of 0.1 that the source window has.
    m_Settings.m_fDstSat = clamp01(sliderFraction(m_pDstControls->m_pSatSlider));
    emit SigUpdate(99);
}

void CColorLayer::OnDstVal()
{
    m_Settings.m_fDstVal = clamp01(sliderFraction(m_pDstControls->m_pValSlider));
    emit SigUpdate(99);
}

void CColorLayer::OnDstSatContrast()
{
    // The relative position is stored and not the number shown: -100 gives 0, 0 gives 0.5 and 100
    // gives 1.
    m_Settings.m_fDstSatContrast = clamp01(m_pSatContrastSlider->GetValueRel());
    emit SigUpdate(99);
}

void CColorLayer::OnDstValContrast()
{
    // Stored in the same way as the saturation contrast, so UpdateControls can hand it straight
    // back to SetValueRel.
    m_Settings.m_fDstValContrast = clamp01(m_pValContrastSlider->GetValueRel());
    emit SigUpdate(99);
}

} // namespace ColorModule
