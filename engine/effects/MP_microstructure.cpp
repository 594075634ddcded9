// Micro-structure by hue: a fine grain from seven tiled textures (grey areas
// and six hue bands) added to the brightness, weighted by the local contrast
// and damped where it would change the value much. Result in the scratch
// buffer, copied at the end, so source and destination may be one buffer.
//
// The seven textures of group a sit in slots 1000 + a .. 1006 + a; no texture
// loader fills them, so without a source of its own the operator ends at its
// slot check with -1.
#include "engine/effects/MP_lightoverlays.h"
#include "engine/effects/MP_structureframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"

#include <cmath>
#include <cstring>

using namespace mp_effects;
using namespace mp_structures;

namespace {

constexpr int kBands = 7; // base, red, yellow, green, cyan, blue, magenta

// Texture multipliers per band: three reads at different scales break up
// the tiling.
constexpr float kScales[kBands][3] = {
    {1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f}, {1.03f, 0.47f, 2.63f},
    {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f}, {1.13f, 0.61f, 3.07f},
};

struct MicroState : MP_EffectState {
    const unsigned char *texture[kBands] = {};
    int tw = 0, th = 0;
    float sx = 0.0f, sy = 0.0f; // texture texels per image pixel at multiplier 1
    float strength = 0.0f;      // R
    float weight[kBands] = {};  // band strengths
};
MicroState g_micro;

// Sum of the three reads of band b at (x, y), centred on 0.
inline float grain(const MicroState &st, int b, int x, int y)
{
    const float u0 = float(st.width) * 0.5f * st.sx, v0 = float(st.height) * 0.5f * st.sy;
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float k = kScales[b][i];
        sum += MP_sampleTexel8WrapGreen(float(x) * st.sx * k - u0, float(y) * st.sy * k - v0, st.tw, st.th,
                                        st.texture[b]);
    }
    return float(sum - 98304);
}

inline float meanAt(const MicroState &st, int x, int y)
{
    const unsigned short *p = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
    return float(int(p[0]) + int(p[1]) + int(p[2])) * 0.333333f / 65535.0f;
}

template <bool Full> void microRows(TaskFuncParams job)
{
    const MicroState &st = *static_cast<const MicroState *>(job.shared);
    const float R = st.strength;
    pixelRows<Full>(st, job, [&](int y) {
        const int yu = MP_max(y - 1, 0), yd = MP_min(y + 1, st.height - 1);
        return [&st, R, y, yu, yd](int x, const unsigned short *s) {
            const MP_float3 o = load(s);
            // Local contrast from the eight neighbours (edges clamped).
            const float y0 = (o.x + o.y + o.z) * 0.333333f;
            const int xl = MP_max(x - 1, 0), xr = MP_min(x + 1, st.width - 1);
            const int nx[8] = {xl, x, xr, xl, xr, xl, x, xr};
            const int ny[8] = {yu, yu, yu, y, y, yd, yd, yd};
            float sq = 0.0f;
            for (int i = 0; i < 8; ++i) {
                const float d = meanAt(st, nx[i], ny[i]) - y0;
                sq += d * d;
            }
            const float rms = std::sqrt(sq * 0.125f);
            const float q = std::sqrt(MP_maxf(1.0f - std::fabs(0.5f - rms) * 2.0f, 0.0f));

            float hue = 0.0f, sat = 0.0f, val = 0.0f;
            MP_RGBtoHSVCPU(o.x, o.y, o.z, &hue, &sat, &val);
            const float H = hue * 360.0f;
            const float rootS = std::sqrt(MP_maxf(sat, 0.0f));
            float sum = 0.0f;
            if (st.weight[0] != 0.0f && R != 0.0f) {
                const float s8 = std::sqrt(std::sqrt(rootS));
                sum += R * st.weight[0] * (1.0f - s8) * grain(st, 0, x, y);
            }
            if (R != 0.0f && rootS > 0.0f) {
                // Red wraps around 0 degrees; the others are open windows
                // of 110 degrees about their centre hue.
                float h = 0.0f;
                if (H < 55.0f)
                    h = 1.0f - H / 55.0f;
                else if (H > 305.0f)
                    h = 1.0f - (360.0f - H) / 55.0f;
                if (h >= 0.001f && st.weight[1] != 0.0f)
                    sum += R * st.weight[1] * h * rootS * grain(st, 1, x, y);
                for (int b = 2; b < kBands; ++b) {
                    const float centre = 60.0f * float(b - 1);
                    if (st.weight[b] == 0.0f || !(H > centre - 55.0f && H < centre + 55.0f))
                        continue;
                    const float hb = 1.0f - std::fabs(centre - H) / 55.0f;
                    sum += grain(st, b, x, y) * R * st.weight[b] * hb * rootS;
                }
            }
            const float raised = val + std::sqrt(MP_maxf(val, 0.0f)) * q * sum / 65535.0f;
            const float damp = std::sqrt(std::fabs(raised - val));
            const float vOut = MP_clampf((1.0f - damp) * raised + damp * val, 0.0f, 1.0f);
            MP_float3 e;
            MP_HSVtoRGBCPU(H / 360.0f, sat, vOut, &e.x, &e.y, &e.z);
            return e;
        };
    });
}

} // namespace

int MP_calcPixelAddMicroStructure(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const int a = int(slider(params, 0) * 55.0f + 0.05f);
    // All seven textures are read with the base texture's size, so each must
    // have exactly that size and 3 bytes a texel.
    Slot base;
    if (!textureSlot(1000 + a, 3, 1, 1, 32767, base))
        return -1;
    const unsigned char *textures[kBands] = {base.data};
    for (int b = 1; b < kBands; ++b) {
        Slot t;
        if (!textureSlot(1000 + a + b, 3, base.width, base.height, MP_max(base.width, base.height), t) ||
            t.width != base.width || t.height != base.height)
            return -1;
        textures[b] = t.data;
    }
    auto *out = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!out)
        return -1;

    MicroState &st = g_micro;
    st = MicroState{};
    begin(st, width, height, src, dst, params, 9, 10);
    st.destination = out;
    st.effect = out;
    std::memcpy(st.texture, textures, sizeof(textures));
    st.tw = base.width;
    st.th = base.height;
    const float c = float(MP_max(width, height)) / 2000.0f;
    const float m = MP_minf(float(width), float(height));
    st.sx = float(st.tw) * c / m;
    st.sy = float(st.th) * c / m;
    st.strength = std::pow(slider(params, 1), 1.5f) * 3.0f;
    const float scale = params->previewscalingfactor;
    const float psf = scale > 0.0f ? std::sqrt(MP_minf(scale, 1.0f)) : 0.0f;
    for (int b = 0; b < kBands; ++b)
        st.weight[b] = slider(params, 2 + b) * 6.0f * psf;

    runRows(needsBlend(st) ? &microRows<true> : &microRows<false>, st, 4);
    if (!stopped())
        MP_MT_CopyRGB48(out, dst, width, height);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_microstructure()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAddMicroStructure", .place = 252, .run = MP_calcPixelAddMicroStructure,
         .halo = MP_haloFixed(0), .geometryRow = 10},
    };
    return kOperators;
}
