#pragma once
// The end of every benchmark program's main: run what the command line
// selects.
#include <benchmark/benchmark.h>

namespace bench {

// Runs the benchmarks the command line selects; 1 for an argument the
// benchmark library does not know (a misspelt filter would otherwise run
// everything).
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
