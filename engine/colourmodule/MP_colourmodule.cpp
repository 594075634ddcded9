/*
 * Selects colours by a hue, saturation and value window, then either writes the selection as a
 * 16-bit mask or shifts the selected colours in HSV. The work per pixel stays small because a
 * selection is first baked into a cube of weights over 128 levels per channel, built from a cube
 * of HSV values that is made once. The order is falloff table, weight cube, pixel pass. Settings
 * reach the workers through the global g_step, so a step has to finish before the next one writes
 * it. MP_UI_CalcCMEffects repeats the sequence for its active slots, later ones working on the
 * result of earlier ones.
 */
#include "engine/colourmodule/MP_colourmodule.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
// Tied to the 7-bit shifts and the factors in tableIndex and to the step in MP_CM_BuildHSVTable;
// all of them have to change together.
constexpr int kLevels = 128;
constexpr int kEntries = kLevels * kLevels * kLevels;

std::vector<unsigned short> g_hsvTable;       // 3 values per entry
std::vector<unsigned short> g_selectionTable; // one weight per entry
// Indexed by the 16-bit value code from the HSV table.
float g_falloffTable[65536];
// Stays 0 until a run of MP_UI_CalcCMEffects completes, which the verbose output then reports as 0
// ms.
double g_lastEndStamp = 0.0;

// The step in progress, read by the workers.
struct SStep {
    // window of the table build
    float hMin, hMax, sMin, sMax, hs, s, invHs, invS, shift, threshold;
    int invert;
    // layer pass
    const unsigned short *src;
    unsigned short *dst;
    // 64 bits wide, so that row offsets of y x width x 3 are not computed in int.
    std::int64_t width;
    // Nonzero for the first active layer, which reads src; later layers read dst.
    int first;
    float hueShift, satShift, valShift, satGain, valGain;
    // pickability
    float pSatMin, pSatMax, pValMin, pValMax;
    unsigned short *mask;
} g_step;

// Keeps the top 7 bits of each channel, red outermost, in the order MP_CM_BuildHSVTable writes.
// The codes (65535, 0, 512) give 127 x 16384 + 0 + 1 = 2080769.
inline int tableIndex(const unsigned short *p)
{
    return (p[0] >> 9) * 16384 + (p[1] >> 9) * 128 + (p[2] >> 9);
}

inline float wrapHue(float h)
{
    // Into [0, 1): a shifted hue of exactly 1 (or just above) is hue 0 again.
    if (h < 0.0f)
        h += 1.0f;
    // Tested after the step above, since a tiny negative hue such as -1e-9 rounds to exactly 1
    // when 1 is added.
    if (h >= 1.0f)
        h -= 1.0f;
    // Still outside means more than one turn off: 2.5 is 1.5 by now and becomes 0.5 here.
    if (h < 0.0f || h >= 1.0f)
        h = h - std::floor(h);
    return h >= 1.0f ? 0.0f : h;
}

inline float clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

bool stopped() { return MP_UI_GetStopFlag() != 0; }

// Weight of a colour in the soft edge of a hue and saturation range, from
// its saturation and hue edge weights (0 or less inside the range): the
// smaller of the two where both are in their edge, squared.
inline float edgeWeight(float sw, float hw)
{
    // An axis at 0 or below does not take part, so (0.5, 0) gives 0.25, while (0.5, 0.2) takes the
    // smaller and gives 0.04.
    float w;
    if (hw <= 0.0f)
        w = sw;
    else if (sw <= 0.0f)
        w = hw;
    else
        w = std::min(sw, hw);
    return w * w;
}

int bandCount() { return std::max(1, MP_UI_GetThreadCount()); }

void falloffWorker(TaskFuncParams job)
{
    const float t = g_step.threshold;
    // Keeps the divisor away from 0 for very small thresholds; MP_CM_GetSelectionWeight uses the
    // same floor.
    const float d = MP_maxf(0.001f, t);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float v = float(i) * (1.0f / 65535.0f);
        if (t > v) {
            const float c = (t - v) / d;
            const float c2 = c * c;
            g_falloffTable[i] = 1.0f - c2 * c2;
        } else {
            g_falloffTable[i] = 1.0f;
        }
    }
}

// A job row is one red level, that is 16384 consecutive entries, so bands write separate parts of
// the weight cube.
void rgbTableWorker(TaskFuncParams job)
{
    const SStep &p = g_step;
    const unsigned short *hsv = g_hsvTable.data();
    unsigned short *sel = g_selectionTable.data();
    for (int r = job.ystart; r < job.yend; ++r) {
        const int end = (r + 1) * kLevels * kLevels;
        for (int e = r * kLevels * kLevels; e < end; ++e) {
            const unsigned short *q = hsv + std::size_t(e) * 3;
            // The window in g_step was moved by the same shift, so that neither it nor its soft
            // edge crosses hue 0 and plain comparisons are enough.
            float h = float(q[0]) * kInv65535 + p.shift;
            if (h >= 1.0f)
                h -= 1.0f;
            const float sat = float(q[1]) * kInv65535;
            float w;
            // Colours beyond the soft edge on either axis drop out first and the core window comes
            // next, so the last branch sees just the edge zone.
            if (h < p.hMin - p.hs || h > p.hMax + p.hs || sat < p.sMin - p.s || sat > p.sMax + p.s) {
                w = 0.0f;
            } else if (h >= p.hMin && h <= p.hMax && sat >= p.sMin && sat <= p.sMax) {
                w = g_falloffTable[q[2]];
            } else {
                // Falls from 1 at the window's border to 0 at the outer end of the edge: with sMin
                // = 0.4 and an edge of 0.2, a saturation of 0.3 gives 0.5. The 0 for a saturation
                // inside the window tells edgeWeight to use the hue alone.
                const float sw = sat < p.sMin ? 1.0f - (p.sMin - sat) * p.invS
                                              : (sat > p.sMax ? 1.0f - (sat - p.sMax) * p.invS : 0.0f);
                const float hw = h < p.hMin ? 1.0f - (p.hMin - h) * p.invHs
                                            : (h > p.hMax ? 1.0f - (h - p.hMax) * p.invHs : 0.0f);
                w = edgeWeight(sw, hw) * g_falloffTable[q[2]];
            }
            // Inverting after the falloff means that colours the falloff faded out for being dark
            // become selected.
            if (p.invert)
                w = 1.0f - w;
            sel[e] = (unsigned short)(int)(clamp01(w) * 65535.0f);
        }
    }
}

// Colours that share the top 7 bits of all three channels get the same weight, as it is read from
// the cube. The mask has one value per pixel against three in the source.
void selectionMaskWorker(TaskFuncParams job)
{
    const unsigned short *sel = g_selectionTable.data();
    const std::int64_t w = g_step.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = g_step.src + std::int64_t(y) * w * 3;
        unsigned short *m = g_step.mask + std::int64_t(y) * w;
        for (std::int64_t x = 0; x < w; ++x, s += 3)
            m[x] = sel[tableIndex(s)];
    }
}

// Computes saturation and value from the full 16-bit codes and uses no table. The mask is 0 where
// the colour lies in both ranges, bounds included, and 65535 elsewhere.
void pickabilityWorker(TaskFuncParams job)
{
    const SStep &p = g_step;
    const std::int64_t w = p.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = p.src + std::int64_t(y) * w * 3;
        unsigned short *m = p.mask + std::int64_t(y) * w;
        for (std::int64_t x = 0; x < w; ++x, s += 3) {
            const float r = s[0] * kInv65535, g = s[1] * kInv65535, b = s[2] * kInv65535;
            const float mx = std::max(r, std::max(g, b));
            const float mn = std::min(r, std::min(g, b));
            float sat = 0.0f, val = 0.0f;
            // Black skips the division and keeps saturation and value 0.
            if (mx != 0.0f) {
                float d = mx - mn;
                // A grey therefore gets a small saturation instead of 0, for instance 0.001 / 0.5
                // = 0.002 at half brightness, unlike in MP_CM_RGBtoHSV.
                if (d <= 0.0f)
                    d = 0.001f;
                sat = d / mx;
                val = mx;
            }
            const bool ok = sat >= p.pSatMin && sat <= p.pSatMax && val >= p.pValMin && val <= p.pValMax;
            m[x] = ok ? 0 : 65535;
        }
    }
}

void layerWorker(TaskFuncParams job)
{
    const SStep &p = g_step;
    const unsigned short *sel = g_selectionTable.data();
    const std::int64_t w = p.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        // From the second active layer on, the selection is looked up in colours that earlier
        // layers have already changed.
        const unsigned short *in = (p.first ? p.src : p.dst) + std::int64_t(y) * w * 3;
        unsigned short *out = p.dst + std::int64_t(y) * w * 3;
        for (std::int64_t x = 0; x < w; ++x, in += 3, out += 3) {
            const float t = float(sel[tableIndex(in)]) * kInv65535;
            if (t > 0.0f) {
                // Copied before anything is stored, because in and out may be the same pixel and
                // the blend below still needs the old channels.
                const float c[3] = {in[0] * kInv65535, in[1] * kInv65535, in[2] * kInv65535};
                float h, s, v;
                MP_CM_RGBtoHSV(c[0], c[1], c[2], &h, &s, &v);
                const float h2 = wrapHue(h + p.hueShift);
                // The gain spreads saturation around 0.5, so a shifted saturation of 0.5 stays put
                // whatever the gain.
                const float s2 = clamp01((s + p.satShift - 0.5f) * p.satGain + 0.5f);
                const float v2 = clamp01(v + p.valShift);
                float o[3];
                MP_HSVtoRGBCPU(h2, s2, v2, &o[0], &o[1], &o[2]);
                for (int k = 0; k < 3; ++k) {
                    // Contrast acts on the new RGB channel around 0.5, then the weight blends it
                    // with the old one: o = 0.7 with gain 1.5 gives 0.8, and t = 0.5 over an old
                    // 0.4 gives 0.6. The clamp keeps the product within 16 bits.
                    const float res = clamp01(((o[k] - 0.5f) * p.valGain + 0.5f) * t + (1.0f - t) * c[k]);
                    out[k] = (unsigned short)(int)(res * 65535.0f);
                }
            } else if (p.first && in != out) {
                // Unselected pixels need copying just on the first layer into a separate buffer;
                // otherwise the destination already holds them.
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

// The tables are built on first use: a start-up that never opens the colour
// module keeps the 12 MB table out of memory. Callers may come from several
// threads, so the first build is serialised.
std::mutex g_tablesMutex;

void ensureTables()
{
    // Not a recursive lock, so MP_CM_BuildHSVTable must not call back into this function. It
    // covers the creation of the tables; the weights start as zeros and are filled by
    // MP_CM_CreateRGBTable.
    std::lock_guard<std::mutex> lock(g_tablesMutex);
    if (g_hsvTable.empty())
        MP_CM_BuildHSVTable();
    if (g_selectionTable.empty())
        g_selectionTable.assign(kEntries, 0);
}

// The format must hold exactly one floating-point conversion, for the elapsed milliseconds.
void timing(const char *format, double stamp)
{
    if (MP_UI_GetVerbose())
        std::printf(format, MP_getElapsedMs(stamp));
}

// A mask from the picture by `worker` over its rows, timed from `stamp`
// under `format`: 0, or MP_CM_STOPPED when the engine was stopped.
int maskRows(MP_WorkerFunc worker, const unsigned short *src, unsigned short *mask, int width, int height,
             const char *format, double stamp)
{
    // Sets source, mask and width only; whatever else the worker reads from g_step must be there
    // before the call.
    g_step.src = src;
    g_step.mask = mask;
    g_step.width = width;
    MP_runRowBands(worker, nullptr, height, bandCount());
    // After a stop the mask may be partly written, so the caller must not use it as a result.
    if (stopped())
        return MP_CM_STOPPED;
    timing(format, stamp);
    return 0;
}
} // namespace

// Resets the whole object to its defaults except kind, which survives the assignment.
void SCMCalcData::Clear()
{
    const std::int32_t keep = kind;
    *this = SCMCalcData();
    kind = keep;
}

// Compares inactive slots too, and the buffers by address, so new pixels in the same buffers still
// count as equal. The kind is not compared.
bool SCMCalcData::IsEqual(const SCMCalcData &o) const
{
    for (int i = 0; i < MP_CM_SLOTS; ++i) {
        if (active[i] != o.active[i] || hueMin[i] != o.hueMin[i] || hueMax[i] != o.hueMax[i] ||
            satMin[i] != o.satMin[i] || satMax[i] != o.satMax[i] || valueThreshold[i] != o.valueThreshold[i] ||
            softness[i] != o.softness[i] || invert[i] != o.invert[i] || dstHue[i] != o.dstHue[i] ||
            dstSat[i] != o.dstSat[i] || dstVal[i] != o.dstVal[i] || satContrast[i] != o.satContrast[i] ||
            valContrast[i] != o.valContrast[i])
            return false;
    }
    return source == o.source && destination == o.destination && width == o.width && height == o.height;
}

// Sorts the channels so that r ends as the largest, while k records the hue offset of the swaps.
// Pure blue swaps twice: k goes from -1 to 2/3, and the hue is 0.6667 of a turn.
void MP_CM_RGBtoHSV(float r, float g, float b, float *h, float *s, float *v)
{
    float k = 0.0f;
    if (b > g) {
        std::swap(g, b);
        k = -1.0f;
    }
    if (g > r) {
        std::swap(r, g);
        k = -1.0f / 3.0f - k;
    }
    // The tiny terms added to the divisors below give grey hue 0 and saturation 0, and black
    // saturation 0, without a division by zero.
    const float chroma = r - std::min(g, b);
    *h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_CM_BuildHSVTable()
{
    g_hsvTable.resize(std::size_t(kEntries) * 3);
    unsigned short *q = g_hsvTable.data();
    // About 1/127, so level 127 stands for full intensity; clamp01 below absorbs rounding above 1.
    const float step = 0.007874016f;
    for (int r = 0; r < kLevels; ++r)
        for (int g = 0; g < kLevels; ++g)
            for (int b = 0; b < kLevels; ++b) {
                float h, s, v;
                MP_CM_RGBtoHSV(r * step, g * step, b * step, &h, &s, &v);
                *q++ = (unsigned short)(int)(clamp01(h) * 65535.0f);
                *q++ = (unsigned short)(int)(clamp01(s) * 65535.0f);
                *q++ = (unsigned short)(int)(clamp01(v) * 65535.0f);
            }
}

bool MP_CM_HasHSVTable() { return !g_hsvTable.empty(); }

// Builds the table when needed, whereas MP_CM_HasHSVTable merely reports whether it exists.
const unsigned short *MP_CM_GetHSVTable()
{
    ensureTables();
    return g_hsvTable.data();
}

const unsigned short *MP_CM_GetSelectionTable()
{
    ensureTables();
    return g_selectionTable.data();
}

// All zeros until MP_CM_CreateValueFalloffTable has run.
const float *MP_CM_GetValueFalloffTable() { return g_falloffTable; }

// Works out the weight of one colour directly, with no cube and no rounding to 128 levels, so it
// can differ slightly from the table's weight for the same settings.
float MP_CM_GetSelectionWeight(float r, float g, float b, float hMin, float hMax, float sMin, float sMax,
                               float threshold, float softness, int invert, int debugPrint)
{
    float hue, sat, val;
    MP_CM_RGBtoHSV(r, g, b, &hue, &sat, &val);
    if (debugPrint) {
        std::printf("-------------------------------------------------------------------- \r\n");
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", hMin, hMax, sMin, sMax, val, softness);
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, hue, sat, val);
    }
    // A window across hue 0 is turned to start at 0: for 0.9 to 0.1, d is 0.1, the window becomes
    // 0 to 0.2 and a hue of 0.95 becomes 0.05.
    if (hMin > hMax) {
        const float d = 1.0f - hMin;
        hue += d;
        if (hue >= 1.0f)
            hue -= 1.0f;
        hMax += d;
        hMin = 0.0f;
    }
    float w = 0.0f;
    bool core = hMin <= hue && hue <= hMax && sMin <= sat && sat <= sMax;
    if (core) {
        w = 1.0f;
    } else if (softness > 0.0f) {
        const float s = softness * 0.5f;
        // Hue counts in turns, hence the division by 2 pi: a softness of 0.4 gives a saturation
        // edge of 0.2 and a hue edge of about 0.032.
        const float hs = s / 6.2831855f;
        // Lets the soft edge reach across hue 0: with hMin = 0.01 and hs = 0.03, a hue of 0.99
        // becomes -0.01 and falls in the edge. A hue far from the window, such as 0.5, is moved
        // back by the next test.
        if (hue > hMax + hs)
            hue -= 1.0f;
        if (hue < hMin - hs)
            hue += 1.0f;
        if (hMin - hs < hue && hue < hMax + hs && sMin - s < sat && sat < sMax + s) {
            const float sw = sat < sMin ? 1.0f - (sMin - sat) / s : (sat > sMax ? 1.0f - (sat - sMax) / s : 0.0f);
            const float hw = hue < hMin ? 1.0f - (hMin - hue) / hs : (hue > hMax ? 1.0f - (hue - hMax) / hs : 0.0f);
            w = edgeWeight(sw, hw);
            // A nonzero edge weight has to pass through the value falloff below just like a core
            // colour.
            core = w != 0.0f;
        }
    }
    if (core && threshold > val) {
        const float c = (threshold - val) / std::max(threshold, 0.001f);
        w *= 1.0f - c * c * c * c;
    }
    return invert ? 1.0f - w : w;
}

void MP_CM_CreateValueFalloffTable(float threshold)
{
    // Has to run before MP_CM_CreateRGBTable with the same threshold, because the weight cube
    // takes its falloff from this table and not from its own threshold argument.
    g_step.threshold = threshold;
    MP_runRowBands(falloffWorker, nullptr, 65536, bandCount());
}

void MP_CM_CreateRGBTable(float hMin, float hMax, float sMin, float sMax, float threshold, float softness, int invert)
{
    ensureTables();
    const float s = softness * 0.5f;
    const float hs = s / 6.2831855f;
    float shift = 0.0f;
    // The window crosses hue 0, or its upper edge does, so it is moved to begin at hs. With no
    // softness, 0.9 to 0.1 gets a shift of 0.1 and becomes 0 to 0.2.
    if (hMin > hMax || hMax + hs >= 1.0f) {
        shift = hs + 1.0f - hMin;
        hMax += shift;
        if (hMax >= 1.0f)
            hMax -= 1.0f;
        hMin = hs;
    } else if (hMin - hs < 0.0f) {
        // Here the lower edge alone reaches below 0: hMin = 0.01, hMax = 0.2 and hs = 0.03 give a
        // shift of 0.02 and a window from 0.03 to 0.22.
        shift = hs - hMin;
        hMax += shift;
        if (hMax >= 1.0f)
            hMax -= 1.0f;
        hMin = hs;
    }
    g_step.hMin = hMin;
    g_step.hMax = hMax;
    g_step.sMin = sMin;
    g_step.sMax = sMax;
    g_step.s = s;
    g_step.hs = hs;
    // Reciprocals once per build; a softness of 0 never reaches the soft
    // branch (every colour is either inside the window or outside the zone).
    g_step.invS = s > 0.0f ? 1.0f / s : 0.0f;
    g_step.invHs = hs > 0.0f ? 1.0f / hs : 0.0f;
    g_step.shift = shift;
    g_step.threshold = threshold;
    g_step.invert = invert;
    MP_runRowBands(rgbTableWorker, nullptr, kLevels, bandCount());
}

int MP_CM_CreateGrey16MaskBySelection(float hMin, float hMax, float sMin, float sMax, float threshold,
                                      float softness, int invert, const unsigned short *src, unsigned short *mask,
                                      int width, int height)
{
    const double stamp = MP_getTimeStamp();
    if (!mask || !src)
        return -2;
    if (width < 0 || height < 0)
        return -7;
    MP_CM_CreateValueFalloffTable(threshold);
    MP_CM_CreateRGBTable(hMin, hMax, sMin, sMax, threshold, softness, invert);
    if (stopped())
        return MP_CM_STOPPED;
    return maskRows(selectionMaskWorker, src, mask, width, height,
                    "%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", stamp);
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const unsigned short *src, unsigned short *mask, int width, int height)
{
    const double stamp = MP_getTimeStamp();
    if (!mask || !src)
        return -2;
    if (width < 0 || height < 0)
        return -7;
    g_step.pSatMin = satMin;
    g_step.pSatMax = satMax;
    g_step.pValMin = valMin;
    g_step.pValMax = valMax;
    return maskRows(pickabilityWorker, src, mask, width, height,
                    " %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", stamp);
}

int MP_UI_CalcCMEffects(const SCMCalcData *data)
{
    const double stamp = MP_getTimeStamp();
    if (MP_UI_GetVerbose()) {
        std::printf("---------------------------------------------------\r\n");
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n",
                    g_lastEndStamp > 0.0 ? MP_getElapsedMs(g_lastEndStamp) : 0.0);
    }
    if (!data || !data->source || !data->destination)
        return -2;
    if (data->width < 0 || data->height < 0)
        return -7;
    // Stays true when no slot is active; the copy at the end then fills a separate destination, at
    // 6 bytes per pixel.
    bool first = true;
    for (int i = 0; i < MP_CM_SLOTS; ++i) {
        if (!data->active[i])
            continue;
        const double layerStamp = MP_getTimeStamp();
        MP_CM_CreateValueFalloffTable(data->valueThreshold[i]);
        MP_CM_CreateRGBTable(data->hueMin[i], data->hueMax[i], data->satMin[i], data->satMax[i],
                             data->valueThreshold[i], data->softness[i], data->invert[i]);
        if (MP_UI_GetVerbose())
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_getElapsedMs(layerStamp));
        if (stopped())
            return MP_CM_STOPPED;

        const float hMin = data->hueMin[i], hMax = data->hueMax[i];
        // Middle of the hue window, also across 0: 0.9 to 0.2 gives 2.1 / 2 = 1.05, hence 0.05.
        const float centre = hMin > hMax ? std::fmod((hMax + 1.0f + hMin) * 0.5f, 1.0f) : (hMin + hMax) * 0.5f;
        const float sMin = data->satMin[i], sMax = data->satMax[i];
        g_step.hueShift = data->dstHue[i] - centre;
        // The offset from the window's middle grows with its width: a window of 0.2 to 0.6 and a
        // target of 0.5 give 0.1 x 1.2 = 0.12.
        g_step.satShift = (data->dstSat[i] - (sMin + sMax) * 0.5f) * ((sMax - sMin) * 0.5f + 1.0f);
        g_step.valShift = data->dstVal[i] - data->valueThreshold[i];
        // A contrast of 0.5 gives the neutral gain 1. Below that the root softens the drop: 0.125
        // gives 0.25, then 0.5.
        float satGain = data->satContrast[i] * 2.0f;
        if (satGain < 1.0f)
            satGain = std::sqrt(std::max(satGain, 0.0f));
        // Also 1 at a contrast of 0.5; the added 0.05 keeps the gain above 0 at contrast 0, where
        // it ends near 0.22.
        float valGain = data->valContrast[i] * 1.9f + 0.05f;
        if (valGain < 1.0f)
            valGain = std::sqrt(std::max(valGain, 0.0f));
        g_step.satGain = satGain;
        g_step.valGain = valGain;
        g_step.src = data->source;
        g_step.dst = data->destination;
        g_step.width = data->width;
        g_step.first = first ? 1 : 0;

        const double passStamp = MP_getTimeStamp();
        MP_runRowBands(layerWorker, nullptr, data->height, bandCount());
        if (MP_UI_GetVerbose())
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_getElapsedMs(passStamp));
        // Stopping here leaves the destination with earlier layers applied and this one possibly
        // in part.
        if (stopped())
            return MP_CM_STOPPED;
        first = false;
    }
    if (first && data->source != data->destination)
        std::memcpy(data->destination, data->source, std::size_t(data->width) * std::size_t(data->height) * 6);
    timing("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", stamp);
    // Set on completed runs only; the early returns leave the former stamp.
    g_lastEndStamp = MP_getTimeStamp();
    return 0;
}
