#include "engine/curves/MP_gradation.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/frames/MP_pointframe.h"

#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/curves/MP_curvesstate.h"

#include <cstdlib>
#include <cstring>
#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif
#include <memory>
#include <mutex>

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

// Rows [ystart, yend) from column x0 on.
void plainRows(const TaskFuncParams &job, int x0 = 0)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    const LumWeights lw{params->lumr, params->lumg, params->lumb};
    const float *gain = st.gainTable;
    const unsigned short *weights = st.preSmoothed;
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        const unsigned short *sp = st.source + (rowAt + std::size_t(x0)) * 3;
        unsigned short *out = st.destination + (rowAt + std::size_t(x0)) * 3;
        for (int x = x0; x < w; ++x, sp += 3, out += 3) {
            const float r = float(sp[0]), g = float(sp[1]), b = float(sp[2]);
            const float G = gain[mp_nbh::index16(luminance(weights, rowAt + std::size_t(x), lw, r, g, b))];
            out[0] = mp_nbh::code16(G * r);
            out[1] = mp_nbh::code16(G * g);
            out[2] = mp_nbh::code16(G * b);
        }
    }
}

void fillGainTable(float *table, const MP_Params *params)
{
    MP_curvesState.gainTable = table;
    mp_nbh::runTableSchedule(&MP_MT_CalcGradationGainTable, MP_curvesState, params, MP_min(16, mp_nbh::threadCount()));
}

// The gain table of one curve. It depends on nothing but the curve's row, so
// a video export, which runs the same chain on every frame, builds it once
// instead of once a frame.
struct GainTable {
    float row[12];
    float gain[65536];

    bool matches(const float *r) const
    {
        // Bit equality: the same value with another sign of zero or another
        // NaN is a miss, never a wrong hit.
        return std::memcmp(row, r, sizeof row) == 0;
    }
};

std::shared_ptr<const GainTable> buildGainTable(const MP_Params *params)
{
    std::shared_ptr<GainTable> t;
    try {
        t = std::make_shared<GainTable>();
    } catch (...) {
        return nullptr;
    }
    std::memcpy(t->row, params->p[0], sizeof t->row);
    fillGainTable(t->gain, params);
    return t;
}

// The last few curves' tables, newest first. A run holds its table by a
// shared pointer, so another thread replacing the entries never frees a
// table under a running pass.
constexpr int kCachedTables = 4;
std::mutex s_cacheMutex;
std::shared_ptr<const GainTable> s_cache[kCachedTables];

std::shared_ptr<const GainTable> cachedGainTable(const MP_Params *params)
{
    const float *row = params->p[0];
    {
        std::lock_guard<std::mutex> lock(s_cacheMutex);
        for (int i = 0; i < kCachedTables; ++i)
            if (s_cache[i] && s_cache[i]->matches(row)) {
                std::shared_ptr<const GainTable> hit = s_cache[i];
                for (int j = i; j > 0; --j)
                    s_cache[j] = s_cache[j - 1];
                s_cache[0] = hit;
                return hit;
            }
    }
    // Built outside the lock: the table pass runs on the thread pool.
    std::shared_ptr<const GainTable> built = buildGainTable(params);
    // A stop skips the table pass's bands that have not started: such a
    // table may be incomplete and is never kept for a later run.
    if (!built || MP_UI_GetStopFlag())
        return built;
    std::lock_guard<std::mutex> lock(s_cacheMutex);
    for (int j = kCachedTables - 1; j > 0; --j)
        s_cache[j] = s_cache[j - 1];
    s_cache[0] = built;
    return built;
}

#if MP_HAVE_AVX2_TARGET
// Eight neighbouring pixels at a time for the plain worker: every lane does
// the plain pixel's operations in the same order (products and sums without
// contraction, the same truncations and holds), and the gain table is read
// by a gather, so the codes are the plain worker's. The row's last pixels
// that do not fill a group go through the plain loop.
typedef float Floats8 __attribute__((vector_size(32)));
typedef int Ints8 __attribute__((vector_size(32)));

// Channels of eight interleaved RGB48 pixels as floats.
MP_TARGET_AVX2 inline void readChannels8(const unsigned short *sp, Floats8 &r, Floats8 &g, Floats8 &b)
{
    __m256i ri, gi, bi;
    mp_simd::loadRgb8(sp, &ri, &gi, &bi);
    r = (Floats8)_mm256_cvtepi32_ps(ri);
    g = (Floats8)_mm256_cvtepi32_ps(gi);
    b = (Floats8)_mm256_cvtepi32_ps(bi);
}

MP_TARGET_AVX2 void plainRowsAvx2(const TaskFuncParams &job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    const float *gain = st.gainTable;
    const unsigned short *weights = st.preSmoothed;
    const int w = st.width;
    const Floats8 zero{};
    const Floats8 lumr = zero + params->lumr, lumg = zero + params->lumg, lumb = zero + params->lumb;
    const Floats8 inv32767 = zero + kInv32767;
    const Floats8 low = zero - 2147483520.0f, high = zero + 2147483520.0f;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            const std::size_t at = rowAt + std::size_t(x);
            Floats8 r, g, b;
            readChannels8(st.source + at * 3, r, g, b);
            Floats8 L;
            if (weights) {
                Floats8 wr, wg, wb;
                readChannels8(weights + at * 3, wr, wg, wb);
                L = wr * inv32767 * r + wg * inv32767 * g + wb * inv32767 * b;
            } else {
                L = lumr * r + lumg * g + lumb * b;
            }
            // index16: trunc(L) within the int range (else, and for NaN, 0), low 16 bits.
            const Floats8 inRange = (L > low) & (L < high) ? L : zero;
            const Ints8 index = __builtin_convertvector(inRange, Ints8) & 0xFFFF;
            __m256i im;
            std::memcpy(&im, &index, 32);
            const __m256 G = _mm256_i32gather_ps(gain, im, 4);
            // Each channel times its pixel's gain, in the channels' interleaved
            // order (the products are the plain worker's G * r, G * g, G * b).
            __m256 s0, s1, s2, g0, g1, g2;
            mp_simd::loadWords24(st.source + at * 3, &s0, &s1, &s2);
            mp_simd::spreadOverRgb8(G, &g0, &g1, &g2);
            mp_simd::storeCodes24(st.destination + at * 3, _mm256_mul_ps(g0, s0), _mm256_mul_ps(g1, s1),
                                  _mm256_mul_ps(g2, s2));
        }
        if (x < w) {
            TaskFuncParams rest = job;
            rest.ystart = y;
            rest.yend = y + 1;
            plainRows(rest, x);
        }
    }
}

void plainLanesWorker(TaskFuncParams job) { plainRowsAvx2(job); }

// The masked worker's new colours of pixels x .. x + 7 of a row without
// geometry: source colour o and new colour n per channel, each lane doing
// the one-pixel operations in their order.
MP_TARGET_AVX2 void maskedColours8(const MP_CurvesState &st, const MP_Params *params, std::size_t at, float o[3][8],
                                   float n[3][8])
{
    const Floats8 zero{};
    const Floats8 inv = zero + kInv65535, inv32767 = zero + kInv32767, one = zero + 1.0f;
    const Floats8 low = zero - 2147483520.0f, high = zero + 2147483520.0f;
    Floats8 r, g, b;
    readChannels8(st.source + at * 3, r, g, b);
    r = r * inv;
    g = g * inv;
    b = b * inv;
    Floats8 L;
    if (st.preSmoothed) {
        Floats8 wr, wg, wb;
        readChannels8(st.preSmoothed + at * 3, wr, wg, wb);
        L = wr * inv32767 * r + wg * inv32767 * g + wb * inv32767 * b;
    } else {
        L = (zero + params->lumr) * r + (zero + params->lumg) * g + (zero + params->lumb) * b;
    }
    L = L * 65535.0f;
    const Floats8 inRange = (L > low) & (L < high) ? L : zero;
    const Ints8 index = __builtin_convertvector(inRange, Ints8) & 0xFFFF;
    __m256i im;
    std::memcpy(&im, &index, 32);
    const __m256 G = _mm256_i32gather_ps(st.gainTable, im, 4);
    const Floats8 c[3] = {r, g, b};
    for (int k = 0; k < 3; ++k) {
        __m256 v;
        std::memcpy(&v, &c[k], 32);
        _mm256_storeu_ps(o[k], v);
        _mm256_storeu_ps(n[k], _mm256_min_ps(_mm256_mul_ps(G, v), (__m256)one));
    }
}
#endif

// The worker without geometry and layer stage: its lane form on the fast
// path where the processor has AVX2.
MP_WorkerFunc plainWorkerFor(MP_WorkerFunc plain)
{
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        return &plainLanesWorker;
#endif
    return plain;
}

// Weight buffer (pre-pass only), geometry sets, gain table, worker choice and
// the main pass; the callers own the rest. The fast path takes the gain
// table from the cache; the plain one (and a cache without memory) builds it
// into gainTable.
void runMainPass(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                 float *gainTable, const unsigned short *weights, MP_WorkerFunc plain, bool passSchedule)
{
    MP_CurvesState &st = MP_curvesState;
    const int layerMode = mp_nbh::safeTrunc(params->p[1][0]);
    const float opacity = params->p[1][1] * 0.01f;

    MP_prepareGeometrySets(width, height, kGeometryRow, params);

    const std::shared_ptr<const GainTable> cached = MP_fastPaths() ? cachedGainTable(params) : nullptr;
    if (cached)
        st.gainTable = const_cast<float *>(cached->gain); // the workers only read it
    else
        fillGainTable(gainTable, params);

    MP_setBandFrame(st, width, height, src, dst, layerMode, opacity);
    st.preSmoothed = weights;
    st.geometryRow = kGeometryRow;
    const bool masked = mp_nbh::useMaskedWorker(layerMode, opacity, params);
    MP_WorkerFunc worker = masked ? &MP_MT_CalcGradationMasked : plainWorkerFor(plain);
    if (passSchedule) {
        mp_nbh::runPassSchedule(worker, MP_curvesState, params, height, true);
    } else {
        // Rows depend on nothing but the row: with the fast paths they are
        // handed out in pieces within the same bands, so that no band waits
        // for the slowest one.
        const int bands = mainBands(width, height);
        if (MP_fastPaths()) {
            TaskFuncParams job{};
            job.params = params;
            job.shared = &MP_curvesState;
            MP_runRowPieces(worker, job, height, bands);
        } else {
            mp_nbh::runRowSchedule(worker, MP_curvesState, params, height, bands);
        }
        MP_reportOperatorProgress(1.0f);
    }
}

} // namespace mpgradation
} // namespace

void MP_MT_CalcGradationGainTable(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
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
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    const LumWeights lw{params->lumr, params->lumg, params->lumb};
    const float *gain = st.gainTable;
    const unsigned short *weights = st.preSmoothed;
    const bool geometry = params->geometry_needed != 0;
    const int w = st.width;
    const int h = st.height;
#if MP_HAVE_AVX2_TARGET
    if (!geometry && MP_useAvx2()) {
        // The colour reads nothing but its own pixel and its own weights.
        mp_point::laneMaskedRows(
            job, [&](std::size_t at, float (&o)[3][8], float (&n)[3][8]) { maskedColours8(st, params, at, o, n); },
            [&](const MP_float3 &c, std::size_t at) {
                const float G = gain[mp_nbh::index16(luminance(weights, at, lw, c.x, c.y, c.z) * 65535.0f)];
                return MP_float3{MP_minf(G * c.x, 1.0f), MP_minf(G * c.y, 1.0f), MP_minf(G * c.z, 1.0f)};
            });
        return;
    }
#endif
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

int MP_getGradationGainTable(const MP_Params *params, float *table, bool cached)
{
    if (!params || !table)
        return -2;
    if (!cached) {
        mpgradation::fillGainTable(table, params);
        return 0;
    }
    const std::shared_ptr<const mpgradation::GainTable> t = mpgradation::cachedGainTable(params);
    if (!t)
        return -1;
    std::memcpy(table, t->gain, sizeof t->gain);
    return 0;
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
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_gradation()
{
    static constexpr MP_NeutralCondition kGradationOff[] = {MP_neutralIdentity(0), MP_neutralZero(1)};
    static constexpr MP_NeutralRule kGradationOffRule{17, kGradationOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        // No halo listed: the gradation keeps the default of 500 rows, unlike its log twin.
        {.name = "MP_calcPixelGradationLagrange", .place = 149, .run = MP_calcPixelGradationLagrange, .splineRow = 0,
         .geometryRow = 2, .neutral = &kGradationOffRule},
        {.name = "MP_calcPixelLogGradationLagrange", .place = 150, .run = MP_calcPixelLogGradationLagrange,
         .halo = MP_haloFixed(0), .splineRow = 0, .geometryRow = 2, .neutral = &kGradationOffRule},
    };
    return kOperators;
}
