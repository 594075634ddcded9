#pragma once
// What the post-processing dock needs of the main window, and one narrow
// interface for each component the dock drives that lives elsewhere (the
// position pickers, the geometry, stencil and selective painters, the
// compare window, the web animation export). The main window implements the
// host and installs it with HDRPostProcessingDockWidget::setHost(); a
// component installs its interface once it exists. A dock control whose
// component is missing is disabled and says so in its tool tip.
#include <QString>

#include <cstdint>

class CExposureSeries;
class IVariantBrowser;
class QWidget;
class CPPPickerControl;

class IPostProcessingDockHost
{
public:
    virtual ~IPostProcessingDockHost() = default;

    // The chain changed: run it and show the result (plain call).
    virtual void updateCurrentPostProcessing() {}
    virtual void highlightPostProcessingDockWidget() {}
    virtual void logUsageAction(const QString &key) { (void)key; }
    virtual void addStatisticValue(const QString &counter) { (void)counter; }

    // "collapsibles.ini"
    virtual void storeCollapsibleState(const QString &key, bool opened) { (void)key, (void)opened; }
    virtual bool fetchCollapsibleState(const QString &key) { return (void)key, true; }
    virtual bool hasCollapsibleState(const QString &key) { return (void)key, false; }

    // Images: the series' result (before post-processing), the post-processed
    // result, and the result as displayed; null when there is none.
    virtual const std::uint16_t *resultImage(int *width, int *height) { return (void)width, (void)height, nullptr; }
    virtual const std::uint16_t *postProcessedImage(int *width, int *height)
    {
        return (void)width, (void)height, nullptr;
    }
    virtual const std::uint16_t *displayedResultImage(int *width, int *height)
    {
        return (void)width, (void)height, nullptr;
    }
    virtual CExposureSeries *exposureSeries() { return nullptr; }
    // Merges the series again (copy to original, panorama mode).
    virtual void forceRecalcHDR() {}

    virtual void setAcceptButtonStyle(QWidget *button) { (void)button; }
    virtual void setCancelButtonStyle(QWidget *button) { (void)button; }

    // Plug-in hand-back.
    virtual void sendResultImageToImportApplication() {}
    // Ends the program without asking to save the project.
    virtual void exitWithoutSaving() {}

    // Restore point before a destructive step.
    virtual void setUndo() {}
    // The options' automatic restore points before opening the painters.
    virtual bool autoUndoBeforeStencilPainter() const { return false; }
    virtual bool autoUndoBeforeSelectivePainter() const { return false; }

    // The central preview.
    virtual bool isMouseOverPreviewImage() const { return false; }
    virtual void togglePreviewModeButton() {}
    virtual bool isRealTimeButtonChecked() const { return false; }
    virtual void toggleRealTimeButton() {}
    virtual void savePreviewViewState() {}
    virtual void restorePreviewViewState() {}

    // The presets dock's tile previews.
    virtual void stopPresetPreviews() {}
    virtual void updatePresetPreviews(int mode) { (void)mode; }

    // Add-on table: operator-file name and active flag of slot 0..127.
    virtual QString addonOperatorFile(int slot) const { return (void)slot, QString(); }
    virtual bool isAddonActive(int slot) const { return (void)slot, false; }
    virtual QString userDataFolder() const { return QString(); }

    // The LUT workshop's files. The dialogs go through the main window's
    // seams; an empty result means cancelled. A saved name ends in the
    // ending of the filter's one pattern, and replacing it has been agreed.
    virtual QString selectImageFile() { return QString(); }
    virtual QString openFileDialog(const QString &caption, const QString &folder, const QString &filter)
    {
        return (void)caption, (void)folder, (void)filter, QString();
    }
    virtual QString saveFileDialog(const QString &caption, const QString &startPath, const QString &filter)
    {
        return (void)caption, (void)startPath, (void)filter, QString();
    }
    // Loads a picture rescaled to exactly width x height into an RGB48
    // buffer and gives its full size: 0, -1 when loading fails, -2 without
    // a buffer, -7 for a size below 1, -8 for an empty path.
    virtual int loadImageToBuffer(const QString &path, int width, int height, std::uint16_t *rgb48, int *fullWidth,
                                  int *fullHeight, bool withProgress)
    {
        return (void)path, (void)width, (void)height, (void)rgb48, (void)fullWidth, (void)fullHeight,
               (void)withProgress, -1;
    }
    // "lastsaveformat.ini" and the options window's folder fields.
    virtual QString fetchLastDialogPath(const QString &key) { return (void)key, QString(); }
    virtual void storeLastDialogPath(const QString &path, const QString &key, bool cut)
    {
        (void)path, (void)key, (void)cut;
    }
    virtual QString resultsFolderPath() const { return QString(); }
    virtual QString presetsFolderPath() const { return QString(); }
    // The variant browser; null while the program has none.
    virtual IVariantBrowser *variantBrowser() { return nullptr; }
};

// The position picker component: makes the view of one picker control.
// The view shows the control's current points and reports the user's
// changes through CPPPickerControl::SetCurrentPoints. Its widget is a child
// of the given parent (the parameter page) and lives as long as the page;
// the view object itself must live as long as its widget (typically the
// widget is the view).
class IPPPickerView
{
public:
    virtual ~IPPPickerView() = default;
    virtual QWidget *Widget() = 0;
    // Redraws from the control's current points.
    virtual void UpdateView() = 0;
};
class IPPPickerViewFactory
{
public:
    virtual ~IPPPickerViewFactory() = default;
    virtual IPPPickerView *CreateView(CPPPickerControl *control, QWidget *parent) = 0;
};

// The geometry painter: edits the 32 geometry sets of a picker control;
// true when the user accepted.
class IPPGeometryPainter
{
public:
    virtual ~IPPGeometryPainter() = default;
    virtual bool Show(CPPPickerControl *control, const QString &title) = 0;
};

// One correction stencil of the stencil painter, with the painter's defaults.
struct SPPStencil {
    bool bFindBestMatch = true;
    float fRadius = 0.025f;
    float fOpacity = 1.0f;
    double dDstX = 0.5, dDstY = 0.5;
    double dSrcX = 0.5, dSrcY = 0.5;
};

// The stencil painter and the selective painter dialog.
class IPPPainters
{
public:
    // The stencil painter holds at most this many stencils.
    static constexpr int kMaxStencils = 200;

    virtual ~IPPPainters() = default;
    virtual bool ShowStencilPainter(std::uint16_t *rgb48, int width, int height) = 0;
    virtual void ResetStencilPainter() = 0;
    // False while the program has no selective painter: its buttons stay off.
    virtual bool HasSelectivePainter() const { return true; }
    virtual bool ShowSelectivePainter(int flags) = 0;
    virtual void ClearSelectivePainter() = 0;
    // The stencils for the project: slots in use, the record of slot j (the
    // defaults for a slot not in use) and setting slot i (i < 200).
    virtual int GetStencilCount() const { return 0; }
    virtual SPPStencil GetStencil(int j) const { return (void)j, SPPStencil(); }
    virtual void SetStencil(int i, const SPPStencil &stencil) { (void)i, (void)stencil; }
};

// The super-resolution compare window, opened modally with two images.
class IPPCompareWindow
{
public:
    virtual ~IPPCompareWindow() = default;
    virtual void Show(const QString &title, const std::uint16_t *original, int originalWidth, int originalHeight,
                      const std::uint16_t *compared, int comparedWidth, int comparedHeight) = 0;
};

// The web animation export.
class IPPWebAnimation
{
public:
    virtual ~IPPWebAnimation() = default;
    virtual void saveWebAnimationPage(const QString &title, const QString &author, int quality) = 0;
};
