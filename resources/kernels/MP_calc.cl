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

/* MP_calcPixelColorSpaceConversion: body comes with its processor operator. */

/* MP_calcPixelSyntheticExposePicture: body comes with its processor operator. */

/* MP_calcPixelReExposePicture: body comes with its processor operator. */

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

#ifndef CL_DISABLE_PixelChromaticAberration
/* MP_calcPixelChromaticAberration: body comes with its processor operator. */
#endif

#ifndef CL_DISABLE_PixelPencilPaint
/* MP_calcPixelPencilPaint: body comes with its processor operator. */
#endif

#ifndef CL_DISABLE_PixelColorClouds
/* MP_calcPixelColorClouds: body comes with its processor operator. */
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
/* MP_calcPixelDeNoiseBanding: body comes with its processor operator. */
#endif

#ifndef CL_DISABLE_PixelPlastics
/* MP_calcPixelPlastics: body comes with its processor operator. */
#endif

#ifndef CL_DISABLE_PixelWarp
/* MP_calcPixelWarp: body comes with its processor operator. */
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
    float p0 = params->p[0][0];
    p0 = isfinite(p0) ? clamp(p0, 0.0f, 1.0f) : 0.0f;
    int r0 = (int)(p0 * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    r0 = clamp(r0, 0, 500);
    const int div = max(1, (int)params->gpu_loopstep_mulitplier);
    const int step = max(1, r0 / div + params->loopstep);
    int r = r0 - r0 % step;
    if (r < 1)
        r = 1;
    const float inv_r2 = 1.0f / (float)(r * r);
    int y1 = -r;
    while (y + y1 < 0)
        y1 += step;
    const int y2 = y + r < h - 1 ? r : h - 1 - y;
    float sq = 0.0f, sd = 0.0f;
    for (int ky = y1; ky <= y2; ky += step) {
        const int lx = min((int)params->lx[500 + ky], 500);
        int x1 = -lx;
        int x2 = lx;
        if (params->panoramamode == 0) {
            while (x + x1 < 0)
                x1 += step;
            if (x + lx >= w - 1)
                x2 = w - 1 - x;
        }
        for (int kx = x1; kx <= x2; kx += step) {
            int sx = x + kx;
            sx = sx % w;
            if (sx < 0)
                sx += w;
            const float4 n = MP_tex2D16intNoClip(sx, y + ky, sizex, source);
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
/* MP_calcPixelColorEnhance */
#endif
#ifndef CL_DISABLE_PixelArtworkEnhance
/* MP_calcPixelArtworkEnhance */
#endif
#ifndef CL_DISABLE_PixelOilpaint
/* MP_calcPixelOilpaint */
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
/* MP_calcPixelDeNoiseVariance */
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
    int y1 = -k;
    if (!panorama) {
        if (y + y1 < 0)
            y1 += ((-(y + y1) + L - 1) / L) * L;
    } else if (y - k < 0) {
        y1 = -y;
    }
    const int y2 = min(k, h - 1 - y);
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int dy = y1; dy <= y2; dy += L) {
        const int hw = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, k);
        int x1 = -hw, x2 = hw;
        if (!panorama) {
            if (x + x1 < 0)
                x1 += ((-(x + x1) + L - 1) / L) * L;
            x2 = min(hw, w - 1 - x);
        }
        for (int dx = x1; dx <= x2; dx += L) {
            int xx = x + dx;
            if (panorama) {
                xx %= w;
                if (xx < 0)
                    xx += w;
            }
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
#ifndef CL_DISABLE_PixelComicPaint
/* MP_calcPixelComicPaint */
#endif
#ifndef CL_DISABLE_PixelColorPencilPaint
/* MP_calcPixelColorPencilPaint */
#endif
#ifndef CL_DISABLE_PixelChannelSmooth
/* MP_calcPixelChannelSmooth */
#endif
#ifndef CL_DISABLE_PixelImageSmooth
/* MP_calcPixelImageSmooth */
#endif
#ifndef CL_DISABLE_PixelVeilingGlare
/* MP_calcPixelVeilingGlare */
#endif
#ifndef CL_DISABLE_PixelLocalContrast
/* MP_calcPixelLocalContrast */
#endif
#ifndef CL_DISABLE_PixelBalanceChroma
/* MP_calcPixelBalanceChroma */
#endif
#ifndef CL_DISABLE_PixelLocalContour
/* MP_calcPixelLocalContour */
#endif
#ifndef CL_DISABLE_PixelColorContrast
/* MP_calcPixelColorContrast */
#endif
#ifndef CL_DISABLE_PixelDeNoiseColor
/* MP_calcPixelDeNoiseColor */
#endif
#ifndef CL_DISABLE_PixelDeNoiseFlatten
/* MP_calcPixelDeNoiseFlatten */
#endif
#ifndef CL_DISABLE_PixelColorSmooth
/* MP_calcPixelColorSmooth */
#endif
#ifndef CL_DISABLE_PixelSkySmooth
/* MP_calcPixelSkySmooth */
#endif
#ifndef CL_DISABLE_PixelImageBloom
/* MP_calcPixelImageBloom */
#endif
#ifndef CL_DISABLE_PixelSharpen
/* MP_calcPixelSharpen */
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
/* MP_calcPixelWaxPaint */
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
/* MP_calcPixelRotate */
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
/* Tone-mapping helpers (MP_calcTMtonecompression, MP_calcTMdarkcompression,
 * MP_calcTMdampbrightness, MP_calcTMedgeprotect) belong here with the
 * tone-mapping kernels. */
#ifndef CL_DISABLE_PixelTMmeandiff
/* MP_calcPixelTMmeandiff */
#endif
#ifndef CL_DISABLE_PixelTMmeanlog
/* MP_calcPixelTMmeanlog */
#endif
#ifndef CL_DISABLE_PixelTMmeanlin
/* MP_calcPixelTMmeanlin */
#endif
#ifndef CL_DISABLE_PixelTMmeanexp
/* MP_calcPixelTMmeanexp */
#endif
#ifndef CL_DISABLE_PixelTMfattal
/* MP_calcPixelTMfattal */
#endif
#ifndef CL_DISABLE_PixelTMintense
/* MP_calcPixelTMintense */
#endif
#ifndef CL_DISABLE_PixelTMgradlum
/* MP_calcPixelTMgradlum */
#endif
#ifndef CL_DISABLE_PixelTMconstgradlum
/* MP_calcPixelTMconstgradlum */
#endif
#ifndef CL_DISABLE_PixelTMsigmoid
/* MP_calcPixelTMsigmoid */
#endif
#ifndef CL_DISABLE_PixelTMlummeangrad
/* MP_calcPixelTMlummeangrad */
#endif
#endif /* CL_COMPILE_ALG_TONEMAPPING */

#ifdef CL_COMPILE_ALG_HDR
/* MP_calcPixelFastHDRentropy */
/* MP_calcPixelFastHDRmaxentropy */
/* MP_calcPixelFastHDRabsdist */
/* MP_calcPixelFastHDRrgbabsdist */
/* MP_calcPixelHDRlinear */
/* MP_calcPixelFastHDRrgrbgb */
/* MP_calcPixelHDRlumrgb */
/* MP_calcPixelHDRloglinear */
/* MP_calcPixelHDRquadriclinear */
/* MP_calcPixelHDRsatlig */
/* MP_calcPixelHDRlumentropy */
/* MP_calcPixelFastHDRdistance */
#endif /* CL_COMPILE_ALG_HDR */

#ifdef CL_COMPILE_ALG_FOCUS
/* MP_calcPixelHDRfocusstacklin */
/* MP_calcPixelHDRfocusstacklum */
/* MP_calcPixelHDRfocusstackrgb */
/* MP_calcPixelHDRfocusstackvar */
/* MP_calcPixelHDRfocusstackmse */
/* MP_calcPixelHDRfocusstackmce */
#endif /* CL_COMPILE_ALG_FOCUS */
