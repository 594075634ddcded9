// The views around the image in the running main window: "Compare Window"
// shows the before/after pair and a drag moves the split line.
#include "tests/mainwindow/RecalcTestSupport.h"
#include "windows/views/CCompareDockWidget.h"
#include "windows/views/CCompareViews.h"
#include "windows/views/CSRCompareWindow.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace views_flow_test {

// Exercises the comparison dock, its update lock during a project reset and the super resolution
// comparison dialog in a running main window. The tests build that window with a loaded series,
// cast its dock and dialog pointers to their concrete types and then work through commands,
// buttons and sent mouse events, so the wiring between them is covered too. Results are read back
// from the live split state, the checked state of the command and, for the lock, from captured
// standard output.
class ViewsFlow : public RecalcTest
{
};

TEST_F(ViewsFlow, CompareWindowShowsThePairAndADragMovesTheLine)
{
    HDRMainWindow &window = buildWithSeries();
    auto *dock = qobject_cast<CCompareDockWidget *>(window.m_pCompareDock);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("compare_window"));
    ASSERT_TRUE(window.compareWindowAct->isEnabled());
    window.compareWindowAct->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(dock->isVisible());
    CCompareLabel *view = dock->m_pCompareView;
    // Bound as a reference because the expectations after the drag and after the reset read the
    // current split through it.
    const SCompareSplit &split = view->split();
    ASSERT_TRUE(split.IsRectValid());
    ASSERT_FALSE(view->pixmap().isNull());
    EXPECT_TRUE(dock->m_pFlipButton->isEnabled());

    const QLine line = split.GetSplitLine();
    // The grip point lies on the split line, halfway down the image: with Top 10 and Bottom 110
    // the y is 60.
    const QPoint on(line.x1(), (split.m_ImageRect.Top() + split.m_ImageRect.Bottom()) / 2);
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), view->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    // A full drag: hover onto the line, press, move 30 pixels with the left button held, release.
    // A move names no causing button but lists the held one; the release names the left button and
    // lists none as held.
    send(QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, on + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, on + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(split.GetSplitLine().x1(), line.x1() + 30);
    EXPECT_GT(split.m_Position.GetValue(), 0.5f);

    // Closing the dock unchecks the command; a project reset starts it again.
    dock->close();
    EXPECT_FALSE(window.compareWindowAct->isChecked());
    window.setProjectModified(false);
    ASSERT_TRUE(window.resetProject());
    EXPECT_FLOAT_EQ(split.m_Position.GetValue(), 0.5f);
}

TEST_F(ViewsFlow, TheCompareDockHoldsItsUpdatesWhileAProjectIsReset)
{
    HDRMainWindow &window = buildWithSeries();
    auto *dock = qobject_cast<CCompareDockWidget *>(window.m_pCompareDock);
    ASSERT_NE(dock, nullptr);
    window.setProjectModified(false);
    // The lock is already lifted when newProject() returns, so its setting can only be seen in the
    // log output. The capture ends before the assertions, which keeps their own messages visible.
    testing::internal::CaptureStdout();
    const bool reset = window.newProject();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(reset);
    // Locked before the reset starts; the dock's own reset lifts the lock.
    const size_t locked = out.find("CCompareDockWidget::SetUpdateLocked(): 1");
    ASSERT_NE(locked, std::string::npos) << out;
    // Searching from one past the first hit finds a second lock, so exactly one is accepted.
    EXPECT_EQ(out.find("CCompareDockWidget::SetUpdateLocked(): 1", locked + 1), std::string::npos);
    EXPECT_FALSE(dock->IsUpdateLocked());
}

TEST_F(ViewsFlow, TheMagnifierButtonOpensTheSuperResolutionWindow)
{
    HDRMainWindow &window = buildWithSeries();
    window.postProcessingAct->trigger();
    QApplication::processEvents();
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
    auto *compare = qobject_cast<CSRCompareWindow *>(window.m_pSRCompareWindow);
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(dock->m_pRadarWindowButton->isEnabled());
    bool shown = false;
    QString title;
    int width = 0;
    // Queued before the click, because click() returns only after the dialog is closed: the
    // dialog's event loop runs this lambda, which reads the visible state and then closes it.
    QTimer::singleShot(0, compare, [&] {
        shown = compare->isVisible();
        title = compare->windowTitle();
        width = compare->m_sParams.m_iProcessedWidth;
        compare->OnAccept();
    });
    dock->m_pRadarWindowButton->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Vergleichsansicht"));
    EXPECT_GT(width, 0);
    EXPECT_FALSE(compare->isVisible());
}

} // namespace views_flow_test
