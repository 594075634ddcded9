#pragma once
// Processor time of the whole process (all threads), to tell a pass that does
// not scale from a machine that is busy with other work: with N threads the
// processor time per run should stay that of one thread while the wall time
// falls N-fold. "busy_cores" = processor time / wall time is the number of
// cores the run actually kept busy.
#include <benchmark/benchmark.h>

#include <ctime>

namespace bench {

inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1.0e3 + double(t.tv_nsec) * 1.0e-6;
}

inline double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1.0e3 + double(t.tv_nsec) * 1.0e-6;
}

// Sums the wall and processor time of the timed parts of a run.
struct CpuClock {
    double wall = 0.0, cpu = 0.0;
    double wall0 = 0.0, cpu0 = 0.0;
    void start()
    {
        wall0 = wallMs();
        cpu0 = processCpuMs();
    }
    void stop()
    {
        cpu += processCpuMs() - cpu0;
        wall += wallMs() - wall0;
    }
    void report(benchmark::State &state) const
    {
        const double n = double(state.iterations());
        if (n <= 0)
            return;
        state.counters["cpu_ms"] = cpu / n;
        state.counters["busy_cores"] = wall > 0 ? cpu / wall : 0.0;
    }
};

} // namespace bench
