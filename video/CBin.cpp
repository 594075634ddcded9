#include "CMovieHandling.h"
#include "VideoHelpers.h"
#include "VideoInternal.h"

#include "HelperFunctions.h"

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
    Kill();
    m_iFrame = 0;
    m_bTrackProgress = trackProgress;
    m_bSucceeded = false;
    m_Output.clear();
    return true;
}

void CBin::WaitForFinished(int idleMs)
{
    m_iLastOutputMs = nowMs();
    while (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->waitForFinished(100);
        Helper::ProcessPendingEvents();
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
    if (chunk.isEmpty())
        return;
    m_iLastOutputMs = nowMs();
    if (m_bTrackProgress) {
        const int frame = ParseFrame(QString::fromLocal8Bit(chunk));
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
    if (written != m_Output.size()) {
        QFile::remove(file);
        return false;
    }
    return true;
}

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

int CBin::ParseFrame(const QString &text)
{
    const QString plain = text.simplified().remove(QLatin1Char(' '));
    const int at = plain.indexOf(QStringLiteral("frame="));
    if (at < 0)
        return -1;
    int n = 0;
    const QString rest = plain.mid(at + 6);
    while (n < rest.size() && rest.at(n).isDigit() && rest.at(n).unicode() < 128)
        ++n;
    if (n == 0)
        return -1;
    return rest.left(std::min(n, 9)).toInt();
}
