#pragma once
// Short clips made by ffmpeg at test time (lavfi test pattern and sine tone)
// in a private folder, once per test program.
#include <QDir>
#include <QFile>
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

// The clips, each made by ffmpeg the first time a test asks for it (every
// test runs in a process of its own): ok() is false when ffmpeg is missing.
class CClips
{
public:
    static CClips &Get()
    {
        static CClips clips;
        return clips;
    }
    bool ok() const { return m_bOk; }
    QString path(const QString &name)
    {
        const QString file = m_Dir.path() + QLatin1Char('/') + name;
        if (m_bOk && !QFile::exists(file) && !make(name, file))
            m_bOk = false;
        return file;
    }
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
    CClips() { m_bOk = !ffmpeg().isEmpty() && !ffprobe().isEmpty() && m_Dir.isValid(); }

    bool make(const QString &name, const QString &file)
    {
        const QStringList src{"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25"};
        const QStringList tone{"-f", "lavfi", "-i", "sine=frequency=440:duration=2"};
        const QStringList h264{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast"};
        if (name == "clip.mp4")
            return run(ffmpeg(), src + tone + h264 + QStringList{"-c:a", "aac", "-shortest", "-y", file});
        if (name == "silent.mp4")
            return run(ffmpeg(), src + h264 + QStringList{"-y", file});
        if (name == "rotated.mp4") // ffmpeg 5.1 drops the tag while encoding: remux
            return run(ffmpeg(), {"-v", "quiet", "-i", path("silent.mp4"), "-c", "copy", "-metadata:s:v:0",
                                  "rotate=90", "-y", file});
        if (name == "cover.png")
            return run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "color=c=red:size=64x64:duration=0.04",
                                  "-frames:v", "1", "-y", file});
        if (name == "cover.mp4")
            return run(ffmpeg(), {"-v", "quiet", "-i", path("clip.mp4"), "-i", path("cover.png"), "-map", "0", "-map",
                                  "1", "-c", "copy", "-c:v:1", "mjpeg", "-disposition:v:1", "attached_pic", "-y", file});
        if (name == "clip.wmv")
            return run(ffmpeg(), src + tone + QStringList{"-c:v", "wmv2", "-c:a", "wmav2", "-shortest", "-y", file});
        if (name == "long.mp4")
            return run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=10:size=32x24:rate=25", "-c:v",
                                  "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-y", file});
        if (name == "zero.mp4") // what ffmpeg writes when it is asked for no frame: no stream at all
            return run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=1:size=160x120:rate=25",
                                  "-frames:v", "0", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-y", file});
        if (name == "tiny.mp4") // one pixel: 4:2:0 needs even sides, 4:4:4 does not
            return run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=1:size=1x1:rate=25", "-c:v",
                                  "libx264", "-pix_fmt", "yuv444p", "-preset", "ultrafast", "-y", file});
        if (name == "fast.mp4")
            return run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=0.5:size=64x48:rate=1000",
                                  "-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-y", file});
        return false;
    }

    QTemporaryDir m_Dir;
    bool m_bOk = false;
};

} // namespace VideoClips
