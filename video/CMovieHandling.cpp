/*
 * Describes a video job's source and destination, and answers questions about clips by running
 * ffprobe and, for counting frames, ffmpeg. A question such as GetResolution() first makes sure of
 * the format answer, picks the main video stream, has GetMetric() fill a cache file for that
 * stream and reads the value with ReadIni(). GetMetric() takes an answer from the cache file, then
 * from m_ProbeAnswers, and only then from a new run. The cache paths don't depend on the clip, so
 * RemoveIniFiles() must run before another clip is asked about. Waiting processes events, which is
 * how OnAbort() can stop runs in progress.
 */
#include "video/CMovieHandling.h"
#include "video/VideoHelpers.h"
#include "video/VideoInternal.h"

#include "gui/GUIQueries.h"
#include "app/HDRProgressThread.h"
#include "app/HDRProgressWindow.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_limits.h"
#include "app/ProgressService.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include <sys/stat.h>

using namespace VideoInternal;

namespace {

// When set, it receives the path instead of the desktop's opener; see openFile().
std::function<bool(const QString &)> g_FileOpener;

// The position in each of these three tables is the enum value, and the texts are what the
// settings store. Reordering a table changes the meaning of the numbers, and renaming an entry
// makes stored settings fall back to the default.
const char *const kCodecNames[] = {"eCODEC0", "eCODEC1"};
const char *const kQualityNames[] = {"eLOWEST", "eLOW", "eNORMAL", "eBETTER", "eBEST"};
const char *const kArtefactNames[] = {"eUNCHANGED", "eSLIGHT", "eSTRONG", "eINTENSIVE", "eMAXIMAL"};

// The ffprobe questions of the cache files; a kept answer belongs to exactly
// these arguments.
QStringList formatProbeArgs(const QString &file)
{
    // The file has to stay the last argument here and in the other cached probes, because
    // probeKey() takes args.last() as the file whose state it records.
    return {"-v", "quiet", "-print_format", "ini", "-show_format", "-show_streams", file};
}

// Stream n of a kind: "v" video, "a" sound.
QStringList streamProbeArgs(const QString &file, const char *kind, int n)
{
    // This output format wraps the values in [STREAM] and [/STREAM] lines, so ReadIni() files them
    // under "stream/", while the format probe's streams are under "streams.stream.0/" and so on. n
    // counts within its kind: "v:1" is the second video stream, wherever it stands in the
    // container.
    return {"-v", "quiet", "-print_format", "ini", "-show_entries", "stream", "-select_streams",
            QStringLiteral("%1:%2").arg(QLatin1String(kind)).arg(n), "-of", "default=nokey=0:noprint_wrappers=0",
            file};
}

// Compares exactly, including case; -1 lets the callers choose their own default.
template <size_t n> int nameIndex(const char *const (&names)[n], const QString &text)
{
    for (size_t i = 0; i < n; ++i)
        if (text == QLatin1String(names[i]))
            return (int)i;
    return -1;
}


} // namespace

// ---- descriptions ------------------------------------------------------------------------------

bool CMovieHandling::SSrcDesc::IsValid() const
{
    if (!m_strPath.isEmpty() && QFileInfo(m_strPath).isFile())
        return true;
    logLine(QStringLiteral("CMovieHandling::SSrcDesc::IsValid() -> Failed."));
    return false;
}

// Judged by the file's ending alone, not by its content; a file that doesn't exist never needs
// conversion.
bool CMovieHandling::SSrcDesc::NeedsConversion() const
{
    return IsValid()
           && (m_strPath.endsWith(QStringLiteral(".wmv"), Qt::CaseInsensitive)
               || m_strPath.endsWith(QStringLiteral(".asf"), Qt::CaseInsensitive));
}

void CMovieHandling::SSrcDesc::Save(QSettings *settings) const
{
    settings->beginGroup(QStringLiteral("SrcDesc"));
    settings->setValue(QStringLiteral("m_strPath"), m_strPath);
    settings->endGroup();
}

void CMovieHandling::SSrcDesc::Load(QSettings *settings)
{
    // Reset first, so that nothing of an earlier description survives when the settings lack the
    // group.
    Reset();
    settings->beginGroup(QStringLiteral("SrcDesc"));
    m_strPath = settings->value(QStringLiteral("m_strPath"), QString()).toString();
    settings->endGroup();
}

// Stores the path without its ending, since DstFile() adds the one that suits the codec. A dot
// counts only after the last slash: "/a/b.c/clip.mp4" becomes "/a/b.c/clip", and "/a/b.c/clip"
// stays as it is.
void CMovieHandling::SDstDesc::SetPath(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    m_strPath = dot > 0 && dot > slash ? path.left(dot) : path;
}

// Empty for a bare name and for a file directly under the root, as a slash at position 0 doesn't
// count.
QString CMovieHandling::SDstDesc::GetFolder() const
{
    const int slash = m_strPath.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? m_strPath.left(slash) : QString();
}

// Rows are the codecs, columns the qualities from eLOWEST to eBEST: eCODEC0 with eNORMAL gives 23.
// For eCODEC1 the quality makes no difference, which matches IsQualityAdjustable(). An enum value
// outside the table gives -1.
int CMovieHandling::SDstDesc::GetQualityParameter() const
{
    static const int table[2][5] = {{37, 31, 23, 13, 1}, {-2, -2, -2, -2, -2}};
    if (m_eCodec < 0 || m_eCodec > 1 || m_eQuality < 0 || m_eQuality > 4)
        return -1;
    return table[m_eCodec][m_eQuality];
}

// The stored size may be smaller than the one passed in; callers that need the real one have to
// read m_iResolution afterwards.
void CMovieHandling::SDstDesc::SetResolution(const QSize &size)
{
    m_iResolution = CMovieHandling::NormaliseVideoResolution(size);
    if (m_iResolution != size)
        logLine(QStringLiteral("CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised "
                               "(%1/%2 -> %3/%4).")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(m_iResolution.width())
                    .arg(m_iResolution.height()));
}

bool CMovieHandling::SDstDesc::IsValid() const
{
    if (!m_strPath.isEmpty())
        return true;
    logLine(QLatin1String(kDstFailed));
    return false;
}

// The conversions in both directions replace an unknown value by a default (eCODEC0, eNORMAL,
// eUNCHANGED) instead of failing, so damaged settings still load into valid enum values.
QString CMovieHandling::SDstDesc::CodecToString(ECodec value)
{
    return QLatin1String(value >= 0 && value <= 1 ? kCodecNames[value] : kCodecNames[0]);
}
CMovieHandling::SDstDesc::ECodec CMovieHandling::SDstDesc::StringToCodec(const QString &text)
{
    const int i = nameIndex(kCodecNames, text);
    return i < 0 ? eCODEC0 : (ECodec)i;
}
QString CMovieHandling::SDstDesc::QualityToString(EQuality value)
{
    return QLatin1String(value >= 0 && value <= 4 ? kQualityNames[value] : kQualityNames[eNORMAL]);
}
CMovieHandling::SDstDesc::EQuality CMovieHandling::SDstDesc::StringToQuality(const QString &text)
{
    const int i = nameIndex(kQualityNames, text);
    return i < 0 ? eNORMAL : (EQuality)i;
}
QString CMovieHandling::SDstDesc::ArtefactToString(EArtefact value)
{
    return QLatin1String(value >= 0 && value <= 4 ? kArtefactNames[value] : kArtefactNames[0]);
}
CMovieHandling::SDstDesc::EArtefact CMovieHandling::SDstDesc::StringToArtefact(const QString &text)
{
    const int i = nameIndex(kArtefactNames, text);
    return i < 0 ? eUNCHANGED : (EArtefact)i;
}

// Keys and group name must match those in Load(); enums are written as names, not numbers.
void CMovieHandling::SDstDesc::Save(QSettings *settings) const
{
    settings->beginGroup(QStringLiteral("DstDesc"));
    settings->setValue(QStringLiteral("m_eCodec"), CodecToString(m_eCodec));
    settings->setValue(QStringLiteral("m_eQuality"), QualityToString(m_eQuality));
    settings->setValue(QStringLiteral("m_eArtefact"), ArtefactToString(m_eArtefact));
    settings->setValue(QStringLiteral("m_bCopyMetadata"), m_bCopyMetadata);
    settings->setValue(QStringLiteral("m_bCopyAudio"), m_bCopyAudio);
    settings->setValue(QStringLiteral("m_bFlipX"), m_bFlipX);
    settings->setValue(QStringLiteral("m_bFlipY"), m_bFlipY);
    settings->setValue(QStringLiteral("m_strPath"), m_strPath);
    settings->setValue(QStringLiteral("m_iResolution"), m_iResolution);
    settings->endGroup();
}

void CMovieHandling::SDstDesc::Load(QSettings *settings)
{
    // After Reset() the members hold their defaults, and each read below passes its member as the
    // fallback, so a missing key keeps the default.
    Reset();
    settings->beginGroup(QStringLiteral("DstDesc"));
    m_eCodec = StringToCodec(settings->value(QStringLiteral("m_eCodec"), CodecToString(m_eCodec)).toString());
    m_eQuality =
        StringToQuality(settings->value(QStringLiteral("m_eQuality"), QualityToString(m_eQuality)).toString());
    m_eArtefact =
        StringToArtefact(settings->value(QStringLiteral("m_eArtefact"), ArtefactToString(m_eArtefact)).toString());
    m_bCopyMetadata = settings->value(QStringLiteral("m_bCopyMetadata"), m_bCopyMetadata).toBool();
    m_bCopyAudio = settings->value(QStringLiteral("m_bCopyAudio"), m_bCopyAudio).toBool();
    m_bFlipX = settings->value(QStringLiteral("m_bFlipX"), m_bFlipX).toBool();
    m_bFlipY = settings->value(QStringLiteral("m_bFlipY"), m_bFlipY).toBool();
    m_strPath = settings->value(QStringLiteral("m_strPath"), m_strPath).toString();
    const QVariant size = settings->value(QStringLiteral("m_iResolution"), m_iResolution);
    m_iResolution = size.canConvert<QSize>() ? size.toSize() : QSize(-2, -2);
    // An oversized width or height discards the whole size and falls back to the same value as an
    // unreadable entry.
    if (m_iResolution.width() > 32767 || m_iResolution.height() > 32767)
        m_iResolution = QSize(-2, -2);
    settings->endGroup();
}

// Each half is tested only when asked for. The source test looks at the disk, the destination test
// only at whether a path is set.
bool MovieJob::IsValid(bool checkSrc, bool checkDst) const
{
    if (checkSrc && !m_SrcDesc.IsValid())
        return false;
    if (checkDst && m_DstDesc.m_strPath.isEmpty()) {
        logLine(QLatin1String(kDstFailed));
        return false;
    }
    return true;
}

// ---- object ------------------------------------------------------------------------------------

CMovieHandling::CMovieHandling(QObject *parent)
    : QObject(parent)
    , m_strProgrammID(ProgrammID())
    , m_pTempDir(std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + ProgrammID()
                                                 + QStringLiteral("_XXXXXX")))
{
    m_pFFprobe = new CFFprobeBin(this);
    m_pFFmpeg = new CFFmpegBin(this);
    // The temporary folder holds the probe answers and intermediate movies; only the owner may
    // enter it.
    if (m_pTempDir->isValid())
        QFile::setPermissions(m_pTempDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    logLine(QStringLiteral("CMovieHandling::CMovieHandling() -> ProgrammID: ") + m_strProgrammID);
}

CMovieHandling::~CMovieHandling()
{
    // Both programs are ended before either runner is deleted. Deleting a child object takes it
    // off its parent's list, so QObject's destructor doesn't delete it again.
    m_pFFprobe->Kill();
    m_pFFmpeg->Kill();
    delete m_pFFmpeg;
    delete m_pFFprobe;
}

// Rounds both sides down to a multiple of the modulo: with 8, 1923 x 1085 becomes 1920 x 1080. A
// modulo of 0 or less counts as 1 and changes nothing; a side smaller than the modulo becomes 0.
QSize CMovieHandling::NormaliseVideoResolution(const QSize &size)
{
    const int m = MP_UI_GetVideoResolutionModulo() > 0 ? MP_UI_GetVideoResolutionModulo() : 1;
    return QSize(size.width() - size.width() % m, size.height() - size.height() % m);
}

bool CMovieHandling::IsRunning() const
{
    // Programs run side by side stand in for a run of the runners.
    return m_pFFprobe->IsRunning() || m_pFFmpeg->IsRunning() || !m_SideProbes.isEmpty();
}

bool CMovieHandling::IsQualityAdjustable(const MovieJob &job) const
{
    return job.m_DstDesc.m_eCodec == SDstDesc::eCODEC0;
}

// With an error sink set, no message box appears, so the call doesn't wait for a user.
void CMovieHandling::ShowUnexpectedError(const QString &code)
{
    m_strLastError = code;
    logLine(QStringLiteral("CMovieHandling::ShowUnexpectedError() -> Code: ") + code);
    if (m_fnErrorSink) {
        m_fnErrorSink(code);
        return;
    }
    GUI::ShowMessageBox(nullptr, QStringLiteral("Unexpected error"),
                        QStringLiteral("An unexpected error has occurred. Code: %1").arg(code), QStringLiteral("Ok"));
}

// Asks first and stops afterwards; the progress window is hidden during the question and shown
// again whatever the answer. m_bAbort is set here but not cleared here.
void CMovieHandling::OnAbort()
{
    logLine(QStringLiteral("CMovieHandling::OnAbort()"));
    if (m_pProgressThread && m_pProgressThread->window())
        m_pProgressThread->window()->hide();
    bool yes;
    if (m_fnAbortQuestion)
        yes = m_fnAbortQuestion();
    else
        yes = GUI::SecurityQuery(QApplication::activeWindow(), tr("Videobearbeitung"),
                                 tr("Soll die Videobearbeitung wirklich abgebrochen werden?"), tr("Ja"), tr("Nein"),
                                 true, true);
    if (yes)
        m_bAbort = true;
    // Tests the flag rather than the answer, so an abort that was already requested still ends the
    // programs when this question is answered with no.
    if (m_bAbort) {
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();
        // These processes belong to runSideBySide(), which may be waiting further up the call
        // stack. They are only told to end here; m_bSideStop makes that method leave its loop and
        // collect them.
        for (QProcess *probe : m_SideProbes)
            probe->kill();
        m_bSideStop = true;
    }
    if (m_pProgressThread && m_pProgressThread->window())
        m_pProgressThread->window()->show();
}

// ---- names and folders ------------------------------------------------------------------------

QString CMovieHandling::TempFolder() const
{
    return m_pTempDir->isValid() ? m_pTempDir->path() : QString();
}

// The destination's folder is only a condition: unless SetWorkFolder() has set one that exists,
// the result is empty and no intermediate file gets a path. The folder returned is the temporary
// one.
QString CMovieHandling::WorkFolder() const
{
    if (m_strWorkFolder.isEmpty() || !QFileInfo(m_strWorkFolder).isDir())
        return QString();
    return TempFolder();
}

// Unlike the intermediate movies, the cache files need no work folder, so a clip can be probed
// before a destination is chosen. An empty path means that there is no temporary folder, and
// GetMetric() then fails.
QString CMovieHandling::SrcFormatIniFile() const
{
    return TempFolder().isEmpty() ? QString() : TempFolder() + QLatin1Char('/') + SrcFormatName() + ".ini";
}
QString CMovieHandling::SrcVideoIniFile(int stream) const
{
    return TempFolder().isEmpty() ? QString()
                                  : TempFolder() + QLatin1Char('/') + SrcVideoName().arg(stream) + ".ini";
}
// Kept apart from SrcVideoIniFile(), because the counting probe is slow and its answer is needed
// only when the plain one states no frame count.
QString CMovieHandling::SrcVideoExtIniFile(int stream) const
{
    return TempFolder().isEmpty() ? QString()
                                  : TempFolder() + QLatin1Char('/') + SrcVideoExtName().arg(stream) + ".ini";
}
QString CMovieHandling::SrcAudioIniFile(int stream) const
{
    return TempFolder().isEmpty() ? QString()
                                  : TempFolder() + QLatin1Char('/') + SrcAudioName().arg(stream) + ".ini";
}

QString CMovieHandling::ConvertedMovieFile() const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + TmpConvertedMovieName() + ".mp4";
}

bool CMovieHandling::ConvertedMovieExists() const
{
    return Helper::FileExists(ConvertedMovieFile());
}

QString CMovieHandling::TmpVideoStreamFile(const MovieJob &job) const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString()
                            : AddVideoExtension(folder + QLatin1Char('/') + TmpVideoStreamName(), CodecName(job));
}

QString CMovieHandling::TmpRawMovieFile(const MovieJob &job) const
{
    const QString folder = WorkFolder();
    return folder.isEmpty() ? QString()
                            : AddVideoExtension(folder + QLatin1Char('/') + TmpRawMovieName(), CodecName(job));
}

// The name returned here is the key for VideoExtension(): eCODEC0 leads over "mpeg4" to "mp4",
// eCODEC1 over "uncompressed" to "avi". A new codec needs an entry in both, otherwise its files
// get an empty ending.
QString CMovieHandling::CodecName(const MovieJob &job)
{
    switch (job.m_DstDesc.m_eCodec) {
    case SDstDesc::eCODEC0:
        return QStringLiteral("mpeg4");
    case SDstDesc::eCODEC1:
        return QStringLiteral("uncompressed");
    }
    return QString();
}

QString CMovieHandling::VideoExtension(const QString &codecName)
{
    if (codecName == QLatin1String("mpeg4"))
        return QStringLiteral("mp4");
    if (codecName == QLatin1String("uncompressed"))
        return QStringLiteral("avi");
    return QString();
}

// For the listed codecs the codec name is also the file ending; an unknown codec gives an empty
// string.
QString CMovieHandling::AudioExtension(const QString &audioCodec)
{
    static const QStringList known{"aac", "mp3", "ac3", "dts"};
    if (audioCodec == QLatin1String(kAviAudioCodec))
        return QStringLiteral("wav");
    return known.contains(audioCodec) ? audioCodec : QString();
}

QString CMovieHandling::DstExtension(const MovieJob &job)
{
    return VideoExtension(CodecName(job));
}

QString CMovieHandling::AddVideoExtension(const QString &path, const QString &codecName)
{
    return Helper::AddExtension(path, VideoExtension(codecName));
}

QString CMovieHandling::AddAudioExtension(const QString &path, const QString &audioCodec)
{
    return Helper::AddExtension(path, AudioExtension(audioCodec));
}

QString CMovieHandling::DstFile(const MovieJob &job) const
{
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        logLine(QLatin1String(kDstFailed));
        return QString();
    }
    return AddVideoExtension(job.m_DstDesc.m_strPath, CodecName(job));
}

// Cleared first, so that a job without a destination doesn't go on using the previous job's
// folder.
void CMovieHandling::SetWorkFolder(const MovieJob &job)
{
    m_strWorkFolder.clear();
    if (job.m_DstDesc.m_strPath.isEmpty()) {
        logLine(QLatin1String(kDstFailed));
        return;
    }
    m_strWorkFolder = job.m_DstDesc.GetFolder();
}

// With `converted` set, an existing converted movie takes the place of the source, and src is then
// not even checked. Otherwise src comes back unchanged, or empty when it isn't a file.
QString CMovieHandling::SourceFile(const QString &src, bool converted) const
{
    if (converted && ConvertedMovieExists())
        return ConvertedMovieFile();
    SSrcDesc desc;
    desc.m_strPath = src;
    return desc.IsValid() ? src : QString();
}

bool CMovieHandling::DstExists(const MovieJob &job) const
{
    const QString file = DstFile(job);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

// Symbolic links are refused, and the ending must be in the list whatever its case. openFile()
// relies on this to hand nothing but video files to the desktop.
bool CMovieHandling::IsPlayableVideo(const QString &path)
{
    static const QStringList extensions{"mpg", "mpeg", "mp4", "mp2", "mpe", "wmv", "asf", "webm",
                                        "vp8", "vp9", "avi", "flv", "divx", "mov", "mkv", "mxf"};
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && !info.isSymLink()
           && extensions.contains(info.suffix(), Qt::CaseInsensitive);
}

void CMovieHandling::SetFileOpenerForTests(std::function<bool(const QString &)> opener)
{
    g_FileOpener = std::move(opener);
}

namespace {
void openFile(const QString &path)
{
    if (!CMovieHandling::IsPlayableVideo(path))
        return;
    if (g_FileOpener)
        g_FileOpener(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
} // namespace

void CMovieHandling::ShowSrc(const QString &src)
{
    SSrcDesc desc;
    desc.m_strPath = src;
    // Opens the source itself, not its converted copy, hence the false.
    if (desc.IsValid())
        openFile(SourceFile(src, false));
}

void CMovieHandling::ShowDst(const MovieJob &job)
{
    if (DstExists(job))
        openFile(DstFile(job));
}

// ---- probing ----------------------------------------------------------------------------------

QHash<QString, QString> CMovieHandling::ReadIni(const QString &file)
{
    // Builds one flat table with "section/key" in lower case: "width=1920" below "[STREAM]"
    // becomes "stream/width" with the value "1920". Empty values and "N/A" are left out, so for
    // callers a missing key means "not stated". An unreadable or oversized file gives an empty
    // table.
    QHash<QString, QString> values;
    QFile in(file);
    if (in.size() > 16 * 1024 * 1024 || !in.open(QIODevice::ReadOnly))
        return values;
    QString section;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).toLower();
            continue;
        }
        // Split at the first "=", so a value may contain further ones.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString value = line.mid(eq + 1);
        if (value.isEmpty() || value == QLatin1String("N/A"))
            continue;
        const QString key = section + QLatin1Char('/') + line.left(eq).toLower();
        // The first value wins where a section occurs more than once.
        if (!values.contains(key))
            values.insert(key, value);
    }
    return values;
}

// Reads and parses the whole file on each call; callers that need several values use ReadIni()
// once instead.
QString CMovieHandling::iniValue(const QString &iniFile, const QString &section, const QString &key) const
{
    return ReadIni(iniFile).value(section.toLower() + QLatin1Char('/') + key.toLower());
}

// Identifies an answer by the ffprobe program, the arguments and the file's present state. An
// empty key means that the last argument isn't a regular file; such an answer is neither kept nor
// looked up.
QString CMovieHandling::probeKey(const QStringList &args) const
{
    struct stat info {};
    if (args.isEmpty() || ::stat(QFile::encodeName(args.last()).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return QString();
    // Any write to the file moves its change time, a replacement its inode.
    const QString state = QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
                              .arg(qulonglong(info.st_dev))
                              .arg(qulonglong(info.st_ino))
                              .arg(qlonglong(info.st_size))
                              .arg(qlonglong(info.st_mtim.tv_sec))
                              .arg(qlonglong(info.st_mtim.tv_nsec))
                              .arg(qlonglong(info.st_ctim.tv_sec))
                              .arg(qlonglong(info.st_ctim.tv_nsec));
    // The unit separator keeps the arguments apart, so that "a b", "c" and "a", "b c" don't
    // produce the same key.
    return m_pFFprobe->GetPath() + QChar(0x1f) + args.join(QChar(0x1f)) + QChar(0x1f) + state;
}

// On eOK, iniFile exists and holds an answer. Three sources are tried in order of cost: the file
// itself, an answer kept in memory, a run of ffprobe.
int CMovieHandling::GetMetric(const QStringList &args, const QString &iniFile)
{
    if (args.isEmpty() || iniFile.isEmpty())
        return eFAILED;
    if (Helper::FileNotEmpty(iniFile))
        return eOK; // an empty cache file is probed again
    // The cache files are cleared whenever a job starts or ends, and the
    // window asks the same questions of the same clip again each time: an
    // answer ffprobe gave for the file as it is now is written back instead
    // of starting ffprobe once more.
    const QString key = probeKey(args);
    if (!reuseProbe(key, iniFile)) {
        if (!m_pFFprobe->RunToFile(args, iniFile)) {
            logLine(QStringLiteral("CMovieHandling::GetMetric() -> Unable to gain ") + iniFile);
            return eFAILED;
        }
        QFile in(iniFile);
        // The same size limit as in ReadIni(): an answer that couldn't be parsed isn't worth
        // keeping.
        if (in.size() <= 16 * 1024 * 1024 && in.open(QIODevice::ReadOnly))
            keepProbe(key, args, in.readAll());
    }
    logLine(QStringLiteral("CMovieHandling::GetMetric() -> ") + iniFile + QStringLiteral(" successfully gained."));
    return eOK;
}

// True only if GetMetric() would have to start ffprobe. Without a cache path it is false, because
// then no probe could store its result.
bool CMovieHandling::unanswered(const QStringList &args, const QString &iniFile) const
{
    return !iniFile.isEmpty() && !Helper::FileNotEmpty(iniFile) && !m_ProbeAnswers.contains(probeKey(args));
}

bool CMovieHandling::reuseProbe(const QString &key, const QString &iniFile)
{
    const auto known = key.isEmpty() ? m_ProbeAnswers.constEnd() : m_ProbeAnswers.constFind(key);
    if (known == m_ProbeAnswers.constEnd())
        return false;
    QFile out(iniFile);
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(*known) == known->size();
    out.close();
    // A partial file must go, because GetMetric() takes a non-empty cache file for a complete one.
    if (!written)
        QFile::remove(iniFile);
    return written;
}

void CMovieHandling::keepProbe(const QString &key, const QStringList &args, const QByteArray &output)
{
    // Only a successful run is kept, and only while the file is the one
    // probed (a file changed during the run is probed again next time).
    if (key.isEmpty() || output.isEmpty() || key != probeKey(args))
        return;
    // A simple bound on memory: the 65th answer empties the table and starts it anew, at the price
    // of probing some clips again.
    if (m_ProbeAnswers.size() >= 64)
        m_ProbeAnswers.clear();
    m_ProbeAnswers.insert(key, output);
}

std::vector<bool> CMovieHandling::probeSideBySide(const QList<QPair<QStringList, QString>> &probes)
{
    // An empty result means that nothing was run, which callers must tell apart from a false
    // entry, a probe that ran and failed. Fewer than two probes gain nothing from this way and are
    // left to GetMetric().
    std::vector<bool> gained;
    if (probes.size() < 2 || !m_pFFprobe->IsAvailable() || !m_SideProbes.isEmpty())
        return gained;
    // Ends a run still going on in the single runner before the side runs start.
    m_pFFprobe->Kill();
    QList<QStringList> argLists;
    for (const auto &probe : probes)
        argLists << probe.first;
    const std::vector<SSideRun> runs =
        runSideBySide(m_pFFprobe->GetPath(), m_pFFprobe->GetFileName(), argLists, int(argLists.size()));
    gained.assign(runs.size(), false);
    // The cache files and the log lines in the order of the list.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SSideRun &run = runs[i];
        const auto &probe = probes[int(i)];
        // After a stop, the answers of runs that had already finished are dropped too.
        if (m_bSideStop || !run.ok() || run.output.isEmpty())
            continue;
        if (probe.second.isEmpty()) {
            // Asked ahead of its question: only kept.
            keepProbe(probeKey(probe.first), probe.first, run.output);
            gained[i] = true;
            continue;
        }
        QFile out(probe.second);
        const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(run.output) == run.output.size();
        out.close();
        if (!written) {
            QFile::remove(probe.second);
            continue;
        }
        keepProbe(probeKey(probe.first), probe.first, run.output);
        logLine(QStringLiteral("CMovieHandling::GetMetric() -> ") + probe.second
                + QStringLiteral(" successfully gained."));
        gained[i] = true;
    }
    return gained;
}

std::vector<CMovieHandling::SSideRun> CMovieHandling::runSideBySide(const QString &program, const QString &name,
                                                                    const QList<QStringList> &argLists, int atOnce)
{
    // One result per argument list, in the same order, also when nothing is started. A non-empty
    // m_SideProbes means that a call is already waiting further up the stack; a nested call,
    // possible because events are processed below, returns at once.
    std::vector<SSideRun> results(std::size_t(argLists.size()));
    if (argLists.isEmpty() || program.isEmpty() || !m_SideProbes.isEmpty())
        return results;
    atOnce = std::max(1, atOnce);
    // Only a stop during these runs ends them: the stop of an earlier job
    // stays in m_bAbort until the next job starts.
    m_bSideStop = false;
    // Owns the processes, while m_SideProbes only lends their addresses to OnAbort(). An address
    // therefore has to leave that list before this vector is destroyed.
    std::vector<std::unique_ptr<QProcess>> runs(results.size());
    std::size_t next = 0, finished = 0;
    auto startNext = [&] {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program, argLists[int(next)], QIODevice::ReadOnly);
        m_SideProbes << process.get();
        runs[next++] = std::move(process);
    };
    // A run is done once it has ended and its output is read; its place
    // goes to the next list.
    auto collect = [&](std::size_t i) {
        QProcess &process = *runs[i];
        // Reads once more, since output can arrive between the last read and the end of the
        // process.
        results[i].output += process.readAll();
        results[i].exitCode = process.exitCode();
        results[i].exitStatus = process.exitStatus();
        m_SideProbes.removeOne(&process);
        ++finished;
    };
    // With five lists and atOnce 2, lists 0 and 1 start here; when one of them ends, list 2
    // starts, and so on.
    while (next < runs.size() && int(next) < atOnce)
        startNext();
    std::vector<bool> done(runs.size(), false);
    qint64 lastOutput = nowMs();
    while (finished < runs.size()) {
        // `next` can grow during this pass, so a process started in it is already looked at in the
        // same pass.
        for (std::size_t i = 0; i < next; ++i) {
            if (done[i])
                continue;
            QProcess &process = *runs[i];
            // A short wait per process keeps the loop from spinning; with three running, one pass
            // waits at most about 60 ms before events are processed again.
            if (process.state() != QProcess::NotRunning)
                process.waitForFinished(20);
            const QByteArray chunk = process.readAll();
            if (!chunk.isEmpty()) {
                results[i].output += chunk;
                // One clock for all runs: as long as any of them prints, the silent ones are left
                // alone.
                lastOutput = nowMs();
            }
            if (process.state() == QProcess::NotRunning) {
                done[i] = true;
                collect(i);
                if (next < runs.size() && !m_bSideStop)
                    startNext();
            }
        }
        // Lets the user's abort through; OnAbort() may set m_bSideStop during this call.
        Helper::ProcessPendingEvents();
        if (m_bSideStop)
            break;
        if (nowMs() - lastOutput > CBin::kIdleMs) {
            std::printf("CBin::WaitForFinished() -> %s printed nothing for %d ms -> Killed.\n", qPrintable(name),
                        CBin::kIdleMs);
            break;
        }
    }
    // Reached with unfinished runs only after a stop or the silence limit. Their partial output
    // and exit status are still collected, so ok() has to be asked before the output is used.
    for (std::size_t i = 0; i < next; ++i) {
        if (done[i])
            continue;
        QProcess &process = *runs[i];
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        collect(i);
    }
    m_SideProbes.clear();
    // The runner's line for each run, in the order of the list; a list that
    // a stop kept from starting has none.
    for (std::size_t i = 0; i < next; ++i)
        std::printf("CBin::OnFinshed() -> ExitCode: %d   ExitStatus: %d\n", results[i].exitCode,
                    int(results[i].exitStatus));
    return results;
}

int CMovieHandling::GetFormatMetric(const QString &file)
{
    if (!Helper::FileExists(file))
        return eFAILED;
    const QStringList args = formatProbeArgs(file);
    const QString ini = SrcFormatIniFile();
    // Every reader asks a clip about its first video stream (rate, size,
    // colour) right after its format, and an export asks about its first
    // sound stream after the frame loop. Neither probe needs the format's
    // answer, so a format that has to be probed takes them along side by
    // side; their answers are kept and written to their cache files when
    // they are asked for (a clip without sound answers nothing and keeps
    // nothing).
    if (unanswered(args, ini)) {
        const QStringList video = streamProbeArgs(file, "v", 0);
        if (unanswered(video, SrcVideoIniFile(0))) {
            // The first probe has a cache path and is written at once; the empty paths mark the
            // others as answers that are only kept in memory.
            QList<QPair<QStringList, QString>> probes{qMakePair(args, ini), qMakePair(video, QString())};
            const QStringList sound = streamProbeArgs(file, "a", 0);
            if (unanswered(sound, SrcAudioIniFile(0)))
                probes << qMakePair(sound, QString());
            const std::vector<bool> gained = probeSideBySide(probes);
            // Only the format's own result decides. An empty list means that no side run took
            // place, and GetMetric() below then probes by itself; otherwise it finds the file just
            // written.
            if (!gained.empty() && !gained.front()) {
                // As a run of its own would have failed.
                logLine(QStringLiteral("CMovieHandling::GetMetric() -> Unable to gain ") + ini);
                return eFAILED;
            }
        }
    }
    return GetMetric(args, ini);
}

// v counts video streams only, not all streams of the container. Checking it calls CountStreams(),
// so the format is probed before the stream.
int CMovieHandling::GetVideoMetric(const QString &file, int v)
{
    if (!Helper::FileExists(file) || !Helper::IsValidIndex(v, CountStreams(file, 0)) || SrcVideoIniFile(v).isEmpty())
        return eFAILED;
    const int r = GetMetric(streamProbeArgs(file, "v", v), SrcVideoIniFile(v));
    // Callers test "> eNOT_NECESSARY", which relies on eFAILED being the larger value.
    return r == eOK || r == eNOT_NECESSARY ? eOK : eFAILED;
}

// -count_frames makes ffprobe decode the whole stream to fill in nb_read_frames, so this can take
// long on a long clip.
int CMovieHandling::GetVideoExtMetric(const QString &file, int v)
{
    if (!Helper::FileExists(file) || !Helper::IsValidIndex(v, CountStreams(file, 0))
        || SrcVideoExtIniFile(v).isEmpty())
        return eFAILED;
    const int r = GetMetric({"-threads", threads(), "-v", "quiet", "-print_format", "ini", "-show_entries", "stream",
                             "-select_streams", QStringLiteral("v:%1").arg(v), "-count_frames", "-of",
                             "default=nokey=0:noprint_wrappers=0", file},
                            SrcVideoExtIniFile(v));
    return r == eOK || r == eNOT_NECESSARY ? eOK : eFAILED;
}

int CMovieHandling::GetAudioMetric(const QString &file)
{
    if (!Helper::FileExists(file))
        return eFAILED;
    // The streams' probes do not depend on each other: those that neither
    // the cache nor a kept answer holds run side by side first.
    QList<QPair<QStringList, QString>> missing;
    for (int a = 0, n = CountStreams(file, 2); a < n; ++a) {
        const QStringList args = streamProbeArgs(file, "a", a);
        if (unanswered(args, SrcAudioIniFile(a)))
            missing << qMakePair(args, SrcAudioIniFile(a));
    }
    // The result isn't needed: the loop below finds what was gained and runs the rest one by one,
    // also when this call did nothing because fewer than two were missing.
    probeSideBySide(missing);
    bool any = false;
    for (int a = 0; a < CountStreams(file, 2); ++a) {
        const int r = GetMetric(streamProbeArgs(file, "a", a), SrcAudioIniFile(a));
        any = any || r == eOK || r == eNOT_NECESSARY;
    }
    // One readable sound stream is enough, so the cache file of a particular stream may still be
    // missing afterwards.
    return any ? eOK : eFAILED;
}

namespace {
// Number of streams in the format cache; -1 when unreadable. Streams beyond
// 4096 are not believed.
int streamCount(const QHash<QString, QString> &ini)
{
    // A missing or unreadable number ends as -1, for which index checks fail and loops over the
    // streams don't run.
    bool ok = false;
    const int n = ini.value(QStringLiteral("format/nb_streams")).toInt(&ok);
    return ok && n >= 0 && n <= 4096 ? n : -1;
}
} // namespace

// index is the position among all streams of the container, unlike the v of GetVideoMetric();
// MainVideoStream() translates between the two.
bool CMovieHandling::IsVideoStream(const QString &file, int index)
{
    if (file.isEmpty() || GetFormatMetric(file) > eNOT_NECESSARY)
        return false;
    const auto ini = ReadIni(SrcFormatIniFile());
    if (!Helper::IsValidIndex(index, streamCount(ini)))
        return false;
    return ini.value(QStringLiteral("streams.stream.%1/codec_type").arg(index)) == QLatin1String("video");
}

bool CMovieHandling::IsMainVideoStream(const QString &file, int index)
{
    if (file.isEmpty() || !IsVideoStream(file, index))
        return false;
    // A single video stream counts as the main one whatever its rate, even if it is a cover
    // picture.
    if (CountStreams(file, 0) == 1)
        return true;
    // ffprobe 5.1 prints no codec_time_base: a cover picture or a stream
    // without an average rate has 0/1, any other the inverse of its rate.
    const auto ini = ReadIni(SrcFormatIniFile());
    const QString avg = ini.value(QStringLiteral("streams.stream.%1/avg_frame_rate").arg(index));
    const QString attached = ini.value(QStringLiteral("streams.stream.%1.disposition/attached_pic").arg(index));
    QString timeBase = ini.value(QStringLiteral("streams.stream.%1/codec_time_base").arg(index));
    if (timeBase.isEmpty()) {
        if (avg.isEmpty() || avg == QLatin1String("0/0") || attached == QLatin1String("1")) {
            timeBase = QStringLiteral("0/1");
        } else {
            // Turns the rate over to get a time per frame: "25/1" becomes "1/25".
            const QStringList parts = avg.split(QLatin1Char('/'));
            timeBase = parts.size() == 2 ? parts[1] + QLatin1Char('/') + parts[0] : QString();
        }
    }
    const float x = RateToFloat(timeBase);
    // Demands at least one frame a second: 1/25 gives 25 and passes, "2/1" gives 0.5 and fails,
    // and the "0/1" of a cover picture fails the first test.
    return x > 0.f && 1.f / x >= 1.f;
}

// kind 0 counts video streams, 1 main video streams, 2 sound streams. IsMainVideoStream() calls
// back with kind 0, which never leads to it again, so the recursion ends.
int CMovieHandling::CountStreams(const QString &file, int kind)
{
    if (file.isEmpty() || GetFormatMetric(file) > eNOT_NECESSARY)
        return 0;
    const auto ini = ReadIni(SrcFormatIniFile());
    const int n = streamCount(ini);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const QString type = ini.value(QStringLiteral("streams.stream.%1/codec_type").arg(i));
        if (type.isEmpty())
            continue;
        if (kind == 0 && type == QLatin1String("video"))
            ++count;
        else if (kind == 1 && IsMainVideoStream(file, i))
            ++count;
        else if (kind == 2 && type == QLatin1String("audio"))
            ++count;
    }
    return count;
}

// Returns the position among the video streams, as "v:N" and GetVideoMetric() expect it, or -1.
// With sound, a cover picture and the film as streams 0, 1 and 2, c is 0 at the cover and 1 at the
// film, so the result is 1.
int CMovieHandling::MainVideoStream(const QString &file)
{
    if (file.isEmpty())
        return -1;
    const int m = CountStreams(file, 0);
    int result = -1;
    if (m == 1) {
        logLine(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just "
                               "taking video-stream 0."));
        result = 0;
    } else if (m <= 0) {
        logLine(QStringLiteral("CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams."));
    } else {
        logLine(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contais %1 video-streams -> Trying to "
                               "determine the main video-stream.")
                    .arg(m));
        const int n = streamCount(ReadIni(SrcFormatIniFile()));
        int c = -1;
        for (int i = 0; i < n && result < 0; ++i) {
            if (IsVideoStream(file, i)) {
                ++c;
                if (IsMainVideoStream(file, i) && c < m)
                    result = c;
            }
        }
    }
    logLine(QStringLiteral("CMovieHandling::MainVideoStream(): %1").arg(result));
    return result;
}

// In seconds; -1 when the duration isn't stated, 0 when the text isn't a finite number. Test for a
// value above 0 to catch both.
float CMovieHandling::GetDuration(const QString &file)
{
    if (file.isEmpty() || GetFormatMetric(file) > eNOT_NECESSARY || !Helper::FileExists(SrcFormatIniFile()))
        return -1.f;
    const QString text = iniValue(SrcFormatIniFile(), QStringLiteral("FORMAT"), QStringLiteral("duration"));
    if (text.isEmpty())
        return -1.f;
    bool ok = false;
    const float d = text.toFloat(&ok);
    return ok && std::isfinite(d) ? d : 0.f;
}

// Returns the rate as ffprobe's fraction, such as "30000/1001", so that no precision is lost;
// empty when unknown.
QString CMovieHandling::GetFrameRate(const QString &file, bool clamp)
{
    if (file.isEmpty())
        return QString();
    const int v = MainVideoStream(file);
    if (!Helper::IsValidIndex(v, CountStreams(file, 0)) || GetVideoMetric(file, v) > eNOT_NECESSARY
        || !Helper::FileExists(SrcVideoIniFile(v)))
        return QString();
    QString rate = iniValue(SrcVideoIniFile(v), QStringLiteral("STREAM"), QStringLiteral("r_frame_rate"));
    if (rate.isEmpty() || !clamp)
        return rate;
    // Rounded before the comparison: 1000/1 becomes 30/1, 240/1 becomes 120/1, and a rate that
    // rounds to 120 stays as it is.
    const float f = RateToFloat(rate);
    const long r = std::lround(f);
    if (r > 480) {
        logLine(QStringLiteral("CMovieHandling::GetFrameRate() -> ") + rate
                + QStringLiteral(" -> Rate completely out of range -> Set to default."));
        rate = QStringLiteral("%1/1").arg(30);
    } else if (r > 120) {
        logLine(QStringLiteral("CMovieHandling::GetFrameRate() -> ") + rate
                + QStringLiteral(" -> Rate too high -> Set to maximum."));
        rate = QStringLiteral("%1/1").arg(120);
    }
    return rate;
}

QString CMovieHandling::SrcFrameRate(const QString &src, bool clamp)
{
    SSrcDesc desc;
    desc.m_strPath = src;
    if (!desc.IsValid())
        return QString();
    const QString rate = GetFrameRate(SourceFile(src, false), clamp);
    logLine(QStringLiteral("CMovieHandling::SrcFrameRate() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RateToFloat(rate)));
    return rate;
}

// Tries the stated count first, then ffmpeg, which only copies packets, and last ffprobe, which
// decodes the stream. The result is -1 when none of them gives a count.
int CMovieHandling::GetNumFrames(const QString &file)
{
    if (file.isEmpty())
        return -1;
    const int v = MainVideoStream(file);
    if (!Helper::IsValidIndex(v, CountStreams(file, 0)) || GetVideoMetric(file, v) > eNOT_NECESSARY
        || !Helper::FileExists(SrcVideoIniFile(v)))
        return -1;
    const QString text = iniValue(SrcVideoIniFile(v), QStringLiteral("STREAM"), QStringLiteral("nb_frames"));
    int result;
    if (!text.isEmpty()) {
        result = text.toInt();
    } else {
        logLine(QStringLiteral("CMovieHandling::GetNumFrames() -> Count frames. This may take a while..."));
        result = CountFramesFFmpeg(file, v);
        if (result <= 0)
            result = CountFramesFFprobe(file, v);
        if (result <= 0)
            result = -1;
    }
    logLine(QStringLiteral("CMovieHandling::GetNumFrames() -> Movie contains %1 Frames.").arg(result));
    return result;
}

// A quick estimate for callers that can't wait for a count: 10.01 seconds at 30000/1001 give 300
// frames. Nothing is decoded; -1 means unknown.
int CMovieHandling::ProbedFrameCount(const QString &file, const QString &rate)
{
    // The read pipe picks its frames by time at this rate, so the duration
    // at the rate is what it delivers; the stream's own count only where
    // the container states no duration.
    const float duration = GetDuration(file), fps = RateToFloat(rate);
    // The upper bound keeps the product within the range of an int.
    if (duration > 0.f && fps > 0.f && duration * fps < 1e9f)
        return Helper::Round(duration * fps);
    const int v = MainVideoStream(file);
    if (!Helper::IsValidIndex(v, CountStreams(file, 0)) || GetVideoMetric(file, v) > eNOT_NECESSARY)
        return -1;
    bool ok = false;
    const int stated = iniValue(SrcVideoIniFile(v), QStringLiteral("STREAM"), QStringLiteral("nb_frames")).toInt(&ok);
    return ok && stated > 0 ? stated : -1;
}

int CMovieHandling::CountFramesFFmpeg(const QString &file, int v)
{
    logLine(QStringLiteral("CMovieHandling::CountFramesFFmpeg() -> Video stream: %1").arg(v));
    if (file.isEmpty() || !Helper::IsValidIndex(v, CountStreams(file, 0)))
        return -1;
    // The packets are copied into the null output without decoding, and the count is the last
    // number in ffmpeg's progress output, hence the waited and tracked run.
    if (!m_pFFmpeg->Start({"-threads", threads(), "-i", file, "-map", QStringLiteral("0:v:%1").arg(v), "-c", "copy",
                           "-f", "null", "-"},
                          true, true))
        return -1;
    return m_pFFmpeg->m_iFrame > 0 ? m_pFFmpeg->m_iFrame : 0;
}

int CMovieHandling::CountFramesFFprobe(const QString &file, int v)
{
    logLine(QStringLiteral("CMovieHandling::CountFramesFFprobe() -> Video stream: %1").arg(v));
    if (file.isEmpty() || GetVideoExtMetric(file, v) > eNOT_NECESSARY || !Helper::FileExists(SrcVideoExtIniFile(v)))
        return -1;
    const QString text = iniValue(SrcVideoExtIniFile(v), QStringLiteral("STREAM"), QStringLiteral("nb_read_frames"));
    return text.isEmpty() ? -1 : text.toInt();
}

// The size as shown, not as stored: 1920 x 1080 with a rotation of -90 gives 1080 x 1920, while
// 180 changes nothing. Unknown is -1 x -1.
QSize CMovieHandling::GetResolution(const QString &file)
{
    QSize size(-1, -1);
    if (file.isEmpty())
        return size;
    const int v = MainVideoStream(file);
    if (!Helper::IsValidIndex(v, CountStreams(file, 0)) || GetVideoMetric(file, v) > eNOT_NECESSARY
        || !Helper::FileExists(SrcVideoIniFile(v)))
        return size;
    const auto ini = ReadIni(SrcVideoIniFile(v));
    const QString w = ini.value(QStringLiteral("stream/width")), h = ini.value(QStringLiteral("stream/height"));
    if (w.isEmpty() || h.isEmpty())
        return size;
    size = QSize(std::abs(w.toInt()), std::abs(h.toInt()));
    const int rotation = ini.value(QStringLiteral("side_data/rotation")).toInt();
    if (rotation == 90 || rotation == -90)
        size.transpose();
    return size;
}

bool CMovieHandling::sampleAspect(const QString &file, qint64 &num, qint64 &den)
{
    const int v = MainVideoStream(file);
    if (!Helper::IsValidIndex(v, CountStreams(file, 0)) || GetVideoMetric(file, v) > eNOT_NECESSARY)
        return false;
    const auto ini = ReadIni(SrcVideoIniFile(v));
    // "64:45"; "0:1" or "N/A" where the stream states none.
    static const QRegularExpression ratio(QStringLiteral("^([1-9][0-9]{0,5}):([1-9][0-9]{0,5})$"));
    // The pattern allows no zero and at most six digits a side, so callers can divide by den, and
    // the products in GetDisplayAspect() stay far inside 64 bits.
    const QRegularExpressionMatch m = ratio.match(ini.value(QStringLiteral("stream/sample_aspect_ratio")));
    if (!m.hasMatch())
        return false;
    num = m.captured(1).toLongLong();
    den = m.captured(2).toLongLong();
    // The size is the shown one; a quarter turn shows the samples turned too.
    const int rotation = ini.value(QStringLiteral("side_data/rotation")).toInt();
    if (rotation == 90 || rotation == -90)
        std::swap(num, den);
    return true;
}

// Square pixels are assumed when the stream states no ratio, whereas GetDisplayAspect() returns an
// empty text then.
double CMovieHandling::GetPixelAspect(const QString &file)
{
    qint64 num = 1, den = 1;
    if (!sampleAspect(file, num, den))
        return 1.0;
    return double(num) / double(den);
}

// Multiplies the size by the pixel ratio and reduces the fraction: 720 x 576 with 64:45 gives
// 46080:25920 and, divided by 2880, "16:9".
QString CMovieHandling::GetDisplayAspect(const QString &file)
{
    const QSize size = GetResolution(file);
    if (size.width() < 1 || size.height() < 1)
        return QString();
    qint64 num = 1, den = 1;
    if (!sampleAspect(file, num, den))
        return QString();
    num *= size.width();
    den *= size.height();
    const qint64 g = std::gcd(num, den);
    return QStringLiteral("%1:%2").arg(num / g).arg(den / g);
}

namespace {
// The colour names that ffprobe prints and the pipes understand. A matrix
// maps to the scaler's name for it; a transfer to the encoder option's name
// where the two spell it differently.
const QStringList kKnownPrimaries{"bt709",    "bt470m",   "bt470bg",  "smpte170m", "smpte240m", "film",
                                  "bt2020",   "smpte428", "smpte431", "smpte432",  "ebu3213"};
// A name outside these lists isn't passed on to a command line; GetColour() keeps its assumption
// instead.
const QStringList kKnownTransfers{"bt709",        "bt470m",       "bt470bg",   "smpte170m", "smpte240m",
                                  "linear",       "log100",       "log316",    "iec61966-2-4", "bt1361e",
                                  "iec61966-2-1", "bt2020-10",    "bt2020-12", "smpte2084", "smpte428",
                                  "arib-std-b67"};
// Left is ffprobe's name for the matrix, right the scale filter's. A matrix missing here counts as
// unknown in GetColour().
const std::pair<const char *, const char *> kMatrixScaler[] = {
    {"bt709", "bt709"},         {"fcc", "fcc"},       {"bt470bg", "bt470"}, {"smpte170m", "smpte170m"},
    {"smpte240m", "smpte240m"}, {"bt2020nc", "bt2020"},
};

QString scalerMatrix(const QString &matrix)
{
    for (const auto &[name, scaler] : kMatrixScaler)
        if (matrix == QLatin1String(name))
            return QLatin1String(scaler);
    return QString();
}

QString transferOption(const QString &transfer)
{
    if (transfer == QLatin1String("bt470m"))
        return QStringLiteral("gamma22");
    if (transfer == QLatin1String("bt470bg"))
        return QStringLiteral("gamma28");
    return transfer;
}
} // namespace

// Starts from values assumed by size and replaces each of the four separately when the stream
// states a known one. 720 x 576 is taken for smpte170m, 1280 x 720 for bt709; a portrait clip of
// 720 x 1280 counts as HD through its height. An unknown size falls on the smpte170m side.
CMovieHandling::SColour CMovieHandling::GetColour(const QString &file)
{
    const QSize size = GetResolution(file);
    const bool hd = size.width() >= 1280 || size.height() > 576;
    const QString assumed = hd ? QStringLiteral("bt709") : QStringLiteral("smpte170m");
    SColour colour{assumed, assumed, assumed, QStringLiteral("tv")};
    const int v = MainVideoStream(file);
    if (!Helper::IsValidIndex(v, CountStreams(file, 0)) || GetVideoMetric(file, v) > eNOT_NECESSARY)
        return colour;
    const auto ini = ReadIni(SrcVideoIniFile(v));
    const QString primaries = ini.value(QStringLiteral("stream/color_primaries"));
    const QString transfer = ini.value(QStringLiteral("stream/color_transfer"));
    const QString matrix = ini.value(QStringLiteral("stream/color_space"));
    const QString range = ini.value(QStringLiteral("stream/color_range"));
    if (kKnownPrimaries.contains(primaries))
        colour.m_strPrimaries = primaries;
    if (kKnownTransfers.contains(transfer))
        colour.m_strTransfer = transfer;
    if (!scalerMatrix(matrix).isEmpty())
        colour.m_strMatrix = matrix;
    if (range == QLatin1String("tv") || range == QLatin1String("pc"))
        colour.m_strRange = range;
    logLine(QStringLiteral("CMovieHandling::GetColour() -> %1 / %2 / %3 / %4")
                .arg(colour.m_strPrimaries, colour.m_strTransfer, colour.m_strMatrix, colour.m_strRange));
    return colour;
}

// Builds the filter for reading pictures. The matrix must be one that scalerMatrix() knows, as
// GetColour() ensures; otherwise the filter text would lack its value.
QStringList CMovieHandling::ReadColourArgs(const SColour &colour, const QSize &size, const QString &rate)
{
    // A frame rate picks the frames by their time stamps: frame n is the
    // picture shown at n / rate after the first picture, also where the
    // clip changes its rate. The grid starts at the first picture, so a
    // picture shown a little after its slot begins (an MKV's encoder delay)
    // keeps that slot, and each time stamp goes to its nearest slot: time
    // stamps in milliseconds at 30 or 29.97 frames a second lie a little
    // before or after their slots, and rounded down a third of the pictures
    // would fall into the slot before and be lost. The end is rounded up:
    // a last picture that is stated to last a fraction of a slot still
    // gets its slot.
    // Only a plain fraction goes into the filter text.
    static const QRegularExpression fraction(QStringLiteral("^[0-9]{1,9}/[1-9][0-9]{0,8}$"));
    const QString frames = fraction.match(rate).hasMatch()
                               ? QStringLiteral("setpts=PTS-STARTPTS,fps=%1:round=near:eof_action=pass,").arg(rate)
                               : QString();
    // The size (when one is asked for) and the RGB conversion in one scaler
    // step; the RGB frame is what a picture writer gets, so a JPEG encoder's
    // own YCbCr (BT.601, full range, as JPEG readers expect) starts from the
    // right colours instead of a YCbCr frame carried over unconverted.
    QString scale = QStringLiteral("scale=");
    // A size below 1, such as the -1 x -1 of an unknown resolution, leaves the clip's own size in
    // place.
    if (size.width() >= 1 && size.height() >= 1)
        scale += QStringLiteral("%1:%2:").arg(size.width()).arg(size.height());
    scale += QStringLiteral("in_color_matrix=%1:in_range=%2,format=rgb24")
                 .arg(scalerMatrix(colour.m_strMatrix), colour.m_strRange);
    // For "25/1", 640 x 360 and bt709 this reads
    // "setpts=PTS-STARTPTS,fps=25/1:round=near:eof_action=pass,scale=640:360:in_color_matrix=bt709:in_range=tv,format=rgb24".
    return {"-vf", frames + scale};
}

// The filter converts the pictures and the options label the stream; both must come from the same
// SColour, or players would decode with the wrong matrix or range. The filter needs the scaler's
// name ("bt2020"), the -colorspace option ffprobe's ("bt2020nc").
QStringList CMovieHandling::WriteColourArgs(const SColour &colour)
{
    const QString matrix = scalerMatrix(colour.m_strMatrix);
    return {"-vf", QStringLiteral("scale=out_color_matrix=%1:out_range=%2").arg(matrix, colour.m_strRange),
            "-color_primaries", colour.m_strPrimaries, "-color_trc", transferOption(colour.m_strTransfer),
            "-colorspace", colour.m_strMatrix, "-color_range", colour.m_strRange};
}

QSize CMovieHandling::SrcResolution(const QString &src)
{
    SSrcDesc desc;
    desc.m_strPath = src;
    if (!desc.IsValid())
        return QSize(0, 0);
    // The cache files may belong to another clip, so they go before the question is asked. A
    // missing source gives 0 x 0, a failed probe -1 x -1.
    RemoveIniFiles();
    RemoveTmpFiles();
    return GetResolution(SourceFile(src, false));
}

// a counts sound streams only. Its cache file is checked separately, because GetAudioMetric()
// already succeeds when any sound stream could be read.
QString CMovieHandling::GetAudioCodec(const QString &file, int a)
{
    if (file.isEmpty() || GetAudioMetric(file) > eNOT_NECESSARY || SrcAudioIniFile(a).isEmpty()
        || !Helper::FileExists(SrcAudioIniFile(a)))
        return QString();
    return iniValue(SrcAudioIniFile(a), QStringLiteral("STREAM"), QStringLiteral("codec_name"));
}

void CMovieHandling::RemoveIniFiles()
{
    logLine(QStringLiteral("CMovieHandling::RemoveIniFiles()"));
    if (TempFolder().isEmpty())
        return;
    const QString any = QStringLiteral("?");
    // "?" stands for the first digit of the stream number and "*" for the rest, so stream 12 is
    // covered too. The answers in m_ProbeAnswers stay, and GetMetric() can write them back without
    // a new run.
    Helper::RemoveFiles(QDir(TempFolder()), {SrcFormatName() + "*.ini", SrcVideoName().arg(any) + "*.ini",
                                             SrcVideoExtName().arg(any) + "*.ini", SrcAudioName().arg(any) + "*.ini"});
}

// "30000/1001" gives about 29.97 and "0/1" gives 0. Anything that isn't two parts with a positive
// divisor gives -1, so a plain "25" isn't accepted.
float CMovieHandling::RateToFloat(const QString &rate)
{
    if (rate.isEmpty())
        return -1.f;
    const QStringList parts = rate.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return -1.f;
    const float num = parts[0].toFloat(), den = parts[1].toFloat();
    if (num >= 0.f && den > 0.f && std::isfinite(num) && std::isfinite(den))
        return num / den;
    return -1.f;
}

// ---- ffprobe's JSON answers --------------------------------------------------------------------

namespace {
// ffprobe writes sizes and indices as JSON numbers and most other values as
// texts ("25/1", "2.000000", "N/A").
double jsonNumber(const QJsonValue &value)
{
    // A missing value, "N/A" or other text becomes NaN, so 0 remains a real answer; callers have
    // to test with isfinite().
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double d = value.toString().toDouble(&ok);
    return ok && std::isfinite(d) ? d : qQNaN();
}

QString jsonText(const QJsonValue &value)
{
    const QString text = value.isDouble() ? QString::number(value.toDouble()) : value.toString();
    return text == QLatin1String("N/A") ? QString() : text;
}
} // namespace

// ok says only that the text was a JSON object. A value that is missing or out of range gets a
// marker: -1 for indices and packet counts, 0 for sizes, NaN for times, and an empty text for the
// rest.
CMovieHandling::SProbed CMovieHandling::ParseProbe(const QByteArray &json)
{
    SProbed probed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return probed;
    probed.ok = true;
    const QJsonObject root = document.object();
    for (const QJsonValue &v : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject o = v.toObject();
        SProbedStream s;
        const double index = jsonNumber(o.value(QStringLiteral("index")));
        // The range is tested before the cast, because converting a double that doesn't fit into
        // an int is undefined.
        s.index = std::isfinite(index) && index >= 0 && index < 65536 ? int(index) : -1;
        s.type = jsonText(o.value(QStringLiteral("codec_type")));
        s.rate = jsonText(o.value(QStringLiteral("r_frame_rate")));
        s.sar = jsonText(o.value(QStringLiteral("sample_aspect_ratio")));
        const double w = jsonNumber(o.value(QStringLiteral("width"))), h = jsonNumber(o.value(QStringLiteral("height")));
        s.width = std::isfinite(w) && w > 0 && w <= 65535 ? int(w) : 0;
        s.height = std::isfinite(h) && h > 0 && h <= 65535 ? int(h) : 0;
        s.start = jsonNumber(o.value(QStringLiteral("start_time")));
        s.duration = jsonNumber(o.value(QStringLiteral("duration")));
        const double packets = jsonNumber(o.value(QStringLiteral("nb_read_packets")));
        // Below 9e15 a double still holds each whole number exactly.
        s.packets = std::isfinite(packets) && packets >= 0 && packets < 9e15 ? qint64(packets) : -1;
        probed.streams << s;
    }
    for (const QJsonValue &v : root.value(QStringLiteral("packets")).toArray()) {
        const QJsonObject o = v.toObject();
        SProbedPacket p;
        const double index = jsonNumber(o.value(QStringLiteral("stream_index")));
        p.stream = std::isfinite(index) && index >= 0 && index < 65536 ? int(index) : -1;
        p.pts = jsonNumber(o.value(QStringLiteral("pts_time")));
        p.duration = jsonNumber(o.value(QStringLiteral("duration_time")));
        probed.packets << p;
    }
    // A frame without a time stamp adds a NaN instead of being skipped, so positions in the list
    // remain frame numbers.
    for (const QJsonValue &v : root.value(QStringLiteral("frames")).toArray())
        probed.frameTimes << jsonNumber(v.toObject().value(QStringLiteral("best_effort_timestamp_time")));
    return probed;
}

// Returns one answer per argument list, in the same order; list i is asked about files[i]. A run
// that fails or never starts leaves its entry with ok unset. These answers bypass the cache files
// and m_ProbeAnswers, so each call runs ffprobe again.
QList<CMovieHandling::SProbed> CMovieHandling::probeJson(const QList<QStringList> &argLists, const QStringList &files)
{
    QList<SProbed> answers;
    QList<QStringList> runs;
    for (qsizetype i = 0; i < argLists.size(); ++i) {
        answers << SProbed();
        runs << QStringList{"-v", "quiet"} + argLists.at(i) + QStringList{"-of", "json", files.value(i)};
    }
    if (runs.isEmpty() || !m_pFFprobe->Exists())
        return answers;
    // As many at once as the machine has threads, but at least one and at most eight.
    const std::vector<SSideRun> done = runSideBySide(m_pFFprobe->GetPath(), m_pFFprobe->GetFileName(), runs,
                                                     std::clamp(QThread::idealThreadCount(), 1, 8));
    for (qsizetype i = 0; i < answers.size() && std::size_t(i) < done.size(); ++i)
        if (done[std::size_t(i)].ok())
            answers[i] = ParseProbe(done[std::size_t(i)].output);
    return answers;
}
