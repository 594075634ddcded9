// Every range of a file the image library parses metadata from, each
// carrying a crafted form (mostly the 65,535-entry EXIF block, else the
// range's own unsound shape) through the program's real load path: the
// picture, its EXIF for the dock, and its metadata into a saved result.
// Each row is read in a child process, so that a range that still reaches
// the library unwalked fails its own row instead of ending the whole run.
// docs/metadata-ranges.md lists the same rows with the walk that stands
// before each.
#include "imageio/MP_metadatastreams.h"
#include "model/CExifData.h"
#include "model/CExposure.h"
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "model/export/CSaveMetadata.h"
#include "tests/common/MetadataIntoSaved.h"
#include "tests/common/SyntheticContainers.h"
#include "tests/common/SyntheticExif.h"
#include "tests/common/SyntheticExifShapes.h"
#include "tests/common/SyntheticRawPreview.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {
namespace metadataranges {

using namespace SyntheticContainers;
using SyntheticExif::EFault;

const BYTE kGrey[3] = {90, 90, 90};

QByteArray huge()
{
    return SyntheticExif::Block(EFault::eHugeCount);
}

// A block whose thumbnail is a JPEG with the 65,535-entry block as its APP1.
QByteArray hugeInThumbnail()
{
    return SyntheticExif::BlockWithThumbnail(huge());
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What reading one file showed: 0 when it went as the row expects.
enum EOutcome { eAsExpected = 0, eOpenedWrongly = 10, eThumbnailDecoded = 11, eSourceThumbnail = 12, eNotWritten = 13 };

// Opens the file, reads its EXIF as the dock does and carries its metadata
// into a saved JPEG, which is read again.
int readEveryWay(const QString &path, bool opens)
{
    int error = 0;
    float luminance = -1.0f;
    FIBITMAP *picture = CImageFile::LoadImageToFiBitmap(path, &luminance, &error);
    const bool opened = picture != nullptr;
    const bool thumbnail = picture && FreeImage_GetThumbnail(picture);
    if (picture)
        FreeImage_Unload(picture);
    CExifData exif;
    exif.LoadExif(path);
    bool sourceThumbnail = false;
    TestSupport::CarryMetadataIntoSavedJpeg(path, path + QStringLiteral(".saved.jpg"), &sourceThumbnail);
    if (opened != opens)
        return eOpenedWrongly;
    if (thumbnail)
        return eThumbnailDecoded;
    return sourceThumbnail ? eSourceThumbnail : eAsExpected;
}

struct SRow {
    const char *range;
    const char *fileName;
    // Files whose range carries the crafted form.
    std::function<std::vector<QByteArray>()> crafted;
    // The same container with a sound range: it must open (so that a
    // refusal of the crafted files shows the check, not a broken fixture).
    // None where the library cannot write the format.
    std::function<QByteArray()> sound;
    bool craftedOpens = true;
};

QByteArray progressive()
{
    return RampJpeg(64, 48, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
}

// Every place after the first scan of the progressive picture holding the
// segment.
std::vector<QByteArray> afterFirstScan(const QByteArray &jpeg, const QByteArray &segment)
{
    std::vector<QByteArray> files;
    for (const qsizetype at : MarkersAfterFirstScan(jpeg))
        files.push_back(InsertSegment(jpeg, at, segment));
    return files;
}

// A progressive JPEG whose second scan's data hold an unknown marker (fill
// bytes and 0x7F), with the block's EXIF segment behind that scan: libjpeg
// reads on past the marker to the segment.
QByteArray behindUnknownMarker(const QByteArray &block)
{
    const QByteArray jpeg = RampJpeg(64, 48, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
    const std::vector<qsizetype> later = MarkersAfterFirstScan(jpeg);
    // The second scan's header and the marker that ends its data.
    std::vector<qsizetype> scans;
    for (const qsizetype at : later)
        if (uchar(jpeg[at + 1]) == 0xda)
            scans.push_back(at);
    const qsizetype end = *std::upper_bound(later.begin(), later.end(), scans.front());
    const qsizetype header =
        static_cast<uchar>(jpeg[scans.front() + 2]) << 8 | static_cast<uchar>(jpeg[scans.front() + 3]);
    const qsizetype inData = scans.front() + 2 + header + 4;
    return jpeg.left(inData) + QByteArray("\xff\xff\xff\x7f", 4) + jpeg.mid(inData, end - inData) + ExifSegment(block) +
           jpeg.mid(end);
}

// An EXIF block whose first directory leads (by `tag`) to a directory that
// claims 65,535 entries.
QByteArray pointingAtHuge(quint16 tag)
{
    return QByteArray("II*\0", 4) + le32(8) + le16(1) + le16(tag) + le16(4) + le32(1) + le32(26) + le32(0) +
           HugeDirectory();
}

// One Photoshop image resource ("8BIM", its id, an empty name, its size).
QByteArray photoshopResource(quint16 id, const QByteArray &data)
{
    return QByteArray("8BIM") + be16(id) + QByteArray(2, '\0') + be32(quint32(data.size())) + data +
           QByteArray(data.size() & 1, '\0');
}

QByteArray iptcOverrun()
{
    // A record (2:120, caption) whose byte count runs past the block.
    return QByteArray("\x1c\x02\x78", 3) + be16(0xffff) + QByteArray("abc");
}

QByteArray photoshopIptc(const QByteArray &iptc)
{
    return QByteArray("Photoshop 3.0\0", 14) + photoshopResource(0x0404, iptc);
}

QByteArray jpegWith(const QByteArray &segment)
{
    return InsertSegment(RampJpeg(16, 12, JPEG_QUALITYGOOD), 2, segment);
}

// A JPEG XR container whose first directory holds one entry (`tag`, a LONG
// pointing at a directory that claims 65,535 entries). The library's JPEG XR
// writer fails here, so no sound picture of this format can be made.
QByteArray jpegXr(quint16 tag)
{
    return QByteArray("II\xbc\x01", 4) + le32(8) + le16(1) + le16(tag) + le16(4) + le32(1) + le32(26) + le32(0) +
           HugeDirectory();
}

// The same container whose entry claims 0xffffffff values.
QByteArray jpegXrLyingCount(quint16 tag)
{
    return jpegXr(tag).replace(14, 4, le32(0xffffffffu));
}

// Descriptive tags of a JPEG XR directory (Make, ImageDescription,
// Copyright, Rating) and IPTC; the EXIF, GPS and interoperability pointers.
const quint16 kJpegXrRefusedTags[] = {0x010f, 0x010e, 0x8298, 0x4746, 0x83bb, 0x8769, 0x8825, 0xa005};

QByteArray jp2With(const QString &work, const QByteArray &block)
{
    const QString path = work + QStringLiteral("/carrier.jp2");
    // The library's JPEG 2000 writer fails on smaller pictures.
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 64, 64);
    const bool written = CImageFile::Save(FIF_JP2, b, path, 0) && WriteJp2Metadata(path, block, QByteArray());
    FreeImage_Unload(b);
    return written ? bytesOf(path) : QByteArray();
}

// The DNG's second directory (its preview's) claims 65,535 entries.
QByteArray dngWithHugePreviewDirectory()
{
    QByteArray dng = SyntheticExif::DngWithPreview(SyntheticExif::Block(), kGrey);
    const qsizetype first = qsizetype(uchar(dng[4])) | qsizetype(uchar(dng[5])) << 8;
    const qsizetype count = qsizetype(uchar(dng[first])) | qsizetype(uchar(dng[first + 1])) << 8;
    const qsizetype linkAt = first + 2 + 12 * count;
    const qsizetype second = qsizetype(uchar(dng[linkAt])) | qsizetype(uchar(dng[linkAt + 1])) << 8 |
                             qsizetype(uchar(dng[linkAt + 2])) << 16;
    dng.replace(second, 2, le16(0xffff));
    return dng;
}

std::vector<SRow> rows(const QString &work)
{
    const QByteArray sound = SyntheticExif::Block();
    return {
        {"JPEG and EXIF: APP1 EXIF before the first scan, its first directory (IFD0)", "f.jpg",
         [] {
             return std::vector<QByteArray>{SyntheticExif::Jpeg(huge(), kGrey),
                                            SyntheticExif::JpegWithStrayBytes(huge(), kGrey, false),
                                            SyntheticExif::JpegWithStrayBytes(huge(), kGrey, true)};
         },
         [sound] { return SyntheticExif::Jpeg(sound, kGrey); }},
        {"JPEG: segments between and after the scans", "f.jpg",
         [] {
             std::vector<QByteArray> files = afterFirstScan(progressive(), ExifSegment(huge()));
             for (const QByteArray &f : afterFirstScan(RampJpeg(64, 48, JPEG_QUALITYGOOD), ExifSegment(huge())))
                 files.push_back(f);
             return files;
         },
         [sound] { return afterFirstScan(progressive(), ExifSegment(sound)).front(); }},
        {"EXIF: the EXIF, GPS and interoperability directories", "f.jpg",
         [] {
             return std::vector<QByteArray>{SyntheticExif::Jpeg(pointingAtHuge(0x8769), kGrey),
                                            SyntheticExif::Jpeg(pointingAtHuge(0x8825), kGrey),
                                            SyntheticExif::Jpeg(pointingAtHuge(0xa005), kGrey),
                                            SyntheticExif::Jpeg(SyntheticExif::Block(EFault::eLoop), kGrey),
                                            SyntheticExif::Jpeg(SyntheticExif::Block(EFault::eLyingOffset), kGrey)};
         },
         [sound] { return SyntheticExif::Jpeg(sound, kGrey); }},
        {"EXIF: IFD1 and its JPEG thumbnail", "f.jpg",
         [] {
             return std::vector<QByteArray>{SyntheticExif::Jpeg(hugeInThumbnail(), kGrey),
                                            SyntheticExif::JpegWithStrayBytes(hugeInThumbnail(), kGrey, true)};
         },
         [] { return SyntheticExif::Jpeg(ThumbnailBlock(SmallJpeg(SyntheticExif::Block())), kGrey); }},
        {"EXIF: the maker's note", "f.jpg",
         [] {
             return std::vector<QByteArray>{SyntheticExif::Jpeg(SyntheticExif::Block(EFault::eMakerNoteOffset), kGrey),
                                            SyntheticExif::Jpeg(SyntheticExifShapes::EmptyMakerNote(), kGrey)};
         },
         [sound] { return SyntheticExif::Jpeg(sound, kGrey); }},
        {"JPEG: XMP (APP1), comment (COM), IPTC (APP13) and ICC (APP2)", "f.jpg",
         [] {
             const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + QByteArray(65533 - 29, '<');
             const QByteArray icc = QByteArray("ICC_PROFILE\0", 12) + char(1) + char(255) + QByteArray(200, '\x7f');
             return std::vector<QByteArray>{
                 jpegWith(Segment(0xe1, xmp)), jpegWith(Segment(0xfe, QByteArray(65533, 'c'))),
                 jpegWith(Segment(0xed, photoshopIptc(iptcOverrun()))), jpegWith(Segment(0xed, iptcOverrun())),
                 jpegWith(Segment(0xe2, icc) + Segment(0xe2, icc))};
         },
         [] { return jpegWith(Segment(0xfe, "a comment")); }},
        {"JPEG: JFIF extension thumbnail (APP0 JFXX)", "f.jpg",
         [] {
             return std::vector<QByteArray>{jpegWith(JfxxSegment(SmallJpeg(huge()))),
                                            jpegWith(JfxxSegment(SmallJpeg(hugeInThumbnail())))};
         },
         [] { return RampJpeg(16, 12, JPEG_QUALITYGOOD); }},
        {"PSD: EXIF resource 1058", "f.psd",
         [] {
             return std::vector<QByteArray>{SyntheticExif::Psd({{1058, huge()}}, kGrey),
                                            SyntheticExif::Psd({{1058, hugeInThumbnail()}}, kGrey)};
         },
         [sound] {
             return SyntheticExif::Psd({{1058, sound}}, kGrey);
         }},
        {"PSD: IPTC resource 1028", "f.psd",
         [] {
             return std::vector<QByteArray>{SyntheticExif::Psd({{1028, iptcOverrun()}}, kGrey)};
         },
         [] {
             return SyntheticExif::Psd({{1028, QByteArray("\x1c\x02\x78\x00\x02hi", 7)}}, kGrey);
         }},
        {"PSD: the other resources (thumbnails 1033/1036, EXIF 1059, resolution "
         "1005)",
         "f.psd",
         [] {
             const QByteArray thumb = SyntheticExif::PsdThumbnail(SmallJpeg(huge()));
             return std::vector<QByteArray>{SyntheticExif::Psd({{1036, thumb}}, kGrey),
                                            SyntheticExif::Psd({{1033, thumb}}, kGrey),
                                            SyntheticExif::Psd({{1059, huge()}}, kGrey),
                                            SyntheticExif::Psd({{1005, QByteArray(4, '\x7f')}}, kGrey)};
         },
         [] { return SyntheticExif::Psd({}, kGrey); }},
        {"PNG: eXIf", "f.png",
         [] {
             return std::vector<QByteArray>{PngWith(Chunk("eXIf", huge())), PngWith(Chunk("eXIf", hugeInThumbnail()))};
         },
         [sound] { return PngWith(Chunk("eXIf", sound)); }},
        {"PNG: tEXt, zTXt, iTXt and iCCP", "f.png",
         [] {
             const QByteArray bomb = Deflated(QByteArray(24 << 20, '\0'));
             return std::vector<QByteArray>{
                 PngWith(Chunk("zTXt", QByteArray("Comment\0\0", 9) + bomb)),
                 PngWith(Chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\x01\0\0\0", 22) + bomb)),
                 PngWith(Chunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(QByteArray(4000, 'z')).left(20))),
                 PngWith(Chunk("iCCP", QByteArray("icc\0\0", 5) + bomb)),
                 PngWith(Chunk("iCCP", QByteArray("icc\0\0", 5) + Deflated(QByteArray(300, '\x7f'))))};
         },
         [] { return PngWith(Chunk("tEXt", QByteArray("Comment\0sound", 13))); }},
        {"TIFF: IPTC (33723), ICC (34675) and the Photoshop resources (34377) with their thumbnail", "f.tif",
         [] {
             const QByteArray thumb = photoshopResource(1036, SyntheticExif::PsdThumbnail(SmallJpeg(huge())));
             return std::vector<QByteArray>{TiffWith(34377, 7, quint32(thumb.size()), thumb),
                                            TiffWith(33723, 4, 0x3fffffff, iptcOverrun()),
                                            TiffWith(34675, 7, 0x7fffffff, QByteArray(16, '\x7f'))};
         },
         [] {
             const QByteArray resource = photoshopResource(1028, QByteArray("\x1c\x02\x78\x00\x02hi", 7));
             return TiffWith(34377, 7, quint32(resource.size()), resource);
         }},
        {"TIFF: its own EXIF and GPS directories, and the thumbnail's directory", "f.tif",
         [] {
             // An empty EXIF directory at 130, the next directory behind it.
             const QByteArray empty = le16(0) + le32(0);
             return std::vector<QByteArray>{TiffPointingAt(0x8769, HugeDirectory()),
                                            TiffPointingAt(0x8825, HugeDirectory()),
                                            TiffWith(0x8769, 4, 1, empty + HugeDirectory(), 136)};
         },
         [] { return TiffPointingAt(0x8769, le16(0) + le32(0)); }},
        {"TIFF: a pixel of several samples narrower than a byte", "f.tif",
         [] {
             // The library's reader stopped the program on an assertion.
             return std::vector<QByteArray>{TiffOfNarrowSamples()};
         },
         [] { return TiffPointingAt(0x8769, le16(0) + le32(0)); }, false},
        {"WebP: its chunks (EXIF, XMP, ICCP)", "f.webp",
         [] {
             return std::vector<QByteArray>{SyntheticExif::WebP(huge(), kGrey),
                                            SyntheticExif::WebP(hugeInThumbnail(), kGrey)};
         },
         [sound] { return SyntheticExif::WebP(sound, kGrey); }},
        {"JPEG 2000: its boxes (the EXIF UUID box, colr)", "f.jp2",
         [work] {
             return std::vector<QByteArray>{jp2With(work, huge()), jp2With(work, hugeInThumbnail())};
         },
         [work, sound] { return jp2With(work, sound); }},
        {"JNG: the picture data (JDAT)", "f.jng",
         [] {
             return std::vector<QByteArray>{
                 Jng(SmallJpeg(huge())), Jng(SmallJpeg(hugeInThumbnail())),
                 Jng(InsertSegment(RampJpeg(16, 12, JPEG_QUALITYGOOD), 2, JfxxSegment(SmallJpeg(huge())))),
                 // The reader never returns from a stream without its end
                 // chunk: the signature alone, and a file cut before IEND.
                 QByteArray("\x8bJNG\r\n\x1a\n", 8), Jng(RampJpeg(16, 12, JPEG_QUALITYGOOD)).chopped(12)};
         },
         [] { return Jng(RampJpeg(16, 12, JPEG_QUALITYGOOD)); }, false},
        {"JNG and MNG: tEXt chunks", "f.jng",
         [] {
             const QByteArray plain = RampJpeg(16, 12, JPEG_QUALITYGOOD);
             return std::vector<QByteArray>{Jng(plain, Chunk("tEXt", "no zero byte")), Jng(plain, Chunk("tEXt", {}))};
         },
         [] { return Jng(RampJpeg(16, 12, JPEG_QUALITYGOOD), Chunk("tEXt", QByteArray("Title\0t", 7))); }},
        {"JPEG XR: every tag of its first directory but the picture's own, XMP and ICC",
         "f.jxr",
         [] {
             std::vector<QByteArray> files;
             for (const quint16 tag : kJpegXrRefusedTags) {
                 files.push_back(jpegXr(tag));
                 files.push_back(jpegXrLyingCount(tag));
             }
             files.push_back(jpegXrLyingCount(0x02bc));
             // The turn and the band presence out of their ranges (26).
             for (const quint16 tag : {0xbc02, 0xbcc4, 0xbcc5})
                 files.push_back(jpegXr(tag));
             return files;
         },
         {},
         false},
        {"RAW: the embedded preview", "f.dng",
         [] {
             const QByteArray progressive = RampJpeg(64, 48, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE);
             const qsizetype secondScan = MarkersAfterFirstScan(progressive).front();
             return std::vector<QByteArray>{
                 SyntheticExif::DngWithPreview(huge(), kGrey), SyntheticExif::DngWithPreview(hugeInThumbnail(), kGrey),
                 DngWithPreviewJpeg(InsertSegment(progressive, secondScan, ExifSegment(huge())), 64, 48),
                 DngWithPreviewJpeg(jpegWith(JfxxSegment(SmallJpeg(huge()))), 16, 12),
                 DngWithPreviewJpeg(behindUnknownMarker(huge()), 64, 48),
                 TestSupport::DngWithBitmapPreview(TestSupport::BitmapPixels(8, 8, 90, 90, 90), 4000, 4000),
                 TestSupport::DngWithBitmapPreview(TestSupport::BitmapPixels(8, 8, 90, 90, 90), 2000, 1000)};
         },
         [sound] { return SyntheticExif::DngWithPreview(sound, kGrey); }},
        {"RAW: the file's own directories", "f.dng",
         [] { return std::vector<QByteArray>{dngWithHugePreviewDirectory()}; },
         [sound] { return SyntheticExif::DngWithPreview(sound, kGrey); }},
    };
}

// Reads the row's sound file and each crafted file in turn (in the child
// process of the row); 0 when each went as the row expects, else the first
// outcome that did not (named on the error output).
int readRow(const SRow &row, const QString &work)
{
    const QString path = work + QLatin1Char('/') + QLatin1String(row.fileName);
    std::vector<std::pair<QByteArray, bool>> files;
    if (row.sound)
        files.emplace_back(row.sound(), true);
    for (const QByteArray &file : row.crafted())
        files.emplace_back(file, row.craftedOpens);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const char *which = row.sound && i == 0 ? "the sound file" : "crafted file";
        const int index = int(i) - (row.sound ? 1 : 0);
        if (files[i].first.isEmpty() || !put(path, files[i].first)) {
            std::fprintf(stderr, "%s %d: not written\n", which, index);
            return eNotWritten;
        }
        const int outcome = readEveryWay(path, files[i].second);
        if (outcome != eAsExpected) {
            std::fprintf(stderr, "%s %d: outcome %d\n", which, index, outcome);
            return outcome;
        }
    }
    return eAsExpected;
}

} // namespace metadataranges

TEST(MetadataRanges, EveryRangeTheLibraryParsesCarriesCraftedFormsSafely)
{
    using namespace metadataranges;
    // Each row's child starts afresh: a fork of a process with threads may
    // hang on a lock one of them held.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    for (const SRow &row : rows(work.path())) {
        SCOPED_TRACE(row.range);
        EXPECT_EXIT(std::exit(readRow(row, work.path())), testing::ExitedWithCode(eAsExpected), "");
    }
    // Without a sound JPEG XR picture, the refusal is shown on the walk: the
    // same container with one of the picture's own tags, XMP or ICC in that
    // place goes on to the library.
    for (const quint16 tag : kJpegXrRefusedTags) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(MP_streamForLibrary(FIF_JXR, jpegXr(tag)).isEmpty());
    }
    for (const quint16 tag : {0xbc01, 0xbc80, 0xbc81, 0xbcc0, 0xbcc1, 0x02bc, 0x8773}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(MP_streamForLibrary(FIF_JXR, jpegXr(quint16(tag))).isEmpty());
    }
    // The turn and the band presence in their ranges go on, out of them not.
    const auto withValue = [](quint16 tag, quint32 value) {
        return jpegXr(tag).replace(18, 4, le32(value));
    };
    EXPECT_FALSE(MP_streamForLibrary(FIF_JXR, withValue(0xbc02, 7)).isEmpty());
    EXPECT_TRUE(MP_streamForLibrary(FIF_JXR, withValue(0xbc02, 8)).isEmpty());
    EXPECT_FALSE(MP_streamForLibrary(FIF_JXR, withValue(0xbcc4, 3)).isEmpty());
    EXPECT_TRUE(MP_streamForLibrary(FIF_JXR, withValue(0xbcc5, 4)).isEmpty());
    for (const quint16 tag : {0x0100, 0xbc00, 0xbc07, 0xbc7f, 0xbc84, 0xbcbf, 0xbcc6, 0xea1c}) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(MP_streamForLibrary(FIF_JXR, jpegXr(quint16(tag))).isEmpty());
    }
}

// The open dialog and the batch load through the same loader: a refused
// JPEG XR file says why, in a child process.
TEST(MetadataRanges, RefusedJpegXrFileSaysWhy)
{
    using namespace metadataranges;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString path = work.path() + QStringLiteral("/tags.jxr");
    ASSERT_TRUE(metadataranges::put(path, jpegXrLyingCount(0x010f)));
    EXPECT_EXIT(
        {
            CImageLoader loader;
            loader.AddFile(path, true);
            loader.Run();
            bool said = false;
            try {
                LoadExposureFile(path);
            } catch (const CExposureFileError &e) {
                said = QString::fromUtf8(e.what()).contains(CImageFile::ErrorText(CImageFile::eMETADATA_REFUSED));
            }
            std::exit(loader.Bitmaps().value(0) == nullptr &&
                              loader.Errors().value(0) == int(CImageFile::eMETADATA_REFUSED) && said
                          ? 0
                          : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(CImageFile::ErrorText(CImageFile::eMETADATA_REFUSED).isEmpty());
    EXPECT_NE(CImageFile::ErrorText(CImageFile::eMETADATA_REFUSED), CImageFile::ErrorText(CImageFile::eDECODE_FAILED));
}

} // namespace
