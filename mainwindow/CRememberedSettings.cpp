/*
 * Stores and reads two kinds of remembered interface state, dialog folders and section states, in
 * separate INI files. Both store functions end in storeValue, which leaves the write to
 * Platform::writeSettingsFile and reports a failure only as a diagnostic line, so callers get no
 * error back. The reading functions ask Platform::settingsFileReadable before they build a
 * QSettings, and fall back to an empty text or to "open" when a value is missing or has the wrong
 * type.
 */
#include "mainwindow/CRememberedSettings.h"

#include "app/CApplicationSettings.h"
#include "engine/settings/MP_limits.h"
#include "gui/GUIDiagnosticLine.h"
#include "platform/PlatformFiles.h"
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace {
namespace remembered_settings {

// A stored state is used only when it reads as a boolean; anything else
// keeps the owner's default.
bool parseBool(const QVariant &value, bool *result)
{
    if (value.typeId() == QMetaType::Bool) {
        *result = value.toBool();
        return true;
    }
    // The INI format returns a saved boolean as text, so after a reload a stored true arrives here
    // as "true". A missing key gives an invalid QVariant and ends here with false.
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        *result = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        *result = false;
        return true;
    }
    // *result stays as the caller set it, so a text such as "yes" leaves the default standing.
    return false;
}

// One remembered value into its file; a file that cannot take it keeps
// what it held, and the line says so.
void storeValue(const QString &file, const QString &key, const QVariant &value)
{
    QString why;
    if (!Platform::writeSettingsFile(file, [&](QSettings &s) { s.setValue(key, value); }, &why))
        GUI::WriteDiagnosticLine(QStringLiteral("CRememberedSettings -> ") + key + QStringLiteral(" could not be stored: ")
                                 + why);
}

} // namespace remembered_settings
} // namespace

using namespace remembered_settings;

QString CRememberedSettings::LastSaveFormatFilePath()
{
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(MP_UI_GetVideoEdition() ? "Cinavo 1" : "Verdane 1")
           + QStringLiteral("/lastsaveformat.ini");
}

QString CRememberedSettings::CollapsiblesFilePath()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("collapsibles.ini");
}

void CRememberedSettings::storeLastDialogPath(const QString &path, const QString &key, bool cutToFolder)
{
    if (key.isEmpty())
        return;
    QString folder = path;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (cutToFolder) {
        // With the cut, "C:\pics\a.jpg" has become "C:/pics/a.jpg" by now and ends as "C:/pics".
        // Searching before the replacement would miss backslashes.
        const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            folder = folder.left(slash);
    }
    storeValue(LastSaveFormatFilePath(), key, folder);
}

QString CRememberedSettings::fetchLastDialogPath(const QString &key)
{
    const QString path = LastSaveFormatFilePath();
    // A FIFO or the like at the name would block the settings library.
    if (key.isEmpty() || !QFileInfo::exists(path) || !Platform::settingsFileReadable(path))
        return QString();
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    // QSettings reads unquoted commas in an INI value as a list, so such a line in a hand-edited
    // file counts as not stored.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void CRememberedSettings::storeCollapsibleState(const QString &key, bool opened)
{
    if (key.isEmpty())
        return;
    storeValue(CollapsiblesFilePath(), key, opened);
}

bool CRememberedSettings::fetchCollapsibleState(const QString &key)
{
    if (key.isEmpty() || !Platform::settingsFileReadable(CollapsiblesFilePath()))
        return true;
    const QSettings settings(CollapsiblesFilePath(), QSettings::IniFormat);
    bool opened = true;
    if (!parseBool(settings.value(key), &opened))
        return true;
    return opened;
}

bool CRememberedSettings::hasCollapsibleState(const QString &key)
{
    if (key.isEmpty() || !Platform::settingsFileReadable(CollapsiblesFilePath()))
        return false;
    const QSettings settings(CollapsiblesFilePath(), QSettings::IniFormat);
    bool opened = true;
    // Only the success of the parse matters: a stored "false" also gives true here, and opened
    // merely receives the value.
    return parseBool(settings.value(key), &opened);
}
