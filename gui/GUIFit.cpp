#include "gui/GUIFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QScrollBar>
#include <QGroupBox>
#include <QVariant>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

namespace GUI {

QString DrawnCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

namespace {

// A button of fixed width grows by what its caption lacks of the room the
// style draws it in; the style sheet that decides the room may come only
// when the button is shown, so the check runs again then.
void widenButton(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int needed = button->fontMetrics().horizontalAdvance(DrawnCaption(button->text()))
                       + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    if (needed > room)
        button->setFixedWidth(button->width() + needed - room);
}

// A group box whose title, in the font its style draws it in (a style sheet
// may make it bold), runs past its right edge gets the width its title needs.
void widenGroupBox(QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = title.right() + 1 + std::max(0, title.left());
    if (needed > box->width() && needed > box->minimumWidth())
        box->setMinimumWidth(needed);
}

// The open list gets the width a box would need to show its widest entry
// whole (text, picture and the box's own margins), and room for the scroll
// bar when not all entries fit.
void widenPopup(QComboBox *combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i))
                                      + (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    int needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, 0), combo).width();
    QAbstractItemView *view = combo->view();
    if (combo->count() > combo->maxVisibleItems())
        needed += view->verticalScrollBar()->sizeHint().width();
    if (auto *frame = qobject_cast<QFrame *>(view))
        needed += 2 * frame->frameWidth();
    view->setMinimumWidth(needed);
}

void widen(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        widenPopup(combo);
        return;
    }
    if (auto *button = qobject_cast<QPushButton *>(widget); button && !button->text().isEmpty())
        widenButton(button);
    else if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty())
        widenGroupBox(box);
}

class CTextWidener : public QObject
{
public:
    explicit CTextWidener(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        auto *widget = static_cast<QWidget *>(watched);
        // A hidden box is widened when it is shown (see WidenPopupToText).
        const bool waits = !widget->isVisible() && qobject_cast<QComboBox *>(widget);
        if (type == QEvent::Show || ((type == QEvent::StyleChange || type == QEvent::FontChange) && !waits))
            widen(widget);
        return false;
    }
};

} // namespace

void WidenPopupToText(QComboBox *combo)
{
    if (!combo)
        return;
    if (!combo->property("widensPopupToText").toBool()) {
        combo->setProperty("widensPopupToText", true);
        new CTextWidener(combo);
    }
    // A hidden box is widened when it is shown: its list is made only then
    // (asking for it makes the list), so the boxes of pages nobody opens
    // cost no list at start.
    if (combo->isVisible())
        widenPopup(combo);
}

void WidenToText(QWidget *widget)
{
    if (!widget)
        return;
    auto *button = qobject_cast<QPushButton *>(widget);
    if ((button && button->minimumWidth() == button->maximumWidth()) || qobject_cast<QGroupBox *>(widget)) {
        if (!widget->property("widensToText").toBool()) {
            widget->setProperty("widensToText", true);
            new CTextWidener(widget);
        }
        widen(widget);
        return;
    }
    const int needed = widget->sizeHint().width();
    if (needed > widget->maximumWidth() || (widget->minimumWidth() == widget->maximumWidth() && needed > widget->width()))
        widget->setFixedWidth(needed);
}

} // namespace GUI
