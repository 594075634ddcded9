// Exposure optimisation: spreads the mean luminances of the source
// exposures evenly between the darkest and the brightest of them.
#include "model/CAlignmentThread.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"
#include "app/ProgressService.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
namespace seriesoptimise {

constexpr int kStep = 7;

// Both loops of the optimisation must use this same test, otherwise count and the running rank k
// no longer fit together.
bool measured(const CExposure *e) { return !e->Synthetic && e->m_pPreviewImage; }

} // namespace seriesoptimise
} // namespace

// Works in two rounds: the first finds the luminance limits, the second queues one matching job
// per source exposure, and the pool then runs them. The jobs get the exposures' own buffers, so
// the images themselves are changed.
void CExposureSeries::OptimizeLatitude()
{
    using namespace seriesoptimise;
    MP_UI_SetVerbose(0);
    const double stamp = MP_getTimeStamp();
    ProgressAddStep(kStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    std::printf("_____________________________________________________________\n");
    std::printf("OptimizeLatitude (GammaCorrction)-> Exponent: %f\n", double(exponent));
    ProgressSendMessage(kStep, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    ProgressSendText(kStep, tr("Belichtungen werden ermittelt"), 0);

    const int n = Count();
    const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
    int count = 0;
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < n; ++i) {
        const CExposure *e = m_vecExposures[i];
        if (measured(e)) {
            const float lum = MP_UI_GetWeightedAverageLuminance(pw, ph, e->m_pPreviewImage);
            ++count;
            lo = std::min(lo, lum);
            hi = std::max(hi, lum);
        }
        ProgressSetValue(kStep, float(i + 1) * 0.1f / float(n));
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", count, double(lo), double(hi));
    // A narrow range is widened at both ends, since for values between 0 and 1 the first power
    // lowers and the second raises: 0.45 and 0.50 become about 0.26 and 0.66.
    if (hi - lo < 0.1f) {
        lo = std::pow(lo, 1.6666666f);
        hi = std::pow(hi, 0.6f);
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", double(lo), double(hi));
    }
    // Six bytes per pixel, three 16-bit channels. The contents are not used here; a null result
    // only skips the matching.
    void *scratch = MP_getScratchBuffer(std::int64_t(m_iPreviewWidth) * std::int64_t(m_iPreviewHeight) * 6);
    // At least three images are needed for one to lie between the limits; this also keeps the
    // divisor count - 1 above zero.
    if (count >= 3 && scratch) {
        // The stop flag is read once, before any job exists, so a stop seen here leaves all images
        // untouched.
        if (MP_UI_GetStopFlag()) {
            ProgressSendMessage(kStep, tr("Die Belichtungsoptimierung wurde abgebrochen, die Bilder sind unverändert."),
                                2, -1.0f);
        } else {
            if (MP_UI_GetVerbose())
                std::printf("Using up to %d threads at 32BIT\n",
                            MP_probeMemoryCopies(m_iPreviewWidth, m_iPreviewHeight, 7));
            CAlignmentThreadPool pool;
            int k = 0;
            for (int i = 0; i < n; ++i) {
                CExposure *e = m_vecExposures[i];
                if (measured(e)) {
                    const float lum = MP_UI_GetWeightedAverageLuminance(pw, ph, e->m_pPreviewImage);
                    if (lo <= lum && lum <= hi) {
                        // Rank k follows the series order, not the measured luminance, so the
                        // exposures should be ordered from dark to bright. With limits 0.2 and
                        // 0.8, four images and exponent 1, the targets are 0.2, 0.4, 0.6 and 0.8;
                        // exponent 2 moves the second to about 0.27.
                        const float target =
                            lo + (hi - lo) * std::pow(float(k) / float(count - 1), exponent);
                        std::printf("%s: %6.4f dlum: %6.4f\n", qPrintable(e->GetFileName()), double(lum),
                                    double(target));
                        CAlignmentThread *job = pool.AddJob(eJOB_MATCH_BRIGHTNESS);
                        job->m_pExposure = e;
                        job->m_iWidth = m_iWidth;
                        job->m_iHeight = m_iHeight;
                        job->m_iWidth2 = m_iPreviewWidth;
                        job->m_iHeight2 = m_iPreviewHeight;
                        job->m_fMatch1 = lum;
                        job->m_fMatch2 = target;
                        // Source and destination are the same buffer, here and for the preview, so
                        // both sizes are matched in place.
                        job->m_pImage1 = e->m_pImage;
                        job->m_pImage2 = e->m_pImage;
                        job->m_pPreview1 = e->m_pPreviewImage;
                        job->m_pPreview2 = e->m_pPreviewImage;
                        job->m_iIndex = i;
                        // Advances only for a queued exposure, so skipped ones leave no gap in the
                        // targets.
                        ++k;
                    }
                }
                // Continues from the 0.1 reached by the measuring loop up to 0.8; the rest is left
                // for the jobs.
                ProgressSetValue(kStep, float(i + 1) * 0.7f / float(n) + 0.1f);
            }
            pool.Run();
            // A failed matching leaves its exposure unchanged; say so.
            for (CAlignmentThread *job : pool.Jobs())
                if (job->m_iResult != 0)
                    ProgressSendMessage(kStep,
                                        job->m_pExposure->GetFileName() + QLatin1Char(' ') +
                                            (job->m_iResult == -1 ? tr("nicht genug freier Speicher verfügbar")
                                                                  : tr("enthält einen Leerzeiger")),
                                        2, -1.0f);
            // Measured again after the run, so the log shows the luminance reached next to the
            // target printed earlier.
            for (const CExposure *e : std::as_const(m_vecExposures))
                if (measured(e))
                    std::printf("%s: %6.4f\n", qPrintable(e->GetFileName()),
                                double(MP_UI_GetWeightedAverageLuminance(pw, ph, e->m_pPreviewImage)));
        }
    }
    ProgressSendMessage(kStep, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_getElapsedMs(stamp));
    MP_UI_SetVerbose(1);
}
