#pragma once
// A one-exposure series of 6000 x 4000 with a 1224 x 816 preview (about the
// engine's one-megapixel preview), filled with a colour gradient: the
// picture the main-window benchmarks work on.
#include "model/CExposureSeries.h"

#include <cstddef>
#include <cstdint>

namespace bench {

constexpr int kFullWidth = 6000;
constexpr int kFullHeight = 4000;
constexpr int kPreviewWidth = 1224;
constexpr int kPreviewHeight = 816;

inline void fillGradient(std::uint16_t *image, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        std::uint16_t *row = image + std::size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = std::uint16_t(65535u * unsigned(x) / unsigned(w));
            row[x * 3 + 1] = std::uint16_t(65535u * unsigned(y) / unsigned(h));
            row[x * 3 + 2] = 20000;
        }
    }
}

// Null when the exposure cannot be allocated.
inline CExposureSeries *makeGradientSeries()
{
    auto *exposure = new CExposure;
    exposure->m_iWidth = kFullWidth;
    exposure->m_iHeight = kFullHeight;
    exposure->m_iPreviewWidth = kPreviewWidth;
    exposure->m_iPreviewHeight = kPreviewHeight;
    if (!exposure->Allocate()) {
        delete exposure;
        return nullptr;
    }
    fillGradient(exposure->m_pImage, kFullWidth, kFullHeight);
    fillGradient(exposure->m_pPreviewImage, kPreviewWidth, kPreviewHeight);
    exposure->AvgLuminance = 0.4f;
    auto *series = new CExposureSeries;
    series->AppendExposure(exposure);
    series->UpdateMaster();
    return series;
}

} // namespace bench
