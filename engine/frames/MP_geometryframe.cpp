/*
 * Frames operators that produce their result in a scratch picture. begin checks the call, gets the
 * scratch buffer and resets the caller's GeoState; on failure that state stays untouched. runRows
 * then runs the worker over the rows and copies the scratch picture to dst, unless they are the
 * same.
 */
#include "engine/frames/MP_geometryframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include <cstring>

namespace mp_geometry {

int begin(GeoState &st, int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
          int comboRow, int geometryRow)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *work = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * height * 6));
    if (!work)
        return -1;
    MP_prepareGeometrySets(width, height, geometryRow, params);
    st = GeoState{};
    st.width = width;
    st.height = height;
    st.params = params;
    st.source = src;
    st.work = work;
    MP_setBlendFields(st, params, comboRow, geometryRow);
    return 0;
}

void runRows(MP_WorkerFunc worker, GeoState &st, unsigned short *dst, int progressStride)
{
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    // About 64 rows per thread and pass: 2160 rows on 8 threads give 4 passes.
    const int passes = MP_max(1, int(float(st.height) / float(t * 64)));
    TaskFuncParams job{};
    job.params = st.params;
    job.shared = &st;
    MP_runBandWaves(worker, job, st.height, t, passes, true, progressStride);
    if (dst != st.work)
        MP_MT_CopyRGB48(st.work, dst, st.width, st.height);
}

// Splits 65536 table entries into bands; st may be null for workers that need no state.
void fillTable(MP_WorkerFunc worker, GeoState *st, int bands)
{
    const int t = bands > 0 ? bands : MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.shared = st;
    if (st)
        job.params = st->params;
    MP_runBands(worker, job, 65536, t);
}

} // namespace mp_geometry
