#pragma once
// Pieces the smoothing, contrast and glow operators share (besides those of
// curves/MP_lensframe.h: layer row, geometry preparation, stop test and the
// final copy of a scratch result): the window fields of the family state,
// the difference tables of a given epsilon or exponent and the geometry test
// of a masked worker.
#include "shared/MP_nbhtoolkit.h"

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

// Widest row of the window (bounded half-widths of rows -radius..radius):
// a pixel at least that far from both sides has its whole window inside.
inline int windowReach(const MP_FamilyState &st)
{
    int reach = 0;
    for (int dy = -st.radius; dy <= st.radius; ++dy)
        reach = MP_max(reach, st.halfWidth[MP_NBH_KERNEL_MAX + dy]);
    return reach;
}

// Walks the windows of two neighbouring pixels x and x + 1 whose windows lie
// inside the image horizontally (x >= reach, x + 1 + reach <= width - 1, no
// panorama) together: visit(kernelWeight, idx) for each sample of x, whose
// counterpart for x + 1 is idx + 1. Rows and columns are those of
// mp_nbh::walkNeighbourhood in the same order, so each pixel's sums come out
// the same; running the two side by side lets the processor overlap them.
template <class Visit>
inline void walkPairInside(int x, int y, const MP_FamilyState &st, Visit &&visit)
{
    const int r = st.radius, s = st.loopStep, h = st.height, w = st.width;
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1) + s - 1) / s) * s;
    const int y2 = y + r >= h - 1 ? h - 1 - y : r;
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const std::size_t rowBase = std::size_t(y + dy) * std::size_t(w) + std::size_t(x);
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        for (int dx = -hw; dx <= hw; dx += s)
            visit(kernel[dx], rowBase + std::size_t(std::ptrdiff_t(dx)));
    }
}

inline unsigned short *pixelAt(unsigned short *image, int width, int x, int y)
{
    return image + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
}

} // namespace mp_nbhsmooth
