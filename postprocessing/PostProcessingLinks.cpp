/*
 * Holds the pointers through which a chain run reaches its neighbours, and builds the settings
 * value that a run reads. On the GUI thread runSettings asks the neighbours directly; on other
 * threads it returns a copy of the value that refreshRunSettings last stored under the mutex. So
 * refreshRunSettings has to be called before work starts on another thread, or that work sees
 * older values. Removing the dock, the LUT state or the host also clears its part of the stored
 * value.
 */
#include "postprocessing/PostProcessingLinks.h"

#include "engine/top/MP_kernelrunner.h"
#include "engine/masks/MP_maskprimitives.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

namespace {
namespace pplinks {

// Each pointer can be swapped and read from different threads on its own, but they do not change
// together as a set. Nothing here deletes the objects, so whoever installs one must keep it alive
// while it can still be used.
std::atomic<PostProcessingLinks::IDock *> s_dock{nullptr};
std::atomic<PostProcessingLinks::ILUTState *> s_lut{nullptr};
std::atomic<PostProcessingLinks::IHost *> s_host{nullptr};
std::atomic<PostProcessingLinks::ISelectivePainter *> s_painter{nullptr};
std::atomic<PostProcessingLinks::IStencilSource *> s_stencils{nullptr};
std::atomic<PostProcessingLinks::MaskBlendFunction> s_blend{nullptr};
std::atomic<PostProcessingLinks::DepthMapAccessor> s_depthMap{nullptr};
std::atomic<PostProcessingLinks::KernelRunner> s_runner{nullptr};

QMutex s_settingsLock;
SChainRunSettings s_settings;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object every thread counts as the GUI thread, and runSettings then
    // reads the neighbours directly.
    return !app || QThread::currentThread() == app->thread();
}

} // namespace pplinks
} // namespace

namespace PostProcessingLinks {

// A neighbour that goes takes its values out of the kept value too.
template <typename F> void forgetKept(F clear)
{
    // The lock is held while clear runs and QMutex is not recursive, so clear must not call
    // anything here that takes it again.
    const QMutexLocker lock(&pplinks::s_settingsLock);
    clear(pplinks::s_settings);
}

void setDock(IDock *dock)
{
    // The pointer goes first, so that a later assembly no longer finds the dock; then the stored
    // flags are cleared. The film type number, intensity and graining stay in the stored value,
    // and only the flags mark them as void.
    pplinks::s_dock = dock;
    if (!dock)
        forgetKept([](SChainRunSettings &s) {
            s.bFilmTypeFromDock = false;
            s.bFilmTypeRow = false;
        });
}
IDock *dock() { return pplinks::s_dock; }
void setLUTState(ILUTState *lut)
{
    pplinks::s_lut = lut;
    if (!lut)
        forgetKept([](SChainRunSettings &s) {
            s.bLUTActive = false;
            // Size 0 makes DetachLUT take its early exit, which nulls both table pointers and
            // releases the owned copy instead of making a new one.
            s.iLUTSize = 0;
            s.DetachLUT();
        });
}
ILUTState *lutState() { return pplinks::s_lut; }
void setHost(IHost *host)
{
    pplinks::s_host = host;
    if (!host)
        forgetKept([](SChainRunSettings &s) { s.bLuminanceWeights = false; });
}
IHost *host() { return pplinks::s_host; }
// The painter and the stencil source put nothing into the stored settings, so removing them needs
// no clearing.
void setSelectivePainter(ISelectivePainter *painter) { pplinks::s_painter = painter; }
ISelectivePainter *selectivePainter() { return pplinks::s_painter; }
void setStencilSource(IStencilSource *source) { pplinks::s_stencils = source; }
IStencilSource *stencilSource() { return pplinks::s_stencils; }

void setMaskBlendFunction(MaskBlendFunction blend) { pplinks::s_blend = blend; }
MaskBlendFunction maskBlendFunction()
{
    const MaskBlendFunction f = pplinks::s_blend;
    // Setting null brings the engine's own function back, so callers never get null.
    return f ? f : &MP_blendWithOriginalByMask;
}

void setDepthMapAccessor(DepthMapAccessor accessor) { pplinks::s_depthMap = accessor; }
// Unlike the blend function and the kernel runner this has no fallback: null means none is
// installed.
DepthMapAccessor depthMapAccessor() { return pplinks::s_depthMap; }

void setKernelRunner(KernelRunner runner) { pplinks::s_runner = runner; }
KernelRunner kernelRunner()
{
    const KernelRunner f = pplinks::s_runner;
    return f ? f : &executeKernel;
}

SChainRunSettings assembleRunSettings()
{
    // Starts from the defaults, so an absent neighbour leaves its flags false.
    SChainRunSettings settings;
    if (const IDock *d = dock()) {
        settings.bFilmTypeFromDock = true;
        d->GetFilmTypeSelection(&settings.iFilmType, &settings.fFilmTypeIntensity, &settings.fFilmTypeGraining);
        // For a film type below 1 the row is not requested and stays zero.
        settings.bFilmTypeRow = settings.iFilmType >= 1 && d->GetFilmTypeRow(settings.iFilmType, settings.afFilmTypeRow);
    }
    if (ILUTState *lut = lutState()) {
        using S = SChainRunSettings;
        settings.bLUTActive = lut->IsLUTActive();
        settings.iLUTSize = lut->GetLUTSize();
        // These point into the LUT state's own tables; no copy is made here.
        settings.pLUTData = lut->GetLUTData();
        settings.pLUTCalcData = lut->GetLUTCalcData();
        float *a = settings.afLUTAdjust;
        a[S::eIntensity] = lut->GetLUTIntensity();
        a[S::eBrightness] = lut->GetLUTBrightness();
        a[S::eContrast] = lut->GetLUTContrast();
        a[S::eSaturation] = lut->GetLUTSaturation();
        a[S::eBalanceShadows] = lut->GetLUTBalanceShadows();
        a[S::eBalanceLights] = lut->GetLUTBalanceLights();
        a[S::eBalanceRed] = lut->GetLUTBalanceRed();
        a[S::eBalanceGreen] = lut->GetLUTBalanceGreen();
        a[S::eBalanceBlue] = lut->GetLUTBalanceBlue();
        a[S::eProtectLights] = lut->GetLUTProtectLights();
        a[S::eProtectShadows] = lut->GetLUTProtectShadows();
        a[S::eProtectSaturation] = lut->GetLUTProtectSaturation();
        a[S::eProtectSkin] = lut->GetLUTProtectSkin();
        a[S::eProtectSky] = lut->GetLUTProtectSky();
        settings.iLUTLayerMethod = lut->GetLUTLayerMethod();
    }
    if (const IHost *h = host())
        settings.bLuminanceWeights = h->GetLuminanceWeights(settings.afLuminanceWeights);
    return settings;
}

SChainRunSettings refreshRunSettings()
{
    SChainRunSettings settings = assembleRunSettings();
    // The value kept for other threads owns its tables: the dock's own stay
    // the GUI thread's.
    SChainRunSettings kept = settings;
    // Copying happens before the lock is taken, so readers don't wait for it. For size 33 it moves
    // 2 * 33 * 33 * 33 * 3 = 215622 floats. Each refresh allocates anew, so a run holding an
    // earlier value keeps its table.
    if (kept.bLUTActive && kept.iLUTSize > 0)
        kept.DetachLUT();
    else
        kept.pLUTData = kept.pLUTCalcData = nullptr;
    const QMutexLocker lock(&pplinks::s_settingsLock);
    pplinks::s_settings = kept;
    // The caller gets the value that still points at the live tables, not the detached one.
    return settings;
}

SChainRunSettings runSettings()
{
    if (pplinks::onGuiThread())
        return assembleRunSettings();
    const QMutexLocker lock(&pplinks::s_settingsLock);
    // Copying the value shares the owned tables by reference count. Before the first refresh this
    // is the default value, with everything switched off.
    return pplinks::s_settings;
}

} // namespace PostProcessingLinks
