#pragma once
// The pixel walk of the edge and colour enhancers' main pass.
#include "engine/base/MP_jobs.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"

#include <cstddef>
#include <cstdint>

namespace mp_enhance {

// The start of an enhancer's top: the call checked, the luminance plane
// taken from the scratch buffer, the geometry of `geometryRow` prepared; the
// family state then holds the radius and step of the row-0 slider (up to
// `maxKernel`) and the panorama setting. 0, the check's result, or -1
// without plane or geometry (the state untouched).
inline int beginEnhancer(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                         int maxKernel, int geometryRow, unsigned short **plane)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    int r = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), maxKernel, params, &r, &step);
    *plane = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 2));
    if (!*plane)
        return -1;
    if (mp_dn::prepareGeometry(width, height, geometryRow, params) != 0)
        return -1;
    MP_DenoiseState &st = MP_denoiseState;
    st.radius = r;
    st.loopStep = step;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    return 0;
}

// A colour held to 0..1, stored.
inline void storeClamped(unsigned short *out, const MP_float3 &v)
{
    mp_nbh::storePixel(out, {MP_clampf(v.x, 0.0f, 1.0f), MP_clampf(v.y, 0.0f, 1.0f), MP_clampf(v.z, 0.0f, 1.0f)});
}

// Rows [job.ystart, job.yend) of an enhancer's main pass: effect(x, y, c)
// gives the effect colour of the pixel with colour c. A full pass puts it
// over the source by the layer mode and opacity, mixed by the geometry
// opacity of `geometryRow` when the block has geometry (the source kept
// where that is 0 or below); a plain pass stores it held to 0..1. With
// `lanesAllowed`, a plain pass on the fast paths with AVX2 and without the
// panorama wrap takes the pixels whose windows lie inside the image eight at
// once by eight(x, y).
template <bool Full, class Eight, class Effect>
inline void enhanceBand(const TaskFuncParams &job, const MP_DenoiseState &st, int geometryRow, bool lanesAllowed,
                        Eight &&eight, Effect &&effect)
{
    const MP_Params *params = job.params;
    const bool geo = Full && params->geometry_needed != 0;
    const int reach = mp_nbhsmooth::windowReach(st);
    const bool lanes = lanesAllowed && !Full && !st.panorama && MP_useAvx2();
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            if (MP_HAVE_AVX2_TARGET && lanes && x >= reach && x + 7 + reach <= st.width - 1) {
                eight(x, y);
                x += 7;
                continue;
            }
            const std::size_t at = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
            const MP_float3 c = mp_nbh::readPixel(st.source + at);
            unsigned short *out = st.destination + at;
            float g = 1.0f;
            if (geo) {
                g = MP_getGeometryOpacity(x, y, st.width, st.height, geometryRow, params);
                if (g <= 0.0f) {
                    mp_nbh::storePixel(out, c);
                    continue;
                }
            }
            const MP_float3 e = effect(x, y, c);
            if (Full)
                mp_nbh::blendAndStore(c, e, g, st.layerMode, st.layerOpacity, out);
            else
                storeClamped(out, e);
        }
    }
}

} // namespace mp_enhance
