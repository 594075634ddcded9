#include "model/export/CIptcBlock.h"

#include "imageio/MP_imageguard.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

const QByteArray kIptcUtf8Declaration("\x1b%G", 3);

namespace {
namespace iptcblock {

constexpr char kTagKey[] = "IptcRaw";
// A JPEG segment holds 65533 bytes after its length: the Photoshop
// signature (14), one resource header (12) and the block, padded to even.
constexpr int kMaxJpegBlock = 65533 - 14 - 12 - 1;
// The largest block taken from a file (a TIFF entry may be larger than a
// JPEG segment; the Photoshop resources of a file are bounded likewise).
constexpr qint64 kMaxBlock = qint64(16) << 20;
const QByteArray kPhotoshop("Photoshop 3.0\0", 14);

quint32 be(const QByteArray &b, qint64 at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uchar(b[at + i]);
    return v;
}

QByteArray beBytes(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = bytes - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

// Record 2 datasets that hold binary data, not text: the record version,
// the rasterized caption and the object preview.
bool binaryDataset(const SIptcDataset &d)
{
    return d.record != 2 || d.number == 0 || d.number == 125 || d.number == 200 || d.number == 201 ||
           d.number == 202;
}

bool plainAscii(const QByteArray &b)
{
    return std::all_of(b.begin(), b.end(), [](char c) { return uchar(c) < 0x80; });
}

bool utf8(const QByteArray &b)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(b); // the decoder notes an error as it decodes
    return !decoded.isNull() && !decoder.hasError();
}

// The dataset's value from the bitmap's IPTC tag of that key, or empty.
bool tagValue(FIBITMAP *bitmap, const char *key, QByteArray *value)
{
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_IPTC, bitmap, key, &tag) || !tag || !FreeImage_GetTagValue(tag))
        return false;
    const char *bytes = static_cast<const char *>(FreeImage_GetTagValue(tag));
    *value = QByteArray(bytes, int(qstrnlen(bytes, FreeImage_GetTagLength(tag))));
    return true;
}

// The value in place of the first dataset of that number (the others of
// the number go), or behind the last dataset of record 2.
void putDataset(std::vector<SIptcDataset> &datasets, quint8 number, const QByteArray &value)
{
    auto same = [number](const SIptcDataset &d) { return d.record == 2 && d.number == number; };
    auto first = std::find_if(datasets.begin(), datasets.end(), same);
    if (first != datasets.end()) {
        first->value = value;
        datasets.erase(std::remove_if(first + 1, datasets.end(), same), datasets.end());
        return;
    }
    auto after = std::find_if(datasets.begin(), datasets.end(), [](const SIptcDataset &d) { return d.record > 2; });
    datasets.insert(after, SIptcDataset{2, number, value});
}

bool declaresUtf8(const std::vector<SIptcDataset> &datasets)
{
    return std::any_of(datasets.begin(), datasets.end(), [](const SIptcDataset &d) {
        return d.record == 1 && d.number == 90 && d.value == kIptcUtf8Declaration;
    });
}

// A Photoshop file: its image resources, behind the header (26 bytes) and
// the colour mode data.
QByteArray psdIptc(QIODevice &file)
{
    const QByteArray header = file.read(26);
    if (header.size() != 26 || !header.startsWith("8BPS"))
        return QByteArray();
    const QByteArray modeLength = file.read(4);
    if (modeLength.size() != 4 || !file.seek(30 + qint64(be(modeLength, 0, 4))))
        return QByteArray();
    const QByteArray resourcesLength = file.read(4);
    if (resourcesLength.size() != 4)
        return QByteArray();
    const qint64 length = be(resourcesLength, 0, 4);
    if (length > kMaxBlock || length > file.size() - file.pos())
        return QByteArray();
    return MP_iptcFromPhotoshopResources(file.read(length));
}

} // namespace iptcblock
} // namespace

using namespace iptcblock;

bool ParseIptcBlock(const QByteArray &block, std::vector<SIptcDataset> *out)
{
    std::vector<SIptcDataset> datasets;
    const qint64 n = block.size();
    qint64 pos = 0;
    while (pos < n && uchar(block[pos]) == 0x1c) {
        if (pos + 5 > n)
            return false;
        quint64 length = be(block, pos + 3, 2);
        qint64 data = pos + 5;
        if (length & 0x8000) {
            // Extended dataset: the low bits give the size of its length.
            const int bytes = int(length & 0x7fff);
            if (bytes < 1 || bytes > 4 || data + bytes > n)
                return false;
            length = be(block, data, bytes);
            data += bytes;
        }
        if (length > quint64(n - data))
            return false;
        datasets.push_back({quint8(block[pos + 1]), quint8(block[pos + 2]), block.mid(data, qint64(length))});
        pos = data + qint64(length);
    }
    // Nothing behind the last dataset but the zeros that pad it to a word.
    for (; pos < n; ++pos)
        if (block[pos] != '\0')
            return false;
    if (out)
        *out = std::move(datasets);
    return true;
}

QByteArray IptcBlockOf(const std::vector<SIptcDataset> &datasets)
{
    QByteArray block;
    for (const SIptcDataset &d : datasets) {
        block.append('\x1c').append(char(d.record)).append(char(d.number));
        if (d.value.size() < 0x8000)
            block.append(beBytes(quint32(d.value.size()), 2));
        else
            block.append(beBytes(0x8004, 2)).append(beBytes(quint32(d.value.size()), 4));
        block.append(d.value);
    }
    return block;
}

QByteArray JpegIptcBlock(QIODevice &device)
{
    if (device.read(2) != QByteArray("\xff\xd8", 2))
        return QByteArray();
    // Every segment in front of the picture data; a JPEG has a few dozen.
    for (int segment = 0; segment < 4096; ++segment) {
        const QByteArray head = device.read(4);
        if (head.size() != 4 || uchar(head[0]) != 0xff)
            return QByteArray();
        const uchar marker = uchar(head[1]);
        if (marker == 0xda || marker == 0xd9)
            return QByteArray();
        const qint64 length = be(head, 2, 2);
        if (length < 2 || length - 2 > device.size() - device.pos())
            return QByteArray();
        if (marker == 0xed) {
            const QByteArray body = device.read(length - 2);
            if (body.startsWith(kPhotoshop)) {
                const QByteArray block = MP_iptcFromPhotoshopResources(body.mid(kPhotoshop.size()));
                if (!block.isEmpty())
                    return block;
            }
        } else if (!device.seek(device.pos() + length - 2)) {
            return QByteArray();
        }
    }
    return QByteArray();
}

QByteArray ReadSourceIptcBlock(const QString &path, int format)
{
    if (format == FIF_TIFF) {
        const QByteArray block = MP_readTiffIptcBlock(path);
        return block.size() <= kMaxBlock ? block : QByteArray();
    }
    if (format != FIF_JPEG && format != FIF_PSD)
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return format == FIF_JPEG ? JpegIptcBlock(file) : psdIptc(file);
}

void KeepSourceIptcBlock(FIBITMAP *bitmap, const QByteArray &block)
{
    if (!bitmap)
        return;
    if (block.isEmpty() || !ParseIptcBlock(block, nullptr)) {
        FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, kTagKey, nullptr);
        return;
    }
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    FreeImage_SetTagKey(tag, kTagKey);
    FreeImage_SetTagType(tag, FIDT_UNDEFINED);
    FreeImage_SetTagLength(tag, DWORD(block.size()));
    FreeImage_SetTagCount(tag, DWORD(block.size()));
    FreeImage_SetTagValue(tag, block.constData());
    FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, kTagKey, tag);
    FreeImage_DeleteTag(tag);
}

QByteArray SourceIptcBlock(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_CUSTOM, bitmap, kTagKey, &tag) || !tag ||
        !FreeImage_GetTagValue(tag))
        return QByteArray();
    return QByteArray(static_cast<const char *>(FreeImage_GetTagValue(tag)), int(FreeImage_GetTagLength(tag)));
}

QByteArray IptcBlockForWriting(FIBITMAP *bitmap)
{
    if (!bitmap)
        return QByteArray();
    std::vector<SIptcDataset> datasets;
    if (ParseIptcBlock(SourceIptcBlock(bitmap), &datasets) && !datasets.empty()) {
        // The program names itself in the source's block; in a block that
        // declares UTF-8 its names are UTF-8 too.
        const bool inUtf8 = declaresUtf8(datasets);
        static const std::pair<quint8, const char *> kOwn[] = {{65, "OriginatingProgram"}, {70, "ProgramVersion"}};
        for (const auto &[number, key] : kOwn) {
            QByteArray value;
            if (tagValue(bitmap, key, &value))
                putDataset(datasets, number, inUtf8 ? QString::fromLatin1(value).toUtf8() : value);
        }
    } else {
        const QByteArray made = MP_iptcBlockFromBitmap(bitmap);
        if (made.isEmpty())
            return QByteArray();
        if (!ParseIptcBlock(made, &datasets))
            return made;
    }
    const bool declared = std::any_of(datasets.begin(), datasets.end(),
                                      [](const SIptcDataset &d) { return d.record == 1 && d.number == 90; });
    bool needs = false, allUtf8 = true;
    for (const SIptcDataset &d : datasets) {
        if (binaryDataset(d) || plainAscii(d.value))
            continue;
        needs = true;
        allUtf8 = allUtf8 && utf8(d.value);
    }
    // Text without a declaration is read as Latin-1: UTF-8 is declared only
    // where every such text is UTF-8 (Latin-1 text stays as it was).
    if (!declared && needs && allUtf8) {
        auto at = std::find_if(datasets.begin(), datasets.end(), [](const SIptcDataset &d) {
            return d.record > 1 || (d.record == 1 && d.number > 90);
        });
        at = datasets.insert(at, SIptcDataset{1, 90, kIptcUtf8Declaration});
        const bool version = std::any_of(datasets.begin(), datasets.end(),
                                         [](const SIptcDataset &d) { return d.record == 1 && d.number == 0; });
        if (!version) // the envelope record names its version (4) first
            datasets.insert(datasets.begin(), SIptcDataset{1, 0, QByteArray("\0\4", 2)});
    }
    return IptcBlockOf(datasets);
}

bool IptcBlockFitsJpeg(const QByteArray &block)
{
    return block.size() <= kMaxJpegBlock;
}

QByteArray JpegWithIptcBlock(const QByteArray &jpeg, const QByteArray &block)
{
    if (!jpeg.startsWith(QByteArray("\xff\xd8", 2)) || !IptcBlockFitsJpeg(block))
        return QByteArray();
    QByteArray out = jpeg.left(2);
    qint64 pos = 2;
    QByteArray segment;
    if (!block.isEmpty()) {
        QByteArray body = kPhotoshop + QByteArray("8BIM\x04\x04\0\0", 8) + beBytes(quint32(block.size()), 4) + block;
        if (body.size() % 2)
            body.append('\0');
        segment = QByteArray("\xff\xed", 2) + beBytes(quint32(body.size() + 2), 2) + body;
    }
    for (int count = 0; count < 4096; ++count) {
        if (pos + 4 > jpeg.size() || uchar(jpeg[pos]) != 0xff)
            return QByteArray();
        const uchar marker = uchar(jpeg[pos + 1]);
        const bool header = (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
        if (!header) {
            out.append(segment).append(jpeg.mid(pos));
            return out;
        }
        const qint64 length = be(jpeg, pos + 2, 2);
        if (length < 2 || pos + 2 + length > jpeg.size())
            return QByteArray();
        const bool photoshop = marker == 0xed && jpeg.mid(pos + 4, kPhotoshop.size()) == kPhotoshop;
        if (!photoshop)
            out.append(jpeg.mid(pos, 2 + length));
        pos += 2 + length;
    }
    return QByteArray();
}

bool WriteJpegIptc(const QString &path, const QByteArray &block)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray jpeg = file.readAll();
    file.close();
    const QByteArray out = JpegWithIptcBlock(jpeg, block);
    if (out.isEmpty())
        return false;
    QFile write(path);
    return write.open(QIODevice::WriteOnly | QIODevice::Truncate) && write.write(out) == out.size() && write.flush();
}
