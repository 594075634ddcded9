#pragma once
// The parameter record of the RAW adjust module: a block of 106 32-bit words
// (the unit every calculation and the main window's development take), then
// a small header that names the record when it serves as a profile.
//
// Words 0 and 1 are integers (0), word 2 a float (0.05); words 3 to 105 hold
// the 101 float values (fractions 0..1 of their control's range) and the two
// bool values (0 false, anything else true) at the fixed words of the tables
// in SRawModuleData.cpp. The word order binds every reader of the block and
// is not the order of the enumerations.
#include <QString>
#include <QVector>

#include <cstdint>
#include <type_traits>

class QSettings;

union URawModuleWord {
    float f;
    std::int32_t i;
};

// The number block: copied whole, compared value by value.
struct SRawModuleNumbers {
    URawModuleWord aWords[106];
};
static_assert(sizeof(SRawModuleNumbers) == 424, "the number block is 106 words");
static_assert(std::is_trivially_copyable_v<SRawModuleNumbers> && std::is_standard_layout_v<SRawModuleNumbers>);

struct SRawModuleData {
    enum EValueFloat : std::int32_t {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV,
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_SOFTCONTRAST,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_PASTELL,
        eCOLOR_BLEACHBYPASS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_VEILINGGLARE,
        eFX_POLFILTER,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_FRACTALGRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eCOLORFILTER_RED,
        eCOLORFILTER_ORANGE,
        eCOLORFILTER_YELLOW,
        eCOLORFILTER_YELLOGREEN,
        eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN,
        eCOLORFILTER_BLUE,
        eCOLORFILTER_PURPLE,
    };
    static constexpr int kFloatCount = 101;

    enum EValueBool : std::int32_t {
        eDISTORTION_AUTOFIT = 0,
        ePANORAMA_MODE,
    };
    static constexpr int kBoolCount = 2;

    SRawModuleNumbers m_Numbers;
    QString strName;
    QString strHash;
    std::int32_t iType = 0;
    std::int32_t iVersionMajor = 1;
    std::int32_t iVersionMinor = 0;

    SRawModuleData() { Clear(); }

    // Version 1.0, type 0, empty texts, every value 0 or false, words 0 and 1
    // zero and word 2 0.05.
    void Clear();

    // The value's word, or null for a number outside the enumeration.
    float *GetValuePtr(EValueFloat value);
    const float *GetValuePtr(EValueFloat value) const;
    std::int32_t *GetValuePtr(EValueBool value);
    const std::int32_t *GetValuePtr(EValueBool value) const;
    // Reads and writes through GetValuePtr: 0 / false without a word.
    float Get(EValueFloat value) const;
    bool Get(EValueBool value) const;
    void Set(EValueFloat value, float x);
    void Set(EValueBool value, bool on);
    // The word index of a value in the number block, -1 outside.
    static int WordOf(EValueFloat value);
    static int WordOf(EValueBool value);

    static QString GetValueName(EValueFloat value);
    static QString GetValueName(EValueBool value);

    // All float values within 1.1920929e-6 and both bools as truth values;
    // the header and words 0 to 2 are not compared.
    bool IsEqual(const SRawModuleData &other) const;

    // Settings layout: group "Header" (iVersionMajor, iVersionMinor, strName,
    // strHash, iType) and group "Param" with one key per active value.
    void Store(QSettings &settings) const;
    void Load(QSettings &settings, const SRawModuleData &defaults);
    void WriteToSettings(EValueFloat value, QSettings &settings) const;
    void WriteToSettings(EValueBool value, QSettings &settings) const;
    void ReadFromSettings(EValueFloat value, QSettings &settings, const SRawModuleData &defaults);
    void ReadFromSettings(EValueBool value, QSettings &settings, const SRawModuleData &defaults);

    // The header check of a profile file; the first failing test writes its
    // line and gives false.
    bool IsValid(const QString &expectedHash, int expectedType) const;
};

// Program-wide sets of the module, each number at most once in the order of
// insertion. Only values in the two active value sets are written to or read
// from settings files. GUI thread only.
struct SRawModuleSet {
    QVector<int> m_Items;
    bool Contains(int value) const;
    // Appends when missing; true when added.
    bool Add(int value);
    void Clear() { m_Items.clear(); }
    int Count() const { return int(m_Items.size()); }
};
extern SRawModuleSet g_AvailableItems;
extern SRawModuleSet g_ActiveItems;
extern SRawModuleSet g_AvailableFloatValues;
extern SRawModuleSet g_ActiveFloatValues;
extern SRawModuleSet g_AvailableBoolValues;
extern SRawModuleSet g_ActiveBoolValues;
extern SRawModuleSet g_AvailableGroups;
extern SRawModuleSet g_ActiveGroups;

// Writes the eight counts of the sets to standard output.
void CRawModuleContentManagement();
