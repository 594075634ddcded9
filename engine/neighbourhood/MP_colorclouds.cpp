// Colour-cloud and banding denoise: the shared edge-stopping scheme.
#include "MP_nbhdenoise.h"

#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_nbhtoolkit.h"
#include "MP_limits.h"
#include "MP_nbhwindowframe.h"
#include "MP_nbhsmoothing.h"
#include "MP_rgb48lanes.h"
#include "curves/MP_lensframe.h"

#include <cmath>
#include <cstdlib>

float MP_absDiffInvTable[65536];

namespace {
namespace mpcolorclouds {

using mp_nbh::kInv65535;

constexpr int kGeometryRow = 4;
constexpr int kLayerRow = 3;

// Edge-stopping window sums around (x, y) against the centre luminance L0.
struct Sums {
    float w = 0.0f, wd = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

inline Sums windowSums(int x, int y, int L0, const MP_FamilyState &st)
{
    Sums s;
    const unsigned short *lum = st.luminance;
    const unsigned short *src = st.source;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        const int d = std::abs(L0 - int(lum[idx]));
        const float w = MP_absDiffInvTable[d] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        const unsigned short *p = src + idx * 3;
        s.w += w;
        s.wd += w * float(d);
        s.r += w * float(p[0]);
        s.g += w * float(p[1]);
        s.b += w * float(p[2]);
    });
    return s;
}

#if MP_HAVE_AVX2_TARGET
// The sums of eight neighbouring pixels x .. x + 7 whose windows lie inside
// the image horizontally (no panorama): the rows and columns of
// walkNeighbourhood in its order, each lane adding its pixel's samples as
// windowSums does. The inverse is computed as the table pass computes it.
struct CloudLanes {
    const MP_FamilyState &st;
    __m256i centre;
    __m256 scale, eps, one;
    mp_rgb48lanes::Masks masks;
    __m256 v[5]; // weight, weighted difference, red, green, blue

    MP_TARGET_AVX2 void operator()(float kernel, int, std::size_t idx)
    {
        const __m256i ln =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + idx)));
        const __m256 d = _mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(centre, ln)));
        const __m256 inverse = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(d, scale), eps));
        const __m256 wt = _mm256_mul_ps(inverse, _mm256_set1_ps(kernel));
        __m256 ch[3];
        mp_rgb48lanes::channels(st.source + idx * 3, masks, ch);
        v[0] = _mm256_add_ps(v[0], wt);
        v[1] = _mm256_add_ps(v[1], _mm256_mul_ps(wt, d));
        for (int c = 0; c < 3; ++c)
            v[2 + c] = _mm256_add_ps(v[2 + c], _mm256_mul_ps(wt, ch[c]));
    }
};

MP_TARGET_AVX2 void eightSums(int x, int y, const MP_FamilyState &st, Sums *out)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    CloudLanes lanes{st,
                     _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + at))),
                     _mm256_set1_ps(kInv65535),
                     _mm256_set1_ps(0.01f),
                     _mm256_set1_ps(1.0f),
                     mp_rgb48lanes::loadMasks(),
                     {}};
    for (__m256 &v : lanes.v)
        v = _mm256_setzero_ps();
    mp_rgb48lanes::walkEight(x, y, st, lanes);
    mp_rgb48lanes::storeSums(lanes.v, out);
}
#endif

// Centre luminance of a masked worker: from the pixel itself, in float.
inline float pixelLuminance(const MP_float3 &o, const MP_Params *p)
{
    return o.y * p->lumg + o.x * p->lumr + o.z * p->lumb;
}

inline int luminanceCode(float l) { return mp_nbh::code16(l * 65535.0f); }

enum class Kind { Clouds, Banding };

template <Kind kind>
void masked(TaskFuncParams job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const float *A = MP_getOneSidedPowTable();
    mp_nbhsmooth::maskedRows(job, st.source, [&](int x, int y, std::size_t, const MP_float3 &o) {
        const float Lc = pixelLuminance(o, params);
        const int L0 = luminanceCode(Lc);
        const Sums s = windowSums(x, y, L0, st);
        MP_float3 c = o;
        // A window without samples keeps the pixel.
        if (s.w > 0.0f) {
            const float q = (1.0f / s.w) * kInv65535;
            const MP_float3 m{s.r * q, s.g * q, s.b * q};
            const int i = mp_nbh::code16(s.wd * q * 32.0f * 65535.0f);
            const float a = A[i];
            c = {a * o.x + (1.0f - a) * m.x, a * o.y + (1.0f - a) * m.y, a * o.z + (1.0f - a) * m.z};
            if (kind == Kind::Clouds) {
                const float g = Lc / (c.x * params->lumr + c.y * params->lumg + c.z * params->lumb + 0.001f);
                c = {MP_minf(1.0f, c.x * g), MP_minf(1.0f, c.y * g), MP_minf(1.0f, c.z * g)};
            }
            const float ms = MP_curveTable[L0];
            c = {ms * c.x + (1.0f - ms) * o.x, ms * c.y + (1.0f - ms) * o.y, ms * c.z + (1.0f - ms) * o.z};
        }
        return c;
    });
}

// The plain worker's pixel from its window sums.
template <Kind kind>
inline void finishPlain(const Sums &s, int L0, const unsigned short *sp, unsigned short *out, const MP_Params *params,
                        const float *A)
{
    if (!(s.w > 0.0f)) {
        out[0] = sp[0];
        out[1] = sp[1];
        out[2] = sp[2];
        return;
    }
    const float o[3] = {float(sp[0]), float(sp[1]), float(sp[2])};
    const float m[3] = {s.r / s.w, s.g / s.w, s.b / s.w};
    const float a = A[mp_nbh::code16(s.wd / s.w * 32.0f)];
    const float ms = MP_curveTable[L0];
    if (kind == Kind::Clouds) {
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = a * o[k] + (1.0f - a) * m[k];
        const float g = float(L0) / (c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb + 0.001f) * ms;
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(MP_minf(65535.0f, (1.0f - ms) * o[k] + g * c[k]));
    } else {
        const float keep = 1.0f - ms + ms * a;
        const float take = (1.0f - a) * ms;
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(o[k] * keep + m[k] * take);
    }
}

// Pixels xb .. xe - 1 of row y; eight at a time where lanes are allowed and
// the windows lie inside.
template <Kind kind>
void plainSpan(const MP_FamilyState &st, const MP_Params *params, const float *A, int y, int xb, int xe, int reach,
               bool lanes)
{
    const int w = st.width;
    for (int x = xb; x < xe; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const unsigned short *sp = st.source + at * 3;
        unsigned short *out = st.destination + at * 3;
#if MP_HAVE_AVX2_TARGET
        if (lanes && x >= reach && x + 7 + reach <= w - 1 && x + 7 < xe) {
            Sums eight[8];
            eightSums(x, y, st, eight);
            for (int i = 0; i < 8; ++i)
                finishPlain<kind>(eight[i], st.luminance[at + i], sp + 3 * i, out + 3 * i, params, A);
            x += 7;
            continue;
        }
#else
        (void)lanes;
        (void)reach;
#endif
        const int L0 = st.luminance[at];
        finishPlain<kind>(windowSums(x, y, L0, st), L0, sp, out, params, A);
    }
}

template <Kind kind>
void plain(TaskFuncParams job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width;
    const float *A = MP_getOneSidedPowTable();
    if (!st.panorama && MP_fastPaths() && MP_cpuHasAvx2()) {
        // Block by block of columns, so the window rows a block reads stay
        // in the cache from one row of the band to the next; each pixel is
        // computed once from the source, so the order does not change it.
        constexpr int kBlock = 512;
        const int reach = mp_nbhsmooth::windowReach(st);
        for (int xb = 0; xb < w; xb += kBlock)
            for (int y = job.ystart; y < job.yend; ++y)
                plainSpan<kind>(st, params, A, y, xb, MP_min(w, xb + kBlock), reach, true);
        return;
    }
    for (int y = job.ystart; y < job.yend; ++y)
        plainSpan<kind>(st, params, A, y, 0, w, 0, false);
}

// The top both operators share; only the table worker and the band workers
// differ.
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, MP_WorkerFunc tables,
        MP_WorkerFunc maskedWorker, MP_WorkerFunc plainWorker)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int t = mp_nbh::threadCount();
    MP_FamilyState &st = MP_familyState;

    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), MP_MAX_BL_KERNELSIZE, params, &radius, &step);
    const float strength = MP_paramValue(params, 1, 0);
    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);

    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    auto *plane = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 2));
    if (!scratch || !plane) {
        std::free(plane);
        return -1;
    }
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0) {
        std::free(plane);
        return -1;
    }

    st.width = width;
    st.height = height;
    st.source = src;
    st.luminance = plane;
    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlaneDenoise, params, height, t);

    st.radius = radius;
    st.loopStep = step;
    st.weightScale = mp_nbh::gaussWeightScale(radius);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, params, radius, MP_min(16, t));

    st.strength = strength;
    mp_nbh::runTableSchedule(tables, params, MP_min(16, t));

    st.destination = scratch;
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = kGeometryRow;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    mp_nbh::boundHalfWidths(st, params);
    const bool useMasked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_nbh::runPassSchedule(useMasked ? maskedWorker : plainWorker, params, height, true);

    mp_lens::finishFromScratch(scratch, dst, width, height);
    std::free(plane);
    return 0;
}

// Curve of row 2 and D for the entries of the band.
void fillCurveAndInverse(const TaskFuncParams &job, int first, int end)
{
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
    for (int i = first; i < end; ++i)
        MP_absDiffInvTable[i] = 1.0f / (float(i) * kInv65535 + 0.01f);
}

} // namespace mpcolorclouds
} // namespace

void MP_MT_CalcColorCloudsTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    mpcolorclouds::fillCurveAndInverse(job, first, end);
    const auto &st = *static_cast<const MP_FamilyState *>(job.shared);
    const float e = st.strength * 1.95f + 0.05f;
    float *A = MP_getOneSidedPowTable();
    for (int i = first; i < end; ++i) {
        const float a = powf(float(i) * mp_nbh::kInv65535, e);
        A[i] = a * a;
    }
}

void MP_MT_CalcDeNoiseBandingTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    mpcolorclouds::fillCurveAndInverse(job, first, end);
    const auto &st = *static_cast<const MP_FamilyState *>(job.shared);
    const float e = 0.05f + 1.45f * st.strength;
    float *A = MP_getOneSidedPowTable();
    for (int i = first; i < end; ++i)
        A[i] = powf(float(i) * mp_nbh::kInv65535, e);
}

void MP_MT_CalcColorCloudsMasked(TaskFuncParams job) { mpcolorclouds::masked<mpcolorclouds::Kind::Clouds>(job); }
void MP_MT_CalcColorCloudsPlain(TaskFuncParams job) { mpcolorclouds::plain<mpcolorclouds::Kind::Clouds>(job); }
void MP_MT_CalcDeNoiseBandingMasked(TaskFuncParams job)
{
    mpcolorclouds::masked<mpcolorclouds::Kind::Banding>(job);
}
void MP_MT_CalcDeNoiseBandingPlain(TaskFuncParams job) { mpcolorclouds::plain<mpcolorclouds::Kind::Banding>(job); }

int MP_calcPixelColorClouds(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpcolorclouds::run(width, height, src, dst, params, &MP_MT_CalcColorCloudsTables,
                              &MP_MT_CalcColorCloudsMasked, &MP_MT_CalcColorCloudsPlain);
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpcolorclouds::run(width, height, src, dst, params, &MP_MT_CalcDeNoiseBandingTables,
                              &MP_MT_CalcDeNoiseBandingMasked, &MP_MT_CalcDeNoiseBandingPlain);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorclouds()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorClouds", .run = MP_calcPixelColorClouds, .placement = MP_Placement::OpenCL,
         .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseBanding", .run = MP_calcPixelDeNoiseBanding, .placement = MP_Placement::OpenCL,
         .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
