#pragma once
// Small shared pieces of the movie handling's source files.
#include <QDateTime>
#include <QString>
#include <QThread>

#include <cstdio>

namespace VideoInternal {

// One diagnostic line on standard output (the movie log during a job).
inline void logLine(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

inline constexpr const char *kDstFailed = "CMovieHandling::SDstDesc::IsValid() -> Failed.";

// "-threads" argument: the ideal thread count.
inline QString threads()
{
    return QString::number(QThread::idealThreadCount());
}

inline qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace VideoInternal
