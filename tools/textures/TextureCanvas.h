#pragma once
// The drawing kit of the texture generator: a float RGB canvas, a seeded
// random source, noise that tiles with the picture, and a few shapes. All of
// it is plain arithmetic on one thread, so that a picture depends only on its
// name and size, never on the machine's thread count.
#include <cmath>
#include <cstdint>
#include <vector>

namespace texgen {

struct Colour
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

inline Colour operator*(Colour c, float f) { return {c.r * f, c.g * f, c.b * f}; }
inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour mix(Colour a, Colour b, float t) { return a * (1.0f - t) + b * t; }
inline Colour grey(float v) { return {v, v, v}; }

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float smooth(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
inline float fract(float x) { return x - std::floor(x); }

// Hue in turns (0..1), saturation and value 0..1.
Colour hsv(float h, float s, float v);

// splitmix64: one stream per picture, seeded from its file name.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}
    std::uint64_t next();
    float uniform() { return float(next() >> 40) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t m_State;
};

std::uint64_t hashName(const char *text);

// Value noise on a lattice of `cells` x `cells` over the unit square that
// wraps at its edges, so a picture drawn from it tiles without a seam.
class PeriodicNoise
{
public:
    PeriodicNoise(std::uint64_t seed, int cells);
    // u, v in picture fractions (any real; the lattice wraps).
    float at(float u, float v) const;
    // Octaves of doubling frequency and halving weight, 0..1.
    static float fbm(const std::vector<PeriodicNoise> &octaves, float u, float v);
    static std::vector<PeriodicNoise> octaves(std::uint64_t seed, int firstCells, int count);

private:
    int m_Cells;
    std::vector<float> m_Lattice;
};

// Cell noise over the unit square with `cells` x `cells` jittered feature
// points, wrapping at the edges: distances (in cell units) to the nearest and
// second nearest point, and an id of the nearest cell.
struct CellHit
{
    float d1 = 0.0f, d2 = 0.0f;
    std::uint32_t id = 0;
};
class PeriodicCells
{
public:
    PeriodicCells(std::uint64_t seed, int cells, float jitter);
    CellHit at(float u, float v) const;

private:
    int m_Cells;
    std::vector<float> m_Points; // x, y per cell in cell units
};

class Canvas
{
public:
    Canvas(int width, int height, Colour fill = {});
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    Colour get(int x, int y) const;
    void set(int x, int y, Colour c);
    void add(int x, int y, Colour c);
    // Calls f(x, y, u, v) -> Colour for every pixel (u, v the pixel centre in
    // picture fractions) and stores the result.
    template <class F> void paint(F f)
    {
        for (int y = 0; y < m_Height; ++y) {
            const float v = (float(y) + 0.5f) / float(m_Height);
            for (int x = 0; x < m_Width; ++x)
                set(x, y, f(x, y, (float(x) + 0.5f) / float(m_Width), v));
        }
    }
    // A soft disc of the given colour added to or laid over the picture.
    void addDisc(float cx, float cy, float radius, float softness, Colour c) { disc(cx, cy, radius, softness, c, false); }
    void overDisc(float cx, float cy, float radius, float softness, Colour c) { disc(cx, cy, radius, softness, c, true); }
    // A soft line from (x0, y0) to (x1, y1), added.
    void addLine(float x0, float y0, float x1, float y1, float width, Colour c);
    // A box blur of the given radius in pixels, run twice (close to a Gauss).
    void blur(int radius, bool wrap);
    bool isGrey() const;
    const std::vector<float> &data() const { return m_Data; }

private:
    void disc(float cx, float cy, float radius, float softness, Colour c, bool over);

    int m_Width, m_Height;
    std::vector<float> m_Data;
};

} // namespace texgen
