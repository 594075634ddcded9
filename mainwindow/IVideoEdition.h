#pragma once
// The video edition's additions to the shared main window (dock, video
// commands, per-frame processing) live in the video library. That library
// registers a factory before the window is built; the window creates the
// extension once, first thing in its construction, when the engine runs as
// the video edition (the extension then holds its movie handling), has it
// build its dock and commands after the last side window, and tells it
// about project resets and loads.
#include <functional>

class CShortcutRegistry;
class HDRMainWindow;
class QDropEvent;

class IVideoEdition
{
public:
    virtual ~IVideoEdition() = default;
    // The window's side windows, menus and tool bars exist: the video dock
    // and the video commands are built and take their places. Called once;
    // the other calls below may come before it (nothing of the extension's
    // is there yet: the tool bar keeps the window's own set).
    virtual void CreateDock() = 0;
    // The project reset forgot the loaded clip.
    virtual void ProjectReset() = 0;
    // A project was read; videoLoaded is its "VideoIsLoaded".
    virtual void ProjectLoaded(bool videoLoaded) = 0;
    // A drop on the window: true when the extension took it (a video file).
    virtual bool HandleDrop(QDropEvent *event) = 0;
    // The main tool bar is refilled (loaded: the working set); true when the
    // extension filled it with its own set.
    virtual bool FillToolBar(bool loaded)
    {
        (void)loaded;
        return false;
    }
    // The result commands were just set after a change of the picture.
    virtual void ResultActionsUpdated() {}
    // The shortcut registry's group "Menu" is selected: true when the
    // extension gave the commands their keys from its own table, so the
    // window skips the image edition's.
    virtual bool SetupMenuShortcuts(CShortcutRegistry &registry)
    {
        (void)registry;
        return false;
    }
    // The default layout of docks and tool bars was just made.
    virtual void WindowLayoutReset() {}
    // The docks and the preview were just hidden (start, project reset).
    virtual void SubWindowsHidden() {}
};

// Creates the extension for the window (owned by the window).
using VideoEditionFactory = std::function<IVideoEdition *(HDRMainWindow *window)>;
void SetVideoEditionFactory(VideoEditionFactory factory);
const VideoEditionFactory &GetVideoEditionFactory();
