#include "CSelectivePainter.h"

#include "CSePa_Widgets.h"
#include "GUIQueries.h"
#include "painter/CSelectivePainterModel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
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
    left->addWidget(m_pImage, 1);
    columns->addLayout(left, 1);
    columns->addWidget(m_pMaskControls);
    m_pMaskControls->setFixedWidth(250);

    connect(m_pImage, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(&m_pModel->Masks(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_pModel->Painter(), &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_pModel->Painter(), &CSePa_Painter::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
}

CSelectivePainter::~CSelectivePainter() = default;

const SSePa_EffectParams &CSelectivePainter::GetEffectParams() const { return m_pModel->Painter().GetEffectParams(); }

bool CSelectivePainter::Init(int typeFlags)
{
    std::printf("CSelectivePainter::Init() -> Flags: %d\n", typeFlags);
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
    m_bUpdating = false;
}

void CSelectivePainter::reject()
{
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
}
