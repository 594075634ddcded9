#pragma once
// The main window's picture and texture services for the selective
// painter's dialog: composite pictures, the user texture slots and the
// texture database.
class HDRMainWindow;
class CSelectivePainter;

namespace SelectivePainterServices {

// Gives the dialog its services; they go with the dialog.
void install(HDRMainWindow *window, CSelectivePainter *dialog);

} // namespace SelectivePainterServices
