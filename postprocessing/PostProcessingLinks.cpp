#include "PostProcessingLinks.h"

#include "MP_kernelrunner.h"
#include "masks/MP_maskprimitives.h"

#include <atomic>

namespace {
namespace pplinks {

std::atomic<PostProcessingLinks::IDock *> s_dock{nullptr};
std::atomic<PostProcessingLinks::ILUTState *> s_lut{nullptr};
std::atomic<PostProcessingLinks::IHost *> s_host{nullptr};
std::atomic<PostProcessingLinks::ISelectivePainter *> s_painter{nullptr};
std::atomic<PostProcessingLinks::IStencilSource *> s_stencils{nullptr};
std::atomic<PostProcessingLinks::MaskBlendFunction> s_blend{nullptr};
std::atomic<PostProcessingLinks::DepthMapAccessor> s_depthMap{nullptr};
std::atomic<PostProcessingLinks::KernelRunner> s_runner{nullptr};

} // namespace pplinks
} // namespace

namespace PostProcessingLinks {

void setDock(IDock *dock) { pplinks::s_dock = dock; }
IDock *dock() { return pplinks::s_dock; }
void setLUTState(ILUTState *lut) { pplinks::s_lut = lut; }
ILUTState *lutState() { return pplinks::s_lut; }
void setHost(IHost *host) { pplinks::s_host = host; }
IHost *host() { return pplinks::s_host; }
void setSelectivePainter(ISelectivePainter *painter) { pplinks::s_painter = painter; }
ISelectivePainter *selectivePainter() { return pplinks::s_painter; }
void setStencilSource(IStencilSource *source) { pplinks::s_stencils = source; }
IStencilSource *stencilSource() { return pplinks::s_stencils; }

void setMaskBlendFunction(MaskBlendFunction blend) { pplinks::s_blend = blend; }
MaskBlendFunction maskBlendFunction()
{
    const MaskBlendFunction f = pplinks::s_blend;
    return f ? f : &MP_blendWithOriginalByMask;
}

void setDepthMapAccessor(DepthMapAccessor accessor) { pplinks::s_depthMap = accessor; }
DepthMapAccessor depthMapAccessor() { return pplinks::s_depthMap; }

void setKernelRunner(KernelRunner runner) { pplinks::s_runner = runner; }
KernelRunner kernelRunner()
{
    const KernelRunner f = pplinks::s_runner;
    return f ? f : &executeKernel;
}

} // namespace PostProcessingLinks
