// The operator definitions of the point colour operators against the engine:
// each names a built kernel, and the rows its controls take (grouped by
// kind: sliders, positions, lines, splines, colours, combos, geometry) are
// the rows the operator and its traits read.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_traits.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace colourdefinitions_test {

// Reads the operator definitions from the XML file, derives the parameter row of each kind of
// control, and compares it with the row the engine's traits report. readDefinitions keeps only the
// number of controls per kind, and firstRow turns those counts into row numbers through the order
// in kKinds. The test then looks up each kernel of its table by name and checks the combo,
// geometry and spline rows.
struct Definition {
    std::string kernel;
    std::map<std::string, int> count; // controls per kind
};

// The order is the row order: firstRow adds up the counts of the kinds before the one asked for,
// so moving an entry shifts the rows worked out for the others.
const char *const kKinds[] = {"slider", "position", "line", "spline", "color", "combo", "geometry"};

std::vector<Definition> readDefinitions()
{
    QFile file(QStringLiteral(VERDANE_SOURCE_DIR "/resources/operators/PPOperators.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Definition> defs;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // An operator element opens a new entry, and elements after it count towards that entry.
        // Whatever comes before the first operator, such as the root element, is dropped.
        if (xml.name() == QStringLiteral("operator"))
            defs.push_back({xml.attributes().value("kernel").toString().toStdString(), {}});
        else if (!defs.empty())
            ++defs.back().count[xml.name().toString().toStdString()];
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a shorter list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return defs;
}

// Row of the first control of `kind`, or -1 without one.
int firstRow(const Definition &d, const char *kind)
{
    int row = 0;
    for (const char *k : kKinds) {
        const auto it = d.count.find(k);
        const int n = it == d.count.end() ? 0 : it->second;
        // With two sliders, one spline and a combo, the spline is in row 2 and the combo in row 3.
        // A kind without controls gives -1, not the row it would have had.
        if (std::string(k) == kind)
            return n ? row : -1;
        row += n;
    }
    return -1;
}

TEST(ColourDefinitions, RowsMatchTheOperatorsAndTheirTraits)
{
    struct Case {
        const char *kernel;
        int layerRow;
    };
    const Case cases[] = {
        {"MP_calcPixelGreyscale", 6},      {"MP_calcPixelColorFilter", 3},      {"MP_calcPixelColorIntensity", 2},
        {"MP_calcPixelOriginalBlend", 2},  {"MP_calcPixelColorMix", 2},         {"MP_calcPixelColorTemperature", 2},
        {"MP_calcPixelRGBTransform", 9},   {"MP_calcPixelWeighedRGB", 3},       {"MP_calcPixelColorTint", 2},
        {"MP_calcPixelRedEyes", 1},        {"MP_calcPixelmanualbwpoint", 2},    {"MP_calcPixelautomaticbwpoint", 0},
        {"MP_calcPixelManualRGBpoint", 6}, {"MP_calcPixelHSL", 4},              {"MP_calcPixelAdjustHSL", 5},
    };
    const std::vector<Definition> defs = readDefinitions();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kernel);
        // Counts the definitions of this kernel. Without it a missing one would skip every check
        // above unnoticed, and a duplicate would pass.
        int found = 0;
        for (const Definition &d : defs) {
            if (d.kernel != c.kernel)
                continue;
            ++found;
            EXPECT_EQ(MP_isKernelBuilt(c.kernel), 1);
            EXPECT_EQ(firstRow(d, "combo"), c.layerRow);
            // The geometry row is the combo row plus the number of combos, so this also requires
            // exactly one combo.
            EXPECT_EQ(firstRow(d, "geometry"), c.layerRow + 1);
            EXPECT_EQ(MP_getGeometryParameterIndex(c.kernel), c.layerRow + 1);
            // For an operator without a spline both sides must be -1.
            EXPECT_EQ(MP_getSplineParameterIndex(c.kernel), firstRow(d, "spline"));
        }
        EXPECT_EQ(found, 1);
    }
}

} // namespace colourdefinitions_test
