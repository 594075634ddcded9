/*
 * Builds Grey16 masks from a picture and merges them into the shared mask. Two chains do the work:
 * runProperty derives values from the pixels and stretches the result, runShape computes weights
 * from position or colour class and leaves them unstretched. Both fill the work mask, invert it if
 * asked, merge it and lay the shared mask over the destination. Settings reach the band workers
 * through s_state, which must be complete before the bands start. Macros turn the public names
 * into calls of one chain, and a descriptor table lists the operators.
 */
#include "engine/masks/MP_maskoperators.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_colstate.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_grey16filters.h"
#include "engine/base/MP_jobs.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_presmooth.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {
namespace mpmaskops {

// Detail, NonDetail and Artifacts are computed by MP_calcDetailMask and MP_calcBlockArtifactMask,
// the others pixel by pixel in propertyRows.
enum class Property {
    Luminance,
    Saturation,
    Colour,
    Highlights,
    Midtones,
    Shadows,
    ChannelR,
    ChannelG,
    ChannelB,
    MinMax,
    Gradation,
    Detail,
    NonDetail,
    Artifacts,
};

// Gradient and Vignette depend on position alone. The others weigh the pixel's colour, and Sky
// also the height of the row in the picture.
enum class Shape { Gradient, Vignette, Skin, ProtectSkin, Sky, Grass };

// Where an operator keeps its controls.
struct Rows {
    int strength = 0; // -1: none
    int smooth = 1;   // -1: no smoothing
    int add = 2;
    int invert = 3;
    int show = 4;
};

// The family state the band workers read; written between joins only.
struct MaskState {
    int width = 0;
    int height = 0;
    Property property = Property::Luminance;
    Shape shape = Shape::Gradient;
    // Three interleaved 16-bit channels per pixel; the luminance and work planes hold one value
    // per pixel.
    const unsigned short *source = nullptr;
    const unsigned short *luminance = nullptr;
    unsigned short *work = nullptr;
    float gamma = 1.0f;
    // Lower bound that propertyRows mixes into the property value before the power.
    float epsilon = 0.0f;
    float amount = 0.0f;
    float colour[3] = {0.5f, 0.5f, 0.5f};
    float lo = 0.0f, hi = 1.0f;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f; // line, or centre in x1, y1
    float extent = 0.5f;
    float tolerance = 0.0f;
    // Fraction of the picture height, counted from the top, at which the sky weight reaches 0.
    float horizon = 0.5f;
};

// One instance serves both chains and every operator, so two operators must not run at the same
// time.
MaskState s_state;
// Indexed by the 16-bit luminance; refilled by each Gradation run before its bands start.
float s_gradationCurve[65536];

// A row of -1 reads as 0, so an operator without that control needs no special case: no strength,
// and a radius too small to smooth.
inline float slider(const MP_Params *params, int row) { return row < 0 ? 0.0f : MP_paramValue(params, row, 0); }

// The conversion cuts off after adding 0.4, so a slider at 0.5 still gives 0 and one at 1 gives 1.
inline int invertFlag(const MP_Params *params, int row) { return int(slider(params, row) + 0.4f); }

// Fixed-point weight for MP_showMask: a slider at 1 gives 16384, the full weight.
inline int showStrength(const MP_Params *params, int row) { return int(slider(params, row) * 16384.0f); }

// The radius shrinks with the preview so that a small preview looks like the full picture: slider
// 0.2 at scale 0.5 gives 0.2 x 50 x 0.5 = 5 pixels. A NaN scale counts as 1.
inline float smoothRadius(const MP_Params *params, int row)
{
    const float scale = params->previewscalingfactor;
    const float r = slider(params, row) * 50.0f * (scale == scale ? MP_clampf(scale, 0.0f, 1.0f) : 1.0f);
    return r;
}

// Value of one pixel before the strength curve, 0 to 1 for the properties handled here. L is the
// pixel's entry in the luminance plane, which may come from the smoothed copy, while px is read
// from the unsmoothed source.
float propertyValue(const MaskState &st, const unsigned short *px, int L)
{
    const float inv = MP_INV65535;
    switch (st.property) {
    case Property::Luminance:
        return float(L) / 65535.0f;
    case Property::Saturation: {
        const float r = float(px[0]) / 65535.0f, g = float(px[1]) / 65535.0f, b = float(px[2]) / 65535.0f;
        const float mx = MP_maxf(r, MP_maxf(g, b)), mn = MP_minf(r, MP_minf(g, b));
        float c = mx - mn;
        // A grey pixel gets a small saturation instead of 0: at brightness 0.5 it is 0.001 / 0.5 =
        // 0.002. For nearly black greys the quotient would pass 1, hence the clamp; pure black
        // returns 0.
        if (!(c > 0.0f))
            c = 0.001f;
        return mx == 0.0f ? 0.0f : MP_clampf(c / mx, 0.0f, 1.0f);
    }
    case Property::Colour: {
        const float dr = 1.0f - std::fabs(st.colour[0] - float(px[0]) * inv);
        const float dg = 1.0f - std::fabs(st.colour[1] - float(px[1]) * inv);
        const float db = 1.0f - std::fabs(st.colour[2] - float(px[2]) * inv);
        // Mean of the squared closeness of the three channels, raised to the fourth power so that
        // only near colours stay bright: a mean of 0.5 drops to 0.0625.
        const float t = (dr * dr + dg * dg + db * db) / 3.0f;
        return t * t * t * t;
    }
    case Property::Highlights:
        // The lower half of the range is 0 and the upper half rises to 1: luminance 0.75 gives
        // 0.5. Shadows mirrors this.
        return MP_maxf(0.0f, 2.0f * float(L) / 65535.0f - 1.0f);
    case Property::Midtones:
        // A tent with its peak of 1 at half luminance, falling to 0 at black and at white.
        return 1.0f - 2.0f * std::fabs(0.5f - float(L) / 65535.0f);
    case Property::Shadows:
        return MP_maxf(0.0f, 2.0f * (1.0f - float(L) / 65535.0f) - 1.0f);
    case Property::ChannelR:
    case Property::ChannelG:
    case Property::ChannelB: {
        const int k = st.property == Property::ChannelR ? 0 : (st.property == Property::ChannelG ? 1 : 2);
        // Share of one channel in the sum of the three, squared. The added 1 keeps black from
        // dividing by zero. A bright grey gives about 1/9, so the later stretch is what brings
        // such masks to full range.
        const float f = float(px[k]) / float(int(px[0]) + int(px[1]) + int(px[2]) + 1);
        return f * f;
    }
    // MinMax and Gradation are decided in propertyRows and never get here.
    default:
        return 0.0f;
    }
}

void propertyRows(TaskFuncParams job)
{
    const MaskState &st = *static_cast<const MaskState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        for (int x = 0; x < st.width; ++x) {
            const std::size_t i = row + std::size_t(x);
            const int L = st.luminance[i];
            int M;
            if (st.property == Property::MinMax) {
                // Both bounds belong to the range, and the mask is hard: 65535 inside, 0 outside.
                const float l = float(L) / 65535.0f;
                M = (st.lo <= l && l <= st.hi) ? 65535 : 0;
            } else if (st.property == Property::Gradation) {
                M = int(MP_clampf(s_gradationCurve[L], 0.0f, 1.0f) * 65535.0f);
            } else {
                const float P = propertyValue(st, st.source + i * 3, L);
                // Without epsilon a value of 0 would stay 0 under any gamma. With strength 1,
                // gamma is about 0.001 and epsilon 0.000001, so 0 becomes about 0.986 and the mask
                // opens almost fully.
                M = int(powf(P * (1.0f - st.epsilon) + st.epsilon, st.gamma) * 65535.0f);
                M = MP_clamp(M, 0, 65535);
            }
            st.work[i] = MP_finishMaskValue(M, L, st.amount, 1.0f);
        }
    }
}

// Positions are fractions of width and height, so distances follow the picture's proportions: a
// vignette on a wide picture is an ellipse, not a circle.
void shapeRows(TaskFuncParams job)
{
    const MaskState &st = *static_cast<const MaskState *>(job.shared);
    const float W = float(st.width), H = float(st.height);
    // Per-shape constants.
    const float dx = st.x2 - st.x1, dy = st.y2 - st.y1;
    float L2 = dx * dx + dy * dy;
    // Start and end on the same point would otherwise divide by zero in the projection below.
    if (!(L2 > 0.0f))
        L2 = 0.001f;
    // g is cut off the weight and k bends its falloff. Extent 1 gives g = 0 and k = 1, a wide soft
    // band; extent 0 gives g = 0.99 and k = 0.25, a very narrow one. For extents from 0 to 1 the
    // divisor 1 - g stays at 0.01 or more.
    const float g = 0.99f - 0.99f * st.extent;
    const float k = 0.75f * st.extent + 0.25f;
    // Inverse of the radius at which the vignette reaches 0: extent 0.5 gives a radius of about
    // 0.717. At extent 1 the radius is just above the diagonal of the unit square, and the added
    // 0.01 keeps extent 0 from dividing by zero.
    const float kv = 1.0f / (std::sqrt(2.0f) * st.extent + 0.01f);
    const float c = MP_maxf(0.001f, st.horizon);
    for (int y = job.ystart; y < job.yend; ++y) {
        const float fy = float(y) / H;
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        // Fades the sky from 1 in the top row to 0 at the horizon, slowly at first: halfway down
        // the factor is 1 - 0.5^4 = 0.9375. Rows at or below the horizon keep 0.
        float skyFactor = 0.0f;
        if (fy < c) {
            const float q = fy / c;
            skyFactor = 1.0f - q * q * q * q;
        }
        for (int x = 0; x < st.width; ++x) {
            const float fx = float(x) / W;
            const std::size_t i = row + std::size_t(x);
            float weight;
            switch (st.shape) {
            case Shape::Gradient: {
                const float t = fy - st.y1;
                // u is the foot of the perpendicular on the line, in units of its length. It is
                // not clamped, so the line counts as endless in both directions and its two points
                // set only position and direction.
                const float u = ((fx - st.x1) * dx + t * dy) / L2;
                const float a = t - u * dy, b = (fx - st.x1) - u * dx;
                // Squared distance from the line. With extent 0.5 (g 0.495, k 0.625) a distance of
                // 0.3 gives D = 0.09, v of about 0.222 and a weight of about 0.56; on the line
                // itself the weight is 1.
                const float D = a * a + b * b;
                const float v = MP_minf(1.0f, powf(D, k));
                weight = MP_maxf(0.0f, 1.0f - v - g) / (1.0f - g);
                break;
            }
            case Shape::Vignette: {
                const float ax = (fx - st.x1) * kv, ay = (fy - st.y1) * kv;
                const float m = MP_minf(1.0f, ax * ax + ay * ay);
                // Falls evenly with the distance from the centre; m is capped at 1 so that the
                // weight ends at 0 outside the radius.
                weight = 1.0f - std::sqrt(m);
                break;
            }
            default: {
                const unsigned short *px = st.source + i * 3;
                float h, s, v;
                MP_RGBtoHSVCPU(float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f, &h, &s,
                               &v);
                // Skin and ProtectSkin share the last branch; runShape turns the mask round
                // afterwards for ProtectSkin.
                if (st.shape == Shape::Sky)
                    weight = MP_calcSkyWeight(h, s, v, st.tolerance) * skyFactor;
                else if (st.shape == Shape::Grass)
                    weight = MP_calcGrassWeight(h, s, v, st.tolerance);
                else
                    weight = MP_calcSkinWeight(h, s, v, st.tolerance);
                break;
            }
            }
            // A NaN weight becomes 0 here, because converting NaN to an integer is undefined.
            st.work[i] = (unsigned short)int(MP_clampf(weight == weight ? weight : 0.0f, 0.0f, 1.0f) * 65535.0f);
        }
    }
}

int threads() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

// The shared mask and work mask, when both exist for this image size.
bool sharedPlanes(int width, int height, unsigned short **shared, unsigned short **work)
{
    *shared = MP_UI_GetSharedMaskBuffer();
    *work = MP_UI_GetSharedWorkMaskBuffer();
    return *shared && *work && MP_UI_GetSharedBufferWidth() == width && MP_UI_GetSharedBufferHeight() == height;
}

// Chain of the property masks: luminance plane, property into the work mask, stretch, smoothing,
// inversion, merge, display. The checks come first, so a refused call leaves the shared mask
// untouched.
int runProperty(Property property, const Rows &rows, int width, int height, unsigned short *src,
                unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    unsigned short *shared = nullptr, *work = nullptr;
    if (!sharedPlanes(width, height, &shared, &work))
        return -2;
    const std::int64_t pixels = std::int64_t(width) * height;
    auto *luminance = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    unsigned short *copy = nullptr;
    // The smoothed copy is optional: if its memory or the smoothing fails, the luminance plane is
    // computed with a null copy. Only the luminance plane itself is required.
    if (MP_UI_GetPrePassFlags() > 0)
        copy = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    if (!luminance) {
        std::free(copy);
        return -1;
    }
    if (property == Property::Gradation) {
        // Row 4 holds six curve points as x, y pairs. NaN becomes 0 and the rest is clamped to 0
        // to 1 before the spline table is filled.
        const float *p = params->p[4];
        float xs[6], ys[6];
        for (int k = 0; k < 6; ++k) {
            xs[k] = p[2 * k] == p[2 * k] ? MP_clampf(p[2 * k], 0.0f, 1.0f) : 0.0f;
            ys[k] = p[2 * k + 1] == p[2 * k + 1] ? MP_clampf(p[2 * k + 1], 0.0f, 1.0f) : 0.0f;
        }
        MP_fillSplineTable(0, 65536, s_gradationCurve, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1],
                           ys[2], ys[3], ys[4], ys[5]);
    }
    if (copy && MP_preSmoothImage(0.25f, src, copy, width, height, 6, 6) != 0) {
        std::free(copy);
        copy = nullptr;
    }
    MP_calcMaskLuminancePlane(src, copy, luminance, width, height, params);

    const float s = slider(params, rows.strength);
    const float amount = rows.add >= 0 ? MP_maskLuminanceAmount(slider(params, rows.add)) : 0.0f;
    int invert = invertFlag(params, rows.invert);
    const int t = threads();
    switch (property) {
    case Property::Detail:
        MP_calcDetailMask(s, amount, 1.0f, 1, t, width, height, luminance, work, params);
        break;
    case Property::NonDetail:
        // Non-detail is the inverted detail mask, so both the strength and the meaning of the
        // user's invert flag are reversed: with the flag at 1 the mask is not inverted at all.
        MP_calcDetailMask(1.0f - s, amount, 1.0f, 1, t, width, height, luminance, work, params);
        invert = invert == 0 ? 1 : 0;
        break;
    case Property::Artifacts:
        MP_calcBlockArtifactMask(s, amount, 1.0f, t, width, height, luminance, work, params);
        break;
    default: {
        MaskState &st = MP_freshState(s_state, width, height);
        st.property = property;
        st.source = src;
        st.luminance = luminance;
        st.work = work;
        st.amount = amount;
        // Maps the strength to an exponent: 0 gives about 5, 0.25 about 2, 0.5 exactly 1 and 1
        // about 0.001. Below the middle the mask narrows to the strongest values, above it the
        // mask opens.
        const float d = (s - 0.5f) * 1.999f, e = (0.5f - s) * 1.999f;
        st.gamma = s >= 0.5f ? 1.0f - d * d : 1.0f + 4.0f * e * e;
        st.epsilon = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
        // The reference colour stands in columns 2 to 4 of row 5.
        if (property == Property::Colour)
            for (int k = 0; k < 3; ++k)
                st.colour[k] = MP_paramValue(params, 5, 2 + k);
        if (property == Property::MinMax) {
            // The scaling leaves room for a range of at least 0.001: sliders at 0 and 1 cover 0 to
            // 1. Crossed sliders such as 0.8 and 0.2 give 0.7992 to 0.8002, a thin range at the
            // lower bound.
            st.lo = MP_paramValue(params, 0, 0) * 0.999f;
            st.hi = MP_paramValue(params, 1, 0) * 0.999f + 0.001f;
            if (!(st.hi > st.lo))
                st.hi = st.lo + 0.001f;
        }
        MP_runRowBands(&propertyRows, &st, params, height, t);
        break;
    }
    }

    MP_normalizeMask(work, width, height, params);
    if (property != Property::Artifacts) {
        // The blur may use the luminance plane as its work buffer, so the plane must not be read
        // as luminance after this. Smoothing narrows the range of values, hence the second
        // stretch. The artefact mask skips both and keeps its 8 x 8 grid sharp.
        MP_smoothMaskWithBuffer(work, width, height, smoothRadius(params, rows.smooth), luminance);
        MP_normalizeMask(work, width, height, params);
    }
    MP_invertMask(work, width, height, invert, params);
    // The minimum can only darken the shared mask, so the masks of successive operators intersect.
    // The stretch that follows works on the merged result, earlier masks included.
    MP_combineMask(shared, work, width, height, params);
    MP_normalizeMask(shared, width, height, params);
    // Works on the merged mask, not only on this operator's part. Its result code is not used:
    // without a scratch buffer the mask simply stays uneroded.
    if (property == Property::NonDetail)
        MP_MT_CalcSPGrey16Erode(1, width, height, shared);
    // Blends into the pixels dst holds already; src is only read by this chain.
    MP_showMask(dst, shared, width, height, showStrength(params, rows.show), params);
    std::free(copy);
    std::free(luminance);
    return 0;
}

// Chain of the shapes and colour classes. It needs no luminance plane of its own, and it never
// stretches, so a faint weight stays faint: a picture without sky does not get a sky mask at full
// strength.
int runShape(Shape shape, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    unsigned short *shared = nullptr, *work = nullptr;
    if (!sharedPlanes(width, height, &shared, &work))
        return -2;
    MaskState &st = MP_freshState(s_state, width, height);
    st.shape = shape;
    st.source = src;
    st.work = work;
    // Drawn shapes are smooth by construction and skip the median and the blur, so they have no
    // smoothing row either.
    const bool drawn = shape == Shape::Gradient || shape == Shape::Vignette;
    // Row 3 holds the two points of the line as x1, y1, x2, y2; the vignette uses the first pair
    // as its centre.
    if (shape == Shape::Gradient) {
        st.extent = MP_paramValue(params, 0, 0);
        st.x1 = MP_paramValue(params, 3, 0);
        st.y1 = MP_paramValue(params, 3, 1);
        st.x2 = MP_paramValue(params, 3, 2);
        st.y2 = MP_paramValue(params, 3, 3);
    } else if (shape == Shape::Vignette) {
        st.extent = MP_paramValue(params, 0, 0);
        st.x1 = MP_paramValue(params, 3, 0);
        st.y1 = MP_paramValue(params, 3, 1);
    } else {
        // The power raises middle settings: a slider at 0.5 gives a tolerance of about 0.595,
        // while 0 and 1 stay.
        st.tolerance = powf(MP_paramValue(params, 0, 0), 0.75f);
        st.horizon = MP_paramValue(params, 4, 1);
    }
    // Waves of one band per thread, each band at least 64 rows where the
    // picture has them.
    const int t = threads();
    // Example: 4000 rows on 8 threads give int(4000 / 512) = 7 waves, thus 56 bands of about 71
    // rows. Small pictures get a single wave.
    const int waves = MP_max(1, int(float(height) / float(64 * t)));
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBandWaves(&shapeRows, job, height, t, waves, false);

    int invertRow = 1, showRow = 2;
    if (!drawn) {
        if (shape == Shape::ProtectSkin)
            MP_invertMask(work, width, height, 1, params);
        // The median comes before the blur so that single stray pixels are dropped instead of
        // being spread over their surroundings.
        MP_MT_CalcSPGrey16Median(1, width, height, work);
        MP_smoothMask(work, width, height, smoothRadius(params, 1));
        invertRow = 2;
        showRow = 3;
    }
    // The skin mask's invert row is hidden and stays at its default.
    const int invert = shape == Shape::Skin ? 0 : invertFlag(params, invertRow);
    MP_invertMask(work, width, height, invert, params);
    MP_combineMask(shared, work, width, height, params);
    MP_showMask(dst, shared, width, height, showStrength(params, showRow), params);
    return 0;
}

// The initialisers are positional (strength, smooth, add, invert, show), so a change to the order
// of the fields in Rows must be carried over to these tables.
constexpr Rows kStandard{};
// Rows 0 and 1 hold the two bounds, which moves the other controls down by one.
constexpr Rows kMinMax{-1, 2, 3, 4, 5};
// No strength row; the curve points are read from row 4, just after the last control listed here.
constexpr Rows kGradation{-1, 0, 1, 2, 3};
constexpr Rows kArtifacts{0, -1, 2, 3, 4};

} // namespace mpmaskops
} // namespace

// Defines a public operator with the signature its descriptor's run entry expects. The two unnamed
// arguments, the bytes per pixel, are ignored: the chains assume three 16-bit channels.
#define MP_MASK_PROPERTY(name, property, rows)                                                                 \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)       \
    {                                                                                                            \
        return mpmaskops::runProperty(mpmaskops::Property::property, mpmaskops::rows, width, height, src, dst,  \
                                      params);                                                                   \
    }

MP_MASK_PROPERTY(MP_calcPixelMaskDetail, Detail, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskNonDetail, NonDetail, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskLuminance, Luminance, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskSaturation, Saturation, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskColor, Colour, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskHighlights, Highlights, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskMidtones, Midtones, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskShadows, Shadows, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskChannelR, ChannelR, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskChannelG, ChannelG, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskChannelB, ChannelB, kStandard)
MP_MASK_PROPERTY(MP_calcPixelMaskMinMax, MinMax, kMinMax)
MP_MASK_PROPERTY(MP_calcPixelMaskGradation, Gradation, kGradation)
MP_MASK_PROPERTY(MP_calcPixelMaskArtifacts, Artifacts, kArtifacts)

#define MP_MASK_SHAPE(name, shape)                                                                             \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)       \
    {                                                                                                            \
        return mpmaskops::runShape(mpmaskops::Shape::shape, width, height, src, dst, params);                   \
    }

MP_MASK_SHAPE(MP_calcPixelMaskGradient, Gradient)
MP_MASK_SHAPE(MP_calcPixelMaskVignette, Vignette)
MP_MASK_SHAPE(MP_calcPixelMaskSkin, Skin)
MP_MASK_SHAPE(MP_calcPixelMaskProtectSkin, ProtectSkin)
MP_MASK_SHAPE(MP_calcPixelMaskSky, Sky)
MP_MASK_SHAPE(MP_calcPixelMaskGrass, Grass)

int MP_calcPixelMaskRemove(int, int, unsigned short *, unsigned short *)
{
    MP_UI_FreeSharedBuffers();
    return 0;
}

namespace {
namespace mpmaskops {

// Gives the four-argument function the seven-argument form of the other run entries.
int maskRemoveEntry(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *)
{
    return MP_calcPixelMaskRemove(width, height, src, dst);
}

} // namespace mpmaskops
} // namespace

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The table is static, so the returned list can refer to it after the call. The places run from 18
// to 38 without a gap, and each run entry must match the operator named beside it. Gradation alone
// carries the extra flag for curve rows.
MP_OperatorList MP_operators_maskoperators()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelMaskRemove", .place = 18, .run = mpmaskops::maskRemoveEntry, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 1},
        {.name = "MP_calcPixelMaskDetail", .place = 19, .run = MP_calcPixelMaskDetail, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskNonDetail", .place = 20, .run = MP_calcPixelMaskNonDetail, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskLuminance", .place = 21, .run = MP_calcPixelMaskLuminance, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskSaturation", .place = 22, .run = MP_calcPixelMaskSaturation, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskColor", .place = 23, .run = MP_calcPixelMaskColor, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 7},
        {.name = "MP_calcPixelMaskHighlights", .place = 24, .run = MP_calcPixelMaskHighlights, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskMidtones", .place = 25, .run = MP_calcPixelMaskMidtones, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskShadows", .place = 26, .run = MP_calcPixelMaskShadows, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskChannelR", .place = 27, .run = MP_calcPixelMaskChannelR, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskChannelG", .place = 28, .run = MP_calcPixelMaskChannelG, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskChannelB", .place = 29, .run = MP_calcPixelMaskChannelB, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskMinMax", .place = 30, .run = MP_calcPixelMaskMinMax, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 7},
        {.name = "MP_calcPixelMaskGradation", .place = 31, .run = MP_calcPixelMaskGradation,
         .flags = MP_OP_MASK | MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskGradient", .place = 32, .run = MP_calcPixelMaskGradient, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 5},
        {.name = "MP_calcPixelMaskVignette", .place = 33, .run = MP_calcPixelMaskVignette, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 5},
        {.name = "MP_calcPixelMaskSkin", .place = 34, .run = MP_calcPixelMaskSkin, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 5},
        {.name = "MP_calcPixelMaskProtectSkin", .place = 35, .run = MP_calcPixelMaskProtectSkin, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 5},
        {.name = "MP_calcPixelMaskSky", .place = 36, .run = MP_calcPixelMaskSky, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
        {.name = "MP_calcPixelMaskGrass", .place = 37, .run = MP_calcPixelMaskGrass, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 5},
        {.name = "MP_calcPixelMaskArtifacts", .place = 38, .run = MP_calcPixelMaskArtifacts, .flags = MP_OP_MASK,
         .halo = MP_haloFixed(1), .geometryRow = 6},
    };
    return kOperators;
}
