#pragma once
// Band workers and engine tables shared by the neighbourhood operators (and
// started by other operator families with their own family state): the
// luminance plane, the radial kernel weights, the curve table of a spline
// row, two tables indexed by a signed difference of two 16-bit values, and
// the walk over the kernel window of a pixel.
//
// Every table is process-wide and kept between runs; an operator fills the
// range it reads in the same run.
#include "engine/frames/MP_nbhframe.h"

#define MP_DIFF_TABLE_SIZE 131072 // index d + 65536 for d in -65536..65535

// Entry (dy, dx) at [500 + dy][500 + dx].
extern float MP_kernelWeightTable[MP_NBH_KERNEL_SIDE][MP_NBH_KERNEL_SIDE];
// A curve or mask value 0..1 per 16-bit value.
extern float MP_curveTable[65536];
// A power of the normalised difference. Its lower half (MP_diffPowTable,
// entries 0..65535) is also the one-sided power table of other operators.
extern float MP_diffPowTable[MP_DIFF_TABLE_SIZE];
// An inverse of the normalised difference.
extern float MP_diffInvTable[MP_DIFF_TABLE_SIZE];

// The 65536-entry one-sided power table: the lower half of MP_diffPowTable.
inline float *MP_getOneSidedPowTable() { return MP_diffPowTable; }

// All workers take the task record with the MP_Params in `params` and the
// MP_FamilyState in `shared`.
//
// Rows [ystart, yend): L = (wb B + wg G + wr R) >> 14 of `source` into
// `luminance`, weights trunc(lum x 16384) of the block.
void MP_MT_CalcLuminancePlane(TaskFuncParams job);
// Entries [ystart, yend) of 0..65535: MP_curveTable from spline row 2;
// MP_diffPowTable at d = j and -1 - j: (j / 65535)^curveExponent;
// MP_diffInvTable at d = j and -1 - j: 1 / (j / 65535 + 0.05).
void MP_MT_CalcSmoothCurveTables(TaskFuncParams job);
// Offsets dy = ystart - radius .. yend - 1 - radius (runOffsetSchedule):
// MP_kernelWeightTable(dy, dx) = expTable[min(65535, trunc((dx^2 + dy^2) x
// weightScale))] for dx in -radius..radius. The radius is held to 0..500.
void MP_MT_CalcKernelWeights(TaskFuncParams job);
// Entries [ystart, yend): MP_curveTable from spline row 2 or row 1.
void MP_MT_FillCurveTableRow2(TaskFuncParams job);
void MP_MT_FillCurveTableRow1(TaskFuncParams job);

namespace mp_nbh {

// MP_fillSplineTable over [first, end) with the six points of row q.
void fillCurveFromRow(int first, int end, float *table, const MP_Params *params, int q);

// Visits the kernel window of pixel (x, y): rows dy from y1 to y2 in steps of
// loopStep (cut at the top and bottom; in panorama mode starting at -y
// exactly when y - r < 0), columns of row dy from -hw to hw (hw the bounded
// half-width) cut at the borders or, in panorama mode, wrapped. Calls
// visit(dy, dx, sampleIndex) with the sample's pixel index y' x width + x'.
template <class Visit>
inline void walkNeighbourhood(int x, int y, const MP_FamilyState &st, Visit &&visit)
{
    const int w = st.width;
    const int h = st.height;
    const int r = st.radius;
    const int s = st.loopStep;
    int y1 = -r;
    if (!st.panorama) {
        if (y + y1 < 0)
            y1 += ((-(y + y1) + s - 1) / s) * s;
    } else if (y - r < 0) {
        y1 = -y;
    }
    int y2 = r;
    if (y + r >= h - 1)
        y2 = h - 1 - y;
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const std::size_t rowBase = std::size_t(y + dy) * std::size_t(w);
        if (!st.panorama) {
            int x1 = -hw;
            if (x + x1 < 0)
                x1 += ((-(x + x1) + s - 1) / s) * s;
            int x2 = hw;
            if (x + hw >= w - 1)
                x2 = w - 1 - x;
            for (int dx = x1; dx <= x2; dx += s)
                visit(dy, dx, rowBase + std::size_t(x + dx));
        } else {
            for (int dx = -hw; dx <= hw; dx += s)
                visit(dy, dx, rowBase + std::size_t(wrapColumn(x + dx, w)));
        }
    }
}

} // namespace mp_nbh

// Second names under which the colour operators start the same workers (the
// one implementation stays above). A mask filled through
// MP_fillMaskSplineTableBand is read from MP_curveTable.
inline void MP_calcLuminancePlaneBand(TaskFuncParams job) { MP_MT_CalcLuminancePlane(job); }
inline void MP_fillKernelWeightRows(TaskFuncParams job) { MP_MT_CalcKernelWeights(job); }
inline void MP_fillMaskSplineTableBand(TaskFuncParams job) { MP_MT_FillCurveTableRow2(job); }
