// Aspect presets and the name tables of the crop and scale-and-save windows.
#include "windows/crop/CCropNames.h"
#include "model/export/CAspectRatio.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(AspectPresets, EveryPresetHasItsRatioAndTheSquaresAreSquare)
{
    CAspectRatio ratio;
    int squares = 0;
    // Values 0 and 1 are the free and the image ratio, which have no fixed numbers of their own
    // and are tested separately below.
    for (int value = 2; value < CAspectRatio::eRATIO_COUNT; ++value) {
        ratio.SetPreset(value);
        EXPECT_EQ(ratio.m_eRatio, value);
        EXPECT_GE(ratio.m_fCustomA, 1.0f);
        EXPECT_GE(ratio.m_fCustomB, 1.0f);
        // Equal sides mark a square. Value 2 is left out of the count, so its two sides may be
        // equal without disturbing the expected three.
        if (ratio.m_fCustomA == ratio.m_fCustomB && value != 2) {
            ++squares;
            EXPECT_TRUE(value == 21 || value == 28 || value == 29) << value;
        }
    }
    EXPECT_EQ(squares, 3);
    // Samples from across the list, with both landscape and portrait ratios. Preset 57 is 2 to 3,
    // in that order, so a swapped pair would fail here.
    const struct {
        int preset;
        float a, b;
    } table[] = {{3, 10.0f, 7.0f}, {38, 29.7f, 21.0f}, {46, 16.18f, 10.0f}, {57, 2.0f, 3.0f}, {71, 16.0f, 25.0f}};
    for (const auto &c : table) {
        ratio.SetPreset(c.preset);
        EXPECT_FLOAT_EQ(ratio.m_fCustomA, c.a) << c.preset;
        EXPECT_FLOAT_EQ(ratio.m_fCustomB, c.b) << c.preset;
    }
}

TEST(AspectPresets, ImageAspectFreeAndUnknownValues)
{
    CAspectRatio ratio;
    ratio.m_fImageX = 1.5f; // a 3000 x 2000 image
    ratio.m_fImageY = 1.0f;
    ratio.SetPreset(1);
    EXPECT_EQ(ratio.m_eRatio, CAspectRatio::eRATIO_IMAGE);
    // Only the quotient is compared, 1.5 / 1.0 = 1.5, so the preset may store the image's shape at
    // another scale.
    EXPECT_FLOAT_EQ(ratio.m_fCustomA / ratio.m_fCustomB, 1.5f);
    ratio.SetPreset(0);
    EXPECT_EQ(ratio.m_eRatio, CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(ratio.m_fCustomA, 1.0f);
    // A known preset goes in first so that the next call has something to leave alone: after 72
    // the preset number is still 5, while both values have become -1.
    ratio.SetPreset(5);
    ratio.SetPreset(72); // unknown: no constraint, the preset stays
    EXPECT_EQ(ratio.m_eRatio, 5);
    EXPECT_EQ(ratio.m_fCustomA, -1.0f);
    EXPECT_EQ(ratio.m_fCustomB, -1.0f);
}

TEST(AspectPresets, TypedValuesAreKeptBetween1And999_99)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN compares false with every number, so a clamp built from plain comparisons could let it
    // through; the table demands the lower bound for it. Infinity ends at the upper bound like
    // other large values.
    const struct {
        float in, out;
    } table[] = {{0.5f, 1.0f}, {0.0f, 1.0f}, {-3.0f, 1.0f}, {1e9f, 999.99f}, {nan, 1.0f}, {inf, 999.99f}, {16.0f, 16.0f}};
    for (const auto &c : table) {
        CAspectRatio ratio;
        ratio.m_eRatio = CAspectRatio::eRATIO_CUSTOM;
        ratio.SetValues(c.in, c.in);
        EXPECT_FLOAT_EQ(ratio.m_fCustomA, c.out) << c.in;
        EXPECT_EQ(ratio.m_eRatio, CAspectRatio::eRATIO_CUSTOM);
    }
}

TEST(CropNames, AspectNamesAreShownPartByPartWithoutTheSeparator)
{
    // The size is asserted, not just expected, because the at() calls below would run past the end
    // of a shorter list.
    ASSERT_EQ(g_strAspectItemKeys.size(), 72);
    EXPECT_EQ(CropNames::AspectDisplayName(3), QStringLiteral("ItemDesc_Aspect_Foto (10 x 7)"));
    EXPECT_EQ(CropNames::AspectDisplayName(57), QStringLiteral("ItemDesc_Aspect_Monitor 2:3 (hoch)"));
    EXPECT_EQ(CropNames::AspectDisplayName(0), QStringLiteral("ItemDesc_Aspect_Free"));
    EXPECT_EQ(g_strAspectItemKeys.at(57),
              QStringLiteral("ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)"));
    // The last key has index 71, so 72 is the first value past the end and must give an empty
    // name.
    EXPECT_TRUE(CropNames::AspectDisplayName(72).isEmpty());
    for (int value = 0; value < 72; ++value)
        EXPECT_FALSE(CropNames::AspectDisplayName(value).contains(QStringLiteral("___SPACE___"))) << value;
}

// Translates one text of one context and records every text it is asked for.
class OnePartTranslator : public QTranslator
{
public:
    // Qt calls this const method for lookups, so the record of asked texts has to be mutable. The
    // null string returned at the end means "no translation here", and Qt then falls back to the
    // source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        asked.append(QString::fromUtf8(source));
        if (QByteArray(context) == "CCropTopControls" && QByteArray(source) == "(hoch)")
            return QStringLiteral("(portrait)");
        return QString();
    }
    // A QTranslator without a loaded file reports itself as empty; this one has a text although it
    // never loads a file.
    bool isEmpty() const override { return false; }
    mutable QStringList asked;
};

TEST(CropNames, OneTranslationOfHochChangesAllPortraitEntries)
{
    OnePartTranslator translator;
    QCoreApplication::installTranslator(&translator);
    int portrait = 0;
    for (int value = 0; value < 72; ++value)
        if (CropNames::AspectDisplayName(value).endsWith(QStringLiteral(" (portrait)")))
            ++portrait;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(portrait, 22);
    // Names must be looked up in parts. A lookup of the whole key would show up here with its
    // separator, and one translation of "(hoch)" could then not serve all 22 entries.
    for (const QString &text : translator.asked)
        EXPECT_FALSE(text.contains(QStringLiteral("___SPACE___"))) << "a composite was looked up: " << text.toStdString();
}

TEST(CropNames, ScaleKeysKeepTheirSpellingAndRowsTheirValues)
{
    ASSERT_EQ(g_strScalePresetKeys.size(), 49);
    // These seven rows are pinned by position and exact prefix, so correcting the spelling of a
    // key or moving a row fails here.
    QList<int> misspelt;
    for (int row = 0; row < g_strScalePresetKeys.size(); ++row)
        if (g_strScalePresetKeys.at(row).startsWith(QStringLiteral("ScalePresteWidth_")))
            misspelt.append(row);
    EXPECT_EQ(misspelt, (QList<int>{9, 13, 17, 21, 25, 29, 34}));
    // A row and its value are different numbers: row 2 holds value 37, and row 8 holds value 2.
    // Code that needs a certain preset must go by the value.
    EXPECT_EQ(g_iScalePresetValues[2], 37);
    EXPECT_EQ(g_iScalePresetValues[8], 2);
    EXPECT_EQ(g_strScalePresetKeys.at(20), QStringLiteral("ScalePresetWidth_Twitter_600"));
    EXPECT_EQ(CropNames::ScalePresetDisplayName(0), QStringLiteral("ScalePresetNone"));
    // Every value 0..48 appears exactly once.
    QList<int> seen;
    for (int v : g_iScalePresetValues)
        seen.append(v);
    // After sorting, each value must equal its index. A duplicate shows up as a shift: 0, 1, 1
    // fails at index 2.
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(seen[i], i);
}

} // namespace
