#pragma once
// Measurements over whole images: border colour of display images, mean
// and extreme luminance of RGB48 images, white-balance gains and preview
// sizes. Widths and heights given as floats are truncated to int. The
// luminance weights are the engine's (MP_UI_GetLuminanceWeights), read at
// each call. The MP_MT_ members run in bands on job group 0, one at a time.

// Average colour of the border of a 32-bit display image (bytes blue,
// green, red, alpha): min(side / 25, 10) rows at top and bottom and columns
// at left and right, sampled every 4th pixel. Each output is optional.
// Returns the colour as 0x00RRGGBB; without samples (no image, both sides
// below 25 pixels) the colour is black.
int MP_calcBorderAverageColor(int width, int height, const unsigned char *pixels, unsigned char *red = nullptr,
                              unsigned char *green = nullptr, unsigned char *blue = nullptr);

// Mean luminance 0..1 from every 4th pixel of every 4th row, in 8-bit
// weights. The sum is divided by floor(height / 4) x floor(width / 4) (which
// over-reads small pictures); for sides below 4 by the number of samples.
float MP_UI_GetAverageLuminance(float width, float height, const unsigned short *image);
// The same measurement from the sampled pixels alone: for a picture of
// width x height, the pixels of its columns 0, 4, 8, ... of its rows 0, 4,
// 8, ..., packed row after row (ceil(width / 4) pixels a row).
float MP_UI_GetAverageLuminanceOfSamples(float width, float height, const unsigned short *samples);
// Mean luminance 0..1 over every pixel.
float MP_UI_GetAverageLuminanceFull(float width, float height, const unsigned short *image);
// The same in bands; 0 when the array of band sums cannot be allocated.
float MP_MT_CalcAverageLuminance(float width, float height, const unsigned short *image);
// Mean luminance weighted by sqrt(1 - 2 |0.5 - L|): mid-grey weighs 1,
// black and white 0 (a pixel brighter than 1 weighs 0 too).
float MP_UI_GetWeightedAverageLuminance(float width, float height, const unsigned short *image);

// Luminance extremes 0..1 (14-bit weights). Without image or rows the
// outputs are 2147483647 / 1073725440 and 0.
void MP_UI_GetMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum = nullptr,
                              float *maximum = nullptr);
// The same in bands (1 band below 125000 pixels, up to all threads from
// 1000000); without bands that ran the outputs are 1e9 and 0.
void MP_MT_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum = nullptr,
                               float *maximum = nullptr);

// Squared channel gains of a colour temperature in kelvin; returns the red
// gain. Outputs are optional.
float MP_kelvinToRGBGains(float kelvin, float *red = nullptr, float *green = nullptr, float *blue = nullptr);
// Mean colour 0..1 of every 4th pixel (not the last four columns) of every
// 4th row; prints it. Without samples the colour is white (1, 1, 1), which
// leaves a white balance unchanged.
void MP_GetWhiteValueFromPicture(float width, float height, const unsigned short *image, float *red = nullptr,
                                 float *green = nullptr, float *blue = nullptr);
// White-balance gains: for temperature >= 0 those of MP_kelvinToRGBGains
// (returns red); below 0 the squared white value of the picture (returns
// the squared blue value).
float MP_GetWhiteValue(float temperature, float width, float height, const unsigned short *image, float *red,
                       float *green, float *blue);

// Shrinks width x height in steps of 0.0001 of the factor until it holds no
// more than megapixels x 1e6 pixels; outputs the truncated size and the
// factor (optional), and stores the factor (0..1) as the engine's preview
// scaling factor.
void MP_calcPreviewSize(float width, float height, float megapixels, float *outWidth, float *outHeight,
                        float *factor = nullptr);
