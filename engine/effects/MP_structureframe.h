#pragma once
// Helpers the structure and light overlays share: the texture slot check and
// the light recolouring of a texel.
#include "engine/effects/MP_effectframe.h"
#include "engine/shared/MP_buffers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace mp_structures {

struct Slot {
    const unsigned char *data = nullptr;
    int width = 0;
    int height = 0;
};

// Slot n when it holds a buffer of bytesPerTexel bytes per texel (3: 8-bit
// RGB, 6: 16-bit RGB) and its sides lie within minSide..maxSide.
bool textureSlot(int n, int bytesPerTexel, int minWidth, int minHeight, int maxSide, Slot &out);

// The texture slot the first slider picks: base plus its step of `count`.
inline int pickedSlot(const MP_Params *p, int base, int count)
{
    return base + int(mp_effects::slider(p, 0) * float(count) + 0.05f);
}

// A top's opening: the call check, then the slot pickedSlot(base, count)
// when it holds bytesPerTexel bytes a texel and sides of minSide..maxSide.
// Returns 0, the check's code, or -1 without the slot.
int openSlot(int width, int height, const void *src, const void *dst, const MP_Params *params, int base, int count,
             int bytesPerTexel, int minSide, Slot &tex, int maxSide = 32767);

// The slot and the scratch picture of an overlay that writes there first.
struct Opening {
    Slot tex;
    unsigned short *picture = nullptr; // the engine's scratch buffer
    std::int64_t bytes = 0;            // the call's size, 6 a pixel
};

// openSlot, then the scratch picture: -1 without it.
int openSlotWithScratch(Opening &o, int width, int height, const void *src, const void *dst, const MP_Params *params,
                        int base, int count, int bytesPerTexel, int minSide);

// The scratch picture to the destination, unless a stop left bands of it
// stale (the destination then keeps its picture).
void finishScratch(unsigned short *dst, const Opening &o);

// The textured overlays' state: the common fields and the texture they read.
struct TextureState : MP_EffectState {
    const unsigned char *texture = nullptr;
    int tw = 0, th = 0;
};

// The overlay writes `out` and reads its texture from the slot.
template <typename State>
void useTexture(State &st, unsigned short *out, const Slot &tex)
{
    st.destination = out;
    st.texture = tex.data;
    st.tw = tex.width;
    st.th = tex.height;
}

// A work buffer from MP_malloc.
using Buffer = std::unique_ptr<unsigned short, MP_FreeDeleter>;

// Low 16 bits of the integer part of v (0 for NaN or negative values).
inline int index16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 2.0e9f)
        return 0xFFFF;
    return int(v) & 0xFFFF;
}

inline float luminance(const MP_Params *p, MP_float3 c) { return c.y * p->lumg + c.x * p->lumr + c.z * p->lumb; }

// Hue/saturation change of a texel: saturation + s (held to 0.001..1), hue
// + h degrees; with pullBack and s > 0 the result is pulled back towards the
// input by the input's mean, so bright texels keep more of their own colour.
MP_float3 recolour(MP_float3 c, float s, float h, bool pullBack);

// An overlay's state made afresh: the common fields (begin) with the
// scratch picture as destination, and the slot's texture.
template <typename State>
State &startOverlay(State &st, const Opening &o, int width, int height, const unsigned short *src, unsigned short *dst,
                    MP_Params *params, int comboRow, int geometryRow)
{
    st = State{};
    mp_effects::begin(st, width, height, src, dst, params, comboRow, geometryRow);
    useTexture(st, o.picture, o.tex);
    return st;
}

} // namespace mp_structures
