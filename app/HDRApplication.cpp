/*
 * Puts event delivery behind the crash rescue and hands texts from later program starts to a
 * receiver in this process. The constructor settles the role: a second instance sends its text out
 * with sendMessage(), while texts reaching the first one wait in m_PendingMessages. That queue is
 * drained both when a text arrives and after a receiver connects, so either may come first.
 */
#include "app/HDRApplication.h"

#include "app/BusyInputFilter.h"
#include "app/CSingleInstance.h"
#include "app/CrashRescue.h"

#include <QFileOpenEvent>
#include <QMetaMethod>
#include <QSysInfo>

HDRApplication::HDRApplication(int &argc, char **argv, const QString &key)
    : QApplication(argc, argv)
{
    // A filter on the application object sees the GUI thread's events before their receivers,
    // which lets eventFilter() act on input program-wide.
    installEventFilter(this);
    m_pInstance = new CSingleInstance(key, this);
    m_bRunning = m_pInstance->IsSecondInstance();
    connect(m_pInstance, &CSingleInstance::messageReceived, this, &HDRApplication::onMessageReceived);
    m_sOperatingSystem = tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication()
{
    delete m_pInstance; // closes the listening socket before the application goes
    m_pInstance = nullptr;
}

bool HDRApplication::isRunning() const
{
    return m_bRunning;
}

bool HDRApplication::sendMessage(const QString &text)
{
    if (!m_bRunning)
        return false;
    return m_pInstance->SendMessage(text);
}

void HDRApplication::onMessageReceived(const QString &text)
{
    m_PendingMessages.append(text);
    checkForMessage();
}

void HDRApplication::checkForMessage()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&HDRApplication::messageAvailable);
    // Taken one at a time: a receiver may run a nested event loop in which
    // further messages arrive and are handed on behind this one.
    while (!m_PendingMessages.isEmpty() && isSignalConnected(signal))
        emit messageAvailable(m_PendingMessages.takeFirst());
}

void HDRApplication::connectNotify(const QMetaMethod &signal)
{
    // Queued, so that no message is emitted inside the connect() call itself; the receiver gets
    // the waiting ones once the event loop runs.
    if (signal == QMetaMethod::fromSignal(&HDRApplication::messageAvailable) && !m_PendingMessages.isEmpty())
        QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
    QApplication::connectNotify(signal);
}

bool HDRApplication::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        m_sOpenedFile = static_cast<QFileOpenEvent *>(event)->file();
        return true;
    }
    return QApplication::event(event);
}

bool HDRApplication::eventFilter(QObject *object, QEvent *event)
{
    return FilterInputWhileBusy(event, QApplication::eventFilter(object, event));
}

bool HDRApplication::notify(QObject *receiver, QEvent *event)
{
    // The qualified call reaches the base class; a plain notify() here would recurse.
    return CrashRescue::DeliverGuarded(
        receiver, event, [&] { return QApplication::notify(receiver, event); }, m_sOperatingSystem);
}
