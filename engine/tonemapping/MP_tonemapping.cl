#ifdef CL_COMPILE_ALG_TONEMAPPING
/* ------------------------------------------------------------------------ */
/* Tone mapping: local tone mappers comparing each pixel with an edge-aware  */
/* weighted mean of the luminance around it. Rows: 0 radius, 1 strength,    */
/* 2 light compression, 3 and 4 detail (not used), 5 masking curve, 6 layer, */
/* 7 geometry. Differences from the processor twins: luminances are taken   */
/* from the colours in floating point (not from a 16-bit plane), the spatial */
/* weight is exp(-(kx^2 + ky^2) / k^2), powers and logarithms are evaluated  */
/* directly instead of read from tables, and the members below name theirs. */
/* ------------------------------------------------------------------------ */

/* Brightens the highlights towards their power curve: above 1 - v the
 * colour is mixed with colour^(licomp x 0.999 + 1.001). */
float4 MP_calcTMtonecompression(float4 color0, float lum0, float licomp)
{
    const float v = licomp * 0.99f + 0.01f;
    const float t = lum0 - (1.0f - v);
    if (!(t > 0.0f))
        return color0;
    const float s = t / v;
    const float e = licomp * 0.999f + 1.001f;
    const float4 p = (float4)(pow(color0.x, e), pow(color0.y, e), pow(color0.z, e), 0.0f);
    return s * p + (1.0f - s) * color0;
}

/* Dark and bright tones return to the compressed colour: mix by ((0.5 - lum0) x 2)^6. */
float4 MP_calcTMdarkcompression(float4 color0b, float4 colore, float lum0)
{
    const float q = pown((0.5f - lum0) * 2.0f, 6);
    return colore * (1.0f - q) + color0b * q;
}

/* Bright results are damped: the effect weighs 1 - 0.7 x its luminance. */
float4 MP_calcTMdampbrightness(float4 color0b, float4 colore, float4 lumkonv)
{
    const float a = 1.0f - MP_TM_DAMPBRIGHTNESS * clamp(dot(colore, lumkonv), 0.0f, 1.0f);
    return color0b * (1.0f - a) + colore * a;
}

/* Edge protection: strong local differences keep the compressed colour by
 * 1 - d^tmedgeprotectexp x tmedgeprotectmul (not clamped; d wraps at 1 like
 * the processor's table index). Off below a multiplier of 0.001. */
float4 MP_calcTMedgeprotect(float4 color0b, float4 colore, float distance, int clampit,
                            STRUCTTYPE const struct Params *params)
{
    if (!(params->tmedgeprotectmul >= 0.001f))
        return colore;
    const int i = (int)(distance * 65535.0f) & 0xFFFF;
    float e = 1.0f - pow((float)i * (1.0f / 65535.0f), params->tmedgeprotectexp) * params->tmedgeprotectmul;
    if (clampit)
        e = clamp(e, 0.0f, 1.0f);
    return color0b * (1.0f - e) + colore * e;
}

/* Window sums of one pixel. */
typedef struct {
    float lumd;    /* sum of the weights */
    float lumsum;  /* weighted mean luminance */
    float lumdist; /* weighted mean absolute difference */
    float lumdet;  /* weighted mean of sign(d) sqrt(|d|) */
    float lumsigned; /* weighted mean of lum0 - lum1 */
    float4 colora; /* weighted mean colour */
} MP_TMSums;

/* The window of the tone mappers around (x, y): radius from row 0 (capped
 * at MP_MAX_TM_KERNELSIZE), rows stepped and cut as on the processor,
 * columns within lx[] of the row, wrapped in panorama mode. */
MP_TMSums MP_calcTMwindow(int x, int y, float lum0, uint sizex, uint sizey, __global const ushort *source,
                          STRUCTTYPE const struct Params *params, int withColour)
{
    int k = (int)(MP_paramClamp(params->p[0][0], 0.0f, 1.0f) * (float)MP_MAX_TM_KERNELSIZE *
                  params->previewscalingfactor * params->unit_kernel_multiplier);
    k = clamp(k, 0, MP_MAX_TM_KERNELSIZE);
    const int step = max(1, MP_calcLoopstep(params->loopstep, k, fmax(params->gpu_loopstep_mulitplier, 1.0f)));
    k -= k % step;
    k = max(k, 1);
    const float k2 = (float)k * (float)k;
    const float4 lw = MP_lumWeights(params);
    const int pano = params->panoramamode != 0;
    int y1 = -k, y2 = k;
    if (!pano) {
        while (y + y1 < 0)
            y1 += step;
    } else if (y + y1 < 0) {
        y1 = -y;
    }
    if (y + y2 >= (int)sizey - 1)
        y2 = (int)sizey - 1 - y;
    MP_TMSums s;
    s.lumd = s.lumsum = s.lumdist = s.lumdet = s.lumsigned = 0.0f;
    s.colora = (float4)(0.01f / 65535.0f, 0.01f / 65535.0f, 0.01f / 65535.0f, 0.0f);
    for (int ky = y1; ky <= y2; ky += step) {
        const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_TM_KERNELSIZE);
        int x1 = -hw, x2 = hw;
        if (!pano) {
            while (x + x1 < 0)
                x1 += step;
            if (x + x2 >= (int)sizex - 1)
                x2 = (int)sizex - 1 - x;
        }
        for (int kx = x1; kx <= x2; kx += step) {
            int xx = x + kx;
            if (pano) {
                xx %= (int)sizex;
                if (xx < 0)
                    xx += (int)sizex;
            }
            const float4 c1 = MP_tex2D16intNoClip(xx, y + ky, sizex, source);
            const float lum1 = dot(c1, lw);
            const float D = fabs(lum0 - lum1);
            const float d = exp(-(float)(kx * kx + ky * ky) / k2) / (D + MP_EPSILON);
            s.lumd += d;
            s.lumsum += lum1 * d;
            s.lumdist += D * d;
            s.lumdet += (lum0 < lum1 ? -sqrt(D) : sqrt(D)) * d;
            s.lumsigned += (lum0 - lum1) * d;
            if (withColour)
                s.colora += c1 * d;
        }
    }
    const float inv = s.lumd > 0.0f ? 1.0f / s.lumd : 0.0f;
    s.lumsum *= inv;
    s.lumdist *= inv;
    s.lumdet *= inv;
    s.lumsigned *= inv;
    s.colora *= inv;
    return s;
}

/* Stages after a member's composition: damping and dark compression, edge
 * protection, masking curve, then layer, geometry and the write. */
void MP_finishTM(int x, int y, uint sizex, float4 color0, float4 color0b, float4 colore, float lum0, float distance,
                 int clampEdge, float opacity, __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    colore = MP_calcTMdampbrightness(color0b, colore, MP_lumWeights(params));
    colore = MP_calcTMdarkcompression(color0b, colore, lum0);
    colore = MP_calcTMedgeprotect(color0b, colore, distance, clampEdge, params);
    float v;
    SPLINECALL
    colore = color0 * (1.0f - v) + colore * v;
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 6, dest, params);
}

#define MP_TM_PROLOGUE                                                                                            \
    const int x = get_global_id(0);                                                                              \
    const int y = get_global_id(1);                                                                              \
    if (x >= (int)sizex || y >= (int)sizey)                                                                      \
        return;                                                                                                  \
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);                                              \
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 7, params);                           \
    if (!(opacity > 0.0f)) {                                                                                     \
        MP_writeBlended(x, y, sizex, color0, color0, 0.0f, 6, dest, params);                                     \
        return;                                                                                                  \
    }                                                                                                            \
    const float lum0 = dot(color0, MP_lumWeights(params));                                                       \
    const float licomp = MP_paramClamp(params->p[2][0], 0.0f, 1.0f);                                             \
    const float4 color0b = MP_calcTMtonecompression(color0, lum0, licomp);

#ifndef CL_DISABLE_PixelTMmeandiff
/* Ratio to the local mean applied to the normalised mean colour of the
 * window; strength p[1][0] x 0.99 + 0.01 as on the processor. */
__kernel void MP_calcPixelTMmeandiff(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 0.99f + 0.01f;
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 1);
    const float g = 1.0f / sqrt(sqrt(s.colora.x * s.colora.y * s.colora.z + 0.001f));
    const float r = (lum0 + 0.001f) / (s.lumsum + 0.001f) * strength;
    const float4 colore = color0b * (1.0f - strength) + r * s.colora * g;
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 0, opacity, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelTMmeanlog
/* Logarithmic gain of the local mean. Differs from the processor: p[1][0]
 * itself as strength, v = strength x 0.999 + 0.001 and log2(1 + v + 0.001)
 * in the numerator. */
__kernel void MP_calcPixelTMmeanlog(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float v = strength * 0.999f + 0.001f;
    float l = log2(1.0f + s.lumsum);
    l = l > 0.0f ? l : 0.001f;
    const float gain = pow(log2(1.0f + v + 0.001f), v) / pow(l, v);
    const float4 colore = color0b * gain;
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 0, opacity, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelTMmeanlin
/* Colour length rescaled to (lum0 + 1) / (mean + 1), the mean lowered by a
 * signed square-root detail term. Differs from the processor: p[1][0]
 * itself as strength, and the direction is fast_normalize(colour + 0.001). */
__kernel void MP_calcPixelTMmeanlin(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float m = clamp(s.lumsum - s.lumdet, 0.0f, 1.0f);
    const float4 dir = MYNORMALIZE(color0b + (float4)(0.001f, 0.001f, 0.001f, 0.0f));
    const float4 colore = dir * ((lum0 + 1.0f) / (m + 1.0f) * strength) + color0b * (1.0f - strength);
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 0, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMmeanexp
/* Ratio of the pixel (plus an offset) to the local mean, raised to a power
 * that grows with the strength; 1 where the mean is 0. Differs from the
 * processor: p[1][0] itself as strength, v = strength x 0.999 + 0.001 in
 * place of (p[1][0] + 0.001) x 0.999. */
__kernel void MP_calcPixelTMmeanexp(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float v = strength * 0.999f + 0.001f;
    const float q = s.lumsum > 0.0f ? pow((v + lum0) * 0.75f / s.lumsum, 1.5f * v) : 1.0f;
    const float4 colore = color0b * q;
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 0, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMfattal
/* Attenuation of gradient-domain compression applied to the local mean m:
 * phi = (a / m)(m / a)^b with a the strength and b the mean absolute
 * difference + 0.05, mixed with 1 by the strength. Differs from the
 * processor: p[1][0] itself as strength, and phi is 0 also where the
 * strength is 0. */
__kernel void MP_calcPixelTMfattal(const uint sizex, const uint sizey, __global const ushort *source,
                                   __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float m = s.lumsum;
    const float phi = (m > 0.0f && strength > 0.0f) ? pow(m / strength, s.lumdist + 0.05f) * (strength / m) : 0.0f;
    const float4 colore = color0b * ((1.0f - strength) + phi * strength);
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 0, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMintense
/* A curve of the pixel's own luminance: gain (0.4 s + 0.1) x 1.5 / lum0
 * (0 for black), then the power 1.5 - lum0 per channel; the window only
 * feeds the edge protection. Differs from the processor: p[1][0] itself
 * as strength. */
__kernel void MP_calcPixelTMintense(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float q = lum0 > 0.0f ? (0.4f * strength + 0.1f) / lum0 * 1.5f : 0.0f;
    const float e = 1.5f - lum0;
    const float4 colore = (float4)(pow(color0b.x * q, e), pow(color0b.y * q, e), pow(color0b.z * q, e), 0.0f);
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 0, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMgradlum
/* Brightens towards 0.75 / (lum0 + 0.01) times the pixel by tm = 0.99 x
 * strength and blends with the unit-length colour by V = lumsum x lumdist /
 * (lum0 + 0.01). Differs from the processor: p[1][0] itself as strength,
 * the unit colour from fast_normalize (black stays black), and the edge
 * protection clamped to 0..1. */
__kernel void MP_calcPixelTMgradlum(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float P = 1.0f / (lum0 + 0.01f);
    const float V = P * s.lumsum * s.lumdist;
    const float tm = 0.99f * strength;
    const float4 unit = dot(color0b, color0b) > 0.0f ? MYNORMALIZE(color0b) : (float4)(0.0f);
    const float4 colore = unit * V + color0b * ((0.75f * tm * P + 1.0f - tm) * (1.0f - V));
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 1, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMconstgradlum
/* Factor ((1 - b) x 0.75 / (lumsum + 0.01) + b) mixed with 1 by the
 * strength, b the fourth root of the mean absolute difference. Differs
 * from the processor: p[1][0] itself as strength, and the edge protection
 * clamped to 0..1. */
__kernel void MP_calcPixelTMconstgradlum(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float b = sqrt(sqrt(s.lumdist));
    const float F = ((1.0f - b) * 0.75f / (s.lumsum + 0.01f) + b) * strength + (1.0f - strength);
    MP_finishTM(x, y, sizex, color0, color0b, color0b * F, lum0, s.lumdist * strength, 1, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMsigmoid
/* Logistic curve of the pixel's luminance shifted by the signed mean
 * difference to its surroundings; the half-normalised colour is scaled by
 * lum0 / v. Differs from the processor: p[1][0] itself as strength, the
 * curve's two exponentials and log2(1 + lum0) from the library (0 for
 * black), fast_normalize(colour + 0.001), and the edge protection clamped
 * to 0..1. */
__kernel void MP_calcPixelTMsigmoid(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float alpha = 4.0f * s.lumsigned;
    const float beta = 0.25f;
    const float sd = exp(alpha / beta);
    const float sx = 2.0f * log2(1.0f + lum0) - 1.0f;
    const float v = 1.0f / (1.0f + sd * exp(-(1.0f / beta) * sx));
    const float4 colorn = (MYNORMALIZE(color0b + (float4)(0.001f, 0.001f, 0.001f, 0.0f)) + color0b) * 0.5f;
    const float4 colore = color0b * (1.0f - strength) + colorn * (strength * lum0 / v);
    MP_finishTM(x, y, sizex, color0, color0b, colore, lum0, s.lumdist * strength, 1, opacity, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelTMlummeangrad
/* The inverse local mean raised (centre brighter) or lowered (centre
 * darker) by |signed mean difference|^(1 - strength / 2), mixed with 1 by
 * the strength; the edge protection reads the absolute mean difference.
 * Differs from the processor: p[1][0] itself as strength, the power
 * evaluated directly instead of read from a table, and the edge protection
 * clamped to 0..1. */
__kernel void MP_calcPixelTMlummeangrad(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_TM_PROLOGUE
    const float strength = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
    const MP_TMSums s = MP_calcTMwindow(x, y, lum0, sizex, sizey, source, params, 0);
    const float g = pow(fabs(s.lumsigned), 1.0f - 0.5f * strength);
    const float G = 1.0f / (s.lumsum + 0.01f) + (s.lumsigned >= 0.0f ? g : -g);
    const float F = G * strength + (1.0f - strength);
    MP_finishTM(x, y, sizex, color0, color0b, color0b * F, lum0, s.lumdist * strength, 1, opacity, dest, params);
}
#endif
#endif /* CL_COMPILE_ALG_TONEMAPPING */
