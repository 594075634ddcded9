// Whole image files of every way metadata travel into the library, mutated
// as files: besides the byte mutations of every reader, segments, chunks and
// resources are inserted at every boundary (between the scans of a
// progressive JPEG too), reordered, doubled or dropped, lengths and the
// counts and offsets of EXIF directories are set to their bounds, and a file
// is nested as the thumbnail or preview of another. Every input goes the
// program's real ways: opened as a picture, its EXIF read for the dock, its
// metadata carried into a saved JPEG that is read again.
//
// The first byte of an input names the file (and so the format where the
// contents leave it open: a TIFF-shaped file is a camera RAW file as .dng,
// a picture as .tif); the rest is the file.
//
// VERDANE_FUZZ_FILES may name a folder of outside files: each whose ending
// names a way (.jpg, .dng and the other camera endings, .jxr, ...) joins
// the inputs read first, accepted or not, and is mutated like the seeds.
#include "tests/fuzz/FuzzReader.h"

#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "model/export/CSaveMetadata.h"
#include "tests/common/MetadataIntoSaved.h"
#include "tests/common/SyntheticContainers.h"
#include "tests/common/SyntheticExif.h"
#include "tests/common/SyntheticRawPreview.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <vector>

namespace {
namespace wholefilefuzz {

using namespace SyntheticContainers;
using SyntheticExif::EFault;

const BYTE kGrey[3] = {90, 90, 90};

enum EWay : char { eJpeg, ePsd, eDng, eWebp, ePng, eJng, eTiff, eJp2, eJxr, eWays };
const char *const kNames[eWays] = {"f.jpg", "f.psd", "f.dng", "f.webp", "f.png",
                                   "f.jng", "f.tif", "f.jp2", "f.jxr"};

QByteArray input(EWay way, const QByteArray &file)
{
    return QByteArray(1, char(way)) + file;
}

QByteArray huge()
{
    return SyntheticExif::Block(EFault::eHugeCount);
}

// A block whose thumbnail is a JPEG with the 65,535-entry block as its APP1.
QByteArray hugeInThumbnail()
{
    return SyntheticExif::BlockWithThumbnail(huge());
}

QByteArray soundIptc()
{
    return QByteArray("\x1c\x02\x78", 3) + be16(5) + QByteArray("hello");
}

QByteArray app13(const QByteArray &iptc)
{
    return Segment(0xed, QByteArray("Photoshop 3.0\0", 14) + "8BIM" + be16(0x0404) + QByteArray(2, '\0') +
                             be32(quint32(iptc.size())) + iptc);
}

QByteArray xmpSegment()
{
    return Segment(0xe1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");
}

// IPTC records over two APP13 segments, as writers split a large block:
// each segment starts with "Photoshop 3.0\0" and an 8BIM header of resource
// 0x0404 holding its part; the split falls inside a record.
QByteArray iptcOverTwoSegments()
{
    QByteArray iptc;
    for (int i = 0; i < 6; ++i)
        iptc += QByteArray("\x1c\x02\x19", 3) + be16(12) + QByteArray("keyword-") + QByteArray::number(1000 + i);
    const qsizetype half = iptc.size() / 2 + 3;
    QByteArray out;
    for (const QByteArray &part : {iptc.left(half), iptc.mid(half)})
        out += Segment(0xed, QByteArray("Photoshop 3.0\0", 14) + "8BIM" + be16(0x0404) + QByteArray(2, '\0') +
                                 be32(quint32(part.size())) + part + QByteArray(part.size() & 1, '\0'));
    return out;
}

// An XMP packet naming its extension, and the extension in two APP1
// segments ("http://ns.adobe.com/xmp/extension/\0", the GUID, the full
// length and each part's offset).
QByteArray extendedXmp()
{
    const QByteArray guid("0123456789ABCDEF0123456789ABCDEF");
    const QByteArray main = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/"
                            "22-rdf-syntax-ns#\"><rdf:Description xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" "
                            "xmpNote:HasExtendedXMP=\"" + guid + "\"/></rdf:RDF></x:xmpmeta>";
    const QByteArray extension = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">" + QByteArray(400, ' ') + "</x:xmpmeta>";
    QByteArray out = Segment(0xe1, main);
    const qsizetype half = extension.size() / 2;
    for (const qsizetype at : {qsizetype(0), half})
        out += Segment(0xe1, QByteArray("http://ns.adobe.com/xmp/extension/\0", 35) + guid +
                                 be32(quint32(extension.size())) + be32(quint32(at)) +
                                 extension.mid(at, at == 0 ? half : -1));
    return out;
}

// A little-endian TIFF whose first directory links to a 2 x 1 grey
// thumbnail directory (IFD1) behind an empty EXIF directory.
QByteArray tiffWithThumbnailDirectory()
{
    constexpr quint32 kThumbnailAt = 136;
    const quint32 entries[][4] = {{254, 4, 1, 1}, {256, 3, 1, 2}, {257, 3, 1, 1}, {258, 3, 1, 8},
                                  {259, 3, 1, 1}, {262, 3, 1, 1}, {273, 4, 1, 0}, {278, 3, 1, 1},
                                  {279, 4, 1, 2}};
    const quint32 pixelsAt = kThumbnailAt + 2 + 12 * quint32(std::size(entries)) + 4;
    QByteArray ifd = le16(quint32(std::size(entries)));
    for (const auto &e : entries)
        ifd += le16(e[0]) + le16(e[1]) + le32(e[2]) +
               (e[1] == 3 ? le16(e[3]) + le16(0) : le32(e[0] == 273 ? pixelsAt : e[3]));
    ifd += le32(0) + QByteArray("\x40\xc0", 2);
    return TiffWith(0x8769, 4, 1, le16(0) + le32(0) + ifd, kThumbnailAt);
}

// A JPEG XR file as an encoder lays it out: its first directory with the
// picture's own tags (pixel format, sizes, where the picture lies) and
// `extra` entries (tag, type, count, value bytes), the values behind it,
// then a picture stream's start.
struct SJxrEntry {
    quint16 tag, type;
    quint32 count;
    QByteArray value;
};

QByteArray jpegXrFile(std::vector<SJxrEntry> extra)
{
    // 24-bit RGB.
    const QByteArray format("\x24\xc3\xdd\x6f\x03\x4e\xe0\x4f\xb1\x85\x3d\x77\x76\x8d\xc9\x0d", 16);
    const QByteArray picture = QByteArray("WMPHOTO\0", 8) + QByteArray("\x11\x45\xc0\x71\x00\x0f\x00\x0f\x00\x00"
                                                                     "\x00\x00\x80\x40\x24\xc3\x1f\xff",
                                                                     18);
    std::vector<SJxrEntry> entries = {{0xbc01, 1, 16, format},       {0xbc80, 4, 1, le32(16)},
                                      {0xbc81, 4, 1, le32(16)},      {0xbcc0, 4, 1, QByteArray()},
                                      {0xbcc1, 4, 1, le32(quint32(picture.size()))}};
    entries.insert(entries.end(), extra.begin(), extra.end());
    std::sort(entries.begin(), entries.end(), [](const SJxrEntry &a, const SJxrEntry &b) { return a.tag < b.tag; });
    const quint32 valuesAt = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray values;
    for (SJxrEntry &e : entries)
        if (e.value.size() > 4) {
            const quint32 at = valuesAt + quint32(values.size());
            values += e.value + QByteArray(e.value.size() & 1, '\0');
            e.value = le32(at);
        }
    const quint32 pictureAt = valuesAt + quint32(values.size());
    QByteArray out = QByteArray("II\xbc\x01", 4) + le32(8) + le16(quint32(entries.size()));
    for (const SJxrEntry &e : entries) {
        const QByteArray value = e.tag == 0xbcc0 ? le32(pictureAt) : e.value;
        out += le16(e.tag) + le16(e.type) + le32(e.count) + value + QByteArray(4 - value.size(), '\0');
    }
    return out + le32(0) + values + picture;
}

SJxrEntry jxrText(quint16 tag, const QByteArray &text)
{
    return {tag, 2, quint32(text.size() + 1), text + '\0'};
}

// The descriptive tags an encoder writes (Make, ImageDescription,
// Copyright, Rating), IPTC and an EXIF pointer; each also with a count
// that lies.
std::vector<QByteArray> jpegXrForms()
{
    const std::vector<SJxrEntry> descriptive = {jxrText(0x010f, "Canon"), jxrText(0x010e, "A title"),
                                                jxrText(0x8298, "(c) nobody"), {0x4746, 3, 1, le16(3)},
                                                {0x83bb, 7, 8, soundIptc().left(8)}};
    std::vector<QByteArray> out = {jpegXrFile({}), jpegXrFile(descriptive),
                                   jpegXrFile({{0x02bc, 1, 8, QByteArray("<x:x/>  ")}, {0x8773, 7, 8, QByteArray(8, '\x11')}}),
                                   jpegXrFile({{0x8769, 4, 1, le32(8)}})};
    for (const SJxrEntry &e : descriptive) {
        SJxrEntry lying = e;
        lying.count = 0xffffffffu;
        out.push_back(jpegXrFile({e}));
        out.push_back(jpegXrFile({lying}));
    }
    return out;
}

QByteArray jp2(const QString &work, const QByteArray &block)
{
    const QString path = work + QStringLiteral("/seed.jp2");
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 64, 64);
    const bool written = CImageFile::Save(FIF_JP2, b, path, 0) && WriteJp2Metadata(path, block, QByteArray());
    FreeImage_Unload(b);
    QFile f(path);
    const QByteArray bytes = written && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    QFile::remove(path);
    return bytes;
}

std::vector<QByteArray> seeds(const QString &work)
{
    const QByteArray sound = SyntheticExif::Block();
    const QByteArray baseline = RampJpeg(64, 48, JPEG_QUALITYGOOD);
    const QByteArray progressive = RampJpeg(64, 48, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
    return {
        input(eJpeg,
              InsertSegment(baseline, 2, ExifSegment(SyntheticExif::BlockWithThumbnail(SyntheticExif::Block())))),
        input(eJpeg, InsertSegment(progressive, 2,
                                   ExifSegment(sound) + xmpSegment() + app13(soundIptc()) + Segment(0xfe, "note"))),
        input(eJpeg, InsertSegment(baseline, 2, JfxxSegment(SmallJpeg(sound)))),
        input(ePsd, SyntheticExif::Psd({{1058, SyntheticExif::BlockWithThumbnail(SyntheticExif::Block())},
                                        {1036, SyntheticExif::PsdThumbnail(SmallJpeg(sound))},
                                        {1028, soundIptc()}},
                                       kGrey)),
        input(eDng, SyntheticExif::DngWithPreview(sound, kGrey)),
        input(eDng, DngWithPreviewJpeg(InsertSegment(progressive, 2, ExifSegment(sound)), 64, 48)),
        // A camera file with a bitmap preview in a SubIFD, and with none.
        input(eDng, TestSupport::DngWithBitmapPreview(TestSupport::BitmapPixels(16, 12, 200, 40, 40), 16, 12)),
        input(eDng, TestSupport::SyntheticDngBytes()),
        input(eJpeg, InsertSegment(baseline, 2, iptcOverTwoSegments())),
        input(eJpeg, InsertSegment(progressive, 2, ExifSegment(sound) + extendedXmp())),
        input(eWebp, SyntheticExif::WebP(sound, kGrey)),
        input(ePng, PngWith(Chunk("eXIf", sound) + Chunk("tEXt", QByteArray("Title\0t", 7)) +
                            Chunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated("compressed")) +
                            Chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + "<x/>"))),
        input(eJng, Jng(SmallJpeg(sound), Chunk("tEXt", QByteArray("Title\0t", 7)))),
        input(eTiff, TiffPointingAt(0x8769, le16(0) + le32(0))),
        input(eTiff, tiffWithThumbnailDirectory()),
        input(eTiff, TiffPointingAt(0x8825, le16(0) + le32(0))),
        input(eTiff, [] {
            const QByteArray iptc = soundIptc();
            const QByteArray resource = QByteArray("8BIM") + be16(0x0404) + QByteArray(2, '\0') +
                                        be32(quint32(iptc.size())) + iptc + QByteArray(iptc.size() & 1, '\0');
            return TiffWith(34377, 7, quint32(resource.size()), resource);
        }()),
        input(eJpeg, InsertSegment(baseline, 2,
                                   Segment(0xe2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(128, '\x11')))),
        input(ePng, PngWith(Chunk("iCCP", QByteArray("icc\0\0", 5) + Deflated(QByteArray(300, '\x7f'))))),
        input(eJp2, jp2(work, sound)),
    };
}

// The inputs that once killed the program: the 65,535-entry block in front
// of every marker after the first scan of a progressive JPEG (and after the
// one scan of a baseline JPEG), also as a camera RAW file's preview; an EXIF
// thumbnail whose own APP1 is that block, on every way a block travels; a
// JFIF extension thumbnail carrying it.
std::vector<QByteArray> kept(const QString &work)
{
    std::vector<QByteArray> out;
    const QByteArray progressive = RampJpeg(64, 48, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
    for (const QByteArray &jpeg : {progressive, RampJpeg(64, 48, JPEG_QUALITYGOOD)})
        for (const qsizetype at : MarkersAfterFirstScan(jpeg))
            out.push_back(input(eJpeg, InsertSegment(jpeg, at, ExifSegment(huge()))));
    const std::vector<qsizetype> later = MarkersAfterFirstScan(progressive);
    if (!later.empty())
        out.push_back(
            input(eDng, DngWithPreviewJpeg(InsertSegment(progressive, later.front(), ExifSegment(huge())), 64, 48)));
    const QByteArray thumbnail = hugeInThumbnail();
    out.push_back(input(eJpeg, SyntheticExif::Jpeg(thumbnail, kGrey)));
    out.push_back(input(eJpeg, SyntheticExif::JpegWithStrayBytes(thumbnail, kGrey, false)));
    out.push_back(input(ePsd, SyntheticExif::Psd({{1058, thumbnail}}, kGrey)));
    out.push_back(input(eDng, SyntheticExif::DngWithPreview(thumbnail, kGrey)));
    out.push_back(input(ePng, PngWith(Chunk("eXIf", thumbnail))));
    out.push_back(input(eWebp, SyntheticExif::WebP(thumbnail, kGrey)));
    out.push_back(input(eJp2, jp2(work, thumbnail)));
    out.push_back(input(eJng, Jng(SmallJpeg(thumbnail))));
    const QByteArray jfxx = JfxxSegment(SmallJpeg(huge()));
    out.push_back(input(eJpeg, InsertSegment(RampJpeg(16, 12, JPEG_QUALITYGOOD), 2, jfxx)));
    out.push_back(input(eDng, DngWithPreviewJpeg(InsertSegment(RampJpeg(16, 16, JPEG_QUALITYGOOD), 2, jfxx), 16, 16)));
    out.push_back(input(eJng, Jng(InsertSegment(RampJpeg(16, 12, JPEG_QUALITYGOOD), 2, jfxx))));
    // A bitmap preview whose directory claims more pixels than its strip
    // (192 bytes) holds.
    const QByteArray strip = TestSupport::BitmapPixels(8, 8, 200, 40, 40);
    out.push_back(input(eDng, TestSupport::DngWithBitmapPreview(strip, 4000, 4000)));
    out.push_back(input(eDng, TestSupport::DngWithBitmapPreview(strip, 2000, 1000)));
    // JPEG XR files with descriptive tags, sound and with lying counts (no
    // JPEG XR file decodes here, so none can be a seed that must open).
    for (const QByteArray &file : jpegXrForms())
        out.push_back(input(eJxr, file));
    // A turn out of its eight orientations (an assertion in jxrlib).
    out.push_back(input(eJxr, jpegXrFile({{0xbc02, 4, 1, le32(156)}})));
    // A JNG of its signature alone (the library's reader never returned).
    out.push_back(input(eJng, QByteArray("\x8bJNG\r\n\x1a\n", 8)));
    // Eight 1-bit samples a pixel (an assertion in the library's TIFF
    // reader).
    out.push_back(input(eTiff, TiffOfNarrowSamples()));
    return out;
}

// The way a file's ending names, eWays for none.
EWay wayOfEnding(const QString &name)
{
    const QString ending = QFileInfo(name).suffix().toLower();
    static const struct {
        const char *endings;
        EWay way;
    } kEndings[] = {{"jpg jpeg jpe jif", eJpeg},
                    {"psd", ePsd},
                    {"dng cr2 crw nef nrw orf arw sr2 srf rw2 raf pef srw rwl 3fr fff iiq kdc dcr mrw x3f raw", eDng},
                    {"webp", eWebp},
                    {"png", ePng},
                    {"jng mng", eJng},
                    {"tif tiff", eTiff},
                    {"jp2 j2k jpx", eJp2},
                    {"jxr hdp wdp", eJxr}};
    for (const auto &row : kEndings)
        if (QString::fromLatin1(row.endings).split(QLatin1Char(' ')).contains(ending))
            return row.way;
    return eWays;
}

// The files of the folder VERDANE_FUZZ_FILES names whose ending names a
// way (up to 16 MB each, so that a run keeps its pace).
std::vector<QByteArray> outsideFiles()
{
    std::vector<QByteArray> out;
    const QString folder = qEnvironmentVariable("VERDANE_FUZZ_FILES");
    if (folder.isEmpty())
        return out;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &info : files) {
        const EWay way = wayOfEnding(info.fileName());
        if (way == eWays || info.size() > (16 << 20))
            continue;
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly))
            out.push_back(input(way, f.readAll()));
    }
    std::fprintf(stderr, "reader fuzz: %zu outside files from %s\n", out.size(), qPrintable(folder));
    return out;
}

// ---- structure-level mutations
// ------------------------------------------------------

class CReshaper
{
public:
    CReshaper(QByteArray &input, std::mt19937_64 &rng) : m_in(input), m_rng(rng) {}

    void run()
    {
        if (m_in.size() < 2)
            return;
        QByteArray file = m_in.mid(1);
        EWay way = EWay(uchar(m_in[0]) % eWays);
        if (pick(6) == 0) {
            nest(file, way);
        } else if (file.startsWith("\xff\xd8")) {
            jpeg(file);
        } else if (file.startsWith("8BPS")) {
            psd(file);
        } else if (file.startsWith("RIFF")) {
            riff(file);
        } else if (file.startsWith("\x89PNG") || file.startsWith("\x8bJNG") || file.startsWith("\x8aMNG")) {
            chunks(file);
        } else if (file.startsWith("II*") || file.startsWith("MM\0*")) {
            tiffField(file, 0);
        } else if (file.startsWith("II\xbc")) {
            jxr(file);
        } else if (file.size() > 12 && file.mid(4, 8) == QByteArray("jP  \r\n\x87\n")) {
            jp2Box(file);
        }
        m_in = input(way, file);
    }

private:
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::size_t(m_rng() % n); }

    // A part of the kind the walks must take apart; the first ones are sound.
    QByteArray block()
    {
        static const std::vector<QByteArray> kBlocks = {SyntheticExif::Block(),
                                                        SyntheticExif::BlockWithThumbnail(SyntheticExif::Block()),
                                                        huge(),
                                                        hugeInThumbnail(),
                                                        SyntheticExif::Block(EFault::eLoop),
                                                        SyntheticExif::Block(EFault::eMakerNoteOffset),
                                                        ThumbnailBlock(SmallJpeg(hugeInThumbnail()))};
        return kBlocks[pick(kBlocks.size())];
    }

    // A picture to nest: small, with or without a crafted APP1 of its own.
    QByteArray picture()
    {
        static const std::vector<QByteArray> kPictures = {RampJpeg(16, 12, JPEG_QUALITYGOOD), SmallJpeg(huge()),
                                                          SmallJpeg(hugeInThumbnail()),
                                                          RampJpeg(16, 16, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE)};
        return kPictures[pick(kPictures.size())];
    }

    // The file becomes the thumbnail or preview of another container (or,
    // where it is no JPEG, a small JPEG does, with the file's bytes as its
    // EXIF block).
    void nest(QByteArray &file, EWay &way)
    {
        const QByteArray inner = file.startsWith("\xff\xd8") ? file : picture();
        switch (pick(6)) {
        case 0:
            file = InsertSegment(RampJpeg(64, 48, JPEG_QUALITYGOOD | (pick(2) == 0 ? JPEG_PROGRESSIVE : 0)), 2,
                                 ExifSegment(ThumbnailBlock(inner)));
            way = eJpeg;
            break;
        case 1:
            file = InsertSegment(RampJpeg(64, 48, JPEG_QUALITYGOOD), 2, JfxxSegment(inner));
            way = eJpeg;
            break;
        case 2:
            file =
                SyntheticExif::Psd({{1036, SyntheticExif::PsdThumbnail(inner)}, {1058, ThumbnailBlock(inner)}}, kGrey);
            way = ePsd;
            break;
        case 3:
            file = DngWithPreviewJpeg(inner, 16, 16);
            way = eDng;
            break;
        case 4:
            file = Jng(inner);
            way = eJng;
            break;
        default:
            file = SyntheticExif::Jpeg(file.startsWith("\xff\xd8") ? ThumbnailBlock(file) : file.left(65000), kGrey);
            way = eJpeg;
            break;
        }
    }

    // A length or count field of `width` bytes at `at` set to a bound:
    // zero, one, its largest value, one past what it holds, what is left.
    void bound(QByteArray &file, qsizetype at, int width, bool bigEndian, quint64 holds, quint64 left)
    {
        if (at < 0 || at + width > file.size())
            return;
        const quint64 max = width == 2 ? 0xffff : 0xffffffffu;
        const quint64 values[] = {0, 1, 2, max, max / 2, holds + 1, holds > 0 ? holds - 1 : 0, left, left + 1};
        const quint64 v = std::min(values[pick(std::size(values))], max);
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            file[at + i] = char(v >> shift & 0xff);
        }
    }

    // Parts of a file as [start, end) ranges.
    struct SPart {
        qsizetype at, end;
    };

    // Moves whole parts: doubles one, swaps two, drops one, or puts `extra`
    // before one (or after the last).
    void moveParts(QByteArray &file, const std::vector<SPart> &parts, const QByteArray &extra)
    {
        if (parts.empty())
            return;
        const SPart &a = parts[pick(parts.size())];
        const SPart &b = parts[pick(parts.size())];
        const QByteArray partA = file.mid(a.at, a.end - a.at);
        switch (pick(4)) {
        case 0: file.insert(a.end, partA); break;
        case 1:
            if (a.at < b.at && a.end <= b.at)
                file = file.left(a.at) + file.mid(b.at, b.end - b.at) + file.mid(a.end, b.at - a.end) + partA +
                       file.mid(b.end);
            break;
        case 2: file.remove(a.at, a.end - a.at); break;
        default: file.insert(pick(4) == 0 ? parts.back().end : a.at, extra); break;
        }
    }

    void jpeg(QByteArray &file)
    {
        const std::vector<SMarker> markers = Markers(file);
        if (markers.empty())
            return;
        std::vector<SPart> parts;
        for (std::size_t i = 0; i < markers.size(); ++i)
            parts.push_back({markers[i].at, i + 1 < markers.size() ? markers[i + 1].at : file.size()});
        const std::size_t which = pick(5);
        if (which == 0) {
            // The lengths of a segment at its bounds.
            const SMarker &m = markers[pick(markers.size())];
            if (m.code != 0xd9 && !(m.code >= 0xd0 && m.code <= 0xd7) && m.at + 4 <= file.size())
                bound(file, m.at + 2, 2, true, quint64(uchar(file[m.at + 2])) << 8 | uchar(file[m.at + 3]),
                      quint64(file.size() - m.at - 2));
            return;
        }
        if (which == 1) {
            // A field of an EXIF block inside.
            const qsizetype exif = file.indexOf(QByteArray("Exif\0\0", 6));
            if (exif >= 0) {
                tiffField(file, exif + 6);
                return;
            }
        }
        QByteArray extra;
        switch (pick(9)) {
        case 0: extra = ExifSegment(block()); break;
        case 7: extra = iptcOverTwoSegments(); break;
        case 8: extra = extendedXmp(); break;
        case 1: extra = JfxxSegment(picture()); break;
        case 2: extra = app13(pick(2) ? soundIptc() : QByteArray("\x1c\x02\x78\xff\xff", 5)); break;
        case 3: extra = xmpSegment(); break;
        case 4:
            extra = Segment(0xe2, QByteArray("ICC_PROFILE\0", 12) + char(1 + pick(2)) + char(pick(3)) +
                                      QByteArray(64, '\x11'));
            break;
        case 5: extra = Segment(0xfe, "comment"); break;
        default: { // one of the file's own segments, kept by the walk, elsewhere
            const SPart &p = parts[pick(parts.size())];
            extra = file.mid(p.at, std::min<qsizetype>(p.end - p.at, 70000));
            break;
        }
        }
        // Any marker's boundary, the first one (SOI's end) included.
        std::vector<SPart> at = parts;
        at.insert(at.begin(), {2, 2});
        moveParts(file, at, extra);
    }

    // A directory's entry count, an entry's count or offset, or a link to
    // the next directory of the TIFF structure at `base`, at its bounds.
    void tiffField(QByteArray &file, qsizetype base)
    {
        if (base + 8 > file.size())
            return;
        const bool mm = file.mid(base, 2) == "MM";
        const auto u16 = [&](qsizetype at) -> quint32 {
            const uchar a = uchar(file[at]), b = uchar(file[at + 1]);
            return mm ? quint32(a << 8 | b) : quint32(b << 8 | a);
        };
        const auto u32 = [&](qsizetype at) -> quint32 {
            return mm ? u16(at) << 16 | u16(at + 2) : u16(at) | u16(at + 2) << 16;
        };
        const quint64 size = quint64(file.size() - base);
        struct SField {
            qsizetype at;
            int width;
            quint32 holds;
        };
        std::vector<SField> fields;
        std::vector<qsizetype> queue = {base + qsizetype(u32(base + 4))};
        for (std::size_t d = 0; d < queue.size() && d < 8; ++d) {
            const qsizetype dir = queue[d];
            if (dir < base || dir + 2 > file.size())
                continue;
            const quint32 count = u16(dir);
            fields.push_back({dir, 2, count});
            const qsizetype entries = std::min<qsizetype>(count, (file.size() - dir - 2) / 12);
            for (qsizetype e = 0; e < std::min<qsizetype>(entries, 64); ++e) {
                const qsizetype at = dir + 2 + 12 * e;
                fields.push_back({at + 4, 4, u32(at + 4)});
                fields.push_back({at + 8, 4, u32(at + 8)});
                const quint32 tag = u16(at);
                if (tag == 0x8769 || tag == 0x8825 || tag == 0xa005 || tag == 0x014a)
                    queue.push_back(base + qsizetype(u32(at + 8)));
            }
            const qsizetype link = dir + 2 + 12 * entries;
            if (entries == qsizetype(count) && link + 4 <= file.size()) {
                fields.push_back({link, 4, u32(link)});
                if (u32(link) != 0)
                    queue.push_back(base + qsizetype(u32(link)));
            }
        }
        if (fields.empty())
            return;
        const SField &f = fields[pick(fields.size())];
        if (pick(4) == 0) // a pointer back to the first directory
            bound(file, f.at, f.width, mm, 7, 8);
        else
            bound(file, f.at, f.width, mm, f.holds, size);
    }

    // A JPEG XR file's first directory: a field at its bounds, or one more
    // entry (a descriptive tag, a metadata range, one of the picture's own
    // tags) with the directory written again behind the file.
    void jxr(QByteArray &file)
    {
        if (file.size() < 8)
            return;
        if (pick(2) == 0) {
            tiffField(file, 0);
            return;
        }
        const qsizetype dir = qsizetype(le(file, 4));
        if (dir + 2 > file.size())
            return;
        const qsizetype count = qsizetype(be(file, dir + 1, 1) << 8 | be(file, dir, 1));
        if (dir + 2 + 12 * count > file.size())
            return;
        static const quint16 kTags[] = {0x010f, 0x010e, 0x8298, 0x4746, 0x4749, 0x83bb, 0x8649,
                                        0x8769, 0x8825, 0xa005, 0x02bc, 0x8773, 0xbc02, 0xbc82,
                                        0xbcc2, 0xbcc3, 0xbcc4, 0xbcc5, 0xea1c};
        static const quint16 kTypes[] = {1, 2, 3, 4, 5, 7, 11, 12, 0, 99};
        const quint16 tag = kTags[pick(std::size(kTags))];
        const quint32 counts[] = {1, 4, 6, 16, 0xffff, 0xffffffffu, quint32(file.size())};
        const quint32 size = quint32(std::min<qsizetype>(file.size(), 0x7fffffff));
        const quint32 offsets[] = {8, size / 2, size > 4 ? size - 4 : 0, size, 0xffffffffu};
        const quint32 valueAt = offsets[pick(std::size(offsets))];
        QByteArray entry = le16(tag) + le16(kTypes[pick(std::size(kTypes))]) + le32(counts[pick(std::size(counts))]) +
                           le32(valueAt);
        std::vector<QByteArray> entries;
        for (qsizetype e = 0; e < count; ++e)
            entries.push_back(file.mid(dir + 2 + 12 * e, 12));
        entries.insert(entries.begin() + qsizetype(pick(entries.size() + 1)), entry);
        const quint32 at = quint32(file.size() + (file.size() & 1));
        if (file.size() & 1)
            file += '\0';
        file += le16(quint32(entries.size()));
        for (const QByteArray &e : entries)
            file += e;
        file += le32(0);
        file.replace(4, 4, le32(at));
    }

    // Photoshop's image resources: moved, doubled, dropped or added, or a
    // resource's size at its bounds; the section's length follows.
    void psd(QByteArray &file)
    {
        if (file.size() < 30)
            return;
        const qsizetype colour = 26;
        const qsizetype sectionAt = colour + 4 + qsizetype(be(file, colour, 4));
        if (sectionAt + 4 > file.size())
            return;
        const qsizetype start = sectionAt + 4;
        const qsizetype end = std::min<qsizetype>(file.size(), start + qsizetype(be(file, sectionAt, 4)));
        std::vector<SPart> parts;
        for (qsizetype at = start; at + 12 <= end;) {
            const qsizetype name = uchar(file[at + 6]);
            const qsizetype sizeAt = at + 6 + ((name + 2) & ~qsizetype(1));
            if (sizeAt + 4 > end)
                break;
            const qsizetype size = qsizetype(be(file, sizeAt, 4));
            const qsizetype next = sizeAt + 4 + size + (size & 1);
            if (next > end)
                break;
            parts.push_back({at, next});
            at = next;
        }
        if (!parts.empty() && pick(4) == 0) {
            const SPart &p = parts[pick(parts.size())];
            const qsizetype name = static_cast<uchar>(file[p.at + 6]);
            const qsizetype sizeAt = p.at + 6 + ((name + 2) & ~qsizetype(1));
            bound(file, sizeAt, 4, true, be(file, sizeAt, 4), quint64(end - sizeAt - 4));
            return;
        }
        QByteArray section = file.mid(start, end - start);
        for (SPart &p : parts)
            p = {p.at - start, p.end - start};
        QByteArray data;
        quint16 id = 1058;
        switch (pick(5)) {
        case 0: data = block(); break;
        case 1: id = 1036, data = SyntheticExif::PsdThumbnail(picture()); break;
        case 2: id = 1028, data = pick(2) ? soundIptc() : QByteArray("\x1c\x02\x78\xff\xff", 5); break;
        case 3: id = 1059, data = block(); break;
        default: id = 1033, data = SyntheticExif::PsdThumbnail(picture()); break;
        }
        QByteArray resource = QByteArray("8BIM") + be16(id) + QByteArray(2, '\0') + be32(quint32(data.size())) + data;
        if (data.size() & 1)
            resource += '\0';
        if (parts.empty())
            section += resource;
        else
            moveParts(section, parts, resource);
        file = file.left(sectionAt) + be32(quint32(section.size())) + section + file.mid(end);
    }

    // A WebP file's chunks; the RIFF length follows.
    void riff(QByteArray &file)
    {
        if (file.size() < 12)
            return;
        std::vector<SPart> parts;
        for (qsizetype at = 12; at + 8 <= file.size();) {
            const qsizetype size = qsizetype(le(file, at + 4));
            const qsizetype next = at + 8 + size + (size & 1);
            if (next > file.size())
                break;
            parts.push_back({at, next});
            at = next;
        }
        if (!parts.empty() && pick(4) == 0) {
            const SPart &p = parts[pick(parts.size())];
            bound(file, p.at + 4, 4, false, le(file, p.at + 4), quint64(file.size() - p.at - 8));
            return;
        }
        QByteArray exif = QByteArray("Exif\0\0", 6) + block();
        QByteArray chunk = QByteArray("EXIF") + le32(quint32(exif.size())) + exif;
        if (exif.size() & 1)
            chunk += '\0';
        moveParts(file, parts, chunk);
        file.replace(4, 4, le32(quint32(file.size() - 8)));
    }

    // PNG, JNG and MNG chunks (each keeps its checksum when it moves).
    void chunks(QByteArray &file)
    {
        std::vector<SPart> parts;
        for (qsizetype at = 8; at + 12 <= file.size();) {
            const qsizetype next = at + 12 + qsizetype(be(file, at, 4));
            if (next > file.size())
                break;
            parts.push_back({at, next});
            at = next;
        }
        if (!parts.empty() && pick(5) == 0) {
            const SPart &p = parts[pick(parts.size())];
            bound(file, p.at, 4, true, be(file, p.at, 4), quint64(file.size() - p.at - 12));
            return;
        }
        QByteArray chunk;
        switch (pick(6)) {
        case 0: chunk = Chunk("eXIf", block()); break;
        case 4: { // a text chunk with as many zero bytes as it happens to hold
            QByteArray text(int(pick(24)), 'k');
            for (int i = int(pick(3)); i > 0 && !text.isEmpty(); --i)
                text[qsizetype(pick(std::size_t(text.size())))] = '\0';
            chunk = Chunk("tEXt", text);
            break;
        }
        case 1:
            chunk = Chunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(QByteArray(int(pick(1 << 20)), 'z')));
            break;
        case 2: chunk = Chunk("iCCP", QByteArray("icc\0\0", 5) + Deflated(QByteArray(int(pick(4096)), '\x7f'))); break;
        case 3: chunk = Chunk("JDAT", picture()); break;
        default: chunk = Chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\x01\0\0\0", 22) + Deflated("<x/>")); break;
        }
        moveParts(file, parts, chunk);
    }

    // JPEG 2000's top-level boxes, the EXIF UUID box among them.
    void jp2Box(QByteArray &file)
    {
        std::vector<SPart> parts;
        for (qsizetype at = 0; at + 8 <= file.size();) {
            const qsizetype length = qsizetype(be(file, at, 4));
            if (length < 8 || at + length > file.size())
                break;
            parts.push_back({at, at + length});
            at += length;
        }
        if (!parts.empty() && pick(4) == 0) {
            const SPart &p = parts[pick(parts.size())];
            bound(file, p.at, 4, true, be(file, p.at, 4), quint64(file.size() - p.at));
            return;
        }
        const QByteArray body = QByteArray("uuid") + QByteArray("JpgTiffExif->JP2", 16) + block();
        moveParts(file, parts, be32(quint32(body.size() + 4)) + body);
    }

    static quint64 be(const QByteArray &b, qsizetype at, int width)
    {
        quint64 v = 0;
        for (int i = 0; i < width && at + i < b.size(); ++i)
            v = v << 8 | uchar(b[at + i]);
        return v;
    }
    static quint64 le(const QByteArray &b, qsizetype at)
    {
        quint64 v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | (at + i < b.size() ? uchar(b[at + i]) : 0);
        return v;
    }

    QByteArray &m_in;
    std::mt19937_64 &m_rng;
};

// Opens the input every way the program reads a picture and its metadata;
// true when the picture opened.
bool read(const QString &work, const QByteArray &in)
{
    if (in.size() < 2)
        return false;
    const QString path = work + QLatin1Char('/') + QLatin1String(kNames[uchar(in[0]) % eWays]);
    QFile::remove(path);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(in.constData() + 1, in.size() - 1) != in.size() - 1)
            return false;
    }
    int error = 0;
    float luminance = -1.0f;
    FIBITMAP *picture = CImageFile::LoadImageToFiBitmap(path, &luminance, &error);
    const bool opened = picture != nullptr;
    if (picture)
        FreeImage_Unload(picture);
    CExifData exif;
    exif.LoadExif(path);
    TestSupport::CarryMetadataIntoSavedJpeg(path, work + QStringLiteral("/saved.jpg"));
    QFile::remove(path);
    return opened;
}

} // namespace wholefilefuzz
} // namespace

SReader wholeImageFiles()
{
    using namespace wholefilefuzz;
    // The kept inputs are made in a folder of their own: the run's folder
    // is not handed to them.
    return {"WholeImageFile",
            true,
            wholefilefuzz::seeds,
            wholefilefuzz::read,
            [](const std::vector<QByteArray> &) {
                QTemporaryDir work;
                std::vector<QByteArray> inputs = work.isValid() ? kept(work.path()) : std::vector<QByteArray>{};
                for (QByteArray &file : outsideFiles())
                    inputs.push_back(std::move(file));
                return inputs;
            },
            [](QByteArray &in, std::mt19937_64 &rng) { CReshaper(in, rng).run(); }};
}
