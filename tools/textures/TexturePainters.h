#pragma once
// What each family of the system texture set shows, drawn for the way its
// operators read it: relief heights and normals around the operators'
// neutral values, light on black for the light layers, white where a
// multiplying overlay must leave the picture alone, exact zeros and whites
// where an operator tests a threshold.
#include "tools/textures/TextureCanvas.h"

#include <string>

namespace texgen {

struct TextureRequest
{
    std::string prefix; // the run's prefix without its group, e.g. "Fabric", "paper", "motiv_"
    std::string group;  // "2d", "an", "li", ...
    int index = 1;      // 1-based within the run
    int count = 1;
    int width = 0, height = 0;
    std::uint64_t seed = 0;
};

// The picture of one file of the set at the slot's full size.
Canvas drawTexture(const TextureRequest &request);

// Whether the file must be stored without loss (an operator compares its
// texels with a threshold or treats exact zeros as transparent).
bool needsLosslessFile(const std::string &prefix);

} // namespace texgen
