#pragma once
// The run of a lens operator of the curves family on the family's record:
// the pass of the chosen worker, a colour row into the record's slots and
// the whole run from its plan. The walks and table loops it uses are the
// frame's (frames/MP_lensrows.h).
#include "engine/frames/MP_lensrows.h"
#include "engine/curves/MP_curvesstate.h"

namespace mp_lens {

// The main pass (runPass) on the curves record of the masked worker where
// the layer or the geometry asks for it, else of the plain worker.
inline void runChosenPass(const Layer &layer, MP_WorkerFunc masked, MP_WorkerFunc plain, const MP_Params *params,
                          int height, int every)
{
    runPass(mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params) ? masked : plain, MP_curvesState, params,
            height, every);
}

// The colour of a colour row (elements 2..4) into r, g, b.
inline void storeColour(const MP_Params *params, int row, float &r, float &g, float &b)
{
    r = MP_paramValue(params, row, 2);
    g = MP_paramValue(params, row, 3);
    b = MP_paramValue(params, row, 4);
}

// The parts of a lens operator's run (runLens).
struct RunPlan {
    int layerRow;                  // the layer row; the geometry row is the next one
    MP_WorkerFunc masked;          // the masked worker
    MP_WorkerFunc plain = nullptr; // the plain worker; null: the masked worker always runs
    int every = 1;                 // a progress report after every every-th wave
    bool rowPass = false;          // runRowPass: rows that depend on nothing but the row
    bool inScratch = false;        // the pass writes a scratch picture, copied to dst unless stopped
};

// The run of a lens operator: the call's check, the geometry tables, the
// family state (picture, layer, geometry row), then prepare(state, masked)
// for the operator's own values and tables, then the pass of the worker
// chosen. Returns 0, the check's code, or -1 when the geometry tables or
// the scratch picture cannot be had. With inScratch, src and dst may be one
// picture.
template <class Prepare>
int runLens(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, const RunPlan &plan,
            Prepare &&prepare)
{
    unsigned short *out = dst;
    if (plan.inScratch) {
        if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
            return rc;
        if (!(out = scratchAndGeometry(width, height, plan.layerRow + 1, params)))
            return -1;
    } else if (const int rc = startRun(width, height, src, dst, params, plan.layerRow + 1)) {
        return rc;
    }
    const Layer layer = readLayer(params, plan.layerRow);
    MP_CurvesState &st = MP_curvesState;
    MP_setBandFrame(st, width, height, src, out, layer.mode, layer.opacity);
    st.geometryRow = plan.layerRow + 1;
    const bool masked = !plan.plain || mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    prepare(st, masked);
    MP_WorkerFunc worker = masked ? plan.masked : plan.plain;
    if (plan.rowPass)
        runRowPass(worker, st, params, height, plan.every);
    else
        runPass(worker, st, params, height, plan.every);
    if (plan.inScratch)
        finishFromScratch(out, dst, width, height);
    return 0;
}

} // namespace mp_lens
