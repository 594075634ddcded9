#pragma once
// The note of a restore-point level: the key "datetime" of the level's
// "datetime.ini", the time it was taken or the user's text.
#include <QString>

class QDateTime;
class QLocale;

// Reads the note as the file holds it now. Levels move into each other's
// folders when one is deleted, and QSettings keeps every file it read in a
// per-process cache that it trusts while the file's size and modification
// time are unchanged: two notes of the same length (every time stamp has
// the same length) written within one tick of the file system's clock look
// the same to it, and the moved-in level would show the old note. The note
// is therefore read from a private copy of the file. Empty when the file is
// missing or unreadable.
QString ReadRestorePointNote(const QString &levelFolder);

// The note a restore point is taken with: the date in the locale's long
// order with its short day and month names, " - ", and the time to the
// second without a time zone ("Mi., 30. Dez. 2026 - 11:02:22").
QString RestorePointTimeText(const QDateTime &when, const QLocale &locale);
// Whether text is such a note in the locale's form, or in the form of Qt's
// text date and time that earlier entries were written in.
bool IsRestorePointTimeText(const QString &text, const QLocale &locale);
