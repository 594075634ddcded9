#pragma once
// What every fuzz suite of the reader fuzzing shares: the fixed seeds and
// the time each fuzzed reader gets. VERDANE_FUZZ_SECONDS is the budget of
// the whole pass (default: half a second per reader); it is shared by every
// reader of every fuzz suite in the binary, so that adding readers in
// another file does not lengthen the pass.
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

// The same inputs on every machine: FNV-1a of the reader's name.
inline std::uint64_t FuzzFixedSeed(const char *name)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char *p = name; *p; ++p)
        h = (h ^ std::uint8_t(*p)) * 0x100000001b3ULL;
    return h;
}

inline int FuzzReaderCount()
{
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    int count = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite &suite = *unit.GetTestSuite(i);
        if (std::strstr(suite.name(), "Fuzz") != nullptr)
            count += suite.total_test_count();
    }
    return std::max(count, 1);
}

// skipped: readers of the binary that this run leaves out (they get no share).
inline qint64 FuzzReaderBudgetMs(int skipped = 0)
{
    const int readers = std::max(FuzzReaderCount() - skipped, 1);
    const double total = qEnvironmentVariableIsSet("VERDANE_FUZZ_SECONDS")
                             ? qEnvironmentVariable("VERDANE_FUZZ_SECONDS").toDouble()
                             : 0.5 * readers;
    return qint64(1000.0 * total / readers);
}
