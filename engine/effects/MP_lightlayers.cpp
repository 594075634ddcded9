// Light layers: glow, spot, firework, light border and fault exposure. Each
// turns an 8-bit light texture into a 16-bit one, places it on a zeroed
// image-sized light layer and adds the layer to the picture as light in one
// or more passes (later passes with the layer blurred, as an aura). The
// passes write into the scratch buffer, which reaches the destination only
// when every pass has run.
//
// The power table is the family's own (mp_effects::powerTable), not the
// engine's cached MP_powerTable, whose next user relies on it holding what
// it built.
#include "engine/effects/MP_lightlayers.h"
#include "engine/effects/MP_structureframe.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_system.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;
using namespace mp_structures;

namespace {
namespace lightlayers {

MP_LightState g_light;

// The spot's sharpness curve: (i / 65535)^g in 16 bits.
int g_spotCurve[65536];

// The spot's canvas: textures hang below and right of its centre, so that
// the pivot of the turn sits at the centre.
constexpr int kCanvas = 1174;
constexpr int kCanvasHang = 1099; // largest spot texture side

// Light textures are read with int texel offsets.
constexpr int kMaxLightSide = 8192;

inline bool isLit(const unsigned short *l) { return (l[0] | l[1] | l[2]) != 0; }

// The light composite of one pixel: o + light through the power curve,
// weighted by the mask; black light leaves the source as it is.
inline MP_float3 addLight(const MP_LightState &st, MP_float3 o, MP_float3 L, float m)
{
    const float *A = powerTable();
    L = recolour(L, st.satShift, st.hueShift, true);
    const float a = st.strength;
    auto channel = [&](float oc, float lc) {
        const float q = lc * a;
        const int j = int(oc * 65535.0f);
        return MP_minf((1.0f - m) * oc + m * (q * A[j] + (1.0f - q) * oc + q), 1.0f);
    };
    return {channel(o.x, L.x), channel(o.y, L.y), channel(o.z, L.z)};
}

// Every pixel (x, y) of the band: pixel(x, y, s, l, out) with its source,
// light layer and output values.
template <typename Pixel> inline void eachLayerPixel(const MP_LightState &st, const TaskFuncParams &job, Pixel pixel)
{
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = 0; x < st.width; ++x) {
            const std::size_t i = row + std::size_t(x) * 3;
            pixel(x, y, st.source + i, st.layer + i, st.destination + i);
        }
    }
}

template <bool Full> void lightComposite(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const float *M = maskTable();
    eachLayerPixel(st, job, [&](int x, int y, const unsigned short *s, const unsigned short *l, unsigned short *out) {
        if (!Full && !isLit(l)) {
            if (out != s)
                std::memcpy(out, s, 6);
            return;
        }
        const MP_float3 o = load(s);
        const float m = st.mask ? M[index16(luminance(st.params, o) * 65535.0f)] : 1.0f;
        putPixel<Full>(st, x, y, s, isLit(l) ? addLight(st, o, load(l), m) : o, out);
    });
}

void powerTableTask(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    float *A = powerTable();
    for (int i = job.ystart; i < job.yend; ++i)
        A[i] = std::pow(float(i) / 65535.0f, st.exponent);
}

void spotCurveTask(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i)
        g_spotCurve[i] = MP_clamp(int(std::pow(float(i) / 65535.0f, st.exponent) * 65535.0f), 0, 65535);
}

// The spot's light: added once in its tint, without mask or recolouring.
struct SpotTint {
    float c[3] = {1.0f, 1.0f, 1.0f};
};
SpotTint g_spotTint;

template <bool Full> void spotComposite(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const float *tint = g_spotTint.c;
    const std::int64_t A15 = std::int64_t(st.strength * 32767.0f);
    const std::int64_t C15[3] = {std::int64_t(tint[0] * 32767.0f), std::int64_t(tint[1] * 32767.0f),
                                 std::int64_t(tint[2] * 32767.0f)};
    eachLayerPixel(st, job, [&](int x, int y, const unsigned short *s, const unsigned short *l, unsigned short *out) {
        if (Full) {
            const MP_float3 o = load(s), L = load(l);
            const MP_float3 e = {MP_minf(o.x + L.x * tint[0] * st.strength, 1.0f),
                                 MP_minf(o.y + L.y * tint[1] * st.strength, 1.0f),
                                 MP_minf(o.z + L.z * tint[2] * st.strength, 1.0f)};
            blendPixel(st, x, y, s, e, out);
        } else {
            for (int c = 0; c < 3; ++c)
                out[c] = (unsigned short)MP_min(65535, int(s[c] + ((A15 * ((C15[c] * l[c]) >> 15)) >> 15)));
        }
    });
}

// Firework: the burst read through the displacement grid, up to 5 texels
// away, so that its sparks fray.
struct FireworkGrid {
    const unsigned short *grid = nullptr; // tw x th entries of 3 values (dx, dy, unused)
};
FireworkGrid g_fireworkGrid;

void fireworkPlaceTask(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const float tw = float(st.tw), th = float(st.th);
    for (int y = job.ystart; y < job.yend; ++y) {
        const float v0 = float(y - st.y0) / float(st.y1 - st.y0) * th;
        if (!(v0 > 0.0f && v0 < th - 1.0f))
            continue;
        unsigned short *out = st.layer + std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = st.cx0; x < st.cx1; ++x) {
            float u = float(x - st.x0) / float(st.x1 - st.x0) * tw, v = v0;
            if (!(u > 0.0f && u < tw - 1.0f))
                continue;
            unsigned short gx, gy;
            MP_sampleTexel16ClipRedGreen(u, v, st.tw, st.th, g_fireworkGrid.grid, &gx, &gy);
            u = u + float(gx) / 32767.0f * 10.0f - 5.0f;
            v = v + float(gy) / 32767.0f * 10.0f - 5.0f;
            if (!(u > 0.0f && u < tw - 1.0f && v > 0.0f && v < th - 1.0f))
                continue;
            unsigned short *p = out + std::size_t(x) * 3;
            MP_sampleTexel16ClipShort(u, v, st.tw, st.th, st.texture, p, p + 1, p + 2);
        }
    }
}

// Fault exposure: the texture stretched over the whole window, border
// texels included.
void faultPlaceTask(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const float th = float(st.th);
    const float step = 1.0f / float(st.x1 - st.x0) * float(st.tw);
    for (int y = job.ystart; y < job.yend; ++y) {
        const float v = float(y - st.y0) / float(st.y1 - st.y0) * th;
        if (!(v >= 0.0f && v < th - 1.0f))
            continue;
        unsigned short *out = st.layer + std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = st.cx0; x < st.cx1; ++x) {
            unsigned short *p = out + std::size_t(x) * 3;
            MP_sampleTexel16ClipShort(step * float(x - st.x0), v, st.tw, st.th, st.texture, p, p + 1, p + 2);
        }
    }
}

// Image-sized copying in row bands (like the layer's clearing): on a large
// picture a single thread's memcpy takes as long as a light pass.
void copyOutputTask(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const std::size_t row = std::size_t(st.width) * 3;
    std::memcpy(st.destination + row * std::size_t(job.ystart), st.source + row * std::size_t(job.ystart),
                row * std::size_t(job.yend - job.ystart) * 2);
}

// The buffers of one call, freed together on every way out; the scratch
// buffer is the engine's and stays.
struct LightBuffers {
    unsigned short *layer = nullptr;
    unsigned short *texture = nullptr; // light texture or spot canvas
    unsigned short *grid = nullptr;    // firework displacement grid
    unsigned short *scratch = nullptr;
    ~LightBuffers()
    {
        std::free(layer);
        std::free(texture);
        std::free(grid);
    }
};

// Light layer, texture buffer (texels x 6 bytes) and the scratch buffer.
bool allocLight(LightBuffers &b, int width, int height, std::int64_t textureTexels)
{
    const std::int64_t bytes = std::int64_t(width) * height * 6;
    b.layer = static_cast<unsigned short *>(MP_malloc(bytes));
    b.texture = static_cast<unsigned short *>(MP_malloc(textureTexels * 6));
    if (!b.layer || !b.texture)
        return false;
    b.scratch = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    return b.scratch != nullptr;
}

// 8-bit texels to 16 bits (v x 256), then the turn about the texture's centre.
bool lightTexture(const Slot &slot, unsigned short *out, float turn)
{
    const std::size_t values = std::size_t(slot.width) * std::size_t(slot.height) * 3;
    for (std::size_t i = 0; i < values; ++i)
        out[i] = (unsigned short)(slot.data[i] << 8);
    return MP_rotateImage(slot.width, slot.height, out, out, turn, 0.5f, 0.0f, 0.5f, 0.5f, 0) == 0;
}

// The window (truncated to integers) and its clamped columns; returns the
// clamped rows.
void setLightWindow(MP_LightState &st, float x0, float x1, float y0, float y1, int &firstRow, int &lastRow)
{
    auto trunc = [](float v) { return v != v ? 0 : int(MP_clampf(v, -1.0e9f, 1.0e9f)); };
    st.x0 = trunc(x0);
    st.x1 = trunc(x1);
    st.y0 = trunc(y0);
    st.y1 = trunc(y1);
    st.cx0 = MP_clamp(st.x0, 0, st.width);
    st.cx1 = MP_clamp(st.x1, 0, st.width);
    firstRow = MP_clamp(st.y0, 0, st.height);
    lastRow = MP_clamp(st.y1, 0, st.height);
}

// Common start of the light operators: slot check, buffers, state.
int startLight(MP_LightState &st, LightBuffers &b, const Slot &slot, std::int64_t textureTexels, int width,
               int height, unsigned short *src, unsigned short *dst, MP_Params *params, int comboRow,
               int geometryRow)
{
    if (!allocLight(b, width, height, textureTexels))
        return -1;
    st = MP_LightState{};
    begin(st, width, height, src, dst, params, comboRow, geometryRow);
    st.layer = b.layer;
    st.texture = b.texture;
    st.tw = slot.width;
    st.th = slot.height;
    runSinglePass(&MP_clearLightLayer, st, 0, height);
    return 0;
}

// One light pass from `source` into the scratch buffer.
void lightPass(MP_LightState &st, bool full, const unsigned short *source, unsigned short *scratch, float strength,
               int layerMethod, float opacity, bool singlePass)
{
    st.source = source;
    st.destination = scratch;
    st.strength = strength;
    st.layerMode = layerMethod;
    st.layerOpacity = opacity;
    const MP_WorkerFunc worker = full ? &MP_addLightLayerFull : &MP_addLightLayerFast;
    if (singlePass)
        runSinglePass(worker, st, 0, st.height);
    else
        runRows(worker, st, 0);
}

// The scratch buffer to the destination, unless a stop left bands out.
int finishLight(MP_LightState &st, const unsigned short *scratch)
{
    if (stopped())
        return 0;
    st.source = scratch;
    runSinglePass(&copyOutputTask, st, 0, st.height);
    return 0;
}

// Hue and saturation rows of the light recolouring.
void readLightRecolour(MP_LightState &st, const MP_Params *params, int hueRow, int satRow)
{
    st.hueShift = (slider(params, hueRow) - 0.5f) * 360.0f;
    st.satShift = slider(params, satRow) * 2.0f - 1.0f;
}

// Start of the operators that add a turned slot texture as light (combo in
// row 8, geometry in row 9): buffers, state, the texture turned by `turn`,
// the recolouring rows and the power exponent g = a x 1.2 + 1.
int startTextureLight(MP_LightState &st, LightBuffers &b, const Slot &slot, std::int64_t textureTexels, int width,
                      int height, unsigned short *src, unsigned short *dst, MP_Params *params, float turn,
                      int hueRow, int satRow, float a)
{
    if (startLight(st, b, slot, textureTexels, width, height, src, dst, params, 8, 9))
        return -1;
    if (!lightTexture(slot, b.texture, turn))
        return -1;
    readLightRecolour(st, params, hueRow, satRow);
    st.exponent = a * 1.2f + 1.0f;
    return 0;
}

// What the glow and the light border set for their shared course.
struct AuraLight {
    int texture = 0;            // slot number
    float turn = 0.0f;          // turn of the texture
    int hueRow = 0, satRow = 0; // recolouring rows
    float strength = 0.0f;      // the sharp pass (a)
    int blurSize = 0;           // the aura's blur kernel size and shape
    int blurShape = 0;
    float auraStrength = 0.0f;  // the blurred pass, by the normal method
    bool auraAtComboOpacity = false; // else at full opacity
    bool fault = false;         // fault exposure: its own placing, single-threaded passes
};

// The course of the glow and the light border: the turned slot texture is
// placed over the window that `window` sets for its size, added sharp by the
// combo's method and opacity, then blurred and added again as the aura.
template <class Window>
int auraLight(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, const AuraLight &o,
              Window window)
{
    Slot slot;
    if (!textureSlot(o.texture, 3, 1, 1, kMaxLightSide, slot))
        return -1;
    LightBuffers b;
    MP_LightState &st = g_light;
    if (startTextureLight(st, b, slot, std::int64_t(slot.width) * slot.height, width, height, src, dst, params, o.turn,
                          o.hueRow, o.satRow, o.strength))
        return -1;
    // The passes overwrite the state's method and opacity.
    const int comboMethod = st.layerMode;
    const float comboOpacity = st.layerOpacity;
    runTable(&MP_calcLightMaskPowerTables, st);

    int first = 0, last = 0;
    window(st, first, last);
    runSinglePass(o.fault ? &faultPlaceTask : &MP_placeLightTexture, st, first, last);
    MP_reportOperatorProgress(0.25f);

    const bool full = needsBlend(st);
    lightPass(st, full, src, b.scratch, o.strength, comboMethod, comboOpacity, o.fault);
    MP_reportOperatorProgress(0.5f);
    if (MP_MT_BlurRGB48BufferKernelSize(o.blurSize, o.blurShape, width, height, b.layer, b.layer, 6, 6) != 0)
        return -1;
    MP_reportOperatorProgress(0.75f);
    lightPass(st, full, b.scratch, b.scratch, o.auraStrength, 0, o.auraAtComboOpacity ? comboOpacity : 1.0f,
              o.fault);
    MP_reportOperatorProgress(1.0f);
    st.destination = dst;
    return finishLight(st, b.scratch);
}

// Light border and fault exposure: the texture stretched over the centred
// window z times the image, added sharp at strength a and blurred at the
// aura strength b (normal method, full opacity).
int borderLight(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool fault)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const float z = MP_clampf(slider(params, 1) * 0.5f + 1.0f, 1.0f, 1.5f);
    AuraLight o;
    o.texture = fault ? 680 + int(slider(params, 0) * 9.0f + 0.05f) : 630 + int(slider(params, 0) * 23.0f + 0.05f);
    o.turn = 0.5f - slider(params, 2);
    o.hueRow = 5;
    o.satRow = 6;
    o.strength = slider(params, 3);
    o.auraStrength = slider(params, 4) * 3.0f;
    o.blurSize = int(MP_minf(float(width), float(height)) * 0.3f * 0.5f * o.auraStrength);
    o.blurShape = 4;
    o.fault = fault;
    return auraLight(width, height, src, dst, params, o, [&](MP_LightState &st, int &first, int &last) {
        const float hw = float(st.tw) * 0.5f * (float(width) * z / float(st.tw));
        const float hh = float(st.th) * 0.5f * (float(height) * z / float(st.th));
        setLightWindow(st, float(width) * 0.5f - hw, hw + float(width) * 0.5f, float(height) * 0.5f - hh,
                       hh + float(height) * 0.5f, first, last);
    });
}

} // namespace lightlayers
} // namespace
using namespace lightlayers;

// Band-wise: on a large picture a single thread's memset takes as long as a
// light pass.
void MP_clearLightLayer(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const std::size_t row = std::size_t(st.width) * 3;
    std::memset(st.layer + row * std::size_t(job.ystart), 0, row * std::size_t(job.yend - job.ystart) * 2);
}

void MP_placeLightTexture(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const float tw = float(st.tw), th = float(st.th);
    const float step = 1.0f / float(st.x1 - st.x0) * tw;
    for (int y = job.ystart; y < job.yend; ++y) {
        const float ty = float(y - st.y0) / float(st.y1 - st.y0) * th;
        if (!(ty >= 0.0f && ty < th - 1.0f))
            continue;
        unsigned short *out = st.layer + std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = st.cx0; x < st.cx1; ++x) {
            const float tx = step * float(x - st.x0);
            if (!(tx > 0.0f && tx < tw - 1.0f))
                continue;
            unsigned short *p = out + std::size_t(x) * 3;
            MP_sampleTexel16ClipShort(tx, ty, st.tw, st.th, st.texture, p, p + 1, p + 2);
        }
    }
}

void MP_calcLightMaskPowerTables(TaskFuncParams job)
{
    const MP_LightState &st = *static_cast<const MP_LightState *>(job.shared);
    const MP_Params *p = job.params;
    float x[6], y[6];
    for (int i = 0; i < 6; ++i) {
        x[i] = MP_paramValue(p, 7, 2 * i);
        y[i] = MP_paramValue(p, 7, 2 * i + 1);
    }
    MP_fillSplineTable(job.ystart, job.yend, maskTable(), x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2],
                       y[3], y[4], y[5]);
    float *A = powerTable();
    for (int i = job.ystart; i < job.yend; ++i)
        A[i] = std::pow(float(i) / 65535.0f, st.exponent);
}

void MP_addLightLayerFull(TaskFuncParams job) { lightComposite<true>(job); }
void MP_addLightLayerFast(TaskFuncParams job) { lightComposite<false>(job); }

int MP_calcPixelStructureGlow(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const float z = slider(params, 1) * 2.49f + 0.01f;
    const float px = slider(params, 6, 0), py = slider(params, 6, 1);
    AuraLight o;
    o.texture = 600 + int(slider(params, 0) * 23.0f + 0.05f);
    o.turn = 1.0f - slider(params, 2);
    o.hueRow = 4;
    o.satRow = 5;
    o.strength = slider(params, 3);
    o.blurSize = int(MP_minf(float(width), float(height)) * 0.48f);
    o.blurShape = 3;
    // The aura: normal method, but at the combo's opacity.
    o.auraStrength = o.strength;
    o.auraAtComboOpacity = true;
    return auraLight(width, height, src, dst, params, o, [&](MP_LightState &st, int &first, int &last) {
        // Centred on the position, z times the longer side wide, in its own aspect.
        const float M0 = float(MP_max(width, height));
        const float k = M0 * z / float(st.tw);
        const float hw = float(st.tw) * 0.5f * k, hh = float(st.th) * 0.5f * k;
        setLightWindow(st, float(width) * px - hw, hw + float(width) * px, float(height) * py - hh,
                       hh + float(height) * py, first, last);
    });
}

int MP_calcPixelStructureSpot(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const int n = 740 + int(slider(params, 0) * 23.0f + 0.05f);
    const float z = slider(params, 1) * 2.99f + 0.01f;
    const float turn = 1.0f - ((1.0f - slider(params, 2)) + 0.125f);
    const float a = std::pow(slider(params, 3), 0.8f);
    const float g = std::pow(slider(params, 4), 0.75f) * 3.0f + 1.0f;
    const float px = slider(params, 5, 0), py = slider(params, 5, 1);
    // The canvas holds textures up to kCanvasHang texels on a side.
    Slot slot;
    if (!textureSlot(n, 3, 1, 1, kCanvasHang, slot))
        return -1;
    LightBuffers b;
    MP_LightState &st = g_light;
    if (startLight(st, b, slot, std::int64_t(kCanvas) * kCanvas, width, height, src, dst, params, 7, 8))
        return -1;
    st.tw = st.th = kCanvas;
    st.exponent = g;
    runTable(&spotCurveTask, st);

    // The texture hangs below and right of the canvas centre, its lower
    // right texel on canvas pixel (1098, 1098).
    std::memset(b.texture, 0, std::size_t(kCanvas) * kCanvas * 6);
    for (int y = 0; y < slot.height; ++y) {
        const unsigned char *t = slot.data + std::size_t(y) * slot.width * 3;
        unsigned short *c = b.texture + (std::size_t(y + kCanvasHang - slot.height) * kCanvas + kCanvasHang -
                                         slot.width) * 3;
        for (int i = 0; i < slot.width * 3; ++i)
            c[i] = (unsigned short)g_spotCurve[t[i] << 8];
    }
    if (MP_rotateImage(kCanvas, kCanvas, b.texture, b.texture, turn, 0.5f, 0.0f, 0.5f, 0.5f, 0) != 0)
        return -1;

    // The canvas centre, the pivot, lies on the position; its side is z times the longer image side.
    const float c = float(MP_max(width, height)) * z / float(kCanvas) * 587.0f;
    int first = 0, last = 0;
    setLightWindow(st, float(width) * px - c, float(width) * px + c, float(height) * py - c, float(height) * py + c,
              first, last);
    runSinglePass(&MP_placeLightTexture, st, first, last);
    MP_reportOperatorProgress(0.4f);

    g_spotTint.c[0] = MP_paramValue(params, 6, 2);
    g_spotTint.c[1] = MP_paramValue(params, 6, 3);
    g_spotTint.c[2] = MP_paramValue(params, 6, 4);
    st.source = src;
    st.destination = b.scratch;
    st.strength = a;
    runRows(needsBlend(st) ? &spotComposite<true> : &spotComposite<false>, st, 0);
    MP_reportOperatorProgress(0.9f);
    st.destination = dst;
    finishLight(st, b.scratch);
    MP_reportOperatorProgress(1.0f);
    return 0;
}

int MP_calcPixelStructureFirework(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const int n = 720 + int(slider(params, 0) * 17.0f + 0.05f);
    const float z = slider(params, 1) * 0.39f + 0.01f;
    const float turn = 1.0f - slider(params, 2);
    const float a = slider(params, 3) * 1.9f;
    const int F = int(slider(params, 6) * 1000.0f);
    const float px = slider(params, 7, 0), py = slider(params, 7, 1);
    Slot slot;
    if (!textureSlot(n, 3, 1, 1, kMaxLightSide, slot))
        return -1;
    LightBuffers b;
    const std::int64_t texels = std::int64_t(slot.width) * slot.height;
    b.grid = static_cast<unsigned short *>(MP_malloc(texels * 6));
    if (!b.grid)
        return -1;
    MP_LightState &st = g_light;
    if (startTextureLight(st, b, slot, texels, width, height, src, dst, params, turn, 4, 5, a))
        return -1;
    const int comboMethod = st.layerMode;
    const float comboOpacity = st.layerOpacity;
    st.mask = false;
    runTable(&powerTableTask, st);

    // Displacement grid from the seeded generator, on this thread only:
    // 16384 is no shift, F scales the fraying.
    MP_setRandomSeed(305419896);
    for (int i = 0; i < F; ++i) {
        const unsigned r1 = unsigned(MP_getRandom());
        const unsigned r2 = unsigned(MP_getRandom());
        MP_setRandomSeed(r1 * 32768u + r2);
    }
    for (std::int64_t i = 0; i < texels; ++i)
        for (int c = 0; c < 2; ++c) {
            const int r = MP_getRandom() & 16383;
            const int sign = MP_getRandom();
            const int d = (F * r) / 1000;
            b.grid[i * 3 + c] = (unsigned short)((sign & 1) ? 16384 - d : 16384 + d);
        }
    for (std::int64_t i = 0; i < texels; ++i)
        b.grid[i * 3 + 2] = 0;
    g_fireworkGrid.grid = b.grid;

    const float M0 = float(MP_max(width, height));
    const float k = M0 * z / float(st.tw);
    const float hw = float(st.tw) * 0.5f * k, hh = float(st.th) * 0.5f * k;
    int first = 0, last = 0;
    setLightWindow(st, float(width) * px - hw, hw + float(width) * px, float(height) * py - hh, hh + float(height) * py,
              first, last);
    runSinglePass(&fireworkPlaceTask, st, first, last);
    MP_reportOperatorProgress(0.25f);

    const bool full = needsBlend(st);
    const float minSide = MP_minf(float(width), float(height));
    for (int pass = 0; pass < 3; ++pass) {
        lightPass(st, full, pass == 0 ? src : b.scratch, b.scratch, a, pass == 0 ? comboMethod : 0, comboOpacity,
                  false);
        if (pass == 2)
            break;
        // Blur only the rows that can hold light, widened by the blur size.
        const int U = int(minSide * (pass == 0 ? 0.02f : 0.06f));
        last = MP_min(height, last + U);
        first = MP_max(0, first - U);
        if (last > first &&
            MP_MT_BlurRGB48BufferKernelSize(U, 3, width, last - first, b.layer + std::size_t(first) * width * 3,
                                            b.layer + std::size_t(first) * width * 3, 6, 6) != 0)
            return -1;
        MP_reportOperatorProgress(pass == 0 ? 0.5f : 0.75f);
    }
    MP_reportOperatorProgress(1.0f);
    st.destination = dst;
    return finishLight(st, b.scratch);
}

int MP_calcPixelLightBorder(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return borderLight(width, height, src, dst, params, false);
}

int MP_calcPixelFaultExposure(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return borderLight(width, height, src, dst, params, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_lightlayers()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLightBorder", .place = 229, .run = MP_calcPixelLightBorder, .halo = MP_haloFixed(0),
         .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelFaultExposure", .place = 231, .run = MP_calcPixelFaultExposure, .halo = MP_haloFixed(0),
         .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelStructureGlow", .place = 235, .run = MP_calcPixelStructureGlow, .halo = MP_haloFixed(0),
         .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelStructureSpot", .place = 237, .run = MP_calcPixelStructureSpot, .halo = MP_haloFixed(0),
         .geometryRow = 8},
        {.name = "MP_calcPixelStructureFirework", .place = 238, .run = MP_calcPixelStructureFirework,
         .halo = MP_haloFixed(0), .geometryRow = 9},
    };
    return kOperators;
}
