#pragma once
// The video edition's keys for the main window's commands: its own table of
// the "Menu" group, with the clip commands and without the image edition's
// single-image, print, clipboard, RAW development and series commands.
class CShortcutRegistry;
class HDRMainWindow;
class QAction;

namespace VideoShortcuts {

// The registry's group "Menu" is selected. Every name of the table that has
// a key gives its action that key; names without an entry leave their
// action without a shortcut.
void SetupMenuShortcuts(HDRMainWindow &window, CShortcutRegistry &registry, QAction *loadVideo, QAction *saveVideo);

} // namespace VideoShortcuts
