// Lens flare: a glow at the light source and a chain of rings, discs and
// halos along the line from the light through the picture centre, each with
// rays, from a built-in table of 20 elements added to the source.
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstring>

using namespace mp_effects;

namespace {

// Adds light to 16-bit RGB pictures in two ways: a 20-element flare strung along a line through
// the picture centre, and a simpler glow made of one rayed and one plain element. Each entry
// function checks its buffers, fills a file-level state from the parameter rows, and then has
// runRows hand bands of rows to a task that only reads that state. A task works on one pixel at a
// time, testing the pixel against each shape and summing the light before storing. When the state
// asks for a blend, the finished effect is blended in a last step, unless the run was stopped.
struct FlareElement {
    float t, s;
    int type;
    float depth, r, g, b;
};
// The first value places an element on the axis: 0 is the light, 1 the picture centre, 2 the
// light's mirror point. The second is the radius as a share of the shorter side, before the size
// slider. The type picks the profile in the switch of flareTask, and depth says how far the rays
// modulate it.
constexpr FlareElement kElements[20] = {
    {-0.72f, 0.11f, 3, 0.5f, 0.12f, 0.12f, 0.26f}, {-0.55f, 0.04f, 2, 0.2f, 0.12f, 0.28f, 0.16f},
    {-0.30f, 0.15f, 1, 0.2f, 0.16f, 0.15f, 0.10f}, {0.0f, 2.0f, 2, 1.0f, 0.8f, 0.8f, 0.8f},
    {0.0f, 2.0f, 5, 0.0f, 0.8f, 0.8f, 0.8f},       {0.0f, 0.43f, 4, 0.3f, 0.08f, 0.04f, 0.04f},
    {0.55f, 0.10f, 3, 0.5f, 0.10f, 0.10f, 0.26f},  {0.60f, 0.20f, 3, 0.5f, 0.12f, 0.12f, 0.26f},
    {0.65f, 0.13f, 3, 0.5f, 0.15f, 0.20f, 0.25f},  {0.90f, 0.11f, 3, 0.5f, 0.18f, 0.17f, 0.12f},
    {1.05f, 0.01f, 2, 0.2f, 0.10f, 0.30f, 0.10f},  {1.20f, 0.02f, 2, 0.2f, 0.10f, 0.20f, 0.10f},
    {1.38f, 0.12f, 3, 0.5f, 0.18f, 0.17f, 0.12f},  {1.53f, 0.17f, 3, 0.5f, 0.18f, 0.17f, 0.12f},
    {1.58f, 0.08f, 3, 0.5f, 0.18f, 0.17f, 0.12f},  {1.82f, 0.09f, 3, 0.5f, 0.08f, 0.14f, 0.06f},
    {1.85f, 0.04f, 2, 0.2f, 0.06f, 0.08f, 0.16f},  {2.30f, 0.28f, 3, 0.5f, 0.19f, 0.17f, 0.04f},
    {2.70f, 0.50f, 4, 0.3f, 0.10f, 0.10f, 0.10f},  {3.30f, 0.90f, 4, 0.3f, 0.09f, 0.05f, 0.03f}};

// The light position xs, ys is a fraction of width and height and may lie outside 0..1, which puts
// the light off the picture.
struct FlareState : MP_EffectState {
    float D = 0.0f, l = 0.0f, pw = 2.0f, rs = 0.0f;
    int rays = 3;
    float xs = 0.0f, ys = 0.0f;
    MP_float3 colour{};
};
// Written by the entry function before the rows start and read by every band, so two calls must
// not overlap.
FlareState g_flare;

// An element in pixels for the current picture. G and H are the outer and inner limits in the same
// power-of-distance units as M, so the pixel loop needs no root to test them.
struct Derived {
    float r, g, b, x, y, rho, G, H, invG;
    int c0, c1;
};

// The absolute value matters because pow of a negative base with a fractional exponent is NaN;
// squaring needs neither.
inline float powAbs(float v, float pw, bool square) { return square ? v * v : std::pow(std::fabs(v), pw); }

void flareTask(TaskFuncParams job)
{
    const FlareState &st = *static_cast<const FlareState *>(job.shared);
    const float u = float(MP_min(st.width, st.height));
    const float Lx = float(st.width) * st.xs, Ly = float(st.height) * st.ys;
    // Vector from the light to the centre. With width 1000 and xs 0.2 the light is at 200 and Ax
    // is 300, so an element with t = 2 lands at 800.
    const float Ax = float(st.width) * (0.5f - st.xs), Ay = float(st.height) * (0.5f - st.ys);
    const bool square = st.pw == 2.0f;
    Derived el[20];
    for (int k = 0; k < 20; ++k) {
        const FlareElement &f = kElements[k];
        Derived &d = el[k];
        d.r = st.colour.x * st.D * f.r;
        d.g = st.colour.y * st.D * f.g;
        d.b = st.colour.z * st.D * f.b;
        d.x = f.t * Ax + Lx;
        d.y = f.t * Ay + Ly;
        d.rho = u * 0.5f * f.s * st.l * 2.0f;
        d.G = std::pow(d.rho, st.pw);
        d.H = f.type == 4 ? std::pow(0.85f * d.rho, st.pw) : 0.0f;
        // A zero radius gives G = 0; the fallback avoids the division, and M < G then never holds,
        // so the element draws nothing.
        d.invG = d.G > 0.0f ? 1.0f / d.G : 1.0f;
        // Column bounds for a cheap early skip. Truncation towards zero may admit an extra column
        // left of the picture's origin, but the exact test on M still decides.
        d.c0 = int(d.x - d.rho);
        d.c1 = int(d.x + d.rho);
    }
    const std::size_t w = std::size_t(st.width);
    int active[20];
    float dyk[20], vyk[20];
    for (int y = job.ystart; y < job.yend; ++y) {
        // Elements that miss this row are dropped once here; dyk and vyk are valid only for the
        // indices listed in active.
        int n = 0;
        for (int k = 0; k < 20; ++k) {
            if (el[k].y - el[k].rho <= float(y) && float(y) <= el[k].y + el[k].rho) {
                active[n++] = k;
                dyk[k] = el[k].y - float(y);
                vyk[k] = powAbs(dyk[k], st.pw, square);
            }
        }
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *d = st.destination + std::size_t(y) * w * 3;
        for (int j = 0; j < st.width; ++j, s += 3, d += 3) {
            // The pixel is read whole before it is written and no neighbour is read, so the result
            // does not depend on the order of rows.
            float R = s[0] * kInv65535, G = s[1] * kInv65535, B = s[2] * kInv65535;
            for (int a = 0; a < n; ++a) {
                const int k = active[a];
                const Derived &e = el[k];
                if (j < e.c0 || j > e.c1)
                    continue;
                const float dx = e.x - float(j);
                // The exponent shapes the outline: 2 gives a circle, 1 a diamond, larger values
                // approach a square.
                const float M = (square ? dx * dx : std::pow(std::fabs(dx), st.pw)) + vyk[k];
                if (!(M < e.G && M > e.H))
                    continue;
                const float ang = std::atan2(dyk[k], dx);
                // The ray count is an integer, so the sine meets itself where atan2 jumps from pi
                // to -pi.
                const float o = std::sin(ang * float(st.rays));
                const float q = std::sqrt(M * e.invG);
                const float N = kElements[k].depth;
                // Falls from the centre (q = 0) to the rim (q = 1), scaled by the rays. With depth
                // 0.5 and rs 1 the ray factor swings between 0.5 and 1; with rs 0 it stays at
                // 0.75.
                float S = ((o * st.rs * 0.5f + 0.5f) * N + (1.0f - N)) * (1.0f - q);
                switch (kElements[k].type) {
                case 1: {
                    const float v = 1.0f - S;
                    // Brightens outwards to a peak at v = 0.9, then drops to 0 at v = 1: both 0.45
                    // and 0.95 give 0.5. This makes a disc with a bright edge.
                    S = v < 0.9f ? v / 0.9f : 1.0f - (v - 0.9f) * 10.0f;
                    break;
                }
                case 2: S = S * S; break;
                case 3: {
                    const float v = 1.0f - std::pow(S, 0.75f);
                    S = v < 0.9f ? v / 0.9f : 1.0f - (v - 0.9f) * 10.0f;
                    break;
                }
                case 4: {
                    const float v = 1.0f - S;
                    if (!(v >= 0.9f))
                        continue;
                    // A thin ring: 0 at v = 0.9, 1 at 0.95 and 0 again at 1. Smaller v has already
                    // moved on to the next element.
                    S = v < 0.95f ? (v - 0.9f) * 20.0f : 1.0f - (v - 0.95f) * 20.0f;
                    break;
                }
                default: S = S * S * S * S; break;
                }
                R += S * e.r;
                G += S * e.g;
                B += S * e.b;
            }
            d[0] = store16(R);
            d[1] = store16(G);
            d[2] = store16(B);
        }
    }
}

} // namespace

int MP_calcPixelLensFlare(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    unsigned short *copy = nullptr;
    std::size_t bytes = 0;
    if (const int rc = checkWithScratch(width, height, src, dst, params, &copy, &bytes))
        return rc;
    FlareState &st = g_flare;
    begin(st, width, height, src, dst, params, 7, 8);
    st.D = slider(params, 0) * 2.0f;
    float l = slider(params, 1);
    if (MP_UI_GetVideoExportMode() == 1) {
        const float ft = MP_UI_GetFrameTime();
        // During this export mode the size wavers with the frame time by at most one percent
        // either way.
        l = MP_clampf((std::cos(ft * 0.83f) * 0.005f + 1.0f + std::sin(ft * 0.97f) * 0.005f) * l, 0.0f, 2.0f);
    }
    st.l = l;
    // Slider 0 gives 0.4, 0.5 gives 2 and 1 gives 3.6.
    st.pw = ((slider(params, 2) - 0.5f) * 0.8f + 0.5f) * 4.0f;
    // Snapping to exactly 2 lets flareTask's equality test choose squaring over pow.
    if (std::fabs(st.pw - 2.0f) < 0.001f)
        st.pw = 2.0f;
    st.rays = int((slider(params, 3) + 0.01f) * 47.0f) + 3;
    st.rs = slider(params, 4);
    st.xs = MP_paramValue(params, 5, 0, -4.0f, 4.0f);
    st.ys = MP_paramValue(params, 5, 1, -4.0f, 4.0f);
    st.colour = MP_paramColourDirection(params, 6);
    const bool blend = needsBlend(st);
    if (blend) {
        // The copy must be taken before the rows run, since they write the destination and the
        // blend still needs the untouched picture.
        std::memcpy(copy, src, bytes);
        st.source = copy;
    }
    runRows(&flareTask, st, 1);
    if (blend && !stopped()) {
        st.effect = dst;
        runBlend(st);
    }
    return 0;
}

namespace {

struct GlowState : MP_EffectState {
    float g = 0.0f, s = 0.0f, e = 2.0f, n = 3.0f, a = 0.0f, cx = 0.0f, cy = 0.0f;
    MP_float3 colour{};
};
GlowState g_glow;

void glowTask(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const float rd = float(MP_min(st.width, st.height)) * 0.5f * 2.0f * (2.0f * st.s);
    const float A = std::pow(rd, st.e);
    const float Ai = A > 0.0f ? 1.0f / A : 1.0f;
    const MP_float3 c{st.g * st.colour.x, st.g * st.colour.y, st.g * st.colour.z};
    // Decided for the whole band: if the glow's vertical extent misses it, its pixels are only
    // converted and stored.
    const bool active = float(job.ystart) <= st.cy + rd && st.cy - rd < float(job.yend);
    const std::size_t W = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * W * 3;
        unsigned short *d = st.destination + std::size_t(y) * W * 3;
        const float dy = st.cy - float(y);
        const float vy = std::pow(std::fabs(dy), st.e);
        for (int x = 0; x < st.width; ++x, s += 3, d += 3) {
            float R = s[0] * kInv65535, G = s[1] * kInv65535, B = s[2] * kInv65535;
            if (active) {
                const float dx = st.cx - float(x);
                const float M = vy + std::pow(std::fabs(dx), st.e);
                if (A > M) {
                    const float w = std::sin(std::atan2(dy, dx) * st.n) * st.a * 0.5f + 0.5f;
                    const float base = 1.0f - std::sqrt(M * Ai);
                    const float U1 = w * base;        // element 1, rays
                    const float U2 = base;            // element 2, plain core
                    // Squared rays plus the core to the fourth power, as types 2 and 5 of the
                    // flare. With base 0.5 and w 1 this is 0.25 + 0.0625 = 0.3125.
                    const float k = U1 * U1 + U2 * U2 * U2 * U2;
                    R += k * c.x;
                    G += k * c.y;
                    B += k * c.z;
                }
            }
            d[0] = store16(R);
            d[1] = store16(G);
            d[2] = store16(B);
        }
    }
}

} // namespace

int MP_calcPixelLensGlow(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    unsigned short *copy = nullptr;
    std::size_t bytes = 0;
    if (const int rc = checkWithScratch(width, height, src, dst, params, &copy, &bytes))
        return rc;
    GlowState &st = g_glow;
    begin(st, width, height, src, dst, params, 7, 8);
    // Unlike the flare, the glow always reads from the copy, blend or not.
    std::memcpy(copy, src, bytes);
    st.source = copy;
    st.g = slider(params, 0);
    st.s = slider(params, 1);
    st.e = ((slider(params, 2) - 0.5f) * 0.8f + 0.5f) * 4.0f;
    st.n = slider(params, 3) * 47.0f + 3.0f;
    st.a = slider(params, 4);
    st.cx = MP_paramValue(params, 5, 0, -4.0f, 4.0f) * float(width);
    st.cy = MP_paramValue(params, 5, 1, -4.0f, 4.0f) * float(height);
    st.colour = MP_paramColourDirection(params, 6);
    runRows(&glowTask, st, 1);
    if (needsBlend(st) && !stopped()) {
        st.effect = dst;
        runBlend(st);
    }
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_lensflare()
{
    // A halo of 0 holds because both tasks read only the pixel they write. The geometry row must
    // match the last argument given to begin.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLensFlare", .place = 257, .run = MP_calcPixelLensFlare, .halo = MP_haloFixed(0),
         .geometryRow = 8},
        {.name = "MP_calcPixelLensGlow", .place = 258, .run = MP_calcPixelLensGlow, .halo = MP_haloFixed(0),
         .geometryRow = 8},
    };
    return kOperators;
}
