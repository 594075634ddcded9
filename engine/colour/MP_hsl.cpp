#include "engine/colour/MP_hsl.h"

#include "engine/colour/MP_pointpass.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"

#include <cmath>
#include <cstddef>

namespace {
namespace mphsl {

using namespace mp_colour;

struct HSV {
    float h, s, v;
};

// The operators' own conversion (not the engine's): grey has hue 0 and
// saturation 0.001 / V.
inline HSV toHSV(float R, float G, float B)
{
    const float V = MP_maxf(R, MP_maxf(G, B));
    float D = V - MP_minf(R, MP_minf(G, B));
    if (D <= 0.0f)
        D = 0.001f;
    if (V == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    // The sector's numerator and offset picked by selects rather than
    // branches (noise-like images make those unpredictable); the same
    // arithmetic as 60 x ((G - B) / D), 60 x ((B - R) / D + 2), ...
    const bool isR = V == R, isG = V == G;
    const float num = isR ? G - B : (isG ? B - R : R - G);
    const float off = isR ? 0.0f : (isG ? 2.0f : 4.0f);
    float H = 60.0f * (num / D + off);
    H = H < 0.0f ? H + 360.0f : H;
    return {H, D / V, V};
}

// Channel order of the six sectors over the values (V, p, q, t).
constexpr unsigned char kSectorOrder[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};

inline MP_float3 toRGB(float H, float S, float V)
{
    // A colour-family move can leave a hue whole turns below 0 (the weight
    // of a nearly black grey, whose saturation 0.001 / V lies far above 1,
    // is strongly negative): it is wrapped into the circle, where the sector
    // would be read in front of the table.
    if (H < 0.0f) {
        H = std::fmod(H, 360.0f) + 360.0f;
        H = H < 0.0f ? 0.0f : H;
    }
    const float x = (H >= 360.0f ? H - 360.0f : H) * 0.016666666f;
    // x is 0 or more and finite here, so truncation is the floor; a hue a
    // rounding step below 360 stays in the last sector.
    int i = x < 6.0f ? int(x) : 6;
    const float f = x - float(i);
    i = i > 5 ? 5 : i;
    const float vals[4] = {V, (1.0f - S) * V, (1.0f - f * S) * V, (1.0f - (1.0f - f) * S) * V};
    const unsigned char *o = kSectorOrder[i];
    return {vals[o[0]], vals[o[1]], vals[o[2]]};
}

struct State : BandFields {
    float h = 0.0f, s = 0.0f, e = 0.0f;
    float T = 0.55f;
    float ref[3] = {};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int geometryRow = 0;
};
State s_state;

void maskTask(TaskFuncParams job) { fillCurve(g_maskTable, job.ystart, job.yend, job.params, 3); }

inline MP_float3 hslColour(const State &st, const MP_float3 &c, const HSV &)
{
    const float K = g_maskTable[indexUnit(st.lumg * c.y + st.lumr * c.x + st.lumb * c.z)];
    HSV x = toHSV(c.x, c.y, c.z);
    x.v = selectUnit(x.v + st.e);
    x.s = x.s + st.s;
    x.s = x.s > 0.001f ? x.s : 0.001f;
    x.s = x.s < 1.0f ? x.s : 1.0f;
    x.h += st.h;
    x.h = x.h < 0.0f ? x.h + 360.0f : x.h;
    const MP_float3 n = toRGB(x.h, x.s, x.v);
    return {(1.0f - K) * c.x + K * n.x, (1.0f - K) * c.y + K * n.y, (1.0f - K) * c.z + K * n.z};
}

inline MP_float3 adjustColour(const State &st, const MP_float3 &c, const HSV &r)
{
    HSV x = toHSV(c.x, c.y, c.z);
    const float d = std::fabs(r.h - x.h);
    const float w = MP_maxf(0.0f, 1.0f - MP_minf(d, 360.0f - d) / 360.0f - st.T) / (1.0f - st.T)
        * (1.0f - std::fabs(r.s - x.s)) * (1.0f - std::fabs(r.v - x.v));
    x.v = clampUnit(x.v + w * st.e * 0.25f);
    x.s = MP_clampf(x.s + w * st.s * x.s * 2.0f, 0.001f, 1.0f);
    x.h += st.h * w;
    if (x.h < 0.0f)
        x.h += 360.0f;
    return toRGB(x.h, x.s, x.v);
}

#if MP_HAVE_AVX2_TARGET
// --- eight pixels at a time ----------------------------------------------------------
// Each lane repeats the one-pixel operations above in their order, the
// branches turned into selects; the results are the same bits. The
// channels come from 16-bit codes, so they are never NaN nor -0 and the
// minimum and maximum instructions give what the tie rules of MP_minf and
// MP_maxf give.

struct HSV8 {
    __m256 h, s, v;
};

// The band's values as vectors, set up once: the stores (which may alias
// anything) would otherwise have them read from the state again per group.
struct Band8 {
    __m256 refH, refS, refV, T, keepT, e, s, h, lumr, lumg, lumb;
};

MP_TARGET_AVX2 inline Band8 band8(const State &st, const HSV &r)
{
    return {_mm256_set1_ps(r.h),          _mm256_set1_ps(r.s),    _mm256_set1_ps(r.v),    _mm256_set1_ps(st.T),
            _mm256_set1_ps(1.0f - st.T),  _mm256_set1_ps(st.e),   _mm256_set1_ps(st.s),   _mm256_set1_ps(st.h),
            _mm256_set1_ps(st.lumr),      _mm256_set1_ps(st.lumg), _mm256_set1_ps(st.lumb)};
}

MP_TARGET_AVX2 inline __m256 select8(__m256 mask, __m256 yes, __m256 no) { return _mm256_blendv_ps(no, yes, mask); }

MP_TARGET_AVX2 inline __m256 abs8(__m256 v) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v); }

MP_TARGET_AVX2 inline HSV8 toHSV8(__m256 R, __m256 G, __m256 B)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 V = _mm256_max_ps(R, _mm256_max_ps(G, B));
    __m256 D = _mm256_sub_ps(V, _mm256_min_ps(R, _mm256_min_ps(G, B)));
    D = select8(_mm256_cmp_ps(D, zero, _CMP_LE_OQ), _mm256_set1_ps(0.001f), D);
    const __m256 isR = _mm256_cmp_ps(V, R, _CMP_EQ_OQ);
    const __m256 isG = _mm256_cmp_ps(V, G, _CMP_EQ_OQ);
    const __m256 num = select8(isR, _mm256_sub_ps(G, B), select8(isG, _mm256_sub_ps(B, R), _mm256_sub_ps(R, G)));
    const __m256 off = select8(isR, zero, select8(isG, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f)));
    __m256 H = _mm256_mul_ps(_mm256_set1_ps(60.0f), _mm256_add_ps(_mm256_div_ps(num, D), off));
    H = select8(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, _mm256_set1_ps(360.0f)), H);
    // Black: hue and saturation 0 (the lane divided by zero on the way).
    const __m256 black = _mm256_cmp_ps(V, zero, _CMP_EQ_OQ);
    return {_mm256_andnot_ps(black, H), _mm256_andnot_ps(black, _mm256_div_ps(D, V)), V};
}

MP_TARGET_AVX2 inline __m256 sectorIs(__m256i i, int k)
{
    return _mm256_castsi256_ps(_mm256_cmpeq_epi32(i, _mm256_set1_epi32(k)));
}

// toRGB of eight pixels; false (and nothing written) when a hue lies a
// whole turn or more below 0. That happens only to exact dark greys (their
// saturation 0.001 / V above 1 can make adjustColour's weight strongly
// negative); such a group goes to the one-pixel code, which wraps the hue.
MP_TARGET_AVX2 inline bool toRGB8(__m256 H, __m256 S, __m256 V, __m256 *R, __m256 *G, __m256 *B)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 turn = _mm256_set1_ps(360.0f);
    const __m256 x = _mm256_mul_ps(select8(_mm256_cmp_ps(H, turn, _CMP_GE_OQ), _mm256_sub_ps(H, turn), H),
                                   _mm256_set1_ps(0.016666666f));
    const __m256i six = _mm256_set1_epi32(6);
    __m256i i = _mm256_blendv_epi8(six, _mm256_cvttps_epi32(x),
                                   _mm256_castps_si256(_mm256_cmp_ps(x, _mm256_set1_ps(6.0f), _CMP_LT_OQ)));
    if (_mm256_movemask_ps(_mm256_castsi256_ps(i)) != 0)
        return false;
    const __m256 f = _mm256_sub_ps(x, _mm256_cvtepi32_ps(i));
    i = _mm256_min_epi32(i, _mm256_set1_epi32(5));
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, S), V);
    const __m256 q = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(f, S)), V);
    const __m256 t = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), S)), V);
    const __m256 s0 = sectorIs(i, 0), s1 = sectorIs(i, 1), s2 = sectorIs(i, 2), s3 = sectorIs(i, 3),
                 s4 = sectorIs(i, 4), s5 = sectorIs(i, 5);
    // Sectors 0..5 give (V, t, p), (q, V, p), (p, V, t), (p, q, V), (t, p, V), (V, p, q).
    *R = select8(_mm256_or_ps(s0, s5), V, select8(s1, q, select8(s4, t, p)));
    *G = select8(_mm256_or_ps(s1, s2), V, select8(s0, t, select8(s3, q, p)));
    *B = select8(_mm256_or_ps(s3, s4), V, select8(s2, t, select8(s5, q, p)));
    return true;
}

// adjustColour's weight of a colour by its distance to the reference.
MP_TARGET_AVX2 inline __m256 weight8(const Band8 &b8, const HSV8 &x)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 d = abs8(_mm256_sub_ps(b8.refH, x.h));
    const __m256 e = _mm256_sub_ps(_mm256_set1_ps(360.0f), d);
    const __m256 near = select8(_mm256_cmp_ps(d, e, _CMP_LE_OQ), d, e);
    const __m256 a = _mm256_sub_ps(_mm256_sub_ps(one, _mm256_div_ps(near, _mm256_set1_ps(360.0f))), b8.T);
    __m256 w = select8(_mm256_cmp_ps(zero, a, _CMP_GE_OQ), zero, a);
    w = _mm256_div_ps(w, b8.keepT);
    w = _mm256_mul_ps(w, _mm256_sub_ps(one, abs8(_mm256_sub_ps(b8.refS, x.s))));
    return _mm256_mul_ps(w, _mm256_sub_ps(one, abs8(_mm256_sub_ps(b8.refV, x.v))));
}

// adjustColour's moves of value, saturation and hue by the weight w.
MP_TARGET_AVX2 inline HSV8 adjust8(const Band8 &b8, HSV8 x, __m256 w)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    // clampUnit: !(v > 0) gives 0, above 1 gives 1.
    const __m256 v = _mm256_add_ps(x.v, _mm256_mul_ps(_mm256_mul_ps(w, b8.e), _mm256_set1_ps(0.25f)));
    x.v = _mm256_and_ps(_mm256_min_ps(v, one), _mm256_cmp_ps(v, zero, _CMP_GT_OQ));
    // MP_clampf(s, 0.001, 1).
    const __m256 lo = _mm256_set1_ps(0.001f);
    __m256 s = _mm256_add_ps(x.s, _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(w, b8.s), x.s), _mm256_set1_ps(2.0f)));
    s = select8(_mm256_cmp_ps(s, one, _CMP_GT_OQ), one, s);
    x.s = select8(_mm256_cmp_ps(s, lo, _CMP_LT_OQ), lo, s);
    x.h = _mm256_add_ps(x.h, _mm256_mul_ps(b8.h, w));
    x.h = select8(_mm256_cmp_ps(x.h, zero, _CMP_LT_OQ), _mm256_add_ps(x.h, _mm256_set1_ps(360.0f)), x.h);
    return x;
}

// hslColour's masking curve entry K (of the luminance's table index).
MP_TARGET_AVX2 inline __m256 mask8(const Band8 &b8, __m256 R, __m256 G, __m256 B)
{
    __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(b8.lumg, G), _mm256_mul_ps(b8.lumr, R)),
                             _mm256_mul_ps(b8.lumb, B));
    // indexUnit: t > 0 ? t : 0, then t < 65535 ? t : 65535, truncated.
    l = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(l, _mm256_set1_ps(65535.0f)), _mm256_setzero_ps()),
                      _mm256_set1_ps(65535.0f));
    return _mm256_i32gather_ps(g_maskTable, _mm256_cvttps_epi32(l), 4);
}

// hslColour's moves of value, saturation and hue.
MP_TARGET_AVX2 inline HSV8 shift8(const Band8 &b8, HSV8 x)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    x.v = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(x.v, b8.e), zero), one);
    x.s = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(x.s, b8.s), _mm256_set1_ps(0.001f)), one);
    x.h = _mm256_add_ps(x.h, b8.h);
    x.h = select8(_mm256_cmp_ps(x.h, zero, _CMP_LT_OQ), _mm256_add_ps(x.h, _mm256_set1_ps(360.0f)), x.h);
    return x;
}

MP_TARGET_AVX2 inline __m256i gather(__m256i v, int i0, int i1, int i2, int i3, int i4, int i5, int i6, int i7)
{
    return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(i0, i1, i2, i3, i4, i5, i6, i7));
}

// The eight planar results back into their interleaved order, stored as
// store3 stores them.
MP_TARGET_AVX2 inline void storeRgb8(unsigned short *p, __m256 R, __m256 G, __m256 B)
{
    const __m256 scale = _mm256_set1_ps(65535.0f);
    const __m256i r = mp_simd::code16(_mm256_mul_ps(R, scale));
    const __m256i g = mp_simd::code16(_mm256_mul_ps(G, scale));
    const __m256i b = mp_simd::code16(_mm256_mul_ps(B, scale));
    // Words 0..7: r0 g0 b0 r1 g1 b1 r2 g2; 8..15: b2 r3 g3 b3 r4 g4 b4 r5;
    // 16..23: g5 b5 r6 g6 b6 r7 g7 b7.
    const __m256i w0 = _mm256_blend_epi32(
        _mm256_blend_epi32(gather(r, 0, 0, 0, 1, 1, 1, 2, 2), gather(g, 0, 0, 0, 1, 1, 1, 2, 2), 0x92),
        gather(b, 0, 0, 0, 1, 1, 1, 2, 2), 0x24);
    const __m256i w1 = _mm256_blend_epi32(
        _mm256_blend_epi32(gather(r, 2, 3, 3, 3, 4, 4, 4, 5), gather(g, 2, 3, 3, 3, 4, 4, 4, 5), 0x24),
        gather(b, 2, 3, 3, 3, 4, 4, 4, 5), 0x49);
    const __m256i w2 = _mm256_blend_epi32(
        _mm256_blend_epi32(gather(r, 5, 5, 6, 6, 6, 7, 7, 7), gather(g, 5, 5, 6, 6, 6, 7, 7, 7), 0x49),
        gather(b, 5, 5, 6, 6, 6, 7, 7, 7), 0x92);
    mp_simd::storeWords8(p, w0);
    mp_simd::storeWords8(p + 8, w1);
    mp_simd::storeWords8(p + 16, w2);
}

// Pixels first .. end - 1 eight at a time (adjustColour's lanes when
// Adjust, else hslColour's); returns the first pixel left over. A block of
// up to kGroups groups goes through each step in turn, so that the groups of
// a step are independent of each other and the processor overlaps them (one
// group's long chain of dependent divisions and selects would keep it
// waiting). A group that toRGB8 declines goes through the one-pixel loop
// (it has not been written yet, so in place too it reads its source).
// Where the lanes put their colours: as 16-bit codes into the destination
// (the fast band), or as floats into the effect planes of a layered run
// whose first pixel is `base` (the full band's fast form).
struct CodeSink {
    unsigned short *dst;
    MP_TARGET_AVX2 void put8(std::size_t at, __m256 R, __m256 G, __m256 B) const { storeRgb8(dst + at * 3, R, G, B); }
    void put1(std::size_t at, const MP_float3 &c) const { store3(dst + at * 3, c); }
};

struct PlaneSink {
    float (*e)[MP_LAYER_RUN];
    std::size_t base;
    MP_TARGET_AVX2 void put8(std::size_t at, __m256 R, __m256 G, __m256 B) const
    {
        _mm256_storeu_ps(e[0] + (at - base), R);
        _mm256_storeu_ps(e[1] + (at - base), G);
        _mm256_storeu_ps(e[2] + (at - base), B);
    }
    void put1(std::size_t at, const MP_float3 &c) const
    {
        e[0][at - base] = c.x;
        e[1][at - base] = c.y;
        e[2][at - base] = c.z;
    }
};

template <bool Adjust, typename Sink = CodeSink>
MP_TARGET_AVX2 std::size_t lanes(const State &st, const HSV &ref, std::size_t first, std::size_t end,
                                 const Sink &sink)
{
    constexpr std::size_t kGroups = 8;
    const __m256 inv = _mm256_set1_ps(kInv65535);
    const Band8 b8 = band8(st, ref);
    const unsigned short *src = st.src;
    HSV8 hsv[kGroups];
    // K: hslColour's mask entries, or adjustColour's weights.
    __m256 rgb[Adjust ? 1 : kGroups][3], K[kGroups];
    std::size_t i = first;
    while (i + 8 <= end) {
        const std::size_t n = (end - i) / 8 < kGroups ? (end - i) / 8 : kGroups;
        for (std::size_t g = 0; g < n; ++g) {
            __m256i r, gr, b;
            mp_simd::loadRgb8(src + (i + 8 * g) * 3, &r, &gr, &b);
            const __m256 R = _mm256_mul_ps(_mm256_cvtepi32_ps(r), inv);
            const __m256 G = _mm256_mul_ps(_mm256_cvtepi32_ps(gr), inv);
            const __m256 B = _mm256_mul_ps(_mm256_cvtepi32_ps(b), inv);
            if constexpr (Adjust) {
                hsv[g] = toHSV8(R, G, B);
            } else {
                K[g] = mask8(b8, R, G, B);
                hsv[g] = shift8(b8, toHSV8(R, G, B));
                rgb[g][0] = R;
                rgb[g][1] = G;
                rgb[g][2] = B;
            }
        }
        if constexpr (Adjust) {
            for (std::size_t g = 0; g < n; ++g)
                K[g] = weight8(b8, hsv[g]);
            for (std::size_t g = 0; g < n; ++g)
                hsv[g] = adjust8(b8, hsv[g], K[g]);
        }
        for (std::size_t g = 0; g < n; ++g) {
            const std::size_t at = i + 8 * g;
            __m256 R, G, B;
            if (!toRGB8(hsv[g].h, hsv[g].s, hsv[g].v, &R, &G, &B)) {
                for (std::size_t k = at; k < at + 8; ++k)
                    sink.put1(k, (Adjust ? adjustColour : hslColour)(st, working(src + k * 3), ref));
                continue;
            }
            if constexpr (!Adjust) {
                const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), K[g]);
                R = _mm256_add_ps(_mm256_mul_ps(keep, rgb[g][0]), _mm256_mul_ps(K[g], R));
                G = _mm256_add_ps(_mm256_mul_ps(keep, rgb[g][1]), _mm256_mul_ps(K[g], G));
                B = _mm256_add_ps(_mm256_mul_ps(keep, rgb[g][2]), _mm256_mul_ps(K[g], B));
            }
            sink.put8(at, R, G, B);
        }
        i += 8 * n;
    }
    return i;
}
#endif

template <MP_float3 (*Colour)(const State &, const MP_float3 &, const HSV &), typename Sink = CodeSink>
constexpr auto lanesOf()
{
#if MP_HAVE_AVX2_TARGET
    return lanes<Colour == adjustColour, Sink>;
#else
    return nullptr;
#endif
}

template <MP_float3 (*Colour)(const State &, const MP_float3 &, const HSV &)>
void fastBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const HSV ref = toHSV(st.ref[0], st.ref[1], st.ref[2]);
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        i = lanesOf<Colour>()(st, ref, i, end, CodeSink{st.dst});
#endif
    for (; i < end; ++i)
        store3(st.dst + i * 3, Colour(st, working(st.src + i * 3), ref));
}

template <MP_float3 (*Colour)(const State &, const MP_float3 &, const HSV &)>
void fullBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const HSV ref = toHSV(st.ref[0], st.ref[1], st.ref[2]);
    if (st.params->geometry_needed == 0 && MP_fastPaths()) {
        // The layered runs with the colours of the fast band's lanes.
        const LayeredFrame f{st.width, st.height, st.src, st.dst, st.params, st.geometryRow, false, st.mode,
                             st.opacity};
        layeredRuns(f, job.ystart, job.yend, [](const unsigned short *p) { return working(p); },
                    [&](int x, int y, int n, const float (*o)[MP_LAYER_RUN], float (*e)[MP_LAYER_RUN]) {
                        const std::size_t first = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
                        std::size_t i = first;
#if MP_HAVE_AVX2_TARGET
                        if (MP_useAvx2())
                            i = lanesOf<Colour, PlaneSink>()(st, ref, first, first + std::size_t(n),
                                                             PlaneSink{e, first});
#endif
                        for (std::size_t k = i - first; k < std::size_t(n); ++k) {
                            const MP_float3 c = Colour(st, MP_float3{o[0][k], o[1][k], o[2][k]}, ref);
                            e[0][k] = c.x;
                            e[1][k] = c.y;
                            e[2][k] = c.z;
                        }
                    });
        return;
    }
    fullPointBand(job, st, st.src, st.geometryRow, [&](const MP_float3 &o, std::size_t) { return Colour(st, o, ref); });
}

int start(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int layerRow)
{
    State &st = s_state;
    if (const int rc = startPointState(st, width, height, src, dst, params, layerRow + 1))
        return rc;
    st.h = (MP_paramValue(params, 0, 0) - 0.5f) * 360.0f;
    st.s = MP_paramValue(params, 1, 0) * 2.0f - 1.0f;
    st.e = MP_paramValue(params, 2, 0) * 2.0f - 1.0f;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.mode = comboMode(params, layerRow);
    st.opacity = comboOpacity(params, layerRow);
    st.geometryRow = layerRow + 1;
    st.params = params;
    return 0;
}

} // namespace mphsl
} // namespace

int MP_calcPixelHSL(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mphsl;
    if (const int rc = start(width, height, src, dst, params, 4))
        return rc;
    State &st = s_state;
    runTablePass(maskTask, &st, params, threadCount());
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? fullBand<hslColour> : fastBand<hslColour>, &st,
                 params, width, height, 8);
    return 0;
}

int MP_calcPixelAdjustHSL(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mphsl;
    if (const int rc = start(width, height, src, dst, params, 5))
        return rc;
    State &st = s_state;
    st.T = std::pow(MP_paramValue(params, 3, 0), 0.1f) * 0.4f + 0.55f;
    for (int c = 0; c < 3; ++c)
        st.ref[c] = MP_paramValue(params, 4, 2 + c);
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? fullBand<adjustColour> : fastBand<adjustColour>, &st,
                 params, width, height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hsl()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHSL", .place = 125, .run = MP_calcPixelHSL, .halo = MP_haloFixed(0), .splineRow = 3,
         .geometryRow = 5, .neutral = &MP_neutralHSLOff},
        {.name = "MP_calcPixelAdjustHSL", .place = 126, .run = MP_calcPixelAdjustHSL, .halo = MP_haloFixed(0),
         .geometryRow = 6},
    };
    return kOperators;
}
