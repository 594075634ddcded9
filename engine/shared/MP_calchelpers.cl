/* ------------------------------------------------------------------------ */
/* Texel reads. Colours are float4 (red, green, blue, 0), channels / 65535.  */
/* ------------------------------------------------------------------------ */

float4 MP_tex2D16intNoClip(int x, int y, uint sizex, __global const ushort *source)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    return (float4)((float)source[i], (float)source[i + 1], (float)source[i + 2], 0.0f) * (1.0f / 65535.0f);
}

float4 MP_tex2D16intdiffNoClip(int x1, int y1, int x2, int y2, uint sizex, __global const ushort *source)
{
    const size_t i = ((size_t)y1 * sizex + (size_t)x1) * 3;
    const size_t j = ((size_t)y2 * sizex + (size_t)x2) * 3;
    const int4 d = (int4)((int)source[i] - (int)source[j], (int)source[i + 1] - (int)source[j + 1],
                          (int)source[i + 2] - (int)source[j + 2], 0);
    return convert_float4(d) * (1.0f / 65535.0f);
}

/* One horizontal wrap: columns left of 0 come from the right edge and the
 * other way round; rows are used as given. */
float4 MP_tex2D16intSeemless(int x, int y, uint sizex, uint sizey, __global const ushort *source)
{
    (void)sizey;
    if (x < 0)
        x += (int)sizex;
    else if (x >= (int)sizex)
        x -= (int)sizex;
    return MP_tex2D16intNoClip(x, y, sizex, source);
}

float4 MP_tex2D16intClip(int x, int y, uint sizex, uint sizey, __global const ushort *source)
{
    x = clamp(x, 0, (int)sizex - 1);
    y = clamp(y, 0, (int)sizey - 1);
    return MP_tex2D16intNoClip(x, y, sizex, source);
}

float4 MP_tex2D16intBilinear(float x, float y, uint sizex, uint sizey, __global const ushort *source)
{
    const float fx = floor(x);
    const float fy = floor(y);
    const int x0 = (int)fx;
    const int y0 = (int)fy;
    const float tx = x - fx;
    const float ty = y - fy;
    const float4 c00 = MP_tex2D16intClip(x0, y0, sizex, sizey, source);
    const float4 c10 = MP_tex2D16intClip(x0 + 1, y0, sizex, sizey, source);
    const float4 c01 = MP_tex2D16intClip(x0, y0 + 1, sizex, sizey, source);
    const float4 c11 = MP_tex2D16intClip(x0 + 1, y0 + 1, sizex, sizey, source);
    return mix(mix(c00, c10, tx), mix(c01, c11, tx), ty);
}

/* ------------------------------------------------------------------------ */
/* Curve from the coefficients the host computed before the run.            */
/* ------------------------------------------------------------------------ */

float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE const struct Params *params)
{
    int i = 1;
    for (int k = 6; k >= 2; --k) {
        if (x >= params->xp[k]) {
            i = k;
            break;
        }
    }
    const float t = x - params->xp[i];
    const float v = ((params->d[i] * t + params->c[i]) * t + params->b[i]) * t + params->a[i];
    return clamp(v, 0.0f, 1.0f);
}

#ifndef USE_SPLINE_FROM_COEFFICIENT
/* The curve built per call from its six points, as the processor's
 * MP_cubicSplineCPU builds it (natural spline over the inner x positions,
 * outer knots at -0.02, -0.01 and 1.01); with `clampit` the value is held
 * to 0..1. Only for builds without the host's coefficients. */
float MP_splineNonZero(float v)
{
    return v == 0.0f ? 0.001f : v;
}

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6, int clampit)
{
    (void)x1;
    (void)x6;
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    float a[7], b[7], c[7], d[7], xp[7], T[7], Ta[7], Tl[7], Tu[7], Tz[7];
    xp[0] = -0.02f;
    xp[1] = -0.01f;
    xp[2] = x2;
    xp[3] = x3;
    xp[4] = x4;
    xp[5] = x5;
    xp[6] = 1.01f;
    a[0] = b[0] = c[0] = d[0] = 0.0f;
    a[1] = y1;
    a[2] = y2;
    a[3] = y3;
    a[4] = y4;
    a[5] = y5;
    a[6] = y6;
    T[0] = 0.0f;
    for (int i = 1; i <= 5; ++i)
        T[i] = MP_splineNonZero(xp[i + 1] - xp[i]);
    for (int i = 2; i <= 5; ++i)
        Ta[i] = 3.0f * (a[i + 1] * T[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * T[i]) / (T[i] * T[i - 1]);
    Tl[1] = 1.0f;
    Tu[1] = 0.0f;
    Tz[1] = 0.0f;
    for (int i = 2; i <= 5; ++i) {
        Tl[i] = MP_splineNonZero(2.0f * (xp[i + 1] - xp[i - 1]) - T[i - 1] * Tu[i - 1]);
        Tu[i] = T[i] / Tl[i];
        Tz[i] = (Ta[i] - T[i - 1] * Tz[i - 1]) / Tl[i];
    }
    c[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        c[j] = Tz[j] - Tu[j] * c[j + 1];
        b[j] = (a[j + 1] - a[j]) / T[j] - T[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * T[j]);
    }
    b[6] = d[6] = 0.0f;
    int k = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= xp[i])
            k = i;
    const float t = x - xp[k];
    const float v = a[k] + b[k] * t + c[k] * t * t + d[k] * t * t * t;
    return clampit ? clamp(v, 0.0f, 1.0f) : v;
}
#endif /* USE_SPLINE_FROM_COEFFICIENT */

/* ------------------------------------------------------------------------ */
/* Colour spaces (hue 0..1), the formulas of the processor helpers.         */
/* ------------------------------------------------------------------------ */

float4 MP_RGBtoHSV(float4 c)
{
    float r = c.x, g = c.y, b = c.z;
    float K = 0.0f;
    if (g < b) {
        const float t = g;
        g = b;
        b = t;
        K = -1.0f;
    }
    if (r < g) {
        const float t = r;
        r = g;
        g = t;
        K = -1.0f / 3.0f - K;
    }
    const float chroma = r - (g <= b ? g : b);
    return (float4)(fabs(K + (g - b) / (6.0f * chroma + 1e-20f)), chroma / (r + 1e-20f), r, 0.0f);
}

float4 MP_HSVtoRGB(float4 c)
{
    const float h = c.x, s = c.y, v = c.z;
    if (s == 0.0f)
        return (float4)(v, v, v, 0.0f);
    const float h6 = h * 6.0f;
    const float fi = floor(h6);
    const float f = h6 - fi;
    int i = (int)fi % 6;
    if (i < 0)
        i += 6;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: return (float4)(v, t, p, 0.0f);
    case 1: return (float4)(q, v, p, 0.0f);
    case 2: return (float4)(p, v, t, 0.0f);
    case 3: return (float4)(p, q, v, 0.0f);
    case 4: return (float4)(t, p, v, 0.0f);
    default: return (float4)(v, p, q, 0.0f);
    }
}

float4 MP_RGBtoHSL(float4 c)
{
    const float r = c.x, g = c.y, b = c.z;
    const float mx = fmax(fmax(r, g), b);
    const float mn = fmin(fmin(r, g), b);
    const float L = (mx + mn) / 2.0f;
    if (mx == mn)
        return (float4)(0.0f, 0.0f, L, 0.0f);
    const float delta = mx - mn;
    const float S = L > 0.5f ? delta / (2.0f - mx - mn) : delta / (mx + mn);
    float H;
    if (mx == r)
        H = (g - b) / delta + (g < b ? 6.0f : 0.0f);
    else if (mx == g)
        H = (b - r) / delta + 2.0f;
    else
        H = (r - g) / delta + 4.0f;
    return (float4)(H / 6.0f, S, L, 0.0f);
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float4 MP_HSLtoRGB(float4 c)
{
    const float h = c.x, s = c.y, l = c.z;
    if (s == 0.0f)
        return (float4)(l, l, l, 0.0f);
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return (float4)(MP_hue2rgb(p, q, h + 1.0f / 3.0f), MP_hue2rgb(p, q, h), MP_hue2rgb(p, q, h - 1.0f / 3.0f), 0.0f);
}

/* ------------------------------------------------------------------------ */
/* Layer blend of the effect colour over the source colour.                 */
/* ------------------------------------------------------------------------ */

#ifdef TEST_LAYERMETHOD_V5

/* Modes 50..58 (HSV) and 60..68 (HSL); variant = mode - 50 or mode - 60. */
float4 MP_calcLayerMethodColourSpace(float4 o, float4 e, int variant, int hsl)
{
    const float4 a = hsl ? MP_RGBtoHSL(o) : MP_RGBtoHSV(o);
    const float4 b = hsl ? MP_RGBtoHSL(e) : MP_RGBtoHSV(e);
    float h = a.x, s = a.y, v = a.z;
    switch (variant) {
    case 0: h = b.x; break;
    case 1: s = b.y; break;
    case 2: h = b.x; s = b.y; break;
    case 3: v = b.z; break;
    case 4: s = sqrt(a.y * b.y); v = sqrt(a.z * b.z); break;
    case 5: v = fmin(a.z, b.z); break;
    case 6: v = fmax(a.z, b.z); break;
    case 7: s = fmin(a.y, b.y); break;
    case 8: s = fmax(a.y, b.y); break;
    default: break;
    }
    const float4 r = (float4)(h, s, v, 0.0f);
    return hsl ? MP_HSLtoRGB(r) : MP_HSVtoRGB(r);
}

float4 MP_calcLayerMethodOpacity(float4 color0, float4 colore, int type, float opacity)
{
    const float4 o = color0;
    const float4 e = colore;
    const float eps = 0.001f;
    const float4 one = (float4)(1.0f, 1.0f, 1.0f, 0.0f);
    const float4 third = (float4)(0.3333f, 0.3333f, 0.3333f, 0.0f);
    float4 r = e;
    switch (type) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    case 1: r = fmax(o, e); break;
    case 2: r = fmin(o, e); break;
    case 3: r = o * e; break;
    case 4: r = (o + e) * 0.5f; break;
    case 5: r = sqrt((o + e) * (o * e) * 0.5f); break;
    case 6: r = (e - o) * 2.0f + o; break;
    case 7: r = fabs(e - o); break;
    case 8: r = one - fabs(one - e - o); break;
    case 9: r = one - (one - o) * (one - e); break;
    case 10: r = o + e - 2.0f * o * e; break;
    case 11: r = select(e * e / (o + eps), o * o / (e + eps), isgreater(e, o)); break;
    case 12:
        r = select((sqrt(e) - e) * (2.0f * o - 1.0f) + e, (e - e * e) * (2.0f * o - 1.0f) + e,
                   islessequal(o, 0.5f));
        break;
    case 13: r = select(one - 2.0f * (one - o) * (one - e), 2.0f * o * e, islessequal(o, 0.5f)); break;
    case 14: r = e / (one - o + eps); break;
    case 15: r = one - (one - e) / (o + eps); break;
    case 16: r = o + e; break;
    case 17: r = o + e - one; break;
    case 18: r = 2.0f * o + e - one; break;
    case 19:
    case 21: {
        r = select(e / (2.0f * (one - o) + eps), one - (one - e) / (2.0f * o + eps), islessequal(o, 0.5f));
        if (type == 21)
            r = round(r);
        break;
    }
    case 20: {
        const float4 lo = 2.0f * o - one;
        const float4 hi = 2.0f * o;
        r = select(select(e, hi, isgreater(e, hi)), lo, isless(e, lo));
        break;
    }
    case 22: r = e * e / (one - o + eps); break;
    case 23: r = o * o / (fmax((float4)(0.0f), one - e) + eps); break;
    case 24: r = fmin(o, e) - fmax(o, e) + one; break;
    case 25: r = e / (o + eps); break;
    case 26: r = sqrt(e * e * e + o * o * o); break;
    case 27: r = sqrt((e * e + o * o) * 0.5f); break;
    case 28: r = e - (dot(e, third) - o) * 0.5f; break;
    case 29: r = e + (dot(e, third) - o) * 0.5f; break;
    case 30:
        r = dot(e, third) < 0.5f ? 2.0f * o * e : one - 2.0f * (one - o) * (one - e);
        break;
    case 31: r = (one - e) * e + o; break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 32: case 33: case 34: case 35: case 36: {
        const float q = dot(o, third);
        float w;
        if (type == 32) {
            w = 1.0f - q;
        } else if (type == 33) {
            w = 1.0f - fabs(0.5f - q) * 2.0f;
        } else if (type == 34) {
            w = q;
        } else {
            const float s = (fabs(q - o.x) + fabs(q - o.y) + fabs(q - o.z)) * 0.333f;
            if (type == 35) {
                const float t = (1.0f - s) * (1.0f - s);
                w = t * t;
            } else {
                w = sqrt(sqrt(s));
            }
        }
        r = (1.0f - w) * o + w * e;
        break;
    }
    case 37: r = (float4)(e.x, o.y, o.z, 0.0f); break;
    case 38: r = (float4)(o.x, e.y, o.z, 0.0f); break;
    case 39: r = (float4)(o.x, o.y, e.z, 0.0f); break;
    case 40: r = (float4)(o.x, e.y, e.z, 0.0f); break;
    case 41: r = (float4)(e.x, o.y, e.z, 0.0f); break;
    case 42: r = (float4)(e.x, e.y, o.z, 0.0f); break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 43: case 44: {
        const float q = dot(o, third);
        const float w = type == 43 ? (1.0f - q) * (1.0f - q) : q * q;
        r = (1.0f - w) * o + w * e;
        break;
    }
    case 45: r = fmin(o + e, one); break;
    case 46: r = fmin(o + e * (1.0f - dot(o, third)), one); break;
    case 47: r = fmin(e + fabs(e - o), one); break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
        r = MP_calcLayerMethodColourSpace(o, e, type - 50, 0);
        break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
        r = MP_calcLayerMethodColourSpace(o, e, type - 60, 1);
        break;
#endif
    default: break; /* 0 (normal) and the undefined modes: the effect stays */
    }
    r = mix(o, r, opacity);
    r = clamp(r, 0.0f, 1.0f);
    r.w = 0.0f;
    return r;
}

#endif /* TEST_LAYERMETHOD_V5 */

/* ------------------------------------------------------------------------ */
/* Geometry sets: soft shapes that limit where an effect acts.              */
/* A set is 8 values of a parameter row: type (1 additive, other non-zero   */
/* subtractive), half width and half height (fractions of the image),      */
/* hardness, shape, opacity, centre x and y (fractions of the image).       */
/* ------------------------------------------------------------------------ */

#ifdef TEST_GEOMETRYMETHOD_V2

float MP_calcGeometryMethodOpacity(int x, int y, uint sizex, uint sizey, int row, STRUCTTYPE const struct Params *params)
{
    (void)sizex;
    (void)sizey;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    const int n = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    if (n <= 0 || row < 0 || row >= MP_MAX_PARAMETER)
        return 1.0f;
    const float w = (float)params->width;
    const float h = (float)params->height;
    const float fx = (float)x;
    const float fy = (float)(y + params->y_offset); /* image row, also inside a stripe */
    __global const float *g = params->p[row];
    float add = -1.0f;
    float sub = -1.0f;
    int additive = 0;
    for (int s = 0; s < n; ++s) {
        __global const float *set = g + 8 * s;
        const float type = set[0];
        if (type == 0.0f)
            continue;
        const int isAdd = type == 1.0f;
        additive |= isAdd;
        const float cx = set[6] * w;
        float d = fabs(fx - cx);
        if (params->panoramamode)
            d = fmin(fmin(fabs(fx - w - cx), d), fabs(fx + w - cx));
        const float dx = d / (set[1] * w);
        const float dy = fabs(fy - set[7] * h) / (set[2] * h);
        if (!(dy <= 1.0f && dx < 1.0f))
            continue;
        const float softness = (1.0f - set[3]) * 1.999f + 0.001f;
        const float f = set[4] * 0.999f + 0.001f;
        const float shape = f < 0.5f ? f * 2.0f + 1.0f : ((f - 0.5f) * 8.0f) * ((f - 0.5f) * 8.0f) + 2.0f;
        const float sum = pow(dx, shape) + pow(dy, shape);
        if (!(sum <= 1.0f))
            continue;
        const float v = pow(1.0f - pow(sum, 1.0f / (shape * MP_GEOMETRY_SHARPNESS_EXP + 0.92f)), softness) * set[5];
        if (isAdd)
            add = fmax(add, v);
        else
            sub = fmax(sub, v);
    }
    if (add < 0.0f)
        add = additive ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return fmin(add, 1.0f);
#else
    (void)x;
    (void)y;
    (void)row;
    (void)params;
    return 1.0f;
#endif
}

#endif /* TEST_GEOMETRYMETHOD_V2 */

float4 MP_calcGeometryMethodBlend(float4 color0, float4 colore, float opacity)
{
    return mix(color0, colore, opacity);
}

float4 MP_calcGeometryMethod(int x, int y, uint sizex, uint sizey, int row, float4 color0, float4 colore,
                             STRUCTTYPE const struct Params *params)
{
    return mix(color0, colore, MP_calcGeometryMethodOpacity(x, y, sizex, sizey, row, params));
}

/* Sampling step of the big-radius kernels; twin of MP_calcLoopstepCPU. */
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    return loopstep + kernelsize / (int)divisor;
}

/* ------------------------------------------------------------------------ */
/* Pieces the kernels of several families share.                            */
/* ------------------------------------------------------------------------ */

/* Luminance weights of the block as a colour. */
float4 MP_lumWeights(STRUCTTYPE const struct Params *params)
{
    return (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
}

/* A slider value held to lo..hi, NaN read as lo (the processor's rule). */
float MP_paramClamp(float v, float lo, float hi)
{
    return isnan(v) ? lo : clamp(v, lo, hi);
}

/* Image height for positions given as fractions: the block's, or the
 * buffer's when the block has none. */
float MP_imageHeight(uint sizey, STRUCTTYPE const struct Params *params)
{
    return params->height > 0 ? (float)params->height : (float)sizey;
}

/* Radius and sampling step of a big-radius kernel (the device's step
 * multiplier), the radius held to 1..500 and trimmed to the step. */
int MP_bigRadius(float slider, int maxKernel, int *step, STRUCTTYPE const struct Params *params)
{
    int r = (int)clamp(slider * (float)maxKernel * params->previewscalingfactor * params->unit_kernel_multiplier,
                       0.0f, 500.0f);
    int s = MP_calcLoopstep(params->loopstep, r, fmax(params->gpu_loopstep_mulitplier, 1.0f));
    s = max(s, 1);
    r -= r % s;
    *step = s;
    return max(r, 1);
}

/* The window of a pixel on the processor's sampling grid, as the window
 * kernels walk it. First row offset of the window of row y: -r raised by
 * whole steps L until the row lies in the image, or in panorama mode -y
 * exactly when the window reaches above the top. */
int MP_windowFirstRow(int y, int r, int L, int panorama)
{
    if (panorama)
        return y - r < 0 ? -y : -r;
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1) + L - 1) / L) * L;
    return y1;
}

/* First and last column offsets of a window row of half-width hw around
 * column x, cut at the borders on the same grid; in panorama mode the
 * whole row (its columns wrap, MP_wrapColumn). */
int2 MP_windowColumns(int x, int hw, int L, int w, int panorama)
{
    int x1 = -hw, x2 = hw;
    if (!panorama) {
        if (x + x1 < 0)
            x1 += ((-(x + x1) + L - 1) / L) * L;
        x2 = min(hw, w - 1 - x);
    }
    return (int2)(x1, x2);
}

/* Column xx taken into 0..w-1. */
int MP_wrapColumn(int xx, int w)
{
    xx %= w;
    return xx < 0 ? xx + w : xx;
}

/* Final layer, opacity and geometry blend, clamp and write. */
void MP_writeBlended(int x, int y, uint sizex, float4 color0, float4 colore, float opacity, int layerRow,
                     __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    colore = MP_calcLayerMethodOpacity(color0, colore, (int)params->p[layerRow][0], params->p[layerRow][1] * 0.01f);
    colore = MP_calcGeometryMethodBlend(color0, colore, opacity);
    colore = clamp(colore, 0.0f, 1.0f) * 65535.0f;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    dest[i] = (ushort)(int)colore.x;
    dest[i + 1] = (ushort)(int)colore.y;
    dest[i + 2] = (ushort)(int)colore.z;
}

/* ------------------------------------------------------------------------ */
/* Kernels, one per operator, family by family (each family's part of the   */
/* text lies beside its processor operators).                               */
/*                                                                          */
/* A kernel's body is added together with its processor operator, so that   */
/* both are tested against each other. Until then the name below only       */
/* marks its place and guard: the kernel is absent from the program, its    */
/* creation fails and the kernel runner uses the processor.                 */
/* ------------------------------------------------------------------------ */
