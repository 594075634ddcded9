/*
 * Builds two picture effects by chaining other operators over one private image buffer. The first
 * step reads src and writes the buffer, later steps work on it in place, and finish combines the
 * result with the untouched source into dst using the caller's own params. Settings for the steps
 * go into a heap copy of the parameter block, so the caller's block is not changed by them. A
 * failing step ends the chain with -1 before dst is reached.
 */
#include "MP_colourcomposites.h"

#include "MP_buffers.h"
#include "MP_compositesteps.h"
#include "MP_dispatch.h"
#include "MP_gradation.h"
#include "MP_pointframe.h"
#include "MP_statistics.h"
#include "colour/MP_bwpoint.h"
#include "colour/MP_colourbands.h"
#include "colour/MP_lightshadow.h"
#include "colour/MP_softcontrast.h"
#include "neighbourhood/MP_localcontrast.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpcolourcomposites {

// Curve heights for six knots: nothing at both ends, full weight in the middle, so the contrast
// steps spare deep shadows and bright highlights.
const float kMidMask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

} // namespace mpcolourcomposites
} // namespace

using namespace mpcolourcomposites;

// Runs six steps in a fixed order. Each starts again from *params, so rows set for one step cannot
// leak into the next, and plainRows gets the first row after those the step has set.
int MP_calcPixelPolfilter(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    mp_composite::Buffer result = mp_composite::imageBuffer(width, height);
    if (!result)
        return -1;
    unsigned short *r = result.get();
    const float d = MP_paramValue(params, 0, 0), h = MP_paramValue(params, 1, 0), c = MP_paramValue(params, 2, 0);
    auto copy = std::make_unique<MP_Params>();
    MP_Params &p = *copy;

    // Local contrast at its largest radius; lx as the caller passed it.
    p = *params;
    p.p[0][0] = 1.0f;
    // Maps d from 0..1 to 0.25..1, so some local contrast remains at d = 0.
    p.p[1][0] = 0.75f * d + 0.25f;
    mp_composite::setCurve(p, 2, kMidMask);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelLocalContrast(width, height, src, r, 6, 6, &p) != 0)
        return -1;
    // Soft contrast.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f - 0.15f * d;
    mp_composite::setCurve(p, 2, kMidMask);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelSoftContrast(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Darker highlights.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = h;
    p.p[3][0] = 0.5f;
    mp_composite::plainRows(p, 4);
    if (MP_calcPixelLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Stronger colours in the highlights.
    p = *params;
    p.p[0][0] = c;
    p.p[1][0] = 0.5f;
    mp_composite::plainRows(p, 2);
    if (MP_calcPixelColorLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // A flattened tone curve.
    p = *params;
    // At h = 0 the knots lie on the identity line; at h = 1, e is 0.6 and they become 0, 0.12,
    // 0.24, 0.36, 0.48, 1.
    const float e = 1.0f - 0.4f * h;
    const float y[6] = {0.0f, 0.2f * e, 0.4f * e, 0.6f * e, 0.8f * e, 1.0f};
    mp_composite::setCurve(p, 0, y);
    mp_composite::plainRows(p, 1);
    if (MP_calcPixelGradationLagrange(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // The automatic black and white point of the result, in place.
    p = *params;
    mp_composite::plainRows(p, 0);
    // Measured on the buffer after the earlier steps, not on src, because the next call stretches
    // that image.
    MP_MT_CalcMinMaxLuminance(float(width), float(height), r, &p.lummin, &p.lummax);
    if (MP_calcPixelautomaticbwpoint(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    return mp_composite::finish(width, height, src, r, dst, params, 3, MP_MT_CalcLayerBlendRow4);
}

int MP_calcPixelPastell(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    mp_composite::Buffer result = mp_composite::imageBuffer(width, height);
    if (!result) {
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    unsigned short *r = result.get();
    const float a = MP_paramValue(params, 0, 0), t = MP_paramValue(params, 1, 0), g = MP_paramValue(params, 2, 0);
    // The colour pass takes its image pointers and strength from this shared record, so all fields
    // are set before it is scheduled.
    MP_FamilyState &st = MP_familyState;
    st.width = width;
    st.height = height;
    st.source = src;
    st.destination = r;
    st.strength = a;
    mp_nbh::runPassSchedule(MP_MT_CalcPastellColors, params, height, false);
    MP_reportOperatorProgress(0.4f);

    auto copy = std::make_unique<MP_Params>(*params);
    MP_Params &p = *copy;
    // Squaring gives finer control at small g; the result runs from 0.05 at g = 0 to 1 at g = 1.
    p.p[0][0] = g * g * 0.95f + 0.05f;
    // With a = 0 this stays at 0.5 whatever t is; with a = 1 and t = 1 it falls to 0.125.
    p.p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
    const float ones[6] = {1, 1, 1, 1, 1, 1};
    mp_composite::setCurve(p, 2, ones);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelSoftContrast(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    MP_reportOperatorProgress(0.9f);
    const int rc = mp_composite::finish(width, height, src, r, dst, params, 3, MP_MT_CalcLayerBlendRow4);
    MP_reportOperatorProgress(1.0f);
    return rc;
}
