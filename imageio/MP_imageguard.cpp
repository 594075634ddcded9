#include "imageio/MP_imageguard.h"
#include "imageio/MP_containers.h"
#include "imageio/MP_tiffmessages.h"

#include <FreeImage.h>
#include <png.h>

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {
namespace imageguard {

// --- reading helpers ------------------------------------------------------------------

// The numbers at p, whose bytes the caller has checked lie inside what it read.
quint16 le16(const uchar *p) { return CByteReader(p, 2, false).U16(0); }
quint32 le32(const uchar *p) { return CByteReader(p, 4, false).U32(0); }
quint64 le64(const uchar *p) { return CByteReader(p, 8, false).U64(0); }
quint32 be32(const uchar *p) { return CByteReader(p, 4, true).U32(0); }

// Reads exactly len bytes at `at`; false past the end.
bool readAt(QIODevice &dev, qint64 at, char *out, qint64 len)
{
    if (at < 0 || len < 0 || at + len > dev.size() || !dev.seek(at))
        return false;
    return dev.read(out, len) == len;
}

// --- OpenEXR ------------------------------------------------------------------------------

struct SExrPart {
    bool hasWindow = false, hasCompression = false, hasChannels = false, hasTiles = false, hasChunkCount = false;
    qint64 xMin = 0, yMin = 0, xMax = -1, yMax = -1;
    int compression = -1;
    quint32 tileX = 0, tileY = 0;
    int levelMode = 0, rounding = 0;
    qint64 chunkCount = 0;
    QByteArray type;
};

// A zero-terminated name of at most 255 characters at pos; pos moves past it.
bool exrName(QIODevice &dev, qint64 &pos, QByteArray &name)
{
    char buffer[256];
    const qint64 len = std::min<qint64>(256, dev.size() - pos);
    if (len <= 0 || !readAt(dev, pos, buffer, len))
        return false;
    const void *end = std::memchr(buffer, 0, std::size_t(len));
    if (!end)
        return false;
    name = QByteArray(buffer, int(static_cast<const char *>(end) - buffer));
    pos += name.size() + 1;
    return true;
}

bool exrChannelsSound(const QByteArray &v)
{
    // name\0, pixel type (0..2), linear flag and three reserved bytes, x and
    // y sampling; the list ends with an empty name.
    int pos = 0, channels = 0;
    while (pos < v.size()) {
        const int end = v.indexOf('\0', pos);
        if (end < 0)
            return false;
        if (end == pos)
            return channels > 0 && end + 1 == v.size();
        pos = end + 1;
        if (pos + 16 > v.size())
            return false;
        const auto *p = reinterpret_cast<const uchar *>(v.constData()) + pos;
        const qint32 pixelType = qint32(le32(p)), xs = qint32(le32(p + 8)), ys = qint32(le32(p + 12));
        if (pixelType < 0 || pixelType > 2 || xs < 1 || ys < 1)
            return false;
        pos += 16;
        ++channels;
    }
    return false;
}

bool exrHeader(QIODevice &dev, qint64 &pos, SExrPart &part, bool *empty)
{
    *empty = false;
    for (int attributes = 0;; ++attributes) {
        QByteArray name, type;
        if (attributes > 10000 || !exrName(dev, pos, name))
            return false;
        if (name.isEmpty()) {
            *empty = attributes == 0;
            return true;
        }
        if (!exrName(dev, pos, type) || type.isEmpty())
            return false;
        char sizeBytes[4];
        if (!readAt(dev, pos, sizeBytes, 4))
            return false;
        const qint32 size = qint32(le32(reinterpret_cast<const uchar *>(sizeBytes)));
        pos += 4;
        if (size < 0 || pos + size > dev.size())
            return false;
        const bool wanted = name == "dataWindow" || name == "compression" || name == "channels" || name == "tiles" ||
                            name == "chunkCount" || name == "type";
        if (wanted) {
            if (size > (1 << 20))
                return false;
            QByteArray v(size, '\0');
            if (!readAt(dev, pos, v.data(), size))
                return false;
            const auto *p = reinterpret_cast<const uchar *>(v.constData());
            if (name == "dataWindow") {
                if (type != "box2i" || size != 16)
                    return false;
                part.xMin = qint32(le32(p));
                part.yMin = qint32(le32(p + 4));
                part.xMax = qint32(le32(p + 8));
                part.yMax = qint32(le32(p + 12));
                part.hasWindow = true;
            } else if (name == "compression") {
                if (size != 1)
                    return false;
                part.compression = p[0];
                part.hasCompression = true;
            } else if (name == "channels") {
                if (type != "chlist" || !exrChannelsSound(v))
                    return false;
                part.hasChannels = true;
            } else if (name == "tiles") {
                if (size != 9)
                    return false;
                part.tileX = le32(p);
                part.tileY = le32(p + 4);
                part.levelMode = p[8] & 0x0f;
                part.rounding = p[8] >> 4;
                part.hasTiles = true;
            } else if (name == "chunkCount") {
                if (size != 4)
                    return false;
                part.chunkCount = qint32(le32(p));
                part.hasChunkCount = true;
            } else {
                part.type = v;
                if (part.type.endsWith('\0'))
                    part.type.chop(1);
            }
        }
        pos += size;
    }
}

int exrLinesPerChunk(int compression)
{
    switch (compression) {
    case 0: case 1: case 2: return 1;    // none, RLE, ZIPS
    case 3: case 5: return 16;           // ZIP, PXR24
    case 4: case 6: case 7: case 8: return 32; // PIZ, B44, B44A, DWAA
    case 9: return 256;                  // DWAB
    default: return 0;
    }
}

int exrLevels(qint64 size, int rounding)
{
    int levels = 1;
    qint64 s = size;
    while (s > 1) {
        s = rounding ? (s + 1) / 2 : s / 2;
        ++levels;
    }
    return levels;
}

qint64 exrLevelSize(qint64 size, int level, int rounding)
{
    const qint64 d = qint64(1) << level;
    return std::max<qint64>(1, rounding ? (size + d - 1) / d : size / d);
}

// Number of chunks a part's offset table must hold; -1 for a part the
// decoder would not read or whose geometry is unsound.
qint64 exrChunks(const SExrPart &part, bool tiled, qint64 limit)
{
    if (!part.hasWindow || !part.hasCompression || !part.hasChannels)
        return -1;
    const qint64 w = part.xMax - part.xMin + 1, h = part.yMax - part.yMin + 1;
    if (w < 1 || h < 1)
        return -1;
    if (!tiled) {
        const int lines = exrLinesPerChunk(part.compression);
        return lines > 0 ? (h + lines - 1) / lines : -1;
    }
    if (!part.hasTiles || part.tileX < 1 || part.tileY < 1 || part.levelMode > 2 || part.rounding > 1)
        return -1;
    const int nx = part.levelMode == 0 ? 1 : exrLevels(part.levelMode == 1 ? std::max(w, h) : w, part.rounding);
    const int ny = part.levelMode == 0 ? 1 : (part.levelMode == 1 ? 1 : exrLevels(h, part.rounding));
    qint64 chunks = 0;
    for (int ly = 0; ly < ny; ++ly)
        for (int lx = 0; lx < nx; ++lx) {
            const qint64 lw = exrLevelSize(w, lx, part.rounding);
            const qint64 lh = exrLevelSize(h, part.levelMode == 1 ? lx : ly, part.rounding);
            const qint64 across = (lw + part.tileX - 1) / part.tileX, down = (lh + part.tileY - 1) / part.tileY;
            if (across > limit || down > limit / across)
                return -1;
            chunks += across * down;
            if (chunks > limit)
                return -1;
        }
    return chunks;
}

bool exrSound(QIODevice &dev)
{
    const qint64 size = dev.size();
    uchar head[8];
    if (size < 9 || !readAt(dev, 0, reinterpret_cast<char *>(head), 8) || le32(head) != 20000630u)
        return false;
    const quint32 version = le32(head + 4);
    if ((version & 0xff) != 2 || (version & ~0x1effu) != 0)
        return false;
    const bool tiledFlag = version & 0x200, deep = version & 0x800, multi = version & 0x1000;
    if (deep)
        return false; // deep data: no picture FreeImage can read
    std::vector<SExrPart> parts;
    qint64 pos = 8;
    for (;;) {
        SExrPart part;
        bool empty = false;
        if (!exrHeader(dev, pos, part, &empty))
            return false;
        if (empty) {
            if (!multi || parts.empty())
                return false;
            break;
        }
        parts.push_back(part);
        if (!multi)
            break;
        if (parts.size() > 1000)
            return false;
    }
    // The offset tables follow the headers; every chunk lies behind them
    // and starts within the file.
    const qint64 limit = (size - pos) / 8;
    qint64 total = 0;
    for (const SExrPart &part : parts) {
        bool tiled = tiledFlag;
        if (multi) {
            if (part.type != "scanlineimage" && part.type != "tiledimage")
                return false;
            tiled = part.type == "tiledimage";
        }
        const qint64 chunks = exrChunks(part, tiled, limit);
        if (chunks < 1 || (multi && (!part.hasChunkCount || part.chunkCount != chunks)))
            return false;
        total += chunks;
        if (total > limit)
            return false;
    }
    const qint64 tableEnd = pos + total * 8;
    constexpr qint64 kBlock = 4096;
    std::vector<char> buffer(std::size_t(kBlock) * 8);
    for (qint64 done = 0; done < total;) {
        const qint64 n = std::min(kBlock, total - done);
        if (!readAt(dev, pos + done * 8, buffer.data(), n * 8))
            return false;
        for (qint64 i = 0; i < n; ++i) {
            const quint64 offset = le64(reinterpret_cast<const uchar *>(buffer.data()) + i * 8);
            if (offset < quint64(tableEnd) || offset >= quint64(size))
                return false;
        }
        done += n;
    }
    return true;
}

// --- completeness -------------------------------------------------------------------------

bool jpegIncomplete(const uchar *d, qint64 n)
{
    if (n < 4 || d[0] != 0xff || d[1] != 0xd8)
        return false;
    CJpegWalker walker(QByteArray::fromRawData(reinterpret_cast<const char *>(d), qsizetype(n)), true);
    SJpegItem item;
    qint64 pos = -1;
    while (pos < 0 && walker.Next(&item)) {
        if (item.kind == SJpegItem::eMarker && item.marker == 0xd9)
            return true; // an end before any scan
        if (item.kind == SJpegItem::eBadLength)
            return false;
        if (item.kind == SJpegItem::eCut)
            return true; // cut before the first scan
        if (item.kind == SJpegItem::eSegment && item.marker == 0xda)
            pos = item.end;
    }
    if (pos < 0) // ran out before the first scan, or not a marker: for the decoder to judge
        return walker.Stop() != CJpegWalker::eStray;
    // Scan data hold no FF D9: the first one after the first scan ends the picture.
    for (qint64 i = std::min(pos, n); i + 1 < n; ++i)
        if (d[i] == 0xff && d[i + 1] == 0xd9)
            return false;
    return true;
}

bool bmpIncomplete(const uchar *d, qint64 n)
{
    if (n < 26 || d[0] != 'B' || d[1] != 'M')
        return false;
    const quint32 dataAt = le32(d + 10), info = le32(d + 14);
    qint64 width = 0, height = 0;
    int bpp = 0;
    quint32 compression = 0;
    if (info == 12) {
        width = le16(d + 18);
        height = le16(d + 20);
        bpp = le16(d + 24);
    } else if (info >= 40 && n >= 34) {
        width = qint32(le32(d + 18));
        height = qint32(le32(d + 22));
        bpp = le16(d + 28);
        compression = le32(d + 30);
    } else {
        return n < 14 + qint64(info);
    }
    if (compression != 0 && compression != 3 && compression != 6)
        return false; // run-length and embedded formats: their size is not known in advance
    if (width <= 0 || height == 0 || bpp == 0)
        return false;
    const qint64 stride = ((width * bpp + 31) / 32) * 4;
    return qint64(dataAt) > n || (n - qint64(dataAt)) / stride < std::abs(height);
}

bool tgaIncomplete(const uchar *d, qint64 n)
{
    if (n < 18)
        return n > 0;
    const int idLength = d[0], mapType = d[1], type = d[2];
    if (type != 1 && type != 2 && type != 3)
        return false; // run-length types
    const qint64 mapBytes = mapType == 1 ? qint64(le16(d + 5)) * ((d[7] + 7) / 8) : 0;
    const qint64 width = le16(d + 12), height = le16(d + 14);
    const qint64 pixelBytes = (d[16] + 7) / 8;
    return 18 + idLength + mapBytes + width * height * pixelBytes > n;
}

// Binary PBM, PGM and PPM ("P4", "P5", "P6").
bool pnmIncomplete(const uchar *d, qint64 n)
{
    if (n < 3 || d[0] != 'P' || d[1] < '4' || d[1] > '6')
        return false;
    const int kind = d[1] - '0';
    qint64 pos = 2;
    qint64 values[3] = {0, 0, 0};
    const int wanted = kind == 4 ? 2 : 3;
    for (int k = 0; k < wanted; ++k) {
        for (;;) { // white space and comments
            if (pos >= n)
                return true;
            if (d[pos] == '#') {
                while (pos < n && d[pos] != '\n' && d[pos] != '\r')
                    ++pos;
            } else if (d[pos] == ' ' || d[pos] == '\t' || d[pos] == '\n' || d[pos] == '\r' || d[pos] == '\v' ||
                       d[pos] == '\f') {
                ++pos;
            } else {
                break;
            }
        }
        if (d[pos] < '0' || d[pos] > '9')
            return false;
        while (pos < n && d[pos] >= '0' && d[pos] <= '9') {
            values[k] = values[k] * 10 + (d[pos] - '0');
            if (values[k] > (qint64(1) << 31))
                return false;
            ++pos;
        }
    }
    ++pos; // the single white space before the pixels
    const qint64 width = values[0], height = values[1], maxValue = values[2];
    const qint64 sample = kind == 4 ? 0 : (maxValue > 255 ? 2 : 1);
    const qint64 row = kind == 4 ? (width + 7) / 8 : width * sample * (kind == 6 ? 3 : 1);
    if (row == 0 || height == 0)
        return pos > n;
    return pos > n || (n - pos) / row < height;
}

// A PNG whose chunks stop before IEND while its image data are still
// open: cut before or inside the IDAT sequence. A cut after the first chunk
// that follows the image data loses no pixel.
bool pngIncomplete(const uchar *d, qint64 n)
{
    static const uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 8)
        return std::memcmp(d, kSignature, std::size_t(n)) == 0;
    CPngWalker walker(QByteArray::fromRawData(reinterpret_cast<const char *>(d), qsizetype(n)));
    bool dataSeen = false, dataClosed = false;
    SPngChunk chunk;
    while (walker.Next(&chunk)) {
        if (chunk.type == "IEND")
            return false;
        if (chunk.type == "IDAT")
            dataSeen = true;
        else if (dataSeen)
            dataClosed = true;
        if (!chunk.whole)
            return !dataClosed;
    }
    // A length no chunk has, or no PNG: for the decoder to judge.
    return walker.Stop() == CPngWalker::eRanOut && !dataClosed;
}

// A value array of a directory record (strip or tile offsets and byte
// counts, the numbers of the picture's size): SHORT, LONG or LONG8 units at
// `at`, which the caller has checked lie inside.
struct STiffArray {
    int unit = 0;
    quint64 count = 0;
    qint64 at = -1;
};

// The unit size of a record holding unsigned numbers; 0 for any other type.
int tiffNumberUnit(quint16 type)
{
    return type == 3 ? 2 : (type == 4 ? 4 : (type == 16 ? 8 : 0));
}

// Where a record's values lie: in its field when they fit, else where the
// field points.
qint64 tiffValuesAt(const CTiffReader &reader, const STiffRecord &record, qint64 bytes)
{
    return bytes <= (reader.Wide() ? 8 : 4) ? record.fieldAt : qint64(record.field);
}

quint64 tiffArrayValue(CByteReader &r, const STiffArray &a, quint64 i)
{
    const qint64 at = a.at + qint64(i) * a.unit;
    return a.unit == 2 ? r.U16(at) : (a.unit == 4 ? r.U32(at) : r.U64(at));
}

// A TIFF whose first directory lies past the end of the file, or one of
// whose strips or tiles (offset plus byte count) does.
bool tiffIncomplete(const uchar *d, qint64 n)
{
    if (n < 8)
        return n >= 2 && (std::memcmp(d, "II", 2) == 0 || std::memcmp(d, "MM", 2) == 0);
    CTiffReader reader(QByteArray::fromRawData(reinterpret_cast<const char *>(d), n));
    if (!reader.ReadHeader(false, true))
        return reader.Magic() == 43; // a BigTIFF header cut short
    const quint64 first = reader.FirstDirectoryAt();
    if (first == 0)
        return true;
    STiffRecords dir;
    STiffRecordRead how;
    how.link = false;
    how.maxCount = 65535;
    switch (reader.ReadRecords(first, &dir, how)) {
    case ETiffRecords::eRead: break;
    case ETiffRecords::eTooMany: return false;
    default: return true;
    }
    // Offsets and byte counts of the strips (273, 279) or tiles (324, 325).
    STiffArray offsets, bytes;
    for (const STiffRecord &e : dir.records) {
        if (e.tag != 273 && e.tag != 279 && e.tag != 324 && e.tag != 325)
            continue;
        const int unit = tiffNumberUnit(e.type);
        if (unit == 0 || e.count == 0 || e.count > (quint64(1) << 32))
            return false; // for the decoder to judge
        STiffArray &a = (e.tag == 273 || e.tag == 324) ? offsets : bytes;
        a.unit = unit;
        a.count = e.count;
        a.at = tiffValuesAt(reader, e, qint64(e.count) * unit);
        if (a.at < 0 || a.at + qint64(e.count) * unit > n)
            return true;
    }
    if (offsets.at < 0)
        return false;
    CByteReader r(d, n, reader.Big());
    for (quint64 i = 0; i < offsets.count; ++i) {
        const quint64 at = tiffArrayValue(r, offsets, i);
        const quint64 length = bytes.at >= 0 && i < bytes.count ? tiffArrayValue(r, bytes, i) : 1;
        if (length > 0 && (at >= quint64(n) || length > quint64(n) - at))
            return true;
    }
    return false;
}

// The first row (top row 0) of a TIFF's first picture that lies in a strip
// or tile the file does not hold whole (its offset plus byte count past the
// end), read from the strip table as the direct reader reads it: rows per
// strip held to the height (the whole picture when the tag is missing), and
// with separate planes each plane's strips counted from the top again.
// -1 when every strip is held or the directory cannot tell.
qint64 tiffFirstLostRow(const uchar *d, qint64 n)
{
    if (n < 8)
        return -1;
    CTiffReader reader(QByteArray::fromRawData(reinterpret_cast<const char *>(d), n));
    if (!reader.ReadHeader(false, true))
        return -1;
    const quint64 first = reader.FirstDirectoryAt();
    STiffRecords dir;
    STiffRecordRead how;
    how.link = false;
    how.maxCount = 65535;
    if (first == 0 || reader.ReadRecords(first, &dir, how) != ETiffRecords::eRead)
        return -1;
    // Tags 256 width, 257 height, 277 samples, 278 rows per strip, 284
    // planar configuration, 322 / 323 tile width / length; 273 / 279 strip
    // and 324 / 325 tile offsets and byte counts.
    std::map<quint16, STiffArray> tags;
    for (const STiffRecord &e : dir.records) {
        const int unit = tiffNumberUnit(e.type);
        if (unit == 0 || e.count == 0 || e.count > (quint64(1) << 32))
            continue;
        STiffArray a;
        a.unit = unit;
        a.count = e.count;
        a.at = tiffValuesAt(reader, e, qint64(e.count) * unit);
        if (a.at < 0 || a.at + qint64(e.count) * unit > n)
            continue;
        tags.emplace(e.tag, a);
    }
    CByteReader r(d, n, reader.Big());
    auto single = [&](quint16 tag, quint64 absent) {
        const auto it = tags.find(tag);
        return it == tags.end() ? absent : tiffArrayValue(r, it->second, 0);
    };
    const quint64 width = single(256, 0), height = single(257, 0);
    if (width == 0 || height == 0)
        return -1;
    const bool tiled = tags.count(324) != 0;
    const quint16 offsetTag = tiled ? 324 : 273, bytesTag = tiled ? 325 : 279;
    if (!tags.count(offsetTag))
        return -1;
    const STiffArray offsets = tags.at(offsetTag);
    const STiffArray *bytes = tags.count(bytesTag) ? &tags.at(bytesTag) : nullptr;
    // Rows each strip or row of tiles covers, and the strips or tiles a
    // plane has (a tile row holds tiles across the width).
    quint64 rowsEach = 0, perPlane = 0, across = 1;
    if (tiled) {
        const quint64 tileWidth = single(322, 0), tileLength = single(323, 0);
        if (tileWidth == 0 || tileLength == 0)
            return -1;
        rowsEach = tileLength;
        across = (width + tileWidth - 1) / tileWidth;
        perPlane = across * ((height + tileLength - 1) / tileLength);
    } else {
        rowsEach = std::min<quint64>(single(278, height), height);
        if (rowsEach == 0)
            return -1;
        perPlane = (height + rowsEach - 1) / rowsEach;
    }
    const bool planes = single(284, 1) == 2;
    qint64 lost = -1;
    for (quint64 i = 0; i < offsets.count; ++i) {
        const quint64 at = tiffArrayValue(r, offsets, i);
        const quint64 length = bytes && i < bytes->count ? tiffArrayValue(r, *bytes, i) : 1;
        if (length == 0 || (at < quint64(n) && length <= quint64(n) - at))
            continue;
        const quint64 inPlane = planes && perPlane > 0 ? i % perPlane : i;
        const qint64 row = qint64(std::min<quint64>(height, inPlane / across * rowsEach));
        if (lost < 0 || row < lost)
            lost = row;
    }
    return lost;
}

// Sets rows first .. height - 1 (top row 0) of a bitmap to black: every
// sample 0, an alpha opaque, a palette's darkest entry.
void blackenRows(FIBITMAP *bitmap, qint64 first)
{
    const unsigned height = FreeImage_GetHeight(bitmap), line = FreeImage_GetLine(bitmap);
    if (first < 0 || first >= qint64(height) || line == 0 || !FreeImage_HasPixels(bitmap))
        return;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap), width = FreeImage_GetWidth(bitmap);
    uchar fill = 0;
    if (type == FIT_BITMAP && bpp <= 8 && FreeImage_GetPalette(bitmap)) {
        const RGBQUAD *palette = FreeImage_GetPalette(bitmap);
        const unsigned colours = FreeImage_GetColorsUsed(bitmap);
        unsigned darkest = 0;
        for (unsigned i = 1; i < colours; ++i)
            if (palette[i].rgbRed + palette[i].rgbGreen + palette[i].rgbBlue <
                palette[darkest].rgbRed + palette[darkest].rgbGreen + palette[darkest].rgbBlue)
                darkest = i;
        // The index repeated over the byte for 1, 2 and 4 bits a pixel.
        for (unsigned shift = 0; shift < 8; shift += std::max(1u, bpp))
            fill = uchar(fill | (darkest << shift));
    }
    for (qint64 y = first; y < qint64(height); ++y) {
        uchar *row = FreeImage_GetScanLine(bitmap, int(height - 1 - unsigned(y)));
        std::memset(row, fill, line);
        if (type == FIT_BITMAP && bpp == 32) {
            for (unsigned x = 0; x < width; ++x)
                row[x * 4 + FI_RGBA_ALPHA] = 0xff;
        } else if (type == FIT_RGBA16) {
            auto *p = reinterpret_cast<FIRGBA16 *>(row);
            for (unsigned x = 0; x < width; ++x)
                p[x].alpha = 0xffff;
        } else if (type == FIT_RGBAF) {
            auto *p = reinterpret_cast<FIRGBAF *>(row);
            for (unsigned x = 0; x < width; ++x)
                p[x].alpha = 1.0f;
        }
    }
}

// --- PNG cut short ----------------------------------------------------------------------

struct SPngSource {
    const uchar *data;
    qint64 size;
    qint64 pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto *source = static_cast<SPngSource *>(png_get_io_ptr(png));
    if (qint64(length) > source->size - source->pos)
        png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->pos, length);
    source->pos += qint64(length);
}

[[noreturn]] void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarn(png_structp, png_const_charp) {}

// Decodes the rows a PNG holds before its end into an RGB bitmap (24 bits,
// or RGB16 for 16-bit files; alpha dropped), the rows that never arrive
// mid-grey. libpng leaves through longjmp: nothing in this function may
// need a destructor.
FIBITMAP *decodePartialPng(const uchar *data, qint64 size)
{
    SPngSource source{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngWarn);
    if (!png)
        return nullptr;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    FIBITMAP *volatile bitmap = nullptr;
    volatile bool rows = false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (!rows && bitmap) {
            FreeImage_Unload(bitmap);
            return nullptr;
        }
        return bitmap; // the rows read before the end
    }
    png_set_read_fn(png, &source, pngRead);
    png_set_user_limits(png, 32767, 32767);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    const bool deep = depth == 16;
    if (deep)
        png_set_swap(png); // FreeImage's RGB16 holds native (little-endian) words
    else
        png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_size_t(width) * (deep ? 6 : 3))
        png_error(png, "unexpected row layout");
    bitmap = deep ? FreeImage_AllocateT(FIT_RGB16, int(width), int(height)) : FreeImage_Allocate(int(width), int(height), 24);
    if (!bitmap)
        png_error(png, "no memory");
    for (png_uint_32 y = 0; y < height; ++y)
        std::memset(FreeImage_GetScanLine(bitmap, int(y)), 0x80, png_size_t(width) * (deep ? 6 : 3));
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileBytes = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileBytes) && profile && profileBytes > 0)
        FreeImage_CreateICCProfile(bitmap, profile, long(profileBytes));
    rows = true;
    // FreeImage keeps the bottom row first.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, FreeImage_GetScanLine(bitmap, int(height - 1 - y)), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return bitmap;
}

// --- TIFF IPTC ------------------------------------------------------------------------------

constexpr quint16 kIptcTag = 33723;

constexpr quint16 kIccTag = 34675;

// Photoshop's image resources, where some writers keep the IPTC block whole
// (resource 0x0404) beside a cut or missing IPTC entry.
constexpr quint16 kPhotoshopTag = 34377;

struct STiffIptc {
    qint64 valueAt = -1;      // the first directory's block
    qint64 bytes = 0;
    // File offsets of the entries hidden from FreeImage: every IPTC entry
    // it would read, the first directory's ICC profile, and every
    // Photoshop resources entry (FreeImage decodes the thumbnail among
    // them with its JPEG reader, whose EXIF segment nobody walked).
    std::vector<qint64> entries;
    qint64 iccAt = -1;        // the first directory's ICC profile
    qint64 iccBytes = 0;
    qint64 photoshopAt = -1;  // the first directory's Photoshop resources
    qint64 photoshopBytes = 0;
};

// Unit sizes of the field types, BigTIFF's eight-byte ones (16..18) among them.
int tiffTypeSize(int type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: case 13: return 4;
    case 5: case 10: case 12: case 16: case 17: case 18: return 8;
    default: return 0;
    }
}

class CTiffDirectories
{
public:
    explicit CTiffDirectories(QIODevice &dev) : m_dev(dev), m_reader(&dev) {}

    // Finds the IPTC entries of the first directory, of its sub-directories
    // (FreeImage reads a thumbnail from the first) and of the next directory.
    bool find(STiffIptc &found)
    {
        if (!m_reader.ReadHeader(false, true))
            return false;
        const qint64 first = m_reader.Wide() ? offset(m_reader.FirstDirectoryAt()) : qint64(m_reader.FirstDirectory());
        std::vector<qint64> subs;
        qint64 next = 0;
        if (!directory(first, found, true, &subs, &next))
            return false;
        for (std::size_t i = 0; i < subs.size() && i < 16; ++i)
            directory(subs[i], found, false, nullptr, nullptr);
        if (next > 0)
            directory(next, found, false, nullptr, nullptr);
        return true;
    }

private:
    static qint64 offset(quint64 v) { return qint64(std::min<quint64>(v, quint64(1) << 62)); }

    bool directory(qint64 at, STiffIptc &found, bool first, std::vector<qint64> *subs, qint64 *next)
    {
        const bool wide = m_reader.Wide();
        STiffRecords dir;
        STiffRecordRead how;
        how.maxCount = 65535;
        if (at <= 0 || m_reader.ReadRecords(quint64(at), &dir, how) != ETiffRecords::eRead)
            return false;
        if (next)
            *next = wide ? offset(dir.next) : qint64(dir.next);
        for (const STiffRecord &e : dir.records) {
            const int unit = tiffTypeSize(e.type);
            const qint64 bytes = unit > 0 && e.count <= (quint64(1) << 24) ? qint64(e.count) * unit : -1;
            const qint64 valueAt = bytes >= 0 && bytes <= (wide ? 8 : 4) ? e.fieldAt : (wide ? offset(e.field) : qint64(e.field));
            if (e.tag == kIptcTag) {
                found.entries.push_back(e.at);
                if (first && bytes > 0 && valueAt + bytes <= m_dev.size()) {
                    found.valueAt = valueAt;
                    found.bytes = bytes;
                }
            } else if (e.tag == kIccTag && first) {
                found.entries.push_back(e.at);
                if ((e.type == 1 || e.type == 7) && bytes > 0 && valueAt + bytes <= m_dev.size()) {
                    found.iccAt = valueAt;
                    found.iccBytes = bytes;
                }
            } else if (e.tag == kPhotoshopTag) {
                found.entries.push_back(e.at);
                if (first && (e.type == 1 || e.type == 7) && bytes > 0 && valueAt + bytes <= m_dev.size()) {
                    found.photoshopAt = valueAt;
                    found.photoshopBytes = bytes;
                }
            } else if (e.tag == 330 && subs && (unit == 4 || unit == 8) && bytes > 0 && e.count <= 16 &&
                       valueAt + bytes <= m_dev.size()) {
                QByteArray values;
                if (!m_reader.ReadAt(valueAt, bytes, &values))
                    continue;
                CByteReader v(values, m_reader.Big());
                for (quint64 k = 0; k < e.count; ++k)
                    subs->push_back(unit == 8 ? offset(v.U64(qint64(k) * 8)) : qint64(v.U32(qint64(k) * 4)));
            }
        }
        return true;
    }

    QIODevice &m_dev;
    CTiffReader m_reader;
};

bool findTiffIptc(QIODevice &dev, STiffIptc &found)
{
    return CTiffDirectories(dev).find(found);
}

// FreeImageIO over a file that shows one patched piece instead of what the
// file holds there.
struct SPatchedFile {
    FILE *file = nullptr;
    std::vector<qint64> zeroPairs; // each: two bytes shown as zero
};

unsigned DLL_CALLCONV patchedRead(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto *h = static_cast<SPatchedFile *>(handle);
    const qint64 at = ftello(h->file);
    const std::size_t items = std::fread(buffer, size, count, h->file);
    const qint64 end = at + qint64(items) * qint64(size);
    if (at >= 0) {
        for (const qint64 pair : h->zeroPairs)
            for (qint64 p = pair; p < pair + 2; ++p)
                if (p >= at && p < end)
                    static_cast<char *>(buffer)[p - at] = 0;
    }
    return unsigned(items);
}

unsigned DLL_CALLCONV noWrite(void *, unsigned, unsigned, fi_handle) { return 0; }

int DLL_CALLCONV patchedSeek(fi_handle handle, long offset, int origin)
{
    return fseeko(static_cast<SPatchedFile *>(handle)->file, off_t(offset), origin);
}

long DLL_CALLCONV patchedTell(fi_handle handle)
{
    return long(ftello(static_cast<SPatchedFile *>(handle)->file));
}

// A tiny JPEG without metadata: the carrier through which FreeImage's own
// IPTC encoder and decoder are reached.
QByteArray carrierJpeg()
{
    static const QByteArray jpeg = [] {
        QByteArray out;
        FIBITMAP *b = FreeImage_Allocate(8, 8, 24);
        FIMEMORY *memory = FreeImage_OpenMemory();
        BYTE *data = nullptr;
        DWORD size = 0;
        if (b && memory && FreeImage_SaveToMemory(FIF_JPEG, b, memory, 75) &&
            FreeImage_AcquireMemory(memory, &data, &size))
            out = QByteArray(reinterpret_cast<const char *>(data), int(size));
        if (memory)
            FreeImage_CloseMemory(memory);
        if (b)
            FreeImage_Unload(b);
        return out;
    }();
    return jpeg;
}

// Whether a block is made of whole IPTC datasets, with nothing after the
// last one but the zeros that pad it to a word.
bool wholeIptcDatasets(const QByteArray &block)
{
    std::vector<SIptcDataset> datasets;
    return MP_iptcDatasets(block, &datasets) && !datasets.empty();
}

} // namespace imageguard
} // namespace

using namespace imageguard;

bool MP_exrHeaderSound(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && exrSound(file);
}

bool MP_exrHeaderSound(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    return buffer.open(QIODevice::ReadOnly) && exrSound(buffer);
}

bool MP_imageFileIncomplete(int fif, const QString &path)
{
    // FreeImage names a binary PNM file by its ASCII sibling (P6 as
    // FIF_PBM): for every PNM name the file's own magic decides.
    const bool pnm = fif == FIF_PBM || fif == FIF_PBMRAW || fif == FIF_PGM || fif == FIF_PGMRAW || fif == FIF_PPM ||
                     fif == FIF_PPMRAW;
    if (fif != FIF_JPEG && fif != FIF_BMP && fif != FIF_TARGA && fif != FIF_PNG && fif != FIF_TIFF && !pnm)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 n = file.size();
    if (n == 0)
        return true;
    const uchar *d = file.map(0, n);
    if (!d)
        return false;
    bool incomplete = false;
    switch (fif) {
    case FIF_JPEG: incomplete = jpegIncomplete(d, n); break;
    case FIF_BMP: incomplete = bmpIncomplete(d, n); break;
    case FIF_TARGA: incomplete = tgaIncomplete(d, n); break;
    case FIF_PNG: incomplete = pngIncomplete(d, n); break;
    case FIF_TIFF: incomplete = tiffIncomplete(d, n); break;
    default: incomplete = pnmIncomplete(d, n); break;
    }
    file.unmap(const_cast<uchar *>(d));
    return incomplete;
}

bool MP_blackenLostRows(int fif, const QString &path, FIBITMAP *bitmap)
{
    if (!MP_imageFileIncomplete(fif, path))
        return false;
    if (!bitmap || fif != FIF_TIFF)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;
    const qint64 n = file.size();
    const uchar *d = file.map(0, n);
    if (!d)
        return true;
    const qint64 lost = tiffFirstLostRow(d, n);
    file.unmap(const_cast<uchar *>(d));
    blackenRows(bitmap, lost);
    return true;
}

FIBITMAP *MP_loadIncompletePng(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8 || file.size() > (qint64(1) << 31) - 1)
        return nullptr;
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return nullptr;
    // libpng reads image data in blocks of several kilobytes and cannot
    // take a short read: the chunk the file ends in is given the length it
    // still has, so that every byte of it is decoded before the end stops
    // the reader.
    auto *d = reinterpret_cast<uchar *>(bytes.data());
    const qint64 n = bytes.size();
    for (qint64 pos = 8; pos + 8 <= n;) {
        const quint32 length = be32(d + pos);
        if (length > 0x7fffffffu)
            break;
        if (pos + 8 + qint64(length) > n) {
            const quint32 left = quint32(n - pos - 8);
            for (int i = 0; i < 4; ++i)
                d[pos + i] = uchar((left >> (24 - 8 * i)) & 0xff);
            break;
        }
        pos += 12 + qint64(length);
    }
    return decodePartialPng(d, n);
}

QByteArray MP_readTiffIptcBlock(const QString &path)
{
    QFile file(path);
    STiffIptc found;
    if (!file.open(QIODevice::ReadOnly) || !findTiffIptc(file, found))
        return QByteArray();
    QByteArray block;
    if (found.valueAt >= 0) {
        block.resize(int(found.bytes));
        if (!readAt(file, found.valueAt, block.data(), found.bytes))
            block.clear();
    }
    // Some writers cut the IPTC entry short and keep the whole block only
    // among the Photoshop resources: that one is taken when the entry does
    // not hold whole datasets.
    if (!wholeIptcDatasets(block) && found.photoshopAt >= 0 && found.photoshopBytes <= (qint64(1) << 24)) {
        QByteArray resources(int(found.photoshopBytes), '\0');
        if (readAt(file, found.photoshopAt, resources.data(), found.photoshopBytes)) {
            const QByteArray fromResources = MP_photoshopResource(resources, 0x0404);
            if (wholeIptcDatasets(fromResources))
                return fromResources;
        }
    }
    return block;
}

namespace {
namespace imageguard {

// FreeImage takes a TIFF's ICC profile from libtiff's first directory after
// it has read the EXIF directory, which frees that storage: it would copy
// freed memory (a profile PNG's writer then refuses). The profile's entry is
// hidden from FreeImage and the profile set from the file's own bytes.
void takeTiffIccProfile(FIBITMAP *bitmap, const QString &path, const STiffIptc &found)
{
    if (!bitmap || found.iccAt < 0 || found.iccBytes <= 0 || found.iccBytes > (qint64(1) << 24))
        return;
    QFile file(path);
    QByteArray profile(int(found.iccBytes), '\0');
    if (!file.open(QIODevice::ReadOnly) || !readAt(file, found.iccAt, profile.data(), found.iccBytes))
        return;
    const FIICCPROFILE *had = FreeImage_GetICCProfile(bitmap);
    const WORD flags = had ? had->flags : 0;
    FreeImage_DestroyICCProfile(bitmap);
    if (FIICCPROFILE *icc = FreeImage_CreateICCProfile(bitmap, profile.data(), long(profile.size())))
        icc->flags = flags;
}

} // namespace imageguard
} // namespace

namespace {
namespace imageguard {

// The library's TIFF reader copies a pixel of several samples a whole byte
// at a time and stops the program on an assertion when its samples are
// narrower than a byte (eight 1-bit samples make a "pixel" of no bytes):
// such a picture is refused before the reader sees it.
bool tiffSamplesLibraryReads(QIODevice &dev)
{
    CTiffReader reader(&dev);
    STiffDirectory first;
    if (!reader.ReadHeader() || !reader.ReadDirectory(reader.FirstDirectory(), &first))
        return true; // the library's reader judges what is no classic TIFF
    const quint32 samples = reader.Number(first.Find(277), 1);
    const quint32 bits = reader.Number(first.Find(258), 1);
    return samples <= 1 || bits >= 8;
}

} // namespace imageguard
} // namespace

FIBITMAP *MP_loadTiff(const QString &path, int flags)
{
    MP_beginTiffFile();
    const QByteArray native = QFile::encodeName(path);
    STiffIptc found;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && !imageguard::tiffSamplesLibraryReads(file)) {
            std::fprintf(stderr, "TIFF %s: samples narrower than a byte in a pixel of several, not read\n",
                         native.constData());
            return nullptr;
        }
        file.close();
        if (!file.open(QIODevice::ReadOnly) || !findTiffIptc(file, found))
            return FreeImage_Load(FIF_TIFF, native.constData(), flags);
    }
    if (found.entries.empty()) // nothing to hide from FreeImage
        return FreeImage_Load(FIF_TIFF, native.constData(), flags);
    SPatchedFile handle;
    handle.file = std::fopen(native.constData(), "rb");
    if (!handle.file)
        return nullptr;
    // Type 0 is no TIFF type: libtiff drops the entry with a warning, and
    // FreeImage never sees an IPTC block (nor that of the thumbnail), the
    // picture's ICC profile nor the Photoshop resources.
    for (const qint64 entry : found.entries)
        handle.zeroPairs.push_back(entry + 2);
    FreeImageIO io{};
    io.read_proc = patchedRead;
    io.write_proc = noWrite;
    io.seek_proc = patchedSeek;
    io.tell_proc = patchedTell;
    FIBITMAP *bitmap = FreeImage_LoadFromHandle(FIF_TIFF, &io, static_cast<fi_handle>(&handle), flags);
    std::fclose(handle.file);
    if (bitmap) {
        MP_setIptcFromBlock(bitmap, MP_readTiffIptcBlock(path));
        imageguard::takeTiffIccProfile(bitmap, path, found);
    }
    return bitmap;
}

QByteArray MP_iptcFromPhotoshopResources(const QByteArray &resources)
{
    return MP_photoshopResource(resources, 0x0404);
}

QByteArray MP_iptcBlockFromBitmap(FIBITMAP *bitmap)
{
    if (!bitmap || FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) == 0)
        return QByteArray();
    FIBITMAP *carrier = FreeImage_Allocate(8, 8, 24);
    if (!carrier)
        return QByteArray();
    FITAG *tag = nullptr;
    if (FIMETADATA *search = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag)) {
        do {
            FreeImage_SetMetadata(FIMD_IPTC, carrier, FreeImage_GetTagKey(tag), tag);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    QByteArray block;
    FIMEMORY *memory = FreeImage_OpenMemory();
    BYTE *data = nullptr;
    DWORD size = 0;
    if (memory && FreeImage_SaveToMemory(FIF_JPEG, carrier, memory, 75) && FreeImage_AcquireMemory(memory, &data, &size))
        block = MP_jpegPhotoshopResource(QByteArray(reinterpret_cast<const char *>(data), int(size)), 0x0404);
    if (memory)
        FreeImage_CloseMemory(memory);
    FreeImage_Unload(carrier);
    return block;
}

bool MP_setIptcFromBlock(FIBITMAP *bitmap, const QByteArray &block)
{
    if (!bitmap || block.isEmpty())
        return false;
    const QByteArray base = carrierJpeg();
    // The library's reader takes one Photoshop segment: a block beyond it
    // stays out of the library's model (the block itself is kept whole).
    const std::vector<QByteArray> segments = MP_photoshopSegments(MP_photoshopResourceBytes(0x0404, block));
    if (base.size() < 4 || segments.size() != 1)
        return false;
    QByteArray jpeg = base.left(2) + segments.front() + base.mid(2);

    FIMEMORY *memory = FreeImage_OpenMemory(reinterpret_cast<BYTE *>(jpeg.data()), DWORD(jpeg.size()));
    if (!memory)
        return false;
    FIBITMAP *carrier = FreeImage_LoadFromMemory(FIF_JPEG, memory, FIF_LOAD_NOPIXELS);
    FreeImage_CloseMemory(memory);
    if (!carrier)
        return false;
    bool any = false;
    if (FreeImage_GetMetadataCount(FIMD_IPTC, carrier) > 0) {
        FreeImage_SetMetadata(FIMD_IPTC, bitmap, nullptr, nullptr);
        FITAG *tag = nullptr;
        if (FIMETADATA *search = FreeImage_FindFirstMetadata(FIMD_IPTC, carrier, &tag)) {
            do {
                FreeImage_SetMetadata(FIMD_IPTC, bitmap, FreeImage_GetTagKey(tag), tag);
                any = true;
            } while (FreeImage_FindNextMetadata(search, &tag));
            FreeImage_FindCloseMetadata(search);
        }
    }
    FreeImage_Unload(carrier);
    return any;
}
