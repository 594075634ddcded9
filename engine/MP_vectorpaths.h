#pragma once
// Several operators run their inner loops on a group of neighbouring pixels
// at once (GCC vector types; AVX2 when the processor has it, chosen at run
// time, otherwise the same code in SSE2 halves). Every lane repeats the
// one-pixel loop's operations in the same order, so both forms give the same
// bits. The switch lets tests and benchmarks run the one-pixel form of the
// same build next to the grouped one; the program leaves it on.
#include <atomic>

inline std::atomic<bool> MP_vectorPathsOn{true};

inline void MP_setVectorPaths(bool on) { MP_vectorPathsOn.store(on, std::memory_order_relaxed); }
inline bool MP_vectorPaths() { return MP_vectorPathsOn.load(std::memory_order_relaxed); }

inline bool MP_cpuHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

#if defined(__x86_64__) || defined(__i386__)
#define MP_TARGET_AVX2 __attribute__((target("avx2")))
#define MP_HAVE_AVX2_TARGET 1
#else
#define MP_TARGET_AVX2
#define MP_HAVE_AVX2_TARGET 0
#endif
