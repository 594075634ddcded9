#pragma once
// Helpers of the video edition: the movie log file that takes over standard
// output during a video job, the keep-awake request, path and file utilities
// for temporary files and destinations, the time format of ffmpeg positions,
// screen geometry and a save dialog that never returns the source clip.
#include <QFileDialog>
#include <QSize>
#include <QString>
#include <QStringList>

class QDir;
class QWidget;

namespace Helper {

// ---- logging and sleep control -------------------------------------------------------------
// Standard output goes into "<per-user folder>/<name>.log" until
// StopLogging; an empty name only stops a running redirection. When the file
// cannot be opened standard output stays where it was.
void StartLogging(const QString &name);
void StopLogging(bool log);
// The per-user folder of the edition ("<home>/Cinavo 1" or "Verdane 1").
QString UserFolder();

// Keeps the system awake while video work runs; the restore ends the
// outermost request. Both reach the system through SetThreadExecutionState.
void DiableOSSleep();
void RestoreOSSleepState();
// The one place that would ask the system to stay awake: Linux has no
// per-thread execution state, so it does nothing and says so in the verbose
// log. Returns the previous state (always 0 here).
unsigned SetThreadExecutionState(unsigned flags);

// ---- files and paths -----------------------------------------------------------------------
bool IsFilePath(const QString &path);
QString GetFolder(const QString &path);
QString GetFileName(const QString &path);
// The dot counts only after the last "/": "C:/a.b/clip" has no suffix.
QString GetSuffix(const QString &path);
QString RemoveSuffix(const QString &path);
QString AddExtension(const QString &path, const QString &extension);
QString AppendChar(const QString &text, char c);
QString Quoted(const QString &text);
QString RemoveWhiteSpace(const QString &text);
QString CurrentPath();
bool FileExists(const QString &path);
bool FileNotEmpty(const QString &path);
bool RemoveFile(const QString &path);
int RemoveFileList(const QDir &folder, const QStringList &names);
int RemoveFiles(const QDir &folder, const QStringList &nameFilters);

// ---- numbers and time ------------------------------------------------------------------------
// "hh:mm:ss.mmm" (hours at least two digits); empty for a negative value.
QString FormatTime(int ms);
int NumDigits(int n);
// The value moved to a multiple of step (down, or up to the next multiple);
// 0 when that is not above 0; unchanged for step <= 0 or no remainder.
int AlignToMultiple(int value, int step, bool up);

// ---- interface helpers -----------------------------------------------------------------------
void ProcessPendingEvents();
QSize MaxScreenSize();
// A test sets the largest screen size the video views size themselves by;
// an invalid size returns to the real screens.
void SetMaxScreenSizeForTests(const QSize &size);
QString NumberedPath(const QString &folder, const QString &name, const QString &suffix, int n);
QString NextFreeFileName(const QString &path, bool search);

// The save dialog seam: production shows QFileDialog::getSaveFileName; a
// test installs its own answer (an empty function restores the dialog).
using SaveDialogFunc = std::function<QString(QWidget *parent, const QString &caption, const QString &start,
                                             const QString &filter, QString *selectedFilter)>;
void SetSaveDialogForTests(SaveDialogFunc dialog);
QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
                        QString *suffix, const QString &sourcePath, QFileDialog::Options options = {});

} // namespace Helper
