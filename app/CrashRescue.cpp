#include "app/CrashRescue.h"

#include "engine/settings/MP_limits.h"
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <new>
#include <typeinfo>

namespace {

IRecoveryProjectWriter *g_pRecoveryWriter = nullptr;
SRescueHandlers g_RescueHandlers;
bool g_bRescueRunning = false;

// Readable class name of a dynamic type ("QMouseEvent", not "11QMouseEvent").
QString className(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

void showMessage(const QString &text)
{
    if (g_RescueHandlers.showMessage) {
        g_RescueHandlers.showMessage(text);
        return;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setText(text);
    box.exec();
}

// Saves the recovery project when a main window is there to write it.
bool saveRecovery()
{
    IRecoveryProjectWriter *writer = g_pRecoveryWriter;
    if (!writer)
        return false;
    return writer->SaveRecoveryProject(CrashRescue::RecoveryPath(*writer));
}

QString header(const QString &osLine)
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    return QCoreApplication::translate("HDRApplication", "Client Version") + QStringLiteral(": ") + QLatin1String(video ? "V1.14.03607" : "V1.12.03607")
           + QStringLiteral(" (64-Bit)") + QStringLiteral("\r\n") + osLine + QStringLiteral("\r\n\r\n");
}

QString savedSentence(bool saved)
{
    if (!saved)
        return QString();
    return QCoreApplication::translate("HDRApplication", "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart "
              "automatisch geladen.")
           + QStringLiteral("\r\n\r\n");
}

// The rescue itself. It must not throw: memory may still be short, so every
// step that allocates is guarded and the loop is asked to end regardless.
void rescue(QObject *receiver, QEvent *event, const char *what, const QString &osLine)
{
    const bool memory = what != nullptr;
    g_bRescueRunning = true;
    try {
        const bool saved = saveRecovery();
        QString text = header(osLine);
        if (memory) {
            text += QCoreApplication::translate("HDRApplication", "Ein schwerwiegender Speicherfehler ist aufgetreten") + QStringLiteral("\r\n\r\n");
            text += savedSentence(saved);
            text += QString::asprintf("Error %s sending event %s to object %s (%s)", what,
                                      event ? qPrintable(className(typeid(*event))) : "(null)",
                                      receiver ? receiver->objectName().toLocal8Bit().constData() : "(null)",
                                      receiver ? qPrintable(className(typeid(*receiver))) : "(null)");
        } else {
            text += QCoreApplication::translate("HDRApplication", "Ein schwerwiegender Fehler ist aufgetreten") + QStringLiteral("\r\n\r\n");
            text += savedSentence(saved);
        }
        showMessage(text);
    } catch (...) {
        // Nothing more can be said; ending the program is all that is left.
    }
    if (g_RescueHandlers.endEventLoop)
        g_RescueHandlers.endEventLoop(CrashRescue::kExitCode);
    else
        QCoreApplication::exit(CrashRescue::kExitCode);
    g_bRescueRunning = false;
}

} // namespace

IRecoveryProjectWriter *RecoveryProjectWriter()
{
    return g_pRecoveryWriter;
}

void SetRecoveryProjectWriter(IRecoveryProjectWriter *writer)
{
    g_pRecoveryWriter = writer;
}

void SetRescueHandlers(SRescueHandlers handlers)
{
    g_RescueHandlers = std::move(handlers);
}

namespace CrashRescue {

QString RecoveryPath(const IRecoveryProjectWriter &writer)
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    return writer.UserDataFolder() + QStringLiteral("Recover")
           + QLatin1String(video ? ".cinavoProject" : ".verdaneProject");
}

void Rescue(QObject *receiver, QEvent *event, const char *what, const QString &osLine)
{
    if (!g_bRescueRunning)
        rescue(receiver, event, what, osLine);
}

} // namespace CrashRescue
