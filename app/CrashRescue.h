#pragma once
// Last resort when an exception escapes the handling of an event: the open
// project is saved as a recovery project, the user is told what happened and
// the event loop is asked to end. Nothing is thrown on through Qt's event
// delivery.
#include <functional>
#include <new>

#include <QString>

class QEvent;
class QObject;

// What the rescue needs of the main window. The main window implements it and
// registers itself once it exists; while none is registered no recovery
// project is written.
class IRecoveryProjectWriter
{
public:
    virtual ~IRecoveryProjectWriter() = default;
    // The per-user data folder, with a trailing "/".
    virtual QString UserDataFolder() const = 0;
    // Writes the open project to path and returns true; writes nothing and
    // returns false when no project or series is open.
    virtual bool SaveRecoveryProject(const QString &path) = 0;
};

IRecoveryProjectWriter *RecoveryProjectWriter();
void SetRecoveryProjectWriter(IRecoveryProjectWriter *writer);

// How the rescue tells the user and ends the program; an empty member stands
// for the real thing (a modal message box without parent; leaving the
// application's event loop).
struct SRescueHandlers {
    std::function<void(const QString &text)> showMessage;
    std::function<void(int exitCode)> endEventLoop;
};
void SetRescueHandlers(SRescueHandlers handlers);

namespace CrashRescue {

// Exit code of the event loop after a rescue: the program ends because of a
// fault, which its caller must be able to see.
constexpr int kExitCode = 1;

// "Recover" + the edition's project suffix in the writer's folder.
QString RecoveryPath(const IRecoveryProjectWriter &writer);

// The rescue for an exception caught while event was delivered to receiver:
// the recovery project is saved through the registered writer, the user gets
// the message, and the event loop is asked to end with kExitCode. `what` is
// the exception's text when it is an allocation failure, null for any other
// exception. Dropped while a rescue is already under way. Never throws.
void Rescue(QObject *receiver, QEvent *event, const char *what, const QString &osLine);

// Runs `deliver` (the ordinary delivery of event to receiver) and returns its
// result; after an exception, runs the rescue and answers false. A template,
// so that delivering an event allocates nothing of its own.
template<typename Deliver>
bool DeliverGuarded(QObject *receiver, QEvent *event, Deliver &&deliver, const QString &osLine)
{
    try {
        return deliver();
    } catch (const std::bad_alloc &e) {
        Rescue(receiver, event, e.what(), osLine);
    } catch (...) {
        Rescue(receiver, event, nullptr, osLine);
    }
    return false;
}

} // namespace CrashRescue
