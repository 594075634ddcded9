#pragma once
// The information area beside the preview of the RAW adjust dialog: the
// resolution and the recording data of the series' master exposure.
#include "gui/HDRCollapsible.h"

class CExposure;
class CRawModuleImage;
class QLabel;
namespace GUI {
class CSlider;
}

// The options area: zoom and brightness of the preview.
class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT
public:
    CRawModuleOptionsAera(QWidget *parent, CRawModuleImage *image);
    ~CRawModuleOptionsAera() override;
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider *BrightnessSlider() const { return m_pBrightnessSlider; }
    // Sets both sliders, without signals, from the preview.
    void UpdateFromImage();

    // Zoom of a relative slider position: 1.1^(r log1.1(max)), so that the
    // zoom runs exponentially from 1 to max.
    static float ZoomFromPosition(float r, float maxZoom);
    static float PositionFromZoom(float zoom, float maxZoom);
    // Brightness gain of a relative position: 0.36 at 0, 1 at the middle.
    static float GainFromPosition(float r);
    static float PositionFromGain(float gain);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();
    void OnBrightness();

private:
    CRawModuleImage *m_pImage;
    GUI::CSlider *m_pZoomSlider = nullptr;
    GUI::CSlider *m_pBrightnessSlider = nullptr;
};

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
