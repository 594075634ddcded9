/*
 * Supplies the steps the family's operators share: bounding sliders, filling lookup tables,
 * converting the source to float, splitting work over threads and finishing the result. An
 * operator records sizes and pointers in MP_denoiseState, adds its settings, runs its worker and
 * copies the scratch result out. Tasks reach that record through job.shared, so the fields they
 * read must be set before a wave starts. Record and tables are global and keep one run's values
 * until another overwrites them.
 */
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_nltile.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstring>

MP_DenoiseState MP_denoiseState;

namespace mp_dn {

// Operators with their own table tasks fill this too, so a pass that reads it must have it
// refilled in the same run.
float splineTable[65536];

namespace {

TaskFuncParams makeJob(const MP_Params *params)
{
    TaskFuncParams job{};
    job.params = params;
    job.shared = &MP_denoiseState;
    return job;
}

void fillTables(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    const float c = kInv65535;
    // st.h must not be 0: the division would give infinity and entry 0 would become NaN. Entry i
    // is exp(-(i / 65535)^2 / h^2), so with h = 0.1 a difference of about 6554 weighs 0.37. At h =
    // 0.000001 only a zero difference keeps any weight.
    const float inv = 1.0f / (st.h * st.h);
    for (int i = first; i < end; ++i) {
        const float t = float(i) * c * float(i) * c;
        MP_curveTable[i] = expf(-t * inv);
    }
    mp_nbh::fillCurveFromRow(first, end, splineTable, job.params, st.splineRow);
}

void convertRGB(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        float *o = st.floatCopy + std::size_t(y) * w * 3;
        for (std::size_t i = 0; i < w * 3; ++i)
            o[i] = float(s[i]) * kInv65535;
    }
}

void convertRGBL(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    float *lum = st.floatCopy;
    // The luminance plane comes first and the colour floats follow it, so floatCopy must hold 4 x
    // width x height floats here, against 3 x for convertRGB.
    float *rgb = st.floatCopy + w * std::size_t(st.height);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        float *o = rgb + std::size_t(y) * w * 3;
        float *l = lum + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3, o += 3) {
            o[0] = float(s[0]) * kInv65535;
            o[1] = float(s[1]) * kInv65535;
            o[2] = float(s[2]) * kInv65535;
            l[x] = st.lumr * o[0] + st.lumg * o[1] + st.lumb * o[2];
        }
    }
}

} // namespace

int threadCount() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

int qualityIndex(const MP_Params *params, int row)
{
    const float p = params->p[row][0];
    if (!(p > 0.0f))
        return 0; // also NaN
    // Huge and infinite values end here, because converting them to int would be undefined.
    if (p >= 1.0f)
        return 9;
    // The added 0.1 lifts sliders that sit just below a step: 0.33 gives 2.97 + 0.1 and so index
    // 3, while 0.5 gives 4.6 and index 4.
    return MP_clamp(int(p * 9.0f + 0.1f), 0, 9);
}

int u2hdSearchRadius(const MP_Params *params, int row)
{
    const float p = params->p[row][0];
    if (!(p > 0.0f))
        return 1;
    if (p >= 1.0f)
        return 50;
    // Maps 0..1 to a radius of 1..50; 0.5 gives 25.501 and so 25. The extra 0.001 absorbs float
    // rounding just below a whole number.
    return MP_clamp(int(p * 49.0f + 1.0f + 0.001f), 1, 50);
}

float filterStrength(float factor, float strength, float previewScaling)
{
    const double s = finiteOr(strength, 0.0f, 1.0f, 0.0f);
    const double psf = finiteOr(previewScaling, 0.0f, 1.0f, 1.0f);
    // At full preview scaling this is the squared strength. At scaling 0.5 the factor is 0.5 x (1
    // - 0.707), about 0.146, so strength 0.5 gives about 0.037. Holding psf to 0..1 keeps the root
    // real.
    const float v = float(std::pow(s, 2.0)) * float(psf) * float(1.0 - std::pow(1.0 - psf, 0.5));
    return factor * v + 0.000001f;
}

// Slot 0 of the row is the layer type and slot 1 the opacity in percent, so 50 becomes 0.5.
void readLayer(const MP_Params *params, int row, int *type, float *opacity)
{
    *type = safeTrunc(finiteOr(params->p[row][0], 0.0f, 1000.0f, 0.0f));
    *opacity = finiteOr(params->p[row][1], 0.0f, 100.0f, 100.0f) * 0.01f;
}

int prepareGeometry(int width, int height, int row, MP_Params *params)
{
    // A failure counts only when a geometry is in use. geometry_needed is tested after the call,
    // so the order of the two conditions matters.
    if (MP_prepareGeometrySets(width, height, row, params) == -1 && params->geometry_needed > 0)
        return -1;
    return 0;
}

// Only layer type 0 at full opacity without geometry may take the plain worker, which does no
// blending.
bool useFullWorker(int layerType, float opacity, const MP_Params *params)
{
    return layerType > 0 || opacity < 1.0f || params->geometry_needed != 0;
}

void readLuminanceWeights(MP_DenoiseState &st, const MP_Params *params)
{
    st.lumr = finiteOr(params->lumr, -4.0f, 4.0f, 0.0f);
    st.lumg = finiteOr(params->lumg, -4.0f, 4.0f, 0.0f);
    st.lumb = finiteOr(params->lumb, -4.0f, 4.0f, 0.0f);
}

// st.h, st.splineRow and the curve row in params must be final before this runs.
void runTableWave(const MP_Params *params)
{
    MP_runBands(&fillTables, makeJob(params), 65536, MP_min(16, threadCount()));
}

void runConversionWave(const MP_Params *params, bool withLuminance)
{
    MP_runBands(withLuminance ? &convertRGBL : &convertRGB, makeJob(params), MP_denoiseState.height,
                threadCount());
}

// Tasks of a stripe share the same rows and differ only in index and first column, up to the full
// width. The worker itself has to divide the columns by index and count, or tasks would overlap.
void runStripes(MP_WorkerFunc worker, const MP_Params *params, int stripeFactor)
{
    const MP_DenoiseState &st = MP_denoiseState;
    const int t = threadCount();
    const int n = t;
    const float side = sqrtf(float(st.width) * float(st.height));
    // For 6000 x 4000 pixels and 8 threads, side is about 4899 and 4899 / 512 gives 9 stripes; a
    // stripeFactor of 2 makes 18.
    const int S = MP_max(1, int(side / float(t * 64))) * MP_max(1, stripeFactor);
    TaskFuncParams job = makeJob(params);
    job.count = n;
    for (int k = 0; k < S; ++k) {
        // The end of one stripe and the start of the next come from the same expression, so no row
        // is lost or done twice. With more stripes than rows some are empty and are skipped,
        // though progress still advances.
        const int y0 = MP_max(0, int(float(k) / float(S) * float(st.height)));
        const int y1 = MP_min(st.height, int(float(k + 1) / float(S) * float(st.height)));
        if (y0 < y1) {
            // The width test keeps a start column from falling outside an image narrower than the
            // thread count.
            for (int l = 0; l < n && l < st.width; ++l) {
                job.index = l;
                job.xstart = l;
                job.xend = st.width;
                job.ystart = y0;
                job.yend = y1;
                runWorkerTask(worker, &job);
            }
            waitWorkerTasks();
        }
        MP_reportOperatorProgress(float(k + 1) / float(S));
    }
}

void runSubPasses(MP_WorkerFunc worker, const MP_Params *params, int rowsPerThread, int stride, int maxBands)
{
    const int t = threadCount();
    const int n = MP_min(t, MP_max(1, maxBands));
    // Number of waves: 4000 rows, 8 threads and 64 rows per thread give 4000 / 512, so 7.
    // rowsPerThread must be above 0.
    const int U = MP_max(1, int(float(MP_denoiseState.height) / float(t * rowsPerThread)));
    MP_runBandWaves(worker, makeJob(params), MP_denoiseState.height, n, U, stride > 0, MP_max(1, stride));
}

unsigned short *beginResult(MP_DenoiseState &st, int width, int height, unsigned short *src)
{
    // Six bytes a pixel, three 16-bit channels. The product is formed in 64 bits because a large
    // image would overflow int. On failure the state is left as it was.
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!result)
        return nullptr;
    st.width = width;
    st.height = height;
    st.source = src;
    st.result = result;
    return result;
}

int beginCheckedResult(MP_DenoiseState &st, int width, int height, unsigned short *src, unsigned short *dst,
                       MP_Params *params, unsigned short **result)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    *result = beginResult(st, width, height, src);
    return *result ? 0 : -1;
}

// Fixes the slider layout for its callers: layer in row 2, geometry in row 3. A non-zero return
// means the pass must not run; nothing has been written to the destination by then.
int beginLayeredPass(MP_DenoiseState &st, int width, int height, unsigned short *src, unsigned short *dst,
                     MP_Params *params, unsigned short **result)
{
    if (const int rc = beginCheckedResult(st, width, height, src, dst, params, result))
        return rc;
    readLayer(params, 2, &st.layerType, &st.layerOpacity);
    if (prepareGeometry(width, height, 3, params) != 0)
        return -1;
    readLuminanceWeights(st, params);
    st.panorama = MP_UI_GetPanoramaMode();
    return 0;
}

void blendResultBand(const TaskFuncParams &job, int width, int height, const unsigned short *source,
                     const unsigned short *result, unsigned short *out, int layerType, float layerOpacity,
                     int geometryRow)
{
    const bool geo = job.params->geometry_needed != 0;
    const std::size_t w = std::size_t(width);
    for (int y = job.ystart; y < job.yend; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = (std::size_t(y) * w + x) * 3;
            const unsigned short *sp = source + at;
            const unsigned short *fp = result + at;
            const MP_float3 c0{float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
            MP_float3 e{float(fp[0]) * kInv65535, float(fp[1]) * kInv65535, float(fp[2]) * kInv65535};
            const float g = geo ? MP_getGeometryOpacity(int(x), y, width, height, geometryRow, job.params) : 1.0f;
            // Outside the mask the source is stored rather than skipped, since out may be a
            // separate buffer. Both pixels are read before the store, so out may also be the
            // source or the result.
            if (g <= 0.0f) {
                e = c0;
            } else {
                MP_blendLayerMethodOpacity(c0, e, layerType, layerOpacity);
                if (g < 1.0f)
                    MP_mixRGB(c0, e, g);
            }
            store3(out + at, e.x, e.y, e.z);
        }
    }
}

void finishFromResult(int width, int height, const unsigned short *result, unsigned short *dst)
{
    // After a stop the result may be only partly built, so it is dropped whole. Otherwise result
    // and dst must not overlap, as memcpy requires.
    if (MP_UI_GetStopFlag())
        return;
    std::memcpy(dst, result, std::size_t(width) * std::size_t(height) * 6);
}

} // namespace mp_dn
