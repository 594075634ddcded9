#include "engine/composites/MP_bwcomposites.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/curves/MP_gradation.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/settings/MP_limits.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpbwcomposites {

// Layer mode 0, opacity 100 in the combo row and an empty geometry row: the
// inner operator runs unmasked over the whole image.
void bwPlainRows(MP_Params &p, int comboRow)
{
    std::memset(p.p[comboRow], 0, sizeof(p.p[comboRow]));
    p.p[comboRow][1] = 100.0f;
    std::memset(p.p[comboRow + 1], 0, sizeof(p.p[comboRow + 1]));
}

// The six knots (0, 0), (0.2, y0) ... (0.8, y3), (1, 1) into row 0.
void bwWriteCurve(MP_Params &p, const float y[4])
{
    std::memset(p.p[0], 0, sizeof(p.p[0]));
    for (int i = 0; i < 6; ++i)
        p.p[0][2 * i] = 0.2f * float(i);
    for (int i = 0; i < 4; ++i)
        p.p[0][2 * i + 3] = y[i];
    p.p[0][11] = 1.0f;
}

// Blend of `result` over `src` into `dst` with the layer row of the caller's
// block (geometry already prepared on it); the opacity-only mix when nothing
// else asks for the full blend.
void bwBlendInto(int width, int height, unsigned short *src, const unsigned short *result, unsigned short *dst,
               const MP_Params *params, int comboRow, bool opacityOnlyAllowed)
{
    const mp_lens::Layer layer = mp_lens::readLayer(params, comboRow);
    MP_ColourState &st = MP_colourState;
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.result = const_cast<unsigned short *>(result);
    st.geometryRow = comboRow + 1;
    const bool opacityOnly = opacityOnlyAllowed && params->geometry_needed == 0 && layer.mode == 0;
    mp_nbh::runPassSchedule(opacityOnly ? MP_MT_CalcOpacityBlend14 : MP_MT_CalcLayerBlendRow2, MP_colourState, params,
                            height, false);
}

bool bwWantsMask(const MP_Params *params, int comboRow)
{
    const mp_lens::Layer layer = mp_lens::readLayer(params, comboRow);
    return mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
}

struct BwFree {
    void operator()(void *p) const { std::free(p); }
};
using BwBuffer = std::unique_ptr<unsigned short, BwFree>;

BwBuffer bwImageBuffer(int width, int height)
{
    return BwBuffer(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6)));
}

int bwWeighedPass(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool half,
                  float b, float w);

int bwWeighed(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool half)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float s = MP_paramValue(params, 0, 0);
    float b = 0.0f, w = 1.0f;
    // In the video edition the points come from the spread alone, so every
    // frame of a clip gets the same points; no histogram is needed.
    if (MP_UI_GetVideoEdition() && !half) {
        b = 0.45f * s;
        w = 1.0f - b;
        MP_reportOperatorProgress(0.5f);
        return bwWeighedPass(width, height, src, dst, params, half, b, w);
    }
    const float m = mp_lens::clamp01(0.25f * s * s + 0.00005f);
    std::unique_ptr<std::int32_t, BwFree> histograms(
        static_cast<std::int32_t *>(MP_malloc(8 * 65536 * std::int64_t(sizeof(std::int32_t)))));
    if (!histograms)
        return -1;
    std::int32_t *h = histograms.get();
    // Bands of very small images may be empty and never start: clear all.
    std::memset(h, 0, 8 * 65536 * sizeof(std::int32_t));
    MP_ColourState &st = MP_colourState;
    st.width = width;
    st.height = height;
    st.source = src;
    st.histograms = h;
    MP_runRowBands(MP_MT_CalcChannelHistogram, &st, params, height, 8);
    for (int t = 1; t < 8; ++t)
        for (int i = 0; i < 65536; ++i)
            h[i] += h[std::size_t(t) * 65536 + std::size_t(i)];
    const float inv = 1.0f / (float(width) * float(height) * 3.0f);
    std::int64_t c = 0;
    int black = -1, white = -1;
    for (int i = 0; i < 65536; ++i) {
        c += h[i];
        const float f = float(c) * inv;
        if (f <= m)
            black = i;
        if (white < 0 && f > 1.0f - 0.25f * m)
            white = i;
    }
    if (black >= 0)
        b = float(black) / 65535.0f;
    if (white >= 0)
        w = float(white) / 65535.0f;
    histograms.reset();
    MP_reportOperatorProgress(0.5f);
    return bwWeighedPass(width, height, src, dst, params, half, b, w);
}

// The black/white-point pass with the points found, blended by the layer
// row when it asks for a mask.
int bwWeighedPass(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool half,
                  float b, float w)
{
    if (mp_lens::prepareGeometry(width, height, 2, params) != 0)
        return -1;
    params->lummin = b;
    params->lummax = w;
    MP_OperatorFunc map = half ? MP_calcPixelhalfbwpoint : MP_calcPixelbwpoint;
    int rc = 0;
    if (bwWantsMask(params, 1)) {
        BwBuffer result = bwImageBuffer(width, height);
        rc = result ? map(width, height, src, result.get(), 6, 6, params) : -1;
        if (rc == 0)
            bwBlendInto(width, height, src, result.get(), dst, params, 1, true);
    } else {
        rc = map(width, height, src, dst, 6, 6, params);
    }
    MP_reportOperatorProgress(1.0f);
    return rc == 0 ? 0 : -1;
}

// Dynamic luminance chain into `result`: the curve `passes` times, then the
// weighted black and white point without spread, each on a fresh copy.
int bwDynamicChain(int width, int height, unsigned short *src, unsigned short *result, const MP_Params *params,
                 int passes)
{
    float y[4];
    MP_dynamicLuminanceKnots(MP_paramValue(params, 0, 0), MP_paramValue(params, 1, 0), y);
    auto copy = std::make_unique<MP_Params>();
    unsigned short *from = src;
    for (int pass = 0; pass < passes; ++pass) {
        *copy = *params;
        bwWriteCurve(*copy, y);
        bwPlainRows(*copy, 1);
        if (MP_calcPixelGradationLagrange(width, height, from, result, 6, 6, copy.get()) != 0)
            return -1;
        from = result;
    }
    *copy = *params;
    copy->p[0][0] = 0.0f;
    bwPlainRows(*copy, 1);
    return MP_calcPixelWeighedBW(width, height, result, result, 6, 6, copy.get()) == 0 ? 0 : -1;
}

int bwDynamic(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int passes)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // The chain works in a buffer of its own: a step that fails leaves the
    // destination as it was.
    BwBuffer result = bwImageBuffer(width, height);
    if (!result)
        return -1;
    if (bwDynamicChain(width, height, src, result.get(), params, passes) != 0)
        return -1;
    // The chain's operators overwrote the geometry tables: ours come after.
    if (mp_lens::prepareGeometry(width, height, 3, params) != 0)
        return -1;
    if (bwWantsMask(params, 2))
        bwBlendInto(width, height, src, result.get(), dst, params, 2, false);
    else
        std::memcpy(dst, result.get(), std::size_t(width) * std::size_t(height) * 6);
    return 0;
}

} // namespace mpbwcomposites
} // namespace

using namespace mpbwcomposites;

void MP_dynamicLuminanceKnots(float intensity, float compression, float y[4])
{
    const float l = 2.0f * (intensity - 0.5f);
    const float k = 2.0f * std::fabs(intensity - 0.5f) * compression;
    y[0] = 0.2f + 0.16f * k;
    y[1] = 0.4f + 0.08f * k;
    y[2] = 0.6f - 0.08f * k;
    y[3] = 0.8f - 0.16f * k;
    const float below[4] = {0.15f, 0.24f, 0.26f, 0.19f};
    const float above[4] = {0.16f, 0.21f, 0.19f, 0.14f};
    for (int i = 0; i < 4; ++i)
        y[i] += (l < 0.0f ? below[i] : above[i]) * l;
}

int MP_calcPixelWeighedBW(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return bwWeighed(width, height, src, dst, params, false);
}

int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return bwWeighed(width, height, src, dst, params, true);
}

int MP_calcPixelDynamicLuminance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    return bwDynamic(width, height, src, dst, params, 1);
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                       MP_Params *params)
{
    return bwDynamic(width, height, src, dst, params, 2);
}

int MP_calcPixelHistogramEqualize(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float a = MP_paramValue(params, 0, 0);
    auto weight = [](float v) { return std::int64_t(mp_lens::clamp01(v) * 16383.0f); };
    const std::int64_t wr = weight(params->lumr), wg = weight(params->lumg), wb = weight(params->lumb);
    static std::int32_t H[16384]; // one operator at a time
    std::memset(H, 0, sizeof H);
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3) {
            const unsigned short *p = src + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            const std::int64_t i = (p[0] * wr + p[1] * wg + p[2] * wb) >> 16;
            ++H[i > 16383 ? 16383 : i]; // weights summing above 1
        }
    static std::int64_t C[16384];
    std::int64_t sum = 0;
    for (int i = 10; i <= 16374; ++i) {
        sum += H[i];
        C[i] = sum;
    }
    const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const int bins[4] = {3276, 6553, 9830, 13107};
    const float pull[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    float y[4];
    for (int k = 0; k < 4; ++k) {
        // No counted pixel: the distribution says nothing; the curve stays straight.
        const float F = sum > 0 ? float(C[bins[k]]) / float(sum) : xs[k];
        y[k] = xs[k] - (xs[k] - F) * pull[k] * a;
    }
    bwWriteCurve(*params, y);
    params->p[1][0] = float(mp_nbh::safeTrunc(params->p[1][0]));
    return MP_calcPixelGradationLagrange(width, height, src, dst, 6, 6, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bwcomposites()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelWeighedBW", .place = 68, .run = MP_calcPixelWeighedBW, .halo = MP_haloFixed(0),
         .geometryRow = 2},
        {.name = "MP_calcPixelHalfWeighedBW", .place = 69, .run = MP_calcPixelHalfWeighedBW, .halo = MP_haloFixed(0),
         .geometryRow = 2},
        {.name = "MP_calcPixelHistogramEqualize", .place = 147, .run = MP_calcPixelHistogramEqualize,
         .halo = MP_haloFixed(0), .geometryRow = 2},
        {.name = "MP_calcPixelDynamicLuminance", .place = 154, .run = MP_calcPixelDynamicLuminance,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelDoubleDynamicLuminance", .place = 155, .run = MP_calcPixelDoubleDynamicLuminance,
         .halo = MP_haloFixed(0), .geometryRow = 3},
    };
    return kOperators;
}
