#pragma once
// Pieces the smoothing, contrast and glow operators share (besides those of
// curves/MP_lensframe.h: layer row, geometry preparation, stop test and the
// final copy of a scratch result): the window fields of the family state,
// the difference tables of a given epsilon or exponent and the geometry test
// of a masked worker.
#include "MP_nbhtoolkit.h"

namespace mp_nbhsmooth {

using mp_nbh::kInv65535;

// Window fields of MP_familyState for a neighbourhood run: size, radius,
// step, weight scale, panorama flag and the row half-widths from lx (held
// to the radius).
void setWindow(int width, int height, int radius, int step, float weightScale, const MP_Params *params);

// Entries [first, end) of a difference table of 131072 floats: 1 / (j / 65535
// + eps) at d = j and d = -1 - j (index d + 65536).
void fillDiffInverse(float *table, int first, int end, float eps);
// Entries [first, end) likewise: (j / 65535)^e.
void fillDiffPower(float *table, int first, int end, float e);

// The band's table entries, held to 0..65536.
inline void tableRange(const TaskFuncParams &job, int *first, int *end)
{
    *first = MP_clamp(job.ystart, 0, 65536);
    *end = MP_clamp(job.yend, 0, 65536);
}

// Geometry opacity of a masked worker's pixel: 1 without geometry. False
// when the pixel lies outside (it is then rewritten from orig).
inline bool geometryOpacity(const MP_Params *params, int x, int y, int width, int height, int row, float *t)
{
    *t = 1.0f;
    if (!params || params->geometry_needed == 0)
        return true;
    *t = MP_getGeometryOpacity(x, y, width, height, row, params);
    return *t > 0.0f;
}

inline unsigned short *pixelAt(unsigned short *image, int width, int x, int y)
{
    return image + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
}

} // namespace mp_nbhsmooth
