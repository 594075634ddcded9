/*
 * Runs one external command-line program as a child process and gathers what it prints. A run goes
 * through Reset(), the process start and usually WaitForFinished(); OnStandardOutput() either
 * collects the output in m_Output or reduces it to a frame number in m_iFrame, and OnFinshed()
 * sets m_bSucceeded. The wait loops process pending events, so other code, including Kill(), can
 * run before a call here has returned.
 */
#include "video/CMovieHandling.h"
#include "video/VideoHelpers.h"
#include "video/VideoInternal.h"

#include "helper/HelperFunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

using namespace VideoInternal;

namespace {
// Shared by all CBin objects; a non-empty list replaces the lookup in GetPath() completely,
// including the one in the system's search path.
QStringList g_SearchFolders;
} // namespace

void CBin::SetSearchFoldersForTests(const QStringList &folders)
{
    g_SearchFolders = folders;
}

CBin::CBin(QObject *parent)
    : QObject(parent)
{
    m_pProcess = new QProcess(this);
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &CBin::OnStandardOutput);
    connect(m_pProcess, &QProcess::finished, this, &CBin::OnFinshed);
}

CBin::~CBin()
{
    Kill();
}

// Without test folders, a program in the FFmpeg folder beside the application wins over one in the
// system's search path. The result is empty when neither has it.
QString CBin::GetPath() const
{
    QStringList folders = g_SearchFolders;
    if (folders.isEmpty()) {
        const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        if (!appDir.isEmpty())
            folders << appDir + QStringLiteral("/FFmpeg");
        const QString found = QStandardPaths::findExecutable(GetFileName(), {appDir + QStringLiteral("/FFmpeg")});
        if (!found.isEmpty())
            return found;
        return QStandardPaths::findExecutable(GetFileName());
    }
    return QStandardPaths::findExecutable(GetFileName(), folders);
}

bool CBin::Exists() const
{
    const QString path = GetPath();
    return !path.isEmpty() && QFileInfo(path).isExecutable();
}

// Only a positive answer is remembered, so a program installed later is still found. As a
// remembered one may vanish again, the run methods ask Exists() once more.
bool CBin::IsAvailable()
{
    if (!m_bAvailable && Exists())
        m_bAvailable = true;
    return m_bAvailable;
}

void CBin::Kill()
{
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->kill();
        m_pProcess->waitForFinished(100);
        Helper::SleepAndProcessEvents(10, true);
    }
}

bool CBin::Reset(bool trackProgress)
{
    if (!IsAvailable())
        return false;
    // Must come before the fields are cleared: ending the old run still delivers its output and
    // its OnFinshed(), which would otherwise overwrite the new run's state.
    Kill();
    m_iFrame = 0;
    m_bTrackProgress = trackProgress;
    m_bSucceeded = false;
    m_Output.clear();
    m_strFrameCarry.clear();
    return true;
}

// The time limit counts silence, not running time: OnStandardOutput() restarts it with each chunk.
// A negative idleMs switches it off.
void CBin::WaitForFinished(int idleMs)
{
    m_iLastOutputMs = nowMs();
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->waitForFinished(100);
        Helper::ProcessPendingEvents();
        // Called for an ended process even without new bytes, because that empty read is what
        // completes a frame number held in m_strFrameCarry.
        if (m_pProcess->bytesAvailable() > 0 || m_pProcess->state() == QProcess::NotRunning)
            OnStandardOutput();
        if (idleMs >= 0 && nowMs() - m_iLastOutputMs > idleMs) {
            std::printf("CBin::WaitForFinished() -> %s printed nothing for %d ms -> Killed.\n",
                        qPrintable(GetFileName()), idleMs);
            Kill();
        }
    }
}

void CBin::OnStandardOutput()
{
    const QByteArray chunk = m_pProcess->readAll();
    if (chunk.isEmpty()) {
        // The program's last words may end with a number: it is complete now.
        if (m_bTrackProgress && !m_strFrameCarry.isEmpty() && m_pProcess->state() == QProcess::NotRunning) {
            const int frame = ParseFrame(m_strFrameCarry);
            if (frame >= 0)
                m_iFrame = frame;
            m_strFrameCarry.clear();
        }
        return;
    }
    m_iLastOutputMs = nowMs();
    if (m_bTrackProgress) {
        const int frame = ParseFramePiece(QString::fromLocal8Bit(chunk), m_strFrameCarry);
        if (frame >= 0)
            m_iFrame = frame;
    } else {
        m_Output += chunk;
    }
}

void CBin::OnFinshed(int exitCode, QProcess::ExitStatus exitStatus)
{
    std::printf("CBin::OnFinshed() -> ExitCode: %d   ExitStatus: %d\n", exitCode, (int)exitStatus);
    m_bSucceeded = exitCode == 0 && exitStatus == QProcess::NormalExit;
}

bool CBin::RunToFile(const QStringList &args, const QString &file)
{
    if (!Reset(false) || file.isEmpty())
        return false;
    if (args.isEmpty() || !Exists())
        return false;
    m_pProcess->start(GetPath(), args, QIODevice::ReadWrite);
    // If the program can't be started, the wait below returns at once and m_bSucceeded is still
    // false from Reset().
    m_pProcess->waitForStarted(-1);
    WaitForFinished();
    OnStandardOutput();
    if (!m_bSucceeded || m_Output.isEmpty())
        return false;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 written = out.write(m_Output);
    out.close();
    // A partly written file is removed, since callers take a non-empty file for a complete answer.
    if (written != m_Output.size()) {
        QFile::remove(file);
        return false;
    }
    return true;
}

// True means that a start was attempted, not that the program succeeded; after a waited run,
// m_bSucceeded tells that.
bool CBin::Start(const QStringList &args, bool wait, bool trackProgress)
{
    if (!Reset(trackProgress))
        return false;
    if (args.isEmpty() || !Exists())
        return false;
    m_pProcess->start(GetPath(), args, QIODevice::ReadWrite);
    m_pProcess->waitForStarted(-1);
    if (wait)
        WaitForFinished();
    return true;
}

namespace {
// The frame counter in output whose white space is removed: the number of
// the last "frame=" entry that is complete, -1 when there is none. With
// `finished` false an entry that runs to the end of the text may still
// grow in the next piece: it is left out and *unfinished gets its start.
int lastFrameEntry(const QString &plain, bool finished, qsizetype *unfinished)
{
    static const QString key = QStringLiteral("frame=");
    int result = -1;
    if (unfinished)
        *unfinished = -1;
    for (qsizetype at = plain.indexOf(key); at >= 0; at = plain.indexOf(key, at + key.size())) {
        qsizetype end = at + key.size();
        // isDigit() also accepts digits of other scripts, which toInt() would not read, hence the
        // limit to ASCII.
        while (end < plain.size() && plain.at(end).isDigit() && plain.at(end).unicode() < 128)
            ++end;
        const qsizetype digits = end - at - key.size();
        if (end == plain.size() && !finished) {
            if (unfinished)
                *unfinished = at;
            break;
        }
        // Nine digits at most, so that the number fits into an int.
        if (digits > 0)
            result = plain.mid(at + key.size(), std::min<qsizetype>(digits, 9)).toInt();
    }
    if (!finished && unfinished && *unfinished < 0) {
        // The piece may end inside the key itself ("fra").
        for (qsizetype n = std::min<qsizetype>(key.size() - 1, plain.size()); n > 0; --n)
            if (plain.endsWith(QStringView(key).left(n))) {
                *unfinished = plain.size() - n;
                break;
            }
    }
    return result;
}

QString withoutBlanks(const QString &text)
{
    // simplified() first turns line breaks and tabs into blanks: "frame=  120 fps= 30" becomes
    // "frame=120fps=30", where the "f" ends the number.
    return text.simplified().remove(QLatin1Char(' '));
}
} // namespace

int CBin::ParseFrame(const QString &text)
{
    return lastFrameEntry(withoutBlanks(text), true, nullptr);
}

// Pieces may split a number: "frame=1" returns -1 and is carried over, then "20 fps=30" completes
// it to 120. The carry is cut to 64 characters, so it can't grow without bound.
int CBin::ParseFramePiece(const QString &piece, QString &carry)
{
    const QString plain = carry + withoutBlanks(piece);
    qsizetype unfinished = -1;
    const int frame = lastFrameEntry(plain, false, &unfinished);
    carry = unfinished >= 0 ? plain.mid(unfinished, 64) : QString();
    return frame;
}
