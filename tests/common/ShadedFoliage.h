#pragma once
// A drawn scene of sunlit leaves over deep shade: a dark, slightly noisy
// ground and lit patches of many sizes and greens, separated by dark gaps
// 10 to 30 pixels wide. At 6000 x 4000 the gaps are several full-size
// pixels wide but only one or a few pixels of a preview, so an operator
// that reads a fixed 3 x 3 neighbourhood sees different structure in the
// preview than in the saved picture. RGB48, rows packed; the same size
// gives the same pixels on every run.
#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace TestSupport {

inline std::vector<std::uint16_t> ShadedFoliage(int width, int height)
{
    std::vector<std::uint16_t> img(std::size_t(width) * std::size_t(height) * 3);
    // The shade varies slowly; nothing in the scene is finer than the gaps.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = int(300.0 * std::sin(x * 0.021) * std::cos(y * 0.017));
            std::uint16_t *p = &img[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
            p[0] = std::uint16_t(1500 + n);
            p[1] = std::uint16_t(2000 + n);
            p[2] = std::uint16_t(1300 + n);
        }
    std::mt19937 rng(20261230u);
    std::uniform_int_distribution<int> side(60, 170), gap(10, 30);
    std::uniform_real_distribution<double> light(0.55, 1.35);
    for (int y0 = gap(rng); y0 < height;) {
        const int h = side(rng);
        for (int x0 = gap(rng); x0 < width;) {
            const int w = side(rng);
            const double k = light(rng);
            for (int y = y0; y < std::min(height, y0 + h); ++y)
                for (int x = x0; x < std::min(width, x0 + w); ++x) {
                    // Light falling off towards the leaf's edges.
                    const double u = double(x - x0) / w - 0.5, v = double(y - y0) / h - 0.5;
                    const double f = k * (1.0 - 0.6 * (u * u + v * v));
                    std::uint16_t *p = &img[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
                    p[0] = std::uint16_t(15000 * f);
                    p[1] = std::uint16_t(27000 * f);
                    p[2] = std::uint16_t(9000 * f);
                }
            x0 += w + gap(rng);
        }
        y0 += h + gap(rng);
    }
    return img;
}

// The picture shrunk by a whole factor, each pixel the mean of its block
// (what is left at the right and bottom edges is dropped).
inline std::vector<std::uint16_t> ShrunkByBlocks(const std::vector<std::uint16_t> &img, int width, int height,
                                                 int factor, int *outWidth, int *outHeight)
{
    const int w = width / factor, h = height / factor;
    std::vector<std::uint16_t> out(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                std::uint64_t sum = 0;
                for (int j = 0; j < factor; ++j)
                    for (int i = 0; i < factor; ++i)
                        sum += img[(std::size_t(y * factor + j) * std::size_t(width) + std::size_t(x * factor + i)) * 3 +
                                   std::size_t(c)];
                out[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + std::size_t(c)] =
                    std::uint16_t((sum + std::uint64_t(factor * factor) / 2) / std::uint64_t(factor * factor));
            }
    *outWidth = w;
    *outHeight = h;
    return out;
}

} // namespace TestSupport
