/*
 * Gives scroll areas and section frames their border from style sheets whose colour token is
 * resolved when the widget is shown, so a changed style colour is picked up at the next show.
 */
#include "gui/GUIFrames.h"

#include "gui/GUIStyle.h"

#include <QStyle>

GUI::CScrollArea::CScrollArea(QWidget *parent, bool bordered) : QScrollArea(parent), m_bBordered(bordered) {}

GUI::CScrollArea::~CScrollArea() = default;

void GUI::CScrollArea::showEvent(QShowEvent *event)
{
    if (m_bBordered)
        setStyleSheet(ResolveStyle("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    QScrollArea::showEvent(event);
}

GUI::CLocalSectionFrame::CLocalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(style()->visualRect(layoutDirection(), rect(), rect()));
    // The sheet in showEvent() selects by this name, which keeps the border off child widgets.
    setObjectName("LocalFrame");
}

void GUI::CLocalSectionFrame::showEvent(QShowEvent *event)
{
    const QString sheet = ResolveStyle("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    // Setting a sheet makes Qt restyle the frame and its children, so an equal one is skipped.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}

GUI::CGlobalSectionFrame::CGlobalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setObjectName("GlobalFrame");
}

void GUI::CGlobalSectionFrame::showEvent(QShowEvent *event) { QFrame::showEvent(event); }
