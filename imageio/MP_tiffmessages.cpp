#include "imageio/MP_tiffmessages.h"

#include "engine/settings/MP_limits.h"
#include <dlfcn.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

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

// Notices about tags libtiff has no field for (EXIF and maker tags) are no
// faults: the tags are read and written all the same. They are dropped.
bool unknownTagNotice(const char *text)
{
    return std::strstr(text, "nknown tag") || std::strstr(text, "nknown field");
}

void warning(const char *module, const char *fmt, va_list arguments)
{
    char text[1024];
    format(text, sizeof(text), module, fmt, arguments);
    if (unknownTagNotice(text))
        return;
    MP_sayVerbose("libtiff: %s", text);
}

// A damaged file repeats the same error for every strip or scanline ("Read
// error at scanline 12", "... 13", ...): each error prints once per file, its
// numbers left out of the comparison.
std::mutex g_Lock;
std::set<std::string> g_Printed;

std::string withoutNumbers(const char *text)
{
    std::string key;
    for (const char *c = text; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            key += *c;
    return key;
}

void error(const char *module, const char *fmt, va_list arguments)
{
    char text[1024];
    format(text, sizeof(text), module, fmt, arguments);
    if (unknownTagNotice(text))
        return;
    {
        const std::lock_guard<std::mutex> lock(g_Lock);
        if (!g_Printed.insert(withoutNumbers(text)).second)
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

void MP_beginTiffFile()
{
    const std::lock_guard<std::mutex> lock(tiffmessages::g_Lock);
    tiffmessages::g_Printed.clear();
}
