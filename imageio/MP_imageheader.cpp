#include "imageio/MP_imageheader.h"
#include "imageio/MP_containers.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
namespace imageheader {

// The numbers at p, whose bytes the caller has checked lie inside the header read.
quint16 be16(const uchar *p) { return CByteReader(p, 2, true).U16(0); }
quint32 be32(const uchar *p) { return CByteReader(p, 4, true).U32(0); }
quint16 le16(const uchar *p) { return CByteReader(p, 2, false).U16(0); }
quint32 le32(const uchar *p) { return CByteReader(p, 4, false).U32(0); }

bool is(const uchar *p, const char *text) { return std::memcmp(p, text, std::strlen(text)) == 0; }

// FreeImage keeps sides in int.
constexpr quint64 kMaxSide = 0x7fffffff;

bool found(SDeclaredImage *out, quint64 width, quint64 height, unsigned bitsPerPixel)
{
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return false;
    out->width = width;
    out->height = height;
    out->bitsPerPixel = bitsPerPixel;
    return true;
}

bool isSpace(uchar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// --- Radiance RGBE ------------------------------------------------------------------------

// FreeImage refuses header lines of 256 characters and more.
constexpr qint64 kMaxRgbeLine = 254;
constexpr int kMaxRgbeLines = 4096;
constexpr quint64 kMaxRgbeSide = 32767;

// The next line without its '\n'; false at the end of the file, for a line
// FreeImage would not read whole and for one holding a zero byte.
bool rgbeLine(const uchar *d, qint64 n, qint64 &pos, const char *&line, qint64 &length)
{
    const qint64 limit = std::min(n, pos + kMaxRgbeLine + 1);
    for (qint64 i = pos; i < limit; ++i) {
        if (d[i] == 0)
            return false;
        if (d[i] == '\n') {
            line = reinterpret_cast<const char *>(d + pos);
            length = i - pos;
            pos = i + 1;
            return true;
        }
    }
    return false;
}

// One side as FreeImage reads it with "%d" (white space, a sign, digits), in 1..32767.
bool rgbeSide(const char *line, qint64 length, qint64 &i, quint64 &value)
{
    while (i < length && isSpace(uchar(line[i])))
        ++i;
    bool negative = false;
    if (i < length && (line[i] == '+' || line[i] == '-'))
        negative = line[i++] == '-';
    const qint64 digits = i;
    value = 0;
    for (; i < length && line[i] >= '0' && line[i] <= '9'; ++i)
        if (value <= kMaxRgbeSide)
            value = value * 10 + quint64(line[i] - '0');
    return i > digits && !negative && value >= 1 && value <= kMaxRgbeSide;
}

// "#?" first, header lines up to an empty one, one of them the format FreeImage
// reads, then the resolution line "-Y height +X width" (the only orientation
// FreeImage reads).
bool readRgbe(const uchar *d, qint64 n, SDeclaredImage *out)
{
    static const char kFormat[] = "FORMAT=32-bit_rle_rgbe";
    qint64 pos = 0, length = 0;
    const char *line = nullptr;
    if (!rgbeLine(d, n, pos, line, length) || length < 2 || line[0] != '#' || line[1] != '?')
        return false;
    bool format = false;
    for (int count = 0;; ++count) {
        if (count > kMaxRgbeLines || !rgbeLine(d, n, pos, line, length))
            return false;
        if (length == 0)
            break;
        if (length >= 7 && std::memcmp(line, "FORMAT=", 7) == 0) {
            if (length != qint64(sizeof kFormat - 1) || std::memcmp(line, kFormat, sizeof kFormat - 1) != 0)
                return false;
            format = true;
        }
    }
    if (!format || !rgbeLine(d, n, pos, line, length) || length < 2 || std::memcmp(line, "-Y", 2) != 0)
        return false;
    qint64 i = 2;
    quint64 width = 0, height = 0;
    if (!rgbeSide(line, length, i, height))
        return false;
    while (i < length && isSpace(uchar(line[i])))
        ++i;
    if (i + 2 > length || std::memcmp(line + i, "+X", 2) != 0)
        return false;
    i += 2;
    return rgbeSide(line, length, i, width) && found(out, width, height, 96);
}

// --- JPEG 2000 ----------------------------------------------------------------------------

// The codestream's SIZ segment. The decoder holds every sample as 32 bits.
bool readCodestream(const uchar *d, qint64 n, SDeclaredImage *out)
{
    if (n < 4 + 38 + 3 || be16(d) != 0xff4f || be16(d + 2) != 0xff51)
        return false;
    const uchar *s = d + 4;
    const quint32 length = be16(s), components = be16(s + 36);
    if (components < 1 || components > 16384 || length != 38 + 3 * components || 4 + qint64(length) > n)
        return false;
    const quint64 xsiz = be32(s + 4), ysiz = be32(s + 8), xOffset = be32(s + 12), yOffset = be32(s + 16);
    const quint64 tileW = be32(s + 20), tileH = be32(s + 24), tileX = be32(s + 28), tileY = be32(s + 32);
    if (xsiz <= xOffset || ysiz <= yOffset || tileW == 0 || tileH == 0 || tileX > xOffset || tileY > yOffset ||
        tileX + tileW <= xOffset || tileY + tileH <= yOffset)
        return false;
    // Tile numbers are 16 bits wide.
    const quint64 across = (xsiz - tileX + tileW - 1) / tileW, down = (ysiz - tileY + tileH - 1) / tileH;
    if (across * down > 65535)
        return false;
    for (quint32 c = 0; c < components; ++c) {
        const uchar *component = s + 38 + 3 * c;
        if ((component[0] & 0x7f) + 1 > 38 || component[1] == 0 || component[2] == 0)
            return false;
    }
    return found(out, xsiz - xOffset, ysiz - yOffset, 32 * components);
}

// One box at pos: its type, where its contents start and where it ends
// (a box of length 0 runs to the end of the file).
bool jp2Box(const uchar *d, qint64 n, qint64 pos, quint32 &type, qint64 &contents, qint64 &end)
{
    if (pos + 8 > n)
        return false;
    quint64 length = be32(d + pos);
    type = be32(d + pos + 4);
    contents = pos + 8;
    if (length == 1) {
        if (pos + 16 > n)
            return false;
        length = (quint64(be32(d + pos + 8)) << 32) | be32(d + pos + 12);
        contents = pos + 16;
    } else if (length == 0) {
        length = quint64(n - pos);
    }
    if (length < quint64(contents - pos))
        return false;
    end = length > quint64(n - pos) ? n + 1 : pos + qint64(length); // n + 1: past the end of the file
    return true;
}

constexpr quint32 fourCC(const char (&c)[5])
{
    return (quint32(uchar(c[0])) << 24) | (quint32(uchar(c[1])) << 16) | (quint32(uchar(c[2])) << 8) | uchar(c[3]);
}

// The signature box, then boxes up to the first codestream, whose SIZ the
// decoder follows; the image header box counts where it claims more.
bool readJp2(const uchar *d, qint64 n, SDeclaredImage *out)
{
    static const uchar kSignature[12] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0d, 0x0a, 0x87, 0x0a};
    if (n < 12 || std::memcmp(d, kSignature, 12) != 0)
        return false;
    quint64 headerW = 0, headerH = 0;
    unsigned headerComponents = 0;
    qint64 pos = 12;
    for (int boxes = 0; boxes < 4096; ++boxes) {
        quint32 type = 0;
        qint64 contents = 0, end = 0;
        if (!jp2Box(d, n, pos, type, contents, end))
            return false;
        if (type == fourCC("jp2c")) {
            if (!readCodestream(d + contents, n - contents, out))
                return false;
            out->width = std::max(out->width, headerW);
            out->height = std::max(out->height, headerH);
            out->bitsPerPixel = std::max(out->bitsPerPixel, 32 * headerComponents);
            return true;
        }
        if (end > n)
            return false;
        if (type == fourCC("jp2h")) {
            for (qint64 sub = contents; sub < end;) {
                quint32 subType = 0;
                qint64 subContents = 0, subEnd = 0;
                if (!jp2Box(d, end, sub, subType, subContents, subEnd) || subEnd > end)
                    return false;
                if (subType == fourCC("ihdr")) {
                    if (subEnd - subContents < 14)
                        return false;
                    headerH = be32(d + subContents);
                    headerW = be32(d + subContents + 4);
                    headerComponents = be16(d + subContents + 8);
                }
                sub = subEnd;
            }
        }
        pos = end;
    }
    return false;
}

// --- GIF ----------------------------------------------------------------------------------

// FreeImage loads the first picture at its own size.
bool readGif(const uchar *d, qint64 n, SDeclaredImage *out)
{
    if (n < 13 || (!is(d, "GIF87a") && !is(d, "GIF89a")))
        return false;
    qint64 pos = 13;
    if (d[10] & 0x80)
        pos += qint64(3) << ((d[10] & 7) + 1);
    while (pos < n) {
        const uchar block = d[pos++];
        if (block == 0x2c)
            return pos + 9 <= n && found(out, le16(d + pos + 4), le16(d + pos + 6), 8);
        if (block != 0x21 || pos >= n)
            return false; // the trailer, or no block at all
        ++pos; // the extension's label, then its data blocks
        while (pos < n && d[pos] != 0)
            pos += 1 + d[pos];
        ++pos;
    }
    return false;
}

// --- SGI ----------------------------------------------------------------------------------

bool readSgi(const uchar *d, qint64 n, SDeclaredImage *out)
{
    if (n < 512 || be16(d) != 474)
        return false;
    const unsigned storage = d[2], bytesPerChannel = d[3], dimension = be16(d + 4);
    if (storage > 1 || bytesPerChannel < 1 || bytesPerChannel > 2 || dimension < 1 || dimension > 3)
        return false;
    const quint64 width = be16(d + 6), height = dimension == 1 ? 1 : be16(d + 8);
    const unsigned channels = std::max<unsigned>(1, be16(d + 10));
    return found(out, width, height, 8 * channels * bytesPerChannel);
}

// --- IFF ----------------------------------------------------------------------------------

// FreeImage walks the chunks (odd sizes padded) up to BODY, whatever the FORM
// size says, and never ends when the file ends first: every chunk before
// BODY must lie within the file, one bitmap header among them.
bool readIff(const uchar *d, qint64 n, SDeclaredImage *out)
{
    if (n < 12 || !is(d, "FORM") || (!is(d + 8, "ILBM") && !is(d + 8, "PBM ")))
        return false;
    SDeclaredImage header;
    for (qint64 pos = 12; pos + 8 <= n;) {
        const qint64 size = be32(d + pos + 4);
        if (is(d + pos, "BODY")) {
            if (header.width == 0)
                return false;
            *out = header;
            return true;
        }
        if (pos + 8 + size > n)
            return false;
        if (is(d + pos, "BMHD")) {
            const uchar *h = d + pos + 8;
            const unsigned planes = size >= 20 ? h[8] : 0;
            if (header.width != 0 || size < 20 ||
                !found(&header, be16(h), be16(h + 2), planes <= 8 ? 8 : (planes > 24 ? 32 : 24)))
                return false;
        }
        pos += 8 + size + (size & 1);
    }
    return false;
}

// --- PSD ----------------------------------------------------------------------------------

// A PSD or PSB file's sections, each within the file, its image resources
// as a list of blocks within their section, and its merged picture: raw, or
// run-length rows of which each unpacks to exactly one row (FreeImage's
// decoder writes past its row on any other).
bool readPsd(const uchar *d, qint64 n, SDeclaredImage *out)
{
    if (n < 26 + 4 || !is(d, "8BPS"))
        return false;
    const unsigned version = be16(d + 4), channels = be16(d + 12), depth = be16(d + 22);
    const quint64 height = be32(d + 14), width = be32(d + 18);
    const bool big = version == 2;
    if ((version != 1 && !big) || channels < 1 || channels > 56 ||
        (depth != 1 && depth != 8 && depth != 16 && depth != 32) || width > (big ? 300000u : 30000u) ||
        height > (big ? 300000u : 30000u))
        return false;
    qint64 pos = 26;
    // Colour mode data, then image resources.
    for (int section = 0; section < 2; ++section) {
        if (pos + 4 > n)
            return false;
        const qint64 length = be32(d + pos);
        pos += 4;
        if (pos + length > n)
            return false;
        // Every resource (signature, number, a name padded to even length,
        // its size and data, padded to even length) within the section.
        if (section == 1 &&
            !MP_photoshopResources(QByteArray::fromRawData(reinterpret_cast<const char *>(d + pos), qsizetype(length)),
                                   nullptr))
            return false;
        pos += length;
    }
    // Layers and masks (their length is 8 bytes wide in PSB).
    const int lengthBytes = big ? 8 : 4;
    if (pos + lengthBytes > n)
        return false;
    const quint64 layers = big ? (quint64(be32(d + pos)) << 32) | be32(d + pos + 4) : be32(d + pos);
    if (layers > quint64(n - pos - lengthBytes))
        return false;
    pos += lengthBytes + qint64(layers);
    if (pos + 2 > n)
        return false;
    const unsigned compression = be16(d + pos);
    pos += 2;
    if (compression > 1)
        return false;
    const qint64 rowBytes = qint64((width * depth + 7) / 8), rows = qint64(height) * channels;
    if (compression == 1) {
        const int countBytes = big ? 4 : 2;
        if (rows > (n - pos) / countBytes)
            return false;
        qint64 data = pos + rows * countBytes;
        for (qint64 row = 0; row < rows; ++row) {
            const uchar *c = d + pos + row * countBytes;
            const qint64 count = big ? be32(c) : be16(c);
            if (data + count > n)
                return false;
            qint64 in = 0, unpacked = 0;
            while (in < count) {
                const int header = qint8(d[data + in++]);
                if (header == -128)
                    return false;
                const qint64 units = header >= 0 ? header + 1 : 1 - header;
                in += header >= 0 ? units : 1;
                unpacked += units;
                if (in > count || unpacked > rowBytes)
                    return false;
            }
            if (unpacked != rowBytes)
                return false;
            data += count;
        }
    }
    return found(out, width, height, std::max(8u, channels * depth));
}

// --- PICT ---------------------------------------------------------------------------------

// Walks the opcodes of a PICT file (version 1: one-byte opcodes; version 2:
// two-byte opcodes on even offsets) to the first pixel opcode, whose bounds
// FreeImage decodes; the picture frame does not count.
class CPict
{
public:
    CPict(const uchar *d, qint64 n) : m_d(d), m_n(n) {}

    bool read(SDeclaredImage *out)
    {
        // FreeImage insists on the 512-byte file header before the picture.
        m_pos = 512 + 10; // header, picture size and frame
        if (!need(2))
            return false;
        if (m_d[m_pos] == 0x11 && m_d[m_pos + 1] == 0x01) {
            m_v2 = false;
            m_pos += 2;
        } else if (need(4) && be16(m_d + m_pos) == 0x0011 && be16(m_d + m_pos + 2) == 0x02ff) {
            m_v2 = true;
            m_pos += 4;
        } else {
            return false;
        }
        for (int ops = 0; ops < 100000; ++ops) {
            if (m_v2 && (m_pos & 1))
                ++m_pos;
            if (!need(m_v2 ? 2 : 1))
                return false;
            const unsigned op = m_v2 ? be16(m_d + m_pos) : m_d[m_pos];
            m_pos += m_v2 ? 2 : 1;
            if (op == 0x00ff)
                return false; // the end, and no pixels
            if ((op >= 0x90 && op <= 0x91) || (op >= 0x98 && op <= 0x9b))
                return pixels(op, out);
            if (!skipOp(op))
                return false;
        }
        return false;
    }

private:
    bool need(qint64 bytes) const { return bytes >= 0 && m_pos + bytes <= m_n; }
    bool skip(qint64 bytes)
    {
        if (!need(bytes))
            return false;
        m_pos += bytes;
        return true;
    }
    // A field of `width` bytes holding the length of what follows it.
    bool skipCounted(int width)
    {
        if (!need(width))
            return false;
        const qint64 length = width == 1 ? m_d[m_pos] : (width == 2 ? be16(m_d + m_pos) : be32(m_d + m_pos));
        return skip(width + length);
    }
    // Regions and polygons: a size that counts itself.
    bool skipSized()
    {
        if (!need(2) || be16(m_d + m_pos) < 2)
            return false;
        return skip(be16(m_d + m_pos));
    }

    // The first pixel opcode, the one FreeImage decodes (it stops there). Its
    // rows are checked as FreeImage unpacks them: rows of 8 bytes and more
    // as PackBits (whatever the opcode or packing type says, 16-bit pixels
    // in words), straight into the picture's own rows (indexed pixels as 8
    // bits each), without clipping a run at the row's end. A row that
    // unpacks to more than the picture row holds, fewer bytes than 8 of
    // pixels under 8 bits deep, or a colour table of more than 256 colours
    // make FreeImage write past its buffers: such a file is refused.
    bool pixels(unsigned op, SDeclaredImage *out)
    {
        const bool direct = op == 0x9a || op == 0x9b;
        if ((direct && !skip(4)) || !need(10)) // base address
            return false;
        const unsigned rowField = be16(m_d + m_pos);
        const bool pixMap = rowField & 0x8000;
        const qint64 rowBytes = rowField & 0x3fff;
        const qint64 top = qint16(be16(m_d + m_pos + 2)), left = qint16(be16(m_d + m_pos + 4));
        const qint64 width = qint64(qint16(be16(m_d + m_pos + 8))) - left;
        const qint64 height = qint64(qint16(be16(m_d + m_pos + 6))) - top;
        m_pos += 10;
        unsigned pixelSize = 1;
        if (pixMap) {
            if (!need(36))
                return false;
            pixelSize = be16(m_d + m_pos + 18);
            m_pos += 36;
            if (!direct) { // the colour table
                if (!need(8) || be16(m_d + m_pos + 6) > 255 || !skip(8 + (qint64(be16(m_d + m_pos + 6)) + 1) * 8))
                    return false;
            }
        } else if (direct) {
            return false;
        }
        if (!skip(8 + 8 + 2) || ((op & 1) && !skipSized())) // rectangles, mode, the mask region of the *Rgn forms
            return false;
        const bool indexed = !direct && (pixelSize == 1 || pixelSize == 2 || pixelSize == 4 || pixelSize == 8);
        if (width <= 0 || height <= 0 || (!indexed && !(direct && (pixelSize == 16 || pixelSize == 32))))
            return false;
        // A picture row in bytes, times 8 / pixelSize for indexed pixels.
        const qint64 rowLimit = direct ? width * (pixelSize / 8) : ((width + 3) & ~qint64(3)) * pixelSize;
        const qint64 scale = direct ? 1 : 8;
        if (rowBytes < 8)
            return (direct || pixelSize == 8) && rowBytes * scale <= rowLimit &&
                   found(out, quint64(width), quint64(height), direct ? 32 : 8);
        const int unit = pixelSize == 16 ? 2 : 1;
        for (qint64 row = 0; row < height; ++row) {
            const int countBytes = rowBytes > 250 ? 2 : 1;
            if (!need(countBytes))
                return false;
            const qint64 count = countBytes == 2 ? be16(m_d + m_pos) : m_d[m_pos];
            m_pos += countBytes;
            if (!need(count) || !packedRowFits(m_d + m_pos, count, rowLimit / scale, unit))
                return false;
            m_pos += count;
        }
        return found(out, quint64(width), quint64(height), direct ? 32 : 8);
    }

    // PackBits: a header n >= 0 copies n + 1 units, n < 0 repeats one unit
    // 1 - n times; -128, which decoders read differently, is refused.
    static bool packedRowFits(const uchar *p, qint64 count, qint64 limit, int unit)
    {
        qint64 in = 0, unpacked = 0;
        while (in < count) {
            const int header = qint8(p[in++]);
            if (header == -128)
                return false;
            const qint64 units = header >= 0 ? header + 1 : 1 - header;
            in += (header >= 0 ? units : 1) * unit;
            unpacked += units * unit;
            if (in > count || unpacked > limit)
                return false;
        }
        return true;
    }

    // A pixel pattern: a dithered colour, or a small pixel map with its
    // colour table and rows.
    bool skipPixPat()
    {
        if (!need(2))
            return false;
        const unsigned type = be16(m_d + m_pos);
        if (type == 2)
            return skip(2 + 8 + 6);
        if (type != 1 || !skip(2 + 8) || !need(46))
            return false;
        const unsigned rowBytes = be16(m_d + m_pos) & 0x3fff;
        const int height = int(qint16(be16(m_d + m_pos + 6))) - int(qint16(be16(m_d + m_pos + 2)));
        if (height < 0 || !skip(46) || !need(8))
            return false;
        const qint64 colours = qint64(be16(m_d + m_pos + 6)) + 1;
        if (!skip(8 + colours * 8))
            return false;
        if (rowBytes < 8)
            return skip(qint64(rowBytes) * height);
        for (int row = 0; row < height; ++row)
            if (!skipCounted(rowBytes > 250 ? 2 : 1))
                return false;
        return true;
    }

    bool skipOp(unsigned op)
    {
        if (op >= 0x8100)
            return skipCounted(4);
        if (op >= 0x8000)
            return true;
        if (op >= 0x0100)
            return skip(qint64(op >> 8) * 2);
        if (op >= 0xd0)
            return skipCounted(4);
        if (op >= 0xb0)
            return true;
        if (op >= 0xa2)
            return skipCounted(2);
        if (op == 0xa1)
            return skip(2) && skipCounted(2); // kind, then the counted comment
        if (op == 0xa0)
            return skip(2);
        if (op >= 0x92) // reserved: 0x92..0x97, 0x9c..0x9f (the pixel opcodes never get here)
            return skipCounted(2);
        if (op >= 0x88) // the "same region" forms
            return true;
        if (op >= 0x80) // regions
            return skipSized();
        if (op >= 0x78) // the "same polygon" forms
            return true;
        if (op >= 0x70) // polygons
            return skipSized();
        if (op >= 0x68)
            return skip(4);
        if (op >= 0x60)
            return skip(12);
        if (op >= 0x30) // rectangles, rounded rectangles and ovals, each with its "same" form
            return skip((op & 0x0f) < 8 ? 8 : 0);
        switch (op) {
        case 0x00: case 0x17: case 0x18: case 0x19: case 0x1c: case 0x1e:
            return true;
        case 0x01: // the clipping region
            return skipSized();
        case 0x04:
            return skip(1);
        case 0x03: case 0x05: case 0x08: case 0x0d: case 0x15: case 0x16: case 0x23:
            return skip(2);
        case 0x06: case 0x07: case 0x0b: case 0x0c: case 0x0e: case 0x0f: case 0x21:
            return skip(4);
        case 0x1a: case 0x1b: case 0x1d: case 0x1f: case 0x22:
            return skip(6);
        case 0x02: case 0x09: case 0x0a: case 0x10: case 0x20:
            return skip(8);
        case 0x11:
            return skip(m_v2 ? 2 : 1);
        case 0x12: case 0x13: case 0x14:
            return skipPixPat();
        case 0x28:
            return skip(4) && skipCounted(1);
        case 0x29: case 0x2a:
            return skip(1) && skipCounted(1);
        case 0x2b:
            return skip(2) && skipCounted(1);
        default: // 0x24..0x27, 0x2c..0x2f
            return skipCounted(2);
        }
    }

    const uchar *m_d;
    qint64 m_n;
    qint64 m_pos = 0;
    bool m_v2 = true;
};

// --- DDS, MNG, KOALA ----------------------------------------------------------------------

bool readDds(const uchar *d, qint64 n, SDeclaredImage *out)
{
    if (n < 128 || !is(d, "DDS ") || le32(d + 4) != 124)
        return false;
    return found(out, le32(d + 16), le32(d + 12), 32);
}

// FreeImage decodes the first PNG (IHDR) or JNG (JHDR) picture of the stream.
bool readMng(const uchar *d, qint64 n, SDeclaredImage *out)
{
    static const uchar kSignature[8] = {0x8a, 'M', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (n < 8 || std::memcmp(d, kSignature, 8) != 0)
        return false;
    for (qint64 pos = 8, chunks = 0; chunks < 100000 && pos + 8 <= n; ++chunks) {
        const qint64 length = be32(d + pos);
        const uchar *type = d + pos + 4, *data = d + pos + 8;
        if (length > 0x7fffffff)
            return false;
        if (is(type, "IHDR"))
            return length >= 13 && pos + 8 + 13 <= n && found(out, be32(data), be32(data + 4), data[8] > 8 ? 64 : 32);
        if (is(type, "JHDR"))
            return length >= 16 && pos + 8 + 16 <= n && found(out, be32(data), be32(data + 4), data[9] > 8 ? 64 : 32);
        if (is(type, "MEND") || is(type, "IEND"))
            return false;
        pos += 12 + length;
    }
    return false;
}

// --- XBM ----------------------------------------------------------------------------------

// A C source: "#define <name>_width" and "_height", then
// "static [unsigned] char <name>_bits[] = { 0x.., ... };". The whole bits
// array is read: FreeImage's reader does not end on one that is short of
// values or holds anything but hexadecimal bytes.
class CXbm
{
public:
    CXbm(const uchar *d, qint64 n) : m_d(d), m_n(n) {}

    bool read(SDeclaredImage *out)
    {
        quint64 width = 0, height = 0;
        for (;;) {
            space();
            if (!word("#define"))
                break;
            space();
            const QByteArray name = identifier();
            space();
            quint64 value = 0;
            if (name.isEmpty() || !decimal(value))
                return false;
            quint64 *side = name.endsWith("_width") ? &width : (name.endsWith("_height") ? &height : nullptr);
            if (side) {
                if (*side != 0)
                    return false; // said twice
                *side = value;
            }
        }
        if (width == 0 || height == 0 || !word("static"))
            return false;
        space();
        if (word("unsigned"))
            space();
        if (!word("char"))
            return false;
        space();
        if (identifier().isEmpty() || !punctuation('[') || !punctuation(']') || !punctuation('=') ||
            !punctuation('{'))
            return false;
        const quint64 needed = (width + 7) / 8 * height;
        for (quint64 values = 0; values < needed; ++values) {
            if ((values > 0 && !punctuation(',')) || !hexByte())
                return false;
        }
        return found(out, width, height, 1);
    }

private:
    void space()
    {
        while (m_pos < m_n) {
            if (isSpace(m_d[m_pos])) {
                ++m_pos;
            } else if (m_pos + 1 < m_n && m_d[m_pos] == '/' && m_d[m_pos + 1] == '*') {
                m_pos += 2;
                while (m_pos + 1 < m_n && !(m_d[m_pos] == '*' && m_d[m_pos + 1] == '/'))
                    ++m_pos;
                m_pos = std::min(m_pos + 2, m_n);
            } else {
                return;
            }
        }
    }
    static bool identifierChar(uchar c) { return c == '_' || std::isalnum(c); }
    bool word(const char *text)
    {
        const qint64 length = qint64(std::strlen(text));
        if (m_pos + length > m_n || std::memcmp(m_d + m_pos, text, std::size_t(length)) != 0 ||
            (m_pos + length < m_n && identifierChar(m_d[m_pos + length])))
            return false;
        m_pos += length;
        return true;
    }
    QByteArray identifier()
    {
        const qint64 start = m_pos;
        while (m_pos < m_n && identifierChar(m_d[m_pos]) && m_pos - start < 256)
            ++m_pos;
        return QByteArray(reinterpret_cast<const char *>(m_d + start), int(m_pos - start));
    }
    bool decimal(quint64 &value)
    {
        const qint64 start = m_pos;
        value = 0;
        while (m_pos < m_n && m_d[m_pos] >= '0' && m_d[m_pos] <= '9' && m_pos - start < 9)
            value = value * 10 + quint64(m_d[m_pos++] - '0');
        return m_pos > start && (m_pos >= m_n || !identifierChar(m_d[m_pos]));
    }
    bool punctuation(char c)
    {
        space();
        if (m_pos >= m_n || m_d[m_pos] != uchar(c))
            return false;
        ++m_pos;
        return true;
    }
    bool hexByte()
    {
        space();
        if (m_pos + 3 > m_n || m_d[m_pos] != '0' || (m_d[m_pos + 1] != 'x' && m_d[m_pos + 1] != 'X'))
            return false;
        m_pos += 2;
        int digits = 0;
        while (m_pos < m_n && std::isxdigit(m_d[m_pos]) && digits < 3) {
            ++m_pos;
            ++digits;
        }
        return digits >= 1 && digits <= 2;
    }

    const uchar *m_d;
    qint64 m_n;
    qint64 m_pos = 0;
};

// --- WBMP ---------------------------------------------------------------------------------

// A multi-byte integer: seven bits a byte, high bit set on all but the last.
bool wbmpInteger(const uchar *d, qint64 n, qint64 &pos, quint64 &value)
{
    value = 0;
    for (int bytes = 0; bytes < 5 && pos < n; ++bytes) {
        const uchar b = d[pos++];
        value = (value << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

bool readWbmp(const uchar *d, qint64 n, SDeclaredImage *out)
{
    qint64 pos = 0;
    quint64 type = 0, width = 0, height = 0;
    if (!wbmpInteger(d, n, pos, type) || type != 0 || pos >= n)
        return false;
    const uchar fixed = d[pos++];
    if (fixed & 0x80) {
        const int extension = (fixed >> 5) & 3;
        uchar b = 0x80;
        if (extension == 0) { // a bit field of any length
            while (b & 0x80 && pos < n)
                b = d[pos++];
        } else if (extension == 3) { // parameter and value pairs
            while (b & 0x80 && pos < n) {
                b = d[pos++];
                pos += ((b >> 4) & 7) + (b & 15);
            }
        } else {
            return false;
        }
        if (b & 0x80)
            return false;
    }
    return wbmpInteger(d, n, pos, width) && wbmpInteger(d, n, pos, height) && found(out, width, height, 1);
}

bool read(int fif, const uchar *d, qint64 n, SDeclaredImage *out)
{
    switch (fif) {
    case FIF_HDR: return readRgbe(d, n, out);
    case FIF_J2K: return readCodestream(d, n, out);
    case FIF_JP2: return readJp2(d, n, out);
    case FIF_GIF: return readGif(d, n, out);
    case FIF_SGI: return readSgi(d, n, out);
    case FIF_IFF: return readIff(d, n, out);
    case FIF_PSD: return readPsd(d, n, out);
    case FIF_PICT: return CPict(d, n).read(out);
    case FIF_KOALA: return found(out, 320, 200, 4); // a Commodore 64 screen, always
    case FIF_DDS: return readDds(d, n, out);
    case FIF_MNG: return readMng(d, n, out);
    case FIF_XBM: return CXbm(d, n).read(out);
    case FIF_WBMP: return readWbmp(d, n, out);
    default: return false;
    }
}

} // namespace imageheader
} // namespace

bool MP_declaredImageKnown(int fif)
{
    switch (fif) {
    case FIF_HDR: case FIF_J2K: case FIF_JP2: case FIF_GIF: case FIF_SGI: case FIF_IFF: case FIF_PICT:
    case FIF_PSD: case FIF_KOALA: case FIF_DDS: case FIF_MNG: case FIF_XBM: case FIF_WBMP:
        return true;
    default:
        return false;
    }
}

bool MP_readDeclaredImage(int fif, const QString &path, SDeclaredImage *out)
{
    if (!out || !MP_declaredImageKnown(fif))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 n = file.size();
    const uchar *d = n > 0 ? file.map(0, n) : nullptr;
    if (!d)
        return false;
    SDeclaredImage declared;
    const bool ok = imageheader::read(fif, d, n, &declared);
    file.unmap(const_cast<uchar *>(d));
    if (ok)
        *out = declared;
    return ok;
}
