#pragma once
// Stencils: circular corrections that replace the disk around a target point
// (a scratch, a dust spot, a seam) by the disk around a source point, with a
// soft edge. Positions are fractions of the image width and height, radii
// fractions of min(width, height). Images are RGB48.
#include <cstdint>

#define MP_STENCIL_MAX 200

// The stencil list of the stencil painter and of seamless edge matching.
struct SStencilList {
    std::int32_t iCount; // stencils in use, 0..200
    float fTargetX[MP_STENCIL_MAX];
    float fTargetY[MP_STENCIL_MAX];
    float fSourceX[MP_STENCIL_MAX];
    float fSourceY[MP_STENCIL_MAX];
    float fRadius[MP_STENCIL_MAX];
};

// Search presets: quality 0 (also 100 and any negative value) 3 rings,
// 1: 5, 2: 7, 3: 9, 4: 11, 99: 2 rings, each with its outer and inner ring
// factor and angular density; any other value keeps the presets.
void MP_UI_SetStencilQuality(int quality);
void MP_UI_GetStencilPresets(int *rings, float *outer, float *inner, float *density);

// Fills the 32 x 32 x 32 table of colour directions the search compares
// (entry (R >> 11) x 1024 + (G >> 11) x 32 + (B >> 11) = 0x00RRGGBB, the
// unit vector of the colour in 8 bits a channel). Called once at start-up.
void MP_buildNormalizedColorTable();
const std::uint32_t *MP_getNormalizedColorTable();

// Finds a source for stencil `index` of a list of `count` stencils (count
// held to 0..200): the position whose ring pattern matches the target's best,
// outside the disks of every stencil of the list. precision < 1 searches a
// reduced copy (down to 10 % of the pixels at 0; held to 0..1, NaN reads 1).
// Results: 0 found, (outX, outY) the source as fractions; -3 target or radius
// outside 0..1 or not finite (outputs -1) or no admissible source (outputs
// negative); -1 work memory missing (outputs -1); -2 an array or output
// missing or index outside the list (outputs untouched); -7 width or height
// below 1 (outputs untouched). The result does not depend on the thread
// count. Two searches must not run at the same time.
int MP_StencilFindBestMatch(float precision, int count, int index, const float *targetX, const float *targetY,
                            const float *radius, int w, int h, const std::uint16_t *image, float *outX,
                            float *outY);

// Applies stencils 0..count-1 (count held to 0..200) in order. A stencil is
// skipped unless its target and source lie in 0..1 and its radius is finite.
// dst may be src: later stencils then read the result of earlier ones.
void MP_applyStencils(int count, const float *targetX, const float *targetY, const float *radius,
                      const float *sourceX, const float *sourceY, int w, int h, std::uint16_t *dst,
                      const std::uint16_t *src);

// The painter's variation view of src mixed into dst (same size, may be the
// same image), intensity 0..1 (held there; not finite: nothing done), then a
// levels step by the automatic black-and-white point operator when that
// operator is part of the build. Does nothing when an image is missing or
// its work memory cannot be had.
void MP_calcStencilVariationView(float intensity, int w, int h, const std::uint16_t *src, std::uint16_t *dst);
