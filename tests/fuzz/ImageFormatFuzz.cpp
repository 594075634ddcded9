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
#include "tests/common/SyntheticExif.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <iterator>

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

// EXIF blocks on each way in: the input's first byte picks a JPEG's
// segment, a PNG's chunk, a JPEG 2000 box or a project's metadata file; the
// rest is the block. Each is opened, its EXIF read and formatted as the dock
// shows it, and saved again with its metadata. Accepted: the block passes
// the check.
SReader exifBlocks()
{
    return {"ExifBlock", true,
            [](const QString &) {
                std::vector<QByteArray> seeds;
                for (const auto fault : {SyntheticExif::EFault::eNone, SyntheticExif::EFault::eZeroRationals})
                    for (char way = 0; way < 4; ++way)
                        seeds.push_back(way + SyntheticExif::Block(fault));
                return seeds;
            },
            [](const QString &work, const QByteArray &input) {
                if (input.isEmpty())
                    return false;
                static const BYTE kGrey[3] = {90, 90, 90};
                const QByteArray block = input.mid(1);
                const int way = uchar(input[0]) % 4;
                const QString path = work + (way == 1 ? QStringLiteral("/e.png")
                                             : way == 2 ? QStringLiteral("/e.jp2")
                                                        : QStringLiteral("/e.jpg"));
                QFile::remove(path);
                bool written = true;
                if (way == 0 || way == 3) {
                    QFile f(path);
                    written = f.open(QIODevice::WriteOnly) && f.write(SyntheticExif::Jpeg(block, kGrey)) > 0;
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
                    if (FIBITMAP *pixels = CImageFile::LoadImageToFiBitmap(path, nullptr, &error))
                        FreeImage_Unload(pixels);
                    exif.LoadExif(path);
                }
                if (FIBITMAP *source = LoadMetadataSource(path)) {
                    FIBITMAP *out = FreeImage_Allocate(8, 8, 24);
                    ApplySaveMetadata(source, out, 0);
                    AddRawExifForJpeg(out);
                    const QString saved = work + QStringLiteral("/saved.jpg");
                    if (CImageFile::Save(FIF_JPEG, out, saved, 90)) {
                        CExifData again;
                        again.LoadExif(saved);
                    }
                    FreeImage_Unload(out);
                    FreeImage_Unload(source);
                }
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
