/*
 * Shifts the three colour channels against each other along rays from a chosen centre. The
 * operator turns the slider rows into channel coefficients, a common zoom and a centre, all kept
 * in the shared curves state. The row workers then compute their pixels through one common
 * function, which reads that state and samples the source separately for each channel.
 */
#include "engine/curves/MP_chromaticzoom.h"

#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/shared/MP_sampling.h"
#include "engine/curves/MP_curvesstate.h"

#include <cmath>

namespace {
namespace mpchromzoom {

// Squaring with the sign kept makes the response fine near the middle: p = 0.75 gives 0.00625, p =
// 1 gives 0.025 and p = 0 gives -0.025.
inline float coefficient(float p)
{
    const float d = p - 0.5f;
    return 0.1f * MP_signf(d) * d * d;
}

// The corrected colour of pixel (x, y), channels 0..1.
inline MP_float3 corrected(int x, int y, const MP_CurvesState &st)
{
    const MP_CurvesState::ChromaticZoom &v = MP_curvesState.chromaticZoom;
    const int W = st.width, H = st.height;
    const float fw = float(W), fh = float(H);
    const float D = sqrtf(fw * fw + fh * fh);
    const float dx = float(x) - v.cx, dy = float(y) - v.cy;
    const float r = sqrtf(dx * dx + dy * dy) / D;
    // False means outside the image, upper edges excluded, and the channel then keeps its 0. With
    // the centre in the middle, k = 0.025 and Z = 1.015, a corner has r = 0.5 and is scaled by
    // 1.0125 / 1.015, about 0.9975, so it is read just inside.
    auto position = [&](float k, float *px, float *py) {
        const float s = 1.0f + r * k;
        *px = s * dx / v.Z + v.cx;
        *py = s * dy / v.Z + v.cy;
        return *px >= 0.0f && *px < fw && *py >= 0.0f && *py < fh;
    };
    MP_float3 c{0.0f, 0.0f, 0.0f};
    float px, py;
    if (position(v.kG, &px, &py))
        c.y = MP_sampleTexel16ClipGreen(px, py, W, H, st.source);
    if (position(v.kB, &px, &py))
        c.z = MP_sampleTexel16ClipBlue(px, py, W, H, st.source);
    if (position(v.kR, &px, &py))
        c.x = MP_sampleTexel16ClipRed(px, py, W, H, st.source);
    return c;
}

} // namespace mpchromzoom
} // namespace

void MP_MT_CalcChromaticZoomMasked(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &, float) { return mpchromzoom::corrected(x, y, st); });
}

void MP_MT_CalcChromaticZoomPlain(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mp_lens::storeRows(job, [&](int x, int y, std::size_t) { return mpchromzoom::corrected(x, y, st); });
}

int MP_calcPixelChromaticZoom(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    // Pixels read the source away from their own place; writing straight into a shared image would
    // feed corrected pixels to later reads, hence the scratch buffer.
    const mp_lens::RunPlan plan{.layerRow = 5, .masked = &MP_MT_CalcChromaticZoomMasked,
                                .plain = &MP_MT_CalcChromaticZoomPlain, .every = 8, .inScratch = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [&](MP_CurvesState &st, bool) {
        MP_CurvesState::ChromaticZoom &v = st.chromaticZoom;
        // The diffraction sliders of green, blue and red, in row order.
        float *const coefficients[3] = {&v.kG, &v.kB, &v.kR};
        float A = 0.0f;
        for (int row = 0; row < 3; ++row) {
            const float p = MP_paramValue(params, row, 0);
            *coefficients[row] = mpchromzoom::coefficient(p);
            // Only a positive coefficient moves the reading outward, so lower sliders add no zoom.
            // For p = 0.75, e = 0.5, A = 0.25 and Z = 1.00375.
            if (p > 0.5f) {
                const float e = 2.0f * (p - 0.5f);
                A = MP_maxf(A, e * e);
            }
        }
        v.Z = 1.0f + 0.015f * A;
        // Stored in pixels, to match the coordinates the workers pass.
        v.cx = float(width) * MP_paramValue(params, 4, 0);
        v.cy = float(height) * MP_paramValue(params, 4, 1);
    });
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_chromaticzoom()
{
    // Offsets depend on the full width, height and centre, so a strip processed as its own image
    // would come out different.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelChromaticZoom", .place = 193, .run = MP_calcPixelChromaticZoom,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(0), .geometryRow = 6},
    };
    return kOperators;
}
