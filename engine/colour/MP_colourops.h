#pragma once
// Internal helpers of the neighbourhood-style colour operators (local white
// balance, Doppler, dithering, grain, colour scheme, soft contour family,
// morphology): chunked row passes with a progress stride, the copy of the
// source into the destination for operators that work in place, and reading
// a 16-bit RGB texture slot safely.
#include "engine/colour/MP_colourframe.h"
#include "engine/shared/MP_operatorhelpers.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace mp_colour {

// Main pass in max(1, height / (rowsPerThread x threads)) chunks of
// thread-count bands each, joined after every chunk. With `progress` the
// operator's progress rises to share x rows done after chunks 0, stride,
// 2 x stride ...
void runChunks(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height,
               int rowsPerThread, bool progress, int stride, float share = 1.0f);

inline MP_float3 readPixel01(const unsigned short *p)
{
    return MP_float3{float(p[0]) * kInv65535, float(p[1]) * kInv65535, float(p[2]) * kInv65535};
}

// Store conversion of a colour 0..1: trunc(v x 65535) per channel, held to
// 0..65535.
inline void storePixel01(unsigned short *out, const MP_float3 &c)
{
    out[0] = store01(c.x);
    out[1] = store01(c.y);
    out[2] = store01(c.z);
}

// Operators that read and rewrite the destination only: when the caller
// handed two different buffers, the source goes into the destination first.
inline void sourceIntoDestination(int width, int height, const unsigned short *src, unsigned short *dst)
{
    if (src && dst && src != dst)
        std::memmove(dst, src, std::size_t(width) * std::size_t(height) * 6);
}

// A texture slot read as 16-bit RGB texels. Null (and width and height 0)
// when the slot is empty, lies outside the table or holds fewer than six
// bytes a texel, so that a texture of another layout is never read past its
// end.
struct TextureView {
    const unsigned short *texels = nullptr;
    int width = 0;
    int height = 0;
};
TextureView textureSlot16(int slot);

// Slot number base + trunc(value x span + 0.05) of a texture slider, the
// value held to 0..1 first (NaN reads 0).
int textureSlotNumber(const MP_Params *params, int row, int base, int span);

} // namespace mp_colour
