#pragma once
// Helpers the structure and light overlays share: the texture slot check and
// the light recolouring of a texel.
#include "frames/MP_effectframe.h"

#include <cmath>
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

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
// A work buffer from MP_malloc.
using Buffer = std::unique_ptr<unsigned short, FreeDeleter>;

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

} // namespace mp_structures
