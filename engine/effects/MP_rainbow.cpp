// Rainbow: a ring of spectral colours around a centre point, cut at both
// ends, with wavy band edges, a brightness peak in the middle of the band,
// soft fade-outs at the ends and a varying share of white.
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include <cmath>

using namespace mp_effects;

namespace {

// Both end rows are black, so the colour runs out smoothly at the inner and outer edge of the
// band.
constexpr unsigned char kGradient[23][3] = {
    {0, 0, 0},       {135, 2, 127},   {125, 6, 182},  {69, 21, 228},  {18, 57, 244},  {8, 118, 249},
    {4, 183, 238},   {5, 229, 203},   {9, 248, 143},  {27, 253, 78},  {70, 254, 31},  {135, 254, 10},
    {196, 252, 5},   {235, 247, 4},   {250, 234, 4},  {253, 209, 4},  {254, 172, 5},  {254, 126, 11},
    {253, 83, 19},   {253, 49, 25},   {250, 26, 21},  {176, 12, 12},  {0, 0, 0}};

struct RainbowState : MP_EffectState {
    float ia = 0.0f, h = 0.0f, aL = 0.0f, aR = 0.0f, cx = 0.0f, cy = 0.0f;
    float Ri2 = 0.0f, Ro2 = 0.0f, k = 1.0f, invRo2 = 1.0f;
};
RainbowState g_rainbow;

// Fills the lookup that rainbowAdd reads for its brightness peak, sparing one power call per
// pixel. It has to be complete before the rows run.
void rainbowTableTask(TaskFuncParams job)
{
    float *t = powerTable();
    for (int i = job.ystart; i < job.yend; ++i)
        t[i] = std::pow(float(i) * kInv65535, 0.85f);
}

// The colour to add (already times intensity) at (x, y); false when the
// pixel lies outside the arc.
inline bool rainbowAdd(const RainbowState &st, int x, int y, float add[3])
{
    // Both differences are centre minus pixel, so a is 0 to the left of the centre, 0.5 above it
    // and 1 to the right. Below the centre a is negative and fails the test against aL.
    const float dy = st.cy - float(y), dx = st.cx - float(x);
    const float d2 = dy * dy + dx * dx;
    // Compares squared radii, so pixels off the ring cost no root. With a zero radius both bounds
    // are 0 and no pixel passes.
    if (!(st.Ri2 < d2 && d2 < st.Ro2))
        return false;
    const float a = std::atan2(dy, dx) / kPi;
    if (!(st.aL <= a && a <= 1.0f - st.aR))
        return false;
    // Position across the band, 0 at the inner and 1 at the outer radius. With h = 0.9 the radii
    // are 0.9 and 1.1 units and k is 5, so radius 1.0 gives 0.5.
    const float p = (std::sqrt(d2 * st.invRo2) * (2.0f - st.h) - st.h) * st.k;
    // The exponent stays within 0.94 to 1.06 and changes with the angle. Applied to both halves
    // around 0.5, it shifts the colours inside the band but leaves 0, 0.5 and 1 in place, which
    // makes the bands wavy.
    const float e = (std::sin(a * 6.35f * kPi) + std::cos(a * 5.39f * kPi)) * 0.03f + 1.0f;
    float q;
    if (p - 0.5f > 0.0f)
        q = std::pow((p - 0.5f) * 2.0f, e) * 0.5f + 0.5f;
    else
        q = 0.5f - std::pow(MP_maxf(0.0f, (0.5f - p) * 2.0f), e) * 0.5f;
    const float g = MP_clampf(q * 22.0f, 0.0f, 22.0f);
    // A triangle that peaks at g = 11 and reaches 0 at both edges; the mask keeps the index within
    // 16 bits.
    const int idx = int((1.0f - std::fabs(g - 11.0f) * 0.0909091f) * 65535.0f) & 0xFFFF;
    float z = powerTable()[idx];
    // At g = 22 both rows are the last one, so the interpolation does not read past the table.
    const int g0 = MP_min(int(g), 22), g1 = MP_min(g0 + 1, 22);
    const float f = g - float(g0);
    float col[3];
    for (int c = 0; c < 3; ++c)
        col[c] = ((1.0f - f) * float(kGradient[g0][c]) + f * float(kGradient[g1][c])) / 256.0f;
    // Fades in over the first 0.1 of the angle: halfway, the factor is 0.5 to the power 0.75,
    // about 0.59. The other end mirrors this. The lower limit of 0 keeps a negative base away from
    // pow.
    if (a < st.aL + 0.1f)
        z *= std::pow(MP_maxf(0.0f, (a - st.aL) * 10.0f), 0.75f);
    if (a > 0.9f - st.aR)
        z *= std::pow(MP_maxf(0.0f, 1.0f - (a - (0.9f - st.aR)) * 10.0f), 0.75f);
    // The white share is 0.01 to 0.59 times z, so it is strongest in mid-band and fades together
    // with the ends.
    const float s = ((std::sin(a * 7.31f * kPi) + std::cos(a * 5.73f * kPi)) * 0.5f * 0.29f + 0.3f) * z;
    for (int c = 0; c < 3; ++c)
        add[c] = ((1.0f - s) * col[c] + s * 0.5f) * z * st.ia;
    return true;
}

// Each pixel reads only its own input, so source and destination may be one buffer. Without
// blending, pixels off the arc need a copy only when the buffers differ.
template <bool FULL> void rainbowTask(TaskFuncParams job)
{
    const RainbowState &st = *static_cast<const RainbowState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *d = st.destination + std::size_t(y) * w * 3;
        for (int x = 0; x < st.width; ++x, s += 3, d += 3) {
            float add[3];
            const bool on = rainbowAdd(st, x, y, add);
            if constexpr (FULL) {
                MP_float3 e = load(s);
                if (on)
                    e = {MP_minf(1.0f, e.x + add[0]), MP_minf(1.0f, e.y + add[1]), MP_minf(1.0f, e.z + add[2])};
                blendPixel(st, x, y, s, e, d);
            } else if (on) {
                for (int c = 0; c < 3; ++c)
                    d[c] = (unsigned short)MP_min(65535, int(s[c]) + int(add[c] * 65535.0f));
            } else if (d != s) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    }
}

} // namespace

int MP_calcPixelRegenbogen(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    RainbowState &st = g_rainbow;
    if (const int rc = begin(st, width, height, src, dst, params, 6, 7))
        return rc;
    st.ia = slider(params, 0);
    const float rf = slider(params, 1) * 2.0f;
    st.h = 1.0f - (slider(params, 2) * 0.24f + 0.01f);
    st.aL = slider(params, 3) * 0.4f;
    // Runs against the slider: 0 gives 0.4, a short right end, and 1 gives 0, an arc down to the
    // height of the centre.
    st.aR = 0.5f - (slider(params, 4) * 0.4f + 0.1f);
    st.cx = float(width) * MP_paramValue(params, 5, 0, -4.0f, 4.0f);
    // The centre sits 0.3 of the height lower than the parameter says: 0.5 becomes 0.8.
    st.cy = float(height) * (MP_paramValue(params, 5, 1, -4.0f, 4.0f) + 0.3f);
    const float M = MP_maxf(float(width), float(height));
    const float Ri = st.h * (M * 0.5f) * rf, Ro = (2.0f - st.h) * (M * 0.5f) * rf;
    st.Ri2 = Ri * Ri;
    st.Ro2 = Ro * Ro;
    st.k = 2.0f - 2.0f * st.h > 0.0f ? 1.0f / (2.0f - 2.0f * st.h) : 1.0f;
    st.invRo2 = st.Ro2 > 0.0f ? 1.0f / st.Ro2 : 1.0f;
    // The table must be filled before the rows start, since each pixel on the arc reads it.
    runTable(&rainbowTableTask, st);
    runRows(needsBlend(st) ? &rainbowTask<true> : &rainbowTask<false>, st, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_rainbow()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelRegenbogen", .place = 264, .run = MP_calcPixelRegenbogen, .halo = MP_haloFixed(0),
         .geometryRow = 7},
    };
    return kOperators;
}
