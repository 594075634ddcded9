// kernel.ini (the start counter, the flags, bad content) and the speed
// test's comparison rule.
#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/MP_speedtest.h"
#include "engine/top/MP_traits.h"
#include "engine/top/OpenCLManager.h"
#include "engine/colour/MP_exposesynth.h"

#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace speed_test_test {

// The keys in the order in which the file lists them. Index 0 is the start counter, 1 to 8 are the
// flags that the speed test sets and the loader reads, and 9 to 14 are HDR flags that are saved
// but not read back. The tests address keys by these positions, so the order must not change on
// its own.
const char *const kKeys[15] = {
    "forceCPU_MP_loaded",
    "forceCPU_MP_calcPixelReExposePicture",
    "forceCPU_MP_calcPixelSyntheticExposePicture",
    "forceCPU_MP_calcPixelColorIntensity",
    "forceCPU_MP_calcPixelDeNoiseMedian",
    "forceCPU_MP_calcPixelSharpen",
    "forceCPU_MP_calcPixelColorSpaceConversion",
    "forceCPU_MP_calcPixelDeNoiseLumHD",
    "forceCPU_MP_calcPixelHDLumSharpen",
    "forceCPU_MP_calcPixelHDRlumentropy",
    "forceCPU_MP_calcPixelHDRlumrgb",
    "forceCPU_MP_calcPixelHDRlinear",
    "forceCPU_MP_calcPixelHDRloglinear",
    "forceCPU_MP_calcPixelHDRquadriclinear",
    "forceCPU_MP_calcPixelHDRsatlig",
};

// kKeys[i] without "forceCPU_".
const char *kernelOf(int i) { return kKeys[i] + 9; }

// Collects the flags of keys 1 to 8, so element i - 1 belongs to kKeys[i]; MP_calcPixelSharpen,
// key 5, is element 4.
std::vector<int> measuredFlags()
{
    std::vector<int> v;
    for (int i = 1; i <= 8; ++i)
        v.push_back(MP_getForceCPUFlag(kernelOf(i)));
    return v;
}

// Gives each test a temporary directory of its own. The flags and the counter live outside the
// fixture, so they are reset before a test and again after it, which keeps later tests from seeing
// leftovers.
class SpeedTestIni : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only the name is set here; the folder doesn't exist until write() or saveKernelIni()
        // makes it, which lets the save test prove that it is created.
        folder = dir.path() + "/Verdane 1";
        MP_resetForceCPUFlags();
        MP_setKernelIniCounter(0);
    }
    void TearDown() override
    {
        MP_resetForceCPUFlags();
        MP_setKernelIniCounter(0);
    }
    QString path() const { return MP_getKernelIniPath(folder); }
    void write(const QByteArray &text)
    {
        QDir().mkpath(folder);
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Returns an empty array for a missing file as well, which the load table uses to state that
    // no file was there before or after.
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString folder;
};

} // namespace speed_test_test

using namespace speed_test_test;

TEST(SpeedTestIniPlace, LivesInTheEditionsDataFolderUnderHome)
{
    // The edition decides the folder name and is shared with other tests, so it is remembered here
    // and put back before the last checks.
    const int video = MP_UI_GetVideoEdition();
    MP_UI_SetVideoEdition(0);
    EXPECT_EQ(MP_getUserDataFolder(), QDir::homePath() + "/Verdane 1");
    MP_UI_SetVideoEdition(1);
    EXPECT_EQ(MP_getUserDataFolder(), QDir::homePath() + "/Cinavo 1");
    MP_UI_SetVideoEdition(video);
    EXPECT_EQ(MP_getKernelIniPath("/x/Verdane 1"), "/x/Verdane 1/kernel.ini");
    EXPECT_TRUE(QDir::homePath().startsWith(TestSupport::testHome())); // never the real home
}

TEST_F(SpeedTestIni, SaveWritesTheCounterAndFourteenFlagsInKeyOrder)
{
    // The counter and two flags get values that differ from their neighbours, so a key written in
    // the wrong place shows up.
    MP_setKernelIniCounter(5);
    MP_setForceCPUFlag("MP_calcPixelSharpen", 1);
    MP_setForceCPUFlag("MP_calcPixelHDLumSharpen", 1);
    ASSERT_TRUE(saveKernelIni(folder)); // creates the folder
    // Without trimmed() the final line break would add an empty element. The 16 lines are the
    // section header, the counter and 14 flags, hence lines[i + 1] for key i.
    const QList<QByteArray> lines = read().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], "[General]");
    for (int i = 0; i < 15; ++i) {
        const QByteArray value = i == 0 ? "5" : (i == 5 || i == 8) ? "1" : "0";
        EXPECT_EQ(lines[i + 1], QByteArray(kKeys[i]) + "=" + value);
    }
    // An ordinary INI reader sees the same values.
    QSettings ini(path(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(kKeys[0]).toUInt(), 5u);
    EXPECT_EQ(ini.value(kKeys[5]).toUInt(), 1u);
    // Keys in the General section are listed without a section prefix, so a stray or doubled
    // section would change these names or the count.
    EXPECT_EQ(ini.allKeys().size(), 15);
}

TEST_F(SpeedTestIni, SaveIntoAnUnusableFolderFailsAndChangesNothing)
{
    // An ordinary file stands where the folder should be, so neither the folder nor a file inside
    // it can be made.
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep");
    // Closing writes the text out before the save is tried, so the later read compares real file
    // content.
    blocker.close();
    EXPECT_FALSE(saveKernelIni(dir.path() + "/file"));
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "keep");
}

TEST_F(SpeedTestIni, AFullDiskKeepsTheOldFile)
{
    MP_setKernelIniCounter(3);
    ASSERT_TRUE(saveKernelIni(folder));
    const QByteArray before = read();
    // A different counter makes the new text differ from the old; with the same values a rewritten
    // file would look untouched.
    MP_setKernelIniCounter(7);
    {
        TestSupport::FileSizeLimit full(0);
        // If the limit could not be set, the save would succeed and the test would blame the wrong
        // code, so this is checked first.
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(saveKernelIni(folder));
    }
    // The old text must survive in full, so a save may not empty the existing file before the new
    // content has been written.
    EXPECT_EQ(read(), before);
}

TEST_F(SpeedTestIni, LoadFollowsTheStartCounter)
{
    // Each row starts with all eight flags at 1 and the counter at 7, so the expected values show
    // what the loader touched. A load that returns false leaves the flags at 1; it leaves the
    // counter at 7 when there is no file and sets it to 0 when the file is due or unusable. A
    // successful load sets flags missing from the file to 0. Among odd flag values 7 reads as 1,
    // while text, -1 and an overlong number read as 0.
    struct Case {
        const char *what;
        QByteArray file; // empty: no file
        bool loaded;
        // Expected value after the load, one more than in the file on success. For 4294967295 one
        // more would be 0 in 32 bits and look like a fresh measurement, so that row expects a
        // refusal.
        unsigned counter;
        std::vector<int> flags;
        bool fileKept; // the file's text is left as it was
    } cases[] = {
        {"no file", "", false, 7, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"18 becomes 19",
         "[General]\nforceCPU_MP_loaded=18\nforceCPU_MP_calcPixelSharpen=1\nforceCPU_MP_calcPixelDeNoiseLumHD=1\n",
         true, 19, {0, 0, 0, 0, 1, 0, 1, 0}, false},
        {"19 is due again", "[General]\nforceCPU_MP_loaded=19\nforceCPU_MP_calcPixelSharpen=0\n", false, 0,
         {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"no flag keys", "[General]\nforceCPU_MP_loaded=3\n", true, 4, {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"no counter, top-level keys", "forceCPU_MP_calcPixelReExposePicture=1\n", true, 1,
         {1, 0, 0, 0, 0, 0, 0, 0}, false},
        {"HDR keys are not read", "[General]\nforceCPU_MP_loaded=0\nforceCPU_MP_calcPixelHDRlinear=1\n", true, 1,
         {0, 0, 0, 0, 0, 0, 0, 0}, false},
        // Bad content keeps safe defaults.
        {"counter of the wrong type", "[General]\nforceCPU_MP_loaded=abc\nforceCPU_MP_calcPixelSharpen=1\n", false,
         0, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"largest counter does not wrap round", "[General]\nforceCPU_MP_loaded=4294967295\n", false, 0,
         {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"huge counter", "[General]\nforceCPU_MP_loaded=99999999999999999999999\n", false, 0,
         {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"negative counter", "[General]\nforceCPU_MP_loaded=-1\n", false, 0, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"list as counter", "[General]\nforceCPU_MP_loaded=1, 2\n", false, 0, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"bad flags read as 0",
         "[General]\nforceCPU_MP_loaded=2\nforceCPU_MP_calcPixelReExposePicture=yes\n"
         "forceCPU_MP_calcPixelColorIntensity=99999999999999999999999\nforceCPU_MP_calcPixelSharpen=-1\n"
         "forceCPU_MP_calcPixelDeNoiseMedian=7\n",
         true, 3, {0, 0, 0, 1, 0, 0, 0, 0}, false},
        {"oversized file", "[General]\nforceCPU_MP_loaded=1\n" + QByteArray(100000, '#'), false, 0,
         {1, 1, 1, 1, 1, 1, 1, 1}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one folder, so the file of the previous row has to go first.
        QFile::remove(path());
        if (!c.file.isEmpty())
            write(c.file);
        for (int i = 1; i <= 8; ++i)
            MP_setForceCPUFlag(kernelOf(i), 1);
        MP_setKernelIniCounter(7);
        EXPECT_EQ(loadKernelIni(folder), c.loaded);
        EXPECT_EQ(MP_getKernelIniCounter(), c.counter);
        EXPECT_EQ(measuredFlags(), c.flags);
        if (c.fileKept) {
            EXPECT_EQ(read(), c.file);
        } else {
            // The line breaks on both sides make this match a whole line; without them a counter
            // of 1 would also be found in 19. A successful load thus writes the raised counter
            // back, and in a file that had no section header as well.
            EXPECT_TRUE(read().contains("\nforceCPU_MP_loaded=" + QByteArray::number(c.counter) + "\n")) << read().constData();
        }
    }
}

TEST_F(SpeedTestIni, MeasuresAtTheFirstStartAndEveryTwentiethAfter)
{
    // Start 1 finds no file and saves counter 0. Starts 2 to 20 raise it from 1 to 19, start 21
    // finds 19 and measures again, and the save puts 0 back. 41 starts are just enough to see the
    // second full round.
    std::vector<int> measured;
    for (int start = 1; start <= 41; ++start) {
        MP_setKernelIniCounter(0); // a new process
        if (!loadKernelIni(folder)) {
            measured.push_back(start);
            ASSERT_TRUE(saveKernelIni(folder));
        }
    }
    EXPECT_EQ(measured, (std::vector<int>{1, 21, 41}));
}

TEST(SpeedTestRule, ProcessorWinsBelowTheThreshold)
{
    // The copy time is added to the processor's time before dividing by the device's: (10 + 1) /
    // 12. The limit is 0.98 in single precision, about 0.98000002 as a double, so 0.98 lies below
    // it and 0.9800001 above. A device time of 0 yields false without a division.
    struct Case {
        double cpu, device, copy;
        bool processor;
    } cases[] = {
        {10, 12, 1, true},          // 11 / 12 = 0.917
        {12, 12, 0, false},         // 1.0
        {0.98, 1.0, 0, true},       // below the single-precision 0.98
        {0.9800001, 1.0, 0, false}, // above it
        {1, 0, 0, false},           // no device time: no evidence for the processor
        {0, 0, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_isProcessorFaster(c.cpu, c.device, c.copy), c.processor) << c.cpu << " " << c.device;
}

namespace speed_test_test {
// An operator has no parameter for test data, so the run count and the result to return are passed
// through these globals.
int g_runs = 0;
int g_result = 0;
int countingOperator(int, int, unsigned short *, unsigned short *, int, int, MP_Params *)
{
    ++g_runs;
    return g_result;
}
} // namespace speed_test_test

TEST(SpeedTestCompare, RunsBothWaysAndAppliesTheCopyTime)
{
    // The comparison leaves verbose at 1 and the force mode at MP_CALCMODE_NONE, as checked in the
    // loop, so the caller's values are kept for the end.
    const int verbose = MP_UI_GetVerbose();
    const int force = MP_UI_GetCalcForceMode();
    const char *name = "MP_calcPixelSharpen";
    const MP_OperatorFunc previous = MP_getKernelOperator(name);
    MP_setKernelOperator(name, countingOperator);
    std::vector<unsigned short> src(16 * 16 * 3), dst(src.size());
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = 0.5f; // active
    // The copy time is added to a measured time, so a billion in either direction swamps it and
    // the outcome doesn't depend on how fast the machine is.
    struct Case {
        double copy;
        int result;
        bool processor;
    } cases[] = {
        {-1.0e9, 0, true},  // any time ratio falls below 0.98
        {1.0e9, 0, false},  // none does
        {-1.0e9, -1, false} // a failed run measures nothing
    };
    CaptureStdout();
    for (const Case &c : cases) {
        g_runs = 0;
        g_result = c.result;
        EXPECT_EQ(compareKernelSpeed(nullptr, name, 16, 16, src.data(), dst.data(), 6, 6, &p, false, false, c.copy),
                  c.processor);
        // With no OpenCL manager the device run ends in the operator too, so both runs are
        // counted, even when the operator reports failure.
        EXPECT_EQ(g_runs, 2);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
        EXPECT_EQ(MP_UI_GetVerbose(), 1);
    }
    const std::string log = GetCapturedStdout();
    EXPECT_NE(log.find("MP_calcPixelSharpen --> CPU: "), std::string::npos) << log;
    EXPECT_NE(log.find("MP_calcPixelSharpen --> GPU: "), std::string::npos) << log;
    // The operator table outlives this test, and later callers need the real operator back.
    MP_setKernelOperator(name, previous);
    MP_UI_SetVerbose(verbose);
    MP_UI_SetCalcForceMode(force);
}

TEST(SpeedTestCompare, KernelsThatCannotRunAreLeftOnOpenCL)
{
    // None of the measured kernels has an operator in this build yet: the
    // test measures nothing and every measured flag ends 0.
    const int verbose = MP_UI_GetVerbose();
    const int force = MP_UI_GetCalcForceMode();
    const double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    const double gpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    // Starting all flags at 1 makes both effects visible: the eight measured ones drop to 0, while
    // the HDR ones keep their 1.
    for (int i = 1; i <= 14; ++i)
        MP_setForceCPUFlag(kernelOf(i), 1);
    // Once one of the eight kernels is built, its flag depends on the machine's timing, so the
    // checks for all zeros apply only when none is.
    bool anyBuilt = false;
    for (int i = 1; i <= 8; ++i)
        anyBuilt = anyBuilt || MP_isKernelBuilt(kernelOf(i));
    CaptureStdout();
    compareKernelSpeeds(nullptr);
    const std::string log = GetCapturedStdout();
    if (!anyBuilt) {
        EXPECT_EQ(measuredFlags(), std::vector<int>(8, 0));
        EXPECT_NE(log.find("MP_calcPixelDeNoiseLumHD --> not measured"), std::string::npos) << log;
    }
    EXPECT_EQ(MP_getForceCPUFlag("MP_calcPixelHDRlinear"), 1); // not one of the measured kernels
    EXPECT_NE(log.find("compareKernelSpeeds: "), std::string::npos);
    MP_resetForceCPUFlags();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpuLimit);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpuLimit);
    MP_UI_SetVerbose(verbose);
    MP_UI_SetCalcForceMode(force);
}

namespace speed_test_test {
int g_speedExposeTwinRuns = 0;
// Counts the call and then does the real work, so the processor's time that the speed test takes
// is a genuine one.
int speedCountedExpose(int w, int h, unsigned short *s, unsigned short *d, int sb, int db, MP_Params *p)
{
    ++g_speedExposeTwinRuns;
    return MP_calcPixelSyntheticExposePicture(w, h, s, d, sb, db, p);
}
} // namespace speed_test_test

// A first start on the machine's OpenCL device (PoCL in CI): no kernel.ini,
// so the speed test runs; the synthetic exposure is timed on a created
// kernel (its twin runs once, for the processor's time, never as a fallback
// of the device run), and its flag lands in the new file.
TEST_F(SpeedTestIni, FirstStartTimesTheSyntheticExposureOnTheDevice)
{
    OpenCLManager m;
    // Both skips come before the shared settings are changed, so leaving here has nothing to put
    // back.
    if (!m.loadLibrary())
        GTEST_SKIP() << "no OpenCL library on this machine";
    cl_uint platforms = 0;
    // Asking for 0 entries with a null list makes OpenCL return just the number of platforms.
    if (m.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
        GTEST_SKIP() << "no OpenCL platform on this machine";
    const int verbose = MP_UI_GetVerbose();
    const int force = MP_UI_GetCalcForceMode();
    const double limits[2] = {MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU),
                              MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU)};
    const char *name = "MP_calcPixelSyntheticExposePicture";
    const MP_OperatorFunc twin = MP_getKernelOperator(name);
    MP_UI_SetVerbose(0);
    ASSERT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_EQ(m.init(MP_CALCMODE_OPENCL_CPU), 0);
    // A limit of 0 marks the GPU mode as having no usable device, which leaves the one initialised
    // above for the device run.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_setKernelOperator(name, speedCountedExpose);
    MP_resetForceCPUFlags(); // as at program start
    g_speedExposeTwinRuns = 0;

    // The folder is new, so there is no file, and the counter keeps the 0 from SetUp, which the
    // check on the saved file relies on.
    ASSERT_FALSE(loadKernelIni(folder));
    CaptureStdout();
    compareKernelSpeeds(&m);
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(g_speedExposeTwinRuns, 1) << log;
    const std::string line = std::string(name) + " --> ";
    const std::size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    // The line for the kernel appears in either case; only the text after the arrow tells a
    // measurement from "not measured".
    EXPECT_NE(log.compare(at + line.size(), 4, "not "), 0) << log; // both runs measured
    ASSERT_TRUE(saveKernelIni(folder));
    const QByteArray text = read();
    // Which side wins depends on the machine, so the file is compared with the flag in memory and
    // not with a fixed value.
    EXPECT_TRUE(text.contains("\nforceCPU_MP_calcPixelSyntheticExposePicture=" +
                              QByteArray::number(MP_getForceCPUFlag(name)) + "\n"))
        << text.constData();
    EXPECT_TRUE(text.contains("\nforceCPU_MP_loaded=0\n")) << text.constData();

    MP_setKernelOperator(name, twin);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limits[0]);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, limits[1]);
    MP_UI_SetVerbose(verbose);
    MP_UI_SetCalcForceMode(force);
}
