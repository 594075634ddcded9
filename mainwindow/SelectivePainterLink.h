#pragma once
// The selective painter's model inside the program: built with the main
// window, served by it (images, file dialogs, mask pictures), installed as
// the post-processing chain's painter step and as a project participant,
// and carried through the main image's crop, mirror, flip and rotation.
class HDRMainWindow;
class CSelectivePainterModel;

namespace SelectivePainterLink {

// Builds the model as a child of the main window and installs it in the chain.
void create(HDRMainWindow *window);
// The model, null before create and after the window is gone.
CSelectivePainterModel *model();
// Task 1 mirror, 2 flip, 3 rotate left, 4 rotate right on masks and images;
// then the chain's record is prepared again.
void transform(int task);
// Crop to the rectangle (right and bottom exclusive) given in pixels of an
// image of imageWidth x imageHeight; masks of another size are cropped in
// proportion.
void crop(int left, int top, int right, int bottom, int imageWidth, int imageHeight);
// The painter back to its empty state (a new image, the dock's reset).
void clear();

} // namespace SelectivePainterLink
