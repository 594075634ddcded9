/*
 * Turns a rectangle of a 16-bit mask into tinted 32-bit pixels through a 256-entry table. The
 * entry point builds the table once, cuts the rectangle to both the mask and the output, and lets
 * row bands do plain lookups. The bands share one read-only record that lives on the caller's
 * stack, so they must be finished before it returns.
 */
#include "engine/painter/MP_maskrender.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
struct SMaskRender {
    unsigned int curve[256];
    const unsigned short *mask;
    unsigned int *out;
    std::int64_t maskWidth;
    std::int64_t outWidth;
    int left, right, top;
};

void renderWorker(TaskFuncParams job)
{
    const SMaskRender &r = *static_cast<const SMaskRender *>(job.shared);
    for (int row = job.ystart; row < job.yend; ++row) {
        const unsigned short *m = r.mask + std::int64_t(row + r.top) * r.maskWidth;
        // Shifting the output row back by left lets x index mask and output alike: x = left writes
        // word 0 of the row.
        unsigned int *o = r.out + std::int64_t(row) * r.outWidth - r.left;
        for (int x = r.left; x < r.right; ++x)
            o[x] = r.curve[m[x] >> 8];
    }
}
} // namespace

void MP_UI_RenderGrey16MaskToARGB(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                                  int outWidth, int outHeight, const unsigned short *mask, unsigned int *out,
                                  int alphaFromValue, float exponent, int red, int green, int blue)
{
    if (!mask || !out || maskWidth <= 0 || maskHeight <= 0 || outWidth <= 0 || outHeight <= 0)
        return;
    if (!(exponent >= 0.001f)) // NaN too
        exponent = 0.001f;
    exponent = std::min(exponent, 1e9f);
    SMaskRender r;
    for (int v = 0; v < 256; ++v) {
        // The tint divides by 256, not 255, so value 255 with a tint of 255 gives (255 x 255) >> 8
        // = 254.
        const unsigned g = unsigned(int(std::pow(float(v) / 255.0f, exponent) * 255.0f));
        const unsigned a = alphaFromValue ? g : 255u;
        const unsigned rr = (g * unsigned(std::clamp(red, 0, 255))) >> 8;
        const unsigned gg = (g * unsigned(std::clamp(green, 0, 255))) >> 8;
        const unsigned bb = (g * unsigned(std::clamp(blue, 0, 255))) >> 8;
        r.curve[v] = (a << 24) | (rr << 16) | (gg << 8) | bb;
    }
    // The mask limits come first, since the output limit below is measured from the clamped left
    // and top: left 100 and outWidth 50 cut right to 150.
    left = std::clamp(left, 0, maskWidth);
    right = std::clamp(right, 0, maskWidth);
    top = std::clamp(top, 0, maskHeight);
    bottom = std::clamp(bottom, 0, maskHeight);
    // Never write past the buffer the caller described.
    right = std::min(right, left + outWidth);
    bottom = std::min(bottom, top + outHeight);
    if (right <= left || bottom <= top)
        return;
    r.mask = mask;
    r.out = out;
    r.maskWidth = maskWidth;
    r.outWidth = outWidth;
    r.left = left;
    r.right = right;
    r.top = top;
    // Bands over the region's rows, from top to bottom.
    MP_runRowBands(renderWorker, &r, bottom - top, std::max(1, MP_UI_GetThreadCount()));
}
