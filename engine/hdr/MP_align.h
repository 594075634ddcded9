#pragma once
// Alignment of exposures by luminance bitmaps.
//
// Every pixel of an exposure is replaced by the index of the luminance
// quantile band it falls in (2, 4 or 6 bands taken from the image's own
// histogram); two exposures are compared byte by byte through such bitmaps,
// which makes the comparison blind to exposure differences. On top of the
// bitmaps sit four searches that move one exposure onto the master's
// reference bitmap in place: whole-pixel shift, a local mesh warp (detail
// and micro), rotation and zoom.
//
// Images are RGB48 (three unsigned 16-bit samples a pixel, rows packed);
// bitmaps hold one byte a pixel, rows packed.
//
// Job groups: a function that takes a group index g runs serially on the
// calling thread for g < 0 (and for g >= 64, which is no valid group), else
// it splits its rows into MP_UI_GetThreadCount() bands that run as tasks of
// job group g and joins them before it returns. Two operations must never
// run in the same group at once; the series gives each exposure its own.
//
// Result codes of the searches:
//   0  transform found and applied to the exposure in place
//  -1  reference bitmap missing or work memory not available
//  -2  master or exposure image missing
//  -3  the exposure is black or white (for the shift search also flat)
//  -4  the exposure already agrees with the master (equality >= 0.99)
//  -5  no transform improved the agreement enough (exposure unchanged)
//  -7  width or height below 1
// On every result other than 0 the exposure is unchanged. Large work data of
// a call (meshes, tables) lives on the heap, so the searches are safe on
// threads with small stacks.

// --- settings -----------------------------------------------------------------------------
// The alignment settings, written only by MP_UI_SetAlignQuality (the level
// count lives with the engine settings: MP_UI_Get/SetAlignMTBSize).
struct MP_AlignSettings {
    int quality;                     // preset 0..4 last applied
    int skipOnNoChange;              // series: drop exposures a pass left unchanged
    int useSelfCongruence;           // printed only
    int passReduce;                  // printed only
    float minEquality;               // MP_def_pic_min_equality
    float minimumImprovement;        // MP_align_minimum_improvement
    float percentilForEqual;         // MP_def_pic_percentil_for_equal
    int zoomPredictDirection;        // printed only
    float scrollRadius;              // share of (w + h) / 2 searched by AlignScroll
    int scrollAbtastrate;            // AlignScroll sample grid divisor
    float zoomPercent;
    int zoomSteps;
    int zoomCentersteps;
    int zoomAbtastrate;
    float zoomCenterspan;
    float rotateMaxangle;            // degrees
    int rotateAnglesteps;
    int rotateCentersteps;
    int rotateAbtastrate;
    float rotateCenterspan;
    int rotateSingleskip;            // printed only
    int maxPasses;                   // series: most passes with multi-pass alignment
    float passMinImprovement;        // series: improvement a further pass needs
    int scrollRowsMaxnochange;
    int scrollColsMaxnochange;
    int detailMaxnochange;
    int zoomCenterabtastrate;
    int rotateCenterabtastrate;
};

// Applies preset 0..4 (any other value acts as 1) and, when the engine is
// verbose, prints the settings block. Does not touch the level count.
void MP_UI_SetAlignQuality(int quality);
const MP_AlignSettings *MP_getAlignSettings();

// --- bitmaps ------------------------------------------------------------------------------
// Builds the bitmap of the image with the current level count (2, 6, else 4).
// low, middle, high (each optional) receive the 17 %, 50 % and top quantile
// thresholds 0..1 (top: 95 % for two levels, 83 % otherwise).
void MP_calcMTB(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low, float *middle,
                float *high);
void MP_calcMTB2(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                 float *middle, float *high);
void MP_calcMTB4(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                 float *middle, float *high);
void MP_calcMTB6(int g, const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                 float *middle, float *high);

// Smooths a bitmap in place; scratch holds w x h bytes. Radius 2 on bitmaps
// larger than 4 x 4 takes the band-parallel four-tap box, everything else
// the serial box of 2 x radius taps. A failed work allocation leaves the
// bitmap unsmoothed.
void MP_smoothMTB(int g, int radius, int w, int h, unsigned char *bitmap, unsigned char *scratch);
// Separable box of taps -1, 0, +1, +2 with clamped edges, each pass
// truncating; the horizontal pass runs in bands of group g, the vertical
// pass on the calling thread.
void MP_MT_Box4Blur8(int g, int w, int h, unsigned char *bitmap, unsigned char *scratch);
// Box of 2r taps (window x - r + 1 .. x + r), r = min(radius, w - 1), clamped
// edges; serial (g is not used). r below 1 leaves the bitmap unchanged.
void MP_boxBlur8(int g, int radius, int w, int h, unsigned char *bitmap, unsigned char *scratch);

// out[p] = table[Y(p)] with Y = (kR R + kG G + kB B) >> 16 (16384-entry table).
void MP_MT_MapLuminance8(int g, const unsigned short *rgb, unsigned char *out, int w, int h, int kR, int kG,
                         int kB, const unsigned char *table);
// Copies an RGB48 image: one block copy for g < 0, else `threads` row bands
// in group g.
void MP_MT_CopyRGB48(int threads, int g, int w, int h, const unsigned short *src, unsigned short *dst);

// --- agreement measures ---------------------------------------------------------------------
// Builds and smooths the image's bitmap into `bitmap` (scratch as work
// plane) and returns MP_calcMTBEqualityFull against the reference.
float MP_calcMTBEquality(int g, const unsigned char *reference, unsigned char *scratch, unsigned char *bitmap,
                         const unsigned short *rgb, int w, int h);
// Share of equal bytes on every 4th row and column (from 0); 0 without bitmaps.
float MP_calcMTBEqualitySampled(const unsigned char *a, const unsigned char *b, int w, int h);
// Share of equal bytes over every pixel; 0 without bitmaps.
float MP_calcMTBEqualityFull(const unsigned char *a, const unsigned char *b, int w, int h);
// Shares of a(x, y) == b(x, y) (direct) and a(x, y) == b(w-1-x, h-1-y)
// (rotated by a half turn), each output optional. Runs in bands of job
// group 0 with static storage: one call at a time. Writes nothing without
// bitmaps.
void MP_calcMTBEqualityRot180(const unsigned char *a, const unsigned char *b, int w, int h, float *direct,
                              float *rotated);

// --- searches -------------------------------------------------------------------------------
// scratch: 8 x w x h bytes supplied by the caller (bitmap, smoothing plane,
// RGB48 work image), or null to let the call allocate them. master is only
// checked for presence. reference is the master's smoothed bitmap, built
// with the same level count and luminance weights.

// Whole-pixel shift. The rectangle receives 0, 0, w, h at entry; on success
// left = -dx, top = -dy, right = w - dx, bottom = h - dy, where the exposure
// becomes image(x + dx, y + dy) with its edges repeated. windowFactor is not
// used; rangeFactor scales the search radius.
int AlignScroll(int g, unsigned char *scratch, const unsigned short *master, unsigned short *image, int w, int h,
                float windowFactor, float rangeFactor, float *equalityBefore, float *equalityAfter, int *left,
                int *top, int *right, int *bottom, const unsigned char *reference);

// Local mesh alignment: finds per grid point the displacement at which a
// window of the exposure's bitmap best matches the reference, smooths the
// field and warps the exposure by triangles. interpolation > 0 samples
// bilinearly through the zoom table, else the nearest pixel.
int AlignDetail(int g, unsigned char *scratch, const unsigned short *master, unsigned short *image, int w, int h,
                int interpolation, float windowFactor, float shiftFactor, int gridSpacing, float matchShare,
                float *equalityBefore, float *equalityAfter, const unsigned char *reference);
// AlignDetail with window radius 10, displacements up to 4 and grid spacing 10.
int AlignMikro(int g, unsigned char *scratch, const unsigned short *master, unsigned short *image, int w, int h,
               int interpolation, float *equalityBefore, float *equalityAfter, const unsigned char *reference);

// Small rotation about a centre near the image centre. The rectangle is
// written only on success. pass and the three floats are not used.
int AlignRotate(int pass, int g, unsigned char *scratch, const unsigned short *master, unsigned short *image,
                int w, int h, int interpolation, float, float, float, float *equalityBefore,
                float *equalityAfter, int *left, int *top, int *right, int *bottom,
                const unsigned char *reference);
// Share of sampled destination points whose reference byte equals the
// bitmap's byte at the source point of the rotation by `angle` radians
// about (cx, cy); sources outside the bitmap count as misses. A positive
// threshold lets the count stop once it cannot reach that share.
float MP_calcAlignRotateEquality(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                 float angle, float cx, float cy, float threshold);
// Rotation warp of destination rows firstRow..endRow-1 from the source
// positions of the destination corners (0, 0), (w, 0), (0, h), (w, h).
// Pixels whose source lies outside keep their value.
void MP_rotateRGB48Rows(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00,
                        float xw0, float yw0, float x0h, float y0h, float xwh, float ywh,
                        unsigned short *destination, const unsigned short *source);

// Small magnification about a centre near the image centre; arguments and
// codes as AlignRotate. On an accepted shrink (scale > 1) the rectangle is
// narrowed by the border without source.
int AlignZoom(int pass, int g, unsigned char *scratch, const unsigned short *master, unsigned short *image,
              int w, int h, int interpolation, float, float, float, float *equalityBefore, float *equalityAfter,
              int *left, int *top, int *right, int *bottom, const unsigned char *reference);
// Share of sampled destination points whose reference byte equals the
// bitmap's byte at the source point ((x - cx) s + cx, (y - cy) s + cy), over
// the samples whose source lies inside. table: work memory of at least
// w + h ints, or null for the table-free path (which never stops early).
float MP_calcAlignZoomEquality(int *table, const unsigned char *reference, const unsigned char *bitmap, int w,
                               int h, float scale, float cx, float cy, float threshold);
// Zoom warp of destination rows firstRow..endRow-1 (corners as the rotation
// warp). columnTable: from MP_calcZoomColumnTable for the bilinear warp, or
// null. Pixels and rows whose source lies outside keep their value.
void MP_zoomRGB48Rows(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00, float xw0,
                      float yw0, float x0h, float y0h, float xwh, float ywh, unsigned short *destination,
                      const unsigned short *source, const int *columnTable);
