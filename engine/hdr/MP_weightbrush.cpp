/*
 * Stamps a paraboloid onto a signed 16-bit plane, blends a disc of it towards a blurred copy, or
 * resamples a rectangle by averaging windows. Both disc operations validate, truncate centre and
 * radius to whole pixels, return early when the bounding square misses the plane, then derive each
 * row's column span from the circle equation. They write into the caller's plane and keep no state
 * between calls.
 */
#include "engine/hdr/MP_weightbrush.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_tables.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
namespace mpweightbrush {

// Centres beyond this many pixels cannot touch any map and would not fit an
// int once truncated.
constexpr float kMaxCentre = 1.0e9f;

bool validCircle(float x, float y, float R)
{
    // Keeps the callers' truncations and sums inside an int: 1,000,000,000 + 23,135 still fits. A
    // zero radius passes, so each caller has to cope with it.
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(R) && std::fabs(x) <= kMaxCentre
           && std::fabs(y) <= kMaxCentre && R <= MP_WEIGHTMAP_MAX_RADIUS;
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The circle's bounding square misses the map.
bool missesMap(int w, int h, int xi, int yi, int r)
{
    return xi + r < 0 || yi + r < 0 || xi - r >= w || yi - r >= h;
}

} // namespace mpweightbrush
} // namespace

int MP_addCircleToWeightmap(int w, int h, float x, float y, short *map, float R, float s)
{
    using namespace mpweightbrush;
    if (!map)
        return -2;
    if (w <= 0 || h <= 0)
        return -7;
    if (!validCircle(x, y, R) || !std::isfinite(s))
        return -2;
    s = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
    const int xi = int(x);
    const int yi = int(y);
    const int r = int(R);
    if (missesMap(w, h, xi, yi, r))
        return 0;

    // Scales the paraboloid height D - dx * dx to weight units. R = 10 with s = 0.5 gives 163.8,
    // which adds 16383 at the centre, 10485 at distance 6 and 0 on the rim. R = 0 avoids the
    // division; D is then 0, so nothing is added.
    float C = R > 0.0f ? s / (R * R) : s;
    C = C * 32767.0f;
    // Points at the table's middle because sums may be negative: a stored value plus at most 32767
    // either way stays within -65535..65534.
    const short *sat = MP_getClampTable() + 65536;
    const int r2 = r * r;
    const int rowFirst = clampInt(yi - r, 0, h - 1);
    const int rowLast = clampInt(yi + r, 0, h - 1);
    for (int row = rowFirst; row <= rowLast; ++row) {
        const int dy = row - yi;
        const int D = r2 - dy * dy;
        const int half = int(sqrtf(float(D)));
        const int c0 = xi - half < 0 ? 0 : xi - half;
        const int c1 = xi + half > w - 1 ? w - 1 : xi + half;
        short *line = map + std::size_t(row) * std::size_t(w);
        for (int col = c0; col <= c1; ++col) {
            const int dx = col - xi;
            const int increment = int(float(D - dx * dx) * C);
            line[col] = sat[int(line[col]) + increment];
        }
    }
    return 0;
}

int MP_smoothCircleInWeightmap(int w, int h, float x, float y, short *map, float R)
{
    using namespace mpweightbrush;
    if (!map)
        return -2;
    if (w <= 0 || h <= 0)
        return -7;
    if (!validCircle(x, y, R))
        return -2;
    const int xi = int(x);
    const int yi = int(y);
    const int r = int(R);
    // The blend covers rows yi - r .. yi + r - 1 at most: nothing for r <= 0.
    if (r <= 0 || missesMap(w, h, xi, yi, r))
        return 0;

    // The 35-pixel margin matches the blur radius set below, so pixels of the disc are averaged
    // with real neighbours, not the patch edge. r = 10 gives a 90 x 90 patch with the centre at
    // index 45.
    const int P = 2 * r + 70;
    short *patch = static_cast<short *>(std::malloc(std::size_t(P) * std::size_t(P) * sizeof(short)));
    if (!patch)
        return -1;
    const bool wrap = MP_UI_GetSeriesPanoramaMode() == 1;
    const int left = xi - r - 35;
    const int top = yi - r - 35;
    for (int j = 0; j < P; ++j) {
        const short *src = map + std::size_t(clampInt(top + j, 0, h - 1)) * std::size_t(w);
        short *dst = patch + std::size_t(j) * std::size_t(P);
        for (int i = 0; i < P; ++i) {
            int c = left + i;
            // The remainder of a negative column is negative, so w is added back: c = -3 with w =
            // 100 becomes 97.
            c = wrap ? ((c % w) + w) % w : clampInt(c, 0, w - 1);
            dst[i] = src[c];
        }
    }

    auto params = std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params{});
    if (!params) {
        std::free(patch);
        return -1;
    }
    params->p[0][0] = 35.0f;
    params->p[1][0] = 1.0f;
    // Blurring the copy in place leaves the map intact if this fails. The patch comes from malloc,
    // so every return after its allocation must free it.
    const int blurred = MP_BlurShortBufferParams(P, P, patch, patch, 2, 2, params.get());
    if (blurred != 0) {
        std::free(patch);
        return blurred;
    }

    const float invR2 = 1.0f / (R * R);
    const int y0 = clampInt(yi - r, 0, h - 1);
    const int y1 = clampInt(yi + r, 0, h - 1);
    for (int row = y0; row < y1; ++row) {
        const int dy = row - yi;
        const int D = r * r - dy * dy;
        const int half = int(sqrtf(float(D)));
        const int c0 = clampInt(xi - half, 0, w - 1);
        const int c1 = clampInt(xi + half, 0, w - 1);
        short *line = map + std::size_t(row) * std::size_t(w);
        const short *blur = patch + std::size_t(row - yi + r + 35) * std::size_t(P);
        for (int col = c0; col < c1; ++col) {
            const int dx = col - xi;
            // r is truncated but R is not, so a fractional radius peaks below 1: R = 2.5 gives 4 /
            // 6.25 = 0.64 at the centre.
            const float a = float(D - dx * dx) * invR2;
            line[col] = short(int((1.0f - a) * float(line[col]) + a * float(blur[col - xi + r + 35])));
        }
    }
    std::free(patch);
    return 0;
}

// Each output value is the mean of up to 2 * hx + 1 by 2 * hy + 1 source values. src and dst must
// not overlap, since later windows would read replaced values.
int MP_scaleWeightmap(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                      float x1, float y1, const short *src, short *dst)
{
    if (!src || !dst)
        return -2;
    const float sizes[5] = {dstW, dstH, dstStride, srcStride, srcH};
    for (float v : sizes)
        if (!std::isfinite(v) || v < 1.0f || v >= 32768.0f)
            return -7;
    const int dw = int(dstW);
    const int dh = int(dstH);
    const int dstride = int(dstStride);
    const int sw = int(srcStride);
    const int sh = int(srcH);
    if (dstride < dw)
        return -7;
    // NaN has to be caught here, because the range comparisons below are all false for it.
    const float rect[4] = {x0, y0, x1, y1};
    for (float v : rect)
        if (!std::isfinite(v))
            return -2;
    if (x0 < 0.0f || y0 < 0.0f || x1 <= x0 || y1 <= y0 || x1 > float(sw) || y1 > float(sh))
        return -2;

    const float sx = (x1 - x0) / dstW;
    const float sy = (y1 - y0) / dstH;
    // Reducing 4000 columns to 1000 gives sx = 4 and hx = 2: five columns per value, with
    // overlapping windows. Below sx = 2, hx is 0 and one column is picked.
    const int hx = int(sx * 0.5f);
    const int hy = int(sy * 0.5f);
    short *out = dst;
    for (int i = 0; i < dh; ++i, out += dstride) {
        const int cy = int(y0) + int(float(i) * sy);
        const int r0 = cy - hy < 0 ? 0 : cy - hy;
        // Clipped to the source, not to the rectangle, so values near the rectangle's edge can
        // include samples outside it.
        const int r1 = cy + hy > sh - 1 ? sh - 1 : cy + hy;
        for (int j = 0; j < dw; ++j) {
            const int cx = int(x0) + int(float(j) * sx);
            const int c0 = cx - hx < 0 ? 0 : cx - hx;
            const int c1 = cx + hx > sw - 1 ? sw - 1 : cx + hx;
            // 64-bit: a strong reduction sums more values than an int holds.
            std::int64_t sum = 0;
            for (int r = r0; r <= r1; ++r) {
                const short *line = src + std::size_t(r) * std::size_t(sw);
                for (int c = c0; c <= c1; ++c)
                    sum += line[c];
            }
            const int count = (c1 - c0 + 1) * (r1 - r0 + 1);
            out[j] = short(int((1.0f / float(count)) * float(sum)));
        }
    }
    return 0;
}
