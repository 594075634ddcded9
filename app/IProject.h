#pragma once
// Project participants: every component that keeps part of the user's work
// in a project derives from IProject (as its second base, behind its widget
// or model base) and thereby enters one process-wide list on construction
// and leaves it on destruction. Saving and loading a project walk the list
// in order; each participant writes or reads its own groups of the project
// INI file and its own side files in the project's data folder.
#include <QList>
#include <QString>

#include <atomic>

class QSettings;

class IProject
{
public:
    IProject();
    virtual ~IProject();
    IProject(const IProject &) = delete;
    IProject &operator=(const IProject &) = delete;

    virtual void SaveProject(QSettings *projectFile, const QString &dataFolder) = 0;
    virtual void LoadProject(QSettings *projectFile, const QString &dataFolder) = 0;
};

// True exactly while broadcastLoadProject walks the participants.
extern std::atomic<bool> g_bProjectLoading;

// The participants in registration order (a copy of the registry).
QList<IProject *> projectParticipants();

// Call SaveProject / LoadProject on every participant, first to last. The
// length is read anew before every step, so a participant constructed during
// the walk is called in the same walk, after all that were there before.
void broadcastSaveProject(QSettings *projectFile, const QString &dataFolder);
void broadcastLoadProject(QSettings *projectFile, const QString &dataFolder);

// A participant whose SaveProject could not write everything it owns calls
// this (from any thread) besides telling the user; the project writer then
// keeps the previous project on disk. Participants may also throw.
void reportProjectSaveFailure(const QString &reason);
// Number of failures reported since the program started, and the last reason.
int projectSaveFailureCount();
QString lastProjectSaveFailure();
