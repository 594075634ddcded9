/*
 * Maps each float and bool parameter of a record to a fixed word of its number block and moves the
 * values between that block and a settings file. Get and Set, and through them the readers and
 * writers, reach a word through GetValuePtr, which takes its index from WordOf. Store and Load
 * handle the header themselves and pass the parameters one by one to WriteToSettings and
 * ReadFromSettings. Those consult the global active sets, so the sets must be filled first: while
 * they are empty, Store writes just the header and Load takes every parameter from the defaults.
 * Load does not judge the header; IsValid does that as a separate step.
 */
#include "model/rawadjust/SRawModuleData.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <cstdio>

namespace {

// Indexed by the enumeration's number, so the order must match EValueFloat exactly. The texts also
// form the keys in settings files: after a spelling change, values stored under the old key are no
// longer found. An entry missing at the end would compile and leave a null pointer.
const char *const kFloatNames[SRawModuleData::kFloatCount] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN", "eCOLORBALANCE_CR", "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR", "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR", "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB", "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS", "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS", "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS", "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS", "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL", "eCOLOR_CA_GREEN", "eCOLOR_CA_BLUE", "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC", "eCOLOR_INTENSITY", "eCOLOR_SHADOWS", "eCOLOR_LIGHTS",
    "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS", "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE",
    "eCOLOR_HUE", "ePALETTE_RED", "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN",
    "ePALETTE_BLUE", "ePALETTE_PURPLE", "ePALETTE_MAGENTA", "eDISTORTION_VIGNETTE", "eDISTORTION_LENS",
    "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL", "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV", "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH", "eDISTORTION_SCROLLV", "eFX_FOG", "eFX_HIGHLIGHTS",
    "eFX_VEILINGGLARE", "eFX_POLFILTER", "eFX_GAUSS_BLUR", "eFX_AURA", "eFX_SEPIA", "eFX_GRAIN",
    "eFX_FRACTALGRAIN", "eFX_ND_TOP", "eFX_ND_BOTTOM", "eFX_ND_LEFT", "eFX_ND_RIGHT", "eCOLORFILTER_RED",
    "eCOLORFILTER_ORANGE", "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN", "eCOLORFILTER_GREEN",
    "eCOLORFILTER_CYAN", "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE",
};
const char *const kBoolNames[SRawModuleData::kBoolCount] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};
const char *const kUnknown = "___UNKNOWN___";

float clampFraction(float x)
{
    // The negated test is what catches NaN, since every comparison with NaN is false; x < 0.0f
    // would let it through.
    if (!(x >= 0.0f)) // NaN reads as 0 as well
        return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

// Searching from the last entry, as the writer does.
bool activeFromBack(const SRawModuleSet &set, int value)
{
    // An empty set starts at -1, so the loop is skipped and the answer is false.
    for (int i = set.Count() - 1; i >= 0; --i)
        if (set.m_Items[i] == value)
            return true;
    return false;
}

} // namespace

// The value sets hold enumeration numbers, not word indexes: eCOLORFILTER_RED is entered as 93,
// although its word is 70.
SRawModuleSet g_AvailableItems;
SRawModuleSet g_ActiveItems;
SRawModuleSet g_AvailableFloatValues;
SRawModuleSet g_ActiveFloatValues;
SRawModuleSet g_AvailableBoolValues;
SRawModuleSet g_ActiveBoolValues;
SRawModuleSet g_AvailableGroups;
SRawModuleSet g_ActiveGroups;

bool SRawModuleSet::Contains(int value) const { return m_Items.contains(value); }

// The search before the append keeps each number unique, which the counts printed below rely on.
// Code that appends to m_Items directly bypasses this.
bool SRawModuleSet::Add(int value)
{
    if (Contains(value))
        return false;
    m_Items.append(value);
    return true;
}

// Works by ranges of the enumeration, tested in ascending order, so each test relies on the
// earlier ones having returned. A new enumerator in the middle shifts the numbers after it and
// with them their words, so the offsets must be adjusted to keep the block's layout.
int SRawModuleData::WordOf(EValueFloat value)
{
    const int v = int(value);
    if (v < 0 || v >= kFloatCount)
        return -1;
    // The first three words belong to no value, hence the offset: ePALETTE_MAGENTA is 66 and lands
    // on word 69.
    if (v <= ePALETTE_MAGENTA) // white balance .. palette: words 3..69
        return v + 3;
    // The offset grows by 8 because the colour filters, last in the enumeration, occupy words 70
    // to 77: eDISTORTION_VIGNETTE is 67 and lands on word 78.
    if (v <= eDISTORTION_SCROLLV) // distortion: words 78..90
        return v + 11;
    // No single offset fits these effects: eFX_GAUSS_BLUR (84) has word 99, while eFX_SEPIA (86)
    // has word 96.
    switch (value) {
    case eFX_FOG: return 92;
    case eFX_HIGHLIGHTS: return 93;
    case eFX_VEILINGGLARE: return 94;
    case eFX_POLFILTER: return 95;
    case eFX_GAUSS_BLUR: return 99;
    case eFX_AURA: return 100;
    case eFX_SEPIA: return 96;
    case eFX_GRAIN: return 97;
    case eFX_FRACTALGRAIN: return 98;
    default: break;
    }
    // Numbers 80 to 88 have returned from the switch, so 89 to 92 remain here: eFX_ND_LEFT is 91
    // and gives 91 - 89 + 101 = 103.
    if (v <= eFX_ND_RIGHT) // ND filters: words 101..104
        return v - eFX_ND_TOP + 101;
    return v - eCOLORFILTER_RED + 70; // colour filters: words 70..77
}

// The two flags fill the gaps the float values leave, word 91 between distortion and effects and
// word 105 at the end.
int SRawModuleData::WordOf(EValueBool value)
{
    switch (value) {
    case eDISTORTION_AUTOFIT: return 91;
    case ePANORAMA_MODE: return 105;
    }
    return -1;
}

void SRawModuleData::Clear()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    for (URawModuleWord &w : m_Numbers.aWords)
        w.i = 0;
    // The bits are already zero; writing through f also makes the float the active member of the
    // union, the one Get later reads.
    for (int v = 0; v < kFloatCount; ++v)
        m_Numbers.aWords[WordOf(EValueFloat(v))].f = 0.0f;
    m_Numbers.aWords[0].i = 0;
    m_Numbers.aWords[1].i = 0;
    // WordOf yields no index below 3, so Set cannot alter this word, and Store does not save it.
    m_Numbers.aWords[2].f = 0.05f;
}

// The pointer leads into this record and is valid only as long as the record lives. Writes through
// it, like those of Set, are not clamped; clamping happens on the way to and from settings.
float *SRawModuleData::GetValuePtr(EValueFloat value)
{
    const int w = WordOf(value);
    return w < 0 ? nullptr : &m_Numbers.aWords[w].f;
}
const float *SRawModuleData::GetValuePtr(EValueFloat value) const
{
    const int w = WordOf(value);
    return w < 0 ? nullptr : &m_Numbers.aWords[w].f;
}
std::int32_t *SRawModuleData::GetValuePtr(EValueBool value)
{
    const int w = WordOf(value);
    return w < 0 ? nullptr : &m_Numbers.aWords[w].i;
}
const std::int32_t *SRawModuleData::GetValuePtr(EValueBool value) const
{
    const int w = WordOf(value);
    return w < 0 ? nullptr : &m_Numbers.aWords[w].i;
}

float SRawModuleData::Get(EValueFloat value) const
{
    const float *p = GetValuePtr(value);
    return p ? *p : 0.0f;
}
bool SRawModuleData::Get(EValueBool value) const
{
    const std::int32_t *p = GetValuePtr(value);
    return p && *p != 0;
}
void SRawModuleData::Set(EValueFloat value, float x)
{
    if (float *p = GetValuePtr(value))
        *p = x;
}
// Normalises to 1 or 0, whereas a write through the pointer may leave another nonzero number,
// which Get also reads as true.
void SRawModuleData::Set(EValueBool value, bool on)
{
    if (std::int32_t *p = GetValuePtr(value))
        *p = on ? 1 : 0;
}

QString SRawModuleData::GetValueName(EValueFloat value)
{
    const int v = int(value);
    return QLatin1String(v >= 0 && v < kFloatCount ? kFloatNames[v] : kUnknown);
}
QString SRawModuleData::GetValueName(EValueBool value)
{
    const int v = int(value);
    return QLatin1String(v >= 0 && v < kBoolCount ? kBoolNames[v] : kUnknown);
}

// NaN makes two records unequal, even when both hold it, because the negated test fails for it.
// The tolerance is absolute and does not chain: 0 equals 1e-6 and 1e-6 equals 2e-6, yet 0 and 2e-6
// differ.
bool SRawModuleData::IsEqual(const SRawModuleData &other) const
{
    for (int v = 0; v < kFloatCount; ++v)
        if (!(std::fabs(Get(EValueFloat(v)) - other.Get(EValueFloat(v))) < 1.1920929e-6f))
            return false;
    for (int v = 0; v < kBoolCount; ++v)
        if (Get(EValueBool(v)) != other.Get(EValueBool(v)))
            return false;
    return true;
}

// Only the stored number is clamped: a record holding 1.4 writes 1 and keeps 1.4. Skipping an
// inactive value does not remove a key that the settings already contain.
void SRawModuleData::WriteToSettings(EValueFloat value, QSettings &settings) const
{
    const QString name = GetValueName(value);
    if (!activeFromBack(g_ActiveFloatValues, int(value))) {
        // The Latin-1 bytes are a temporary that lives until the end of this statement, so the
        // pointer must not be kept beyond it.
        std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", name.toLatin1().constData());
        return;
    }
    settings.setValue(QStringLiteral("Param/") + name, QVariant::fromValue(clampFraction(Get(value))));
}

void SRawModuleData::WriteToSettings(EValueBool value, QSettings &settings) const
{
    const QString name = GetValueName(value);
    if (!activeFromBack(g_ActiveBoolValues, int(value))) {
        std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", name.toLatin1().constData());
        return;
    }
    settings.setValue(QStringLiteral("Param/") + name, QVariant(Get(value)));
}

void SRawModuleData::Store(QSettings &settings) const
{
    settings.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
    settings.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
    settings.setValue(QStringLiteral("Header/strName"), strName);
    settings.setValue(QStringLiteral("Header/strHash"), strHash);
    settings.setValue(QStringLiteral("Header/iType"), iType);
    std::printf("SRawModuleData::Store() -> File: %s\n", settings.fileName().toLatin1().constData());
    for (int v = 0; v < kFloatCount; ++v)
        WriteToSettings(EValueFloat(v), settings);
    for (int v = 0; v < kBoolCount; ++v)
        WriteToSettings(EValueBool(v), settings);
}

// An inactive value takes the clamped default even if the file has a key for it. For an active
// one, a missing key gives the default, but unreadable text gives 0: with a default of 0.5, no key
// reads as 0.5, "abc" as 0 and "1.5" as 1.
void SRawModuleData::ReadFromSettings(EValueFloat value, QSettings &settings, const SRawModuleData &defaults)
{
    const float d = clampFraction(defaults.Get(value));
    if (!g_ActiveFloatValues.Contains(int(value))) {
        Set(value, d);
        return;
    }
    const QVariant stored = settings.value(QStringLiteral("Param/") + GetValueName(value));
    float x = d;
    if (stored.isValid()) {
        // Text that is no number reads as 0; NaN and infinities are clamped
        // like any other value outside 0..1 (NaN to 0).
        bool ok = false;
        const double read = stored.toDouble(&ok);
        // The limits are applied while the number is still a double, because converting one beyond
        // float's range, such as 1e300, is undefined.
        x = !ok || std::isnan(read) ? 0.0f : read > 1.0 ? 1.0f : read < 0.0 ? 0.0f : float(read);
    }
    Set(value, clampFraction(x));
}

void SRawModuleData::ReadFromSettings(EValueBool value, QSettings &settings, const SRawModuleData &defaults)
{
    const bool d = defaults.Get(value);
    if (!g_ActiveBoolValues.Contains(int(value))) {
        Set(value, d);
        return;
    }
    // Qt turns text into false when it is empty, "0" or "false" in any case; other text, even
    // "no", reads as true.
    Set(value, settings.value(QStringLiteral("Param/") + GetValueName(value), d).toBool());
}

// The defaults must be a different record from this one, since Clear() runs first and would wipe
// them.
void SRawModuleData::Load(QSettings &settings, const SRawModuleData &defaults)
{
    Clear();
    // A missing version reads as 0 rather than Clear()'s 1, so that IsValid can reject a header
    // without one.
    iVersionMajor = settings.value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
    iVersionMinor = settings.value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
    strName = settings.value(QStringLiteral("Header/strName"), QString()).toString();
    strHash = settings.value(QStringLiteral("Header/strHash"), QString()).toString();
    iType = settings.value(QStringLiteral("Header/iType"), 0).toInt();
    for (int v = 0; v < kFloatCount; ++v)
        ReadFromSettings(EValueFloat(v), settings, defaults);
    for (int v = 0; v < kBoolCount; ++v)
        ReadFromSettings(EValueBool(v), settings, defaults);
}

// An empty hash fails before the comparison, so an empty expectedHash never matches. The minor
// version is not tested and the major one has no upper limit: 2.0 passes.
bool SRawModuleData::IsValid(const QString &expectedHash, int expectedType) const
{
    if (strName.isEmpty() || strHash.isEmpty()) {
        std::printf("strName isn't valid: %s\n", strName.toLatin1().constData());
        return false;
    }
    if (iType != expectedType) {
        std::printf("iType isn't valid: %d - Expected: %d\n", int(iType), expectedType);
        return false;
    }
    if (strHash != expectedHash) {
        std::printf("strHash isn't valid: %s\n", strHash.toLatin1().constData());
        return false;
    }
    if (iVersionMajor < 1) {
        std::printf("iVersionMajor isn't valid: %d\n", int(iVersionMajor));
        return false;
    }
    return true;
}

// Available counts are set against fixed totals, active counts against the available ones. The
// totals 101 and 2 equal kFloatCount and kBoolCount but are written out, so they must be changed
// along with them.
void CRawModuleContentManagement()
{
    std::printf("CRawModuleContentManagement() -> Available items: %d/%d\n", g_AvailableItems.Count(), 106);
    std::printf("CRawModuleContentManagement() -> Active items: %d/%d\n", g_ActiveItems.Count(),
                g_AvailableItems.Count());
    std::printf("CRawModuleContentManagement() -> Available float-values: %d/%d\n", g_AvailableFloatValues.Count(),
                101);
    std::printf("CRawModuleContentManagement() -> Active float-values: %d/%d\n", g_ActiveFloatValues.Count(),
                g_AvailableFloatValues.Count());
    std::printf("CRawModuleContentManagement() -> Available bool-values: %d/%d\n", g_AvailableBoolValues.Count(), 2);
    std::printf("CRawModuleContentManagement() -> Active bool-values: %d/%d\n", g_ActiveBoolValues.Count(),
                g_AvailableBoolValues.Count());
    std::printf("CRawModuleContentManagement() -> Available groups: %d/%d\n", g_AvailableGroups.Count(), 11);
    std::printf("CRawModuleContentManagement() -> Active groups: %d/%d\n", g_ActiveGroups.Count(),
                g_AvailableGroups.Count());
}
