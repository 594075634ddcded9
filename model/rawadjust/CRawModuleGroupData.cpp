/*
 * Turns a fixed table of rows into eleven lists of entries, one per group, which callers then walk
 * by group number and index. The constructor fills the lists through BuildGroups, which hands each
 * row to AddEntry, and afterwards registers the groups that hold something in g_AvailableGroups,
 * so those steps cannot be swapped. GetEntryCount and GetEntry then read the lists and hand out
 * copies. The group number links the row table, the lists and the titles in GetGroupName, so a
 * change to the numbering has to be made in all of them.
 */
#include "model/rawadjust/CRawModuleGroupData.h"

#include "model/rawadjust/SRawModuleData.h"

#include <cstdio>

namespace {
// One row of the table in BuildGroups. The kind decides which other fields count: the line flag is
// read only for 'S' and the text only for 'H'.
struct SGroupRow {
    int group;
    char kind; // 'S' separator, 'H' headline, 'I' item
    // Headline rows carry -1 here, but BuildGroups never copies it; the entry's own default
    // supplies the same value.
    int value; // separator height or item id
    bool line;
    // Null in separator and item rows, which is harmless because only the headline branch of
    // BuildGroups reads it.
    const char *text;
};
} // namespace

CRawModuleGroupData::CRawModuleGroupData(QObject *parent)
    : QObject(parent)
{
    // Registration under the qualified name lets Qt look the enum up by that string, as queued
    // signal arguments need.
    qRegisterMetaType<CRawModuleGroupData::EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    BuildGroups();
    // The test counts rows, not visible controls, so groups 5 and 9 pass it too. With the present
    // table every group has at least one row, and 0 to 10 are added in ascending order.
    for (int g = 0; g < kGroupCount; ++g)
        if (!m_Groups[g].isEmpty())
            g_AvailableGroups.Add(g);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
}

// Needs no instance, so a title can be read before any group data has been built.
QString CRawModuleGroupData::GetGroupName(int group)
{
    // The position in this array is the group number: index 3 gives "Belichtung". QT_TR_NOOP only
    // marks a string for the translation tools and leaves it unchanged here.
    static const char *const names[kGroupCount] = {
        QT_TR_NOOP("Weißabgleich"), QT_TR_NOOP("Entrauschen / Schärfen"), QT_TR_NOOP("Farbbalance"),
        QT_TR_NOOP("Belichtung"),   QT_TR_NOOP("Detail"),                 QT_TR_NOOP("Farbfilter"),
        QT_TR_NOOP("Farbe"),        QT_TR_NOOP("Palette"),                QT_TR_NOOP("Verzeichnung"),
        QT_TR_NOOP("FX"),           QT_TR_NOOP("Allgemein"),
    };
    // The fallback bypasses tr, so it reads the same in every language.
    if (group < 0 || group >= kGroupCount)
        return QStringLiteral("___UNKNOWN___");
    // Translating on each call means that a title follows a change of the installed language the
    // next time it is asked for.
    return tr(names[group]);
}

QString CRawModuleGroupData::GetDefaultsName() { return tr("Defaults"); }
QString CRawModuleGroupData::GetUserName() { return tr("User"); }

// Call order becomes the index order that GetEntry uses.
void CRawModuleGroupData::AddEntry(int group, const SRawModuleGroupEntry &entry)
{
    // A row with a bad group number is dropped without a message, so a typing error in the table
    // shows up only as a missing entry.
    if (group >= 0 && group < kGroupCount)
        m_Groups[group].append(entry);
}

// Yields 0 for an unknown group, so a loop from 0 up to the count simply does not run.
int CRawModuleGroupData::GetEntryCount(int group) const
{
    return group >= 0 && group < kGroupCount ? int(m_Groups[group].size()) : 0;
}

SRawModuleGroupEntry CRawModuleGroupData::GetEntry(int group, int index) const
{
    // The group is tested before its list is touched, and the order of the conditions must stay
    // so: with group 11 the last one would index past the array. The returned id of -1 matches no
    // row of the table, which lets a caller tell it from a real entry.
    if (group < 0 || group >= kGroupCount || index < 0 || index >= m_Groups[group].size())
        return {};
    return m_Groups[group][index];
}

// Appends without clearing first, so a second call would double every group. Within a group the
// row order is the display order and need not follow the ids: item 32 stands before 30, and 70
// before 69. To move a control, move its row.
void CRawModuleGroupData::BuildGroups()
{
    // Items 84 to 96 and 98 to 105 have no descriptor yet: the column makes
    // nothing for them, so groups 5 and 9 stay without controls.
    static const SGroupRow rows[] = {
        {0, 'S', 0, true, nullptr},
        {0, 'H', -1, false, QT_TR_NOOP("Chromatische Adaption")},
        {0, 'I', 0, false, nullptr},
        {0, 'S', 10, false, nullptr},
        {0, 'I', 4, false, nullptr},
        {1, 'S', 0, true, nullptr},
        {1, 'H', -1, false, QT_TR_NOOP("Präzision")},
        {1, 'I', 5, false, nullptr},
        {1, 'S', 30, true, nullptr},
        {1, 'H', -1, false, QT_TR_NOOP("Bildrauschen")},
        {1, 'I', 6, false, nullptr},
        {1, 'S', 10, false, nullptr},
        {1, 'I', 7, false, nullptr},
        {1, 'I', 8, false, nullptr},
        {1, 'I', 9, false, nullptr},
        {1, 'I', 10, false, nullptr},
        {1, 'I', 11, false, nullptr},
        {1, 'S', 30, true, nullptr},
        {1, 'H', -1, false, QT_TR_NOOP("Bildschärfe")},
        {1, 'I', 12, false, nullptr},
        {2, 'S', 0, true, nullptr},
        {2, 'H', -1, false, QT_TR_NOOP("Balance")},
        {2, 'I', 13, false, nullptr},
        {2, 'I', 14, false, nullptr},
        {2, 'I', 15, false, nullptr},
        {2, 'S', 30, true, nullptr},
        {2, 'H', -1, false, QT_TR_NOOP("Weißkorrektur")},
        {2, 'I', 16, false, nullptr},
        {2, 'I', 17, false, nullptr},
        {2, 'I', 18, false, nullptr},
        {2, 'I', 19, false, nullptr},
        {2, 'S', 30, true, nullptr},
        {2, 'H', -1, false, QT_TR_NOOP("Schwarzkorrektur")},
        {2, 'I', 20, false, nullptr},
        {2, 'I', 21, false, nullptr},
        {2, 'I', 22, false, nullptr},
        {2, 'I', 23, false, nullptr},
        {3, 'S', 0, true, nullptr},
        {3, 'H', -1, false, QT_TR_NOOP("EV-Wert")},
        {3, 'I', 24, false, nullptr},
        {3, 'I', 25, false, nullptr},
        {3, 'S', 30, true, nullptr},
        {3, 'H', -1, false, QT_TR_NOOP("Helligkeit & Kontrast")},
        {3, 'I', 26, false, nullptr},
        {3, 'I', 27, false, nullptr},
        {3, 'I', 28, false, nullptr},
        {3, 'I', 29, false, nullptr},
        {3, 'I', 32, false, nullptr},
        {3, 'S', 30, true, nullptr},
        {3, 'H', -1, false, QT_TR_NOOP("Schatten & Licht")},
        {3, 'I', 30, false, nullptr},
        {3, 'I', 31, false, nullptr},
        {3, 'I', 33, false, nullptr},
        {3, 'I', 34, false, nullptr},
        {3, 'I', 35, false, nullptr},
        {3, 'I', 36, false, nullptr},
        {4, 'S', 0, true, nullptr},
        {4, 'H', -1, false, QT_TR_NOOP("Details")},
        {4, 'I', 37, false, nullptr},
        {4, 'S', 10, false, nullptr},
        {4, 'I', 38, false, nullptr},
        {4, 'I', 39, false, nullptr},
        {4, 'I', 40, false, nullptr},
        {4, 'S', 30, true, nullptr},
        {4, 'H', -1, false, QT_TR_NOOP("Mikrodetails")},
        {4, 'I', 41, false, nullptr},
        {4, 'S', 10, false, nullptr},
        {4, 'I', 42, false, nullptr},
        {4, 'I', 43, false, nullptr},
        {4, 'I', 44, false, nullptr},
        {4, 'S', 30, true, nullptr},
        {4, 'H', -1, false, QT_TR_NOOP("Weiche Details")},
        {4, 'I', 45, false, nullptr},
        {5, 'S', 0, true, nullptr},
        {5, 'I', 98, false, nullptr},
        {5, 'I', 99, false, nullptr},
        {5, 'I', 100, false, nullptr},
        {5, 'I', 101, false, nullptr},
        {5, 'I', 102, false, nullptr},
        {5, 'I', 103, false, nullptr},
        {5, 'I', 104, false, nullptr},
        {5, 'I', 105, false, nullptr},
        {6, 'S', 0, true, nullptr},
        {6, 'H', -1, false, QT_TR_NOOP("Farbfehlerkorrektur")},
        {6, 'I', 46, false, nullptr},
        {6, 'I', 47, false, nullptr},
        {6, 'I', 48, false, nullptr},
        {6, 'I', 49, false, nullptr},
        {6, 'S', 30, true, nullptr},
        {6, 'H', -1, false, QT_TR_NOOP("Farbe")},
        {6, 'I', 50, false, nullptr},
        {6, 'I', 51, false, nullptr},
        {6, 'I', 52, false, nullptr},
        {6, 'I', 53, false, nullptr},
        {6, 'S', 30, true, nullptr},
        {6, 'H', -1, false, QT_TR_NOOP("Farb FX")},
        {6, 'I', 54, false, nullptr},
        {6, 'I', 55, false, nullptr},
        {6, 'I', 59, false, nullptr},
        {6, 'S', 30, true, nullptr},
        {6, 'H', -1, false, QT_TR_NOOP("Farbkanäle")},
        {6, 'I', 56, false, nullptr},
        {6, 'I', 57, false, nullptr},
        {6, 'I', 58, false, nullptr},
        {7, 'S', 0, true, nullptr},
        {7, 'H', -1, false, QT_TR_NOOP("Farbpalette")},
        {7, 'I', 60, false, nullptr},
        {7, 'I', 61, false, nullptr},
        {7, 'I', 62, false, nullptr},
        {7, 'I', 63, false, nullptr},
        {7, 'I', 64, false, nullptr},
        {7, 'I', 65, false, nullptr},
        {7, 'I', 66, false, nullptr},
        {7, 'I', 67, false, nullptr},
        {8, 'S', 0, true, nullptr},
        {8, 'I', 68, false, nullptr},
        {8, 'S', 15, true, nullptr},
        {8, 'H', -1, false, QT_TR_NOOP("Objektiv-Verzeichnung")},
        {8, 'I', 70, false, nullptr},
        {8, 'I', 69, false, nullptr},
        {8, 'S', 30, true, nullptr},
        {8, 'H', -1, false, QT_TR_NOOP("Horizont & Perspektive")},
        {8, 'I', 72, false, nullptr},
        {8, 'I', 73, false, nullptr},
        {8, 'I', 74, false, nullptr},
        {8, 'I', 75, false, nullptr},
        {8, 'S', 30, true, nullptr},
        {8, 'H', -1, false, QT_TR_NOOP("Trapez-Korrektur")},
        {8, 'I', 76, false, nullptr},
        {8, 'I', 77, false, nullptr},
        {8, 'I', 78, false, nullptr},
        {8, 'I', 79, false, nullptr},
        {8, 'S', 30, true, nullptr},
        {8, 'H', -1, false, QT_TR_NOOP("Aspekt-Ratio")},
        {8, 'I', 80, false, nullptr},
        {8, 'I', 81, false, nullptr},
        {8, 'I', 82, false, nullptr},
        {8, 'S', 30, false, nullptr},
        {8, 'I', 83, false, nullptr},
        {9, 'S', 0, true, nullptr},
        {9, 'H', -1, false, QT_TR_NOOP("Bildrettung")},
        {9, 'I', 84, false, nullptr},
        {9, 'I', 85, false, nullptr},
        {9, 'I', 86, false, nullptr},
        {9, 'I', 87, false, nullptr},
        {9, 'S', 30, true, nullptr},
        {9, 'H', -1, false, QT_TR_NOOP("Spezial-Effekte")},
        {9, 'I', 88, false, nullptr},
        {9, 'I', 89, false, nullptr},
        {9, 'I', 90, false, nullptr},
        {9, 'I', 91, false, nullptr},
        {9, 'I', 92, false, nullptr},
        {9, 'S', 30, true, nullptr},
        {9, 'H', -1, false, QT_TR_NOOP("Verläufe")},
        {9, 'I', 93, false, nullptr},
        {9, 'I', 94, false, nullptr},
        {9, 'I', 95, false, nullptr},
        {9, 'I', 96, false, nullptr},
        {10, 'I', 97, false, nullptr},
    };
    for (const SGroupRow &r : rows) {
        SRawModuleGroupEntry e;
        // Example: the row {1, 'S', 30, true} becomes id 107 with iValue 30, bValue true and an
        // empty text.
        if (r.kind == 'S') {
            e.iId = eITEM_SEPERATOR;
            e.iValue = r.value;
            e.bValue = r.line;
        } else if (r.kind == 'H') {
            e.iId = eITEM_HEADLINE;
            // The headline is translated once, while the table is built, so the stored text keeps
            // the language active at that moment, unlike the titles from GetGroupName.
            e.strText = tr(r.text);
        } else {
            // Any kind other than 'S' and 'H' ends up here. The row {0, 'I', 4} gives id 4, with
            // iValue -1 and bValue false left at their defaults.
            e.iId = r.value;
        }
        AddEntry(r.group, e);
    }
}
