#pragma once
// Linux stand-ins for the few operating-system queries the engine and the
// data model make: physical memory, free disk space and a high-resolution
// performance counter.
#include <cstdint>

class QString;

namespace Platform {

struct MemoryStatus {
    std::uint64_t totalPhysBytes = 0;
    std::uint64_t availPhysBytes = 0;
};

// Fills total and available physical memory. Returns false when the system
// cannot be asked (the record is then left zero).
bool globalMemoryStatus(MemoryStatus *status);

struct DiskSpace {
    std::uint64_t freeBytesAvailable = 0; // free to the calling user
    std::uint64_t totalBytes = 0;
    std::uint64_t totalFreeBytes = 0;
};

// Space of the volume that holds path (a file or a folder). Returns false
// when the path does not exist or the volume cannot be read.
bool diskFreeSpace(const QString &path, DiskSpace *space);

// Monotonic performance counter: ticks since an arbitrary start, and the
// number of ticks per second (nanoseconds on Linux).
std::int64_t performanceCounter();
std::int64_t performanceFrequency();

} // namespace Platform
