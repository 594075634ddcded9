#pragma once
#include <QString>

class QComboBox;
class QWidget;

namespace GUI {

// A caption as a widget draws it: "&&" is one ampersand, a single one marks
// the shortcut letter and takes no room.
QString DrawnCaption(QString text);

// A widget of fixed width whose text (caption, longest list entry) in the
// current language needs more room gets the width its text needs; otherwise
// its width stays. A clipped caption tells the user nothing. A push button
// of fixed width grows by what its caption lacks, checked again whenever it
// is shown or its style or font changes; so does a group box whose title
// runs past its edge.
void WidenToText(QWidget *widget);

// A list box that must keep its width opens a list wide enough to show each
// entry whole, checked again whenever the box is shown or its style or font
// changes; the closed box may then show its current entry shortened.
void WidenPopupToText(QComboBox *combo);

} // namespace GUI
