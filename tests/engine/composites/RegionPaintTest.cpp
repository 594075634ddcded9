// Region painting against a plain recursive fill of the same rules.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_effects.h"
#include "engine/shared/MP_fastpaths.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace effects_test {
namespace {

struct Ref {
    int W, H, L;
    const unsigned short *img;
    std::vector<int> labels;
    int label = 0;
    int seed[3];

    void grow(int x, int y, int d, float t)
    {
        if (d >= L)
            return;
        for (;;) {
            const unsigned short *p = img + (std::size_t(y) * W + x) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(seed[c] - int(p[c])) > int(t))
                    return;
            labels[std::size_t(y) * W + x] = label;
            ++d;
            t *= 0.998f;
            if (y - 1 >= 0 && labels[std::size_t(y - 1) * W + x] == -1)
                grow(x, y - 1, d, t);
            if (x - 1 >= 0 && labels[std::size_t(y) * W + x - 1] == -1)
                grow(x - 1, y, d, t);
            if (x + 1 < W && labels[std::size_t(y) * W + x + 1] == -1)
                grow(x + 1, y, d, t);
            if (y + 1 >= H || labels[std::size_t(y + 1) * W + x] != -1)
                return;
            ++y;
            if (!(d < L))
                return;
        }
    }

    // Ring seeding and region means (fast worker).
    std::vector<unsigned short> paint(float t0)
    {
        labels.assign(std::size_t(W) * H, -1);
        const int cx = W >> 1, cy = H >> 1, R = (std::max(W, H) >> 1) + 1;
        for (int m = 0; m < R; ++m) {
            const int y0 = std::max(cy - m, 0), y1 = std::min(cy + m, H - 1);
            const int x0 = std::max(cx - m, 0), x1 = std::min(cx + m, W - 1);
            for (int y = y0; y <= y1; ++y) {
                const int step = (y == y0 || y == y1) ? 1 : std::max(2 * m, 1);
                for (int x = x0; x <= x1; x += step) {
                    if (labels[std::size_t(y) * W + x] != -1 || std::max(std::abs(cx - x), std::abs(cy - y)) != m)
                        continue;
                    const unsigned short *p = img + (std::size_t(y) * W + x) * 3;
                    seed[0] = p[0];
                    seed[1] = p[1];
                    seed[2] = p[2];
                    grow(x, y, 0, t0);
                    ++label;
                }
            }
        }
        std::vector<float> sums(std::size_t(label) * 3, 0.0f);
        std::vector<int> counts(label, 0);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (int c = 0; c < 3; ++c)
                sums[std::size_t(labels[i]) * 3 + c] += float(img[i * 3 + c]);
            ++counts[labels[i]];
        }
        std::vector<unsigned short> out(labels.size() * 3);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (int c = 0; c < 3; ++c)
                out[i * 3 + c] =
                    (unsigned short)int(sums[std::size_t(labels[i]) * 3 + c] * (1.0f / float(counts[labels[i]])));
        return out;
    }
};

} // namespace

TEST_F(Effects, PaintingFollowsTheRecursiveFillAndItsVisitingOrder)
{
    // Odd sizes, a single column and row, and pictures taller than the rows
    // the seed rings and the fills look ahead.
    const struct {
        int w, h;
    } sizes[] = {{37, 23}, {1, 45}, {45, 1}, {83, 71}};
    for (const auto &size : sizes) {
        const int w = size.w, h = size.h;
        // Soft noise: regions of useful size whose shape depends on the path.
        Image src = noise(w, h, 99u);
        for (auto &v : src)
            v = (unsigned short)(20000 + v / 8);
        for (float brush : {0.3f, 1.0f})
            for (float sharp : {0.05f, 0.2f}) {
                MP_Params p = params(2);
                p.p[0][0] = brush;
                p.p[1][0] = sharp;
                Image img = src;
                ASSERT_EQ(run("MP_calcPixelPainting", w, h, img, p), 0);
                Ref ref{w, h, int(std::pow(brush, 1.2f) * 1000.0f + 1.0f), src.data(), {}, 0, {0, 0, 0}};
                EXPECT_EQ(img, ref.paint(sharp * 0.6f * 65535.0f)) << w << " x " << h << " " << brush << " " << sharp;
            }
    }
}

TEST_F(Effects, PaintingWithBrushZeroReturnsTheSourceAndDeepFillsStayBounded)
{
    const int w = 31, h = 19;
    const Image src = noise(w, h);
    MP_Params p = params(2);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelPainting", w, h, img, p), 0);
    EXPECT_EQ(img, src);

    // A long flat strip: the fill runs to its depth limit of 1001.
    const int lw = 2500;
    Image strip = flat(lw, 2, 30000, 30000, 30000);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelPainting", lw, 2, strip, p), 0);
    EXPECT_NEAR(px(strip, lw, 0, 0)[0], 30000, 1); // the mean through a float reciprocal
    // Deep fills stay bounded for both painters. The baroque painting ends
    // with the wax relief over its fill, which on a flat strip is the strip
    // itself: its result is the relief over the strip.
    const Image colours = flat(lw, 2, 30000, 20000, 10000);
    for (const char *op : {"MP_calcPixelPainting", "MP_calcPixelOelbild"}) {
        const bool baroque = op[12] == 'O';
        MP_Params q = params(baroque ? 4 : 2);
        q.p[baroque ? 1 : 0][0] = 1.0f;
        q.p[baroque ? 2 : 1][0] = 0.5f;
        Image s = colours;
        ASSERT_EQ(run(op, lw, 2, s, q), 0) << op;
        Image expected = colours;
        if (baroque) {
            MP_Params wax = baroqueWaxRows(q);
            ASSERT_EQ(run("MP_calcPixelWaxPaint", lw, 2, expected, wax), 0);
        }
        for (int x : {0, lw / 2, lw - 1})
            EXPECT_NEAR(px(s, lw, x, 1)[1], px(expected, lw, x, 1)[1], 1) << op << " " << x;
    }
}

TEST_F(Effects, PaintingLeanFillGivesThePlainFillsPicture)
{
    // Random colours and soft noise, odd sizes, a single column and row, a
    // picture narrower than the fill's reach, with and without the panorama
    // wrap, at depth limits from 1 to the full 1001 and tolerances from none
    // to one that takes nearly everything; the blend worker as well.
    const struct {
        int w, h;
        bool soft;
    } pictures[] = {{1, 1, false}, {1, 57, true}, {61, 1, true}, {37, 23, false}, {83, 71, true}, {203, 147, true}};
    const struct {
        float brush, sharp;
    } settings[] = {{0.0f, 0.5f}, {0.01f, 0.3f}, {0.3f, 0.05f}, {0.3f, 0.25f}, {1.0f, 0.0f}, {1.0f, 0.2f}, {1.0f, 0.85f}};
    for (const auto &pic : pictures) {
        Image src = noise(pic.w, pic.h, 4242u + unsigned(pic.w));
        if (pic.soft)
            for (auto &v : src)
                v = (unsigned short)(20000 + v / 8);
        for (int wrap : {0, 1})
            for (const auto &s : settings)
                for (float opacity : {100.0f, 60.0f}) {
                    MP_Params p = params(2);
                    p.p[0][0] = s.brush;
                    p.p[1][0] = s.sharp;
                    p.p[2][1] = opacity;
                    MP_UI_SetPanoramaMode(wrap);
                    Image lean = src, plain = src;
                    MP_setFastPaths(true);
                    ASSERT_EQ(run("MP_calcPixelPainting", pic.w, pic.h, lean, p), 0);
                    MP_setFastPaths(false);
                    ASSERT_EQ(run("MP_calcPixelPainting", pic.w, pic.h, plain, p), 0);
                    MP_setFastPaths(true);
                    MP_UI_SetPanoramaMode(0);
                    ASSERT_EQ(lean, plain) << pic.w << " x " << pic.h << " wrap " << wrap << " brush " << s.brush
                                           << " sharp " << s.sharp << " opacity " << opacity;
                }
    }
}

TEST_F(Effects, PaintingGivesThePlainFillsPictureOnAnyNumberOfThreads)
{
    // Past the first rings the seeds are filled by several workers at once,
    // wherever no earlier fill can reach: random colours and soft noise in
    // pictures much larger than the fills' reach, square, wide (outer rings
    // of columns only), tall, odd, a single pixel, row and column; depth
    // limits of 10, 35 and 103 and tolerances from small to one that takes
    // nearly everything, so that fills run to their depth limit.
    const struct {
        int w, h;
        bool soft;
    } pictures[] = {{1, 1, false}, {1, 200, true}, {200, 1, true}, {64, 64, true},
                    {203, 147, false}, {203, 147, true}, {360, 90, true}, {91, 361, true}};
    for (const auto &pic : pictures) {
        Image src = noise(pic.w, pic.h, 515u + unsigned(pic.w * 7 + pic.h));
        if (pic.soft)
            for (auto &v : src)
                v = (unsigned short)(20000 + v / 8);
        for (float brush : {0.02f, 0.06f, 0.15f})
            for (float sharp : {0.05f, 0.3f, 0.85f}) {
                MP_Params p = params(2);
                p.p[0][0] = brush;
                p.p[1][0] = sharp;
                Image plain = src;
                MP_setFastPaths(false);
                ASSERT_EQ(run("MP_calcPixelPainting", pic.w, pic.h, plain, p), 0);
                MP_setFastPaths(true);
                for (int threads : {1, 2, 3, 8})
                    for (int again = 0; again < 2; ++again) {
                        MP_resetSettings(threads, 1920, 1080);
                        Image img = src;
                        ASSERT_EQ(run("MP_calcPixelPainting", pic.w, pic.h, img, p), 0);
                        ASSERT_EQ(img, plain) << pic.w << " x " << pic.h << " brush " << brush << " sharp " << sharp
                                              << " threads " << threads;
                    }
            }
    }
}

TEST_F(Effects, BaroqueLeanFillGivesThePlainFillsPicture)
{
    // Random colours, soft noise (regions of useful size), and soft noise in
    // coarse steps, where neighbours of equal luminance keep their order;
    // odd sizes, a single pixel, column and row, a picture two pixels wide
    // (its wrapped neighbours left and right are the same pixel), with and
    // without the panorama wrap; depth limits from 1 to the full 1001 and
    // tolerances from none to one that runs out before the depth limit; the
    // blend worker as well.
    enum Kind { Random, Soft, Steps };
    const struct {
        int w, h;
        Kind kind;
    } pictures[] = {{1, 1, Random}, {1, 57, Soft}, {61, 1, Soft},  {2, 41, Soft},
                    {37, 23, Random}, {83, 71, Steps}, {203, 147, Soft}};
    const struct {
        float brush, sharp;
    } settings[] = {{0.0f, 0.3f}, {0.02f, 0.5f}, {0.3f, 0.1f}, {0.5f, 0.3f},
                    {1.0f, 0.0f}, {1.0f, 0.003f}, {1.0f, 0.3f}, {1.0f, 1.0f}};
    for (const auto &pic : pictures) {
        Image src = noise(pic.w, pic.h, 777u + unsigned(pic.w * 31 + pic.h));
        if (pic.kind != Random)
            for (auto &v : src)
                v = (unsigned short)(20000 + (pic.kind == Steps ? (v / 8) & ~1023 : v / 8));
        for (int wrap : {0, 1})
            for (const auto &s : settings)
                for (float opacity : {100.0f, 60.0f}) {
                    MP_Params p = params(4);
                    p.p[0][0] = 0.2f;
                    p.p[1][0] = s.brush;
                    p.p[2][0] = s.sharp;
                    p.p[3][0] = 0.2f;
                    p.p[3][1] = 0.2f;
                    p.p[4][1] = opacity;
                    MP_UI_SetPanoramaMode(wrap);
                    Image lean = src, plain = src;
                    MP_setFastPaths(true);
                    ASSERT_EQ(run("MP_calcPixelOelbild", pic.w, pic.h, lean, p), 0);
                    MP_setFastPaths(false);
                    ASSERT_EQ(run("MP_calcPixelOelbild", pic.w, pic.h, plain, p), 0);
                    MP_setFastPaths(true);
                    MP_UI_SetPanoramaMode(0);
                    ASSERT_EQ(lean, plain) << pic.w << " x " << pic.h << " wrap " << wrap << " brush " << s.brush
                                           << " sharp " << s.sharp << " opacity " << opacity;
                }
    }
}

} // namespace effects_test
