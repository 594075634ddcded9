#include "imageio/MP_tiffpack.h"
#include "imageio/MP_containers.h"

#include "imageio/MP_tiffdirect.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <set>

namespace {
namespace tiffpack {

constexpr std::uint16_t kStripOffsets = 273, kStripByteCounts = 279, kRowsPerStrip = 278, kCompression = 259,
                        kPredictor = 317, kWidth = 256, kLength = 257, kBitsPerSample = 258,
                        kSamplesPerPixel = 277, kPlanar = 284, kSampleFormat = 339, kPhotometric = 262,
                        kFillOrder = 266;
// Directories other directories point at: sub-pictures, EXIF, GPS, interop.
constexpr std::uint16_t kPointerTags[] = {330, 34665, 34853, 40965};
// Tags whose values are offsets this does not know how to move.
constexpr std::uint16_t kUnmovableTags[] = {322, 323, 324, 325, 513, 514};
constexpr int kMaxDirectories = 16;

// Little-endian numbers at p, which points at a field of a record read.
std::uint32_t get16(const std::uint8_t *p) { return CByteReader(p, 2, false).U16(0); }
std::uint32_t get32(const std::uint8_t *p) { return CByteReader(p, 4, false).U32(0); }
void put16(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    v.push_back(std::uint8_t(x));
    v.push_back(std::uint8_t(x >> 8));
}
void put32(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    put16(v, x & 0xffff);
    put16(v, x >> 16);
}

int typeSize(std::uint32_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: case 13: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
    }
}

struct SEntry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::vector<std::uint8_t> data; // count values, as stored
    std::vector<int> children;      // pointer tags: the directories pointed at
};

// A strip: where its bytes are (in the source, or packed in `packed`).
struct SStrip {
    const std::uint8_t *bytes = nullptr;
    std::size_t size = 0;
};

struct SDirectory {
    std::vector<SEntry> entries; // by tag
    std::vector<SStrip> strips;
    std::vector<std::vector<std::uint8_t>> packed; // band by band, when packed
    int next = -1;
    int width = 0, length = 0, rowsPerStrip = 0, samples = 1, bits = 0, format = 1, photometric = 2;
};

struct SFile {
    const std::uint8_t *bytes = nullptr;
    std::size_t size = 0;
    std::vector<SDirectory> dirs;
};

SEntry *find(SDirectory &d, std::uint16_t tag)
{
    for (SEntry &e : d.entries)
        if (e.tag == tag)
            return &e;
    return nullptr;
}

// Value i of a SHORT, LONG or IFD entry.
std::uint32_t value(const SEntry &e, std::uint32_t i)
{
    return e.type == 3 ? get16(e.data.data() + 2 * i) : get32(e.data.data() + 4 * i);
}

bool isUnsigned(const SEntry &e) { return e.type == 3 || e.type == 4 || e.type == 13; }

int readDirectory(SFile &f, std::uint32_t at, std::set<std::uint32_t> &seen);

bool readEntry(SFile &f, const std::uint8_t *record, SEntry *e, std::set<std::uint32_t> &seen)
{
    e->tag = std::uint16_t(get16(record));
    e->type = std::uint16_t(get16(record + 2));
    e->count = get32(record + 4);
    const int size = typeSize(e->type);
    if (size == 0)
        return false;
    const std::uint64_t bytes = std::uint64_t(size) * e->count;
    if (bytes > f.size)
        return false;
    if (bytes <= 4) {
        e->data.assign(record + 8, record + 8 + bytes);
    } else {
        const std::uint64_t from = get32(record + 8);
        if (from + bytes > f.size)
            return false;
        e->data.assign(f.bytes + from, f.bytes + from + bytes);
    }
    if (std::find(std::begin(kUnmovableTags), std::end(kUnmovableTags), e->tag) != std::end(kUnmovableTags))
        return false;
    if (std::find(std::begin(kPointerTags), std::end(kPointerTags), e->tag) != std::end(kPointerTags)) {
        if (e->type != 4 && e->type != 13)
            return false;
        for (std::uint32_t i = 0; i < e->count; ++i) {
            const int child = readDirectory(f, value(*e, i), seen);
            if (child < 0)
                return false;
            e->children.push_back(child);
        }
    }
    return true;
}

// Reads the directory at `at` and everything it points at; its index, or -1.
int readDirectory(SFile &f, std::uint32_t at, std::set<std::uint32_t> &seen)
{
    if (at < 8 || std::uint64_t(at) + 2 > f.size || !seen.insert(at).second || int(f.dirs.size()) >= kMaxDirectories)
        return -1;
    const std::uint32_t count = get16(f.bytes + at);
    if (std::uint64_t(at) + 2 + std::uint64_t(count) * 12 + 4 > f.size)
        return -1;
    const int index = int(f.dirs.size());
    f.dirs.emplace_back();
    SDirectory d;
    for (std::uint32_t i = 0; i < count; ++i) {
        SEntry e;
        if (!readEntry(f, f.bytes + at + 2 + 12 * i, &e, seen))
            return -1;
        d.entries.push_back(std::move(e));
    }
    const std::uint32_t next = get32(f.bytes + at + 2 + 12 * count);
    if (next != 0 && (d.next = readDirectory(f, next, seen)) < 0)
        return -1;
    std::stable_sort(d.entries.begin(), d.entries.end(), [](const SEntry &a, const SEntry &b) { return a.tag < b.tag; });
    f.dirs[std::size_t(index)] = std::move(d);
    return index;
}

// The picture of a directory with strips, as far as packing needs it; false
// for one this does not pack (already packed, planar, odd samples, strips
// that do not hold their rows).
bool describePicture(SFile &f, SDirectory &d)
{
    const SEntry *offsets = find(d, kStripOffsets), *counts = find(d, kStripByteCounts);
    const SEntry *width = find(d, kWidth), *length = find(d, kLength), *bits = find(d, kBitsPerSample);
    if (!offsets || !counts || !width || !length || !bits || !isUnsigned(*offsets) || !isUnsigned(*counts)
        || !isUnsigned(*width) || !isUnsigned(*length) || bits->type != 3 || offsets->count != counts->count)
        return false;
    const auto single = [&](std::uint16_t tag, std::uint32_t fallback) {
        const SEntry *e = find(d, tag);
        return e && isUnsigned(*e) && e->count >= 1 ? value(*e, 0) : fallback;
    };
    if (single(kCompression, 1) != 1 || single(kPlanar, 1) != 1 || single(kFillOrder, 1) != 1)
        return false;
    d.width = int(value(*width, 0));
    d.length = int(value(*length, 0));
    d.samples = int(single(kSamplesPerPixel, 1));
    d.format = int(single(kSampleFormat, 1));
    d.photometric = int(single(kPhotometric, 2));
    d.rowsPerStrip = int(std::min<std::uint32_t>(single(kRowsPerStrip, std::uint32_t(d.length)), std::uint32_t(d.length)));
    if (d.width <= 0 || d.length <= 0 || d.rowsPerStrip <= 0 || d.samples <= 0 || bits->count < 1)
        return false;
    d.bits = int(value(*bits, 0));
    for (std::uint32_t i = 1; i < bits->count; ++i)
        if (int(value(*bits, i)) != d.bits)
            return false;
    if (d.bits % 8 != 0 || d.bits == 0)
        return false;
    const std::uint64_t rowBytes = std::uint64_t(d.width) * std::uint64_t(d.samples) * std::uint64_t(d.bits / 8);
    const std::uint32_t strips = std::uint32_t((std::int64_t(d.length) + d.rowsPerStrip - 1) / d.rowsPerStrip);
    if (offsets->count != strips)
        return false;
    for (std::uint32_t k = 0; k < strips; ++k) {
        const std::uint64_t rows = std::min<std::uint64_t>(std::uint64_t(d.rowsPerStrip),
                                                           std::uint64_t(d.length) - std::uint64_t(k) * d.rowsPerStrip);
        const std::uint64_t at = value(*offsets, k), bytes = value(*counts, k);
        if (bytes != rows * rowBytes || at + bytes > f.size)
            return false;
        d.strips.push_back({f.bytes + at, std::size_t(bytes)});
    }
    return true;
}

// libtiff writing into memory, for packing strips with its own codecs.
struct SMemory {
    std::vector<std::uint8_t> bytes;
    std::uint64_t at = 0;
};
tmsize_t memRead(thandle_t, void *, tmsize_t) { return 0; }
tmsize_t memWrite(thandle_t h, void *data, tmsize_t n)
{
    auto &m = *static_cast<SMemory *>(h);
    if (m.at + std::uint64_t(n) > m.bytes.size())
        m.bytes.resize(std::size_t(m.at + std::uint64_t(n)));
    std::memcpy(m.bytes.data() + m.at, data, std::size_t(n));
    m.at += std::uint64_t(n);
    return n;
}
toff_t memSeek(thandle_t h, toff_t offset, int whence)
{
    auto &m = *static_cast<SMemory *>(h);
    const std::uint64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m.at : m.bytes.size();
    m.at = base + offset;
    return m.at;
}
int memClose(thandle_t) { return 0; }
toff_t memSize(thandle_t h) { return static_cast<SMemory *>(h)->bytes.size(); }
int memMap(thandle_t, void **, toff_t *) { return 0; }
void memUnmap(thandle_t, void *, toff_t) {}

struct SPackJob {
    SDirectory *dir = nullptr;
    STiffPacking packing;
    std::vector<std::vector<std::size_t>> stripSizes; // band by band
    std::atomic<bool> ok{true};
};

// Strips ystart..yend of a picture packed into the band's own buffer, one
// after the other, by a libtiff file of those strips alone: a strip packs
// the same whatever stands before it.
void packWorker(TaskFuncParams band)
{
    auto &job = *static_cast<SPackJob *>(band.shared);
    SDirectory &d = *job.dir;
    const int first = band.ystart, end = band.yend;
    const int top = first * d.rowsPerStrip;
    const int rows = std::min(d.length, end * d.rowsPerStrip) - top;
    SMemory memory;
    TIFF *tiff = TIFFClientOpen("strips", "wl", &memory, memRead, memWrite, memSeek, memClose, memSize, memMap, memUnmap);
    bool ok = tiff != nullptr;
    if (ok) {
        ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(d.width)) && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(rows))
             && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, d.bits) && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, d.samples)
             && TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, d.format) && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, d.photometric)
             && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
             && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, std::uint32_t(d.rowsPerStrip))
             && TIFFSetField(tiff, TIFFTAG_COMPRESSION, job.packing.compression)
             && (job.packing.predictor <= 1 || TIFFSetField(tiff, TIFFTAG_PREDICTOR, job.packing.predictor));
        // Row by row, as the writer hands its rows to libtiff: a strip of
        // several rows handed over whole may be packed by another deflate
        // library, to other bytes. The codec may change the row it packs
        // (differencing): it works on a copy.
        const std::size_t rowBytes = std::size_t(d.width) * std::size_t(d.samples) * std::size_t(d.bits / 8);
        std::vector<std::uint8_t> row(rowBytes);
        for (int y = 0; ok && y < rows; ++y) {
            const int strip = first + y / d.rowsPerStrip;
            const std::uint8_t *source = d.strips[std::size_t(strip)].bytes;
            std::memcpy(row.data(), source + std::size_t(y % d.rowsPerStrip) * rowBytes, rowBytes);
            ok = TIFFWriteScanline(tiff, row.data(), std::uint32_t(y), 0) >= 0;
        }
        ok = ok && TIFFFlushData(tiff);
        std::uint64_t *offsets = nullptr, *counts = nullptr;
        ok = ok && TIFFGetField(tiff, TIFFTAG_STRIPOFFSETS, &offsets) && TIFFGetField(tiff, TIFFTAG_STRIPBYTECOUNTS, &counts);
        std::vector<std::uint8_t> packed;
        std::vector<std::size_t> sizes;
        for (int k = 0; ok && k < end - first; ++k) {
            if (offsets[k] + counts[k] > memory.bytes.size()) {
                ok = false;
                break;
            }
            packed.insert(packed.end(), memory.bytes.begin() + std::ptrdiff_t(offsets[k]),
                          memory.bytes.begin() + std::ptrdiff_t(offsets[k] + counts[k]));
            sizes.push_back(std::size_t(counts[k]));
        }
        // Nothing but the strips is wanted: no directory is written.
        TIFFCleanup(tiff);
        if (ok) {
            d.packed[std::size_t(band.index)] = std::move(packed);
            job.stripSizes[std::size_t(band.index)] = std::move(sizes);
        }
    }
    if (!ok)
        job.ok.store(false);
}

bool packPicture(SDirectory &d, const STiffPacking &packing)
{
    SPackJob job;
    job.dir = &d;
    job.packing = packing;
    const int strips = int(d.strips.size());
    const std::size_t bands = std::size_t(MP_stripBandCount(strips));
    d.packed.assign(bands, {});
    job.stripSizes.assign(bands, {});
    MP_runStripBands(strips, &job, packWorker);
    if (!job.ok.load())
        return false;
    // The strips now point into the packed bands.
    std::size_t k = 0;
    for (std::size_t b = 0; b < d.packed.size(); ++b) {
        std::size_t at = 0;
        for (std::size_t size : job.stripSizes[b]) {
            if (k >= d.strips.size())
                return false;
            d.strips[k++] = {d.packed[b].data() + at, size};
            at += size;
        }
    }
    if (k != d.strips.size())
        return false;
    // Compression and differencing as the writer states them; the counts as
    // it writes them for packed strips.
    const auto setShort = [&d](std::uint16_t tag, std::uint32_t v) {
        SEntry *e = find(d, tag);
        if (!e) {
            d.entries.push_back({tag, 3, 1, {}, {}});
            std::stable_sort(d.entries.begin(), d.entries.end(), [](const SEntry &a, const SEntry &b) { return a.tag < b.tag; });
            e = find(d, tag);
        }
        e->type = 3;
        e->count = 1;
        e->data.clear();
        put16(e->data, v);
    };
    setShort(kCompression, std::uint32_t(packing.compression));
    if (packing.predictor > 0)
        setShort(kPredictor, std::uint32_t(packing.predictor));
    SEntry *counts = find(d, kStripByteCounts);
    counts->type = 4;
    counts->data.clear();
    for (const SStrip &s : d.strips)
        put32(counts->data, std::uint32_t(s.size));
    return true;
}

// Lays the directory `index` and what it points at into `tail`, which will
// stand at `base` in the file; the strips of the first directory stand
// before it (already placed), every other picture's strips go into the
// tail. Returns the directory's offset.
bool layDirectory(SFile &f, int index, std::uint64_t base, std::vector<std::uint8_t> &tail,
                  const std::vector<std::uint32_t> &firstStripOffsets, std::uint32_t *at)
{
    SDirectory &d = f.dirs[std::size_t(index)];
    // Directories and values stand at even offsets of the file: the tail's
    // place in the file counts, not its own length.
    const auto align = [&tail, base] {
        if ((base + tail.size()) % 2)
            tail.push_back(0);
    };
    const auto here = [&] { return base + tail.size(); };
    // What it points at first, so that their offsets are known.
    for (SEntry &e : d.entries)
        if (!e.children.empty()) {
            e.data.clear();
            for (int child : e.children) {
                std::uint32_t childAt = 0;
                if (!layDirectory(f, child, base, tail, firstStripOffsets, &childAt))
                    return false;
                put32(e.data, childAt);
            }
        }
    std::uint32_t nextAt = 0;
    if (d.next >= 0 && !layDirectory(f, d.next, base, tail, firstStripOffsets, &nextAt))
        return false;
    if (SEntry *offsets = find(d, kStripOffsets)) {
        offsets->type = 4;
        offsets->data.clear();
        if (index == 0) {
            for (std::uint32_t o : firstStripOffsets)
                put32(offsets->data, o);
        } else {
            for (const SStrip &s : d.strips) {
                align();
                put32(offsets->data, std::uint32_t(here()));
                tail.insert(tail.end(), s.bytes, s.bytes + s.size);
            }
        }
        offsets->count = std::uint32_t(offsets->data.size() / 4);
    }
    // Values of more than four bytes, then the directory itself.
    std::vector<std::uint32_t> valueAt(d.entries.size(), 0);
    for (std::size_t i = 0; i < d.entries.size(); ++i)
        if (d.entries[i].data.size() > 4) {
            align();
            valueAt[i] = std::uint32_t(here());
            tail.insert(tail.end(), d.entries[i].data.begin(), d.entries[i].data.end());
        }
    align();
    if (here() > std::numeric_limits<std::uint32_t>::max() - 65536)
        return false;
    *at = std::uint32_t(here());
    put16(tail, std::uint32_t(d.entries.size()));
    for (std::size_t i = 0; i < d.entries.size(); ++i) {
        const SEntry &e = d.entries[i];
        put16(tail, e.tag);
        put16(tail, e.type);
        put32(tail, std::uint32_t(e.data.size() / std::size_t(typeSize(e.type))));
        if (e.data.size() > 4) {
            put32(tail, valueAt[i]);
        } else {
            std::uint8_t inline4[4] = {0, 0, 0, 0};
            std::memcpy(inline4, e.data.data(), e.data.size());
            tail.insert(tail.end(), inline4, inline4 + 4);
        }
    }
    put32(tail, nextAt);
    return here() <= std::numeric_limits<std::uint32_t>::max();
}

// FreeImage's writer into memory, grown once to the size given.
struct SMemoryFile {
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
};

bool g_reserveFails = false;

unsigned DLL_CALLCONV memoryWrite(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto &m = *static_cast<SMemoryFile *>(handle);
    const std::size_t n = std::size_t(size) * count;
    if (m.at + n > m.bytes.size()) {
        // No exception may cross the library's C code: a failed write instead.
        try {
            m.bytes.resize(m.at + n);
        } catch (const std::bad_alloc &) {
            return 0;
        }
    }
    std::memcpy(m.bytes.data() + m.at, buffer, n);
    m.at += n;
    return count;
}

unsigned DLL_CALLCONV memoryRead(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto &m = *static_cast<SMemoryFile *>(handle);
    const std::size_t n = std::min(std::size_t(size) * count, m.bytes.size() - std::min(m.at, m.bytes.size()));
    std::memcpy(buffer, m.bytes.data() + m.at, n);
    m.at += n;
    return size ? unsigned(n / size) : 0;
}

int DLL_CALLCONV memorySeek(fi_handle handle, long offset, int origin)
{
    auto &m = *static_cast<SMemoryFile *>(handle);
    const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? long(m.at) : long(m.bytes.size());
    if (base + offset < 0)
        return -1;
    m.at = std::size_t(base + offset);
    return 0;
}

long DLL_CALLCONV memoryTell(fi_handle handle) { return long(static_cast<SMemoryFile *>(handle)->at); }

bool saveTiffToMemory(FIBITMAP *bitmap, int flags, std::size_t expected, SMemoryFile *memory)
{
    // Without the memory for the whole file the writer packs it itself.
    try {
        if (g_reserveFails)
            throw std::bad_alloc();
        memory->bytes.reserve(expected);
    } catch (const std::bad_alloc &) {
        return false;
    }
    FreeImageIO io{};
    io.read_proc = memoryRead;
    io.write_proc = memoryWrite;
    io.seek_proc = memorySeek;
    io.tell_proc = memoryTell;
    return FreeImage_SaveToHandle(FIF_TIFF, bitmap, &io, static_cast<fi_handle>(memory), flags) != 0;
}

constexpr int kTiffCompressionFlags = TIFF_PACKBITS | TIFF_DEFLATE | TIFF_ADOBE_DEFLATE | TIFF_NONE | TIFF_CCITTFAX3
                                      | TIFF_CCITTFAX4 | TIFF_LZW | TIFF_JPEG | TIFF_LOGLUV;

// What FreeImage's writer packs a picture of the bitmap's kind with under
// `flags`, read off a small picture of that kind the writer packs.
bool addWriterPacking(FIBITMAP *kind, int flags, std::vector<STiffPackingRule> *rules)
{
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> probe(
        FreeImage_AllocateT(FreeImage_GetImageType(kind), 4, 4, int(FreeImage_GetBPP(kind))), &FreeImage_Unload);
    SMemoryFile memory;
    STiffPackingRule rule;
    if (!probe || !saveTiffToMemory(probe.get(), flags, 4096, &memory)
        || !MP_tiffPackingRuleOf(memory.bytes.data(), memory.bytes.size(), &rule))
        return false;
    rules->push_back(rule);
    return true;
}

// A little-endian classic TIFF read into f with every directory it links
// to; false for anything else or a directory that cannot be read.
bool readFile(const std::uint8_t *file, std::size_t size, SFile &f)
{
    if (!file || size < 8 || std::memcmp(file, "II*\0", 4) != 0)
        return false;
    f.bytes = file;
    f.size = size;
    std::set<std::uint32_t> seen;
    return readDirectory(f, get32(file + 4), seen) == 0;
}

} // namespace tiffpack
} // namespace

std::uint64_t SPackedTiff::size() const
{
    std::uint64_t total = 0;
    for (const auto &piece : pieces)
        total += piece.size();
    return total;
}

bool MP_packTiff(const std::uint8_t *file, std::size_t size, const std::vector<STiffPackingRule> &rules, SPackedTiff *out)
{
    using namespace tiffpack;
    out->pieces.clear();
    SFile f;
    if (!readFile(file, size, f))
        return false;
    // Every picture in strips is packed, by the rule for its samples.
    for (SDirectory &d : f.dirs) {
        if (!find(d, kStripOffsets))
            continue;
        if (!describePicture(f, d))
            return false;
        const auto rule = std::find_if(rules.begin(), rules.end(), [&d](const STiffPackingRule &r) {
            return r.bitsPerSample == d.bits && r.sampleFormat == d.format;
        });
        if (rule == rules.end() || !packPicture(d, rule->packing))
            return false;
    }
    // Header, the first picture's strips, then everything else.
    SDirectory &first = f.dirs.front();
    std::vector<std::uint32_t> firstOffsets;
    std::uint64_t at = 8;
    for (const SStrip &s : first.strips) {
        if (at + s.size > std::numeric_limits<std::uint32_t>::max())
            return false;
        firstOffsets.push_back(std::uint32_t(at));
        at += s.size;
    }
    std::vector<std::uint8_t> tail;
    if (at % 2)
        tail.push_back(0);
    std::uint32_t firstAt = 0;
    if (!layDirectory(f, 0, at, tail, firstOffsets, &firstAt))
        return false;
    std::vector<std::uint8_t> header = {'I', 'I', 42, 0};
    put32(header, firstAt);
    out->pieces.push_back(std::move(header));
    for (auto &band : first.packed)
        out->pieces.push_back(std::move(band));
    out->pieces.push_back(std::move(tail));
    return true;
}

bool MP_tiffPackingRuleOf(const std::uint8_t *file, std::size_t size, STiffPackingRule *rule)
{
    using namespace tiffpack;
    SFile f;
    if (!readFile(file, size, f))
        return false;
    SDirectory &d = f.dirs.front();
    const auto single = [&d](std::uint16_t tag, int fallback) {
        const SEntry *e = find(d, tag);
        return e && e->type == 3 && e->count >= 1 ? int(value(*e, 0)) : fallback;
    };
    rule->packing.compression = single(kCompression, 1);
    rule->packing.predictor = single(kPredictor, 0);
    rule->bitsPerSample = single(kBitsPerSample, 1);
    rule->sampleFormat = single(kSampleFormat, 1);
    switch (rule->packing.compression) {
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_PACKBITS: return true;
    default: return false;
    }
}

bool MP_packTiffOfBitmap(FIBITMAP *bitmap, int flags, SPackedTiff *packed)
{
    if (!(flags & (TIFF_LZW | TIFF_DEFLATE | TIFF_ADOBE_DEFLATE | TIFF_PACKBITS)) || (flags & TIFF_CMYK))
        return false;
    std::vector<STiffPackingRule> rules;
    using namespace tiffpack;
    if (!addWriterPacking(bitmap, flags, &rules))
        return false;
    if (FIBITMAP *thumbnail = FreeImage_GetThumbnail(bitmap); thumbnail && !addWriterPacking(thumbnail, flags, &rules))
        return false;
    SMemoryFile plain;
    const std::size_t expected = std::size_t(FreeImage_GetLine(bitmap)) * FreeImage_GetHeight(bitmap) + (1u << 20);
    if (!saveTiffToMemory(bitmap, (flags & ~kTiffCompressionFlags) | TIFF_NONE, expected, &plain))
        return false;
    try {
        return MP_packTiff(plain.bytes.data(), plain.bytes.size(), rules, packed);
    } catch (const std::bad_alloc &) {
        packed->pieces.clear();
        return false;
    }
}

void MP_setTiffPackReserveFails(bool fails) { tiffpack::g_reserveFails = fails; }
