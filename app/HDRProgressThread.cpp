#include "app/HDRProgressThread.h"
#include "platform/PlatformThreadMarks.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QSplashScreen>

#include <chrono>

#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "app/HDRProgressWindow.h"
#include "app/ProgressService.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
namespace {

// Guards the active progress object against its end while another thread
// reports, its step list, step lock and fractions, and the repaint time.
// Reports emit their queued signals while holding it, so the reports of one
// thread reach the window in the order they were made.
QMutex &progressServiceMutex()
{
    static QMutex mutex;
    return mutex;
}

// Read without the lock for the early return of every report; changed only
// under the lock.
std::atomic<HDRProgressThread *> g_pActiveProgress{nullptr};

constexpr qint64 kNeverRepainted = std::numeric_limits<qint64>::min();
qint64 g_iLastRepaintMs = kNeverRepainted;

qint64 progressClockMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

// A progress that waits for "continue" during the start waits in front of
// the user: the splash screen stays on top of every other window, so it goes
// (its own timer closing it later changes nothing), and the window comes up.
void bringWaitingWindowForward(QWidget *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QSplashScreen *>(widget) && widget->isVisible())
            widget->close();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool progressInGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return qobject_cast<const QApplication *>(app) && QThread::currentThread() == app->thread();
}

} // namespace

HDRProgressThread::HDRProgressThread(int expectedSteps, int showDelayMs)
    : QThread(nullptr)
{
    RegisterProgressMetaTypes();
    // The window is a widget and lives in the GUI thread; an owner elsewhere
    // gets no progress display rather than a widget in the wrong thread.
    if (!progressInGuiThread())
        return;
    if (ProgressDisplayOff())
        return;
    if (g_pActiveProgress.load())
        return;

    m_iExpectedSteps = expectedSteps;
    m_iShowDelay = showDelayMs;
    m_iStepLock = 0;
    m_bFinished = false;
    m_bWaitingForContinue = false;

    const int option = ProgressOptionIndex();
    if (option == ProgressOptionNoComboBox || option == ProgressOptionHalfSecond)
        m_iShowDelay = 500;
    else if (option == ProgressOptionOneSecond)
        m_iShowDelay = 1000;

    m_pWindow = new HDRProgressWindow();
    m_pWindow->setTitle(QCoreApplication::translate("HDRProgressThread", "Fortschritt"));
    m_pWindow->setWindowStyleSheet(
        GUI::ResolveStyle(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));

    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow, &HDRProgressWindow::SigContinueClicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    {
        QMutexLocker lock(&progressServiceMutex());
        m_bActive = true;
        g_iLastRepaintMs = kNeverRepainted;
        g_pActiveProgress.store(this);
    }

    if (m_iShowDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

HDRProgressWindow *HDRProgressThread::window() const
{
    if (m_pWindow)
        m_pWindow->ensureContent();
    return m_pWindow;
}

void HDRProgressThread::hideWindow(bool hide)
{
    if (m_pWindow && m_pWindow->isVisible() == hide)
        m_pWindow->setVisible(!hide);
}

HDRProgressThread::~HDRProgressThread()
{
    if (!m_bActive)
        return;
    finishProgress();

    bool waiting;
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        waiting = m_bWaitingForContinue;
    }
    if (waiting && m_pWindow)
        bringWaitingWindowForward(m_pWindow);
    if (waiting && m_pWindow && GUI::ModalRunnerInstalled()) {
        // Where the boxes are answered without a user (tests, offscreen
        // runs), this wait is one of them: a stand-in dialog, child of the
        // progress window with its log, whose end is "continue".
        QDialog stand(m_pWindow);
        stand.setObjectName(QStringLiteral("ProgressContinue"));
        stand.setWindowTitle(QCoreApplication::translate("HDRProgressWindow",
                                                         "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
        GUI::RunModal(stand);
        continueClicked();
    }
    if (waiting) {
        // The user reads the log and presses "continue"; everything runs now.
        while (isRunning()) {
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                if (m_bWaitingForContinue)
                    m_WaitCondition.wait_for(lock, std::chrono::milliseconds(50));
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    wait();
    // What the thread touched is ours now (see ThreadMarkOnExit).
    Platform::ThreadMarkAcquire(static_cast<QThread *>(this));

    QElapsedTimer timer;
    timer.start();
    {
        QMutexLocker lock(&progressServiceMutex());
        if (g_pActiveProgress.load() == this)
            g_pActiveProgress.store(nullptr);
    }
    delete m_pWindow;
    m_pWindow = nullptr;
    if (MP_UI_GetVerbose()) {
        std::printf("ProgressBar->hide(): %lld ms\n", static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
    }
}

void HDRProgressThread::finishProgress()
{
    // The window belongs to the owner's thread.
    if (!m_bActive || m_bFinishDone || QThread::currentThread() != thread())
        return;
    m_bFinishDone = true;
    // Reports from other threads may still wait in the queue: deliver them,
    // so an error reported from a worker is not taken for success.
    if (m_pWindow)
        QCoreApplication::sendPostedEvents(m_pWindow, QEvent::MetaCall);
    const bool error = m_pWindow && m_pWindow->highestLevel() >= 2;
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_bFinished = true;
        m_bWaitingForContinue = error;
        m_WaitCondition.notify_all();
    }
    // Outside the lock: the error note processes events.
    if (error)
        m_pWindow->enterErrorState();
}

void HDRProgressThread::continueClicked()
{
    if (!m_bActive)
        return;
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_bWaitingForContinue = false;
    m_WaitCondition.notify_all();
}

void HDRProgressThread::run()
{
    const Platform::ThreadMarkOnExit finished(static_cast<QThread *>(this));
    if (!m_bActive)
        return;
    std::unique_lock<std::mutex> lock(m_Mutex);
    if (m_bFinished && !m_bWaitingForContinue)
        return;
    const QDeadlineTimer showAt(std::max(0, m_iShowDelay));
    while (!m_bFinished && !showAt.hasExpired())
        m_WaitCondition.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(0, showAt.remainingTime())));
    if (m_bFinished && !m_bWaitingForContinue)
        return; // the work ended before the window was due
    lock.unlock();
    if (m_pWindow)
        emit showWindow();
    lock.lock();
    while (!m_bFinished)
        m_WaitCondition.wait_for(lock, std::chrono::milliseconds(250));
    while (m_bWaitingForContinue)
        m_WaitCondition.wait_for(lock, std::chrono::milliseconds(250));
}

float HDRProgressThread::overallFraction() const
{
    float sum = 0.f;
    float total = 0.f;
    for (const SStep &step : m_Steps) {
        const float weight = ProgressStepWeight(step.identifier);
        sum += weight;
        total += weight * step.fraction;
    }
    const qsizetype missing = m_iExpectedSteps - m_Steps.size();
    if (missing > 0)
        sum += float(missing);
    return std::clamp(total / std::max(0.001f, sum), 0.f, 1.f);
}

bool HDRProgressThread::deliver(const SMessage &message)
{
    SStep *step = nullptr;
    for (SStep &candidate : m_Steps) {
        if (quint32(candidate.identifier) == message.type) {
            step = &candidate;
            break;
        }
    }
    if (!step)
        return false;
    if (message.fraction >= 0.f && message.fraction >= step->fraction)
        step->fraction = message.fraction;
    emit sendMessage(message, overallFraction());

    const qint64 now = progressClockMs();
    if (g_iLastRepaintMs == kNeverRepainted || now - g_iLastRepaintMs >= MP_UI_GetProgressBarUpdateDelayTime()) {
        emit repaintWindow();
        g_iLastRepaintMs = now;
    }
    return true;
}

// ---- free functions of the service ---------------------------------------------

void ProgressAddStep(int identifier, int lock)
{
    if (!g_pActiveProgress.load())
        return;
    QMutexLocker locker(&progressServiceMutex());
    HDRProgressThread *progress = g_pActiveProgress.load();
    if (!progress || progress->m_iStepLock != 0)
        return;
    const bool known = std::any_of(progress->m_Steps.cbegin(), progress->m_Steps.cend(),
                                   [identifier](const HDRProgressThread::SStep &s) { return s.identifier == identifier; });
    if (!known)
        progress->m_Steps.append({identifier, 0.f});
    progress->m_iStepLock = lock;
}

void ProgressSetTitle(const QString &text)
{
    if (!g_pActiveProgress.load())
        return;
    QMutexLocker locker(&progressServiceMutex());
    HDRProgressThread *progress = g_pActiveProgress.load();
    if (!progress)
        return;
    emit progress->updateWindowTitle(text);
    emit progress->repaintWindow();
}

void ProgressSendMessage(quint32 type, const QString &text, int level, float fraction)
{
    if (!g_pActiveProgress.load())
        return;
    if (MP_UI_GetVideoExportMode() && (type < 39 || type > 43))
        return;
    SMessage message;
    message.type = type;
    message.text = text;
    message.level = level;
    message.fraction = fraction;
    {
        QMutexLocker locker(&progressServiceMutex());
        HDRProgressThread *progress = g_pActiveProgress.load();
        if (!progress || !progress->deliver(message))
            return;
    }
    // In the GUI thread this delivers the queued signals, so the window
    // follows the work; user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressFinishRunning()
{
    if (HDRProgressThread *progress = g_pActiveProgress.load())
        progress->finishProgress();
}

HDRProgressThread *ProgressActive() { return g_pActiveProgress.load(); }
