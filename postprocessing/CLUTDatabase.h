#pragma once
// The LUT database: one `.cube` file per LUT style in the folder
// "ProjectData/Verdane" under the home folder, shared by both editions.
#include <QString>
#include <QStringList>

namespace LUTDatabase {

// "<home>/ProjectData/Verdane/" with forward slashes and the trailing slash.
QString Folder();

// The entry names in the order the combo box shows them: the "*.cube"
// files of the folder (files only), sorted by plain string comparison
// (capital letters first), each with every ".cube" removed in any letter
// case. Empty for a missing folder.
QStringList Entries(const QString &folder);

// Whether a name typed by the user can become an entry: not empty, no "/"
// or "\", no "..", no control characters, no leading dot, at most 200
// characters.
bool IsValidName(const QString &name);

// folder + name + ".cube" for a valid name whose path stays inside the
// folder; empty otherwise.
QString EntryPath(const QString &folder, const QString &name);

} // namespace LUTDatabase
