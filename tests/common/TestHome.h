#pragma once
#include <QString>

namespace TestSupport {
// The private home folder every test binary runs under (HOME and the XDG
// folders point into it), so no test ever touches the real home folder.
QString testHome();
}
