/*
 * Checks the engine's chart and preview drawing pixel by pixel against values worked out by hand
 * or taken from the engine's own colour mappings. Each test owns its buffer, calls a draw or
 * render function and reads pixels back. Buffers come in two layouts: three 16-bit channels per
 * pixel, held by Pic, and packed 32-bit ARGB in a plain vector. The fixture resets the engine
 * settings before each test, and tests that depend on the picker's point size set it themselves
 * before drawing. Calls that are given a null buffer, image or point list are expected to return
 * -2.
 */
#include "engine/display/MP_charts.h"

#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_statistics.h"
#include "engine/display/MP_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ChartsTestLocal {

// Alpha is fixed at 0xFF. The channels are not clamped, so each must lie in 0..255; 256 for green
// would set the lowest bit of red.
unsigned int rgb(int r, int g, int b) { return 0xFF000000u | unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b); }
unsigned int grey(int v) { return rgb(v, v, v); }

// Rows are packed without padding, so the stride in pixels equals w. Nothing checks coordinates,
// so x must stay below w and y below h.
struct Pic {
    int w, h;
    std::vector<unsigned short> px;
    // The cast comes first so that the whole product is computed in size_t; v fills all three
    // channels alike.
    Pic(int w_, int h_, unsigned short v = 0) : w(w_), h(h_), px(std::size_t(w_) * h_ * 3, v) {}
    // Points at the first of the pixel's three channels, so at(x, y)[2] is the third one.
    const unsigned short *at(int x, int y) const { return &px[(std::size_t(y) * w + x) * 3]; }
    unsigned short *data() { return px.data(); }
};

class Chart : public ::testing::Test {
protected:
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
};

// --- lines, markers, grid ------------------------------------------------------------------------

TEST_F(Chart, LinesStepAtHalfPixelsAndTheArgbFormStopsAtTheHeight)
{
    Pic p(6, 3);
    EXPECT_EQ(MP_drawLineRGB48(p.data(), 6, 3, 0.0f, 1.5f, 4.0f, 1.5f, 1, 2, 3), 0);
    // The end point is exclusive: a line from 0 to 4 sets columns 0 to 3. Channel 2 is compared
    // because it received the last colour argument, 3.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(p.at(x, y)[2], (y == 1 && x < 4) ? 3 : 0) << x << "," << y;
    // Eight pixels long but only two rows high: two steps.
    std::vector<unsigned int> out(8 * 2, 0);
    EXPECT_EQ(MP_drawLineARGB32(out.data(), 8, 8, 2, 0.0f, 0.5f, 8.0f, 0.5f, 255, 0, 0), 0);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(out[x], x < 2 ? rgb(255, 0, 0) : 0u) << x;
    EXPECT_EQ(MP_drawLineARGB32(nullptr, 8, 8, 2, 0, 0, 1, 1, 0, 0, 0), -2);
}

TEST_F(Chart, BlendAndWideLines)
{
    Pic p(5, 5, 1000);
    MP_drawLineBlendRGB48(p.data(), 5, 5, 0.0f, 2.5f, 5.0f, 2.5f, 3000, 3000, 3000, 0.25f);
    EXPECT_EQ(p.at(3, 2)[0], 1500); // 1000 x 0.75 + 3000 x 0.25
    // The row above keeps its background, so the blended line is one pixel high.
    EXPECT_EQ(p.at(3, 1)[0], 1000);
    Pic q(5, 5);
    MP_drawLineWideRGB48(q.data(), 5, 5, 2.0f, 2.5f, 3.0f, 2.5f, 7, 7, 7); // one step at (2, 2)
    // The single step is stamped as a 3 x 3 block around (2, 2), which gives columns and rows 1 to
    // 3.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(q.at(x, y)[1], (x >= 1 && x <= 3 && y >= 1 && y <= 3) ? 7 : 0) << x << "," << y;
}

TEST_F(Chart, SquareMarkerAtTheCornerIsHeldOnePixelInside)
{
    Pic p(5, 5);
    MP_drawSquareMarkerRGB48(0, 0, 5, 5, 5, 1, p.data());
    // Centre (1, 1): outline 0x3FFF without corners, inside 0xFFFF.
    const int o = 0x3FFF, i = 0xFFFF;
    // Indexed [y][x], so the table reads like the picture.
    const int golden[5][5] = {
        {0, o, 0, 0, 0},
        {o, i, o, 0, 0},
        {0, o, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(p.at(x, y)[0], golden[y][x]) << x << "," << y;
    Pic q(5, 5, 0x1000);
    MP_drawSquareMarkerBlendRGB48(2, 2, 5, 5, 5, 1, q.data(), 0.5f);
    // Opacity 0.5 becomes the weight 128 of 256 on both sides: (128 x 65535 + 4096 x 128) >> 8 =
    // 34815, with the half cut off.
    EXPECT_EQ(q.at(2, 2)[0], (128 * 0xFFFF + 0x1000 * 128) >> 8);
    EXPECT_EQ(q.at(1, 1)[0], 0x1000); // corner left out
}

TEST_F(Chart, GridDotsBorderLinesFullAndInnerLinesHalfWay)
{
    Pic p(5, 5);
    MP_drawGridRGB48(p.data(), 5, 5, 5, 2);
    // Lines at rows 4, 2, 0 and columns 0, 2, 4, dotted on even positions.
    // The inner crossing (2, 2) is lifted twice: 24575, then 24575 x 0.5 + 24575.625.
    const int B = 0xBFFF, hh = 36863;
    // Border dots are 0.75 x 65535 = 49151.25, cut to 0xBFFF. An inner line adds half of that,
    // 24575.625, to half of what is already there, so the second pass over (2, 2) gives 36863.125.
    const int golden[5][5] = {
        {B, 0, B, 0, B},
        {0, 0, 0, 0, 0},
        {B, 0, hh, 0, B},
        {0, 0, 0, 0, 0},
        {B, 0, B, 0, B},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(p.at(x, y)[0], golden[y][x]) << x << "," << y;
}

TEST_F(Chart, CurveOutsideTheRangeIsDrawnInWarningColours)
{
    MP_UI_SetPickerPointSize(1);
    // Row is where the curve must show in a picture 20 pixels high: values beyond 0..1 are held at
    // the first or last row, and 0.5 lands on row 10.
    const struct {
        float y;
        int row;
        int r, g, b;
    } cases[] = {
        {1.2f, 0, 52000, 22000, 16000},  // above the top: reddish
        {-0.5f, 19, 16000, 16000, 52000}, // below the bottom: bluish
        {0.5f, 10, 52000, 52000, 52000},
    };
    for (const auto &c : cases) {
        Pic p(20, 20);
        float pts[12];
        // Six x, y pairs with the same y make the curve flat, so its row is known at the sampled
        // column whatever the spline does between points.
        for (int k = 0; k < 6; ++k) {
            pts[2 * k] = 0.0f; // markers kept at the left edge
            pts[2 * k + 1] = c.y;
        }
        EXPECT_EQ(MP_drawSplineCurveRGB48(p.data(), 20, 20, 20, pts, 0), 0);
        // Column 10 is far from the markers at the left edge, so the curve's own colour is read.
        const unsigned short *px = p.at(10, c.row);
        EXPECT_EQ(px[0], c.r) << c.y;
        EXPECT_EQ(px[1], c.g) << c.y;
        EXPECT_EQ(px[2], c.b) << c.y;
    }
    // Red kind halves green and blue.
    Pic p(20, 20);
    const float pts[12] = {0, 0.5f, 0, 0.5f, 0, 0.5f, 0, 0.5f, 0, 0.5f, 0, 0.5f};
    MP_drawSplineCurveRGB48(p.data(), 20, 20, 20, pts, 1);
    EXPECT_EQ(p.at(10, 10)[0], 52000);
    EXPECT_EQ(p.at(10, 10)[1], 26000);
    EXPECT_EQ(MP_drawSplineCurveRGB48(p.data(), 20, 20, 20, nullptr, 0), -2);
}

// --- histogram --------------------------------------------------------------------------------

TEST_F(Chart, HistogramOfBlackFillsOnlyTheFirstColumns)
{
    Pic img(40, 40, 0);
    std::vector<unsigned int> out(60 * 20, 0);
    EXPECT_EQ(MP_renderHistogram(img.data(), out.data(), 60, 40, 40, 60, 20, 1, 0, 0, 0, 0, 0), 0);
    // Bins 0 and 1 exceed the scale (end bins left out of it): full height.
    // Column 1 is grey (int)(1 / 60 x 255) = 4 all the way; column 0 is the
    // left grid line (dotted on even rows, and the bottom grid row) over grey 0.
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(out[y * 60 + 1], grey(4)) << y;
        EXPECT_EQ(out[y * 60 + 0], (y % 2 == 0 || y == 19) ? 0xFF606060u : grey(0)) << y;
    }
    // Right of the filled columns there may be background or grid but no bar; the check accepts
    // either colour and does not fix where the grid lies.
    for (int y = 0; y < 20; ++y)
        for (int x = 2; x < 60; ++x) {
            const unsigned int v = out[y * 60 + x];
            ASSERT_TRUE(v == 0xFF202020u || v == 0xFF606060u) << x << "," << y;
        }
}

TEST_F(Chart, CumulativeHistogramReachesTheTopAtTheRightEnd)
{
    Pic img(64, 64);
    // A horizontal ramp that is equal in all channels; the largest value, 63 x 1000, still fits in
    // 16 bits.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                img.px[(std::size_t(y) * 64 + x) * 3 + c] = static_cast<unsigned short>(x * 1000);
    std::vector<unsigned int> out(60 * 20, 0);
    // The second last argument switches to the cumulative form; it is 0 in the test above.
    EXPECT_EQ(MP_renderHistogram(img.data(), out.data(), 60, 64, 64, 60, 20, 1, 0, 0, 0, 1, 0), 0);
    // Row 0 is the top, so finding the bar's grey here means full height. The grey follows the
    // column: 59 / 60 x 255 = 250.75, cut to 250.
    EXPECT_EQ(out[0 * 60 + 59], grey(int(59.0f / 60 * 255)));
}

TEST_F(Chart, HistogramWithoutImageLeavesTheEmptyGrid)
{
    std::vector<unsigned int> out(10 * 10, 0);
    // The call fails for want of an image but still paints the output, which the pixel checks
    // below rely on.
    EXPECT_EQ(MP_renderHistogram(nullptr, out.data(), 10, 4, 4, 10, 10, 1, 1, 1, 1, 0, 1), -2);
    // Full grid every 2 pixels: rows 9, 7, 5, 3, 1 and columns 0, 2, 4, 6, 8, dotted.
    EXPECT_EQ(out[9 * 10 + 0], 0xFF606060u);
    EXPECT_EQ(out[9 * 10 + 1], 0xFF202020u);
    EXPECT_EQ(out[2 * 10 + 4], 0xFF606060u); // column 4, even row
    EXPECT_EQ(out[1 * 10 + 3], 0xFF202020u); // row 1, odd column
    EXPECT_EQ(MP_renderHistogram(nullptr, nullptr, 10, 4, 4, 10, 10, 1, 1, 1, 1, 0, 1), -2);
}

// --- option previews, scales and fields ---------------------------------------------------------------

TEST_F(Chart, PowerCurveAndKernelShapePreviews)
{
    std::vector<unsigned int> out(16, 0);
    EXPECT_EQ(MP_renderPowerCurvePreview(out.data(), 4, 4, 4, 1.0f), 0);
    const unsigned int d = 0xFF2E2E2Eu;
    // With exponent 1, column x is filled x rows high from the bottom, in grey (int)(x / 4 x 255):
    // 63, 127 and 191. Column 0 has no height and stays background.
    const unsigned int golden[16] = {
        d, d, d, d,
        d, d, d, grey(191),
        d, d, grey(127), grey(191),
        d, grey(63), grey(127), grey(191),
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(out[i], golden[i]) << i;

    // Exponent 2 is a circle: row 0 has t = 1 and no width; the middle row and column are white.
    std::vector<unsigned int> k(8 * 8, 0);
    EXPECT_EQ(MP_renderKernelShapePreview(k.data(), 8, 8, 8, 2.0f), 0);
    EXPECT_EQ(k[0 * 8 + 2], d);
    EXPECT_EQ(k[0 * 8 + 4], 0xFFFFFFFFu);   // middle column
    EXPECT_EQ(k[4 * 8 + 0], 0xFFFFFFFFu);   // middle row
    // A half-width d fills columns 4 - d up to but not including 4 + d, so d = 4 gives 0..7.
    EXPECT_EQ(k[4 * 8 + 7], 0xFFFFFFFFu);   // full width at t = 0: columns 0..7
    EXPECT_EQ(k[3 * 8 + 0], d);             // t = 0.25: d = (int)(4 x 0.75) = 3, columns 1..6
    EXPECT_EQ(k[3 * 8 + 1], 0xFFFFFFFFu);
    EXPECT_EQ(k[3 * 8 + 7], d);
    EXPECT_EQ(MP_renderKernelShapePreview(nullptr, 8, 8, 8, 2.0f), -2);
}

TEST_F(Chart, ColourTemperatureScaleInvertsTheMarkerColumn)
{
    std::vector<unsigned int> out(10 * 2, 0);
    const float k = MP_renderColorTemperatureScale(out.data(), 10, 2, 10, 3000.0f, 8000.0f, 0.0f);
    EXPECT_FLOAT_EQ(k, 3000.0f);
    float r, g, b;
    MP_kelvinToRGBGains(3000.0f, &r, &g, &b);
    // Clamping is needed because rgb() does none: a gain above 1 makes 1 - r negative, which would
    // spill over the other channels.
    const auto to8 = [](float v) { return std::min(255, std::max(0, int(255.0f * v))); };
    EXPECT_EQ(out[0], rgb(to8(1 - r), to8(1 - g), to8(1 - b)));
    EXPECT_EQ(out[10], out[0]); // all rows alike
    // Column 1 of 10 stands for 3000 + 0.1 x 5000 = 3500. Away from the marker each gain is
    // averaged with 0.3 instead of being inverted.
    MP_kelvinToRGBGains(3000.0f + 0.1f * 5000.0f, &r, &g, &b);
    EXPECT_EQ(out[1], rgb(to8((r + 0.3f) / 2), to8((g + 0.3f) / 2), to8((b + 0.3f) / 2)));
    EXPECT_EQ(MP_renderColorTemperatureScale(nullptr, 10, 2, 10, 3000.0f, 8000.0f, 0.0f), -2.0f);
}

TEST_F(Chart, StyleColourFieldAndItsPositionFinder)
{
    std::vector<unsigned int> out(60 * 20, 0);
    // Marker at (0, 0), normal design: levels 100, 54, 54 of 256 x 255 -> 99, 53, 53.
    EXPECT_EQ(MP_renderStyleColorField(out.data(), 60, 20, 60, 0.0f, 0.0f, 0), 0x633535);
    EXPECT_EQ(out[3 * 60 + 3], grey(int(255 * 0.1f)));  // marker ring
    EXPECT_EQ(out[1 * 60 + 1], grey(int(255 * 0.9f)));  // marker inside
    EXPECT_EQ(MP_renderStyleColorField(out.data(), 60, 20, 60, 1.5f, 0.0f, 0), 0x5F5F5F);
    const int colour = MP_renderStyleColorField(out.data(), 60, 20, 60, 0.3f, 0.25f, 0);
    // Starting at -1 makes the checks fail if the finder leaves its outputs unwritten.
    float x = -1, y = -1;
    // Round trip: the colour taken at (0.3, 0.25) must lead back there within two pixels, 2 / 60
    // across and 2 / 20 down. Both calls pass the same last argument, 0.
    MP_findStyleColorPosition(60, 20, colour, 0, &x, &y);
    EXPECT_NEAR(x, 0.3f, 2.0f / 60);
    EXPECT_NEAR(y, 0.25f, 2.0f / 20);
    // A field without height cannot be searched, so the finder answers with the middle.
    MP_findStyleColorPosition(60, 0, colour, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
}

TEST_F(Chart, ColourWheelsFollowTheWheelMapping)
{
    std::vector<unsigned int> out(16 * 16, 0);
    EXPECT_EQ(MP_renderColorWheel(out.data(), 16, 16, 16), 0);
    float r, g, b;
    // The wheel is sampled at x / width and y / height without a half-pixel shift, so pixel (8, 2)
    // maps to (0.5, 0.125).
    MP_colorWheelToRGB(8.0f / 16, 2.0f / 16, &r, &g, &b);
    EXPECT_EQ(out[2 * 16 + 8], rgb(int(255 * r), int(255 * g), int(255 * b)));
    EXPECT_EQ(MP_renderColorWheelLuminance(out.data(), 16, 16, 16, 0.25f, 0.5f, 0.25f), 0);
    EXPECT_EQ(out[2 * 16 + 8], grey(int((r * 0.25f + g * 0.5f + b * 0.25f) * 255)));
    // Opaque black differs from the vector's initial 0, so this also shows that pixels outside the
    // wheel are written.
    EXPECT_EQ(out[0], grey(0)); // outside the wheel
}

// --- film strip and position picker -----------------------------------------------------------------

TEST_F(Chart, FilmStripNarrowerThanOneSlotShowsOneSlotWithPerforation)
{
    Pic frame(16, 16);
    // Every pixel gets its own value: x x 16 + y runs from 0 to 255 and sits in the high byte, so
    // the 8-bit grey in the output tells which frame pixel it came from.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c)
                frame.px[(std::size_t(y) * 16 + x) * 3 + c] = static_cast<unsigned short>((x * 16 + y) << 8);
    const unsigned short *frames[1] = {frame.data()};
    std::vector<unsigned int> out(4 * 16, 0);
    EXPECT_EQ(MP_renderFilmStrip(16, 16, 4, 16, 1, frames, out.data(), 0), 0);
    const unsigned int film = grey(0x2E);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x) {
            // k is the row inside a film band: rows 0..6 at the top and 9..15 at the bottom, with
            // -1 for picture rows 7 and 8. Row 12 gives k = 3, the first row of a hole.
            const int k = y < 7 ? y : (y >= 9 ? y - 9 : -1);
            // Holes repeat every 8 columns and cover columns 2..5 of each period; at a width of 4
            // just columns 2 and 3 show. The frame is visible through them.
            const bool hole = k >= 3 && k <= 5 && (x & 7) >= 2 && (x & 7) <= 5;
            const unsigned int want = (k >= 0 && !hole) ? film : grey(x * 16 + y);
            ASSERT_EQ(out[y * 4 + x], want) << x << "," << y;
        }
    EXPECT_EQ(MP_renderFilmStrip(16, 16, 4, 16, 1, nullptr, out.data(), 0), -2);
}

TEST_F(Chart, PositionPickerColourModeMarksTheCornersInThePickedColour)
{
    MP_buildColorWheelPicture();
    MP_UI_SetPickerPointSize(2);
    // Point 0 in the middle; picked colour red 1, green 0.5, blue 0.
    const float pts[12] = {0.5f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0};
    std::vector<unsigned int> out(80 * 80, 0);
    // The flags are easy to miscount: colour mode is the tenth argument after pts, while the curve
    // test below sets the ninth and twelfth.
    EXPECT_EQ(MP_renderPositionPicker(0, 0, nullptr, 80, 80, out.data(), pts, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0),
              0);
    // Green 0.5 x 255 = 127.5 is cut to 0x7F.
    const unsigned int picked = rgb(255, 0x7F, 0);
    EXPECT_EQ(out[0], picked);
    EXPECT_EQ(out[79], picked);
    EXPECT_EQ(out[79 * 80 + 79], picked);
    // Distance is counted from the picture's corner, not from the picked point.
    EXPECT_EQ(out[15 * 80 + 15], picked);      // |dx| + |dy| = 30
    EXPECT_NE(out[16 * 80 + 15], picked);      // 31: outside the diamond
    EXPECT_EQ(out[40 * 80 + 40], 0xFFFFFFFFu); // square marker's inside at P(0)
    EXPECT_EQ(out[40 * 80 + 46], 0xFFFFFFFFu); // white cross arm
    EXPECT_EQ(MP_renderPositionPicker(0, 0, nullptr, 80, 80, nullptr, pts, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0), -2);
}

TEST_F(Chart, PositionPickerCurveModeDrawsTheRampBar)
{
    MP_UI_SetPickerPointSize(1);
    const float pts[12] = {0, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1, 0.5f};
    std::vector<unsigned int> out(44 * 40, 0);
    EXPECT_EQ(MP_renderPositionPicker(0, 0, nullptr, 44, 40, out.data(), pts, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0),
              0);
    // Red kind: ramp row pixel (x, 35) = (255 N >> 8, 96 N >> 8, 64 N >> 8) with N = x / 44 x 65535.
    const int x = 30;
    const int n = int(float(x) / 44.0f * 65535.0f);
    // For x = 30, N is 44682. The first shift divides the channel product by 256 and the second
    // reduces 16 bits to 8, giving (173, 65, 43).
    EXPECT_EQ(out[35 * 44 + x], rgb(((255 * n) >> 8) >> 8, ((96 * n) >> 8) >> 8, ((64 * n) >> 8) >> 8));
    // Tick column (int)(4 x 44 / 11) = 16 and the separator row 28 are grey (77823 - N) >> 1.
    const int n16 = int(16.0f / 44.0f * 65535.0f);
    // N is 23830 here, so the grey is 26996 >> 8 = 105. It falls as the ramp brightens: at x = 30
    // the separator has 64.
    EXPECT_EQ(out[35 * 44 + 16], grey(((77823 - n16) >> 1) >> 8));
    EXPECT_EQ(out[28 * 44 + x], grey(((77823 - n) >> 1) >> 8));
}

} // namespace ChartsTestLocal
