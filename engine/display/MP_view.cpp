/*
 * Draws 16-bit RGB pictures, masks and textures as the 32-bit (in one case 24-bit) pixels that the
 * views show. The threaded entry points check their arguments, fill a global state record, then
 * hand rows to a worker through runBands, which returns once the rows are done. Those records, the
 * gamma table and the level flags are shared by the whole process, so two calls that use the same
 * one must not overlap. Views that keep the picture's proportions get their area from letterbox,
 * have fillBars paint the margins and let the worker paint the area. Smaller pictures are drawn
 * directly in the calling thread.
 */
#include "engine/display/MP_view.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {
namespace mpview {

constexpr float kPi = 3.14159265f;

// Each part must already lie in 0..255, since nothing is masked here: a green of 256 would set the
// lowest bit of red, and a negative value would flood the channels above it.
inline unsigned int opaque(int r, int g, int b)
{
    return 0xFF000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
}
inline unsigned int grey(int v) { return opaque(v, v, v); }
// Keeps the high byte of each 16-bit channel without rounding, so 0x80FF becomes 0x80.
inline unsigned int fromRGB48(const unsigned short *p) { return opaque(p[0] >> 8, p[1] >> 8, p[2] >> 8); }
// The top byte of the configured colour is dropped and replaced by 0xFF, so the bars are opaque
// whatever the setting holds there.
inline unsigned int background() { return 0xFF000000u | (unsigned(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }
inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// NaN fails both comparisons and comes back unchanged.
inline float clampFloat(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Each channel (a >> 1) + (b >> 1), opaque.
inline unsigned int halfMix(unsigned int a, unsigned int b)
{
    // Halving before adding keeps each sum at 254 or less, so no channel carries into the next.
    // The price is a slight loss: white mixed with white gives 254, not 255.
    const unsigned int r = (((a >> 16) & 0xFF) >> 1) + (((b >> 16) & 0xFF) >> 1);
    const unsigned int g = (((a >> 8) & 0xFF) >> 1) + (((b >> 8) & 0xFF) >> 1);
    const unsigned int bl = ((a & 0xFF) >> 1) + ((b & 0xFF) >> 1);
    return 0xFF000000u | (r << 16) | (g << 8) | bl;
}

// Rows a..b split into `bands` tasks on job group 0, band i ending at
// min(b, bandEnd(i)); bands that would be empty are left out; joined.
template <typename BandEnd>
void runBandsEnding(MP_WorkerFunc worker, void *shared, int a, int b, int bands, BandEnd bandEnd)
{
    // The last band has to end at b or later, because rows after the final band end are given to
    // no task.
    TaskFuncParams p{};
    p.shared = shared;
    p.count = bands;
    int start = a;
    for (int i = 1; i <= bands; ++i) {
        int end = bandEnd(i);
        if (end > b)
            end = b;
        // start stays where it is when a band is skipped, so its rows fall to the next band and
        // none are lost.
        if (end <= start)
            continue;
        // The index keeps the band's own number, so the indices of the submitted tasks have gaps
        // when empty bands were left out.
        p.index = i - 1;
        p.ystart = start;
        p.yend = end;
        runWorkerTaskInGroup(worker, &p, 0);
        start = end;
    }
    // The workers read the shared record and the caller's buffers, so returning earlier would let
    // the caller free or refill them in mid-use; MP_renderCompareView frees its split table right
    // after this.
    waitWorkerTaskGroup(0);
}

// Rows a..b split into `bands` tasks on job group 0, band i ending at
// min(b, a + (int)(i (b - a) / bands)) in single precision; joined.
void runBands(MP_WorkerFunc worker, void *shared, int a, int b, int bands)
{
    if (b <= a)
        return;
    if (bands < 1)
        bands = 1;
    // Rows 10..20 in 3 bands end at 13, 16 and 20. With fewer rows than bands some ends coincide:
    // 2 rows in 4 bands give ends 0, 1, 1, 2 and so just two tasks.
    runBandsEnding(worker, shared, a, b, bands, [&](int i) { return a + int(float(i) * float(b - a) / float(bands)); });
}
inline void runBands(MP_WorkerFunc worker, void *shared, int a, int b)
{
    runBands(worker, shared, a, b, MP_UI_GetThreadCount());
}

// Per-call tables, process-wide storage.
int g_gammaTable[65536];
// Holds one flag per brightness level. The compare view indexes it by 16-bit luminance, the
// luminance bar by 0..255; each refills its range before reading, so nothing carries over between
// them.
int g_lumaFlags[65536];

// Refilled on each call because the gamma setting may have changed since the last one. That costs
// 65536 powers, so callers ask for it only when a picture will be drawn with gamma. Entries stay
// on the 16-bit scale, and readers shift them down by 8.
void buildGammaTable()
{
    const float g = MP_UI_GetGamma();
    for (int i = 0; i < 65536; ++i)
        g_gammaTable[i] = int(std::pow(float(i) / 65535.0f, g) * 65535.0f);
}

// Integer letterbox layout of an image in a view.
struct Box {
    // right and bottom are exclusive, so the width is right - left and an empty box has equal
    // edges.
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Fits the height first and falls back to fitting the width when the result is too wide. A 1600 x
// 900 image in an 800 x 600 view would be 1066 wide, so it becomes 800 x 450 with top 75 and
// bottom 525. A very thin image can round to width or height 0, which is why the drawing callers
// test for an empty box before dividing by its size.
Box letterbox(int vw, int vh, int iw, int ih)
{
    Box b{};
    const int sw = int(float(iw) * float(vh) / float(ih));
    if (sw > vw) {
        const int sh = int(float(vw) * float(ih) / float(iw));
        b.top = (vh - sh) / 2;
        b.bottom = b.top + sh;
        b.left = 0;
        b.right = vw;
    } else {
        b.left = (vw - sw) / 2 > 0 ? (vw - sw) / 2 : 0;
        b.right = (vw - sw) / 2 + sw;
        b.top = 0;
        b.bottom = vh;
    }
    // Holding the edges to the view keeps the workers, which write straight to these rows and
    // columns, inside the output buffer.
    b.left = clampInt(b.left, 0, vw);
    b.right = clampInt(b.right, 0, vw);
    b.top = clampInt(b.top, 0, vh);
    b.bottom = clampInt(b.bottom, 0, vh);
    return b;
}

// Output rows are exactly vw pixels apart. Pixels inside the box are left alone for the worker;
// with an empty box the whole view gets the background colour.
void fillBars(unsigned int *out, int vw, int vh, const Box &b)
{
    const unsigned int bg = background();
    for (int y = 0; y < vh; ++y) {
        unsigned int *row = out + std::size_t(y) * std::size_t(vw);
        if (y < b.top || y >= b.bottom) {
            for (int x = 0; x < vw; ++x)
                row[x] = bg;
            continue;
        }
        for (int x = 0; x < b.left; ++x)
            row[x] = bg;
        for (int x = b.right; x < vw; ++x)
            row[x] = bg;
    }
}

// Edges are given as fractions of the view: top 75 and bottom 525 in a 600-row view give 0.125 and
// 0.875. Null targets are skipped.
void writeFractions(const Box &b, int vw, int vh, float *l, float *t, float *r, float *bo)
{
    if (l)
        *l = float(b.left) / float(vw);
    if (t)
        *t = float(b.top) / float(vh);
    if (r)
        *r = float(b.right) / float(vw);
    if (bo)
        *bo = float(b.bottom) / float(vh);
}

// --- preview and weight map -----------------------------------------------------------

struct RegionState {
    // Shared by the preview and the weight map. The rectangle x0..x1, y0..y1 is in source pixels,
    // not fractions, and strides count pixels. The preview uses src and mode, the weight map uses
    // weights and correction; the pointers a caller does not need are null.
    int outWidth, outHeight, outStride, srcStride;
    float x0, y0, x1, y1;
    const unsigned short *src;
    const unsigned short *weights;
    const short *correction;
    unsigned int *out;
    int mode; // 0 high bytes, 1 gamma, 2 show limits
};
RegionState g_region;

// With y0 = 100, y1 = 200 and 50 output rows, row 3 reads source row 106. Nothing is clamped, so
// the caller's rectangle must lie within the source.
inline int regionSourceRow(const RegionState &s, int i)
{
    return int(s.y0 + float(i) * (s.y1 - s.y0) / float(s.outHeight));
}
// Source columns are stepped in fixed point with 14 fraction bits, which costs one addition per
// pixel. In a 32-bit int this leaves room for columns below 131072.
inline int regionStart(const RegionState &s) { return int(s.x0 * 16384.0f); }
// The step is cut down to a whole fixed-point unit, so the position can fall slightly behind but
// does not run ahead: 1000 source columns over 300 pixels give 54613, and pixel 299 reads column
// 996.
inline int regionStep(const RegionState &s) { return int((s.x1 - s.x0) / float(s.outWidth) * 16384.0f); }

void previewWorker(TaskFuncParams job)
{
    const RegionState &s = *static_cast<const RegionState *>(job.shared);
    const int step = regionStep(s);
    for (int i = job.ystart; i < job.yend; ++i) {
        const unsigned short *srow = s.src + std::size_t(regionSourceRow(s, i)) * std::size_t(s.srcStride) * 3;
        unsigned int *orow = s.out + std::size_t(i) * std::size_t(s.outStride);
        int acc = regionStart(s);
        for (int j = 0; j < s.outWidth; ++j, acc += step) {
            const unsigned short *p = srow + std::size_t(acc >> 14) * 3;
            if (s.mode == 2) {
                // Brightness is (r + 2g + b) / 4. The lowest eighth runs from blue at 0 to magenta
                // at 8191, the highest from yellow at 0xE000 to red at 65535, and levels between
                // are plain grey.
                const int l = (p[0] + 2 * p[1] + p[2]) >> 2;
                if (l <= 8191)
                    orow[j] = opaque(l >> 5, 0, 255);
                else if (l < 0xE000)
                    orow[j] = grey(l >> 8);
                else
                    orow[j] = opaque(255, 255 - ((l - 0xE000) >> 5), 0);
            } else if (s.mode == 1) {
                orow[j] = opaque(g_gammaTable[p[0]] >> 8, g_gammaTable[p[1]] >> 8, g_gammaTable[p[2]] >> 8);
            } else {
                orow[j] = fromRGB48(p);
            }
        }
    }
}

// Walks the source as previewWorker does, but over single-channel planes, so offsets are not
// multiplied by 3.
void weightMapWorker(TaskFuncParams job)
{
    const RegionState &s = *static_cast<const RegionState *>(job.shared);
    const int step = regionStep(s);
    for (int i = job.ystart; i < job.yend; ++i) {
        const std::size_t rowOffset = std::size_t(regionSourceRow(s, i)) * std::size_t(s.srcStride);
        unsigned int *orow = s.out + std::size_t(i) * std::size_t(s.outStride);
        int acc = regionStart(s);
        for (int j = 0; j < s.outWidth; ++j, acc += step) {
            const std::size_t k = rowOffset + std::size_t(acc >> 14);
            // Adding 32768 turns the signed correction into a table index 0..65535. The doubled
            // table value can push the sum below 0 or past 65535, so the result is clamped before
            // grey packs it.
            const int v = (int(s.weights[k]) + 2 * int(MP_signedContrastTable[s.correction[k] + 32768])) >> 8;
            orow[j] = grey(clampInt(v, 0, 255));
        }
    }
}

// --- panorama ------------------------------------------------------------------------------

struct PanoramaState {
    // yaw and pitch are in radians. Source rows are srcWidth pixels apart, while output rows use
    // outStride. block is the side of the squares panoramaWorker works in.
    float yaw, pitch, zoom;
    int outWidth, outHeight, outStride, srcWidth, srcHeight;
    const unsigned short *src;
    unsigned int *out;
    int block;
};
PanoramaState g_panorama;

// Source position (column, row) of out pixel (u, v).
inline void panoramaSource(const PanoramaState &s, float u, float v, float *col, float *row)
{
    const float U = u / float(s.outWidth);
    const float V = v / float(s.outHeight);
    // The view plane spans -1..1 across and -0.5..0.5 down whatever the output's proportions, and
    // a larger zoom narrows both.
    const float px = (2.0f * U - 1.0f) / s.zoom;
    const float py = (V - 0.5f) / s.zoom;
    const float cp = std::cos(s.pitch), sp = std::sin(s.pitch);
    // The plane lies 0.7 in front of the eye. Its point is tilted by pitch first and then turned
    // by yaw; swapping the two would tip the horizon as the view turns.
    const float y1 = 0.7f * cp - py * sp;
    const float z = -0.7f * sp - py * cp;
    const float ca = std::cos(s.yaw), sa = std::sin(s.yaw);
    const float x = px * ca - y1 * sa;
    const float y = px * sa + y1 * ca;
    // Longitude and latitude of the direction become column and row. With yaw and pitch 0 the view
    // centre looks along +y, so the longitude is a quarter turn and the column is 0.25 of the
    // source width, at half its height.
    const float lon = std::atan2(y, x);
    // Turning keeps the length, which is at least the plane distance of 0.7, so the division by
    // len cannot be by zero. The clamp on the next line stops rounding from pushing asin out of
    // its range.
    const float len = std::sqrt(x * x + y * y + z * z);
    const float lat = std::asin(clampFloat(z / len, -1.0f, 1.0f));
    *col = (0.5f - lon / (2.0f * kPi)) * float(s.srcWidth);
    *row = (0.5f - lat / kPi) * float(s.srcHeight);
}

inline unsigned int panoramaNearest(const PanoramaState &s, float col, float row)
{
    // A longitude at the far end gives a column equal to srcWidth, one past the last pixel, so the
    // position is clamped.
    const int c = clampInt(int(col), 0, s.srcWidth - 1);
    const int r = clampInt(int(row), 0, s.srcHeight - 1);
    return fromRGB48(s.src + (std::size_t(r) * std::size_t(s.srcWidth) + std::size_t(c)) * 3);
}

inline unsigned int panoramaWrapped(const PanoramaState &s, float col, float row)
{
    // Used where a block touches the seam or the poles. The fetched fractions are scaled to 16
    // bits, rounded and clamped before the high byte is taken.
    const MP_float3 f = MP_fetchTexel16Wrap(col, row, s.srcWidth, s.srcHeight, s.src);
    const int r = int(f.x * 65535.0f + 0.5f), g = int(f.y * 65535.0f + 0.5f), b = int(f.z * 65535.0f + 0.5f);
    return opaque(clampInt(r, 0, 65535) >> 8, clampInt(g, 0, 65535) >> 8, clampInt(b, 0, 65535) >> 8);
}

void panoramaWorker(TaskFuncParams job)
{
    // Finding a source position takes several trigonometric calls, so it is done exactly at the
    // four corners of each block and interpolated between them. Blocks where that would show are
    // worked out pixel by pixel.
    const PanoramaState &s = *static_cast<const PanoramaState *>(job.shared);
    const int n = s.block;
    for (int by = job.ystart; by < job.yend; by += n) {
        // Blocks at the bottom or right edge are cut short; the corners are taken at the cut size,
        // so interpolation still spans just the pixels drawn.
        const int bh = by + n <= job.yend ? n : job.yend - by;
        for (int bx = 0; bx < s.outWidth; bx += n) {
            const int bw = bx + n <= s.outWidth ? n : s.outWidth - bx;
            float cx[4], cy[4];
            panoramaSource(s, float(bx), float(by), &cx[0], &cy[0]);
            // The right and lower corners lie one pixel past the block, on the first pixel of its
            // neighbour, so adjoining blocks share corner positions and meet without a step.
            panoramaSource(s, float(bx + bw), float(by), &cx[1], &cy[1]);
            panoramaSource(s, float(bx), float(by + bh), &cx[2], &cy[2]);
            panoramaSource(s, float(bx + bw), float(by + bh), &cx[3], &cy[3]);
            float minX = cx[0], maxX = cx[0];
            bool rowsInside = true;
            for (int k = 0; k < 4; ++k) {
                minX = cx[k] < minX ? cx[k] : minX;
                maxX = cx[k] > maxX ? cx[k] : maxX;
                // Within 5% of the top or bottom the map bends too sharply round the poles for
                // straight interpolation. Written as a negated range test, it also rejects a NaN
                // row.
                if (!(cy[k] >= 0.05f * float(s.srcHeight) && cy[k] <= 0.95f * float(s.srcHeight)))
                    rowsInside = false;
            }
            // Corners more than half the source width apart mean that the block crosses the seam.
            // With columns 10 and 3990 of a 4000-wide source, interpolation would sweep backwards
            // through almost the whole picture.
            const bool interpolate = (maxX - minX) < 0.5f * float(s.srcWidth) && rowsInside;
            for (int v = 0; v < bh; ++v) {
                unsigned int *orow = s.out + std::size_t(by + v) * std::size_t(s.outStride) + bx;
                const float fv = float(v) / float(bh);
                // Left and right edges of this row inside the block.
                const float lx = cx[0] + (cx[2] - cx[0]) * fv, ly = cy[0] + (cy[2] - cy[0]) * fv;
                const float rx = cx[1] + (cx[3] - cx[1]) * fv, ry = cy[1] + (cy[3] - cy[1]) * fv;
                for (int u = 0; u < bw; ++u) {
                    if (interpolate) {
                        const float fu = float(u) / float(bw);
                        orow[u] = panoramaNearest(s, lx + (rx - lx) * fu, ly + (ry - ly) * fu);
                    } else {
                        float col, row;
                        panoramaSource(s, float(bx + u), float(by + v), &col, &row);
                        orow[u] = panoramaWrapped(s, col, row);
                    }
                }
            }
        }
    }
}

// --- crop view -----------------------------------------------------------------------------

struct CropState {
    // Crop edges are view pixels, and the edge columns and rows themselves count as outside the
    // crop. Output rows are viewWidth pixels apart.
    int viewWidth, imageWidth, imageHeight;
    Box area;
    int cropLeft, cropTop, cropRight, cropBottom;
    const unsigned short *image;
    unsigned int *out;
};
CropState g_crop;

void cropWorker(TaskFuncParams job)
{
    const CropState &s = *static_cast<const CropState *>(job.shared);
    const int aw = s.area.width(), ah = s.area.height();
    for (int y = job.ystart; y < job.yend; ++y) {
        // Taken relative to the area's top, so the area's first row reads image row 0 and its
        // height covers the image height.
        const int iy = int(float(y - s.area.top) / float(ah) * float(s.imageHeight));
        const unsigned short *irow = s.image + std::size_t(iy) * std::size_t(s.imageWidth) * 3;
        unsigned int *orow = s.out + std::size_t(y) * std::size_t(s.viewWidth);
        const bool rowInside = s.cropTop < y && y < s.cropBottom;
        for (int x = s.area.left; x < s.area.right; ++x) {
            const int ix = int(float(x - s.area.left) / float(aw) * float(s.imageWidth));
            const unsigned short *p = irow + std::size_t(ix) * 3;
            if (rowInside && s.cropLeft < x && x < s.cropRight) {
                orow[x] = fromRGB48(p);
            } else {
                const int r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
                // Outside the crop the brightness is averaged with 32, which flattens as well as
                // darkens: black becomes 16 and white 143.
                orow[x] = grey((((r + b + 2 * g) >> 2) + 32) >> 1);
            }
        }
    }
}

// --- text shadow ---------------------------------------------------------------------------

struct ShadowState {
    // image is changed in place. The mask has three elements per pixel, of which the first is
    // tested, and its top left pixel lies at (clipLeft, clipTop) of the image. left and right
    // bound the image columns visited.
    unsigned short *image;
    const unsigned short *mask;
    int imageWidth, maskWidth, maskHeight;
    int left, right, clipLeft, clipTop;
};
ShadowState g_shadow;

// Positions outside the mask count as no text, so callers need not check their offsets first.
inline bool isText(const ShadowState &s, int mx, int my)
{
    if (mx < 0 || my < 0 || mx >= s.maskWidth || my >= s.maskHeight)
        return false;
    return s.mask[(std::size_t(my) * std::size_t(s.maskWidth) + std::size_t(mx)) * 3] != 0;
}

// Darkens each pixel by the share of text in the 11 x 11 window round it, which gives a soft
// shadow. Decisions come from the mask alone and each pixel changes only itself, so working in
// place gives the same result however the rows are split.
void shadowWorker(TaskFuncParams job)
{
    const ShadowState &s = *static_cast<const ShadowState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const int my = y - s.clipTop;
        const int r0 = my - 5 < 0 ? 0 : my - 5;
        const int r1 = my + 5 > s.maskHeight - 1 ? s.maskHeight - 1 : my + 5;
        for (int x = s.left; x < s.right; ++x) {
            const int mx = x - s.clipLeft;
            // Text pixels keep their colour; without this the letters would be darkened by their
            // own shadow.
            if (isText(s, mx, my))
                continue;
            const int c0 = mx - 5 < 0 ? 0 : mx - 5;
            const int c1 = mx + 5 > s.maskWidth - 1 ? s.maskWidth - 1 : mx + 5;
            // The window can miss the mask altogether, and its area would then be no valid
            // divisor.
            if (r1 < r0 || c1 < c0)
                continue;
            int count = 0;
            for (int wy = r0; wy <= r1; ++wy)
                for (int wx = c0; wx <= c1; ++wx)
                    count += isText(s, wx, wy) ? 1 : 0;
            // The window is cut at the mask's edges, so the share is of the pixels really looked
            // at. With 30 text pixels of 121 the factor is 192, and 40000 becomes 30000. No text
            // gives 256, which leaves the value as it was.
            const int area = (r1 - r0 + 1) * (c1 - c0 + 1);
            const int factor = int(float(area - count) / float(area) * 256.0f);
            unsigned short *p = s.image + (std::size_t(y) * std::size_t(s.imageWidth) + std::size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned short>((int(p[c]) * factor) >> 8);
        }
    }
}

// --- compare view ----------------------------------------------------------------------------

struct CompareState {
    // split holds one view column for each row of the area, counted from area.top: pixels left of
    // it come from first, the rest from second. It belongs to MP_renderCompareView and lives until
    // the bands have finished.
    int viewWidth, imageWidth, imageHeight;
    Box area;
    const unsigned short *first, *second;
    int gammaFirst, gammaSecond, colour;
    const int *split; // per area row
};
CompareState g_compare;
// Output of the compare view, kept beside its state; it must be set before the bands start.
unsigned int *g_compareOut = nullptr;

void compareWorker(TaskFuncParams job)
{
    const CompareState &s = *static_cast<const CompareState *>(job.shared);
    const int aw = s.area.width(), ah = s.area.height();
    for (int y = job.ystart; y < job.yend; ++y) {
        const int iy = int(float(y - s.area.top) / float(ah) * float(s.imageHeight));
        unsigned int *orow = g_compareOut + std::size_t(y) * std::size_t(s.viewWidth);
        // Held to the area, its right edge included: a row whose split lies
        // at the right edge shows the first image across its whole width.
        const int split = clampInt(s.split[y - s.area.top], s.area.left, s.area.right);
        for (int x = s.area.left; x < s.area.right; ++x) {
            const bool firstSide = x < split;
            const unsigned short *img = firstSide ? s.first : s.second;
            const int gamma = firstSide ? s.gammaFirst : s.gammaSecond;
            const int ix = int(float(x - s.area.left) * float(s.imageWidth) / float(aw));
            const unsigned short *p = img + (std::size_t(iy) * std::size_t(s.imageWidth) + std::size_t(ix)) * 3;
            int r, g, b;
            if (gamma) {
                r = g_gammaTable[p[0]] >> 8;
                g = g_gammaTable[p[1]] >> 8;
                b = g_gammaTable[p[2]] >> 8;
            } else {
                r = p[0] >> 8;
                g = p[1] >> 8;
                b = p[2] >> 8;
            }
            // Luminance is taken from the stored values, not from the gamma-corrected ones,
            // because the flags were set for levels of the untouched image.
            const int l = (p[0] + 2 * p[1] + p[2]) >> 2;
            // Flagged levels are inverted along two crossing diagonals that repeat every 4 pixels:
            // columns 0 and 2 in row 0, 1 in row 1, 0 and 2 in row 2, 3 in row 3. The rest of the
            // pixels keep the picture readable.
            if (g_lumaFlags[l] && ((x & 3) == (y & 3) || ((x + y) & 3) == 2)) {
                r = 255 - r;
                g = 255 - g;
                b = 255 - b;
            }
            // Comes after the inversion, so the hatching still shows in the grey version.
            if (!s.colour) {
                const int v = (r + g + b) / 3;
                r = g = b = v;
            }
            orow[x] = opaque(r, g, b);
        }
    }
}

// --- geometry view and texture thumbnail ----------------------------------------------------

struct GeometryState {
    // v is the overlay weight 0..256. withSets tells whether geometry values were passed; without
    // them the image is shown at full brightness.
    int viewWidth, imageWidth, imageHeight;
    Box area;
    const unsigned short *image;
    unsigned int *out;
    bool withSets;
    int v;
    const MP_Params *block;
};
GeometryState g_geometry;
// Parameter block for this view alone. MP_renderGeometryView clears, fills and prepares it before
// the workers read it.
MP_Params g_geometryBlock;

void geometryWorker(TaskFuncParams job)
{
    const GeometryState &s = *static_cast<const GeometryState *>(job.shared);
    const int aw = s.area.width(), ah = s.area.height();
    for (int y = job.ystart; y < job.yend; ++y) {
        const int ay = y - s.area.top;
        unsigned int *orow = s.out + std::size_t(y) * std::size_t(s.viewWidth);
        for (int ax = 0; ax < aw; ++ax) {
            int c[3];
            // Dividing by aw + 1 instead of aw keeps the last sample short of the image's far
            // edge: pixel 99 of 100 over a 100-wide image reads at 98.02.
            MP_sampleTexel16ClipInt(float(ax) * float(s.imageWidth) / float(aw + 1),
                                    float(ay) * float(s.imageHeight) / float(ah + 1), s.imageWidth,
                                    s.imageHeight, s.image, &c[0], &c[1], &c[2]);
            int outc[3];
            if (!s.withSets) {
                for (int k = 0; k < 3; ++k)
                    outc[k] = c[k] >> 8;
            } else if (s.block->geometry_needed != 0) {
                const float o = MP_getGeometryOpacity(ax, ay, aw, ah, 0, s.block);
                const int ov = int(o * 65535.0f);
                // The two weights add up to 256, so a shift by 16 would give the full byte range;
                // 17 halves it. Full white at v = 0 and full opacity at v = 256 both give 127.
                for (int k = 0; k < 3; ++k)
                    outc[k] = ((256 - s.v) * c[k] + s.v * ov) >> 17;
            } else {
                // No geometry is in force, so its opacity counts as 0 and the image fades towards
                // black as v rises.
                for (int k = 0; k < 3; ++k)
                    outc[k] = ((256 - s.v) * c[k]) >> 17;
            }
            orow[s.area.left + ax] = opaque(outc[0], outc[1], outc[2]);
        }
    }
}

// Exactly one of tex8 and tex16 is set, and the worker picks its samplers by testing tex8. Both
// kinds of sample are treated as 16-bit values afterwards.
struct ThumbState {
    int viewWidth, texWidth, texHeight, format;
    Box area;
    const unsigned char *tex8;     // 8-bit RGB, or null
    const unsigned short *tex16;   // 16-bit RGB, or null
    unsigned int *out;
};
ThumbState g_thumb;

void thumbWorker(TaskFuncParams job)
{
    const ThumbState &s = *static_cast<const ThumbState *>(job.shared);
    const int aw = s.area.width(), ah = s.area.height();
    for (int y = job.ystart; y < job.yend; ++y) {
        const int ay = y - s.area.top;
        unsigned int *orow = s.out + std::size_t(y) * std::size_t(s.viewWidth);
        const float ty = float(ay) * float(s.texHeight) / float(ah + 1);
        for (int ax = 0; ax < aw; ++ax) {
            const int x = s.area.left + ax;
            const float tx = float(ax) * float(s.texWidth) / float(aw + 1);
            if (s.format == 0) {
                // Format 0 is shown as grey from the green channel alone.
                const int v = s.tex8 ? MP_sampleTexel8ClipGreen(tx, ty, s.texWidth, s.texHeight, s.tex8)
                                     : MP_sampleTexel16ClipGreenInt(tx, ty, s.texWidth, s.texHeight, s.tex16);
                orow[x] = grey(clampInt(v, 0, 65535) >> 8);
                continue;
            }
            int r, g, b;
            if (s.tex8)
                MP_fetchTexel8Clip(tx, ty, s.texWidth, s.texHeight, s.tex8, &r, &g, &b);
            else
                MP_fetchTexel16Clip(tx, ty, s.texWidth, s.texHeight, s.tex16, &r, &g, &b);
            if (s.format == 1) {
                // In format 1 pure magenta acts as a key colour: full red and blue high bytes with
                // a green of exactly 0 are replaced by a checkerboard of 8-pixel squares in two
                // dark greys.
                if (r > 0xFEFF && g == 0 && b > 0xFEFF)
                    orow[x] = grey(((x & 8) != 0) != ((y & 8) != 0) ? 0x4F : 0x2F);
                else
                    orow[x] = opaque(r >> 8, g >> 8, b >> 8);
            } else if (s.format == 2) {
                // Squeezes each channel to half contrast round middle grey: 0 becomes 63 and 65535
                // becomes 191.
                orow[x] = opaque((r + 0x7FFF) >> 9, (g + 0x7FFF) >> 9, (b + 0x7FFF) >> 9);
            } else {
                // The average of red and green in one shift: 8 bits for the byte and 1 for halving
                // the sum, so two full channels give 255.
                orow[x] = grey((r + g) >> 9);
            }
        }
    }
}

// --- conversions and super-resolution compare -------------------------------------------------

struct ConvertState {
    // A call sets either out32 or out24 and leaves the other null. width is the number of pixels
    // written per row, srcWidth the distance between source rows in pixels.
    int width, srcWidth;
    const unsigned short *src;
    unsigned int *out32;
    unsigned char *out24;
};
ConvertState g_convert;

void toARGB32Worker(TaskFuncParams job)
{
    const ConvertState &s = *static_cast<const ConvertState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *p = s.src + std::size_t(y) * std::size_t(s.width) * 3;
        unsigned int *o = s.out32 + std::size_t(y) * std::size_t(s.width);
        for (int x = 0; x < s.width; ++x, p += 3)
            o[x] = fromRGB48(p);
    }
}

typedef unsigned short U16x16 __attribute__((vector_size(32)));
typedef unsigned char U8x16 __attribute__((vector_size(16)));

// One row, 16 elements at a time: the high byte of each element, as the
// element loop takes it (the compiler leaves that loop element by element).
void toRGB24Row(const unsigned short *__restrict p, unsigned char *__restrict o, int n)
{
    // n counts channel elements, not pixels, so callers pass three times the width. A row of 10
    // pixels has 30 elements: one block of 16 and 14 done singly.
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        U16x16 w;
        // Copying through memcpy lets rows start at any address; reading through a vector pointer
        // would require 32-byte alignment.
        std::memcpy(&w, p + x, sizeof w);
        // After the shift each element is at most 255, so narrowing to bytes loses nothing.
        const U8x16 b = __builtin_convertvector(w >> 8, U8x16);
        std::memcpy(o + x, &b, sizeof b);
    }
    for (; x < n; ++x)
        o[x] = static_cast<unsigned char>(p[x] >> 8);
}

void toRGB24Worker(TaskFuncParams job)
{
    const ConvertState &s = *static_cast<const ConvertState *>(job.shared);
    // Both paths write the same bytes and differ only in speed, so a change to one has to be made
    // in the other.
    if (MP_fastPaths()) {
        for (int y = job.ystart; y < job.yend; ++y)
            toRGB24Row(s.src + std::size_t(y) * std::size_t(s.srcWidth) * 3,
                       s.out24 + std::size_t(y) * std::size_t(s.width) * 3, s.width * 3);
        return;
    }
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *p = s.src + std::size_t(y) * std::size_t(s.srcWidth) * 3;
        unsigned char *o = s.out24 + std::size_t(y) * std::size_t(s.width) * 3;
        for (int x = 0; x < s.width * 3; ++x)
            o[x] = static_cast<unsigned char>(p[x] >> 8);
    }
}

// A copy of the caller's parameters, which the bands read.
MP_SuReCompareParams g_sure;

// x and y are fractions of the picture. The clamp matters at 1.0, which would land one column or
// row past the end.
inline unsigned int sureNearestA(const MP_SuReCompareParams &s, float x, float y)
{
    const int c = clampInt(int(float(s.widthA) * x), 0, s.widthA - 1);
    const int r = clampInt(int(float(s.heightA) * y), 0, s.heightA - 1);
    return fromRGB48(s.imageA + (std::size_t(r) * std::size_t(s.widthA) + std::size_t(c)) * 3);
}
inline unsigned int sureNearestB(const MP_SuReCompareParams &s, float x, float y)
{
    int r, g, b;
    MP_fetchTexel16Clip(float(s.widthB) * x, float(s.heightB) * y, s.widthB, s.heightB, s.imageB, &r, &g, &b);
    return opaque(r >> 8, g >> 8, b >> 8);
}
inline unsigned int sureBilinear(const unsigned short *img, int w, int h, float x, float y)
{
    // Half a pixel is taken off because a pixel's centre lies half a pixel in from its edge: with
    // w = 4, x = 0.5 gives 1.5, midway between pixels 1 and 2. Positions nearer the edge than that
    // are held at 0.
    float fx = float(w) * x - 0.5f, fy = float(h) * y - 0.5f;
    fx = fx > 0.0f ? fx : 0.0f;
    fy = fy > 0.0f ? fy : 0.0f;
    int r, g, b;
    MP_sampleTexel16ClipInt(fx, fy, w, h, img, &r, &g, &b);
    return opaque(r >> 8, g >> 8, b >> 8);
}
inline unsigned int sureSample(const MP_SuReCompareParams &s, bool imageB, float x, float y)
{
    // Any value other than 1 selects nearest-pixel sampling.
    if (s.bilinear == 1)
        return imageB ? sureBilinear(s.imageB, s.widthB, s.heightB, x, y)
                      : sureBilinear(s.imageA, s.widthA, s.heightA, x, y);
    return imageB ? sureNearestB(s, x, y) : sureNearestA(s, x, y);
}

void sureWorker(TaskFuncParams job)
{
    const MP_SuReCompareParams &s = *static_cast<const MP_SuReCompareParams *>(job.shared);
    const float step = (s.right - s.left) / float(s.outWidth);
    for (int r = job.ystart; r < job.yend; ++r) {
        const float y = s.top + (s.bottom - s.top) * float(r) / float(s.outHeight);
        unsigned int *orow = s.output + std::size_t(r) * std::size_t(s.outWidth);
        for (int k = 0; k < s.outWidth; ++k) {
            // Modes 2 and 3 show the same region twice, both sides starting at s.left; the other
            // modes run one region across the split. With left 0, right 1, width 1000 and split
            // 500, pixel 500 shows x = 0 in mode 2 but x = 0.5 in mode 1.
            if (s.mode == 2 || s.mode == 3) {
                const bool before = k < s.split;
                const float x = before ? s.left + float(k) * step : s.left + float(k - s.split) * step;
                if (x < 0.0f || x > 1.0f) {
                    // Positions beyond the picture become 0, fully transparent, where sampling
                    // would have smeared the edge pixels.
                    orow[k] = 0;
                    continue;
                }
                // Picture B is left of the split in mode 2 and right of it in mode 3. In the
                // continuous views below, mode 1 puts B on the right and other values put it on
                // the left.
                const bool useB = s.mode == 2 ? before : !before;
                orow[k] = sureSample(s, useB, x, y);
            } else {
                const float x = s.left + (s.right - s.left) * float(k) / float(s.outWidth);
                const bool useB = s.mode == 1 ? k >= s.split : k < s.split;
                orow[k] = sureSample(s, useB, x, y);
            }
        }
    }
}

// --- colour wheel picture, preview picture, brush overlay ------------------------------------

unsigned short g_wheelPicture[MP_COLORWHEEL_PICTURE_SIZE * MP_COLORWHEEL_PICTURE_SIZE * 3];
// Zero until someone writes to it through the pointer from MP_getPreviewPicture.
unsigned short g_previewPicture[MP_PREVIEW_PICTURE_SIZE * MP_PREVIEW_PICTURE_SIZE * 3];

// A finished overlay together with the settings it was built from, which MP_buildBrushOverlay
// compares to decide whether it can be kept. The record owns the buffer.
struct BrushOverlay {
    unsigned int *buffer = nullptr;
    int width = 0, height = 0, red = 0, green = 0, blue = 0;
    float strength = 0.0f;
};
BrushOverlay g_brush;

// --- grey16 mask rows, sigmoid -----------------------------------------------------------------

inline void fillRect(unsigned int *out, int width, int height, int stride, unsigned int colour)
{
    // Pixels between width and stride are not touched, so out may be a window within a larger
    // picture.
    for (int y = 0; y < height; ++y) {
        unsigned int *row = out + std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < width; ++x)
            row[x] = colour;
    }
}

} // namespace mpview
} // namespace

using namespace mpview;

// ============================================================================================

void MP_convertRGB48ToARGB32(int width, int height, const unsigned short *src, unsigned int *out)
{
    if (!src || !out || width <= 0 || height <= 0)
        return;
    // Source and output rows are both exactly width pixels apart.
    g_convert = ConvertState{width, width, src, out, nullptr};
    runBands(toARGB32Worker, &g_convert, 0, height);
}

void MP_convertRGB48ToRGB24(int width, int height, int srcWidth, int srcHeight, const unsigned short *src,
                            unsigned char *out)
{
    (void)srcHeight;
    if (!src || !out || width <= 0 || height <= 0)
        return;
    g_convert = ConvertState{width, srcWidth, src, nullptr, out};
    // Widened before multiplying, so a very large picture cannot overflow the count.
    const long long pixels = (long long)width * height;
    int bands = MP_UI_GetThreadCount();
    // Small pictures get fewer bands, as starting a task costs more than it saves on a few rows.
    // 400 x 300 pixels use at most 8 bands, 1000 x 1000 at most 32, and from 1.5 million the
    // thread count alone decides.
    const int cap = pixels < 250000 ? 8 : pixels < 1000000 ? 16 : pixels < 1500000 ? 32 : bands;
    bands = bands < cap ? bands : cap;
    runBands(toRGB24Worker, &g_convert, 0, height, bands);
}

void MP_renderPreviewARGB32(int outWidth, int outHeight, int outStride, int srcStride, float x0, float y0,
                            float x1, float y1, const unsigned short *src, unsigned int *out, int gamma)
{
    if (!src || !out || outWidth <= 0 || outHeight <= 0)
        return;
    // The limits display takes precedence over gamma and reads raw levels, so the gamma table is
    // not built for it.
    int mode = 0;
    if (MP_UI_GetShowLimits())
        mode = 2;
    else if (gamma) {
        mode = 1;
        buildGammaTable();
    }
    g_region = RegionState{outWidth, outHeight, outStride, srcStride, x0, y0, x1, y1, src, nullptr, nullptr, out, mode};
    runBands(previewWorker, &g_region, 0, outHeight);
}

void MP_renderWeightMapARGB32(int outWidth, int outHeight, int outStride, int srcStride, float x0, float y0,
                              float x1, float y1, const unsigned short *weights, const short *correction,
                              unsigned int *out)
{
    if (!weights || !correction || !out || outWidth <= 0 || outHeight <= 0)
        return;
    g_region = RegionState{outWidth, outHeight, outStride, srcStride, x0, y0, x1, y1, nullptr, weights, correction, out, 0};
    runBands(weightMapWorker, &g_region, 0, outHeight);
}

void MP_renderPixelLoupe(int outWidth, int outHeight, int cellsX, int cellsY, const unsigned int *block,
                         unsigned int *out)
{
    if (!block || !out || cellsX <= 0 || cellsY <= 0 || outWidth <= 0 || outHeight <= 0)
        return;
    // Cells have a whole number of pixels and the remainder goes to the last one: 100 pixels over
    // 11 cells give cells 9 wide, with column 99 clamped into cell 10. An output smaller than the
    // cell count is refused before it leads to division by 0.
    const int cw = outWidth / cellsX, ch = outHeight / cellsY;
    if (cw <= 0 || ch <= 0)
        return;
    // The middle cell, whose frame is drawn white to mark the pixel being pointed at.
    const int midX = cellsX / 2, midY = cellsY / 2;
    for (int y = 0; y < outHeight; ++y) {
        const int cy = clampInt(y / ch, 0, cellsY - 1);
        const int iy = y - cy * ch;
        for (int x = 0; x < outWidth; ++x) {
            const int cx = clampInt(x / cw, 0, cellsX - 1);
            const int ix = x - cx * cw;
            unsigned int v;
            // The tests are in order of precedence: the outer frame, then the cell frames, then
            // the cell colour. Block words may come without alpha, so it is set here.
            if (x == 0 || y == 0 || x == outWidth - 1 || y == outHeight - 1)
                v = 0xFFFFFFFFu;
            else if (ix == 0 || iy == 0 || ix == cw - 1 || iy == ch - 1)
                v = (cx == midX && cy == midY) ? 0xFFFFFFFFu : grey(0x2E);
            else
                v = block[std::size_t(cy) * std::size_t(cellsX) + std::size_t(cx)] | 0xFF000000u;
            out[std::size_t(y) * std::size_t(outWidth) + std::size_t(x)] = v;
        }
    }
}

void MP_renderPanoramaView(float yaw, float pitch, float zoom, int outWidth, int outHeight, int outStride,
                           int srcWidth, int srcHeight, const unsigned short *src, unsigned int *out)
{
    // A zoom of 0 is refused because panoramaSource divides by it.
    if (!src || !out || outWidth <= 0 || outHeight <= 0 || srcWidth <= 0 || srcHeight <= 0 || zoom == 0.0f)
        return;
    g_panorama = PanoramaState{yaw, pitch, zoom, outWidth, outHeight, outStride, srcWidth, srcHeight, src, out,
                               outWidth < 1600 ? 16 : 32};
    // Band ends fall on multiples of 32 so that blocks never straddle bands.
    const int bands = MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1;
    // For 1000 rows in 3 bands the ends are 320, 640 and 1000. Both block sizes divide 32, so the
    // block corners, and with them the interpolated pixels, do not depend on the number of
    // threads.
    runBandsEnding(panoramaWorker, &g_panorama, 0, outHeight, bands, [&](int i) {
        const int end = int(float(i) * float(outHeight) / float(bands));
        return i == bands ? outHeight : (end / 32) * 32;
    });
}

int MP_renderCropView(int viewWidth, int viewHeight, unsigned int *out, int imageWidth, int imageHeight,
                      const unsigned short *image, float cropLeft, float cropTop, float cropRight,
                      float cropBottom, float *outLeft, float *outTop, float *outRight, float *outBottom)
{
    // The edges are set to -1, which no real layout produces, so a caller can tell failure from
    // the fractions as well as from the result 0.
    if (!out || !image || viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0) {
        for (float *f : {outLeft, outTop, outRight, outBottom})
            if (f)
                *f = -1.0f;
        return 0;
    }
    const Box b = letterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    writeFractions(b, viewWidth, viewHeight, outLeft, outTop, outRight, outBottom);
    // A call that passes left, top and right is a layout query: it gets the fractions and leaves
    // out as it was. To draw, leave at least one of them null.
    if (outLeft && outTop && outRight)
        return 1;
    fillBars(out, viewWidth, viewHeight, b);
    if (b.width() <= 0 || b.height() <= 0)
        return 1;
    const float aw1 = float(b.width() - 1), ah1 = float(b.height() - 1);
    g_crop.viewWidth = viewWidth;
    g_crop.imageWidth = imageWidth;
    g_crop.imageHeight = imageHeight;
    g_crop.area = b;
    // cropWorker leaves the edge pixels out, and the shift by one depends on the half in which an
    // edge lies. In an area 101 wide, cropLeft 0.5 gives left + 49, so colour starts at left + 50;
    // cropLeft 0.25 gives left + 25, so it starts at left + 26.
    g_crop.cropLeft = b.left + int(std::round(aw1 * cropLeft)) - (cropLeft >= 0.5f ? 1 : 0);
    g_crop.cropTop = b.top + int(std::round(ah1 * cropTop)) - (cropTop >= 0.5f ? 1 : 0);
    g_crop.cropRight = b.left + int(std::round(aw1 * cropRight)) + (cropRight <= 0.5f ? 1 : 0);
    g_crop.cropBottom = b.top + int(std::round(ah1 * cropBottom)) + (cropBottom <= 0.5f ? 1 : 0);
    g_crop.image = image;
    g_crop.out = out;
    runBands(cropWorker, &g_crop, b.top, b.bottom);
    return 1;
}

void MP_paintTextShadow(unsigned short *image, const unsigned short *mask, int imageWidth, int maskWidth,
                        int maskHeight, int textLeft, int textRight, int textTop, int textBottom, int clipLeft,
                        int clipRight, int clipTop, int clipBottom)
{
    if (!image || !mask || imageWidth <= 0 || maskWidth <= 0 || maskHeight <= 0)
        return;
    auto within = [](int v, int lo, int hi) { return std::min(hi, std::max(lo, v)); };
    // The margin of 5 matches the reach of the window in shadowWorker; pixels farther out see no
    // text and would not change. Holding the range to the clip rectangle keeps the shadow within
    // it, and an empty range starts no task.
    const int left = within(textLeft - 5, clipLeft, clipRight);
    const int right = within(textRight + 5, clipLeft, clipRight);
    const int top = within(textTop - 5, clipTop, clipBottom);
    const int bottom = within(textBottom + 5, clipTop, clipBottom);
    g_shadow = ShadowState{image, mask, imageWidth, maskWidth, maskHeight, left, right, clipLeft, clipTop};
    runBands(shadowWorker, &g_shadow, top, bottom);
}

int MP_calcCompareViewRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float *outLeft,
                           float *outTop, float *outRight, float *outBottom)
{
    // Returns 1 here too, with the outputs untouched, so a caller has to give them starting
    // values.
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return 1;
    // Uses the same layout as MP_renderCompareView, so the rectangle matches what is drawn to the
    // pixel.
    writeFractions(letterbox(viewWidth, viewHeight, imageWidth, imageHeight), viewWidth, viewHeight, outLeft,
                   outTop, outRight, outBottom);
    return 1;
}

int MP_renderCompareView(int viewWidth, int viewHeight, unsigned int *out, int imageWidth, int imageHeight,
                         const unsigned short *first, const unsigned short *second, int gammaFirst,
                         int gammaSecond, float x1, float y1, float x2, float y2, int swap, float rangeLow,
                         float rangeHigh, int highlightType, int colour)
{
    if (!out || !first || !second || viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return 0;
    // The gamma flags move with their images; swapping one pair alone would apply gamma to the
    // wrong side.
    if (swap) {
        std::swap(first, second);
        std::swap(gammaFirst, gammaSecond);
    }
    // The dividing line is put in order from top to bottom, as the slope below counts rows from r1
    // to r2. Each x stays with its y.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The view height is enough for any box, since letterbox keeps the box within the view.
    int *split = static_cast<int *>(std::malloc(sizeof(int) * std::size_t(viewHeight)));
    if (!split)
        return 0;
    const Box b = letterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    fillBars(out, viewWidth, viewHeight, b);

    const auto level = [](float f) { return int(f * 65535.0f); };
    // Works out the highlight once per level, so the worker needs a single lookup per pixel.
    for (int l = 0; l < 65536; ++l) {
        bool mark = false;
        switch (highlightType) {
        case 1: {
            // Type 1 marks a narrow band round each limit, 1/22 of the range to either side: a
            // limit of 0.5 marks about 0.455 to 0.545.
            const float d = 1.0f / 22.0f;
            mark = (level(rangeLow - d) < l && l < level(rangeLow + d))
                   || (level(rangeHigh - d) < l && l < level(rangeHigh + d));
            break;
        }
        // Type 2 marks the levels between the limits and type 3 those outside. Both include the
        // limits themselves.
        case 2: mark = level(rangeLow) <= l && l <= level(rangeHigh); break;
        case 3: mark = l <= level(rangeLow) || l >= level(rangeHigh); break;
        default: break;
        }
        g_lumaFlags[l] = mark ? 1 : 0;
    }
    if (gammaFirst || gammaSecond)
        buildGammaTable();

    const int aw = b.width(), ah = b.height();
    const int r1 = int(float(ah - 1) * y1);
    // A nearly level line would need an extreme slope, so rows are given to one image whole: those
    // above r1 to the first, the rest to the second.
    if (std::fabs(y2 - y1) <= 0.01f) {
        for (int k = 0; k < ah; ++k)
            split[k] = k < r1 ? b.right : b.left;
    } else if (std::fabs(x2 - x1) <= 0.01f) {
        for (int k = 0; k < ah; ++k)
            split[k] = b.left + int(float(aw - 1) * x1);
    } else {
        const int r2 = int(float(ah - 1) * y2);
        const int c1 = b.left + int(float(aw - 1) * x1);
        const int c2 = b.left + int(float(aw - 1) * x2);
        // The line runs from c1 at row r1 to c2 at row r2 - 1. With r1 = 100 and r2 = 201, d is
        // 100 and row 150 lies midway. Points too close together would make d 0 or less, so the
        // step is then taken as 1.
        const int d = r2 - r1 - 1;
        const float s = d > 0 ? 1.0f / float(d) : 1.0f;
        for (int k = 0; k < ah; ++k) {
            // Rows above r1 or below r2 continue the line beyond its end points; the worker then
            // holds the column to the area.
            const float t = float(k - r1) * s;
            split[k] = int((1.0f - t) * float(c1) + t * float(c2));
        }
    }
    if (aw > 0 && ah > 0) {
        g_compare = CompareState{viewWidth, imageWidth, imageHeight, b, first, second, gammaFirst, gammaSecond,
                                 colour, split};
        g_compareOut = out;
        runBands(compareWorker, &g_compare, b.top, b.bottom);
    }
    std::free(split);
    return 1;
}

int MP_renderLuminanceBar(int width, int height, unsigned int *out, float rangeLow, float rangeHigh,
                          int highlightType, int phase)
{
    if (!out || width <= 0 || height <= 0)
        return 0;
    // Levels are on a 0..255 scale here, and the flags written below replace the first 256 left by
    // the compare view.
    const auto level = [](float f) { return int(f * 255.0f); };
    for (int i = 0; i < 256; ++i) {
        bool mark = false;
        switch (highlightType) {
        case 1: {
            const float d = 1.0f / 22.0f;
            mark = (level(rangeLow - d) < i && i < level(rangeLow + d))
                   || (level(rangeHigh - d) < i && i < level(rangeHigh + d));
            break;
        }
        case 2: mark = level(rangeLow) < i && i <= level(rangeHigh); break;
        case 3: mark = i < level(rangeLow) || i >= level(rangeHigh); break;
        default: break;
        }
        g_lumaFlags[i] = mark ? 1 : 0;
    }
    for (int i = 0; i < width; ++i) {
        const int c = i * 255 / width;
        // With no highlight the ramp is squeezed to 63..126; with one it shows the true levels, so
        // the marked range can be read off.
        const int base = highlightType != 0 ? c : 63 + (c >> 2);
        int plain = base;
        // Ten tick columns divide the bar into eleven parts: a width of 110 puts them at 10, 20
        // and so on to 100. Their tone falls as the ramp rises, from 151 at the dark end. The end
        // columns are kept clear.
        if (i != 0 && i != width - 1)
            for (int k = 1; k <= 10; ++k)
                if (i == int(float(k) * float(width) / 11.0f))
                    plain = (303 - c) >> 1;
        // The weights add up to 256: about two thirds of the base and one third of the inverse
        // level. At level 0 the hatch is 79, so it shows even on black.
        const int hatch = (base * 176 + (255 - c) * 80) >> 8;
        // a rises with the column and bb falls, which gives the two diagonals of a crosshatch that
        // repeats every 6 pixels: column 0 is hit at 0 and 4, column 1 at 1 and 3.
        const int a = i % 6, bb = 5 - ((i + 1) % 6);
        for (int j = 0; j < height; ++j) {
            // phase shifts the hatching up or down, so raising it call by call makes the pattern
            // move. The second remainder keeps negative phases in range: -1 becomes 5.
            const int ph = ((phase + j) % 6 + 6) % 6;
            const bool onHatch = g_lumaFlags[c] && (a == ph || bb == ph);
            out[std::size_t(j) * std::size_t(width) + std::size_t(i)] = grey(onHatch ? hatch : plain);
        }
    }
    return 1;
}

int MP_calcGeometryViewRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float *outLeft,
                            float *outTop, float *outRight, float *outBottom)
{
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return 1;
    // Unlike letterbox this does not round to whole pixels. For a 1000 x 900 image in an 800 x 600
    // view the left edge is 66.67, where letterbox gives 67, so the two can differ by up to about
    // a pixel.
    const float vw = float(viewWidth), vh = float(viewHeight);
    const float sw = float(imageWidth) * vh / float(imageHeight);
    float left, right, top, bottom;
    if (vw >= sw) {
        left = (vw - sw) * 0.5f;
        right = left + sw;
        top = 0.0f;
        bottom = vh;
    } else {
        const float sh = vw * float(imageHeight) / float(imageWidth);
        top = (vh - sh) * 0.5f;
        bottom = top + sh;
        left = 0.0f;
        right = vw;
    }
    if (outLeft)
        *outLeft = clampFloat(left, 0.0f, vw) / vw;
    if (outTop)
        *outTop = clampFloat(top, 0.0f, vh) / vh;
    if (outRight)
        *outRight = clampFloat(right, 0.0f, vw) / vw;
    if (outBottom)
        *outBottom = clampFloat(bottom, 0.0f, vh) / vh;
    return 1;
}

int MP_renderGeometryView(int viewWidth, int viewHeight, unsigned int *out, int imageWidth, int imageHeight,
                          const unsigned short *image, const float *geometryValues, int valueCount,
                          float opacity)
{
    // Refuses with 0 and draws nothing while a calculation is running.
    if (MP_UI_GetCalcBusy() || !out || !image)
        return 0;
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return 0;
    const Box b = letterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    fillBars(out, viewWidth, viewHeight, b);
    // Cleared on each call so that values from the previous one do not linger in the fields that
    // are not filled below.
    std::memset(&g_geometryBlock, 0, sizeof g_geometryBlock);
    const bool withSets = geometryValues && valueCount > 0;
    if (withSets) {
        // One parameter row holds at most MP_MAX_PARAMETERSETS values.
        const int n = valueCount < MP_MAX_PARAMETERSETS ? valueCount : MP_MAX_PARAMETERSETS;
        std::memcpy(g_geometryBlock.p[0], geometryValues, sizeof(float) * std::size_t(n));
    }
    if (b.width() <= 0 || b.height() <= 0)
        return 1;
    // Has to come after the values are copied in and before the bands start. It is given the box
    // size, not the view size, because the worker asks for opacities at box positions with the
    // same width and height.
    MP_prepareGeometrySets(b.width(), b.height(), 0, &g_geometryBlock);
    // Opacity is held to 0..1 and scaled to 0..256, so both weights in the worker stay
    // non-negative.
    g_geometry = GeometryState{viewWidth, imageWidth, imageHeight, b, image, out, withSets,
                               int(clampFloat(opacity, 0.0f, 1.0f) * 256.0f), &g_geometryBlock};
    runBands(geometryWorker, &g_geometry, b.top, b.bottom);
    return 1;
}

int MP_renderTextureThumbnail(int viewWidth, int viewHeight, unsigned int *out, int slot)
{
    if (!out || slot < 0 || slot >= MP_TEXTURE_SLOTS || viewWidth <= 0 || viewHeight <= 0)
        return 0;
    const unsigned char *buffer = MP_UI_GetTextureSlotBuffer(slot);
    const int tw = MP_UI_GetTextureSlotWidth(slot), th = MP_UI_GetTextureSlotHeight(slot);
    const int channels = MP_UI_GetTextureSlotChannels(slot);
    if (!buffer || tw <= 0 || th <= 0)
        return 0;
    // 16-bit samples need six bytes a pixel; a slot holding fewer would be
    // read past its end.
    if (channels != 3 && channels < 6)
        return 0;
    const Box b = letterbox(viewWidth, viewHeight, tw, th);
    fillBars(out, viewWidth, viewHeight, b);
    const int format = MP_UI_GetTextureSlotFormat(slot);
    // An unknown format still returns 1: the bars are painted and the area inside them is left as
    // it was.
    if (format < 0 || format > 3 || b.width() <= 0 || b.height() <= 0)
        return 1;
    // Three channels mean bytes; from six on, the buffer is read as 16-bit RGB.
    g_thumb = ThumbState{viewWidth, tw, th, format, b, channels == 3 ? buffer : nullptr,
                         channels == 3 ? nullptr : reinterpret_cast<const unsigned short *>(buffer), out};
    runBands(thumbWorker, &g_thumb, b.top, b.bottom);
    return 1;
}

int MP_renderSequenceFrame(int srcWidth, int srcHeight, const unsigned short *frameA,
                           const unsigned short *weightsA, const short *correctionA,
                           const unsigned short *frameB, const unsigned short *weightsB,
                           const short *correctionB, int outWidth, int outHeight, unsigned int *out,
                           float blend, float strength, int mode, int crossFade)
{
    if (!frameA || !weightsA || !correctionA || !frameB || !weightsB || !correctionB || !out)
        return -2;
    if (srcWidth <= 0 || srcHeight <= 0 || outWidth <= 0 || outHeight <= 0)
        return 0;
    // Without cross-fading the picture switches from frame A to frame B at a blend of 0.5.
    if (!crossFade)
        blend = blend < 0.5f ? 0.0f : 1.0f;
    // Integer weights that add up to 256, for shifts in place of divisions. blend is expected in
    // 0..1; outside it one weight turns negative.
    const int g = int(blend * 256.0f), t = 256 - g;
    // h reaches 255 at most, so even at full strength 1/256 of the plain picture remains in the
    // sum.
    const int h = int(strength * 255.0f), u = 256 - h;
    const unsigned int bg = unsigned(MP_UI_GetBackgroundColor());
    // Clearing the lowest bit first makes each part even, so the darker squares, shifted right by
    // one, are exactly half as bright. The shift by 8 brings the parts to the scale of the frames.
    const int checker[3] = {int((bg >> 16) & 0xFE) << 8, int((bg >> 8) & 0xFE) << 8, int(bg & 0xFE) << 8};
    for (int y = 0; y < outHeight; ++y) {
        const int sy = int(float(y) / float(outHeight) * float(srcHeight));
        unsigned int *orow = out + std::size_t(y) * std::size_t(outWidth);
        for (int x = 0; x < outWidth; ++x) {
            const std::size_t k = std::size_t(srcWidth) * std::size_t(sy)
                                  + std::size_t(int(float(x) * float(srcWidth) / float(outWidth)));
            const int wA = int(weightsA[k]) + 2 * int(MP_signedContrastTable[correctionA[k] + 32768]);
            const int wB = int(weightsB[k]) + 2 * int(MP_signedContrastTable[correctionB[k] + 32768]);
            // A frame whose corrected weight is negative counts as 0 and so cannot cancel out the
            // other frame. Weights of 65535 give 255.
            const int alpha = ((g * wB > 0 ? g * wB : 0) + (t * wA > 0 ? t * wA : 0)) >> 16;
            // Mode 0, and the left half in mode 2, show the picture over a checkerboard; elsewhere
            // it is darkened by its weight.
            const bool first = mode == 0 || (mode == 2 && x < outWidth / 2);
            const bool full = ((x & 8) != 0) == ((y & 8) != 0);
            int c8[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int c = (g * int(frameB[k * 3 + ch]) + t * int(frameA[k * 3 + ch])) >> 8;
                if (first) {
                    const int chk = full ? checker[ch] : checker[ch] >> 1;
                    // The picture covers the checkerboard by alpha, then strength mixes the result
                    // with the plain picture. alpha can exceed 256 through the corrections, which
                    // gives the board a negative share; the clamp below catches the excess.
                    const int composite = (c * alpha + chk * (256 - alpha)) >> 8;
                    c8[ch] = clampInt((h * composite + u * c) >> 16, 0, 255);
                } else {
                    // Weights count one and a half times here, so a pixel of about two thirds
                    // weight already keeps its plain brightness and heavier ones come out
                    // brighter.
                    const int a2 = (alpha * 3) >> 1;
                    c8[ch] = clampInt((u * c + h * ((c * a2) >> 8)) >> 16, 0, 255);
                }
            }
            orow[x] = opaque(c8[0], c8[1], c8[2]);
        }
    }
    return 0;
}

int MP_clearDetailCompare(unsigned int *out, int width, int height, int stride)
{
    if (!out)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    fillRect(out, width, height, stride, background());
    const unsigned int line = unsigned(MP_UI_GetLineColor(2));
    for (int y = 0; y < height; ++y) {
        // The line colour is mixed half and half with what lies below it. The alpha of the
        // configured colour does not matter, as halfMix sets its own.
        unsigned int *p = out + std::size_t(y) * std::size_t(stride) + width / 2;
        *p = halfMix(line, *p);
    }
    return 0;
}

int MP_renderDetailCompare(unsigned int *out, int width, int height, int stride, float posX, float posY,
                           int imageWidth, int imageHeight, const unsigned short *before,
                           const unsigned short *after, int mode, int locked)
{
    if (!out)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const int W = width, H = height, Iw = imageWidth, Ih = imageHeight;
    // With an image missing or another mode, nothing is copied, and the edge, the centre line and
    // the lock frame are drawn over what out already holds.
    if ((mode == 0 || mode == 1) && before && after && Iw > 0 && Ih > 0) {
        // One source pixel per output pixel. The part shown is centred on posY but kept inside the
        // picture: 1000 rows in a 400-row view start at 300 for posY 0.5 and at 0 for posY 0. A
        // smaller picture is centred instead: 200 rows start at -100.
        const int r0 = Ih >= H ? std::min(Ih - H, std::max(0, int(float(Ih) * posY - float(H) * 0.5f)))
                               : (Ih - H) / 2;
        // First source column. Mode 0 lays one continuous picture under both halves; mode 1 shows
        // the same W / 2 columns in each half, so the centring and limits there use half the
        // width.
        int f;
        if (mode == 0)
            f = Iw >= W ? std::min(Iw - W, std::max(0, int(float(Iw) * posX - float(W) * 0.5f))) : (Iw - W) / 2;
        else
            f = Iw >= W / 2 ? std::min(Iw - W / 2, std::max(0, int(float(Iw) * posX - float(W) * 0.25f)))
                            : (Iw - W) / 4;
        for (int i = 0; i < H; ++i) {
            const int iy = r0 + i;
            unsigned int *orow = out + std::size_t(i) * std::size_t(stride);
            for (int j = 0; j < W; ++j) {
                const bool left = j < W / 2;
                const int ix = (mode == 0 || left) ? f + j : f + (j - W / 2);
                if (ix < 0 || iy < 0 || ix >= Iw || iy >= Ih) {
                    // Outside the picture the view becomes black with a low alpha.
                    orow[j] = 0x3F000000u;
                    continue;
                }
                const unsigned short *img = left ? before : after;
                orow[j] = fromRGB48(img + (std::size_t(iy) * std::size_t(Iw) + std::size_t(ix)) * 3);
            }
        }
    }
    const auto halve = [](unsigned int v) {
        return 0xFF000000u | ((((v >> 16) & 0xFF) >> 1) << 16) | ((((v >> 8) & 0xFF) >> 1) << 8) | ((v & 0xFF) >> 1);
    };
    // The edge pixels are darkened to half, and the corners to a quarter since both loops reach
    // them. These loops come after the copy, which would otherwise overwrite them.
    for (int i = 0; i < H; ++i) {
        unsigned int *orow = out + std::size_t(i) * std::size_t(stride);
        orow[0] = halve(orow[0]);
        orow[W - 1] = halve(orow[W - 1]);
    }
    for (int j = 0; j < W; ++j) {
        out[j] = halve(out[j]);
        unsigned int *last = out + std::size_t(H - 1) * std::size_t(stride) + j;
        *last = halve(*last);
    }
    const unsigned int line2 = unsigned(MP_UI_GetLineColor(2));
    for (int i = 0; i < H; ++i) {
        unsigned int *p = out + std::size_t(i) * std::size_t(stride) + W / 2;
        *p = halfMix(line2, *p);
    }
    if (locked) {
        const unsigned int line3 = 0xFF000000u | unsigned(MP_UI_GetLineColor(3));
        // A dashed frame three pixels wide: i + j of 0..3 is drawn and 4..7 is left out, so the
        // dashes slant. It is drawn last and replaces the lines beneath it.
        for (int i = 0; i < H; ++i)
            for (int j = 0; j < W; ++j)
                if ((j < 3 || j >= W - 3 || i < 3 || i > H - 4) && ((i + j) & 4) == 0)
                    out[std::size_t(i) * std::size_t(stride) + std::size_t(j)] = line3;
    }
    return 0;
}

int MP_renderSuReCompareView(const MP_SuReCompareParams *params)
{
    if (!params || !params->imageA || !params->imageB || !params->output)
        return -2;
    const MP_SuReCompareParams &s = *params;
    if (s.outWidth <= 0 || s.outHeight <= 0 || s.widthA <= 0 || s.heightA <= 0 || s.widthB <= 0 || s.heightB <= 0)
        return 0;
    // Copied before the bands start, so the workers use these values and not the caller's record.
    g_sure = s;
    runBands(sureWorker, &g_sure, 0, s.outHeight);
    return 0;
}

void MP_colorWheelToRGB(float x, float y, float *red, float *green, float *blue)
{
    // x and y are fractions of the picture, with the wheel filling it. The distance from the
    // centre sets both saturation and darkness: white in the middle, black at the rim and outside
    // it.
    const float X = 2.0f * (x - 0.5f), Y = 2.0f * (y - 0.5f);
    const float s = std::sqrt(X * X + Y * Y);
    const float v = 1.0f - s;
    float r, g, b;
    if (v < 0.0f) {
        r = g = b = 0.0f;
    } else if (s == 0.0f) {
        r = g = b = v;
    } else {
        // Adding 90 degrees puts hue 0 at the top of the picture, where Y is negative. For x =
        // 0.75, y = 0.5 the hue is 90 and s and v are both 0.5, which gives (0.375, 0.5, 0.25).
        float H = std::atan2(Y, X) * 180.0f / kPi + 90.0f;
        if (H < 0.0f)
            H += 360.0f;
        if (H >= 360.0f)
            H -= 360.0f;
        int k = int(std::floor(H / 60.0f));
        // Holds the sector to 0..5 in case rounding leaves the hue at the very end of the circle.
        k = clampInt(k, 0, 5);
        const float f = H / 60.0f - float(k);
        const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, t = (1.0f - (1.0f - f) * s) * v;
        switch (k) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
        }
    }
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
}

namespace {
struct SWheelColour
{
    float r, g, b;
};

// The coarse search visits the same 64 x 64 points of the wheel for every
// colour; their colours are worked out once.
const SWheelColour *coarseWheelColours()
{
    // Built on the first call and kept for the life of the program, so the pointer handed out
    // stays valid. Initialising a local static also guards against two threads building it at
    // once.
    static const std::vector<SWheelColour> table = [] {
        std::vector<SWheelColour> colours(64 * 64);
        for (int j = 0; j < 256; j += 4)
            for (int i = 0; i < 256; i += 4) {
                SWheelColour &c = colours[size_t((j / 4) * 64 + i / 4)];
                MP_colorWheelToRGB(float(i) / 256.0f, float(j) / 256.0f, &c.r, &c.g, &c.b);
            }
        return colours;
    }();
    return table.data();
}
} // namespace

void MP_RGBToColorWheel(float red, float green, float blue, float *x, float *y)
{
    // The wheel's formula is searched, not inverted: first every fourth point of a 256 x 256 grid,
    // then the single points round the best one. Results are multiples of 1/256. White finds the
    // exact centre, black the corner (0, 0).
    float best = 1e8f;
    float bx = 0.5f, by = 0.5f;
    const auto colourDistance = [&](float r, float g, float b) {
        return (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
    };
    const auto distance = [&](float px, float py) {
        float r, g, b;
        MP_colorWheelToRGB(px, py, &r, &g, &b);
        return colourDistance(r, g, b);
    };
    // The table holds results of the same function at the same points, so both paths find the same
    // position.
    const SWheelColour *coarse = MP_fastPaths() ? coarseWheelColours() : nullptr;
    for (int j = 0; j < 256; j += 4)
        for (int i = 0; i < 256; i += 4) {
            const float px = float(i) / 256.0f, py = float(j) / 256.0f;
            float d;
            if (coarse) {
                const SWheelColour &c = coarse[(j / 4) * 64 + i / 4];
                d = colourDistance(c.r, c.g, c.b);
            } else {
                d = distance(px, py);
            }
            // The strict comparison keeps the first of several equally close points. If no
            // distance compares as smaller, as with a NaN colour, the centre is returned.
            if (d < best) {
                best = d;
                bx = px;
                by = py;
            }
        }
    const int ci = int(bx * 256.0f), cj = int(by * 256.0f);
    // Four steps each way reach the neighbouring coarse points, so no grid point next to the best
    // one is passed over. The clamps keep the search on the grid.
    for (int b = clampInt(cj - 4, 0, 255); b <= clampInt(cj + 4, 0, 255); ++b)
        for (int a = clampInt(ci - 4, 0, 255); a <= clampInt(ci + 4, 0, 255); ++a) {
            const float px = float(a) / 256.0f, py = float(b) / 256.0f;
            const float d = distance(px, py);
            if (d < best) {
                best = d;
                bx = px;
                by = py;
            }
        }
    if (x)
        *x = bx;
    if (y)
        *y = by;
}

void MP_buildColorWheelPicture()
{
    // Fills the static picture that MP_getColorWheelPicture hands out; until this has run, that
    // picture is black.
    const int n = MP_COLORWHEEL_PICTURE_SIZE;
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l) {
            float r, g, b;
            MP_colorWheelToRGB(float(l) / float(n), float(k) / float(n), &r, &g, &b);
            unsigned short *p = g_wheelPicture + (std::size_t(k) * n + std::size_t(l)) * 3;
            p[0] = static_cast<unsigned short>(r * 65535.0f);
            p[1] = static_cast<unsigned short>(g * 65535.0f);
            p[2] = static_cast<unsigned short>(b * 65535.0f);
        }
}

// The pointer leads to static storage: it stays valid throughout and must not be freed.
unsigned short *MP_getColorWheelPicture() { return g_wheelPicture; }
unsigned short *MP_getPreviewPicture() { return g_previewPicture; }

void MP_buildBrushOverlay(int width, int height, int red, int green, int blue, float strength)
{
    // Called again with unchanged settings, it keeps the existing buffer, and pointers from
    // MP_getBrushOverlay stay good.
    if (g_brush.buffer && g_brush.width == width && g_brush.height == height && g_brush.red == red
        && g_brush.green == green && g_brush.blue == blue && g_brush.strength == strength)
        return;
    // From here on, pointers handed out earlier are stale. If the size is empty or memory runs
    // out, MP_getBrushOverlay returns null until a later build succeeds.
    MP_freeBrushOverlay();
    if (width <= 0 || height <= 0)
        return;
    // Zeroed memory leaves the pixels outside the circle fully transparent, so the loop can skip
    // them.
    auto *buf = static_cast<unsigned int *>(std::calloc(std::size_t(width) * std::size_t(height), sizeof(unsigned int)));
    if (!buf)
        return;
    // The radius is half the longer side, so in an oblong overlay the circle is cut off along the
    // shorter one.
    const float half = float(width > height ? width : height) * 0.5f;
    const float r2 = half * half;
    const float cx = float(width) * 0.5f, cy = float(height) * 0.5f;
    const unsigned int rgb = (unsigned(red & 0xFF) << 16) | (unsigned(green & 0xFF) << 8) | unsigned(blue & 0xFF);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            const float dx = float(j) - cx, dy = float(i) - cy;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= r2)
                continue;
            // Alpha falls with the square of the distance: 31 at the centre, 24 at half the radius
            // and at least 1 out to the rim. strength then scales it and may bring it back to 0.
            int a = (255 - int(d2 / r2 * 255.0f)) >> 3;
            if (a < 1)
                a = 1;
            a = clampInt(int(float(a) * strength), 0, 255);
            buf[std::size_t(i) * std::size_t(width) + std::size_t(j)] = (unsigned(a) << 24) | rgb;
        }
    g_brush.buffer = buf;
    g_brush.width = width;
    g_brush.height = height;
    g_brush.red = red;
    g_brush.green = green;
    g_brush.blue = blue;
    g_brush.strength = strength;
}

// Still owned by the overlay record: valid until the overlay is freed or rebuilt with other
// settings, null when there is none.
const unsigned int *MP_getBrushOverlay() { return g_brush.buffer; }

void MP_freeBrushOverlay()
{
    std::free(g_brush.buffer);
    // Resetting the record clears the pointer, so a second call frees nothing and the next build
    // cannot mistake the old settings for a match.
    g_brush = BrushOverlay{};
}

int MP_renderSigmoidPreview(unsigned int *out, int width, int height, int stride, float value)
{
    if (!out)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    // Steepness grows with the distance from 0.5: 0.1 in the middle and 0.8 at 0 or 1. h falls
    // from 1.732 to 0.010 over the same range and moves the bend sideways; value is expected in
    // 0..1, which keeps h positive.
    const float b = std::fabs(value - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float h = 1.732f - value * 1.722f;
    // The curve's values at the two ends, X = -5 and X = 5. Subtracting g0 and dividing by range
    // stretches the curve to run from 0 to 1 exactly.
    const float g0 = 1.0f / (std::exp(5.0f * b) * h + 1.0f);
    const float range = 1.0f / (std::exp(-5.0f * b) * h + 1.0f) - g0;
    fillRect(out, width, height, stride, background());
    const unsigned int dot = 0xFF808080u;
    // Five dotted lines each way at the quarters, the outer ones on the picture's edges. The
    // columns drawn later cover them below the curve.
    for (int k = 0; k <= 4; ++k) {
        const int row = int(float(height - 1) - float(k) * float(height - 1) * 0.25f);
        const int col = int(float(k) * float(width - 1) * 0.25f);
        for (int x = 0; x < width; x += 2)
            out[std::size_t(row) * std::size_t(stride) + std::size_t(x)] = dot;
        for (int y = 0; y < height; y += 2)
            out[std::size_t(y) * std::size_t(stride) + std::size_t(col)] = dot;
    }
    // Dividing by width - 1 lets the last column reach X = 5; a width of 1 would divide by 0
    // without this.
    const float last = float(width > 1 ? width - 1 : 1);
    for (int i = 0; i < width; ++i) {
        const float X = float(i) / last * 10.0f - 5.0f;
        const float y = (1.0f / (std::exp(-X * b) * h + 1.0f) - g0) / range;
        // First filled row: 0 for a curve value of 1, and height, which fills nothing, for 0.
        const int m = clampInt(height - int(y * float(height)), 0, height);
        const unsigned int c = grey(clampInt(int(float(i) / float(width) * 255.0f), 0, 255));
        for (int r = m; r < height; ++r)
            out[std::size_t(r) * std::size_t(stride) + std::size_t(i)] = c;
    }
    return 0;
}

// Runs as a task submitted by the caller, with job rows counted in rows of the plane. It checks
// its own state because no entry point here does so first.
void MP_grey16MaskRowsWorker(TaskFuncParams job)
{
    const auto *s = static_cast<const MP_Grey16MaskRowsState *>(job.shared);
    if (!s || !s->plane || !s->out || !s->table || s->planeStride <= 0 || s->outStride <= 0 || s->height <= 0)
        return;
    const int first = s->firstColumn < 0 ? 0 : s->firstColumn;
    const int end = s->endColumn < s->planeStride ? s->endColumn : s->planeStride;
    for (int y = job.ystart; y < job.yend; ++y) {
        // Output row 0 belongs to firstRow, so an earlier row would be written in front of the
        // buffer.
        if (y < 0 || y >= s->height || y < s->firstRow)
            continue;
        const unsigned short *prow = s->plane + std::size_t(y) * std::size_t(s->planeStride);
        unsigned int *orow = s->out + std::size_t(y - s->firstRow) * std::size_t(s->outStride);
        // The output column is counted from firstColumn even when that is negative: with -10,
        // plane column 0 goes to output column 10 and the columns before it are left alone. The
        // table is indexed by the high byte, so it needs 256 entries.
        for (int x = first; x < end; ++x)
            orow[x - s->firstColumn] = s->table[prow[x] >> 8];
    }
}
