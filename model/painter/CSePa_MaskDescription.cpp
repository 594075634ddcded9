/*
 * Answers which sub-type ids each mask type has, at which index an id sits and whether it is
 * enabled. The lookups share one static record: the id lists are filled on the first call that
 * needs them, and the first sIsEnabled call flattens them into a single list of enabled ids. Slot
 * amounts come from a fixed table instead and can exceed the number of ids listed.
 */
#include "model/painter/CSePa_MaskDescription.h"

#include <QComboBox>
#include <QVector>

#include <cstdio>

namespace {
namespace sepa_desc {

// Indexed by ESePa_MaskType. Texture has 16 slots here although its id list stays empty.
constexpr std::int32_t kSlots[kSePa_MaskTypeCount] = {15, 8, 16, 1, 8, 8};

struct SLists {
    QVector<std::int32_t> types[kSePa_MaskTypeCount];
    QVector<std::int32_t> enabled;
    bool filled = false;
    bool enabledBuilt = false;
};

SLists &lists()
{
    static SLists s;
    return s;
}

} // namespace sepa_desc
} // namespace

using namespace sepa_desc;

void CSePa_MaskDescription::sInitSubTypeLists()
{
    SLists &l = lists();
    if (l.filled)
        return;
    for (auto &t : l.types)
        t.clear();
    // Ids 5, 7 and 14 are left out: they still count as standard slots, but sIsEnabled rejects
    // them.
    for (std::int32_t id : {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13})
        l.types[eMT_STANDARD].append(id);
    for (std::int32_t id = 100; id <= 107; ++id)
        l.types[eMT_COMPOSITE].append(id);
    for (std::int32_t id = 400; id <= 407; ++id)
        l.types[eMT_COLORFILTER].append(id);
    l.filled = true;
}

std::int32_t CSePa_MaskDescription::sGetSubTypeAmount(std::int32_t type)
{
    return (type >= 0 && type < kSePa_MaskTypeCount) ? kSlots[type] : 0;
}

std::int32_t CSePa_MaskDescription::sGetSubTypeListSize(std::int32_t type)
{
    sInitSubTypeLists();
    return (type >= 0 && type < kSePa_MaskTypeCount) ? std::int32_t(lists().types[type].size()) : 0;
}

std::int32_t CSePa_MaskDescription::sGetSubType(std::int32_t type, std::int32_t index)
{
    sInitSubTypeLists();
    // A standard id equals its index over all 15 slots, so the list is not consulted: index 5
    // gives 5 although the list lacks it.
    if (type == eMT_STANDARD)
        return (index >= 0 && index <= 14) ? index : -1;
    if (type < 1 || type >= kSePa_MaskTypeCount)
        return -1;
    const auto &l = lists().types[type];
    return (index >= 0 && index < l.size()) ? l[index] : -1;
}

std::int32_t CSePa_MaskDescription::sGetIndex(std::int32_t type, std::int32_t id)
{
    sInitSubTypeLists();
    if (type == eMT_STANDARD)
        return (id >= 0 && id <= 14) ? id : -1;
    if (type < 1 || type >= kSePa_MaskTypeCount)
        return -1;
    return std::int32_t(lists().types[type].indexOf(id));
}

bool CSePa_MaskDescription::sIsEnabled(std::int32_t type, std::int32_t id)
{
    sInitSubTypeLists();
    SLists &l = lists();
    if (!l.enabledBuilt) {
        l.enabled.clear();
        for (int t = 0; t < kSePa_MaskTypeCount; ++t)
            for (int i = 0; i < l.types[t].size() && i < kSlots[t]; ++i)
                l.enabled.append(l.types[t][i]);
        l.enabledBuilt = true;
    }
    const bool on = type >= 0 && type < kSePa_MaskTypeCount && l.enabled.contains(id);
    if (!on)
        std::printf("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %d / %d\n", type, id);
    return on;
}

const char *CSePa_MaskDescription::sTypeWord(std::int32_t type)
{
    static const char *const kWords[kSePa_MaskTypeCount] = {"Standard", "Composite", "Texture",
                                                            "3D", "Colorfilter", "Colorize"};
    return (type >= 0 && type < kSePa_MaskTypeCount) ? kWords[type] : "";
}

bool CSePa_MaskDescription::IsValid() const
{
    if (m_iType == -1 || m_iSubType == -1)
        return false;
    // The cast turns a missing index of -1 into 4294967295, which fails the comparison. Composite
    // 103 has index 3, below 8, and is valid. Valid does not mean enabled: standard 5 passes too.
    return std::uint32_t(sGetIndex(m_iType, m_iSubType)) < std::uint32_t(GetSubTypeAmount());
}

int FindComboIndexByData(const QComboBox *combo, std::int32_t value)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant v = combo->itemData(i, Qt::UserRole);
        // An invalid variant would convert to 0 and match a search for 0, so it is ruled out
        // first.
        if (v.isValid() && v.toInt() == value)
            return i;
    }
    return -1;
}
