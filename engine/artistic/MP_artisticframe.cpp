/*
 * Supplies the steps an artistic operator goes through around its own pixel formula. begin checks
 * the call and refills the shared state record, the operator then adds its own fields, and runRows
 * or fillTable hands that record to the band workers through job.shared. Because the record is one
 * static object, a second operator started meanwhile would overwrite the values the first one's
 * tasks read.
 */
#include "engine/artistic/MP_artisticframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"

#include <cmath>

namespace mp_artistic {

ArtState &familyState()
{
    static ArtState state;
    return state;
}

MP_float3 editHSV(MP_float3 c, float satOffset, float degrees)
{
    float v = MP_maxf(MP_maxf(c.x, c.y), c.z);
    const float m = MP_minf(MP_minf(c.x, c.y), c.z);
    float d = v - m;
    // A grey has no spread, so this floor avoids 0/0: the hue comes out 0 and the saturation tiny,
    // 0.002 for a grey of 0.5.
    if (d <= 0.0f)
        d = 0.001f;
    float h = 0.0f, s = 0.0f;
    if (v != 0.0f) {
        if (c.x == v)
            h = (c.y - c.z) / d;
        else if (c.y == v)
            h = (c.z - c.x) / d + 2.0f;
        else
            h = (c.x - c.y) / d + 4.0f;
        h *= 60.0f;
        if (h < 0.0f)
            h += 360.0f;
        s = d / v;
        v = MP_clampf(v, 0.0f, 1.0f);
    }
    // The negated test below also catches NaN, which ends up as 0.001.
    s += satOffset;
    if (s > 1.0f)
        s = 1.0f;
    else if (!(s >= 0.001f))
        s = 0.001f;
    h += degrees;
    // Bounded turns: a hue far out of range (or NaN) reads as 0.
    if (!(h > -1.0e6f && h < 1.0e6f))
        h = 0.0f;
    h = std::fmod(h, 360.0f);
    if (h < 0.0f)
        h += 360.0f;
    // A tiny negative hue plus 360 can round to exactly 360, which would be sector 6 and return
    // the colour unedited.
    if (h >= 360.0f)
        h -= 360.0f;
    // Sector and position within it: a hue of 90 gives about 1.5, so case 1 with f near 0.5.
    const float hf = h * 0.016666666f;
    const int i = int(std::floor(hf));
    const float f = hf - float(i);
    const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, t = (1.0f - (1.0f - f) * s) * v;
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    case 5: return {v, p, q};
    default: return c;
    }
}

bool wrappedColumns(int width, int **columns)
{
    *columns = nullptr;
    if (!MP_UI_GetPanoramaMode())
        return true;
    *columns = static_cast<int *>(MP_malloc(std::int64_t(width) * 3 * std::int64_t(sizeof(int))));
    if (!*columns)
        return false;
    // Entry i stands for column i - width: with width 4, column -1 is entry 3 and reads 3, column
    // 4 is entry 8 and reads 0.
    for (int i = 0; i < 3 * width; ++i)
        (*columns)[i] = i % width;
    return true;
}

int begin(ArtState &st, int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
          int comboRow, int geometryRow)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_prepareGeometrySets(width, height, geometryRow, params);
    // Clears what the previous operator left, so operator fields must be set after begin, not
    // before.
    st = ArtState{};
    MP_setBandFrame(st, width, height, src, dst);
    st.params = params;
    MP_setBlendFields(st, params, comboRow, geometryRow);
    return 0;
}

void runRows(MP_WorkerFunc worker, ArtState &st, int progressStride)
{
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    // 2000 rows on 8 threads give 2000 / 512, cut to 3 groups; a short picture still gets one.
    const int groups = MP_max(1, int(float(st.height) / float(t * 64)));
    TaskFuncParams job{};
    job.params = st.params;
    job.shared = &st;
    MP_runBandWaves(worker, job, st.height, t, groups, progressStride > 0, progressStride);
}

void fillTable(MP_WorkerFunc worker, ArtState &st)
{
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.shared = &st;
    job.params = st.params;
    // Here ystart and yend count table entries, one for each 16-bit value, not picture rows.
    MP_runBands(worker, job, 65536, t);
}

const unsigned short *textureRGB48(int slot, int minWidth, int minHeight, int *width, int *height)
{
    const unsigned char *buffer = MP_UI_GetTextureSlotBuffer(slot);
    const int w = MP_UI_GetTextureSlotWidth(slot);
    const int h = MP_UI_GetTextureSlotHeight(slot);
    if (!buffer || MP_UI_GetTextureSlotChannels(slot) != 6 || w < MP_max(1, minWidth) || h < MP_max(1, minHeight))
        return nullptr;
    if (width)
        *width = w;
    if (height)
        *height = h;
    return reinterpret_cast<const unsigned short *>(buffer);
}

} // namespace mp_artistic
