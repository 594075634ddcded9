// Structure light (a 16-bit light texture added as light, then stretched to
// the full tonal range) and the double exposure (an 8-bit texture, or the
// image itself, mixed in with a contrast control).
#include "engine/effects/MP_structureframe.h"
#include "engine/effects/MP_structures.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_bwpoint.h"

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace mp_effects;
using namespace mp_structures;

namespace {

struct OverlayState : TextureState {
    float strength = 0.5f;  // a
    float hueShift = 0.0f;  // degrees
    float satShift = 0.0f;  // s
    float contrast = 1.0f;  // k (double exposure)
    float px = 0.5f, py = 0.5f;
};
OverlayState g_overlay;

// The image shows a window of half the texture, moved by the position.
inline float texU(const OverlayState &st, int x)
{
    return (float(x) * (0.5f / float(st.width)) + (1.0f - st.px) * 0.5f) * float(st.tw);
}
inline float texV(const OverlayState &st, int y)
{
    return (float(y) / float(st.height) * 0.5f + (1.0f - st.py) * 0.5f) * float(st.th);
}

template <bool Full> void lightRows(TaskFuncParams job)
{
    const OverlayState &st = *static_cast<const OverlayState *>(job.shared);
    const float *mask = maskTable();
    const auto *tex = reinterpret_cast<const unsigned short *>(st.texture);
    pixelRows<Full>(st, job, [&](int y) {
        const float v = texV(st, y);
        return [&st, mask, tex, v](int x, const unsigned short *s) {
            const MP_float3 o = load(s);
            const MP_float3 T = MP_sampleTexel16ClipFloat(texU(st, x), v, st.tw, st.th, tex);
            const float m = mask[index16(luminance(st.params, o) * 65535.0f)];
            const MP_float3 C = recolour(T, st.satShift, st.hueShift, true);
            const float a = st.strength;
            return MP_float3{MP_minf((1.0f - m) * o.x + m * (C.x * a + o.x), 1.0f),
                             MP_minf((1.0f - m) * o.y + m * (C.y * a + o.y), 1.0f),
                             MP_minf((1.0f - m) * o.z + m * (C.z * a + o.z), 1.0f)};
        };
    });
}

// The full worker clamps the mix to 1 before the blend; the fast one holds
// the texture mix to 0..1 before it mixes by the mask.
template <bool Full> void doubleRows(TaskFuncParams job)
{
    const OverlayState &st = *static_cast<const OverlayState *>(job.shared);
    const float *mask = maskTable();
    const float a = st.strength, k = st.contrast;
    pixelRows<Full>(st, job, [&](int y) {
        const float v = texV(st, y);
        return [&st, mask, a, k, v](int x, const unsigned short *s) {
            const MP_float3 o = load(s);
            const MP_float3 T = MP_sampleTexel8ClipFloat(texU(st, x), v, st.tw, st.th, st.texture);
            const float m = mask[index16(luminance(st.params, o) * 65535.0f)];
            const MP_float3 C = recolour(T, st.satShift, 0.0f, false);
            MP_float3 X = {(1.0f - a) * o.x + ((C.x - 0.5f) * k + 0.5f) * a,
                           (1.0f - a) * o.y + ((C.y - 0.5f) * k + 0.5f) * a,
                           (1.0f - a) * o.z + ((C.z - 0.5f) * k + 0.5f) * a};
            if (Full)
                return MP_float3{MP_minf((1.0f - m) * o.x + m * X.x, 1.0f), MP_minf((1.0f - m) * o.y + m * X.y, 1.0f),
                                 MP_minf((1.0f - m) * o.z + m * X.z, 1.0f)};
            X = {MP_clampf(X.x, 0.0f, 1.0f), MP_clampf(X.y, 0.0f, 1.0f), MP_clampf(X.z, 0.0f, 1.0f)};
            return MP_float3{(1.0f - m) * o.x + m * X.x, (1.0f - m) * o.y + m * X.y, (1.0f - m) * o.z + m * X.z};
        };
    });
}

} // namespace

int MP_calcPixelStructureLight(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                               int dstBpp, MP_Params *params)
{
    Slot tex;
    if (const int rc = openSlot(width, height, src, dst, params, 110, 29, 6, 1, tex))
        return rc;
    // The stretch afterwards runs on a block of its own: the caller's rows
    // and luminance range stay as they were.
    std::unique_ptr<MP_Params, MP_FreeDeleter> stretch(static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params))));
    if (!stretch)
        return -1;
    std::memcpy(stretch.get(), params, sizeof(MP_Params));
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[7], sizeof(geometry));

    OverlayState &st = g_overlay;
    st = OverlayState{};
    begin(st, width, height, src, dst, params, 6, 7);
    st.texture = tex.data;
    st.tw = tex.width;
    st.th = tex.height;
    st.strength = slider(params, 1);
    st.hueShift = (slider(params, 2) - 0.5f) * 360.0f;
    st.satShift = slider(params, 3) * 2.0f - 1.0f;
    st.px = slider(params, 4, 0);
    st.py = slider(params, 4, 1);
    fillSplineMask(st, params, 5);
    runRows(needsBlend(st) ? &lightRows<true> : &lightRows<false>, st, 4);
    if (stopped())
        return 0;

    MP_Params &b = *stretch;
    std::memset(b.p, 0, sizeof(b.p));
    b.p[0][0] = float(st.layerMode);
    b.p[0][1] = st.layerOpacity * 100.0f;
    std::memcpy(b.p[1], geometry, sizeof(geometry));
    MP_MT_CalcMinMaxLuminance(float(width), float(height), dst, &b.lummin, &b.lummax);
    // A failed stretch is not reported: the light result stays unstretched.
    MP_calcPixelautomaticbwpoint(width, height, dst, dst, srcBpp, dstBpp, &b);
    return 0;
}

int MP_calcPixelStructureDouble(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    Opening o;
    if (const int rc = openSlotWithScratch(o, width, height, src, dst, params, 280, 11, 3, 1))
        return rc;
    const int n = pickedSlot(params, 280, 11);
    const int t = n - 280;
    std::unique_ptr<unsigned short, MP_FreeDeleter> scaled(
        static_cast<unsigned short *>(MP_malloc(std::int64_t(o.tex.width) * o.tex.height * 6)));
    if (!scaled)
        return -1;
    if (t == 0) {
        // "Typ" 0 doubles the image with itself: slot 280 takes the scaled
        // picture and keeps it until the texture is loaded again.
        MP_MT_ScaleRGB48(float(o.tex.width), float(o.tex.height), float(o.tex.width), float(width), float(height),
                         0.0f, 0.0f, float(width), float(height), src, scaled.get());
        unsigned char *slot = MP_UI_GetTextureSlotBuffer(n);
        const std::size_t values = std::size_t(o.tex.width) * o.tex.height * 3;
        for (std::size_t i = 0; i < values; ++i)
            slot[i] = (unsigned char)(scaled.get()[i] >> 8);
    }
    OverlayState &st = startOverlay(g_overlay, o, width, height, src, dst, params, 6, 7);
    st.strength = slider(params, 1) * 0.75f;
    st.contrast = slider(params, 2) * 2.0f;
    st.satShift = slider(params, 3) * 2.0f - 1.0f;
    st.px = slider(params, 4, 0);
    st.py = slider(params, 4, 1);
    fillSplineMask(st, params, 5);
    runRows(needsBlend(st) ? &doubleRows<true> : &doubleRows<false>, st, 4);
    finishScratch(dst, o);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_structurelight()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelStructureLight", .place = 234, .run = MP_calcPixelStructureLight,
         .halo = MP_haloFixed(0), .splineRow = 5, .geometryRow = 7},
        {.name = "MP_calcPixelStructureDouble", .place = 239, .run = MP_calcPixelStructureDouble,
         .halo = MP_haloFixed(0), .splineRow = 5, .geometryRow = 7},
    };
    return kOperators;
}
