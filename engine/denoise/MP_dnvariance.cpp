/*
 * Smooths an image in two ways, both working through the shared state MP_denoiseState. The
 * variance top allocates its buffers, fills the state, has the luminance plane, kernel weights and
 * lookup tables computed, and then runs varianceWorker, whose pixels collect in a scratch image
 * until finishFromResult passes them on. The iterative top calls the variance top with a
 * rearranged parameter copy, then alternates a fresh luminance plane with one iterativeStep, and
 * finally blends the outcome with the source. The workers take their input from the state and the
 * global tables, so both must be filled before a schedule starts.
 */
#include "engine/denoise/MP_dnvariance.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_dngapfill.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpdnvariance {

using mp_nbh::kInv65535;

// Offsets are signed, so the table is indexed from its middle: the pixel itself reads
// [MP_NBH_KERNEL_MAX][MP_NBH_KERNEL_MAX].
inline float kernelWeight(int dy, int dx) { return MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx]; }

// Full adds the geometry opacity and the layer blend; the plain form leaves both out and computes
// in 16-bit code units. Neighbours are read from the source while results go to a separate image,
// so a finished pixel does not feed a later window.
template <bool Full>
void varianceWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = mp_nbh::stateOf<MP_DenoiseState>(job);
    const MP_Params *params = job.params;
    const bool geo = Full && params->geometry_needed != 0;
    const unsigned short *lum = st.luminance;
    const unsigned short *src = st.source;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            const std::size_t px = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
            const unsigned short *sp = src + px * 3;
            unsigned short *out = st.destination + px * 3;
            const MP_float3 c0 = mp_nbh::readPixel(sp);
            float g = 1.0f;
            if (geo) {
                g = MP_getGeometryOpacity(x, y, st.width, st.height, 4, params);
                if (g <= 0.0f) {
                    // The result image is handed on as a whole, so a pixel outside the geometry
                    // must be written too; skipping it would leave old scratch contents there.
                    mp_nbh::storePixel(out, c0);
                    continue;
                }
            }
            const int c = lum[px];
            float sw = 0.0f, sp2 = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t i) {
                // Luminances span 0..65535, so j spans 1..131071 with 65536 for equal values: a
                // neighbour of 1200 around a pixel of 1000 reads entry 65736.
                const int j = 65536 + int(lum[i]) - c;
                const float om = kernelWeight(dy, dx) * MP_diffInvTable[j];
                sw += om;
                sp2 += om * MP_diffPowTable[j];
                const unsigned short *q = src + i * 3;
                sr += om * float(q[0]);
                sg += om * float(q[1]);
                sb += om * float(q[2]);
            });
            // The pixel itself is always a sample, so sw > 0.
            const float v = sp2 / sw;
            const float m = MP_curveTable[c];
            if (!Full) {
                const float A[3] = {sr / sw, sg / sw, sb / sw};
                for (int ch = 0; ch < 3; ++ch) {
                    const float c0v = float(sp[ch]);
                    // v is the share of the pixel that survives, m the curve's share of the
                    // effect. With an average of 1000, a pixel of 2000 and v = 0.25, F is 1250; m
                    // = 0.5 then stores 1625.
                    const float F = (1.0f - v) * A[ch] + v * c0v;
                    out[ch] = mp_nbh::code16((1.0f - m) * c0v + m * F);
                }
                continue;
            }
            // One factor divides by the weight sum and brings the sums from code units to the
            // scale of c0.
            const float k = kInv65535 / sw;
            const MP_float3 A{sr * k, sg * k, sb * k};
            MP_float3 res{(1.0f - m) * c0.x + m * ((1.0f - v) * A.x + v * c0.x),
                          (1.0f - m) * c0.y + m * ((1.0f - v) * A.y + v * c0.y),
                          (1.0f - m) * c0.z + m * ((1.0f - v) * A.z + v * c0.z)};
            mp_nbh::blendAndStore(c0, res, g, st.layerMode, st.layerOpacity, out);
        }
    }
}

// One min-max luminance step from MP_denoiseState's source into its
// destination, strength st.f, curve in MP_curveTable; the ratio of the mean
// to the pixel's luminance is computed directly.
void iterativeStep(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const int w = st.width, h = st.height;
    const float s = st.f;
    const float a = powf(s, 4.0f);
    const float b = powf(s, 0.25f);
    // k falls from 11 at strength 0 to 1 at strength 1, so a weaker step is stopped by smaller
    // luminance ranges. At s = 0.5, a is 0.0625 and k is 10.375, and J reaches 1 at a range of
    // about 6317 codes.
    const float k = (1.0f - a) * 10.0f + 1.0f;
    for (int y = job.ystart; y < job.yend; ++y) {
        // Rows beyond the top or bottom are replaced by the edge row, which keeps nine samples in
        // the sum; the fixed factor 0.111111 below relies on that.
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        for (int x = 0; x < w; ++x) {
            int cols[3];
            mp_dn::windowColumns(x, w, st.panorama != 0, cols);
            const mp_dn::WindowRange range = mp_dn::windowRange(st.lumPlane, w, rows, cols);
            const int hi = range.hi, lo = range.lo, sum = range.sum;
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const int L0 = st.lumPlane[at];
            float gain = 1.0f;
            // A luminance of 0 would be divided by 0.001 alone and give a huge gain, and a flat
            // window has nothing to pull towards; both keep gain 1.
            if (L0 != 0 && hi - lo > 0) {
                const float J = MP_minf(float(hi - lo) * kInv65535 * k, 1.0f);
                const float ratio = (float(sum) * 0.111111f) / (float(L0) + 0.001f);
                // J = 1 gives gain 1 whatever the ratio. With a ratio of 1.1, J = 0.25 and b =
                // 0.8, the gain is (0.825 + 0.25) * 0.8 + 0.2 = 1.06.
                gain = (ratio * (1.0f - J) + J) * b + (1.0f - b);
            }
            const float m = MP_curveTable[L0];
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float c = float(sp[ch]);
                out[ch] = mp_dn::code16((1.0f - m) * c + m * (gain * c));
            }
        }
    }
}

} // namespace mpdnvariance
} // namespace

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpdnvariance;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_DenoiseState &st = MP_denoiseState;
    const float psf = mp_dn::finiteOr(params->previewscalingfactor, 0.0f, 1.0f, 1.0f);
    const float ukm = mp_dn::finiteOr(params->unit_kernel_multiplier, 0.0f, 10.0f, 1.0f);
    // The radius follows the preview scale and the kernel multiplier, and is at least 1 so that
    // the window never shrinks to the pixel alone.
    const int r = MP_clamp(mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * float(MP_MAX_DN_KERNELSIZE) * psf * ukm),
                           1, MP_MAX_DN_KERNELSIZE * 10);
    // Keeps the exponent above 0: a slider at 0 gives 0.001, at 1 it gives 1.
    const float e = MP_paramValue(params, 1, 0) * 0.999f + 0.001f;
    int layerType = 0;
    float opacity = 1.0f;
    mp_dn::readLayer(params, 3, &layerType, &opacity);
    // The scratch buffer is needed for the result, so the plane gets a heap block of its own,
    // freed on each way out.
    std::unique_ptr<unsigned short, MP_FreeDeleter> plane(
        static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 2)));
    if (!plane)
        return -1;
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!result)
        return -1;
    if (mp_dn::prepareGeometry(width, height, 4, params) != 0)
        return -1;

    // From here on nothing returns early, so a failed allocation or geometry leaves these fields
    // as they were.
    st.width = width;
    st.height = height;
    st.source = src;
    st.luminance = plane.get();
    st.radius = r;
    st.loopStep = 1;
    st.weightScale = mp_nbh::gaussWeightScale(r);
    st.curveExponent = e;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    const int t = mp_nbh::threadCount();
    // The three schedules read the source, radius, weight scale and exponent set above and produce
    // what varianceWorker looks up, so they come before the main pass.
    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlane, MP_denoiseState, params, height, t);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_denoiseState, params, r, t);
    mp_nbh::runTableSchedule(&MP_MT_CalcSmoothCurveTables, MP_denoiseState, params, t);
    mp_nbh::boundHalfWidths(st, params);
    st.layerMode = layerType;
    st.layerOpacity = opacity;
    st.destination = result;
    const bool full = mp_dn::useFullWorker(layerType, opacity, params);
    mp_nbh::runPassSchedule(full ? &varianceWorker<true> : &varianceWorker<false>, MP_denoiseState, params, height,
                            true);
    // The plane is freed on return while the state lives on, so its pointer must not stay behind.
    st.luminance = nullptr;
    mp_dn::finishFromResult(width, height, result, dst);
    return 0;
}

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace mpdnvariance;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Maps the slider to 1..10 steps: 0 gives 1, 0.5 gives int(5.5) = 5, 1 gives 10.
    const int N = MP_max(1, int(MP_paramValue(params, 1, 0) * 9.0f + 1.0f));
    const float S = MP_paramValue(params, 2, 0);
    int layerType = 0;
    float opacity = 1.0f;
    mp_dn::readLayer(params, 4, &layerType, &opacity);

    std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // 14 bytes per pixel: two RGB images of 6 bytes each, A and B, and a luminance plane of 2. The
    // block is separate from the scratch buffer, which the variance top uses for its own result.
    std::unique_ptr<unsigned short, MP_FreeDeleter> block(
        static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels) * 14)));
    if (!copy || !block)
        return -1;
    unsigned short *A = block.get();
    unsigned short *B = A + pixels * 3;
    unsigned short *plane = B + pixels * 3;

    int step = 0;
    float offset = 0.0f, scale = 1.0f;
    MP_getProgressContext(&step, &offset, &scale);
    // The variance pass reports into the first half of the caller's range and the steps into the
    // second: a range of 0..1 is split at 0.5. Doubling scale later restores the original.
    scale *= 0.5f;
    MP_setProgressRange(offset, scale);

    // The two operators number their rows differently: the variance top reads its exponent from
    // row 1 and its curve from row 2, which are rows 2 and 3 here. Row 0, the radius, passes
    // through unchanged.
    copy->p[1][0] = S;
    std::memcpy(copy->p[2], params->p[3], sizeof copy->p[2]);
    copy->p[3][0] = 0.0f;
    copy->p[3][1] = 100.0f;
    // Row 4 is the layer combo here but geometry for the variance top; cleared, the combo's values
    // cannot be read as geometry.
    std::memset(copy->p[4], 0, sizeof copy->p[4]);
    // The row-5 geometry is prepared after the variance pass, because that pass prepares row 4 for
    // itself.
    if (MP_calcPixelDeNoiseVariance(width, height, src, A, 6, 6, copy.get()) != 0 ||
        mp_dn::prepareGeometry(width, height, 5, params) != 0) {
        MP_setProgressRange(offset, scale * 2.0f);
        return -1;
    }
    MP_setProgressRange(offset + scale, scale);
    const int t = mp_dn::threadCount();
    TaskFuncParams job{};
    job.params = params;
    MP_runBands(&MP_MT_FillSplineTableRow3, job, 65536, t);

    // Both names refer to the same state, so a field set through one is seen through the other.
    MP_DenoiseState &fs = MP_denoiseState;
    MP_DenoiseState &st = MP_denoiseState;
    st.width = width;
    st.height = height;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.lumPlane = plane;
    // Grows with the rows per thread and is held to at least 1: 4000 rows on 8 threads give
    // int(7.8) = 7.
    const int U = MP_max(1, int(float(height) / float(t * 64)));
    const float s0 = 0.99f * S;
    for (int j = 0; j < N; ++j) {
        fs.width = width;
        fs.source = A;
        fs.luminance = plane;
        job.shared = &fs;
        // The plane is computed anew in each round because the previous step changed A.
        MP_runBands(&MP_MT_CalcLuminancePlane, job, height, t);
        fs.luminance = nullptr;
        // Strength falls linearly and does not reach 0 for a positive S: with S = 1 and four steps
        // it is 0.99, 0.7425, 0.495 and 0.2475.
        st.f = s0 - float(j) * s0 / float(N);
        st.source = A;
        st.destination = B;
        job.shared = &st;
        MP_runBandWaves(&iterativeStep, job, height, t, U, false);
        // A carries the picture from step to step, so the blend after the loop finds the last
        // result there for any N.
        std::memcpy(A, B, pixels * 6);
        MP_reportOperatorProgress(float(j + 1) / float(N));
    }
    st.lumPlane = nullptr;
    // After a stop A may be half finished, so the blend, the first write to the caller's image, is
    // left out.
    if (!MP_UI_GetStopFlag()) {
        st.source = src;
        st.result = A;
        st.destination = dst;
        st.layerType = layerType;
        st.layerOpacity = opacity;
        job.shared = &st;
        MP_runBandWaves(&MP_MT_DeNoiseIterativeBlend, job, height, t, U, false);
        st.result = nullptr;
    }
    // A direct caller's range stays as it gave it.
    MP_setProgressRange(offset, scale * 2.0f);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_dnvariance()
{
    // Static storage lets the table outlive the call. The spline and geometry rows repeat those
    // used by the tops, 2 and 4 for variance, 3 and 5 for iterative, and have to change with them.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseVariance", .place = 43, .run = MP_calcPixelDeNoiseVariance,
         .halo = MP_haloRadius(50), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseIterative", .place = 45, .run = MP_calcPixelDeNoiseIterative,
         .halo = MP_haloRadius(50), .splineRow = 3, .geometryRow = 5},
    };
    return kOperators;
}
