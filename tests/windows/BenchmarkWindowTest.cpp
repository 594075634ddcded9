// The benchmark window driven by a simulated clock: the whole 25-second run
// on the processor and on the machine's OpenCL device (PoCL in CI), the
// figures of the result page, the action keys, the needle, a narrower
// picture and failed buffer allocations.
#include "windows/benchmark/HDRBenchmarkWindow.h"

#include "gui/GUIComboBox.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"

#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Five operators of the measured phases and the closing one.
const char *const kKernels[] = {"MP_calcPixelPlastics", "MP_calcPixelRotate", "MP_calcPixelLocalContrast",
                                "MP_calcPixelHueShift", "MP_calcPixelPencilPaint", "MP_calcPixelWarp"};

// Ticks until the simulated time has passed the given point.
void runPast(HDRBenchmarkWindow &window, double endMs)
{
    for (int guard = 0; guard < 10000 && window.elapsedMs() <= endMs; ++guard)
        window.calcView();
}

class BenchmarkWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetVerbose(0);
        for (int i = 0; i < 6; ++i)
            m_operators[i] = MP_getKernelOperator(kKernels[i]);
    }
    void TearDown() override
    {
        m_window.reset();
        for (int i = 0; i < 6; ++i)
            MP_setKernelOperator(kKernels[i], m_operators[i]);
        MP_setAllocRefusal(nullptr);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }

    // A window whose clock advances by `step` ms at every reading: each tick
    // reads it three times (start of tick, start and end of the operators),
    // so each operator time is `step` and t moves on by 3 x step a tick.
    HDRBenchmarkWindow &build(double step)
    {
        HDRBenchmarkWindow::SHost host;
        host.systemDescription = [] { return QStringLiteral("Test system"); };
        host.openCLVersionText = [] { return QStringLiteral("OpenCL C 1.2 test"); };
        host.logUsageAction = [this](const QString &key) { m_keys << key; };
        m_window = std::make_unique<HDRBenchmarkWindow>(std::move(host));
        auto now = std::make_shared<double>(0.0);
        m_window->setClock([now, step] {
            const double value = *now;
            *now += step;
            return value;
        });
        return *m_window;
    }

    std::unique_ptr<HDRBenchmarkWindow> m_window;
    QStringList m_keys;
    MP_OperatorFunc m_operators[6] = {};
};

// The run as the user sees it: show starts it, every phase counts its ticks
// with their operator times, the result comes with the first tick after
// 25 s even though that tick starts after 25.25 s, and the engine settings
// a tick changes come back as they were, the verbose flag included.
void checkWholeRun(HDRBenchmarkWindow &window, const QStringList &keys)
{
    MP_UI_SetUnitKernelMultiplier(0.5f);
    MP_UI_SetLoopstepMultiplier(0.65f);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetPrePassFlags(0);
    window.show(); // first tick at once, then the timer
    ASSERT_NE(window.timer(), nullptr);
    EXPECT_FALSE(window.tachoLabel()->pixmap().isNull());
    const QImage first = window.tachoLabel()->pixmap().toImage();
    // t moves in steps of 2100 ms: 700, 2800 ... 23800, then 25900.
    runPast(window, 25000.0);
    EXPECT_DOUBLE_EQ(window.elapsedMs(), 25900.0);
    const int expected[5] = {3, 2, 2, 3, 2};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(window.phaseCount(k), float(expected[k - 1])) << "phase " << k;
        EXPECT_FLOAT_EQ(window.phaseSumMs(k), 700.0f * float(expected[k - 1])) << "phase " << k;
    }
    EXPECT_TRUE(window.resultLogged());
    // Five rates of 2560 / 700.001 x 0.589824 = 2.157 MP/s: 150 points, one star.
    ASSERT_EQ(keys, (QStringList{QStringLiteral("0581_BenchmarkFinished"), QStringLiteral("0583_Benchmark_to00500pts")}));
    const QString text = window.resultBrowser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Ihr Ergebnis"))) << text.toStdString();
    EXPECT_TRUE(window.page().contains(QStringLiteral("  2.16 Megapixel/Sekunde<br/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("(1/5)")));
    EXPECT_TRUE(window.page().contains(QStringLiteral("   150  ")));
    // The operators changed the frame shown, and the section moved on.
    EXPECT_NE(window.tachoLabel()->pixmap().toImage(), first);
    EXPECT_GT(window.column(), 0.0f);
    EXPECT_EQ(MP_UI_GetVerbose(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    // The closing animation does not hand the result on again.
    window.calcView();
    EXPECT_EQ(keys.size(), 2);
}

TEST_F(BenchmarkWindowTest, RunsTwentyFiveSimulatedSecondsOnTheProcessor)
{
    const QImage picture(QStringLiteral(":/images/Benchmark1.png"));
    EXPECT_EQ(picture.size(), QSize(3840, 768));
    EXPECT_EQ(QImage(QStringLiteral(":/images/Tacho.png")).size(), QSize(63, 63));
    HDRBenchmarkWindow &window = build(700.0);
    checkWholeRun(window, m_keys);
    EXPECT_TRUE(window.page().contains(QStringLiteral(" - 4 logical cores")));
}

TEST_F(BenchmarkWindowTest, RunsTwentyFiveSimulatedSecondsOnOpenCL)
{
    OpenCLManager *manager = getOpenCLManager();
    if (!manager->loadLibrary())
        GTEST_SKIP() << "no OpenCL library on this machine";
    cl_uint platforms = 0;
    if (manager->clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
        GTEST_SKIP() << "no OpenCL platform on this machine";
    ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    HDRBenchmarkWindow &window = build(700.0);
    checkWholeRun(window, m_keys);
}

// The figures of the page for given operator times, with the bounds of the
// stars (lower end included) and of the keys (upper end included).
TEST_F(BenchmarkWindowTest, RatesPointsStarsAndKeys)
{
    EXPECT_NEAR(HDRBenchmarkWindow::phaseRate(3, 30.0f), 150.98f, 0.005f);
    EXPECT_NEAR(HDRBenchmarkWindow::phaseRate(2, 40.0f), 75.49f, 0.005f);
    EXPECT_EQ(HDRBenchmarkWindow::phaseRate(0, 0.0f), 0.0f);
    const float at10[5] = {150.98f, 150.98f, 150.98f, 150.98f, 150.98f};
    const float at20[5] = {75.49f, 75.49f, 75.49f, 75.49f, 75.49f};
    EXPECT_NEAR(HDRBenchmarkWindow::pointsOf(at10), 10468.0f, 1.0f);
    EXPECT_NEAR(HDRBenchmarkWindow::pointsOf(at20), 5234.0f, 1.0f);

    const QString full = QStringLiteral("<img src=\":images/Star100.png\">");
    const QString empty = QStringLiteral("<img src=\":images/Star000.png\">");
    const QString quarter = QStringLiteral("<img src=\":images/Star025.png\">");
    EXPECT_EQ(HDRBenchmarkWindow::starRating(10468.0f), full.repeated(4) + empty + QStringLiteral(" (4/5)"));
    EXPECT_EQ(HDRBenchmarkWindow::starRating(5234.0f), full.repeated(3) + empty.repeated(2) + QStringLiteral(" (3/5)"));
    EXPECT_EQ(HDRBenchmarkWindow::starRating(999.0f), full + empty.repeated(4) + QStringLiteral(" (1/5)"));
    EXPECT_EQ(HDRBenchmarkWindow::starRating(1000.0f), full + quarter + empty.repeated(3) + QStringLiteral(" (1.25/5)"));
    EXPECT_EQ(HDRBenchmarkWindow::starRating(14300.0f),
              full.repeated(4) + QStringLiteral("<img src=\":images/Star075.png\">") + QStringLiteral(" (4.75/5)"));
    EXPECT_EQ(HDRBenchmarkWindow::starRating(16000.0f), full.repeated(5) + QStringLiteral(" (5/5)"));

    const struct {
        float points;
        const char *key;
    } keys[] = {{10468.0f, "0592_Benchmark_to12500pts"}, {5234.0f, "0590_Benchmark_to07500pts"},
                {1000.0f, "0584_Benchmark_to01000pts"}, {1000.5f, "0585_Benchmark_to01500pts"},
                {500.0f, "0583_Benchmark_to00500pts"},  {25000.0f, "0595_Benchmark_to25000pts"},
                {25001.0f, "0596_Benchmark_MOREpts"}};
    for (const auto &c : keys)
        EXPECT_EQ(HDRBenchmarkWindow::pointsKey(c.points), QLatin1String(c.key)) << c.points;
}

// Text size 3 gives the font sizes 6 (version, system, phases), 8
// (heading), 7 (result) and 5 (spacers); changing it after the result
// rebuilds the page without handing the keys on again.
TEST_F(BenchmarkWindowTest, TextSizeSetsTheFontSizesOfThePage)
{
    for (const char *name : kKernels)
        MP_setKernelOperator(name, nullptr); // rows without operator are skipped
    HDRBenchmarkWindow &window = build(700.0);
    window.show();
    runPast(window, 25000.0);
    ASSERT_EQ(m_keys.size(), 2);
    window.textSizeComboBox()->setCurrentIndex(3);
    const QString page = window.page();
    for (const char *size : {"<font size=\"6\"><u>", "<font size=\"8\">", "<br/><font size=\"7\"><b>",
                             "<font size=\"5\"><br/></font>"})
        EXPECT_TRUE(page.contains(QLatin1String(size))) << size << "\n" << page.toStdString();
    EXPECT_FALSE(page.contains(QLatin1String("<font size=\"4\">")));
    EXPECT_EQ(m_keys.size(), 2);

    // The video edition names itself in the version and points lines.
    MP_UI_SetVideoEdition(1);
    window.updateResultPage();
    MP_UI_SetVideoEdition(0);
    EXPECT_TRUE(window.page().contains(QLatin1String("CINAVO VERSION_NORMAL - V1.14.03607")));
    EXPECT_TRUE(window.page().contains(QLatin1String(" VERSION_NAME_NEUTRAL CINAVO-Marks")));
    EXPECT_EQ(m_keys.size(), 2);
}

TEST_F(BenchmarkWindowTest, ExitBeforeTheResultCancelsEscapeHandsOnNothing)
{
    for (const char *name : kKernels)
        MP_setKernelOperator(name, nullptr);
    HDRBenchmarkWindow &window = build(100.0);
    window.show();
    window.calcView();
    window.tachoLabel()->stepNeedle();
    EXPECT_GT(window.tachoLabel()->angle(), -120.0f);
    window.exitButton()->click();
    EXPECT_EQ(m_keys, QStringList{QStringLiteral("0582_BenchmarkCancelled")});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.timer(), nullptr);
    EXPECT_EQ(window.tachoLabel()->angle(), -120.0f);

    m_keys.clear();
    window.show();
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(m_keys.isEmpty());

    // After the result the exit button hands on nothing more.
    window.show();
    runPast(window, 25000.0);
    m_keys.clear();
    window.exitButton()->click();
    EXPECT_TRUE(m_keys.isEmpty());
}

// Needle aims for 1000, 100, 10 and 1 ms and moves 7.5 % of the way per
// paint; an operator time of 0 leaves it at rest instead of at infinity.
TEST_F(BenchmarkWindowTest, NeedleFollowsTheOperatorTime)
{
    benchmarkQLabel label;
    const struct {
        float ms;
        float angle;
    } aims[] = {{1000.0f, -96.9f}, {100.0f, -40.1f}, {10.0f, 33.8f}, {1.0f, 110.2f}};
    for (const auto &c : aims) {
        label.resetNeedle();
        label.setFrameMs(c.ms);
        label.stepNeedle();
        EXPECT_NEAR(label.targetAngle(), c.angle, 0.05f) << c.ms;
        EXPECT_NEAR(label.angle(), -120.0f + (c.angle + 120.0f) * 0.075f, 0.01f) << c.ms;
    }
    label.setFrameMs(0.0f);
    label.stepNeedle();
    EXPECT_EQ(label.targetAngle(), -120.0f);
    EXPECT_TRUE(std::isfinite(label.angle()));
    EXPECT_EQ(benchmarkQLabel::needleColour(-120.0f), QColor(255, 0, 0));
    EXPECT_EQ(benchmarkQLabel::needleColour(0.0f), QColor(255, 255, 0));
    EXPECT_EQ(benchmarkQLabel::needleColour(500.0f), QColor(0, 255, 0)); // clamped just below the last stop
}

// A picture narrower than the section's reach: the section is kept inside it
// and never read past its right edge; a lower picture repeats its last row.
TEST_F(BenchmarkWindowTest, NarrowerPictureIsClamped)
{
    for (const char *name : kKernels)
        MP_setKernelOperator(name, nullptr); // the frame shows the filled section as it is
    QImage picture(1000, 500, QImage::Format_RGB888);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 1000; ++x)
            picture.setPixel(x, y, qRgb(x & 255, x >> 8, y == 499 ? 200 : 0));
    HDRBenchmarkWindow &window = build(700.0);
    window.setPicture(picture);
    window.show();
    // Phase 4 aims at column 2304, far past this picture's edge.
    while (window.elapsedMs() < 19000.0)
        window.calcView();
    EXPECT_GT(window.column(), 232.0f);
    const QImage frame = window.tachoLabel()->pixmap().toImage();
    ASSERT_EQ(frame.size(), QSize(768, 768));
    EXPECT_EQ(frame.pixel(767, 0), qRgb(999 & 255, 3, 0));
    EXPECT_EQ(frame.pixel(0, 0), qRgb(232, 0, 0));
    EXPECT_EQ(frame.pixel(10, 700), qRgb(242, 0, 200));
}

// Without its buffers the window still runs: counters, page and gauge go on,
// no operator runs and no frame is shown.
TEST_F(BenchmarkWindowTest, FailedAllocationLeavesAWorkingWindowWithoutFrames)
{
    MP_setAllocRefusal([](std::int64_t) { return true; });
    HDRBenchmarkWindow &window = build(700.0);
    MP_setAllocRefusal(nullptr);
    EXPECT_FALSE(window.hasBuffers());
    window.show();
    runPast(window, 25000.0);
    EXPECT_TRUE(window.tachoLabel()->pixmap().isNull());
    EXPECT_GT(window.phaseCount(1), 0.0f);
    EXPECT_TRUE(window.resultLogged());
    EXPECT_EQ(window.tachoLabel()->frameMs(), 0.0f);
}

} // namespace
