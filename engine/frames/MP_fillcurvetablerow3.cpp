/*
 * Clamps the job's range to 0..65536 and fills those MP_curveTable entries from parameter row 3.
 */
#include "engine/frames/MP_fillcurvetablerow3.h"

#include "engine/frames/MP_nbhtoolkit.h"

void MP_MT_FillCurveTableRow3(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 3);
}
