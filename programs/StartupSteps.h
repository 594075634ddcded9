#pragma once
// The pieces of the program's start-up that stand on their own: the values
// of each edition, the product link file, the link page, the start-up log,
// the installer's language call, the OpenCL probe program and the texts
// start-up prints.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

class QPixmap;

#include <functional>

class QUrl;
struct SProjectFileType;

// Everything in which the two editions' start-ups differ.
struct SEditionInfo {
    const char *keyPrefix;        // "VERDANE_%1_%2_"
    const char *keySuffix;        // eight hexadecimal digits of the edition
    const char *productLinkName;  // "Verdane 1.ini" in ProjectData
    const char *linkSettingsName; // "link_verdane.ini" in the program's settings folder
    const char *splashName;       // "verdane" + "startup.png" in the program's images folder
    int versionFamily;            // product link file only
    int versionMajor;
    int versionMinor;
    int versionBuild;
    int videoEdition;             // MP_UI_SetVideoEdition

    static const SEditionInfo &ImageEdition();
    static const SEditionInfo &VideoEdition();
    SProjectFileType projectFileType() const;
};

namespace Startup {

// "VERDANE_1_2_" followed by the edition's suffix: names the single-instance
// channel.
QString SingleInstanceKey(const SEditionInfo &edition);
// "1.12.3607"
QString VersionText(const SEditionInfo &edition);

// The splash picture drawn in code, for a program folder without its picture.
QPixmap DrawnSplashPicture(const SEditionInfo &edition);

// The arguments after the program name, each as 8-bit text, joined with one
// blank; "" without arguments.
QString JoinArguments(int argc, char **argv);
// The same text with every argument that names a file by a relative path
// made absolute against startFolder, the folder the program was started from:
// start-up makes the program folder the current one before the main window
// reads its command line, and a running instance that takes the command line
// over has a current folder of its own. Switches (a leading '-') stay as
// they are.
QString JoinArgumentsFrom(int argc, char **argv, const QString &startFolder);

// Building the main window allocates hundreds of thousands of small blocks;
// with the C library's heap on 4 KB pages, every new page costs a fault, and
// the start spends about a third of its time there. The library puts its
// heap on large pages when GLIBC_TUNABLES asks for it, which it reads only
// when a process starts. HeapTunables gives the value to start with: the
// current value plus "glibc.malloc.hugetlb=1", or an empty text when nothing
// is to be done (the system offers large pages only on request when
// thpEnabled, the content of /sys/kernel/mm/transparent_hugepage/enabled,
// selects "[madvise]"; a value that already names the setting stands).
QByteArray HeapTunables(const char *current, const QByteArray &thpEnabled);
// Called first thing: restarts the program (same file, same arguments) with
// HeapTunables' value when there is one. In the restarted program it puts the
// first process's environment back, so programs started later inherit it
// unchanged, and moves startStamp back to the first process's start, so that
// the start-up time still counts from the first exec. If the restart fails,
// the program goes on as it is.
void UseLargeHeapPages(char **argv, double &startStamp);

// home + "/ProjectData/" + the edition's link file name.
QString ProductLinkFilePath(const SEditionInfo &edition, const QString &homeFolder);
// The program file the link file names, out of the executable files in
// programFolder whose names contain neither "OpenCL" nor "unins" (in any
// case): ownFileName when it is one of them - both editions may share one
// folder, and each must name itself - otherwise the last in name order.
// Empty when none remains. A trailing ".exe" is dropped from the display name.
QString LinkedProgramName(const QString &programFolder, const QString &ownFileName = QString());
// Rewrites the product link file for sibling applications. False (with a
// diagnostic line) when it could not be written.
bool writeProductLinkFile(const SEditionInfo &edition, const QString &programFolder, const QString &homeFolder,
                          const QString &ownFileName = QString());

// The installer's call "-InitializeAndExit <language>": "-Lang_DE", "-Lang_EN"
// and "-Lang_FR" give "de_DE", "en_GB" and "fr_FR"; anything else "".
QString InstallerLocale(const QString &languageArgument);
// Stores a non-empty locale under "locale" in userFolder + "language.ini".
// True when written; false for an empty locale or a failed write.
bool storeInstallerLocale(const QString &locale, const QString &userFolder);

// The settings files in userFolder that the program reads and rewrites at
// start, for the start's one check of them (Platform::checkSettingsFiles).
QStringList OwnSettingsFiles(const QString &userFolder);

// Redirects standard output (the C library's and the streams') into
// userFolder + "startup.log", truncating it; creates the folder when missing.
// False (output stays on the console) when the log cannot be opened.
bool openStartupLog(const QString &userFolder);
// Puts standard output back on the console and closes the log; nothing when
// no log is open.
void closeStartupLog();

// Opens a web address with the desktop's browser. Production opens it through
// the desktop; a test installs its own opener (an empty one restores the
// desktop). Returns whether the address was handed on.
using UrlOpener = std::function<bool(const QUrl &url)>;
void SetUrlOpener(UrlOpener opener);
bool OpenUrl(const QUrl &url);

// The link page of the first two starts. When linkSettingsFile names an
// address under "openbrowserpage", the start counter "loaded" in oemIniFile
// rises by one (it starts at 1 without the file) and the page opens while
// the new count is at most 2. Only plain web addresses (http or https with a
// host) are opened. Returns whether the page was opened.
bool showLinkPage(const QString &linkSettingsFile, const QString &oemIniFile);

// The operating-system text handed to the main window and printed.
QString OperatingSystemText();

// Runs the OpenCL probe program (absolute path, no arguments) and waits at
// most timeoutMs for it; its output goes to standard output. Returns its exit
// code, or -1 when it could not be started, crashed or had to be stopped.
int RunOpenCLCheck(const QString &program, int timeoutMs);

// The same probe, started early so that it runs beside the start-up's own
// steps: Finish waits for it where the start-up needs its outcome. What the
// program prints (and any failure line) is kept and written by Finish, so
// that the output reads as if the program had run there.
class COpenCLCheck
{
public:
    explicit COpenCLCheck(const QString &program);
    ~COpenCLCheck();
    COpenCLCheck(const COpenCLCheck &) = delete;
    COpenCLCheck &operator=(const COpenCLCheck &) = delete;
    // Exit code, or -1 as RunOpenCLCheck; waits at most timeoutMs more.
    // A second call returns the first outcome.
    int Finish(int timeoutMs);

private:
    QProcess *m_pProcess = nullptr;
    int m_iOutcome = 0;
    bool m_bFinished = false;
};

} // namespace Startup

// Installs FreeImageMessageHandler as FreeImage's output-message handler: it
// prints "\n*** ", the format's name when there is one, the message and
// " ***" with the C library's output.
void installFreeImageMessageHandler();
