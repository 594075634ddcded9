/*
 * Band-parallel building blocks for Grey16 masks: blending, smoothing, stretching, inverting,
 * merging and displaying. Each public function checks its planes, fills a PlaneJob on its stack
 * and runs a row worker over bands of the picture. Workers write only the rows or the slot of
 * their own band, so they need no locks. The stretch and the wrapping blur also use static
 * storage, so calls of those must not overlap.
 */
#include "engine/masks/MP_maskprimitives.h"

#include "engine/shared/MP_blur.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {
namespace mpmaskprim {

struct PlaneJob {
    int width = 0;
    unsigned short *mask = nullptr;
    const unsigned short *other = nullptr; // second mask or earlier image
    unsigned short *image = nullptr;
    int strength = 0;
    // One slot per band, indexed by the band's number, for the search of the smallest and largest
    // value.
    int *minima = nullptr;
    int *maxima = nullptr;
};

// Rebuilt by every stretch; holds nothing from one call to the next.
int s_stretchTable[65536];

inline std::size_t rowStart(int y, int width) { return std::size_t(y) * std::size_t(width); }

// The weights add up to 16384, so pixels equal in both images come out unchanged. A full mask
// gives m = 16383 and still lets 1/16384 of the earlier image through: 60000 over 0 becomes 59996.
void blendRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const PlaneJob *>(job.shared);
    const std::size_t first = rowStart(job.ystart, st.width), end = rowStart(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned m = unsigned(st.other[i]) >> 2; // mask, 0..16383
        unsigned short *r = st.image + i * 3;
        const unsigned short *e = job.buf1 ? static_cast<const unsigned short *>(job.buf1) + i * 3 : nullptr;
        for (int c = 0; c < 3; ++c)
            r[c] = (unsigned short)((unsigned(r[c]) * m + unsigned(e[c]) * (16384u - m)) >> 14);
    }
}

void minMaxRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const PlaneJob *>(job.shared);
    int lo = 65535, hi = 0;
    const std::size_t first = rowStart(job.ystart, st.width), end = rowStart(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i) {
        const int v = st.mask[i];
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    st.minima[job.index] = lo;
    st.maxima[job.index] = hi;
}

// The band fields are reused here: xstart carries the smallest mask value, xend the range, and the
// rows are table entries. With 10000 to 30000, entry 20000 becomes 4 x (16383 x 10000 / 20000) =
// 32764. The largest value maps to 65532, not 65535, as the result moves in steps of 4.
void stretchTableRows(TaskFuncParams job)
{
    const int lo = job.xstart, range = job.xend;
    for (int i = job.ystart; i < job.yend; ++i)
        s_stretchTable[i] = MP_clamp(4 * (16383 * (i - lo) / range), 0, 65535);
}

void stretchRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const PlaneJob *>(job.shared);
    const std::size_t first = rowStart(job.ystart, st.width), end = rowStart(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i)
        st.mask[i] = (unsigned short)s_stretchTable[st.mask[i]];
}

void invertRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const PlaneJob *>(job.shared);
    const std::size_t first = rowStart(job.ystart, st.width), end = rowStart(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i)
        st.mask[i] = (unsigned short)(65535 - st.mask[i]);
}

void combineRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const PlaneJob *>(job.shared);
    const std::size_t first = rowStart(job.ystart, st.width), end = rowStart(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i)
        if (st.other[i] < st.mask[i])
            st.mask[i] = st.other[i];
}

// Lays the mask as grey over all three channels. At strength 8192 a channel of 20000 under a mask
// value of 60000 becomes 40000; at 16384 only the mask is seen.
void showRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const PlaneJob *>(job.shared);
    const unsigned s = unsigned(st.strength);
    const std::size_t first = rowStart(job.ystart, st.width), end = rowStart(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned m = st.other[i];
        unsigned short *px = st.image + i * 3;
        for (int c = 0; c < 3; ++c)
            px[c] = (unsigned short)((unsigned(px[c]) * (16384u - s) + m * s) >> 14);
    }
}

inline bool usable(const void *plane, int width, int height) { return plane && width >= 1 && height >= 1; }

int threads() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

int bandsFor(int width, int height) { return MP_maskBandCount(width, height, threads()); }

// Blurs the mask in place. A radius below 1 or NaN leaves it alone, exactly 1 gives one pass and
// anything above gives two. The fraction is cut off for the ordinary blurs, so 1.5 means size 1 in
// two passes.
void smooth(unsigned short *mask, int width, int height, float radius, unsigned short *work)
{
    if (!usable(mask, width, height) || !(radius >= 1.0f))
        return;
    const int passes = radius > 1.0f ? 2 : 1;
    // Capped before the conversion, since a float too large for an int has no defined result.
    const int size = radius < 65535.0f ? int(radius) : 65535;
    if (MP_UI_GetPanoramaMode() != 0) {
        // The wrapping blur reads its size and passes from a parameter block.
        static MP_Params block;
        // The block is kept between calls, so it is cleared before the two values are set. The
        // caller's work buffer is not used on this path.
        std::memset(&block, 0, sizeof block);
        block.p[0][0] = radius < 65535.0f ? radius : 65535.0f;
        block.p[1][0] = float(passes);
        MP_BlurUnsignedShortBufferParamsWrap(width, height, mask, mask, 2, 2, &block);
    } else if (work) {
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(size, passes, width, height, mask, mask, 2, 2, work);
    } else {
        MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 2, 2);
    }
}

} // namespace mpmaskprim
} // namespace

// Limits the bands on small pictures, where starting more of them costs more than it saves. The
// limits rise with the size and the first that applies wins: 600 x 400 pixels with 32 threads get
// 8 bands, 1000 x 1000 with 64 threads get 32.
int MP_maskBandCount(int width, int height, int c)
{
    const long long P = (long long)width * (long long)height;
    c = MP_clamp(c, 1, 64);
    if (c > 8 && P < 250000)
        return 8;
    if (c > 12 && P < 500000)
        return 12;
    if (c > 16 && P < 1000000)
        return 16;
    if (c > 32 && P < 1500000)
        return 32;
    return c;
}

// Turns a slider with its neutral point at 0.5 into a signed amount, squared for fine control near
// the middle: 0.75 gives 0.25, 0.25 gives -0.25, and 0 and 1 give -1 and 1. NaN is neutral.
float MP_maskLuminanceAmount(float p)
{
    if (!(p == p))
        return 0.0f;
    const float d = (MP_clampf(p, 0.0f, 1.0f) - 0.5f) * 2.0f;
    return MP_signf(d) * d * d;
}

void MP_blendWithOriginalByMask(int width, int height, const unsigned short *earlier, unsigned short *result,
                                const unsigned short *mask)
{
    using namespace mpmaskprim;
    if (!earlier || !result || !mask || width < 1 || height < 1)
        return;
    PlaneJob st;
    st.width = width;
    st.image = result;
    st.other = mask;
    TaskFuncParams job{};
    job.shared = &st;
    // The earlier image travels in the job, not in PlaneJob; the worker only reads it, so the cast
    // does no harm.
    job.buf1 = const_cast<unsigned short *>(earlier);
    MP_runBands(&blendRows, job, height, threads());
}

void MP_smoothMask(unsigned short *mask, int width, int height, float radius)
{
    mpmaskprim::smooth(mask, width, height, radius, nullptr);
}

void MP_smoothMaskWithBuffer(unsigned short *mask, int width, int height, float radius, unsigned short *work)
{
    mpmaskprim::smooth(mask, width, height, radius, work);
}

// Stretches the mask to 0 to 65532 in three steps, each needing the finished result of the one
// before: extremes per band, table, lookup.
void MP_normalizeMask(unsigned short *mask, int width, int height, const MP_Params *)
{
    using namespace mpmaskprim;
    if (!usable(mask, width, height))
        return;
    const int bands = MP_maskBandCount(width, height, MP_min(64, threads()));
    int minima[64], maxima[64];
    // Neutral start values, so a slot that no band writes cannot affect the merged extremes.
    for (int i = 0; i < 64; ++i) {
        minima[i] = 65535;
        maxima[i] = 0;
    }
    PlaneJob st;
    st.width = width;
    st.mask = mask;
    st.minima = minima;
    st.maxima = maxima;
    MP_runRowBands(&minMaxRows, &st, height, bands);
    int lo = 65535, hi = 0;
    for (int i = 0; i < bands; ++i) {
        lo = MP_min(lo, minima[i]);
        hi = MP_max(hi, maxima[i]);
    }
    // This also keeps the range, the divisor in the table, at 1 or more.
    if (lo >= hi)
        return; // a flat mask stays as it is
    TaskFuncParams table{};
    table.xstart = lo;
    table.xend = hi - lo;
    // The bands here divide the 65536 table entries, not the rows of the picture.
    MP_runBands(&stretchTableRows, table, 65536, threads());
    MP_runRowBands(&stretchRows, &st, height, bands);
}

void MP_invertMask(unsigned short *mask, int width, int height, int flag, const MP_Params *)
{
    using namespace mpmaskprim;
    if (flag == 0 || !usable(mask, width, height))
        return;
    PlaneJob st;
    st.width = width;
    st.mask = mask;
    MP_runRowBands(&invertRows, &st, height, bandsFor(width, height));
}

// Keeps the smaller value of each pair in target; mask is left as it is.
void MP_combineMask(unsigned short *target, const unsigned short *mask, int width, int height, const MP_Params *)
{
    using namespace mpmaskprim;
    if (!mask || !usable(target, width, height))
        return;
    PlaneJob st;
    st.width = width;
    st.mask = target;
    st.other = mask;
    MP_runRowBands(&combineRows, &st, height, bandsFor(width, height));
}

void MP_showMask(unsigned short *image, const unsigned short *mask, int width, int height, int strength,
                 const MP_Params *)
{
    using namespace mpmaskprim;
    // Weights of 2 / 16384 or less are treated as off, and the image is not touched.
    if (strength <= 2 || !mask || !usable(image, width, height))
        return;
    PlaneJob st;
    st.width = width;
    st.image = image;
    st.other = mask;
    // A larger strength would make the unsigned weight 16384 - s wrap round in showRows.
    st.strength = MP_min(strength, 16384);
    MP_runRowBands(&showRows, &st, height, bandsFor(width, height));
}
