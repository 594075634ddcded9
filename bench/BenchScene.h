#pragma once
// The picture of the chain benchmarks: the landscape reference scene of the
// looks tool, drawn small and enlarged, with fixed noise, so that operators
// whose work depends on the content see a photograph's structure.
#include "tools/looks/LookScenes.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

// The landscape scene at `width` x `height`: drawn at a fifth of the size,
// enlarged bilinearly, with fixed noise of +-300 levels for the fine detail a
// photograph has.
inline std::vector<std::uint16_t> scenePicture(int width, int height)
{
    const int sw = std::max(2, width / 5), sh = std::max(2, height / 5);
    const Looks::SScene scene = Looks::ReferenceScenes(sw, sh)[1];
    std::vector<std::uint16_t> out(std::size_t(width) * std::size_t(height) * 3);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> noise(-300, 300);
    for (int y = 0; y < height; ++y) {
        const float fy = std::min(float(sh - 1), (float(y) + 0.5f) * float(sh) / float(height) - 0.5f);
        const int y0 = std::max(0, int(fy)), y1 = std::min(sh - 1, y0 + 1);
        const float ty = std::max(0.0f, fy - float(y0));
        for (int x = 0; x < width; ++x) {
            const float fx = std::min(float(sw - 1), (float(x) + 0.5f) * float(sw) / float(width) - 0.5f);
            const int x0 = std::max(0, int(fx)), x1 = std::min(sw - 1, x0 + 1);
            const float tx = std::max(0.0f, fx - float(x0));
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int xx, int yy) {
                    return float(scene.pixels[(std::size_t(yy) * std::size_t(sw) + std::size_t(xx)) * 3 + std::size_t(c)]);
                };
                const float v = (at(x0, y0) * (1.0f - tx) + at(x1, y0) * tx) * (1.0f - ty) +
                                (at(x0, y1) * (1.0f - tx) + at(x1, y1) * tx) * ty;
                out[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(c)] =
                    std::uint16_t(std::clamp(int(v) + noise(rng), 0, 65535));
            }
        }
    }
    return out;
}

} // namespace bench
