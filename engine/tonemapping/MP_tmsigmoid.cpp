// Sigmoid tone mapper: a logistic curve of the pixel's own luminance,
// shifted by the signed weighted difference to its neighbourhood, sets the
// target lum0 / v of the half-normalised tone-compressed colour. Centres
// brighter than their surroundings are pushed brighter, darker ones darker;
// dark pixels are lifted strongly, bright ones hardly.
#include "engine/tonemapping/MP_tmframe.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <cmath>

namespace {
namespace tmsigmoid {

using mp_tonemap::FrameState;
using mp_tonemap::Sums;

struct Sigmoid {
    static constexpr bool kSum = false, kDist = true, kSigned = true, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float lum0, int L0, const Sums &s, const FrameState &st)
    {
        const float n = std::sqrt(cb.x * cb.x + cb.y * cb.y + cb.z * cb.z + 0.001f);
        const float a = (1.0f / n + 1.0f) * st.strength * 0.5f;
        // Shift e^(16 lumdist) and slope e^(-4 (2 log2(1 + lum0) - 1)) in one
        // exponential.
        const float e = std::exp(16.0f * s.sdist - (8.0f * st.log2Table[L0] - 4.0f));
        const float F = a * ((e + 1.0f) * lum0) + (1.0f - st.strength);
        return {cb.x * F, cb.y * F, cb.z * F};
    }
};

} // namespace tmsigmoid
} // namespace

int MP_calcPixelTMsigmoid(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.tablePass = mp_tonemap::commonTablePass;
    return mp_tonemap::runFrame<tmsigmoid::Sigmoid>(width, height, src, dst, params, cfg);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tmsigmoid()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTMsigmoid", .place = 13, .run = MP_calcPixelTMsigmoid, .flags = MP_OP_TONEMAPPING,
         .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7, .openCL = MP_OpenCLBody::ToneMapping},
    };
    return kOperators;
}
