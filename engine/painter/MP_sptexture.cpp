// The selective painter's texture layer: one of the engine's 8-bit textures
// laid over the image through a mask, lit by a relief that comes from the
// image's blurred luminance and the texture's own grey gradients.
#include "engine/painter/MP_selectivepainter.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
namespace sptexture {

// Specular table and the three gamma tables of the current texture layer.
std::vector<float> g_specular(65536), g_gammaR(65536), g_gammaG(65536), g_gammaB(65536);

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// The C++ remainder takes the sign of the dividend, so a negative result is moved up by n: -1 with
// n = 5 gives 4. n must be above 0.
inline int wrapIndex(int i, int n)
{
    i %= n;
    return i < 0 ? i + n : i;
}

// Splits [first, last) into the thread count's bands and joins them.
template <class Job> void runBands(MP_WorkerFunc worker, Job &job, int first, int last)
{
    // Band ends are cut from float fractions of the range: 10 rows on 4 threads end at 2, 5, 7 and
    // 10. With fewer rows than threads some bands come out empty and are skipped.
    const int c = std::max(1, MP_UI_GetThreadCount());
    int begin = first;
    for (int k = 1; k <= c; ++k) {
        const int end = std::min(last, int(float(first) + float(k) * float(last - first) / float(c)));
        if (end > begin) {
            TaskFuncParams b{};
            b.shared = &job;
            b.ystart = begin;
            b.yend = end;
            b.index = k - 1;
            b.count = c;
            runWorkerTask(worker, &b);
        }
        begin = std::max(begin, end);
    }
    // The job is the caller's local object and a following pass may read this one's results, so
    // the call must not return while bands are still running.
    waitWorkerTasks();
}

struct SPhongJob {
    float P, eR, eG, eB;
};

// Fills the four shared tables over one band of indices. Bands write separate entries, so no lock
// is needed. The specular entry runs from 0.5 up to 1.5 at index 65535, so a flat spot is lit
// brighter than the plain texture and a steep one darker.
void phongWorker(TaskFuncParams tp)
{
    const SPhongJob &j = *static_cast<const SPhongJob *>(tp.shared);
    for (int i = tp.ystart; i < tp.yend; ++i) {
        const float q = float(i) / 65535.0f;
        g_specular[std::size_t(i)] = std::pow(q, j.P) + 0.5f;
        g_gammaR[std::size_t(i)] = std::pow(q, j.eR);
        g_gammaG[std::size_t(i)] = std::pow(q, j.eG);
        g_gammaB[std::size_t(i)] = std::pow(q, j.eB);
    }
}

// The uv map has three bytes per texel: horizontal gradient, grey value, vertical gradient. n is
// the gradient's reach in texels.
struct SUVJob {
    const unsigned char *tex;
    unsigned char *uv;
    int tw, th, n;
};

// The grey goes into the middle byte only, which leaves bytes 0 and 2 free for the gradient pass
// to work in the same buffer.
void uvGreyWorker(TaskFuncParams tp)
{
    const SUVJob &j = *static_cast<const SUVJob *>(tp.shared);
    for (int y = tp.ystart; y < tp.yend; ++y) {
        const unsigned char *t = j.tex + std::int64_t(y) * j.tw * 3;
        unsigned char *o = j.uv + std::int64_t(y) * j.tw * 3;
        for (int x = 0; x < j.tw; ++x)
            o[x * 3 + 1] = static_cast<unsigned char>((t[x * 3] + t[x * 3 + 1] + t[x * 3 + 2]) / 3);
    }
}

// Reads only the middle bytes and writes only the outer ones, so bands can read each other's rows
// while both are running. The grey pass must have finished for the whole texture first. Rows and
// columns wrap, so the relief continues across the seams of a tiled texture.
void uvGradientWorker(TaskFuncParams tp)
{
    const SUVJob &j = *static_cast<const SUVJob *>(tp.shared);
    const int n = j.n, tw = j.tw, th = j.th;
    // Wrapped column indices for -n .. tw + n - 1.
    auto *cols = static_cast<int *>(MP_malloc(std::int64_t(tw + 2 * n) * 4));
    if (!cols)
        return; // this band keeps no gradients
    for (int i = -n; i < tw + n; ++i)
        cols[i + n] = wrapIndex(i, tw);
    auto grey = [&](int col, int row) { return int(j.uv[(std::int64_t(wrapIndex(row, th)) * tw + cols[col + n]) * 3 + 1]); };
    for (int y = tp.ystart; y < tp.yend; ++y) {
        unsigned char *o = j.uv + std::int64_t(y) * tw * 3;
        for (int x = 0; x < tw; ++x) {
            // Sums right minus left over 2n + 1 rows and n distances, then the same for the
            // vertical direction. A ramp of one grey level per texel with n = 3 gives 12 per row,
            // 84 over seven rows, 84 >> 4 = 5, stored as 133. A flat area gives 128, and the clamp
            // keeps the byte within 1..255.
            int gx = 0, gy = 0;
            for (int r = y - n; r <= y + n; ++r)
                for (int d = 1; d <= n; ++d)
                    gx += grey(x + d, r) - grey(x - d, r);
            for (int c = x - n; c <= x + n; ++c)
                for (int d = 1; d <= n; ++d)
                    gy += grey(c, y + d) - grey(c, y - d);
            o[x * 3] = static_cast<unsigned char>(std::clamp(gx >> (n + 1), -127, 127) + 128);
            o[x * 3 + 2] = static_cast<unsigned char>(std::clamp(gy >> (n + 1), -127, 127) + 128);
        }
    }
    std::free(cols);
}

// pairs holds two values per pixel, horizontal then vertical, each offset by 32768 so that a
// signed gradient fits an unsigned word. xa and xb bound the columns written.
struct SGradJob {
    const std::uint16_t *plane;
    std::uint16_t *pairs;
    int W, H, xa, xb;
    float f;
};

void gradientWorker(TaskFuncParams tp)
{
    const SGradJob &j = *static_cast<const SGradJob *>(tp.shared);
    const int W = j.W, H = j.H;
    // Coordinates wrap at the image borders, so the first column takes its left neighbour from the
    // last one.
    auto P = [&](int row, int col) { return int(j.plane[std::int64_t(wrapIndex(row, H)) * W + wrapIndex(col, W)]); };
    for (int y = tp.ystart; y < tp.yend; ++y)
        for (int x = j.xa; x < j.xb; ++x) {
            const int sx = P(y - 1, x + 1) + P(y, x + 1) + P(y + 1, x + 1) - P(y - 1, x - 1) - P(y, x - 1) -
                           P(y + 1, x - 1);
            const int sy = P(y + 1, x - 1) + P(y + 1, x) + P(y + 1, x + 1) - P(y - 1, x - 1) - P(y - 1, x) -
                           P(y - 1, x + 1);
            // The sums reach 3 * 65535 = 196605 either way. With a factor of 1 that is 12287 after
            // the shift, well inside the offset word; the cast does not clamp, so the factor has
            // to stay below about 2.66.
            const int dx = int(float(sx) * j.f) >> 4, dy = int(float(sy) * j.f) >> 4;
            std::uint16_t *o = j.pairs + (std::int64_t(y) * W + x) * 2;
            o[0] = static_cast<std::uint16_t>(dx + 32768);
            o[1] = static_cast<std::uint16_t>(dy + 32768);
        }
}

// Sample patterns by quality: rows -n..n with their half widths, spacing d.
struct SPattern {
    int rows;
    int half[5];
    float d;
};
// The rows give 1, 5, 9, 13 and 21 samples. The largest count sets the length of sj and sk in
// STexJob, so a bigger pattern needs longer arrays there. Offsets stay within 0.4 of a pixel from
// the centre.
constexpr SPattern kPatterns[5] = {
    {1, {0}, 0.0f},
    {3, {0, 1, 0}, 1.0f / 3.0f},
    {3, {1, 1, 1}, 1.0f / 3.0f},
    {5, {0, 1, 2, 1, 0}, 0.2f},
    {5, {1, 2, 2, 2, 1}, 0.2f},
};

// Everything that is constant over the region, worked out once by MP_CalcSPEffects_Texture. e is
// the intensity with 16384 as 1.0, Ku and Kv are texels per image pixel, Du and Dv are texels of
// shift per luminance unit, and the offsets are in texels.
struct STexJob {
    const SSePa_EffectParams *p;
    int slot, x0, y0, x1, y1;
    const int *colMap, *rowMap;
    const std::uint16_t *plane, *pairs;
    const unsigned char *tex, *uv;
    int tw, th;
    int e;
    float mix, gs, bias, gain, ct, cs;
    float Ku, Kv, Du, Dv, offU, offV;
    float sj[21], sk[21];
    int samples;
};

void textureWorker(TaskFuncParams tp)
{
    const STexJob &j = *static_cast<const STexJob *>(tp.shared);
    const SSePa_EffectParams &p = *j.p;
    const int k = j.slot, W = p.width;
    const std::uint16_t *mask = p.txtMask[k];
    const float n65535 = float(j.samples) * 65535.0f;
    const float halfW = float(W) / 2.0f, halfH = float(p.height) / 2.0f;
    // Tasks interleave columns instead of taking bands: task 1 of 4 handles x0 + 1, x0 + 5 and so
    // on. A pixel's result depends on no other target pixel, so the layer can be written in place.
    for (int x = j.x0 + tp.index; x < j.x1; x += tp.count)
        for (int y = j.y0; y < j.y1; ++y) {
            const int m = mask[std::int64_t(j.rowMap[y]) * p.maskWidth + j.colMap[x]];
            if (m == 0)
                continue;
            // Mask and intensity multiply into the layer's opacity: e = 16384 with a mask of 65535
            // gives t = 1. The product needs 64 bits before the shift.
            const float t = float((std::int64_t(j.e) * m) >> 14) / 65535.0f;
            const std::int64_t pi = std::int64_t(y) * W + x;
            const float L = float(j.plane[pi]);
            int sr = 0, sg = 0, sb = 0, su = 0, sv = 0;
            for (int s = 0; s < j.samples; ++s) {
                // Positions are measured from the image centre, so scaling leaves the centre
                // fixed. The luminance term slides the texture by the brightness of the pixel,
                // which bends the pattern along the image's shapes.
                const float u = (float(x) + j.sk[s] - halfW) * j.Ku - L * j.Du - j.offU;
                const float v = (float(y) + j.sj[s] - halfH) * j.Kv - L * j.Dv - j.offV;
                MP_sampleTexturePair8WrapAdd(u, v, j.tw, j.th, j.tex, j.uv, &sr, &sg, &sb, &su, &sv);
            }
            const float *gam[3] = {g_gammaR.data(), g_gammaG.data(), g_gammaB.data()};
            const int sums[3] = {sr, sg, sb};
            float T[3];
            for (int c = 0; c < 3; ++c) {
                // Contrast stretches the average around 0.5: with ct = 2 a value of 0.6 becomes
                // 0.8. The clamp is also what keeps the gamma table index within 0..65535.
                float a = float(sums[c]) / n65535;
                a = clamp01(a + (a - 0.5f) * j.ct);
                T[c] = gam[c][int(a * 65535.0f)];
            }
            // The slope is the image gradient minus the texture gradient, the latter brought from
            // 0..1 to -1..1. A flat slope gives si = 65535 and the table's peak, while a slope of
            // 1 on one axis gives 32767. The added 1 rules out a division by zero.
            const float nx = float(int(j.pairs[pi * 2]) - 32768) * j.gs - (float(su) / n65535 * 2.0f - 1.0f);
            const float ny = float(int(j.pairs[pi * 2 + 1]) - 32768) * j.gs - (float(sv) / n65535 * 2.0f - 1.0f);
            const int si = std::min(65535, int(65535.0f / (nx * nx + ny * ny + 1.0f)));
            const float l = (j.mix * g_specular[std::size_t(si)] + (1.0f - j.mix)) * t;
            std::uint16_t *px = p.target + pi * 3;
            const float c3[3] = {px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f};
            const float Lf = (L / 65535.0f * 1.5f + j.bias + std::max({c3[0], c3[1], c3[2]})) * j.gain;
            float rgb = c3[0] + c3[1] + c3[2];
            if (rgb <= 0.0f)
                rgb = 0.001f;
            // gr rescales the pixel's own colour to the texture's brightness. With cs = 0, Lf = 1,
            // a pixel of 0.2, 0.3, 0.5 and a texture sum of 1.5, gr is 1.5 and the pixel becomes
            // 0.3, 0.45, 0.75. With cs = 1 gr is 0 and only the texture's colours remain. The
            // floor of 0.001 keeps black pixels from dividing by zero.
            const float gr = (1.0f - j.cs) * Lf * (T[0] + T[1] + T[2]) / rgb;
            float out[3];
            if (p.txtLayerFX[k] <= 0) {
                for (int c = 0; c < 3; ++c)
                    out[c] = std::min((1.0f - t) * c3[c] + l * (gr * c3[c] + j.cs * T[c] * Lf), 1.0f);
            } else {
                const MP_float3 base{c3[0], c3[1], c3[2]};
                MP_float3 X{clamp01(gr * c3[0] + j.cs * T[0] * Lf), clamp01(gr * c3[1] + j.cs * T[1] * Lf),
                            clamp01(gr * c3[2] + j.cs * T[2] * Lf)};
                const MP_float3 B = MP_blendLayerMethod(base, X, p.txtLayerFX[k]);
                const float b3[3] = {B.x, B.y, B.z};
                for (int c = 0; c < 3; ++c)
                    out[c] = clamp01(l * b3[c] + (1.0f - t) * c3[c]);
            }
            // A darkening blend may come out below 0: keep it in range.
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<std::uint16_t>(std::max(0.0f, out[c]) * 65535.0f);
        }
}

} // namespace sptexture
} // namespace

using namespace sptexture;

// The range test comes first so that the slot getters only see a valid index. Three channels are
// required because the grey pass steps through the texture three bytes at a time.
bool MP_SPTextureSlotUsable(int index)
{
    return index >= 0 && index < MP_TEXTURE_SLOTS && MP_UI_GetTextureSlotBuffer(index) &&
           MP_UI_GetTextureSlotChannels(index) == 3 && MP_UI_GetTextureSlotWidth(index) > 0 &&
           MP_UI_GetTextureSlotHeight(index) > 0;
}

// Fills the tables that MP_CalcSPEffects_Texture looks up. They hold one slot at a time, so this
// has to run again before another slot is drawn.
void MP_CalcSPPhongTable(const SSePa_EffectParams *params, int slot)
{
    if (!params || slot < 0 || slot >= SEPA_TXT_SLOTS)
        return;
    const SSePa_EffectParams &p = *params;
    const float sp = std::pow(std::max(0.0f, (p.txtSpecularity[slot] - 1.0f) / 255.0f), 1.5f);
    const double area = double(std::int64_t(p.width) * p.height);
    const double maskArea = double(std::int64_t(p.maskWidth) * p.maskHeight + 1);
    SPhongJob j;
    // The exponent grows with the ratio of image to mask area. At equal areas it runs from about
    // 1.2 for a specularity of 1 to about 52.2 for 256; a higher exponent narrows the highlight.
    j.P = float((sp * 255.0f + 1.0f) * area / maskArea * 0.2 + 1.0);
    const float gR = (1.0f - p.txtGammaR[slot]) * 1.99f + 0.005f;
    const float gG = (1.0f - p.txtGammaG[slot]) * 1.99f + 0.005f;
    const float gB = (1.0f - p.txtGammaB[slot]) * 1.99f + 0.005f;
    // A setting of 0.5 gives an exponent of 1, which changes nothing. Each channel also gives way
    // to the other two: red at 0 with the others at 0.5 gives 1.995 for red and about 0.5 for
    // green and blue, so red darkens while they brighten. The lower clamp prevents negative
    // exponents, which would be infinite at index 0.
    j.eR = std::clamp(gR - (std::fabs(1.0f - gG) + std::fabs(1.0f - gB)) / 2.0f, 0.0f, 4.0f);
    j.eG = std::clamp(gG - (std::fabs(1.0f - gR) + std::fabs(1.0f - gB)) / 2.0f, 0.0f, 4.0f);
    j.eB = std::clamp(gB - (std::fabs(1.0f - gR) + std::fabs(1.0f - gG)) / 2.0f, 0.0f, 4.0f);
    runBands(phongWorker, j, 0, 65536);
}

unsigned char *MP_CalcSPTextureUVMap(const SSePa_EffectParams *params, int slot)
{
    if (!params || slot < 0 || slot >= SEPA_TXT_SLOTS)
        return nullptr;
    const int idx = params->txtTextureIdx[slot];
    if (idx < 0 || idx >= MP_TEXTURE_SLOTS)
        return nullptr;
    const int tw = MP_UI_GetTextureSlotWidth(idx), th = MP_UI_GetTextureSlotHeight(idx);
    if (tw <= 0 || th <= 0)
        return nullptr;
    auto *uv = static_cast<unsigned char *>(MP_getScratchBuffer(std::int64_t(tw) * th * 3));
    // An unusable slot still returns the buffer with its contents undefined.
    // MP_CalcSPEffects_Texture repeats the same test and leaves before reading it.
    if (!uv || !MP_SPTextureSlotUsable(idx))
        return uv; // unfilled
    SUVJob j{MP_UI_GetTextureSlotBuffer(idx), uv, tw, th, tw > 499 ? 4 : 3};
    runBands(uvGreyWorker, j, 0, th);
    runBands(uvGradientWorker, j, 0, th);
    return uv;
}

// The plane must have room for three times width * height words: the luminance comes first and the
// gradient pairs are written right behind it. Pairs outside the grown and clipped region are left
// as they were.
void MP_CalcGradientFromLuminanceMap(const SSePa_EffectParams *params, std::uint16_t *plane, int x0, int y0,
                                     int x1, int y1, int margin, float factor)
{
    if (!params || !plane || params->width <= 0 || params->height <= 0)
        return;
    const int W = params->width, H = params->height;
    SGradJob j{plane, plane + std::int64_t(W) * H, W, H, std::max(x0 - margin, 0), std::min(x1 + margin, W), factor};
    runBands(gradientWorker, j, std::max(y0 - margin, 0), std::min(y1 + margin, H));
}

// Needs the slot's tables, its uv map and the region's gradient pairs to be ready. The region is
// not clipped here, so it must lie inside the image, and both maps are indexed by absolute image
// coordinates.
void MP_CalcSPEffects_Texture(const SSePa_EffectParams *params, int slot, int x0, int y0, int x1, int y1,
                              const int *colMap, const int *rowMap, const std::uint16_t *scratch,
                              const unsigned char *uvMap)
{
    if (!params || slot < 0 || slot >= SEPA_TXT_SLOTS || !uvMap || !scratch || !colMap || !rowMap)
        return;
    const SSePa_EffectParams &p = *params;
    const int idx = p.txtTextureIdx[slot];
    if (!MP_SPTextureSlotUsable(idx) || !p.txtMask[slot] || x1 <= x0 || y1 <= y0)
        return;
    STexJob j{};
    j.p = &p;
    j.slot = slot;
    j.x0 = x0;
    j.y0 = y0;
    j.x1 = x1;
    j.y1 = y1;
    j.colMap = colMap;
    j.rowMap = rowMap;
    j.plane = scratch;
    j.pairs = scratch + std::int64_t(p.width) * p.height;
    j.tex = MP_UI_GetTextureSlotBuffer(idx);
    j.uv = uvMap;
    j.tw = MP_UI_GetTextureSlotWidth(idx);
    j.th = MP_UI_GetTextureSlotHeight(idx);
    j.e = int(p.txtIntensity[slot] * 16384.0f);
    const float spec = p.txtSpecularity[slot], structure = p.txtImageStructure[slot];
    // The stronger of image structure and specularity decides how much the relief counts. A
    // structure of 0 with a specularity of 1 gives 0, and the texture is then laid on without
    // relief.
    j.mix = std::max(std::sqrt(std::max(0.0f, structure / 2.0f)), std::sqrt(std::max(0.0f, (spec - 1.0f) / 255.0f)));
    j.gs = structure * 0.015259022f;
    j.bias = spec / 2048.0f;
    j.gain = 2.0f * std::pow(std::max(0.0f, p.txtLuminance[slot] / 2.0f), 1.5f);
    j.ct = p.txtContrast[slot] >= 0.0f ? p.txtContrast[slot] * 2.0f : p.txtContrast[slot] * 0.75f;
    j.cs = p.txtColorSource[slot];
    const float s1 = std::pow(std::max(0.0f, p.txtScale[slot]), 1.1f);
    // Both branches meet at 1 for v = 0. The ends are 0.1 at -1 and 9 at 1, so the slider shrinks
    // and enlarges the factor without a jump in the middle.
    auto axis = [](float v) { return v < 0.0f ? (v + 1.0f) * 0.9f + 0.1f : (2.0f * v + 1.0f) * (2.0f * v + 1.0f); };
    const float M = float(std::max(p.width, p.height));
    const float dist = p.txtScale[slot] * 0.25f + 1.0f;
    // At scale 1 the texture spans the image's longer side once in both directions. A larger scale
    // covers more texels per pixel, so the pattern repeats more often and looks smaller.
    j.Ku = float(j.tw) / M * s1 * axis(p.txtScaleH[slot]);
    j.Kv = float(j.th) / M * s1 * axis(p.txtScaleV[slot]);
    j.Du = float(j.tw) / 65535.0f * p.txtDistortH[slot] * dist;
    j.Dv = float(j.th) / 65535.0f * p.txtDistortV[slot] * dist;
    j.offU = float(j.tw) * p.txtOffsetH[slot];
    j.offV = float(j.th) * p.txtOffsetV[slot];
    // The record's quality has no control; a stored value outside the table
    // takes the nearest pattern.
    const SPattern &pat = kPatterns[std::clamp(p.txtTextureQuality[slot], 0, 4)];
    const int n = pat.rows / 2;
    for (int r = 0; r < pat.rows; ++r)
        for (int c = -pat.half[r]; c <= pat.half[r]; ++c) {
            j.sj[j.samples] = float(r - n) * pat.d;
            j.sk[j.samples] = float(c) * pat.d;
            ++j.samples;
        }
    // One task per thread, each on every thread-th column of the region.
    const int threads = std::max(1, MP_UI_GetThreadCount());
    for (int i = 0; i < threads; ++i) {
        TaskFuncParams b{};
        b.shared = &j;
        b.index = i;
        b.count = threads;
        runWorkerTask(textureWorker, &b);
    }
    waitWorkerTasks();
}
