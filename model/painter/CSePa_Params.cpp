/*
 * Keeps the painter's parameter records in QSettings groups and turns relative 0..1 values into
 * absolute ones. A record's iKind and iIdx select its group through BeginGroup. Buffer and paint
 * records expect the caller to have opened that group, while SSePa_MaskParam opens and closes its
 * own. Two tables of float fields drive defaults, comparison, saving and loading of the mask
 * effects, so a field listed there takes part in all four. A key missing from the file generally
 * leaves the record's present value, so a reset has to come before a load.
 */
#include "model/painter/CSePa_Params.h"

#include "model/painter/CSePa_MaskDescription.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
namespace sepa_params {

float rel(float def, float min, float max)
{
    // The negated comparison catches an empty range, a reversed range and a NaN bound alike, so
    // the division below never sees a zero divisor.
    if (!(max - min > 0.0f))
        return 0.0f;
    return std::clamp((def - min) / (max - min), 0.0f, 1.0f);
}

// Reads a float key; a value that is not a finite number keeps the fallback.
float readFloat(QSettings *s, const char *key, float fallback)
{
    bool ok = false;
    // A missing key hands back the fallback itself with ok set. Text such as "abc" clears ok, and
    // "nan" or "inf" parse but fail the finite test.
    const float v = s->value(QLatin1String(key), fallback).toFloat(&ok);
    return (ok && std::isfinite(v)) ? v : fallback;
}

std::int32_t readInt(QSettings *s, const char *key, std::int32_t fallback)
{
    bool ok = false;
    const std::int32_t v = s->value(QLatin1String(key), fallback).toInt(&ok);
    return ok ? v : 0; // text that is not a number reads as 0
}

bool readBool(QSettings *s, const char *key, bool fallback)
{
    // Values from an INI file arrive as text: QVariant reads empty text, "0" and "false" as false
    // and other text as true, so there is no failure to report here.
    return s->value(QLatin1String(key), fallback).toBool();
}

// Ties a settings key to a float field of SSePa_MaskParam by member pointer, with the absolute
// range and default from which rel() derives the relative default. The range itself is not applied
// to loaded values.
struct SFloatKey {
    const char *key;
    float SSePa_MaskParam::*field;
    float min, max, def;
};

// Rows for records of kind 2. The key strings are the stored format: after renaming one, values
// saved under the old name are no longer found and the field keeps its default.
const SFloatKey kComposite[] = {
    {"fCOM_ZoomRel", &SSePa_MaskParam::fCOM_ZoomRel, 0.5f, 1.5f, 1.0f},
    {"fCOM_ScrollHRel", &SSePa_MaskParam::fCOM_ScrollHRel, -1.0f, 1.0f, 0.0f},
    {"fCOM_ScrollVRel", &SSePa_MaskParam::fCOM_ScrollVRel, -1.0f, 1.0f, 0.0f},
    {"fCOM_LuminanceRel", &SSePa_MaskParam::fCOM_LuminanceRel, 0.1f, 1.9f, 1.0f},
    {"fCOM_ContrastRel", &SSePa_MaskParam::fCOM_ContrastRel, 0.0f, 1.0f, 0.5f},
    {"fCOM_SaturationRel", &SSePa_MaskParam::fCOM_SaturationRel, 0.0f, 1.0f, 0.5f},
    {"fCOM_AspectRel", &SSePa_MaskParam::fCOM_AspectRel, 0.1f, 1.9f, 1.0f},
};

// Rows for records of kind 3. A new float field needs a row here or in kComposite, otherwise it is
// neither reset, compared, saved nor loaded.
const SFloatKey kTexture[] = {
    {"fTXT_ScaleRel", &SSePa_MaskParam::fTXT_ScaleRel, 1.0f, 20.0f, 1.0f},
    {"fTXT_ScaleHRel", &SSePa_MaskParam::fTXT_ScaleHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_ScaleVRel", &SSePa_MaskParam::fTXT_ScaleVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_OffsetHRel", &SSePa_MaskParam::fTXT_OffsetHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_OffsetVRel", &SSePa_MaskParam::fTXT_OffsetVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_PerspectiveHRel", &SSePa_MaskParam::fTXT_PerspectiveHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_PerspectiveVRel", &SSePa_MaskParam::fTXT_PerspectiveVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_SpecularityRel", &SSePa_MaskParam::fTXT_SpecularityRel, 1.0f, 256.0f, 1.0f},
    {"fTXT_LuminanceRel", &SSePa_MaskParam::fTXT_LuminanceRel, 0.0f, 2.0f, 1.0f},
    {"fTXT_ContrastRel", &SSePa_MaskParam::fTXT_ContrastRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_GammaRRel", &SSePa_MaskParam::fTXT_GammaRRel, 0.0f, 1.0f, 0.5f},
    {"fTXT_GammaGRel", &SSePa_MaskParam::fTXT_GammaGRel, 0.0f, 1.0f, 0.5f},
    {"fTXT_GammaBRel", &SSePa_MaskParam::fTXT_GammaBRel, 0.0f, 1.0f, 0.5f},
    {"fTXT_ImageStructureRel", &SSePa_MaskParam::fTXT_ImageStructureRel, 0.0f, 2.0f, 0.4f},
    {"fTXT_DistortHRel", &SSePa_MaskParam::fTXT_DistortHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_DistortVRel", &SSePa_MaskParam::fTXT_DistortVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_ColorSourceRel", &SSePa_MaskParam::fTXT_ColorSourceRel, 0.0f, 1.0f, 0.5f},
};

// Splits the kinds into blocks of six, one kind per mask type, plus 19 for composite images. Null
// marks a kind that has no group, and BeginGroup relies on that to refuse it.
const char *prefixOfKind(int kind)
{
    if (kind >= 1 && kind <= 6)
        return "Type";
    if (kind >= 7 && kind <= 12)
        return "PaintParam";
    if (kind >= 13 && kind <= 18)
        return "Mask";
    if (kind == 19)
        return "Image";
    return nullptr;
}

// Call this only for kinds that prefixOfKind accepts. Because the blocks are six long, the
// remainder is the mask type: kinds 2, 8 and 14 all give (kind - 1) % 6 = 1 and so share one type
// word.
const char *wordOfKind(int kind)
{
    if (kind == 19)
        return "Composite";
    return CSePa_MaskDescription::sTypeWord((kind - 1) % 6);
}

// Accepts a range whose ends are reversed: from 1 to 0 with t = 0.25 the result is 0.75. A t
// beyond 0..1 stops at the nearer end.
float interpolateClamped(float a, float b, float t)
{
    const float v = a + (b - a) * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

} // namespace sepa_params
} // namespace

using namespace sepa_params;

// Reverses rel() for values inside the range: 0.5 within 0.5..1.5 gives 1.0. Ordering the bounds
// for the clamp lets min be the larger one.
float SePa_FromRel(float r, float min, float max)
{
    return std::clamp(min + r * (max - min), std::min(min, max), std::max(min, max));
}

QString SSePa_ParamBase::GroupName(const QString &prefix, const QString &typeWord) const
{
    // Index -1 marks a record that exists once and needs no number.
    if (iIdx == -1)
        return QStringLiteral("%1_%2").arg(prefix, typeWord);
    // Zero padding makes index 3 read "Image_Composite_03". The names are part of the stored
    // format, so a different width would hide existing groups.
    return QStringLiteral("%1_%2_%3").arg(prefix, typeWord).arg(iIdx, 2, 10, QLatin1Char('0'));
}

// On true the caller owes one endGroup; on false it must not call it, or it would close a group
// opened further out.
bool SSePa_ParamBase::BeginGroup(QSettings *settings, int kind) const
{
    if (kind == 0)
        kind = iKind;
    // The prefix is tested before wordOfKind runs, which keeps kinds outside 1..19 away from the
    // type word lookup.
    const char *prefix = prefixOfKind(kind);
    if (!prefix || !settings)
        return false;
    settings->beginGroup(GroupName(QLatin1String(prefix), QLatin1String(wordOfKind(kind))));
    return true;
}

void SSePa_BufferParam::Reset() { bOccupied = false; }

void SSePa_BufferParam::SaveData(QSettings *settings) { settings->setValue(QStringLiteral("bOccupied"), bOccupied); }

// Reads inside the group the caller has opened. Without the key, bOccupied stays as it was, so the
// containers call Reset first; a stale true would make them expect a data file.
void SSePa_BufferParam::LoadData(QSettings *settings, const SSePa_DataVersion *)
{
    bOccupied = readBool(settings, "bOccupied", bOccupied);
}

void SSePa_MaskBufferParam::Reset()
{
    bOccupied = false;
    bActive = false;
    fIntensityRel = 1.0f;
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings *settings)
{
    SSePa_BufferParam::SaveData(settings);
    settings->setValue(QStringLiteral("bActive"), bActive);
    settings->setValue(QStringLiteral("fIntensityRel"), fIntensityRel);
    settings->setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

// Expects the record's own group to be open and leaves it open again, even though version 1 data
// sends part of the reading to another group.
void SSePa_MaskBufferParam::LoadData(QSettings *settings, const SSePa_DataVersion *version)
{
    SSePa_BufferParam::LoadData(settings, version);
    // In version 1 data, kinds 13 to 15 have these three fields in the effect settings group of
    // the same slot. A null version means no conversion.
    const bool convert = version && version->iMajor == 1 && iKind >= 13 && iKind <= 15;
    if (convert) {
        std::printf("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...\n");
        // Groups nest in QSettings, so the current one has to be closed first. Kind 14 becomes 14
        // - 12 = 2, which changes the prefix from "Mask" to "Type" and keeps type word and index.
        // bOccupied was already read from the "Mask" group above.
        settings->endGroup();
        BeginGroup(settings, iKind - 12);
    }
    bActive = readBool(settings, "bActive", bActive);
    fIntensityRel = readFloat(settings, "fIntensityRel", fIntensityRel);
    iLayerFX = readInt(settings, "iLayerFX", iLayerFX);
    if (convert) {
        // Returns to the record's own group so that the caller's endGroup closes what the caller
        // opened.
        settings->endGroup();
        BeginGroup(settings);
    }
}

// Leaves picture path, tiling, auto aspect, original size and texture index alone; ResetFresh
// clears those as well.
void SSePa_MaskParam::SetDefaults()
{
    bSTD_SmartMode = true;
    iTXT_TextureQuality = 0;
    for (const SFloatKey &k : kComposite)
        this->*k.field = rel(k.def, k.min, k.max);
    for (const SFloatKey &k : kTexture)
        this->*k.field = rel(k.def, k.min, k.max);
}

void SSePa_MaskParam::ResetFresh()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetDefaults();
}

// Compares exactly the fields that SetDefaults sets, with no tolerance for the floats. Two records
// that differ only in picture path, tiling, auto aspect, original size or texture index therefore
// count as equal.
bool SSePa_MaskParam::operator!=(const SSePa_MaskParam &o) const
{
    if (bSTD_SmartMode != o.bSTD_SmartMode || iTXT_TextureQuality != o.iTXT_TextureQuality)
        return true;
    for (const SFloatKey &k : kComposite)
        if (this->*k.field != o.*k.field)
            return true;
    for (const SFloatKey &k : kTexture)
        if (this->*k.field != o.*k.field)
            return true;
    return false;
}

// Writes just the fields that belong to the record's kind. Other kinds with a group open and close
// it without storing a value.
void SSePa_MaskParam::SaveData(QSettings *settings) const
{
    if (!BeginGroup(settings))
        return;
    if (iKind == 1) {
        settings->setValue(QStringLiteral("bSTD_SmartMode"), bSTD_SmartMode);
    } else if (iKind == 2) {
        settings->setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings->setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings->setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings->setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings->setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (const SFloatKey &k : kComposite)
            settings->setValue(QLatin1String(k.key), this->*k.field);
    } else if (iKind == 3) {
        settings->setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings->setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        for (const SFloatKey &k : kTexture)
            settings->setValue(QLatin1String(k.key), this->*k.field);
    }
    settings->endGroup();
}

void SSePa_MaskParam::LoadData(QSettings *settings, const SSePa_DataVersion *)
{
    // Resetting before the group is opened means a record without a usable group still ends up
    // fresh instead of keeping settings from the previous project.
    ResetFresh();
    if (!BeginGroup(settings))
        return;
    if (iKind == 1) {
        bSTD_SmartMode = readBool(settings, "bSTD_SmartMode", false);
    } else if (iKind == 2) {
        strCOM_ImagePath = settings->value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = readBool(settings, "bCOM_Tiling", bCOM_Tiling);
        bCOM_AutoAspect = readBool(settings, "bCOM_AutoAspect", bCOM_AutoAspect);
        // Picture sizes are only used as a ratio: bounded to image sides.
        iCOM_OriginalWidth = std::clamp(readInt(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth), 0, 1 << 20);
        iCOM_OriginalHeight = std::clamp(readInt(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight), 0, 1 << 20);
        // Finite values are taken as stored, even outside 0..1; a stored 1.5 stays 1.5 here and is
        // bounded once SePa_FromRel converts it.
        for (const SFloatKey &k : kComposite)
            this->*k.field = readFloat(settings, k.key, this->*k.field);
    } else if (iKind == 3) {
        // A texture index outside the engine's table means none.
        iTXT_TextureIdx = readInt(settings, "iTXT_TextureIdx", iTXT_TextureIdx);
        if (iTXT_TextureIdx < -1 || iTXT_TextureIdx > 1279)
            iTXT_TextureIdx = -1;
        iTXT_TextureQuality = std::min(readInt(settings, "iTXT_TextureQuality", iTXT_TextureQuality), 2);
        for (const SFloatKey &k : kTexture)
            this->*k.field = readFloat(settings, k.key, this->*k.field);
    }
    settings->endGroup();
}

// Keeps the defaults twice: m_Values changes with the user's edits and loading, while m_Defaults
// remembers the starting point.
CSePa_PaintParam::CSePa_PaintParam(int kind, int index, const SSePa_PaintValues &defaults)
    : m_Values(defaults), m_Defaults(defaults)
{
    iKind = kind;
    iIdx = index;
    bOwnSettings = true;
}

// The caller opens the group, as tSavePaint does. The brush size range and the other limits are
// not stored; they have to be set again at run time.
void CSePa_PaintParam::SaveData(QSettings *s) const
{
    s->setValue(QStringLiteral("m_bRayCastEnabled"), m_Values.m_bRayCastEnabled);
    s->setValue(QStringLiteral("m_bPickLuminanceEnabled"), m_Values.m_bPickLuminanceEnabled);
    s->setValue(QStringLiteral("m_fBrushSizeRel"), m_Values.m_fBrushSizeRel);
    s->setValue(QStringLiteral("m_fOpacityRel"), m_Values.m_fOpacityRel);
    s->setValue(QStringLiteral("m_fEdgeDetectRel"), m_Values.m_fEdgeDetectRel);
    s->setValue(QStringLiteral("m_fSoftnessRel"), m_Values.m_fSoftnessRel);
    s->setValue(QStringLiteral("m_fToleranceRel"), m_Values.m_fToleranceRel);
}

// Missing or unreadable keys leave the current value, so stale settings survive unless the record
// was reset beforehand. CSelectivePainterModel::LoadProject does that through Clear.
void CSePa_PaintParam::LoadData(QSettings *s, const SSePa_DataVersion *)
{
    m_Values.m_bRayCastEnabled = readBool(s, "m_bRayCastEnabled", m_Values.m_bRayCastEnabled);
    m_Values.m_bPickLuminanceEnabled = readBool(s, "m_bPickLuminanceEnabled", m_Values.m_bPickLuminanceEnabled);
    m_Values.m_fBrushSizeRel = readFloat(s, "m_fBrushSizeRel", m_Values.m_fBrushSizeRel);
    m_Values.m_fOpacityRel = readFloat(s, "m_fOpacityRel", m_Values.m_fOpacityRel);
    m_Values.m_fEdgeDetectRel = readFloat(s, "m_fEdgeDetectRel", m_Values.m_fEdgeDetectRel);
    m_Values.m_fSoftnessRel = readFloat(s, "m_fSoftnessRel", m_Values.m_fSoftnessRel);
    m_Values.m_fToleranceRel = readFloat(s, "m_fToleranceRel", m_Values.m_fToleranceRel);
}

void CSePa_PaintParam::SetBrushSizeRel(float value)
{
    std::printf("CSePa_PaintParam::SetBrushSizeRel() -> %g\n", double(value));
    // Infinity becomes 0 like NaN, not 1, because the finite test comes before the clamp. A finite
    // 1.7 becomes 1.
    m_Values.m_fBrushSizeRel = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// Derives the absolute brush from the relative values and the current limits on each call, so a
// changed range takes effect without touching m_Values.
SSePa_BrushSettings CSePa_PaintParam::GetBrushSettings() const
{
    SSePa_BrushSettings b;
    b.iPickMode = m_Values.m_bPickLuminanceEnabled ? 2 : 1;
    b.iBrushShape = m_Values.m_bRayCastEnabled ? 1 : 2;
    const float t = std::isfinite(m_Values.m_fBrushSizeRel) ? m_Values.m_fBrushSizeRel : 0.0f;
    const float v = float(m_iBrushSizeMin) + float(m_iBrushSizeMax - m_iBrushSizeMin) * t;
    // The conversion to int cuts toward zero, so half is added or subtracted by sign to round to
    // nearest: 2.5 gives 3 and -2.5 gives -3.
    const int r = v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f);
    // Bounds the size even when the relative value lies outside 0..1. With a range of 2..202, 0.5
    // gives 2 + 200 * 0.5 = 102, and 1.5 gives 302, cut to 202.
    b.iBrushSizePx = std::clamp(r, std::min(m_iBrushSizeMin, m_iBrushSizeMax), std::max(m_iBrushSizeMin, m_iBrushSizeMax));
    // Computed from the rounded pixel size, not from m_fBrushSizeRel, so the two relative sizes
    // differ: 102 px gives about 0.072, and 1414 px or more gives 1.
    b.fBrushSizeRel = std::clamp(float(b.iBrushSizePx) / 1414.0f, 0.0f, 1.0f);
    b.fOpacity = interpolateClamped(m_fOpacityMin, m_fOpacityMax, m_Values.m_fOpacityRel);
    b.fEdgeDetect = interpolateClamped(m_fEdgeDetectMin, m_fEdgeDetectMax, m_Values.m_fEdgeDetectRel);
    b.fSoftness = interpolateClamped(m_fSoftnessMin, m_fSoftnessMax, m_Values.m_fSoftnessRel);
    b.fTolerance = interpolateClamped(m_fToleranceMin, m_fToleranceMax, m_Values.m_fToleranceRel);
    return b;
}
