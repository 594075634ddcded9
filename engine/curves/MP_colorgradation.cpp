#include "engine/curves/MP_colorgradation.h"

#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_gradation.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/curves/MP_curvesstate.h"

#include <cstdint>
#include <cstdlib>

namespace {
namespace mpcolorgradation {

using mp_lens::kInv65535;
using mp_point::begin;

int runColorGradation(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *tables = static_cast<float *>(MP_getScratchBuffer(3 * 65536 * std::int64_t(sizeof(float))));
    if (!tables)
        return -1;
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 3, &masked))
        return rc;
    MP_curvesState.gainTable = tables;
    mp_nbh::runTableSchedule(&MP_MT_CalcColorGradationTables, MP_curvesState, params, MP_min(16,
                                                                                             mp_nbh::threadCount()));
    mp_lens::runPass(masked ? &MP_MT_CalcColorGradationMasked : &MP_MT_CalcColorGradationPlain, MP_curvesState,
                     params, height, 8);
    return 0;
}

} // namespace mpcolorgradation
} // namespace

using namespace mpcolorgradation;

// --- tone value adjustment ----------------------------------------------------------------------

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *table = static_cast<float *>(MP_getScratchBuffer(65536 * std::int64_t(sizeof(float))));
    auto *weights = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6));
    if (!table || !weights) {
        std::free(weights);
        return -1;
    }
    const bool prePass = MP_UI_GetPrePassFlags() > 0;
    if (prePass)
        MP_preSmoothImage(0.25f, src, weights, width, height);
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 8, &masked)) {
        std::free(weights);
        return rc;
    }
    // Ten knots at the single-precision k / 9, ends fixed at (0, 0), (1, 1).
    float xs[10], ys[10];
    for (int k = 0; k < 10; ++k) {
        xs[k] = float(k) / 9.0f;
        ys[k] = k == 0 ? 0.0f : k == 9 ? 1.0f : MP_paramValue(params, k - 1, 0, -1.0f, 2.0f);
    }
    MP_calcCubicSplineTable(0.0f, 1.0f, 65535, table, 10, xs, ys);
    table[0] = 0.0f;
    for (int i = 1; i < 65536; ++i)
        table[i] = table[i] / (float(i) * kInv65535);
    MP_CurvesState &st = MP_curvesState;
    st.gainTable = table;
    st.preSmoothed = prePass ? weights : nullptr;
    // The gradation curves' workers: the same luminance gain and blend.
    mp_lens::runPass(masked ? &MP_MT_CalcGradationMasked : &MP_MT_CalcGradationPlain, MP_curvesState, params, height,
                     8);
    st.preSmoothed = nullptr;
    std::free(weights);
    return 0;
}

// --- channel gradation curves -----------------------------------------------------------------

void MP_MT_CalcColorGradationTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    float *red = mp_nbh::stateOf<MP_CurvesState>(job).gainTable;
    float *green = red + 65536, *blue = red + 131072;
    mp_nbh::fillCurveFromRow(first, end, red, job.params, 0);
    mp_nbh::fillCurveFromRow(first, end, green, job.params, 1);
    mp_nbh::fillCurveFromRow(first, end, blue, job.params, 2);
    for (int i = first; i < end; ++i) {
        const float inv = i == 0 ? 0.0f : 1.0f / (float(i) * kInv65535);
        red[i] = mp_lens::clamp01(red[i]) * inv;
        green[i] = mp_lens::clamp01(green[i]) * inv;
        blue[i] = mp_lens::clamp01(blue[i]) * inv;
    }
}

void MP_MT_CalcColorGradationMasked(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float *g = mp_nbh::stateOf<MP_CurvesState>(job).gainTable;
    mp_point::maskedRows<true>(job, [&](const MP_float3 &o, const unsigned short *) {
        const int i = mp_nbh::index16((lr * o.x + lg * o.y + lb * o.z) * 65535.0f);
        return MP_float3{MP_minf(g[i] * o.x, 1.0f), MP_minf(g[65536 + i] * o.y, 1.0f),
                         MP_minf(g[131072 + i] * o.z, 1.0f)};
    });
}

void MP_MT_CalcColorGradationPlain(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float *g = mp_nbh::stateOf<MP_CurvesState>(job).gainTable;
    mp_point::plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        const float r = sp[0], gg = sp[1], b = sp[2];
        const int i = mp_nbh::index16(lr * r + lg * gg + lb * b);
        out[0] = mp_nbh::code16(MP_minf(g[i] * r, 65535.0f));
        out[1] = mp_nbh::code16(MP_minf(g[65536 + i] * gg, 65535.0f));
        out[2] = mp_nbh::code16(MP_minf(g[131072 + i] * b, 65535.0f));
    });
}

int MP_calcPixelColorGradation(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return runColorGradation(width, height, src, dst, params);
}

int MP_calcPixelLogColorGradation(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    if (!params)
        return -2;
    // The curves were edited on a square-root scale.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 12; ++i)
            params->p[row][i] = params->p[row][i] * params->p[row][i];
    return runColorGradation(width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorgradation()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAdjustLuminance", .place = 151, .run = MP_calcPixelAdjustLuminance,
         .halo = MP_haloFixed(0), .geometryRow = 9},
        {.name = "MP_calcPixelColorGradation", .place = 152, .run = MP_calcPixelColorGradation,
         .halo = MP_haloFixed(0), .splineRow = 0, .geometryRow = 4},
        {.name = "MP_calcPixelLogColorGradation", .place = 153, .run = MP_calcPixelLogColorGradation,
         .halo = MP_haloFixed(0), .splineRow = 0, .geometryRow = 4},
    };
    return kOperators;
}
