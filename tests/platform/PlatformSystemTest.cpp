/*
 * Checks the memory, disk and clock queries against values the running system gives by another
 * way, or against relations that hold on any machine. Failures are covered too: a null target, a
 * missing folder and an empty path must all return false.
 */
#include "platform/PlatformSystem.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
std::uint64_t procMemTotalBytes()
{
    std::ifstream in("/proc/meminfo");
    std::string key;
    std::uint64_t kb = 0;
    std::string unit;
    // Reads name, number and unit as triples. A line without a unit would end the loop, but
    // MemTotal stands first in the file. 0 means not found.
    while (in >> key >> kb >> unit)
        if (key == "MemTotal:")
            return kb * 1024;
    return 0;
}
} // namespace

TEST(PlatformMemory, ReportsTotalFromTheKernelAndAvailableWithinIt)
{
    Platform::MemoryStatus st;
    ASSERT_TRUE(Platform::globalMemoryStatus(&st));
    const std::uint64_t procTotal = procMemTotalBytes();
    ASSERT_GT(procTotal, 0u);
    // sysinfo and /proc/meminfo round differently; they agree within a page per MB.
    EXPECT_NEAR(double(st.totalPhysBytes), double(procTotal), double(procTotal) * 0.01);
    EXPECT_GT(st.availPhysBytes, 0u);
    EXPECT_LE(st.availPhysBytes, st.totalPhysBytes);
    EXPECT_FALSE(Platform::globalMemoryStatus(nullptr));
}

TEST(PlatformDisk, ReportsTheVolumeOfAnExistingPathAndFailsForAMissingOne)
{
    Platform::DiskSpace ds;
    ASSERT_TRUE(Platform::diskFreeSpace(TestSupport::testHome(), &ds));
    EXPECT_GT(ds.totalBytes, 0u);
    EXPECT_LE(ds.totalFreeBytes, ds.totalBytes);
    EXPECT_LE(ds.freeBytesAvailable, ds.totalFreeBytes);

    const QString file = QDir(TestSupport::testHome()).filePath("probe.bin");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Platform::DiskSpace ofFile;
    EXPECT_TRUE(Platform::diskFreeSpace(file, &ofFile));
    // Only the total is compared, since free space can change between the two calls.
    EXPECT_EQ(ofFile.totalBytes, ds.totalBytes);

    Platform::DiskSpace missing;
    // A value other than 0 shows that a failed call clears the structure.
    missing.totalBytes = 7;
    EXPECT_FALSE(Platform::diskFreeSpace(TestSupport::testHome() + "/no/such/folder", &missing));
    EXPECT_EQ(missing.totalBytes, 0u);
    EXPECT_FALSE(Platform::diskFreeSpace(QString(), &missing));
}

TEST(PlatformCounter, IsMonotonicInNanoseconds)
{
    EXPECT_EQ(Platform::performanceFrequency(), 1000000000ll);
    const auto a = Platform::performanceCounter();
    QThread::msleep(20);
    const auto b = Platform::performanceCounter();
    EXPECT_GE(b - a, 20 * 1000000ll);
    // The wide upper bound allows for a busy machine, yet catches a wrong unit.
    EXPECT_LT(b - a, 5 * 1000000000ll);
}
