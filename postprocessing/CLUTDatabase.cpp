/*
 * Lists the `.cube` files of a folder as names and turns a name back into a path. Both functions
 * take the folder as an argument and nothing is kept between calls, so every list is read from
 * disk anew. EntryPath runs IsValidName itself, so its callers need no check of their own first.
 */
#include "postprocessing/CLUTDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace LUTDatabase {

QString Folder() { return QDir::homePath() + QStringLiteral("/ProjectData/Verdane/"); }

QStringList Entries(const QString &folder)
{
    QDir dir(folder);
    QStringList files = dir.entryList({QStringLiteral("*.cube")}, QDir::Files, QDir::Name);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    QStringList names;
    static const QRegularExpression extension(QStringLiteral("\\.cube"), QRegularExpression::CaseInsensitiveOption);
    for (QString file : files) {
        if (!file.contains(extension))
            continue;
        names.append(file.remove(extension));
    }
    return names;
}

bool IsValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > 200 || name.startsWith(QLatin1Char('.')))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral("..")))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

QString EntryPath(const QString &folder, const QString &name)
{
    if (!IsValidName(name))
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(QDir(base).filePath(name + QStringLiteral(".cube")));
    // This compares path text only, so it also works for a file that does not exist yet: base
    // "/h/Verdane" and name "a" give "/h/Verdane/a.cube", whose parent equals the base.
    if (QFileInfo(path).absolutePath() != QFileInfo(base).absoluteFilePath())
        return QString();
    // A link inside the folder must not lead out of it.
    const QString canonicalFolder = QFileInfo(base).canonicalFilePath();
    const QString canonicalFile = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so the name of a new entry
    // passes here.
    if (!canonicalFile.isEmpty() && !canonicalFolder.isEmpty()
        && QFileInfo(canonicalFile).absolutePath() != canonicalFolder)
        return QString();
    return path;
}

} // namespace LUTDatabase
