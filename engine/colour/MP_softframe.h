#pragma once
// Internal frame of the soft contrast family: a 15-bit luminance plane of
// the image, its box blur, the overlay gain that compares a pixel with its
// blurred surroundings, and the layer stage (layer mode, opacity, geometry
// sets) that ends every full worker of the family.
#include "engine/colour/MP_colourframe.h"
#include "engine/colour/MP_colourops.h"
#include "engine/shared/MP_operatorhelpers.h"

#include <cstddef>
#include <cstdint>

namespace mp_colour {

struct SoftState : LayerFields {
    const unsigned short *input = nullptr; // image the plane and the pixels are read from
    unsigned short *output = nullptr;
    short *plane = nullptr;                // 0..32767, blurred after the plane pass
    bool invert = false;                   // plane = 32767 - luminance
    float c = 0.0f;                        // strength
    float s = 0.0f;                        // |c|
    float d = 0.0f;                        // LuminanceContrast: share of the screen blend
    float exponent = 1.0f;                 // LuminanceContrast: power table exponent
    int maskRow = 0;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    std::int64_t wr = 0, wg = 0, wb = 0;   // 14-bit fixed-point weights of the plane
};

extern SoftState g_soft;

// Fills the common fields from the block: layer values of `layerRow`, the
// masking and geometry rows, the luminance weights, the images and the
// plane. MP_prepareGeometrySets must have run for the geometry row.
void softReadRows(SoftState &st, MP_Params *params, int width, int height, int maskRow, int layerRow,
                  int geometryRow);

// Masking table from st.maskRow, in `tasks` table tasks.
void softMaskTablePass(SoftState &st, int tasks);

// Luminance plane of st.input in chunked row bands (at most `bands` a chunk,
// 0: the thread count), or in one chunk.
void softPlanePass(SoftState &st, int bands);
void softPlanePassSingleChunk(SoftState &st);

// Blur size K = 2 x trunc(max(width, height) x f x 0.5), held to 0..2^29.
int softBlurSize(int width, int height, float f);
// Box blur of st.plane, n passes of radius K / n: wrapped at all edges in
// panorama mode, else clamped, through the caller's temporary plane when
// `temp` is given. The blur's own failure leaves the plane unblurred.
void softBlurPlane(SoftState &st, float f, int passes, short *temp);

// Task counts of the plane pass: the thread count, at most 2, 4 or 8 below
// 125000, 250000 and 500000 pixels.
int softCappedPlaneBands(int width, int height);

// Whether a run needs the layer stage.
inline bool softNeedsFullWorker(const SoftState &st)
{
    return st.geometryNeeded != 0 || st.layerMode > 0 || st.opacity < 1.0f;
}

// k = max(0, (1 - s) + s x ovl(L, B) / (L + 0.001)), ovl the overlay of the
// pixel's luminance L with the blurred plane value B.
inline float softOverlayGain(float L, float B, float s)
{
    const float ovl = L < 0.5f ? 2.0f * L * B : 1.0f - 2.0f * (1.0f - L) * (1.0f - B);
    return MP_maxf(0.0f, (1.0f - s) + s * ovl / (L + 0.001f));
}

// Layer stage, first step: false when the pixel lies outside the geometry
// sets; it is then written back through the store conversion.
inline bool softGeometry(const SoftState &st, int x, int y, const MP_float3 &O, unsigned short *out, float &v)
{
    return geometryStep(st, x, y, v, [&] { storePixel01(out, O); });
}

inline MP_float3 softNormalised(const unsigned short *p)
{
    return MP_float3{float(p[0]) * kInv65535, float(p[1]) * kInv65535, float(p[2]) * kInv65535};
}

} // namespace mp_colour
