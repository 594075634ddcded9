#pragma once
// Steps shared by the composites that run other operators of the engine on a
// private copy of the block: rows of an inner step, and the final layer blend
// of the composite's result buffer over the source.
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/base/MP_params.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mp_composite {

struct Free {
    void operator()(void *p) const { std::free(p); }
};
using Buffer = std::unique_ptr<unsigned short, Free>;

// An RGB48 image of width x height through the engine's allocation hook.
inline Buffer imageBuffer(int width, int height)
{
    return Buffer(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6)));
}

// The start of a composite: the call's check, then its result image in
// `result`. 0, the check's code, or -1 when the image cannot be had (the
// progress then reported as done when `reportDone`).
inline int start(int width, int height, const unsigned short *src, const unsigned short *dst, const MP_Params *params,
                 Buffer &result, bool reportDone)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    result = imageBuffer(width, height);
    if (result)
        return 0;
    if (reportDone)
        MP_reportOperatorProgress(1.0f);
    return -1;
}

// A 16-bit plane of width x height values.
inline Buffer planeBuffer(int width, int height)
{
    return Buffer(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 2)));
}

// Layer mode 0, opacity 100 in the combo row and an empty geometry row: the
// inner operator runs unmasked over the whole image.
inline void plainRows(MP_Params &p, int comboRow)
{
    std::memset(p.p[comboRow], 0, sizeof(p.p[comboRow]));
    p.p[comboRow][1] = 100.0f;
    std::memset(p.p[comboRow + 1], 0, sizeof(p.p[comboRow + 1]));
}

// Six knots at x = 0, 0.2, ... 1 with the heights y into the row.
inline void setCurve(MP_Params &p, int row, const float y[6])
{
    std::memset(p.p[row], 0, sizeof(p.p[row]));
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

// Geometry of the caller's row comboRow + 1, then the layer blend of
// `result` over `src` into `dst` with `blend`, or a plain copy of `result`
// when nothing asks for the blend. 0, or -1 when the geometry tables cannot
// be had.
inline int finish(int width, int height, unsigned short *src, const unsigned short *result, unsigned short *dst,
                  MP_Params *params, int comboRow, MP_WorkerFunc blend)
{
    if (mp_lens::prepareGeometry(width, height, comboRow + 1, params) != 0)
        return -1;
    const mp_lens::Layer layer = mp_lens::readLayer(params, comboRow);
    if (!mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params)) {
        if (result != dst)
            std::memcpy(dst, result, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }
    MP_ColourState &st = MP_colourState;
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.result = const_cast<unsigned short *>(result);
    st.geometryRow = comboRow + 1;
    mp_nbh::runPassSchedule(blend, MP_colourState, params, height, false);
    return 0;
}

// Divides the dispatcher's stored progress scale by `shares` for the rest of
// the run: each inner operator then reports into its own share.
inline void narrowProgress(int shares)
{
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    MP_setProgressRange(offset, scale / float(shares));
}

// Moves the stored progress offset on by the (narrowed) scale.
inline void nextShare()
{
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    MP_setProgressRange(offset + scale, scale);
}

} // namespace mp_composite
