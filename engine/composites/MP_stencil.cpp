// Stencil matching, application and the stencil painter's variation view.
#include "engine/composites/MP_stencil.h"

#include "engine/shared/MP_blur.h"
#include "engine/hdr/MP_hdrweightframe.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_bwpoint.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {
namespace stencil {

// Search presets (quality 1 at start).
int s_rings = 5;
float s_outer = 1.0f;
// Ring radii run evenly from the outer to the inner factor times the stencil radius, so at 1.0 and
// 0.75 the match looks only at the outer quarter of the disk and the spot in its middle has no
// say.
float s_inner = 0.75f;
// Angles per pixel of circumference: 0.25 puts one angle on every 4 pixels of arc at the stencil
// radius.
float s_density = 0.25f;

// Holds zeros until MP_buildNormalizedColorTable has run; a search before that sees no colour
// direction at all and compares channel values alone.
std::uint32_t s_colorTable[32 * 32 * 32];

// The search always works in 64 column classes (column mod 64), whatever
// the number of tasks that run them: each class keeps its own best, so the
// chosen source does not depend on the thread count.
constexpr int kClasses = 64;

// Best hit of one class: the centre as fractions of the working size and the mean channel
// difference per ring point. Negative coordinates with an error of FLT_MAX mean the class found
// nothing.
struct Candidate {
    float x;
    float y;
    float error;
};

// Arguments of the band tasks of the one search that runs at a time.
struct Search {
    const std::uint16_t *image = nullptr; // working image, RGB48
    int w = 0, h = 0;                     // working size in pixels
    float wf = 0.0f, hf = 0.0f;           // working size as floats
    const unsigned char *mask = nullptr;  // 1: no candidate centre here
    const int *offsets = nullptr;         // (dx, dy) per angle and ring
    const unsigned char *refInside = nullptr; // per angle: ring 0 inside around the reference
    int angles = 0;
    int rings = 0;
    float M = 1.0f;
    int reach = 0; // (int)R
    int refX = 0, refY = 0;
    Candidate result[kClasses];
};

// Shared by all band tasks without a lock: they only read the inputs, and each class writes just
// its own result entry. The pointers lead to buffers owned by the running MP_StencilFindBestMatch
// call.
Search s_search;

// Sums the plain channel differences and 256 times the difference in colour direction, so a wrong
// hue costs far more than a wrong brightness. White and a mid grey of 32768 both look up 147 in
// each channel and differ by brightness only. The largest sum stays well inside an int.
inline int pixelDifference(const std::uint16_t *p, const std::uint16_t *q)
{
    const std::uint32_t a = s_colorTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
    const std::uint32_t b = s_colorTable[(q[0] >> 11) * 1024 + (q[1] >> 11) * 32 + (q[2] >> 11)];
    auto channel = [](std::uint32_t v, int shift) { return int((v >> shift) & 0xFF); };
    const int direction = mp_hdrweight::absi(channel(a, 16) - channel(b, 16)) +
                          mp_hdrweight::absi(channel(a, 8) - channel(b, 8)) +
                          mp_hdrweight::absi(channel(a, 0) - channel(b, 0));
    return mp_hdrweight::absi(p[0] - q[0]) + mp_hdrweight::absi(p[1] - q[1]) + mp_hdrweight::absi(p[2] - q[2]) +
           256 * direction;
}

// Scans every 64th column, starting at cls, for the centre with the smallest summed difference to
// the rings around the reference. Rows and columns ascend and only a strictly smaller sum replaces
// the best, so the first of several equal candidates wins.
void searchClass(int cls)
{
    const Search &s = s_search;
    const int C = s.rings;
    // Starting bound: a full-range difference in all three channels at every ring point. A
    // candidate has to stay below it to count, so a class may end without a hit even where centres
    // were free.
    float best = float(C) * s.M * 3.0f * 65535.0f;
    int bestX = -1, bestY = -1, bestN = 0;
    for (int y = s.reach; y + s.reach < s.h; ++y) {
        for (int x = cls; x < s.w; x += kClasses) {
            // The reach test keeps a disk of the whole-pixel stencil radius around the centre
            // inside the image; the mask then rejects centres too close to a stencil's target.
            if (x - s.reach < 0 || x + s.reach >= s.w || s.mask[std::size_t(y) * std::size_t(s.w) + std::size_t(x)])
                continue;
            float sum = 0.0f;
            int n = 0;
            bool abandoned = false;
            for (int a = 0; a < s.angles && !abandoned; ++a) {
                // The reference does not move, so whether an angle can be used there was worked
                // out once before the tasks started.
                if (!s.refInside[a])
                    continue;
                const int *off = s.offsets + std::size_t(a) * std::size_t(C) * 2;
                const int cx = x + off[0], cy = y + off[1];
                // An outer factor of 1.0 is already covered by the reach test, but 1.1 and 1.2 can
                // pass the border. Testing ring 0 is enough here: the inner rings lie between it
                // and a centre that is inside, and truncation towards zero never moves them
                // further out.
                if (cx < 0 || cx >= s.w || cy < 0 || cy >= s.h)
                    continue;
                for (int j = 0; j < C; ++j) {
                    const int dx = off[2 * j], dy = off[2 * j + 1];
                    const std::uint16_t *P =
                        s.image + (std::size_t(s.refY + dy) * std::size_t(s.w) + std::size_t(s.refX + dx)) * 3;
                    const std::uint16_t *Q =
                        s.image + (std::size_t(y + dy) * std::size_t(s.w) + std::size_t(x + dx)) * 3;
                    sum += float(pixelDifference(P, Q));
                }
                n += C;
                // Differences are never negative, so the sum can only grow and a candidate that
                // has reached the best may be dropped early without changing the result.
                abandoned = sum >= best;
            }
            // A candidate that could not be compared at all (no ring point
            // inside around both centres) is no match.
            if (!abandoned && n > 0 && sum < best) {
                best = sum;
                bestX = x;
                bestY = y;
                bestN = n;
            }
        }
    }
    Candidate &out = s_search.result[cls];
    if (bestX < 0) {
        out = {-1.0f / s.wf, -1.0f / s.hf, FLT_MAX};
        return;
    }
    // Divides by the working size as float, the same unrounded size that scaled the target, so the
    // fractions hold for the full image too. The error becomes a mean per channel, with 1.0 for a
    // full-range difference.
    out = {float(bestX) / s.wf, float(bestY) / s.hf, best * (1.0f / 65535.0f) / 3.0f / float(bestN)};
}

void MP_MT_StencilSearch(TaskFuncParams job)
{
    // Deals the classes out in strides: with 8 tasks, task 3 takes 3, 11, 19 and so on up to 59.
    // Tasks numbered 64 or higher find nothing to do.
    for (int cls = job.index; cls < kClasses; cls += job.count)
        searchClass(cls);
}

// Marks every pixel whose centre lies strictly inside the disk.
void markDisk(unsigned char *mask, int w, int h, float cx, float cy, float rho)
{
    const float r2 = rho * rho;
    const float yLo = std::floor(cy - rho), yHi = std::ceil(cy + rho);
    // Limits are clamped while still float, because converting an out-of-range float to int is
    // undefined. A disk wholly beyond an edge gives an empty range: y0 = h with y1 = h - 1, or y1
    // = -1.
    const int y0 = yLo < 0.0f ? 0 : (yLo > float(h) ? h : int(yLo));
    const int y1 = yHi >= float(h - 1) ? h - 1 : (yHi < 0.0f ? -1 : int(yHi));
    for (int y = y0; y <= y1; ++y) {
        const float dy = float(y) - cy;
        const float span2 = r2 - dy * dy;
        if (!(span2 > 0.0f))
            continue;
        const float span = std::sqrt(span2);
        const float xLo = std::floor(cx - span), xHi = std::ceil(cx + span);
        const int x0 = xLo < 0.0f ? 0 : (xLo > float(w) ? w : int(xLo));
        const int x1 = xHi >= float(w - 1) ? w - 1 : (xHi < 0.0f ? -1 : int(xHi));
        unsigned char *row = mask + std::size_t(y) * std::size_t(w);
        for (int x = x0; x <= x1; ++x) {
            const float dx = float(x) - cx;
            if (dx * dx < span2)
                row[x] = 1;
        }
    }
}

inline bool unitRange(float v) { return v >= 0.0f && v <= 1.0f; } // false for NaN

// A coordinate of the mask, held where float-to-int stays defined.
inline float held(float v) { return v < -1.0e9f ? -1.0e9f : (v > 1.0e9f ? 1.0e9f : v); }

// --- variation view -----------------------------------------------------------------------

struct ViewState {
    int w = 0, h = 0;
    const std::uint16_t *src = nullptr;
    std::uint16_t *dst = nullptr;
    short *plane = nullptr;
    float exponent = 1.0f;
    // Weight of the variation in 1/256; the remaining 256 - b stays with the old dst value.
    int b = 256;
};
ViewState s_view;
float s_powerTable[65536];

void MP_MT_VariationLuminance(TaskFuncParams job)
{
    const ViewState &v = s_view;
    for (std::size_t i = std::size_t(job.ystart) * std::size_t(v.w), end = std::size_t(job.yend) * std::size_t(v.w);
         i < end; ++i) {
        const std::uint16_t *p = v.src + i * 3;
        // Green counts twice, and the shift by 3 instead of 2 halves the result so that it fits a
        // short: white gives 262140 >> 3 = 32767.
        v.plane[i] = short((p[0] + 2 * p[1] + p[2]) >> 3);
    }
}

void MP_MT_VariationPowerTable(TaskFuncParams job)
{
    for (int i = job.ystart; i < job.yend; ++i)
        s_powerTable[i] = std::pow(float(i) * (1.0f / 65535.0f), s_view.exponent) * 65535.0f;
}

// Turns the differences between each pixel of the plane and its eight neighbours into a grey value
// and blends that into dst. It reads the plane and the power table, so both must be complete
// before it starts.
void MP_MT_VariationMix(TaskFuncParams job)
{
    const ViewState &v = s_view;
    const int b = v.b;
    for (int y = job.ystart; y < job.yend; ++y) {
        // Border rows and columns are repeated. A neighbour that falls back on the pixel itself
        // adds a difference of 0, and images one pixel wide or high need no special case.
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < v.h ? y + 1 : v.h - 1};
        for (int x = 0; x < v.w; ++x) {
            const int cols[3] = {x > 0 ? x - 1 : 0, x, x + 1 < v.w ? x + 1 : v.w - 1};
            const std::int64_t e = v.plane[std::size_t(y) * std::size_t(v.w) + std::size_t(x)];
            // Needs 64 bits: eight differences of 32767 square and add up to 8589410312, beyond
            // the range of a 32-bit integer.
            std::int64_t sum = 0;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    if (r == 1 && c == 1)
                        continue;
                    const std::int64_t d = e - v.plane[std::size_t(rows[r]) * std::size_t(v.w) + std::size_t(cols[c])];
                    sum += d * d;
                }
            // That largest sum times the factor is about 1, which lands at 65535, the last table
            // entry; the clamp keeps rounding from stepping past it.
            const int g = mp_hdrweight::truncClamp(std::sqrt(float(sum) * 1.1642243e-10f) * 65535.0f, 0, 65535);
            // At most 256 * 65535, and the blend below cannot exceed that either, so 32-bit
            // arithmetic is enough.
            const int m = b * int(s_powerTable[g]);
            std::uint16_t *p = v.dst + (std::size_t(y) * std::size_t(v.w) + std::size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = std::uint16_t((p[ch] * (256 - b) + m) >> 8);
        }
    }
}

} // namespace stencil
} // namespace

void MP_UI_SetStencilQuality(int quality)
{
    using namespace stencil;
    struct Preset {
        int rings;
        float outer, inner, density;
    };
    static const Preset kPresets[5] = {
        {3, 1.0f, 0.75f, 0.2f}, {5, 1.0f, 0.75f, 0.25f}, {7, 1.0f, 0.75f, 0.3f},
        {9, 1.1f, 0.75f, 0.35f}, {11, 1.2f, 0.75f, 0.4f},
    };
    Preset p;
    if (quality < 0 || quality == 100)
        p = kPresets[0];
    else if (quality <= 4)
        p = kPresets[quality];
    else if (quality == 99)
        p = {2, 1.0f, 0.75f, 0.1f};
    else
        return;
    // Each preset has at least 2 rings. The search divides by rings - 1 to space them, so a preset
    // with a single ring would break it.
    s_rings = p.rings;
    s_outer = p.outer;
    s_inner = p.inner;
    s_density = p.density;
}

void MP_UI_GetStencilPresets(int *rings, float *outer, float *inner, float *density)
{
    if (rings)
        *rings = stencil::s_rings;
    if (outer)
        *outer = stencil::s_outer;
    if (inner)
        *inner = stencil::s_inner;
    if (density)
        *density = stencil::s_density;
}

void MP_buildNormalizedColorTable()
{
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k) {
                const float a = float(i) / 32.0f, b = float(j) / 32.0f, c = float(k) / 32.0f;
                // The added 0.001 keeps black from dividing by zero: its entry becomes 0. It also
                // pulls very dark greys down slightly, so level 1 of 32 stores 144 a channel where
                // level 16 stores 147.
                const float e = 1.0f / (std::sqrt(a * a + b * b + c * c) + 0.001f);
                const int r = int(255.0f * a * e), g = int(255.0f * b * e), bl = int(255.0f * c * e);
                stencil::s_colorTable[i * 1024 + j * 32 + k] = std::uint32_t((r << 16) + (g << 8) + bl);
            }
}

const std::uint32_t *MP_getNormalizedColorTable() { return stencil::s_colorTable; }

// Picks a working size, masks the neighbourhood of all targets, lays out the ring offsets, runs
// the 64 classes on the worker tasks and takes the class with the smallest error.
int MP_StencilFindBestMatch(float precision, int count, int index, const float *targetX, const float *targetY,
                            const float *radius, int w, int h, const std::uint16_t *image, float *outX,
                            float *outY)
{
    using namespace stencil;
    if (!targetX || !targetY || !radius || !image || !outX || !outY)
        return -2;
    if (w < 1 || h < 1)
        return -7;
    count = count < 0 ? 0 : (count > MP_STENCIL_MAX ? MP_STENCIL_MAX : count);
    if (index < 0 || index >= count)
        return -2;
    const float tx = targetX[index], ty = targetY[index], r = radius[index];
    // The range test is also false for NaN, so the conversions to pixel positions further down get
    // finite values.
    if (!unitRange(tx) || !unitRange(ty) || !unitRange(r)) {
        *outX = -1.0f;
        *outY = -1.0f;
        return -3;
    }
    const double start = MP_getTimeStamp();

    // Working size. A precision below 0 would never reach its pixel goal.
    if (!(precision <= 1.0f))
        precision = 1.0f;
    if (precision < 0.0f)
        precision = 0.0f;
    float wf = float(w), hf = float(h);
    if (precision < 1.0f) {
        // At precision 0.5 the goal is 55 % of the pixels. Each pass takes 1 % off both sides:
        // 1000 x 1000 needs 30 passes and ends at 739.7, worked on as 739 x 739.
        const float goal = (precision * 0.9f + 0.1f) * (float(w) * float(h));
        while (wf * hf > goal) {
            wf *= 0.99f;
            hf *= 0.99f;
        }
    }
    const int ww = int(wf) < 1 ? 1 : int(wf);
    const int wh = int(hf) < 1 ? 1 : int(hf);
    const std::size_t pixels = std::size_t(ww) * std::size_t(wh);

    auto fail = [outX, outY]() {
        *outX = -1.0f;
        *outY = -1.0f;
        return -1;
    };
    std::unique_ptr<std::uint16_t[]> reduced;
    const std::uint16_t *work = image;
    // At full size the caller's image is searched directly and no copy is made.
    if (ww != w || wh != h) {
        reduced.reset(new (std::nothrow) std::uint16_t[pixels * 3]);
        if (!reduced)
            return fail();
        if (MP_MT_ScaleRGB48(float(ww), float(wh), float(ww), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                             image, reduced.get()) != 0)
            return fail();
        work = reduced.get();
    }

    // Candidate centres may not lie in any stencil's disk widened by r.
    std::unique_ptr<unsigned char[]> mask(new (std::nothrow) unsigned char[pixels]);
    if (!mask)
        return fail();
    std::memset(mask.get(), 0, pixels);
    const float side = wf < hf ? wf : hf;
    // One pixel of margin makes up for centres truncated to whole pixels. With both radii 0.05 and
    // a short side of 1000, centres within 101 pixels of a target are barred.
    const float onePixel = 1.0f / float(w < h ? w : h);
    // The list includes the stencil being searched for, so its source also keeps clear of its own
    // target. Only targets are masked; the sources of other stencils may be used again.
    for (int i = 0; i < count; ++i) {
        const float xi = targetX[i], yi = targetY[i], ri = radius[i];
        if (!std::isfinite(xi) || !std::isfinite(yi) || !std::isfinite(ri))
            continue; // a damaged entry marks nothing
        const float cx = float(int(held(wf * xi))), cy = float(int(held(hf * yi)));
        const float rho = held(side * (ri + r + onePixel));
        markDisk(mask.get(), ww, wh, cx, cy, rho);
    }

    // Ring offsets: ring 0 outermost at ko R, ring C-1 innermost at ki R.
    const int C = s_rings;
    const float R = r * side;
    // For density 0.25 and R = 40 this gives 62.8, hence 62 angles, or 310 ring points with 5
    // rings. A tiny or zero radius still gets one angle.
    float M = s_density * 6.2831855f * R;
    if (M < 1.0f)
        M = 1.0f;
    const int A = int(M);
    std::unique_ptr<int[]> offsets(new (std::nothrow) int[std::size_t(A) * std::size_t(C) * 2]);
    std::unique_ptr<unsigned char[]> refInside(new (std::nothrow) unsigned char[std::size_t(A)]);
    if (!offsets || !refInside)
        return fail();
    const int refX = int(tx * wf), refY = int(ty * hf);
    for (int a = 0; a < A; ++a) {
        const float theta = float(a) / M * 6.2831855f;
        const float sn = std::sin(theta), cs = std::cos(theta);
        for (int j = 0; j < C; ++j) {
            // With 5 rings, factors 1.0 and 0.75 and R = 40 the radii are 40, 37.5, 35, 32.5 and
            // 30. Ring 0 has to be the outermost, because the border tests look at it alone.
            const float rho = (s_outer * R * float(C - 1 - j) + s_inner * R * float(j)) / float(C - 1);
            offsets[(std::size_t(a) * C + j) * 2] = int(rho * sn);
            offsets[(std::size_t(a) * C + j) * 2 + 1] = int(rho * cs);
        }
        const int px = refX + offsets[std::size_t(a) * C * 2], py = refY + offsets[std::size_t(a) * C * 2 + 1];
        refInside[a] = px >= 0 && px < ww && py >= 0 && py < wh;
    }

    Search &s = s_search;
    s.image = work;
    s.w = ww;
    s.h = wh;
    s.wf = wf;
    s.hf = hf;
    s.mask = mask.get();
    s.offsets = offsets.get();
    s.refInside = refInside.get();
    s.angles = A;
    s.rings = C;
    s.M = M;
    s.reach = int(R);
    s.refX = refX;
    s.refY = refY;
    // Each class starts as not found, with the same negative coordinates that searchClass stores
    // when it has no hit.
    for (Candidate &c : s.result)
        c = {-1.0f / wf, -1.0f / hf, FLT_MAX};

    const int tasks = mp_hdrweight::bandCount();
    TaskFuncParams job{};
    job.count = tasks;
    job.shared = &s;
    for (int t = 0; t < tasks; ++t) {
        job.index = t;
        runWorkerTask(MP_MT_StencilSearch, &job);
    }
    // Must come before the results are read and before any return: the tasks work on the mask,
    // offsets and reduced copy that this function frees on leaving.
    waitWorkerTasks();

    // Ties go to the lowest class, which keeps the choice fixed. If no class has a hit, class 0
    // wins with negative coordinates and the call returns -3.
    int winner = 0;
    for (int c = 1; c < kClasses; ++c)
        if (s.result[c].error < s.result[winner].error)
            winner = c;
    const Candidate best = s.result[winner];
    if (MP_UI_GetVerbose())
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_getElapsedMs(start),
                    double(r), double(best.error), C);
    *outX = best.x;
    *outY = best.y;
    return best.x < 0.0f || best.y < 0.0f ? -3 : 0;
}

// Blends source pixels over target pixels, so dst must already hold the picture to be corrected;
// pixels outside the disks are left alone. A negative count runs no loop.
void MP_applyStencils(int count, const float *targetX, const float *targetY, const float *radius,
                      const float *sourceX, const float *sourceY, int w, int h, std::uint16_t *dst,
                      const std::uint16_t *src)
{
    using namespace stencil;
    if (!targetX || !targetY || !radius || !sourceX || !sourceY || !dst || !src || w < 1 || h < 1)
        return;
    count = count > MP_STENCIL_MAX ? MP_STENCIL_MAX : count;
    const float side = float(w < h ? w : h);
    for (int i = 0; i < count; ++i) {
        if (!unitRange(targetX[i]) || !unitRange(targetY[i]) || !unitRange(sourceX[i]) || !unitRange(sourceY[i]) ||
            !std::isfinite(radius[i]))
            continue;
        float rho = side * radius[i];
        // Offsets beyond the image never meet a pixel, so the loop can stop
        // at the image size however large the radius is.
        const int n = rho > 65536.0f ? 65536 : int(rho);
        // A radius of 0 leaves only the centre pixel, and this small value avoids dividing by zero
        // while giving that pixel full source weight.
        if (rho <= 0.0f)
            rho = 0.001f;
        const float rho2 = rho * rho;
        const int tx = int(float(w) * targetX[i]), ty = int(float(h) * targetY[i]);
        const int sx = int(float(w) * sourceX[i]), sy = int(float(h) * sourceY[i]);
        // Offsets are clipped so that source and target pixel both lie inside the image. A target
        // at 1.0 gives tx = w, for which dxHi is at most -1, so column w - 1 is the last one
        // written.
        const int dyLo = std::max(-n, std::max(-ty, -sy)), dyHi = std::min(n, std::min(h - 1 - ty, h - 1 - sy));
        const int dxLo = std::max(-n, std::max(-tx, -sx)), dxHi = std::min(n, std::min(w - 1 - tx, w - 1 - sx));
        for (int dy = dyLo; dy <= dyHi; ++dy)
            for (int dx = dxLo; dx <= dxHi; ++dx) {
                const float d2 = float(dx * dx + dy * dy);
                if (!(d2 < rho2))
                    continue;
                const float q = d2 / rho2;
                // Weight 1 - (d / radius)^4 in 1/4096: the centre gets 4096, half the radius 3840
                // and nine tenths 1408. The disk is replaced almost fully and fades out close to
                // its edge.
                const int J = int((1.0f - q * q) * 4096.0f);
                // Pixels are read and written one after another, so when dst is src and the two
                // disks overlap, later pixels pick up values already blended.
                const std::uint16_t *sp = src + (std::size_t(sy + dy) * std::size_t(w) + std::size_t(sx + dx)) * 3;
                std::uint16_t *tp = dst + (std::size_t(ty + dy) * std::size_t(w) + std::size_t(tx + dx)) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    tp[ch] = std::uint16_t((sp[ch] * J + tp[ch] * (4096 - J)) >> 12);
            }
    }
}

void MP_calcStencilVariationView(float intensity, int w, int h, const std::uint16_t *src, std::uint16_t *dst)
{
    using namespace stencil;
    if (!src || !dst || w < 1 || h < 1 || !std::isfinite(intensity))
        return;
    intensity = intensity < 0.0f ? 0.0f : (intensity > 1.0f ? 1.0f : intensity);
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // The variation is measured on this luminance plane, taken from src before anything is written
    // to dst; that is why both may be the same image.
    std::unique_ptr<short[]> plane(new (std::nothrow) short[pixels]);
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params());
    if (!plane || !params)
        return;

    ViewState &v = s_view;
    v.w = w;
    v.h = h;
    v.src = src;
    v.dst = dst;
    v.plane = plane.get();
    // Runs from 1.6 at intensity 0, which darkens weak variation, through 1.0 at 0.6 to 0.6 at
    // intensity 1, which lifts it.
    v.exponent = 2.0f * (0.8f - intensity * 0.5f);
    // From 245 at intensity 0 to 256 at 1, so even the weakest setting leaves only 11/256 of the
    // old dst.
    v.b = int(256.0f * (0.96f + 0.04f * intensity));
    mp_hdrweight::runPlaneBands(MP_MT_VariationLuminance, &v, params.get(), w, h);
    params->p[0][0] = 6.0f;
    params->p[1][0] = 2.0f;
    if (MP_BlurShortBufferParams(w, h, plane.get(), plane.get(), 2, 2, params.get()) != 0)
        return; // nothing mixed into dst yet
    // Depends on the exponent set above and must be rebuilt for every call, before the mix reads
    // it.
    mp_hdrweight::runTableBands(MP_MT_VariationPowerTable, &v, params.get(), 65536);
    mp_hdrweight::runPlaneBands(MP_MT_VariationMix, &v, params.get(), w, h);

    // Levels: the automatic black and white point on the mixed view.
    std::memset(static_cast<void *>(params.get()), 0, sizeof(MP_Params));
    // The block was just cleared of the blur settings, so whatever the levels step needs has to be
    // set from here on.
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    // Measures dst after the mix, since the levels step has to work on the range of the finished
    // view and not on that of src.
    MP_UI_GetMinMaxLuminance(float(w), float(h), dst, &params->lummin, &params->lummax);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(w, h, dst, dst, 6, 6, params.get());
}
