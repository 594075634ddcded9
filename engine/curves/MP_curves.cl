/* ------------------------------------------------------------------------ */
/* Curve, channel, blur and lens operators: shared pieces of their kernels.  */
/* ------------------------------------------------------------------------ */

/* Sampled segment of the directional blur and the motion-blur reduction:
 * (dx / 4, dy / 4) of the drawn line in pixels, centred on the pixel. */
float4 MP_segmentMean(int x, int y, uint sizex, uint sizey, __global const ushort *source,
                      STRUCTTYPE const struct Params *params)
{
    const float W = (float)sizex;
    const float H = MP_imageHeight(sizey, params);
    const float qx = (MP_paramClamp(params->p[1][2], -1.0f, 2.0f) - MP_paramClamp(params->p[1][0], -1.0f, 2.0f)) * W / 4.0f;
    const float qy = (MP_paramClamp(params->p[1][3], -1.0f, 2.0f) - MP_paramClamp(params->p[1][1], -1.0f, 2.0f)) * H / 4.0f;
    const int L0 = (int)sqrt(qx * qx + qy * qy);
    const int s = max(1, (int)pow((float)max(L0 - 1000, 0), 0.125f));
    const int L = max(1, min(L0, (int)(params->previewscalingfactor * 500.0f)));
    const int n = (L + s - 1) / s;
    const float w = (float)s / (float)L;
    float px = (float)x - qx * 0.5f;
    float py = (float)y - qy * 0.5f;
    float4 sum = (float4)(0.0f);
    for (int j = 0; j < n; ++j) {
        int ix = (int)px;
        const int iy = clamp((int)py, 0, (int)sizey - 1);
        if (params->panoramamode) {
            ix = ix % (int)sizex;
            if (ix < 0)
                ix += (int)sizex;
        } else {
            ix = clamp(ix, 0, (int)sizex - 1);
        }
        sum += MP_tex2D16intNoClip(ix, iy, sizex, source);
        px += qx * w;
        py += qy * w;
    }
    return sum * w;
}

/* Signed Gaussian weight of an offset of the relief kernels. */
float MP_reliefWeight(int k, float K2)
{
    return sign((float)k) / (MP_PI * K2) * exp(-(float)(k * k) / K2);
}

/* Luminance gradient of the relief kernels around (x, y): float luminances
 * of the samples, weights evaluated per sample, sums divided without a test
 * for zero. */
float2 MP_reliefGradient(int x, int y, int K, float l0, uint sizex, uint sizey, __global const ushort *source,
                         STRUCTTYPE const struct Params *params)
{
    const float4 lw = MP_lumWeights(params);
    const float K2 = (float)K * (float)K;
    float Sx = 0.0f, Nx = 0.0f, Sy = 0.0f, Ny = 0.0f;
    for (int dy = -K; dy <= K; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= (int)sizey)
            continue;
        const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, K + 1);
        float D = 0.0f;
        int n = 0;
        for (int dx = -hw; dx <= hw; ++dx) {
            const int xx = x + dx;
            if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                continue;
            const float d = l0 - dot(MP_tex2D16intSeemless(xx, yy, sizex, sizey, source), lw);
            const float w = MP_reliefWeight(dx, K2);
            Sx += d * w;
            Nx += fabs(w);
            D += d;
            ++n;
        }
        const float w = MP_reliefWeight(dy, K2);
        Sy += D * w;
        Ny += (float)n * fabs(w);
    }
    return (float2)(Sx / Nx, Sy / Ny);
}

/* Colour-space conversion: row 3 takes the image's RGB to XYZ, row 4 XYZ to
 * the working RGB (both row by row). Twin of the processor's fixed-point
 * version, here in floating point: results may differ by the processor's
 * truncation of its coefficients and shifts. */
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global const ushort *source,
                                               __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float r = (float)source[at] * (1.0f / 65535.0f);
    const float g = (float)source[at + 1] * (1.0f / 65535.0f);
    const float b = (float)source[at + 2] * (1.0f / 65535.0f);
    float xyz[3];
    for (int j = 0; j < 3; ++j)
        xyz[j] = params->p[3][3 * j] * r + params->p[3][3 * j + 1] * g + params->p[3][3 * j + 2] * b;
    for (int j = 0; j < 3; ++j) {
        const float v = params->p[4][3 * j] * xyz[0] + params->p[4][3 * j + 1] * xyz[1] + params->p[4][3 * j + 2] * xyz[2];
        dest[at + j] = (ushort)(int)(clamp(v, 0.0f, 1.0f) * 65535.0f);
    }
}

#ifndef CL_DISABLE_PixelFocus
/* Edge-preserving blur blended towards the sharp source by the distance from
 * the focus centre. Differs from the processor: spatial weight
 * exp(-(kx^2 + ky^2) / r^2), luminance difference between float luminances,
 * the device's step multiplier. */
__kernel void MP_calcPixelFocus(const uint sizex, const uint sizey, __global const ushort *source,
                                __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        int step = 1;
        const int r = MP_bigRadius(MP_paramClamp(params->p[0][0], 0.0f, 1.0f), MP_MAX_BL_KERNELSIZE, &step, params);
        const float r2 = (float)r * (float)r;
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        float4 sum = (float4)(0.0f);
        float sw = 0.0f;
        for (int ky = -r; ky <= r; ky += step) {
            const int yy = y + ky;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            const int hw = min((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], r);
            for (int kx = -hw; kx <= hw; kx += step) {
                const int xx = x + kx;
                if (xx < 0 || xx >= (int)sizex)
                    continue;
                const float4 c = MP_tex2D16intNoClip(xx, yy, sizex, source);
                const float w = exp(-(float)(kx * kx + ky * ky) / r2) / (fabs(dot(c, lw) - lum0) + 0.25f);
                sum += c * w;
                sw += w;
            }
        }
        const float4 blurred = sw > 0.0f ? sum / sw : color0;
        const float W = (float)sizex;
        const float H = MP_imageHeight(sizey, params);
        const float mn = fmin(W, H);
        const float v = pow(1.0f - MP_paramClamp(params->p[1][0], 0.0f, 1.0f), 0.33f) * 1.99f;
        const float A = 2.0f - fabs(v);
        const float dx = ((float)x * (1.0f / W) - MP_paramClamp(params->p[2][0], 0.0f, 1.0f)) * W / mn;
        const float dy = ((float)(y + params->y_offset) * (1.0f / H) - MP_paramClamp(params->p[2][1], 0.0f, 1.0f)) * H / mn;
        const float q = dx * dx + dy * dy + A * A;
        const float alpha = (A * A * A * A) / (q * q);
        colore = alpha * color0 + (1.0f - alpha) * blurred;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTiltShift
/* Box average mixed in by the distance from the drawn line, then the colour
 * curve. Differs from the processor: every pixel is blurred (no 0.025
 * threshold), the curve is evaluated directly, and the channel sum is
 * rescaled without limiting each channel to 1 before the final clamp. */
__kernel void MP_calcPixelTiltShift(const uint sizex, const uint sizey, __global const ushort *source,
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
        int step = 1;
        const int r = MP_bigRadius(MP_paramClamp(params->p[0][0], 0.0f, 1.0f), MP_MAX_BL_KERNELSIZE, &step, params);
        const float e = MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 3.99f + 0.001f;
        const float colour = MP_paramClamp(params->p[2][0], 0.0f, 1.0f);
        const float ct = colour < 0.5f ? 10.0f * (colour / 4.0f) : 10.0f * (colour - 0.375f);
        const float x1 = MP_paramClamp(params->p[3][0], -1.0f, 2.0f), y1 = MP_paramClamp(params->p[3][1], -1.0f, 2.0f);
        const float ldx = MP_paramClamp(params->p[3][2], -1.0f, 2.0f) - x1;
        const float ldy = MP_paramClamp(params->p[3][3], -1.0f, 2.0f) - y1;
        float l2 = ldx * ldx + ldy * ldy;
        if (!(l2 > 0.0f))
            l2 = 0.001f;
        const float u = (float)x * (1.0f / (float)sizex);
        const float v = (float)(y + params->y_offset) / MP_imageHeight(sizey, params);
        const float lambda = ((u - x1) * ldx + (v - y1) * ldy) / l2;
        const float ex = u - (x1 + lambda * ldx), ey = v - (y1 + lambda * ldy);
        const float w = pow(fmin(2.0f * sqrt(ex * ex + ey * ey), 1.0f), e);
        float4 sum = (float4)(0.0f);
        int n = 0;
        for (int ky = -r; ky <= r; ky += step) {
            const int yy = y + ky;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            const int hw = min((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], r);
            for (int kx = -hw; kx <= hw; kx += step) {
                const int xx = x + kx;
                if (xx < 0 || xx >= (int)sizex)
                    continue;
                sum += MP_tex2D16intNoClip(xx, yy, sizex, source);
                ++n;
            }
        }
        const float4 a = n > 0 ? sum / (float)n : color0;
        const float k3 = 1.0f - (1.0f - w) * (1.0f - w) * (1.0f - w);
        const float4 c3 = color0 + k3 * (a - color0);
        const float inv = 1.0f / pow(log(2.0f), ct);
        const float4 nc = (float4)(pow(log(c3.x + 1.0f), ct), pow(log(c3.y + 1.0f), ct), pow(log(c3.z + 1.0f), ct), 0.0f) * inv;
        const float ns = nc.x + nc.y + nc.z;
        const float k = ns > 0.0f ? (c3.x + c3.y + c3.z) / ns : 1.0f;
        colore = nc * k;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 4, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelLightTuner
/* Relights the luminance relief from the position's direction. Differs from
 * the processor: float luminance of each sample, weights and power evaluated
 * per sample, the sums divided without a test for zero. */
__kernel void MP_calcPixelLightTuner(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const int K = (int)clamp(MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * (float)MP_MAX_LT_KERNELSIZE *
                                     params->previewscalingfactor * params->unit_kernel_multiplier, 1.0f, 500.0f);
        const float e = MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 2.0f + 0.001f;
        const float3 L = (float3)((MP_paramClamp(params->p[2][0], 0.0f, 1.0f) - 0.5f) * 0.5f,
                                  (MP_paramClamp(params->p[2][1], 0.0f, 1.0f) - 0.5f) * 0.5f, 0.1f);
        const float2 g = MP_reliefGradient(x, y, K, dot(color0, MP_lumWeights(params)), sizex, sizey, source, params);
        const float a = (g.x * L.x + g.y * L.y + L.z) / (sqrt(g.x * g.x + g.y * g.y + 1.0f) * length(L));
        colore = color0 * (pow(fabs(a), e) * (1.0f + e * 0.5f));
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelAddReflector
/* Adds the reflector colour where the luminance relief faces the light.
 * Differs from the processor: float luminance of each sample, weights
 * evaluated per sample, the sums divided without a test for zero. */
__kernel void MP_calcPixelAddReflector(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const int K = (int)clamp(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier, 1.0f, 500.0f);
        const float3 L = (float3)((MP_paramClamp(params->p[0][0], 0.0f, 1.0f) - 0.5f) * 0.5f,
                                  (MP_paramClamp(params->p[0][1], 0.0f, 1.0f) - 0.5f) * 0.5f, 0.15f);
        const float4 col = (float4)(MP_paramClamp(params->p[1][2], 0.0f, 1.0f), MP_paramClamp(params->p[1][3], 0.0f, 1.0f),
                                    MP_paramClamp(params->p[1][4], 0.0f, 1.0f), 0.0f);
        const float m = fmax(fmax(col.x, col.y), col.z);
        const float l0 = dot(color0, MP_lumWeights(params));
        const float2 g = MP_reliefGradient(x, y, K, l0, sizex, sizey, source, params);
        const float a = (g.x * L.x + g.y * L.y + 0.125f * L.z) / (sqrt(g.x * g.x + g.y * g.y + 0.015625f) * length(L));
        const float e = 4.001f;
        const float s = pow(fabs(a), e) * (1.0f + e * 0.5f) * (l0 * 0.95f) * length(L);
        colore = color0 + col * (s / (m + 0.001f));
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 2, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelDirBlur
/* Average along the drawn line's direction with glow and mask. Differs from
 * the processor: the mask curve is evaluated per pixel, and the layer,
 * opacity and geometry blend always applies. */
__kernel void MP_calcPixelDirBlur(const uint sizex, const uint sizey, __global const ushort *source,
                                  __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const float4 a = MP_segmentMean(x, y, sizex, sizey, source, params);
        const float k = MP_paramClamp(params->p[0][0], 0.0f, 1.0f);
        const float lum0 = dot(color0, MP_lumWeights(params));
        float v;
        SPLINECALL
        const float4 g = fmin((a * a + color0 * color0) * 0.707f, (float4)(1.0f));
        const float4 m = (1.0f - k) * a + k * g;
        colore = (1.0f - v) * color0 + v * m;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelDirSharpen
/* Pushes each channel away from the average along the drawn line by
 * |a - c|^0.65. Differs from the processor: power and mask curve evaluated
 * directly instead of through tables. */
__kernel void MP_calcPixelDirSharpen(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const float4 a = MP_segmentMean(x, y, sizex, sizey, source, params);
        const float k = MP_paramClamp(params->p[0][0], 0.0f, 1.0f);
        const float lum0 = dot(color0, MP_lumWeights(params));
        float v;
        SPLINECALL
        const float4 d = pow(fabs(a - color0), (float4)(0.65f));
        const float4 q = (float4)(color0.x <= a.x ? color0.x - d.x : color0.x + d.x,
                                  color0.y <= a.y ? color0.y - d.y : color0.y + d.y,
                                  color0.z <= a.z ? color0.z - d.z : color0.z + d.z, 0.0f);
        colore = v * ((1.0f - k) * color0 + k * q) + (1.0f - v) * color0;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelRadialBlur
/* Average along a circular arc around the image centre. Differs from the
 * processor: float angles with the device's sine and cosine, float
 * coordinates tested against the image before they are converted, no fast
 * path near the centre. */
__kernel void MP_calcPixelRadialBlur(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const float psf = clamp(params->previewscalingfactor, 0.0f, 1.0f);
        const int n = (int)(MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * (float)MP_MAX_RB_KERNELSIZE * psf);
        const float A = (1.0f - MP_paramClamp(params->p[1][0], 0.0f, 1.0f) - 0.5f) * 2.0f * MP_PI;
        const float step = psf > 0.0f ? (1.0f / psf) * 0.002f * A : 0.0f;
        const float W = (float)sizex;
        const float H = MP_imageHeight(sizey, params);
        const float cx = W * 0.5f, cy = H * 0.5f;
        const float iy = (float)(y + params->y_offset);
        const float dx = (float)x - cx, dy = iy - cy;
        const float r = sqrt(dx * dx + dy * dy);
        const float t0 = atan2(dy, dx) - 1.5707964f;
        float4 sum = (float4)(0.0f);
        int count = 0;
        for (int j = 0; j < n; ++j) {
            const float t = t0 + (float)j * step;
            const float fx = cx - r * sin(t);
            const float fy = r * cos(t) + cy - (float)params->y_offset;
            if (fx < 0.0f || fx >= W || fy < 0.0f || fy >= (float)sizey)
                continue;
            sum += MP_tex2D16intNoClip((int)fx, (int)fy, sizex, source);
            ++count;
        }
        if (count > 0)
            colore = sum / (float)count;
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 2, dest, params);
}
#endif
