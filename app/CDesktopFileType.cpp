/*
 * Registers a project file type with the desktop by writing two files under the user's data folder
 * and then letting the desktop's own tools rebuild their caches. Registration first looks for
 * another type that already claims the extension, and the answer decides whether the written
 * package carries a glob pattern. The writers and the tool runner throw nothing: they append a
 * line to the problem list they are given, and the caller goes on with the steps that still make
 * sense. The tool folders and the time-out are file-wide state, so a change through the setters
 * affects later registrations in the whole process.
 */
#include "app/CDesktopFileType.h"

#include "platform/PlatformFiles.h"
#include "app/WindowsRegistryHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QStringList kDefaultToolFolders = {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                         QStringLiteral("/usr/local/bin")};
// Copied from the list above during static initialization, which runs in order of definition
// within a file, so the defaults must stay defined first.
QStringList g_toolFolders = kDefaultToolFolders;
// Applied separately to starting and to finishing, so one hanging tool can block the caller for
// nearly 20 seconds, plus the short wait after the kill.
int g_toolTimeoutMs = 10000;

// Glob lists and packages beyond this size are not ours to read.
constexpr qint64 kMaxGlobFileBytes = 16 * 1024 * 1024;
constexpr int kMaxPackages = 1000;

QString userDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// File names derived from the ProgID: "Verdane.Project" -> "verdane-project".
QString baseName(const SProjectFileType &type) { return type.progId.toLower().replace(QLatin1Char('.'), QLatin1Char('-')); }

// Escapes of a string value in a desktop entry (applied after any quoting).
QString escapeDesktopString(const QString &s)
{
    // Built in one pass over the input, so a backslash added by an escape is not itself escaped
    // again.
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        switch (ch.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        // Spaces right after the "=" of an entry are dropped by readers, so only a leading one
        // needs the escape: " a b" becomes "\sa b".
        case u' ':
            out += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default: out += ch;
        }
    }
    return out;
}

// The pattern must match the whole name: "*.txt" matches "x.txt" but not "x.txt.bak". The marker
// "__NOGLOBS__" stands in the place of a pattern in the compiled lists and is no pattern itself.
// An invalid expression counts as no match.
bool globMatches(const QString &pattern, bool caseSensitive, const QString &fileName)
{
    if (pattern.isEmpty() || pattern == QLatin1String("__NOGLOBS__"))
        return false;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                caseSensitive ? QRegularExpression::NoPatternOption
                                              : QRegularExpression::CaseInsensitiveOption);
    return re.isValid() && re.match(fileName).hasMatch();
}

// A missing, unreadable or oversized file gives an empty array, which both callers treat as a list
// without an owner. The read is capped as well, because the file may grow after its size was
// checked.
QByteArray readBounded(const QString &path)
{
    QFile f(path);
    if (f.size() > kMaxGlobFileBytes || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(kMaxGlobFileBytes);
}

// Compiled list: "weight:type:pattern[:flags]" per line.
QString ownerFromGlobs2(const QString &path, const QString &fileName, const QString &own)
{
    const QByteArray bytes = readBounded(path);
    for (const QByteArray &raw : bytes.split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        // "50:text/plain:*.txt:cs" gives the type "text/plain", the pattern "*.txt" and a
        // case-sensitive match. The weight is not compared; the first match in file order wins.
        const QList<QByteArray> fields = raw.split(':');
        if (fields.size() < 3)
            continue;
        const QString type = QString::fromUtf8(fields.at(1));
        const QString pattern = QString::fromUtf8(fields.at(2));
        const bool cs = fields.size() > 3 && fields.at(3).split(',').contains("cs");
        // The program's own type is skipped, so an earlier registration of it does not count as a
        // foreign claim.
        if (type != own && globMatches(pattern, cs, fileName))
            return type;
    }
    return QString();
}

// Uncompiled package: <mime-type type="..."><glob pattern="..." case-sensitive="true"/>.
QString ownerFromPackage(const QString &path, const QString &fileName, const QString &own)
{
    QXmlStreamReader xml(readBounded(path));
    QString type;
    // A parse error also ends the loop, so a damaged package can still yield a match found before
    // the damage.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type")) {
            // Remembered for the glob elements that follow. A mime-type element without the
            // attribute leaves this empty, and its globs are then ignored.
            type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (xml.name() == QLatin1String("glob") && !type.isEmpty() && type != own) {
            const QString pattern = xml.attributes().value(QLatin1String("pattern")).toString();
            const bool cs = xml.attributes().value(QLatin1String("case-sensitive")) == QLatin1String("true");
            if (globMatches(pattern, cs, fileName))
                return type;
        }
    }
    return QString();
}

bool writeFile(const QString &path, const QByteArray &bytes, QStringList *problems)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        problems->append(QStringLiteral("file type: cannot create the folder of %1").arg(path));
        return false;
    }
    QString why;
    if (!Platform::writeWholeFile(path, bytes, &why)) {
        problems->append(QStringLiteral("file type: cannot write %1").arg(why));
        return false;
    }
    return true;
}

QByteArray mimePackage(const SProjectFileType &type, const QString &description, bool withPattern)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Called before the root element is opened, so the declaration lands on mime-info.
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), type.mimeType);
    xml.writeTextElement(QStringLiteral("comment"), description);
    // An empty element stays open for attributes until the next element is written, so the name
    // must follow directly.
    xml.writeEmptyElement(QStringLiteral("icon"));
    xml.writeAttribute(QStringLiteral("name"), type.iconName);
    // Without the pattern the type is still declared with its comment and icon, but it makes no
    // claim on the extension. The extension must include its dot: ".abc" gives "*.abc".
    if (withPattern) {
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + type.extension);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray desktopEntry(const SProjectFileType &type, const QString &description, const QString &executablePath)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.5\n");
    text += QStringLiteral("Name=") + escapeDesktopString(type.applicationName) + QLatin1Char('\n');
    text += QStringLiteral("Comment=") + escapeDesktopString(description) + QLatin1Char('\n');
    // The quoted path is already escaped as a string value; another pass through
    // escapeDesktopString would double its backslashes. The %f stays outside the quotes, where the
    // desktop replaces it with the opened file.
    text += QStringLiteral("Exec=") + CDesktopFileType::QuoteExecArgument(executablePath) + QStringLiteral(" %f\n");
    text += QStringLiteral("Icon=") + escapeDesktopString(type.iconName) + QLatin1Char('\n');
    // Must be the same type name as in the mime package, since this is what links the files to the
    // program.
    text += QStringLiteral("MimeType=") + type.mimeType + QStringLiteral(";\n");
    // A handler for project files, not a second launcher in the menus.
    text += QStringLiteral("NoDisplay=true\n");
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

// Runs one cache tool on a folder when it is installed; a missing tool is
// not a failure (the desktop then reads the files at its next refresh).
void runTool(const QString &name, const QString &folder, QStringList *problems)
{
    // With an explicit folder list the PATH variable is not searched.
    const QString program = QStandardPaths::findExecutable(name, g_toolFolders);
    if (program.isEmpty() || !QFileInfo(program).isAbsolute())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    // With the null device on all three streams, the tool can neither wait for input nor mix its
    // output into the program's.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(g_toolTimeoutMs)) {
        problems->append(QStringLiteral("file type: %1 did not start: %2").arg(program, process.errorString()));
        return;
    }
    if (!process.waitForFinished(g_toolTimeoutMs)) {
        // The second wait lets the killed process be collected before the QProcess object is
        // destroyed.
        process.kill();
        process.waitForFinished(1000);
        problems->append(QStringLiteral("file type: %1 stopped after %2 ms").arg(program).arg(g_toolTimeoutMs));
        return;
    }
    // An exit code means something only after a normal exit, so a crash is tested for separately.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        problems->append(QStringLiteral("file type: %1 ended with code %2").arg(program).arg(process.exitCode()));
}

} // namespace

// Works in two passes whose order matters, because the second must also escape the backslashes
// added by the first. For /opt/a$b the first pass gives "/opt/a\$b" and the second "/opt/a\\$b",
// both with their double quotes.
QString CDesktopFileType::QuoteExecArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (QChar ch : argument) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (ch == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    QString out;
    for (QChar ch : quoted) {
        switch (ch.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: out += ch;
        }
    }
    return out;
}

QString CDesktopFileType::ExtensionOwner(const QString &extension, const QString &ownMimeType)
{
    // A sample name to test the globs against: ".txt" gives "x.txt".
    const QString fileName = QStringLiteral("x") + extension;
    // The user's folder comes first so that its claims win; the standard locations usually list it
    // again, hence the duplicate check.
    QStringList dataFolders = {userDataFolder()};
    for (const QString &d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (!dataFolders.contains(d))
            dataFolders.append(d);
    for (const QString &d : dataFolders) {
        const QString owner = ownerFromGlobs2(d + QStringLiteral("/mime/globs2"), fileName, ownMimeType);
        if (!owner.isEmpty())
            return owner;
    }
    // Packages the user installed but whose caches were never compiled.
    const QDir packages(userDataFolder() + QStringLiteral("/mime/packages"));
    // Sorting by name makes both the first match and the cut at kMaxPackages repeatable.
    const QStringList files = packages.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (int i = 0; i < files.size() && i < kMaxPackages; ++i) {
        const QString owner = ownerFromPackage(packages.filePath(files.at(i)), fileName, ownMimeType);
        if (!owner.isEmpty())
            return owner;
    }
    return QString();
}

CDesktopFileType::SResult CDesktopFileType::Register(const SProjectFileType &type, const QString &description,
                                                     const QString &executablePath)
{
    SResult result;
    const QString data = userDataFolder();
    if (data.isEmpty()) {
        result.problems.append(QStringLiteral("file type: no user data folder"));
        return result;
    }
    // Needed before the package is written, because the result decides whether the pattern goes
    // into it.
    result.owner = ExtensionOwner(type.extension, type.mimeType);
    const QString mimeFolder = data + QStringLiteral("/mime");
    const QString appFolder = data + QStringLiteral("/applications");
    // The names depend only on the ProgID, so registering again replaces the same two files.
    const QString package = mimeFolder + QStringLiteral("/packages/") + baseName(type) + QStringLiteral(".xml");
    const QString entry = appFolder + QLatin1Char('/') + baseName(type) + QStringLiteral(".desktop");

    const bool packageOk = writeFile(package, mimePackage(type, description, result.owner.isEmpty()), &result.problems);
    if (packageOk)
        result.mimePackageFile = package;
    // Tried even when the package failed; each file is reported on its own.
    const bool entryOk = writeFile(entry, desktopEntry(type, description, executablePath), &result.problems);
    if (entryOk)
        result.desktopFile = entry;
    // The tool expects the folder above "packages" and must run after the write to pick up the new
    // package.
    if (packageOk)
        runTool(QStringLiteral("update-mime-database"), mimeFolder, &result.problems);
    if (entryOk)
        runTool(QStringLiteral("update-desktop-database"), appFolder, &result.problems);
    // A failed cache tool shows up only in the problems and leaves this true.
    result.ok = packageOk && entryOk;
    return result;
}

void CDesktopFileType::SetToolFolders(const QStringList &folders)
{
    g_toolFolders = folders.isEmpty() ? kDefaultToolFolders : folders;
}

// Zero and negative values restore the default; a negative one passed on to QProcess would mean
// waiting without limit.
void CDesktopFileType::SetToolTimeoutMs(int milliseconds) { g_toolTimeoutMs = milliseconds > 0 ? milliseconds : 10000; }
