// The RAW adjust calculation thread: one run at a time, a change during a
// run waits for the next pass, empty requests still end the busy state, and
// the thumbnail size rule.
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "tests/model/rawadjust/RawAdjustTestSeries.h"
#include "model/rawadjust/CRawModuleCalcThread.h"
#include "model/rawadjust/RawAdjustChain.h"

#include "engine/settings/MP_limits.h"
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {
namespace rawcalcthreadtest {

using D = SRawModuleData;

// Counted on the calculation thread and read by the test's thread, hence atomic.
std::atomic<int> g_runs{0};

// A slow stand-in operator: the run lasts long enough to ask for another.
int slowRunner(OpenCLManager *, const char *, int width, unsigned int height, unsigned short *, unsigned short *dst,
               unsigned int, unsigned int, MP_Params *, int, float, float, bool, bool)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    for (std::size_t i = 0; i < std::size_t(width) * height * 3; ++i)
        dst[i] = 4000;
    // Raised after the pixels are written, so a counted run has also filled its result.
    ++g_runs;
    return 0;
}

// Replaces the operator by the slow one and plays the dialog's busy state with m_busy and two
// counters, so a test can see whether every start was paired with an end.
class RawModuleCalcThread : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        g_runs = 0;
        SetRawAdjustKernelRunner(&slowRunner);
        // The first hook asks to enter the busy state and refuses with false when it is taken; the
        // second leaves it. Both capture this, so TearDown has to remove them before the fixture
        // goes away.
        SetRawModuleBusyHooks({[this] {
                                   if (m_busy)
                                       return false;
                                   m_busy = true;
                                   ++m_enters;
                                   return true;
                               },
                               [this] {
                                   m_busy = false;
                                   ++m_leaves;
                               }});
    }
    void TearDown() override
    {
        SetRawModuleBusyHooks({});
        SetRawAdjustKernelRunner(nullptr);
    }
    // The request points at the caller's arrays, and the run writes its result there, so both
    // vectors must live until the run has ended. The exposure value differs from neutral, because
    // a neutral record would call no operator and count no run.
    SRawModuleCalcRequest request(std::vector<std::uint16_t> &src, std::vector<std::uint16_t> &dst, int w, int h)
    {
        SRawModuleCalcRequest r;
        r.m_Source.Set(src.data(), QSize(w, h));
        r.m_Result.Set(dst.data(), QSize(w, h));
        r.m_SeriesSize = QSize(w, h);
        r.m_Data = RawAdjustNeutralData();
        r.m_Data.Set(D::eEXPOSE_EV, 0.6f);
        return r;
    }
    bool m_busy = false;
    int m_enters = 0, m_leaves = 0;
};

// One side within the limit is enough to keep the size: 100 x 400 stays although 400 is far above
// 120. Above both limits the result may exceed 160 x 120 by up to two pixels a side.
TEST(RawModuleThumbnailSize, ShrinksToAbout160By120)
{
    EXPECT_EQ(CRawModuleCalculation::ThumbnailSize(160, 90), QSize(160, 90));
    EXPECT_EQ(CRawModuleCalculation::ThumbnailSize(100, 400), QSize(100, 400));
    const QSize s = CRawModuleCalculation::ThumbnailSize(1600, 1200);
    EXPECT_GE(s.width(), 160);
    EXPECT_LE(s.width(), 162);
    EXPECT_GE(s.height(), 120);
    EXPECT_LE(s.height(), 122);
}

// The preview reads the exposure's own full picture and writes elsewhere, so the exposure is not
// altered. The thumbnail may work in place because its array is a reduced copy; the 7000 in it was
// filled into the preview picture alone.
TEST(RawModuleRequests, PreviewAtFullSizeThumbnailOnAReducedCopy)
{
    CExposureSeries series;
    CExposure *e = rawadjusttest::AppendExposure(series, 2000, 1500, 1600, 1200);
    ASSERT_NE(e, nullptr);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + 1600 * 1200 * 3, std::uint16_t(7000));
    const D data = RawAdjustNeutralData();

    const SRawModuleCalcRequest preview = RawModulePreviewRequest(&series, 0, data);
    EXPECT_EQ(preview.m_Source.m_pData, e->m_pImage);
    EXPECT_EQ(preview.m_Result.m_Size, QSize(2000, 1500));
    EXPECT_NE(preview.m_Result.m_pData, e->m_pImage);

    const SRawModuleCalcRequest thumb = RawModuleThumbnailRequest(&series, 0, data);
    EXPECT_EQ(thumb.m_Source.m_pData, thumb.m_Result.m_pData) << "the thumbnail works in place";
    EXPECT_NEAR(thumb.m_Result.m_Size.width(), 160, 2);
    EXPECT_NEAR(thumb.m_Result.m_Size.height(), 120, 2);
    EXPECT_EQ(thumb.m_Result.m_pData[0], 7000);

    // The series holds one exposure, so -1 and 1 are the first indexes outside it. They give a
    // request without arrays, which the thread has to cope with in the next test.
    for (int index : {-1, 1}) {
        EXPECT_FALSE(RawModulePreviewRequest(&series, index, data).m_Source.IsValid()) << index;
        EXPECT_FALSE(RawModuleThumbnailRequest(&series, index, data).m_Source.IsValid()) << index;
    }
    EXPECT_FALSE(RawModulePreviewRequest(nullptr, 0, data).m_Source.IsValid());
}

// A thread starts even though there is nothing to compute, because its end is what leaves the busy
// state and reports back. Without that the dialog would stay busy.
TEST_F(RawModuleCalcThread, RequestWithoutArraysRunsNothingAndEndsBusy)
{
    CRawModuleCalculation picture;
    QSignalSpy updates(&picture, &CRawModuleCalculation::SigUpdate);
    picture.Update(true, [] { return SRawModuleCalcRequest(); });
    EXPECT_TRUE(picture.IsThreadStarted());
    // wait() runs the event loop, which the report from the thread needs to be delivered. By the
    // time it arrives the global thread pointer is already cleared.
    ASSERT_TRUE(updates.wait(5000));
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 4u);
    EXPECT_EQ(g_runs, 0);
    EXPECT_FALSE(m_busy);
    EXPECT_EQ(m_leaves, 1);
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);
    EXPECT_FALSE(picture.IsCalculating());
}

// Two pictures share the one thread. The second request is remembered, not built, and starts on a
// later pass.
TEST_F(RawModuleCalcThread, OneRunAtATimeAndAChangeWaitsForTheNextPass)
{
    std::vector<std::uint16_t> src(40 * 30 * 3, 2000), previewOut(40 * 30 * 3, 0), thumbOut(40 * 30 * 3, 0);
    CRawModuleCalculation preview, thumbnail;
    QSignalSpy previewDone(&preview, &CRawModuleCalculation::SigUpdate);
    QSignalSpy thumbDone(&thumbnail, &CRawModuleCalculation::SigUpdate);
    int built = 0;
    preview.Update(true, [&] { return request(src, previewOut, 40, 30); });
    ASSERT_NE(g_RawModuleCalcThread, nullptr);
    // The builder is called when a run can really start, so a waiting picture is computed from the
    // data of that moment and not from those of the first request.
    thumbnail.Update(true, [&] {
        ++built;
        return request(src, thumbOut, 40, 30);
    });
    EXPECT_EQ(built, 0); // no second thread while the first runs
    // Waiting counts as calculating, though no thread has been started for this picture yet.
    EXPECT_TRUE(thumbnail.IsCalculating());
    EXPECT_FALSE(thumbnail.IsThreadStarted());

    ASSERT_TRUE(previewDone.wait(5000));
    EXPECT_EQ(previewOut[0], 4000);
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);
    // The update pass that the end triggers starts the pending thumbnail.
    thumbnail.Update(false, [&] {
        ++built;
        return request(src, thumbOut, 40, 30);
    });
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(thumbDone.wait(5000));
    EXPECT_EQ(thumbOut[0], 4000);
    EXPECT_EQ(g_runs, 2);
    // Two runs, two entries and two exits: the busy state is entered anew for each run.
    EXPECT_EQ(m_enters, 2);
    EXPECT_EQ(m_leaves, 2);
}

TEST_F(RawModuleCalcThread, BusyDialogRefusesAStart)
{
    // With the flag already set the enter hook returns false, and StartCalculation must give up
    // without leaving a thread behind.
    m_busy = true; // a colour pick holds the dialog
    CRawModuleCalculation picture;
    std::vector<std::uint16_t> src(12, 1), dst(12, 0);
    EXPECT_FALSE(picture.StartCalculation(request(src, dst, 2, 2)));
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);
}

} // namespace rawcalcthreadtest
} // namespace
