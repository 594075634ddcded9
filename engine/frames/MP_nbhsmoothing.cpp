#include "MP_nbhsmoothing.h"
#include "MP_nbhstate.h"

#include "settings/MP_limits.h"
#include <cmath>
#include <cstring>

namespace mp_nbhsmooth {

void setWindow(int width, int height, int radius, int step, float weightScale, const MP_Params *params)
{
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.width = width;
    st.height = height;
    st.radius = MP_clamp(radius, 1, MP_NBH_KERNEL_MAX);
    st.loopStep = MP_max(1, step);
    st.weightScale = weightScale;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    mp_nbh::boundHalfWidths(st, params);
}

void fillKernel(int radius, int step, float weightScale, const MP_Params *params, int bands)
{
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.radius = radius;
    st.loopStep = step;
    st.weightScale = weightScale;
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, st, params, radius, bands);
}

void fillDiffInverse(float *table, int first, int end, float eps)
{
    for (int j = first; j < end; ++j) {
        const float b = 1.0f / (float(j) * kInv65535 + eps);
        table[65536 + j] = b;
        table[65535 - j] = b;
    }
}

void fillDiffPower(float *table, int first, int end, float e)
{
    for (int j = first; j < end; ++j) {
        const float a = powf(float(j) * kInv65535, e);
        table[65536 + j] = a;
        table[65535 - j] = a;
    }
}

} // namespace mp_nbhsmooth
