// Layer modes: how an operator's effect colour is laid over its source colour,
// per pixel and over whole 16-bit images.
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_layerrows.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"
#include <array>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Added to denominators so that a black or white channel divides by 0.001 instead of zero. The
// quotient may then reach about 1000, and the callers that store pixels clamp it afterwards.
constexpr float lmEps = 0.001f;
constexpr float lmFromU16 = 1.5259022e-05f; // 1 / 65535
constexpr float lmToU16 = 65535.0f;

// Mode 19, shared by mode 21.
inline float lmVividLight(float o, float e)
{
    // The source picks the side: up to 0.5 it burns, above it dodges. With o = 0.25 and e = 0.75
    // the result is 1 - 0.25 / 0.501, about 0.501. With o = 0 and e = 0 it is about -999, so the
    // result needs a clamp before it is stored.
    return o <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * o + lmEps) : e / (2.0f * (1.0f - o) + lmEps);
}

// Weight 0 gives the source and weight 1 the effect. The weight is not limited here.
inline float lmMixW(float o, float e, float w) { return (1.0f - w) * o + w * e; }

// Applies a per-channel formula f(o, e) to red, green and blue, written out
// so that the image loops keep the three channels in registers.
template <typename F>
[[gnu::always_inline]] inline void lmPer(const float *o, float *e, F f)
{
    // Each channel is overwritten as soon as it is computed. A formula that needs a sum over the
    // effect's channels must therefore take it before this call and capture it, as modes 28 to 30
    // do.
    e[0] = f(o[0], e[0]);
    e[1] = f(o[1], e[1]);
    e[2] = f(o[2], e[2]);
}

// Modes 50..58 in HSV (hsl = false) and 60..68 in HSL (hsl = true); `variant`
// is the mode minus 50 or 60.
void lmColourSpaceMode(const float *o, float *e, int variant, bool hsl)
{
    // In HSL the third component held in v1 and v2 is the lightness, so one switch serves both
    // colour spaces.
    float h1, s1, v1, h2, s2, v2;
    if (hsl) {
        MP_RGBtoHSLCPU(o[0], o[1], o[2], &h1, &s1, &v1);
        MP_RGBtoHSLCPU(e[0], e[1], e[2], &h2, &s2, &v2);
    } else {
        MP_RGBtoHSVCPU(o[0], o[1], o[2], &h1, &s1, &v1);
        MP_RGBtoHSVCPU(e[0], e[1], e[2], &h2, &s2, &v2);
    }
    // Starts from the source's components, and each variant replaces only what it takes from the
    // effect. Variant 0, for example, puts the effect's hue on the source's saturation and value.
    float h = h1, s = s1, v = v1;
    switch (variant) {
    case 0: h = h2; break;
    case 1: s = s2; break;
    case 2: h = h2; s = s2; break;
    case 3: v = v2; break;
    // Geometric means of both saturations and both values: 0.25 and 1 give 0.5, and a zero on
    // either side gives zero.
    case 4: s = sqrtf(s1 * s2); v = sqrtf(v1 * v2); break;
    case 5: v = MP_minf(v1, v2); break;
    case 6: v = MP_maxf(v1, v2); break;
    case 7: s = MP_minf(s1, s2); break;
    case 8: s = MP_maxf(s1, s2); break;
    default: break;
    }
    if (hsl)
        MP_HSLtoRGBCPU(h, s, v, &e[0], &e[1], &e[2]);
    else
        MP_HSVtoRGBCPU(h, s, v, &e[0], &e[1], &e[2]);
}

// The colour-space modes on copies: the blend's own arrays never have their
// address taken, so that the compiler keeps them in registers.
[[gnu::always_inline]] inline void lmColourSpaceModeCopy(const float *o, float *e, int variant, bool hsl)
{
    const float oc[3] = {o[0], o[1], o[2]};
    float ec[3] = {e[0], e[1], e[2]};
    lmColourSpaceMode(oc, ec, variant, hsl);
    e[0] = ec[0];
    e[1] = ec[1];
    e[2] = ec[2];
}

// The blend of one pixel. Always inlined so that the image loops below, which
// call it with a constant mode, lose the switch entirely.
[[gnu::always_inline]] inline void lmApply(const float *o, float *e, int mode)
{
    // The formulas may leave 0..1 or give NaN, and nothing is clamped here. The opacity mix comes
    // after this step and sees the raw values, so a clamp added here would change results at
    // partial opacity.
    switch (mode) {
    case 1:
        lmPer(o, e, [](float o, float e) { return MP_maxf(o, e); });
        break;
    case 2:
        lmPer(o, e, [](float o, float e) { return MP_minf(o, e); });
        break;
    case 3:
        lmPer(o, e, [](float o, float e) { return o * e; });
        break;
    case 4:
        lmPer(o, e, [](float o, float e) { return (o + e) * 0.5f; });
        break;
    case 5:
        // For o = e = 0.5 this is sqrt(1 x 0.25 x 0.5), about 0.354. A negative product gives NaN,
        // which lmClamp01 later turns into 0.
        lmPer(o, e, [](float o, float e) { return sqrtf((o + e) * (o * e) * 0.5f); });
        break;
    case 6:
        // Goes as far beyond the effect as the effect lies from the source: o = 0.25 and e = 0.5
        // give 0.75, while o = 0.5 and e = 0 give -0.5.
        lmPer(o, e, [](float o, float e) { return (e - o) * 2.0f + o; });
        break;
    case 7:
        lmPer(o, e, [](float o, float e) { return std::fabs(e - o); });
        break;
    case 8:
        // Peaks at 1 where o + e = 1 and falls off on both sides: o = e = 0.75 gives 0.5, as does
        // o = e = 0.25.
        lmPer(o, e, [](float o, float e) { return 1.0f - std::fabs(1.0f - e - o); });
        break;
    case 9:
        lmPer(o, e, [](float o, float e) { return 1.0f - (1.0f - o) * (1.0f - e); });
        break;
    case 10:
        lmPer(o, e, [](float o, float e) { return o + e - 2.0f * o * e; });
        break;
    case 11:
        // The smaller value squared over the larger one: 0.25 and 0.5 give 0.0625 / 0.501, about
        // 0.125, whichever side holds which.
        lmPer(o, e, [](float o, float e) { return e > o ? o * o / (e + lmEps) : e * e / (o + lmEps); });
        break;
    case 12:
        lmPer(o, e, [](float o, float e) {
            // Keeps a negative effect away from the square root below, where it would become NaN.
            // A source of 0.5 makes the factor 2o - 1 zero and returns e, so both branches meet
            // there.
            e = MP_maxf(e, 0.0f);
            return o <= 0.5f ? (e - e * e) * (2.0f * o - 1.0f) + e : (sqrtf(e) - e) * (2.0f * o - 1.0f) + e;
        });
        break;
    case 13:
        // The source channel picks the branch. Both branches give e at o = 0.5, so there is no
        // step between them.
        lmPer(o, e, [](float o, float e) { return o <= 0.5f ? 2.0f * o * e : 1.0f - 2.0f * (1.0f - o) * (1.0f - e); });
        break;
    case 14:
        lmPer(o, e, [](float o, float e) { return e / (1.0f - o + lmEps); });
        break;
    case 15:
        lmPer(o, e, [](float o, float e) { return 1.0f - (1.0f - e) / (o + lmEps); });
        break;
    case 16:
        lmPer(o, e, [](float o, float e) { return o + e; });
        break;
    case 17:
        lmPer(o, e, [](float o, float e) { return o + e - 1.0f; });
        break;
    case 18:
        lmPer(o, e, [](float o, float e) { return 2.0f * o + e - 1.0f; });
        break;
    case 19:
        lmPer(o, e, [](float o, float e) { return lmVividLight(o, e); });
        break;
    case 20:
        // Holds the effect between 2o - 1 and 2o. For o = 0.75 that is 0.5 to 1.5, so e = 0.25 is
        // raised to 0.5; for o = 0.25 it is -0.5 to 0.5, so e = 0.75 is lowered to 0.5.
        lmPer(o, e, [](float o, float e) {
            const float lo = 2.0f * o - 1.0f;
            const float hi = 2.0f * o;
            return e < lo ? lo : (e > hi ? hi : e);
        });
        break;
    case 21:
        // Turns the mode 19 result into pure 0 or 1 per channel: o = 0.25 and e = 0.75 reach about
        // 0.501 and give 1.
        lmPer(o, e, [](float o, float e) { return lmVividLight(o, e) < 0.5f ? 0.0f : 1.0f; });
        break;
    case 22:
        lmPer(o, e, [](float o, float e) { return e * e / (1.0f - o + lmEps); });
        break;
    case 23:
        // The max keeps the denominator at 0.001 or more when the effect exceeds 1; without it the
        // result could change sign.
        lmPer(o, e, [](float o, float e) { return o * o / (MP_maxf(0.0f, 1.0f - e) + lmEps); });
        break;
    case 24:
        // Equals 1 minus the distance between the two, so equal channels give 1.
        lmPer(o, e, [](float o, float e) { return MP_minf(o, e) - MP_maxf(o, e) + 1.0f; });
        break;
    case 25:
        lmPer(o, e, [](float o, float e) { return e / (o + lmEps); });
        break;
    case 26:
        lmPer(o, e, [](float o, float e) { return sqrtf(e * e * e + o * o * o); });
        break;
    case 27:
        lmPer(o, e, [](float o, float e) { return sqrtf((e * e + o * o) * 0.5f); });
        break;
    case 28: {
        // Taken before lmPer, which overwrites the channels this mean is made from. With m = 0.6,
        // o = 0.2 and e = 0.6 this mode gives 0.4, and mode 29, which turns the sign round, gives
        // 0.8.
        const float m = (e[0] + e[1] + e[2]) * 0.333f;
        lmPer(o, e, [m](float o, float e) { return e - (m - o) * 0.5f; });
        break;
    }
    case 29: {
        const float m = (e[0] + e[1] + e[2]) * 0.333f;
        lmPer(o, e, [m](float o, float e) { return e + (m - o) * 0.5f; });
        break;
    }
    case 30: {
        // One decision for the whole pixel, from the effect's mean. Mode 13 uses the same two
        // formulas but decides per channel from the source.
        const bool dark = (e[0] + e[1] + e[2]) * 0.33333f < 0.5f;
        lmPer(o, e, [dark](float o, float e) { return dark ? 2.0f * o * e : 1.0f - 2.0f * (1.0f - o) * (1.0f - e); });
        break;
    }
    case 31:
        // The effect adds at most 0.25, at e = 0.5, and nothing at 0 or 1.
        lmPer(o, e, [](float o, float e) { return (1.0f - e) * e + o; });
        break;
    // These modes mix source and effect by one weight for all three channels, taken from the
    // source colour alone. They differ only in how the weight is made.
    case 32: case 33: case 34: case 35: case 36: case 43: case 44: {
        // With the factor 0.333 a white source gives 0.999 rather than 1, so the weights made from
        // q do not quite reach their end values on white.
        const float q = (o[0] + o[1] + o[2]) * 0.333f;
        float w;
        if (mode == 32) {
            w = 1.0f - q;
        } else if (mode == 33) {
            // Midtones: q = 0.5 gives weight 1, q = 0.25 gives 0.5, and black gives 0.
            w = 1.0f - std::fabs(0.5f - q) * 2.0f;
        } else if (mode == 34) {
            w = q;
        } else if (mode == 43) {
            // The square narrows the weight towards dark sources: q = 0.5 gives 0.25, where mode
            // 32 gives 0.5.
            w = (1.0f - q) * (1.0f - q);
        } else if (mode == 44) {
            w = q * q;
        } else {
            // The spread of the source's channels around their mean, near 0 for grey. Pure red has
            // q = 0.333 and a spread of 1.333 x 0.333, about 0.444.
            const float s = (std::fabs(q - o[0]) + std::fabs(q - o[1]) + std::fabs(q - o[2])) * 0.333f;
            if (mode == 35) {
                // The fourth power favours grey sources: the spread 0.444 of pure red leaves a
                // weight of about 0.096.
                const float t = (1.0f - s) * (1.0f - s);
                w = t * t;
            } else {
                // The fourth root rises steeply: pure red gets about 0.816. Even white, whose
                // spread is about 0.001 because of the factor 0.333, still gets about 0.18 of the
                // effect.
                w = sqrtf(sqrtf(s));
            }
        }
        lmPer(o, e, [w](float o, float e) { return lmMixW(o, e, w); });
        break;
    }
    // Modes 37 to 39 keep one channel of the effect and take the other two from the source; modes
    // 40 to 42 take one channel from the source and keep two.
    case 37: e[1] = o[1]; e[2] = o[2]; break;
    case 38: e[0] = o[0]; e[2] = o[2]; break;
    case 39: e[0] = o[0]; e[1] = o[1]; break;
    case 40: e[0] = o[0]; break;
    case 41: e[1] = o[1]; break;
    case 42: e[2] = o[2]; break;
    case 45:
        // Differs from mode 16 at partial opacity, because the cap comes before the mix. For o =
        // 0.8, e = 0.6 and opacity 0.5 this gives 0.9, while mode 16 mixes in 1.4, reaches 1.1 and
        // is clamped to 1.
        lmPer(o, e, [](float o, float e) { return MP_minf(o + e, 1.0f); });
        break;
    case 46: {
        // The brighter the source, the less of the effect is added: a grey source of 0.5 adds
        // about half of it.
        const float q = (o[0] + o[1] + o[2]) * 0.333f;
        lmPer(o, e, [q](float o, float e) { return MP_minf(o + e * (1.0f - q), 1.0f); });
        break;
    }
    case 47:
        lmPer(o, e, [](float o, float e) { return MP_minf(e + std::fabs(e - o), 1.0f); });
        break;
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
        lmColourSpaceModeCopy(o, e, mode - 50, false);
        break;
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
        lmColourSpaceModeCopy(o, e, mode - 60, true);
        break;
    default: // 0 (normal), 48, 49, 59 and anything outside 0..68: the effect stays
        break;
    }
}

// 0..1, NaN to 0 (written so that it becomes a max and a min).
inline float lmClamp01(float v)
{
    // The lower bound must be tested first. NaN fails the comparison and becomes 0 here; with the
    // upper bound first it would become 1.
    const float t = v > 0.0f ? v : 0.0f;
    return t < 1.0f ? t : 1.0f;
}

// --- whole images ----------------------------------------------------------

struct LmImageJob;
using LmRowFn = void (*)(const LmImageJob &, int, int);

// What a band of rows needs to run. It is filled before the bands start, and they take it as
// const, so the only memory they write through it is the destination rows of their own range.
struct LmImageJob {
    int width;
    const unsigned short *src;
    unsigned short *dst;
    const unsigned short *eff; // the effect image, laid out as dst (dst itself for whole-image blends)
    int srcStep;             // 16-bit values per pixel
    int dstStep;
    // Rows follow each other without padding: the callers set each row length to width times step.
    std::ptrdiff_t srcRow;   // 16-bit values per row
    std::ptrdiff_t dstRow;
    std::ptrdiff_t effRow;
    float opacity;
    // May be null; it is read only by the row functions built with GEO true, which are chosen
    // after a null check.
    const MP_Params *geometry;
    // Chosen once per image, so the mode is not tested again for each pixel.
    LmRowFn rows;
};

// Usable both while the tables are built and at run time. Modes it refuses share the mode 0
// functions and so leave the effect colour as it is.
constexpr bool lmHasEffect(int mode)
{
    return mode > 0 && mode <= MP_LAYERMODE_MAX && mode != 48 && mode != 49 && mode != 59;
}

// STEP 3: RGB48 on both sides, known to the compiler; 0: steps from the job.
template <int M, bool GEO, int STEP>
void lmBlendRows(const LmImageJob &w, int y0, int y1)
{
    // With M, GEO and STEP fixed at compile time the pixel loop carries neither the mode switch
    // nor the geometry test. Row numbers count from the start of the image, not of the band.
    const float op = w.opacity;
    const float keep = 1.0f - op;
    // An opacity of 1 or more skips the mix, so values above 1 act as 1 and do not extrapolate.
    const bool mix = op < 1.0f;
    const int srcStep = STEP ? STEP : w.srcStep;
    const int dstStep = STEP ? STEP : w.dstStep;
    for (int y = y0; y < y1; ++y) {
        const unsigned short *s = w.src + y * w.srcRow;
        const unsigned short *ep = w.eff + y * w.effRow;
        unsigned short *d = w.dst + y * w.dstRow;
        for (int x = 0; x < w.width; ++x, s += srcStep, ep += dstStep, d += dstStep) {
            float g = 1.0f;
            if constexpr (GEO) {
                g = MP_getGeometryOpacity(x, y, w.width, 0, 0, w.geometry);
                // Written as a negation so that a NaN opacity also counts as outside. The source
                // is then copied as integers, without a trip through float.
                if (!(g > 0.0f)) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    continue;
                }
            }
            // Source and effect are read into locals before anything is written, which is what
            // lets the effect image be the destination itself.
            const float o[3] = {s[0] * lmFromU16, s[1] * lmFromU16, s[2] * lmFromU16};
            float e[3] = {ep[0] * lmFromU16, ep[1] * lmFromU16, ep[2] * lmFromU16};
            if constexpr (M > 0)
                lmApply(o, e, M);
            if (mix) {
                lmPer(o, e, [keep, op](float o, float e) { return keep * o + op * e; });
            }
            // The clamp stands before the geometry mix, so both sides of that mix lie in 0..1, and
            // before the store, because converting a float outside the integer's range is
            // undefined.
            lmPer(o, e, [](float, float e) { return lmClamp01(e); });
            if constexpr (GEO) {
                if (g < 1.0f) {
                    lmPer(o, e, [g](float o, float e) { return (1.0f - g) * o + g * e; });
                }
            }
            // The conversion truncates: 0.5 becomes 32767, not 32768. Values beyond the third in a
            // wider destination pixel stay untouched.
            d[0] = (unsigned short)(e[0] * lmToU16);
            d[1] = (unsigned short)(e[1] * lmToU16);
            d[2] = (unsigned short)(e[2] * lmToU16);
        }
    }
}

// Serves opacity 0 and below. It ignores the effect and the geometry, and leaves a fourth value in
// the destination pixel as it was.
void lmCopyRows(const LmImageJob &w, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const unsigned short *s = w.src + y * w.srcRow;
        unsigned short *d = w.dst + y * w.dstRow;
        for (int x = 0; x < w.width; ++x, s += w.srcStep, d += w.dstStep) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

template <bool GEO, int STEP, int... I>
constexpr std::array<LmRowFn, sizeof...(I)> lmMakeRowTable(std::integer_sequence<int, I...>)
{
    // One function per mode, at the index of the mode, so an index must lie in
    // 0..MP_LAYERMODE_MAX. The callers first turn every mode without an effect into 0.
    return {{(lmHasEffect(I) ? &lmBlendRows<I, GEO, STEP> : &lmBlendRows<0, GEO, STEP>)...}};
}

using LmModes = std::make_integer_sequence<int, MP_LAYERMODE_MAX + 1>;
constexpr auto lmRowTableRGB48 = lmMakeRowTable<false, 3>(LmModes{});
constexpr auto lmRowTablePlain = lmMakeRowTable<false, 0>(LmModes{});
// The geometry forms read their steps from the job even for RGB48, so both steps must be filled in
// whenever this table is used.
constexpr auto lmRowTableGeometry = lmMakeRowTable<true, 0>(LmModes{});

void lmBandWorker(TaskFuncParams job)
{
    const LmImageJob *w = static_cast<const LmImageJob *>(job.shared);
    w->rows(*w, job.ystart, job.yend);
}

} // namespace

// Blends rows y0 up to but not including y1 on the calling thread. All three pointers address row
// 0 of their image, not row y0, and eff may be the same buffer as dst.
void MP_blendLayerRowsRGB48(int width, int y0, int y1, const unsigned short *src, const unsigned short *eff,
                            unsigned short *dst, int mode, float opacity, const MP_Params *geometry)
{
    if (!src || !eff || !dst || width < 1 || y1 <= y0)
        return;
    const bool geo = geometry && geometry->geometry_needed > 0;
    // Must precede the table lookups: -5 or 49 becomes 0 here and is then a valid index.
    if (!lmHasEffect(mode))
        mode = 0;
    LmImageJob w;
    w.width = width;
    w.src = src;
    w.dst = dst;
    w.eff = eff;
    w.srcStep = 3;
    w.dstStep = 3;
    w.srcRow = w.dstRow = w.effRow = (std::ptrdiff_t)width * 3;
    w.opacity = opacity;
    w.geometry = geometry;
    w.rows = nullptr;
    // Tested before the geometry, since the source is the result inside the shape as well as
    // outside it.
    if (opacity <= 0.0f) {
        lmCopyRows(w, y0, y1);
        return;
    }
    // The effect replaces the source unchanged, so its integers are copied without a float round
    // trip. When the effect already lies in the destination there is nothing to do.
    if (mode == 0 && !(opacity < 1.0f) && !geo) {
        if (eff != dst) {
            for (int y = y0; y < y1; ++y) {
                const unsigned short *e = eff + y * w.effRow;
                unsigned short *d = dst + y * w.dstRow;
                // Counts 16-bit values, not pixels: a row 640 pixels wide has 1920.
                for (std::ptrdiff_t i = 0; i < w.dstRow; ++i)
                    d[i] = e[i];
            }
        }
        return;
    }
    (geo ? lmRowTableGeometry[mode] : lmRowTableRGB48[mode])(w, y0, y1);
}

// The bare blend, with neither opacity nor clamp, so the result may lie outside 0..1. It is
// written back to eff as well as returned.
MP_float3 MP_blendLayerMethod(const MP_float3 &src, MP_float3 &eff, int mode)
{
    const float o[3] = {src.x, src.y, src.z};
    float e[3] = {eff.x, eff.y, eff.z};
    lmApply(o, e, mode);
    eff = MP_float3{e[0], e[1], e[2]};
    return eff;
}

namespace {

// Layer blend, opacity and clamp of one pixel on its channels (o kept, e
// replaced).
[[gnu::always_inline]] inline void lmBlendOpacity(const float *o, float *e, int mode, float opacity)
{
    // The order blend, opacity, clamp is shared by the one-pixel and run stores. The vector forms
    // below repeat it and must change along with it.
    if (mode > 0)
        lmApply(o, e, mode);
    if (opacity < 1.0f) {
        const float keep = 1.0f - opacity;
        lmPer(o, e, [keep, opacity](float o, float e) { return keep * o + opacity * e; });
    }
    lmPer(o, e, [](float, float e) { return lmClamp01(e); });
}

} // namespace

// Like MP_blendLayerMethod it replaces eff and returns it, but with the opacity mixed in and the
// result held to 0..1.
MP_float3 MP_blendLayerMethodOpacity(const MP_float3 &src, MP_float3 &eff, int mode, float opacity)
{
    const float o[3] = {src.x, src.y, src.z};
    float e[3] = {eff.x, eff.y, eff.z};
    lmBlendOpacity(o, e, mode, opacity);
    eff = MP_float3{e[0], e[1], e[2]};
    return eff;
}

void MP_storeLayeredChannels(unsigned short *out, float o0, float o1, float o2, float e0, float e1, float e2, int mode,
                             float opacity, float g)
{
    const float o[3] = {o0, o1, o2};
    float e[3] = {e0, e1, e2};
    lmBlendOpacity(o, e, mode, opacity);
    // Only the effect side has been clamped by now. The source enters this mix as it was passed,
    // so for a source outside 0..1 the sum can leave that range too.
    if (g < 1.0f) {
        const float keep = 1.0f - g;
        lmPer(o, e, [keep, g](float o, float e) { return keep * o + g * e; });
    }
    out[0] = MP_store16(e[0]);
    out[1] = MP_store16(e[1]);
    out[2] = MP_store16(e[2]);
}

namespace {

// MP_storeLayeredChannels for n pixels of one row with the mode known to the
// compiler.
template <int M>
void lmStoreLayeredRun(unsigned short *row, const int *xs, const float *o, const float *e, const float *g, int n,
                       float opacity)
{
    // Colours and geometry opacities are packed by k, and only the output position comes from xs.
    // With xs[2] = 10, pixel 2 reads o[6..8] and writes row[30..32].
    for (int k = 0; k < n; ++k) {
        const float *ok = o + 3 * k;
        float ek[3] = {e[3 * k], e[3 * k + 1], e[3 * k + 2]};
        lmBlendOpacity(ok, ek, M, opacity);
        const float gk = g[k];
        if (gk < 1.0f) {
            const float keep = 1.0f - gk;
            lmPer(ok, ek, [keep, gk](float o, float e) { return keep * o + gk * e; });
        }
        // Widened before the multiplication so that the offset is not computed in int.
        unsigned short *out = row + std::ptrdiff_t(xs[k]) * 3;
        out[0] = MP_store16(ek[0]);
        out[1] = MP_store16(ek[1]);
        out[2] = MP_store16(ek[2]);
    }
}

using LmRunFn = void (*)(unsigned short *, const int *, const float *, const float *, const float *, int, float);

template <int... I> constexpr std::array<LmRunFn, sizeof...(I)> lmMakeRunTable(std::integer_sequence<int, I...>)
{
    return {{(lmHasEffect(I) ? &lmStoreLayeredRun<I> : &lmStoreLayeredRun<0>)...}};
}

// The same indexing by mode as the row tables, so a run pays for one lookup instead of a switch
// per pixel.
constexpr auto lmRunTable = lmMakeRunTable(LmModes{});

} // namespace

void MP_storeLayeredPixels(unsigned short *row, const int *xs, const float *o, const float *e, const float *g, int n,
                           int mode, float opacity)
{
    // A mode outside the table has no effect, as in MP_blendLayerMethodOpacity.
    lmRunTable[mode >= 0 && mode <= MP_LAYERMODE_MAX ? mode : 0](row, xs, o, e, g, n, opacity);
}

namespace {

// The store of a clamped channel as the point workers store: trunc(v x
// 65535) held to 0..65535 (NaN 0), as selects.
[[gnu::always_inline]] inline unsigned short lmStoreUnit(float v)
{
    float t = v * 65535.0f;
    t = t > 0.0f ? t : 0.0f;
    t = t < 65535.0f ? t : 65535.0f;
    return (unsigned short)int(t);
}

// One pixel of a run, every step of lmBlendOpacity with the mode known.
template <int M>
[[gnu::always_inline]] inline void lmRunPixel(unsigned short *out, const float (*o)[MP_LAYER_RUN],
                                              const float (*e)[MP_LAYER_RUN], int k, float opacity)
{
    // Input lies in one plane per channel and output is interleaved: pixel 5 reads index 5 of each
    // plane and writes out[15..17].
    const float ok[3] = {o[0][k], o[1][k], o[2][k]};
    float ek[3] = {e[0][k], e[1][k], e[2][k]};
    lmBlendOpacity(ok, ek, M, opacity);
    out[3 * k] = lmStoreUnit(ek[0]);
    out[3 * k + 1] = lmStoreUnit(ek[1]);
    out[3 * k + 2] = lmStoreUnit(ek[2]);
}

// The blend of a whole run first into planes (a loop of a fixed count over
// neighbouring pixels, which the compiler runs several pixels at a time,
// each lane in the plain order), then the stores; a shorter run pixel by
// pixel.
template <int M>
[[gnu::always_inline]] inline void lmRunBody(unsigned short *out, const float (*o)[MP_LAYER_RUN],
                                             const float (*e)[MP_LAYER_RUN], int n, float opacity)
{
    // The vector loop below has a fixed count, so any other length comes here. n must not exceed
    // MP_LAYER_RUN, the length of the input planes.
    if (n != MP_LAYER_RUN) {
        for (int k = 0; k < n; ++k)
            lmRunPixel<M>(out, o, e, k, opacity);
        return;
    }
    // lmBlendOpacity with its opacity test taken out of the loop, so that
    // the loop has no branch left and runs as vectors.
    float r[3][MP_LAYER_RUN];
    // Compiled once with and once without the opacity mix; the test after it picks one copy for
    // the whole run.
    const auto blend = [&]<bool Mix>() {
        const float keep = 1.0f - opacity;
        for (int k = 0; k < MP_LAYER_RUN; ++k) {
            const float ok[3] = {o[0][k], o[1][k], o[2][k]};
            float ek[3] = {e[0][k], e[1][k], e[2][k]};
            if constexpr (M > 0)
                lmApply(ok, ek, M);
            if constexpr (Mix)
                lmPer(ok, ek, [keep, opacity](float o, float e) { return keep * o + opacity * e; });
            lmPer(ok, ek, [](float, float e) { return lmClamp01(e); });
            r[0][k] = ek[0];
            r[1][k] = ek[1];
            r[2][k] = ek[2];
        }
    };
    if (opacity < 1.0f)
        blend.template operator()<true>();
    else
        blend.template operator()<false>();
    // Interleaving stays out of the blend loop, which thereby reads and writes only float planes.
    for (int k = 0; k < MP_LAYER_RUN; ++k) {
        out[3 * k] = lmStoreUnit(r[0][k]);
        out[3 * k + 1] = lmStoreUnit(r[1][k]);
        out[3 * k + 2] = lmStoreUnit(r[2][k]);
    }
}

// The body is always inlined, so this wrapper compiles it for the build's normal target, while
// lmRunAvx2 compiles the same text for AVX2.
template <int M>
void lmRunPlain(unsigned short *out, const float (*o)[MP_LAYER_RUN], const float (*e)[MP_LAYER_RUN], int n,
                float opacity)
{
    lmRunBody<M>(out, o, e, n, opacity);
}

#if MP_HAVE_AVX2_TARGET
// The blend instruction looks at the sign bit of each mask lane and takes its second operand where
// it is set, hence the swapped order. The masks come from comparisons, whose lanes are all ones or
// all zeros.
MP_TARGET_AVX2 inline __m256 lmSel8(__m256 m, __m256 yes, __m256 no) { return _mm256_blendv_ps(no, yes, m); }
// MP_minf and MP_maxf: a <= b ? a : b and a >= b ? a : b (signed zeros and
// NaN as they give them).
MP_TARGET_AVX2 inline __m256 lmMin8(__m256 a, __m256 b) { return lmSel8(_mm256_cmp_ps(a, b, _CMP_LE_OQ), a, b); }
// The ordered comparison is false for NaN, so b is returned. For equal zeros of opposite sign a is
// returned, where the processor's own max would return b.
MP_TARGET_AVX2 inline __m256 lmMax8(__m256 a, __m256 b) { return lmSel8(_mm256_cmp_ps(a, b, _CMP_GE_OQ), a, b); }

// MP_RGBtoHSVCPU of eight colours, its swaps as selects.
MP_TARGET_AVX2 inline void lmRgbToHsv8(__m256 r, __m256 g, __m256 b, __m256 *h, __m256 *s, __m256 *v)
{
    // Two conditional swaps bring the largest channel into r2, while k records the hue offset they
    // cause. Pure blue swaps twice: k1 = -1, then k2 = -1/3 + 1 = 2/3, which is the hue of blue.
    const __m256 swap1 = _mm256_cmp_ps(g, b, _CMP_LT_OQ);
    const __m256 g1 = lmSel8(swap1, b, g), b1 = lmSel8(swap1, g, b);
    const __m256 k1 = _mm256_and_ps(swap1, _mm256_set1_ps(-1.0f));
    const __m256 swap2 = _mm256_cmp_ps(r, g1, _CMP_LT_OQ);
    const __m256 r2 = lmSel8(swap2, g1, r), g2 = lmSel8(swap2, r, g1);
    const __m256 k2 = lmSel8(swap2, _mm256_sub_ps(_mm256_set1_ps(-1.0f / 3.0f), k1), k1);
    const __m256 chroma = _mm256_sub_ps(r2, lmMin8(g2, b1));
    // The 1e-20 keeps grey, whose chroma is 0, from dividing zero by zero. The hue then has its
    // sign bit cleared: pure green reaches -1/3 and becomes 1/3.
    const __m256 x = _mm256_div_ps(_mm256_sub_ps(g2, b1),
                                   _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(6.0f), chroma), _mm256_set1_ps(1e-20f)));
    *h = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_add_ps(k2, x));
    *s = _mm256_div_ps(chroma, _mm256_add_ps(r2, _mm256_set1_ps(1e-20f)));
    *v = r2;
}

// MP_HSVtoRGBCPU of eight colours; false (nothing written) when a lane's
// sector lies outside 0..11 (a NaN or far hue), which the one-pixel form
// then takes.
MP_TARGET_AVX2 inline bool lmHsvToRgb8(__m256 h, __m256 s, __m256 v, __m256 *r, __m256 *g, __m256 *b)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 h6 = _mm256_mul_ps(h, _mm256_set1_ps(6.0f));
    const __m256 fi = _mm256_floor_ps(h6);
    // NaN fails both ordered comparisons and counts as outside. The test comes before the integer
    // conversion, which therefore sees only 0 to 11.
    const __m256 inside = _mm256_and_ps(_mm256_cmp_ps(fi, _mm256_setzero_ps(), _CMP_GE_OQ),
                                        _mm256_cmp_ps(fi, _mm256_set1_ps(12.0f), _CMP_LT_OQ));
    // A single lane out of range declines all eight, before any output is written.
    if (_mm256_movemask_ps(inside) != 0xFF)
        return false;
    const __m256 f = _mm256_sub_ps(h6, fi);
    __m256i i = _mm256_cvttps_epi32(fi);
    // One subtraction is enough because the sector is at most 11: hue 1.5 gives 9, which becomes
    // 3.
    i = _mm256_sub_epi32(i, _mm256_and_si256(_mm256_cmpgt_epi32(i, _mm256_set1_epi32(5)), _mm256_set1_epi32(6)));
    // The falling and rising channel values within a sector. For hue 1/12 with s = v = 1, f is
    // 0.5, so p = 0 and q = t = 0.5; sector 0 then gives (1, 0.5, 0).
    const __m256 p = _mm256_mul_ps(v, _mm256_sub_ps(one, s));
    const __m256 q = _mm256_mul_ps(v, _mm256_sub_ps(one, _mm256_mul_ps(s, f)));
    const __m256 t = _mm256_mul_ps(v, _mm256_sub_ps(one, _mm256_mul_ps(s, _mm256_sub_ps(one, f))));
    // The sector is 0 to 5 here, so exactly one of the six masks is set in each lane.
    __m256 sector[6];
    for (int k = 0; k < 6; ++k)
        sector[k] = _mm256_castsi256_ps(_mm256_cmpeq_epi32(i, _mm256_set1_epi32(k)));
    const __m256 i0 = sector[0], i1 = sector[1], i2 = sector[2], i3 = sector[3], i4 = sector[4], i5 = sector[5];
    // Sectors 0..5 give (v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q).
    const __m256 R = lmSel8(_mm256_or_ps(i0, i5), v, lmSel8(i1, q, lmSel8(i4, t, p)));
    // A lane matching none of the tests falls through to p, here sectors 4 and 5.
    const __m256 G = lmSel8(_mm256_or_ps(i1, i2), v, lmSel8(i0, t, lmSel8(i3, q, p)));
    const __m256 B = lmSel8(_mm256_or_ps(i3, i4), v, lmSel8(i2, t, lmSel8(i5, q, p)));
    const __m256 grey = _mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ);
    *r = lmSel8(grey, v, R);
    *g = lmSel8(grey, v, G);
    *b = lmSel8(grey, v, B);
    return true;
}

// lmApply of mode M for eight pixels where the AVX2 copy has a form of its
// own (mode 36, the HSV modes 50..58); false where the group is left to the
// one-pixel form.
template <int M> constexpr bool lmHasLanes() { return M == 36 || (M >= 50 && M <= 58); }

template <int M>
MP_TARGET_AVX2 inline bool lmApply8(const __m256 *o, __m256 *e)
{
    if constexpr (M == 36) {
        // Negative zero has only the sign bit set, so and-not with it gives the absolute value.
        const __m256 third = _mm256_set1_ps(0.333f), sign = _mm256_set1_ps(-0.0f);
        const __m256 q = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(o[0], o[1]), o[2]), third);
        // The additions keep the left-to-right order of the one-pixel form. Float addition is not
        // associative, so regrouping them could change the last bit.
        const __m256 d = _mm256_add_ps(_mm256_add_ps(_mm256_andnot_ps(sign, _mm256_sub_ps(q, o[0])),
                                                     _mm256_andnot_ps(sign, _mm256_sub_ps(q, o[1]))),
                                       _mm256_andnot_ps(sign, _mm256_sub_ps(q, o[2])));
        const __m256 w = _mm256_sqrt_ps(_mm256_sqrt_ps(_mm256_mul_ps(d, third)));
        const __m256 kw = _mm256_sub_ps(_mm256_set1_ps(1.0f), w);
        for (int c = 0; c < 3; ++c)
            e[c] = _mm256_add_ps(_mm256_mul_ps(kw, o[c]), _mm256_mul_ps(w, e[c]));
        return true;
    } else {
        // Callers must check lmHasLanes first: a mode outside 36 and 50 to 58 would land here with
        // a meaningless variant.
        constexpr int variant = M - 50;
        __m256 h1, s1, v1, h2, s2, v2;
        lmRgbToHsv8(o[0], o[1], o[2], &h1, &s1, &v1);
        lmRgbToHsv8(e[0], e[1], e[2], &h2, &s2, &v2);
        __m256 h = h1, s = s1, v = v1;
        if constexpr (variant == 0 || variant == 2)
            h = h2;
        if constexpr (variant == 1 || variant == 2)
            s = s2;
        if constexpr (variant == 3)
            v = v2;
        if constexpr (variant == 4) {
            s = _mm256_sqrt_ps(_mm256_mul_ps(s1, s2));
            v = _mm256_sqrt_ps(_mm256_mul_ps(v1, v2));
        }
        if constexpr (variant == 5)
            v = lmMin8(v1, v2);
        if constexpr (variant == 6)
            v = lmMax8(v1, v2);
        if constexpr (variant == 7)
            s = lmMin8(s1, s2);
        if constexpr (variant == 8)
            s = lmMax8(s1, s2);
        // On false the effect channels in e are still unchanged.
        return lmHsvToRgb8(h, s, v, &e[0], &e[1], &e[2]);
    }
}

// A whole run of mode M eight pixels at a time: lmApply8, then the opacity
// mix and the clamp of lmBlendOpacity, each lane in their order; a group
// lmApply8 declines goes through the one-pixel blend.
template <int M>
MP_TARGET_AVX2 void lmRunLanes(unsigned short *out, const float (*o)[MP_LAYER_RUN], const float (*e)[MP_LAYER_RUN],
                               float opacity)
{
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 keep = _mm256_set1_ps(1.0f - opacity), op = _mm256_set1_ps(opacity);
    const bool mix = opacity < 1.0f;
    float r[3][MP_LAYER_RUN];
    // Loads and stores cover eight floats each, so this loop relies on MP_LAYER_RUN being a
    // multiple of 8.
    for (int k = 0; k < MP_LAYER_RUN; k += 8) {
        const __m256 oc[3] = {_mm256_loadu_ps(o[0] + k), _mm256_loadu_ps(o[1] + k), _mm256_loadu_ps(o[2] + k)};
        __m256 ec[3] = {_mm256_loadu_ps(e[0] + k), _mm256_loadu_ps(e[1] + k), _mm256_loadu_ps(e[2] + k)};
        // The whole group is redone from the input planes, including its lanes with ordinary hues.
        // The one-pixel blend already mixes and clamps, so the group skips the steps below.
        if (!lmApply8<M>(oc, ec)) {
            for (int j = k; j < k + 8; ++j) {
                const float ok[3] = {o[0][j], o[1][j], o[2][j]};
                float ek[3] = {e[0][j], e[1][j], e[2][j]};
                lmBlendOpacity(ok, ek, M, opacity);
                r[0][j] = ek[0];
                r[1][j] = ek[1];
                r[2][j] = ek[2];
            }
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            __m256 v = ec[c];
            if (mix)
                v = _mm256_add_ps(_mm256_mul_ps(keep, oc[c]), _mm256_mul_ps(op, v));
            // The mask clears lanes that are negative or NaN to zero, as lmClamp01 does. It has to
            // come before the min with 1.
            v = _mm256_and_ps(v, _mm256_cmp_ps(v, zero, _CMP_GT_OQ));
            _mm256_storeu_ps(r[c] + k, _mm256_min_ps(v, one));
        }
    }
    for (int k = 0; k < MP_LAYER_RUN; ++k) {
        out[3 * k] = lmStoreUnit(r[0][k]);
        out[3 * k + 1] = lmStoreUnit(r[1][k]);
        out[3 * k + 2] = lmStoreUnit(r[2][k]);
    }
}
#endif

template <int M>
MP_TARGET_AVX2 void lmRunAvx2(unsigned short *out, const float (*o)[MP_LAYER_RUN], const float (*e)[MP_LAYER_RUN],
                              int n, float opacity)
{
#if MP_HAVE_AVX2_TARGET
    // Modes with hand-written lanes use them for full runs only. Shorter runs and the other modes
    // take the shared body, compiled here for AVX2 where that target exists.
    if constexpr (lmHasLanes<M>()) {
        if (n == MP_LAYER_RUN) {
            lmRunLanes<M>(out, o, e, opacity);
            return;
        }
    }
#endif
    lmRunBody<M>(out, o, e, n, opacity);
}

using LmRunPlanesFn = void (*)(unsigned short *, const float (*)[MP_LAYER_RUN], const float (*)[MP_LAYER_RUN], int,
                               float);

template <bool Avx2, int... I>
constexpr std::array<LmRunPlanesFn, sizeof...(I)> lmMakeRunPlanesTable(std::integer_sequence<int, I...>)
{
    if constexpr (Avx2)
        return {{(lmHasEffect(I) ? &lmRunAvx2<I> : &lmRunAvx2<0>)...}};
    else
        return {{(lmHasEffect(I) ? &lmRunPlain<I> : &lmRunPlain<0>)...}};
}

constexpr auto lmRunPlanesPlain = lmMakeRunPlanesTable<false>(LmModes{});
// Indexed exactly like the plain table. Where the AVX2 target does not exist this table still
// compiles, holding ordinary code, and MP_useAvx2 never selects it.
constexpr auto lmRunPlanesAvx2 = lmMakeRunPlanesTable<true>(LmModes{});

} // namespace

// Writes pixels 0 to n - 1 next to each other from out, without the position list or geometry
// opacities of MP_storeLayeredPixels.
void MP_storeLayeredRun(unsigned short *out, const float (*o)[MP_LAYER_RUN], const float (*e)[MP_LAYER_RUN], int n,
                        int mode, float opacity)
{
    // Modes inside the range but without an effect need no test here, because their table entries
    // already hold the mode 0 function.
    const int m = mode >= 0 && mode <= MP_LAYERMODE_MAX ? mode : 0;
    (MP_useAvx2() ? lmRunPlanesAvx2 : lmRunPlanesPlain)[std::size_t(m)](out, o, e, n, opacity);
}

MP_float3 MP_mixRGB(const MP_float3 &src, MP_float3 &eff, float factor)
{
    // The factor is not limited and the result not clamped: 1.5 goes beyond the effect by half its
    // distance from the source.
    const float keep = 1.0f - factor;
    eff = MP_float3{keep * src.x + factor * eff.x, keep * src.y + factor * eff.y, keep * src.z + factor * eff.z};
    return eff;
}

// Works in place: dst holds the effect on entry and the blended image on return. Returns 0 on
// success, -2 for a null image or an unusable pixel size, and -7 for an empty image.
int MP_blendLayerImage(int width, int height, const unsigned short *src, unsigned short *dst,
                       int srcBytesPerPixel, int dstBytesPerPixel, int mode, float opacity,
                       const MP_Params *geometry)
{
    if (!src || !dst)
        return -2;
    // A pixel needs three 16-bit values, and steps are counted in such values, so 6 and 8 bytes
    // pass while 7 does not.
    if (srcBytesPerPixel < 6 || dstBytesPerPixel < 6 || (srcBytesPerPixel & 1) || (dstBytesPerPixel & 1))
        return -2;
    if (width < 1 || height < 1)
        return -7;

    const bool geo = geometry && geometry->geometry_needed > 0;
    if (!lmHasEffect(mode))
        mode = 0;

    LmImageJob w;
    w.width = width;
    w.src = src;
    w.dst = dst;
    w.srcStep = srcBytesPerPixel / 2;
    w.dstStep = dstBytesPerPixel / 2;
    // Widened before multiplying so that the row length is not computed in int.
    w.srcRow = (std::ptrdiff_t)width * w.srcStep;
    w.dstRow = (std::ptrdiff_t)width * w.dstStep;
    w.eff = dst;
    w.effRow = w.dstRow;
    w.opacity = opacity;
    w.geometry = geometry;
    if (opacity <= 0.0f) {
        w.rows = &lmCopyRows; // nothing of the effect survives
    } else if (mode == 0 && !(opacity < 1.0f) && !geo) {
        return 0; // the effect replaces the source as it stands
    } else {
        // The compile-time step of 3 applies only when both images are RGB48; a 6-byte source with
        // an 8-byte destination takes the plain table.
        const bool rgb48 = w.srcStep == 3 && w.dstStep == 3;
        w.rows = geo ? lmRowTableGeometry[mode] : (rgb48 ? lmRowTableRGB48[mode] : lmRowTablePlain[mode]);
    }

    // The number of bands is held to 1..64, whatever the thread count reports.
    int n = MP_UI_GetThreadCount();
    if (n < 1)
        n = 1;
    if (n > 64)
        n = 64;
    TaskFuncParams job{};
    job.xstart = 0;
    job.xend = width;
    // Points at the local w, which is valid only until this function returns.
    job.shared = &w;
    job.params = geometry;
    // Splits the image by height. Each row is computed from the same row of the source and
    // destination alone, so bands need no order among themselves.
    MP_runBands(&lmBandWorker, job, height, n);
    return 0;
}
