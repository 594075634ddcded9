#pragma once
// The video edition's menu bar: the shared window builds the image edition's
// menus with every action; the video edition keeps the same menu objects
// (and with them the style, font and font-size sub-menus and their
// handling) and refills them with its own entries: video loading and
// saving, no single-image, browser, history, print, clipboard, EXIF, RAW
// development or camera-list entries.
class HDRMainWindow;
class QAction;

namespace VideoMenus {

// Refills the six menus in the video edition's order and puts them into the
// menu bar as File, Edit, View, Extras, Addons, Information. loadVideo and
// saveVideo are the edition's own actions; the hand-over entry stays in
// the File menu, hidden.
void Arrange(HDRMainWindow &window, QAction *loadVideo, QAction *saveVideo);

} // namespace VideoMenus
