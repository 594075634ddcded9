/*
 * Holds the process-wide switch for the vector row loops and pairs it with a once-only AVX2 check.
 */
#include "MP_rowlanes.h"

#include <atomic>

namespace {
std::atomic<bool> g_rowLanes{true};
}

bool MP_rowLanesOn() { return g_rowLanes.load(std::memory_order_relaxed); }

bool MP_rowLanesAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && MP_rowLanesOn();
}

void MP_setRowLanes(bool on) { g_rowLanes.store(on, std::memory_order_relaxed); }
