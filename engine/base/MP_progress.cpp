/*
 * Keeps one process-wide recursive mutex and the progress context in atomics. The context is
 * stored before an operator starts; each report then maps the operator's fraction onto the stored
 * range and calls the callback on the reporting thread.
 */
#include "engine/base/MP_progress.h"

#include <QRecursiveMutex>

#include <atomic>

namespace {
namespace mpprogress {

QRecursiveMutex &engineMutex()
{
    // Built on first use, so a lock taken during static initialisation still finds a constructed
    // mutex.
    static QRecursiveMutex mutex;
    return mutex;
}

// Progress context of the running operator: written by the dispatcher before
// the operator starts, read by the operator's band tasks.
std::atomic<int> s_progressStep{0};
std::atomic<float> s_progressOffset{0.0f};
std::atomic<float> s_progressScale{0.0f};
std::atomic<MP_ProgressCallback> s_progressCallback{nullptr};

} // namespace mpprogress
} // namespace

MP_EngineLock::MP_EngineLock() { mpprogress::engineMutex().lock(); }
MP_EngineLock::~MP_EngineLock() { mpprogress::engineMutex().unlock(); }

void MP_setProgressCallback(MP_ProgressCallback callback) { mpprogress::s_progressCallback.store(callback); }

MP_ProgressCallback MP_getProgressCallback() { return mpprogress::s_progressCallback.load(); }

void MP_reportOperatorProgress(float fraction)
{
    // Loaded once: a callback cleared by another thread after the test cannot become a null call.
    const MP_ProgressCallback callback = mpprogress::s_progressCallback.load();
    if (!callback)
        return;
    // Offset 0.5 and scale 0.25 turn fraction 0.5 into 0.625; nothing is clamped.
    const float value = mpprogress::s_progressOffset.load(std::memory_order_relaxed)
        + fraction * mpprogress::s_progressScale.load(std::memory_order_relaxed);
    callback(mpprogress::s_progressStep.load(std::memory_order_relaxed), value);
}

void MP_getProgressContext(int *step, float *offset, float *scale)
{
    // A null pointer skips its value.
    if (step)
        *step = mpprogress::s_progressStep.load(std::memory_order_relaxed);
    if (offset)
        *offset = mpprogress::s_progressOffset.load(std::memory_order_relaxed);
    if (scale)
        *scale = mpprogress::s_progressScale.load(std::memory_order_relaxed);
}

void MP_setProgressContext(int step, float offset, float scale)
{
    // The three stores are not one atomic step, so set the context while no band task is
    // reporting.
    mpprogress::s_progressStep.store(step, std::memory_order_relaxed);
    mpprogress::s_progressOffset.store(offset, std::memory_order_relaxed);
    mpprogress::s_progressScale.store(scale, std::memory_order_relaxed);
}

void MP_setProgressRange(float offset, float scale)
{
    mpprogress::s_progressOffset.store(offset, std::memory_order_relaxed);
    mpprogress::s_progressScale.store(scale, std::memory_order_relaxed);
}
