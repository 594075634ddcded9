/*
 * Implements an exclusive button group, three push button variants and two helpers for checked
 * state and accent style. The group listens to clicked() of its buttons, works out the resulting
 * id, corrects the checked states with signals blocked and then emits SigButtonPressed. The push
 * button variants add their behaviour in event(), contextMenuEvent() or paintEvent(), and the
 * first two hand what they do not finish themselves to QPushButton.
 */
#include "gui/GUIButtons.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIMainWindowHost.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

void GUI::SetButtonChecked(QAbstractButton *button, bool checked, bool block)
{
    if (!button)
        return;
    button->blockSignals(block);
    button->setChecked(checked);
    button->blockSignals(false);
}

void GUI::SetAccentButtonStyle(QPushButton *button)
{
    IMainWindowHost *host = MainWindowHost();
    if (!button || !host)
        return;
    // Without a main window host the button keeps its present look, so this has to be called once
    // the host exists.
    if (button->isCheckable())
        host->SetCheckableAcceptButtonStyle(button);
    else
        host->SetAcceptButtonStyle(button);
}

// ---- CButtonGroup ------------------------------------------------------------

GUI::CButtonGroup::CButtonGroup(bool mayUncheck, QObject *parent) : QObject(parent), m_bMayUncheck(mayUncheck) {}

GUI::CButtonGroup::~CButtonGroup() = default;

void GUI::CButtonGroup::AddButton(QAbstractButton *button, int id)
{
    if (!button || id < 0 || IndexOfButton(button) >= 0 || IndexOfId(id) >= 0)
        return;
    m_Entries.push_back({button, id});
    // clicked() is not emitted by setChecked(), so the group's own corrections do not lead back
    // into OnButtonClicked(). Buttons should be checkable, because setChecked() has no effect on
    // others.
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void GUI::CButtonGroup::SetCheckedButton(int id, bool silent)
{
    SetCheckedIndex(IndexOfId(id));
    if (!silent)
        emit SigButtonPressed(id);
}

void GUI::CButtonGroup::SetCheckedIndex(int index)
{
    // Unchecks the whole group first, so at most one button ends up checked. Blocking holds back
    // toggled() too, so listeners on single buttons do not hear of these changes.
    for (const SEntry &entry : m_Entries)
        SetButtonChecked(entry.pButton, false, true);
    if (index >= 0 && index < int(m_Entries.size()))
        SetButtonChecked(m_Entries[size_t(index)].pButton, true, true);
}

int GUI::CButtonGroup::IndexOfButton(QObject *button) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].pButton == button)
            return int(i);
    return -1;
}

int GUI::CButtonGroup::IndexOfId(int id) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].iId == id)
            return int(i);
    return -1;
}

void GUI::CButtonGroup::SetAllEnabled(bool enabled)
{
    for (const SEntry &entry : m_Entries)
        entry.pButton->setEnabled(enabled);
}

void GUI::CButtonGroup::OnButtonClicked()
{
    // sender() is null when the slot is called directly; no entry has a null button, so such a
    // call ends here.
    const int index = IndexOfButton(sender());
    if (index < 0)
        return;
    QAbstractButton *button = m_Entries[size_t(index)].pButton;
    // The click has already toggled the button: unchecked now means "none".
    const int id = button->isChecked() ? m_Entries[size_t(index)].iId : -1;
    WriteDiagnosticLine(QString("CButtonGroup::OnButtonClicked(): %1").arg(id));
    // Clicking the checked button of a group that must keep a choice checks it again, and
    // SigButtonPressed is not emitted.
    if (!m_bMayUncheck && id == -1) {
        WriteDiagnosticLine("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.");
        SetButtonChecked(button, true, true);
        return;
    }
    // For id -1 no entry matches, as AddButton() refuses negative ids, so the whole group is
    // unchecked. In a group with ids 10 and 20, a click on 20 unchecks both, checks 20 and reports
    // 20.
    SetCheckedIndex(IndexOfId(id));
    emit SigButtonPressed(id);
}

// ---- CPushButton -------------------------------------------------------------

GUI::CPushButton::CPushButton(QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    initialise();
}

GUI::CPushButton::CPushButton(const QString &text, QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(text, parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    initialise();
}

GUI::CPushButton::~CPushButton() = default;

void GUI::CPushButton::initialise()
{
    // An auto-default button in a dialog could be triggered by the Enter key; both settings are
    // turned off to prevent that.
    setDefault(false);
    setAutoDefault(false);
    // Enter and leave are reported from hover events, whatever the style.
    setAttribute(Qt::WA_Hover, true);
}

void GUI::CPushButton::SetIcons(const QIcon &icon, const QIcon &disabledIcon)
{
    m_Icon = icon;
    m_DisabledIcon = disabledIcon;
    // The index is reset along with the icons, so SetIndex() must be called after SetIcons().
    m_iIndex = INT_MIN;
}

void GUI::CPushButton::renewIcon()
{
    // Without a normal icon, an icon set directly through setIcon() is left alone, even if a
    // disabled icon is present.
    if (m_Icon.isNull())
        return;
    if (!isEnabled() && !m_DisabledIcon.isNull())
        setIcon(m_DisabledIcon);
    else
        setIcon(m_Icon);
}

// Replaces the button's whole style sheet, and switching off clears it. A colour from
// SetTagColor() shows only after the next SetTagFrame(true); the default red gives a border of
// #ff0000. An equal sheet is not set again, which avoids needless restyling.
void GUI::CPushButton::SetTagFrame(bool on)
{
    const QString sheet =
        on ? QString("QPushButton { border: 2px solid COLOR_TAG; }").replace("COLOR_TAG", m_TagColor.name())
           : QString();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool GUI::CPushButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        renewIcon();
        break;
    case QEvent::Wheel:
        // Returns before QPushButton::event(), where a disabled button would swallow the wheel.
        if (m_bWheelWhileDisabled && !isEnabled()) {
            // Ignored here, so the wheel travels on to the parent (a scroll area).
            wheelEvent(static_cast<QWheelEvent *>(event));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bShowToolTips) {
            QToolTip::hideText();
            event->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        // A button that is disabled while the pointer is over it sends no SigLeave, so enter and
        // leave do not always come in pairs.
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

// ---- CContextMenuPushButton --------------------------------------------------

GUI::CContextMenuPushButton::CContextMenuPushButton(QWidget *parent) : QPushButton(parent) {}

GUI::CContextMenuPushButton::~CContextMenuPushButton() = default;

void GUI::CContextMenuPushButton::contextMenuEvent(QContextMenuEvent *event)
{
    // The id -1 means that no menu was assigned. The base call below runs in either case and
    // leaves the event ignored, so the parent may receive it as well.
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    QPushButton::contextMenuEvent(event);
}

// ---- COpacityPushButton ------------------------------------------------------

GUI::COpacityPushButton::COpacityPushButton(QWidget *parent) : COpacityBase<QPushButton>(parent) {}

GUI::COpacityPushButton::~COpacityPushButton() = default;

void GUI::COpacityPushButton::paintEvent(QPaintEvent *)
{
    // Draws the button as the style would, with text, icon and state from initStyleOption(), but
    // through a painter whose opacity was set first.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}
