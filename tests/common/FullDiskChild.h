#pragma once
// One test of this very binary run again in a child process whose files
// cannot grow beyond a limit (RLIMIT_FSIZE, its signal ignored), so that
// every write past it fails as on a full disk while the test itself keeps
// its room. The child case is a DISABLED_ test that only this runs; it
// works in the folder given as VERDANE_CHILD_HOME and reports through its
// exit code and its output (a pipe, which the limit does not reach).
#include <QCoreApplication>
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

struct SChildRun {
    bool bFinished = false;
    int iExitCode = -1;
    QString strOutput;
};

inline SChildRun runOnFullDisk(const QString &test, rlim_t maxBytes, const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VERDANE_CHILD_HOME"), home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Between fork and exec: only calls that are safe there.
    child.setChildProcessModifier([maxBytes] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = maxBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
    SChildRun run;
    run.bFinished = child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit;
    run.iExitCode = child.exitCode();
    run.strOutput = QString::fromLocal8Bit(child.readAll());
    return run;
}

// In the child, for the scope of the test's body: HOME is the folder given
// by runOnFullDisk, so that the program's per-user folder lies in it (the
// fixture's own set-up and tear-down keep the child's private home).
// Inactive when the test was not started by runOnFullDisk.
class CFullDiskChildHome
{
public:
    CFullDiskChildHome()
        : m_previous(qgetenv("HOME"))
        , m_bActive(!qEnvironmentVariableIsEmpty("VERDANE_CHILD_HOME"))
    {
        if (m_bActive)
            qputenv("HOME", qgetenv("VERDANE_CHILD_HOME"));
    }
    ~CFullDiskChildHome()
    {
        if (m_bActive)
            qputenv("HOME", m_previous);
    }
    CFullDiskChildHome(const CFullDiskChildHome &) = delete;
    CFullDiskChildHome &operator=(const CFullDiskChildHome &) = delete;

    bool active() const { return m_bActive; }

private:
    QByteArray m_previous;
    bool m_bActive;
};

} // namespace TestSupport
