// Frame (a border of one colour with square or rounded, softly fading inner
// corners) and colour solarisation (brightness replaced by a triangle wave
// of the luminance, hue and saturation kept).
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>

namespace {
namespace mpbordersolarize {

using namespace mp_artistic;

// Frame state: the border record.
void borderTableWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    // Tabulates (i / 65535)^e for the column distances, which saves a pow per pixel. It depends on
    // border.e and is refilled for each call.
    for (int i = job.ystart; i < job.yend; ++i)
        MP_curveTable[i] = std::pow(float(i) * MP_INV65535, st.border.e);
}

// Returns false outside the inner area; else N, the source's weight.
struct BorderRow {
    // cy is the row's distance term already raised to e; it is 0 and unused when the row lies
    // outside.
    bool inside;
    float cy;
};

inline BorderRow borderRow(const ArtState &st, int y)
{
    // dy is 0 at the border's inner edge and grows to 0.5 - insetV at the middle row. With 1000
    // rows and an inset of 0.1, the row with 200 rows below it gets 0.5 - 0.3 - 0.1 = 0.1; with 50
    // below it, -0.05, which is border.
    const float dy = 0.5f - std::fabs(float(st.height - 1 - y) * st.border.invHeight - 0.5f) - st.border.insetV;
    const bool inside = dy >= 0.0f && dy <= 1.0f;
    return {inside, inside ? std::pow(dy, st.border.e) : 0.0f};
}

// Weight of the source at column x of an inside row, or -1 outside.
inline float borderWeight(const ArtState &st, const BorderRow &row, int x)
{
    if (!row.inside)
        return -1.0f;
    const float dx = 0.5f - std::fabs(float(st.width - 1 - x) * st.border.invWidth - 0.5f) - st.border.insetH;
    // Written as a negation so that NaN also counts as outside; past this test dx * 65535 is a
    // valid table index.
    if (!(dx >= 0.0f && dx <= 1.0f))
        return -1.0f;
    // The smallest exponent, from a parameter of 0, means a hard square edge without any fade.
    if (st.border.e <= 0.1f)
        return 1.0f;
    // The two distance terms are added and the sum is raised to the 8th power. With e = 0.35, dx =
    // dy = 0.01 gives about 0.4 and a weight below 0.001, so the corner takes the border colour;
    // dx = 0.01 with dy = 0.4 gives about 0.93 and a weight near 0.54. This is what rounds the
    // corners.
    const float m = MP_clampf(row.cy + MP_curveTable[int(dx * 65535.0f)], 0.0f, 1.0f);
    const float m2 = m * m, m4 = m2 * m2;
    return m4 * m4;
}

void borderPlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const float F[3] = {st.border.r * 65535.0f, st.border.g * 65535.0f, st.border.b * 65535.0f};
    for (int y = job.ystart; y < job.yend; ++y) {
        // The row part is worked out once per row here, while BorderLayer repeats it for each
        // pixel because its effect gets only x and y.
        const BorderRow row = borderRow(st, y);
        const std::size_t at = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *sp = st.source + at;
        unsigned short *dp = st.destination + at;
        for (int x = 0; x < st.width; ++x, sp += 3, dp += 3) {
            const float n = borderWeight(st, row, x);
            for (int c = 0; c < 3; ++c)
                dp[c] = n < 0.0f ? (unsigned short)int(F[c])
                                 : (unsigned short)int(float(sp[c]) * n + (1.0f - n) * F[c]);
        }
    }
}

struct BorderLayer {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S)
    {
        const float n = borderWeight(st, borderRow(st, y), x);
        if (n < 0.0f)
            return {st.border.r, st.border.g, st.border.b};
        return {n * S.x + (1.0f - n) * st.border.r, n * S.y + (1.0f - n) * st.border.g, n * S.z + (1.0f - n) * st.border.b};
    }
};

// Solarisation state: the frequency f. Returns false when the colour stays.
inline bool solarize(const ArtState &st, MP_float3 &c)
{
    const MP_Params &p = *st.params;
    const float v = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
    float t = v * st.colorSolarize.f;
    // Two folds are enough, as f reaches 5.999 for a parameter of 1: t = 5.5 becomes 3.5, then
    // 1.5, and the falling half of the wave gives s = 0.5.
    if (t >= 2.0f)
        t -= 2.0f;
    if (t >= 2.0f)
        t -= 2.0f;
    // Black and NaN leave here with c untouched. Past this point v > 0, so the channels are not
    // all zero and the division by the largest one below holds.
    if (!(t > 0.0f && v > 0.0f))
        return false;
    const float k = 1.0f / std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
    const float r = k * c.x, g = k * c.y, b = k * c.z;
    const float s = t <= 1.0f ? t : 2.0f - t;
    // Scales the colour so that its largest channel equals s; k cancels out. With s = 0.5, (0.4,
    // 0.2, 0.1) becomes (0.5, 0.25, 0.125).
    const float q = s / MP_maxf(MP_maxf(r, g), b);
    c = {r * q, g * q, b * q};
    return true;
}

void solarizePlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t at = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *sp = st.source + at;
        unsigned short *dp = st.destination + at;
        for (int x = 0; x < st.width; ++x, sp += 3, dp += 3) {
            MP_float3 c{float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535, float(sp[2]) * MP_INV65535};
            if (!solarize(st, c)) {
                // An unchanged pixel is copied as integers, which keeps it exact.
                dp[0] = sp[0];
                dp[1] = sp[1];
                dp[2] = sp[2];
                continue;
            }
            storeRGB(dp, c);
        }
    }
}

struct SolarizeLayer {
    static MP_float3 effect(const ArtState &st, int, int, const MP_float3 &S)
    {
        MP_float3 c = S;
        // The result can be ignored because solarize leaves c equal to S when it returns false.
        solarize(st, c);
        return c;
    }
};

} // namespace mpbordersolarize
} // namespace

using namespace mpbordersolarize;

int MP_calcPixelBorder(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 3, 4))
        return rc;
    // e runs from 0.1 to 0.35 for parameters 0 to 1; 0.1 is the value borderWeight treats as a
    // hard edge.
    st.border.e = MP_paramValue(params, 0, 0) * 0.25f + 0.1f;
    const float w = MP_paramValue(params, 1, 0) * 0.32f + 0.001f;
    st.border.r = MP_paramValue(params, 2, 2);
    st.border.g = MP_paramValue(params, 2, 3);
    st.border.b = MP_paramValue(params, 2, 4);
    const float m = MP_minf(float(width), float(height));
    // The crossed sides give the border the same thickness in pixels all round. At 2000 x 1000
    // with w = 0.1, insetV is 0.2 of 1000 rows and insetH 0.1 of 2000 columns, 200 pixels each. An
    // inset above 0.5 leaves no inner area.
    st.border.insetV = w * float(width) / m;
    st.border.insetH = w * float(height) / m;
    st.border.invHeight = 1.0f / float(height);
    st.border.invWidth = 1.0f / float(width);
    // The table reads border.e, so it is filled after the exponent is set and before any row is
    // drawn.
    fillTable(&borderTableWorker, st);
    runRows(needsLayer(st) ? &layerWorker<BorderLayer> : &borderPlain, st, 8);
    return 0;
}

int MP_calcPixelColorSolarize(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 1, 2))
        return rc;
    // A parameter of 0 gives 0.999, so t stays below 1 for luminances up to 1 and only the rising
    // half of the wave is used.
    st.colorSolarize.f = MP_paramValue(params, 0, 0) * 5.0f + 0.999f;
    runRows(needsLayer(st) ? &layerWorker<SolarizeLayer> : &solarizePlain, st, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bordersolarize()
{
    // The border's weight comes from a pixel's place in the full width and height, hence the
    // whole-image flag. Solarisation needs only the pixel itself.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorSolarize", .place = 175, .run = MP_calcPixelColorSolarize, .halo = MP_haloFixed(0),
         .geometryRow = 2},
        {.name = "MP_calcPixelBorder", .place = 219, .run = MP_calcPixelBorder, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
