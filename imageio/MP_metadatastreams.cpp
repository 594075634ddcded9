#include "imageio/MP_metadatastreams.h"

#include "imageio/MP_exifcheck.h"
#include "imageio/MP_containers.h"

#include <FreeImage.h>

#include <QString>

#include <cstring>
#include <memory>

namespace {
namespace metadatastreams {

const QByteArray kExifHeader("Exif\0\0", 6);
const QByteArray kXmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);
// FreeImage compares the identifier with its closing zero.
const QByteArray kJfxxHeader("JFXX\0", 5);

void count(int *dropped)
{
    if (dropped)
        ++*dropped;
}

// Marker codes libjpeg reads a length-prefixed segment for; any other code
// but the start of the picture data, its end and the restart and TEM
// markers stops it with an error.
bool segmentMarker(uchar code)
{
    return (code >= 0xc0 && code <= 0xcf) || code == 0xdb || code == 0xdc || code == 0xdd ||
           (code >= 0xe0 && code <= 0xef) || code == 0xfe;
}

// Photoshop's image resources: the resolution (read as 16 bytes whatever the
// resource says, so only a resource of that size), IPTC, the ICC profile and
// XMP; the first EXIF block goes in after the check. The library's other
// resources (thumbnails it decodes with its JPEG reader, a second EXIF block
// it cannot read, names, captions, display settings) the program never uses.
QByteArray psdStream(const QByteArray &in, int *dropped)
{
    const qint64 n = in.size();
    if (n < 30 || !in.startsWith("8BPS"))
        return {};
    const qint64 colourAt = 26;
    const qint64 resourcesAt = colourAt + 4 + qint64(MP_be32(in, colourAt));
    bool ok = true;
    const qint64 end = resourcesAt + 4 + qint64(MP_be32(in, resourcesAt, &ok));
    if (!ok || end > n)
        return {};
    const QByteArray block = in.mid(resourcesAt + 4, end - resourcesAt - 4);
    // The resources up to one that leaves the section are looked at as
    // they come (and counted where left out); such a one refuses the file.
    std::vector<SPhotoshopResource> resources;
    const bool whole = MP_photoshopResources(block, &resources);
    QByteArray kept;
    for (const SPhotoshopResource &res : resources) {
        // Other signatures than Photoshop's own hold nothing the library reads.
        const bool photoshop = res.signature == "8BIM";
        const quint32 id = res.id;
        const qint64 size = res.dataSize;
        QByteArray data = block.mid(res.dataAt, size);
        bool keep = photoshop && ((id == 1005 && size == 16) || id == 1028 || id == 1039 || id == 1060);
        if (photoshop && id == 1058) {
            QString why;
            data = MP_exifBlockForLibrary(data, &why);
            keep = !data.isEmpty();
            if (!keep)
                MP_logDroppedExif("PSD", why);
        }
        if (!keep) {
            count(dropped);
            continue;
        }
        kept += QByteArray("8BIM") + char(id >> 8) + char(id & 0xff) + QByteArray(2, '\0') + MP_bytes32(quint32(size), true) +
                data;
        if (size & 1)
            kept += '\0';
    }
    if (!whole)
        return {};
    return in.left(resourcesAt) + MP_bytes32(quint32(kept.size()), true) + kept + in.mid(end);
}

// A WebP file's chunks that FreeImage's reader (through libwebp's mux) takes:
// the picture's own chunks, the ICC profile, XMP and an EXIF chunk whose
// block passes the check. The extended header's EXIF flag follows what is
// kept (libwebp refuses a file whose flags and chunks disagree).
QByteArray webpStream(const QByteArray &in, int *dropped)
{
    const qint64 n = in.size();
    if (n < 12 || !in.startsWith("RIFF") || in.mid(8, 4) != "WEBP")
        return {};
    const qint64 end = std::min<qint64>(n, 8 + qint64(MP_le32(in, 4)));
    static const char *const kChunks[] = {"VP8X", "VP8 ", "VP8L", "ALPH", "ANIM", "ANMF", "ICCP", "XMP "};
    QByteArray kept;
    qint64 extended = -1; // where the VP8X chunk's flags are in `kept`
    bool exif = false;
    for (qint64 at = 12; at < end;) {
        if (at + 8 > end)
            return {};
        const QByteArray type = in.mid(at, 4);
        const qint64 size = MP_le32(in, at + 4);
        if (size > end - at - 8)
            return {};
        QByteArray data = in.mid(at + 8, size);
        at += 8 + size + (size & 1);
        bool keep = false;
        for (const char *known : kChunks)
            keep = keep || type == known;
        if (type == "EXIF") {
            QString why;
            if (!exif)
                data = MP_exifBlockForLibrary(data, &why);
            keep = !exif && !data.isEmpty();
            if (!keep)
                MP_logDroppedExif("WebP", exif ? QStringLiteral("a second EXIF chunk") : why);
            exif = exif || keep;
        }
        if (!keep) {
            count(dropped);
            continue;
        }
        if (type == "VP8X" && extended < 0 && size >= 1)
            extended = kept.size() + 8;
        kept += type + MP_bytes32(quint32(size), false) + data;
        if (size & 1)
            kept += '\0';
    }
    if (extended >= 0 && !exif)
        kept[extended] = char(uchar(kept[extended]) & ~0x08);
    return QByteArray("RIFF") + MP_bytes32(quint32(kept.size() + 4), false) + QByteArray("WEBP") + kept;
}

// What a walk of a JPEG stream left out or changed.
struct SJpegWalk {
    int unsoundExif = 0; // EXIF segments that failed the check
    int afterScan = 0;   // application and comment segments after the first scan
    int thumbnails = 0;  // EXIF blocks handed on without their thumbnail
    int jfxx = 0;        // JFIF extension segments left out (their thumbnail)
    // The walk ended before the end of the picture, at a marker or a
    // segment it does not follow: the rebuilt stream ends there, but a
    // decoder handed the bytes as they stand may read on (libjpeg passes
    // over some markers that a walk cannot tell from data).
    bool stopped = false;
};

// Markers libjpeg reads between and after the scans that a decode of the
// pixels needs: Huffman and arithmetic tables, quantisation tables, the
// restart interval, the number of lines and the next scan's header.
bool neededAfterFirstScan(uchar code)
{
    return code == 0xc4 || code == 0xcc || code == 0xdb || code == 0xdd || code == 0xdc || code == 0xda;
}

// The JPEG stream as libjpeg walks it, through every scan's data to the
// end of the picture. libjpeg reads the markers between the scans when the
// decode starts, and the library parses the segments it saved of them as it
// does those before the picture data: after the first scan only what the
// pixels need goes on (writers put no metadata there).
QByteArray walkJpeg(const QByteArray &jpeg, const char *where, SJpegWalk *walk)
{
    CJpegWalker walker(jpeg);
    if (walker.Stop() == CJpegWalker::eNotJpeg)
        return {};
    QByteArray out("\xff\xd8", 2);
    SJpegItem item;
    while (walker.Next(&item)) {
        const uchar code = item.marker;
        const bool scanned = item.afterScan;
        if (item.kind == SJpegItem::eEntropy) {
            out += walker.Data(item);
            continue;
        }
        const QByteArray marker = QByteArray(1, '\xff') + char(code);
        if (code == 0xd9)
            return out + marker;
        if (code >= 0xd0 && code <= 0xd7) {
            out += marker;
            continue;
        }
        if (code == 0x01) { // TEM: nothing to read
            if (!scanned)
                out += marker;
            continue;
        }
        if (item.kind == SJpegItem::eCut && item.length < 0)
            return out;
        // libjpeg stops at a marker it reads no segment for (a second SOI among them).
        if (item.kind == SJpegItem::eMarker && item.end + 2 > jpeg.size())
            return out;
        if (item.kind == SJpegItem::eMarker || (!segmentMarker(code) && code != 0xda)) {
            walk->stopped = true;
            return out;
        }
        const bool application = code >= 0xe0 || code == 0xfe;
        if (item.kind == SJpegItem::eBadLength) {
            // libjpeg keeps nothing of an application segment with a bogus
            // length and goes on after it; any other segment stops it.
            if (!application) {
                walk->stopped = true;
                return out;
            }
            if (scanned)
                ++walk->afterScan;
            continue;
        }
        if (item.kind == SJpegItem::eCut)
            return out;
        const QByteArray data = walker.Data(item);
        const QByteArray whole = jpeg.mid(item.dataAt - 2, item.length);
        if (scanned && application) {
            if (code == 0xe1 && data.startsWith(kExifHeader))
                MP_logDroppedExif(where, QStringLiteral("a segment after the first scan of the picture data"));
            ++walk->afterScan;
            continue;
        }
        // A second frame header stops libjpeg with an error.
        if (scanned && !neededAfterFirstScan(code)) {
            walk->stopped = true;
            return out;
        }
        if (code == 0xda) {
            out += marker + whole;
            continue;
        }
        // Of the APP1 segments the library reads EXIF and XMP only; the
        // others need not reach it.
        if (code == 0xe1 && data.startsWith(kExifHeader)) {
            QString why;
            bool thumbnail = false;
            const QByteArray block = MP_exifBlockForLibrary(data.mid(kExifHeader.size()), &why, &thumbnail);
            if (block.isEmpty()) {
                MP_logDroppedExif(where, why);
                ++walk->unsoundExif;
            } else {
                walk->thumbnails += thumbnail ? 1 : 0;
                out += marker + whole.left(2) + kExifHeader + block;
            }
        } else if (code == 0xe0 && data.startsWith(kJfxxHeader)) {
            // The library decodes a JFIF extension's JPEG thumbnail with its
            // own reader, EXIF segment and all; no one here uses it.
            MP_logDroppedExif(where, QStringLiteral("a JFIF extension thumbnail, which the library would decode unchecked"));
            ++walk->jfxx;
        } else if (code != 0xe1 || data.startsWith(kXmpHeader)) {
            out += marker + whole;
        }
    }
    return out;
}

// Whether a JPEG the library reads as it stands (inside a file it gets
// whole) holds nothing the walk would leave out or change.
bool jpegSoundAsItStands(const QByteArray &jpeg, const char *where)
{
    SJpegWalk walk;
    walkJpeg(jpeg, where, &walk);
    if (walk.thumbnails > 0)
        MP_logDroppedExif(where, QStringLiteral("it carries a thumbnail, which the library would decode unchecked"));
    if (walk.stopped)
        MP_logDroppedExif(where, QStringLiteral("a marker the walk cannot follow, past which the library may read"));
    return walk.unsoundExif == 0 && walk.afterScan == 0 && walk.thumbnails == 0 && walk.jfxx == 0 && !walk.stopped;
}

// FreeImage's MNG reader hands a JNG's picture data (JDAT chunks, and JDAA
// for an alpha channel) to its JPEG reader whole: the file goes to the
// library only when the walk would leave nothing of those streams out nor
// change them. Its text chunks it reads as a string up to a zero byte: one
// without any is left out (the reader would run past the chunk).
QByteArray jngStream(const QByteArray &in, int *dropped)
{
    const qint64 n = in.size();
    if (n < 8 || (!in.startsWith("\x8aMNG\r\n\x1a\n") && !in.startsWith("\x8bJNG\r\n\x1a\n")))
        return {};
    // The library's reader reads chunk after chunk until the stream's end
    // chunk and never returns from a file without one: a stream that does
    // not end in it goes nowhere.
    const QByteArray last = in.startsWith("\x8bJNG") ? QByteArrayLiteral("IEND") : QByteArrayLiteral("MEND");
    QByteArray picture, alpha, kept = in.left(8), type;
    int left = 0;
    for (qint64 at = 8; at < n;) {
        if (at + 12 > n)
            return {};
        const qint64 size = MP_be32(in, at);
        if (size > n - at - 12)
            return {};
        if (type == last)
            break; // nothing after the end chunk is read
        type = in.mid(at + 4, 4);
        const QByteArray data = in.mid(at + 8, size);
        if (type == "JDAT")
            picture += data;
        else if (type == "JDAA")
            alpha += data;
        if (type == "tEXt" && !data.contains('\0'))
            ++left;
        else
            kept += in.mid(at, 12 + size);
        at += 12 + size;
    }
    if (type != last) {
        count(dropped);
        return {};
    }
    const int texts = left;
    for (const QByteArray &stream : {picture, alpha})
        if (!stream.isEmpty() && !jpegSoundAsItStands(stream, "JNG"))
            ++left;
    if (dropped)
        *dropped += left;
    return left > texts ? QByteArray() : kept;
}

// The tags of a JPEG XR file's first directory its decoder reads as the
// picture's own (pixel format, turn, image type, colour and profile
// information, sizes, resolutions, where the picture and alpha planes lie and
// which of their bands are there), and the two metadata ranges it copies by
// their length (XMP 0x02bc, ICC 0x8773). Every other tag jxrlib parses as
// descriptive metadata or follows as a directory: its value reader trusts
// the entry's type and count (an assertion on a sound value, a write past
// its buffer on a lying count), and the library parses the EXIF, GPS and
// interoperability directories unchecked.
bool jxrTagAllowed(quint32 tag)
{
    return (tag >= 0xbc01 && tag <= 0xbc06) || (tag >= 0xbc80 && tag <= 0xbc83) ||
           (tag >= 0xbcc0 && tag <= 0xbcc5) || tag == 0x02bc || tag == 0x8773;
}

// Bytes of one value of a TIFF-style field type; 0 for a type not defined.
quint32 jxrTypeSize(quint32 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
    }
}

// The largest value jxrlib takes for the picture's own tags of a few named
// values, which it asserts on instead of refusing: the turn (eight
// orientations) and the band presence of the picture and alpha planes
// (four); -1 for the other tags.
qint64 jxrLargestValue(quint32 tag)
{
    switch (tag) {
    case 0xbc02: return 7;
    case 0xbcc4: case 0xbcc5: return 3;
    default: return -1;
    }
}

// JPEG XR: a file whose first directory (the only one the decoder reads)
// holds nothing but the allowed tags, each value of a known type and inside
// the file (and a named value within its range), goes to the library as it
// is; any other is refused.
QByteArray jxrStream(const QByteArray &in, int *dropped)
{
    const qint64 n = in.size();
    if (n < 8 || !in.startsWith("II\xbc"))
        return {};
    const qint64 at = MP_le32(in, 4);
    if (at > n - 2)
        return {};
    const qint64 entries = MP_le16(in, at);
    if (2 + 12 * entries > n - at)
        return {};
    for (qint64 e = 0; e < entries; ++e) {
        const qint64 entry = at + 2 + 12 * e;
        const quint32 tag = MP_le16(in, entry);
        const quint32 type = MP_le16(in, entry + 2);
        const quint64 bytes = quint64(jxrTypeSize(type)) * MP_le32(in, entry + 4);
        QString why;
        if (!jxrTagAllowed(tag))
            why = QStringLiteral("its reader parses tag 0x%1 unchecked").arg(tag, 4, 16, QLatin1Char('0'));
        else if (bytes == 0 || (bytes > 4 && (MP_le32(in, entry + 8) > quint64(n) || bytes > quint64(n) - MP_le32(in, entry + 8))))
            why = QStringLiteral("the value of tag 0x%1 does not lie in the file").arg(tag, 4, 16, QLatin1Char('0'));
        else if (const qint64 largest = jxrLargestValue(tag); largest >= 0) {
            const quint32 count = MP_le32(in, entry + 4);
            const qint64 value = type == 1 ? qint64(uchar(in[entry + 8]))
                                 : type == 3 ? qint64(MP_le16(in, entry + 8))
                                 : type == 4 ? qint64(MP_le32(in, entry + 8))
                                             : -1;
            if (count != 1 || value < 0 || value > largest)
                why = QStringLiteral("tag 0x%1 holds a value its reader does not take").arg(tag, 4, 16, QLatin1Char('0'));
        }
        if (!why.isEmpty()) {
            MP_logDroppedExif("JPEG XR", why);
            count(dropped);
            return {};
        }
    }
    return in;
}

} // namespace metadatastreams
} // namespace

QByteArray MP_jpegStreamForLibrary(const QByteArray &jpeg, const char *where, int *dropped)
{
    metadatastreams::SJpegWalk walk;
    QByteArray out = metadatastreams::walkJpeg(jpeg, where, &walk);
    if (dropped)
        *dropped += walk.unsoundExif + walk.afterScan + walk.jfxx;
    return out;
}

QByteArray MP_jpegWithoutUnsoundExif(const QByteArray &jpeg, int *dropped)
{
    if (dropped)
        *dropped = 0;
    const QByteArray out = MP_jpegStreamForLibrary(jpeg, "JPEG", dropped);
    return out == jpeg ? jpeg : out;
}

bool MP_libraryReaderAllowed(int fif)
{
    switch (fif) {
    case FIF_BMP: case FIF_ICO: case FIF_JPEG: case FIF_JNG: case FIF_KOALA: case FIF_LBM: case FIF_MNG:
    case FIF_PBM: case FIF_PBMRAW: case FIF_PCD: case FIF_PCX: case FIF_PGM: case FIF_PGMRAW: case FIF_PNG:
    case FIF_PPM: case FIF_PPMRAW: case FIF_RAS: case FIF_TARGA: case FIF_TIFF: case FIF_WBMP: case FIF_PSD:
    case FIF_CUT: case FIF_XBM: case FIF_XPM: case FIF_DDS: case FIF_GIF: case FIF_HDR: case FIF_FAXG3:
    case FIF_SGI: case FIF_EXR: case FIF_J2K: case FIF_JP2: case FIF_PFM: case FIF_PICT: case FIF_RAW:
    case FIF_WEBP: case FIF_JXR:
        return true;
    default: // readers of formats not named here have not been looked at
        return false;
    }
}

bool MP_libraryReaderNeedsStream(int fif)
{
    switch (fif) {
    case FIF_JPEG: case FIF_PSD: case FIF_WEBP: case FIF_JNG: case FIF_MNG: case FIF_RAW: case FIF_JXR:
        return true;
    default:
        return false;
    }
}

QByteArray MP_streamForLibrary(int fif, const QByteArray &file, int *dropped)
{
    using namespace metadatastreams;
    if (dropped)
        *dropped = 0;
    if (!MP_libraryReaderAllowed(fif))
        return {};
    switch (fif) {
    case FIF_JPEG: {
        int left = 0;
        QByteArray out = MP_jpegStreamForLibrary(file, "JPEG", &left);
        if (dropped)
            *dropped = left;
        // A stream the walk leaves as it is stays the caller's own bytes.
        return out == file ? file : out;
    }
    case FIF_PSD:
        return psdStream(file, dropped);
    case FIF_WEBP:
        return webpStream(file, dropped);
    case FIF_JNG:
    case FIF_MNG:
        return jngStream(file, dropped);
    case FIF_JXR:
        return jxrStream(file, dropped);
    default:
        return file;
    }
}

bool MP_embeddedPictureSound(const QByteArray &picture, const char *where)
{
    // No bytes is no picture the walk has seen: the caller must know by
    // other means that nothing of one reaches the library.
    if (picture.isEmpty())
        return false;
    FIMEMORY *memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(picture.constData())), DWORD(picture.size()));
    if (!memory)
        return false;
    const int fif = FreeImage_GetFileTypeFromMemory(memory, 0);
    FreeImage_CloseMemory(memory);
    if (fif == FIF_UNKNOWN)
        return true; // the library decodes nothing of it
    // A TIFF or a RAW file as a preview would be read by readers the
    // program guards on other ways only.
    if (fif == FIF_TIFF || fif == FIF_RAW || !MP_libraryReaderAllowed(fif)) {
        MP_logDroppedExif(where, QStringLiteral("an embedded picture of a format read unchecked"));
        return false;
    }
    // The library reads the picture as it stands: the walk must find
    // nothing to leave out or change (bytes a JPEG decoder skips aside).
    if (fif == FIF_JPEG)
        return metadatastreams::jpegSoundAsItStands(picture, where);
    int dropped = 0;
    return MP_streamForLibrary(fif, picture, &dropped) == picture && dropped == 0;
}
