// Tone mappers built on the edge-aware local mean: the mean-colour ratio,
// the logarithmic gain of the mean, and the linear ratio to a detail-lowered
// mean.
#include "engine/shared/MP_tables.h"
#include "engine/tonemapping/MP_tmframe.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <cmath>

namespace {
namespace tmmean {

using mp_tonemap::FrameState;
using mp_tonemap::Sums;

// Scales the pixel by its ratio to the local mean and takes its colour from
// the weighted mean colour of the window; the only member that reads the
// neighbours' colours, so it writes into the scratch image.
struct Meandiff {
    // kColour goes with the s.ca reads in compose, and the entry point pairs it with an allocated
    // plane and a scratch result.
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = true;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskL0;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float lum0, int, const Sums &s, const FrameState &st)
    {
        // Divides the mean colour by the fourth root of its channel product, which lifts dark
        // means: a grey of 0.5 gives g = 1.68 and channels of 0.84. The 0.001 keeps g finite when
        // one channel is zero.
        const float g = 1.0f / std::sqrt(std::sqrt(s.ca[0] * s.ca[1] * s.ca[2] + 0.001f));
        // A pixel equal to its mean gets r = strength; at strength 1, lum0 = 0.399 over a mean of
        // 0.199 gives r = 2. The added 0.001 guards the division in black areas.
        const float r = (lum0 + 0.001f) / (s.lumsum + 0.001f) * st.strength;
        const float keep = 1.0f - st.strength;
        return {cb.x * keep + r * s.ca[0] * g, cb.y * keep + r * s.ca[1] * g, cb.z * keep + r * s.ca[2] * g};
    }
};

// Gain (log2(1 + v) / log2(1 + mean))^v from the log-ratio table.
struct Meanlog {
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = false, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskLumInFull;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float, int, const Sums &s, const FrameState &)
    {
        // The gain depends on the local mean alone. Strength is not blended in here because
        // meanlogTablePass has already built it into the table, both as reference level and as
        // exponent.
        const float g = mp_tonemap::g_memberTable[mp_tonemap::tableIndex(s.lumsum)];
        return {cb.x * g, cb.y * g, cb.z * g};
    }
};

// Rescales the colour to the length (lum0 + 1) / (mean - detail + 1).
struct Meanlin {
    static constexpr bool kSum = true, kDist = true, kSigned = false, kDet = true, kColour = false;
    static constexpr bool kLumFromColour = false, kFixed3x3Weights = false;
    static constexpr int kMask = mp_tonemap::kMaskLumInFull;
    static float edgeInput(const Sums &s) { return s.dist; }
    template <int Kind>
    static MP_float3 compose(const MP_float3 &cb, float lum0, int, const Sums &s, const FrameState &st)
    {
        // The clamp keeps m + 1 between 1 and 2, even where the detail term exceeds the mean.
        const float m = MP_clampf(s.lumsum - s.det, 0.0f, 1.0f);
        // Dividing by n below takes out the colour's own length; the 0.001 keeps that division
        // finite for black.
        const float n = std::sqrt(cb.x * cb.x + cb.y * cb.y + cb.z * cb.z + 0.001f);
        const float strength = st.strength;
        float f;
        // Both branches are the same formula with a different order of operations, so their
        // results can differ in the last bits; merging them may change output. With lum0 = 0.5, m
        // = 0.25, n = 0.8 and strength 1, each gives 1.5 / 1.25 / 0.8 = 1.5.
        if (Kind == mp_tonemap::kKernel)
            f = (lum0 + 1.0f) * strength / (n * (m + 1.0f)) + (1.0f - strength);
        else
            f = (lum0 + 1.0f) / (m + 1.0f) / n * strength + (1.0f - strength);
        return {cb.x * f, cb.y * f, cb.z * f};
    }
};

void meanlogTablePass(TaskFuncParams job)
{
    // The configuration names this pass instead of commonTablePass, so the common tables are
    // filled here too.
    mp_tonemap::fillCommonTables(job.ystart, job.yend, job.params);
    const float *log2Table = MP_getLog2Table();
    // The 0.999 offsets the 0.001 added to the slider: at slider 1, v is 1.001 x 0.999 = 0.999999,
    // which stays below 1 for the table lookup.
    const float v = static_cast<const FrameState *>(job.shared)->strength * 0.999f;
    // The numerator does not depend on i, so it is computed once per job. A mean equal to v gets
    // gain 1, darker means more, brighter ones less: for v = 0.5, a mean of 0.25 gives (0.585 /
    // 0.322)^0.5 = 1.35 and a mean of 1 gives 0.76.
    const float b = std::pow(log2Table[mp_tonemap::tableIndex(v)], v);
    for (int i = job.ystart; i < job.yend; ++i)
        mp_tonemap::g_memberTable[i] = b / std::pow(log2Table[i], v);
}

} // namespace tmmean
} // namespace

int MP_calcPixelTMmeandiff(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    // Maps a slider of 0 to 1 onto 0.01 to 1, so the keep share in compose reaches zero at full
    // strength without going below it. Null params give strength 0.
    cfg.strength = params ? params->p[1][0] * 0.99f + 0.01f : 0.0f;
    cfg.plane = mp_tonemap::kPlaneAllocated;
    // Windows read their neighbours' colours, so results must not overwrite pixels that later
    // windows still need.
    cfg.resultInScratch = true;
    // Range and mask tables are filled by two separate passes. No member table is built, as
    // Meandiff::compose reads none.
    cfg.tablePass = mp_tonemap::rangeTableTask;
    cfg.secondTablePass = mp_tonemap::maskTableTask;
    return mp_tonemap::runFrame<tmmean::Meandiff>(width, height, src, dst, params, cfg);
}

int MP_calcPixelTMmeanlog(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.gaussianScale = true;
    // Must stay paired with Meanlog, whose compose takes its whole gain from the table this pass
    // writes.
    cfg.tablePass = tmmean::meanlogTablePass;
    return mp_tonemap::runFrame<tmmean::Meanlog>(width, height, src, dst, params, cfg);
}

int MP_calcPixelTMmeanlin(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    mp_tonemap::TopConfig cfg;
    cfg.strength = params ? params->p[1][0] + 0.001f : 0.0f;
    cfg.gaussianScale = true;
    // The common tables suffice, since Meanlin computes its factor directly and does not read
    // g_memberTable.
    cfg.tablePass = mp_tonemap::commonTablePass;
    return mp_tonemap::runFrame<tmmean::Meanlin>(width, height, src, dst, params, cfg);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tmmean()
{
    // Each entry's name repeats the function set in run, so a rename has to change both. The array
    // is static and therefore outlives the call.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTMmeandiff", .place = 6, .run = MP_calcPixelTMmeandiff,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
        {.name = "MP_calcPixelTMmeanlog", .place = 7, .run = MP_calcPixelTMmeanlog,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
        {.name = "MP_calcPixelTMmeanlin", .place = 8, .run = MP_calcPixelTMmeanlin,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7,
         .openCL = MP_OpenCLBody::ToneMapping},
    };
    return kOperators;
}
