// The plug-in interchange file (".lif") a host application writes when it
// hands images over: parsing into its values and the check of the place the
// result is to be written back to.
#pragma once

#include <QString>
#include <QStringList>

struct SInterchangeFile {
    QString strSourceApplication;
    int iImageCount = 1;
    QString strImportPath;
    QString strExportPath;
    QString strPluginType;
    QString strExportImage;
    QString strSourcePath;   // empty for "NA", else the folder with "/" appended
    QStringList imagePaths;  // accepted image elements in document order
    QStringList logLines;    // what the import writes to the diagnostics output
};

// Files larger than this are not read: a host writes a few hundred bytes.
constexpr qint64 kMaxInterchangeFileBytes = 4 * 1024 * 1024;

// Parses the text of a ".lif" file; values read before a malformed part stand.
SInterchangeFile ParseInterchangeText(const QString &text);
// Reads and parses the file at path (unreadable or too large: empty text).
SInterchangeFile ReadInterchangeFile(const QString &path);

// The file the result goes back to: ExportImage must be a bare file name with
// an extension the result writer knows, ExportPath an existing folder, and the
// target must stay inside that folder. Returns the absolute target path, or
// an empty string with *error set to a message for the user.
QString InterchangeExportTarget(const SInterchangeFile &file, QString *error);
