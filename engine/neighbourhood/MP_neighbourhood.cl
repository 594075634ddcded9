/* ------------------------------------------------------------------------ */
/* Neighbourhood: denoise, sharpen and highlights. Chromatic aberration,    */
/* colour clouds and banding are built; colour denoise, flatten denoise and */
/* sharpen wait under their guards.                                         */
/* ------------------------------------------------------------------------ */

/* Edge-stopping window sums of the colour-cloud and banding kernels around
 * (x, y): spatial weight exp(-(dx^2 + dy^2) / r^2) over the inverse of the
 * absolute difference of float luminances (+ 0.01). Returns the weighted
 * colour sum with the weight sum in w, the weighted difference in *sd. */
float4 MP_dnWindowSums(int x, int y, float l0, uint sizex, uint sizey, __global const ushort *source,
                       STRUCTTYPE const struct Params *params, float *sd)
{
    int step = 1;
    const int r = MP_bigRadius(MP_paramClamp(params->p[0][0], 0.0f, 1.0f), MP_MAX_BL_KERNELSIZE, &step, params);
    const float r2 = (float)r * (float)r;
    const float4 lw = MP_lumWeights(params);
    float4 sum = (float4)(0.0f);
    float swd = 0.0f;
    for (int dy = -r; dy <= r; dy += step) {
        const int yy = y + dy;
        if (yy < 0 || yy >= (int)sizey)
            continue;
        const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r);
        for (int dx = -hw; dx <= hw; dx += step) {
            const int xx = x + dx;
            if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                continue;
            const float4 c = MP_tex2D16intSeemless(xx, yy, sizex, sizey, source);
            const float d = fabs(dot(c, lw) - l0);
            const float w = exp(-(float)(dx * dx + dy * dy) / r2) / (d + 0.01f);
            sum += (float4)(c.x, c.y, c.z, 1.0f) * w;
            swd += d * w;
        }
    }
    *sd = swd;
    return sum;
}

/* The edge-stopping mean colour of the window of the colour-cloud and
 * banding kernels and its spread (the weighted mean difference x 32, held
 * to 1); 0 when the window holds no weight. */
int MP_dnCloudMean(int x, int y, float lum0, uint sizex, uint sizey, __global const ushort *source,
                   STRUCTTYPE const struct Params *params, float4 *mean, float *spread)
{
    float sd = 0.0f;
    const float4 sum = MP_dnWindowSums(x, y, lum0, sizex, sizey, source, params, &sd);
    if (!(sum.w > 0.0f))
        return 0;
    *mean = (float4)(sum.x, sum.y, sum.z, 0.0f) / sum.w;
    *spread = fmin(sd / sum.w * 32.0f, 1.0f);
    return 1;
}

#ifndef CL_DISABLE_PixelChromaticAberration
/* A pixel whose colour differs strongly from its neighbours of similar
 * brightness moves towards its grey luminance. Differs from the processor:
 * float luminances and colour differences, the exact absolute luminance
 * difference, and the spatial weight exp(-(dx^2 + dy^2) / r^2). */
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global const ushort *source,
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
        const float slider = MP_paramClamp(params->p[0][0], 0.0f, 1.0f);
        const int r = clamp((int)(slider * (float)MP_MAX_CA_KERNELSIZE * params->previewscalingfactor
                                  * params->unit_kernel_multiplier), 1, 500);
        const float r2 = (float)r * (float)r;
        const float4 lw = MP_lumWeights(params);
        const float l0 = dot(color0, lw);
        float sw = 0.0f, sd = 0.0f;
        for (int dy = -r; dy <= r; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r);
            for (int dx = -hw; dx <= hw; ++dx) {
                const int xx = x + dx;
                if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                    continue;
                const float4 c = MP_tex2D16intSeemless(xx, yy, sizex, sizey, source);
                const float w = exp(-(float)(dx * dx + dy * dy) / r2) / (fabs(dot(c, lw) - l0) + 0.05f);
                const float4 d = fabs(color0 - c);
                sw += w;
                sd += (d.x + d.y + d.z) * w;
            }
        }
        const float power = MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 20.0f;
        const float v = sw > 0.0f ? clamp((sd / sw * 0.3333f - 0.02f) * power, 0.0f, 1.0f) : 0.0f;
        colore = mix(color0, (float4)(l0, l0, l0, 0.0f), v);
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 2, dest, params);
}
#endif


#ifndef CL_DISABLE_PixelColorClouds
/* Edge-stopping mean taken where the surroundings are flat, then rescaled
 * to the pixel's luminance. Differs from the processor: spatial weight
 * exp(-(dx^2 + dy^2) / r^2), float luminances, and the restore clamps the
 * colour to 0.001..1 and divides by its luminance without a constant. */
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global const ushort *source,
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
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        float4 m;
        float spread;
        if (MP_dnCloudMean(x, y, lum0, sizex, sizey, source, params, &m, &spread)) {
            const float e = MP_paramClamp(params->p[1][0], 0.0f, 1.0f) * 1.95f + 0.05f;
            const float a = pow(pow(spread, e), 2.0f);
            float4 c = clamp(a * color0 + (1.0f - a) * m, 0.001f, 1.0f);
            c = c * (lum0 / dot(c, lw));
            float v = 1.0f;
            SPLINECALL
            colore = mix(color0, c, v);
        }
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
/* The colour-cloud scheme without the luminance restore and with a milder
 * response. Differs from the processor: spatial weight
 * exp(-(dx^2 + dy^2) / r^2) and float luminances. */
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global const ushort *source,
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
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        float4 m;
        float spread;
        if (MP_dnCloudMean(x, y, lum0, sizex, sizey, source, params, &m, &spread)) {
            const float e = 0.05f + 1.45f * MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
            const float a = pow(spread, e);
            const float4 c = a * color0 + (1.0f - a) * m;
            float v = 1.0f;
            SPLINECALL
            colore = mix(color0, c, v);
        }
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

/* ======================================================================== */
/* Neighbourhood: smoothing and contrast. Channel and edge-preserving       */
/* smoothing, veiling glare, chroma balance, local contour, colour contrast, */
/* colour and sky smoothing, image bloom. The processor twins read their     */
/* weights from tables over a 16-bit luminance plane; these bodies weigh a   */
/* sample by exp(-d^2 / r^2) and by the inverse of the difference of float   */
/* luminances. Rows as on the processor.                                     */
/* ======================================================================== */
#if !defined(CL_DISABLE_PixelChannelSmooth) || !defined(CL_DISABLE_PixelImageSmooth) \
    || !defined(CL_DISABLE_PixelVeilingGlare) || !defined(CL_DISABLE_PixelLocalContour) \
    || !defined(CL_DISABLE_PixelColorContrast) || !defined(CL_DISABLE_PixelColorSmooth) \
    || !defined(CL_DISABLE_PixelSkySmooth) || !defined(CL_DISABLE_PixelImageBloom) \
    || !defined(CL_DISABLE_PixelBalanceChroma)
/* A slider value made safe: NaN reads lo, the rest is held to lo..hi. */
float MP_nbhSlider(float v, float lo, float hi)
{
    return isfinite(v) ? clamp(v, lo, hi) : (isnan(v) ? lo : (v > 0.0f ? hi : lo));
}

/* Radius of a window operator (held to 1..500 on the step grid) and its step. */
int MP_nbhRadius(float slider, STRUCTTYPE const struct Params *params, int *step)
{
    int r = (int)(MP_nbhSlider(slider, 0.0f, 1.0f) * (float)MP_MAX_BL_KERNELSIZE * params->previewscalingfactor
                  * params->unit_kernel_multiplier);
    r = clamp(r, 0, MP_MAX_BL_KERNELSIZE);
    const int L = max(1, MP_calcLoopstep(params->loopstep, r, fmax(1.0f, params->gpu_loopstep_mulitplier)));
    *step = L;
    return max(1, r - r % L);
}

float MP_nbhLum(float4 c, STRUCTTYPE const struct Params *params)
{
    return c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
}

float4 MP_nbhRead(__global const ushort *source, size_t at)
{
    return (float4)(source[at], source[at + 1], source[at + 2], 0.0f) * (1.0f / 65535.0f);
}

/* Bilateral sums over the window of (x, y), its radius and step from the
 * radius slider of row 0 (MP_nbhRadius): each sample weighs
 * exp(-(dx^2 + dy^2) / r^2) / (|L - L0| + eps); returns the weighted colour
 * sum and adds to *sw the weights, to *sl the weighted luminances and, for
 * e > 0, to *sp the weighted |L - L0|^e. Rows cut at the top and bottom,
 * columns cut or (panorama) wrapped; each row's columns held to +-r. */
float4 MP_nbhBilateral(int x, int y, int w, int h, __global const ushort *source,
                       STRUCTTYPE const struct Params *params, float eps, float e, float l0, float *sw, float *sl,
                       float *sp)
{
    int L;
    const int r = MP_nbhRadius(params->p[0][0], params, &L);
    const int panorama = params->panoramamode != 0;
    const float invR2 = 1.0f / ((float)r * (float)r);
    const int y2 = min(r, h - 1 - y);
    float4 sc = (float4)(0.0f);
    for (int dy = MP_windowFirstRow(y, r, L, panorama); dy <= y2; dy += L) {
        const int2 cols = MP_windowColumns(x, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r), L, w, panorama);
        for (int dx = cols.x; dx <= cols.y; dx += L) {
            const int xx = panorama ? MP_wrapColumn(x + dx, w) : x + dx;
            const float4 c = MP_nbhRead(source, ((size_t)(y + dy) * (size_t)w + (size_t)xx) * 3);
            const float l = MP_nbhLum(c, params);
            const float d = fabs(l - l0);
            const float weight = exp(-(float)(dx * dx + dy * dy) * invR2) / (d + eps);
            *sw += weight;
            *sl += weight * l;
            if (e > 0.0f)
                *sp += weight * pow(d, e);
            sc += weight * c;
        }
    }
    return sc;
}

/* Layer mode and opacity of the combo row, the geometry opacity, clamp and
 * the truncating write. */
void MP_nbhStore(__global ushort *dest, size_t at, float4 c0, float4 result, int layerRow, float opacityGeo,
                 STRUCTTYPE const struct Params *params)
{
    const int mode = (int)MP_nbhSlider(params->p[layerRow][0], 0.0f, 1000.0f);
    const float opacity = MP_nbhSlider(params->p[layerRow][1], 0.0f, 100.0f) * 0.01f;
    if (params->geometry_needed > 0 || mode > 0 || opacity < 1.0f) {
        result = MP_calcLayerMethodOpacity(c0, result, mode, opacity);
        result = mix(c0, result, opacityGeo);
    }
    result = clamp(result, 0.0f, 1.0f);
    dest[at] = (ushort)(int)(result.x * 65535.0f);
    dest[at + 1] = (ushort)(int)(result.y * 65535.0f);
    dest[at + 2] = (ushort)(int)(result.z * 65535.0f);
}

/* The geometry opacity of (x, y); a pixel outside is written back and 0 returned. */
float MP_nbhGeometry(int x, int y, uint sizex, uint sizey, int row, __global const ushort *source,
                     __global ushort *dest, size_t at, STRUCTTYPE const struct Params *params)
{
    if (params->geometry_needed <= 0)
        return 1.0f;
    const float t = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, row, params);
    if (t <= 0.0f) {
        dest[at] = source[at];
        dest[at + 1] = source[at + 1];
        dest[at + 2] = source[at + 2];
    }
    return t;
}
#endif

#ifndef CL_DISABLE_PixelChannelSmooth
/* Channel smoothing: the bilateral mean mixed into each channel by its share
 * (rows 1..3); rows 4 combo, 5 geometry. */
__kernel void MP_calcPixelChannelSmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 5, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float4 c0 = MP_nbhRead(source, at);
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    const float4 sc = MP_nbhBilateral(x, y, (int)sizex, (int)sizey, source, params, 0.05f, 0.0f,
                                      MP_nbhLum(c0, params), &sw, &sl, &sp);
    float4 result = c0;
    if (sw > 0.0f) {
        const float4 share = (float4)(MP_nbhSlider(params->p[1][0], 0.0f, 1.0f), MP_nbhSlider(params->p[2][0], 0.0f, 1.0f),
                                      MP_nbhSlider(params->p[3][0], 0.0f, 1.0f), 0.0f);
        result = c0 * (1.0f - share) + sc / sw * share;
    }
    MP_nbhStore(dest, at, c0, result, 4, t, params);
}
#endif
#ifndef CL_DISABLE_PixelImageSmooth
/* Edge-preserving smoothing: the mean held back by the weighted |d|^e and
 * applied by the masking curve (rows 1 sharpness, 2 curve, 3 combo, 4 geometry). */
__kernel void MP_calcPixelImageSmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 4, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float e = (MP_nbhSlider(params->p[1][0], 0.0f, 1.0f) * 0.999f + 0.001f) * 2.0f;
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    const float4 sc = MP_nbhBilateral(x, y, (int)sizex, (int)sizey, source, params, 0.05f, e, l0, &sw, &sl, &sp);
    float4 result = c0;
    if (sw > 0.0f) {
        const float s = sp / sw;
        const float m = MP_cubicSplineFromCoefficients(l0, params);
        result = m * ((1.0f - s) * sc / sw + s * c0) + (1.0f - m) * c0;
    }
    MP_nbhStore(dest, at, c0, result, 3, t, params);
}
#endif
#ifndef CL_DISABLE_PixelVeilingGlare
/* Veiling glare: each channel moves away from its bilateral mean by
 * |c - mean|^(1 - s/2), mixed by the strength s and the masking curve
 * (rows 1 strength, 2 curve, 3 combo, 4 geometry). */
__kernel void MP_calcPixelVeilingGlare(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 4, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float s = MP_nbhSlider(params->p[1][0], 0.0f, 1.0f);
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    const float4 sc = MP_nbhBilateral(x, y, (int)sizex, (int)sizey, source, params, 0.01f, 0.0f, l0, &sw, &sl, &sp);
    float4 result = c0;
    if (sw > 0.0f) {
        const float4 mu = sc / sw;
        const float4 d = fabs(c0 - mu);
        const float ex = 1.0f - s * 0.5f;
        const float4 g = (float4)(d.x > 0.0f ? pow(d.x, ex) : 0.0f, d.y > 0.0f ? pow(d.y, ex) : 0.0f,
                                  d.z > 0.0f ? pow(d.z, ex) : 0.0f, 0.0f);
        const float4 n = (float4)(mu.x > c0.x ? c0.x - g.x : c0.x + g.x, mu.y > c0.y ? c0.y - g.y : c0.y + g.y,
                                  mu.z > c0.z ? c0.z - g.z : c0.z + g.z, 0.0f);
        const float4 m = clamp((1.0f - s) * c0 + s * n, 0.0f, 1.0f);
        const float J = MP_cubicSplineFromCoefficients(l0, params);
        result = J * m + (1.0f - J) * c0;
    }
    MP_nbhStore(dest, at, c0, result, 3, t, params);
}
#endif
#ifndef CL_DISABLE_PixelLocalContrast
/* Local contrast (neighbourhood filters): pushes the luminance away from
 * its bilateral mean by (|d|)^(4|d| + 1) x k and scales the channels by
 * the luminance ratio. Differs from the processor: no denoise step and no
 * detail mask, the mean taken directly from the source luminance with the
 * weight exp(-(dx^2 + dy^2) / r^2) / (|difference| + 0.01), a linear
 * strength k = (p[1][0] - 0.25) x 5, and only the masking curve (row 2)
 * as weight. Rows: 0 radius, 1 strength, 2 curve, 3 layer, 4 geometry. */
__kernel void MP_calcPixelLocalContrast(const uint sizex, const uint sizey, __global const ushort *source,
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
        const float k = (MP_paramClamp(params->p[1][0], 0.0f, 1.0f) - 0.25f) * 5.0f;
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        const float r2 = (float)r * (float)r;
        float sum = 0.0f, total = 0.0f;
        for (int dy = -r; dy <= r; dy += step) {
            const int yy = y + dy;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r);
            for (int dx = -hw; dx <= hw; dx += step) {
                int xx = x + dx;
                if (params->panoramamode) {
                    xx %= (int)sizex;
                    if (xx < 0)
                        xx += (int)sizex;
                } else if (xx < 0 || xx >= (int)sizex) {
                    continue;
                }
                const float ln = dot(MP_tex2D16intNoClip(xx, yy, sizex, source), lw);
                const float w = exp(-(float)(dx * dx + dy * dy) / r2) / (fabs(ln - lum0) + 0.01f);
                sum += w * ln;
                total += w;
            }
        }
        const float mu = total > 0.0f ? sum / total : lum0;
        const float d = lum0 - mu;
        const float ad = fmin(fabs(d), 1.0f);
        const float a = k * pow(ad, ad * 4.0f + 1.0f);
        const float q = (d < 0.0f ? lum0 - a : lum0 + a) / (lum0 + 0.001f);
        colore = clamp(color0 * q, 0.0f, 1.0f);
        float v;
        SPLINECALL
        colore = mix(color0, colore, v);
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelBalanceChroma
/* Chroma balance: N iterations pull each channel by its square and restore
 * the luminance; a log-power tone step restores the channel sum, clamped
 * to 0..1 (rows 0 strength, 1 iterations, 2 curve, 3 combo, 4 geometry). */
__kernel void MP_calcPixelBalanceChroma(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 4, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float slider = MP_nbhSlider(params->p[0][0], 0.0f, 1.0f);
    const int n = (int)(MP_nbhSlider(params->p[1][0], 0.0f, 1.0f) * 19.0f + 0.1f) + 1;
    const float a = slider * 0.1f;
    const float e = (slider * 0.1f * 1.5f * (float)n / 20.0f + 0.5f - 0.375f) * 10.0f;
    const float h = 1.0f / pow(log(2.0f), e);
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    const float f = fmin(l0 * 15.0f, 1.0f);
    float4 c = c0;
    for (int i = 0; i < n; ++i) {
        const float lambda = MP_nbhLum(c, params);
        float4 q = c * c + 0.001f;
        q.w = 0.0f;
        const float alpha = sqrt(fmax(1.0f - lambda, 0.0f) / dot(q, q)) * a;
        const float4 nn = fmax(c - alpha * q, 0.001f);
        const float ln = MP_nbhLum(nn, params);
        const float rho = ln > 0.0f ? lambda * f / ln : 0.0f;
        c = (1.0f - f) * c + nn * rho;
        c.w = 0.0f;
    }
    const float4 Q = (float4)(pow(log(c.x + 1.0f), e), pow(log(c.y + 1.0f), e), pow(log(c.z + 1.0f), e), 0.0f) * h;
    const float qs = Q.x + Q.y + Q.z;
    const float v = qs > 0.0f ? (c.x + c.y + c.z) / qs : 1.0f;
    const float4 tone = clamp(Q * v, 0.0f, 1.0f);
    const float W = MP_cubicSplineFromCoefficients(l0, params);
    MP_nbhStore(dest, at, c0, (1.0f - W) * c0 + W * tone, 3, t, params);
}
#endif
#ifndef CL_DISABLE_PixelLocalContour
/* Local contour: g = |L0 - mean| x 20 s, each channel g c^2 + c, weighted
 * by the masking curve (rows 1 strength, 2 curve, 3 combo, 4 geometry). */
__kernel void MP_calcPixelLocalContour(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 4, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float s = (MP_nbhSlider(params->p[1][0], 0.0f, 1.0f) - 0.5f) * 3.0f;
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    MP_nbhBilateral(x, y, (int)sizex, (int)sizey, source, params, 0.01f, 0.0f, l0, &sw, &sl, &sp);
    const float mean = sw > 0.0f ? sl / sw : l0;
    const float g = fabs(l0 - mean) * 20.0f * s;
    const float4 n = clamp(g * c0 * c0 + c0, 0.0f, 1.0f);
    const float J = MP_cubicSplineFromCoefficients(l0, params);
    MP_nbhStore(dest, at, c0, J * n + (1.0f - J) * c0, 3, t, params);
}
#endif
#ifndef CL_DISABLE_PixelColorContrast
/* Colour contrast: per channel the target mean x h + (1 - h) x L0 plus or
 * minus s |c - mean|^(4 |c - mean| + 1), scaled by c / (L0 + 0.001)
 * (rows 1 strength, 2 curve, 3 combo, 4 geometry). */
float MP_colorContrastChannel(float c, float mu, float l, float h, float s)
{
    const float d = c - mu;
    const float ad = fabs(d);
    const float p = ad > 0.0f ? pow(ad, ad * 4.0f + 1.0f) * s : 0.0f;
    const float a = mu * h + (1.0f - h) * l + (d >= 0.0f ? p : -p);
    return clamp(a * c / (l + 0.001f), 0.0f, 1.0f);
}

__kernel void MP_calcPixelColorContrast(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 4, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float s = (MP_nbhSlider(params->p[1][0], 0.0f, 1.0f) - 0.25f) * 8.0f;
    const float h = s / 7.0f;
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    const float4 sc = MP_nbhBilateral(x, y, (int)sizex, (int)sizey, source, params, 0.01f, 0.0f, l0, &sw, &sl, &sp);
    float4 result = c0;
    if (sw > 0.0f) {
        const float4 mu = sc / sw;
        const float4 n = (float4)(MP_colorContrastChannel(c0.x, mu.x, l0, h, s),
                                  MP_colorContrastChannel(c0.y, mu.y, l0, h, s),
                                  MP_colorContrastChannel(c0.z, mu.z, l0, h, s), 0.0f);
        const float J = MP_cubicSplineFromCoefficients(l0, params);
        result = J * n + (1.0f - J) * c0;
    }
    MP_nbhStore(dest, at, c0, result, 3, t, params);
}
#endif
#if !defined(CL_DISABLE_PixelColorSmooth) || !defined(CL_DISABLE_PixelSkySmooth)
/* Colour smoothing, also the program of the sky smoothing: the mean held
 * back by the weighted |d|^e, gated by (1 - dev / 3)^24 of the deviation of
 * the window's colour direction from the target colour of row 2 (rows
 * 1 sharpness, 3 combo, 4 geometry). */
void MP_colorSmoothPixel(const uint sizex, const uint sizey, __global const ushort *source, __global ushort *dest,
                         STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 4, source, dest, at, params);
    if (t <= 0.0f)
        return;
    const float e = (MP_nbhSlider(params->p[1][0], 0.0f, 1.0f) * 0.999f + 0.001f) * 2.0f;
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    const float4 sc = MP_nbhBilateral(x, y, (int)sizex, (int)sizey, source, params, 0.05f, e, l0, &sw, &sl, &sp);
    float4 result = c0;
    if (sw > 0.0f) {
        const float hb = sp / sw;
        const float4 sm = (1.0f - hb) * (sc / sw) + hb * c0;
        const float4 target = normalize((float4)(MP_nbhSlider(params->p[2][2], 0.0f, 1.0f) + 0.001f,
                                                 MP_nbhSlider(params->p[2][3], 0.0f, 1.0f) + 0.001f,
                                                 MP_nbhSlider(params->p[2][4], 0.0f, 1.0f) + 0.001f, 0.0f));
        const float4 n = normalize((float4)(sc.x + 0.001f, sc.y + 0.001f, sc.z + 0.001f, 0.0f));
        const float dev = fabs(target.x - n.x) + fabs(target.y - n.y) + fabs(target.z - n.z);
        const int idx = clamp((int)((1.0f - dev * 0.33333f) * 65535.0f), 0, 65535);
        const float g = pow((float)idx * (1.0f / 65535.0f), 24.0f);
        result = sm * g + (1.0f - g) * c0;
    }
    MP_nbhStore(dest, at, c0, result, 3, t, params);
}
#endif
#ifndef CL_DISABLE_PixelDeNoiseColor
/* The colour of the edge-stopping mean at the pixel's luminance. Differs
 * from the processor: the radius r0 itself with the step min(r0, 4), the
 * spatial weight exp(-(dx^2 + dy^2) / r^2), float luminances, no constant
 * in the luminance ratio and no limit before the intensity blend. */
__kernel void MP_calcPixelDeNoiseColor(const uint sizex, const uint sizey, __global const ushort *source,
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
        const float slider = MP_paramClamp(params->p[0][0], 0.0f, 1.0f);
        const int r = clamp((int)(slider * (float)MP_MAX_DN_KERNELSIZE / 3.0f * params->previewscalingfactor
                                  * params->unit_kernel_multiplier), 1, 500);
        const int step = min(r, 4);
        const float r2 = (float)r * (float)r;
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        float4 sum = (float4)(0.0f);
        for (int dy = -r; dy <= r; dy += step) {
            const int yy = y + dy;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r);
            for (int dx = -hw; dx <= hw; dx += step) {
                const int xx = x + dx;
                if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                    continue;
                const float4 c = MP_tex2D16intSeemless(xx, yy, sizex, sizey, source);
                const float w = exp(-(float)(dx * dx + dy * dy) / r2) / (fabs(dot(c, lw) - lum0) + 0.001f);
                sum += (float4)(c.x, c.y, c.z, 1.0f) * w;
            }
        }
        if (sum.w > 0.0f) {
            const float s = MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
            const float4 m = (float4)(sum.x, sum.y, sum.z, 0.0f) / sum.w;
            const float f = lum0 / dot(m, lw) * s;
            const float4 c = f * m + (1.0f - s) * color0;
            float v = 1.0f;
            SPLINECALL
            colore = mix(color0, c, v);
        }
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseFlatten
/* Where the window's luminance is flat the pixel is scaled towards the
 * window's plain mean luminance. Differs from the processor: float
 * luminances, the pixel's luminance replaced by 0.001 only when it is not
 * above 0, and no limit on the scaled colour before the mask blend. */
__kernel void MP_calcPixelDeNoiseFlatten(const uint sizex, const uint sizey, __global const ushort *source,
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
        const int r = MP_bigRadius(MP_paramClamp(params->p[0][0], 0.0f, 1.0f), MP_MAX_DN_KERNELSIZE, &step, params);
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        float n = 0.0f, sd = 0.0f, sl = 0.0f;
        for (int dy = -r; dy <= r; dy += step) {
            const int yy = y + dy;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r);
            for (int dx = -hw; dx <= hw; dx += step) {
                const int xx = x + dx;
                if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                    continue;
                const float l1 = dot(MP_tex2D16intSeemless(xx, yy, sizex, sizey, source), lw);
                n += 1.0f;
                sd += fabs(lum0 - l1);
                sl += l1;
            }
        }
        if (n > 0.0f) {
            const float e = 0.01f + 1.49f * MP_paramClamp(params->p[1][0], 0.0f, 1.0f);
            const float a = pow(fmin(sd / n * 16.0f, 1.0f), e);
            const float q = (sl / n) / (lum0 > 0.0f ? lum0 : 0.001f);
            const float4 c = color0 * (q * (1.0f - a) + a);
            float v = 1.0f;
            SPLINECALL
            colore = mix(color0, c, v);
        }
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 3, dest, params);
}
#endif

#ifndef CL_DISABLE_PixelColorSmooth
__kernel void MP_calcPixelColorSmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                      __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_colorSmoothPixel(sizex, sizey, source, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelSkySmooth
__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_colorSmoothPixel(sizex, sizey, source, dest, params);
}
#endif
#ifndef CL_DISABLE_PixelImageBloom
/* Gains of a light of the given temperature in kelvin: the squares of the
 * 0..255 channels of a black-body approximation, over 255 (the processor's
 * MP_kelvinToRGBGains). */
float4 GetRGBFromTemperatur(float T)
{
    const float x = pow(T, -1.5f);
    const float y = log(T);
    const float r = T >= 800.0f ? 56100000.0f * x + 148.0f : 36.09f * y - 2204.0f;
    const float g = T > 6500.0f ? 35200000.0f * x + 184.0f : 100.04f * y - 623.6f;
    const float b = 194.18f * y - 1448.6f;
    const float4 u = clamp((float4)(r, g, b, 0.0f), 0.0f, 255.0f) * (1.0f / 255.0f);
    return u * u;
}

/* Image bloom: the mean luminance of the window (weights exp(-d^2 / r^2))
 * becomes a glow that keeps the pixel's colour where it is bright, tinted
 * by the temperature, squared and mixed by the strength and the masking
 * curve (rows 1 strength, 2 temperature, 3 curve, 4 combo, 5 geometry). */
__kernel void MP_calcPixelImageBloom(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float t = MP_nbhGeometry(x, y, sizex, sizey, 5, source, dest, at, params);
    if (t <= 0.0f)
        return;
    int L;
    const int r = MP_nbhRadius(params->p[0][0], params, &L);
    const float s = MP_nbhSlider(params->p[1][0], 0.0f, 1.0f) * 0.5f;
    const float4 gains = GetRGBFromTemperatur(MP_nbhSlider(params->p[2][0], 0.0f, 1.0f) * 15500.0f + 1000.0f);
    const float v = 1.0f + (gains.x + gains.y + gains.z) * 0.33333f;
    const float4 c0 = MP_nbhRead(source, at);
    const float l0 = MP_nbhLum(c0, params);
    /* Spatial weights only: an infinite range epsilon. */
    float sw = 0.0f, sl = 0.0f, sp = 0.0f;
    const int panorama = params->panoramamode != 0;
    const float invR2 = 1.0f / ((float)r * (float)r);
    const int w = (int)sizex, h = (int)sizey;
    const int y2 = min(r, h - 1 - y);
    for (int dy = MP_windowFirstRow(y, r, L, panorama); dy <= y2; dy += L) {
        const int2 cols = MP_windowColumns(x, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, r), L, w, panorama);
        for (int dx = cols.x; dx <= cols.y; dx += L) {
            const int xx = panorama ? MP_wrapColumn(x + dx, w) : x + dx;
            const float weight = exp(-(float)(dx * dx + dy * dy) * invR2);
            sw += weight;
            sl += weight * MP_nbhLum(MP_nbhRead(source, ((size_t)(y + dy) * (size_t)w + (size_t)xx) * 3), params);
        }
    }
    float4 result = c0;
    if (sw > 0.0f) {
        const float avg = sl / sw;
        const float q = sqrt(fmax(l0, 0.0f));
        const float a = q / (l0 + 0.001f);
        const float4 X = (a * c0 + (1.0f - q)) * avg * (v - gains);
        const float4 bloom = 1.7f * X * X * s + (1.0f - s) * c0;
        const float m = MP_cubicSplineFromCoefficients(l0, params);
        result = (1.0f - m) * c0 + m * bloom;
    }
    MP_nbhStore(dest, at, c0, result, 4, t, params);
}
#endif
/* ======================================================================== */
#ifndef CL_DISABLE_PixelSharpen
/* Each pixel's luminance stretched within the range of its 3 x 3
 * neighbourhood, the channels scaled alike. Differs from the processor:
 * float luminances of the source colours, the range halved in float, and
 * a small epsilon added to the centre luminance in the divisor. */
__kernel void MP_calcPixelSharpen(const uint sizex, const uint sizey, __global const ushort *source,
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
        const float4 lw = MP_lumWeights(params);
        const float lum0 = dot(color0, lw);
        float lo = lum0, hi = lum0;
        for (int dy = -1; dy <= 1; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= (int)sizey)
                continue;
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx;
                if (!params->panoramamode && (xx < 0 || xx >= (int)sizex))
                    continue;
                const float l = dot(MP_tex2D16intSeemless(xx, yy, sizex, sizey, source), lw);
                lo = fmin(lo, l);
                hi = fmax(hi, l);
            }
        }
        if (hi - lo > 0.0f && lum0 > 0.0f) {
            const float s = MP_paramClamp(params->p[0][0], 0.0f, 1.0f);
            const float w = fmin((hi - lo) * 20.0f, 1.0f);
            const float ratio = (lum0 - lo * 0.5f) / ((hi * 0.5f - lo * 0.5f + 0.5f) * (lum0 + 1.0e-6f));
            const float f = (ratio * w + (1.0f - w)) * s + (1.0f - s);
            const float4 c = color0 * f;
            float v = 1.0f;
            SPLINECALL
            colore = mix(color0, c, v);
        }
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 2, dest, params);
}
#endif
