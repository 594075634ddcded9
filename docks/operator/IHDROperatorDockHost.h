#pragma once
// What the HDR operator dock needs of the main window and of the RAW
// development window. The main window implements it and installs it with
// HDROperatorDockWidget::setHost(); without a host those actions do nothing,
// so the dock works on its own (tests, batch).
#include <QString>

class QWidget;

// The de-ghosting controls that the dock and the RAW development window mirror.
struct SDeGhostSettings {
    bool bEnabled = true;      // group "Geisterbildkorrektur" checked
    bool bLocal = false;       // "use local MTB"
    int iLocalMethod = 2;      // local de-ghosting scene
    float fBlend = 0.0f;       // relative value of "Intensität"
    float fSharpness = 0.5f;   // relative value of "Schärfe"
    bool bPanorama = false;    // "panorama checkbox"
};

class IHDROperatorDockHost
{
public:
    virtual ~IHDROperatorDockHost() = default;

    // Usage log and statistics.
    virtual void logUsageAction(const QString &actionId) { (void)actionId; }
    virtual void addStatisticValue(const QString &counter) { (void)counter; }

    // Button styles of the main window's style.
    virtual void setAcceptButtonStyle(QWidget *button) { (void)button; }
    virtual void setCancelButtonStyle(QWidget *button) { (void)button; }

    // Series work that the de-ghosting controls start.
    virtual void applyDeGhosting(bool recalculate) { (void)recalculate; }
    virtual void clearDeGhosting(bool recalculate) { (void)recalculate; }
    virtual void recalculateSeries() {}

    // Depth map and export to the calling image editor.
    virtual void saveDepthMap() {}
    virtual void sendResultImageToImportApplication() {}
    // Closes the main window without asking to save the project.
    virtual void exitWithoutSaving() {}

    // The current result image (RGB48) or null; width and height written when not null.
    virtual const unsigned short *resultImage(int *width, int *height)
    {
        (void)width;
        (void)height;
        return nullptr;
    }

    // The central preview: view state and its preview-mode button.
    virtual void savePreviewViewState() {}
    virtual void restorePreviewViewState() {}
    virtual bool isPreviewModeButtonVisible() const { return false; }
    virtual void togglePreviewModeButton() {}

    // The RAW development window's de-ghosting controls; false when it does not exist.
    virtual bool rawDevelopmentDeGhost(SDeGhostSettings *out) const
    {
        (void)out;
        return false;
    }
    virtual void setRawDevelopmentDeGhost(const SDeGhostSettings &settings) { (void)settings; }
};
