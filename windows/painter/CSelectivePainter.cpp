#include "CSelectivePainter.h"

#include "CSePa_CentralControls.h"
#include "CSePa_CompositePage.h"
#include "CSePa_TexturePage.h"
#include "CSePa_TypeControlStack.h"
#include "CSePa_Widgets.h"
#include "GUIQueries.h"
#include "GUIStyle.h"
#include "painter/CSelectivePainterModel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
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
    m_pMaskControls = new CSePa_MaskControls(model, this);
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(m_pPaintControls);
    // The central controls hold the painting view, the texture selector and the colour wheel.
    m_pCentral = new CSePa_CentralControls(m_pImage, this);
    left->addWidget(m_pCentral, 1);
    columns->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_pMaskControls);
    // The selected type's page scrolls when the column is too short for it.
    m_pTypeControls = new CSePa_TypeControlStack(model);
    auto *pageScroll = new QScrollArea(this);
    pageScroll->setObjectName(QStringLiteral("SP_TypePages"));
    pageScroll->setWidget(m_pTypeControls);
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    pageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    right->addWidget(pageScroll, 1);
    columns->addLayout(right);
    // The right-hand blocks are as wide as the page thumbnails need.
    const int rightWidth = SePa_RadarWidth() + GUI::ScaleForScreen(20) + GUI::ScaleForScreen(10);
    m_pMaskControls->setFixedWidth(rightWidth);
    pageScroll->setFixedWidth(rightWidth);

    connect(m_pImage, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentral, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentral, &CSePa_CentralControls::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentral, &CSePa_CentralControls::OnResetSelector);
    connect(m_pTypeControls, &CSePa_TypeControlStack::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pTypeControls, &CSePa_TypeControlStack::SigSelectTexture, m_pCentral,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pCentral->Selector(), &CSePa_Selector::SigTextureSelect, m_pTypeControls->TexturePage(),
            &CSePa_TexturePage::TXT_OnSelect);
    connect(&m_pModel->Masks(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_pModel->Painter(), &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_pModel->Painter(), &CSePa_Painter::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
}

CSelectivePainter::~CSelectivePainter() = default;

void CSelectivePainter::SetWindowServices(ISePa_WindowServices *services)
{
    m_pCentral->SetServices(services);
    m_pTypeControls->SetServices(services);
}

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
    if (m_pMaskControls->Init(typeFlags) == 0) {
        // No type of the flags has a mask in this edition: nothing to paint.
        std::printf("CSelectivePainter::Init() -> No mask type available.\n");
        m_pModel->EndSession();
        return false;
    }
    m_pPaintControls->Init();
    SSePa_BrushArea whole;
    m_pModel->Painter().CalcResult(whole);
    OnUpdate(kSePa_UpdateImage);
    return true;
}

void CSelectivePainter::FinishShow()
{
    m_pPaintControls->OnStopPainting();
    m_pModel->EndSession();
    m_pImage->ReleaseDisplay();
}

bool CSelectivePainter::Show(int typeFlags)
{
    if (!Init(typeFlags))
        return false;
    const bool byUser = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    FinishShow();
    std::printf("CSelectivePainter::Show() -> Return value: %d\n", byUser ? 1 : 0);
    return byUser;
}

void CSelectivePainter::Clear()
{
    m_pPaintControls->OnStopPainting();
    m_pImage->Reset();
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
    m_pPaintControls->Update();
    m_pMaskControls->Update();
    m_pTypeControls->Update(flags);
    // While the texture selector or the colour wheel is open the masks stay as they are.
    const bool viewShown = m_pCentral->CurrentPage() == CSePa_CentralControls::ePaintingView;
    m_pMaskControls->setEnabled(viewShown);
    m_pPaintControls->setEnabled(viewShown);
    m_pTypeControls->setEnabled(viewShown);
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
