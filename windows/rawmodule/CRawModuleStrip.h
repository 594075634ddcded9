#pragma once
// The exposure strip of the RAW adjust dialog: one card per usable exposure
// of the series, each with a thumbnail developed with the working record.
// Clicking a card chooses the exposure the large preview shows. The strip is
// shown only when the series has more than one usable exposure.
#include "gui/GUIFrames.h"

#include "model/rawadjust/CRawModuleCalcThread.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QVarLengthArray>

class CExposureSeries;
class CRawModuleExposure;
class CRawModuleSpinner;
class QSignalMapper;
class QVBoxLayout;

// The thumbnail of a card; its picture comes from the calculation thread.
class CRawModuleExposureLabel : public QLabel
{
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModuleExposure *card);
    ~CRawModuleExposureLabel() override;

    // Width E + 160, height (3E + 480) / 4, E the screen's extra width.
    static QSize LabelSize(int screenWidth);

    // Marks the thumbnail pending (recalculate) and, while it is visible on
    // screen, asks for its picture; otherwise only repaints.
    void UpdateThumbnail(bool recalculate, const CExposureSeries *series, int index, const SRawModuleData &data);
    void ResetCalculationState();
    bool IsCalculating() const { return m_Calculation.IsCalculating(); }
    const QImage &Picture() const { return m_Picture; }
    CRawModuleCalculation *Calculation() { return &m_Calculation; }
    const CRawModuleSpinner *Spinner() const { return m_pSpinner; }
    void DrawSelectionFrame(QPainter *painter);

signals:
    void SigUpdate(quint32 flags);

private slots:
    void OnShowResult(const Helper::SBufferView &result);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CRawModuleExposure *m_pExposure;
    CRawModuleCalculation m_Calculation;
    CRawModuleSpinner *m_pSpinner = nullptr;
    QImage m_Picture;
};

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    CRawModuleExposure(QWidget *strip, const CExposureSeries *series);
    ~CRawModuleExposure() override;

    void Reset();
    // Title: the exposure's file name shortened to the card's width.
    void UpdateTitle();

    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iIndex = -1;
    CRawModuleExposureLabel *Label() const { return m_pLabel; }
    QLabel *MasterLabel() const { return m_pMasterLabel; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const CExposureSeries *m_pSeries;
    CRawModuleExposureLabel *m_pLabel = nullptr;
    QLabel *m_pMasterLabel = nullptr;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(QWidget *parent = nullptr);
    ~CRawModuleExposureSeries() override;

    // One card per exposure that is neither empty nor dark, flat or
    // synthetic; the master's card selected.
    void CreateExposures(const CExposureSeries *series);
    void ClearExposures();
    // Strip position of the selected card, -1 when none.
    int GetSelectedIndex() const;
    // The series index of the selected card, -1 when none.
    int GetSelectedExposureIndex() const;
    void UpdateImages(bool recalculate, const SRawModuleData &data);
    int Count() const { return int(m_Exposures.size()); }
    CRawModuleExposure *Card(int position) const
    {
        return position >= 0 && position < Count() ? m_Exposures[position] : nullptr;
    }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnExposureClicked(int position);
    void OnSliderValueChanged(int value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const CExposureSeries *m_pSeries = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    QSignalMapper *m_pSignalMapper = nullptr;
    QVarLengthArray<CRawModuleExposure *, 256> m_Exposures;
};
