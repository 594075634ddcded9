// Photo mosaics: the picture rebuilt from small tiles, taken from the
// picture itself (sections in several brightness curves and mirrorings) or
// from a theme texture of 6 x 6 pictures. Every block takes the tile with
// the smallest colour difference, toned towards the block's mean colour.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_resample.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpmosaic {

using namespace mp_artistic;

// Exponents for values scaled to 0..1: those below 1 brighten, those above 1 darken, and 1.0 keeps
// the tile as it is. A value of 16384 is about 0.25, so exponent 0.5 lifts it to about 0.5, near
// 32768.
const float kPowers[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

inline unsigned short curve(unsigned short v, float g)
{
    return mp_nbh::code16(std::pow(float(v) * 0.000015259022f, g) * 65535.0f);
}

} // namespace mpmosaic
} // namespace

void MP_copyTileGamma(int tw, int th, const unsigned short *in, unsigned short *out, float power)
{
    for (std::size_t i = 0; i < std::size_t(tw) * std::size_t(th) * 3; ++i)
        out[i] = mpmosaic::curve(in[i], power);
}

// Row y lands in row th - 1 - y. The output must not be the input buffer, because the rows written
// first would overwrite rows still to be read; the same holds for the two copies below.
void MP_copyTileFlipVertical(int tw, int th, const unsigned short *in, unsigned short *out, float power)
{
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw * 3; ++x)
            out[std::size_t(th - 1 - y) * std::size_t(tw) * 3 + std::size_t(x)] =
                mpmosaic::curve(in[std::size_t(y) * std::size_t(tw) * 3 + std::size_t(x)], power);
}

void MP_copyTileFlipHorizontal(int tw, int th, const unsigned short *in, unsigned short *out, float power)
{
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c)
                out[(std::size_t(y) * std::size_t(tw) + std::size_t(tw - 1 - x)) * 3 + std::size_t(c)] =
                    mpmosaic::curve(in[(std::size_t(y) * std::size_t(tw) + std::size_t(x)) * 3 + std::size_t(c)],
                                    power);
}

void MP_copyTileRotate180(int tw, int th, const unsigned short *in, unsigned short *out, float power)
{
    // Reversing the pixel order turns the tile by 180 degrees. In a 5 x 5 tile pixel 0 goes to
    // place 24, while the three channels of a pixel keep their order.
    const std::size_t n = std::size_t(tw) * std::size_t(th);
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            out[(n - 1 - i) * 3 + std::size_t(c)] = mpmosaic::curve(in[i * 3 + std::size_t(c)], power);
}

// Appends the variants of one picture section at tile index count and returns the new count, to be
// passed to the next call. Left, top, right and bottom are fractions of the picture size. The
// library needs room for 5 more tiles, or 20 with flip, and scratch for one. The value
// valuesPerTile has to equal tw * th * 3, the step the searches use.
int MP_addMosaicTileVariants(int count, int tw, int th, int width, int height, float left, float top, float right,
                             float bottom, int valuesPerTile, const unsigned short *image, unsigned short *scratch,
                             unsigned short *library, bool flip)
{
    // The section is scaled once into scratch, and every variant below is made from that copy, so
    // scratch must stay unchanged until the loop ends.
    MP_MT_ScaleRGB48(float(tw), float(th), float(tw), float(width), float(height), left * float(width),
                     top * float(height), right * float(width), bottom * float(height), image, scratch);
    for (float g : mpmosaic::kPowers) {
        MP_copyTileGamma(tw, th, scratch, library + std::size_t(count++) * std::size_t(valuesPerTile), g);
        if (flip) {
            MP_copyTileFlipVertical(tw, th, scratch, library + std::size_t(count++) * std::size_t(valuesPerTile), g);
            MP_copyTileFlipHorizontal(tw, th, scratch, library + std::size_t(count++) * std::size_t(valuesPerTile), g);
            MP_copyTileRotate180(tw, th, scratch, library + std::size_t(count++) * std::size_t(valuesPerTile), g);
        }
    }
    return count;
}

namespace {
namespace mpmosaic {

// State: the mosaic image is `imageA`, the library `imageB`, radius = tile
// width, wr = tile height, the mosaic record the tile count and toning.

// The block's mean colour toned into the chosen tile.
void writeBlock(const ArtState &st, int x0, int y0, int rows, int cols, int choice)
{
    // The tile size comes from the state, while rows and cols may be smaller at the right and
    // bottom edges. A clipped block then shows the top left part of its tile.
    const int w = st.width, tw = st.radius, th = st.wr;
    const std::size_t vpt = std::size_t(tw) * std::size_t(th) * 3;
    const float b = st.mosaic.b;
    // 64-bit sums are needed for large blocks: 300 x 200 white pixels already add up to 3932100000
    // per channel, more than a signed 32-bit int holds.
    long long sum[3] = {0, 0, 0};
    for (int j = 0; j < rows; ++j) {
        const unsigned short *s = st.source + (std::size_t(y0 + j) * std::size_t(w) + std::size_t(x0)) * 3;
        for (int k = 0; k < cols; ++k)
            for (int c = 0; c < 3; ++c)
                sum[c] += s[k * 3 + c];
    }
    const long long count = MP_max(1, rows * cols);
    const int avg[3] = {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
    // Mean brightness of the block on a 0..1 scale. The floor of 0.001 keeps the division by L
    // below defined for a black block.
    const float L = MP_maxf(0.001f, float(avg[0] + avg[1] + avg[2]) / 3.0f * 0.000015259022f);
    const unsigned short *tile = st.imageB + std::size_t(choice) * vpt;
    for (int j = 0; j < rows; ++j)
        for (int k = 0; k < cols; ++k) {
            const unsigned short *q = tile + (std::size_t(j) * std::size_t(tw) + std::size_t(k)) * 3;
            const float lum = float(int(q[0]) + int(q[1]) + int(q[2])) / 3.0f * 0.000015259022f;
            unsigned short *out = st.imageA + (std::size_t(y0 + j) * std::size_t(w) + std::size_t(x0 + k)) * 3;
            for (int c = 0; c < 3; ++c) {
                // The block's mean colour scaled to the brightness of this tile pixel. A mean of
                // 30000, 20000, 10000 has brightness 20000; a tile pixel of brightness 30000 gives
                // the factor 1.5 and so 45000, 30000, 15000. Channels that would pass white are
                // capped.
                const float T = MP_minf(65535.0f, float(avg[c]) * lum / L);
                // With b at 0 the tile stays as it is, and with b at 1 only its brightness pattern
                // remains, in the block's colour.
                out[c] = mp_nbh::code16(float(q[c]) * (1.0f - b) + T * b);
            }
        }
}

// Handles one row of blocks, starting at picture row ystart. It reads the source and the library
// and writes only its own rows of the mosaic, so the tasks need no locking.
void tileRowWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const int w = st.width, h = st.height, tw = st.radius, th = st.wr;
    const std::size_t vpt = std::size_t(tw) * std::size_t(th) * 3;
    const int y0 = job.ystart;
    const int rows = MP_min(th, h - y0);
    for (int x0 = 0; x0 < w; x0 += tw) {
        const int cols = MP_min(tw, w - x0);
        // The largest possible start value means that tile 0 is never dropped and sets the first
        // real best.
        long long best = LLONG_MAX;
        int choice = 0;
        for (int t = 0; t < st.mosaic.tileCount; ++t) {
            const unsigned short *tile = st.imageB + std::size_t(t) * vpt;
            long long D = 0;
            bool dropped = false;
            for (int j = 0; j < rows && !dropped; ++j) {
                const unsigned short *s = st.source + (std::size_t(y0 + j) * std::size_t(w) + std::size_t(x0)) * 3;
                const unsigned short *q = tile + std::size_t(j) * std::size_t(tw) * 3;
                long long row = 0;
                for (int k = 0; k < cols * 3; ++k)
                    row += std::abs(int(s[k]) - int(q[k]));
                // The shift cuts each row sum before it is added, so a row sum of 1000 counts as
                // 3. The grouped search has to cut at the same point, or the two could choose
                // different tiles.
                D += row >> 8;
                // The sum can only grow, so a tile that has reached the best cannot win any more
                // and its other rows are skipped. Equality drops it too, so among equal tiles the
                // one with the lowest index stays.
                dropped = D >= best;
            }
            if (!dropped) {
                best = D;
                choice = t;
            }
        }
        writeBlock(st, x0, y0, rows, cols, choice);
    }
}

// --- grouped search ------------------------------------------------------------------
// The same search with the row differences summed sixteen values at a time
// in 32-bit lanes (a row of a tile is at most 3 x 10922 values here, so its
// sum stays below 2^31), and the blocks of a block row walking the library
// together: each tile is read once for all of them while it is in cache.
// Every block keeps its own running best and drops a tile after the same
// row as alone, so it chooses the same tile.

typedef unsigned short MosaicV16 __attribute__((vector_size(32)));
typedef unsigned MosaicV8 __attribute__((vector_size(32)));

// Sum of absolute differences over n values. It is forced inline, as is the search body, so that
// the same code gets compiled for the instruction set of each function that calls it.
inline __attribute__((always_inline)) long long rowDifference(const unsigned short *s, const unsigned short *q, int n)
{
    MosaicV8 acc = {0, 0, 0, 0, 0, 0, 0, 0};
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        MosaicV16 a, b;
        // Copied with memcpy because the rows can start at any value, not just at a 32-byte
        // boundary: rows of a tile 5 pixels wide are 15 values apart.
        std::memcpy(&a, s + k, sizeof a);
        std::memcpy(&b, q + k, sizeof b);
        // The lanes are unsigned and would wrap if the larger value were subtracted from the
        // smaller, so the comparison picks the order for each lane. The result is at most 65535
        // and fits its lane.
        const MosaicV16 d = a > b ? a - b : b - a;
        // Even and odd values of the 16 differences in 32-bit lanes.
        MosaicV8 e, o;
        std::memcpy(&e, &d, sizeof e);
        // Each 32-bit lane holds two differences. The shift isolates the upper one and the mask
        // below the lower one, so a step adds at most 131070 to a lane.
        o = e >> 16;
        e &= 0xffff;
        acc += e + o;
    }
    unsigned row = 0;
    for (int l = 0; l < 8; ++l)
        row += acc[l];
    // The values left over after the full groups of 16. A tile 5 pixels wide has 15 values in a
    // row and is summed entirely here.
    for (; k < n; ++k)
        row += unsigned(std::abs(int(s[k]) - int(q[k])));
    return (long long)row;
}

// Also the size of the best and choice arrays, so no call may ask for more blocks than this.
constexpr int kBlocks = 8; // blocks of a block row searched together

// Fills choice[i] with the tile for block xb + i of the block row at y0; blocks must not exceed
// kBlocks.
inline __attribute__((always_inline)) void searchBlocksBody(const ArtState &st, int y0, int rows, int xb, int blocks, int *choice)
{
    const int w = st.width, tw = st.radius, th = st.wr;
    const std::size_t vpt = std::size_t(tw) * std::size_t(th) * 3;
    long long best[kBlocks];
    for (int i = 0; i < blocks; ++i) {
        best[i] = LLONG_MAX;
        choice[i] = 0;
    }
    for (int t = 0; t < st.mosaic.tileCount; ++t) {
        const unsigned short *tile = st.imageB + std::size_t(t) * vpt;
        for (int i = 0; i < blocks; ++i) {
            const int x0 = (xb + i) * tw;
            // Only the last block of a row can be narrower than the tile.
            const int cols = MP_min(tw, w - x0);
            long long D = 0;
            bool dropped = false;
            for (int j = 0; j < rows && !dropped; ++j) {
                const unsigned short *s = st.source + (std::size_t(y0 + j) * std::size_t(w) + std::size_t(x0)) * 3;
                const unsigned short *q = tile + std::size_t(j) * std::size_t(tw) * 3;
                D += rowDifference(s, q, cols * 3) >> 8;
                // Compared with this block's own best, so a tile dropped for one block is still
                // tried for the others.
                dropped = D >= best[i];
            }
            if (!dropped) {
                best[i] = D;
                choice[i] = t;
            }
        }
    }
}

#if MP_HAVE_AVX2_TARGET
// May run only on a processor with AVX2, which is why the worker asks MP_useAvx2() before choosing
// it.
MP_TARGET_AVX2 void searchBlocksAvx2(const ArtState &st, int y0, int rows, int xb, int blocks, int *choice)
{
    searchBlocksBody(st, y0, rows, xb, blocks, choice);
}
#endif

void searchBlocksPlain(const ArtState &st, int y0, int rows, int xb, int blocks, int *choice)
{
    searchBlocksBody(st, y0, rows, xb, blocks, choice);
}

// Takes the same job as tileRowWorker and fills the same rows of the mosaic, but searches up to
// kBlocks blocks at a time and writes them once all their choices are known.
void tileRowWorkerGrouped(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const int w = st.width, h = st.height, tw = st.radius;
    const int y0 = job.ystart;
    const int rows = MP_min(st.wr, h - y0);
    // Rounded up so that a partial block at the right edge is counted: a width of 1000 with tiles
    // of 30 gives 34 blocks, the last one 10 pixels wide.
    const int blocksInRow = (w + tw - 1) / tw;
    const bool avx2 = MP_HAVE_AVX2_TARGET && MP_useAvx2();
    int choice[kBlocks];
    for (int xb = 0; xb < blocksInRow; xb += kBlocks) {
        const int blocks = MP_min(kBlocks, blocksInRow - xb);
#if MP_HAVE_AVX2_TARGET
        if (avx2)
            searchBlocksAvx2(st, y0, rows, xb, blocks, choice);
        else
#endif
            searchBlocksPlain(st, y0, rows, xb, blocks, choice);
        for (int i = 0; i < blocks; ++i) {
            const int x0 = (xb + i) * tw;
            writeBlock(st, x0, y0, rows, MP_min(tw, w - x0), choice[i]);
        }
    }
}

// Block rows in groups of T tasks, then the finish.
void render(int width, int height, unsigned short *src, unsigned short *dst, unsigned short *mosaic,
            unsigned short *library, int tiles, int tw, int th, float toning, MP_Params *params)
{
    // The tasks work through a pointer to this state and to the buffers in it, so render must not
    // return, and its callers must not free the buffers, before the tasks have been waited for.
    ArtState &st = freshState(width, height, params);
    st.source = src;
    st.imageA = mosaic;
    st.imageB = library;
    st.mosaic.tileCount = tiles;
    st.radius = tw;
    st.wr = th;
    st.mosaic.b = toning;
    const int T = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    // Grouped rows sum a tile row in 32 bits.
    const bool grouped = MP_fastPaths() && tw <= 10922;
    int started = 0, lastRow = 0;
    for (int y0 = 0; y0 < height; y0 += th) {
        job.ystart = y0;
        job.yend = MP_min(y0 + th, height);
        runWorkerTask(grouped ? &tileRowWorkerGrouped : &tileRowWorker, &job);
        lastRow = y0;
        // At most T block rows are under way before the loop waits, which also gives a point at
        // which all rows so far are complete and progress can be reported.
        if (++started == T) {
            waitWorkerTasks();
            started = 0;
            MP_reportOperatorProgress(float(lastRow) / float(height));
        }
    }
    // Waits for a last group smaller than T; the finish below reads the whole mosaic.
    waitWorkerTasks();
    MP_prepareGeometrySets(width, height, 4, params);
    // Parameter 3 holds the layer mode and the opacity in percent for both operators, so their
    // parameter lists have to agree here.
    const int method = int(MP_paramValue(params, 3, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, 3, 1, 0.0f, 100.0f) * 0.01f;
    // Blending with the source is needed only for another layer mode, a reduced opacity or a
    // geometry; otherwise the mosaic is the result and is just copied.
    if (method > 0 || opacity < 1.0f || params->geometry_needed)
        MP_blendEffectLayerWorker(width, height, src, mosaic, dst, method, opacity, params);
    else
        MP_MT_CopyRGB48(mosaic, dst, width, height);
    MP_reportOperatorProgress(1.0f);
}

} // namespace mpmosaic
} // namespace

// Builds the library from an n x n grid of sections of the source and renders with it. Returns the
// code of the failed call check, -1 when memory runs out and 0 on success.
int MP_calcPixelFotoMosaik(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Sections per side, 1 to 10. A slider at 0.5 gives 5.509 and so 5; the small addend lets a
    // slider at 1 reach 10 despite rounding.
    const int n = MP_clamp(int((MP_paramValue(params, 1, 0) + 0.001f) * 9.0f + 1.0f), 1, 10);
    // Tile size as a share of the picture, from 0.03 at slider 0 down to 0.008 at slider 1. A
    // picture 4000 wide gets tiles of about 120 to 32 pixels, and small pictures never go below 5.
    const float f = (1.0f - MP_paramValue(params, 0, 0)) * 0.022f + 0.008f;
    const int tw = MP_max(5, int(float(width) * f)), th = MP_max(5, int(float(height) * f));
    const std::int64_t vpt = std::int64_t(tw) * th * 3;
    // Five curves times four orientations for each section, so n = 10 makes 2000 tiles. This must
    // match what MP_addMosaicTileVariants writes with flip on, since the library is sized by it.
    const int tiles = 20 * n * n;
    auto *mosaic = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 6));
    auto *library = static_cast<unsigned short *>(MP_malloc(vpt * tiles * 2));
    auto *scratch = static_cast<unsigned short *>(MP_malloc(vpt * 2));
    // Freeing a null pointer does nothing, so one branch covers every mix of failed and successful
    // allocations.
    if (!mosaic || !library || !scratch) {
        std::free(mosaic);
        std::free(library);
        std::free(scratch);
        return -1;
    }
    int count = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            count = MP_addMosaicTileVariants(count, tw, th, width, height, float(j) / float(n), float(i) / float(n),
                                             float(j + 1) / float(n), float(i + 1) / float(n), int(vpt), src,
                                             scratch, library, true);
    mpmosaic::render(width, height, src, dst, mosaic, library, count, tw, th, MP_paramValue(params, 2, 0), params);
    std::free(mosaic);
    std::free(library);
    std::free(scratch);
    return 0;
}

// Works like the photo version, but the sections are the 36 pictures of a theme texture, used
// upright only. A missing texture also returns -1.
int MP_calcPixelThemeMosaik(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mp_artistic;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // The slider picks one of three texture slots: 0 gives 540, 0.5 gives 541 and 1 gives 542. The
    // 0.05 guards against falling just short of a whole number.
    const int slot = int(MP_paramValue(params, 0, 0) * 2.0f + 0.05f) + 540;
    int sw = 0, sh = 0;
    const unsigned short *theme = textureRGB48(slot, 6, 6, &sw, &sh);
    if (!theme)
        return -1;
    const int cw = sw / 6, ch = sh / 6;
    const float f = (1.0f - MP_paramValue(params, 1, 0)) * 0.026f + 0.004f;
    const int tw = MP_max(5, int(float(width) * f)), th = MP_max(5, int(float(height) * f));
    const std::int64_t vpt = std::int64_t(tw) * th * 3;
    auto *mosaic = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 6));
    // 36 pictures in five curves each make 180 tiles; another grid, or flip switched on, would
    // need a larger library.
    auto *library = static_cast<unsigned short *>(MP_malloc(vpt * 180 * 2));
    auto *cell = static_cast<unsigned short *>(MP_malloc(std::int64_t(cw) * ch * 6));
    auto *scratch = static_cast<unsigned short *>(MP_malloc(vpt * 2));
    if (!mosaic || !library || !cell || !scratch) {
        std::free(mosaic);
        std::free(library);
        std::free(cell);
        std::free(scratch);
        return -1;
    }
    int count = 0;
    for (int a = 0; a < 6; ++a)
        for (int c = 0; c < 6; ++c) {
            // The scaler is given a width and height but no row stride, so each picture is first
            // cut out of the texture into a buffer of its own with rows of cw pixels.
            for (int y = 0; y < ch; ++y)
                std::memcpy(cell + std::size_t(y) * std::size_t(cw) * 3,
                            theme + (std::size_t(a * ch + y) * std::size_t(sw) + std::size_t(c * cw)) * 3,
                            std::size_t(cw) * 6);
            count = MP_addMosaicTileVariants(count, tw, th, cw, ch, 0.0f, 0.0f, 1.0f, 1.0f, int(vpt), cell, scratch,
                                             library, false);
        }
    mpmosaic::render(width, height, src, dst, mosaic, library, count, tw, th, MP_paramValue(params, 2, 0), params);
    std::free(mosaic);
    std::free(library);
    std::free(cell);
    std::free(scratch);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_mosaic()
{
    // Static, so the table still exists after the function has returned the list.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelFotoMosaik", .place = 292, .run = MP_calcPixelFotoMosaik, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
        {.name = "MP_calcPixelThemeMosaik", .place = 293, .run = MP_calcPixelThemeMosaik, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
