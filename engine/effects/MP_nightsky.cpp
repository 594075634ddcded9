// Night sky: twinkling stars over the sky part of the picture, and a
// textured, phase-shaded moon disc with its glow.
#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"
#include "engine/settings/MP_limits.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_sampling.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {


// Two operators each build a 16-bit RGB layer in the scratch buffer and merge it with the source.
// The star operator draws a seeded star field, then fades it into pixels above the horizon row
// whose colour direction is close to the chosen sky colour. The moon operator draws a lit,
// textured disc, adds a glow on top of it and then adds the layer to the picture. Both pass their
// settings to the row tasks through the one g_sky, so a field must be set before the task that
// reads it starts, and two calls must not overlap.
struct SkyState : MP_EffectState {
    const unsigned short *stars = nullptr;
    float k = 1.0f;   // sky-match exponent (table)
    float hz = 0.0f;  // horizon row
    MP_float3 n{};    // sky colour direction
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // moon
    unsigned short *moon = nullptr;
    const unsigned char *texture = nullptr;
    int tw = 0, th = 0;
    // Centre of the moon in pixels, then the half sizes of the square boxes scanned for the disc
    // and for its glow.
    int cx = 0, cy = 0, E = 0, Eg = 0;
    // Radii of disc and glow, both divisors in the tasks, then the light vector and its length. A
    // surface point is lit where its dot product with this vector is negative.
    float R = 1.0f, Rg = 1.0f, lx = 0.0f, ly = 0.0f, lz = 0.0f, lnorm = 1.0f;
    float mr = 1.0f, mg = 1.0f, mb = 1.0f; // moon colour
    float glow = 0.0f, phaseLight = 0.0f, intensity = 0.0f;
    bool panorama = false;
};
SkyState g_sky;

// Tabulates m ^ k for 16-bit steps of the match m. A larger k narrows the match: m = 0.95 gives
// 0.95 at k = 1 but about 0.09 at k = 47.
void skyTableTask(TaskFuncParams job)
{
    const SkyState &st = *static_cast<const SkyState *>(job.shared);
    float *t = powerTable();
    for (int i = job.ystart; i < job.yend; ++i)
        t[i] = std::pow(float(i) * kInv65535, st.k);
}

template <bool FULL> void skyTask(TaskFuncParams job)
{
    const SkyState &st = *static_cast<const SkyState *>(job.shared);
    const float *T = powerTable();
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *d = st.destination + std::size_t(y) * w * 3;
        const unsigned short *star = st.stars + std::size_t(y) * w * 3;
        // Rows from the horizon down get no stars, and leaving here also means the division by hz
        // below is reached only with hz above zero. The blending variant still sends these pixels
        // through blendPixel, with the source as the effect.
        if (!(float(y) < st.hz)) {
            if constexpr (FULL) {
                for (int x = 0; x < st.width; ++x)
                    blendPixel(st, x, y, s + 3 * x, load(s + 3 * x), d + 3 * x);
            } else if (d != s) {
                std::memcpy(d, s, w * 6);
            }
            continue;
        }
        // Fades the stars from full at the top row to nothing at the horizon: with hz = 1000, row
        // 250 gets 0.75.
        const float fall = (st.hz - float(y)) / st.hz;
        for (int x = 0; x < st.width; ++x, s += 3, d += 3, star += 3) {
            const MP_float3 o = load(s);
            // The small offset gives a black pixel a direction too, instead of a zero-length
            // vector.
            const MP_float3 u = MP_normalizeFloat3(o.x + 0.001f, o.y + 0.001f, o.z + 0.001f);
            const float m = 1.0f - (std::fabs(st.n.y - u.y) + std::fabs(st.n.x - u.x) + std::fabs(st.n.z - u.z)) * 0.33333f;
            const float Y = o.x * st.lumr + o.y * st.lumg + o.z * st.lumb;
            const int mi = MP_clamp(int(m * 65535.0f), 0, 65535);
            // The weight falls with the square of the luminance, so bright pixels such as clouds
            // keep their own colour. It drives a crossfade, not an addition: where W is high and
            // the layer is black between stars, the sky itself darkens.
            const float W = fall * T[mi] * (1.0f - Y * Y);
            const MP_float3 e{star[0] * kInv65535 * W + (1.0f - W) * o.x, star[1] * kInv65535 * W + (1.0f - W) * o.y,
                              star[2] * kInv65535 * W + (1.0f - W) * o.z};
            putPixel<FULL>(st, x, y, s, e, d);
        }
    }
}

inline int wrapIndex(int v, int n)
{
    // The remainder keeps the sign of v in C++, so a negative result is moved up by n: -3 with n =
    // 100 becomes 97.
    v %= n;
    return v < 0 ? v + n : v;
}

// Column of offset j from the moon centre, or -1 when it falls off the
// picture (wrapping around in panorama mode).
inline int moonColumn(const SkyState &st, int j)
{
    const int c = st.cx + j;
    if (st.panorama)
        return wrapIndex(c, st.width);
    return (c < 0 || c >= st.width) ? -1 : c;
}

// Draws the lit part of the disc. Index k covers the box from -E to E - 1 around the centre, and
// each k maps to a picture row of its own, so parallel jobs do not write the same row.
void moonDiscTask(TaskFuncParams job)
{
    const SkyState &st = *static_cast<const SkyState *>(job.shared);
    for (int k = job.ystart; k < job.yend; ++k) {
        const int t = k - st.E;
        const int row = t + st.cy;
        if (row < 0 || row >= st.height)
            continue;
        unsigned short *line = st.moon + std::size_t(row) * std::size_t(st.width) * 3;
        for (int j = -st.E; j < st.E; ++j) {
            const int col = moonColumn(st, j);
            if (col < 0)
                continue;
            const float r = std::sqrt(float(t * t + j * j));
            if (!(r / st.R < 1.0f))
                continue;
            // Height of the surface towards the viewer, 1 at the centre and 0 at the rim. It
            // shapes the light test and also darkens the rim through br.
            const float z = std::sqrt(1.0f - r / st.R);
            const float a = float(j) / st.R, b = float(t) / st.R;
            const float K = a * st.lx + b * st.ly + z * st.lz;
            // Points turned away from the light are skipped and stay 0 in the cleared layer, so
            // the picture shows through the dark side unchanged.
            if (!(K < 0.0f))
                continue;
            const float c = -K / (std::sqrt(a * a + b * b + z * z) * st.lnorm);
            const float br = c * z * 0.99f + 0.01f;
            // Offsets from -E to E are mapped onto the full texture width and height; the centre,
            // j = 0, reads at half the width.
            const MP_float3 tex = MP_sampleTexel8ClipFloat(float(st.tw) * (float(j) / float(st.E) * 0.5f + 0.5f),
                                                          float(st.th) * (float(t) / float(st.E) * 0.5f + 0.5f),
                                                          st.tw, st.th, st.texture);
            unsigned short *p = line + std::size_t(col) * 3;
            p[0] = (unsigned short)MP_min(65535, int(tex.x * (st.mr * 65535.0f) * br));
            p[1] = (unsigned short)MP_min(65535, int(tex.y * (st.mg * 65535.0f) * br));
            p[2] = (unsigned short)MP_min(65535, int(tex.z * (st.mb * 65535.0f) * br));
        }
    }
}

// Uses the disc's geometry and light test with the wider radius Rg, but adds to the layer where
// the disc task overwrites it. It therefore has to run after the disc, or the disc would erase the
// glow beneath it.
void moonGlowTask(TaskFuncParams job)
{
    const SkyState &st = *static_cast<const SkyState *>(job.shared);
    for (int k = job.ystart; k < job.yend; ++k) {
        const int t = k - st.Eg;
        const int row = t + st.cy;
        if (row < 0 || row >= st.height)
            continue;
        unsigned short *line = st.moon + std::size_t(row) * std::size_t(st.width) * 3;
        for (int j = -st.Eg; j < st.Eg; ++j) {
            const int col = moonColumn(st, j);
            if (col < 0)
                continue;
            const float M = std::sqrt(float(t * t + j * j)) / st.Rg;
            if (!(M < 1.0f))
                continue;
            const float N = std::sqrt(1.0f - M);
            const float a = float(j) / st.Rg, b = float(t) / st.Rg;
            const float P = a * st.lx + b * st.ly + N * st.lz;
            if (!(P < 0.0f))
                continue;
            const float Q = std::sqrt(a * a + b * b + N * N) * st.lnorm;
            // The glow fades with distance from the centre and scales with phaseLight, so it
            // vanishes at both ends of the phase slider.
            const float v = st.phaseLight * (1.0f - M) * (-(P / Q) * N * 0.99f + 0.01f);
            unsigned short *p = line + std::size_t(col) * 3;
            p[0] = (unsigned short)MP_min(65535, int(p[0]) + int(v * (st.mr * 65535.0f * st.glow * 0.25f)));
            p[1] = (unsigned short)MP_min(65535, int(p[1]) + int(v * (st.mg * 65535.0f * st.glow * 0.25f)));
            p[2] = (unsigned short)MP_min(65535, int(p[2]) + int(v * (st.mb * 65535.0f * st.glow * 0.25f)));
        }
    }
}

// Adds the layer in fixed point, with 16384 standing for an intensity of 1. The sum reduces to
// 16384 x s + e x moon: intensity 0.5, s = 20000 and moon = 10000 give 25000.
void moonFastTask(TaskFuncParams job)
{
    const SkyState &st = *static_cast<const SkyState *>(job.shared);
    const std::int64_t e = std::int64_t(st.intensity * 16384.0f);
    const std::size_t n0 = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t n1 = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = n0; i < n1; ++i) {
        const std::int64_t s = st.source[i];
        const std::int64_t sum = e * (st.moon[i] + s) + (16384 - e) * s;
        // Any sum above 0x3FFFFFFF would shift down to 65536 or more, so it is set to white before
        // the narrowing casts.
        st.destination[i] = sum > 0x3FFFFFFF ? 65535 : (unsigned short)MP_min(65535, int(sum >> 14));
    }
}

// Floating-point counterpart of moonFastTask for when needsBlend holds: the sum is clamped to 1
// first and then handed to blendPixel as the effect.
void moonFullTask(TaskFuncParams job)
{
    const SkyState &st = *static_cast<const SkyState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        const unsigned short *m = st.moon + std::size_t(y) * w * 3;
        unsigned short *d = st.destination + std::size_t(y) * w * 3;
        for (int x = 0; x < st.width; ++x, s += 3, m += 3, d += 3) {
            const MP_float3 o = load(s);
            const MP_float3 e{MP_minf(1.0f, o.x + st.intensity * m[0] * kInv65535),
                              MP_minf(1.0f, o.y + st.intensity * m[1] * kInv65535),
                              MP_minf(1.0f, o.z + st.intensity * m[2] * kInv65535)};
            blendPixel(st, x, y, s, e, d);
        }
    }
}

} // namespace

int MP_calcPixelStars(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto *phase = static_cast<float *>(MP_malloc(std::int64_t(10000 * 2 * sizeof(float))));
    // The scratch buffer is requested only once the phase table exists, so the single test below
    // covers both failures; freeing a null phase does nothing.
    auto *stars = phase ? static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(pixels * 6))) : nullptr;
    if (!stars) {
        std::free(phase);
        return -1;
    }
    SkyState &st = g_sky;
    begin(st, width, height, src, dst, params, 5, 6);
    const float density = slider(params, 0);
    // The star size follows the preview scale, so a reduced preview shows stars in proportion to
    // the full picture.
    const float z = slider(params, 1) * MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    st.k = slider(params, 2) * 46.0f + 1.0f;
    const float yh = MP_paramValue(params, 3, 1);
    st.stars = stars;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    runTable(&skyTableTask, st);

    // The star count grows with the square of the slider, 0.5 giving 2500, and the loop stops at
    // the 10000 pairs the phase table holds.
    const float limit = density * density * 10000.0f;
    int count = 0;
    // The fixed seed gives star j the same phase and twinkle rate on each call, so only the frame
    // time changes between frames.
    MP_setRandomSeed(1450709556u);
    for (int j = 0; float(j) < limit && j < 10000; ++j, ++count) {
        phase[2 * j] = float(MP_getRandom()) / 32767.0f * 2.0f * kPi;
        phase[2 * j + 1] = float(MP_getRandom()) / 32767.0f;
    }
    st.hz = yh * float(height);
    int skyRows = 0;
    // Counts rows with the same comparison skyTask uses, so both agree on a fractional horizon: hz
    // = 450.5 gives 451 rows.
    while (skyRows < height && float(skyRows) < st.hz)
        ++skyRows;
    // Only the rows skyTask reads are cleared. Stars are scattered over the full height and may
    // also land lower down, on rows with old content, but those are not read.
    std::memset(stars, 0, std::size_t(MP_max(1, skyRows)) * std::size_t(width) * 6);

    // Seeding again makes the positions independent of how many phases were drawn, so raising the
    // density adds stars without moving the existing ones.
    MP_setRandomSeed(305419896u);
    const float time = MP_UI_GetFrameTime();
    for (int j = 0; j < count; ++j) {
        const int rx = MP_getRandom(), ry = MP_getRandom(), ox = MP_getRandom(), oy = MP_getRandom();
        // This draw is discarded but is part of the sequence of seven per star; dropping it or
        // reordering the draws would change the whole star field.
        MP_getRandom();
        const int rs = MP_getRandom(), rc = MP_getRandom();
        const float A = std::sin(time * phase[2 * j + 1] * 2.2f + phase[2 * j]);
        // B runs from 0 to 2 and picks the tint: 0 gives the bluish 26214, 39321, 65535, the
        // middle is white, and 2 gives the same values reversed, a reddish star.
        const float B = float(rc & 0x3FFF) / 16383.0f * 2.0f;
        const float C = B < 1.0f ? B : 2.0f - B;
        const float D = 1.0f - C;
        const float col[3] = {MP_minf(65535.0f, (D * (B < 1.0f ? 0.2f : 0.5f) + C) * 131070.0f),
                              MP_minf(65535.0f, (D * 0.3f + C) * 131070.0f),
                              MP_minf(65535.0f, (D * (B < 1.0f ? 0.5f : 0.2f) + C) * 131070.0f)};
        // The twinkle changes the radius between half and full size, at most about 40 pixels; the
        // small addend keeps it above zero.
        const float rho = float(rs & 0x3FFF) / 16384.0f * z * ((A + 1.0f) * 0.25f + 0.5f) * 40.0f + 0.001f;
        const int cx = int(float(width) * float(rx) / 32767.0f), cy = int(float(height) * float(ry) / 32767.0f);
        const float fx = float(ox) / 32767.0f, fy = float(oy) / 32767.0f;
        // The subpixel offsets lie between 0 and 1, so the range -e to e - 1 covers the whole
        // radius on both sides.
        const int e = int(rho) + 1;
        for (int l = -e; l < e; ++l) {
            const int row = wrapIndex(cy + l, height);
            for (int u = -e; u < e; ++u) {
                const float d2 = (float(u) + fx) * (float(u) + fx) + (float(l) + fy) * (float(l) + fy);
                if (!(d2 < rho * rho))
                    continue;
                // The cubic falloff gives a small bright core: halfway out the weight is only
                // 0.125.
                const float k = 1.0f - std::sqrt(d2) / rho;
                const float wgt = k * k * k;
                unsigned short *p = stars + (std::size_t(row) * std::size_t(width) + std::size_t(wrapIndex(cx + u, width))) * 3;
                // Taking the maximum keeps overlapping stars from overflowing or darkening each
                // other, and makes the result independent of drawing order.
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)MP_max(int(p[c]), int(wgt * col[c]));
            }
        }
    }
    std::free(phase);

    st.n = MP_paramColourDirection(params, 4);
    runRows(needsBlend(st) ? &skyTask<true> : &skyTask<false>, st, 8);
    return 0;
}

int MP_calcPixelMoon(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const unsigned char *texture = MP_UI_GetTextureSlotBuffer(1);
    const int tw = MP_UI_GetTextureSlotWidth(1), th = MP_UI_GetTextureSlotHeight(1);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    if (!texture || tw < 1 || th < 1)
        return -1;
    auto *moon = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(pixels * 6)));
    if (!moon)
        return -1;
    SkyState &st = g_sky;
    begin(st, width, height, src, dst, params, 6, 7);
    // Both moon tasks leave unlit pixels untouched and the glow adds to what is there, so the
    // layer must start black.
    std::memset(moon, 0, pixels * 6);
    st.moon = moon;
    st.texture = texture;
    st.tw = tw;
    st.th = th;
    // The added 1 keeps the radius from reaching zero at the slider's low end, since the disc task
    // divides by it.
    st.R = slider(params, 0) * float(MP_min(width, height)) * 0.5f + 1.0f;
    const float phase = slider(params, 1);
    const float phi = phase * 2.0f * kPi;
    st.intensity = slider(params, 2);
    const float c = slider(params, 3) * 2.0f;
    st.mr = 1.0f;
    // Tints the moon from white through yellow to orange-red. Both branches give 240 and 96 for
    // green and blue at c = 1, so the colour has no jump there.
    if (c < 1.0f) {
        st.mg = (c * 240.0f + (1.0f - c) * 255.0f) / 255.0f;
        st.mb = (c * 96.0f + (1.0f - c) * 255.0f) / 255.0f;
    } else {
        const float e = c - 1.0f;
        st.mg = ((1.0f - e) * 240.0f + e * 96.0f) / 255.0f;
        st.mb = ((1.0f - e) * 96.0f + e * 32.0f) / 255.0f;
    }
    const float glow = slider(params, 4);
    st.Rg = st.R * (glow * 6.0f + 1.0f);
    st.glow = glow * 3.0f;
    // The centre may lie up to four picture sizes outside; the tasks then draw only the rows and
    // columns that fall inside, or wrap the columns in panorama mode.
    st.cx = int(float(width) * MP_paramValue(params, 5, 0, -4.0f, 4.0f));
    st.cy = int(float(height) * MP_paramValue(params, 5, 1, -4.0f, 4.0f));
    // The light circles with the phase. At 0 it is (0, 0, 2) and no point passes the negative
    // test; at 0.25 it is about (2, -0.4, 0) and lights roughly the left half; at 0.5 the whole
    // disc is lit.
    st.lx = 2.0f * std::sin(phi);
    st.ly = -0.4f * std::sin(phi);
    st.lz = 2.0f * std::cos(phi);
    st.lnorm = std::sqrt(st.lx * st.lx + st.ly * st.ly + st.lz * st.lz);
    // Peaks at 1.5 at full moon, phase 0.5, and drops linearly to 0 at phases 0 and 1; phase 0.25
    // gives 0.75.
    st.phaseLight = (1.0f - std::fabs(phase - 0.5f) * 2.0f) * 1.5f;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.E = int(st.R + 1.0f);
    st.Eg = int(st.Rg + 1.0f);

    runRows(&moonDiscTask, st, 2 * st.E, height, 0);
    runRows(&moonGlowTask, st, 2 * st.Eg, height, 0);
    // Up to here only the layer has been written, so a stopped run leaves before the merge into
    // the destination.
    if (stopped())
        return 0;
    runRows(needsBlend(st) ? &moonFullTask : &moonFastTask, st, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_nightsky()
{
    // Each geometryRow repeats the last argument its operator passes to begin, 6 for the stars and
    // 7 for the moon; the two have to change together.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelStars", .place = 223, .run = MP_calcPixelStars, .halo = MP_haloFixed(0),
         .geometryRow = 6},
        {.name = "MP_calcPixelMoon", .place = 226, .run = MP_calcPixelMoon, .halo = MP_haloFixed(0), .geometryRow = 7},
    };
    return kOperators;
}
