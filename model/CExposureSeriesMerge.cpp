// The series' result image and the global weights of its exposures.
#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_math.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"
#include "engine/shared/MP_tables.h"
#include "engine/top/OpenCLManager.h"
#include "app/ProgressService.h"
#include "engine/hdr/MP_align.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
namespace seriesmerge {

// Stamp of the last pass of any merge (verbose timing only).
double g_lastPassStamp = 0.0;

const char *kSeparator = "_____________________________________________________________";

// Sets the engine's panorama mode back when the merge ends, by any way.
struct PanoramaRestore {
    // Read when the object is built, so the object must exist before the panorama mode is changed;
    // CalcHDR declares it as its first statement for that reason.
    int saved = MP_UI_GetPanoramaMode();
    ~PanoramaRestore() { MP_UI_SetPanoramaMode(saved); }
};

// Sets the bitmap block size to 4 for the duration of a weight method.
struct MTBSizeFour {
    // The member initialiser runs before the constructor body, so the old size is kept before the
    // body overwrites it. A copy of this object would restore the size a second time.
    int saved = MP_UI_GetAlignMTBSize();
    MTBSizeFour()
    {
        if (saved != 4)
            MP_UI_SetAlignMTBSize(4);
    }
    ~MTBSizeFour()
    {
        if (saved != 4)
            MP_UI_SetAlignMTBSize(saved);
    }
};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace seriesmerge
} // namespace

// Gives one value per exposure in series order, so callers can use the same index for both lists.
// An exposure without a preview gets 0 instead of being left out, which would shift all later
// entries.
QVector<float> CExposureSeries::previewLuminances() const
{
    QVector<float> out;
    out.reserve(m_vecExposures.size());
    // The series' preview size is used for each image, so every preview must hold at least that
    // many pixels.
    for (const CExposure *e : m_vecExposures)
        out.append(e->m_pPreviewImage ? MP_MT_CalcAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight),
                                                                   e->m_pPreviewImage)
                                      : 0.0f);
    return out;
}

// Compares the smoothed bitmap of each exposure with that of the master. Returns false if there is
// no preview size or no memory; the callers then leave all weights as they were. Master, synthetic
// exposures and those without a preview keep the value 1.
bool CExposureSeries::congruences(QVector<float> &out) const
{
    std::printf("%s\nGlobal HDR Weights\n", seriesmerge::kSeparator);
    out.fill(1.0f, m_vecExposures.size());
    const int w = m_iPreviewWidth, h = m_iPreviewHeight;
    if (w <= 0 || h <= 0)
        return false;
    // One byte per pixel. Both factors are widened first, so the product is not computed in int.
    const std::size_t bytes = std::size_t(w) * std::size_t(h);
    auto *reference = static_cast<unsigned char *>(std::calloc(bytes, 1));
    auto *bitmap = static_cast<unsigned char *>(std::calloc(bytes, 1));
    auto *scratch = static_cast<unsigned char *>(std::calloc(bytes, 1));
    const bool ok = reference && bitmap && scratch;
    if (ok) {
        // This has to be a loop of its own: the master can stand anywhere in the series, and the
        // reference must be complete before the first comparison. With several masters the last
        // one counts.
        for (const CExposure *e : m_vecExposures)
            if (e->Master && e->m_pPreviewImage) {
                MP_calcMTB(-1, e->m_pPreviewImage, reference, w, h, nullptr, nullptr, nullptr);
                MP_smoothMTB(-1, 2, w, h, reference, scratch);
            }
        for (int i = 0; i < m_vecExposures.size(); ++i) {
            const CExposure *e = m_vecExposures[i];
            if (e->Master || e->Synthetic || !e->m_pPreviewImage)
                continue;
            MP_calcMTB(-1, e->m_pPreviewImage, bitmap, w, h, nullptr, nullptr, nullptr);
            MP_smoothMTB(-1, 2, w, h, bitmap, scratch);
            out[i] = MP_calcMTBEqualitySampled(reference, bitmap, w, h);
        }
    }
    // Freeing a null pointer does nothing, so a partly failed allocation needs no separate path.
    std::free(reference);
    std::free(bitmap);
    std::free(scratch);
    return ok;
}

void CExposureSeries::CalcWeightsEqual()
{
    for (CExposure *e : std::as_const(m_vecExposures))
        e->GlobalWeight = 0.5f;
}

void CExposureSeries::CalcWeightsLuminance()
{
    const QVector<float> L = previewLuminances();
    // Highest at a mean luminance of 0.4, with a steep drop on both sides because of the root: 0.4
    // gives 1, 0.49 gives 1 - sqrt(0.09) = 0.7, and 0.8 gives about 0.37. The absolute value keeps
    // the base of the power from being negative.
    for (int i = 0; i < m_vecExposures.size(); ++i)
        m_vecExposures[i]->GlobalWeight = seriesmerge::clamp01(1.0f - std::pow(std::fabs(0.4f - L[i]), 0.5f));
}

void CExposureSeries::CalcWeightsCongruence()
{
    QVector<float> C;
    if (!congruences(C))
        return;
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure *e = m_vecExposures[i];
        // Squaring punishes poor matches more than good ones: 0.9 becomes 0.81, but 0.5 becomes
        // 0.25.
        e->GlobalWeight = (e->Master || e->Synthetic) ? 1.0f : C[i] * C[i];
    }
}

void CExposureSeries::CalcWeightsLuminanceCongruence()
{
    QVector<float> C;
    if (!congruences(C))
        return;
    const QVector<float> L = previewLuminances();
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure *e = m_vecExposures[i];
        // The luminance factor runs from 0.5 at mid grey to 1 at black or white, so very dark and
        // very bright exposures are favoured if they match the master. A luminance of 0.3 gives
        // 0.5 + 0.5 * 0.4^0.25, about 0.90, before the squared congruence is applied.
        e->GlobalWeight = (e->Master || e->Synthetic)
                              ? 1.0f
                              : (0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - L[i]), 0.25f)) * C[i] * C[i];
    }
}

void CExposureSeries::CalcWeightsMasterDistance()
{
    const int n = Count();
    // The middle exposure stands in when no exposure is marked as master.
    int m = n / 2;
    for (int i = 0; i < n; ++i)
        if (m_vecExposures[i]->Master)
            m = i;
    // The distance is at most n - 1, so the quotient stays below 1 and the weight above 0. With
    // five exposures and the master in the middle, the weights are about 0.50, 0.70, 1, 0.70 and
    // 0.50.
    for (int i = 0; i < n; ++i)
        m_vecExposures[i]->GlobalWeight = 1.0f - std::pow(float(std::abs(m - i)) / float(n), 0.75f);
}

void CExposureSeries::CalcWeightsInverseLuminance()
{
    const QVector<float> L = previewLuminances();
    // Starting from the opposite ends of the range lets the first luminance between 0 and 1 set
    // both limits.
    float lo = 1.0f, hi = 0.0f;
    for (float l : L) {
        lo = MP_minf(lo, l);
        hi = MP_maxf(hi, l);
    }
    if (lo >= hi)
        hi = lo + 0.001f;
    // The darkest exposure gets 1. The added 0.1 keeps the brightest above 0: with limits 0.2 and
    // 0.7 it gets 1 - 0.5 / 0.6, about 0.17.
    for (int i = 0; i < m_vecExposures.size(); ++i)
        m_vecExposures[i]->GlobalWeight = seriesmerge::clamp01(1.0f - (L[i] - lo) / (hi + 0.1f - lo));
}

void CExposureSeries::CalcWeightsMidtone()
{
    const QVector<float> L = previewLuminances();
    // A triangle with its peak at 0.5, widened by the root: 0.5 gives 1, 0.25 gives about 0.71,
    // black and white give 0. The inner maximum keeps the root defined for luminances outside 0 to
    // 1.
    for (int i = 0; i < m_vecExposures.size(); ++i)
        m_vecExposures[i]->GlobalWeight =
            seriesmerge::clamp01(std::pow(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - L[i])), 0.5f));
}

void CExposureSeries::CalcWeightsBrightness()
{
    const QVector<float> L = previewLuminances();
    float lo = 1.0f, hi = 0.0f;
    for (float l : L) {
        lo = MP_minf(lo, l);
        hi = MP_maxf(hi, l);
    }
    // Equal luminances would make the divisor hi - lo below zero; the small gap then gives every
    // exposure the weight of the darkest.
    if (lo >= hi)
        hi = lo + 0.001f;
    // Rises with the luminance from about 0.18 for the darkest exposure (0.001^0.25) to 1 for the
    // brightest; halfway between them it is already about 0.84. The offset 0.001 keeps the darkest
    // one from dropping out with weight 0.
    for (int i = 0; i < m_vecExposures.size(); ++i)
        m_vecExposures[i]->GlobalWeight =
            seriesmerge::clamp01(std::pow(std::max(0.0f, (L[i] - lo) / (hi - lo)) * 0.999f + 0.001f, 0.25f));
}

// Replaces GlobalWeight by the method with the given number. Any index outside 1 to 8 leaves the
// weights unchanged.
void CExposureSeries::CalcGlobalHDRWeights(int index)
{
    const double stamp = MP_getTimeStamp();
    {
        // The inner block ends the life of this object, so the former bitmap size is back before
        // the timing is printed.
        const seriesmerge::MTBSizeFour sizeFour;
        switch (index) {
        case 1: CalcWeightsEqual(); break;
        case 2: CalcWeightsLuminance(); break;
        case 3: CalcWeightsCongruence(); break;
        case 4: CalcWeightsLuminanceCongruence(); break;
        case 5: CalcWeightsMasterDistance(); break;
        case 6: CalcWeightsInverseLuminance(); break;
        case 7: CalcWeightsMidtone(); break;
        case 8: CalcWeightsBrightness(); break;
        default: break;
        }
    }
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_getElapsedMs(stamp), index);
}

// Returns true only when all passes have run; false means either that nothing had to be
// recalculated or that a pass failed.
bool CExposureSeries::CalcHDR(bool force, bool fullOnlyInVideoExport)
{
    const seriesmerge::PanoramaRestore panorama;
    if (MP_UI_GetSeriesPanoramaMode() == 1)
        MP_UI_SetPanoramaMode(1);
    if (!force && !IsRecalcNeeded(true))
        return false;
    // No guard object resets this flag, so every exit below this line must set it back to 0
    // itself.
    MP_UI_SetCalcBusy(1);
    const SExposureSeriesHooks &h = ExposureSeriesHooks();
    // Batch mode keeps the weights the exposures already have. The hooks are optional, so each one
    // is tested before it is called.
    if (!MP_UI_GetBatchMode() && h.weightPresetIndex)
        CalcGlobalHDRWeights(h.weightPresetIndex());
    MP_UI_SetExposureMergeFactor(0.0f);
    MP_UI_SetFloatMergeWeightType(0);
    const bool videoExport = MP_UI_GetVideoExportMode() != 0;
    if (!videoExport && h.markModified)
        h.markModified();
    const double t0 = MP_getTimeStamp();
    if (!videoExport) {
        ProgressAddStep(3, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    }
    if (h.fitPreviewOnce)
        h.fitPreviewOnce();
    if (!videoExport && h.deghostIntensity)
        MP_buildSignedContrastTable(h.deghostIntensity());

    CApplicationSettings *options = getApplicationSettings();
    // The preview comes first so that a small result exists before the full-size pass. The loop
    // writes each entry into m_bPreviewMode, and the last entry equals the value the option had on
    // entry: true for the single preview pass, false for the other two lists.
    QVector<bool> passes; // true: preview pass
    if (options->m_bPreviewMode)
        passes = {true};
    else if (videoExport && fullOnlyInVideoExport)
        passes = {false};
    else
        passes = {true, false};
    m_strLastCalcError.clear();
    for (int i = 0; i < passes.size(); ++i) {
        options->m_bPreviewMode = passes[i];
        if (!calcPass(passes[i], i + 1 == passes.size())) {
            // The series keeps its exposures and its previous result.
            ProgressSendMessage(3, m_strLastCalcError, 2, -1.0f);
            std::printf("CExposureSeries::CalcHDR() -> %s\n", qPrintable(m_strLastCalcError));
            MP_UI_SetCalcBusy(0);
            return false;
        }
        if (MP_UI_GetVerbose()) {
            const int w = passes[i] ? m_iPreviewWidth : m_iWidth, hh = passes[i] ? m_iPreviewHeight : m_iHeight;
            const double ms = MP_getElapsedMs(t0);
            std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %lld\n", ms, 0LL);
            // Pixels per millisecond divided by 1000 are megapixels per second: 24 million pixels
            // in 100 ms give 240. The time counts from t0, so the second pass includes the first.
            std::printf(" (%5.2f Megapixel/s)\n", ms > 0.0 ? double(w) * double(hh) / ms / 1000.0 : 0.0);
        }
    }
    if (h.refreshCompare)
        h.refreshCompare();
    MP_UI_SetCalcBusy(0);
    return true;
}

bool CExposureSeries::calcPass(bool preview, bool finalPass)
{
    if (finalPass)
        ProgressSendMessage(3, tr("Berechne HDR-Bild"), 0, 0.0f);
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose) {
        std::printf("%s\n", seriesmerge::kSeparator);
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %lld\n",
                    seriesmerge::g_lastPassStamp > 0.0 ? MP_getElapsedMs(seriesmerge::g_lastPassStamp) : 0.0, 0LL);
    }
    seriesmerge::g_lastPassStamp = MP_getTimeStamp();

    // Synthetic exposures made for the other size are rendered again from the master. This must
    // precede the choice of the source, which may itself be synthetic. The master is left out
    // because it is the input of the rendering.
    for (CExposure *e : std::as_const(m_vecExposures))
        if (e->Synthetic && e->m_bSyntheticInPreviewMode != preview && m_pMaster && e != m_pMaster)
            e->ReExposeSynthetic(m_pMaster, e->ExposureValue);

    // The merge is a selection: the engine's weighted merges, which would
    // read a calculation record of the active exposures, are not run here.
    MP_Params params;
    // Fields not set further down reach the kernel as zero instead of as random stack contents.
    std::memset(&params, 0, sizeof(params));
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;

    QVector<const CExposure *> active;
    const CExposure *source = nullptr;
    for (const CExposure *e : std::as_const(m_vecExposures)) {
        if (!e->Active)
            continue;
        active.append(e);
        if (e->Master)
            source = e;
    }
    // Without an active master the last active exposure with a luminance below 0.5 is taken, or
    // else the middle one. In series order 0.2, 0.4, 0.7 selects 0.4, while 0.6, 0.7, 0.8 selects
    // 0.7.
    if (!source) {
        for (const CExposure *e : std::as_const(active))
            if (e->AvgLuminance < 0.5f)
                source = e;
        if (!source && !active.isEmpty())
            source = active[active.size() / 2];
    }
    if (!source) {
        m_strLastCalcError = tr("Keine aktive Belichtung für die HDR-Berechnung");
        return false;
    }
    if (!m_pImage && !m_pPreviewImage && !IExposure::Allocate()) {
        m_strLastCalcError = tr("Es steht nicht genug Arbeitsspeicher für das HDR-Bild zur Verfügung.");
        return false;
    }
    unsigned short *result = preview ? m_pPreviewImage : m_pImage;
    unsigned short *from = source ? (preview ? source->m_pPreviewImage : source->m_pImage) : nullptr;
    // An exposure whose size no longer matches the series would be read past
    // its end; without a source the previous result stays.
    const bool sizeMatches = source && (preview ? source->m_iPreviewWidth == w && source->m_iPreviewHeight == h
                                                : source->m_iWidth == w && source->m_iHeight == h);

    ExposureApplyLuminanceWeights();
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    if (verbose)
        std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", w, h, double(w) * double(h) / 1e6,
                    double(params.previewscalingfactor));
    if (finalPass) {
        ProgressSendMessage(3, tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
        ProgressSendMessage(3, tr("Fusioniere Belichtungsreihe"), 0, 0.7f);
    }
    MP_startTimer();
    MP_ClearBuffer();
    const double t1 = MP_getTimeStamp();
    if (from && result && sizeMatches && w > 0 && h > 0) {
        MP_MT_CopyRGB48(from, result, w, h);
        if (verbose)
            std::printf("%11.4f ms copy image to HDR\n", MP_getElapsedMs(t1));
        // Only the preview is sharpened; the full-size result is a plain copy. The kernel gets the
        // result as both image arguments, so the copy has to be made first and the source exposure
        // stays unchanged.
        if (preview) {
            std::memset(params.p, 0, sizeof(params.p));
            params.p[0][0] = 0.4f;
            // A flat gradation at 1: the sharpening applies at every luminance.
            static const float kCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
            // The curve is stored as x, y pairs: x at the even and y at the odd positions, 12
            // values in all.
            for (int i = 0; i < 6; ++i) {
                params.p[1][2 * i] = kCurveX[i];
                params.p[1][2 * i + 1] = 1.0f;
            }
            params.p[2][0] = 0.0f;
            params.p[2][1] = 100.0f;
            executeKernel(getOpenCLManager(), "MP_calcPixelSharpen", w, unsigned(h), result, result, 6, 6, &params,
                          -1, 0.0f, 0.0f, true, true);
        }
    }
    if (finalPass)
        ProgressSendMessage(3, tr("HDR-Berechnung abgeschlossen"), 0, 1.0f);
    return true;
}
