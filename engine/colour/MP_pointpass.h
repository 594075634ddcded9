#pragma once
// Small pieces shared by the point colour operators (greyscale, filters,
// mixes, tints, black and white points, hue and saturation): reading the
// layer combo of a row, the choice between fast and full worker, and the
// chunked main pass with its progress cadence.
#include "MP_colourframe.h"
#include "shared/MP_operatorhelpers.h"

namespace mp_colour {

// Layer mode of a combo row: column 0 held to the defined modes, truncated.
inline int comboMode(const MP_Params *params, int row)
{
    return int(MP_paramValue(params, row, 0, 0.0f, float(MP_LAYERMODE_MAX)));
}

// Layer opacity of a combo row: column 1 (percent) x 0.01, held to 0..1.
inline float comboOpacity(const MP_Params *params, int row)
{
    return MP_paramValue(params, row, 1, 0.0f, 100.0f) * 0.01f;
}

// The full worker (layer and geometry stages) is needed when the geometry
// has sets, a layer mode is chosen or the opacity is below 1.
inline bool needsFullWorker(const MP_Params *params, int mode, float opacity)
{
    return params->geometry_needed != 0 || mode > 0 || opacity < 1.0f;
}

// Main pass in C = max(1, height / (64 x threads)) chunks of thread-count
// bands, each chunk joined; with `every` > 0 progress (last end row /
// height) is reported after the chunks whose index is a multiple of it.
void runPointPass(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height, int every);

// Working colour of a pixel, v x (1/65535) per channel.
inline MP_float3 working(const unsigned short *p)
{
    return {float(p[0]) * kInv65535, float(p[1]) * kInv65535, float(p[2]) * kInv65535};
}

// Store conversion trunc(v x 65535) held to 0..65535 (NaN gives 0), written
// as selects that compile to min / max instructions: the same values as
// store01 without branches that noisy images make unpredictable.
inline unsigned short storeUnit(float v)
{
    float t = v * 65535.0f;
    t = t > 0.0f ? t : 0.0f;
    t = t < 65535.0f ? t : 65535.0f;
    return (unsigned short)int(t);
}

// tableIndex as selects: trunc(v x 65535) held to 0..65535, NaN reads 0.
inline int indexUnit(float v)
{
    float t = v * 65535.0f;
    t = t > 0.0f ? t : 0.0f;
    t = t < 65535.0f ? t : 65535.0f;
    return int(t);
}

// clampUnit as selects (NaN gives 0).
inline float selectUnit(float v)
{
    v = v > 0.0f ? v : 0.0f;
    return v < 1.0f ? v : 1.0f;
}

inline void store3(unsigned short *out, const MP_float3 &c)
{
    out[0] = storeUnit(c.x);
    out[1] = storeUnit(c.y);
    out[2] = storeUnit(c.z);
}

// Layer stage over the working colour, then the geometry mix for w < 1.
inline void finishFull(const MP_float3 &o, MP_float3 &e, int mode, float opacity, float w)
{
    MP_blendLayerMethodOpacity(o, e, mode, opacity);
    if (w < 1.0f)
        MP_mixRGB(o, e, w);
}

} // namespace mp_colour
