#include "MP_jobs.h"

#include "MP_dispatch.h"
#include "MP_settings.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <new>
#include <utility>

namespace {
namespace mpjobs {

// Task handles of one job group. The first 256 live in place so that an
// ordinary pass allocates nothing; beyond that the capacity doubles on the
// heap and is kept when the group is emptied.
class JobGroup
{
public:
    static constexpr int kInPlace = 256;

    JobGroup() = default;
    JobGroup(const JobGroup &) = delete;
    JobGroup &operator=(const JobGroup &) = delete;
    ~JobGroup()
    {
        clear();
        if (m_data != inPlace())
            ::operator delete(m_data);
    }

    // Throws std::bad_alloc when the heap storage cannot grow; the engine
    // does not catch it, the application's last-resort handler does.
    void append(QFuture<void> &&handle)
    {
        if (m_size == m_capacity)
            grow();
        new (m_data + m_size) QFuture<void>(std::move(handle));
        ++m_size;
    }

    // Waits in the order the tasks were started. A task that no pool thread
    // has picked up yet is run by the waiting thread itself (QFuture steals
    // it from the pool's queue), so waiting from a pool thread cannot starve.
    void waitAll()
    {
        for (int i = 0; i < m_size; ++i)
            m_data[i].waitForFinished();
        clear();
    }

    void clear()
    {
        for (int i = 0; i < m_size; ++i)
            m_data[i].~QFuture<void>();
        m_size = 0;
    }

    int size() const { return m_size; }
    int capacity() const { return m_capacity; }

private:
    QFuture<void> *inPlace() { return reinterpret_cast<QFuture<void> *>(m_storage); }

    void grow()
    {
        const int capacity = m_capacity * 2;
        const std::size_t bytes = sizeof(QFuture<void>) * std::size_t(capacity);
        auto *data = static_cast<QFuture<void> *>(::operator new(bytes));
        for (int i = 0; i < m_size; ++i) {
            new (data + i) QFuture<void>(std::move(m_data[i]));
            m_data[i].~QFuture<void>();
        }
        if (m_data != inPlace())
            ::operator delete(m_data);
        m_data = data;
        m_capacity = capacity;
    }

    alignas(QFuture<void>) unsigned char m_storage[kInPlace * sizeof(QFuture<void>)];
    QFuture<void> *m_data = inPlace();
    int m_size = 0;
    int m_capacity = kInPlace;
};

JobGroup s_groups[MP_JOB_GROUPS];

bool validGroup(int group) { return group >= 0 && group < MP_JOB_GROUPS; }

void startTask(MP_WorkerFunc worker, const TaskFuncParams *job, int group)
{
    if (MP_UI_GetStopFlag())
        return;
    if (!worker || !job)
        return;
    const TaskFuncParams copy = *job; // the caller may reuse its record at once
    if (!validGroup(group)) {
        // No group to keep the handle in: do the band here rather than lose it.
        std::printf("runWorkerTaskInGroup() -> invalid job group %d -> running the task here\n", group);
        worker(copy);
        return;
    }
    s_groups[group].append(QtConcurrent::run(QThreadPool::globalInstance(), worker, copy));
}

} // namespace mpjobs
} // namespace

void runWorkerTask(MP_WorkerFunc worker, const TaskFuncParams *job) { mpjobs::startTask(worker, job, 0); }

void runWorkerTaskInGroup(MP_WorkerFunc worker, const TaskFuncParams *job, int group)
{
    mpjobs::startTask(worker, job, group);
}

void waitWorkerTasks() { mpjobs::s_groups[0].waitAll(); }

void waitWorkerTaskGroup(int group)
{
    if (mpjobs::validGroup(group))
        mpjobs::s_groups[group].waitAll();
}

void finishWorkerTaskGroup(int group) { waitWorkerTaskGroup(group); }

int MP_getJobGroupSize(int group)
{
    return mpjobs::validGroup(group) ? mpjobs::s_groups[group].size() : 0;
}

int MP_getJobGroupCapacity(int group)
{
    return mpjobs::validGroup(group) ? mpjobs::s_groups[group].capacity() : 0;
}

int MP_getBandEnd(int band, int height, int bands)
{
    if (bands < 1)
        return height;
    // Single precision on purpose: every starter splits its rows the same way.
    const float product = float(band) * float(height);
    const int end = int(product / float(bands));
    return end < height ? end : height;
}

void MP_runBands(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands)
{
    if (bands < 1)
        bands = 1;
    job.count = bands;
    int start = 0;
    for (int i = 1; i <= bands; ++i) {
        const int end = i == bands ? extent : MP_getBandEnd(i, extent, bands);
        if (end <= start)
            continue;
        job.index = i - 1;
        job.ystart = start;
        job.yend = end;
        runWorkerTask(worker, &job);
        start = end;
    }
    waitWorkerTasks();
}

void MP_runBandWaves(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands, int waves,
                     bool reportProgress, int progressStride, float progressShare)
{
    if (bands < 1)
        bands = 1;
    if (waves < 1)
        waves = 1;
    job.count = bands;
    int start = 0;
    for (int c = 0; c < waves; ++c) {
        for (int i = 1; i <= bands; ++i) {
            // Single precision, as every starter splits its rows.
            const float e = float(i) * float(extent) / float(bands * waves) + float(c) * float(extent) / float(waves);
            int end = int(e);
            if (end > extent || (c == waves - 1 && i == bands))
                end = extent; // every row exactly once, the last included
            if (end <= start)
                continue;
            job.index = i - 1;
            job.ystart = start;
            job.yend = end;
            runWorkerTask(worker, &job);
            start = end;
        }
        waitWorkerTasks();
        if (reportProgress && extent > 0 && (progressStride <= 1 || c % progressStride == 0))
            MP_reportOperatorProgress(progressShare * (float(start) / float(extent)));
    }
}
