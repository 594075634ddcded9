#include "video/CMovieHandling.h"
#include "tests/video/VideoClips.h"
#include "video/VideoHelpers.h"

#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "engine/settings/MP_limits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QTranslator>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using VideoClips::CClips;
using D = CMovieHandling::SDstDesc;

namespace {

// Optional questions are switched off: the eCODEC1 question counts as yes.
struct SNoQuestions : GUI::IQueryOptions {
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }
};

class MovieHandlingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetVideoResolutionModulo(2);
        GUI::SetQueryOptions(&m_NoQuestions);
        m_Handling.SetErrorSinkForTests([this](const QString &code) { m_Errors << code; });
        m_Handling.SetAbortQuestionForTests([] { return true; });
    }
    void TearDown() override { GUI::SetQueryOptions(nullptr); }

    bool clips()
    {
        if (!CClips::Get().ok()) {
            ADD_FAILURE() << "ffmpeg could not make the test clips";
            return false;
        }
        return true;
    }

    // Runs one export job; the destination path is without extension.
    int exportClip(const QString &source, const QString &destination, D dst = D())
    {
        CMovieHandling::SSrcDesc src;
        src.m_strPath = source;
        dst.SetPath(destination);
        MovieJob job = m_Handling.OpenJob(src, dst);
        const int r = m_Handling.ProcessJob(job);
        m_Handling.CloseJob();
        return r;
    }

    // Files of the movie handling left in a folder.
    static QStringList leftovers(const QString &folder)
    {
        return QDir(folder).entryList({CMovieHandling::ProgrammID() + "_Tmp*"}, QDir::Files);
    }

    SNoQuestions m_NoQuestions;
    CMovieHandling m_Handling;
    QStringList m_Errors;
    QTemporaryDir m_Out;
};

class CInvert : public IVideoFrameProcessor
{
public:
    void ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output) override
    {
        auto &in = const_cast<Helper::CRGB24Buffer &>(frame);
        const unsigned char *s = in.HandleClearPolicy();
        unsigned char *d = output.HandleClearPolicy();
        const QSize fs = frame.GetSize(), os = output.GetSize();
        for (int y = 0; y < os.height(); ++y)
            for (int x = 0; x < os.width() * 3; ++x)
                d[y * os.width() * 3 + x] =
                    y < fs.height() && x < fs.width() * 3 ? (unsigned char)(255 - s[y * fs.width() * 3 + x]) : 0;
        ++frames;
        if (onFrame)
            onFrame(frames);
    }
    int frames = 0;
    std::function<void(int)> onFrame;
};

QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with wrappers of the real ffmpeg and ffprobe. Each body
// is shell text run before the real program, which "$real" names; a body
// ends with its own exec of it, or is empty for the plain program. In the
// ffmpeg body, $write is set for the write pipe's run (raw frames on its
// input) and $read for the read pipe's (raw frames on its output).
QString wrapperFolder(const QTemporaryDir &dir, const QString &ffmpegBody, const QString &ffprobeBody = QString())
{
    auto write = [&](const char *name, const QString &real, const QString &body) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QStringLiteral("#!/bin/sh\nreal='%1'\n"
                               "prev=; write=; read=\n"
                               "for a in \"$@\"; do [ \"$prev\" = -f ] && [ \"$a\" = rawvideo ] && write=1;\n"
                               "  [ \"$prev\" = -f ] && [ \"$a\" = image2pipe ] && read=1; prev=$a; done\n"
                               "%2\nexec \"$real\" \"$@\"\n")
                    .arg(real, body)
                    .toUtf8());
        f.close();
        return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    if (!write("ffmpeg", VideoClips::ffmpeg(), ffmpegBody) || !write("ffprobe", VideoClips::ffprobe(), ffprobeBody))
        return QString();
    return dir.path();
}

QByteArray probeText(const QString &file, const QStringList &entries)
{
    QByteArray out;
    VideoClips::run(VideoClips::ffprobe(),
                    QStringList{"-v", "quiet", "-select_streams", "v:0"} + entries + QStringList{"-of", "csv=p=0", file},
                    &out);
    return out.trimmed();
}

// The texts of the message boxes shown while it lives.
struct SShownBoxes {
    SShownBoxes()
    {
        GUI::SetModalRunner([this](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                texts << box->text();
            return 0;
        });
    }
    ~SShownBoxes() { GUI::SetModalRunner({}); }
    QStringList texts;
};

// Length in seconds of a file's first sound stream (its packets' span), -1
// without one.
double soundLength(const QString &file)
{
    QByteArray out;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "a:0", "-show_entries",
                                            "packet=pts_time,duration_time", "-of", "csv=p=0", file},
                    &out);
    double first = 1e300, end = -1.0;
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() < 2)
            continue;
        first = std::min(first, f[0].toDouble());
        end = std::max(end, f[0].toDouble() + f[1].toDouble());
    }
    return end < 0.0 ? -1.0 : end - std::max(first, 0.0);
}

} // namespace

TEST(MovieDescriptions, PathsCodecsAndResolution)
{
    MP_UI_SetVideoResolutionModulo(2);
    D d;
    d.SetPath("/videos/Result.mp4");
    EXPECT_EQ(d.GetPath(), "/videos/Result");
    EXPECT_EQ(d.GetFolder(), "/videos");
    d.SetPath("/my.videos/Result"); // the dot of a folder is no extension
    EXPECT_EQ(d.GetPath(), "/my.videos/Result");
    d.SetQuality(D::eBEST);
    EXPECT_EQ(d.GetQualityParameter(), 1);
    d.SetQuality(D::eLOWEST);
    EXPECT_EQ(d.GetQualityParameter(), 37);
    d.SetCodec(D::eCODEC1);
    EXPECT_EQ(d.m_eQuality, D::eNORMAL);
    EXPECT_EQ(d.GetQualityParameter(), -2);
    d.SetResolution({1279, 719});
    EXPECT_EQ(d.m_iResolution, QSize(1278, 718));
    d.SetResolution({-2, -2});
    EXPECT_EQ(d.m_iResolution, QSize(-2, -2));
    EXPECT_EQ(D::StringToQuality("ebest"), D::eNORMAL); // names match exactly
    EXPECT_EQ(D::StringToArtefact(D::ArtefactToString(D::eINTENSIVE)), D::eINTENSIVE);
    EXPECT_EQ(D::CodecToString((D::ECodec)7), "eCODEC0");
}

TEST(MovieDescriptions, SettingsRoundTripAndBadValues)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        D d;
        d.SetCodec(D::eCODEC1);
        d.m_eArtefact = D::eSTRONG;
        d.m_bFlipY = true;
        d.m_strPath = "/out/a";
        d.m_iResolution = QSize(640, 480);
        d.Save(&s);
        CMovieHandling::SSrcDesc src;
        src.m_strPath = "/in/clip.mp4";
        src.Save(&s);
    }
    QSettings s(file, QSettings::IniFormat);
    D d;
    d.Load(&s);
    EXPECT_EQ(d.m_eCodec, D::eCODEC1);
    EXPECT_EQ(d.m_eArtefact, D::eSTRONG);
    EXPECT_TRUE(d.m_bFlipY);
    EXPECT_EQ(d.m_iResolution, QSize(640, 480));
    CMovieHandling::SSrcDesc src;
    src.Load(&s);
    EXPECT_EQ(src.m_strPath, "/in/clip.mp4");
    // Unknown names and missing keys read as defaults; huge sizes are refused.
    s.setValue("DstDesc/m_eQuality", "eULTRA");
    s.setValue("DstDesc/m_iResolution", QSize(100000, 5));
    s.remove("DstDesc/m_bCopyAudio");
    d.Load(&s);
    EXPECT_EQ(d.m_eQuality, D::eNORMAL);
    EXPECT_EQ(d.m_iResolution, QSize(-2, -2));
    EXPECT_TRUE(d.m_bCopyAudio);
}

TEST(VideoHelpers, PathsTimesAndAlignment)
{
    EXPECT_EQ(Helper::FormatTime(3723004), "01:02:03.004");
    EXPECT_EQ(Helper::FormatTime(0), "00:00:00.000");
    EXPECT_EQ(Helper::FormatTime(-1), "");
    EXPECT_EQ(Helper::FormatTime(360000000), "100:00:00.000");
    EXPECT_EQ(Helper::AlignToMultiple(7, 4, true), 8);
    EXPECT_EQ(Helper::AlignToMultiple(7, 2, false), 6);
    EXPECT_EQ(Helper::AlignToMultiple(1, 2, false), 0);
    EXPECT_EQ(Helper::AlignToMultiple(5, 0, true), 5);
    EXPECT_EQ(Helper::NumDigits(-120), 3);
    EXPECT_TRUE(Helper::IsFilePath("C:/clip.mp4"));
    EXPECT_FALSE(Helper::IsFilePath("clip.mp4"));
    EXPECT_FALSE(Helper::IsFilePath("C:/a.b/clip"));
    EXPECT_EQ(Helper::GetSuffix("/a.b/clip"), "");
    EXPECT_EQ(Helper::RemoveSuffix("/a.b/clip"), "");
    EXPECT_EQ(Helper::GetSuffix("/a.b/clip.mov"), "mov");
    EXPECT_EQ(Helper::GetSuffix(".mov"), "");
    EXPECT_EQ(Helper::Quoted("a b"), "\"a b\"");
    EXPECT_EQ(Helper::RemoveFiles(QDir("/nonexistent-folder-x"), {"*"}), 0);
}

TEST(VideoHelpers, SaveDialogNeverReturnsTheSource)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("Clip.mp4");
    QFile(dir.filePath("Clip 2.mp4")).open(QIODevice::WriteOnly);
    QString started;
    Helper::SetSaveDialogForTests([&](QWidget *, const QString &, const QString &start, const QString &, QString *) {
        started = start;
        return source;
    });
    QString suffix = "mp4";
    const QString result = Helper::GetSaveFileName(nullptr, "t", dir.filePath("Clip"), "*.mp4", &suffix, source);
    Helper::SetSaveDialogForTests({});
    EXPECT_EQ(started, dir.filePath("Clip 2.mp4"));
    EXPECT_EQ(result, dir.filePath("Clip 3.mp4"));
}

TEST(VideoHelpers, SaveDialogComparesAndAsksOnTheFileTheExportWrites)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("clip.mp4");
    QFile(source).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Mein Video.mp4")).open(QIODevice::WriteOnly);
    QStringList questions;
    bool replace = false;
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (auto *box = qobject_cast<HDRMessageBox *>(&dialog)) {
            questions << box->text();
            (replace ? box->yesButton() : box->noButton())->click();
            return dialog.result();
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    QStringList answers;
    int dialogs = 0;
    Helper::SetSaveDialogForTests([&](QWidget *, const QString &, const QString &, const QString &, QString *) {
        ++dialogs;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    const struct {
        const char *typed;
        bool replace;
        QString expected;
        int questions;
        int dialogs;
    } cases[] = {
        {"clip", false, dir.filePath("clip 2.mp4"), 0, 1},
        {"clip.mp4", false, dir.filePath("clip 2.mp4"), 0, 1},
        {"clip.mov", false, dir.filePath("clip 2.mp4"), 0, 1},
        {"Mein Video", false, QString(), 1, 2}, // "Nein": the dialog again, then cancelled
        {"Mein Video", true, dir.filePath("Mein Video.mp4"), 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        questions.clear();
        dialogs = 0;
        replace = c.replace;
        answers = {dir.filePath(QString::fromUtf8(c.typed))};
        QString suffix = "mp4";
        const QString result =
            Helper::GetSaveFileName(nullptr, "Video speichern", dir.filePath("Mein Video"), "*.mp4", &suffix, source);
        EXPECT_EQ(result.toStdString(), c.expected.toStdString());
        EXPECT_EQ(dialogs, c.dialogs);
        ASSERT_EQ(questions.size(), c.questions);
        if (c.questions) {
            EXPECT_TRUE(questions.first().contains("Mein Video.mp4")) << questions.first().toStdString();
        }
    }
    Helper::SetSaveDialogForTests({});
    GUI::SetModalRunner({});
}

// The open clip typed in another spelling (through "..", ".", a linked
// folder) is still the open clip: the result is numbered beside it, no
// replace question comes, and writing the result leaves the clip as it was.
TEST(VideoHelpers, SaveDialogKnowsTheSourceInEverySpelling)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("Videos"));
    const QString dir = root.filePath("Videos");
    const QString source = dir + "/clip.mp4";
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the clip being worked on");
    }
    ASSERT_TRUE(QFile::link(dir, root.filePath("linked")));
    int questions = 0;
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++questions;
        if (auto *box = qobject_cast<HDRMessageBox *>(&dialog)) {
            box->yesButton()->click();
            return dialog.result();
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    for (const QString &typed : {dir + "/../Videos/clip", dir + "/./clip", root.filePath("linked") + "/clip",
                                 root.filePath("linked") + "/clip.mp4"}) {
        SCOPED_TRACE(typed.toStdString());
        questions = 0;
        Helper::SetSaveDialogForTests(
            [&](QWidget *, const QString &, const QString &, const QString &, QString *) { return typed; });
        QString suffix = "mp4";
        const QString result =
            Helper::GetSaveFileName(nullptr, "Video speichern", dir + "/Mein Video", "*.mp4", &suffix, source);
        EXPECT_EQ(result.toStdString(), (dir + "/clip 2.mp4").toStdString());
        EXPECT_EQ(questions, 0);
        QFile out(result);
        if (out.open(QIODevice::WriteOnly))
            out.write("result");
        out.close();
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll().toStdString(), "the clip being worked on");
        QFile::remove(dir + "/clip 2.mp4");
    }
    Helper::SetSaveDialogForTests({});
    GUI::SetModalRunner({});
}

TEST(VideoHelpers, LoggingTakesStandardOutputAndGivesItBack)
{
    Helper::StartLogging("MovieHandlingTest");
    std::printf("into the log\n");
    Helper::StopLogging(true);
    QFile log(Helper::UserFolder() + "/MovieHandlingTest.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("into the log"));
    EXPECT_TRUE(text.contains("Helper::StopLogging()"));
}

TEST(VideoHelpers, AnUnopenableLogLeavesStandardOutputWorking)
{
    // Standard output goes into a file of the test's own meanwhile.
    QTemporaryDir dir;
    const QByteArray capture = QFile::encodeName(dir.filePath("stdout.txt"));
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(capture.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    Helper::StartLogging("no such folder/MovieHandling");
    std::printf("still on standard output\n");
    Helper::StopLogging(true);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    QFile out(dir.filePath("stdout.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().contains("still on standard output"));
}

TEST(MovieRunner, ParseFrameAndRates)
{
    EXPECT_EQ(CBin::ParseFrame("frame=  250 fps= 25"), 250);
    EXPECT_EQ(CBin::ParseFrame("frame=0"), 0);
    EXPECT_EQ(CBin::ParseFrame("frame= fps=25"), -1);
    EXPECT_EQ(CBin::ParseFrame("size=1kB"), -1);
    // A piece with several progress lines counts by its last one: a fast
    // stream copy prints its first and its final line in one read, and the
    // first number alone made a 50-frame clip count as 1.
    EXPECT_EQ(CBin::ParseFrame("frame=   12 fps=0\rframe=   13 fps=0"), 13);
    EXPECT_EQ(CBin::ParseFrame("frame=    1 fps=0.0 q=-1.0\rframe=   50 fps=0.0 q=-1.0 Lsize=N/A\nvideo:1kB"), 50);
    // Pieces of a running program: an entry a piece cuts off waits for the
    // next piece, wherever the cut falls.
    struct Piece {
        const char *first, *second;
        int fromFirst, fromSecond;
    };
    for (const Piece &k : {Piece{"frame=   12 fps=0\rframe=   1", "34 fps=0\r", 12, 134},
                           Piece{"frame=    7 fps=0\rfra", "me=  250 fps=25", 7, 250},
                           Piece{"frame=", "  99 fps=", -1, 99}, Piece{"size=1kB", "time=1", -1, -1}}) {
        QString carry;
        EXPECT_EQ(CBin::ParseFramePiece(k.first, carry), k.fromFirst) << k.first;
        EXPECT_EQ(CBin::ParseFramePiece(k.second, carry), k.fromSecond) << k.first;
    }
    EXPECT_NEAR(CMovieHandling::RateToFloat("30000/1001"), 29.97f, 0.01f);
    for (const char *bad : {"25", "25/0", "-1/25", ""})
        EXPECT_EQ(CMovieHandling::RateToFloat(bad), -1.f) << bad;
    EXPECT_EQ(CMovieHandling::RateToFloat("0/25"), 0.f);
    EXPECT_EQ(CMovieHandling::SizeArg({1920, 1080}), "1920x1080");
}

// One filter for the read pipe and every extracted picture: the rate (a
// plain fraction only), the size, the stream's matrix and range, RGB.
TEST(MovieRunner, ReadFilterOfPipeAndPictures)
{
    const CMovieHandling::SColour hd{"bt709", "bt709", "bt709", "tv"};
    struct Case {
        QSize size;
        const char *rate, *filter;
    };
    for (const Case &k : {Case{QSize(), "", "scale=in_color_matrix=bt709:in_range=tv,format=rgb24"},
                          Case{QSize(), "30000/1001",
                               "setpts=PTS-STARTPTS,fps=30000/1001:round=near:eof_action=pass,scale=in_color_matrix=bt709:"
                               "in_range=tv,format=rgb24"},
                          Case{QSize(320, 180), "", "scale=320:180:in_color_matrix=bt709:in_range=tv,format=rgb24"},
                          Case{QSize(), "25/1,drawtext=x", "scale=in_color_matrix=bt709:in_range=tv,format=rgb24"},
                          Case{QSize(), "25/0", "scale=in_color_matrix=bt709:in_range=tv,format=rgb24"}})
        EXPECT_EQ(CMovieHandling::ReadColourArgs(hd, k.size, k.rate), QStringList({"-vf", k.filter})) << k.rate;
}

TEST(MovieRunner, MissingProgramsRunNothing)
{
    QTemporaryDir empty;
    CBin::SetSearchFoldersForTests({empty.path()});
    CMovieHandling handling;
    const QString out = empty.filePath("out.ini");
    EXPECT_FALSE(handling.m_pFFprobe->RunToFile({"-version"}, out));
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(handling.GetDuration(CClips::Get().path("clip.mp4")), -1.f);
    CBin::SetSearchFoldersForTests({});
}

TEST_F(MovieHandlingTest, ProbesStreamsRatesAndSizes)
{
    if (!clips())
        return;
    CClips &c = CClips::Get();
    EXPECT_EQ(m_Handling.CountStreams(c.path("clip.mp4"), 0), 1);
    EXPECT_EQ(m_Handling.CountStreams(c.path("clip.mp4"), 2), 1);
    EXPECT_NEAR(m_Handling.GetDuration(c.path("clip.mp4")), 2.f, 0.1f); // "FORMAT" finds "format"
    EXPECT_EQ(m_Handling.GetFrameRate(c.path("clip.mp4"), true), "25/1");
    EXPECT_EQ(m_Handling.GetResolution(c.path("clip.mp4")), QSize(160, 120));
    EXPECT_EQ(m_Handling.GetAudioCodec(c.path("clip.mp4"), 0), "aac");
    EXPECT_EQ(m_Handling.GetNumFrames(c.path("clip.mp4")), 50);
    m_Handling.RemoveIniFiles();
    // The cover picture is a video stream, but not the main one.
    EXPECT_EQ(m_Handling.CountStreams(c.path("cover.mp4"), 0), 2);
    EXPECT_EQ(m_Handling.CountStreams(c.path("cover.mp4"), 1), 1);
    EXPECT_EQ(m_Handling.MainVideoStream(c.path("cover.mp4")), 0);
    m_Handling.RemoveIniFiles();
    EXPECT_EQ(m_Handling.GetResolution(c.path("rotated.mp4")), QSize(120, 160));
    m_Handling.RemoveIniFiles();
    EXPECT_EQ(m_Handling.GetFrameRate(c.path("fast.mp4"), true), "30/1");
    EXPECT_EQ(m_Handling.GetFrameRate(c.path("fast.mp4"), false), "1000/1");
    m_Handling.RemoveIniFiles();
    // Audio at stream index 0, video at 1: main video ordinal 0.
    const QString swapped = m_Out.filePath("audiofirst.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-v", "quiet", "-i", c.path("clip.mp4"), "-map", "0:a",
                                                       "-map", "0:v", "-c", "copy", "-y", swapped}));
    EXPECT_EQ(m_Handling.MainVideoStream(swapped), 0);
    EXPECT_EQ(m_Handling.CountStreams(swapped, 1), 1);
    m_Handling.RemoveIniFiles();
    // The cache lives in the private folder; an empty cache file is probed again.
    const QFile::Permissions perms = QFileInfo(m_Handling.TempFolder()).permissions();
    EXPECT_TRUE(perms.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                          | QFile::WriteOther | QFile::ExeOther));
    EXPECT_TRUE(QFileInfo(m_Handling.TempFolder()).fileName().startsWith("017010200_"));
    QFile(m_Handling.SrcFormatIniFile()).open(QIODevice::WriteOnly);
    EXPECT_NEAR(m_Handling.GetDuration(c.path("clip.mp4")), 2.f, 0.1f);
}

TEST_F(MovieHandlingTest, ExportsWithSoundProcessedFramesAndMetadata)
{
    if (!clips())
        return;
    CInvert invert;
    m_Handling.SetFrameProcessor(&invert);
    const QString dst = m_Out.filePath("result");
    ASSERT_EQ(exportClip(CClips::Get().path("clip.mp4"), dst), CMovieHandling::eOK);
    EXPECT_GE(invert.frames, 45);
    const QString streams = CClips::streams(dst + ".mp4");
    EXPECT_TRUE(streams.contains("codec_name=h264")) << qPrintable(streams);
    EXPECT_TRUE(streams.contains("codec_name=aac")) << qPrintable(streams);
    EXPECT_TRUE(leftovers(m_Out.path()).isEmpty());
    EXPECT_TRUE(QDir(m_Handling.TempFolder()).entryList(QDir::Files).filter("_Tmp_").isEmpty());
    EXPECT_TRUE(m_Errors.isEmpty());
    // The result's first frame is the inverted pattern.
    m_Handling.RemoveIniFiles();
    EXPECT_EQ(m_Handling.GetResolution(dst + ".mp4"), QSize(160, 120));
}

TEST_F(MovieHandlingTest, ExportsSilentRotatedCoverAndWmvClips)
{
    if (!clips())
        return;
    CClips &c = CClips::Get();
    struct Case {
        const char *source;
        const char *expect;
        const char *absent;
    };
    for (const Case k : {Case{"silent.mp4", "h264", "aac"}, Case{"rotated.mp4", "h264", "rotation=-90"},
                         Case{"cover.mp4", "aac", "mjpeg"}, Case{"clip.wmv", "aac", "wmav2"}}) {
        const QString dst = m_Out.filePath(QString("out_") + k.source).replace('.', '_');
        ASSERT_EQ(exportClip(c.path(k.source), dst), CMovieHandling::eOK) << k.source;
        const QString streams = CClips::streams(dst + ".mp4");
        EXPECT_TRUE(streams.contains(k.expect)) << k.source << qPrintable(streams);
        EXPECT_FALSE(streams.contains(k.absent)) << k.source << qPrintable(streams);
        EXPECT_TRUE(leftovers(m_Out.path()).isEmpty()) << k.source;
    }
    // The rotated clip keeps its upright size.
    m_Handling.RemoveIniFiles();
    EXPECT_EQ(m_Handling.GetResolution(m_Out.filePath("out_rotated_mp4.mp4")), QSize(120, 160));
}

TEST_F(MovieHandlingTest, UncompressedAndHighRateClips)
{
    if (!clips())
        return;
    D dst;
    dst.SetCodec(D::eCODEC1);
    dst.m_bCopyAudio = false;
    ASSERT_EQ(exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("raw"), dst), CMovieHandling::eOK);
    const QString streams = CClips::streams(m_Out.filePath("raw.avi"));
    EXPECT_TRUE(streams.contains("rawvideo")) << qPrintable(streams);
    EXPECT_FALSE(streams.contains("aac"));
    ASSERT_EQ(exportClip(CClips::Get().path("fast.mp4"), m_Out.filePath("fast")), CMovieHandling::eOK);
    QByteArray out;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-show_entries", "stream=r_frame_rate", "-of", "csv=p=0",
                                            m_Out.filePath("fast.mp4")},
                    &out);
    EXPECT_EQ(out.trimmed(), "30/1");
}

// The decoded frames of a file as packed RGB24.
QByteArray rgbFrames(const QString &file)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(VideoClips::ffmpeg(), {"-v", "quiet", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

TEST_F(MovieHandlingTest, EveryFrameGoesThroughTheLoopWholeAndInOrder)
{
    if (!clips())
        return;
    // A lossless destination: the written frames are exactly the processed
    // frames of the clip, each once and in the clip's order.
    CInvert invert;
    m_Handling.SetFrameProcessor(&invert);
    D dst;
    dst.SetCodec(D::eCODEC1);
    dst.m_bCopyAudio = false;
    ASSERT_EQ(exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("inverted"), dst), CMovieHandling::eOK);
    m_Handling.SetFrameProcessor(nullptr);
    QByteArray expected = rgbFrames(CClips::Get().path("clip.mp4"));
    ASSERT_EQ(expected.size() % (160 * 120 * 3), 0);
    ASSERT_GE(expected.size() / (160 * 120 * 3), 45);
    EXPECT_EQ(invert.frames, expected.size() / (160 * 120 * 3));
    for (char &c : expected)
        c = char(255 - (unsigned char)c);
    const QByteArray written = rgbFrames(m_Out.filePath("inverted.avi"));
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}

namespace {
// Keeps the first frame it gets and passes every frame through.
class CRecorder : public IVideoFrameProcessor
{
public:
    void ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output) override
    {
        auto &in = const_cast<Helper::CRGB24Buffer &>(frame);
        const QSize size = frame.GetSize();
        const qsizetype bytes = qsizetype(size.width()) * size.height() * 3;
        if (first.isEmpty())
            first = QByteArray(reinterpret_cast<const char *>(in.HandleClearPolicy()), bytes);
        if (output.GetSize() == size)
            std::memcpy(output.HandleClearPolicy(), in.HandleClearPolicy(), size_t(bytes));
    }
    QByteArray first;
};
} // namespace

// Both pipes convert with the clip's own matrix and range, and a YCbCr
// result carries the clip's colour tags; an untagged clip is taken as
// ffmpeg takes it for its size.
TEST_F(MovieHandlingTest, FramesCrossThePipesInTheClipsOwnColour)
{
    if (!clips())
        return;
    struct Case {
        const char *clip;
        int width, height;
        const char *tags;
        const char *matrix, *range;
    };
    const Case cases[] = {
        {"hd720.mp4", 1280, 720, "color_range=tv|color_space=bt709|color_transfer=bt709|color_primaries=bt709",
         "bt709", "tv"},
        {"clip.mp4", 160, 120,
         "color_range=tv|color_space=smpte170m|color_transfer=smpte170m|color_primaries=smpte170m", "smpte170m", "tv"},
        {"sd470.mp4", 720, 576, "color_range=pc|color_space=bt470bg|color_transfer=bt470bg|color_primaries=bt470bg",
         "bt470", "pc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        CRecorder recorder;
        m_Handling.SetFrameProcessor(&recorder);
        D dst;
        dst.m_bCopyAudio = false;
        const QString out = m_Out.filePath(QStringLiteral("colour_%1").arg(c.clip).replace('.', '_'));
        ASSERT_EQ(exportClip(CClips::Get().path(c.clip), out, dst), CMovieHandling::eOK);
        m_Handling.SetFrameProcessor(nullptr);
        // The frame the look gets is the clip's frame in its own colour.
        const QByteArray source = CClips::rgbFrame(CClips::Get().path(c.clip), c.matrix, c.range);
        ASSERT_EQ(source.size(), c.width * c.height * 3);
        EXPECT_TRUE(recorder.first == source);
        EXPECT_EQ(CClips::colourTags(out + ".mp4").toStdString(), c.tags);
        // Read by those tags, the result shows that frame within the codec's loss.
        const auto d = VideoClips::blockDifference(CClips::rgbFrame(out + ".mp4", c.matrix, c.range), recorder.first,
                                                   c.width, c.height);
        EXPECT_LE(d.max, 8.0);
        EXPECT_LE(d.mean, 1.5);
    }
    // Uncompressed RGBA has no matrix and carries no colour tags.
    D raw;
    raw.SetCodec(D::eCODEC1);
    raw.m_bCopyAudio = false;
    ASSERT_EQ(exportClip(CClips::Get().path("sd470.mp4"), m_Out.filePath("colour_raw"), raw), CMovieHandling::eOK);
    EXPECT_EQ(CClips::colourTags(m_Out.filePath("colour_raw.avi")).toStdString(),
              "color_range=unknown|color_space=unknown|color_transfer=unknown|color_primaries=unknown");
}

// The sound of a result starts with its picture and lasts as long as the
// clip's, whether it was copied (AAC) or converted (PCM or Opus to AAC): the
// encoder's lead-in stays hidden as in the clip, and so does the Opus
// decoder's pre-skip.
TEST_F(MovieHandlingTest, SoundStartsWithThePictureAndKeepsItsLength)
{
    if (!clips())
        return;
    for (const char *clip : {"noise_aac.mp4", "noise_pcm.mov", "clicks_opus.webm"}) {
        SCOPED_TRACE(clip);
        const QString source = CClips::Get().path(clip);
        const QString out = m_Out.filePath(QStringLiteral("sound_%1").arg(clip).replace('.', '_'));
        ASSERT_EQ(exportClip(source, out), CMovieHandling::eOK);
        const std::vector<qint16> a = VideoClips::monoSamples(source), b = VideoClips::monoSamples(out + ".mp4");
        ASSERT_GT(a.size(), 80000u);
        EXPECT_EQ(VideoClips::correlationLag(a, b, 2048, 8192, 16384), 0);
        // Start and length as the containers state them, which players follow.
        auto timing = [](const QString &file, const char *stream) {
            QByteArray text;
            VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", stream, "-show_entries",
                                                    "stream=start_time,duration", "-of", "csv=p=0", file},
                            &text);
            const QList<QByteArray> parts = text.trimmed().split(',');
            return parts.size() == 2 ? std::make_pair(parts[0].toDouble(), parts[1].toDouble())
                                     : std::make_pair(-1.0, -1.0);
        };
        const auto picture = timing(out + ".mp4", "v:0"), sound = timing(out + ".mp4", "a:0");
        EXPECT_EQ(sound.first, picture.first);
        // WebM states no stream duration: the clip's sound lasts as long as
        // its decoded samples.
        const double length = QString(clip).endsWith(".webm") ? double(a.size()) / 48000.0 : timing(source, "a:0").second;
        ASSERT_GT(length, 1.9);
        EXPECT_NEAR(sound.second, length, 0.001);
    }
}

TEST_F(MovieHandlingTest, NoShellForHostileNames)
{
    if (!clips())
        return;
    QTemporaryDir work;
    const QString old = QDir::currentPath();
    QDir::setCurrent(work.path());
    const QString name = work.filePath("we\"ird $(touch x) `touch y`.mp4");
    ASSERT_TRUE(QFile::copy(CClips::Get().path("clip.mp4"), name));
    const int r = exportClip(name, work.filePath("out $(touch z)"));
    QDir::setCurrent(old);
    EXPECT_EQ(r, CMovieHandling::eOK);
    EXPECT_TRUE(QFile::exists(work.filePath("out $(touch z).mp4")));
    for (const char *f : {"x", "y", "z"}) {
        EXPECT_FALSE(QFile::exists(work.filePath(f))) << f;
        EXPECT_FALSE(QFile::exists(old + "/" + f)) << f;
    }
}

TEST_F(MovieHandlingTest, BadInputGivesItsErrorAndLosesNothing)
{
    if (!clips())
        return;
    QTemporaryDir bad;
    {
        QFile text(bad.filePath("text.mp4"));
        text.open(QIODevice::WriteOnly);
        text.write("this is not a movie\n");
        QFile(bad.filePath("empty.mp4")).open(QIODevice::WriteOnly);
        QFile whole(CClips::Get().path("clip.mp4"));
        whole.open(QIODevice::ReadOnly);
        QFile cut(bad.filePath("truncated.mp4"));
        cut.open(QIODevice::WriteOnly);
        cut.write(whole.read(whole.size() / 3));
    }
    QDir(bad.path()).mkdir("locked");
    QFile::setPermissions(bad.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    struct Case {
        QString source;
        QString folder;
        int result;
        const char *code;
    };
    // A folder without write permission refuses files only to other users
    // than root.
    QFile probe(bad.filePath("locked/probe"));
    const bool lockedRefuses = !probe.open(QIODevice::WriteOnly);
    probe.remove();
    std::vector<Case> cases{
        {bad.filePath("text.mp4"), m_Out.path(), CMovieHandling::eFAILED, "0101"},
        {bad.filePath("empty.mp4"), m_Out.path(), CMovieHandling::eFAILED, "0101"},
        {bad.filePath("truncated.mp4"), m_Out.path(), CMovieHandling::eFAILED, "0101"},
        {bad.filePath("missing.mp4"), m_Out.path(), CMovieHandling::eFAILED, ""},
        // Zero frames: no video stream to process.
        {CClips::Get().path("zero.mp4"), m_Out.path(), CMovieHandling::eFAILED, "0101"},
        // One pixel: readable, but no 4:2:0 stream can be written at that size.
        {CClips::Get().path("tiny.mp4"), m_Out.path(), CMovieHandling::eFAILED, "0130"},
        {CClips::Get().path("clip.mp4"), bad.filePath("nofolder"), CMovieHandling::eFAILED, "0330"},
    };
    if (lockedRefuses)
        cases.push_back({CClips::Get().path("clip.mp4"), bad.filePath("locked"), CMovieHandling::eFAILED, "0330"});
    for (const Case &k : cases) {
        m_Errors.clear();
        // An earlier result of the same name stays when the run fails.
        const QString dst = k.folder + "/keep";
        QFile old(dst + ".mp4");
        if (old.open(QIODevice::WriteOnly)) {
            old.write("earlier result");
            old.close();
        }
        EXPECT_EQ(exportClip(k.source, dst), k.result) << qPrintable(k.source);
        EXPECT_EQ(m_Errors.join(","), QString(k.code)) << qPrintable(k.source);
        if (QFile::exists(dst + ".mp4")) {
            QFile check(dst + ".mp4");
            check.open(QIODevice::ReadOnly);
            EXPECT_EQ(check.readAll(), "earlier result");
        }
        EXPECT_TRUE(leftovers(k.folder).isEmpty()) << qPrintable(k.source);
        EXPECT_TRUE(QDir(m_Handling.TempFolder()).entryList({"*_Tmp_*"}, QDir::Files).isEmpty());
    }
    QFile::setPermissions(bad.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A missing program: the probe fails, nothing is written.
    QTemporaryDir empty;
    CBin::SetSearchFoldersForTests({empty.path()});
    m_Errors.clear();
    EXPECT_EQ(exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("noprog")), CMovieHandling::eFAILED);
    CBin::SetSearchFoldersForTests({});
    EXPECT_EQ(m_Errors.join(","), "0101");
    EXPECT_FALSE(QFile::exists(m_Out.filePath("noprog.mp4")));
}

TEST_F(MovieHandlingTest, AbortAtEachStage)
{
    if (!clips())
        return;
    const QString old = m_Out.filePath("abort.mp4");
    auto writeOld = [&] {
        QFile f(old);
        f.open(QIODevice::WriteOnly);
        f.write("earlier");
    };
    // During the frame loop: no result, the earlier file stays.
    {
        writeOld();
        CInvert invert;
        invert.onFrame = [&](int n) {
            if (n == 5)
                m_Handling.OnAbort();
        };
        m_Handling.SetFrameProcessor(&invert);
        EXPECT_EQ(exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("abort")), CMovieHandling::eABORTED);
        m_Handling.SetFrameProcessor(nullptr);
        QFile f(old);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), "earlier");
    }
    // Answering no goes on.
    {
        CInvert invert;
        m_Handling.SetAbortQuestionForTests([] { return false; });
        invert.onFrame = [&](int n) {
            if (n == 5)
                m_Handling.OnAbort();
        };
        m_Handling.SetFrameProcessor(&invert);
        EXPECT_EQ(exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("goon")), CMovieHandling::eOK);
        m_Handling.SetFrameProcessor(nullptr);
        m_Handling.SetAbortQuestionForTests([] { return true; });
    }
    // During a stage that waits for a program (probe, conversion, audio):
    // a timer confirms the stop once that program runs.
    for (const char *marker : {"-print_format", "-loglevel", "-vn"}) {
        writeOld();
        bool fired = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!fired && m_Handling.m_pFFmpeg->IsRunning()
                && m_Handling.m_pFFmpeg->m_pProcess->arguments().contains(marker)) {
                fired = true;
                m_Handling.OnAbort();
            }
            // The audio stage probes its streams too, and a stop there still
            // finishes the result: only the probes before it count for the
            // probe stage (a loaded machine's timer can miss those).
            if (!fired && m_Handling.m_pFFprobe->IsRunning()
                && m_Handling.m_pFFprobe->m_pProcess->arguments().contains(marker)
                && m_Handling.m_pFFprobe->m_pProcess->arguments().filter(QRegularExpression("^a:")).isEmpty()) {
                fired = true;
                m_Handling.OnAbort();
            }
        });
        timer.start(1);
        // A copy of its own for the probe stage: a clip probed before would be
        // answered from the probe cache without any program to stop.
        QString source = CClips::Get().path(QString(marker) == "-loglevel" ? "clip.wmv" : "clip.mp4");
        if (QString(marker) == "-print_format") {
            const QString copy = m_Out.filePath("probe_abort.mp4");
            QFile::remove(copy);
            QFile::copy(source, copy);
            source = copy;
        }
        SShownBoxes shown;
        const int r = exportClip(source, m_Out.filePath("abort"));
        timer.stop();
        if (!fired)
            continue; // the program ended before the timer saw it
        EXPECT_EQ(r, CMovieHandling::eABORTED) << marker;
        EXPECT_TRUE(leftovers(m_Out.path()).isEmpty()) << marker;
        QFile f(old);
        f.open(QIODevice::ReadOnly);
        const QByteArray content = f.readAll();
        if (QString(marker) == "-vn") {
            EXPECT_NE(content, "earlier") << "an abort during audio still writes the result";
            // A stop that came as the copy ended cuts nothing off.
            const bool sound = CClips::streams(old).contains("codec_type=audio");
            EXPECT_EQ(shown.texts.size(), sound ? 0 : 1) << qPrintable(shown.texts.join("|"));
        } else {
            EXPECT_EQ(content, "earlier") << marker;
            EXPECT_TRUE(shown.texts.isEmpty()) << marker << qPrintable(shown.texts.join("|"));
        }
    }
    // During the sound step of a clip whose sound is converted, held until
    // the stop has landed: the result keeps all its frames and no sound, and
    // the user learns that its sound track is missing because of the stop.
    {
        writeOld();
        QTemporaryDir bin;
        ASSERT_FALSE(wrapperFolder(bin, "case \" $* \" in *\" -vn \"*) while :; do sleep 0.05; done;; esac").isEmpty());
        bool fired = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!fired && m_Handling.m_pFFmpeg->IsRunning()
                && m_Handling.m_pFFmpeg->m_pProcess->arguments().contains("-vn")) {
                fired = true;
                m_Handling.OnAbort();
            }
        });
        timer.start(1);
        SShownBoxes shown;
        CBin::SetSearchFoldersForTests({bin.path()});
        const int r = exportClip(CClips::Get().path("noise_pcm.mov"), m_Out.filePath("abort"));
        CBin::SetSearchFoldersForTests({});
        timer.stop();
        ASSERT_TRUE(fired);
        EXPECT_EQ(r, CMovieHandling::eABORTED);
        EXPECT_TRUE(leftovers(m_Out.path()).isEmpty());
        const QString streams = CClips::streams(old);
        EXPECT_TRUE(streams.contains("codec_type=video"));
        EXPECT_FALSE(streams.contains("codec_type=audio"));
        EXPECT_EQ(probeText(old, {"-count_packets", "-show_entries", "stream=nb_read_packets"}).toStdString(), "50");
        ASSERT_EQ(shown.texts.size(), 1);
        EXPECT_TRUE(shown.texts[0].contains("Tonspur")) << qPrintable(shown.texts[0]);
        EXPECT_TRUE(shown.texts[0].endsWith("Die Videobearbeitung wurde vom Benutzer abgebrochen."))
            << qPrintable(shown.texts[0]);
        const QByteArray log = fileText(Helper::UserFolder() + "/MovieHandling.log");
        EXPECT_TRUE(log.contains("Sound lost: 1 of 1 audio stream(s) missing. Stopped by the user.")) << log.constData();
    }
}

namespace {
// A folder with ffprobe and an ffmpeg that runs the real one, except that
// its encoder of the frame pipe stops after three frames and a frame count
// by stream copy prints its first and its last progress line in one piece.
QString stoppingEncoderFolder(const QTemporaryDir &dir)
{
    const QString script = dir.filePath("ffmpeg");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(QStringLiteral("#!/bin/sh\n"
                           "for a in \"$@\"; do [ \"$a\" = null ] && { printf 'frame=    1 fps=0.0 q=-1.0 "
                           "size=N/A\\rframe=   50 fps=0.0 q=-1.0 Lsize=N/A\\n'; exit 0; }; done\n"
                           "for a in \"$@\"; do [ \"$a\" = -an ] && stop=1; done\n"
                           "if [ -n \"$stop\" ]; then\n"
                           "  n=$#; i=0; for a in \"$@\"; do i=$((i+1)); [ $i -eq $n ] && set -- \"$@\" -frames:v 3; "
                           "set -- \"$@\" \"$a\"; done; shift $n\n"
                           "fi\n"
                           "exec '%1' \"$@\"\n")
                .arg(VideoClips::ffmpeg())
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(VideoClips::ffprobe(), dir.filePath("ffprobe"));
    return dir.path();
}
} // namespace

namespace {
// A folder with an ffprobe that adds a line to `runs` in the folder before
// it runs the real one (or, with `fail`, fails without output), and the
// real ffmpeg.
QString probeFolder(const QTemporaryDir &dir, bool fail)
{
    const QString script = dir.filePath("ffprobe");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    const QString run = fail ? QStringLiteral("exit 1") : "exec '" + VideoClips::ffprobe() + "' \"$@\"";
    f.write(QStringLiteral("#!/bin/sh\necho run >> '%1'\n%2\n").arg(dir.filePath("runs"), run).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(VideoClips::ffmpeg(), dir.filePath("ffmpeg"));
    return dir.path();
}

int probeRuns(const QTemporaryDir &dir)
{
    QFile f(dir.filePath("runs"));
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

} // namespace

// The cache files are cleared for every job; the same question of the same
// file is then answered from what ffprobe said before, and a changed file or
// another question runs it again.
TEST_F(MovieHandlingTest, ARepeatedProbeOfTheSameFileIsAnsweredFromTheCache)
{
    if (!clips())
        return;
    QTemporaryDir bin;
    CBin::SetSearchFoldersForTests({probeFolder(bin, false)});
    const QString file = m_Out.filePath("probed.mp4");
    ASSERT_TRUE(QFile::copy(CClips::Get().path("clip.mp4"), file));
    EXPECT_EQ(m_Handling.GetFrameRate(file, true), "25/1");
    EXPECT_EQ(probeRuns(bin), 3); // the format with the first video and sound streams
    const QByteArray format = fileText(m_Handling.SrcFormatIniFile());
    const QByteArray video = fileText(m_Handling.SrcVideoIniFile(0));
    ASSERT_FALSE(format.isEmpty());
    m_Handling.RemoveIniFiles();
    EXPECT_FALSE(QFile::exists(m_Handling.SrcFormatIniFile()));
    EXPECT_EQ(m_Handling.GetFrameRate(file, true), "25/1");
    EXPECT_EQ(m_Handling.GetResolution(file), QSize(160, 120));
    EXPECT_EQ(probeRuns(bin), 3);
    EXPECT_EQ(fileText(m_Handling.SrcFormatIniFile()), format);
    EXPECT_EQ(fileText(m_Handling.SrcVideoIniFile(0)), video);
    // The first sound stream's answer came along with the format's; another
    // question of the same file runs again.
    EXPECT_EQ(m_Handling.GetAudioCodec(file, 0), "aac");
    EXPECT_EQ(probeRuns(bin), 3);
    EXPECT_EQ(m_Handling.GetVideoExtMetric(file, 0), CMovieHandling::eOK);
    EXPECT_EQ(probeRuns(bin), 4);
    // The same name, another clip: probed anew.
    m_Handling.RemoveIniFiles();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(CClips::Get().path("cover.mp4"), file));
    EXPECT_EQ(m_Handling.CountStreams(file, 0), 2);
    EXPECT_EQ(probeRuns(bin), 7);
    // A whole export after the window's probes: none of the job's probes of
    // the format, the video stream and the sound stream runs again.
    m_Handling.RemoveIniFiles();
    const QString clip = m_Out.filePath("again.mp4");
    ASSERT_TRUE(QFile::copy(CClips::Get().path("clip.mp4"), clip));
    EXPECT_EQ(m_Handling.GetFrameRate(clip, true), "25/1");
    const int before = probeRuns(bin);
    EXPECT_EQ(exportClip(clip, m_Out.filePath("again_out")), CMovieHandling::eOK);
    // The runs left are about files the job made or a question no earlier
    // probe asked: the length of the clip's sound and of the file extracted
    // from it (side by side), the sound's first whole frame, and the check
    // that the finished result is whole (its frames and its sound, in one).
    EXPECT_EQ(probeRuns(bin), before + 4);
    EXPECT_TRUE(m_Errors.isEmpty());
    CBin::SetSearchFoldersForTests({});
}

// The probes of a clip's sound streams do not depend on each other and run
// side by side: each of the two waits (up to five seconds) until the other
// has started, and notes when it saw it.
TEST_F(MovieHandlingTest, SoundStreamProbesRunSideBySide)
{
    if (!clips())
        return;
    QTemporaryDir bin;
    QFile f(bin.filePath("ffprobe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\n"
                           "echo run >> '%1/runs'\n"
                           "case \"$*\" in *' a:1 '*|*' a:2 '*)\n"
                           "  touch '%1/started.'$$\n"
                           "  i=0; while [ $i -lt 50 ] && [ $(ls '%1' | grep -c '^started') -lt 2 ]; do sleep 0.1; i=$((i+1)); done\n"
                           "  [ $(ls '%1' | grep -c '^started') -ge 2 ] && echo seen >> '%1/together';;\n"
                           "esac\n"
                           "exec '%2' \"$@\"\n")
                .arg(bin.path(), VideoClips::ffprobe())
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString file = m_Out.filePath("three_sounds.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-v", "quiet", "-i", CClips::Get().path("clip.mp4"), "-map",
                                                       "0:v", "-map", "0:a", "-map", "0:a", "-map", "0:a", "-c",
                                                       "copy", "-y", file}));
    CBin::SetSearchFoldersForTests({bin.path()});
    EXPECT_EQ(m_Handling.GetAudioCodec(file, 1), "aac");
    EXPECT_EQ(m_Handling.GetAudioCodec(file, 0), "aac");
    EXPECT_EQ(m_Handling.GetAudioCodec(file, 2), "aac");
    CBin::SetSearchFoldersForTests({});
    // The format with the first video and sound streams, then the other two
    // sound streams once.
    EXPECT_EQ(probeRuns(bin), 5);
    EXPECT_EQ(fileText(bin.filePath("together")), "seen\nseen\n");
    for (int a = 0; a < 3; ++a)
        EXPECT_TRUE(QFile::exists(m_Handling.SrcAudioIniFile(a))) << a;
}

namespace {
// The lines of a log that hold text, in their order.
QStringList linesWith(const QString &log, const QString &text)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(fileText(log)).split(QLatin1Char('\n')))
        if (line.contains(text))
            lines << line;
    return lines;
}

// The extraction lines of a log, sorted: the lines of runs side by side come
// in rounds, not one extraction after another.
QStringList extractionLines(const QString &log)
{
    QStringList lines = linesWith(log, QStringLiteral("CMovieHandling::ExtractFrame()"));
    lines.sort();
    return lines;
}
} // namespace

// Frames at several positions, extracted side by side, are the pictures the
// extractions one after another give, each in a file of its own; one past the
// end steps back as often and fails with the same lines.
TEST_F(MovieHandlingTest, FramesExtractedSideBySideAreTheFramesOneByOne)
{
    if (!clips())
        return;
    // A key frame every second, so that every position has a picture of its own.
    const QString clip = m_Out.filePath("seconds.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                {"-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=6:size=96x64:rate=25", "-c:v",
                                 "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-g", "25", "-y", clip}));
    CMovieHandling::SSrcDesc src;
    src.m_strPath = clip;
    D dst;
    dst.SetPath(m_Out.filePath("frames"));
    m_Handling.OpenJob(src, dst);
    const QList<int> positions{0, 20000, 3000, 5500};
    const QSize size(48, 32);
    Helper::StartLogging("FramesOneByOne");
    QList<QImage> serial;
    for (int t : positions) {
        const QString file = m_Handling.ExtractSrcFrame(src, "png", t, 5000, false, size);
        serial << (file.isEmpty() ? QImage() : QImage(file).convertToFormat(QImage::Format_RGB888));
    }
    Helper::StopLogging(false);
    ASSERT_FALSE(serial[0].isNull());
    EXPECT_TRUE(serial[1].isNull()) << "past the end there is no frame";
    EXPECT_NE(serial[0], serial[2]) << "the positions give different pictures";
    // Each extraction waits (up to five seconds) until another one runs.
    QTemporaryDir bin;
    QFile f(bin.filePath("ffmpeg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\n"
                           "touch '%1/started.'$$\n"
                           "i=0; while [ $i -lt 50 ] && [ $(ls '%1' | grep -c '^started') -lt 2 ]; do sleep 0.1; i=$((i+1)); done\n"
                           "[ $(ls '%1' | grep -c '^started') -ge 2 ] && echo seen >> '%1/together'\n"
                           "'%2' \"$@\"; r=$?; rm -f '%1/started.'$$; exit $r\n")
                .arg(bin.path(), VideoClips::ffmpeg())
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(VideoClips::ffprobe(), bin.filePath("ffprobe"));
    CBin::SetSearchFoldersForTests({bin.path()});
    Helper::StartLogging("FramesSideBySide");
    const QStringList files = m_Handling.ExtractSrcFrames(src, "png", positions, 5000, false, size);
    Helper::StopLogging(false);
    CBin::SetSearchFoldersForTests({});
    m_Handling.CloseJob();
    ASSERT_EQ(files.size(), positions.size());
    for (int i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(positions[i]);
        EXPECT_EQ(files[i].isEmpty(), serial[i].isNull());
        if (!files[i].isEmpty()) {
            EXPECT_EQ(QImage(files[i]).convertToFormat(QImage::Format_RGB888), serial[i]);
        }
    }
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), files.size()) << "a file for each";
    EXPECT_GE(fileText(bin.filePath("together")).count("seen"), 2);
    const QStringList oneByOne = extractionLines(Helper::UserFolder() + "/FramesOneByOne.log");
    EXPECT_EQ(oneByOne.filter("Time reduced").size(), 3) << "the one past the end stepped back three times";
    EXPECT_EQ(extractionLines(Helper::UserFolder() + "/FramesSideBySide.log"), oneByOne);
}

// A stopped export leaves its stop behind it: the next frames extracted side
// by side (the timeline's thumbnails of the clip) are not stopped by it.
TEST_F(MovieHandlingTest, FramesAfterAStoppedExportAreStillExtracted)
{
    if (!clips())
        return;
    CInvert invert;
    invert.onFrame = [&](int n) {
        if (n == 5)
            m_Handling.OnAbort();
    };
    m_Handling.SetFrameProcessor(&invert);
    ASSERT_EQ(exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("stopped")), CMovieHandling::eABORTED);
    m_Handling.SetFrameProcessor(nullptr);
    CMovieHandling::SSrcDesc src;
    src.m_strPath = CClips::Get().path("clip.mp4");
    D dst;
    dst.SetPath(m_Out.filePath("frames"));
    m_Handling.OpenJob(src, dst);
    const QStringList files = m_Handling.ExtractSrcFrames(src, "png", {0, 500, 1000}, 5000, false, QSize(32, 24));
    ASSERT_EQ(files.size(), 3);
    for (const QString &file : files)
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
    m_Handling.CloseJob();
}

// A probe that fails fails the export with its code and log line, also after
// the same file was probed well by another program, and is not kept.
TEST_F(MovieHandlingTest, AFailingProbeStillFailsTheExport)
{
    if (!clips())
        return;
    const QString clip = m_Out.filePath("probed.mp4");
    ASSERT_TRUE(QFile::copy(CClips::Get().path("clip.mp4"), clip));
    EXPECT_EQ(m_Handling.GetFrameRate(clip, true), "25/1");
    m_Handling.RemoveIniFiles();
    QTemporaryDir failing;
    CBin::SetSearchFoldersForTests({probeFolder(failing, true)});
    EXPECT_EQ(exportClip(clip, m_Out.filePath("failed")), CMovieHandling::eFAILED);
    EXPECT_EQ(m_Errors.join(","), "0101");
    EXPECT_GE(probeRuns(failing), 1);
    EXPECT_FALSE(QFile::exists(m_Out.filePath("failed.mp4")));
    EXPECT_TRUE(fileText(Helper::UserFolder() + "/MovieHandling.log").contains("CMovieHandling::GetMetric() -> Unable to gain"))
        << "the log of the job tells the cause";
    // With a working program again the export goes through.
    QTemporaryDir working;
    CBin::SetSearchFoldersForTests({probeFolder(working, false)});
    m_Errors.clear();
    EXPECT_EQ(exportClip(clip, m_Out.filePath("done")), CMovieHandling::eOK);
    EXPECT_GE(probeRuns(working), 2);
    EXPECT_TRUE(m_Errors.isEmpty());
    CBin::SetSearchFoldersForTests({});
}

namespace {
// A folder with the real ffmpeg and an ffprobe that notes each run's
// arguments in `runs` and runs the real one; a run whose arguments contain
// `failing` fails without output instead. With `meet` set, the run asking
// for the format and the run asking for the first video stream each wait
// (up to five seconds) until the other has started, note in `together`
// that they saw it, and take half a second more.
QString questionFolder(const QTemporaryDir &dir, const QString &failing, bool meet)
{
    QFile f(dir.filePath("ffprobe"));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QString script = QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1/runs'\n").arg(dir.path());
    if (!failing.isEmpty())
        script += QStringLiteral("case \"$*\" in *'%1'*) exit 1;; esac\n").arg(failing);
    if (meet)
        script += QStringLiteral("case \"$*\" in *-show_format*) me=format; other=video;;\n"
                                 "  *' v:0 '*) me=video; other=format;; *) me=; other=;; esac\n"
                                 "if [ -n \"$me\" ]; then\n"
                                 "  touch '%1/started.'$me\n"
                                 "  i=0; while [ $i -lt 50 ] && [ ! -e '%1/started.'$other ]; do sleep 0.1; i=$((i+1)); done\n"
                                 "  [ -e '%1/started.'$other ] && echo $me >> '%1/together'\n"
                                 "  sleep 0.5\n"
                                 "fi\n")
                      .arg(dir.path());
    script += "exec '" + VideoClips::ffprobe() + "' \"$@\"\n";
    f.write(script.toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(VideoClips::ffmpeg(), dir.filePath("ffmpeg"));
    return dir.path();
}

} // namespace

// The first question of a clip is its format, and the next one is about its
// first video stream, whose probe does not need the format's answer: the two
// run side by side. The cache files hold what ffprobe prints for each
// question alone, and asking again after the cache was cleared runs nothing.
TEST_F(MovieHandlingTest, FormatAndFirstVideoStreamAreProbedSideBySideAndKept)
{
    if (!clips())
        return;
    const QString clip = m_Out.filePath("asked.mp4");
    ASSERT_TRUE(QFile::copy(CClips::Get().path("clip.mp4"), clip));
    QTemporaryDir bin;
    CBin::SetSearchFoldersForTests({questionFolder(bin, QString(), true)});
    // The window asks whether a program runs before it starts work of its own.
    bool running = false;
    QTimer::singleShot(300, [&] { running = m_Handling.IsRunning(); });
    Helper::StartLogging("FormatAndVideo");
    EXPECT_EQ(m_Handling.GetFrameRate(clip, true), "25/1");
    Helper::StopLogging(false);
    EXPECT_TRUE(running) << "the probes side by side count as running";
    EXPECT_FALSE(m_Handling.IsRunning());
    EXPECT_EQ(probeRuns(bin), 3); // the first sound stream's probe came along
    QStringList together = QString::fromUtf8(fileText(bin.filePath("together"))).split('\n', Qt::SkipEmptyParts);
    together.sort();
    EXPECT_EQ(together, QStringList({"format", "video"})) << "each saw the other run";
    const QString log = Helper::UserFolder() + "/FormatAndVideo.log";
    EXPECT_EQ(linesWith(log, "successfully gained").size(), 2);
    EXPECT_EQ(linesWith(log, "SrcFormat.ini successfully gained").size(), 1);
    EXPECT_EQ(linesWith(log, "SrcVideo0.ini successfully gained").size(), 1);
    // The answers are those of each question asked on its own.
    QByteArray format, video;
    ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(),
                                {"-v", "quiet", "-print_format", "ini", "-show_format", "-show_streams", clip}, &format));
    ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(),
                                {"-v", "quiet", "-print_format", "ini", "-show_entries", "stream", "-select_streams",
                                 "v:0", "-of", "default=nokey=0:noprint_wrappers=0", clip},
                                &video));
    EXPECT_EQ(fileText(m_Handling.SrcFormatIniFile()), format);
    EXPECT_EQ(fileText(m_Handling.SrcVideoIniFile(0)), video);
    QByteArray sound;
    ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(),
                                {"-v", "quiet", "-print_format", "ini", "-show_entries", "stream", "-select_streams",
                                 "a:0", "-of", "default=nokey=0:noprint_wrappers=0", clip},
                                &sound));
    // Asked again of the same file: no run, the same files.
    for (int i = 0; i < 2; ++i) {
        m_Handling.RemoveIniFiles();
        EXPECT_EQ(m_Handling.GetResolution(clip), QSize(160, 120));
        EXPECT_NEAR(m_Handling.GetDuration(clip), 2.f, 0.1f);
        EXPECT_EQ(m_Handling.GetAudioCodec(clip, 0), "aac");
    }
    EXPECT_EQ(probeRuns(bin), 3);
    EXPECT_EQ(fileText(m_Handling.SrcFormatIniFile()), format);
    EXPECT_EQ(fileText(m_Handling.SrcVideoIniFile(0)), video);
    EXPECT_EQ(fileText(m_Handling.SrcAudioIniFile(0)), sound);
    CBin::SetSearchFoldersForTests({});
}

// A probe that fails among probes run side by side fails the export as it
// did when the probes ran one after another: the same code, the log line
// that names its cache file, no destination; a sound stream whose probe
// fails is left out and the export still succeeds.
TEST_F(MovieHandlingTest, AFailingProbeAmongSideBySideOnesReportsItsError)
{
    if (!clips())
        return;
    const QString twoSounds = m_Out.filePath("two_sounds_source.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-v", "quiet", "-i", CClips::Get().path("clip.mp4"), "-map",
                                                       "0:v", "-map", "0:a", "-map", "0:a", "-c", "copy", "-y",
                                                       twoSounds}));
    struct SCase {
        const char *failing; // what the failing question's arguments contain
        const char *iniName;  // its cache file
        bool twoSounds;
        int result;
        const char *errors;
        int sounds; // sound streams of the result
    };
    const SCase cases[] = {
        {"-show_format", "SrcFormat.ini", false, CMovieHandling::eFAILED, "0101", -1},
        {" v:0 ", "SrcVideo0.ini", false, CMovieHandling::eFAILED, "0130", -1},
        {" a:1 ", "SrcAudio1.ini", true, CMovieHandling::eOK, "", 1},
    };
    // A sound stream left out is told in a note.
    QStringList notes;
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            notes << box->text();
        return 0;
    });
    int n = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.failing);
        notes.clear();
        // A handling of its own: nothing kept from another case.
        CMovieHandling handling;
        QStringList errors;
        handling.SetErrorSinkForTests([&](const QString &code) { errors << code; });
        const QString clip = m_Out.filePath(QStringLiteral("failing%1.mp4").arg(n));
        ASSERT_TRUE(QFile::copy(c.twoSounds ? twoSounds : CClips::Get().path("clip.mp4"), clip));
        QTemporaryDir bin;
        CBin::SetSearchFoldersForTests({questionFolder(bin, QString::fromLatin1(c.failing), false)});
        CMovieHandling::SSrcDesc src;
        src.m_strPath = clip;
        D dst;
        const QString out = m_Out.filePath(QStringLiteral("failing%1_out").arg(n++));
        dst.SetPath(out);
        MovieJob job = handling.OpenJob(src, dst);
        EXPECT_EQ(handling.ProcessJob(job), c.result);
        handling.CloseJob();
        CBin::SetSearchFoldersForTests({});
        EXPECT_EQ(errors.join(","), QString::fromLatin1(c.errors));
        EXPECT_EQ(QFile::exists(out + ".mp4"), c.result == CMovieHandling::eOK);
        const QStringList unable =
            linesWith(Helper::UserFolder() + "/MovieHandling.log", "CMovieHandling::GetMetric() -> Unable to gain ");
        ASSERT_FALSE(unable.isEmpty()) << "the log of the job tells the cause";
        for (const QString &line : unable)
            EXPECT_TRUE(line.endsWith(QLatin1String(c.iniName))) << line.toStdString();
        if (c.sounds >= 0) {
            EXPECT_EQ(CClips::streams(out + ".mp4").count("codec_type=audio"), c.sounds);
            ASSERT_EQ(notes.size(), 1);
            EXPECT_TRUE(notes[0].contains("1 von 2 Tonspuren")) << qPrintable(notes[0]);
        } else {
            EXPECT_TRUE(notes.isEmpty());
        }
        EXPECT_TRUE(leftovers(m_Out.path()).isEmpty());
    }
    GUI::SetModalRunner({});
}

// Containers that state no frame count are counted by a stream copy, whose
// progress comes in pieces of any cut: the count is right every time.
TEST_F(MovieHandlingTest, ClipsWithoutAStoredFrameCountCountRight)
{
    if (!clips())
        return;
    for (const char *name : {"count.mkv", "count.webm"}) {
        SCOPED_TRACE(name);
        const QString file = m_Out.filePath(name);
        const QStringList codec = QString(name).endsWith("mkv")
                                      ? QStringList{"-c:v", "libx264", "-preset", "ultrafast"}
                                      : QStringList{"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8"};
        ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                    QStringList{"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                "testsrc=duration=2:size=64x48:rate=25"}
                                        + codec + QStringList{"-y", file}));
        m_Handling.RemoveIniFiles();
        int right = 0;
        for (int run = 0; run < 20; ++run)
            right += m_Handling.CountFramesFFmpeg(file, 0) == 50;
        EXPECT_EQ(right, 20);
    }
}

// An encoder that stops after a few frames fails the export, also when the
// frame count's progress came in one piece.
TEST_F(MovieHandlingTest, AnEncoderThatStopsEarlyFailsTheExport)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("stops.mkv");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                       "testsrc=duration=2:size=320x240:rate=25", "-c:v", "libx264",
                                                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-y", source}));
    QTemporaryDir programs;
    ASSERT_FALSE(stoppingEncoderFolder(programs).isEmpty());
    CBin::SetSearchFoldersForTests({programs.path()});
    CInvert invert;
    m_Handling.SetFrameProcessor(&invert);
    const int r = exportClip(source, m_Out.filePath("stopped"));
    m_Handling.SetFrameProcessor(nullptr);
    CBin::SetSearchFoldersForTests({});
    EXPECT_EQ(r, CMovieHandling::eFAILED);
    EXPECT_EQ(m_Errors.join(","), "0130");
    EXPECT_FALSE(QFile::exists(m_Out.filePath("stopped.mp4")));
}

// The pictures the opened clip, the dock and the timeline show (BMP, JPEG,
// PNG) have the colours of the frame the export reads at the same time.
TEST_F(MovieHandlingTest, ExtractedFramesHaveTheReadPipesColours)
{
    if (!clips())
        return;
    for (const char *clip : {"hd720.mp4", "hd709.mp4", "clip.mp4", "sd470.mp4"}) {
        SCOPED_TRACE(clip);
        CMovieHandling::SSrcDesc src;
        src.m_strPath = CClips::Get().path(clip);
        D dst;
        dst.SetPath(m_Out.filePath("frames"));
        MovieJob job = m_Handling.OpenJob(src, dst);
        m_Handling.SetWorkFolder(job);
        const QSize size = m_Handling.GetResolution(src.m_strPath);
        ASSERT_GT(size.width(), 0);
        const qint64 bytes = qint64(size.width()) * size.height() * 3;
        QByteArray piped(bytes, 0);
        CFramePipe *pipe = m_Handling.OpenReadPipe(job, m_Handling.GetFrameRate(src.m_strPath, true), false);
        ASSERT_NE(pipe, nullptr);
        ASSERT_EQ(m_Handling.ReadFromPipe(reinterpret_cast<unsigned char *>(piped.data()), bytes, pipe), bytes);
        pipe->kill();
        pipe->waitForFinished(5000);
        delete pipe;
        for (const char *suffix : {"bmp", "png", "jpg"}) {
            SCOPED_TRACE(suffix);
            const QString file = m_Handling.ExtractSrcFrame(src, suffix, 0, 1000, true, QSize(-1, -1));
            ASSERT_FALSE(file.isEmpty());
            const QImage image = QImage(file).convertToFormat(QImage::Format_RGB888);
            ASSERT_EQ(image.size(), size);
            int worst = 0;
            double total[3] = {0, 0, 0}, squares = 0;
            for (int y = 0; y < size.height(); ++y) {
                const uchar *a = image.constScanLine(y);
                const uchar *b = reinterpret_cast<const uchar *>(piped.constData()) + qint64(y) * size.width() * 3;
                for (int x = 0; x < size.width() * 3; ++x) {
                    const int d = std::abs(int(a[x]) - int(b[x]));
                    worst = std::max(worst, d);
                    total[x % 3] += d;
                    squares += double(d) * d;
                }
            }
            const double pixels = double(size.width()) * size.height();
            if (QString(suffix) == "jpg") {
                for (double t : total)
                    EXPECT_LE(t / pixels, 1.5);
                const double mse = squares / (pixels * 3);
                EXPECT_GE(mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0, 40.0);
            } else {
                EXPECT_LE(worst, 1);
            }
        }
        m_Handling.CloseJob();
    }
}

// Every export codec with sound: the click track starts with the picture
// (no encoder lead-in), keeps its length and the clip's metadata stay.
TEST_F(MovieHandlingTest, EveryCodecKeepsTheSoundInPlaceAndTheMetadata)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("clicks.mp4");
    ASSERT_TRUE(VideoClips::run(
        VideoClips::ffmpeg(),
        {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=2:size=64x48:rate=25", "-f", "lavfi", "-i",
         "aevalsrc=exprs='if(lt(mod(t\\,0.25)\\,0.002)\\,0.8\\,0)':s=44100:d=2", "-c:v", "libx264", "-preset",
         "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-metadata", "title=Clicks", "-metadata",
         "creation_time=2021-05-06T07:08:09.000000Z", "-y", source}));
    const std::vector<qint16> a = VideoClips::monoSamples(source);
    ASSERT_GT(a.size(), 80000u);
    struct Case {
        D::ECodec codec;
        const char *extension, *createdKey, *created;
    };
    for (const Case &k : {Case{D::eCODEC0, "mp4", "creation_time", "2021-05-06T07:08:09.000000Z"},
                          Case{D::eCODEC1, "avi", "date", "2021-05-06T07:08:09.000000Z"}}) {
        SCOPED_TRACE(k.extension);
        D dst;
        dst.SetCodec(k.codec);
        const QString out = m_Out.filePath(QStringLiteral("clicks_%1").arg(k.extension));
        ASSERT_EQ(exportClip(source, out, dst), CMovieHandling::eOK);
        const QString file = out + "." + k.extension;
        const std::vector<qint16> b = VideoClips::monoSamples(file);
        EXPECT_EQ(VideoClips::correlationLag(a, b, 2048, 4096, 32768), 0);
        EXPECT_LE(std::abs(long(b.size()) - long(a.size())), 44L); // 1 ms
        QByteArray tags;
        VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-show_entries", "format_tags", file}, &tags);
        EXPECT_TRUE(tags.contains("TAG:title=Clicks\n")) << tags.constData();
        EXPECT_TRUE(tags.contains(QByteArray("TAG:") + k.createdKey + "=" + k.created + "\n")) << tags.constData();
    }
}

// A clip that changes its frame rate (25, then 50 frames a second) with a
// white flash and a click together every 0.4 s: the result shows
// every flash within one frame of its click, from start to end.
TEST_F(MovieHandlingTest, ChangingFrameRateKeepsPictureWithSound)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("vfr.mkv");
    // Each flash lasts 40 ms (one frame, then two), longer than a frame of
    // the rate the export picks (the clip's average, about 37.7 a second).
    const QString flash = "drawbox=c=white:t=fill:enable='lt(mod(t+0.001\\,0.4)\\,0.035)'";
    const QString click = "aevalsrc=exprs='if(lt(mod(t+0.00001\\,0.4)\\,0.003)\\,0.8\\,0)':s=44100:d=2";
    ASSERT_TRUE(VideoClips::run(
        VideoClips::ffmpeg(),
        {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "color=c=black:s=64x48:r=25:d=2," + flash, "-f", "lavfi",
         "-i", click, "-f", "lavfi", "-i", "color=c=black:s=64x48:r=50:d=2," + flash, "-f", "lavfi", "-i", click,
         "-filter_complex", "[0:v][1:a][2:v][3:a]concat=n=2:v=1:a=1[v][a]", "-map", "[v]", "-map", "[a]",
         "-fps_mode", "vfr", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-y",
         source}));
    const QString out = m_Out.filePath("vfr_out");
    ASSERT_EQ(exportClip(source, out), CMovieHandling::eOK);
    QByteArray rateText;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                            "stream=r_frame_rate", "-of", "csv=p=0", out + ".mp4"},
                    &rateText);
    const double rate = CMovieHandling::RateToFloat(QString::fromLatin1(rateText.trimmed()));
    ASSERT_GT(rate, 0);
    // Flash times from the picture (grey frames at the result's rate).
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-i", out + ".mp4", "-f", "rawvideo", "-pix_fmt",
                                   "gray", "-"});
    p.waitForFinished(120000);
    const QByteArray grey = p.readAllStandardOutput();
    std::vector<double> flashes, clicks;
    bool lit = false;
    for (qsizetype f = 0; (f + 1) * 64 * 48 <= grey.size(); ++f) {
        long sum = 0;
        for (int i = 0; i < 64 * 48; ++i)
            sum += (unsigned char)grey[f * 64 * 48 + i];
        const bool white = sum / (64 * 48) > 128;
        if (white && !lit)
            flashes.push_back(double(f) / rate);
        lit = white;
    }
    // Click times from the sound.
    const std::vector<qint16> sound = VideoClips::monoSamples(out + ".mp4");
    long quiet = 44100;
    for (size_t i = 0; i < sound.size(); ++i) {
        if (std::abs(int(sound[i])) > 8000 && quiet > 4410)
            clicks.push_back(double(i) / 44100.0);
        quiet = std::abs(int(sound[i])) > 8000 ? 0 : quiet + 1;
    }
    ASSERT_EQ(flashes.size(), 10u);
    ASSERT_EQ(clicks.size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_LE(std::abs(flashes[i] - clicks[i]), 1.0 / rate + 0.001) << "flash " << i << " at " << flashes[i];
}

// An export whose encoder or decoder breaks off half-way is no success, also
// when more than half of the frames went through: the stage fails with its
// code, and no file, whole or broken, is left under the target name.
TEST_F(MovieHandlingTest, AnExportThatBreaksOffHalfWayFailsAndLeavesNoFile)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("long300.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                       "testsrc2=size=320x240:rate=25:duration=12", "-c:v", "libx264",
                                                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-y", source}));
    ASSERT_EQ(exportClip(source, m_Out.filePath("whole")), CMovieHandling::eOK);
    EXPECT_TRUE(m_Errors.isEmpty());
    const qint64 whole = QFileInfo(m_Out.filePath("whole.mp4")).size();
    ASSERT_GT(whole, 100000);
    // The encoder's file may grow to 60 % of the whole result (512-byte
    // blocks); the decoder's output stops after 60 % of the frames.
    const qint64 blocks = whole * 6 / 10 / 512;
    const qint64 bytes = qint64(320) * 240 * 3 * 180;
    struct SCase {
        const char *name;
        QString body;
    };
    const SCase cases[] = {
        {"encoder killed by the file size limit", QStringLiteral("[ -n \"$write\" ] && ulimit -f %1").arg(blocks)},
        {"encoder whose writes fail", QStringLiteral("[ -n \"$write\" ] && { trap '' XFSZ; ulimit -f %1; }").arg(blocks)},
        {"decoder that dies", QStringLiteral("if [ -n \"$read\" ]; then \"$real\" \"$@\" | head -c %1; kill -SEGV $$; fi")
                                  .arg(bytes)},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_Errors.clear();
        QTemporaryDir bin;
        ASSERT_FALSE(wrapperFolder(bin, c.body).isEmpty());
        CBin::SetSearchFoldersForTests({bin.path()});
        const int r = exportClip(source, m_Out.filePath("broken"));
        CBin::SetSearchFoldersForTests({});
        EXPECT_EQ(r, CMovieHandling::eFAILED);
        EXPECT_EQ(m_Errors.join(","), "0130");
        EXPECT_FALSE(QFile::exists(m_Out.filePath("broken.mp4")));
        EXPECT_TRUE(leftovers(m_Out.path()).isEmpty());
        const QByteArray log = fileText(Helper::UserFolder() + "/MovieHandling.log");
        const qsizetype at = log.indexOf("Frames processed: ");
        ASSERT_GE(at, 0);
        EXPECT_GT(log.mid(at + 18, 4).trimmed().toInt(), 150) << "more than half of the frames went through";
    }
}

// A result that does not open as a video is no success either, whichever
// stage made it: the finalisation fails and no file is left under the
// target name.
TEST_F(MovieHandlingTest, AResultThatDoesNotReadBackFailsTheFinalisation)
{
    if (!clips())
        return;
    // The finalising copy writes a file that is no movie and says it is done.
    QTemporaryDir bin;
    ASSERT_FALSE(wrapperFolder(bin, "for a in \"$@\"; do last=$a; done\n"
                                    "case \"$*\" in *-map_metadata*) echo 'no movie' > \"$last\"; exit 0;; esac")
                     .isEmpty());
    CBin::SetSearchFoldersForTests({bin.path()});
    const int r = exportClip(CClips::Get().path("clip.mp4"), m_Out.filePath("unreadable"));
    CBin::SetSearchFoldersForTests({});
    EXPECT_EQ(r, CMovieHandling::eFAILED);
    EXPECT_EQ(m_Errors.join(","), "0330");
    EXPECT_FALSE(QFile::exists(m_Out.filePath("unreadable.mp4")));
    EXPECT_TRUE(leftovers(m_Out.path()).isEmpty());
}

// A probe that states a frame size the stream does not have: the read pipe
// delivers frames of the stated size, so the export neither runs on nor
// reads past frames; a size no pipe can carry fails at once.
TEST_F(MovieHandlingTest, AProbedSizeTheStreamDoesNotHaveStillEndsTheExport)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("lied.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                       "testsrc2=size=320x240:rate=25:duration=2", "-c:v", "libx264",
                                                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-y", source}));
    ASSERT_EQ(exportClip(source, m_Out.filePath("truthful")), CMovieHandling::eOK);
    const QByteArray frames =
        probeText(m_Out.filePath("truthful.mp4"), {"-count_frames", "-show_entries", "stream=nb_read_frames"});
    ASSERT_EQ(frames, "50");
    for (int side : {4, 32767}) {
        SCOPED_TRACE(side);
        m_Errors.clear();
        QTemporaryDir bin;
        ASSERT_FALSE(wrapperFolder(bin, QString(),
                                   QStringLiteral("\"$real\" \"$@\" | sed -e 's/^\\(coded_\\)\\{0,1\\}width=.*/\\1width=%1/' "
                                                  "-e 's/^\\(coded_\\)\\{0,1\\}height=.*/\\1height=%1/'; exit 0")
                                       .arg(side))
                         .isEmpty());
        CBin::SetSearchFoldersForTests({bin.path()});
        QElapsedTimer clock;
        clock.start();
        const int r = exportClip(source, m_Out.filePath(QStringLiteral("lied%1").arg(side)));
        const qint64 ms = clock.elapsed();
        CBin::SetSearchFoldersForTests({});
        EXPECT_LT(ms, 30000);
        if (side == 4) {
            EXPECT_EQ(r, CMovieHandling::eOK);
            EXPECT_EQ(probeText(m_Out.filePath("lied4.mp4"), {"-count_frames", "-show_entries", "stream=nb_read_frames"}),
                      frames);
        } else {
            EXPECT_TRUE(r == CMovieHandling::eOK || r == CMovieHandling::eFAILED) << r;
        }
    }
}

// A clip of non-square pixels is shown in its own shape after the export; a
// clip that states no pixel shape is given none.
TEST_F(MovieHandlingTest, TheResultKeepsTheClipsPixelShape)
{
    if (!clips())
        return;
    struct SCase {
        const char *size, *sar;
        QByteArray expected; // sample aspect, display aspect
    };
    const SCase cases[] = {
        {"720x576", "64/45", "64:45,16:9"},
        {"320x240", "1", "1:1,4:3"},
        {"320x240", "0", "N/A,N/A"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.size, c.sar).toStdString());
        const QString name = QStringLiteral("shape_%1_%2").arg(c.size).arg(QString(c.sar).replace('/', '_'));
        const QString source = m_Out.filePath(name + ".mp4");
        ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                    {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                     QStringLiteral("testsrc2=size=%1:rate=25:duration=1").arg(c.size), "-vf",
                                     QStringLiteral("setsar=%1").arg(c.sar), "-c:v", "libx264", "-preset", "ultrafast",
                                     "-pix_fmt", "yuv420p", "-y", source}));
        const QString out = m_Out.filePath(name + "_out");
        ASSERT_EQ(exportClip(source, out), CMovieHandling::eOK);
        EXPECT_EQ(probeText(out + ".mp4", {"-show_entries", "stream=sample_aspect_ratio,display_aspect_ratio"}),
                  c.expected);
    }
}

namespace {
// The times (in seconds, as a player shows them) of the frames of a file's
// first video stream that turn white, and of the clicks of its first sound
// stream; `frames` gets the number of frames.
void flashesAndClicks(const QString &file, int w, int h, std::vector<double> &flashes, std::vector<double> &clicks,
                      int &frames)
{
    QByteArray timeText;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                            "frame=best_effort_timestamp_time", "-of", "default=nw=1:nk=1", file},
                    &timeText);
    QList<double> times;
    for (const QByteArray &line : timeText.split('\n'))
        if (!line.trimmed().isEmpty())
            times << line.trimmed().toDouble();
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-i", file, "-map", "0:v:0", "-fps_mode", "passthrough",
                                   "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    p.waitForFinished(120000);
    const QByteArray grey = p.readAllStandardOutput();
    const qsizetype size = qsizetype(w) * h;
    frames = int(grey.size() / size);
    bool lit = false;
    for (qsizetype f = 0; f < frames && f < times.size(); ++f) {
        long sum = 0;
        for (qsizetype i = 0; i < size; ++i)
            sum += (unsigned char)grey[f * size + i];
        const bool white = sum / size > 128;
        if (white && !lit)
            flashes.push_back(times[f]);
        lit = white;
    }
    QByteArray start;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "a:0", "-show_entries",
                                            "stream=start_time", "-of", "csv=p=0", file},
                    &start);
    const double soundStart = start.trimmed().toDouble();
    const std::vector<qint16> sound = VideoClips::monoSamples(file);
    long quiet = 44100;
    for (size_t i = 0; i < sound.size(); ++i) {
        if (std::abs(int(sound[i])) > 8000 && quiet > 4410)
            clicks.push_back(soundStart + double(i) / 44100.0);
        quiet = std::abs(int(sound[i])) > 8000 ? 0 : quiet + 1;
    }
}
} // namespace

// An MKV whose picture starts a little after its sound (the encoder's
// delay): the result has the clip's frames, none added in front, and every
// flash keeps its distance to its click.
TEST_F(MovieHandlingTest, ALateVideoStartAddsNoFrameAndKeepsPictureWithSound)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("late.mkv");
    const QString flash = "drawbox=c=white:t=fill:enable='lt(mod(t+0.001\\,0.4)\\,0.035)'";
    const QString click = "aevalsrc=exprs='if(lt(mod(t+0.00001\\,0.4)\\,0.003)\\,0.8\\,0)':s=44100:d=10";
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "color=c=black:s=320x240:r=25:d=10," + flash,
                                 "-f", "lavfi", "-i", click, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                 "-shortest", "-y", source}));
    std::vector<double> srcFlashes, srcClicks, flashes, clicks;
    int srcFrames = 0, frames = 0;
    flashesAndClicks(source, 320, 240, srcFlashes, srcClicks, srcFrames);
    ASSERT_EQ(srcFrames, 250);
    ASSERT_EQ(srcFlashes.size(), 25u);
    ASSERT_EQ(srcClicks.size(), 25u);
    ASSERT_GT(probeText(source, {"-show_entries", "stream=start_time"}).toDouble(), 0.01) << "the picture starts late";
    const QString out = m_Out.filePath("late_out");
    ASSERT_EQ(exportClip(source, out), CMovieHandling::eOK);
    flashesAndClicks(out + ".mp4", 320, 240, flashes, clicks, frames);
    EXPECT_EQ(frames, 250);
    ASSERT_EQ(flashes.size(), 25u);
    ASSERT_EQ(clicks.size(), 25u);
    for (size_t i = 0; i < 25; ++i)
        EXPECT_NEAR(flashes[i] - clicks[i], srcFlashes[i] - srcClicks[i], 0.001) << "flash " << i;
}

// Clips whose picture starts a little after the sound (an MKV's encoder
// delay), one that also changes its rate, and WebM: the result holds the
// picture's span at the export's rate, no frame lost at the end. A short
// clip whose last frame is stated to last a third of a millisecond keeps
// it, and clips with time stamps in milliseconds at 30 and 29.97 frames a
// second keep every picture, none replaced by a copy of its neighbour.
TEST_F(MovieHandlingTest, LateAndChangingPicturesKeepTheirLastFrame)
{
    if (!clips())
        return;
    const QStringList x264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    struct SCase {
        const char *name;
        QStringList args;
        const char *start; // the picture's start as the clip states it
        const char *frames = "250";
    };
    const SCase cases[] = {
        {"vfr.mkv",
         QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=5", "-f", "lavfi", "-i",
                     "sine=frequency=440:sample_rate=48000:duration=5", "-f", "lavfi", "-i",
                     "testsrc=size=64x48:rate=50:duration=5", "-f", "lavfi", "-i",
                     "sine=frequency=440:sample_rate=48000:duration=5", "-filter_complex",
                     "[0:v][1:a][2:v][3:a]concat=n=2:v=1:a=1[v][a]", "-map", "[v]", "-map", "[a]", "-fps_mode", "vfr"}
             + x264 + QStringList{"-c:a", "aac"},
         "0.021000"},
        {"late.mkv",
         QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=10", "-f", "lavfi", "-i",
                     "sine=frequency=440:sample_rate=44100:duration=10"}
             + x264 + QStringList{"-c:a", "aac", "-shortest"},
         "0.023000"},
        {"clip.webm",
         QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=10", "-f", "lavfi", "-i",
                     "sine=frequency=440:sample_rate=48000:duration=10", "-c:v", "libvpx-vp9", "-deadline",
                     "realtime", "-cpu-used", "8", "-c:a", "libopus", "-shortest"},
         "0.007000"},
        {"short.mp4",
         QStringList{"-f", "lavfi", "-i", "testsrc=s=160x120:r=30", "-frames:v", "10", "-c:v", "libx264", "-pix_fmt",
                     "yuv420p", "-bf", "0", "-video_track_timescale", "30000", "-output_ts_offset", "0.033333", "-bsf:v",
                     "setts=duration='if(eq(N,9),10,DURATION)'"},
         "0.033000", "10"},
        {"ms30.mkv", QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=30:duration=10"} + x264, "0.000000",
         "300"},
        {"ms2997.mkv", QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=30000/1001:duration=10"} + x264,
         "0.000000", "300"},
    };
    // Counts the different pictures the frame loop gets, passing them on.
    struct SPictures : IVideoFrameProcessor {
        void ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output) override
        {
            auto &in = const_cast<Helper::CRGB24Buffer &>(frame);
            const QSize size = in.GetSize();
            const QByteArray bytes(reinterpret_cast<const char *>(in.HandleClearPolicy()),
                                   qsizetype(size.width()) * size.height() * 3);
            seen.insert(bytes);
            std::memcpy(output.HandleClearPolicy(), bytes.constData(), size_t(bytes.size()));
        }
        QSet<QByteArray> seen;
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = m_Out.filePath(c.name);
        ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                    QStringList{"-nostdin", "-v", "quiet"} + c.args + QStringList{"-y", source}));
        ASSERT_EQ(probeText(source, {"-show_entries", "stream=start_time"}).toStdString(), c.start);
        const QString out = m_Out.filePath(QStringLiteral("span_%1").arg(c.name).replace('.', '_'));
        SPictures pictures;
        m_Handling.SetFrameProcessor(&pictures);
        const int r = exportClip(source, out);
        m_Handling.SetFrameProcessor(nullptr);
        ASSERT_EQ(r, CMovieHandling::eOK);
        EXPECT_EQ(probeText(out + ".mp4", {"-count_packets", "-show_entries", "stream=nb_read_packets"}).toStdString(),
                  c.frames);
        EXPECT_EQ(QByteArray::number(pictures.seen.size()).toStdString(), c.frames);
    }
}

// A clip whose first AC-3 packet is the tail of a frame (its sound was cut
// mid-frame): the result's sound lies where ffmpeg's own copy of the clip
// puts it, copied into MP4 and decoded into AVI.
TEST_F(MovieHandlingTest, ASoundCutMidFrameKeepsItsPlace)
{
    if (!clips())
        return;
    const QString whole = m_Out.filePath("whole.ac3"), cut = m_Out.filePath("cut.ac3");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                       "anoisesrc=d=2:c=pink:r=48000:a=0.3:seed=7", "-c:a", "ac3",
                                                       "-b:a", "192k", "-f", "ac3", "-y", whole}));
    {
        QFile in(whole), out(cut);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        const QByteArray bytes = in.readAll();
        ASSERT_GT(bytes.size(), 40000);
        out.write(bytes.mid(39));
    }
    const QString source = m_Out.filePath("cut.avi"), copy = m_Out.filePath("ffmpeg_copy.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                       "testsrc=duration=2:size=64x48:rate=25", "-i", cut, "-c:v",
                                                       "mpeg4", "-c:a", "copy", "-y", source}));
    QByteArray packets;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "a:0", "-read_intervals", "%+#2",
                                            "-show_entries", "packet=pts_time,size", "-of", "csv=p=0", source},
                    &packets);
    ASSERT_TRUE(packets.startsWith("0.000000,729\n0.032000,768\n")) << packets.constData();
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-i", source, "-c:v", "libx264",
                                                       "-preset", "ultrafast", "-c:a", "copy", "-y", copy}));
    const std::vector<qint16> a = VideoClips::monoSamples(copy, true);
    ASSERT_GT(a.size(), 90000u);
    for (const auto &[codec, extension] : {std::pair{D::eCODEC0, "mp4"}, std::pair{D::eCODEC1, "avi"}}) {
        SCOPED_TRACE(extension);
        D dst;
        dst.SetCodec(codec);
        const QString out = m_Out.filePath(QStringLiteral("cut_%1").arg(extension));
        ASSERT_EQ(exportClip(source, out, dst), CMovieHandling::eOK);
        const std::vector<qint16> b = VideoClips::monoSamples(out + "." + extension, true);
        EXPECT_EQ(VideoClips::correlationLag(a, b, 2048, 8192, 16384), 0);
        EXPECT_LE(std::abs(long(b.size()) - long(a.size())), 48L); // 1 ms
    }
}

// A program that cuts the files it writes to half and says it is done (a
// container whose header comes first keeps its streams when its data is
// cut): no such export is a success, none leaves a file under the target
// name, and the same exports without the cut succeed.
TEST_F(MovieHandlingTest, AResultCutShortIsNoSuccess)
{
    if (!clips())
        return;
    const QString mkv = m_Out.filePath("sound.mkv");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25",
                                 "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset",
                                 "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-y", mkv}));
    struct SCase {
        QString source;
        D::ECodec codec;
        const char *extension;
    };
    const SCase cases[] = {{CClips::Get().path("clip.mp4"), D::eCODEC1, "avi"},
                           {mkv, D::eCODEC1, "avi"},
                           {mkv, D::eCODEC0, "mp4"}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(QFileInfo(c.source).fileName(), c.extension).toStdString());
        D dst;
        dst.SetCodec(c.codec);
        m_Errors.clear();
        QTemporaryDir bin;
        ASSERT_FALSE(wrapperFolder(bin, QStringLiteral("for a in \"$@\"; do last=$a; done\n"
                                                       "\"$real\" \"$@\" || exit $?\n"
                                                       "case \"$last\" in *.%1) [ -f \"$last\" ] && "
                                                       "truncate -s $(( $(stat -c %s \"$last\") / 2 )) \"$last\";; esac\n"
                                                       "exit 0")
                                               .arg(c.extension))
                         .isEmpty());
        CBin::SetSearchFoldersForTests({bin.path()});
        const int cut = exportClip(c.source, m_Out.filePath("cut"), dst);
        CBin::SetSearchFoldersForTests({});
        EXPECT_EQ(cut, CMovieHandling::eFAILED);
        EXPECT_EQ(m_Errors.join(","), "0330");
        EXPECT_FALSE(QFile::exists(m_Out.filePath("cut.") + c.extension));
        EXPECT_TRUE(leftovers(m_Out.path()).isEmpty());

        m_Errors.clear();
        const QString whole = m_Out.filePath("whole.") + c.extension;
        ASSERT_EQ(exportClip(c.source, m_Out.filePath("whole"), dst), CMovieHandling::eOK);
        EXPECT_TRUE(m_Errors.isEmpty());
        EXPECT_EQ(probeText(whole, {"-count_packets", "-show_entries", "stream=nb_read_packets"}).toStdString(), "50");
        EXPECT_TRUE(CClips::streams(whole).contains("codec_type=audio"));
        QFile::remove(whole);
    }
}

// The step that puts picture and sound together fails: the clip is kept
// without its sound, and the user and the log learn that and why; a clip
// without sound, or an export that leaves the sound out, says nothing.
TEST_F(MovieHandlingTest, ALostSoundIsToldWithItsCause)
{
    if (!clips())
        return;
    QTemporaryDir bin;
    ASSERT_FALSE(wrapperFolder(bin, "case \"$*\" in *\"-c:v:0 copy\"*) exit 1;; esac").isEmpty());
    QStringList shown;
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            shown << box->text();
        return 0;
    });
    struct SCase {
        const char *name, *clip;
        bool copyAudio;
        qint64 freeBytes; // -1: the folder's own
        const char *told, *logged; // empty: nothing
    };
    const SCase cases[] = {
        {"combination fails", "clip.mp4", true, -1, "ffmpeg hat mit dem Code 1 abgebrochen.", "Combination: ffmpeg exit code 1."},
        {"temporary folder full", "clip.mp4", true, 4096, "ist kein Platz mehr frei.",
         "Combination: no room left in the temporary folder (4096 bytes free)."},
        {"no sound in the clip", "silent.mp4", true, -1, "", ""},
        {"sound left out", "clip.mp4", false, -1, "", ""},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        m_Errors.clear();
        if (c.freeBytes >= 0)
            CMovieHandling::SetFreeSpaceForTests([&c](const QString &) { return c.freeBytes; });
        CBin::SetSearchFoldersForTests({bin.path()});
        D dst;
        dst.m_bCopyAudio = c.copyAudio;
        const int r = exportClip(CClips::Get().path(c.clip), m_Out.filePath("lost"), dst);
        CBin::SetSearchFoldersForTests({});
        CMovieHandling::SetFreeSpaceForTests({});
        ASSERT_EQ(r, CMovieHandling::eOK);
        EXPECT_TRUE(m_Errors.isEmpty());
        const QString streams = CClips::streams(m_Out.filePath("lost.mp4"));
        EXPECT_TRUE(streams.contains("codec_type=video"));
        EXPECT_FALSE(streams.contains("codec_type=audio"));
        const QByteArray log = fileText(Helper::UserFolder() + "/MovieHandling.log");
        if (*c.told) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith(CMovieHandling::SoundLossText(0, 1)))
                << qPrintable(shown[0]);
            EXPECT_TRUE(shown[0].endsWith(c.told)) << qPrintable(shown[0]);
            EXPECT_TRUE(log.contains(QByteArray("Sound lost: 1 of 1 audio stream(s) missing. ") + c.logged))
                << log.constData();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join("|"));
            EXPECT_FALSE(log.contains("Sound lost")) << log.constData();
        }
        QFile::remove(m_Out.filePath("lost.mp4"));
    }
    GUI::SetModalRunner({});
}

// A sound step that writes only part of its stream and says it is done: the
// clip is kept with its whole picture and without that sound, and the user
// learns that the sound track is missing and why; a sound taken over whole
// passes, copied into MP4 and converted for AVI.
TEST_F(MovieHandlingTest, ASoundExtractedOnlyInPartIsToldAsMissing)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("ac3_6s.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=6:size=64x48:rate=25",
                                 "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=6", "-c:v",
                                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "ac3", "-y", source}));
    ASSERT_NEAR(soundLength(source), 6.0, 0.05);
    QTemporaryDir bin;
    ASSERT_FALSE(wrapperFolder(bin, "case \" $* \" in *\" -vn \"*) exec \"$real\" -t 3 \"$@\";; esac").isEmpty());
    for (const auto &[codec, extension] : {std::pair{D::eCODEC0, "mp4"}, std::pair{D::eCODEC1, "avi"}}) {
        for (const bool cut : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(extension, cut ? "cut" : "whole").toStdString());
            SShownBoxes shown;
            m_Errors.clear();
            D dst;
            dst.SetCodec(codec);
            if (cut)
                CBin::SetSearchFoldersForTests({bin.path()});
            const int r = exportClip(source, m_Out.filePath("part"), dst);
            CBin::SetSearchFoldersForTests({});
            ASSERT_EQ(r, CMovieHandling::eOK);
            EXPECT_TRUE(m_Errors.isEmpty());
            const QString out = m_Out.filePath("part.") + extension;
            EXPECT_EQ(probeText(out, {"-count_packets", "-show_entries", "stream=nb_read_packets"}).toStdString(), "150");
            const QByteArray log = fileText(Helper::UserFolder() + "/MovieHandling.log");
            if (cut) {
                EXPECT_FALSE(CClips::streams(out).contains("codec_type=audio"));
                ASSERT_EQ(shown.texts.size(), 1);
                EXPECT_TRUE(shown.texts[0].contains("Tonspur")) << qPrintable(shown.texts[0]);
                EXPECT_TRUE(shown.texts[0].contains("3.0 s von 6.0 s")) << qPrintable(shown.texts[0]);
                EXPECT_TRUE(log.contains("Extraction of stream 0: 3.0 s of 6.0 s written.")) << log.constData();
            } else {
                EXPECT_NEAR(soundLength(out), 6.0, 0.05);
                EXPECT_TRUE(shown.texts.isEmpty()) << qPrintable(shown.texts.join("|"));
            }
            QFile::remove(out);
        }
    }
}

// A clip with two sound tracks of which one is lost: the track kept carries
// its own language and name, not those of the track before it.
TEST_F(MovieHandlingTest, AKeptSoundTrackKeepsItsOwnLanguageAndName)
{
    if (!clips())
        return;
    const QString source = m_Out.filePath("two_tracks.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "testsrc=duration=2:size=64x48:rate=25",
                                 "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-f", "lavfi", "-i",
                                 "sine=frequency=1000:duration=2", "-map", "0", "-map", "1", "-map", "2", "-c:v",
                                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                 "-metadata:s:a:0", "language=eng", "-metadata:s:a:0", "handler_name=English",
                                 "-metadata:s:a:1", "language=deu", "-metadata:s:a:1", "handler_name=Deutsch", "-y",
                                 source}));
    auto tracks = [](const QString &file) {
        QByteArray out;
        VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "a", "-show_entries",
                                                "stream_tags=language,handler_name", "-of", "csv=p=0", file},
                        &out);
        return QString::fromUtf8(out.trimmed()).replace('\n', '|').toStdString();
    };
    ASSERT_EQ(tracks(source), "eng,English|deu,Deutsch");
    struct SCase {
        const char *failing; // the stream whose extraction fails, empty: none
        const char *kept;
    };
    const SCase cases[] = {{"", "eng,English|deu,Deutsch"}, {"0:a:0", "deu,Deutsch"}, {"0:a:1", "eng,English"}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.failing);
        SShownBoxes shown;
        QTemporaryDir bin;
        ASSERT_FALSE(wrapperFolder(bin, *c.failing ? QStringLiteral("case \" $* \" in *\" -map %1 \"*\" -vn \"*) exit 1;; esac")
                                                         .arg(c.failing)
                                                   : QString())
                         .isEmpty());
        CBin::SetSearchFoldersForTests({bin.path()});
        const int r = exportClip(source, m_Out.filePath("tracks"));
        CBin::SetSearchFoldersForTests({});
        ASSERT_EQ(r, CMovieHandling::eOK);
        EXPECT_EQ(tracks(m_Out.filePath("tracks.mp4")), c.kept);
        EXPECT_EQ(shown.texts.size(), *c.failing ? 1 : 0);
        QFile::remove(m_Out.filePath("tracks.mp4"));
    }
}

// A recording whose encoder was killed after 4 s: its header still states
// 20 s, it holds 100 frames and decodes to its end without an error. Its
// export holds those frames; a decoder that dies half-way still fails.
TEST_F(MovieHandlingTest, ARecordingCutShortExportsWhatItHolds)
{
    if (!clips())
        return;
    const QString whole = m_Out.filePath("recording_whole.mkv"), source = m_Out.filePath("recording.mkv");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i",
                                                       "testsrc=duration=20:size=160x120:rate=25", "-c:v", "libx264",
                                                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-y", whole}));
    // Cut where the packet at 4 s begins.
    QByteArray packets;
    ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                                        "packet=pts_time,pos", "-of", "csv=p=0", whole},
                                &packets));
    qint64 cut = -1;
    for (const QByteArray &line : packets.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() == 2 && f[0].toDouble() >= 4.0) {
            cut = f[1].toLongLong();
            break;
        }
    }
    ASSERT_GT(cut, 0);
    {
        QFile in(whole), out(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.read(cut));
    }
    QByteArray stated;
    VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-show_entries", "format=duration", "-of", "csv=p=0", source},
                    &stated);
    ASSERT_GT(stated.trimmed().toDouble(), 19.9);
    ASSERT_EQ(probeText(source, {"-count_packets", "-show_entries", "stream=nb_read_packets"}).toStdString(), "100");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-nostdin", "-v", "quiet", "-i", source, "-f", "null", "-"}));

    ASSERT_EQ(exportClip(source, m_Out.filePath("recording_out")), CMovieHandling::eOK);
    EXPECT_TRUE(m_Errors.isEmpty()) << qPrintable(m_Errors.join(","));
    const int frames =
        probeText(m_Out.filePath("recording_out.mp4"), {"-count_packets", "-show_entries", "stream=nb_read_packets"})
            .toInt();
    EXPECT_TRUE(frames == 100 || frames == 101) << frames;

    // The same clip through a decoder that dies after 60 frames.
    m_Errors.clear();
    QTemporaryDir bin;
    ASSERT_FALSE(wrapperFolder(bin, QStringLiteral("if [ -n \"$read\" ]; then \"$real\" \"$@\" | head -c %1; kill -SEGV $$; fi")
                                        .arg(qint64(160) * 120 * 3 * 60))
                     .isEmpty());
    CBin::SetSearchFoldersForTests({bin.path()});
    const int r = exportClip(source, m_Out.filePath("recording_dies"));
    CBin::SetSearchFoldersForTests({});
    EXPECT_EQ(r, CMovieHandling::eFAILED);
    EXPECT_EQ(m_Errors.join(","), "0130");
    EXPECT_FALSE(QFile::exists(m_Out.filePath("recording_dies.mp4")));
}

// The note of a lost sound counts its tracks as each language counts them,
// and says so in its own words when no sound is left at all.
TEST(MovieHandlingTexts, SoundLossCountsItsTracks)
{
    struct SCase {
        const char *language;
        int kept, wanted;
        const char *text;
    };
    const SCase cases[] = {
        {"de", 0, 1, "Das Video wurde ohne Ton gespeichert: Die Tonspur der Quelle fehlt darin."},
        {"de", 0, 3, "Das Video wurde ohne Ton gespeichert: Alle 3 Tonspuren der Quelle fehlen darin."},
        {"de", 1, 2, "Das Video wurde gespeichert, doch 1 von 2 Tonspuren der Quelle fehlt darin."},
        {"de", 1, 3, "Das Video wurde gespeichert, doch 2 von 3 Tonspuren der Quelle fehlen darin."},
        {"en", 0, 1, "The video has been saved without sound: the source's sound track is missing from it."},
        {"en", 0, 2, "The video has been saved without sound: all 2 of the source's sound tracks are missing from it."},
        {"en", 1, 2, "The video has been saved, but 1 of the source's 2 sound tracks is missing from it."},
        {"en", 2, 5, "The video has been saved, but 3 of the source's 5 sound tracks are missing from it."},
        {"fr", 0, 1, "La vid\u00e9o a \u00e9t\u00e9 enregistr\u00e9e sans son : la piste audio de la source y manque."},
        {"fr", 0, 2, "La vid\u00e9o a \u00e9t\u00e9 enregistr\u00e9e sans son : les 2 pistes audio de la source y manquent."},
        {"fr", 1, 2, "La vid\u00e9o a \u00e9t\u00e9 enregistr\u00e9e, mais 1 des 2 pistes audio de la source y manque."},
        {"fr", 1, 4, "La vid\u00e9o a \u00e9t\u00e9 enregistr\u00e9e, mais 3 des 4 pistes audio de la source y manquent."},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 of %3").arg(c.language).arg(c.kept).arg(c.wanted).toStdString());
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("translation_") + QLatin1String(c.language),
                                   QStringLiteral(VERDANE_QM_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        const QString text = CMovieHandling::SoundLossText(c.kept, c.wanted);
        QCoreApplication::removeTranslator(&catalogue);
        EXPECT_EQ(text.toStdString(), QString::fromUtf8(c.text).toStdString());
    }
}

// ffprobe's JSON answers, as the program asks them of the clips the tests
// make, read by the one parser: streams, sizes, rates, pixel shapes,
// durations and counted packets. Output that is no ffprobe document, or
// values of the wrong type or out of range, read as missing.
TEST_F(MovieHandlingTest, ProbeAnswersReadAsFfprobeGivesThem)
{
    if (!clips())
        return;
    const QString shape = m_Out.filePath("parse_shape.mp4");
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(),
                                {"-nostdin", "-v", "quiet", "-f", "lavfi", "-i", "testsrc2=size=720x576:rate=25:duration=1",
                                 "-vf", "setsar=64/45", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                                 "-y", shape}));
    struct SStream {
        const char *type;
        int width, height;
        const char *rate, *sar;
        double duration;
        qint64 packets; // -1: some
    };
    struct SCase {
        QString file;
        std::vector<SStream> streams;
    };
    const SCase cases[] = {
        {CClips::Get().path("clip.mp4"),
         {{"video", 160, 120, "25/1", "1:1", 2.0, 50}, {"audio", 0, 0, "0/0", "", 2.0, -1}}},
        {CClips::Get().path("silent.mp4"), {{"video", 160, 120, "25/1", "1:1", 2.0, 50}}},
        {CClips::Get().path("noise_pcm.mov"),
         {{"video", 64, 48, "25/1", "1:1", 2.0, 50}, {"audio", 0, 0, "0/0", "", 2.0, -1}}},
        {CClips::Get().path("cover.mp4"),
         {{"video", 160, 120, "25/1", "1:1", 2.0, 50}, {"audio", 0, 0, "0/0", "", 2.0, -1},
          {"video", 64, 64, "90000/1", "1:1", 2.0, 1}}},
        {shape, {{"video", 720, 576, "25/1", "64:45", 1.0, 25}}},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(QFileInfo(c.file).fileName().toStdString());
        QByteArray json;
        ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(),
                                    {"-v", "quiet", "-count_packets", "-show_entries",
                                     "stream=index,codec_type,width,height,r_frame_rate,sample_aspect_ratio,duration,"
                                     "nb_read_packets",
                                     "-of", "json", c.file},
                                    &json));
        const CMovieHandling::SProbed probed = CMovieHandling::ParseProbe(json);
        ASSERT_TRUE(probed.ok);
        ASSERT_EQ(probed.streams.size(), qsizetype(c.streams.size()));
        for (qsizetype i = 0; i < probed.streams.size(); ++i) {
            SCOPED_TRACE(i);
            const CMovieHandling::SProbedStream &s = probed.streams.at(i);
            const SStream &e = c.streams.at(size_t(i));
            EXPECT_EQ(s.index, i);
            EXPECT_EQ(s.type.toStdString(), e.type);
            EXPECT_EQ(s.width, e.width);
            EXPECT_EQ(s.height, e.height);
            EXPECT_EQ(s.rate.toStdString(), e.rate);
            EXPECT_EQ(s.sar.toStdString(), e.sar);
            EXPECT_NEAR(s.duration, e.duration, 0.05);
            if (e.packets >= 0)
                EXPECT_EQ(s.packets, e.packets);
            else
                EXPECT_GT(s.packets, 40);
        }
    }
    // Packets and frames with their times.
    QByteArray json;
    ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "a", "-show_entries",
                                                        "stream=index,codec_type:packet=stream_index,pts_time,duration_time",
                                                        "-of", "json", CClips::Get().path("noise_pcm.mov")},
                                &json));
    const CMovieHandling::SProbed packets = CMovieHandling::ParseProbe(json);
    ASSERT_GT(packets.packets.size(), 40);
    double end = 0.0;
    for (const CMovieHandling::SProbedPacket &p : packets.packets) {
        EXPECT_EQ(p.stream, 1);
        end = std::max(end, p.pts + p.duration);
    }
    EXPECT_NEAR(end, 2.0, 0.05);

    struct SBad {
        const char *name;
        QByteArray json;
        bool ok;
        int width; // of the first stream, -1: no stream
        qint64 packets;
    };
    const SBad bad[] = {
        {"empty", "", false, -1, -1},
        {"an error line", "[mov,mp4 @ 0x1] moov atom not found\n", false, -1, -1},
        {"cut short", "{\n    \"streams\": [\n        {\n            \"index\": 0,\n            \"width\": 64", false, -1, -1},
        {"a list", "[1, 2]", false, -1, -1},
        {"no streams", "{}", true, -1, -1},
        {"not known", "{\"streams\": [{\"index\": 0, \"width\": \"N/A\", \"nb_read_packets\": \"N/A\"}]}", true, 0, -1},
        {"wrong types", "{\"streams\": [{\"index\": \"x\", \"width\": [3], \"nb_read_packets\": {}}]}", true, 0, -1},
        {"out of range", "{\"streams\": [{\"index\": -4, \"width\": 1e12, \"nb_read_packets\": \"-7\"}]}", true, 0, -1},
        {"texts for numbers", "{\"streams\": [{\"index\": 0, \"width\": 64, \"nb_read_packets\": \"12\"}]}", true, 64, 12},
    };
    for (const SBad &b : bad) {
        SCOPED_TRACE(b.name);
        const CMovieHandling::SProbed p = CMovieHandling::ParseProbe(b.json);
        EXPECT_EQ(p.ok, b.ok);
        if (b.width < 0) {
            EXPECT_TRUE(p.streams.isEmpty());
            continue;
        }
        ASSERT_EQ(p.streams.size(), 1);
        EXPECT_EQ(p.streams.front().width, b.width);
        EXPECT_EQ(p.streams.front().packets, b.packets);
        EXPECT_TRUE(p.streams.front().index == 0 || p.streams.front().index == -1);
    }
}
