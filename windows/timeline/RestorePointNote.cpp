#include "windows/timeline/RestorePointNote.h"

#include <QDateTime>
#include "platform/PlatformFiles.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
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

namespace {
namespace restorepointnote {

QString dateFormat(const QLocale &locale)
{
    return locale.dateFormat(QLocale::LongFormat)
        .replace(QStringLiteral("dddd"), QStringLiteral("ddd"))
        .replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
}

QString timeFormat(const QLocale &locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

} // namespace restorepointnote
} // namespace

QString RestorePointTimeText(const QDateTime &when, const QLocale &locale)
{
    using namespace restorepointnote;
    return locale.toString(when.date(), dateFormat(locale)) + QStringLiteral(" - ")
           + locale.toString(when.time(), timeFormat(locale));
}

bool IsRestorePointTimeText(const QString &text, const QLocale &locale)
{
    using namespace restorepointnote;
    const qsizetype split = text.lastIndexOf(QLatin1String(" - "));
    if (split <= 0)
        return false;
    const QString date = text.left(split), time = text.mid(split + 3);
    if (QDate::fromString(date, Qt::TextDate).isValid() && QTime::fromString(time, Qt::TextDate).isValid())
        return true;
    return locale.toDate(date, dateFormat(locale)).isValid() && locale.toTime(time, timeFormat(locale)).isValid();
}
