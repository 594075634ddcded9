#include "MP_gradation.h"

#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_operatorhelpers.h"
#include "MP_limits.h"
#include "MP_tables.h"
#include "neighbourhood/MP_nbhframe.h"
#include "neighbourhood/MP_nbhtoolkit.h"

#include <cstdlib>

namespace {
namespace mpgradation {

using mp_nbh::kInv65535;

constexpr int kGeometryRow = 2;
constexpr float kInv32767 = 3.0518509e-05f; // the float nearest 1 / 32767

// Row bands of the single main pass: few for small images.
int mainBands(int width, int height)
{
    int bands = mp_nbh::threadCount(); // bandMultiplier is 1
    const long long n = (long long)width * (long long)height;
    if (n < 125000)
        bands = MP_min(bands, 2);
    else if (n < 250000)
        bands = MP_min(bands, 4);
    else if (n < 500000)
        bands = MP_min(bands, 8);
    return bands;
}

struct LumWeights {
    float r, g, b;
};

// The pixel's luminance on the scale of its channel values: by the block's
// weights, or by the pixel's own channel weights of the pre-pass.
inline float luminance(const unsigned short *weights, std::size_t at, const LumWeights &lw, float r, float g, float b)
{
    if (weights) {
        const unsigned short *wp = weights + at * 3;
        return float(wp[0]) * kInv32767 * r + float(wp[1]) * kInv32767 * g + float(wp[2]) * kInv32767 * b;
    }
    return lw.r * r + lw.g * g + lw.b * b;
}

void plainRows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const LumWeights lw{params->lumr, params->lumg, params->lumb};
    const float *gain = st.gainTable;
    const unsigned short *weights = st.preSmoothed;
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        const unsigned short *sp = st.source + rowAt * 3;
        unsigned short *out = st.destination + rowAt * 3;
        for (int x = 0; x < w; ++x, sp += 3, out += 3) {
            const float r = float(sp[0]), g = float(sp[1]), b = float(sp[2]);
            const float G = gain[mp_nbh::index16(luminance(weights, rowAt + std::size_t(x), lw, r, g, b))];
            out[0] = mp_nbh::code16(G * r);
            out[1] = mp_nbh::code16(G * g);
            out[2] = mp_nbh::code16(G * b);
        }
    }
}

// Weight buffer (pre-pass only), geometry sets, gain table, worker choice and
// the main pass; the callers own the rest.
void runMainPass(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                 float *gainTable, const unsigned short *weights, MP_WorkerFunc plain, bool passSchedule)
{
    MP_FamilyState &st = MP_familyState;
    const int layerMode = mp_nbh::safeTrunc(params->p[1][0]);
    const float opacity = params->p[1][1] * 0.01f;

    MP_prepareGeometrySets(width, height, kGeometryRow, params);

    st.gainTable = gainTable;
    mp_nbh::runTableSchedule(&MP_MT_CalcGradationGainTable, params, MP_min(16, mp_nbh::threadCount()));

    st.width = width;
    st.height = height;
    st.source = src;
    st.destination = dst;
    st.layerMode = layerMode;
    st.layerOpacity = opacity;
    st.preSmoothed = weights;
    st.geometryRow = kGeometryRow;
    const bool masked = mp_nbh::useMaskedWorker(layerMode, opacity, params);
    MP_WorkerFunc worker = masked ? &MP_MT_CalcGradationMasked : plain;
    if (passSchedule) {
        mp_nbh::runPassSchedule(worker, params, height, true);
    } else {
        mp_nbh::runRowSchedule(worker, params, height, mainBands(width, height));
        MP_reportOperatorProgress(1.0f);
    }
}

} // namespace mpgradation
} // namespace

void MP_MT_CalcGradationGainTable(TaskFuncParams job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    float *table = st.gainTable;
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (!table || end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, table, job.params, 0);
    for (int i = first; i < end; ++i)
        table[i] = i == 0 ? 0.0f : table[i] / (float(i) * mp_nbh::kInv65535);
}

void MP_MT_CalcGradationMasked(TaskFuncParams job)
{
    using namespace mpgradation;
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const LumWeights lw{params->lumr, params->lumg, params->lumb};
    const float *gain = st.gainTable;
    const unsigned short *weights = st.preSmoothed;
    const bool geometry = params->geometry_needed != 0;
    const int w = st.width;
    const int h = st.height;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            const MP_float3 o = mp_nbh::readPixel(sp);
            float t = 1.0f;
            if (geometry) {
                t = MP_getGeometryOpacity(x, y, w, h, st.geometryRow, params);
                if (!(t > 0.0f)) {
                    mp_nbh::storePixel(out, o);
                    continue;
                }
            }
            const float L = luminance(weights, at, lw, o.x, o.y, o.z);
            const float G = gain[mp_nbh::index16(L * 65535.0f)];
            MP_float3 n{MP_minf(G * o.x, 1.0f), MP_minf(G * o.y, 1.0f), MP_minf(G * o.z, 1.0f)};
            mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
        }
    }
}

void MP_MT_CalcGradationPlain(TaskFuncParams job) { mpgradation::plainRows(job); }

void MP_MT_CalcLogGradationPlain(TaskFuncParams job) { mpgradation::plainRows(job); }

int MP_calcPixelGradationLagrange(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    // Channel weights only while the pre-pass asks for them; without the
    // buffer the block's luminance weights serve.
    unsigned short *weights = nullptr;
    if (MP_UI_GetPrePassFlags() > 0) {
        weights = static_cast<unsigned short *>(std::malloc(std::size_t(width) * std::size_t(height) * 6));
        if (weights)
            MP_preSmoothImage(0.25f, src, weights, width, height);
    }
    mpgradation::runMainPass(width, height, src, dst, params, MP_getOneSidedPowTable(), weights,
                             &MP_MT_CalcGradationPlain, false);
    std::free(weights);
    return 0;
}

int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                     MP_Params *params)
{
    if (!params)
        return -2;
    // The curve was edited on a square-root scale.
    for (int i = 0; i < 12; ++i)
        params->p[0][i] = params->p[0][i] * params->p[0][i];
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    auto *table = static_cast<float *>(MP_getScratchBuffer(65536 * std::int64_t(sizeof(float))));
    auto *buffer = static_cast<unsigned short *>(std::malloc(std::size_t(width) * std::size_t(height) * 6));
    if (!table || !buffer) {
        std::free(buffer);
        return -1;
    }
    const bool prePass = MP_UI_GetPrePassFlags() > 0;
    if (prePass)
        MP_preSmoothImage(0.25f, src, buffer, width, height);
    mpgradation::runMainPass(width, height, src, dst, params, table, prePass ? buffer : nullptr,
                             &MP_MT_CalcLogGradationPlain, true);
    std::free(buffer);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_gradation()
{
    static constexpr MP_NeutralCondition kGradationOff[] = {MP_neutralIdentity(0), MP_neutralZero(1)};
    static constexpr MP_NeutralRule kGradationOffRule{17, kGradationOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        // No halo listed: the gradation keeps the default of 500 rows, unlike its log twin.
        {.name = "MP_calcPixelGradationLagrange", .run = MP_calcPixelGradationLagrange, .splineRow = 0,
         .geometryRow = 2, .neutral = &kGradationOffRule},
        {.name = "MP_calcPixelLogGradationLagrange", .run = MP_calcPixelLogGradationLagrange,
         .halo = MP_haloFixed(0), .splineRow = 0, .geometryRow = 2, .neutral = &kGradationOffRule},
    };
    return kOperators;
}
