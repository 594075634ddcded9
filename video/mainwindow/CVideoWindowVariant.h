#pragma once
// The video edition's own rules for the shared main window's tool bar and
// result commands: the start set offers the clip, the working set the video
// export, and the hand-over commands of the image edition stay off.
class HDRMainWindow;
class QAction;

namespace VideoWindowVariant {

// Sets the result commands after a change of the picture: the still-image
// commands follow the series, the video export needs a series and a loaded
// clip, the two hand-over commands are never offered.
void SetResultActionStates(HDRMainWindow &window, QAction *saveVideo);

// Clears the main tool bar and refills it: the start set (logo, separator,
// loadVideo, openProject) or, once something is loaded, the working set.
void FillToolBar(HDRMainWindow &window, QAction *loadVideo, QAction *saveVideo, bool loaded);

} // namespace VideoWindowVariant
