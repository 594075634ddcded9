#pragma once
// Separable box blurs on running sums: signed and unsigned 16-bit planes,
// RGB48 images, float planes and float RGB images. Repeating a box blur n
// times with radius r / n approximates a Gaussian of the full radius, so
// every member takes a total size and a pass count.
//
// Data are packed rows: a 16-bit plane has width x height samples, an RGB48
// image and a float RGB image 3 samples a pixel. Source and destination may
// be the same buffer (in-place blurring is the common use). The bytes-per-
// pixel arguments are kept for the common call form; the temporary buffers
// are sized by the data type itself so that a wrong value cannot make them
// too small.
//
// Integer members divide by the window with a 16-bit reciprocal and two
// shifts, ((sum >> 8) x floor(65536 / (2r + 1))) >> 8, which lowers values a
// little: a flat 65535 area becomes 65364 after one pass of radius 1.
//
// Results: 0 done (also nothing to do), -1 memory (a temporary buffer or the
// line of column sums), -2 missing source or destination, -99 width or
// height <= 0 (RGB48 members; the others return 0 for such sizes).
// The parallel (MP_MT_) members run on job group 0 and must not be called
// from inside a task.
#include "engine/base/MP_params.h"

#define MP_BLUR_BAD_SIZE (-99)

// RGB48, clamped edges, size / passes per pass. A size per pass <= 0 copies
// the source to the destination when they differ.
int MP_MT_BlurRGB48BufferKernelSize(int size, int passes, int width, int height, unsigned short *src,
                                    unsigned short *dst, int srcBytesPerPixel, int dstBytesPerPixel);
// As above with a caller-supplied temporary buffer of width x height RGB48
// pixels (-1 when it is null).
int MP_MT_BlurRGB48BufferKernelSizeTemp(int size, int passes, int width, int height, unsigned short *src,
                                        unsigned short *dst, int srcBytesPerPixel, int dstBytesPerPixel,
                                        unsigned short *temp);
// One horizontal (vertical) pass of radius size (cut to width - 1), source to
// destination; size <= 0 does nothing.
int MP_MT_BlurRGB48BufferHorizontal(int size, int width, int height, unsigned short *src, unsigned short *dst,
                                    int srcBytesPerPixel, int dstBytesPerPixel);
int MP_MT_BlurRGB48BufferVertical(int size, int width, int height, unsigned short *src, unsigned short *dst,
                                  int srcBytesPerPixel, int dstBytesPerPixel);
// Blurs only the first and third sample of each RGB48 pixel; the second is
// never written.
int MP_MT_BlurRGB48BufferRedBlue(int size, int passes, int width, int height, unsigned short *src,
                                 unsigned short *dst, int srcBytesPerPixel, int dstBytesPerPixel);

// Signed 16-bit planes, clamped edges, size / passes per pass.
int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height, short *src, short *dst,
                                    int srcBytesPerPixel, int dstBytesPerPixel);
int MP_MT_BlurShortBufferKernelSizeTemp(int size, int passes, int width, int height, short *src, short *dst,
                                        int srcBytesPerPixel, int dstBytesPerPixel, short *temp);

// Unsigned 16-bit planes, clamped edges. The plain member spreads the size
// over the passes with ceil(size / passes) a pass until it is used up (10 in
// 3 passes: 4, 4, 2); the Temp member uses size / passes.
int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height, unsigned short *src,
                                            unsigned short *dst, int srcBytesPerPixel, int dstBytesPerPixel);
int MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int size, int passes, int width, int height,
                                                unsigned short *src, unsigned short *dst, int srcBytesPerPixel,
                                                int dstBytesPerPixel, unsigned short *temp);

// Float RGB images (parallel) and float planes (single-threaded): the same
// windows in float, the sum multiplied by 1 / (2r + 1).
int MP_MT_BlurRGBFloatBufferKernelSize(int size, int passes, int width, int height, float *src, float *dst,
                                       int srcBytesPerPixel, int dstBytesPerPixel);
int MP_BlurFloatBufferKernelSize(int size, int passes, int width, int height, float *src, float *dst,
                                 int srcBytesPerPixel, int dstBytesPerPixel);

// Operator call form, single-threaded, signed or unsigned 16-bit planes in
// the first argument pair; size in p[0][0], passes in p[1][0] (floats).
// The Wrap members take sample indices modulo width and height (panoramas).
int MP_BlurShortBufferParams(int width, int height, short *src, short *dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params *params);
int MP_BlurShortBufferParamsWrap(int width, int height, short *src, short *dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params *params);
// Size per pass (size + 1) / passes, each pass taking what is left of size.
int MP_BlurUnsignedShortBufferParamsWrap(int width, int height, unsigned short *src, unsigned short *dst,
                                         int srcBytesPerPixel, int dstBytesPerPixel, MP_Params *params);
