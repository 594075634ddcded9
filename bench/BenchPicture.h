#pragma once
// The pictures the benchmarks run on. The 24-megapixel gradient: red rises
// to the right, green downwards, blue is a 200-pixel checker, all with
// seeded noise of +-2000 levels, so that flat areas, gradients and edges
// all occur as in a photograph. Each benchmark keeps its own seed so that
// its figures stay comparable with the earlier ones.
#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace bench {

constexpr int kPictureWidth = 6000;
constexpr int kPictureHeight = 4000;

inline std::vector<unsigned short> gradientPicture(int width, int height, unsigned seed)
{
    std::vector<unsigned short> v(std::size_t(width) * std::size_t(height) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-2000, 2000);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short *p = &v[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
            const int base[3] = {x * 60000 / width, y * 60000 / height, ((x / 200 + y / 200) % 2) ? 50000 : 8000};
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned short)std::min(65535, std::max(0, base[c] + noise(rng)));
        }
    return v;
}

// Uniform seeded noise over the whole 16-bit range, RGB48: the worst case
// for anything that profits from smooth input.
inline std::vector<unsigned short> noisePicture(int width, int height, unsigned seed)
{
    std::vector<unsigned short> v(std::size_t(width) * std::size_t(height) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    for (auto &x : v)
        x = (unsigned short)d(rng);
    return v;
}

} // namespace bench
