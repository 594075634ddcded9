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

} // namespace Platform
