// Fuzz targets of the image formats the loader reads headers of itself
// (before FreeImage decodes them in full), and of PFM and PSD. Each starts
// from the sample files in tests/data/images, which it must accept, and from
// the files kept under tests/data/images/kept/ (named "<target>-...") that
// once made a reader fail. Every input goes through the program's loader.
#include "tests/fuzz/FuzzReader.h"

#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "imageio/MP_exifcheck.h"
#include "model/export/CSaveMetadata.h"
#include "tests/common/MetadataIntoSaved.h"
#include "tests/common/SyntheticExif.h"
#include "tests/common/SyntheticExifShapes.h"

#include <FreeImage.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>

namespace {
namespace imageformatfuzz {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString &samples()
{
    static const QString dir = QStringLiteral(VERDANE_SAMPLE_IMAGES);
    return dir;
}

// Loads the input as the named file; true when a picture came out.
bool load(const QString &work, const QString &name, const QByteArray &input)
{
    const QString path = work + QLatin1Char('/') + name;
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(input);
    f.close();
    int error = 0;
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
    if (bitmap)
        FreeImage_Unload(bitmap);
    QFile::remove(path);
    return bitmap != nullptr;
}

// A target loading every input under one file name, seeded by samples.
SReader target(const char *name, const char *fileName, QStringList sampleNames)
{
    const QString file = QLatin1String(fileName);
    return {name, true,
            [sampleNames](const QString &) {
                std::vector<QByteArray> seeds;
                for (const QString &s : sampleNames)
                    seeds.push_back(bytesOf(samples() + QLatin1Char('/') + s));
                return seeds;
            },
            [file](const QString &work, const QByteArray &input) { return load(work, file, input); },
            [name](const std::vector<QByteArray> &) {
                std::vector<QByteArray> kept;
                const QDir dir(samples() + QStringLiteral("/kept"));
                for (const QString &k : dir.entryList({QLatin1String(name) + QStringLiteral("-*")}, QDir::Files))
                    kept.push_back(bytesOf(dir.filePath(k)));
                return kept;
            }};
}

// The remaining formats the loader measures itself, in one target: the
// input's first byte picks the file name, and so the format.
SReader otherFormats()
{
    static const char *const kNames[][2] = {{"f.dds", "sample.dds"},     {"f.dds", "sample-dxt1.dds"},
                                            {"f.mng", "sample.mng"},     {"f.xbm", "sample.xbm"},
                                            {"f.wbmp", "sample.wbmp"},   {"f.koa", "sample.koa"}};
    constexpr int kCount = int(std::size(kNames));
    return {"OtherImageFiles", true,
            [](const QString &) {
                std::vector<QByteArray> seeds;
                for (int i = 0; i < kCount; ++i)
                    seeds.push_back(char(i) + bytesOf(samples() + QLatin1Char('/') + QLatin1String(kNames[i][1])));
                return seeds;
            },
            [](const QString &work, const QByteArray &input) {
                const int pick = input.isEmpty() ? 0 : uchar(input[0]) % kCount;
                return load(work, QLatin1String(kNames[pick][0]), input.mid(1));
            }};
}

// The direct 16-bit TIFF road unpacks LZW, Deflate and PackBits strips with
// the program's own readers: seeded by small files of each packing.
SReader directTiff()
{
    return {"DirectTiffFile", true,
            [](const QString &work) {
                std::vector<QByteArray> seeds;
                FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, 13, 9);
                for (unsigned y = 0; y < 9; ++y) {
                    auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, int(y)));
                    for (unsigned x = 0; x < 13; ++x)
                        row[x] = {WORD(x * 4099 + y), WORD((x / 3) * 1000), WORD(y * 7000)};
                }
                for (const int flags : {TIFF_NONE, TIFF_LZW, TIFF_DEFLATE, TIFF_PACKBITS}) {
                    const QString path = work + QStringLiteral("/seed.tif");
                    if (FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), flags))
                        seeds.push_back(bytesOf(path));
                    QFile::remove(path);
                }
                FreeImage_Unload(bitmap);
                return seeds;
            },
            [](const QString &work, const QByteArray &input) {
                const QString path = work + QStringLiteral("/f.tif");
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly))
                    return false;
                f.write(input);
                f.close();
                std::uint16_t *pixels = nullptr;
                FIBITMAP *header = CImageFile::LoadTiffDirect(path, &pixels);
                const bool read = header && pixels;
                if (header)
                    FreeImage_Unload(header);
                std::free(pixels);
                QFile::remove(path);
                return read;
            }};
}

// The EXIF blocks of the camera photos installed on the machine (the photo
// sets of Debian's wallpaper packages, where they carry EXIF): real makers'
// notes to start from. None where no such photos are installed.
std::vector<QByteArray> installedCameraBlocks()
{
    std::vector<QByteArray> blocks;
    std::set<QByteArray> seen;
    QDirIterator it(QStringLiteral("/usr/share/backgrounds"), {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray head = f.read(256 * 1024); // the segments in front of the picture data
        qsizetype at = 2;
        while (head.startsWith("\xff\xd8") && at + 4 <= head.size() && uchar(head[at]) == 0xff) {
            const uchar code = uchar(head[at + 1]);
            const qsizetype length = qsizetype(uchar(head[at + 2])) << 8 | uchar(head[at + 3]);
            if (code == 0xda || code == 0xd9 || length < 2)
                break;
            const QByteArray payload = head.mid(at + 4, length - 2);
            if (code == 0xe1 && payload.size() == length - 2 && payload.startsWith(QByteArray("Exif\0\0", 6))) {
                const QByteArray block = payload.mid(6);
                if (MP_exifBlockSound(block) && seen.insert(block).second)
                    blocks.push_back(block);
            }
            at += 2 + length;
        }
    }
    return blocks;
}

// Sound blocks of the makers whose notes the library reads in ways of their
// own: Sony's with its header and without, Sigma's beside a model of the
// length it compares.
std::vector<QByteArray> makerShapedBlocks()
{
    using namespace SyntheticExifShapes;
    const auto note = [](const QByteArray &header) {
        return header + QByteArray("\x03\x00", 2) + // three entries: a number, a text, bytes
               QByteArray("\x02\x01\x03\x00\x01\x00\x00\x00\x05\x00\x00\x00", 12) +
               QByteArray("\x20\xb0\x02\x00\x04\x00\x00\x00Std\0", 12) +
               QByteArray("\x00\xb0\x01\x00\x04\x00\x00\x00\x02\x00\x00\x00", 12) + Words({0});
    };
    const auto block = [](const QByteArray &make, const QByteArray &model, const QByteArray &makerNote) {
        return Block({Text(0x010f, make), Text(0x0110, model)},
                     {{0x829a, 5, 1, Words({1, 125})}, {0x927c, 7, quint32(makerNote.size()), makerNote}});
    };
    const QByteArray sony("SONY\0", 5), nex("NEX-3N\0\0", 8), sigma("SIGMA\0", 6), sd1("SIGMA SD1\0", 10);
    return {block(sony, nex, note(QByteArray("SONY DSC \0\0\0", 12))), block(sony, nex, note(QByteArray())),
            block(sigma, sd1, note(QByteArray("SIGMA\0\0\0\x01\x00", 10))),
            block(sony, sd1, note(QByteArray("FOVEON\0\0\x01\x00", 10)))};
}

// EXIF blocks on each way in: the input's first byte picks a JPEG's
// segment, a PNG's chunk, a JPEG 2000 box, a project's metadata file, a
// JPEG's segment behind bytes its decoder skips (after the start, after a
// JFIF segment), a Photoshop file's EXIF resource or thumbnail, a WebP's
// EXIF chunk under a JPEG's name or a camera RAW file's preview; the rest
// is the block. Each is opened, its EXIF read and formatted as the dock
// shows it, and saved again with its metadata. Accepted: the block passes
// the check.
constexpr char kExifWays = 10;

SReader exifBlocks()
{
    return {"ExifBlock", true,
            [](const QString &) {
                std::vector<QByteArray> seeds;
                std::vector<QByteArray> blocks = {SyntheticExif::Block(SyntheticExif::EFault::eNone),
                                                  SyntheticExif::Block(SyntheticExif::EFault::eZeroRationals)};
                for (const QByteArray &b : makerShapedBlocks())
                    blocks.push_back(b);
                for (const QByteArray &b : installedCameraBlocks())
                    blocks.push_back(b);
                for (const QByteArray &block : blocks)
                    for (char way = 0; way < kExifWays; ++way)
                        seeds.push_back(way + block);
                return seeds;
            },
            [](const QString &work, const QByteArray &input) {
                if (input.isEmpty())
                    return false;
                static const BYTE kGrey[3] = {90, 90, 90};
                const QByteArray block = input.mid(1);
                const int way = uchar(input[0]) % kExifWays;
                const QString path = work + (way == 1                ? QStringLiteral("/e.png")
                                             : way == 2              ? QStringLiteral("/e.jp2")
                                             : way == 6 || way == 7  ? QStringLiteral("/e.psd")
                                             : way == 9              ? QStringLiteral("/e.dng")
                                                                     : QStringLiteral("/e.jpg"));
                QFile::remove(path);
                bool written = true;
                if (way != 1 && way != 2) {
                    QByteArray bytes;
                    switch (way) {
                    case 4: bytes = SyntheticExif::JpegWithStrayBytes(block, kGrey, false); break;
                    case 5: bytes = SyntheticExif::JpegWithStrayBytes(block, kGrey, true); break;
                    case 6: bytes = SyntheticExif::Psd({{1058, block}}, kGrey); break;
                    case 7:
                        bytes = SyntheticExif::Psd({{1036, SyntheticExif::PsdThumbnail(SyntheticExif::Jpeg(block, kGrey))}},
                                                   kGrey);
                        break;
                    case 8: bytes = SyntheticExif::WebP(block, kGrey); break;
                    case 9: bytes = SyntheticExif::DngWithPreview(block, kGrey); break;
                    default: bytes = SyntheticExif::Jpeg(block, kGrey); break;
                    }
                    QFile f(path);
                    written = f.open(QIODevice::WriteOnly) && f.write(bytes) > 0;
                } else {
                    FIBITMAP *b = way == 1 ? FreeImage_Allocate(8, 8, 24) : FreeImage_AllocateT(FIT_RGB16, 64, 64);
                    written = CImageFile::Save(way == 1 ? FIF_PNG : FIF_JP2, b, path, 0) &&
                              (way == 1 ? WritePngExif(path, block) : WriteJp2Metadata(path, block, QByteArray()));
                    FreeImage_Unload(b);
                }
                if (!written)
                    return false;
                CExifData exif;
                if (way == 3) {
                    QFile f(path);
                    const QByteArray carrier = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    IsMetadataCarrier(carrier);
                    exif.LoadExifFromCarrier(carrier);
                } else {
                    int error = 0;
                    float luminance = -1.0f;
                    if (FIBITMAP *pixels = CImageFile::LoadImageToFiBitmap(path, way == 9 ? &luminance : nullptr, &error))
                        FreeImage_Unload(pixels);
                    std::uint16_t *rgb48 = nullptr;
                    if (way == 9)
                        if (FIBITMAP *header = CImageFile::LoadRawDirect(path, &rgb48, &luminance)) {
                            std::free(rgb48);
                            FreeImage_Unload(header);
                        }
                    exif.LoadExif(path);
                }
                TestSupport::CarryMetadataIntoSavedJpeg(path, work + QStringLiteral("/saved.jpg"));
                return MP_exifBlockSound(block);
            },
            [](const std::vector<QByteArray> &) {
                std::vector<QByteArray> kept;
                const QDir dir(samples() + QStringLiteral("/kept"));
                for (const QString &k : dir.entryList({QStringLiteral("ExifBlock-*")}, QDir::Files))
                    kept.push_back(bytesOf(dir.filePath(k)));
                return kept;
            }};
}

} // namespace imageformatfuzz
} // namespace

std::vector<SReader> imageFormatReaders()
{
    using imageformatfuzz::target;
    return {
        target("PfmFile", "f.pfm", {QStringLiteral("sample.pfm")}),
        // JP2 by its contents; a mutant without the signature is tried as a codestream.
        target("Jpeg2000File", "f.j2k", {QStringLiteral("sample.j2k"), QStringLiteral("sample.jp2")}),
        target("PsdFile", "f.psd", {QStringLiteral("sample.psd")}),
        target("GifFile", "f.gif", {QStringLiteral("sample.gif")}),
        target("SgiFile", "f.sgi", {QStringLiteral("sample.sgi"), QStringLiteral("sample-rle.sgi")}),
        target("IffFile", "f.iff", {QStringLiteral("sample.iff"), QStringLiteral("sample-rle.lbm")}),
        target("PictFile", "f.pct",
               {QStringLiteral("sample.pct"), QStringLiteral("sample-direct.pct"), QStringLiteral("sample-v1.pct")}),
        imageformatfuzz::otherFormats(),
        imageformatfuzz::directTiff(),
        imageformatfuzz::exifBlocks(),
    };
}

std::vector<QByteArray> radianceResolutionMutations(const std::vector<QByteArray> &seeds)
{
    static const char *const kLines[] = {"-Y 4294967295 +X 64", "-Y -1 +X 65536", "-Y 99999999999999999999 +X -1",
                                         "-Y 0 +X 5",           "-Y 4 +X 32768",  "+Y 4 +X 5",
                                         "-Y 2147483648 +X 5",  "-Y 4 +X",        "-Y 4 +X 5 -Y 9"};
    std::vector<QByteArray> mutations;
    for (const QByteArray &seed : seeds) {
        if (!seed.startsWith(QByteArray("s.hdr\0", 6)))
            continue;
        const qsizetype start = seed.indexOf("\n\n-Y ") + 2;
        const qsizetype end = start > 1 ? seed.indexOf('\n', start) : -1;
        if (end < 0)
            continue;
        for (const char *line : kLines)
            mutations.push_back(seed.left(start) + line + seed.mid(end));
    }
    return mutations;
}
