// The RAW development dialog in the main window: built once with the side
// windows, read by the model through its snapshot, and kept in step with the
// operator dock's de-ghosting controls.
#include "mainwindow/HDRMainWindow.h"

#include "docks/operator/HDROperatorDockWidget.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"

void HDRMainWindow::createRAWDevelopmentWindow()
{
    auto *dialog = new HDRRAWDevelopmentWindow(this);
    dialog->hide();
    m_pRAWDevelopmentWindow = dialog;
    dialog->setDeGhostToOperatorDock([this]() {
        if (auto *dock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock))
            dock->SetDeGhostValuesFromRAWDevelopment();
    });
    // Load threads and the batch read the dialog's snapshot, never its controls.
    dialog->installDevelopSettingsReader();
}
