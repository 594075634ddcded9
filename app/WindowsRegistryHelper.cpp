#include "app/WindowsRegistryHelper.h"

#include "app/CDesktopFileType.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "platform/PlatformRegistry.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace {

QString g_executablePath;
// The window the registration's boxes belong to while it runs.
QPointer<QWidget> g_boxParent;

std::u16string wide(const QString &s) { return s.toStdU16String(); }

void showWarning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, WindowsRegistryHelper::tr("Error in setting Registry values"), text,
                    QMessageBox::Ok, g_boxParent);
    GUI::RunModal(box);
}

} // namespace

SProjectFileType SProjectFileType::ImageEdition()
{
    return {QStringLiteral("Verdane.Project"),
            QT_TRANSLATE_NOOP("WindowsRegistryHelper", "Verdane Projektdatei"),
            QStringLiteral(".verdaneProject"),
            1,
            QStringLiteral("application/x-verdane-project"),
            QStringLiteral("Verdane"),
            QStringLiteral("verdane")};
}

SProjectFileType SProjectFileType::VideoEdition()
{
    return {QStringLiteral("Cinavo.Project"),
            QT_TRANSLATE_NOOP("WindowsRegistryHelper", "Cinavo Projektdatei"),
            QStringLiteral(".cinavoProject"),
            1,
            QStringLiteral("application/x-cinavo-project"),
            QStringLiteral("Cinavo"),
            QStringLiteral("cinavo")};
}

void registerProjectFileType(const SProjectFileType &type, QWidget *parent)
{
    g_boxParent = parent;
    const auto unset = qScopeGuard([] { g_boxParent = nullptr; });
    const QString description = WindowsRegistryHelper::tr(type.description);
    // A broken store would refuse every write and bring up a warning at
    // every start: it is moved aside once, the user is told once, and the
    // registration below writes a fresh store with the entries we need.
    QString backup;
    if (Platform::setAsideCorruptRegistryStore(&backup)) {
        GUI::WriteDiagnosticLine(QStringLiteral("registerProjectFileType() -> broken store moved to ") + backup +
                                 QStringLiteral(" -> ") + Platform::registryStoreProblem());
        QMessageBox box(QMessageBox::Information, WindowsRegistryHelper::tr("Registrierung repariert"),
                        WindowsRegistryHelper::tr("Die Datei der Dateitypen-Registrierung war beschädigt und wurde "
                                                  "neu geschrieben. Die beschädigte Datei liegt unter:\n%1")
                            .arg(QDir::toNativeSeparators(backup)),
                        QMessageBox::Ok, parent);
        GUI::RunModal(box);
    }
    WindowsRegistryHelper::RegisterFileType(type.progId, description, type.extension, type.iconIndex);
    const CDesktopFileType::SResult desktop =
        CDesktopFileType::Register(type, description, WindowsRegistryHelper::ExecutablePath());
    for (const QString &line : desktop.problems)
        GUI::WriteDiagnosticLine(line);
}

QString WindowsRegistryHelper::ExecutablePath()
{
    return g_executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : g_executablePath;
}

void WindowsRegistryHelper::SetExecutablePath(const QString &path) { g_executablePath = path; }

void WindowsRegistryHelper::RegisterFileType(const QString &progId, const QString &description,
                                             const QString &extension, int iconIndex)
{
    const QString path = ExecutablePath();
    const QString native = QDir::toNativeSeparators(path);
    const QString exeName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString icon = QStringLiteral("\"%1\",%2").arg(native).arg(iconIndex);
    const QString command = QLatin1Char('"') + native + QStringLiteral("\" \"%1\"");

    if (!SetUserRegistryValue(progId, description, QString()))
        return;
    if (!SetUserRegistryValue(QStringLiteral("%1\\DefaultIcon").arg(progId), icon, QString()))
        return;
    if (!SetUserRegistryValue(QStringLiteral("%1\\shell\\Open\\command").arg(progId), command, QString()))
        return;
    if (!SetUserRegistryValue(QStringLiteral("Applications\\%1\\DefaultIcon").arg(exeName), icon, QString()))
        return;
    if (!SetUserRegistryValue(QStringLiteral("Applications\\%1\\shell\\Open\\command").arg(exeName), command,
                              QString()))
        return;

    // Who owns the extension now? Only a missing key, an empty value or our
    // own ProgID lets us take it. Any other outcome - including a value too
    // long for the buffer, which cannot be ours - leaves the owner in place.
    Platform::WCHAR buffer[260] = {};
    Platform::LONG size = sizeof buffer;
    const Platform::LONG rc =
        Platform::RegQueryValueW(Platform::HKEY_CLASSES_ROOT, wide(extension).c_str(), buffer, &size);
    const QString current = rc == Platform::ERROR_SUCCESS ? QString::fromUtf16(buffer) : QString();
    const bool free = rc == Platform::ERROR_FILE_NOT_FOUND ||
                      (rc == Platform::ERROR_SUCCESS && (current.isEmpty() || current == progId));
    if (!free)
        return;
    if (!SetUserRegistryValue(extension, progId, QString()))
        return;
    SetUserRegistryValue(QStringLiteral("%1\\ShellNew").arg(extension), QString(), QStringLiteral("NullFile"));
}

bool WindowsRegistryHelper::SetUserRegistryValue(const QString &key, const QString &data, const QString &valueName)
{
    const QString fullKey = QStringLiteral("Software\\Classes\\") + key;
    Platform::HKEY handle = nullptr;
    const Platform::LONG rc = Platform::RegCreateKeyW(Platform::HKEY_CURRENT_USER, wide(fullKey).c_str(), &handle);
    if (rc != Platform::ERROR_SUCCESS) {
        Platform::WCHAR message[4096];
        const Platform::DWORD n = Platform::FormatMessageW(
            Platform::FORMAT_MESSAGE_FROM_SYSTEM | Platform::FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            Platform::DWORD(rc), 0, message, 4096, nullptr);
        QString text = n > 0 ? QString::fromUtf16(message, n).trimmed() : Platform::registryErrorText(rc);
        // Where the store is broken, say which file and line.
        const QString detail = Platform::registryStoreProblem();
        if (!detail.isEmpty())
            text += QLatin1Char('\n') + detail;
        showWarning(text);
        return false;
    }
    const std::u16string name = wide(valueName);
    const std::u16string value = wide(data);
    const Platform::LONG setRc = Platform::RegSetValueExW(
        handle, valueName.isEmpty() ? nullptr : name.c_str(), 0, Platform::REG_SZ,
        reinterpret_cast<const Platform::BYTE *>(value.c_str()), Platform::DWORD((value.size() + 1) * 2));
    const Platform::LONG closeRc = Platform::RegCloseKey(handle);
    if (setRc != Platform::ERROR_SUCCESS || closeRc != Platform::ERROR_SUCCESS) {
        showWarning(tr("registration database update failed for key '%1'.").arg(fullKey));
        return false;
    }
    return true;
}
