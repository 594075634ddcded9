/*
 * Rebuilds the window's menus for the video edition out of actions and sub-menus that already
 * exist. The top-level menus and the reset sub-menu are emptied first, then refilled one after
 * another, and finally the menu bar is put together again. Null menus and actions are skipped by
 * two small helpers, so a window that lacks some entries still gets the rest.
 */
#include "video/mainwindow/CVideoMenus.h"

#include "mainwindow/HDRMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace VideoMenus {

namespace {

// Tolerates null on both sides, so Arrange can list entries without testing them one by one.
void add(QMenu *menu, QAction *action)
{
    if (menu && action)
        menu->addAction(action);
}

void addSubMenu(QMenu *menu, QMenu *sub)
{
    if (menu && sub)
        menu->addMenu(sub);
}

} // namespace

// Can be called again, since the menus are cleared before they are filled. The window's actions
// have to exist by then, because a pointer that is still null is left out without notice.
void Arrange(HDRMainWindow &w, QAction *loadVideo, QAction *saveVideo)
{
    // clear() drops the separators the menus own; the actions and the
    // sub-menus belong to the window and stay.
    for (QMenu *menu : {w.fileMenu, w.editMenu, w.viewMenu, w.extrasMenu, w.informationMenu, w.addonsMenu})
        if (menu)
            menu->clear();
    // This sub-menu gets new content below and so must be emptied as well. The project, style and
    // font sub-menus are hung in with the content they have.
    if (w.resetMenu)
        w.resetMenu->clear();

    if (QMenu *file = w.fileMenu) {
        add(file, w.newProjectAct);
        file->addSeparator();
        add(file, loadVideo);
        file->addSeparator();
        if (w.sendResultImageToAct) {
            // Offered by no edition's result here: present, yet hidden.
            w.sendResultImageToAct->setVisible(false);
            add(file, w.sendResultImageToAct);
        }
        add(file, saveVideo);
        file->addSeparator();
        // The video edition's batch window works on exposure series; without
        // these entries nothing in Cinavo would open it.
        add(file, w.exposureSeriesBrowseAct);
        add(file, w.batchProcessingAct);
        add(file, w.batchProcessingHDR32Act);
        file->addSeparator();
        addSubMenu(file, w.projectMenu);
        file->addSeparator();
        add(file, w.exitAct);
    }

    add(w.editMenu, w.postProcessingAct);

    if (QMenu *view = w.viewMenu) {
        add(view, w.showHistogramMenuAct);
        add(view, w.showFullscreenAct);
        view->addSeparator();
        addSubMenu(view, w.styleMenu);
        addSubMenu(view, w.fontFamilyMenu);
        addSubMenu(view, w.fontSizeMenu);
        view->addSeparator();
        add(view, w.restoreDefaultWindowStateAct);
    }

    if (QMenu *extras = w.extrasMenu) {
        add(extras, w.benchmarkAct);
        extras->addSeparator();
        add(extras, w.propertiesAct);
        addSubMenu(extras, w.resetMenu);
        add(w.resetMenu, w.resetInterfaceSettingsAct);
        extras->addSeparator();
        add(extras, w.setUndoAct);
        add(extras, w.timelineWindowAct);
    }

    if (QMenu *information = w.informationMenu) {
        add(information, w.homepageAct);
        add(information, w.shortcutWindowAct);
        information->addSeparator();
        add(information, w.updateCheckAct);
        add(information, w.aboutAct);
    }

    add(w.addonsMenu, w.importAddonAct);
    add(w.addonsMenu, w.removeAddonAct);
    add(w.addonsMenu, w.infoAddonAct);

    QMenuBar *bar = w.menuBar();
    // Takes the menus off the bar without deleting them, so the loop below can add them in its own
    // order, with Addons before Information.
    bar->clear();
    for (QMenu *menu : {w.fileMenu, w.editMenu, w.viewMenu, w.extrasMenu, w.addonsMenu, w.informationMenu})
        if (menu)
            bar->addMenu(menu);
}

} // namespace VideoMenus
