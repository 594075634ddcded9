/*
 * Drives the progress display from both ends: reports go in through free functions such as
 * ProgressAddStep and ProgressSendMessage, and results are read from the signals of
 * HDRProgressThread and from its HDRProgressWindow. The free functions name no progress object but
 * reach the active one, so a test constructs its progress before it reports. An accepted report
 * becomes a sendMessage signal with the message and the overall fraction, which the window turns
 * into log lines and a bar value. Option reader, style resolver, window placement and engine modes
 * are shared between progress objects, so the fixture sets them afresh for its tests.
 */
#include <memory>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplashScreen>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "app/HDRProgressThread.h"
#include "app/HDRProgressWindow.h"
#include "app/ProgressService.h"
#include "app/SMessage.h"
#include "engine/top/MP_dispatch.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
namespace {

// The main window as far as the progress window needs it: its geometry.
class CenteringHost : public GUI::IMainWindowHost
{
public:
    // The main widget is never shown; its geometry alone is what a progress window centres on.
    explicit CenteringHost(const QRect &geometry) { m_Main.setGeometry(geometry); }
    QWidget *MainWidget() override { return &m_Main; }
    bool IsInfoToggleChecked() const override { return false; }
    void SetInfoButtonChecked(bool) override {}
    QString InfoDockHtml() const override { return {}; }
    void SetInfoDockText(const QString &) override {}
    void SetInfoDockVisible(bool) override {}
    void SetAcceptButtonStyle(QWidget *) override {}
    void SetCheckableAcceptButtonStyle(QWidget *) override {}
    void SetCancelButtonStyle(QWidget *) override {}

private:
    QWidget m_Main;
};

// Stands in for the style engine: colour tags become grey, size tags 3 px.
QString resolveTestStyle(const QString &templ)
{
    // A signed number behind the tag, as in STYLE_SIZE+2, belongs to the match and vanishes with
    // it. The # before a colour tag does not: #STYLE_BACKGROUND becomes #808080, which is a valid
    // colour.
    static const QRegularExpression tag(QStringLiteral("STYLE_([A-Z]+)([+-]\\d+)?"));
    QString out = templ;
    QRegularExpressionMatch m;
    // Searches from the start again after each replacement. This ends because neither replacement
    // text contains a tag.
    while ((m = tag.match(out)).hasMatch()) {
        const bool size = m.captured(1).contains(QLatin1String("RADIUS")) || m.captured(1).contains(QLatin1String("SIZE"));
        out.replace(m.capturedStart(), m.capturedLength(), size ? QStringLiteral("3px") : QStringLiteral("808080"));
    }
    return out;
}

QStringList logLines(const HDRProgressWindow *window)
{
    const QString text = window->log()->toPlainText();
    // Splitting an empty text would give a list with one empty string, which would look like one
    // log line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Messages travel as signal arguments, between threads and into the signal spies, and Qt
        // needs their types registered for both.
        RegisterProgressMetaTypes();
        GUI::SetStyleResolver(&resolveTestStyle);
        // The reader captures the fixture and returns the member's current value, so a test picks
        // its option by setting m_iOption before it constructs a progress. TearDown has to take
        // the reader out again before the fixture is destroyed.
        SetProgressOptionReader([this] { return m_iOption; });
        HDRProgressWindow::ForgetPlacement();
        GUI::SetMainWindowHost(nullptr);
        MP_UI_SetVideoExportMode(0);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        // A progress that lived on would stay the active one, and the next test's progress would
        // then come up inactive and without a window.
        ASSERT_EQ(ProgressActive(), nullptr) << "a progress outlived its test";
        SetProgressOptionReader({});
        GUI::SetStyleResolver(nullptr);
        GUI::SetMainWindowHost(nullptr);
        MP_UI_SetVideoExportMode(0);
    }

    int m_iOption = ProgressOptionAlways;
};

// Covers both sides of the places where the weight changes, such as 32 (0.5) and 33 (1.5).
// Identifiers without a weight of their own, like 1000 and the negative -1, weigh 1. The
// comparison is exact.
TEST(ProgressStepWeight, FollowsTheWeightTable)
{
    const std::vector<std::pair<int, float>> cases = {
        {0, 1.0f},   {1, 1.0f},  {3, 0.5f},    {12, 0.5f},   {32, 0.5f},  {33, 1.5f}, {34, 4.0f},
        {35, 0.25f}, {36, 0.25f}, {39, 0.1f},  {40, 1.0f},   {41, 0.1f},  {42, 0.001f}, {43, 0.01f},
        {45, 1.0f},  {46, 2.0f}, {47, 1.0f},   {1000, 1.0f}, {-1, 1.0f},
    };
    for (const auto &[identifier, weight] : cases)
        EXPECT_EQ(ProgressStepWeight(identifier), weight) << "step " << identifier;
}

// One call of ProgressSendMessage. The level is not part of it, because the arithmetic cases send
// level 0 throughout.
struct SReport {
    quint32 type;
    QString text;
    float fraction;
};

struct SArithmeticCase {
    const char *name;
    // Number of steps announced to the constructor; a case may register fewer or more than that.
    int expectedSteps;
    std::vector<std::pair<int, int>> steps; // identifier, lock
    std::vector<SReport> reports;
    float overall;
    // The bar shows whole percent, cut off and not rounded: 1.0 / 1.5 = 0.667 gives 66.
    int bar;
    QStringList log;
};

// The overall fraction is the sum of weight times fraction, divided by the sum of weights. Steps 5
// (weight 1.0, done) and 3 (weight 0.5, not begun) give 1.0 / 1.5. Steps that are expected but not
// yet registered go into the divisor with weight 1: with three expected and only step 5 registered
// and done, the result is 1 / (1 + 1 + 1). Registering more steps than expected simply lengthens
// the sum.
TEST_F(ProgressTest, WeightsAndFractionsGiveTheOverallFraction)
{
    const std::vector<SArithmeticCase> cases = {
        {"weights 1.0 and 0.5", 1, {{5, 0}, {3, 0}}, {{5, {}, 1.0f}, {3, {}, 0.0f}}, 1.0f / 1.5f, 66, {}},
        {"unregistered expected steps weigh 1", 3, {{5, 0}}, {{5, {}, 1.0f}}, 1.0f / 3.0f, 33, {}},
        {"a lower fraction keeps the step but its text goes out",
         1, {{5, 0}}, {{5, "a", 0.5f}, {5, "b", 0.25f}}, 0.5f, 50, {"a", "b"}},
        {"a report of an unregistered step is dropped with its text",
         1, {{5, 0}}, {{5, {}, 0.5f}, {7, "lost", 1.0f}}, 0.5f, 50, {}},
        {"a locked step list takes no further step",
         1, {{11, 1}, {5, 0}}, {{11, {}, 0.5f}, {5, "lost", 1.0f}}, 0.5f, 50, {}},
        {"heavy and light steps", 1, {{34, 0}, {42, 0}}, {{34, {}, 0.5f}, {42, {}, 1.0f}},
         (4.0f * 0.5f + 0.001f * 1.0f) / (4.0f + 0.001f), 50, {}},
        {"a negative fraction carries no progress", 1, {{5, 0}}, {{5, {}, 0.75f}, {5, "t", -1.0f}}, 0.75f, 75, {"t"}},
        {"the overall fraction stays within 0..1", 1, {{5, 0}}, {{5, {}, 3.0f}}, 1.0f, 100, {}},
    };
    for (const SArithmeticCase &c : cases) {
        SCOPED_TRACE(c.name);
        HDRProgressThread progress(c.expectedSteps, 0);
        ASSERT_NE(progress.window(), nullptr);
        QSignalSpy spy(&progress, &HDRProgressThread::sendMessage);
        // All steps are registered before the first report, since each further one adds its weight
        // to the divisor and would lower the fractions already reached.
        for (const auto &[identifier, lock] : c.steps)
            ProgressAddStep(identifier, lock);
        for (const SReport &r : c.reports)
            ProgressSendMessage(r.type, r.text, 0, r.fraction);

        // Fatal, because last() on an empty list is undefined.
        ASSERT_FALSE(spy.isEmpty());
        // Floats are compared exactly here, so the table spells its expected values as the
        // formula, like 1.0f / 1.5f, and not as rounded decimals.
        EXPECT_EQ(spy.last().at(1).value<float>(), c.overall);
        // Reports from the GUI thread reach the window before they return.
        EXPECT_EQ(progress.window()->overallFraction(), c.overall);
        EXPECT_EQ(progress.window()->progressBar()->value(), c.bar);
        EXPECT_EQ(logLines(progress.window()), c.log);
    }
}

// The forms differ in what they leave empty: a text goes out with a negative fraction, meaning no
// progress, and a value goes out with an empty text and level 0. The window keeps the highest
// level it has seen, so it still stands at 1 after the later reports with level 0.
TEST_F(ProgressTest, MessagesCarryTheirFieldsAndConvenienceFormsFillThem)
{
    HDRProgressThread progress(1, 0);
    QSignalSpy spy(&progress, &HDRProgressThread::sendMessage);
    ProgressAddStep(4);
    ProgressSendText(4, "saving", 1);
    ProgressSetValue(4, 0.25f);
    ProgressSetCalculationValue(4, 0.5f);
    ProgressSetCalculationValue(-1, 0.9f); // no step: only the engine's mark
    // Four calls but three messages: the one with step -1 must not show up. Fatal, because the
    // checks below index into the list.
    ASSERT_EQ(spy.size(), 3);
    // Argument 0 of the signal is the message, argument 1 the overall fraction.
    const auto message = [&](int i) { return spy.at(i).at(0).value<SMessage>(); };
    EXPECT_EQ(message(0).type, 4u);
    EXPECT_EQ(message(0).text, "saving");
    EXPECT_EQ(message(0).level, 1);
    EXPECT_LT(message(0).fraction, 0.f);
    EXPECT_EQ(message(1).text, QString());
    EXPECT_EQ(message(1).level, 0);
    EXPECT_EQ(message(1).fraction, 0.25f);
    EXPECT_EQ(message(2).fraction, 0.5f);
    EXPECT_EQ(progress.window()->highestLevel(), 1u);
}

// Seven reporters write to one step at once: three QThreads, three pool tasks and the GUI thread.
// Order is promised only within one reporter; how their lines interleave is left open.
TEST_F(ProgressTest, ReportsFromManyThreadsArriveInOrderAndComplete)
{
    constexpr int kReports = 300;
    HDRProgressThread progress(1, 0);
    ProgressAddStep(5);
    // The text carries worker and counter, for example w4:17, so that each log line can be traced
    // back. The fraction climbs to 300 / 300 = 1 for each worker, and since a lower fraction never
    // sets a step back, the end value is 1 no matter who finishes last.
    auto report = [](int worker) {
        for (int k = 0; k < kReports; ++k)
            ProgressSendMessage(5, QStringLiteral("w%1:%2").arg(worker).arg(k), 0, float(k + 1) / kReports);
    };
    std::vector<std::unique_ptr<QThread>> threads;
    for (int worker = 1; worker <= 3; ++worker)
        threads.emplace_back(QThread::create(report, worker));
    for (auto &thread : threads)
        thread->start();
    QList<QFuture<void>> tasks;
    for (int worker = 4; worker <= 6; ++worker)
        tasks.append(QtConcurrent::run(report, worker));
    report(0); // the GUI thread reports at the same time
    // The GUI thread runs no event loop while it waits here. A report that blocked until the
    // window had taken it would therefore hang, and the time limit turns that into a failure.
    for (auto &thread : threads)
        ASSERT_TRUE(thread->wait(30000));
    for (QFuture<void> &task : tasks)
        task.waitForFinished();
    // Delivers what the other threads have queued for the window; without it the log could still
    // lack their lines.
    QCoreApplication::processEvents();

    const QStringList lines = logLines(progress.window());
    ASSERT_EQ(lines.size(), 7 * kReports);
    // The counter expected next from each worker. A lost, doubled or swapped line breaks the match
    // at once, and together with the line count this proves the log complete.
    std::vector<int> next(7, 0);
    static const QRegularExpression pattern(QStringLiteral("^w(\\d):(\\d+)$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = pattern.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int worker = m.captured(1).toInt();
        ASSERT_EQ(m.captured(2).toInt(), next[worker]) << "out of order from worker " << worker;
        ++next[worker];
    }
    EXPECT_EQ(progress.window()->overallFraction(), 1.0f);
    EXPECT_EQ(progress.window()->progressBar()->value(), 100);
}

// The engine reports a fraction of the current operator only. Offset and scale from the progress
// context place it within the whole step, so 0.5 arrives as offset + 0.5 * scale.
TEST_F(ProgressTest, EngineOperatorProgressReachesTheServiceFromBandTasks)
{
    ProgressConnectEngine();
    int step = 0;
    float offset = 0.f, scale = 0.f;
    MP_getProgressContext(&step, &offset, &scale);
    HDRProgressThread progress(1, 0);
    ProgressAddStep(step);
    QSignalSpy spy(&progress, &HDRProgressThread::sendMessage);
    // The mark is engine state that outlasts a test, so it is cleared before the value checked at
    // the end is written.
    MP_UI_ResetProgressMark();
    QList<QFuture<void>> bands;
    for (int band = 0; band < 4; ++band)
        bands.append(QtConcurrent::run([] {
            for (int row = 0; row < 100; ++row)
                MP_reportOperatorProgress(0.5f);
        }));
    for (QFuture<void> &band : bands)
        band.waitForFinished();
    // 4 bands with 100 rows each: every report must produce its own signal, none may be merged or
    // dropped.
    ASSERT_EQ(spy.size(), 400);
    // All bands report the same value, so it doesn't matter which of them came last.
    const SMessage message = spy.last().at(0).value<SMessage>();
    EXPECT_EQ(message.type, quint32(step));
    EXPECT_EQ(message.fraction, offset + 0.5f * scale);
    EXPECT_EQ(MP_UI_GetProgressMark(), std::clamp(offset + 0.5f * scale, 0.f, 1.f));
}

// With this option the object stays inactive: it starts no thread, makes no window and does not
// register as the active progress. Reports then fall through without a signal, but a calculation
// value must still raise the mark, which the engine keeps independently of the display.
TEST_F(ProgressTest, DisplayNeverShowsNothingButRaisesTheEngineMark)
{
    m_iOption = ProgressOptionNever;
    HDRProgressThread progress(1, 0);
    EXPECT_FALSE(progress.isActive());
    EXPECT_EQ(progress.window(), nullptr);
    EXPECT_FALSE(progress.isRunning());
    EXPECT_EQ(ProgressActive(), nullptr);
    QSignalSpy spy(&progress, &HDRProgressThread::sendMessage);
    MP_UI_ResetProgressMark();
    ProgressAddStep(5);
    ProgressSendText(5, "x", 2);
    ProgressSetCalculationValue(5, 0.4f);
    ProgressSetTitle("t");
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(MP_UI_GetProgressMark(), 0.4f);
}

// The constructor's own delay of 70 ms counts only for the first and last option in the table; the
// others replace it with their fixed 500 or 1000 ms.
TEST_F(ProgressTest, OptionChoosesTheShowDelay)
{
    const std::vector<std::pair<int, int>> cases = {
        {ProgressOptionNoOptionsWindow, 70}, {ProgressOptionNoComboBox, 500}, {ProgressOptionHalfSecond, 500},
        {ProgressOptionOneSecond, 1000},     {ProgressOptionAlways, 70},
    };
    for (const auto &[option, delay] : cases) {
        m_iOption = option;
        HDRProgressThread progress(1, 70);
        EXPECT_EQ(progress.showDelay(), delay) << "option " << option;
    }
}

// The three blocks cover work that ends before the delay, work that outlasts it, and no delay at
// all. Each progress has its own scope, because a second one would stay inactive while the first
// exists.
TEST_F(ProgressTest, WindowAppearsAfterTheDelayOnlyWhenTheWorkLastsLonger)
{
    {
        m_iOption = ProgressOptionOneSecond;
        HDRProgressThread progress(1, 0);
        ASSERT_NE(progress.window(), nullptr);
        QSignalSpy shown(&progress, &HDRProgressThread::showWindow);
        ProgressAddStep(1);
        ProgressSetValue(1, 1.0f);
        EXPECT_FALSE(progress.window()->isVisible());
        progress.finishProgress();
        // Once the thread has ended it can't ask for the window any more, so the zero count below
        // is final.
        ASSERT_TRUE(progress.wait(5000));
        EXPECT_EQ(shown.size(), 0);
        EXPECT_FALSE(progress.window()->isVisible());
    }
    {
        m_iOption = ProgressOptionAlways;
        HDRProgressThread progress(1, 100);
        EXPECT_FALSE(progress.window()->isVisible());
        // qWaitFor keeps processing events; the request to show the window comes from the progress
        // thread and needs the GUI thread's event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress.window()->isVisible(); }, 5000));
    }
    {
        HDRProgressThread progress(1, 0);
        EXPECT_TRUE(progress.window()->isVisible()); // no delay: shown at once
        EXPECT_TRUE(progress.window()->isModal());
    }
}

// Most progress objects end before their window is due: such a window gets
// no widgets at all, and one that comes up after its delay shows what was
// reported before it.
TEST_F(ProgressTest, TheWindowGetsItsWidgetsWhenShownWithTheReportsMadeBefore)
{
    // Looks the window up among the application's top-level widgets, which include hidden ones.
    // The checks for missing widgets then don't depend on what progress.window() does on the way.
    const auto openWindow = []() -> HDRProgressWindow * {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<HDRProgressWindow *>(widget))
                return window;
        return nullptr;
    };
    {
        HDRProgressThread progress(1, 60000);
        ProgressAddStep(5);
        ProgressSendText(5, "early", 1);
        ProgressSetValue(5, 0.25f);
        HDRProgressWindow *window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->hasContent());
        EXPECT_TRUE(window->findChildren<QWidget *>().isEmpty());
        // Level and overall fraction are kept in the window itself and are up to date without
        // widgets; only log and bar have to wait.
        EXPECT_EQ(window->highestLevel(), 1u);
        EXPECT_EQ(window->overallFraction(), 0.25f);
    }
    {
        HDRProgressThread progress(1, 100);
        ProgressAddStep(5);
        ProgressSendText(5, "first", 0);
        ProgressSendText(5, "second", 1);
        ProgressSetValue(5, 0.5f);
        HDRProgressWindow *window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->hasContent());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
        EXPECT_TRUE(window->hasContent());
        EXPECT_EQ(logLines(window), (QStringList{"first", "second"}));
        // The last line came with level 1, so its yellow shows that the level was kept along with
        // the text until the widgets were built.
        EXPECT_EQ(window->log()->document()->lastBlock().begin().fragment().charFormat().foreground().color(),
                  QColor(255, 255, 128));
        EXPECT_EQ(window->progressBar()->value(), 50);
        EXPECT_EQ(window->styleSheet(),
                  resolveTestStyle(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));
        ProgressSendText(5, "third", 0);
        // A report made after the window was built goes behind the replayed ones.
        EXPECT_EQ(logLines(window), (QStringList{"first", "second", "third"}));
    }
}

// Reports kept for a window without widgets leave it as the same reports
// leave a built one.
TEST_F(ProgressTest, ReportsBeforeTheWidgetsEndAsReportsAfterThem)
{
    const std::vector<std::pair<SMessage, float>> reports = {
        {SMessage{0, QStringLiteral("a"), 0, -1.f}, 0.f},
        {SMessage{0, QStringLiteral("<i>b</i>"), 2, 0.3f}, 0.42f},
        {SMessage{0, {}, 0, -1.f}, 1.5f}, // beyond the bar's range: refused
        {SMessage{0, QStringLiteral("c"), 1, -1.f}, 0.f},
    };
    // Both windows get the same reports without a progress thread. One builds its widgets
    // beforehand, the other has to replay the reports when something first asks for a widget.
    HDRProgressWindow early, late;
    late.ensureContent();
    for (const auto &[message, overall] : reports) {
        early.receiveMessage(message, overall);
        late.receiveMessage(message, overall);
    }
    // Has to come before the calls to early.progressBar() and early.log() below: asking for the
    // bar is what builds the widgets.
    EXPECT_FALSE(early.hasContent());
    EXPECT_EQ(early.highestLevel(), late.highestLevel());
    EXPECT_EQ(early.overallFraction(), late.overallFraction());
    // Of the overall values 0, 0.42, 1.5 and 0 only the second moves the bar: 0 leaves it alone
    // and 1.5 lies outside its range.
    EXPECT_EQ(late.progressBar()->value(), 42);
    EXPECT_EQ(early.progressBar()->value(), 42);
    EXPECT_TRUE(early.hasContent());
    EXPECT_EQ(logLines(&early), (QStringList{"a", "<i>b</i>", "c"}));
    // The HTML carries the colours too, so this compares the level of each line and not just its
    // text.
    EXPECT_EQ(early.log()->toHtml(), late.log()->toHtml());
    EXPECT_EQ(early.size(), late.size());
}

// Ending the inactive second object must not clear the first from its place as the active one.
// That is why the active progress is checked both inside and after the inner scope.
TEST_F(ProgressTest, ASecondProgressStaysInactiveAndLeavesTheFirstRunning)
{
    HDRProgressThread first(1, 0);
    ProgressAddStep(5);
    {
        HDRProgressThread second(1, 0);
        EXPECT_FALSE(second.isActive());
        EXPECT_EQ(second.window(), nullptr);
        EXPECT_EQ(ProgressActive(), &first);
    }
    EXPECT_EQ(ProgressActive(), &first);
    ProgressSendText(5, "still here", 0);
    EXPECT_EQ(logLines(first.window()), QStringList{"still here"});
}

TEST_F(ProgressTest, TitleAndRepaintRequests)
{
    const int previousDelay = MP_UI_GetProgressBarUpdateDelayTime();
    // With a minute between updates no second repaint can fall due during the test, so the count
    // below does not depend on the machine's speed.
    MP_UI_SetProgressBarUpdateDelayTime(60000);
    auto restoreDelay = qScopeGuard([previousDelay] { MP_UI_SetProgressBarUpdateDelayTime(previousDelay); });
    HDRProgressThread progress(1, 0);
    EXPECT_EQ(progress.window()->windowTitle(), "Fortschritt");
    QSignalSpy repaint(&progress, &HDRProgressThread::repaintWindow);
    ProgressSetTitle("Laden");
    EXPECT_EQ(repaint.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.window()->windowTitle(), "Fortschritt Laden");

    repaint.clear();
    ProgressAddStep(1);
    for (int i = 0; i < 10; ++i)
        ProgressSetValue(1, i / 10.f);
    // Ten values give one request, and the repaint asked for by the title shortly before does not
    // use it up.
    EXPECT_EQ(repaint.size(), 1) << "one repaint request per update delay";
}

// Step 5 loses its report but keeps its place in the divisor. Both steps weigh 1, so 0.5 for step
// 40 arrives as 0.5 / (1 + 1) = 0.25.
TEST_F(ProgressTest, VideoExportLetsOnlyExportStepsThrough)
{
    MP_UI_SetVideoExportMode(1);
    HDRProgressThread progress(1, 0);
    ProgressAddStep(5);
    ProgressAddStep(40);
    QSignalSpy spy(&progress, &HDRProgressThread::sendMessage);
    ProgressSetValue(5, 1.0f);
    ProgressSetValue(40, 0.5f);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<SMessage>().type, 40u);
    EXPECT_EQ(spy.at(0).at(1).value<float>(), 0.25f);
}

// An error report keeps the window open with its log until "continue".
TEST_F(ProgressTest, AnErrorWaitsForContinue)
{
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "error reported by a worker thread" : "error reported by the GUI thread");
        // Held by pointer so that reset() marks the moment of destruction. The destructor is where
        // the wait for the button takes place.
        auto progress = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressWindow *window = progress->window();
        ProgressAddStep(0);
        ProgressAddStep(6);
        if (fromWorker) {
            // No event loop runs between this report and the reset below, so the end of the
            // progress has to notice an error that the window may not have received yet.
            std::unique_ptr<QThread> worker(QThread::create([] { ProgressSendText(6, "align failed", 2); }));
            worker->start();
            ASSERT_TRUE(worker->wait(5000));
        } else {
            ProgressSendText(6, "align failed", 2);
        }

        bool errorStateShown = false;
        QStringList lines;
        bool fallbackUsed = false;
        HDRProgressThread *raw = progress.get();
        QObject timerScope; // no timer of this round outlives it
        // Must be set up before reset(), which does not return until the wait is over. The timers
        // fire in the event loop that runs during the wait, while window and raw are still valid.
        QTimer::singleShot(150, &timerScope, [&] {
            errorStateShown = window->isVisible() && window->continueButton()->isVisible()
                && !window->waitSymbol()->isVisible() && window->log()->isVisible()
                && window->height() > window->log()->height();
            lines = logLines(window);
            QTest::mouseClick(window->continueButton(), Qt::LeftButton);
        });
        // If the click has no effect, this ends the wait after five seconds, so the test fails
        // instead of hanging.
        QTimer::singleShot(5000, &timerScope, [&] {
            fallbackUsed = true;
            raw->continueClicked();
        });
        progress.reset();
        EXPECT_FALSE(fallbackUsed) << "continue did not end the wait";
        EXPECT_TRUE(errorStateShown);
        // The second line is not a report of the test: it is added to the log when the wait
        // begins.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], "align failed");
        EXPECT_EQ(lines[1], "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");
    }
}

// During the start the splash screen stays on top of every window: an error
// that waits for "continue" must not wait behind it.
TEST_F(ProgressTest, AnErrorWaitingDuringTheStartIsNotHiddenBehindTheSplashScreen)
{
    QPixmap picture(64, 48);
    picture.fill(Qt::darkBlue);
    QSplashScreen splash(picture);
    splash.show();
    QSplashScreen hiddenSplash(picture); // never shown: stays as it is
    ASSERT_TRUE(splash.isVisible());

    // With a delay of a minute the window can't appear in time by itself; the pending error has to
    // bring it up.
    auto progress = std::make_unique<HDRProgressThread>(1, 60000); // not due by its delay
    HDRProgressWindow *window = progress->window();
    ProgressAddStep(29);
    ProgressSendText(29, "a.tif: Datei ist kein Bild", 2);

    bool splashClosed = false;
    bool windowShown = false;
    bool fallbackUsed = false;
    HDRProgressThread *raw = progress.get();
    QObject timerScope;
    QTimer::singleShot(150, &timerScope, [&] {
        splashClosed = !splash.isVisible() && !hiddenSplash.isVisible();
        windowShown = window->isVisible() && window->continueButton()->isVisible();
        QTest::mouseClick(window->continueButton(), Qt::LeftButton);
    });
    QTimer::singleShot(5000, &timerScope, [&] {
        fallbackUsed = true;
        raw->continueClicked();
    });
    progress.reset();
    EXPECT_FALSE(fallbackUsed) << "continue did not end the wait";
    EXPECT_TRUE(splashClosed);
    EXPECT_TRUE(windowShown);
}

// A warning (level 1) is below the level that waits. Nothing here clicks the button, so a progress
// that waited would not come back on its own.
TEST_F(ProgressTest, WithoutAnErrorTheEndDoesNotWait)
{
    QElapsedTimer timer;
    timer.start();
    {
        HDRProgressThread progress(1, 0);
        ProgressAddStep(6);
        ProgressSendText(6, "careful", 1);
    }
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST_F(ProgressTest, WindowCentresOnTheMainWindowThenOpensWhereTheUserMovedIt)
{
    CenteringHost host(QRect(100, 100, 800, 600));
    GUI::SetMainWindowHost(&host);
    QPoint centred;
    {
        HDRProgressThread progress(1, 60000); // placed, not shown yet
        // QRect's right and bottom edges are inclusive: the host spans 100 to 899 and 100 to 699,
        // which gives (100 + 899) / 2 = 499 and (100 + 699) / 2 = 399 in whole numbers.
        EXPECT_EQ(progress.window()->frameGeometry().center(), QPoint(499, 399));
        // Taken from the window and not computed, because the top left corner depends on the size
        // of the window and its frame.
        centred = progress.window()->pos();
    }
    {
        HDRProgressThread progress(1, 0);
        HDRProgressWindow *window = progress.window();
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), centred);
        window->move(30, 40); // the user drags it away
        // Lets the move reach the window before it is destroyed, so that the new place can be
        // remembered.
        QCoreApplication::processEvents();
    }
    {
        HDRProgressThread progress(1, 60000);
        // The main window is still registered, so the remembered place takes precedence over
        // centring.
        EXPECT_EQ(progress.window()->pos(), QPoint(30, 40));
    }
    HDRProgressWindow::ForgetPlacement();
    {
        HDRProgressThread progress(1, 60000);
        EXPECT_EQ(progress.window()->pos(), centred);
    }
}

// Text that looks like markup must appear letter by letter, and each level has its colour. The
// unknown level 7 falls back to the colour of level 0.
TEST_F(ProgressTest, LogColoursFollowTheLevelAndTextStaysPlain)
{
    HDRProgressWindow window;
    const std::vector<std::pair<int, QColor>> cases = {
        {0, QColor(128, 255, 128)}, {1, QColor(255, 255, 128)}, {2, QColor(255, 128, 128)}, {7, QColor(128, 255, 128)}};
    for (const auto &[level, colour] : cases) {
        // A negative fraction and an overall of 0 keep the bar out of this: only the log changes.
        window.receiveMessage(SMessage{0, QStringLiteral("<b>level %1 & co</b>").arg(level), level, -1.f}, 0.f);
        const QTextBlock block = window.log()->document()->lastBlock();
        EXPECT_EQ(block.text(), QStringLiteral("<b>level %1 & co</b>").arg(level));
        EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), colour) << "level " << level;
    }
    EXPECT_EQ(window.log()->document()->blockCount(), 4);
    EXPECT_EQ(window.highestLevel(), 7u); // raised, never lowered

    // The bar follows the overall value of 0.42 and not the 0.3 inside the message, which is the
    // fraction of a single step.
    window.receiveMessage(SMessage{0, {}, 0, 0.3f}, 0.42f);
    EXPECT_EQ(window.log()->document()->blockCount(), 4) << "an empty text adds no line";
    EXPECT_EQ(window.progressBar()->value(), 42);
    window.receiveMessage(SMessage{0, {}, 0, -1.f}, 0.f);
    EXPECT_EQ(window.overallFraction(), 0.f);
    EXPECT_EQ(window.progressBar()->value(), 42) << "an overall of 0 leaves the bar";
}

TEST_F(ProgressTest, UserCannotCloseTheWindowAndStopButtonCanBeEnabled)
{
    HDRProgressWindow window;
    // isVisible() on a child is true only while its window is shown, so the button checks need
    // this first.
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.waitSymbol()->isVisible());
    EXPECT_FALSE(window.stopButton()->isVisible());
    EXPECT_FALSE(window.stopButton()->isEnabled());

    // The stop button takes the place of the wait symbol; the button that ends an error wait stays
    // hidden.
    QPushButton *stop = window.enableCancelButton(true);
    EXPECT_EQ(stop, window.stopButton());
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(window.waitSymbol()->isVisible());
    EXPECT_FALSE(window.continueButton()->isVisible());
    EXPECT_TRUE(window.log()->isVisible());
    EXPECT_GE(window.height(), window.log()->height() + window.progressBar()->height());
}

TEST_F(ProgressTest, ProgressFinishRunningEndsTheWorkOfTheActiveProgress)
{
    m_iOption = ProgressOptionOneSecond;
    HDRProgressThread progress(1, 0);
    ProgressFinishRunning();
    EXPECT_TRUE(progress.wait(2000)) << "the progress thread ends without waiting for the delay";
    // The one-second delay was still pending when the work ended, so the window must not have come
    // up.
    EXPECT_FALSE(progress.window()->isVisible());
}

} // namespace

// ---- the video edition's time rows ---------------------------------------------------------

TEST(ProgressTimeTexts, ElapsedAndRemainingTimeInTheirUnits)
{
    // The remaining time is elapsed * (1 - fraction) / fraction. At 0.25 the 7507 s passed give
    // 7507 * 3 = 22521 s, or 6 h 15 min 21 s. At 0.005 they give 600 * 199 = 119400 s, or 1 day 9
    // h 10 min. Hours are left out of a line when they are zero, unless days are shown, and a
    // count of 1 takes the singular. The tiny fraction in the last case gets no estimate at all.
    const struct {
        float fraction;
        float elapsedMs;
        const char *elapsed;
        const char *remaining;
    } cases[] = {
        {0.5f, 90000.0f, "1 Minute 30 Sekunden", "1 Minute 30 Sekunden"},
        {0.25f, 7507000.0f, "2 Stunden 5 Minuten 7 Sekunden", "6 Stunden 15 Minuten 21 Sekunden"},
        {1.0f, 3600000.0f, "1 Stunde 0 Minuten 0 Sekunden", "0 Minuten 0 Sekunden"},
        // An estimate beyond a day brings days and hours into both lines.
        {0.005f, 600000.0f, "0 Tage 0 Stunden 10 Minuten 0 Sekunden", "1 Tag 9 Stunden 10 Minuten 0 Sekunden"},
        {0.00005f, 5000.0f, "0 Tage 0 Stunden 0 Minuten 5 Sekunden", "wird ermittelt..."},
    };
    for (const auto &c : cases) {
        QString elapsed, remaining;
        ASSERT_TRUE(HDRProgressWindow::TimeTexts(c.fraction, c.elapsedMs, &elapsed, &remaining)) << c.fraction;
        EXPECT_EQ(elapsed, QString::fromUtf8(c.elapsed)) << c.fraction;
        EXPECT_EQ(remaining, QString::fromUtf8(c.remaining)) << c.fraction;
    }
    QString elapsed = QStringLiteral("kept"), remaining = QStringLiteral("kept");
    // Without progress there is nothing to divide by: the call returns false and leaves the text
    // it was given untouched.
    EXPECT_FALSE(HDRProgressWindow::TimeTexts(0.0f, 5000.0f, &elapsed, &remaining));
    EXPECT_EQ(elapsed, QStringLiteral("kept"));
}

TEST_F(ProgressTest, TheVideoEditionShowsBothTimesWhileAJobRuns)
{
    // Has to be set before the progress is constructed, because a window made in the image edition
    // has no time labels.
    MP_UI_SetVideoEdition(1);
    double nowMs = 0.0;
    // The clock is shared by all windows and refers to the local nowMs. The guard below is
    // destroyed before nowMs, so the clock is gone before its variable.
    HDRProgressWindow::SetElapsedClock([&nowMs](double) { return nowMs; });
    auto restore = qScopeGuard([] {
        HDRProgressWindow::SetElapsedClock({});
        MP_UI_SetVideoEdition(0);
    });
    {
        HDRProgressThread progress(1, 0);
        HDRProgressWindow *window = progress.window();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->elapsedLabel(), nullptr);
        // The labels are read only after a repaint, so that the texts belong to the current clock
        // value and fraction.
        const auto paint = [window] {
            window->repaint();
            QCoreApplication::processEvents();
        };
        paint();
        EXPECT_TRUE(window->elapsedLabel()->text().isEmpty()) << "nothing before a positive fraction";
        EXPECT_TRUE(window->remainingLabel()->text().isEmpty());

        // What the progress thread hands over: a message with the overall fraction.
        nowMs = 7507000.0; // 2 h 5 min 7 s
        window->receiveMessage(SMessage(), 0.25f);
        paint();
        EXPECT_EQ(window->elapsedLabel()->text(), QStringLiteral("2 Stunden 5 Minuten 7 Sekunden"));
        EXPECT_EQ(window->remainingLabel()->text(), QStringLiteral("6 Stunden 15 Minuten 21 Sekunden"));

        // Hiding for a question and showing again leaves everything as it was.
        progress.hideWindow(false);
        EXPECT_TRUE(window->isVisible());
        progress.hideWindow(true);
        EXPECT_FALSE(window->isVisible());
        // Hiding is not counted: after two calls to hide, a single call to show brings the window
        // back.
        progress.hideWindow(true);
        EXPECT_FALSE(window->isVisible());
        progress.hideWindow(false);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->elapsedLabel()->text(), QStringLiteral("2 Stunden 5 Minuten 7 Sekunden"));

        // A fraction of 0 later on leaves the texts as they are.
        nowMs = 9000000.0;
        window->receiveMessage(SMessage(), 0.0f);
        paint();
        EXPECT_EQ(window->remainingLabel()->text(), QStringLiteral("6 Stunden 15 Minuten 21 Sekunden"));
    }
    // The image edition's window has no time rows; without a window nothing happens.
    MP_UI_SetVideoEdition(0);
    {
        HDRProgressThread progress(1, 0);
        EXPECT_EQ(progress.window()->elapsedLabel(), nullptr);
    }
    m_iOption = ProgressOptionNever;
    HDRProgressThread off(1, 0);
    off.hideWindow(true);
    EXPECT_EQ(off.window(), nullptr);
}
