#include "windows/painter/CSelectivePainter.h"

#include "windows/painter/CSePa_CentralControls.h"
#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_TexturePage.h"
#include "windows/painter/CSePa_TypeControlStack.h"
#include "windows/painter/CSePa_Radar.h"
#include "windows/painter/CSePa_SideControls.h"
#include "windows/painter/CSePa_Widgets.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIStyle.h"
#include "gui/GUIQueries.h"
#include "model/painter/CSelectivePainterModel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

CSelectivePainter::CSelectivePainter(CSelectivePainterModel *model, QWidget *parent)
    : GUI::CDialog(parent), m_pModel(model)
{
    setObjectName(QStringLiteral("selective_painter_window"));
    setWindowTitle(tr("Selective Painter Window"));
    setModal(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize s = screen ? screen->size() : QSize(800, 600);
    setFixedSize(int(s.width() * 0.9), int(s.height() * 0.9));

    m_pImage = new CSePa_Image(model, this);
    m_pPaintControls = new CSePa_PaintControls(model, this);
    // The mask controls are the right-hand column's scroll area and build
    // their content, the type pages included, inside it.
    m_pMaskControls = new CSePa_MaskControls(model, this);
    m_pTypeControls = m_pMaskControls->TypeControlStack();
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(m_pPaintControls);
    // The central controls hold the painting view, the texture selector and the colour wheel.
    m_pCentral = new CSePa_CentralControls(m_pImage, this);
    left->addWidget(m_pCentral, 1);
    columns->addLayout(left, 1);
    // Right-hand column: radar and zoom, mask display, mask controls with
    // the selected type's page, close.
    m_pMainControls = new CSePa_MainControls(model, m_pImage, this);
    m_pMaskDisplay = new CSePa_MaskDisplayControls(model, this);
    m_pPageControls = new CSePa_PageControls(this);
    auto *right = new QVBoxLayout;
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplay);
    right->addWidget(m_pMaskControls, 1);
    right->addWidget(m_pPageControls);
    columns->addLayout(right);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplay, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPageControls, &CSePa_PageControls::SigClose, this, &CSelectivePainter::OnClose);
    // The mask, overlay and brush pictures take the display controls' colour.
    // The model may outlive the dialog (or go first, with the main window):
    // without the block it falls back to its own default colour.
    m_pModel->Masks().SetMaskColorSource([display = QPointer<CSePa_MaskDisplayControls>(m_pMaskDisplay)] {
        return display ? display->GetMaskColor() : CSePa_MaskDisplayControls::MaskColor(3);
    });
    m_pImage->SetMaskOpacitySource([this] { return m_pMaskDisplay->GetDisplayOpacity(); });

    connect(m_pImage, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, &m_pModel->Masks(), &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentral, &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentral,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pImage, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    connect(m_pCentral, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentral, &CSePa_CentralControls::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentral, &CSePa_CentralControls::OnResetSelector);
    connect(m_pCentral->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(&m_pModel->Masks(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_pModel->Painter(), &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_pModel->Painter(), &CSePa_Painter::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
}

CSelectivePainter::~CSelectivePainter() = default;

CSePa_ScrollArea *CSelectivePainter::MaskScrollArea() const { return m_pMaskControls; }

void CSelectivePainter::SetWindowServices(ISePa_WindowServices *services)
{
    m_pCentral->SetServices(services);
    m_pTypeControls->SetServices(services);
}

void CSelectivePainter::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    registry->SetGroup(QStringLiteral("SelectivePainter"));
    m_pMaskDisplay->CreateShortcuts(registry);
    m_pImage->CreateShortcuts(registry);
    // Paint controls: the mode buttons and single steps of the sliders.
    static const char *const modes[] = {"paintModeAdd",          "paintModeAddClip", "paintModeSubtract",
                                        "paintModeSubtractClip", "paintModeSmooth",  "paintModePick",
                                        "paintModeFill"};
    for (int id = 0; id < 7; ++id)
        if (QShortcut *s = registry->CreateShortcut(m_pPaintControls, QLatin1String(modes[id]), 0))
            connect(s, &QShortcut::activated, m_pPaintControls->ModeButton(id), &QPushButton::click);
    // Brush mode buttons: fill and raycast.
    static const char *const brushModes[] = {"brushModeFill", "brushModeRaycast"};
    for (int id = 0; id < 2; ++id)
        if (QShortcut *s = registry->CreateShortcut(m_pPaintControls, QLatin1String(brushModes[id]), 0))
            connect(s, &QShortcut::activated, m_pPaintControls->BrushModeButton(id), &QPushButton::click);
    struct SStep {
        const char *name;
        int slider;
        QAbstractSlider::SliderAction action;
    };
    const SStep steps[] = {{"brushSizePlusA", CSePa_PaintControls::eSize, QAbstractSlider::SliderSingleStepAdd},
                           {"brushSizeMinusA", CSePa_PaintControls::eSize, QAbstractSlider::SliderSingleStepSub},
                           {"brushSizePlusB", CSePa_PaintControls::eSize, QAbstractSlider::SliderSingleStepAdd},
                           {"brushSizeMinusB", CSePa_PaintControls::eSize, QAbstractSlider::SliderSingleStepSub},
                           {"brushOpacityPlus", CSePa_PaintControls::eOpacity, QAbstractSlider::SliderSingleStepAdd},
                           {"brushOpacityMinus", CSePa_PaintControls::eOpacity, QAbstractSlider::SliderSingleStepSub},
                           {"brushEdgeDetectPlus", CSePa_PaintControls::eEdgeDetect,
                            QAbstractSlider::SliderSingleStepAdd},
                           {"brushEdgeDetectMinus", CSePa_PaintControls::eEdgeDetect,
                            QAbstractSlider::SliderSingleStepSub},
                           {"brushSoftnessPlus", CSePa_PaintControls::eSoftness, QAbstractSlider::SliderSingleStepAdd},
                           {"brushSoftnessMinus", CSePa_PaintControls::eSoftness,
                            QAbstractSlider::SliderSingleStepSub}};
    for (const SStep &step : steps)
        if (QShortcut *s = registry->CreateShortcut(m_pPaintControls, QLatin1String(step.name), 0)) {
            QSlider *slider = m_pPaintControls->Slider(step.slider);
            const QAbstractSlider::SliderAction action = step.action;
            connect(s, &QShortcut::activated, slider, [slider, action] { slider->triggerAction(action); });
        }
    // Mask operations bar: undo and redo.
    m_pMaskControls->CreateShortcuts(registry);
}

void CSelectivePainter::OnClose() { accept(); }

const SSePa_EffectParams &CSelectivePainter::GetEffectParams() const { return m_pModel->Painter().GetEffectParams(); }

bool CSelectivePainter::Init(int typeFlags)
{
    std::printf("CSelectivePainter::Init() -> Flags: %d\n", typeFlags);
    m_pCentral->Init();
    m_pImage->Reset();
    try {
        m_pModel->tBeginSession(typeFlags);
    } catch (const std::exception &e) {
        GUI::ShowSystemError(e);
        return false;
    }
    m_pMaskControls->SetEnabledTypes(quint32(typeFlags));
    const int first = m_pMaskControls->FirstEnabledTypeIndex();
    if (first < 0 || first >= kSePa_MaskTypeCount) {
        // No type of the flags has a mask in this edition: nothing to paint.
        std::printf("CSelectivePainter::Init() -> No mask type available.\n");
        m_pModel->EndSession();
        return false;
    }
    // The first enabled type and its first mask; the block selects them
    // again each time it is shown.
    m_pMaskControls->InitTypeSelector();
    m_pPaintControls->Init();
    m_pMainControls->Init();
    SSePa_BrushArea whole;
    m_pModel->Painter().CalcResult(whole);
    OnUpdate(kSePa_UpdateImage);
    return true;
}

void CSelectivePainter::FinishShow()
{
    m_pMainControls->StoreRadarState();
    m_pMainControls->Radar()->Reset();
    m_pPaintControls->OnStopPainting();
    m_pModel->EndSession();
    m_pImage->ReleaseDisplay();
}

bool CSelectivePainter::Show(int typeFlags)
{
    if (!Init(typeFlags)) {
        m_pMainControls->StoreRadarState();
        return false;
    }
    const bool byUser = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    FinishShow();
    std::printf("CSelectivePainter::Show() -> Return value: %d\n", byUser ? 1 : 0);
    return byUser;
}

void CSelectivePainter::Clear()
{
    m_pPaintControls->OnStopPainting();
    m_pImage->Reset();
    m_pMaskDisplay->Reset();
    m_pModel->Clear();
    m_pTypeControls->ResetPageThumbnails();
    OnUpdate(0);
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    // A block's refresh may report back; one pass at a time.
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    m_pImage->Update(flags);
    m_pMainControls->UpdateControls(flags);
    m_pMaskDisplay->UpdateControls();
    m_pPaintControls->Update();
    m_pMaskControls->Update();
    m_pTypeControls->Update(flags);
    // While the texture selector or the colour wheel is open the masks stay
    // as they are; while a mask is picked from the image the mask controls
    // and the close button rest (the mask controls keep their scroll position).
    const bool viewShown = m_pCentral->CurrentPage() == CSePa_CentralControls::ePaintingView;
    const bool free = m_pModel->Painter().GetMode() != 7;
    m_pMaskControls->setEnabled(viewShown && free);
    m_pPaintControls->setEnabled(viewShown);
    m_pTypeControls->setEnabled(viewShown && free);
    m_pPageControls->setEnabled(free);
    m_bUpdating = false;
}

void CSelectivePainter::reject()
{
    // The texture selector and the colour wheel close themselves (Escape
    // goes to them); the dialog stays.
    if (m_pCentral->CurrentPage() != CSePa_CentralControls::ePaintingView)
        return;
    // Escape while painting ends painting; the dialog stays open.
    if (m_pModel->Painter().GetMode() != 0) {
        m_pPaintControls->OnStopPainting();
        return;
    }
    GUI::CDialog::reject();
}

void CSelectivePainter::showEvent(QShowEvent *event)
{
    GUI::CDialog::showEvent(event);
    OnUpdate(kSePa_UpdateImage | kSePa_UpdateRadar);
    emit SigResetSelector();
}
