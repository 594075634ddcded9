#pragma once
#include <QString>

#include <cstdio>

namespace GUI {
// Diagnostics of the widget kit are plain lines on standard output; flushed
// at once so that they interleave correctly with engine output.
inline void WriteDiagnosticLine(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace GUI
