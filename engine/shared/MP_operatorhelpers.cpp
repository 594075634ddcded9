// Kernel profile, sampling step, HD split count and geometry sets.
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// ---------------------------------------------------------------------------
// Kernel profile and sampling step
// ---------------------------------------------------------------------------

int MP_calcKernelWidths(int radius, MP_Params *params)
{
    if (!params)
        return -2;
    std::memset(params->lx, 0, sizeof(params->lx));
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return 0;
    }
    const float r = (float)radius;
    const float inv = 1.0f / MP_maxf(r, 1.0f);
    const float e = params->kernel_exponent;
    const float rowExp = 2.0f / e;
    const float outerExp = e * 0.5f;
    int widest = 0;
    for (int g = 0; g <= radius; ++g) {
        const float h = powf(1.0f - powf((float)g * inv, rowExp), outerExp);
        int w = (int)(h * r);
        if ((w & 1) == 0)
            w += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + g] = (std::int16_t)w;
        params->lx[MP_MAX_KERNEL_HEIGHT - g] = (std::int16_t)w;
        if (w > widest)
            widest = w;
    }
    params->lx_max = (std::int16_t)widest;
    return 0;
}

int MP_calcLoopstepCPU(int loopstep, int kernelSize, const MP_Params *params)
{
    // The kernel runner always sets a multiplier of at least 1, but a block
    // built elsewhere (all zero) must not end in an integer division by zero.
    int divisor = 1;
    if (params) {
        const float m = params->cpu_loopstep_mulitplier;
        if (m >= 2147483520.0f)
            divisor = INT_MAX;
        else if (m >= 1.0f)
            divisor = (int)m;
    }
    return loopstep + kernelSize / divisor;
}

namespace {

enum OhHDFamily { ohHD, ohUHD, ohU2HD };

struct OhHDEntry {
    const char *name;
    OhHDFamily family;
};

const OhHDEntry ohHDKernels[] = {
    {"MP_calcPixelDeNoiseHD", ohHD},
    {"MP_calcPixelDeNoiseLumHD", ohHD},
    {"MP_calcPixelDeNoiseLumIterHD", ohHD},
    {"MP_calcPixelHDSharpen", ohHD},
    {"MP_calcPixelHDLumSharpen", ohHD},
    {"MP_calcPixelDeNoiseLumUHD", ohUHD},
    {"MP_calcPixelDeNoiseUHD", ohUHD},
    {"MP_calcPixelUHDLumSharpen", ohUHD},
    {"MP_calcPixelDeNoiseLumU2HD", ohU2HD},
    {"MP_calcPixelDeNoiseU2HD", ohU2HD},
    {"MP_calcPixelU2HDLumSharpen", ohU2HD},
};

// The split of the first step whose level bound L reaches; 4 past the last.
struct OhSplitStep {
    int level, split;
};
template <std::size_t N> int ohSplitAt(int L, const OhSplitStep (&steps)[N])
{
    for (const OhSplitStep &step : steps)
        if (L <= step.level)
            return step.split;
    return 4;
}

int ohHDSplit(OhHDFamily family, float slider)
{
    const int q = (int)(slider * 9.0f + 0.1f);
    switch (family) {
    case ohHD: {
        static constexpr OhSplitStep kSteps[] = {{2, 64}, {4, 32}, {6, 16}, {8, 8}};
        return ohSplitAt(q + 1, kSteps);
    }
    case ohUHD: {
        static constexpr OhSplitStep kSteps[] = {{3, 32}, {6, 16}, {10, 8}};
        return ohSplitAt(q + 11, kSteps);
    }
    case ohU2HD:
        return (int)(slider * 49.0f + 1.0f + 0.001f) < 15 ? 16 : 8;
    }
    return 0;
}

} // namespace

int MP_getHDKernelSplitCount(const char *kernelName, const MP_Params *params)
{
    if (!kernelName || !params)
        return 0;
    // Same name test as the operator traits: an entry matches when it begins
    // with the whole given name, and a later match overrides an earlier one.
    const size_t len = std::strlen(kernelName);
    int result = 0;
    for (const OhHDEntry &entry : ohHDKernels) {
        if (std::strncmp(entry.name, kernelName, len) == 0)
            result = ohHDSplit(entry.family, params->p[1][0]);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Geometry sets
// ---------------------------------------------------------------------------

namespace {

constexpr int ohFixedOne = 1 << 28;          // 1.0 in the x/y terms
constexpr int ohFixedOutside = 1 << 29;      // 2.0: outside the set's extent
constexpr int ohFalloffSize = 16384;
constexpr int ohFalloffShift = 14;           // term >> 14 indexes the falloff table
constexpr int ohMaxPrepBands = 16;

struct OhTerm {
    std::int32_t x; // term of column i
    std::int32_t y; // term of row i
};

// One set as normalised for the current run (the parameter row itself stays
// as the user interface filled it).
struct OhSet {
    float invHalfWidth;  // 1 / half width in pixels
    float invHalfHeight; // 1 / half height in pixels
    float softness;      // falloff exponent
    float shape;         // superellipse exponent
    float opacity;
    float centreX;       // pixels
    float centreY;       // pixels
};

// Grow-only tables, rewritten by every preparation.
OhTerm *ohTerms[MP_MAX_GEOMETRYSETS] = {};
int ohTermCapacity[MP_MAX_GEOMETRYSETS] = {};
std::uint8_t *ohRowAddList = nullptr; // 32 set numbers per row
std::uint8_t *ohRowAddCount = nullptr;
std::uint8_t *ohRowSubList = nullptr;
std::uint8_t *ohRowSubCount = nullptr;
int ohRowCapacity = 0;

void ohFreeRowLists()
{
    std::free(ohRowAddList);
    std::free(ohRowAddCount);
    std::free(ohRowSubList);
    std::free(ohRowSubCount);
    ohRowAddList = ohRowAddCount = ohRowSubList = ohRowSubCount = nullptr;
    ohRowCapacity = 0;
}

// Falloff per set slot with the key it was computed under; these survive
// MP_freeGeometryTables.
float ohFalloff[MP_MAX_GEOMETRYSETS][ohFalloffSize];
bool ohFalloffValid[MP_MAX_GEOMETRYSETS] = {};
float ohFalloffKey[MP_MAX_GEOMETRYSETS][3];

// State of the last preparation, read by MP_getGeometryOpacity.
bool ohTablesReady = false;
int ohPreparedWidth = 0;
int ohPreparedHeight = 0;
int ohPreparedAddCount = 0;

// Work of the current preparation, shared with its band workers.
struct OhPrepWork {
    OhSet sets[MP_MAX_GEOMETRYSETS];
    int active[MP_MAX_GEOMETRYSETS]; // additive sets first, then subtractive
    int activeCount = 0;
    int refresh[MP_MAX_GEOMETRYSETS]; // sets whose falloff table is recomputed
    int refreshCount = 0;
    int addIdx[MP_MAX_GEOMETRYSETS];
    int addCount = 0;
    int subIdx[MP_MAX_GEOMETRYSETS];
    int subCount = 0;
    int width = 0;
    int height = 0;
    bool panorama = false;
} ohWork;

// Terms are fixed point, 1.0 = 2^28; anything that is not a finite value in
// 0..2 is outside, so later sums cannot overflow and indices stay in range.
inline std::int32_t ohToFixed(float term)
{
    if (!(term >= 0.0f) || !(term < 2.0f))
        return ohFixedOutside;
    return (std::int32_t)(term * 268435456.0f);
}

inline std::int32_t ohTermOf(float distance, float invHalf, float shape)
{
    const float b = distance * invHalf;
    if (!(b >= 0.0f && b <= 1.0f))
        return ohFixedOutside;
    const float t = powf(b, shape);
    return t <= 1.0f ? ohToFixed(t) : ohFixedOutside;
}

void ohFalloffWorker(TaskFuncParams job)
{
    const float c = 1.0f / 16383.0f;
    for (int k = 0; k < ohWork.refreshCount; ++k) {
        const int s = ohWork.refresh[k];
        const OhSet &set = ohWork.sets[s];
        const float shapeExp = 1.0f / (set.shape * MP_GEOMETRY_SHARPNESS_EXP + 0.92f);
        float *table = ohFalloff[s];
        for (int i = job.ystart; i < job.yend; ++i)
            table[i] = powf(1.0f - powf((float)i * c, shapeExp), set.softness) * set.opacity;
    }
}

void ohColumnWorker(TaskFuncParams job)
{
    const float w = (float)ohWork.width;
    for (int k = 0; k < ohWork.activeCount; ++k) {
        const int s = ohWork.active[k];
        const OhSet &set = ohWork.sets[s];
        OhTerm *terms = ohTerms[s];
        for (int x = job.ystart; x < job.yend; ++x) {
            const float fx = (float)x;
            float d = std::fabs(fx - set.centreX);
            if (ohWork.panorama) {
                // The image wraps round: a set near one edge also reaches
                // over the other.
                d = MP_minf(std::fabs(fx - w - set.centreX), d);
                d = MP_minf(d, std::fabs(fx + w - set.centreX));
            }
            terms[x].x = ohTermOf(d, set.invHalfWidth, set.shape);
        }
    }
}

void ohRowTermWorker(TaskFuncParams job)
{
    for (int k = 0; k < ohWork.activeCount; ++k) {
        const int s = ohWork.active[k];
        const OhSet &set = ohWork.sets[s];
        OhTerm *terms = ohTerms[s];
        for (int y = job.ystart; y < job.yend; ++y)
            terms[y].y = ohTermOf(std::fabs((float)y - set.centreY), set.invHalfHeight, set.shape);
    }
}

void ohRowListWorker(TaskFuncParams job)
{
    for (int y = job.ystart; y < job.yend; ++y) {
        std::uint8_t *addList = ohRowAddList + (size_t)y * MP_MAX_GEOMETRYSETS;
        std::uint8_t *subList = ohRowSubList + (size_t)y * MP_MAX_GEOMETRYSETS;
        int n = 0;
        for (int k = 0; k < ohWork.addCount; ++k) {
            const int s = ohWork.addIdx[k];
            if (ohTerms[s][y].y < ohFixedOne)
                addList[n++] = (std::uint8_t)s;
        }
        ohRowAddCount[y] = (std::uint8_t)n;
        n = 0;
        for (int k = 0; k < ohWork.subCount; ++k) {
            const int s = ohWork.subIdx[k];
            if (ohTerms[s][y].y < ohFixedOne)
                subList[n++] = (std::uint8_t)s;
        }
        ohRowSubCount[y] = (std::uint8_t)n;
    }
}

// Runs one preparation step over 0..extent in up to 16 bands on job group 0.
// With the stop flag set the runner would start nothing and leave the tables
// half built, so the step then runs in the calling thread.
void ohRunBands(MP_WorkerFunc worker, int extent)
{
    TaskFuncParams job{};
    job.xstart = 0;
    job.xend = extent;
    if (MP_UI_GetStopFlag()) {
        job.ystart = 0;
        job.yend = extent;
        job.count = 1;
        worker(job);
        return;
    }
    int n = MP_UI_GetThreadCount();
    if (n > ohMaxPrepBands)
        n = ohMaxPrepBands;
    if (n < 1)
        n = 1;
    MP_runBands(worker, job, extent, n);
}

} // namespace

int MP_allocGeometryTables(int width, int height)
{
    if (width < 0 || height < 0)
        return -7;
    const int extent = width > height ? width : height;
    int rc = 0;
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        if (ohTermCapacity[s] >= extent)
            continue;
        std::free(ohTerms[s]);
        ohTerms[s] = static_cast<OhTerm *>(std::malloc((size_t)extent * sizeof(OhTerm)));
        ohTermCapacity[s] = ohTerms[s] ? extent : 0;
        if (!ohTerms[s])
            rc = -1;
    }
    if (ohRowCapacity < height) {
        ohFreeRowLists();
        ohRowAddList = static_cast<std::uint8_t *>(std::malloc((size_t)height * MP_MAX_GEOMETRYSETS));
        ohRowAddCount = static_cast<std::uint8_t *>(std::malloc((size_t)height));
        ohRowSubList = static_cast<std::uint8_t *>(std::malloc((size_t)height * MP_MAX_GEOMETRYSETS));
        ohRowSubCount = static_cast<std::uint8_t *>(std::malloc((size_t)height));
        if (ohRowAddList && ohRowAddCount && ohRowSubList && ohRowSubCount) {
            ohRowCapacity = height;
        } else {
            ohFreeRowLists();
            rc = -1;
        }
    }
    return rc;
}

void MP_freeGeometryTables()
{
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        std::free(ohTerms[s]);
        ohTerms[s] = nullptr;
        ohTermCapacity[s] = 0;
    }
    ohFreeRowLists();
    ohTablesReady = false;
    ohPreparedWidth = ohPreparedHeight = 0;
}

int MP_prepareGeometrySets(int width, int height, int row, MP_Params *params)
{
    if (!params)
        return -2;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    params->geometry_needed = 0;
    ohTablesReady = false;
    ohPreparedAddCount = 0;
    if (row < 0 || row >= MP_MAX_PARAMETER)
        return -2;
    if (width < 1 || height < 1)
        return -7;

    const int allocRc = MP_allocGeometryTables(width, height);

    OhPrepWork &w = ohWork;
    w.activeCount = w.refreshCount = w.addCount = w.subCount = 0;
    w.width = width;
    w.height = height;
    w.panorama = MP_UI_GetPanoramaMode() != 0;

    const float fw = (float)width;
    const float fh = (float)height;
    const float *values = params->p[row];
    int used = 0;
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        const float *v = values + 8 * s;
        if (v[0] == 0.0f)
            continue;
        ++used;
        if (v[0] == 1.0f)
            w.addIdx[w.addCount++] = s;
        else if (v[0] == 2.0f)
            w.subIdx[w.subCount++] = s;
        else
            continue; // counted, but never applied

        // The normalised values live here, not in the parameter row: a block
        // prepared twice (or handed on to the device afterwards) still holds
        // what the user interface wrote.
        OhSet &set = w.sets[s];
        set.invHalfWidth = 1.0f / ((v[1] * 0.999f + 0.001f) * fw);
        set.invHalfHeight = 1.0f / ((v[2] * 0.999f + 0.001f) * fh);
        set.softness = (1.0f - v[3]) * 1.999f + 0.001f;
        const float f = v[4] * 0.999f + 0.001f;
        if (f < 0.5f) {
            set.shape = f * 2.0f + 1.0f;
        } else {
            const float t = (f - 0.5f) * 8.0f;
            set.shape = t * t + 2.0f;
        }
        set.opacity = v[5];
        set.centreX = v[6] * fw;
        set.centreY = v[7] * fh;

        if (!ohFalloffValid[s] || ohFalloffKey[s][0] != set.softness || ohFalloffKey[s][1] != set.shape
            || ohFalloffKey[s][2] != set.opacity) {
            ohFalloffKey[s][0] = set.softness;
            ohFalloffKey[s][1] = set.shape;
            ohFalloffKey[s][2] = set.opacity;
            ohFalloffValid[s] = true;
            w.refresh[w.refreshCount++] = s;
        }
    }
    for (int k = 0; k < w.addCount; ++k) {
        params->geometry_addidx[k] = w.addIdx[k];
        w.active[w.activeCount++] = w.addIdx[k];
    }
    for (int k = 0; k < w.subCount; ++k) {
        params->geometry_subidx[k] = w.subIdx[k];
        w.active[w.activeCount++] = w.subIdx[k];
    }
    params->geometry_addam = w.addCount;
    params->geometry_subam = w.subCount;
    params->geometry_needed = used;
    ohPreparedAddCount = w.addCount;

    if (used == 0)
        return 0;
    if (allocRc != 0) {
        // Without tables the sets cover nothing; the operator's slow path
        // then leaves every pixel as it was. Falloff tables not computed
        // must be recomputed next time.
        for (int k = 0; k < w.refreshCount; ++k)
            ohFalloffValid[w.refresh[k]] = false;
        return -1;
    }

    if (w.refreshCount > 0)
        ohRunBands(ohFalloffWorker, ohFalloffSize);
    if (w.activeCount > 0) {
        ohRunBands(ohColumnWorker, width);
        ohRunBands(ohRowTermWorker, height);
    }
    ohRunBands(ohRowListWorker, height);

    ohPreparedWidth = width;
    ohPreparedHeight = height;
    ohTablesReady = true;
    return 0;
}

namespace {
// The strongest falloff at (x, y) of the n sets of row y's list; -1 where
// none of them reaches the pixel.
inline float ohStrongestFalloff(const std::uint8_t *rowLists, const std::uint8_t *rowCounts, int x, int y)
{
    float a = -1.0f;
    const std::uint8_t *list = rowLists + (size_t)y * MP_MAX_GEOMETRYSETS;
    for (int k = 0, n = rowCounts[y]; k < n; ++k) {
        const int s = list[k];
        std::int32_t t = ohTerms[s][x].x;
        if (t < ohFixedOne) {
            t += ohTerms[s][y].y;
            if (t < ohFixedOne)
                a = MP_maxf(a, ohFalloff[s][t >> ohFalloffShift]);
        }
    }
    return a;
}
} // namespace

float MP_getGeometryOpacity(int x, int y, int /*width*/, int /*height*/, int /*row*/, const MP_Params *params)
{
    if (!ohTablesReady || (unsigned)x >= (unsigned)ohPreparedWidth || (unsigned)y >= (unsigned)ohPreparedHeight)
        return 0.0f;

    float a = ohStrongestFalloff(ohRowAddList, ohRowAddCount, x, y);
    const float sub = ohStrongestFalloff(ohRowSubList, ohRowSubCount, x, y);
    if (a < 0.0f) {
        // With additive sets present, a pixel outside all of them gets no
        // effect; with only subtractive sets it gets the full effect.
        const int addam = params ? params->geometry_addam : ohPreparedAddCount;
        a = addam <= 0 ? 1.0f : 0.0f;
    }
    if (sub >= 0.0f)
        a = a - sub;
    if (!(a >= MP_GEOMETRY_LOW_CLIPPING)) // NaN included
        return 0.0f;
    if (a > 1.0f)
        return 1.0f;
    return a;
}
