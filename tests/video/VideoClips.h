#pragma once
// Short clips made by ffmpeg at test time (lavfi test pattern and sine tone)
// in a private folder, once per test program.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace VideoClips {

inline QString ffmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}
inline QString ffprobe()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

inline bool run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return false;
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The folder with the clips; empty when ffmpeg is missing.
class CClips
{
public:
    static CClips &Get()
    {
        static CClips clips;
        return clips;
    }
    bool ok() const { return m_bOk; }
    QString path(const QString &name) const { return m_Dir.path() + QLatin1Char('/') + name; }
    // Stream description of a file: "codec_type=...,codec_name=..." lines.
    static QString streams(const QString &file)
    {
        QByteArray out;
        run(ffprobe(), {"-v", "quiet", "-show_entries", "stream=codec_type,codec_name:stream_tags=rotate",
                        "-show_entries", "stream_side_data=rotation", "-of", "compact", file},
            &out);
        return QString::fromUtf8(out);
    }

private:
    CClips()
    {
        if (ffmpeg().isEmpty() || ffprobe().isEmpty() || !m_Dir.isValid())
            return;
        const QStringList src{"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25"};
        const QStringList tone{"-f", "lavfi", "-i", "sine=frequency=440:duration=2"};
        const QStringList h264{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast"};
        m_bOk = run(ffmpeg(), src + tone + h264 + QStringList{"-c:a", "aac", "-shortest", "-y", path("clip.mp4")})
                && run(ffmpeg(), src + h264 + QStringList{"-y", path("silent.mp4")})
                && run(ffmpeg(), {"-v", "quiet", "-i", path("silent.mp4"), "-c", "copy", "-metadata:s:v:0",
                                  "rotate=90", "-y", path("rotated.mp4")})
                && run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "color=c=red:size=64x64:duration=0.04",
                                  "-frames:v", "1", "-y", path("cover.png")})
                && run(ffmpeg(), {"-v", "quiet", "-i", path("clip.mp4"), "-i", path("cover.png"), "-map", "0",
                                  "-map", "1", "-c", "copy", "-c:v:1", "mjpeg", "-disposition:v:1", "attached_pic",
                                  "-y", path("cover.mp4")})
                && run(ffmpeg(), src + tone + QStringList{"-c:v", "wmv2", "-c:a", "wmav2", "-shortest", "-y",
                                                          path("clip.wmv")})
                && run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=10:size=32x24:rate=25", "-c:v",
                                  "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-y", path("long.mp4")})
                && run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=0.5:size=64x48:rate=1000",
                                  "-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-y",
                                  path("fast.mp4")});
    }
    QTemporaryDir m_Dir;
    bool m_bOk = false;
};

} // namespace VideoClips
