#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

namespace {

// Whether a value read back from the settings text is the one the library
// was given. The text keeps no type for numbers, flags and plain texts:
// those come back as text; a list of one text comes back as that text.
bool sameSettingsValue(const QVariant &given, const QVariant &read)
{
    if (given == read)
        return true;
    const bool text = read.typeId() == QMetaType::QString;
    bool ok = false;
    switch (given.typeId()) {
    case QMetaType::QStringList:
        return given.toStringList() == read.toStringList();
    case QMetaType::Float: {
        const float value = float(read.toString().toDouble(&ok));
        return text && ok && (value == given.toFloat() || (std::isnan(value) && std::isnan(given.toFloat())));
    }
    case QMetaType::Double: {
        const double value = read.toString().toDouble(&ok);
        return text && ok && (value == given.toDouble() || (std::isnan(value) && std::isnan(given.toDouble())));
    }
    default:
        return text && given.canConvert<QString>() && given.toString() == read.toString();
    }
}

qint64 milliseconds(const timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }

// The settings library keeps a file it has read in memory and trusts it
// while the file's size and time of change, to the millisecond, stay the
// same: a rewrite within the same millisecond would leave a reader in this
// process with the old values. The new file is made to look newer.
void markNewer(const QByteArray &native, const struct stat &before)
{
    struct stat now {};
    if (::stat(native.constData(), &now) != 0 || milliseconds(now.st_mtim) > milliseconds(before.st_mtim))
        return;
    const qint64 next = milliseconds(before.st_mtim) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(next / 1000), long(next % 1000) * 1000000L}};
    ::utimensat(AT_FDCWD, native.constData(), times, 0);
}

bool putSettingsFile(const QString &path, bool keep, const std::function<void(QSettings &)> &fill, QString *error)
{
    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(info.absolutePath()); // as the library itself does
    // Beside the file, so that the scratch copy meets the same disk.
    QTemporaryDir work(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX"));
    if (!work.isValid())
        return fail(error, path, QStringLiteral("no scratch folder beside it: ") + work.errorString());
    const QString scratch = work.filePath(QStringLiteral("settings.ini"));
    struct stat before {};
    const bool existed = ::stat(native.constData(), &before) == 0;
    if (existed && keep) {
        // The scratch copy starts as the file, so that what fill leaves
        // alone is kept as the library would keep it.
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return fail(error, path, in.errorString());
        const QByteArray old = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return fail(error, path, in.errorString());
        QFile out(scratch);
        if (!out.open(QIODevice::WriteOnly) || out.write(old) != old.size() || !out.flush())
            return fail(error, path, QStringLiteral("its scratch copy could not be written"));
    }
    QStringList keys;
    QVariantList values;
    {
        QSettings settings(scratch, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return fail(error, path, QStringLiteral("it is damaged and is left as it is"));
        fill(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return fail(error, path, QStringLiteral("the settings could not be written"));
        keys = settings.allKeys();
        for (const QString &key : std::as_const(keys))
            values.append(settings.value(key));
    }
    if (!existed && keys.isEmpty())
        return true; // nothing to keep, and the library writes no file for it
    QByteArray bytes;
    {
        QFile in(scratch);
        if (in.exists() && (!in.open(QIODevice::ReadOnly) || (bytes = in.readAll(), in.error() != QFileDevice::NoError)))
            return fail(error, path, QStringLiteral("its scratch copy could not be read back"));
    }
    if (!keys.isEmpty()) {
        if (bytes.isEmpty())
            return fail(error, path, QStringLiteral("the written settings came out empty"));
        // Under a second name: the library answers a name it has written
        // from its memory, not from the disk.
        const QString check = work.filePath(QStringLiteral("check.ini"));
        if (::link(QFile::encodeName(scratch).constData(), QFile::encodeName(check).constData()) != 0
            && !QFile::link(scratch, check))
            return fail(error, path, QStringLiteral("its scratch copy could not be checked"));
        const QSettings reread(check, QSettings::IniFormat);
        const QStringList found = reread.allKeys();
        bool same = reread.status() == QSettings::NoError && found.size() == keys.size();
        for (qsizetype i = 0; same && i < keys.size(); ++i)
            same = reread.contains(keys.at(i)) && sameSettingsValue(values.at(i), reread.value(keys.at(i)));
        if (!same)
            return fail(error, path, QStringLiteral("the written settings did not read back as written"));
    }
    if (!writeWholeFile(path, bytes, error))
        return false;
    if (existed)
        markNewer(native, before);
    return true;
}

} // namespace

bool writeSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill, QString *error)
{
    return putSettingsFile(path, true, fill, error);
}

bool replaceSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill, QString *error)
{
    return putSettingsFile(path, false, fill, error);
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

ERegularFile copyRegularFile(const QString &source, const QString &target, QString *error)
{
    QFile in;
    const ERegularFile opened = openRegularFile(source, std::numeric_limits<qint64>::max(), in);
    if (opened != ERegularFile::Opened)
        return opened;
    struct stat st {};
    if (::fstat(in.handle(), &st) != 0)
        return ERegularFile::Failed;
    // A sparse file copies dense: a file that claims a terabyte would fill
    // the disk before any write failed. What does not fit is not begun.
    struct statvfs volume {};
    const QString folder = QFileInfo(target).absolutePath();
    if (::statvfs(QFile::encodeName(folder).constData(), &volume) == 0) {
        const unsigned long long room = (unsigned long long)volume.f_bavail * volume.f_frsize;
        if ((unsigned long long)st.st_size > room) {
            fail(error, source,
                 QStringLiteral("%1 bytes do not fit the %2 bytes free in %3").arg(st.st_size).arg(room).arg(folder));
            return ERegularFile::Failed;
        }
    }
    QFile out(target);
    // NewOnly: never into something that stands at the target, a link included.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(error, target, out.errorString());
        return ERegularFile::Failed;
    }
    char chunk[65536];
    bool ok = true;
    // What the file holds beyond its size at the open (it grows while it is
    // read) is left out: the room was judged for that size.
    for (qint64 left = st.st_size; left > 0;) {
        const qint64 got = in.read(chunk, std::min<qint64>(left, qint64(sizeof(chunk))));
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (out.write(chunk, got) != got) {
            ok = false;
            break;
        }
        left -= got;
    }
    ok = ok && out.flush() && ::fchmod(out.handle(), st.st_mode & 07777) == 0;
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        fail(error, source, QStringLiteral("the copy to %1 failed").arg(target));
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
