/*
 * Changes exposure by the distance of each pixel from a chosen centre, either through a gain or
 * through an exponent on each channel. Both operators give mp_lens::runLens a plan with a masked
 * and a plain worker, and a lambda that turns parameter rows into values in the shared curves
 * record. The workers build a Frame from that record and derive each pixel's offsets from it. The
 * gain also depends on a power table, so its exponent must be stored before the table run, and the
 * table must be complete before the pixel workers read it.
 */
#include "engine/curves/MP_vignette.h"

#include "engine/curves/MP_lensrun.h"
#include "engine/curves/MP_curvesstate.h"

#include <cmath>

namespace {
namespace mpvignette {

using mp_nbh::kInv65535;

constexpr int kPassEvery = 4;

// What the distance of a pixel from the centre (cx, cy) of shape a takes
// from the picture and the shape: the same for every pixel of a run, so
// worked out once a band.
struct Frame {
    float invW, invH; // 1 / width, 1 / height
    float sx, sy;     // scales of the two components
    float cx, cy;
};

template <class Shape> inline Frame frameOf(const MP_CurvesState &st, const Shape &shape)
{
    const float W = float(st.width), H = float(st.height);
    const float mn = MP_minf(W, H);
    const float a = shape.a;
    // With a = 0, a 300 x 200 image gets sx = 1.5 and sy = 1, so 150 pixels sideways is 0.5 x 1.5
    // = 0.75, the same as 150 / 200. With a = 1 both scales are 1 and the offsets stay plain
    // fractions.
    return {1.0f / W, 1.0f / H, (1.0f - a) * W / mn + a, (1.0f - a) * H / mn + a, shape.cx, shape.cy};
}

inline float offsetX(const Frame &f, int x) { return (float(x) * f.invW - f.cx) * f.sx; }
inline float offsetY(const Frame &f, int y) { return (float(y) * f.invH - f.cy) * f.sy; }

// The falloff from the squares of the offsets and of A: dx2 + dy2 + A2.
inline float falloffSquares(float dx2, float dy2, float A2, float A)
{
    const float root = sqrtf(dx2 + dy2 + A2);
    // The test covers A and both offsets being 0. At the centre with A above 0, c is 1 and the
    // lookup gives 1, so the gain there is neutral.
    const float c = root > 0.0f ? A / root : 0.0f;
    return MP_diffPowTable[mp_nbh::index16(c * 65535.0f)];
}

inline float falloff(float dx, float dy, float A) { return falloffSquares(dx * dx, dy * dy, A * A, A); }

// One channel of the vignette: weighted colour cw, source c. An infinite
// gain on a zero weighted colour writes 0 rather than 0 x infinity.
inline float vignetteChannel(float cw, float c, float s, float k)
{
    if (std::isinf(k) && cw == 0.0f)
        return 0.0f;
    // s can exceed 1 (I = 1.95 gives about 1.97), and the source part then counts negatively. With
    // w = 1 and no tint the two parts still add up to c.
    return cw * s * k + (1.0f - s) * c;
}

// The vignette's values that do not change from pixel to pixel.
struct Tone {
    float I, s;
    float r, g, b;
    bool tinted;
    float lumr, lumg, lumb;
};

inline Tone toneOf(const MP_Params *params)
{
    const MP_CurvesState::Vignette &vg = MP_curvesState.vignette;
    const float I = vg.I;
    // Three equal colour components switch the tint off, so a dark grey and white give the same
    // result.
    return {I, sqrtf(std::fabs(2.0f * I)), vg.r, vg.g, vg.b, vg.r != vg.g || vg.g != vg.b,
            params->lumr, params->lumg, params->lumb};
}

// The vignette colour of a pixel; channels and luminance in the caller's units.
inline MP_float3 vignette(const MP_float3 &c, float w, const Tone &t)
{
    const float s = t.s;
    // X is 0 up to w = 0.25 and 1 from w = 0.75; w = 0.5 mixes the tinted and the source colour
    // evenly.
    const float X = MP_clampf((w - 0.25f) * 2.0f, 0.0f, 1.0f);
    MP_float3 cw = c;
    if (t.tinted) {
        // L is proportional to c, as is every later term, so the same code serves the masked
        // worker and the plain one, which passes 16-bit units.
        const float L = t.lumr * c.x + t.lumg * c.y + t.lumb * c.z;
        cw.x = L * t.r * (1.0f - X) + X * c.x;
        cw.y = L * t.g * (1.0f - X) + X * c.y;
        cw.z = L * t.b * (1.0f - X) + X * c.z;
    }
    // w can be exactly 0: sharpness 1 gives the exponent 3 x 36 = 108, and 0.3^108 is too small
    // for a float. A brightening gain is then infinite.
    const float k = t.I > 0.0f ? 1.0f / w : w;
    return {vignetteChannel(cw.x, c.x, s, k), vignetteChannel(cw.y, c.y, s, k), vignetteChannel(cw.z, c.z, s, k)};
}

// The exponent of the centre light at offsets (dx, dy): m lifts the middle,
// b darkens the rim.
inline float centreExponent(float dx, float dy, float m, float b)
{
    const float d = sqrtf(dx * dx + dy * dy);
    // This is 1.5 - 2 d, so the test below splits at d = 0.5.
    const float k = 1.0f - (d * 2.0f - 0.5f);
    if (k > 0.5f) {
        // t is 1 - 2 d: with m = 0.5 the exponent is 0.5 at the centre, 0.75 at d = 0.25 and 1 at
        // d = 0.5.
        const float t = MP_clampf(k - 0.5f, 0.0f, 1.0f);
        return 1.0f - t * m;
    }
    // u is 2 d - 1, held at 1 from d = 1 outwards. At d = 0.75 with b = 0.4 the result is 1.2^3 =
    // 1.728. Both branches reach 1 at d = 0.5, so they join without a step.
    const float u = MP_clampf(1.0f - (k + 0.5f), 0.0f, 1.0f);
    const float e = u * b + 1.0f;
    return e * e * e;
}

// The centre of a position row.
void storeCentre(const MP_Params *params, int positionRow, float &cx, float &cy)
{
    cx = MP_paramValue(params, positionRow, 0);
    cy = MP_paramValue(params, positionRow, 1);
}

} // namespace mpvignette
} // namespace

void MP_MT_CalcVignetteTable(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const float e = 3.0f * st.vignette.q;
    mp_lens::fillTable(job, [e](int i, float x) { MP_diffPowTable[i] = powf(x, e); });
}

void MP_MT_CalcVignetteMasked(TaskFuncParams job)
{
    using namespace mpvignette;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    // A is 2 at neutral intensity and 0.05 at I = 1.95 or -1.95. A smaller A makes the falloff
    // steeper: at distance 0.5 the cosine is 0.97 for A = 2 but about 0.1 for A = 0.05.
    const float A = 2.0f - std::fabs(MP_curvesState.vignette.I);
    const Frame f = frameOf(st, st.vignette);
    const Tone tone = toneOf(params);
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &o, float) {
        return vignette(o, falloff(offsetX(f, x), offsetY(f, y), A), tone);
    });
}

void MP_MT_CalcVignettePlain(TaskFuncParams job)
{
    using namespace mpvignette;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const float A = 2.0f - std::fabs(MP_curvesState.vignette.I);
    // A2 and dy2 are kept out of the inner loop, which is why this worker calls falloffSquares
    // directly.
    const float A2 = A * A;
    const Frame f = frameOf(st, st.vignette);
    const Tone tone = toneOf(job.params);
    const int width = st.width;
    const unsigned short *const source = st.source;
    unsigned short *const destination = st.destination;
    for (int y = job.ystart; y < job.yend; ++y) {
        const float dy = offsetY(f, y);
        const float dy2 = dy * dy;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = mp_lens::pixelAt(x, y, width);
            const unsigned short *sp = source + at;
            // 16-bit units; a channel 0 counts as 1.
            const MP_float3 c{MP_maxf(float(sp[0]), 1.0f), MP_maxf(float(sp[1]), 1.0f), MP_maxf(float(sp[2]), 1.0f)};
            const float dx = offsetX(f, x);
            const float w = falloffSquares(dx * dx, dy2, A2, A);
            const MP_float3 v = vignette(c, w, tone);
            // An infinite gain keeps a black channel black (the raised 1 would
            // otherwise saturate).
            const bool infinite = tone.I > 0.0f && w == 0.0f;
            unsigned short *out = destination + at;
            // Each channel tests its own source value before that value is overwritten, which
            // keeps the loop correct when source and destination are the same image.
            out[0] = infinite && sp[0] == 0 ? 0 : mp_nbh::code16(v.x);
            out[1] = infinite && sp[1] == 0 ? 0 : mp_nbh::code16(v.y);
            out[2] = infinite && sp[2] == 0 ? 0 : mp_nbh::code16(v.z);
        }
    }
}

void MP_MT_CalcCenterLightMasked(TaskFuncParams job)
{
    using namespace mpvignette;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const Frame f = frameOf(st, st.centerLight);
    const float m = st.centerLight.m, b = st.centerLight.b;
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &o, float) {
        const float g = centreExponent(offsetX(f, x), offsetY(f, y), m, b);
        return MP_float3{powf(o.x, g), powf(o.y, g), powf(o.z, g)};
    });
}

void MP_MT_CalcCenterLightPlain(TaskFuncParams job)
{
    using namespace mpvignette;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const Frame f = frameOf(st, st.centerLight);
    const float m = st.centerLight.m, b = st.centerLight.b;
    const int width = st.width;
    const unsigned short *const source = st.source;
    unsigned short *const destination = st.destination;
    for (int y = job.ystart; y < job.yend; ++y) {
        const float dy = offsetY(f, y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = mp_lens::pixelAt(x, y, width);
            const float g = centreExponent(offsetX(f, x), dy, m, b);
            // A power, unlike the vignette's gain, does not carry over between units, so the
            // channel is scaled to 0..1 first.
            for (int c = 0; c < 3; ++c)
                destination[at + c] = mp_point::code01(powf(float(source[at + c]) * kInv65535, g));
        }
    }
}

int MP_calcPixelVignette(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mpvignette;
    const mp_lens::RunPlan plan{.layerRow = 5, .masked = &MP_MT_CalcVignetteMasked, .plain = &MP_MT_CalcVignettePlain,
                                .every = kPassEvery, .rowPass = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [params](MP_CurvesState &st, bool) {
        const float intensity = MP_paramValue(params, 0, 0);
        // Row values 0, 0.5 and 1 give -1.95, 0 and 1.95.
        st.vignette.I = std::fabs(intensity - 0.5f) * MP_signf(intensity - 0.5f) * 3.9f;
        const float q = 5.0f * MP_paramValue(params, 1, 0) + 1.0f;
        // Sharpness 0.4 gives 3^2 = 9, hence a table exponent of 27.
        st.vignette.q = q * q;
        // The table worker reads q, so this call has to follow the line above; the values stored
        // after it are used by the pixel workers only.
        mp_nbh::runTableSchedule(&MP_MT_CalcVignetteTable, MP_curvesState, params, mp_nbh::threadCount());
        st.vignette.a = MP_paramValue(params, 2, 0);
        mp_lens::storeColour(params, 4, st.vignette.r, st.vignette.g, st.vignette.b);
        storeCentre(params, 3, st.vignette.cx, st.vignette.cy);
    });
}

int MP_calcPixelCenterLight(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mpvignette;
    const mp_lens::RunPlan plan{.layerRow = 4, .masked = &MP_MT_CalcCenterLightMasked,
                                .plain = &MP_MT_CalcCenterLightPlain, .every = kPassEvery, .rowPass = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [params](MP_CurvesState &st, bool) {
        st.centerLight.m = MP_paramValue(params, 0, 0) * 2.0f - 1.0f;
        // Both rows are neutral at 0.5. This one runs backwards: 0 gives b = 1 and exponents up to
        // 8, while 1 gives b = -1 and exponents down to 0.
        st.centerLight.b = (1.0f - MP_paramValue(params, 1, 0)) * 2.0f - 1.0f;
        st.centerLight.a = MP_paramValue(params, 2, 0);
        storeCentre(params, 3, st.centerLight.cx, st.centerLight.cy);
    });
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_vignette()
{
    // The geometry rows 6 and 5 directly follow the layer rows 5 and 4 of the run plans, so a
    // change to the row layout has to be made in both places.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelVignette", .place = 129, .run = MP_calcPixelVignette, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 6},
        {.name = "MP_calcPixelCenterLight", .place = 130, .run = MP_calcPixelCenterLight, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
