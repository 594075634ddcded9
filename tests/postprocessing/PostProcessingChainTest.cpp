// The chain record: defaults, display texts, the layer icon code and value
// semantics of operator entries.
#include "tests/postprocessing/PostProcessingTestSupport.h"

#include <QTranslator>

namespace {
namespace chain_test {

// A fresh record has to be complete without any setter call: texts are empty, change flags are
// off, no exposure series is attached, each detection value is 1.0 and each detection colour is
// white.
TEST(PostProcessingChain, NewChainHasItsDefaults)
{
    CPostProcessing chain;
    EXPECT_TRUE(chain.m_Operators.isEmpty());
    EXPECT_TRUE(chain.m_strDisplayName.isEmpty());
    EXPECT_TRUE(chain.m_strCategory.isEmpty());
    EXPECT_TRUE(chain.m_strFilePath.isEmpty());
    EXPECT_EQ(chain.m_uiTimeStamp, 0u);
    EXPECT_EQ(chain.m_iFilmType, 0);
    EXPECT_FALSE(chain.m_bChanged || chain.m_bSourceChanged || chain.m_bChangeOutsidePreset);
    for (float v : {chain.m_fStructureDetectionValue1, chain.m_fStructureDetectionValue2,
                    chain.m_fStructureDetectionValue3, chain.m_fStructureDetectionValue4})
        EXPECT_EQ(v, 1.0f);
    for (int c : {chain.m_iStructureDetectionColor1, chain.m_iStructureDetectionColor2,
                  chain.m_iStructureDetectionColor3, chain.m_iStructureDetectionColor4})
        EXPECT_EQ(c, 0xFFFFFF);
    EXPECT_EQ(chain.m_pExposureSeries, nullptr);
}

// Translates "Klar" in the preset context only.
class PresetTranslator : public QTranslator
{
public:
    // A null QString means "no entry here" to Qt, which then falls back to the source text.
    // "Unbekannt" takes that route in the test below.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "PPPreset" && QByteArray(source) == "Klar" ? QStringLiteral("Clear") : QString();
    }
    // QTranslator counts as empty until a file has been loaded. This one answers from code, so it
    // has to report that it has content.
    bool isEmpty() const override { return false; }
};

// The display text is worked out at the moment of the call: with the name left at "Klar", changing
// the category from "system" to "user" alone turns "Clear" back into "Klar".
TEST(PostProcessingChain, UserPresetsKeepTheirNameOthersAreTranslated)
{
    PresetTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CPostProcessing chain;
    chain.SetDisplayName("Klar");
    chain.SetCategory("system");
    EXPECT_EQ(chain.GetDisplayText(), "Clear");
    EXPECT_EQ(chain.GetTitleText(), "Clear");
    chain.SetCategory("user");
    EXPECT_EQ(chain.GetDisplayText(), "Klar");
    chain.SetDisplayName("Unbekannt");
    chain.SetCategory("system");
    EXPECT_EQ(chain.GetDisplayText(), "Unbekannt");
    // The translator is a local object installed for the whole application. The checks above are
    // EXPECTs, which do not leave the test, so this removal is reached even when one of them
    // fails.
    QCoreApplication::removeTranslator(&translator);
}

// The low bits of the code follow the combo value and 0x80 is added for a used geometry row, but
// only if that row comes after the combo. So 38 gives 0x83 with the combo first and plain 3 with
// the geometry first.
TEST(PostProcessingChain, LayerStateFromComboAndGeometryRows)
{
    SParameterRow combo;
    combo.eType = SParameterRow::eLayerCombo;
    SParameterRow geometry;
    geometry.eType = SParameterRow::eGeometry;
    // Sets are eight values long, so index 16 opens the third one (16 / 8 = 2) and index 17 is the
    // second value of that same set.
    geometry.pfValues[16] = 0.5f; // third set in use
    SParameterRow unusedGeometry;
    unusedGeometry.eType = SParameterRow::eGeometry;
    unusedGeometry.pfValues[17] = 0.5f; // not a first value

    struct Case {
        float mode;
        bool geometryFirst;
        int expected;
    };
    // 39.9 gives the code after that of 38, which shows that the fraction is dropped and not
    // rounded up.
    const Case cases[] = {{38.0f, false, 0x83}, {38.0f, true, 3}, {37.0f, false, 0x82}, {39.9f, false, 0x84},
                          {0.0f, false, 0x80}, {12.0f, false, 0x81}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        combo.pfValues[0] = c.mode;
        CPostProcessing chain;
        SPostProcessingOperator op = pptest::makeOperator("MP_calcPixelSharpen");
        op.m_Rows = c.geometryFirst ? QList<SParameterRow>{geometry, combo} : QList<SParameterRow>{combo, geometry};
        chain.m_Operators.append(op);
        EXPECT_EQ(chain.GetOperatorLayerState(0), c.expected);
    }
    CPostProcessing chain;
    chain.m_Operators.append(pptest::makeOperator("MP_calcPixelSharpen"));
    // 0xFFFF stands for "no layer state". It is returned for an operator without rows, for the
    // index just past the single entry and for a negative index.
    EXPECT_EQ(chain.GetOperatorLayerState(0), 0xFFFF);
    EXPECT_EQ(chain.GetOperatorLayerState(1), 0xFFFF);
    EXPECT_EQ(chain.GetOperatorLayerState(-1), 0xFFFF);
    // A geometry row whose only non-zero number is not the first of its set counts as unused, so
    // the answer stays the same as with no rows.
    chain.m_Operators[0].m_Rows = {unusedGeometry};
    EXPECT_EQ(chain.GetOperatorLayerState(0), 0xFFFF);
}

TEST(PostProcessingChain, CopiedOperatorIsIndependent)
{
    SPostProcessingOperator a = pptest::makeOperator("MP_calcPixelSharpen", {0.5f});
    SPostProcessingOperator b = a;
    // QList shares its data between copies until one is written to. This write has to detach the
    // rows of b, or a would show 0.9 as well.
    b.m_Rows[0].pfValues[0] = 0.9f;
    b.m_strName = "changed";
    EXPECT_EQ(a.m_Rows[0].pfValues[0], 0.5f);
    EXPECT_EQ(a.m_strName, "Sharpen");
}

TEST(PostProcessingChain, FilmTypeComesFromTheDockWhenThereIsOne)
{
    CPostProcessing chain;
    chain.m_iFilmType = 4;
    // With no dock linked the call must leave the record's own film type alone.
    chain.UpdateFilmTypeFromDock();
    EXPECT_EQ(chain.m_iFilmType, 4);
    pptest::StubDock dock;
    dock.filmType = 7;
    dock.intensity = 0.25f;
    dock.graining = 0.75f;
    PostProcessingLinks::setDock(&dock);
    chain.UpdateFilmTypeFromDock();
    // The dock lives on this test's stack and the test runs without ChainFixture, so no TearDown
    // unlinks it. The link has to be cleared here before the object goes away.
    PostProcessingLinks::setDock(nullptr);
    EXPECT_EQ(chain.m_iFilmType, 7);
    EXPECT_EQ(chain.m_fFilmTypeIntensity, 0.25f);
    EXPECT_EQ(chain.m_fFilmTypeGraining, 0.75f);
}

// The suffix is a single lower-case hex digit, so 10 becomes "a" and 15 becomes "f". 16 would need
// a second digit and gets an empty name.
TEST(PostProcessingChain, ParameterRowNames)
{
    EXPECT_EQ(CPostProcessing::GetParameterRowName(0), "Parameter_0");
    EXPECT_EQ(CPostProcessing::GetParameterRowName(9), "Parameter_9");
    EXPECT_EQ(CPostProcessing::GetParameterRowName(10), "Parameter_a");
    EXPECT_EQ(CPostProcessing::GetParameterRowName(15), "Parameter_f");
    EXPECT_TRUE(CPostProcessing::GetParameterRowName(16).isEmpty());
}

} // namespace chain_test
} // namespace
