// Kernel speed test and kernel.ini.
#include "engine/top/MP_speedtest.h"

#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/top/MP_traits.h"
#include "engine/top/OpenCLManager.h"
#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
namespace mp_speedtest {

constexpr const char kCounterKey[] = "forceCPU_MP_loaded";
constexpr const char kKeyPrefix[] = "forceCPU_";
// Flags read back from the file: the first eight of the force-processor
// list, the kernels the speed test measures. The rest are only written.
constexpr int kMeasuredFlags = 8;
// Far above what the 15 keys need; a larger file is not ours to parse.
constexpr qint64 kMaxFileBytes = 64 * 1024;

constexpr int kImageWidth = 700;
constexpr int kImageHeight = 700;
constexpr std::size_t kImageBytes = std::size_t(kImageWidth) * kImageHeight * 6;

unsigned int s_counter = 0;

void line(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void separator() { line("_____________________________________________________________"); }

// The top-level keys of an INI text (before any section or in [General]),
// values trimmed; a later line overrides an earlier one. Read here rather
// than through QSettings, whose per-process cache can hand back the previous
// contents of a file rewritten within the same moment.
QMap<QByteArray, QByteArray> parseTopLevel(const QByteArray &text)
{
    QMap<QByteArray, QByteArray> keys;
    bool topLevel = true;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            topLevel = line == "[General]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (topLevel && eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// An unsigned integer value: true with *out set, false for anything else (a
// word, a sign, a list, a number out of range). A missing key reads as 0.
bool readUnsigned(const QMap<QByteArray, QByteArray> &keys, const QByteArray &key, quint64 *out)
{
    const auto it = keys.constFind(key);
    if (it == keys.constEnd()) {
        *out = 0;
        return true;
    }
    const QByteArray &value = it.value();
    if (value.isEmpty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    *out = value.toULongLong(&ok, 10);
    return ok;
}

QByteArray flagKey(int index) { return QByteArray(kKeyPrefix) + MP_getForceCPUKernelName(index); }

bool writeFile(const QString &dataFolder)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    QByteArray text = "[General]\n";
    text += QByteArray(kCounterKey) + '=' + QByteArray::number(s_counter) + '\n';
    for (int i = 0; i < MP_getForceCPUKernelCount(); ++i)
        text += flagKey(i) + '=' + QByteArray::number(MP_getForceCPUFlag(MP_getForceCPUKernelName(i))) + '\n';
    return Platform::writeWholeFile(MP_getKernelIniPath(dataFolder), text);
}

// The straight six-point curve in row `row`, the normal layer combo at 100 %
// in the row after it and no geometry set in the next.
void setCurveComboRows(MP_Params &p, int row)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = 0.2f * float(k);
    }
    p.p[row][10] = 1.0f;
    p.p[row][11] = 1.0f;
    p.p[row + 1][0] = 0.0f;
    p.p[row + 1][1] = 100.0f;
    std::memset(p.p[row + 2], 0, sizeof(p.p[row + 2]));
}

// Parameter rows of the speed test, set again before each run that uses them.
void setBaseRows(MP_Params &p)
{
    p.p[0][0] = 0.4f;
    setCurveComboRows(p, 1);
    p.p[4][0] = 0.0f;
    p.p[4][1] = 100.0f;
}

} // namespace mp_speedtest
} // namespace

QString MP_getUserDataFolder()
{
    return QDir::homePath() + (MP_UI_GetVideoEdition() ? QStringLiteral("/Cinavo 1") : QStringLiteral("/Verdane 1"));
}

QString MP_getKernelIniPath(const QString &dataFolder) { return dataFolder + QStringLiteral("/kernel.ini"); }

unsigned int MP_getKernelIniCounter() { return mp_speedtest::s_counter; }
void MP_setKernelIniCounter(unsigned int counter) { mp_speedtest::s_counter = counter; }

bool loadKernelIni(const QString &dataFolder)
{
    namespace st = mp_speedtest;
    const QString path = MP_getKernelIniPath(dataFolder);
    const QFileInfo info(path);
    if (!info.exists())
        return false;

    // A file we cannot trust is treated as a measurement that is due: the
    // speed test runs and saveKernelIni writes a clean file.
    auto measurementDue = []() {
        st::s_counter = 0;
        return false;
    };
    if (!info.isFile() || !info.isReadable() || info.size() > st::kMaxFileBytes)
        return measurementDue();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return measurementDue();
    const QMap<QByteArray, QByteArray> keys = st::parseTopLevel(file.read(st::kMaxFileBytes + 1));
    file.close();
    quint64 loaded = 0;
    if (!st::readUnsigned(keys, st::kCounterKey, &loaded) || loaded > 0xFFFFFFFFull)
        return measurementDue();
    loaded += 1; // 64-bit: the largest stored counter must not wrap round to a small one
    if (loaded >= MP_SPEEDTEST_INTERVAL) {
        st::s_counter = 0;
        return false;
    }
    st::s_counter = unsigned(loaded);
    for (int i = 0; i < st::kMeasuredFlags && i < MP_getForceCPUKernelCount(); ++i) {
        quint64 flag = 0;
        if (!st::readUnsigned(keys, st::flagKey(i), &flag))
            flag = 0; // not a number: OpenCL allowed, as for a missing key
        MP_setForceCPUFlag(MP_getForceCPUKernelName(i), flag != 0 ? 1 : 0);
    }
    if (!st::writeFile(dataFolder))
        std::printf("loadKernelIni: %s could not be written\n", qPrintable(path));
    return true;
}

bool loadKernelIni() { return loadKernelIni(MP_getUserDataFolder()); }

bool saveKernelIni(const QString &dataFolder) { return mp_speedtest::writeFile(dataFolder); }

bool saveKernelIni() { return saveKernelIni(MP_getUserDataFolder()); }

bool MP_isProcessorFaster(double cpuMs, double deviceMs, double copyMs)
{
    return (cpuMs + copyMs) / deviceMs < double(MP_SPEEDTEST_THRESHOLD);
}

bool compareKernelSpeed(OpenCLManager *manager, const char *name, int width, int height, unsigned short *source,
                        unsigned short *destination, int sourceBpp, int destinationBpp, MP_Params *params,
                        bool upload, bool download, double copyMs)
{
    MP_UI_SetVerbose(0);
    // One run of the operator in the forced mode, its time in *ms.
    auto timedRun = [&](int mode, double *ms) {
        MP_UI_SetCalcForceMode(mode);
        MP_startTimer();
        const int result = executeKernel(manager, name, width, unsigned(height), source, destination,
                                         unsigned(sourceBpp), unsigned(destinationBpp), params, -1, 0.0f, 0.0f,
                                         upload, download);
        *ms = MP_getTimerMs();
        return result;
    };
    double cpu = 0.0, device = 0.0;
    const int cpuResult = timedRun(MP_CALCMODE_CPU, &cpu);
    const int deviceResult = timedRun(MP_CALCMODE_NONE, &device);

    bool processor = false;
    if (cpuResult != 0 || deviceResult != 0) {
        // Times of runs that failed compare nothing.
        std::printf("%s --> not measured (Err: %d / %d)\n", name, cpuResult, deviceResult);
    } else if (MP_isProcessorFaster(cpu, device, copyMs)) {
        processor = true;
        std::printf("%s --> CPU: %f vs GPU: %f\n", name, cpu, device);
    } else {
        std::printf("%s --> GPU: %f vs CPU: %f\n", name, device, cpu);
    }
    std::fflush(stdout);
    MP_UI_SetVerbose(1);
    return processor;
}

void compareKernelSpeeds(OpenCLManager *manager)
{
    namespace st = mp_speedtest;
    const double start = MP_getTimeStamp();
    st::separator();
    st::line("Checking kernel specific execution speeds");

    auto *src = static_cast<unsigned short *>(std::malloc(st::kImageBytes));
    auto *dst = static_cast<unsigned short *>(std::malloc(st::kImageBytes));
    if (src && dst) {
        for (std::size_t i = 0; i < st::kImageBytes / 2; ++i)
            src[i] = static_cast<unsigned short>(std::rand() % 32767);

        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.lummin = 0.1f;
        p.lummax = 0.9f;
        p.previewscalingfactor = 1.0f;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        p.loopstep = MP_UI_GetLoopstep();
        st::line("Calulating GPU buffer copy time ...");

        const int w = st::kImageWidth, h = st::kImageHeight;
        auto run = [&](const char *name, int width, int height, bool upload, bool download) {
            executeKernel(manager, name, width, unsigned(height), src, dst, 6, 6, &p, -1, 0.0f, 0.0f, upload,
                          download);
        };
        const char *const intensity = "MP_calcPixelColorIntensity";
        st::setBaseRows(p);
        run(intensity, w, h, true, true); // warm-up
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        st::setBaseRows(p);
        MP_startTimer();
        run(intensity, w, h, true, true);
        const double withCopy = MP_getTimerMs();
        st::setBaseRows(p);
        run(intensity, w, h, true, false);
        st::setBaseRows(p);
        MP_startTimer();
        run(intensity, w, h, false, false);
        const double withoutCopy = MP_getTimerMs();
        const double copy = withCopy - withoutCopy;
        std::printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", withCopy,
                    withoutCopy, copy);
        std::fflush(stdout);

        auto measure = [&](const char *name, int width, int height) {
            const bool cpu = compareKernelSpeed(manager, name, width, height, src, dst, 6, 6, &p, false, false, copy);
            MP_setForceCPUFlag(name, cpu ? 1 : 0);
            return cpu;
        };
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        measure("MP_calcPixelReExposePicture", w, h);
        p.p[0][0] = 0.4f;
        measure("MP_calcPixelSyntheticExposePicture", w, h);
        st::setBaseRows(p);
        measure(intensity, w, h);
        st::setBaseRows(p);
        p.p[0][0] = 0.5f;
        measure("MP_calcPixelDeNoiseMedian", w, h);
        st::setBaseRows(p);
        p.p[0][0] = 0.5f;
        measure("MP_calcPixelSharpen", w, h);
        for (int i = 0; i <= 8; ++i)
            p.p[0][i] = 0.5f;
        measure("MP_calcPixelColorSpaceConversion", w, h);
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.445f;
        st::setCurveComboRows(p, 2);
        const bool lumHD = measure("MP_calcPixelDeNoiseLumHD", 500, 500);
        MP_setForceCPUFlag("MP_calcPixelHDLumSharpen", lumHD ? 1 : 0);

        // The measuring runs left the noise image in the device slots; the
        // first real chain must not mistake it for its own.
        if (manager)
            manager->releaseSlots();
    }
    std::free(src);
    std::free(dst);
    std::printf("compareKernelSpeeds: %f ms\n", MP_getElapsedMs(start));
    std::fflush(stdout);
}
