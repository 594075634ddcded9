#include "platform/PlatformFiles.h"

#include <QCoreApplication>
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
#include <sys/file.h>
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

} // namespace

// The private folder of one settings write (or read), beside its file so that the
// scratch copy meets the same disk. Its writer holds a lock on it while the
// write runs: a folder whose lock is free was left by a writer that was
// killed, and the next write of the same file removes it.
class CSettingsScratch
{
public:
    explicit CSettingsScratch(const QFileInfo &file)
    {
        QByteArray pattern =
            QFile::encodeName(file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral("-XXXXXX"));
        if (!::mkdtemp(pattern.data())) {
            m_strError = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_strPath = QFile::decodeName(pattern);
        m_iLock = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_iLock < 0 || ::flock(m_iLock, LOCK_EX | LOCK_NB) != 0) {
            m_strError = QString::fromLocal8Bit(std::strerror(errno));
            if (m_iLock >= 0)
                ::close(m_iLock);
            m_iLock = -1;
            QDir(m_strPath).removeRecursively();
        }
    }
    ~CSettingsScratch()
    {
        if (m_iLock < 0)
            return;
        QDir(m_strPath).removeRecursively();
        ::close(m_iLock);
    }
    CSettingsScratch(const CSettingsScratch &) = delete;
    CSettingsScratch &operator=(const CSettingsScratch &) = delete;

    bool isValid() const { return m_iLock >= 0; }
    QString errorString() const { return m_strError; }
    QString filePath(const QString &name) const { return m_strPath + QLatin1Char('/') + name; }

private:
    QString m_strPath;
    QString m_strError;
    int m_iLock = -1;
};

namespace {

// The settings files are small; a file far above this is no settings file
// the program wrote, and is not read into memory.
constexpr qint64 kMaxSettingsBytes = 64 * 1024 * 1024;

// openRegularFile for the program's own settings files: a link whose end is
// a regular file is followed, as the settings library follows it; a link to
// anything else is refused like that thing. *mode (when given) is the kind
// of what was found.
// The rest of an opened file into *bytes, refused once it passes maxBytes
// (a file may grow while it is read).
ERegularFile readOpenedFile(QFile &file, qint64 maxBytes, QByteArray *bytes)
{
    QByteArray read;
    read.reserve(qsizetype(std::min(file.size(), maxBytes)));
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

ERegularFile openSettingsFile(const QString &path, QFile &file, mode_t *mode = nullptr)
{
    if (mode)
        *mode = 0;
    const ERegularFile opened = openRegularFile(path, kMaxSettingsBytes, file);
    if (opened == ERegularFile::Opened) {
        if (mode)
            *mode = S_IFREG;
        return opened;
    }
    if (opened != ERegularFile::Refused)
        return opened;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return ERegularFile::Failed;
    if (mode)
        *mode = st.st_mode & S_IFMT;
    if (!S_ISLNK(st.st_mode))
        return ERegularFile::Refused;
    // The link's end, judged as openRegularFile judges: opened first, never
    // blocking, then looked at.
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        if (::stat(name.constData(), &st) == 0 && mode)
            *mode = st.st_mode & S_IFMT;
        return code == ENXIO || code == ENODEV ? ERegularFile::Refused
               : code == ENOENT                ? ERegularFile::Missing // a link that leads nowhere
                                               : ERegularFile::Failed;
    }
    ERegularFile result = ERegularFile::Opened;
    if (::fstat(fd, &st) != 0)
        result = ERegularFile::Failed;
    else if (!S_ISREG(st.st_mode))
        result = ERegularFile::Refused;
    else if (st.st_size > kMaxSettingsBytes)
        result = ERegularFile::TooLarge;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        result = ERegularFile::Failed;
    if (mode && result != ERegularFile::Failed)
        *mode = st.st_mode & S_IFMT;
    if (result != ERegularFile::Opened || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result == ERegularFile::Opened ? ERegularFile::Failed : result;
    }
    return ERegularFile::Opened;
}

// openSettingsFile, then the whole file into *bytes.
ERegularFile readSettingsBytes(const QString &path, QByteArray *bytes, mode_t *mode = nullptr)
{
    bytes->clear();
    QFile file;
    const ERegularFile opened = openSettingsFile(path, file, mode);
    if (opened != ERegularFile::Opened)
        return opened;
    return readOpenedFile(file, kMaxSettingsBytes, bytes);
}

bool putSettingsFile(const QString &path, bool keep, const std::function<void(QSettings &)> &fill, QString *error)
{
    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(info.absolutePath()); // as the library itself does
    removeStaleSettingsScratch(path);
    const CSettingsScratch work(info);
    if (!work.isValid())
        return fail(error, path, QStringLiteral("no scratch folder beside it: ") + work.errorString());
    const QString scratch = work.filePath(QStringLiteral("settings.ini"));
    struct stat before {};
    const bool existed = ::stat(native.constData(), &before) == 0;
    if (existed && keep) {
        // The scratch copy starts as the file, so that what fill leaves
        // alone is kept as the library would keep it. Read as a regular
        // file only: a FIFO at the name would block the read for ever.
        QByteArray old;
        switch (readSettingsBytes(path, &old)) {
        case ERegularFile::Opened:
            break;
        case ERegularFile::Missing:
            return fail(error, path, QStringLiteral("it went away while it was being read"));
        case ERegularFile::Refused:
            return fail(error, path, QStringLiteral("it is no regular file and is left as it is"));
        case ERegularFile::TooLarge:
            return fail(error, path, QStringLiteral("it is too large for a settings file and is left as it is"));
        case ERegularFile::Failed:
            return fail(error, path, QStringLiteral("it could not be read"));
        }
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
    return readOpenedFile(file, maxBytes, bytes);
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

// --- the program's own settings files ------------------------------------------------------

int removeStaleSettingsScratch(const QString &path)
{
    const QFileInfo info(path);
    const QString prefix = QStringLiteral(".") + info.fileName() + QStringLiteral("-");
    const QDir folder(info.absolutePath());
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names) {
        // Exactly the names a write of this file makes: mkdtemp's six letters.
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const QString scratch = folder.filePath(name);
        const int fd = ::open(QFile::encodeName(scratch).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A lock that is free: the write that made the folder is gone.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && QDir(scratch).removeRecursively())
            ++removed;
        ::close(fd);
    }
    return removed;
}

struct CSettingsFileCopy::SCopy {
    std::unique_ptr<CSettingsScratch> beside;
    std::unique_ptr<QTemporaryDir> elsewhere;
};

CSettingsFileCopy::CSettingsFileCopy(const QString &path)
{
    QFile file;
    mode_t mode = 0;
    ERegularFile opened = openSettingsFile(path, file, &mode);
    QByteArray bytes;
    if (opened == ERegularFile::Opened) {
        char chunk[65536];
        for (qint64 got = 0; opened == ERegularFile::Opened && (got = file.read(chunk, sizeof(chunk))) != 0;) {
            if (got < 0)
                opened = ERegularFile::Failed;
            else if (qint64(bytes.size()) + got > kMaxSettingsBytes)
                opened = ERegularFile::TooLarge;
            else
                bytes.append(chunk, qsizetype(got));
        }
    }
    switch (opened) {
    case ERegularFile::Missing:
        m_eState = ESettingsFile::Missing;
        return;
    case ERegularFile::Refused:
        m_eState = ESettingsFile::NotRegular;
        m_iMode = int(mode);
        m_strCause = S_ISFIFO(mode)  ? QStringLiteral("a FIFO")
                     : S_ISCHR(mode) || S_ISBLK(mode) ? QStringLiteral("a device")
                     : S_ISSOCK(mode) ? QStringLiteral("a socket")
                     : S_ISDIR(mode)  ? QStringLiteral("a folder")
                                      : QStringLiteral("no regular file");
        return;
    case ERegularFile::TooLarge:
        m_eState = ESettingsFile::Unreadable;
        m_strCause = QStringLiteral("too large for a settings file");
        return;
    case ERegularFile::Failed:
        m_eState = ESettingsFile::Unreadable;
        m_strCause = QStringLiteral("unreadable");
        return;
    case ERegularFile::Opened:
        break;
    }
    m_iMode = S_IFREG;
    // A name of its own in a folder of its own: the library has never seen
    // it, so it parses these bytes and reports what it meets. First a link
    // to the very file that was opened, in a locked scratch folder beside
    // it, which takes no room on a full disk; else a copy of the bytes in a
    // private folder.
    m_pCopy = std::make_unique<SCopy>();
    QString copy;
    m_pCopy->beside = std::make_unique<CSettingsScratch>(QFileInfo(path));
    if (m_pCopy->beside->isValid()) {
        copy = m_pCopy->beside->filePath(QStringLiteral("copy.ini"));
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(file.handle());
        if (::linkat(AT_FDCWD, opened.constData(), AT_FDCWD, QFile::encodeName(copy).constData(), AT_SYMLINK_FOLLOW)
            != 0)
            copy.clear();
    }
    if (copy.isEmpty()) {
        m_pCopy->beside.reset();
        m_pCopy->elsewhere = std::make_unique<QTemporaryDir>();
        copy = m_pCopy->elsewhere->filePath(QStringLiteral("copy.ini"));
        QFile out(copy);
        if (!m_pCopy->elsewhere->isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()
            || !out.flush()) {
            m_eState = ESettingsFile::Unreadable;
            m_strCause = QStringLiteral("no private copy could be made to read it");
            m_pCopy.reset();
            return;
        }
    }
    file.close();
    m_pSettings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    m_pSettings->allKeys(); // parses every section: damage anywhere shows here
    if (m_pSettings->status() == QSettings::FormatError) {
        m_eState = ESettingsFile::Damaged;
        m_strCause = QStringLiteral("damaged (it cannot be parsed)");
    } else {
        m_eState = ESettingsFile::Sound;
    }
}

CSettingsFileCopy::~CSettingsFileCopy()
{
    // The settings go before the folder of their copy.
    m_pSettings.reset();
}

namespace {

// Translated when the text is asked for: the check at start runs before the
// user's language is installed, the message is shown after it.
QString settingsFileKindText(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("SettingsFiles", "eine FIFO (benannte Pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("SettingsFiles", "eine Gerätedatei");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("SettingsFiles", "ein Socket");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("SettingsFiles", "ein Ordner");
    return QCoreApplication::translate("SettingsFiles", "etwas anderes");
}

} // namespace

QString CSettingsFileCopy::kindText() const
{
    if (m_eState != ESettingsFile::NotRegular)
        return QString();
    return settingsFileKindText(mode_t(m_iMode));
}

bool settingsFileReadable(const QString &path)
{
    QFile file;
    const ERegularFile opened = openSettingsFile(path, file);
    return opened == ERegularFile::Opened || opened == ERegularFile::Missing;
}

QString SSettingsFileFinding::logLine() const
{
    const QString head = QStringLiteral("Settings file ") + strPath + QStringLiteral(" is ") + strCause;
    if (bSetAside)
        return head + QStringLiteral(": set aside as ") + strAside + QStringLiteral(", the defaults apply");
    return head + QStringLiteral(": it could not be set aside as ") + strAside + QStringLiteral(" (") + strWhy
           + QStringLiteral("), it is left as it is")
           + (eState == ESettingsFile::NotRegular ? QStringLiteral(" and not read") : QString());
}

QString SSettingsFileFinding::message() const
{
    if (eState == ESettingsFile::NotRegular) {
        if (bSetAside)
            return QCoreApplication::translate("SettingsFiles",
                                               "Die Einstellungsdatei %1 ist keine gewöhnliche Datei, sondern %2. "
                                               "Sie wurde als %3 beiseitegelegt; es gelten die Standardwerte.")
                .arg(strPath, settingsFileKindText(mode_t(iMode)), strAside);
        return QCoreApplication::translate("SettingsFiles",
                                           "Die Einstellungsdatei %1 ist keine gewöhnliche Datei, sondern %2, und "
                                           "konnte nicht als %3 beiseitegelegt werden (%4). Sie wird nicht gelesen; "
                                           "es gelten die Standardwerte.")
            .arg(strPath, settingsFileKindText(mode_t(iMode)), strAside, strWhy);
    }
    if (bSetAside)
        return QCoreApplication::translate("SettingsFiles", "Die Einstellungsdatei %1 ist beschädigt. Sie wurde als %2 "
                                                            "beiseitegelegt; es gelten die Standardwerte.")
            .arg(strPath, strAside);
    return QCoreApplication::translate("SettingsFiles",
                                       "Die Einstellungsdatei %1 ist beschädigt und konnte nicht als %2 beiseitegelegt "
                                       "werden (%3). Sie bleibt, wie sie ist, und wird nicht überschrieben.")
        .arg(strPath, strAside, strWhy);
}

QList<SSettingsFileFinding> checkSettingsFiles(const QStringList &paths)
{
    QList<SSettingsFileFinding> findings;
    for (const QString &path : paths) {
        const CSettingsFileCopy copy(path);
        if (copy.state() != ESettingsFile::Damaged && copy.state() != ESettingsFile::NotRegular)
            continue;
        SSettingsFileFinding finding;
        finding.strPath = path;
        finding.eState = copy.state();
        finding.strCause = copy.cause();
        finding.iMode = copy.mode();
        finding.strAside = path + QStringLiteral(".damaged");
        if (copy.state() == ESettingsFile::Damaged) {
            // As the options window does: an earlier copy of a file gives
            // way to the newer one, a folder never does.
            if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(finding.strAside).constData()) == 0)
                finding.bSetAside = true;
            else
                finding.strWhy = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            // A FIFO or the like holds nothing of the user's: it never takes
            // the place of a kept copy, it takes the first free name.
            for (int n = 0; n < 10 && !finding.bSetAside; ++n) {
                const QString aside = path + QStringLiteral(".damaged") + (n ? QStringLiteral(".%1").arg(n) : QString());
                switch (renameNoReplace(path, aside, &finding.strWhy)) {
                case ENoReplace::Renamed:
                    finding.strAside = aside;
                    finding.bSetAside = true;
                    finding.strWhy.clear();
                    break;
                case ENoReplace::Taken:
                    continue;
                case ENoReplace::Failed:
                    n = 10;
                    break;
                }
            }
        }
        findings.append(finding);
    }
    return findings;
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
