/*
 * Stretches the colour channels of RGB48 pictures, either by black point, gamma and white point or
 * by clipping a share of the darkest pixels. The first way fills a lookup table per channel and
 * sends the pixels through it; the second counts a histogram per channel, takes a black level from
 * it and writes scaled samples to a temporary image. Both keep their settings in s_state, which
 * the band tasks read through job.shared, so a pass has to be finished before those fields change.
 * When a layer mode, reduced opacity or geometry sets are in use, blendOver lays the temporary
 * image over the source.
 */
#include "engine/colour/MP_rgbtransform.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_colstate.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {
namespace mprgbtransform {

using namespace mp_colour;

struct State {
    int width = 0, height = 0;
    const unsigned short *src = nullptr;
    unsigned short *out = nullptr;
    unsigned short *tables = nullptr; // 3 x 65536 mapped codes
    float black[3] = {}, white[3] = {}, exponent[3] = {};
    int channel = 0;
    float chBlack = 0.0f, chScale = 1.0f;
};
State s_state;

// The RGBTransform mapping depends only on the channel value: 65536 entries
// per channel, computed once instead of per pixel (same results).
void transformTableTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    for (int c = 0; c < 3; ++c) {
        const float b = 0.975f * st.black[c];
        // For sliders in 0..1 the divisor stays positive: the white point is at least 0.001, the
        // black point does not exceed it, and b is only 0.975 of the black point.
        const float inv = 1.0f / (st.white[c] - b);
        unsigned short *t = st.tables + c * 65536;
        // The job's row range counts table entries here, not picture rows.
        for (int i = job.ystart; i < job.yend; ++i) {
            const float v = clampUnit((float(i) * kInv65535 - b) * inv);
            t[i] = store01(std::pow(v, st.exponent[c]));
        }
    }
}

void transformBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const unsigned short *tr = st.tables, *tg = st.tables + 65536, *tb = st.tables + 131072;
    forBandPixels(job, st.width, st.src, st.out, [&](const unsigned short *sp, unsigned short *op) {
        op[0] = tr[sp[0]];
        op[1] = tg[sp[1]];
        op[2] = tb[sp[2]];
    });
}

void weighedChannelBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const int c = st.channel;
    // Touches one sample of each pixel; the other two belong to the passes of the other channels.
    for (std::size_t i = first; i < end; ++i)
        st.out[i * 3 + c] = store01(clampUnit((float(st.src[i * 3 + c]) * kInv65535 - st.chBlack) * st.chScale));
}

// Hands the temporary image to the shared layer and geometry blend, in
// chunks without progress.
void blendOver(int width, int height, const unsigned short *src, unsigned short *processed, unsigned short *dst,
               int mode, float opacity, int geometryRow, const MP_Params *params)
{
    MP_ColourState &fs = MP_colourState;
    MP_setBandFrame(fs, width, height, src, dst, mode, opacity);
    fs.result = processed;
    fs.geometryRow = geometryRow;
    runPointPass(MP_blendLayerGeometryBand, &fs, params, width, height, 0);
}

std::int64_t s_histogram[65536];

} // namespace mprgbtransform
} // namespace

void MP_getRGBTransformChannel(float blackSlider, float gammaSlider, float whiteSlider, float *black, float *white,
                               float *exponent)
{
    float b = 0.999f * blackSlider;
    const float w = 0.999f * whiteSlider + 0.001f;
    // Sliders of 0.8 for black and 0.5 for white give b = 0.7992 and w = 0.5005, so b becomes
    // 0.4995.
    if (b > w)
        b = w - 0.001f;
    // Gamma 0.5 gives u = 0 and exponent 1; 0 gives 1.99 and 1 gives 0.01, so the exponent stays
    // above 0. The power is taken of |u| and the sign put back after it, because pow of a negative
    // base with exponent 1.5 is NaN.
    const float u = (1.0f - gammaSlider) * 2.0f - 1.0f;
    const float sign = u > 0.0f ? 1.0f : (u < 0.0f ? -1.0f : 0.0f);
    *black = b;
    *white = w;
    *exponent = 1.0f + 0.99f * sign * std::pow(std::fabs(u), 1.5f);
}

int MP_calcPixelRGBTransform(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    using namespace mprgbtransform;
    State &st = s_state;
    if (const int rc = clearedState(st, width, height, src, dst, params))
        return rc;
    for (int c = 0; c < 3; ++c)
        MP_getRGBTransformChannel(MP_paramValue(params, 3 * c, 0), MP_paramValue(params, 3 * c + 1, 0),
                                  MP_paramValue(params, 3 * c + 2, 0), &st.black[c], &st.white[c], &st.exponent[c]);

    const std::int64_t bytes = std::int64_t(width) * height * 6;
    auto *temp = static_cast<unsigned short *>(MP_malloc(bytes));
    auto *tables = static_cast<unsigned short *>(MP_malloc(3 * 65536 * std::int64_t(sizeof(unsigned short))));
    // Everything that can fail is settled before the first write to dst. The geometry is prepared
    // only once both buffers exist, and free accepts the null pointer of the one that failed.
    if (!temp || !tables || prepareGeometry(width, height, 10, params) != 0) {
        std::free(temp);
        std::free(tables);
        MP_reportOperatorProgress(1.0f);
        return -1;
    }
    const int mode = comboMode(params, 9);
    const float opacity = comboOpacity(params, 9);
    const bool full = needsFullWorker(params, mode, opacity);

    st.width = width;
    st.height = height;
    st.src = src;
    // The blend still needs the unchanged source, and dst may be the same buffer as src, so the
    // mapped picture goes to temp unless no blend follows.
    st.out = full ? temp : dst;
    st.tables = tables;
    runTablePass(transformTableTask, &st, params, threadCount());
    runPointPass(transformBand, &st, params, width, height, 8);
    if (full)
        blendOver(width, height, src, temp, dst, mode, opacity, 10, params);
    MP_reportOperatorProgress(1.0f);
    std::free(tables);
    std::free(temp);
    return 0;
}

int MP_calcPixelWeighedRGB(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mprgbtransform;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const std::int64_t pixels = std::int64_t(width) * height;
    auto *temp = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    if (!temp)
        return -1;
    State &st = MP_freshState(s_state, width, height);
    st.src = src;
    st.out = temp;
    for (int c = 0; c < 3; ++c) {
        const float s = MP_paramValue(params, c, 0);
        // A slider of 0.25 gives 0.25 x 0.125 + 0.0001 = 0.03135, about 3 percent of the pixels;
        // at 0 one pixel in 10000 may still be clipped.
        const double share = 0.25f * std::pow(s, 1.5f) + 0.0001f;
        std::int64_t *h = s_histogram;
        std::memset(h, 0, sizeof(s_histogram));
        for (std::int64_t i = 0; i < pixels; ++i)
            ++h[src[i * 3 + c]];
        // The largest level whose cumulative share stays within the clip share.
        float black = 0.0f;
        std::int64_t cum = 0;
        for (int L = 0; L < 65536; ++L) {
            cum += h[L];
            // Empty levels count as within the share. With 1000 pixels, slider 0 and the darkest
            // pixel at level 5000, levels up to 4999 have a sum of 0 and pass, while level 5000
            // brings at least 0.001 against 0.0001 and ends the search: black is 4999 / 65535.
            if (double(cum) / double(pixels) <= share)
                black = float(L) / 65535.0f;
            else
                break;
        }
        st.channel = c;
        st.chBlack = black;
        // A black level of 0.2 gives 1.25, so full scale maps to (1 - 0.2) x 1.25 = 1. The test
        // keeps a black level of 1 from dividing by zero.
        st.chScale = 1.0f - black > 0.0f ? 1.0f / (1.0f - black) : 1.0f;
        // The bands read channel, chBlack and chScale from the shared state, so they must be done
        // before the next round overwrites these.
        runSingleChunk(weighedChannelBand, &st, params, width, height);
    }
    MP_reportOperatorProgress(0.5f);
    // So far only temp has been written, so giving up here leaves dst as it was.
    if (prepareGeometry(width, height, 4, params) != 0) {
        std::free(temp);
        return -1;
    }
    const int mode = comboMode(params, 3);
    const float opacity = comboOpacity(params, 3);
    if (needsFullWorker(params, mode, opacity))
        blendOver(width, height, src, temp, dst, mode, opacity, 4, params);
    else
        std::memcpy(dst, temp, std::size_t(pixels) * 6);
    MP_reportOperatorProgress(1.0f);
    std::free(temp);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_rgbtransform()
{
    // Each geometryRow has to equal the row its operator gives to prepareGeometry and blendOver.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelWeighedRGB", .place = 70, .run = MP_calcPixelWeighedRGB, .halo = MP_haloFixed(0),
         .geometryRow = 4},
        {.name = "MP_calcPixelRGBTransform", .place = 143, .run = MP_calcPixelRGBTransform, .halo = MP_haloFixed(0),
         .geometryRow = 10},
    };
    return kOperators;
}
