#pragma once
// Registration of the project file type for the current user, run once at
// every normal start. Two forms are written:
//  - the registry entries (ProgID, icon, open command, "Applications" entry,
//    extension and empty-file template) through the platform layer's
//    per-user registry store, so that callers and tests see the same entries
//    and result codes as on Windows;
//  - the desktop's own form (CDesktopFileType): a shared-mime-info package
//    for the extension and a .desktop entry that opens project files.
// An extension that already belongs to another program keeps its owner in
// both forms. Failures never stop the start-up.
#include <QCoreApplication>
#include <QString>

class QWidget;

// The values of one edition's project type.
struct SProjectFileType {
    QString progId;          // "Verdane.Project"
    const char *description; // source text, translated in context WindowsRegistryHelper
    QString extension;       // ".verdaneProject"
    int iconIndex = 1;
    QString mimeType;        // the desktop's type name of the extension
    QString applicationName; // name of the program in the desktop entry
    QString iconName;        // icon theme name of the program

    static SProjectFileType ImageEdition();
    static SProjectFileType VideoEdition();
};

// Registers the given edition's project type (registry entries and the
// desktop's form). Its outcome is not used by the start-up; failures of the
// registry part are shown in a warning box, failures of the desktop part are
// written as diagnostic lines. A store that cannot be parsed is moved aside
// first (the user is told in one box) and written anew. The boxes are
// children of parent, so that they take its style.
void registerProjectFileType(const SProjectFileType &type = SProjectFileType::ImageEdition(),
                             QWidget *parent = nullptr);

class WindowsRegistryHelper
{
    Q_DECLARE_TR_FUNCTIONS(WindowsRegistryHelper)
public:
    // Writes the ProgID, its icon and open command, the same under
    // "Applications\<executable name>", and - unless the extension already
    // belongs to another ProgID - the extension and its empty-file template.
    // Stops at the first failed write (after its warning box).
    static void RegisterFileType(const QString &progId, const QString &description, const QString &extension,
                                 int iconIndex);

    // One string value under HKEY_CURRENT_USER\Software\Classes\<key>; an
    // empty value name is the key's default value. False after a warning
    // box titled "Error in setting Registry values".
    static bool SetUserRegistryValue(const QString &key, const QString &data, const QString &valueName);

    // The executable whose path the entries carry: the application's file
    // path unless a test set another one (an empty path restores it).
    static QString ExecutablePath();
    static void SetExecutablePath(const QString &path);
};
