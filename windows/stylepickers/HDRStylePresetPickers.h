#pragma once
// Three picker windows that offer a fixed set of presets as picture buttons:
// gradients, grain defaults and tone-mapping styles. A click on a picture
// records its index and closes the window; whoever runs a picker modally
// reads m_iSelectedPreset afterwards (-1: nothing chosen this showing).
#include "gui/HDRDialogBases.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What the three pickers share: the selection, its reset on every showing
// and the click handling. Neither the showing nor the closing runs the info
// dialog's own handling: the pickers neither re-centre nor keep panel state.
class HDRStylePresetPicker : public HDRInfoDialog
{
    Q_OBJECT
public:
    ~HDRStylePresetPicker() override;

    int m_iSelectedPreset = -1;

    const std::vector<QPushButton *> &presetButtons() const { return m_vPresetButtons; }

public slots:
    void done(int result) override;

protected:
    explicit HDRStylePresetPicker(QWidget *parent);
    void showEvent(QShowEvent *event) override;

    // Sets m_iSelectedPreset to the index of the sending preset button and
    // closes the window, whether the sender is one of them or not.
    void presetClicked(QObject *sender);

    struct SLayout {
        int iPresets;
        int iPerRow;
        int iButtonWidth;
        int iButtonHeight;
        bool bNamedCells; // a name label above each button, rows centred
    };
    // Builds the vertical layout, the optional question label and the preset
    // buttons; the callbacks give the texts and icon of button k (1-based).
    QVBoxLayout *buildPresets(const SLayout &layout, QLabel *question, const QString &questionStyle,
                              const std::function<QString(int)> &name, const QString &nameStyle,
                              const std::function<QString(int)> &toolTip, const std::function<QString(int)> &icon,
                              const std::function<void(QPushButton *)> &connectClick,
                              std::vector<QLabel *> *nameLabels);
    static bool large();

    std::vector<QPushButton *> m_vPresetButtons;
};

class HDRGradientWindow : public HDRStylePresetPicker
{
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget *parent = nullptr);
    ~HDRGradientWindow() override;

    QPushButton *m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
};

class HDRGrainDefaultWindow : public HDRStylePresetPicker
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget *parent = nullptr);
    ~HDRGrainDefaultWindow() override;

    QLabel *m_pTitleLabel = nullptr;
    std::vector<QLabel *> m_pPresetNameLabels;

public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
};

class HDRTMStyleWindow : public HDRStylePresetPicker
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget *parent = nullptr);
    ~HDRTMStyleWindow() override;

    QLabel *m_pTitleLabel = nullptr;
    std::vector<QLabel *> m_pPresetNameLabels;

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
};
