#pragma once

class QStackedWidget;
class QWidget;

namespace GUI {

// The hidden pages of a stack get their style (fonts, colours, margins of
// the window's style sheet) only when they are shown, not all at the
// window's first show: a stack of a few hundred parameter pages holds
// thousands of widgets, and styling them all is most of the time a window
// needs to appear. A page is styled before its first showing (its layout
// then sizes it as it always did) and looks as it would have looked styled
// at start. A page that is never shown keeps the sizes of its unstyled
// widgets; only the shown page's sizes reach the screen.
void DeferPolishOfHiddenPages(QStackedWidget *stack);

// Gives a page of such a stack the style its deferral left out; nothing
// for a page that is styled already. The stack does it itself when it
// raises the page to show it (and, should a page be shown without being
// raised, when its first widget is shown); a caller may style a page
// ahead of that.
void PolishPage(QWidget *page);

} // namespace GUI
