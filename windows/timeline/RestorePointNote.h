#pragma once
// The note of a restore-point level: the key "datetime" of the level's
// "datetime.ini", the time it was taken or the user's text.
#include <QString>

// Reads the note as the file holds it now. Levels move into each other's
// folders when one is deleted, and QSettings keeps every file it read in a
// per-process cache that it trusts while the file's size and modification
// time are unchanged: two notes of the same length (every time stamp has
// the same length) written within one tick of the file system's clock look
// the same to it, and the moved-in level would show the old note. The note
// is therefore read from a private copy of the file. Empty when the file is
// missing or unreadable.
QString ReadRestorePointNote(const QString &levelFolder);
