// Worker-thread pool waves and the series jobs that do not need a file series.
#include "model/CAlignmentThread.h"
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "tests/common/TestHome.h"
#include "engine/hdr/MP_imagecodec.h"
#include "engine/hdr/MP_weightbrush.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {
namespace workerjobstest {

// The sizes are set before Allocate, and the picture and the weight map are then filled from one
// random sequence. The standard fixes what std::mt19937 produces, so equal sizes and seeds give
// equal contents on any platform. The preview test needs that for its two identical exposures,
// while the load tests use different seeds so that a load that does nothing is noticed.
std::unique_ptr<CExposure> makeExposure(int w, int h, int pw, int ph, unsigned seed)
{
    auto e = std::make_unique<CExposure>();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    EXPECT_TRUE(e->Allocate());
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h * 3; ++i)
        e->m_pImage[i] = static_cast<unsigned short>(rng());
    for (int i = 0; i < w * h; ++i)
        e->m_pSignedWeightMap[i] = static_cast<short>(rng());
    return e;
}

class WorkerJobs : public testing::Test
{
protected:
    // The settings are global to the program, and tests here change the parallel flag and the
    // compression, so they are reset before and after each test. A failed ASSERT in SetUp makes
    // GoogleTest skip the test body.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { MP_resetSettings(4, 1920, 1080); }
    QString file(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    // GoogleTest builds a new fixture for each test, so each one gets its own folder, which
    // QTemporaryDir deletes along with the fixture. File names repeated between tests therefore
    // don't clash.
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/jobs-XXXXXX")};
};

TEST_F(WorkerJobs, PoolRunsJobsInWavesOfItsLimit)
{
    struct Case {
        int jobs;
        int parallelFlag;
        int limitOverride; // 0: keep the constructor's limit
        QVector<int> waves;
    };
    // 100 jobs under a limit of 64 run as 64 and then 36. A limit of 1 turns three jobs into three
    // waves, an empty pool records no wave at all, and -1 lifts the limit, so five jobs go in one
    // wave.
    const std::vector<Case> cases = {
        {0, 1, 0, {}},
        {100, 1, 0, {64, 36}},
        {3, 0, 0, {1, 1, 1}},
        {5, 1, -1, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.jobs);
        // Set before the pool is built, because the constructor takes its limit from this flag: 64
        // when it is on, 1 when it is off.
        MP_UI_SetParallelJobs(c.parallelFlag);
        CAlignmentThreadPool pool;
        EXPECT_EQ(pool.MaxRunning(), c.parallelFlag ? 64 : 1);
        if (c.limitOverride)
            pool.SetMaxRunning(c.limitOverride);
        // Kind 0 has no work to do, so only the scheduling is measured.
        for (int i = 0; i < c.jobs; ++i)
            pool.AddJob(0);
        pool.Run();
        EXPECT_EQ(pool.WaveSizes(), c.waves);
        for (const CAlignmentThread *job : pool.Jobs())
            EXPECT_TRUE(job->isFinished());
    }
}

TEST_F(WorkerJobs, UnknownKindsDoNothing)
{
    CAlignmentThreadPool pool;
    // An unknown kind must neither count as failed nor touch the job's fields. The 7 set below is
    // a mark that has to survive, and 1.0f is the value m_fEqualityAfter starts with.
    for (int kind : {0, 6, 35, -3}) {
        CAlignmentThread *job = pool.AddJob(kind);
        job->m_iLeft = 7;
        job->m_iWidth = 9;
    }
    pool.Run();
    for (const CAlignmentThread *job : pool.Jobs()) {
        EXPECT_EQ(job->m_iResult, 0);
        EXPECT_EQ(job->m_iLeft, 7);
        EXPECT_EQ(job->m_fEqualityAfter, 1.0f);
    }
}

TEST_F(WorkerJobs, SearchRectanglesStartFromTheFullImageOnlyForShiftRotateZoomAndStack)
{
    // Without a reference bitmap every search ends at once; what matters is
    // the rectangle the job leaves behind.
    struct Case {
        int kind;
        bool reset;
    };
    const std::vector<Case> cases = {{eJOB_ALIGN_SCROLL, true}, {eJOB_ALIGN_ROTATE, true}, {eJOB_ALIGN_ZOOM, true},
                                     {eJOB_ALIGN_STACK, true},  {eJOB_ALIGN_DETAIL, false}, {eJOB_ALIGN_MIKRO, false}};
    std::vector<unsigned short> a(32 * 16 * 3, 1000), b(32 * 16 * 3, 2000);
    CAlignmentThreadPool pool;
    for (const Case &c : cases) {
        CAlignmentThread *job = pool.AddJob(c.kind);
        job->m_pImage1 = a.data();
        job->m_pImage2 = b.data();
        job->m_iWidth = 32;
        job->m_iHeight = 16;
        // Each of these edges differs from the full rectangle 0, 0, 32, 16, so both a reset and a
        // missing reset show up.
        job->m_iLeft = 5;
        job->m_iTop = 6;
        job->m_iRight = 7;
        job->m_iBottom = 8;
    }
    pool.Run();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        const CAlignmentThread *job = pool.Jobs()[int(i)];
        EXPECT_NE(job->m_iResult, 0) << "no reference: the search must refuse";
        if (cases[i].reset)
            EXPECT_EQ((std::vector<int>{job->m_iLeft, job->m_iTop, job->m_iRight, job->m_iBottom}),
                      (std::vector<int>{0, 0, 32, 16}));
        else
            EXPECT_EQ((std::vector<int>{job->m_iLeft, job->m_iTop, job->m_iRight, job->m_iBottom}),
                      (std::vector<int>{5, 6, 7, 8}));
    }
}

TEST_F(WorkerJobs, BuildAndRebuildPreviewGiveTheScaledFullImage)
{
    // Equal seeds give both exposures the same source, so one expected result, scaled from the
    // first, serves for both job kinds.
    auto a = makeExposure(40, 30, 20, 15, 1);
    auto b = makeExposure(40, 30, 20, 15, 1);
    CAlignmentThreadPool pool;
    pool.AddJob(eJOB_BUILD_PREVIEW)->m_pExposure = a.get();
    pool.AddJob(eJOB_REBUILD_PREVIEW)->m_pExposure = b.get();
    pool.Run();
    std::vector<unsigned short> expected(20 * 15 * 3);
    ASSERT_EQ(MP_scaleRGB48(20, 15, 20, 40, 30, 0, 0, 40, 30, a->m_pImage, expected.data()), 0);
    std::vector<short> expectedMap(20 * 15);
    ASSERT_EQ(MP_scaleWeightmap(20, 15, 20, 40, 30, 0, 0, 40, 30, a->m_pSignedWeightMap, expectedMap.data()), 0);
    for (const CExposure *e : {a.get(), b.get()}) {
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), e->m_pPreviewImage));
        EXPECT_TRUE(std::equal(expectedMap.begin(), expectedMap.end(), e->m_pPreviewSignedWeightMap));
    }
}

TEST_F(WorkerJobs, ExposureDataRoundTripsExactlyAndLeavesThePictureInMemoryUnchanged)
{
    for (int compression : {1, 0}) {
        SCOPED_TRACE(compression);
        MP_UI_SetProjectDataCompression(compression);
        auto saved = makeExposure(37, 23, 10, 6, 7);
        // Copies taken before saving. The picture is compared twice: with the buffer that was
        // saved, in case the save altered it, and with what was loaded.
        const std::vector<unsigned short> image(saved->m_pImage, saved->m_pImage + 37 * 23 * 3);
        const std::vector<short> map(saved->m_pSignedWeightMap, saved->m_pSignedWeightMap + 37 * 23);
        {
            // This block ends the save pool before the load starts. The second pass of the loop
            // writes over the same two files with compression off.
            CAlignmentThreadPool pool;
            CAlignmentThread *job = pool.AddJob(eJOB_SAVE_EXPOSURE_DATA);
            job->m_pExposure = saved.get();
            job->m_strColorFile = file("CMap0000.dat");
            job->m_strWeightFile = file("MWMap0000.dat");
            pool.Run();
            EXPECT_EQ(job->m_iResult, 0);
        }
        EXPECT_TRUE(std::equal(image.begin(), image.end(), saved->m_pImage));

        // Seed 99 fills the target with other data, so equality below can only come from the
        // files.
        auto loaded = makeExposure(37, 23, 10, 6, 99);
        CAlignmentThreadPool pool;
        CAlignmentThread *job = pool.AddJob(eJOB_LOAD_EXPOSURE_DATA);
        job->m_pExposure = loaded.get();
        job->m_strColorFile = file("CMap0000.dat");
        job->m_strWeightFile = file("MWMap0000.dat");
        pool.Run();
        EXPECT_EQ(job->m_iResult, 0);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), loaded->m_pImage));
        EXPECT_TRUE(std::equal(map.begin(), map.end(), loaded->m_pSignedWeightMap));
    }
}

TEST_F(WorkerJobs, SyntheticExposureDataIsOnlyItsWeightMap)
{
    auto e = makeExposure(16, 8, 8, 4, 3);
    e->Synthetic = true;
    CAlignmentThreadPool pool;
    CAlignmentThread *save = pool.AddJob(eJOB_SAVE_EXPOSURE_DATA);
    save->m_pExposure = e.get();
    save->m_strColorFile = file("CMap0000.dat");
    save->m_strWeightFile = file("MWMap0000.dat");
    pool.Run();
    EXPECT_EQ(save->m_iResult, 0);
    EXPECT_FALSE(QFile::exists(file("CMap0000.dat")));
    EXPECT_TRUE(QFile::exists(file("MWMap0000.dat")));

    // Reading it back needs only the weight-map file; the colour data stays.
    auto back = makeExposure(16, 8, 8, 4, 4);
    back->Synthetic = true;
    // The colour file named below doesn't exist, but for a synthetic exposure the load still has
    // to return 0 and leave these values alone. For an ordinary exposure, missing files give 1, as
    // the next test expects.
    const std::vector<unsigned short> before(back->m_pImage, back->m_pImage + 16 * 8 * 3);
    CAlignmentThreadPool loadPool;
    CAlignmentThread *load = loadPool.AddJob(eJOB_LOAD_EXPOSURE_DATA);
    load->m_pExposure = back.get();
    load->m_strColorFile = file("CMap0000.dat");
    load->m_strWeightFile = file("MWMap0000.dat");
    loadPool.Run();
    EXPECT_EQ(load->m_iResult, 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), back->m_pImage));
    EXPECT_TRUE(std::equal(e->m_pSignedWeightMap, e->m_pSignedWeightMap + 16 * 8, back->m_pSignedWeightMap));
}

TEST_F(WorkerJobs, DataFileFailuresAreFlagged)
{
    auto e = makeExposure(16, 8, 8, 4, 5);
    // The three failing jobs share one pool, so one failure must not stop the others or hide their
    // results. The folder is never created, hence opening a file in it for writing fails.
    CAlignmentThreadPool pool;
    CAlignmentThread *save = pool.AddJob(eJOB_SAVE_EXPOSURE_DATA);
    save->m_pExposure = e.get();
    save->m_strColorFile = file("missing folder/CMap0000.dat");
    save->m_strWeightFile = file("missing folder/MWMap0000.dat");
    CAlignmentThread *load = pool.AddJob(eJOB_LOAD_EXPOSURE_DATA);
    auto other = makeExposure(16, 8, 8, 4, 6);
    load->m_pExposure = other.get();
    load->m_strColorFile = file("nothing.dat");
    load->m_strWeightFile = file("nothing either.dat");
    CAlignmentThread *part = pool.AddJob(eJOB_WRITE_PART);
    part->m_pBuffer = reinterpret_cast<unsigned char *>(e->m_pImage);
    part->m_iPartSize = 10;
    part->m_strFile = file("missing folder/part");
    pool.Run();
    EXPECT_EQ(save->m_iResult, 1);
    EXPECT_EQ(load->m_iResult, 1);
    EXPECT_EQ(part->m_iResult, 1);
    // Seed 6 left non-zero weights here, so a map of zeros shows that the failed load cleared it.
    EXPECT_TRUE(std::all_of(other->m_pSignedWeightMap, other->m_pSignedWeightMap + 16 * 8,
                            [](short v) { return v == 0; }))
        << "an unreadable weight map must not stay half filled";
}

TEST_F(WorkerJobs, DataBufferJobsWriteAndReadABlock)
{
    std::vector<unsigned char> block(3 * 5 * 4);
    // The product wraps at 256: i = 37 gives 259 and is stored as 3. As 7 and 256 share no factor,
    // all 60 bytes differ, and a shifted or reordered block is noticed.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(i * 7);
    std::vector<unsigned char> back(block.size(), 0);
    {
        CAlignmentThreadPool pool;
        CAlignmentThread *save = pool.AddJob(eJOB_SAVE_DATA_BUFFER);
        save->m_pBuffer = block.data();
        save->m_iWidth = 3;
        save->m_iHeight = 5;
        save->m_iBytesPerElement = 4;
        save->m_strFile = file("Block.dat");
        pool.Run();
        EXPECT_EQ(save->m_iResult, 0);
    }
    CAlignmentThreadPool pool;
    CAlignmentThread *load = pool.AddJob(eJOB_LOAD_DATA_BUFFER);
    load->m_pBuffer = back.data();
    load->m_iWidth = 3;
    load->m_iHeight = 5;
    load->m_iBytesPerElement = 4;
    load->m_strFile = file("Block.dat");
    pool.Run();
    EXPECT_EQ(back, block);
}

TEST_F(WorkerJobs, TransformJobsChangeTheirOwnExposure)
{
    auto rotated = makeExposure(40, 30, 20, 15, 8);
    auto cropped = makeExposure(40, 30, 20, 15, 9);
    // Read before the run, because the crop changes the picture. Index (5 * 40 + 4) * 3 = 612 is
    // the first channel of pixel (4, 5), which has to become pixel (0, 0).
    const unsigned short corner = cropped->m_pImage[(5 * 40 + 4) * 3];
    CAlignmentThreadPool pool;
    pool.AddJob(eJOB_ROTATE_LEFT)->m_pExposure = rotated.get();
    CAlignmentThread *crop = pool.AddJob(eJOB_CROP_AND_PREVIEW);
    crop->m_pExposure = cropped.get();
    // Right and bottom are exclusive: 24 - 4 = 20 columns and 25 - 5 = 20 rows remain.
    crop->m_iLeft = 4;
    crop->m_iTop = 5;
    crop->m_iRight = 24;
    crop->m_iBottom = 25;
    pool.Run();
    EXPECT_EQ(rotated->m_iWidth, 30);
    EXPECT_EQ(rotated->m_iHeight, 40);
    EXPECT_EQ(cropped->m_iWidth, 20);
    EXPECT_EQ(cropped->m_iHeight, 20);
    EXPECT_EQ(cropped->m_pImage[0], corner);
}

} // namespace workerjobstest
} // namespace
