// The main window develops its series with a confirmed RAW adjust record,
// never at the same time as a preview calculation.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "model/rawadjust/RawAdjustChain.h"

#include <QMutex>
#include <QSignalSpy>
#include <QThread>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace rawadjustdeveloptest {

using D = SRawModuleData;

CExposure *greyExposure(int w, int h, unsigned short grey)
{
    auto *e = new CExposure;
    // Allocate() takes no sizes, so the picture and preview dimensions have to be set before it.
    // The preview has half of each side: 64 x 48 gives 32 x 24.
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(w / 2) * (h / 2) * 3, grey);
    e->AvgLuminance = 0.3f;
    e->m_strFileName = QStringLiteral("roh.dng");
    return e;
}

struct Run {
    std::string kernel;
    int step;
    bool guiThread;
};
// Guards g_runs, because the recorder is called from the preview's thread and from the GUI thread.
QMutex g_mutex;
std::vector<Run> g_runs;

// Records every step; the preview's step (no progress) takes a while.
int slowRecorder(OpenCLManager *, const char *name, int, unsigned int, unsigned short *, unsigned short *,
                 unsigned int, unsigned int, MP_Params *, int step, float, float, bool, bool)
{
    // The delay makes a wrong order visible: a development that did not wait would be recorded
    // during these 200 ms, ahead of the preview. The lock is taken after the sleep, since holding
    // it meanwhile would itself force the order.
    if (step < 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const QMutexLocker lock(&g_mutex);
    g_runs.push_back({name, step, QThread::currentThread() == qApp->thread()});
    return 0;
}

class RawAdjustDevelop : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // Runner and list are global, so both are put back before the next test.
        SetRawAdjustKernelRunner(nullptr);
        g_runs.clear();
        MainWindowTest::TearDown();
    }
    static D evRecord()
    {
        D r = RawAdjustNeutralData();
        r.Set(D::eEXPOSE_EV, 0.55f); // +1 EV
        return r;
    }
};

TEST_F(RawAdjustDevelop, ConfirmedRecordDevelopsTheSeries)
{
    HDRMainWindow &w = build();
    EXPECT_EQ(w.applyRawModuleData(evRecord()), -2) << "no series, nothing to develop";
    auto *series = new CExposureSeries;
    series->AppendExposure(greyExposure(64, 48, 8000));
    series->UpdateMaster();
    ASSERT_TRUE(series->IExposure::Allocate());
    w.setExposureSeries(series);
    ASSERT_EQ(w.applyRawModuleData(evRecord()), 0);
    CExposure *e = series->Exposure(0);
    // One EV more brightens the grey of 8000, so any larger value proves that the image itself was
    // developed.
    EXPECT_GT(e->m_pImage[0], 8000);
    EXPECT_EQ(e->m_pPreviewImage[0], e->m_pImage[0]) << "the preview is made again from the developed image";
}

TEST_F(RawAdjustDevelop, RunningPreviewEndsBeforeTheDevelopmentStarts)
{
    HDRMainWindow &w = build();
    auto *series = new CExposureSeries;
    series->AppendExposure(greyExposure(32, 24, 8000));
    series->UpdateMaster();
    ASSERT_TRUE(series->IExposure::Allocate());
    w.setExposureSeries(series);
    SetRawAdjustKernelRunner(&slowRecorder);

    // Declared before the calculation that works on them, so the buffers are destroyed after it.
    std::vector<std::uint16_t> src(32 * 24 * 3, 5000), dst(32 * 24 * 3, 0);
    CRawModuleCalculation preview;
    QSignalSpy done(&preview, &CRawModuleCalculation::SigUpdate);
    SRawModuleCalcRequest request;
    request.m_Source.Set(src.data(), QSize(32, 24));
    request.m_Result.Set(dst.data(), QSize(32, 24));
    request.m_Data = evRecord();
    ASSERT_TRUE(preview.StartCalculation(request));

    // Called while the preview is still in its delay, this has to wait for that run and then
    // develop on the GUI thread.
    ASSERT_EQ(w.applyRawModuleData(evRecord()), 0);
    // ASSERT, because the following lines index both runs.
    ASSERT_EQ(g_runs.size(), 2u);
    EXPECT_EQ(g_runs[0].step, -1) << "the preview's run ended first";
    EXPECT_FALSE(g_runs[0].guiThread);
    EXPECT_EQ(g_runs[1].step, 22);
    EXPECT_TRUE(g_runs[1].guiThread);
    EXPECT_FALSE(CRawModuleDevelopmentGuard::IsHeld());
    // The signal may already have been counted, and wait() reports only a new one, so the count is
    // looked at first.
    ASSERT_TRUE(done.count() > 0 || done.wait(5000));
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);
}

} // namespace rawadjustdeveloptest
} // namespace
