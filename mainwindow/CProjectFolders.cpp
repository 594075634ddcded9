#include "mainwindow/CProjectFolders.h"
#include "platform/PlatformFiles.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ProjectFolders {

namespace {

RenameProbe g_renameProbe;

// POSIX rename: replaces an existing file or an empty folder atomically,
// which QFile::rename does not.
bool renamePath(const char *step, const QString &from, const QString &to)
{
    if (g_renameProbe && !g_renameProbe(step))
        return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Pushes a written file's data to the disk, so that a crash after the
// rename cannot leave an empty project file behind.
bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A fresh empty folder beside target, named after it; empty on failure.
QString makeSiblingFolder(const QString &target, const char *kind)
{
    QTemporaryDir dir(target + QLatin1Char('.') + QLatin1String(kind) + QStringLiteral("-XXXXXX"));
    if (!dir.isValid())
        return QString();
    dir.setAutoRemove(false);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
    return dir.path();
}

} // namespace

void SetRenameProbe(RenameProbe probe) { g_renameProbe = std::move(probe); }

bool CopyDir(const QString &source, const QString &destination, bool overwrite)
{
    // Links are never followed, neither the source itself nor anything in
    // it: a link would pull its target into the copy.
    const QFileInfo top(source);
    if (top.isSymLink() || !top.isDir())
        return false;
    if (!QDir().mkpath(destination))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            ok = false;
        } else if (entry.isDir()) {
            if (!CopyDir(entry.filePath(), target, overwrite))
                ok = false;
        } else if (!entry.isFile()) {
            ok = false; // a pipe or device: reading it could block forever
        } else if (overwrite && QFileInfo::exists(target) && !QFile::remove(target)) {
            ok = false;
        } else if (QString why; Platform::copyRegularFile(entry.filePath(), target, &why) != Platform::ERegularFile::Opened) {
            // Judged again on what was opened: the entry may have been
            // swapped for a link or a pipe since it was listed.
            if (!why.isEmpty())
                std::printf("ProjectFolders::CopyDir() -> %s\n", qPrintable(why));
            ok = false;
        }
    }
    return ok;
}

bool RemoveDir(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isDir() || info.isSymLink())
        return false;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        const bool ok = entry.isDir() && !entry.isSymLink() ? RemoveDir(entry.absoluteFilePath())
                                                            : QFile::remove(entry.absoluteFilePath());
        if (!ok)
            return false;
    }
    return QDir().rmdir(folder);
}

bool RemoveAllFilesInDir(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return true;
}

QString DataFolderOf(const QString &projectPath, const QString &dataExtension)
{
    QString path = QDir::fromNativeSeparators(projectPath);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? path.left(slash) : QString();
    const QString fileName = slash >= 0 ? path.mid(slash + 1) : path;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? fileName.left(dot) : fileName;
    return (slash >= 0 ? folder + QLatin1Char('/') : QString()) + base + dataExtension;
}

int RestorePointNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^temp(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// ---- the writer ------------------------------------------------------------------------------

CAtomicProjectWriter::CAtomicProjectWriter(const QString &filePath, const QString &dataFolder)
    : m_strFile(QDir::fromNativeSeparators(filePath)), m_strFolder(QDir::fromNativeSeparators(dataFolder))
{
}

CAtomicProjectWriter::~CAtomicProjectWriter()
{
    if (!m_bDone)
        Abort();
}

bool CAtomicProjectWriter::Begin()
{
    m_bBegun = true;
    const QFileInfo file(m_strFile);
    if (file.fileName().isEmpty() || file.isDir()) {
        Fail(QStringLiteral("no file name"));
        return false;
    }
    if (!QDir().mkpath(file.absolutePath())) {
        Fail(QStringLiteral("folder cannot be created"));
        return false;
    }
    if (!m_strFolder.isEmpty() && QFileInfo::exists(m_strFolder) && !QFileInfo(m_strFolder).isDir()) {
        Fail(QStringLiteral("a file stands where the data folder belongs"));
        return false;
    }
    QTemporaryFile staging(m_strFile + QStringLiteral(".staging-XXXXXX"));
    staging.setAutoRemove(false);
    if (!staging.open()) {
        Fail(QStringLiteral("staging file cannot be created"));
        return false;
    }
    m_strStagingFile = staging.fileName();
    // Temporary names are private (0600, 0700); the project gets the usual
    // permissions of a document.
    staging.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
    staging.close();
    if (!m_strFolder.isEmpty()) {
        m_strStagingFolder = makeSiblingFolder(m_strFolder, "staging");
        if (m_strStagingFolder.isEmpty()) {
            Fail(QStringLiteral("staging folder cannot be created"));
            return false;
        }
    }
    return true;
}

void CAtomicProjectWriter::Fail(const QString &reason)
{
    if (!m_bFailed)
        m_strReason = reason;
    m_bFailed = true;
}

void CAtomicProjectWriter::CarryOverSubfolders(const std::function<bool(const QString &)> &keep)
{
    if (m_bFailed || m_strFolder.isEmpty())
        return;
    if (QFileInfo(m_strFolder).isSymLink()) {
        Fail(QStringLiteral("the data folder is a link"));
        return;
    }
    if (!QFileInfo(m_strFolder).isDir())
        return;
    // Linked sub-folders are listed too: CopyDir refuses them, so a kept one
    // fails the write instead of vanishing from the project unnoticed.
    const QStringList folders = QDir(m_strFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        const QString target = m_strStagingFolder + QLatin1Char('/') + name;
        if (QFileInfo::exists(target) || (keep && !keep(name)))
            continue;
        if (!CopyDir(m_strFolder + QLatin1Char('/') + name, target, true)) {
            Fail(QStringLiteral("sub-folder %1 cannot be copied").arg(name));
            return;
        }
    }
}

bool CAtomicProjectWriter::Commit()
{
    if (!m_bBegun || m_bFailed || m_bDone)
        return false;
    if (!syncFile(m_strStagingFile)) {
        Fail(QStringLiteral("project file cannot be written"));
        return false;
    }
    QString aside;
    if (!m_strFolder.isEmpty()) {
        if (QFileInfo(m_strFolder).isDir()) {
            aside = makeSiblingFolder(m_strFolder, "old");
            if (aside.isEmpty() || !renamePath("folder-aside", m_strFolder, aside)) {
                if (!aside.isEmpty())
                    QDir().rmdir(aside);
                Fail(QStringLiteral("data folder cannot be replaced"));
                return false;
            }
        }
        if (!renamePath("folder-in", m_strStagingFolder, m_strFolder)) {
            if (!aside.isEmpty())
                renamePath("folder-back", aside, m_strFolder);
            Fail(QStringLiteral("data folder cannot be replaced"));
            return false;
        }
    }
    if (!renamePath("file-in", m_strStagingFile, m_strFile)) {
        // The new folder goes back to its staging name (Abort removes it)
        // and the old one returns.
        if (!m_strFolder.isEmpty()) {
            renamePath("folder-out", m_strFolder, m_strStagingFolder);
            if (!aside.isEmpty())
                renamePath("folder-back", aside, m_strFolder);
        }
        Fail(QStringLiteral("project file cannot be replaced"));
        return false;
    }
    m_bDone = true;
    if (!aside.isEmpty())
        RemoveDir(aside);
    return true;
}

void CAtomicProjectWriter::Abort()
{
    if (!m_strStagingFile.isEmpty())
        QFile::remove(m_strStagingFile);
    if (!m_strStagingFolder.isEmpty() && m_strStagingFolder != m_strFolder)
        RemoveDir(m_strStagingFolder);
    m_bDone = true;
}

// ---- leftovers of a save that never ended ------------------------------------------------------

namespace {

// The names the writer gives its staging and set-aside entries: the
// target's name, a dot, the kind and the six characters of QTemporaryFile
// and QTemporaryDir.
QRegularExpression leftoverPattern(const QString &targetName, const char *kinds)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(targetName) + QStringLiteral("\\.(")
                              + QLatin1String(kinds) + QStringLiteral(")-[A-Za-z0-9]{6}$"));
}

QFileInfoList entriesBeside(const QString &target)
{
    return QFileInfo(target).absoluteDir().entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

bool CleanUpInterruptedSave(const QString &filePath, const QString &dataFolder)
{
    const QString file = QDir::fromNativeSeparators(filePath);
    const QString folder = QDir::fromNativeSeparators(dataFolder);
    bool ok = true;
    auto report = [](const char *what, const QString &path) {
        std::printf("ProjectFolders::CleanUpInterruptedSave() -> %s %s\n", what, qPrintable(path));
    };
    QFileInfoList stagedFiles, stagingLocks;
    if (!QFileInfo(file).fileName().isEmpty()) {
        const QRegularExpression staging = leftoverPattern(QFileInfo(file).fileName(), "staging");
        // The settings library writes a staging file under a lock file of the
        // same name with ".lock" added; a killed save leaves it behind.
        const QRegularExpression lock(staging.pattern().chopped(1) + QStringLiteral("\\.lock$"));
        for (const QFileInfo &entry : entriesBeside(file)) {
            if (entry.isSymLink() || !entry.isFile())
                continue;
            if (staging.match(entry.fileName()).hasMatch())
                stagedFiles.append(entry);
            else if (lock.match(entry.fileName()).hasMatch())
                stagingLocks.append(entry);
        }
    }
    auto removeStagedFiles = [&] {
        for (const QFileInfo &entry : std::as_const(stagedFiles)) {
            const bool removed = QFile::remove(entry.absoluteFilePath());
            ok = ok && removed;
            report(removed ? "removed" : "cannot remove", entry.absoluteFilePath());
        }
        // A lock goes only when its owner no longer runs: taking it over
        // removes a stale one, and unlocking removes the file. The lock of a
        // save that another running instance is making stays.
        for (const QFileInfo &entry : std::as_const(stagingLocks)) {
            QLockFile lock(entry.absoluteFilePath());
            lock.setStaleLockTime(0); // stale by its owner's end alone, never by age
            if (lock.tryLock(0)) {
                lock.unlock();
                const bool removed = !QFileInfo::exists(entry.absoluteFilePath());
                ok = ok && removed;
                report(removed ? "removed" : "cannot remove", entry.absoluteFilePath());
            } else if (lock.error() == QLockFile::LockFailedError) {
                report("kept (held by a running program)", entry.absoluteFilePath());
            } else {
                ok = false;
                report("cannot remove", entry.absoluteFilePath());
            }
        }
    };
    if (folder.isEmpty() || QFileInfo(folder).fileName().isEmpty()) {
        removeStagedFiles();
        return ok;
    }

    const QRegularExpression pattern = leftoverPattern(QFileInfo(folder).fileName(), "staging|old");
    QFileInfoList staged, aside;
    for (const QFileInfo &entry : entriesBeside(folder)) {
        if (entry.isSymLink() || !entry.isDir())
            continue;
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (match.hasMatch())
            (match.captured(1) == QLatin1String("old") ? aside : staged).append(entry);
    }
    // The newest folder set aside is the data of the project file in place.
    auto newestAside = [&aside] {
        auto newest = aside.begin();
        for (auto it = aside.begin(); it != aside.end(); ++it)
            if (it->lastModified() > newest->lastModified())
                newest = it;
        return newest;
    };
    const QFileInfo data(folder);
    if (!data.exists() && !data.isSymLink() && !aside.isEmpty()) {
        const auto newest = newestAside();
        const QString from = newest->absoluteFilePath();
        const bool restored = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(folder).constData()) == 0;
        report(restored ? "restored" : "cannot restore", from + QStringLiteral(" -> ") + folder);
        if (!restored) {
            removeStagedFiles();
            return false; // nothing set aside goes while it may hold the only copy
        }
        aside.erase(newest);
    } else if (data.isDir() && !data.isSymLink() && !aside.isEmpty() && staged.isEmpty() && !stagedFiles.isEmpty()) {
        // The stop fell between the renames of the data folder and of the
        // file: the new data stand beside the old file. As a failed commit
        // does, the new data go and the old come back, so that file and
        // data belong together again.
        const auto newest = newestAside();
        const QString from = newest->absoluteFilePath();
        const QString out = makeSiblingFolder(folder, "staging");
        const bool moved = !out.isEmpty() && std::rename(QFile::encodeName(folder).constData(),
                                                         QFile::encodeName(out).constData()) == 0;
        const bool restored =
            moved && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(folder).constData()) == 0;
        if (moved && !restored)
            std::rename(QFile::encodeName(out).constData(), QFile::encodeName(folder).constData());
        else if (!moved && !out.isEmpty())
            QDir().rmdir(out);
        report(restored ? "restored" : "cannot restore", from + QStringLiteral(" -> ") + folder);
        if (!restored) {
            // Both copies stay: neither is known to be expendable.
            removeStagedFiles();
            return false;
        }
        aside.erase(newest);
        staged.append(QFileInfo(out));
    }
    removeStagedFiles();
    if (!QFileInfo(folder).isDir() && !aside.isEmpty()) {
        // Kept: without the data folder they may be all there is.
        for (const QFileInfo &entry : std::as_const(aside))
            report("kept", entry.absoluteFilePath());
        aside.clear();
        ok = false;
    }
    for (const QFileInfoList *list : {&staged, &aside})
        for (const QFileInfo &entry : *list) {
            const bool removed = RemoveDir(entry.absoluteFilePath());
            ok = ok && removed;
            report(removed ? "removed" : "cannot remove", entry.absoluteFilePath());
        }
    return ok;
}

} // namespace ProjectFolders
