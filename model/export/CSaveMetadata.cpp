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
#include <functional>
#include <tuple>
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
    StateWrittenPicture(bitmap);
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

// The tags of the first directory a saved file takes from its source (and
// the program's own "Software"): camera, model, orientation, date,
// authorship.
const std::vector<quint16> kCameraTags = {0x010f, 0x0110, 0x0112, 0x0131, 0x0132, 0x013b, 0x8298};
// The first directory's tags that describe the picture and its ownership:
// DocumentName, ImageDescription, PageName, HostComputer, Rating and
// RatingPercent, the Windows texts (XPTitle, XPComment, XPAuthor,
// XPKeywords, XPSubject) and the printer's settings (PrintIM, whose inner
// offsets count from its own start, so that it moves as it is). A RAW
// file's own tags (its DNG version, colour matrices, private data) describe
// its sensor data and stay behind.
const std::vector<quint16> kDescriptiveTags = {0x010d, 0x010e, 0x011d, 0x013c, 0x4746, 0x4749,
                                               0x9c9b, 0x9c9c, 0x9c9d, 0x9c9e, 0x9c9f, 0xc4a5};
const std::vector<quint16> kFirstDirectoryTags = [] {
    std::vector<quint16> all = kCameraTags;
    all.insert(all.end(), kDescriptiveTags.begin(), kDescriptiveTags.end());
    return all;
}();
// EXIF tags that describe a compressed picture: they belong to JPEG files
// and are not allowed in a TIFF file's EXIF directory.
const std::vector<quint16> kCompressedOnlyTags = {0x9101, 0x9102, 0xa002, 0xa003};
// One JPEG segment holds 65533 bytes after its length.
constexpr int kMaxExifBlock = 65533;
// The largest maker's note carried (a JPEG segment holds less anyway).
constexpr quint32 kMaxMakerNote = 1u << 20;

// An entry of a directory being written: its value little-endian, or with
// keepField its value field as the file has it (tag and offsets of the
// toolkit's entry unused: the maps below key entries by tag).
using SEntry = STiffEntry;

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
        const int size = MP_tiffTypeSize(type);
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

// The entries of a map in the order a directory lists them.
std::vector<STiffEntry> entriesOf(const std::map<quint16, SEntry> &entries)
{
    std::vector<STiffEntry> list;
    list.reserve(entries.size());
    for (const auto &[id, e] : entries) {
        list.push_back(e);
        list.back().tag = id;
    }
    return list;
}

// One little-endian directory at `at` (even): its entries, then the values
// longer than four bytes behind it.
QByteArray directory(const std::map<quint16, SEntry> &entries, quint32 at, quint32 next)
{
    return MP_tiffDirectoryBytes(entriesOf(entries), at, next, false);
}

// The bytes directory() makes of the entries.
quint32 directorySize(const std::map<quint16, SEntry> &entries) { return MP_tiffDirectorySize(entriesOf(entries)); }

// A directory of a written file as entries kept where they are (their
// value fields as the file has them).
std::map<quint16, SEntry> keptEntries(const STiffDirectory &dir)
{
    std::map<quint16, SEntry> entries;
    for (STiffEntry e : dir.entries) {
        e.value.clear();
        e.keepField = true;
        entries[e.tag] = e;
    }
    return entries;
}

SEntry pointerEntry(quint32 at)
{
    SEntry pointer;
    pointer.type = 4; // LONG
    pointer.count = 1;
    pointer.value = MP_bytes32(at, false);
    return pointer;
}

// What a result takes of a source's TIFF structure: the first directory's
// camera and descriptive tags, the EXIF, GPS and interoperability
// directories (values little-endian) and the maker's note as the source
// holds it, with its offset from the source's TIFF header.
struct SExifDirs {
    std::map<quint16, SEntry> ifd0, exif, gps, interop;
    QByteArray makerNote;
    quint32 makerNoteAt = 0;
    bool big = false; // the source's byte order, which a maker's note may share
    bool empty() const
    {
        return ifd0.empty() && exif.empty() && gps.empty() && interop.empty() && makerNote.isEmpty();
    }
    QByteArray make() const
    {
        const auto it = ifd0.find(0x010f);
        if (it == ifd0.end() || it->second.type != 2)
            return QByteArray();
        QByteArray text = it->second.value;
        text.truncate(int(qstrnlen(text.constData(), uint(text.size()))));
        return text.trimmed();
    }
};

// The directories of a TIFF structure (a TIFF file, a JPEG's EXIF block
// without its "Exif" header). With rawMagic a camera RAW file's variant of
// the header is taken as well. False when the bytes are no such structure.
bool readDirs(CTiffReader &reader, bool rawMagic, SExifDirs *out)
{
    if (!reader.ReadHeader(rawMagic))
        return false;
    const bool big = reader.Big();
    out->big = big;
    struct SLinks {
        quint32 exif = 0, gps = 0, interop = 0;
    };
    // A directory that cannot be read adds nothing (the reader hands out
    // each directory once: a link back to one already read adds nothing).
    auto readDir = [&](quint32 at, const std::vector<quint16> &only, std::map<quint16, SEntry> &into, SLinks *links,
                       bool takesNote) {
        STiffDirectory dir;
        if (!reader.ReadDirectory(at, &dir, 65536))
            return;
        for (const STiffEntry &e : dir.entries) {
            if (links && e.tag == 0x8769)
                links->exif = e.field;
            if (links && e.tag == 0x8825)
                links->gps = e.field;
            if (links && e.tag == 0xa005)
                links->interop = e.field;
            const quint64 bytes = e.Bytes();
            if (takesNote && e.tag == 0x927c) {
                // The maker's note as it stands, whatever type its entry states.
                QByteArray note;
                if (bytes > 4 && bytes <= kMaxMakerNote && e.inside && reader.Value(e, &note)) {
                    out->makerNote = note;
                    out->makerNoteAt = e.valueAt;
                }
                continue;
            }
            if (bytes == 0 || bytes > 65536 || !e.inside || quint64(e.value.size()) != bytes || e.tag == 0x927c ||
                e.tag == 0x8769 || e.tag == 0x8825 || e.tag == 0xa005 || e.type == 13)
                continue;
            if (!only.empty() && std::find(only.begin(), only.end(), e.tag) == only.end())
                continue;
            SEntry entry;
            entry.type = e.type;
            entry.count = e.count;
            entry.value = big ? MP_tiffSwapValue(e.type, e.value) : e.value;
            into[e.tag] = entry;
        }
    };
    SLinks first, sub;
    readDir(reader.FirstDirectory(), kFirstDirectoryTags, out->ifd0, &first, false);
    if (first.exif)
        readDir(first.exif, {}, out->exif, &sub, true);
    if (first.gps)
        readDir(first.gps, {}, out->gps, nullptr, false);
    if (sub.interop)
        readDir(sub.interop, {}, out->interop, nullptr, false);
    return true;
}

// readDirs over a file, read where its directories point.
bool readFileDirs(const QString &path, bool rawMagic, SExifDirs *out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CTiffReader reader(&file);
    return readDirs(reader, rawMagic, out);
}

// readDirs over a raw EXIF block ("Exif", two zeros, the structure).
bool readBlockDirs(const QByteArray &raw, SExifDirs *out)
{
    if (!raw.startsWith(QByteArray("Exif\0\0", 6)))
        return false;
    CTiffReader reader(raw.mid(6));
    return readDirs(reader, false, out);
}

// --- the maker's note ---------------------------------------------------------------

bool makerNoteMoves(const SExifDirs &d, QString *why)
{
    return MP_makerNoteMovable(d.makerNote, d.makerNoteAt, d.make(), d.big, why);
}

// The note as it stands at offset `to` of the result's TIFF structure.
QByteArray movedMakerNote(const SExifDirs &d, quint32 to)
{
    return MP_movedMakerNote(d.makerNote, d.makerNoteAt, to, d.make());
}

// The source's maker's note left out where it cannot move, and the log
// names it.
void dropUnmovableMakerNote(SExifDirs &d, const QString &into)
{
    QString why;
    if (d.makerNote.isEmpty() || makerNoteMoves(d, &why))
        return;
    const QByteArray make = d.make();
    std::printf("Maker note of %s left out of %s: %s\n", make.isEmpty() ? "an unnamed maker" : make.constData(),
                qPrintable(into), qPrintable(why));
    d.makerNote.clear();
}

// The EXIF, GPS and interoperability directories and the maker's note laid
// out from offset `at` (even) of a result's TIFF structure, with the
// offsets of the EXIF and the GPS directory (0 for none) that the first
// directory points to. The note must be one makerNoteMoves accepted.
struct SLaidOut {
    QByteArray bytes;
    quint32 exifAt = 0, gpsAt = 0;
};
SLaidOut layOut(const SExifDirs &d, quint32 at, const std::vector<quint16> &exifExcept = {})
{
    std::map<quint16, SEntry> exif = d.exif;
    for (const quint16 id : exifExcept)
        exif.erase(id);
    SEntry note;
    note.type = 7; // UNDEFINED
    note.count = quint32(d.makerNote.size());
    note.keepField = true;
    if (!d.makerNote.isEmpty())
        exif[0x927c] = note;
    if (!d.interop.empty())
        exif[0xa005] = pointerEntry(0);
    SLaidOut out;
    const quint32 exifSize = exif.empty() ? 0 : directorySize(exif);
    const quint32 gpsAt = at + exifSize;
    const quint32 gpsSize = d.gps.empty() ? 0 : directorySize(d.gps);
    const quint32 interopAt = gpsAt + gpsSize;
    const quint32 noteAt = interopAt + (d.interop.empty() ? 0 : directorySize(d.interop));
    if (!d.makerNote.isEmpty())
        exif[0x927c].field = noteAt;
    if (!d.interop.empty())
        exif[0xa005] = pointerEntry(interopAt);
    if (!exif.empty()) {
        out.exifAt = at;
        out.bytes += directory(exif, at, 0);
    }
    if (!d.gps.empty()) {
        out.gpsAt = gpsAt;
        out.bytes += directory(d.gps, gpsAt, 0);
    }
    if (!d.interop.empty())
        out.bytes += directory(d.interop, interopAt, 0);
    if (!d.makerNote.isEmpty()) {
        out.bytes += movedMakerNote(d, noteAt);
        if (out.bytes.size() % 2)
            out.bytes += '\0';
    }
    return out;
}

// The block a JPEG carries as its EXIF segment: "Exif", two zero bytes and a
// little-endian TIFF structure of the directories (IFD0, then the EXIF, the
// GPS and the interoperability directory where there are entries for them,
// and the maker's note, which must be one makerNoteMoves accepted).
QByteArray rawBlock(const SExifDirs &d)
{
    std::map<quint16, SEntry> camera = d.ifd0;
    QByteArray tiff = MP_tiffHeaderBytes(false, 8);
    // The pointers first (with any value): they size IFD0.
    const bool exif = !d.exif.empty() || !d.interop.empty() || !d.makerNote.isEmpty();
    if (exif)
        camera[0x8769] = pointerEntry(0);
    if (!d.gps.empty())
        camera[0x8825] = pointerEntry(0);
    const SLaidOut laid = layOut(d, 8 + directorySize(camera));
    if (exif)
        camera[0x8769] = pointerEntry(laid.exifAt);
    if (!d.gps.empty())
        camera[0x8825] = pointerEntry(laid.gpsAt);
    tiff.append(directory(camera, 8, 0));
    tiff.append(laid.bytes);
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
    if (!raw.startsWith(QByteArray("Exif\0\0", 6)))
        return raw;
    QByteArray tiff = raw.mid(6);
    CTiffReader reader(tiff);
    STiffDirectory first;
    if (!reader.ReadHeader() || !reader.ReadDirectory(reader.FirstDirectory(), &first, 0))
        return raw;
    const bool big = reader.Big();
    std::map<quint16, SEntry> entries = keptEntries(first); // the directory's records as they are
    QByteArray value = text;
    value.truncate(int(qstrnlen(value.constData(), uint(value.size()))));
    value.append('\0');
    if (tiff.size() % 2)
        tiff.append('\0');
    SEntry record;
    record.type = 2; // ASCII
    record.count = quint32(value.size());
    if (value.size() <= 4) {
        record.value = value;
    } else {
        record.keepField = true;
        record.field = quint32(tiff.size());
        tiff.append(value);
        if (tiff.size() % 2)
            tiff.append('\0');
    }
    entries[id] = record;
    const quint32 directoryAt = quint32(tiff.size());
    tiff.append(MP_tiffDirectoryBytes(entriesOf(entries), directoryAt, first.next, big));
    tiff.replace(4, 4, MP_bytes32(directoryAt, big));
    if (6 + tiff.size() > kMaxExifBlock)
        return raw;
    return QByteArray("Exif\0\0", 6) + tiff;
}

// The directories of a bitmap's EXIF models (no maker's note: the library
// keeps only its decoded tags).
SExifDirs modelDirs(FIBITMAP *bitmap, const std::vector<quint16> &exifExcept = {})
{
    SExifDirs d;
    collect(bitmap, FIMD_EXIF_MAIN, kFirstDirectoryTags, d.ifd0);
    collect(bitmap, FIMD_EXIF_EXIF, {}, d.exif, exifExcept);
    collect(bitmap, FIMD_EXIF_GPS, {}, d.gps);
    collect(bitmap, FIMD_EXIF_INTEROP, {}, d.interop);
    return d;
}

// The bitmap's raw EXIF block; empty without one.
QByteArray rawExifOf(FIBITMAP *bitmap)
{
    FITAG *raw = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &raw) || !raw ||
        !FreeImage_GetTagValue(raw))
        return QByteArray();
    return QByteArray(static_cast<const char *>(FreeImage_GetTagValue(raw)), int(FreeImage_GetTagLength(raw)));
}

// What a result takes of the bitmap's EXIF: the directories of its raw
// block where it has one (a JPEG source's, or the one the load made of a
// TIFF or RAW file's own), with the orientation and the "Software" of its
// models, which the program sets; its models otherwise.
SExifDirs resultDirs(FIBITMAP *bitmap)
{
    SExifDirs d;
    if (!readBlockDirs(rawExifOf(bitmap), &d))
        return modelDirs(bitmap);
    std::map<quint16, SEntry> set;
    collect(bitmap, FIMD_EXIF_MAIN, {0x0112, 0x0131}, set);
    for (const auto &[id, e] : set)
        d.ifd0[id] = e;
    return d;
}

// A copy of the written file's thumbnail directory at `at` that states
// the orientation (its entries otherwise as they are, their values where
// they are); empty when it states it already, or says nothing and the
// orientation is the top-left one, or when the directory cannot be read.
QByteArray thumbnailDirectory(CTiffReader &file, quint32 at, const SEntry &orientation)
{
    STiffDirectory dir;
    if (orientation.type != 3 || orientation.count != 1 || orientation.value.size() != 2 ||
        !file.ReadDirectory(at, &dir, 0))
        return QByteArray();
    std::map<quint16, SEntry> entries = keptEntries(dir);
    const quint16 value = MP_le16(orientation.value, 0);
    const auto stated = entries.find(0x0112);
    if (stated == entries.end() ? value == 1
                                : stated->second.type == 3 && stated->second.count == 1 &&
                                      quint16(stated->second.field & 0xffff) == value)
        return QByteArray();
    entries[0x0112] = orientation;
    return directory(entries, 0, dir.next); // no value of its own: placed anywhere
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
    const SExifDirs dirs = modelDirs(bitmap);
    if (dirs.empty())
        return QByteArray();
    block = rawBlock(dirs);
    return block.size() <= 65000 ? block : QByteArray();
}

ETiffMetadata WriteTiffMetadata(const QString &path, FIBITMAP *bitmap, const QByteArray &iptc)
{
    using namespace tiffexif;
    // Camera, model, orientation, date, authorship and the descriptive tags
    // of IFD0; everything of the EXIF directory (exposure time, aperture,
    // ISO, lens, ...) but the tags of compressed pictures, the GPS and the
    // interoperability directory, and the maker's note where it can move.
    SExifDirs dirs;
    if (bitmap) {
        dirs = resultDirs(bitmap);
        for (const quint16 id : kCompressedOnlyTags)
            dirs.exif.erase(id);
        dropUnmovableMakerNote(dirs, path);
    }
    std::map<quint16, SEntry> &camera = dirs.ifd0;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return ETiffMetadata::eWriteFailed;
    // FreeImage writes little-endian classic TIFF only.
    CTiffReader written(&file);
    STiffDirectory first;
    if (!written.ReadHeader() || written.Big() || !written.ReadDirectory(written.FirstDirectory(), &first, 0))
        return ETiffMetadata::eNotAdded;
    std::map<quint16, SEntry> main = keptEntries(first);
    if (main.count(0x8769)) { // the writer has carried the EXIF itself
        camera.clear();
        dirs.exif.clear();
        dirs.interop.clear();
        dirs.makerNote.clear();
    }
    if (main.count(0x8825))
        dirs.gps.clear();
    // The thumbnail's pointer (SubIFDs) as TIFF readers expect it: LONG,
    // where the writer states the type IFD.
    const bool subIfdType = main.count(0x014a) && main[0x014a].type == 13;
    if (subIfdType)
        main[0x014a].type = 4;
    // The thumbnail holds the stored pixels, as the picture does: its
    // directory states the picture's orientation, where the writer states
    // the top-left one.
    const auto orientation = camera.find(0x0112);
    QByteArray thumbnail;
    if (orientation != camera.end() && main.count(0x014a) && main[0x014a].count == 1)
        thumbnail = thumbnailDirectory(written, main[0x014a].field, orientation->second);
    const bool exifDirectory = !dirs.exif.empty() || !dirs.interop.empty() || !dirs.makerNote.isEmpty();
    if (camera.empty() && !exifDirectory && dirs.gps.empty() && iptc.isEmpty() && !subIfdType && thumbnail.isEmpty())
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
    // Appended behind the picture: the thumbnail's directory, the EXIF,
    // GPS and interoperability directories and the maker's note, then a new
    // IFD0 with the old entries and the new ones; the header's pointer moves
    // last, so a write that stops half-way leaves the file as FreeImage
    // wrote it.
    const quint64 size = quint64(file.size());
    const quint64 end = size + size % 2; // directories start on even offsets
    if (end + quint64(thumbnail.size()) + 4 * 65536 +
            quint64(dirs.exif.size() + dirs.gps.size() + dirs.interop.size() + main.size()) * 65536 +
            quint64(dirs.makerNote.size()) + quint64(iptc.size()) >
        0xffffffffull)
        return ETiffMetadata::eNotAdded; // beyond what 32-bit offsets reach
    if (!thumbnail.isEmpty())
        main[0x014a].field = quint32(end);
    const SLaidOut laid = layOut(dirs, quint32(end) + quint32(thumbnail.size())); // an even number of bytes
    if (laid.exifAt)
        main[0x8769] = pointerEntry(laid.exifAt);
    if (laid.gpsAt)
        main[0x8825] = pointerEntry(laid.gpsAt);
    const quint32 mainAt = quint32(end) + quint32(thumbnail.size()) + quint32(laid.bytes.size());
    QByteArray tail(int(end - size), '\0');
    tail.append(thumbnail).append(laid.bytes);
    tail.append(directory(main, mainAt, first.next));
    if (!file.seek(qint64(size)) || file.write(tail) != tail.size() || !file.flush())
        return ETiffMetadata::eWriteFailed;
    QByteArray offset;
    MP_put32(offset, mainAt, false);
    if (!file.seek(4) || file.write(offset) != 4 || !file.flush())
        return ETiffMetadata::eWriteFailed;
    return ETiffMetadata::eWritten;
}

namespace {
namespace tiffexif {

void setRawExif(FIBITMAP *bitmap, const QByteArray &block)
{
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

// A TIFF or RAW file's own directories as the raw EXIF block a JPEG source
// carries, decoded as FreeImage decodes a JPEG's EXIF (so that every tag
// has the key and text it has in any other source): the models named are
// copied (those marked only where the bitmap has no tag of the key), and
// with keepBlock the bitmap keeps the block, from which every result
// takes its EXIF (the maker's note with it). A maker's note that cannot
// move, does not fit into a JPEG segment or is not sound is left out.
void takeFileDirs(FIBITMAP *bitmap, SExifDirs dirs, const char *carrier, const QString &path,
                  const std::vector<std::pair<FREE_IMAGE_MDMODEL, bool>> &models, bool keepBlock)
{
    dropUnmovableMakerNote(dirs, path);
    if (dirs.empty())
        return;
    QByteArray block = rawBlock(dirs);
    QString why;
    if (!dirs.makerNote.isEmpty() &&
        (block.size() > kMaxExifBlock || !MP_exifBlockSound(block.mid(6), &why))) {
        std::printf("Maker note of %s in %s left out: %s\n", dirs.make().constData(), qPrintable(path),
                    block.size() > kMaxExifBlock ? "the EXIF block outgrows a JPEG segment" : qPrintable(why));
        dirs.makerNote.clear();
        block = rawBlock(dirs);
    }
    FIBITMAP *decoded = pngexif::decodedExif(block.mid(6), carrier);
    if (!decoded)
        return;
    for (const auto &[model, onlyMissing] : models)
        pngexif::copyModel(model, decoded, bitmap, onlyMissing);
    FreeImage_Unload(decoded);
    if (keepBlock && block.size() <= kMaxExifBlock)
        setRawExif(bitmap, block);
}

} // namespace tiffexif
} // namespace

void TakeTiffExif(const QString &path, FIBITMAP *bitmap)
{
    using namespace tiffexif;
    SExifDirs dirs;
    if (!bitmap || !readFileDirs(path, false, &dirs))
        return;
    // FreeImage reads the EXIF rationals of a TIFF through floats and back,
    // which turns 1/125 s into nonsense: the file's own values replace them.
    for (const auto &[model, entries] :
         {std::pair{FIMD_EXIF_MAIN, &dirs.ifd0}, std::pair{FIMD_EXIF_EXIF, &dirs.exif}}) {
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
    // entries: tags of the first directory it gives no tag for (the
    // orientation), the GPS and interoperability directories and the
    // maker's note; the file's own block goes with the bitmap.
    takeFileDirs(bitmap, dirs, "TIFF", path,
                 {{FIMD_EXIF_MAIN, true}, {FIMD_EXIF_GPS, false}, {FIMD_EXIF_INTEROP, false},
                  {FIMD_EXIF_MAKERNOTE, false}},
                 true);
}

void TakeRawCameraExif(const QString &path, FIBITMAP *bitmap)
{
    using namespace tiffexif;
    SExifDirs dirs;
    if (!bitmap || !readFileDirs(path, true, &dirs))
        return;
    // A blank text says nothing (a camera that leaves its name empty).
    for (auto it = dirs.ifd0.begin(); it != dirs.ifd0.end();) {
        QByteArray text = it->second.value;
        text.truncate(int(qstrnlen(text.constData(), uint(text.size()))));
        it = it->second.type == 2 && text.trimmed().isEmpty() ? dirs.ifd0.erase(it) : std::next(it);
    }
    // An embedded preview's own block stays the bitmap's, as its tags do.
    takeFileDirs(bitmap, dirs, "RAW", path,
                 {{FIMD_EXIF_MAIN, true}, {FIMD_EXIF_EXIF, true}, {FIMD_EXIF_GPS, true}, {FIMD_EXIF_INTEROP, true},
                  {FIMD_EXIF_MAKERNOTE, true}},
                 rawExifOf(bitmap).isEmpty());
}

namespace {
namespace orientation {

// The orientation entry (a SHORT of count 1) of a raw EXIF block's first
// directory set to 1 in place, so that every offset of the block stays as
// it is. False when the block has none to change.
bool uprightBlock(QByteArray &raw)
{
    if (!raw.startsWith(QByteArray("Exif\0\0", 6)))
        return false;
    CTiffReader reader(raw.mid(6));
    STiffDirectory first;
    if (!reader.ReadHeader() || !reader.ReadDirectory(reader.FirstDirectory(), &first, 0))
        return false;
    const STiffEntry *o = first.Find(0x0112);
    if (!o || o->type != 3 || o->count != 1 || reader.Number(o) == 1)
        return false;
    raw.replace(6 + qsizetype(o->valueAt), 2, MP_bytes16(1, reader.Big()));
    return true;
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

// The packet's statements of the picture's orientation and size
// (tiff:Orientation, exif:PixelXDimension and PixelYDimension,
// tiff:ImageWidth and ImageLength, as attributes or elements) made the
// given ones; statements it does not make stay unmade.
QByteArray statingXmp(const QByteArray &packet, int orientation, quint32 width, quint32 height)
{
    const QRegularExpression statement(QStringLiteral(
        "(tiff:Orientation|exif:PixelXDimension|exif:PixelYDimension|tiff:ImageWidth|tiff:ImageLength)\\b"
        "(?:\\s*=\\s*[\"']\\s*([0-9]+)|\\s*>\\s*([0-9]+))"));
    QString text = QString::fromUtf8(packet);
    std::vector<std::tuple<qsizetype, qsizetype, QString>> numbers;
    for (QRegularExpressionMatchIterator it = statement.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // An element's opening tag: "<tiff:ImageWidth>".
        const int group = m.capturedStart(2) >= 0 ? 2 : 3;
        if (group == 3 && (m.capturedStart(1) < 1 || text.at(m.capturedStart(1) - 1) != QLatin1Char('<')))
            continue;
        const QString name = m.captured(1);
        const quint32 value = name == QLatin1String("tiff:Orientation") ? quint32(orientation)
                              : name.endsWith(QLatin1String("XDimension")) || name.endsWith(QLatin1String("Width"))
                                  ? width
                                  : height;
        const QString stated = QString::number(value);
        if (m.captured(group) != stated)
            numbers.emplace_back(m.capturedStart(group), m.capturedLength(group), stated);
    }
    // From the back, so that the positions before stay where they are.
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
        text.replace(std::get<0>(*it), std::get<1>(*it), std::get<2>(*it));
    return numbers.empty() ? packet : text.toUtf8();
}

// The EXIF directory's PixelXDimension and PixelYDimension of a raw EXIF
// block (SHORT or LONG, count 1) made the given size in place, so that
// every offset of the block stays as it is. False when it states none.
bool statingSizeBlock(QByteArray &raw, quint32 width, quint32 height)
{
    if (!raw.startsWith(QByteArray("Exif\0\0", 6)))
        return false;
    CTiffReader reader(raw.mid(6));
    STiffDirectory first, exif;
    if (!reader.ReadHeader() || !reader.ReadDirectory(reader.FirstDirectory(), &first, 0))
        return false;
    const bool big = reader.Big();
    const STiffEntry *pointer = first.Find(0x8769);
    if (!pointer || !reader.ReadDirectory(pointer->field, &exif, 0))
        return false;
    bool stated = false;
    for (const auto &[id, value] : {std::pair<quint16, quint32>{0xa002, width}, {0xa003, height}}) {
        const STiffEntry *e = exif.Find(id);
        if (!e || e->count != 1 || (e->type != 3 && e->type != 4))
            continue;
        // The entry's value field, and its type six bytes before it.
        const qsizetype field = 6 + qsizetype(e->valueAt), type = field - 6;
        const bool asShort = e->type == 3 && value <= 0xffff; // a LONG takes what a SHORT cannot
        raw.replace(type, 2, MP_bytes16(asShort ? 3 : 4, big));
        raw.replace(field, 4, asShort ? MP_bytes16(quint16(value), big) + QByteArray(2, '\0') : MP_bytes32(value, big));
        stated = true;
    }
    return stated;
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

void StateWrittenPicture(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    const quint32 width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    FITAG *tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &tag) && tag && FreeImage_GetTagValue(tag)) {
        QByteArray raw(static_cast<const char *>(FreeImage_GetTagValue(tag)), int(FreeImage_GetTagLength(tag)));
        if (orientation::statingSizeBlock(raw, width, height))
            orientation::setBytesTag(bitmap, FIMD_EXIF_RAW, tag, raw);
    }
    // The models' PixelXDimension and PixelYDimension, from which a block
    // is made where there is none.
    std::vector<std::pair<QByteArray, quint32>> sizes;
    tag = nullptr;
    if (FIMETADATA *search = FreeImage_FindFirstMetadata(FIMD_EXIF_EXIF, bitmap, &tag)) {
        do {
            const quint16 id = FreeImage_GetTagID(tag);
            if ((id == 0xa002 || id == 0xa003) && FreeImage_GetTagCount(tag) == 1)
                sizes.emplace_back(QByteArray(FreeImage_GetTagKey(tag)), id == 0xa002 ? width : height);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    for (const auto &[key, value] : sizes) {
        FITAG *size = nullptr;
        if (!FreeImage_GetMetadata(FIMD_EXIF_EXIF, bitmap, key.constData(), &size) || !size)
            continue;
        FITAG *copy = FreeImage_CloneTag(size);
        if (!copy)
            continue;
        const quint32 v = value;
        FreeImage_SetTagType(copy, FIDT_LONG);
        FreeImage_SetTagCount(copy, 1);
        FreeImage_SetTagLength(copy, 4);
        FreeImage_SetTagValue(copy, &v);
        FreeImage_SetMetadata(FIMD_EXIF_EXIF, bitmap, key.constData(), copy);
        FreeImage_DeleteTag(copy);
    }
    // The XMP packet says what the EXIF says: the load decided that
    // (MarkMetadataAsShown), not the packet.
    int stated = CImageFile::ExifOrientation(bitmap);
    if (stated < 1 || stated > 8)
        stated = 1;
    const QByteArray packet = BitmapXmpPacket(bitmap);
    const QByteArray stating = orientation::statingXmp(packet, stated, width, height);
    if (stating != packet)
        SetBitmapXmpPacket(bitmap, stating);
}

void AddRawExifForJpeg(FIBITMAP *bitmap)
{
    const QByteArray block = ExifBlockForWriting(bitmap);
    if (!block.isEmpty())
        tiffexif::setRawExif(bitmap, block);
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
