// Alignment of a series: every eligible source exposure is moved onto the
// master by the engine's searches, one worker job per exposure and search.
//
// The searches compare luminance bitmaps, which work poorly on a very dark
// or very bright picture, so the master and such exposures are brightened or
// darkened for the searches. That is done on copies: the master is never
// written, and a re-exposed exposure goes back to its original pixels when
// no search moved it. The originals of all searched exposures are kept
// until the searches end, so a stop leaves the series exactly as it was.
#include "model/CAlignmentThread.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"
#include "engine/top/OpenCLManager.h"
#include "app/ProgressService.h"
#include "engine/hdr/MP_align.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
namespace seriesalign {

constexpr int kStep = 6;
constexpr int kMaxScratch = 64;

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Buffer = std::unique_ptr<T, FreeDeleter>;

template <typename T> Buffer<T> allocate(std::size_t bytes) { return Buffer<T>(static_cast<T *>(std::malloc(bytes))); }

QString text(const char *source) { return QCoreApplication::translate("CExposureSeries", source); }

// Re-exposes a full-size RGB48 image from one exposure value to another.
int reExpose(MP_Params &params, int width, int height, const std::uint16_t *source, std::uint16_t *destination,
             float from, float to)
{
    if (!source || !destination)
        return -2;
    params.p[0][0] = from;
    params.p[1][0] = to;
    return executeKernel(getOpenCLManager(), "MP_calcPixelReExposePicture", width, unsigned(height),
                         const_cast<std::uint16_t *>(source), destination, 6, 6, &params, -1, 0.0f, 0.0f, true,
                         true);
}

struct SKind {
    int job;
    bool enabled;
    const char *startText;
    const char *timingName;
    float threshold;
    int detailParam;
    bool setsRectangle;
    bool isDetail; // detail or micro-detail: may finish, -4 drops
};

// Message of a search result; null for codes that send none.
const char *resultText(int code, int *level)
{
    switch (code) {
    case 0: *level = 0; return QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet");
    case -5: *level = 1; return QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung");
    case -4: *level = 1; return QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung");
    case -3: *level = 1; return QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information");
    case -2: *level = 2; return QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger");
    case -1: *level = 2; return QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar");
    default: return nullptr;
    }
}

// What the caller asked the alignment to do.
struct SAlignOptions {
    int firstDetailPass;
    bool shift, rotation, zoom, detail, micro;
    float radius, accuracy;
    bool autoCrop;
    int interpolation;
    bool genetic;
    CExposure *onlyThis;
};

// The area every search so far left with source pixels.
struct SCommonArea {
    int left, top, right, bottom;
};

// One alignment of a series, step by step: the master's bitmaps, the kept
// originals, the passes of searches with their results and the crop, the
// way back (a stop, or the re-exposed pictures exposed back) and the
// previews.
class CSeriesAlignment
{
public:
    CSeriesAlignment(CExposureSeries &series, const SAlignOptions &options)
        : m_Series(series), o(options), m_vecExposures(series.m_vecExposures)
    {
    }
    void Run();

private:
    bool eligible(const CExposure *e) const
    {
        return (!o.onlyThis || e == o.onlyThis) && !e->Synthetic && !e->Master && e->m_pImage;
    }

    bool Begin();
    bool PrepareMasterBitmaps();
    void CountEligible();
    bool KeepOriginals();
    void ReExposeDarkAndBright();
    void PlanPasses();
    bool NextPassIsDue(int pass) const;
    void RunPass(int pass);
    void Search(const SKind &kind, int k, int pass, SCommonArea &area);
    void CropToCommonArea(SCommonArea area);
    // True when the series is back as it was and nothing more is to be done.
    bool UndoAfterStop();
    void ExposeBack();
    void RebuildPreviews();

    CExposureSeries &m_Series;
    const SAlignOptions o;
    const QVector<CExposure *> &m_vecExposures;
    MP_Params params;
    int width = 0, height = 0;
    CExposure *master = nullptr;
    int kinds = 0;
    float share = 0.0f;
    std::size_t pixels = 0;
    Buffer<unsigned char> referenceMTB, secondMTB;
    // The searches read the master only through its bitmap; the bitmap is
    // built from a re-exposed copy so that the master keeps its pixels.
    Buffer<std::uint16_t> masterWork;
    int n = 0;
    int eligibleCount = 0;
    bool searching = false;
    // The originals of the exposures that can be searched: a stop restores
    // them, and a re-exposed exposure that no search moved gets its exact
    // pixels back.
    std::vector<Buffer<std::uint16_t>> originals;
    std::vector<float> reExposure;
    std::vector<char> dropped, alignedInPass, everAligned;
    int minPasses = 1, maxPasses = 1;
    float minImprovement = 0.0f;
    int divisor = 0;
    double alignStamp = 0.0;
    int scratchCount = 0;
    std::vector<Buffer<unsigned char>> scratch;
    float sums[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}; // rotation, shift, zoom, detail, micro
    float total = 0.0f;
    bool detailFinished = false, microFinished = false;
    float progress = 0.0f;
    bool stopped = false;
    bool cropped = false; // a stop after a crop returns to the cropped originals
};

void CSeriesAlignment::Run()
{
    ProgressAddStep(kStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    // The preset last chosen stays in force: the dialog's quality buttons
    // reach the engine through MP_UI_SetAlignQuality when they are pressed.
    MP_UI_SetAlignQuality(MP_getAlignSettings()->quality);
    std::memset(&params, 0, sizeof(params));
    const int savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    struct VerboseRestore {
        int value;
        ~VerboseRestore() { MP_UI_SetVerbose(value); }
    } verboseRestore{savedVerbose};

    if (!Begin() || !PrepareMasterBitmaps())
        return;
    CountEligible();
    originals.resize(std::size_t(n));
    reExposure.assign(std::size_t(n), -1.0f);
    dropped.assign(std::size_t(n), 0);
    alignedInPass.assign(std::size_t(n), 0);
    everAligned.assign(std::size_t(n), 0);
    if (searching) {
        if (!KeepOriginals())
            return;
        ReExposeDarkAndBright();
    }
    PlanPasses();
    for (int pass = 1; !stopped && NextPassIsDue(pass); ++pass)
        RunPass(pass);
    std::printf("Overall Improvement: %7.5f\n", double(total));
    scratch.clear();

    if (stopped) {
        if (UndoAfterStop())
            return;
    } else if (searching) {
        ExposeBack();
    }
    originals.clear();
    std::printf("%11.4f ms Alignment Full\n", MP_getElapsedMs(alignStamp));
    ProgressSendText(kStep, CExposureSeries::tr("Masterbild wird wieder hergestellt"), 0);
    masterWork.reset();
    RebuildPreviews();
    referenceMTB.reset();
    secondMTB.reset();
    ProgressSetValue(kStep, 1.0f);
}

// The engine's zoom table, the master and the shares of the progress bar;
// false without a master or without pixels.
bool CSeriesAlignment::Begin()
{
    MP_UI_CalcZoomTable(o.interpolation);
    width = m_Series.m_iWidth;
    height = m_Series.m_iHeight;
    std::printf("_____________________________________________________________\n");
    std::printf("Alignment -> Radius: %f Quality: %f\n", double(o.radius), double(o.accuracy));
    ProgressSendMessage(kStep, CExposureSeries::tr("Berechne Bildausrichtung"), 0, 0.0f);

    for (CExposure *e : std::as_const(m_vecExposures))
        if (e->Master)
            master = e;
    kinds = int(o.shift) + int(o.rotation) + int(o.zoom) + int(o.detail) + int(o.micro);
    share = (o.shift ? 0.85f : 0.95f) / float(std::max(1, kinds));
    MP_ClearBuffer();
    ExposureApplyLuminanceWeights();
    return master && master->m_pImage && width > 0 && height > 0;
}

// The two bitmaps the searches compare and the master's re-exposed copy.
bool CSeriesAlignment::PrepareMasterBitmaps()
{
    pixels = std::size_t(width) * std::size_t(height);
    referenceMTB = allocate<unsigned char>(pixels);
    secondMTB = allocate<unsigned char>(pixels);
    masterWork = allocate<std::uint16_t>(pixels * 6u);
    if (!referenceMTB || !secondMTB || !masterWork) {
        IExposure::ReportOutOfMemory();
        return false;
    }
    std::memcpy(masterWork.get(), master->m_pImage, pixels * 6u);
    ProgressSendText(kStep, CExposureSeries::tr("Masterbild wird temporär umbelichtet"), 0);
    const float masterLum = MP_UI_GetAverageLuminance(float(width), float(height), master->m_pImage);
    if (reExpose(params, width, height, masterWork.get(), masterWork.get(), 0.5f, 1.0f - masterLum) != 0)
        std::memcpy(masterWork.get(), master->m_pImage, pixels * 6u);
    return true;
}

void CSeriesAlignment::CountEligible()
{
    n = m_Series.Count();
    eligibleCount = 0;
    for (CExposure *e : std::as_const(m_vecExposures))
        if (eligible(e))
            ++eligibleCount;
    std::printf("%d Pictures found for alignment\n", eligibleCount);
    searching = kinds > 0 && eligibleCount > 0;
}

bool CSeriesAlignment::KeepOriginals()
{
    for (int i = 0; i < n; ++i) {
        CExposure *e = m_vecExposures[i];
        if (!eligible(e))
            continue;
        originals[i] = allocate<std::uint16_t>(pixels * 6u);
        if (!originals[i]) {
            IExposure::ReportOutOfMemory();
            return false;
        }
        std::memcpy(originals[i].get(), e->m_pImage, pixels * 6u);
    }
    return true;
}

// Very dark and very bright exposures are re-exposed for the searches.
void CSeriesAlignment::ReExposeDarkAndBright()
{
    const double stamp = MP_getTimeStamp();
    for (int i = 0; i < n; ++i) {
        CExposure *e = m_vecExposures[i];
        if (!eligible(e))
            continue;
        const float lum = MP_UI_GetAverageLuminance(float(width), float(height), e->m_pImage);
        if (lum <= 0.02f || lum >= 0.98f) {
            const float value = (1.0f - lum) * (1.0f - lum);
            std::printf("Umbelichtung von %f auf %f0\n", double(lum), double(value));
            ProgressSendText(
                kStep, e->GetFileName() + QLatin1Char(' ') + CExposureSeries::tr("wird temporär umbelichtet"), 0);
            if (reExpose(params, width, height, e->m_pImage, e->m_pImage, 0.5f, value) == 0)
                reExposure[i] = value;
            else
                std::memcpy(e->m_pImage, originals[i].get(), pixels * 6u);
        }
    }
    std::printf("%11.4f ms Umbelichtung\n", MP_getElapsedMs(stamp));
}

// How many passes may run, and the searches' scratch buffers.
void CSeriesAlignment::PlanPasses()
{
    MP_UI_SetAlignGenetic(o.genetic ? 1 : 0);
    const bool multiPass = MP_UI_GetAlignGenetic() != 0;
    const MP_AlignSettings *settings = MP_getAlignSettings();
    minPasses = multiPass ? 2 : 1;
    maxPasses = multiPass ? std::max(2, settings->maxPasses) : 1;
    minImprovement = settings->passMinImprovement;

    divisor = eligibleCount;
    alignStamp = MP_getTimeStamp();
    std::printf("Using up to %d threads at 32BIT\n", MP_probeMemoryCopies(width, height, 8));
    scratchCount = 0;
    for (CExposure *e : std::as_const(m_vecExposures))
        if (!e->Synthetic && !e->Master)
            ++scratchCount;
    scratchCount = std::min(scratchCount, kMaxScratch);
    scratch.resize(std::size_t(scratchCount));
    for (auto &s : scratch)
        s = allocate<unsigned char>(pixels * 8u);
}

// The minimum of passes runs; more while the last pass improved enough.
bool CSeriesAlignment::NextPassIsDue(int pass) const
{
    const float previous = sums[0] + sums[1] + sums[2] + sums[3] + sums[4];
    return pass - 1 < minPasses || (pass - 1 < maxPasses && previous > minImprovement);
}

// One pass: every enabled search on every exposure still in the race, then
// the crop to the area all searches left valid.
void CSeriesAlignment::RunPass(int pass)
{
    MP_calcMTB(-1, masterWork.get(), referenceMTB.get(), width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, width, height, referenceMTB.get(), secondMTB.get());
    std::fill(alignedInPass.begin(), alignedInPass.end(), 0);
    SCommonArea area{0, 0, width, height};

    const SKind table[5] = {
        {eJOB_ALIGN_ROTATE, o.rotation, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
         "AlignRotate", 0.9f, 0, true, false},
        {eJOB_ALIGN_SCROLL, o.shift, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
         "AlignScroll", 0.0f, 0, true, false},
        {eJOB_ALIGN_ZOOM, o.zoom, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), "AlignZoom",
         0.9f, 0, true, false},
        {eJOB_ALIGN_DETAIL, o.detail && pass >= o.firstDetailPass,
         QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), "AlignDetail", 0.9f, 64, false,
         true},
        {eJOB_ALIGN_MIKRO, o.micro && pass >= o.firstDetailPass,
         QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), "AlignMikro", 0.0f, 0,
         false, true},
    };
    for (int k = 0; k < 5; ++k) {
        sums[k] = 0.0f;
        const SKind &kind = table[k];
        // A finished kind stays closed until a later success reopens it.
        if (!kind.enabled || (kind.job == eJOB_ALIGN_DETAIL && detailFinished) ||
            (kind.job == eJOB_ALIGN_MIKRO && microFinished))
            continue;
        if (MP_UI_GetStopFlag()) {
            stopped = true;
            return;
        }
        Search(kind, k, pass, area);
    }
    for (int i = 0; i < n; ++i)
        if (eligible(m_vecExposures[i]) && !alignedInPass[i])
            dropped[i] = 1;

    if (o.autoCrop && (area.left > 0 || area.top > 0 || area.right < width || area.bottom < height))
        CropToCommonArea(area);
    std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                double(sums[1]), double(sums[0]), double(sums[2]), double(sums[3]), double(sums[4]));
    total += sums[0] + sums[1] + sums[2] + sums[3] + sums[4];
}

// One kind of search, one worker job per exposure; the results mark the
// exposures aligned or dropped, narrow the common area and are reported.
void CSeriesAlignment::Search(const SKind &kind, int k, int pass, SCommonArea &area)
{
    ProgressSendText(kStep, text(kind.startText), 0);
    const double kindStamp = MP_getTimeStamp();
    CAlignmentThreadPool pool;
    int counter = 0;
    for (int i = 0; i < n; ++i) {
        CExposure *e = m_vecExposures[i];
        if (!eligible(e) || dropped[i])
            continue;
        CAlignmentThread *job = pool.AddJob(kind.job);
        job->m_pExposure = e;
        job->m_pImage1 = masterWork.get();
        job->m_pImage2 = e->m_pImage;
        job->m_iWidth = width;
        job->m_iHeight = height;
        if (kind.job != eJOB_ALIGN_MIKRO) {
            job->m_fAccuracy = o.accuracy;
            job->m_fRadius = o.radius;
        }
        job->m_fThreshold = kind.threshold;
        job->m_iDetailParam = kind.detailParam;
        job->m_pReferenceMTB = referenceMTB.get();
        job->m_iIndex = i;
        job->m_iSlot = i;
        job->m_iInterpolation = o.interpolation;
        job->m_iPass = pass;
        job->m_pBuffer = scratchCount > 0 ? scratch[std::size_t(counter % scratchCount)].get() : nullptr;
        ++counter;
    }
    pool.Run();
    if (kind.job == eJOB_ALIGN_DETAIL)
        detailFinished = true;
    if (kind.job == eJOB_ALIGN_MIKRO)
        microFinished = true;
    int position = 0;
    for (CAlignmentThread *job : pool.Jobs()) {
        const int i = job->m_iIndex;
        CExposure *e = job->m_pExposure;
        if (kind.setsRectangle) {
            area.left = std::max(area.left, job->m_iLeft);
            area.top = std::max(area.top, job->m_iTop);
            area.right = std::min(area.right, job->m_iRight);
            area.bottom = std::min(area.bottom, job->m_iBottom);
        }
        const int code = job->m_iResult;
        if (code == 0) {
            alignedInPass[i] = 1;
            everAligned[i] = 1;
            sums[k] += job->m_fEqualityAfter - job->m_fEqualityBefore;
            detailFinished = false;
            microFinished = false;
        } else if (code == -3 || (code == -4 && kind.isDetail)) {
            dropped[i] = 1;
        }
        int level = 0;
        if (const char *message = resultText(code, &level))
            ProgressSendMessage(kStep, e->GetFileName() + QLatin1Char(' ') + text(message), level, progress);
        std::printf("%d to Master - from %f to %f - Error:%d\n", position, double(job->m_fEqualityBefore),
                    double(job->m_fEqualityAfter), code);
        ++position;
    }
    sums[k] = divisor > 0 ? sums[k] / float(divisor) : 0.0f;
    std::printf("%11.4f ms %s Gesamt\n", MP_getElapsedMs(kindStamp), kind.timingName);
    progress += share / float(maxPasses);
    ProgressSetValue(kStep, progress);
}

// Cuts the series to the common area, widened to the edition's minimum side;
// the master's copy and the kept originals follow.
void CSeriesAlignment::CropToCommonArea(SCommonArea area)
{
    int &left = area.left, &top = area.top, &right = area.right, &bottom = area.bottom;
    MP_startTimer();
    ProgressSendText(kStep, CExposureSeries::tr("Unnötige Bereiche werden entfernt"), 0);
    std::printf("Cropping Images\n");
    std::printf("Old size: %d/%d - %d/%d\n", width, height, m_Series.m_iPreviewWidth, m_Series.m_iPreviewHeight);
    std::printf("Planned Size: %d,%d - %d,%d\n", left, top, right, bottom);
    const int minimum = MP_UI_GetVideoEdition() ? 120 : 500;
    int steps = 0;
    while (steps < 1000 && (right - left < minimum || bottom - top < minimum)) {
        if (right - left < minimum) {
            --left;
            ++right;
        }
        if (bottom - top < minimum) {
            --top;
            ++bottom;
        }
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        ++steps;
    }
    std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", steps, left, top, right, bottom);
    // The kept copies follow the series' new size.
    const int cropWidth = right - left, cropHeight = bottom - top;
    if (m_Series.Resize(left, top, right, bottom, false) == 0) {
        auto cropCopy = [&](std::uint16_t *data) {
            for (int y = 0; y < cropHeight; ++y)
                std::memmove(data + std::size_t(y) * std::size_t(cropWidth) * 3u,
                             data + (std::size_t(y + top) * std::size_t(width) + std::size_t(left)) * 3u,
                             std::size_t(cropWidth) * 6u);
        };
        cropCopy(masterWork.get());
        for (auto &original : originals)
            if (original)
                cropCopy(original.get());
        // Bitmaps shrink with the images: the smaller size fits.
        width = m_Series.m_iWidth;
        height = m_Series.m_iHeight;
        std::printf("New size: %d/%d - %d/%d\n", width, height, m_Series.m_iPreviewWidth, m_Series.m_iPreviewHeight);
        cropped = true;
    }
    progress += 0.1f / float(maxPasses);
    ProgressSetValue(kStep, progress);
    std::printf("%11.4f ms Alignment Rescale\n", MP_getTimerMs());
}

bool CSeriesAlignment::UndoAfterStop()
{
    const std::size_t finalPixels = std::size_t(width) * std::size_t(height);
    bool restored = true;
    for (int i = 0; i < n; ++i) {
        if (originals[i])
            std::memcpy(m_vecExposures[i]->m_pImage, originals[i].get(), finalPixels * 6u);
        else if (eligible(m_vecExposures[i]) && searching)
            restored = false;
    }
    ProgressSendMessage(
        kStep,
        restored && !cropped
            ? CExposureSeries::tr("Die Bildausrichtung wurde abgebrochen, die Bilder sind unverändert.")
            : CExposureSeries::tr("Die Bildausrichtung wurde abgebrochen."),
        2, -1.0f);
    return restored && !cropped;
}

// The re-exposed exposures go back to their own exposure.
void CSeriesAlignment::ExposeBack()
{
    const std::size_t finalPixels = std::size_t(width) * std::size_t(height);
    const double stamp = MP_getTimeStamp();
    for (int i = 0; i < n; ++i) {
        if (reExposure[i] < 0.0f)
            continue;
        CExposure *e = m_vecExposures[i];
        // Unmoved pictures get their exact pixels back; moved ones can
        // only be re-exposed back, which costs rounding in the tones the
        // curve compressed.
        if (!everAligned[i] && originals[i])
            std::memcpy(e->m_pImage, originals[i].get(), finalPixels * 6u);
        else
            reExpose(params, width, height, e->m_pImage, e->m_pImage, reExposure[i], 0.5f);
    }
    std::printf("%11.4f ms Zurückbelichtung\n", MP_getElapsedMs(stamp));
}

// Synthetic exposures are made afresh from the master; every exposure's
// preview follows its full image.
void CSeriesAlignment::RebuildPreviews()
{
    ProgressSendText(kStep, CExposureSeries::tr("Erstelle Preview Belichtungsreihe"), 0);
    MP_startTimer();
    std::printf("Using up to %d threads at 32BIT\n", MP_probeMemoryCopies(width, height, 0));
    {
        CAlignmentThreadPool pool;
        for (CExposure *e : std::as_const(m_vecExposures)) {
            if (e->Synthetic && e != master && e->m_pImage && e->m_iWidth == width && e->m_iHeight == height) {
                MP_Params p;
                std::memset(&p, 0, sizeof(p));
                MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
                reExpose(p, width, height, master->m_pImage, e->m_pImage, 0.5f, e->ExposureValue);
            }
            CAlignmentThread *job = pool.AddJob(eJOB_BUILD_PREVIEW);
            job->m_pExposure = e;
        }
        pool.Run();
    }
    std::printf("%11.4f ms build Preview exposure\n", MP_getTimerMs());
}

} // namespace seriesalign
} // namespace

void CExposureSeries::AlignExposures(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail,
                                     bool micro, float radius, float accuracy, bool autoCrop, int interpolation,
                                     bool genetic, CExposure *onlyThis, bool lastFlag)
{
    Q_UNUSED(lastFlag);
    seriesalign::CSeriesAlignment alignment(*this, {firstDetailPass, shift, rotation, zoom, detail, micro, radius,
                                                    accuracy, autoCrop, interpolation, genetic, onlyThis});
    alignment.Run();
}
