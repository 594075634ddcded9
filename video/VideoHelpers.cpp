/*
 * Collects independent helpers for video jobs, most of them small functions without state. The
 * exceptions share file-level variables: logging keeps a duplicate of the real standard output
 * between start and stop, the keep-awake pair keeps the state to return to, and two test hooks
 * override the screen size and the save dialog. The path functions build on each other, from
 * telling a file path by its slash and dot up to finding a free numbered name. The save dialog
 * rests on these to keep an export from landing on its own source clip.
 */
#include "video/VideoHelpers.h"

#include "video/CMovieHandling.h"
#include "mainwindow/HDRMainWindow.h"

#include "engine/settings/MP_limits.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace Helper {

namespace {
// Descriptor of the real standard output while a log is running; -1 means that nothing is
// redirected.
int g_iSavedStdout = -1;
unsigned g_iSavedExecutionState = 0;
bool g_bSleepDisabled = false;
QSize g_MaxScreenForTests;
SaveDialogFunc g_SaveDialog;
} // namespace

QString UserFolder()
{
    return QDir::homePath() + QLatin1Char('/')
           + QLatin1String(MP_UI_GetVideoEdition() ? "Cinavo 1" : "Verdane 1");
}

// A running redirection is undone before a new one begins, so the saved descriptor refers to the
// real output and not to the previous log. Logs therefore replace each other and do not nest.
void StartLogging(const QString &name)
{
    std::printf("Helper::StartLogging() -> %s\n", qPrintable(name));
    // Buffered text has to leave before the descriptor is switched, or it would turn up in the
    // wrong target.
    std::fflush(stdout);
    if (g_iSavedStdout >= 0) {
        ::dup2(g_iSavedStdout, STDOUT_FILENO);
        ::close(g_iSavedStdout);
        g_iSavedStdout = -1;
    }
    if (name.isEmpty())
        return;
    QDir().mkpath(UserFolder());
    const QByteArray file = QFile::encodeName(UserFolder() + QLatin1Char('/') + name + QStringLiteral(".log"));
    // The log starts empty on each successful open, and a newly created file is readable by its
    // owner alone. The close-on-exec flag belongs to this descriptor and does not pass to the copy
    // that dup2 makes, so child processes can still write to the log through standard output.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // standard output stays where it was
    g_iSavedStdout = ::dup(STDOUT_FILENO);
    // If either step fails, the saved copy is closed and reset to -1; otherwise StopLogging would
    // try to undo a switch that did not happen.
    if (g_iSavedStdout < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
        if (g_iSavedStdout >= 0)
            ::close(g_iSavedStdout);
        g_iSavedStdout = -1;
    }
    ::close(fd);
}

void StopLogging(bool log)
{
    if (log)
        std::printf("Helper::StopLogging()\n");
    // Flushed while the log is still the target, so that the closing line above and other buffered
    // output end up in the file.
    std::fflush(stdout);
    if (g_iSavedStdout >= 0) {
        ::dup2(g_iSavedStdout, STDOUT_FILENO);
        ::close(g_iSavedStdout);
        g_iSavedStdout = -1;
    }
}

unsigned SetThreadExecutionState(unsigned flags)
{
    if (MP_UI_GetVerbose())
        std::printf("Helper::SetThreadExecutionState(0x%08x) -> Nothing to do on Linux.\n", flags);
    return 0;
}

void DiableOSSleep()
{
    constexpr unsigned kContinuous = 0x80000000u, kSystemRequired = 0x00000001u;
    const unsigned previous = SetThreadExecutionState(kContinuous | kSystemRequired);
    // Repeated requests are not counted: the first one stores the previous state, later ones leave
    // it alone, and a single restore ends them together.
    if (!g_bSleepDisabled) {
        g_iSavedExecutionState = previous;
        g_bSleepDisabled = true;
    }
    std::printf("Helper::DiableOSSleep() -> Sleep disabled.\n");
}

void RestoreOSSleepState()
{
    if (!g_bSleepDisabled)
        return;
    SetThreadExecutionState(g_iSavedExecutionState | 0x80000000u);
    g_iSavedExecutionState = 0;
    g_bSleepDisabled = false;
    std::printf("Helper::RestoreOSSleepState() -> Sleep state restored.\n");
}

// Needs a "/" that is not the first character and a "." in the last part: "/home/clip.mp4" passes,
// while "clip.mp4", "/clip.mp4" and "/home/a.b/clip" do not. GetFolder and GetFileName return an
// empty string for whatever fails here.
bool IsFilePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 1 && path.mid(slash + 1).contains(QLatin1Char('.'));
}

QString GetFolder(const QString &path)
{
    return IsFilePath(path) ? path.left(path.lastIndexOf(QLatin1Char('/'))) : QString();
}

QString GetFileName(const QString &path)
{
    return IsFilePath(path) ? path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) : QString();
}

namespace {
// Index of the suffix dot: the last "." after the last "/", above 0.
int suffixDot(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > 0 && dot > slash ? dot : -1;
}
} // namespace

QString GetSuffix(const QString &path)
{
    const int dot = suffixDot(path);
    return dot > 0 ? path.mid(dot + 1) : QString();
}

// Without a suffix the result is empty and not the unchanged path, so callers have to handle that
// case.
QString RemoveSuffix(const QString &path)
{
    const int dot = suffixDot(path);
    return dot > 0 ? path.left(dot) : QString();
}

QString AddExtension(const QString &path, const QString &extension)
{
    return path.isEmpty() || extension.isEmpty() ? QString() : path + QLatin1Char('.') + extension;
}

QString AppendChar(const QString &text, char c)
{
    return text + QLatin1Char(c);
}

QString Quoted(const QString &text)
{
    const QString quote(QLatin1Char('"'));
    // The three-argument form of arg() replaces in one pass, so a "%1" inside the text stays as it
    // is.
    return QStringLiteral("%1%2%3").arg(quote, text, quote);
}

QString RemoveWhiteSpace(const QString &text)
{
    // simplified() first turns tabs and line breaks into plain spaces, which the removal then
    // catches.
    return text.isEmpty() ? QString() : text.simplified().remove(QLatin1Char(' '));
}

QString CurrentPath()
{
    return QDir::currentPath();
}

bool FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FileNotEmpty(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

bool RemoveFile(const QString &path)
{
    return FileExists(path) && QFile::remove(path);
}

int RemoveFileList(const QDir &folder, const QStringList &names)
{
    if (!folder.exists())
        return 0;
    int removed = 0;
    for (const QString &name : names) {
        const QString path = folder.absolutePath() + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile() && QFile::remove(path))
            ++removed;
    }
    if (removed > 0)
        std::printf("Helper::RemoveFileList() -> %d File(s) deleted.\n", removed);
    return removed;
}

int RemoveFiles(const QDir &folder, const QStringList &nameFilters)
{
    // An empty filter list would match every file in the folder, so it is refused here.
    if (!folder.exists() || nameFilters.isEmpty())
        return 0;
    return RemoveFileList(folder, folder.entryList(nameFilters, QDir::Files | QDir::Hidden | QDir::System));
}

// 3723004 ms gives 1 h, 2 min, 3 s and 4 ms, hence "01:02:03.004". Hours are not wrapped at 24.
QString FormatTime(int ms)
{
    if (ms < 0)
        return QString();
    const int hours = ms / 3600000;
    const int minutes = (ms / 60000) % 60;
    const int seconds = (ms / 1000) % 60;
    const int millis = ms % 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(millis, 3, 10, QLatin1Char('0'));
}

int NumDigits(int n)
{
    // log10(0) is minus infinity, so zero needs its own answer. For other values, 999 gives 2.99
    // and thus 3 digits, 1000 gives 3 and thus 4; a minus sign is not counted.
    if (n == 0)
        return 1;
    return (int)std::log10(std::fabs((double)n)) + 1;
}

int AlignToMultiple(int value, int step, bool up)
{
    if (step <= 0)
        return value;
    const int r = value % step;
    if (r <= 0)
        return value;
    // With value 1085 and step 16 the remainder is 13: down gives 1072, up gives 1088. A value of
    // 5 rounded down gives 0.
    const int aligned = up ? value + (step - r) : value - r;
    return aligned > 0 ? aligned : 0;
}

void ProcessPendingEvents()
{
    // User input is handled too, so slots may run before this returns and change the caller's
    // state.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SetMaxScreenSizeForTests(const QSize &size)
{
    g_MaxScreenForTests = size;
}

QSize MaxScreenSize()
{
    if (g_MaxScreenForTests.isValid())
        return g_MaxScreenForTests;
    QSize size(0, 0);
    // Screens exist only with a GUI application; under a plain core application the result is 0 x
    // 0.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return size;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // Width and height are maximised separately: 1920x1080 beside 1200x1920 gives 1920x1920, a
        // size that neither screen has.
        size.setWidth(std::max(size.width(), g.width()));
        size.setHeight(std::max(size.height(), g.height()));
    }
    return size;
}

QString NumberedPath(const QString &folder, const QString &name, const QString &suffix, int n)
{
    return folder + QLatin1Char('/') + name + QLatin1Char(' ') + QString::number(n) + QLatin1Char('.') + suffix;
}

// "/v/clip.mp4" becomes "/v/clip 2.mp4". Without search that name is returned even if it is taken;
// with search the number rises until the name is free. The result is empty when the path lacks a
// folder, name or suffix, or when the numbers up to 999999 are used up.
QString NextFreeFileName(const QString &path, bool search)
{
    const QString folder = GetFolder(path);
    const QString name = RemoveSuffix(GetFileName(path));
    const QString suffix = GetSuffix(path);
    if (folder.isEmpty() || name.isEmpty() || suffix.isEmpty())
        return QString();
    if (!search)
        return NumberedPath(folder, name, suffix, 2);
    for (int n = 2; n < 1000000; ++n) {
        const QString candidate = NumberedPath(folder, name, suffix, n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

namespace {
// Whether two spellings name the same existing file ("..", ".", a linked
// folder): the texts alone miss those.
bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    // The canonical path is empty for a file that does not exist, and two missing files must not
    // count as the same one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

void SetSaveDialogForTests(SaveDialogFunc dialog)
{
    g_SaveDialog = std::move(dialog);
}

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
                        QString *suffix, const QString &sourcePath, QFileDialog::Options options)
{
    // The extension the export adds; the selected filter comes back in *suffix.
    const QString extension = suffix ? *suffix : QString();
    const QString proposal = path + QLatin1Char('.') + extension;
    QString start = path;
    // The dialog would open on the source itself, so a numbered name is proposed instead.
    if (sameFile(proposal, sourcePath))
        start = NextFreeFileName(sourcePath, false);
    // The export drops a typed extension and adds its own: the file that is
    // written is compared with the source and asked about, not the name the
    // dialog saw.
    while (!start.isEmpty()) {
        QString result;
        if (g_SaveDialog)
            result = g_SaveDialog(parent, caption, start, filter, suffix);
        else
            result = QFileDialog::getSaveFileName(parent, caption, start, filter, suffix,
                                                  options | QFileDialog::DontConfirmOverwrite);
        if (result.isEmpty())
            return QString();
        CMovieHandling::SDstDesc destination;
        destination.SetPath(result);
        // Uses the extension copied before the dialog opened, because the dialog overwrites
        // *suffix with the selected filter.
        QString written = extension.isEmpty() ? result : AddExtension(destination.m_strPath, extension);
        // Another spelling of the source is the source: the result is
        // numbered beside it.
        if (sameFile(written, sourcePath))
            written = NextFreeFileName(sourcePath, true);
        if (written.isEmpty() || !QFileInfo::exists(written)
            || HDRMainWindow::confirmReplaceFile(parent, caption, written))
            return written;
        // The user declined to replace the file: the dialog opens again at the name just chosen.
        start = result;
    }
    return QString();
}

} // namespace Helper
