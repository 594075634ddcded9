// The crop window as the main window uses it: built once with the side
// windows, it serves the crop command (the exposure series) and the result
// save (crop, subtitle and target size).
#include "mainwindow/HDRMainWindow.h"

#include "model/CExposureSeries.h"
#include "windows/crop/CCropWindow.h"
#include "model/export/SCropData.h"

#include <QPushButton>

namespace {
// The main window's answers to the crop window. A child of the main window,
// created before the crop window, so it outlives it.
class CMainWindowCropHost : public QObject, public ICropWindowHost
{
public:
    explicit CMainWindowCropHost(HDRMainWindow &window)
        : QObject(&window)
        , m_Window(window)
    {
    }
    const unsigned short *DisplayedResultImage(int *width, int *height) override
    {
        return m_Window.getDisplayedResultImage(width, height);
    }
    QString ResolveStyleTags(const QString &sheet) override { return m_Window.resolveStyleTags(sheet); }
    void SetAcceptButtonStyle(QPushButton *button) override { m_Window.setAcceptButtonStyle(button); }
    void SetCancelButtonStyle(QPushButton *button) override { m_Window.setCancelButtonStyle(button); }
    void CalcCropSize(const SCropData &data, int *width, int *height) override
    {
        *width = *height = 0;
        ::CalcCropSize(data, m_Window.m_pExposureSeries, width, height);
    }

private:
    HDRMainWindow &m_Window;
};
} // namespace

void HDRMainWindow::createCropWindow()
{
    auto *host = new CMainWindowCropHost(*this);
    auto *crop = new CCropWindow(this, host);
    crop->setObjectName(QStringLiteral("crop_window"));
    crop->hide();
    m_pCropWindow = crop;
    setCropDialogRunner([crop](int mode, SCropData *data) {
        const SCropWindowResult result =
            crop->Show(mode == CCropWindow::eMODE_RESULT ? CCropWindow::eMODE_RESULT : CCropWindow::eMODE_EXPOSURE_SERIES);
        if (result.m_eResult != 0)
            return false;
        if (data)
            *data = result.m_sData;
        return true;
    });
}

void HDRMainWindow::resetCropWindow(bool closeAll)
{
    auto *crop = qobject_cast<CCropWindow *>(m_pCropWindow);
    if (!crop)
        return;
    if (closeAll)
        crop->CloseAll();
    crop->Reset(true, false);
}
