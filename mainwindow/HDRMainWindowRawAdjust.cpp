// The RAW adjust module's hand-over: a confirmed record develops the series.
#include "mainwindow/HDRMainWindow.h"

#include "model/CExposureSeries.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "model/rawadjust/SRawModuleData.h"

#include <QCoreApplication>

#include <cstdio>

int HDRMainWindow::applyRawModuleData(const SRawModuleData &data)
{
    if (!m_pExposureSeries)
        return -2;
    int result = 0;
    {
        // The preview calculation and the development both switch the
        // engine's panorama mode, log flag and progress mark.
        const CRawModuleDevelopmentGuard guard;
        HDRProgressThread busy(1, 0);
        ProgressAddStep(22, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        ProgressSetValue(22, 0.0f);
        result = m_pExposureSeries->DevelopRAW(data);
        ProgressSetValue(22, 1.0f);
    }
    if (result != 0)
        std::printf("HDRMainWindow::applyRawModuleData() -> development ended with %d\n", result);
    geometryClicked();
    return result;
}
