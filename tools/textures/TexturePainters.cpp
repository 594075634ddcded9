/*
 * Turns a texture request into a finished picture: drawTexture compares the prefix with the known
 * families and hands the whole request to one painter. A painter derives its variant from the
 * index, its noise and random numbers from the seed, and its size from the width and height.
 * Relief painters describe a height function, sample it with sampleHeights, then pass the heights
 * to normalMap for slopes or to greyAround for an even grey. The others paint or add shapes
 * straight onto a Canvas. The painters share constant tables and small helpers but no changing
 * state, so requests don't depend on one another.
 */
#include "tools/textures/TexturePainters.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace texgen {

namespace {

constexpr float kPi = 3.14159265f;

using HeightFn = std::function<float(float u, float v)>;

// Heights sampled at every pixel (wrapping at the edges when asked).
std::vector<float> sampleHeights(int w, int h, const HeightFn &height)
{
    // Heights are stored row after row, at y * w + x. normalMap and greyAround index the vector
    // the same way, so they must be given the same w and h as were used here.
    std::vector<float> out(std::size_t(w) * std::size_t(h));
    // Each pixel is sampled at its centre: with w = 4, u takes the values 0.125, 0.375, 0.625 and
    // 0.875. Height functions can therefore count on u and v staying inside 0..1 without reaching
    // either end.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                height((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h));
    return out;
}

// A relief as the lit operators read it: red and blue carry the slope
// around 0.5 (scaled by `slope`), green the height itself.
Canvas normalMap(int w, int h, const std::vector<float> &heights, float slope, bool wrap)
{
    Canvas c(w, h);
    // Looks up a height for coordinates that may lie one step outside the picture, which is as far
    // as the neighbour differences below ever reach.
    const auto at = [&](int x, int y) {
        if (wrap) {
            // Adding w before the remainder keeps it from going negative: with w = 256, x = -1
            // becomes 255 and x = 256 becomes 0. The opposite edge then supplies the neighbour, so
            // a repeating height gets a slope without a seam.
            x = (x + w) % w;
            y = (y + h) % h;
        } else {
            // Without wrapping, the edge pixel stands in for its missing neighbour. The difference
            // there covers one pixel step instead of two but is still halved, so slopes come out
            // weaker along the border.
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
        }
        return heights[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Central difference in height per pixel, not per unit of u. The same height function
            // therefore gives flatter slopes in a larger picture, and `slope` has to be chosen
            // with the picture size in mind.
            const float dx = (at(x + 1, y) - at(x - 1, y)) * 0.5f;
            const float dy = (at(x, y + 1) - at(x, y - 1)) * 0.5f;
            // A dx of 0.05 with slope 6 is stored as 0.5 + 0.3 = 0.8. Once dx * slope passes 0.5
            // either way the channel sits at 0 or 1, and steeper relief can no longer be told
            // apart.
            c.set(x, y, {clamp01(0.5f + dx * slope), clamp01(at(x, y)), clamp01(0.5f + dy * slope)});
        }
    return c;
}

// Keeps the mean of a grey picture at `target` (the value at which the
// relief operators neither brighten nor darken) and its spread within 0..1.
Canvas greyAround(int w, int h, const std::vector<float> &heights, float target, float spread)
{
    // The sums run in double because a picture adds up a great many small floats, and single
    // precision would lose the low digits.
    double sum = 0.0;
    for (float v : heights)
        sum += v;
    // The lower limit of 1 on the count avoids dividing by zero when there are no heights.
    const float mean = float(sum / double(std::max<std::size_t>(1, heights.size())));
    double var = 0.0;
    for (float v : heights)
        var += double(v - mean) * double(v - mean);
    // The floor on the deviation keeps a completely flat relief from dividing by zero. Each v -
    // mean is then about 0 and the whole picture comes out at `target`.
    const float sd = std::max(1.0e-4f, float(std::sqrt(var / double(std::max<std::size_t>(1, heights.size())))));
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = heights[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            // Each height is measured in standard deviations from the mean, so only the relative
            // contrast of a height function matters, not its offset or scale. With target 0.56 and
            // spread 0.16, a height two deviations up gives 0.88. Heights beyond 2.75 deviations
            // are cut at 1.
            c.set(x, y, grey(clamp01(target + (v - mean) / sd * spread)));
        }
    return c;
}

// ---- relief families (read wrapped, green = height) -------------------------------------

float threadProfile(float t) { return std::sin(kPi * clamp01(t)); }

// Woven cloth: warp and weft threads crossing over and under; `pattern`
// chooses plain, twill, basket or knit-like weaves.
Canvas weave(const TextureRequest &r, int threads, int pattern, float irregular, float fibre)
{
    const auto grain = PeriodicNoise::octaves(r.seed, 4, 4);
    // Each noise gets its own offset from the seed, so that thread thickness, fibres and grain
    // don't follow one another.
    const PeriodicNoise slub(r.seed + 17, threads / 2 + 1);
    const PeriodicNoise fibres(r.seed + 29, threads * 8);
    const HeightFn height = [&](float u, float v) {
        const float n = float(threads);
        // The wobble is added after scaling by the thread count, so it is measured in threads:
        // with irregular = 0.35 and a noise value of 1, the thread edge moves by 0.175 of a
        // thread.
        const float wobbleU = (slub.at(u * 0.5f, v) - 0.5f) * irregular;
        const float wobbleV = (slub.at(u, v * 0.5f + 0.37f) - 0.5f) * irregular;
        const float fu = u * n + wobbleU, fv = v * n + wobbleV;
        // The wobble can push fu or fv below zero at the left or top edge. floor gives -1 for
        // -0.1, where a plain cast would give 0 and merge two threads.
        const int i = int(std::floor(fu)), j = int(std::floor(fv));
        const float tu = fu - std::floor(fu), tv = fv - std::floor(fv);
        bool warpOnTop;
        switch (pattern) {
        // The second + 3 and % 3 make the remainder non-negative for threads left of zero: a sum
        // of -1 gives 2, not -1. Warp lies on top at one crossing in three, and that crossing
        // shifts by one thread per row, which draws the diagonal.
        case 1: warpOnTop = ((i + j) % 3 + 3) % 3 == 0; break;               // twill
        // Shifting right by one pairs the threads, so crossings change in blocks of two by two: i
        // = 0 or 1 with j = 0 or 1 has the warp on top, i = 2 with j = 0 has the weft.
        case 2: warpOnTop = (((i >> 1) + (j >> 1)) & 1) == 0; break;         // basket
        // In row 0, warp lies on top for i = 0 and 1 and below for 2 and 3. The 2 * j term moves
        // this by two threads in the next row, so row 1 has it on top for 2 and 3.
        case 3: warpOnTop = ((i + 2 * j) % 4 + 4) % 4 < 2; break;            // broken twill
        default: warpOnTop = ((i + j) & 1) == 0; break;                      // plain
        }
        // The thread on top is round across and dips at its ends.
        const float across = warpOnTop ? threadProfile(tu) : threadProfile(tv);
        // The top thread keeps 0.55 of its height where it meets the neighbouring crossing and
        // reaches 1.0 in the middle. Multiplied by `across`, which is 0 at the thread's sides,
        // this leaves a dark line between parallel threads.
        const float along = warpOnTop ? 0.55f + 0.45f * threadProfile(tv) : 0.55f + 0.45f * threadProfile(tu);
        // The fibre noise is sampled eight times as fast in one direction as in the other, and the
        // two directions swap with the thread on top, so warp and weft catch the light
        // differently.
        const float f = warpOnTop ? fibres.at(u * 0.25f, v * 2.0f) : fibres.at(u * 2.0f, v * 0.25f);
        return across * along + (f - 0.5f) * fibre + (PeriodicNoise::fbm(grain, u, v) - 0.5f) * 0.15f;
    };
    return greyAround(r.width, r.height, sampleHeights(r.width, r.height, height), 0.56f, 0.16f);
}

// Picks thread count, weave and irregularity from three tables with one k, then leaves the drawing
// to weave. The index counts from 1, so index 1 reads entry 0 and index 8 reads it again. All
// three tables must keep as many entries as the modulus.
Canvas fabric(const TextureRequest &r)
{
    static const int threads[] = {32, 48, 24, 40, 16, 56, 28};
    static const int patterns[] = {0, 1, 2, 3, 0, 1, 2};
    static const float irregular[] = {0.05f, 0.08f, 0.1f, 0.05f, 0.35f, 0.06f, 0.2f};
    const int k = (r.index - 1) % 7;
    return weave(r, threads[k], patterns[k], irregular[k], 0.25f);
}

// Uses the same weave as fabric with finer threads and stronger fibres. k = 3 is the one twill,
// the rest are plain, and irregularity climbs from 0.3 at k = 0 to 0.6 at k = 6.
Canvas linen(const TextureRequest &r)
{
    static const int threads[] = {64, 80, 56, 96, 72, 48, 88};
    const int k = (r.index - 1) % 7;
    return weave(r, threads[k], k == 3 ? 1 : 0, 0.3f + 0.05f * float(k), 0.4f);
}

Canvas crack(const TextureRequest &r)
{
    static const int cells[] = {7, 12, 5, 18, 9, 14, 24};
    const int k = (r.index - 1) % 7;
    // Two cell patterns are laid over each other, the second three times as dense, so that fine
    // cracks run through the plates left by the main ones.
    const PeriodicCells big(r.seed, cells[k], 0.9f);
    const PeriodicCells fine(r.seed + 5, cells[k] * 3, 0.9f);
    const auto grain = PeriodicNoise::octaves(r.seed + 9, 8, 4);
    const float width = 0.035f + 0.01f * float(k % 3);
    const HeightFn height = [&](float u, float v) {
        const CellHit a = big.at(u, v), b = fine.at(u, v);
        // The height falls to 0 as d2 - d1 approaches 0 and is full once the difference reaches
        // `width`, which is 0.035, 0.045 or 0.055 depending on k. The fine cracks use 0.6 of that.
        const float main = smooth(0.0f, width, a.d2 - a.d1);
        const float minor = smooth(0.0f, width * 0.6f, b.d2 - b.d1);
        // Plates bulge a little towards their middles.
        const float bulge = 1.0f - 0.25f * a.d1;
        // The cracks scale the height instead of subtracting from it, so they can't cancel a plate
        // entirely: a main crack leaves 0.25, a fine one 0.7, and where both meet 0.175 remains
        // before bulge and grain.
        return (0.25f + 0.75f * main) * (0.7f + 0.3f * minor) * bulge + (PeriodicNoise::fbm(grain, u, v) - 0.5f) * 0.2f;
    };
    return greyAround(r.width, r.height, sampleHeights(r.width, r.height, height), 0.56f, 0.2f);
}

// Paper: green is the brightness factor (neutral near 2/3), red and blue a
// gentle sideways shift of the picture (neutral 0.5).
Canvas paper(const TextureRequest &r)
{
    const int k = (r.index - 1) % 7;
    // The group decides between two kinds of paper under one prefix: "an" adds a cell pattern to
    // the surface and gets the wider brightness spread further down.
    const bool rough = r.group == "an";
    const auto fibres = PeriodicNoise::octaves(r.seed, 16 + 8 * k, 4);
    const auto cloud = PeriodicNoise::octaves(r.seed + 3, 3, 3);
    const PeriodicCells tooth(r.seed + 7, rough ? 24 + 4 * k : 40, 0.8f);
    Random random(r.seed + 11);
    Canvas c(r.width, r.height);
    std::vector<float> h = sampleHeights(r.width, r.height, [&](float u, float v) {
        float value = PeriodicNoise::fbm(fibres, u, v) * 0.6f + PeriodicNoise::fbm(cloud, u, v) * (0.15f + 0.05f * float(k));
        if (rough)
            value += (0.5f - tooth.at(u, v).d1) * 0.5f;
        return value;
    });
    // Fibres: short light and dark strokes in every direction.
    Canvas strokes(r.width, r.height);
    // From 200 strokes at k = 0 to 1100 at k = 6.
    const int count = 200 + 150 * k;
    for (int i = 0; i < count; ++i) {
        const float x = random.range(0.0f, float(r.width)), y = random.range(0.0f, float(r.height));
        // Half a turn of angles is enough for lines, since their starting points are spread over
        // the whole picture. The order of the draws matters: adding or moving one changes every
        // stroke after it.
        const float a = random.range(0.0f, kPi), len = random.range(6.0f, 30.0f);
        // Half of the strokes darken and half lighten. They are collected on a canvas of their own
        // and added after greyAround has run, so its rescaling doesn't change their strength.
        const float s = random.uniform() < 0.5f ? -0.05f : 0.05f;
        strokes.addLine(x, y, x + std::cos(a) * len, y + std::sin(a) * len, 0.8f, grey(s));
    }
    // The sideways shift comes from the same fibre noise as the brightness but is read at another
    // place, so the shift belongs to the same material without following the light and dark spots.
    std::vector<float> shifts = sampleHeights(r.width, r.height, [&](float u, float v) {
        return PeriodicNoise::fbm(fibres, u + 0.31f, v + 0.17f);
    });
    const Canvas normals = normalMap(r.width, r.height, shifts, 6.0f, true);
    const Canvas g = greyAround(r.width, r.height, h, 0.67f, rough ? 0.07f : 0.045f);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const Colour n = normals.get(x, y);
            // Red and blue are taken from the slope picture. Its green, the raw height, is dropped
            // in favour of the levelled brightness plus the strokes, and the sum is clamped
            // because strokes can push it past either end.
            c.set(x, y, {n.r, clamp01(g.get(x, y).g + strokes.get(x, y).g), n.b});
        }
    return c;
}

// Takes the kind of stone from the index modulo 9 and the fineness from the number of full rounds.
// Index 1 to 9 run at scale 1, 10 to 18 at 1.6, where the base grain goes from 8 to int(12.8) = 12
// and the small cells from 20 to 29.
Canvas stone(const TextureRequest &r)
{
    const int k = r.index - 1;
    const int type = k % 9;
    const float scale = 1.0f + float(k / 9) * 0.6f;
    const auto grain = PeriodicNoise::octaves(r.seed, int(8 * scale), 5);
    const auto coarse = PeriodicNoise::octaves(r.seed + 1, int(3 * scale), 4);
    const PeriodicCells cells(r.seed + 2, int(6 * scale) + 2, 0.85f);
    const PeriodicCells small(r.seed + 3, int(16 * scale) + 4, 0.9f);
    const HeightFn height = [&](float u, float v) {
        const float g = PeriodicNoise::fbm(grain, u, v), c = PeriodicNoise::fbm(coarse, u, v);
        switch (type) {
        case 0: // granite: speckled grains
            // A fresh Random is seeded from the cell hit, so points that share the same value get
            // the same answer whatever order the pixels are sampled in. About 15 in 100 draws come
            // out as a bright grain, raised by 0.4.
            return g * 0.5f + (Random(small.at(u, v).id * 2654435761ull + r.seed).uniform() < 0.15f ? 0.4f : 0.0f) +
                   c * 0.2f;
        case 1: // slate: layered sheets
            // The absolute sine has a period of 1/8 in v, giving eight sheets over the height. The
            // coarse noise bends them, and the grain is stretched sideways to match.
            return PeriodicNoise::fbm(grain, u * 0.25f, v * 2.0f) * 0.7f + std::fabs(std::sin((v + c * 0.3f) * kPi * 8.0f)) * 0.3f;
        case 2: { // cobbles: rounded stones in dark joints
            const CellHit h = cells.at(u, v);
            return smooth(0.0f, 0.25f, h.d2 - h.d1) * (1.0f - 0.35f * h.d1) + g * 0.2f;
        }
        case 3: { // brick wall: offset rows and mortar
            const float rows = 8.0f * scale, fy = v * rows, row = std::floor(fy);
            // Odd rows are moved by half a brick. At scale 1 there are eight rows and four bricks
            // in each, so a brick is 1/4 wide and 1/8 high.
            const float fx = u * rows * 0.5f + (int(row) % 2 ? 0.5f : 0.0f);
            // mx and my are 0 in the middle of a brick and 0.5 at its joint. The ramps below
            // therefore run backwards, from 0 at 0.5 to 1 further in.
            const float mx = std::fabs(fract(fx) - 0.5f), my = std::fabs(fract(fy) - 0.5f);
            // The limits differ because the brick is twice as long as it is high: at scale 1, 0.06
            // of 1/4 is 0.015 and 0.1 of 1/8 is 0.0125, so upright and level joints look about
            // equally thick.
            const float brick = smooth(0.5f, 0.44f, mx) * smooth(0.5f, 0.4f, my);
            return brick * (0.75f + 0.25f * c) + g * 0.2f;
        }
        case 4: // marble: veins
            // Three stripes across the picture, bent by the coarse noise: a change of 0.4 in c
            // shifts them by one full period, which turns straight stripes into veins.
            return 0.6f + 0.4f * std::sin((u * 3.0f + c * 2.5f) * kPi * 2.0f) * 0.5f + g * 0.15f;
        case 5: // sandstone: fine grain in bands
            return g * 0.6f + std::sin((v * 5.0f + c) * kPi * 2.0f) * 0.15f;
        case 6: { // gravel: small stones
            const CellHit h = small.at(u, v);
            return smooth(0.0f, 0.3f, h.d2 - h.d1) * (1.0f - 0.4f * h.d1) + g * 0.15f;
        }
        case 7: // concrete: fine grain with pores
            // Pores are cut as a hard step of 0.35 wherever d1 is under 0.12, which gives them
            // sharp rims in the otherwise soft grain.
            return g * 0.5f + c * 0.2f - (small.at(u * 1.7f, v * 1.7f).d1 < 0.12f ? 0.35f : 0.0f);
        default: { // rock face: ridged noise
            // Folds the noise at its middle: c = 0.5 gives 1, c = 0 or 1 gives 0. The fold leaves
            // a sharp crest where the noise crosses 0.5.
            const float ridge = 1.0f - std::fabs(2.0f * c - 1.0f);
            return ridge * 0.7f + g * 0.3f;
        }
        }
    };
    // Every kind of stone goes through the same levelling, so the cases above can use any height
    // range. The mean lies at 0.4, lower than the 0.56 used for cloth and cracks.
    return greyAround(r.width, r.height, sampleHeights(r.width, r.height, height), 0.4f, 0.14f);
}

// Glass pane seen through (red and blue are slopes around 0.5).
Canvas glass(const TextureRequest &r)
{
    const PeriodicCells dimples(r.seed, 14, 0.9f);
    const auto ripple = PeriodicNoise::octaves(r.seed + 1, 4, 4);
    const std::vector<float> h = sampleHeights(r.width, r.height, [&](float u, float v) {
        const CellHit c = dimples.at(u, v);
        return (1.0f - c.d1 * c.d1) * 0.6f + PeriodicNoise::fbm(ripple, u, v) * 0.8f;
    });
    // With a factor of 40 a height change of only 0.0125 per pixel already reaches the end of the
    // channel, so the height function has to stay smooth.
    return normalMap(r.width, r.height, h, 40.0f, true);
}

// Metal: red and blue are slopes around 0.5 (the operator multiplies them by
// 16), green the sheen around 0.5.
Canvas metal(const TextureRequest &r)
{
    const int k = (r.index - 1) % 7;
    const auto grain = PeriodicNoise::octaves(r.seed, 8, 5);
    const PeriodicCells cells(r.seed + 1, 10 + 2 * k, 0.8f);
    Random random(r.seed + 2);
    std::vector<float> height = sampleHeights(r.width, r.height, [&](float u, float v) {
        switch (k) {
        // The noise is sampled 64 times as fast in v as in u, which pulls it out into long
        // horizontal lines. The last case swaps the factors and gets upright ones.
        case 0: return PeriodicNoise::fbm(grain, u * 0.0625f, v * 4.0f) * 0.3f;            // brushed
        // The heights may be negative here and in the perforated case, because normalMap uses
        // differences for red and blue, and the green channel is replaced afterwards.
        case 1: { const CellHit c = cells.at(u, v); return -c.d1 * c.d1 * 0.5f; }           // hammered
        case 2: {                                                                             // tread plate
            // a and b run along the two diagonals. Squares in a checkerboard alternate between
            // them, so neighbouring bars lean opposite ways.
            const float a = fract(u * 8.0f + v * 8.0f), b = fract(u * 8.0f - v * 8.0f);
            const bool left = (int(std::floor(u * 8.0f)) + int(std::floor(v * 8.0f))) % 2 == 0;
            const float t = left ? a : b;
            // The first two ramps cut a band between 0.35 and 0.65 across the bar, and the third
            // ends it along its length at 0.2 of the other diagonal.
            return smooth(0.35f, 0.45f, t) * smooth(0.65f, 0.55f, t) * smooth(0.2f, 0.3f, left ? b : a) * 0.6f;
        }
        case 3: return std::sin(u * kPi * 2.0f * 24.0f) * 0.3f;                             // corrugated
        case 4: {                                                                             // perforated
            const float du = fract(u * 16.0f) - 0.5f, dv = fract(v * 16.0f) - 0.5f;
            // A 16 by 16 grid of holes: fully sunk up to 0.25 of a cell from the centre, level
            // with the sheet from 0.3 outwards.
            return -smooth(0.3f, 0.25f, std::hypot(du, dv)) * 0.6f;
        }
        case 5: return (PeriodicNoise::fbm(grain, u, v) - 0.5f) * 0.6f;                     // cast
        default: return PeriodicNoise::fbm(grain, u * 4.0f, v * 0.0625f) * 0.3f;            // brushed across
        }
    });
    Canvas c = normalMap(r.width, r.height, height, 0.6f, true);
    // Sheen: streaks along the brush direction, scratches on some.
    Canvas scratches(r.width, r.height);
    // Only the two brushed kinds and the cast one are scratched. For the others the canvas stays
    // empty and adds nothing to the sheen.
    if (k == 0 || k == 5 || k == 6)
        for (int i = 0; i < 60; ++i) {
            const float x = random.range(0.0f, float(r.width)), y = random.range(0.0f, float(r.height));
            const float a = random.range(0.0f, kPi), len = random.range(20.0f, 160.0f);
            scratches.addLine(x, y, x + std::cos(a) * len, y + std::sin(a) * len, 0.7f, grey(0.12f));
        }
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const float u = (float(x) + 0.5f) / float(r.width), v = (float(y) + 0.5f) / float(r.height);
            // The sheen uses u and v at the same pixel centres as sampleHeights and reuses the
            // grain, so the streaks lie exactly over the relief. A noise value of 0 or 1 moves it
            // by 0.15 from the neutral 0.5.
            const float sheen = 0.5f + (PeriodicNoise::fbm(grain, u * 0.125f, v * 2.0f) - 0.5f) * 0.3f;
            Colour p = c.get(x, y);
            // Replaces the height that normalMap stored in green. This has to come after
            // normalMap, or the sheen would be overwritten.
            p.g = clamp01(sheen + scratches.get(x, y).g);
            c.set(x, y, p);
        }
    return c;
}

// Puzzle: grooves along the piece outlines, with round knobs; red and blue
// are slopes around 0.5.
Canvas puzzle(const TextureRequest &r)
{
    // One piece per 128 pixels, but at least two each way: 512 gives four pieces, 600 also gives
    // four, then 150 pixels wide.
    const int across = std::max(2, r.width / 128), down = std::max(2, r.height / 128);
    Random random(r.seed);
    // One sign per cut segment decides to which side its knob points. Both vectors use down + 1
    // entries per column, which leaves room for the outer cuts at line = across and line = down.
    std::vector<float> signV(std::size_t(across + 1) * std::size_t(down + 1)), signH(signV.size());
    for (float &s : signV)
        s = random.uniform() < 0.5f ? -1.0f : 1.0f;
    for (float &s : signH)
        s = random.uniform() < 0.5f ? -1.0f : 1.0f;
    // Sideways offset of a cut at position t along the piece: a bell curve of height 0.22 pieces
    // at t = 0.5, down to about 0.08 at 0.39 and 0.61. It is practically 0 at both ends, so cuts
    // meet at the corners.
    const auto knob = [](float t, float sign) {
        const float d = (t - 0.5f) / 0.11f;
        return sign * 0.22f * std::exp(-d * d);
    };
    const std::vector<float> h = sampleHeights(r.width, r.height, [&](float u, float v) {
        const float fx = u * float(across), fy = v * float(down);
        const int i = int(fx), j = int(fy);
        // `best` collects the smallest distance to the four cuts around the cell, measured along u
        // or v in piece widths and not at right angles to the curve.
        float best = 1.0f;
        for (int di = 0; di <= 1; ++di) { // the vertical cuts left and right of the cell
            const int line = i + di;
            // The sign belongs to the cut and not to the cell. Two neighbouring pieces look up the
            // same entry for their shared cut and so draw the same knob from both sides.
            const float s = signV[std::size_t(std::min(line, across)) * std::size_t(down + 1) + std::size_t(j)];
            best = std::min(best, std::fabs(fx - (float(line) + knob(fy - float(j), s))));
        }
        for (int dj = 0; dj <= 1; ++dj) {
            const int line = j + dj;
            const float s = signH[std::size_t(i) * std::size_t(down + 1) + std::size_t(std::min(line, down))];
            best = std::min(best, std::fabs(fy - (float(line) + knob(fx - float(i), s))));
        }
        // The groove is 0 on the cut and rises to the flat surface within 0.05 of a piece, about
        // six pixels for a piece of 128.
        return smooth(0.0f, 0.05f, best);
    });
    // Not wrapped, because the left and right border cuts get independent signs and wouldn't fit
    // together.
    return normalMap(r.width, r.height, h, 4.0f, false);
}

// Water waves over the whole picture; red and blue slopes around 0.5.
Canvas waves(const TextureRequest &r)
{
    const int k = (r.index - 1) % 4;
    Random random(r.seed);
    // A plane wave: fx and fy count periods over the width and height, and phase is in radians.
    struct Wave { float fx, fy, phase, amp; };
    std::vector<Wave> list;
    const int count = 6 + 4 * k;
    for (int i = 0; i < count; ++i) {
        const float a = (k == 3 ? random.range(0.0f, 2.0f * kPi) : random.range(-0.5f, 0.5f));
        const float f = random.range(4.0f, 12.0f + 10.0f * float(k));
        // Except for k = 3, f is added to the vertical part, so a = 0 gives (f, f) and the waves
        // run diagonally with little scatter. An amplitude of 1 / f cancels the frequency in the
        // slope, so short waves are about as steep as long ones and don't drown them.
        list.push_back({std::cos(a) * f, std::sin(a) * f + (k == 3 ? 0.0f : f), random.range(0.0f, 6.28f), 1.0f / f});
    }
    const auto detail = PeriodicNoise::octaves(r.seed + 1, 16, 3);
    const std::vector<float> h = sampleHeights(r.width, r.height, [&](float u, float v) {
        float s = 0.0f;
        for (const Wave &w : list)
            s += std::sin((u * w.fx + v * w.fy) * 2.0f * kPi + w.phase) * w.amp;
        return s + (PeriodicNoise::fbm(detail, u, v) - 0.5f) * 0.02f;
    });
    // Gentle slopes: the operator multiplies them by 16 and shifts the
    // picture by up to 256 pixels along them.
    return normalMap(r.width, r.height, h, 1.5f, false);
}

// ---- shapes on black (sprites, apertures, brushes) ---------------------------------------

float polygonDistance(float x, float y, int sides, float turn)
{
    // Distance-like measure of a regular polygon of circumradius 1.
    const float a = std::atan2(y, x) + turn;
    const float sector = 2.0f * kPi / float(sides);
    // Folds the angle into the sector around the nearest side, from minus to plus half a sector.
    // With four sides and a = 2.0, one sector of 1.571 is taken off and 0.429 remains.
    const float local = a - sector * std::floor(a / sector + 0.5f);
    // The product r * cos(local) is the distance along the side's normal. Divided by cos(pi /
    // sides) it is exactly 1 anywhere on the outline, corners included, so callers compare the
    // result with a radius.
    return std::hypot(x, y) * std::cos(local) / std::cos(kPi / float(sides));
}

// A lens aperture of the bokeh operators: 1 inside, 0 outside.
Canvas aperture(const TextureRequest &r)
{
    const int k = (r.index - 1) % 16;
    const int w = r.width, hgt = r.height;
    Canvas c(w, hgt);
    // Coordinates run from -1 to 1, so a pixel is 2 / w wide. The ramp from -edge to +edge covers
    // 3 / w, one and a half pixels, enough to smooth the rim without blurring it.
    const float edge = 1.5f / float(w);
    c.paint([&](int, int, float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        const float d = std::hypot(x, y);
        float inside;
        switch (k) {
        case 0: inside = 1.0f - smooth(0.9f - edge, 0.9f + edge, d); break;                               // disc
        case 1: case 2: case 3: case 4: case 5:
            inside = 1.0f - smooth(0.9f - edge, 0.9f + edge, polygonDistance(x, y, k + 4, 0.3f)); break;  // 5..9 blades
        case 6: inside = (1.0f - smooth(0.88f, 0.92f, d)) * smooth(0.45f, 0.5f, d); break;               // ring (mirror lens)
        case 7: inside = (1.0f - smooth(0.88f, 0.92f, d)) * (0.55f + 0.45f * smooth(0.6f, 0.88f, d)); break; // bright rim
        case 8: {                                                                                           // star
            const float a = std::atan2(y, x);
            // The absolute cosine of 2.5 a repeats every 72 degrees, which gives five tips. The
            // radius runs from 0.55 between them to 0.9 at a tip, and the third power narrows the
            // tips.
            const float radius = 0.55f + 0.35f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f);
            inside = 1.0f - smooth(radius - edge, radius + edge, d);
            break;
        }
        case 9: {                                                                                           // heart
            // y grows downwards, so it is negated to put the heart's lobes at the top. The 0.25
            // moves the curve down to centre it better.
            const float hx = x * 1.1f, hy = -y * 1.1f + 0.25f;
            const float q = hx * hx + hy * hy - 0.6f;
            // The closed curve (x^2 + y^2 - 0.6)^3 = x^2 y^3 is the outline, and the left side
            // minus the right side is negative inside it.
            inside = q * q * q - hx * hx * hy * hy * hy < 0.0f ? 1.0f : 0.0f;
            break;
        }
        case 10: inside = (1.0f - smooth(0.88f, 0.92f, d)) * (1.0f - smooth(0.88f, 0.92f, std::hypot(x - 0.35f, y))); break; // cat's eye
        case 11: inside = std::max(std::fabs(x), std::fabs(y)) < 0.75f ? 1.0f : 0.0f; break;              // square
        // The turn of -pi / 2 sets the normal of one side to point down, so the triangle stands on
        // a flat side with a corner at the top.
        case 12: inside = 1.0f - smooth(0.9f - edge, 0.9f + edge, polygonDistance(x, y, 3, -kPi / 2.0f)); break; // triangle
        case 13: inside = std::fabs(x) + std::fabs(y) < 0.9f ? 1.0f : 0.0f; break;                       // diamond
        case 14: inside = (1.0f - smooth(0.88f, 0.92f, d)) * (0.7f + 0.3f * std::cos(d * 14.0f)); break;  // onion rings
        default: {                                                                                          // flower
            const float a = std::atan2(y, x);
            const float radius = 0.7f + 0.2f * std::cos(a * 6.0f);
            inside = 1.0f - smooth(radius - edge, radius + edge, d);
        }
        }
        return grey(clamp01(inside));
    });
    return c;
}

// Brush stamps: the green value is the stroke's coverage.
Canvas brush(const TextureRequest &r, bool watercolour)
{
    const int w = r.width, h = r.height;
    Random random(r.seed);
    const PeriodicNoise outline(r.seed + 1, 6);
    const PeriodicNoise bristles(r.seed + 2, 24);
    const float angle = watercolour ? random.range(0.0f, kPi) : float((r.index - 1) % 8) * kPi / 8.0f;
    const float length = watercolour ? random.range(0.6f, 0.9f) : 0.9f;
    const float breadth = watercolour ? random.range(0.45f, 0.8f) : 0.25f + 0.1f * float((r.index - 1) / 8);
    const float ca = std::cos(angle), sa = std::sin(angle);
    Canvas c(w, h);
    c.paint([&](int, int, float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        // The point is turned first and divided by length and breadth afterwards, so the ellipse
        // becomes a unit circle and one distance d serves for both axes.
        const float along = (x * ca + y * sa) / length, across = (-x * sa + y * ca) / breadth;
        const float a = std::atan2(across, along);
        // The outline noise is read along a small circle and not by the angle itself. Angles of
        // -pi and pi land on the same point, so the outline closes without a jump.
        const float wobble = 0.85f + 0.3f * outline.at(0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a));
        const float d = std::hypot(along, across) / wobble;
        if (watercolour) {
            // Pigment gathers at the edge of a watercolour blot.
            const float body = 1.0f - smooth(0.85f, 1.0f, d);
            // Grows towards the edge and is then multiplied by the body, so the dark rim ends
            // together with the blot and leaves no ring outside it.
            const float rim = smooth(0.6f, 0.95f, d) * body;
            return grey(clamp01(body * (0.55f + 0.15f * bristles.at(u, v)) + rim * 0.4f));
        }
        // The noise changes quickly across the stroke and hardly at all along it, which makes long
        // bristle marks that turn with the stroke.
        const float streak = 0.6f + 0.4f * bristles.at(u * 0.2f + along * 0.05f, across * 0.5f + 0.5f);
        return grey(clamp01((1.0f - smooth(0.8f, 1.0f, d)) * streak));
    });
    return c;
}

// Bubble sprite: a thin bright skin with a highlight, black elsewhere.
Canvas bubble(const TextureRequest &r)
{
    const int k = r.index - 1;
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f, d = std::hypot(x, y);
        if (d > 0.95f)
            return grey(0.0f);
        // Reaches 0.9 at the edge and drops fast inwards: with power 6, half way in it is 0.9 /
        // 64, about 0.014. The power cycles through 6, 5 and 4, and a lower one gives a thicker
        // skin.
        const float rim = std::pow(d / 0.95f, 6.0f - float(k % 3)) * 0.9f;
        // A highlight up and to the left of the centre. It widens with every index, since k isn't
        // wrapped here: at k = 0 it falls to 1 / e at a distance of about 0.14.
        const float spot = std::exp(-((x + 0.35f) * (x + 0.35f) + (y + 0.35f) * (y + 0.35f)) / (0.02f + 0.01f * float(k)));
        return grey(clamp01(0.06f + rim + spot));
    });
    return c;
}

// Eight cubes, one per size in strips of 64 rows: three shaded faces, red 0
// (transparent) around them.
Canvas cubes(const TextureRequest &r)
{
    Canvas c(r.width, r.height);
    for (int S = 1; S <= 8; ++S) {
        // Each cube sits against the left and top of its own strip. For S = 3, half is 7 and the
        // strip starts at row 128, so the cube is 14 pixels wide, centred at (7, 135).
        const float half = float(2 * S + 1), cx = half, cy = half + float((S - 1) * 64);
        for (int y = (S - 1) * 64; y < S * 64 && y < r.height; ++y)
            for (int x = 0; x < 64 && x < r.width; ++x) {
                const float dx = (float(x) + 0.5f - cx) / half, dy = (float(y) + 0.5f - cy) / half;
                // A hexagon of radius 1 split into top, left and right faces.
                if (std::fabs(dx) > 0.866f || std::fabs(dy) + std::fabs(dx) * 0.577f > 1.0f)
                    continue;
                // Faces meet in the middle: the top one above both edges
                // that run from the centre to the side corners.
                const bool top = dy < -std::fabs(dx) * 0.577f;
                const float value = top ? 0.85f : (dx < 0.0f ? 0.66f : 0.45f);
                c.set(x, y, grey(value));
            }
    }
    return c;
}

// ---- light on black -----------------------------------------------------------------------

Colour lightColour(Random &random, bool colourful)
{
    if (!colourful)
        return hsv(random.range(0.05f, 0.14f), random.range(0.1f, 0.45f), 1.0f);
    return hsv(random.uniform(), random.range(0.5f, 0.9f), 1.0f);
}

// Soft light shapes placed in the middle: glows, halos, stars, flares.
Canvas glowShape(const TextureRequest &r)
{
    const int k = (r.index - 1) % 12;
    Random random(r.seed);
    const Colour tint = lightColour(random, r.index > 12);
    const int w = r.width, h = r.height;
    // Distances are divided by half the shorter side, so shapes stay round and inside the picture
    // when it isn't square.
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f, R = float(std::min(w, h)) * 0.5f;
    Canvas c(w, h);
    // Shared painter for the round glows: `fall` is the radius of the core, `rays` the number of
    // spikes and `ring` the radius of a halo. A 0 for rays or ring leaves that part out.
    const auto radial = [&](float fall, int rays, float rayWeight, float ring) {
        c.paint([&](int x, int y, float, float) {
            const float dx = (float(x) + 0.5f - cx) / R, dy = (float(y) + 0.5f - cy) / R;
            const float d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            float value = std::exp(-d * d / (fall * fall));
            if (rays > 0)
                value += rayWeight * std::pow(std::fabs(std::cos(a * float(rays) * 0.5f)), 40.0f) * std::exp(-d * 2.5f);
            if (ring > 0.0f)
                value += std::exp(-(d - ring) * (d - ring) / 0.002f) * 0.6f;
            // Fades to black between 0.85 and 1 of the radius, so the sprite never shows a
            // straight cut at the picture's edge.
            return tint * clamp01(value * (1.0f - smooth(0.85f, 1.0f, d)));
        });
    };
    switch (k) {
    case 0: radial(0.35f, 0, 0.0f, 0.0f); break;
    case 1: radial(0.15f, 8, 0.8f, 0.0f); break;
    case 2: radial(0.12f, 0, 0.0f, 0.5f); break;
    case 3: radial(0.2f, 4, 1.0f, 0.0f); break;
    case 4: radial(0.1f, 16, 0.6f, 0.7f); break;
    case 5: radial(0.25f, 6, 0.5f, 0.0f); break;
    case 6: { // heart of light
        c.paint([&](int x, int y, float, float) {
            // The same heart curve as in aperture, with y negated for the same reason. Outside it
            // f is positive and the light dies away with it, while inside the light stays full.
            const float hx = (float(x) - cx) / R * 1.3f, hy = -(float(y) - cy) / R * 1.3f + 0.3f;
            const float q = hx * hx + hy * hy - 0.6f;
            const float f = q * q * q - hx * hx * hy * hy * hy;
            return tint * clamp01(std::exp(-std::max(0.0f, f) * 12.0f) * (f < 0.0f ? 1.0f : 0.9f));
        });
        c.blur(std::max(1, w / 100), false);
        break;
    }
    case 7: { // five-pointed star
        c.paint([&](int x, int y, float, float) {
            const float dx = (float(x) - cx) / R, dy = (float(y) - cy) / R;
            // Adding a quarter turn brings angle 0 to straight up, so one of the five tips points
            // to the top.
            const float a = std::atan2(dy, dx) + kPi / 2.0f, d = std::hypot(dx, dy);
            const float radius = 0.35f + 0.35f * std::pow(std::fabs(std::cos(a * 2.5f)), 2.0f);
            return tint * clamp01(std::exp(-std::max(0.0f, d - radius) * 18.0f) * (1.0f - smooth(0.85f, 1.0f, d)));
        });
        break;
    }
    case 8: { // a chain of flare discs along a diagonal
        for (int i = 0; i < 7; ++i) {
            const float t = float(i) / 6.0f;
            c.addDisc(cx + (t - 0.5f) * R * 1.4f, cy + (t - 0.5f) * R * 1.4f, R * random.range(0.04f, 0.14f), R * 0.02f,
                      hsv(random.uniform(), 0.5f, 0.35f));
        }
        radial(0.08f, 0, 0.0f, 0.0f);
        break;
    }
    case 9: { // neon circle
        c.paint([&](int x, int y, float, float) {
            const float d = std::hypot(float(x) - cx, float(y) - cy) / R;
            return tint * clamp01(std::exp(-(d - 0.6f) * (d - 0.6f) / 0.0015f) + 0.3f * std::exp(-(d - 0.6f) * (d - 0.6f) / 0.02f));
        });
        break;
    }
    case 10: { // sun with corona
        c.paint([&](int x, int y, float, float) {
            const float dx = (float(x) - cx) / R, dy = (float(y) - cy) / R;
            const float d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            // 37 and 13 are whole numbers, so both sines join up where the angle jumps from pi to
            // -pi. Their product gives rays of uneven strength.
            const float corona = 0.5f + 0.5f * std::sin(a * 37.0f) * std::sin(a * 13.0f);
            // The last factor is 0 inside the disc. Without it the exponential would exceed 1
            // there, up to about 3.3 in the centre, and add the corona onto the sun itself.
            return tint * clamp01((d < 0.2f ? 1.0f : 0.0f) + std::exp(-(d - 0.2f) * 6.0f) * (0.4f + 0.4f * corona) * (d >= 0.2f));
        });
        c.blur(std::max(1, w / 300), false);
        break;
    }
    default: { // spiral
        c.paint([&](int x, int y, float, float) {
            const float dx = (float(x) - cx) / R, dy = (float(y) - cy) / R;
            const float d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            // Subtracting d * 14 turns the two arms further the farther out they are. The 8th
            // power thins them: half brightness drops to 0.004.
            const float arm = std::pow(0.5f + 0.5f * std::cos(a * 2.0f - d * 14.0f), 8.0f);
            return tint * clamp01(arm * std::exp(-d * 2.2f) + std::exp(-d * d / 0.01f));
        });
    }
    }
    return c;
}

// Light frames: glowing edges around a black middle.
Canvas lightBorder(const TextureRequest &r)
{
    const int k = (r.index - 1) % 8;
    Random random(r.seed);
    const Colour a = lightColour(random, r.index > 8), b = lightColour(random, true);
    const auto noise = PeriodicNoise::octaves(r.seed + 1, 4, 4);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        // Distance to the nearer side as a share of the picture, from 0 at the edge to 0.5 in the
        // middle. The cases combine ex and ey into one distance d, which the glow below falls off
        // with.
        const float ex = std::min(u, 1.0f - u), ey = std::min(v, 1.0f - v);
        float d;
        switch (k) {
        case 0: d = std::min(ex, ey); break;                                          // rectangle
        case 1: d = 0.5f - std::hypot(u - 0.5f, v - 0.5f) * 0.75f; break;              // round
        case 2: d = std::min(ex, ey) + 0.02f * std::sin(u * 60.0f) * std::sin(v * 60.0f); break; // wavy
        case 3: d = ey; break;                                                        // top and bottom
        case 4: d = ex; break;                                                        // left and right
        // The hypot term is 0 throughout the middle, 0.2 on the straight edges and more in the
        // corners, so 0.2 minus it gives d = 0 along the edges and a negative value in the
        // corners, where the glow is brightest.
        case 5: d = std::hypot(std::min(ex, 0.2f) - 0.2f, std::min(ey, 0.2f) - 0.2f) < 0.01f ? 0.2f : 0.2f - std::hypot(std::min(ex, 0.2f) - 0.2f, std::min(ey, 0.2f) - 0.2f); break; // corners
        case 6: d = std::min(ex, ey) * (0.7f + 0.6f * PeriodicNoise::fbm(noise, u, v)); break; // ragged
        default: d = std::fabs(std::min(ex, ey) - 0.06f) + 0.0f; break;               // inner line
        }
        // The ordinary glow is down to about 0.02 at d = 0.2. For the inner line a narrow bell
        // gives the tube and a weaker exponential the light around it.
        const float glow = k == 7 ? std::exp(-d * d / 0.0002f) + 0.4f * std::exp(-d / 0.04f) : std::exp(-d / 0.05f);
        return mix(a, b, u) * clamp01(glow);
    });
    return c;
}

// Light leaks and fault exposures: warm light spilling in from an edge.
Canvas lightLeak(const TextureRequest &r)
{
    Random random(r.seed);
    const bool colourful = r.group == "li";
    const auto noise = PeriodicNoise::octaves(r.seed + 1, 2, 4);
    Canvas c(r.width, r.height);
    const int blobs = 3 + random.below(4);
    // One soft patch of light. The centre may lie outside 0..1, so that only part of the patch
    // reaches the picture.
    struct Blob { float x, y, radius; Colour colour; };
    std::vector<Blob> list;
    const int side = random.below(4);
    for (int i = 0; i < blobs; ++i) {
        float x = random.range(0.0f, 1.0f), y = random.range(0.0f, 1.0f);
        // One coordinate is moved to a strip around the chosen side, and the other keeps its place
        // along that side. All patches of a picture use the same side, so the light comes from one
        // direction.
        if (side == 0) x = random.range(-0.15f, 0.15f);
        if (side == 1) x = random.range(0.85f, 1.15f);
        if (side == 2) y = random.range(-0.15f, 0.15f);
        if (side == 3) y = random.range(0.85f, 1.15f);
        // Hues are drawn slightly below 0 here so that reds on both sides of the wrap point can
        // occur. hsv has to accept such values as the same circle of hues.
        const Colour colour = colourful ? hsv(random.range(-0.1f, 0.9f), random.range(0.6f, 1.0f), 1.0f)
                                        : hsv(random.range(-0.03f, 0.12f), random.range(0.6f, 1.0f), 1.0f);
        list.push_back({x, y, random.range(0.15f, 0.45f), colour});
    }
    c.paint([&](int, int, float u, float v) {
        Colour sum;
        const float n = PeriodicNoise::fbm(noise, u, v);
        for (const Blob &b : list) {
            const float d = std::hypot(u - b.x, v - b.y) / b.radius;
            sum = sum + b.colour * (std::exp(-d * d) * (0.6f + 0.8f * n));
        }
        // Clamping waits until the patches are summed, so overlapping patches build up to a
        // brighter colour.
        return Colour{clamp01(sum.r), clamp01(sum.g), clamp01(sum.b)};
    });
    return c;
}

// Structure light: sun glows, rays and colour leaks, of which the operator
// shows a window of half the picture.
Canvas lightOverlay(const TextureRequest &r)
{
    const int k = (r.index - 1) % 6;
    Random random(r.seed);
    Canvas c(r.width, r.height);
    const float sx = random.range(0.2f, 0.8f), sy = random.range(0.2f, 0.8f);
    const Colour tint = lightColour(random, r.index > 15);
    const auto noise = PeriodicNoise::octaves(r.seed + 1, 3, 3);
    c.paint([&](int, int, float u, float v) {
        const float dx = u - sx, dy = v - sy, d = std::hypot(dx, dy), a = std::atan2(dy, dx);
        float value;
        switch (k) {
        case 0: value = std::exp(-d * d / 0.03f); break;                                                   // sun
        // The absolute sine of 9 a gives 18 rays around the sun. The noise shifts them in angle so
        // they look uneven, and the 6th power makes them narrow.
        case 1: value = std::pow(std::fabs(std::sin(a * 9.0f + PeriodicNoise::fbm(noise, u, v) * 3.0f)), 6.0f) * std::exp(-d * 3.0f); break; // rays
        case 2: value = std::exp(-(d - 0.3f) * (d - 0.3f) / 0.004f) * 0.8f; break;                          // halo
        case 3: value = smooth(0.2f, 0.9f, u) * (0.6f + 0.4f * PeriodicNoise::fbm(noise, u, v)); break;     // leak from the side
        // 0.6 and 0.8 form a vector of length 1, so this is the true distance to a slanted line
        // through (sx, sy), and 12 alone sets the beam's width.
        case 4: value = std::exp(-std::fabs(dx * 0.6f + dy * 0.8f) * 12.0f) * 0.8f; break;                  // beam
        default: value = std::exp(-d * d / 0.08f) * 0.5f + std::exp(-d * d / 0.004f) * 0.5f; break;        // glow with core
        }
        if (k == 2) { // the halo in rainbow colours
            // Spreads the hues over the ring from d = 0.26 to 0.34, centred on its brightest
            // radius of 0.3. The factor 0.8 stops the range before it comes round to red again.
            const float hue = clamp01((d - 0.26f) / 0.08f);
            return hsv(hue * 0.8f, 0.8f, 1.0f) * clamp01(value);
        }
        return tint * clamp01(value);
    });
    return c;
}

Canvas firework(const TextureRequest &r)
{
    Random random(r.seed);
    const int k = (r.index - 1) % 6;
    Canvas c(r.width, r.height);
    const float cx = float(r.width) * 0.5f, cy = float(r.height) * 0.5f, R = float(std::min(r.width, r.height)) * 0.45f;
    const int rays = 40 + 20 * k;
    const Colour first = hsv(random.uniform(), 0.7f, 1.0f), second = hsv(random.uniform(), 0.7f, 1.0f);
    for (int i = 0; i < rays; ++i) {
        const float a = random.range(0.0f, 2.0f * kPi), len = R * random.range(0.6f, 1.0f);
        // Variants 0 and 1 burst in one colour, the others alternate two from ray to ray.
        const Colour colour = (i % 2 == 0 || k < 2) ? first : second;
        if (k == 2 || k == 5) { // willow: sparks droop
            float x = cx, y = cy, vx = std::cos(a) * len * 0.05f, vy = std::sin(a) * len * 0.05f;
            for (int s = 0; s < 20; ++s) {
                // The path is drawn as 20 short pieces, each one twentieth of the ray's length
                // before the droop. Brightness falls from 1 to 0.05 over them.
                c.addLine(x, y, x + vx, y + vy, 1.2f, colour * (1.0f - float(s) / 20.0f));
                x += vx;
                y += vy;
                // y grows downwards, so a rising vy makes the spark fall. Over the 20 steps this
                // adds 190 * 0.004 R, about 0.76 R, to where it would have ended.
                vy += R * 0.004f;
            }
        } else if (k == 3) { // peony: dots at the ends
            c.addDisc(cx + std::cos(a) * len, cy + std::sin(a) * len, 2.5f, 1.5f, colour);
            c.addLine(cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, 0.6f, colour * 0.3f);
        } else {
            c.addLine(cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, 1.0f, colour * 0.8f);
            c.addDisc(cx + std::cos(a) * len, cy + std::sin(a) * len, 1.8f, 1.0f, colour);
        }
    }
    c.addDisc(cx, cy, R * 0.05f, R * 0.05f, grey(0.8f));
    return c;
}

// Spotlight: a beam that starts at the top left corner and widens towards
// the bottom right (the operator turns it about that corner).
Canvas spot(const TextureRequest &r)
{
    Random random(r.seed);
    const float spread = random.range(0.06f, 0.3f), soft = random.range(0.01f, 0.08f);
    const Colour tint = lightColour(random, r.index > 16);
    const auto dust = PeriodicNoise::octaves(r.seed + 1, 8, 3);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        // The angle is measured from the diagonal, so a is 0 on the beam's axis and `spread` is
        // half its opening angle.
        const float a = std::atan2(v, u) - kPi / 4.0f, d = std::hypot(u, v);
        const float cone = 1.0f - smooth(spread, spread + soft, std::fabs(a));
        // Light weakens with distance from the corner, and the ramp keeps the first 0.05 from
        // being a hard bright point.
        const float fall = std::exp(-d * 0.9f) * smooth(0.0f, 0.05f, d);
        const float haze = r.index % 3 == 0 ? 0.7f + 0.6f * PeriodicNoise::fbm(dust, u, v) : 1.0f;
        return tint * clamp01(cone * fall * haze);
    });
    return c;
}

// Light falling through a window: bright panes, dark bars and walls.
Canvas lightWindow(const TextureRequest &r)
{
    const int k = (r.index - 1) % 10;
    Canvas c(r.width, r.height);
    // Columns and rows cycle with different lengths, 2 to 4 and 2 to 5, so the pane layouts vary
    // more than either count does.
    const int cols = 2 + k % 3, rows = 2 + k % 4;
    const float skew = 0.15f * float(k % 5) - 0.3f;
    c.paint([&](int, int, float u, float v) {
        // Shifts x in proportion to the height, which slants the upright bars as light falling at
        // an angle would. Level bars stay level.
        const float x = (u - 0.5f) + skew * (v - 0.5f), y = v - 0.5f;
        float lit;
        if (k == 7) { // blinds
            lit = (std::fabs(x) < 0.35f && std::fabs(y) < 0.4f) ? smooth(0.3f, 0.45f, fract(y * 18.0f)) : 0.0f;
        } else if (k == 8) { // round window with a cross
            const float d = std::hypot(x, y);
            lit = d < 0.35f && std::fabs(x) > 0.015f && std::fabs(y) > 0.015f ? 1.0f : 0.0f;
        } else if (k == 9) { // arched window
            // A half circle of radius 0.25 around y = -0.1 sits on a rectangle of the same half
            // width, so the outline continues without a step.
            const bool inArch = y < -0.1f ? std::hypot(x, y + 0.1f) < 0.25f : std::fabs(x) < 0.25f && y < 0.4f;
            lit = inArch && std::fabs(x) > 0.012f ? 1.0f : 0.0f;
        } else {
            const float wx = 0.6f, wy = 0.7f;
            if (std::fabs(x) > wx * 0.5f || std::fabs(y) > wy * 0.5f) {
                lit = 0.0f;
            } else {
                const float px = fract((x / wx + 0.5f) * float(cols)), py = fract((y / wy + 0.5f) * float(rows));
                // px and py run from 0 to 1 within each pane. The four ramps darken its outer 4
                // percent on every side, and the dark rims of two neighbours form the bar between
                // them.
                lit = smooth(0.0f, 0.04f, px) * smooth(1.0f, 0.96f, px) * smooth(0.0f, 0.04f, py) * smooth(1.0f, 0.96f, py);
            }
        }
        return Colour{1.0f, 0.96f, 0.86f} * lit;
    });
    // Softens the hard shapes above, which are mostly plain 0 or 1. The lower limit of 1 keeps
    // some blur in pictures narrower than 250 pixels.
    c.blur(std::max(1, r.width / 250), false);
    return c;
}

Canvas laser(const TextureRequest &r)
{
    Random random(r.seed);
    Canvas c(r.width, r.height);
    const int beams = 3 + random.below(10);
    // The beams start together at the top or bottom edge. ty below is the opposite edge, so each
    // of them crosses the full height.
    const float ox = random.range(0.0f, float(r.width)), oy = random.uniform() < 0.5f ? 0.0f : float(r.height);
    const Colour colour = hsv(random.below(4) * 0.25f + 0.0f, 0.9f, 1.0f);
    for (int i = 0; i < beams; ++i) {
        const float tx = random.range(0.0f, float(r.width)), ty = float(r.height) - oy;
        const Colour beam = r.index > 6 ? hsv(random.uniform(), 0.9f, 1.0f) : colour;
        c.addLine(ox, oy, tx, ty, 1.5f, beam);
        // The same line again, wider and at 0.15 of the strength, adds a halo around the bright
        // core.
        c.addLine(ox, oy, tx, ty, 8.0f, beam * 0.15f);
    }
    return c;
}

// ---- overlays that multiply or mix ---------------------------------------------------------

// Vignette: green multiplies the picture; white in the middle.
Canvas vignette(const TextureRequest &r)
{
    const int k = (r.index - 1) % 7;
    // Index 1 to 7 darken by up to 0.35, 8 to 14 by up to 0.45, and so on. The darkest value is 1
    // - strength, so 0.65 in the first round.
    const float strength = 0.35f + 0.1f * float((r.index - 1) / 7);
    const auto noise = PeriodicNoise::octaves(r.seed, 4, 4);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        float d;
        switch (k) {
        case 0: d = std::hypot(x, y) / 1.2f; break;                                            // round
        case 1: d = std::hypot(x * 0.8f, y * 1.1f) / 1.1f; break;                              // oval
        // The fourth root of summed fourth powers lies between a circle and a square, which gives
        // straight sides with round corners.
        case 2: d = std::pow(std::pow(std::fabs(x), 4.0f) + std::pow(std::fabs(y), 4.0f), 0.25f); break; // rounded box
        case 3: d = std::hypot(x, y) / 1.2f * (0.8f + 0.4f * PeriodicNoise::fbm(noise, u, v)); break;    // ragged
        case 4: d = std::max(std::fabs(x), std::fabs(y)); break;                              // square
        case 5: d = std::fabs(y); break;                                                      // top and bottom
        default: d = std::hypot(x, y + 0.3f) / 1.3f; break;                                   // low centre
        }
        return grey(1.0f - strength * smooth(0.35f, 1.05f, d));
    });
    return c;
}

// Film frames: the operator multiplies, so white leaves the picture alone.
Canvas frame(const TextureRequest &r)
{
    const int k = (r.index - 1) % 10;
    const auto noise = PeriodicNoise::octaves(r.seed, 8, 5);
    // The index is used unwrapped here: the ten shapes repeat, first in near black, then in dark
    // grey from 11 and in brown from 21.
    const Colour ink = r.index > 20 ? Colour{0.35f, 0.24f, 0.14f} : (r.index > 10 ? grey(0.25f) : grey(0.04f));
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        const float ex = std::min(u, 1.0f - u), ey = std::min(v, 1.0f - v);
        float dark = 0.0f;
        switch (k) {
        case 0: dark = std::min(ex, ey) < 0.04f ? 1.0f : 0.0f; break;                                      // plain border
        case 1: { const float e = std::min(ex, ey); dark = e < 0.06f ? 1.0f : (std::fabs(e - 0.08f) < 0.004f ? 1.0f : 0.0f); break; } // double line
        case 2: {                                                                                           // film strip with sprocket holes
            if (ex < 0.1f) {
                // Sixteen holes along each side strip, each 0.04 wide and 0.4 / 16 = 0.025 high,
                // centred in a strip 0.1 wide.
                const float hole = std::fabs(ex - 0.05f) < 0.02f && fract(v * 16.0f) > 0.3f && fract(v * 16.0f) < 0.7f;
                dark = hole ? 0.0f : 1.0f;
            }
            break;
        }
        case 3: { const float e = std::min(ex, ey) + (PeriodicNoise::fbm(noise, u, v) - 0.5f) * 0.05f; dark = e < 0.05f ? 1.0f : 0.0f; break; } // grunge edge
        // Along a straight side, a distance of 0.03 to the edge gives e = 0.12 - 0.03 = 0.09, so
        // both tests draw the same border and join without a step where the corner arc begins.
        case 4: { const float e = std::hypot(std::max(0.0f, 0.12f - ex), std::max(0.0f, 0.12f - ey)); dark = e > 0.09f || std::min(ex, ey) < 0.03f ? 1.0f : 0.0f; break; } // rounded corners
        case 5: dark = 1.0f - smooth(0.0f, 0.12f, std::min(ex, ey)); break;                               // soft burn
        case 6: dark = ey < 0.1f ? 1.0f : 0.0f; break;                                                   // letterbox
        case 7: { const float e = std::min(ex, ey); dark = e < 0.03f ? 1.0f : (e < 0.05f ? 0.4f : 0.0f); break; } // passe-partout shadow
        case 8: dark = std::hypot(u - 0.5f, v - 0.5f) > 0.47f ? 1.0f : 0.0f; break;                     // round cut
        default: { const float e = std::min(ex, ey) + (PeriodicNoise::fbm(noise, u * 3.0f, v * 3.0f) - 0.5f) * 0.03f; dark = 1.0f - smooth(0.02f, 0.06f, e); break; } // rough burn
        }
        // `dark` is coverage: 0 leaves white, 1 gives the full ink, and values between blend them
        // for soft edges.
        return mix(grey(1.0f), ink, clamp01(dark));
    });
    return c;
}

// Colour toning maps (stretched over the picture).
Canvas tone(const TextureRequest &r)
{
    Random random(r.seed);
    const int k = (r.index - 1) % 4;
    const Colour a = hsv(random.uniform(), random.range(0.3f, 0.7f), random.range(0.7f, 1.0f));
    const Colour b = hsv(random.uniform(), random.range(0.3f, 0.7f), random.range(0.7f, 1.0f));
    const Colour m = hsv(random.uniform(), random.range(0.2f, 0.5f), 1.0f);
    const float angle = random.range(0.0f, 2.0f * kPi);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        float t;
        switch (k) {
        // Projects the point onto a direction at `angle`, with 0.5 in the picture's centre.
        // Corners can reach about 0.5 + 0.71, hence the clamp.
        case 0: t = clamp01(0.5f + (u - 0.5f) * std::cos(angle) + (v - 0.5f) * std::sin(angle)); break;
        case 1: t = clamp01(std::hypot(u - 0.5f, v - 0.5f) * 1.6f); break;
        case 2: t = v; break;
        default: t = clamp01(u * v * 2.0f); break;
        }
        // Two blends end to end: t = 0.25 is halfway from a to m, and t = 0.75 halfway from m to
        // b. Both halves give m at 0.5, so no edge shows.
        return t < 0.5f ? mix(a, m, t * 2.0f) : mix(m, b, t * 2.0f - 1.0f);
    });
    return c;
}

// Double exposure pictures.
Canvas doublePicture(const TextureRequest &r)
{
    const int k = (r.index - 1) % 12;
    Random random(r.seed);
    const auto clouds = PeriodicNoise::octaves(r.seed, 3, 6);
    const auto fine = PeriodicNoise::octaves(r.seed + 1, 12, 4);
    Canvas c(r.width, r.height);
    const Colour sky = hsv(random.range(0.5f, 0.65f), 0.4f, 0.9f), dark = hsv(random.range(0.0f, 1.0f), 0.3f, 0.15f);
    c.paint([&](int, int, float u, float v) {
        const float n = PeriodicNoise::fbm(clouds, u, v), f = PeriodicNoise::fbm(fine, u, v);
        switch (k) {
        case 0: case 1: return mix(sky, grey(0.95f), smooth(0.45f, 0.7f, n));                         // clouds
        case 2: { const float ridge = 0.55f + 0.15f * n; return v > ridge ? dark : mix(grey(0.9f), sky, v); } // mountains
        case 3: { const float treeLine = 0.6f + 0.2f * std::fabs(std::sin(u * 40.0f)) * n; return v > treeLine ? dark : mix(grey(0.95f), sky, v * 0.8f); } // forest
        case 4: return mix(hsv(0.3f, 0.6f, 0.3f), hsv(0.25f, 0.5f, 0.8f), smooth(0.4f, 0.6f, f));     // leaves
        case 5: return mix(hsv(0.58f, 0.6f, 0.35f), grey(0.9f), std::pow(0.5f + 0.5f * std::sin(v * 60.0f + n * 8.0f), 4.0f)); // water
        // b is the number of the house, 0 to 13. A sine hash of it gives each one a fixed roof
        // line between 0.45 and 0.75, so the skyline doesn't change with the seed, only its
        // colours do.
        case 6: { const float b = std::floor(u * 14.0f); const float top = 0.45f + 0.3f * fract(std::sin(b * 12.9898f) * 43758.5f); return v > top ? dark : mix(hsv(0.08f, 0.6f, 1.0f), sky, v * 1.5f); } // skyline
        // Only noise above 0.78 becomes a star, as a hard step, which leaves small scattered
        // points.
        case 7: return mix(hsv(0.65f, 0.7f, 0.12f), grey(1.0f), f > 0.78f ? 1.0f : 0.0f);             // stars
        case 8: return mix(grey(0.1f), hsv(0.9f, 0.4f, 0.9f), smooth(0.3f, 0.8f, n * f * 2.0f));      // smoke
        case 9: return hsv(0.1f + 0.1f * n, 0.5f, 0.4f + 0.5f * f);                                   // sand and dunes
        case 10: return mix(grey(0.2f), hsv(n, 0.7f, 1.0f), smooth(0.6f, 0.8f, f));                  // bokeh lights
        default: return mix(hsv(0.95f, 0.3f, 0.95f), hsv(0.6f, 0.3f, 0.6f), v + (n - 0.5f) * 0.3f);  // dusk
        }
    });
    return c;
}

// Camera obscura: red is the room's own brightness, green its depth.
Canvas obscura(const TextureRequest &r)
{
    const int k = (r.index - 1) % 6;
    const float back = 0.25f + 0.06f * float(k);
    const auto noise = PeriodicNoise::octaves(r.seed, 6, 4);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        const float x = u - 0.5f, y = v - 0.5f;
        // Back wall in the middle, walls, floor and ceiling towards the edges.
        const float m = std::max(std::fabs(x), std::fabs(y));
        // Depth is 1 on the back wall and falls to 0 at the picture's edge. With back = 0.25, a
        // point at m = 0.375 lies halfway and gets 0.5.
        const float depth = m < back ? 1.0f : 1.0f - (m - back) / (0.5f - back);
        const float light = (m < back ? 0.55f : 0.35f + 0.25f * (y > 0.0f ? 1.0f : 0.0f)) + (PeriodicNoise::fbm(noise, u, v) - 0.5f) * 0.15f;
        return Colour{clamp01(light), clamp01(depth * 0.9f), 0.0f};
    });
    return c;
}

// Clouded grey that never falls below 0.35. The noise gets finer with every second variant, and
// the even ones are stretched sideways by half. The upper end overshoots to 1.25 and is clamped,
// so dense parts are plain white.
Canvas fog(const TextureRequest &r)
{
    const int k = (r.index - 1) % 8;
    const auto noise = PeriodicNoise::octaves(r.seed, 2 + k / 2, 6);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        const float n = PeriodicNoise::fbm(noise, u * (k % 2 ? 1.0f : 0.5f), v);
        return grey(clamp01(0.35f + 0.9f * smooth(0.25f, 0.75f, n)));
    });
    return c;
}

// Fine grain with faint horizontal streaks. The grain scales with the index itself and isn't
// wrapped, so every further index is finer than the one before.
Canvas chalkGrain(const TextureRequest &r)
{
    const auto noise = PeriodicNoise::octaves(r.seed, 32 * r.index, 3);
    const auto streak = PeriodicNoise::octaves(r.seed + 1, 8, 3);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        return grey(clamp01(0.25f + 0.7f * PeriodicNoise::fbm(noise, u, v) + 0.2f * (PeriodicNoise::fbm(streak, u * 0.25f, v * 4.0f) - 0.5f)));
    });
    return c;
}

// Dust sheets: 4 x 4 cells of 128 texels, one particle each, dark on a
// white ground (white means "no particle").
Canvas dust(const TextureRequest &r)
{
    Random random(r.seed);
    const int k = (r.index - 1) % 7;
    Canvas c(r.width, r.height, grey(1.0f));
    // The cell size comes from the width alone, so the height must hold four cells of the same
    // size: 512 by 512 gives cells of 128.
    const int cell = r.width / 4;
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 4; ++cx) {
            // Each particle is drawn light on its own small canvas and turned dark while copying.
            // Separate canvases keep one from reaching into the next cell.
            Canvas particle(cell, cell);
            const float mx = float(cell) * 0.5f, my = float(cell) * 0.5f;
            // Variant 3 mixes all three kinds along the diagonals of the sheet, and the others
            // fill it with one kind.
            const int kind = k == 3 ? (cx + cy) % 3 : (k == 6 ? 1 : k % 3);
            if (kind == 0) { // speck: an irregular blob
                const int parts = 2 + random.below(4);
                for (int i = 0; i < parts; ++i)
                    particle.addDisc(mx + random.range(-8.0f, 8.0f), my + random.range(-8.0f, 8.0f),
                                     random.range(2.0f, k == 5 ? 6.0f : 14.0f), 2.0f, grey(0.8f));
            } else if (kind == 1) { // hair: a thin curve
                // The hair starts near the left side and heads roughly right in steps of 4 pixels,
                // 96 at most.
                float x = random.range(10.0f, 30.0f), y = random.range(10.0f, float(cell) - 10.0f);
                float a = random.range(-0.5f, 0.5f);
                for (int s = 0; s < 24; ++s) {
                    const float nx = x + std::cos(a) * 4.0f, ny = y + std::sin(a) * 4.0f;
                    // Ends the hair before a step would leave the cell, so no hair is cut off by
                    // its border.
                    if (nx < 2.0f || ny < 2.0f || nx > float(cell) - 3.0f || ny > float(cell) - 3.0f)
                        break;
                    particle.addLine(x, y, nx, ny, 1.0f, grey(0.9f));
                    x = nx;
                    y = ny;
                    // The angle changes a little from where it last stood, so the hair bends
                    // smoothly and doesn't jitter around one direction.
                    a += random.range(-0.35f, 0.35f);
                }
            } else { // scratch: a straight fine line
                const float a = random.range(0.0f, kPi), len = random.range(30.0f, 55.0f);
                // `len` is half the length, drawn both ways from the centre. In a cell of 128 even
                // 55 leaves 9 pixels to the border.
                particle.addLine(mx - std::cos(a) * len, my - std::sin(a) * len, mx + std::cos(a) * len,
                                 my + std::sin(a) * len, 0.8f, grey(0.85f));
            }
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    const float cover = clamp01(particle.get(x, y).g);
                    // Full coverage gives 0.05, so a particle never becomes pure black, and a
                    // hair's 0.9 gives 0.145.
                    c.set(cx * cell + x, cy * cell + y, grey(1.0f - cover * 0.95f));
                }
        }
    return c;
}

// Snow atlas: eight flake shapes for each of ten levels (64 x 64 tiles,
// smaller towards level 9), and ten mask tiles in the last column.
Canvas snow(const TextureRequest &r)
{
    // The atlas takes up 9 columns and 10 rows of 64 pixels, so the picture has to be at least 576
    // wide and 640 high.
    Canvas c(r.width, r.height);
    Random random(r.seed);
    for (int level = 0; level < 10; ++level) {
        const float border = float(std::min(31, 3 * level));
        // Flakes shrink from a radius of 25.6 at level 0 to 4 at level 9, where the border is 27.
        const float radius = std::max(1.5f, (32.0f - border) * 0.8f);
        // Far flakes (higher levels) are small and faint, near ones large.
        const float bright = 0.95f - 0.06f * float(level);
        for (int s = 0; s < 8; ++s) {
            const float cx = float(64 * s) + 32.0f, cy = float(64 * level) + 32.0f;
            if (s < 4) {
                c.addDisc(cx, cy, radius * (0.6f + 0.1f * float(s)), radius * 0.45f, grey(bright));
            } else { // six-armed flakes
                // A six-armed flake looks the same after 60 degrees, so turns up to pi / 3 already
                // cover every position.
                const float turn = random.range(0.0f, kPi / 3.0f);
                for (int arm = 0; arm < 6; ++arm) {
                    const float a = turn + float(arm) * kPi / 3.0f;
                    c.addLine(cx, cy, cx + std::cos(a) * radius, cy + std::sin(a) * radius, std::max(0.8f, radius * 0.12f),
                              grey(bright * 0.9f));
                }
                c.addDisc(cx, cy, radius * 0.25f, radius * 0.1f, grey(bright));
            }
        }
        const auto noise = PeriodicNoise::octaves(r.seed + std::uint64_t(level), 3, 3);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                c.set(512 + x, level * 64 + y,
                      grey(0.25f + 0.6f * PeriodicNoise::fbm(noise, float(x) / 64.0f, float(y) / 64.0f)));
    }
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const Colour p = c.get(x, y);
            // Arms and centre discs add up where they overlap and can pass 1, so the sheet is
            // clamped once after everything has been drawn.
            c.set(x, y, grey(clamp01(p.g)));
        }
    return c;
}

Canvas moon(const TextureRequest &r)
{
    const auto maria = PeriodicNoise::octaves(r.seed, 3, 5);
    const auto grain = PeriodicNoise::octaves(r.seed + 1, 32, 3);
    Random random(r.seed + 2);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        const float sea = smooth(0.5f, 0.6f, PeriodicNoise::fbm(maria, u, v));
        return grey(0.78f - 0.28f * sea + (PeriodicNoise::fbm(grain, u, v) - 0.5f) * 0.12f);
    });
    for (int i = 0; i < 160; ++i) { // craters: a dark floor and a bright rim
        const float x = random.range(0.0f, float(r.width)), y = random.range(0.0f, float(r.height));
        // The third power favours small craters: a draw of 0.5 contributes only 0.125 of the
        // range. The 3 pixels added at the end are the smallest radius.
        const float radius = std::pow(random.uniform(), 3.0f) * float(r.width) * 0.06f + 3.0f;
        // A negative grey added to the ground darkens it, so overlapping craters get deeper where
        // they cross.
        c.addDisc(x, y, radius, radius * 0.15f, grey(-0.08f));
        c.addDisc(x - radius * 0.15f, y - radius * 0.15f, radius * 0.2f, radius * 0.3f, grey(0.05f));
    }
    return c;
}

// ---- colour pictures -----------------------------------------------------------------------

// Small mood pictures whose tones and colours the colour scheme operator
// takes over.
Canvas harmonic(const TextureRequest &r)
{
    // Each row holds hue, saturation and value for the top, middle and bottom of the picture. The
    // index picks a row by position, so reordering rows changes what an index shows, and the
    // modulus below has to match their number.
    static const float palettes[30][3][3] = {
        {{0.08f, 0.9f, 0.95f}, {0.95f, 0.6f, 0.9f}, {0.75f, 0.7f, 0.35f}},  // sunset
        {{0.52f, 0.6f, 0.5f}, {0.07f, 0.7f, 0.95f}, {0.55f, 0.5f, 0.2f}},   // teal and orange
        {{0.3f, 0.6f, 0.6f}, {0.22f, 0.5f, 0.85f}, {0.1f, 0.5f, 0.25f}},    // forest
        {{0.58f, 0.6f, 0.9f}, {0.55f, 0.7f, 0.6f}, {0.62f, 0.7f, 0.25f}},   // ocean
        {{0.04f, 0.8f, 0.8f}, {0.1f, 0.8f, 0.95f}, {0.06f, 0.6f, 0.3f}},    // autumn
        {{0.6f, 0.15f, 0.95f}, {0.58f, 0.25f, 0.7f}, {0.6f, 0.3f, 0.3f}},   // winter
        {{0.11f, 0.45f, 0.95f}, {0.08f, 0.55f, 0.75f}, {0.06f, 0.6f, 0.4f}}, // desert
        {{0.14f, 0.35f, 0.9f}, {0.5f, 0.3f, 0.6f}, {0.08f, 0.3f, 0.3f}},    // faded film
        {{0.9f, 0.25f, 0.95f}, {0.5f, 0.25f, 0.9f}, {0.15f, 0.25f, 0.85f}}, // pastel
        {{0.85f, 0.9f, 0.95f}, {0.5f, 0.9f, 0.9f}, {0.75f, 0.8f, 0.2f}},    // neon
        {{0.09f, 0.35f, 0.9f}, {0.08f, 0.45f, 0.6f}, {0.07f, 0.5f, 0.25f}}, // sepia
        {{0.6f, 0.12f, 0.9f}, {0.62f, 0.15f, 0.55f}, {0.65f, 0.2f, 0.2f}},  // selenium
        {{0.45f, 0.8f, 0.85f}, {0.15f, 0.9f, 0.95f}, {0.35f, 0.8f, 0.4f}},  // tropical
        {{0.75f, 0.35f, 0.9f}, {0.8f, 0.3f, 0.7f}, {0.7f, 0.4f, 0.3f}},     // lavender
        {{0.1f, 0.7f, 1.0f}, {0.07f, 0.75f, 0.75f}, {0.03f, 0.7f, 0.35f}},  // golden hour
        {{0.62f, 0.7f, 0.3f}, {0.08f, 0.9f, 0.95f}, {0.65f, 0.6f, 0.1f}},   // night city
        {{0.33f, 0.3f, 0.85f}, {0.15f, 0.35f, 0.7f}, {0.3f, 0.4f, 0.3f}},   // moss
        {{0.97f, 0.5f, 0.9f}, {0.05f, 0.45f, 0.85f}, {0.95f, 0.5f, 0.35f}}, // rose
        {{0.5f, 0.25f, 0.95f}, {0.45f, 0.35f, 0.75f}, {0.5f, 0.45f, 0.3f}}, // mint
        {{0.0f, 0.0f, 0.95f}, {0.0f, 0.0f, 0.55f}, {0.0f, 0.0f, 0.15f}},    // grey scale
        {{0.12f, 0.6f, 0.95f}, {0.6f, 0.5f, 0.55f}, {0.7f, 0.6f, 0.2f}},    // yellow and blue
        {{0.0f, 0.85f, 0.9f}, {0.95f, 0.3f, 0.5f}, {0.0f, 0.6f, 0.2f}},     // red accents
        {{0.42f, 0.5f, 0.9f}, {0.35f, 0.6f, 0.6f}, {0.45f, 0.6f, 0.25f}},   // jade
        {{0.78f, 0.6f, 0.8f}, {0.92f, 0.6f, 0.7f}, {0.7f, 0.6f, 0.2f}},     // violet dusk
        {{0.13f, 0.2f, 0.98f}, {0.1f, 0.25f, 0.85f}, {0.08f, 0.3f, 0.6f}},  // high key cream
        {{0.6f, 0.5f, 0.4f}, {0.62f, 0.55f, 0.2f}, {0.6f, 0.6f, 0.05f}},    // low key blue
        {{0.05f, 0.6f, 0.6f}, {0.08f, 0.5f, 0.4f}, {0.1f, 0.4f, 0.15f}},    // chocolate
        {{0.55f, 0.3f, 0.95f}, {0.1f, 0.35f, 0.9f}, {0.58f, 0.35f, 0.4f}},  // beach
        {{0.28f, 0.8f, 0.9f}, {0.17f, 0.8f, 0.95f}, {0.3f, 0.7f, 0.3f}},    // spring
        {{0.98f, 0.7f, 0.6f}, {0.02f, 0.75f, 0.85f}, {0.96f, 0.6f, 0.2f}},  // wine
    };
    const int k = (r.index - 1) % 30;
    const Colour top = hsv(palettes[k][0][0], palettes[k][0][1], palettes[k][0][2]);
    const Colour middle = hsv(palettes[k][1][0], palettes[k][1][1], palettes[k][1][2]);
    const Colour bottom = hsv(palettes[k][2][0], palettes[k][2][1], palettes[k][2][2]);
    const auto noise = PeriodicNoise::octaves(r.seed, 3, 3);
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        // The noise moves the blend up or down by as much as a quarter of the height, which turns
        // level bands into soft, uneven ones.
        const float t = clamp01(v + (PeriodicNoise::fbm(noise, u, v) - 0.5f) * 0.5f);
        return t < 0.5f ? mix(top, middle, t * 2.0f) : mix(middle, bottom, t * 2.0f - 1.0f);
    });
    return c;
}

// Theme mosaics: 6 x 6 small pictures in the palette of the theme.
Canvas theme(const TextureRequest &r)
{
    Random random(r.seed);
    // Neighbouring themes lie 0.27 of the hue circle apart. The value passes 1 from the fifth
    // theme on and relies on hsv wrapping it.
    const float baseHue = float(r.index - 1) * 0.27f;
    Canvas c(r.width, r.height);
    // Whole-number division: the 36 tiles fill the picture exactly only when both sides are
    // multiples of six, such as 600 with tiles of 100.
    const int cw = r.width / 6, ch = r.height / 6;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) {
            const Colour a = hsv(baseHue + random.range(-0.08f, 0.08f), random.range(0.3f, 0.8f), random.range(0.3f, 1.0f));
            const Colour b = hsv(baseHue + random.range(-0.15f, 0.15f), random.range(0.2f, 0.7f), random.range(0.2f, 1.0f));
            // Kind 0 is a disc, 1 diagonal stripes and the last a gradient from top to bottom.
            // Colours and kind are drawn once per tile, before its pixels, so the tile is uniform.
            const int kind = random.below(3);
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const float u = (float(x) + 0.5f) / float(cw), v = (float(y) + 0.5f) / float(ch);
                    float t;
                    if (kind == 0)
                        t = std::hypot(u - 0.5f, v - 0.5f) < 0.3f ? 1.0f : 0.0f;
                    else if (kind == 1)
                        t = fract((u + v) * 3.0f) < 0.5f ? 1.0f : 0.0f;
                    else
                        t = v;
                    c.set(i * cw + x, j * ch + y, mix(a, b, t));
                }
        }
    return c;
}

// Flags of the overlay operator: designs of our own (stripes, crosses,
// bands, a disc or a star in a canton).
Canvas flag(const TextureRequest &r)
{
    Random random(r.seed);
    Colour colours[3];
    // All three colours are drawn even for designs that use two, so the palette depends on the
    // seed and not on the design. One colour in five on average is a near white or near black.
    for (Colour &col : colours)
        col = random.uniform() < 0.2f ? grey(random.uniform() < 0.5f ? 0.95f : 0.1f)
                                      : hsv(random.uniform(), random.range(0.6f, 0.95f), random.range(0.5f, 0.95f));
    const int kind = (r.index - 1) % 8;
    Canvas c(r.width, r.height);
    c.paint([&](int, int, float u, float v) {
        switch (kind) {
        // min keeps the index within the three colours should u ever round up to 1.
        case 0: return colours[std::min(2, int(u * 3.0f))];                                                      // vertical tricolour
        case 1: return colours[std::min(2, int(v * 3.0f))];                                                      // horizontal tricolour
        case 2: return (std::fabs(u - 0.36f) < 0.07f || std::fabs(v - 0.5f) < 0.09f) ? colours[1] : colours[0];  // cross
        case 3: return v < u * 0.75f ? colours[0] : colours[2];                                                  // diagonal
        // 1.33 allows for a flag about 4 units wide to 3 high, so the disc looks round there. The
        // lozenge below uses the same factor.
        case 4: return std::hypot((u - 0.5f) * 1.33f, v - 0.5f) < 0.25f ? colours[1] : colours[0];              // disc
        case 5: // a star in a canton over stripes
            if (u < 0.4f && v < 0.5f)
                return polygonDistance((u - 0.2f) * 8.0f, (v - 0.25f) * 6.0f, 5, 0.0f) < 1.0f ? colours[2] : colours[1];
            // Eight stripes: even ones, counted from 0 at the top, take colours[2] and odd ones
            // colours[0].
            return int(v * 8.0f) % 2 ? colours[0] : colours[2];
        case 6: return std::fabs(v - 0.5f) < 0.2f ? colours[1] : colours[0];                                    // band
        default: return std::fabs((u - 0.5f) * 1.33f) + std::fabs(v - 0.5f) < 0.35f ? colours[2] : colours[int(u * 2.0f) % 2]; // lozenge
        }
    });
    return c;
}

// Motifs multiplied into the picture: white leaves it alone.
Canvas motif(const TextureRequest &r, bool halloween)
{
    Random random(r.seed);
    Canvas c(r.width, r.height, grey(1.0f));
    const float W = float(r.width), H = float(r.height);
    if (halloween) {
        const Colour orange{1.0f, 0.55f, 0.15f};
        c.paint([&](int, int, float u, float v) {
            const float d = std::hypot(u - 0.5f, v - 0.5f);
            // White stays untouched up to 0.35 from the centre, and orange deepens towards the
            // corners, whose distance is about 0.71.
            return mix(grey(1.0f), Colour{1.0f, 0.75f, 0.45f}, smooth(0.35f, 0.75f, d));
        });
        // Three to seven things, beginning with a pumpkin and then alternating with bats.
        const int things = 3 + (r.index % 5);
        for (int i = 0; i < things; ++i) {
            const float x = random.range(0.1f, 0.9f) * W, y = random.range(0.1f, 0.9f) * H, s = random.range(0.04f, 0.1f) * W;
            if (i % 2 == 0) { // pumpkin
                // Three overlapping discs make the ribbed body. The eyes are laid over it and so
                // must come afterwards.
                for (int lobe = -1; lobe <= 1; ++lobe)
                    c.overDisc(x + float(lobe) * s * 0.45f, y, s * 0.6f, 2.0f, orange);
                c.overDisc(x - s * 0.3f, y - s * 0.15f, s * 0.12f, 1.0f, grey(0.1f));
                c.overDisc(x + s * 0.3f, y - s * 0.15f, s * 0.12f, 1.0f, grey(0.1f));
            } else { // bat
                c.overDisc(x, y, s * 0.2f, 1.5f, grey(0.08f));
                // Steps of 2 visit -1 and 1, the left and right wing, with three discs each. f % 2
                // lowers the first and third, which gives the wing its jagged line.
                for (int wing = -1; wing <= 1; wing += 2)
                    for (int f = 1; f <= 3; ++f)
                        c.overDisc(x + float(wing) * s * 0.25f * float(f), y - s * 0.1f + float(f % 2) * s * 0.1f, s * 0.18f, 1.5f, grey(0.08f));
            }
        }
        return c;
    }
    // Football: a ball in a corner, pitch lines and confetti.
    const float bx = (r.index % 2 ? 0.8f : 0.2f) * W, by = 0.75f * H, br = 0.14f * H;
    c.overDisc(bx, by, br, 2.0f, grey(0.97f));
    for (int i = 0; i < 5; ++i) {
        // Five patches 72 degrees apart around one in the centre, drawn after the white ball
        // because each disc covers what lies below it.
        const float a = float(i) * 2.0f * kPi / 5.0f + 0.3f;
        c.overDisc(bx + std::cos(a) * br * 0.62f, by + std::sin(a) * br * 0.62f, br * 0.2f, 1.5f, grey(0.15f));
    }
    c.overDisc(bx, by, br * 0.25f, 1.5f, grey(0.15f));
    // Confetti grows with the index, 70 pieces at 1, and stays in the upper 40 percent, clear of
    // the ball at 0.75 of the height.
    for (int i = 0; i < 60 + 10 * r.index; ++i)
        c.overDisc(random.range(0.0f, W), random.range(0.0f, H * 0.4f), random.range(2.0f, 6.0f), 1.0f,
                   hsv(random.uniform(), 0.8f, 0.95f));
    return c;
}

} // namespace

// Compares the whole prefix, including capitals, so both spellings of the aperture family have to
// be listed. The names must stay the same as those drawTexture tests for, or a family silently
// loses its entry here.
bool needsLosslessFile(const std::string &prefix)
{
    return prefix == "cubes" || prefix == "bubble" || prefix == "Staub" || prefix == "Bokeh" || prefix == "bokeh" ||
           prefix == "pbrush" || prefix == "Aquarell" || prefix == "snow" || prefix == "harmonic";
}

// The first matching prefix decides, and the comparison is exact apart from the puzzle family.
// Several prefixes share a painter and differ only in a flag. Painters expect an index of 1 or
// more, since many take (index - 1) as a position in a table.
Canvas drawTexture(const TextureRequest &r)
{
    const std::string &p = r.prefix;
    if (p == "structure") return glass(r);
    if (p == "cubes") return cubes(r);
    if (p == "Fabric") return fabric(r);
    if (p == "crack") return crack(r);
    if (p == "paper") return paper(r);
    if (p == "metal") return metal(r);
    // rfind with position 0 can only match at the start, so this accepts any prefix that begins
    // with "puzzle", with or without something after it.
    if (p.rfind("puzzle", 0) == 0) return puzzle(r);
    if (p == "bubble") return bubble(r);
    if (p == "linen") return linen(r);
    if (p == "wave") return waves(r);
    if (p == "pbrush") return brush(r, false);
    if (p == "chalk") return chalkGrain(r);
    if (p == "theme") return theme(r);
    if (p == "Aquarell") return brush(r, true);
    if (p == "harmonic") return harmonic(r);
    if (p == "flag") return flag(r);
    if (p == "motiv_") return motif(r, false);
    if (p == "hwmotiv") return motif(r, true);
    if (p == "lierr") return lightLeak(r);
    if (p == "stone") return stone(r);
    if (p == "Staub") return dust(r);
    if (p == "Bokeh" || p == "bokeh") return aperture(r);
    if (p == "light") return lightOverlay(r);
    if (p == "tone") return tone(r);
    if (p == "vignette") return vignette(r);
    if (p == "double") return doublePicture(r);
    if (p == "frame") return frame(r);
    if (p == "obscura") return obscura(r);
    if (p == "snow") return snow(r);
    if (p == "moon") return moon(r);
    if (p == "fog") return fog(r);
    if (p == "glow") return glowShape(r);
    if (p == "border") return lightBorder(r);
    if (p == "firework") return firework(r);
    if (p == "spot") return spot(r);
    if (p == "window") return lightWindow(r);
    if (p == "laser") return laser(r);
    // A family the generator does not know yet: a neutral grey.
    return Canvas(r.width, r.height, grey(0.5f));
}

} // namespace texgen
