// Whole-pixel shift alignment of one exposure onto the master's bitmap.
#include "engine/hdr/MP_align.h"
#include "engine/hdr/MP_alignprivate.h"

#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cstddef>
#include <cstring>

namespace {
namespace mpalignscroll {

// Slides the exposure's bitmap over the reference in whole pixels, from no shift outwards, and
// keeps the shift with the highest share of equal samples in the overlap. Row shifts form the
// outer loop and column shifts the inner one, and both give up a direction when the best score
// stops improving. The winning shift drives shiftBand, whose bands write the moved exposure into
// the work plane for runSearch to judge. A positive shift reads from further right or down, so the
// picture moves left or up.
struct ShiftArgs {
    const unsigned short *src;
    unsigned short *dst;
    int w;
    int h;
    int dx;
    int dy;
};

// Row y of the copy is source row y + dy, its pixels source x + dx, both
// held at the image's edges.
void shiftBand(TaskFuncParams job)
{
    const auto *a = static_cast<const ShiftArgs *>(job.shared);
    const int w = a->w, dx = a->dx;
    const std::size_t row = std::size_t(w) * 3;
    for (int y = job.ystart; y < job.yend; ++y) {
        int sy = y + a->dy;
        sy = sy < 0 ? 0 : (sy > a->h - 1 ? a->h - 1 : sy);
        const unsigned short *s = a->src + std::size_t(sy) * row;
        unsigned short *d = a->dst + std::size_t(y) * row;
        // With w = 10 and dx = 3, columns 0 to 6 come from 3 to 9 and columns 7 to 9 repeat the
        // last pixel. With dx = -3, columns 3 to 9 come from 0 to 6 and columns 0 to 2 repeat the
        // first.
        const int first = dx < 0 ? -dx : 0;          // first column with a source
        const int end = dx > 0 ? w - dx : w;         // column after the last one with a source
        // A shift of w or more leaves no overlap; without this test the negative length would turn
        // into a huge unsigned one.
        if (end > first)
            std::memcpy(d + std::size_t(first) * 3, s + std::size_t(first + dx) * 3,
                        std::size_t(end - first) * 3 * sizeof(unsigned short));
        const int lo = first < w ? first : w;
        for (int x = 0; x < lo; ++x) {
            d[x * 3] = s[0];
            d[x * 3 + 1] = s[1];
            d[x * 3 + 2] = s[2];
        }
        const unsigned short *lastPixel = s + row - 3;
        for (int x = end > 0 ? end : 0; x < w; ++x) {
            d[x * 3] = lastPixel[0];
            d[x * 3 + 1] = lastPixel[1];
            d[x * 3 + 2] = lastPixel[2];
        }
    }
}

// Matches of reference(x, y) with bitmap(x + dx, y + dy) on the sample grid,
// given up once it can no longer reach `need`.
int countOffset(const unsigned char *reference, const unsigned char *bitmap, int w, int h, int dx, int dy,
                int stepX, int stepY, int rows, int cols, int need)
{
    const int y0 = dy < 0 ? -dy : 0;
    const int yEnd = h - (dy > 0 ? dy : 0);
    const int x0 = dx < 0 ? -dx : 0;
    const std::size_t W = std::size_t(w);
    // One flat offset for both shifts, signed because it can point backwards: w = 1000, dx = -2,
    // dy = 1 gives 998.
    const std::ptrdiff_t shift = std::ptrdiff_t(dy) * std::ptrdiff_t(w) + dx;
    int count = 0;
    int rowsLeft = rows;
    for (int y = y0; y < yEnd; y += stepY) {
        const unsigned char *r = reference + std::size_t(y) * W;
        const unsigned char *b = bitmap + (std::ptrdiff_t(std::size_t(y) * W) + shift);
        int x = x0;
        for (int c = 0; c < cols; ++c, x += stepX)
            count += r[x] == b[x];
        // `rows` must equal the passes of this loop, since the rows left times `cols` is the most
        // that can still be added.
        --rowsLeft;
        if (count + rowsLeft * cols < need)
            break;
    }
    return count;
}

} // namespace mpalignscroll
} // namespace

int AlignScroll(int g, unsigned char *scratch, const unsigned short *master, unsigned short *image, int w, int h,
                float windowFactor, float rangeFactor, float *equalityBefore, float *equalityAfter, int *left,
                int *top, int *right, int *bottom, const unsigned char *reference)
{
    (void)windowFactor;
    // Set before any check, so a call that fails still reports the full picture.
    mpalign::reportFrame(left, top, right, bottom, 0, 0, w, h);
    const MP_AlignSettings &s = *MP_getAlignSettings();
    int bestDx = 0, bestDy = 0;
    auto search = [&](const mpalign::WorkPlanes &planes, int threads) {
        const unsigned char *bitmap = planes.bitmap();
        const int r = int(float(w + h) * 0.5f * s.scrollRadius * rangeFactor);
        const int rate = s.scrollAbtastrate > 0 ? s.scrollAbtastrate : 1;
        const int stepX = w / rate > 1 ? w / rate : 1;
        const int stepY = h / rate > 1 ? h / rate : 1;
        const int rowsLimit = s.scrollRowsMaxnochange >> 1;
        const int colsLimit = s.scrollColsMaxnochange >> 1;
        // Starts at 0 because the first offset measured is no shift at all; its score becomes the
        // bar the others must strictly beat.
        float best = 0.0f;

        // Three passes per direction: 0 only, then -1 .. -r, then +1 .. +r.
        for (int vpass = 0; vpass < 3 && r >= 0; ++vpass) {
            int noChange = 0;
            float previous = -1.0f;
            const int vcount = vpass == 0 ? 1 : r;
            for (int vi = 0; vi < vcount && best < s.percentilForEqual; ++vi) {
                const int dy = vpass == 0 ? 0 : (vpass == 1 ? -(vi + 1) : vi + 1);
                const int ySkip = dy < 0 ? -dy : 0;
                const int yEnd = h - (dy > 0 ? dy : 0);
                // Sampled rows inside the overlap, rounded up: h = 600, dy = -10 and stepY = 2
                // give 295.
                const int rows = yEnd > ySkip ? (yEnd - ySkip + stepY - 1) / stepY : 0;
                for (int hpass = 0; hpass < 3; ++hpass) {
                    int hNoChange = 0;
                    float hPrevious = -1.0f;
                    const int hcount = hpass == 0 ? 1 : r;
                    for (int hi = 0; hi < hcount && best < s.percentilForEqual; ++hi) {
                        const int dx = hpass == 0 ? 0 : (hpass == 1 ? -(hi + 1) : hi + 1);
                        const int xSkip = dx < 0 ? -dx : 0;
                        const int xEnd = w - (dx > 0 ? dx : 0);
                        const int cols = xEnd > xSkip ? (xEnd - xSkip + stepX - 1) / stepX : 0;
                        const int samples = rows * cols;
                        if (samples > 0) {
                            // Rounded down, so a count abandoned below `need` also fails the
                            // comparison that follows.
                            const int need = int(float(samples) * best);
                            const int count = mpalignscroll::countOffset(reference, bitmap, w, h, dx, dy, stepX, stepY,
                                                                  rows, cols, need);
                            if (float(count) > float(samples) * best) {
                                best = float(count) / float(samples);
                                bestDx = dx;
                                bestDy = dy;
                            }
                        }
                        // Compares the running best, not this shift's own score, so it counts
                        // shifts in a row without a gain. A setting of 20 is halved to 10: the
                        // first shift only records the best, and ten more without a gain end this
                        // direction.
                        if (best == hPrevious) {
                            if (++hNoChange >= colsLimit)
                                break;
                        } else {
                            hPrevious = best;
                            hNoChange = 0;
                        }
                    }
                }
                if (best == previous) {
                    if (++noChange >= rowsLimit)
                        break;
                } else {
                    previous = best;
                    noChange = 0;
                }
            }
        }
        if (bestDx == 0 && bestDy == 0)
            return -5;

        // No copy is needed beforehand, as shiftBand writes each pixel of its rows.
        mpalignscroll::ShiftArgs args{image, planes.image(), w, h, bestDx, bestDy};
        mpalign::runRowBands(g, threads, h, mpalignscroll::shiftBand, &args);
        return 0;
    };
    auto framed = [&] {
        // Not clipped to the picture: dx = 3 at w = 1000 reports left -3 and right 997.
        mpalign::reportFrame(left, top, right, bottom, -bestDx, -bestDy, w - bestDx, h - bestDy);
    };
    return mpalign::runSearch("AlignScroll", g, scratch, master, image, w, h, true, equalityBefore, equalityAfter,
                              reference, search, framed);
}
