#include "model/CDataBuffer.h"

#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "platform/PlatformFiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

namespace {
namespace databuffer {

std::atomic<bool> g_parallel{true};

constexpr int kMaxJobsAtOnce = 64;

// Runs job(0) .. job(count - 1), at most limit at a time; the calling thread
// takes part, so the jobs still run when no thread can be started.
void runJobs(int count, int limit, const std::function<void(int)> &job)
{
    if (count <= 0)
        return;
    std::atomic<int> next{0};
    auto worker = [&]() {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            job(i);
    };
    const int threads = std::clamp(std::min(count, limit), 1, kMaxJobsAtOnce) - 1;
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error &) {
            break;
        }
    }
    worker();
    for (std::thread &thread : pool)
        thread.join();
}

// Writes one part into a new temporary file beside its final name; the
// temporary name is returned for the caller to rename or remove. 0 or 1.
int writePartToTemp(const char *data, qint64 offset, qint64 size, const QString &fileName, QString *tempName)
{
    if (!data || offset < 0 || size < 0 || size > kDataBufferMaxPart)
        return 1;
    QTemporaryFile file(fileName + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return 1;
    *tempName = file.fileName();
    bool ok;
    if (MP_UI_GetProjectDataCompression()) {
        const QByteArray packed = qCompress(reinterpret_cast<const uchar *>(data + offset), qsizetype(size),
                                            MP_UI_GetCompressionLevel());
        ok = !packed.isEmpty() && file.write(packed) == packed.size();
    } else {
        ok = file.write(data + offset, size) == size;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    ok = file.flush() && ok;
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        QFile::remove(*tempName);
        tempName->clear();
        return 1;
    }
    return 0;
}

// Moves a finished temporary file over its final name (replacing it in one step).
int commitPart(const QString &tempName, const QString &fileName)
{
    if (std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(tempName);
        return 1;
    }
    return 0;
}

// Bytes a qCompress stream of `length` bytes may take at most (zlib's worst
// case is a few bytes per 16 KiB block; this bound is generous).
qint64 compressedBound(qint64 length)
{
    return 4 + length + (length >> 8) + 1024;
}

// A qCompress layout's stated length: the first four bytes, big-endian, when
// the next two are a zlib header; -1 otherwise.
qint64 statedLength(const uchar header[6])
{
    const bool zlibHeader = (header[4] & 0x0F) == 8 && ((int(header[4]) << 8) | header[5]) % 31 == 0;
    if (!zlibHeader)
        return -1;
    return (qint64(header[0]) << 24) | (qint64(header[1]) << 16) | (qint64(header[2]) << 8) | qint64(header[3]);
}

// Reads one part into dest; the part may give at most `room` bytes. Returns
// the number of bytes it gave, or -1. Whether the part is compressed is read
// from the file itself, so projects stay readable whatever the compression
// option says now: a compressed part is the qCompress layout (4-byte
// big-endian length, then a zlib stream that inflates to exactly that many
// bytes); anything else is the raw bytes.
qint64 readPart(const QString &fileName, char *dest, qint64 room)
{
    // Only a regular file of the folder, judged on what was opened: a link
    // would bring data from elsewhere, a FIFO would hold the load up.
    QFile file;
    if (room < 0 || Platform::openRegularFile(fileName, compressedBound(room), file) != Platform::ERegularFile::Opened)
        return -1;
    const qint64 fileSize = file.size();
    if (fileSize <= 0)
        return -1;
    if (fileSize >= 6) {
        uchar header[6];
        if (file.read(reinterpret_cast<char *>(header), 6) != 6)
            return -1;
        const qint64 length = statedLength(header);
        // The stated length is checked before anything is allocated for it.
        if (length > 0 && length <= room && fileSize <= compressedBound(length)) {
            if (!file.seek(0))
                return -1;
            const QByteArray packed = file.readAll();
            if (packed.size() != fileSize)
                return -1;
            const QByteArray bytes = qUncompress(packed);
            if (bytes.size() == length) {
                std::copy(bytes.constData(), bytes.constData() + length, dest);
                return length;
            }
        }
        if (!file.seek(0))
            return -1;
    }
    if (fileSize > room)
        return -1;
    return file.read(dest, fileSize) == fileSize ? fileSize : -1;
}

// Block size widths x heights x bytes per element, -1 when negative or too large.
qint64 blockSize(int width, int height, int elementSize)
{
    if (width < 0 || height < 0 || elementSize < 0)
        return -1;
    qint64 size = 0;
    if (__builtin_mul_overflow(qint64(width), qint64(height), &size) ||
        __builtin_mul_overflow(size, qint64(elementSize), &size))
        return -1;
    return size;
}

int transfer(const char *name, bool save, int count, QString *names, char **data, int *widths, int *heights,
             int *elementSizes)
{
    const double stamp = MP_getTimeStamp();
    int result = 0;
    if (!names || !data || !widths || !heights || !elementSizes || count < 0) {
        result = -2;
    } else {
        std::vector<int> blocks;
        for (int i = 0; i < count; ++i)
            if (data[i])
                blocks.push_back(i);
        std::vector<int> results(blocks.size(), 0);
        runJobs(int(blocks.size()), MP_UI_GetParallelJobs() ? kMaxJobsAtOnce : 1, [&](int job) {
            const int i = blocks[std::size_t(job)];
            const qint64 size = blockSize(widths[i], heights[i], elementSizes[i]);
            if (size < 0)
                results[std::size_t(job)] = 1;
            else if (save)
                results[std::size_t(job)] = WriteDataBuffer(data[i], size, names[i]);
            else
                results[std::size_t(job)] = ReadDataBuffer(data[i], size, names[i]);
        });
        for (int code : results)
            if (code != 0) {
                result = code;
                break;
            }
    }
    std::printf("%s - Error:%d - Time: %.3f ms\n", name, result, MP_getElapsedMs(stamp));
    std::fflush(stdout);
    return result;
}

} // namespace databuffer
} // namespace

QString DataPartFileName(const QString &baseName, int part)
{
    return part == 0 ? baseName : baseName + QString::number(part);
}

qint64 DataPartSize(qint64 size, bool parallel, int threads)
{
    if (!parallel)
        return kDataBufferMaxPart;
    const qint64 n = std::clamp(threads, 1, databuffer::kMaxJobsAtOnce);
    const qint64 part = std::max<qint64>(1, (std::max<qint64>(size, 0) + n - 1) / n);
    return std::min(part, kDataBufferMaxPart);
}

void SetDataBufferParallel(bool on)
{
    databuffer::g_parallel.store(on);
}

bool DataBufferParallel()
{
    return databuffer::g_parallel.load();
}

int WriteDataPart(const char *data, qint64 offset, qint64 size, const QString &fileName)
{
    QString temp;
    if (databuffer::writePartToTemp(data, offset, size, fileName, &temp) != 0)
        return 1;
    return databuffer::commitPart(temp, fileName);
}

int WriteDataBuffer(const char *data, qint64 size, const QString &baseName)
{
    const bool parallel = DataBufferParallel();
    if (size < 0 || baseName.isEmpty())
        return 1;
    if (size == 0)
        return parallel ? 0 : 1;
    if (!data)
        return 1;

    const qint64 partSize = DataPartSize(size, parallel, MP_UI_GetThreadCount());
    const qint64 partCount = (size + partSize - 1) / partSize;
    std::vector<QString> temps(static_cast<std::size_t>(partCount));
    std::vector<int> results(static_cast<std::size_t>(partCount), 0);
    auto writePart = [&](int part) {
        const qint64 offset = qint64(part) * partSize;
        const qint64 length = std::min(partSize, size - offset);
        results[std::size_t(part)] = databuffer::writePartToTemp(data, offset, length,
                                                                 DataPartFileName(baseName, part),
                                                                 &temps[std::size_t(part)]);
    };
    databuffer::runJobs(int(partCount), parallel ? databuffer::kMaxJobsAtOnce : 1, writePart);

    // Only a complete set of parts replaces what was there before.
    const bool allWritten = std::all_of(results.begin(), results.end(), [](int r) { return r == 0; });
    int result = allWritten ? 0 : 1;
    for (qint64 part = 0; part < partCount; ++part) {
        const QString &temp = temps[std::size_t(part)];
        if (temp.isEmpty())
            continue;
        if (!allWritten)
            QFile::remove(temp);
        else if (databuffer::commitPart(temp, DataPartFileName(baseName, int(part))) != 0)
            result = 1;
    }
    return result;
}

int ReadDataBuffer(void *buffer, qint64 size, const QString &baseName)
{
    if (size < 0 || (size > 0 && !buffer) || baseName.isEmpty())
        return 1;
    char *dest = static_cast<char *>(buffer);
    qint64 offset = 0;
    for (int part = 0; offset < size; ++part) {
        const qint64 got = databuffer::readPart(DataPartFileName(baseName, part), dest + offset, size - offset);
        if (got <= 0)
            return 1;
        offset += got;
    }
    return 0;
}

qint64 DataBufferAvailableBytes(const QString &baseName, qint64 needed)
{
    // Deflate turns one bit into at most 258 bytes: no zlib stream inflates
    // more than 1032-fold; the slack covers the headers of tiny streams.
    constexpr qint64 kMaxInflation = 1032;
    constexpr qint64 kSlack = 1024;
    qint64 total = 0;
    for (int part = 0; total < needed; ++part) {
        // Counted only where the load will read: regular files.
        QFile file;
        if (Platform::openRegularFile(DataPartFileName(baseName, part), std::numeric_limits<qint64>::max(), file) !=
            Platform::ERegularFile::Opened)
            break;
        const qint64 fileSize = file.size();
        if (fileSize <= 0)
            break;
        qint64 most = fileSize;
        uchar header[6];
        if (fileSize >= 6 && file.read(reinterpret_cast<char *>(header), 6) == 6) {
            const qint64 length = databuffer::statedLength(header);
            if (length > 0)
                most = std::max(most, std::min(length, fileSize * kMaxInflation + kSlack));
        }
        total += most;
    }
    return total;
}

int MT_SaveDataBuffer(int count, QString *names, char **data, int *widths, int *heights, int *elementSizes)
{
    return databuffer::transfer("MT_SaveDataBuffer", true, count, names, data, widths, heights, elementSizes);
}

int MT_LoadDataBuffer(int count, QString *names, char **data, int *widths, int *heights, int *elementSizes)
{
    return databuffer::transfer("MT_LoadDataBuffer", false, count, names, data, widths, heights, elementSizes);
}
