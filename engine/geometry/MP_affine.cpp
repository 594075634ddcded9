// Shift, mirrors and affine maps.
#include "engine/geometry/MP_geometry.h"
#include "engine/geometry/MP_geometryprepare.h"

namespace {
namespace mpaffine {

using namespace mp_geometry;

// Implements six whole-image operators on 16-bit RGB that shift, mirror, stretch, shear or shrink
// the picture. A policy type stands behind each of them: its prepare turns the user's positions
// into the a, b and c fields of GeoState, and the per-pixel code then reads those fields, so
// prepare has to come first. Offset and the mirrors compute the pixel themselves, while the other
// three supply a map from output position to source position and leave the sampling to
// MappedEffect. The entry points hand the same s_state to mp_geometry::run, so the meaning of a, b
// and c changes with the operator that ran last.
GeoState s_state;

// Offset: wraps in both directions, so nothing is outside.
struct Offset {
    static void prepare(GeoState &st)
    {
        // Position 0.5 means no shift. With width 4000 and position 0.25, a is 1000, so output x
        // reads source x + 1000 and the picture moves left.
        st.a = float(st.width) * (0.5f - pos(st.params, 0));
        st.b = float(st.height) * (0.5f - pos(st.params, 1));
    }
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        return MP_sampleTexel16WrapFloat(float(x) + st.a, float(y) + st.b, st.width, st.height, st.source);
    }
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        int r, g, b;
        MP_sampleTexel16WrapInt(float(x) + st.a, float(y) + st.b, st.width, st.height, st.source, &r, &g, &b);
        out[0] = (unsigned short)r;
        out[1] = (unsigned short)g;
        out[2] = (unsigned short)b;
    }
};

// Mirrors: a = direction c, b = axis; the mirrored pixel is read exactly.
template <bool Horizontal> struct Mirror {
    static void prepare(GeoState &st)
    {
        // Maps 0..1 to -1..1: the sign picks the side that gets overwritten, the magnitude is the
        // mixing strength, and 0.5 switches the mirror off.
        st.a = pos(st.params, 0) * 2.0f - 1.0f;
        // The axis is cut to a whole pixel before it is kept as a float, so effect gets the same
        // integer back and needs no interpolation.
        st.b = float(Horizontal ? int(float(st.width) * pos(st.params, 1, 0))
                                : int(float(st.height) * pos(st.params, 1, 1)));
    }
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        const int axis = int(st.b);
        const int p = Horizontal ? x : y;
        const int extent = Horizontal ? st.width : st.height;
        // Reflection about the axis: with axis 500, p = 499 reads 501. A pixel on the axis maps to
        // itself and is left out by the strict comparisons below.
        const int m = 2 * axis - p;
        const float c = st.a;
        const unsigned short *px = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
        MP_float3 E{float(px[0]) * MP_INV65535, float(px[1]) * MP_INV65535, float(px[2]) * MP_INV65535};
        float k = 0.0f;
        // The bounds test on m protects the read further down. With width 1000 and axis 800, p =
        // 100 gives m = 1500, so that pixel keeps its own value.
        if (c < 0.0f && p < axis && m < extent)
            k = -c;
        else if (c > 0.0f && p > axis && m >= 0)
            k = c;
        if (k > 0.0f) {
            const std::size_t at = Horizontal ? std::size_t(y) * std::size_t(st.width) + std::size_t(m)
                                              : std::size_t(m) * std::size_t(st.width) + std::size_t(x);
            const unsigned short *mp = st.source + at * 3;
            E.x = k * float(mp[0]) * MP_INV65535 + (1.0f - k) * E.x;
            E.y = k * float(mp[1]) * MP_INV65535 + (1.0f - k) * E.y;
            E.z = k * float(mp[2]) * MP_INV65535 + (1.0f - k) * E.z;
        }
        return E;
    }
    // Truncates without a clamp: effect returns a stored code or a mix of two with weights k and 1
    // - k, which stays in range as long as k does not exceed 1.
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        const MP_float3 E = effect(st, x, y);
        out[0] = (unsigned short)int(E.x * 65535.0f);
        out[1] = (unsigned short)int(E.y * 65535.0f);
        out[2] = (unsigned short)int(E.z * 65535.0f);
    }
};

// Stretch: a = kh, b = kv, c = 1 / (zoom + 1).
struct StretchMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float dx = float(x) - st.cx, dy = float(y) - st.cy;
        sx = (dx * st.a + dx) * st.c + st.cx;
        sy = (dy * st.b + dy) * st.c + st.cy;
    }
};
struct Stretch : MappedEffect<StretchMap> {
    static void prepare(GeoState &st)
    {
        // A larger position gives a smaller source step and so a larger picture: position 1 gives
        // a = -0.5, dx is halved, and the content appears twice as wide at zoom 0.
        st.a = 0.5f - pos(st.params, 0);
        st.b = 0.5f - pos(st.params, 1);
        st.c = inverseZoom(st, 2);
        setCentre(st, 3);
    }
};

// Scissor: a = kh, b = kv (opposite signs), c = 1 / (zoom + 1).
struct ScissorMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float dx = float(x) - st.cx, dy = float(y) - st.cy;
        const float W = float(st.width), H = float(st.height);
        // The factor W / H ties the shear to the picture's proportions, not its pixel count. With
        // a = 0.5, W = 3000, H = 2000 and dy = 1000 the shift is 750, a quarter of the width at
        // any resolution.
        sx = (dx + st.a * W * dy / H) * st.c + st.cx;
        sy = (st.b * H * dx / W + dy) * st.c + st.cy;
    }
};
struct Scissor : MappedEffect<ScissorMap> {
    static void prepare(GeoState &st)
    {
        // The signs are opposed so that equal positions turn the picture: 0.7 and 0.7 give a = 0.2
        // and b = -0.2, which on a square image is a rotation with a slight scaling.
        st.a = pos(st.params, 0) - 0.5f;
        st.b = 0.5f - pos(st.params, 1);
        st.c = inverseZoom(st, 2);
        setCentre(st, 3);
    }
};

// AddFrame: a = the scale 0.9995 / (0.5 zoom + 0.5).
struct AddFrameMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        sx = (float(x) - st.cx) * st.a + st.cx;
        sy = (float(y) - st.cy) * st.a + st.cy;
    }
};
struct AddFrame : MappedEffect<AddFrameMap> {
    static void prepare(GeoState &st)
    {
        // Position 1 gives 0.9995, almost the identity. Position 0 gives 1.999, so the picture
        // shrinks to about half and the output's border maps to places beyond the source.
        st.a = 0.9995f / (0.5f * pos(st.params, 0) + 0.5f);
        setCentre(st, 1);
    }
};

} // namespace mpaffine
} // namespace

int MP_calcPixelOffset(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    // The last argument equals geometryRow in this operator's descriptor below; the two have to
    // change together, here and in the other entry points.
    return mp_geometry::run<mpaffine::Offset>(mpaffine::s_state, width, height, src, dst, params, 2, 3);
}

int MP_calcPixelHorMirror(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return mp_geometry::run<mpaffine::Mirror<true>>(mpaffine::s_state, width, height, src, dst, params, 2, 3);
}

int MP_calcPixelVerMirror(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return mp_geometry::run<mpaffine::Mirror<false>>(mpaffine::s_state, width, height, src, dst, params, 2, 3);
}

int MP_calcPixelStretch(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mpaffine::Stretch>(mpaffine::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelScissor(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mpaffine::Scissor>(mpaffine::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelAddFrame(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    return mp_geometry::run<mpaffine::AddFrame>(mpaffine::s_state, width, height, src, dst, params, 2, 3);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_affine()
{
    // Static storage lets the table outlive the call, so the returned list may refer to it. The
    // operators ask for the whole image because a source pixel can lie far from its output pixel,
    // which a fixed halo could not cover.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAddFrame", .place = 195, .run = MP_calcPixelAddFrame, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelOffset", .place = 197, .run = MP_calcPixelOffset, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelScissor", .place = 199, .run = MP_calcPixelScissor, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelStretch", .place = 200, .run = MP_calcPixelStretch, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelHorMirror", .place = 204, .run = MP_calcPixelHorMirror, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelVerMirror", .place = 205, .run = MP_calcPixelVerMirror, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 3},
    };
    return kOperators;
}
