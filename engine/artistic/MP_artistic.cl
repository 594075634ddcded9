/* ------------------------------------------------------------------------ */
/* Artistic effects: foil relief, warp rays and wax paint; foil and wax     */
/* paint share the relief light below.                                      */
/* ------------------------------------------------------------------------ */

/* Light of the wax and foil relief at (x, y): the luminance as a height
 * field, weights sign(k) r / (|k| + 1) over the kernel rows of radius r, the
 * cosine between the normal and the light raised to e. Differs from the
 * processor: float luminance of each sample and |a|^e x (1 + e / 2)
 * evaluated directly instead of through the 65536-entry table. */
float MP_artReliefLight(int x, int y, uint sizex, uint sizey, __global const ushort *source,
                        STRUCTTYPE const struct Params *params)
{
    const float4 lw = MP_lumWeights(params);
    const int r = (int)clamp(MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * 50.0f * params->previewscalingfactor *
                                 params->unit_kernel_multiplier, 1.0f, 499.0f);
    const float e = MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 2.0f + 0.001f;
    const float3 L = (float3)(MP_paramClamp(params->p[2][0], 0.0f, 1.0f) - 0.5f,
                              MP_paramClamp(params->p[2][1], 0.0f, 1.0f) - 0.5f, 0.1f);
    const float c = dot(MP_tex2D16intNoClip(x, y, sizex, source), lw);
    const float fr = (float)r;
    float Sx = 0.0f, Ax = 0.0f, Sy = 0.0f, Ay = 0.0f;
    for (int ky = -r; ky <= r; ++ky) {
        const int yy = y + ky;
        if (yy < 0 || yy >= (int)sizey)
            continue;
        const int n = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, min(r + 1, (int)sizex));
        float Srow = 0.0f;
        int count = 0;
        for (int kx = -n; kx <= n; ++kx) {
            const int xx = x + kx;
            if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                continue;
            const float d = c - dot(MP_tex2D16intSeemless(xx, yy, sizex, sizey, source), lw);
            const float w = sign((float)kx) * fr / ((float)abs(kx) + 1.0f);
            Sx += d * w;
            Ax += fabs(w);
            Srow += d;
            ++count;
        }
        const float w = sign((float)ky) * fr / ((float)abs(ky) + 1.0f);
        Sy += Srow * w;
        Ay += (float)count * fabs(w);
    }
    const float gx = Ax > 0.0f ? Sx * (10.0f / Ax) : Sx;
    const float gy = Ay > 0.0f ? Sy * (10.0f / Ay) : Sy;
    const float a = (gx * L.x + gy * L.y + L.z) / (sqrt(gx * gx + gy * gy + 1.0f) * length(L));
    return pow(fmin(fabs(a), 1.0f), e) * (1.0f + e * 0.5f);
}

#ifndef CL_DISABLE_PixelPlastics
/* Foil: the larger of colour and relief light per channel. Rows: 0 details
 * (radius x 50 px), 1 transparency (light sharpness), 2 light position,
 * 3 layer, 4 geometry. */
__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global const ushort *source,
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
        colore = fmax(color0, (float4)(MP_artReliefLight(x, y, sizex, sizey, source, params)));
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelWarp
/* Warp: the mean of the ray from the pixel towards the centre, brightened
 * by the glow term and mixed in by the masking curve. Differs from the
 * processor: the curve from the host's spline coefficients instead of the
 * 65536-entry table. Rows: 0 length, 1 glow, 2 centre, 3 masking curve,
 * 4 layer, 5 geometry. Always runs on the whole image. */
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global const ushort *source,
                               __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 5, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const float W = (float)sizex, H = (float)sizey;
        const float len = MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * 500.0f + 1.0f;
        const float gw = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
        float cx = W * MP_paramClamp(params->p[2][0], 0.0f, 1.0f);
        float cy = H * MP_paramClamp(params->p[2][1], 0.0f, 1.0f);
        if (cx >= W)
            cx = W - 1.0f;
        if (cy >= H)
            cy = H - 1.0f;
        const float diag = sqrt(W * W + H * H);
        const float dist = sqrt((cx - (float)x) * (cx - (float)x) + (cy - (float)y) * (cy - (float)y));
        const int n = max((int)(len * 10.0f), 1);
        const int m = (int)((float)n / diag * dist);
        const int count = max(m, 1);
        float4 sum = color0;
        if (m > 1) {
            const float s = (float)n * 0.0003f / (float)count;
            float px = (float)x, py = (float)y;
            for (int i = 1; i < m; ++i) {
                px += (cx - px) * s;
                py += (cy - py) * s;
                sum += MP_tex2D16intNoClip((int)px, (int)py, sizex, source);
            }
        }
        const float4 a = sum / (float)count;
        const float4 gc = fmin((a * a + color0 * color0) * 0.707f, 1.0f);
        const float4 rc = gw * gc + (1.0f - gw) * a;
        const float k = MP_cubicSplineFromCoefficients(dot(color0, MP_lumWeights(params)), params);
        colore = k * rc + (1.0f - k) * color0;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 4, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelWaxPaint
/* Wax paint: the colour times the relief light of the artistic block
 * (MP_artReliefLight). Rows: 0 radius (x 50 px), 1 sharpness, 2 light
 * position, 3 layer, 4 geometry. */
__kernel void MP_calcPixelWaxPaint(const uint sizex, const uint sizey, __global const ushort *source,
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
        colore = color0 * MP_artReliefLight(x, y, sizex, sizey, source, params);
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif
