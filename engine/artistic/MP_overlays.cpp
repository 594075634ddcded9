// Flag and motif overlays: an 8-bit picture of the texture slot table laid
// over the image, stretched and mixed in (flags) or fitted without
// distortion and multiplied in (motifs).
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_sampling.h"

#include <cstring>

namespace {
namespace mpoverlays {

using namespace mp_artistic;

// State: texture8 and the overlay record.

struct Flag {
    // Stretches the whole texture over the image, ignoring its proportions: with width 1920 and tw
    // 640, x = 960 samples tx = 320. The result is a linear mix, so i = 0 keeps c and i = 1
    // replaces it with the texel.
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &c)
    {
        const float tx = (1.0f / float(st.width) * float(st.overlay.tw)) * float(x);
        const float ty = (1.0f / float(st.height) * float(st.overlay.th)) * float(y);
        const MP_float3 t = MP_sampleTexel8WrapFloat(tx, ty, st.overlay.tw, st.overlay.th, st.texture8);
        const float i = st.overlay.i;
        return {(1.0f - i) * c.x + i * t.x, (1.0f - i) * c.y + i * t.y, (1.0f - i) * c.z + i * t.z};
    }
};

// Scales about the image centre. Since overlay() keeps fx and fy at or below 1, the coordinates
// stay inside the texture and its overhang is cropped equally on both sides. The texel multiplies
// c: white leaves the pixel as it was, black darkens it to (1 - i) * c.
struct Motif {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &c)
    {
        const float tx = ((float(x) / float(st.width) - 0.5f) * st.overlay.fx + 0.5f) * float(st.overlay.tw);
        const float ty = ((float(y) / float(st.height) - 0.5f) * st.overlay.fy + 0.5f) * float(st.overlay.th);
        const MP_float3 t = MP_sampleTexel8WrapFloat(tx, ty, st.overlay.tw, st.overlay.th, st.texture8);
        const float i = st.overlay.i;
        return {(1.0f - i) * c.x + t.x * c.x * i, (1.0f - i) * c.y + t.y * c.y * i, (1.0f - i) * c.z + t.z * c.z * i};
    }
};

template <class Op>
int overlay(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, float F, int base)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // The 0.05 keeps a product that lands just under a whole number from truncating to the slot
    // below: 2.9999 becomes 3.0499 and gives 3.
    const int slot = int(MP_paramValue(params, 0, 0) * F + 0.05f) + base;
    const unsigned char *texture = MP_UI_GetTextureSlotBuffer(slot);
    const int tw = MP_UI_GetTextureSlotWidth(slot), th = MP_UI_GetTextureSlotHeight(slot);
    // The slot is read as 8-bit RGB texels: anything else is not read at all.
    if (!texture || MP_UI_GetTextureSlotChannels(slot) != 3 || tw < 1 || th < 1)
        return -1;
    // Three 16-bit channels make 6 bytes per pixel; widening first keeps the product from
    // overflowing int.
    const std::int64_t bytes = std::int64_t(width) * height * 6;
    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    if (!scratch)
        return -1;
    ArtState &st = familyState();
    // The workers write to scratch, so dst stays untouched on every error return.
    if (const int rc = begin(st, width, height, src, scratch, params, 2, 3))
        return rc;
    st.texture8 = texture;
    st.overlay.tw = tw;
    st.overlay.th = th;
    st.overlay.i = MP_paramValue(params, 1, 0);
    const float ai = float(width) / float(height), at = float(tw) / float(th);
    // The axis on which the image is relatively longer spans the full texture, the other only a
    // centred part. A 3000 x 2000 image (1.5) with a square 1000 x 1000 texture gets fx = 1 and fy
    // = 0.667, so ty runs from about 167 to 833.
    st.overlay.fx = ai >= at ? 1.0f : ai / at;
    st.overlay.fy = ai >= at ? at / ai : 1.0f;
    runRows(needsLayer(st) ? &layerWorker<Op> : &plainWorker<Op>, st, 4);
    // The state outlives this call, so the borrowed slot pointer is dropped once the rows are
    // done.
    st.texture8 = nullptr;
    std::memcpy(dst, scratch, std::size_t(bytes));
    return 0;
}

} // namespace mpoverlays
} // namespace

int MP_calcPixelFlags(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    // A first parameter of 0 to 1 selects slots 360 to 391.
    return mpoverlays::overlay<mpoverlays::Flag>(width, height, src, dst, params, 31.0f, 360);
}

int MP_calcPixelMotiv(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mpoverlays::overlay<mpoverlays::Motif>(width, height, src, dst, params, 9.0f, 420);
}

int MP_calcPixelHWMotiv(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    // Differs from MP_calcPixelMotiv only in its slot range: 480 to 497 instead of 420 to 429.
    return mpoverlays::overlay<mpoverlays::Motif>(width, height, src, dst, params, 17.0f, 480);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_overlays()
{
    // The halo is 0 because a result needs no neighbouring image pixels, only its own colour and
    // the texture.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelFlags", .place = 253, .run = MP_calcPixelFlags, .halo = MP_haloFixed(0),
         .geometryRow = 3},
        {.name = "MP_calcPixelMotiv", .place = 254, .run = MP_calcPixelMotiv, .halo = MP_haloFixed(0),
         .geometryRow = 3},
        {.name = "MP_calcPixelHWMotiv", .place = 255, .run = MP_calcPixelHWMotiv, .halo = MP_haloFixed(0),
         .geometryRow = 3},
    };
    return kOperators;
}
