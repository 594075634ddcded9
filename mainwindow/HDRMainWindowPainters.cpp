// The geometry painter and the stencil painter: built once before the
// post-processing dock (which opens them), handed to the dock and to the
// post-processing chain (which applies the stencils), and given their
// shortcut groups.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/SelectivePainterLink.h"
#include "mainwindow/SelectivePainterServices.h"

#include "engine/settings/MP_limits.h"
#include "windows/geometry/CGeometryPainter.h"
#include "windows/painter/CSePa_SideControls.h"
#include "windows/painter/CSelectivePainter.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "postprocessing/PostProcessingLinks.h"
#include "windows/stencil/CStencilPainter.h"

#include <QPointer>

namespace {
namespace main_window_painters {

// The dock's painter interface served by the stencil painter; the selective
// painter's part of it clears the painter's model.
class CStencilPainterLink : public QObject, public IPPPainters
{
public:
    CStencilPainterLink(CStencilPainter *painter, CSelectivePainter *selective, QObject *parent)
        : QObject(parent), m_pPainter(painter), m_pSelective(selective)
    {
    }
    bool ShowStencilPainter(std::uint16_t *rgb48, int width, int height) override
    {
        return m_pPainter && m_pPainter->Show(rgb48, width, height);
    }
    void ResetStencilPainter() override
    {
        if (m_pPainter)
            m_pPainter->Reset();
    }
    // The selective painter's dialog paints the model that the chain reads.
    bool HasSelectivePainter() const override { return m_pSelective != nullptr; }
    bool ShowSelectivePainter(int flags) override { return m_pSelective && m_pSelective->Show(flags); }
    void ClearSelectivePainter() override { SelectivePainterLink::clear(); }
    int GetStencilCount() const override { return m_pPainter ? int(m_pPainter->GetStencilCount()) : 0; }
    SPPStencil GetStencil(int j) const override
    {
        SPPStencil out;
        if (!m_pPainter || j < 0)
            return out;
        const SStencilData *d = m_pPainter->GetStencil(unsigned(j));
        out.bFindBestMatch = d->bFindBestMatch;
        out.fRadius = d->fRadius;
        out.fOpacity = d->fOpacity;
        out.dDstX = d->dDstX;
        out.dDstY = d->dDstY;
        out.dSrcX = d->dSrcX;
        out.dSrcY = d->dSrcY;
        return out;
    }
    void SetStencil(int i, const SPPStencil &s) override
    {
        if (!m_pPainter || i < 0)
            return;
        SStencilData d;
        d.bFindBestMatch = s.bFindBestMatch;
        d.fRadius = s.fRadius;
        d.fOpacity = s.fOpacity;
        d.dDstX = s.dDstX;
        d.dDstY = s.dDstY;
        d.dSrcX = s.dSrcX;
        d.dSrcY = s.dSrcY;
        m_pPainter->SetStencil(unsigned(i), d);
    }

private:
    QPointer<CStencilPainter> m_pPainter;
    QPointer<CSelectivePainter> m_pSelective;
};

} // namespace main_window_painters
} // namespace

using namespace main_window_painters;

void HDRMainWindow::createPainterWindows()
{
    auto *geometry = new CGeometryPainter(this);
    geometry->setObjectName(QStringLiteral("geometry_painter_window"));
    geometry->hide();
    m_pGeometryPainter = geometry;
    CGeometryPainter::SetImageSource(
        [this](int *width, int *height) -> const unsigned short * { return getDisplayedResultImage(width, height); });
    HDRPostProcessingDockWidget::SetGeometryPainter(geometry);

    auto *stencil = new CStencilPainter(this);
    stencil->setObjectName(QStringLiteral("stencil_painter_window"));
    stencil->hide();
    m_pStencilPainter = stencil;
    // The video edition has no selective painter: no model, no dialog, no
    // project participant, and so no painter step in the chain.
    if (MP_UI_GetVideoEdition() == 0)
        SelectivePainterLink::create(this);
    CSelectivePainter *selective = nullptr;
    if (CSelectivePainterModel *model = MP_UI_GetVideoEdition() == 0 ? SelectivePainterLink::model() : nullptr) {
        selective = new CSelectivePainter(model, this);
        selective->hide();
        m_pSelectivePainter = selective;
        SelectivePainterServices::install(this, selective);
        CSePa_MainControls::SetCollapsibleStore(&HDRMainWindow::fetchCollapsibleState,
                                                &HDRMainWindow::storeCollapsibleState);
    }

    HDRPostProcessingDockWidget::SetPainters(new CStencilPainterLink(stencil, selective, this));
    PostProcessingLinks::setStencilSource(stencil);

    // The dock and the chain name these windows: they go with this window.
    connect(this, &QObject::destroyed, [] {
        HDRPostProcessingDockWidget::SetGeometryPainter(nullptr);
        HDRPostProcessingDockWidget::SetPainters(nullptr);
        CGeometryPainter::SetImageSource({});
        CSePa_MainControls::SetCollapsibleStore({}, {});
    });
}

void HDRMainWindow::setupPainterShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    if (auto *geometry = qobject_cast<CGeometryPainter *>(m_pGeometryPainter))
        geometry->SetupShortcuts(*registry);
    // The video edition builds the stencil painter but gives it no keys.
    if (auto *stencil = qobject_cast<CStencilPainter *>(m_pStencilPainter); stencil && MP_UI_GetVideoEdition() == 0)
        stencil->CreateShortcuts(*registry);
    if (auto *selective = qobject_cast<CSelectivePainter *>(m_pSelectivePainter))
        selective->CreateShortcuts(registry);
}

void HDRMainWindow::refreshGeometryPainter()
{
    if (auto *geometry = qobject_cast<CGeometryPainter *>(m_pGeometryPainter))
        geometry->RefreshIfVisible();
}
