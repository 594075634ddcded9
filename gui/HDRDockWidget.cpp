/*
 * Builds a dock whose width is fixed once from the screen width and whose content widget sits in a
 * vertically scrolling area. Derived docks fill the layouts and supply the help text, which
 * setInfoMode() passes to the main window host.
 */
#include "gui/HDRDockWidget.h"

#include "gui/GUIMainWindowHost.h"
#include "engine/settings/MP_preferences.h"
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

int HDRDockWidget::widthForScreen(int screenWidth)
{
    if (screenWidth >= 3840)
        return 282 + 150;
    if (screenWidth >= 2560)
        return 282 + 100;
    return 282 + 50;
}

HDRDockWidget::HDRDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    const int width = widthForScreen(MP_UI_GetScreenWidth());
    setFixedWidth(width);

    m_pContentWidget = new QWidget;
    // Ten pixels narrower than the dock, for example 322 in a dock of 332.
    m_pContentWidget->setFixedWidth(width - 10);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pMainLayout = new QVBoxLayout(m_pContentWidget);
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setWidgetResizable(true);
    setWidget(m_pScrollArea);

    m_pContentLayout = new QVBoxLayout;
    m_pContentLayout->setContentsMargins(4, 5, 4, 5);
    setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // Once attached, the layout belongs to its parent; deleting it here is for docks that never
    // used it.
    if (m_pContentLayout && !m_pContentLayout->parent())
        delete m_pContentLayout;
}

void HDRDockWidget::setInfoMode(bool on)
{
    if (!on) {
        setWindowTitle(m_strTitle);
        return;
    }
    // Built from the stored title, so repeated calls do not stack the markers.
    setWindowTitle(">> " + m_strTitle + " <<");
    QString text;
    getInfoText(text);
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetInfoDockText(text);
}
