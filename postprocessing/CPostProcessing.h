#pragma once
// One post-processing chain: an ordered list of operators, each selected by
// its engine kernel name ("MP_calcPixel" + operator name) with its parameter
// rows, plus the chain-wide settings the post-processing dock pushes into
// every chain (film type, grey conversion, structure detection). A preset is
// a chain stored in a preset file; running a chain on an image is Process.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class CExposureSeries;
struct MP_Params;
struct SChainRunSettings;

// One row of parameter values: the values of one control of the operator's
// definition. Kinds: 0 slider, 1 position, 2 spline, 3 colour, 4 line,
// 5 layer combo, 6 geometry (32 sets of 8 values).
struct SParameterRow {
    enum : std::int32_t { eSlider = 0, ePosition, eSpline, eColor, eLine, eLayerCombo, eGeometry };
    static constexpr int kValues = 256;

    std::int32_t eType = eSlider;
    float pfValues[kValues] = {};
};

struct SPostProcessingOperator {
    enum : std::int32_t { eTonemapping = 0, eEnhance, eGeometryType, eExposure, eColor, eSmooth, eArtwork, eMask };

    QString m_strKernel;
    std::uint32_t m_uiKernelHash = 0;
    QString m_strName;
    std::int32_t m_eType = eTonemapping;
    bool m_bActive = true;
    std::int32_t m_iprecalcSmooth = 0;
    bool m_bReadBWPoint = false;
    bool m_bCalcBW = false;
    bool m_bCalcGradation = false;
    bool m_bPano = false;
    QList<SParameterRow> m_Rows;
};

class CPostProcessing
{
    Q_DECLARE_TR_FUNCTIONS(CPostProcessing)

public:
    CPostProcessing();
    virtual ~CPostProcessing();
    CPostProcessing(const CPostProcessing &) = delete;
    CPostProcessing &operator=(const CPostProcessing &) = delete;

    void SetDisplayName(const QString &name) { m_strDisplayName = name; }
    void SetCategory(const QString &category) { m_strCategory = category; }
    void SetFilePath(const QString &path) { m_strFilePath = path; }
    // "user" presets keep their name; others are translated ("PPPreset").
    QString GetDisplayText() const;
    QString GetTitleText() const { return GetDisplayText(); }
    QString GetCategoryText() const { return m_strSearchTagText; }

    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    void SetFilmType(int filmType) { m_iFilmType = filmType; }
    void SetStructureDetection(int type, float smooth, float value1, float value2, float value3, float value4,
                               bool show, int colour1, int colour2, int colour3, int colour4);
    void SetExposureSeries(CExposureSeries *series) { m_pExposureSeries = series; }
    // Takes the film type and its two strengths from the dock's selection in
    // the run's values (outside a run: in the values of this moment); a chain
    // without a dock keeps its own.
    void UpdateFilmTypeFromDock();

    // Layer icon code of the dock's operator list: 0xFFFF without rows or
    // for an index outside the list; a combo row sets 2/3/4 for modes
    // 37/38/39, 0 for 0 and 1 otherwise; a geometry row with a set in use
    // adds 0x80; a later combo row replaces the whole code.
    int GetOperatorLayerState(int index) const;

    // --- preset files ---------------------------------------------------------------
    // Row names of the preset file: "Parameter_0".."Parameter_9",
    // "Parameter_a".."Parameter_f"; empty beyond row 15.
    static QString GetParameterRowName(int row);
    // Writes the chain to m_strFilePath: all or nothing (temporary file,
    // then rename). False, with GetLastError(), when it could not be written;
    // the file on disk is then as before.
    bool Write(bool asUserPreset);
    bool WriteTo(const QString &path, bool asUserPreset);
    // Replaces header and operators by those of m_strFilePath. False when an
    // operator of the file was left out because the dock does not know its
    // kernel (GetMissingEffects), and false with GetLastError() when the file
    // is missing, empty (no key at all), too large or malformed: then the
    // chain stays unchanged.
    bool Read();
    // Appends the operators of another preset file; the header stays.
    bool ReadOperatorsFrom(const QString &path);
    // Why the last Read or Write failed; empty after success.
    QString GetLastError() const { return m_strLastError; }
    // Kernels the last Read left out because the dock does not know them.
    QStringList GetMissingEffects() const { return m_MissingEffects; }

    // --- the run -------------------------------------------------------------------
    // Runs the chain in place on the first preview array (full run) or the
    // second (tile run); fullWidth x fullHeight is the size of the image of
    // which the array is a scaled copy. Returns 0, -2 without an array, or
    // the result of the first failing operator, which stops the run.
    // The run reads the dock's film type and LUT and the luminance weights
    // from `settings` only; the first form takes the values of this moment
    // (PostProcessingLinks::runSettings).
    int Process(int fullWidth, int fullHeight, bool tile);
    int Process(int fullWidth, int fullHeight, bool tile, const SChainRunSettings &settings);
    bool IsOperatorEffective(const SPostProcessingOperator &op) const;
    bool IsPreviousStepOnCPU(int index) const;
    bool IsNextStepOnCPU(int index) const;
    // The painter's code: 0, or the renderer's failure (the run then fails).
    int RunSelectivePainter(std::uint16_t *image, int width, int height);
    void RunFilmType(int fullWidth, int fullHeight, bool tile, std::uint16_t *image, int width, int height);

    // Fields, in their documented order.
    QList<SPostProcessingOperator> m_Operators;
    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strFilePath;
    bool m_bReadOperatorsOnly = false;
    bool m_bSourceChanged = false;
    bool m_bChanged = false;
    bool m_bChangeOutsidePreset = false;
    // Set by the main window for one call chain: run even though nothing changed.
    bool m_bForceUpdate = false;
    std::uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    std::int32_t m_iStructureDetectionTyp = 0;
    float m_fStructureDetectionValueSmooth = 0.0f;
    float m_fStructureDetectionValue1 = 1.0f;
    float m_fStructureDetectionValue2 = 1.0f;
    float m_fStructureDetectionValue3 = 1.0f;
    float m_fStructureDetectionValue4 = 1.0f;
    std::int32_t m_iStructureDetectionColor1 = 0xFFFFFF;
    std::int32_t m_iStructureDetectionColor2 = 0xFFFFFF;
    std::int32_t m_iStructureDetectionColor3 = 0xFFFFFF;
    std::int32_t m_iStructureDetectionColor4 = 0xFFFFFF;
    bool m_bStructureShowDetection = false;
    std::int32_t m_iFilmType = 0;
    float m_fFilmTypeIntensity = 0.0f;
    float m_fFilmTypeGraining = 0.0f;
    CExposureSeries *m_pExposureSeries = nullptr;
    QString m_strSearchTagText;
    QString m_strSearchTag;

    // Limits of the preset reader: larger files and longer lists are refused.
    static constexpr qint64 kMaxPresetFileBytes = 16 * 1024 * 1024;
    static constexpr int kMaxPresetOperators = 1024;

private:
    // One run of Process, step by step.
    class CRun;

    // Fills a zeroed parameter block with the engine settings and the depth map.
    void PrepareParams(MP_Params *params, int fullWidth, int fullHeight, int width, int height) const;

    QString m_strLastError;
    QStringList m_MissingEffects;
    // The values of the run in progress; null between runs.
    const SChainRunSettings *m_pRun = nullptr;
};
