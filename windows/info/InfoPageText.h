#pragma once
// Text shared by the information pages (about, statistics, benchmark,
// shortcut list).
#include <QString>

namespace InfoPageText {

// "<name> <edition> - <version>": the line every information page begins with.
QString versionLine(bool videoEdition);

} // namespace InfoPageText
