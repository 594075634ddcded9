// Focus-stacking operators: a per-pixel sharpness measure averaged over a
// window, gained and thresholded into a sharpness map.
#include "engine/hdr/MP_focusstack.h"
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/shared/MP_buffers.h"
#include "engine/hdr/MP_hdrweightframe.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {
namespace focusstack {

using mp_hdrweight::absi;
using mp_hdrweight::kMaxRadius;
using mp_hdrweight::weightCode;

// One entry a pixel, at the pixel's own index. The run sum h is filled only for x < width -
// runLength - 1; beyond that it holds whatever the scratch buffer contained, so readers must keep
// to the same limit.
struct MeasurePair {
    float m; // measure
    float h; // run sum m[x] + .. + m[x + runLength - 1] of the row
};

// Per-call values, written by the top function before any band starts.
struct State {
    // The pyramid changes the size while a call runs, and at() uses the width as its row stride,
    // so it has to match the buffers that a pass indexes.
    int width = 0; // of the current level
    int height = 0;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    int type = 0;
    // W is the gain on the averaged measure and t is subtracted after it, so a pixel whose measure
    // is below t / W goes negative before weightCode turns it into a sample.
    float W = 0.0f;
    float t = 0.0f;
    mp_hdrweight::LumWeights lum{};
    unsigned short *plane = nullptr;
    MeasurePair *pairs = nullptr;
    const unsigned short *levelMap = nullptr; // accumulation input
    // Points into memory owned by the running pyramid call and is stale once that call returns.
    int *accumulator = nullptr;
    mp_hdrweight::Window win;
};

// One instance serves all the operators here, so two calls must not overlap: the second would
// replace the size, buffers and window under the first one's workers. The workers themselves reach
// it only as const.
State s_state;
// Set by the typed measures and the pyramid, not by the luminance operators, and kept after the
// call for MP_getFocusStackRunLength. The measure pass and the window pass must see the same
// value, since both derive the limit of the run sums from it.
int s_runLength = 4;

const State &state(const TaskFuncParams &job) { return *static_cast<const State *>(job.shared); }
inline std::size_t at(const State &st, int x, int y) { return std::size_t(y) * std::size_t(st.width) + std::size_t(x); }

float megapixels(int width, int height) { return float(width) * float(height) / 1000000.0f; }

// --- luminance operators -------------------------------------------------------------------

void MP_MT_FocusLuminancePlane(TaskFuncParams job)
{
    const State &st = state(job);
    // The rows of a band lie next to each other, so the band is walked as one index range from the
    // start of ystart to the start of yend.
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i)
        st.plane[i] = (unsigned short)mp_hdrweight::lumClamped(st.src + i * 3, st.lum);
}

void MP_MT_FocusLumPlane(TaskFuncParams job) { MP_MT_FocusLuminancePlane(job); }

void MP_MT_FocusLinWindow(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const std::int64_t L0 = st.plane[at(st, x, y)];
            std::int64_t S = 0, m = 0;
            mp_hdrweight::forWindow(st.win, x, y, 1, [&](int sx, int sy, int, int) {
                S += st.plane[at(st, sx, sy)];
                ++m;
            });
            // d / m is the centre minus the window mean, kept in integers up to the division.
            // Deviations of opposite sign cancel: a centre of 1000 with neighbours of 900 and 1100
            // gives 3 x 1000 - 3000 = 0.
            const std::int64_t d = m * L0 - S;
            const float v = float(d < 0 ? -d : d) / (65535.0f * float(m)) * st.W - st.t;
            st.dst[at(st, x, y)] = weightCode(v);
        }
}

void MP_MT_FocusLumWindow(TaskFuncParams job)
{
    const State &st = state(job);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const int L0 = st.plane[at(st, x, y)];
            std::int64_t S = 0, m = 0;
            mp_hdrweight::forWindow(st.win, x, y, 1, [&](int sx, int sy, int, int) {
                // Making each difference absolute before summing stops opposite deviations from
                // cancelling: the values 1000, 900 and 1100 around a centre of 1000 give 200 / 3
                // here.
                S += absi(L0 - st.plane[at(st, sx, sy)]);
                ++m;
            });
            const float v = float(S) / (65535.0f * float(m)) * st.W - st.t;
            st.dst[at(st, x, y)] = weightCode(v);
        }
}

// --- typed measures --------------------------------------------------------------------------

template <int Type>
float measureAt(const State &st, int x, int y)
{
    // At the border the nearest pixel inside the image stands in for a missing neighbour. The
    // number of samples therefore stays the same and the fixed divisors below hold everywhere,
    // even in an image one pixel wide.
    const int up = y > 0 ? y - 1 : 0;
    const int down = y + 1 < st.height ? y + 1 : st.height - 1;
    const int left = x > 0 ? x - 1 : 0;
    const int right = x + 1 < st.width ? x + 1 : st.width - 1;
    const unsigned short *p = st.src + at(st, x, y) * 3;
    if constexpr (Type == 0) {
        const int rows[3] = {up, y, down};
        const int cols[3] = {left, x, right};
        const int s0 = p[0] + p[1] + p[2];
        float sum = 0.0f;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                if (r == 1 && c == 1)
                    continue;
                const unsigned short *q = st.src + at(st, cols[c], rows[r]) * 3;
                // This is the difference of the channel means on a 0..1 scale. Cubing it favours
                // strong edges: eight neighbours that all differ by 0.25 give sqrt(0.015625) =
                // 0.125, not 0.25, while a full difference of 1 stays about 1.
                const float d = float(absi(q[0] + q[1] + q[2] - s0)) / 65535.0f * 0.33333f;
                sum += d * d * d;
            }
        return std::sqrt(sum * 0.125f);
    } else if constexpr (Type == 3) {
        const int l0 = mp_hdrweight::lumClamped(p, st.lum);
        const int l[5] = {l0, mp_hdrweight::lumClamped(st.src + at(st, x, up) * 3, st.lum),
                          mp_hdrweight::lumClamped(st.src + at(st, left, y) * 3, st.lum),
                          mp_hdrweight::lumClamped(st.src + at(st, right, y) * 3, st.lum),
                          mp_hdrweight::lumClamped(st.src + at(st, x, down) * 3, st.lum)};
        // Mean absolute deviation of five luminances from their own mean, not from the centre. A
        // centre of 500 among four zeros gives g = 100 and dev = 400 + 4 x 100 = 800, so the
        // result is 160 / 65535.
        const int g = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
        const int dev = absi(l[0] - g) + absi(l[1] - g) + absi(l[2] - g) + absi(l[3] - g) + absi(l[4] - g);
        return float(dev) / 65535.0f / 5.0f;
    } else {
        const std::size_t n[4] = {at(st, x, up), at(st, left, y), at(st, right, y), at(st, x, down)};
        float sum = 0.0f;
        // Twelve differences go in, four neighbours by three channels. Type 1 returns their root
        // mean square and type 2 their mean absolute value, so a single channel off by full scale
        // gives about 0.289 in type 1 but 0.083 in type 2. The integer sum is at most 12 x 65535
        // and fits an int.
        int asum = 0;
        for (std::size_t k : n) {
            const unsigned short *q = st.src + k * 3;
            for (int ch = 0; ch < 3; ++ch) {
                if constexpr (Type == 1) {
                    const float d = float(q[ch] - p[ch]) / 65535.0f;
                    sum += d * d;
                } else {
                    asum += absi(q[ch] - p[ch]);
                }
            }
        }
        if constexpr (Type == 1)
            return std::sqrt(sum / 12.0f);
        else
            return float(asum) / 65535.0f / 12.0f;
    }
}

// Measure of every pixel of the band, then the run sums of its rows.
template <int Type>
void measureRows(TaskFuncParams job)
{
    const State &st = state(job);
    const int h = s_runLength;
    for (int y = job.ystart; y < job.yend; ++y) {
        MeasurePair *row = st.pairs + at(st, 0, y);
        for (int x = 0; x < st.width; ++x)
            row[x].m = measureAt<Type>(st, x, y);
        // The runs look ahead, so the measures of the whole row must be there first. With a width
        // of 10 and runs of 4, x goes from 0 to 4 and the last run covers columns 4 to 7; a row
        // narrower than h + 2 gets no runs at all. Each run is summed afresh, so rounding errors
        // do not build up along the row.
        for (int x = 0; x < st.width - h - 1; ++x) {
            float s = 0.0f;
            for (int k = 0; k < h; ++k)
                s += row[x + k].m;
            row[x].h = s;
        }
    }
}

void MP_MT_FocusMeasureMCE(TaskFuncParams job) { measureRows<0>(job); }
void MP_MT_FocusMeasureMSE(TaskFuncParams job) { measureRows<1>(job); }
void MP_MT_FocusMeasureChannelDiff(TaskFuncParams job) { measureRows<2>(job); }
void MP_MT_FocusMeasureLumDeviation(TaskFuncParams job) { measureRows<3>(job); }

// Sum of the measure over columns c0..c1 of one row: runs of h from the run
// sums where a whole run fits, single values elsewhere.
inline float rowSum(const MeasurePair *row, int c0, int c1, int h, int runLimit)
{
    float s = 0.0f;
    int c = c0;
    while (c <= c1) {
        // runLimit has to be the bound with which the run sums were filled. For columns 2..11 and
        // h = 4 the sum takes the runs at 2 and 6, then the single values at 10 and 11.
        if (c + h - 1 <= c1 && c < runLimit) {
            s += row[c].h;
            c += h;
        } else {
            s += row[c].m;
            ++c;
        }
    }
    return s;
}

// Keeps one running sum for each row of the window, so that a step to the right costs one addition
// and one subtraction a row instead of a new sum over all its columns. This works because the half
// width of a window row depends on ky alone and not on x.
void MP_MT_FocusWindowMean(TaskFuncParams job)
{
    const State &st = state(job);
    const int h = s_runLength;
    const int runLimit = st.width - h - 1; // run sums exist for x below this
    float sums[mp_hdrweight::kKernelSide];
    for (int y = job.ystart; y < job.yend; ++y) {
        int y1, y2;
        mp_hdrweight::windowRows(st.win, y, y1, y2);
        for (int x = 0; x < st.width; ++x) {
            std::int64_t m = 0;
            float total = 0.0f;
            for (int ky = y1; ky <= y2; ++ky) {
                const int half = mp_hdrweight::rowHalf(st.win, ky);
                int x1, x2;
                mp_hdrweight::windowCols(st.win, x, half, x1, x2);
                const MeasurePair *row = st.pairs + at(st, 0, y + ky);
                // The slot is offset by kMaxRadius because ky can be negative. At x = 0 the slide
                // is ruled out and rowSum fills every slot, so the array needs no start values and
                // rounding from the slide ends with the image row. With half = 3 the slide starts
                // at x = 4, where m[7] comes in and m[0] leaves.
                float &s = sums[kMaxRadius + ky];
                // Inside the image the row sum slides from the previous pixel:
                // the value at x + half comes in, the one at x - half - 1 leaves.
                if (x > 0 && x - half - 1 >= 0 && x + half <= st.width - 1)
                    s += row[x + half].m - row[x - half - 1].m;
                else
                    s = rowSum(row, x + x1, x + x2, h, runLimit);
                // Counts just the columns that were summed, so a window cut off at the border is
                // divided by its real size.
                m += x2 - x1 + 1;
                total += s;
            }
            st.dst[at(st, x, y)] = weightCode(total / float(m) * st.W - st.t);
        }
    }
}

void MP_MT_AccumulateLevel(TaskFuncParams job)
{
    const State &st = state(job);
    // Three levels of at most 65535 add up to 196605, which is why the accumulator holds int and
    // not 16-bit samples.
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i)
        st.accumulator[i] += st.levelMap[i];
}

void MP_MT_AverageLevels(TaskFuncParams job)
{
    const State &st = state(job);
    // The divisor is the number of factors in the pyramid loop, and the two must change together.
    // It brings the largest sum back to 65535, so the cast loses nothing; remainders are dropped,
    // so 301 gives 100.
    for (std::size_t i = at(st, 0, job.ystart), end = at(st, 0, job.yend); i < end; ++i)
        st.dst[i] = (unsigned short)(st.accumulator[i] / 3);
}

MP_WorkerFunc measureWorker(int type)
{
    switch (type) {
    case 0:
        return MP_MT_FocusMeasureMCE;
    case 1:
        return MP_MT_FocusMeasureMSE;
    case 2:
        return MP_MT_FocusMeasureChannelDiff;
    default:
        return MP_MT_FocusMeasureLumDeviation;
    }
}

// Sets up what the operators have in common. It reads params without a test, so the call check
// must come first. Threshold and work buffers are added by the caller afterwards, and setRunLength
// must also follow, because it uses the window radius prepared here.
void begin(int width, int height, unsigned short *src, unsigned short *dst, const MP_Params *params)
{
    State &st = s_state;
    MP_setBandFrame(st, width, height, src, dst);
    // The gain grows with the cube of the setting: 0.5 gives 1 and 1 gives 8. At 0 the measure has
    // no influence and only the negated threshold is left.
    st.W = std::pow(2.0f * mp_hdrweight::finiteOr(params->p[2][0], 0.0f), 3.0f);
    st.lum = mp_hdrweight::lumWeights(params, 16384.0f);
    mp_hdrweight::prepareWindow(st.win, params, width, height);
}

// Threshold of the typed measures: p[3][0] x 0.5 x factor, less on images
// above one megapixel.
float typedThreshold(int type, int width, int height, const MP_Params *params)
{
    // Indexed by type without a check, so callers must have rejected types outside 0..3. For type
    // 0 and a setting of 1 the threshold is 0.07; at 12 megapixels it is divided by 12^0.08, about
    // 1.22, which leaves about 0.057.
    static const float kFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};
    float t = mp_hdrweight::finiteOr(params->p[3][0], 0.0f) * 0.5f * kFactor[type];
    const float mp = megapixels(width, height);
    if (mp > 1.0f)
        t /= std::pow(mp, 0.08f);
    return t;
}

void setRunLength(const State &st)
{
    const float k = MP_UI_GetKernelExponent();
    // A kernel exponent of 0 (or a damaged one) must not turn into an
    // endless run; a run never needs to be longer than a row.
    s_runLength = mp_hdrweight::truncClamp(float(st.win.r) * 0.33f / k, 4, 65536);
}

// Measure and window pass of one level image into `out`.
void runLevel(const unsigned short *image, int width, int height, unsigned short *out, MP_Params *params, int type)
{
    // The window keeps the radius that begin prepared and only its width and height follow the
    // level, so on the half level it covers twice the extent of the original image. The state is
    // left with this level's size and with dst at `out`; a caller that runs further passes has to
    // set them again.
    State &st = s_state;
    MP_setBandFrame(st, width, height, image, out);
    st.win.width = width;
    st.win.height = height;
    // The window pass reads rows above and below its own band, so the measures of the whole level
    // must be complete before it starts.
    mp_hdrweight::runPlaneBands(measureWorker(type), &st, params, width, height);
    mp_hdrweight::runPixelWaves(MP_MT_FocusWindowMean, &st, params, width, height);
}

// Common path of the two luminance operators: the first pass fills a plane with one luminance a
// pixel, and the second reads its windows from that plane instead of weighting the channels again
// for every neighbour.
int runLuminanceOperator(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                         float threshold, MP_WorkerFunc plane, MP_WorkerFunc window)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *lum = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 2));
    if (!lum)
        return -1;
    // Refuse to start when a block of 8 bytes a pixel could not be had.
    void *probe = std::malloc(std::size_t(pixels) * 8);
    if (!probe)
        return -1;
    std::free(probe);
    begin(width, height, src, dst, params);
    State &st = s_state;
    st.plane = lum;
    st.t = threshold;
    mp_hdrweight::runPlaneBands(plane, &st, params, width, height);
    mp_hdrweight::runPixelWaves(window, &st, params, width, height);
    return 0;
}

} // namespace focusstack
} // namespace

int MP_getFocusStackRunLength() { return focusstack::s_runLength; }

int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace focusstack;
    // params can still be null here, as the call check follows only in runLuminanceOperator. A
    // setting of 1 gives a threshold of 0.13.
    const float t = params ? mp_hdrweight::finiteOr(params->p[3][0], 0.0f) * 0.13f : 0.0f;
    return runLuminanceOperator(width, height, src, dst, params, t, MP_MT_FocusLuminancePlane,
                                MP_MT_FocusLinWindow);
}

int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace focusstack;
    float t = params ? mp_hdrweight::finiteOr(params->p[3][0], 0.0f) * 0.29f : 0.0f;
    // With an exponent of 0.01 the image size hardly counts: 12 megapixels lower the threshold by
    // about 2.5 percent.
    const float mp = megapixels(width, height);
    if (mp > 1.0f)
        t /= std::pow(mp, 0.01f);
    return runLuminanceOperator(width, height, src, dst, params, t, MP_MT_FocusLumPlane, MP_MT_FocusLumWindow);
}

int MP_calcFocusStackMeasure(int type, int width, int height, unsigned short *src, unsigned short *dst,
                             MP_Params *params)
{
    using namespace focusstack;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Has to come before typedThreshold, which uses the type as an array index, and before
    // measureWorker, whose default case would take any other number for type 3.
    if (type < 0 || type > 3)
        return -2;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *pairs = static_cast<MeasurePair *>(MP_getScratchBuffer(pixels * 16));
    if (!pairs)
        return -1;
    begin(width, height, src, dst, params);
    State &st = s_state;
    st.pairs = pairs;
    st.t = typedThreshold(type, width, height, params);
    setRunLength(st);
    runLevel(src, width, height, dst, params, type);
    return 0;
}

int MP_calcFocusStackPyramid(int type, int width, int height, unsigned short *src, unsigned short *dst,
                             MP_Params *params)
{
    using namespace focusstack;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    if (type < 0 || type > 3)
        return -2;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto *pairs = static_cast<MeasurePair *>(MP_getScratchBuffer(std::int64_t(pixels) * 8));
    // Level buffer of 4 samples a pixel: the reduced level image and its map
    // in the first quarter (a half level needs 4 x w/2 x h/2 samples), the
    // map scaled back to full size in the second.
    std::unique_ptr<unsigned short[]> level(new (std::nothrow) unsigned short[pixels * 4]);
    std::unique_ptr<int[]> accumulator(new (std::nothrow) int[pixels]);
    if (!pairs || !level || !accumulator)
        return -1;
    std::memset(accumulator.get(), 0, pixels * sizeof(int));

    begin(width, height, src, dst, params);
    State &st = s_state;
    st.pairs = pairs;
    st.t = typedThreshold(type, width, height, params);
    // Done once, from the full-size window: all three levels share the same run length, and on a
    // small level where no run fits rowSum falls back to single values.
    setRunLength(st);
    st.accumulator = accumulator.get();
    unsigned short *full = level.get() + pixels; // a level map at full size

    // Every level is summed in the accumulator; the destination is written
    // only once all three came through, so a failed resampling leaves it as
    // it was instead of averaging unwritten memory.
    const float factors[3] = {1.0f, 0.5f, 0.25f};
    for (float f : factors) {
        int wl = int(float(width) * f), hl = int(float(height) * f);
        wl = wl < 1 ? 1 : wl;
        hl = hl < 1 ? 1 : hl;
        // The full level needs no resampling: it is measured straight from the source and its map
        // is already in the buffer that gets accumulated.
        if (f == 1.0f) {
            runLevel(src, width, height, full, params, type);
        } else {
            unsigned short *image = level.get();
            // The map follows directly after the three channels of the reduced image. For a 1000 x
            // 800 source the half level is 500 x 400: 600000 samples of image and 200000 of map,
            // which together fill the 800000 samples in front of `full`.
            unsigned short *map = image + std::size_t(wl) * std::size_t(hl) * 3;
            if (MP_MT_ScaleRGB48(float(wl), float(hl), float(wl), float(width), float(height), 0.0f, 0.0f,
                                 float(width), float(height), src, image) != 0)
                return -1;
            runLevel(image, wl, hl, map, params, type);
            if (MP_MT_ScaleGrey16Bilinear(float(width), float(height), float(width), float(wl), float(hl), 0.0f,
                                          0.0f, float(wl), float(hl), map, full) != 0)
                return -1;
        }
        // runLevel left the size of the reduced level in the state. Without this reset at() would
        // use the wrong row stride and the accumulation would cover only part of the image.
        st.width = width;
        st.height = height;
        st.levelMap = full;
        mp_hdrweight::runPlaneBands(MP_MT_AccumulateLevel, &st, params, width, height);
    }
    // runLevel pointed dst at a level map, so it has to go back to the caller's image before the
    // average is written.
    st.dst = dst;
    mp_hdrweight::runPlaneBands(MP_MT_AverageLevels, &st, params, width, height);
    return 0;
}

// Gives the measure and pyramid functions the common operator signature by fixing their type
// argument. The two unnamed int parameters are ignored.
#define MP_FOCUS_TYPED(name, form, type)                                                                          \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)         \
    {                                                                                                              \
        return form(type, width, height, src, dst, params);                                                        \
    }

// The number decides the measure, not the name: the "var" operators run the mean absolute channel
// difference (2) and the "rgb" operators the luminance deviation (3). Each number must mean the
// same in measureAt, measureWorker and kFactor.
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackmce, MP_calcFocusStackMeasure, 0)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackmse, MP_calcFocusStackMeasure, 1)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackvar, MP_calcFocusStackMeasure, 2)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackrgb, MP_calcFocusStackMeasure, 3)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackpyramidmce, MP_calcFocusStackPyramid, 0)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackpyramidmse, MP_calcFocusStackPyramid, 1)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackpyramidvar, MP_calcFocusStackPyramid, 2)
MP_FOCUS_TYPED(MP_calcPixelHDRfocusstackpyramidrgb, MP_calcFocusStackPyramid, 3)

#undef MP_FOCUS_TYPED

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_focusstack()
{
    // Static storage keeps the table alive after the function returns. The single-level operators
    // are placed on OpenCL with the Focus body, while the pyramid entries leave both fields at
    // their defaults. The place numbers follow neither the type numbers nor the same order in both
    // groups: "rgb" comes first among the single-level typed entries but third among the pyramids.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHDRfocusstacklin", .place = 310, .run = MP_calcPixelHDRfocusstacklin,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::Focus},
        {.name = "MP_calcPixelHDRfocusstacklum", .place = 311, .run = MP_calcPixelHDRfocusstacklum,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::Focus},
        {.name = "MP_calcPixelHDRfocusstackrgb", .place = 312, .run = MP_calcPixelHDRfocusstackrgb,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::Focus},
        {.name = "MP_calcPixelHDRfocusstackvar", .place = 313, .run = MP_calcPixelHDRfocusstackvar,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::Focus},
        {.name = "MP_calcPixelHDRfocusstackmse", .place = 314, .run = MP_calcPixelHDRfocusstackmse,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::Focus},
        {.name = "MP_calcPixelHDRfocusstackmce", .place = 315, .run = MP_calcPixelHDRfocusstackmce,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(50), .openCL = MP_OpenCLBody::Focus},
        {.name = "MP_calcPixelHDRfocusstackpyramidmse", .place = 316, .run = MP_calcPixelHDRfocusstackpyramidmse,
         .halo = MP_haloRadius(50)},
        {.name = "MP_calcPixelHDRfocusstackpyramidmce", .place = 317, .run = MP_calcPixelHDRfocusstackpyramidmce,
         .halo = MP_haloRadius(50)},
        {.name = "MP_calcPixelHDRfocusstackpyramidrgb", .place = 318, .run = MP_calcPixelHDRfocusstackpyramidrgb,
         .halo = MP_haloRadius(50)},
        {.name = "MP_calcPixelHDRfocusstackpyramidvar", .place = 319, .run = MP_calcPixelHDRfocusstackpyramidvar,
         .halo = MP_haloRadius(50)},
    };
    return kOperators;
}
