#pragma once
// Building blocks of the local contrast family that belong to other operator
// families (the min-max luminance denoise and the grey16 mask services) and
// are not in the engine yet. Kept private to this folder under their own
// names, so that the families that own them can add the public functions
// without a clash; the local contrast operators then switch over.
#include "MP_params.h"

namespace mp_nbh {

// Detail mask of a grey16 plane: weighted 3 x 3 variance (1-2-1 / 2-4-2 /
// 1-2-1 around the mean of the samples inside the image, columns wrapped in
// panorama mode) through a power table of 2^19 entries with the exponent
// 0.8 - 0.799 sqrt(0.99 strength); a share of bright (brightShare > 0) or
// dark (< 0) luminance added, cut to 65535, inverted when sign < 0. The
// table is rebuilt when rebuild is set and the strength differs from the
// last build.
void detailMask(float strength, float brightShare, float sign, int rebuild, int threads, int width, int height,
                const unsigned short *plane, unsigned short *mask);
// Stretches min..max of the plane to 0..65532; a constant plane stays.
void normalizeMask(unsigned short *mask, int width, int height);
// Box blur in place, radius r (nothing below 1; two passes above 1), wrapping
// in panorama mode.
void smoothMask(unsigned short *mask, int width, int height, float radius);
// 65535 - v when flag is not 0.
void invertMask(unsigned short *mask, int width, int height, int flag);

// Row bands of the mask services for a plane of width x height pixels and
// the thread count c: fewer bands for small planes.
int maskBandCount(int width, int height, int threads);

} // namespace mp_nbh
