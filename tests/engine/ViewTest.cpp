/*
 * Renders tiny synthetic 16-bit RGB images through the display functions and compares the
 * resulting ARGB pixels with values worked out by hand from the drawing rules. Most expectations
 * are exact, since the images are flat or simple ramps whose high bytes are easy to follow;
 * tolerances appear where floating-point geometry or a lookup decides the result. The display
 * functions read process-wide settings such as gamma, line colour and the busy flag, so a setting
 * has to be in place before the render call it is meant to affect. Buffers are often prefilled
 * with an odd value to show which pixels a call wrote.
 */
#include "engine/display/MP_view.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ViewTestLocal {

// Opaque grey 0x2E, the same value as grey(0x2E). The crop view, the cleared detail compare and
// the sigmoid preview are all expected to use it as background.
constexpr unsigned int kBg = 0xFF2E2E2Eu;

// Packs opaque ARGB with red in bits 16 to 23. Arguments must lie in 0..255, because a larger
// value would spill into the channel above it.
unsigned int rgb(int r, int g, int b) { return 0xFF000000u | unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b); }
unsigned int grey(int v) { return rgb(v, v, v); }

// Image source with three interleaved 16-bit samples per pixel, rows packed without padding. Pixel
// (x, y) therefore starts at sample (y * w + x) * 3.
struct Img {
    int w, h;
    std::vector<unsigned short> px;
    Img(int w_, int h_, unsigned short v = 0) : w(w_), h(h_), px(std::size_t(w_) * h_ * 3, v) {}
    // Takes ints so that callers can write products like x * 0x2000; each must fit in 16 bits, as
    // the cast keeps just the low half. Coordinates are not range checked.
    void set(int x, int y, int r, int g, int b)
    {
        unsigned short *p = &px[(std::size_t(y) * w + x) * 3];
        p[0] = static_cast<unsigned short>(r);
        p[1] = static_cast<unsigned short>(g);
        p[2] = static_cast<unsigned short>(b);
    }
    const unsigned short *data() const { return px.data(); }
};

class View : public ::testing::Test {
protected:
    // Runs before each test of the fixture. Some tests leave gamma or the line colour changed when
    // they end, so a test that depends on such a value sets it itself before rendering.
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
};

// --- letterbox ------------------------------------------------------------------------

struct RectCase {
    // View size, then image size. The expected edges are fractions of the view, not pixels: a top
    // bar of 6 rows in a 16-row view is 6 / 16.
    int vw, vh, iw, ih;
    float l, t, r, b;
};

TEST_F(View, CompareViewRectLetterboxesWideAndTallImages)
{
    const RectCase cases[] = {
        {16, 16, 32, 8, 0.0f, 6.0f / 16, 1.0f, 10.0f / 16}, // bars above and below: (16 - 4) / 2 rows on top
        {16, 16, 8, 32, 6.0f / 16, 0.0f, 10.0f / 16, 1.0f}, // bars left and right
        {16, 8, 32, 16, 0.0f, 0.0f, 1.0f, 1.0f},            // same aspect: no bars
    };
    for (const RectCase &c : cases) {
        // Minus five is no possible edge, so an output the call fails to write shows up as a
        // mismatch.
        float l = -5, t = -5, r = -5, b = -5;
        EXPECT_EQ(MP_calcCompareViewRect(c.vw, c.vh, c.iw, c.ih, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l);
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(b, c.b);
    }
}

TEST_F(View, GeometryViewRectUsesUnroundedFloatLayout)
{
    float l, t, r, b;
    MP_calcGeometryViewRect(10, 10, 30, 10, &l, &t, &r, &b);
    // sh = 10 * 10 / 30 = 3.333..; top = (10 - sh) / 2
    EXPECT_FLOAT_EQ(l, 0.0f);
    // The exact top is 3.333 / 10 = 0.3333. A layout rounded to whole pixels would give 3 / 10 =
    // 0.3, far outside the tolerance.
    EXPECT_NEAR(t, (10.0f - 10.0f / 3.0f) * 0.5f / 10.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(b, ((10.0f - 10.0f / 3.0f) * 0.5f + 10.0f / 3.0f) / 10.0f, 1e-6f);
}

// --- crop view ------------------------------------------------------------------------

TEST_F(View, CropViewWithLayoutOutputsOnlyComputesTheLayout)
{
    Img img(32, 8, 0x8000);
    std::vector<unsigned int> out(16 * 16, 0x12345678u);
    float l, t, r, b;
    // Passing the four edge pointers turns the call into a layout query: it still returns 1, but
    // the pixel buffer has to keep its fill value.
    EXPECT_EQ(MP_renderCropView(16, 16, out.data(), 32, 8, img.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(t, 6.0f / 16);
    EXPECT_FLOAT_EQ(b, 10.0f / 16);
    for (unsigned int v : out)
        ASSERT_EQ(v, 0x12345678u);
}

TEST_F(View, CropViewFullCropGreysTheAreaBorderAndBarsAreBackground)
{
    // 8 x 4 image in an 8 x 8 view: area rows 2..5; image pixel (x, y) = (x * 0x2000, y * 0x4000, 0x8000).
    Img img(8, 4);
    // The steps are multiples of 0x100, so taking the high byte loses nothing: x * 0x2000 shows as
    // x * 0x20, and the largest, 7 * 0x20 = 0xE0, still fits a byte.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            img.set(x, y, x * 0x2000, y * 0x4000, 0x8000);
    std::vector<unsigned int> out(64, 0);
    EXPECT_EQ(MP_renderCropView(8, 8, out.data(), 8, 4, img.data(), 0, 0, 1, 1), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            unsigned int want;
            if (y < 2 || y >= 6) {
                want = kBg;
            } else {
                const int r = x * 0x20, g = (y - 2) * 0x40, b = 0x80;
                // The crop covers the whole image, so its border is the outermost ring of the
                // image area: columns 0 and 7, rows 2 and 5. Pixels within that ring keep their
                // colour.
                const bool inside = x > 0 && x < 7 && y > 2 && y < 5;
                // Border pixels become a weighted grey, green counting twice, which is then
                // averaged with 32. At (7, 5) the channels are 224, 192 and 128: 736 >> 2 = 184,
                // and (184 + 32) >> 1 = 108.
                want = inside ? rgb(r, g, b) : grey((((r + b + 2 * g) >> 2) + 32) >> 1);
            }
            ASSERT_EQ(out[y * 8 + x], want) << x << "," << y;
        }
}

TEST_F(View, CropViewWithoutImageReportsMinusOne)
{
    std::vector<unsigned int> out(16, 0);
    float l = 0, t = 0, r = 0, b = 0;
    // A null image makes the layout query return 0 and overwrite the edges with -1, so a caller
    // can tell a missing image from a real rectangle, whose edges lie in 0..1.
    EXPECT_EQ(MP_renderCropView(4, 4, out.data(), 4, 4, nullptr, 0, 0, 1, 1, &l, &t, &r, &b), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(b, -1.0f);
}

// --- preview ------------------------------------------------------------------------------

TEST_F(View, PreviewShowLimitsMarksDarkMidAndBright)
{
    Img src(3, 1);
    src.set(0, 0, 8191, 8191, 8191);
    src.set(1, 0, 0x8000, 0x8000, 0x8000);
    src.set(2, 0, 0xE000, 0xE000, 0xE000);
    std::vector<unsigned int> out(3, 0);
    // The flag is process-wide, so it is raised just for this one render and cleared again before
    // the results are checked.
    MP_UI_SetShowLimits(1);
    MP_renderPreviewARGB32(3, 1, 3, 3, 0, 0, 3, 1, src.data(), out.data(), 1);
    MP_UI_SetShowLimits(0);
    // The dark pixel is replaced by magenta and the bright one by yellow, while the mid grey
    // passes through as its high byte.
    EXPECT_EQ(out[0], rgb(255, 0, 255));
    EXPECT_EQ(out[1], grey(0x80));
    EXPECT_EQ(out[2], rgb(255, 255, 0));
}

TEST_F(View, PreviewSamplesRegionNearestWithStridesAndGamma)
{
    // 4 x 2 source, out 2 x 1 with stride 3: columns 0 and 2 of row 1.
    Img src(4, 2);
    // Row 0 stays black, so sampling the wrong row would show as green 0 instead of 0x80.
    for (int x = 0; x < 4; ++x)
        src.set(x, 1, x * 0x4000, 0x8000, 0x1234);
    std::vector<unsigned int> out(3, 7u);
    // The region is columns 0 to 4 of row 1, mapped onto two output pixels. Each output step
    // covers two source columns, so the second pixel reads column 2, whose red is 2 * 0x4000 =
    // 0x8000.
    MP_renderPreviewARGB32(2, 1, 3, 4, 0, 1, 4, 2, src.data(), out.data(), 0);
    EXPECT_EQ(out[0], rgb(0x00, 0x80, 0x12));
    EXPECT_EQ(out[1], rgb(0x80, 0x80, 0x12));
    EXPECT_EQ(out[2], 7u); // beyond the out width, inside the stride
    // Gamma acts as an exponent on the 16-bit value, before the high byte is taken.
    MP_UI_SetGamma(2.0f);
    MP_renderPreviewARGB32(2, 1, 3, 4, 0, 1, 4, 2, src.data(), out.data(), 1);
    // (0x8000 / 65535)^2 x 65535 = 16384.25 -> 16384 -> 0x40
    EXPECT_EQ(out[1], rgb(0x40, 0x40, 0x01)); // blue: (0x1234 / 65535)^2 x 65535 = 331
}

TEST_F(View, WeightMapShowsWeightPlusTwiceTheSignedContrast)
{
    const unsigned short w[2] = {0x4000, 0xFFFF};
    const short c[2] = {0, 0};
    std::vector<unsigned int> out(2, 0);
    MP_renderWeightMapARGB32(2, 1, 2, 2, 0, 0, 2, 1, w, c, out.data());
    // Contrasts are signed, so the entry for contrast 0 sits in the middle of the table, at 32768.
    // Reading it here keeps the expectation tied to the table instead of to a copied number.
    const int s0 = MP_signedContrastTable[32768];
    EXPECT_EQ(out[0], grey(std::min(255, std::max(0, (0x4000 + 2 * s0) >> 8))));
    // Full weight gives 0xFFFF >> 8 = 255, and the clamp stops a positive contrast term from
    // pushing it higher.
    EXPECT_EQ(out[1], grey(255));
}

// --- pixel loupe ------------------------------------------------------------------------

TEST_F(View, PixelLoupeDrawsCellsOutlinesAndFrame)
{
    // 3 x 3 cells of 4 x 4 pixels: W frame, g grey outline, w middle-cell outline, digits cell colours.
    const unsigned int block[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<unsigned int> out(12 * 12, 0);
    MP_renderPixelLoupe(12, 12, 3, 3, block, out.data());
    // Each cell keeps a 2 x 2 core inside a one-pixel outline. The middle cell's white outline
    // replaces the grey one, and the outer frame replaces the outlines along the picture's edge.
    const char *golden[12] = {
        "WWWWWWWWWWWW",
        "W11gg22gg33W",
        "W11gg22gg33W",
        "WggggggggggW",
        "WgggwwwwgggW",
        "W44gw55wg66W",
        "W44gw55wg66W",
        "WgggwwwwgggW",
        "WggggggggggW",
        "W77gg88gg99W",
        "W77gg88gg99W",
        "WWWWWWWWWWWW",
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const char c = golden[y][x];
            // W and w are the same white; two letters are used just to tell the frame from the
            // middle cell in the drawing.
            const unsigned int want = c == 'W' || c == 'w' ? 0xFFFFFFFFu
                                      : c == 'g'           ? grey(0x2E)
                                                           : 0xFF000000u | unsigned(c - '0');
            ASSERT_EQ(out[y * 12 + x], want) << x << "," << y;
        }
}

// --- panorama -------------------------------------------------------------------------------

TEST_F(View, PanoramaCentreLooksAtTheQuarterColumnAndTurnsWithYaw)
{
    // Source 64 x 32: red encodes the column (x 1024), green the row (x 2048).
    Img src(64, 32);
    // The high bytes come out as 4 per column and 8 per row, so an output colour can be read back
    // as a source position.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            src.set(x, y, x * 1024, y * 2048, 0);
    std::vector<unsigned int> out(32 * 32, 0);
    MP_renderPanoramaView(0.0f, 0.0f, 1.0f, 32, 32, 32, 64, 32, src.data(), out.data());
    // Centre ray (0, 0.7, 0): longitude pi/2 -> column 16, latitude 0 -> row 16.
    const unsigned int c = out[16 * 32 + 16];
    // The tolerance of 4 codes is one source column, and the 8 codes for green below are one
    // source row.
    EXPECT_NEAR(int((c >> 16) & 0xFF), 16 * 4, 4);
    EXPECT_NEAR(int((c >> 8) & 0xFF), 16 * 8, 8);
    // Full alpha in the whole picture shows that each output pixel was written, since the buffer
    // started at 0.
    for (unsigned int v : out)
        ASSERT_EQ(v >> 24, 0xFFu);
    // Yaw pi/4 turns the centre ray to longitude 3 pi / 4 -> column 8.
    MP_renderPanoramaView(3.14159265f / 4, 0.0f, 1.0f, 32, 32, 32, 64, 32, src.data(), out.data());
    // The source's 64 columns span a full turn, so pi/4 is 64 / 8 = 8 columns: the centre moves
    // from column 16 to column 8, red 32.
    EXPECT_NEAR(int((out[16 * 32 + 16] >> 16) & 0xFF), 8 * 4, 4);
}

// --- text shadow ------------------------------------------------------------------------------

TEST_F(View, TextShadowDarkensNeighboursByTheirWindowShare)
{
    // 20 x 20 image, 11 x 11 mask at image (0, 0) with one text pixel at (5, 5).
    Img image(20, 20, 0x8000);
    Img mask(11, 11, 0);
    // A red sample of 1 is enough to mark text; the mask is a flag here, not a strength.
    mask.set(5, 5, 1, 0, 0);
    MP_paintTextShadow(image.px.data(), mask.data(), 20, 11, 11, 5, 6, 5, 6, 0, 20, 0, 20);
    const auto at = [&](int x, int y) { return image.px[(std::size_t(y) * 20 + x) * 3]; };
    EXPECT_EQ(at(5, 5), 0x8000);                  // the text pixel itself
    // The window reaches 5 cells each way but is cut at the mask's edge. Around column 4 it would
    // span -1..9, which leaves 10 columns, and all 11 rows fit.
    EXPECT_EQ(at(4, 5), (0x8000 * 253) >> 8);     // window 10 x 11 = 110 cells, 1 text: (int)(109 / 110 x 256)
    EXPECT_EQ(at(5, 4), (0x8000 * 253) >> 8);     // 11 x 10
    // Around row 10 the window would span 5..15; the mask ends at row 10, so 6 rows remain. Fewer
    // cells give the one text pixel a larger share and thus a darker result.
    EXPECT_EQ(at(5, 10), (0x8000 * 252) >> 8);    // 11 x 6 = 66 cells: (int)(65 / 66 x 256)
    EXPECT_EQ(at(15, 15), 0x8000);                // outside the box (text +- 5)
}

// --- compare view and luminance bar ---------------------------------------------------------

TEST_F(View, CompareViewSplitsAtLevelAndUprightLines)
{
    Img a(8, 8, 0x1000), b(8, 8, 0xF000);
    std::vector<unsigned int> out(64, 0);
    // Level line at 0.5: r1 = (int)(7 x 0.5) = 3; rows above it show the first image whole.
    EXPECT_EQ(MP_renderCompareView(8, 8, out.data(), 8, 8, a.data(), b.data(), 0, 0, 0.2f, 0.5f, 0.8f, 0.5f, 0,
                                   0, 1, 0, 1), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(out[y * 8 + x], y < 3 ? grey(0x10) : grey(0xF0)) << x << "," << y;
    // Upright line at 0.5: split column (int)(7 x 0.5) = 3; swapped images.
    MP_renderCompareView(8, 8, out.data(), 8, 8, a.data(), b.data(), 0, 0, 0.5f, 0.1f, 0.5f, 0.9f, 1, 0, 1, 0, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(out[y * 8 + x], x < 3 ? grey(0xF0) : grey(0x10)) << x << "," << y;
}

TEST_F(View, CompareViewHatchesMarkedLuminanceAndGreysWithoutColour)
{
    Img a(4, 4), b(4, 4);
    // Both images are filled alike, so the split line cannot influence the result and just the
    // marking is tested.
    for (int i = 0; i < 16; ++i) {
        a.set(i % 4, i / 4, 0x9000, 0x3000, 0x0000); // L = 0x3000
        b.set(i % 4, i / 4, 0x9000, 0x3000, 0x0000);
    }
    std::vector<unsigned int> out(16, 0);
    // Type 2 between 0.1 and 0.3 marks L = 0x3000; colour flag clear: grey (R + G + B) / 3.
    MP_renderCompareView(4, 4, out.data(), 4, 4, a.data(), b.data(), 0, 0, 0.5f, 0.0f, 0.5f, 1.0f, 0, 0.1f, 0.3f, 2,
                         0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Two crossing diagonals that repeat every 4 pixels. In this 4 x 4 picture they meet
            // at (1, 1) and (3, 3).
            const bool hatch = (x & 3) == (y & 3) || ((x + y) & 3) == 2;
            // On the hatch the channels are inverted before averaging: (111 + 207 + 255) / 3 =
            // 191. Off the hatch the plain average is (144 + 48) / 3 = 64.
            const int v = hatch ? ((255 - 0x90) + (255 - 0x30) + 255) / 3 : (0x90 + 0x30) / 3;
            ASSERT_EQ(out[y * 4 + x], grey(v)) << x << "," << y;
        }
}

TEST_F(View, LuminanceBarMarksLevelsOutsideTheRange)
{
    // Width 256, type 3, low 0.2, high 1.0: levels 0..50 and 255 are marked.
    // Column i has level i x 255 / 256; columns 0..51 have levels 0..50.
    std::vector<unsigned int> out(256 * 6, 0);
    EXPECT_EQ(MP_renderLuminanceBar(256, 6, out.data(), 0.2f, 1.0f, 3, 0), 1);
    // Hatch pixels run against the level so that they stand out at the dark end: level 0 gives
    // 20400 >> 8 = 79, level 47 gives 24912 >> 8 = 97.
    const auto hatch = [](int c) { return grey((c * 176 + (255 - c) * 80) >> 8); };
    EXPECT_EQ(out[0 * 256 + 0], hatch(0));     // 0 mod 6 = phase: on the hatch
    EXPECT_EQ(out[1 * 256 + 0], grey(0));      // row 1: off the hatch
    EXPECT_EQ(out[0 * 256 + 48], hatch(47));   // level 47
    EXPECT_EQ(out[0 * 256 + 54], grey(53));    // level 53 unmarked though on the hatch
    // Column 23 has level 22. The tick averages the inverted level with 48: (233 + 48) >> 1 = 140.
    EXPECT_EQ(out[2 * 256 + 23], grey((303 - 22) >> 1)); // tick column (int)(256 / 11) = 23, off the hatch
    EXPECT_EQ(MP_renderLuminanceBar(256, 6, nullptr, 0.2f, 1.0f, 3, 0), 0);
}

// --- texture thumbnail, sequence frame, detail compare ---------------------------------------

TEST_F(View, TextureThumbnailOfKeyedTextureShowsOnlyTheCheckerboard)
{
    MP_UI_InitTextureSlots();
    ASSERT_EQ(MP_UI_AllocTextureSlot(5, 16, 16, 3, 1), 0);
    unsigned char *tex = MP_UI_GetTextureSlotBuffer(5);
    // Fills the slot with pure magenta, the colour treated as transparent, so the checkerboard
    // behind it has to show through everywhere.
    for (int i = 0; i < 16 * 16; ++i) {
        tex[i * 3] = 255;
        tex[i * 3 + 1] = 0;
        tex[i * 3 + 2] = 255;
    }
    std::vector<unsigned int> out(16 * 16, 0);
    EXPECT_EQ(MP_renderTextureThumbnail(16, 16, out.data(), 5), 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(out[y * 16 + x], grey(((x & 8) != 0) != ((y & 8) != 0) ? 0x4F : 0x2F)) << x << "," << y;
    EXPECT_EQ(MP_renderTextureThumbnail(16, 16, out.data(), 6), 0);    // empty slot
    EXPECT_EQ(MP_renderTextureThumbnail(16, 16, out.data(), 1280), 0); // outside the table
    // Four bytes a pixel cannot be read as 16-bit RGB.
    ASSERT_EQ(MP_UI_AllocTextureSlot(7, 4, 4, 4, 2), 0);
    EXPECT_EQ(MP_renderTextureThumbnail(16, 16, out.data(), 7), 0);
    // Slots are process-wide, so they are released here instead of being left for later tests.
    MP_UI_FreeTextureSlots();
}

TEST_F(View, SequenceFrameWithoutCrossFadeSnapsToOneFrame)
{
    Img a(2, 2, 0x1100), b(2, 2, 0xEE00);
    const std::vector<unsigned short> w(4, 0xFFFF);
    const std::vector<short> c(4, 0);
    std::vector<unsigned int> out(4, 0);
    // Strength 0: the frame colour shows unchanged (mode 1).
    EXPECT_EQ(MP_renderSequenceFrame(2, 2, a.data(), w.data(), c.data(), b.data(), w.data(), c.data(), 2, 2,
                                     out.data(), 0.49f, 0.0f, 1, 0), 0);
    for (unsigned int v : out)
        EXPECT_EQ(v, grey(0x11));
    MP_renderSequenceFrame(2, 2, a.data(), w.data(), c.data(), b.data(), w.data(), c.data(), 2, 2, out.data(), 0.5f,
                           0.0f, 1, 0);
    for (unsigned int v : out)
        EXPECT_EQ(v, grey(0xEE));
    // A missing second image is reported as -2, distinct from the 0 of a successful render.
    EXPECT_EQ(MP_renderSequenceFrame(2, 2, a.data(), w.data(), c.data(), nullptr, w.data(), c.data(), 2, 2,
                                     out.data(), 0.5f, 0.0f, 1, 0), -2);
}

TEST_F(View, DetailCompareCentresASmallImageInAlpha63Black)
{
    // 4 x 4 before/after images in an 8 x 8 picture: rows and columns 2..5 show them.
    Img before(4, 4, 0x4000), after(4, 4, 0xC000);
    std::vector<unsigned int> out(64, 0);
    MP_UI_SetLineColor(0x404040);
    // The picture is split at its middle column 4: columns 2 and 3 come from the first image,
    // column 5 from the second, and column 4 carries the dividing line.
    EXPECT_EQ(MP_renderDetailCompare(out.data(), 8, 8, 8, 0.5f, 0.5f, 4, 4, before.data(), after.data(), 0, 0), 0);
    EXPECT_EQ(out[1 * 8 + 1], 0x3F000000u);       // outside the image
    EXPECT_EQ(out[3 * 8 + 2], grey(0x40));        // before image
    EXPECT_EQ(out[3 * 8 + 5], grey(0xC0));        // after image
    EXPECT_EQ(out[0 * 8 + 3], 0xFF000000u);       // top row halved: black, now opaque
    const int line = 0x40 * 48 / 32;              // line colour variant 2
    // The line colour is 64 * 48 / 32 = 96, mixed half and half with the second image: 48 + 96 =
    // 144. Each half is shifted separately, as the rounding depends on it.
    EXPECT_EQ(out[3 * 8 + 4], grey((line >> 1) + (0xC0 >> 1))); // middle column half-mix
    EXPECT_EQ(MP_renderDetailCompare(nullptr, 8, 8, 8, 0.5f, 0.5f, 4, 4, before.data(), after.data(), 0, 0), -2);
}

TEST_F(View, DetailClearFillsBackgroundWithAMiddleLine)
{
    std::vector<unsigned int> out(4 * 2, 0);
    MP_UI_SetLineColor(0x202020);
    EXPECT_EQ(MP_clearDetailCompare(out.data(), 4, 2, 4), 0);
    const int line = 0x20 * 48 / 32;
    // The line colour becomes 48, so the mix is 24 + 23 = 47, one code above the background's 46.
    // The exact comparison is what makes the line detectable.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out[y * 4 + x], x == 2 ? grey((line >> 1) + (0x2E >> 1)) : kBg);
    EXPECT_EQ(MP_clearDetailCompare(nullptr, 4, 2, 4), -2);
}

// --- super-resolution compare -------------------------------------------------------------------

TEST_F(View, SuReCompareSideBySideWritesTransparentBlackLeftOfTheImage)
{
    Img a(10, 1, 0x2000), b(10, 1, 0xA000);
    // Prefilled with 1 so that the transparent black written left of the image differs from an
    // untouched pixel.
    std::vector<unsigned int> out(10, 1);
    // Filled by position, so the values depend on the member order of the struct. The 2 near the
    // end is the mode, which is changed by name below.
    MP_SuReCompareParams p{a.data(), 10, 1, b.data(), 10, 1, out.data(), 10, 1, 5, 0.0f, -0.2f, 1.0f, 0.8f, 2, 0};
    EXPECT_EQ(MP_renderSuReCompareView(&p), 0);
    // step 0.1: columns 0, 1 (x -0.2, -0.1) and 5, 6 (x -0.2, -0.1 again) lie left of the image.
    EXPECT_EQ(out[0], 0u);
    EXPECT_EQ(out[1], 0u);
    EXPECT_EQ(out[3], grey(0xA0)); // mode 2: image B before the split
    EXPECT_EQ(out[5], 0u);
    EXPECT_EQ(out[8], grey(0x20)); // image A from the split on
    // Mode 1 reverses the sides: image A fills columns 0 to 4 and image B starts at 5. With the
    // edges at 0 and 1 no column falls outside the image.
    p.mode = 1;
    p.left = 0.0f;
    p.right = 1.0f;
    MP_renderSuReCompareView(&p);
    EXPECT_EQ(out[4], grey(0x20));
    EXPECT_EQ(out[5], grey(0xA0));
    p.imageB = nullptr;
    EXPECT_EQ(MP_renderSuReCompareView(&p), -2);
}

// --- colour wheel ------------------------------------------------------------------------------

TEST_F(View, ColorWheelMapsPositionsByHueFromTheTopClockwise)
{
    struct Case {
        float x, y, r, g, b;
    };
    // Saturation is the distance from the centre divided by 0.5, and value is 1 minus saturation,
    // so the wheel darkens outwards. At (0.9, 0.5) s = 0.8 and v = 0.2, giving q = 0.6 * 0.2 =
    // 0.12 and p = 0.2 * 0.2 = 0.04.
    const Case cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},   // centre: white
        {0.5f, 0.1f, 0.2f, 0.04f, 0.04f}, // top, s 0.8: hue 0 (red), v 0.2, p = t = 0.04
        {0.9f, 0.5f, 0.12f, 0.2f, 0.04f}, // right: hue 90, q = (1 - 0.5 s) v
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},   // outside the wheel
    };
    for (const Case &c : cases) {
        float r, g, b;
        MP_colorWheelToRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.x << "," << c.y;
    }
}

TEST_F(View, ColorWheelReverseLookupFindsThePosition)
{
    float x, y;
    // Full red has saturation 1 and value 1, a pair the wheel does not contain, so the lookup can
    // just come close. The checks therefore ask for the red direction, straight up from the
    // centre, not for a point.
    MP_RGBToColorWheel(1.0f, 0.0f, 0.0f, &x, &y);
    EXPECT_NEAR(x, 0.5f, 0.02f);
    EXPECT_LT(y, 0.5f);
    float r, g, b;
    // A colour taken from the wheel itself must lead back to its position, within 1 / 256 on each
    // axis.
    MP_colorWheelToRGB(0.3f, 0.6f, &r, &g, &b);
    MP_RGBToColorWheel(r, g, b, &x, &y);
    EXPECT_NEAR(x, 0.3f, 1.0f / 256);
    EXPECT_NEAR(y, 0.6f, 1.0f / 256);
}

TEST_F(View, ColorWheelReverseLookupWithTheColourTableFindsThePlainPosition)
{
    // Greys, primaries, mixes, wheel colours and values outside 0..1.
    std::vector<std::array<float, 3>> colours = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},
        {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f}, {0.2f, 0.7f, 0.9f}, {1.5f, -0.2f, 0.3f}, {0.25f, 0.5f, 0.75f}};
    // Walks a grid of 7 columns and up to 6 rows over the unit square. Its corners lie outside the
    // wheel and add further blacks, for which many positions match equally well.
    for (int k = 0; k < 40; ++k) {
        float r, g, b;
        MP_colorWheelToRGB(float(k % 7) / 6.0f, float(k / 7) / 5.0f, &r, &g, &b);
        colours.push_back({r, g, b});
    }
    for (const auto &c : colours) {
        float fastX, fastY, plainX, plainY;
        // The same colour is looked up with the fast path and without it. The switch is
        // process-wide and ends up on again, so later tests are not left on the plain path.
        MP_setFastPaths(true);
        MP_RGBToColorWheel(c[0], c[1], c[2], &fastX, &fastY);
        MP_setFastPaths(false);
        MP_RGBToColorWheel(c[0], c[1], c[2], &plainX, &plainY);
        MP_setFastPaths(true);
        // Compared exactly, so the fast path must also pick the same position as the plain search
        // where several are equally near.
        EXPECT_EQ(fastX, plainX) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(fastY, plainY) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST_F(View, ColorWheelPictureHoldsTheWheelIn16Bit)
{
    MP_buildColorWheelPicture();
    const unsigned short *p = MP_getColorWheelPicture();
    float r, g, b;
    MP_colorWheelToRGB(40.0f / 80, 10.0f / 80, &r, &g, &b);
    // The picture is 80 pixels wide with three samples each. Pixel (40, 10) is wheel position
    // (0.5, 0.125): s = 0.75, v = 0.25, so red is about 16383 after truncation.
    const unsigned short *px = p + (10 * 80 + 40) * 3;
    EXPECT_EQ(px[0], static_cast<unsigned short>(r * 65535.0f));
    EXPECT_EQ(px[1], static_cast<unsigned short>(g * 65535.0f));
    EXPECT_EQ(p[0], 0); // corner: outside the wheel
}

// --- brush overlay --------------------------------------------------------------------------------

TEST_F(View, BrushOverlayIsCachedByItsArgumentsAndRebuiltOnChange)
{
    MP_buildBrushOverlay(9, 9, 10, 20, 30, 2.0f);
    const unsigned int *o = MP_getBrushOverlay();
    ASSERT_NE(o, nullptr);
    // (4, 4): d^2 = 0.5, R^2 = 20.25: (255 - 6) >> 3 = 31, x 2 = 62.
    EXPECT_EQ(o[4 * 9 + 4], 62u << 24 | 10u << 16 | 20u << 8 | 30u);
    EXPECT_EQ(o[0], 0u); // outside the circle
    // Plants a marker in the cached buffer. A rebuild would write 0 to this corner, so the
    // marker's survival proves that the next call reused the overlay.
    const_cast<unsigned int *>(o)[0] = 0xDEADBEEF;
    MP_buildBrushOverlay(9, 9, 10, 20, 30, 2.0f);
    EXPECT_EQ(MP_getBrushOverlay()[0], 0xDEADBEEF); // same key: kept
    MP_buildBrushOverlay(9, 9, 10, 20, 30, 1.0f);
    EXPECT_EQ(MP_getBrushOverlay()[0], 0u); // strength changed: rebuilt
    // The falloff of 31 is multiplied by the strength, so halving the strength from 2 to 1 halves
    // the alpha from 62 to 31.
    EXPECT_EQ(MP_getBrushOverlay()[4 * 9 + 4] >> 24, 31u);
    MP_freeBrushOverlay();
    EXPECT_EQ(MP_getBrushOverlay(), nullptr);
}

// --- sigmoid, conversions, grey16 mask rows ----------------------------------------------------------

TEST_F(View, SigmoidPreviewFillsTheRightEdgeAndLeavesTheLeftEmpty)
{
    std::vector<unsigned int> out(16 * 16, 0);
    EXPECT_EQ(MP_renderSigmoidPreview(out.data(), 16, 16, 16, 0.3f), 0);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(out[y * 16 + 15], grey(int(15.0f / 16 * 255))) << y; // y = 1 at the right edge
        const bool gridRow = y == 15 || y == 11 || y == 7 || y == 3 || y == 0;
        // The vertical grid line is dotted and covers even rows, while the horizontal grid lines
        // are solid. Row 1 is therefore background, but row 3 is grid although it is odd.
        EXPECT_EQ(out[y * 16 + 0], (y % 2 == 0 || gridRow) ? 0xFF808080u : kBg) << y; // grid only
    }
    EXPECT_EQ(MP_renderSigmoidPreview(nullptr, 16, 16, 16, 0.3f), -2);
}

TEST_F(View, ConversionsTakeHighBytesAndHonourTheSourceStride)
{
    Img src(3, 2);
    // Low bytes of 0xFF and 0xAA expose any rounding: 0x12FF must become 0x12, and 0x00FF must
    // become 0.
    src.set(0, 0, 0x12FF, 0x3400, 0x56AA);
    src.set(1, 1, 0xFFFF, 0x0100, 0x00FF);
    std::vector<unsigned int> argb(6, 0);
    MP_convertRGB48ToARGB32(3, 2, src.data(), argb.data());
    EXPECT_EQ(argb[0], rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(argb[4], rgb(0xFF, 0x01, 0x00));
    // RGB24 of the left 2 x 2 of the 3-wide source.
    std::vector<unsigned char> rgb24(12, 0);
    // Output rows hold 2 pixels but source rows 3, so pixel (1, 1) is source pixel 4. Stepping by
    // the output width would read pixel 3, which is black.
    MP_convertRGB48ToRGB24(2, 2, 3, 2, src.data(), rgb24.data());
    const unsigned char want[12] = {0x12, 0x34, 0x56, 0, 0, 0, 0, 0, 0, 0xFF, 0x01, 0x00};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rgb24[i], want[i]) << i;
}

TEST_F(View, Grey16MaskRowsMapHighBytesThroughTheTable)
{
    unsigned int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = 0xFF000000u | unsigned(i);
    const unsigned short plane[2 * 4] = {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800};
    unsigned int out[2 * 2] = {0, 0, 0, 0};
    // Columns 1 to 3 and rows 0 to 2, ends excluded, of a plane 4 samples wide. The high bytes
    // there are 2, 3 and 6, 7, written to an output 2 pixels wide.
    MP_Grey16MaskRowsState s{plane, 4, out, 2, 1, 3, 0, 2, table};
    // The worker is called directly with a hand-made job covering both rows. The job holds just a
    // pointer to the state, which must stay alive during the call.
    TaskFuncParams job{};
    job.ystart = 0;
    job.yend = 2;
    job.shared = &s;
    MP_grey16MaskRowsWorker(job);
    EXPECT_EQ(out[0], 0xFF000002u);
    EXPECT_EQ(out[1], 0xFF000003u);
    EXPECT_EQ(out[2], 0xFF000006u);
    EXPECT_EQ(out[3], 0xFF000007u);
}

TEST_F(View, GeometryViewDrawsNothingWhileTheEngineIsBusy)
{
    Img img(4, 4, 0x8000);
    std::vector<unsigned int> out(16, 5u);
    // While the busy flag is set the render returns 0 and leaves the buffer alone. The flag has to
    // be cleared before the next call, or that one would draw nothing either.
    MP_UI_SetCalcBusy(1);
    EXPECT_EQ(MP_renderGeometryView(4, 4, out.data(), 4, 4, img.data(), nullptr, 0, 1.0f), 0);
    MP_UI_SetCalcBusy(0);
    EXPECT_EQ(out[0], 5u);
    EXPECT_EQ(MP_renderGeometryView(4, 4, out.data(), 4, 4, img.data(), nullptr, 0, 1.0f), 1);
    EXPECT_EQ(out[0], grey(0x80));
    // Values that hold no set: the image dimmed to half (opacity 0).
    std::vector<float> values(300, 0.0f); // more than a parameter row holds
    EXPECT_EQ(MP_renderGeometryView(4, 4, out.data(), 4, 4, img.data(), values.data(), 300, 0.0f), 1);
    // Half of 0x8000 is 0x4000, shown as 0x40: (256 * 32768) >> 17 = 64. Without values the same
    // image showed 0x80 above.
    EXPECT_EQ(out[0], grey((256 * 0x8000) >> 17));
}

} // namespace ViewTestLocal
