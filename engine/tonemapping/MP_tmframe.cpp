/*
 * Runs one frame of a local tone mapper, from argument checks to the finished image, around
 * workers that the caller instantiates. runFrameTop fixes the window radius and step, obtains the
 * luminance plane, fills g_frame and the tables, picks one of three workers and starts the pass
 * over the rows. Workers find settings and buffers in g_frame and read the global tables, so
 * everything must be filled before the main pass starts. Because that state is shared by all
 * members, two frames must not run at the same time. The MP_calcTM functions below it are the
 * steps for the plane, the weights and the window size.
 */
#include "engine/tonemapping/MP_tmframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_tables.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace mp_tonemap {

FrameState g_frame;
float g_rangeTable[kTableSize];
float g_sqrtTable[kTableSize];
float g_maskTable[kTableSize];
float g_memberTable[kTableSize];
float g_kernelWeights[kKernelSide][kKernelSide];

// The lower bound lets callers divide by the result.
int threadCount() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

} // namespace mp_tonemap

namespace {
namespace tmframe {

using namespace mp_tonemap;

// A float parameter as an int without converting out of range (NaN reads 0).
int safeInt(float v)
{
    if (!(v > -1.0e9f && v < 1.0e9f))
        return 0;
    return int(v);
}

// Weights are in units of 1/16384; the plane holds one value per pixel, the source three.
struct PlaneJob {
    int width;
    const unsigned short *src;
    unsigned short *plane;
    std::int64_t wr, wg, wb;
};

void planeTask(TaskFuncParams job)
{
    const auto *pj = static_cast<const PlaneJob *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(pj->width);
    const std::size_t last = std::size_t(job.yend) * std::size_t(pj->width);
    for (std::size_t i = first; i < last; ++i) {
        const unsigned short *p = pj->src + i * 3;
        // The 64-bit weights widen the products before they are summed. Weights 0.3, 0.59 and 0.11
        // become 4915, 9666 and 1802, together 16383, so white (65535) gives 65531.
        std::int64_t v = (p[0] * pj->wr + p[1] * pj->wg + p[2] * pj->wb) >> 14;
        if (v < 0)
            v = 0;
        else if (v > 65535)
            v = 65535;
        pj->plane[i] = (unsigned short)v;
    }
}

// A luminance weight in 14-bit fixed point; values far outside 0..1 are held
// where the product still fits and the plane clamps anyway.
std::int64_t fixed14(float w)
{
    if (!(w > -1024.0f))
        return w < 0.0f ? -1024 * 16384 : 0; // NaN reads 0
    if (w > 1024.0f)
        return 1024 * 16384;
    return std::int64_t(int(w * 16384.0f));
}

struct KernelJob {
    int columns;
    float scale;
    const float *expTable;
};

void kernelRowsTask(TaskFuncParams job)
{
    const auto *kj = static_cast<const KernelJob *>(job.shared);
    const int c = kj->columns;
    // Rows ystart..yend inclusive.
    for (int ky = job.ystart; ky <= job.yend; ++ky) {
        // Moved to the middle column so that negative kx indexes validly.
        float *row = g_kernelWeights[kMaxKernel + ky] + kMaxKernel;
        for (int kx = -c; kx <= c; ++kx) {
            // With the Gaussian scale and k = 10 the scale is 327.675: offset (10, 0) reads entry
            // 32767 and the corner (10, 10) reaches the table end. With 1 / k^2 the same offsets
            // give only about 1 and 2.
            const float f = float(kx * kx + ky * ky) * kj->scale;
            // Held at the table end before the conversion: a small radius
            // with a wide row profile would otherwise overflow the int.
            const int i = f >= 65535.0f ? 65535 : (f > 0.0f ? int(f) : 0);
            row[kx] = kj->expTable[i];
        }
    }
}

} // namespace tmframe
} // namespace

namespace mp_tonemap {

// Sets only what comes from the block and the settings; runFrameTop adds radius, step, buffers,
// weight scale and strength afterwards. params must not be null.
void readFrameRows(MP_Params *params, int width, int height)
{
    FrameState &st = g_frame;
    st.width = width;
    st.height = height;
    st.params = params;
    st.licomp = params->p[2][0];
    st.detail = params->p[3][0];
    st.microdetail = params->p[4][0];
    st.layerMode = tmframe::safeInt(params->p[6][0]);
    st.layerOpacity = params->p[6][1] * 0.01f;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.edgeOn = params->tmedgeprotectmul >= 0.001f;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    // Maps 0..1 to 0.01..1. processRow divides by this value, so it must not reach 0 when the row
    // is 0.
    st.compV = st.licomp * 0.99f + 0.01f;
    st.geometryNeeded = params->geometry_needed;
    st.log2Table = MP_getLog2Table();
    // Workers use these half widths as column offsets into g_kernelWeights, so the clamp keeps
    // their reads inside a row.
    for (int i = 0; i < kKernelSide; ++i)
        st.halfWidth[i] = MP_clamp(params->lx[i], 0, kMaxKernel);
}

void runTablePass(MP_WorkerFunc worker, int tasks)
{
    if (tasks < 1)
        tasks = 1;
    TaskFuncParams job{};
    job.params = g_frame.params;
    job.shared = &g_frame;
    MP_runBands(worker, job, kTableSize, tasks);
}

void runMainPass(MP_WorkerFunc worker, bool progress)
{
    const int h = g_frame.height;
    const int T = threadCount(); // band multiplier 1
    // Gives chunks of about 64 rows per thread: 2160 rows on 8 threads make 4 chunks.
    int C = int(float(h) / float(T * 64));
    if (C < 1)
        C = 1;
    TaskFuncParams job{};
    job.params = g_frame.params;
    job.shared = &g_frame;
    job.xstart = 0;
    job.xend = g_frame.width;
    // Every row depends only on the plane and the source: pieces, no join
    // between the chunks, the same progress reports.
    MP_runRowPieces(worker, job, h, T, C, progress);
}

// Fills entries first..end-1 only, each independent of the others, so tasks with separate ranges
// can run together.
void fillCommonTables(int first, int end, const MP_Params *params)
{
    for (int i = first; i < end; ++i) {
        const float x = float(i) * kInv65535;
        // The 0.001 keeps the weight finite: equal luminances weigh 1000, the largest difference
        // about 1.
        g_rangeTable[i] = 1.0f / (x + 0.001f);
        g_sqrtTable[i] = std::sqrt(x);
    }
    // Row 5 stores the six points as pairs; the even entries are passed first, then the odd ones.
    const float *m = params->p[5];
    MP_fillSplineTable(first, end, g_maskTable, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7],
                       m[9], m[11]);
}

void commonTablePass(TaskFuncParams job) { fillCommonTables(job.ystart, job.yend, job.params); }

void rangeTableTask(TaskFuncParams job)
{
    for (int i = job.ystart; i < job.yend; ++i)
        g_rangeTable[i] = 1.0f / (float(i) * kInv65535 + 0.001f);
}

void maskTableTask(TaskFuncParams job)
{
    const float *m = job.params->p[5];
    MP_fillSplineTable(job.ystart, job.yend, g_maskTable, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5],
                       m[7], m[9], m[11]);
}

int runFrameTop(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                const TopConfig &cfg, MP_WorkerFunc full, MP_WorkerFunc kernel, MP_WorkerFunc small)
{
    if (!params || !src || !dst)
        return -2;
    if (width < 1 || height < 1)
        return -7;

    // Without its tables the geometry would silently cover nothing: the
    // caller would get the source back as if the operator had run.
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == -1 && params->geometry_needed > 0)
        return -1;

    int k = 1;
    int ls = 1;
    MP_calcTMkernelSize(params, &k, &ls);

    // Counted in 64 bits because the byte sizes below can exceed an int on large images.
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    unsigned short *plane = nullptr;
    bool planeOwned = false;
    switch (cfg.plane) {
    case kPlaneScratch:
        plane = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 2));
        break;
    case kPlaneAllocated:
        plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
        // From here each return has to free the plane; a scratch or lent plane is never freed
        // here.
        planeOwned = true;
        break;
    case kPlaneLent:
        plane = cfg.lentPlane;
        break;
    }
    if (!plane)
        return -1;
    unsigned short *result = dst;
    // Writing beside the caller's image keeps the source unchanged for neighbouring windows that
    // sum colours, even when src and dst are the same buffer.
    if (cfg.resultInScratch) {
        result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
        if (!result) {
            if (planeOwned)
                std::free(plane);
            return -1;
        }
    }

    readFrameRows(params, width, height);
    FrameState &st = g_frame;
    st.radius = k;
    st.loopStep = ls;
    st.source = src;
    st.destination = result;
    st.luminance = plane;

    MP_calcTMluminancePlane(width, height, src, plane, params);
    st.weightScale = cfg.gaussianScale ? 65535.0f / (float(k) * 2.0f * float(k)) : 1.0f / float(k * k);
    MP_calcTMkernelWeights(k, st.weightScale, params);

    st.strength = cfg.strength;
    const int tasks = cfg.tableTasksAtMost16 ? MP_min(16, threadCount()) : threadCount();
    runTablePass(cfg.tablePass, tasks);
    // Runs after the first pass, so it may build on the tables that pass filled.
    if (cfg.secondTablePass)
        runTablePass(cfg.secondTablePass, tasks);

    MP_buildPowerTable(st.licomp);
    // Skipping uses the same 0.001 threshold as edgeOn, so no worker reads a table that was left
    // unbuilt.
    if (!cfg.edgeTableOnlyWhenOn || params->tmedgeprotectmul >= 0.001f)
        MP_buildEdgeProtectTable(params->tmedgeprotectexp, params->tmedgeprotectmul);

    MP_WorkerFunc worker;
    // Only the full worker applies geometry, layer mode and opacity, so mode 0 at 99 percent
    // already needs it. Otherwise radius 1 takes the fixed 3 x 3 window.
    if (st.geometryNeeded != 0 || float(st.layerMode) > 0.0f || st.layerOpacity < 1.0f)
        worker = full;
    else if (k != 1)
        worker = kernel;
    else
        worker = small;
    runMainPass(worker, cfg.progress);

    // After a stop some bands never ran and the scratch image still holds
    // whatever its last user left there: that must not reach the caller.
    if (cfg.resultInScratch && !MP_UI_GetStopFlag())
        std::memcpy(dst, result, std::size_t(pixels) * 6);
    if (planeOwned)
        std::free(plane);
    // A run ended by the stop flag also returns 0; with resultInScratch dst is then left
    // untouched.
    return 0;
}

} // namespace mp_tonemap

void MP_calcTMluminancePlane(int width, int height, const unsigned short *src, unsigned short *plane,
                             const MP_Params *params)
{
    if (!src || !plane || !params || width < 1 || height < 1)
        return;
    tmframe::PlaneJob pj{width, src, plane, tmframe::fixed14(params->lumr), tmframe::fixed14(params->lumg),
                         tmframe::fixed14(params->lumb)};
    const int n = mp_tonemap::threadCount();
    TaskFuncParams job{};
    job.params = params;
    job.shared = &pj;
    MP_runRowPieces(tmframe::planeTask, job, height, n);
}

void MP_calcTMkernelWeights(int radius, float scale, const MP_Params *params)
{
    using mp_tonemap::kMaxKernel;
    const int k = MP_clamp(radius, 0, kMaxKernel);
    const int lxMax = params ? params->lx_max : 0;
    // Columns may reach past the radius, because the row profile can be wider than k; rows stay
    // within -k..k.
    tmframe::KernelJob kj{MP_clamp(MP_max(k, lxMax), 0, kMaxKernel), scale, MP_getExpTable()};
    const int n = k < 5 ? 1 : MP_min(16, mp_tonemap::threadCount());
    TaskFuncParams job{};
    job.params = params;
    job.shared = &kj;
    job.count = n;
    int previousLast = -k - 1;
    for (int i = 1; i <= n; ++i) {
        // Splits the 2k + 1 rows evenly. For k = 5 and 4 tasks the ranges are -5..-3, -2..0, 1..3
        // and 4..5. With more tasks than rows some ranges come out empty and are skipped.
        const int last = MP_min(int(float(i) * float(2 * k + 1) / float(n)) - k, k);
        if (last <= previousLast)
            continue;
        job.index = i - 1;
        job.ystart = previousLast + 1; // a boundary row is filled once
        job.yend = last;
        runWorkerTask(tmframe::kernelRowsTask, &job);
        previousLast = last;
    }
    // kj lives on this stack and the weights are read next, so the tasks must finish first.
    waitWorkerTasks();
}

// Gives 0 outside the table. Inside it, offsets beyond the last filled window return what an
// earlier fill left.
float MP_getTMkernelWeight(int ky, int kx)
{
    using mp_tonemap::kMaxKernel;
    if (ky < -kMaxKernel || ky > kMaxKernel || kx < -kMaxKernel || kx > kMaxKernel)
        return 0.0f;
    return mp_tonemap::g_kernelWeights[kMaxKernel + ky][kMaxKernel + kx];
}

// Null params give radius 1 and step 1, and either output pointer may be null. A NaN size fails
// both comparisons and also ends at radius 1.
void MP_calcTMkernelSize(const MP_Params *params, int *kernelSize, int *loopstep)
{
    int k = 0;
    int ls = 1;
    if (params) {
        const float f = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
        // Row 0 above 1 in a preset, or a larger size multiplier, would reach
        // past the 1001 x 1001 kernel weight table and the lx[] profile.
        if (f >= float(mp_tonemap::kMaxKernel))
            k = mp_tonemap::kMaxKernel;
        else if (f > 0.0f)
            k = int(f);
        // A step below 1 would divide by zero and never leave the window.
        ls = MP_max(1, MP_calcLoopstepCPU(MP_clamp(params->loopstep, 0, 1000), k, params));
        // Makes the radius a multiple of the step, so a walk from -k lands on the centre pixel and
        // on +k: 50 with step 4 becomes 48.
        k -= k % ls;
    }
    if (k < 1)
        k = 1;
    if (kernelSize)
        *kernelSize = k;
    if (loopstep)
        *loopstep = ls;
}
