// The views around the image that the main window builds once: the compare
// dock, fed with the pair of the current stage, and the super-resolution
// compare window that the expert dock's magnifier opens.
#include "mainwindow/HDRMainWindow.h"

#include "gui/GUIStyle.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "windows/views/CCompareDockWidget.h"
#include "windows/views/CCompareViews.h"
#include "windows/views/CSRCompareWindow.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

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

void HDRMainWindow::createSRCompareWindow()
{
    auto *window = new CSRCompareWindow(this);
    window->setObjectName(QStringLiteral("super_resolution_compare_window"));
    window->hide();
    m_pSRCompareWindow = window;
    HDRPostProcessingDockWidget::SetCompareWindow(window);
    QObject::connect(window, &QObject::destroyed, [] { HDRPostProcessingDockWidget::SetCompareWindow(nullptr); });
    // The expert dock was built before this window: its magnifier button
    // becomes usable now.
    if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        dock->UpdateComponentButtons();
}
