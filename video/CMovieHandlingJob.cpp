// The job level of CMovieHandling: opening and running a job, the frame
// pipes and extraction, conversion, the frame loop, audio and metadata.
#include "video/CMovieHandling.h"
#include "video/VideoHelpers.h"
#include "video/VideoInternal.h"

#include "app/HDRProgressThread.h"
#include "app/HDRProgressWindow.h"
#include "helper/HelperFunctions.h"
#include "gui/GUIQueries.h"
#include "app/ProgressService.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

using namespace VideoInternal;

namespace {


// A frame size the pipes can carry: sides from 1 to 32767 and no more
// pixels than ffmpeg takes for one picture ((w + 128) x (h + 128) below
// INT_MAX / 8). A probe that states more is refused before any frame buffer
// is made, instead of buffers of gigabytes for a picture no pipe delivers.
bool pipeFrameSize(const QSize &size)
{
    if (size.width() < 1 || size.height() < 1 || size.width() > 32767 || size.height() > 32767)
        return false;
    return (qint64(size.width()) + 128) * (qint64(size.height()) + 128) < qint64(INT_MAX / 8);
}

std::function<qint64(const QString &)> g_FreeSpaceForTests;

qint64 freeBytes(const QString &folder)
{
    if (g_FreeSpaceForTests)
        return g_FreeSpaceForTests(folder);
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

// A folder with less room than this is taken as full when a program that
// wrote into it failed: its last write found no room.
constexpr qint64 kFullBelow = 1 << 20;

bool succeeded(int r)
{
    return r == CMovieHandling::eOK || r == CMovieHandling::eNOT_NECESSARY;
}

// Job-level checks shared by every stage.
bool stageValid(const MovieJob &job)
{
    if (!job.m_SrcDesc.IsValid())
        return false;
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        logLine(QLatin1String(kDstFailed));
        return false;
    }
    return true;
}

} // namespace

// ---- job --------------------------------------------------------------------------------------

void CMovieHandling::SetFreeSpaceForTests(std::function<qint64(const QString &)> freeBytes)
{
    g_FreeSpaceForTests = std::move(freeBytes);
}

MovieJob CMovieHandling::OpenJob(const SSrcDesc &src, const SDstDesc &dst)
{
    logLine(QStringLiteral("CMovieHandling::OpenJob()"));
    if (m_bJobOpen) {
        logLine(QStringLiteral("CMovieHandling::OpenJob() -> Job already open."));
        return MovieJob();
    }
    MovieJob job(src, dst);
    SetWorkFolder(job);
    RemoveIniFiles();
    RemoveTmpFiles();
    m_bJobOpen = true;
    return job;
}

void CMovieHandling::CloseJob()
{
    logLine(QStringLiteral("CMovieHandling::CloseJob()"));
    if (!m_bJobOpen)
        return;
    RemoveIniFiles();
    RemoveTmpFiles();
    m_bJobOpen = false;
}

void CMovieHandling::RemoveTmpFiles()
{
    logLine(QStringLiteral("CMovieHandling::RemoveTmpFiles()"));
    const QString folder = TempFolder();
    if (folder.isEmpty())
        return;
    Helper::RemoveFiles(QDir(folder), {TmpConvertedMovieName() + ".*", TmpVideoStreamName() + ".*",
                                       TmpAudioStreamName().arg(QStringLiteral("?")) + ".*",
                                       TmpRawMovieName() + ".*"});
}

float CMovieHandling::SrcDuration(const SSrcDesc &src)
{
    if (!src.IsValid())
        return -1.f;
    return GetDuration(SourceFile(src.m_strPath, false));
}

bool CMovieHandling::commitDestination(const QString &finished, const QString &destination)
{
    if (finished.isEmpty() || destination.isEmpty() || !Helper::FileNotEmpty(finished))
        return false;
    // rename(2) replaces the destination in one step: the old file stays
    // until the new one is complete.
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(destination).constData()) != 0) {
        logLine(QStringLiteral("CMovieHandling::commitDestination() -> rename failed: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

int CMovieHandling::ProcessJob(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::ProcessJob()"));
    logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Src: ") + job.m_SrcDesc.m_strPath);
    logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Dst: ") + job.m_DstDesc.m_strPath);
    m_strLastError.clear();
    if (!stageValid(job) || !m_bJobOpen) {
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Either job is invalid or not open."));
        return eFAILED;
    }
    if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1
        && !GUI::SecurityQuery(QApplication::activeWindow(), tr("Videobearbeitung"),
                               tr("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie "
                                  "wirklich fortfahren?"),
                               tr("Ja"), tr("Nein"), true, true))
        return eABORTED;

    Helper::StartLogging(QStringLiteral("MovieHandling"));
    Helper::DiableOSSleep();
    SetWorkFolder(job);
    RemoveIniFiles();
    RemoveTmpFiles();
    // Cleared before the first probe, so that a stop confirmed while the
    // source is probed ends the run too.
    m_bAbort = false;
    m_iFramesWritten = -1;
    m_GivenSounds.clear();
    m_CombinedSounds.clear();
    m_ExtractedSpans.clear();
    m_strSoundLossReason.clear();
    m_strSoundLossLog.clear();
    int result = eFAILED;
    int soundsKept = 0;
    bool stoppedWithResult = false;
    QString error;

    const QString source = SourceFile(job.m_SrcDesc.m_strPath, false);
    const int videoCount = CountStreams(source, 0);
    const int mainCount = CountStreams(source, 1);
    const int audioCount = CountStreams(source, 2);
    logLine(QStringLiteral("CMovieHandling::ProcessJob() -> video-stream(s): %1").arg(videoCount));
    logLine(QStringLiteral("CMovieHandling::ProcessJob() -> main-video-stream(s): %1").arg(mainCount));
    logLine(QStringLiteral("CMovieHandling::ProcessJob() -> audio-stream(s): %1").arg(audioCount));

    // The result is made under a temporary name in the destination folder,
    // so a folder that takes no file fails before any work.
    QTemporaryFile resultFile(job.m_DstDesc.GetFolder() + QLatin1Char('/') + m_strProgrammID
                              + QStringLiteral("_Tmp_Result_XXXXXX.") + DstExtension(job));
    resultFile.setAutoRemove(true);
    const bool destinationWritable = WorkFolder().isEmpty() ? false : resultFile.open();
    if (destinationWritable) {
        m_strResultTmp = resultFile.fileName();
        resultFile.close();
    }

    if (m_bAbort) {
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Aborted."));
        result = eABORTED;
    } else if (mainCount != 1) {
        error = QStringLiteral("0101");
    } else if (!Helper::IsInRange(audioCount, 0, 8)) {
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Only 0 - 8 audio streams are supported."));
        error = QStringLiteral("0201");
    } else if (!destinationWritable) {
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Destination folder is not writable."));
        error = QStringLiteral("0330");
    } else {
        const bool conversion = job.m_SrcDesc.NeedsConversion();
        m_pProgressThread = new HDRProgressThread(2 + (conversion ? 1 : 0) + (audioCount > 0 ? 1 : 0), 500);
        ProgressSetTitle(tr("MovieHandling Processing Video File"));
        if (conversion) {
            ProgressAddStep(39, 0);
            logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCONVERT' added."));
        }
        ProgressAddStep(42, 0);
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added."));
        ProgressAddStep(40, 0);
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOPROCESS' added."));
        if (audioCount > 0) {
            ProgressAddStep(41, 0);
            logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added."));
        }
        ProgressAddStep(43, 0);
        if (HDRProgressWindow *window = m_pProgressThread->window()) {
            if (QPushButton *stop = window->enableCancelButton(false))
                connect(stop, &QPushButton::clicked, this, &CMovieHandling::OnAbort, Qt::DirectConnection);
        }

        const int e = ConvertVideo(job);
        int v = eFAILED, a = eFAILED, m = eFAILED;
        if (e == eOK)
            RemoveIniFiles();
        if (succeeded(e))
            v = ProcessVideo(job);
        if (succeeded(v))
            a = ProcessAudio(job);
        if (succeeded(a))
            m = ProcessMetadata(job);

        delete m_pProgressThread;
        m_pProgressThread = nullptr;
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();

        if (m_bAbort) {
            logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Aborted."));
            result = eABORTED;
            // An abort during the audio stage still finishes the result; the
            // sound the stop cut off is missing from it, and the user is told.
            if (succeeded(m) && resultReadsBack(m_strResultTmp, &soundsKept)
                && commitDestination(m_strResultTmp, DstFile(job))) {
                stoppedWithResult = true;
                m_strSoundLossReason = tr("Die Videobearbeitung wurde vom Benutzer abgebrochen.");
                m_strSoundLossLog = QStringLiteral("Stopped by the user.");
            }
        } else if (!succeeded(e)) {
            error = QStringLiteral("0030");
        } else if (!succeeded(v)) {
            error = QStringLiteral("0130");
        } else if (!succeeded(a)) {
            error = QStringLiteral("0230");
        } else if (!succeeded(m)) {
            error = QStringLiteral("0330");
        } else if (!resultReadsBack(m_strResultTmp, &soundsKept)
                   || !commitDestination(m_strResultTmp, DstFile(job))) {
            // Done only once the result is whole: a stage whose program
            // failed unnoticed (a full disk, a muxer that stopped, a file
            // cut short) leaves a file that does not play or plays only in
            // part, and it never takes the destination's name.
            error = QStringLiteral("0330");
        } else {
            result = eOK;
        }
    }
    // The result is kept without the sound that could not be taken over,
    // but the user learns of it.
    const bool soundLost =
        (result == eOK || stoppedWithResult) && job.m_DstDesc.m_bCopyAudio && soundsKept < audioCount;
    if (soundLost)
        logLine(QStringLiteral("CMovieHandling::ProcessJob() -> Sound lost: %1 of %2 audio stream(s) missing.%3")
                    .arg(audioCount - soundsKept)
                    .arg(audioCount)
                    .arg(m_strSoundLossLog.isEmpty() ? QString() : QLatin1Char(' ') + m_strSoundLossLog));
    if (!error.isEmpty()) {
        result = eFAILED;
        ShowUnexpectedError(error);
    }
    if (!m_strResultTmp.isEmpty())
        QFile::remove(m_strResultTmp);
    m_strResultTmp.clear();
    RemoveIniFiles();
    RemoveTmpFiles();
    m_strWorkFolder.clear();
    Helper::RestoreOSSleepState();
    Helper::StopLogging(true);
    if (soundLost)
        reportSoundLoss(soundsKept, audioCount);
    return result;
}

void CMovieHandling::noteSoundLoss(const QString &step)
{
    // The first loss of a run explains it; what follows is its consequence.
    if (!m_strSoundLossLog.isEmpty())
        return;
    const QString folder = TempFolder();
    const qint64 room = freeBytes(folder);
    const QProcess *process = m_pFFmpeg->m_pProcess;
    if (room >= 0 && room < kFullBelow) {
        m_strSoundLossReason =
            tr("Im temporären Ordner %1 ist kein Platz mehr frei.").arg(QDir::toNativeSeparators(folder));
        m_strSoundLossLog =
            QStringLiteral("%1: no room left in the temporary folder (%2 bytes free).").arg(step).arg(room);
    } else if (process->error() == QProcess::FailedToStart || process->exitStatus() != QProcess::NormalExit) {
        m_strSoundLossReason = tr("ffmpeg wurde nicht regulär beendet.");
        m_strSoundLossLog = QStringLiteral("%1: ffmpeg did not end normally.").arg(step);
    } else {
        m_strSoundLossReason = tr("ffmpeg hat mit dem Code %1 abgebrochen.").arg(process->exitCode());
        m_strSoundLossLog = QStringLiteral("%1: ffmpeg exit code %2.").arg(step).arg(process->exitCode());
    }
}

QString CMovieHandling::SoundLossText(int kept, int wanted)
{
    if (kept <= 0)
        return tr("Das Video wurde ohne Ton gespeichert: Die %n Tonspuren der Quelle fehlen darin.", nullptr, wanted);
    return tr("Das Video wurde gespeichert, doch %n von %1 Tonspuren der Quelle fehlen darin.", nullptr, wanted - kept)
        .arg(wanted);
}

void CMovieHandling::reportSoundLoss(int kept, int wanted)
{
    QString text = SoundLossText(kept, wanted);
    if (!m_strSoundLossReason.isEmpty())
        text += QStringLiteral("\n\n") + m_strSoundLossReason;
    GUI::Information(QApplication::activeWindow(), tr("Videobearbeitung"), text, tr("Ok"), true, false);
}

// ---- pipes and extraction ----------------------------------------------------------------------

namespace {
// A frame pipe's capacity in bytes. A frame of a few megabytes then crosses
// in a few large steps instead of dozens of 64 KiB ones, each a pair of
// wake-ups, and the decoder gets the next frame's first part ahead while the
// frame before is being processed. 1 MiB is the most an unprivileged process
// may ask for by default; a refusal leaves the system's size.
constexpr int kPipeBytes = 1 << 20;

// Writing into a pipe whose reader has gone must fail with EPIPE, not end
// the program (the encoder may stop taking frames).
void ignoreBrokenPipes()
{
    struct sigaction current {};
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, nullptr);
    }
}

CFramePipe *startPipe(QObject *parent, const QString &program, const QStringList &args, bool reading)
{
    // The pipe is the program's own, not the process object's: its frames
    // then cross it once, straight from and into the frame buffers. Both
    // ends close on exec; the child's end becomes its standard output
    // (reading) or input (writing) just before the program starts.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return nullptr;
    const int childEnd = reading ? fds[1] : fds[0];
    const int ownEnd = reading ? fds[0] : fds[1];
    // Our end waits with poll, so that a stalled program or a stop is seen.
    (void)::fcntl(ownEnd, F_SETFL, ::fcntl(ownEnd, F_GETFL) | O_NONBLOCK);
    if (!reading)
        ignoreBrokenPipes();
    auto *process = new CFramePipe(parent);
    process->setChildProcessModifier([childEnd, reading] {
        const int target = reading ? STDOUT_FILENO : STDIN_FILENO;
        if (::dup2(childEnd, target) < 0)
            ::_exit(127);
        (void)::fcntl(target, F_SETPIPE_SZ, kPipeBytes);
    });
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    std::printf("CMovieHandling::OpenPipe() -> %s %s\n", qPrintable(program), qPrintable(args.join(QLatin1Char(' '))));
    process->start(program, args, QIODevice::ReadOnly);
    const bool started = process->waitForStarted(30000);
    ::close(childEnd);
    if (!started) {
        ::close(ownEnd);
        delete process;
        return nullptr;
    }
    process->SetEnd(ownEnd);
    return process;
}
} // namespace

CFramePipe *CMovieHandling::OpenReadPipe(const MovieJob &job, const QString &rate, bool setRate)
{
    if (rate.isEmpty() || !m_pFFmpeg->Exists())
        return nullptr;
    QStringList args{"-threads", threads(), "-v", "quiet", "-i", SourceFile(job.m_SrcDesc.m_strPath, true),
                     "-f", "image2pipe"};
    // The frames at the rate the export writes, chosen by time stamp (an
    // output "-r" counts frames and lets a clip of changing rate drift from
    // its sound), in the stream's own matrix and range, which ffmpeg would
    // otherwise guess (BT.601 for an untagged HD stream). `setRate` no
    // longer changes the command: the rate applies to every clip.
    // The frames come at the size the frame loop reads them by, whatever the
    // stream's pictures are: every read is then one whole frame, also when
    // the probe misjudged the size. The rate filter alone makes the rate
    // constant; the muxer's own constant-rate timing would add copies of the
    // first frame to fill the time before a late video start.
    (void)setRate;
    const QString readVideo = SourceFile(job.m_SrcDesc.m_strPath, true);
    args << ReadColourArgs(GetColour(readVideo), GetResolution(readVideo), rate);
    args << "-fps_mode" << "passthrough";
    args << "-vcodec" << "rawvideo" << "-pix_fmt" << "rgb24" << "-";
    CFramePipe *pipe = startPipe(this, m_pFFmpeg->GetPath(), args, true);
    logLine(QStringLiteral("CMovieHandling::OpenReadPipe(): %1").arg((quintptr)pipe));
    return pipe;
}

CFramePipe *CMovieHandling::OpenWritePipe(const MovieJob &job, const QString &rate)
{
    const QSize size = DstResolution(job);
    const QString out = TmpVideoStreamFile(job);
    if (rate.isEmpty() || !m_pFFmpeg->Exists() || size.width() < 1 || size.height() < 1 || out.isEmpty())
        return nullptr;
    QStringList args{"-threads", threads(), "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24",
                     "-s", SizeArg(size), "-r", rate, "-i", "-"};
    if (!SetWriteParam(args, job))
        return nullptr;
    // A YCbCr result is converted with the source's matrix and range and
    // tagged with the source's colour, so that a player shows it as it shows
    // the source; ffmpeg would convert with BT.601 and tag nothing. RGBA
    // frames have no matrix.
    if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC0)
        args << WriteColourArgs(GetColour(SourceFile(job.m_SrcDesc.m_strPath, true)));
    // The frames carry no pixel shape: a clip of non-square pixels keeps
    // the shape it is shown in, whatever size the result has.
    const QString aspect = GetDisplayAspect(SourceFile(job.m_SrcDesc.m_strPath, true));
    if (!aspect.isEmpty())
        args << "-aspect" << aspect;
    args << "-an" << "-y" << out;
    CFramePipe *pipe = startPipe(this, m_pFFmpeg->GetPath(), args, false);
    logLine(QStringLiteral("CMovieHandling::OpenWritePipe(): %1").arg((quintptr)pipe));
    return pipe;
}

bool CMovieHandling::SetWriteParam(QStringList &args, const MovieJob &job)
{
    const int q = job.m_DstDesc.GetQualityParameter();
    logLine(QStringLiteral("CMovieHandling::SetWriteParam() -> Codec: %1   Quality parameter: %2")
                .arg((int)job.m_DstDesc.m_eCodec)
                .arg(q));
    switch (job.m_DstDesc.m_eCodec) {
    case SDstDesc::eCODEC0:
        if (q < 0)
            return false;
        args << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-crf" << QString::number(q);
        return true;
    case SDstDesc::eCODEC1:
        args << "-c:v" << "rawvideo" << "-pix_fmt" << "rgba";
        return true;
    }
    return false;
}

QSize CMovieHandling::DstResolution(const MovieJob &job)
{
    if (!job.m_SrcDesc.IsValid())
        return QSize(-1, -1);
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        logLine(QLatin1String(kDstFailed));
        return QSize(-1, -1);
    }
    const QSize r = job.m_DstDesc.m_iResolution;
    if (r.width() > 0 && r.height() > 0)
        return r;
    return GetResolution(SourceFile(job.m_SrcDesc.m_strPath, true));
}

void CFramePipe::CloseEnd()
{
    if (m_iEnd >= 0)
        ::close(m_iEnd);
    m_iEnd = -1;
}

namespace {
// Waits up to 100 ms until the pipe's end can be read (POLLIN) or written
// (POLLOUT); a closed other end counts as ready, so that read and write
// report it.
void waitForPipe(int fd, short events)
{
    pollfd p{fd, events, 0};
    (void)::poll(&p, 1, 100);
}
} // namespace

qint64 CMovieHandling::ReadFromPipe(unsigned char *data, qint64 length, CFramePipe *pipe)
{
    if (!data || !pipe || pipe->End() < 0 || length <= 0)
        return 0;
    qint64 got = 0;
    qint64 lastData = nowMs();
    while (got < length) {
        const ssize_t n = ::read(pipe->End(), data + got, std::size_t(length - got));
        if (n > 0) {
            got += n;
            lastData = nowMs();
            continue;
        }
        if (n == 0)
            break; // the end of the stream: the program closed its output
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        if (m_bAbort || nowMs() - lastData > kStallMs)
            break;
        waitForPipe(pipe->End(), POLLIN);
    }
    return got;
}

qint64 CMovieHandling::WriteToPipe(const unsigned char *data, qint64 length, CFramePipe *pipe)
{
    if (!data || !pipe || pipe->End() < 0 || length <= 0 || pipe->state() != QProcess::Running)
        return 0;
    // The whole frame goes into the pipe before the call returns, as a
    // blocking write would: the encoder then encodes it while the next one
    // is being processed, and nothing of it waits in a buffer of ours.
    qint64 put = 0;
    qint64 lastProgress = nowMs();
    while (put < length) {
        const ssize_t n = ::write(pipe->End(), data + put, std::size_t(length - put));
        if (n > 0) {
            put += n;
            lastProgress = nowMs();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            break; // EPIPE: the encoder has stopped reading
        if (m_bAbort || nowMs() - lastProgress > kStallMs || pipe->state() != QProcess::Running)
            break;
        waitForPipe(pipe->End(), POLLOUT);
    }
    return put;
}

bool CMovieHandling::closePipe(CFramePipe *&pipe, bool kill)
{
    if (!pipe)
        return false;
    bool ended = false;
    if (kill) {
        pipe->CloseEnd();
        pipe->kill();
        pipe->waitForFinished(5000);
    } else {
        // The end of the input: an encoder finishes its file; a decoder whose
        // stream has ended is ending.
        pipe->CloseEnd();
        pipe->waitForFinished(kStallMs);
        if (pipe->state() != QProcess::NotRunning) {
            pipe->kill();
            pipe->waitForFinished(5000);
        } else {
            ended = pipe->exitStatus() == QProcess::NormalExit && pipe->exitCode() == 0;
            if (!ended)
                logLine(pipe->exitStatus() == QProcess::NormalExit
                            ? QStringLiteral("CMovieHandling::closePipe() -> %1 ended with exit code %2.")
                                  .arg(pipe->program())
                                  .arg(pipe->exitCode())
                            : QStringLiteral("CMovieHandling::closePipe() -> %1 crashed.").arg(pipe->program()));
        }
    }
    delete pipe;
    pipe = nullptr;
    return ended;
}

namespace {
// What the sound spans are read from: each sound stream and its packets.
const QStringList kSoundSpanEntries{"-select_streams", "a", "-show_entries",
                                    "stream=index,codec_type:packet=stream_index,pts_time,duration_time"};
} // namespace

QList<QList<CMovieHandling::SSoundSpan>> CMovieHandling::soundSpans(const QStringList &files)
{
    QList<QStringList> argLists;
    for (qsizetype i = 0; i < files.size(); ++i)
        argLists << kSoundSpanEntries;
    QList<QList<SSoundSpan>> spans;
    for (const SProbed &probed : probeJson(argLists, files))
        spans << parseSoundSpans(probed);
    return spans;
}

QList<CMovieHandling::SSoundSpan> CMovieHandling::parseSoundSpans(const SProbed &probed)
{
    struct SRange {
        double start = 1e300, end = -1e300, frame = 0.0;
    };
    QHash<int, SRange> ranges;
    for (const SProbedPacket &packet : probed.packets) {
        if (packet.stream < 0 || !std::isfinite(packet.pts))
            continue;
        SRange &r = ranges[packet.stream];
        const double d = std::isfinite(packet.duration) && packet.duration > 0.0 ? packet.duration : 0.0;
        r.start = std::min(r.start, packet.pts);
        r.end = std::max(r.end, packet.pts + d);
        r.frame = std::max(r.frame, d);
    }
    QList<SSoundSpan> spans;
    for (const SProbedStream &stream : probed.streams) {
        if (stream.type != QLatin1String("audio"))
            continue;
        SSoundSpan span;
        const auto it = ranges.constFind(stream.index);
        if (it != ranges.constEnd() && it->end > -1e299) {
            // What a player plays: a lead-in before 0 is cut by the edit list.
            span.length = std::max(0.0, it->end - std::max(it->start, 0.0));
            span.frame = it->frame;
        } else {
            span.length = 0.0;
        }
        spans << span;
    }
    return spans;
}

bool CMovieHandling::resultReadsBack(const QString &file, int *soundStreams)
{
    if (soundStreams)
        *soundStreams = 0;
    if (!Helper::FileNotEmpty(file) || !m_pFFprobe->Exists())
        return false;
    // One run for all of it: the streams with their sizes and counted
    // packets, and the sound packets' times.
    const SProbed probed =
        probeJson({{"-count_packets", "-show_entries",
                    "stream=index,codec_type,width,height,nb_read_packets:packet=stream_index,pts_time,duration_time"}},
                  {file})
            .value(0);
    if (!probed.ok)
        return false;
    QString type;
    int width = 0, height = 0;
    qint64 packets = -1;
    for (const SProbedStream &stream : probed.streams) {
        if (stream.type == QLatin1String("video")) {
            type = stream.type;
            width = stream.width;
            height = stream.height;
            packets = stream.packets;
            break;
        }
    }
    if (type != QLatin1String("video") || width <= 0 || height <= 0) {
        logLine(QStringLiteral("CMovieHandling::resultReadsBack() -> No readable video stream."));
        return false;
    }
    logLine(QStringLiteral("CMovieHandling::resultReadsBack() -> Video stream %1x%2, %3 packet(s) of %4 frame(s) written.")
                .arg(width)
                .arg(height)
                .arg(packets)
                .arg(m_iFramesWritten));
    if (m_iFramesWritten >= 0 && std::abs(packets - m_iFramesWritten) > 1) {
        logLine(QStringLiteral("CMovieHandling::resultReadsBack() -> The video stream is cut short."));
        return false;
    }
    const QList<SSoundSpan> sounds = parseSoundSpans(probed);
    if (soundStreams)
        *soundStreams = int(sounds.size());
    if (sounds.size() != m_GivenSounds.size()) {
        logLine(QStringLiteral("CMovieHandling::resultReadsBack() -> %1 sound stream(s), %2 given.")
                    .arg(sounds.size())
                    .arg(m_GivenSounds.size()));
        return false;
    }
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const SGivenSound &given = m_GivenSounds.at(i);
        if (given.length < 0.0)
            continue; // a given file whose length could not be read
        // Within one sound frame of the given file's length, less the lead
        // cut off before the picture's start, plus a delay put in front.
        const double slack = std::max(given.frame, sounds.at(i).frame) + 0.001;
        const double shortest = given.length - std::max(0.0, -given.shift) - slack;
        const double longest = given.length + std::max(0.0, given.shift) + slack;
        logLine(QStringLiteral("CMovieHandling::resultReadsBack() -> Sound stream %1: %2 s of %3 s given.")
                    .arg(i)
                    .arg(sounds.at(i).length, 0, 'f', 6)
                    .arg(given.length, 0, 'f', 6));
        if (sounds.at(i).length < shortest || sounds.at(i).length > longest) {
            logLine(QStringLiteral("CMovieHandling::resultReadsBack() -> Sound stream %1 is not whole.").arg(i));
            return false;
        }
    }
    return true;
}

QString CMovieHandling::ExtractFrame(const QString &file, const QString &suffix, int positionMs, int maxReductionMs,
                                     bool accurateSeek, const QSize &size)
{
    return ExtractFrames(file, suffix, {positionMs}, maxReductionMs, accurateSeek, size).value(0);
}

QStringList CMovieHandling::ExtractFrames(const QString &file, const QString &suffix, const QList<int> &positionsMs,
                                          int maxReductionMs, bool accurateSeek, const QSize &size)
{
    // One extraction: the position it tries next, how far it may step back
    // and has stepped back, its tries and its file once it has one.
    struct SFrame {
        int p = 0;
        int R = 0;
        int off = 0;
        bool pending = true;
        QString image;
    };
    QList<SFrame> frames;
    for (int positionMs : positionsMs) {
        SFrame f;
        f.p = positionMs > 0 ? positionMs : 0;
        f.R = maxReductionMs < f.p ? maxReductionMs : f.p;
        logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> At position: %1 ms - Max TimeReduction: %2 ms").arg(f.p).arg(f.R));
        frames << f;
    }
    QStringList results;
    for (int i = 0; i < frames.size(); ++i)
        results << QString();
    static const QStringList imageSuffixes{"jpg", "png", "bmp", "tif"};
    // A negative step back bound is negative for every position.
    if (frames.isEmpty() || !Helper::FileExists(file) || !imageSuffixes.contains(suffix) || maxReductionMs < 0
        || TempFolder().isEmpty())
        return results;
    const int D = Helper::Round(GetDuration(file) * 1000.f);
    if (D <= 0)
        return results;
    const SColour colour = GetColour(file);
    // Beside the first file each extraction has a file of its own; those of
    // an earlier call go first.
    if (frames.size() > 1)
        Helper::RemoveFiles(QDir(TempFolder()), {TmpMovieImageName() + QStringLiteral("_*.") + suffix});
    for (int attempt = 0; attempt < 3; ++attempt) {
        QList<int> round;
        QList<QStringList> argLists;
        for (int i = 0; i < frames.size(); ++i) {
            SFrame &f = frames[i];
            if (!f.pending)
                continue;
            f.p -= f.off;
            if (f.p < 0) {
                f.pending = false;
                continue;
            }
            f.image = TempFolder() + QLatin1Char('/') + TmpMovieImageName()
                      + (i == 0 ? QString() : QStringLiteral("_%1").arg(i)) + QLatin1Char('.') + suffix;
            Helper::RemoveFile(f.image);
            QStringList args{"-threads", accurateSeek ? QStringLiteral("1") : threads(),
                             accurateSeek ? "-accurate_seek" : "-noaccurate_seek", "-ss", Helper::FormatTime(f.p), "-i",
                             file, "-frames:v", "1"};
            if (size.width() >= 1 && size.height() >= 1)
                logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> Resize -> w: %1 - h: %2").arg(size.width()).arg(size.height()));
            // The picture the user tunes on has the colours the export reads.
            args << ReadColourArgs(colour, size);
            args << "-q:v" << "2" << "-y" << f.image;
            round << i;
            argLists << args;
        }
        if (round.isEmpty())
            break;
        if (!m_pFFmpeg->IsAvailable() || !m_pFFmpeg->Exists())
            return results;
        if (round.size() == 1) {
            if (!m_pFFmpeg->Start(argLists.front(), true, false))
                return results;
        } else {
            m_pFFmpeg->Kill();
            runSideBySide(m_pFFmpeg->GetPath(), m_pFFmpeg->GetFileName(), argLists,
                          std::clamp(QThread::idealThreadCount(), 2, 8));
        }
        for (int i : round) {
            SFrame &f = frames[i];
            if (Helper::FileNotEmpty(f.image)) {
                logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image has been extracted.").arg(attempt));
                results[i] = f.image;
                f.pending = false;
                continue;
            }
            logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image couldn't be extracted.").arg(attempt));
            if (f.R <= 0 || f.off > f.R) {
                logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction has been aborted."));
                f.pending = false;
                continue;
            }
            f.off += 500;
            logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> Time reduced: %1 ms").arg(f.off));
            if (!(f.p > 0.9 * D)) {
                logLine(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction at position %1 of %2 ms Doesn't work "
                                       "-> Stop immediately.")
                            .arg(f.p)
                            .arg(D));
                f.pending = false;
            }
        }
    }
    return results;
}

QString CMovieHandling::ExtractSrcFrame(const SSrcDesc &src, const QString &suffix, int positionMs,
                                        int maxReductionMs, bool accurateSeek, const QSize &size)
{
    return ExtractSrcFrames(src, suffix, {positionMs}, maxReductionMs, accurateSeek, size).value(0);
}

QStringList CMovieHandling::ExtractSrcFrames(const SSrcDesc &src, const QString &suffix, const QList<int> &positionsMs,
                                             int maxReductionMs, bool accurateSeek, const QSize &size)
{
    logLine(QStringLiteral("CMovieHandling::ExtractSrcFrame()"));
    if (!src.IsValid() || !m_bJobOpen) {
        logLine(QStringLiteral("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."));
        QStringList none;
        for (int i = 0; i < positionsMs.size(); ++i)
            none << QString();
        return none;
    }
    Helper::DiableOSSleep();
    const QStringList result =
        ExtractFrames(SourceFile(src.m_strPath, false), suffix, positionsMs, maxReductionMs, accurateSeek, size);
    Helper::RestoreOSSleepState();
    return result;
}

// ---- conversion and frame loop -------------------------------------------------------------------

void CMovieHandling::SetConvertParam(QStringList &args, const MovieJob &job)
{
    switch (job.m_DstDesc.m_eQuality) {
    case SDstDesc::eLOWEST:
        logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset fast / Profile baseline."));
        args << "-vcodec" << "libx264" << "-preset" << "fast" << "-profile:v" << "baseline" << "-acodec" << "aac"
             << "-b:a" << "96k";
        break;
    case SDstDesc::eLOW:
    case SDstDesc::eNORMAL:
        logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset medium / Profile main."));
        args << "-vcodec" << "libx264" << "-preset" << "medium" << "-profile:v" << "main" << "-acodec" << "aac"
             << "-b:a" << "128k";
        break;
    case SDstDesc::eBETTER:
    case SDstDesc::eBEST:
        logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset slow / Profile high."));
        args << "-vcodec" << "libx264" << "-preset" << "slow" << "-profile:v" << "high" << "-acodec" << "aac"
             << "-b:a" << "192k";
        break;
    }
}

int CMovieHandling::ConvertVideo(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::ConvertVideo()"));
    int result = eFAILED;
    if (!stageValid(job)) {
        logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Ret: %1").arg(result));
        return result;
    }
    if (!job.m_SrcDesc.NeedsConversion()) {
        logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Not necessary."));
        logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Ret: %1").arg(eNOT_NECESSARY));
        return eNOT_NECESSARY;
    }
    logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Converting..."));
    if (m_pProgressThread) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Converting)"));
        ProgressSetValue(39, 0.f);
    }
    const QString input = SourceFile(job.m_SrcDesc.m_strPath, false);
    const float duration = GetDuration(input);
    const QString rate = GetFrameRate(input, true);
    const QString output = ConvertedMovieFile();
    logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RateToFloat(rate)));
    if (Helper::FileExists(input) && duration > 0.f && !rate.isEmpty() && !output.isEmpty()) {
        const int expected = Helper::Round(RateToFloat(rate) * duration);
        QStringList args{"-threads", threads(), "-loglevel", "repeat", "-i", input, "-r", rate};
        SetConvertParam(args, job);
        args << "-y" << output;
        if (m_pFFmpeg->Start(args, false, true)) {
            qint64 lastFrameTime = nowMs();
            int lastFrame = -1;
            while (!m_bAbort) {
                if (!m_pFFmpeg->IsRunning())
                    break;
                if (m_pFFmpeg->m_iFrame != lastFrame) {
                    lastFrame = m_pFFmpeg->m_iFrame;
                    lastFrameTime = nowMs();
                } else if (nowMs() - lastFrameTime > CBin::kIdleMs) {
                    logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> ffmpeg stalled -> Killed."));
                    m_pFFmpeg->Kill();
                    break;
                }
                if (expected > 0 && m_pProgressThread)
                    ProgressSetValue(39, (float)std::max(m_pFFmpeg->m_iFrame, 0) / (float)expected);
                Helper::SleepAndProcessEvents(100, true);
            }
            if (m_pProgressThread)
                ProgressSetValue(39, 1.f);
            // A conversion that failed leaves no usable movie: the frame loop
            // would otherwise read a broken file.
            if (!m_pFFmpeg->m_bSucceeded)
                Helper::RemoveFile(output);
            result = m_pFFmpeg->m_bSucceeded && Helper::FileNotEmpty(output) ? eOK : eFAILED;
            if (m_bAbort) {
                logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Aborted."));
                result = eABORTED;
            }
        }
    }
    logLine(QStringLiteral("CMovieHandling::ConvertVideo() -> Ret: %1").arg(result));
    return result;
}

int CMovieHandling::ProcessVideo(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::ProcessVideo()"));
    auto finish = [](int r) {
        logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Ret: %1").arg(r));
        return r;
    };
    if (!stageValid(job))
        return finish(eFAILED);
    if (m_pProgressThread) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Video)"));
        ProgressSetValue(42, 0.f);
        ProgressSetValue(40, 0.f);
    }
    const QString readVideo = SourceFile(job.m_SrcDesc.m_strPath, true);
    const QString rate = GetFrameRate(readVideo, true);
    logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RateToFloat(rate)));
    const bool changed = rate != GetFrameRate(readVideo, false);
    const int count = changed ? Helper::Round(GetDuration(readVideo) * RateToFloat(rate)) : GetNumFrames(readVideo);
    if (m_pProgressThread)
        ProgressSetValue(42, 1.f);
    const QSize srcSize = GetResolution(readVideo);
    const QSize dstSize = DstResolution(job);
    if (count < 1 || !pipeFrameSize(srcSize) || !pipeFrameSize(dstSize))
        return finish(eFAILED);

    Helper::CRGB24Buffer srcFrame, dstFrame;
    try {
        srcFrame.Create(srcSize, Helper::CGrowingBufferBase::eCP_ON_CREATE);
        dstFrame.Create(dstSize, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    } catch (...) {
        return finish(eFAILED);
    }
    const qint64 srcBytes = (qint64)srcSize.width() * srcSize.height() * 3;
    const qint64 dstBytes = (qint64)dstSize.width() * dstSize.height() * 3;
    logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Src frames Resolution: %1x%2   Size: %3 MB.")
                .arg(srcSize.width())
                .arg(srcSize.height())
                .arg(Helper::RoundToDecimals((float)srcBytes / 1048576.f, 1)));
    logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Dst frames Resolution: %1x%2   Size: %3 MB.")
                .arg(dstSize.width())
                .arg(dstSize.height())
                .arg(Helper::RoundToDecimals((float)dstBytes / 1048576.f, 1)));

    CFramePipe *readPipe = OpenReadPipe(job, rate, changed);
    CFramePipe *writePipe = readPipe ? OpenWritePipe(job, rate) : nullptr;
    int written = 0;
    // Whether the loop ended because the decoder's stream ended (not by a
    // short write or a stop): the decoder has then finished by itself.
    bool streamEnded = false;
    if (readPipe && writePipe && !m_bAbort) {
        unsigned char *in = srcFrame.HandleClearPolicy();
        unsigned char *out = dstFrame.HandleClearPolicy();
        for (;;) {
            const qint64 got = ReadFromPipe(in, srcBytes, readPipe);
            bool last = false;
            if (got < srcBytes) {
                logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Read aborted -> (%1 bytes of %2 bytes)")
                            .arg(got)
                            .arg(srcBytes));
                logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> errno: %1\n").arg(errno));
                last = true;
                streamEnded = true;
            } else {
                if (m_pFrameProcessor) {
                    m_pFrameProcessor->ProcessVideoFrame(srcFrame, dstFrame);
                } else {
                    // Without processing the frame passes through, its
                    // top-left part when the destination is smaller.
                    const int rows = std::min(srcSize.height(), dstSize.height());
                    const int cols = std::min(srcSize.width(), dstSize.width());
                    for (int y = 0; y < rows; ++y)
                        std::memcpy(out + (qint64)y * dstSize.width() * 3, in + (qint64)y * srcSize.width() * 3,
                                    (size_t)cols * 3);
                }
                const qint64 put = WriteToPipe(out, dstBytes, writePipe);
                if (put == dstBytes) {
                    ++written;
                    if (m_pProgressThread)
                        ProgressSetValue(40, (float)written / (float)count);
                } else {
                    logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> write aborted -> (%1 bytes of %2 bytes)")
                                .arg(put)
                                .arg(dstBytes));
                    logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> errno: %1\n").arg(errno));
                    last = true;
                }
            }
            Helper::ProcessPendingEvents();
            if (last || m_bAbort)
                break;
        }
    }
    if (readPipe && writePipe)
        logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Frames processed: %1").arg(written));
    m_iFramesWritten = written;
    // A decoder that died half-way ends the stream early, as the clip's end
    // does: only its exit status tells the two apart.
    const bool decoderEnded = closePipe(readPipe, !streamEnded || m_bAbort);
    const bool encoderEnded = closePipe(writePipe, m_bAbort);
    srcFrame.Destroy();
    dstFrame.Destroy();
    int result;
    if (m_bAbort) {
        logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> Aborted."));
        result = eFAILED;
    } else {
        // The bar is set by what the probe states (the duration at the rate,
        // else the stream's frame count): a count read from a program's
        // progress lines can come out far too low and pass any result.
        const int probed = ProbedFrameCount(readVideo, rate);
        int needed = std::max(1, Helper::Round((float)(probed > 0 ? probed : count) * 0.5f));
        // A clip cut short (a recording whose encoder was killed) states a
        // length it does not hold. When the decoder came to the clip's end
        // by itself, the bar is what the clip holds: its counted video
        // packets, within one frame. A decoder that died still fails below.
        if (written < needed && decoderEnded && encoderEnded) {
            const int v = MainVideoStream(readVideo);
            const SProbed held = probeJson({{"-select_streams", QStringLiteral("v:%1").arg(std::max(v, 0)),
                                             "-count_packets", "-show_entries", "stream=nb_read_packets"}},
                                           {readVideo})
                                     .value(0);
            const qint64 packets = held.streams.isEmpty() ? -1 : held.streams.front().packets;
            logLine(QStringLiteral("CMovieHandling::ProcessVideo() -> %1 of %2 frame(s) written; the clip holds %3 "
                                   "video packet(s).")
                        .arg(written)
                        .arg(probed > 0 ? probed : count)
                        .arg(packets));
            if (packets > 0 && packets < needed)
                needed = int(std::max<qint64>(1, packets - 1));
        }
        // The half bar is for a probe that misjudges the count; both
        // programs must have ended by themselves, the encoder's file whole.
        result = written >= needed && decoderEnded && encoderEnded && Helper::FileNotEmpty(TmpVideoStreamFile(job))
                     ? eOK
                     : eFAILED;
    }
    if (m_pProgressThread)
        ProgressSetValue(40, 1.f);
    return finish(result);
}

// ---- audio and metadata ------------------------------------------------------------------------

QString CMovieHandling::TargetAudioCodec(const MovieJob &job, int n)
{
    const QString codec = GetAudioCodec(SourceFile(job.m_SrcDesc.m_strPath, true), n);
    if (codec.isEmpty())
        return QString();
    if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1)
        return QLatin1String(kAviAudioCodec);
    static const QStringList copied{"aac", "mp3", "ac3", "dts"};
    return copied.contains(codec) ? codec : QStringLiteral("aac");
}

QString CMovieHandling::TmpAudioStreamFile(const MovieJob &job, int n)
{
    const QString folder = WorkFolder();
    if (folder.isEmpty())
        return QString();
    // The stream goes into an MP4 container, not a bare stream file: the
    // container's edit list keeps the encoder's lead-in hidden (the source's
    // for a copy, ffmpeg's own for a conversion), so the sound starts with
    // the picture and keeps its length. A bare stream plays the lead-in.
    const QString stream = AddAudioExtension(folder + QLatin1Char('/') + TmpAudioStreamName().arg(n),
                                             TargetAudioCodec(job, n));
    if (stream.isEmpty() || stream.endsWith(QStringLiteral(".wav")))
        return stream; // PCM has no lead-in to hide
    return stream + QStringLiteral(".mp4");
}

int CMovieHandling::ProcessAudio(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::ProcessAudio()"));
    if (!stageValid(job))
        return eFAILED;
    const QString video = TmpVideoStreamFile(job), raw = TmpRawMovieFile(job);
    if (video.isEmpty() || raw.isEmpty())
        return eFAILED;
    int result = eFAILED;
    if (!Helper::FileExists(video)) {
        logLine(QStringLiteral("CMovieHandling::ProcessAudio() -> Ret: %1").arg(result));
        return result;
    }
    if (job.m_DstDesc.m_bCopyAudio && CountStreams(SourceFile(job.m_SrcDesc.m_strPath, true), 2) > 0) {
        if (m_pProgressThread) {
            ProgressSetTitle(tr("MovieHandling Processing Video File (Audio)"));
            ProgressSetValue(41, 0.f);
        }
        if (ExtractAudio(job))
            result = CombineVideoAudio(job) ? eOK : eFAILED;
        if (m_pProgressThread)
            ProgressSetValue(41, 1.f);
    }
    if (!Helper::FileExists(raw)) {
        if (QFile::rename(video, raw)) {
            logLine(QStringLiteral("CMovieHandling::ProcessAudio() -> Audio has been skipped."));
            result = eOK;
        } else {
            result = eFAILED;
        }
    }
    logLine(QStringLiteral("CMovieHandling::ProcessAudio() -> Ret: %1").arg(result));
    return result;
}

bool CMovieHandling::ExtractAudio(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::ExtractAudio()"));
    if (!stageValid(job))
        return false;
    const QString readVideo = SourceFile(job.m_SrcDesc.m_strPath, true);
    if (!Helper::FileExists(readVideo))
        return false;
    const int n = std::min(CountStreams(readVideo, 2), 8);
    int written = 0;
    m_ExtractedSpans.clear();
    // The files ffmpeg said it wrote, by stream, to be held against the
    // streams they were made from once all are written.
    QList<int> extracted;
    for (int k = 0; k < n; ++k) {
        const QString codec = GetAudioCodec(readVideo, k), target = TargetAudioCodec(job, k);
        if (codec.isEmpty() || target.isEmpty())
            continue;
        QString argument;
        if (codec == target) {
            argument = QStringLiteral("copy");
            logLine(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> '.%2' -> Just copy audio stream.").arg(k).arg(codec));
        } else {
            argument = target;
            logLine(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> '.%2' -> Audio stream needs to be "
                                   "converted to -> '%3'.")
                        .arg(k)
                        .arg(codec, target));
        }
        const QString out = TmpAudioStreamFile(job, k);
        if (out.isEmpty())
            continue;
        // With the source's time stamps the file starts at the stream's
        // first sample that plays, whatever the container's start.
        if (m_pFFmpeg->Start({"-threads", threads(), "-copyts", "-i", readVideo, "-map", QStringLiteral("0:a:%1").arg(k),
                              "-acodec", argument, "-vn", "-y", out},
                             true, false)
            && m_pFFmpeg->m_bSucceeded) {
            ++written;
            extracted << k;
        } else {
            // A file the program broke off is no stream to combine.
            noteSoundLoss(QStringLiteral("Extraction of stream %1").arg(k));
            Helper::RemoveFile(out);
        }
        if (m_pProgressThread && n > 0)
            ProgressSetValue(41, (float)written / (float)n * 0.5f);
    }
    // A program that stops early and still reports success leaves a whole
    // file of part of the stream: each file must last as long as its stream
    // in the read video (within a sound frame), or it is no extraction.
    if (!extracted.isEmpty()) {
        QStringList files{readVideo};
        for (int k : extracted)
            files << TmpAudioStreamFile(job, k);
        const QList<QList<SSoundSpan>> spans = soundSpans(files);
        const QList<SSoundSpan> streams = spans.value(0);
        for (qsizetype i = 0; i < extracted.size(); ++i) {
            const int k = extracted.at(i);
            const SSoundSpan own = streams.value(k), made = spans.value(i + 1).value(0);
            if (made.length >= 0.0)
                m_ExtractedSpans.insert(k, made);
            if (own.length < 0.0)
                continue; // the read video's packets could not be read
            const double slack = std::max(own.frame, made.frame) + 0.001;
            logLine(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> %2 s of %3 s written.")
                        .arg(k)
                        .arg(made.length, 0, 'f', 6)
                        .arg(own.length, 0, 'f', 6));
            if (made.length >= own.length - slack)
                continue;
            const QString step = QStringLiteral("Extraction of stream %1").arg(k);
            if (m_strSoundLossLog.isEmpty()) {
                m_strSoundLossReason = tr("ffmpeg hat von einer Tonspur nur %1 s von %2 s geschrieben.")
                                           .arg(std::max(0.0, made.length), 0, 'f', 1)
                                           .arg(own.length, 0, 'f', 1);
                m_strSoundLossLog = QStringLiteral("%1: %2 s of %3 s written.")
                                        .arg(step)
                                        .arg(std::max(0.0, made.length), 0, 'f', 1)
                                        .arg(own.length, 0, 'f', 1);
            }
            logLine(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 is cut short -> Dropped.").arg(k));
            Helper::RemoveFile(TmpAudioStreamFile(job, k));
            m_ExtractedSpans.remove(k);
            --written;
        }
    }
    if (m_pProgressThread)
        ProgressSetValue(41, 0.5f);
    logLine(QStringLiteral("CMovieHandling::ExtractAudio() -> Found %1 Stream(s).").arg(written));
    return written > 0;
}

bool CMovieHandling::CombineVideoAudio(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::CombineVideoAudio()"));
    const QString video = TmpVideoStreamFile(job), raw = TmpRawMovieFile(job);
    if (!Helper::FileNotEmpty(video) || raw.isEmpty())
        return false;
    // The picture holds the frames from the video's first one on; each sound
    // file (extracted with the source's time stamps) holds its stream from
    // its first sample that plays. Each sound keeps its offset to the
    // picture from the read video: moved by that first sample's time minus
    // the video's start (a sound that starts first is trimmed by the
    // container's edit list). The samples a decoder drops at a stream's
    // start (an Opus stream's pre-skip) were put before the picture by the
    // muxer as well: they are no offset between the two.
    const QString readVideo = SourceFile(job.m_SrcDesc.m_strPath, true);
    auto seconds = [](const QString &text, double fallback) {
        bool ok = false;
        const double t = text.trimmed().toDouble(&ok);
        return ok && std::isfinite(t) && std::abs(t) < 86400.0 ? t : fallback;
    };
    const int v = MainVideoStream(readVideo);
    const double videoStart =
        Helper::IsValidIndex(v, CountStreams(readVideo, 0)) && GetVideoMetric(readVideo, v) <= eNOT_NECESSARY
            ? seconds(iniValue(SrcVideoIniFile(v), QStringLiteral("STREAM"), QStringLiteral("start_time")), 0.0)
            : 0.0;
    const bool audioProbed = GetAudioMetric(readVideo) <= eNOT_NECESSARY;
    QStringList audio;
    QList<int> made; // the read video's sound stream each file was made from
    QList<double> stated, shifts;
    // Where each stream's first whole frame lies is asked of ffprobe (a few
    // packets decoded). A stream stated to start before 0 has samples its
    // decoder drops. A stream whose first packet is the tail of a frame (an
    // AC-3 stream cut mid-frame) starts with its next packet: the
    // extraction, copied or decoded, drops the piece, so its file starts
    // with that frame, which must keep its time.
    QList<QStringList> firstFrames;
    QStringList firstFrameFiles;
    for (int k = 0; k < 8; ++k) {
        const QString file = TmpAudioStreamFile(job, k);
        if (!Helper::FileNotEmpty(file))
            continue;
        audio << file;
        made << k;
        stated << (audioProbed ? seconds(iniValue(SrcAudioIniFile(k), QStringLiteral("STREAM"),
                                                  QStringLiteral("start_time")),
                                         videoStart)
                               : videoStart);
        firstFrames << QStringList{"-select_streams", QStringLiteral("a:%1").arg(k), "-read_intervals", "%+#8",
                                   "-show_entries", "frame=best_effort_timestamp_time"};
        firstFrameFiles << readVideo;
    }
    QList<double> first = stated;
    if (!firstFrames.isEmpty()) {
        const QList<SProbed> played = probeJson(firstFrames, firstFrameFiles);
        for (int i = 0; i < audio.size() && i < played.size(); ++i) {
            const double t = played.at(i).frameTimes.value(0, qQNaN());
            if (std::isfinite(t) && std::abs(t) < 86400.0)
                first[i] = t;
        }
    }
    for (int i = 0; i < audio.size(); ++i) {
        if (stated[i] < 0.0)
            shifts << first[i] - videoStart + std::max(0.0, first[i] - stated[i]);
        else // a frame decoded ahead of the stated start is cut by the edit list, not moved
            shifts << std::max(first[i], stated[i]) - videoStart;
    }
    // AVI keeps no start time for a stream: its PCM sound plays from the
    // picture's start whatever its time stamps say, so a sound that starts
    // later gets that time as silence in front (PCM again, nothing lost).
    const bool avi = job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1;
    auto delayed = [&](int i) { return avi && shifts[i] >= 0.0005; };
    QStringList args{"-threads", threads(), "-i", video};
    for (int i = 0; i < audio.size(); ++i) {
        if (std::abs(shifts[i]) >= 0.0005 && !delayed(i))
            args << "-itsoffset" << QString::number(shifts[i], 'f', 6);
        args << "-i" << audio[i];
    }
    args << "-map" << "0:v";
    for (int i = 1; i <= audio.size(); ++i)
        args << "-map" << QStringLiteral("%1:a").arg(i);
    args << "-c:v:0" << "copy";
    for (int i = 0; i < audio.size(); ++i) {
        if (delayed(i))
            args << QStringLiteral("-filter:a:%1").arg(i)
                 << QStringLiteral("adelay=delays=%1:all=1").arg(shifts[i] * 1000.0, 0, 'f', 3)
                 << QStringLiteral("-c:a:%1").arg(i) << QLatin1String(kAviAudioCodec);
        else
            args << QStringLiteral("-c:a:%1").arg(i) << "copy";
    }
    args << "-y" << raw;
    // What the result must then hold of each sound.
    QList<SGivenSound> given;
    // The extraction has read each file's span already; a file it did not
    // read is asked of ffprobe here.
    QStringList unread;
    for (qsizetype i = 0; i < audio.size(); ++i)
        if (!m_ExtractedSpans.contains(made.at(i)))
            unread << audio.at(i);
    const QList<QList<SSoundSpan>> spans = soundSpans(unread);
    qsizetype nextUnread = 0;
    for (qsizetype i = 0; i < audio.size(); ++i) {
        SGivenSound g;
        const SSoundSpan span = m_ExtractedSpans.contains(made.at(i)) ? m_ExtractedSpans.value(made.at(i))
                                                                       : spans.value(nextUnread++).value(0);
        g.length = span.length;
        g.frame = span.frame;
        g.shift = shifts[i];
        given << g;
    }
    Helper::RemoveFile(raw);
    if (m_pFFmpeg->Start(args, true, false) && m_pFFmpeg->m_bSucceeded) {
        m_GivenSounds = given;
        m_CombinedSounds = made;
        return true;
    }
    noteSoundLoss(QStringLiteral("Combination"));
    if (Helper::RemoveFile(raw))
        logLine(QStringLiteral("CMovieHandling::CombineVideoAudio() -> "));
    return false;
}

int CMovieHandling::ProcessMetadata(const MovieJob &job)
{
    logLine(QStringLiteral("CMovieHandling::ProcessMetadata()"));
    if (!stageValid(job))
        return eFAILED;
    if (m_pProgressThread) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Finalisation)"));
        ProgressSetValue(43, 0.f);
    }
    const QString source = SourceFile(job.m_SrcDesc.m_strPath, false), raw = TmpRawMovieFile(job);
    // The finished file goes to the temporary name beside the destination;
    // the job renames it over the destination once everything succeeded.
    const QString target = m_strResultTmp;
    int result = eFAILED;
    if (Helper::FileExists(source) && Helper::FileExists(raw) && !target.isEmpty()) {
        QFile::remove(target);
        if (job.m_DstDesc.m_bCopyMetadata) {
            const int videos = CountStreams(source, 0), audios = CountStreams(source, 2);
            QStringList args{"-i", raw, "-i", source};
            if (videos > 0)
                args << "-map" << "0:v";
            if (job.m_DstDesc.m_bCopyAudio && audios > 0)
                args << "-map" << "0:a?";
            args << "-map_chapters" << "-1" << "-map_metadata" << "1";
            logLine(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num video-streams: %1").arg(videos));
            if (videos == 1) {
                args << "-map_metadata:s:v:0" << "1:s:v:0" << "-metadata:s:v:0" << "rotate=0";
                logLine(QStringLiteral("CMovieHandling::ProcessMetadata() -> Possible rotation has been removed."));
            }
            logLine(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num audio-streams: %1").arg(audios));
            // Each sound stream of the result takes the metadata (language,
            // title) of the source stream it was made from: a stream lost
            // before it moves the later ones down.
            QList<int> from = m_CombinedSounds;
            if (from.isEmpty())
                for (int i = 0; i < audios; ++i)
                    from << i;
            for (qsizetype j = 0; j < from.size(); ++j)
                if (from.at(j) < audios)
                    args << QStringLiteral("-map_metadata:s:a:%1").arg(j) << QStringLiteral("1:s:a:%1").arg(from.at(j));
            if (videos > 0)
                args << "-c:v" << "copy";
            if (job.m_DstDesc.m_bCopyAudio && audios > 0)
                args << "-c:a" << "copy";
            // AVI has no field of that name: its creation date ("ICRD") holds it.
            QString created;
            {
                // ffprobe's INI writer puts a backslash before "=", ":",
                // ";", "#" and "\\" of a value.
                const QString text = ReadIni(SrcFormatIniFile()).value(QStringLiteral("format.tags/creation_time"));
                for (qsizetype i = 0; i < text.size(); ++i) {
                    if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size())
                        ++i;
                    created += text.at(i);
                }
            }
            if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1 && !created.isEmpty())
                args << "-metadata" << QStringLiteral("ICRD=") + created;
            args << "-y" << target;
            if (m_pFFmpeg->Start(args, true, false)) {
                if (m_pFFmpeg->m_bSucceeded && Helper::FileNotEmpty(target)) {
                    logLine(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been included."));
                    result = eOK;
                } else {
                    QFile::remove(target); // a failed copy is not kept
                }
            }
        }
        if (!Helper::FileNotEmpty(target)) {
            QFile::remove(target);
            if (QFile::copy(raw, target)) {
                logLine(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."));
                result = eOK;
            } else {
                result = eFAILED;
            }
        }
    }
    if (m_pProgressThread)
        ProgressSetValue(43, 1.f);
    logLine(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(result));
    return result;
}
