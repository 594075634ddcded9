/*
 * Mixes a local-contrast version of the picture into the source, weighted per pixel by a 16-bit
 * mask of edge strength. Sharpening weights the edges, softening the flat areas. run() drives
 * both: it fills a power table, a luminance plane and directional weights, builds the mask from
 * them, has the local contrast operator render into a buffer, then blends into the destination.
 * The workers take their inputs from the shared MP_neighbourhoodState, so each field must be set
 * before the pass that reads it. The parameter block is overwritten for the local contrast step
 * and restored before the blend.
 */
#include "engine/composites/MP_gradientsharpen.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpgradient {

using mp_nbh::kInv65535;

// Rows of the parameter block as the caller filled it, so they may be read only while the block
// holds the caller's values.
constexpr int kLayerRow = 5;
constexpr int kGeometryRow = 6;

// Progress of the inner steps: the gradient pass fills the first half of
// the operator's share, the local contrast step the second. Both report
// offset + fraction x scale; the forwarder maps that into its half.
MP_ProgressCallback s_forward = nullptr;
float s_offset = 0.0f;
float s_shift = 0.0f; // 0 for the first half, scale / 2 for the second

// With offset 0.2 and scale 0.6, an inner 0.8 (finished) becomes 0.2 + 0 + 0.3 = 0.5 in the first
// half and 0.2 + 0.3 + 0.3 = 0.8 in the second.
void halfProgress(int step, float value)
{
    if (s_forward)
        s_forward(step, s_offset + s_shift + (value - s_offset) * 0.5f);
}

// Installs the forwarder for one scope and puts the previous callback back at its end. The target
// lives in file statics, so two must not be nested: the inner one would take halfProgress as its
// own target and recurse without end.
class HalfProgress
{
public:
    HalfProgress(float offset, float shift)
        : m_forward(MP_getProgressCallback())
    {
        if (!m_forward)
            return;
        s_forward = m_forward;
        s_offset = offset;
        s_shift = shift;
        MP_setProgressCallback(halfProgress);
    }
    ~HalfProgress()
    {
        if (!m_forward)
            return;
        MP_setProgressCallback(m_forward);
        s_forward = nullptr;
    }
    HalfProgress(const HalfProgress &) = delete;
    HalfProgress &operator=(const HalfProgress &) = delete;

private:
    MP_ProgressCallback m_forward;
};

// Compares each pixel's luminance with its neighbourhood, giving a weighted mean difference across
// (gx) and down (gy). Their absolute sum, capped at 1, is the edge strength; it is inverted for
// softening and shaped by the power table. Pixels are independent, so row bands can run in
// parallel.
template <bool inverse>
void edgeMask(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const int w = st.width;
    const int h = st.height;
    const int r = st.radius;
    // Moved to the middle of the tables so that negative offsets index directly.
    const float *Ws = MP_gradientWeightsSigned + MP_NBH_KERNEL_MAX;
    const float *Wa = MP_gradientWeightsAbs + MP_NBH_KERNEL_MAX;
    const float *P = MP_getOneSidedPowTable();
    const float *F = st.floatPlane;
    for (int y = job.ystart; y < job.yend; ++y) {
        // The window is cut at the picture border; dividing by the weights really used keeps
        // border pixels on the same scale.
        const int dy0 = MP_max(-r, -y);
        const int dy1 = MP_min(r, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const unsigned short *sp = st.source + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            const float c = float(sp[1]) * kInv65535 * params->lumg + float(sp[0]) * kInv65535 * params->lumr
                + float(sp[2]) * kInv65535 * params->lumb;
            float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
            for (int dy = dy0; dy <= dy1; ++dy) {
                // Columns within the row's half-width, held to the radius the
                // weights were built for.
                const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
                const int dx0 = MP_max(-hw, -x);
                const int dx1 = MP_min(hw, w - 1 - x);
                const float *row = F + std::size_t(y + dy) * std::size_t(w) + std::size_t(x);
                // The vertical weight is constant along a row, so the differences are summed first
                // and weighted once; ny counts the columns to match.
                float rowSum = 0.0f;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = c - row[dx];
                    rowSum += d;
                    gx += d * Ws[dx];
                    nx += Wa[dx];
                }
                gy += rowSum * Ws[dy];
                // A half-width of -1 gives dx0 = 1 and dx1 = -1, a count of -1 that would take
                // weight away from ny.
                if (dx1 >= dx0)
                    ny += float(dx1 - dx0 + 1) * Wa[dy];
            }
            if (nx > 0.0f)
                gx = gx * 5.0f / nx;
            if (ny > 0.0f)
                gy = gy * 5.0f / ny;
            // A mean difference of 0.2 on one axis already gives full strength. For a centre of
            // 0.5 with 0.3 on its left and 0.5 on its right, the mean is 0.1 and g is 0.5.
            const float g = MP_minf(fabsf(gx) + fabsf(gy), 1.0f);
            const float e = inverse ? 1.0f - g : g;
            st.luminance[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                mp_nbh::code16(P[mp_nbh::code16(e * 65535.0f)] * 65535.0f);
        }
    }
}

// Returns the check's own code for a bad call, -1 when memory, local contrast or geometry fails,
// and 0 when done or stopped. The destination is handed over only for the final blend, so earlier
// exits leave it alone.
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool soften)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int t = mp_nbh::threadCount();
    MP_NeighbourhoodState &st = MP_neighbourhoodState;

    // Radii are held to the 500 the weight tables hold.
    const float product = MP_paramValue(params, 0, 0) * 50.0f * params->previewscalingfactor
        * params->unit_kernel_multiplier;
    // The lower bound of 1 leaves at least one neighbour to compare with. A setting of 1 at
    // preview scale 0.5 and unit multiplier 1 gives 25 pixels.
    const int r = MP_clamp(mp_nbh::safeTrunc(product), 1, MP_NBH_KERNEL_MAX);
    const float contours = MP_paramValue(params, 1, 0);
    const float u = (soften ? contours : 1.0f - contours) * 0.75f;
    // Sharpening with contours 1 gives 0.001, which lifts nearly every non-zero edge to full
    // weight; contours 0 gives 2.251, which keeps strong edges only. Softening runs the other way.
    // The added 0.001 matters: with exponent 0, powf(0, 0) is 1 and even a zero input would get
    // full weight.
    const float e = u * u * 4.0f + 0.001f;
    const float s = MP_paramValue(params, 2, 0);

    const std::int64_t pixels = std::int64_t(width) * height;
    auto *F = static_cast<float *>(MP_malloc(pixels * std::int64_t(sizeof(float))));
    auto *E = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    auto *L = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    auto *saved = static_cast<MP_Params *>(MP_malloc(std::int64_t(sizeof(MP_Params))));
    auto freeAll = [&]() {
        std::free(F);
        std::free(E);
        std::free(L);
        std::free(saved);
    };
    // Tested before the parameter block or the shared state is touched. Freeing null is harmless,
    // so one clean-up serves any mix of failures.
    if (!F || !E || !L || !saved) {
        freeAll();
        return -1;
    }
    std::memcpy(saved, params, sizeof(MP_Params));

    int progressStep = 0;
    float progressOffset = 0.0f, progressScale = 0.0f;
    MP_getProgressContext(&progressStep, &progressOffset, &progressScale);
    const float half = progressScale * 0.5f;

    st.width = width;
    st.height = height;
    st.exponent = e;
    mp_nbh::runTableSchedule(&MP_MT_CalcGradientPowTable, MP_neighbourhoodState, params, t);
    st.source = src;
    st.floatPlane = F;
    mp_nbh::runRowSchedule(&MP_MT_CalcFloatLuminancePlane, MP_neighbourhoodState, params, height, t);
    // For r = 4 the weight is 2 at k = 1 and 0.8 at k = 4, so near pixels count more; the factor r
    // cancels in the later division. Entries beyond r may be left from an earlier call, so the
    // mask must not read past r.
    for (int k = -r; k <= r; ++k) {
        const float ws = MP_signf(float(k)) * float(r) / float(std::abs(k) + 1);
        MP_gradientWeightsSigned[MP_NBH_KERNEL_MAX + k] = ws;
        MP_gradientWeightsAbs[MP_NBH_KERNEL_MAX + k] = fabsf(ws);
    }
    st.radius = r;
    st.luminance = E;
    mp_nbh::boundHalfWidths(st, params);
    {
        const HalfProgress progress(progressOffset, 0.0f);
        mp_nbh::runPassSchedule(soften ? &MP_MT_CalcGradientMaskInverse : &MP_MT_CalcGradientMask,
                                MP_neighbourhoodState, params, height,
                                MP_getProgressCallback() != nullptr);
    }
    std::free(F);
    // Cleared because freeAll() runs later and would otherwise free the plane twice.
    F = nullptr;

    // Local contrast at radius 0.1 (50 px at full size) with the strongest
    // or the flattening strength, this operator's masking curve, plain layer
    // and no geometry.
    params->p[0][0] = 0.1f;
    // Independent of the user's radius, which shapes the mask only.
    const int lcRadius = MP_clamp(mp_nbh::safeTrunc(params->previewscalingfactor * 50.0f
                                                    * params->unit_kernel_multiplier),
                                  0, MP_NBH_KERNEL_MAX);
    MP_calcKernelWidths(lcRadius, params);
    params->p[1][0] = soften ? 0.0f : 1.0f;
    // The curve moves from this operator's row 4 to row 2, where local contrast expects it. It is
    // read from the saved copy, as row 4 is zeroed below.
    std::memcpy(params->p[2], saved->p[4], sizeof params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof params->p[4]);
    int lc = 0;
    {
        const HalfProgress progress(progressOffset, half);
        lc = MP_calcPixelLocalContrast(width, height, src, L, 6, 6, params);
    }
    // Restored before the result is tested, so the caller gets its settings back on failure too,
    // and the layer and geometry rows below are read from the real values.
    std::memcpy(params, saved, sizeof(MP_Params));
    if (lc != 0) {
        freeAll();
        return -1;
    }
    // Stopped part-way: L and E are incomplete and must not reach dst.
    if (mp_lens::stopped()) {
        freeAll();
        return 0;
    }
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0) {
        freeAll();
        return -1;
    }

    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    // Set after the local contrast call, since the state is shared and nothing stored earlier
    // should be relied on here.
    st.luminance = E;
    st.blurred = L;
    st.strength = s;
    st.geometryRow = kGeometryRow;
    // The plain worker ignores layer mode, opacity and geometry, so it may run only when none of
    // them has an effect.
    const bool useMasked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_nbh::runPassSchedule(useMasked ? &MP_MT_CalcGradientBlendMasked : &MP_MT_CalcGradientBlendPlain,
                            MP_neighbourhoodState, params,
                            height, false);
    freeAll();
    return 0;
}

} // namespace mpgradient
} // namespace

void MP_MT_CalcFloatLuminancePlane(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mp_nbhsmooth::intLuminanceRows(job, st.floatPlane, [](int l) { return float(l) * mp_nbh::kInv65535; });
}

// The job range counts table entries here, not rows. With exponent 0.001, entry 0 is 0 and entry 1
// is already about 0.989.
void MP_MT_CalcGradientPowTable(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    float *P = MP_getOneSidedPowTable();
    for (int i = first; i < end; ++i)
        P[i] = powf(float(i) * mp_nbh::kInv65535, st.exponent);
}

void MP_MT_CalcGradientMask(TaskFuncParams job) { mpgradient::edgeMask<false>(job); }
void MP_MT_CalcGradientMaskInverse(TaskFuncParams job) { mpgradient::edgeMask<true>(job); }

// Fixed-point mix with 16384 as one. Mask 65535 becomes 16383, so at strength 1 a trace of the
// source remains; at strength 0.5 the weight is 8191. For strengths 0 to 1 the sum stays below
// 65535 x 16384, which fits an int.
void MP_MT_CalcGradientBlendPlain(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const int si = mp_nbh::safeTrunc(st.strength * 16384.0f);
    mp_nbhsmooth::bandPixels(job, [&](int, int, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const int wgt = ((int(st.luminance[at]) >> 2) * si) >> 14;
        const unsigned short *lp = st.blurred + at * 3;
        for (int c = 0; c < 3; ++c)
            out[c] = (unsigned short)((int(lp[c]) * wgt + int(sp[c]) * (16384 - wgt)) >> 14);
    });
}

// Float version of the same mix, which then goes through the layer mode, layer opacity and the
// geometry's opacity at this pixel.
void MP_MT_CalcGradientBlendMasked(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const float t = mp_lens::geometryOpacity(x, y, st, params);
        // Written this way round so that a NaN opacity also takes the copy; the output pixel is
        // still written.
        if (!(t > 0.0f)) {
            mp_nbhsmooth::copyPixel(out, sp);
            return;
        }
        const MP_float3 o = mp_nbh::readPixel(sp);
        const MP_float3 l = mp_nbh::readPixel(st.blurred + at * 3);
        const float b = float(st.luminance[at]) * mp_nbh::kInv65535 * st.strength;
        const MP_float3 n{(1.0f - b) * o.x + b * l.x, (1.0f - b) * o.y + b * l.y, (1.0f - b) * o.z + b * l.z};
        mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
    });
}

// The two unnamed ints are ignored; run() works on three 16-bit channels per pixel.
int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    return mpgradient::run(width, height, src, dst, params, false);
}

int MP_calcPixelGradientSoften(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpgradient::run(width, height, src, dst, params, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// splineRow and geometryRow must agree with the rows run() reads, 4 for the curve and kGeometryRow
// for the geometry. The array is static, so it outlives the call.
MP_OperatorList MP_operators_gradientsharpen()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelGradientHDSharpen", .place = 160, .run = MP_calcPixelGradientHDSharpen,
         .halo = MP_haloRadius(50), .splineRow = 4, .geometryRow = 6},
        {.name = "MP_calcPixelGradientSoften", .place = 161, .run = MP_calcPixelGradientSoften,
         .halo = MP_haloRadius(50), .splineRow = 4, .geometryRow = 6},
    };
    return kOperators;
}
