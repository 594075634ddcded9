/*
 * Builds the preset name lists once at program start from two constant tables and looks single
 * names up by index on request. The aspect table is indexed by the ratio value itself, while the
 * scale table is indexed by list row and carries the preset value beside the key. The static lists
 * are filled in the order of their definitions below, so a list must stand after whatever its
 * initialiser reads. Only untranslated text is stored; the two display functions do the
 * translating, which is why they can be called again after a change of language.
 */
#include "windows/crop/CCropNames.h"

#include "helper/HelperFunctions.h"

#include <QtGlobal>

#include <array>

namespace {
// The parts of every aspect name in value order; every part is a source text
// of its own in the context "CCropTopControls".
struct SAspectParts
{
    // Used from the front, with nullptr for the parts a name does not have. The pointers refer to
    // string literals, so nothing has to be freed. Three is the most any name needs at present, as
    // in the upright monitor formats with title, ratio and "(hoch)"; a fourth part would need a
    // larger array here, while the loop that joins them adapts by itself.
    const char *parts[3];
};

// The position in this table is the ratio value, so a row may be inserted or moved only together
// with the enumeration, and the case labels in IsAspectGroupStart have to follow. More rows than
// eRATIO_COUNT do not compile, but a missing row does: the last entries then hold three null
// pointers and their names come out empty. QT_TRANSLATE_NOOP only marks the text for the
// translation tools and yields the plain literal; the context is not kept in the table, so it must
// agree with the one passed in AspectDisplayName.
const SAspectParts kAspectParts[CAspectRatio::eRATIO_COUNT] = {
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free"), nullptr, nullptr}}, // 0
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed"), nullptr, nullptr}}, // 1
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB"), nullptr, nullptr}}, // 2
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 7)"), nullptr}}, // 3
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(7 x 10)"), nullptr}}, // 4
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 9)"), nullptr}}, // 5
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(9 x 13)"), nullptr}}, // 6
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 10)"), nullptr}}, // 7
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 13)"), nullptr}}, // 8
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(15 x 10)"), nullptr}}, // 9
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 15)"), nullptr}}, // 10
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(18 x 13)"), nullptr}}, // 11
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 18)"), nullptr}}, // 12
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(19 x 13)"), nullptr}}, // 13
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 19)"), nullptr}}, // 14
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(24 x 18)"), nullptr}}, // 15
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(18 x 24)"), nullptr}}, // 16
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(30 x 20)"), nullptr}}, // 17
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"), QT_TRANSLATE_NOOP("CCropTopControls", "(20 x 30)"), nullptr}}, // 18
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"), nullptr, nullptr}}, // 19
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 20
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch"), nullptr, nullptr}}, // 21
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"), nullptr, nullptr}}, // 22
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 23
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"), nullptr, nullptr}}, // 24
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 25
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"), nullptr, nullptr}}, // 26
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 27
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme"), nullptr, nullptr}}, // 28
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate"), nullptr, nullptr}}, // 29
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"), nullptr, nullptr}}, // 30
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 31
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), QT_TRANSLATE_NOOP("CCropTopControls", "2:1"), nullptr}}, // 32
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), QT_TRANSLATE_NOOP("CCropTopControls", "1:2"), nullptr}}, // 33
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), QT_TRANSLATE_NOOP("CCropTopControls", "3:2"), nullptr}}, // 34
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), QT_TRANSLATE_NOOP("CCropTopControls", "2:3"), nullptr}}, // 35
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), QT_TRANSLATE_NOOP("CCropTopControls", "4:3"), nullptr}}, // 36
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"), QT_TRANSLATE_NOOP("CCropTopControls", "3:4"), nullptr}}, // 37
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"), nullptr, nullptr}}, // 38
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 39
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"), nullptr, nullptr}}, // 40
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 41
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"), nullptr, nullptr}}, // 42
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 43
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"), nullptr, nullptr}}, // 44
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 45
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"), nullptr, nullptr}}, // 46
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 47
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"), nullptr, nullptr}}, // 48
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 49
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"), nullptr, nullptr}}, // 50
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 51
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"), nullptr, nullptr}}, // 52
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 53
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"), nullptr, nullptr}}, // 54
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"), nullptr}}, // 55
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "3:2"), nullptr}}, // 56
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "2:3"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 57
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "4:3"), nullptr}}, // 58
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "3:4"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 59
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "5:3"), nullptr}}, // 60
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "3:5"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 61
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "5:4"), nullptr}}, // 62
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "4:5"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 63
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "16:9"), nullptr}}, // 64
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "9:16"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 65
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "16:10"), nullptr}}, // 66
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "10:16"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 67
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "17:10"), nullptr}}, // 68
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "10:17"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 69
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "25:16"), nullptr}}, // 70
    {{QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"), QT_TRANSLATE_NOOP("CCropTopControls", "16:25"), QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")}}, // 71
};

// Rows of the scale preset list: key (context "CScaleAndSaveWindow") and value.
struct SScaleRow
{
    // Looked up by its exact text, so its spelling must match the entry in the translation files
    // letter for letter. A key changed here alone no longer finds its translation.
    const char *key;
    // The preset number that belongs to the row. It is independent of the row's position, so rows
    // can be regrouped in the list without changing the numbers.
    int value;
};

// The order here is the order of the list, not of the values. Rows 0 and 1 hold values 0 and 1,
// rows 2 to 7 hold 37 to 42, rows 8 to 42 hold 2 to 36, and rows 43 to 48 hold 43 to 48 again.
// Each value from 0 to 48 thus occurs exactly once, and code that has a value must search for its
// row instead of using it as an index. A new preset needs a larger kScalePresetCount; with too few
// rows the rest would get an empty key and the value 0.
const SScaleRow kScaleRows[kScalePresetCount] = {
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetNone"), 0},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetUser"), 1},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_2"), 37},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_4"), 38},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_9"), 39},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_16"), 40},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_25"), 41},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_100"), 42},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Facebook_1200"), 2},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Facebook_820"), 3},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_2048"), 4},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_1600"), 5},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Instagram_1080"), 6},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Instagram_600"), 7},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn1_1536"), 8},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_974"), 9},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_646"), 10},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_LinkedIn_550"), 11},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_1000"), 12},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_600"), 13},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_600"), 14},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Twitter_1024"), 15},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_400"), 16},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_1280"), 17},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_984"), 18},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Youtube_2560"), 19},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Youtube_800"), 20},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_3840"), 21},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_2560"), 22},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_1920"), 23},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1600"), 24},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1280"), 25},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1024"), 26},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_800"), 27},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_640"), 28},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_2160"), 29},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1440"), 30},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1200"), 31},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1080"), 32},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1024"), 33},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_768"), 34},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_600"), 35},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_480"), 36},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_50"), 43},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_20"), 44},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_10"), 45},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_5"), 46},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_2"), 47},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_1"), 48},
};
} // namespace

// Must be defined before g_strAspectItemKeys, whose initialiser reads it: within one source file,
// globals are initialised from top to bottom, and a separator not yet constructed could not be
// used for joining. No part may contain this text itself, as it could not be told from a joint
// between two parts.
const QString g_strSpaceSeparator = QStringLiteral("___SPACE___");

// Joins the parts of each table row into one key, so a name can travel as a single string and
// still be taken apart for translation. Row 57 becomes
// "ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)", while row 0, with one part, stays
// without a separator. The initialisation order between source files is not fixed, so initialisers
// of globals elsewhere must not rely on this list being filled.
const QStringList g_strAspectItemKeys = [] {
    QStringList keys;
    keys.reserve(CAspectRatio::eRATIO_COUNT);
    for (const SAspectParts &entry : kAspectParts) {
        QStringList parts;
        // Skips the unused slots. Without the test a null pointer would become an empty part, and
        // the key would end in separators with nothing between them.
        for (const char *part : entry.parts)
            if (part)
                parts.append(QString::fromUtf8(part));
        // Appends for every row, even one without parts, so that the list index stays equal to the
        // ratio value.
        keys.append(parts.join(g_strSpaceSeparator));
    }
    return keys;
}();

// Takes the keys in table order, which makes an index into this list a list row and not a preset
// value. Both this list and g_iScalePresetValues are derived from kScaleRows, so the key and the
// value found under the same index always belong together.
const QStringList g_strScalePresetKeys = [] {
    QStringList keys;
    keys.reserve(kScalePresetCount);
    for (const SScaleRow &row : kScaleRows)
        keys.append(QString::fromUtf8(row.key));
    return keys;
}();

// Translates a list row into its preset value: row 2 gives 37 and row 8 gives 2. The index has to
// be checked by the caller, because operator[] of std::array does not check it.
const std::array<int, kScalePresetCount> g_iScalePresetValues = [] {
    std::array<int, kScalePresetCount> values{};
    for (int i = 0; i < kScalePresetCount; ++i)
        values[size_t(i)] = kScaleRows[i].value;
    return values;
}();

// Takes the ratio value directly as the index. The stored key is split at the separator and its
// parts are looked up in the context given here, so row 3 asks for "ItemDesc_Aspect_Foto" and "(10
// x 7)" separately. This way a shared part such as "(hoch)" needs only one translation for all
// formats using it.
QString CropNames::AspectDisplayName(int ratio)
{
    // QStringList::at requires a valid index, so values outside the list are answered here with a
    // null string, for instance a negative one.
    if (ratio < 0 || ratio >= g_strAspectItemKeys.size())
        return QString();
    return Helper::TranslateParts(QStringLiteral("CCropTopControls"), g_strAspectItemKeys.at(ratio),
                                  g_strSpaceSeparator, QStringLiteral(" "));
}

// Expects a row of the list, not a preset value: 2 names the preset whose value is 37. A caller
// that holds a value must first find its position in g_iScalePresetValues.
QString CropNames::ScalePresetDisplayName(int row)
{
    // The limit comes from the list itself, so it follows the table when presets are added.
    if (row < 0 || row >= g_strScalePresetKeys.size())
        return QString();
    // A scale key is a single source text without separators, so it is translated whole instead of
    // through TranslateParts.
    return Helper::Translate(QStringLiteral("CScaleAndSaveWindow"), g_strScalePresetKeys.at(row));
}

// Works on the ratio values alone and knows nothing of the list's rows. Values that do not exist
// simply give false, so no range check is needed. The value 0 is not among the starts, so the list
// does not begin with a separator.
bool CropNames::IsAspectGroupStart(int ratio)
{
    switch (ratio) {
    // The first values of the blocks in kAspectParts: photo 3 to 18, medium format 19 to 25, small
    // film 26 to 31, portrait 32 to 37, DIN 38 to 45, golden section 46 and 47, postcards 48 to
    // 55, monitors 56 to 71. A row added inside a block shifts the later numbers.
    case 3: case 19: case 26: case 32: case 38: case 46: case 48: case 56: return true;
    default: return false;
    }
}
