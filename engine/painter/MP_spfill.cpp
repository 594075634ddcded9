// Flood fill of a grey16 mask from one pixel, and pick-mask creation by
// luminance, colour or detail similarity to the clicked spot.
#include "engine/painter/MP_selectivepainter.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
namespace spfill {

// Shared by the prepare and finalize passes of one fill. level is both the wall threshold and the
// value written into the filled pixels.
struct SFillJob {
    int width, height, level;
    std::uint16_t *mask;
    // One byte per cell with a one-cell frame around the image: 0 is open, 1 is a wall, 2 is
    // filled.
    std::uint8_t *map;
};

// Each band writes only its own inner rows of the map and leaves the frame alone. The +1 on the
// row and on the column skips that frame.
void fillPrepareWorker(TaskFuncParams t)
{
    const SFillJob &j = *static_cast<const SFillJob *>(t.shared);
    const std::int64_t stride = j.width + 2;
    for (int y = t.ystart; y < t.yend; ++y) {
        const std::uint16_t *m = j.mask + std::int64_t(y) * j.width;
        std::uint8_t *row = j.map + (std::int64_t(y) + 1) * stride + 1;
        for (int x = 0; x < j.width; ++x)
            row[x] = m[x] >= j.level ? 1 : 0;
    }
}

// Only cells marked 2 are written back, so walls and open pixels the fill never reached keep their
// mask values.
void fillFinalizeWorker(TaskFuncParams t)
{
    const SFillJob &j = *static_cast<const SFillJob *>(t.shared);
    const std::int64_t stride = j.width + 2;
    for (int y = t.ystart; y < t.yend; ++y) {
        std::uint16_t *m = j.mask + std::int64_t(y) * j.width;
        const std::uint8_t *row = j.map + (std::int64_t(y) + 1) * stride + 1;
        for (int x = 0; x < j.width; ++x)
            if (row[x] == 2)
                m[x] = std::uint16_t(j.level);
    }
}

// ---- pick-mask creation ------------------------------------------------------------
struct SCreateBuffer {
    std::uint16_t *data = nullptr;
    int width = 0, height = 0, kind = -1;
};
// Cache of the blurred working copy used for picking. Luminance and detail picks share kind 0,
// while a colour pick needs kind 1, so switching between them rebuilds it.
SCreateBuffer g_create;
// Mask strength by distance from the reference. createMask rewrites it before starting the
// workers, which only read it, so picks have to run one at a time.
std::vector<int> g_similarity(65536);

struct SKindJob {
    int width, kind;
    const std::uint16_t *image;
    std::uint16_t *out;
};

// Kind 0 copies the pixels. Kind 1 squares each channel and scales the triple to unit length,
// which removes most of the brightness and leaves the channel ratios. Any neutral grey, black
// included, becomes 37836 in all three channels.
void kindWorker(TaskFuncParams t)
{
    const SKindJob &j = *static_cast<const SKindJob *>(t.shared);
    const std::int64_t a = std::int64_t(t.ystart) * j.width * 3, b = std::int64_t(t.yend) * j.width * 3;
    if (j.kind == 0) {
        std::copy(j.image + a, j.image + b, j.out + a);
        return;
    }
    for (std::int64_t i = a; i < b; i += 3) {
        float q[3];
        for (int c = 0; c < 3; ++c) {
            const float v = float(j.image[i + c]) / 65535.0f;
            // The small offset keeps the length above zero for black, and pulls very dark pixels
            // towards grey so that their noise does not count as strong colour.
            q[c] = v * v + 0.001f;
        }
        const float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        for (int c = 0; c < 3; ++c)
            j.out[i + c] = std::uint16_t(std::min(65535.0f, 65535.0f * q[c] / len));
    }
}

struct SPickJob {
    int method, width, n;
    bool replace;
    int r0, r1, r2;
    const std::uint16_t *buffer;
    std::uint16_t *mask;
};

// Turns each pixel's distance from the reference into a strength. Methods 0 and 1 scale the
// distance to 0..16383, while method 2 keeps the plain channel mean, up to 65535. If all channels
// differ by 1000, the distances are 250, 250 and 1000, so detail is the strictest at equal
// tolerance.
void pickWorker(TaskFuncParams t)
{
    const SPickJob &j = *static_cast<const SPickJob *>(t.shared);
    const int *table = g_similarity.data();
    const int yr = (j.r0 + 2 * j.r1 + j.r2) >> 2;
    for (int y = t.ystart; y < t.yend; ++y) {
        const std::uint16_t *p = j.buffer + std::int64_t(y) * j.width * 3;
        std::uint16_t *m = j.mask + std::int64_t(y) * j.width;
        for (int x = 0; x < j.width; ++x, p += 3) {
            int d;
            if (j.method == 0)
                d = std::abs(yr - ((p[0] + 2 * p[1] + p[2]) >> 2)) >> 2;
            else if (j.method == 1)
                d = (std::abs(p[0] - j.r0) + 2 * std::abs(p[1] - j.r1) + std::abs(p[2] - j.r2)) >> 4;
            else
                d = (std::abs(p[0] - j.r0) + std::abs(p[1] - j.r1) + std::abs(p[2] - j.r2)) / 3;
            // This test also guards the table, whose entries above n are negative.
            if (d < j.n) {
                const int v = table[d];
                // Without replace the stronger value wins, so repeated picks add to the mask and
                // never lower it.
                if (j.replace || m[x] < v)
                    m[x] = std::uint16_t(v);
            } else if (j.replace) {
                m[x] = 0;
            }
        }
    }
}

// Common path of all three picks. Returns 0 on success, -2 for a null mask or image, -7 for a bad
// size or a position outside the image, and -1 when a buffer cannot be obtained.
int createMask(int method, bool replace, int x, int y, int width, int height, std::uint16_t *mask,
               const std::uint16_t *image, float tolerance)
{
    const double start = MP_getTimeStamp();
    if (!mask || !image)
        return -2;
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return -7;
    if (!MP_getScratchBuffer(std::int64_t(width) * height * 6))
        return -1;
    const int n = MP_CalcSPSimilarityCount(tolerance);
    // 64-bit: n x 65535 stays exact for every n the tolerance can give.
    for (std::int64_t k = 0; k < 65536; ++k)
        g_similarity[std::size_t(k)] = int((std::int64_t(n) * 65535 - k * 65535) / n);
    const std::uint16_t *buffer = MP_UI_AllocCreateMaskBuffer(width, height, image, method == 1 ? 1 : 0);
    if (!buffer)
        return -1;
    int ref[3] = {0, 0, 0};
    // Detail compares against the single clicked pixel of the blurred buffer. The other methods
    // average a 7 x 7 block, so one odd pixel matters less.
    if (method == 2) {
        for (int c = 0; c < 3; ++c)
            ref[c] = buffer[(std::int64_t(y) * width + x) * 3 + c];
    } else {
        std::int64_t sum[3] = {0, 0, 0};
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                // Clamping repeats the edge pixels, so there are 49 samples even in a corner and
                // the fixed divisor holds. At (0, 0) the corner pixel counts 16 times.
                const int yy = std::clamp(y + dy, 0, height - 1), xx = std::clamp(x + dx, 0, width - 1);
                for (int c = 0; c < 3; ++c)
                    sum[c] += buffer[(std::int64_t(yy) * width + xx) * 3 + c];
            }
        for (int c = 0; c < 3; ++c)
            ref[c] = int(sum[c] / 49);
    }
    SPickJob j{method, width, n, replace, ref[0], ref[1], ref[2], buffer, mask};
    MP_runRowBands(pickWorker, &j, height, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose()) {
        static const char *const kNames[3] = {"MP_UI_CreateMaskAtPosFromLuminance", "MP_UI_CreateMaskAtPosFromColor",
                                              "MP_UI_CreateMaskAtPosFromDetail"};
        std::printf("%s %10.4f ms \r\n", kNames[method], MP_getElapsedMs(start));
    }
    return 0;
}

} // namespace spfill
} // namespace

using namespace spfill;

void MP_UI_FillMaskAtPos(int x, int y, int width, int height, std::uint16_t *mask, std::uint16_t opacity)
{
    const bool verbose = MP_UI_GetVerbose();
    if (verbose)
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%lld, opacity=%d) \r\n", x, y,
                    width, height, static_cast<long long>(reinterpret_cast<std::intptr_t>(mask)), int(opacity));
    if (!mask || width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return;
    // The frame adds two columns and two rows. For a width of 4 the stride is 6, and pixel (1, 2)
    // sits at map index 3 * 6 + 2 = 20.
    const std::int64_t stride = std::int64_t(width) + 2;
    auto *map = static_cast<std::uint8_t *>(MP_getScratchBuffer(stride * (std::int64_t(height) + 2)));
    if (!map)
        return;
    double t = MP_getTimeStamp();
    // An opacity of 1000 gives level 808: pixels at 808 or more stop the fill, lower ones are
    // raised to 808.
    const int level = opacity <= 192 ? 0 : opacity - 192;
    SFillJob job{width, height, level, mask, map};
    MP_runRowBands(fillPrepareWorker, &job, height, MP_UI_GetThreadCount());
    // The frame is made of walls, so the fill can step off any image edge without a bounds check.
    // The scratch memory may hold old data, so it is written on each call.
    for (std::int64_t i = 0; i < stride; ++i) {
        map[i] = 1;
        map[(std::int64_t(height) + 1) * stride + i] = 1;
    }
    for (std::int64_t r = 0; r < std::int64_t(height) + 2; ++r) {
        map[r * stride] = 1;
        map[r * stride + stride - 1] = 1;
    }
    if (verbose)
        std::printf("Prepare Buffer.. %10.4f ms \r\n", MP_getElapsedMs(t));
    t = MP_getTimeStamp();
    mask[std::int64_t(y) * width + x] = std::uint16_t(level);
    // Must come after the prepare pass, which would overwrite the mark. The start pixel is taken
    // even if its own value makes it a wall.
    map[(std::int64_t(y) + 1) * stride + x + 1] = 2;
    // The frontier lists grow with the region, so a maze-shaped region whose
    // frontier outgrows 4 x (W + H + 1) positions is filled completely.
    std::vector<std::pair<int, int>> cur, next;
    try {
        cur.reserve(std::size_t(4) * std::size_t(width + height + 1));
        next.reserve(cur.capacity());
    } catch (const std::bad_alloc &) {
        return;
    }
    cur.emplace_back(x, y);
    int iterations = 0;
    std::size_t maxAm = 0;
    const std::int64_t maxIterations = std::int64_t(width) * height;
    // Claims an open cell and queues it for the next round. Marking it at once means no cell is
    // queued twice, which also bounds the total work.
    auto take = [&](int px, int py) {
        std::uint8_t &b = map[(std::int64_t(py) + 1) * stride + px + 1];
        if (b != 0)
            return false;
        b = 2;
        next.emplace_back(px, py);
        return true;
    };
    try {
        while (!cur.empty() && iterations < maxIterations) {
            next.clear();
            for (const auto &[px, py] : cur) {
                take(px, py - 1);
                take(px, py + 1);
                // Runs sideways to the next wall or filled cell in one go, while up and down
                // advance one row per round. In an open row of 5 clicked at x = 2, the first round
                // takes 1, 0, 3 and 4, and the second finds nothing and ends the loop.
                for (int xx = px - 1; take(xx, py); --xx) {
                }
                for (int xx = px + 1; take(xx, py); ++xx) {
                }
            }
            ++iterations;
            maxAm = std::max(maxAm, next.size());
            cur.swap(next);
        }
    } catch (const std::bad_alloc &) {
        // What was marked so far is still written below.
    }
    if (verbose)
        std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", MP_getElapsedMs(t), iterations,
                    int(maxAm));
    t = MP_getTimeStamp();
    MP_runRowBands(fillFinalizeWorker, &job, height, MP_UI_GetThreadCount());
    if (verbose) {
        std::printf("Finalize Buffer. %10.4f ms \r\n", MP_getElapsedMs(t));
        std::printf("Free Memory..... %10.4f ms \r\n", 0.0);
    }
}

// Number of distance steps that still get a strength. Squaring gives finer control at low
// tolerance: 0.5 yields 4095, 0.1 yields 163. Zero, negative and NaN inputs yield 1, so only
// distance 0 matches and the division by n stays valid.
int MP_CalcSPSimilarityCount(float tolerance)
{
    if (!(tolerance > 0.0f))
        return 1;
    return std::max(1, int(std::min(tolerance, 1.0f) * std::min(tolerance, 1.0f) * 16383.0f));
}

// A commit of 1 merges into the existing mask, and any other value replaces it. Methods outside
// 0..2 return -99 before they could index the name table.
int MP_UI_CreateMaskAtPos(int method, int commit, int x, int y, int width, int height, std::uint16_t *mask,
                          const std::uint16_t *image, float tolerance)
{
    if (method < 0 || method > 2)
        return -99;
    return createMask(method, commit != 1, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(bool replace, int x, int y, int width, int height, std::uint16_t *mask,
                                       const std::uint16_t *image, float tolerance)
{
    return createMask(0, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromColor(bool replace, int x, int y, int width, int height, std::uint16_t *mask,
                                   const std::uint16_t *image, float tolerance)
{
    return createMask(1, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromDetail(bool replace, int x, int y, int width, int height, std::uint16_t *mask,
                                    const std::uint16_t *image, float tolerance)
{
    return createMask(2, replace, x, y, width, height, mask, image, tolerance);
}

// Returns the cached buffer when size and kind match. The image is not compared, so after its
// pixels change MP_UI_ReleaseCreateMaskBuffer must be called first. The cache keeps ownership:
// callers must not free the pointer, and it becomes invalid at the next release or rebuild.
std::uint16_t *MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t *image, int kind)
{
    if (g_create.data && g_create.width == width && g_create.height == height && g_create.kind == kind)
        return g_create.data;
    MP_UI_ReleaseCreateMaskBuffer();
    if (!image || width <= 0 || height <= 0)
        return nullptr;
    auto *data = static_cast<std::uint16_t *>(MP_malloc(std::int64_t(width) * height * 6));
    if (!data)
        return nullptr;
    g_create = {data, width, height, kind};
    SKindJob j{width, kind, image, data};
    MP_runRowBands(kindWorker, &j, height, MP_UI_GetThreadCount());
    const std::int64_t mp = std::int64_t(width) * height / 1000000;
    // Blur grows with image size in whole megapixels: 4000 x 3000 is 12, which gives 4.
    const int blur = mp < 3 ? 2 : (mp < 18 ? 4 : 6);
    MP_MT_BlurRGB48BufferKernelSize(blur, 2, width, height, data, data, 6, 6);
    if (MP_UI_GetVerbose())
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", blur);
    return data;
}

// Can be called with nothing cached, since freeing null does nothing. Clearing the pointer is what
// makes the next request rebuild.
void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(g_create.data);
    g_create.data = nullptr;
    g_create.width = 0;
    g_create.height = -1;
    if (MP_UI_GetVerbose())
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
