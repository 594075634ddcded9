#pragma once
// Small files that replace an earlier version as a whole (settings stores,
// presets, desktop entries, downloaded text). QSaveFile alone is not enough
// on a full disk: a small write only fills Qt's buffer, the real write fails
// inside commit(), and commit() still renames the short temporary file over
// the old one - the old file is lost and success is reported. Every such
// write goes through writeWholeFile instead.
#include <QByteArray>
#include <QString>

namespace Platform {

// Writes bytes to a temporary file beside path, pushes them out of Qt's
// buffer and to the disk, and renames the temporary file over path only when
// every byte arrived. On any failure the temporary file is removed, the file
// at path stays as it was, *error (when given) says why with the path, and
// the result is false. The folder of path must exist.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Whether path names a program that may be started on the user's behalf: a
// regular file (after following links) that the user may execute, owned by
// the user or by root, and writable neither by its group nor by others, so
// that no other account can have swapped its contents. Empty, missing and
// directory paths give false.
bool isTrustedExecutable(const QString &path);

} // namespace Platform
