// Tone mappers that turn the local mean and the local mean luminance
// difference (the gradient the weighted window measures) into one factor on
// the tone-compressed colour.
#include "engine/tonemapping/MP_tmframe.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <cmath>

namespace {
namespace tmgradient {

using mp_tonemap::FrameState;
using mp_tonemap::Sums;

// Brightens towards 0.75 / (lum0 + 0.01) times the pixel and blends with
// the unit-length colour by V = lumsum x lumdist / (lum0 + 0.01).
struct Gradlum {
    // The flags go with what compose reads: kSum for s.lumsum and kDist for s.dist. kSigned, kDet
    // and kColour stay off because s.sdist, s.det and s.ca are not used.
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskLumInFullKernel;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float lum0, int, const Sums &s, const FrameState &st)
    {
        // The 0.01 keeps the divisor off zero: a black pixel gets P = 100 instead of an infinity.
        const float P = 1.0f / (lum0 + 0.01f);
        const float V = P * s.lumsum * s.dist;
        // The 0.001 under the root bounds n from below at about 0.032, so V / n stays finite for a
        // black colour.
        const float n = std::sqrt(cb.x * cb.x + cb.y * cb.y + cb.z * cb.z + 0.001f);
        // With the slider at 1, st.strength is 1.001 and tm about 0.991, so the 1 - tm share of
        // the plain pixel does not turn negative.
        const float tm = 0.99f * st.strength;
        // V / n is the unit-length part and carries no strength; strength acts through tm in the
        // other part alone. For V = 0, lum0 = 0.5 and tm = 0.99, P is 1.96 and F = 0.75 x 0.99 x
        // 1.96 + 0.01 = 1.47.
        const float F = V / n + (0.75f * tm * P + 1.0f - tm) * (1.0f - V);
        return {cb.x * F, cb.y * F, cb.z * F};
    }
};

// Divides by the local mean in flat areas and leaves the pixel nearer to its own value where the
// gradient is strong. The factor does not depend on the pixel's own luminance, so neighbours with
// like windows get like factors.
struct Constgradlum {
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float, int, const Sums &s, const FrameState &st)
    {
        // The fourth root makes small gradients count: a dist of 0.0001 already gives b = 0.1, and
        // 0.0625 gives 0.5. It needs a dist that is not negative.
        const float b = std::sqrt(std::sqrt(s.dist));
        // At strength 1, a mean of 0.24 and b = 0.5 give 0.5 x 0.75 / 0.25 + 0.5 = 2.
        const float F = ((1.0f - b) * 0.75f / (s.lumsum + 0.01f) + b) * st.strength + (1.0f - st.strength);
        return {cb.x * F, cb.y * F, cb.z * F};
    }
};

// The signed mean difference raises (centre brighter) or lowers (centre
// darker) the inverse mean by a power of its size.
struct Lummeangrad {
    // kSigned is on here because compose needs the sign of the difference from s.sdist; edgeInput
    // still uses the unsigned dist.
    static constexpr bool kSum = true, kDist = true, kSigned = true, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float, int, const Sums &s, const FrameState &st)
    {
        // Holds the gradient powers only after lummeangradTablePass has run for this call; other
        // operators fill the same global table with their own gains.
        const float *gp = mp_tonemap::g_memberTable;
        float G = 1.0f / (s.lumsum + 0.01f);
        // The table is indexed by magnitude, so the sign picks the branch. At strength 1 an sdist
        // of 0.04 reads about 0.2: with a mean of 0.24, G becomes 4.2, and 3.8 for -0.04.
        if (s.sdist >= 0.0f)
            G = G + gp[mp_tonemap::tableIndex(s.sdist)];
        else
            G = G - gp[mp_tonemap::tableIndex(-s.sdist)];
        const float F = G * st.strength + (1.0f - st.strength);
        return {cb.x * F, cb.y * F, cb.z * F};
    }
};

// Common tables and the gradient power table (i / 65535)^(1 - strength / 2).
void lummeangradTablePass(TaskFuncParams job)
{
    // This pass takes the place of commonTablePass in the configuration, so it has to fill the
    // common tables as well.
    mp_tonemap::fillCommonTables(job.ystart, job.yend, job.params);
    // The exponent falls from 1 at strength 0 to 0.5 at strength 1, which lifts a difference of
    // 0.04 from 0.04 to 0.2.
    const float e = 1.0f - 0.5f * static_cast<const FrameState *>(job.shared)->strength;
    for (int i = job.ystart; i < job.yend; ++i)
        mp_tonemap::g_memberTable[i] = std::pow(float(i) * mp_tonemap::kInv65535, e);
}

// Null params are not read and give strength 0. Otherwise the 0.001 keeps strength above zero with
// the slider at 0. The remaining fields keep their TopConfig defaults.
mp_tonemap::TopConfig gradientConfig(const MP_Params *params, MP_WorkerFunc tablePass)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.tablePass = tablePass;
    return cfg;
}

} // namespace tmgradient
} // namespace

int MP_calcPixelTMgradlum(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return mp_tonemap::runFrame<tmgradient::Gradlum>(
        width, height, src, dst, params, tmgradient::gradientConfig(params, mp_tonemap::commonTablePass));
}

int MP_calcPixelTMconstgradlum(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mp_tonemap::runFrame<tmgradient::Constgradlum>(
        width, height, src, dst, params, tmgradient::gradientConfig(params, mp_tonemap::commonTablePass));
}

int MP_calcPixelTMlummeangrad(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    // Member and table pass belong together: with commonTablePass here, compose would read
    // whatever an earlier operator left in g_memberTable.
    return mp_tonemap::runFrame<tmgradient::Lummeangrad>(
        width, height, src, dst, params, tmgradient::gradientConfig(params, tmgradient::lummeangradTablePass));
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tmgradient()
{
    // Static storage keeps the array alive after the return. Designated initialisers must follow
    // the declaration order of the descriptor's fields. Place 13, missing between these entries,
    // belongs to the sigmoid operator.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTMgradlum", .place = 11, .run = MP_calcPixelTMgradlum,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
        {.name = "MP_calcPixelTMconstgradlum", .place = 12, .run = MP_calcPixelTMconstgradlum,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
        {.name = "MP_calcPixelTMlummeangrad", .place = 14, .run = MP_calcPixelTMlummeangrad,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
    };
    return kOperators;
}
