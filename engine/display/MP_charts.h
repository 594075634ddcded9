#pragma once
// Small pictures of the settings and picker windows: histogram graphs,
// option previews, colour scales and fields, the sequence player's film
// strip and the position picker of the operator controls, with the plain
// line, marker and grid drawing into RGB48 pictures they rest on.
//
// Everything runs in the calling thread (the film strip's scaling and final
// conversion excepted) and draws into caller buffers; the position picker
// works in the engine's scratch buffer. ARGB32 words are 0xAARRGGBB, opaque.

// --- lines, markers, grid ------------------------------------------------------------
// Lines are stepped at half-pixel offsets along their length; pixels outside
// the picture are skipped. The ARGB32 form draws at most `height` steps.
int MP_drawLineARGB32(unsigned int *out, int stride, int width, int height, float x0, float y0, float x1,
                      float y1, int red, int green, int blue);
// RGB48 pictures with rows of `width` pixels; colours are 16-bit.
int MP_drawLineRGB48(unsigned short *image, int width, int height, float x0, float y0, float x1, float y1,
                     int red, int green, int blue);
int MP_drawLineBlendRGB48(unsigned short *image, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue, float opacity);
// Each step sets the 3 x 3 block round its pixel.
int MP_drawLineWideRGB48(unsigned short *image, int width, int height, float x0, float y0, float x1, float y1,
                         int red, int green, int blue);
// Square of half-size s round (x, y) (x held to 1..width-2, y to 1..height-2)
// without its corners: outline 0x3FFF, inside 0xFFFF.
void MP_drawSquareMarkerRGB48(int x, int y, int width, int height, int stride, int halfSize,
                              unsigned short *image);
void MP_drawSquareMarkerBlendRGB48(int x, int y, int width, int height, int stride, int halfSize,
                                   unsigned short *image, float opacity);
// Dotted grid of `intervals` cells each way.
void MP_drawGridRGB48(unsigned short *image, int width, int height, int stride, int intervals);
// Six-point curve (12 floats: x, y pairs, y upward) over a grid, coloured by
// channel kind (0/4 neutral, 1/5 red, 2/6 green, 3/7 blue), with its points.
int MP_drawSplineCurveRGB48(unsigned short *image, int width, int height, int stride, const float *points,
                            int channelKind);

// --- charts ----------------------------------------------------------------------------
// Histogram graph of an RGB48 image into graphWidth x graphHeight of out.
// Returns 0, -2 without image or out (the empty grid is drawn when only the
// image is missing), -1 when a work array cannot be allocated.
int MP_renderHistogram(const unsigned short *image, unsigned int *out, int outStride, int imageWidth,
                       int imageHeight, int graphWidth, int graphHeight, int luminance, int red, int green,
                       int blue, int cumulative, int fullGrid);
int MP_renderKernelShapePreview(unsigned int *out, int width, int height, int stride, float exponent);
int MP_renderPowerCurvePreview(unsigned int *out, int width, int height, int stride, float power);
int MP_renderColorWheel(unsigned int *out, int width, int height, int stride);
int MP_renderColorWheelLuminance(unsigned int *out, int width, int height, int stride, float redWeight,
                                 float greenWeight, float blueWeight);
// Returns the Kelvin value at the marker, or -2 without out.
float MP_renderColorTemperatureScale(unsigned int *out, int width, int height, int stride, float firstKelvin,
                                     float lastKelvin, float markerPosition);
// Returns the colour 0xRRGGBB under the marker; 0x5F5F5F when the marker lies
// outside or without out.
int MP_renderStyleColorField(unsigned int *out, int width, int height, int stride, float markerX, float markerY,
                             int brightDesign);
void MP_findStyleColorPosition(int width, int height, int colour, int brightDesign, float *outX, float *outY);

// --- film strip and position picker ---------------------------------------------------------
// Returns 0, -2 without out, frames or a frame, -1 when a work buffer cannot
// be allocated (out unchanged).
int MP_renderFilmStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                       const unsigned short *const *frames, unsigned int *out, int crossFade);
// points: 12 floats (six x, y pairs, fractions of the picture). Returns 0,
// or -2 when the scratch buffer or out is missing.
int MP_renderPositionPicker(int imageWidth, int imageHeight, const unsigned short *image, int outWidth,
                            int outHeight, unsigned int *out, const float *points, int fillRed, int fillGreen,
                            int fillBlue, int fillFlag, int imageFlag, int markerFlag, int lineFlag,
                            int triangleFlag, int curveFlag, int colourFlag, int markerStyle, int channelKind,
                            int diagonalFlag);
