// Brightness, contrast and gamma in one pass, weighted by the masking curve
// at each pixel's luminance. A point operator: it writes dst directly and
// allocates nothing.
#include "engine/frames/MP_fillcurvetablerow3.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

namespace {
namespace mpbasictools {

constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

// Output of one channel c at mask weight A: brightness and contrast, the
// gamma table, and the mask's blend with the source.
inline float adjust(float c, float A, float b, float k, const float *P)
{
    const float v = MP_clampf(((A * b + c - 0.5f) * k + 0.5f) * A + (1.0f - A) * c, 0.0f, 1.0f);
    return P[mp_lens::tableIndex(v)] * A + (1.0f - A) * c;
}

// The plain output of every 16-bit value at mask weight 1 (a curve of 1
// everywhere is the usual case): the same computation, looked up.
unsigned short s_fullMaskOutput[65536];

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const float *P = MP_getOneSidedPowTable();
    const float b = st.brightness;
    const float k = st.contrast;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    mp_nbhsmooth::geometryPixels<Masked>(job, kGeometryRow, [&](int, int, std::size_t, const unsigned short *sp,
                                                                unsigned short *out, float t) {
        const MP_float3 o = mp_nbh::readPixel(sp);
        const float L = (o.y * lg + o.x * lr) + o.z * lb;
        const float A = MP_curveTable[mp_nbh::index16(L * 65535.0f)];
        if (!Masked && A == 1.0f) {
            out[0] = s_fullMaskOutput[sp[0]];
            out[1] = s_fullMaskOutput[sp[1]];
            out[2] = s_fullMaskOutput[sp[2]];
            return;
        }
        const float z[3] = {adjust(o.x, A, b, k, P), adjust(o.y, A, b, k, P), adjust(o.z, A, b, k, P)};
        if (Masked)
            mp_nbh::blendAndStore(o, {z[0], z[1], z[2]}, t, st.layerMode, st.layerOpacity, out);
        else
            mp_nbh::storePixel(out, {z[0], z[1], z[2]});
    });
}

} // namespace mpbasictools
} // namespace

void MP_MT_CalcBasicToolsFullMaskTable(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float *P = MP_getOneSidedPowTable();
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    for (int i = first; i < end; ++i) {
        const float c = float(i) * mp_nbh::kInv65535;
        mpbasictools::s_fullMaskOutput[i] = mp_nbh::code16(mpbasictools::adjust(c, 1.0f, st.brightness, st.contrast, P) * 65535.0f);
    }
}

void MP_MT_CalcBasicToolsMasked(TaskFuncParams job) { mpbasictools::rows<true>(job); }
void MP_MT_CalcBasicToolsPlain(TaskFuncParams job) { mpbasictools::rows<false>(job); }

int MP_calcPixelBasicTools(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpbasictools;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0)
        return -1;
    const float g = (1.0f - MP_paramValue(params, 2, 0)) * 1.99f + 0.005f;
    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);

    const int t = mp_nbh::threadCount();
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.powExponent = g >= 1.0f ? g * g : g;
    mp_nbh::runTableSchedule(&MP_MT_CalcPowTable, st, params, t);
    mp_nbh::runTableSchedule(&MP_MT_FillCurveTableRow3, MP_neighbourhoodState, params, t);

    MP_setBandFrame(st, width, height, src, dst);
    st.brightness = (MP_paramValue(params, 0, 0) - 0.5f) * 2.0f;
    st.contrast = MP_paramValue(params, 1, 0) * 2.0f;
    mp_nbh::runTableSchedule(&MP_MT_CalcBasicToolsFullMaskTable, MP_neighbourhoodState, params, t);
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = kGeometryRow;
    const bool masked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_lens::runPass(masked ? &MP_MT_CalcBasicToolsMasked : &MP_MT_CalcBasicToolsPlain, MP_neighbourhoodState, params,
                     height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_basictools()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelBasicTools", .place = 115, .run = MP_calcPixelBasicTools, .halo = MP_haloFixed(0),
         .splineRow = 3, .geometryRow = 5, .neutral = &MP_neutralHSLOff},
    };
    return kOperators;
}
