/*
 * Device side of the engine's pixel operators.
 *
 * The host (OpenCLManager::init) prepends a block of "#define" lines that
 * switch the layer-effect and geometry features on and leave out the kernels
 * whose device version is not used; then the text is built with
 * "-cl-mad-enable". Every kernel takes the same five arguments:
 *   0 sizex  image width
 *   1 sizey  rows held by the buffers (whole image, or one stripe with halo)
 *   2 source input RGB48, rows of sizex pixels
 *   3 dest   output RGB48, same layout
 *   4 params the uploaded MP_Params block
 * and computes, per work item (x, y), what the processor operator of the same
 * kernel name computes for that pixel.
 */

/* ------------------------------------------------------------------------ */
/* Switches                                                                 */
/* ------------------------------------------------------------------------ */

/* Algorithm groups that stay on the processor (weight maps, focus stacking,
 * tone mapping): left undefined. */
/* #define CL_COMPILE_ALG_HDR */
/* #define CL_COMPILE_ALG_FOCUS */
/* #define CL_COMPILE_ALG_TONEMAPPING */

#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2
#define USE_SPLINE_FROM_COEFFICIENT
/* #define MP_PANORAMA_VERTIKAL */
/* #define MP_TM_ALLOWDETAIL */

/* ------------------------------------------------------------------------ */
/* Macros and constants                                                     */
/* ------------------------------------------------------------------------ */

#define KERNEL_EXPONENT params->kernel_exponent
#define STRUCTTYPE __global
#define SPLINECALL v=MP_cubicSplineFromCoefficients(lum0, params);

#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize

#define DN_K1 1
#define DN_K2 2
#define DN_K3 2

#define HDR_WEIGHT_POWER 3.0f
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f
#define MP_EPSILON 0.001f

/* ------------------------------------------------------------------------ */
/* Parameter block: byte for byte the host's MP_Params (13768 bytes).       */
/* ------------------------------------------------------------------------ */

struct Params {
    int loopstep;                     /*     0 */
    float lumr, lumg, lumb;           /*     4 */
    float lummin, lummax;             /*    16 */
    float previewscalingfactor;       /*    24 */
    float kernel_exponent;            /*    28 */
    float anim_count;                 /*    32 */
    float gpu_loopstep_mulitplier;    /*    36 */
    float cpu_loopstep_mulitplier;    /*    40 */
    float unit_kernel_multiplier;     /*    44 */
    float tmedgeprotectexp;           /*    48 */
    float tmedgeprotectmul;           /*    52 */
    int panoramamode;                 /*    56 */
    int geometry_needed;              /*    60 */
    int geometry_addidx[MP_MAX_GEOMETRYSETS]; /* 64 */
    int geometry_addam;               /*   192 */
    int geometry_subidx[MP_MAX_GEOMETRYSETS]; /* 196 */
    int geometry_subam;               /*   324 */
    int width;                        /*   328 */
    int height;                       /*   332 */
    int y_offset;                     /*   336 */
    float a[7];                       /*   340 */
    float b[7];                       /*   368 */
    float c[7];                       /*   396 */
    float d[7];                       /*   424 */
    float xp[7];                      /*   452 */
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS]; /* 480 */
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];          /* 11744 */
    short lx_max;                     /* 13746 */
    int depthmapwidth;                /* 13748 */
    int depthmapheight;               /* 13752 */
    /* The host keeps a pointer here that no kernel reads; an 8-byte aligned
     * array keeps the offset (13760) and the size of the record. */
    ulong depthmap[1];                /* 13760 */
};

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
/* Curve, channel, blur and lens operators: shared pieces of their kernels.  */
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

/* ------------------------------------------------------------------------ */
/* Kernels, one per operator, in a fixed order.                             */
/*                                                                          */
/* A kernel's body is added together with its processor operator, so that   */
/* both are tested against each other. Until then the name below only       */
/* marks its place and guard: the kernel is absent from the program, its    */
/* creation fails and the kernel runner uses the processor.                 */
/* ------------------------------------------------------------------------ */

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

/* ------------------------------------------------------------------------ */
/* Artistic effects: foil relief and warp rays (wax paint shares the relief  */
/* light below; its kernel stays in its place further down the text).      */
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
#ifndef CL_DISABLE_PixelRotate
/* Geometry: rotation with twist and zoom about a centre. The device computes
 * sine and cosine where the processor reads its sine table, so the two differ
 * by the table's angle steps. Rows: 0 angle, 1 twist, 2 zoom, 3 centre,
 * 4 layer, 5 geometry. */
__kernel void MP_calcPixelRotate(const uint sizex, const uint sizey, __global const ushort *source,
                                 __global ushort *dest, STRUCTTYPE const struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey)
        return;
    const float W = (float)sizex;
    const float H = (float)sizey;
    const float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
    const float opacity = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 5, params);
    float4 colore = color0;
    if (opacity > 0.0f) {
        const float scale = clamp(params->previewscalingfactor, 0.01f, 1.0f);
        const float twist = (0.5f - MP_paramClamp(params->p[1][0], 0.0f, 1.0f)) * 0.01f / scale;
        const float zoom = MP_paramClamp(params->p[2][0], 0.0f, 1.0f) + 1.0f;
        const float cx = W * MP_paramClamp(params->p[3][0], 0.0f, 1.0f);
        const float cy = H * MP_paramClamp(params->p[3][1], 0.0f, 1.0f);
        const float dx = (float)x - cx;
        const float dy = (float)y - cy;
        const float len = sqrt(dx * dx + dy * dy) * 0.9995f / zoom;
        const float angle = (1.0f - MP_paramClamp(params->p[0][0], 0.0f, 1.0f) - 0.75f) * 6.2831855f
                            + atan2(dy, dx) + len * twist;
        const float sx = cx - sin(angle) * len;
        const float sy = cy + cos(angle) * len;
        if (sx >= 0.0f && sx < W && sy >= 0.0f && sy < H)
            colore = MP_tex2D16intBilinear(sx, sy, sizex, sizey, source);
        else
            colore = (float4)(0.0f);
    }
    MP_writeBlended(x, y, sizex, color0, colore, opacity, 4, dest, params);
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
