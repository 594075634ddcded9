// The chain run: film-type pass before or after the operators, every active
// operator through the kernel runner, then the selective painter, the
// stencils and the LUT. Each engine step is told whether the image must be
// uploaded to the device before it and read back after it, so that a row of
// device operators transfers the image once.
#include "postprocessing/CPostProcessing.h"
#include "postprocessing/ChainRunRecord.h"

#include "postprocessing/PostProcessedPreview.h"
#include "postprocessing/PostProcessingLinks.h"
#include "app/ProgressService.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_lut.h"
#include "engine/shared/MP_math.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"
#include "engine/top/MP_traits.h"
#include "engine/top/OpenCLManager.h"
#include "engine/composites/MP_stencil.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace pprun {

const char kLocalContrast[] = "MP_calcPixelLocalContrast";
const char kBWPoint[] = "MP_calcPixelbwpoint";
const char kSubSharpen[] = "MP_calcPixelSubSharpen";
const char kSubDeNoiseAverage[] = "MP_calcPixelSubDeNoiseAverage";
constexpr int kProgressType = 5;

// Runs use process-wide engine state (shared buffers, panorama, force and
// pre-pass settings, the preview arrays): a batch run and a GUI run must not
// overlap.
QMutex &runMutex()
{
    static QMutex mutex;
    return mutex;
}

// The last full run, for LastFullChainRun.
QMutex &recordMutex()
{
    static QMutex mutex;
    return mutex;
}

SChainRunRecord &lastFullRun()
{
    static SChainRunRecord record;
    return record;
}

void recordFullRun(const CPostProcessing *chain, int result)
{
    const QMutexLocker recordLock(&recordMutex());
    SChainRunRecord &record = lastFullRun();
    record.chain = chain;
    record.result = result;
    ++record.serial;
}

bool onCPU(const char *kernel) { return MP_isCPUOperator(kernel) == 1; }

const float *rowValues(const SPostProcessingOperator &op, int k)
{
    static const float zero[SParameterRow::kValues] = {};
    return k >= 0 && k < op.m_Rows.size() ? op.m_Rows.at(k).pfValues : zero;
}

void copyRows(MP_Params *params, const SPostProcessingOperator &op)
{
    // The engine block has room for 11 rows; rows beyond them are not passed.
    const int rows = std::min<int>(int(op.m_Rows.size()), MP_MAX_PARAMETER);
    for (int k = 0; k < rows; ++k)
        std::memcpy(params->p[k], op.m_Rows.at(k).pfValues, sizeof(params->p[k]));
}

void setRow(MP_Params *params, int k, const float *values)
{
    std::memcpy(params->p[k], values, sizeof(params->p[k]));
}

// Main-window bookkeeping belongs to the GUI thread; a run of the batch
// thread posts it there.
template <typename F> void onGuiThread(F f)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        f();
    else
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

bool isAnyOf(const char *kernel, const char *a, const char *b) { return !std::strcmp(kernel, a) || !std::strcmp(kernel, b); }

// Keeps p[row][0] only when it names one of the layer modes 37..42.
void keepLayerSelection(MP_Params *params, int row)
{
    const float v = params->p[row][0];
    if (!(v >= 37.0f && v <= 42.0f))
        params->p[row][0] = 0.0f;
}

} // namespace pprun
} // namespace

void CPostProcessing::PrepareParams(MP_Params *params, int fullWidth, int fullHeight, int width, int height) const
{
    static std::uint16_t zeroDepth = 0;
    std::memset(static_cast<void *>(params), 0, sizeof(MP_Params));
    if (fullWidth < 1 || fullHeight < 1) {
        fullWidth = width;
        fullHeight = height;
    }
    params->previewscalingfactor = MP_calcScaleFactor(fullWidth, fullHeight, width, height);
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    params->depthmapwidth = 1;
    params->depthmapheight = 1;
    params->depthmap = &zeroDepth;
    const PostProcessingLinks::DepthMapAccessor depth = PostProcessingLinks::depthMapAccessor();
    int dw = 0, dh = 0;
    const std::uint16_t *data = nullptr;
    if (m_pExposureSeries && depth && depth(m_pExposureSeries, &dw, &dh, &data) && data && dw > 0 && dh > 0) {
        params->depthmapwidth = dw;
        params->depthmapheight = dh;
        params->depthmap = const_cast<std::uint16_t *>(data);
    }
}

bool CPostProcessing::IsOperatorEffective(const SPostProcessingOperator &op) const
{
    auto params = std::make_unique<MP_Params>();
    std::memset(static_cast<void *>(params.get()), 0, sizeof(MP_Params));
    pprun::copyRows(params.get(), op);
    const QByteArray kernel = op.m_strKernel.toLatin1();
    return MP_isOperatorActive(kernel.constData(), params.get()) != 0;
}

bool CPostProcessing::IsPreviousStepOnCPU(int index) const
{
    for (int j = std::min<int>(index, int(m_Operators.size())) - 1; j >= 0; --j) {
        const SPostProcessingOperator &op = m_Operators.at(j);
        if (!op.m_bActive)
            continue;
        if (op.m_bCalcBW)
            return pprun::onCPU(pprun::kBWPoint);
        if (IsOperatorEffective(op))
            return pprun::onCPU(op.m_strKernel.toLatin1().constData());
        if (op.m_iprecalcSmooth > 0)
            return pprun::onCPU(pprun::kLocalContrast);
    }
    return true;
}

bool CPostProcessing::IsNextStepOnCPU(int index) const
{
    for (int j = std::max(index + 1, 0); j < m_Operators.size(); ++j) {
        const SPostProcessingOperator &op = m_Operators.at(j);
        if (!op.m_bActive)
            continue;
        if (op.m_iprecalcSmooth > 0)
            return pprun::onCPU(pprun::kLocalContrast);
        if (IsOperatorEffective(op))
            return pprun::onCPU(op.m_strKernel.toLatin1().constData());
        if (op.m_bCalcBW)
            return pprun::onCPU(pprun::kBWPoint);
    }
    return true;
}

int CPostProcessing::RunSelectivePainter(std::uint16_t *image, int width, int height)
{
    PostProcessingLinks::ISelectivePainter *painter = PostProcessingLinks::selectivePainter();
    if (!painter || !image || width < 1 || height < 1)
        return 0;
    const double start = MP_getTimeStamp();
    const std::uint16_t *unprocessed = nullptr;
    if (PostProcessingLinks::IHost *host = PostProcessingLinks::host()) {
        int rw = 0, rh = 0;
        unprocessed = host->GetResultImage(&rw, &rh);
        // The painter reads the unprocessed image pixel for pixel.
        if (rw != width || rh != height)
            unprocessed = nullptr;
    }
    const int result = painter->CalcEffects(image, width, height, unprocessed);
    if (MP_UI_GetVerbose()) {
        std::printf("%11.4f ms SelectivePainter()\n", MP_getElapsedMs(start));
        std::fflush(stdout);
    }
    return result;
}

int CPostProcessing::Process(int fullWidth, int fullHeight, bool tile)
{
    const SChainRunSettings settings = PostProcessingLinks::runSettings();
    return Process(fullWidth, fullHeight, tile, settings);
}

// One run of the chain on one preview array, step by step: the run's
// bookkeeping, the unfiltered copy, the film-type pass, every active
// operator with the steps its kind takes, and the closing steps.
class CPostProcessing::CRun
{
public:
    CRun(CPostProcessing &chain, int fullWidth, int fullHeight, bool tile, const SChainRunSettings &settings,
         std::uint16_t *image, QSize size)
        : m_Chain(chain), m_Settings(settings), fullWidth(fullWidth), fullHeight(fullHeight), tile(tile),
          image(image), size(size), w(size.width()), h(size.height()), m_Params(std::make_unique<MP_Params>()),
          params(m_Params.get())
    {
    }
    int Run();

private:
    void Begin();
    void KeepUnfilteredImage();
    void RunFilmType(const char *when);
    void RunOperators();
    void RunOperator(int index, const SPostProcessingOperator &op);
    void PreSmooth(int index, const SPostProcessingOperator &op, const char *kernel, int geometry, bool effective,
                   bool download);
    void RunToneMapper(const SPostProcessingOperator &op, const char *kernel, bool upload, bool download, float base,
                       float share);
    void RunDenoiserInTwoParts(const char *kernel, bool upload, bool download, float base, float share);
    void RunDenoiserAndItsTwin(const char *kernel, bool upload, bool download, float base, float share);
    void RunIterativeDenoiser(const char *kernel, bool upload, bool download, float base, float share);
    void SetBlackAndWhitePoint(int index, const char *kernel, bool effective, bool presmooth);
    void LimitToMask(bool mask);
    void ApplyStencils();
    void ApplyLUT();
    void Finish();
    // One engine step; none runs after a step has failed.
    void step(const char *kernel, std::uint16_t *source, std::uint16_t *destination, bool upload, bool download,
              float base, float range, bool progress = true);

    CPostProcessing &m_Chain;
    const SChainRunSettings &m_Settings;
    const int fullWidth, fullHeight;
    const bool tile;
    std::uint16_t *const image;
    const QSize size;
    const int w, h;
    const double start = MP_getTimeStamp();
    const bool verbose = MP_UI_GetVerbose() != 0;
    const bool chatty = verbose && !MP_UI_GetRealtimePreview() && !tile;
    PostProcessingLinks::IHost *const host = PostProcessingLinks::host();
    int savedPanorama = 0;
    int activeCount = 0;
    // The unfiltered image, for the operators that read it.
    std::unique_ptr<std::uint16_t, void (*)(void *)> original{nullptr, &std::free};
    const std::unique_ptr<MP_Params> m_Params;
    MP_Params *const params;
    int failure = 0; // the first failing step's result, 0 while all succeed
    float N = 1.0f; // active operators, at least 1: each takes 1/N of the bar
    int c = 0;      // operators run so far
};

int CPostProcessing::CRun::Run()
{
    if (!tile)
        Begin();
    m_Chain.UpdateFilmTypeFromDock();

    savedPanorama = MP_UI_GetPanoramaMode();
    // The mode is the user's: back on every way out of the run, a failed
    // step, a stop or an exception included.
    struct SRestorePanorama {
        int mode;
        ~SRestorePanorama() { MP_UI_SetPanoramaMode(mode); }
    } const restorePanorama{savedPanorama};
    const int panoramaThreshold = MP_UI_GetVideoEdition() ? 120 : 500;
    if (w < panoramaThreshold || h < panoramaThreshold)
        MP_UI_SetPanoramaMode(0);

    KeepUnfilteredImage();
    if (m_Settings.bLuminanceWeights)
        MP_UI_SetLuminanceWeights(m_Settings.afLuminanceWeights[0], m_Settings.afLuminanceWeights[1],
                                  m_Settings.afLuminanceWeights[2]);

    if (MP_UI_GetFilmTypPrePost() == 0)
        RunFilmType("Process Filmtype (Pre) --------------------------------------------\n");
    if (chatty)
        std::printf("Post-Processing ---------------------------------------------------\n");

    const int savedForceMode = MP_UI_GetCalcForceMode();
    RunOperators();
    MP_UI_FreeSharedBuffers();
    MP_UI_SetCalcForceMode(savedForceMode);
    if (failure != 0) {
        // A failed step leaves the image as it was after the last good one;
        // the later stages are not run on it.
        if (!tile) {
            MP_UI_SetCalcBusy(0);
            MP_UI_SetStopFlag(0);
        }
        return failure;
    }
    if (!tile)
        ProgressSetValue(pprun::kProgressType, 1.0f);

    if (MP_UI_GetFilmTypPrePost() != 0)
        RunFilmType("Process Filmtype (Post) -------------------------------------------\n");

    // Neither painter exists in the video edition, whatever a project's
    // settings say.
    if (!tile && !MP_UI_GetBatchMode() && MP_UI_GetSelectivePainterActive() && !MP_UI_GetVideoEdition()) {
        // A painter that could not render is a failed run, not a result
        // without its layers.
        const int painted = m_Chain.RunSelectivePainter(image, w, h);
        if (painted != 0) {
            MP_UI_SetCalcBusy(0);
            MP_UI_SetStopFlag(0);
            MP_UI_SetPanoramaMode(savedPanorama);
            return painted;
        }
    }
    if (MP_UI_GetStencilActive() && !MP_UI_GetVideoEdition())
        ApplyStencils();
    if (m_Settings.bLUTActive && !MP_UI_GetSkipLUT() && m_Settings.iLUTSize > 0)
        ApplyLUT();
    Finish();
    return 0;
}

void CPostProcessing::CRun::step(const char *kernel, std::uint16_t *source, std::uint16_t *destination, bool upload,
                                 bool download, float base, float range, bool progress)
{
    if (failure != 0)
        return;
    const bool report = progress && !tile;
    const int rc = PostProcessingLinks::kernelRunner()(getOpenCLManager(), kernel, w, unsigned(h), source,
                                                       destination, 6, 6, params, report ? pprun::kProgressType : -1,
                                                       report ? base : 0.0f, report ? range : 0.0f, upload, download);
    if (rc != 0) {
        failure = rc;
        std::printf("CPostProcessing::Process() -> %s failed (%d) -> run stopped\n", kernel, rc);
        std::fflush(stdout);
    }
}

// A full run marks the engine busy and the project changed.
void CPostProcessing::CRun::Begin()
{
    if (chatty)
        std::printf("BEGIN\n");
    // The engine's scratch buffer is released for a run on another size
    // and after a failed allocation (which it would otherwise keep
    // answering); a run on the size of the last one (every slider step)
    // keeps it, so that no step pays for mapping hundreds of megabytes
    // afresh.
    static QSize s_lastRunSize;
    if (size != s_lastRunSize || !MP_getScratchBuffer(0))
        MP_ClearBuffer();
    s_lastRunSize = size;
    MP_UI_SetCalcBusy(1);
    MP_UI_SetStopFlag(0);
    if (host)
        pprun::onGuiThread([host = host] {
            host->FitPreviewOnce();
            host->MarkProjectChanged();
        });
}

// Counts the active operators and keeps a copy of the image for those that
// read it unfiltered.
void CPostProcessing::CRun::KeepUnfilteredImage()
{
    bool needsOriginal = false;
    for (const SPostProcessingOperator &op : std::as_const(m_Chain.m_Operators)) {
        if (!op.m_bActive)
            continue;
        ++activeCount;
        needsOriginal = needsOriginal || MP_needsOriginalImage(op.m_strKernel.toLatin1().constData()) != 0;
    }
    if (needsOriginal) {
        original.reset(static_cast<std::uint16_t *>(std::malloc(std::size_t(w) * std::size_t(h) * 6)));
        if (original)
            MP_MT_CopyRGB48(image, original.get(), w, h);
        else
            std::printf("CPostProcessing::Process() -> no memory for the unfiltered image; operators that read it are "
                        "left out\n");
    }
}

void CPostProcessing::CRun::RunFilmType(const char *when)
{
    if (chatty)
        std::printf("%s", when);
    m_Chain.RunFilmType(fullWidth, fullHeight, tile, image, w, h);
}

// The active operators in their order, until one fails.
void CPostProcessing::CRun::RunOperators()
{
    N = float(std::max(activeCount, 1));
    for (int i = 0; i < m_Chain.m_Operators.size(); ++i) {
        const SPostProcessingOperator &op = m_Chain.m_Operators.at(i);
        if (!op.m_bActive)
            continue;
        RunOperator(i, op);
        ++c;
        if (failure != 0)
            break;
    }
}

// One operator: its block, the pre-smoothing it asks for, the steps its kind
// takes, the black and white point after it and the mask it leaves.
void CPostProcessing::CRun::RunOperator(int i, const SPostProcessingOperator &op)
{
    const QByteArray kernelBytes = op.m_strKernel.toLatin1();
    const char *kernel = kernelBytes.constData();

    m_Chain.PrepareParams(params, fullWidth, fullHeight, w, h);
    pprun::copyRows(params, op);
    if (op.m_bReadBWPoint)
        MP_UI_GetMinMaxLuminance(float(w), float(h), image, &params->lummin, &params->lummax);
    const int g = MP_getGeometryParameterIndex(kernel);

    const bool mask = MP_isMaskOperator(kernel) != 0;
    if (mask) {
        MP_UI_AllocSharedBuffers(w, h);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    }

    const bool effective = m_Chain.IsOperatorEffective(op);
    const bool presmooth = op.m_iprecalcSmooth > 0;
    const bool upload = presmooth ? pprun::onCPU(pprun::kLocalContrast) : m_Chain.IsPreviousStepOnCPU(i);
    const bool download = op.m_bCalcBW ? pprun::onCPU(pprun::kBWPoint) : m_Chain.IsNextStepOnCPU(i);
    float D = 0.0f;
    if (presmooth) {
        PreSmooth(i, op, kernel, g, effective, download);
        D = 0.5f;
    }

    pprun::copyRows(params, op);
    const float base = (float(c) + D) / N;
    const float share = (1.0f - D) / N;
    if (!tile)
        ProgressSendMessage(pprun::kProgressType, op.m_strName, 0, base);

    const bool fullKinds = !tile;
    if (MP_isTonemappingOperator(kernel)) {
        RunToneMapper(op, kernel, upload, download, base, share);
    } else if (MP_needsOriginalImage(kernel)) {
        if (original)
            step(kernel, original.get(), image, upload, download, base, share);
    } else if (fullKinds && pprun::isAnyOf(kernel, "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseHD")) {
        RunDenoiserInTwoParts(kernel, upload, download, base, share);
    } else if (fullKinds && (pprun::isAnyOf(kernel, "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD") ||
                             pprun::isAnyOf(kernel, "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD"))) {
        RunDenoiserAndItsTwin(kernel, upload, download, base, share);
    } else if (fullKinds && !std::strcmp(kernel, "MP_calcPixelDeNoiseLumIterHD")) {
        RunIterativeDenoiser(kernel, upload, download, base, share);
    } else {
        step(kernel, image, image, upload, download, base, share);
    }

    if (op.m_bCalcBW)
        SetBlackAndWhitePoint(i, kernel, effective, presmooth);
    if (!tile)
        ProgressSetValue(pprun::kProgressType, float(c + 1) / N);
    LimitToMask(mask);
}

// Local contrast with a flat curve over the operator's geometry, before the
// operator; it takes the first half of the operator's share.
void CPostProcessing::CRun::PreSmooth(int i, const SPostProcessingOperator &op, const char *kernel, int g,
                                      bool effective, bool download)
{
    static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
    params->p[0][0] = 0.05f;
    params->p[1][0] = 0.0f;
    std::memset(params->p[2], 0, sizeof(params->p[2]));
    std::memcpy(params->p[2], curve, sizeof(curve));
    params->p[3][0] = 0.0f;
    params->p[3][1] = g >= 1 && g - 1 < op.m_Rows.size() ? op.m_Rows.at(g - 1).pfValues[1] : 100.0f;
    if (g >= 0)
        pprun::setRow(params, 4, pprun::rowValues(op, g));
    step(pprun::kLocalContrast, image, image, m_Chain.IsPreviousStepOnCPU(i),
         effective ? pprun::onCPU(kernel) : download, float(c) / N, 0.5f / N);
}

// The tone mapper, its repeats at falling strength and the engine's 3D
// levels of sub-sharpening and sub-averaging after it.
void CPostProcessing::CRun::RunToneMapper(const SPostProcessingOperator &op, const char *kernel, bool upload,
                                          bool download, float base, float share)
{
    const int L = MP_UI_GetTM3dLevel();
    const int T = MP_UI_GetTonemappingMultiple();
    const float S = MP_maxf(params->p[3][0], params->p[4][0]);
    const float u = share / float(2 * std::max(L, 0) + 21);
    if (T > 0) {
        const float p1 = params->p[1][0];
        params->p[1][0] = std::pow(p1, 2.71f) * p1 + (1.0f - p1) * p1;
    }
    step(kernel, image, image, upload, L <= 0 && T == 0 ? download : false, base, float(20 - T) * u);
    const int savedPrePass = MP_UI_GetPrePassFlags();
    MP_UI_SetPrePassFlags(0);
    const bool X = savedPrePass != 0;
    for (int r = 0; r < T; ++r) {
        params->p[0][0] = 0.0f;
        params->p[1][0] = params->p[1][0] * 0.5f + 0.25f;
        params->p[3][0] = 0.0f;
        params->p[4][0] = 0.0f;
        pprun::setRow(params, 7, pprun::rowValues(op, 7));
        step(kernel, image, image, X, X || (download && r == T - 1 && L == 0), base + float(20 - T + r) * u, u);
    }
    MP_UI_SetPrePassFlags(savedPrePass);
    for (int k = 1; k <= L; ++k) {
        params->p[0][0] = S;
        params->p[1][0] = float(k) / ((1.7f - float(L - 2) / 18.0f) * float(L));
        pprun::setRow(params, 2, pprun::rowValues(op, 7));
        step(pprun::kSubSharpen, image, image, X, X, base + float(18 + 2 * k) * u, u);
        pprun::setRow(params, 2, pprun::rowValues(op, 7));
        step(pprun::kSubDeNoiseAverage, image, image, X, X, base + float(19 + 2 * k) * u, u);
    }
    if (L > 0) {
        pprun::setRow(params, 2, pprun::rowValues(op, 7));
        step(pprun::kSubSharpen, image, image, X, X || download, base + float(2 * L + 21) * u, u);
    }
}

// The HD denoisers run twice: at full strength, then at a third of it.
void CPostProcessing::CRun::RunDenoiserInTwoParts(const char *kernel, bool upload, bool download, float base,
                                                  float share)
{
    const MP_Params saved = *params;
    pprun::keepLayerSelection(params, 3);
    step(kernel, image, image, upload, false, base, 0.75f * share);
    *params = saved;
    params->p[0][0] *= 0.33333f;
    params->p[1][0] *= 0.5f;
    step(kernel, image, image, false, download, base + 0.75f * share, 0.25f * share);
}

// The UHD and U2HD denoisers are followed by their HD twin at a third of
// the strength.
void CPostProcessing::CRun::RunDenoiserAndItsTwin(const char *kernel, bool upload, bool download, float base,
                                                  float share)
{
    const bool lum = !std::strncmp(kernel, "MP_calcPixelDeNoiseLum", 22);
    const char *twin = lum ? "MP_calcPixelDeNoiseLumHD" : "MP_calcPixelDeNoiseHD";
    const bool u2 = std::strstr(kernel, "U2HD") != nullptr;
    const bool H = u2 || MP_isCPUOperator(kernel) != MP_isCPUOperator(twin);
    const float first = u2 ? 0.85f : 0.75f;
    const MP_Params saved = *params;
    pprun::keepLayerSelection(params, 3);
    step(kernel, image, image, upload, H, base, first * share);
    *params = saved;
    params->p[0][0] *= 0.33333f;
    params->p[1][0] = MP_clampf(params->p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
    step(twin, image, image, H, download, base + first * share, (1.0f - first) * share);
}

// The iterative denoiser repeats at falling strength until it has no effect
// or has run its count.
void CPostProcessing::CRun::RunIterativeDenoiser(const char *kernel, bool upload, bool download, float base,
                                                 float share)
{
    const MP_Params saved = *params;
    const float R = std::floor(params->p[2][0] * 199.0f + 1.0f);
    float s = params->p[0][0];
    float q = params->p[1][0];
    // The strength shrinks geometrically, so K stays small whatever R is.
    int K = 1;
    float probe = s;
    for (int n = 1; float(n) <= R && probe > 0.001f; ++n, probe *= 0.9659f)
        K = n;
    for (int j = 1; j <= K; ++j) {
        *params = saved;
        params->p[0][0] = s;
        params->p[1][0] = q;
        if (j < K)
            pprun::keepLayerSelection(params, 4);
        const float part = share / float(K + 1);
        step(kernel, image, image, j == 1 && upload, j == K && download, base + float(j) * part, part);
        s *= 0.9659f;
        q *= 0.5f;
        if (!tile)
            ProgressSetValue(pprun::kProgressType, base + float(j) * part);
    }
}

// The black and white point from the image's luminance range after the
// operator.
void CPostProcessing::CRun::SetBlackAndWhitePoint(int i, const char *kernel, bool effective, bool presmooth)
{
    std::memset(params->p, 0, sizeof(params->p));
    MP_UI_GetMinMaxLuminance(float(w), float(h), image, &params->lummin, &params->lummax);
    const bool bwUpload = effective ? pprun::onCPU(kernel)
                          : presmooth ? pprun::onCPU(pprun::kLocalContrast)
                                      : m_Chain.IsPreviousStepOnCPU(i);
    step(pprun::kBWPoint, image, image, bwUpload, m_Chain.IsNextStepOnCPU(i), 0.0f, 0.0f, false);
}

// After a mask operator the effect of every further operator is limited to
// the mask.
void CPostProcessing::CRun::LimitToMask(bool mask)
{
    std::uint16_t *shared = MP_UI_GetSharedImageBuffer();
    if (shared && MP_UI_GetSharedBufferWidth() == w && MP_UI_GetSharedBufferHeight() == h) {
        if (!mask && MP_UI_GetSharedMaskBuffer())
            PostProcessingLinks::maskBlendFunction()(w, h, shared, image, MP_UI_GetSharedMaskBuffer());
        MP_MT_CopyRGB48(image, shared, w, h);
    }
}

// The stencil painter's list of stencils.
void CPostProcessing::CRun::ApplyStencils()
{
    const PostProcessingLinks::IStencilSource *source = PostProcessingLinks::stencilSource();
    const SStencilList *list = source ? source->GetStencilList() : nullptr;
    if (list) {
        const double stencilStart = MP_getTimeStamp();
        MP_applyStencils(std::clamp(list->iCount, 0, MP_STENCIL_MAX), list->fTargetX, list->fTargetY, list->fRadius,
                         list->fSourceX, list->fSourceY, w, h, image, image);
        if (verbose)
            std::printf("%11.4f ms StencilPainter()\n", MP_getElapsedMs(stencilStart));
    }
}

// The dock's LUT, adjusted by its sliders (in a video export on the first
// frame only).
void CPostProcessing::CRun::ApplyLUT()
{
    const int n = m_Settings.iLUTSize;
    float *adjusted = m_Settings.pLUTCalcData;
    const float *a = m_Settings.afLUTAdjust;
    using S = SChainRunSettings;
    // Tables have 2..64 grid points a side; anything else is no table.
    if (n >= 2 && n <= 64 && adjusted && m_Settings.pLUTData) {
        const int exportMode = MP_UI_GetVideoExportMode();
        if (exportMode == 0 || (exportMode == 1 && MP_UI_GetFrameIndex() == 0))
            MP_calcLUTtoLUTCalc(n, m_Settings.pLUTData, adjusted, a[S::eIntensity], a[S::eBrightness],
                                a[S::eContrast], a[S::eSaturation], a[S::eBalanceShadows], a[S::eBalanceLights],
                                a[S::eBalanceRed], a[S::eBalanceGreen], a[S::eBalanceBlue], a[S::eProtectLights],
                                a[S::eProtectShadows], a[S::eProtectSaturation], a[S::eProtectSkin],
                                a[S::eProtectSky]);
        MP_calcLUTtoImage(w, h, n, adjusted, m_Settings.iLUTLayerMethod, image);
    }
}

// The end of a run that went through: the run's time in the statistics, the
// engine no longer busy.
void CPostProcessing::CRun::Finish()
{
    original.reset();
    if (!tile)
        m_Chain.m_bChanged = false;
    MP_UI_SetPanoramaMode(savedPanorama);

    const double elapsed = MP_getElapsedMs(start);
    if (chatty)
        std::printf("END\n");
    if (verbose)
        std::printf("%11.4f ms Process()\n", elapsed);
    if (verbose)
        std::fflush(stdout);
    if (MP_UI_GetVideoExportMode() == 0 && host) {
        const int ms = int(elapsed);
        pprun::onGuiThread([host = host, ms] { host->AddStatisticValue(QStringLiteral("m_iHighestPPCalcTime"), ms); });
    }
    if (!tile) {
        MP_UI_SetCalcBusy(0);
        MP_UI_SetStopFlag(0);
    }
}

int CPostProcessing::Process(int fullWidth, int fullHeight, bool tile, const SChainRunSettings &settings)
{
    QMutexLocker runLock(&pprun::runMutex());
    m_pRun = &settings;
    const std::unique_ptr<CPostProcessing, void (*)(CPostProcessing *)> endOfRun(
        this, [](CPostProcessing *chain) { chain->m_pRun = nullptr; });
    std::uint16_t *image = getPreviewBuffer(tile);
    const QSize size = getPreviewBufferSize(tile);
    if (!image || size.width() < 1 || size.height() < 1) {
        if (!tile)
            pprun::recordFullRun(this, -2);
        return -2;
    }
    CRun run(*this, fullWidth, fullHeight, tile, settings, image, size);
    const int result = run.Run();
    if (!tile)
        pprun::recordFullRun(this, result);
    return result;
}

SChainRunRecord LastFullChainRun()
{
    const QMutexLocker recordLock(&pprun::recordMutex());
    return pprun::lastFullRun();
}
