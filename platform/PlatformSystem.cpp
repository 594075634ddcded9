/*
 * Answers memory, disk and clock queries through Linux calls and Qt. The two functions that fill a
 * record refuse a null pointer, then zero the record before asking, so a failed query leaves zeros
 * and no old figures. Total memory comes from sysinfo; the available amount comes from
 * /proc/meminfo, with sysinfo as the fallback. Clock ticks become seconds when divided by
 * performanceFrequency().
 */
#include "platform/PlatformSystem.h"

#include <QStorageInfo>
#include <QFileInfo>
#include <QString>

#include <sys/sysinfo.h>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Platform {

namespace {
// MemAvailable from /proc/meminfo counts reclaimable cache as available,
// which is what a "can I allocate this" question wants; sysinfo's freeram
// does not. Returns 0 when the line is missing.
std::uint64_t memAvailableFromProc()
{
    FILE *f = std::fopen("/proc/meminfo", "r");
    if (!f)
        return 0;
    char line[256];
    std::uint64_t kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long v = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &v) == 1) {
            kb = v;
            break;
        }
    }
    std::fclose(f);
    return kb * 1024ull;
}
} // namespace

bool globalMemoryStatus(MemoryStatus *status)
{
    if (!status)
        return false;
    *status = MemoryStatus{};
    struct sysinfo si;
    std::memset(&si, 0, sizeof si);
    if (sysinfo(&si) != 0)
        return false;
    // sysinfo counts in blocks of mem_unit bytes: 1000 blocks of 4096 give 4096000 bytes. A zero
    // unit counts as one byte.
    const std::uint64_t unit = si.mem_unit ? si.mem_unit : 1;
    status->totalPhysBytes = std::uint64_t(si.totalram) * unit;
    std::uint64_t avail = memAvailableFromProc();
    if (avail == 0)
        avail = (std::uint64_t(si.freeram) + std::uint64_t(si.bufferram)) * unit;
    status->availPhysBytes = avail < status->totalPhysBytes ? avail : status->totalPhysBytes;
    return true;
}

bool diskFreeSpace(const QString &path, DiskSpace *space)
{
    if (!space)
        return false;
    *space = DiskSpace{};
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QStorageInfo info(path);
    // An invalid QStorageInfo reports sizes of -1, which the unsigned casts below would turn into
    // huge values.
    if (!info.isValid() || !info.isReady())
        return false;
    space->freeBytesAvailable = std::uint64_t(info.bytesAvailable());
    space->totalBytes = std::uint64_t(info.bytesTotal());
    space->totalFreeBytes = std::uint64_t(info.bytesFree());
    return true;
}

std::int64_t performanceCounter()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000ll + ts.tv_nsec;
}

std::int64_t performanceFrequency() { return 1000000000ll; }

} // namespace Platform
