/*
 * Decides which commands the video edition offers in the main tool bar and whether the result
 * commands are enabled. Filling the bar for a loaded clip first updates those states, because the
 * bar's content depends on them.
 */
#include "video/mainwindow/CVideoWindowVariant.h"

#include "model/CExposureSeries.h"
#include "mainwindow/HDRMainWindow.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

namespace VideoWindowVariant {

void SetResultActionStates(HDRMainWindow &window, QAction *saveVideo)
{
    // The series may be missing altogether or be present but empty; both count as nothing to
    // export.
    const bool hasSeries = window.m_pExposureSeries && window.m_pExposureSeries->Count() > 0;
    if (window.sendResultImageToOrmandaAct)
        window.sendResultImageToOrmandaAct->setEnabled(false);
    if (window.sendResultImageToAct)
        window.sendResultImageToAct->setEnabled(false);
    if (saveVideo)
        saveVideo->setEnabled(hasSeries && window.isVideoLoaded());
}

void FillToolBar(HDRMainWindow &window, QAction *loadVideo, QAction *saveVideo, bool loaded)
{
    QToolBar *bar = window.m_pToolBar;
    if (!bar)
        return;
    bar->clear();
    if (loaded) {
        // Has to run before the export is looked at below, or the bar would follow an outdated
        // enabled state. A disabled export is left out and not greyed, so enabling it later does
        // not bring it back: the bar must be filled again.
        SetResultActionStates(window, saveVideo);
        bar->addAction(window.newProjectAct);
        bar->addSeparator();
        bar->addAction(window.saveProjectAct);
        bar->addSeparator();
        bar->addAction(window.postProcessingAct);
        bar->addSeparator();
        // The export is only offered while it can run.
        if (saveVideo && saveVideo->isEnabled())
            bar->addAction(saveVideo);
        bar->addSeparator();
        bar->addAction(window.sendResultImageToAct);
        bar->addSeparator();
        bar->addAction(window.setUndoAct);
        bar->addAction(window.timelineWindowAct);
        bar->addSeparator();
        bar->addAction(window.compareWindowAct);
        bar->addSeparator();
        bar->addAction(window.showHistogramAct);
    } else {
        if (window.kolvaneLogoButton) {
            window.kolvaneLogoButton->setVisible(true);
            bar->addWidget(window.kolvaneLogoButton);
        }
        bar->addSeparator();
        if (loadVideo)
            bar->addAction(loadVideo);
        bar->addAction(window.openProjectAct);
    }
    // Done for both sets, after the bar's content was replaced, so keyboard focus rests on the
    // window and not on a tool button.
    window.setFocus(Qt::OtherFocusReason);
}

} // namespace VideoWindowVariant
