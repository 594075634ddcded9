#include "gui/GUIPagePolish.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

namespace GUI {
namespace {

constexpr char kPending[] = "GUI.polishPending";
constexpr char kStack[] = "GUI.polishDeferred";

// Set while a page is styled, so that the filter lets its polish through.
bool s_polishing = false;

// The page of `stack` that holds `widget` (the widget itself when it is a
// page), or none.
QWidget *pageOf(const QStackedWidget *stack, QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        if (parent == stack)
            return stack->indexOf(w) >= 0 ? w : nullptr;
        if (!parent || w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// The polish a widget and its children were meant to get, in the order the
// widget's own polish gives it: the widget first, then its children. The
// widgets styled here are collected.
void polishTree(QWidget *widget, QList<QPointer<QWidget>> &styled)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished)) {
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(widget, &polish);
        styled.append(widget);
    }
    const QObjectList children = widget->children();
    for (QObject *child : children)
        if (child->isWidgetType())
            polishTree(static_cast<QWidget *>(child), styled);
}

// Watches the application's polish events: while the stack is styled for
// the first time, a widget on a hidden page is left unstyled until the page
// is raised or shown. Only these few kinds of event are looked at closer.
class CHiddenPagePolish : public QObject
{
public:
    explicit CHiddenPagePolish(QStackedWidget *stack) : QObject(stack), m_pStack(stack)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::ChildPolished && type != QEvent::Show
            && type != QEvent::ZOrderChange)
            return false;
        if (!watched->isWidgetType() || !m_pStack)
            return false;
        // The stack's own styling styles its pages next, and ends with the
        // stack's parent hearing of it: only what falls in between is put off.
        if (watched == m_pStack) {
            if (type == QEvent::Polish)
                m_bStackPolishing = true;
            return false;
        }
        if (type == QEvent::ChildPolished) {
            if (static_cast<QChildEvent *>(event)->child() == m_pStack)
                m_bStackPolishing = false;
            return false;
        }
        QWidget *page = pageOf(m_pStack, static_cast<QWidget *>(watched));
        if (!page)
            return false;
        if (type == QEvent::Polish) {
            if (!m_bStackPolishing || s_polishing || !page->isHidden())
                return false;
            if (!page->property(kPending).toBool())
                page->setProperty(kPending, true);
            return true;
        }
        // The stack raises a page just before it shows it (its widgets may be
        // raised for other reasons); the first widget of a page that is
        // shown is the last chance.
        if (type == QEvent::Show || watched == page)
            PolishPage(page);
        return false;
    }

private:
    QPointer<QStackedWidget> m_pStack;
    bool m_bStackPolishing = false;
};

} // namespace

void DeferPolishOfHiddenPages(QStackedWidget *stack)
{
    if (!stack || !qApp || stack->property(kStack).toBool())
        return;
    stack->setProperty(kStack, true);
    new CHiddenPagePolish(stack);
}

void PolishPage(QWidget *page)
{
    if (!page || !page->property(kPending).toBool())
        return;
    page->setProperty(kPending, QVariant());
    const bool outer = s_polishing;
    s_polishing = true;
    QList<QPointer<QWidget>> styled;
    polishTree(page, styled);
    s_polishing = outer;
    // The page's layout may have measured the widgets unstyled (a stack
    // lays out its hidden pages too): each styled widget hears that its
    // style changed, as after a change of the style sheet, so that sizes,
    // inner places (a spin box's edit field) and layouts are taken anew.
    for (const QPointer<QWidget> &widget : std::as_const(styled))
        if (widget) {
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(widget, &change);
        }
}

} // namespace GUI
