/*
 * Checks the arguments of a structure effect, finds its texture and reserves a scratch image, then
 * copies the finished image back. The opening steps build on each other: openSlotWithScratch calls
 * openSlot, which calls textureSlot, and the first failure ends the chain with a nonzero code. An
 * effect draws into the picture of its Opening and calls finishScratch last. The colour shift in
 * recolour stands apart and keeps no state.
 */
#include "engine/effects/MP_structureframe.h"

#include "engine/shared/MP_buffers.h"

#include <cstring>

namespace mp_structures {

// Fills out only on success. Both size limits are inclusive, and a side below 1 is refused even
// when the minimum is 0.
bool textureSlot(int n, int bytesPerTexel, int minWidth, int minHeight, int maxSide, Slot &out)
{
    const unsigned char *data = MP_UI_GetTextureSlotBuffer(n);
    const int w = MP_UI_GetTextureSlotWidth(n), h = MP_UI_GetTextureSlotHeight(n);
    if (!data || MP_UI_GetTextureSlotChannels(n) != bytesPerTexel)
        return false;
    if (w < MP_max(1, minWidth) || h < MP_max(1, minHeight) || w > maxSide || h > maxSide)
        return false;
    out.data = data;
    out.width = w;
    out.height = h;
    return true;
}

int openSlot(int width, int height, const void *src, const void *dst, const MP_Params *params, int base, int count,
             int bytesPerTexel, int minSide, Slot &tex, int maxSide)
{
    // Has to come first, because the slot is picked from params.
    if (const int rc = mp_effects::check(width, height, src, dst, params))
        return rc;
    return textureSlot(pickedSlot(params, base, count), bytesPerTexel, minSide, minSide, maxSide, tex) ? 0 : -1;
}

int openSlotWithScratch(Opening &o, int width, int height, const void *src, const void *dst, const MP_Params *params,
                        int base, int count, int bytesPerTexel, int minSide)
{
    if (const int rc = openSlot(width, height, src, dst, params, base, count, bytesPerTexel, minSide, o.tex))
        return rc;
    // Six bytes per pixel, multiplied in 64 bits: 30000 by 20000 pixels need 3.6 billion bytes,
    // too many for a 32-bit int.
    o.bytes = std::int64_t(width) * height * 6;
    o.picture = static_cast<unsigned short *>(MP_getScratchBuffer(o.bytes));
    return o.picture ? 0 : -1;
}

void finishScratch(unsigned short *dst, const Opening &o)
{
    if (!mp_effects::stopped())
        std::memcpy(dst, o.picture, std::size_t(o.bytes));
}

// Goes to hue, saturation and value, adds s and h, and converts back. The hue is wrapped only
// once, so h should stay within -360 to 360 degrees; a hue still out of range returns c.
MP_float3 recolour(MP_float3 c, float s, float h, bool pullBack)
{
    const float mx = MP_maxf(c.x, MP_maxf(c.y, c.z));
    const float mn = MP_minf(c.x, MP_minf(c.y, c.z));
    float d = mx - mn;
    // Avoids 0 / 0 for greys, which get hue 0 and a tiny saturation.
    if (!(d > 0.0f))
        d = 0.001f;
    float hue = 0.0f, sat = 0.0f, val = 0.0f;
    if (mx != 0.0f) {
        if (mx == c.x)
            hue = (c.y - c.z) / d;
        else if (mx == c.y)
            hue = (c.z - c.x) / d + 2.0f;
        else
            hue = (c.x - c.y) / d + 4.0f;
        hue *= 60.0f;
        // Happens when red leads and blue exceeds green: (1, 0, 0.5) gives -30, which becomes 330.
        if (hue < 0.0f)
            hue += 360.0f;
        sat = d / mx;
        val = MP_clampf(mx, 0.0f, 1.0f);
    }
    sat += s;
    if (sat > 1.0f)
        sat = 1.0f;
    else if (!(sat >= 0.001f))
        sat = 0.001f;
    hue += h;
    if (hue < 0.0f)
        hue += 360.0f;
    if (hue >= 360.0f)
        hue -= 360.0f;
    const float hs = hue / 60.0f;
    const float fl = std::floor(hs);
    const int sector = (fl >= 0.0f && fl < 6.0f) ? int(fl) : -1;
    const float f = hs - fl;
    const float p = val * (1.0f - sat), q = val * (1.0f - f * sat), t = val * (1.0f - (1.0f - f) * sat);
    MP_float3 r = c;
    switch (sector) {
    case 0: r = {val, t, p}; break;
    case 1: r = {q, val, p}; break;
    case 2: r = {p, val, t}; break;
    case 3: r = {p, q, val}; break;
    case 4: r = {t, p, val}; break;
    case 5: r = {val, p, q}; break;
    default: break;
    }
    if (pullBack && s > 0.0f) {
        // Bright colours keep more of the original: a mean of 0.8 leaves about 20 percent of the
        // change.
        const float w = (c.x + c.y + c.z) * 0.33333f;
        r.x = (1.0f - w) * r.x + w * c.x;
        r.y = (1.0f - w) * r.y + w * c.y;
        r.z = (1.0f - w) * r.z + w * c.z;
    }
    return r;
}

} // namespace mp_structures
