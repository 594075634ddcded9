#pragma once
// Decoding of FreeImage bitmaps into the RGB48 working format and the
// rescaling of freshly loaded bitmaps to the development size.
#include <cstdint>

struct FIBITMAP;

// Writes width x height RGB48 pixels of the bitmap into `out` (the caller
// allocates width x height x 6 bytes), top row first. Handled types: 8 bits
// a channel (other colour types and depths are converted to 24 bits first),
// UINT16 grey, RGB16, RGBA16, RGBF, FLOAT grey and RGBAF; float images are
// stretched from their range (RGBF without `parallel` only gamma-encoded).
// Returns false, leaving `out` untouched, for a missing bitmap or output, a
// bitmap without pixels or of another type.
bool ConvertFIBitmapToRGB48(FIBITMAP *bitmap, std::uint16_t *out, bool parallel);

// The smallest side a batch exposure takes: 500 px, the video edition's own
// 120 px.
int MinimumBatchSide();

// The development size of a width x height picture: the scaling percentage
// of the pixel count (times `factor` when > 0), sides raised so that the
// smaller is at least MinimumBatchSide() + 0.25, the area brought to at most 715.827881
// megapixels, then a side beyond 32767 brought to 32767 with the aspect
// kept. Computed from a file's header before any pixel is decoded.
void DevelopmentTargetSize(unsigned width, unsigned height, float factor, double *targetWidth, double *targetHeight);

// The bitmap at the development size of the RAW development settings
// (scaling percentage of the pixel count, times `factor` when > 0; sides at
// least 500.25, area at most 715.827881 megapixels, sides at most 32767; see
// DevelopmentTargetSize), or at width x height
// when both are > 0. Returns the same bitmap when the size stays, else a
// rescaled copy with the metadata; the given bitmap is then unloaded. A
// failed rescale returns the given bitmap.
FIBITMAP *RescaleLoadedBitmap(FIBITMAP *bitmap, float factor, int width, int height);
// Whether RescaleLoadedBitmap would change a bitmap of these sides.
bool RescaleChangesSize(unsigned sourceWidth, unsigned sourceHeight, float factor, int width, int height);

// A picture read straight into RGB48 (CImageFile::LoadTiffDirect) as an
// ordinary RGB16 bitmap with the header's metadata, for the rare steps that
// need one (a rescale). Takes both; null when memory ran out (both freed).
FIBITMAP *BitmapFromRGB48(FIBITMAP *header, std::uint16_t *rgb48);

// Row `index` (0..23) of the colour-space table: nine floats, the matrix
// from linear RGB of that working space to XYZ; null outside the table.
const float *ExposureColourSpaceMatrix(int index);
// The matrix from XYZ (D50) to linear sRGB used for every row.
const float *ExposureColourSpaceOutputMatrix();
// The colour temperature handed to the white-value function for the one
// chosen in the RAW development window (the scale is mirrored around about
// 6485 K between 1000 K and 16500 K; other values pass unchanged).
float ExposureWhiteBalanceTemperature(float kelvin);
