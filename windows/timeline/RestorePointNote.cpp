#include "RestorePointNote.h"

#include "PlatformFiles.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <limits>

QString ReadRestorePointNote(const QString &levelFolder)
{
    // Only a regular file of the level is read (a FIFO would hold the
    // timeline up); a note is a line of text, and of a file far larger only
    // the beginning is read.
    QFile file;
    if (Platform::openRegularFile(levelFolder + QStringLiteral("/datetime.ini"), std::numeric_limits<qint64>::max(),
                                  file) != Platform::ERegularFile::Opened)
        return QString();
    const QByteArray content = file.read(1 << 20);
    // A copy under a name of its own is a file QSettings has never seen.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(content) != content.size() || !copy.flush())
        return QString();
    return QSettings(copy.fileName(), QSettings::IniFormat).value(QStringLiteral("datetime")).toString();
}
