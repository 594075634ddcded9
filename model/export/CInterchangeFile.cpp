/*
 * Reads an XML hand-over file from another program and works out where the result is to be saved.
 * ReadInterchangeFile turns the bytes into text within a size limit, and ParseInterchangeText
 * collects the known elements and a log of what was found. Values are taken in document order, so
 * the image count and import path must come before the image elements that depend on them. Parsing
 * does not check the paths; InterchangeExportTarget does this for the export folder and file name
 * and has to be called before saving.
 */
#include "model/export/CInterchangeFile.h"

#include "model/export/CSaveFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace {
namespace interchange_file {

// Element text is HTML: entities resolved, tags dropped, white space runs
// collapsed to one space.
QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// Pads to at least four digits: 7 gives "Image0007", 12345 gives "Image12345".
QString imageElementName(int index)
{
    return QStringLiteral("Image%1").arg(index, 4, 10, QLatin1Char('0'));
}

QString separatorLine() { return QString(63, QLatin1Char('-')); }

} // namespace interchange_file
} // namespace

using namespace interchange_file;

SInterchangeFile ParseInterchangeText(const QString &text)
{
    SInterchangeFile file;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Breaking out keeps the values read so far, and the summary below is still logged.
        if (token == QXmlStreamReader::Invalid) {
            file.logLines << QStringLiteral("Invalid token found");
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Copied because reader.name() is a view that becomes invalid once readElementText moves
        // the reader on, and the name is still needed afterwards.
        const QString name = reader.name().toString();
        auto recognised = [&name, &file] {
            if (name == u"SourceApplication" || name == u"ImageCount" || name == u"ImportPath"
                || name == u"ExportPath" || name == u"PluginType" || name == u"ExportImage" || name == u"SourcePath")
                return true;
            // Nine characters are "Image" plus four digits, the shortest valid name.
            if (!name.startsWith(u"Image") || name.size() < 9)
                return false;
            // The element name must be exactly an index below the count read
            // so far, written with four or more digits.
            bool ok = false;
            const int index = name.mid(5).toInt(&ok);
            // Building the name again from the index rejects other spellings of the same number:
            // "Image00001" and "Image+001" both parse as 1 but differ from "Image0001". With an
            // ImageCount of 3, Image0002 is accepted and Image0003 is not.
            return ok && index >= 0 && index < file.iImageCount && name == imageElementName(index);
        };
        // Just the start tag is passed over, not its content, so known elements inside an unknown
        // one, such as an enclosing root element, are still found.
        if (!recognised())
            continue;
        // Reads up to the matching end tag and takes the text of child elements along, so a known
        // element nested in another is not evaluated by itself.
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (reader.hasError()) {
            // A value cut off by the error is not taken.
            file.logLines << QStringLiteral("Invalid token found");
            break;
        }
        auto value = [&text] { return plainText(text); };
        if (name == u"SourceApplication") {
            file.strSourceApplication = value();
        } else if (name == u"ImageCount") {
            bool ok = false;
            const int count = value().trimmed().toInt(&ok);
            // An unreadable count becomes 0, after which no image element is accepted unless a
            // later ImageCount raises it.
            file.iImageCount = ok ? count : 0;
        } else if (name == u"ImportPath") {
            file.strImportPath = value();
        } else if (name == u"ExportPath") {
            file.strExportPath = value();
        } else if (name == u"PluginType") {
            file.strPluginType = value();
        } else if (name == u"ExportImage") {
            file.strExportImage = value();
        } else if (name == u"SourcePath") {
            const QString path = value();
            // "NA" means that no source folder is given. Other values get a trailing "/", so
            // "/data/raw" becomes "/data/raw/".
            file.strSourcePath = path == QLatin1String("NA") ? QString() : path + QLatin1Char('/');
        } else {
            // Paths are appended in document order, not placed by the index in the element name.
            // The import path is the one known at this moment.
            file.imagePaths << file.strImportPath + QLatin1Char('/') + value();
        }
    }
    file.logLines << QStringLiteral("SourceApplication: ") + file.strSourceApplication
                  << QStringLiteral("ImageCount: %1").arg(file.iImageCount)
                  << QStringLiteral("ImportPath: ") + file.strImportPath
                  << QStringLiteral("ExportPath: ") + file.strExportPath
                  << QStringLiteral("SourcePath: ") + file.strSourcePath
                  << QStringLiteral("PluginType: ") + file.strPluginType
                  << QStringLiteral("ExportFile: ") + file.strExportImage;
    for (int i = 0; i < file.imagePaths.size(); ++i)
        file.logLines << QStringLiteral("Path of Image %1: %2").arg(i).arg(file.imagePaths[i]);
    file.logLines << separatorLine();
    return file;
}

SInterchangeFile ReadInterchangeFile(const QString &path)
{
    QString text;
    QFile handle(path);
    // If the file cannot be opened or is too large, text stays empty and is parsed all the same,
    // so the caller still gets a result with its log.
    if (handle.open(QIODevice::ReadOnly) && handle.size() <= kMaxInterchangeFileBytes) {
        // Asking for one byte more than the limit reveals a file that delivers more than size()
        // reported, for example because it is still growing. Such a file is dropped whole instead
        // of being cut.
        const QByteArray bytes = handle.read(kMaxInterchangeFileBytes + 1);
        if (bytes.size() <= kMaxInterchangeFileBytes) {
            // A byte-order mark selects the Unicode encoding; otherwise the
            // local 8-bit encoding.
            if (const auto encoding = QStringConverter::encodingForData(bytes)) {
                QStringDecoder decoder(*encoding);
                text = decoder(bytes);
            } else {
                text = QString::fromLocal8Bit(bytes);
            }
        }
    }
    SInterchangeFile file = ParseInterchangeText(text);
    // Prepended in reverse: the separator added last ends up first, followed by the file line.
    file.logLines.prepend(QStringLiteral("Open .lif File: ") + path);
    file.logLines.prepend(separatorLine());
    return file;
}

// Returns the full path for the result, or an empty string with the reason in error, which may be
// null. The checks build on each other: the name must be a plain file name of a known save format
// before it is joined to the folder.
QString InterchangeExportTarget(const SInterchangeFile &file, QString *error)
{
    auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return QString();
    };
    if (file.strExportPath.isEmpty())
        return refuse(QCoreApplication::translate("CInterchangeFile",
                                                  "Die Übergabedatei nennt keinen Ordner für das Ergebnis."));
    const QString &name = file.strExportImage;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..") || !FindSaveFormat(name))
        return refuse(QCoreApplication::translate("CInterchangeFile",
                                                  "Der Dateiname des Ergebnisses in der Übergabedatei ist ungültig: %1")
                          .arg(name));
    const QFileInfo folder(file.strExportPath);
    if (!folder.isDir())
        return refuse(QCoreApplication::translate("CInterchangeFile",
                                                  "Der Ergebnisordner der Übergabedatei existiert nicht: %1")
                          .arg(file.strExportPath));
    // Links in the folder path are resolved here so that the comparison below sets two resolved
    // paths against each other; otherwise a folder reached through a link would fail it.
    const QString canonicalFolder = folder.canonicalFilePath();
    const QString target = QDir(canonicalFolder).filePath(SaveFileName(name));
    const QFileInfo targetInfo(target);
    // An existing entry of that name (a symbolic link, say) must resolve
    // inside the folder as well.
    const QString resolved = targetInfo.exists() ? targetInfo.canonicalFilePath() : target;
    // The parent must be the folder itself, so a subfolder does not count either. If "/out/r.tif"
    // is a link to "/other/r.tif", the parent is "/other" and the name is refused.
    if (QFileInfo(resolved).absolutePath() != canonicalFolder || targetInfo.isDir())
        return refuse(QCoreApplication::translate("CInterchangeFile",
                                                  "Der Dateiname des Ergebnisses in der Übergabedatei ist ungültig: %1")
                          .arg(name));
    return target;
}
