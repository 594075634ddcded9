#pragma once
// A 3D LUT made from a reference picture: per channel, the picture's
// tonal distribution (quantile levels of its cumulative histogram) shapes a
// curve with a gamma from its median; type 2 also fades the colours whose
// hue is rare in the picture towards grey.
#include <cstdint>

namespace LUTFromImage {

// The working image the dock loads a reference into.
constexpr int kWorkSide = 1000;

struct SStatistics {
    int iSize = 0;           // N
    int iMedianIndex = 0;    // h = N / 2
    int Quantiles[3][64]{};  // Q_c[j], 16-bit levels (65536 when never reached)
    float fGamma[3]{};       // per-channel exponents
    float HueWeights[360]{}; // smoothed hue histogram, 0..1
};

// Builds the N^3 table (red index fastest) of type 1 or 2 from the RGB48
// picture of pixelCount pixels. N is 2..64. Returns 0, -1 when the working
// memory cannot be had, -2 without a picture or table or for a bad N, type
// or pixel count. `stats` (optional) receives the intermediate values.
int Build(const std::uint16_t *rgb48, int pixelCount, int N, int type, float *table, SStatistics *stats = nullptr);

} // namespace LUTFromImage
