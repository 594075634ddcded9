#pragma once
#include "engine/base/MP_params.h"
// Whole-image geometry on RGB48 images (3 x 16 bits a pixel, rows packed)
// and grey16 planes: mirroring in place, copying, resampling a rectangular
// source region to a destination size, and rotation about a centre with
// twist and zoom. The zoom table the alignment warps read lives with the
// texel reads (MP_sampling.h).
//
// Result codes: 0 done (or nothing to do), -1 allocation failed, -2 missing
// buffer, -7 invalid width or height. Nothing is written on -2 and -7.
//
// The band-parallel forms (MP_MT_*, the flips, the rotation) run on job
// group 0 and keep their job state process-wide: one such call at a time,
// started from the operator's thread, never from inside a task. While the
// engine's stop flag is set no band starts, and the rows of skipped bands
// keep what the destination held.

// --- mirroring and copying ------------------------------------------------------------
// Left-right, in place: pixel i of every row swaps with pixel width - 1 - i.
int MP_flipImageHorizontal(unsigned short *image, int width, int height);
// Top-bottom, in place: row r swaps with row height - 1 - r; for an odd
// height the middle row stays. With the horizontal flip: a turn by 180 degrees.
int MP_flipImageVertical(unsigned short *image, int width, int height);
// Copies width x height RGB48 pixels, in row bands sized by the pixel count.
int MP_MT_CopyRGB48(const unsigned short *src, unsigned short *dst, int width, int height);

// --- region resampling ------------------------------------------------------------------
// Common arguments, all floats as the callers compute them: destination
// width dw, height dh and row length ds (pixels); source width sw (also its
// row length) and height sh; the source region x0, y0 (top left) to x1, y1
// (bottom right, exclusive). Destination pixel (j, i) stands for the source
// position (x0 + j kx, y0 + i ky), kx = (x1 - x0) / dw, ky = (y1 - y0) / dh.
// Sizes are used truncated to int.
//
// Method choice: a region of exactly the destination size is copied; a
// reduction by 2 or more in both directions is area-averaged; everything
// else (every enlargement) is bilinear.
int MP_scaleRGB48(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                  const unsigned short *src, unsigned short *dst);
int MP_MT_ScaleRGB48(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                     const unsigned short *src, unsigned short *dst);

// Copies trunc(dh) rows of trunc(dw) pixels from (trunc(x0), trunc(y0)).
// Only the part of the region that lies inside the source is copied; the
// destination pixels of the rest keep their values. Single-threaded.
int MP_copyRegionRGB48(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                       float y1, const unsigned short *src, unsigned short *dst);

// Bilinear in 14-bit fixed point (clamped at the source's edges, columns
// first, >> 14 after each step). -1 when the column table cannot be
// allocated: then nothing is written (single-threaded), or the bands that
// could not allocate theirs write nothing (band-parallel).
int MP_scaleRGB48Bilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                          float y1, const unsigned short *src, unsigned short *dst);
int MP_MT_ScaleRGB48Bilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                             float y1, const unsigned short *src, unsigned short *dst);

// Area average: each destination pixel is the mean of the source pixels its
// footprint covers, border pixels weighted by the covered fraction. Both
// forms give the same values. A footprint that covers no source pixel at
// all (a region outside the source) gives black.
int MP_scaleRGB48AreaAverage(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                             float y1, const unsigned short *src, unsigned short *dst);
int MP_MT_ScaleRGB48AreaAverage(float dw, float dh, float ds, float sw, float sh, float x0, float y0,
                                float x1, float y1, const unsigned short *src, unsigned short *dst);

// Bilinear resampling of a grey16 plane, as the RGB48 form on one channel.
int MP_MT_ScaleGrey16Bilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                              float y1, const unsigned short *src, unsigned short *dst);

// --- rotation -------------------------------------------------------------------------------
// Turns the image about (centreX x width, centreY x height). angle is in
// turns with 0.5 leaving the image unturned; twist 0.5 is none (otherwise
// (0.5 - twist) x 0.01 radians more per pixel of radius); zoom 0 keeps the
// size, 1 doubles it. Source positions outside the image give black, or,
// with wrap non-zero, the image tiled. dst may be src. Refills the engine's
// sine table. Returns -1 (dst untouched) when the work image cannot be
// allocated.
int MP_rotateImage(int width, int height, const unsigned short *src, unsigned short *dst, float angle,
                   float twist, float zoom, float centreX, float centreY, int wrap);

// The sine table the rotation fills: 65536 floats, entry i = sin(i / 65535
// of a turn); entry (k + 16384) mod 65536 serves as the cosine of entry k.
const float *MP_getSineTable();
// Fills the sine table's entries job.ystart .. job.yend - 1 (a band task of
// a fill over 0..65536); operators that read the table fill it first.
void MP_calcSineTableWorker(TaskFuncParams job);
