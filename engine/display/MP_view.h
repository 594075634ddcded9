#pragma once
// Display rendering: every picture a window shows is drawn here from 16-bit
// image data into a caller's ARGB32 buffer (0xAARRGGBB words, opaque unless
// said otherwise; an 8-bit channel is the high byte of the 16-bit one).
// Windows wrap the result in a QImage and never touch pixels themselves.
//
// Views that letterbox an image into a view (crop, compare, geometry,
// texture thumbnail) fill the bars with 0xFF000000 | MP_UI_GetBackgroundColor().
// Band renderers run on job group 0 and keep one process-wide state record
// per family: GUI thread only, one render at a time.
#include "engine/base/MP_params.h"

// --- conversions ---------------------------------------------------------------
void MP_convertRGB48ToARGB32(int width, int height, const unsigned short *src, unsigned int *out);
// out: packed 8-bit R, G, B rows of width x 3 bytes; source rows are
// srcWidth pixels long. srcHeight is not consulted.
void MP_convertRGB48ToRGB24(int width, int height, int srcWidth, int srcHeight, const unsigned short *src,
                            unsigned char *out);

// --- image preview and weight maps -------------------------------------------------
// Nearest sampling of the source region (x0, y0)-(x1, y1) into out. With the
// engine's show-limits flag dark and bright areas are marked; with the gamma
// flag each channel goes through the display gamma table (MP_UI_GetGamma).
void MP_renderPreviewARGB32(int outWidth, int outHeight, int outStride, int srcStride, float x0, float y0,
                            float x1, float y1, const unsigned short *src, unsigned int *out, int gamma);
// Grey (w + 2 S(c)) >> 8 of a weight plane w and its painted correction c,
// S the signed contrast table as last built.
void MP_renderWeightMapARGB32(int outWidth, int outHeight, int outStride, int srcStride, float x0, float y0,
                              float x1, float y1, const unsigned short *weights, const short *correction,
                              unsigned int *out);
// Enlarges a cellsX x cellsY block of ARGB32 words into cells with grey
// outlines (the middle cell's outline white) inside a white frame.
void MP_renderPixelLoupe(int outWidth, int outHeight, int cellsX, int cellsY, const unsigned int *block,
                         unsigned int *out);
// Perspective view of an equirectangular panorama. Out sizes are meant to be
// multiples of 32; other sizes are drawn with partial blocks.
void MP_renderPanoramaView(float yaw, float pitch, float zoom, int outWidth, int outHeight, int outStride,
                           int srcWidth, int srcHeight, const unsigned short *src, unsigned int *out);

// Darkens the image round a caption: every non-text pixel of the box round
// the text (5 pixels wider on each side, within the clip rectangle) is scaled
// by the share of non-text pixels in its 11 x 11 window of the mask. The mask
// (RGB48, text where the first channel is not 0) has its pixel (0, 0) at image
// position (clipLeft, clipTop); imageWidth is the image's row length.
void MP_paintTextShadow(unsigned short *image, const unsigned short *mask, int imageWidth, int maskWidth,
                        int maskHeight, int textLeft, int textRight, int textTop, int textBottom, int clipLeft,
                        int clipRight, int clipTop, int clipBottom);

// --- letterboxed views -------------------------------------------------------------
// Crop window. The four optional outputs receive the image area as view
// fractions (left, top, right, bottom). When left, top and right outputs are
// all given only the layout is computed. Returns 1, or 0 without out or
// image (outputs -1).
int MP_renderCropView(int viewWidth, int viewHeight, unsigned int *out, int imageWidth, int imageHeight,
                      const unsigned short *image, float cropLeft, float cropTop, float cropRight,
                      float cropBottom, float *outLeft = nullptr, float *outTop = nullptr,
                      float *outRight = nullptr, float *outBottom = nullptr);
// Area of the letterboxed image in view fractions. Returns 1.
int MP_calcCompareViewRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight,
                           float *outLeft = nullptr, float *outTop = nullptr, float *outRight = nullptr,
                           float *outBottom = nullptr);
// Two images of one size split by the line (x1, y1)-(x2, y2) (fractions of
// the image area); luminance ranges can be hatched. highlightType: 0 none,
// 1 around low and high, 2 between them, 3 outside them.
int MP_renderCompareView(int viewWidth, int viewHeight, unsigned int *out, int imageWidth, int imageHeight,
                         const unsigned short *first, const unsigned short *second, int gammaFirst,
                         int gammaSecond, float x1, float y1, float x2, float y2, int swap, float rangeLow,
                         float rangeHigh, int highlightType, int colour);
// Horizontal luminance bar (0 at the left) with the same highlight types; the
// caller advances phase to make the hatch move.
int MP_renderLuminanceBar(int width, int height, unsigned int *out, float rangeLow, float rangeHigh,
                          int highlightType, int phase);
// Float letterbox layout in view fractions. Returns 1.
int MP_calcGeometryViewRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight,
                            float *outLeft = nullptr, float *outTop = nullptr, float *outRight = nullptr,
                            float *outBottom = nullptr);
// Image with its geometry sets (values of parameter row 0, at most
// MP_MAX_PARAMETERSETS of them) shown at the given opacity. Returns 1, or 0
// while the engine is busy or without out or image.
int MP_renderGeometryView(int viewWidth, int viewHeight, unsigned int *out, int imageWidth, int imageHeight,
                          const unsigned short *image, const float *geometryValues, int valueCount,
                          float opacity);
// Thumbnail of texture slot n. Returns 1, or 0 without out, for a slot number
// outside the table, an empty slot or one whose channel count is neither 3
// (8-bit RGB) nor at least 6 (16-bit RGB).
int MP_renderTextureThumbnail(int viewWidth, int viewHeight, unsigned int *out, int slot);

// --- sequence player, detail compare, super-resolution compare --------------------------
// mode 0: weight as transparency over a checkerboard, 1: weight as
// brightness, 2: left half as 0 and right half as 1. Returns 0, or -2 when a
// buffer is missing.
int MP_renderSequenceFrame(int srcWidth, int srcHeight, const unsigned short *frameA,
                           const unsigned short *weightsA, const short *correctionA,
                           const unsigned short *frameB, const unsigned short *weightsB,
                           const short *correctionB, int outWidth, int outHeight, unsigned int *out,
                           float blend, float strength, int mode, int crossFade);
int MP_clearDetailCompare(unsigned int *out, int width, int height, int stride);
// Before/after detail at 1:1. mode 0: one continuous area, 1: the same area
// twice. Returns 0, or -2 without out.
int MP_renderDetailCompare(unsigned int *out, int width, int height, int stride, float posX, float posY,
                           int imageWidth, int imageHeight, const unsigned short *before,
                           const unsigned short *after, int mode, int locked);

struct MP_SuReCompareParams {
    const unsigned short *imageA;
    int widthA, heightA;
    const unsigned short *imageB;
    int widthB, heightB;
    unsigned int *output;     // rows packed
    int outWidth, outHeight;
    int split;                // split column of the output
    float top, left, bottom, right; // shown rectangle, fractions of the images
    int mode;                 // 0..3
    int bilinear;             // 1: bilinear sampling, else nearest
};
// Returns 0, or -2 without the record, image A, image B or the output.
int MP_renderSuReCompareView(const MP_SuReCompareParams *params);

// --- colour wheel -------------------------------------------------------------------
// Position (fractions) to colour: saturation is the distance from the centre
// (1 at the rim), value 1 - saturation, hue 0 at the top, clockwise. Black
// outside the wheel. Outputs are optional.
void MP_colorWheelToRGB(float x, float y, float *red, float *green, float *blue);
// Nearest wheel position of a colour (coarse 64 x 64 search, then fine).
void MP_RGBToColorWheel(float red, float green, float blue, float *x, float *y);

#define MP_COLORWHEEL_PICTURE_SIZE 80
// The 80 x 80 RGB48 colour-wheel picture the pickers scale; all black until
// MP_buildColorWheelPicture (engine start).
void MP_buildColorWheelPicture();
unsigned short *MP_getColorWheelPicture();

#define MP_PREVIEW_PICTURE_SIZE 250
// The engine's 250 x 250 RGB48 preview picture, rendered by the engine start
// and shown by the position picker's marker style 2. All black until then.
unsigned short *MP_getPreviewPicture();

// --- brush cursor -----------------------------------------------------------------
// Builds the brush-overlay cursor (ARGB32, width x height) unless the last
// one had the same arguments. Read it with MP_getBrushOverlay right after the
// call (null when absent or when its allocation failed).
void MP_buildBrushOverlay(int width, int height, int red, int green, int blue, float strength);
const unsigned int *MP_getBrushOverlay();
// Frees the overlay and forgets its key (engine exit).
void MP_freeBrushOverlay();

// --- operator dock ------------------------------------------------------------------
int MP_renderSigmoidPreview(unsigned int *out, int width, int height, int stride, float value);

// --- grey16 mask rows -----------------------------------------------------------------
// Shared state of the band worker that turns a grey16 mask into ARGB32 words
// through a 256-entry colour table indexed by the sample's high byte.
struct MP_Grey16MaskRowsState {
    const unsigned short *plane; // grey16 samples
    int planeStride;             // samples per plane row
    unsigned int *out;           // ARGB32
    int outStride;               // words per output row
    int firstColumn;
    int endColumn;               // exclusive
    int firstRow;                // plane row written to output row 0
    int height;                  // plane rows
    const unsigned int *table;   // 256 entries
};
// TaskFuncParams: rows ystart..yend of the plane, MP_Grey16MaskRowsState in
// `shared`. Nothing happens without plane, output or table, or when a stride
// or the height is not positive.
void MP_grey16MaskRowsWorker(TaskFuncParams job);
