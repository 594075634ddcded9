/*
 * Fills the process-wide lookup tables and the luminance plane that window operators read, one
 * band per call. Each worker derives its entries or rows from ystart and yend, so disjoint bands
 * of one worker never write the same element. The tables hold the parameters of the last fill, so
 * a filling pass has to finish before the pass that reads them starts.
 */
#include "engine/frames/MP_nbhtoolkit.h"

#include "engine/shared/MP_tables.h"
#include "engine/shared/MP_sampling.h"

#include <cmath>

float MP_kernelWeightTable[MP_NBH_KERNEL_SIDE][MP_NBH_KERNEL_SIDE];
float MP_curveTable[65536];
float MP_diffPowTable[MP_DIFF_TABLE_SIZE];
float MP_diffInvTable[MP_DIFF_TABLE_SIZE];

namespace {
namespace mpnbhtoolkit {

// The band's entries, held to 0..65536.
void tableRange(const TaskFuncParams &job, int *first, int *end)
{
    *first = MP_clamp(job.ystart, 0, 65536);
    *end = MP_clamp(job.yend, 0, 65536);
}

} // namespace mpnbhtoolkit
} // namespace

namespace mp_nbh {

void fillCurveFromRow(int first, int end, float *table, const MP_Params *params, int q)
{
    // A refused row or empty range leaves the table untouched, with whatever an earlier fill put
    // there.
    if (!params || q < 0 || q >= MP_MAX_PARAMETER || end <= first)
        return;
    const float *p = params->p[q];
    // The row interleaves two coordinates per point; the six even entries are passed first, then
    // the six odd ones.
    MP_fillSplineTable(first, end, table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9],
                       p[11]);
}

} // namespace mp_nbh

void MP_MT_CalcLuminancePlane(TaskFuncParams job)
{
    const auto &st = mp_nbh::frameOf(job);
    const MP_Params *params = job.params;
    if (!params || !st.source || !st.luminance)
        return;
    const mp_nbh::LumWeights14 lw = mp_nbh::lumWeights14(params);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *out = st.luminance + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            // Signed 32-bit sum, arithmetic shift, low 16 bits stored.
            const int sum = lw.b * int(s[2]) + lw.g * int(s[1]) + lw.r * int(s[0]);
            // Truncated weights can total less than 16384: with a total of 16382, white at 65535
            // comes out as 65527.
            out[x] = (unsigned short)(sum >> 14);
        }
    }
}

void MP_MT_CalcSmoothCurveTables(TaskFuncParams job)
{
    const auto &st = mp_nbh::frameOf(job);
    int first, end;
    mpnbhtoolkit::tableRange(job, &first, &end);
    if (end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
    const float e = st.curveExponent;
    for (int j = first; j < end; ++j) {
        const float a = powf(float(j) * mp_nbh::kInv65535, e);
        MP_diffPowTable[65536 + j] = a;
        MP_diffPowTable[65535 - j] = a;
    }
    for (int j = first; j < end; ++j) {
        // The 0.05 keeps the divisor above zero: entries run from 20 at j = 0 down to about 0.952
        // at j = 65535.
        const float b = 1.0f / (float(j) * mp_nbh::kInv65535 + 0.05f);
        MP_diffInvTable[65536 + j] = b;
        MP_diffInvTable[65535 - j] = b;
    }
}

void MP_MT_CalcKernelWeights(TaskFuncParams job)
{
    const auto &st = mp_nbh::frameOf(job);
    const float *expTable = MP_getExpTable();
    const int r = MP_clamp(st.radius, 0, MP_NBH_KERNEL_MAX);
    const float scale = st.weightScale;
    // Band index i stands for dy = i - r: with r = 2, the band 0..5 covers dy -2..2.
    const int firstDy = MP_max(job.ystart - r, -r);
    const int lastDy = MP_min(job.yend - 1 - r, r);
    for (int dy = firstDy; dy <= lastDy; ++dy) {
        // Points at the centre column, so a negative dx stays inside the row as long as r is
        // within MP_NBH_KERNEL_MAX.
        float *row = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        for (int dx = -r; dx <= r; ++dx) {
            // Squared distance times scale picks the entry: dx = 3, dy = 4 and a scale of 100 give
            // entry 2500.
            const float product = float(dx * dx + dy * dy) * scale;
            // Beyond 65535 (or NaN from a stray scale) the weight stops at exp(-1).
            const int i = product >= 0.0f && product < 65535.0f ? int(product) : (product >= 0.0f ? 65535 : 0);
            row[dx] = expTable[i];
        }
    }
}

void MP_MT_FillCurveTableRow2(TaskFuncParams job)
{
    int first, end;
    mpnbhtoolkit::tableRange(job, &first, &end);
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
}

// Writes the same table as the row 2 worker, so the later of the two decides what readers find.
void MP_MT_FillCurveTableRow1(TaskFuncParams job)
{
    int first, end;
    mpnbhtoolkit::tableRange(job, &first, &end);
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 1);
}
