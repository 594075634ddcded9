// The operator definitions of the denoise and sharpen family: one per
// kernel, inside the family's section, with the controls in the order of
// the parameter rows the operators read.
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace denoise_definitions_test {

// Checks the operator definition XML against tables of the controls, section, pano value and
// selected defaults expected for each kernel. readDefinitions streams the file into a map keyed by
// kernel name; each test builds its own map, so the tests share no state. The tests then look up
// each table row by kernel and compare the fields as text. Inside a definition the two lists grow
// together, so defaults[i] belongs to controls[i], and the default checks by index depend on that
// pairing.
struct Definition {
    std::vector<std::string> controls;
    std::vector<std::string> defaults;
    std::string section;
    std::string pano;
};

// An operator takes its section from the last XML comment before its start tag, so any comment put
// between operators, whatever it says, renames the section of those that follow. Failed checks in
// here are recorded without stopping, and the caller still gets whatever was read up to that
// point.
std::map<std::string, Definition> readDefinitions()
{
    std::map<std::string, Definition> defs;
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::string section;
    Definition *current = nullptr;
    // atEnd() also turns true on a parse error, so a malformed file ends the loop; the hasError()
    // check after it tells the two endings apart.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isComment()) {
            section = xml.text().toString().trimmed().toStdString();
        } else if (xml.isStartElement()) {
            const std::string name = xml.name().toString().toStdString();
            if (name == "operator") {
                const std::string kernel = xml.attributes().value("kernel").toString().toStdString();
                // A repeated kernel is reported but reading goes on: defs[kernel] then returns the
                // existing entry, and the second operator's controls are appended to the first
                // one's.
                EXPECT_EQ(defs.count(kernel), 0u) << kernel;
                // Inserting into a std::map does not move its elements, so this pointer holds
                // until the operator's end tag resets it.
                current = &defs[kernel];
                current->section = section;
                current->pano = xml.attributes().value("pano").toString().toStdString();
            } else if (current && name != "operators") {
                // Any element nested in an operator counts as a control, at whatever depth.
                // Outside an operator current is null, which keeps the root element out.
                current->controls.push_back(name);
                // A control without a default adds an empty string, which keeps the indexes of
                // both lists in step.
                current->defaults.push_back(xml.attributes().value("default").toString().toStdString());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator")) {
            current = nullptr;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return defs;
}

TEST(DenoiseDefinitions, ControlsGiveTheRowsTheOperatorsRead)
{
    const std::vector<std::string> plain = {"slider", "slider", "spline", "combo", "geometry"};
    // Seven sliders come first, so defaults[5] below is the sixth slider of a masked kernel.
    const std::vector<std::string> masked = {"slider", "slider", "slider", "slider", "slider", "slider",
                                             "slider", "spline", "combo",  "geometry"};
    const std::map<std::string, std::vector<std::string>> expected = {
        {"MP_calcPixelDeNoiseHD", plain},
        {"MP_calcPixelDeNoiseUHD", plain},
        {"MP_calcPixelDeNoiseU2HD", plain},
        {"MP_calcPixelHDSharpen", plain},
        {"MP_calcPixelDeNoiseLumHD", plain},
        {"MP_calcPixelDeNoiseLumUHD", plain},
        {"MP_calcPixelDeNoiseLumU2HD", plain},
        {"MP_calcPixelDeNoiseLumIterHD", {"slider", "slider", "slider", "spline", "combo", "geometry"}},
        {"MP_calcPixelHDLumSharpen", plain},
        {"MP_calcPixelUHDLumSharpen", plain},
        {"MP_calcPixelU2HDLumSharpen", plain},
        {"MP_calcPixelMaskDeNoiseLumHD", masked},
        {"MP_calcPixelMaskDeNoiseArtifactsLumHD", masked},
        {"MP_calcPixelMaskHDLumSharpen", masked},
        {"MP_calcPixelDeNoiseMedian", {"slider", "spline", "combo", "geometry"}},
    };
    const auto defs = readDefinitions();
    for (const auto &[kernel, controls] : expected) {
        SCOPED_TRACE(kernel);
        // A missing kernel ends the test here, before at() would throw on it.
        ASSERT_EQ(defs.count(kernel), 1u);
        const Definition &d = defs.at(kernel);
        EXPECT_EQ(d.controls, controls);
        EXPECT_EQ(d.section, "Denoise, sharpen and edges");
        // The comparison is on text: an operator without the attribute yields an empty string and
        // fails against "0" too.
        EXPECT_EQ(d.pano, kernel == "MP_calcPixelDeNoiseMedian" ? "1" : "0");
    }
    // Defaults the operators' Parts rely on: the radii of the quality defaults
    // and the mask inversion of the two masked twins.
    EXPECT_EQ(defs.at("MP_calcPixelDeNoiseLumUHD").defaults[1], "0.5");
    EXPECT_EQ(defs.at("MP_calcPixelDeNoiseLumU2HD").defaults[1], "0.195");
    EXPECT_EQ(defs.at("MP_calcPixelMaskDeNoiseLumHD").defaults[5], "1.0");
    EXPECT_EQ(defs.at("MP_calcPixelMaskHDLumSharpen").defaults[5], "0.0");
    // Internal operators have no definition.
    EXPECT_EQ(defs.count("MP_calcPixelCombinedPrePass"), 0u);
    EXPECT_EQ(defs.count("MP_calcPixelRAWGeometry"), 0u);
}

TEST(DenoiseDefinitions, SecondSetControlsAndAttributes)
{
    // Unlike the other lists with a geometry control in the first test, this one has no spline:
    // the combo follows the sliders directly.
    const std::vector<std::string> deblur = {"slider", "slider", "slider", "slider", "slider",
                                             "slider", "slider", "combo",  "geometry"};
    const struct {
        const char *kernel;
        std::vector<std::string> controls;
        const char *pano;
    } expected[] = {
        {"MP_calcPixelColorEnhance", {"slider", "slider", "slider", "color", "combo", "geometry"}, "1"},
        {"MP_calcPixelArtworkEnhance", {"slider", "slider", "combo", "geometry"}, "1"},
        {"MP_calcPixelDeNoiseGapfill", {"slider", "slider", "slider", "spline", "combo"}, "1"},
        {"MP_calcPixelDeNoiseVariance", {"slider", "slider", "spline", "combo", "geometry"}, "1"},
        {"MP_calcPixelDeNoiseIterative", {"slider", "slider", "slider", "spline", "combo", "geometry"}, "1"},
        {"MP_calcPixelKernelSharpen", deblur, "0"},
        {"MP_calcPixelKernelRGBSharpen", deblur, "0"},
        {"MP_calcPixelGradientSharpen", {"slider", "slider", "slider", "slider", "slider", "slider", "combo", "geometry"},
         "0"},
    };
    const auto defs = readDefinitions();
    for (const auto &e : expected) {
        SCOPED_TRACE(e.kernel);
        ASSERT_EQ(defs.count(e.kernel), 1u);
        const Definition &d = defs.at(e.kernel);
        EXPECT_EQ(d.controls, e.controls);
        EXPECT_EQ(d.section, "Denoise, sharpen and edges");
        EXPECT_EQ(d.pano, e.pano);
    }
    // Defaults the operators' cases rely on.
    EXPECT_EQ(defs.at("MP_calcPixelDeNoiseIterative").defaults[1], "0.334");
    // Compared as text, so "0.3" would fail here although it is the same number. At 0.3 the
    // gap-fill tests expect three passes.
    EXPECT_EQ(defs.at("MP_calcPixelDeNoiseGapfill").defaults[1], "0.30");
    EXPECT_EQ(defs.at("MP_calcPixelKernelSharpen").defaults[3], "0.499");
    EXPECT_EQ(defs.count("MP_calcPixelLocalKernelSharpen"), 0u);
}

} // namespace denoise_definitions_test
