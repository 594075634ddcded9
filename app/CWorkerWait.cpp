#include "app/CWorkerWait.h"

#include "platform/PlatformThreadMarks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>

namespace {
namespace workerwait {
QMutex g_mutex;
std::function<void()> g_service;

std::function<void()> service()
{
    const QMutexLocker lock(&g_mutex);
    return g_service;
}
} // namespace workerwait
} // namespace

void SetWorkerWaitService(std::function<void()> service)
{
    const QMutexLocker lock(&workerwait::g_mutex);
    workerwait::g_service = std::move(service);
}

void WaitForWorkerThread(QThread *thread)
{
    if (!thread)
        return;
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        thread->wait();
    } else {
        while (!thread->wait(QDeadlineTimer(5))) {
            if (const std::function<void()> serve = workerwait::service())
                serve();
        }
    }
    // What the thread wrote is the waiter's now (see ThreadMarkOnExit).
    Platform::ThreadMarkAcquire(thread);
}
