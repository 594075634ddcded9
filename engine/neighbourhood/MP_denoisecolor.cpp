// Colour denoise: the colour of the edge-stopping mean of a small window at
// the pixel's own luminance, run in tiles of rows and columns.
#include "engine/neighbourhood/MP_nbhdenoise.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cstdlib>

namespace {
namespace mpdenoisecolor {

using mp_nbh::kInv65535;

// Rows of the operator's parameters. The geometry row is repeated in the descriptor at the end and
// must stay the same there.
constexpr int kGeometryRow = 4;
constexpr int kLayerRow = 3;

// Every pixel of the worker's tile (its rows and columns): pixel(x, y, at, c,
// out) with the pixel's index and its source and destination pixels.
template <class Pixel>
inline void tilePixels(const TaskFuncParams &job, Pixel &&pixel)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = job.xstart; x < job.xend; ++x) {
            // The casts come before the product, so the index is not computed in int: 50000 x
            // 50000 pixels would exceed a 32-bit range. Colours take three values per pixel, hence
            // at * 3 below.
            const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
            pixel(x, y, at, st.source + at * 3, st.destination + at * 3);
        }
    }
}

// The tile worker: the plain form on the 16-bit scale, the masked one
// through the layer, opacity and geometry blend.
template <bool Masked>
void tileRows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const float s = st.strength;
    tilePixels(job, [&](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        float t = 1.0f;
        if (Masked) {
            t = mp_lens::geometryOpacity(x, y, st, params);
            // Written as a negation so that a NaN opacity also takes this branch. The source pixel
            // is still stored, because the output is a separate scratch image.
            if (!(t > 0.0f)) {
                mp_nbh::storePixel(out, mp_nbh::readPixel(sp));
                return;
            }
        }
        const int L0 = st.luminance[at];
        // Weight of a sample: inverse of its signed luminance difference
        // (mirrored about -0.5) times its kernel weight.
        const mp_nbhsmooth::ColourSums sum = mp_nbhsmooth::colourSums(x, y, st, MP_diffInvTable + 65536 - L0);
        if (!Masked) {
            if (mp_nbhsmooth::keptWithoutSamples(sum.w, sp, out))
                return;
            const float m[3] = {sum.r / sum.w, sum.g / sum.w, sum.b / sum.w};
            const float ms = MP_curveTable[L0];
            // The gain brings the mean colour to the pixel's own luminance: L0 = 20000 and a mean
            // of luminance 10000 give 2 at s = ms = 1. The 0.001 keeps the division finite for a
            // black mean.
            const float g =
                float(L0) / (m[0] * params->lumr + m[1] * params->lumg + m[2] * params->lumb + 0.001f) * s * ms;
            // The gain already contains s * ms, so this is the share left to the source: s = 0.5
            // and ms = 1 give half source and half matched mean.
            const float keep = 1.0f - ms * s;
            // The gain can push a single channel out of range, such as 50000 x 2, so the sum is
            // capped before the conversion.
            for (int k = 0; k < 3; ++k)
                out[k] = mp_nbh::code16(MP_minf(65535.0f, float(sp[k]) * keep + g * m[k]));
            return;
        }
        const MP_float3 o = mp_nbh::readPixel(sp);
        MP_float3 c = o;
        // A window without weight leaves c at the source colour, which still goes through the
        // layer blend below.
        if (sum.w > 0.0f) {
            const MP_float3 m{sum.r * kInv65535 / sum.w, sum.g * kInv65535 / sum.w, sum.b * kInv65535 / sum.w};
            // Values lie in 0..1 here, so the 0.001 counts as about 66 codes: with pixel and mean
            // luminance both at 0.01 the factor is about 0.91 * s.
            const float f = (float(L0) * kInv65535)
                / (m.x * params->lumr + m.y * params->lumg + m.z * params->lumb + 0.001f) * s;
            c = {MP_minf(1.0f, f * m.x + (1.0f - s) * o.x), MP_minf(1.0f, f * m.y + (1.0f - s) * o.y),
                 MP_minf(1.0f, f * m.z + (1.0f - s) * o.z)};
            // The curve is mixed in after the cap at 1, while the plain form has it in the gain
            // before its cap, so the two can differ where a channel is capped.
            const float ms = MP_curveTable[L0];
            if (ms < 1.0f)
                c = {ms * c.x + (1.0f - ms) * o.x, ms * c.y + (1.0f - ms) * o.y, ms * c.z + (1.0f - ms) * o.z};
        }
        mp_nbh::blendAndStore(o, c, t, st.layerMode, st.layerOpacity, out);
    });
}

// Passes of rows, each cut into one tile of columns per thread; progress
// after every fourth pass.
void runTilePasses(MP_WorkerFunc worker, const MP_Params *params, int width, int height, int t, float progressOffset,
                   float progressScale)
{
    // Aims at 64 rows or more per thread in a pass: 4000 rows with 8 threads give int(7.8) = 7
    // passes of about 571 rows, and 300 rows give 0, raised to 1.
    const int passes = MP_max(1, int(float(height) / float(t * 64)));
    const int tiles = t;
    for (int j = 0; j < passes; ++j) {
        const int y0 = MP_max(0, int(float(j) / float(passes) * float(height)));
        const int y1 = MP_min(height, int(float(j + 1) / float(passes) * float(height)));
        // The last pass always ends at the last row.
        const int yEnd = j == passes - 1 ? height : y1;
        for (int l = 0; l < tiles; ++l) {
            const int x0 = MP_max(0, int(float(l) / float(tiles) * float(width)));
            const int x1 = l == tiles - 1 ? width : MP_min(width, int(float(l + 1) / float(tiles) * float(width)));
            // Narrow images leave some tiles empty: with 3 columns and 8 tiles, tile 0 spans 0 to
            // int(0.375) = 0 and is skipped.
            if (x1 <= x0 || yEnd <= y0)
                continue;
            TaskFuncParams job{};
            job.xstart = x0;
            job.xend = x1;
            job.ystart = y0;
            job.yend = yEnd;
            job.index = l;
            job.count = tiles;
            job.params = params;
            job.shared = &MP_neighbourhoodState;
            runWorkerTask(worker, &job);
        }
        // Waiting also after the last pass means that no tile is still running when the caller
        // copies the result and frees the plane.
        waitWorkerTasks();
        if (j % 4 == 0)
            mp_nbh::reportProgress(progressOffset, progressScale, float(yEnd) / float(height));
    }
}

} // namespace mpdenoisecolor
} // namespace

namespace mp_nbh {
void denoiseColorRadius(float slider, const MP_Params *params, int *radius, int *step)
{
    // With both scale factors at 1, a slider of 0.7 gives 11.67, cut to 11 and then down to 8 with
    // step 4. A slider of 0.2 gives 3, which drops to 0 and ends as radius 1 with step 1.
    const float product = ((slider * 50.0f) / 3.0f) * params->previewscalingfactor * params->unit_kernel_multiplier;
    int r = MP_clamp(safeTrunc(product), 0, MP_NBH_KERNEL_MAX);
    r -= r % 4;
    if (r < 1) {
        *radius = 1;
        *step = 1;
    } else {
        *radius = r;
        *step = 4;
    }
}
} // namespace mp_nbh

// Fills this job's share of the inverse difference table, which tileRows reads shifted by the
// pixel's luminance. It must be complete before the main pass.
void MP_MT_CalcDeNoiseColorTables(TaskFuncParams job)
{
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, 0.001f);
}

void MP_MT_CalcDeNoiseColorMasked(TaskFuncParams job) { mpdenoisecolor::tileRows<true>(job); }
void MP_MT_CalcDeNoiseColorPlain(TaskFuncParams job) { mpdenoisecolor::tileRows<false>(job); }

// Prepares the plane, kernel and tables that the tile workers share, then runs them into a scratch
// image. The windows read source colours, so writing straight to dst would feed finished pixels
// into later windows when src and dst are one image.
int MP_calcPixelDeNoiseColor(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    int radius = 1, step = 1;
    mp_nbh::denoiseColorRadius(MP_paramValue(params, 0, 0), params, &radius, &step);
    const float strength = MP_paramValue(params, 1, 0);
    const mp_lens::Layer layer = mp_lens::readLayer(params, mpdenoisecolor::kLayerRow);

    unsigned short *scratch = nullptr, *plane = nullptr;
    if (!mp_nbhsmooth::resultAndPlane(width, height, mpdenoisecolor::kGeometryRow, params, &scratch, &plane))
        return -1;

    int progressStep = 0;
    float progressOffset = 0.0f, progressScale = 0.0f;
    MP_getProgressContext(&progressStep, &progressOffset, &progressScale);

    const int t = mp_nbh::threadCount();
    mp_nbh::runLuminancePlane(&MP_MT_CalcLuminancePlaneDenoise, MP_neighbourhoodState, params, width, height, src,
                              plane, t);
    mp_nbhsmooth::fillKernel(radius, step, mp_nbh::gaussWeightScale(radius), params, MP_min(16, t));
    mp_nbh::runTableSchedule(&MP_MT_CalcDeNoiseColorTables, MP_neighbourhoodState, params, MP_min(16, t));

    // Workers read the strength from the shared state, so it is set before the first tile starts.
    MP_neighbourhoodState.strength = strength;
    const MP_WorkerFunc worker = mp_nbhsmooth::startMainPass(scratch, layer, mpdenoisecolor::kGeometryRow, params)
        ? &MP_MT_CalcDeNoiseColorMasked
        : &MP_MT_CalcDeNoiseColorPlain;

    mpdenoisecolor::runTilePasses(worker, params, width, height, t, progressOffset, progressScale);

    mp_lens::finishFromScratch(scratch, dst, width, height);
    // The plane belongs to this call and is freed only once the tiles that read it are done.
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_denoisecolor()
{
    // Static, so the array outlives the call that returns the list. The halo's 50 goes with the 50
    // / 3 in denoiseColorRadius.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseColor", .place = 101, .run = MP_calcPixelDeNoiseColor,
         .halo = MP_haloRadiusThird(50), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
