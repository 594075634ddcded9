/*
 * Fills the lookup tables that stand in for power, root and logarithm calls in pixel loops, and
 * computes a 16-bit luminance plane from an RGB48 image. The fixed tables are filled serially by
 * one call and hold zeros until then. The parameter tables are filled in bands: a builder packs
 * its numbers into a small job, and each band writes its own range of entries. The edge and power
 * builders remember their last request in plain globals, so builds must not overlap each other or
 * a reader.
 */
#include "engine/shared/MP_tables.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

float MP_edgeProtectTable[MP_TABLE_SIZE];
float MP_powerTable[MP_TABLE_SIZE];
short MP_signedContrastTable[MP_TABLE_SIZE];

namespace {
namespace mptables {

float g_expTable[65536];
float g_sqrtTable[65536];
float g_sqrt4Table[65536];
float g_log2Table[65536];
// The index range covers each sum or difference of two signed 16-bit values, -65536 to 65535.
short g_clampTable[131072];

void buildFloatTables()
{
    const float log2f = float(std::log(2.0));
    for (int j = 0; j < 65536; ++j) {
        const double x = double(j) / 65535.0;
        g_expTable[j] = float(std::exp(-x));
        g_sqrtTable[j] = float(std::sqrt(x));
        g_sqrt4Table[j] = float(std::sqrt(std::sqrt(x)));
        const float l = float(std::log(x + 1.0)) / log2f;
        // Only j = 0 gives 0 here and takes 0.001, so no entry is zero; entry 1, about 0.000022,
        // stays as computed.
        g_log2Table[j] = l <= 0.0f ? 0.001f : l;
    }
}

void buildClampTable()
{
    // The lower limit is -32767, not -32768, so an entry can be negated and still fit a short: v =
    // -40000 reads entry 25536 and gives -32767.
    for (int v = -65536; v < 65536; ++v)
        g_clampTable[v + 65536] = short(v < -32767 ? -32767 : (v > 32767 ? 32767 : v));
}

// Single-precision 1/65535.

float g_edgeExponent = -1.0f;
float g_edgeMultiplier = -1.0f;
float g_powerValue = -1.0f;

struct TableJob {
    float a = 0.0f; // exponent, or strength s of the contrast table
    float b = 0.0f; // multiplier
};

void edgeProtectTask(TaskFuncParams p)
{
    const auto *job = static_cast<const TableJob *>(p.shared);
    // With exponent 2 and multiplier 0.5, entry 32768 is about 1 - 0.25 x 0.5 = 0.875.
    for (int i = p.ystart; i < p.yend; ++i)
        MP_edgeProtectTable[i] = 1.0f - std::pow(float(i) * kInv65535, job->a) * job->b;
}

void powerTask(TaskFuncParams p)
{
    const auto *job = static_cast<const TableJob *>(p.shared);
    for (int i = p.ystart; i < p.yend; ++i)
        MP_powerTable[i] = std::pow(float(i) * kInv65535, job->a);
}

void signedContrastTask(TaskFuncParams p)
{
    const float s = static_cast<const TableJob *>(p.shared)->a;
    for (int i = p.ystart; i < p.yend; ++i) {
        const float b = float(i - 32768) * (1.0f / 32768.0f);
        float v;
        // Below 1 the strength both scales the curve and bends it: s = 0.5 at b = 0.25 gives
        // 0.25^0.75 x 0.5 = 0.177, stored as 5792. From 1 on it is a straight line cut at the
        // ends. Both forms give v = b x 32767 at s = 1, so the curve does not jump there.
        if (s < 1.0f)
            v = std::pow(std::fabs(b), 0.5f * s + 0.5f) * (MP_signf(b) * s) * 32767.0f;
        else
            v = MP_clampf(b * s, -1.0f, 1.0f) * 32767.0f;
        MP_signedContrastTable[i] = short(v);
    }
}

// Table entries in n bands on job group 0.
void buildInBands(MP_WorkerFunc worker, TableJob *job, int n)
{
    if (n < 1)
        n = 1;
    TaskFuncParams p{};
    p.shared = job;
    MP_runBands(worker, p, MP_TABLE_SIZE, n);
}

struct LuminancePlaneJob {
    const unsigned short *src = nullptr;
    const unsigned short *second = nullptr;
    unsigned short *out = nullptr;
    int width = 0;
    // Fixed point with 16384 for 1.0; 64 bits hold the weighted sum for any int weights.
    std::int64_t wr = 0, wg = 0, wb = 0;
};

inline unsigned short limit16(std::int64_t v) { return (unsigned short)(v > 65535 ? 65535 : (v < 0 ? 0 : v)); }

// With a pre-smoothed copy: the weighted luminance of the per-channel
// geometric mean of the source and the copy. A grey pixel whose copy is the
// same grey keeps its luminance; the plane never saturates below full white.
void productPlaneTask(TaskFuncParams p)
{
    const auto *job = static_cast<const LuminancePlaneJob *>(p.shared);
    for (std::size_t i = std::size_t(p.ystart) * job->width; i < std::size_t(p.yend) * job->width; ++i) {
        const unsigned short *s = job->src + 3 * i;
        const unsigned short *t = job->second + 3 * i;
        std::int64_t c[3];
        // The product is formed unsigned because 65535 x 65535 = 4294836225 fits 32 unsigned bits
        // but not a signed int. Values 100 and 400 give 200.
        for (int k = 0; k < 3; ++k)
            c[k] = std::int64_t(sqrt(double(std::uint32_t(s[k]) * std::uint32_t(t[k]))));
        job->out[i] = limit16((job->wr * c[0] + job->wg * c[1] + job->wb * c[2]) >> 14);
    }
}

#if MP_HAVE_AVX2_TARGET
// Eight pixels at a time in 32-bit sums: exact while the weights' magnitudes
// add up to at most 32767 (65535 x 32767 stays below 2^31); the pack to words
// limits to 0..65535 as limit16 does. Returns where the plain loop goes on.
MP_TARGET_AVX2 std::size_t luminanceEights(const LuminancePlaneJob &job, std::size_t i, std::size_t end)
{
    const __m256i wr = _mm256_set1_epi32(int(job.wr));
    const __m256i wg = _mm256_set1_epi32(int(job.wg));
    const __m256i wb = _mm256_set1_epi32(int(job.wb));
    for (; i + 8 <= end; i += 8) {
        __m256i r, g, b;
        mp_simd::loadRgb8(job.src + 3 * i, &r, &g, &b);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wr, r), _mm256_mullo_epi32(wg, g)),
                                             _mm256_mullo_epi32(wb, b));
        // The shift must be arithmetic: a sum made negative by a negative weight has to stay
        // negative to be limited to 0.
        mp_simd::storeWords8(job.out + i, _mm256_srai_epi32(sum, 14));
    }
    return i;
}

bool luminanceFitsInt32(const LuminancePlaneJob &job)
{
    // Magnitudes are added, not signed values, since weights of opposite sign could cancel in the
    // total while a partial sum still overflows.
    auto mag = [](std::int64_t v) { return v < 0 ? -v : v; };
    return mag(job.wr) + mag(job.wg) + mag(job.wb) <= 32767;
}
#endif

void luminancePlaneTask(TaskFuncParams p)
{
    const auto *job = static_cast<const LuminancePlaneJob *>(p.shared);
    std::size_t i = std::size_t(p.ystart) * job->width;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2() && luminanceFitsInt32(*job))
        i = luminanceEights(*job, i, std::size_t(p.yend) * job->width);
#endif
    // Takes the up to seven pixels left over by the vector loop, or the whole band when that loop
    // did not run.
    for (; i < std::size_t(p.yend) * job->width; ++i) {
        const unsigned short *s = job->src + 3 * i;
        job->out[i] = limit16((job->wr * s[0] + job->wg * s[1] + job->wb * s[2]) >> 14);
    }
}

} // namespace mptables
} // namespace

void MP_buildEdgeProtectTable(float exponent, float multiplier)
{
    using namespace mptables;
    if (exponent == g_edgeExponent && multiplier == g_edgeMultiplier)
        return;
    if (multiplier >= 0.001f) {
        TableJob job{exponent, multiplier};
        buildInBands(edgeProtectTask, &job, MP_min(16, MP_UI_GetThreadCount()));
    }
    // Stored even when nothing was built, so asking for (2, 0.5), then (2, 0), then (2, 0.5)
    // builds twice.
    g_edgeExponent = exponent;
    g_edgeMultiplier = multiplier;
}

void MP_buildPowerTable(float x)
{
    using namespace mptables;
    if (x == g_powerValue)
        return;
    // The slider value 0 gives exponent 1.001, and 1 gives 2.
    TableJob job{(x * 0.999f + 1.0f) + 0.001f, 0.0f};
    buildInBands(powerTask, &job, MP_min(16, MP_UI_GetThreadCount()));
    g_powerValue = x;
}

void MP_buildSignedContrastTable(float x)
{
    using namespace mptables;
    TableJob job{2.0f * x, 0.0f};
    buildInBands(signedContrastTask, &job, MP_UI_GetThreadCount());
}

void MP_calcMaskLuminancePlane(const unsigned short *src, const unsigned short *second, unsigned short *out,
                               int width, int height, const MP_Params *params)
{
    using namespace mptables;
    if (!src || !out || !params || width <= 0 || height <= 0)
        return;
    LuminancePlaneJob job;
    job.src = src;
    job.second = second;
    job.out = out;
    job.width = width;
    // The conversion truncates, so weights adding up to 1 can lose a little: 0.3, 0.59 and 0.11
    // become 4915, 9666 and 1802, together 16383, and full white comes out as 65531.
    job.wr = int(params->lumr * 16384.0f);
    job.wg = int(params->lumg * 16384.0f);
    job.wb = int(params->lumb * 16384.0f);
    const bool product = second && MP_UI_GetPrePassFlags() > 0;
    MP_runRowBands(product ? productPlaneTask : luminancePlaneTask, &job, height, MP_UI_GetThreadCount());
}

void MP_buildEngineTables()
{
    mptables::buildFloatTables();
    mptables::buildClampTable();
}

const float *MP_getExpTable() { return mptables::g_expTable; }
const float *MP_getSqrtTable() { return mptables::g_sqrtTable; }
const float *MP_getSqrt4Table() { return mptables::g_sqrt4Table; }
const float *MP_getLog2Table() { return mptables::g_log2Table; }
const short *MP_getClampTable() { return mptables::g_clampTable; }
