#pragma once
// What the presets dock and its combine window need of the main window. The
// main window installs its implementation with HDRPresetsDockWidget::SetHost;
// without a host the defaults below apply: no add-ons, no remembered folders,
// no result image, no preview to switch, no variant browser, file dialogs of
// Qt, and nothing counted.
#include <QString>
#include <QStringList>

class IVariantBrowser;
class QWidget;

class IPresetsDockHost
{
public:
    virtual ~IPresetsDockHost() = default;

    // Usage counter (ignored without a statistics object).
    virtual void AddStatisticValue(const QString &counter) { (void)counter; }

    // Add-on slots 0..127.
    virtual bool IsAddonActive(int slot) const
    {
        (void)slot;
        return false;
    }
    virtual QString AddonPresetPrefix(int slot) const
    {
        (void)slot;
        return QString();
    }
    virtual QString AddonPPXml(int slot) const
    {
        (void)slot;
        return QString();
    }

    // The folder remembered under "lastDialogPath" and the options window's
    // results and presets folders.
    virtual QString LastDialogPath() const { return QString(); }
    virtual QString ResultsFolderPath() const { return QString(); }
    virtual QString PresetsFolderPath() const { return QString(); }

    // File dialogs; an empty answer means cancelled.
    virtual QStringList ChooseOpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &filter);
    virtual QString ChooseSaveFile(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter);

    // The RGB48 picture the preview shows, and the master exposure's picture
    // (preview or full size by the preview-mode flag); owned by the host,
    // null without an image.
    virtual unsigned short *DisplayedResultImage(int *width, int *height)
    {
        *width = *height = 0;
        return nullptr;
    }
    virtual unsigned short *MasterImage(int *width, int *height)
    {
        *width = *height = 0;
        return nullptr;
    }
    // Writes a result picture in the format of the path's ending (the
    // gallery's JPEGs, in the JPEG quality of the options).
    virtual void WriteResultImage(const QString &path, const unsigned short *rgb48, int width, int height)
    {
        (void)path;
        (void)rgb48;
        (void)width;
        (void)height;
    }

    // The central image preview: its view state and its preview-mode button.
    virtual void SavePreviewViewState() {}
    virtual void RestorePreviewViewState() {}
    virtual void TogglePreviewMode() {}

    // The variant browser, null while there is none.
    virtual IVariantBrowser *VariantBrowser() { return nullptr; }

    // The product's web address for the gallery page.
    virtual QString HomepageUrl() const { return QString(); }
};
