/*
 * Offers a one-entry reset menu for the list item under the mouse and reports that item by signal.
 * The item is remembered before the menu opens, because the menu's action carries no item and its
 * slot reads the remembered one.
 */
#include "docks/operator/_QListWidgetWithContextMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

namespace {
// Shared by every list; null means the menu runs through exec().
_QListWidgetWithContextMenu::MenuRunner g_menuRunner = nullptr;
}

void _QListWidgetWithContextMenu::setMenuRunner(MenuRunner runner) { g_menuRunner = runner; }

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget *parent)
    : QListWidget(parent)
{
    m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()),
                                 tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

_QListWidgetWithContextMenu::~_QListWidgetWithContextMenu() = default;

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        if (g_menuRunner)
            g_menuRunner(menu, event->globalPos());
        else
            menu.exec(event->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // A direct call outside any signal has a null sender and emits nothing.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}
