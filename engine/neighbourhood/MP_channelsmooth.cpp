// Channel smoothing: a bilateral average of each pixel's window (Gaussian of
// the distance times the inverse of the luminance difference), mixed into
// red, green and blue with a share of its own for each channel.
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

namespace {
namespace mpchannelsmooth {

using namespace mp_nbhsmooth;

// Rows 1 to 3 hold the channel shares, so the layer and geometry rows follow them.
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

// Body of both band workers. Masked works on 0..1 floats and blends by layer and geometry opacity,
// while the plain form stays in 16-bit units and ignores t.
template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float share[3] = {st.smoothRed, st.smoothGreen, st.smoothBlue};
    geometryPixels<Masked>(job, kGeometryRow, [&](int x, int y, std::size_t at, const unsigned short *c,
                                                  unsigned short *out, float t) {
        // Shifting the table by the centre luminance lets a neighbour's luminance index it
        // directly: centre 40000 and neighbour 39000 give entry 64536. The extremes are entries 1
        // and 131071.
        const ColourSums sum = colourSums(x, y, st, MP_diffInvTable + 65536 - int(st.luminance[at]));
        // Has to come before the reciprocal, which needs a non-zero weight sum.
        if (keptWithoutSamples(sum.w, c, out))
            return;
        const float inv = 1.0f / sum.w;
        const float sums[3] = {sum.r, sum.g, sum.b};
        if (!Masked) {
            // With share 0.25, source 40000 and window mean 20000 this gives 30000 + 5000 = 35000.
            // A share of 0 returns the source value.
            for (int k = 0; k < 3; ++k)
                out[k] = mp_nbh::code16(float(c[k]) * (1.0f - share[k]) + sums[k] * inv * share[k]);
            return;
        }
        const MP_float3 o = mp_nbh::readPixel(c);
        // The sums are in 16-bit units but o is in 0..1, so one factor both averages and rescales.
        const float f = inv * kInv65535;
        const MP_float3 n = {(1.0f - share[0]) * o.x + sums[0] * f * share[0],
                             (1.0f - share[1]) * o.y + sums[1] * f * share[1],
                             (1.0f - share[2]) * o.z + sums[2] * f * share[2]};
        mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
    });
}

} // namespace mpchannelsmooth
} // namespace

// Fills the table that rows reads through its shifted pointer, so it must be complete before a
// band worker starts.
void MP_MT_CalcDiffInvTable(TaskFuncParams job)
{
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, 0.05f);
}

void MP_MT_CalcChannelSmoothMasked(TaskFuncParams job) { mpchannelsmooth::rows<true>(job); }
void MP_MT_CalcChannelSmoothPlain(TaskFuncParams job) { mpchannelsmooth::rows<false>(job); }

int MP_calcPixelChannelSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mp_nbhsmooth;
    // Holds only constants and functions, so all calls can share it; values that change per call
    // go into the state through the lambda.
    static const WindowOperator op = {
        mpchannelsmooth::kLayerRow,
        mpchannelsmooth::kGeometryRow,
        {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
         &MP_MT_CalcDiffInvTable,
         &MP_MT_CalcChannelSmoothMasked,
         &MP_MT_CalcChannelSmoothPlain},
        [](MP_NeighbourhoodState &st, const MP_Params *p) {
            st.smoothRed = MP_paramValue(p, 1, 0);
            st.smoothGreen = MP_paramValue(p, 2, 0);
            st.smoothBlue = MP_paramValue(p, 3, 0);
        },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_channelsmooth()
{
    // The geometry row is repeated here as a literal and must change together with kGeometryRow.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelChannelSmooth", .place = 89, .run = MP_calcPixelChannelSmooth,
         .halo = MP_haloRadius(500), .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
