// Zoom alignment: a small magnification about a centre near the image centre.
#include "engine/hdr/MP_align.h"
#include "engine/hdr/MP_alignprivate.h"

#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
namespace mpalignzoom {

// Tries scales about a grid of centres, refines the best one in smaller steps, and redraws the
// exposure with it. A scale maps destination to source, so a value below 1 enlarges the picture
// and one above 1 shrinks it. Scoring uses tables of source columns and rows when that memory
// could be had, and direct positions when not. The search leaves its scale and edge positions in
// variables of AlignZoom, which the frame report reads once runSearch has accepted the result.
struct WarpArgs {
    int interpolation;
    int w, h;
    float x0, y0, x1, y1;
    unsigned short *dst;
    const unsigned short *src;
    const int *columnTable;
};

void warpBand(TaskFuncParams job)
{
    const auto *a = static_cast<const WarpArgs *>(job.shared);
    MP_zoomRGB48Rows(a->interpolation, a->w, a->h, job.ystart, job.yend, a->x0, a->y0, a->x1, a->y0, a->x0, a->y1,
                     a->x1, a->y1, a->dst, a->src, a->columnTable);
}

} // namespace mpalignzoom
} // namespace

// Returns the matching share of the samples that have a source, 0 when there are none. `table` may
// be null, else it needs room for w + h ints and is overwritten by each call. A positive
// `threshold` allows an early stop with a partial share.
float MP_calcAlignZoomEquality(int *table, const unsigned char *reference, const unsigned char *bitmap, int w,
                               int h, float scale, float cx, float cy, float threshold)
{
    if (!reference || !bitmap || w < 1 || h < 1)
        return 0.0f;
    const MP_AlignSettings &s = *MP_getAlignSettings();
    const mpalign::SampleSteps steps = mpalign::sampleSteps(w, h, cx, cy, s.zoomCenterabtastrate, s.zoomAbtastrate);
    const int colStep = steps.col, rowStep = steps.row;
    const float x0 = (0.0f - cx) * scale + cx;
    const float y0 = (0.0f - cy) * scale + cy;
    const float dxs = float(colStep) * scale;
    const float dys = float(rowStep) * scale;
    const std::size_t W = std::size_t(w);

    if (table) {
        // Source columns of the sampled columns from the first one with a
        // source up to the first one past the image.
        int *cols = table;
        int *rows = table + w;
        int firstDst = 0;
        float sx = x0;
        // Skips samples left of the picture. With scale 1.02, cx = 500 and colStep 8, sx runs -10,
        // -1.84, 6.32, so firstDst ends at 16.
        while (firstDst < w && int(sx) < 0) {
            firstDst += colStep;
            sx += dxs;
        }
        int n = 0;
        for (int d = firstDst; d < w && int(sx) < w; d += colStep, sx += dxs)
            cols[n++] = int(sx);
        int nRows = 0, validRows = 0;
        float sy = y0;
        for (int y = 0; y < h; y += rowStep, sy += dys) {
            const int r = int(sy);
            // Rows without a source keep their place as -1, because the index is later multiplied
            // by rowStep to find the reference row.
            rows[nRows++] = r >= 0 && r < h ? r : -1;
            validRows += r >= 0 && r < h;
        }
        const std::int64_t v = std::int64_t(n) * validRows;
        if (v == 0)
            return 0.0f;
        // Misses that still leave the threshold within reach: v = 10000 and threshold 0.75 allow
        // 2500, and one more ends the count. At threshold 0 the limit is v itself, which is never
        // passed.
        const std::int64_t allowed = threshold > 0.0f ? std::int64_t((1.0f - threshold) * float(v)) : v;
        std::int64_t matches = 0, misses = 0;
        for (int i = 0; i < nRows; ++i) {
            if (rows[i] < 0)
                continue;
            const unsigned char *ref = reference + std::size_t(i) * std::size_t(rowStep) * W + firstDst;
            const unsigned char *src = bitmap + std::size_t(rows[i]) * W;
            int rowMatches = 0;
            for (int c = 0; c < n; ++c)
                rowMatches += ref[std::size_t(c) * std::size_t(colStep)] == src[cols[c]];
            matches += rowMatches;
            misses += n - rowMatches;
            if (misses > allowed)
                break;
        }
        return float(matches) / float(v);
    }

    // Without tables: the same comparison, never stopped early.
    std::int64_t matches = 0, samples = 0;
    float sy = y0;
    for (int y = 0; y < h; y += rowStep, sy += dys) {
        const int r = int(sy);
        if (r < 0 || r >= h)
            continue;
        float sx = x0;
        int d = 0;
        while (d < w && int(sx) < 0) {
            d += colStep;
            sx += dxs;
        }
        for (; d < w && int(sx) < w; d += colStep, sx += dxs) {
            matches += reference[std::size_t(y) * W + std::size_t(d)] == bitmap[std::size_t(r) * W + std::size_t(int(sx))];
            ++samples;
        }
    }
    return samples ? float(matches) / float(samples) : 0.0f;
}

// Draws rows [firstRow, endRow), cut to the picture. A zoom has no tilt, so x00, xw0, y00 and y0h
// describe it fully and the other corners are ignored. Rows and pixels without a source may be
// left as they were, so the caller fills `destination` first.
void MP_zoomRGB48Rows(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00, float xw0,
                      float yw0, float x0h, float y0h, float xwh, float ywh, unsigned short *destination,
                      const unsigned short *source, const int *columnTable)
{
    if (!destination || !source || w < 1 || h < 1)
        return;
    (void)yw0;
    (void)x0h;
    (void)xwh;
    (void)ywh;
    const float dx = (xw0 - x00) / float(w);
    const std::size_t W = std::size_t(w);
    // xw0 is the source of column w, one past the last, so edges 10 and 990 at w = 1000 pass,
    // while scale 1, with xw0 equal to w, does not.
    const bool allInside = int(x00) >= 0 && int(xw0) < w;
    for (int y = firstRow < 0 ? 0 : firstRow; y < endRow && y < h; ++y) {
        const float t = float(y) / float(h);
        const float sy = y00 + t * (y0h - y00);
        const int iy = int(sy);
        if (iy < 0 || iy >= h)
            continue;
        unsigned short *d = destination + std::size_t(y) * W * 3;
        if (interpolation >= 1) {
            if (columnTable) {
                if (allInside)
                    MP_sampleRow16ZoomColumns(sy, w, h, source, d, columnTable);
                else
                    MP_sampleRow16ZoomColumnsAlt(sy, w, h, source, d, columnTable);
            } else {
                if (allInside)
                    MP_sampleRow16ZoomTable(x00, dx, sy, w, h, source, d);
                else
                    MP_sampleRow16ZoomTableAlt(x00, dx, sy, w, h, source, d);
            }
            continue;
        }
        // Without interpolation the whole row reads from one source row, and only the column
        // changes.
        const unsigned short *row = source + std::size_t(iy) * W * 3;
        float sx = x00;
        for (int x = 0; x < w; ++x, sx += dx, d += 3) {
            const int ix = int(sx);
            if (ix < 0 || ix >= w)
                continue;
            const unsigned short *p = row + std::size_t(ix) * 3;
            mpalign::copyPixel(d, p);
        }
    }
}

int AlignZoom(int, int g, unsigned char *scratch, const unsigned short *master, unsigned short *image,
              int w, int h, int interpolation, float, float, float, float *equalityBefore, float *equalityAfter,
              int *left, int *top, int *right, int *bottom, const unsigned char *reference)
{
    const MP_AlignSettings &s = *MP_getAlignSettings();
    float sc = 1.0f, x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    auto search = [&](const mpalign::WorkPlanes &planes, int threads) {
        const unsigned char *bitmap = planes.bitmap();
        // Work table of the measure: source columns, then source rows.
        std::unique_ptr<int[]> table(new (std::nothrow) int[std::size_t(w) + std::size_t(h)]);
        float bestCx = float(w) * 0.5f, bestCy = float(h) * 0.5f;
        // Threshold 0 gives the full score of the unscaled exposure, the bar that the candidates
        // must strictly beat.
        float best = MP_calcAlignZoomEquality(table.get(), reference, bitmap, w, h, 1.0f, bestCx, bestCy, 0.0f);
        float bestScale = 1.0f;
        const int cs = s.zoomCentersteps > 0 ? s.zoomCentersteps : 0;
        const int steps = s.zoomSteps > 0 ? s.zoomSteps : 1;
        for (int a = 0; a <= 2 * cs; ++a) {
            const float cy = float(h) * 0.5f
                             + (float(mpalign::offsetAt(a)) / float(cs + 1) * float(h)) * (s.zoomCenterspan * 0.5f);
            for (int b = 0; b <= 2 * cs; ++b) {
                const float cx = float(w) * 0.5f
                                 + float(mpalign::offsetAt(b)) / float(cs + 1) * float(w) * (s.zoomCenterspan * 0.5f);
                for (int i = 0; i <= 2 * steps; ++i) {
                    const int H = mpalign::offsetAt(i);
                    // zoomPercent is used as a fraction: 0.02 with 4 steps gives 1, 1.005, 0.995
                    // and so on out to 1.02 and 0.98.
                    const float scale = H == 0 ? 1.0f : 1.0f - float(H) * s.zoomPercent / float(steps);
                    const float J = MP_calcAlignZoomEquality(table.get(), reference, bitmap, w, h, scale, cx, cy, best);
                    if (J > best) {
                        best = J;
                        bestScale = scale;
                        bestCx = cx;
                        bestCy = cy;
                    }
                }
            }
        }
        // Fine candidates stay centred on the coarse best scale.
        const float s0 = bestScale;
        // Divides one coarse step by `steps` again and stops short of the coarse neighbours. With
        // 0.02 and 4 steps the spacing is 0.00125, so a best of 0.995 is refined from 0.99125 to
        // 0.99875. With 1 step there is no fine pass.
        for (int i = 0; i <= 2 * steps - 2; ++i) {
            const int C = mpalign::offsetAt(i);
            if (C == 0)
                continue;
            const float scale = s0 - float(C) * s.zoomPercent / float(steps) / float(steps);
            const float J = MP_calcAlignZoomEquality(table.get(), reference, bitmap, w, h, scale, bestCx, bestCy, best);
            if (J > best) {
                best = J;
                bestScale = scale;
            }
        }
        if (std::fabs(bestScale - 1.0f) <= 0.0001f)
            return -5;

        sc = bestScale;
        x0 = (0.0f - bestCx) * sc + bestCx;
        x1 = (float(w) - bestCx) * sc + bestCx;
        y0 = (0.0f - bestCy) * sc + bestCy;
        y1 = (float(h) - bestCy) * sc + bestCy;
        // Pixels without a source keep the unscaled exposure.
        MP_MT_CopyRGB48(threads, g, w, h, image, planes.image());
        // Column positions are the same for each row, so they are worked out once for all bands.
        // If the allocation fails the pointer stays null, and MP_zoomRGB48Rows takes its branch
        // without a table.
        int *columnTable = nullptr;
        if (interpolation >= 1) {
            columnTable = static_cast<int *>(std::malloc(std::size_t(w) * 4 * sizeof(int)));
            if (columnTable)
                MP_calcZoomColumnTable(x0, (x1 - x0) / float(w), w, columnTable);
        }
        mpalignzoom::WarpArgs args{interpolation, w, h, x0, y0, x1, y1, planes.image(), image, columnTable};
        mpalign::runRowBands(g, threads, h, mpalignzoom::warpBand, &args);
        // Must follow runRowBands, which joins the bands that read the table; freeing null does
        // nothing.
        std::free(columnTable);
        return 0;
    };
    // Only a shrunken exposure leaves a border: scale 1.02 about the middle of w = 1000 puts the
    // edges at -10 and 1010, reported as left 10 and right 990. At a scale below 1 the caller's
    // values stay untouched.
    auto framed = [&] {
        if (sc > 1.0f)
            mpalign::reportFrame(left, top, right, bottom, int(0.0f - x0), int(0.0f - y0),
                                 w - int(x1 - float(w)), h - int(y1 - float(h)));
    };
    return mpalign::runSearch("AlignZoom  ", g, scratch, master, image, w, h, false, equalityBefore, equalityAfter,
                              reference, search, framed);
}
