// Automatic de-ghosting: areas where a source exposure differs from the
// master because something moved are stamped as negative circles into the
// exposure's signed weight maps, which are then softened by a box blur.
#include "model/CAlignmentThread.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "app/ProgressService.h"
#include "engine/hdr/MP_deghost.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
namespace seriesdeghost {

// Marks moving areas in the weight maps of the source exposures and softens the marks.
// CalcDeGhosting builds one bitmap from the reference's preview, then runs a worker job per source
// exposure that compares its preview with that bitmap and is given both the full-size and the
// preview weight map. The job results are collected in `found`, and blurMaps takes just the
// exposures marked there, once for each map size. The engine's MTB block size is shared state: it
// is changed for the run and put back on the last line, so the function has no early return.
constexpr int kStep = 8;

// Blurs one size of the signed weight maps of the exposures marked in
// `found`; the jobs share one parameter block that they only read.
void blurMaps(const QVector<CExposure *> &exposures, const QVector<int> &found, bool preview, int width,
              int height, float strength)
{
    // The block lives on this stack frame and the jobs hold its address, so it must outlast
    // pool.Run().
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    // The value grows with the longer side, so the full-size and preview maps are blurred in
    // proportion, and it shrinks as strength rises. For a longer side of 6000 and strength 0.5 it
    // is 6000 * 0.26 * 0.48 - 1 = 747.8; for a preview of 600 it is 73.88. Strength 1 still leaves
    // 6000 * 0.02 * 0.48 - 1 = 56.6.
    params.p[0][0] = float(std::max(width, height)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
    params.p[1][0] = 2.0f;
    CAlignmentThreadPool pool;
    for (int i = 0; i < exposures.size(); ++i) {
        // Only a result of exactly 1 is blurred. Zero covers the reference, synthetic exposures
        // and those without a finding, while negative values are failed jobs; value() also yields
        // 0 for an index past the end.
        if (found.value(i) != 1)
            continue;
        std::int16_t *map = preview ? exposures[i]->m_pPreviewSignedWeightMap : exposures[i]->m_pSignedWeightMap;
        if (!map)
            continue;
        CAlignmentThread *job = pool.AddJob(eJOB_BLUR_WEIGHTMAP);
        job->m_pExposure = exposures[i];
        job->m_pWeightmap = map;
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_pParams = &params;
        job->m_iIndex = i;
    }
    pool.Run();
}

} // namespace seriesdeghost
} // namespace

// Zeroes both map sizes of each exposure, which takes away the negative stamps. The byte counts
// come from the series' dimensions, so the maps must have been allocated for the current size.
void CExposureSeries::ClearWeightMaps()
{
    // A negative side is clamped before the cast, because as std::size_t it would become a huge
    // count; with 0 the memset clears nothing.
    const std::size_t full = std::size_t(std::max(0, m_iWidth)) * std::size_t(std::max(0, m_iHeight));
    const std::size_t preview =
        std::size_t(std::max(0, m_iPreviewWidth)) * std::size_t(std::max(0, m_iPreviewHeight));
    for (CExposure *e : std::as_const(m_vecExposures)) {
        // Exposures may lack either map. The factor 2 is the size of one std::int16_t weight.
        if (e->m_pSignedWeightMap)
            std::memset(e->m_pSignedWeightMap, 0, full * 2u);
        if (e->m_pPreviewSignedWeightMap)
            std::memset(e->m_pPreviewSignedWeightMap, 0, preview * 2u);
    }
}

// Works in three steps: reference bitmap, comparison jobs, blur. When a step cannot start, the
// pointer referenceMTB stays or becomes null and the rest is skipped, so that the progress bar and
// the block size are still settled at the end.
void CExposureSeries::CalcDeGhosting(float strength)
{
    using namespace seriesdeghost;
    ProgressAddStep(kStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    ProgressSendMessage(kStep, tr("Ermittle Geisterbilder"), 0, 0.0f);
    std::printf("_____________________________________________________________\n");
    std::printf("Automatic De-Ghosting\n");

    MP_ClearBuffer();
    // Saved because the setting belongs to the engine and outlives this call; any new way out of
    // the function has to restore it too.
    const int savedBlockSize = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    const int width = m_iWidth, height = m_iHeight;
    const int previewWidth = m_iPreviewWidth, previewHeight = m_iPreviewHeight;
    ExposureApplyLuminanceWeights();
    // The engine's local-bitmap flag keeps the state the dialog's "use local
    // MTB" box last gave it.
    MP_UI_SetDeGhostLocalMethod(0);
    const bool verbose = MP_UI_GetVerbose() != 0;

    // If several exposures are flagged as master, the last one wins.
    CExposure *reference = nullptr;
    int referenceIndex = 0;
    for (int i = 0; i < Count(); ++i)
        if (m_vecExposures[i]->Master) {
            reference = m_vecExposures[i];
            referenceIndex = i;
        }
    // Without a master the first exposure serves as reference, which fits the index 0 already set.
    // An empty series leaves the pointer null and nothing is compared.
    if (!reference && !m_vecExposures.isEmpty())
        reference = m_vecExposures.first();

    unsigned char *referenceMTB = nullptr;
    // The comparison works on previews, so one byte per preview pixel is enough here.
    if (reference && reference->m_pPreviewImage && previewWidth > 0 && previewHeight > 0) {
        referenceMTB = static_cast<unsigned char *>(std::malloc(std::size_t(previewWidth) * std::size_t(previewHeight)));
        if (!referenceMTB)
            ReportOutOfMemory();
    }
    // The stop flag is read here, before a job has touched a weight map, which is why the message
    // can say that the pictures are unchanged. Setting the pointer to null skips the whole block
    // below and makes the later free() a no-op.
    if (referenceMTB && MP_UI_GetStopFlag()) {
        ProgressSendMessage(kStep, tr("Die Geisterbildkorrektur wurde abgebrochen, die Bilder sind unverändert."), 2,
                            -1.0f);
        std::free(referenceMTB);
        referenceMTB = nullptr;
    }
    if (referenceMTB) {
        MP_startTimer();
        std::printf("Find best exposure:\n");
        std::printf("Best Exposure is %d: 0\n", referenceIndex);
        const int built = MP_UI_GetDeGhostLocalMTB()
                              ? MP_calcDeGhostLocalMTB(reference->m_pPreviewImage, referenceMTB, previewWidth,
                                                       previewHeight, nullptr, nullptr)
                              : MP_calcDeGhostMTB(reference->m_pPreviewImage, referenceMTB, previewWidth,
                                                  previewHeight, nullptr, nullptr);
        std::printf("%11.4f ms Reference MTB\n", MP_getTimerMs());
        ProgressSetValue(kStep, 0.2f);

        // Without a reference bitmap every comparison would be with noise.
        QVector<int> found(Count(), 0);
        if (built == 0) {
            if (verbose)
                std::printf("Using up to %d threads at 32BIT\n", MP_probeMemoryCopies(width, height, 1));
            CAlignmentThreadPool pool;
            for (int i = 0; i < Count(); ++i) {
                CExposure *e = m_vecExposures[i];
                // Neither kind gets a job, so its entry in `found` stays 0 and the blur passes it
                // over as well.
                if (e->Synthetic || e == reference)
                    continue;
                CAlignmentThread *job = pool.AddJob(eJOB_DEGHOST_WEIGHTMAP);
                job->m_pExposure = e;
                job->m_iWidth = width;
                job->m_iHeight = height;
                job->m_iWidth2 = previewWidth;
                job->m_iHeight2 = previewHeight;
                // The preview is what gets compared, while the job receives both sizes: the
                // full-size map in m_pWeightmap and the preview map in m_pDeGhostData, with width
                // and height to match each.
                job->m_pImage2 = e->m_pPreviewImage;
                job->m_pReferenceMTB = referenceMTB;
                job->m_pWeightmap = e->m_pSignedWeightMap;
                job->m_pDeGhostData = e->m_pPreviewSignedWeightMap;
                job->m_fStrength = strength;
                job->m_iIndex = i;
            }
            pool.Run();
            for (CAlignmentThread *job : pool.Jobs()) {
                // The pool holds fewer jobs than there are exposures, so the result goes back
                // through the stored index and not through the job's position.
                found[job->m_iIndex] = job->m_iResult;
                // The engine writes nothing when it fails; say so instead of
                // leaving the exposure silently unexamined.
                if (job->m_iResult < 0)
                    ProgressSendMessage(kStep,
                                        job->m_pExposure->GetFileName() + QLatin1Char(' ') +
                                            (job->m_iResult == -1 ? tr("nicht genug freier Speicher verfügbar")
                                                                  : tr("enthält einen Leerzeiger")),
                                        2, -1.0f);
            }
        } else {
            ProgressSendMessage(kStep, tr("nicht genug freier Speicher verfügbar"), 2, -1.0f);
        }
        std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_getTimerMs());
        ProgressSendMessage(kStep, tr("Glätte Geisterbildbereiche"), 0, 0.7f);

        MP_startTimer();
        if (verbose)
            std::printf("Using up to %d threads at 32BIT\n", MP_probeMemoryCopies(width, height, 2));
        // When the reference bitmap failed, `found` is still all zeros and both blur calls run
        // without a job.
        blurMaps(m_vecExposures, found, false, width, height, strength);
        if (verbose) {
            std::printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", MP_getTimerMs());
            std::printf("Using up to %d threads at 32BIT\n", MP_probeMemoryCopies(previewWidth, previewHeight, 2));
        }
        blurMaps(m_vecExposures, found, true, previewWidth, previewHeight, strength);
        std::printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_getTimerMs());
    }
    ProgressSetValue(kStep, 1.0f);
    std::free(referenceMTB);
    MP_UI_SetAlignMTBSize(savedBlockSize);
}
