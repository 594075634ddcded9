// Brush strokes, laid in layers from large to small on a jittered grid. The
// jitter comes from a table of seeded random offsets and a hash of the grid
// position picks its entries, so the same parameters give the same picture.
// Every band task paints all strokes of a layer but only the rows of its
// band; stroke colours are read from the unchanged source, so the picture
// does not depend on the band count.
#include "engine/composites/MP_brushstrokes.h"
#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"
#include "engine/effects/MP_structureframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_sampling.h"
#include "engine/artistic/MP_artistic.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {
namespace brushstrokes {

// Brush textures larger than this on a side are refused: the per-stroke
// texture offsets are kept as int.
constexpr int kMaxBrushSide = 8192;

struct BrushState : MP_EffectState {
    const unsigned short *texture = nullptr; // 16-bit brush, the green high byte is the stroke mask
    int tw = 0, th = 0;
    unsigned short *work = nullptr; // the painted picture
    const int *offset = nullptr;    // 65536 jitter offsets of the layer
    int *coords = nullptr;          // per band: width + height texture offsets
    int s = 1, g = 2;               // stroke half size and grid step of the layer
    int A = 0;                      // paint opacity, 14-bit
    const unsigned short *mask = nullptr; // detail mask ("Aquarell")
    int lo = 0, hi = 65536;               // mask band of the layer ("Aquarell")
};
BrushState g_brush;

float brushPreviewScale(const MP_Params *params)
{
    const float psf = params->previewscalingfactor;
    return psf > 0.0f ? MP_minf(psf, 1.0f) : 0.0f;
}

template <bool Aqua> void strokeTask(TaskFuncParams job)
{
    const BrushState &st = *static_cast<const BrushState *>(job.shared);
    const int W = st.width, H = st.height, s = st.s, g = st.g;
    const int start = job.ystart, end = job.yend;
    int *colOff = st.coords + std::size_t(job.index) * std::size_t(W + H);
    int *rowOff = colOff + W;
    const unsigned short *tex = st.texture;
    const int A = st.A;
    for (int gy = -s; gy < H + s; gy += g) {
        // Offsets lie in -s..s-1: strokes of this grid row reach rows gy - 2s .. gy + 2s.
        if (gy + 2 * s <= start || gy - 2 * s >= end)
            continue;
        for (int gx = -s; gx < W + s; gx += g) {
            const int idx = int(float(gx) * 0.1415926f * 17.0f + float(gy) * 0.71281826f * 31.0f) & 0xFFFF;
            const int cy = gy + st.offset[65535 - idx], cx = gx + st.offset[idx];
            const int top = MP_max(cy - s, 0), bottom = MP_min(cy + s, H);
            const int left = MP_max(cx - s, 0), right = MP_min(cx + s, W);
            if (bottom <= start || top >= end || bottom <= top || right <= left)
                continue;
            if (Aqua) {
                const int m = st.mask[std::size_t(MP_clamp(gy, 0, H - 1)) * W + MP_clamp(gx, 0, W - 1)];
                if (m < st.lo || m >= st.hi)
                    continue;
            }
            for (int j = top; j < bottom; ++j)
                rowOff[j - top] = int(std::int64_t(j - (cy - s)) * st.th / (2 * s)) * st.tw * 3;
            for (int k = left; k < right; ++k)
                colOff[k - left] = int(std::int64_t(k - (cx - s)) * st.tw / (2 * s)) * 3 + 1;
            // Mean colour of the source under the stroke (channel >> 3 sums).
            std::uint64_t sr = 0, sg = 0, sb = 0, n = 0;
            for (int j = top; j < bottom; ++j) {
                const unsigned short *t = tex + rowOff[j - top];
                const unsigned short *p = st.source + (std::size_t(j) * W + left) * 3;
                for (int k = 0; k < right - left; ++k, p += 3)
                    if ((t[colOff[k]] >> 8) >= 4) {
                        sr += p[0] >> 3;
                        sg += p[1] >> 3;
                        sb += p[2] >> 3;
                        ++n;
                    }
            }
            if (!n)
                continue;
            const std::int64_t c[3] = {std::int64_t(sr / n) * 8 * A, std::int64_t(sg / n) * 8 * A,
                                       std::int64_t(sb / n) * 8 * A};
            const int keep = 16384 - A;
            for (int j = MP_max(top, start); j < MP_min(bottom, end); ++j) {
                const unsigned short *t = tex + rowOff[j - top];
                unsigned short *v = st.work + (std::size_t(j) * W + left) * 3;
                for (int k = 0; k < right - left; ++k, v += 3) {
                    const int m = t[colOff[k]] >> 8;
                    if (m < 4)
                        continue;
                    for (int ch = 0; ch < 3; ++ch) {
                        const std::int64_t old = v[ch];
                        const std::int64_t painted = (old * keep + c[ch]) >> 14;
                        v[ch] = (unsigned short)((old * (256 - m) + m * painted) >> 8);
                    }
                }
            }
        }
    }
}

// The work buffers of one call: freed together on every way out.
struct BrushBuffers {
    unsigned short *work = nullptr;
    int *offset = nullptr;
    int *coords = nullptr;
    unsigned short *grey = nullptr, *mask = nullptr;
    MP_Params *copy = nullptr;
    ~BrushBuffers()
    {
        std::free(work);
        std::free(offset);
        std::free(coords);
        std::free(grey);
        std::free(mask);
        std::free(copy);
    }
};

// Allocates the work image, the offset table and the tasks' coordinate
// arrays (one row of width + height entries per band); false when one of
// them cannot be had.
bool allocStrokeBuffers(BrushBuffers &b, int width, int height)
{
    const std::int64_t pixels = std::int64_t(width) * height;
    b.work = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    b.offset = static_cast<int *>(MP_malloc(65536 * std::int64_t(sizeof(int))));
    b.coords = static_cast<int *>(
        MP_malloc(std::int64_t(bandCount()) * (std::int64_t(width) + height) * std::int64_t(sizeof(int))));
    return b.work && b.offset && b.coords;
}

// The layers' stroke passes, the blend (or copy) into the destination.
// Returns false after a stop (the destination is then left as it was).
// "Aquarell": each layer paints only where the detail mask lies in its band
// of the mask range; neighbouring bands overlap by `overlap` layers.
template <bool Aqua> bool paintLayers(BrushState &st, int layers, float size, float sizeExponent, float overlap)
{
    int *offset = const_cast<int *>(st.offset);
    for (int c = 0; c < layers; ++c) {
        if (Aqua) {
            const float E = std::pow(1.0f - float(c) / float(layers) * 0.99f, sizeExponent);
            st.s = MP_max(2, int(E * float(st.tw) * size));
            st.g = st.s / 2;
            const int range = st.s / 2, shift = st.s / 4;
            for (int i = 0; i < 65536; ++i)
                offset[i] = MP_getRandom() % range - shift;
            st.lo = int((float(c) - overlap) / float(layers) * 65535.0f);
            st.hi = int((float(c) + 1.0f + overlap) / float(layers) * 65535.0f);
        } else {
            st.s = MP_max(1, int((1.0f - float(c) / float(layers) * 0.8f) * (float(st.tw) * size * 3.0f)));
            st.g = 2 * st.s;
            for (int i = 0; i < 65536; ++i)
                offset[i] = MP_getRandom() % (2 * st.s) - st.s;
        }
        runSinglePass(&strokeTask<Aqua>, st, 0, st.height);
        if (c % 4 == 0)
            MP_reportOperatorProgress(0.9f * float(c + 1) / float(layers));
    }
    // Bands a stop skipped hold half-painted rows: nothing of them reaches the destination.
    if (stopped())
        return false;
    if (needsBlend(st)) {
        st.effect = st.work;
        runBlend(st);
    } else {
        std::memcpy(st.destination, st.work, std::size_t(st.width) * std::size_t(st.height) * 6);
    }
    return !stopped();
}

} // namespace brushstrokes
} // namespace
using namespace brushstrokes;

int MP_calcPixelPaintbrush(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    mp_structures::Slot brush;
    if (const int rc = mp_structures::openSlot(width, height, src, dst, params, 440, 31, 6, 1, brush, kMaxBrushSide))
        return rc;
    const int layers = int(slider(params, 1) * 95.0f + 5.0f);
    const float z = slider(params, 2) * brushPreviewScale(params);
    const int A = int(slider(params, 3) * 16384.0f);
    const int variation = int(slider(params, 4) * 1000.0f);
    const float relief = slider(params, 5);
    BrushBuffers b;
    if (!allocStrokeBuffers(b, width, height))
        return -1;
    if (relief > 0.01f) {
        b.copy = static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params)));
        if (!b.copy)
            return -1;
        std::memcpy(b.copy, params, sizeof(MP_Params));
    }

    BrushState &st = g_brush;
    st = BrushState{};
    begin(st, width, height, src, dst, params, 7, 8);
    st.texture = reinterpret_cast<const unsigned short *>(brush.data);
    st.tw = brush.width;
    st.th = brush.height;
    st.work = b.work;
    st.offset = b.offset;
    st.coords = b.coords;
    st.A = A;
    std::memcpy(b.work, src, std::size_t(width) * std::size_t(height) * 6);
    MP_setRandomSeed(305419896);
    advanceSeed(variation);
    if (!paintLayers<false>(st, layers, z, 1.0f, 0.0f))
        return 0;

    // The wax relief over the painted picture, lit from the position.
    if (b.copy) {
        MP_Params &w = *b.copy;
        w.p[0][0] = 0.1f;
        w.p[1][0] = 0.5f;
        w.p[2][0] = MP_paramValue(params, 6, 0);
        w.p[2][1] = MP_paramValue(params, 6, 1);
        w.p[3][0] = 0.0f;
        w.p[3][1] = relief * 100.0f;
        std::memcpy(w.p[4], params->p[8], sizeof(w.p[4]));
        MP_calcPixelWaxPaint(width, height, dst, dst, 6, 6, &w);
    }
    return 0;
}

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    mp_structures::Slot brush;
    if (const int rc = mp_structures::openSlot(width, height, src, dst, params, 770, 15, 6, 1, brush, kMaxBrushSide))
        return rc;
    const int layers = int(slider(params, 1) * 19.0f + 2.0f);
    const int A = int((slider(params, 2) * 0.99f + 0.01f) * 16384.0f);
    const float detail = slider(params, 3);
    const float e = slider(params, 4) + 1.0f;
    const float G = float(layers) * 0.25f * (1.0f - slider(params, 5) * 0.9f);
    const int variation = int(slider(params, 6) * 1000.0f);
    BrushBuffers b;
    const std::int64_t pixels = std::int64_t(width) * height;
    const bool got = allocStrokeBuffers(b, width, height);
    b.grey = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    b.mask = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    if (!got || !b.grey || !b.mask)
        return -1;

    BrushState &st = g_brush;
    st = BrushState{};
    begin(st, width, height, src, dst, params, 7, 8);
    const int T = bandCount();
    // Detail mask: the luminance plane's local variance, stretched to the full range.
    MP_LuminanceJobState lum{};
    lum.width = width;
    lum.height = height;
    lum.src = src;
    lum.luminance = b.grey;
    MP_runRowBands(&MP_calcLuminancePlaneWorker, &lum, params, height, T);
    MP_calcDetailMask(detail, 0.0f, 1.0f, 1, T, width, height, b.grey, b.mask, params);
    MP_normalizeMask(b.mask, width, height, params);

    st.texture = reinterpret_cast<const unsigned short *>(brush.data);
    st.tw = brush.width;
    st.th = brush.height;
    st.work = b.work;
    st.offset = b.offset;
    st.coords = b.coords;
    st.A = A;
    st.mask = b.mask;
    std::memset(b.work, 0xFF, std::size_t(pixels) * 6);
    MP_setRandomSeed(305419896);
    advanceSeed(variation);
    paintLayers<true>(st, layers, brushPreviewScale(params), e, G);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_brushstrokes()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelPaintbrush", .place = 169, .run = MP_calcPixelPaintbrush, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(5), .geometryRow = 8},
        {.name = "MP_calcPixelAquaPaintbrush", .place = 170, .run = MP_calcPixelAquaPaintbrush,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloScaled(5), .geometryRow = 8},
    };
    return kOperators;
}
