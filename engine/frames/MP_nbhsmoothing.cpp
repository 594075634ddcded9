/*
 * Fills both halves of a signed difference table from one range, so disjoint bands write disjoint
 * entries.
 */
#include "engine/frames/MP_nbhsmoothing.h"

#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstring>

namespace mp_nbhsmooth {

void fillDiffInverse(float *table, int first, int end, float eps)
{
    for (int j = first; j < end; ++j) {
        const float b = 1.0f / (float(j) * kInv65535 + eps);
        table[65536 + j] = b;
        // The mirror is off by one: d = -1 reads entry 65535, the value of j = 0.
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
