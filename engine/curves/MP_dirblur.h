#pragma once
// Directional, horizontal and vertical blur, with a glow and a luminance mask.
//
// DirBlur averages, for every pixel, n samples along a segment parallel to
// the drawn line: the vector (dx / 4, dy / 4) of the line in pixels, centred
// on the pixel, its length limited to 500 x preview scaling, thinned by a
// step for segments above 1000 pixels. Without panorama mode samples are
// clamped to the image; with it the column wraps and the row is clamped.
// HorBlur and VerBlur use a box blur of radius |dx| / 8 or |dy| / 8 (held to
// 500) along rows or columns.
//
// All three then mix per channel: glow g = min((a^2 + c^2) x 0.707, 1),
// m = (1 - k) a + k g, new = (1 - v) c + v m, v the mask curve (row 2) at the
// source luminance. Rows: 0 glow, 1 line, 2 mask curve, 3 layer mode and
// opacity, 4 geometry.
//
// Work images live in the scratch buffer, so src and dst may be the same
// image. Returns 0; -1 when the scratch buffer or the geometry tables cannot
// be had (dst not written); -2 without a buffer or block; -7 for a width or
// height below 1. A DirBlur run ended by the engine's stop flag returns 0 and
// leaves dst as it was.
#include "engine/base/MP_params.h"
#include "engine/curves/MP_curvesstate.h"

MP_Operator MP_calcPixelDirBlur;
MP_Operator MP_calcPixelHorBlur;
MP_Operator MP_calcPixelVerBlur;

// The sampled segment of the directional blur and of the motion-blur
// reduction for a width x height image and the line of `lineRow`: the first
// sample lies at (x - halfX, y - halfY), each next one (stepX, stepY)
// further; `samples` samples of weight `weight` each.
struct MP_BlurSegment {
    float halfX, halfY;
    float stepX, stepY;
    int samples;
    float weight;
    // Optional: each sample's element offset from the pixel's first element,
    // used for pixels whose whole segment lies 2 pixels inside the image.
    const int *offsets = nullptr;
};
MP_BlurSegment MP_calcBlurSegment(int width, int height, const MP_Params *params, int lineRow);

// Fills `offsets` (room for sg.samples) with the element offsets of the
// samples relative to the pixel, for an image `width` pixels wide.
void MP_calcBlurSegmentOffsets(const MP_BlurSegment &sg, int width, int *offsets);

// Entries [ystart, yend) of the one-sided power table: the spline of row 2.
void MP_MT_CalcMaskCurveRow2(TaskFuncParams job);
void MP_MT_CalcDirBlurMasked(TaskFuncParams job);
void MP_MT_CalcDirBlurPlain(TaskFuncParams job);
void MP_MT_CalcLineBlurMasked(TaskFuncParams job);
void MP_MT_CalcLineBlurPlain(TaskFuncParams job);

struct MP_CurvesState;

namespace mp_blurline {
// Channel sums of the segment's samples around (x, y) (wrapping columns when
// `panorama`), the sums of source values.
void segmentSums(int x, int y, const MP_BlurSegment &sg, int width, int height, const unsigned short *src,
                 bool panorama, int sums[3]);
// segmentSums of pixels xb .. xe - 1 of row y of the family state's source
// (its width, height and panorama flag) into sums, three a pixel from column
// xb; with AVX2, sixteen pixels at once where their segments lie inside.
void rowSegmentSums(int y, int xb, int xe, const MP_CurvesState &st, const MP_BlurSegment &sg, int *sums);
// The running operator's segment of the line of `lineRow` (with its sample
// offsets) for its band tasks: kept in the lens state (count 0, scalars 1..5)
// and returned as computed.
MP_BlurSegment storeSegment(int width, int height, const MP_Params *params, int lineRow);
// The segment that storeSegment kept.
MP_BlurSegment storedSegment();
} // namespace mp_blurline
