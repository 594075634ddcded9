#include "MP_tiffmessages.h"

#include "settings/MP_limits.h"
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
namespace tiffmessages {

using TiffHandler = void (*)(const char *module, const char *format, va_list arguments);
using TiffSetHandler = TiffHandler (*)(TiffHandler);

void format(char *text, std::size_t size, const char *module, const char *fmt, va_list arguments)
{
    int used = 0;
    if (module && *module)
        used = std::snprintf(text, size, "%s: ", module);
    if (used < 0 || std::size_t(used) >= size)
        used = 0;
    std::vsnprintf(text + used, size - std::size_t(used), fmt, arguments);
}

void warning(const char *module, const char *fmt, va_list arguments)
{
    char text[1024];
    format(text, sizeof(text), module, fmt, arguments);
    MP_sayVerbose("libtiff: %s", text);
}

void error(const char *module, const char *fmt, va_list arguments)
{
    char text[1024];
    format(text, sizeof(text), module, fmt, arguments);
    // EXIF tags without a libtiff field are read and written all the same.
    if (std::strstr(text, "unknown tag") || std::strstr(text, "Unknown tag")) {
        MP_sayVerbose("libtiff: %s", text);
        return;
    }
    std::fprintf(stderr, "libtiff: %s\n", text);
}

} // namespace tiffmessages
} // namespace

bool MP_installTiffMessageHandlers()
{
    auto setWarning = reinterpret_cast<tiffmessages::TiffSetHandler>(dlsym(RTLD_DEFAULT, "TIFFSetWarningHandler"));
    auto setError = reinterpret_cast<tiffmessages::TiffSetHandler>(dlsym(RTLD_DEFAULT, "TIFFSetErrorHandler"));
    if (!setWarning || !setError)
        return false;
    setWarning(tiffmessages::warning);
    setError(tiffmessages::error);
    return true;
}
