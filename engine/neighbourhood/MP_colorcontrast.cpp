// Colour contrast: per channel, a target level from the pixel's luminance
// and the bilateral mean of that channel plus a power of the channel's
// distance from its mean; the channel is scaled by target over luminance.
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>

namespace {
namespace mpcolorcontrast {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
// The descriptor at the end repeats this row as .geometryRow, so the two have to change together.
constexpr int kGeometryRow = 4;

// D, the luminance-difference weights, live in the storage of
// MP_diffPowTable; P, the scaled contrast power, in the lower half of
// MP_diffInvTable.
inline const float *differenceWeights() { return MP_diffPowTable; }
// Indexed by a channel's distance from its mean as a 16-bit code, so it is read without the 65536
// offset that the difference weights need.
inline const float *contrastPower() { return MP_diffInvTable; }

// One channel's new value, 0..1.
inline float channel(float c, float mu, float l, float h, const float *P)
{
    // The sign of d picks the branch and its size picks the table entry. With c = 0.6, mu = 0.4, l
    // = 0.5 and strength 3.5 (h = 0.5), a starts at 0.45, P at 0.2 is about 0.193, a becomes
    // 0.643, and the channel ends near 0.77.
    const float d = c - mu;
    float a = mu * h + (1.0f - h) * l;
    if (d >= 0.0f)
        a += P[mp_nbh::index16(d * 65535.0f)];
    else
        a -= P[mp_nbh::index16(-d * 65535.0f)];
    // The 0.001 keeps the division finite for a pixel of luminance 0, and the clamp holds
    // overshoot from the power term inside 0..1.
    return MP_clampf(a * c / (l + 0.001f), 0.0f, 1.0f);
}

template <bool Masked>
inline void finish(const ColourSums &sum, int F, const unsigned short *c, unsigned short *out, float t, float h,
                   const float *P, const MP_NeighbourhoodState &st)
{
    // Has to come before the divisions by sum.w below.
    if (keptWithoutSamples(sum.w, c, out))
        return;
    const MP_float3 o = mp_nbh::readPixel(c);
    // One factor both divides by the weight sum and brings 16-bit codes to 0..1, so the sums times
    // f are the channel means.
    const float f = kInv65535 / sum.w;
    const float l = float(F) * kInv65535;
    // The curve at the pixel's own luminance sets how much of the new value replaces the original.
    const float J = MP_curveTable[F];
    const float nr = channel(o.x, sum.r * f, l, h, P);
    const float ng = channel(o.y, sum.g * f, l, h, P);
    const float nb = channel(o.z, sum.b * f, l, h, P);
    if (!Masked) {
        // The same mix as the masked one below, scaled to 16-bit codes. With J = 0.25, an original
        // of 0.4 and a new value of 0.8 give 19660.5 + 13107 = 32767.5, half of full scale.
        const float O = J * 65535.0f;
        out[0] = mp_nbh::code16((65535.0f - O) * o.x + nr * O);
        out[1] = mp_nbh::code16((65535.0f - O) * o.y + ng * O);
        out[2] = mp_nbh::code16((65535.0f - O) * o.z + nb * O);
        return;
    }
    const MP_float3 n = {J * nr + (1.0f - J) * o.x, J * ng + (1.0f - J) * o.y, J * nb + (1.0f - J) * o.z};
    mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
}

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float *P = contrastPower();
    const float h = st.strength / 7.0f;
    const int w = st.width;
    const int reach = windowReach(st);
    // Masked pixels need their own opacity t and panoramas do not take this path, so both go one
    // pixel at a time.
    const bool pairs = !Masked && !st.panorama;
    geometryPixels<Masked>(job, kGeometryRow, [&](int x, int y, std::size_t at, const unsigned short *c,
                                                  unsigned short *out, float t) {
        // The windows of x and x + 1 must both lie inside the row: with w = 100 and reach = 10, x
        // runs from 10 to 88.
        if (pairs && x >= reach && x + 1 + reach <= w - 1) {
            const int Fa = st.luminance[at], Fb = st.luminance[at + 1];
            // Moving the base by the centre's luminance lets a neighbour's luminance index the
            // table directly. Equal luminances hit entry 65536, and the extremes reach entries 1
            // and 131071.
            const float *Da = differenceWeights() + 65536 - Fa;
            const float *Db = differenceWeights() + 65536 - Fb;
            ColourSums a, b;
            // One kernel weight serves both pixels, because idx and idx + 1 lie at the same offset
            // from their own centres.
            walkPairInside(x, y, st, [&](float kernel, std::size_t idx) {
                a.add(Da[st.luminance[idx]] * kernel, st.source + idx * 3);
                b.add(Db[st.luminance[idx + 1]] * kernel, st.source + (idx + 1) * 3);
            });
            finish<false>(a, Fa, c, out, 1.0f, h, P, st);
            finish<false>(b, Fb, c + 3, out + 3, 1.0f, h, P, st);
            // Two pixels were written here, against one in the fallback below.
            return 2;
        }
        const int F = st.luminance[at];
        finish<Masked>(colourSums(x, y, st, differenceWeights() + 65536 - F), F, c, out, t, h, P, st);
        return 1;
    });
}

} // namespace mpcolorcontrast
} // namespace

void MP_MT_CalcColorContrastTables(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    // Must fill the table that differenceWeights() reads. The colour smoothing keeps its powers in
    // this same storage, so the contents hold only for the operator that filled them last.
    mp_nbhsmooth::fillDiffInverse(MP_diffPowTable, first, end, 0.01f);
    const float s = st.strength;
    for (int i = first; i < end; ++i) {
        const float x = float(i) * mp_nbh::kInv65535;
        // The exponent grows from 1 at i = 0 to 5 at i = 65535, so small distances count almost
        // linearly and middle ones are damped: at x = 0.5 the entry is 0.125 times the strength. A
        // negative strength flips the sign and pulls channels towards their mean.
        MP_diffInvTable[i] = powf(x, float(i) * 4.0f * mp_nbh::kInv65535 + 1.0f) * s;
    }
}

void MP_MT_CalcColorContrastMasked(TaskFuncParams job) { mpcolorcontrast::rows<true>(job); }
void MP_MT_CalcColorContrastPlain(TaskFuncParams job) { mpcolorcontrast::rows<false>(job); }

int MP_calcPixelColorContrast(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mp_nbhsmooth;
    // The strength is 0 at a parameter of 0.25, -2 at 0 and 6 at 1, so the h used by the rows runs
    // from about -0.29 to 0.86 over that span.
    static const WindowOperator op = {
        mpcolorcontrast::kLayerRow,
        mpcolorcontrast::kGeometryRow,
        {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
         &MP_MT_CalcColorContrastTables,
         &MP_MT_CalcColorContrastMasked,
         &MP_MT_CalcColorContrastPlain,
         &MP_MT_CalcLuminancePlane,
         true},
        [](MP_NeighbourhoodState &st, const MP_Params *p) { st.strength = (MP_paramValue(p, 1, 0) - 0.25f) * 8.0f; },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorcontrast()
{
    // Static storage keeps the descriptors alive after the function returns.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorContrast", .place = 97, .run = MP_calcPixelColorContrast,
         .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 4, .neutral = &MP_neutralLocalContrastOff,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
