/*
 * Turns mouse events into signals and keeps the highlight flag in step with the border style. A
 * click is reported first and changes the highlight afterwards, so receivers still see the old
 * state.
 */
#include "docks/info/HDRExposureLabel.h"

#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
QSize HDRExposureLabel::sizeForScreen(int screenWidth)
{
    // Integer division rounds down: a width of 2560 gives d = 100, so 50 + 104 = 154 wide and 150
    // / 4 + 60 = 37 + 60 = 97 high.
    const int d = screenWidth >= 3840 ? 150 : (screenWidth >= 2560 ? 100 : 50);
    return QSize(d / 2 + 104, (d / 2 * 3) / 4 + 60);
}

HDRExposureLabel::HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(sizeForScreen(MP_UI_GetScreenWidth()));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

HDRExposureLabel::~HDRExposureLabel() = default;

void HDRExposureLabel::setHighlight(bool state)
{
    if (!m_bHighlightEnabled)
        return;
    applyHighlightStyle(state);
    m_bHighlighted = state;
}

void HDRExposureLabel::applyHighlightStyle(bool on)
{
    const QString sheet =
        on ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                            "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                 .arg(m_iBorderWidth + 2)
           : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                            "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                            "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                 .arg(1);
    setStyleSheet(GUI::ResolveStyle(sheet));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (m_bClickLocked)
        return;
    const bool old = m_bHighlighted;
    // Members are used after this signal, so a receiver must not delete the label while handling
    // it.
    emit clicked();
    // The receivers (the card, then the dock) may have reset the highlight
    // meanwhile; the new state follows the state before the click.
    const bool now = (old && m_bStayHighlighted) ? true : !old;
    if (m_bHighlightEnabled) {
        applyHighlightStyle(now);
        m_bHighlighted = now;
    }
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base implementation calls mousePressEvent, so a double click emits clicked twice before
    // doubleClicked, and a plain label is highlighted and then reset. With m_bClickLocked set,
    // doubleClicked is still sent.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent *event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent *event)
{
    emit left();
    QLabel::leaveEvent(event);
}
