/*
 * Draws line primitives, charts and picker pictures into pixel buffers that the caller owns,
 * either 32-bit ARGB or RGB with 16 bits per channel. Strides count pixels, not bytes, and a
 * function without a stride parameter treats its rows as tightly packed. The line functions share
 * one stepping routine, the two public marker functions share one marker shape, and the style
 * field and its reverse search share one colour formula. The previews and the histogram write ARGB
 * directly, while the film strip and the position picker compose a 16-bit picture and convert it
 * in their last step. Layers cover each other, so the order of drawing calls decides what stays
 * visible.
 */
#include "engine/display/MP_charts.h"
#include "engine/shared/MP_resample.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_statistics.h"
#include "engine/display/MP_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpcharts {

constexpr float kChartPi = 3.14159265f;
constexpr int kCurveGrey = 52000;

// The lower bound is tested first, so with hi below lo a small v still gives lo and a larger one
// gives hi. Callers with tiny pictures can hit that case and need their own bounds check.
inline int chClamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline unsigned int chOpaque(int r, int g, int b)
{
    // Each channel is limited before the shift, because a value above 255 or below 0 would spill
    // into the neighbouring bytes. For example (300, -5, 16) gives 0xFFFF0010.
    return 0xFF000000u | (unsigned(chClamp(r, 0, 255)) << 16) | (unsigned(chClamp(g, 0, 255)) << 8)
           | unsigned(chClamp(b, 0, 255));
}
inline unsigned int chGrey(int v) { return chOpaque(v, v, v); }

// Writes only the first width pixels of each row; the rest of a wider stride keeps its contents.
void chFill(unsigned int *out, int width, int height, int stride, unsigned int colour)
{
    for (int y = 0; y < height; ++y) {
        unsigned int *row = out + std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < width; ++x)
            row[x] = colour;
    }
}

// Step i of a line sits at (int)(p0 + d / len (i + 0.5)); calls plot(x, y)
// for each of `steps` steps inside the picture.
template <typename Plot>
void walkLine(float x0, float y0, float x1, float y1, int width, int height, int maxSteps, Plot plot)
{
    // The half-pixel offset samples the middle of each unit step, so a line from (0, 0) to (4, 0)
    // takes 4 steps and sets columns 0 to 3, not the end point.
    const float dx = x1 - x0, dy = y1 - y0;
    float len = std::sqrt(dx * dx + dy * dy);
    // Two equal end points would divide by zero below. With the length set to 1 the line becomes
    // one step with no offset, a single pixel at the start. A length between 0 and 1 gives no
    // steps and draws nothing.
    if (!(len > 0.0f))
        len = 1.0f;
    int steps = int(len);
    // A negative maxSteps means no limit; 0 draws nothing.
    if (maxSteps >= 0 && steps > maxSteps)
        steps = maxSteps;
    for (int i = 0; i < steps; ++i) {
        const float t = float(i) + 0.5f;
        const int x = int(x0 + dx / len * t);
        const int y = int(y0 + dy / len * t);
        // Clipping is done for each step, so end points may lie outside the picture. The
        // conversion to int truncates towards zero, so a position between -1 and 0 still lands on
        // column or row 0.
        if (x < 0 || y < 0 || x >= width || y >= height)
            continue;
        plot(x, y);
    }
}

inline unsigned short *px48(unsigned short *image, int stride, int x, int y)
{
    // The casts come before the multiplication so that the offset of a large picture is not
    // computed in int. The factor 3 is the number of values per pixel.
    return image + (std::size_t(y) * std::size_t(stride) + std::size_t(x)) * 3;
}

// Whole-image resampling for the picker pictures.
void scaleRGB48(int dw, int dh, const unsigned short *src, int sw, int sh, unsigned short *dst)
{
    MP_scaleRGB48(float(dw), float(dh), float(dw), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh), src, dst);
}

// Histogram grid: dotted 0xFF606060 lines every fifth of the graph; without
// the full-grid flag only the lines on the graph's border.
void histogramGrid(unsigned int *out, int stride, int width, int height, bool full)
{
    const unsigned int c = 0xFF606060u;
    // Rows are counted up from the bottom and columns from the left: a height of 101 gives step 20
    // and rows 100, 80, 60, 40, 20, 0.
    const int rowStep = height / 5, colStep = width / 5;
    for (int row = height - 1; row >= 0; row -= rowStep) {
        if (full || row == height - 1 || row == 0)
            for (int x = 0; x < width; x += 2)
                out[std::size_t(row) * std::size_t(stride) + std::size_t(x)] = c;
        // A graph lower than 5 pixels has step 0; without this exit the loop would stay on the
        // same row forever. The column loop below needs the same exit.
        if (rowStep <= 0)
            break;
    }
    for (int col = 0; col < width; col += colStep) {
        if (full || col == 0 || col == width - 1)
            for (int y = 0; y < height; y += 2)
                out[std::size_t(y) * std::size_t(stride) + std::size_t(col)] = c;
        if (colStep <= 0)
            break;
    }
}

// One row per channel, seven nodes across the width. The first and last node of each row are
// equal, so the left and right ends of the field meet in the same hue.
const int kStyleLevels[3][7] = {
    {100, 100, 54, 54, 54, 100, 100},
    {54, 100, 100, 100, 54, 54, 54},
    {54, 54, 54, 100, 100, 100, 54},
};

// Colour of the style field at column k, row j. The hue is interpolated between two neighbouring
// nodes and fades towards 0.4 grey further down. At k = 0, j = 0 it gives 100/256, 54/256, 54/256,
// or about 0.39, 0.21, 0.21. The bright variant scales by 1.9 and still stays below 1, as no value
// before it exceeds 0.4.
inline void styleColour(int k, int j, int width, int height, int bright, float c[3])
{
    const float y = float(j) / float(height);
    const float h = float(k) / float(width) * 6.0f;
    // Limiting s to 5 keeps the index s + 1 inside the seven nodes.
    const int s = chClamp(int(h), 0, 5);
    const float f = h - float(s);
    for (int ch = 0; ch < 3; ++ch) {
        const float level = (float(kStyleLevels[ch][s + 1]) * f + float(kStyleLevels[ch][s]) * (1.0f - f)) / 256.0f;
        float v = level * (1.0f - y) + 0.4f * y;
        if (bright)
            v *= 1.9f;
        c[ch] = v;
    }
}

// Truncates rather than rounds: 0.5 gives 127, and values outside 0 to 1 end at 0 or 255.
inline int to8(float v) { return chClamp(int(255.0f * v), 0, 255); }

// The start of a preview: -2 without an image, 0 (nothing drawn) for an
// empty one, else 1 once it is filled with the previews' background.
int chPreviewStart(unsigned int *out, int width, int height, int stride)
{
    if (!out)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    chFill(out, width, height, stride, 0xFF2E2E2Eu);
    return 1;
}

// Every pixel of the image from pixel(r, g, b), the colour wheel's colour at
// its place: -2 without an image, else 0.
template <typename Pixel> int chWheel(unsigned int *out, int width, int height, int stride, Pixel pixel)
{
    if (!out)
        return -2;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            // The coordinates are divided by the full width and height, so they start at 0 and
            // stay below 1.
            MP_colorWheelToRGB(float(j) / float(width), float(i) / float(height), &r, &g, &b);
            out[std::size_t(i) * std::size_t(stride) + std::size_t(j)] = pixel(r, g, b);
        }
    return 0;
}

} // namespace mpcharts
} // namespace

using namespace mpcharts;

// ============================================================================================

int MP_drawLineARGB32(unsigned int *out, int stride, int width, int height, float x0, float y0, float x1,
                      float y1, int red, int green, int blue)
{
    if (!out)
        return -2;
    const unsigned int c = chOpaque(red, green, blue);
    walkLine(x0, y0, x1, y1, width, height, height < 0 ? 0 : height,
             [&](int x, int y) { out[std::size_t(y) * std::size_t(stride) + std::size_t(x)] = c; });
    return 0;
}

int MP_drawLineRGB48(unsigned short *image, int width, int height, float x0, float y0, float x1, float y1,
                     int red, int green, int blue)
{
    if (!image)
        return -2;
    // No step limit here, and the width doubles as the stride. The colour values are cut to 16
    // bits, not clamped, so they must be within 0 to 65535.
    walkLine(x0, y0, x1, y1, width, height, -1, [&](int x, int y) {
        unsigned short *p = px48(image, width, x, y);
        p[0] = static_cast<unsigned short>(red);
        p[1] = static_cast<unsigned short>(green);
        p[2] = static_cast<unsigned short>(blue);
    });
    return 0;
}

int MP_drawLineBlendRGB48(unsigned short *image, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue, float opacity)
{
    if (!image)
        return -2;
    const int col[3] = {red, green, blue};
    // Mixes with what is already in the picture, so the background has to be drawn first. Opacity
    // 0 keeps the pixel and 1 replaces it; the clamp catches results from opacities outside that
    // range.
    walkLine(x0, y0, x1, y1, width, height, -1, [&](int x, int y) {
        unsigned short *p = px48(image, width, x, y);
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned short>(
                chClamp(int(float(p[c]) * (1.0f - opacity) + float(col[c]) * opacity), 0, 65535));
    });
    return 0;
}

int MP_drawLineWideRGB48(unsigned short *image, int width, int height, float x0, float y0, float x1, float y1,
                         int red, int green, int blue)
{
    if (!image)
        return -2;
    // Stamps a 3 x 3 block at each step. walkLine only checks the centre, so the neighbours need
    // their own bounds test; a step whose centre is outside draws nothing, even if part of its
    // block would be inside.
    walkLine(x0, y0, x1, y1, width, height, -1, [&](int x, int y) {
        for (int yy = y - 1; yy <= y + 1; ++yy)
            for (int xx = x - 1; xx <= x + 1; ++xx) {
                if (xx < 0 || yy < 0 || xx >= width || yy >= height)
                    continue;
                unsigned short *p = px48(image, width, xx, yy);
                p[0] = static_cast<unsigned short>(red);
                p[1] = static_cast<unsigned short>(green);
                p[2] = static_cast<unsigned short>(blue);
            }
    });
    return 0;
}

namespace {
namespace mpcharts {
// Calls set for the pixels of a square of side 2 s + 1 without its four corners: 0x3FFF on the
// outline, 0xFFFF inside. With s = 1 that is one white pixel and four dark ones; with s = 0 the
// only pixel counts as a corner and nothing is drawn.
template <typename Set>
void squareMarker(int x, int y, int width, int height, int s, Set set)
{
    // The centre is kept one pixel away from the border, so a point at the very edge still shows
    // most of its marker. For pictures under 3 pixels the range is reversed, and the bounds test
    // in the loop keeps the writes inside.
    x = chClamp(x, 1, width - 2);
    y = chClamp(y, 1, height - 2);
    for (int yy = y - s; yy <= y + s; ++yy)
        for (int xx = x - s; xx <= x + s; ++xx) {
            if (xx < 0 || yy < 0 || xx >= width || yy >= height)
                continue;
            const bool edgeX = xx == x - s || xx == x + s, edgeY = yy == y - s || yy == y + s;
            if (edgeX && edgeY)
                continue;
            set(xx, yy, (edgeX || edgeY) ? 0x3FFF : 0xFFFF);
        }
}
} // namespace mpcharts
} // namespace

void MP_drawSquareMarkerRGB48(int x, int y, int width, int height, int stride, int halfSize, unsigned short *image)
{
    if (!image || width < 1 || height < 1)
        return;
    squareMarker(x, y, width, height, halfSize, [&](int xx, int yy, int v) {
        unsigned short *p = px48(image, stride, xx, yy);
        p[0] = p[1] = p[2] = static_cast<unsigned short>(v);
    });
}

void MP_drawSquareMarkerBlendRGB48(int x, int y, int width, int height, int stride, int halfSize,
                                   unsigned short *image, float opacity)
{
    if (!image || width < 1 || height < 1)
        return;
    // Opacity becomes a fixed-point weight out of 256. At 0.5 the weight is 128, and white over
    // black gives (128 * 65535) >> 8 = 32767.
    const int o = int(opacity * 256.0f);
    squareMarker(x, y, width, height, halfSize, [&](int xx, int yy, int v) {
        unsigned short *p = px48(image, stride, xx, yy);
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned short>(chClamp((o * v + int(p[c]) * (256 - o)) >> 8, 0, 65535));
    });
}

// Draws intervals + 1 dotted lines in each direction, including both borders. Border dots are
// solid 0xBFFF, inner ones are half the old value plus half of that grey, so 0 becomes 24575 and
// 65535 becomes 57343.
void MP_drawGridRGB48(unsigned short *image, int width, int height, int stride, int intervals)
{
    if (!image || width < 1 || height < 1 || intervals < 1)
        return;
    const auto dot = [&](int x, int y, bool border) {
        unsigned short *p = px48(image, stride, x, y);
        for (int c = 0; c < 3; ++c)
            p[c] = border ? 0xBFFF : static_cast<unsigned short>(int(float(p[c]) * 0.5f + 24575.625f));
    };
    for (int k = 0; k <= intervals; ++k) {
        // Rows run from the bottom up: a height of 101 with 4 intervals gives rows 100, 75, 50, 25
        // and 0.
        const int row = int(float(height - 1) - float(k) * float(height - 1) / float(intervals));
        const int col = int(float(k) * float(width - 1) / float(intervals));
        const bool rowBorder = row == 0 || row == height - 1;
        for (int x = 0; x < width; x += 2)
            dot(x, row, rowBorder || x == 0 || x == width - 1);
        const bool colBorder = col == 0 || col == width - 1;
        for (int y = 0; y < height; y += 2)
            dot(col, y, colBorder || y == 0 || y == height - 1);
    }
}

// Draws a grid, the curve and its six control points over the existing picture. The points are
// twelve floats, x and y alternating in 0 to 1, with y pointing up.
int MP_drawSplineCurveRGB48(unsigned short *image, int width, int height, int stride, const float *points,
                            int channelKind)
{
    if (!image || !points)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    MP_drawGridRGB48(image, width, height, stride, 5);
    const float *q = points;
    // Three samples per column, so a steep part of the curve leaves fewer gaps between rows. The
    // spline call takes all six x values first and then the six y values.
    for (int i = 0; i < 3 * width; ++i) {
        const float y = MP_cubicSplineCPU(float(i) / float(3 * width), q[0], q[2], q[4], q[6], q[8], q[10], q[1],
                                          q[3], q[5], q[7], q[9], q[11], 0);
        int c[3] = {kCurveGrey, kCurveGrey, kCurveGrey};
        // Parts of the curve outside the range change colour: below 0 blue dominates, above 1 red
        // does. They remain visible because the row is clamped to the picture further down.
        if (y < 0.0f) {
            c[0] = 16000;
            c[1] = 16000;
        } else if (y > 1.0f) {
            c[1] = 22000;
            c[2] = 16000;
        }
        // Kinds 1 and 5, 2 and 6, 3 and 7 halve the two other channels, which tints the curve red,
        // green or blue. Other kinds leave the colour alone.
        switch (channelKind) {
        case 1: case 5: c[1] >>= 1; c[2] >>= 1; break;
        case 2: case 6: c[0] >>= 1; c[2] >>= 1; break;
        case 3: case 7: c[0] >>= 1; c[1] >>= 1; break;
        default: break;
        }
        const int col = std::min(width - 1, i / 3);
        // Flips y, since row 0 is at the top: y = 1 gives row 0, and y = 0 gives height, which the
        // clamp moves to the last row.
        const int r = chClamp(height - int(float(height) * y), 0, height - 1);
        for (int rr = r - 1; rr <= r + 1; ++rr) {
            unsigned short *p = px48(image, stride, col, chClamp(rr, 0, height - 1));
            p[0] = static_cast<unsigned short>(c[0]);
            p[1] = static_cast<unsigned short>(c[1]);
            p[2] = static_cast<unsigned short>(c[2]);
        }
    }
    // Markers come after the curve and at half opacity, so the curve shows through them.
    const int half = MP_UI_GetPickerPointSize();
    for (int k = 0; k < 6; ++k)
        MP_drawSquareMarkerBlendRGB48(int(float(width) * q[2 * k]), height - int(float(height) * q[2 * k + 1]), width,
                                      height, stride, half, image, 0.5f);
    return 0;
}

// Samples the image into one histogram per channel plus luminance, smooths and optionally
// accumulates them, then draws filled areas, outlines and grid. Heights are relative to the
// highest count among the enabled channels, so switching a channel on or off can rescale the
// graph.
int MP_renderHistogram(const unsigned short *image, unsigned int *out, int outStride, int imageWidth,
                       int imageHeight, int graphWidth, int graphHeight, int luminance, int red, int green,
                       int blue, int cumulative, int fullGrid)
{
    if (!out)
        return -2;
    const int W = graphWidth, H = graphHeight;
    if (W < 1 || H < 1)
        return 0;
    chFill(out, W, H, outStride, 0xFF202020u);
    histogramGrid(out, outStride, W, H, fullGrid != 0);
    // Tested only after the background and grid are drawn, so a missing image still leaves an
    // empty graph behind along with the -2.
    if (!image)
        return -2;
    if (imageWidth < 1 || imageHeight < 1)
        return 0;

    // One bin more than the graph has columns, because the bin index is clamped to W inclusive.
    const std::size_t bins = std::size_t(W) + 1;
    int *hist[5];
    for (int k = 0; k < 5; ++k)
        hist[k] = static_cast<int *>(std::calloc(bins, sizeof(int)));
    // Freeing a null pointer does nothing, so this also serves when only some of the five
    // allocations succeeded.
    const auto release = [&]() {
        for (int k = 0; k < 5; ++k)
            std::free(hist[k]);
    };
    for (int k = 0; k < 5; ++k)
        if (!hist[k]) {
            release();
            return -1;
        }
    int *hr = hist[0], *hg = hist[1], *hb = hist[2], *hl = hist[3], *tmp = hist[4];

    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int iwr = int(wr * 256.0f), iwg = int(wg * 256.0f), iwb = int(wb * 256.0f);
    // Reads a coarse grid of about 150 by 150 samples instead of the whole image, but never closer
    // than every fourth pixel. An image 6000 wide is read at every 40th column.
    const int sy = std::max(4, imageHeight / 150), sx = std::max(4, imageWidth / 150);
    // Up to this width W * v fits an int: 16383 * 65535 is about 1.07 billion. Wider graphs take
    // the float path. With W = 256 the value 32768 falls into bin 128.
    const bool intBins = W <= 16383;
    const auto bin = [&](int v) {
        const int b = intBins ? (W * v) >> 16 : int(float(W) * float(v) / 65536.0f);
        return chClamp(b, 0, W);
    };
    for (int y = 0; y < imageHeight; y += sy) {
        const unsigned short *row = image + std::size_t(y) * std::size_t(imageWidth) * 3;
        for (int x = 0; x < imageWidth; x += sx) {
            const unsigned short *p = row + std::size_t(x) * 3;
            ++hr[bin(p[0])];
            ++hg[bin(p[1])];
            ++hb[bin(p[2])];
            int lb;
            if (intBins) {
                lb = bin((iwr * p[0] + iwg * p[1] + iwb * p[2]) >> 8);
            } else {
                const float l = wr * float(p[0]) + wg * float(p[1]) + wb * float(p[2]);
                lb = chClamp(int(float(W) * l / 65536.0f), 0, W);
            }
            ++hl[lb];
        }
    }

    int r = 0;
    if (W >= 50) {
        // Box average over 2 r + 1 bins, so 900 columns use r = 6 and 13 bins. Graphs under 50
        // columns are left unsmoothed.
        r = std::max(1, W / 150);
        for (int k = 0; k < 4; ++k) {
            int *h = hist[k];
            for (int i = 0; i <= W; ++i) {
                long long sum = 0;
                for (int d = -r; d <= r; ++d)
                    sum += h[chClamp(i + d, 0, W)];
                // The factor 64 keeps a fraction in the integer result: a lone count of 1 with r =
                // 1 becomes 21 instead of 0. It cancels out later because maxV comes from the same
                // scaled bins. The result goes to tmp first, as the neighbours still need the
                // unsmoothed counts.
                tmp[i] = int(sum * 64 / (2 * r + 1));
            }
            std::memcpy(h, tmp, bins * sizeof(int));
        }
    }
    // The running sum is built in place and must go upwards, since each bin adds the finished sum
    // before it.
    if (cumulative)
        for (int k = 0; k < 4; ++k)
            for (int i = 1; i <= W; ++i)
                hist[k][i] += hist[k][i - 1];

    const bool on[4] = {red != 0, green != 0, blue != 0, luminance != 0};
    // Starting at 1 avoids a division by zero for an empty histogram. The outermost bins are left
    // out, so a spike of pure black or white does not flatten the rest of the graph.
    int maxV = 1;
    for (int k = 0; k < 4; ++k)
        if (on[k])
            for (int i = r + 1; i <= W - r - 2; ++i)
                maxV = std::max(maxV, hist[k][i]);

    const auto topOf = [&](int v) { return H - int(float(v) / float(maxV) * float(H)); };
    for (int i = 0; i < W; ++i) {
        int top[4];
        int minTop = H;
        for (int k = 0; k < 4; ++k) {
            top[k] = on[k] ? topOf(hist[k][i]) : H;
            if (on[k])
                minTop = std::min(minTop, top[k]);
        }
        // The bins skipped for maxV can be higher than it, which gives a negative top; without
        // this limit the loop would write above the picture.
        minTop = std::max(0, minTop);
        // The luminance area begins here and covers the colours below it. With luminance off,
        // top[3] is H and the colour areas reach the bottom.
        const int last = std::max(0, std::min(H, top[3]));
        // Brightness follows the column, from black at the left to nearly full at the right, so
        // each column shows roughly the tone it counts.
        const int m = std::min(255, int(float(i) / float(W) * 255.0f));
        for (int y = minTop; y < last; ++y) {
            unsigned int &p = out[std::size_t(y) * std::size_t(outStride) + std::size_t(i)];
            int c[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            // Each channel that reaches this height adds m to its own component of the pixel
            // already there, so overlapping areas mix. In the middle column m is 127 and the
            // background 0x20 becomes 159.
            for (int k = 0; k < 3; ++k)
                if (on[k] && y >= top[k])
                    c[k] = std::min(255, c[k] + m);
            p = chOpaque(c[0], c[1], c[2]);
        }
        for (int y = last; y < H; ++y)
            out[std::size_t(y) * std::size_t(outStride) + std::size_t(i)] = chGrey(m);
    }

    const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // Subtracting 0.9 lowers the outline by up to one row, so the peak lies on row 1 rather than
    // 0. A count of 0 gives row H, which walkLine clips, so empty bins have no outline.
    const auto lineY = [&](int v) { return float(H - int(float(v) / float(maxV) * float(H) - 0.9f)); };
    // Luminance is last and therefore lies on top of the three colour outlines.
    for (int k = 0; k < 4; ++k) {
        if (!on[k])
            continue;
        for (int i = 0; i + 1 < W; ++i)
            MP_drawLineARGB32(out, outStride, W, H, float(i), lineY(hist[k][i]), float(i + 1),
                              lineY(hist[k][i + 1]), colours[k][0], colours[k][1], colours[k][2]);
    }
    // The filled areas have covered part of the first grid, so it is drawn again on top.
    histogramGrid(out, outStride, W, H, fullGrid != 0);
    release();
    return 0;
}

// Fills a shape whose half width at relative distance t from the middle row is (1 - t^(2/e))^(e/2)
// of half the picture width. Exponent 1 gives an ellipse and 2 a diamond: at t = 0.6 and width 200
// the half width is about 80 or 40 pixels.
int MP_renderKernelShapePreview(unsigned int *out, int width, int height, int stride, float exponent)
{
    // Both the error and the empty picture leave here with the helper's own code; only 1 means
    // that there is something to draw.
    if (const int rc = chPreviewStart(out, width, height, stride); rc <= 0)
        return rc;
    const float halfH = float(height) * 0.5f;
    for (int i = 0; i < height; ++i) {
        const float t = std::fabs(float(i) - halfH) / halfH;
        const float base = 1.0f - std::pow(t, 2.0f / exponent);
        // A base that rounding has pushed below 0 would make pow return NaN, so it is replaced by
        // 0.
        const int d = int(float(width) * 0.5f * std::pow(base > 0.0f ? base : 0.0f, exponent / 2.0f));
        const int c0 = std::max(0, width / 2 - d), c1 = std::min(width - 1, width / 2 + d - 1);
        for (int x = c0; x <= c1; ++x)
            out[std::size_t(i) * std::size_t(stride) + std::size_t(x)] = 0xFFFFFFFFu;
    }
    // A centre cross is added over the shape, so the axes stay visible even where the shape is
    // very thin.
    for (int i = 0; i < height; ++i)
        out[std::size_t(i) * std::size_t(stride) + std::size_t(width / 2)] = 0xFFFFFFFFu;
    for (int x = 0; x <= width - 2; ++x)
        out[std::size_t(height / 2) * std::size_t(stride) + std::size_t(x)] = 0xFFFFFFFFu;
    return 0;
}

int MP_renderPowerCurvePreview(unsigned int *out, int width, int height, int stride, float power)
{
    if (const int rc = chPreviewStart(out, width, height, stride); rc <= 0)
        return rc;
    for (int i = 0; i < width; ++i) {
        const float b = float(i) / float(width);
        // The area under b^power is filled from this row down. With power 2 the middle column has
        // 0.25, so at height 100 filling starts at row 75.
        const int start = chClamp(int((1.0f - std::pow(b, power)) * float(height)), 0, height);
        const unsigned int c = chGrey(int(b * 255.0f));
        for (int y = start; y < height; ++y)
            out[std::size_t(y) * std::size_t(stride) + std::size_t(i)] = c;
    }
    return 0;
}

int MP_renderColorWheel(unsigned int *out, int width, int height, int stride)
{
    return chWheel(out, width, height, stride,
                   [](float r, float g, float b) { return chOpaque(to8(r), to8(g), to8(b)); });
}

int MP_renderColorWheelLuminance(unsigned int *out, int width, int height, int stride, float redWeight,
                                 float greenWeight, float blueWeight)
{
    // The weights turn each wheel colour into one grey value; sums above 1 end at white.
    return chWheel(out, width, height, stride, [&](float r, float g, float b) {
        return chGrey(to8(r * redWeight + g * greenWeight + b * blueWeight));
    });
}

float MP_renderColorTemperatureScale(unsigned int *out, int width, int height, int stride, float firstKelvin,
                                     float lastKelvin, float markerPosition)
{
    if (!out)
        return -2.0f;
    // Worked out before the size check, so an empty picture still returns the temperature at the
    // marker. From 2000 to 10000 with the marker at 0.25 it is 4000.
    const float result = firstKelvin + (lastKelvin - firstKelvin) * markerPosition;
    if (width < 1 || height < 1)
        return result;
    // A marker position of 1 would be one column past the end, so it is moved to the last column.
    const int c = std::min(width - 1, int(float(width) * markerPosition));
    for (int j = 0; j < width; ++j) {
        const float k = firstKelvin + float(j) / float(width) * (lastKelvin - firstKelvin);
        float v[3];
        MP_kelvinToRGBGains(k, &v[0], &v[1], &v[2]);
        // The marker is five columns wide: the centre is inverted, the two to its left are mixed
        // with a light grey and the two to its right with a darker one, so it stands out on light
        // and dark colours.
        for (float &x : v) {
            if (j == c)
                x = 1.0f - x;
            else if (j == c - 2 || j == c - 1)
                x = (x + 0.7f) / 2.0f;
            else if (j == c + 1 || j == c + 2)
                x = (x + 0.3f) / 2.0f;
        }
        const unsigned int colour = chOpaque(to8(v[0]), to8(v[1]), to8(v[2]));
        for (int i = 0; i < height; ++i)
            out[std::size_t(i) * std::size_t(stride) + std::size_t(j)] = colour;
    }
    return result;
}

int MP_renderStyleColorField(unsigned int *out, int width, int height, int stride, float markerX, float markerY,
                             int brightDesign)
{
    // The return value is a colour, not a status, so a failure gives the neutral grey 0x5F5F5F.
    if (!out || width < 1 || height < 1)
        return 0x5F5F5F;
    for (int j = 0; j < height; ++j)
        for (int k = 0; k < width; ++k) {
            float c[3];
            styleColour(k, j, width, height, brightDesign, c);
            out[std::size_t(j) * std::size_t(stride) + std::size_t(k)] = chOpaque(to8(c[0]), to8(c[1]), to8(c[2]));
        }
    const int mx = int(float(width) * markerX), my = int(float(height) * markerY);
    // A marker at exactly 1 falls outside, as int(width * 1) equals width: the field is drawn
    // without a marker and grey is returned.
    if (mx < 0 || my < 0 || mx >= width || my >= height)
        return 0x5F5F5F;
    // The colour has to be read before the marker is painted, because the marker covers this very
    // pixel. The mask drops the alpha byte.
    const unsigned int under = out[std::size_t(my) * std::size_t(stride) + std::size_t(mx)] & 0xFFFFFFu;
    for (int y = my - 3; y <= my + 3; ++y)
        for (int x = mx - 3; x <= mx + 3; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            const bool ring = x == mx - 3 || x == mx + 3 || y == my - 3 || y == my + 3;
            out[std::size_t(y) * std::size_t(stride) + std::size_t(x)] = chGrey(to8(ring ? 0.1f : 0.9f));
        }
    return int(under);
}

// Inverse of the style field: tries every pixel position and keeps the one with the smallest sum
// of channel differences. The result is a fraction of width and height, in the form the field
// takes for its marker. The design flag must match the one used for drawing, or the colours differ
// by the factor 1.9.
void MP_findStyleColorPosition(int width, int height, int colour, int brightDesign, float *outX, float *outY)
{
    if (!outX || !outY)
        return;
    *outX = 0.5f;
    *outY = 0.5f;
    if (height < 1 || width < 1)
        return;
    const float want[3] = {float((colour >> 16) & 0xFF) / 256.0f, float((colour >> 8) & 0xFF) / 256.0f,
                           float(colour & 0xFF) / 256.0f};
    // Larger than any possible sum, since each of the three differences is below 1, so the first
    // pixel always counts. The strict comparison keeps the first of several equal matches in row
    // order.
    float best = 100.0f;
    for (int j = 0; j < height; ++j)
        for (int k = 0; k < width; ++k) {
            float c[3];
            styleColour(k, j, width, height, brightDesign, c);
            const float d = std::fabs(c[0] - want[0]) + std::fabs(c[1] - want[1]) + std::fabs(c[2] - want[2]);
            if (d < best) {
                best = d;
                *outX = float(k) / float(width);
                *outY = float(j) / float(height);
            }
        }
}

int MP_renderFilmStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                       const unsigned short *const *frames, unsigned int *out, int crossFade)
{
    if (!out || !frames || frameCount < 1)
        return -2;
    for (int k = 0; k < frameCount; ++k)
        if (!frames[k])
            return -2;
    if (frameWidth < 1 || frameHeight < 1 || stripWidth < 1 || stripHeight < 1)
        return 0;
    // Slot width that keeps the frame's aspect ratio: a 1920 x 1080 frame in a strip 90 high is
    // 160 wide.
    int sw = int(float(stripHeight) * float(frameWidth) / float(frameHeight));
    if (sw < 1)
        sw = 1; // a frame thinner than a pixel still gets one column
    const std::size_t slotPixels = std::size_t(sw) * std::size_t(stripHeight);
    auto *strip = static_cast<unsigned short *>(std::malloc(std::size_t(stripWidth) * stripHeight * 6));
    auto *fa = static_cast<unsigned short *>(std::malloc(slotPixels * 6));
    auto *fb = static_cast<unsigned short *>(std::malloc(slotPixels * 6));
    if (!strip || !fa || !fb) {
        std::free(strip);
        std::free(fa);
        std::free(fb);
        return -1;
    }
    const std::size_t stripValues = std::size_t(stripWidth) * stripHeight * 3;
    for (std::size_t i = 0; i < stripValues; ++i)
        strip[i] = 0x2E00;
    // As many whole slots as fit, at least one, spread so that the last ends at the right edge. A
    // strip of 500 with slots of 160 has n = 3 and m = 2, giving x = 0, 170 and 340 with gaps of
    // 10 in the background colour. For n = 1, m stays 1 to avoid a division by zero.
    const int n = std::max(1, stripWidth / sw);
    const int m = n < 3 ? 1 : n - 1;
    for (int i = 0; i < n; ++i) {
        const int x = int(float(i) / float(m) * float(stripWidth - sw));
        if (!crossFade) {
            // The frame is chosen by the slot's left edge: with 30 frames, x = 170 of 500 gives
            // frame 10.
            const int idx = std::min(frameCount - 1, int(float(x) * float(frameCount) / float(stripWidth)));
            scaleRGB48(sw, stripHeight, frames[idx], frameWidth, frameHeight, fa);
        } else {
            // Position between two neighbouring frames. With 2 frames and x = 170 of 500, t is
            // 0.34 and w is 87, so the second frame has 87 parts of 256. A single frame is blended
            // with itself and comes out unchanged.
            const float t = float(std::max(frameCount - 1, 1)) * float(x) / float(stripWidth);
            const int a = std::min(frameCount - 1, int(t)), b = std::min(frameCount - 1, int(t) + 1);
            const int w = int((t - float(a)) * 256.0f);
            scaleRGB48(sw, stripHeight, frames[a], frameWidth, frameHeight, fa);
            scaleRGB48(sw, stripHeight, frames[b], frameWidth, frameHeight, fb);
            for (std::size_t k = 0; k < slotPixels * 3; ++k)
                fa[k] = static_cast<unsigned short>((w * fb[k] + (256 - w) * fa[k]) >> 8);
        }
        for (int y = 0; y < stripHeight; ++y)
            for (int c = 0; c < sw; ++c) {
                const int col = x + c;
                // Needed when one slot is wider than the whole strip; the frame is then cut off at
                // the right.
                if (col < 0 || col >= stripWidth)
                    continue;
                std::memcpy(strip + (std::size_t(y) * stripWidth + col) * 3, fa + (std::size_t(y) * sw + c) * 3, 6);
            }
    }
    // Paints a film edge 7 rows high at the top and bottom. Holes 4 columns wide repeat every 8
    // columns in rows 3 to 5 of the edge; they are skipped here, so the frame shows through them.
    // This must follow the frame copy, which would otherwise overwrite the edge.
    for (int k = 0; k < 7; ++k) {
        for (int rowIndex : {k, stripHeight - 7 + k}) {
            if (rowIndex < 0 || rowIndex >= stripHeight)
                continue;
            for (int col = 0; col < stripWidth; ++col) {
                const bool hole = k >= 3 && k <= 5 && (col & 7) >= 2 && (col & 7) <= 5;
                if (hole)
                    continue;
                unsigned short *p = strip + (std::size_t(rowIndex) * stripWidth + col) * 3;
                p[0] = p[1] = p[2] = 0x2E00;
            }
        }
    }
    MP_convertRGB48ToARGB32(stripWidth, stripHeight, strip, out);
    std::free(strip);
    std::free(fa);
    std::free(fb);
    return 0;
}

// Composes the picker picture in layers, each enabled by its flag and drawn over the ones before.
// The number of points read depends on the flags: one for the marker, two for the line, three for
// the triangle and six for the curve. The colour layer reads five floats.
int MP_renderPositionPicker(int imageWidth, int imageHeight, const unsigned short *image, int outWidth,
                            int outHeight, unsigned int *out, const float *points, int fillRed, int fillGreen,
                            int fillBlue, int fillFlag, int imageFlag, int markerFlag, int lineFlag,
                            int triangleFlag, int curveFlag, int colourFlag, int markerStyle, int channelKind,
                            int diagonalFlag)
{
    if (!out || !points)
        return -2;
    if (outWidth < 1 || outHeight < 1)
        return 0;
    const int W = outWidth, H = outHeight;
    const std::size_t values = std::size_t(W) * std::size_t(H) * 3;
    auto *pic = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(values) * 2));
    // A missing buffer is reported with the same -2 as missing arguments.
    if (!pic)
        return -2;
    // Without a fill or an image nothing else sets every pixel, so the picture has to start out
    // black.
    std::memset(pic, 0, values * 2);
    const float *q = points;
    // Here y runs down from the top, unlike in the spline drawing, which flips it.
    const auto P = [&](int k, float *x, float *y) {
        *x = q[2 * k] * float(W);
        *y = q[2 * k + 1] * float(H);
    };
    const int half = MP_UI_GetPickerPointSize();
    const auto marker = [&](int k) {
        float x, y;
        P(k, &x, &y);
        MP_drawSquareMarkerRGB48(int(x), int(y), W, H, W, half, pic);
    };
    const auto whiteCross = [&]() {
        float x, y;
        P(0, &x, &y);
        MP_drawLineRGB48(pic, W, H, x - 8.0f, y, x + 8.0f, y, 0xFFFF, 0xFFFF, 0xFFFF);
        MP_drawLineRGB48(pic, W, H, x, y - 8.0f, x, y + 8.0f, 0xFFFF, 0xFFFF, 0xFFFF);
    };

    if (fillFlag) {
        for (std::size_t i = 0; i < values; i += 3) {
            pic[i] = static_cast<unsigned short>(fillRed);
            pic[i + 1] = static_cast<unsigned short>(fillGreen);
            pic[i + 2] = static_cast<unsigned short>(fillBlue);
        }
    }
    if (imageFlag && image && imageWidth > 0 && imageHeight > 0)
        scaleRGB48(W, H, image, imageWidth, imageHeight, pic);

    if (markerFlag) {
        MP_drawGridRGB48(pic, W, H, W, 4);
        float x, y;
        P(0, &x, &y);
        if (markerStyle == 1) {
            // Star marker: 64 black spokes fill a disc of radius 9, then 16 yellow spokes go over
            // it. The reverse order would bury the yellow ones.
            for (int k = 0; k < 64; ++k) {
                const float a = float(k) * kChartPi / 32.0f;
                MP_drawLineRGB48(pic, W, H, x + float(int(std::sin(a) * 9.0f)), y + float(int(std::cos(a) * 9.0f)),
                                 x, y, 0, 0, 0);
            }
            for (int k = 0; k < 16; ++k) {
                const float a = float(k) * kChartPi / 8.0f;
                MP_drawLineRGB48(pic, W, H, x + float(int(std::sin(a) * 9.0f)), y + float(int(std::cos(a) * 9.0f)),
                                 x, y, 0xFFFF, 0xFFFF, 0);
            }
        } else if (markerStyle == 0 || markerStyle == 2 || markerStyle == 3) {
            // The scaled preview replaces the whole picture, including the grid just drawn, so the
            // cross and the marker have to come after it. Styles other than 0 to 3 show the grid
            // alone.
            if (markerStyle == 2)
                scaleRGB48(W, H, MP_getPreviewPicture(), MP_PREVIEW_PICTURE_SIZE, MP_PREVIEW_PICTURE_SIZE, pic);
            else if (markerStyle == 3)
                MP_drawLineWideRGB48(pic, W, H, 0.0f, y, float(W), y, kCurveGrey, kCurveGrey, kCurveGrey);
            whiteCross();
            marker(0);
        }
    }
    if (lineFlag) {
        MP_drawGridRGB48(pic, W, H, W, 4);
        float ax, ay, bx, by;
        P(0, &ax, &ay);
        P(1, &bx, &by);
        const float dx = bx - ax, dy = by - ay;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Two equal points have no direction, so only their markers are drawn. Otherwise the line
        // is extended by 1000 pixels at both ends to run on past the points, and walkLine clips
        // the excess.
        if (len > 0.0f) {
            const float ux = dx / len * 1000.0f, uy = dy / len * 1000.0f;
            MP_drawLineWideRGB48(pic, W, H, ax - ux, ay - uy, bx + ux, by + uy, kCurveGrey, kCurveGrey, kCurveGrey);
        }
        marker(0);
        marker(1);
    }
    if (triangleFlag) {
        float x[3], y[3];
        for (int k = 0; k < 3; ++k)
            P(k, &x[k], &y[k]);
        // The index modulo 3 joins the last corner to the first.
        for (int k = 0; k < 3; ++k)
            MP_drawLineRGB48(pic, W, H, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], kCurveGrey, kCurveGrey,
                             kCurveGrey);
        for (int k = 0; k < 3; ++k)
            marker(k);
    }
    if (curveFlag) {
        float table[256];
        // The curve is tabulated once and looked up by the high byte of the luminance, instead of
        // evaluating the spline for each pixel.
        for (int i = 0; i < 256; ++i)
            table[i] = MP_cubicSplineCPU(float(i) / 255.0f, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5],
                                         q[7], q[9], q[11], 1);
        float wr, wg, wb;
        MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
        const int iwr = int(wr * 16384.0f), iwg = int(wg * 16384.0f), iwb = int(wb * 16384.0f);
        for (std::size_t i = 0; i < values; i += 3) {
            const int l = std::min(65535, (iwr * pic[i] + iwg * pic[i + 1] + iwb * pic[i + 2]) >> 14);
            // Shows the effect of the curve on the picture below: 90 % curve value and 10 % plain
            // luminance, scaled to half the range so that the bright curve stands out. Full
            // luminance with a table value of 1 gives 32767.
            const int g = chClamp(int((table[l >> 8] * 0.9f + float(l) / 65535.0f * 0.1f) * 32767.0f), 0, 65535);
            pic[i] = pic[i + 1] = pic[i + 2] = static_cast<unsigned short>(g);
        }
        int tint[3] = {255, 255, 255};
        switch (channelKind) {
        case 1: case 5: tint[0] = 255; tint[1] = 96; tint[2] = 64; break;
        case 2: case 6: tint[0] = 96; tint[1] = 255; tint[2] = 96; break;
        case 3: case 7: tint[0] = 96; tint[1] = 96; tint[2] = 255; break;
        default: break;
        }
        // Kinds 4 to 7 use a squared ramp without tick marks; the others have a linear ramp with
        // ten ticks. At a width of 220 those are at columns 20, 40 and so on up to 200.
        const bool quadratic = channelKind >= 4 && channelKind <= 7;
        for (int y = std::max(0, H - 12); y < H; ++y) {
            const bool separator = y == H - 12;
            for (int x = 0; x < W; ++x) {
                const float f = float(x) / float(W);
                const int n = int((quadratic ? f * f : f) * 65535.0f);
                bool tick = false;
                if (!quadratic)
                    for (int k = 1; k <= 10 && !tick; ++k)
                        tick = x == int(float(k) * float(W) / 11.0f);
                unsigned short *p = px48(pic, W, x, y);
                if (separator || tick) {
                    // The separator and ticks run against the ramp to stay visible: 38911 where
                    // the ramp is black and 6144 where it is full.
                    p[0] = p[1] = p[2] = static_cast<unsigned short>((77823 - n) >> 1);
                } else {
                    for (int c = 0; c < 3; ++c)
                        p[c] = static_cast<unsigned short>(std::min(65535, (tint[c] * n) >> 8));
                }
            }
        }
        if (diagonalFlag)
            MP_drawLineBlendRGB48(pic, W, H, 0.0f, float(H), float(W), 0.0f, 0xFFFF, 0xFFFF, 0xFFFF, 0.4f);
        // Follows the grey conversion, the ramp and the diagonal, because each of these would
        // change or cover the curve and its markers.
        MP_drawSplineCurveRGB48(pic, W, H, W, q, channelKind);
    }
    if (colourFlag) {
        scaleRGB48(W, H, MP_getColorWheelPicture(), MP_COLORWHEEL_PICTURE_SIZE, MP_COLORWHEEL_PICTURE_SIZE, pic);
        // In this mode only the first point is a position; floats 2 to 4 are the picked colour in
        // 0 to 1, not further coordinates.
        const int picked[3] = {chClamp(int(q[2] * 65535.0f), 0, 65535), chClamp(int(q[3] * 65535.0f), 0, 65535),
                               chClamp(int(q[4] * 65535.0f), 0, 65535)};
        const int corners[4][2] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}};
        // Fills a triangle of the picked colour in each corner: pixels whose horizontal and
        // vertical distances to the corner add up to 30 or less. The loop limits keep it inside
        // small pictures.
        for (const auto &corner : corners)
            for (int y = std::max(0, corner[1] - 30); y <= std::min(H - 1, corner[1] + 30); ++y)
                for (int x = std::max(0, corner[0] - 30); x <= std::min(W - 1, corner[0] + 30); ++x)
                    if (std::abs(x - corner[0]) + std::abs(y - corner[1]) <= 30) {
                        unsigned short *p = px48(pic, W, x, y);
                        for (int c = 0; c < 3; ++c)
                            p[c] = static_cast<unsigned short>(picked[c]);
                    }
        whiteCross();
        marker(0);
    }
    MP_convertRGB48ToARGB32(W, H, pic, out);
    return 0;
}
