#pragma once
// Per-pixel helpers the processor operators rest on: texel reads of RGB48
// images and 8-bit RGB textures in 14-bit fixed point (16384 = 1.0), reads
// weighted by the zoom table for the alignment warps, the six-point curve
// and curve tables through any number of points, and two band workers for
// luminance-based operators.
//
// Fixed-point rule of every bilinear read: down the two columns first, then
// across, shifting right by 14 after each step (8-bit data shift by 6 in the
// first step, which lands them in the 16-bit scale: 255 reads as 65280).
// Float results are the 16-bit value times 1.5259022e-05.
//
// Positions are floats in pixels, pixel (i, j) sitting at (i, j). Clamped
// reads hold positions outside the image at the border pixels (NaN counts as
// 0); wrapped reads tile the image in both directions. Callers pass positive
// sizes and valid arrays; nothing else is checked.
#include "engine/shared/MP_math.h"
#include "engine/base/MP_params.h"

#include <cstddef>

// 1 / 65535 in single precision: the 16-bit to float factor of the engine.
#define MP_INV65535 1.5259022e-05f

// --- zoom table ------------------------------------------------------------------
// 256 weights 0..16384: entry k is the weight of the second sample for a
// fraction k / 255. All 0 until the first MP_UI_CalcZoomTable.
// Types: 1 linear, 2 square-root, 3 cube-root, 4 sine, 5 sine of square
// root, 6 sine of cube root; any other type gives all zeros.
void MP_UI_CalcZoomTable(int type);
const int *MP_getZoomTable();

// --- nearest fetches -------------------------------------------------------------
// Clamped nearest read of an 8-bit RGB texture; each byte comes back x 256.
void MP_fetchTexel8Clip(float x, float y, int width, int height, const unsigned char *src,
                        int *r, int *g, int *b);
void MP_fetchTexel16Clip(float x, float y, int width, int height, const unsigned short *src,
                         int *r, int *g, int *b);
MP_float3 MP_fetchTexel16Wrap(float x, float y, int width, int height, const unsigned short *src);

// --- clamped bilinear reads of RGB48 ---------------------------------------------------
MP_float3 MP_sampleTexel16ClipFloat(float x, float y, int width, int height, const unsigned short *src);
float MP_sampleTexel16ClipRed(float x, float y, int width, int height, const unsigned short *src);
float MP_sampleTexel16ClipGreen(float x, float y, int width, int height, const unsigned short *src);
float MP_sampleTexel16ClipBlue(float x, float y, int width, int height, const unsigned short *src);
void MP_sampleTexel16ClipInt(float x, float y, int width, int height, const unsigned short *src,
                             int *r, int *g, int *b);
void MP_sampleTexel16ClipShort(float x, float y, int width, int height, const unsigned short *src,
                               unsigned short *r, unsigned short *g, unsigned short *b);
// Adds the three interpolated values to the accumulators.
void MP_sampleTexel16ClipAdd(float x, float y, int width, int height, const unsigned short *src,
                             int *r, int *g, int *b);
// Red and green as a displacement pair.
void MP_sampleTexel16ClipRedGreen(float x, float y, int width, int height, const unsigned short *src,
                                  unsigned short *r, unsigned short *g);
int MP_sampleTexel16ClipGreenInt(float x, float y, int width, int height, const unsigned short *src);

// --- clamped bilinear reads of 8-bit RGB (results in the 16-bit scale) -----------------
MP_float3 MP_sampleTexel8ClipFloat(float x, float y, int width, int height, const unsigned char *src);
void MP_sampleTexel8ClipFloat2(float x, float y, int width, int height, const unsigned char *src,
                               float *r, float *g);
int MP_sampleTexel8ClipGreen(float x, float y, int width, int height, const unsigned char *src);

// --- wrapped bilinear reads ----------------------------------------------------------------
MP_float3 MP_sampleTexel16WrapFloat(float x, float y, int width, int height, const unsigned short *src);
void MP_sampleTexel16WrapInt(float x, float y, int width, int height, const unsigned short *src,
                             int *r, int *g, int *b);
float MP_sampleTexel16WrapGreenFloat(float x, float y, int width, int height, const unsigned short *src);
MP_float3 MP_sampleTexel8WrapFloat(float x, float y, int width, int height, const unsigned char *src);
float MP_sampleTexel8WrapGreenFloat(float x, float y, int width, int height, const unsigned char *src);
int MP_sampleTexel8WrapGreen(float x, float y, int width, int height, const unsigned char *src);
// Reads two 8-bit RGB textures of one size at the same position and adds, in
// the 16-bit scale, red, green and blue of the first and red and blue of the
// second to the five accumulators.
void MP_sampleTexturePair8WrapAdd(float x, float y, int width, int height, const unsigned char *tex1,
                                  const unsigned char *tex2, int *r, int *g, int *b, int *r2, int *b2);

// --- zoom-table reads (alignment warps) --------------------------------------------------
// Clamped read weighted by the zoom table instead of the linear fraction.
void MP_sampleTexel16ZoomTable(float x, float y, int width, int height, const unsigned short *src,
                               unsigned short *r, unsigned short *g, unsigned short *b);
// Output pixel i of the row is read at (x0 + i dx, y) from a source of n
// columns and `height` rows; x accumulates in float. Columns are clamped.
void MP_sampleRow16ZoomTable(float x0, float dx, float y, int n, int height, const unsigned short *src,
                             unsigned short *out);
// Same, but output pixels whose column (x truncated) lies outside 0..n-1 keep
// their value.
void MP_sampleRow16ZoomTableAlt(float x0, float dx, float y, int n, int height,
                                const unsigned short *src, unsigned short *out);
// Column table: four ints per output column {first source column x 3, second
// source column x 3, zoom weight of the second, valid flag}. An entry whose
// column lies outside 0..n-1 gets only its valid flag set to 0.
void MP_calcZoomColumnTable(float x0, float dx, int n, int *table);
// Reads every output pixel through its table entry (use only when all are valid).
void MP_sampleRow16ZoomColumns(float y, int n, int height, const unsigned short *src,
                               unsigned short *out, const int *table);
// Same, but entries whose valid flag is not 1 leave the output pixel unchanged.
void MP_sampleRow16ZoomColumnsAlt(float y, int n, int height, const unsigned short *src,
                                  unsigned short *out, const int *table);

// --- grey planes ------------------------------------------------------------------
// Bilinear read of a grey16 plane in float at (x, y): rows held at the top
// and bottom rows, columns at the outer columns, or wrapped round when
// `wrapColumns` (a panorama's seam). Used where a fixed neighbourhood of
// full-size pixels is read on a smaller picture, between its pixels.
inline float MP_samplePlane16(const unsigned short *plane, int width, int height, float x, float y,
                              bool wrapColumns)
{
    y = y < 0.0f ? 0.0f : (y > float(height - 1) ? float(height - 1) : y);
    if (wrapColumns) {
        x = x < 0.0f ? x + float(width) : (x >= float(width) ? x - float(width) : x);
        if (!(x >= 0.0f && x < float(width)))
            x = 0.0f;
    } else {
        x = x < 0.0f ? 0.0f : (x > float(width - 1) ? float(width - 1) : x);
    }
    const int x0 = int(x), y0 = int(y);
    const int x1 = x0 + 1 < width ? x0 + 1 : (wrapColumns ? 0 : x0);
    const int y1 = y0 + 1 < height ? y0 + 1 : y0;
    const float fx = x - float(x0), fy = y - float(y0);
    const unsigned short *r0 = plane + std::size_t(y0) * std::size_t(width);
    const unsigned short *r1 = plane + std::size_t(y1) * std::size_t(width);
    const float top = float(r0[x0]) + (float(r0[x1]) - float(r0[x0])) * fx;
    const float bottom = float(r1[x0]) + (float(r1[x1]) - float(r1[x0])) * fx;
    return top + (bottom - top) * fy;
}

// --- six-point curve -------------------------------------------------------------------
// The curve of a "spline" control: a natural cubic spline through
// (-0.01, y1), (x2, y2) .. (x5, y5), (1.01, y6); x1 and x6 are ignored.
// Above 1.01 the value is y6.
//
// Value at x; limited to 0..1 when clamp is non-zero. When y1..y6 are all
// equal, y1 is returned at once, unlimited.
float MP_cubicSplineCPU(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6, int clamp);
// Fills a, b, c, d (indices 1..6, index 0 = 0) and the knots xp =
// (-0.02, -0.01, x2, x3, x4, x5, 1.01) of the parameter block for the OpenCL
// twin. Does nothing without a block.
void MP_calcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6,
                               float y1, float y2, float y3, float y4, float y5, float y6,
                               MP_Params *out);
// table[i] = curve at i x 1.5259022e-05, limited to 0..1, for start <= i < end
// (a band of a 65536-entry table).
void MP_fillSplineTable(int start, int end, float *table, float x1, float x2, float x3, float x4,
                        float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                        float y6);
// Samples the natural cubic spline through the n points (xs ascending,
// 2..500 points) at count + 1 positions from x0 to x1 into out[0..count].
// Values below 0 become 0; from the last point on the value is ys[n - 1].
// Returns 0, or -2 for a missing array, n outside 2..500 or a negative count
// (then nothing is written).
int MP_calcCubicSplineTable(float x0, float x1, int count, float *out, int n, const float *xs,
                            const float *ys);

// --- luminance band workers --------------------------------------------------------------
// State shared by the bands of an operator that builds a luminance plane,
// processes it, and lays the result back over its source as a grey mask.
struct MP_LuminanceJobState {
    int width;
    int height;
    unsigned short *src;             // RGB48, changed in place by the mask worker
    unsigned short *luminance;       // grey16 plane
    unsigned short *processed;       // grey16 plane
    const unsigned short *smoothed;  // pre-smoothed copy of src (RGB48) or null
    int maskWeight;                  // w, 14-bit
    int geometryRow;                 // parameter row of the operator's geometry sets
    const float *curve;              // the operator's 65536-entry curve table (mask worker)
};

// Both take TaskFuncParams with the band's rows in ystart..yend, the
// MP_Params in `params` and an MP_LuminanceJobState in `shared`.
//
// Luminance plane: Y = (R wr + G wg + B wb) >> 14 with the luminance weights
// of the parameter block in 16384ths. With a pre-smoothed copy S and a
// pre-pass flag word above 0: Y = (R Sr + G Sg + B Sb) >> 15, limited to 65535.
void MP_calcLuminancePlaneWorker(TaskFuncParams job);
// Mask: k = trunc(curve[L] x 16383), m = ((k P) >> 14) w, each channel
// v' = (v (16384 - w) + m) >> 14, mixed with v by the geometry opacity in float.
void MP_applyLuminanceMaskWorker(TaskFuncParams job);
