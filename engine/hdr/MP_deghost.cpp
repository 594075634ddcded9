/*
 * Finds places where an exposure disagrees with the master and stamps negative circles there. The
 * exposure is first reduced to one byte a pixel (dark, bright or no opinion), either against two
 * quantiles of the whole image or against those of a small diamond around each pixel.
 * MP_calcDeGhostWeightmap picks one of these builders and compares the result with the master's
 * bitmap in square blocks, from large to small. A block that differs enough is stamped into both
 * weight maps and then blanked in the exposure's bitmap, so the finer passes see it as excluded.
 */
#include "engine/hdr/MP_deghost.h"

#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_weightbrush.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {
namespace mpdeghost {

constexpr int kLumaLevels = 16384;
// A diamond of radius R holds 2R(R + 1) + 1 pixels, which is 85 for R = 6. A larger entry in
// kWindowRadius needs a larger value here, because the window array is filled without a bounds
// check.
constexpr int kMaxWindow = 85; // diamond of radius 6

struct Weights {
    int r, g, b;
};

Weights lumaWeights()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return {int(r * 16384.0f), int(g * 16384.0f), int(b * 16384.0f)};
}

// 14-bit luminance. The weights are normally shares summing to 1; the clamp
// keeps odd (negative) weights from reading outside the tables.
inline int luma14(const unsigned short *px, const Weights &k)
{
    // With weights summing to 16384, white gives 16384 x 65535, which still fits an int, and the
    // shift leaves 16383, the last table index.
    const int y = (k.r * px[0] + k.g * px[1] + k.b * px[2]) >> 16;
    return y < 0 ? 0 : (y > kLumaLevels - 1 ? kLumaLevels - 1 : y);
}

// Window radius of each local method; block sizes of the comparison.
constexpr int kWindowRadius[4] = {4, 6, 5, 4};
constexpr int kBlocksCommon[] = {16, 14, 12, 10, 8, 6, 4};
constexpr int kBlocksMethod3[] = {16, 14, 12, 10, 8, 6, 4, 2, 1};

// Each case scales to 0..255, because the local builder keeps its window in bytes: for white, case
// 1 gives 262140 >> 10 = 255. Only case 0 needs a clamp, as its weights come from the settings.
// Case 3 takes the spread between the channels, so a neutral grey gives 0 at any brightness.
inline int localCode(int method, const unsigned short *px, const Weights &k)
{
    const int r = px[0], g = px[1], b = px[2];
    switch (method) {
    case 0: {
        const int c = (k.r * r + k.g * g + k.b * b) >> 22;
        return c < 0 ? 0 : (c > 255 ? 255 : c);
    }
    case 1:
        return (r + 2 * g + b) >> 10;
    case 2:
        return std::max(r, std::max(g, b)) >> 8;
    default: // 3
        return (std::max(r, std::max(g, b)) - std::min(r, std::min(g, b))) >> 8;
    }
}

} // namespace mpdeghost
} // namespace

int MP_calcDeGhostMTB(const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low, float *high)
{
    using namespace mpdeghost;
    if (!rgb || !bitmap)
        return -2;
    if (w <= 0 || h <= 0)
        return -7;
    std::unique_ptr<int[]> hist(new (std::nothrow) int[kLumaLevels]());
    std::unique_ptr<unsigned char[]> classes(new (std::nothrow) unsigned char[kLumaLevels]);
    if (!hist || !classes)
        return -1;
    const Weights k = lumaWeights();

    // A width of 4000 gives a step of 10 and 400 sampled columns; below 800 every column is read.
    const int stepX = std::max(1, w / 400);
    const int stepY = std::max(1, h / 400);
    long long samples = 0;
    for (int y = 0; y < h; y += stepY) {
        const unsigned short *row = rgb + std::size_t(y) * std::size_t(w) * 3;
        for (int x = 0; x < w; x += stepX) {
            ++hist[luma14(row + std::size_t(x) * 3, k)];
            ++samples;
        }
    }
    const long long t45 = samples * 45 / 100;
    const long long t55 = samples * 55 / 100;
    float lowT = 0.0f;
    float highT = 1.0f;
    long long cum = hist[0];
    // A threshold is the level just below the bin where the running count reaches its target. With
    // 1000 samples the low target is 450: if bin 5001 lifts the count from 440 to 470, lowT
    // becomes 5000 / 16383. When bin 0 alone reaches a target there is no crossing and the start
    // value 0 or 1 stays, which the weight map builder treats as degenerate.
    for (int i = 0; i < kLumaLevels - 1; ++i) {
        const long long next = cum + hist[i + 1];
        if (cum < t45 && t45 <= next)
            lowT = float(i) / 16383.0f;
        if (cum < t55 && t55 <= next)
            highT = float(i) / 16383.0f;
        cum = next;
    }

    const int lo = int(lowT * 16383.0f);
    const int hi = int(highT * 16383.0f);
    for (int y = 0; y < kLumaLevels; ++y)
        classes[y] = y > hi ? 1 : (y < lo ? 0 : 2);
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    for (std::size_t p = 0; p < pixels; ++p)
        bitmap[p] = classes[luma14(rgb + p * 3, k)];
    if (low)
        *low = lowT;
    if (high)
        *high = highT;
    return 0;
}

int MP_calcDeGhostLocalMTB(const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                           float *high)
{
    using namespace mpdeghost;
    if (!rgb || !bitmap)
        return -2;
    if (w <= 0 || h <= 0)
        return -7;
    if (low)
        *low = 0.45f;
    if (high)
        *high = 0.55f;
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    const int method = MP_UI_GetDeGhostLocalMethod();
    if (method < 0 || method > 3) {
        std::memset(bitmap, 2, pixels);
        return 0;
    }
    const Weights k = lumaWeights();
    const int R = kWindowRadius[method];

    // Codes once per pixel when the plane fits; otherwise each window
    // computes them from the image.
    unsigned short *codes = static_cast<unsigned short *>(std::malloc(pixels * sizeof(unsigned short)));
    // A failed allocation is no error here: codeAt then works out each code again, with the same
    // result but more slowly.
    if (codes)
        for (std::size_t p = 0; p < pixels; ++p)
            codes[p] = (unsigned short)localCode(method, rgb + p * 3, k);
    auto codeAt = [&](int x, int y) -> int {
        const std::size_t p = std::size_t(y) * std::size_t(w) + std::size_t(x);
        return codes ? codes[p] : localCode(method, rgb + p * 3, k);
    };

    // The 45 % and 55 % quantiles of a window are the values at ranks
    // e x 45 / 100 and e x 55 / 100 of its sorted codes.
    unsigned char window[kMaxWindow];
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int e = 0;
            for (int ky = -R; ky <= R; ++ky) {
                const int yy = y + ky;
                if (yy < 0 || yy >= h)
                    continue;
                // Row ky reaches R - |ky| columns to either side, so R = 4 gives rows of 1, 3, 5,
                // 7, 9, 7, 5, 3 and 1 pixels, 41 in all. At the border the diamond is cut off and
                // e shrinks, but the centre is always in it, so e is at least 1.
                const int a = ky < 0 ? -ky : ky;
                const int x0 = std::max(0, x - R + a);
                const int x1 = std::min(w - 1, x + R - a);
                for (int xx = x0; xx <= x1; ++xx)
                    window[e++] = (unsigned char)codeAt(xx, yy);
            }
            const int r45 = e * 45 / 100;
            const int r55 = e * 55 / 100;
            std::nth_element(window, window + r45, window + e);
            const int lo = window[r45];
            // The first call leaves no code after r45 smaller than the one at r45, so only that
            // part has to be searched again. For 41 codes the ranks are 18 and 22.
            std::nth_element(window + r45, window + r55, window + e);
            const int hi = window[r55];

            const int c = codeAt(x, y);
            unsigned char cls = 2;
            // Both tests are strict, so a flat area, where c, lo and hi are equal, stays at 2.
            // Method 0 also withholds its opinion on codes up to 8 and from 248, even when they
            // lie outside the quantiles.
            if (c < lo)
                cls = (method == 0 && c <= 8) ? 2 : 0;
            else if (c > hi)
                cls = (method == 0 && c >= 248) ? 2 : 1;
            bitmap[std::size_t(y) * std::size_t(w) + std::size_t(x)] = cls;
        }
    }
    std::free(codes);
    return 0;
}

int MP_calcDeGhostWeightmap(int w, int h, int wFull, int hFull, const unsigned short *rgb,
                            const unsigned char *reference, short *map, short *mapFull, float strength)
{
    using namespace mpdeghost;
    if (!rgb || !reference || !std::isfinite(strength))
        return -2;
    if (w <= 0 || h <= 0)
        return -7;
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    unsigned char *bitmap = static_cast<unsigned char *>(std::malloc(pixels));
    if (!bitmap)
        return -1;

    const bool local = MP_UI_GetDeGhostLocalMTB() != 0;
    float low = 0.0f, high = 0.0f;
    const int built = local ? MP_calcDeGhostLocalMTB(rgb, bitmap, w, h, &low, &high)
                            : MP_calcDeGhostMTB(rgb, bitmap, w, h, &low, &high);
    if (built != 0) {
        std::free(bitmap);
        return built;
    }
    const float e = strength * 0.06f;
    // More strength lowers the bar: at 1.0 it is 0.08 for the global bitmap and 0.12 for the local
    // one.
    const float minError = (local ? 0.18f : 0.14f) - e;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(low), double(high));
    if (low <= 0.02f || low >= 0.98f || high <= 0.02f || high >= 0.98f) {
        std::free(bitmap);
        return 0;
    }

    // The method chooses the block sizes even when the global bitmap is in use. Outside 0..3 there
    // are no sizes, the loop does not run and the result is 0.
    const int method = MP_UI_GetDeGhostLocalMethod();
    const int *sizes = nullptr;
    int sizeCount = 0;
    if (method >= 0 && method <= 2) {
        sizes = kBlocksCommon;
        sizeCount = int(sizeof(kBlocksCommon) / sizeof(int));
    } else if (method == 3) {
        sizes = kBlocksMethod3;
        sizeCount = int(sizeof(kBlocksMethod3) / sizeof(int));
    }
    const bool panorama = MP_UI_GetSeriesPanoramaMode() == 1;
    const float f = MP_UI_GetPreviewScalingFactor();
    bool stamped = false;

    for (int si = 0; si < sizeCount; ++si) {
        const int S = sizes[si];
        // The exponent makes the radius shrink more slowly than the block: size 16 gives 66
        // pixels, size 4 still about 21.8.
        const float m = powf(float(S) * 0.0625f, 0.8f);
        for (int top = 0; top < h; top += S) {
            const int bh = std::min(S, h - top);
            for (int left = 0; left < w; left += S) {
                const int bw = std::min(S, w - left);
                const int n = bw * bh;
                int k2 = 0, kd = 0;
                for (int y = top; y < top + bh; ++y) {
                    const std::size_t row = std::size_t(y) * std::size_t(w);
                    for (int x = left; x < left + bw; ++x) {
                        const int a = reference[row + std::size_t(x)];
                        const int b = bitmap[row + std::size_t(x)];
                        if (a == 2 || b == 2)
                            ++k2;
                        else if (a <= 1 && b <= 1 && a != b)
                            ++kd;
                    }
                }
                const float differing = float(kd) / float(n);
                // With the global bitmap at strength 1, a full 16 x 16 block needs at least 21
                // differing pixels of 256 (0.082) and may hold at most 166 without an opinion
                // (0.648). Blocks cut off at the border are judged by their own smaller n.
                if (!(differing > minError && float(k2) / float(n) < 0.65f))
                    continue;

                // Ghost: smaller blocks over it count these pixels as excluded.
                for (int y = top; y < top + bh; ++y)
                    std::memset(bitmap + std::size_t(y) * std::size_t(w) + std::size_t(left), 2, std::size_t(bw));
                stamped = true;
                const float r = m * 66.0f;
                // The fourth root lifts small shares: a differing share of 0.0625 already gives
                // half the strength.
                const float d = -(sqrtf(sqrtf(differing)) * strength);
                const float cx = float(left + S / 2);
                const float cy = float(top + S / 2);
                MP_addCircleToWeightmap(w, h, cx, cy, map, r, d);
                // The left and right edges of a panorama meet, so copies one width to either side
                // let a circle that crosses the seam reach the opposite edge.
                if (panorama) {
                    MP_addCircleToWeightmap(w, h, cx + float(w), cy, map, r, d);
                    MP_addCircleToWeightmap(w, h, cx - float(w), cy, map, r, d);
                }
                // A scaling factor of 0 gives no finite position: the stamp
                // refuses it and the full map stays as it is.
                MP_addCircleToWeightmap(wFull, hFull, cx / f, cy / f, mapFull, r / f, d);
                if (panorama) {
                    MP_addCircleToWeightmap(wFull, hFull, cx / f + float(wFull), cy / f, mapFull, r / f, d);
                    MP_addCircleToWeightmap(wFull, hFull, cx / f - float(wFull), cy / f, mapFull, r / f, d);
                }
            }
        }
    }
    std::free(bitmap);
    return stamped ? 1 : 0;
}
