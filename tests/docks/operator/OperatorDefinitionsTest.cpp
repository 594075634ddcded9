/*
 * Checks how operator definitions are read from XML and how many preset entries belong to a number
 * of operators. Small builders nest a parameter in an operator and an operator in a document, and
 * the bytes go to ParseHDROperatorDefinitions(). Its result carries the accepted operators and a
 * list of error lines, and the tests look at both, since an operator can be left out with or
 * without a message. The built-in definitions are read through LoadHDROperatorDefinitions()
 * instead.
 */
#include "docks/operator/CHDROperatorDefinitions.h"
#include "docks/operator/HDRPresetTable.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The extra attributes replace %1. The single % in the unit attribute is followed by no digit, so
// arg() leaves it alone.
QByteArray parameterXml(const QString &attributes)
{
    return QStringLiteral("<parameter visible=\"1\" order=\"0\" type=\"slider\" style=\" \" tooltip=\"t\" name=\"P\" "
                          "low=\"l\" high=\"h\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.5\" grating=\"0\" %1/>")
        .arg(attributes)
        .toUtf8();
}

QByteArray documentXml(const QByteArray &operators)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>" + operators + "</operators>";
}

// Repeats the same parameter parameterCount times, which is enough for tests that only care about
// the count.
QByteArray operatorXml(const QString &attributes, int parameterCount, const QByteArray &parameter = parameterXml({}))
{
    QByteArray out = QStringLiteral("<operator visible=\"1\" version=\"0\" name=\"Op\" kernel=\"MP_calcPixelX\" "
                                    "whiteopacity=\"0\" %1>")
                         .arg(attributes)
                         .toUtf8();
    for (int i = 0; i < parameterCount; ++i)
        out += parameter;
    return out + "</operator>";
}

} // namespace

TEST(HDROperatorDefinitions, ShippedFileHoldsAverageAndEntropy)
{
    const SHDROperatorDefinitions defs = LoadHDROperatorDefinitions();
    EXPECT_TRUE(defs.listErrors.isEmpty());
    ASSERT_EQ(defs.vecOperators.size(), 2);
    EXPECT_EQ(defs.vecOperators[0].strName, QStringLiteral("Durchschnitt"));
    EXPECT_EQ(defs.vecOperators[0].strKernel, QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_EQ(defs.vecOperators[1].strName, QStringLiteral("Entropie"));
    EXPECT_EQ(defs.vecOperators[1].strKernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    const char *const names[] = {"Radius", "Halo-Anpassung", "Entrauschung", "Nacht-Tag", "Glättung"};
    const bool averageSliders[] = {false, false, true, false, false};
    const bool entropySliders[] = {false, false, true, true, true};
    // Both operators have the same five parameters in the same order. One without a slider still
    // keeps its position, so position 2 is Entrauschung in either operator.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(defs.vecOperators[0].vecParameters[k].strName, QString::fromUtf8(names[k]));
        EXPECT_EQ(defs.vecOperators[0].vecParameters[k].hasSlider(), averageSliders[k]) << k;
        EXPECT_EQ(defs.vecOperators[1].vecParameters[k].hasSlider(), entropySliders[k]) << k;
    }
    const SHDRParameterDefinition &nightDay = defs.vecOperators[1].vecParameters[3];
    EXPECT_EQ(nightDay.iMin, -360);
    EXPECT_EQ(nightDay.iMax, 360);
    EXPECT_FLOAT_EQ(nightDay.fDefault, 0.5f);
    EXPECT_EQ(defs.vecOperators[1].vecParameters[0].iGrating, 5);
    EXPECT_EQ(defs.vecOperators[1].vecParameters[1].iGrating, 0) << "\"0.0\" is no integer";
}

TEST(HDROperatorDefinitions, VisibilityAndVersionDecideWhichOperatorsShow)
{
    // Version 200 is the last one shown and 201 is hidden. Visibility must be "1"; the word "true"
    // does not count. A version that is no number, or one like 99999999999 that exceeds a 32-bit
    // int, does not hide the operator.
    const struct {
        const char *visible;
        const char *version;
        bool shown;
    } table[] = {{"1", "200", true}, {"1", "201", false}, {"true", "0", false}, {"0", "0", false},
                 {"1", "abc", true}, {"1", "99999999999", true}};
    for (const auto &c : table) {
        const QByteArray op = QStringLiteral("<operator visible=\"%1\" version=\"%2\" name=\"Op\" kernel=\"K\" "
                                             "whiteopacity=\"0\">")
                                  .arg(QLatin1String(c.visible), QLatin1String(c.version))
                                  .toUtf8()
                              + parameterXml({}) + "</operator>";
        const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(documentXml(op));
        EXPECT_EQ(defs.vecOperators.size(), c.shown ? 1 : 0) << c.visible << " " << c.version;
    }
}

TEST(HDROperatorDefinitions, HiddenOperatorBeforeAVisibleOneTakesNoPlace)
{
    // The visible operator must end up at index 0, so places are counted over shown operators and
    // not over elements of the document.
    const QByteArray xml = documentXml(
        QByteArray("<operator visible=\"0\" version=\"0\" name=\"Hidden\" kernel=\"H\" whiteopacity=\"0\">")
        + parameterXml({}) + "</operator>" + operatorXml({}, 1));
    const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(xml);
    ASSERT_EQ(defs.vecOperators.size(), 1);
    EXPECT_EQ(defs.vecOperators[0].strKernel, QStringLiteral("MP_calcPixelX"));
}

TEST(HDROperatorDefinitions, MoreParametersThanTheBlockHoldsAreRejectedWithAMessage)
{
    // The limit is tested from both sides: 11 parameters are accepted and 12 are not. Replacing
    // the name together with its quotes changes just the name attribute, and the new name shows
    // that the message points to the right operator. Its rejection must not take the valid
    // neighbour along.
    const QByteArray xml =
        documentXml(operatorXml({}, 11) + QByteArray(operatorXml({}, 12)).replace("\"Op\"", "\"Big\""));
    const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(xml);
    ASSERT_EQ(defs.vecOperators.size(), 1);
    EXPECT_EQ(defs.vecOperators[0].vecParameters.size(), 11);
    ASSERT_EQ(defs.listErrors.size(), 1);
    EXPECT_TRUE(defs.listErrors[0].contains(QStringLiteral("\"Big\""))) << defs.listErrors[0].toStdString();
    EXPECT_TRUE(defs.listErrors[0].contains(QStringLiteral("12"))) << defs.listErrors[0].toStdString();
}

TEST(HDROperatorDefinitions, BrokenDocumentsGiveNoOperatorsAndOneErrorLine)
{
    // One document is cut off in the middle, one is binary, and one has a wrongly nested end tag.
    // The explicit length of 12 is needed because the bytes start with a zero, where a plain C
    // string would end.
    const QByteArray whole = documentXml(operatorXml({}, 2));
    const QByteArray cases[] = {whole.left(whole.size() / 2), QByteArray("\x00\xff\xfe garbage", 12),
                                QByteArray("<operators><operator></operators>")};
    for (const QByteArray &xml : cases) {
        const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(xml);
        // Operators read before the break are not kept: a document is either well formed or gives
        // nothing.
        EXPECT_TRUE(defs.vecOperators.isEmpty());
        ASSERT_EQ(defs.listErrors.size(), 1);
        EXPECT_TRUE(defs.listErrors[0].startsWith(QStringLiteral("ERROR in HDROperators.xml: ")));
        EXPECT_TRUE(defs.listErrors[0].contains(QStringLiteral(" at line ")));
    }
}

TEST(HDROperatorDefinitions, MissingFileGivesNothingAndNoError)
{
    // A missing file is told apart from a broken one: it leaves the error list empty.
    const SHDROperatorDefinitions defs = LoadHDROperatorDefinitions(QStringLiteral(":/operators/none.xml"));
    EXPECT_TRUE(defs.vecOperators.isEmpty());
    EXPECT_TRUE(defs.listErrors.isEmpty());
}

TEST(HDRPresetTable, EntriesFollowTheNumberOfOperators)
{
    // The first operator has one preset and the second four, which gives 1 and then 5 entries.
    // From 25 operators on the count stays at 78, however many more there are.
    const struct {
        int operators;
        int entries;
    } table[] = {{0, 0}, {1, 1}, {2, 5}, {24, 75}, {25, 78}, {100, 78}};
    for (const auto &c : table)
        EXPECT_EQ(HDRPresetEntryCount(c.operators), c.entries) << c.operators;
    // Rows count from 1, so row 0 belongs to no operator, and neither does row 79 after the 78
    // entries. Row 4 is therefore the fourth preset, at index 3 in a combo box.
    EXPECT_EQ(HDRPresetOperator(0), -1);
    EXPECT_EQ(HDRPresetOperator(4), 1);
    EXPECT_STREQ(g_HDRPresetNames[4], "HDR Preset Entropie weich");
    EXPECT_EQ(HDRPresetOperator(79), -1);
    // Starts at 2 because each row is compared with the one before it, and row 1 is the first real
    // one. The sorting lets the presets of the first operators form one unbroken run from the top.
    for (int row = 2; row < kHDRPresetRows; ++row)
        EXPECT_LE(HDRPresetOperator(row - 1), HDRPresetOperator(row)) << "rows sorted by operator";
}
