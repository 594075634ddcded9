#include "MP_tiffdirect.h"

#include <QFile>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {
namespace tiffdirect {

constexpr int kMaxSide = 32767;
constexpr std::uint32_t kMaxStrips = 1u << 20;

// Tag numbers and their values that the direct path accepts.
enum Tag : std::uint16_t {
    kWidth = 256,
    kHeight = 257,
    kBitsPerSample = 258,
    kCompression = 259,
    kPhotometric = 262,
    kStripOffsets = 273,
    kOrientation = 274,
    kSamplesPerPixel = 277,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,
    kPlanarConfig = 284,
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

    std::uint16_t U16(const unsigned char *p) const
    {
        return m_big ? std::uint16_t((p[0] << 8) | p[1]) : std::uint16_t(p[0] | (p[1] << 8));
    }
    std::uint32_t U32(const unsigned char *p) const
    {
        return m_big ? (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3]
                     : std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                           (std::uint32_t(p[3]) << 24);
    }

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
                  rowsPerStrip = 0, planar = 0, sampleFormat = 0;
    if (!single(kWidth, 0, &width) || !single(kHeight, 0, &height) || !single(kCompression, 1, &compression) ||
        !single(kPhotometric, 0, &photometric) || !single(kOrientation, 1, &orientation) ||
        !single(kSamplesPerPixel, 1, &samples) || !single(kRowsPerStrip, 0xffffffffu, &rowsPerStrip) ||
        !single(kPlanarConfig, 1, &planar))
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
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || compression != 1 || photometric != 2 ||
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
    for (std::uint32_t k = 0; k < strips; ++k) {
        const std::int64_t rows = std::min<std::int64_t>(rowsPerStrip, std::int64_t(height) - std::int64_t(k) * rowsPerStrip);
        const std::int64_t need = rows * rowBytes;
        if (std::int64_t(counts[k]) < need || std::int64_t(offsets[k]) + need > fileBytes)
            return false;
        layout->stripOffsets.push_back(offsets[k]);
    }
    layout->width = int(width);
    layout->height = int(height);
    layout->bigEndian = reader.big();
    layout->rowsPerStrip = int(rowsPerStrip);
    return true;
}

bool readPixels(const QString &path, const SDirectTiff &layout, std::uint16_t *out)
{
    if (!out || layout.width < 1 || layout.height < 1 || layout.rowsPerStrip < 1)
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::int64_t rowWords = std::int64_t(layout.width) * 3;
    bool ok = true;
    for (std::size_t k = 0; ok && k < layout.stripOffsets.size(); ++k) {
        const std::int64_t top = std::int64_t(k) * layout.rowsPerStrip;
        const std::int64_t rows = std::min<std::int64_t>(layout.rowsPerStrip, layout.height - top);
        if (rows <= 0)
            break;
        auto *target = reinterpret_cast<char *>(out + top * rowWords);
        std::int64_t left = rows * rowWords * 2, at = layout.stripOffsets[k];
        while (left > 0) {
            const ssize_t got = ::pread(fd, target, std::size_t(std::min<std::int64_t>(left, 1 << 30)), off_t(at));
            if (got <= 0) {
                ok = false;
                break;
            }
            target += got;
            at += got;
            left -= got;
        }
        if (ok && layout.bigEndian != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
            std::uint16_t *w = out + top * rowWords;
            for (std::int64_t i = 0, n = rows * rowWords; i < n; ++i)
                w[i] = std::uint16_t((w[i] >> 8) | (w[i] << 8));
        }
    }
    ::close(fd);
    return ok;
}

} // namespace tiffdirect
} // namespace

bool MP_directTiffLayout(const QString &path, SDirectTiff *layout) { return tiffdirect::layoutOf(path, layout); }

bool MP_readDirectTiff(const QString &path, const SDirectTiff &layout, std::uint16_t *out)
{
    return tiffdirect::readPixels(path, layout, out);
}
