#pragma once
// A global input state: an application-wide mode in which one receiver sees
// every mouse button, key and drop event of the whole program before any
// widget, and decides event by event whether the mode goes on (the event is
// swallowed) or ends (the event is delivered as usual). At most one state
// exists at a time.
#include <QObject>

class QEvent;

class IGlobalStateReceiver
{
public:
    // The state starts (a picker sets its pick cursor).
    virtual void OnEnterGlobalState() = 0;
    // The state ends (a picker unchecks its buttons and restores the cursor).
    virtual void OnLeaveGlobalState() = 0;
    // Mouse button, key and drop events while the state runs: false = swallow
    // the event and go on; true = end the state and deliver the event.
    virtual bool eventFilter(QObject *object, QEvent *event) = 0;

protected:
    // Receivers are never deleted through this interface.
    ~IGlobalStateReceiver() = default;
};

class CGlobalState : public QObject
{
    Q_OBJECT
public:
    ~CGlobalState() override;

    // Ends nothing of a previous receiver: the previous state object is
    // deleted without its OnLeaveGlobalState(). Then a new state holding
    // receiver becomes current, the receiver enters it, and the state
    // filters the application's events.
    static void Start(IGlobalStateReceiver *receiver);
    // The current state object, null when none (running or already ended).
    static CGlobalState *Current();
    // True while the current state filters the application's events.
    static bool IsRunning();

    IGlobalStateReceiver *Receiver() const { return m_pReceiver; }

    bool eventFilter(QObject *object, QEvent *event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver *receiver);

    IGlobalStateReceiver *m_pReceiver = nullptr;
    bool m_bInstalled = false;
};

// Deletes the current state object, if any (start-up's shutdown).
void deleteGlobalState();
