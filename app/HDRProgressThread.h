#pragma once
// Owner object of one long operation's progress: opens the progress window,
// shows it after the show delay on a small thread of its own and carries the
// reports of the progress service to the window. Create it on the stack in
// the GUI thread; its destructor ends the progress.
#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>

#include "app/SMessage.h"

class HDRProgressWindow;

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    struct SStep {
        int identifier = 0;
        float fraction = 0.f;
    };

    explicit HDRProgressThread(int expectedSteps = 1, int showDelayMs = 0);
    ~HDRProgressThread() override;

    // The window of this progress, its widgets built (a window nobody asks
    // for builds them only when it is shown); null when the object is
    // inactive (display off, another progress active, or not created in the
    // GUI thread).
    HDRProgressWindow *window() const;
    bool isActive() const { return m_bActive; }
    int showDelay() const { return m_iShowDelay; }

    // First step of ending the progress: marks the work finished and, after an
    // error report, turns the window into its error state. Runs once.
    void finishProgress();

    // Puts the window out of sight (true) or back (false), as it was; used
    // while a question about the running job is open. Changes nothing when
    // the window already is in that state or there is no window.
    void hideWindow(bool hide);

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString text);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    friend void ProgressAddStep(int, int);
    friend void ProgressSendMessage(quint32, const QString &, int, float);
    friend void ProgressSetTitle(const QString &);

    // Under the service lock: updates the step of the message and emits it
    // with the overall fraction. False when the step is not registered.
    bool deliver(const SMessage &message);
    float overallFraction() const;

    QList<SStep> m_Steps;
    int m_iExpectedSteps = 1;
    int m_iStepLock = 0;
    // Standard mutex and condition (not Qt's): the thread sanitizer sees
    // every lock and unlock of them, also inside the waits.
    std::mutex m_Mutex;
    bool m_bFinished = false;
    bool m_bWaitingForContinue = false;
    int m_iShowDelay = 0;
    std::condition_variable m_WaitCondition;
    HDRProgressWindow *m_pWindow = nullptr;

    bool m_bActive = false;
    bool m_bFinishDone = false;
};
