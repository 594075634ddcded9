#pragma once
// The preview of the RAW adjust dialog: shows the selected exposure
// developed with the working record. The picture is made by the module's
// calculation thread; while it runs the dialog is busy.
#include "rawadjust/CRawModuleCalcThread.h"

#include <QImage>
#include <QWidget>

class CExposureSeries;
class CShortcutRegistry;

class CRawModuleImage : public QWidget
{
    Q_OBJECT
public:
    explicit CRawModuleImage(QWidget *parent = nullptr);

    // One update pass: `recalculate` asks for a new picture of exposure
    // `index`; a pending picture is asked for again while no run is on.
    void UpdateImage(bool recalculate, const CExposureSeries *series, int index, const SRawModuleData &data);
    // Forgets the shown picture (after the dialog closed).
    void ClearPictures();
    // A fresh view: no picture, nothing pending.
    void Reset();
    const QImage &Picture() const { return m_Picture; }

    // Zoom: 1 fits the whole picture; the maximum shows ten screen pixels
    // per image pixel (0 while nothing is shown). SetZoom clamps to 1..max.
    float GetMaxZoom() const;
    void SetZoom(float zoom);
    float Zoom() const { return m_fZoom; }
    // Display brightness exponent (1 = unchanged); never reaches the record.
    void SetGamma(float gamma) { m_fGamma = gamma; update(); }
    // "zoomIn" and "zoomOut" of the registry's current group, on this view.
    void CreateShortcuts(CShortcutRegistry *registry);
    float Gamma() const { return m_fGamma; }
    CRawModuleCalculation *Calculation() { return &m_Calculation; }

    // 8-bit view of a 16-bit RGB result (high bytes).
    static QImage ToImage(const Helper::SBufferView &result);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnShowResult(const Helper::SBufferView &result);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CRawModuleCalculation m_Calculation;
    QImage m_Picture;
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f;
};
