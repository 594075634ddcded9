#pragma once
// Small fixtures of the information dock tests: engine state, exposures and
// a series made in memory.
#include "tests/gui/ScreenSizeForTest.h"
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/TestStyle.h"

#include <algorithm>
#include <memory>

namespace InfoDocksTest {

inline void resetEngine(int screenWidth = 1920)
{
    GUI::SetStyleResolver(&TestSupport::PlainStyle);
    qRegisterMetaType<CExposure *>(); // signal spies read the exposure arguments
    MP_resetSettings(4, screenWidth, 1080);
    getApplicationSettings()->m_bPreviewMode = true;
}

// A grey exposure of w x h (preview half size) named after its file.
inline CExposure *makeExposure(const QString &fileName, int w = 64, int h = 48, unsigned short grey = 20000)
{
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = std::max(1, w / 2);
    e->m_iPreviewHeight = std::max(1, h / 2);
    e->Allocate();
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3,
              grey);
    e->m_strFileName = fileName;
    e->m_strFilePath = QStringLiteral("/photos/") + fileName;
    return e;
}

// A series (it becomes g_pExposureSeries) of n exposures "e0.jpg" ..; the
// first is the master.
inline std::unique_ptr<CExposureSeries> makeSeries(int n)
{
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i)
        series->m_vecExposures.append(makeExposure(QStringLiteral("e%1.jpg").arg(i)));
    if (n > 0) {
        series->m_pMaster = series->m_vecExposures.first();
        series->m_pMaster->Master = true;
    }
    return series;
}

} // namespace InfoDocksTest
