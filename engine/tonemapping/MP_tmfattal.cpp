// Two tone mappers on the bilateral local mean m: the powered ratio of the
// pixel to m, and the attenuation (a / m)(m / a)^b of gradient-domain
// compression applied to m instead of a gradient magnitude.
#include "engine/tonemapping/MP_tmframe.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <cmath>

namespace {
namespace tmfattal {

using mp_tonemap::FrameState;
using mp_tonemap::Sums;

struct Meanexp {
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float lum0, int, const Sums &s, const FrameState &st)
    {
        const float g = st.strength * 0.999f;
        float q = 1.0f;
        if (s.lumsum > 0.0f)
            q = std::pow((g + lum0) * 0.75f / s.lumsum, 1.5f * g);
        return {cb.x * q, cb.y * q, cb.z * q};
    }
};

// alpha = strength, beta = mean absolute difference + 0.05; the gain is
// 1 where the local mean equals the strength, above 1 in darker and below 1
// in brighter neighbourhoods.
struct Fattal {
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = true, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float, int, const Sums &s, const FrameState &st)
    {
        const float a = st.strength;
        const float m = s.lumsum;
        float phi = 0.0f;
        if (m > 0.0f)
            phi = std::pow(m / a, s.dist + 0.05f) * (a / m);
        const float gain = (1.0f - a) + phi * a;
        return {cb.x * gain, cb.y * gain, cb.z * gain};
    }
};

} // namespace tmfattal
} // namespace

int MP_calcPixelTMmeanexp(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.gaussianScale = true;
    cfg.tablePass = mp_tonemap::commonTablePass;
    return mp_tonemap::runFrame<tmfattal::Meanexp>(width, height, src, dst, params, cfg);
}

int MP_calcPixelTMfattal(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.plane = mp_tonemap::kPlaneAllocated;
    cfg.tablePass = mp_tonemap::commonTablePass;
    cfg.tableTasksAtMost16 = true;
    return mp_tonemap::runFrame<tmfattal::Fattal>(width, height, src, dst, params, cfg);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tmfattal()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTMmeanexp", .place = 9, .run = MP_calcPixelTMmeanexp,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
        {.name = "MP_calcPixelTMfattal", .place = 10, .run = MP_calcPixelTMfattal,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
    };
    return kOperators;
}
