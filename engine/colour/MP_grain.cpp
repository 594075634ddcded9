/*
 * Adds grey or brightness grain to an image. Each operator seeds the random generators from the
 * current frame, builds a noise plane of its own, fills the mask table and then lets the shared
 * grain workers mix the plane into the source. AddGrain uses one hashed plane that is smoothed;
 * the fractal operators sum noise octaves from coarse to full size. The job records, g_grain and
 * the mask table are globals, so calls must not overlap, and the planes have to outlive the main
 * pass that reads them.
 */
#include "engine/colour/MP_grain.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_grainframe.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mp_colour {

GrainState g_grain;
// The mask curve in fixed point, indexed by a 16-bit code: 16384 stands for 1.0, so a curve value
// of 0.5 is stored as 8192.
int g_grainMaskTable14[65536];

namespace {
namespace mpgrainframe {

struct MaskJob {
    MP_Params *params;
    int row;
};
MaskJob g_maskJob;

void maskTask(TaskFuncParams job)
{
    const MaskJob &m = *static_cast<const MaskJob *>(job.shared);
    // Each band fills and converts only its own range, so bands do not wait for each other. The
    // pass overwrites g_workTable, and nothing kept there survives it.
    fillCurve(g_workTable, job.ystart, job.yend, m.params, m.row);
    for (int i = job.ystart; i < job.yend; ++i)
        g_grainMaskTable14[i] = int(g_workTable[i] * 16384.0f);
}

} // namespace mpgrainframe
} // namespace

// Derives repeatable seeds from a fixed start and the frame position: the same frame gives the
// same grain, another frame a different one. The return value is the seed after the frame rounds;
// the per-entry loop does not alter it. A null seeds pointer is allowed.
unsigned initGrainSeeds(int discard, int entries, int reseeds, unsigned *seeds)
{
    unsigned seed = 305419896u; // 0x12345678
    MP_setRandomSeed(seed);
    for (int i = 0; i < discard; ++i)
        MP_getRandom();
    // 25 frames a second at 2 seconds makes 50 reseeding rounds. Zero, negative or NaN products
    // give none, and the start seed is returned.
    const float frames = MP_UI_GetFrameRate() * MP_UI_GetFrameTime();
    // A frame index beyond any clip cannot be meant; it must not stall the call.
    const int m = frames > 0.0f ? int(MP_minf(frames, 10000000.0f)) : 0;
    for (int i = 0; i < m; ++i) {
        // The draws are separate statements because their order within one expression would be
        // unspecified, and swapping them changes the seed.
        const unsigned a = unsigned(MP_getRandom());
        const unsigned b = unsigned(MP_getRandom());
        seed = a * 65536u + b;
        MP_setRandomSeed(seed);
    }
    for (int e = 0; e < entries; ++e) {
        const unsigned a = unsigned(MP_getRandom());
        const unsigned b = unsigned(MP_getRandom());
        unsigned s = a * 65536u + b;
        MP_setRandomSeedAt(e, s);
        // Each entry has its own generator, so the extra rounds of one do not shift the draws of
        // the next. More rounds select another pattern for the same frame.
        for (int j = 0; j < reseeds; ++j) {
            const unsigned c = unsigned(MP_getRandomAt(e));
            const unsigned d = unsigned(MP_getRandomAt(e));
            s = c * 65536u + d;
            MP_setRandomSeedAt(e, s);
        }
        if (seeds)
            seeds[e] = s;
    }
    return seed;
}

void grainMaskTablePass(MP_Params *params, int row)
{
    mpgrainframe::g_maskJob = {params, row};
    runTablePass(mpgrainframe::maskTask, &mpgrainframe::g_maskJob, params, threadCount());
}

void grainReadRows(GrainState &st, MP_Params *params, int width, int height, int layerRow, int geometryRow)
{
    st.readCombo(width, height, params, layerRow, geometryRow);
    // Luminance weights in fixed point, truncated: 0.25, 0.5 and 0.25 become 4095, 8191 and 4095,
    // together 16381.
    st.wr = int(MP_clampf(params->lumr, 0.0f, 1.0f) * 16383.0f);
    st.wg = int(MP_clampf(params->lumg, 0.0f, 1.0f) * 16383.0f);
    st.wb = int(MP_clampf(params->lumb, 0.0f, 1.0f) * 16383.0f);
}

void grainMainPass(GrainState &st, MP_WorkerFunc fast, MP_WorkerFunc full)
{
    runChunks(grainNeedsFullWorker(st) ? full : fast, &st, st.params, st.width, st.height, 64, true, 8);
}

} // namespace mp_colour

namespace {
namespace mpgrain {

using namespace mp_colour;

// --- AddGrain -------------------------------------------------------------------------------

struct NoiseJob {
    int width = 0;
    short *plane = nullptr;
    unsigned seed = 0;
    // At most 32767, so that the noise values fit a short.
    int amplitude = 1;
};
NoiseJob g_noise;

void addNoiseTask(TaskFuncParams job)
{
    const NoiseJob &n = *static_cast<const NoiseJob *>(job.shared);
    const std::int64_t A = n.amplitude;
    for (int y = job.ystart; y < job.yend; ++y) {
        short *row = n.plane + std::size_t(y) * std::size_t(n.width);
        const unsigned uy = unsigned(y);
        for (int x = 0; x < n.width; ++x) {
            const unsigned ux = unsigned(x);
            // The value depends only on x, y and the seed, with no running state, so the plane is
            // the same however the rows are split. The unsigned products wrap on purpose-neutral
            // 32-bit arithmetic, which is well defined.
            const unsigned h = 7u * uy + 236u + ux * (uy + 17u);
            const unsigned l = 13u * uy + 246u + ux * (uy + 11u);
            const int v = int(h * l * 51379u - n.seed * 12727479u);
            // Fifteen bits, 0..32767, are spread over -A..A - 1: with A = 1000, r = 0 gives -1000
            // and r = 32767 gives 999.
            const std::int64_t r = (v >> 16) & 0x7FFF;
            row[x] = short(((r * 2 * A) >> 15) - A);
        }
    }
}

struct NoiseOffsets {
    // One offset for all three channels, so the grain itself has no colour.
    static void get(const GrainState &st, std::size_t at, int g[3]) { g[0] = g[1] = g[2] = st.noise[at]; }
};
struct AccumOffsets {
    // 32639 is 0x7F7F, the value fractal fills the plane with, so an untouched plane means offset
    // 0.
    static void get(const GrainState &st, std::size_t at, int g[3]) { g[0] = g[1] = g[2] = int(st.accum[at]) - 32639; }
};
template <class Space>
struct AccumValue {
    static void toSpace(const MP_float3 &o, float &h, float &s, float &v) { Space::toSpace(o, h, s, v); }
    static void get(const GrainState &st, std::size_t at, const MP_float3 &, float H, float S, float V, MP_float3 &t)
    {
        // Only the third component moves; H and S are passed on. Half weight limits the shift to
        // about 0.5 either way: an offset of 3277 adds about 0.05. The sum is clamped before it is
        // converted back.
        const float g = float(int(st.accum[at]) - 32639);
        Space::fromSpace(H, S, clampUnit(g * 0.5f * (1.0f / 32767.0f) + V), t);
    }
};

// --- fractal noise --------------------------------------------------------------------------

struct OctaveJob {
    short *noise = nullptr;
    unsigned short *accum = nullptr;
    int rowLength = 0;
    int rows = 0;
    int amplitude = 0;
    unsigned seeds[8] = {};
};
OctaveJob g_octave;

void octaveNoiseTask(TaskFuncParams job)
{
    const OctaveJob &o = *static_cast<const OctaveJob *>(job.shared);
    const int b = job.index;
    // Band b covers its eighth of the rows, and its end is computed like the start of the next, so
    // no row is missed or done twice: 100 rows give 0..11, 12..24 and so on.
    const int first = MP_max(0, int(float(b) * 0.125f * float(o.rows)));
    const int end = MP_min(o.rows, int(float(b + 1) * 0.125f * float(o.rows)));
    // A local copy: the stored seeds stay unchanged and each octave starts from them again. One
    // seed per band makes the result independent of the thread count.
    unsigned s = o.seeds[b];
    const std::int64_t A = o.amplitude;
    for (int y = first; y < end; ++y) {
        short *row = o.noise + std::size_t(y) * std::size_t(o.rowLength);
        for (int x = 0; x < o.rowLength; ++x) {
            s = s * 214013u + 2531011u;
            // Maps 15 random bits to -A..A - 1, as in addNoiseTask.
            row[x] = short(((std::int64_t((s >> 16) & 0x7FFF) * A) >> 14) - A);
        }
    }
}

void octaveAddTask(TaskFuncParams job)
{
    const OctaveJob &o = *static_cast<const OctaveJob *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(o.rowLength);
    const std::size_t end = std::size_t(job.yend) * std::size_t(o.rowLength);
    // The sum is limited to the 16-bit range, because a wrap would turn the brightest grain black.
    for (std::size_t i = first; i < end; ++i)
        o.accum[i] = (unsigned short)clamp16(int(o.accum[i]) + o.noise[i]);
}

// Mode 0 RGB, 1 HSV, 2 HSL.
int fractal(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int mode)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    // The power lifts low settings: 0 gives 1, 0.5 gives 19483 and 1 gives 32767.
    const int A0 = MP_min(32767, int(std::pow(MP_paramValue(params, 0, 0), 0.75f) * 32766.0f + 1.0f));
    const int J = int(MP_paramValue(params, 1, 0) * 1000.0f);
    const int n = int(MP_paramValue(params, 2, 0) * 50.0f);
    OctaveJob &oj = g_octave;
    oj = OctaveJob{};
    initGrainSeeds(17351, 8, J, oj.seeds);

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *noise = static_cast<short *>(MP_malloc(pixels * 2));
    // Each allocation is tried only if the one before succeeded, so testing accum covers all
    // three, and release may free null pointers.
    auto *scaled = static_cast<unsigned short *>(noise ? MP_malloc(pixels * 2) : nullptr);
    auto *accum = static_cast<unsigned short *>(scaled ? MP_malloc(pixels * 2) : nullptr);
    auto release = [&]() {
        std::free(noise);
        std::free(scaled);
        std::free(accum);
    };
    if (!accum || prepareGeometry(width, height, 5, params) != 0) {
        release();
        return -1;
    }
    grainMaskTablePass(params, 3);
    std::memset(accum, 0x7F, std::size_t(pixels) * 2);

    oj.noise = noise;
    oj.accum = accum;
    // Divided by sqrt(n) + 1 so that more octaves do not swamp the range: n = 4 leaves a third of
    // A0 for each.
    oj.amplitude = int(float(A0) / (std::pow(float(n), 0.5f) + 1.0f));
    for (int k = 0; k <= n; ++k) {
        // Octave k is made at size / (d + 1) and scaled up to size / d, which is the size of the
        // next one. A width of 1000 with n = 4 runs through 200, 250, 333, 500 and 1000.
        const int d = n - k;
        const int t = width / MP_max(1, d + 1), u = width / MP_max(1, d);
        const int v = height / MP_max(1, d + 1), w = height / MP_max(1, d);
        // Sizes below 16 are skipped. The plane is still uniform then, so the first octave used
        // can start at any size. An image under 16 pixels on a side gets no grain at all.
        if (t < 16 || u < 16 || v < 16 || w < 16)
            continue;
        oj.rowLength = t;
        oj.rows = v;
        TaskFuncParams job{};
        job.params = params;
        job.shared = &oj;
        MP_runBands(octaveNoiseTask, job, 8, 8); // eight bands of one index each, whatever the thread count
        runChunks(octaveAddTask, &oj, params, t, v, 64, false, 1);
        if (k < n) {
            MP_MT_ScaleGrey16Bilinear(float(u), float(w), float(u), float(t), float(v), 0.0f, 0.0f, float(t),
                                      float(v), accum, scaled);
            // Noise is added in place to accum, so the enlarged plane has to be back there before
            // the next octave. It never exceeds the full image size.
            std::memcpy(accum, scaled, std::size_t(u) * std::size_t(w) * 2);
        }
    }
    MP_reportOperatorProgress(1.0f);

    GrainState &st = g_grain;
    st = GrainState{};
    grainReadRows(st, params, width, height, 4, 5);
    st.source = src;
    st.destination = dst;
    st.accum = accum;
    if (mode == 0)
        grainMainPass(st, grainRGBWorker<AccumOffsets, false>, grainRGBWorker<AccumOffsets, true>);
    else if (mode == 1)
        grainMainPass(st, grainValueWorker<AccumValue<HSVSpace>, false>, grainValueWorker<AccumValue<HSVSpace>, true>);
    else
        grainMainPass(st, grainValueWorker<AccumValue<HSLSpace>, false>, grainValueWorker<AccumValue<HSLSpace>, true>);
    // Only after the main pass, whose workers read accum through the state.
    release();
    return 0;
}

} // namespace mpgrain
} // namespace

int MP_calcPixelAddGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mpgrain;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const float side = float(MP_max(width, height));
    // Strength follows the longer side: a row value of 0.1 gives 3277 at 4000 pixels and 1639 at
    // 2000.
    const int A = MP_min(32767, int(side * (MP_paramValue(params, 0, 0) * 32766.0f) / 4000.0f + 1.0f));
    // Grain size also follows the longer side and is at least 1: a row value of 0.5 at 4000 pixels
    // gives 48 - 1 = 47.
    const float u = MP_maxf(MP_paramValue(params, 1, 0) * 0.05f * side * 0.48f - 1.0f, 1.0f);
    const unsigned seed = initGrainSeeds(0, 0, 0, nullptr);

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<short *>(MP_malloc(pixels * 2));
    if (!plane)
        return -1;
    // Done before the destination is touched, so a failure leaves it as it was; the plane has to
    // be freed on this path too.
    if (prepareGeometry(width, height, 4, params) != 0) {
        std::free(plane);
        return -1;
    }
    grainMaskTablePass(params, 2);

    NoiseJob &nj = g_noise;
    nj = NoiseJob{width, plane, seed, A};
    runChunks(addNoiseTask, &nj, params, width, height, 64, false, 1);
    // P rises with u, so u = 2.4 gives 2. The panorama branch below passes u unrounded, the other
    // one cuts it to 2.
    const int P = u >= 3.0f ? 3 : (u >= 2.0f ? 2 : 1);
    // A failed smoothing (its own buffer) leaves the grain unsmoothed.
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params local{};
        local.p[0][0] = u;
        local.p[1][0] = float(P);
        MP_BlurShortBufferParamsWrap(width, height, plane, plane, 2, 2, &local);
    } else {
        MP_MT_BlurShortBufferKernelSize(int(u), P, width, height, plane, plane, 2, 2);
    }

    GrainState &st = g_grain;
    st = GrainState{};
    grainReadRows(st, params, width, height, 3, 4);
    st.source = src;
    st.destination = dst;
    st.noise = plane;
    grainMainPass(st, grainRGBWorker<NoiseOffsets, false>, grainRGBWorker<NoiseOffsets, true>);
    std::free(plane);
    return 0;
}

int MP_calcPixelFractalGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    return mpgrain::fractal(width, height, src, dst, params, 0);
}

// Modes 1 and 2 differ from mode 0 in changing only the third component of the colour space
// instead of offsetting all channels.
int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    return mpgrain::fractal(width, height, src, dst, params, 1);
}

int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    return mpgrain::fractal(width, height, src, dst, params, 2);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_grain()
{
    static constexpr MP_NeutralCondition kGrainOff[] = {MP_neutralZero(0), MP_neutralZero(3)};
    static constexpr MP_NeutralRule kGrainOffRule{1, kGrainOff};
    // Each geometryRow must equal the row its operator gives to prepareGeometry and grainReadRows:
    // 4 for AddGrain, 5 for the fractal ones.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAddGrain", .place = 118, .run = MP_calcPixelAddGrain, .flags = MP_OP_OWN_CURVE_ROWS,
         .halo = MP_haloFixed(0), .geometryRow = 4, .neutral = &kGrainOffRule},
        {.name = "MP_calcPixelFractalGrain", .place = 119, .run = MP_calcPixelFractalGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelFractalHSVGrain", .place = 120, .run = MP_calcPixelFractalHSVGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelFractalHSLGrain", .place = 121, .run = MP_calcPixelFractalHSLGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
