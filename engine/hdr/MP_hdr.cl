/* ------------------------------------------------------------------------ */
/* HDR weighting: the weight of a whole exposure is built; the weight maps  */
/* and focus measures wait under their algorithm switches.                  */
/* ------------------------------------------------------------------------ */

/* One weight for the whole exposure: 1 + slider x 65534, the slider held to
 * 0..1 and a non-finite value read as 0. The map has one 16-bit value a pixel. */
__kernel void MP_calcPixelHDRaverage(const uint sizex, const uint sizey, __global const ushort *source,
                                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    float v = params->p[2][0];
    v = isfinite(v) ? clamp(v, 0.0f, 1.0f) : 0.0f;
    dest[(size_t)y * sizex + x] = v > 0.0f ? (ushort)(int)(v * 65534.0f + 1.0f) : (ushort)1;
}

#if defined(CL_COMPILE_ALG_HDR) || defined(CL_COMPILE_ALG_FOCUS)
/* ------------------------------------------------------------------------ */
/* HDR weighting: one grey16 weight (1..65535) per pixel of an exposure.    */
/* The processor twins read their curves from tables over the 16-bit level;  */
/* the device evaluates the same curve at the level itself. Non-finite      */
/* parameter values read as 0, as on the processor. The destination holds   */
/* one value a pixel.                                                       */
/* ------------------------------------------------------------------------ */

typedef struct {
    float W;  /* exposure weight (2 p[2][0])^3 */
    float n;  /* day-night centre p[3][0] */
    float e;  /* level exponent p[5][0] */
    float bp; /* bilateral exponent (1 - p[1][0]) x factor + 0.001 */
} MP_HdrCommon;

float MP_hdrFinite(float v)
{
    return isfinite(v) ? v : 0.0f;
}

MP_HdrCommon MP_hdrCommon(STRUCTTYPE const struct Params *params, float bpFactor)
{
    MP_HdrCommon c;
    c.W = pow(2.0f * MP_hdrFinite(params->p[2][0]), 3.0f);
    c.n = MP_hdrFinite(params->p[3][0]);
    c.e = MP_hdrFinite(params->p[5][0]);
    c.bp = (1.0f - MP_hdrFinite(params->p[1][0])) * bpFactor + 0.001f;
    return c;
}

/* int(w x scale), held to +-65536 so that no sum of three products overflows. */
long MP_hdrLumWeight(float w, float scale)
{
    const float v = w * scale;
    if (!(v >= -65536.0f))
        return -65536;
    return v >= 65536.0f ? 65536 : (long)(int)v;
}

/* Weighted channel sum shifted right by 14, with the weights of `scale`. */
long MP_hdrLumSum(int x, int y, uint sizex, __global const ushort *source, float scale,
                  STRUCTTYPE const struct Params *params)
{
    const size_t at = ((size_t)y * sizex + x) * 3;
    return ((long)source[at] * MP_hdrLumWeight(params->lumr, scale) +
            (long)source[at + 1] * MP_hdrLumWeight(params->lumg, scale) +
            (long)source[at + 2] * MP_hdrLumWeight(params->lumb, scale)) >> 14;
}

/* The luminance index: low 16 bits of the sum with the 16383 scale. */
int MP_hdrLumIndex(int x, int y, uint sizex, __global const ushort *source, STRUCTTYPE const struct Params *params)
{
    return (int)(MP_hdrLumSum(x, y, sizex, source, 16383.0f, params) & 0xFFFF);
}

/* The sum held to 0..65535, for levels that index curves directly. */
int MP_hdrLumClamped(int x, int y, uint sizex, __global const ushort *source, float scale,
                     STRUCTTYPE const struct Params *params)
{
    return (int)clamp(MP_hdrLumSum(x, y, sizex, source, scale, params), (long)0, (long)65535);
}

int MP_hdrMaxChannel(int x, int y, uint sizex, __global const ushort *source)
{
    const size_t at = ((size_t)y * sizex + x) * 3;
    return max(max((int)source[at], (int)source[at + 1]), (int)source[at + 2]);
}

/* int(clamp(v, 0, 1) x 65534 + 1); NaN gives 1. */
ushort MP_hdrWeightCode(float v)
{
    if (!(v > 0.0f))
        return (ushort)1;
    return (ushort)(int)(fmin(v, 1.0f) * 65534.0f + 1.0f);
}

/* log2 as the processor forms it: ln(t) / ln(2). */
float MP_hdrLog2(float t)
{
    return log(t) / 0.69314718f;
}

#define MP_HDR_PIXEL_PROLOGUE                                                                                     \
    const int x = get_global_id(0);                                                                              \
    const int y = get_global_id(1);                                                                              \
    if (x >= (int)sizex || y >= (int)sizey)                                                                      \
        return;                                                                                                  \
    const MP_HdrCommon c = MP_hdrCommon(params, 1.99f);

/* --- neighbourhood members ---------------------------------------------- */
/* Radius r = p[0][0] x 50 x preview scaling x kernel multiplier, capped at  */
/* the family's largest radius, rounded down to a multiple of the sampling  */
/* step, at least 1; above 1 the window path runs, at 1 the cross path. The  */
/* window is cut at the image border (never wrapped), each row as wide as   */
/* the block's lx says.                                                     */

int MP_hdrTruncClamp(float v, int lo, int hi)
{
    if (!(v >= (float)lo))
        return lo;
    return v >= (float)hi ? hi : (int)v;
}

int2 MP_hdrWindow(STRUCTTYPE const struct Params *params)
{
    const float product = MP_hdrFinite(params->p[0][0]) * 50.0f * params->previewscalingfactor *
                          params->unit_kernel_multiplier;
    int r = MP_hdrTruncClamp(product, 0, MP_MAX_HDR_KERNELSIZE);
    const int s = max(1, MP_calcLoopstep(params->loopstep, r, fmax(params->gpu_loopstep_mulitplier, 1.0f)));
    r -= r % s;
    return (int2)(max(r, 1), s);
}

/* Rows y1..y2 of the window around row y, cut at the border. */
int2 MP_hdrWindowRows(int y, int r, uint sizey)
{
    return (int2)(y - r < 0 ? -y : -r, y + r >= (int)sizey - 1 ? (int)sizey - 1 - y : r);
}

/* Columns x1..x2 of window row ky around column x, cut at the border. */
int2 MP_hdrWindowCols(int x, int ky, uint sizex, STRUCTTYPE const struct Params *params)
{
    const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
    return (int2)(x - hw < 0 ? -x : -hw, x + hw >= (int)sizex - 1 ? (int)sizex - 1 - x : hw);
}

/* Spatial weight exp(-i / 65535), i = (kx^2 + ky^2) / r^2 (integer quotient). */
float MP_hdrSpatial(int kx, int ky, int r)
{
    return exp(-(float)min((kx * kx + ky * ky) / (r * r), 65535) * (1.0f / 65535.0f));
}

/* Clamped cross neighbours: (left, up, right, down). */
int4 MP_hdrCross(int x, int y, uint sizex, uint sizey)
{
    return (int4)(max(x - 1, 0), max(y - 1, 0), min(x + 1, (int)sizex - 1), min(y + 1, (int)sizey - 1));
}

int MP_hdrCurveCode(float v)
{
    return MP_hdrTruncClamp(v * 65535.0f, 0, 65535);
}

/* C[i] = int((i / 65535)^e x 65535). */
int MP_hdrCurve(int i, float e)
{
    return MP_hdrCurveCode(pow((float)i * (1.0f / 65535.0f), e));
}

/* I[d] = 1 / (|d| / 65535 + 0.001); 1000 at 0. */
float MP_hdrInverse(int d)
{
    d = abs(d);
    return d == 0 ? 1000.0f : 1.0f / ((float)d * (1.0f / 65535.0f) + 0.001f);
}

/* (1 - |n - j / 65535|) x W x k. */
float MP_hdrDayNight(int j, MP_HdrCommon c, float k)
{
    return (1.0f - fabs(c.n - (float)j * (1.0f / 65535.0f))) * c.W * k;
}

ushort MP_hdrEighthRootCode(float v)
{
    v = fmin(v, 1.0f);
    return MP_hdrWeightCode(sqrt(sqrt(sqrt(v))));
}

#define MP_HDR_WINDOW_PROLOGUE(bpFactor)                                                                          \
    const int x = get_global_id(0);                                                                              \
    const int y = get_global_id(1);                                                                              \
    if (x >= (int)sizex || y >= (int)sizey)                                                                      \
        return;                                                                                                  \
    const MP_HdrCommon c = MP_hdrCommon(params, bpFactor);                                                       \
    const int2 win = MP_hdrWindow(params);                                                                       \
    const int r = win.x;                                                                                         \
    const int s = win.y;                                                                                         \
    const int4 cr = MP_hdrCross(x, y, sizex, sizey);                                                             \
    const int2 rows = MP_hdrWindowRows(y, r, sizey);

/* Window loop: body sees sx, sy (the sample) and kx, ky (its offset). */
#define MP_HDR_FOR_WINDOW(...)                                                                                   \
    for (int ky = rows.x; ky <= rows.y; ky += s) {                                                               \
        const int2 cols = MP_hdrWindowCols(x, ky, sizex, params);                                                \
        for (int kx = cols.x; kx <= cols.y; kx += s) {                                                           \
            const int sx = x + kx;                                                                               \
            const int sy = y + ky;                                                                               \
            __VA_ARGS__                                                                                          \
        }                                                                                                        \
    }
#endif /* CL_COMPILE_ALG_HDR || CL_COMPILE_ALG_FOCUS */

#ifdef CL_COMPILE_ALG_HDR
/* Luminance entropy curve: x^e against the day-night centre. */
__kernel void MP_calcPixelFastHDRentropy(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_PIXEL_PROLOGUE
    const float v = pow((float)MP_hdrLumIndex(x, y, sizex, source, params) * (1.0f / 65535.0f), c.e);
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode((1.0f - fabs(c.n - v)) * (fabs(1.0f - v) * c.e * c.W));
}

/* Shannon term of the brightest channel. */
__kernel void MP_calcPixelFastHDRmaxentropy(const uint sizex, const uint sizey, __global const ushort *source,
                                            __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_PIXEL_PROLOGUE
    const float m = (float)MP_hdrMaxChannel(x, y, sizex, source);
    const float t = pow((0.999f * m + 0.001f) * (1.0f / 65535.0f), c.e);
    const float E = -t * MP_hdrLog2(t);
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode((1.0f - fabs(c.n - E)) * E * c.W);
}

/* Distance of a level from a point above white. */
float MP_hdrAbsDist(float level, MP_HdrCommon c)
{
    const float xl = level * (1.0f / 65535.0f);
    const float m = c.n * 0.5f + 1.0f;
    return (1.0f - fabs(c.n - xl)) * c.W * (fabs(m - xl) * c.e / m);
}

__kernel void MP_calcPixelFastHDRabsdist(const uint sizex, const uint sizey, __global const ushort *source,
                                         __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_PIXEL_PROLOGUE
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(MP_hdrAbsDist((float)MP_hdrLumIndex(x, y, sizex, source, params), c));
}

__kernel void MP_calcPixelFastHDRrgbabsdist(const uint sizex, const uint sizey, __global const ushort *source,
                                            __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_PIXEL_PROLOGUE
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(MP_hdrAbsDist((float)MP_hdrMaxChannel(x, y, sizex, source), c));
}

/* Local contrast of the curved luminance. */
__kernel void MP_calcPixelHDRlinear(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_WINDOW_PROLOGUE(1.99f)
    const int L0 = MP_hdrLumIndex(x, y, sizex, source, params);
    const int t = MP_hdrCurve(L0, c.e);
    float v;
    if (r > 1) {
        long u = 0;
        int m = 0;
        MP_HDR_FOR_WINDOW({
            const int d = abs(MP_hdrCurve(MP_hdrLumIndex(sx, sy, sizex, source, params), c.e) - t);
            u += MP_hdrCurveCode(pow((float)d * (1.0f / 65535.0f), c.bp));
            ++m;
        })
        v = (float)u * (1.0f / 65535.0f) * (1.0f - fabs(c.n - (float)t * (1.0f / 65535.0f))) / (float)m * c.W;
    } else {
        const int4 n4 = (int4)(MP_hdrLumIndex(cr.x, y, sizex, source, params), MP_hdrLumIndex(x, cr.y, sizex, source, params),
                               MP_hdrLumIndex(x, cr.w, sizex, source, params), MP_hdrLumIndex(cr.z, y, sizex, source, params));
        int sum = 0;
        for (int k = 0; k < 4; ++k) {
            const int ln = k == 0 ? n4.x : k == 1 ? n4.y : k == 2 ? n4.z : n4.w;
            sum += MP_hdrCurveCode(pow((float)abs(MP_hdrCurve(ln, c.e) - t) * (1.0f / 65535.0f), c.bp));
        }
        v = (float)sum * 6.103888e-5f * ((1.0f - fabs(c.n - (float)t * (1.0f / 65535.0f))) * c.W);
    }
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(fmin(v, 1.0f));
}

/* Weighted channel differences (colourfulness) against the day-night curve
 * of the luminance; weights of the 16384 scale. */
__kernel void MP_calcPixelFastHDRrgrbgb(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_PIXEL_PROLOGUE
    const size_t at = ((size_t)y * sizex + x) * 3;
    const long R = source[at], G = source[at + 1], B = source[at + 2];
    const long kr = MP_hdrLumWeight(params->lumr, 16384.0f);
    const long kg = MP_hdrLumWeight(params->lumg, 16384.0f);
    const long kb = MP_hdrLumWeight(params->lumb, 16384.0f);
    const long d = clamp(((long)abs(R - G) * kb + (long)abs(R - B) * kg + (long)abs(G - B) * kr) >> 14, (long)0, (long)65535);
    const long l = clamp((R * kr + G * kg + B * kb) >> 14, (long)0, (long)65535);
    const float pb = pow((float)d * (1.0f / 65535.0f), c.bp);
    const float dn = (1.0f - fabs(c.n - pow((float)l * (1.0f / 65535.0f), c.e))) * c.W;
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(pb * dn);
}

/* Chroma deviation relative to brightness. */
float MP_hdrChromaDev(int sx, int sy, int l, uint sizex, __global const ushort *source)
{
    const size_t at = ((size_t)sy * sizex + sx) * 3;
    return (float)((abs((int)source[at] - l) + abs((int)source[at + 1] - l) + abs((int)source[at + 2] - l)) >> 2);
}

__kernel void MP_calcPixelHDRlumrgb(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_WINDOW_PROLOGUE(1.99f)
    float sum = 0.0f, total = 0.0f, v;
    if (r > 1) {
        const size_t at = ((size_t)y * sizex + x) * 3;
        const float w = ((float)source[at] * params->lumr + (float)source[at + 1] * params->lumg +
                         (float)source[at + 2] * params->lumb) * (1.0f / 65535.0f);
        const float A = 1.0f / (w + 0.001f);
        const int wl = MP_hdrTruncClamp(w * 65535.0f, 0, 65535);
        MP_HDR_FOR_WINDOW({
            const int ln = MP_hdrLumClamped(sx, sy, sizex, source, 16384.0f, params);
            const float a = MP_hdrSpatial(kx, ky, r) * MP_hdrInverse(wl - ln);
            const int j = MP_hdrTruncClamp(A * MP_hdrChromaDev(sx, sy, ln, sizex, source), 0, 65535);
            sum += a * pow(4.0f * (float)j * (1.0f / 65535.0f), c.bp);
            total += a;
        })
        v = (1.0f - fabs(c.n - w)) * sum / total * c.W;
    } else {
        const int L0 = MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params);
        const float A = MP_hdrInverse(L0);
        const int2 at4[4] = {(int2)(x, cr.y), (int2)(cr.x, y), (int2)(cr.z, y), (int2)(x, cr.w)};
        for (int k = 0; k < 4; ++k) {
            const int ln = MP_hdrLumClamped(at4[k].x, at4[k].y, sizex, source, 16384.0f, params);
            const float a = MP_hdrInverse(L0 - ln);
            const int j = MP_hdrTruncClamp(A * MP_hdrChromaDev(at4[k].x, at4[k].y, ln, sizex, source), 0, 65535);
            sum += a * pow(4.0f * (float)j * (1.0f / 65535.0f), c.bp);
            total += a;
        }
        v = fmin(MP_hdrDayNight(L0, c, 1.0f) * sum / total, 1.0f);
    }
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(v);
}

/* Index of a log difference scaled by 524287 into Q: its low 19 bits; a
 * non-finite difference takes entry 0. */
int MP_hdrLogIndex(float scaled)
{
    if (!(fabs(scaled) < 2147483520.0f))
        return 0;
    return abs((int)scaled) & 524287;
}

/* Q[k] = ((k / 524287)^2)^bp; the square itself when bp is 1. */
float MP_hdrLogQ(int k, float bp)
{
    const float t = (float)k * 1.9073523e-6f;
    return fabs(1.0f - bp) <= 0.001f ? t * t : pow(t * t, bp);
}

/* Local log contrast. */
__kernel void MP_calcPixelHDRloglinear(const uint sizex, const uint sizey, __global const ushort *source,
                                       __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_WINDOW_PROLOGUE(1.999f)
    const float lc0 = pow((float)MP_hdrLumIndex(x, y, sizex, source, params) * (1.0f / 65535.0f), c.e);
    const float lg0 = log(lc0) * 1.44269504f;
    float sum = 0.0f, total = 0.0f, v;
    if (r > 1) {
        MP_HDR_FOR_WINDOW({
            const float lcn = pow((float)MP_hdrLumIndex(sx, sy, sizex, source, params) * (1.0f / 65535.0f), c.e);
            const float lgn = log(lcn) * 1.44269504f;
            const float a = MP_hdrSpatial(kx, ky, r) / (fabs(lc0 - lcn) + 0.001f);
            sum += a * MP_hdrLogQ(MP_hdrLogIndex((lgn - lg0) * 524287.0f), c.bp);
            total += a;
        })
        v = (1.0f - fabs(c.n - lc0)) * sum / total * c.W * 150.0f;
        v = v > 0.0f ? fmin(v, 1.0f) : 0.0f;
    } else {
        const int2 at4[4] = {(int2)(x, cr.y), (int2)(cr.x, y), (int2)(cr.z, y), (int2)(x, cr.w)};
        for (int k = 0; k < 4; ++k) {
            const float lcn = pow((float)MP_hdrLumIndex(at4[k].x, at4[k].y, sizex, source, params) * (1.0f / 65535.0f), c.e);
            const float D = fabs(log(lcn) * 1.44269504f - lg0);
            if (!isfinite(D))
                continue; /* no log difference next to black: no weight */
            const float a = 1.0f / (D + 0.001f);
            sum += a * MP_hdrLogQ(MP_hdrLogIndex(D * 524287.0f), c.bp);
            total += a;
        }
        v = total > 0.0f ? sum / total * (1.0f - fabs(c.n - lc0)) * c.W * 150.0f : 0.0f;
        v = fmin(v, 1.0f);
    }
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(sqrt(sqrt(v)));
}

/* Fourth-power contrast of the curved luminance. */
__kernel void MP_calcPixelHDRquadriclinear(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_WINDOW_PROLOGUE(1.99f)
    const int L0 = MP_hdrCurve(MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params), c.e);
    float sum = 0.0f, total = 0.0f;
    if (r > 1) {
        MP_HDR_FOR_WINDOW({
            const int d = abs(L0 - MP_hdrCurve(MP_hdrLumClamped(sx, sy, sizex, source, 16384.0f, params), c.e));
            const float a = MP_hdrSpatial(kx, ky, r) * MP_hdrInverse(d);
            sum += a * pow((float)d * (1.0f / 65535.0f), 4.0f * c.bp);
            total += a;
        })
    } else {
        const int2 at4[4] = {(int2)(x, cr.y), (int2)(cr.x, y), (int2)(cr.z, y), (int2)(x, cr.w)};
        for (int k = 0; k < 4; ++k) {
            const int d = abs(L0 - MP_hdrCurve(MP_hdrLumClamped(at4[k].x, at4[k].y, sizex, source, 16384.0f, params), c.e));
            sum += MP_hdrInverse(d) * pow((float)d * (1.0f / 65535.0f), 4.0f * c.bp);
            total += MP_hdrInverse(d);
        }
    }
    dest[(size_t)y * sizex + x] = MP_hdrEighthRootCode(sum * MP_hdrDayNight(L0, c, 150.0f) / total);
}

/* Brightest channel and saturation min / max x 65535 of a pixel. */
int2 MP_hdrSatLig(int sx, int sy, uint sizex, __global const ushort *source)
{
    const size_t at = ((size_t)sy * sizex + sx) * 3;
    const int mx = max(max((int)source[at], (int)source[at + 1]), (int)source[at + 2]);
    const int mn = min(min((int)source[at], (int)source[at + 1]), (int)source[at + 2]);
    return (int2)(mx, mx == 0 ? 0 : (int)((float)mn / (float)mx * 65535.0f));
}

/* Saturation and lightness differences. */
__kernel void MP_calcPixelHDRsatlig(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_WINDOW_PROLOGUE(1.99f)
    const int l0 = MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params);
    const int2 vs0 = MP_hdrSatLig(x, y, sizex, source);
    float sum = 0.0f, total = 0.0f;
    if (r > 1) {
        MP_HDR_FOR_WINDOW({
            const int2 vs = MP_hdrSatLig(sx, sy, sizex, source);
            const float a = MP_hdrInverse(l0 - MP_hdrLumClamped(sx, sy, sizex, source, 16384.0f, params)) *
                            MP_hdrSpatial(kx, ky, r);
            sum += a * (pow((float)abs(vs.x - vs0.x) * (1.0f / 65535.0f), c.bp) +
                        pow((float)abs(vs.y - vs0.y) * (1.0f / 65535.0f), c.bp));
            total += a;
        })
    } else {
        const int2 at5[5] = {(int2)(x, y), (int2)(x, cr.y), (int2)(cr.x, y), (int2)(cr.z, y), (int2)(x, cr.w)};
        for (int k = 0; k < 5; ++k) {
            const int2 vs = MP_hdrSatLig(at5[k].x, at5[k].y, sizex, source);
            const float a = MP_hdrInverse(l0 - MP_hdrLumClamped(at5[k].x, at5[k].y, sizex, source, 16384.0f, params)) *
                            MP_hdrSpatial(0, k == 0 ? 0 : 1, 1);
            sum += a * (pow((float)abs(vs.x - vs0.x) * (1.0f / 65535.0f), c.bp) +
                        pow((float)abs(vs.y - vs0.y) * (1.0f / 65535.0f), c.bp));
            total += a;
        }
    }
    const float v = sum * MP_hdrDayNight(l0, c, 10.0f) / total;
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(sqrt(fmin(v, 1.0f)));
}

/* One sample of the local entropy: the entropy term of its level plus the
 * difference term, through (2 g)^bp. */
float MP_hdrEntropyTerm(int ln, int d, float bp)
{
    const float xl = (float)ln * (1.0f / 65535.0f);
    const float h = -xl * MP_hdrLog2(0.999f * xl + 0.001f);
    const float g = clamp(h + pow((float)d * (1.0f / 65535.0f), 0.1f), 0.0f, 2.0f);
    const int j = (int)(g * 32767.5f);
    return pow(2.0f * (float)j * (1.0f / 65535.0f), bp);
}

/* Local entropy of the curved luminance. */
__kernel void MP_calcPixelHDRlumentropy(const uint sizex, const uint sizey, __global const ushort *source,
                                        __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_WINDOW_PROLOGUE(1.99f)
    const int L0 = MP_hdrCurve(MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params), c.e);
    float sum = 0.0f, total = 0.0f, v;
    if (r > 1) {
        MP_HDR_FOR_WINDOW({
            const int ln = MP_hdrCurve(MP_hdrLumClamped(sx, sy, sizex, source, 16384.0f, params), c.e);
            const int d = abs(L0 - ln);
            const float a = MP_hdrSpatial(kx, ky, r) * MP_hdrInverse(d);
            sum += a * MP_hdrEntropyTerm(ln, d, c.bp);
            total += a;
        })
        const int nLevel = MP_hdrTruncClamp(c.n * 65535.0f, -1000000000, 1000000000);
        v = (1.0f - (float)abs(nLevel - L0) * (1.0f / 65535.0f)) * sum / total * c.W;
    } else {
        const int2 at5[5] = {(int2)(x, y), (int2)(x, cr.y), (int2)(cr.x, y), (int2)(cr.z, y), (int2)(x, cr.w)};
        for (int k = 0; k < 5; ++k) {
            const int ln = MP_hdrCurve(MP_hdrLumClamped(at5[k].x, at5[k].y, sizex, source, 16384.0f, params), c.e);
            const int d = abs(L0 - ln);
            const float a = MP_hdrSpatial(0, k == 0 ? 0 : 1, 1) * MP_hdrInverse(d);
            sum += a * MP_hdrEntropyTerm(ln, d, c.bp);
            total += a;
        }
        v = MP_hdrDayNight(L0, c, 1.0f) * sum / total;
    }
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(fmin(v, 1.0f));
}

/* Distance of the level from mid-grey on a log scale. */
__kernel void MP_calcPixelFastHDRdistance(const uint sizex, const uint sizey, __global const ushort *source,
                                          __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_HDR_PIXEL_PROLOGUE
    const float xe = pow((float)MP_hdrLumIndex(x, y, sizex, source, params) * (1.0f / 65535.0f), c.e);
    const float v = pow(MP_hdrLog2(1.0f - fabs(0.5f - xe) * 2.0f + 1.0f), c.bp);
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode((1.0f - fabs(c.n - v)) * v * c.W);
}
#endif /* CL_COMPILE_ALG_HDR */

#ifdef CL_COMPILE_ALG_FOCUS
/* ------------------------------------------------------------------------ */
/* Focus stacking: a grey16 sharpness map per image of a focus series, the   */
/* gained window mean of a sharpness measure less a threshold that grows    */
/* with p[3][0]. The window is that of the HDR weighting (radius capped at  */
/* the family maximum, cut at the border) with every pixel visited, also at */
/* radius 1. The processor twins keep a plane of the measure and add runs  */
/* of it; the device computes the measure of every window pixel itself.    */
/* ------------------------------------------------------------------------ */

/* Image size in megapixels, of the whole image also inside a stripe. */
float MP_focusMegapixels(uint sizex, uint sizey, STRUCTTYPE const struct Params *params)
{
    return (float)sizex * MP_imageHeight(sizey, params) / 1000000.0f;
}

#define MP_FOCUS_PROLOGUE                                                                                         \
    const int x = get_global_id(0);                                                                              \
    const int y = get_global_id(1);                                                                              \
    if (x >= (int)sizex || y >= (int)sizey)                                                                      \
        return;                                                                                                  \
    const float W = pow(2.0f * MP_hdrFinite(params->p[2][0]), 3.0f);                                             \
    const int r = MP_hdrWindow(params).x;                                                                        \
    const int s = 1;                                                                                             \
    const int2 rows = MP_hdrWindowRows(y, r, sizey);

/* Deviation of the luminance from the window mean. */
__kernel void MP_calcPixelHDRfocusstacklin(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_FOCUS_PROLOGUE
    const float t = MP_hdrFinite(params->p[3][0]) * 0.13f;
    const long L0 = MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params);
    long S = 0, m = 0;
    MP_HDR_FOR_WINDOW({
        S += MP_hdrLumClamped(sx, sy, sizex, source, 16384.0f, params);
        ++m;
    })
    const long d = m * L0 - S;
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode((float)(d < 0 ? -d : d) / (65535.0f * (float)m) * W - t);
}

/* Mean absolute luminance difference to the window. */
__kernel void MP_calcPixelHDRfocusstacklum(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_FOCUS_PROLOGUE
    float t = MP_hdrFinite(params->p[3][0]) * 0.29f;
    const float mp = MP_focusMegapixels(sizex, sizey, params);
    if (mp > 1.0f)
        t /= pow(mp, 0.01f);
    const int L0 = MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params);
    long S = 0, m = 0;
    MP_HDR_FOR_WINDOW({
        S += abs(L0 - MP_hdrLumClamped(sx, sy, sizex, source, 16384.0f, params));
        ++m;
    })
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode((float)S / (65535.0f * (float)m) * W - t);
}

/* Sharpness measure of one pixel: type 0 cubic mean of channel-sum
 * differences to the 8 neighbours, 1 root mean square and 2 mean absolute
 * channel difference to the 4 cross neighbours, 3 mean absolute deviation
 * of 5 luminances from their mean; neighbours clamped to the image. */
float MP_focusMeasure(int type, int x, int y, uint sizex, uint sizey, __global const ushort *source,
                      STRUCTTYPE const struct Params *params)
{
    const int4 cr = MP_hdrCross(x, y, sizex, sizey);
    const size_t at = ((size_t)y * sizex + x) * 3;
    if (type == 0) {
        const int rws[3] = {cr.y, y, cr.w};
        const int cls[3] = {cr.x, x, cr.z};
        const int s0 = (int)source[at] + (int)source[at + 1] + (int)source[at + 2];
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (j == 1 && i == 1)
                    continue;
                const size_t q = ((size_t)rws[j] * sizex + cls[i]) * 3;
                const float d = (float)abs((int)source[q] + (int)source[q + 1] + (int)source[q + 2] - s0) / 65535.0f *
                                0.33333f;
                sum += d * d * d;
            }
        return sqrt(sum * 0.125f);
    }
    const int2 n4[4] = {(int2)(x, cr.y), (int2)(cr.x, y), (int2)(cr.z, y), (int2)(x, cr.w)};
    if (type == 3) {
        int l[5];
        l[0] = MP_hdrLumClamped(x, y, sizex, source, 16384.0f, params);
        for (int k = 0; k < 4; ++k)
            l[k + 1] = MP_hdrLumClamped(n4[k].x, n4[k].y, sizex, source, 16384.0f, params);
        const int g = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
        const int dev = abs(l[0] - g) + abs(l[1] - g) + abs(l[2] - g) + abs(l[3] - g) + abs(l[4] - g);
        return (float)dev / 65535.0f / 5.0f;
    }
    float sum = 0.0f;
    int asum = 0;
    for (int k = 0; k < 4; ++k) {
        const size_t q = ((size_t)n4[k].y * sizex + n4[k].x) * 3;
        for (int ch = 0; ch < 3; ++ch) {
            const int d = (int)source[q + ch] - (int)source[at + ch];
            const float f = (float)d / 65535.0f;
            sum += f * f;
            asum += abs(d);
        }
    }
    return type == 1 ? sqrt(sum / 12.0f) : (float)asum / 65535.0f / 12.0f;
}

/* The gained window mean of a measure less its threshold. */
void MP_focusTyped(int type, float factor, uint sizex, uint sizey, __global const ushort *source, __global ushort *dest,
                   STRUCTTYPE const struct Params *params)
{
    MP_FOCUS_PROLOGUE
    float t = MP_hdrFinite(params->p[3][0]) * 0.5f * factor;
    const float mp = MP_focusMegapixels(sizex, sizey, params);
    if (mp > 1.0f)
        t /= pow(mp, 0.08f);
    float total = 0.0f;
    int m = 0;
    MP_HDR_FOR_WINDOW({
        total += MP_focusMeasure(type, sx, sy, sizex, sizey, source, params);
        ++m;
    })
    dest[(size_t)y * sizex + x] = MP_hdrWeightCode(total / (float)m * W - t);
}

__kernel void MP_calcPixelHDRfocusstackrgb(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_focusTyped(3, 0.72f, sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelHDRfocusstackvar(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_focusTyped(2, 0.4f, sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelHDRfocusstackmse(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_focusTyped(1, 0.27f, sizex, sizey, source, dest, params);
}

__kernel void MP_calcPixelHDRfocusstackmce(const uint sizex, const uint sizey, __global const ushort *source,
                                           __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    MP_focusTyped(0, 0.14f, sizex, sizey, source, dest, params);
}
#endif /* CL_COMPILE_ALG_FOCUS */
