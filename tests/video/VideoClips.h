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

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
    // The colour tags of a file's first video stream, as ffprobe names them.
    static QString colourTags(const QString &file)
    {
        QByteArray out;
        run(ffprobe(), {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                        "stream=color_primaries,color_transfer,color_space,color_range", "-of", "compact=p=0", file},
            &out);
        return QString::fromUtf8(out).trimmed();
    }
    // The first frame of a file as RGB24, converted with the given matrix
    // (the scaler's name) and range, as a player that reads those tags does.
    static QByteArray rgbFrame(const QString &file, const QString &matrix, const QString &range)
    {
        QByteArray out;
        run(ffmpeg(), {"-v", "quiet", "-i", file, "-frames:v", "1", "-vf",
                       QStringLiteral("scale=in_color_matrix=%1:in_range=%2").arg(matrix, range), "-f", "rawvideo",
                       "-pix_fmt", "rgb24", "-"},
            &out);
        return out;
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
        // Colour bars converted and tagged as a camera does: BT.709 HD in
        // limited range, PAL SD in full range, and HD without any tags.
        const QStringList yuv{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
        if (name == "hd709.mp4")
            return run(ffmpeg(), QStringList{"-v", "quiet", "-f", "lavfi", "-i",
                                             "smptehdbars=size=1920x1080:rate=25:duration=0.12", "-vf",
                                             "scale=out_color_matrix=bt709:out_range=tv"}
                                     + yuv
                                     + QStringList{"-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace",
                                                   "bt709", "-color_range", "tv", "-y", file});
        if (name == "sd470.mp4")
            return run(ffmpeg(), QStringList{"-v", "quiet", "-f", "lavfi", "-i",
                                             "smptebars=size=720x576:rate=25:duration=0.12", "-vf",
                                             "scale=out_color_matrix=bt470:out_range=pc"}
                                     + yuv
                                     + QStringList{"-color_primaries", "bt470bg", "-color_trc", "gamma28",
                                                   "-colorspace", "bt470bg", "-color_range", "pc", "-y", file});
        if (name == "hd720.mp4")
            return run(ffmpeg(), QStringList{"-v", "quiet", "-f", "lavfi", "-i",
                                             "smptehdbars=size=1280x720:rate=25:duration=0.12", "-vf",
                                             "scale=out_color_matrix=bt709:out_range=tv"}
                                     + yuv + QStringList{"-y", file});
        // Noise sound, whose one correlation peak shows any shift: AAC at
        // 44.1 kHz in MP4, PCM at 48 kHz in QuickTime.
        const QStringList small{"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=2:size=64x48:rate=25"};
        if (name == "noise_aac.mp4")
            return run(ffmpeg(), small + QStringList{"-f", "lavfi", "-i", "anoisesrc=d=2:c=pink:r=44100:a=0.3:seed=7"}
                                     + yuv + QStringList{"-c:a", "aac", "-shortest", "-y", file});
        if (name == "noise_pcm.mov")
            return run(ffmpeg(), small + QStringList{"-f", "lavfi", "-i", "anoisesrc=d=2:c=pink:r=48000:a=0.3:seed=7"}
                                     + yuv + QStringList{"-c:a", "pcm_s16le", "-shortest", "-y", file});
        // Clicks every quarter second, Opus in WebM (whose decoder drops
        // its pre-skip at the start).
        if (name == "clicks_opus.webm")
            return run(ffmpeg(), small + QStringList{"-f", "lavfi", "-i",
                                                     "aevalsrc=exprs='if(lt(mod(t\\,0.25)\\,0.002)\\,0.8\\,0)':s=48000:d=2",
                                                     "-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8",
                                                     "-c:a", "libopus", "-shortest", "-y", file});
        if (name == "fast.mp4")
            return run(ffmpeg(), {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=0.5:size=64x48:rate=1000",
                                  "-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-y", file});
        return false;
    }

    QTemporaryDir m_Dir;
    bool m_bOk = false;
};

// The first audio stream of a file decoded to mono 16-bit samples at its
// own rate, the container's edit list applied as a player applies it.
// With inTime, silence stands for the time before the first sample, so
// that a sound starting late shows as late.
inline std::vector<qint16> monoSamples(const QString &file, bool inTime = false)
{
    QByteArray out;
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    QStringList args{"-v", "quiet", "-i", file, "-map", "0:a:0", "-ac", "1"};
    if (inTime)
        args << "-af" << "aresample=async=1:first_pts=0";
    p.start(ffmpeg(), args + QStringList{"-f", "s16le", "-acodec", "pcm_s16le", "-"});
    p.waitForFinished(120000);
    out = p.readAllStandardOutput();
    std::vector<qint16> samples(size_t(out.size()) / 2);
    std::memcpy(samples.data(), out.constData(), samples.size() * 2);
    return samples;
}

// The shift of b against a, within +-range samples, at which the two
// correlate best over a stretch from a's sample `from` on.
inline int correlationLag(const std::vector<qint16> &a, const std::vector<qint16> &b, int range, int from, int length)
{
    int best = range + 1;
    double bestSum = -1e300;
    for (int lag = -range; lag <= range; ++lag) {
        double sum = 0;
        for (int i = from; i < from + length; ++i) {
            const long j = long(i) + lag;
            if (i < long(a.size()) && j >= 0 && j < long(b.size()))
                sum += double(a[size_t(i)]) * b[size_t(j)];
        }
        if (sum > bestSum) {
            bestSum = sum;
            best = lag;
        }
    }
    return best;
}

// How far two RGB24 pictures of w x h lie apart in the means of their
// block x block tiles, per channel: the largest and the average difference.
// Tile means see a colour shift and look past the codec's loss at edges.
struct SBlockDifference {
    double max = 1e9, mean = 1e9;
};
inline SBlockDifference blockDifference(const QByteArray &a, const QByteArray &b, int w, int h, int block = 16)
{
    SBlockDifference d;
    if (w < block || h < block || a.size() != qsizetype(w) * h * 3 || b.size() != a.size())
        return d;
    d.max = 0;
    double total = 0;
    int count = 0;
    for (int by = 0; by + block <= h; by += block)
        for (int bx = 0; bx + block <= w; bx += block)
            for (int c = 0; c < 3; ++c) {
                long sa = 0, sb = 0;
                for (int y = by; y < by + block; ++y)
                    for (int x = bx; x < bx + block; ++x) {
                        const qsizetype i = (qsizetype(y) * w + x) * 3 + c;
                        sa += (unsigned char)a[i];
                        sb += (unsigned char)b[i];
                    }
                const double diff = std::abs(double(sa - sb)) / (block * block);
                d.max = std::max(d.max, diff);
                total += diff;
                ++count;
            }
    d.mean = total / count;
    return d;
}

} // namespace VideoClips
