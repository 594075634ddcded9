/* ------------------------------------------------------------------------ */
/* Exposure synthesis                                                       */
/* ------------------------------------------------------------------------ */

/* A value 0..1 stored as a 16-bit code, truncated; NaN stores 0. */
ushort MP_exposeStore01(float v)
{
    v = isnan(v) ? 0.0f : clamp(v, 0.0f, 1.0f);
    return (ushort)(int)(v * 65535.0f);
}

/* Brightens or darkens along the luminance, keeping the channel ratios:
 * c x (L + 0.001)^(x - 1) plus the lift or minus the cut. The power comes
 * from the processor's own table (argument 5, MP_fillSyntheticExposeTable)
 * at trunc((L + 0.001) x 65535), held to 0..65535 (NaN reads entry 0): a
 * look-up per pixel instead of a power, which a processor device evaluates
 * many times slower. */
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global const ushort *source,
                                                 __global ushort *dest, STRUCTTYPE const struct Params *params,
                                                 __global const float *power)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float v = MP_paramClamp(params->p[0][0], 0.0f, 1.0f);
    const int brighten = v > 0.5f;
    const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float offset = brighten ? d * 0.5f : d * 0.125f;
    const float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
    const float L = c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
    const float t = (L + 0.001f) * 65535.0f;
    const float f = power[t > 0.0f ? (t >= 65535.0f ? 65535 : (int)t) : 0];
    const float4 r = brighten ? f * c + offset : f * c - offset;
    const size_t at = ((size_t)y * sizex + x) * 3;
    dest[at] = MP_exposeStore01(r.x);
    dest[at + 1] = MP_exposeStore01(r.y);
    dest[at + 2] = MP_exposeStore01(r.z);
}

/* Moves the image from the exposure value p[0][0] to p[1][0]: c^k per
 * channel with k = (1.5 - p1)^1.3 / (1.5 - p0)^1.3, both values held to
 * 0..1 so that k is always defined. The processor reads the same curve
 * from a 16-bit table. */
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global const ushort *source,
                                          __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float c = pow(1.0f - MP_paramClamp(params->p[1][0], 0.0f, 1.0f) + 0.5f, 1.3f);
    const float d = pow(1.0f - MP_paramClamp(params->p[0][0], 0.0f, 1.0f) + 0.5f, 1.3f);
    const float k = c * (1.0f / d);
    const float4 s = MP_tex2D16intNoClip(x, y, sizex, source);
    const size_t at = ((size_t)y * sizex + x) * 3;
    dest[at] = MP_exposeStore01(MYPOW(s.x, k));
    dest[at + 1] = MP_exposeStore01(MYPOW(s.y, k));
    dest[at + 2] = MP_exposeStore01(MYPOW(s.z, k));
}

/* Black and white point: every channel stretched between lummin and lummax.
 * Twin of the processor's point table; with lummax <= lummin the factor is 0
 * and the kernel writes black (the processor keeps the image there). */
__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global const ushort *source,
                                  __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float lo = params->lummin;
    const float d = params->lummax - lo;
    const float f = d > 0.0f ? 1.0f / d : 0.0f;
    const size_t at = ((size_t)y * sizex + x) * 3;
    for (int c = 0; c < 3; ++c) {
        const float v = clamp(((float)source[at + c] * (1.0f / 65535.0f) - lo) * f, 0.0f, 1.0f);
        dest[at + c] = (ushort)(int)(v * 65535.0f);
    }
}

#ifndef CL_DISABLE_PixelLocalWhitebalance
/* Automatic local white balance: the weighted mean colour of the pixel's
 * neighbourhood (distance weight exp(-d^2 / 2k^2) times the range weight
 * 1 / (|luminance difference| + 0.001)) gives per-channel gains that lower
 * the channels dominating the neighbourhood. Rows: 0 radius, 1 strength,
 * 2 layer mode and opacity, 3 geometry. The processor twin reads its
 * weights from tables; the device computes them. */
__kernel void MP_calcPixelLocalWhitebalance(const uint sizex, const uint sizey, __global const ushort *source,
                                            __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int w = (int)sizex;
    const int h = (int)sizey;
    if (x >= w || y >= h)
        return;
    const float radiusSlider = isfinite(params->p[0][0]) ? clamp(params->p[0][0], 0.0f, 1.0f) : 0.0f;
    int k = (int)(radiusSlider * (float)MP_MAX_WH_KERNELSIZE * params->previewscalingfactor
                  * params->unit_kernel_multiplier);
    k = clamp(k, 0, MP_MAX_WH_KERNELSIZE);
    const int L = max(1, MP_calcLoopstep(params->loopstep, k, fmax(1.0f, params->gpu_loopstep_mulitplier)));
    k = max(1, k - k % L);
    const float strength = isfinite(params->p[1][0]) ? clamp(params->p[1][0], 0.0f, 1.0f) : 0.0f;
    const float s = strength * 0.45f;
    const int wr = (int)(params->lumr * 16384.0f);
    const int wg = (int)(params->lumg * 16384.0f);
    const int wb = (int)(params->lumb * 16384.0f);
    const size_t at = ((size_t)y * sizex + x) * 3;
    const float4 c0 = (float4)(source[at], source[at + 1], source[at + 2], 0.0f) * (1.0f / 65535.0f);
    float opacityGeo = 1.0f;
    if (params->geometry_needed > 0) {
        opacityGeo = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params);
        if (opacityGeo <= 0.0f) {
            dest[at] = (ushort)(int)(c0.x * 65535.0f);
            dest[at + 1] = (ushort)(int)(c0.y * 65535.0f);
            dest[at + 2] = (ushort)(int)(c0.z * 65535.0f);
            return;
        }
    }
    const int l0 = (wr * source[at] + wg * source[at + 1] + wb * source[at + 2]) >> 14;
    const float inv2k2 = 1.0f / (2.0f * (float)k * (float)k);
    const int panorama = params->panoramamode != 0;
    const int y2 = min(k, h - 1 - y);
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int dy = MP_windowFirstRow(y, k, L, panorama); dy <= y2; dy += L) {
        const int2 cols = MP_windowColumns(x, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, k), L, w, panorama);
        for (int dx = cols.x; dx <= cols.y; dx += L) {
            const int xx = panorama ? MP_wrapColumn(x + dx, w) : x + dx;
            const size_t n = ((size_t)(y + dy) * sizex + xx) * 3;
            const int l1 = (wr * source[n] + wg * source[n + 1] + wb * source[n + 2]) >> 14;
            const float weight = exp(-(float)(dx * dx + dy * dy) * inv2k2)
                / ((float)abs(l1 - l0) * (1.0f / 65535.0f) + 0.001f);
            sw += weight;
            sr += (float)source[n] * weight;
            sg += (float)source[n + 1] * weight;
            sb += (float)source[n + 2] * weight;
        }
    }
    float4 result = c0;
    if (sw > 0.0f) {
        const float mr = (float)(int)(sr / sw) * (1.0f / 65535.0f);
        const float mg = (float)(int)(sg / sw) * (1.0f / 65535.0f);
        const float mb = (float)(int)(sb / sw) * (1.0f / 65535.0f);
        const float ar = mr * mr, ag = mg * mg, ab = mb * mb;
        const float M = fmax(fmax(ar, ag), ab);
        const float f = M > 0.0f ? 1.0f / M : 0.0f;
        const float nr = ar * f, ng = ag * f, nb = ab * f;
        const float b = (nr + ng + nb) * 0.33333f + 1.0f;
        result.x = ((b - nr) * (b - nr) * s + (1.0f - s)) * c0.x;
        result.y = ((b - ng) * (b - ng) * s + (1.0f - s)) * c0.y;
        result.z = ((b - nb) * (b - nb) * s + (1.0f - s)) * c0.z;
    }
    const int mode = isfinite(params->p[2][0]) ? (int)clamp(params->p[2][0], -1.0f, 1000.0f) : 0;
    const float opacity = isfinite(params->p[2][1]) ? clamp(params->p[2][1], 0.0f, 100.0f) * 0.01f : 0.0f;
    if (params->geometry_needed > 0 || mode > 0 || opacity < 1.0f) {
        result = MP_calcLayerMethodOpacity(c0, result, mode, opacity);
        result = mix(c0, result, opacityGeo);
    }
    result = clamp(result, 0.0f, 1.0f);
    dest[at] = (ushort)(int)(result.x * 65535.0f);
    dest[at + 1] = (ushort)(int)(result.y * 65535.0f);
    dest[at + 2] = (ushort)(int)(result.z * 65535.0f);
}
#endif
#ifndef CL_DISABLE_PixelColorIntensity
/* Colour intensity: each channel bent by (ln(c + 1))^e / (ln 2)^e, the three
 * results scaled back to the former channel sum, weighted by the masking
 * curve (coefficients from the host). The processor reads the curve from a
 * table at trunc(c x 65535); the kernel evaluates it there too. */
__kernel void MP_calcPixelColorIntensity(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float s = params->p[0][0];
    s = isfinite(s) ? clamp(s, 0.0f, 1.0f) : 0.0f;
    const float e = s >= 0.5f ? 10.0f * (s - 0.375f) : 10.0f * (s * 0.25f);
    const float inv = 1.0f / pow(0.69314718f, e);
    const size_t at = ((size_t)y * sizex + x) * 3;
    float4 c;
    c.x = (float)source[at] * (1.0f / 65535.0f) * 0.999f + 0.001f;
    c.y = (float)source[at + 1] * (1.0f / 65535.0f) * 0.999f + 0.001f;
    c.z = (float)source[at + 2] * (1.0f / 65535.0f) * 0.999f + 0.001f;
    c.w = 0.0f;
    const float4 q = floor(c * 65535.0f) * (1.0f / 65535.0f);
    const float aR = pow(log(q.x + 1.0f), e) * inv;
    const float aG = pow(log(q.y + 1.0f), e) * inv;
    const float aB = pow(log(q.z + 1.0f), e) * inv;
    const float sum = aR + aG + aB;
    const float J = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
    const float4 t = (float4)(fmin(1.0f, aR * J), fmin(1.0f, aG * J), fmin(1.0f, aB * J), 0.0f);
    const float L = c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
    const float K = MP_cubicSplineFromCoefficients(floor(L * 65535.0f) * (1.0f / 65535.0f), params);
    float4 r = (1.0f - K) * c + K * t;
    float op = params->p[2][1];
    op = isfinite(op) ? clamp(op, 0.0f, 100.0f) * 0.01f : 0.0f;
    float mode = params->p[2][0];
    mode = isfinite(mode) ? clamp(mode, 0.0f, 68.0f) : 0.0f;
    r = MP_calcLayerMethodOpacity(c, r, (int)mode, op);
    if (params->geometry_needed > 0) {
        const float w = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params);
        r = w > 0.0f ? mix(c, r, w) : c;
    }
    dest[at] = (ushort)(int)(clamp(r.x, 0.0f, 1.0f) * 65535.0f);
    dest[at + 1] = (ushort)(int)(clamp(r.y, 0.0f, 1.0f) * 65535.0f);
    dest[at + 2] = (ushort)(int)(clamp(r.z, 0.0f, 1.0f) * 65535.0f);
}
#endif
