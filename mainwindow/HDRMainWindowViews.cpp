// The views around the image that the main window builds once: the compare
// dock, fed with the pair of the current stage.
#include "HDRMainWindow.h"

#include "options/HDROptionsWindow.h"
#include "views/CCompareDockWidget.h"
#include "views/CCompareViews.h"

#include <QAction>
#include <QPointer>

void HDRMainWindow::createCompareDock()
{
    auto *dock = new CCompareDockWidget(this);
    dock->setObjectName(QStringLiteral("compare_window"));
    dock->hide();
    m_pCompareDock = dock;
    connect(dock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    // Tone-mapping stage: the master exposure against the merged result;
    // post-processing stage: the merged result against the processed image.
    CCompareLabel::SetImageSource([window = QPointer<HDRMainWindow>(this)]() {
        SCompareImages images;
        if (!window)
            return images;
        const bool gamma = g_pOptionsWindow && g_pOptionsWindow->gammaView();
        if (window->postProcessingAct && window->postProcessingAct->isChecked()) {
            images.before = window->getResultImage(&images.beforeWidth, &images.beforeHeight);
            images.after = window->getPostProcessedImage(&images.afterWidth, &images.afterHeight);
            images.gammaBefore = gamma;
        } else {
            images.before = window->getMasterImage(&images.beforeWidth, &images.beforeHeight);
            images.after = window->getResultImage(&images.afterWidth, &images.afterHeight);
            images.gammaBefore = gamma;
            images.gammaAfter = gamma;
        }
        return images;
    });
}
