#pragma once
// The video edition's one video job runner: probing with ffprobe (cached as
// INI files), frame extraction, the frame loop between an ffmpeg decoder and
// an ffmpeg encoder, audio streams and metadata. Every external program runs
// from an argument list through QProcess (never through a shell); the frame
// pipes are ffmpeg's standard output and input. Every wait is bounded, so a
// stalled program cannot hang the window.
#include "helper/HelperBuffers.h"

#include <QHash>
#include <QtNumeric>
#include <QMetaType>
#include <QObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSettings;
class QTemporaryDir;
class HDRProgressThread;

namespace Helper {
// Interleaved 8-bit R, G, B, rows packed: the frames of the video pipes.
class CRGB24Buffer : public CImageBuffer<unsigned char, 3>
{
};
} // namespace Helper

// The per-frame work of an export: gets the frame just decoded and fills the
// output frame (destination size) that goes to the encoder.
class IVideoFrameProcessor
{
public:
    virtual ~IVideoFrameProcessor() = default;
    virtual void ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output) = 0;
};

// Runs one external program with an argument list.
class CBin : public QObject
{
    Q_OBJECT
public:
    explicit CBin(QObject *parent);
    ~CBin() override;

    virtual QString GetFileName() const = 0;
    // Absolute path of the program: "FFmpeg" beside the program first, then
    // the folders of PATH; empty when not found.
    QString GetPath() const;
    bool Exists() const;
    bool IsAvailable();
    void Kill();
    bool Reset(bool trackProgress);
    // Waits while the program runs, processing events every 100 ms. The wait
    // ends (killing the program) after idleMs without any output; -1: no bound.
    void WaitForFinished(int idleMs = kIdleMs);
    bool RunToFile(const QStringList &args, const QString &file);
    bool Start(const QStringList &args, bool wait, bool trackProgress);
    // The frame counter of ffmpeg's progress lines: the number of the last
    // "frame=" entry of the text, -1 when there is none.
    static int ParseFrame(const QString &text);
    // The same for one piece of a running program's output: an entry the
    // piece cuts off is kept in carry and completed by the next piece.
    static int ParseFramePiece(const QString &piece, QString &carry);
    bool IsRunning() const { return m_pProcess->state() != QProcess::NotRunning; }

    // Folders searched instead of the program folder and PATH (tests: an
    // empty folder makes the programs missing); an empty list restores them.
    static void SetSearchFoldersForTests(const QStringList &folders);
    // Idle bound of the waits in milliseconds.
    static constexpr int kIdleMs = 120000;

    bool m_bAvailable = false;
    bool m_bTrackProgress = false;
    bool m_bSucceeded = false;
    int m_iFrame = 0;
    QProcess *m_pProcess = nullptr;

private slots:
    void OnStandardOutput();
    void OnFinshed(int exitCode, QProcess::ExitStatus exitStatus);

private:
    QByteArray m_Output;
    QString m_strFrameCarry;
    qint64 m_iLastOutputMs = 0;
};

class CFFprobeBin : public CBin
{
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetFileName() const override { return QStringLiteral("ffprobe"); }
};

class CFFmpegBin : public CBin
{
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetFileName() const override { return QStringLiteral("ffmpeg"); }
};

struct MovieJob;

// A frame pipe: the ffmpeg process and the program's own end of the pipe
// joined to its standard output (reading) or input (writing). The frames
// are read into and written from the caller's buffer directly, without a
// copy in between; the process is started, stopped and waited for as any
// other.
class CFramePipe : public QProcess
{
public:
    using QProcess::QProcess;
    ~CFramePipe() override { CloseEnd(); }
    int End() const { return m_iEnd; }
    void SetEnd(int fd) { m_iEnd = fd; }
    void CloseEnd();

private:
    int m_iEnd = -1;
};

class CMovieHandling : public QObject
{
    Q_OBJECT
public:
    enum EResult { eOK = 0, eNOT_NECESSARY = 1, eFAILED = 2, eABORTED = 3 };

    struct SSrcDesc {
        QString m_strPath;
        void Reset() { m_strPath.clear(); }
        bool IsValid() const;
        bool NeedsConversion() const;
        void Save(QSettings *settings) const;
        void Load(QSettings *settings);
    };

    struct SDstDesc {
        enum ECodec { eCODEC0 = 0, eCODEC1 = 1 };
        enum EQuality { eLOWEST = 0, eLOW = 1, eNORMAL = 2, eBETTER = 3, eBEST = 4 };
        enum EArtefact { eUNCHANGED = 0, eSLIGHT = 1, eSTRONG = 2, eINTENSIVE = 3, eMAXIMAL = 4 };

        ECodec m_eCodec = eCODEC0;
        EQuality m_eQuality = eNORMAL;
        EArtefact m_eArtefact = eUNCHANGED;
        bool m_bCopyMetadata = true;
        bool m_bCopyAudio = true;
        bool m_bFlipX = false;
        bool m_bFlipY = false;
        QString m_strPath;
        QSize m_iResolution{-2, -2};

        void Reset() { *this = SDstDesc(); }
        // The path without its extension (a dot after the last "/" only).
        void SetPath(const QString &path);
        QString GetPath() const { return m_strPath; }
        QString GetFolder() const;
        void SetCodec(ECodec codec)
        {
            m_eCodec = codec;
            m_eQuality = eNORMAL;
        }
        void SetQuality(EQuality quality) { m_eQuality = quality; }
        void SetArtefact(EArtefact artefact) { m_eArtefact = artefact; }
        int GetQualityParameter() const;
        void SetResolution(const QSize &size);
        bool IsValid() const;
        static QString CodecToString(ECodec value);
        static ECodec StringToCodec(const QString &text);
        static QString QualityToString(EQuality value);
        static EQuality StringToQuality(const QString &text);
        static QString ArtefactToString(EArtefact value);
        static EArtefact StringToArtefact(const QString &text);
        void Save(QSettings *settings) const;
        void Load(QSettings *settings);
    };

    explicit CMovieHandling(QObject *parent = nullptr);
    ~CMovieHandling() override;

    // The identifier every temporary file begins with.
    static QString ProgrammID() { return QStringLiteral("017010200"); }
    // Width and height each cut down to a multiple of the engine's video
    // resolution modulo.
    static QSize NormaliseVideoResolution(const QSize &size);

    bool IsRunning() const;
    bool IsQualityAdjustable(const MovieJob &job) const;
    void ShowUnexpectedError(const QString &code);
    // The per-frame processing of exports (not owned; null: frames pass
    // through, cut or padded to the destination size).
    void SetFrameProcessor(IVideoFrameProcessor *processor) { m_pFrameProcessor = processor; }
    // Test seams: the abort question's answer (empty: ask), and the error box.
    void SetAbortQuestionForTests(std::function<bool()> answer) { m_fnAbortQuestion = std::move(answer); }
    void SetErrorSinkForTests(std::function<void(const QString &)> sink) { m_fnErrorSink = std::move(sink); }
    // The free bytes of a folder (QStorageInfo); a test states its own.
    static void SetFreeSpaceForTests(std::function<qint64(const QString &)> freeBytes);
    // The note that a saved result lacks `wanted - kept` of the source's
    // `wanted` sound tracks (kept 0: it has no sound at all).
    static QString SoundLossText(int kept, int wanted);

    // ---- job ------------------------------------------------------------------------------
    MovieJob OpenJob(const SSrcDesc &src, const SDstDesc &dst);
    void CloseJob();
    int ProcessJob(const MovieJob &job);
    void RemoveTmpFiles();
    float SrcDuration(const SSrcDesc &src);

    // ---- probing --------------------------------------------------------------------------
    int GetMetric(const QStringList &args, const QString &iniFile);
    int GetFormatMetric(const QString &file);
    int GetVideoMetric(const QString &file, int v);
    int GetVideoExtMetric(const QString &file, int v);
    int GetAudioMetric(const QString &file);
    bool IsVideoStream(const QString &file, int index);
    bool IsMainVideoStream(const QString &file, int index);
    int CountStreams(const QString &file, int kind);
    int MainVideoStream(const QString &file);
    float GetDuration(const QString &file);
    QString GetFrameRate(const QString &file, bool clamp);
    QString SrcFrameRate(const QString &src, bool clamp);
    int GetNumFrames(const QString &file);
    // The frame count the probe gives without counting: the duration at
    // the rate, else the stream's stated count; -1 when neither is known.
    int ProbedFrameCount(const QString &file, const QString &rate);
    int CountFramesFFmpeg(const QString &file, int v);
    int CountFramesFFprobe(const QString &file, int v);
    QSize GetResolution(const QString &file);
    // The display aspect ("16:9") of a video's main stream as shown, from
    // its sample aspect and its size (both turned with the stream's
    // rotation); empty when the stream states no sample aspect.
    QString GetDisplayAspect(const QString &file);
    // The shape of the main video stream's pixels as shown (width over
    // height, turned with the picture); 1 where the stream states none.
    double GetPixelAspect(const QString &file);
    QSize SrcResolution(const QString &src);
    QString GetAudioCodec(const QString &file, int a);
    // The colour of a video's main stream in ffprobe's names: primaries,
    // transfer, YCbCr matrix and range. What the stream leaves untagged is
    // what ffmpeg assumes for its size: BT.709 for HD (at least 1280 wide or
    // more than 576 lines), BT.601 (SMPTE 170M) below, limited range.
    struct SColour {
        QString m_strPrimaries, m_strTransfer, m_strMatrix, m_strRange;
    };
    SColour GetColour(const QString &file);
    // The colour arguments of the frame pipes: the conversion between the
    // frames' RGB and the stream's YCbCr, and (write pipe) the tags.
    // Every frame shown or read as RGB (read pipe, extracted pictures) goes
    // through these: the stream's matrix and range, at `size` when both
    // sides are at least 1, and at `rate` (ffmpeg's text) when one is given.
    static QStringList ReadColourArgs(const SColour &colour, const QSize &size = QSize(),
                                      const QString &rate = QString());
    static QStringList WriteColourArgs(const SColour &colour);
    void RemoveIniFiles();
    static float RateToFloat(const QString &rate);

    // ---- frames ---------------------------------------------------------------------------
    CFramePipe *OpenReadPipe(const MovieJob &job, const QString &rate, bool setRate);
    CFramePipe *OpenWritePipe(const MovieJob &job, const QString &rate);
    bool SetWriteParam(QStringList &args, const MovieJob &job);
    QSize DstResolution(const MovieJob &job);
    QString ExtractFrame(const QString &file, const QString &suffix, int positionMs, int maxReductionMs,
                         bool accurateSeek, const QSize &size);
    QString ExtractSrcFrame(const SSrcDesc &src, const QString &suffix, int positionMs, int maxReductionMs,
                            bool accurateSeek, const QSize &size);
    // The frames at several positions, each as ExtractFrame gives it (the
    // same tries and log lines, in rounds); the extractions do not depend on
    // each other and run side by side, each into a file of its own. One file
    // a position, in their order; empty where the extraction failed.
    QStringList ExtractFrames(const QString &file, const QString &suffix, const QList<int> &positionsMs,
                              int maxReductionMs, bool accurateSeek, const QSize &size);
    QStringList ExtractSrcFrames(const SSrcDesc &src, const QString &suffix, const QList<int> &positionsMs,
                                 int maxReductionMs, bool accurateSeek, const QSize &size);
    // Reads exactly `length` bytes of the pipe; fewer at its end, a failure
    // or after kStallMs without data.
    qint64 ReadFromPipe(unsigned char *data, qint64 length, CFramePipe *pipe);
    // Writes `length` bytes into the pipe, all of them before it returns;
    // fewer when the process ended, the user aborted or nothing moved for
    // kStallMs.
    qint64 WriteToPipe(const unsigned char *data, qint64 length, CFramePipe *pipe);
    static QString IntArg(int value) { return QString::number(value); }
    static QString SizeArg(const QSize &size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }
    static constexpr int kStallMs = 60000;

    // ---- stages ---------------------------------------------------------------------------
    int ConvertVideo(const MovieJob &job);
    void SetConvertParam(QStringList &args, const MovieJob &job);
    int ProcessVideo(const MovieJob &job);
    int ProcessAudio(const MovieJob &job);
    bool ExtractAudio(const MovieJob &job);
    bool CombineVideoAudio(const MovieJob &job);
    int ProcessMetadata(const MovieJob &job);
    QString TargetAudioCodec(const MovieJob &job, int n);
    QString TmpAudioStreamFile(const MovieJob &job, int n);

    // ---- names and folders ----------------------------------------------------------------
    QString SrcFormatName() const { return QStringLiteral("%1_SrcFormat").arg(m_strProgrammID); }
    QString SrcVideoName() const { return m_strProgrammID + QStringLiteral("_SrcVideo%2"); }
    QString SrcVideoExtName() const { return m_strProgrammID + QStringLiteral("_SrcVideoExt%2"); }
    QString SrcAudioName() const { return m_strProgrammID + QStringLiteral("_SrcAudio%2"); }
    QString TmpMovieImageName() const { return m_strProgrammID + QStringLiteral("_Tmp_MovieImage"); }
    QString TmpConvertedMovieName() const { return m_strProgrammID + QStringLiteral("_Tmp_ConvertedMovie"); }
    QString TmpVideoStreamName() const { return m_strProgrammID + QStringLiteral("_Tmp_VideoStream"); }
    QString TmpAudioStreamName() const { return m_strProgrammID + QStringLiteral("_Tmp_AudioStream%2"); }
    QString TmpRawMovieName() const { return m_strProgrammID + QStringLiteral("_Tmp_RawMovie"); }
    // The private folder (mode 0700) of this run: probe cache, extracted
    // frames and the temporary movies.
    QString TempFolder() const;
    // The private folder while a job with an existing destination folder is
    // set; empty otherwise.
    QString WorkFolder() const;
    QString SrcFormatIniFile() const;
    QString SrcVideoIniFile(int stream) const;
    QString SrcVideoExtIniFile(int stream) const;
    QString SrcAudioIniFile(int stream) const;
    QString ConvertedMovieFile() const;
    bool ConvertedMovieExists() const;
    QString TmpVideoStreamFile(const MovieJob &job) const;
    QString TmpRawMovieFile(const MovieJob &job) const;
    static QString CodecName(const MovieJob &job);
    static QString VideoExtension(const QString &codecName);
    static QString AudioExtension(const QString &audioCodec);
    static QString DstExtension(const MovieJob &job);
    static QString AddVideoExtension(const QString &path, const QString &codecName);
    static QString AddAudioExtension(const QString &path, const QString &audioCodec);
    QString DstFile(const MovieJob &job) const;
    void SetWorkFolder(const MovieJob &job);
    QString SourceFile(const QString &src, bool converted) const;
    bool DstExists(const MovieJob &job) const;
    void ShowSrc(const QString &src);
    void ShowDst(const MovieJob &job);
    // Opens a local file with the desktop's default application when it is
    // a regular file with a video extension; a test installs its own opener.
    static bool IsPlayableVideo(const QString &path);
    static void SetFileOpenerForTests(std::function<bool(const QString &)> opener);

    // Reads an ffprobe output file: section and key names without regard to
    // case; "N/A" and empty values count as missing (empty result).
    static QHash<QString, QString> ReadIni(const QString &file);

    // What one ffprobe run asked with "-of json" says of a file: its
    // streams, its packets and its frames, each with the entries the run
    // asked for. A number ffprobe does not know ("N/A") or that was not
    // asked for is NaN, a count -1, a text empty.
    struct SProbedStream {
        int index = -1;
        QString type, rate, sar;
        int width = 0, height = 0;
        double start = qQNaN(), duration = qQNaN();
        qint64 packets = -1;
    };
    struct SProbedPacket {
        int stream = -1;
        double pts = qQNaN(), duration = qQNaN();
    };
    struct SProbed {
        bool ok = false; // the output was an ffprobe JSON document
        QList<SProbedStream> streams;
        QList<SProbedPacket> packets;
        QList<double> frameTimes; // best effort time stamps, in seconds
    };
    static SProbed ParseProbe(const QByteArray &json);
    // Runs ffprobe with "-v quiet" and these arguments, the JSON writer and
    // the file, each list in an ffprobe of its own side by side; an entry
    // whose run failed is not ok.
    QList<SProbed> probeJson(const QList<QStringList> &argLists, const QStringList &files);

public slots:
    void OnAbort();

public:
    bool m_bAbort = false;
    bool m_bJobOpen = false;
    QString m_strWorkFolder;
    QString m_strProgrammID;
    CBin *m_pFFprobe = nullptr;
    CBin *m_pFFmpeg = nullptr;
    HDRProgressThread *m_pProgressThread = nullptr;

private:
    QString iniValue(const QString &iniFile, const QString &section, const QString &key) const;
    // The main video stream's sample aspect, turned with the picture.
    bool sampleAspect(const QString &file, qint64 &num, qint64 &den);
    // What identifies one probe: the program, its arguments and the state of
    // the probed file (the last argument) on disk; empty when the file
    // cannot be read.
    QString probeKey(const QStringList &args) const;
    // A question with a cache file that holds no answer yet and no answer
    // kept for it: it has to be asked of ffprobe.
    bool unanswered(const QStringList &args, const QString &iniFile) const;
    // Writes the cache file of a probe from an answer kept for the same
    // question of the same file; false when there is none.
    bool reuseProbe(const QString &key, const QString &iniFile);
    void keepProbe(const QString &key, const QStringList &args, const QByteArray &output);
    // Probes that do not depend on each other (argument list, cache file),
    // each in an ffprobe of its own at the same time; a probe that fails
    // leaves no cache file and is not kept (its caller reports it, or
    // GetMetric runs it again and does). A probe without a cache file is
    // only kept. Per probe whether it gave an answer; empty when they did
    // not run (fewer than two, no program, or runs side by side already
    // going on).
    std::vector<bool> probeSideBySide(const QList<QPair<QStringList, QString>> &probes);
    struct SSideRun {
        QByteArray output;
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        bool ok() const { return exitStatus == QProcess::NormalExit && exitCode == 0; }
    };
    // Runs the program with each argument list, at most `atOnce` at a time,
    // as the runner runs one: standard error with standard output, waits
    // with event processing and the idle bound; a stop kills them. Results
    // in the order of the list.
    std::vector<SSideRun> runSideBySide(const QString &program, const QString &name,
                                        const QList<QStringList> &argLists, int atOnce);
    // Renames a finished file over the destination; false leaves the
    // destination as it was.
    bool commitDestination(const QString &finished, const QString &destination);
    // Ends a frame pipe's program: killed, or (kill false) its end of the
    // pipe closed and waited for (killed after kStallMs). True only when it
    // ended by itself with exit status 0: an encoder that died or failed
    // half-way leaves a file that does not play.
    bool closePipe(CFramePipe *&pipe, bool kill);
    // Whether a finished result is whole, asked of ffprobe (its packets are
    // read, nothing is decoded): a video stream with a picture size and the
    // frames the frame loop wrote (within one), and each sound stream the
    // combination was given, lasting as long as its file. A container
    // whose header comes first keeps its streams when its data is cut.
    // soundStreams gets the result's count of sound streams.
    bool resultReadsBack(const QString &file, int *soundStreams = nullptr);
    // The span in seconds of each sound stream of a file, from its first
    // packet (not before 0) to its last packet's end, and the longest
    // packet; from one ffprobe run each, side by side. Empty entries for a
    // file that does not read.
    struct SSoundSpan {
        double length = -1.0;
        double frame = 0.0;
    };
    QList<QList<SSoundSpan>> soundSpans(const QStringList &files);
    static QList<SSoundSpan> parseSoundSpans(const SProbed &probed);
    // The spans of the sound files ExtractAudio kept, by stream.
    QHash<int, SSoundSpan> m_ExtractedSpans;
    // Notes why a sound stream was lost: the program's exit code, or a
    // temporary folder left without room.
    void noteSoundLoss(const QString &step);
    // Tells the user (and the log) that a result holds fewer sound streams
    // than the source.
    void reportSoundLoss(int kept, int wanted);

    std::unique_ptr<QTemporaryDir> m_pTempDir;
    IVideoFrameProcessor *m_pFrameProcessor = nullptr;
    std::function<bool()> m_fnAbortQuestion;
    std::function<void(const QString &)> m_fnErrorSink;
    QString m_strLastError;
    QString m_strResultTmp;
    // What the result must hold: the frames the frame loop wrote (-1 before
    // it ran) and the sound streams the combination was given, each with
    // its length, its shift against the picture and its longest packet.
    int m_iFramesWritten = -1;
    struct SGivenSound {
        double length = 0.0, shift = 0.0, frame = 0.0;
    };
    QList<SGivenSound> m_GivenSounds;
    // The read video's sound stream each sound stream of the combined movie
    // was made from, in their order (empty before a combination).
    QList<int> m_CombinedSounds;
    // Why sound was lost in this run (empty: not known), for the user and
    // the log.
    QString m_strSoundLossReason, m_strSoundLossLog;
    // ffprobe's answers by probeKey: a cache file cleared for a new job is
    // written again from here when the same file is asked the same question.
    QHash<QString, QByteArray> m_ProbeAnswers;
    // The runs of runSideBySide while they run (a stop kills them).
    QList<QProcess *> m_SideProbes;
    // Set by a stop while they run.
    bool m_bSideStop = false;
};

struct MovieJob {
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    MovieJob() = default;
    MovieJob(const CMovieHandling::SSrcDesc &src, const CMovieHandling::SDstDesc &dst)
        : m_SrcDesc(src)
        , m_DstDesc(dst)
    {
    }
    bool IsValid(bool checkSrc, bool checkDst) const;
};

Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::ECodec)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EQuality)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EArtefact)
