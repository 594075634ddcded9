// Light window and laser: a light shape from a texture slot, turned and
// stretched to the image size times a size factor, is placed centred into
// an empty light layer and added to the image twice, sharp and then blurred
// as an aura. The light window also darkens what its light does not reach;
// the laser only adds light.
//
// Both passes prepare the geometry sets from the user's row: the preparation
// rewrites the row, so a copy is put back before each of them.
#include "engine/effects/MP_lightlayers.h"
#include "engine/effects/MP_lightoverlays.h"
#include "engine/effects/MP_structureframe.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_resample.h"

#include <cmath>
#include <cstring>

using namespace mp_effects;
using namespace mp_structures;

namespace {

// The light family's state with the light window's unlit curve; the lit
// share's exponent is the family's.
struct LightState : MP_LightState {
    float exponentB = 1.0f; // unlit share of the light window: (i / 65535) ^ exponentB
    bool window = false;    // light window: darkens the unlit share
};
LightState g_light;

// The light window's mask curve sits in its own row; the laser's is in the
// row the family's table task reads.
constexpr int kWindowSplineRow = 5;

// The light window's own curve for the unlit share; the lit share's curve is
// the family's power table.
float g_unlitTable[65536];

void windowPowerTablesTask(TaskFuncParams job)
{
    const LightState &st = *static_cast<const LightState *>(job.shared);
    float *a = powerTable();
    for (int i = job.ystart; i < job.yend; ++i) {
        const float v = float(i) / 65535.0f;
        a[i] = std::pow(v, st.exponent);
        g_unlitTable[i] = std::pow(v, st.exponentB);
    }
}

inline int level16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 65535 : int(v * 65535.0f);
}

// The light composite of one pass. Light window: where the layer is black
// the image goes to the unlit curve B, where it is bright it rises by
// A x l + l. Laser: the unlit share stays the source, so a black layer
// changes nothing. Both are weighted by the mask over the source luminance.
template <bool Window, bool Full> void lightRows(TaskFuncParams job)
{
    const LightState &st = *static_cast<const LightState *>(job.shared);
    const float *mask = maskTable();
    const float *A = powerTable();
    const float *B = g_unlitTable;
    const float a = st.strength;
    pixelRows<Full>(st, job, [&](int y) {
        const unsigned short *layer = st.layer + std::size_t(y) * std::size_t(st.width) * 3;
        return [&st, mask, A, B, a, layer](int x, const unsigned short *s) {
            const MP_float3 o = load(s);
            MP_float3 L = load(layer + std::size_t(x) * 3);
            if (L.x > 0.0f || L.y > 0.0f || L.z > 0.0f)
                L = recolour(L, st.satShift, st.hueShift, true);
            const float m = mask[index16(luminance(st.params, o) * 65535.0f)];
            const float oc[3] = {o.x, o.y, o.z};
            const float lc[3] = {L.x, L.y, L.z};
            float e[3];
            for (int c = 0; c < 3; ++c) {
                const float l = lc[c] * a;
                const int j = level16(oc[c]);
                const float unlit = Window ? B[j] : oc[c];
                e[c] = MP_minf((1.0f - m) * oc[c] + m * ((1.0f - l) * unlit + l * A[j] + l), 1.0f);
            }
            return MP_float3{e[0], e[1], e[2]};
        };
    });
}

struct Setup {
    int slotBase, slotCount; // slot = base + integer part of (p0 x count + 0.05)
    float sizeScale;         // z = p1 x sizeScale + 1
    float auraScale;         // strength of the second pass = p4 x auraScale
    int hueRow, satRow;      // -1: none
    int comboRow, geometryRow;
    bool window;
};

template <bool Window> void runLightPass(LightState &st, bool full)
{
    if (full)
        runRows(&lightRows<Window, true>, st, 0);
    else
        runRows(&lightRows<Window, false>, st, 0);
}

int lightOperator(const Setup &cfg, int width, int height, unsigned short *src, unsigned short *dst,
                  MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[cfg.geometryRow], sizeof(geometry));

    const int n = cfg.slotBase + int(slider(params, 0) * float(cfg.slotCount) + 0.05f);
    Slot tex;
    if (!textureSlot(n, 3, 1, 1, 32767, tex))
        return -1;
    const std::int64_t imageBytes = std::int64_t(width) * height * 6;
    auto *out = static_cast<unsigned short *>(MP_getScratchBuffer(imageBytes));
    Buffer layer(static_cast<unsigned short *>(MP_malloc(imageBytes)));
    Buffer light(static_cast<unsigned short *>(MP_malloc(std::int64_t(tex.width) * tex.height * 6)));
    if (!out || !layer || !light)
        return -1;

    // The shape in 16 bits, turned by p2 x 360 degrees about its centre;
    // what falls outside the texture becomes black.
    const std::size_t texValues = std::size_t(tex.width) * std::size_t(tex.height) * 3;
    for (std::size_t i = 0; i < texValues; ++i)
        light.get()[i] = (unsigned short)(tex.data[i] << 8);
    const float p2 = slider(params, 2);
    if (MP_rotateImage(tex.width, tex.height, light.get(), light.get(), 1.0f - (p2 + 0.5f), 0.5f, 0.0f, 0.5f, 0.5f,
                       0) != 0)
        return -1;

    LightState &st = g_light;
    st = LightState{};
    st.width = width;
    st.height = height;
    st.params = params;
    st.window = cfg.window;
    const float p3 = slider(params, 3);
    st.exponent = p3 * 1.2f + 1.0f;
    st.exponentB = p3 * 0.8f + 1.0f;
    if (cfg.window) {
        fillSplineMask(st, params, kWindowSplineRow);
        runTable(&windowPowerTablesTask, st);
    } else {
        runTable(&MP_calcLightMaskPowerTables, st);
    }

    // Placement: the shape stretched to z times the image size, centred, on a
    // black layer.
    const float z = slider(params, 1) * cfg.sizeScale + 1.0f;
    const float tw = float(tex.width), th = float(tex.height);
    const float hw = tw * 0.5f * (float(width) * z / tw);
    const float hh = th * 0.5f * (float(height) * z / th);
    st.layer = layer.get();
    st.texture = light.get();
    st.tw = tex.width;
    st.th = tex.height;
    st.x0 = int(float(width) * 0.5f - hw);
    st.x1 = int(float(width) * 0.5f + hw);
    st.y0 = int(float(height) * 0.5f - hh);
    st.y1 = int(hh + float(height) * 0.5f);
    st.cx0 = MP_clamp(st.x0, 0, width);
    st.cx1 = MP_clamp(st.x1, 0, width);
    runSinglePass(&MP_clearLightLayer, st, 0, height);
    runSinglePass(&MP_placeLightTexture, st, MP_clamp(st.y0, 0, height), MP_clamp(st.y1, 0, height));
    MP_reportOperatorProgress(0.25f);

    const float hue = cfg.hueRow >= 0 ? (slider(params, cfg.hueRow) - 0.5f) * 360.0f : 0.0f;
    const float sat = cfg.satRow >= 0 ? slider(params, cfg.satRow) * 2.0f - 1.0f : 0.0f;
    auto passState = [&](const unsigned short *source) {
        std::memcpy(params->p[cfg.geometryRow], geometry, sizeof(geometry));
        begin(st, width, height, source, out, params, cfg.comboRow, cfg.geometryRow);
        st.hueShift = hue;
        st.satShift = sat;
        return needsBlend(st);
    };

    // Sharp light with the combo's layer method and opacity.
    bool full = passState(src);
    st.strength = p3;
    if (cfg.window)
        runLightPass<true>(st, full);
    else
        runLightPass<false>(st, full);
    if (stopped())
        return 0;

    // The aura: the layer blurred in place, added normally at full opacity
    // (the geometry sets still apply).
    MP_reportOperatorProgress(0.5f);
    const float s2 = slider(params, 4) * cfg.auraScale;
    const int size = int(MP_minf(float(width), float(height)) * 0.3f * 0.5f * s2);
    if (MP_MT_BlurRGB48BufferKernelSize(size, 4, width, height, layer.get(), layer.get(), 6, 6) == -1)
        return -1;
    MP_reportOperatorProgress(0.75f);
    full = passState(out);
    st.layerMode = 0;
    st.layerOpacity = 1.0f;
    st.strength = s2;
    if (cfg.window)
        runLightPass<true>(st, full);
    else
        runLightPass<false>(st, full);
    MP_reportOperatorProgress(1.0f);
    if (!stopped())
        MP_MT_CopyRGB48(out, dst, width, height);
    return 0;
}

} // namespace

int MP_calcPixelLightWindow(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    static const Setup cfg{790, 9, 1.0f, 0.25f, -1, -1, 6, 7, true};
    return lightOperator(cfg, width, height, src, dst, params);
}

int MP_calcPixelStructureLaser(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    static const Setup cfg{930, 11, 0.999f, 3.0f, 5, 6, 8, 9, false};
    return lightOperator(cfg, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_lightwindow()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLightWindow", .place = 230, .run = MP_calcPixelLightWindow, .halo = MP_haloFixed(0),
         .splineRow = 5, .geometryRow = 7},
        {.name = "MP_calcPixelStructureLaser", .place = 236, .run = MP_calcPixelStructureLaser,
         .halo = MP_haloFixed(0), .splineRow = 7, .geometryRow = 9},
    };
    return kOperators;
}
