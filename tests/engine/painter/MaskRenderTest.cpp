/*
 * Feeds small hand-made 16-bit masks to MP_UI_RenderGrey16MaskToARGB and checks the packed 32-bit
 * pixels it writes. The engine is initialised once for the suite, and each test owns its mask and
 * output buffers, so the tests can run in any order. Outputs are prefilled with a marker so that
 * an unwritten pixel shows up.
 */
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/painter/MP_maskrender.h"

#include <gtest/gtest.h>

#include <vector>

namespace maskrender_test {

class MaskRender : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

TEST_F(MaskRender, CurveAlphaAndTint)
{
    const std::vector<unsigned short> mask = {0, 65535, 32768, 0xFF00};
    std::vector<unsigned int> out(4, 1);
    MP_UI_RenderGrey16MaskToARGB(4, 1, 0, 0, 4, 1, 4, 1, mask.data(), out.data(), 1, 1.0f, 255, 128, 0);
    EXPECT_EQ(out[0], 0x00000000u);
    EXPECT_EQ(out[1], 0xFFFE7F00u); // 255 x 255 >> 8 = 254, 255 x 128 >> 8 = 127
    EXPECT_EQ(out[2] >> 24, 128u);
    EXPECT_EQ(out[3], out[1]);
    // With the flag at 0 a mask value of 0 gives opaque black instead of a fully transparent
    // pixel.
    MP_UI_RenderGrey16MaskToARGB(4, 1, 0, 0, 4, 1, 4, 1, mask.data(), out.data(), 0, 1.0f, 256, 256, 256);
    EXPECT_EQ(out[0], 0xFF000000u);
}

TEST_F(MaskRender, RegionIsCopiedToTheTopLeftAndClamped)
{
    // 4 x 3 mask with value = column x 16384 + row x 256.
    std::vector<unsigned short> mask(12);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            mask[y * 4 + x] = (unsigned short)(x * 16384 + y * 256);
    std::vector<unsigned int> out(2 * 2, 0xDEADBEEFu);
    // The 9 x 9 request from column 2, row 1 is cut to the 2 x 2 that exist. The first pixel reads
    // 2 x 16384 + 256 = 33024, and 33024 >> 8 = 129.
    MP_UI_RenderGrey16MaskToARGB(4, 3, 2, 1, 9, 9, 2, 2, mask.data(), out.data(), 1, 1.0f, 256, 256, 256);
    EXPECT_EQ(out[0] >> 24, (2u * 16384 + 256) >> 8);
    EXPECT_EQ(out[1] >> 24, (3u * 16384 + 256) >> 8);
    EXPECT_EQ(out[2] >> 24, (2u * 16384 + 512) >> 8);
    EXPECT_EQ(out[3] >> 24, (3u * 16384 + 512) >> 8);
}

TEST_F(MaskRender, BadArgumentsWriteNothing)
{
    std::vector<unsigned short> mask(4, 65535);
    std::vector<unsigned int> out(4, 5);
    MP_UI_RenderGrey16MaskToARGB(2, 2, 0, 0, 2, 2, 2, 2, nullptr, out.data(), 1, 1.0f, 255, 255, 255);
    MP_UI_RenderGrey16MaskToARGB(0, 2, 0, 0, 2, 2, 2, 2, mask.data(), out.data(), 1, 1.0f, 255, 255, 255);
    MP_UI_RenderGrey16MaskToARGB(2, 2, 0, 0, 2, 2, 2, -1, mask.data(), out.data(), 1, 1.0f, 255, 255, 255);
    EXPECT_EQ(out, std::vector<unsigned int>(4, 5));
}

} // namespace maskrender_test
