#include "neighbourhood/MP_detailmask.h"
#include "neighbourhood/MP_nbhservices.h"

#include <gtest/gtest.h>

#include <vector>

// The public detail mask is the mask service's: same values for the same
// arguments, and missing planes or empty sizes leave the output untouched.
TEST(DetailMask, PublicFunctionMatchesTheMaskServiceAndRefusesMissingPlanes)
{
    const int w = 24, h = 10;
    std::vector<unsigned short> plane(std::size_t(w) * h, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            plane[std::size_t(y) * w + x] = (x * 7 + y * 3) % 5 ? 45000 : 8000;
    std::vector<unsigned short> expected(plane.size()), mask(plane.size());
    mp_nbh::detailMask(0.25f, 0.0f, 1.0f, 1, 3, w, h, plane.data(), expected.data());
    MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, 3, w, h, plane.data(), mask.data(), nullptr);
    EXPECT_EQ(mask, expected);

    std::vector<unsigned short> untouched(plane.size(), 7);
    MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, 3, w, h, nullptr, untouched.data(), nullptr);
    MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, 3, 0, h, plane.data(), untouched.data(), nullptr);
    MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, 0, w, h, plane.data(), nullptr, nullptr);
    EXPECT_EQ(untouched, std::vector<unsigned short>(plane.size(), 7));
}
