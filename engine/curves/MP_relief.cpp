/*
 * Lights an image as though its luminance were a height map. A run builds a float luminance plane,
 * fills the shared weight tables, stores the light and its values, and then lets a masked or a
 * plain worker estimate a gradient at each pixel and turn its angle to the light into a gain or an
 * added colour. The light tuner and the reflector share one driver; the soft relief has its own,
 * because it smooths an integer plane first. Workers receive everything through the global
 * MP_curvesState and global tables, which hold one run's values at a time, so preparation must be
 * complete before the main pass starts.
 */
#include "engine/curves/MP_relief.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/settings/MP_limits.h"
#include "engine/curves/MP_curvesstate.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mprelief {

using mp_nbh::kInv65535;

constexpr float kPi = 3.1415927f;

struct Gradient {
    float gx, gy;
};

// Signed kernel walk over the float plane around (x, y); `deepen` scales a
// normalised gradient (the soft relief's 40).
inline Gradient gradient(int x, int y, const MP_CurvesState &st, float l0, float deepen)
{
    const float *F = st.floatPlane;
    const int w = st.width, h = st.height, K = st.radius;
    // Both pointers sit at the middle of their tables, so offsets -500..500 index them directly,
    // negative ones included.
    const float *Ws = MP_gradientWeightsSigned + MP_NBH_KERNEL_MAX;
    const float *Wa = MP_gradientWeightsAbs + MP_NBH_KERNEL_MAX;
    float Sx = 0.0f, Nx = 0.0f, Sy = 0.0f, Ny = 0.0f;
    // Rows are clipped to the image, never wrapped. With y = 2, K = 5 and h = 100, dy runs from -2
    // to 5.
    const int y1 = MP_max(-K, -y), y2 = MP_min(K, h - 1 - y);
    for (int dy = y1; dy <= y2; ++dy) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const float *row = F + std::size_t(y + dy) * std::size_t(w);
        // D collects the row's unweighted differences: the vertical weight depends on dy alone, so
        // one multiplication per row is enough for Sy.
        float D = 0.0f;
        int n = 0;
        if (!st.panorama) {
            const int x1 = MP_max(-hw, -x), x2 = MP_min(hw, w - 1 - x);
            for (int dx = x1; dx <= x2; ++dx) {
                // The difference is centre minus neighbour. Brightness rising to the right gives d
                // < 0 where the weight is positive and d > 0 where it is negative, so gx comes out
                // negative: the gradient points towards the darker side.
                const float d = l0 - row[x + dx];
                Sx += d * Ws[dx];
                Nx += Wa[dx];
                D += d;
            }
            n = MP_max(0, x2 - x1 + 1);
        } else {
            // Wrapped rows are not clipped, so n is the full 2 hw + 1, even where a narrow image
            // makes the same column count more than once.
            for (int dx = -hw; dx <= hw; ++dx) {
                const float d = l0 - row[mp_nbh::wrapColumn(x + dx, w)];
                Sx += d * Ws[dx];
                Nx += Wa[dx];
                D += d;
            }
            n = 2 * hw + 1;
        }
        Sy += D * Ws[dy];
        Ny += float(n) * Wa[dy];
    }
    // Dividing by the absolute weights actually visited keeps clipped windows at the border on the
    // same scale as full ones. If every visited weight is zero, the raw sum is returned without
    // `deepen`, which avoids a division by zero.
    return {Nx > 0.0f ? Sx * deepen / Nx : Sx, Ny > 0.0f ? Sy * deepen / Ny : Sy};
}

// Cosine between the surface normal (gx, gy, nz) and the light.
inline float facing(const Gradient &g, float lz, float nz2)
{
    const MP_CurvesState::Light &L = MP_curvesState.light;
    // The caller passes lz already multiplied by the normal's z, and nz2 as that z squared; the
    // two must agree. A flat surface under a centred light of height 0.1 gives 0.1 / (1 x 0.1) =
    // 1. The denominator cannot be zero, since nz2 and the light's height are positive in the
    // calls made here.
    return (g.gx * L.Lx + g.gy * L.Ly + lz) / (sqrtf(g.gx * g.gx + g.gy * g.gy + nz2) * L.length);
}

// The sign is dropped, so a surface turned away from the light gets the same gain as one turned
// equally far towards it.
inline float lightPower(float a) { return MP_diffPowTable[mp_lens::tableIndex(std::fabs(a))]; }

void setLight(float x, float y, float scale, float lz)
{
    // Position 0.5 is the centre, and the control's 0..1 becomes -scale / 2..scale / 2. For x = 1,
    // y = 0.5, scale 0.5 and lz 0.1 the light is (0.25, 0, 0.1) with length 0.269, so flat areas
    // get a cosine of about 0.37.
    MP_CurvesState::Light &L = MP_curvesState.light;
    L.Lx = (x - 0.5f) * scale;
    L.Ly = (y - 0.5f) * scale;
    L.Lz = lz;
    L.length = sqrtf(L.Lx * L.Lx + L.Ly * L.Ly + lz * lz);
}

// A luminance plane of the job's rows: value(weights, source pixel) for each
// pixel.
template <class T, class Value>
void fillPlane(const TaskFuncParams &job, T *plane, Value &&value)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::LumWeights14 weights = mp_lens::lumWeights14(job.params);
    const std::size_t w = std::size_t(st.width);
    // The job writes only its own rows of the plane, so bands can run side by side without
    // locking.
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        T *out = plane + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3)
            out[x] = value(weights, s);
    }
}

// Kernel radius from a product formed left to right, held to 1..500.
int radiusOf(float product) { return MP_clamp(mp_nbh::safeTrunc(product), 1, MP_NBH_KERNEL_MAX); }

// Row half-widths of the block, each held to 0..K + 1 (the odd half-widths
// of an even radius reach one column further).
void boundRows(MP_CurvesState &st, const MP_Params *params)
{
    // The cap of 500 matters at K = 500, where K + 1 would index one entry past the gradient
    // weights.
    const int limit = MP_min(st.radius + 1, MP_NBH_KERNEL_MAX);
    for (int i = 0; i < MP_NBH_KERNEL_SIDE; ++i)
        st.halfWidth[i] = MP_clamp(int(params->lx[i]), 0, limit);
}

// Gradient weights of the offsets -500..500: weight(k), and its absolute
// value beside it.
template <class Weight>
void fillWeights(Weight &&weight)
{
    // Both tables are filled to their full length whatever the radius. They are shared by the
    // operators here, so each run has to refill them before its main pass.
    for (int k = -MP_NBH_KERNEL_MAX; k <= MP_NBH_KERNEL_MAX; ++k) {
        const float w = weight(k);
        MP_gradientWeightsSigned[MP_NBH_KERNEL_MAX + k] = w;
        MP_gradientWeightsAbs[MP_NBH_KERNEL_MAX + k] = std::fabs(w);
    }
}

// Gaussian gradient weights of the light tuner and the reflector.
void gaussWeights(int K)
{
    const float K2 = float(K) * float(K);
    // At k = K the weight has dropped to 1 / e, about 0.37 of its peak. The constant 1 / (pi K^2)
    // cancels in gradient(), which divides by the sum of the same weights.
    fillWeights([K2](int k) { return MP_signf(float(k)) / (kPi * K2) * expf(-float(k * k) / K2); });
}

// The radius of the detail slider (row 0).
int sliderRadius(const MP_Params *params)
{
    // With the control at 0.5, a maximum of 50, preview scale 0.5 and multiplier 1 this gives
    // 12.5, so K = 12. At 0 the clamp yields K = 1, which also keeps K^2 out of zero in the
    // Gaussian weights.
    return radiusOf(MP_paramValue(params, 0, 0) * float(MP_MAX_LT_KERNELSIZE) * params->previewscalingfactor *
                    params->unit_kernel_multiplier);
}

// The float plane (in the scratch buffer) and the geometry tables of the
// geometry row; null when either cannot be had.
float *planeAndGeometry(int width, int height, int geometryRow, MP_Params *params)
{
    // The size is formed in 64 bits, at four bytes per float. The geometry tables are prepared
    // only once the buffer is there.
    auto *plane = static_cast<float *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 4));
    return plane && mp_lens::prepareGeometry(width, height, geometryRow, params) == 0 ? plane : nullptr;
}

// The family state of a run whose geometry row follows its layer row; the
// layer read from that row.
mp_lens::Layer storeFrame(int width, int height, unsigned short *src, unsigned short *dst, float *plane, int K,
                          int layerRow, const MP_Params *params)
{
    const mp_lens::Layer layer = mp_lens::readLayer(params, layerRow);
    MP_CurvesState &st = MP_curvesState;
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.floatPlane = plane;
    st.radius = K;
    st.geometryRow = layerRow + 1;
    st.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    // Must follow the assignment of st.radius, because the limit of the half-widths is taken from
    // it.
    boundRows(st, params);
    return layer;
}

// The reflector's radius: 25 pixels at full preview scale.
int reflectorRadius(const MP_Params *params)
{
    return radiusOf(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
}

// What the light tuner and the reflector run: the radius, the layer row
// (the geometry row follows), the worker of the float luminance plane, the
// masked and plain workers, and the light and values of the operator.
struct LitRun {
    int (*radius)(const MP_Params *);
    // storeFrame() and runLit() both take the geometry row as this plus one, so the two rows have
    // to stay adjacent.
    int layerRow;
    MP_WorkerFunc plane, masked, plain;
    // Called after the plane and the gradient weights are ready and just before the main pass;
    // whatever the pixel workers read from the state must be set by then.
    void (*prepare)(const MP_Params *);
};

void prepareTuner(const MP_Params *params)
{
    setLight(MP_paramValue(params, 2, 0), MP_paramValue(params, 2, 1), 0.5f, 0.1f);
    // The control's 0..1 becomes an exponent of 0.001..2.001. At 0 the gain is close to 1 for
    // nearly all angles; at 1 a surface squarely facing the light is about doubled. The added
    // 0.001 keeps the exponent above zero, so entry 0 of the table is 0 and not powf(0, 0) = 1.
    MP_curvesState.lightExponent = MP_paramValue(params, 1, 0) * 2.0f + 0.001f;
    // The table worker reads lightExponent from the state, so this call has to come after the
    // assignment.
    mp_nbh::runTableSchedule(&MP_MT_CalcLightPowerTable, MP_curvesState, params, mp_nbh::threadCount());
}

void prepareReflector(const MP_Params *params)
{
    setLight(MP_paramValue(params, 0, 0), MP_paramValue(params, 0, 1), 0.5f, 0.15f);
    MP_CurvesState::AddReflector &v = MP_curvesState.addReflector;
    mp_lens::storeColour(params, 1, v.r, v.g, v.b);
    // The strongest channel, by which reflectorColour() divides, so that the colour's brightness
    // hardly affects how much light is added.
    v.m = MP_maxf(MP_maxf(v.r, v.g), v.b);
    v.e = 4.001f;
}

// Values follow the member order of LitRun. Layer row 3 puts the geometry in row 4, which the
// descriptor at the end of the file must repeat.
constexpr LitRun kTuner{&sliderRadius, 3, &MP_MT_CalcLightTunerPlane, &MP_MT_CalcLightTunerMasked,
                        &MP_MT_CalcLightTunerPlain, &prepareTuner};
constexpr LitRun kReflector{&reflectorRadius, 2, &MP_MT_CalcLuminancePlaneFloat, &MP_MT_CalcAddReflectorMasked,
                            &MP_MT_CalcAddReflectorPlain, &prepareReflector};

// The run of the light tuner and the reflector: the float luminance plane,
// the Gaussian gradient weights of the radius, the operator's light and
// values, then the pass.
int runLit(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, const LitRun &run)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int K = run.radius(params);
    float *plane = planeAndGeometry(width, height, run.layerRow + 1, params);
    // Up to here neither the shared state nor dst has been written, so a failed run leaves both as
    // they were.
    if (!plane)
        return -1;
    const mp_lens::Layer layer = storeFrame(width, height, src, dst, plane, K, run.layerRow, params);
    // The plane has to be finished over the full height before the main pass, because a gradient
    // reads rows that belong to other bands.
    mp_nbh::runRowSchedule(run.plane, MP_curvesState, params, height, mp_nbh::threadCount());
    gaussWeights(K);
    run.prepare(params);
    mp_lens::runChosenPass(layer, run.masked, run.plain, params, height, 1);
    // The plane lives in the scratch buffer, which this run does not free; only the pointer is
    // dropped, so that the state does not keep it after the run.
    MP_curvesState.floatPlane = nullptr;
    return 0;
}

inline MP_float3 tunerColour(int x, int y, const MP_CurvesState &st, const MP_float3 &c)
{
    const float l0 = st.floatPlane[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    // The gain can exceed 1: at full sharpness and a cosine of 1 it is about 2.
    const float f = lightPower(facing(gradient(x, y, st, l0, 1.0f), MP_curvesState.light.Lz, 1.0f));
    return {f * c.x, f * c.y, f * c.z};
}

// One toning step: direction of (m + colour), scaled to m's luminance.
inline MP_float3 toneStep(const MP_float3 &m, const MP_float3 &s, float t, const MP_Params *params)
{
    const MP_CurvesState::SoftRelief &v = MP_curvesState.softRelief;
    MP_float3 q{m.x + v.r, m.y + v.g, m.z + v.b};
    const float len2 = q.x * q.x + q.y * q.y + q.z * q.z;
    // The neutral grey direction, 1 / sqrt(3) per channel, stands in when pixel and colour are
    // both black and q has no direction.
    MP_float3 u{0.57734996f, 0.57734996f, 0.57734996f};
    if (len2 > 0.0f) {
        const float inv = 1.0f / sqrtf(len2);
        u = {q.x * inv, q.y * inv, q.z * inv};
    }
    const float lm = params->lumr * m.x + params->lumg * m.y + params->lumb * m.z;
    const float lu = params->lumr * u.x + params->lumg * u.y + params->lumb * u.z;
    // Scales u to m's luminance; 0.001 guards the division. With luminance weights 0.3, 0.6, 0.1,
    // m = (0.4, 0.4, 0.4), colour (0.4, 0, 0) and t = 1: u = (0.816, 0.408, 0.408), lu = 0.531, hh
    // = 0.752, and the result (0.614, 0.307, 0.307) has a luminance of 0.399. With t = 0 the
    // result is s itself.
    const float hh = lm / (lu + 0.001f) * t;
    return {hh * u.x + (1.0f - t) * s.x, hh * u.y + (1.0f - t) * s.y, hh * u.z + (1.0f - t) * s.z};
}

inline MP_float3 reliefColour(int x, int y, const MP_CurvesState &st, const MP_float3 &c, const MP_Params *params)
{
    // This comes from the unsmoothed pixel, whereas the plane is smoothed. Where the window is
    // symmetric the odd weights cancel l0 out of the horizontal sum, so it mainly matters at
    // clipped borders.
    const float l0 = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const float a = facing(gradient(x, y, st, l0, 40.0f), MP_curvesState.light.Lz, 1.0f);
    const float f = MP_diffPowTable[MP_clamp(std::abs(mp_nbh::safeTrunc(a * 65535.0f)), 0, 65535)];
    const MP_float3 s{f * c.x, f * c.y, f * c.z};
    const float t = MP_curvesState.softRelief.t;
    const MP_float3 m = toneStep(s, s, t, params);
    // The second step starts from the first one's result and so pulls further towards the colour,
    // but mixes with the same shaded s again.
    const MP_float3 o = toneStep(m, s, t, params);
    return mp_lens::clamp01(o);
}

inline MP_float3 reflectorColour(int x, int y, const MP_CurvesState &st, const MP_float3 &c)
{
    const MP_CurvesState::Light &L = MP_curvesState.light;
    const MP_CurvesState::AddReflector &v = MP_curvesState.addReflector;
    const float l0 = st.floatPlane[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    // The normal's z is 0.125 here, hence 0.125 Lz and 0.125^2 = 0.015625. That equals a gradient
    // eight times as steep with z = 1.
    const float a = facing(gradient(x, y, st, l0, 1.0f), 0.125f * L.Lz, 0.015625f);
    const float e = v.e;
    // With a = 1, l0 = 0.8 and the light at the centre (length 0.15), s = 3.0005 x 0.76 x 0.15 =
    // 0.342. L.length makes the effect stronger as the light moves outwards.
    const float s = powf(std::fabs(a), e) * (1.0f + e * 0.5f) * (l0 * 0.95f) * L.length;
    // For the colour (1, 0.5, 0) and s = 0.342 the pixel gains about (0.342, 0.171, 0). A black
    // colour adds nothing, and 0.001 keeps its division defined.
    const float k = s / (v.m + 0.001f);
    return {c.x + k * v.r, c.y + k * v.g, c.z + k * v.b};
}

} // namespace mprelief
} // namespace

void MP_MT_CalcLightPowerTable(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const float e = st.lightExponent;
    float *P = MP_getOneSidedPowTable();
    mp_lens::fillTable(job, [&](int i, float x) { P[i] = powf(x, e) * (e * 0.5f + 1.0f); });
}

void MP_MT_CalcLuminancePlaneFloat(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    if (!job.params || !st.source || !st.floatPlane)
        return;
    mprelief::fillPlane(job, st.floatPlane, [](const mp_lens::LumWeights14 &l, const unsigned short *s) {
        // Integer arithmetic until the last step: with weights adding up to at most 16384 the sum
        // stays below 65535 x 16384 = 1073725440, which fits a signed int.
        return float((int(s[0]) * l.r + int(s[1]) * l.g + int(s[2]) * l.b) >> 14) * mp_nbh::kInv65535;
    });
}

void MP_MT_CalcSoftReliefPlane(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    auto *plane = reinterpret_cast<short *>(st.luminance);
    mprelief::fillPlane(job, plane, [](const mp_lens::LumWeights14 &l, const unsigned short *s) {
        // One bit more is shifted out than for the float plane: white gives at most 32767, which
        // still fits the signed short that the blur works on.
        return short((l.b * int(s[2]) + l.r * int(s[0]) + l.g * int(s[1])) >> 15);
    });
}

void MP_MT_CalcSoftReliefFloatPlane(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const std::size_t w = std::size_t(st.width);
    const auto *plane = reinterpret_cast<const short *>(st.luminance);
    constexpr float kInv32768 = 1.0f / 32768.0f;
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            st.floatPlane[i] = float(plane[i]) * kInv32768;
        }
}

void MP_MT_CalcLightTunerMasked(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mp_lens::blendRows(job,
                       [&](int x, int y, const MP_float3 &c, float) { return mprelief::tunerColour(x, y, st, c); });
}

void MP_MT_CalcLightTunerPlain(TaskFuncParams job)
{
    using namespace mprelief;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
            // This works on 16-bit codes directly, without going through 0..1; a gain of 1.5 on
            // 50000 gives 75000, which is held to 65535.
            const float f =
                lightPower(facing(gradient(x, y, st, st.floatPlane[i], 1.0f), MP_curvesState.light.Lz, 1.0f));
            const unsigned short *sp = st.source + i * 3;
            unsigned short *out = st.destination + i * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = mp_nbh::code16(MP_minf(f * float(sp[c]), 65535.0f));
        }
    }
}

void MP_MT_CalcSoftReliefMasked(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    mp_lens::blendRows(
        job, [&](int x, int y, const MP_float3 &c, float) { return mprelief::reliefColour(x, y, st, c, params); });
}

void MP_MT_CalcSoftReliefPlain(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    mp_lens::storeRows(job, [&](int x, int y, std::size_t at) {
        return mprelief::reliefColour(x, y, st, mp_nbh::readPixel(st.source + at), params);
    });
}

void MP_MT_CalcAddReflectorMasked(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mp_lens::blendRows(job,
                       [&](int x, int y, const MP_float3 &c, float) { return mprelief::reflectorColour(x, y, st, c); });
}

void MP_MT_CalcAddReflectorPlain(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    // The reflector only adds light and can pass 1, so the clamp happens here, whereas
    // reliefColour() clamps its own result.
    mp_lens::storeRows(job, [&](int x, int y, std::size_t at) {
        return mp_lens::clamp01(mprelief::reflectorColour(x, y, st, mp_nbh::readPixel(st.source + at)));
    });
}

int MP_calcPixelLightTuner(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return mprelief::runLit(width, height, src, dst, params, mprelief::kTuner);
}

int MP_calcPixelSoftRelief(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mprelief;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int K = sliderRadius(params);
    const float e = MP_paramValue(params, 1, 0) * 1.5f + 0.001f;
    float *plane = planeAndGeometry(width, height, 7, params);
    // Tried only after the plane was obtained, so the -1 below has nothing to free. From here on
    // lum belongs to this function and is freed at its end.
    auto *lum = plane ? static_cast<short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 2)) : nullptr;
    if (!lum)
        return -1;
    const mp_lens::Layer layer = storeFrame(width, height, src, dst, plane, K, 6, params);
    MP_CurvesState &st = MP_curvesState;
    st.luminance = reinterpret_cast<unsigned short *>(lum);
    mp_nbh::runRowSchedule(&MP_MT_CalcSoftReliefPlane, MP_curvesState, params,
                           height, mp_nbh::threadCount());

    // Two box passes of half-size h, wrapping at every edge; h = 0 leaves the
    // plane as it is (and so does a blur that cannot get its buffers).
    const float side = MP_maxf(float(width), float(height));
    // The half-size follows the longer side. With the control at 0 a side of 4000 gives 4000 x
    // 0.001 x 0.5 = 2, while a side of 1500 gives 0.75, hence h = 0 and no blur.
    const int h = mp_nbh::safeTrunc(side * (MP_paramValue(params, 2, 0) * 0.05f + 0.001f) * 0.5f);
    if (h > 0) {
        // The blur gets a zeroed block of its own, so the caller's rows stay unchanged; the size
        // is passed as the full 2h.
        auto blurBlock = std::make_unique<MP_Params>();
        std::memset(blurBlock.get(), 0, sizeof(MP_Params));
        blurBlock->p[0][0] = float(2 * h);
        blurBlock->p[1][0] = 2.0f;
        MP_BlurShortBufferParamsWrap(width, height, lum, lum, 2, 2, blurBlock.get());
    }
    // Has to wait for the blur, which rewrites the 16-bit plane in place.
    mp_nbh::runRowSchedule(&MP_MT_CalcSoftReliefFloatPlane, MP_curvesState, params, height, mp_nbh::threadCount());

    // These weights fall off as 1 / (|k| + 1), so near neighbours count most: for K = 10, 5 at k =
    // 1 and 1 at k = 9. The factor K cancels in gradient().
    fillWeights([K](int k) { return MP_signf(float(k)) * float(K) / (std::fabs(float(k)) + 1.0f); });
    st.lightExponent = e;
    mp_nbh::runTableSchedule(&MP_MT_CalcLightPowerTable, MP_curvesState, params, mp_nbh::threadCount());
    setLight(MP_paramValue(params, 4, 0), MP_paramValue(params, 4, 1), 0.95f, 0.1f);
    MP_curvesState.softRelief.t = MP_paramValue(params, 3, 0);
    mp_lens::storeColour(params, 5, MP_curvesState.softRelief.r, MP_curvesState.softRelief.g,
                         MP_curvesState.softRelief.b);
    mp_lens::runChosenPass(layer, &MP_MT_CalcSoftReliefMasked, &MP_MT_CalcSoftReliefPlain, params, height, 1);
    // Both pointers are cleared before lum is freed, so the state is not left pointing at released
    // memory.
    st.luminance = nullptr;
    st.floatPlane = nullptr;
    std::free(lum);
    return 0;
}

int MP_calcPixelAddReflector(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    return mprelief::runLit(width, height, src, dst, params, mprelief::kReflector);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_relief()
{
    // The array is static, so the returned list can refer to it after the call. Each geometryRow
    // must equal the operator's layer row plus one, and each halo has to cover its largest radius
    // at full scale: 50 for the two sliders, 25 for the reflector.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLightTuner", .place = 158, .run = MP_calcPixelLightTuner, .halo = MP_haloRadius(50),
         .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelSoftRelief", .place = 167, .run = MP_calcPixelSoftRelief, .halo = MP_haloRadius(50),
         .geometryRow = 7},
        {.name = "MP_calcPixelAddReflector", .place = 173, .run = MP_calcPixelAddReflector, .halo = MP_haloScaled(25),
         .geometryRow = 3, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
