// Halftone: a staggered screen of square cells; each cell's mean brightness
// sets the radius of a soft dark dot at its centre. The dots are drawn on
// the calling thread, cell row by cell row; only the final layer and
// geometry blend runs in row bands.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_resample.h"

#include <cmath>
#include <cstdint>

int MP_calcPixelHalftone(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mp_artistic;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const std::int64_t bytes = std::int64_t(width) * std::int64_t(height) * 6;
    // Fetched before begin and before any output, so that a failed allocation leaves the
    // destination untouched.
    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    if (!scratch)
        return -1; // nothing written
    ArtState &st = familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 3, 4))
        return rc;
    float psf = params->previewscalingfactor;
    // The negated test also catches NaN. With the upper limit below, psf stays within 0..1.
    if (!(psf >= 0.0f))
        psf = 0.0f;
    psf = MP_minf(psf, 1.0f);
    // Cell size follows the preview scale: slider 0.5 gives S = 26 at full size and 14 at psf 0.5.
    // The constant 2 keeps l at 2 or more, so the grid loops always advance.
    const float S = MP_paramValue(params, 0, 0) * 48.0f * psf + 2.0f;
    const int l = int(S + 0.05f);
    const float h = MP_paramValue(params, 1, 0);
    // Exponent from 1 to 4 for slider values 0..1. For a cell of half brightness the radius factor
    // falls from 0.5 to about 0.06, so higher values leave dots only in dark areas.
    const float q = (MP_paramValue(params, 2, 0) + 1.0f) * (MP_paramValue(params, 2, 0) + 1.0f);
    const bool blend = needsLayer(st);
    unsigned short *target = blend ? scratch : dst;
    // Pixels between the dots are never written by the loop and need the source colour beforehand.
    if (target != src)
        MP_MT_CopyRGB48(src, target, width, height);

    const std::size_t w = std::size_t(width);
    int rowIndex = 0;
    // Centres are 2l apart, with every second row moved by l. The loops run past the edges so that
    // partly visible cells get their dot too.
    for (int cy = -2 * l; cy < height + 2 * l; cy += 2 * l, ++rowIndex) {
        for (int cx = (rowIndex % 2 == 0) ? -l : -2 * l; cx < width + 2 * l; cx += 2 * l) {
            const int y0 = MP_max(cy - l, 0), y1 = MP_min(cy + l, height - 1);
            const int x0 = MP_max(cx - l, 0), x1 = MP_min(cx + l, width - 1);
            if (y0 > y1 || x0 > x1)
                continue;
            // Green counts twice in the brightness. The 64 bit sum has room for the largest cell,
            // and the cell is known to be non-empty here, so the division below is defined.
            std::int64_t sum = 0;
            for (int y = y0; y <= y1; ++y) {
                const unsigned short *s = src + (std::size_t(y) * w + std::size_t(x0)) * 3;
                for (int x = x0; x <= x1; ++x, s += 3)
                    sum += (int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 2;
            }
            const int a = int(sum / (std::int64_t(y1 - y0 + 1) * std::int64_t(x1 - x0 + 1)));
            // A black cell gives a factor of 1 and a radius of about S times the root of 2, which
            // reaches the corners of its square; a white one gives 0.
            const float K = std::pow(float(65535 - a) * 0.000015259022f, q) * (S * 1.414f);
            // Leaves out dots too small to matter and also guarantees K > 0 for the division by K
            // * K.
            if (!(K > psf))
                continue;
            const int L = int(K);
            const int Q = int(K * K);
            // The weight grows with the squared distance from u at the centre to 16384, unchanged,
            // at the rim. With h = 0.75 and K = 10 it is 4096 at the centre and 10240 at d2 = 50.
            // Since d2 < Q, it does not pass 16384, which keeps the rim seamless.
            const float f = (1.0f / (K * K)) * h * 16384.0f;
            const float u = (1.0f - h) * 16384.0f;
            const int dy0 = MP_max(cy - L, 0), dy1 = MP_min(cy + L, height - 1);
            const int dx0 = MP_max(cx - L, 0), dx1 = MP_min(cx + L, width - 1);
            for (int y = dy0; y <= dy1; ++y) {
                const int ry = (y - cy) * (y - cy);
                for (int x = dx0; x <= dx1; ++x) {
                    const int d2 = ry + (x - cx) * (x - cx);
                    if (d2 >= Q)
                        continue;
                    const unsigned m = unsigned(int(float(d2) * f + u));
                    const std::size_t i = (std::size_t(y) * w + std::size_t(x)) * 3;
                    // In place, src is the target: overlapping dots darken each other.
                    target[i] = (unsigned short)((src[i] * m) >> 14);
                    target[i + 1] = (unsigned short)((src[i + 1] * m) >> 14);
                    target[i + 2] = (unsigned short)((src[i + 2] * m) >> 14);
                }
            }
        }
        if (cy >= 0 && cy % 1024 == 0)
            MP_reportOperatorProgress(float(cy) / float(height));
    }
    // Needs src unchanged, which is why the dots went to the scratch buffer in this case. Without
    // blending dst already holds the result.
    if (blend)
        MP_blendEffectLayerWorker(width, height, src, scratch, dst, st.layerMode, st.layerOpacity, params);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_halftone()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHalftone", .place = 188, .run = MP_calcPixelHalftone, .halo = MP_haloFixed(0),
         .geometryRow = 4},
    };
    return kOperators;
}
