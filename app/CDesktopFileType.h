#pragma once
// The desktop's per-user file-type registration (freedesktop.org): a
// shared-mime-info package that maps the extension to the project's type
// name, and a desktop entry that opens files of that type in the program.
// Both live in the user's data folder (XDG_DATA_HOME, normally
// ~/.local/share) and are written through a temporary file and a rename.
// The desktop's caches are refreshed with update-mime-database and
// update-desktop-database when installed: found only in the system's
// program folders, started by absolute path without a shell, and stopped
// after a time-out.
#include <QString>
#include <QStringList>

struct SProjectFileType;

class CDesktopFileType
{
public:
    struct SResult {
        bool ok = false;          // both files written
        QString owner;            // the other type that owns the extension; empty when none
        QString mimePackageFile;  // written files (empty when not written)
        QString desktopFile;
        QStringList problems;     // one line per failure, for the diagnostics output
    };

    // Writes the mime package (with the extension's pattern only when no
    // other type claims the extension) and the desktop entry, then refreshes
    // the caches. description is the translated type description.
    static SResult Register(const SProjectFileType &type, const QString &description, const QString &executablePath);

    // The type other than ownMimeType that claims files ending in extension,
    // from the compiled glob lists of every data folder and the user's
    // uncompiled packages; empty when none does.
    static QString ExtensionOwner(const QString &extension, const QString &ownMimeType);

    // One argument of an Exec line, quoted by the Desktop Entry rules: in
    // double quotes with '"', '`', '$' and '\' escaped, '%' doubled, then
    // escaped as a string value (so a backslash becomes four).
    static QString QuoteExecArgument(const QString &argument);

    // Where the cache tools are looked for, and how long they may run.
    // Defaults: /usr/bin, /bin, /usr/local/bin and 10 seconds. An empty list
    // restores the default folders.
    static void SetToolFolders(const QStringList &folders);
    static void SetToolTimeoutMs(int milliseconds);
};
