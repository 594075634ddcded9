// Input held back while a long operation runs, and the global input state
// that lets one receiver see mouse, key and drop events before any widget.
#include "app/BusyInputFilter.h"
#include "app/CGlobalState.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the application object installs as its own filter.
class BusyFilter : public QObject
{
public:
    // The base class call is an argument, so it runs first; its answer goes to
    // FilterInputWhileBusy, whose result becomes the filter's own. Returning true stops the event
    // before the widget sees it.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        return FilterInputWhileBusy(event, QObject::eventFilter(object, event));
    }
};

// Counts what really arrives at a widget, behind the application's filters. The double-click
// handler is not overridden: QWidget's default passes a double click on to mousePressEvent, so one
// that gets through counts as a press.
class Recorder : public QWidget
{
public:
    Recorder()
    {
        resize(200, 150);
        setFocusPolicy(Qt::StrongFocus);
    }
    int presses = 0, releases = 0, moves = 0, wheels = 0, paints = 0, windowMoves = 0, resizes = 0;
    QList<int> keys;
    QList<int> keyReleases;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void wheelEvent(QWheelEvent *) override { ++wheels; }
    void paintEvent(QPaintEvent *) override { ++paints; }
    void moveEvent(QMoveEvent *) override { ++windowMoves; }
    void resizeEvent(QResizeEvent *) override { ++resizes; }
    void keyPressEvent(QKeyEvent *e) override { keys << e->key(); }
    void keyReleaseEvent(QKeyEvent *e) override { keyReleases << e->key(); }
};

// The flags live in the engine and outlast a test, so the fixture calls this before and after each
// one. The Escape flag has to go as well, or a later test would read a press it never made.
void clearBusyFlags()
{
    MP_UI_SetBrowserMode(0);
    MP_UI_SetRealtimePreview(0);
    MP_UI_SetEscapePressed(0);
}

class InputTest : public ::testing::Test
{
protected:
    // The busy filter goes in before a test starts a global state. Qt asks the filter installed
    // last first, so a filter added to the application later gets each event ahead of this one.
    void SetUp() override
    {
        clearBusyFlags();
        qApp->installEventFilter(&m_Busy);
        m_Widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Widget));
        m_Widget.activateWindow();
        m_Widget.setFocus();
    }
    // Receivers are locals of the test bodies and already destroyed here, so a state that still
    // runs must go before further events reach it. Tests that start no state come through here
    // too, so deleteGlobalState has to cope with having nothing to delete.
    void TearDown() override
    {
        deleteGlobalState();
        qApp->removeEventFilter(&m_Busy);
        clearBusyFlags();
    }

    BusyFilter m_Busy;
    Recorder m_Widget;
};

class Receiver : public IGlobalStateReceiver
{
public:
    // False keeps the state running and withholds the event from the widget; true ends the state
    // and lets the event go on. A function member, so that a test can swap the answer while the
    // state runs.
    std::function<bool(QEvent *)> answer = [](QEvent *) { return false; };
    int enters = 0, leaves = 0;
    QList<QEvent::Type> seen;

    void OnEnterGlobalState() override { ++enters; }
    void OnLeaveGlobalState() override { ++leaves; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Recorded before the answer is asked, so an event that ends or replaces the state is
        // listed too.
        seen << event->type();
        return answer(event);
    }
};

} // namespace

TEST_F(InputTest, NothingIsHeldBackWhileIdle)
{
    EXPECT_FALSE(IsInputBlocked());
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(&m_Widget, Qt::Key_Escape);
    EXPECT_EQ(m_Widget.presses, 1);
    EXPECT_EQ(m_Widget.keys, QList<int>{Qt::Key_Escape});
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
}

TEST_F(InputTest, BusyStatesHoldBackInputButKeepTheWindowAlive)
{
    // Each entry sets one flag only, since either one alone must block input.
    const std::function<void()> busyStates[] = {
        [] { MP_UI_SetBrowserMode(1); },
        [] { MP_UI_SetRealtimePreview(1); },
    };
    for (const auto &makeBusy : busyStates) {
        // Undoes the round before, so that the second state is tested alone and its Escape check
        // can't pass on the flag raised in the first round.
        clearBusyFlags();
        m_Widget.presses = m_Widget.releases = m_Widget.wheels = m_Widget.paints = m_Widget.windowMoves = 0;
        m_Widget.resizes = 0;
        m_Widget.keys.clear();
        m_Widget.keyReleases.clear();
        makeBusy();
        ASSERT_TRUE(IsInputBlocked());

        QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseDClick(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
        // Built by hand with an angle delta of 120, one notch of a common wheel; sendEvent takes
        // it through the application's filters like a real event.
        QWheelEvent wheel(QPointF(10, 10), m_Widget.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_Widget, &wheel);
        EXPECT_EQ(m_Widget.presses, 0);
        EXPECT_EQ(m_Widget.releases, 0);
        EXPECT_EQ(m_Widget.wheels, 0);

        // Key presses other than Escape pass; key releases do not.
        QTest::keyClick(&m_Widget, Qt::Key_A);
        EXPECT_EQ(m_Widget.keys, QList<int>{Qt::Key_A});
        EXPECT_TRUE(m_Widget.keyReleases.isEmpty());

        // Escape raises the engine's flag and reaches no widget.
        QTest::keyClick(&m_Widget, Qt::Key_Escape);
        EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
        EXPECT_EQ(m_Widget.keys, QList<int>{Qt::Key_A});

        // The window still repaints, moves and resizes.
        m_Widget.repaint();
        m_Widget.move(m_Widget.pos() + QPoint(5, 5));
        m_Widget.resize(m_Widget.size() + QSize(5, 5));
        // Move and resize events may come back from the window system later, and in a number that
        // depends on the platform, hence the wait and the lower bounds instead of exact counts.
        QTest::qWait(20);
        EXPECT_GE(m_Widget.paints, 1);
        EXPECT_GE(m_Widget.windowMoves, 1);
        EXPECT_GE(m_Widget.resizes, 1);
    }
    clearBusyFlags();
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m_Widget.presses, 1); // input flows again once the work is done
}

// Queued calls and deferred deletes travel as events through the same application filter as input.
// A filter that swallowed every event while busy would lose them for good, as Qt does not post
// them again.
TEST_F(InputTest, QueuedCallsAndDeferredDeletesAreNotLostWhileBusy)
{
    MP_UI_SetBrowserMode(1);
    bool called = false;
    QMetaObject::invokeMethod(&m_Widget, [&called] { called = true; }, Qt::QueuedConnection);
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    QTest::qWait(20);
    // Asks for this type by name, which carries out the delete even if the wait has not done so.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(called);
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(InputTest, GlobalStateSeesButtonsAndKeysButNotMovesUntilReceiverEndsIt)
{
    Receiver receiver;
    CGlobalState::Start(&receiver);
    EXPECT_EQ(receiver.enters, 1);
    ASSERT_TRUE(CGlobalState::IsRunning());

    QTest::mouseMove(&m_Widget, QPoint(20, 20));
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(&m_Widget, Qt::Key_B);
    EXPECT_EQ(m_Widget.presses, 0);
    EXPECT_EQ(m_Widget.releases, 0);
    EXPECT_TRUE(m_Widget.keys.isEmpty());
    EXPECT_FALSE(receiver.seen.contains(QEvent::MouseMove));
    EXPECT_TRUE(receiver.seen.contains(QEvent::MouseButtonPress));
    EXPECT_TRUE(receiver.seen.contains(QEvent::KeyRelease));

    // The picker takes the next press: the state ends and the press arrives.
    receiver.answer = [](QEvent *e) { return e->type() == QEvent::MouseButtonPress; };
    // Emptied so that the comparison below covers only what follows the new answer: the press that
    // ends the state is listed, the release after it no longer is.
    receiver.seen.clear();
    QTest::mousePress(&m_Widget, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(receiver.leaves, 1);
    EXPECT_EQ(m_Widget.presses, 1);
    EXPECT_FALSE(CGlobalState::IsRunning());
    EXPECT_NE(CGlobalState::Current(), nullptr); // the object stays until the next start
    QTest::mouseRelease(&m_Widget, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(receiver.seen, QList<QEvent::Type>{QEvent::MouseButtonPress});
    EXPECT_EQ(m_Widget.releases, 1);
}

TEST_F(InputTest, StartingAgainReplacesTheStateWithoutLeavingTheFirst)
{
    Receiver first, second;
    CGlobalState::Start(&first);
    CGlobalState::Start(&second);
    EXPECT_EQ(first.leaves, 0);
    EXPECT_EQ(second.enters, 1);
    EXPECT_EQ(CGlobalState::Current()->Receiver(), &second);

    QTest::mousePress(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(first.seen.isEmpty());
    EXPECT_EQ(second.seen, QList<QEvent::Type>{QEvent::MouseButtonPress}); // one filter, seen once
    QTest::mouseRelease(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));

    deleteGlobalState();
    EXPECT_EQ(CGlobalState::Current(), nullptr);
    QTest::mouseClick(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m_Widget.presses, 1);
    EXPECT_EQ(second.seen.size(), 2); // press and release before the delete only
}

TEST_F(InputTest, GlobalStateRunsBeforeTheBusyFilter)
{
    MP_UI_SetBrowserMode(1);
    Receiver receiver;
    receiver.answer = [](QEvent *) { return true; }; // ends at once, event goes on
    CGlobalState::Start(&receiver);
    QTest::mousePress(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(receiver.seen, QList<QEvent::Type>{QEvent::MouseButtonPress});
    EXPECT_EQ(m_Widget.presses, 0); // then the busy filter still holds it back
    QTest::mouseRelease(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_F(InputTest, ReceiverMayStartANewStateFromItsFilter)
{
    Receiver next;
    Receiver first;
    first.answer = [&next](QEvent *) {
        CGlobalState::Start(&next); // deletes the state that is asking
        return true;
    };
    CGlobalState::Start(&first);
    QTest::mousePress(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    // The answer true comes from a receiver whose state is already gone. It must not end the new
    // state, so next keeps running and first is not told to leave.
    EXPECT_EQ(first.leaves, 0);
    EXPECT_EQ(next.enters, 1);
    EXPECT_TRUE(CGlobalState::IsRunning());
    EXPECT_EQ(CGlobalState::Current()->Receiver(), &next);
    QTest::mouseRelease(&m_Widget, Qt::LeftButton, {}, QPoint(10, 10));
    // The press that started this state is not offered to it again; next sees the release only.
    EXPECT_EQ(next.seen, QList<QEvent::Type>{QEvent::MouseButtonRelease});
}
