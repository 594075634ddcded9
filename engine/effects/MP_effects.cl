/* ------------------------------------------------------------------------ */
/* Light, weather, painting and drawing: the device forms of the pencil and */
/* colour pencil drawing, oil paint and comic style. They differ from their */
/* processor twins in computing every luminance, power, curve and remainder */
/* per sample in floats instead of through 16-bit planes and 65536-entry    */
/* tables, in wrapping the columns through the seamless texel read in       */
/* panorama mode, and in clamping the result before writing.                */
/* ------------------------------------------------------------------------ */

/* Mean powered luminance difference of the disc of radius k around (x, y)
 * (rows clamped to the stripe, columns to the image unless panorama). */
float MP_paintMeanDifference(int x, int y, int k, float l0, float e, float4 lw, uint sizex, uint sizey,
                             __global const ushort *source, STRUCTTYPE const struct Params *params)
{
    float sum = 0.0f;
    int n = 0;
    const int dy0 = max(-k, -y), dy1 = min(k, (int)sizey - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], -1, 500);
        for (int dx = -h; dx <= h; ++dx) {
            const int xx = x + dx;
            if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                continue;
            const float4 c = MP_tex2D16intSeemless(xx, y + dy, sizex, sizey, source);
            sum += pow(fabs(dot(c, lw) - l0), e);
            ++n;
        }
    }
    return n > 0 ? sum / (float)n : 0.0f;
}

/* Pencil (colour 0) and colour pencil (colour 1): lines where the
 * neighbourhood's luminance differs, on white paper by the mask curve. */
float4 MP_pencilEffect(int x, int y, float4 color0, int colour, uint sizex, uint sizey, __global const ushort *source,
                       STRUCTTYPE const struct Params *params)
{
    const int k = clamp((int)(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier), 2, 500);
    const float pw = 1.0f - (MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * 0.16f + 0.74f);
    const float hs = (1.0f - MP_paramClamp(params->p[1][0], 0.0f, 1.0f)) * 0.5f + 0.4f;
    const float4 lw = MP_lumWeights(params);
    const float l0 = dot(color0, lw);
    const float md = MP_paintMeanDifference(x, y, k, l0, pw + 0.001f, lw, sizex, sizey, source, params);
    const float a = (md - 0.4f) / 0.6f;
    const float D = a < 0.0f ? 0.0f : pow(fmin(a, 1.0f), hs);
    const float m = MP_cubicSplineFromCoefficients(l0, params);
    if (colour)
        return (1.0f - m) * color0 + m * (D * color0 + (float4)(1.0f - D, 1.0f - D, 1.0f - D, 0.0f));
    return (1.0f - m) * color0 + m * (float4)(1.0f - D, 1.0f - D, 1.0f - D, 0.0f);
}

#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
    float4 colore = color0;
    if (opacity > 0.0f)
        colore = MP_pencilEffect(x, y, color0, 0, sizex, sizey, source, params);
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelColorPencilPaint
__kernel void MP_calcPixelColorPencilPaint(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
    float4 colore = color0;
    if (opacity > 0.0f)
        colore = MP_pencilEffect(x, y, color0, 1, sizex, sizey, source, params);
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelOilpaint
/* The neighbourhood mean where three quarters of the samples are darker or
 * brighter (by luminance) than the pixel, else the pixel. */
__kernel void MP_calcPixelOilpaint(const uint sizex, const uint sizey, __global const ushort *source,
                                   __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 2, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        int s = 1;
        const int r = MP_bigRadius(MP_paramClamp(params->p[0][0], 0.0f, 1.0f), 500, &s, params);
        const float4 lw = MP_lumWeights(params);
        const float l0 = dot(color0, lw);
        float4 sum = (float4)(0.0f);
        int t = 0, pl = 0, pm = 0;
        int dy = -r;
        while (y + dy < 0)
            dy += s;
        const int dy1 = min(r, (int)sizey - 1 - y);
        for (; dy <= dy1; dy += s) {
            const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], -1, 500);
            int dx = -h;
            int dx1 = h;
            if (!params->panoramamode) {
                while (x + dx < 0)
                    dx += s;
                dx1 = min(h, (int)sizex - 1 - x);
            }
            for (; dx <= dx1; dx += s) {
                const float4 c = MP_tex2D16intSeemless(x + dx, y + dy, sizex, sizey, source);
                const float l = dot(c, lw);
                sum += c;
                pl += l < l0;
                pm += l > l0;
                ++t;
            }
        }
        if (t > 0 && ((float)pl >= 0.75f * (float)t || (float)pm >= 0.75f * (float)t))
            colore = sum / (float)t;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 1, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelComicPaint
/* Averaged, solarized colour lifted by log2(1 + value), inked edges, and the
 * luminance posterized to the step below; a black pixel keeps ratio 1. */
__kernel void MP_calcPixelComicPaint(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 6, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const int k = clamp((int)(MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * 50.0f * params->previewscalingfactor
                                  * params->unit_kernel_multiplier), 1, 500);
        const float pw = 1.0f - (MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 0.08f + 0.82f);
        const float st = MP_paramClamp(params->p[2][0], 0.0f, 1.0f) * 2.0f + 1.0f;
        const float ps = (0.3f - MP_paramClamp(params->p[3][0], 0.0f, 1.0f) * 0.3f) * 0.99f + 0.005f;
        const float4 ink = (float4)(MP_paramClamp(params->p[4][2], 0.0f, 1.0f), MP_paramClamp(params->p[4][3], 0.0f, 1.0f),
                                    MP_paramClamp(params->p[4][4], 0.0f, 1.0f), 0.0f);
        const float4 lw = MP_lumWeights(params);
        const float l0 = dot(color0, lw);
        float4 sum = (float4)(0.0f);
        float sd = 0.0f;
        int n = 0;
        const int dy1 = min(k, (int)sizey - 1 - y);
        for (int dy = max(-k, -y); dy <= dy1; dy += 2) {
            const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], -1, 500);
            const int dx0 = params->panoramamode ? -h : max(-h, -x);
            const int dx1 = params->panoramamode ? h : min(h, (int)sizex - 1 - x);
            for (int dx = dx0; dx <= dx1; dx += 2) {
                const float4 c = MP_tex2D16intSeemless(x + dx, y + dy, sizex, sizey, source);
                sum += c;
                sd += native_powr(fabs(dot(c, lw) - l0), pw + 0.001f);
                ++n;
            }
        }
        const float inv = 1.0f / (float)max(n, 1);
        float4 ca = sum * inv;
        const float md = sd * inv;
        float so = fmod(l0 * st, 2.0f);
        if (so > 1.0f)
            so = 2.0f - so;
        if (so > 0.0f && l0 > 0.0f) {
            const float len = length(ca.xyz);
            ca = len > 0.0f ? ca / len : (float4)(0.57735f, 0.57735f, 0.57735f, 0.0f);
            const float mx = fmax(ca.x, fmax(ca.y, ca.z));
            if (mx > 0.0f)
                ca = ca / mx * so;
        }
        const float e = (md - 0.5f) * 2.0f;
        const float w = e < 0.0f ? 0.0f : sqrt(sqrt(e));
        const float v = (1.0f - w) * (1.0f - w);
        const float4 lg = (float4)(native_log2(ca.x + 1.0f), native_log2(ca.y + 1.0f), native_log2(ca.z + 1.0f), 0.0f);
        /* The ratio of the posterized to the plain luminance; 1 for black. */
        const float po = l0 > 0.0f ? (l0 - fmod(l0, ps)) / l0 : 1.0f;
        colore = (v * lg + (1.0f - v) * ink) * po;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 5, dest, params);
}
#endif
