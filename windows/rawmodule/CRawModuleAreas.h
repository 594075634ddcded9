#pragma once
// The information area beside the preview of the RAW adjust dialog: the
// resolution and the recording data of the series' master exposure.
#include "HDRCollapsible.h"

class CExposure;
class QLabel;

class CRawModuleInformationAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(QWidget *parent = nullptr);
    ~CRawModuleInformationAera() override;

    // Fills the fields from the master exposure ("---" for missing data).
    void UpdateInfoField(const CExposure *master);

    QLabel *ResolutionLabel() const { return m_pResolutionLabel; }
    QLabel *InfoLabel(int i) const { return i >= 0 && i < 4 ? m_pInfoLabels[i] : nullptr; }

    // "Resolution: %1x%2 Pixel (%3 MP)".
    static QString ResolutionText(int width, int height);
    // "1/250 sec", "2.5 sec"; "---" for a time of 0 or less.
    static QString ExposureTimeText(float seconds);

private:
    QLabel *m_pResolutionLabel = nullptr;
    QLabel *m_pInfoLabels[4] = {};
};
