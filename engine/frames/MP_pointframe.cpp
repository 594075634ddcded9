/*
 * Runs a point operator from call check to last row, with begin choosing the plain or masked
 * worker.
 */
#include "engine/frames/MP_pointframe.h"

namespace mp_point {

int runPoint(MP_FamilyState &st, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
             int comboRow, MP_WorkerFunc plain, MP_WorkerFunc masked, int progressEvery,
             void (*prepare)(const MP_Params *))
{
    bool useMasked = false;
    if (const int rc = begin(st, width, height, src, dst, params, comboRow, &useMasked))
        return rc;
    // Comes after begin, so a refused call prepares nothing, and before any worker starts.
    if (prepare)
        prepare(params);
    mp_lens::runPass(useMasked ? masked : plain, st, params, height, progressEvery);
    return 0;
}

} // namespace mp_point
