// C64 colours (blocks in the nearest of 16 fixed colours), Pop-Art (the
// picture repeated N x N times, each tile's hue turned by its own angle and
// posterized) and Psycho (the hue turned with the luminance, blended in
// through a masking curve).
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_resample.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdint>

namespace {
namespace mpc64popart {

using namespace mp_artistic;

// 8-bit palette; the index order decides ties.
const unsigned char kPalette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

int nearestPaletteEntry(int r, int g, int b)
{
    // The largest possible distance is 3 * 255 * 255 = 195075, well below the start value, so the
    // first entry is taken at once. The strict comparison lets the lower index win a tie.
    int best = 0, bestDist = 0x7FFFFFF;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - kPalette[i][0], dg = g - kPalette[i][1], db = b - kPalette[i][2];
        const int dist = dr * dr + dg * dg + db * db;
        if (dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    return best;
}

// The same posterize ratio table as Posterize: the poster step.
void popartTableWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i) {
        const float v = float(i) * MP_INV65535;
        // Stores a factor rather than a level, so one multiplication takes a colour to its poster
        // step. With a step of 0.25, v = 0.6 falls to 0.5, a ratio of 0.833, stored as 0.83. Entry
        // 0 is set by hand because the ratio would divide by zero.
        MP_curveTable[i] = i == 0 ? 0.0f : ((v - std::fmod(v, st.poster.step)) / v) * 0.99f + 0.005f;
    }
}

// Pop-Art state: the poster record; destination = the scratch image.
struct Popart {
    // Finds the tile the pixel lies in, samples the whole source shrunk into that tile, turns its
    // hue by the tile's angle and scales it by the poster factor. The colour passed in is ignored.
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &)
    {
        const int n = st.poster.N;
        int cx = 0, cy = 0;
        // Counts the tile borders at or before the pixel. With a width of 1000, N = 4 and x = 600,
        // 2400 passes 1000 and 2000, so cx is 2. Nine borders are enough for the largest N, 10.
        for (int k = 1; k <= 9; ++k) {
            cx += float(x) * float(n) >= float(k) * float(st.width);
            cy += float(y) * float(n) >= float(k) * float(st.height);
        }
        const int tile = cx + n * cy;
        // Spreads the hue angles evenly over the N * N tiles, starting at -0.4 of a turn. With N =
        // 2, a colour distance of 1 and no offset, tile 0 gets -144 degrees and tile 3 gets 72.
        const float angle = (float(tile) * (0.8f * st.poster.colourDistance / float(n * n)) - 0.4f) * 360.0f + st.poster.hueOffset * 360.0f;
        float sx = float(x) * float(n), sy = float(y) * float(n);
        const float w = float(st.width), h = float(st.height);
        // Takes x * N back to a position inside the source. The strict comparison lets a value
        // equal to the width through to the wrapping sampler.
        while (sx > w) // at most N - 1 steps
            sx -= w;
        while (sy > h)
            sy -= h;
        const MP_float3 s = MP_sampleTexel16WrapFloat(sx, sy, st.width, st.height, st.source);
        const float lum = st.params->lumr * s.x + st.params->lumg * s.y + st.params->lumb * s.z;
        const MP_float3 e = editHSV(s, st.poster.saturationOffset, angle);
        // The factor comes from the luminance before the hue turn, so the poster steps follow the
        // source's brightness. The index is clamped because the luminance weights come from the
        // parameters.
        const float k = MP_curveTable[MP_clamp(int(lum * 65535.0f), 0, 65535)];
        return {MP_minf(k * e.x, 1.0f), MP_minf(k * e.y, 1.0f), MP_minf(k * e.z, 1.0f)};
    }
};

// Psycho: the masking curve of spline row 3, 0..1 per 16-bit luminance.
float s_maskCurve[65536];

void psychoTableWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    // Row 3 is the same number the descriptor below gives as splineRow.
    mp_nbh::fillCurveFromRow(job.ystart, job.yend, s_maskCurve, st.params, 3);
    // A value that differs from itself is NaN and becomes 0, which leaves the pixel unchanged. The
    // clamp to 0..1 keeps the later mix between source and effect.
    for (int i = job.ystart; i < job.yend; ++i)
        s_maskCurve[i] = s_maskCurve[i] == s_maskCurve[i] ? MP_clampf(s_maskCurve[i], 0.0f, 1.0f) : 0.0f;
}

// Psycho state: the poster record's offsets and colour distance;
// destination = the scratch image.
struct Psycho {
    // Reads its pixel from st.source, turns the hue by an amount that grows with the distance of
    // the luminance from middle grey, and mixes the result in by the mask curve.
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &)
    {
        const unsigned short *sp = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
        const MP_float3 c{float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535, float(sp[2]) * MP_INV65535};
        const float lum = st.params->lumr * c.x + st.params->lumg * c.y + st.params->lumb * c.z;
        // A luminance of 0.5 is turned by the hue offset alone. With a colour distance of 2 and no
        // offset, a luminance of 0.75 turns by 180 degrees.
        const float angle = (lum - 0.5f) * st.poster.colourDistance * 360.0f + st.poster.hueOffset * 360.0f;
        const MP_float3 n = editHSV(c, st.poster.saturationOffset, angle);
        const float a = s_maskCurve[MP_clamp(int(lum * 65535.0f), 0, 65535)];
        return {(1.0f - a) * c.x + a * n.x, (1.0f - a) * c.y + a * n.y, (1.0f - a) * c.z + a * n.z};
    }
};

// Plain path for both effects. They fetch their own source colour, so a zero colour is passed to
// fill the argument.
template <class Op> void effectPlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const MP_float3 none{0.0f, 0.0f, 0.0f};
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *dp = st.destination + std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = 0; x < st.width; ++x, dp += 3) {
            const MP_float3 e = Op::effect(st, x, y, none);
            storeRGB(dp, e);
        }
    }
}

} // namespace mpc64popart
} // namespace

using namespace mpc64popart;

// Works block by block on the calling thread. Each block is summed completely before any of its
// pixels is written, and the blocks do not overlap, so src and dst may be the same buffer.
int MP_calcPixelC64(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 1, 2))
        return rc;
    // Blocks are 1 to 10 rows high for parameters 0 to 1 and twice as wide. The extra 0.05 keeps
    // rounding from dropping a whole step in the cast.
    const int e = int(MP_paramValue(params, 0, 0) * 9.0f + 1.0f + 0.05f);
    const int bw = 2 * e;
    const bool layer = needsLayer(st);
    for (int by = 0; by < height; by += e) {
        const int ey = MP_min(by + e, height);
        for (int bx = 0; bx < width; bx += bw) {
            const int ex = MP_min(bx + bw, width);
            std::int64_t sum[3] = {0, 0, 0};
            for (int y = by; y < ey; ++y) {
                const unsigned short *sp = src + (std::size_t(y) * width + bx) * 3;
                for (int x = bx; x < ex; ++x, sp += 3) {
                    sum[0] += sp[0];
                    sum[1] += sp[1];
                    sum[2] += sp[2];
                }
            }
            // Blocks cut off by the right or bottom edge divide by their real pixel count.
            const std::int64_t count = std::int64_t(ey - by) * (ex - bx);
            // The 16-bit means are brought down to the palette's 8 bits: a mean of 40000 is
            // compared as 156.
            const int idx = nearestPaletteEntry(int((sum[0] / count) >> 8), int((sum[1] / count) >> 8),
                                                int((sum[2] / count) >> 8));
            // Multiplying by 256 puts palette white at 65280, slightly below the 16-bit maximum.
            const unsigned short c[3] = {(unsigned short)(kPalette[idx][0] * 256),
                                         (unsigned short)(kPalette[idx][1] * 256),
                                         (unsigned short)(kPalette[idx][2] * 256)};
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const std::size_t at = (std::size_t(y) * width + x) * 3;
                    if (!layer) {
                        dst[at] = c[0];
                        dst[at + 1] = c[1];
                        dst[at + 2] = c[2];
                        continue;
                    }
                    // S is read before dst is written at this place, which the in-place case needs
                    // for the blend.
                    const MP_float3 S{float(src[at]) * MP_INV65535, float(src[at + 1]) * MP_INV65535,
                                      float(src[at + 2]) * MP_INV65535};
                    float k = 1.0f;
                    if (st.geometry) {
                        k = MP_getGeometryOpacity(x, y, width, height, st.geometryRow, params);
                        // Where the geometry is zero the source pixel is kept and no blending is
                        // done.
                        if (k <= 0.0f) {
                            storeRGB(dst + at, S);
                            continue;
                        }
                    }
                    MP_float3 E{float(c[0]) * MP_INV65535, float(c[1]) * MP_INV65535, float(c[2]) * MP_INV65535};
                    MP_float3 R = MP_blendLayerMethodOpacity(S, E, st.layerMode, st.layerOpacity);
                    if (k < 1.0f)
                        R = MP_mixRGB(S, R, k);
                    storeRGB(dst + at, R);
                }
            }
        }
        // Progress is reported only when a row of blocks ends on a multiple of 1024.
        if (ey % 1024 == 0)
            MP_reportOperatorProgress(float(ey) / float(height));
    }
    return 0;
}

int MP_calcPixelPopart(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                       MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 5, 6))
        return rc;
    // Tiles sample anywhere in the picture: the result goes to a scratch
    // image first. Without one the picture stays as it is and the call fails.
    auto *work = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!work)
        return -1;
    // The workers write through st.destination. Pointing it at the scratch image keeps the source
    // whole while tiles still sample it, even when dst is src.
    st.destination = work;
    // N runs from 1 to 10 for parameters 0 to 1, which the tile count in Popart depends on.
    st.poster.N = int(MP_paramValue(params, 0, 0) * 9.01f + 1.0f);
    st.poster.hueOffset = MP_paramValue(params, 1, 0) - 0.5f;
    st.poster.saturationOffset = MP_paramValue(params, 2, 0) * 2.0f - 1.0f;
    st.poster.colourDistance = MP_paramValue(params, 3, 0) * 10.0f + 1.0f;
    // The step goes from 0.5, which leaves few levels, down to 0.005 for a parameter of 1. It
    // stays above zero, as the fmod in the table needs.
    st.poster.step = (0.5f - 0.5f * MP_paramValue(params, 4, 0)) * 0.99f + 0.005f;
    // The table is built from poster.step, so this call has to stay after the step is set and
    // before the rows.
    fillTable(&popartTableWorker, st);
    runRows(needsLayer(st) ? &layerWorker<Popart> : &effectPlain<Popart>, st, 8);
    MP_MT_CopyRGB48(work, dst, width, height);
    return 0;
}

int MP_calcPixelPsycho(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                       MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 4, 5))
        return rc;
    // Without its working image the picture stays as it is and the call fails.
    auto *work = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!work)
        return -1;
    st.destination = work;
    st.poster.hueOffset = MP_paramValue(params, 0, 0) - 0.5f;
    st.poster.saturationOffset = MP_paramValue(params, 1, 0) * 2.0f - 1.0f;
    // Unlike Pop-Art this can be 0, and then every pixel turns by the same angle.
    st.poster.colourDistance = MP_paramValue(params, 2, 0) * 10.0f;
    // Fills the mask table kept for the whole file, which Psycho reads for each pixel; the rows
    // must wait for it.
    fillTable(&psychoTableWorker, st);
    runRows(needsLayer(st) ? &layerWorker<Psycho> : &effectPlain<Psycho>, st, 8);
    MP_MT_CopyRGB48(work, dst, width, height);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_c64popart()
{
    // Pop-Art needs the whole image because any tile pixel can sample any part of the source. Each
    // geometryRow equals the last number its operator passes to begin, and the two must be changed
    // together.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelC64", .place = 187, .run = MP_calcPixelC64, .halo = MP_haloFixed(0), .geometryRow = 2},
        {.name = "MP_calcPixelPopart", .place = 266, .run = MP_calcPixelPopart, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 6},
        {.name = "MP_calcPixelPsycho", .place = 267, .run = MP_calcPixelPsycho, .halo = MP_haloFixed(0),
         .splineRow = 3, .geometryRow = 5},
    };
    return kOperators;
}
