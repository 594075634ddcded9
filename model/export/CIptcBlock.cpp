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
// The largest block taken from a file (a TIFF entry may be larger than a
// JPEG segment; the Photoshop resources of a file are bounded likewise).
constexpr qint64 kMaxBlock = qint64(16) << 20;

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
    if (modeLength.size() != 4 || !file.seek(30 + qint64(MP_be32(modeLength, 0))))
        return QByteArray();
    const QByteArray resourcesLength = file.read(4);
    if (resourcesLength.size() != 4)
        return QByteArray();
    const qint64 length = MP_be32(resourcesLength, 0);
    if (length > kMaxBlock || length > file.size() - file.pos())
        return QByteArray();
    return MP_iptcFromPhotoshopResources(file.read(length));
}

} // namespace iptcblock
} // namespace

using namespace iptcblock;

QByteArray JpegIptcBlock(QIODevice &device)
{
    // Only what stands in front of the picture data is walked; the bytes
    // are bounded like any block taken from a file.
    const QByteArray jpeg = device.read(kMaxBlock + (qint64(1) << 20));
    const QByteArray block = MP_jpegPhotoshopResource(jpeg, 0x0404);
    return block.size() <= kMaxBlock ? block : QByteArray();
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
    if (block.isEmpty() || !MP_iptcDatasets(block, nullptr)) {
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
    if (MP_iptcDatasets(SourceIptcBlock(bitmap), &datasets) && !datasets.empty()) {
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
        if (!MP_iptcDatasets(made, &datasets))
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
    return MP_iptcBlockBytes(datasets);
}

QByteArray JpegWithIptcBlock(const QByteArray &jpeg, const QByteArray &block)
{
    CJpegWalker walker(jpeg, true);
    if (walker.Stop() == CJpegWalker::eNotJpeg)
        return QByteArray();
    QByteArray segments;
    if (!block.isEmpty())
        for (const QByteArray &s : MP_photoshopSegments(MP_photoshopResourceBytes(0x0404, block)))
            segments += s;
    QByteArray out = jpeg.left(2);
    SJpegItem item;
    while (walker.Next(&item)) {
        if (item.kind == SJpegItem::eBadLength || item.kind == SJpegItem::eCut)
            return QByteArray();
        if (item.kind != SJpegItem::eSegment || !MP_jpegApplicationMarker(item.marker)) {
            out.append(segments).append(jpeg.mid(item.at));
            return out;
        }
        const bool photoshop = item.marker == 0xed && walker.Data(item).startsWith(kPhotoshopSignature);
        if (!photoshop)
            out.append(jpeg.mid(item.at, item.end - item.at));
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
