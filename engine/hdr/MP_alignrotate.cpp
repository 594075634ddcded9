// Rotation alignment: a small turn about a centre near the image centre.
#include "engine/hdr/MP_align.h"
#include "engine/hdr/MP_alignprivate.h"

#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstddef>

namespace {
namespace mpalignrotate {

// Tries small turns about a grid of centres, scores each by the share of sampled reference pixels
// equal to the bitmap pixel they would be drawn from, and redraws the exposure with the best. A
// turn is carried as the source positions of the four destination corners; the measure and the row
// warp both interpolate between them, so they agree on the geometry. runSearch calls the search
// once the bitmap is ready, and the frame report only after the redrawn exposure is accepted; the
// two share the corners `k`, which the search fills.
struct Corners {
    float x00, y00, xw0, yw0, x0h, y0h, xwh, ywh;
};

// Source positions of the destination corners for a turn by `angle` about (cx, cy).
Corners cornersFor(int w, int h, float angle, float cx, float cy)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Maps a destination point to the point it is read from. For w = h = 1000, centre (500, 500)
    // and 0.01 rad, corner (0, 0) reads from about (5.03, -4.98).
    auto map = [&](float x, float y, float *sx, float *sy) {
        *sx = cx + (x - cx) * c - (y - cy) * s;
        *sy = cy + (x - cx) * s + (y - cy) * c;
    };
    Corners k;
    map(0.0f, 0.0f, &k.x00, &k.y00);
    map(float(w), 0.0f, &k.xw0, &k.yw0);
    map(0.0f, float(h), &k.x0h, &k.y0h);
    map(float(w), float(h), &k.xwh, &k.ywh);
    return k;
}

struct WarpArgs {
    int interpolation;
    int w, h;
    Corners k;
    unsigned short *dst;
    const unsigned short *src;
};

void warpBand(TaskFuncParams job)
{
    const auto *a = static_cast<const WarpArgs *>(job.shared);
    MP_rotateRGB48Rows(a->interpolation, a->w, a->h, job.ystart, job.yend, a->k.x00, a->k.y00, a->k.xw0, a->k.yw0,
                       a->k.x0h, a->k.y0h, a->k.xwh, a->k.ywh, a->dst, a->src);
}

} // namespace mpalignrotate
} // namespace

// Returns the matching share of the sample grid, 0 for missing input. A positive `threshold` is
// the score to beat: once it is out of reach the count stops, so a result below the threshold may
// be lower than the true share.
float MP_calcAlignRotateEquality(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                 float angle, float cx, float cy, float threshold)
{
    if (!reference || !bitmap || w < 1 || h < 1)
        return 0.0f;
    const MP_AlignSettings &s = *MP_getAlignSettings();
    const mpalign::SampleSteps steps = mpalign::sampleSteps(w, h, cx, cy, s.rotateCenterabtastrate, s.rotateAbtastrate);
    const int colStep = steps.col, rowStep = steps.row;
    const int C = (w + colStep - 1) / colStep;
    const int R = (h + rowStep - 1) / rowStep;
    const std::int64_t J = std::int64_t(C) * R;
    const mpalignrotate::Corners k = mpalignrotate::cornersFor(w, h, angle, cx, cy);
    const std::int64_t need = threshold > 0.0f ? std::int64_t(float(J) * threshold) : 0;
    // Samples still to compare plus a margin of two rows. With C = 100, R = 50 and threshold 0.9,
    // need is 4500 and the budget starts at 5200; after ten rows it is 4200, and the loop ends if
    // fewer than 300 samples matched.
    std::int64_t budget = std::int64_t(C) * (R + 2);
    std::int64_t matches = 0;
    const float invW = 1.0f / float(w);
    const float invH = 1.0f / float(h);
    const std::size_t W = std::size_t(w);

    for (int y = 0; y < h; y += rowStep) {
        const float t = float(y) * invH;
        const float lx = k.x00 + (k.x0h - k.x00) * t;
        const float ly = k.y00 + (k.y0h - k.y00) * t;
        const float rx = k.xw0 + (k.xwh - k.xw0) * t;
        const float ry = k.yw0 + (k.ywh - k.yw0) * t;
        const float ddx = (rx - lx) * invW;
        const float ddy = (ry - ly) * invW;
        const unsigned char *ref = reference + std::size_t(y) * W;
        // A row whose sources lie wholly inside needs no test per sample.
        const float lastX = float((C - 1) * colStep);
        // Sources lie on a straight line, so the two end samples decide for the whole row. The
        // sign is tested on the floats because the cast cuts toward zero and would turn -0.5 into
        // column 0.
        const float ex = lx + ddx * lastX, ey = ly + ddy * lastX;
        const bool inside = lx >= 0.0f && ly >= 0.0f && ex >= 0.0f && ey >= 0.0f && int(lx) < w && int(ex) < w
                            && int(ly) < h && int(ey) < h;
        if (inside) {
            for (int x = 0; x < w; x += colStep) {
                const int sx = int(lx + ddx * float(x));
                const int sy = int(ly + ddy * float(x));
                matches += ref[x] == bitmap[std::size_t(sy) * W + std::size_t(sx)];
            }
        } else {
            for (int x = 0; x < w; x += colStep) {
                const int sx = int(lx + ddx * float(x));
                const int sy = int(ly + ddy * float(x));
                if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                    matches += ref[x] == bitmap[std::size_t(sy) * W + std::size_t(sx)];
            }
        }
        budget -= C;
        if (need > 0 && budget + matches < need)
            break;
    }
    // The divisor is the whole grid, so samples whose source lies outside the picture count as
    // mismatches and hold back large turns.
    return float(matches) / float(J > 1 ? J : 1);
}

// Draws rows [firstRow, endRow), cut to the picture. Pixels without a source are left alone, so
// the caller must fill `destination` first; it must not overlap `source`, because a tilted row
// reads from several source rows.
void MP_rotateRGB48Rows(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00,
                        float xw0, float yw0, float x0h, float y0h, float xwh, float ywh,
                        unsigned short *destination, const unsigned short *source)
{
    if (!destination || !source || w < 1 || h < 1)
        return;
    (void)xwh;
    (void)ywh;
    const float invW = 1.0f / float(w);
    const float invH = 1.0f / float(h);
    const std::size_t W = std::size_t(w);
    for (int y = firstRow < 0 ? 0 : firstRow; y < endRow && y < h; ++y) {
        const float t = float(y) * invH;
        const float lx = x00 + (x0h - x00) * t;
        const float ly = y00 + (y0h - y00) * t;
        const float rx = xw0 + (xwh - xw0) * t;
        const float ry = yw0 + (ywh - yw0) * t;
        const float ddx = (rx - lx) * invW;
        const float ddy = (ry - ly) * invW;
        unsigned short *d = destination + std::size_t(y) * W * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            const float fx = lx + ddx * float(x);
            const float fy = ly + ddy * float(x);
            const int sx = int(fx);
            const int sy = int(fy);
            if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                continue; // no source: the unrotated pixel stays
            if (interpolation > 0) {
                MP_sampleTexel16ZoomTable(fx, fy, w, h, source, d, d + 1, d + 2);
            } else {
                const unsigned short *p = source + (std::size_t(sy) * W + std::size_t(sx)) * 3;
                mpalign::copyPixel(d, p);
            }
        }
    }
}

int AlignRotate(int, int g, unsigned char *scratch, const unsigned short *master, unsigned short *image,
                int w, int h, int interpolation, float, float, float, float *equalityBefore, float *equalityAfter,
                int *left, int *top, int *right, int *bottom, const unsigned char *reference)
{
    const MP_AlignSettings &s = *MP_getAlignSettings();
    mpalignrotate::Corners k{};
    auto search = [&](const mpalign::WorkPlanes &planes, int threads) {
        const unsigned char *bitmap = planes.bitmap();
        const float pi = 3.14159265f;
        float best = MP_calcAlignRotateEquality(reference, bitmap, w, h, 0.0f, float(w) * 0.5f, float(h) * 0.5f,
                                                0.0f);
        const float bestStart = best;
        float bestAngle = 0.0f;
        float bestCx = float(w) * 0.5f, bestCy = float(h) * 0.5f;
        const int cs = s.rotateCentersteps > 0 ? s.rotateCentersteps : 0;
        const int steps = s.rotateAnglesteps > 0 ? s.rotateAnglesteps : 1;
        // Coarse stride, the rounded cube root of the step count: 30 steps give 3, so ten coarse
        // angles and at most four fine ones per side.
        int step = int(std::pow(float(steps), 0.33333334f) + 0.5f);
        if (step < 1)
            step = 1;
        // Squaring the fraction packs the angles near zero: with 10 steps and a maximum of 2
        // degrees, index 5 is 0.5 degrees. The result is in radians.
        auto angleOf = [&](int index, float sign) {
            const float f = float(index) / float(steps);
            return sign * (f * f) * s.rotateMaxangle / 180.0f * pi;
        };

        for (int a = 0; a <= 2 * cs; ++a) {
            const float cy = float(h) * 0.5f
                             + float(mpalign::offsetAt(a)) / float(cs + 1) * float(h) * (s.rotateCenterspan * 0.5f);
            for (int b = 0; b <= 2 * cs; ++b) {
                const float cx = float(w) * 0.5f
                                 + float(mpalign::offsetAt(b)) / float(cs + 1) * float(w)
                                       * (s.rotateCenterspan * 0.5f);
                for (int si = 0; si < 2; ++si) {
                    const float sign = si == 0 ? -1.0f : 1.0f;
                    auto measure = [&](int index) {
                        const float angle = angleOf(index, sign);
                        // Passing the running best ends a hopeless angle early. Its partial score
                        // cannot become the best, but it does feed the peak and fall tests below.
                        const float J = MP_calcAlignRotateEquality(reference, bitmap, w, h, angle, cx, cy, best);
                        if (J > best) {
                            best = J;
                            bestAngle = angle;
                            bestCx = cx;
                            bestCy = cy;
                        }
                        return J;
                    };
                    // Coarse pass over every step-th index.
                    float previous = bestStart, highest = bestStart;
                    int peak = 0, falls = 0;
                    for (int x = step; x <= steps; x += step) {
                        const float J = measure(x);
                        if (J > highest) {
                            highest = J;
                            peak = x;
                        }
                        falls = J < previous ? falls + 1 : 0;
                        previous = J;
                        // Leaves this side after three falls in a row, and only below 95 % of the
                        // starting score: 0.76 for a start of 0.80. A shallower dip does not end
                        // the pass.
                        if (falls >= 3 && J < bestStart * 0.95f)
                            break;
                    }
                    // Fine pass around the peak.
                    const int from = peak - step + 1 > 1 ? peak - step + 1 : 1;
                    // Reaches up to the coarse neighbours: peak 9 with stride 3 gives 7 to 11,
                    // where 9 is skipped as already measured. Peak 0 means no coarse angle beat
                    // the start, and gives 1 to 2.
                    const int to = peak + step - 1 < steps ? peak + step - 1 : steps;
                    for (int j = from; j <= to; ++j)
                        if (j % step != 0)
                            measure(j);
                }
            }
        }

        if (std::fabs(bestAngle * 180.0f / pi) <= 0.0001f)
            return -5;
        // Must come before the warp, which skips pixels without a source; they would otherwise
        // show whatever the plane held.
        MP_MT_CopyRGB48(threads, g, w, h, image, planes.image());
        k = mpalignrotate::cornersFor(w, h, bestAngle, bestCx, bestCy);
        mpalignrotate::WarpArgs args{interpolation, w, h, k, planes.image(), image};
        mpalign::runRowBands(g, threads, h, mpalignrotate::warpBand, &args);
        return 0;
    };
    // Takes the inner corner on each side, clipped to the picture. The 0.01 rad turn of a 1000 x
    // 1000 picture about its middle gives 5, 5, 994, 994.
    auto framed = [&] {
        const float l = k.x00 > k.x0h ? k.x00 : k.x0h;
        const float r = k.xw0 < k.xwh ? k.xw0 : k.xwh;
        const float t = k.y00 > k.yw0 ? k.y00 : k.yw0;
        const float b = k.y0h < k.ywh ? k.y0h : k.ywh;
        mpalign::reportFrame(left, top, right, bottom, int(l) > 0 ? int(l) : 0, int(t) > 0 ? int(t) : 0,
                             int(r) < w ? int(r) : w, int(b) < h ? int(b) : h);
    };
    return mpalign::runSearch("AlignRotate", g, scratch, master, image, w, h, false, equalityBefore, equalityAfter,
                              reference, search, framed);
}
