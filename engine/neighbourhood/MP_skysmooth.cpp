// Sky smoothing: the colour smoothing with its own plain worker, whose place
// in the hue gate table is trunc((3 - dev) x 21845).
#include "engine/neighbourhood/MP_colorsmooth.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"

void MP_MT_CalcSkySmoothPlain(TaskFuncParams job)
{
    mp_colorsmooth::rows<mp_colorsmooth::GateIndex::Sky, false>(job);
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return mp_colorsmooth::run(width, height, src, dst, params, &MP_MT_CalcSkySmoothPlain);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_skysmooth()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelSkySmooth", .place = 105, .run = MP_calcPixelSkySmooth, .halo = MP_haloRadius(500),
         .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
