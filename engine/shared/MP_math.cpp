/*
 * Converts colours between RGB, HSV and HSL, and rates how strongly an HSV colour belongs to skin,
 * sky or grass. Hue is a fraction of a full turn throughout, so code that shifts it has to wrap
 * it. The three weights share one pattern: 0 outside a hue window whose width grows with the
 * tolerance, then falloffs for hue, saturation and value, then a power that lifts partial weights
 * as the tolerance rises. Some logarithm and normalising helpers complete the set.
 */
#include "engine/shared/MP_math.h"

#include <math.h>

float MP_log2(float x)
{
    static const float ln2 = static_cast<float>(log(2.0));
    return static_cast<float>(log(static_cast<double>(x))) / ln2;
}

float MP_logBase(float a, float b)
{
    // A base of 1 has logarithm 0 and makes this a division by zero.
    return static_cast<float>(log(static_cast<double>(a)))
         / static_cast<float>(log(static_cast<double>(b)));
}

MP_float3 MP_normalizeFloat3(float *v)
{
    const float len = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0f) {
        const float inv = 1.0f / len;
        v[0] *= inv;
        v[1] *= inv;
        v[2] *= inv;
    } else {
        // Also taken when the length is NaN, since the comparison fails. The constant is about 1 /
        // sqrt(3), giving a near-unit diagonal.
        v[0] = v[1] = v[2] = 0.57735f;
    }
    return MP_float3{v[0], v[1], v[2]};
}

MP_float3 MP_normalizeFloat3(MP_float3 &v)
{
    float a[3] = {v.x, v.y, v.z};
    v = MP_normalizeFloat3(a);
    return v;
}

MP_float3 MP_normalizeFloat3(float x, float y, float z)
{
    float a[3] = {x, y, z};
    return MP_normalizeFloat3(a);
}

void MP_RGBtoHSVCPU(float r, float g, float b, float *h, float *s, float *v)
{
    // Two conditional swaps bring the largest component into r while K collects the matching hue
    // offset. Pure blue swaps twice: K goes from -1 to 2/3, which is its hue.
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
    // The smallest component is now g or b. The tiny 1e-20 terms below avoid 0/0, so greys get hue
    // 0 and black gets saturation 0.
    const float chroma = r - MP_minf(g, b);
    *h = fabsf(K + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGBCPU(float h, float s, float v, float *r, float *g, float *b)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float h6 = h * 6.0f;
    const float fi = floorf(h6);
    const float f = h6 - fi;
    // Hue is circular: sector 6 (hue exactly 1.0) is sector 0 again.
    int i = static_cast<int>(fi) % 6;
    // The remainder keeps the sign in C++: hue -0.25 gives floor -2, which becomes sector 4.
    if (i < 0)
        i += 6;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

void MP_RGBtoHSLCPU(float r, float g, float b, float *h, float *s, float *l)
{
    const float mx = MP_maxf(MP_maxf(r, g), b);
    const float mn = MP_minf(MP_minf(r, g), b);
    const float L = (mx + mn) / 2.0f;
    *l = L;
    // Greys leave here because delta would be 0 in the divisions below.
    if (mx == mn) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float delta = mx - mn;
    *s = L > 0.5f ? delta / (2.0f - mx - mn) : delta / (mx + mn);
    float H;
    // The 6 added for g < b keeps the hue from going negative: magenta (1, 0, 1) gives -1 + 6 = 5,
    // hence hue 5/6.
    if (mx == r)
        H = (g - b) / delta + (g < b ? 6.0f : 0.0f);
    else if (mx == g)
        H = (b - r) / delta + 2.0f;
    else
        H = (r - g) / delta + 4.0f;
    *h = H / 6.0f;
}

float MP_hue2rgbCPU(float p, float q, float t)
{
    // Wraps by a single turn, enough for a hue in 0..1 shifted by a third.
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

void MP_HSLtoRGBCPU(float h, float s, float l, float *r, float *g, float *b)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    // q and p are the highest and lowest channel values, with l midway: l = 0.25 and s = 1 give
    // 0.5 and 0.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgbCPU(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgbCPU(p, q, h);
    *b = MP_hue2rgbCPU(p, q, h - 1.0f / 3.0f);
}

float MP_calcSkinWeight(float h, float s, float v, float t)
{
    // Skin hues straddle red, so the hue is turned by 0.03 before the window test.
    float hh = h + 0.03f;
    if (hh >= 1.0f)
        hh -= 1.0f;
    // Half width of the hue window: 0.0565 at tolerance 0, 0.113 at 1.
    const float e = (0.5f * t + 0.5f) * 0.113f;
    if (hh < 0.113f - e || hh > 0.113f + e)
        return 0.0f;
    float w = 1.0f - fabsf(0.113f - hh) / e;
    // Saturation 0.35 fits best. Each side is divided by its own distance to the end, so the
    // weight reaches 0 at both s = 0 and s = 1.
    const float g = fabsf(0.35f - s);
    if (s < 0.35f)
        w *= sqrtf(1.0f - g / 0.35f);
    else
        w *= 1.0f - g / 0.65f;
    if (v < 0.6f)
        w *= 1.0f - fabsf(0.6f - v) / 0.6f;
    // The exponent falls from 1 at t = 0 to 0.15 at t = 1, where a weight of 0.5 becomes about
    // 0.9.
    return powf(w, (1.0f - t) * 0.85f + 0.15f);
}

float MP_calcSkyWeight(float h, float s, float v, float t)
{
    const float e = (0.5f * t + 0.5f) * 0.125f;
    if (h < 0.6f - e || h > 0.6f + e)
        return 0.0f;
    float w = 1.0f - fabsf(0.6f - h) / e;
    const float g = fabsf(0.7f - s);
    if (s < 0.7f)
        w *= 1.0f - g / 0.7f;
    else
        w *= sqrtf(1.0f - g / 0.3f);
    float base = 0.0f;
    if (v >= 0.1f) {
        base = (v - 0.1f) * w / 0.9f;
        if (v < 0.45f) {
            // Extra fade for dark colours, running from 0 at v = 0.1 to 1 at v = 0.45, so there is
            // no step at either limit.
            const float k = (v - 0.1f) / 0.35f;
            base *= k * k;
        }
    }
    return powf(base, (1.0f - t) * 0.8f + 0.2f);
}

float MP_calcGrassWeight(float h, float s, float v, float t)
{
    const float e = (0.5f * t + 0.5f) * 0.173f;
    if (h < 0.31f - e || h > 0.31f + e)
        return 0.0f;
    float base = 0.0f;
    if (s > 0.025f)
        base = (1.0f - fabsf(0.31f - h) / e) * sqrtf((s - 0.025f) / 0.975f);
    // The fourth root keeps the weight high until quite dark: v = 0.09 still gives about half.
    if (v > 0.03f)
        base *= sqrtf(sqrtf((v - 0.03f) / 0.97f));
    else
        base = 0.0f;
    return powf(base, (1.0f - t) * 0.8f + 0.2f);
}
