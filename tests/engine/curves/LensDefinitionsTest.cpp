// The operator definitions of the hue, position, relief, lens and blur
// operators: one definition per kernel, in its family's section, whose
// controls give the parameter rows the operator reads.
#include "tests/engine/curves/LensTestSupport.h"

#include <QFile>
#include <QXmlStreamReader>

#include <map>

namespace lens_test {

namespace {

struct Definition {
    std::vector<std::string> controls; // element names in document order
    std::string section;               // the comment before the definition
    int sliders = 0;
    int textureSliders = 0;
    bool firstIsTexture = false;
};

std::map<std::string, Definition> readDefinitions()
{
    std::map<std::string, Definition> defs;
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::string section;
    Definition *current = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isComment()) {
            section = xml.text().toString().trimmed().toStdString();
        } else if (xml.isStartElement()) {
            const std::string name = xml.name().toString().toStdString();
            if (name == "operator") {
                const std::string kernel = xml.attributes().value("kernel").toString().toStdString();
                EXPECT_EQ(defs.count(kernel), 0u) << kernel;
                current = &defs[kernel];
                current->section = section;
            } else if (current && name != "operators") {
                current->controls.push_back(name);
                if (name == "slider") {
                    const bool texture = xml.attributes().value("hastexture") == QLatin1String("1");
                    if (current->sliders == 0)
                        current->firstIsTexture = texture;
                    ++current->sliders;
                    current->textureSliders += texture ? 1 : 0;
                }
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator")) {
            current = nullptr;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return defs;
}

// Row of the n-th control of a kind: rows go kind by kind in the order
// sliders, positions, lines, splines, colours, combos, geometry.
int rowOf(const Definition &d, const std::string &kind)
{
    static const char *const order[] = {"slider", "position", "line", "spline", "color", "combo", "geometry"};
    int row = 0;
    for (const char *k : order) {
        if (kind == k) {
            for (const std::string &c : d.controls)
                if (c == kind)
                    return row;
            return -1;
        }
        for (const std::string &c : d.controls)
            row += c == k ? 1 : 0;
    }
    return -1;
}

} // namespace

TEST(LensDefinitions, EveryOperatorHasItsDefinitionWithTheRowsItReads)
{
    const auto defs = readDefinitions();
    // Kernel, layer row and (for the curve operators) the spline row the
    // operator reads.
    struct Expect {
        const char *kernel;
        int layerRow;
        int splineRow;
    };
    const Expect expected[] = {
        {"MP_calcPixelHueShift", 6, -1},     {"MP_calcPixelHueExpose", 6, -1},  {"MP_calcPixelVignette", 5, -1},
        {"MP_calcPixelCenterLight", 4, -1},  {"MP_calcPixelFocus", 3, -1},      {"MP_calcPixelBokehBlur", 6, -1},
        {"MP_calcPixelBokehLight", 6, -1},   {"MP_calcPixelTiltShift", 4, -1},  {"MP_calcPixelTiltColor", 4, -1},
        {"MP_calcPixelTiltGamma", 3, -1},    {"MP_calcPixelLightTuner", 3, -1}, {"MP_calcPixelSoftRelief", 6, -1},
        {"MP_calcPixelAddReflector", 2, -1}, {"MP_calcPixelChromaticZoom", 5, -1}, {"MP_calcPixelDirBlur", 3, 2},
        {"MP_calcPixelHorBlur", 3, 2},       {"MP_calcPixelVerBlur", 3, 2},     {"MP_calcPixelDirSharpen", 3, 2},
        {"MP_calcPixelRadialBlur", 2, -1},
    };
    ASSERT_EQ(std::size(expected), operators().size());
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.kernel);
        auto it = defs.find(e.kernel);
        ASSERT_NE(it, defs.end());
        const Definition &d = it->second;
        EXPECT_EQ(d.section, "Hue, position, relief, lens and blurs");
        EXPECT_EQ(rowOf(d, "combo"), e.layerRow);
        EXPECT_EQ(rowOf(d, "geometry"), e.layerRow + 1);
        EXPECT_EQ(rowOf(d, "geometry"), MP_getGeometryParameterIndex(e.kernel));
        EXPECT_EQ(rowOf(d, "spline"), e.splineRow);
        if (e.splineRow >= 0) {
            EXPECT_EQ(MP_getSplineParameterIndex(e.kernel), e.splineRow);
        }
        EXPECT_EQ(int(d.controls.size()), e.layerRow + 2);
        // A texture slider comes before every other slider.
        if (d.textureSliders > 0) {
            EXPECT_TRUE(d.firstIsTexture);
        }
    }
}

} // namespace lens_test
