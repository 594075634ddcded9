/*
 * Reshapes tones by blending each pixel with curves read from two lookup tables, with weights
 * taken from the pixel's luminance. A run goes through begin, turns the sliders into exponents and
 * levels in s_state, fills both tables and only then sends the rows to a worker. One operator
 * applies the highlight and the shadow curve in turn; the other picks one of them by the luminance
 * half and keeps the pixel's channel sum. The full workers add geometry opacity and the layer
 * blend, the fast ones leave both out. State and tables are shared by the operators, so they fit
 * only the run that filled them last.
 */
#include "engine/colour/MP_lightshadow.h"

#include "engine/colour/MP_colourframe.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
namespace mplightshadow {

using namespace mp_colour;

// Rows of "Licht/Schatten anpassen".
constexpr int kLsLayerRow = 4;
// The descriptor at the end of the file repeats this number as geometryRow, as it does with the 3
// of the colouring operator, so the two places have to change together.
constexpr int kLsGeometryRow = 5;
// Rows of "Licht/Schatten färben".
constexpr int kClsLayerRow = 2;
constexpr int kClsGeometryRow = 3;

struct State : LayerFields {
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    // False for a precalc run, which leaves hc and sc unused.
    bool clip = true;
    float hc = 1.0f;        // highlight clip level
    float sc = 0.0f;        // shadow clip level
    float highExp = 1.0f;   // exponent of the highlight table
    float shadowExp = 1.0f; // exponent of the shadow table
    float tableScale = 1.0f; // 65535 for the fast worker, which works on codes
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // The luminance weights in 14-bit fixed point, set and read by the colouring operator only.
    std::int64_t wr = 0, wg = 0, wb = 0;
};

// Outlives a run: a field that one operator does not set still holds the value of an earlier run,
// so each operator sets what its own workers read.
State s_state;

// The highlight table H lives in the work table, the shadow table S in the
// masking table.
void lightShadowTableTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        // Entry 0 stays 0 because highExp is above 0 over the slider's range. The scale must match
        // the worker: one that works on codes mixes this value with X in 0 .. 65535.
        g_workTable[i] = clampUnit(std::pow(x, st.highExp)) * st.tableScale;
        // The offset keeps the base above 0, so black is lifted while white stays 1: with exponent
        // 1, entry 0 is 0.001, or about 65.5 on the code scale.
        g_maskTable[i] = clampUnit(std::pow(x * 0.999f + 0.001f, st.shadowExp)) * st.tableScale;
    }
}

void colorTableTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const float ln2 = std::log(2.0f);
    for (int i = job.ystart; i < job.yend; ++i) {
        // Logarithm to base 2 of 1 + x, which maps 0 to 0 and 1 to 1 and lifts the middle: 0.5
        // becomes 0.585. The exponent then bends this curve.
        const float l = std::log(1.0f + float(i) * kInv65535) / ln2;
        g_workTable[i] = std::pow(l, st.highExp);
        g_maskTable[i] = std::pow(l, st.shadowExp);
    }
}

// Table index of a value on the code scale, truncated. The negated test also sends NaN to 0, and
// the cap comes before the conversion because a float outside the range of int has no defined
// result there.
inline int codeIndex(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : int(v);
}

#if MP_HAVE_AVX2_TARGET
MP_TARGET_AVX2 inline __m256 select8(__m256 mask, __m256 yes, __m256 no) { return _mm256_blendv_ps(no, yes, mask); }

// codeIndex of eight values.
MP_TARGET_AVX2 inline __m256i codeIndex8(__m256 v)
{
    // The comparison is false for NaN, so the mask clears such lanes to 0 along with the negative
    // ones, as codeIndex does.
    v = _mm256_and_ps(v, _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ));
    return _mm256_cvttps_epi32(_mm256_min_ps(v, _mm256_set1_ps(65535.0f)));
}

// The fast worker's pixels i .. end - 1 eight at a time: the per-pixel
// values (luminance, clip, weights) in lanes of pixels, spread over the 24
// interleaved channels, each channel lane then doing the one-pixel
// operations in their order. Returns the first pixel left over.
MP_TARGET_AVX2 std::size_t lightShadowLanes(const State &st, std::size_t i, std::size_t end)
{
    const __m256 inv = _mm256_set1_ps(kInv65535), one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    const __m256 lumr = _mm256_set1_ps(st.lumr), lumg = _mm256_set1_ps(st.lumg), lumb = _mm256_set1_ps(st.lumb);
    const __m256 hc = _mm256_set1_ps(st.hc), sc = _mm256_set1_ps(st.sc);
    for (; i + 8 <= end; i += 8) {
        const unsigned short *sp = st.src + i * 3;
        __m256i ri, gi, bi;
        mp_simd::loadRgb8(sp, &ri, &gi, &bi);
        // Grouped exactly as in lightShadowPixel: another order could round differently and set
        // the leftover pixels apart from the lanes.
        const __m256 Y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(ri), inv), lumr),
                                                     _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(gi), inv), lumg)),
                                       _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(bi), inv), lumb));
        const __m256 Y2 = _mm256_mul_ps(Y, Y);
        const __m256 keepY = _mm256_sub_ps(one, Y2);
        const __m256 w = _mm256_mul_ps(_mm256_sub_ps(one, Y), half);
        const __m256 keepW = _mm256_sub_ps(one, w);
        // Clip: black below the shadow level, scaled by hc / Y above the
        // highlight level, else as it is (a factor of exactly 1 is not
        // applied: the select keeps the value).
        __m256 black = _mm256_setzero_ps(), scaled = _mm256_setzero_ps();
        __m256 f = one;
        if (st.clip) {
            black = _mm256_cmp_ps(sc, Y, _CMP_GT_OQ);
            // Black wins over scaling, like the if / else of clipByLuminance. In a lane with Y = 0
            // the division below gives infinity, but that lane is not marked as scaled, so the
            // select drops it.
            scaled = _mm256_andnot_ps(black, _mm256_cmp_ps(hc, Y, _CMP_LT_OQ));
            f = _mm256_div_ps(hc, Y);
        }
        __m256 X[3];
        mp_simd::loadWords24(sp, &X[0], &X[1], &X[2]);
        const __m256 perPixel[6] = {Y2, keepY, w, keepW, black, scaled};
        // Pixel number of each interleaved channel word. Eight words do not hold whole pixels: the
        // first vector ends with red and green of pixel 2, and the second begins with its blue.
        const __m256i spread[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                                   _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
        __m256 out[3];
        for (int k = 0; k < 3; ++k) {
            __m256 v[6];
            for (int q = 0; q < 6; ++q)
                v[q] = _mm256_permutevar8x32_ps(perPixel[q], spread[k]);
            const __m256 fk = _mm256_permutevar8x32_ps(f, spread[k]);
            __m256 x = select8(v[5], _mm256_mul_ps(X[k], fk), X[k]);
            x = _mm256_andnot_ps(v[4], x);
            const __m256 x1 = _mm256_add_ps(_mm256_mul_ps(v[1], x),
                                            _mm256_mul_ps(v[0], _mm256_i32gather_ps(g_workTable, codeIndex8(x), 4)));
            out[k] = _mm256_add_ps(_mm256_mul_ps(v[3], x1),
                                   _mm256_mul_ps(v[2], _mm256_i32gather_ps(g_maskTable, codeIndex8(x1), 4)));
        }
        // The whole group has been loaded before this store, so a run in place does not read its
        // own results within the group.
        mp_simd::storeCodes24(st.dst + i * 3, out[0], out[1], out[2]);
    }
    return i;
}
#endif

// The clip step of a full run: black below the shadow clip, the colour
// scaled down to the highlight clip above it (on any scale of X).
inline void clipByLuminance(const State &st, float Y, float X[3])
{
    // Y is always on the 0 .. 1 scale, whatever the scale of X. It is not updated here, so the
    // callers' blend weights still come from the luminance before clipping. With hc = 0.75 and Y =
    // 0.9 the channels are multiplied by 0.833, which brings their luminance to 0.75.
    if (!st.clip)
        return;
    if (st.sc > Y) {
        X[0] = X[1] = X[2] = 0.0f;
    } else if (st.hc < Y) {
        const float f = st.hc / Y;
        for (int k = 0; k < 3; ++k)
            X[k] *= f;
    }
}

// The curves act one after the other: the shadow table is read at x1, the result of the highlight
// step. At Y = 1 the highlight curve replaces the value and the shadow weight is 0; at Y = 0 the
// highlight weight is 0 and the shadow weight 0.5. A pixel clipped to black still receives w times
// shadow entry 0: with Y = 0.1 and exponent 1 that is 0.45 x 65.5, about 29 codes.
inline void lightShadowPixel(const State &st, const unsigned short *sp, unsigned short *out)
{
    const float Y = float(sp[0]) * kInv65535 * st.lumr + float(sp[1]) * kInv65535 * st.lumg
        + float(sp[2]) * kInv65535 * st.lumb;
    float X[3] = {float(sp[0]), float(sp[1]), float(sp[2])};
    clipByLuminance(st, Y, X);
    const float Y2 = Y * Y;
    const float w = (1.0f - Y) * 0.5f;
    for (int k = 0; k < 3; ++k) {
        const float x1 = (1.0f - Y2) * X[k] + Y2 * g_workTable[codeIndex(X[k])];
        const float x2 = (1.0f - w) * x1 + w * g_maskTable[codeIndex(x1)];
        out[k] = code16(x2);
    }
}

void lightShadowFast(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        i = lightShadowLanes(st, i, end);
#endif
    // Finishes the fewer than eight pixels the lanes leave over, or does the whole band without
    // AVX2.
    for (; i < end; ++i)
        lightShadowPixel(st, st.src + i * 3, st.dst + i * 3);
}

void lightShadowFull(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const int width = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const unsigned short *sp = st.src + at * 3;
            unsigned short *out = st.dst + at * 3;
            float m = 1.0f;
            if (st.geometryNeeded) {
                m = MP_getGeometryOpacity(x, y, width, st.height, st.geometryRow, st.params);
                // The pixel must still be written, since the destination may be a separate buffer.
                if (m <= 0.0f) {
                    out[0] = sp[0];
                    out[1] = sp[1];
                    out[2] = sp[2];
                    continue;
                }
            }
            // Kept apart from X, which the clip changes, so that the layer stage gets the pixel as
            // it was before clipping. All values here are in 0 .. 1, hence the tables with scale
            // 1.
            const MP_float3 source = {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
            const float Y = source.x * st.lumr + source.y * st.lumg + source.z * st.lumb;
            float X[3] = {source.x, source.y, source.z};
            clipByLuminance(st, Y, X);
            const float Y2 = Y * Y;
            const float w = (1.0f - Y) * 0.5f;
            float r[3];
            for (int k = 0; k < 3; ++k) {
                const float x1 = (1.0f - Y2) * X[k] + Y2 * g_workTable[tableIndex(X[k])];
                r[k] = (1.0f - w) * x1 + w * g_maskTable[tableIndex(x1)];
            }
            layerStore(st, source, {r[0], r[1], r[2]}, m, out);
        }
}

// With Full false the geometry lookup and the layer blend drop out at compile time, and the result
// is clamped instead.
template <bool Full>
void colorWorker(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const int width = st.width;
    // Code luminance 32767 on the 14-bit fixed-point scale of L, so the halves can be told apart
    // in integers.
    const std::int64_t split = std::int64_t(32767) * 16384;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const unsigned short *sp = st.src + at * 3;
            unsigned short *out = st.dst + at * 3;
            float m = 1.0f;
            if (Full && st.geometryNeeded) {
                m = MP_getGeometryOpacity(x, y, width, st.height, st.geometryRow, st.params);
                if (m <= 0.0f) {
                    out[0] = sp[0];
                    out[1] = sp[1];
                    out[2] = sp[2];
                    continue;
                }
            }
            const std::int64_t L = sp[0] * st.wr + sp[1] * st.wg + sp[2] * st.wb;
            const float Y = float(L >> 14) * kInv65535;
            // Strength of the curve: about 0 at mid-grey, where the tables change over, so no step
            // shows, and 1 at black and at full luminance. Code luminance 16384 gives Y = 0.25 and
            // t = 0.5 from the shadow table.
            float t;
            const float *curve;
            if (L < split) { // the dark half
                t = (0.5f - Y) * 2.0f;
                curve = g_maskTable;
            } else {
                t = (Y - 0.5f) * 2.0f;
                curve = g_workTable;
            }
            const MP_float3 source = {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
            const float c0 = curve[sp[0]], c1 = curve[sp[1]], c2 = curve[sp[2]];
            const float den = c0 + c1 + c2;
            // Scales the curve values to the channel sum of the source, so only the balance
            // between the channels moves. With exponent 2, (0.6, 0.3, 0) reads (0.460, 0.143, 0);
            // k = 0.9 / 0.603 = 1.49 makes it (0.686, 0.214, 0), again 0.9 in sum. A black pixel
            // reads three zeros, and the fallback of 1 avoids 0 / 0.
            const float k = den > 0.0f ? (source.x + source.y + source.z) / den : 1.0f;
            const float tk = t * k;
            MP_float3 res = {(1.0f - t) * source.x + tk * c0, (1.0f - t) * source.y + tk * c1,
                             (1.0f - t) * source.z + tk * c2};
            if (Full) {
                MP_blendLayerMethodOpacity(source, res, st.layerMode, st.opacity);
                if (m < 1.0f)
                    MP_mixRGB(source, res, m);
            } else {
                // The scaling by k can push a channel above 1: (1, 0.5, 0.5) with exponent 2 has k
                // = 1.19, so red reaches 1.09 at t = 0.5.
                res.x = clampUnit(res.x);
                res.y = clampUnit(res.y);
                res.z = clampUnit(res.z);
            }
            out[0] = store01(res.x);
            out[1] = store01(res.y);
            out[2] = store01(res.z);
        }
}

// Common start of the three tops: checks, geometry, layer stage values.
int begin(State &st, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
          int layerRow, int geometryRow)
{
    // Comes first, as params is read only after this check has returned 0.
    if (const int rc = beginPointState(st, width, height, src, dst, params, layerRow, geometryRow))
        return rc;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    return 0;
}

// Order matters: needsLayerStage reads the state that begin has filled, its answer sets both the
// table scale and the worker, and the table pass has to end before the worker reads. Pairing a
// worker with the other scale would put its curve values off by a factor of 65535.
int runLightShadow(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                   bool precalc)
{
    State &st = s_state;
    const int rc = begin(st, width, height, src, dst, params, kLsLayerRow, kLsGeometryRow);
    if (rc != 0)
        return rc;
    st.clip = !precalc;
    // For sliders in 0 .. 1, hc lies in 0.5 .. 1 and sc in 0 .. 0.5, so the shadow level cannot
    // pass the highlight level, and hc / Y is used only where Y is above 0.5.
    st.hc = params->p[0][0] * 0.5f + 0.5f;
    st.sc = params->p[1][0] * 0.5f;
    // The slider centre gives a = 1 and so exponent 1. Slider 0 gives 1.95, squared 3.80, which
    // darkens; slider 1 gives 0.05, squared 0.0025, which brightens strongly. The shadow exponent
    // runs the same way without the square.
    const float a = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    st.highExp = a * a;
    st.shadowExp = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    const bool full = needsLayerStage(st);
    st.tableScale = full ? 1.0f : 65535.0f;
    runTablePass(lightShadowTableTask, &st, params, tableTasks16());

    const MP_WorkerFunc worker = full ? lightShadowFull : lightShadowFast;
    if (precalc) {
        runSingleChunk(worker, &st, params, width, height);
        MP_reportOperatorProgress(1.0f);
    } else {
        runChunkedRowPieces(worker, &st, params, width, height, true);
    }
    return 0;
}

} // namespace mplightshadow
} // namespace

float MP_getColorLightShadowExponent(float x)
{
    float v = x * 0.99f + 0.01f;
    // After the quartering v is below 0.125, so the test in the return takes the second form for
    // these values.
    if (v < 0.5f)
        v *= 0.25f;
    return v >= 0.5f ? (v - 0.375f) * 10.0f : v * 10.0f;
}

int MP_calcPixelLightShadow(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mplightshadow::runLightShadow(width, height, src, dst, params, false);
}

int MP_calcPixelLightShadowPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                   MP_Params *params, unsigned short *plane, unsigned short *work)
{
    // The lent buffers are not read, but a caller that lends none has not
    // set up the run it asks for: refuse rather than report success.
    if (!plane || !work)
        return -1;
    return mplightshadow::runLightShadow(width, height, src, dst, params, true);
}

int MP_calcPixelColorLightShadow(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace mplightshadow;
    State &st = s_state;
    const int rc = begin(st, width, height, src, dst, params, kClsLayerRow, kClsGeometryRow);
    if (rc != 0)
        return rc;
    // Both exponents and the fixed-point weights have to be set before the passes below, which
    // read them from the state.
    st.highExp = MP_getColorLightShadowExponent(params->p[0][0]);
    st.shadowExp = MP_getColorLightShadowExponent(params->p[1][0]);
    st.wr = fixed14(params->lumr);
    st.wg = fixed14(params->lumg);
    st.wb = fixed14(params->lumb);
    runTablePass(colorTableTask, &st, params, tableTasks16());
    runChunkedRows(needsLayerStage(st) ? colorWorker<true> : colorWorker<false>, &st, params, width, height, true);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_lightshadow()
{
    // Matches the formulas of runLightShadow: row 0 at 1 gives hc = 1, row 1 at 0 gives sc = 0,
    // and rows 2 and 3 at the centre give exponent 1. A change to those formulas has to be carried
    // over here.
    static constexpr MP_NeutralCondition kLightShadowOff[] = {MP_neutralFull(0), MP_neutralZero(1),
                                                              MP_neutralCentre(2, 3), MP_neutralZero(4)};
    static constexpr MP_NeutralRule kLightShadowOffRule{2, kLightShadowOff};
    static constexpr MP_NeutralCondition kColorLightShadowOff[] = {MP_neutralCentre(0, 1), MP_neutralZero(2)};
    static constexpr MP_NeutralRule kColorLightShadowOffRule{11, kColorLightShadowOff};
    // The rules above are static because their addresses go into this constexpr table, which the
    // language allows only for objects of static storage.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLightShadow", .place = 78, .run = MP_calcPixelLightShadow, .halo = MP_haloFixed(0),
         .geometryRow = 5, .neutral = &kLightShadowOffRule},
        {.name = "MP_calcPixelColorLightShadow", .place = 79, .run = MP_calcPixelColorLightShadow,
         .halo = MP_haloFixed(0), .geometryRow = 3, .neutral = &kColorLightShadowOffRule},
    };
    return kOperators;
}
