/*
 * Turns text and drops that reach the program from outside into one action each.
 * InterpretReceivedMessage first asks the host whether it may act, sets the engine flags the load
 * depends on, lets ParseReceivedMessage classify the text and then calls the matching host method;
 * the flags go back when the call is done. ParseReceivedMessage and DecideDrop only return a
 * decision and change no engine state. CReceivedMessageQueue stands apart from both: it calls
 * whatever handler it is given, one text at a time, even when that handler leads back into
 * Receive.
 */
#include "model/export/CMessageInterpreter.h"

#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <cstdio>

namespace {
namespace messageinterpreter {

// The blank at the end is part of the switch: removing it leaves the path without a leading blank,
// and the word without a blank behind it is not recognised.
const QString kRawSwitch = QStringLiteral("-rawdevelopment ");

// Lower case code unit by code unit, so that every position of the copy is
// the same position in the text (QString::toLower may change the length).
QString lowerSameLength(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower)
        c = c.toLower();
    return lower;
}

// Restores an engine flag on every return.
class CFlagScope
{
public:
    // The old value is read here, so the scope must be constructed before the flag is set;
    // otherwise the new value would be what is restored.
    CFlagScope(int (*get)(), void (*set)(int)) : m_Set(set), m_iSaved(get()) {}
    ~CFlagScope() { m_Set(m_iSaved); }
    CFlagScope(const CFlagScope &) = delete;
    CFlagScope &operator=(const CFlagScope &) = delete;

private:
    void (*m_Set)(int);
    int m_iSaved;
};

} // namespace messageinterpreter
} // namespace

using namespace messageinterpreter;

const QStringList &MessageImageEndings()
{
    // The order carries meaning. The first two entries are the ones ParseReceivedMessage marks as
    // coming from a plug-in, by index. A longer ending must stand before one it contains: with
    // ".tif" ahead of ".tiff", "a.tiff b.tiff" would count two ".tif" and be cut into "a.tif" and
    // a rest beginning with " b".
    static const QStringList endings = {
        QStringLiteral(".ppm"),  QStringLiteral(".pfm"),   QStringLiteral(".jpg"),  QStringLiteral(".jpeg"),
        QStringLiteral(".jpe"),  QStringLiteral(".jif"),   QStringLiteral(".tiff"), QStringLiteral(".tif32"),
        QStringLiteral(".tif"),  QStringLiteral(".bmp"),   QStringLiteral(".png"),  QStringLiteral(".psd"),
        QStringLiteral(".pcx"),  QStringLiteral(".tga"),   QStringLiteral(".exr"),  QStringLiteral(".hdr"),
        QStringLiteral(".cr2"),  QStringLiteral(".crw"),   QStringLiteral(".raf"),  QStringLiteral(".fff"),
        QStringLiteral(".3fr"),  QStringLiteral(".dng"),   QStringLiteral(".kdc"),  QStringLiteral(".dcr"),
        QStringLiteral(".mrw"),  QStringLiteral(".nef"),   QStringLiteral(".nrw"),  QStringLiteral(".nrf"),
        QStringLiteral(".orf"),  QStringLiteral(".rw2"),   QStringLiteral(".raw"),  QStringLiteral(".rwl"),
        QStringLiteral(".pef"),  QStringLiteral(".srw"),   QStringLiteral(".sr2"),  QStringLiteral(".srf"),
        QStringLiteral(".pcd"),  QStringLiteral(".koa"),   QStringLiteral(".iff"),  QStringLiteral(".lbm"),
        QStringLiteral(".pict"), QStringLiteral(".pct"),   QStringLiteral(".pic"),  QStringLiteral(".sgi"),
    };
    return endings;
}

QString ProjectFileEnding(bool videoEdition)
{
    return videoEdition ? QStringLiteral(".cinavoProject") : QStringLiteral(".verdaneProject");
}

SMessageCommand ParseReceivedMessage(const QString &message, bool videoEdition)
{
    SMessageCommand command;
    QString text = message;
    if (text.contains(kRawSwitch)) {
        command.bRawDevelopmentSwitch = true;
        text.remove(kRawSwitch);
    }
    // A message of the switch alone ends here: eNone, but with bRawDevelopmentSwitch set.
    if (text.isEmpty())
        return command;
    if (text.endsWith(ProjectFileEnding(videoEdition))) {
        command.eAction = EMessageAction::eOpenProject;
        command.strPath = text.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return command;
    }
    if (text.endsWith(QLatin1String(".lif"))) {
        command.eAction = EMessageAction::eImportInterchange;
        command.strPath = text;
        return command;
    }
    QString lower = lowerSameLength(text);
    const QStringList &endings = MessageImageEndings();
    for (int e = 0; e < endings.size(); ++e) {
        const QString &ending = endings[e];
        // One hit counts only at the end of the text. In "a.jpg.png" the single ".jpg" is passed
        // over and the later ".png" makes it one image.
        const qsizetype n = lower.count(ending);
        if (n == 1 && lower.endsWith(ending)) {
            command.eAction = EMessageAction::eLoadImage;
            command.strPath = text.replace(QLatin1Char('\\'), QLatin1Char('/'));
            command.bFromPlugin = e < 2;
            return command;
        }
        if (n >= 2) {
            text.replace(QLatin1Char('\\'), QLatin1Char('/'));
            // Both strings are cut by the same amount each round, so a position found in lower
            // fits text. For "a.jpg b.jpg" the first hit is at 1, end is 5, "a.jpg" is taken and 6
            // characters go; what remains is "b.jpg".
            for (qsizetype i = 0; i < n; ++i) {
                const qsizetype p = lower.indexOf(ending);
                if (p < 0)
                    break;
                const qsizetype end = p + ending.size();
                command.listPaths.append(text.left(end));
                // Behind the last path there may be no separator: for "b.jpg" end + 1 is 6,
                // limited to the 5 characters left.
                const qsizetype drop = qMin(end + 1, text.size());
                text.remove(0, drop);
                lower.remove(0, drop);
            }
            command.eAction = EMessageAction::eLoadSeries;
            return command;
        }
    }
    return command;
}

bool MessageReplacesWithoutSaveQuestion(bool fromStartup)
{
    return fromStartup;
}

void InterpretReceivedMessage(IMessageHost &host, const QString &text, bool fromStartup)
{
    const double stamp = MP_getTimeStamp();
    // Both refusals come before any flag or option group is touched, so they have nothing to
    // restore.
    if (host.IsBusy()) {
        host.ShowBusyRefusal();
        return;
    }
    if (host.IsFilterPluginMode()) {
        host.ShowFilterPluginNotice();
        return;
    }
    {
        // The inner block ends the scopes before the time is printed. The host's load calls must
        // do their work before they return, because the flags set here hold only until then.
        const CFlagScope rawFlag(MP_UI_GetRawDevelopmentOnImport, MP_UI_SetRawDevelopmentOnImport);
        const CFlagScope askFlag(MP_UI_GetAskSaveProject, MP_UI_SetAskSaveProject);
        if (MessageReplacesWithoutSaveQuestion(fromStartup))
            MP_UI_SetAskSaveProject(0);
        if (!text.isEmpty()) {
            const CFlagScope commandLineFlag(MP_UI_GetCommandLineLoad, MP_UI_SetCommandLineLoad);
            MP_UI_SetCommandLineLoad(1);
            const bool autoRaw = host.AutoRawDevelopmentOnImport();
            // With the automatic option on, the groups are neither stored, cleared nor restored in
            // this function.
            if (!autoRaw)
                host.StoreRawOptionGroups();
            const SMessageCommand command = ParseReceivedMessage(text, MP_UI_GetVideoEdition() != 0);
            // The switch in the message and the automatic option both turn RAW development on;
            // only without either is it turned off and the groups cleared for the load.
            if (command.bRawDevelopmentSwitch) {
                MP_UI_SetRawDevelopmentOnImport(1);
            } else if (autoRaw) {
                MP_UI_SetRawDevelopmentOnImport(1);
            } else {
                MP_UI_SetRawDevelopmentOnImport(0);
                host.ClearRawOptionGroups();
            }
            std::printf("Command Line Load:%s\n", qPrintable(text));
            switch (command.eAction) {
            case EMessageAction::eOpenProject:
                // Overrides the 0 a start-up message set above, so opening a project can still
                // ask; askFlag restores the earlier value afterwards.
                MP_UI_SetAskSaveProject(1);
                std::printf("OpenProject: %s\n", qPrintable(command.strPath));
                host.BringToFront();
                host.OpenProject(command.strPath);
                break;
            case EMessageAction::eImportInterchange:
                host.ImportInterchange(command.strPath, fromStartup);
                break;
            case EMessageAction::eLoadImage:
                host.BringToFront();
                host.LoadImage(command.strPath);
                if (command.bFromPlugin)
                    host.CountImageFromPlugin();
                break;
            case EMessageAction::eLoadSeries:
                // The groups must be back before LoadSeries runs, whereas a single image without
                // the switch is loaded while they are still cleared.
                if (!autoRaw)
                    host.RestoreRawOptionGroups();
                host.BringToFront();
                host.LoadSeries(command.listPaths);
                break;
            case EMessageAction::eNone: break;
            }
            if (!autoRaw && !command.bRawDevelopmentSwitch)
                host.RestoreRawOptionGroups();
        }
    }
    std::printf("InterpretReceivedMessage: %d ms\n", int(MP_getElapsedMs(stamp)));
}

bool CReceivedMessageQueue::Receive(const QString &text, const Handler &handle)
{
    // Reached when a handler's event loop delivers another message. The handler passed with it is
    // not kept; the outer call runs the waiting text through its own.
    if (m_bHandling) {
        // The message being handled is not in the list, so 64 can wait besides it and the next is
        // refused.
        if (m_Waiting.size() >= kMaxWaiting)
            return false;
        m_Waiting.append(text);
        return true;
    }
    // Whatever a handler throws, the next message is handled again.
    struct SHandling {
        bool &flag;
        explicit SHandling(bool &f) : flag(f) { flag = true; }
        ~SHandling() { flag = false; }
    } handling(m_bHandling);
    handle(text);
    // The list is tested anew each round, since a handler may append to it; takeFirst removes the
    // text before it is handled.
    while (!m_Waiting.isEmpty())
        handle(m_Waiting.takeFirst());
    return true;
}

QStringList DroppedLocalPaths(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls)
        paths.append(url.isLocalFile() ? url.toLocalFile() : QString());
    return paths;
}

SDropDecision DecideDrop(const QMimeData *mime, bool videoEdition)
{
    SDropDecision decision;
    const QStringList paths = DroppedLocalPaths(mime);
    if (paths.isEmpty())
        return decision;
    // The count is tested before the paths themselves, so two web links give eTooMany, not eNone.
    if (paths.size() >= 2) {
        decision.eAction = EDropAction::eTooMany;
        return decision;
    }
    const QString &path = paths.first();
    // A URL that names no local file is no file to open.
    if (path.isEmpty())
        return decision;
    decision.strPath = path;
    // Endings are tested before the disk is asked about a folder. Whatever is left becomes
    // eLoadImage, without a look at MessageImageEndings().
    if (path.endsWith(ProjectFileEnding(videoEdition)))
        decision.eAction = EDropAction::eOpenProject;
    else if (path.endsWith(QLatin1String(".praddon")))
        decision.eAction = EDropAction::eImportAddon;
    else if (path.endsWith(QLatin1String(".lif")))
        decision.eAction = EDropAction::eInterchange;
    else if (QFileInfo(path).isDir())
        decision.eAction = EDropAction::eBrowseFolder;
    else
        decision.eAction = EDropAction::eLoadImage;
    return decision;
}

bool AcceptDragEnter(QDragEnterEvent *event)
{
    if (!event || !event->mimeData() || !event->mimeData()->hasUrls())
        return false;
    // Qt delivers the later drop only to a widget that accepted the drag on entry.
    event->acceptProposedAction();
    return true;
}

SDropDecision HandleDrop(QDropEvent *event, bool videoEdition)
{
    if (!event || !event->mimeData() || !event->mimeData()->hasUrls())
        return SDropDecision{};
    // Accepted before the decision is made, so a drop that ends as eTooMany or eNone for a web
    // link is accepted too.
    event->acceptProposedAction();
    return DecideDrop(event->mimeData(), videoEdition);
}
