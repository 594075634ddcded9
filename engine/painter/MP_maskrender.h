#pragma once
// Display of a Grey16 mask as ARGB32 words: the selective painter's mask
// views and the colour module's overlays.

// Renders the mask region [left, right) x [top, bottom) pixel for pixel into
// `out` (row stride outWidth words; the caller provides at least the region's
// size, within outWidth x outHeight). Every mask value, taken as its high
// byte v, passes the curve g = int((v / 255)^exponent x 255) (exponent
// clamped to 0.001..1e9) and is tinted by red, green, blue (0..255, x / 256);
// with alphaFromValue the word's alpha is g (transparent where the mask is
// 0), else 0xFF. Band-parallel; does nothing for a null buffer or a size
// below 1.
void MP_UI_RenderGrey16MaskToARGB(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                                  int outWidth, int outHeight, const unsigned short *mask, unsigned int *out,
                                  int alphaFromValue, float exponent, int red, int green, int blue);
