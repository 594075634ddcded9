#pragma once
// The exposure card of the exposure dock: a checkable group box titled with
// the exposure's file name, with the colour and weight-map thumbnails, a
// "Master" mark, a delete button and the global weight and exposure value
// sliders. It changes nothing itself: every user action becomes a signal
// carrying the exposure, and the main window changes it and recalculates.
#include <QGroupBox>

class CExposure;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget *parent = nullptr);
    ~HDRExposureGroupBox() override;

    // Shows the exposure, or empties and hides the card for null. With
    // thumbnailsOnly only the two thumbnails are redrawn. Sends no signal.
    void setExposure(CExposure *exposure, bool thumbnailsOnly);
    void setHighlights(bool colour, bool weightmap);

    CExposure *exposure() const { return m_pExposure; }
    bool isSelected() const { return m_bSelected; }
    void setSelected(bool selected) { m_bSelected = selected; }

    QLabel *masterLabel() const { return m_pMasterLabel; }
    QCheckBox *syntheticCheckBox() const { return m_pSyntheticCheckBox; }
    QPushButton *deleteButton() const { return m_pDeleteButton; }
    HDRExposureLabel *colourLabel() const { return m_pColourLabel; }
    HDRExposureLabel *weightmapLabel() const { return m_pWeightmapLabel; }
    HDRSlider *globalWeightSlider() const { return m_pGlobalWeightSlider; }
    HDRSlider *exposureValueSlider() const { return m_pExposureValueSlider; }
    QWidget *spacer() const { return m_pSpacer; }

signals:
    void activateExposure(CExposure *exposure, bool active);
    void syntheticExposure(CExposure *exposure);
    void deleteExposure(CExposure *exposure);
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float weight);
    void synExposureValueChanged(CExposure *exposure, float value);
    // The series' order changed (up and down slots): recalculate and refresh.
    void SigForceRecalcHDR(bool refresh, bool fullSizeOnlyInExport);

public slots:
    void activateClicked(bool checked);
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void drawThumbnails(CExposure *exposure);
    // What the main window's ClearAllSelectedExposureDockStates does for
    // this card: clears the selection while the series holds exposures.
    void clearSelectedState();
    int indexInDock() const;

    CExposure *m_pExposure = nullptr;
    QLabel *m_pMasterLabel = nullptr;
    QCheckBox *m_pSyntheticCheckBox = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    HDRExposureLabel *m_pColourLabel = nullptr;
    HDRExposureLabel *m_pWeightmapLabel = nullptr;
    HDRSlider *m_pGlobalWeightSlider = nullptr;
    HDRSlider *m_pExposureValueSlider = nullptr;
    QWidget *m_pSpacer = nullptr;
    bool m_bSelected = false;
    bool m_bStyled = false;
};
