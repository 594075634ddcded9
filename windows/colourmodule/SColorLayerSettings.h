#pragma once
// The parameter set of one colour layer: which colours it selects (a hue
// window and a saturation window with a value threshold and a softness),
// where it moves them (destination hue, saturation, value and two
// contrasts), and a few view states. Colour values are fractions 0..1, the
// hue a fraction of a full turn with 0 = red; a hue window whose minimum lies
// above its maximum wraps through 1.
#include <QColor>
#include <QPointF>

class QSettings;

namespace ColorModule {

// Wraps into [0, 1) by whole turns; exactly 1 becomes 0.
float WrapUnit(float x);

struct SColorLayerSettings {
    bool m_bActive = false;
    bool m_bSrcFirstSet = true;
    bool m_bDstFirstSet = true;
    bool m_bShowModifiedMask = false;
    bool m_bShowSrcBaseCtrls = false;
    QPointF m_pntSrcImagePosRel{-1.0, -1.0};
    QPointF m_pntDstImagePosRel{-1.0, -1.0};
    bool m_bInverted = false;
    float m_fSrcHue = 0.0f;
    float m_fSrcHueMin = 0.95f;
    float m_fSrcHueMax = 0.05f;
    float m_fSrcHueReset = 0.0f;
    float m_fSrcSat = 0.9f;
    float m_fSrcSatMin = 0.8f;
    float m_fSrcSatMax = 1.0f;
    float m_fSrcSatReset = 0.9f;
    float m_fSrcVal = 1.0f;
    float m_fSrcValReset = 1.0f;
    float m_fSrcSoftness = 0.5f;
    float m_fDstHue = 0.0f;
    float m_fDstHueReset = 0.0f;
    float m_fDstSat = 0.9f;
    float m_fDstSatReset = 0.9f;
    float m_fDstVal = 1.0f;
    float m_fDstValReset = 1.0f;
    float m_fDstSatContrast = 0.5f;
    float m_fDstValContrast = 0.5f;

    SColorLayerSettings() { Reset(); }

    void Reset();
    void SetSourceSelection(float hue, float sat, float val, float hueMinOffset, float hueMaxOffset,
                            float satMinOffset, float satMaxOffset);
    void SetSrcColor(const QColor &color, const QPointF &posRel);
    void UpdateCenters();
    // m_bInverted and the 19 colour floats, compared exactly.
    bool IsColorEqual(const SColorLayerSettings &other) const;
    // Replaces m_bInverted and the 19 colour floats by those of `other`.
    void CopyColorPart(const SColorLayerSettings &other);

    // The 27 keys in the settings' current group.
    void Save(QSettings &settings) const;
    // Missing keys keep their member. Values from outside are made safe:
    // non-finite numbers are ignored, everything is clamped to 0..1 (positions
    // to -1..1) and the window rules are restored.
    void Load(QSettings &settings);
};

} // namespace ColorModule
