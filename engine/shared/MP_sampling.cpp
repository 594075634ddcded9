/*
 * Reads RGB images at fractional positions, evaluates natural cubic splines, and runs two band
 * workers that build a luminance plane and blend a processed one back. A bilinear read turns each
 * coordinate into two indices and a 14-bit weight, by clamping or wrapping, joins both axes into
 * four element offsets, then interpolates in integers. The zoom reads take their weights from one
 * process-wide table, which MP_UI_CalcZoomTable has to fill before they run. The spline functions
 * share one six-knot solver, except the general table builder, which carries its own copy of the
 * same scheme for up to 500 knots.
 */
#include "engine/shared/MP_sampling.h"

#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include <cstddef>

namespace MPS {

// Weights 0..16384 of the second sample, indexed by the fractional position times 255. Written
// without a lock, so fill it before any band reads it. Until the first fill it is all zero, and a
// zoom read then returns the first sample alone.
int zoomTable[256];

// One axis of a clamped read: the two sample indices and the 14-bit weight
// of the second. A position beyond the last pixel is pulled back onto it
// before the truncation: both samples are the border pixel there anyway, so
// the result is the same, and no float outside the int range gets converted.
struct Axis {
    // i0 and i1 stay within 0..size - 1. f runs from 0 (only i0 counts) towards 16384 (only i1
    // counts).
    int i0, i1, f;
};

// Needs size >= 1, so that last is not negative; the result can then be truncated straight to a
// valid index. Plus infinity ends on the last pixel.
inline float clampPos(float x, int size)
{
    if (!(x >= 0.0f)) // below 0 (and NaN) counts as 0
        x = 0.0f;
    const float last = static_cast<float>(size - 1);
    return x > last ? last : x;
}

// Example with size 4: x = 2.25 gives i0 = 2, i1 = 3, f = 4096; x = 3.7 is pulled back to 3.0 and
// gives i0 = i1 = 3, f = 0.
inline Axis clampAxis(float x, int size)
{
    x = clampPos(x, size);
    Axis a;
    a.i0 = static_cast<int>(x);
    a.i1 = a.i0 + 1 < size ? a.i0 + 1 : size - 1;
    a.f = static_cast<int>((x - static_cast<float>(a.i0)) * 16384.0f);
    return a;
}

inline Axis clampAxisZoom(float x, int size, const int *z)
{
    x = clampPos(x, size);
    Axis a;
    a.i0 = static_cast<int>(x);
    a.i1 = a.i0 + 1 < size ? a.i0 + 1 : size - 1;
    a.f = z[static_cast<int>((x - static_cast<float>(a.i0)) * 255.0f) & 255];
    return a;
}

// Positions far outside the image are first reduced modulo the size, so the
// stepping loops below stay short; NaN and infinities read the first pixel.
inline float wrapReduce(float x, int size)
{
    const float fs = static_cast<float>(size);
    // The negated compare also sends NaN into the branch. fmodf of NaN or infinity is NaN, which
    // the self-compare below turns into 0. fmodf keeps the sign, so callers still have to lift
    // negative results.
    if (!(fabsf(x) <= 10.0f * fs)) {
        x = fmodf(x, fs);
        if (x != x)
            x = 0.0f;
    }
    return x;
}

// Example with size 4: x = -0.25 becomes 3.75 and gives i0 = 3, i1 = 0, f = 12288, so the last
// pixel blends into the first and tiles join without a seam.
inline Axis wrapAxis(float x, int size)
{
    const float fs = static_cast<float>(size);
    x = wrapReduce(x, size);
    while (x < 0.0f)
        x += fs;
    const int t = static_cast<int>(x);
    Axis a;
    a.i0 = t;
    // Needed even for small negative x: -1e-9 + 4 rounds to exactly 4.0 in float, so t can equal
    // size.
    while (a.i0 >= size)
        a.i0 -= size;
    a.i1 = a.i0 + 1 == size ? 0 : a.i0 + 1;
    // The fraction is taken against t, not i0, because x itself was not reduced: with size 4, x =
    // 9.5 gives t = 9, i0 = 1, f = 8192.
    a.f = static_cast<int>((x - static_cast<float>(t)) * 16384.0f);
    return a;
}

// The four pixel offsets (in elements, three per pixel) of a bilinear read.
struct Quad {
    std::size_t p00, p10, p01, p11; // p<column><row>
    // Weights of the second column (fx) and the second row (fy), 0..16384.
    int fx, fy;
};

// Widens to size_t before multiplying, so offsets of large images do not overflow int. Example
// with width 4, columns 1 and 2, rows 0 and 1: p00 = 3, p10 = 6, p01 = 15, p11 = 18.
inline Quad makeQuad(const Axis &ax, const Axis &ay, int width)
{
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t r0 = static_cast<std::size_t>(ay.i0) * w;
    const std::size_t r1 = static_cast<std::size_t>(ay.i1) * w;
    Quad q;
    q.p00 = (r0 + static_cast<std::size_t>(ax.i0)) * 3;
    q.p10 = (r0 + static_cast<std::size_t>(ax.i1)) * 3;
    q.p01 = (r1 + static_cast<std::size_t>(ax.i0)) * 3;
    q.p11 = (r1 + static_cast<std::size_t>(ax.i1)) * 3;
    q.fx = ax.f;
    q.fy = ay.f;
    return q;
}

// Down both columns first, then across; >> 14 after each step (16-bit data).
inline int lerp16(const unsigned short *s, const Quad &q, int ch)
{
    // The two weights sum to 16384, so the sum is at most 65535 x 16384 and fits a 32-bit int;
    // this relies on weights staying within 0..16384. Example: 1000 and 3000 with weight 4096 give
    // 1500.
    const int c0 = (s[q.p00 + ch] * (16384 - q.fy) + s[q.p01 + ch] * q.fy) >> 14;
    const int c1 = (s[q.p10 + ch] * (16384 - q.fy) + s[q.p11 + ch] * q.fy) >> 14;
    return (c0 * (16384 - q.fx) + c1 * q.fx) >> 14;
}

// 8-bit data: the first shift is 6, which yields the 16-bit scale.
inline int lerp8(const unsigned char *s, const Quad &q, int ch)
{
    // 255 becomes 255 x 256 = 65280 here, the same scale MP_fetchTexel8Clip produces, so 8-bit
    // white reads as about 0.996 on the 0..1 scale.
    const int c0 = (s[q.p00 + ch] * (16384 - q.fy) + s[q.p01 + ch] * q.fy) >> 6;
    const int c1 = (s[q.p10 + ch] * (16384 - q.fy) + s[q.p11 + ch] * q.fy) >> 6;
    return (c0 * (16384 - q.fx) + c1 * q.fx) >> 14;
}

// The overloads let lerpFloat3 pick the right first shift from the texel type.
inline int lerp(const unsigned short *s, const Quad &q, int ch) { return lerp16(s, q, ch); }
inline int lerp(const unsigned char *s, const Quad &q, int ch) { return lerp8(s, q, ch); }

// The three channels at the quad on the 0..1 scale.
template <typename Texel> inline MP_float3 lerpFloat3(const Texel *s, const Quad &q)
{
    return MP_float3{lerp(s, q, 0) * MP_INV65535, lerp(s, q, 1) * MP_INV65535, lerp(s, q, 2) * MP_INV65535};
}

// The three channels at the quad on the 16-bit scale.
inline void lerpInt3(const unsigned short *s, const Quad &q, int *r, int *g, int *b)
{
    *r = lerp16(s, q, 0);
    *g = lerp16(s, q, 1);
    *b = lerp16(s, q, 2);
}

inline Quad clipQuad(float x, float y, int width, int height)
{
    return makeQuad(clampAxis(x, width), clampAxis(y, height), width);
}

inline Quad wrapQuad(float x, float y, int width, int height)
{
    return makeQuad(wrapAxis(x, width), wrapAxis(y, height), width);
}

// Truncates instead of rounding: 2.0 up to just under 3.0 all read pixel 2.
inline int nearestClip(float x, int size)
{
    return static_cast<int>(clampPos(x, size));
}

inline int nearestWrap(float x, int size)
{
    // wrapReduce has limited x to ten sizes either way, so the conversion fits and the loops below
    // take about ten steps at most.
    int i = static_cast<int>(wrapReduce(x, size));
    while (i < 0)
        i += size;
    while (i >= size)
        i -= size;
    return i;
}

// One pixel of a zoomed row: rows r0/r1 (element offsets) with weight fy,
// columns c0/c1 (element offsets within the row) with weight fx.
inline void zoomPixel(const unsigned short *src, std::size_t r0, std::size_t r1, int fy,
                      std::size_t c0, std::size_t c1, int fx, unsigned short *out)
{
    // Same arithmetic as lerp16, with row and column offsets kept apart so that callers can
    // compute the row pair once and take the columns from a table.
    for (int ch = 0; ch < 3; ++ch) {
        const int a = (src[r0 + c0 + ch] * (16384 - fy) + src[r1 + c0 + ch] * fy) >> 14;
        const int b = (src[r0 + c1 + ch] * (16384 - fy) + src[r1 + c1 + ch] * fy) >> 14;
        out[ch] = static_cast<unsigned short>((a * (16384 - fx) + b * fx) >> 14);
    }
}

// The vertical half of a zoomed read, identical for every pixel of an output row.
struct RowPair {
    std::size_t r0, r1;
    int fy;
};

// n serves as the source row length here as well as the number of pixels written, so the source
// must be exactly n pixels wide.
inline RowPair zoomRowPair(float y, int n, int height)
{
    const Axis ay = clampAxisZoom(y, height, zoomTable);
    const std::size_t stride = static_cast<std::size_t>(n) * 3;
    return RowPair{static_cast<std::size_t>(ay.i0) * stride, static_cast<std::size_t>(ay.i1) * stride, ay.f};
}

// The position is stepped by repeated addition, exactly as MP_calcZoomColumnTable does, so both
// forms accumulate the same rounding. skipOutside tests columns only; a row position outside the
// image is still clamped. out must not overlap the source rows, since each pixel is written before
// the next one is read.
inline void zoomRow(float x0, float dx, float y, int n, int height, const unsigned short *src,
                    unsigned short *out, bool skipOutside)
{
    const RowPair rp = zoomRowPair(y, n, height);
    const float fn = static_cast<float>(n);
    float x = x0;
    for (int i = 0; i < n; ++i, x += dx) {
        // trunc(x) within 0..n-1 <=> -1 < x < n
        if (skipOutside && !(x > -1.0f && x < fn))
            continue;
        const Axis ax = clampAxisZoom(x, n, zoomTable);
        zoomPixel(src, rp.r0, rp.r1, rp.fy, static_cast<std::size_t>(ax.i0) * 3,
                  static_cast<std::size_t>(ax.i1) * 3, ax.f, out + static_cast<std::size_t>(i) * 3);
    }
}

inline void zoomColumns(float y, int n, int height, const unsigned short *src, unsigned short *out,
                        const int *table, bool checkValid)
{
    const RowPair rp = zoomRowPair(y, n, height);
    for (int i = 0; i < n; ++i) {
        const int *e = table + 4 * i;
        // A column marked outside has no offsets or weight stored, so its entry must not be used;
        // the output pixel keeps its value.
        if (checkValid && e[3] != 1)
            continue;
        zoomPixel(src, rp.r0, rp.r1, rp.fy, static_cast<std::size_t>(e[0]), static_cast<std::size_t>(e[1]),
                  e[2], out + static_cast<std::size_t>(i) * 3);
    }
}

// --- natural cubic spline ----------------------------------------------------------
// Arrays are 1-based like the construction: index 0 is a filler.
#define MP_SPLINE_MAXPOINTS 500

// Segment i starts at knot xp[i]; with t = x - xp[i] its value is a + b t + c t^2 + d t^3.
// Segments 1 to 5 lie between knots, 6 covers everything past the last one.
struct SixPointSpline {
    float a[7], b[7], c[7], d[7], xp[7];
};

// Knots with zero distance are given 0.001 before anything divides by them:
// for distinct knots the construction is unchanged, for coinciding ones the
// curve stays finite instead of turning into NaN.
inline float nonZero(float v)
{
    return v == 0.0f ? 0.001f : v;
}

// Only the four inner knots are variable; the outer two are fixed just outside 0..1, at -0.01 and
// 1.01, which is why the public functions ignore x1 and x6. y[0] belongs to knot 1. Slot 0 of the
// result takes no part in the solve.
void buildSixPoint(float x2, float x3, float x4, float x5, const float y[6], SixPointSpline &s)
{
    float *a = s.a, *b = s.b, *c = s.c, *d = s.d, *xp = s.xp;
    float T[7], Ta[7], Tl[7], Tu[7], Tz[7];
    xp[0] = -0.02f;
    xp[1] = -0.01f;
    xp[2] = x2;
    xp[3] = x3;
    xp[4] = x4;
    xp[5] = x5;
    xp[6] = 1.01f;
    a[0] = b[0] = c[0] = d[0] = 0.0f;
    for (int i = 1; i <= 6; ++i)
        a[i] = y[i - 1];
    T[0] = 0.0f;
    for (int i = 1; i <= 5; ++i)
        T[i] = nonZero(xp[i + 1] - xp[i]);
    // Right side of the tridiagonal system for c: three times the change of slope at knot i, put
    // over one common denominator. With unit spacing and values 0, 1, 0 it is 3 x (0 - 2 + 0) =
    // -6.
    for (int i = 2; i <= 5; ++i)
        Ta[i] = 3.0f * (a[i + 1] * T[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * T[i])
              / (T[i] * T[i - 1]);
    // These start values force c[1] = 0, the natural condition of no curvature at the first knot;
    // c[6] = 0 below does the same at the last.
    Tl[1] = 1.0f;
    Tu[1] = 0.0f;
    Tz[1] = 0.0f;
    // Forward elimination: row i uses Tu and Tz of row i - 1, so the order must be ascending.
    for (int i = 2; i <= 5; ++i) {
        Tl[i] = nonZero(2.0f * (xp[i + 1] - xp[i - 1]) - T[i - 1] * Tu[i - 1]);
        Tu[i] = T[i] / Tl[i];
        Tz[i] = (Ta[i] - T[i - 1] * Tz[i - 1]) / Tl[i];
    }
    c[6] = 0.0f;
    // Back substitution runs downwards because c[j], b[j] and d[j] all need c[j + 1].
    for (int j = 5; j >= 1; --j) {
        c[j] = Tz[j] - Tu[j] * c[j + 1];
        b[j] = (a[j + 1] - a[j]) / T[j] - T[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * T[j]);
    }
    // With c[6] also 0, the curve stays constant at a[6] beyond the last knot.
    b[6] = d[6] = 0.0f;
}

// Returns the last knot at or below x, so of coinciding knots the later one wins. Anything below
// xp[2], even left of the first knot, falls into segment 1 and continues its cubic.
inline int segmentOf(const SixPointSpline &s, float x)
{
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= s.xp[i])
            idx = i;
    return idx;
}

} // namespace MPS


// --- zoom table --------------------------------------------------------------------------

void MP_UI_CalcZoomTable(int type)
{
    // Type 1 is plain linear weighting; 2 to 6 bend it symmetrically about the middle through s x
    // g, the distance from the centre scaled to -1..1. Example for entry 191: type 1 stores 12271,
    // type 2 stores 13973 because the square root steepens the centre. Any other type stores
    // zeros, which turns zoom reads into reads of the first sample.
    const float pi = 3.14159265f;
    for (int i = 0; i < 256; ++i) {
        const float a = static_cast<float>(i) / 255.0f;
        const float b = a - 0.5f;
        const float s = 2.0f * fabsf(b);
        const float g = MP_signf(b);
        float w;
        switch (type) {
        case 1: w = a; break;
        case 2: w = (sqrtf(s) * g + 1.0f) / 2.0f; break;
        case 3: w = (powf(s, 0.333f) * g + 1.0f) / 2.0f; break;
        case 4: w = (sinf(b * pi) + 1.0f) / 2.0f; break;
        case 5: w = (sinf(sqrtf(s) * g * pi / 2.0f) + 1.0f) / 2.0f; break;
        case 6: w = (sinf(powf(s, 0.333f) * g * pi / 2.0f) + 1.0f) / 2.0f; break;
        default: w = 0.0f; break;
        }
        // Keeps the weights within 0..16384, which the integer interpolation needs to stay in
        // range.
        w = MP_clampf(w, 0.0f, 1.0f);
        MPS::zoomTable[i] = static_cast<int>(w * 16384.0f);
    }
    if (MP_UI_GetVerbose() == 1) {
        printf("MP_UI_CalcZoomTable: %d\r\n", type);
        fflush(stdout);
    }
}

const int *MP_getZoomTable()
{
    // Hands out the live table, not a copy: a later MP_UI_CalcZoomTable call changes what the
    // pointer shows.
    return MPS::zoomTable;
}

// --- nearest fetches ----------------------------------------------------------------------

void MP_fetchTexel8Clip(float x, float y, int width, int height, const unsigned char *src, int *r, int *g,
                        int *b)
{
    // Multiplying by 256 puts the bytes on the same scale as the bilinear 8-bit reads, up to
    // 65280.
    const std::size_t o = (static_cast<std::size_t>(MPS::nearestClip(y, height)) * static_cast<std::size_t>(width)
                           + static_cast<std::size_t>(MPS::nearestClip(x, width))) * 3;
    *r = src[o] * 256;
    *g = src[o + 1] * 256;
    *b = src[o + 2] * 256;
}

void MP_fetchTexel16Clip(float x, float y, int width, int height, const unsigned short *src, int *r, int *g,
                         int *b)
{
    const std::size_t o = (static_cast<std::size_t>(MPS::nearestClip(y, height)) * static_cast<std::size_t>(width)
                           + static_cast<std::size_t>(MPS::nearestClip(x, width))) * 3;
    *r = src[o];
    *g = src[o + 1];
    *b = src[o + 2];
}

MP_float3 MP_fetchTexel16Wrap(float x, float y, int width, int height, const unsigned short *src)
{
    const std::size_t o = (static_cast<std::size_t>(MPS::nearestWrap(y, height)) * static_cast<std::size_t>(width)
                           + static_cast<std::size_t>(MPS::nearestWrap(x, width))) * 3;
    return MP_float3{src[o] * MP_INV65535, src[o + 1] * MP_INV65535, src[o + 2] * MP_INV65535};
}

// --- clamped bilinear, RGB48 ------------------------------------------------------------------

MP_float3 MP_sampleTexel16ClipFloat(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerpFloat3(src, MPS::clipQuad(x, y, width, height));
}

float MP_sampleTexel16ClipRed(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerp16(src, MPS::clipQuad(x, y, width, height), 0) * MP_INV65535;
}

float MP_sampleTexel16ClipGreen(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerp16(src, MPS::clipQuad(x, y, width, height), 1) * MP_INV65535;
}

float MP_sampleTexel16ClipBlue(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerp16(src, MPS::clipQuad(x, y, width, height), 2) * MP_INV65535;
}

void MP_sampleTexel16ClipInt(float x, float y, int width, int height, const unsigned short *src, int *r,
                             int *g, int *b)
{
    MPS::lerpInt3(src, MPS::clipQuad(x, y, width, height), r, g, b);
}

void MP_sampleTexel16ClipShort(float x, float y, int width, int height, const unsigned short *src,
                               unsigned short *r, unsigned short *g, unsigned short *b)
{
    // One quad serves all three channels. The narrowing loses nothing, as a weighted mean of
    // 16-bit values cannot exceed 65535.
    const MPS::Quad q = MPS::clipQuad(x, y, width, height);
    *r = static_cast<unsigned short>(MPS::lerp16(src, q, 0));
    *g = static_cast<unsigned short>(MPS::lerp16(src, q, 1));
    *b = static_cast<unsigned short>(MPS::lerp16(src, q, 2));
}

// Adds to the sums passed in, so the caller sets them to a start value first. From zero, up to
// 32768 full-scale reads fit an int.
void MP_sampleTexel16ClipAdd(float x, float y, int width, int height, const unsigned short *src, int *r,
                             int *g, int *b)
{
    const MPS::Quad q = MPS::clipQuad(x, y, width, height);
    *r += MPS::lerp16(src, q, 0);
    *g += MPS::lerp16(src, q, 1);
    *b += MPS::lerp16(src, q, 2);
}

void MP_sampleTexel16ClipRedGreen(float x, float y, int width, int height, const unsigned short *src,
                                  unsigned short *r, unsigned short *g)
{
    const MPS::Quad q = MPS::clipQuad(x, y, width, height);
    *r = static_cast<unsigned short>(MPS::lerp16(src, q, 0));
    *g = static_cast<unsigned short>(MPS::lerp16(src, q, 1));
}

int MP_sampleTexel16ClipGreenInt(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerp16(src, MPS::clipQuad(x, y, width, height), 1);
}

// --- clamped bilinear, 8-bit RGB -------------------------------------------------------------

MP_float3 MP_sampleTexel8ClipFloat(float x, float y, int width, int height, const unsigned char *src)
{
    return MPS::lerpFloat3(src, MPS::clipQuad(x, y, width, height));
}

void MP_sampleTexel8ClipFloat2(float x, float y, int width, int height, const unsigned char *src, float *r,
                               float *g)
{
    const MPS::Quad q = MPS::clipQuad(x, y, width, height);
    *r = MPS::lerp8(src, q, 0) * MP_INV65535;
    *g = MPS::lerp8(src, q, 1) * MP_INV65535;
}

int MP_sampleTexel8ClipGreen(float x, float y, int width, int height, const unsigned char *src)
{
    // Returns 0..65280, not 0..255.
    return MPS::lerp8(src, MPS::clipQuad(x, y, width, height), 1);
}

// --- wrapped bilinear -----------------------------------------------------------------------------

MP_float3 MP_sampleTexel16WrapFloat(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerpFloat3(src, MPS::wrapQuad(x, y, width, height));
}

void MP_sampleTexel16WrapInt(float x, float y, int width, int height, const unsigned short *src, int *r,
                             int *g, int *b)
{
    MPS::lerpInt3(src, MPS::wrapQuad(x, y, width, height), r, g, b);
}

float MP_sampleTexel16WrapGreenFloat(float x, float y, int width, int height, const unsigned short *src)
{
    return MPS::lerp16(src, MPS::wrapQuad(x, y, width, height), 1) * MP_INV65535;
}

MP_float3 MP_sampleTexel8WrapFloat(float x, float y, int width, int height, const unsigned char *src)
{
    return MPS::lerpFloat3(src, MPS::wrapQuad(x, y, width, height));
}

float MP_sampleTexel8WrapGreenFloat(float x, float y, int width, int height, const unsigned char *src)
{
    return MPS::lerp8(src, MPS::wrapQuad(x, y, width, height), 1) * MP_INV65535;
}

int MP_sampleTexel8WrapGreen(float x, float y, int width, int height, const unsigned char *src)
{
    return MPS::lerp8(src, MPS::wrapQuad(x, y, width, height), 1);
}

// Both textures are read through one quad and so must share width and height. The second texture's
// green is not read.
void MP_sampleTexturePair8WrapAdd(float x, float y, int width, int height, const unsigned char *tex1,
                                  const unsigned char *tex2, int *r, int *g, int *b, int *r2, int *b2)
{
    const MPS::Quad q = MPS::wrapQuad(x, y, width, height);
    *r += MPS::lerp8(tex1, q, 0);
    *g += MPS::lerp8(tex1, q, 1);
    *b += MPS::lerp8(tex1, q, 2);
    *r2 += MPS::lerp8(tex2, q, 0);
    *b2 += MPS::lerp8(tex2, q, 2);
}

// --- zoom-table reads -------------------------------------------------------------------------------

void MP_sampleTexel16ZoomTable(float x, float y, int width, int height, const unsigned short *src,
                               unsigned short *r, unsigned short *g, unsigned short *b)
{
    // Both axes take their weight from the zoom table, so changing the table type alters
    // horizontal and vertical blending together.
    const MPS::Quad q = MPS::makeQuad(MPS::clampAxisZoom(x, width, MPS::zoomTable), MPS::clampAxisZoom(y, height, MPS::zoomTable), width);
    *r = static_cast<unsigned short>(MPS::lerp16(src, q, 0));
    *g = static_cast<unsigned short>(MPS::lerp16(src, q, 1));
    *b = static_cast<unsigned short>(MPS::lerp16(src, q, 2));
}

void MP_sampleRow16ZoomTable(float x0, float dx, float y, int n, int height, const unsigned short *src,
                             unsigned short *out)
{
    MPS::zoomRow(x0, dx, y, n, height, src, out, false);
}

// Output pixels whose column lies outside the row are left untouched, so the caller decides
// beforehand what they hold.
void MP_sampleRow16ZoomTableAlt(float x0, float dx, float y, int n, int height, const unsigned short *src,
                                unsigned short *out)
{
    MPS::zoomRow(x0, dx, y, n, height, src, out, true);
}

// Lets the horizontal work be done once and reused for every row with the same x0 and dx. table
// needs 4 x n ints: left offset, right offset, weight, and a flag that is 1 inside the row.
void MP_calcZoomColumnTable(float x0, float dx, int n, int *table)
{
    const float fn = static_cast<float>(n);
    float x = x0;
    for (int i = 0; i < n; ++i, x += dx) {
        int *e = table + 4 * i;
        if (!(x > -1.0f && x < fn)) {
            // Only the flag is written here; the other three ints keep whatever the table held.
            e[3] = 0;
            continue;
        }
        // Same weights as the clamped row read, so both forms give one result
        // (a position in (-1, 0) reads column 0 alone).
        const MPS::Axis ax = MPS::clampAxisZoom(x, n, MPS::zoomTable);
        // Stored as element offsets, three per pixel, because zoomPixel adds them to the row
        // offset directly.
        e[0] = ax.i0 * 3;
        e[1] = ax.i1 * 3;
        e[2] = ax.f;
        e[3] = 1;
    }
}

// Does not look at the flag, so every column of the table must lie inside the row; tables with
// outside columns belong to the Alt form.
void MP_sampleRow16ZoomColumns(float y, int n, int height, const unsigned short *src, unsigned short *out,
                               const int *table)
{
    MPS::zoomColumns(y, n, height, src, out, table, false);
}

void MP_sampleRow16ZoomColumnsAlt(float y, int n, int height, const unsigned short *src, unsigned short *out,
                                  const int *table)
{
    MPS::zoomColumns(y, n, height, src, out, table, true);
}

// --- six-point curve ----------------------------------------------------------------------------------

float MP_cubicSplineCPU(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                        float y2, float y3, float y4, float y5, float y6, int clamp)
{
    (void)x1;
    (void)x6;
    // A flat curve is returned exactly as given, without solving and before clamp is looked at.
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const float y[6] = {y1, y2, y3, y4, y5, y6};
    MPS::SixPointSpline s;
    // The whole system is solved on every call; for many positions on one curve MP_fillSplineTable
    // solves once per range.
    MPS::buildSixPoint(x2, x3, x4, x5, y, s);
    const int i = MPS::segmentOf(s, x);
    const float t = x - s.xp[i];
    const float v = s.a[i] + s.b[i] * t + s.c[i] * t * t + s.d[i] * t * t * t;
    return clamp ? MP_clampf(v, 0.0f, 1.0f) : v;
}

void MP_calcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                               float y2, float y3, float y4, float y5, float y6, MP_Params *out)
{
    (void)x1;
    (void)x6;
    if (!out)
        return;
    const float y[6] = {y1, y2, y3, y4, y5, y6};
    MPS::SixPointSpline s;
    MPS::buildSixPoint(x2, x3, x4, x5, y, s);
    // Copies all seven slots, filler included, so an evaluator can keep the 1-based segment
    // numbers.
    for (int i = 0; i < 7; ++i) {
        out->a[i] = s.a[i];
        out->b[i] = s.b[i];
        out->c[i] = s.c[i];
        out->d[i] = s.d[i];
        out->xp[i] = s.xp[i];
    }
}

void MP_fillSplineTable(int start, int end, float *table, float x1, float x2, float x3, float x4, float x5,
                        float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    (void)x1;
    (void)x6;
    // start and end are absolute table indices, entry i standing for x = i / 65535. Each call
    // solves its own spline and writes only start .. end - 1, so disjoint ranges do not depend on
    // one another.
    if (!table || start >= end)
        return;
    const float y[6] = {y1, y2, y3, y4, y5, y6};
    MPS::SixPointSpline s;
    MPS::buildSixPoint(x2, x3, x4, x5, y, s);
    // A range may begin in mid-table, so the first segment is looked up; after that x only rises
    // and the index only moves forward, which relies on ascending knots.
    int idx = MPS::segmentOf(s, static_cast<float>(start) * MP_INV65535);
    for (int i = start; i < end; ++i) {
        const float x = static_cast<float>(i) * MP_INV65535;
        while (idx < 6 && x >= s.xp[idx + 1])
            ++idx;
        const float t = x - s.xp[idx];
        const float v = ((s.d[idx] * t + s.c[idx]) * t + s.b[idx]) * t + s.a[idx];
        table[i] = MP_clampf(v, 0.0f, 1.0f);
    }
}

int MP_calcCubicSplineTable(float x0, float x1, int count, float *out, int n, const float *xs,
                            const float *ys)
{
    // out must hold count + 1 floats, as both ends are written. The upper limit on n matches the
    // fixed arrays below.
    if (!out || !xs || !ys || n < 2 || n > MP_SPLINE_MAXPOINTS || count < 0)
        return -2;
    // 1-based working arrays as in the construction.
    float a[MP_SPLINE_MAXPOINTS + 1], b[MP_SPLINE_MAXPOINTS + 1], c[MP_SPLINE_MAXPOINTS + 1],
        d[MP_SPLINE_MAXPOINTS + 1], xp[MP_SPLINE_MAXPOINTS + 1], T[MP_SPLINE_MAXPOINTS + 1],
        Tu[MP_SPLINE_MAXPOINTS + 1], Tz[MP_SPLINE_MAXPOINTS + 1];
    for (int i = 1; i <= n; ++i) {
        xp[i] = xs[i - 1];
        a[i] = ys[i - 1];
    }
    T[0] = 0.0f;
    for (int i = 1; i < n; ++i)
        T[i] = MPS::nonZero(xp[i + 1] - xp[i]);
    Tu[1] = 0.0f;
    Tz[1] = 0.0f;
    // The same system as in buildSixPoint. With n = 2 there is no inner knot, the loop does not
    // run, both c are 0 and the curve is a straight line.
    for (int i = 2; i < n; ++i) {
        const float Ta = 3.0f * (a[i + 1] * T[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * T[i])
                       * (1.0f / (T[i] * T[i - 1]));
        const float Tl = MPS::nonZero(2.0f * (xp[i + 1] - xp[i - 1]) - T[i - 1] * Tu[i - 1]);
        const float invTl = 1.0f / Tl;
        Tu[i] = T[i] * invTl;
        Tz[i] = (Ta - T[i - 1] * Tz[i - 1]) * invTl;
    }
    c[n] = 0.0f;
    for (int j = n - 1; j >= 1; --j) {
        c[j] = Tz[j] - Tu[j] * c[j + 1];
        const float invT = 1.0f / T[j];
        b[j] = (a[j + 1] - a[j]) * invT - T[j] * (c[j + 1] + 2.0f * c[j]) * 0.333333f;
        d[j] = (c[j + 1] - c[j]) * invT * 0.333333f;
    }
    // Past the last knot the curve holds the last ys value.
    b[n] = d[n] = 0.0f;

    // For x0 = 0, x1 = 1 and count = 4 the entries stand for 0, 0.25, 0.5, 0.75 and 1.
    const float h = (x1 - x0) * (1.0f / static_cast<float>(count));
    float x = x0;
    int idx = 1;
    for (int k = 0; k <= count; ++k, x += h) {
        // The segment index never goes back, so xs must ascend and x1 must not be below x0.
        while (idx < n && x >= xp[idx + 1])
            ++idx;
        const float t = x - xp[idx];
        float v = ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
        // Limited from below only; values above 1 are kept, unlike in MP_fillSplineTable.
        if (v < 0.0f)
            v = 0.0f;
        out[k] = v;
    }
    return 0;
}

// --- luminance band workers ----------------------------------------------------------------------------------

void MP_calcLuminancePlaneWorker(TaskFuncParams job)
{
    const MP_LuminanceJobState *st = static_cast<const MP_LuminanceJobState *>(job.shared);
    const MP_Params *prm = job.params;
    if (!st || !prm || !st->src || !st->luminance)
        return;
    const std::size_t width = static_cast<std::size_t>(st->width);
    // The product form needs both a smoothed image and a pre-pass flag value above 0; otherwise
    // the plane is a weighted sum of the channels.
    const bool product = st->smoothed && MP_UI_GetPrePassFlags() > 0;
    // Weights in 14-bit fixed point, 0.25 becoming 4096. Non-negative weights that sum to at most
    // 1 keep the result within 16 bits.
    const int wr = static_cast<int>(prm->lumr * 16384.0f);
    const int wg = static_cast<int>(prm->lumg * 16384.0f);
    const int wb = static_cast<int>(prm->lumb * 16384.0f);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        const unsigned short *s = st->src + row * 3;
        unsigned short *l = st->luminance + row;
        if (product) {
            const unsigned short *m = st->smoothed + row * 3;
            for (std::size_t i = 0; i < width; ++i, s += 3, m += 3) {
                // Up to three full-scale products: 64-bit sum, limited to 16 bits.
                const uint64_t sum = static_cast<uint64_t>(s[0]) * m[0] + static_cast<uint64_t>(s[1]) * m[1]
                                   + static_cast<uint64_t>(s[2]) * m[2];
                // Example: 30000 in each channel of s and 10000 in each of m sum to 900000000 and
                // give 27465. Full scale everywhere would give 393204, hence the limit.
                const uint64_t v = sum >> 15;
                l[i] = static_cast<unsigned short>(v > 65535u ? 65535u : v);
            }
        } else {
            for (std::size_t i = 0; i < width; ++i, s += 3)
                l[i] = static_cast<unsigned short>((s[0] * wr + s[1] * wg + s[2] * wb) >> 14);
        }
    }
}

void MP_applyLuminanceMaskWorker(TaskFuncParams job)
{
    const MP_LuminanceJobState *st = static_cast<const MP_LuminanceJobState *>(job.shared);
    const MP_Params *prm = job.params;
    // The luminance and processed planes must already be filled for these rows; src is then
    // modified in place.
    if (!st || !prm || !st->src || !st->luminance || !st->processed || !st->curve)
        return;
    const int width = st->width;
    const int w = st->maskWeight;
    const float *Tc = st->curve;
    const bool geometry = prm->geometry_needed != 0;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        unsigned short *s = st->src + row * 3;
        const unsigned short *L = st->luminance + row;
        const unsigned short *P = st->processed + row;
        for (int x = 0; x < width; ++x, s += 3) {
            float o = 1.0f;
            if (geometry) {
                o = MP_getGeometryOpacity(x, y, width, st->height, st->geometryRow, prm);
                if (!(o > 0.0f)) {
                    for (int ch = 0; ch < 3; ++ch)
                        s[ch] = static_cast<unsigned short>(s[ch] * MP_INV65535 * 65535.0f);
                    continue;
                }
            }
            // Luminance indexes the curve directly, so the curve needs 65536 entries. With curve
            // values in 0..1, k is at most 16383 and k x P still fits an int.
            const int k = static_cast<int>(Tc[L[x]] * 16383.0f);
            // Already multiplied by w, the mask's share of the blend below: w = 0 keeps the source
            // value, w = 16384 replaces it by the curve-scaled processed value, the same for all
            // three channels.
            const int m = ((k * P[x]) >> 14) * w;
            for (int ch = 0; ch < 3; ++ch) {
                const int v = s[ch];
                const int vm = (v * (16384 - w) + m) >> 14;
                // Geometry opacity mixes original and masked value: v = 40000, vm = 20000 and o =
                // 0.25 give about 35000. Without geometry o stays 1 and vm is taken alone.
                const float f = (1.0f - o) * (v * MP_INV65535) + o * (vm * MP_INV65535);
                s[ch] = static_cast<unsigned short>(f * 65535.0f);
            }
        }
    }
}
