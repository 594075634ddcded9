#pragma once
// A series for the RAW adjust tests: exposures with full and preview pictures
// allocated (not filled), added one by one.
#include "model/CExposure.h"
#include "model/CExposureSeries.h"

namespace rawadjusttest {

// Appends an allocated exposure of the given full and preview sizes to the
// series, which owns it, and gives the series the full size. Null when the
// pictures cannot be allocated.
inline CExposure *AppendExposure(CExposureSeries &series, int width, int height, int previewWidth, int previewHeight)
{
    auto *e = new CExposure;
    e->m_iWidth = width;
    e->m_iHeight = height;
    e->m_iPreviewWidth = previewWidth;
    e->m_iPreviewHeight = previewHeight;
    if (!e->Allocate()) {
        delete e;
        return nullptr;
    }
    series.m_vecExposures.append(e);
    series.m_iWidth = width;
    series.m_iHeight = height;
    return e;
}

} // namespace rawadjusttest
