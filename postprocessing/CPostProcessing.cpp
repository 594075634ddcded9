/*
 * Gives a chain its display text, stores the dock's settings in it and codes its layer icons. For
 * a chain that follows the dock, UpdateFilmTypeFromDock belongs before RunFilmType, which does
 * nothing unless m_iFilmType equals the film type of the run's row. GetOperatorLayerState only
 * reads the operator rows.
 */
#include "postprocessing/CPostProcessing.h"

#include "postprocessing/PostProcessingLinks.h"

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::GetDisplayText() const
{
    if (m_strCategory == QLatin1String("user"))
        return m_strDisplayName;
    // The bytes need a named owner, because constData() points into them during the lookup.
    const QByteArray source = m_strDisplayName.toUtf8();
    return QCoreApplication::translate("PPPreset", source.constData());
}

void CPostProcessing::SetStructureDetection(int type, float smooth, float value1, float value2, float value3,
                                            float value4, bool show, int colour1, int colour2, int colour3,
                                            int colour4)
{
    m_iStructureDetectionTyp = type;
    m_fStructureDetectionValueSmooth = smooth;
    m_fStructureDetectionValue1 = value1;
    m_fStructureDetectionValue2 = value2;
    m_fStructureDetectionValue3 = value3;
    m_fStructureDetectionValue4 = value4;
    m_bStructureShowDetection = show;
    m_iStructureDetectionColor1 = colour1;
    m_iStructureDetectionColor2 = colour2;
    m_iStructureDetectionColor3 = colour3;
    m_iStructureDetectionColor4 = colour4;
}

void CPostProcessing::UpdateFilmTypeFromDock()
{
    // During a run the dock is not asked again: `now` stays a default object and the values behind
    // m_pRun count.
    const SChainRunSettings now = m_pRun ? SChainRunSettings() : PostProcessingLinks::runSettings();
    const SChainRunSettings &settings = m_pRun ? *m_pRun : now;
    if (!settings.bFilmTypeFromDock)
        return;
    m_iFilmType = settings.iFilmType;
    m_fFilmTypeIntensity = settings.fFilmTypeIntensity;
    m_fFilmTypeGraining = settings.fFilmTypeGraining;
}

int CPostProcessing::GetOperatorLayerState(int index) const
{
    if (index < 0 || index >= m_Operators.size())
        return 0xFFFF;
    int code = 0xFFFF;
    for (const SParameterRow &row : m_Operators.at(index).m_Rows) {
        if (row.eType == SParameterRow::eLayerCombo) {
            const int mode = int(row.pfValues[0]);
            code = mode == 37 ? 2 : mode == 38 ? 3 : mode == 39 ? 4 : mode == 0 ? 0 : 1;
        } else if (row.eType == SParameterRow::eGeometry) {
            for (int set = 0; set < 32; ++set)
                if (row.pfValues[set * 8] != 0.0f) {
                    // Mode 37 followed by a geometry row in use gives 2 | 0x80 = 0x82. Without a
                    // combo row before it the code stays 0xFFFF, where this bit is already set.
                    code |= 0x80;
                    break;
                }
        }
    }
    return code;
}
