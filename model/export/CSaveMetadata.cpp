#include "model/export/CSaveMetadata.h"

#include "model/export/CIptcBlock.h"
#include "model/export/CXmpPacket.h"

#include "model/CExposureSeries.h"
#include "model/CImageFile.h"

#include "imageio/MP_containers.h"
#include "imageio/MP_exifcheck.h"
#include "imageio/MP_metadatastreams.h"
#include "imageio/MP_inflate.h"
#include "imageio/MP_rawdecode.h"
#include "engine/settings/MP_limits.h"
#include <FreeImage.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

int MasterResolutionDpi(const CExposureSeries *series)
{
    if (!series || !series->Master())
        return 0;
    const CExposure *m = series->Master();
    const int dpi = std::max(m->m_iResolutionX, m->m_iResolutionY);
    return dpi > 0 ? dpi : 300;
}

void CloneICCProfile(FIBITMAP *source, FIBITMAP *bitmap)
{
    if (!source || !bitmap)
        return;
    FIICCPROFILE *from = FreeImage_GetICCProfile(source);
    FreeImage_DestroyICCProfile(bitmap);
    if (!from || !from->data || from->size == 0)
        return;
    FIICCPROFILE *to = FreeImage_CreateICCProfile(bitmap, from->data, long(from->size));
    if (to)
        to->flags = from->flags;
    if (MP_UI_GetVerbose())
        std::printf("ICC Profile cloned of size: %u\n", unsigned(from->size));
}

void SetImageDPI(FIBITMAP *bitmap, int dpi)
{
    if (!bitmap)
        return;
    const unsigned perMetre = unsigned(float(dpi) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, perMetre);
    FreeImage_SetDotsPerMeterY(bitmap, perMetre);
}

void SetTextTag(int model, FIBITMAP *bitmap, const char *key, const QString &value)
{
    if (!bitmap || !key)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const QByteArray text = value.toLatin1();
    // An IPTC dataset holds its text without a terminating zero (readers
    // count a zero as part of the text); EXIF and the others count it.
    const DWORD length = DWORD(std::strlen(text.constData()) + (model == FIMD_IPTC ? 0 : 1));
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, text.constData());
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

QString OriginatingProgramTag()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    return QStringLiteral("%1").arg(QCoreApplication::translate(
        "Program", video ? "VERSION_NAME_NEUTRAL CINAVO" : "VERSION_NAME_NEUTRAL VERDANE"));
}

QString ProgramVersionTag()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    // The edition key translates to the edition alone ("1"): the name goes first.
    return QStringLiteral("%1 %2 %3")
        .arg(OriginatingProgramTag(),
             QCoreApplication::translate("Program", video ? "CINAVO VERSION_NORMAL" : "VERDANE VERSION_NORMAL"),
             QCoreApplication::translate("Program", video ? "V1.14.03607" : "V1.12.03607"));
}

QString IptcProgramVersionTag()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    QString version = QCoreApplication::translate("Program", video ? "V1.14.03607" : "V1.12.03607");
    if (version.startsWith(QLatin1Char('V')))
        version.remove(0, 1);
    return version.left(kIptcProgramVersionBytes);
}

void SetProgramTags(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    SetTextTag(FIMD_IPTC, bitmap, "OriginatingProgram", OriginatingProgramTag());
    // IPTC allows ten bytes for the version: the number alone. The edition's
    // full name and version go into EXIF's "Software", which has no limit.
    SetTextTag(FIMD_IPTC, bitmap, "ProgramVersion", IptcProgramVersionTag());
    SetTextTag(FIMD_EXIF_MAIN, bitmap, "Software", ProgramVersionTag());
    FITAG *software = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Software", &software) && software)
        FreeImage_SetTagID(software, 0x0131);
}

void ApplySaveMetadata(FIBITMAP *source, FIBITMAP *bitmap, int masterDpi)
{
    if (!source || !bitmap)
        return;
    FreeImage_CloneMetadata(bitmap, source);
    CloneICCProfile(source, bitmap);
    SetImageDPI(bitmap, 300);
    if (masterDpi > 0)
        SetImageDPI(bitmap, masterDpi);
    SetProgramTags(bitmap);
}

int MetadataLoadFlags(int fif, const QString &path)
{
    if (fif == CImageFile::kFifRaw)
        return MP_rawHasEmbeddedPreview(QFile::encodeName(path).constData()) ? CImageFile::kRawPreviewFlags
                                                                             : FIF_LOAD_NOPIXELS;
    return FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(fif)) ? FIF_LOAD_NOPIXELS : 0;
}

FIBITMAP *LoadMetadataSource(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    const int fif = CImageFile::ReadableFormat(path);
    if (fif < 0)
        return nullptr;
    // Only the metadata is wanted: where the format can, the header and its
    // metadata are read without decoding the picture (a 24-megapixel source
    // would otherwise cost a decode and a fresh image-sized block per save).
    // RAW files keep the embedded preview, whose EXIF their loader reads;
    // one without a preview is read from its header (its preview load
    // would develop the whole file), its camera's data from its own
    // directories (TakeRawCameraExif).
    FIBITMAP *bitmap = CImageFile::Load(fif, path, MetadataLoadFlags(fif, path));
    if (bitmap && fif == FIF_TIFF)
        TakeTiffExif(path, bitmap);
    if (bitmap && fif == FIF_PNG)
        TakePngExif(path, bitmap);
    if (bitmap && fif == FIF_JP2)
        TakeJp2Metadata(path, bitmap);
    if (bitmap && fif == FIF_JPEG)
        TakeJpegExtendedXmp(path, bitmap);
    if (bitmap && fif == CImageFile::kFifRaw)
        TakeRawCameraExif(path, bitmap);
    if (bitmap)
        KeepSourceIptcBlock(bitmap, ReadSourceIptcBlock(path, fif));
    if (bitmap && MP_UI_GetVerbose())
        std::printf("Load Master to CloneMetaData: %s\n", qPrintable(path));
    return bitmap;
}

namespace {
namespace tiffexif {

// TIFF field types by their size in bytes (types 1..13), 0 for unknown ones.
int typeSize(int type)
{
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type > 0 && type < int(sizeof(sizes) / sizeof(sizes[0])) ? sizes[type] : 0;
}

// The tags of the first directory a saved file takes from its source (and
// the program's own "Software"): camera, model, orientation, date,
// authorship.
const std::vector<quint16> kCameraTags = {0x010f, 0x0110, 0x0112, 0x0131, 0x0132, 0x013b, 0x8298};
// EXIF tags that describe a compressed picture: they belong to JPEG files
// and are not allowed in a TIFF file's EXIF directory.
const std::vector<quint16> kCompressedOnlyTags = {0x9101, 0x9102, 0xa002, 0xa003};
// One JPEG segment holds 65533 bytes after its length.
constexpr int kMaxExifBlock = 65533;

struct SEntry {
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value;    // the value's bytes when new, little-endian
    quint32 raw = 0;     // the entry's value field as the file has it (kept entries)
    bool kept = false;
};

void put16(QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }
void put32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}
quint16 get16(const QByteArray &b, int at) { return MP_le16(b, at); }
quint32 get32(const QByteArray &b, int at) { return MP_le32(b, at); }

// The tags of one metadata model that are worth carrying, by tag number.
void collect(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const std::vector<quint16> &only,
             std::map<quint16, SEntry> &into, const std::vector<quint16> &except = {})
{
    FITAG *tag = nullptr;
    FIMETADATA *search = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!search)
        return;
    do {
        const quint16 id = FreeImage_GetTagID(tag);
        const int type = int(FreeImage_GetTagType(tag));
        const int size = typeSize(type);
        // Pointers to other directories and the maker's own block hold
        // offsets into the source file: they would point nowhere here.
        // Tag 0 is a GPS directory's first (its version), elsewhere none.
        if ((id == 0 && model != FIMD_EXIF_GPS) || size == 0 || type == FIDT_IFD || id == 0x927c || id == 0x8769 || id == 0x8825 ||
            id == 0xa005)
            continue;
        if (!only.empty() && std::find(only.begin(), only.end(), id) == only.end())
            continue;
        if (std::find(except.begin(), except.end(), id) != except.end())
            continue;
        const quint32 count = FreeImage_GetTagCount(tag);
        const quint64 bytes = quint64(count) * quint64(size);
        if (count == 0 || bytes != FreeImage_GetTagLength(tag) || bytes > 65536 || !FreeImage_GetTagValue(tag))
            continue;
        SEntry e;
        e.type = quint16(type);
        e.count = count;
        e.value = QByteArray(static_cast<const char *>(FreeImage_GetTagValue(tag)), int(bytes));
        into[id] = e;
    } while (FreeImage_FindNextMetadata(search, &tag));
    FreeImage_FindCloseMetadata(search);
}

// One directory at `at` (even): its entries, then the values longer than
// four bytes behind it.
QByteArray directory(const std::map<quint16, SEntry> &entries, quint32 at, quint32 next)
{
    QByteArray head, data;
    const quint32 dataAt = at + 2 + quint32(entries.size()) * 12 + 4;
    put16(head, quint16(entries.size()));
    for (const auto &[id, e] : entries) {
        put16(head, id);
        put16(head, e.type);
        put32(head, e.count);
        if (e.kept) {
            put32(head, e.raw);
        } else if (e.value.size() <= 4) {
            head.append(e.value.leftJustified(4, '\0'));
        } else {
            put32(head, dataAt + quint32(data.size()));
            data.append(e.value);
            if (data.size() % 2)
                data.append('\0');
        }
    }
    put32(head, next);
    return head + data;
}

// Camera RAW files built on the TIFF structure mark their byte order like a
// TIFF file but may put their own number where TIFF has 42: "RO" and "RS"
// (ORF), 0x55 (RW2). Their first directory is laid out as in a TIFF file.
bool rawTiffMagic(quint16 magic) { return magic == 42 || magic == 0x4f52 || magic == 0x5352 || magic == 0x55; }

// The directory entries of a TIFF file's first directory that collect()
// would take, and those of its EXIF directory and (when asked) its GPS
// directory, values turned little-endian. With rawMagic a camera RAW file's
// variant of the header is taken as well.
bool readFile(const QString &path, std::map<quint16, SEntry> &camera, std::map<quint16, SEntry> &exif,
              bool rawMagic = false, std::map<quint16, SEntry> *gps = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray header = file.read(8);
    if (header.size() != 8)
        return false;
    const bool big = header.startsWith(QByteArray("MM\0*", 4)) || (rawMagic && header.startsWith("MM"));
    if (!big && !header.startsWith(QByteArray("II*\0", 4)) && !(rawMagic && header.startsWith("II")))
        return false;
    auto u16 = [big](const QByteArray &b, int at) {
        return big ? quint16((uchar(b[at]) << 8) | uchar(b[at + 1])) : get16(b, at);
    };
    auto u32 = [big](const QByteArray &b, int at) {
        if (!big)
            return get32(b, at);
        return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8) |
               quint32(uchar(b[at + 3]));
    };
    if (rawMagic && !rawTiffMagic(u16(header, 2)))
        return false;
    auto readDir = [&](quint32 at, const std::vector<quint16> &only, std::map<quint16, SEntry> &into,
                       quint32 *exifAt, quint32 *gpsAt) {
        if (qint64(at) + 2 > size || !file.seek(at))
            return;
        const QByteArray n = file.read(2);
        if (n.size() != 2)
            return;
        const int count = u16(n, 0);
        const QByteArray entries = file.read(qint64(count) * 12);
        if (entries.size() != count * 12)
            return;
        for (int i = 0; i < count; ++i) {
            const int e = i * 12;
            const quint16 id = u16(entries, e), type = u16(entries, e + 2);
            const quint32 n32 = u32(entries, e + 4);
            if (id == 0x8769 && exifAt)
                *exifAt = u32(entries, e + 8);
            if (id == 0x8825 && gpsAt)
                *gpsAt = u32(entries, e + 8);
            const int unit = typeSize(type);
            if (unit == 0 || n32 == 0 || quint64(n32) * quint64(unit) > 65536 || id == 0x927c || id == 0x8769 ||
                id == 0x8825 || id == 0xa005 || type == 13)
                continue;
            if (!only.empty() && std::find(only.begin(), only.end(), id) == only.end())
                continue;
            const int bytes = int(n32) * unit;
            QByteArray value;
            if (bytes <= 4) {
                value = entries.mid(e + 8, bytes);
            } else {
                const quint32 offset = u32(entries, e + 8);
                if (qint64(offset) + bytes > size)
                    continue;
                const qint64 back = file.pos();
                file.seek(offset);
                value = file.read(bytes);
                file.seek(back);
                if (value.size() != bytes)
                    continue;
            }
            if (big) { // each value unit turned around; a rational is two units of four
                const int swap = (type == 5 || type == 10) ? 4 : (type == 12 ? 8 : unit);
                for (int k = 0; k + swap <= value.size(); k += swap)
                    std::reverse(value.begin() + k, value.begin() + k + swap);
            }
            SEntry entry;
            entry.type = type;
            entry.count = n32;
            entry.value = value;
            into[id] = entry;
        }
    };
    quint32 exifAt = 0, gpsAt = 0;
    readDir(u32(header, 4), kCameraTags, camera, &exifAt, &gpsAt);
    if (exifAt)
        readDir(exifAt, {}, exif, nullptr, nullptr);
    if (gpsAt && gps)
        readDir(gpsAt, {}, *gps, nullptr, nullptr);
    return true;
}

// The bytes directory() makes of the entries.
quint32 directorySize(const std::map<quint16, SEntry> &entries)
{
    quint32 size = 2 + quint32(entries.size()) * 12 + 4;
    for (const auto &[id, e] : entries)
        if (!e.kept && e.value.size() > 4)
            size += quint32(e.value.size() + e.value.size() % 2);
    return size;
}

SEntry pointerEntry(quint32 at)
{
    SEntry pointer;
    pointer.type = 4; // LONG
    pointer.count = 1;
    put32(pointer.value, at);
    return pointer;
}

// The block a JPEG carries as its EXIF segment: "Exif", two zero bytes and a
// little-endian TIFF structure of the directories (IFD0, then the EXIF and
// the GPS directory where there are entries for them).
QByteArray rawBlock(std::map<quint16, SEntry> camera, const std::map<quint16, SEntry> &exif,
                    const std::map<quint16, SEntry> &gps = {})
{
    QByteArray tiff("II*\0", 4);
    put32(tiff, 8);
    // The pointers first (with any value): they size IFD0.
    if (!exif.empty())
        camera[0x8769] = pointerEntry(0);
    if (!gps.empty())
        camera[0x8825] = pointerEntry(0);
    const quint32 exifAt = 8 + directorySize(camera);
    const quint32 gpsAt = exifAt + (exif.empty() ? 0 : directorySize(exif));
    if (!exif.empty())
        camera[0x8769] = pointerEntry(exifAt);
    if (!gps.empty())
        camera[0x8825] = pointerEntry(gpsAt);
    tiff.append(directory(camera, 8, 0));
    if (!exif.empty())
        tiff.append(directory(exif, exifAt, 0));
    if (!gps.empty())
        tiff.append(directory(gps, gpsAt, 0));
    return QByteArray("Exif\0\0", 6) + tiff;
}

// The raw block with the text entry `id` in its first directory (replacing
// one of the same number). The new directory and the text are appended
// behind the block's bytes and the header points to it, so every offset
// the block holds stays valid (maker notes included); the block keeps its
// byte order. The block unchanged when it is not one or would outgrow a
// JPEG segment.
QByteArray withTextEntry(const QByteArray &raw, quint16 id, const QByteArray &text)
{
    if (raw.size() < 6 + 8 || !raw.startsWith(QByteArray("Exif\0\0", 6)))
        return raw;
    QByteArray tiff = raw.mid(6);
    const bool big = tiff.startsWith("MM");
    if (!big && !tiff.startsWith("II"))
        return raw;
    auto r16 = [big](const QByteArray &b, qint64 at) {
        return big ? quint16((uchar(b[at]) << 8) | uchar(b[at + 1])) : get16(b, int(at));
    };
    auto r32 = [big](const QByteArray &b, qint64 at) {
        if (!big)
            return get32(b, int(at));
        return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8) |
               quint32(uchar(b[at + 3]));
    };
    auto w16 = [big](QByteArray &b, quint16 v) {
        big ? b.append(char(v >> 8)).append(char(v & 0xff)) : b.append(char(v & 0xff)).append(char(v >> 8));
    };
    auto w32 = [big, &w16](QByteArray &b, quint32 v) {
        w16(b, quint16(big ? v >> 16 : v & 0xffff));
        w16(b, quint16(big ? v & 0xffff : v >> 16));
    };
    if (r16(tiff, 2) != 42)
        return raw;
    const qint64 ifd0 = r32(tiff, 4);
    if (ifd0 < 8 || ifd0 + 2 > tiff.size())
        return raw;
    const int count = r16(tiff, ifd0);
    if (ifd0 + 2 + qint64(count) * 12 + 4 > tiff.size())
        return raw;
    std::map<quint16, QByteArray> entries; // the directory's records as they are
    for (int i = 0; i < count; ++i) {
        const QByteArray record = tiff.mid(ifd0 + 2 + qint64(i) * 12, 12);
        entries[r16(record, 0)] = record;
    }
    const quint32 next = r32(tiff, ifd0 + 2 + qint64(count) * 12);
    QByteArray value = text;
    value.truncate(int(qstrnlen(value.constData(), uint(value.size()))));
    value.append('\0');
    if (tiff.size() % 2)
        tiff.append('\0');
    QByteArray record;
    w16(record, id);
    w16(record, 2); // ASCII
    w32(record, quint32(value.size()));
    if (value.size() <= 4) {
        record.append(value.leftJustified(4, '\0'));
    } else {
        w32(record, quint32(tiff.size()));
        tiff.append(value);
        if (tiff.size() % 2)
            tiff.append('\0');
    }
    entries[id] = record;
    const quint32 directoryAt = quint32(tiff.size());
    w16(tiff, quint16(entries.size()));
    for (const auto &[tag, r] : entries)
        tiff.append(r);
    w32(tiff, next);
    QByteArray pointer;
    w32(pointer, directoryAt);
    tiff.replace(4, 4, pointer);
    if (6 + tiff.size() > kMaxExifBlock)
        return raw;
    return QByteArray("Exif\0\0", 6) + tiff;
}

} // namespace tiffexif

namespace pngexif {
FIBITMAP *decodedExif(const QByteArray &tiff, const char *carrier);
void copyModel(FREE_IMAGE_MDMODEL model, FIBITMAP *from, FIBITMAP *to, bool onlyMissing = false);
} // namespace pngexif
} // namespace

QByteArray ExifBlockForWriting(FIBITMAP *bitmap)
{
    using namespace tiffexif;
    if (!bitmap)
        return QByteArray();
    FITAG *raw = nullptr;
    QByteArray block;
    if (FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &raw) && raw && FreeImage_GetTagValue(raw)) {
        // A JPEG source's own block goes on as it is, with the program's
        // "Software".
        block = QByteArray(static_cast<const char *>(FreeImage_GetTagValue(raw)), int(FreeImage_GetTagLength(raw)));
        FITAG *software = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Software", &software) && software &&
            FreeImage_GetTagType(software) == FIDT_ASCII && FreeImage_GetTagValue(software))
            block = withTextEntry(block,
                                  0x0131, QByteArray(static_cast<const char *>(FreeImage_GetTagValue(software)),
                                                     int(FreeImage_GetTagLength(software))));
        return block.size() <= kMaxExifBlock ? block : QByteArray();
    }
    std::map<quint16, SEntry> camera, exif, gps;
    collect(bitmap, FIMD_EXIF_MAIN, kCameraTags, camera);
    collect(bitmap, FIMD_EXIF_EXIF, {}, exif);
    collect(bitmap, FIMD_EXIF_GPS, {}, gps);
    if (camera.empty() && exif.empty() && gps.empty())
        return QByteArray();
    block = rawBlock(camera, exif, gps);
    return block.size() <= 65000 ? block : QByteArray();
}

ETiffMetadata WriteTiffMetadata(const QString &path, FIBITMAP *bitmap, const QByteArray &iptc)
{
    using namespace tiffexif;
    std::map<quint16, SEntry> camera, exif, gps;
    // Camera, model, orientation, date and authorship of IFD0; everything
    // of the EXIF directory (exposure time, aperture, ISO, lens, ...) and of
    // the GPS directory.
    if (bitmap) {
        collect(bitmap, FIMD_EXIF_MAIN, kCameraTags, camera);
        collect(bitmap, FIMD_EXIF_EXIF, {}, exif, kCompressedOnlyTags);
        collect(bitmap, FIMD_EXIF_GPS, {}, gps);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return ETiffMetadata::eWriteFailed;
    const QByteArray header = file.read(8);
    if (header.size() != 8 || !header.startsWith(QByteArray("II*\0", 4)))
        return ETiffMetadata::eNotAdded; // FreeImage writes little-endian classic TIFF only
    const quint32 ifd0 = get32(header, 4);
    if (!file.seek(ifd0))
        return ETiffMetadata::eNotAdded;
    const QByteArray countBytes = file.read(2);
    if (countBytes.size() != 2)
        return ETiffMetadata::eNotAdded;
    const int count = get16(countBytes, 0);
    const QByteArray body = file.read(qint64(count) * 12 + 4);
    if (body.size() != count * 12 + 4)
        return ETiffMetadata::eNotAdded;
    std::map<quint16, SEntry> main;
    for (int i = 0; i < count; ++i) {
        SEntry e;
        e.type = get16(body, i * 12 + 2);
        e.count = get32(body, i * 12 + 4);
        e.raw = get32(body, i * 12 + 8);
        e.kept = true;
        main[get16(body, i * 12)] = e;
    }
    if (main.count(0x8769)) { // the writer has carried the EXIF itself
        camera.clear();
        exif.clear();
    }
    if (main.count(0x8825))
        gps.clear();
    // The thumbnail's pointer (SubIFDs) as TIFF readers expect it: LONG,
    // where the writer states the type IFD.
    const bool subIfdType = main.count(0x014a) && main[0x014a].type == 13;
    if (subIfdType)
        main[0x014a].type = 4;
    if (camera.empty() && exif.empty() && gps.empty() && iptc.isEmpty() && !subIfdType)
        return ETiffMetadata::eWritten; // nothing to carry
    // The writer always states the top-left orientation: the picture's own
    // replaces it.
    for (const auto &[id, e] : camera)
        if (!main.count(id) || id == 0x0112)
            main[id] = e;
    if (!iptc.isEmpty()) {
        // The IPTC-NAA entry as the TIFF tag defines it: 32-bit words
        // (LONG), the block padded with zeros to whole words.
        SEntry block;
        block.type = 4;
        block.value = iptc;
        while (block.value.size() % 4)
            block.value.append('\0');
        block.count = quint32(block.value.size() / 4);
        main[0x83bb] = block;
    }
    // Appended behind the picture: the EXIF and GPS directories, then a new
    // IFD0 with the old entries and the new ones; the header's pointer moves
    // last, so a write that stops half-way leaves the file as FreeImage
    // wrote it.
    const quint64 size = quint64(file.size());
    const quint64 end = size + size % 2; // directories start on even offsets
    if (end + 4 * 65536 + quint64(exif.size() + gps.size() + main.size()) * 65536 + quint64(iptc.size()) >
        0xffffffffull)
        return ETiffMetadata::eNotAdded; // beyond what 32-bit offsets reach
    const quint32 exifAt = quint32(end);
    const QByteArray exifDir = exif.empty() ? QByteArray() : directory(exif, exifAt, 0); // an even number of bytes
    const quint32 gpsAt = exifAt + quint32(exifDir.size());
    const QByteArray gpsDir = gps.empty() ? QByteArray() : directory(gps, gpsAt, 0);
    if (!exif.empty())
        main[0x8769] = pointerEntry(exifAt);
    if (!gps.empty())
        main[0x8825] = pointerEntry(gpsAt);
    const quint32 mainAt = gpsAt + quint32(gpsDir.size());
    QByteArray tail(int(end - size), '\0');
    tail.append(exifDir).append(gpsDir);
    tail.append(directory(main, mainAt, get32(body, count * 12)));
    if (!file.seek(qint64(size)) || file.write(tail) != tail.size() || !file.flush())
        return ETiffMetadata::eWriteFailed;
    QByteArray offset;
    put32(offset, mainAt);
    if (!file.seek(4) || file.write(offset) != 4 || !file.flush())
        return ETiffMetadata::eWriteFailed;
    return ETiffMetadata::eWritten;
}

void TakeTiffExif(const QString &path, FIBITMAP *bitmap)
{
    using namespace tiffexif;
    std::map<quint16, SEntry> camera, exif, gps;
    if (!bitmap || !readFile(path, camera, exif, false, &gps))
        return;
    // FreeImage reads the EXIF rationals of a TIFF through floats and back,
    // which turns 1/125 s into nonsense: the file's own values replace them.
    for (const auto &[model, entries] :
         {std::pair{FIMD_EXIF_MAIN, &camera}, std::pair{FIMD_EXIF_EXIF, &exif}}) {
        FITAG *tag = nullptr;
        std::vector<std::pair<QByteArray, FITAG *>> replaced;
        FIMETADATA *search = FreeImage_FindFirstMetadata(model, bitmap, &tag);
        if (search) {
            do {
                const auto found = entries->find(FreeImage_GetTagID(tag));
                if (found == entries->end())
                    continue;
                FITAG *copy = FreeImage_CloneTag(tag);
                FreeImage_SetTagType(copy, FREE_IMAGE_MDTYPE(found->second.type));
                FreeImage_SetTagCount(copy, found->second.count);
                FreeImage_SetTagLength(copy, DWORD(found->second.value.size()));
                FreeImage_SetTagValue(copy, found->second.value.constData());
                replaced.emplace_back(QByteArray(FreeImage_GetTagKey(tag)), copy);
            } while (FreeImage_FindNextMetadata(search, &tag));
            FreeImage_FindCloseMetadata(search);
        }
        for (auto &[key, copy] : replaced) {
            FreeImage_SetMetadata(model, bitmap, key.constData(), copy);
            FreeImage_DeleteTag(copy);
        }
    }
    // What FreeImage's TIFF reader leaves out, decoded from the file's own
    // entries: camera tags it gives no tag for (the orientation) and the
    // GPS directory.
    if (FIBITMAP *decoded = pngexif::decodedExif(rawBlock(camera, {}, gps).mid(6), "TIFF")) {
        pngexif::copyModel(FIMD_EXIF_MAIN, decoded, bitmap, true);
        pngexif::copyModel(FIMD_EXIF_GPS, decoded, bitmap);
        FreeImage_Unload(decoded);
    }
}

void TakeRawCameraExif(const QString &path, FIBITMAP *bitmap)
{
    using namespace tiffexif;
    std::map<quint16, SEntry> camera, exif, gps;
    if (!bitmap || !readFile(path, camera, exif, true, &gps))
        return;
    // A blank text says nothing (a camera that leaves its name empty).
    for (auto it = camera.begin(); it != camera.end();) {
        QByteArray text = it->second.value;
        text.truncate(int(qstrnlen(text.constData(), uint(text.size()))));
        it = it->second.type == 2 && text.trimmed().isEmpty() ? camera.erase(it) : std::next(it);
    }
    if (camera.empty() && exif.empty() && gps.empty())
        return;
    // Decoded as FreeImage decodes a JPEG's EXIF, so that every tag has the
    // key and text it has in any other source.
    FIBITMAP *decoded = pngexif::decodedExif(rawBlock(camera, exif, gps).mid(6), "RAW");
    if (!decoded)
        return;
    for (const FREE_IMAGE_MDMODEL model : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS})
        pngexif::copyModel(model, decoded, bitmap, true);
    FreeImage_Unload(decoded);
}

namespace {
namespace orientation {

// The orientation entry (a SHORT of count 1) of a raw EXIF block's first
// directory set to 1 in place, so that every offset of the block stays as
// it is. False when the block has none to change.
bool uprightBlock(QByteArray &raw)
{
    if (raw.size() < 6 + 8 || !raw.startsWith(QByteArray("Exif\0\0", 6)))
        return false;
    const qint64 base = 6;
    const bool big = raw.mid(base, 2) == "MM";
    if (!big && raw.mid(base, 2) != "II")
        return false;
    auto r16 = [&raw, big](qint64 at) {
        return big ? quint16((uchar(raw[at]) << 8) | uchar(raw[at + 1])) : quint16(uchar(raw[at]) | (uchar(raw[at + 1]) << 8));
    };
    auto r32 = [&r16, big](qint64 at) {
        return big ? (quint32(r16(at)) << 16) | r16(at + 2) : quint32(r16(at)) | (quint32(r16(at + 2)) << 16);
    };
    const qint64 ifd0 = base + qint64(r32(base + 4));
    if (ifd0 < base + 8 || ifd0 + 2 > raw.size())
        return false;
    const int count = r16(ifd0);
    for (int i = 0; i < count; ++i) {
        const qint64 e = ifd0 + 2 + qint64(i) * 12;
        if (e + 12 > raw.size())
            return false;
        if (r16(e) != 0x0112)
            continue;
        if (r16(e + 2) != 3 || r32(e + 4) != 1 || r16(e + 8) == 1)
            return false;
        raw[e + 8] = char(big ? 0 : 1);
        raw[e + 9] = char(big ? 1 : 0);
        return true;
    }
    return false;
}

// An XMP packet's tiff:Orientation (attribute or element) made 1.
QByteArray uprightXmp(const QByteArray &packet)
{
    const QRegularExpression value(
        QStringLiteral("tiff:Orientation\\s*=\\s*[\"']\\s*([0-9]+)|<tiff:Orientation>\\s*([0-9]+)"));
    QString text = QString::fromUtf8(packet);
    bool changed = false;
    // From the back, so that the positions before stay where they are.
    std::vector<std::pair<qsizetype, qsizetype>> numbers;
    for (QRegularExpressionMatchIterator it = value.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int group = m.capturedStart(1) >= 0 ? 1 : 2;
        if (m.captured(group) != QLatin1String("1"))
            numbers.emplace_back(m.capturedStart(group), m.capturedLength(group));
    }
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) {
        text.replace(it->first, it->second, QLatin1Char('1'));
        changed = true;
    }
    return changed ? text.toUtf8() : packet;
}

void setBytesTag(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, FITAG *like, const QByteArray &value)
{
    FITAG *copy = FreeImage_CloneTag(like);
    if (!copy)
        return;
    // Setting the tag frees the one it replaces, `like` and its key with it.
    const QByteArray key(FreeImage_GetTagKey(like));
    FreeImage_SetTagLength(copy, DWORD(value.size()));
    FreeImage_SetTagCount(copy, DWORD(value.size()));
    FreeImage_SetTagValue(copy, value.constData());
    FreeImage_SetMetadata(model, bitmap, key.constData(), copy);
    FreeImage_DeleteTag(copy);
}

} // namespace orientation
} // namespace

void MarkMetadataUpright(FIBITMAP *source)
{
    if (!source)
        return;
    CImageFile::MarkUpright(source);
    FITAG *tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_RAW, source, "ExifRaw", &tag) && tag && FreeImage_GetTagValue(tag)) {
        QByteArray raw(static_cast<const char *>(FreeImage_GetTagValue(tag)), int(FreeImage_GetTagLength(tag)));
        if (orientation::uprightBlock(raw))
            orientation::setBytesTag(source, FIMD_EXIF_RAW, tag, raw);
    }
    tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_XMP, source, "XMLPacket", &tag) && tag && FreeImage_GetTagValue(tag)) {
        const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
        const QByteArray packet(value, int(qstrnlen(value, FreeImage_GetTagLength(tag))));
        const QByteArray upright = orientation::uprightXmp(packet);
        if (upright != packet)
            orientation::setBytesTag(source, FIMD_XMP, tag, upright + '\0');
    }
}

void MarkMetadataAsShown(FIBITMAP *source, const QString &path)
{
    if (!source)
        return;
    int fif = CImageFile::ReadableFormat(path);
    if (fif == CImageFile::kFifUnknown)
        fif = CImageFile::GetFIFFromFilename(path);
    // A development shows the camera's picture upright whatever it says.
    if (fif == CImageFile::kFifRaw) {
        MarkMetadataUpright(source);
        return;
    }
    int seen = CImageFile::ExifOrientation(source);
    if (fif != CImageFile::kFifJpeg) {
        // The orientation the load saw is that of the format's own reader,
        // not one the metadata step found elsewhere (a PNG's EXIF chunk, a
        // TIFF's own entry, which FreeImage's TIFF reader gives no tag for):
        // without the file, no turn is taken for made.
        seen = 0;
        if (fif != CImageFile::kFifUnknown && QFileInfo(path).isFile())
            if (FIBITMAP *header = CImageFile::Load(fif, path, MetadataLoadFlags(fif, path))) {
                seen = CImageFile::ExifOrientation(header);
                FreeImage_Unload(header);
            }
    }
    if (CImageFile::LoadShowsUpright(fif, seen))
        MarkMetadataUpright(source);
}

void AddRawExifForJpeg(FIBITMAP *bitmap)
{
    const QByteArray block = ExifBlockForWriting(bitmap);
    if (block.isEmpty())
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagLength(tag, DWORD(block.size()));
    FreeImage_SetTagCount(tag, DWORD(block.size()));
    FreeImage_SetTagValue(tag, block.constData());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
}

namespace {
namespace metadatacarrier {

struct MemoryCloser {
    void operator()(FIMEMORY *m) const
    {
        if (m)
            FreeImage_CloseMemory(m);
    }
};

} // namespace metadatacarrier
} // namespace

QByteArray MakeMetadataCarrier(FIBITMAP *source)
{
    if (!source)
        return QByteArray();
    FIBITMAP *carrier = FreeImage_Allocate(1, 1, 24);
    if (!carrier)
        return QByteArray();
    FreeImage_CloneMetadata(carrier, source);
    CloneICCProfile(source, carrier);
    FreeImage_SetDotsPerMeterX(carrier, FreeImage_GetDotsPerMeterX(source));
    FreeImage_SetDotsPerMeterY(carrier, FreeImage_GetDotsPerMeterY(source));
    // The JPEG writer writes only a raw EXIF block: a TIFF or RAW source's
    // tags become one (a JPEG source's own block goes as it is).
    FITAG *raw = nullptr;
    if (!(FreeImage_GetMetadata(FIMD_EXIF_RAW, carrier, "ExifRaw", &raw) && raw))
        AddRawExifForJpeg(carrier);
    QByteArray bytes;
    // A packet beyond one segment goes in after the library's writer.
    const QByteArray largeXmp = XmpPacketBeyondSegment(carrier) ? BitmapXmpPacket(carrier) : QByteArray();
    if (!largeXmp.isEmpty())
        SetBitmapXmpPacket(carrier, QByteArray());
    std::unique_ptr<FIMEMORY, metadatacarrier::MemoryCloser> memory(FreeImage_OpenMemory());
    if (memory && FreeImage_SaveToMemory(FIF_JPEG, carrier, memory.get(), 90)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        if (FreeImage_AcquireMemory(memory.get(), &data, &size) && data && size > 0)
            bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
    }
    // The source's own IPTC block (its character set and the order of its
    // keywords), in place of the one the writer made of the library's tags.
    const QByteArray iptc = SourceIptcBlock(carrier);
    if (!bytes.isEmpty() && !iptc.isEmpty()) {
        const QByteArray with = JpegWithIptcBlock(bytes, iptc);
        if (!with.isEmpty())
            bytes = with;
    }
    if (!bytes.isEmpty() && !largeXmp.isEmpty()) {
        const QByteArray with = JpegWithXmpPacket(bytes, largeXmp);
        if (with.isEmpty())
            std::printf("Metadata carrier: an XMP packet of %d bytes without an RDF structure to split left out\n",
                        int(largeXmp.size()));
        else
            bytes = with;
    }
    FreeImage_Unload(carrier);
    return bytes;
}

FIBITMAP *LoadMetadataCarrier(const QByteArray &carrier)
{
    if (carrier.isEmpty() || carrier.size() > kMaxMetadataCarrierBytes)
        return nullptr;
    // The side file comes from the project folder, that is from outside.
    const QByteArray checked = MP_jpegWithoutUnsoundExif(carrier);
    if (checked.isEmpty())
        return nullptr;
    std::unique_ptr<FIMEMORY, metadatacarrier::MemoryCloser> memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(checked.constData())), DWORD(checked.size())));
    if (!memory || FreeImage_GetFileTypeFromMemory(memory.get(), 0) != FIF_JPEG)
        return nullptr;
    FIBITMAP *bitmap = FreeImage_LoadFromMemory(FIF_JPEG, memory.get(), FIF_LOAD_NOPIXELS);
    QBuffer buffer;
    buffer.setData(checked);
    if (bitmap && buffer.open(QIODevice::ReadOnly))
        KeepSourceIptcBlock(bitmap, JpegIptcBlock(buffer));
    // The extension of a large packet, which the checked stream leaves out.
    if (bitmap) {
        const QByteArray packet = JpegXmpPacket(carrier);
        if (packet.size() > BitmapXmpPacket(bitmap).size())
            SetBitmapXmpPacket(bitmap, packet);
    }
    return bitmap;
}

bool IsMetadataCarrier(const QByteArray &bytes)
{
    FIBITMAP *bitmap = LoadMetadataCarrier(bytes);
    if (!bitmap)
        return false;
    bool carries = false;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW && !carries; ++model)
        carries = FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) > 0;
    const FIICCPROFILE *icc = FreeImage_GetICCProfile(bitmap);
    carries = carries || (icc && icc->data && icc->size > 0);
    FreeImage_Unload(bitmap);
    return carries;
}

namespace {
namespace pngexif {

constexpr quint32 kMaxExifChunk = 1u << 20;
constexpr quint32 kMaxIccChunk = 16u << 20;

// The chunks of a PNG file: offset of each chunk's length field, its type
// and its data length; empty when the file is not a sound PNG up to IEND.
struct SChunk {
    qint64 at;
    QByteArray type;
    quint32 length;
};
std::vector<SChunk> chunks(const QByteArray &png)
{
    std::vector<SChunk> out;
    CPngWalker walker(png);
    SPngChunk c;
    while (walker.Next(&c) && c.whole)
        out.push_back({c.at, c.type, c.length});
    return walker.Stop() == CPngWalker::eEnd ? out : std::vector<SChunk>();
}

// A one-pixel JPEG in memory, into which an EXIF segment is put so that
// FreeImage's JPEG reader decodes the block.
QByteArray jpegCarrying(const QByteArray &exifBlock)
{
    static const QByteArray plain = [] {
        QByteArray bytes;
        FIBITMAP *b = FreeImage_Allocate(1, 1, 24);
        FIMEMORY *m = b ? FreeImage_OpenMemory() : nullptr;
        if (m && FreeImage_SaveToMemory(FIF_JPEG, b, m, 90)) {
            BYTE *data = nullptr;
            DWORD size = 0;
            if (FreeImage_AcquireMemory(m, &data, &size) && data)
                bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
        }
        if (m)
            FreeImage_CloseMemory(m);
        if (b)
            FreeImage_Unload(b);
        return bytes;
    }();
    if (plain.size() < 4 || exifBlock.size() + 2 > 65535)
        return QByteArray();
    const int length = int(exifBlock.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exifBlock);
    return plain.left(2) + segment + plain.mid(2);
}

// The tags of one model copied (with onlyMissing: those whose key the
// target has none of); directory pointers stay behind.
void copyModel(FREE_IMAGE_MDMODEL model, FIBITMAP *from, FIBITMAP *to, bool onlyMissing)
{
    FITAG *tag = nullptr;
    if (FIMETADATA *search = FreeImage_FindFirstMetadata(model, from, &tag)) {
        do {
            FITAG *present = nullptr;
            const quint16 id = FreeImage_GetTagID(tag);
            if ((onlyMissing && FreeImage_GetMetadata(model, to, FreeImage_GetTagKey(tag), &present) && present) ||
                (model != FIMD_EXIF_GPS && (id == 0x8769 || id == 0x8825 || id == 0xa005)))
                continue;
            FreeImage_SetMetadata(model, to, FreeImage_GetTagKey(tag), tag);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
}

// The EXIF of a TIFF structure (without the "Exif" header) as FreeImage
// decodes a JPEG's, less its thumbnail: a bitmap without pixels that holds
// its models, or null when the block is not sound (said on the console with
// the carrier's name). The caller unloads it.
FIBITMAP *decodedExif(const QByteArray &tiff, const char *carrier)
{
    // The library decodes a linked thumbnail with its own reader, unchecked:
    // the block it is handed has none.
    QString why;
    const QByteArray block = MP_exifBlockForLibrary(tiff, &why);
    if (block.isEmpty()) {
        MP_logDroppedExif(carrier, why);
        return nullptr;
    }
    const QByteArray jpeg = jpegCarrying(QByteArray("Exif\0\0", 6) + block);
    if (jpeg.isEmpty())
        return nullptr;
    FIMEMORY *memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(jpeg.constData())), DWORD(jpeg.size()));
    FIBITMAP *exif = memory ? FreeImage_LoadFromMemory(FIF_JPEG, memory, FIF_LOAD_NOPIXELS) : nullptr;
    if (memory)
        FreeImage_CloseMemory(memory);
    return exif;
}

const FREE_IMAGE_MDMODEL kExifModels[] = {FIMD_EXIF_MAIN,     FIMD_EXIF_EXIF,    FIMD_EXIF_GPS,
                                          FIMD_EXIF_MAKERNOTE, FIMD_EXIF_INTEROP, FIMD_EXIF_RAW};

} // namespace pngexif
} // namespace

bool WritePngExif(const QString &path, const QByteArray &exifBlock)
{
    using namespace pngexif;
    const QByteArray tiff = exifBlock.startsWith(QByteArray("Exif\0\0", 6)) ? exifBlock.mid(6) : exifBlock;
    if (tiff.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray png = file.readAll();
    file.close();
    const std::vector<SChunk> list = chunks(png);
    if (list.empty())
        return false;
    // The old chunk goes; the new one stands before the first IDAT.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->type == "eXIf")
            png.remove(it->at, 12 + qint64(it->length));
    const std::vector<SChunk> kept = chunks(png);
    qint64 at = -1;
    for (const SChunk &c : kept)
        if (c.type == "IDAT") {
            at = c.at;
            break;
        }
    if (at < 0)
        return false;
    const QByteArray body = QByteArray("eXIf") + tiff;
    png.insert(at, MP_bytes32(quint32(tiff.size()), true) + body + MP_bytes32(MP_pngCrc(body), true));
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(png) == png.size() && out.flush();
}

void TakePngExif(const QString &path, FIBITMAP *bitmap)
{
    using namespace pngexif;
    if (!bitmap)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (qint64(1) << 31))
        return;
    const QByteArray png = file.readAll();
    const std::vector<SChunk> list = chunks(png);
    // FreeImage's PNG reader leaves out some sound profiles: the file's own
    // "iCCP" chunk (name, zero, method 0, zlib stream) where it gave none.
    const FIICCPROFILE *had = FreeImage_GetICCProfile(bitmap);
    for (const SChunk &c : list) {
        if (c.type != "iCCP" || (had && had->data && had->size > 0) || c.length > kMaxIccChunk)
            continue;
        const QByteArray body = png.mid(c.at + 8, qint64(c.length));
        const qsizetype zero = body.indexOf('\0');
        if (zero < 1 || zero > 79 || zero + 2 >= body.size() || body[zero + 1] != '\0')
            break;
        bool tooLarge = false;
        QByteArray profile = MP_inflateBounded(body.mid(zero + 2), qsizetype(kMaxIccChunk), &tooLarge);
        if (tooLarge)
            std::printf("ICC profile refused: it inflates beyond %u bytes\n", unsigned(kMaxIccChunk));
        if (!profile.isEmpty())
            FreeImage_CreateICCProfile(bitmap, profile.data(), long(profile.size()));
        break;
    }
    for (const SChunk &c : list) {
        if (c.type != "eXIf" || c.length == 0 || c.length > kMaxExifChunk)
            continue;
        const QByteArray body = png.mid(c.at + 4, 4 + qint64(c.length));
        if (MP_be32(png, c.at + 8 + qint64(c.length)) != MP_pngCrc(body))
            return; // a damaged chunk is no EXIF
        if (FIBITMAP *exif = decodedExif(body.mid(4), "PNG")) {
            // The chunk's tags win over those FreeImage made of other chunks
            // (its "DateTime" is the file's time, not the camera's).
            for (const FREE_IMAGE_MDMODEL model : kExifModels)
                copyModel(model, exif, bitmap);
            FreeImage_Unload(exif);
        }
        return;
    }
}

namespace {
namespace jp2meta {

const QByteArray kExifUuid("JpgTiffExif->JP2", 16);

struct SBox {
    qint64 at;
    QByteArray type;
    qint64 length; // the whole box, header included
};

// Boxes of [from, to) with 32-bit lengths (0: up to the end); empty when a
// box leaves the range or uses a 64-bit length.
std::vector<SBox> boxes(const QByteArray &b, qint64 from, qint64 to)
{
    std::vector<SBox> out;
    for (qint64 at = from; at < to;) {
        if (at + 8 > to)
            return {};
        qint64 length = MP_be32(b, at);
        if (length == 0)
            length = to - at;
        if (length < 8 || at + length > to)
            return {};
        out.push_back({at, b.mid(at + 4, 4), length});
        at += length;
    }
    return out;
}

QByteArray box(const char *type, const QByteArray &body)
{
    return MP_bytes32(quint32(body.size() + 8), true) + QByteArray(type, 4) + body;
}

} // namespace jp2meta
} // namespace

bool WriteJp2Metadata(const QString &path, const QByteArray &exifBlock, const QByteArray &icc)
{
    using namespace jp2meta;
    const QByteArray tiff = exifBlock.startsWith(QByteArray("Exif\0\0", 6)) ? exifBlock.mid(6) : exifBlock;
    if (tiff.isEmpty() && icc.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray jp2 = file.readAll();
    file.close();
    const std::vector<SBox> top = boxes(jp2, 0, jp2.size());
    if (top.size() < 3 || top[0].type != "jP  " || top[1].type != "ftyp")
        return false;
    QByteArray out;
    bool header = false;
    for (const SBox &b : top) {
        if (b.type == "uuid" && jp2.mid(b.at + 8, 16) == kExifUuid)
            continue; // replaced below
        if (b.type != "jp2h") {
            out += jp2.mid(b.at, b.length);
            continue;
        }
        header = true;
        QByteArray children;
        const std::vector<SBox> inner = boxes(jp2, b.at + 8, b.at + b.length);
        if (inner.empty())
            return false;
        for (const SBox &c : inner) {
            if (c.type == "colr" && !icc.isEmpty())
                children += box("colr", QByteArray("\x02\x00\x00", 3) + icc); // restricted ICC, no precedence
            else
                children += jp2.mid(c.at, c.length);
        }
        out += box("jp2h", children);
        if (!tiff.isEmpty())
            out += box("uuid", kExifUuid + tiff);
    }
    if (!header)
        return false;
    QFile write(path);
    return write.open(QIODevice::WriteOnly | QIODevice::Truncate) && write.write(out) == out.size() && write.flush();
}

void TakeJp2Metadata(const QString &path, FIBITMAP *bitmap)
{
    using namespace jp2meta;
    if (!bitmap)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (qint64(1) << 31))
        return;
    const QByteArray jp2 = file.readAll();
    for (const SBox &b : boxes(jp2, 0, jp2.size())) {
        if (b.type == "jp2h") {
            const FIICCPROFILE *had = FreeImage_GetICCProfile(bitmap);
            if (had && had->data && had->size > 0)
                continue;
            for (const SBox &c : boxes(jp2, b.at + 8, b.at + b.length))
                if (c.type == "colr" && c.length > 11 && (jp2[c.at + 8] == 2 || jp2[c.at + 8] == 3)) {
                    QByteArray profile = jp2.mid(c.at + 11, c.length - 11);
                    FreeImage_CreateICCProfile(bitmap, profile.data(), long(profile.size()));
                    break;
                }
        } else if (b.type == "uuid" && b.length > 24 && b.length - 24 <= 65527 && jp2.mid(b.at + 8, 16) == kExifUuid) {
            if (FIBITMAP *exif = pngexif::decodedExif(jp2.mid(b.at + 24, b.length - 24), "JPEG 2000")) {
                for (const FREE_IMAGE_MDMODEL model : pngexif::kExifModels)
                    pngexif::copyModel(model, exif, bitmap);
                FreeImage_Unload(exif);
            }
        }
    }
}
