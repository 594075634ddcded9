#pragma once
// The RAW development dialog: how RAW files and exposure series are loaded,
// converted, aligned and de-ghosted. One instance lives from the main
// window's construction to the end of the program (g_pRAWDevelopmentWindow);
// its options are kept in "rawdev.ini" in the per-user folder.
//
// Load threads and the batch thread never touch the controls: every change
// of a control renews a snapshot record (in the GUI thread, under a mutex),
// and the model reads that snapshot through the reader the main window
// installs (installDevelopSettingsReader).
#include "model/CExposureEnvironment.h"
#include "gui/HDRDialogBases.h"
#include "docks/operator/IHDROperatorDockHost.h"
#include "app/SMessage.h" // f32

#include <QLabel>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

#include "gui/GUISlider.h"

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QShowEvent;
namespace GUI {
class CComboBox;
}

// The colour-temperature strip: a press or a drag picks the temperature
// under the mouse (no clamping here; the dialog clamps).
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget *parent = nullptr);
    ~HDRWhiteBalanceLabel() override;

    // 1000 + 15500 x x / width, in float.
    static f32 temperatureAt(int x, int width);

signals:
    void valueSelected(f32 kelvin);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// The temperature spin box: says when it receives the focus.
class HDRWhiteBalanceSpinBox : public GUI::CSpinBox
{
    Q_OBJECT
public:
    HDRWhiteBalanceSpinBox(QWidget *parent, int minimum, int maximum);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// Everything the readers outside the GUI thread may ask of the dialog.
struct SRAWDevelopmentSnapshot {
    SExposureDevelopSettings develop;
    bool bAutoRotate = false;          // "automatische Drehung"
    bool bCameraDisplayMatch = true;   // "Kameradislay Anpassung"
    int iImageType = 0;                // 0 none, 1..9
    int iAlignQuality = 1;             // 0..4
    int iMTBSize = 4;                  // 2, 4 or 6
    bool bShowAgain = false;           // "Fenster immer anzeigen"
    SDeGhostSettings deGhost;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget *parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    // ---- settings file and queries -------------------------------------------------------------
    // "<per-user folder>/<name>.ini"; every caller passes "rawdev".
    static QString settingsPath(const QString &name);
    void saveSettings(QString name);
    void loadSettings(QString name);
    // Defaults, saved at once, and shown by the operator dock.
    void resetCalcSettings();
    int imageType() const;        // 0..9
    int denoiseQuality() const;   // 0..2
    int alignmentQuality() const; // 0..4
    // The six checkable option groups, for loads that come from another program.
    void saveGroupBoxStates();
    void restoreGroupBoxStates();
    void clearGroupBoxStates();
    // The operator dock's de-ghosting controls copied into this dialog's.
    void SetDeGhostValuesFromOperatorDock(const SDeGhostSettings &dock);
    // This dialog's de-ghosting controls, as the operator dock copies them.
    SDeGhostSettings deGhostSettings() const;
    // Called whenever the operator dock must show this dialog's de-ghosting
    // (closing, confirming, reset); the main window sets it.
    void setDeGhostToOperatorDock(std::function<void()> copy) { m_fnDeGhostToOperatorDock = std::move(copy); }

    // ---- snapshot for other threads --------------------------------------------------------------
    // A copy of the record; safe from any thread.
    SRAWDevelopmentSnapshot snapshot() const;
    // Makes the model read this dialog's snapshot; undone when the dialog goes.
    void installDevelopSettingsReader();

    // Kelvin, -1 for automatic.
    f32 whiteBalanceTemperature() const { return m_fWhiteBalanceTemperature; }

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    // Controls, named as the settings file names its keys.
    GUI::CDoubleSpinBox *m_pScaleSpinBox = nullptr;
    GUI::CComboBox *m_pScaleComboBox = nullptr;
    QGroupBox *m_pScaleGroupBox = nullptr;
    QGroupBox *m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox *m_pColorspaceComboBox = nullptr;
    QGroupBox *m_pRAWOptionsGroupBox = nullptr;
    QCheckBox *m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox *m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox *m_pOrientationCheckBox = nullptr;
    QCheckBox *m_pRAWjpgprvlumCheckBox = nullptr;
    QGroupBox *m_pWhiteBalanceGroupBox = nullptr;
    QListWidget *m_pWhiteBalanceListWidget = nullptr;
    QLabel *m_pWhiteBalanceMinLabel = nullptr;
    QLabel *m_pWhiteBalanceTitleLabel = nullptr;
    HDRWhiteBalanceSpinBox *m_pWhiteBalanceSpinBox = nullptr;
    QLabel *m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel *m_pWhiteBalanceLabel = nullptr;
    f32 m_fWhiteBalanceTemperature = -1.0f;
    QGroupBox *m_pDenoiseGroupBox = nullptr;
    QPushButton *m_pDenoiseQualityButton1 = nullptr;
    QPushButton *m_pDenoiseQualityButton2 = nullptr;
    QPushButton *m_pDenoiseQualityButton3 = nullptr;
    HDRSlider *m_pDenoiseSlider = nullptr;
    QCheckBox *m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox *m_pDenoiseHotPixelCheckBox = nullptr;
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QCheckBox *m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox *m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox *m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox *m_pOptimizeUseSensorDataCheckBox = nullptr;
    QGroupBox *m_pAlignmentGroupBox = nullptr;
    QPushButton *m_pAlignmentQualityButton1 = nullptr;
    QPushButton *m_pAlignmentQualityButton2 = nullptr;
    QPushButton *m_pAlignmentQualityButton3 = nullptr;
    QPushButton *m_pAlignmentQualityButton4 = nullptr;
    QPushButton *m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox *m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox *m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox *m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox *m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox *m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider *m_pAlignmentSearchRadiusSlider = nullptr;
    HDRSlider *m_pAlignmentAccuracySlider = nullptr;
    QCheckBox *m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox *m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox *m_pAlignmentReduceArtifactsComboBox = nullptr;
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QGroupBox *m_pImageTypeGroupBox = nullptr;
    QPushButton *Typ1Button = nullptr;
    QPushButton *Typ2Button = nullptr;
    QPushButton *Typ3Button = nullptr;
    QPushButton *Typ4Button = nullptr;
    QPushButton *Typ5Button = nullptr;
    QPushButton *Typ6Button = nullptr;
    QPushButton *Typ7Button = nullptr;
    QPushButton *Typ8Button = nullptr;
    QPushButton *Typ9Button = nullptr;
    QCheckBox *m_pShowAgainCheckBox = nullptr;
    // Set by confirmClicked(); cleared on every show. Before the first show
    // it counts as confirmed: the video edition reads it without showing
    // the window, and a stored "Fenster immer anzeigen" must not stop the
    // first series.
    bool m_bConfirmed = true;

    // Number of entries of each combo box (the stored index must lie inside).
    static constexpr int kScalingMethods = 6;
    static constexpr int kColourSpaces = 24; // the image edition's list; the video edition offers the first 3
    static constexpr int kMTBSizes = 3;
    static constexpr int kInterpolations = 7;
    static constexpr int kLocalMethods = 4;
    static constexpr f32 kMinKelvin = 1000.0f;
    static constexpr f32 kMaxKelvin = 16500.0f;

private:
    void buildLeftColumn(class QVBoxLayout *column, bool large);
    void buildRightColumn(class QVBoxLayout *column, bool large);
    QPushButton *makeQualityButton(const QString &text, const QString &toolTip, bool large);
    HDRSlider *makeSlider(const QString &title, const QString &minText, const QString &maxText, const QString &unit,
                          int minimum, int maximum, const QString &toolTip);
    void setWhiteBalanceTemperature(f32 kelvin);
    void setWhiteBalanceSpinBoxStyle(bool automatic);
    void updateLocalMethodEnabled();
    void applyMTBSizeToEngine() const;
    void deGhostToOperatorDock();
    // Renews the snapshot from the controls (GUI thread).
    void refreshSnapshot();
    QPushButton *typeButton(int index) const;

    struct SShared {
        mutable QMutex mutex;
        SRAWDevelopmentSnapshot record;
    };
    std::shared_ptr<SShared> m_pShared;
    bool m_bReaderInstalled = false;
    bool m_bInfoTextSaved = false;
    bool m_bSavedGroupStates[6] = {};
    std::function<void()> m_fnDeGhostToOperatorDock;
};

extern HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow;
