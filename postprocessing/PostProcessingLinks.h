#pragma once
// What the post-processing chain reaches outside itself, one narrow interface
// per neighbour. Each neighbour installs its implementation once it exists
// (and installs null before it goes); with nothing installed the chain does
// what it does when that component is absent: no known-kernel filter, no
// film type, no selective painter, no stencils, no LUT, no main-window
// bookkeeping. Tests install their own implementations through the same
// setters. Installation happens in the GUI thread, between runs.
//
// The dock, LUT and host interfaces are read only in the GUI thread: a run
// reads the value assembled from them (SChainRunSettings), never the
// interfaces themselves.
#include "postprocessing/CPostProcessingRunSettings.h"

#include <QString>

#include <cstdint>

class CExposureSeries;
class OpenCLManager;
struct MP_Params;
struct SStencilList;

namespace PostProcessingLinks {

// The post-processing dock: its catalogue of kernels and its film-type controls.
class IDock
{
public:
    virtual ~IDock() = default;
    // Kernel name known to the dock's operator definitions (case-insensitive).
    virtual bool IsKnownKernel(const QString &kernel) const = 0;
    // GUI thread: current entry of the film-type combo box (its item data)
    // and the relative values 0..1 of the intensity and graining sliders.
    virtual void GetFilmTypeSelection(int *filmType, float *intensity, float *graining) const = 0;
    // Row `filmType` of the film-type table (25 columns); false when the
    // table has no such row.
    virtual bool GetFilmTypeRow(int filmType, float row[25]) const = 0;
};

// The dock's LUT state (GUI thread): the loaded table, the adjusted table the
// run fills, the fourteen adjustment sliders (relative 0..1) and the layer
// mode.
class ILUTState
{
public:
    virtual ~ILUTState() = default;
    virtual bool IsLUTActive() const = 0;
    virtual int GetLUTSize() const = 0;
    virtual const float *GetLUTData() const = 0;
    virtual float *GetLUTCalcData() = 0;
    virtual float GetLUTIntensity() const = 0;
    virtual float GetLUTBrightness() const = 0;
    virtual float GetLUTContrast() const = 0;
    virtual float GetLUTSaturation() const = 0;
    virtual float GetLUTBalanceShadows() const = 0;
    virtual float GetLUTBalanceLights() const = 0;
    virtual float GetLUTBalanceRed() const = 0;
    virtual float GetLUTBalanceGreen() const = 0;
    virtual float GetLUTBalanceBlue() const = 0;
    virtual float GetLUTProtectLights() const = 0;
    virtual float GetLUTProtectShadows() const = 0;
    virtual float GetLUTProtectSaturation() const = 0;
    virtual float GetLUTProtectSkin() const = 0;
    virtual float GetLUTProtectSky() const = 0;
    virtual int GetLUTLayerMethod() const = 0;
};

// The main window (with the options window and the usage statistics it holds).
class IHost
{
public:
    virtual ~IHost() = default;
    // The series' merged result (preview or full size by the preview-mode
    // flag); null without a series.
    virtual const std::uint16_t *GetResultImage(int *width, int *height) const = 0;
    // Full runs: fit the preview once after start or a reset.
    virtual void FitPreviewOnce() = 0;
    // Full runs: enable the project-save action, raise the change counter
    // (clearing the timeline highlights from the third change on) and
    // refresh the window title.
    virtual void MarkProjectChanged() = 0;
    // GUI thread: the options window's luminance weights; false without one.
    virtual bool GetLuminanceWeights(float weights[3]) const = 0;
    // Usage counter; the host ignores it without a statistics object.
    virtual void AddStatisticValue(const QString &name, int amount) = 0;
};

// The selective painter: renders its effect layers (all of them) into the
// image, reading the unprocessed image where an effect needs it. Returns the
// renderer's code: 0 done (or nothing to draw), -1 out of memory, -2 a
// missing image; the chain treats anything but 0 as a failed step.
class ISelectivePainter
{
public:
    virtual ~ISelectivePainter() = default;
    virtual int CalcEffects(std::uint16_t *image, int width, int height, const std::uint16_t *unprocessed) = 0;
};

// The stencil painter's current stencil list (null: none).
class IStencilSource
{
public:
    virtual ~IStencilSource() = default;
    virtual const SStencilList *GetStencilList() const = 0;
};

// Mask blending after a mask operator: image = image x mask + original x
// (1 - mask) per channel. The engine's MP_blendWithOriginalByMask is the
// default; tests may install another.
using MaskBlendFunction = void (*)(int width, int height, const std::uint16_t *original, std::uint16_t *image,
                                   const std::uint16_t *mask);

// The depth map of an exposure series: false when the series has none.
using DepthMapAccessor = bool (*)(const CExposureSeries *series, int *width, int *height,
                                  const std::uint16_t **data);

// The kernel runner (executeKernel by default).
using KernelRunner = int (*)(OpenCLManager *manager, const char *name, int width, unsigned int height,
                             unsigned short *source, unsigned short *destination, unsigned int sourceBpp,
                             unsigned int destinationBpp, MP_Params *params, int progressStep,
                             float progressOffset, float progressScale, bool upload, bool download);

void setDock(IDock *dock);
IDock *dock();
void setLUTState(ILUTState *lut);
ILUTState *lutState();
void setHost(IHost *host);
IHost *host();
void setSelectivePainter(ISelectivePainter *painter);
ISelectivePainter *selectivePainter();
void setStencilSource(IStencilSource *source);
IStencilSource *stencilSource();
// Null restores the built-in blend.
void setMaskBlendFunction(MaskBlendFunction blend);
MaskBlendFunction maskBlendFunction();
void setDepthMapAccessor(DepthMapAccessor accessor);
DepthMapAccessor depthMapAccessor();
// Null restores executeKernel.
void setKernelRunner(KernelRunner runner);
KernelRunner kernelRunner();

// The values of a run. In the GUI thread (or without an application) the
// value is assembled anew from the dock, the LUT state and the host; any
// other thread gets the value the docks pushed last.
SChainRunSettings runSettings();
// GUI thread: assembles the value anew and keeps it, with its own copy of
// the LUT tables, for the runs of other threads. The docks and the options
// window call it when a value of a run changes.
SChainRunSettings refreshRunSettings();
// The value assembled from the installed interfaces, kept nowhere.
SChainRunSettings assembleRunSettings();

} // namespace PostProcessingLinks
