#pragma once
// Text shared by the information pages (about, statistics, benchmark,
// shortcut list).
#include <QSize>
#include <QString>

namespace InfoPageText {

// "<name> <edition> - <version>": the line every information page begins with.
QString versionLine(bool videoEdition);

// The size of a page's text view on a screen: the largest of 70 %, 65 %, ...
// 10 % of the screen width whose half still fits the screen height (the
// factor stepped down in single precision; the last pass stands when none fits).
QSize browserSize(int screenWidth, int screenHeight);

} // namespace InfoPageText
