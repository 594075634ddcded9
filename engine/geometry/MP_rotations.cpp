// Rotations and radial distortions about a chosen centre.
#include "engine/geometry/MP_geometry.h"
#include "engine/geometry/MP_geometryprepare.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include <cmath>

namespace {
namespace mprotations {

using namespace mp_geometry;

// Rotates, twirls, pulls and bulges a picture about a chosen centre. Each operator's prepare turns
// parameter rows into the letters of one shared state, and its map then derives a pixel's source
// position from its offset to the centre. Horizon, Rotate and Twirl look angles up in the sine
// table and Airbag uses a power table of its own, so prepare has to fill these before map runs;
// Magnet needs none. The shared state and table mean that two of these operators must not run at
// the same time.
GeoState s_state;
float s_airbagTable[65536];

constexpr float kTwoPi = 6.2831855f;

// The mask wraps the index into one turn of 65536 entries, also for negative values: -1 reads
// entry 65535.
inline float sineAt(const float *T, int i) { return T[i & 0xFFFF]; }
// A quarter turn is 16384 entries, and the cosine is the sine a quarter turn ahead.
inline float cosineAt(const float *T, int i) { return T[(i + 16384) & 0xFFFF]; }

void fillSine(GeoState &st, int bands = 0)
{
    fillTable(&MP_calcSineTableWorker, &st, bands);
    st.table = MP_getSineTable();
}

// Horizon: a = angle, b = 1 / zoom x 0.9995.
struct HorizonMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float dx = float(x) - st.cx, dy = float(y) - st.cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        // With st.a at three quarters of a turn, -sine and cosine of the sum become the cosine and
        // sine of the pixel's own angle, so the pixel maps to itself apart from the zoom.
        const int i = sineIndex(std::atan2(dy, dx) + st.a);
        const float rr = st.b * r;
        sx = st.cx - rr * sineAt(st.table, i);
        sy = st.cy + rr * cosineAt(st.table, i);
    }
};
struct Horizon : MappedEffect<HorizonMap> {
    static void prepare(GeoState &st)
    {
        fillSine(st);
        // A row value of 0.5 leaves the neutral 0.75 turn. The ends 0 and 1 shift it by 0.5 / 18
        // of a turn, which is 10 degrees either way.
        st.a = (0.75f - (pos(st.params, 0) - 0.5f) / 18.0f) * kTwoPi;
        // The factor draws sources slightly inwards: at zoom 0 a pixel 2000 from the centre reads
        // at 1999.
        st.b = inverseZoom(st, 1) * 0.9995f;
        setCentre(st, 2);
    }
};

// Rotate: a = angle, b = 1 / zoom x 0.9995, c = twist per pixel of radius.
struct RotateMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float dx = float(x) - st.cx, dy = float(y) - st.cy;
        const float rr = st.b * std::sqrt(dx * dx + dy * dy);
        // The twist grows with the zoomed radius rr, not with the distance in the destination.
        const int i = sineIndex(std::atan2(dy, dx) + st.a + rr * st.c);
        sx = st.cx - rr * sineAt(st.table, i);
        sy = st.cy + rr * cosineAt(st.table, i);
    }
};
struct Rotate : MappedEffect<RotateMap> {
    static void prepare(GeoState &st)
    {
        // Splits the table into 1 to 16 bands, whatever the thread count.
        fillSine(st, MP_min(16, MP_clamp(MP_UI_GetThreadCount(), 1, 64)));
        // A value of 0.5 gives -0.25 turn, the same angle as Horizon's neutral 0.75; 0 and 1 both
        // give a half turn.
        st.a = (0.25f - pos(st.params, 0)) * kTwoPi;
        // The twist is per pixel, so it is divided by the preview scale: at a scale of 0.5 it
        // doubles, to suit radii half as long.
        st.c = (0.5f - pos(st.params, 1)) * 0.01f / previewScale(st.params);
        st.b = inverseZoom(st, 2) * 0.9995f;
        setCentre(st, 3);
    }
};

// Twirl: a = circle radius R, b = 1 / zoom x 0.9995, c = twist.
struct TwirlMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float dx = float(x) - st.cx, dy = float(y) - st.cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        float theta = std::atan2(dy, dx) - 1.5707964f;
        // The twist is 0 at the centre and at the rim, so the circle joins its surroundings
        // without a step. It peaks at a third of the radius: R = 300, r = 100 and st.c = 0.005
        // give 0.5 * 4/9 = 0.22 radians. The test also keeps st.a above 0 for the division.
        if (st.a > r) {
            const float q = 1.0f - r / st.a;
            theta += r * st.c * q * q;
        }
        const int i = sineIndex(theta);
        sx = st.cx - r * sineAt(st.table, i) * st.b;
        sy = st.cy + r * cosineAt(st.table, i) * st.b;
    }
};
struct Twirl : MappedEffect<TwirlMap> {
    static void prepare(GeoState &st)
    {
        fillSine(st);
        // The 0.001 leaves a tiny circle at row value 0 instead of none.
        const float s = pos(st.params, 0) + 0.001f;
        st.c = (0.5f - pos(st.params, 1)) * 0.01f / previewScale(st.params);
        st.b = inverseZoom(st, 2) * 0.9995f;
        setCentre(st, 3);
        st.a = MP_minf(float(st.width), float(st.height)) * s * 0.5f;
    }
};

// Magnet: a = strength k, b = radius R, c = zoom z.
struct MagnetMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        float mx = float(x), my = float(y);
        const float dx = st.cx - mx, dy = st.cy - my;
        const float d2 = dx * dx + dy * dy;
        const float R = st.b;
        // R can be 0 when its row is 0, and d / R must not be reached then.
        if (R > 0.0f && R * R >= d2) {
            const float d = std::sqrt(d2);
            // u is 1 at the centre and the rim and 0 halfway, so the shift m fades out at both
            // ends. With R = 400 and st.a = 0.05, d = 200 gives 20 pixels and d = 40 gives u = 0.8
            // and about 16.6.
            float u = std::fabs((d / R - 0.5f) * 2.0f);
            u = u * u * u * u;
            const float m = R * st.a * (1.0f - u * u);
            // At the centre itself the direction would be 0 / 0, so the pixel stays where it is.
            if (d > 0.0f) {
                mx += m * dx / d;
                my += m * dy / d;
            }
        }
        // Zooming comes after the pull, so R is measured in destination pixels.
        sx = (mx - st.cx) / st.c + st.cx;
        sy = (my - st.cy) / st.c + st.cy;
    }
};
struct Magnet : MappedEffect<MagnetMap> {
    static void prepare(GeoState &st)
    {
        st.a = (pos(st.params, 0) * 2.0f - 1.0f) * 0.05f;
        st.c = pos(st.params, 2) + 1.0f;
        setCentre(st, 3);
        st.b = MP_minf(float(st.width), float(st.height)) * pos(st.params, 1);
    }
};

// Airbag: a = exponent, b = 1 / zoom; centre as fractions in d, e.
void airbagTableWorker(TaskFuncParams job)
{
    const GeoState &st = *static_cast<const GeoState *>(job.shared);
    // Entry i stands for radius 2i / 65535, so the table covers 0..2. The second bound stops a
    // band that would run past its end.
    for (int i = job.ystart; i < job.yend && i < 65536; ++i)
        s_airbagTable[i] = st.b * powf(float(i) * 2.0f * (1.0f / 65535.0f), st.a);
}

struct AirbagMap {
    static void map(const GeoState &st, int x, int y, float &sx, float &sy)
    {
        const float W = float(st.width), H = float(st.height);
        const float nx = (float(x) - W * st.d) / W, ny = (float(y) - H * st.e) / H;
        const float r = std::sqrt(nx * nx + ny * ny);
        // The index r * 32767 matches the table's scale, and the small addend avoids dividing by 0
        // at the centre. With st.a = 1.5, st.b = 1 and r = 0.25 the table gives 0.125 and f is
        // about 0.5, so the pixel reads from half its distance.
        const float f = s_airbagTable[(unsigned short)int(r * 32767.0f)] / (r + 0.0001f);
        sx = f * nx * W + W * st.d;
        sy = f * ny * H + H * st.e;
    }
};
struct Airbag : MappedEffect<AirbagMap> {
    static void prepare(GeoState &st)
    {
        st.a = pos(st.params, 0) * 0.5f + 1.0f;
        st.b = inverseZoom(st, 1);
        st.d = pos(st.params, 2, 0);
        st.e = pos(st.params, 2, 1);
        // Has to come after st.a and st.b are set, because the worker reads both from the state.
        fillTable(&airbagTableWorker, &st);
    }
};

} // namespace mprotations
} // namespace

int MP_calcPixelHorizon(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mprotations::Horizon>(mprotations::s_state, width, height, src, dst, params, 3, 4);
}

int MP_calcPixelRotate(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mprotations::Rotate>(mprotations::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelTwirl(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mprotations::Twirl>(mprotations::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelMagnet(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mprotations::Magnet>(mprotations::s_state, width, height, src, dst, params, 4, 5);
}

int MP_calcPixelAirbag(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    return mp_geometry::run<mprotations::Airbag>(mprotations::s_state, width, height, src, dst, params, 3, 4);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_rotations()
{
    // Rotate alone sets openCL; the other entries keep that field's default.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAirbag", .place = 191, .run = MP_calcPixelAirbag, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
        {.name = "MP_calcPixelRotate", .place = 192, .run = MP_calcPixelRotate, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelHorizon", .place = 201, .run = MP_calcPixelHorizon, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
        {.name = "MP_calcPixelTwirl", .place = 206, .run = MP_calcPixelTwirl, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelMagnet", .place = 207, .run = MP_calcPixelMagnet, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
