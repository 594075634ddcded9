#pragma once
// Pieces the smoothing, contrast and glow operators share (besides those of
// frames/MP_lensframe.h: layer row, geometry preparation, stop test and the
// final copy of a scratch result): the difference tables of a given epsilon
// or exponent and the geometry test of a masked worker. The window fields of
// the neighbourhood record are set in neighbourhood/MP_nbhwindowframe.h.
#include "engine/frames/MP_nbhtoolkit.h"

#include <cstddef>
#include <type_traits>

namespace mp_nbhsmooth {

using mp_nbh::kInv65535;

// Entries [first, end) of a difference table of 131072 floats: 1 / (j / 65535
// + eps) at d = j and d = -1 - j (index d + 65536).
void fillDiffInverse(float *table, int first, int end, float eps);
// Entries [first, end) likewise: (j / 65535)^e.
void fillDiffPower(float *table, int first, int end, float e);

// The band's table entries, held to 0..65536.
inline void tableRange(const TaskFuncParams &job, int *first, int *end)
{
    *first = MP_clamp(job.ystart, 0, 65536);
    *end = MP_clamp(job.yend, 0, 65536);
}

// The band's table entries with the masking curve of `curveRow` filled over
// them; false for a band without entries (nothing filled).
inline bool curveTableRange(const TaskFuncParams &job, int *first, int *end, int curveRow = 2)
{
    tableRange(job, first, end);
    if (*end <= *first)
        return false;
    mp_nbh::fillCurveFromRow(*first, *end, MP_curveTable, job.params, curveRow);
    return true;
}

// The three channels of a pixel written unchanged.
inline void copyPixel(unsigned short *out, const unsigned short *from)
{
    const unsigned short r = from[0], g = from[1], b = from[2];
    out[0] = r;
    out[1] = g;
    out[2] = b;
}

// A window without samples (the step missing every row near the top) has no
// average: the pixel keeps its value. True when that is so (c copied to out).
inline bool keptWithoutSamples(float weightSum, const unsigned short *c, unsigned short *out)
{
    if (weightSum > 0.0f)
        return false;
    copyPixel(out, c);
    return true;
}

// Every pixel of a worker's band, row by row: pixel(x, y, at, c, out) with
// the pixel's index and its pixels in the family state's source and
// destination.
template <class Pixel>
inline void bandPixels(const TaskFuncParams &job, Pixel &&pixel)
{
    const MP_FamilyState &st = mp_nbh::frameOf(job);
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            pixel(x, y, at, st.source + at * 3, st.destination + at * 3);
        }
    }
}

// Geometry opacity of a masked worker's pixel: 1 without geometry. False
// when the pixel lies outside (it is then rewritten from orig).
inline bool geometryOpacity(const MP_Params *params, int x, int y, int width, int height, int row, float *t)
{
    *t = 1.0f;
    if (!params || params->geometry_needed == 0)
        return true;
    *t = MP_getGeometryOpacity(x, y, width, height, row, params);
    return *t > 0.0f;
}

// The integer luminance of a 16-bit pixel: the block's weights in steps of
// 1 / 16384, the weighted sum shifted back.
struct IntLuminance {
    int wr, wg, wb;
    explicit IntLuminance(const MP_Params *params)
        : wr(mp_nbh::safeTrunc(params->lumr * 16384.0f)), wg(mp_nbh::safeTrunc(params->lumg * 16384.0f)),
          wb(mp_nbh::safeTrunc(params->lumb * 16384.0f))
    {
    }
    int operator()(const unsigned short *s) const { return (wr * int(s[0]) + wg * int(s[1]) + wb * int(s[2])) >> 14; }
};

// A plane of the band's rows from the integer luminance of the family
// state's source: plane[at] = value(luminance) for every pixel.
template <class Plane, class Value>
inline void intLuminanceRows(const TaskFuncParams &job, Plane *plane, Value &&value)
{
    const MP_FamilyState &st = mp_nbh::frameOf(job);
    const IntLuminance lum(job.params);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        Plane *out = plane + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3)
            out[x] = value(lum(s));
    }
}

// A masked or plain worker's band, pixel by pixel: pixel(x, y, at, c, out, t)
// as for bandPixels with t the pixel's geometry opacity of `geometryRow` (1
// for a plain worker). A masked worker's pixel outside the geometry is
// rewritten from its value read as floats. A pixel that returns a count has
// written that many pixels from x on (two neighbours at once); otherwise one.
template <bool Masked, class Pixel>
inline void geometryPixels(const TaskFuncParams &job, int geometryRow, Pixel &&pixel)
{
    const MP_FamilyState &st = mp_nbh::frameOf(job);
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *c = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            float t = 1.0f;
            if (Masked && !geometryOpacity(job.params, x, y, w, st.height, geometryRow, &t)) {
                mp_nbh::storePixel(out, mp_nbh::readPixel(c));
                continue;
            }
            if constexpr (std::is_void_v<decltype(pixel(x, y, at, c, out, t))>)
                pixel(x, y, at, c, out, t);
            else
                x += pixel(x, y, at, c, out, t) - 1;
        }
    }
}

// The bilateral sums of a pixel's window: each sample weighs its kernel
// weight times inverse[its plane value] (the centre's row of a difference
// table), added to the weight and the weighted channel sums.
struct ColourSums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    void add(float wt, const unsigned short *n)
    {
        w += wt;
        r += wt * float(n[0]);
        g += wt * float(n[1]);
        b += wt * float(n[2]);
    }
};

inline ColourSums colourSums(int x, int y, const MP_FamilyState &st, const float *inverse)
{
    ColourSums s;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        s.add(inverse[st.luminance[idx]] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx],
              st.source + idx * 3);
    });
    return s;
}

// First and last window rows (offsets from y) that mp_nbh::walkNeighbourhood
// takes without panorama: cut at the top on the step grid, at the bottom.
inline void windowRowsInside(int y, const MP_FamilyState &st, int *first, int *last)
{
    const int r = st.radius, s = st.loopStep;
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1) + s - 1) / s) * s;
    *first = y1;
    *last = y + r >= st.height - 1 ? st.height - 1 - y : r;
}

// Widest row of the window (bounded half-widths of rows -radius..radius):
// a pixel at least that far from both sides has its whole window inside.
inline int windowReach(const MP_FamilyState &st)
{
    int reach = 0;
    for (int dy = -st.radius; dy <= st.radius; ++dy)
        reach = MP_max(reach, st.halfWidth[MP_NBH_KERNEL_MAX + dy]);
    return reach;
}

// Walks the windows of two neighbouring pixels x and x + 1 whose windows lie
// inside the image horizontally (x >= reach, x + 1 + reach <= width - 1, no
// panorama) together: visit(kernelWeight, idx) for each sample of x, whose
// counterpart for x + 1 is idx + 1. Rows and columns are those of
// mp_nbh::walkNeighbourhood in the same order, so each pixel's sums come out
// the same; running the two side by side lets the processor overlap them.
template <class Visit>
inline void walkPairInside(int x, int y, const MP_FamilyState &st, Visit &&visit)
{
    const int s = st.loopStep;
    int y1, y2;
    windowRowsInside(y, st, &y1, &y2);
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const std::size_t rowBase = std::size_t(y + dy) * std::size_t(st.width) + std::size_t(x);
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        for (int dx = -hw; dx <= hw; dx += s)
            visit(kernel[dx], rowBase + std::size_t(std::ptrdiff_t(dx)));
    }
}

inline unsigned short *pixelAt(unsigned short *image, int width, int x, int y)
{
    return image + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
}

} // namespace mp_nbhsmooth
