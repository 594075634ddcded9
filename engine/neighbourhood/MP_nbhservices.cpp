/*
 * Turns a grey16 plane into a detail mask and offers the steps that stretch, blur and invert such
 * a mask in place. Apart from the blur, each step fills a MaskState on its own stack and hands it
 * through job.shared to a row worker run by MP_runRowBands, so that call must not return before
 * its bands are done. The power table behind detailMask is file-wide and outlives the call: a
 * rebuild sets the values that later calls without one go on using.
 */
#include "MP_nbhservices.h"
#include "MP_operatorhelpers.h"

#include "MP_blur.h"
#include "MP_nbhframe.h"
#include "MP_nbhtoolkit.h"
#include "MP_settings.h"
#include "MP_tables.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpnbhservices {

using mp_nbh::kInv65535;

// --- mask services ------------------------------------------------------------------

constexpr int kDetailTableSize = 1 << 19;
int s_detailTable[kDetailTableSize];
float s_detailTableStrength = -1.0f; // no table built yet
float s_detailTableExponent = 1.0f;

struct MaskState {
    int width = 0;
    int height = 0;
    int panorama = 0;
    float strength = 0.0f;
    float brightShare = 0.0f;
    float sign = 1.0f;
    const unsigned short *plane = nullptr;
    unsigned short *mask = nullptr;
    int *minima = nullptr; // per band
    int *maxima = nullptr;
    int low = 0;
    int range = 1;
};

// Entry i is 65535 (i / 2^19)^e: with e = 0.5, entry 131072 stands for a quarter and holds 32767.
void detailTablePart(TaskFuncParams job)
{
    const float e = s_detailTableExponent;
    const float inv = 1.0f / float(kDetailTableSize);
    for (int i = job.ystart; i < job.yend; ++i)
        s_detailTable[i] = int(65535.0f * powf(float(i) * inv, e));
}

void detailRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskState *>(job.shared);
    const int w = st.width;
    const int h = st.height;
    // Floor under the variance, 0.0001 at strength 0 and 0.000001 at strength 1, so a flat area at
    // strength 0 lands on table index 52 rather than 0.
    const float f = ((1.0f - st.strength) * 0.99f + 0.01f) * 0.0001f;
    const float norm = kInv65535 * kInv65535;
    static const float kWeights[3][3] = {{1.0f, 2.0f, 1.0f}, {2.0f, 4.0f, 2.0f}, {1.0f, 2.0f, 1.0f}};
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            float samples[9];
            float weights[9];
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w) {
                        if (!st.panorama)
                            continue;
                        xx = mp_nbh::wrapColumn(xx, w);
                    }
                    samples[n] = float(st.plane[std::size_t(yy) * std::size_t(w) + std::size_t(xx)]);
                    weights[n] = kWeights[dy + 1][dx + 1];
                    ++n;
                }
            }
            // The mean is unweighted; the weights enter only the squared deviations. A corner
            // without wrapping has 4 samples and a weight sum of 9, and dividing by that sum keeps
            // borders comparable with the interior.
            float mean = 0.0f;
            for (int i = 0; i < n; ++i)
                mean += samples[i];
            mean /= float(n);
            float var = 0.0f, wsum = 0.0f;
            for (int i = 0; i < n; ++i) {
                const float d = mean - samples[i];
                var += weights[i] * d * d;
                wsum += weights[i];
            }
            var /= wsum;
            // Maps the variance, scaled to 0..1, onto f..1 and then onto the table; the bit mask
            // keeps the index within its 2^19 entries.
            const int idx = mp_nbh::safeTrunc((var * norm * (1.0f - f) + f) * float(kDetailTableSize)) & 0x7FFFF;
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            int value = s_detailTable[idx];
            const int L = st.plane[at];
            // Both branches add zero or more, so only the upper limit needs a check. With a share
            // of 0.5, L = 49152 adds 16384; with -0.5, L = 0 adds 32767 and L = 32767 adds
            // nothing.
            if (st.brightShare > 0.0f)
                value += mp_nbh::safeTrunc(st.brightShare * 2.0f * float(MP_max(0, L - 32768)));
            else if (st.brightShare < 0.0f)
                value += mp_nbh::safeTrunc(st.brightShare * float(2 * MP_min(32767, L) - 65534));
            const bool over = value > 65535;
            if (over)
                value = 65535;
            if (st.sign < 0.0f)
                value = over ? 0 : 65535 - value;
            st.mask[at] = (unsigned short)value;
        }
    }
}

// Each band writes only its own slot at job.index, so the bands need no locking.
void minMaxRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskState *>(job.shared);
    int lo = 65535, hi = 0;
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    for (std::size_t i = first; i < end; ++i) {
        const int v = st.mask[i];
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    st.minima[job.index] = lo;
    st.maxima[job.index] = hi;
}

void stretchRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskState *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    for (std::size_t i = first; i < end; ++i) {
        // The largest product, 65535 x 16383, still fits a 32-bit int, so the factor 4 has to come
        // after the division. With low = 1000 and range = 2000, a value of 2000 becomes 4 x 8191 =
        // 32764.
        const int v = 4 * ((int(st.mask[i]) - st.low) * 16383 / st.range);
        st.mask[i] = (unsigned short)MP_clamp(v, 0, 65535);
    }
}

void invertRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskState *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    for (std::size_t i = first; i < end; ++i)
        st.mask[i] = (unsigned short)(65535 - st.mask[i]);
}

} // namespace mpnbhservices
} // namespace

namespace mp_nbh {

// Never returns more than 64, the size of the arrays in normalizeMask. With 24 threads, 600 x 400
// pixels get 8 bands and 800 x 600 get 12; 10 threads keep their 10 bands at 800 x 600.
int maskBandCount(int width, int height, int threads)
{
    const long long P = (long long)width * (long long)height;
    const int c = MP_clamp(threads, 1, 64);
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

// The plane and the mask have to be different buffers, since the worker reads neighbours from the
// plane while it writes the mask.
void detailMask(float strength, float brightShare, float sign, int rebuild, int threads, int width, int height,
                const unsigned short *plane, unsigned short *mask)
{
    using namespace mpnbhservices;
    if (!plane || !mask || width < 1 || height < 1)
        return;
    // With rebuild 0 the table stays as it is even for another strength. The exponent falls from
    // 0.8 at strength 0 to about 0.005 at strength 1, which lifts small variances almost to white,
    // and it has to be set before the bands read it.
    if (rebuild != 0 && strength != s_detailTableStrength) {
        s_detailTableExponent = 0.8f - 0.799f * sqrtf(0.99f * strength);
        s_detailTableStrength = strength;
        MP_runRowBands(&detailTablePart, nullptr, kDetailTableSize, MP_min(32, MP_clamp(threads, 1, 64)));
    }
    MaskState st;
    st.width = width;
    st.height = height;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.strength = strength;
    st.brightShare = brightShare;
    st.sign = sign;
    st.plane = plane;
    st.mask = mask;
    MP_runRowBands(&detailRows, &st, height, maskBandCount(width, height, threads));
}

void normalizeMask(unsigned short *mask, int width, int height)
{
    using namespace mpnbhservices;
    if (!mask || width < 1 || height < 1)
        return;
    const int bands = maskBandCount(width, height, threadCount());
    int minima[64], maxima[64];
    // Neutral extremes, so a slot that no band fills cannot affect the merge.
    for (int i = 0; i < 64; ++i) {
        minima[i] = 65535;
        maxima[i] = 0;
    }
    MaskState st;
    st.width = width;
    st.height = height;
    st.mask = mask;
    st.minima = minima;
    st.maxima = maxima;
    MP_runRowBands(&minMaxRows, &st, height, bands);
    int lo = 65535, hi = 0;
    for (int i = 0; i < bands; ++i) {
        lo = MP_min(lo, minima[i]);
        hi = MP_max(hi, maxima[i]);
    }
    // Also keeps a range of 0 away from the division in stretchRows.
    if (lo >= hi)
        return;
    st.low = lo;
    st.range = hi - lo;
    MP_runRowBands(&stretchRows, &st, height, bands);
}

void smoothMask(unsigned short *mask, int width, int height, float radius)
{
    // The negated comparison also turns away a NaN radius.
    if (!mask || width < 1 || height < 1 || !(radius >= 1.0f))
        return;
    // A radius of 1.7 is cut to size 1 but still gets two passes.
    const int passes = radius > 1.0f ? 2 : 1;
    const int size = MP_min(safeTrunc(radius), 65535);
    if (MP_UI_GetPanoramaMode() != 0) {
        // The wrapping blur reads its size and passes from a parameter block.
        static MP_Params block;
        std::memset(&block, 0, sizeof block);
        block.p[0][0] = float(size);
        block.p[1][0] = float(passes);
        MP_BlurUnsignedShortBufferParamsWrap(width, height, mask, mask, 2, 2, &block);
        return;
    }
    MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 2, 2);
}

void invertMask(unsigned short *mask, int width, int height, int flag)
{
    using namespace mpnbhservices;
    if (flag == 0 || !mask || width < 1 || height < 1)
        return;
    MaskState st;
    st.width = width;
    st.height = height;
    st.mask = mask;
    MP_runRowBands(&invertRows, &st, height, maskBandCount(width, height, threadCount()));
}

} // namespace mp_nbh
