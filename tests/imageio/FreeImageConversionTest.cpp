#include "imageio/MP_freeimage.h"
#include "imageio/MP_noise.h"

#include "engine/settings/MP_limits.h"
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <memory>
#include <random>
#include <vector>

namespace FreeImageTestLocal {

// unique_ptr does not call its deleter for a null pointer, so a failed allocation simply leaves an
// empty Bitmap that ASSERT_TRUE can catch.
struct BitmapDeleter {
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// bpp counts for FIT_BITMAP only; FreeImage derives the depth of the other types from the type
// itself, so the default 8 does no harm to FIT_RGBF or FIT_RGB16. An 8-bit bitmap starts with a
// grey ramp as its palette.
Bitmap make(FREE_IMAGE_TYPE type, int w, int h, int bpp = 8)
{
    return Bitmap(FreeImage_AllocateT(type, w, h, bpp));
}

// s counts from the bottom of the picture. T is not checked against the bitmap's type, so the
// caller must name the matching pixel struct. The pointer goes into the bitmap's own memory and is
// valid only while b lives.
template <typename T>
T *line(const Bitmap &b, int s)
{
    return reinterpret_cast<T *>(FreeImage_GetScanLine(b.get(), s));
}

class ImageIO : public ::testing::Test {
protected:
    // The first argument is the thread count, which the thumbnail test varies and then leaves at
    // its last value; setting it here gives each test the same start.
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
};

// --- into RGB48 --------------------------------------------------------------------------------------

TEST_F(ImageIO, Rgb16BitmapIsFlippedIntoTopDownRows)
{
    // Scan line 0 (the bottom row) red, scan line 1 blue.
    Bitmap b = make(FIT_RGB16, 2, 2);
    ASSERT_TRUE(b);
    for (int x = 0; x < 2; ++x) {
        FIRGB16 *l0 = line<FIRGB16>(b, 0), *l1 = line<FIRGB16>(b, 1);
        l0[x] = FIRGB16{0xFFFF, 0, 0};
        l1[x] = FIRGB16{0, 0, 0xFFFF};
    }
    // The filler 7 occurs nowhere in the expected result, so a sample left unwritten would show.
    std::vector<unsigned short> out(12, 7);
    ASSERT_EQ(MP_convertFiBitmapRGB16ToRGB48(2, 2, b.get(), int(FreeImage_GetPitch(b.get())), out.data()), 0);
    const std::vector<unsigned short> want = {0, 0, 0xFFFF, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0xFFFF, 0, 0};
    EXPECT_EQ(out, want);
}

// Two error codes are told apart: -2 for a null bitmap or one of the wrong type, -7 for a size or
// pitch that is not the bitmap's.
TEST_F(ImageIO, WrongTypeSizeOrPitchIsAnErrorAndWritesNothing)
{
    Bitmap rgb16 = make(FIT_RGB16, 2, 2);
    Bitmap rgbf = make(FIT_RGBF, 2, 2);
    Bitmap grey = make(FIT_BITMAP, 2, 2, 8);
    const int pitch16 = int(FreeImage_GetPitch(rgb16.get()));
    std::vector<unsigned short> out(12, 7);
    // The pitch is wrong here too (12 bytes passed, 24 in an RGBF row of two pixels), so -2 also
    // shows that the type is judged before the pitch.
    EXPECT_EQ(MP_convertFiBitmapRGB16ToRGB48(2, 2, rgbf.get(), pitch16, out.data()), -2);
    EXPECT_EQ(MP_convertFiBitmapRGB16ToRGB48(3, 2, rgb16.get(), pitch16, out.data()), -7);
    EXPECT_EQ(MP_convertFiBitmapRGB16ToRGB48(2, 2, rgb16.get(), pitch16 + 4, out.data()), -7);
    EXPECT_EQ(MP_convertFiBitmapRGB16ToRGB48(2, 2, nullptr, pitch16, out.data()), -2);
    EXPECT_EQ(MP_convertFiBitmap8BitToRGB48(2, 2, grey.get(), 0, out.data()), -2); // 8 bits: not 24 or 32
    EXPECT_EQ(MP_convertFiBitmapRGBFToRGB48(2, 2, rgb16.get(), pitch16, out.data()), -2);
    EXPECT_EQ(MP_convertRGB48ToFiBitmapRGBF(2, 2, rgb16.get(), out.data()), -2);
    // Three rows would need 18 samples and the buffer has 12, so the size has to be refused before
    // any pixel is read.
    EXPECT_EQ(MP_convertRGB48ToFiBitmapRGBF(2, 3, rgbf.get(), out.data()), -7);
    for (unsigned short v : out)
        ASSERT_EQ(v, 7);
    // Types the generic conversion cannot handle.
    for (const auto &bad : {make(FIT_COMPLEX, 2, 2), make(FIT_FLOAT, 2, 2), make(FIT_BITMAP, 2, 2, 1),
                            make(FIT_BITMAP, 2, 2, 16)}) {
        ASSERT_TRUE(bad);
        // Both directions must refuse the bitmap. In the second call the buffer is the source, so
        // the sevens checked below still stand for untouched output.
        EXPECT_EQ(MP_convertFiBitmapToRGB48(bad.get(), out.data()), -2);
        EXPECT_EQ(MP_convertRGB48ToFiBitmap(out.data(), bad.get()), -2);
    }
    for (unsigned short v : out)
        ASSERT_EQ(v, 7);
}

TEST_F(ImageIO, EightBitBitmapsGiveHighBytes)
{
    for (int bpp : {24, 32}) {
        Bitmap b = make(FIT_BITMAP, 3, 1, bpp);
        ASSERT_TRUE(b);
        BYTE *p = line<BYTE>(b, 0);
        const int n = bpp / 8;
        for (int x = 0; x < 3; ++x) {
            // The FI_RGBA_ offsets hide whether the platform stores blue or red first, so the same
            // code fills both orders.
            p[x * n + FI_RGBA_RED] = BYTE(10 + x);
            p[x * n + FI_RGBA_GREEN] = BYTE(100 + x);
            p[x * n + FI_RGBA_BLUE] = BYTE(200 + x);
        }
        std::vector<unsigned short> out(9, 0);
        // A pitch of 0 is accepted by the 8-bit conversion, although the row really takes 12
        // bytes; the 16-bit and float calls in these tests pass the true pitch.
        ASSERT_EQ(MP_convertFiBitmap8BitToRGB48(3, 1, b.get(), 0, out.data()), 0) << bpp;
        for (int x = 0; x < 3; ++x) {
            // The byte becomes the high byte and the low byte stays 0: 10 gives 2560, not the 2570
            // that repeating the byte would give.
            EXPECT_EQ(out[x * 3], (10 + x) << 8) << bpp;
            EXPECT_EQ(out[x * 3 + 1], (100 + x) << 8) << bpp;
            EXPECT_EQ(out[x * 3 + 2], (200 + x) << 8) << bpp;
        }
    }
}

TEST_F(ImageIO, FloatBitmapIsStretchedOverItsRangeAndNegativesCleared)
{
    MP_UI_SetGamma(2.0f);
    // Values -1, 0, 0.5: min 0, max 0.5, add 0 -> 0, 0, 65535.
    Bitmap b = make(FIT_RGBF, 1, 1);
    *line<FIRGBF>(b, 0) = FIRGBF{-1.0f, 0.0f, 0.5f};
    std::vector<unsigned short> out(3, 7);
    ASSERT_EQ(MP_convertFiBitmapRGBFToRGB48(1, 1, b.get(), int(FreeImage_GetPitch(b.get())), out.data()), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 65535);
    // The negative is cleared in the bitmap itself: the conversion changes its source, so a caller
    // cannot count on the old float values afterwards.
    EXPECT_EQ(line<FIRGBF>(b, 0)->red, 0.0f);

    // Constant 3.0: the range widens to 0.001 and every value becomes 0.
    Bitmap c = make(FIT_RGBF, 2, 1);
    for (int x = 0; x < 2; ++x)
        line<FIRGBF>(c, 0)[x] = FIRGBF{3.0f, 3.0f, 3.0f};
    std::vector<unsigned short> out2(6, 7);
    // This goes through the generic entry, which must pick the float conversion from the bitmap's
    // type and reach the same stretch.
    ASSERT_EQ(MP_convertFiBitmapToRGB48(c.get(), out2.data()), 0);
    for (unsigned short v : out2)
        EXPECT_EQ(v, 0);

    // Range e: add = ln(ln(e) + 1) = ln 2, exponent 1 / (gamma + ln 2).
    const float e1 = float(std::exp(1.0));
    Bitmap d = make(FIT_RGBF, 1, 1);
    *line<FIRGBF>(d, 0) = FIRGBF{0.0f, e1 * 0.5f, e1};
    ASSERT_EQ(MP_convertFiBitmapRGBFToRGB48(1, 1, d.get(), int(FreeImage_GetPitch(d.get())), out.data()), 0);
    // Worked out: 0.5 to the power 1 / 2.693 is about 0.773, so the middle sample lands near
    // 50664. The tolerance of 2 leaves room for float rounding.
    const float want = std::pow(0.5f, 1.0f / (2.0f + float(std::log(2.0)))) * 65535.0f;
    EXPECT_NEAR(out[1], want, 2.0f);
    EXPECT_EQ(out[2], 65535);
}

// --- out of RGB48 ---------------------------------------------------------------------------------------

TEST_F(ImageIO, Rgb48AndFloatImagesGoIntoRgbfWithGamma)
{
    MP_UI_SetGamma(2.0f);
    const unsigned short src[6] = {0, 32768, 65535, 65535, 65535, 65535}; // top row, bottom row
    Bitmap b = make(FIT_RGBF, 1, 2);
    ASSERT_EQ(MP_convertRGB48ToFiBitmapRGBF(1, 2, b.get(), src), 0);
    const FIRGBF top = *line<FIRGBF>(b, 1), bottom = *line<FIRGBF>(b, 0);
    EXPECT_EQ(top.red, 0.0f);
    // 32768 / 65535 is just over one half, and its square just over 0.25, hence a tolerance
    // instead of equality.
    EXPECT_NEAR(top.green, 0.25f, 1e-4f);
    EXPECT_EQ(top.blue, 1.0f);
    EXPECT_EQ(bottom.green, 1.0f);

    // Float input is raised to the gamma without being cut at 1: 0.5 becomes 0.25 and 2.0 becomes
    // 4.0.
    const float fsrc[6] = {0.5f, 2.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    ASSERT_EQ(MP_convertRGBFloatToFiBitmapRGBF(1, 2, b.get(), fsrc), 0);
    EXPECT_FLOAT_EQ(line<FIRGBF>(b, 1)->red, 0.25f);
    EXPECT_FLOAT_EQ(line<FIRGBF>(b, 1)->green, 4.0f);
}

TEST_F(ImageIO, EveryColourTypeRoundTripsThroughRgb48)
{
    // A 3 x 2 image with distinct channels; the 8-bit types keep high bytes only.
    std::vector<unsigned short> src(18);
    // The largest sample is 17 * 3000 + 256 = 51256, so nothing wraps. The low bytes are mostly
    // not 0, which lets the 8-bit cases show their loss: sample 1 is 0x0CB8 and comes back as
    // 0x0C00.
    for (int i = 0; i < 18; ++i)
        src[i] = static_cast<unsigned short>(i * 3000 + 0x100);
    const struct {
        FREE_IMAGE_TYPE type;
        int bpp;
        bool eightBit;
    } cases[] = {{FIT_RGB16, 48, false}, {FIT_RGBA16, 64, false}, {FIT_BITMAP, 24, true}, {FIT_BITMAP, 32, true}};
    for (const auto &c : cases) {
        Bitmap b = make(c.type, 3, 2, c.bpp);
        ASSERT_TRUE(b);
        ASSERT_EQ(MP_convertRGB48ToFiBitmap(src.data(), b.get()), 0) << c.type << "/" << c.bpp;
        std::vector<unsigned short> back(18, 7);
        ASSERT_EQ(MP_convertFiBitmapToRGB48(b.get(), back.data()), 0);
        for (int i = 0; i < 18; ++i)
            ASSERT_EQ(back[i], c.eightBit ? (src[i] & 0xFF00) : src[i]) << c.type << "/" << c.bpp << " " << i;
    }
    // Alpha is written opaque.
    Bitmap rgba = make(FIT_RGBA16, 3, 2);
    MP_convertRGB48ToFiBitmap(src.data(), rgba.get());
    EXPECT_EQ(line<FIRGBA16>(rgba, 0)->alpha, 65535);
    Bitmap bgra = make(FIT_BITMAP, 3, 2, 32);
    MP_convertRGB48ToFiBitmap(src.data(), bgra.get());
    EXPECT_EQ(line<BYTE>(bgra, 1)[FI_RGBA_ALPHA], 255);
    // Float types through the gamma rule and back through the range stretch.
    MP_UI_SetGamma(1.0f);
    for (FREE_IMAGE_TYPE t : {FIT_RGBF, FIT_RGBAF}) {
        Bitmap f = make(t, 3, 2);
        ASSERT_EQ(MP_convertRGB48ToFiBitmap(src.data(), f.get()), 0);
        std::vector<unsigned short> back(18, 7);
        ASSERT_EQ(MP_convertFiBitmapToRGB48(f.get(), back.data()), 0);
        // Stretch of min..max (0x100 .. 51256 of 65535) back to 0..65535.
        EXPECT_EQ(back[0], 0);
        EXPECT_EQ(back[17], 65535);
        // With gamma 1 and a range of about 0.78 nothing is added to the exponent's divisor, so
        // the stretch is linear: (27256 - 256) / (51256 - 256) * 65535 = 34695.
        const float want = float(src[9] - src[0]) / float(src[17] - src[0]) * 65535.0f;
        EXPECT_NEAR(back[9], want, 3.0f) << t;
    }
}

TEST_F(ImageIO, GreyBitmapsReadThroughAndWriteLuminance)
{
    // In 14-bit fixed point these weights are 4096, 8192 and 4096. They add up to 16384, so white
    // keeps its full value.
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    // 16-bit grey: every channel takes the sample.
    Bitmap g16 = make(FIT_UINT16, 2, 1);
    line<unsigned short>(g16, 0)[0] = 1234;
    line<unsigned short>(g16, 0)[1] = 65535;
    std::vector<unsigned short> out(6, 0);
    ASSERT_EQ(MP_convertFiBitmapToRGB48(g16.get(), out.data()), 0);
    EXPECT_EQ(out, (std::vector<unsigned short>{1234, 1234, 1234, 65535, 65535, 65535}));
    // 8-bit: through the palette (a colour palette entry too).
    Bitmap g8 = make(FIT_BITMAP, 2, 1, 8);
    RGBQUAD *pal = FreeImage_GetPalette(g8.get());
    pal[5] = RGBQUAD{30, 20, 10, 0}; // blue, green, red, reserved
    line<BYTE>(g8, 0)[0] = 5;
    // Entry 200 was not touched and still holds the default grey, so this pixel checks the plain
    // ramp beside the coloured entry.
    line<BYTE>(g8, 0)[1] = 200;
    ASSERT_EQ(MP_convertFiBitmapToRGB48(g8.get(), out.data()), 0);
    EXPECT_EQ(out, (std::vector<unsigned short>{10 << 8, 20 << 8, 30 << 8, 200 << 8, 200 << 8, 200 << 8}));
    // Writing grey: (R 4096 + G 8192 + B 4096) >> 14.
    const unsigned short src[6] = {0x8000, 0x4000, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF};
    ASSERT_EQ(MP_convertRGB48ToFiBitmap(src, g16.get()), 0);
    // 0x8000 * 4096 and 0x4000 * 8192 are both 2^27; their sum 2^28 shifted right by 14 is 0x4000.
    // The 8-bit bitmap below keeps the high byte of it, 0x40.
    EXPECT_EQ(line<unsigned short>(g16, 0)[0], 0x4000);
    EXPECT_EQ(line<unsigned short>(g16, 0)[1], 0xFFFF);
    ASSERT_EQ(MP_convertRGB48ToFiBitmap(src, g8.get()), 0);
    EXPECT_EQ(line<BYTE>(g8, 0)[0], 0x40);
    // Entry 5 had red 10 from above. Without a new ramp the written index would be read back
    // through the old colours.
    EXPECT_EQ(FreeImage_GetPalette(g8.get())[5].rgbRed, 5); // the palette became a grey ramp
}

// --- noise estimate and accumulation -------------------------------------------------------------------------

std::vector<unsigned short> image(int w, int h, unsigned short (*f)(int, int))
{
    // f gets no channel, so the three samples of a pixel are equal and the picture is grey. The
    // cast comes first so that the product is formed in size_t.
    std::vector<unsigned short> v(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v[(std::size_t(y) * w + x) * 3 + c] = f(x, y);
    return v;
}

// --- thumbnails -----------------------------------------------------------------------------------

// The banded thumbnail is FreeImage's own to the byte: noise, so that any
// other rounding or filter order shows; landscape and portrait pictures up
// to 7 : 1, square ones, odd sizes, and each pixel type it bands.
TEST_F(ImageIO, BandedThumbnailIsFreeImagesOwn)
{
    struct Case {
        FREE_IMAGE_TYPE type;
        int bpp, w, h;
    };
    const Case cases[] = {{FIT_RGB16, 48, 1500, 1000}, {FIT_RGB16, 48, 997, 1501}, {FIT_RGB16, 48, 2001, 2999},
                          {FIT_RGB16, 48, 2800, 400},  {FIT_RGB16, 48, 401, 2807},  {FIT_RGB16, 48, 1003, 1003},
                          {FIT_BITMAP, 24, 1201, 1003}, {FIT_BITMAP, 32, 1000, 1400}, {FIT_BITMAP, 24, 613, 2000}};
    // The fixed seed makes a failure repeatable. The generator runs on from case to case, so
    // adding or reordering cases changes the pixels of the later ones.
    std::mt19937 random(7);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + ", " + std::to_string(c.bpp) + " bits");
        Bitmap b = make(c.type, c.w, c.h, c.bpp);
        ASSERT_TRUE(b);
        for (int s = 0; s < c.h; ++s) {
            BYTE *bits = FreeImage_GetScanLine(b.get(), s);
            // Only the pixel bytes of the row are filled, not its padding. In the 32-bit case
            // alpha is noise as well.
            for (unsigned i = 0; i < unsigned(c.w) * unsigned(c.bpp / 8); ++i)
                bits[i] = BYTE(random());
        }
        // The two resolutions differ, so a thumbnail that swapped them or copied one twice would
        // fail.
        FreeImage_SetDotsPerMeterX(b.get(), 11811);
        FreeImage_SetDotsPerMeterY(b.get(), 5906);
        FITAG *tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "Comment");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        // Four bytes: "abc" and its closing zero. Type, length and count have to be set before the
        // value, because FreeImage uses them to check and copy it.
        FreeImage_SetTagLength(tag, 4);
        FreeImage_SetTagCount(tag, 4);
        FreeImage_SetTagValue(tag, "abc");
        FreeImage_SetMetadata(FIMD_COMMENTS, b.get(), "Comment", tag);
        // FreeImage_SetMetadata stored a copy of the tag, so this one is still ours to delete.
        FreeImage_DeleteTag(tag);
        // The thread count must not show in the result, so the same picture is compared at each
        // count.
        for (const int threads : {1, 3, 8}) {
            MP_resetSettings(threads, 1920, 1080);
            // TRUE asks FreeImage to convert the thumbnail to a standard bitmap, so the 16-bit
            // cases are compared as 8 bits a channel.
            const Bitmap want(FreeImage_MakeThumbnail(b.get(), 100, TRUE));
            const Bitmap got(MP_makeThumbnail(b.get(), 100));
            ASSERT_TRUE(want && got);
            ASSERT_EQ(FreeImage_GetImageType(got.get()), FreeImage_GetImageType(want.get()));
            ASSERT_EQ(FreeImage_GetBPP(got.get()), FreeImage_GetBPP(want.get()));
            ASSERT_EQ(FreeImage_GetWidth(got.get()), FreeImage_GetWidth(want.get()));
            ASSERT_EQ(FreeImage_GetHeight(got.get()), FreeImage_GetHeight(want.get()));
            EXPECT_EQ(FreeImage_GetDotsPerMeterX(got.get()), FreeImage_GetDotsPerMeterX(want.get()));
            EXPECT_EQ(FreeImage_GetDotsPerMeterY(got.get()), FreeImage_GetDotsPerMeterY(want.get()));
            for (int model = FIMD_COMMENTS; model <= FIMD_CUSTOM; ++model)
                EXPECT_EQ(FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), got.get()),
                          FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), want.get()));
            // FreeImage_GetLine leaves out the padding at the end of a row, whose bytes are no
            // part of the picture. Type, depth and size are already asserted equal, so both rows
            // have this many bytes.
            const unsigned bytes = FreeImage_GetLine(want.get());
            // Differing rows are counted instead of stopping at the first, so a failure tells a
            // stray row from a wholly different filter.
            int differing = 0;
            for (unsigned s = 0; s < FreeImage_GetHeight(want.get()); ++s)
                differing += std::memcmp(FreeImage_GetScanLine(got.get(), int(s)),
                                         FreeImage_GetScanLine(want.get(), int(s)), bytes) != 0;
            EXPECT_EQ(differing, 0) << threads << " threads";
        }
    }
}

// A flat area, a sharp edge and even ramps are picture content and must not count as noise. The
// steepest values, 39 * 1500 and 29 * 2000, stay below 65536, so no ramp wraps into a false edge.
TEST_F(ImageIO, NoiseEstimateIsZeroOnPlainStructure)
{
    const std::vector<std::vector<unsigned short>> plain = {
        image(40, 30, [](int, int) -> unsigned short { return 20000; }),
        image(40, 30, [](int x, int) -> unsigned short { return x < 20 ? 1000 : 60000; }), // vertical edge
        image(40, 30, [](int x, int) -> unsigned short { return static_cast<unsigned short>(x * 1500); }),
        image(40, 30, [](int, int y) -> unsigned short { return static_cast<unsigned short>(y * 2000); }),
    };
    for (const auto &img : plain)
        for (int step : {1, 2})
            EXPECT_EQ(MP_estimateNoiseLevel(40, 30, img.data(), step), 0.0f);
}

TEST_F(ImageIO, NoiseEstimateGrowsWithNoise)
{
    std::mt19937 rng(7);
    const auto noisy = [&](int amplitude) {
        std::vector<unsigned short> v(std::size_t(64) * 64 * 3);
        std::uniform_int_distribution<int> d(-amplitude, amplitude);
        // 30000 plus or minus 4000 stays well inside 16 bits. Wrapped samples would spoil the
        // proportion tested below. Each channel draws its own noise.
        for (auto &s : v)
            s = static_cast<unsigned short>(30000 + d(rng));
        return v;
    };
    // Both pictures have the same mean and size and differ in amplitude, 500 against 4000, so the
    // estimates should stand at about 1 : 8.
    const auto weak = noisy(500), strong = noisy(4000);
    const float a = MP_estimateNoiseLevel(64, 64, weak.data(), 2);
    const float b = MP_estimateNoiseLevel(64, 64, strong.data(), 2);
    EXPECT_GT(a, 0.0f);
    // The estimate is linear in the noise amplitude.
    EXPECT_NEAR(b / a, 8.0f, 0.8f);
    // Too small for the step: left at 0.
    EXPECT_EQ(MP_estimateNoiseLevel(5, 5, strong.data(), 2), 0.0f);
    EXPECT_EQ(MP_estimateNoiseLevel(64, 64, nullptr, 2), 0.0f);
}

// The sums are int because they outgrow 16 bits: the largest sample, 6 * 9000 + 4 = 54004, becomes
// 108008 after two calls. The call adds to what acc holds, so acc has to start at 0.
TEST_F(ImageIO, AccumulatingTwoEqualImagesDoublesEachSum)
{
    const auto img = image(7, 5, [](int x, int y) -> unsigned short { return static_cast<unsigned short>(x * 9000 + y); });
    std::vector<int> acc(7 * 5 * 3, 0);
    EXPECT_EQ(MP_accumulateRGB48(7, 5, acc.data(), img.data()), 0);
    EXPECT_EQ(MP_accumulateRGB48(7, 5, acc.data(), img.data()), 0);
    for (std::size_t i = 0; i < acc.size(); ++i)
        ASSERT_EQ(acc[i], 2 * int(img[i])) << i;
    EXPECT_EQ(MP_accumulateRGB48(7, 5, nullptr, img.data()), -2);
}

} // namespace FreeImageTestLocal
