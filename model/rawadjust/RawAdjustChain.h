#pragma once
// The RAW adjustment chain: a fixed order of engine operators that applies a
// RAW adjust record to an RGB48 buffer. Only steps whose values differ from
// their neutral value run; the progress of the chain is shared among the
// steps by fixed cost weights.
#include "model/IRawGeometryValues.h"
#include "model/rawadjust/SRawModuleData.h"

#include <QSize>

#include <cstdint>

class OpenCLManager;
struct MP_Params;

// The runner every step goes through (executeKernel's shape). Tests install
// a recording runner; null restores executeKernel.
using RawAdjustKernelRunner = int (*)(OpenCLManager *manager, const char *name, int width, unsigned int height,
                                      unsigned short *source, unsigned short *destination, unsigned int sourceBpp,
                                      unsigned int destinationBpp, MP_Params *params, int progressStep,
                                      float progressOffset, float progressScale, bool upload, bool download);
void SetRawAdjustKernelRunner(RawAdjustKernelRunner runner);

// The record with every value at the value at which its step does not run.
SRawModuleData RawAdjustNeutralData();

// The geometry values of a record, as the series' RAW geometry reads them.
class CRawAdjustGeometry : public IRawGeometryValues
{
public:
    explicit CRawAdjustGeometry(const SRawModuleData &record)
        : m_Record(record)
    {
    }
    float RawGeometryValue(ERawGeometry value) const override;

private:
    const SRawModuleData &m_Record;
};

// Applies the record to width x height RGB48 pixels: `source` is copied into
// `buffer` first when they differ, then every enabled step runs in place on
// `buffer`. seriesWidth/seriesHeight give the full size the preview scaling
// factor is taken from. Returns 0; -2 without source or buffer or for a step
// whose operator is missing; -7 for a side below 1; otherwise the code of
// the first step that fails, which ends the chain. The engine's log flag and
// panorama mode are restored on every path.
int RawAdjustOnBuffer(const SRawModuleData &record, int seriesWidth, int seriesHeight, int width, int height,
                      const std::uint16_t *source, std::uint16_t *buffer, int progressStep, float progressOffset,
                      float progressSpan, float progressDivisor);

// The selective painter's masks as the RAW development moves them through
// the record's geometry. The painter registers its implementation; without
// one the development leaves masks alone.
class IRawAdjustPainterMasks
{
public:
    virtual ~IRawAdjustPainterMasks() = default;
    virtual QSize MaskSize() const = 0;
    // Grey16 planes of MaskSize(), or null where the painter has none.
    virtual std::uint16_t *EffectMask(int index) = 0;      // 0..14
    virtual std::uint16_t *CompositeMask(int index) = 0;   // 0..7
    virtual std::uint16_t *CompositeImage(int index) = 0;  // 0..7, RGB48
    virtual std::uint16_t *ColorFilterMask(int index) = 0; // 0..7
};
void SetRawAdjustPainterMasks(IRawAdjustPainterMasks *masks);
IRawAdjustPainterMasks *RawAdjustPainterMasks();
