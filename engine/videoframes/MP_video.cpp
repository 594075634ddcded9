/*
 * Runs per-frame image jobs on packed RGB rows, three elements to a pixel, and holds the sort that
 * two of the statistics use. Each entry point checks its arguments, fills a file-level state
 * struct and passes a worker and a pointer to that struct to MP_runRowBands(). The worker casts
 * job.shared back and handles rows ystart to yend - 1. The states are globals, so a call that
 * starts while bands of an earlier call of the same kind still run would replace the values they
 * read.
 */
#include "engine/videoframes/MP_video.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"
#include <cmath>
#include <cstring>

namespace {

// Small images get a lower limit on bands, and the result never exceeds the thread count. With 24
// threads, 640 x 360 (230400 pixels) gives 8 bands, 1280 x 720 (921600) gives 16 and 1920 x 1080
// gives 24; with 4 threads each of them gives 4. A thread count of zero or less is taken as 1.
int cappedBands(long long pixels)
{
    const int threads = MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1;
    const int cap = pixels < 250000 ? 8 : pixels < 1000000 ? 16 : pixels < 1500000 ? 32 : threads;
    return threads < cap ? threads : cap;
}

int threadBands()
{
    return MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1;
}

// ---- RGB24 -> RGB48 ---------------------------------------------------------------------------

struct SConvertState {
    int width;
    int height;
    unsigned short *dst;
    const unsigned char *src;
    bool flipX;
    bool flipY;
};
SConvertState g_convert24;

typedef unsigned char U8x16 __attribute__((vector_size(16)));
typedef unsigned short U16x16 __attribute__((vector_size(32)));

// One unmirrored row, 16 elements at a time: each byte times 257, as the
// pixel loop does it, without the per-pixel mirror test that keeps the
// compiler from running the pixel loop on vectors.
void convert24Row(const unsigned char *__restrict in, unsigned short *__restrict out, long long n)
{
    // n counts elements, not pixels. A row of 7 pixels has 21 elements: one block of 16, then 5 in
    // the tail loop. A block may end inside a pixel because the channels are treated alike.
    long long i = 0;
    for (; i + 16 <= n; i += 16) {
        U8x16 b;
        // memcpy() is used for loading and storing because a row need not start at the alignment
        // that access through a vector pointer would require.
        std::memcpy(&b, in + i, sizeof b);
        // The bytes are widened before the product, which would not fit in 8 bits. The factor
        // spreads 0..255 over the whole 16-bit range: 128 becomes 32896 and 255 becomes 65535.
        const U16x16 w = __builtin_convertvector(b, U16x16) * (unsigned short)257;
        std::memcpy(out + i, &w, sizeof w);
    }
    for (; i < n; ++i)
        out[i] = (unsigned short)(in[i] * 257);
}

void convert24Worker(TaskFuncParams job)
{
    const SConvertState &s = *static_cast<const SConvertState *>(job.shared);
    if (!s.flipX && MP_fastPaths()) {
        for (int y = job.ystart; y < job.yend; ++y) {
            // Bands count source rows and only the target row is mirrored, so no two bands write
            // the same row. With height 4, source row 0 goes to row 3.
            const int ty = s.flipY ? s.height - 1 - y : y;
            convert24Row(s.src + (long long)y * s.width * 3, s.dst + (long long)ty * s.width * 3,
                         (long long)s.width * 3);
        }
        return;
    }
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned char *in = s.src + (long long)y * s.width * 3;
        const int ty = s.flipY ? s.height - 1 - y : y;
        unsigned short *out = s.dst + (long long)ty * s.width * 3;
        for (int x = 0; x < s.width; ++x) {
            // With flipX the source is read from its last pixel backwards while out moves
            // forwards. Whole pixels are mirrored, so the channel order stays.
            const unsigned char *p = in + (long long)(s.flipX ? s.width - 1 - x : x) * 3;
            out[0] = (unsigned short)(p[0] * 257);
            out[1] = (unsigned short)(p[1] * 257);
            out[2] = (unsigned short)(p[2] * 257);
            out += 3;
        }
    }
}

// ---- frame stack ------------------------------------------------------------------------------

struct SStackState {
    unsigned short **ring;
    unsigned short *dst;
    int width;
    int current;
    int ringSize;
    int mode;
};
SStackState g_stack;

inline unsigned short clampStore(float r)
{
    // Written as a negated test so that NaN, which fails the comparison, also becomes 0 instead of
    // reaching the integer conversion. The final cast cuts the fraction off: 99.9 is stored as 99.
    if (!(r > 0.f))
        return 0;
    if (r >= 65535.f)
        return 65535;
    return (unsigned short)(int)r;
}

// d_k of the deviation modes: (mean - v) halved towards minus infinity.
inline int deviation(int mean, int v)
{
    // Halving brings a difference of -65535..65535 into -32768..32767, so callers divide by 32767
    // to get about -1..1. Odd differences come out unevenly: 3 gives 1, but -3 gives -2.
    return (mean - v) >> 1;
}

void stackWorker(TaskFuncParams job)
{
    const SStackState &s = *static_cast<const SStackState *>(job.shared);
    const unsigned short *frames[MP_VIDEO_MAX_STACK];
    int m = 0;
    for (int i = 0; i < s.ringSize && m < MP_VIDEO_MAX_STACK; ++i) {
        // The second modulo is needed because % keeps the sign of a negative left side. With
        // current 1 and ringSize 4 the slots are 1, 0, 3, 2: for i = 2, -1 % 4 is -1, and adding 4
        // gives 3.
        const int slot = ((s.current - i) % s.ringSize + s.ringSize) % s.ringSize;
        if (s.ring[slot])
            frames[m++] = s.ring[slot];
    }
    // Modes that divide by the frame count or read sorted values have
    // nothing to write without frames.
    const int mode = s.mode;
    // Modes 1, 2, 3 and 10 still write without frames: mode 2 stores its start value 65535, the
    // others 0.
    if (m == 0 && mode >= 4 && mode != 10)
        return;
    unsigned short sorted[3][MP_VIDEO_MAX_STACK];
    for (int y = job.ystart; y < job.yend; ++y) {
        const long long rowBase = (long long)y * s.width * 3;
        for (int x = 0; x < s.width; ++x) {
            const long long o = rowBase + (long long)x * 3;
            if (mode == 7) {
                float sc[3];
                for (int c = 0; c < 3; ++c) {
                    long long sum = 0;
                    for (int k = 0; k < m; ++k)
                        sum += frames[k][o + c];
                    const int mean = (int)(sum / m);
                    float acc = 0.f;
                    for (int k = 0; k < m; ++k) {
                        const float d = (float)deviation(mean, frames[k][o + c]) / 32767.f;
                        acc += d * d + 0.001f;
                    }
                    sc[c] = acc / (float)m;
                }
                // The 0.001 added per frame survives the division by m, so an unchanging pixel
                // gives u of about 0.008, not 0. In the first range below, t is then about 0.96,
                // which makes r and g about 61 and b about 72, a dark grey.
                const float u = (sc[0] + sc[1] + sc[2]) * 0.33333f * 8.f;
                // The strongest deviations leave the pixel as the caller had it in destination.
                if (u >= 1.f)
                    continue;
                float r, g, b;
                // As u rises, the colour runs from dark grey through blue, cyan, green and yellow
                // to red. Within each range t falls from 1 to 0, and neighbouring ranges meet in
                // the same colour.
                if (u < 0.2f) {
                    const float t = 1.f - u / 0.2f;
                    r = 64.f * t;
                    g = 64.f * t;
                    b = 255.f * (1.f - t) + 64.f * t;
                } else if (u < 0.4f) {
                    const float t = 1.f - (u - 0.2f) / 0.2f;
                    r = 0.f;
                    g = 255.f * (1.f - t);
                    b = 255.f;
                } else if (u < 0.6f) {
                    const float t = 1.f - (u - 0.4f) / 0.2f;
                    r = 0.f;
                    g = 255.f;
                    b = 255.f * t;
                } else if (u < 0.8f) {
                    const float t = 1.f - (u - 0.6f) / 0.2f;
                    r = 255.f * (1.f - t);
                    g = 255.f;
                    b = 0.f;
                } else {
                    const float t = 1.f - (u - 0.8f) / 0.2f;
                    r = 255.f;
                    g = 255.f * t;
                    b = 0.f;
                }
                s.dst[o + 0] = clampStore(r * 256.f);
                s.dst[o + 1] = clampStore(g * 256.f);
                s.dst[o + 2] = clampStore(b * 256.f);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                float r = 0.f;
                switch (mode) {
                case 1: {
                    long long sum = 0;
                    for (int k = 0; k < m; ++k)
                        sum += frames[k][o + c];
                    r = (float)(sum / (m > 1 ? m : 1));
                    break;
                }
                case 2: {
                    int lo = 65535;
                    for (int k = 0; k < m; ++k)
                        lo = frames[k][o + c] < lo ? frames[k][o + c] : lo;
                    r = (float)lo;
                    break;
                }
                case 3: {
                    int hi = 0;
                    for (int k = 0; k < m; ++k)
                        hi = frames[k][o + c] > hi ? frames[k][o + c] : hi;
                    r = (float)hi;
                    break;
                }
                case 4:
                case 5:
                case 6:
                case 11: {
                    long long sum = 0;
                    for (int k = 0; k < m; ++k)
                        sum += frames[k][o + c];
                    const int mean = (int)(sum / m);
                    if (mode == 6) {
                        float acc = 0.f;
                        for (int k = 0; k < m; ++k) {
                            const float d = (float)deviation(mean, frames[k][o + c]) / 32767.f;
                            acc += d * d + 0.001f;
                        }
                        // The constant in acc keeps this above zero: a channel that never changes
                        // is stored as about 2072, 65535 times the root of 0.001.
                        r = 65535.f * std::sqrt(acc / (float)m);
                    } else if (mode == 11) {
                        float acc = 0.f;
                        for (int k = 0; k < m; ++k) {
                            const float d = (float)deviation(mean, frames[k][o + c]) / 32767.f;
                            acc += d * d;
                        }
                        const float sigma = std::sqrt(acc / (float)m);
                        float kurt = 0.f;
                        // Identical frames have sigma 0; kurt then stays 0 and the division by
                        // sigma is skipped.
                        if (sigma != 0.f) {
                            for (int k = 0; k < m; ++k) {
                                const float z = (float)deviation(mean, frames[k][o + c]) / 32767.f / sigma;
                                kurt += z * z * z * z;
                            }
                            kurt /= (float)m;
                        }
                        // Kurtosis 0..256 is spread over the output range and cut above that. Two
                        // frames of 0 and 200 have deviations 50 and -50, z of about 1 and -1 and
                        // a kurtosis of about 1, stored as roughly 256.
                        r = 65535.f * (kurt < 256.f ? kurt : 256.f) / 256.f;
                    } else {
                        float sw = 0.f, sv = 0.f;
                        for (int k = 0; k < m; ++k) {
                            const int v = frames[k][o + c];
                            const float d = (float)deviation(mean, v);
                            float w;
                            // Mode 4 favours values far from the mean, mode 5 those near it. For
                            // frames 1000, 1000, 1000 and 5000 the mean is 2000 and d is 500 three
                            // times and -1500 once; mode 4 gives about 2822 and mode 5 about 1977.
                            // The added 0.001 keeps the weights above zero.
                            if (mode == 4) {
                                const float q = d / 32767.f;
                                w = q * q + 0.001f;
                            } else {
                                w = 1.f - std::fabs(d) / 32767.f + 0.001f;
                            }
                            sw += w;
                            sv += (float)v * w;
                        }
                        r = sv / (sw > 0.001f ? sw : 0.001f);
                    }
                    break;
                }
                case 8:
                case 9: {
                    unsigned short *a = sorted[c];
                    for (int k = 0; k < m; ++k)
                        a[k] = frames[k][o + c];
                    MP_sortUInt16(a, 0, m - 1);
                    // With an even count the median is the upper of the two middle values, index 2
                    // of 4 frames, not their average.
                    r = mode == 8 ? (float)a[m / 2] : (float)(((int)a[0] + (int)a[m - 1]) >> 1);
                    break;
                }
                case 10: {
                    float sw = 0.f, sv = 0.f;
                    const float denom = (float)(m - 1 > 1 ? m - 1 : 1);
                    for (int k = 0; k < m; ++k) {
                        // k = 0 is the newest frame, so this relies on the order in which frames
                        // was filled; empty slots do not count as steps. Five frames weigh 1,
                        // 0.5625, 0.25, 0.0625 and 0, and with two frames only the newest counts.
                        const float q = 1.f - (float)k / denom;
                        const float w = q * q;
                        sw += w;
                        sv += (float)frames[k][o + c] * w;
                    }
                    r = sv / (sw > 0.001f ? sw : 0.001f);
                    break;
                }
                default:
                    return;
                }
                s.dst[o + c] = clampStore(r);
            }
        }
    }
}

// ---- split view -------------------------------------------------------------------------------

struct SSplitState {
    const unsigned short *src;
    unsigned short *dst;
    int width;
    int mode;
};
SSplitState g_split;

inline void divider(unsigned short *p)
{
    // Halving first keeps the sum within 16 bits: 0 becomes 32767 and 65535 becomes 65534, so the
    // line is light but still shows the image.
    p[0] = (unsigned short)(p[0] / 2 + 32767);
    p[1] = (unsigned short)(p[1] / 2 + 32767);
    p[2] = (unsigned short)(p[2] / 2 + 32767);
}

inline void copyPixel(unsigned short *to, const unsigned short *from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void splitWorker(TaskFuncParams job)
{
    const SSplitState &s = *static_cast<const SSplitState *>(job.shared);
    const int w = s.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *src = s.src + (long long)y * w * 3;
        unsigned short *dst = s.dst + (long long)y * w * 3;
        if (s.mode == 1) {
            // For w = 100, e is 50: pixels 0 to 50 come from source, then 49 and 50 are lightened.
            // The rest keeps what destination already held.
            const int e = (int)((float)w * 0.5f);
            for (int x = 0; x <= e && x < w; ++x)
                copyPixel(dst + x * 3, src + x * 3);
            if (e - 1 >= 0)
                divider(dst + (e - 1) * 3);
            if (e < w)
                divider(dst + e * 3);
        } else if (s.mode == 2) {
            // Destination must already hold the second image, since its centre is moved before
            // source is drawn. For w = 100, q is 25 and e is 75: pixels 25..74 move to 50..99,
            // then source pixels 25..74 fill 0..49. The move runs from right to left because the
            // ranges overlap; the other way round, pixels would be overwritten before they are
            // read.
            const int q = (int)((float)w * 0.25f);
            const int e = (int)((float)w * 0.75f);
            if (e - 1 >= q)
                for (int t = 0; t <= e - q - 1; ++t)
                    copyPixel(dst + (w - 1 - t) * 3, dst + (e - 1 - t) * 3);
            const int mid = (e + q) / 2;
            for (int x = q; x < e; ++x) {
                copyPixel(dst + (x - q) * 3, src + x * 3);
                if (x == mid)
                    divider(dst + x * 3);
            }
        }
    }
}

} // namespace

void MP_convertRGB24ToRGB48(int width, int height, unsigned short *destination, const unsigned char *source,
                            int flipX, int flipY)
{
    if (!destination || !source || width <= 0 || height <= 0)
        return;
    g_convert24 = SConvertState{width, height, destination, source, flipX != 0, flipY != 0};
    MP_runRowBands(convert24Worker, &g_convert24, height, cappedBands((long long)width * height));
}

void MP_calcVideoFrameStack(unsigned short **ring, unsigned short *destination, int width, int height, int current,
                            int ringSize, int mode)
{
    if (!ring || !destination || width <= 0 || height <= 0 || mode <= 0 || ringSize <= 0)
        return;
    if (mode > 11)
        return;
    // Only the ring pointer is stored, so the slots and their frames must stay valid until the
    // last band is done. The check above also keeps a ringSize of 0 from reaching the modulo in
    // the worker.
    g_stack = SStackState{ring, destination, width, current, ringSize, mode};
    MP_runRowBands(stackWorker, &g_stack, height, threadBands());
}

void MP_renderVideoSplitView(const unsigned short *source, unsigned short *destination, int width, int height,
                             int mode)
{
    if (!source || !destination || width <= 0 || height <= 0 || mode <= 0)
        return;
    // Modes above 2 pass the check, but the worker has no branch for them and leaves destination
    // unchanged.
    g_split = SSplitState{source, destination, width, mode};
    MP_runRowBands(splitWorker, &g_split, height, threadBands());
}

void MP_insertionSortUInt16(unsigned short *values, int first, int end)
{
    for (int i = first + 1; i < end; ++i) {
        const unsigned short v = values[i];
        int j = i - 1;
        // j is tested before values[j] is read, because j drops to first - 1 when v is the
        // smallest so far.
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

// Quicksort that partitions ranges of 17 or more values and leaves shorter ones to the insertion
// sort. The left part is sorted by recursion, the right part by the next turn of the loop.
void MP_sortUInt16(unsigned short *values, int first, int last)
{
    if (!values || first >= last)
        return;
    while (last - first >= 16) {
        // The pivot is copied because the swaps may move its element. The scans need no bounds
        // test: at first the pivot value itself stops them, later the values already swapped do.
        // They also stop on equal values, so a run of identical values is split near the middle.
        const unsigned short pivot = values[(first + last) / 2];
        int i = first, j = last;
        do {
            while (values[i] < pivot)
                ++i;
            while (pivot < values[j])
                --j;
            if (i > j)
                break;
            const unsigned short t = values[i];
            values[i] = values[j];
            values[j] = t;
            ++i;
            --j;
        } while (i <= j);
        if (first < j)
            MP_sortUInt16(values, first, j);
        if (i < last)
            first = i;
        else
            return;
    }
    MP_insertionSortUInt16(values, first, last + 1);
}
