#pragma once
// Faster forms of operator loops that give the same bits as the plain
// forms they replace: inner loops run on a group of neighbouring pixels at
// once (GCC vector types; AVX2 when the processor has it, chosen at run
// time, otherwise the same code in SSE2 halves), every lane repeating the
// plain loop's operations in the same order; integer deposit sums are
// gathered per element before they reach the shared plane. The switch lets
// tests and benchmarks run the plain forms of the same build next to the
// fast ones; the program leaves it on.
#include <atomic>

inline std::atomic<bool> MP_fastPathsOn{true};

inline void MP_setFastPaths(bool on) { MP_fastPathsOn.store(on, std::memory_order_relaxed); }
inline bool MP_fastPaths() { return MP_fastPathsOn.load(std::memory_order_relaxed); }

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
