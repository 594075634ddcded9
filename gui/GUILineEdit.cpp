/*
 * Runs a line edit that lays an icon and a clear button over its own text area and keeps the text
 * clear of them by style sheet padding. Resize and show events both lead to updatePadding(), which
 * derives sizes and padding from the height. Ends of editing arrive by two paths: Return and Enter
 * through editingFinished, Tab through event(). The focus handlers maintain m_bFocusLost, which
 * separates a real end from a mere loss of focus.
 */
#include "gui/GUILineEdit.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_limits.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

GUI::CLineEdit::CLineEdit(int options, const QString &iconName, QWidget *parent)
    : QLineEdit(parent), m_iOptions(options), m_strIconName(iconName)
{
    setFixedHeight(ScaleForScreen(24, 1.0f));
    const bool withClear = (m_iOptions & eWithClearButton) != 0;
    if (!m_strIconName.isEmpty() || withClear) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!m_strIconName.isEmpty()) {
            layout->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(GUI::ThemeIcon(m_strIconName).pixmap(20, 20));
            layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The stretch takes the free middle, pushing the button to the right edge even when there
        // is no icon.
        layout->addStretch();
        if (withClear) {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet("QToolButton { border: none; }");
            m_pClearButton->setIcon(GUI::ThemeIcon("LineeditClear"));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(GUI::ToolTipHtml(tr("tooltip LineEdit Clear Button")));
            // The field starts empty, so the button starts hidden; textChanged brings it up with
            // the first character.
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
            layout->addSpacing(2);
        }
    }
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

GUI::CLineEdit::~CLineEdit() = default;

bool GUI::CLineEdit::event(QEvent *event)
{
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The base call above has normally moved the focus by now, and the editingFinished from
        // that was held back by m_bFocusLost. Tab is therefore reported here, once.
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept(); // the dialog's default button must not fire as well
    }
    return handled;
}

void GUI::CLineEdit::focusInEvent(QFocusEvent *event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void GUI::CLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Must be set before the base call, which emits editingFinished from inside;
    // OnEditingFinished() would otherwise take the focus loss for a Return.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void GUI::CLineEdit::OnEditingFinished()
{
    // Losing the focus is not an end of editing; Return and Enter are.
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void GUI::CLineEdit::OnClearBtn()
{
    WriteDiagnosticLine("GUI::CLineEdit::OnClearBtn()");
    // clear() emits textChanged when there was text, and that hides the button through
    // OnUpdateClearBtn().
    clear();
}

void GUI::CLineEdit::OnUpdateClearBtn(const QString &text)
{
    if (!m_pClearButton)
        return;
    m_pClearButton->setEnabled(!text.isEmpty());
    m_pClearButton->setVisible(!text.isEmpty());
}

void GUI::CLineEdit::updatePadding()
{
    // A height of 24 gives squares of 22, a left padding of 30 and a right padding of 26.
    const int side = height() - 2;
    QString left;
    QString right;
    if (m_pIconLabel) {
        left = QString("padding-left: %1px;").arg(side + 8);
        // The layout alone may already have given the label this size; checking the minimum too
        // makes sure that it is really fixed.
        if (m_pIconLabel->size() != QSize(side, side) || m_pIconLabel->minimumSize() != QSize(side, side))
            m_pIconLabel->setFixedSize(side, side);
    }
    if ((m_iOptions & eWithClearButton) && m_pClearButton) {
        right = QString("padding-right: %1px;").arg(side + 4);
        if (m_pClearButton->size() != QSize(side, side) || m_pClearButton->minimumSize() != QSize(side, side))
            m_pClearButton->setFixedSize(side, side);
    }
    if (left.isEmpty() && right.isEmpty())
        return;
    const QString sheet = "QLineEdit {" + left + right + "}";
    // This runs on each resize and show, so an unchanged sheet is not applied again, which would
    // restyle the field every time.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void GUI::CLineEdit::resizeEvent(QResizeEvent *event)
{
    // Every resize and show of every field: for the verbose log only.
    if (MP_UI_GetVerbose())
        WriteDiagnosticLine("GUI::CLineEdit::resizeEvent()");
    updatePadding();
    QLineEdit::resizeEvent(event);
}

void GUI::CLineEdit::showEvent(QShowEvent *event)
{
    if (MP_UI_GetVerbose())
        WriteDiagnosticLine("GUI::CLineEdit::showEvent()");
    updatePadding();
    QLineEdit::showEvent(event);
}
