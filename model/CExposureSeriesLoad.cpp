// Turning decoded image files into the series' exposure.
#include "model/CExposureDecode.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "model/CImageLoadThread.h"
#include "engine/settings/MP_limits.h"
#include "app/ProgressService.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
namespace seriesload {

// Turns a list of files into prepared exposures and then develops the series. LoadExposures
// decodes the files through CImageLoader, brings pictures of similar size and shape to the size of
// the first, and passes each to AddExposure, which checks it and appends it. If the series has
// grown, it is sorted, run through PrepareNewExposure and merged by CalcHDR. Bitmaps and RGB48
// buffers travel in the SExp entry and change owner when AddExposure is called, so the caller
// clears its pointers afterwards whatever the outcome.
QString noMemoryText()
{
    return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

// Smallest allowed width and height of a series' first picture. The alignment's crop widens its
// area to the same two values, so they should be changed together.
int minimumSide() { return MP_UI_GetVideoEdition() ? 120 : 500; }

} // namespace seriesload
} // namespace

// The return value tells whether the series is full, not whether the picture was added: a refused
// picture normally gives false, and so does an accepted one while there is room. The entry's
// bitmap and RGB48 buffer must not be used after the call.
bool CExposureSeries::AddExposure(const SExp &entry)
{
    // Full at exactly the limit: a batch series assembled beyond the main
    // window's one exposure still gets the size check below.
    if (Count() == m_iExposureLimit) {
        ProgressSendMessage(0, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1, -1.0f);
        if (entry.bitmap)
            FreeImage_Unload(entry.bitmap);
        std::free(entry.rgb48);
        return true;
    }
    auto *exposure = new CExposure;
    if (!exposure->SetFile(entry.path, entry.bitmap)) {
        delete exposure;
        if (entry.bitmap)
            FreeImage_Unload(entry.bitmap);
        std::free(entry.rgb48);
        return false;
    }
    // A refused picture is unloaded here: the entry handed it over.
    auto refuse = [&](const QString &text) {
        ProgressSendMessage(1, exposure->GetFileName() + QStringLiteral(": ") + text, 2, -1.0f);
        delete exposure;
        FreeImage_Unload(entry.bitmap);
        std::free(entry.rgb48);
    };
    if (!m_vecExposures.isEmpty()) {
        if (MP_UI_GetVerbose())
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight, exposure->m_iWidth,
                        exposure->m_iHeight);
        // Later pictures must match the series exactly, since the searches and maps work with one
        // common width and height.
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight) {
            refuse(tr("Die geladene Bilddatei hat nicht die passene Auflösung."));
            return Count() == m_iExposureLimit;
        }
    } else {
        if (exposure->m_iWidth < seriesload::minimumSide() || exposure->m_iHeight < seriesload::minimumSide()) {
            refuse(tr("Die geladene Bilddatei hat eine zu geringe Auflösung."));
            return false;
        }
        // The first picture sets the dimensions for the series. If preparing it fails below, the
        // series is still empty and the next picture sets them again.
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    // An RGB48 buffer from the loader selects the direct path; without one the pixels come from
    // the bitmap.
    const bool prepared = entry.rgb48 ? exposure->PrepareRGB48(entry.bitmap, entry.rgb48, entry.previewLuminance)
                                      : exposure->Prepare(entry.bitmap, entry.previewLuminance);
    if (prepared) {
        m_vecExposures.append(exposure);
    } else {
        if (entry.bitmap)
            ProgressSendMessage(2, seriesload::noMemoryText(), 2, -1.0f);
        delete exposure;
    }
    // Checked after the append, so the picture that fills the last place already reports a full
    // series and the caller can stop there.
    return Count() == m_iExposureLimit;
}

// Decodes the whole list first and then adds the pictures one by one in list order. The entries
// are modified on the way: their picture pointers are null again once AddExposure has had them.
void CExposureSeries::LoadExposures(VecSExp &files)
{
    ProgressAddStep(1);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!TakeReserve()) {
        ReleaseReserve();
        return;
    }
    const int countBefore = Count();

    CImageLoader loader;
    loader.SetDirectRGB48(true);
    // Maps a position in `files` to the loader's own numbering, which skips empty paths. For the
    // paths "a", "", "c" it holds 0, -1, 1.
    QVector<int> loaderIndex(files.size(), -1);
    int added = 0;
    for (int i = 0; i < files.size(); ++i)
        if (!files[i].path.isEmpty()) {
            loader.AddFile(files[i].path, true);
            loaderIndex[i] = added++;
        }
    loader.Run();
    QVector<FIBITMAP *> bitmaps = loader.Bitmaps();

    ProgressAddStep(2);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    int fixedWidth = -1, fixedHeight = -1;
    const int total = int(files.size());
    int fullAt = -1;
    for (int n = 0; n < total; ++n) {
        SExp &entry = files[n];
        const int li = loaderIndex[n];
        if (li < 0)
            continue;
        ProgressSendMessage(2, FileNameFromPath(entry.path) + QStringLiteral(": ") + tr("Bild wird vorbereitet"), 0,
                            float(n + 1) / float(total));
        FIBITMAP *bitmap = bitmaps[li];
        // An emptied slot means that the bitmap has been taken over. The clean-up further down
        // frees whatever is still in the list, so leaving the pointer here would free it twice.
        bitmaps[li] = nullptr;
        const int w2 = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
        const int h2 = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        // The pair -1, -1 stands for "no file handled yet"; the first file handled replaces it.
        const bool fixed = !(fixedWidth == -1 && fixedHeight == -1);
        double r = 1.0, a = 1.0, a2 = 1.0;
        if (fixed && w2 > 0 && h2 > 0) {
            r = double(fixedWidth) * double(fixedHeight) / (double(w2) * double(h2));
            a = double(fixedWidth) / double(std::max(1, fixedHeight));
            a2 = double(w2) / double(std::max(1, h2));
        } else if (fixed) {
            r = 0.0; // nothing decoded: no size to compare
        }
        if (MP_UI_GetVerbose()) {
            std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", fixedWidth, fixedHeight, w2, h2);
            std::printf("  Quotient: %f -> Scale: %d -> Aspect fixed: %f - Actual: %f\n", r, -1, a, a2);
        }
        std::uint16_t *rgb48 = loader.TakeRGB48(li);
        if (bitmap) {
            // A picture is scaled to the first one's size only if the pixel counts differ by no
            // more than a factor of 2 and the aspect ratios by less than 0.25. With 6000x4000
            // fixed, 5000x3333 gives r = 1.44 and nearly equal aspects, so it is scaled. 3000x2000
            // gives r = 4, and 4000x6000 gives aspects 1.5 and 0.67; both get no target size, and
            // AddExposure refuses them if their size still differs.
            const bool toFixed = fixed && r >= 0.5 && r <= 2.0 && std::fabs(a - a2) < 0.25;
            const int tw = toFixed ? fixedWidth : -1, th = toFixed ? fixedHeight : -1;
            // A picture read straight into RGB48 needs its bitmap only to be rescaled.
            if (rgb48 && RescaleChangesSize(unsigned(w2), unsigned(h2), -1.0f, tw, th)) {
                // From here the pixels are in the bitmap alone. Clearing rgb48 makes AddExposure
                // choose Prepare, which reads the rescaled bitmap.
                bitmap = BitmapFromRGB48(bitmap, rgb48);
                rgb48 = nullptr;
            }
            // The conversion above can leave no bitmap, hence the second test.
            if (bitmap)
                bitmap = RescaleLoadedBitmap(bitmap, -1.0f, tw, th);
        }
        entry.bitmap = bitmap;
        entry.rgb48 = rgb48;
        // Measured after the rescale, so that later pictures aim at the size the first one really
        // ended up with.
        if (!fixed) {
            fixedWidth = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
            fixedHeight = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        }
        // The default of -1 is passed on when the loader has no luminance for this file.
        entry.previewLuminance = loader.PreviewLuminances().value(li, -1.0f);
        const bool full = AddExposure(entry);
        // The bitmap now belongs to the exposure (or was unloaded).
        entry.bitmap = nullptr;
        entry.rgb48 = nullptr;
        if (full) {
            ProgressSendMessage(2, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1, -1.0f);
            fullAt = n;
            break;
        }
    }
    if (fullAt >= 0) {
        // Counts the files with a path behind the one that filled the series. If that was the last
        // file, the count stays 0 and the second message is not sent.
        int leftOver = 0;
        for (int n = fullAt + 1; n < total; ++n) {
            const int li = loaderIndex[n];
            if (li < 0)
                continue;
            if (bitmaps[li])
                FreeImage_Unload(bitmaps[li]);
            bitmaps[li] = nullptr;
            ++leftOver;
        }
        if (leftOver > 0)
            ProgressSendMessage(2, tr("Es konnten nicht alle Bilder geladen werden."), 2, -1.0f);
    }
    // Bitmaps the loop never reached (none when it ran to the end) must not leak.
    for (FIBITMAP *rest : std::as_const(bitmaps))
        if (rest)
            FreeImage_Unload(rest);

    UpdateMaster();
    // If every file was refused, the existing series is neither aligned nor merged again.
    if (Count() > countBefore) {
        SortByLuminance();
        // Given back before the alignment and the HDR merge start. The call at the end serves the
        // case without a new exposure.
        ReleaseReserve();
        PrepareNewExposure(nullptr, true);
        // The hook is optional. Both sides are widened before the product, because 50000 * 50000 =
        // 2,500,000,000 no longer fits a 32-bit int.
        if (const auto &record = ExposureSeriesHooks().recordLargestImage)
            record(qint64(m_iWidth) * qint64(m_iHeight));
        CalcHDR(false, true);
    }
    ReleaseReserve();
}

// Runs the automatic steps switched on in the settings. With a null exposure they cover the whole
// series; otherwise the alignment moves just the given exposure and de-ghosting is left out.
void CExposureSeries::PrepareNewExposure(CExposure *exposure, bool flag)
{
    ExposureApplyLuminanceWeights();
    const SExposureDevelopSettings s = ExposureDevelopSettings();
    // The main switch alone is not enough: without at least one kind of search there would be
    // nothing to run.
    const bool alignment =
        s.bAlignment && (s.bAlignShift || s.bAlignRotation || s.bAlignZoom || s.bAlignMotion || s.bAlignMicro);
    if (alignment) {
        // Small slider values are spread over 0.2..0.5 so that the search
        // never becomes too narrow to find anything.
        const auto remap = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
        // The leading 2 holds the detail and micro-detail searches back until the second pass,
        // after the coarser searches have had their turn. The remapping turns 0.1 into 0.26 and
        // 0.25 into 0.35, while values from 0.5 up pass unchanged.
        AlignExposures(2, s.bAlignShift, s.bAlignRotation, s.bAlignZoom, s.bAlignMotion, s.bAlignMicro,
                       remap(s.fAlignSearchRadius), remap(s.fAlignAccuracy), s.bAlignAutoCrop, s.iAlignInterpolation,
                       s.bAlignGenetic, exposure, flag);
    }
    if (s.bExposureOptimisation && s.bOptimiseExposure)
        OptimizeLatitude();
    // Comes after both steps, since they can change the pictures that the synthetic exposures are
    // matched to.
    if (alignment || s.bExposureOptimisation)
        UpdateSyntheticExposures();
    // Runs last because it compares previews with the reference: pictures still shifted against
    // each other would differ at their edges as if something had moved.
    if (s.bDeGhosting && !exposure)
        CalcDeGhosting(s.fDeGhostSharpness);
}
