// Local contour: brightens (or darkens) pixels whose luminance stands out
// from the bilateral mean of their window, in proportion to the distance and
// to the square of each channel, so that black stays black.
#include "engine/neighbourhood/MP_localcontrastmean.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <vector>

namespace {
namespace mplocalcontour {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;
// The difference table holds 1 / (j / 65535 + kDiffEps).
constexpr float kDiffEps = 0.01f;

// Works row by row: opacities and need flags first, then the means of the whole row, then the
// pixels. Without a mask, need and opacity keep their initial 1, so every pixel is computed and
// stored in full.
template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const float s = st.strength;
    const int w = st.width;
    std::vector<float> means(static_cast<std::size_t>(w));
    std::vector<float> opacity(static_cast<std::size_t>(w), 1.0f);
    std::vector<unsigned char> need(static_cast<std::size_t>(w), 1);
    for (int y = job.ystart; y < job.yend; ++y) {
        if (Masked)
            for (int x = 0; x < w; ++x)
                need[std::size_t(x)] =
                    geometryOpacity(params, x, y, w, st.height, kGeometryRow, &opacity[std::size_t(x)]);
        // kDiffEps has to be the value MP_MT_CalcLocalContourTables filled the table with, since
        // the eight-pixel path computes its weights from it while the one-pixel walk loads them.
        MP_localContrastMeanRow(y, need.data(), kDiffEps, st, means.data());
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *c = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            const float t = opacity[std::size_t(x)];
            const MP_float3 o = mp_nbh::readPixel(c);
            // The mean of a skipped pixel is unspecified, so this test comes before means is read.
            // The original is still stored, because out may point to other memory than c.
            if (Masked && !need[std::size_t(x)]) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            const int F = st.luminance[at];
            const float mean = means[std::size_t(x)];
            // Signed distance from the mean on a 0..1 scale: F = 39321 against a mean of 32768
            // gives about 0.1.
            const float delta = float(F) * kInv65535 - mean * kInv65535;
            // J is the share of the effect at this luminance: 0 keeps the original channel, 1
            // takes the contoured one.
            const float J = MP_curveTable[F];
            const MP_float3 n = {J * MP_localContourChannel(o.x, delta, s) + (1.0f - J) * o.x,
                                 J * MP_localContourChannel(o.y, delta, s) + (1.0f - J) * o.y,
                                 J * MP_localContourChannel(o.z, delta, s) + (1.0f - J) * o.z};
            if (Masked)
                mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
            else
                mp_nbh::storePixel(out, n);
        }
    }
}

} // namespace mplocalcontour
} // namespace

// Adds g c^2 to the channel, where g comes out as 20 s |delta|. The sign of delta drops out, so
// pixels above and below the mean move the same way, and the sign of s decides between brighter
// and darker. With delta = 0.05, s = 0.5 and c = 0.4, g is 0.5 and the result 0.4 + 0.5 x 0.16 =
// 0.48.
float MP_localContourChannel(float c, float delta, float s)
{
    const float g = 1.0f - (1.0f - fabsf(delta) * (s * 20.0f));
    return MP_clampf(g * c * c + c, 0.0f, 1.0f);
}

// Has to finish before the row workers start, as the means read this table.
void MP_MT_CalcLocalContourTables(TaskFuncParams job)
{
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, mplocalcontour::kDiffEps);
}

void MP_MT_CalcLocalContourMasked(TaskFuncParams job) { mplocalcontour::rows<true>(job); }
void MP_MT_CalcLocalContourPlain(TaskFuncParams job) { mplocalcontour::rows<false>(job); }

// The setup lambda turns parameter row 1 into s = (value - 0.5) x 3: 0.5 gives 0 and no effect,
// 0.75 gives 0.75 and brightens, 0.25 gives -0.75 and darkens.
int MP_calcPixelLocalContour(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    using namespace mp_nbhsmooth;
    // The workers read only the plane around a pixel and its own colour:
    // they write dst directly.
    static const WindowOperator op = {
        mplocalcontour::kLayerRow,
        mplocalcontour::kGeometryRow,
        {{PrePass::Luminance, PrePass::KernelWeights, PrePass::Tables},
         &MP_MT_CalcLocalContourTables,
         &MP_MT_CalcLocalContourMasked,
         &MP_MT_CalcLocalContourPlain},
        [](MP_NeighbourhoodState &st, const MP_Params *p) { st.strength = (MP_paramValue(p, 1, 0) - 0.5f) * 3.0f; },
        true,
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_localcontour()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLocalContour", .place = 96, .run = MP_calcPixelLocalContour, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .neutral = &MP_neutralSoftContrastOff, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
