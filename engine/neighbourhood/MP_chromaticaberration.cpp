/*
 * Mixes each pixel with its own luminance, the more so the further its channels lie from those of
 * its neighbours, where neighbours of similar luminance count most. The operator fills the
 * luminance plane, the kernel weights and the difference table in turn, then runs one of two band
 * workers over the rows. These passes hand data on through MP_neighbourhoodState and global
 * tables, so each has to be finished before the main pass reads it. Both workers take the mixing
 * amount from mpchromatic::amount. Rows are written to scratch memory and reach dst at the end.
 */
#include "engine/neighbourhood/MP_chromaticaberration.h"

#include "engine/shared/MP_buffers.h"
#include "engine/neighbourhood/MP_nbhdenoise.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cstdlib>

namespace {
namespace mpchromatic {

using mp_nbh::kInv65535;

constexpr int kGeometryRow = 3;
constexpr int kLayerRow = 2;

// 0.3333 x (1 / 65535): Sd / Sw is the weighted mean of three summed
// channel differences.
constexpr float kMeanDiff = 5.085832e-06f;

// Desaturation amount v of pixel (x, y) with luminance Lc and the 16-bit
// centre channels c.
inline float amount(int x, int y, int Lc, const int c[3], const MP_NeighbourhoodState &st)
{
    float sw = 0.0f, sd = 0.0f;
    const float *weight = MP_diffPowTable + 65536 - Lc; // entry Ln - Lc + 65536
    const unsigned short *lum = st.luminance;
    const unsigned short *src = st.source;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        const float w = weight[lum[idx]] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        const unsigned short *p = src + idx * 3;
        // Sum over three channels in 16-bit units, at most 196605; kMeanDiff later brings it to a
        // 0..1 mean per channel.
        const int diff = std::abs(c[0] - int(p[0])) + std::abs(c[1] - int(p[1])) + std::abs(c[2] - int(p[2]));
        // The centre adds weight but next to no difference, which dilutes the mean most in small
        // windows.
        sw += w;
        sd += float(diff) * w;
    });
    // The centre is always in the window; an empty one (never reached) keeps
    // the pixel.
    if (!(sw > 0.0f))
        return 0.0f;
    // Mean differences up to 0.02 leave the pixel alone. With strength 10, a mean of 0.07 gives
    // (0.07 - 0.02) x 10 = 0.5. The clamp keeps the callers' mix between pixel and grey.
    return MP_clampf((sd * kMeanDiff / sw - 0.02f) * st.strength, 0.0f, 1.0f);
}

} // namespace mpchromatic
} // namespace

namespace mp_nbh {
int chromaticAberrationRadius(float slider, const MP_Params *params)
{
    const float product =
        slider * float(MP_MAX_CA_KERNELSIZE) * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r = safeTrunc(product);
    // At least 1, because the caller divides by the squared radius; the cap keeps kernel table
    // indices in range. A product of 0.6 truncates to 0 and becomes 1.
    return r > 0 ? MP_min(r, MP_NBH_KERNEL_MAX) : 1;
}
} // namespace mp_nbh

void MP_MT_CalcChromaticAberrationTable(TaskFuncParams job)
{
    // Clamping the band keeps both writes below within entries 0 to 131071.
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    for (int j = first; j < end; ++j) {
        // The weight falls from 20 at equal luminance to 10 at a difference of 0.05 and about 0.95
        // at full range; the offset also avoids a division by zero.
        const float b = 1.0f / (float(j) * mp_nbh::kInv65535 + 0.05f);
        MP_diffPowTable[65536 + j] = b;
        // Negative differences are mirrored one step off: -1 reads the weight of 0, and -1000 that
        // of 999.
        MP_diffPowTable[65535 - j] = b;
    }
}

void MP_MT_CalcChromaticAberrationPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const int c[3] = {sp[0], sp[1], sp[2]};
        const int Lc = st.luminance[at];
        const float v = mpchromatic::amount(x, y, Lc, c, st);
        const float keep = 1.0f - v;
        // Lc is already in 16-bit units, so no rescaling is needed: v = 0.25, channel 40000 and Lc
        // 20000 give 30000 + 5000 = 35000.
        const float grey = float(Lc) * v;
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(float(c[k]) * keep + grey);
    });
}

void MP_MT_CalcChromaticAberrationMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mp_nbhsmooth::maskedRows(job, st.source, [&](int x, int y, std::size_t at, const MP_float3 &o) {
        // amount compares against the 16-bit source, so the float pixel goes back to codes first.
        const int c[3] = {mp_nbh::code16(o.x * 65535.0f), mp_nbh::code16(o.y * 65535.0f),
                          mp_nbh::code16(o.z * 65535.0f)};
        const int Lc = st.luminance[at];
        const float v = mpchromatic::amount(x, y, Lc, c, st);
        // The mix below is in 0..1, unlike the plain worker's.
        const float l = float(Lc) * mp_nbh::kInv65535;
        return MP_float3{(1.0f - v) * o.x + v * l, (1.0f - v) * o.y + v * l, (1.0f - v) * o.z + v * l};
    });
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                    MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Luminance plane in front, result image behind it.
    const std::int64_t pixels = std::int64_t(width) * height;
    unsigned short *scratch = mp_nbhsmooth::scratchWithGeometry(width, height, 8, mpchromatic::kGeometryRow, params);
    if (!scratch)
        return -1;
    unsigned short *plane = scratch;
    // One word per pixel for the plane, three for the result: 100 x 50 pixels put the plane in
    // words 0 to 4999 and the result in 5000 to 19999.
    unsigned short *result = scratch + pixels;

    const int t = mp_nbh::threadCount();
    mp_nbh::runLuminancePlane(&MP_MT_CalcLuminancePlaneDenoise, MP_neighbourhoodState, params, width, height, src,
                              plane, t);

    // No sampling step: every neighbour counts, by its luminance difference
    // (the spatial weights stay within exp(-2 / 65535) of 1).
    const int radius = mp_nbh::chromaticAberrationRadius(MP_paramValue(params, 0, 0), params);
    mp_nbhsmooth::fillKernel(radius, 1, 1.0f / float(radius * radius), params, MP_min(16, t));
    mp_nbh::runTableSchedule(&MP_MT_CalcChromaticAberrationTable, MP_neighbourhoodState, params, MP_min(16, t));

    const mp_lens::Layer layer = mp_lens::readLayer(params, mpchromatic::kLayerRow);
    // Read by amount, so it must be set before the main pass; the table does not depend on it.
    MP_neighbourhoodState.strength = MP_paramValue(params, 1, 0) * 20.0f;
    const bool useMasked = mp_nbhsmooth::startMainPass(result, layer, mpchromatic::kGeometryRow, params);
    mp_nbh::runPassSchedule(useMasked ? &MP_MT_CalcChromaticAberrationMasked : &MP_MT_CalcChromaticAberrationPlain,
                            MP_neighbourhoodState,
                            params, height, true);

    // Copied only after the last row, since the workers still read neighbours from the source,
    // which may be the same image as dst.
    mp_lens::finishFromScratch(result, dst, width, height);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_chromaticaberration()
{
    // The geometry row repeats kGeometryRow as a literal; keep the two equal.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelChromaticAberration", .place = 84, .run = MP_calcPixelChromaticAberration,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(30), .geometryRow = 3,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
