/*
 * Builds a stack of one page per mask type behind an empty page 0 and shows the page of the
 * selected mask while that mask is active. Update reads the selection from the model, stores the
 * type in m_iCurrentType, lets ShowTypePage turn it into a page index and then refreshes the
 * composite or texture page. The nested pages colour themselves on resize and show, by working out
 * which part of the content widget's gradient lies behind them.
 */
#include "windows/painter/CSePa_TypeControlStack.h"

#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_TexturePage.h"
#include "model/painter/CSelectivePainterModel.h"

#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"

#include <QColor>
#include <QVBoxLayout>

CSePa_TypeControlStack::CSePa_TypeControlStack(CSelectivePainterModel *model, QWidget *parent, QWidget *content)
    : QStackedWidget(parent), m_pModel(model), m_pComposite(nullptr), m_pTexture(nullptr)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // One page more than there are types: page 0 has no content widget and so paints no
    // background, and type t lies on page t + 1. The object name set below must stay equal to the
    // selector in UpdateBackground's sheet.
    for (int page = 0; page <= kSePa_MaskTypeCount; ++page) {
        // The type pages continue the background of the widget they lie in.
        auto *w = new CNestedTypeControl(page == 0 ? nullptr : (content ? content : this), this);
        w->setObjectName(QStringLiteral("TypeControl"));
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        // The composite and texture pages are made inside their nested page:
        // moved in after they are built, they would be styled twice.
        if (page == 1 + eMT_COMPOSITE) {
            m_pComposite = new CSePa_CompositePage(model, w);
            l->addWidget(m_pComposite);
        } else if (page == 1 + eMT_TEXTURE) {
            m_pTexture = new CSePa_TexturePage(model, w);
            l->addWidget(m_pTexture);
        }
        w->setSizePolicy(QSizePolicy::MinimumExpanding, page == 0 ? QSizePolicy::Maximum : QSizePolicy::Ignored);
        addWidget(w);
    }
}

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QWidget *content, QWidget *parent)
    : QWidget(parent), m_pContent(content)
{
}

void CSePa_TypeControlStack::CNestedTypeControl::UpdateBackground()
{
    if (!m_pContent)
        return;
    const float h = float(m_pContent->height());
    if (h <= 0.0f)
        return;
    // mapTo needs the content widget to be an ancestor of this page. The page's upper and lower
    // edge become fractions of the content's height: a page 100 high at y = 300 in a content 400
    // high gives t0 = 0.75 and t1 = 1.0, the lowest quarter of the gradient.
    const float y0 = float(mapTo(m_pContent, QPoint(0, 0)).y());
    const float t0 = y0 / h, t1 = (y0 + float(height())) / h;
    QColor top, bottom;
    if (!GUI::ResolveTokenColor(QStringLiteral("STYLE_BOXCOLOR+1"), &top) ||
        !GUI::ResolveTokenColor(QStringLiteral("STYLE_BOXCOLOR"), &bottom))
        return;
    const QColor start = Helper::InterpolateColor(top, bottom, t0).darker(115);
    const QColor end = Helper::InterpolateColor(top, bottom, t1).darker(115);
    const QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                         "stop: 0 #%1, stop: 1 #%2); }")
                              .arg(start.name().mid(1), end.name().mid(1));
    // Setting a sheet styles the page anew, so an unchanged one is skipped; resizes that keep both
    // colours cost nothing more.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent *event)
{
    UpdateBackground();
    QWidget::resizeEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent *event)
{
    UpdateBackground();
    QWidget::showEvent(event);
}

void CSePa_TypeControlStack::SetServices(ISePa_WindowServices *services) { m_pComposite->SetServices(services); }

void CSePa_TypeControlStack::ShowTypePage(bool active)
{
    // The stored type decides the page, so Update sets m_iCurrentType before it calls this.
    // Without a valid type the target is page 0, even with active set.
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
    // The records are renewed before the pages' Refresh below, for both pages, whichever type is
    // selected.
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
