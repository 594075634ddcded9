#include "app/CGlobalState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {
CGlobalState *g_pGlobalState = nullptr;
}

CGlobalState::CGlobalState(IGlobalStateReceiver *receiver)
    : QObject(nullptr)
    , m_pReceiver(receiver)
{
}

CGlobalState::~CGlobalState()
{
    if (m_bInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (g_pGlobalState == this)
        g_pGlobalState = nullptr;
}

void CGlobalState::Start(IGlobalStateReceiver *receiver)
{
    delete g_pGlobalState;
    g_pGlobalState = new CGlobalState(receiver);
    if (receiver)
        receiver->OnEnterGlobalState();
    // The filter installed last runs first: the state sees events before the
    // application object's own busy filter.
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(g_pGlobalState);
        g_pGlobalState->m_bInstalled = true;
    }
}

CGlobalState *CGlobalState::Current()
{
    return g_pGlobalState;
}

bool CGlobalState::IsRunning()
{
    return g_pGlobalState && g_pGlobalState->m_bInstalled;
}

bool CGlobalState::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(object, event);
    }
    if (!m_bInstalled || !m_pReceiver)
        return QObject::eventFilter(object, event);
    // Qt hands every input event to the top-level window object first and
    // then to the widget under the mouse or with the focus. The receiver
    // decides on the widget's event: it needs to know which widget was hit.
    if (!object || !object->isWidgetType())
        return QObject::eventFilter(object, event);

    // The receiver may start a new state from its filter, which deletes this one.
    const QPointer<CGlobalState> self(this);
    IGlobalStateReceiver *receiver = m_pReceiver;
    if (!receiver->eventFilter(object, event))
        return true;
    if (!self)
        return false;

    // The state ends with this event, which is delivered as usual. The object
    // itself stays until the next Start or shutdown.
    m_bInstalled = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    receiver->OnLeaveGlobalState();
    return false;
}

void deleteGlobalState()
{
    delete g_pGlobalState;
    g_pGlobalState = nullptr;
}
