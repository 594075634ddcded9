#include "engine/base/MP_jobs.h"

#include "engine/base/MP_progress.h"
#include "engine/settings/MP_limits.h"
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#if defined(__SANITIZE_THREAD__)
#include <thread>
#endif

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {
namespace mpjobs {

#if defined(__SANITIZE_THREAD__)
// The thread sanitizer does not see the mutexes inside Qt's thread pool (the
// library is not instrumented), nor the task records QtConcurrent builds in
// our code before the pool takes them: it would report the pool's own
// hand-overs. In that build every band runs on a thread of its own, started
// and joined here, so that what it checks is the bands' work and the
// engine's state between passes, with every hand-over visible to it.
using Handle = std::thread;
Handle startHandle(MP_WorkerFunc worker, const TaskFuncParams &job) { return std::thread(worker, job); }
void finishHandle(Handle &handle)
{
    if (handle.joinable())
        handle.join();
}
#else
using Handle = QFuture<void>;
Handle startHandle(MP_WorkerFunc worker, const TaskFuncParams &job)
{
    return QtConcurrent::run(QThreadPool::globalInstance(), worker, job);
}
// A task that no pool thread has picked up yet is run by the waiting thread
// itself (QFuture steals it from the pool's queue), so waiting from a pool
// thread cannot starve.
void finishHandle(Handle &handle) { handle.waitForFinished(); }
#endif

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
    void append(Handle &&handle)
    {
        if (m_size == m_capacity)
            grow();
        new (m_data + m_size) Handle(std::move(handle));
        ++m_size;
    }

    // Waits in the order the tasks were started.
    void waitAll()
    {
        for (int i = 0; i < m_size; ++i)
            finishHandle(m_data[i]);
        clear();
    }

    void clear()
    {
        for (int i = 0; i < m_size; ++i)
            m_data[i].~Handle();
        m_size = 0;
    }

    int size() const { return m_size; }
    int capacity() const { return m_capacity; }

private:
    Handle *inPlace() { return reinterpret_cast<Handle *>(m_storage); }

    void grow()
    {
        const int capacity = m_capacity * 2;
        const std::size_t bytes = sizeof(Handle) * std::size_t(capacity);
        auto *data = static_cast<Handle *>(::operator new(bytes));
        for (int i = 0; i < m_size; ++i) {
            new (data + i) Handle(std::move(m_data[i]));
            m_data[i].~Handle();
        }
        if (m_data != inPlace())
            ::operator delete(m_data);
        m_data = data;
        m_capacity = capacity;
    }

    alignas(Handle) unsigned char m_storage[kInPlace * sizeof(Handle)];
    Handle *m_data = inPlace();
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
    s_groups[group].append(startHandle(worker, copy));
}

void waitGroup(int group) { s_groups[group].waitAll(); }

// A banded copy: pages [ystart, yend) of kCopyPage bytes, the last one short.
constexpr std::size_t kCopyPage = 4096;

struct Copy {
    unsigned char *dst;
    const unsigned char *src;
    std::size_t bytes;
};

void copyTask(TaskFuncParams job)
{
    const Copy &c = *static_cast<const Copy *>(job.shared);
    const std::size_t begin = std::size_t(job.ystart) * kCopyPage;
    const std::size_t end = std::size_t(job.yend) * kCopyPage < c.bytes ? std::size_t(job.yend) * kCopyPage : c.bytes;
    if (end > begin)
        std::memcpy(c.dst + begin, c.src + begin, end - begin);
}

} // namespace mpjobs
} // namespace

void runWorkerTask(MP_WorkerFunc worker, const TaskFuncParams *job) { mpjobs::startTask(worker, job, 0); }

void runWorkerTaskInGroup(MP_WorkerFunc worker, const TaskFuncParams *job, int group)
{
    mpjobs::startTask(worker, job, group);
}

void waitWorkerTasks() { mpjobs::waitGroup(0); }

void waitWorkerTaskGroup(int group)
{
    if (mpjobs::validGroup(group))
        mpjobs::waitGroup(group);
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

namespace {
// Hands `job` every non-empty band of `extent` rows split `bands` ways, in
// order, with its index and rows set.
template <class Band> void forEachBand(TaskFuncParams &job, int extent, int bands, Band band)
{
    int start = 0;
    for (int i = 1; i <= bands; ++i) {
        const int end = i == bands ? extent : MP_getBandEnd(i, extent, bands);
        if (end <= start)
            continue;
        job.index = i - 1;
        job.ystart = start;
        job.yend = end;
        band(job);
        start = end;
    }
}
} // namespace

void MP_CallerBand::start(const TaskFuncParams &band)
{
    if (m_bHave) {
        runWorkerTask(m_worker, &band);
        return;
    }
    m_band = band;
    m_bHave = true;
}

void MP_CallerBand::finish()
{
    if (m_bHave && m_worker && !MP_UI_GetStopFlag())
        m_worker(m_band);
    m_bHave = false;
    waitWorkerTasks();
}

void MP_runBands(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands)
{
    if (bands < 1)
        bands = 1;
    job.count = bands;
    MP_CallerBand caller(worker);
    forEachBand(job, extent, bands, [&caller](TaskFuncParams &band) { caller.start(band); });
    caller.finish();
}

void MP_copyInBands(void *dst, const void *src, std::size_t bytes, int bands)
{
    // Below this a copy takes less than a task's start.
    constexpr std::size_t kAlone = std::size_t(1) << 20;
    const std::size_t pages = (bytes + mpjobs::kCopyPage - 1) / mpjobs::kCopyPage;
    if (bands <= 1 || bytes < kAlone || pages > std::size_t(INT32_MAX)) {
        if (bytes > 0)
            std::memcpy(dst, src, bytes);
        return;
    }
    mpjobs::Copy copy{static_cast<unsigned char *>(dst), static_cast<const unsigned char *>(src), bytes};
    TaskFuncParams job{};
    job.shared = &copy;
    job.count = bands;
    const int extent = int(pages);
    // Band 0 on this thread, after the others are started.
    forEachBand(job, extent, bands, [](TaskFuncParams &band) {
        if (band.index > 0)
            mpjobs::s_groups[0].append(mpjobs::startHandle(mpjobs::copyTask, band));
    });
    job.index = 0;
    job.ystart = 0;
    job.yend = MP_getBandEnd(1, extent, bands);
    mpjobs::copyTask(job);
    waitWorkerTasks();
}

namespace {
// Where band i (1..bands) of wave c ends: single precision, as every starter
// splits its rows, and the last band of the last wave at `extent` so that
// every row is covered exactly once.
int bandWaveEnd(int c, int i, int extent, int bands, int waves)
{
    const float e = float(i) * float(extent) / float(bands * waves) + float(c) * float(extent) / float(waves);
    const int end = int(e);
    return end > extent || (c == waves - 1 && i == bands) ? extent : end;
}
} // namespace

void MP_runBandWaves(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands, int waves,
                     bool reportProgress, int progressStride, float progressShare)
{
    if (bands < 1)
        bands = 1;
    if (waves < 1)
        waves = 1;
    job.count = bands;
    MP_CallerBand caller(worker);
    int start = 0;
    for (int c = 0; c < waves; ++c) {
        for (int i = 1; i <= bands; ++i) {
            const int end = bandWaveEnd(c, i, extent, bands, waves);
            if (end <= start)
                continue;
            job.index = i - 1;
            job.ystart = start;
            job.yend = end;
            caller.start(job);
            start = end;
        }
        caller.finish();
        if (reportProgress && extent > 0 && (progressStride <= 1 || c % progressStride == 0))
            MP_reportOperatorProgress(progressShare * (float(start) / float(extent)));
    }
}

namespace {
namespace mpjobs {

// Shared state of one MP_runRowPieces call. Wave c covers the rows
// waveStart(c)..waveEnd[c]. Rows are handed out in order from `next`, in
// pieces that never cross the end of a wave: `pieceRows` rows while much is
// left, fewer towards the end (pieceRowsAt).
struct PieceRun {
    MP_WorkerFunc worker = nullptr;
    TaskFuncParams job{};
    int extent = 0;
    int bands = 1;
    int waves = 0;
    int pieceRows = 1;
    int minRows = 1;
    std::unique_ptr<int[]> waveEnd;
    std::unique_ptr<std::atomic<int>[]> rowsDone; // per wave
    alignas(64) std::atomic<int> next{0};         // first row not handed out
    char pad[64 - sizeof(std::atomic<int>)] = {}; // keeps `next` alone on its line
};

int waveStart(const PieceRun &run, int c) { return c == 0 ? 0 : run.waveEnd[c - 1]; }

// Rows of the piece that starts at row `start`. Once fewer than 2 x bands x
// pieceRows rows are left, a piece takes a 2 x bands-th of what is left (at
// least minRows): the workers then run out of rows within a small piece of
// each other instead of within a whole one, so at the end no worker waits
// long for the last.
int pieceRowsAt(const PieceRun &run, int start)
{
    const int share = (run.extent - start) / (2 * run.bands);
    if (share >= run.pieceRows)
        return run.pieceRows;
    return share > run.minRows ? share : run.minRows;
}

// Runs pieces until none is left or the stop flag is set. `afterPiece` is
// called on the calling thread's own run after each piece.
template <class AfterPiece> void runPieces(PieceRun &run, int index, AfterPiece afterPiece)
{
    TaskFuncParams job = run.job;
    job.index = index;
    int c = 0;
    int start = run.next.load(std::memory_order_relaxed);
    for (;;) {
        if (MP_UI_GetStopFlag())
            return;
        int end;
        do {
            if (start >= run.extent)
                return;
            while (run.waveEnd[c] <= start) // rows are handed out in order
                ++c;
            end = start + pieceRowsAt(run, start);
            if (end > run.waveEnd[c])
                end = run.waveEnd[c];
        } while (!run.next.compare_exchange_weak(start, end, std::memory_order_relaxed));
        job.ystart = start;
        job.yend = end;
        run.worker(job);
        run.rowsDone[c].fetch_add(end - start, std::memory_order_release);
        afterPiece();
        start = run.next.load(std::memory_order_relaxed);
    }
}

void pieceTask(TaskFuncParams p)
{
    runPieces(*static_cast<PieceRun *>(p.shared), p.index, [] {});
}

} // namespace mpjobs
} // namespace

void MP_runRowPieces(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands, int waves,
                     bool reportProgress, int progressStride, float progressShare)
{
    using mpjobs::PieceRun;
    if (bands < 1)
        bands = 1;
    if (waves < 1)
        waves = 1;
    if (extent < 0)
        extent = 0;
    PieceRun run;
    run.worker = worker;
    run.job = job;
    run.job.count = bands;
    run.extent = extent;
    run.bands = bands;
    run.waves = waves;
    run.waveEnd.reset(new int[std::size_t(waves)]);
    run.rowsDone.reset(new std::atomic<int>[std::size_t(waves)]);
    // The rows done after each wave, as MP_runBandWaves splits them.
    int start = 0;
    for (int c = 0; c < waves; ++c) {
        for (int i = 1; i <= bands; ++i) {
            const int end = bandWaveEnd(c, i, extent, bands, waves);
            if (end > start)
                start = end;
        }
        run.waveEnd[c] = start;
        run.rowsDone[c].store(0, std::memory_order_relaxed);
    }
    // About 16 pieces per worker: small enough that a slow core holds up
    // little, large enough that handing out a piece costs nothing next to it.
    const int perPiece = extent / (bands * 16);
    run.pieceRows = perPiece > 1 ? perPiece : 1;
    run.minRows = run.pieceRows / 32 > 1 ? run.pieceRows / 32 : 1;
    const int pieces = (extent + run.pieceRows - 1) / run.pieceRows; // at least

    int reported = 0; // waves whose report is made
    auto reportWaves = [&](bool all) {
        for (; reported < waves; ++reported) {
            const int c = reported;
            const int rows = run.waveEnd[c] - mpjobs::waveStart(run, c);
            if (!all && run.rowsDone[c].load(std::memory_order_acquire) < rows)
                return;
            if (reportProgress && extent > 0 && (progressStride <= 1 || c % progressStride == 0))
                MP_reportOperatorProgress(progressShare * (float(run.waveEnd[c]) / float(extent)));
        }
    };

    TaskFuncParams task{};
    task.shared = &run;
    task.count = bands;
    const int helpers = bands - 1 < pieces ? bands - 1 : pieces - 1;
    for (int i = 1; i <= helpers; ++i) {
        task.index = i;
        runWorkerTask(mpjobs::pieceTask, &task);
    }
    mpjobs::runPieces(run, 0, [&] { reportWaves(false); });
    waitWorkerTasks();
    reportWaves(true);
}
