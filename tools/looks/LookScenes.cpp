#include "tools/looks/LookScenes.h"

#include "tools/textures/TextureCanvas.h"

#include <algorithm>
#include <cmath>

namespace Looks {

namespace {
namespace scenes {

using texgen::clamp01;
using texgen::Colour;
using texgen::mix;
using texgen::PeriodicNoise;
using texgen::smooth;

constexpr float kPi = 3.14159265f;

// Linear light to the sRGB curve, then to 16 bits.
std::uint16_t encode(float linear)
{
    const float v = clamp01(linear);
    const float s = v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
    return std::uint16_t(std::lround(clamp01(s) * 65535.0f));
}

float decode(float srgb) { return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f); }
Colour fromSrgb(int r, int g, int b) { return {decode(float(r) / 255.0f), decode(float(g) / 255.0f), decode(float(b) / 255.0f)}; }

// A scene painted in linear light: f(u, v) for the pixel centre in picture
// fractions, with a little fixed sensor noise as a camera leaves it.
template <class F> SScene paintScene(const char *key, const char *title, int w, int h, std::uint64_t seed, F f)
{
    SScene s;
    s.key = QLatin1String(key);
    s.title = QString::fromUtf8(title);
    s.width = w;
    s.height = h;
    s.pixels.resize(std::size_t(w) * std::size_t(h) * 3);
    texgen::Random noise(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c = f((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h));
            const float grain = 1.0f + (noise.uniform() - 0.5f) * 0.02f;
            std::uint16_t *p = &s.pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
            p[0] = encode(c.r * grain);
            p[1] = encode(c.g * grain);
            p[2] = encode(c.b * grain);
        }
    return s;
}

// A room lit by one bright window: deep shadows under the furniture, a sunlit
// patch on the floor and the sky outside close to full scale.
SScene interior(int w, int h)
{
    const auto grain = PeriodicNoise::octaves(11, 6, 4);
    return paintScene("interior", "Innenraum (HDR)", w, h, 101, [&](float u, float v) {
        const float wood = PeriodicNoise::fbm(grain, u * 0.2f, v * 6.0f);
        // Window: right of the middle, with a cross of dark bars.
        const bool inWindow = u > 0.58f && u < 0.86f && v > 0.16f && v < 0.58f;
        if (inWindow) {
            const bool bar = std::fabs(u - 0.72f) < 0.008f || std::fabs(v - 0.37f) < 0.01f;
            if (bar)
                return Colour{0.05f, 0.045f, 0.04f};
            const float cloud = smooth(0.5f, 0.7f, PeriodicNoise::fbm(grain, u * 2.0f, v * 2.0f));
            return mix(Colour{0.55f, 0.72f, 0.92f}, Colour{0.93f, 0.93f, 0.93f}, cloud);
        }
        const float toWindow = std::hypot((u - 0.72f) * 1.2f, v - 0.37f);
        const float light = 0.012f + 0.5f * std::exp(-toWindow * toWindow / 0.08f);
        if (v > 0.72f) { // floor boards with a sunlit patch
            const float patch = smooth(0.1f, 0.0f, std::fabs(u - 0.6f - (v - 0.72f) * 0.6f) - 0.12f) * smooth(0.98f, 0.8f, v);
            const Colour boards = mix(Colour{0.22f, 0.11f, 0.05f}, Colour{0.35f, 0.19f, 0.08f}, wood);
            return boards * (0.06f + 0.4f * light + 1.4f * patch);
        }
        // A dark cabinet in the left shadow and a lamp with a warm glow.
        if (u > 0.08f && u < 0.3f && v > 0.45f && v <= 0.72f)
            return Colour{0.012f, 0.009f, 0.007f} * (1.0f + wood);
        const float lamp = std::exp(-((u - 0.42f) * (u - 0.42f) + (v - 0.3f) * (v - 0.3f)) / 0.0012f);
        const Colour wall = Colour{0.62f, 0.52f, 0.4f} * light;
        return wall + Colour{1.0f, 0.7f, 0.35f} * (lamp * 0.6f);
    });
}

// Sky with clouds over hills, a lake and a meadow with flowers.
SScene landscape(int w, int h)
{
    const auto clouds = PeriodicNoise::octaves(21, 3, 6);
    const auto hills = PeriodicNoise::octaves(22, 2, 5);
    const auto grass = PeriodicNoise::octaves(23, 24, 4);
    return paintScene("landscape", "Landschaft", w, h, 102, [&](float u, float v) {
        const float horizon = 0.5f;
        const float ridge = 0.42f + 0.08f * PeriodicNoise::fbm(hills, u, 0.3f);
        const float near = 0.55f + 0.05f * PeriodicNoise::fbm(hills, u * 2.0f, 0.7f);
        if (v < ridge) {
            const Colour zenith{0.04f, 0.13f, 0.42f}, low{0.45f, 0.58f, 0.78f};
            Colour sky = mix(zenith, low, std::pow(v / ridge, 1.5f));
            const float cloud = smooth(0.48f, 0.72f, PeriodicNoise::fbm(clouds, u * 1.5f, v * 2.5f));
            sky = mix(sky, Colour{0.85f, 0.85f, 0.87f} * (0.8f + 0.2f * (1.0f - v)), cloud);
            const float sun = std::exp(-((u - 0.8f) * (u - 0.8f) + (v - 0.12f) * (v - 0.12f)) / 0.004f);
            return sky + Colour{0.9f, 0.8f, 0.55f} * (sun * 0.6f);
        }
        if (v < horizon) // distant hills in haze
            return mix(Colour{0.12f, 0.2f, 0.3f}, Colour{0.4f, 0.5f, 0.62f}, 0.5f * PeriodicNoise::fbm(hills, u * 4.0f, v * 4.0f));
        if (v < near) { // a lake mirroring the sky, darker
            const float ripple = 0.9f + 0.1f * std::sin(v * 400.0f + PeriodicNoise::fbm(grass, u, v) * 6.0f);
            return Colour{0.08f, 0.16f, 0.3f} * ripple;
        }
        const float g = PeriodicNoise::fbm(grass, u, v * 0.5f);
        Colour meadow = mix(Colour{0.04f, 0.12f, 0.015f}, Colour{0.25f, 0.38f, 0.05f}, g);
        const float flower = PeriodicNoise::fbm(grass, u * 3.0f + 0.5f, v * 3.0f);
        if (flower > 0.72f)
            meadow = (int(u * 97.0f) % 2) ? Colour{0.7f, 0.05f, 0.03f} : Colour{0.8f, 0.6f, 0.02f};
        return meadow * (0.6f + 0.6f * (v - near) / (1.0f - near));
    });
}

struct SPatchGrid
{
    int columns, rows;
    float left, top, right, bottom, gap;
    QRect patch(int w, int h, int c, int r, float inner) const
    {
        const float cw = (right - left) / float(columns), ch = (bottom - top) / float(rows);
        const float x0 = left + float(c) * cw + gap * 0.5f, y0 = top + float(r) * ch + gap * 0.5f;
        const float pw = cw - gap, ph = ch - gap;
        const float ix = x0 + pw * (1.0f - inner) * 0.5f, iy = y0 + ph * (1.0f - inner) * 0.5f;
        return QRect(int(std::ceil(ix * float(w))), int(std::ceil(iy * float(h))), std::max(1, int(pw * inner * float(w))),
                     std::max(1, int(ph * inner * float(h))));
    }
    // Which patch (column, row) the point lies on, or false on the gaps.
    bool at(float u, float v, int &c, int &r) const
    {
        if (u < left || u >= right || v < top || v >= bottom)
            return false;
        const float cw = (right - left) / float(columns), ch = (bottom - top) / float(rows);
        c = int((u - left) / cw);
        r = int((v - top) / ch);
        const float fu = u - left - float(c) * cw, fv = v - top - float(r) * ch;
        return fu > gap * 0.5f && fu < cw - gap * 0.5f && fv > gap * 0.5f && fv < ch - gap * 0.5f;
    }
};

// The greys of both charts, light to dark (sRGB values of our own choice,
// clear of full black and white).
const int kGreys[6] = {236, 196, 158, 121, 86, 52};

// Eighteen colour patches in three rows over a row of six greys, whose
// inner parts are the scene's grey patches; `mottle` gives each colour patch
// a slight unevenness, as skin has.
SScene patchChart(const char *key, const char *title, int w, int h, std::uint64_t seed, const int (&colours)[18][3],
                  const Colour &background, bool mottle)
{
    const SPatchGrid grid{6, 4, 0.04f, 0.05f, 0.96f, 0.95f, 0.025f};
    const auto unevenness = PeriodicNoise::octaves(seed, 24, 3);
    SScene s = paintScene(key, title, w, h, seed, [&](float u, float v) {
        int c = 0, r = 0;
        if (!grid.at(u, v, c, r))
            return background;
        if (r == 3)
            return fromSrgb(kGreys[c], kGreys[c], kGreys[c]);
        const int *t = colours[r * 6 + c];
        const float f = mottle ? 0.97f + 0.06f * PeriodicNoise::fbm(unevenness, u, v) : 1.0f;
        return fromSrgb(t[0], t[1], t[2]) * f;
    });
    for (int c = 0; c < 6; ++c)
        s.neutralPatches.push_back(grid.patch(w, h, c, 3, 0.6f));
    return s;
}

// Eighteen skin tones, light to deep.
SScene skinChart(int w, int h)
{
    static const int tones[18][3] = {
        {246, 218, 200}, {240, 206, 184}, {234, 196, 170}, {228, 186, 160}, {224, 176, 146}, {216, 168, 130},
        {206, 156, 124}, {198, 142, 106}, {188, 136, 100}, {176, 122, 88},  {164, 112, 80},  {150, 100, 70},
        {136, 90, 62},   {120, 78, 54},   {104, 68, 48},   {90, 58, 42},    {74, 48, 36},    {60, 40, 32},
    };
    return patchChart("skin", "Hauttöne", w, h, 103, tones, fromSrgb(40, 40, 40), true);
}

// Night street: dark sky, buildings with lit windows, street lights with
// halos, a neon sign and stars.
SScene night(int w, int h)
{
    const auto sky = PeriodicNoise::octaves(41, 3, 4);
    texgen::Random random(42);
    struct Lamp { float x, y; };
    std::vector<Lamp> lamps;
    for (int i = 0; i < 5; ++i)
        lamps.push_back({0.1f + 0.2f * float(i), 0.5f + random.range(-0.02f, 0.02f)});
    return paintScene("night", "Nacht", w, h, 104, [&](float u, float v) {
        Colour c;
        const float roof = 0.3f + 0.15f * std::fabs(std::sin(std::floor(u * 9.0f) * 2.7f));
        if (v < roof) {
            c = mix(Colour{0.004f, 0.006f, 0.02f}, Colour{0.03f, 0.02f, 0.05f}, v / roof);
            c = c * (0.8f + 0.4f * PeriodicNoise::fbm(sky, u, v));
            if (std::fmod(std::floor(u * float(w)) * 7.0f + std::floor(v * float(h)) * 13.0f, 211.0f) < 0.6f)
                c = Colour{0.5f, 0.5f, 0.55f}; // a star
        } else if (v < 0.62f) {
            c = Colour{0.006f, 0.006f, 0.008f};
            const float wx = std::fmod(u * 60.0f, 1.0f), wy = std::fmod(v * 40.0f, 1.0f);
            const bool lit = std::sin(std::floor(u * 60.0f) * 12.9898f + std::floor(v * 40.0f) * 78.233f) > 0.3f;
            if (wx > 0.3f && wx < 0.75f && wy > 0.3f && wy < 0.75f && lit)
                c = Colour{0.55f, 0.38f, 0.12f};
            // A neon sign on the front of one house.
            if (u > 0.62f && u < 0.82f && std::fabs(v - 0.42f) < 0.015f)
                c = Colour{0.6f, 0.02f, 0.35f};
            if (u > 0.62f && u < 0.82f && std::fabs(v - 0.46f) < 0.01f)
                c = Colour{0.02f, 0.45f, 0.55f};
        } else { // wet street mirroring the lights
            c = Colour{0.01f, 0.01f, 0.012f} * (1.0f + 2.0f * std::exp(-std::pow((v - 0.62f) * 12.0f, 2.0f)));
        }
        for (const Lamp &l : lamps) {
            const float d2 = (u - l.x) * (u - l.x) * 2.25f + (v - l.y) * (v - l.y);
            c = c + Colour{1.0f, 0.75f, 0.4f} * (0.9f * std::exp(-d2 / 0.00004f) + 0.12f * std::exp(-d2 / 0.004f));
            if (v > 0.62f) // the lamp's streak on the street
                c = c + Colour{1.0f, 0.7f, 0.35f} * (0.1f * std::exp(-(u - l.x) * (u - l.x) / 0.0002f) * (1.0f - v));
        }
        return c;
    });
}

// Fog: soft layers of trees fading into a grey sky, all in a narrow range.
SScene fog(int w, int h)
{
    const auto shapes = PeriodicNoise::octaves(51, 6, 4);
    return paintScene("fog", "Nebel", w, h, 105, [&](float u, float v) {
        const Colour air{0.42f, 0.45f, 0.48f};
        Colour c = mix(air * 1.15f, air, v);
        for (int layer = 0; layer < 3; ++layer) {
            const float base = 0.45f + 0.12f * float(layer);
            const float top = base - 0.2f * PeriodicNoise::fbm(shapes, u * (2.0f + float(layer)), 0.1f * float(layer));
            if (v > top) {
                const float haze = 0.55f - 0.15f * float(layer);
                c = mix(Colour{0.16f, 0.18f, 0.15f}, air, haze);
            }
        }
        if (v > 0.82f) // a pale path in the grass
            c = mix(c, Colour{0.5f, 0.48f, 0.42f}, smooth(0.08f, 0.0f, std::fabs(u - 0.5f - (v - 0.82f) * 0.8f)));
        return c;
    });
}

// A chart of our own: saturated and natural colours.
SScene colourChart(int w, int h)
{
    static const int colours[18][3] = {
        {200, 30, 35},   {232, 120, 20}, {236, 206, 30}, {40, 150, 60},  {30, 160, 180}, {35, 70, 170},
        {180, 40, 140},  {110, 60, 160}, {95, 155, 220}, {90, 110, 50},  {205, 150, 125}, {120, 80, 60},
        {220, 150, 150}, {160, 200, 140}, {150, 170, 210}, {200, 190, 140}, {130, 150, 150}, {170, 120, 170},
    };
    return patchChart("chart", "Farbtafel", w, h, 106, colours, fromSrgb(30, 30, 30), false);
}

// The pictures on which whole classes of photos fail a look, drawn so that
// the gates see them at any size: a grey disc on black (a museum object, the
// moon under a black sky), a dim figure on a dark ground (a statue in a dark
// hall) and a white sign with black lettering (white paper, snow).

// A grey disc, lit a little from the left and darker towards its rim, with
// a faint mottle, on a black ground that holds a camera's noise in its
// first display level, each channel on its own and red a little above the
// others (at level 1 on 40, 10 and 10 % of the pixels), as an 8-bit photo
// of a black sky or surround keeps it.
SScene discOnBlack(int w, int h)
{
    const auto mottle = PeriodicNoise::octaves(61, 8, 4);
    const float aspect = float(w) / float(h);
    texgen::Random noise(71);
    const auto code = [](float level) { return decode(level / 255.0f); };
    return paintScene("disc on black", "Scheibe auf Schwarz", w, h, 107, [&](float u, float v) {
        const float x = (u - 0.5f) * aspect, y = v - 0.5f;
        const float r = std::hypot(x, y) / 0.16f;
        const auto level = [&](float share) { return code(noise.uniform() < share ? 1.0f : 0.0f); };
        const Colour ground{level(0.05f), level(0.01f), level(0.01f)};
        if (r >= 1.0f)
            return ground;
        const float limb = std::sqrt(1.0f - r * r);
        const float light = (0.55f + 0.45f * limb) * (1.0f - 0.25f * x / 0.16f);
        const float spot = 0.85f + 0.3f * PeriodicNoise::fbm(mottle, u, v);
        return mix(ground, Colour{0.3f, 0.29f, 0.27f} * (light * spot), smooth(1.0f, 0.985f, r));
    });
}

// A standing grey figure, body and head, shaded softly from a dim light
// above and fading into a nearly black ground without an edge, as a statue
// in a dark hall or a nebula on black: a smooth picture of low tones.
SScene dimFigure(int w, int h)
{
    const float aspect = float(w) / float(h);
    return paintScene("dim figure", "Dunkle Figur", w, h, 108, [&](float u, float v) {
        const float x = (u - 0.5f) * aspect;
        const float body = std::exp(-(x * x / 0.03f + (v - 0.62f) * (v - 0.62f) / 0.09f));
        const float head = std::exp(-(x * x + (v - 0.22f) * (v - 0.22f)) / 0.008f);
        const float light = 0.4f * std::max(body, head) * (1.2f - 0.5f * v);
        return texgen::grey(0.0004f + 0.0004f * v + light);
    });
}

// White paper with rows of black letters (bars of strokes) and a black frame.
SScene whiteSign(int w, int h)
{
    return paintScene("white sign", "Weißes Schild", w, h, 109, [&](float u, float v) {
        const Colour paper{0.86f, 0.87f, 0.86f}, ink{0.02f, 0.02f, 0.025f};
        if (u < 0.03f || u > 0.97f || v < 0.045f || v > 0.955f)
            return ink;
        for (int row = 0; row < 3; ++row) {
            const float top = 0.2f + 0.24f * float(row);
            if (v > top && v < top + 0.12f && u > 0.12f && u < 0.88f) {
                const float stroke = std::fmod((u - 0.12f) * 40.0f, 1.0f);
                const bool gap = std::fmod(std::floor((u - 0.12f) * 40.0f), 7.0f) == 6.0f;
                if (!gap && stroke < 0.35f)
                    return ink;
            }
        }
        return paper;
    });
}

} // namespace scenes
} // namespace

std::vector<SScene> ReferenceScenes(int width, int height)
{
    return {scenes::interior(width, height), scenes::landscape(width, height), scenes::skinChart(width, height),
            scenes::night(width, height),    scenes::fog(width, height),       scenes::colourChart(width, height)};
}

std::vector<SScene> GateScenes(int width, int height)
{
    return {scenes::discOnBlack(width, height), scenes::dimFigure(width, height), scenes::whiteSign(width, height)};
}

} // namespace Looks
