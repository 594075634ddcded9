#include "windows/timeline/RestorePointNote.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

QString ReadRestorePointNote(const QString &levelFolder)
{
    QFile file(levelFolder + QStringLiteral("/datetime.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // A note is a line of text; a file far larger is no note of ours.
    const QByteArray content = file.read(1 << 20);
    // A copy under a name of its own is a file QSettings has never seen.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(content) != content.size() || !copy.flush())
        return QString();
    return QSettings(copy.fileName(), QSettings::IniFormat).value(QStringLiteral("datetime")).toString();
}
