#include "imageio/MP_tiffdirect.h"
#include "imageio/MP_containers.h"

#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"

#include <QFile>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>

namespace {
namespace tiffdirect {

constexpr int kMaxSide = 32767;
constexpr std::uint32_t kMaxStrips = 1u << 20;

// Compression schemes read here.
enum Compression : std::uint32_t {
    kNone = 1,
    kLzw = 5,
    kDeflate = 32946,
    kAdobeDeflate = 8,
    kPackBits = 32773,
};

// Tag numbers and their values that the direct path accepts.
enum Tag : std::uint16_t {
    kWidth = 256,
    kHeight = 257,
    kBitsPerSample = 258,
    kCompression = 259,
    kPhotometric = 262,
    kFillOrder = 266,
    kStripOffsets = 273,
    kOrientation = 274,
    kSamplesPerPixel = 277,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,
    kPlanarConfig = 284,
    kPredictor = 317,
    kTileWidth = 322,
    kExtraSamples = 338,
    kSampleFormat = 339,
};

struct SEntry {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint32_t valueOrOffset = 0; // raw 4 bytes, in file order
    unsigned char raw[4] = {};
};

class CReader
{
public:
    explicit CReader(QFile &file) : m_file(file) {}

    bool Header(std::uint32_t *firstDirectory)
    {
        unsigned char h[8];
        if (!ReadAt(0, h, 8))
            return false;
        if (h[0] == 'I' && h[1] == 'I')
            m_big = false;
        else if (h[0] == 'M' && h[1] == 'M')
            m_big = true;
        else
            return false;
        if (U16(h + 2) != 42) // 43 is BigTIFF: left to FreeImage
            return false;
        *firstDirectory = U32(h + 4);
        return true;
    }

    bool ReadAt(std::int64_t at, void *out, std::int64_t bytes)
    {
        return at >= 0 && m_file.seek(at) && m_file.read(static_cast<char *>(out), bytes) == bytes;
    }

    // The numbers at p, which points at a field of the entry or value read.
    std::uint16_t U16(const unsigned char *p) const { return CByteReader(p, 2, m_big).U16(0); }
    std::uint32_t U32(const unsigned char *p) const { return CByteReader(p, 4, m_big).U32(0); }

    // Values of a SHORT or LONG entry, read from the entry or from where it points.
    bool Values(const SEntry &e, std::vector<std::uint32_t> &out, std::uint32_t limit)
    {
        const int unit = e.type == 3 ? 2 : e.type == 4 ? 4 : 0;
        if (unit == 0 || e.count == 0 || e.count > limit)
            return false;
        const std::int64_t bytes = std::int64_t(e.count) * unit;
        std::vector<unsigned char> data(std::size_t(std::max<std::int64_t>(bytes, 4)));
        if (bytes <= 4)
            std::copy(e.raw, e.raw + 4, data.begin());
        else if (!ReadAt(U32(e.raw), data.data(), bytes))
            return false;
        out.resize(e.count);
        for (std::uint32_t i = 0; i < e.count; ++i)
            out[i] = unit == 2 ? U16(data.data() + i * 2) : U32(data.data() + i * 4);
        return true;
    }

    bool big() const { return m_big; }

private:
    QFile &m_file;
    bool m_big = false;
};

bool layoutOf(const QString &path, SDirectTiff *layout)
{
    QFile file(path);
    if (!layout || !file.open(QIODevice::ReadOnly))
        return false;
    CReader reader(file);
    std::uint32_t directory = 0;
    if (!reader.Header(&directory))
        return false;
    unsigned char countBytes[2];
    if (!reader.ReadAt(directory, countBytes, 2))
        return false;
    const int entries = reader.U16(countBytes);
    std::vector<unsigned char> table(std::size_t(entries) * 12u);
    if (entries == 0 || !reader.ReadAt(std::int64_t(directory) + 2, table.data(), std::int64_t(table.size())))
        return false;

    SEntry found[kSampleFormat + 1];
    bool present[kSampleFormat + 1] = {};
    for (int i = 0; i < entries; ++i) {
        const unsigned char *e = table.data() + i * 12;
        const std::uint16_t tag = reader.U16(e);
        if (tag == kTileWidth || tag == kExtraSamples)
            return false;
        if (tag > kSampleFormat)
            continue;
        present[tag] = true;
        found[tag].type = reader.U16(e + 2);
        found[tag].count = reader.U32(e + 4);
        std::copy(e + 8, e + 12, found[tag].raw);
    }
    // A tag's single value, or `absent` when the file leaves it out.
    auto single = [&](Tag tag, std::uint32_t absent, std::uint32_t *value) {
        if (!present[tag]) {
            *value = absent;
            return true;
        }
        std::vector<std::uint32_t> v;
        if (!reader.Values(found[tag], v, 1))
            return false;
        *value = v[0];
        return true;
    };
    std::uint32_t width = 0, height = 0, compression = 0, photometric = 0, orientation = 0, samples = 0,
                  rowsPerStrip = 0, planar = 0, sampleFormat = 0, fillOrder = 0, predictor = 0;
    if (!single(kWidth, 0, &width) || !single(kHeight, 0, &height) || !single(kCompression, 1, &compression) ||
        !single(kPhotometric, 0, &photometric) || !single(kOrientation, 1, &orientation) ||
        !single(kSamplesPerPixel, 1, &samples) || !single(kRowsPerStrip, 0xffffffffu, &rowsPerStrip) ||
        !single(kPlanarConfig, 1, &planar) || !single(kFillOrder, 1, &fillOrder) ||
        !single(kPredictor, 1, &predictor))
        return false;
    // Bit-reversed data and a predictor the codec would not apply (libtiff
    // knows it only for LZW and Deflate) stay with FreeImage.
    const bool packed = compression != kNone;
    if (compression != kNone && compression != kLzw && compression != kDeflate && compression != kAdobeDeflate &&
        compression != kPackBits)
        return false;
    if (fillOrder != 1 || (predictor != 1 && (predictor != 2 || compression == kNone || compression == kPackBits)))
        return false;
    // Bits and sample format: one value for all samples, or one per sample.
    auto perSample = [&](Tag tag, std::uint32_t absent, std::uint32_t *value) {
        std::vector<std::uint32_t> v;
        if (!present[tag]) {
            *value = absent;
            return true;
        }
        if (!reader.Values(found[tag], v, 3))
            return false;
        for (const std::uint32_t x : v)
            if (x != v[0])
                return false;
        *value = v[0];
        return true;
    };
    std::uint32_t bits = 0;
    if (!perSample(kBitsPerSample, 1, &bits) || !perSample(kSampleFormat, 1, &sampleFormat))
        return false;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || photometric != 2 ||
        orientation != 1 || samples != 3 || planar != 1 || sampleFormat != 1 || bits != 16)
        return false;
    rowsPerStrip = std::min(rowsPerStrip, height);
    if (rowsPerStrip < 1)
        return false;
    const std::uint32_t strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    std::vector<std::uint32_t> offsets, counts;
    if (!present[kStripOffsets] || !present[kStripByteCounts] ||
        !reader.Values(found[kStripOffsets], offsets, kMaxStrips) ||
        !reader.Values(found[kStripByteCounts], counts, kMaxStrips) || offsets.size() != strips ||
        counts.size() != strips)
        return false;
    const std::int64_t rowBytes = std::int64_t(width) * 6;
    const std::int64_t fileBytes = file.size();
    layout->stripOffsets.clear();
    layout->stripBytes.clear();
    for (std::uint32_t k = 0; k < strips; ++k) {
        const std::int64_t rows = std::min<std::int64_t>(rowsPerStrip, std::int64_t(height) - std::int64_t(k) * rowsPerStrip);
        // An uncompressed strip holds at least its rows; a compressed one
        // lies within the file (whether it unpacks to its rows shows when
        // it is read).
        const std::int64_t need = packed ? std::int64_t(counts[k]) : rows * rowBytes;
        if ((packed ? counts[k] == 0 : std::int64_t(counts[k]) < need) || std::int64_t(offsets[k]) + need > fileBytes)
            return false;
        layout->stripOffsets.push_back(offsets[k]);
        layout->stripBytes.push_back(need);
    }
    layout->compression = int(compression);
    layout->predictor = int(predictor);
    layout->width = int(width);
    layout->height = int(height);
    layout->bigEndian = reader.big();
    layout->rowsPerStrip = int(rowsPerStrip);
    return true;
}

// Reads `bytes` bytes at `at` into `out`; false when the file ends first.
bool readFully(int fd, void *out, std::int64_t bytes, std::int64_t at)
{
    auto *target = static_cast<char *>(out);
    while (bytes > 0) {
        const ssize_t got = ::pread(fd, target, std::size_t(std::min<std::int64_t>(bytes, 1 << 30)), off_t(at));
        if (got <= 0)
            return false;
        target += got;
        at += got;
        bytes -= got;
    }
    return true;
}

// TIFF's LZW (codes most significant bit first, the code width growing one
// code early) into exactly `size` bytes, as libtiff unpacks a strip: what
// lies after the strip's last byte is ignored. False for the old-style
// variant, a code the table does not hold yet, a table that overflows, and
// data that end (or say so) before `size` bytes are out.
bool unpackLzw(const unsigned char *in, std::size_t inBytes, unsigned char *out, std::size_t size)
{
    constexpr int kClear = 256, kEnd = 257, kFirstFree = 258, kMaxWidth = 12, kTable = 1 << kMaxWidth;
    if (inBytes >= 2 && in[0] == 0 && (in[1] & 1))
        return false; // the old, least significant bit first form
    // Every string of the table already stands in the output: an entry is
    // where its string was written and how long it is, so a code is copied
    // from there instead of walked along its prefixes.
    struct SCode {
        std::size_t start; // a strip of one large picture may pass 4 GB
        std::size_t length;
    };
    SCode table[kTable];
    std::uint64_t bits = 0;
    int held = 0, width = 9, next = kFirstFree, previous = -1;
    std::size_t pos = 0, done = 0, previousStart = 0, previousLength = 0;
    while (done < size) {
        while (held < width) {
            if (pos >= inBytes)
                return false;
            bits = (bits << 8) | in[pos++];
            held += 8;
        }
        held -= width;
        const int code = int((bits >> held) & ((1u << width) - 1));
        if (code == kClear) {
            width = 9;
            next = kFirstFree;
            previous = -1;
            continue;
        }
        if (code == kEnd)
            return false;
        if (previous < 0) {
            if (code > 255)
                return false;
        } else {
            if (code > next || next >= kTable)
                return false;
            // The new entry: the previous string and the first byte of this
            // one, which follows it in the output (for the entry's own code,
            // the first byte of the previous string, written by the copy
            // below before it is read).
            table[next] = {previousStart, previousLength + 1};
            ++next;
            if (next >= (1 << width) - 1 && width < kMaxWidth)
                ++width;
        }
        previous = code;
        previousStart = done;
        if (code < 256) {
            out[done++] = std::uint8_t(code);
            previousLength = 1;
            continue;
        }
        // A string that reaches past the strip loses its tail.
        const SCode entry = table[code];
        const std::size_t keep = std::min(entry.length, size - done);
        const unsigned char *from = out + entry.start;
        unsigned char *to = out + done;
        if (entry.start + keep <= done)
            std::memcpy(to, from, keep);
        else
            for (std::size_t i = 0; i < keep; ++i) // overlaps by one byte: forwards
                to[i] = from[i];
        done += keep;
        previousLength = entry.length;
    }
    return true;
}

// A zlib stream into exactly `size` bytes; what follows them is ignored.
bool unpackDeflate(const unsigned char *in, std::size_t inBytes, unsigned char *out, std::size_t size)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<unsigned char *>(in);
    stream.next_out = out;
    bool ok = true;
    std::size_t inLeft = inBytes, outLeft = size;
    while (outLeft > 0) {
        // zlib counts in 32 bits.
        const uInt inStep = uInt(std::min<std::size_t>(inLeft, 1u << 30));
        const uInt outStep = uInt(std::min<std::size_t>(outLeft, 1u << 30));
        stream.avail_in = inStep;
        stream.avail_out = outStep;
        const int state = inflate(&stream, Z_NO_FLUSH);
        inLeft -= inStep - stream.avail_in;
        outLeft -= outStep - stream.avail_out;
        if (outLeft == 0)
            break;
        if (state != Z_OK) { // the stream ended, is damaged, or its data ran out
            ok = false;
            break;
        }
    }
    inflateEnd(&stream);
    return ok;
}

// PackBits runs into exactly `size` bytes, as libtiff reads them (a run that
// reaches past the strip is cut); false when the data end first.
bool unpackPackBits(const unsigned char *in, std::size_t inBytes, unsigned char *out, std::size_t size)
{
    std::size_t pos = 0, done = 0;
    while (pos < inBytes && done < size) {
        int n = in[pos++];
        if (n >= 128)
            n -= 256;
        if (n == -128)
            continue;
        if (n < 0) {
            const std::size_t run = std::min<std::size_t>(std::size_t(1 - n), size - done);
            if (pos >= inBytes)
                break;
            std::memset(out + done, in[pos++], run);
            done += run;
        } else {
            const std::size_t run = std::min<std::size_t>(std::size_t(n) + 1, size - done);
            if (inBytes - pos < run)
                break;
            std::memcpy(out + done, in + pos, run);
            pos += run;
            done += run;
        }
    }
    return done == size;
}

void swapWords(std::uint16_t *w, std::int64_t n)
{
    for (std::int64_t i = 0; i < n; ++i)
        w[i] = std::uint16_t((w[i] >> 8) | (w[i] << 8));
}

bool needsSwap(const SDirectTiff &layout) { return layout.bigEndian != (QSysInfo::ByteOrder == QSysInfo::BigEndian); }

struct SStripJob {
    int fd = -1;
    const SDirectTiff *layout = nullptr;
    std::uint16_t *out = nullptr;
    std::atomic<bool> ok{true};
};

// Strips ystart..yend of a packed file: read, unpacked into their rows,
// byte order and differencing undone row by row (in libtiff's order).
void stripWorker(TaskFuncParams job)
{
    auto &s = *static_cast<SStripJob *>(job.shared);
    const SDirectTiff &layout = *s.layout;
    const std::int64_t rowWords = std::int64_t(layout.width) * 3;
    std::vector<unsigned char> packed;
    for (int k = job.ystart; k < job.yend && s.ok.load(std::memory_order_relaxed); ++k) {
        const std::int64_t top = std::int64_t(k) * layout.rowsPerStrip;
        const std::int64_t rows = std::min<std::int64_t>(layout.rowsPerStrip, layout.height - top);
        if (rows <= 0)
            break;
        std::uint16_t *target = s.out + top * rowWords;
        const auto size = std::size_t(rows * rowWords * 2);
        const auto bytes = std::size_t(layout.stripBytes[std::size_t(k)]);
        bool ok = true;
        try {
            packed.resize(bytes);
        } catch (const std::bad_alloc &) {
            ok = false;
        }
        ok = ok && readFully(s.fd, packed.data(), std::int64_t(bytes), layout.stripOffsets[std::size_t(k)]);
        auto *into = reinterpret_cast<unsigned char *>(target);
        if (ok) {
            switch (layout.compression) {
            case kLzw: ok = unpackLzw(packed.data(), bytes, into, size); break;
            case kDeflate:
            case kAdobeDeflate: ok = unpackDeflate(packed.data(), bytes, into, size); break;
            case kPackBits: ok = unpackPackBits(packed.data(), bytes, into, size); break;
            default: ok = false; break;
            }
        }
        if (!ok) {
            s.ok.store(false);
            break;
        }
        if (needsSwap(layout))
            swapWords(target, rows * rowWords);
        if (layout.predictor == 2)
            for (std::int64_t y = 0; y < rows; ++y) {
                std::uint16_t *w = target + y * rowWords;
                for (std::int64_t i = 3; i < rowWords; ++i)
                    w[i] = std::uint16_t(w[i] + w[i - 3]);
            }
    }
}

// Strips ystart..yend of an uncompressed file: read into their rows and
// put into the machine's byte order.
void plainStripWorker(TaskFuncParams job)
{
    auto &s = *static_cast<SStripJob *>(job.shared);
    const SDirectTiff &layout = *s.layout;
    const std::int64_t rowWords = std::int64_t(layout.width) * 3;
    for (int k = job.ystart; k < job.yend && s.ok.load(std::memory_order_relaxed); ++k) {
        const std::int64_t top = std::int64_t(k) * layout.rowsPerStrip;
        const std::int64_t rows = std::min<std::int64_t>(layout.rowsPerStrip, layout.height - top);
        if (rows <= 0)
            break;
        std::uint16_t *target = s.out + top * rowWords;
        if (!readFully(s.fd, target, rows * rowWords * 2, layout.stripOffsets[std::size_t(k)])) {
            s.ok.store(false);
            break;
        }
        if (needsSwap(layout))
            swapWords(target, rows * rowWords);
    }
}

// Runs `worker` over the strips in bands on threads of this read, not on
// the engine's job groups: those serve one caller at a time, and pictures of
// a series load on several threads at once (nor may the engine's stop flag
// skip bands of a read that then reports success). Several bands per core:
// strips that pack well unpack faster. An uncompressed read gains as much:
// the first write to each page of a freshly mapped picture costs more than
// copying the strip out of the file cache, and the threads share that cost.
void runStripBands(SStripJob &job, void (*worker)(TaskFuncParams))
{
    MP_runStripBands(int(job.layout->stripOffsets.size()), &job, worker);
}

bool readPixels(const QString &path, const SDirectTiff &layout, std::uint16_t *out)
{
    if (!out || layout.width < 1 || layout.height < 1 || layout.rowsPerStrip < 1 ||
        layout.stripBytes.size() != layout.stripOffsets.size())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    SStripJob job;
    job.fd = fd;
    job.layout = &layout;
    job.out = out;
    if (layout.compression != kNone) {
        runStripBands(job, stripWorker);
    } else if (MP_fastPaths()) {
        runStripBands(job, plainStripWorker);
    } else {
        // Strip after strip on this thread.
        TaskFuncParams all{};
        all.shared = &job;
        all.count = 1;
        all.yend = int(layout.stripOffsets.size());
        plainStripWorker(all);
    }
    ::close(fd);
    return job.ok.load();
}

} // namespace tiffdirect
} // namespace

bool MP_directTiffLayout(const QString &path, SDirectTiff *layout) { return tiffdirect::layoutOf(path, layout); }

int MP_stripBandCount(int strips) { return std::min(strips, std::max(1, MP_UI_GetThreadCount()) * 4); }

void MP_runStripBands(int strips, void *shared, void (*worker)(TaskFuncParams))
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = MP_stripBandCount(strips);
    std::atomic<int> next{0};
    const auto takeBands = [shared, &next, strips, bands, worker] {
        for (int b = next.fetch_add(1); b < bands; b = next.fetch_add(1)) {
            TaskFuncParams band{};
            band.shared = shared;
            band.index = b;
            band.count = bands;
            band.ystart = int(std::int64_t(strips) * b / bands);
            band.yend = int(std::int64_t(strips) * (b + 1) / bands);
            worker(band);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, bands); ++t) {
        try {
            helpers.emplace_back(takeBands);
        } catch (const std::system_error &) {
            break; // the bands left are taken by the threads there are
        }
    }
    takeBands();
    for (std::thread &helper : helpers)
        helper.join();
}

bool MP_readDirectTiff(const QString &path, const SDirectTiff &layout, std::uint16_t *out)
{
    return tiffdirect::readPixels(path, layout, out);
}
