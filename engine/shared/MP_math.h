#pragma once
// Scalar maths and colour-space helpers shared by the processor operators.
// Single precision, no state. The colour conversions use the same formulas as
// their twins in the OpenCL program so that both paths render alike.

// 1 / 65535 in single precision (the float nearest it): a 16-bit code
// times this is its working value 0..1.
inline constexpr float kInv65535 = 1.0f / 65535.0f;

// Three floats handed around by value (colours, directions).
struct MP_float3 {
    float x, y, z;
};

// --- comparison and clamping -------------------------------------------------
// The tie rules are part of the contract: on equal inputs or NaN the first
// argument wins in min/max. Clamp has the lower bound the final say, so lo
// wins whenever lo > hi (x = 5 in [3, 1] gives 3), and a NaN x passes through.
inline float MP_minf(float a, float b) { return a <= b ? a : b; }
inline float MP_maxf(float a, float b) { return a >= b ? a : b; }
inline int MP_min(int a, int b) { return a <= b ? a : b; }
inline int MP_max(int a, int b) { return a >= b ? a : b; }
inline float MP_clampf(float x, float lo, float hi)
{
    const float t = x > hi ? hi : x;
    return t < lo ? lo : t;
}
inline int MP_clamp(int x, int lo, int hi)
{
    const int t = x > hi ? hi : x;
    return t < lo ? lo : t;
}
// 0 for (+/-)0, 1 for positive values, -1 otherwise (NaN included).
inline float MP_signf(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
// trunc(v) of a value on the 16-bit scale, held to 0..65535 (NaN gives 0).
inline unsigned short MP_code16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 65535.0f)
        return 65535;
    return (unsigned short)int(v);
}
// A working value (0..1) as 16 bits: trunc(v x 65535), held to 0..65535
// (NaN gives 0).
inline unsigned short MP_store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 65535 : (unsigned short)int(v * 65535.0f);
}

// --- logarithms ----------------------------------------------------------------
// float(ln x in double) / float(ln 2).
float MP_log2(float x);
// float(ln a) / float(ln b), both logarithms taken in double.
float MP_logBase(float a, float b);

// --- vectors -------------------------------------------------------------------
// Scales v to unit length in place and returns a copy; a zero vector becomes
// (0.57735, 0.57735, 0.57735).
MP_float3 MP_normalizeFloat3(float *v);
MP_float3 MP_normalizeFloat3(MP_float3 &v);
// Convenience for callers that start from three values.
MP_float3 MP_normalizeFloat3(float x, float y, float z);

// --- colour spaces (all components 0..1, hue 0..1 for 0..360 degrees) ---------
void MP_RGBtoHSVCPU(float r, float g, float b, float *h, float *s, float *v);
void MP_HSVtoRGBCPU(float h, float s, float v, float *r, float *g, float *b);
void MP_RGBtoHSLCPU(float r, float g, float b, float *h, float *s, float *l);
float MP_hue2rgbCPU(float p, float q, float t);
void MP_HSLtoRGBCPU(float h, float s, float l, float *r, float *g, float *b);

// --- colour-membership weights (h, s, v from MP_RGBtoHSVCPU, tolerance t 0..1) --
float MP_calcSkinWeight(float h, float s, float v, float t);
float MP_calcSkyWeight(float h, float s, float v, float t);
float MP_calcGrassWeight(float h, float s, float v, float t);
