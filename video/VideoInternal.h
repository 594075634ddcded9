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

// The sound of an uncompressed AVI result. AVI keeps no edit list, so a
// compressed stream's encoder lead-in (1024 samples for AAC) would play
// before the picture; PCM has none, and beside uncompressed pictures its
// size does not matter.
inline constexpr const char *kAviAudioCodec = "pcm_s16le";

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
