/*
 * Builds a group box whose clickable header opens and closes the content below it. Content is
 * registered as hideable widgets or as layouts with their margins, and SetOpened() walks both
 * lists to apply the new state. Header clicks and the switch that enables collapsing go through
 * SetOpened() too, so arrow, margins and the collapse() signal stay in step.
 */
#include "gui/HDRCollapsible.h"

#include "gui/GUIStyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const int kOpenBottomMargin = 11;
const int kClosedBottomMargin = 2;
const int kArrowPixmapSize = 16;

const char *const kTitleStyleCollapsible =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
const char *const kTitleStyleFixed =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";
} // namespace

HDRCollapsibleHeader::HDRCollapsibleHeader(QWidget *parent) : QWidget(parent) {}

// Reacts to the press, not the release, and to any mouse button.
void HDRCollapsibleHeader::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget *parent) : QGroupBox(parent)
{
    m_HideableWidgets.reserve(256);
    m_Layouts.reserve(256);
    m_LayoutMargins.reserve(256);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(11, 2, 11, kOpenBottomMargin);

    m_pHeader = new HDRCollapsibleHeader(this);
    auto *headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrowLabel);
    // Needs the arrow label created just above, as it sets the pixmap on it.
    updateArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    const int w = GUI::ByScreenWidth(50, 100, 150);
    // Gives 245, 290 or 335 pixels for the three screen steps.
    m_pTitleLabel->setFixedWidth(w * 9 / 10 + 200);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyTitleStyle(true);
    headerLayout->addWidget(m_pTitleLabel);
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::SetTitle(const QString &title) { m_pTitleLabel->setText(title); }

// Moves the text present at the time of the call, so the group box's tool tip has to be set
// before.
void HDRCollapsible::MoveToolTipToHeader()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

// With addToLayout false the caller places the widget itself; it can still be registered for
// hiding.
void HDRCollapsible::AddWidget(QWidget *widget, bool addToLayout, bool hideable)
{
    if (!widget)
        return;
    if (addToLayout)
        m_pMainLayout->addWidget(widget);
    if (hideable)
        AddHideableWidget(widget);
}

// Registering does not apply the current state: a widget added while the section is closed keeps
// its visibility until the next SetOpened().
void HDRCollapsible::AddHideableWidget(QWidget *widget)
{
    if (widget)
        m_HideableWidgets.append(widget);
}

QWidget *HDRCollapsible::AddSpacer(int height, bool addToLayout, bool hideable)
{
    auto *spacer = new QWidget(this);
    spacer->setFixedHeight(height);
    spacer->setStyleSheet(GUI::ResolveStyle(QStringLiteral("background: transparent;")));
    AddWidget(spacer, addToLayout, hideable);
    return spacer;
}

void HDRCollapsible::AddLayout(QLayout *layout, bool hideable)
{
    if (!layout)
        return;
    m_pMainLayout->addLayout(layout);
    if (hideable) {
        // Both lists are appended together because SetOpened() pairs them by index. The margins
        // stored are those at this moment, so margins changed later are overwritten on opening.
        // Widgets inside the layout are not hidden through it and must be registered on their own.
        m_Layouts.append(layout);
        m_LayoutMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::SetOpened(bool open)
{
    // While collapsing is disabled a request is dropped, not remembered for later.
    if (!m_bCollapsingEnabled)
        return;
    for (const QPointer<QWidget> &widget : std::as_const(m_HideableWidgets))
        if (widget)
            widget->setVisible(open);
    // Margins would keep taking up room after the widgets are hidden, so a closed section sets
    // them to zero.
    for (qsizetype i = 0; i < m_Layouts.size(); ++i)
        if (m_Layouts[i])
            m_Layouts[i]->setContentsMargins(open ? m_LayoutMargins[i] : QMargins(0, 0, 0, 0));
    // Must be set before updateArrow(), which reads it. There is no test for an unchanged state,
    // so collapse() is emitted even when the section already was in the requested one.
    m_bOpened = open;
    updateArrow();
    m_pMainLayout->setContentsMargins(11, 2, 11, open ? kOpenBottomMargin : kClosedBottomMargin);
    emit collapse();
}

void HDRCollapsible::SetModifiedMark(bool modified)
{
    if (modified == m_bModifiedMark)
        return;
    m_bModifiedMark = modified;
    updateArrow();
}

void HDRCollapsible::SetCollapsingEnabled(bool enabled)
{
    if (enabled == m_bCollapsingEnabled)
        return;
    if (!enabled) {
        m_bSavedOpenState = m_bOpened;
        // SetOpened() does nothing once the flag is false, so opening comes before clearing it
        // here, and the other branch sets the flag first. A closed section is thus forced open
        // while disabled and closes again when enabled.
        SetOpened(true);
        m_bCollapsingEnabled = false;
        applyTitleStyle(false);
        m_pArrowLabel->hide();
    } else {
        m_bCollapsingEnabled = true;
        SetOpened(m_bSavedOpenState);
        applyTitleStyle(true);
        m_pArrowLabel->show();
    }
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsingEnabled)
        SetOpened(!m_bOpened);
}

void HDRCollapsible::updateArrow()
{
    const QString icon = m_bModifiedMark ? (m_bOpened ? QStringLiteral("CollapsableArrowUp_Changed")
                                                      : QStringLiteral("CollapsableArrowDown_Changed"))
                                         : (m_bOpened ? QStringLiteral("CollapsableArrowUp")
                                                      : QStringLiteral("CollapsableArrowDown"));
    m_strArrowIcon = icon;
    m_pArrowLabel->setPixmap(GUI::ThemeIcon(icon).pixmap(kArrowPixmapSize));
}

void HDRCollapsible::applyTitleStyle(bool collapsible)
{
    m_pTitleLabel->setStyleSheet(
        GUI::ResolveStyle(QString::fromLatin1(collapsible ? kTitleStyleCollapsible : kTitleStyleFixed)));
}
