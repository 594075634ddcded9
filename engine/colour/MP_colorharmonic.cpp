/*
 * Recolours an image after a reference picture: the picture's channel distribution and hue
 * saturation become a small colour table, the sliders adjust that table, and the image is run
 * through it. The operator takes its buffers and prepares the geometry before the first write to
 * the destination, so a failure there leaves the image untouched. The table works in place, on the
 * destination itself or, when a layer mode, opacity or geometry asks for blending, on a private
 * copy that row bands then lay over the source. Those bands read one process-wide record, so two
 * calls must not overlap.
 */
#include "engine/colour/MP_colorharmonic.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourops.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/shared/MP_lut.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpharmonic {

using namespace mp_colour;

constexpr int kN = 17;
constexpr int kGeometryRow = 8;

// lutColour is the private copy already run through the table. The operator fills this record by
// position, base fields first, so a new or reordered member here or in LayerFields must be matched
// there.
struct LayerState : LayerFields {
    const unsigned short *source = nullptr;
    const unsigned short *lutColour = nullptr;
    unsigned short *destination = nullptr;
};
LayerState g_layer;

void layerTask(TaskFuncParams job)
{
    const LayerState &st = *static_cast<const LayerState *>(job.shared);
    layerEffectRows(familyFrame(st, kGeometryRow), job.ystart, job.yend, st.lutColour);
}

} // namespace mpharmonic
} // namespace

int MP_calcLUTfromPicture(const unsigned short *texels, int W, int H, float *lut, int N, int mode)
{
    // N is held to 64 because the quantile array below has 64 places per channel, and to at least
    // 2 because N - 1 is a divisor.
    if (!texels || !lut || W < 1 || H < 1 || N < 2 || N > 64)
        return -2;
    auto *hist = static_cast<std::int64_t *>(MP_malloc(std::int64_t(3) * 65536 * 8));
    if (!hist)
        return -1;
    std::memset(hist, 0, std::size_t(3) * 65536 * 8);
    const std::int64_t total = std::int64_t(W) * std::int64_t(H);
    float bins[360] = {};
    for (std::int64_t i = 0; i < total; ++i) {
        const unsigned short *t = texels + i * 3;
        for (int c = 0; c < 3; ++c)
            ++hist[c * 65536 + t[c]];
        float h, s, v;
        MP_RGBtoHSVCPU(float(t[0]) * mp_colour::kInv65535, float(t[1]) * mp_colour::kInv65535,
                       float(t[2]) * mp_colour::kInv65535, &h, &s, &v);
        // Sums saturation per hue, so vivid pixels count for more than pale ones. A hue of 0.5
        // lands in bin 179; the cell loop must use the same mapping when it looks the hue up
        // again.
        bins[MP_clamp(int(h * 359.0f), 0, 359)] += s;
    }
    // Turns the counts into running totals in place, so that entry 65535 of a channel equals the
    // pixel count.
    for (int c = 0; c < 3; ++c)
        for (int v = 1; v < 65536; ++v)
            hist[c * 65536 + v] += hist[c * 65536 + v - 1];

    int q[3][64];
    const int halfN = N / 2;
    for (int c = 0; c < 3; ++c) {
        for (int t = 0; t < N; ++t)
            q[c][t] = -1;
        const std::int64_t *cum = hist + c * 65536;
        for (int v = 0; v < 65536; ++v)
            for (int t = 0; t < N; ++t) {
                if (q[c][t] >= 0)
                    continue;
                // Cell t looks for the value below which t / (N - 1) of the pixels lie. With 1600
                // pixels and N = 17 the targets are 0, 100 .. 1600. The strict comparison in the
                // lower half makes t = 0 find the darkest value present instead of always 0; the
                // last target is reached exactly at the brightest value present, hence >= in the
                // upper half.
                const std::int64_t T = (std::int64_t(t) * total) / (N - 1);
                if (t < halfN ? cum[v] > T : cum[v] >= T)
                    q[c][t] = v;
            }
        for (int t = 0; t < N; ++t)
            if (q[c][t] < 0)
                q[c][t] = 65536;
    }
    std::free(hist);

    // A hue bin reaches 1 when a thirtieth of the pixels are fully saturated at that hue.
    for (float &b : bins)
        b = b / float(total) * 30.0f;
    float smooth[360];
    float wsum = 0.0f;
    // Squared triangle weights over 60 bins to either side, summing to about 40. If all pixels are
    // fully saturated at one hue, its bin holds 30 and smooths to 0.75, and to about 0.19 at 30
    // bins away.
    for (int d = -60; d <= 60; ++d) {
        const float a = (60.0f - float(d < 0 ? -d : d)) / 60.0f;
        wsum += a * a;
    }
    for (int b = 0; b < 360; ++b) {
        float acc = 0.0f;
        for (int d = -60; d <= 60; ++d) {
            const float a = (60.0f - float(d < 0 ? -d : d)) / 60.0f;
            // The double modulo wraps the hue circle for negative indices too: b = 0, d = -60
            // reads bin 300.
            acc += a * a * bins[((b + d) % 360 + 360) % 360];
        }
        smooth[b] = MP_clampf(acc / wsum, 0.0f, 1.0f);
    }
    float g[3];
    // The exponent follows the channel's median: a median of 0 gives 1.55, mid-scale 1.0 and full
    // scale about 0.45. As the values raised to it lie in 0..1, dark pictures darken the table and
    // bright ones lift it.
    for (int c = 0; c < 3; ++c)
        g[c] = (0.5f - float(q[c][halfN]) / 65536.0f) * 1.1f + 1.0f;
    const float step = 1.0f / float(N - 1);
    for (int b = 0; b < N; ++b)
        for (int gi = 0; gi < N; ++gi)
            for (int r = 0; r < N; ++r) {
                // Mixes 40 % picture quantile with 60 % of the cell's own position, then applies
                // the exponent. For r = 8 of 17 and a quantile of 16384 the base is 0.1 + 0.3 =
                // 0.4 and, if that is also the median, the exponent 1.275, giving about 0.31.
                float red = std::pow(0.4f * float(q[0][r]) / 65536.0f + 0.6f * float(r) * step, g[0]);
                float green = std::pow(0.4f * float(q[1][gi]) / 65536.0f + 0.6f * float(gi) * step, g[1]);
                float blue = std::pow(0.4f * float(q[2][b]) / 65536.0f + 0.6f * float(b) * step, g[2]);
                if (mode == 2) {
                    float h, s, v;
                    MP_RGBtoHSVCPU(float(r) * step, float(gi) * step, float(b) * step, &h, &s, &v);
                    // The fourth root keeps moderately present hues colourful: 0.0625 still weighs
                    // 0.5. A hue the picture lacks has weight 0 and turns to its luminance Y.
                    const float w = std::pow(smooth[MP_clamp(int(h * 359.0f), 0, 359)], 0.25f);
                    const float Y = 0.299f * red + 0.587f * green + 0.114f * blue;
                    red = w * red + (1.0f - w) * Y;
                    green = w * green + (1.0f - w) * Y;
                    blue = w * blue + (1.0f - w) * Y;
                }
                float *cell = lut + 3 * (r + N * gi + N * N * b);
                cell[0] = red;
                cell[1] = green;
                cell[2] = blue;
            }
    return 0;
}

int MP_calcPixelColorHarmonic(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mpharmonic;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int slot = textureSlotNumber(params, 0, MP_COLORHARMONIC_FIRST_SLOT, MP_COLORHARMONIC_SLOTS - 1);
    const TextureView tex = textureSlot16(slot);
    const float intensity = MP_paramValue(params, 1, 0);
    const float brightness = MP_paramValue(params, 2, 0);
    // Intensity bends the slider towards 1: a contrast of 0.25 stays 0.25 at intensity 0 and
    // becomes 0.5 at intensity 1.
    const float contrast = std::pow(MP_paramValue(params, 3, 0), 1.0f - 0.5f * intensity);
    const float saturation = std::pow(MP_paramValue(params, 4, 0), 1.0f - 0.25f * intensity);
    const float sky = 1.0f - MP_paramValue(params, 5, 0);
    const float skin = 1.0f - MP_paramValue(params, 6, 0);
    const int layerMode = safeInt(params->p[7][0]);
    const float opacity = MP_paramValue(params, 7, 1, 0.0f, 100.0f) * 0.01f;
    // No reference picture is a missing argument, not a failed allocation.
    if (!tex.texels)
        return -2;
    const std::int64_t cells = std::int64_t(kN) * kN * kN * 3;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *picture = static_cast<float *>(MP_malloc(cells * 4));
    auto *adjusted = static_cast<float *>(picture ? MP_malloc(cells * 4) : nullptr);
    // Serves all exits after the allocations; free accepts null, so buffers that were not obtained
    // need no test.
    auto release = [&](unsigned short *copy) {
        std::free(picture);
        std::free(adjusted);
        std::free(copy);
    };
    if (!adjusted || prepareGeometry(width, height, kGeometryRow, params) != 0) {
        release(nullptr);
        return -1;
    }
    const bool layered = layerMode > 0 || opacity < 1.0f || params->geometry_needed != 0;
    unsigned short *copy = layered ? static_cast<unsigned short *>(MP_malloc(pixels * 6)) : nullptr;
    if (layered && !copy) {
        release(nullptr);
        return -1;
    }
    MP_reportOperatorProgress(0.01f);
    // A table that could not be built is never applied.
    if (MP_calcLUTfromPicture(tex.texels, tex.width, tex.height, picture, kN, 2) != 0) {
        release(copy);
        return -1;
    }
    MP_reportOperatorProgress(0.1f);
    MP_calcLUTtoLUTCalc(kN, picture, adjusted, intensity, brightness, contrast, saturation, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.0f, 0.0f, 0.0f, skin, sky);
    unsigned short *target = layered ? copy : dst;
    // The table step overwrites its input, so the target must first hold the source pixels. When
    // both are the same buffer the copy is skipped, as memcpy does not allow overlap.
    if (target != src)
        std::memcpy(target, src, std::size_t(pixels) * 6);
    MP_reportOperatorProgress(0.2f);
    MP_calcLUTtoImage(width, height, kN, adjusted, 0, target);
    MP_reportOperatorProgress(0.6f);
    if (layered) {
        LayerState &st = g_layer;
        st = LayerState{{width, height, layerMode, opacity, kGeometryRow, params->geometry_needed, params},
                        src, copy, dst};
        // The bands read the copy through g_layer, so they must all have finished before the copy
        // is released below.
        MP_runRowBands(layerTask, &st, params, height, threadCount());
    }
    MP_reportOperatorProgress(1.0f);
    release(copy);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The geometry row given here repeats kGeometryRow; change both together.
MP_OperatorList MP_operators_colorharmonic()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorHarmonic", .place = 83, .run = MP_calcPixelColorHarmonic, .halo = MP_haloFixed(0),
         .geometryRow = 8},
    };
    return kOperators;
}
