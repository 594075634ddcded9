#pragma once
// Two small memories that the whole program reaches through the main window:
// the folder of the last file dialog ("lastsaveformat.ini", which also keeps
// the last chosen save formats) and the open state of every collapsible
// section ("collapsibles.ini"). Every call opens its file, does its one
// access and closes it again, so calls share no state.
#include <QString>

class CRememberedSettings
{
public:
    CRememberedSettings() = delete;

    // "lastsaveformat.ini" in the per-user data folder, built from the home
    // folder at each call.
    static QString LastSaveFormatFilePath();
    // "collapsibles.ini" in the per-user data folder.
    static QString CollapsiblesFilePath();

    // Stores path under key with forward slashes; with cutToFolder only the part
    // before the last "/" (a path without "/" stays whole). An empty key stores
    // nothing.
    static void storeLastDialogPath(const QString &path, const QString &key, bool cutToFolder);
    // The stored folder, or an empty text; never creates the file.
    static QString fetchLastDialogPath(const QString &key);

    // Writes the open state of a section; nothing for an empty key. A key with
    // "/" becomes a group and a key inside it.
    static void storeCollapsibleState(const QString &key, bool opened);
    // The stored state; true (open) when the key is empty, missing or not a
    // boolean.
    static bool fetchCollapsibleState(const QString &key);
    // Whether a usable state is stored under key; false for an empty key.
    static bool hasCollapsibleState(const QString &key);
};
