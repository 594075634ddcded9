#include "MP_jobs.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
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

} // namespace jobs_test
