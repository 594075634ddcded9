#pragma once
// Files handed to the program from outside: the start-up command line, the
// command line of a second instance (single-instance channel) and drops on
// the main window. The text of a message is only ever split into paths and
// the one documented switch "-rawdevelopment "; nothing in it is executed.
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;
class QDragEnterEvent;
class QDropEvent;

// --- message text -------------------------------------------------------------------

enum class EMessageAction { eNone, eOpenProject, eImportInterchange, eLoadImage, eLoadSeries };

struct SMessageCommand {
    EMessageAction eAction = EMessageAction::eNone;
    QString strPath;       // project, interchange file or single image
    QStringList listPaths; // the images of a series
    bool bRawDevelopmentSwitch = false; // "-rawdevelopment " was given (and removed)
    bool bFromPlugin = false;           // a single ".ppm" or ".pfm": an image from a plug-in
};

// The 44 image endings, in the order they are tried.
const QStringList &MessageImageEndings();
// The project ending of the edition: ".verdaneProject" or ".cinavoProject".
QString ProjectFileEnding(bool videoEdition);

// Decides from the text alone what a message holds. Backslashes of project
// and image paths become "/". Several paths of one ending are split at that
// ending; the separator after each is dropped.
SMessageCommand ParseReceivedMessage(const QString &text, bool videoEdition);

// What the interpreter needs of the main window.
class IMessageHost
{
public:
    virtual ~IMessageHost() = default;
    // A progress scope is active: messages are refused, not queued.
    virtual bool IsBusy() = 0;
    virtual void ShowBusyRefusal() = 0; // "Ladevorgang abgelehnt"
    virtual bool IsFilterPluginMode() = 0;
    virtual void ShowFilterPluginNotice() = 0; // case 1
    virtual bool AutoRawDevelopmentOnImport() = 0; // the options' check box
    virtual void StoreRawOptionGroups() = 0;
    virtual void RestoreRawOptionGroups() = 0;
    virtual void ClearRawOptionGroups() = 0;
    // Activate and raise the window and mark the welcome window as shown.
    virtual void BringToFront() = 0;
    virtual void OpenProject(const QString &path) = 0;
    // True when the import completed.
    virtual bool ImportInterchange(const QString &path, bool fromStartup) = 0;
    // loadImage(path, true) and loadExposureLatitude(paths, true): they ask
    // the save question of the reset when the engine's ask-to-save flag is set.
    virtual void LoadImage(const QString &path) = 0;
    virtual void LoadSeries(const QStringList &paths) = 0;
    virtual void CountImageFromPlugin() = 0; // "m_iImagesFromPlugin"
};

// Whether images of this message may replace the current work without the
// save question. Only the start-up command line may: there is no work yet
// (a recovery project comes in as a project file, which always asks). A
// second instance's message never silently replaces unsaved work.
bool MessageReplacesWithoutSaveQuestion(bool fromStartup);

// Runs one message: refusals, the engine flags (restored on return), the RAW
// development switch and option groups, then the action of
// ParseReceivedMessage on the host.
void InterpretReceivedMessage(IMessageHost &host, const QString &text, bool fromStartup);

// Messages of later instances are handled one at a time. Handling one may
// take long and open modal questions (save the work?, a load, a project);
// their event loops deliver further messages, which then wait here and are
// handled after it, in arrival order, each on its own. Handling them at once
// instead would open question inside question until the stack runs out.
class CReceivedMessageQueue
{
public:
    // Messages that may wait; one arriving beyond them is refused.
    static constexpr qsizetype kMaxWaiting = 64;
    using Handler = std::function<void(const QString &text)>;

    // Handles the text now when no message is being handled, followed by
    // every message that arrives meanwhile; otherwise the text waits. False
    // when it is refused because kMaxWaiting messages already wait.
    bool Receive(const QString &text, const Handler &handle);
    bool IsHandling() const { return m_bHandling; }
    qsizetype Waiting() const { return m_Waiting.size(); }

private:
    QStringList m_Waiting;
    bool m_bHandling = false;
};

// --- drag and drop -------------------------------------------------------------------

enum class EDropAction { eNone, eTooMany, eOpenProject, eImportAddon, eInterchange, eBrowseFolder, eLoadImage };

struct SDropDecision {
    EDropAction eAction = EDropAction::eNone;
    QString strPath;
};

// The URLs of a drag as local paths; URLs that name no local file give an
// empty entry so that the count still tells several items from one.
QStringList DroppedLocalPaths(const QMimeData *mime);
// The rule for dropped data (ending tests case-sensitive): several items
// eTooMany, a non-local URL eNone.
SDropDecision DecideDrop(const QMimeData *mime, bool videoEdition);
// Drag enter: accepts the proposed action when the drag carries URLs.
bool AcceptDragEnter(QDragEnterEvent *event);
// Drop: accepts the proposed action when the drop carries URLs and returns
// the decision; eNone (event untouched) without URLs.
SDropDecision HandleDrop(QDropEvent *event, bool videoEdition);
