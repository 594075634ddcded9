#include "MP_colourcomposites.h"

#include "MP_buffers.h"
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

struct CcFree {
    void operator()(void *p) const { std::free(p); }
};
using CcBuffer = std::unique_ptr<unsigned short, CcFree>;

CcBuffer ccImageBuffer(int width, int height)
{
    return CcBuffer(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6)));
}

// Layer mode 0, opacity 100 in the combo row and an empty geometry row.
void ccPlainRows(MP_Params &p, int comboRow)
{
    std::memset(p.p[comboRow], 0, sizeof(p.p[comboRow]));
    p.p[comboRow][1] = 100.0f;
    std::memset(p.p[comboRow + 1], 0, sizeof(p.p[comboRow + 1]));
}

void ccSetCurve(MP_Params &p, int row, const float y[6])
{
    std::memset(p.p[row], 0, sizeof(p.p[row]));
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

// Geometry of the caller's row, then the layer blend of `result` over `src`
// into `dst`, or a plain copy of `result` when nothing asks for the blend.
int ccFinish(int width, int height, unsigned short *src, const unsigned short *result, unsigned short *dst,
           MP_Params *params, int comboRow)
{
    if (mp_lens::prepareGeometry(width, height, comboRow + 1, params) != 0)
        return -1;
    const mp_lens::Layer layer = mp_lens::readLayer(params, comboRow);
    if (!mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params)) {
        std::memcpy(dst, result, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }
    MP_FamilyState &st = MP_familyState;
    st.width = width;
    st.height = height;
    st.source = src;
    st.result = const_cast<unsigned short *>(result);
    st.destination = dst;
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = comboRow + 1;
    mp_nbh::runPassSchedule(MP_MT_CalcLayerBlendRow4, params, height, false);
    return 0;
}

const float kMidMask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

} // namespace mpcolourcomposites
} // namespace

using namespace mpcolourcomposites;

int MP_calcPixelPolfilter(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    CcBuffer result = ccImageBuffer(width, height);
    if (!result)
        return -1;
    unsigned short *r = result.get();
    const float d = MP_paramValue(params, 0, 0), h = MP_paramValue(params, 1, 0), c = MP_paramValue(params, 2, 0);
    auto copy = std::make_unique<MP_Params>();
    MP_Params &p = *copy;

    // Local contrast at its largest radius; lx as the caller passed it.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.75f * d + 0.25f;
    ccSetCurve(p, 2, kMidMask);
    ccPlainRows(p, 3);
    if (MP_calcPixelLocalContrast(width, height, src, r, 6, 6, &p) != 0)
        return -1;
    // Soft contrast.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f - 0.15f * d;
    ccSetCurve(p, 2, kMidMask);
    ccPlainRows(p, 3);
    if (MP_calcPixelSoftContrast(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Darker highlights.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = h;
    p.p[3][0] = 0.5f;
    ccPlainRows(p, 4);
    if (MP_calcPixelLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // Stronger colours in the highlights.
    p = *params;
    p.p[0][0] = c;
    p.p[1][0] = 0.5f;
    ccPlainRows(p, 2);
    if (MP_calcPixelColorLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // A flattened tone curve.
    p = *params;
    const float e = 1.0f - 0.4f * h;
    const float y[6] = {0.0f, 0.2f * e, 0.4f * e, 0.6f * e, 0.8f * e, 1.0f};
    ccSetCurve(p, 0, y);
    ccPlainRows(p, 1);
    if (MP_calcPixelGradationLagrange(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    // The automatic black and white point of the result, in place.
    p = *params;
    ccPlainRows(p, 0);
    MP_MT_CalcMinMaxLuminance(float(width), float(height), r, &p.lummin, &p.lummax);
    if (MP_calcPixelautomaticbwpoint(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    return ccFinish(width, height, src, r, dst, params, 3);
}

int MP_calcPixelPastell(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    CcBuffer result = ccImageBuffer(width, height);
    if (!result) {
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    unsigned short *r = result.get();
    const float a = MP_paramValue(params, 0, 0), t = MP_paramValue(params, 1, 0), g = MP_paramValue(params, 2, 0);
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
    p.p[0][0] = g * g * 0.95f + 0.05f;
    p.p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
    const float ones[6] = {1, 1, 1, 1, 1, 1};
    ccSetCurve(p, 2, ones);
    ccPlainRows(p, 3);
    if (MP_calcPixelSoftContrast(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    MP_reportOperatorProgress(0.9f);
    const int rc = ccFinish(width, height, src, r, dst, params, 3);
    MP_reportOperatorProgress(1.0f);
    return rc;
}
