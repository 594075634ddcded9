// Structure tone (texture colours laid on the image's luminance), structure
// dust (particles cut from a 4 x 4 sheet) and the structure vignette.
#include "engine/effects/MP_structureframe.h"
#include "engine/effects/MP_structures.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_system.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;
using namespace mp_structures;

namespace {

// ---------------------------------------------------------------- tone -----

struct ToneState : MP_EffectState {
    // Owned by the running call, which frees it after the rows; not valid between calls.
    const unsigned short *texture = nullptr; // the turned texture, RGB48
    int tw = 0, th = 0;
    // Share of each texture side that is spread over the image, taken from its middle.
    float zoom = 0.95f;
    float strength = 0.5f; // b
    float hueShift = 0.0f; // degrees
    float satShift = 0.0f;
    // Share by which luminance below or above 0.5 is drawn towards 0.5.
    float shadowPull = 0.1f, highPull = 0.1f;
};
ToneState g_tone;

// Each pixel gets the texture's colour at its own luminance, is mixed with the original by b, has
// its contrast reduced and is finally weighted by the spline mask.
template <bool Full> void toneRows(TaskFuncParams job)
{
    const ToneState &st = *static_cast<const ToneState *>(job.shared);
    const MP_Params *p = st.params;
    const float *mask = maskTable();
    const float b = st.strength, z = st.zoom;
    const float invW = 1.0f / float(st.width), invH = 1.0f / float(st.height);
    pixelRows<Full>(st, job, [&](int y) {
        // Samples the middle part of the texture: with z = 0.95 and th = 1000 the rows run from 25
        // to just below 975.
        const float ty = (float(y) * invH * z + 0.5f * (1.0f - z)) * float(st.th);
        return [&st, p, mask, b, z, invW, ty](int x, const unsigned short *s) {
            const MP_float3 o = load(s);
            const float tx = (float(x) * invW * z + 0.5f * (1.0f - z)) * float(st.tw);
            const MP_float3 t = MP_sampleTexel16ClipFloat(tx, ty, st.tw, st.th, st.texture);
            const float K = luminance(p, o);
            // The mask is looked up by the luminance of the original pixel, not of the result.
            const float D = mask[index16(K * 65535.0f)];
            MP_float3 c = recolour(t, st.satShift, st.hueShift, false);
            c = {c.x * K, c.y * K, c.z * K};
            const float F = luminance(p, c);
            // Scales c back to the luminance K: at K = 0.4 and F = 0.32 the factor is 1.25 * b. A
            // black pixel or black texel makes F zero, and the plain b avoids the division. After
            // the mix below the luminance is K again.
            const float q = F <= 0.0f ? b : K / F * b;
            c = {c.x * q + (1.0f - b) * o.x, c.y * q + (1.0f - b) * o.y, c.z * q + (1.0f - b) * o.z};
            // The 0.001 keeps E above zero for the divisions below; the same amount is added to
            // the channels before they are scaled.
            float E = luminance(p, c) + 0.001f;
            // E turns from a luminance into a factor, new over old. With shadowPull 0.1, E = 0.201
            // becomes 0.231 / 0.201 * 0.999, about 1.15. Both branches agree at 0.5, so there is
            // no step. The 0.999 offsets the added 0.001: white without a pull ends at 1.001 *
            // 0.999, just under 1.
            if (E < 0.5f)
                E = ((1.0f - st.shadowPull) * E + st.shadowPull * 0.5f) * 0.999f / E;
            else
                E = ((1.0f - st.highPull) * E + st.highPull * 0.5f) * 0.999f / E;
            c = {(c.x + 0.001f) * E, (c.y + 0.001f) * E, (c.z + 0.001f) * E};
            return MP_float3{MP_minf(c.x * D + (1.0f - D) * o.x, 1.0f), MP_minf(c.y * D + (1.0f - D) * o.y, 1.0f),
                             MP_minf(c.z * D + (1.0f - D) * o.z, 1.0f)};
        };
    });
}

// ---------------------------------------------------------------- dust -----

constexpr int kMaxParticles = 128;

struct DustState : MP_EffectState {
    const unsigned short *sheet = nullptr; // 16-bit sheet of 4 x 4 cells of 128 x 128
    int sw = 0, sh = 0;
    // The destination itself, or the scratch picture when a blend follows.
    unsigned short *target = nullptr; // where the particles are drawn
    int count = 0;                    // N
    int size = 0;                     // n
    // -1..1: from 0 up the particles darken, below 0 they lighten.
    float f = 0.0f;
    // Centre of each particle in image pixels; it may lie on or beyond the edge, as drawing clips.
    int column[kMaxParticles] = {};
    int row[kMaxParticles] = {};
    // For cell c and sheet row j: 1 when the row holds something to draw. Lets the task skip empty
    // rows without sampling.
    unsigned char rowFlag[16][128] = {};
};
DustState g_dust;

// Has no bounds check; callers stay within the 512 x 512 texels that the slot check guarantees.
int sheetGreen(const DustState &st, int x, int y) { return st.sheet[(std::size_t(y) * st.sw + x) * 3 + 1]; }

// Every band walks through all particles but draws only rows of its own, so no two bands write the
// same row. Overlapping particles are applied in the same order everywhere, which makes the result
// independent of how the rows are divided.
void dustParticleTask(TaskFuncParams job)
{
    const DustState &st = *static_cast<const DustState *>(job.shared);
    const int n = st.size, W = st.width;
    // A small size slider gives 0, which would divide by zero below.
    if (n < 1)
        return;
    const float step = 128.0f / float(n);
    const bool darken = st.f >= 0.0f;
    // Strength as fixed point with 1024 for 1.0; the products below stay within an int.
    const int m = darken ? int(st.f * 1024.0f) : int(-st.f * 1024.0f);
    for (int i = 0; i < st.count; ++i) {
        const int c = i & 15;
        // The cells are used in turn: particle 6 takes cell 6, at texel (256, 128), and particle
        // 16 starts again at cell 0.
        const int cellX = (i & 3) * 128, cellY = ((i >> 2) & 3) * 128;
        const int top = st.row[i] - (n >> 1), left = st.column[i] - (n >> 1);
        for (int j = 0; j < n; ++j) {
            const int y = top + j;
            // Clips at the top and bottom of the picture too, since the bands lie inside it.
            if (y < job.ystart || y >= job.yend)
                continue;
            if (!st.rowFlag[c][MP_min(127, int(float(j) * step))])
                continue;
            unsigned short *line = st.target + std::size_t(y) * W * 3;
            const float ty = float(j) / float(n) * 128.0f + float(cellY);
            for (int k = 0; k < n; ++k) {
                const int x = left + k;
                if (x < 0 || x >= W)
                    continue;
                const int v = MP_sampleTexel16ClipGreenInt(float(k) * step + float(cellX), ty, st.sw, st.sh, st.sheet);
                // 65000 and above is the sheet's background; the row flags use the same limit, so
                // change them together.
                if (v >= 65000)
                    continue;
                unsigned short *q = line + std::size_t(x) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    const int pv = q[ch];
                    // Darkening multiplies: m = 1024 and v = 32768 halve the pixel, v = 0 makes it
                    // black. Lightening adds (65000 - v) scaled by m: pv = 10000, v = 45000 and m
                    // = 512 give 15000 + 5000 = 20000, held to 65535.
                    if (darken)
                        q[ch] = (unsigned short)((pv * (((m * v) >> 16) - m + 1024)) >> 10);
                    else
                        q[ch] = (unsigned short)MP_min(65535, ((((65000 - v) + pv) * m) >> 10) + (((1024 - m) * pv) >> 10));
                }
            }
        }
    }
}

// ------------------------------------------------------------ vignette -----

struct VignetteState : TextureState {
    // -2..2: above 0 the texture darkens, below 0 it brightens, 0 changes nothing.
    float strength = 1.0f; // V
    float px = 0.5f, py = 0.5f;
    float exponent = 1.0f; // P
};
VignetteState g_vignette;

// The band counts table entries, not picture rows.
void vignetteTableTask(TaskFuncParams job)
{
    const VignetteState &st = *static_cast<const VignetteState *>(job.shared);
    float *t = powerTable();
    for (int i = job.ystart; i < job.yend; ++i)
        t[i] = std::pow(float(i) / 65535.0f, st.exponent);
}

template <bool Full> void vignetteRows(TaskFuncParams job)
{
    const VignetteState &st = *static_cast<const VignetteState *>(job.shared);
    const float *T = powerTable();
    const float V = st.strength;
    for (int y = job.ystart; y < job.yend; ++y) {
        const float wy = (float(y) / float(st.height) - 0.5f) * 2.0f;
        // The power is taken of the distance from the centre and the sign put back afterwards, as
        // a negative base has no real fractional power. Rows compute it directly, columns use the
        // table.
        float ty = std::pow(std::fabs(wy), st.exponent);
        if (wy < 0.0f)
            ty = -ty;
        // Three quarters of the texture are visible and py slides that window: 0.5 shows
        // 0.125..0.875, 1 shows 0..0.75. A larger py therefore moves the pattern down the image.
        const float v = ((ty * 0.5f + 0.5f) * 0.75f + (1.0f - st.py) * 0.25f) * float(st.th);
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = 0; x < st.width; ++x) {
            const float wx = (float(x) / float(st.width) - 0.5f) * 2.0f;
            float tx = T[MP_min(65535, int(std::fabs(wx) * 65535.0f))];
            if (wx < 0.0f)
                tx = -tx;
            const float u = ((tx * 0.5f + 0.5f) * 0.75f + (1.0f - st.px) * 0.25f) * float(st.tw);
            const float t = float(MP_sampleTexel8ClipGreen(u, v, st.tw, st.th, st.texture)) / 65535.0f;
            // Equals 1 - V * (1 - t) for V >= 0 and 1 + |V| * (1 - t) below, so a white texel
            // leaves the pixel alone. For t = 0, V = 2 gives -1 and V = -2 gives 3, which is why
            // both output paths limit the result.
            const float f = V >= 0.0f ? t * V + 1.0f - V : (2.0f - t) * -V + 1.0f + V;
            const unsigned short *s = st.source + row + std::size_t(x) * 3;
            unsigned short *out = st.destination + row + std::size_t(x) * 3;
            if (Full) {
                const MP_float3 o = load(s);
                MP_float3 e = {o.x * f, o.y * f, o.z * f};
                // A darkening factor is at most 1 and needs only the lower limit; brightening
                // needs the upper one as well.
                if (V >= 0.0f)
                    e = {MP_maxf(e.x, 0.0f), MP_maxf(e.y, 0.0f), MP_maxf(e.z, 0.0f)};
                else
                    e = {MP_clampf(e.x, 0.0f, 1.0f), MP_clampf(e.y, 0.0f, 1.0f), MP_clampf(e.z, 0.0f, 1.0f)};
                blendPixel(st, x, y, s, e, out);
            } else {
                for (int c = 0; c < 3; ++c) {
                    const float r = float(s[c]) * f;
                    // Limits are tested before the cast, which is undefined for values out of
                    // range.
                    out[c] = r <= 0.0f ? 0 : r >= 65535.0f ? 65535 : (unsigned short)int(r);
                }
            }
        }
    }
}

} // namespace

float MP_structureToneZoom(float p)
{
    // fr is the way past the last quarter turn, counted from 0.5. For p = 0.0625 it is 0.1875,
    // giving 0.95 - 0.25 * 0.85 = 0.7375, halfway between the extremes.
    const float fr = std::fmod(float(std::fabs(0.5 - double(p))), 0.25f);
    return 0.95f - (0.5f - std::fabs(0.5f - fr * 4.0f)) * 0.85f;
}

int MP_calcPixelStructureTone(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    Slot tex;
    // No scratch picture is needed: toneRows reads just the source pixel it is about to replace,
    // so the result can go straight to the destination.
    if (const int rc = openSlot(width, height, src, dst, params, 140, 31, 6, 1, tex))
        return rc;
    // A plain pointer, so each return from here on has to free it.
    auto *turned = static_cast<unsigned short *>(MP_malloc(std::int64_t(tex.width) * tex.height * 6));
    if (!turned)
        return -1;
    const float angle = slider(params, 2);
    // Without its work image the rotation leaves `turned` unwritten: no
    // undefined texels may reach the picture.
    if (MP_rotateImage(tex.width, tex.height, reinterpret_cast<const unsigned short *>(tex.data), turned,
                       1.0f - angle, 0.5f, 0.0f, 0.5f, 0.5f, 0) != 0) {
        std::free(turned);
        return -1;
    }
    ToneState &st = g_tone;
    st = ToneState{};
    begin(st, width, height, src, dst, params, 8, 9);
    st.texture = turned;
    st.tw = tex.width;
    st.th = tex.height;
    st.zoom = MP_structureToneZoom(angle);
    st.strength = slider(params, 1);
    // The slider's middle means no change; its ends are half a turn either way.
    st.hueShift = (slider(params, 3) - 0.5f) * 360.0f;
    st.satShift = slider(params, 4) * 2.0f - 1.0f;
    st.shadowPull = slider(params, 5);
    st.highPull = slider(params, 6);
    // Follows begin, which sets up the state passed here, and must precede the rows, which read
    // the mask.
    fillSplineMask(st, params, 7);
    runRows(needsBlend(st) ? &toneRows<true> : &toneRows<false>, st, 4);
    // Only now, as the row tasks read the texture through st.texture.
    std::free(turned);
    return 0;
}

int MP_calcPixelStructureDust(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    Opening o;
    // The row flags read all 16 cells of 128 x 128 texels.
    if (const int rc = openSlotWithScratch(o, width, height, src, dst, params, 61, 6, 6, 512))
        return rc;
    DustState &st = g_dust;
    st = DustState{};
    begin(st, width, height, src, dst, params, 6, 7);
    st.sheet = reinterpret_cast<const unsigned short *>(o.tex.data);
    st.sw = o.tex.width;
    st.sh = o.tex.height;
    // 1 to 128 particles, never more than the position arrays hold.
    st.count = MP_clamp(int(slider(params, 1) * 127.0f + 1.0f), 1, kMaxParticles);
    // At 1 a particle is a fifth of the longer side: 4000 pixels with the slider at 0.1 give 80.
    st.size = int(float(MP_max(width, height)) * slider(params, 2) / 640.0f * 128.0f);
    st.f = slider(params, 3) * 2.0f - 1.0f;
    const float px = slider(params, 5, 0), py = slider(params, 5, 1);

    // The fixed seed makes the same settings scatter the dust alike on every run; slider 4 then
    // selects another stretch of the sequence.
    MP_setRandomSeed(305419896);
    advanceSeed(int(slider(params, 4) * 1000.0f));
    for (int c = 0; c < 16; ++c) {
        const int cx = (c & 3) * 128, cy = (c >> 2) * 128;
        for (int j = 0; j < 128; ++j) {
            // A row counts as empty only if the texels right and below are background too, because
            // the task samples at fractional positions between row j and j + 1. Neighbours in the
            // next cell are left out.
            bool empty = true;
            for (int k = 0; k < 128 && empty; ++k)
                empty = sheetGreen(st, cx + k, cy + j) > 64999 && (k == 127 || sheetGreen(st, cx + k + 1, cy + j) > 64999) &&
                        (j == 127 || sheetGreen(st, cx + k, cy + j + 1) > 64999);
            st.rowFlag[c][j] = empty ? 0 : 1;
        }
    }
    for (int i = 0; i < st.count; ++i) {
        // The column is drawn before the row; swapping them would change every pattern.
        const int d1 = MP_getRandom(), d2 = MP_getRandom();
        // The position shifts the scatter and what passes the edge comes back once on the other
        // side: 750 + 500 in a width of 1000 becomes 250.
        int col = int(float(d1 & 0x7FFF) / 32767.0f * float(width) + float(width) * px);
        int row = int(float(d2 & 0x7FFF) / 32767.0f * float(height) + float(height) * py);
        if (col >= width)
            col -= width;
        if (row >= height)
            row -= height;
        st.column[i] = col;
        st.row[i] = row;
    }
    const bool blend = needsBlend(st);
    // With a blend the particles go onto a copy, as the blend still needs the clean source.
    // Otherwise they are drawn straight into the destination, which must hold the picture first.
    if (blend) {
        std::memcpy(o.picture, src, std::size_t(o.bytes));
        st.target = o.picture;
    } else {
        // In place the picture is already there, and memcpy must not be given overlapping buffers.
        if (dst != src)
            std::memcpy(dst, src, std::size_t(o.bytes));
        st.target = dst;
    }
    runRows(&dustParticleTask, st, 0);
    // After a stop the scratch picture may be incomplete, so it is not blended in.
    if (blend && !stopped()) {
        st.effect = o.picture;
        runBlend(st);
    }
    return 0;
}

int MP_calcPixelStructureVignette(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    Opening o;
    if (const int rc = openSlotWithScratch(o, width, height, src, dst, params, 240, 20, 3, 1))
        return rc;
    VignetteState &st = startOverlay(g_vignette, o, width, height, src, dst, params, 4, 5);
    // From 1, an even course from centre to edge, to 2, where the texture's middle is spread
    // wider.
    st.exponent = slider(params, 2) + 1.0f;
    st.strength = slider(params, 1) * 4.0f - 2.0f;
    st.px = slider(params, 3, 0);
    st.py = slider(params, 3, 1);
    // Columns look up their power here, so the table must be ready before the rows run.
    runTable(&vignetteTableTask, st);
    runRows(needsBlend(st) ? &vignetteRows<true> : &vignetteRows<false>, st, 4);
    finishScratch(dst, o);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_structuretone()
{
    // The spline and geometry rows have to match the numbers the operators above pass to
    // fillSplineMask, begin and startOverlay.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelStructureTone", .place = 232, .run = MP_calcPixelStructureTone, .halo = MP_haloFixed(0),
         .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelStructureDust", .place = 233, .run = MP_calcPixelStructureDust, .halo = MP_haloFixed(0),
         .geometryRow = 7},
        {.name = "MP_calcPixelStructureVignette", .place = 242, .run = MP_calcPixelStructureVignette,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
