// The definitions of the light, weather, painting and drawing operators: one
// per built kernel, inside the family's section, controls in the XML order
// the operators read (colour before position for the three that list it so).
#include "engine/top/MP_dispatch.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace effects_definitions_test {

// Control kinds as letters: S slider, L line, P position, K spline, C colour,
// O combo, G geometry.
std::map<std::string, std::pair<std::string, std::string>> readDefinitions()
{
    static const std::map<std::string, char> letters = {{"slider", 'S'}, {"line", 'L'},  {"position", 'P'},
                                                        {"spline", 'K'}, {"color", 'C'}, {"combo", 'O'},
                                                        {"geometry", 'G'}};
    std::map<std::string, std::pair<std::string, std::string>> defs; // kernel -> (section, kinds)
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::string section, kernel;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isComment()) {
            section = xml.text().toString().trimmed().toStdString();
        } else if (xml.isStartElement()) {
            const std::string name = xml.name().toString().toStdString();
            if (name == "operator") {
                kernel = xml.attributes().value("kernel").toString().toStdString();
                EXPECT_EQ(defs.count(kernel), 0u) << kernel;
                defs[kernel].first = section;
            } else if (!kernel.empty() && letters.count(name)) {
                defs[kernel].second += letters.at(name);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator")) {
            kernel.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return defs;
}

TEST(EffectsDefinitions, EveryBuiltOperatorIsDefinedInItsSectionWithItsRows)
{
    const std::map<std::string, std::string> expected = {
        {"Daytime", "SKOG"},      {"Yeartime", "SOG"},         {"Flash", "SSSSSSLCOG"},
        {"Stars", "SSSCPOG"},     {"Moon", "SSSSSPOG"},        {"LensFlare", "SSSSSCPOG"},
        {"Rain", "SSSSOG"},       {"Snow", "SSSOG"},           {"Regenbogen", "SSSSSPOG"},
        {"PolarLight", "SSSSLCOG"}, {"Reflection", "SSSPOG"},  {"TiltFog", "SSSSLCOG"},
        {"LensGlow", "SSSSSCPOG"}, {"Oilpaint", "SOG"},        {"PencilPaint", "SSKOG"},
        {"ColorPencilPaint", "SSKOG"}, {"LightPaint", "SSSSSOG"}, {"ComicPaint", "SSSSCOG"},
        {"Painting", "SSOG"},     {"Oelbild", "SSSPOG"},       {"ChalkPaint", "SSSSSCOG"},
        {"Hatching", "SSSSOG"},
    };
    const auto defs = readDefinitions();
    for (const auto &[name, kinds] : expected) {
        const std::string kernel = "MP_calcPixel" + name;
        SCOPED_TRACE(kernel);
        ASSERT_EQ(defs.count(kernel), 1u);
        EXPECT_EQ(defs.at(kernel).first, "Light, weather, painting and overlays");
        EXPECT_EQ(defs.at(kernel).second, kinds);
        EXPECT_EQ(MP_isKernelBuilt(kernel.c_str()), 1);
    }
}

} // namespace effects_definitions_test
