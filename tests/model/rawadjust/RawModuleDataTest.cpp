// The RAW adjust record: layout, clearing, comparison, the settings layout
// of profile files, the header check; the descriptor and group tables.
#include "model/rawadjust/CRawModuleGroupData.h"
#include "model/rawadjust/RawModuleDescriptors.h"
#include "model/rawadjust/SRawModuleData.h"

#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {
namespace rawmoduledatatest {

using D = SRawModuleData;

// Empties the global sets that list which values and groups exist and which are active. Tests in
// one process share them, and a leftover entry would change what Store writes and Load reads.
void clearSets()
{
    for (SRawModuleSet *s : {&g_AvailableItems, &g_ActiveItems, &g_AvailableFloatValues, &g_ActiveFloatValues,
                             &g_AvailableBoolValues, &g_ActiveBoolValues, &g_AvailableGroups, &g_ActiveGroups})
        s->Clear();
}

// Clears the sets before and after each test and gives it a folder of its own for profile files,
// which disappears with the fixture.
class RawModuleData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearSets();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { clearSets(); }
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

// Fixes the memory layout: 424 bytes are 106 words of four bytes. Three lead, words 91 and 105
// hold the two bools, and the other 101 hold the float values.
TEST_F(RawModuleData, ClearedRecordAndWords)
{
    EXPECT_EQ(sizeof(SRawModuleNumbers), 424u);
    D d;
    d.Set(D::eEXPOSE_EV, 0.7f);
    // Dirties one field of each kind, so the checks after Clear cannot pass just because the
    // record was fresh.
    d.m_Numbers.aWords[0].i = 5;
    d.strName = QStringLiteral("x");
    d.Clear();
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);
    EXPECT_EQ(d.iType, 0);
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_TRUE(d.strHash.isEmpty());
    EXPECT_EQ(d.m_Numbers.aWords[0].i, 0);
    EXPECT_EQ(d.m_Numbers.aWords[1].i, 0);
    // Word 2 is the exception among the leading words: Clear sets it to 0.05, the other two to 0.
    EXPECT_FLOAT_EQ(d.m_Numbers.aWords[2].f, 0.05f);
    // A cleared record is not a neutral one: here every float is 0, while the default record
    // further down has white balance 1/1/1.
    for (int v = 0; v < D::kFloatCount; ++v)
        EXPECT_EQ(d.Get(D::EValueFloat(v)), 0.0f);
    EXPECT_FALSE(d.Get(D::ePANORAMA_MODE));

    // The word of a value binds every reader of the block.
    struct Case {
        D::EValueFloat value;
        int word;
    };
    for (const Case c : {Case{D::eWHITEBALANCE_TEMPERATURE, 3}, Case{D::ePALETTE_MAGENTA, 69},
                         Case{D::eDISTORTION_VIGNETTE, 78}, Case{D::eDISTORTION_SCROLLV, 90}, Case{D::eFX_FOG, 92},
                         Case{D::eFX_GAUSS_BLUR, 99}, Case{D::eFX_AURA, 100}, Case{D::eFX_SEPIA, 96},
                         Case{D::eFX_ND_RIGHT, 104}, Case{D::eCOLORFILTER_RED, 70},
                         Case{D::eCOLORFILTER_PURPLE, 77}}) {
        // Written by name and read back by word number, so reordering the words fails here even if
        // Set and Get still agree with each other.
        d.Set(c.value, 0.25f);
        EXPECT_EQ(d.m_Numbers.aWords[c.word].f, 0.25f) << D::GetValueName(c.value).toStdString();
    }
    d.Set(D::eDISTORTION_AUTOFIT, true);
    d.Set(D::ePANORAMA_MODE, true);
    // Bools take a whole word as an integer, 1 for true.
    EXPECT_EQ(d.m_Numbers.aWords[91].i, 1);
    EXPECT_EQ(d.m_Numbers.aWords[105].i, 1);

    // Indexes just outside the tables: 101 floats end at 100, two bools at 1. Pointers come back
    // null and names as a fixed text, so a caller has to test the pointer before using it.
    EXPECT_EQ(d.GetValuePtr(D::EValueFloat(-1)), nullptr);
    EXPECT_EQ(d.GetValuePtr(D::EValueFloat(101)), nullptr);
    EXPECT_EQ(d.GetValuePtr(D::EValueBool(2)), nullptr);
    EXPECT_EQ(D::GetValueName(D::EValueFloat(101)), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(D::GetValueName(D::EValueBool(-1)), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(D::GetValueName(D::eCOLORFILTER_YELLOGREEN), QStringLiteral("eCOLORFILTER_YELLOGREEN"));
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(11), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(3), QStringLiteral("Belichtung"));
}

// Name, digest and type do not count, so two profiles with the same values are equal whatever they
// are called.
TEST_F(RawModuleData, EqualityIgnoresHeaderAndCountsBoolsAsTruth)
{
    D a, b;
    b.strName = QStringLiteral("other");
    b.strHash = QStringLiteral("abc");
    b.iType = 1;
    EXPECT_TRUE(a.IsEqual(b));
    a.Set(D::eEXPOSE_EV, 0.5f);
    // The tolerance lies between the two steps tried. Floats just above 0.5 are about 6e-8 apart,
    // so 1e-6 lands at about 1.013e-6 and still counts as equal, while 2e-6 lands at about
    // 2.027e-6 and does not.
    b.Set(D::eEXPOSE_EV, 0.5f + 1e-6f);
    EXPECT_TRUE(a.IsEqual(b));
    b.Set(D::eEXPOSE_EV, 0.5f + 2e-6f);
    EXPECT_FALSE(a.IsEqual(b));
    // Makes the exposure equal again, so the last check depends on the bool words alone, where 2
    // and 1 both mean true.
    b.Set(D::eEXPOSE_EV, 0.5f);
    *a.GetValuePtr(D::eDISTORTION_AUTOFIT) = 2;
    *b.GetValuePtr(D::eDISTORTION_AUTOFIT) = 1;
    EXPECT_TRUE(a.IsEqual(b));
}

// The active sets decide what reaches the file. Clamping happens on the way out: 1.7 is stored as
// 1 and -0.2 as 0.
TEST_F(RawModuleData, StoreWritesOnlyActiveValuesClamped)
{
    g_ActiveFloatValues.Add(D::eEXPOSE_EV);
    g_ActiveFloatValues.Add(D::eEXPOSE_CONTRAST);
    g_ActiveBoolValues.Add(D::ePANORAMA_MODE);
    D d;
    d.strName = QStringLiteral("Kamera");
    d.Set(D::eEXPOSE_EV, 1.7f);
    d.Set(D::eEXPOSE_CONTRAST, -0.2f);
    d.Set(D::eEXPOSE_GAMMA, 0.9f); // inactive: not written
    d.Set(D::ePANORAMA_MODE, true);
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // so the reader below must be opened after that.
        QSettings s(file("a.prf"), QSettings::IniFormat);
        d.Store(s);
    }
    QSettings s(file("a.prf"), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Param"));
    // Two active floats and one active bool make three keys; a fourth would be the inactive gamma.
    EXPECT_EQ(s.childKeys().size(), 3);
    EXPECT_FLOAT_EQ(s.value(QStringLiteral("eEXPOSE_EV")).toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(s.value(QStringLiteral("eEXPOSE_CONTRAST")).toFloat(), 0.0f);
    EXPECT_TRUE(s.value(QStringLiteral("ePANORAMA_MODE")).toBool());
    s.endGroup();
    EXPECT_EQ(s.value(QStringLiteral("Header/strName")).toString(), QStringLiteral("Kamera"));
    EXPECT_EQ(s.value(QStringLiteral("Header/iVersionMajor")).toInt(), 1);
}

// Writes a profile text as it stands on disk.
void writeText(const QString &path, const QByteArray &text)
{
    // ASSERT needs a function that returns void, and a failure leaves just this helper; the
    // calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A float as the older settings writer stored it: "@Variant(...)" of the
// value's data stream in the Qt 4 format, each byte escaped.
QByteArray oldVariantFloat(float value)
{
    // The stream version has to be set before the value is written, since it decides the bytes.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << QVariant(value);
    QByteArray text = "@Variant(";
    // Bytes are taken as unsigned, or those from 0x80 up would print as negative numbers. The hex
    // digits are not padded; the backslash of the next escape, or the closing bracket, ends each
    // one.
    for (char c : bytes)
        text += "\\x" + QByteArray::number(int(static_cast<unsigned char>(c)), 16);
    return text + ")";
}

// Covers where a loaded value can come from: the file when it is active and present, the defaults
// when it is inactive or missing.
TEST_F(RawModuleData, LoadTakesDefaultsForInactiveMissingAndClampsTheRest)
{
    g_ActiveFloatValues.Add(D::eEXPOSE_EV);
    g_ActiveFloatValues.Add(D::eEXPOSE_CONTRAST);
    g_ActiveFloatValues.Add(D::eEXPOSE_SHADOWS);
    g_ActiveFloatValues.Add(D::eEXPOSE_LIGHTS);
    g_ActiveFloatValues.Add(D::eDETAIL_CLARITY);
    g_ActiveBoolValues.Add(D::eDISTORTION_AUTOFIT);
    // The defaults differ from what the file says, so the source of each value can be told:
    // exposure is 0.5 here and 0.75 in the file, gamma 0.5 here and 0.9 there.
    D defaults;
    defaults.Set(D::eEXPOSE_EV, 0.5f);
    defaults.Set(D::eEXPOSE_GAMMA, 0.5f);
    defaults.Set(D::eEXPOSE_SHADOWS, 0.4f);
    defaults.Set(D::eDISTORTION_AUTOFIT, true);
    writeText(file("b.prf"), "[Header]\niVersionMajor=1\nstrName=B\nstrHash=h\niType=1\n"
                             "[Param]\neEXPOSE_EV=" + oldVariantFloat(0.75f) + "\n"
                             "eEXPOSE_GAMMA=0.9\n"        // inactive: ignored
                             "eEXPOSE_CONTRAST=abc\n"     // no number: 0
                             "eEXPOSE_LIGHTS=1e30\n"      // huge: 1
                             "eDETAIL_CLARITY=nan\n");    // NaN: 0
    QSettings s(file("b.prf"), QSettings::IniFormat);
    D d;
    d.Load(s, defaults);
    EXPECT_FLOAT_EQ(d.Get(D::eEXPOSE_EV), 0.75f);
    EXPECT_FLOAT_EQ(d.Get(D::eEXPOSE_GAMMA), 0.5f);
    // A value that is present but no number becomes 0 and does not fall back to the default; the
    // fallback is for missing keys.
    EXPECT_FLOAT_EQ(d.Get(D::eEXPOSE_CONTRAST), 0.0f);
    EXPECT_FLOAT_EQ(d.Get(D::eEXPOSE_SHADOWS), 0.4f); // active, missing: default
    EXPECT_FLOAT_EQ(d.Get(D::eEXPOSE_LIGHTS), 1.0f);
    EXPECT_FLOAT_EQ(d.Get(D::eDETAIL_CLARITY), 0.0f);
    EXPECT_TRUE(d.Get(D::eDISTORTION_AUTOFIT));
    EXPECT_EQ(d.iType, 1);
    // The header text has no minor version, and a missing one reads as 0.
    EXPECT_EQ(d.iVersionMinor, 0);
    EXPECT_FLOAT_EQ(d.m_Numbers.aWords[2].f, 0.05f);
}

// IsValid gets the expected digest and type. Each failing row spoils one field of the valid one,
// so the row that fails names the rule: the digest is compared with regard to case, and the type
// must match the one asked for.
TEST_F(RawModuleData, HeaderCheck)
{
    struct Case {
        const char *name;
        QString strName, strHash;
        int type, major;
        bool valid;
    };
    const QString h = QStringLiteral("0123456789abcdef0123456789abcdef");
    const Case cases[] = {
        {"valid", "Cam", h, 0, 1, true},
        {"empty name", "", h, 0, 1, false},
        {"empty digest", "Cam", "", 0, 1, false},
        {"wrong type", "Cam", h, 1, 1, false},
        {"other digest", "Cam", h.toUpper(), 0, 1, false},
        {"version 0", "Cam", h, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        D d;
        d.strName = c.strName;
        d.strHash = c.strHash;
        d.iType = c.type;
        d.iVersionMajor = c.major;
        EXPECT_EQ(d.IsValid(h, 0), c.valid);
    }
    // A file without a header loads as version 0 and fails.
    writeText(file("empty.prf"), "");
    // Load does not keep the version 1 of a fresh record: with no key in the file the major
    // version becomes 0. Name and digest are empty too, so such a file is refused on several
    // counts.
    QSettings s(file("empty.prf"), QSettings::IniFormat);
    D d;
    d.Load(s, D());
    EXPECT_EQ(d.iVersionMajor, 0);
    EXPECT_FALSE(d.IsValid(h, 0));
}

TEST_F(RawModuleData, DescriptorTables)
{
    CRawModuleValueContainer values;
    const CRawModuleSliderDescContainer &sliders = values.m_SliderDescs;
    // One value at 0 and 76 from 4 to 79 make 77 sliders, indexes 0 to 76. An index outside gives
    // a descriptor with control id -1, so the returned reference can be used either way.
    ASSERT_EQ(sliders.GetCount(), 77);
    EXPECT_EQ(sliders.GetDesc(0).strTitle, QStringLiteral("Temperatur"));
    EXPECT_EQ(sliders.GetDesc(76).strTitle, QStringLiteral("Verschiebung O-U"));
    EXPECT_EQ(sliders.GetDesc(77).iControlId, -1);
    EXPECT_EQ(sliders.GetDesc(-1).iControlId, -1);
    EXPECT_EQ(sliders.GetDesc(23).strTitle, QStringLiteral("Helligkeit"));
    EXPECT_EQ(sliders.GetDesc(23).eValue, D::eEXPOSE_GAMMA);
    EXPECT_EQ(sliders.GetDesc(70).eValue, D::eDISTORTION_TRAPEZV);
    EXPECT_EQ(sliders.GetDesc(73).eValue, D::eDISTORTION_STRETCHV);
    EXPECT_EQ(sliders.GetDesc(1).strMaxText, QStringLiteral("hoch "));
    EXPECT_EQ(sliders.FindDesc(37)->eValue, D::eDETAIL_CLARITY);
    // FindDesc searches by id and not by index: 68 is a valid index, yet no slider has that id,
    // and the answer is null.
    EXPECT_EQ(sliders.FindDesc(68), nullptr);

    // Every float value 0 and 4..79 exactly once; none of 1..3 or 80..100.
    int seen[D::kFloatCount] = {};
    for (int i = 0; i < sliders.GetCount(); ++i)
        ++seen[sliders.GetDesc(i).eValue];
    for (int v = 0; v < D::kFloatCount; ++v)
        EXPECT_EQ(seen[v], (v == 0 || (v >= 4 && v <= 79)) ? 1 : 0) << v;

    // Display units: temperature 1.0 is 14500 K, the default 5700 K.
    const SRawModuleSliderDesc &t = sliders.GetDesc(0);
    EXPECT_EQ(RawModuleStoredToDisplayed(1.0f, t.iMin, t.iMax), 14500);
    // Worked out for a scale from 1000 to 14500: (5700 - 1000) / (14500 - 1000) = 0.3481481.
    EXPECT_NEAR(t.DefaultFraction(), 0.3481481f, 1e-6f);
    EXPECT_EQ(RawModuleStoredToDisplayed(t.DefaultFraction(), t.iMin, t.iMax), 5700);
    const SRawModuleSliderDesc &ev = *sliders.FindDesc(24);
    // Halves round away from zero: on a scale from -10 to 10, 0.275 gives -4.5 and shows -5, and
    // 0.725 gives 4.5 and shows 5. Stored values above 1 are cut, so 1.3 shows the maximum.
    EXPECT_EQ(RawModuleStoredToDisplayed(0.275f, ev.iMin, ev.iMax), -5);
    EXPECT_EQ(RawModuleStoredToDisplayed(0.725f, ev.iMin, ev.iMax), 5);
    EXPECT_EQ(RawModuleStoredToDisplayed(1.3f, ev.iMin, ev.iMax), 10);
    EXPECT_EQ(RawModuleStoredToDisplayed(0.5f, 0, 255), 128);
    EXPECT_FLOAT_EQ(RawModuleDisplayedToStored(128, 0, 255), 128.0f / 255.0f);
    // An empty scale would divide by zero; the conversion gives 0 instead.
    EXPECT_EQ(RawModuleDisplayedToStored(5, 10, 10), 0.0f);

    // The default record: white balance 1/1/1, auto-fit on, panorama off.
    const D defaults = values.MakeDefaultData();
    EXPECT_FLOAT_EQ(defaults.Get(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_FLOAT_EQ(defaults.Get(D::eWHITEBALANCE_GREEN), 1.0f);
    EXPECT_FLOAT_EQ(defaults.Get(D::eWHITEBALANCE_BLUE), 1.0f);
    EXPECT_TRUE(defaults.Get(D::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(defaults.Get(D::ePANORAMA_MODE));
    EXPECT_FLOAT_EQ(defaults.Get(D::eEXPOSE_WHITEPOINT), 1.0f);
    // Neutral is not 0 for every slider: clarity rests at 0.25.
    EXPECT_FLOAT_EQ(defaults.Get(D::eDETAIL_CLARITY), 0.25f);
    EXPECT_EQ(values.m_SpinBoxDescs.GetDesc(0).strStyleSheet,
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }"));
    EXPECT_EQ(values.m_CheckBoxDescs.GetDesc(1).iAux, 15);

    // Marking values active feeds the sets the profile writer reads.
    sliders.GetDesc(20).MarkValueActive();
    sliders.GetDesc(20).MarkValueActive();
    values.m_CheckBoxDescs.GetDesc(0).MarkValueActive();
    EXPECT_EQ(g_ActiveFloatValues.m_Items, QVector<int>{D::eEXPOSE_EV});
    EXPECT_EQ(g_ActiveBoolValues.m_Items, QVector<int>{D::eDISTORTION_AUTOFIT});
}

// Building the table also fills the global set of available groups, which SetUp has just emptied;
// hence the 11 below.
TEST_F(RawModuleData, GroupTable)
{
    CRawModuleGroupData groups;
    const int counts[11] = {5, 15, 17, 19, 17, 9, 22, 10, 25, 19, 1};
    for (int g = 0; g < 11; ++g)
        EXPECT_EQ(groups.GetEntryCount(g), counts[g]) << g;
    EXPECT_EQ(g_AvailableGroups.Count(), 11);
    // 11 and -1 lie just outside the 11 groups. Such an entry is dropped, which the unchanged
    // counts show.
    groups.AddEntry(11, SRawModuleGroupEntry{1, -1, false, {}});
    groups.AddEntry(-1, SRawModuleGroupEntry{1, -1, false, {}});
    for (int g = 0; g < 11; ++g)
        EXPECT_EQ(groups.GetEntryCount(g), counts[g]) << g;
    const SRawModuleGroupEntry first = groups.GetEntry(0, 0);
    EXPECT_EQ(first.iId, 107);
    EXPECT_EQ(first.iValue, 0);
    EXPECT_TRUE(first.bValue);
    EXPECT_EQ(groups.GetEntry(0, 1).strText, QStringLiteral("Chromatische Adaption"));
    EXPECT_EQ(groups.GetEntry(10, 0).iId, 97);
    // Group 10 has a single entry, so index 1 is past its end and gives an entry with id -1.
    EXPECT_EQ(groups.GetEntry(10, 1).iId, -1);
    EXPECT_EQ(groups.GetEntry(3, 10).iId, 32); // soft contrast before shadows and lights
}

} // namespace rawmoduledatatest
} // namespace
