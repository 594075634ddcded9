/*
 * Three table-driven tone operators that work through one static State, one histogram and the
 * engine's shared tables, so two calls must not overlap. Each entry point lets beginPointState
 * check the call and set up the state, and returns its error code before writing any output.
 * ExposureValue builds a power curve, looks the whole image up into a float buffer, measures that
 * buffer when darkening, then writes it out. The balance operators differ in their strengths and
 * one flag; runBalance measures the levels and stretches each channel between them. The output
 * passes have a fast form and a Full form with geometry and layer work, chosen by needsLayerStage.
 */
#include "engine/colour/MP_exposurevalue.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourframe.h"
#include "engine/shared/MP_operatorhelpers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
namespace mpexposure {

using namespace mp_colour;

// Output stage shared by the three operators: the source, the destination,
// the layer values and the per-channel stretch of the full worker.
struct State : LayerFields {
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    float *image = nullptr; // ExposureValue: curve values, 3 floats a pixel
    float gain = 1.0f;
    float gamma = 1.0f;
    float o = 0.0f;         // ExposureValue: stretch share
    // Ends of the stretch on 0..1. ExposureValue uses entry 0 for all channels, the balance
    // operators use one entry per channel. The workers divide by hi - lo, so whoever sets them
    // must keep hi above lo.
    float lo[3] = {0.0f, 0.0f, 0.0f};
    float hi[3] = {1.0f, 1.0f, 1.0f};
};

State s_state;
std::int32_t s_histogram[kTableSize];


// Geometry opacity of the full workers; false when the pixel lies outside
// the sets and was written back unchanged.
inline bool geometryOpacity(const State &st, int x, int y, const unsigned short *sp, unsigned short *out, float &m)
{
    // With separate buffers a pixel outside the sets must still receive its source codes, hence
    // the copy.
    return geometryStep(st, x, y, m, [&] {
        out[0] = sp[0];
        out[1] = sp[1];
        out[2] = sp[2];
    });
}

inline void layerAndStore(const State &st, const unsigned short *sp, unsigned short *out, MP_float3 res, float m)
{
    // The source codes become floats before layerStore writes, so sp and out may be the same
    // pixel.
    layerStore(st, {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535}, res, m, out);
}

// --- ExposureValue ----------------------------------------------------------------------

void exposureTableTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    // Entries may exceed 1 when brightening: gain 6.5 with gamma 2/3 puts entry 65535 at about
    // 3.48. Clipping is left to the output pass.
    for (int i = job.ystart; i < job.yend; ++i)
        g_workTable[i] = std::pow(float(i) * kInv65535 * st.gain, st.gamma);
}

void exposureLookupTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    // Offsets count single values, three a pixel, and are widened before multiplying so that a
    // large image cannot overflow int.
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = first; i < end; ++i)
        st.image[i] = g_workTable[st.src[i]];
}

inline float stretch(const State &st, float x)
{
    // Blends the stretched value with x by the share o. With lo 0.1, hi 0.6 and o 0.05, x = 0.35
    // gives 0.025 + 0.3325 = 0.3575. With o = 0 the value passes through.
    return (x - st.lo[0]) * st.o / (st.hi[0] - st.lo[0]) + x * (1.0f - st.o);
}

template <bool Full>
void exposureOutputTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const int width = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const float *fp = st.image + at * 3;
            unsigned short *out = st.dst + at * 3;
            // The stretch is measured on channel means, so a single channel can fall outside 0..1
            // and has to be clamped before it is stored.
            if (!Full) {
                for (int k = 0; k < 3; ++k)
                    out[k] = store01(clampUnit(stretch(st, fp[k])));
                continue;
            }
            const unsigned short *sp = st.src + at * 3;
            float m;
            if (!geometryOpacity(st, x, y, sp, out, m))
                continue;
            layerAndStore(st, sp, out, MP_float3{stretch(st, fp[0]), stretch(st, fp[1]), stretch(st, fp[2])}, m);
        }
}

// --- balance operators --------------------------------------------------------------------

struct Strengths {
    // Row values times 2, so 0..2 for rows on 0..1. Up to 1 a strength scales how far its level is
    // applied; the largest of the three also sets how many samples lie beyond the level.
    float shadow[3];
    float light[3];
};

void balanceTableTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    for (int c = 0; c < 3; ++c) {
        // runBalance has made hi greater than lo, so range is never 0. With lo 0.1 and hi 0.9,
        // code 32768 maps to about half scale, and codes below lo or above hi clip.
        const float lo = st.lo[c];
        const float range = st.hi[c] - lo;
        std::uint32_t *lut = g_channelLut[c];
        for (int i = job.ystart; i < job.yend; ++i)
            lut[i] = code16(MP_clampf((float(i) * kInv65535 - lo) / range, 0.0f, 1.0f) * 65535.0f);
    }
}

template <bool Full>
void balanceOutputTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const int width = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const unsigned short *sp = st.src + at * 3;
            unsigned short *out = st.dst + at * 3;
            if (!Full) {
                const unsigned short r = (unsigned short)g_channelLut[0][sp[0]];
                const unsigned short g = (unsigned short)g_channelLut[1][sp[1]];
                const unsigned short b = (unsigned short)g_channelLut[2][sp[2]];
                out[0] = r;
                out[1] = g;
                out[2] = b;
                continue;
            }
            float m;
            if (!geometryOpacity(st, x, y, sp, out, m))
                continue;
            // Same stretch as the tables, but in float and without clipping, so the layer stage
            // gets the unrounded value.
            float v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = (float(sp[k]) * kInv65535 - st.lo[k]) / (st.hi[k] - st.lo[k]);
            layerAndStore(st, sp, out, MP_float3{v[0], v[1], v[2]}, m);
        }
}

// Levels from the sampled pixels, then the channel tables and the output
// pass. `correct` bends the levels by the darkest dark mean and the
// dimmest bright mean (BalanceShadowLight).
void runBalance(State &st, const Strengths &k, bool correct)
{
    const int width = st.width;
    const int height = st.height;
    const unsigned short *src = st.src;
    const int f = MP_getBalanceSampleStep(width, height);

    // The histogram is static and still holds the counts of the previous call.
    std::memset(s_histogram, 0, sizeof(s_histogram));
    std::int64_t n = 0;
    for (int y = 0; y < height; y += f)
        for (int x = 0; x < width; x += f) {
            const unsigned short *sp = src + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            // The factor is slightly under a third, so pure white (sum 196605) lands in bin 65534.
            // The upper limit keeps the index inside the table.
            const float mean = MP_minf(float(int(sp[0]) + int(sp[1]) + int(sp[2])) * 0.33333f, 65535.0f);
            ++s_histogram[int(mean)];
            ++n;
        }

    const float shadowMax = MP_maxf(k.shadow[0], MP_maxf(k.shadow[1], k.shadow[2]));
    const float lightMax = MP_maxf(k.light[0], MP_maxf(k.light[1], k.light[2]));
    // Sample counts for the two levels. At strength 1 and n = 1000, v = 2 and w = 997: about a
    // quarter percent is cut at each end. The largest channel strength decides, since there is one
    // histogram for all channels.
    const double v = std::trunc(double(shadowMax * 0.0025f * float(n)));
    const double w = std::trunc(double((1.0f - lightMax * 0.0025f) * float(n)));

    // First bin at which at least v samples have been counted. With v = 0 that is bin 0 at once,
    // whatever the image holds.
    int black = 65535;
    std::int64_t cumulative = 0;
    for (int b = 0; b < kTableSize; ++b) {
        cumulative += s_histogram[b];
        if (double(cumulative) >= v) {
            black = b;
            break;
        }
    }
    // The count below bin c (n minus the count of c..65535) only grows with
    // c, so the bins that qualify form a prefix: the white level is its end.
    int white = 0;
    cumulative = 0;
    for (int c = 0; c < kTableSize; ++c) {
        // The test comes before bin c is added, so cumulative is the count below c. At zero
        // strength w equals n, no bin breaks the loop and white ends at 65535.
        if (double(cumulative) > w)
            break;
        white = c;
        cumulative += s_histogram[c];
    }

    // Mean colours of the darkest and the brightest samples. Double sums:
    // a large image has about a million samples.
    const float blackLevel = float(black) * kInv65535;
    const float whiteLevel = float(white) * kInv65535;
    double darkSum[3] = {0.0, 0.0, 0.0}, brightSum[3] = {0.0, 0.0, 0.0};
    std::int64_t darkCount = 0, brightCount = 0;
    // The same step as in the histogram pass, so the means come from the samples the levels were
    // derived from.
    for (int y = 0; y < height; y += f)
        for (int x = 0; x < width; x += f) {
            const unsigned short *sp = src + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            const float r = float(sp[0]) * kInv65535, g = float(sp[1]) * kInv65535, b = float(sp[2]) * kInv65535;
            const float Y = (r + g + b) * 0.33333f;
            if (Y <= blackLevel) {
                darkSum[0] += r;
                darkSum[1] += g;
                darkSum[2] += b;
                ++darkCount;
            }
            if (Y >= whiteLevel) {
                brightSum[0] += r;
                brightSum[1] += g;
                brightSum[2] += b;
                ++brightCount;
            }
        }
    float dark[3], bright[3];
    for (int c = 0; c < 3; ++c) {
        // Either group can be empty, because bins truncate: a flat grey of 30000 has mean 29999.7
        // and bin 29999, so no sample is at or below the black level. The neutral ends 0 and 1
        // then stand in and avoid a division by zero.
        dark[c] = darkCount > 0 ? float(darkSum[c] / double(darkCount)) : 0.0f;
        bright[c] = brightCount > 0 ? float(brightSum[c] / double(brightCount)) : 1.0f;
    }

    float blacks[3], whites[3];
    if (correct) {
        // Both bends move the levels outwards and so soften the stretch: dark means of 0.2 give 1
        // - 0.8^0.8, about 0.16, and bright means of 0.8 give 0.8^0.8, about 0.84. The clamp keeps
        // the exponents strictly between 0 and 1.
        const float D = MP_clampf(MP_maxf(dark[0], MP_maxf(dark[1], dark[2])), 0.001f, 0.999f);
        const float P = MP_clampf(MP_minf(bright[0], MP_minf(bright[1], bright[2])), 0.001f, 0.999f);
        for (int c = 0; c < 3; ++c) {
            blacks[c] = 1.0f - std::pow(1.0f - dark[c], 1.0f - D);
            whites[c] = std::pow(bright[c], P);
        }
    } else {
        for (int c = 0; c < 3; ++c) {
            blacks[c] = dark[c];
            whites[c] = bright[c];
        }
    }
    for (int c = 0; c < 3; ++c) {
        // Strengths beyond 1 only widen the cut share above; the mix stops at the full level. A
        // light strength of 0.5 with white 0.8 gives hi = 0.4 + 0.5 = 0.9, and strength 0 leaves
        // the ends at 0 and 1.
        const float sigma = MP_minf(1.0f, k.shadow[c]);
        const float lambda = MP_minf(1.0f, k.light[c]);
        st.lo[c] = sigma * blacks[c];
        st.hi[c] = lambda * whites[c] + (1.0f - lambda);
        // Crossed or equal levels would make the divisor zero or negative, so a narrow range is
        // forced.
        if (st.lo[c] >= st.hi[c])
            st.hi[c] = st.lo[c] + 0.001f;
    }
    // The tables depend on lo and hi, and the fast output worker reads them, so this pass must
    // come between the two.
    runTablePass(balanceTableTask, &st, st.params, tableTasks16());
    runChunkedRows(needsLayerStage(st) ? balanceOutputTask<true> : balanceOutputTask<false>, &st, st.params,
                   width, height, true);
}

} // namespace mpexposure
} // namespace

int MP_getBalanceSampleStep(int width, int height)
{
    // The shorter side decides: 4000 x 3000 gives step 4, hence 1000 x 750 samples.
    const int side = MP_min(width, height);
    if (side <= 500)
        return 1;
    if (side <= 1000)
        return 2;
    if (side <= 1500)
        return 3;
    return 4;
}

int MP_calcPixelExposureValue(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mpexposure;
    State &st = s_state;
    int rc = beginPointState(st, width, height, src, dst, params, 2, 3);
    if (rc != 0)
        return rc;
    // Counted in 64 bits, since three floats a pixel soon exceed the int range.
    const std::int64_t values = std::int64_t(width) * std::int64_t(height) * 3;
    st.image = static_cast<float *>(MP_getScratchBuffer(values * std::int64_t(sizeof(float))));
    if (!st.image)
        return -1;

    const float E = (params->p[0][0] - 0.5f) * 2.0f;
    const float J = (params->p[1][0] - 0.5f) * 2.0f;
    // b runs from -1 to 1 for rows on 0..1, and 0 gives gain 1 and gamma 1, the identity. At b = 1
    // the gain is 6.5 and gamma 2/3; at b = -1 the gain is 1 / 4.75 and gamma 2.
    const float b = (0.1f * J + E) / 1.1f;
    const float ab = std::fabs(b);
    st.gain = b >= 0.0f ? 5.5f * ab + 1.0f : 1.0f / (3.75f * ab + 1.0f);
    st.gamma = 1.0f / (MP_signf(b) * 0.5f * (b * b) + 1.0f);
    runTablePass(exposureTableTask, &st, params, threadCount());
    runChunkedRows(exposureLookupTask, &st, params, width, height, true);

    // A darkening also stretches the result between its darkest and its
    // brightest pixel, by a share that grows with the darkening.
    if (b < 0.0f) {
        st.o = 0.1f * ab;
        // Needs the finished lookup pass, since it measures the curve values. The first pixel
        // seeds both extremes; sums are compared and divided by 3 only at the end.
        float mn = 0.0f, mx = 0.0f;
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        for (std::size_t i = 0; i < pixels; ++i) {
            const float *fp = st.image + i * 3;
            const float sum = fp[0] + fp[1] + fp[2];
            if (i == 0 || sum < mn)
                mn = sum;
            if (i == 0 || sum > mx)
                mx = sum;
        }
        st.lo[0] = MP_maxf(mn / 3.0f, 0.0f);
        st.hi[0] = MP_minf(mx / 3.0f, 1.0f);
        // A flat image has equal extremes, which would make stretch divide by zero.
        if (st.lo[0] >= st.hi[0])
            st.hi[0] = st.lo[0] + 0.001f;
    }
    runChunkedRows(needsLayerStage(st) ? exposureOutputTask<true> : exposureOutputTask<false>, &st, params, width,
                   height, false);
    return 0;
}

int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                   MP_Params *params)
{
    using namespace mpexposure;
    State &st = s_state;
    const int rc = beginPointState(st, width, height, src, dst, params, 2, 3);
    if (rc != 0)
        return rc;
    // Both strengths are used for all three channels; the default row value 0.5 gives strength 1.
    const float s = 2.0f * params->p[0][0];
    const float l = 2.0f * params->p[1][0];
    runBalance(st, Strengths{{s, s, s}, {l, l, l}}, true);
    return 0;
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                      MP_Params *params)
{
    using namespace mpexposure;
    State &st = s_state;
    const int rc = beginPointState(st, width, height, src, dst, params, 6, 7);
    if (rc != 0)
        return rc;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    // Rows alternate shadow and highlight per channel, so even rows go to the first triple and odd
    // rows to the second.
    runBalance(st,
               Strengths{{2.0f * p[0][0], 2.0f * p[2][0], 2.0f * p[4][0]}, {2.0f * p[1][0], 2.0f * p[3][0], 2.0f * p[5][0]}},
               false);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_exposurevalue()
{
    // Static storage keeps the array alive after the return. Each geometryRow has to match the
    // last argument its operator passes to beginPointState: 3, 3 and 7.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelExposureValue", .place = 80, .run = MP_calcPixelExposureValue, .halo = MP_haloFixed(0),
         .geometryRow = 3},
        {.name = "MP_calcPixelBalanceShadowLight", .place = 81, .run = MP_calcPixelBalanceShadowLight,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelBalanceRGBShadowLight", .place = 82, .run = MP_calcPixelBalanceRGBShadowLight,
         .halo = MP_haloFixed(0), .geometryRow = 7},
    };
    return kOperators;
}
