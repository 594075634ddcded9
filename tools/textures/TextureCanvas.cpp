/*
 * Makes the raw material of generated pictures: seeded random numbers, noise and cell patterns
 * that repeat at the picture's edges, and a float RGB pixel buffer with soft shapes, blur and a
 * grey test. A name hash can serve as the seed; a noise object draws its whole table from that
 * seed when built, so later lookups change no state and may come in any order. Colours are not
 * clamped here, so added light can pass 1. Pixel access does no bounds check; the shapes clip
 * their own loops to the canvas.
 */
#include "tools/textures/TextureCanvas.h"

#include <algorithm>

namespace texgen {

Colour hsv(float h, float s, float v)
{
    // Taking the fraction first lets hue run past a turn or below zero: -0.25 becomes 0.75, then
    // 4.5, which is sector 4 with f = 0.5. The % 6 catches a tiny negative hue whose fraction
    // rounds up to 1.0, sending it to sector 0 (red).
    h = fract(h) * 6.0f;
    const int i = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

std::uint64_t Random::next()
{
    // Only this addition changes the state; the mixing below works on a copy. Each draw advances
    // the stream, so adding or reordering draws changes every value after them.
    std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t hashName(const char *text)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const char *p = text; *p; ++p) {
        // The unsigned cast keeps bytes above 127 from sign-extending, so a name hashes alike
        // whether char is signed or not.
        h ^= std::uint64_t(static_cast<unsigned char>(*p));
        h *= 1099511628211ull;
    }
    return h;
}

PeriodicNoise::PeriodicNoise(std::uint64_t seed, int cells) : m_Cells(std::max(1, cells))
{
    Random random(seed);
    m_Lattice.resize(std::size_t(m_Cells) * std::size_t(m_Cells));
    for (float &value : m_Lattice)
        value = random.uniform();
}

float PeriodicNoise::at(float u, float v) const
{
    const float fx = u * float(m_Cells), fy = v * float(m_Cells);
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    // Easing the fractions flattens the slope at the lattice lines, which hides the grid; 0.6
    // becomes 0.648.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const auto wrap = [this](float c) {
        // fmod keeps the sign, so with 4 cells -1 stays -1 and is then lifted to 3.
        int i = int(std::fmod(c, float(m_Cells)));
        return i < 0 ? i + m_Cells : i;
    };
    const int x0 = wrap(x0f), y0 = wrap(y0f);
    // The last column blends towards column 0, and the last row towards row 0; this closes the
    // seam.
    const int x1 = (x0 + 1) % m_Cells, y1 = (y0 + 1) % m_Cells;
    const float *row0 = &m_Lattice[std::size_t(y0) * std::size_t(m_Cells)];
    const float *row1 = &m_Lattice[std::size_t(y1) * std::size_t(m_Cells)];
    const float a = row0[x0] + (row0[x1] - row0[x0]) * tx;
    const float b = row1[x0] + (row1[x1] - row1[x0]) * tx;
    return a + (b - a) * ty;
}

std::vector<PeriodicNoise> PeriodicNoise::octaves(std::uint64_t seed, int firstCells, int count)
{
    std::vector<PeriodicNoise> list;
    // Each octave gets its own seed, so the layers don't repeat one lattice. Doubling a whole cell
    // count (4, 8, 16) keeps every octave tiling.
    for (int o = 0; o < count; ++o)
        list.emplace_back(seed + std::uint64_t(o) * 7919u, firstCells << o);
    return list;
}

float PeriodicNoise::fbm(const std::vector<PeriodicNoise> &octaves, float u, float v)
{
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (const PeriodicNoise &n : octaves) {
        sum += n.at(u, v) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the weights used (1.75 for three octaves) keeps the result in the lattice's
    // range; an empty list gives 0.
    return total > 0.0f ? sum / total : 0.0f;
}

PeriodicCells::PeriodicCells(std::uint64_t seed, int cells, float jitter) : m_Cells(std::max(1, cells))
{
    Random random(seed);
    m_Points.resize(std::size_t(m_Cells) * std::size_t(m_Cells) * 2);
    for (int j = 0; j < m_Cells; ++j)
        for (int i = 0; i < m_Cells; ++i) {
            float *p = &m_Points[(std::size_t(j) * std::size_t(m_Cells) + std::size_t(i)) * 2];
            // Jitter 0 leaves the point at the cell centre, and 1 spreads it over the whole cell.
            p[0] = float(i) + 0.5f + (random.uniform() - 0.5f) * jitter;
            p[1] = float(j) + 0.5f + (random.uniform() - 0.5f) * jitter;
        }
}

CellHit PeriodicCells::at(float u, float v) const
{
    const float fx = u * float(m_Cells), fy = v * float(m_Cells);
    const int cx = int(std::floor(fx)), cy = int(std::floor(fy));
    CellHit hit;
    hit.d1 = hit.d2 = 1.0e9f;
    // Two rings of neighbours are searched because a jittered second nearest point can lie beyond
    // the adjacent cells.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int gx = cx + dx, gy = cy + dy;
            const int ix = ((gx % m_Cells) + m_Cells) % m_Cells, iy = ((gy % m_Cells) + m_Cells) % m_Cells;
            const float *p = &m_Points[(std::size_t(iy) * std::size_t(m_Cells) + std::size_t(ix)) * 2];
            // The stored point is moved to the copy of its cell being visited. With 4 cells, gx =
            // -1 reads cell 3, and a point at 3.5 lands at -0.5.
            const float px = p[0] + float(gx - ix), py = p[1] + float(gy - iy);
            const float d = std::hypot(px - fx, py - fy);
            if (d < hit.d1) {
                hit.d2 = hit.d1;
                hit.d1 = d;
                // The id comes from the wrapped cell, so a cell cut by the picture's edge has the
                // same id on both sides.
                hit.id = std::uint32_t(iy * m_Cells + ix);
            } else if (d < hit.d2) {
                hit.d2 = d;
            }
        }
    return hit;
}

Canvas::Canvas(int width, int height, Colour fill)
    : m_Width(width), m_Height(height), m_Data(std::size_t(width) * std::size_t(height) * 3)
{
    for (std::size_t i = 0; i < m_Data.size(); i += 3) {
        m_Data[i] = fill.r;
        m_Data[i + 1] = fill.g;
        m_Data[i + 2] = fill.b;
    }
}

Colour Canvas::get(int x, int y) const
{
    const float *p = &m_Data[(std::size_t(y) * std::size_t(m_Width) + std::size_t(x)) * 3];
    return {p[0], p[1], p[2]};
}

void Canvas::set(int x, int y, Colour c)
{
    float *p = &m_Data[(std::size_t(y) * std::size_t(m_Width) + std::size_t(x)) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

void Canvas::add(int x, int y, Colour c)
{
    float *p = &m_Data[(std::size_t(y) * std::size_t(m_Width) + std::size_t(x)) * 3];
    p[0] += c.r;
    p[1] += c.g;
    p[2] += c.b;
}

void Canvas::disc(float cx, float cy, float radius, float softness, Colour c, bool over)
{
    const float reach = radius + softness + 1.0f;
    const int x0 = std::max(0, int(cx - reach)), x1 = std::min(m_Width - 1, int(cx + reach));
    const int y0 = std::max(0, int(cy - reach)), y1 = std::min(m_Height - 1, int(cy + reach));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // The edge is centred on the radius: with radius 10 and softness 2 the weight is 1 up
            // to 8, 0.5 at 10 and 0 from 12.
            const float w = 1.0f - smooth(radius - softness, radius + softness, d);
            // Written as a negation so that a NaN weight is skipped too; softness 0 gives 0/0 for
            // a pixel exactly at the radius.
            if (!(w > 0.0f))
                continue;
            if (over)
                set(x, y, mix(get(x, y), c, w));
            else
                add(x, y, c * w);
        }
}

void Canvas::addLine(float x0, float y0, float x1, float y1, float width, Colour c)
{
    const float reach = width + 1.0f;
    const int bx0 = std::max(0, int(std::min(x0, x1) - reach)), bx1 = std::min(m_Width - 1, int(std::max(x0, x1) + reach));
    const int by0 = std::max(0, int(std::min(y0, y1) - reach)), by1 = std::min(m_Height - 1, int(std::max(y0, y1) + reach));
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor avoids dividing by zero when both ends coincide; the line then draws as a round
    // dot.
    const float len2 = std::max(dx * dx + dy * dy, 1.0e-6f);
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            const float px = float(x) + 0.5f - x0, py = float(y) + 0.5f - y0;
            // Clamping the projection to the segment measures pixels beyond an end from that end,
            // giving round caps.
            const float t = clamp01((px * dx + py * dy) / len2);
            const float d = std::hypot(px - t * dx, py - t * dy);
            const float w = 1.0f - smooth(0.0f, width, d);
            if (w > 0.0f)
                add(x, y, c * w);
        }
}

void Canvas::blur(int radius, bool wrap)
{
    if (radius < 1)
        return;
    std::vector<float> tmp(m_Data.size());
    const auto pass = [&](const std::vector<float> &src, std::vector<float> &dst, bool horizontal) {
        const int n = horizontal ? m_Width : m_Height, lines = horizontal ? m_Height : m_Width;
        const float norm = 1.0f / float(2 * radius + 1);
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int i) {
                    if (wrap)
                        i = ((i % n) + n) % n;
                    else
                        i = std::clamp(i, 0, n - 1);
                    const std::size_t p = horizontal ? std::size_t(l) * std::size_t(m_Width) + std::size_t(i)
                                                     : std::size_t(i) * std::size_t(m_Width) + std::size_t(l);
                    return src[p * 3 + std::size_t(c)];
                };
                double sum = 0.0;
                // Fills the window for pixel 0, including samples beyond the edge, which wrap
                // round or repeat the border pixel.
                for (int k = -radius; k <= radius; ++k)
                    sum += at(k);
                for (int i = 0; i < n; ++i) {
                    const std::size_t p = horizontal ? std::size_t(l) * std::size_t(m_Width) + std::size_t(i)
                                                     : std::size_t(i) * std::size_t(m_Width) + std::size_t(l);
                    dst[p * 3 + std::size_t(c)] = float(sum) * norm;
                    // Slides the window one pixel, so the cost doesn't grow with the radius. It
                    // still needs the unblurred samples behind it, hence separate source and
                    // target buffers.
                    sum += at(i + radius + 1) - at(i - radius);
                }
            }
    };
    // Each round goes through tmp and back, so the result always ends in m_Data.
    for (int round = 0; round < 2; ++round) {
        pass(m_Data, tmp, true);
        pass(tmp, m_Data, false);
    }
}

bool Canvas::isGrey() const
{
    // Red and blue are each compared with green, with a small tolerance for float rounding.
    for (std::size_t i = 0; i < m_Data.size(); i += 3)
        if (std::fabs(m_Data[i] - m_Data[i + 1]) > 1.0e-4f || std::fabs(m_Data[i + 2] - m_Data[i + 1]) > 1.0e-4f)
            return false;
    return true;
}

} // namespace texgen
