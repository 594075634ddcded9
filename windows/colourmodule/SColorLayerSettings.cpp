/*
 * Keeps the settings of one colour layer consistent and stores them in QSettings. The source
 * colour is a window of hue and saturation, and its centre is derived from the ends: SetSrcColor
 * passes through SetSourceSelection, which ends in UpdateCenters, and Load finishes the same way.
 * Hue is a circle from 0 to 1, so a minimum above the maximum is valid and means that the window
 * crosses 0. CopyColorPart and IsColorEqual treat the colour values as one group, apart from the
 * layer's flags and picked positions.
 */
#include "windows/colourmodule/SColorLayerSettings.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {
float clampUnit(float x) { return std::clamp(x, 0.0f, 1.0f); }
} // namespace

// Brings a hue back onto the circle by adding or removing whole turns: -0.05 becomes 0.95, and
// 1.05 becomes 0.05. NaN and infinity give 0.
float WrapUnit(float x)
{
    if (!std::isfinite(x))
        return 0.0f;
    if (x < 0.0f)
        x = x + std::ceil(-x);
    else if (x > 1.0f)
        x = x + std::floor(1.0f - x);
    // 1 and 0 are the same hue, so only 0 is kept. This has to follow the wrapping, which can
    // itself yield 1: 2.0 comes out of the branch above as 1.0.
    if (x == 1.0f)
        x = 0.0f;
    return clampUnit(x);
}

void SColorLayerSettings::Reset()
{
    m_bActive = false;
    m_bSrcFirstSet = true;
    m_bDstFirstSet = true;
    m_bShowModifiedMask = false;
    m_bShowSrcBaseCtrls = false;
    m_pntSrcImagePosRel = QPointF(-1.0, -1.0);
    m_pntDstImagePosRel = QPointF(-1.0, -1.0);
    m_bInverted = false;
    m_fSrcHue = m_fSrcHueMin = m_fSrcHueMax = m_fSrcHueReset = 0.0f;
    m_fSrcSat = m_fSrcSatMin = m_fSrcSatMax = m_fSrcSatReset = 0.0f;
    m_fSrcVal = m_fSrcValReset = 0.0f;
    m_fDstHue = m_fDstHueReset = m_fDstSat = m_fDstSatReset = m_fDstVal = m_fDstValReset = 0.0f;
    m_fSrcSoftness = 0.5f;
    m_fDstSatContrast = 0.5f;
    m_fDstValContrast = 0.5f;
    // The reset and destination values below are copied from what this call leaves behind, so it
    // must come first. Pure red has saturation 1, but its window of 0.8 to 1.0 has its centre at
    // 0.9, and 0.9 is what gets copied.
    SetSrcColor(QColor(255, 0, 0), QPointF(-1.0, -1.0));
    m_fSrcHueReset = clampUnit(m_fSrcHue);
    m_fSrcSatReset = clampUnit(m_fSrcSat);
    m_fSrcValReset = clampUnit(m_fSrcVal);
    m_fDstHue = m_fDstHueReset = clampUnit(m_fSrcHue);
    m_fDstSat = m_fDstSatReset = clampUnit(m_fSrcSat);
    m_fDstVal = m_fDstValReset = clampUnit(m_fSrcVal);
}

void SColorLayerSettings::SetSourceSelection(float hue, float sat, float val, float hueMinOffset,
                                             float hueMaxOffset, float satMinOffset, float satMaxOffset)
{
    hue = clampUnit(hue);
    sat = clampUnit(sat);
    val = clampUnit(val);
    m_fSrcHue = hue;
    m_fSrcSat = sat;
    m_fSrcVal = val;
    // The ends wrap instead of clamping: hue 0.02 with offsets of 0.05 either way gives a window
    // from 0.97 to 0.07.
    m_fSrcHueMin = WrapUnit(hue + hueMinOffset);
    m_fSrcHueMax = WrapUnit(hue + hueMaxOffset);
    // Saturation does not wrap, and its ends never drop below 0.1. A grey with saturation 0 and
    // offsets of 0.2 gets the window 0.1 to 0.2.
    m_fSrcSatMin = std::clamp(sat + satMinOffset, 0.1f, 1.0f);
    m_fSrcSatMax = std::clamp(sat + satMaxOffset, 0.1f, 1.0f);
    // Replaces the hue and saturation stored above with the middle of the window, which differs
    // from the picked colour when an end was clamped.
    UpdateCenters();
}

void SColorLayerSettings::SetSrcColor(const QColor &color, const QPointF &posRel)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    // Qt reports hue -1 for colours without one, such as greys; SetSourceSelection clamps that to
    // 0.
    color.getHsvF(&h, &s, &v);
    SetSourceSelection(h, s, v, -0.05f, 0.05f, -0.2f, 0.2f);
    m_pntSrcImagePosRel = posRel;
}

void SColorLayerSettings::UpdateCenters()
{
    // When the window crosses 0, the maximum is moved up one turn before averaging: 0.9 to 0.2
    // gives (0.2 + 1 + 0.9) / 2 = 1.05, wrapped to 0.05. A plain average would give 0.55, on the
    // opposite side of the circle.
    if (m_fSrcHueMax >= m_fSrcHueMin)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) * 0.5f;
    else
        m_fSrcHue = WrapUnit((m_fSrcHueMax + 1.0f + m_fSrcHueMin) * 0.5f);
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) * 0.5f;
}

bool SColorLayerSettings::IsColorEqual(const SColorLayerSettings &o) const
{
    // Compares floats exactly, so the smallest difference counts as a change. The flags and
    // positions that CopyColorPart preserves are left out; a new colour member has to be added
    // here too.
    return m_bInverted == o.m_bInverted && m_fSrcHue == o.m_fSrcHue && m_fSrcHueMin == o.m_fSrcHueMin &&
           m_fSrcHueMax == o.m_fSrcHueMax && m_fSrcHueReset == o.m_fSrcHueReset && m_fSrcSat == o.m_fSrcSat &&
           m_fSrcSatMin == o.m_fSrcSatMin && m_fSrcSatMax == o.m_fSrcSatMax && m_fSrcSatReset == o.m_fSrcSatReset &&
           m_fSrcVal == o.m_fSrcVal && m_fSrcValReset == o.m_fSrcValReset && m_fSrcSoftness == o.m_fSrcSoftness &&
           m_fDstHue == o.m_fDstHue && m_fDstHueReset == o.m_fDstHueReset && m_fDstSat == o.m_fDstSat &&
           m_fDstSatReset == o.m_fDstSatReset && m_fDstVal == o.m_fDstVal && m_fDstValReset == o.m_fDstValReset &&
           m_fDstSatContrast == o.m_fDstSatContrast && m_fDstValContrast == o.m_fDstValContrast;
}

void SColorLayerSettings::CopyColorPart(const SColorLayerSettings &o)
{
    // The copy must be taken before the assignment overwrites everything. Members not restored
    // below come from the other layer, so a new per-layer member needs its own line here.
    const SColorLayerSettings keep = *this;
    *this = o;
    m_bActive = keep.m_bActive;
    m_bSrcFirstSet = keep.m_bSrcFirstSet;
    m_bDstFirstSet = keep.m_bDstFirstSet;
    m_bShowModifiedMask = keep.m_bShowModifiedMask;
    m_bShowSrcBaseCtrls = keep.m_bShowSrcBaseCtrls;
    m_pntSrcImagePosRel = keep.m_pntSrcImagePosRel;
    m_pntDstImagePosRel = keep.m_pntDstImagePosRel;
}

// One list drives both Save and Load, and each member name doubles as its settings key. Renaming a
// member therefore orphans values stored under the old name.
#define CM_FLOAT_KEYS(X)                                                                                         \
    X(m_fSrcHue) X(m_fSrcHueMin) X(m_fSrcHueMax) X(m_fSrcHueReset) X(m_fSrcSat) X(m_fSrcSatMin) X(m_fSrcSatMax)  \
        X(m_fSrcSatReset) X(m_fSrcVal) X(m_fSrcValReset) X(m_fSrcSoftness) X(m_fDstHue) X(m_fDstHueReset)         \
            X(m_fDstSat) X(m_fDstSatReset) X(m_fDstVal) X(m_fDstValReset) X(m_fDstSatContrast) X(m_fDstValContrast)

void SColorLayerSettings::Save(QSettings &s) const
{
    s.setValue(QStringLiteral("m_bActive"), m_bActive);
    s.setValue(QStringLiteral("m_bSrcFirstSet"), m_bSrcFirstSet);
    s.setValue(QStringLiteral("m_bDstFirstSet"), m_bDstFirstSet);
    s.setValue(QStringLiteral("m_bShowModifiedMask"), m_bShowModifiedMask);
    s.setValue(QStringLiteral("m_bShowSrcBaseCtrls"), m_bShowSrcBaseCtrls);
    s.setValue(QStringLiteral("m_pntSrcImagePosRel"), m_pntSrcImagePosRel);
    s.setValue(QStringLiteral("m_pntDstImagePosRel"), m_pntDstImagePosRel);
    s.setValue(QStringLiteral("m_bInverted"), m_bInverted);
#define CM_SAVE(m) s.setValue(QStringLiteral(#m), m);
    CM_FLOAT_KEYS(CM_SAVE)
#undef CM_SAVE
}

namespace {
void readBool(QSettings &s, const char *key, bool &member)
{
    // A missing key yields an invalid QVariant, and the member keeps its current value.
    const QVariant v = s.value(QLatin1String(key));
    if (v.isValid())
        member = v.toBool();
}

void readPoint(QSettings &s, const char *key, QPointF &member)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid() || !v.canConvert<QPointF>())
        return;
    const QPointF p = v.toPointF();
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    // The lower limit is -1, not 0, so that the -1, -1 written by Reset survives a save and load.
    member = QPointF(std::clamp(p.x(), -1.0, 1.0), std::clamp(p.y(), -1.0, 1.0));
}

void readFloat(QSettings &s, const char *key, float &member)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return;
    bool ok = false;
    const float f = v.toFloat(&ok);
    if (!ok || !std::isfinite(f))
        return; // text or a non-finite number: the member stays
    member = clampUnit(f);
}
} // namespace

// Does not call Reset first, so absent or unreadable entries leave the present settings in place.
void SColorLayerSettings::Load(QSettings &s)
{
    readBool(s, "m_bActive", m_bActive);
    readBool(s, "m_bSrcFirstSet", m_bSrcFirstSet);
    readBool(s, "m_bDstFirstSet", m_bDstFirstSet);
    readBool(s, "m_bShowModifiedMask", m_bShowModifiedMask);
    readBool(s, "m_bShowSrcBaseCtrls", m_bShowSrcBaseCtrls);
    readPoint(s, "m_pntSrcImagePosRel", m_pntSrcImagePosRel);
    readPoint(s, "m_pntDstImagePosRel", m_pntDstImagePosRel);
    readBool(s, "m_bInverted", m_bInverted);
#define CM_LOAD(m) readFloat(s, #m, m);
    CM_FLOAT_KEYS(CM_LOAD)
#undef CM_LOAD
    // Restore the window rules: ends inside [0, 1) and 0.1..1, centres in the middle.
    const float hueMin = WrapUnit(m_fSrcHueMin), hueMax = WrapUnit(m_fSrcHueMax);
    const float satMin = std::clamp(m_fSrcSatMin, 0.1f, 1.0f), satMax = std::clamp(m_fSrcSatMax, 0.1f, 1.0f);
    m_fSrcHueMin = hueMin;
    m_fSrcHueMax = hueMax;
    // Reversed saturation ends are swapped, while hue ends are not, because their order tells
    // whether the window crosses 0.
    m_fSrcSatMin = std::min(satMin, satMax);
    m_fSrcSatMax = std::max(satMin, satMax);
    // Overrides the source hue and saturation just read, so stored centres that disagree with the
    // window have no effect.
    UpdateCenters();
}

} // namespace ColorModule
