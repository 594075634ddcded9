#pragma once
// Private per-user folders for the benchmarks that touch the user's files or
// run the real main window: HOME, the XDG folders and the working folder
// point into `home`, never at the real ones; for the main window one system
// preset lies beside the program, without which the presets dock stops the
// start with its modal notice.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace bench {

// HOME, the XDG folders (owner only) and the working folder in `home`;
// false when a folder cannot be made.
inline bool usePrivateFolders(const QTemporaryDir &home)
{
    if (!home.isValid())
        return false;
    const QByteArray homePath = QFile::encodeName(home.path());
    setenv("HOME", homePath.constData(), 1);
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray dir = homePath + "/" + var;
        if (!QDir().mkpath(QString::fromLocal8Bit(dir)))
            return false;
        QFile::setPermissions(QString::fromLocal8Bit(dir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv(var, dir.constData(), 1);
    }
    QDir::setCurrent(home.path()); // no link settings or shortcut file of a real installation
    return true;
}

// The private folders and one system preset; false when a folder or the
// preset cannot be written.
inline bool usePrivateHome(const QTemporaryDir &home)
{
    if (!usePrivateFolders(home) || !QDir().mkpath(home.path() + QStringLiteral("/settings")))
        return false;
    QFile preset(home.path() + QStringLiteral("/settings/verdanepp_v2_bench.ini"));
    return preset.open(QIODevice::WriteOnly)
        && preset.write("[General]\nTimeStamp=1\nDisplayName=Bench\nCategory=natural\n") > 0;
}

} // namespace bench
