#include "platform/PlatformFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

bool fail(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, why);
    return false;
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());
    // flush() hands the buffered bytes to the system, where a full disk or a
    // size limit shows; fsync() catches what the file system reports later.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        // A write that stopped part of the way leaves Qt without a reason of
        // its own ("Unknown error"); the system's is in errno from the
        // write() that failed.
        const int code = errno;
        const QString why = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : file.errorString();
        file.cancelWriting(); // the destructor removes the temporary file
        return fail(error, path, why);
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return fail(error, path, why);
    }
    if (!file.commit())
        return fail(error, path, file.errorString());
    return true;
}

bool isTrustedExecutable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (info.st_uid != ::getuid() && info.st_uid != 0)
        return false;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    return ::access(native.constData(), X_OK) == 0;
}

ERegularFile openRegularFile(const QString &path, qint64 maxBytes, QFile &file)
{
    if (file.isOpen())
        file.close();
    if (path.isEmpty())
        return ERegularFile::Missing;
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return ERegularFile::Missing;
        case ELOOP:  // a link
        case ENXIO:  // a socket
        case ENODEV: // a device without a driver
            return ERegularFile::Refused;
        default:
            return ERegularFile::Failed;
        }
    }
    struct stat st {};
    ERegularFile result = ERegularFile::Opened;
    if (::fstat(fd, &st) != 0)
        result = ERegularFile::Failed;
    else if (!S_ISREG(st.st_mode))
        result = ERegularFile::Refused;
    else if (maxBytes < 0 || st.st_size > maxBytes)
        result = ERegularFile::TooLarge;
    // A regular file reads the same with or without it; a later read must
    // never see EAGAIN.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        result = ERegularFile::Failed;
    if (result != ERegularFile::Opened || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result == ERegularFile::Opened ? ERegularFile::Failed : result;
    }
    return ERegularFile::Opened;
}

ERegularFile readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    if (bytes)
        bytes->clear();
    QFile file;
    const ERegularFile opened = openRegularFile(path, maxBytes, file);
    if (opened != ERegularFile::Opened || !bytes)
        return opened;
    QByteArray read;
    const qint64 size = file.size();
    read.reserve(qsizetype(size));
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof(chunk));
        if (got < 0)
            return ERegularFile::Failed;
        if (got == 0)
            break;
        if (qint64(read.size()) + got > maxBytes)
            return ERegularFile::TooLarge;
        read.append(chunk, qsizetype(got));
    }
    *bytes = std::move(read);
    return ERegularFile::Opened;
}

ERegularFile copyRegularFile(const QString &source, const QString &target)
{
    QFile in;
    const ERegularFile opened = openRegularFile(source, std::numeric_limits<qint64>::max(), in);
    if (opened != ERegularFile::Opened)
        return opened;
    struct stat st {};
    if (::fstat(in.handle(), &st) != 0)
        return ERegularFile::Failed;
    QFile out(target);
    // NewOnly: never into something that stands at the target, a link included.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return ERegularFile::Failed;
    char chunk[65536];
    bool ok = true;
    for (;;) {
        const qint64 got = in.read(chunk, sizeof(chunk));
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (out.write(chunk, got) != got) {
            ok = false;
            break;
        }
    }
    ok = ok && out.flush() && ::fchmod(out.handle(), st.st_mode & 07777) == 0;
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        QFile::remove(target);
        return ERegularFile::Failed;
    }
    return ERegularFile::Opened;
}

struct CRegularIniCopy::SCopy {
    QTemporaryDir dir;
};

CRegularIniCopy::CRegularIniCopy(const QString &path, qint64 maxBytes)
{
    QByteArray bytes;
    m_eResult = readRegularFile(path, maxBytes, &bytes);
    if (m_eResult != ERegularFile::Opened)
        return;
    m_pCopy = std::make_unique<SCopy>();
    const QString copy = m_pCopy->dir.filePath(QStringLiteral("copy.ini"));
    QFile out(copy);
    if (!m_pCopy->dir.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        m_eResult = ERegularFile::Failed;
        m_pCopy.reset();
        return;
    }
    out.close();
    m_pSettings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

CRegularIniCopy::~CRegularIniCopy()
{
    // The settings go before the folder of their copy.
    m_pSettings.reset();
}

} // namespace Platform

// renameat2 and RENAME_NOREPLACE.
#include <cstdio>

namespace Platform {

namespace {

ENoReplace noReplaceFailure(QString *error, const QString &to, int code)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(to, QString::fromLocal8Bit(std::strerror(code)));
    return code == EEXIST ? ENoReplace::Taken : ENoReplace::Failed;
}

} // namespace

ENoReplace linkNoReplace(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    if (::link(source.constData(), QFile::encodeName(to).constData()) != 0)
        return noReplaceFailure(error, to, errno);
    // Both names hold the complete file now; the old one only has to go.
    ::unlink(source.constData());
    return ENoReplace::Renamed;
}

ENoReplace renameNoReplace(const QString &from, const QString &to, QString *error)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE)
        == 0)
        return ENoReplace::Renamed;
    const int code = errno;
    // Older kernels and some file systems (network and FUSE mounts among
    // them) do not know the flag.
    if (code == EINVAL || code == ENOSYS || code == EOPNOTSUPP)
        return linkNoReplace(from, to, error);
    return noReplaceFailure(error, to, code);
}

} // namespace Platform
