#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_colorharmonic.h"

#include <cmath>

namespace colorharmonic_test {

using namespace colour_test;

class ColorHarmonic : public ColourFixture
{
protected:
    void TearDown() override
    {
        for (int slot = 950; slot <= 979; ++slot)
            MP_UI_FreeTextureSlot(slot);
        MP_setAllocRefusal(nullptr);
        ColourFixture::TearDown();
    }
    // A w x h picture of one colour, or a two-colour picture when b is given.
    static void fill(int slot, int w, int h, const unsigned short a[3], const unsigned short *b = nullptr)
    {
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, w, h, 6, 0), 0);
        auto *t = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
        for (int i = 0; i < w * h; ++i)
            for (int c = 0; c < 3; ++c)
                t[i * 3 + c] = (b && i % 2) ? b[c] : a[c];
    }
};

MP_Params schemeParams(float type, float intensity)
{
    MP_Params p = baseParams();
    p.p[0][0] = type;
    p.p[1][0] = intensity;
    for (int row = 2; row <= 6; ++row)
        p.p[row][0] = 0.5f;
    p.p[5][0] = p.p[6][0] = 1.0f; // no protection
    setLayer(p, 7, 0.0f, 100.0f);
    return p;
}

// A one-colour picture: every quantile of a channel is that value, so each
// cell is (0.4 v / 65536 + 0.6 i / 16)^g with g from the median.
TEST_F(ColorHarmonic, LutOfAOneColourPictureFollowsItsQuantiles)
{
    const unsigned short colour[3] = {52000, 30000, 9000};
    std::vector<unsigned short> pic(7 * 5 * 3);
    for (std::size_t i = 0; i < pic.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            pic[i + c] = colour[c];
    std::vector<float> lut(17 * 17 * 17 * 3, -1.0f);
    ASSERT_EQ(MP_calcLUTfromPicture(pic.data(), 7, 5, lut.data(), 17, 0), 0);
    for (int r : {0, 5, 16})
        for (int g : {0, 9})
            for (int b : {3, 16}) {
                const float *cell = &lut[3 * (r + 17 * g + 289 * b)];
                const int idx[3] = {r, g, b};
                for (int c = 0; c < 3; ++c) {
                    const float v = float(colour[c]) / 65536.0f;
                    const float gamma = (0.5f - v) * 1.1f + 1.0f;
                    EXPECT_NEAR(cell[c], std::pow(0.4f * v + 0.6f * float(idx[c]) / 16.0f, gamma), 1e-5f)
                        << r << "," << g << "," << b << " channel " << c;
                }
            }
    // Mode 2 greys the hues the picture does not hold: the cell of pure blue
    // loses its colour, the cell near the picture's orange keeps some.
    ASSERT_EQ(MP_calcLUTfromPicture(pic.data(), 7, 5, lut.data(), 17, 2), 0);
    const float *blue = &lut[3 * (0 + 0 + 289 * 16)];
    EXPECT_NEAR(blue[0], blue[2], 1e-4f);
    const float *orange = &lut[3 * (16 + 17 * 9 + 289 * 3)];
    EXPECT_GT(orange[0] - orange[2], 0.1f);
    // Bad arguments leave the table alone.
    std::vector<float> untouched(lut.size(), -1.0f);
    EXPECT_EQ(MP_calcLUTfromPicture(nullptr, 7, 5, untouched.data(), 17, 2), -2);
    EXPECT_EQ(MP_calcLUTfromPicture(pic.data(), 7, 5, untouched.data(), 65, 2), -2);
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_calcLUTfromPicture(pic.data(), 7, 5, untouched.data(), 17, 2), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(untouched, std::vector<float>(lut.size(), -1.0f));
}

// "Typ" 1 reads slot 979, "Typ" 0 slot 950; an empty slot is a missing
// argument (-2) and leaves the destination as it was.
TEST_F(ColorHarmonic, TypeChoosesTheSlotAndAnEmptySlotIsAnError)
{
    const unsigned short warm[3] = {60000, 40000, 10000}, cold[3] = {8000, 30000, 60000};
    fill(979, 6, 6, warm, cold);
    const Image img = sceneImage(kW, kH);
    Image src = img, dst(img.size(), 99);
    MP_Params p = schemeParams(0.0f, 1.0f);
    EXPECT_EQ(MP_calcPixelColorHarmonic(kW, kH, src.data(), dst.data(), 6, 6, &p), -2);
    EXPECT_EQ(dst, Image(img.size(), 99));
    p = schemeParams(1.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelColorHarmonic(kW, kH, src.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_NE(dst, img);
    EXPECT_EQ(src, img);
    // In place gives the same.
    Image inPlace = img;
    p = schemeParams(1.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelColorHarmonic(kW, kH, inPlace.data(), inPlace.data(), 6, 6, &p), 0);
    EXPECT_EQ(inPlace, dst);
}

// "Intensität" 0: the picture has no influence; different pictures give the
// same image.
TEST_F(ColorHarmonic, ZeroIntensityIgnoresThePicture)
{
    const unsigned short warm[3] = {60000, 40000, 10000}, cold[3] = {8000, 30000, 60000};
    fill(950, 5, 5, warm);
    fill(979, 5, 5, cold);
    const Image img = sceneImage(kW, kH);
    const Image a = run(MP_calcPixelColorHarmonic, img, schemeParams(0.0f, 0.0f));
    const Image b = run(MP_calcPixelColorHarmonic, img, schemeParams(1.0f, 0.0f));
    EXPECT_EQ(a, b);
    const Image c = run(MP_calcPixelColorHarmonic, img, schemeParams(0.0f, 1.0f));
    const Image d = run(MP_calcPixelColorHarmonic, img, schemeParams(1.0f, 1.0f));
    EXPECT_NE(c, d);
    // Half opacity lies between the source and the full scheme.
    MP_Params half = schemeParams(1.0f, 1.0f);
    setLayer(half, 7, 0.0f, 50.0f);
    const Image h = run(MP_calcPixelColorHarmonic, img, half);
    for (std::size_t i = 0; i < img.size(); i += 97)
        EXPECT_NEAR(h[i], (int(img[i]) + int(d[i])) / 2, 2) << i;
}

} // namespace colorharmonic_test
