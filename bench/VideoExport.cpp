// One video export as a whole process, for bench/video_vs_ffmpeg.sh: the
// clip goes through the movie handling's frame loop (decoder pipe, per-frame
// work, encoder pipe, audio and metadata) into an H.264 MP4 at the default
// quality. The per-frame work is either nothing but the conversions an
// export always makes (8-bit frame to RGB48 and back) or those plus the
// colour temperature operator at 3000 K on every frame.
//
// Usage: VideoExport <clip> <destination without extension> [empty|temperature]
// Prints "frames <n> seconds <s> fps <f>".
#include "bench/BenchHome.h"

#include "video/CMovieHandling.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/videoframes/MP_video.h"
#include "engine/display/MP_view.h"
#include "engine/colour/MP_colourmix.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {

class CBenchFrames : public IVideoFrameProcessor
{
public:
    explicit CBenchFrames(bool temperature)
        : m_bTemperature(temperature)
    {
    }
    void ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output) override
    {
        auto &in = const_cast<Helper::CRGB24Buffer &>(frame);
        const QSize s = frame.GetSize(), o = output.GetSize();
        m_Image.resize(std::size_t(s.width()) * s.height() * 3);
        MP_convertRGB24ToRGB48(s.width(), s.height(), m_Image.data(), in.HandleClearPolicy(), 0, 0);
        if (m_bTemperature) {
            m_Result.resize(m_Image.size());
            MP_Params p{};
            p.loopstep = 1;
            p.lumr = 0.299f;
            p.lumg = 0.587f;
            p.lumb = 0.114f;
            p.previewscalingfactor = 1.f;
            p.p[0][0] = 2000.f / 13500.f;
            for (int i = 0; i < 6; ++i) {
                p.p[1][2 * i] = 0.2f * float(i);
                p.p[1][2 * i + 1] = 1.f;
            }
            p.p[2][1] = 100.f;
            MP_calcPixelColorTemperature(s.width(), s.height(), m_Image.data(), m_Result.data(), 6, 6, &p);
            m_Image.swap(m_Result);
        }
        MP_convertRGB48ToRGB24(o.width(), o.height(), s.width(), s.height(), m_Image.data(), output.HandleClearPolicy());
        ++m_iFrames;
    }
    int m_iFrames = 0;

private:
    bool m_bTemperature;
    std::vector<unsigned short> m_Image, m_Result;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (argc < 3 || !bench::usePrivateHome(home)) {
        std::fprintf(stderr, "usage: VideoExport <clip> <destination without extension> [empty|temperature]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_SetVideoResolutionModulo(2);
    const bool temperature = argc > 3 && QByteArray(argv[3]) == "temperature";
    CBenchFrames frames(temperature);
    CMovieHandling handling;
    handling.SetFrameProcessor(&frames);
    handling.SetErrorSinkForTests([](const QString &code) { std::fprintf(stderr, "error %s\n", qPrintable(code)); });
    CMovieHandling::SSrcDesc src;
    src.m_strPath = QString::fromLocal8Bit(argv[1]);
    CMovieHandling::SDstDesc dst;
    dst.SetPath(QString::fromLocal8Bit(argv[2]));
    dst.m_bCopyMetadata = false;
    QElapsedTimer timer;
    timer.start();
    const MovieJob job = handling.OpenJob(src, dst);
    const int result = handling.ProcessJob(job);
    handling.CloseJob();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::fprintf(stderr, "frames %d seconds %.2f fps %.1f\n", frames.m_iFrames, seconds,
                 seconds > 0 ? frames.m_iFrames / seconds : 0.0);
    return result == CMovieHandling::eOK ? 0 : 1;
}
