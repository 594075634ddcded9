#pragma once
// Band-parallel copies between FreeImage bitmaps and the engine's RGB48
// working format (rows top-down, packed). FreeImage stores rows bottom-up:
// scan line s is image row height - 1 - s.
//
// Results: 0 done, -2 for a missing bitmap or buffer or a bitmap type the
// function cannot convert (nothing is written then), -7 when width or height
// is not positive or differs from the bitmap's size, or a given pitch is not
// the bitmap's. Callers run one conversion at a time (shared band state).
struct FIBITMAP;

// FIT_RGB16: red, green, blue copied row by row. pitch: the bitmap's pitch in bytes.
int MP_convertFiBitmapRGB16ToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *out);
// FIT_BITMAP of 24 or 32 bits a pixel: each byte becomes the high byte of
// its 16-bit channel (alpha dropped). pitch is not consulted.
int MP_convertFiBitmap8BitToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *out);
// FIT_RGBF shown as 16-bit: negative values are set to 0 in the bitmap
// itself, the range min..max is stretched to 0..65535 with the exponent
// 1 / (gamma + add), add = ln(ln(max - min) + 1) for ranges above 1.
int MP_convertFiBitmapRGBFToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *out);
// Into an allocated FIT_RGBF bitmap of that size: (v / 65535)^gamma.
int MP_convertRGB48ToFiBitmapRGBF(int width, int height, FIBITMAP *bitmap, const unsigned short *src);
// Float RGB image (three floats a pixel, rows top-down) into FIT_RGBF: v^gamma.
int MP_convertRGBFloatToFiBitmapRGBF(int width, int height, FIBITMAP *bitmap, const float *src);

// Any supported bitmap into RGB48 of the bitmap's size:
// FIT_BITMAP of 8 bits (through its palette: greys and colour palettes), 24
// and 32 bits; FIT_UINT16 grey; FIT_RGB16; FIT_RGBA16 (alpha dropped);
// FIT_RGBF and FIT_RGBAF (alpha dropped) by the float rule above.
int MP_convertFiBitmapToRGB48(FIBITMAP *bitmap, unsigned short *out);
// RGB48 of the bitmap's size into an allocated bitmap of any supported type:
// FIT_BITMAP of 8 bits (grey luminance; the palette becomes a grey ramp),
// 24 and 32 bits (alpha 255), high bytes; FIT_UINT16 grey luminance;
// FIT_RGB16; FIT_RGBA16 (alpha 65535); FIT_RGBF and FIT_RGBAF (alpha 1) by
// (v / 65535)^gamma. Luminance uses the engine's weights in 14-bit fixed point.
int MP_convertRGB48ToFiBitmap(const unsigned short *src, FIBITMAP *bitmap);

// FreeImage_MakeThumbnail(bitmap, maxSide, TRUE), the same bitmap to the
// byte, with the pass over the big picture split into bands on the
// engine's threads. FreeImage's resize filters a thumbnail across and then
// down, each scan line of the first pass from one scan line of the
// picture: that pass, run on bands of scan lines, gives the same lines as
// run on the whole picture, and the second runs on them as FreeImage runs
// it.
// Pictures of other types, or too small to gain, go to FreeImage whole.
// The caller unloads the result; nullptr where FreeImage gives none.
FIBITMAP *MP_makeThumbnail(FIBITMAP *bitmap, int maxSide);
