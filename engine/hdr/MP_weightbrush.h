#pragma once
// Operations on an exposure's signed weight map (w x h int16, rows packed):
// circular stamps, smoothing inside a circle and area-average rescaling.
// They work on the caller's map without locks: two operations on one map
// must not run at the same time. Stamps keep every value in -32767..32767.
//
// Results: 0 done (also when the circle misses the map), -1 work memory
// missing (map unchanged), -2 missing map, or a centre, radius or strength
// that is not a finite number or lies beyond the limits below (map
// unchanged), -7 width or height below 1.

// Largest radius a stamp or smoothing accepts: a circle that wide covers a
// map of the largest image side wherever its centre lies, and the smoothing
// patch (2r + 70 a side) still counts its pixels in an int.
#define MP_WEIGHTMAP_MAX_RADIUS 23135.0f

// Adds s x 32767 x (r^2 - d^2) / R^2 at every pixel of distance d <= r from
// the centre, r = (int)R, through the engine's saturation table
// (MP_getClampTable, built by MP_UI_InitEngine). s is clamped to -1..1.
int MP_addCircleToWeightmap(int w, int h, float x, float y, short *map, float R, float s);

// Blends the map inside the circle with a box-blurred copy (radius 35) of a
// patch 35 pixels wider than the circle on every side; the blend weight
// falls from 1 at the centre to 0 at the rim. Columns of the patch wrap
// round the left and right edges while the series panorama mode is 1.
int MP_smoothCircleInWeightmap(int w, int h, float x, float y, short *map, float R);

// Fills dstW x dstH values of dst (rows dstStride values apart) with the
// area averages of the rectangle x0..x1, y0..y1 of src (rows srcStride
// values apart, srcH rows). Sizes arrive as floats and count truncated.
// -2 also for a rectangle that is empty or leaves the source, -7 for sizes
// below 1, above 32767, or a destination stride below dstW.
int MP_scaleWeightmap(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                      float x1, float y1, const short *src, short *dst);
