#pragma once
// Small files that replace an earlier version as a whole (settings stores,
// presets, desktop entries, downloaded text). QSaveFile alone is not enough
// on a full disk: a small write only fills Qt's buffer, the real write fails
// inside commit(), and commit() still renames the short temporary file over
// the old one - the old file is lost and success is reported. Every such
// write goes through writeWholeFile instead.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFile;
class QSettings;

namespace Platform {

// Writes bytes to a temporary file beside path, pushes them out of Qt's
// buffer and to the disk, and renames the temporary file over path only when
// every byte arrived. On any failure the temporary file is removed, the file
// at path stays as it was, *error (when given) says why with the path, and
// the result is false. The folder of path must exist.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Rewrites the INI file at path through the settings library without ever
// leaving it shorter or unreadable: the library writes its text to a scratch
// copy of the file in a private folder beside it (fill gets a QSettings on
// that copy, holding what the file held), the copy is read back through a
// second QSettings, which must yield every key and value that fill left, and
// only then do its bytes replace the file through writeWholeFile. The text is
// the library's own; only the way it reaches the disk differs, because the
// library reports success when a full disk cut its file short. On any
// failure the file stays as it was (a damaged one too), *error says why
// with the path, and the result is false. A missing folder is created, as
// the library itself does.
bool writeSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill,
                       QString *error = nullptr);
// writeSettingsFile for a file written afresh: fill starts from an empty
// QSettings, whatever the file held (a damaged one too) is replaced.
bool replaceSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill,
                         QString *error = nullptr);

// Whether path names a program that may be started on the user's behalf: a
// regular file (after following links) that the user may execute, owned by
// the user or by root, and writable neither by its group nor by others, so
// that no other account can have swapped its contents. Empty, missing and
// directory paths give false.
bool isTrustedExecutable(const QString &path);

// What opening a file of a folder that others may have filled (a project's
// data folder, an unpacked archive) found.
enum class ERegularFile {
    Opened,   // a regular file within the bound, open for reading
    Missing,  // nothing of that name
    Refused,  // a link, a FIFO, a socket, a device or a folder
    TooLarge, // a regular file above the bound
    Failed,   // the system refused to open or read it
};

// Opens path for reading first and judges what was opened, never the name
// (checked first, the name could be swapped for something else before the
// open): a link in the last component is not followed, a FIFO does not
// block the open, and only a regular file of at most maxBytes bytes stays
// open in `file`, which then owns the descriptor. On any other result
// `file` is left closed.
ERegularFile openRegularFile(const QString &path, qint64 maxBytes, QFile &file);

// openRegularFile, then the whole file into *bytes (a file that grows past
// maxBytes while being read is TooLarge). *bytes is emptied on any result
// but Opened.
ERegularFile readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes);

// Copies source to a new file target (which must not exist yet) when
// openRegularFile finds a regular file at source, with its permission bits.
// A copy that would not fit the free space of the target's folder is refused
// before the target is created (a sparse file is copied dense), and no more
// than the size the source had when it was opened is copied. A copy that
// fails half-way is removed. Returns what the source was found to be; Failed
// also for a target that exists or cannot be written, and for a copy that
// does not fit; then *error (when given) says why, naming the file.
ERegularFile copyRegularFile(const QString &source, const QString &target, QString *error = nullptr);

// An INI file read as readRegularFile reads it, for reading through
// QSettings: the settings work on a private copy, so that nothing is read
// from the name after it was judged, and nothing is written back to it.
class CRegularIniCopy
{
public:
    CRegularIniCopy(const QString &path, qint64 maxBytes);
    ~CRegularIniCopy();
    CRegularIniCopy(const CRegularIniCopy &) = delete;
    CRegularIniCopy &operator=(const CRegularIniCopy &) = delete;

    ERegularFile result() const { return m_eResult; }
    // Null unless result() is Opened.
    QSettings *settings() const { return m_pSettings.get(); }

private:
    struct SCopy;
    ERegularFile m_eResult = ERegularFile::Failed;
    std::unique_ptr<SCopy> m_pCopy;
    std::unique_ptr<QSettings> m_pSettings;
};

// --- the program's own settings files ------------------------------------------------------

// What a settings file of the program's own is, judged from its own bytes as
// they are on the disk now. The settings library is no judge: it hands a
// second reader of an unchanged file its memory of the first parse, without
// the error the first reader met, and it blocks for ever opening a FIFO.
enum class ESettingsFile {
    Missing,    // nothing of that name
    Sound,      // a regular file the settings library reads without error
    Damaged,    // a regular file the settings library cannot parse
    NotRegular, // a FIFO, a device, a socket or a folder (a link to one too)
    Unreadable, // the system refused to open or read it, or it is far too large
};

// A settings file read as the program's own settings files are read: opened
// as openRegularFile opens (a FIFO never blocks), except that a link to a
// regular file is followed, as the settings library follows it; the settings
// work on a name of their own for the very file that was opened (a link in
// a scratch folder beside it, else a copy of its bytes), parsed afresh.
// They are for reading: nothing set on them reaches the file.
class CSettingsFileCopy
{
public:
    explicit CSettingsFileCopy(const QString &path);
    ~CSettingsFileCopy();
    CSettingsFileCopy(const CSettingsFileCopy &) = delete;
    CSettingsFileCopy &operator=(const CSettingsFileCopy &) = delete;

    ESettingsFile state() const { return m_eState; }
    // What a file that is not Sound was found to be, in English for the log
    // ("a FIFO", "cannot be parsed" ...); empty for Sound and Missing.
    QString cause() const { return m_strCause; }
    // The kind of a NotRegular file, in the user's language.
    QString kindText() const;
    int mode() const { return m_iMode; } // st_mode of what stands at the name
    // Null unless state() is Sound or Damaged (a damaged file yields what
    // the library could read of it).
    QSettings *settings() const { return m_pSettings.get(); }

private:
    struct SCopy;
    ESettingsFile m_eState = ESettingsFile::Unreadable;
    int m_iMode = 0; // st_mode of what stands at the name
    QString m_strCause;
    std::unique_ptr<SCopy> m_pCopy;
    std::unique_ptr<QSettings> m_pSettings;
};

// Whether the settings library may be let at path: true for nothing there
// and for a regular file (also behind a link), false for a FIFO, a device,
// a socket or a folder, which the library would block on or misread. Judged
// by opening without blocking; for readers that only read a value or two.
bool settingsFileReadable(const QString &path);

// What the check at start found at one settings file.
struct SSettingsFileFinding {
    QString strPath;
    ESettingsFile eState = ESettingsFile::Damaged; // Damaged or NotRegular
    QString strCause;                              // CSettingsFileCopy::cause()
    int iMode = 0;                                 // st_mode of what stands at the name
    QString strAside;                              // path + ".damaged"
    bool bSetAside = false;                        // moved to strAside
    QString strWhy;                                // why it could not be moved
    // One line for the log, and the message for the user.
    QString logLine() const;
    QString message() const;
};

// The one check at start over the program's settings files: each file that
// is damaged or no regular file is set aside as path + ".damaged" (an
// earlier copy of that name gives way, a folder of that name does not)
// before anything reads or writes it, so that the program starts with the
// defaults and the user's file is kept. A file that cannot be set aside is
// left as it is and its finding says why. Sound, missing and unreadable
// files are left alone. Returns what was found, in the order of paths.
QList<SSettingsFileFinding> checkSettingsFiles(const QStringList &paths);

// The scratch folders a settings write makes beside its file
// (".<name>-XXXXXX") hold a lock while their write runs; removes those of
// path's file whose lock is free (their writer was killed) and returns how
// many went. Every settings write calls it before it makes its own.
int removeStaleSettingsScratch(const QString &path);

} // namespace Platform

namespace Platform {

// Giving a finished file its name without ever replacing another one.
enum class ENoReplace {
    Renamed, // `to` now names the file; `from` is gone
    Taken,   // something already has the name `to`; both stay as they were
    Failed,  // the system refused (*error says why); both stay as they were
};

// Renames from to to (same file system) atomically unless to exists
// (renameat2 with RENAME_NOREPLACE). A file system that refuses that flag
// gets linkNoReplace instead.
ENoReplace renameNoReplace(const QString &from, const QString &to, QString *error = nullptr);
// The same by a hard link, which the system refuses over an existing name,
// and the removal of the old name.
ENoReplace linkNoReplace(const QString &from, const QString &to, QString *error = nullptr);

} // namespace Platform
