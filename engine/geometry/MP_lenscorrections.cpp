// Perspective and lens corrections.
#include "engine/geometry/MP_geometry.h"
#include "engine/geometry/MP_geometryprepare.h"

#include <cmath>

namespace {
namespace mplens {

using namespace mp_geometry;

// Computes, for each destination pixel, where in the source to read, to bend a picture by
// trapezoid, perspective or lens strength or to spread its colour channels. Each entry point
// passes an operator struct and the one shared state to mp_geometry::run. The struct's prepare
// turns parameter rows into the state's letters, which mean something else for each operator, and
// the per-pixel methods only read them. Trapez and Perspective give MappedEffect a position map,
// while the other two sample the source themselves through bilinear14. Because the state is
// shared, two of these operators must not run at the same time.
GeoState s_state;

// One trapezoid bend: coordinate a on an axis of length A is bent by t
// (-1..1), then coordinate b across it (length B) is drawn towards the
// middle by as much.
inline void trapezBend(float t, float &a, float A, float &b, float B)
{
    if (t < 0.0f) {
        // Both ends stay put and only the inside moves: at t = -1 the start gives 2 / 2 - 1 = 0,
        // the end 2 / 1 - 1 = 1 and the middle 2 / 1.5 - 1 = 1/3. The weights -t and t + 1 blend
        // this curve with the unbent coordinate.
        a = (2.0f / (2.0f - a / A) - 1.0f) * (-t) * A + (t + 1.0f) * a;
        // Uses the bent a, so it has to follow the line above. At t = -1 and a = 0 the margin q is
        // B / 4 and b = 0..B lands on B / 4..3B / 4; at a = A the margin is 0 and b is unchanged.
        const float q = (1.0f - a / A) * (B * 0.25f * (-t));
        b = q + (B - 2.0f * q) * (b / B);
    } else if (t > 0.0f) {
        // Mirrors the other branch: at t = 1 the middle moves to 2/3, and the margin grows towards
        // the far end.
        a = (1.0f - (2.0f / (a / A + 1.0f) - 1.0f)) * t * A + (1.0f - t) * a;
        const float q = B * 0.25f * t * (a / A);
        b = q + (B - 2.0f * q) * (b / B);
    }
}

// One trapezoid squeeze: coordinate a on an axis of length A drawn towards
// its far end (s < 0) or its start (s > 0) by half of |s|.
inline float trapezSqueeze(float s, float a, float A)
{
    // At s = -1 the range 0..A becomes A / 2..A, at s = 1 it becomes 0..A / 2.
    if (s < 0.0f)
        return A - (1.0f - (-s) * 0.5f) * (A - a);
    if (s > 0.0f)
        return a * (1.0f - s * 0.5f);
    return a;
}

// Trapez: a = tv, b = th, c = sv, d = sh (each -1..1).
struct TrapezMap {
    static void map(const GeoState &st, int px, int py, float &sx, float &sy)
    {
        const float W = float(st.width), H = float(st.height);
        float x = float(px), y = float(py);
        // The second bend works on what the first left in x and y, so the order of the two calls
        // matters once both strengths are set.
        trapezBend(st.a, y, H, x, W);
        trapezBend(st.b, x, W, y, H);
        sx = trapezSqueeze(st.d, x, W);
        sy = trapezSqueeze(st.c, y, H);
    }
};
struct Trapez : MappedEffect<TrapezMap> {
    static void prepare(GeoState &st)
    {
        // A row value of 0.5 becomes 0, which leaves the coordinates unchanged; 0.75 becomes 0.5
        // and 0 becomes -1.
        st.a = (pos(st.params, 0) - 0.5f) * 2.0f;
        st.b = (pos(st.params, 1) - 0.5f) * 2.0f;
        st.c = (pos(st.params, 2) - 0.5f) * 2.0f;
        st.d = (pos(st.params, 3) - 0.5f) * 2.0f;
    }
};

// Perspective: a = kv, b = kh, c = 1 / (zoom + 1).
struct PerspectiveMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float W = float(st.width), H = float(st.height);
        float m = (float(y) - st.cy) * st.c + st.cy;
        // Taken before m is moved, because the same o scales the offsets on both axes. With st.a =
        // 0.5 and a row H / 2 below the centre, o = log(1.25) = 0.223, so both offsets shrink to
        // about 78 %. The argument of the logarithm must stay above 0.
        const float o = std::log(st.a * (m - st.cy) / H + 1.0f);
        m = m - (m - st.cy) * o;
        float u = (float(x) - st.cx) * st.c + st.cx;
        u = u - (u - st.cx) * o;
        // The second tilt starts from the column the first one has already moved, and again acts
        // on both axes.
        const float A = std::log(st.b * (u - st.cx) / W + 1.0f);
        sx = u - (u - st.cx) * A;
        sy = m - (m - st.cy) * A;
    }
};
struct Perspective : MappedEffect<PerspectiveMap> {
    static void prepare(GeoState &st)
    {
        st.a = 0.5f - pos(st.params, 0);
        st.b = 0.5f - pos(st.params, 1);
        st.c = inverseZoom(st, 2);
        setCentre(st, 3);
    }
};

// 14-bit bilinear value of channel k at (sx, sy), the first neighbour inside
// the image and the second clamped to the last column and row.
inline int bilinear14(const GeoState &st, float sx, float sy, int k)
{
    const int x0 = int(sx), y0 = int(sy);
    const int x1 = MP_min(x0 + 1, st.width - 1), y1 = MP_min(y0 + 1, st.height - 1);
    const int fx = int((sx - float(x0)) * 16384.0f), fy = int((sy - float(y0)) * 16384.0f);
    const std::size_t w = std::size_t(st.width);
    const unsigned short *s = st.source;
    const int p00 = s[(std::size_t(y0) * w + std::size_t(x0)) * 3 + k];
    const int p10 = s[(std::size_t(y1) * w + std::size_t(x0)) * 3 + k];
    const int p01 = s[(std::size_t(y0) * w + std::size_t(x1)) * 3 + k];
    const int p11 = s[(std::size_t(y1) * w + std::size_t(x1)) * 3 + k];
    // The weights add up to 16384, so the sum is at most 65535 * 16384 and fits a signed 32-bit
    // int. Values 1000 and 2000 with fy = 4096 give 20480000 >> 14 = 1250.
    const int a = (p00 * (16384 - fy) + p10 * fy) >> 14;
    const int b = (p01 * (16384 - fy) + p11 * fy) >> 14;
    return (a * (16384 - fx) + b * fx) >> 14;
}

// LensCorrection: a = sign, b = f, c = d = 10 - D; centre fractions d, e.
struct LensCorrection {
    static void prepare(GeoState &st)
    {
        const float p0 = pos(st.params, 0);
        const float g = p0 - 0.5f;
        const float c = powf(std::fabs(g) * 2.0f, 0.5f);
        const float q = c * MP_signf(g) * 0.5f + 0.5f - 0.5f;
        // Together with the square root above this is an eighth root, so D rises steeply near p0 =
        // 0.5. For p0 in 0..1 it stays within 0..9.5, which keeps st.c at 0.5 or more and thus
        // usable as a divisor.
        const float D = 9.5f * powf(std::fabs(q) * 2.0f, 0.25f);
        float h = powf(std::fabs(p0 - 0.5f) * 2.0f, 4.0f);
        h = 1.0f / (h * 0.4f + 1.0f);
        st.a = MP_signf(p0 - 0.5f);
        // Offsets the overall size change of M: p0 = 1 gives h = 1 / 1.4 and st.b = 1.4, p0 = 0
        // gives st.b = 0.714, and p0 = 0.5 gives 1.
        st.b = p0 > 0.5f ? 1.0f / h : h;
        st.c = 10.0f - D;
        st.d = pos(st.params, 1, 0);
        st.e = pos(st.params, 1, 1);
    }
    static bool source(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float W = float(st.width), H = float(st.height);
        const float M0 = MP_minf(W, H);
        float M = 1.0f;
        if (st.a != 0.0f) {
            // Offsets are measured in units of the shorter side, so equal pixel distances count
            // alike on both axes.
            const float gy = (float(y) / H - st.e) * (H / M0);
            const float gx = (float(x) / W - st.d) * (W / M0);
            const float G = gy * gy + st.c * st.c;
            const float m = std::sqrt(gx * gx + G);
            // m is never below st.c, so M is at most 1 for a positive sign and at least 1
            // otherwise. With st.c = 0.5, gx = 0.75 and gy = 0, m = 0.901 and M = 0.555 or 1.803.
            M = st.a > 0.0f ? st.c / m : m / st.c;
        }
        // The scaling is about the middle of the image; the chosen centre only sets where M equals
        // 1.
        sx = (float(x) - W * 0.5f) * (M * st.b) + W * 0.5f;
        sy = (float(y) - H * 0.5f) * (M * st.b) + H * 0.5f;
        return inside(sx, sy, W, H);
    }
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        float sx, sy;
        // Rejected positions must return here, since bilinear14 does not check its first
        // neighbour.
        if (!source(st, x, y, sx, sy))
            return MP_float3{0.0f, 0.0f, 0.0f};
        return MP_float3{float(bilinear14(st, sx, sy, 0)) * MP_INV65535, float(bilinear14(st, sx, sy, 1)) * MP_INV65535,
                         float(bilinear14(st, sx, sy, 2)) * MP_INV65535};
    }
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        float sx, sy;
        if (!source(st, x, y, sx, sy)) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        for (int k = 0; k < 3; ++k)
            out[k] = (unsigned short)bilinear14(st, sx, sy, k);
    }
};

// ChromaticMove: a, b, c = channel strengths kR, kG, kB; d = D; centre
// fractions e, f.
struct ChromaticMove {
    static void prepare(GeoState &st)
    {
        // The 0.001 keeps c, and with it the divisor o, above 0 when the row is 0; c is then about
        // 0.42.
        const float c = powf(pos(st.params, 0) + 0.001f, 0.125f);
        const float o = c * 8.0f * 0.125f;
        st.d = c * 8.0f;
        st.a = pos(st.params, 1) * 0.25f / o;
        st.b = pos(st.params, 2) * 0.25f / o;
        st.c = pos(st.params, 3) * 0.25f / o;
        st.e = pos(st.params, 4, 0);
        st.f = pos(st.params, 4, 1);
    }
    static void values(const GeoState &st, int x, int y, int *v)
    {
        const float W = float(st.width), H = float(st.height);
        const float M0 = MP_minf(W, H);
        const float gy = (float(y) / H - st.f) * (H / M0);
        const float gx = (float(x) / W - st.e) * (W / M0);
        const float L = gx * gx + gy * gy;
        const float k[3] = {st.a, st.b, st.c};
        for (int ch = 0; ch < 3; ++ch) {
            const float I = k[ch] + 10.0f - st.d;
            const float f = I / std::sqrt(I * I + L);
            const float sx = (float(x) - W * 0.5f) * f + W * 0.5f;
            const float sy = (float(y) - H * 0.5f) * f + H * 0.5f;
            // The truncated position decides, so a position just below 0
            // still reads column or row 0.
            const bool in = sx > -1.0f && sy > -1.0f && int(sx) < st.width && int(sy) < st.height;
            // Without the raise to 0, a position such as -0.5 would give bilinear14 a negative
            // weight.
            v[ch] = in ? bilinear14(st, MP_maxf(sx, 0.0f), MP_maxf(sy, 0.0f), ch) : 0;
        }
    }
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        int v[3];
        values(st, x, y, v);
        return MP_float3{float(v[0]) * MP_INV65535, float(v[1]) * MP_INV65535, float(v[2]) * MP_INV65535};
    }
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        int v[3];
        values(st, x, y, v);
        for (int k = 0; k < 3; ++k)
            out[k] = (unsigned short)v[k];
    }
};

} // namespace mplens
} // namespace

int MP_calcPixelTrapez(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    // Rows 0 to 3 belong to prepare. The last argument equals geometryRow in this operator's
    // descriptor, so change the two together; the same holds for the other entry points.
    return mp_geometry::run<mplens::Trapez>(mplens::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelPerspective(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mp_geometry::run<mplens::Perspective>(mplens::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelLensCorrection(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mp_geometry::run<mplens::LensCorrection>(mplens::s_state, width, height, src, dst, params, 2, 3);
}

int MP_calcPixelChromaticMove(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return mp_geometry::run<mplens::ChromaticMove>(mplens::s_state, width, height, src, dst, params, 5, 6);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_lenscorrections()
{
    // Static storage keeps the table alive after the return. Designated initialisers must follow
    // the order in which the descriptor declares its fields.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLensCorrection", .place = 131, .run = MP_calcPixelLensCorrection,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelChromaticMove", .place = 132, .run = MP_calcPixelChromaticMove,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(0), .geometryRow = 6},
        {.name = "MP_calcPixelTrapez", .place = 196, .run = MP_calcPixelTrapez, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelPerspective", .place = 198, .run = MP_calcPixelPerspective, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
