#include "MP_artisticframe.h"

#include "MP_settings.h"

namespace mp_artistic {

ArtState &familyState()
{
    static ArtState state;
    return state;
}

int begin(ArtState &st, int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
          int comboRow, int geometryRow)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_prepareGeometrySets(width, height, geometryRow, params);
    st = ArtState{};
    st.width = width;
    st.height = height;
    st.params = params;
    st.source = src;
    st.destination = dst;
    st.layerMethod = int(MP_paramValue(params, comboRow, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    st.opacity = MP_paramValue(params, comboRow, 1, 0.0f, 100.0f) * 0.01f;
    st.geometryRow = geometryRow;
    st.geometry = params->geometry_needed != 0;
    return 0;
}

void runRows(MP_WorkerFunc worker, ArtState &st, int progressStride)
{
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    const int groups = MP_max(1, int(float(st.height) / float(t * 64)));
    TaskFuncParams job{};
    job.params = st.params;
    job.shared = &st;
    MP_runBandWaves(worker, job, st.height, t, groups, true, progressStride);
}

void fillTable(MP_WorkerFunc worker, ArtState &st)
{
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.shared = &st;
    job.params = st.params;
    MP_runBands(worker, job, 65536, t);
}

} // namespace mp_artistic
