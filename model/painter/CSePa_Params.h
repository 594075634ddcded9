#pragma once
// The selective painter's parameter records: the head that names a record's
// settings group, the buffer records of masks and composite images, the
// effect settings of one mask slot and the paint settings of one brush.
#include <QString>

#include <cstdint>

class QSettings;

struct SSePa_DataVersion {
    std::int32_t iMajor = 2;
    std::int32_t iMinor = 0;
};

struct SSePa_ParamBase {
    std::int32_t iKind = 0;
    std::int32_t iIdx = -1;
    bool bOwnSettings = true;

    // "%1_%2" without an index, else "%1_%2_%3" with the index two digits wide.
    QString GroupName(const QString &prefix, const QString &typeWord) const;
    // Begins the record's group for kinds 1..19 (0: the record's own kind);
    // false and nothing begun for another kind.
    bool BeginGroup(QSettings *settings, int kind = 0) const;
};

struct SSePa_BufferParam : public SSePa_ParamBase {
    virtual ~SSePa_BufferParam() = default;
    bool bOccupied = false;
    virtual void Reset();
    virtual void SaveData(QSettings *settings);
    virtual void LoadData(QSettings *settings, const SSePa_DataVersion *version);
};

struct SSePa_MaskBufferParam : public SSePa_BufferParam {
    bool bActive = false;
    float fIntensityRel = 1.0f;
    std::int32_t iLayerFX = 0;
    void Reset() override;
    void SaveData(QSettings *settings) override;
    void LoadData(QSettings *settings, const SSePa_DataVersion *version) override;
};

struct SSePa_MaskParam : public SSePa_ParamBase {
    bool bSTD_SmartMode = true;
    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    std::int32_t iCOM_OriginalWidth = 0;
    std::int32_t iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_ContrastRel = 0.5f;
    float fCOM_SaturationRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    std::int32_t iTXT_TextureIdx = -1;
    std::int32_t iTXT_TextureQuality = 0;
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;

    // Smart mode on, texture quality 0, every relative value its default.
    void SetDefaults();
    // Empty path, no tiling or auto aspect, size 0 x 0, texture -1, defaults.
    void ResetFresh();
    bool operator!=(const SSePa_MaskParam &o) const;
    void SaveData(QSettings *settings) const;
    void LoadData(QSettings *settings, const SSePa_DataVersion *version);
};

// The absolute value of a relative one within its range, clamped.
float SePa_FromRel(float rel, float min, float max);

// Starts as the general defaults: fill brush, pick by colour, every slider
// in its middle (the size slider shows 50).
struct SSePa_PaintValues {
    bool m_bRayCastEnabled = false;
    bool m_bPickLuminanceEnabled = false;
    float m_fBrushSizeRel = 0.4950505f;
    float m_fOpacityRel = 0.5f;
    float m_fEdgeDetectRel = 0.5f;
    float m_fSoftnessRel = 0.5f;
    float m_fToleranceRel = 0.5f;
};

struct SSePa_BrushSettings {
    std::int32_t iPickMode = 1;
    std::int32_t iBrushShape = 1;
    std::int32_t iBrushSizePx = 2;
    float fBrushSizeRel = 0.0f;
    float fOpacity = 1.0f;
    float fEdgeDetect = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

class CSePa_PaintParam : public SSePa_ParamBase
{
public:
    CSePa_PaintParam(int kind = 0, int index = -1, const SSePa_PaintValues &defaults = SSePa_PaintValues());

    bool m_bBrushSizeRangeValid = false;
    std::int32_t m_iBrushSizeMin = 2, m_iBrushSizeMax = 2;
    float m_fOpacityMin = 0.0f, m_fOpacityMax = 1.0f;
    float m_fEdgeDetectMin = 0.0f, m_fEdgeDetectMax = 1.0f;
    float m_fSoftnessMin = 0.0f, m_fSoftnessMax = 1.0f;
    float m_fToleranceMin = 0.0f, m_fToleranceMax = 1.0f;
    SSePa_PaintValues m_Values;
    SSePa_PaintValues m_Defaults;

    void SaveData(QSettings *settings) const;
    void LoadData(QSettings *settings, const SSePa_DataVersion *version);
    void SetBrushSizeRel(float value);
    SSePa_BrushSettings GetBrushSettings() const;
};
