// Mask tools of the selective painter: 3 x 3 morphology and median passes,
// the mask blur, the paste combinations, and the edge-aware brush with its
// stamps. Each pass splits rows into the engine's bands on job group 0.
#include "engine/painter/MP_selectivepainter.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/painter/MP_spbands.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
namespace sptools {

struct SMorph {
    int op; // 0 erode, 1 dilate
    int width, height;
    const std::uint16_t *src;
    std::uint16_t *dst;
};

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Replaces each pixel by a weighted mean of itself and only those neighbours that are lower
// (erode) or higher (dilate). Neighbours are read while results are written, so src and dst must
// be different buffers. Outside the mask the border pixels are repeated.
void morphWorker(TaskFuncParams t)
{
    const SMorph &m = *static_cast<const SMorph *>(t.shared);
    const int W = m.width, H = m.height;
    for (int y = t.ystart; y < t.yend; ++y) {
        const std::uint16_t *rows[3] = {m.src + std::int64_t(clampi(y - 1, 0, H - 1)) * W,
                                        m.src + std::int64_t(y) * W,
                                        m.src + std::int64_t(clampi(y + 1, 0, H - 1)) * W};
        std::uint16_t *out = m.dst + std::int64_t(y) * W;
        for (int x = 0; x < W; ++x) {
            const int xl = x > 0 ? x - 1 : 0, xr = x < W - 1 ? x + 1 : W - 1;
            const int v[9] = {rows[0][xl], rows[0][x], rows[0][xr], rows[1][xl], rows[1][x],
                              rows[1][xr], rows[2][xl], rows[2][x], rows[2][xr]};
            const int c = v[4];
            // Edge neighbours weigh 16, corners 8, the centre 1.
            static const int kWeight[9] = {8, 16, 8, 16, 0, 16, 8, 16, 8};
            // The centre's small weight lets one differing neighbour dominate: eroding 1000 beside
            // a single 0 gives 1000 / 17 = 58 for an edge neighbour and 1000 / 9 = 111 for a
            // corner. If no neighbour qualifies, the sum is c over 1 and the pixel stays as it is.
            std::int64_t sum = c, weights = 1;
            for (int i = 0; i < 9; ++i) {
                if (i == 4)
                    continue;
                if ((m.op == 0 && v[i] < c) || (m.op == 1 && v[i] > c)) {
                    sum += std::int64_t(kWeight[i]) * v[i];
                    weights += kWeight[i];
                }
            }
            out[x] = std::uint16_t(sum / weights);
        }
    }
}

// Runs the passes back and forth between the mask and one scratch buffer. Returns -2 for a null
// mask, -7 for an empty size and -1 when no scratch is available; a pass count of 0 or less leaves
// the mask unchanged and returns 0.
int morphPasses(int op, int passes, int width, int height, std::uint16_t *mask)
{
    if (!mask)
        return -2;
    if (width <= 0 || height <= 0)
        return -7;
    const std::int64_t pixels = std::int64_t(width) * height;
    auto *scratch = static_cast<std::uint16_t *>(MP_getScratchBuffer(pixels * 2));
    if (!scratch)
        return -1;
    const double start = MP_getTimeStamp();
    for (int p = 0; p < passes; ++p) {
        // Even passes read the mask and odd ones read the scratch. Each pass needs the complete
        // result of the one before, so all bands must be done before the buffers change roles.
        SMorph m{op, width, height, (p & 1) ? scratch : mask, (p & 1) ? mask : scratch};
        MP_runRowBands(morphWorker, &m, height, MP_UI_GetThreadCount());
    }
    // After an odd number of passes the newest result lies in the scratch buffer and has to be
    // copied back.
    if (passes > 0 && (passes & 1))
        std::memcpy(mask, scratch, std::size_t(pixels) * 2);
    if (op == 1 && MP_UI_GetVerbose())
        std::printf("MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", MP_getElapsedMs(start));
    return 0;
}

struct SPaste {
    int mode;
    int width;
    const std::uint16_t *src;
    std::uint16_t *dst;
};

// No neighbours are involved, so a band is handled as one flat run of pixels. On masks that are
// either 0 or 65535 the modes after the plain copy act as union, intersection and exclusive or:
// 65535 against 65535 gives 0 in the last one.
void pasteWorker(TaskFuncParams t)
{
    const SPaste &p = *static_cast<const SPaste *>(t.shared);
    const std::int64_t a = std::int64_t(t.ystart) * p.width, b = std::int64_t(t.yend) * p.width;
    for (std::int64_t i = a; i < b; ++i) {
        const int s = p.src[i], d = p.dst[i];
        switch (p.mode) {
        case 0: p.dst[i] = std::uint16_t(s); break;
        case 1: p.dst[i] = std::uint16_t(std::max(s, d)); break;
        case 2: p.dst[i] = std::uint16_t(std::min(s, d)); break;
        default: p.dst[i] = std::uint16_t(s > d ? s - d : d - s); break;
        }
    }
}

// ---- brush state: fixed-size process-wide buffers ---------------------------------
constexpr int kB = SEPA_BRUSH_SIZE;
constexpr int kC = SEPA_BRUSH_CENTER;

// One brush shared by the whole process: MP_UI_CalcSPBrush fills the grid and the stamp functions
// read it later. Nothing here locks it, so calculating a brush and stamping with it must not
// overlap.
struct SBrush {
    std::vector<std::uint16_t> grid, window, edge, curve, temp;
    std::vector<std::uint8_t> region;
    // Holds the sensitivity the curve was built for. The start value of -1 matches no real
    // sensitivity, so the first brush builds the table.
    float curveSensitivity = -1.0f;
    bool ready = false;
    // ready is set only after all buffers exist, so a failed allocation returns false and the next
    // call tries again. Once it is set the vectors are not resized, and pointers into them stay
    // valid.
    bool Ensure()
    {
        if (ready)
            return true;
        try {
            grid.assign(std::size_t(kB) * kB, 0);
            window.assign(std::size_t(kB) * kB * 3, 0);
            edge.assign(std::size_t(kB) * kB, 0);
            temp.assign(std::size_t(kB) * kB * 3, 0);
            region.assign(std::size_t(kB) * kB, 0);
            curve.assign(65536, 0);
        } catch (const std::bad_alloc &) {
            return false;
        }
        ready = true;
        return true;
    }
};
SBrush g_brush;

// opacity14 is the opacity with 16384 as 1.0. threshold is the edge strength up to which a ray
// passes without extra loss.
struct SRayJob {
    int rays;
    int radius;
    int opacity14;
    int threshold;
};

void raiseMax(std::uint16_t *p, std::uint16_t v)
{
    // Rays of different bands can meet on one grid pixel: the raise is an
    // atomic maximum so that the grid is the maximum over all rays.
    std::atomic_ref<std::uint16_t> a(*p);
    std::uint16_t cur = a.load(std::memory_order_relaxed);
    // A failed exchange reloads cur, so the loop ends as soon as another thread has stored an
    // equal or larger value. Relaxed order is enough because only the value itself matters.
    while (cur < v && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

// Walks rays from the centre outwards, each losing strength with distance and faster where it
// crosses an edge. What lies behind an edge is therefore shaded from the centre.
void rayWorker(TaskFuncParams t)
{
    const SRayJob &j = *static_cast<const SRayJob *>(t.shared);
    std::uint16_t *grid = g_brush.grid.data();
    const std::uint16_t *edge = g_brush.edge.data();
    const std::uint16_t *curve = g_brush.curve.data();
    for (int k = t.ystart; k < t.yend; ++k) {
        const float a = float(k) / float(j.rays) * 3.14159265f * 2.0f;
        float ex = -float(int(std::sin(a) * float(j.radius)));
        float ey = -float(int(std::cos(a) * float(j.radius)));
        // Truncating the end point can leave a ray without length, as with most angles at radius
        // 1. It would divide by zero below, so it only marks the centre.
        if (ex == 0.0f && ey == 0.0f) {
            const std::uint16_t v = std::uint16_t((std::int64_t(65535) * j.opacity14) >> 14);
            raiseMax(grid + std::size_t(kC) * kB + kC, v);
            continue;
        }
        const float L = std::sqrt(ex * ex + ey * ey);
        ex /= L;
        ey /= L;
        // Position and step are 16.16 fixed point. The loss per step is set so that the strength
        // runs out after about L steps: a length of 100 loses 655 each time and ends after 101.
        const int sx = int(ex * 65536.0f), sy = int(ey * 65536.0f);
        const int d = std::max(1, int(65536.0f / L));
        std::int64_t px = std::int64_t(kC) << 16, py = std::int64_t(kC) << 16;
        int s = 65535;
        while (s > 0) {
            const int cx = int(px >> 16), cy = int(py >> 16);
            // The one-pixel margin is needed because the four neighbours are written as well. That
            // cross closes the gaps between rays as they spread apart.
            if (cx < 1 || cy < 1 || cx >= kB - 1 || cy >= kB - 1)
                break;
            const std::uint16_t v = std::uint16_t((std::int64_t(s) * j.opacity14) >> 14);
            std::uint16_t *g = grid + std::size_t(cy) * kB + cx;
            raiseMax(g, v);
            raiseMax(g - 1, v);
            raiseMax(g + 1, v);
            raiseMax(g - kB, v);
            raiseMax(g + kB, v);
            // The test comes after painting, so the edge pixel itself still gets the strength the
            // ray had on arrival, and only the pixels beyond it are weakened.
            const int diff = int(edge[std::size_t(cy) * kB + cx]) - j.threshold;
            if (diff > 0)
                s -= curve[std::min(diff, 65535)];
            s -= d;
            px += sx;
            py += sy;
        }
    }
}

struct SEdgeJob {
    int re;
};

// Stores for each pixel the largest single-channel difference to its twelve neighbours: the eight
// around it and four at distance two. Pixels outside the circle of radius re get 65535, the
// strongest possible edge, so that brushes with edge detection are held back there.
void edgeWorker(TaskFuncParams t)
{
    const SEdgeJob &j = *static_cast<const SEdgeJob *>(t.shared);
    const std::uint16_t *w = g_brush.window.data();
    for (int row = t.ystart; row < t.yend; ++row) {
        std::uint16_t *e = g_brush.edge.data() + std::size_t(row) * kB;
        const int dy = std::abs(row - kC);
        if (dy > j.re) {
            std::fill(e, e + kB, std::uint16_t(65535));
            continue;
        }
        // Half the width of the circle in this row: re = 5 and dy = 3 give 4. The right end is
        // exclusive.
        const int h = int(std::sqrt(double(j.re) * j.re - double(dy) * dy));
        const int c0 = std::max(0, kC - h), c1 = std::min(kB, kC + h);
        std::fill(e, e + c0, std::uint16_t(65535));
        std::fill(e + c1, e + kB, std::uint16_t(65535));
        static const int kOff[12][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1},
                                        {-1, 1}, {-1, -1}, {0, 2}, {2, 0}, {0, -2}, {-2, 0}};
        for (int col = c0; col < c1; ++col) {
            const std::uint16_t *p = w + (std::size_t(row) * kB + col) * 3;
            int best = 0;
            for (const auto &o : kOff) {
                const int r = clampi(row + o[1], 0, kB - 1), c = clampi(col + o[0], 0, kB - 1);
                const std::uint16_t *q = w + (std::size_t(r) * kB + c) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    best = std::max(best, std::abs(int(p[ch]) - int(q[ch])));
            }
            e[col] = std::uint16_t(best);
        }
    }
}

// Shared by both stamp workers: target and direction serve stampWorker, copy and radius serve
// smoothWorker. c0 and c1 are grid columns set by stampRange, which both workers rely on to stay
// inside the mask.
struct SStamp {
    int x, y, width, height;
    std::uint16_t *mask;
    int target, direction;
    int c0, c1;
    const std::uint16_t *copy; // smoothing: the mask copy
    int radius;
};

void stampWorker(TaskFuncParams t)
{
    const SStamp &s = *static_cast<const SStamp *>(t.shared);
    const std::uint16_t *grid = g_brush.grid.data();
    for (int i = t.ystart; i < t.yend; ++i) {
        const int my = s.y + i - kC;
        std::uint16_t *mrow = s.mask + std::int64_t(my) * s.width;
        for (int j = s.c0; j < s.c1; ++j) {
            // The shift brings the grid value to at most 8191 of 16384, so one pass moves a pixel
            // at most about halfway to the target.
            const int b = grid[std::size_t(i) * kB + j] >> 3;
            const int mx = s.x + j - kC;
            const int m = mrow[mx];
            // Only pixels still short of the target in the given direction are moved. One already
            // beyond it keeps its value, which is what makes the clip variants work as limits.
            if ((s.direction > 0 && m < s.target) || (s.direction < 0 && m > s.target))
                mrow[mx] = std::uint16_t(((16384 - b) * std::int64_t(m) + std::int64_t(b) * s.target) >> 14);
        }
    }
}

// Blends each pixel towards the mean of a square around it. The means come from the copy, because
// neighbours in the mask may already have been smoothed by this or another band.
void smoothWorker(TaskFuncParams t)
{
    const SStamp &s = *static_cast<const SStamp *>(t.shared);
    const std::uint16_t *grid = g_brush.grid.data();
    const int r = s.radius;
    for (int i = t.ystart; i < t.yend; ++i) {
        const int Y = s.y + i - kC;
        const int y0 = std::max(0, Y - r), y1 = std::min(s.height - 1, Y + r);
        std::uint16_t *mrow = s.mask + std::int64_t(Y) * s.width;
        for (int j = s.c0; j < s.c1; ++j) {
            const int g = grid[std::size_t(i) * kB + j];
            // Values up to 7 become a weight of 0 after the shift below, so the costly sum would
            // change nothing.
            if (g <= 7)
                continue;
            const int X = s.x + j - kC;
            const int x0 = std::max(0, X - r), x1 = std::min(s.width - 1, X + r);
            std::int64_t sum = 0;
            for (int yy = y0; yy <= y1; ++yy) {
                const std::uint16_t *c = s.copy + std::int64_t(yy) * s.width;
                for (int xx = x0; xx <= x1; ++xx)
                    sum += c[xx];
            }
            // The square is cut off at the mask borders, so the sum is divided by the number of
            // pixels really visited.
            const std::int64_t mean = sum / (std::int64_t(y1 - y0 + 1) * (x1 - x0 + 1));
            const int b = g >> 3;
            mrow[X] = std::uint16_t(((16384 - b) * std::int64_t(mrow[X]) + mean * b) >> 14);
        }
    }
}

// Prepares the stamp's visited grid rectangle; false when nothing lies over
// the mask.
bool stampRange(SStamp &s, int *r0, int *r1)
{
    // Grid column j falls on mask column x + j - kC. The limits keep that within 0..width - 1:
    // with x = 10 the first column is kC - 10. A brush lying fully outside gives an empty range.
    s.c0 = std::max(0, kC - s.x);
    s.c1 = std::min(kB, s.width - s.x + kC);
    *r0 = std::max(0, kC - s.y);
    *r1 = std::min(kB, s.height - s.y + kC);
    return s.c0 < s.c1 && *r0 < *r1;
}

void runRange(MP_WorkerFunc worker, void *shared, int first, int last)
{
    MP_SP_runBandRange(worker, shared, first, last, MP_UI_GetThreadCount());
}

} // namespace sptools
} // namespace

using namespace sptools;

int MP_MT_CalcSPGrey16ErodeWeighted(int passes, int width, int height, std::uint16_t *mask)
{
    return morphPasses(0, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, std::uint16_t *mask)
{
    return morphPasses(1, passes, width, height, mask);
}

// The size follows the longer side: 6000 pixels give 85 for strong and 28 for weak. Below 1260
// pixels the minimum sizes of 18 and 6 take over. The size is tested before the pointer, so a null
// mask of empty size returns -7 here.
int MP_MT_CalcSPGrey16Blur(bool strong, int width, int height, std::uint16_t *mask)
{
    if (width <= 0 || height <= 0)
        return -7;
    if (!mask)
        return -2;
    const int m = std::max(width, height);
    const int size = strong ? std::max(18, m / 70) : std::max(6, m / 210);
    const int r = MP_MT_BlurUnsignedShortBufferKernelSize(size, strong ? 3 : 2, width, height, mask, mask, 2, 2);
    return r < 0 ? -1 : 0;
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const std::uint16_t *source,
                                   std::uint16_t *destination)
{
    if (!source || !destination)
        return -2;
    if (width <= 0 || height <= 0)
        return -7;
    // An unknown mode leaves the destination alone and still returns 0. Without this test the
    // worker's default branch would treat it as a difference.
    if (mode < 0 || mode > 3)
        return 0;
    const double start = MP_getTimeStamp();
    SPaste p{mode, width, source, destination};
    MP_runRowBands(pasteWorker, &p, height, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_getElapsedMs(start));
    return 0;
}

// Scales x with the square root of the pixel count, so it follows the image's side length: 6
// million pixels give half of x, and 24 million or more give x itself.
float MP_UI_CalcSPResolutionFactor(float x, int width, int height)
{
    const double pixels = double(std::int64_t(width) * std::int64_t(height));
    return x * float(std::clamp(std::sqrt(pixels / 24000000.0), 0.0, 1.0));
}

// The grid belongs to the brush state and must not be freed by the caller. The next
// MP_UI_CalcSPBrush overwrites its contents; null means that the buffers could not be allocated.
std::uint16_t *MP_UI_GetSPBrushBuffer()
{
    return g_brush.Ensure() ? g_brush.grid.data() : nullptr;
}

// Builds the grid in a fixed order: copy the image around the brush, smooth it, measure edges,
// spread the brush from the centre, then soften it. Later stamps use whatever grid the last call
// left.
void MP_UI_CalcSPBrush(int method, int x, int y, int width, int height, const std::uint16_t *image,
                       float sizeRel, float opacity, float edgeDetect, float softness)
{
    if (!image || width <= 0 || height <= 0 || !g_brush.Ensure())
        return;
    const int R = std::max(1, int(sizeRel * 705.0f));
    const int R2 = std::max(1, R * R);
    const float e = edgeDetect < 0.001f ? 0.0f : std::pow(edgeDetect, 0.166f);
    // The low power makes small settings count early: 0.5 becomes about 0.89. The threshold falls
    // to 20 at full detection. With detection off it is 65536, above any 16-bit edge value, so
    // nothing stops the brush.
    const int D = e < 0.001f ? 65536 : int((1.0f - e) * 16384.0f + (1.0f - 0.99f * e) * 2048.0f);
    // Building the curve takes 65536 powers, so it is redone only when the sensitivity changes.
    // Larger differences cost a ray more strength.
    if (e != g_brush.curveSensitivity) {
        for (int k = 0; k < 65536; ++k)
            g_brush.curve[std::size_t(k)] = std::uint16_t(
                std::min(65535, int(e * 65535.0f * std::pow(float(k) / 65535.0f, 1.0f - e / 4.0f))));
        g_brush.curveSensitivity = e;
    }
    // The window around the brush, coordinates clamped into the image.
    for (int i = 0; i < kB; ++i) {
        // Beyond the image the border pixels are repeated, so the border itself does not show up
        // as an edge.
        const int iy = clampi(y + i - kC, 0, height - 1);
        const std::uint16_t *src = image + std::int64_t(iy) * width * 3;
        std::uint16_t *dst = g_brush.window.data() + std::size_t(i) * kB * 3;
        for (int j = 0; j < kB; ++j) {
            const int ix = clampi(x + j - kC, 0, width - 1);
            std::memcpy(dst + std::size_t(j) * 3, src + std::int64_t(ix) * 3, 6);
        }
    }
    // Smoothing before the edge measurement keeps single noisy pixels from counting as edges. Only
    // a band of rows around the centre is treated, and a radius below 3 skips it.
    if (R >= 3) {
        const int s = std::min(kC, 709 - R);
        const int rows = 2 * (kC - s);
        if (rows > 0) {
            std::uint16_t *w = g_brush.window.data() + std::size_t(s) * kB * 3;
            MP_MT_BlurRGB48BufferKernelSizeTemp(4, 1, kB, rows, w, w, 6, 6, g_brush.temp.data());
        }
    }
    SEdgeJob ej{std::max(1, int(sizeRel * 704.0f))};
    runRange(edgeWorker, &ej, 0, kB);

    std::uint16_t *grid = g_brush.grid.data();
    // Both methods leave pixels they do not reach untouched, and the rays only raise values, so
    // remains of the previous brush would show through without this.
    std::fill(g_brush.grid.begin(), g_brush.grid.end(), std::uint16_t(0));
    if (method == 2) {
        std::uint8_t *region = g_brush.region.data();
        // 0 is free, 1 lies outside the circle and 2 has been taken by the fill. The centre is
        // seeded without an edge test, so the brush has at least one pixel.
        for (int r = 0; r < kB; ++r)
            for (int c = 0; c < kB; ++c)
                region[std::size_t(r) * kB + c] = ((c - kC) * (c - kC) + (r - kC) * (r - kC) > R2) ? 1 : 0;
        grid[std::size_t(kC) * kB + kC] = std::uint16_t(int(opacity * 65535.0f));
        region[std::size_t(kC) * kB + kC] = 2;
        std::vector<std::uint32_t> cur{std::uint32_t(kC) << 16 | kC}, next;
        cur.reserve(11311);
        next.reserve(11311);
        static const int kN[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        // Each round handles one ring of the fill and collects the next. Positions are packed with
        // the row in the high 16 bits and the column in the low ones. The fill can run around an
        // obstacle to the area behind it, which straight rays cannot.
        for (int round = 0; round < kB * kB && !cur.empty(); ++round) {
            next.clear();
            for (std::uint32_t p : cur) {
                const int px = int(p & 0xFFFF), py = int(p >> 16);
                for (const auto &n : kN) {
                    const int nx = px + n[0], ny = py + n[1];
                    if (nx < 0 || ny < 0 || nx >= kB || ny >= kB || next.size() >= 11311)
                        continue;
                    const std::size_t idx = std::size_t(ny) * kB + nx;
                    if (region[idx] != 0 || int(g_brush.edge[idx]) >= D)
                        continue;
                    // Marking on entry keeps a pixel from being queued twice. A pixel rejected as
                    // an edge stays unmarked and is rejected again from its other neighbours.
                    region[idx] = 2;
                    const float dx = float(nx - kC), dy = float(ny - kC);
                    // The strength falls with the squared distance from the centre: at half the
                    // radius 75 percent of the opacity is left, at the full radius nothing.
                    grid[idx] = std::uint16_t(
                        std::max(0.0f, (float(R2) - dx * dx - dy * dy) * opacity * 65535.0f / float(R2)));
                    next.push_back(std::uint32_t(ny) << 16 | std::uint32_t(nx));
                }
            }
            cur.swap(next);
        }
    } else {
        // About one ray per pixel of the circumference: a radius of 100 gives 628 rays.
        SRayJob rj{std::max(1, int(float(R) * 6.2831855f)), R, int(opacity * 16384.0f), D};
        runRange(rayWorker, &rj, 0, rj.rays);
    }
    // The softening radius grows with the brush: full softness at R = 705 gives 70. A result of 0
    // leaves the grid as it is.
    const int S = int(std::pow(softness, 1.5f) * float(R) * 0.1f);
    if (S == 1)
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(1, 1, kB, kB, grid, grid, 2, 2, g_brush.temp.data());
    else if (S >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(S, 2, kB, kB, grid, grid, 2, 2, g_brush.temp.data());
}

void MP_MT_CalcSPBrushStamp(int x, int y, int width, int height, std::uint16_t *mask, std::uint16_t target,
                            int direction)
{
    if (!mask || width <= 0 || height <= 0 || (direction != 1 && direction != -1) || !g_brush.Ensure())
        return;
    SStamp s{x, y, width, height, mask, target, direction, 0, 0, nullptr, 0};
    int r0 = 0, r1 = 0;
    if (!stampRange(s, &r0, &r1))
        return;
    // A full-strength pixel going from 0 to 65535 reaches 32763 in the first pass and 49146 in the
    // second. The second pass reads what the first wrote, so the two must run one after the other.
    for (int pass = 0; pass < 2; ++pass)
        runRange(stampWorker, &s, r0, r1);
}

void MP_UI_CalcSPBrushAdd(int x, int y, int width, int height, std::uint16_t *mask)
{
    MP_MT_CalcSPBrushStamp(x, y, width, height, mask, 65535, 1);
}

void MP_UI_CalcSPBrushSubtract(int x, int y, int width, int height, std::uint16_t *mask)
{
    MP_MT_CalcSPBrushStamp(x, y, width, height, mask, 0, -1);
}

// Raises the mask only up to target; pixels already above it are kept.
void MP_UI_CalcSPBrushAddClip(int x, int y, int width, int height, std::uint16_t *mask, std::uint16_t target)
{
    MP_MT_CalcSPBrushStamp(x, y, width, height, mask, target, 1);
}

void MP_UI_CalcSPBrushSubtractClip(int x, int y, int width, int height, std::uint16_t *mask,
                                   std::uint16_t target)
{
    MP_MT_CalcSPBrushStamp(x, y, width, height, mask, target, -1);
}

void MP_UI_CalcSPBrushSmooth(int x, int y, int width, int height, std::uint16_t *mask)
{
    if (!mask || width <= 0 || height <= 0 || !g_brush.Ensure())
        return;
    const std::int64_t pixels = std::int64_t(width) * height;
    // The whole millions of pixels choose the window: below 8 it is 9 x 9, from 8 to 32 it is 11 x
    // 11, and from 33 on it is 13 x 13.
    const int r = pixels / 1000000 < 8 ? 4 : (pixels / 1000000 < 33 ? 5 : 6);
    auto *copy = static_cast<std::uint16_t *>(MP_getScratchBuffer(pixels * 2));
    if (!copy)
        return;
    // Only the surroundings of the brush are copied, widened by r for the averaging window. The
    // rest of the scratch buffer holds undefined values.
    const int cx0 = std::max(0, x - r - kC), cx1 = std::min(width, x + r + kC);
    const int cy0 = std::max(0, y - r - kC), cy1 = std::min(height, y + r + kC);
    for (int yy = cy0; yy < cy1 && cx0 < cx1; ++yy)
        std::memcpy(copy + std::int64_t(yy) * width + cx0, mask + std::int64_t(yy) * width + cx0,
                    std::size_t(cx1 - cx0) * 2);
    SStamp s{x, y, width, height, mask, 0, 0, 0, 0, copy, r};
    int r0 = 0, r1 = 0;
    if (!stampRange(s, &r0, &r1))
        return;
    runRange(smoothWorker, &s, r0, r1);
}
