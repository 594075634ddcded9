/*
 * Builds three tonal and colour corrections out of simpler operators. Each entry point checks the
 * call, works in a buffer of its own and, for each inner step, takes a fresh copy of the caller's
 * parameter block and overwrites the rows that step reads. The first step reads the source and
 * later ones work in place on the buffer, so their order shapes the picture. mp_composite::finish
 * then lays the buffer over the source by the caller's combo and geometry rows. Luminance
 * flattening also runs passes of its own through the shared MP_colourState, filled just before
 * they start.
 */
#include "engine/composites/MP_bwcorrection.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_blur.h"
#include "engine/composites/MP_bwcomposites.h"
#include "engine/curves/MP_colorgradation.h"
#include "engine/composites/MP_compositesteps.h"
#include "engine/base/MP_progress.h"
#include "engine/curves/MP_gradation.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/colour/MP_greyscale.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/colour/MP_softcontrast.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpbwcorrection {

// Packs six knots into one row as x, y pairs: fixed ends (0, 0) and (1, 1) with the four inner
// knots between them. With v = 0 each inner knot has y = x, so all six lie on the diagonal.
void corrWriteCurve(MP_Params &p, int row, bool white, float v, float M)
{
    float x[4], y[4];
    MP_bwCorrectionKnots(white, v, M, x, y);
    p.p[row][0] = 0.0f;
    p.p[row][1] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        p.p[row][2 + 2 * i] = x[i];
        p.p[row][3 + 2 * i] = y[i];
    }
    p.p[row][10] = 1.0f;
    p.p[row][11] = 1.0f;
}

// Rows 0..10 cleared, then the combo row (layer 0, opacity 100).
void corrClearRows(MP_Params &p, int comboRow)
{
    // The copy still holds the caller's sliders, which an inner operator would take for its own
    // rows. Call this before corrWriteCurve, since it wipes the curve rows too.
    for (int r = 0; r <= 10; ++r)
        std::memset(p.p[r], 0, sizeof(p.p[r]));
    p.p[comboRow][1] = 100.0f;
}

} // namespace mpbwcorrection
} // namespace

using namespace mpbwcorrection;

// M moves the knots along x, v lifts or lowers them off the diagonal. A bright image (M > 0)
// pushes the white knots towards 1 and the black knots towards 0, a dark one the other way; x
// stays ascending for M in -1..1. White with M = 0 and v = 1 gives (0.2, 0.22), (0.5, 0.55),
// (0.65, 0.75), (0.8, 0.95).
void MP_bwCorrectionKnots(bool white, float v, float M, float x[4], float y[4])
{
    if (white) {
        const float xs[4] = {0.2f + 0.05f * M, 0.5f + 0.12f * M, 0.65f + 0.09f * M, 0.8f + 0.04f * M};
        // The lift is largest at the knot nearest the end being corrected: the last one here, the
        // first one in the black branch.
        const float lift[4] = {0.02f, 0.05f, 0.1f, 0.15f};
        for (int i = 0; i < 4; ++i) {
            x[i] = xs[i];
            y[i] = xs[i] + lift[i] * v;
        }
    } else {
        const float xs[4] = {0.2f - 0.04f * M, 0.35f - 0.09f * M, 0.5f - 0.12f * M, 0.8f - 0.05f * M};
        const float lift[4] = {0.15f, 0.1f, 0.05f, 0.02f};
        for (int i = 0; i < 4; ++i) {
            x[i] = xs[i];
            y[i] = xs[i] + lift[i] * v;
        }
    }
}

int MP_calcPixelBWcorrection(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    mp_composite::Buffer buffer;
    if (const int rc = mp_composite::start(width, height, src, dst, params, buffer, true))
        return rc;
    unsigned short *result = buffer.get();
    // Integer weights up to 16383 make the shifted sum fit the 16384 bins: white with weights
    // summing to 1 gives 65535 * 16383 >> 16 = 16382. The sums need 64 bits, as three weights near
    // 1 would exceed the 32-bit range.
    auto weight = [](float w) { return std::int64_t(mp_lens::clamp01(w) * 16383.0f); };
    const std::int64_t wr = weight(params->lumr), wg = weight(params->lumg), wb = weight(params->lumb);
    static std::int32_t H[16384]; // one operator at a time
    std::memset(H, 0, sizeof H);
    std::int64_t n = 0;
    // Samples every third pixel of every third row, about one in nine. Pixel (0, 0) is among them,
    // so n is at least 1.
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3) {
            const unsigned short *p = src + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            const std::int64_t i = (p[0] * wr + p[1] * wg + p[2] * wb) >> 16;
            ++H[i > 16383 ? 16383 : i]; // weights summing above 1
            ++n;
        }
    int median = 16383;
    std::int64_t c = 0;
    for (int i = 0; i < 16384; ++i) {
        c += H[i];
        if (c >= n / 2) {
            median = i;
            break;
        }
    }
    // Maps the median bin to -1..1: bin 4096 gives -0.5, bin 8192 gives 0, bin 12288 gives 0.5.
    const float M = 2.0f * (float(median) / 16384.0f - 0.5f);
    // Slider 0.5 becomes exactly 0, slider 1 becomes 1.1 and slider 0 becomes -1.1; cast has the
    // opposite sign, so slider 1 gives -1.1 there.
    auto level = [&](int row) { return 1.1f * (2.0f * MP_paramValue(params, row, 0) - 1.0f); };
    auto cast = [&](int row) { return 1.1f * (1.0f - 2.0f * MP_paramValue(params, row, 0)); };
    const float W = level(0), Cw = cast(1), Mw = cast(2), Yw = cast(3);
    const float B = level(4), Cb = cast(5), Mb = cast(6), Yb = cast(7);

    auto copy = std::make_unique<MP_Params>();
    bool written = false;
    // Until a step has run the buffer holds no picture, so the first one reads the source; after
    // that the steps chain in place on the buffer.
    auto step = [&](MP_OperatorFunc op) {
        const int rc = op(width, height, written ? result : src, result, 6, 6, copy.get());
        written = true;
        return rc;
    };
    // Each cast is shared by two of the three curves, at half weight. With only the cyan slider at
    // 1, C = -1.1: rows 1 and 2 get v = -0.55 and row 0 stays straight.
    auto castStep = [&](bool white, float C, float Mg, float Y) {
        *copy = *params;
        corrClearRows(*copy, 3);
        corrWriteCurve(*copy, 0, white, (Y + Mg) * 0.5f, M);
        corrWriteCurve(*copy, 1, white, (Y + C) * 0.5f, M);
        corrWriteCurve(*copy, 2, white, (Mg + C) * 0.5f, M);
        return step(MP_calcPixelColorGradation);
    };
    auto levelStep = [&](bool white, float v) {
        *copy = *params;
        corrClearRows(*copy, 1);
        corrWriteCurve(*copy, 0, white, v, M);
        return step(MP_calcPixelGradationLagrange);
    };
    auto any = [](float a, float b, float c3) {
        return std::fabs(a) > 0.001f || std::fabs(b) > 0.001f || std::fabs(c3) > 0.001f;
    };
    // White end before black end, cast before level. M stays that of the untouched source
    // throughout, so a step does not shift the knots of the next.
    if (any(Cw, Mw, Yw) && castStep(true, Cw, Mw, Yw) != 0)
        return -1;
    MP_reportOperatorProgress(0.3f);
    if (std::fabs(W) > 0.001f && levelStep(true, W) != 0)
        return -1;
    MP_reportOperatorProgress(0.5f);
    if (any(Cb, Mb, Yb) && castStep(false, Cb, Mb, Yb) != 0)
        return -1;
    MP_reportOperatorProgress(0.8f);
    if (std::fabs(B) > 0.001f && levelStep(false, B) != 0)
        return -1;
    MP_reportOperatorProgress(0.9f);

    // With no step run the buffer is still unfilled, hence the source is passed as the result.
    if (mp_composite::finish(width, height, src, written ? result : src, dst, params, 8, MP_MT_CalcLayerBlendRow9)
        != 0)
        return -1;
    MP_reportOperatorProgress(1.0f);
    return 0;
}

int MP_calcPixelReduceFog(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_composite::Buffer buffer;
    if (const int rc = mp_composite::start(width, height, src, dst, params, buffer, false))
        return rc;
    unsigned short *r = buffer.get();
    const float s = mp_lens::clamp01(MP_paramValue(params, 0, 0));
    auto copy = std::make_unique<MP_Params>();
    MP_Params &p = *copy;
    mp_composite::narrowProgress(3);

    // Weighted black and white point; at strength 0 its opacity is 0 and the
    // result is the source.
    p = *params;
    // The spread stays small while the opacity climbs quickly: strength 0.25 gives spread 0.0625
    // at opacity 50, strength 1 gives 0.25 at 100.
    p.p[0][0] = 0.25f * s;
    mp_composite::plainRows(p, 1);
    // Has to follow plainRows, which sets up this same combo row.
    p.p[1][1] = 100.0f * std::sqrt(s);
    if (MP_calcPixelWeighedBW(width, height, src, r, 6, 6, &p) != 0)
        return -1;
    mp_composite::nextShare();
    // Darker highlights.
    p = *params;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    // Runs from 0.5 at strength 0 down to 0 at strength 1.
    p.p[2][0] = 0.5f - 0.5f * s;
    p.p[3][0] = 0.5f;
    mp_composite::plainRows(p, 4);
    if (MP_calcPixelLightShadow(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    mp_composite::nextShare();
    // Local contrast over a wide window in the mid tones.
    if (s >= 0.001f) {
        p = *params;
        p.p[0][0] = 0.5f;
        // Works on the copy, after the assignment above that would overwrite its results. The
        // width follows the preview scale, so a reduced preview gets a proportionally smaller
        // window.
        if (MP_calcKernelWidths(mp_nbh::safeTrunc(p.previewscalingfactor * 250.0f * p.unit_kernel_multiplier), &p)
            != 0)
            return -1;
        p.p[1][0] = 0.5f * s + 0.25f;
        const float mask[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        mp_composite::setCurve(p, 2, mask);
        mp_composite::plainRows(p, 3);
        if (MP_calcPixelLocalContrast(width, height, r, r, 6, 6, &p) != 0)
            return -1;
    }
    mp_composite::nextShare();
    return mp_composite::finish(width, height, src, r, dst, params, 1, MP_MT_CalcLayerBlendRow2);
}

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // All three buffers are had before any work starts, so a shortage leaves the destination as it
    // was.
    mp_composite::Buffer buffer = mp_composite::imageBuffer(width, height);
    mp_composite::Buffer flatness = mp_composite::planeBuffer(width, height);
    mp_composite::Buffer grey = mp_composite::planeBuffer(width, height);
    if (!buffer || !flatness || !grey)
        return -1;
    unsigned short *r = buffer.get();
    const float a = MP_paramValue(params, 0, 0), g = MP_paramValue(params, 1, 0);
    // Exponent from the brightness slider: 0 gives 1.95, 0.5 gives 1.0 and 1 gives 0.05, so it
    // never reaches 0.
    const float e = (1.0f - mp_lens::clamp01(MP_paramValue(params, 2, 0))) * 1.9f + 0.05f;
    // Luminance of the base colour, whose three channels sit in columns 2 to 4 of row 3.
    const float L = params->lumr * MP_paramValue(params, 3, 2) + params->lumg * MP_paramValue(params, 3, 3)
        + params->lumb * MP_paramValue(params, 3, 4);
    auto copy = std::make_unique<MP_Params>();
    MP_Params &p = *copy;
    mp_composite::narrowProgress(2);
    const float ones[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

    // Less colour.
    p = *params;
    p.p[0][0] = 0.25f - 0.25f * mp_lens::clamp01(a);
    mp_composite::setCurve(p, 1, ones);
    mp_composite::plainRows(p, 2);
    if (MP_calcPixelColorIntensity(width, height, src, r, 6, 6, &p) != 0)
        return -1;
    mp_composite::nextShare();
    // Less detail.
    p = *params;
    p.p[0][0] = g;
    p.p[1][0] = 0.0f;
    mp_composite::setCurve(p, 2, ones);
    mp_composite::plainRows(p, 3);
    if (MP_calcPixelSoftDetail(width, height, r, r, 6, 6, &p) != 0)
        return -1;
    mp_composite::nextShare();

    // Grey and flatness planes of the source; the flatness softened a little
    // (left as it is when the blur's own plane cannot be had).
    MP_ColourState &st = MP_colourState;
    // Filled only now, since inner operators may use the same global state. The planes come from
    // src, not from the reduced image in r.
    st.width = width;
    st.height = height;
    st.source = src;
    st.greyPlane = grey.get();
    st.flatnessPlane = flatness.get();
    mp_nbh::runPassSchedule(MP_MT_CalcFlatnessPlanes, MP_colourState, params, height, false);
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, flatness.get(), flatness.get(), 2, 2);

    // Pull the reduced image in where the grey is near the base colour's
    // luminance and the area is flat.
    MP_initFlattenLuminanceTable(L, a, g);
    st.width = width;
    st.height = height;
    st.source = src;
    st.result = r;
    st.greyPlane = grey.get();
    st.flatnessPlane = flatness.get();
    st.exponent = e;
    mp_nbh::runPassSchedule(MP_MT_CalcFlattenLuminance, MP_colourState, params, height, false);
    // The state is global and outlives this call, while both planes are freed on return; the
    // pointers must not stay behind.
    st.greyPlane = nullptr;
    st.flatnessPlane = nullptr;
    return mp_composite::finish(width, height, src, r, dst, params, 4, MP_MT_CalcLayerBlendRow5);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bwcorrection()
{
    // With rows 0 to 7 at 0.5 each level and cast above is exactly 0, so no step runs. Static,
    // because the descriptor keeps a pointer to the rule.
    static constexpr MP_NeutralCondition kBWcorrectionOff[] = {MP_neutralHalf(0, 7), MP_neutralZero(8)};
    static constexpr MP_NeutralRule kBWcorrectionOffRule{18, kBWcorrectionOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelReduceFog", .place = 71, .run = MP_calcPixelReduceFog, .halo = MP_haloRadius(500),
         .geometryRow = 2},
        {.name = "MP_calcPixelFlattenLuminance", .place = 72, .run = MP_calcPixelFlattenLuminance,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelBWcorrection", .place = 141, .run = MP_calcPixelBWcorrection, .halo = MP_haloFixed(0),
         .geometryRow = 9, .neutral = &kBWcorrectionOffRule},
    };
    return kOperators;
}
