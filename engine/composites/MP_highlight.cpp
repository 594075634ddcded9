/*
 * Pulls down the bright areas of a 16-bit RGB image in two ways. Recover fills power tables,
 * builds a brightness plane through them, blurs it and lets that plane steer four compressing
 * passes over a work image; the result reaches dst in the last pass or in a masked blend. Protect
 * prepares a log-power table and then repeats a point operator that mixes a brightness reduction
 * with a power curve per channel. Both pass their values to the workers through the shared
 * neighbourhood state, so its fields must be set before the schedule that reads them starts.
 */
#include "engine/composites/MP_highlight.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/colour/MP_colourstate.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

std::int32_t MP_intSquareTable[65536];

namespace {
namespace mphighlight {

using mp_nbh::kInv65535;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

} // namespace mphighlight
} // namespace

// Writes only the entries of its own band, so bands can run side by side. The exponent is row 2
// plus 1, so a row value of 0 makes MP_intPowTable a straight line. The square table does not
// depend on the settings: entry 32768 becomes 16384.
void MP_MT_CalcHighlightRecoverTables(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    for (int i = first; i < end; ++i) {
        const float x = float(i) * mp_nbh::kInv65535;
        MP_intPowTable[i] = mp_nbh::safeTrunc(powf(x, st.exponent) * 65535.0f);
        MP_intSquareTable[i] = mp_nbh::safeTrunc(powf(x, 2.0f) * 65535.0f);
    }
}

// Needs the finished power table and st.source, which is the pre-smoothed copy if there is one.
// The mask keeps the table index within 0 to 65535.
void MP_MT_CalcHighlightRecoverPlane(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mp_nbhsmooth::intLuminanceRows(job, st.luminance, [](int l) { return (unsigned short)MP_intPowTable[l & 0xFFFF]; });
}

// Squares the channels in proportion to the plane, then repairs the hue: near-grey pixels are
// rescaled as a whole, saturated ones keep their separately compressed channels. Input and output
// may be the same buffer, because the pixel's channels are copied to c first.
void MP_MT_CalcHighlightRecover(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const int si = mp_nbh::safeTrunc(st.strength * 16384.0f);
    const float *S = MP_getSqrtTable();
    mp_nbhsmooth::bandPixels(job, [&](int, int, std::size_t at, const unsigned short *in, unsigned short *out) {
        const int c[3] = {in[0], in[1], in[2]};
        // d is the 14-bit share of the squared value: strength 1 and a plane value of 65535 give
        // 16383. With strength up to 1 this product and those below fit into 32 bits.
        const int d = (si * int(st.luminance[at])) >> 16;
        const int a = 16384 - d;
        const int v = int(S[(c[0] + 2 * c[1] + c[2]) >> 2] * 16384.0f);
        const int vw = 16384 - v;
        int c1[3];
        for (int k = 0; k < 3; ++k) {
            // Mixes the value with its square: c = 32768 and d = 8192 give (16384 * 8192 + 8192 *
            // 32768) >> 14 = 24576. The next line weakens the effect in dark pixels, where v is
            // small.
            const int cm = (MP_intSquareTable[c[k]] * d + a * c[k]) >> 14;
            c1[k] = (v * cm + vw * c[k]) >> 14;
        }
        const int mn = MP_min(c1[0], MP_min(c1[1], c1[2]));
        const int mx = MP_max(c1[0], MP_max(c1[1], c1[2]));
        // h measures saturation after compression, 0 for grey. The lower bound of 1 avoids
        // dividing by zero in black pixels.
        const float h = sqrtf(float(mx - mn) / float(MP_max(1, mx)));
        const float I = float(c1[0] + c1[1] + c1[2]) * 0.3333f;
        // I / u is the brightness ratio of compressed to incoming pixel; the factor 0.3333 cancels
        // out. The floor keeps the division defined for black.
        const float u = MP_maxf(0.001f, float(c[0] + c[1] + c[2]) * 0.3333f);
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(MP_minf(float(c[k]) * (1.0f / u) * (1.0f - h) * I + float(c1[k]) * h, 65535.0f));
    });
}

// st.source must still hold the unprocessed image here and st.result the output of the four
// passes.
void MP_MT_CalcHighlightRecoverBlend(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mp_nbhsmooth::maskedRows(job, st.source, [&](int, int, std::size_t at, const MP_float3 &) {
        return mp_nbh::readPixel(st.result + at * 3);
    });
}

int MP_calcPixelHighlightRecover(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Widened before multiplying: 50000 x 50000 is 2.5 billion pixels, more than a 32-bit int
    // holds.
    const std::int64_t pixels = std::int64_t(width) * height;

    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    auto *work = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!plane || !work) {
        std::free(plane);
        return -1;
    }
    // The pre-smoothed copy is optional: without it the plane comes from the
    // image itself.
    unsigned short *copy = nullptr;
    if (MP_UI_GetPrePassFlags() > 0)
        copy = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    // Done before dst is written, so that a failure leaves dst as it was.
    if (mp_lens::prepareGeometry(width, height, mphighlight::kGeometryRow, params) != 0) {
        std::free(copy);
        std::free(plane);
        return -1;
    }
    // The operator works on the image in dst.
    if (src != dst)
        std::memcpy(dst, src, std::size_t(pixels) * 6);

    int progressStep = 0;
    float progressOffset = 0.0f, progressScale = 0.0f;
    MP_getProgressContext(&progressStep, &progressOffset, &progressScale);

    const int t = mp_nbh::threadCount();
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.width = width;
    st.height = height;
    st.strength = MP_paramValue(params, 0, 0);
    st.exponent = MP_paramValue(params, 2, 0) + 1.0f;
    // The exponent must already be in the state, as the table workers read it from there.
    mp_nbh::runTableSchedule(&MP_MT_CalcHighlightRecoverTables, MP_neighbourhoodState, params, MP_min(16, t));

    st.source = dst;
    if (copy && MP_preSmoothImage(MP_paramValue(params, 0, 0), dst, copy, width, height) == 0)
        st.source = copy;
    st.luminance = plane;
    mp_nbh::runRowSchedule(&MP_MT_CalcHighlightRecoverPlane, MP_neighbourhoodState, params, height, t);

    const float smoothing = MP_paramValue(params, 1, 0);
    // The blur width is always even and grows with the square of the smoothing. A long side of
    // 5000 with smoothing 1 gives 5000 * 0.151 * 0.5 = 377.5, so 754; a long side of 1500 with
    // smoothing 0 gives 0.75, so 0 and no blur.
    const int b = mp_nbh::safeTrunc(float(MP_max(width, height)) * (smoothing * smoothing * 0.15f + 0.001f) * 0.5f) * 2;
    if (b > 0) {
        // A blur that cannot get its buffer leaves the plane unblurred.
        if (MP_UI_GetPanoramaMode()) {
            auto blur = std::make_unique<MP_Params>();
            std::memset(blur.get(), 0, sizeof(MP_Params));
            blur->p[0][0] = float(b);
            blur->p[1][0] = 2.0f;
            MP_BlurUnsignedShortBufferParamsWrap(width, height, plane, plane, 2, 2, blur.get());
        } else {
            MP_MT_BlurUnsignedShortBufferKernelSize(b, 2, width, height, plane, plane, 2, 2);
        }
    }

    const mp_lens::Layer layer = mp_lens::readLayer(params, mphighlight::kLayerRow);
    const bool useMasked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    // The first pass reads dst and the later ones work in place in the work image, while the plane
    // stays the same. With a masked blend to follow, the last pass also stays in work, because dst
    // is still needed there as the unprocessed image.
    for (int j = 0; j < 4; ++j) {
        st.source = j == 0 ? dst : work;
        st.destination = (j == 3 && !useMasked) ? dst : work;
        mp_nbh::runPassSchedule(&MP_MT_CalcHighlightRecover, MP_neighbourhoodState, params, height, false);
        mp_nbh::reportProgress(progressOffset, progressScale, float(j + 1) * 0.25f);
    }
    if (useMasked) {
        st.source = dst;
        st.result = work;
        st.destination = dst;
        st.layerMode = layer.mode;
        st.layerOpacity = layer.opacity;
        st.geometryRow = mphighlight::kGeometryRow;
        mp_nbh::runPassSchedule(&MP_MT_CalcHighlightRecoverBlend, MP_neighbourhoodState, params, height, false);
    }
    std::free(copy);
    std::free(plane);
    return 0;
}

// Row 0 gives n = 1 to 10 and row 2 scales the curve; more iterations lower the exponent. With n =
// 1 and row 2 at 1, g is about 0.689 and the result about 3.14. Both branches meet at g = 0.5,
// where 0.5 * 0.25 and 0.5 - 0.375 are both 0.125, giving 1.25.
float MP_highlightProtectExponent(const MP_Params *params)
{
    const int n = mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * 9.0f + 1.0f);
    const float c = sqrtf(float(20 - n) / 20.0f);
    float g = c * 0.45f * MP_paramValue(params, 2, 0) + 0.25f;
    if (g < 0.5f)
        g *= 0.25f;
    return g >= 0.5f ? (g - 0.375f) * 10.0f : g * 10.0f;
}

void MP_MT_CalcHighlightProtect(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const float *P = MP_getOneSidedPowTable();
    const float s = st.strength;
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t, const unsigned short *sp, unsigned short *out) {
        const float t = mp_lens::geometryOpacity(x, y, st, params);
        // Written as a negated comparison so that NaN also takes the copy path. The pixel must be
        // copied, since dst may be another image.
        if (!(t > 0.0f)) {
            mp_nbhsmooth::copyPixel(out, sp);
            return;
        }
        const MP_float3 o = mp_nbh::readPixel(sp);
        const float L = o.y * params->lumg + o.x * params->lumr + o.z * params->lumb;
        MP_float3 n = o;
        // Excludes black and full white, which would make the divisions by L and D below
        // undefined.
        if (L > 0.0f && L < 1.0f) {
            const float D = (1.0f - o.y) + (1.0f - o.x) + (1.0f - o.z);
            // A mean that weights each channel by its distance from 1. For (1, 0.5, 0.5), D is 1
            // and m is 0.5: the full channel has no weight.
            const float m = ((1.0f - o.y) / D) * o.y + ((1.0f - o.x) / D) * o.x + ((1.0f - o.z) / D) * o.z;
            const float I = L * s * L * L;
            const float f = m * I / L + (1.0f - I);
            const float pr = P[mp_nbh::code16(o.x * 65535.0f)];
            const float pg = P[mp_nbh::code16(o.y * 65535.0f)];
            const float pb = P[mp_nbh::code16(o.z * 65535.0f)];
            const float sum = pr + pg + pb;
            // Brings the sum of the curved channels back to the sum of the incoming ones, so the
            // curve shifts hue and saturation, not the total, until a channel is capped at 1.
            const float ratio = sum > 0.0f ? (o.x + o.y + o.z) / sum : 1.0f;
            const float t3 = L * L * L;
            n = {(1.0f - t3) * f * o.x + MP_minf(pr * ratio, 1.0f) * t3,
                 (1.0f - t3) * f * o.y + MP_minf(pg * ratio, 1.0f) * t3,
                 (1.0f - t3) * f * o.z + MP_minf(pb * ratio, 1.0f) * t3};
        }
        mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
    });
}

int MP_calcPixelHighlightProtect(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int n = mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * 9.0f + 1.0f);
    const float q = MP_highlightProtectExponent(params);
    // Without geometry tables the sets would cover nothing; the operator
    // then leaves the image as it is rather than fail.
    if (mp_lens::prepareGeometry(width, height, mphighlight::kGeometryRow, params) != 0) {
        if (src != dst)
            std::memcpy(dst, src, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }
    // The log-power table task is the colour family's.
    MP_colourState.logPowExponent = q;
    // The reciprocal of ln(2)^q, which scales ln(1 + x)^q to 1 at x = 1.
    MP_colourState.logPowScale = 1.0f / powf(logf(2.0f), q);
    mp_nbh::runTableSchedule(&MP_MT_CalcLogPowTable, MP_colourState, params, mp_nbh::threadCount());

    MP_NeighbourhoodState &st = MP_neighbourhoodState;

    const mp_lens::Layer layer = mp_lens::readLayer(params, mphighlight::kLayerRow);
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.strength = MP_paramValue(params, 1, 0);
    st.geometryRow = mphighlight::kGeometryRow;
    for (int i = 0; i < n; ++i)
        mp_nbh::runPassSchedule(&MP_MT_CalcHighlightProtect, MP_neighbourhoodState, params, height, false);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The geometry row given here has to agree with kGeometryRow, which both operators use to prepare
// and read their geometry.
MP_OperatorList MP_operators_highlight()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHighlightProtect", .place = 116, .run = MP_calcPixelHighlightProtect,
         .halo = MP_haloFixed(0), .geometryRow = 4},
        {.name = "MP_calcPixelHighlightRecover", .place = 117, .run = MP_calcPixelHighlightRecover,
         .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
