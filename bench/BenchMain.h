#pragma once
// The end of every benchmark program's main: run what the command line
// selects.
#include <benchmark/benchmark.h>

namespace bench {

// What becomes of a command-line argument the benchmark library does not
// know (or whose value it cannot read): passed over, or the end of the run
// with 1 (a misspelt filter would otherwise run everything).
enum class UnknownArguments { Pass, Reject };

// Runs the benchmarks the command line selects.
inline int runBenchmarks(int argc, char **argv, UnknownArguments unknown = UnknownArguments::Pass)
{
    benchmark::Initialize(&argc, argv);
    if (unknown == UnknownArguments::Reject && benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
