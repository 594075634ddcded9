// The base step of the iterative tone mapping (a Fattal-type attenuation of
// the local mean with the exponent 1/16, tabulated per call) and the intense
// tone mapper, whose curve depends on the pixel's own luminance only.
#include "engine/tonemapping/MP_tmframe.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <cmath>

namespace {
namespace tmintense {

using mp_tonemap::FrameState;
using mp_tonemap::Sums;

struct IterPass {
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = true, kFixed3x3Weights = true;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float, int, const Sums &s, const FrameState &)
    {
        const float g = mp_tonemap::g_memberTable[mp_tonemap::tableIndex(s.lumsum)];
        return {cb.x * g, cb.y * g, cb.z * g};
    }
};

// Gain (0.4 s + 0.1) x 1.5 / lum0, then a per-channel power 1.5 - lum0; the
// neighbourhood only feeds the edge protection.
struct Intense {
    static constexpr bool kSum = false, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float lum0, int, const Sums &, const FrameState &st)
    {
        float q = 0.0f;
        if (lum0 > 0.0f)
            q = (0.4f * st.strength + 0.1f) / lum0 * 1.5f;
        const float e = 1.5f - lum0;
        return {std::pow(cb.x * q, e), std::pow(cb.y * q, e), std::pow(cb.z * q, e)};
    }
};

// Range weight, masking and gain tables: GAIN[i] = (1 - s) + s (s / x)^(15/16).
void iterTablePass(TaskFuncParams job)
{
    const float s = static_cast<const FrameState *>(job.shared)->strength;
    for (int i = job.ystart; i < job.yend; ++i)
        mp_tonemap::g_rangeTable[i] = 1.0f / (float(i) * mp_tonemap::kInv65535 + 0.001f);
    mp_tonemap::maskTableTask(job);
    for (int i = job.ystart; i < job.yend; ++i) {
        if (i == 0) {
            mp_tonemap::g_memberTable[0] = 1.0f - s;
            continue;
        }
        const float x = float(i) * mp_tonemap::kInv65535;
        mp_tonemap::g_memberTable[i] = (1.0f - s) + (s * s / x) * std::pow(x / s, 0.0625f);
    }
}

} // namespace tmintense
} // namespace

int MP_calcPixelTMiterPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params, unsigned short *plane, unsigned short *work)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] * 0.999f + 0.001f : 0.0f;
    cfg.plane = mp_tonemap::kPlaneLent;
    // The work image is part of the contract even though this step leaves it
    // alone: without it the step fails like without its plane.
    cfg.lentPlane = work ? plane : nullptr;
    cfg.tablePass = tmintense::iterTablePass;
    cfg.progress = false;
    cfg.edgeTableOnlyWhenOn = true;
    return mp_tonemap::runFrame<tmintense::IterPass>(width, height, src, dst, params, cfg);
}

int MP_calcPixelTMintense(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.tablePass = mp_tonemap::commonTablePass;
    return mp_tonemap::runFrame<tmintense::Intense>(width, height, src, dst, params, cfg);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tmintense()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTMintense", .place = 15, .run = MP_calcPixelTMintense, .flags = MP_OP_TONEMAPPING,
         .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7, .openCL = MP_OpenCLBody::ToneMapping},
    };
    return kOperators;
}
