/*
 * Supplies the single steps that Startup::Run strings together, from the heap restart at the very
 * beginning to the probe of the OpenCL device. Values that differ between the editions come in
 * through SEditionInfo, and folders and file names are passed as arguments. The state kept between
 * calls is small: the saved console descriptor, the address opener and the two edition records.
 * The order of calls matters for output: everything here prints through standard output, so a line
 * lands in the log or on the console depending on whether it is written between openStartupLog and
 * closeStartupLog. The probe is started before the log opens, but its text is written by Finish
 * and therefore ends up in the log.
 */
#include "programs/StartupSteps.h"
#include "platform/PlatformFiles.h"

#include "imageio/MP_tiffmessages.h"
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPixmap>
#include <QPainter>

#include "app/WindowsRegistryHelper.h"

#include <FreeImage.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <unistd.h>

namespace {

// "Version_Version" of the link file; together with the major version it also
// forms the single-instance key.
constexpr int kVersionVersion = 2;

// Flushes after each line, so that a line goes to the target standard output has at this moment
// and keeps its place among text written directly to the descriptor.
void diagnostic(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::printf("%s\n", bytes.constData());
    std::fflush(stdout);
}

// Descriptor of the console while standard output goes into the log; -1 when
// no log is open.
int g_savedStdout = -1;

// Empty by default, which OpenUrl takes as the order to use the desktop.
Startup::UrlOpener g_urlOpener;

} // namespace

const SEditionInfo &SEditionInfo::ImageEdition()
{
    // Built on the first call and kept until the process ends, so callers may hold the reference.
    // The values follow the member order of SEditionInfo; several neighbours share a type, so two
    // swapped values would still compile.
    static const SEditionInfo edition{"VERDANE_%1_%2_", "5A3C9E1B", "Verdane 1.ini", "link_verdane.ini", "verdane",
                                      15, 1, 12, 3607, 0};
    return edition;
}

const SEditionInfo &SEditionInfo::VideoEdition()
{
    static const SEditionInfo edition{"CINAVO_%1_%2_", "7D24F0A6", "Cinavo 1.ini", "link_cinavo.ini", "cinavo",
                                      17, 1, 14, 3607, 1};
    return edition;
}

SProjectFileType SEditionInfo::projectFileType() const
{
    // Any value other than 0 selects the video type.
    return videoEdition ? SProjectFileType::VideoEdition() : SProjectFileType::ImageEdition();
}

QString Startup::SingleInstanceKey(const SEditionInfo &edition)
{
    // The first number is a literal 1 and not edition.versionMajor, so raising the major version
    // alone leaves the key as it is. A changed key means that two starts no longer find each other
    // as instances of one program.
    return QString::fromLatin1(edition.keyPrefix).arg(1).arg(kVersionVersion) + QLatin1String(edition.keySuffix);
}

QString Startup::VersionText(const SEditionInfo &edition)
{
    return QStringLiteral("%1.%2.%3").arg(edition.versionMajor).arg(edition.versionMinor).arg(edition.versionBuild);
}

QString Startup::JoinArguments(int argc, char **argv)
{
    QStringList parts;
    for (int i = 1; i < argc; ++i)
        parts.append(QString::fromLocal8Bit(argv[i]));
    return parts.join(QLatin1Char(' '));
}

namespace {
constexpr char kTunables[] = "GLIBC_TUNABLES";
constexpr char kHeapPages[] = "glibc.malloc.hugetlb";
// Set only between the restart and its first line: "<stamp>;<0|1>;<old value>".
constexpr char kRestarted[] = "VERDANE_RESTARTED_FOR_HEAP_PAGES";
} // namespace

QByteArray Startup::HeapTunables(const char *current, const QByteArray &thpEnabled)
{
    const QByteArray value(current ? current : "");
    // The kernel lists all choices and puts the active one in brackets, as in "always [madvise]
    // never", so the brackets belong to the search. An unreadable file arrives here as an empty
    // text and also means no restart.
    if (!thpEnabled.contains("[madvise]") || value.contains(kHeapPages))
        return QByteArray();
    // The C library separates tunables with a colon: "a=1" becomes "a=1:glibc.malloc.hugetlb=1",
    // while an unset or empty value gives the setting alone.
    return (value.isEmpty() ? QByteArray() : value + ':') + kHeapPages + "=1";
}

void Startup::UseLargeHeapPages(char **argv, double &startStamp)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers bring their own allocator.
    (void)argv;
    (void)startStamp;
#else
    // The marker's presence tells the second pass from the first. This branch has to return
    // without looking at the heap setting again, or the program would restart itself without end.
    if (const char *restarted = std::getenv(kRestarted)) {
        const QByteArray text(restarted);
        const qsizetype first = text.indexOf(';');
        // Only the first two semicolons divide the marker, so the old value may contain more of
        // them. For "5000;1;a=1", first is 4 and second is 6: the flag is the one character at 5
        // and the old value starts at 7. Without any semicolon both are -1, and the test for
        // second > first below fails.
        const qsizetype second = first < 0 ? -1 : text.indexOf(';', first + 1);
        bool stampRead = false;
        const double stamp = text.left(first < 0 ? 0 : first).toDouble(&stampRead);
        // A stamp later than this process's own start cannot come from the process before it; it
        // is ignored, as is one that is not a number, and the time then counts from here.
        if (stampRead && stamp > 0.0 && stamp <= startStamp)
            startStamp = stamp;
        // The flag keeps a variable that was set but empty apart from one that was not set at all;
        // the old value alone is empty in both cases.
        if (second > first && text.mid(first + 1, second - first - 1) == "1")
            setenv(kTunables, text.mid(second + 1).constData(), 1);
        else
            unsetenv(kTunables);
        // Removed so that programs started from here do not inherit the marker and take themselves
        // for restarted ones.
        unsetenv(kRestarted);
        return;
    }
    QByteArray thpEnabled;
    if (FILE *file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "rb")) {
        char text[256] = {};
        // Reads at most 255 bytes and takes the length from fread, so a short or failed read gives
        // a short or empty text.
        thpEnabled = QByteArray(text, int(std::fread(text, 1, sizeof text - 1, file)));
        std::fclose(file);
    }
    const char *current = std::getenv(kTunables);
    const QByteArray tunables = HeapTunables(current, thpEnabled);
    if (tunables.isEmpty())
        return;
    // Copied before the first setenv, since changing the environment may invalidate the text that
    // getenv points to. After that, current serves only as the answer to whether the variable was
    // set.
    const QByteArray old(current ? current : "");
    const QByteArray marker = QByteArray::number(startStamp, 'f', 0) + (current ? ";1;" : ";0;") + old;
    setenv(kRestarted, marker.constData(), 1);
    setenv(kTunables, tunables.constData(), 1);
    // Passes on the environment as it stands now, which is why both variables are set before it.
    // The /proc link names the running program file even if argv[0] is a bare name or the current
    // folder has changed. On success execv does not return.
    execv("/proc/self/exe", argv);
    // Not restarted: go on in this process with the environment it had.
    unsetenv(kRestarted);
    if (current)
        setenv(kTunables, old.constData(), 1);
    else
        unsetenv(kTunables);
#endif
}

QString Startup::JoinArgumentsFrom(int argc, char **argv, const QString &startFolder)
{
    const QDir folder(startFolder);
    QStringList parts;
    for (int i = 1; i < argc; ++i) {
        QString argument = QString::fromLocal8Bit(argv[i]);
        // Every other word counts as a file name, whether or not such a file exists. Started from
        // "/home/u/x", "../a.hdr" becomes "/home/u/a.hdr"; an empty argument stays empty instead
        // of turning into the start folder.
        if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-')) && QDir::isRelativePath(argument))
            argument = QDir::cleanPath(folder.absoluteFilePath(argument));
        parts.append(argument);
    }
    return parts.join(QLatin1Char(' '));
}

QString Startup::ProductLinkFilePath(const SEditionInfo &edition, const QString &homeFolder)
{
    return homeFolder + QStringLiteral("/ProjectData/") + QLatin1String(edition.productLinkName);
}

QString Startup::LinkedProgramName(const QString &programFolder, const QString &ownFileName)
{
    QString name;
    // The sort by name makes the result repeatable, because the loop keeps the last entry that
    // passes its filter.
    const QFileInfoList entries =
        QDir(programFolder).entryInfoList(QDir::Files | QDir::Executable | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString fileName = entry.fileName();
        if (fileName.contains(QLatin1String("OpenCL"), Qt::CaseInsensitive)
            || fileName.contains(QLatin1String("unins"), Qt::CaseInsensitive))
            continue;
        // Tested after the filter, so even the own name is passed over when it contains one of the
        // two excluded words.
        if (fileName == ownFileName)
            return fileName;
        name = fileName;
    }
    return name;
}

QStringList Startup::OwnSettingsFiles(const QString &userFolder)
{
    // Not "versiondownload.ini": it holds the server's text as it came,
    // which need not be an INI file at all, and is replaced whole by each
    // download.
    QStringList paths;
    // The names are appended directly, so userFolder has to end with a slash.
    for (const char *name : {"options.ini", "registry.ini", "collapsibles.ini", "window.ini", "language.ini",
                             "statistic.ini", "starttime.ini", "lastsaveformat.ini", "lastfilefilter.ini",
                             "stylecode.ini", "welcome.ini"})
        paths << userFolder + QLatin1String(name);
    return paths;
}

bool Startup::writeProductLinkFile(const SEditionInfo &edition, const QString &programFolder,
                                   const QString &homeFolder, const QString &ownFileName)
{
    const QString path = ProductLinkFilePath(edition, homeFolder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Rewritten whole: no key of an earlier start survives.
    QString why;
    if (!Platform::replaceSettingsFile(path, [&](QSettings &settings) {
    settings.setValue(QStringLiteral("Path"), programFolder);
    const QString program = LinkedProgramName(programFolder, ownFileName);
    // With no program found, the two entries that name one are left out, but the folder and the
    // version numbers are still written.
    if (!program.isEmpty()) {
        QString displayName = program;
        // Only the display name loses the ending, "Tool.exe" becoming "Tool"; "Application" keeps
        // the real file name so that the path can be started.
        if (displayName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            displayName.chop(4);
        settings.setValue(QStringLiteral("Display_Name"), displayName);
        settings.setValue(QStringLiteral("Application"), programFolder + QLatin1Char('/') + program);
    }
    settings.setValue(QStringLiteral("Version_Family"), edition.versionFamily);
    settings.setValue(QStringLiteral("Version_Version"), kVersionVersion);
    settings.setValue(QStringLiteral("Version_Major"), edition.versionMajor);
    settings.setValue(QStringLiteral("Version_Minor"), edition.versionMinor);
    settings.setValue(QStringLiteral("Version_Build"), edition.versionBuild);
        }, &why)) {
        diagnostic(QStringLiteral("writeProductLinkFile() -> could not write ") + why);
        return false;
    }
    return true;
}

QString Startup::InstallerLocale(const QString &languageArgument)
{
    // The comparison is exact, including case: "-lang_de" matches nothing and yields the empty
    // text, on which Run stores no language.
    if (languageArgument == QLatin1String("-Lang_DE"))
        return QStringLiteral("de_DE");
    if (languageArgument == QLatin1String("-Lang_EN"))
        return QStringLiteral("en_GB");
    if (languageArgument == QLatin1String("-Lang_FR"))
        return QStringLiteral("fr_FR");
    return QString();
}

bool Startup::storeInstallerLocale(const QString &locale, const QString &userFolder)
{
    // Leaves a language stored earlier untouched.
    if (locale.isEmpty())
        return false;
    QDir().mkpath(userFolder);
    return Platform::writeSettingsFile(userFolder + QStringLiteral("language.ini"),
                                       [&](QSettings &s) { s.setValue(QStringLiteral("locale"), locale); });
}

bool Startup::openStartupLog(const QString &userFolder)
{
    // A second call must not truncate the log in use, nor save the log's descriptor as if it were
    // the console.
    if (g_savedStdout >= 0)
        return true;
    QDir().mkpath(userFolder);
    const QByteArray path = QFile::encodeName(userFolder + QStringLiteral("startup.log"));
    const int log = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) {
        diagnostic(QStringLiteral("openStartupLog() -> could not open ") + QFile::decodeName(path));
        return false;
    }
    // Both buffers are emptied before the descriptor changes; text still waiting in them would
    // otherwise reach the log instead of the console.
    std::cout.flush();
    std::fflush(stdout);
    // Keeps a second descriptor for the console, the lowest free one, before dup2 replaces the
    // standard one. Close-on-exec keeps it out of programs started meanwhile.
    g_savedStdout = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (g_savedStdout < 0 || ::dup2(log, STDOUT_FILENO) < 0) {
        if (g_savedStdout >= 0)
            ::close(g_savedStdout);
        // Back to -1 so that closeStartupLog does nothing and a later call may try again.
        g_savedStdout = -1;
        ::close(log);
        diagnostic(QStringLiteral("openStartupLog() -> could not redirect standard output"));
        return false;
    }
    ::close(log);
    return true;
}

void Startup::closeStartupLog()
{
    if (g_savedStdout < 0)
        return;
    // The mirror of opening: the last lines have to leave the buffers while the descriptor still
    // points to the log, or they would show up on the console.
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(g_savedStdout, STDOUT_FILENO);
    ::close(g_savedStdout);
    g_savedStdout = -1;
}

void Startup::SetUrlOpener(UrlOpener opener)
{
    g_urlOpener = std::move(opener);
}

bool Startup::OpenUrl(const QUrl &url)
{
    return g_urlOpener ? g_urlOpener(url) : QDesktopServices::openUrl(url);
}

bool Startup::showLinkPage(const QString &linkSettingsFile, const QString &oemIniFile)
{
    if (!QFileInfo::exists(linkSettingsFile))
        return false;
    const QString address =
        QSettings(linkSettingsFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (address.isEmpty())
        return false;

    // Stands as it is when the counter file does not exist yet. A file without a readable "loaded"
    // gives 0 and so also arrives at 1.
    unsigned int count = 1;
    const bool existed = QFileInfo::exists(oemIniFile);
    QString why;
    if (!Platform::writeSettingsFile(oemIniFile, [&](QSettings &oem) {
            if (existed) {
                const unsigned int loaded = oem.value(QStringLiteral("loaded")).toUInt();
                // Stays at the largest value instead of wrapping round to 0, which would make the
                // page open again.
                count = loaded == std::numeric_limits<unsigned int>::max() ? loaded : loaded + 1;
            }
            oem.setValue(QStringLiteral("loaded"), count);
        }, &why)) {
        // A count that cannot be kept would open the page on every start.
        diagnostic(QStringLiteral("showLinkPage() -> ") + why);
        return false;
    }
    // The counter is already stored here and goes on rising after the page has stopped opening: a
    // stored 1 becomes 2 and opens it, a stored 2 becomes 3 and does not. A start whose address is
    // refused below has been counted as well.
    if (count > 2)
        return false;

    // The address comes from a file: only plain web pages are handed on.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A "file:" address fails on its scheme, and "http:" with nothing behind it fails on the empty
    // host.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()) {
        diagnostic(QStringLiteral("showLinkPage() -> not a web address, not opened: ") + address);
        return false;
    }
    return OpenUrl(url);
}

QString Startup::OperatingSystemText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::currentCpuArchitecture()
           + QLatin1Char(')');
}

int Startup::RunOpenCLCheck(const QString &program, int timeoutMs)
{
    COpenCLCheck check(program);
    return check.Finish(timeoutMs);
}

// start() does not wait for the program to run, so a missing program is not noticed here but
// reported by Finish.
Startup::COpenCLCheck::COpenCLCheck(const QString &program) : m_pProcess(new QProcess)
{
    m_pProcess->setProgram(program);
    m_pProcess->setArguments({});
    // The probe finds an immediate end of input instead of sharing the terminal with the program.
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
    // Kept apart so that Finish can pass each stream on to its own counterpart.
    m_pProcess->setProcessChannelMode(QProcess::SeparateChannels);
    m_pProcess->start();
}

Startup::COpenCLCheck::~COpenCLCheck()
{
    // Reached with a running probe when nobody called Finish, or when the program survived the
    // wait there. It is stopped first, as a QProcess should not be destroyed while its program
    // runs.
    if (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->kill();
        m_pProcess->waitForFinished(1000);
    }
    delete m_pProcess;
}

int Startup::COpenCLCheck::Finish(int timeoutMs)
{
    if (m_bFinished)
        return m_iOutcome;
    // Marked as finished with -1 in advance, so the failure branches only print their line; a
    // normal exit is the one case that replaces the outcome.
    m_bFinished = true;
    m_iOutcome = -1;
    // An event pass of the start-up may have seen the probe start and end
    // already; waitForStarted() and waitForFinished() answer false for a
    // program that no longer runs, so a probe that has ended is read as it is.
    const auto hasEnded = [this] {
        // A program that failed to start is not running either; the error value tells that case
        // from a probe that has run and ended.
        return m_pProcess->state() == QProcess::NotRunning && m_pProcess->error() != QProcess::FailedToStart;
    };
    const bool started = hasEnded() || m_pProcess->waitForStarted(timeoutMs);
    const bool finished = started && (hasEnded() || m_pProcess->waitForFinished(timeoutMs));
    if (started && !finished) {
        // The wait after the kill lets QProcess take in the end of the program, and its remaining
        // output, before both streams are read.
        m_pProcess->kill();
        m_pProcess->waitForFinished(1000);
    }
    // The program's own lines first, as if it had written them just now.
    const QByteArray out = m_pProcess->readAllStandardOutput();
    const QByteArray err = m_pProcess->readAllStandardError();
    // The start-up's own buffered lines go out first, so that the probe's text follows them.
    std::cout.flush();
    std::fflush(stdout);
    if (!out.isEmpty()) {
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        std::fflush(stdout);
    }
    if (!err.isEmpty()) {
        std::fwrite(err.constData(), 1, std::size_t(err.size()), stderr);
        std::fflush(stderr);
    }
    // The order of the tests matters: the exit status says something only about a program that
    // started and ended, and the exit code only about one that did not crash.
    if (!started)
        diagnostic(QStringLiteral("OpenCLCheck could not be started: ") + m_pProcess->errorString());
    else if (!finished)
        diagnostic(QStringLiteral("OpenCLCheck did not finish within %1 ms: stopped").arg(timeoutMs));
    else if (m_pProcess->exitStatus() != QProcess::NormalExit)
        diagnostic(QStringLiteral("OpenCLCheck crashed"));
    else
        m_iOutcome = m_pProcess->exitCode();
    return m_iOutcome;
}

namespace {

void DLL_CALLCONV FreeImageMessageHandler(FREE_IMAGE_FORMAT format, const char *message)
{
    std::printf("\n*** ");
    // FIF_UNKNOWN marks a message that belongs to no format, so the format line is left out.
    if (format != FIF_UNKNOWN) {
        const char *name = FreeImage_GetFormatFromFIF(format);
        std::printf("%s Format\n", name ? name : "?");
    }
    std::printf("%s\n", message ? message : "");
    std::printf(" ***\n");
    std::fflush(stdout);
}

} // namespace

void installFreeImageMessageHandler()
{
    // The handler is set for the whole library and stays in force after the start, when standard
    // output is the console again.
    FreeImage_SetOutputMessage(FreeImageMessageHandler);
    // libtiff's own lines (unknown EXIF tags, dozens per file) go to the
    // verbose log instead of the terminal.
    MP_installTiffMessageHandlers();
}

QPixmap Startup::DrawnSplashPicture(const SEditionInfo &edition)
{
    // QPixmap needs the application object to exist, which holds in Run because the splash screen
    // comes after it.
    QPixmap picture(640, 320);
    picture.fill(QColor(0x2E, 0x2E, 0x2E));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Runs across the full width of 640, so the strip of 20 pixels at the bottom edge shows the
    // whole change of colour.
    QLinearGradient band(0, 0, 640, 0);
    band.setColorAt(0.0, QColor(0xFF, 0x85, 0x28));
    band.setColorAt(1.0, QColor(0x5E, 0x5E, 0x5E));
    painter.fillRect(QRect(0, 300, 640, 20), band);
    QFont title = painter.font();
    title.setPointSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(240, 240, 240));
    // Takes the part before the first blank: "Cinavo 1.ini" gives "Cinavo". A link file name
    // without a blank would be drawn whole, ending included.
    const QString name = QString::fromLatin1(edition.productLinkName).section(QLatin1Char(' '), 0, 0);
    painter.drawText(QRect(0, 90, 640, 80), Qt::AlignCenter, name);
    return picture;
}
