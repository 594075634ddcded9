/*
 * Gives the main window's actions their keys by looking up each action's name in the shortcut
 * registry. A local table pairs names with actions; one loop walks through it and applies what the
 * registry returns.
 */
#include "video/mainwindow/CVideoShortcuts.h"

#include "app/CShortcutRegistry.h"
#include "mainwindow/HDRMainWindow.h"

#include <QAction>
#include <QKeySequence>

void VideoShortcuts::SetupMenuShortcuts(HDRMainWindow &window, CShortcutRegistry &registry, QAction *loadVideo,
                                        QAction *saveVideo)
{
    // The names are lookup keys, so they must match the registry's spelling exactly. The pointers
    // are read when the function is called, hence the actions must have been created before.
    const struct {
        const char *name;
        QAction *action;
    } table[] = {
        {"newProjectAct", window.newProjectAct},
        {"openProjectAct", window.openProjectAct},
        {"saveProjectAct", window.saveProjectAct},
        {"saveProjectAsAct", window.saveProjectAsAct},
        {"saveResultImageAct", window.saveResultImageAct},
        {"sendResultImageToAct", window.sendResultImageToAct},
        {"loadVideoAct", loadVideo},
        {"saveResultVideoAct", saveVideo},
        {"setUndoAct", window.setUndoAct},
        {"timelineWindowAct", window.timelineWindowAct},
        {"exitAct", window.exitAct},
        {"postProcessingAct", window.postProcessingAct},
        {"restoreDefaultWindowStateAct", window.restoreDefaultWindowStateAct},
        {"propertiesAct", window.propertiesAct},
        {"homepageAct", window.homepageAct},
        {"aboutAct", window.aboutAct},
        {"showExifAct", window.showExifAct},
        {"showHistogramMenuAct", window.showHistogramMenuAct},
        {"showFullscreenAct", window.showFullscreenAct},
    };
    for (const auto &row : table) {
        // An action that the window or the caller does not provide is passed over.
        if (!row.action)
            continue;
        const QKeySequence sequence = registry.GetKeySequence(QLatin1String(row.name));
        // With an empty sequence setShortcut is not called, so the action keeps the key it had
        // before.
        if (!sequence.isEmpty())
            row.action->setShortcut(sequence);
    }
}
