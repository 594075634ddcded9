// Film frame (the image multiplied by a frame texture) and projection (the
// image thrown into a scene as by a camera obscura: the texture's red is
// the scene's own brightness, its green a depth that shrinks and darkens the
// projected image). Both stretch their 8-bit texture over the whole image,
// write the scratch buffer and copy it at the end, so source and destination
// may be one buffer.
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

struct FilmState : TextureState {
    float strength = 0.7f;   // film frame: intensity a; projection: image weight b
    float depthOffset = 0.0f; // projection: c
    bool mirror = true;
};
FilmState g_film;

// Texture position of image column x and row y: the texture is stretched over
// the whole image whatever its aspect ratio.
inline float texU(const FilmState &st, int x) { return 1.0f / float(st.width) * float(st.tw) * float(x); }
inline float texV(const FilmState &st, int y) { return float(y) / float(st.height) * float(st.th); }

template <bool Full> void filmframeRows(TaskFuncParams job)
{
    const FilmState &st = *static_cast<const FilmState *>(job.shared);
    // The slider keeps the intensity within 0..1; the fast worker holds it
    // there in any case.
    const float a = Full ? st.strength : MP_clampf(st.strength, 0.0f, 1.0f);
    pixelRows<Full>(st, job, [&](int y) {
        const float v = texV(st, y);
        return [&st, a, v](int x, const unsigned short *s) {
            const MP_float3 o = load(s);
            const MP_float3 T = MP_sampleTexel8ClipFloat(texU(st, x), v, st.tw, st.th, st.texture);
            return MP_float3{T.x * o.x * a + (1.0f - a) * o.x, T.y * o.y * a + (1.0f - a) * o.y,
                             T.z * o.z * a + (1.0f - a) * o.z};
        };
    });
}

// The unchanged pixel of the blend is the one at (x, y), not the projected
// one.
template <bool Full> void projectionRows(TaskFuncParams job)
{
    const FilmState &st = *static_cast<const FilmState *>(job.shared);
    const float b = st.strength, c = st.depthOffset;
    const float invW = 1.0f / float(st.width);
    pixelRows<Full>(st, job, [&](int y) {
        const float v = texV(st, y);
        const float yr = float(y) / float(st.height) - 0.5f;
        return [&st, b, c, invW, v, yr](int x, const unsigned short *) {
            float R = 0.0f, D = 0.0f;
            MP_sampleTexel8ClipFloat2(texU(st, x), v, st.tw, st.th, st.texture, &R, &D);
            const float f = 1.0f / (c + 1.0f + D);
            float w = (float(x) * invW - 0.5f) * f + 0.5f;
            float h = yr * f + 0.5f;
            if (st.mirror) {
                w = 1.0f - w;
                h = 1.0f - h;
            }
            MP_float3 S = {0.0f, 0.0f, 0.0f};
            if (w >= 0.0f && w < 1.0f && h >= 0.0f && h < 1.0f)
                S = MP_sampleTexel16ClipFloat(float(st.width) * w, float(st.height) * h, st.width, st.height,
                                              st.source);
            const float dark = (1.0f - D) * 0.5f + 0.5f;
            return MP_float3{(S.x * b + (1.0f - b) * R) * dark, (S.y * b + (1.0f - b) * R) * dark,
                             (S.z * b + (1.0f - b) * R) * dark};
        };
    });
}

// Slot, scratch buffer, geometry and the common fields; -1 when the slot or
// the scratch buffer cannot be had (nothing written then).
int prepare(FilmState &st, int slotBase, int slotCount, int width, int height, unsigned short *src,
            unsigned short *dst, MP_Params *params, int comboRow, int geometryRow)
{
    Opening o;
    if (const int rc = openSlotWithScratch(o, width, height, src, dst, params, slotBase, slotCount, 3, 1))
        return rc;
    startOverlay(st, o, width, height, src, dst, params, comboRow, geometryRow);
    st.effect = o.picture;
    return 0;
}

// The scratch buffer to the destination, unless a stop left bands of it
// unwritten.
void finish(const FilmState &st, unsigned short *dst)
{
    if (!stopped())
        MP_MT_CopyRGB48(st.destination, dst, st.width, st.height);
}

} // namespace

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                   MP_Params *params)
{
    FilmState &st = g_film;
    if (const int rc = prepare(st, 300, 29, width, height, src, dst, params, 2, 3))
        return rc;
    st.strength = slider(params, 1);
    runRows(needsBlend(st) ? &filmframeRows<true> : &filmframeRows<false>, st, 4);
    finish(st, dst);
    return 0;
}

int MP_calcPixelStructureProjection(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                    MP_Params *params)
{
    FilmState &st = g_film;
    if (const int rc = prepare(st, 340, 5, width, height, src, dst, params, 4, 5))
        return rc;
    st.strength = slider(params, 1) * 0.8f + 0.1f;
    st.depthOffset = 1.0f - std::sqrt(slider(params, 2) * 0.9f + 0.1f);
    st.mirror = slider(params, 3) > 0.5f;
    runRows(needsBlend(st) ? &projectionRows<true> : &projectionRows<false>, st, 4);
    finish(st, dst);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_structurefilm()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelStructureFilmframe", .place = 240, .run = MP_calcPixelStructureFilmframe,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelStructureProjection", .place = 241, .run = MP_calcPixelStructureProjection,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
