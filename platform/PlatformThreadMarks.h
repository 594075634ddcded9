#pragma once
// Hand-overs between threads that Qt synchronises inside its own library,
// told to the thread sanitizer, which does not see that library's mutexes
// (it is not instrumented). Every function does nothing in other builds.
//
// Release(mark) in one thread and Acquire(mark) in another, later, say that
// what the first wrote before the release is visible to the second after
// the acquire: the guarantee the Qt hand-over between them gives.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace Platform {

#if defined(__SANITIZE_THREAD__)
inline void ThreadMarkRelease(void *mark) { __tsan_release(mark); }
inline void ThreadMarkAcquire(void *mark) { __tsan_acquire(mark); }
#else
inline void ThreadMarkRelease(void *) {}
inline void ThreadMarkAcquire(void *) {}
#endif

// Releases the mark when it goes out of scope: at the top of a worker
// thread's run(), with the thread as the mark, it tells what the thread
// wrote to whoever acquires the thread's mark after waiting for it.
struct ThreadMarkOnExit {
    explicit ThreadMarkOnExit(void *mark) : m_pMark(mark) {}
    ~ThreadMarkOnExit() { ThreadMarkRelease(m_pMark); }
    ThreadMarkOnExit(const ThreadMarkOnExit &) = delete;
    ThreadMarkOnExit &operator=(const ThreadMarkOnExit &) = delete;
    void *m_pMark;
};

} // namespace Platform
