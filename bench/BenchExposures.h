#pragma once
// Files into exposures as the series loads them: decoding on the load
// threads (16-bit RGB TIFF files straight into RGB48), then each picture
// prepared on the calling thread. For the whole-process programs of the
// peer comparisons.
#include "model/CExposure.h"
#include "model/CImageLoadThread.h"

#include <FreeImage.h>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// Empty, after a message on standard error, when a file does not load or
// the sizes differ.
inline std::vector<std::unique_ptr<CExposure>> BenchLoadExposures(const QStringList &paths, int threads)
{
    std::vector<std::unique_ptr<CExposure>> exposures;
    CImageLoader loader;
    loader.SetThreadLimit(threads);
    loader.SetDirectRGB48(true);
    for (const QString &path : paths)
        loader.AddFile(path, true);
    loader.Run();
    for (int i = 0; i < paths.size(); ++i) {
        FIBITMAP *bitmap = loader.Bitmaps().value(i, nullptr);
        std::uint16_t *rgb48 = loader.TakeRGB48(i);
        auto exposure = std::make_unique<CExposure>();
        if (!bitmap || !exposure->SetFile(paths[i], bitmap)) {
            if (bitmap)
                FreeImage_Unload(bitmap);
            std::free(rgb48);
            std::fprintf(stderr, "%s: not loaded\n", qPrintable(paths[i]));
            return {};
        }
        const bool prepared = rgb48 ? exposure->PrepareRGB48(bitmap, rgb48, -1.0f) : exposure->Prepare(bitmap, -1.0f);
        if (!prepared || (!exposures.empty() && (exposure->m_iWidth != exposures[0]->m_iWidth ||
                                                 exposure->m_iHeight != exposures[0]->m_iHeight))) {
            std::fprintf(stderr, "%s: not prepared or of another size\n", qPrintable(paths[i]));
            return {};
        }
        exposures.push_back(std::move(exposure));
    }
    return exposures;
}
