// The definitions of the structure and light overlays: one per built kernel,
// inside the family's section, controls in the order of their parameter rows.
#include "engine/top/MP_dispatch.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace structure_definitions_test {

// The XML is walked once, gathering for each kernel its section and a string of control letters,
// and only then compared with the table. Kernels that the table does not list are ignored.
TEST(StructureDefinitions, EveryBuiltOverlayIsDefinedInTheFamilySectionWithItsRows)
{
    // S slider, P position, K spline, C colour, O combo, G geometry.
    const std::map<std::string, std::string> expected = {
        {"StructureTone", "SSSSSSSKOG"}, {"StructureDust", "SSSSSPOG"},   {"StructureVignette", "SSSPOG"},
        {"StructureLight", "SSSSPKOG"},  {"StructureDouble", "SSSSPKOG"}, {"StructureCloth", "SSSSOG"},
        {"StructureLinen", "SSSSOG"},    {"StructureCrack", "SSSSOG"},    {"StructureStone", "SSSSSPOG"},
        {"StructurePaper", "SSSCOG"},    {"StructureMetal", "SSSSPOG"},   {"StructureWave", "SSSPOG"},
        {"StructurePuzzle", "SSSPOG"},
    };
    // No expected string holds an L, but keeping line in this table makes a stray line control
    // show up as a mismatch. Elements that are not in the table are skipped.
    const std::map<QString, char> letters = {{"slider", 'S'}, {"line", 'L'},  {"position", 'P'}, {"spline", 'K'},
                                             {"color", 'C'},  {"combo", 'O'}, {"geometry", 'G'}};
    std::map<std::string, std::pair<std::string, std::string>> defs;
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::string section, kernel;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isComment()) {
            // The section is simply the latest comment read, so a comment placed between two
            // operators would become the section of those that follow.
            section = xml.text().toString().trimmed().toStdString();
        } else if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("operator")) {
                kernel = xml.attributes().value("kernel").toString().toStdString();
                defs[kernel].first = section;
            } else if (!kernel.empty() && letters.count(name)) {
                // Letters are appended in document order, so swapped controls fail, and so does a
                // kernel defined twice, whose letters pile up in one string.
                defs[kernel].second += letters.at(name);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator")) {
            // Without this, a control element outside an operator would be counted for the
            // previous kernel.
            kernel.clear();
        }
    }
    // The reader's atEnd is also true after a parse error, so broken XML would otherwise look like
    // missing definitions.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const auto &[name, kinds] : expected) {
        const std::string k = "MP_calcPixel" + name;
        SCOPED_TRACE(k);
        ASSERT_EQ(defs.count(k), 1u);
        EXPECT_EQ(defs.at(k).first, "Light, weather, painting and overlays");
        EXPECT_EQ(defs.at(k).second, kinds);
        EXPECT_EQ(MP_isKernelBuilt(k.c_str()), 1);
    }
}

} // namespace structure_definitions_test
