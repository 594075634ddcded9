/* ------------------------------------------------------------------------ */
/* Denoise, sharpen and edges: the edge enhancers.                          */
/* ------------------------------------------------------------------------ */

/* Radius and sampling step of the edge enhancers: the radius slider of
 * row 0 (0 when not finite) held to 0..1 x 500 pixels, the step from the
 * device's step multiplier, the radius trimmed to the step and at least 1. */
int MP_enhanceRadius(STRUCTTYPE const struct Params *params, int *step)
{
    float p0 = params->p[0][0];
    p0 = isfinite(p0) ? clamp(p0, 0.0f, 1.0f) : 0.0f;
    const int r0 = clamp((int)(p0 * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier), 0, 500);
    *step = max(1, r0 / max(1, (int)params->gpu_loopstep_mulitplier) + params->loopstep);
    return max(1, r0 - r0 % *step);
}

/* Kernels whose device version is not used by the build: the processor runs
 * them. */

#ifndef CL_DISABLE_PixelEnhance
/* MP_calcPixelEnhance: the edge enhancer with the exact Gaussian
 * exp(-(kx^2 + ky^2) / r^2), a float luminance, exact roots and reciprocals,
 * the exact colour length, the mask spline from its coefficients and the
 * device sampling step; the first window row stays on the step grid. */
__kernel void MP_calcPixelEnhance(const uint sizex, const uint sizey, __global const ushort *source,
                                  __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h)
        return;
    const float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float l0 = lr * c.x + lg * c.y + lb * c.z;
    int step;
    const int r = MP_enhanceRadius(params, &step);
    const float inv_r2 = 1.0f / (float)(r * r);
    const int y2 = min(r, h - 1 - y);
    float sq = 0.0f, sd = 0.0f;
    for (int ky = MP_windowFirstRow(y, r, step, 0); ky <= y2; ky += step) {
        const int2 cols = MP_windowColumns(x, min((int)params->lx[500 + ky], 500), step, w, params->panoramamode != 0);
        for (int kx = cols.x; kx <= cols.y; kx += step) {
            const float4 n = MP_tex2D16intNoClip(MP_wrapColumn(x + kx, w), y + ky, sizex, source);
            const float d = lr * n.x + lg * n.y + lb * n.z - l0;
            const float q = exp(-(float)(kx * kx + ky * ky) * inv_r2) / (fabs(d) + 0.001f);
            sq += q;
            sd += q * (d > 0.0f ? -sqrt(d) : sqrt(-d));
        }
    }
    const float det = sq > 0.0f ? sd / sq : 0.0f;
    const float len = sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    const float nrm = len > 0.0f ? 1.0f / len : 0.0f;
    float micro = params->p[2][0], macro = params->p[1][0];
    micro = isfinite(micro) ? clamp(micro, 0.0f, 1.0f) : 0.0f;
    macro = isfinite(macro) ? clamp(macro, 0.0f, 1.0f) : 0.0f;
    const float V = ((5.0f * det * nrm + 1.0f) * micro + (1.3f * det + 1.0f) * (1.0f - micro)) * macro + (1.0f - macro);
    const float m = clamp(MP_cubicSplineFromCoefficients(clamp(l0, 0.0f, 1.0f), params), 0.0f, 1.0f);
    const float F = V * m + (1.0f - m);
    const size_t o = ((size_t)y * sizex + x) * 3;
    dest[o] = (ushort)(clamp(F * c.x, 0.0f, 1.0f) * 65535.0f);
    dest[o + 1] = (ushort)(clamp(F * c.y, 0.0f, 1.0f) * 65535.0f);
    dest[o + 2] = (ushort)(clamp(F * c.z, 0.0f, 1.0f) * 65535.0f);
}
#endif
#ifndef CL_DISABLE_PixelColorEnhance
/* MP_calcPixelColorEnhance: the hue edge enhancer with the exact Gaussian
 * exp(-(kx^2 + ky^2) / r^2), the pixel direction normalise(c + 0.001), the
 * exact (1 - a)^24 and a / 3, a weight sum starting at 0, a float luminance,
 * exact powers and reciprocals and the device sampling step. */
__kernel void MP_calcPixelColorEnhance(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h)
        return;
    const float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    const size_t o = ((size_t)y * sizex + x) * 3;
    float tr = params->p[3][2], tg = params->p[3][3], tb = params->p[3][4];
    tr = isfinite(tr) ? clamp(tr, 0.0f, 1.0f) : 0.0f;
    tg = isfinite(tg) ? clamp(tg, 0.0f, 1.0f) : 0.0f;
    tb = isfinite(tb) ? clamp(tb, 0.0f, 1.0f) : 0.0f;
    const float3 u = normalize((float3)(tr, tg, tb) + 0.001f);
    const float3 n = normalize(c.xyz + 0.001f);
    const float a = (fabs(u.x - n.x) + fabs(u.y - n.y) + fabs(u.z - n.z)) / 3.0f;
    const float t = (pow(clamp(1.0f - a, 0.0f, 1.0f), 24.0f) - 0.1f) / 0.9f;
    if (!(t > 0.0f)) {
        dest[o] = (ushort)(clamp(c.x, 0.0f, 1.0f) * 65535.0f);
        dest[o + 1] = (ushort)(clamp(c.y, 0.0f, 1.0f) * 65535.0f);
        dest[o + 2] = (ushort)(clamp(c.z, 0.0f, 1.0f) * 65535.0f);
        return;
    }
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float l0 = lr * c.x + lg * c.y + lb * c.z;
    float p1 = params->p[1][0], mc = params->p[2][0];
    p1 = isfinite(p1) ? clamp(p1, 0.0f, 1.0f) : 0.0f;
    mc = isfinite(mc) ? clamp(mc, 0.0f, 1.0f) : 0.0f;
    const float pw = 1.0f - p1 * 0.5f;
    int step;
    const int r = MP_enhanceRadius(params, &step);
    const float inv_r2 = 1.0f / (float)(r * r);
    const int y2 = min(r, h - 1 - y);
    float sq = 0.0f, sd = 0.0f;
    for (int ky = MP_windowFirstRow(y, r, step, 0); ky <= y2; ky += step) {
        const int2 cols = MP_windowColumns(x, min((int)params->lx[500 + ky], 500), step, w, params->panoramamode != 0);
        for (int kx = cols.x; kx <= cols.y; kx += step) {
            const float4 s = MP_tex2D16intNoClip(MP_wrapColumn(x + kx, w), y + ky, sizex, source);
            const float d = lr * s.x + lg * s.y + lb * s.z - l0;
            const float q = exp(-(float)(kx * kx + ky * ky) * inv_r2) / (fabs(d) + 0.001f);
            sq += q;
            sd += q * (d > 0.0f ? -pow(d, pw) : pow(-d, pw));
        }
    }
    const float det = sq > 0.0f ? sd / sq : 0.0f;
    const float k = 1.0f / (length(c.xyz) + 0.001f);
    const float F = ((det + 1.0f) * (1.0f - mc) + (5.0f * k * det + 1.0f) * mc) * t + (1.0f - t);
    dest[o] = (ushort)(clamp(F * c.x, 0.0f, 1.0f) * 65535.0f);
    dest[o + 1] = (ushort)(clamp(F * c.y, 0.0f, 1.0f) * 65535.0f);
    dest[o + 2] = (ushort)(clamp(F * c.z, 0.0f, 1.0f) * 65535.0f);
}
#endif
#ifndef CL_DISABLE_PixelArtworkEnhance
/* MP_calcPixelArtworkEnhance: the artistic edge enhancer with the Gaussian
 * exp(-(kx^2 + ky^2) / r^2), a float average luminance, the power
 * 0.5 - 0.5 p1 + 0.002, a float luminance, exact powers and reciprocals and
 * the device sampling step. A window without samples keeps the pixel. */
__kernel void MP_calcPixelArtworkEnhance(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h)
        return;
    const float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float l0 = lr * c.x + lg * c.y + lb * c.z;
    float p1 = params->p[1][0];
    p1 = isfinite(p1) ? clamp(p1, 0.0f, 1.0f) : 0.0f;
    const float pw = 0.5f - 0.5f * p1 + 0.002f;
    int step;
    const int r = MP_enhanceRadius(params, &step);
    const float inv_r2 = 1.0f / (float)(r * r);
    const int y1 = MP_windowFirstRow(y, r, step, 0);
    const int y2 = min(r, h - 1 - y);
    float F = 1.0f;
    for (int pass = 0; pass < 2; ++pass) {
        float sq = 0.0f, sv = 0.0f;
        const float ref = pass == 0 ? l0 : F;
        for (int ky = y1; ky <= y2; ky += step) {
            const int2 cols = MP_windowColumns(x, min((int)params->lx[500 + ky], 500), step, w, params->panoramamode != 0);
            for (int kx = cols.x; kx <= cols.y; kx += step) {
                const float4 s = MP_tex2D16intNoClip(MP_wrapColumn(x + kx, w), y + ky, sizex, source);
                const float l1 = lr * s.x + lg * s.y + lb * s.z;
                const float d = l1 - ref;
                const float q = exp(-(float)(kx * kx + ky * ky) * inv_r2) / (fabs(d) + 0.001f);
                sq += q;
                sv += pass == 0 ? q * l1 : q * (d > 0.0f ? -pow(d, pw) : pow(-d, pw));
            }
        }
        if (!(sq > 0.0f)) {
            F = 1.0f;
            break;
        }
        F = pass == 0 ? sv / sq : sv / sq + 1.0f;
    }
    const size_t o = ((size_t)y * sizex + x) * 3;
    dest[o] = (ushort)(clamp(F * c.x, 0.0f, 1.0f) * 65535.0f);
    dest[o + 1] = (ushort)(clamp(F * c.y, 0.0f, 1.0f) * 65535.0f);
    dest[o + 2] = (ushort)(clamp(F * c.z, 0.0f, 1.0f) * 65535.0f);
}
#endif

/* ------------------------------------------------------------------------ */
/* Denoise, sharpen and edges: non-local means on luminance patches and on  */
/* colour channels, and the 3 x 3 median. Twins of the processor operators  */
/* of the family; they evaluate the weight exp(-D^2 / h^2) and the curve    */
/* directly where the processor looks both up in tables, and read the      */
/* 16-bit source. The sharpen kernels use h = 0.2 s^2 ... and 2c - r.       */
/* ------------------------------------------------------------------------ */

int MP_dnQualityIndex(float p)
{
    if (!(p > 0.0f))
        return 0;
    if (p >= 1.0f)
        return 9;
    return clamp((int)(p * 9.0f + 0.1f), 0, 9);
}

int MP_dnU2HDSearchRadius(float p)
{
    if (!(p > 0.0f))
        return 1;
    if (p >= 1.0f)
        return 50;
    return clamp((int)(p * 49.0f + 1.0f + 0.001f), 1, 50);
}

float MP_dnFilterStrength(float factor, float s, float psf)
{
    s = isfinite(s) ? clamp(s, 0.0f, 1.0f) : 0.0f;
    psf = isfinite(psf) ? clamp(psf, 0.0f, 1.0f) : 1.0f;
    return factor * (s * s * psf * (1.0f - sqrt(1.0f - psf))) + 0.000001f;
}

float4 MP_dnLumWeights(STRUCTTYPE const struct Params *params)
{
    float4 w = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    w.x = isfinite(w.x) ? clamp(w.x, -4.0f, 4.0f) : 0.0f;
    w.y = isfinite(w.y) ? clamp(w.y, -4.0f, 4.0f) : 0.0f;
    w.z = isfinite(w.z) ? clamp(w.z, -4.0f, 4.0f) : 0.0f;
    return w;
}

float4 MP_dnPixel(__global const ushort *source, int x, int y, uint sizex)
{
    const size_t at = ((size_t)y * sizex + x) * 3;
    return (float4)((float)source[at], (float)source[at + 1], (float)source[at + 2], 0.0f) * (1.0f / 65535.0f);
}

float MP_dnLum(__global const ushort *source, int x, int y, uint sizex, float4 lw)
{
    const float4 c = MP_dnPixel(source, x, y, sizex);
    return lw.x * c.x + lw.y * c.y + lw.z * c.z;
}

/* Layer row, then the geometry of its row, then the clamp and the store. */
void MP_dnStore(int x, int y, uint sizex, uint sizey, float4 c, float4 r, int layerRow, int geometryRow,
                __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    float op = params->p[layerRow][1];
    op = isfinite(op) ? clamp(op, 0.0f, 100.0f) * 0.01f : 1.0f;
    float mode = params->p[layerRow][0];
    mode = isfinite(mode) ? clamp(mode, 0.0f, 68.0f) : 0.0f;
    r = MP_calcLayerMethodOpacity(c, r, (int)mode, op);
    if (params->geometry_needed > 0) {
        const float w = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, geometryRow, params);
        r = w > 0.0f ? mix(c, r, w) : c;
    }
    const size_t at = ((size_t)y * sizex + x) * 3;
    dest[at] = (ushort)(int)(clamp(r.x, 0.0f, 1.0f) * 65535.0f);
    dest[at + 1] = (ushort)(int)(clamp(r.y, 0.0f, 1.0f) * 65535.0f);
    dest[at + 2] = (ushort)(int)(clamp(r.z, 0.0f, 1.0f) * 65535.0f);
}

/* Non-local mean of pixel (x, y): candidates of the diamond of radius L,
 * shifted in so that their patches (the pixel's diamond of radius K cut at
 * the image) lie inside, weighted by the luminance patch distance. */
float4 MP_dnLumMean(int x, int y, uint sizex, uint sizey, __global const ushort *source, int K, int L, float h,
                    float4 lw)
{
    const int W = (int)sizex, H = (int)sizey;
    const int ky0 = max(-K, -y), ky1 = min(K, H - 1 - y);
    const int kx0 = max(-K, -x), kx1 = min(K, W - 1 - x);
    float G = 0.0f;
    for (int dy = ky0; dy <= ky1; ++dy) {
        const int m = K - abs(dy);
        for (int dx = max(kx0, -m); dx <= min(kx1, m); ++dx)
            G += exp(-(float)(dx * dx + dy * dy));
    }
    const float inv = 1.0f / (h * h);
    float4 acc = (float4)(0.0f);
    float wsum = 0.0f;
    const int sy0 = max(0, y + ky0 - L) - (y + ky0), sy1 = min(H - 1, y + ky1 + L) - (y + ky1);
    for (int sy = sy0; sy <= sy1; ++sy) {
        const int ml = L - abs(sy);
        const int sx0 = max(0, x + kx0 - ml) - (x + kx0), sx1 = min(W - 1, x + kx1 + ml) - (x + kx1);
        for (int sx = sx0; sx <= sx1; ++sx) {
            float D = 0.0f;
            for (int dy = ky0; dy <= ky1; ++dy) {
                const int m = K - abs(dy);
                for (int dx = max(kx0, -m); dx <= min(kx1, m); ++dx) {
                    const float d = MP_dnLum(source, x + sx + dx, y + sy + dy, sizex, lw) -
                                    MP_dnLum(source, x + dx, y + dy, sizex, lw);
                    D += exp(-(float)(dx * dx + dy * dy)) * d * d;
                }
            }
            const float t = D / G;
            const float w = exp(-(t * t) * inv);
            acc += w * MP_dnPixel(source, x + sx, y + sy, sizex);
            wsum += w;
        }
    }
    return acc / wsum;
}

/* One pixel of a luminance denoise (sharpen 0) or sharpen (sharpen 1). */
void MP_dnLumPixel(uint sizex, uint sizey, __global const ushort *source, __global ushort *dest,
                   STRUCTTYPE const struct Params *params, int K, int L, float factor, int sharpen, int layerRow,
                   int geometryRow)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float4 lw = MP_dnLumWeights(params);
    const float h = MP_dnFilterStrength(factor, params->p[0][0], params->previewscalingfactor);
    const float4 c = MP_dnPixel(source, x, y, sizex);
    const float4 r = MP_dnLumMean(x, y, sizex, sizey, source, K, L, h, lw);
    const float u = MP_cubicSplineFromCoefficients(lw.y * c.y + lw.x * c.x + lw.z * c.z, params);
    const float4 e = sharpen ? 2.0f * c - r : r;
    MP_dnStore(x, y, sizex, sizey, c, u * e + (1.0f - u) * c, layerRow, geometryRow, dest, params);
}

/* One pixel of a chroma denoise or sharpen: each channel weighted by its own
 * patch distance. */
void MP_dnChromaPixel(uint sizex, uint sizey, __global const ushort *source, __global ushort *dest,
                      STRUCTTYPE const struct Params *params, int K, int L, float factor, int sharpen)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int W = (int)sizex, H = (int)sizey;
    const float4 lw = MP_dnLumWeights(params);
    const float h = MP_dnFilterStrength(factor, params->p[0][0], params->previewscalingfactor);
    const float inv = 1.0f / (h * h);
    const int ky0 = max(-K, -y), ky1 = min(K, H - 1 - y);
    const int kx0 = max(-K, -x), kx1 = min(K, W - 1 - x);
    float G = 0.0f;
    for (int dy = ky0; dy <= ky1; ++dy) {
        const int m = K - abs(dy);
        for (int dx = max(kx0, -m); dx <= min(kx1, m); ++dx)
            G += exp(-(float)(dx * dx + dy * dy));
    }
    float4 acc = (float4)(0.0f), ws = (float4)(0.0f);
    const int sy0 = max(0, y + ky0 - L) - (y + ky0), sy1 = min(H - 1, y + ky1 + L) - (y + ky1);
    for (int sy = sy0; sy <= sy1; ++sy) {
        const int ml = L - abs(sy);
        const int sx0 = max(0, x + kx0 - ml) - (x + kx0), sx1 = min(W - 1, x + kx1 + ml) - (x + kx1);
        for (int sx = sx0; sx <= sx1; ++sx) {
            float4 D = (float4)(0.0f);
            for (int dy = ky0; dy <= ky1; ++dy) {
                const int m = K - abs(dy);
                for (int dx = max(kx0, -m); dx <= min(kx1, m); ++dx) {
                    const float4 d = MP_dnPixel(source, x + sx + dx, y + sy + dy, sizex) -
                                     MP_dnPixel(source, x + dx, y + dy, sizex);
                    D += exp(-(float)(dx * dx + dy * dy)) * d * d;
                }
            }
            const float4 t = D / G;
            const float4 w = exp(-(t * t) * inv);
            acc += w * MP_dnPixel(source, x + sx, y + sy, sizex);
            ws += w;
        }
    }
    const float4 c = MP_dnPixel(source, x, y, sizex);
    const float4 m = acc / ws;
    const float u = MP_cubicSplineFromCoefficients(lw.x * c.x + lw.y * c.y + lw.z * c.z, params);
    const float4 e = sharpen ? 2.0f * c - m : m;
    MP_dnStore(x, y, sizex, sizey, c, u * e + (1.0f - u) * c, 3, 4, dest, params);
}

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int q = MP_dnQualityIndex(params->p[1][0]);
    MP_dnLumPixel(sizex, sizey, source, dest, params, q < 2 ? 1 : 2, q + 1, 0.09f, 0, 3, 4);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumIterHD
__kernel void MP_calcPixelDeNoiseLumIterHD(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int q = MP_dnQualityIndex(params->p[1][0]);
    MP_dnLumPixel(sizex, sizey, source, dest, params, 1, q + 1, 0.09f, 0, 4, 5);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumUHD
__kernel void MP_calcPixelDeNoiseLumUHD(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_dnLumPixel(sizex, sizey, source, dest, params, 2, MP_dnQualityIndex(params->p[1][0]) + 11, 0.09f, 0, 3, 4);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumU2HD
__kernel void MP_calcPixelDeNoiseLumU2HD(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_dnLumPixel(sizex, sizey, source, dest, params, 2, MP_dnU2HDSearchRadius(params->p[1][0]), 0.09f, 0, 3, 4);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int q = MP_dnQualityIndex(params->p[1][0]);
    MP_dnLumPixel(sizex, sizey, source, dest, params, q < 2 ? 1 : 2, q + 1, 0.2f, 1, 3, 4);
}
#endif

#ifndef CL_DISABLE_PixelUHDLumSharpen
__kernel void MP_calcPixelUHDLumSharpen(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_dnLumPixel(sizex, sizey, source, dest, params, 2, MP_dnQualityIndex(params->p[1][0]) + 11, 0.2f, 1, 3, 4);
}
#endif

#ifndef CL_DISABLE_PixelU2HDLumSharpen
__kernel void MP_calcPixelU2HDLumSharpen(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_dnLumPixel(sizex, sizey, source, dest, params, 2, MP_dnU2HDSearchRadius(params->p[1][0]), 0.2f, 1, 3, 4);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseHD
__kernel void MP_calcPixelDeNoiseHD(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int q = MP_dnQualityIndex(params->p[1][0]);
    MP_dnChromaPixel(sizex, sizey, source, dest, params, q < 2 ? 1 : 2, q + 1, 0.27f, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseUHD
__kernel void MP_calcPixelDeNoiseUHD(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_dnChromaPixel(sizex, sizey, source, dest, params, 2, MP_dnQualityIndex(params->p[1][0]) + 11, 0.27f, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseU2HD
__kernel void MP_calcPixelDeNoiseU2HD(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_dnChromaPixel(sizex, sizey, source, dest, params, 2, MP_dnU2HDSearchRadius(params->p[1][0]), 0.27f, 0);
}
#endif

#ifndef CL_DISABLE_PixelHDSharpen
__kernel void MP_calcPixelHDSharpen(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int q = MP_dnQualityIndex(params->p[1][0]);
    MP_dnChromaPixel(sizex, sizey, source, dest, params, q < 2 ? 1 : 2, q + 1, 0.2f, 1);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseMedian
/* Per channel the fifth smallest of the 3 x 3 window (edge rows repeated,
 * columns repeated or, in panorama mode, wrapped), mixed by the share p[0][0],
 * faded by the curve at the pixel's luminance. */
__kernel void MP_calcPixelDeNoiseMedian(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const int W = (int)sizex, H = (int)sizey;
    float f = params->p[0][0];
    f = isfinite(f) ? clamp(f, 0.0f, 1.0f) : 0.0f;
    int cols[3] = {max(0, x - 1), x, min(W - 1, x + 1)};
    if (params->panoramamode) {
        cols[0] = x == 0 ? W - 1 : x - 1;
        cols[2] = x == W - 1 ? 0 : x + 1;
    }
    const int rows[3] = {max(0, y - 1), y, min(H - 1, y + 1)};
    float med[3];
    for (int ch = 0; ch < 3; ++ch) {
        float v[9];
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                v[r * 3 + k] = (float)source[((size_t)rows[r] * sizex + cols[k]) * 3 + ch];
        const int net[19][2] = {{1, 2}, {4, 5}, {7, 8}, {0, 1}, {3, 4}, {6, 7}, {1, 2}, {4, 5}, {7, 8}, {0, 3},
                                {5, 8}, {4, 7}, {3, 6}, {1, 4}, {2, 5}, {4, 7}, {4, 2}, {6, 4}, {4, 2}};
        for (int s = 0; s < 19; ++s) {
            const float a = v[net[s][0]], b = v[net[s][1]];
            v[net[s][0]] = fmin(a, b);
            v[net[s][1]] = fmax(a, b);
        }
        med[ch] = v[4] * (1.0f / 65535.0f);
    }
    const float4 lw = MP_dnLumWeights(params);
    const float4 c = MP_dnPixel(source, x, y, sizex);
    const float4 m = (float4)(med[0], med[1], med[2], 0.0f) * f + c * (1.0f - f);
    const float u = MP_cubicSplineFromCoefficients(lw.x * c.x + lw.y * c.y + lw.z * c.z, params);
    MP_dnStore(x, y, sizex, sizey, c, u * m + (1.0f - u) * c, 2, 3, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelDeNoiseVariance
/* MP_calcPixelDeNoiseVariance: the variance denoise with the spatial weight
 * exp(-(kx^2 + ky^2) / r^2) per sample, float luminances, 1 / (|d| + 0.05)
 * and |d|^e taken directly, the curve from its coefficients and the clamp of
 * the store in every case. */
__kernel void MP_calcPixelDeNoiseVariance(const uint sizex, const uint sizey, __global const ushort *source,
                                          __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h)
        return;
    float p0 = params->p[0][0], p1 = params->p[1][0];
    p0 = isfinite(p0) ? clamp(p0, 0.0f, 1.0f) : 0.0f;
    p1 = isfinite(p1) ? clamp(p1, 0.0f, 1.0f) : 0.0f;
    const int kernelsize = clamp((int)(p0 * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier), 1, 500);
    const float kernelsizesquared = 1.0f / (float)(kernelsize * kernelsize);
    const float smoothsharp = p1 * 0.999f + 0.001f;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    const float l0 = lr * c.x + lg * c.y + lb * c.z;
    float sw = 0.0f, sp = 0.0f;
    float4 acc = (float4)(0.0f);
    for (int ky = max(-kernelsize, -y); ky <= min(kernelsize, h - 1 - y); ++ky) {
        const int m = min((int)params->lx[500 + ky], 500);
        int x1 = -m, x2 = m;
        if (params->panoramamode == 0) {
            x1 = max(-m, -x);
            x2 = min(m, w - 1 - x);
        }
        for (int kx = x1; kx <= x2; ++kx) {
            int sx = (x + kx) % w;
            if (sx < 0)
                sx += w;
            const float4 s = MP_tex2D16intNoClip(sx, y + ky, sizex, source);
            const float d = fabs(lr * s.x + lg * s.y + lb * s.z - l0);
            const float om = exp(-(float)(kx * kx + ky * ky) * kernelsizesquared) / (d + 0.05f);
            sw += om;
            sp += om * pow(d, smoothsharp);
            acc += om * s;
        }
    }
    const float v = sw > 0.0f ? sp / sw : 0.0f;
    const float4 A = sw > 0.0f ? acc / sw : c;
    const float4 F = (1.0f - v) * A + v * c;
    const float mk = clamp(MP_cubicSplineFromCoefficients(clamp(l0, 0.0f, 1.0f), params), 0.0f, 1.0f);
    const float4 res = clamp((1.0f - mk) * c + mk * F, 0.0f, 1.0f);
    const size_t o = ((size_t)y * sizex + x) * 3;
    dest[o] = (ushort)(res.x * 65535.0f);
    dest[o + 1] = (ushort)(res.y * 65535.0f);
    dest[o + 2] = (ushort)(res.z * 65535.0f);
}
#endif
