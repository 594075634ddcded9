// The definitions of the local white balance, Doppler, dithering, grain,
// colour scheme, soft contour and morphology operators: every one names a
// built kernel, and its controls, taken in row order, put the masking curve
// and the geometry sets in the rows the engine reads them from.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_traits.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace colourdefinitions2_test {

struct Definition {
    std::vector<std::string> controls; // element names in document order
};

std::map<std::string, Definition> readDefinitions()
{
    std::map<std::string, Definition> defs;
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::string current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("operator"))
                current = xml.attributes().value("kernel").toString().toStdString();
            else if (!current.empty())
                defs[current].controls.push_back(xml.name().toString().toStdString());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator")) {
            current.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return defs;
}

TEST(ColourDefinitionsII, ControlsMatchTheRowsTheOperatorsRead)
{
    struct Expect {
        const char *kernel;
        int rows;
        int geometryRow;
    };
    const Expect expects[] = {
        {"MP_calcPixelLocalWhitebalance", 4, 3}, {"MP_calcPixelDoppler", 5, 4},
        {"MP_calcPixelRemoveArtifacts", 5, 4},   {"MP_calcPixelDitherFS", 3, 2},
        {"MP_calcPixelAddGrain", 5, 4},          {"MP_calcPixelFractalGrain", 6, 5},
        {"MP_calcPixelFractalHSVGrain", 6, 5},   {"MP_calcPixelFractalHSLGrain", 6, 5},
        {"MP_calcPixelAnalogGrain", 8, 7},       {"MP_calcPixelAnalogHSVGrain", 8, 7},
        {"MP_calcPixelAnalogHSLGrain", 8, 7},    {"MP_calcPixelColorHarmonic", 9, 8},
        {"MP_calcPixelSoftContour", 5, 4},       {"MP_calcPixelSoftRGBContrast", 5, 4},
        {"MP_calcPixelSoftBorderlight", 9, 8},   {"MP_calcPixelErode", 5, 4},
        {"MP_calcPixelDilate", 5, 4},
    };
    const std::map<std::string, Definition> defs = readDefinitions();
    // Rows are grouped by control kind in this order.
    const std::vector<std::string> order = {"slider", "position", "line", "spline", "color", "combo", "geometry"};
    for (const Expect &e : expects) {
        SCOPED_TRACE(e.kernel);
        ASSERT_EQ(defs.count(e.kernel), 1u);
        EXPECT_EQ(MP_isKernelBuilt(e.kernel), 1);
        const std::vector<std::string> &c = defs.at(e.kernel).controls;
        ASSERT_EQ(int(c.size()), e.rows);
        std::size_t rank = 0;
        for (const std::string &kind : c) {
            std::size_t k = 0;
            while (k < order.size() && order[k] != kind)
                ++k;
            ASSERT_LT(k, order.size()) << kind;
            EXPECT_GE(k, rank) << "controls out of row order";
            rank = k;
        }
        EXPECT_EQ(c[std::size_t(e.geometryRow)], "geometry");
        EXPECT_EQ(c[std::size_t(e.geometryRow) - 1], "combo");
        EXPECT_EQ(MP_getGeometryParameterIndex(e.kernel), e.geometryRow);
    }
}

} // namespace colourdefinitions2_test
