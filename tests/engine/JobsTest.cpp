#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace jobs_test {

std::atomic<int> g_calls{0};
void countCall(TaskFuncParams) { ++g_calls; }

// Every row a band covers is counted; a row counted twice or never shows a
// band split or a lost task.
void countRows(TaskFuncParams job)
{
    auto *rows = static_cast<std::atomic<int> *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        ++rows[y];
}

std::atomic<bool> g_release{false};
void waitForRelease(TaskFuncParams job)
{
    while (!g_release.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    static_cast<std::atomic<int> *>(job.shared)[job.index] = job.ystart;
}

struct StopFlagGuard {
    StopFlagGuard() { MP_UI_SetStopFlag(0); }
    ~StopFlagGuard() { MP_UI_SetStopFlag(0); }
};


TEST(JobsBandSplit, EveryRowIsProcessedExactlyOnce)
{
    StopFlagGuard guard;
    struct Case {
        int height, bands, emptyBands;
    };
    const Case cases[] = {{10, 64, 54}, {1000, 7, 0}, {1, 1, 0}, {3, 4, 1}, {32767, 64, 0}};
    for (const Case &c : cases) {
        std::vector<std::atomic<int>> rows(c.height);
        TaskFuncParams job{};
        job.shared = rows.data();
        int empty = 0;
        for (int i = 1; i <= c.bands; ++i) {
            job.ystart = i == 1 ? 0 : job.yend;
            job.yend = MP_getBandEnd(i, c.height, c.bands);
            empty += job.yend == job.ystart;
            runWorkerTask(countRows, &job);
        }
        waitWorkerTasks();
        EXPECT_EQ(empty, c.emptyBands) << c.height << " rows in " << c.bands << " bands";
        EXPECT_EQ(job.yend, c.height);
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(rows[y].load(), 1) << "row " << y << " of " << c.height << ", " << c.bands << " bands";
    }
}

TEST(JobsRunner, TasksGetTheRecordAsItWasWhenStarted)
{
    StopFlagGuard guard;
    constexpr int kTasks = 40;
    std::atomic<int> seen[kTasks];
    for (auto &s : seen)
        s = -1;
    g_release = false;
    TaskFuncParams job{};
    job.shared = seen;
    // The tasks wait until all are started: each must still see its own values.
    for (int i = 0; i < kTasks; ++i) {
        job.index = i;
        job.ystart = 100 + i;
        runWorkerTask(waitForRelease, &job);
    }
    job.index = 0;
    job.ystart = -7;
    g_release = true;
    waitWorkerTasks();
    for (int i = 0; i < kTasks; ++i)
        EXPECT_EQ(seen[i].load(), 100 + i) << "task " << i;
}

TEST(JobsRunner, StopFlagStartsNothing)
{
    StopFlagGuard guard;
    g_calls = 0;
    TaskFuncParams job{};
    MP_UI_SetStopFlag(1);
    runWorkerTask(countCall, &job);
    runWorkerTaskInGroup(countCall, &job, 9);
    EXPECT_EQ(MP_getJobGroupSize(0), 0);
    EXPECT_EQ(MP_getJobGroupSize(9), 0);
    waitWorkerTasks();
    waitWorkerTaskGroup(9);
    EXPECT_EQ(g_calls.load(), 0);
}

TEST(JobsRunner, GroupGrowsBeyondInPlaceStorageAndKeepsCapacity)
{
    StopFlagGuard guard;
    EXPECT_EQ(MP_getJobGroupCapacity(17), 256); // no other test uses this group
    for (int group : {0, 17}) {
        g_calls = 0;
        TaskFuncParams job{};
        for (int i = 0; i < 300; ++i)
            runWorkerTaskInGroup(countCall, &job, group);
        EXPECT_EQ(MP_getJobGroupSize(group), 300);
        EXPECT_EQ(MP_getJobGroupCapacity(group), 512);
        finishWorkerTaskGroup(group);
        EXPECT_EQ(g_calls.load(), 300);
        EXPECT_EQ(MP_getJobGroupSize(group), 0);
        EXPECT_EQ(MP_getJobGroupCapacity(group), 512);
    }
}

TEST(JobsRunner, GroupsAreWaitedForSeparately)
{
    StopFlagGuard guard;
    std::atomic<int> seen[1] = {-1};
    TaskFuncParams job{};
    job.shared = seen;
    job.ystart = 5;
    g_release = false;
    runWorkerTaskInGroup(waitForRelease, &job, 3);
    g_calls = 0;
    runWorkerTask(countCall, &job);
    waitWorkerTasks(); // must not wait for the blocked task of group 3
    EXPECT_EQ(g_calls.load(), 1);
    EXPECT_EQ(MP_getJobGroupSize(3), 1);
    EXPECT_EQ(seen[0].load(), -1);
    g_release = true;
    waitWorkerTaskGroup(3);
    EXPECT_EQ(seen[0].load(), 5);
    EXPECT_EQ(MP_getJobGroupSize(3), 0);
}

TEST(JobsRunner, InvalidGroupRunsTheTaskInTheCallingThreadAndWaitIgnoresIt)
{
    StopFlagGuard guard;
    g_calls = 0;
    TaskFuncParams job{};
    testing::internal::CaptureStdout();
    runWorkerTaskInGroup(countCall, &job, MP_JOB_GROUPS);
    runWorkerTaskInGroup(countCall, &job, -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_calls.load(), 2); // done before the call returned
    EXPECT_NE(out.find("invalid job group 64"), std::string::npos);
    waitWorkerTaskGroup(MP_JOB_GROUPS);
    waitWorkerTaskGroup(-1);
    runWorkerTask(nullptr, &job);
    runWorkerTask(countCall, nullptr);
    EXPECT_EQ(MP_getJobGroupSize(0), 0);
}

// A band pass: every row once, each band with the index, rows and count of
// the band rule, the first band on the calling thread, the others started
// before it runs (a first band that waits for them must not hang). Which
// thread runs the other bands is the pool's choice: a wait on a band the pool
// has not started yet runs it on the waiting thread.
struct SBandSeen {
    std::atomic<int> rows[1000];
    std::atomic<int> index[64];
    std::atomic<bool> ranOnCaller[64];
    std::atomic<int> count{0};
    std::atomic<int> onCaller{0};
    std::atomic<int> started{0};
    std::atomic<int> expected{0};
    std::thread::id caller;
};

void recordBand(TaskFuncParams job)
{
    auto &seen = *static_cast<SBandSeen *>(job.shared);
    ++seen.started;
    if (std::this_thread::get_id() == seen.caller) {
        seen.ranOnCaller[job.index] = true;
        ++seen.onCaller;
        // The pool's bands were handed out before this one: they all start.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seen.started.load() < seen.expected.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    for (int y = job.ystart; y < job.yend; ++y)
        ++seen.rows[y];
    seen.index[job.index] = job.ystart;
    seen.count = job.count;
}

TEST(JobsRunBands, EveryRowOnceInTheBandsOfTheRuleTheFirstOnTheCaller)
{
    StopFlagGuard guard;
    struct Case {
        int extent, bands, nonEmpty;
    };
    // Fewer pool threads than bands keep the test honest about the order.
    const int poolThreads = QThreadPool::globalInstance()->maxThreadCount();
    const Case cases[] = {{1000, 8, 8}, {10, 64, 10}, {3, 4, 3}, {1, 1, 1}, {999, 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.extent << " rows in " << c.bands << " bands");
        auto seen = std::make_unique<SBandSeen>();
        for (auto &r : seen->rows)
            r = 0;
        for (auto &i : seen->index)
            i = -1;
        for (auto &b : seen->ranOnCaller)
            b = false;
        seen->caller = std::this_thread::get_id();
        // Only when the pool can run all the other bands at once does the
        // caller's band wait for them; otherwise the caller may run some of
        // them itself while it waits.
        seen->expected = c.nonEmpty <= poolThreads + 1 ? c.nonEmpty : 0;
        TaskFuncParams job{};
        job.shared = seen.get();
        MP_runBands(recordBand, job, c.extent, c.bands);
        EXPECT_EQ(MP_getJobGroupSize(0), 0);
        if (seen->expected.load() > 0)
            EXPECT_EQ(seen->onCaller.load(), 1);
        else
            EXPECT_GE(seen->onCaller.load(), 1);
        EXPECT_EQ(seen->started.load(), c.nonEmpty);
        EXPECT_EQ(seen->count.load(), c.bands);
        for (int y = 0; y < c.extent; ++y)
            ASSERT_EQ(seen->rows[y].load(), 1) << "row " << y;
        int start = 0;
        bool firstSeen = false;
        for (int i = 1; i <= c.bands; ++i) {
            const int end = i == c.bands ? c.extent : MP_getBandEnd(i, c.extent, c.bands);
            if (end > start) {
                EXPECT_EQ(seen->index[i - 1].load(), start) << "band " << i - 1;
                if (!firstSeen) {
                    EXPECT_TRUE(seen->ranOnCaller[i - 1].load()) << "first band " << i - 1 << " not on the caller";
                }
                firstSeen = true;
            } else
                EXPECT_EQ(seen->index[i - 1].load(), -1) << "empty band " << i - 1 << " started";
            start = std::max(start, end);
        }
    }
    // A set stop flag starts no band, the caller's included.
    auto seen = std::make_unique<SBandSeen>();
    seen->caller = std::this_thread::get_id();
    TaskFuncParams job{};
    job.shared = seen.get();
    MP_UI_SetStopFlag(1);
    MP_runBands(recordBand, job, 100, 4);
    EXPECT_EQ(seen->started.load(), 0);
}

// --- pieces handed out to a fixed number of workers -------------------------------

std::vector<float> g_reports;
void recordReport(int, float value) { g_reports.push_back(value); }

struct ProgressGuard {
    ProgressGuard()
    {
        g_reports.clear();
        MP_setProgressCallback(recordReport);
    }
    ~ProgressGuard() { MP_setProgressCallback(nullptr); }
};

void doNothing(TaskFuncParams) {}

TEST(JobsPieces, EveryRowOnceAndTheReportsOfTheWaveRunner)
{
    StopFlagGuard guard;
    ProgressGuard progress;
    struct Case {
        int extent, bands, waves, stride;
        float share;
    };
    const Case cases[] = {{4000, 8, 7, 1, 1.0f}, {200, 1, 3, 1, 0.7f}, {10, 64, 1, 1, 1.0f}, {5, 2, 9, 1, 1.0f},
                          {1, 1, 1, 1, 1.0f},    {1000, 3, 40, 4, 0.5f}, {32767, 64, 8, 1, 1.0f}, {0, 4, 2, 1, 1.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.extent << " rows, " << c.bands << " bands, " << c.waves << " waves");
        TaskFuncParams job{};
        MP_runBandWaves(doNothing, job, c.extent, c.bands, c.waves, true, c.stride, c.share);
        const std::vector<float> expected = g_reports;
        g_reports.clear();

        std::vector<std::atomic<int>> rows(std::size_t(c.extent));
        job.shared = rows.data();
        MP_runRowPieces(countRows, job, c.extent, c.bands, c.waves, true, c.stride, c.share);
        for (int y = 0; y < c.extent; ++y)
            ASSERT_EQ(rows[std::size_t(y)].load(), 1) << "row " << y;
        EXPECT_EQ(g_reports, expected);
        g_reports.clear();
    }
}

// The pieces one worker is handed, in order: the full size while much is
// left, then smaller ones, so that at the end the workers run out of rows
// within a small piece of each other; a piece never crosses a wave's end.
std::mutex g_pieceMutex;
std::vector<std::pair<int, int>> g_pieces;
void recordPiece(TaskFuncParams job)
{
    std::lock_guard<std::mutex> lock(g_pieceMutex);
    g_pieces.emplace_back(job.ystart, job.yend);
}

TEST(JobsPieces, PiecesShrinkTowardsTheEndAndStayInsideTheirWave)
{
    StopFlagGuard guard;
    g_pieces.clear();
    TaskFuncParams job{};
    MP_runRowPieces(recordPiece, job, 1600, 1, 3); // pieces of 100 rows, waves end at 533, 1066, 1600
    ASSERT_FALSE(g_pieces.empty());
    EXPECT_EQ(g_pieces.front(), std::make_pair(0, 100));
    EXPECT_EQ(g_pieces.back().second, 1600);
    int at = 0;
    int longest = 0;
    for (const auto &[start, end] : g_pieces) {
        ASSERT_EQ(start, at);
        ASSERT_GT(end, start);
        EXPECT_LE(end - start, 100);
        for (int waveEnd : {533, 1066})
            EXPECT_FALSE(start < waveEnd && end > waveEnd) << start << ".." << end;
        if (start >= 1500)
            longest = std::max(longest, end - start);
        at = end;
    }
    EXPECT_LE(longest, 50) << "the last hundred rows still go out in whole pieces";
    EXPECT_LE(g_pieces.back().second - g_pieces.back().first, 3);
}

// Workers in flight at once and the worker numbers they run under: a number
// is never in use twice at the same time, so it can index per-worker state.
struct Occupancy {
    std::atomic<int> running{0}, most{0};
    std::atomic<int> inUse[64] = {};
    std::atomic<bool> clash{false};
    std::mutex mutex;
    std::set<int> numbers;
    int count = 0;
};

void occupy(TaskFuncParams job)
{
    auto *o = static_cast<Occupancy *>(job.shared);
    if (o->inUse[job.index].fetch_add(1) != 0)
        o->clash = true;
    const int now = ++o->running;
    int most = o->most.load();
    while (now > most && !o->most.compare_exchange_weak(most, now)) {
    }
    {
        std::lock_guard<std::mutex> lock(o->mutex);
        o->numbers.insert(job.index);
        o->count = job.count;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    --o->running;
    --o->inUse[job.index];
}

TEST(JobsPieces, AtMostBandsWorkersEachWithItsOwnNumber)
{
    StopFlagGuard guard;
    for (int bands : {1, 3, 8}) {
        Occupancy o;
        TaskFuncParams job{};
        job.shared = &o;
        MP_runRowPieces(occupy, job, 400, bands, 2);
        EXPECT_LE(o.most.load(), bands);
        EXPECT_FALSE(o.clash.load());
        EXPECT_EQ(o.count, bands);
        EXPECT_GE(*o.numbers.begin(), 0);
        EXPECT_LT(*o.numbers.rbegin(), bands);
    }
}

// A stop during the pass: the pieces not yet started stay undone, the call
// returns, and the reports still come as the wave runner makes them.
std::atomic<int> g_piecesRun{0};
void stopAfterThreePieces(TaskFuncParams job)
{
    countRows(job);
    if (++g_piecesRun == 3)
        MP_UI_SetStopFlag(1);
}

TEST(JobsPieces, StopLeavesTheRemainingPieces)
{
    StopFlagGuard guard;
    ProgressGuard progress;
    const int extent = 2000;
    std::vector<std::atomic<int>> rows(extent);
    TaskFuncParams job{};
    job.shared = rows.data();
    g_piecesRun = 0;
    MP_runRowPieces(stopAfterThreePieces, job, extent, 1, 4, true);
    int done = 0;
    for (auto &r : rows) {
        ASSERT_LE(r.load(), 1);
        done += r.load();
    }
    EXPECT_EQ(g_piecesRun.load(), 3);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, extent / 4); // one worker: three pieces of the first wave
    EXPECT_EQ(g_reports.size(), 4u);
}

// Called while every pool thread is busy (as from a task of a busy pool):
// the calling thread does all the rows itself instead of waiting.
TEST(JobsPieces, BusyPoolDoesNotHoldUpTheCaller)
{
    StopFlagGuard guard;
    QThreadPool *pool = QThreadPool::globalInstance();
    std::atomic<bool> release{false};
    std::atomic<int> blocked{0};
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool->start([&] {
            ++blocked;
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    while (blocked.load() < threads)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<std::atomic<int>> rows(300);
    TaskFuncParams job{};
    job.shared = rows.data();
    MP_runRowPieces(countRows, job, 300, 8, 2);
    for (auto &r : rows)
        EXPECT_EQ(r.load(), 1);
    release = true;
    pool->waitForDone();
}

} // namespace jobs_test

namespace jobs_test {

// Sizes around the page the copy splits by and the size below which one
// thread copies alone, with fewer pages than bands too; the bytes just
// beyond dst stay as they were.
TEST(JobsCopy, BandedCopyIsExactAndStaysInsideItsBytes)
{
    StopFlagGuard guard;
    struct Case {
        std::size_t bytes;
        int bands;
    };
    const std::size_t mb = std::size_t(1) << 20;
    const Case cases[] = {{0, 8},          {1, 8},          {4095, 3},         {mb - 1, 8}, {mb, 1},
                          {mb + 4097, 64}, {3 * mb + 7, 7}, {9 * mb + 4095, 8}, {mb + 1, 300}};
    for (const Case &c : cases) {
        std::vector<unsigned char> src(c.bytes), dst(c.bytes + 64, 0xA5);
        unsigned state = unsigned(c.bytes) * 2654435761u + 1u;
        for (unsigned char &b : src) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<unsigned char>(state >> 24);
        }
        MP_copyInBands(dst.data(), src.data(), c.bytes, c.bands);
        EXPECT_TRUE(std::equal(src.begin(), src.end(), dst.begin())) << c.bytes << " bytes, " << c.bands << " bands";
        EXPECT_TRUE(std::all_of(dst.begin() + std::ptrdiff_t(c.bytes), dst.end(), [](unsigned char b) { return b == 0xA5; }))
            << c.bytes << " bytes, " << c.bands << " bands";
        EXPECT_EQ(MP_getJobGroupSize(0), 0);
    }
}

// A copy that starts is made whole: the stop flag that ends passes leaves it
// alone, so a destination never holds part of it.
TEST(JobsCopy, StopFlagDoesNotCutACopyShort)
{
    StopFlagGuard guard;
    const std::size_t bytes = (std::size_t(5) << 20) + 123;
    std::vector<unsigned char> src(bytes), dst(bytes, 0);
    for (std::size_t i = 0; i < bytes; ++i)
        src[i] = static_cast<unsigned char>(i * 7 + 3);
    MP_UI_SetStopFlag(1);
    MP_copyInBands(dst.data(), src.data(), bytes, 8);
    EXPECT_TRUE(src == dst);
}

} // namespace jobs_test
