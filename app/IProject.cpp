#include "app/IProject.h"

#include <QMutex>
#include <QMutexLocker>

std::atomic<bool> g_bProjectLoading{false};

namespace {
namespace iproject {

// The batch window's thread registers and unregisters its series while the
// GUI thread may walk the list, so every access holds this lock. The walk
// releases it around each participant's call: a participant may construct
// another one from inside its LoadProject.
QMutex &registryMutex()
{
    static QMutex mutex;
    return mutex;
}

// Owns nothing: participants belong to whoever created them.
QList<IProject *> g_ProjectParticipants;

IProject *participantAt(qsizetype index)
{
    QMutexLocker locker(&registryMutex());
    return index < g_ProjectParticipants.size() ? g_ProjectParticipants.at(index) : nullptr;
}

std::atomic<int> g_saveFailures{0};
QString g_lastSaveFailure; // guarded by registryMutex()

} // namespace iproject
} // namespace

IProject::IProject()
{
    QMutexLocker locker(&iproject::registryMutex());
    if (!iproject::g_ProjectParticipants.contains(this))
        iproject::g_ProjectParticipants.append(this);
}

IProject::~IProject()
{
    QMutexLocker locker(&iproject::registryMutex());
    iproject::g_ProjectParticipants.removeOne(this);
}

QList<IProject *> projectParticipants()
{
    QMutexLocker locker(&iproject::registryMutex());
    return iproject::g_ProjectParticipants;
}

void broadcastSaveProject(QSettings *projectFile, const QString &dataFolder)
{
    for (qsizetype i = 0; IProject *participant = iproject::participantAt(i); ++i)
        participant->SaveProject(projectFile, dataFolder);
}

void broadcastLoadProject(QSettings *projectFile, const QString &dataFolder)
{
    g_bProjectLoading = true;
    for (qsizetype i = 0; IProject *participant = iproject::participantAt(i); ++i)
        participant->LoadProject(projectFile, dataFolder);
    g_bProjectLoading = false;
}

void reportProjectSaveFailure(const QString &reason)
{
    QMutexLocker locker(&iproject::registryMutex());
    iproject::g_lastSaveFailure = reason;
    ++iproject::g_saveFailures;
}

int projectSaveFailureCount() { return iproject::g_saveFailures.load(); }

QString lastProjectSaveFailure()
{
    QMutexLocker locker(&iproject::registryMutex());
    return iproject::g_lastSaveFailure;
}
