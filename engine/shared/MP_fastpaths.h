#pragma once
// Faster forms of operator loops that give the same bits as the plain
// forms they replace: inner loops run on a group of neighbouring pixels at
// once (GCC vector types; AVX2 when the processor has it, chosen at run
// time, otherwise the same code in SSE2 halves), every lane repeating the
// plain loop's operations in the same order; integer deposit sums are
// gathered per element before they reach the shared plane. The switch lets
// tests and benchmarks run the plain forms of the same build next to the
// fast ones, or the fast forms a processor without AVX2 runs; the program
// leaves every form on.
#include <atomic>

enum class MP_FastPathForms : int {
    Plain,       // the plain loops only
    WithoutAvx2, // the fast forms that need no AVX2: what a processor without it runs
    All,         // every fast form the processor can run
};

inline std::atomic<int> MP_fastPathForms{int(MP_FastPathForms::All)};

inline void MP_setFastPaths(MP_FastPathForms forms) { MP_fastPathForms.store(int(forms), std::memory_order_relaxed); }
inline void MP_setFastPaths(bool on) { MP_setFastPaths(on ? MP_FastPathForms::All : MP_FastPathForms::Plain); }
inline bool MP_fastPaths()
{
    return MP_fastPathForms.load(std::memory_order_relaxed) != int(MP_FastPathForms::Plain);
}

inline bool MP_cpuHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

// The one question every AVX2 body is chosen by: the processor has it and
// the switch allows it. Asking the processor alone would leave the other
// form untested on the machines the tests run on.
inline bool MP_useAvx2()
{
    return MP_fastPathForms.load(std::memory_order_relaxed) == int(MP_FastPathForms::All) && MP_cpuHasAvx2();
}

// The only ways to compile a body for AVX2: MP_TARGET_AVX2 on a function,
// or MP_BEGIN_TARGET_AVX2 ... MP_END_TARGET_AVX2 around a region (a body
// included twice, once in portable code and once for AVX2). The body is
// then chosen by MP_useAvx2() alone; the house check refuses other targets
// and other questions to the processor.
#if defined(__x86_64__) || defined(__i386__)
#define MP_TARGET_AVX2 __attribute__((target("avx2")))
#define MP_BEGIN_TARGET_AVX2 _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define MP_END_TARGET_AVX2 _Pragma("GCC pop_options")
#define MP_HAVE_AVX2_TARGET 1
#else
#define MP_TARGET_AVX2
#define MP_BEGIN_TARGET_AVX2
#define MP_END_TARGET_AVX2
#define MP_HAVE_AVX2_TARGET 0
#endif
