#pragma once
class QWidget;

namespace GUI {

// A widget of fixed width whose text (caption, longest list entry) in the
// current language needs more room gets the width its text needs; otherwise
// its width stays. A clipped caption tells the user nothing.
void WidenToText(QWidget *widget);

} // namespace GUI
