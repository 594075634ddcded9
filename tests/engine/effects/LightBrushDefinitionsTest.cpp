// The definitions of the brush strokes and the light layers: inside the
// family's section, controls in the order of their parameter rows, and the
// kernels built.
#include "engine/top/MP_dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace effects_definitions_test {
std::map<std::string, std::pair<std::string, std::string>> readDefinitions();
}

namespace light_brush_definitions_test {

TEST(LightBrushDefinitions, DefinedInTheFamilySectionWithTheirRows)
{
    // S slider, P position, K spline, C colour, O combo, G geometry.
    const std::map<std::string, std::string> expected = {
        {"Paintbrush", "SSSSSSPOG"},       {"AquaPaintbrush", "SSSSSSSOG"}, {"StructureGlow", "SSSSSSPKOG"},
        {"StructureSpot", "SSSSSPCOG"},    {"StructureFirework", "SSSSSSSPOG"},
        {"LightBorder", "SSSSSSSKOG"},     {"FaultExposure", "SSSSSSSKOG"},
    };
    const auto defs = effects_definitions_test::readDefinitions();
    for (const auto &[name, kinds] : expected) {
        const std::string kernel = "MP_calcPixel" + name;
        SCOPED_TRACE(kernel);
        ASSERT_EQ(defs.count(kernel), 1u);
        EXPECT_EQ(defs.at(kernel).first, "Light, weather, painting and overlays");
        EXPECT_EQ(defs.at(kernel).second, kinds);
        EXPECT_EQ(MP_isKernelBuilt(kernel.c_str()), 1);
    }
}

} // namespace light_brush_definitions_test
