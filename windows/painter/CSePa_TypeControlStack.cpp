#include "CSePa_TypeControlStack.h"

#include "CSePa_CompositePage.h"
#include "CSePa_TexturePage.h"
#include "painter/CSelectivePainterModel.h"

#include "GUIQueries.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cstdio>

CSePa_TypeControlStack::CSePa_TypeControlStack(CSelectivePainterModel *model, QWidget *parent)
    : QStackedWidget(parent), m_pModel(model), m_pComposite(new CSePa_CompositePage(model)),
      m_pTexture(new CSePa_TexturePage(model))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    for (int page = 0; page <= kSePa_MaskTypeCount; ++page) {
        auto *w = new QWidget(this);
        w->setObjectName(QStringLiteral("TypeControl"));
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        if (page == 1 + eMT_COMPOSITE)
            l->addWidget(m_pComposite);
        else if (page == 1 + eMT_TEXTURE)
            l->addWidget(m_pTexture);
        w->setSizePolicy(QSizePolicy::MinimumExpanding, page == 0 ? QSizePolicy::Maximum : QSizePolicy::Ignored);
        addWidget(w);
    }
    connect(m_pComposite, &CSePa_CompositePage::SigUpdate, this, &CSePa_TypeControlStack::SigUpdate);
    connect(m_pTexture, &CSePa_TexturePage::SigUpdate, this, &CSePa_TypeControlStack::SigUpdate);
    connect(m_pTexture, &CSePa_TexturePage::SigSelectTexture, this, &CSePa_TypeControlStack::SigSelectTexture);
    connect(m_pComposite, &CSePa_CompositePage::SigDefaults, this, &CSePa_TypeControlStack::Common_OnDefaults);
    connect(m_pTexture, &CSePa_TexturePage::SigDefaults, this, &CSePa_TypeControlStack::Common_OnDefaults);
}

void CSePa_TypeControlStack::Common_OnDefaults()
{
    std::printf("CSePa_MaskControls::Common_OnDefaults()\n");
    CSePa_MaskContainer &c = m_pModel->Masks();
    if (!c.IsSelectedMaskValid())
        return;
    if (!GUI::SecurityQuery(this, QCoreApplication::translate("CSePa_MaskControls", "Einstellungen zurücksetzen"),
                            QCoreApplication::translate("CSePa_MaskControls",
                                                        "Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"),
                            QCoreApplication::translate("CSePa_MaskControls", "Ja"),
                            QCoreApplication::translate("CSePa_MaskControls", "Nein"), true, true))
        return;
    c.GetParam(c.GetSelectedMask()).SetDefaults();
    SSePa_BrushArea whole;
    m_pModel->Painter().CalcResult(whole);
    emit SigUpdate(0x01);
}

void CSePa_TypeControlStack::SetServices(ISePa_WindowServices *services) { m_pComposite->SetServices(services); }

void CSePa_TypeControlStack::ShowTypePage(bool active)
{
    const int target = active && m_iCurrentType >= 0 ? m_iCurrentType + 1 : 0;
    if (target == currentIndex())
        return;
    setCurrentIndex(target);
    // Only the current page takes space.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == target ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::Update(quint32 flags)
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    const bool valid = c.IsMasksAvailable() && d.IsValid();
    m_iCurrentType = valid ? d.m_iType : -1;
    if (flags & 0x10) {
        m_pComposite->UpdateImageParam();
        m_pTexture->UpdateTextureParam();
    }
    const SSePa_MaskBufferParam *bp = c.GetBuffer(d).GetParam();
    ShowTypePage(valid && bp && bp->bActive);
    if (m_iCurrentType == eMT_COMPOSITE)
        m_pComposite->Refresh();
    else if (m_iCurrentType == eMT_TEXTURE)
        m_pTexture->Refresh();
}

void CSePa_TypeControlStack::ResetPageThumbnails()
{
    m_pComposite->ResetThumbnail();
    m_pTexture->ResetThumbnail();
}
