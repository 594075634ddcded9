// What a saved result keeps of its source and says of its own pixels: the
// first directory's descriptive tags, the interoperability directory and the
// maker's note in every TIFF and JPEG result, from JPEG, TIFF and RAW
// sources; the written picture's size and orientation in every statement
// of them (EXIF, XMP, the thumbnail's directory).
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CSaveMetadata.h"
#include "model/export/SCropData.h"

#include "model/CImageFile.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/SyntheticDng.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {
namespace resultmetadatatest {

using namespace exporttest;

// --- a camera's TIFF structure, laid out by the test --------------------------------------------

// One directory at `at`: its entries (sorted by tag), the link to the next
// one, then the values longer than four bytes. An entry named in `fields`
// gets that value field as it stands (a value laid out elsewhere).
QByteArray directoryAt(std::vector<SExifEntry> entries, quint32 at, quint32 next = 0,
                       const std::map<quint16, quint32> &fields = {})
{
    std::sort(entries.begin(), entries.end(), [](const SExifEntry &a, const SExifEntry &b) { return a.tag < b.tag; });
    QByteArray dir = le16(quint16(entries.size())), data;
    const quint32 dataAt = at + 2 + quint32(entries.size()) * 12 + 4;
    for (const SExifEntry &e : entries) {
        dir += le16(e.tag) + le16(e.type) + le32(e.count);
        if (fields.count(e.tag)) {
            dir += le32(fields.at(e.tag));
        } else if (e.value.size() <= 4) {
            dir += e.value.leftJustified(4, '\0');
        } else {
            dir += le32(dataAt + quint32(data.size()));
            data += e.value;
            if (data.size() % 2)
                data += '\0';
        }
    }
    return dir + le32(next) + data;
}

QByteArray utf16(const QString &text)
{
    QByteArray b;
    for (const QChar c : text + QChar(0))
        b += le16(c.unicode());
    return b;
}

// The first directory's descriptive tags as a camera or a cataloguing
// program writes them.
std::vector<SExifEntry> descriptiveTags()
{
    const QByteArray printIm = QByteArray("PrintIM\0", 8) + "0300" + QByteArray(2, '\0') + le16(1) + le16(0x0001) +
                               le32(0x00160016);
    return {asciiEntry(0x010f, "Canon"),
            asciiEntry(0x0110, "Canon EOS 5D"),
            {0x010e, 2, 18, QByteArray("Blick auf den See\0", 18)},
            asciiEntry(0x013c, "Atelier Nord"),
            shortEntry(0x4746, 4),
            {0x9c9e, 1, quint32(utf16(QStringLiteral("See;Berge")).size()), utf16(QStringLiteral("See;Berge"))},
            {0xc4a5, 7, quint32(printIm.size()), printIm}};
}

// A maker's note in Canon's form at offset `at` of the structure: a
// directory without a header whose values count from the TIFF header
// (camera settings with the ISO 50 at index 16, the image type, the file
// number), closed by Canon's record of where the note stands. Its size does
// not depend on `at`.
QByteArray canonNote(quint32 at)
{
    QByteArray settings;
    for (int i = 0; i < 24; ++i)
        settings += le16(quint16(i == 0 ? 48 : i == 16 ? 16 : i == 1 ? 1 : 0));
    QByteArray note = directoryAt({{0x0001, 3, 24, settings},
                                   asciiEntry(0x0006, "Canon EOS 5D Bilddatei"),
                                   {0x0008, 4, 1, le32(1234567)}},
                                  at);
    return note + QByteArray("II*\0", 4) + le32(at);
}

// The EXIF directory with the interoperability directory and the maker's
// note behind it, laid out from offset `base` (even); `note` makes the note
// for the offset it stands at (its size must not depend on it).
QByteArray exifChain(quint32 base, const std::vector<SExifEntry> &recording,
                     const std::function<QByteArray(quint32)> &note = canonNote)
{
    const std::vector<SExifEntry> interop = {asciiEntry(0x0001, "R98"), undefinedEntry(0x0002, "0100")};
    const quint32 noteSize = quint32(note(0).size());
    std::vector<SExifEntry> exif = recording;
    exif.push_back({0xa005, 4, 1, le32(0)});
    exif.push_back({0x927c, 7, noteSize, QByteArray()});
    const std::map<quint16, quint32> placeholder = {{0x927c, 0}};
    const quint32 interopAt = base + quint32(directoryAt(exif, base, 0, placeholder).size());
    const quint32 noteAt = interopAt + quint32(directoryAt(interop, interopAt).size());
    exif[exif.size() - 2].value = le32(interopAt);
    return directoryAt(exif, base, 0, {{0x927c, noteAt}}) + directoryAt(interop, interopAt) + note(noteAt);
}

std::vector<SExifEntry> recordingTags(int width, int height, bool jpeg)
{
    std::vector<SExifEntry> e = {rationalEntry(0x829a, 1, 80), rationalEntry(0x829d, 56, 10),
                                 undefinedEntry(0x9000, "0230"), asciiEntry(0x9003, "2024:06:01 10:11:12")};
    if (jpeg) {
        e.push_back(undefinedEntry(0x9101, QByteArray("\1\2\3\0", 4)));
        e.push_back(undefinedEntry(0xa000, "0100"));
        e.push_back(shortEntry(0xa001, 1));
        e.push_back(shortEntry(0xa002, quint16(width)));
        e.push_back(shortEntry(0xa003, quint16(height)));
    }
    return e;
}

// The raw EXIF block of a camera JPEG: the first directory, then the chain.
QByteArray cameraBlock(const std::vector<SExifEntry> &ifd0, const std::vector<SExifEntry> &recording,
                       const std::function<QByteArray(quint32)> &note = canonNote)
{
    std::vector<SExifEntry> first = ifd0;
    first.push_back({0x8769, 4, 1, le32(0)});
    const quint32 exifAt = 8 + quint32(directoryAt(first, 8).size());
    first.back().value = le32(exifAt);
    return QByteArray("Exif\0\0", 6) + QByteArray("II*\0", 4) + le32(8) + directoryAt(first, 8) +
           exifChain(exifAt, recording, note);
}

void setTag(FIBITMAP *b, FREE_IMAGE_MDMODEL model, const char *key, FREE_IMAGE_MDTYPE type, const QByteArray &value)
{
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagLength(tag, DWORD(value.size()));
    FreeImage_SetTagCount(tag, DWORD(value.size()));
    FreeImage_SetTagValue(tag, value.constData());
    FreeImage_SetMetadata(model, b, key, tag);
    FreeImage_DeleteTag(tag);
}

FIBITMAP *gradientBitmap(int w, int h)
{
    FIBITMAP *b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(b, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / (w - 1));
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / (h - 1));
            line[x * 3 + FI_RGBA_BLUE] = 90;
        }
    }
    return b;
}

bool writeJpeg(const QString &path, int w, int h, const QByteArray &exif, const QByteArray &xmp = QByteArray())
{
    FIBITMAP *b = gradientBitmap(w, h);
    setTag(b, FIMD_EXIF_RAW, "ExifRaw", FIDT_BYTE, exif);
    if (!xmp.isEmpty())
        setTag(b, FIMD_XMP, "XMLPacket", FIDT_ASCII, xmp + '\0');
    const bool ok = FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 95);
    FreeImage_Unload(b);
    return ok;
}

// A 16-bit RGB TIFF (one strip) with the given first-directory tags and,
// when asked, the EXIF chain behind it.
bool writeTiff16(const QString &path, int w, int h, const std::vector<SExifEntry> &tags, bool chain)
{
    QByteArray pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels += le16(quint16(x * 65535 / (w - 1))) + le16(quint16(y * 65535 / (h - 1))) + le16(20000);
    std::vector<SExifEntry> first = {
        shortEntry(256, quint16(w)), shortEntry(257, quint16(h)), {258, 3, 3, le16(16) + le16(16) + le16(16)},
        shortEntry(259, 1), shortEntry(262, 2), {273, 4, 1, le32(8)}, shortEntry(277, 3), shortEntry(278, quint16(h)),
        {279, 4, 1, le32(quint32(pixels.size()))}, shortEntry(284, 1)};
    first.insert(first.end(), tags.begin(), tags.end());
    const quint32 dirAt = 8 + quint32(pixels.size());
    if (chain)
        first.push_back({0x8769, 4, 1, le32(0)});
    const quint32 exifAt = dirAt + quint32(directoryAt(first, dirAt).size());
    if (chain)
        first.back().value = le32(exifAt);
    QByteArray bytes = QByteArray("II*\0", 4) + le32(dirAt) + pixels + directoryAt(first, dirAt);
    if (chain)
        bytes += exifChain(exifAt, recordingTags(w, h, false));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The synthetic DNG with its EXIF directory replaced by the chain (the
// recording data, the interoperability directory and the Canon note),
// appended behind the pixels.
bool writeDngWithNote(const QString &path)
{
    TestSupport::SDngScene scene;
    scene.make = "Canon";
    scene.model = "Canon EOS 5D";
    scene.recordingData = true;
    if (!TestSupport::writeSyntheticDng(path, scene))
        return false;
    QByteArray bytes = readAll(path);
    if (bytes.size() % 2)
        bytes += '\0';
    const quint32 ifd0 = quint32(uchar(bytes[4])) | quint32(uchar(bytes[5])) << 8;
    const int count = uchar(bytes[ifd0]) | uchar(bytes[ifd0 + 1]) << 8;
    for (int i = 0; i < count; ++i) {
        const int e = int(ifd0) + 2 + i * 12;
        if ((uchar(bytes[e]) | uchar(bytes[e + 1]) << 8) == 0x8769) {
            const quint32 at = quint32(bytes.size());
            bytes.replace(e + 8, 4, le32(at));
            bytes += exifChain(at, recordingTags(0, 0, false));
            QFile f(path);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        }
    }
    return false;
}

// --- reading results back ----------------------------------------------------------------------

struct STagValue {
    int type;
    unsigned count;
    QByteArray value;
    bool operator==(const STagValue &o) const { return type == o.type && count == o.count && value == o.value; }
};

FITAG *tagById(FIBITMAP *b, FREE_IMAGE_MDMODEL model, quint16 id)
{
    FITAG *tag = nullptr, *found = nullptr;
    if (FIMETADATA *search = FreeImage_FindFirstMetadata(model, b, &tag)) {
        do {
            if (FreeImage_GetTagID(tag) == id)
                found = tag;
        } while (!found && FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    return found;
}

STagValue valueOf(FIBITMAP *b, FREE_IMAGE_MDMODEL model, quint16 id)
{
    FITAG *t = tagById(b, model, id);
    if (!t)
        return {-1, 0, QByteArray()};
    return {int(FreeImage_GetTagType(t)), unsigned(FreeImage_GetTagCount(t)),
            QByteArray(static_cast<const char *>(FreeImage_GetTagValue(t)), int(FreeImage_GetTagLength(t)))};
}

// Every tag of a model as key and text.
std::map<std::string, std::string> modelText(FIBITMAP *b, FREE_IMAGE_MDMODEL model)
{
    std::map<std::string, std::string> out;
    FITAG *tag = nullptr;
    if (FIMETADATA *search = FreeImage_FindFirstMetadata(model, b, &tag)) {
        do {
            out[FreeImage_GetTagKey(tag)] = FreeImage_TagToString(model, tag);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    return out;
}

// A little-endian TIFF's directory at `at`: tag -> (type, count, field).
struct SField {
    quint16 type;
    quint32 count, field;
};
std::map<quint16, SField> tiffDirectory(const QByteArray &file, quint32 at)
{
    std::map<quint16, SField> out;
    if (qint64(at) + 2 > file.size())
        return out;
    auto u16 = [&file](qint64 i) { return quint16(uchar(file[i]) | uchar(file[i + 1]) << 8); };
    auto u32 = [&](qint64 i) { return quint32(u16(i)) | quint32(u16(i + 2)) << 16; };
    const int count = u16(at);
    for (int i = 0; i < count && qint64(at) + 2 + i * 12 + 12 <= file.size(); ++i) {
        const qint64 e = qint64(at) + 2 + i * 12;
        out[u16(e)] = {u16(e + 2), u32(e + 4), u32(e + 8)};
    }
    return out;
}
quint32 firstDirectory(const QByteArray &file)
{
    return file.size() < 8 ? 0 : quint32(uchar(file[4])) | quint32(uchar(file[5])) << 8 | quint32(uchar(file[6])) << 16 |
                                     quint32(uchar(file[7])) << 24;
}

// exiftool's reading of a file (-G1 -a -struct, printed values), empty
// without exiftool or when it fails.
QJsonObject exiftoolTags(const QString &exiftool, const QString &file, const QStringList &extra = {})
{
    QProcess p;
    p.start(exiftool, QStringList{QStringLiteral("-j"), QStringLiteral("-G1"), QStringLiteral("-a"),
                                  QStringLiteral("-m")} +
                          extra + QStringList{file});
    if (!p.waitForFinished(60000))
        return QJsonObject();
    const QJsonArray all = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}

QStringList exiftoolWarnings(const QString &exiftool, const QString &file)
{
    QProcess p;
    p.start(exiftool, {QStringLiteral("-m"), QStringLiteral("-q"), QStringLiteral("-validate"),
                       QStringLiteral("-warning"), QStringLiteral("-a"), QStringLiteral("-s3"), file});
    if (!p.waitForFinished(60000))
        return {QStringLiteral("exiftool did not finish")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst(); // the verdict
    return lines;
}

QStringList newWarnings(const QStringList &result, const QStringList &source)
{
    QStringList added;
    for (const QString &w : result)
        if (!source.contains(w))
            added << w;
    return added;
}

class ResultMetadata : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        SetSaveOptionsReader({});
        ASSERT_TRUE(dir.isValid());
        saver.SetReporter(&reporter);
        autoRotate = CImageFile::AutoRotate();
        exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    }
    void TearDown() override { CImageFile::SetAutoRotate(autoRotate); }

    QString save(const std::vector<std::uint16_t> &picture, int w, int h, const QString &source, const QString &name,
                 const SCropData *crop = nullptr)
    {
        const QString target = dir.filePath(name);
        EXPECT_EQ(saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, w, h, source, crop),
                  ESaveResult::eSaved);
        return SaveFileName(target);
    }
    // The picture as the program loads it, saved with the file as its source.
    QString saveLoaded(const QString &source, const QString &name, const SCropData *crop = nullptr)
    {
        FIBITMAP *b = CImageFile::ApplyExifOrientation(CImageFile::LoadImageToFiBitmap(source, nullptr));
        EXPECT_NE(b, nullptr);
        if (!b)
            return QString();
        FIBITMAP *b48 = FreeImage_ConvertToType(b, FIT_RGB16);
        const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
        std::vector<std::uint16_t> picture(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double px[3];
                pixelAt(b48, x, y, px);
                for (int c = 0; c < 3; ++c)
                    picture[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(px[c]);
            }
        FreeImage_Unload(b48);
        FreeImage_Unload(b);
        return save(picture, w, h, source, name, crop);
    }

    QTemporaryDir dir;
    CResultSaver saver;
    CRecordingReporter reporter;
    bool autoRotate = false;
    QString exiftool;
};

// The sources: a camera JPEG, a 16-bit TIFF with the same tags and a DNG
// with the recording data and the note.
enum ESource { eJpeg, eTiff16, eDng };
struct SSource {
    ESource kind;
    const char *name;
};
const SSource kSources[] = {{eJpeg, "camera.jpg"}, {eTiff16, "scan.tiff"}, {eDng, "raw.dng"}};
constexpr int kW = 64, kH = 48;

QString writeSource(const QTemporaryDir &dir, const SSource &s)
{
    const QString path = dir.filePath(QLatin1String(s.name));
    bool ok = false;
    switch (s.kind) {
    case eJpeg: ok = writeJpeg(path, kW, kH, cameraBlock(descriptiveTags(), recordingTags(kW, kH, true))); break;
    case eTiff16: ok = writeTiff16(path, kW, kH, descriptiveTags(), true); break;
    case eDng: ok = writeDngWithNote(path); break;
    }
    return ok ? path : QString();
}

// Every result keeps the first directory's descriptive tags, the
// interoperability directory and the maker's note as the program reads them
// from the source; no RAW file's own tag reaches it.
TEST_F(ResultMetadata, TiffAndJpegResultsKeepDescriptiveTagsInteropAndMakerNote)
{
    const std::vector<std::uint16_t> picture = gradient(kW, kH);
    for (const SSource &s : kSources) {
        const QString source = writeSource(dir, s);
        ASSERT_FALSE(source.isEmpty()) << s.name;
        FIBITMAP *from = LoadMetadataSource(source);
        ASSERT_NE(from, nullptr) << s.name;
        const std::map<std::string, std::string> note = modelText(from, FIMD_EXIF_MAKERNOTE);
        const std::map<std::string, std::string> interop = modelText(from, FIMD_EXIF_INTEROP);
        EXPECT_GE(note.size(), 3u) << s.name; // the library decodes the camera settings one by one
        EXPECT_EQ(valueOf(from, FIMD_EXIF_INTEROP, 0x0001).value, QByteArray("R98\0", 4)) << s.name;
        for (const char *ending : {".tif", ".tiff", ".tif32", ".jpg"}) {
            SCOPED_TRACE(testing::Message() << s.name << " saved as " << ending);
            const QString file = save(picture, kW, kH, source, QStringLiteral("out") + QLatin1String(ending));
            FIBITMAP *b = LoadMetadataSource(file);
            ASSERT_NE(b, nullptr);
            for (const SExifEntry &e : descriptiveTags()) {
                if (s.kind == eDng && e.tag != 0x010f && e.tag != 0x0110)
                    continue; // the DNG names its camera only
                SCOPED_TRACE(e.tag);
                EXPECT_TRUE(valueOf(b, FIMD_EXIF_MAIN, e.tag) == valueOf(from, FIMD_EXIF_MAIN, e.tag));
                EXPECT_EQ(valueOf(b, FIMD_EXIF_MAIN, e.tag).value, e.value);
            }
            EXPECT_EQ(modelText(b, FIMD_EXIF_INTEROP), interop);
            EXPECT_EQ(modelText(b, FIMD_EXIF_MAKERNOTE), note);
            // The DNG's version and colour matrix describe its sensor data.
            EXPECT_EQ(tagById(b, FIMD_EXIF_MAIN, 0xc612), nullptr);
            EXPECT_EQ(tagById(b, FIMD_EXIF_MAIN, 0xc621), nullptr);
            FreeImage_Unload(b);
        }
        FreeImage_Unload(from);
    }
}

// exiftool reads the same maker-note values, interoperability directory
// and descriptive tags from every result as from its source (the camera's
// ISO 50 among them), and finds nothing wrong it does not find in the
// source.
TEST_F(ResultMetadata, ExiftoolReadsTheSourcesMakerNoteFromEveryResult)
{
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed: the results are not read by it";
    const std::vector<std::uint16_t> picture = gradient(kW, kH);
    const QStringList kept = {QStringLiteral("IFD0:ImageDescription"), QStringLiteral("IFD0:Rating"),
                              QStringLiteral("IFD0:XPKeywords"), QStringLiteral("IFD0:HostComputer"),
                              QStringLiteral("IFD0:PrintIMVersion")};
    auto carried = [&kept](const QJsonObject &all) {
        QJsonObject out;
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key().startsWith(QLatin1String("Canon:")) || it.key().startsWith(QLatin1String("InteropIFD:")) ||
                it.key().startsWith(QLatin1String("PrintIM:")) || kept.contains(it.key()))
                out.insert(it.key(), it.value());
        return out;
    };
    for (const SSource &s : kSources) {
        const QString source = writeSource(dir, s);
        ASSERT_FALSE(source.isEmpty()) << s.name;
        const QJsonObject from = carried(exiftoolTags(exiftool, source));
        EXPECT_EQ(from.value(QStringLiteral("Canon:CameraISO")).toVariant().toString(), QStringLiteral("50")) << s.name;
        EXPECT_EQ(from.value(QStringLiteral("InteropIFD:InteropIndex")).toString().left(3), QStringLiteral("R98"));
        const QStringList sourceWarnings = exiftoolWarnings(exiftool, source);
        for (const char *ending : {".tif", ".tiff", ".tif32", ".jpg"}) {
            SCOPED_TRACE(testing::Message() << s.name << " saved as " << ending);
            const QString file = save(picture, kW, kH, source, QStringLiteral("out") + QLatin1String(ending));
            const QJsonObject back = carried(exiftoolTags(exiftool, file));
            EXPECT_EQ(back, from) << QJsonDocument(back).toJson().constData() << " against "
                                  << QJsonDocument(from).toJson().constData();
            // A tag the other format requires and the source lacks (its
            // colour space, a JPEG's resolution) is not made up.
            QStringList added = newWarnings(exiftoolWarnings(exiftool, file), sourceWarnings);
            added.removeIf([](const QString &w) { return w.startsWith(QLatin1String("Missing required")); });
            EXPECT_EQ(added.join(QLatin1Char('|')).toStdString(), "");
        }
    }
}

// A Panasonic note: its header, then a directory whose values count from
// the TIFF header (the quality, the serial number laid out behind it).
QByteArray panasonicNote(quint32 at)
{
    return QByteArray("Panasonic\0\0\0", 12) +
           directoryAt({{0x0001, 3, 1, le16(2)}, undefinedEntry(0x0025, "SERIAL-0001-PANA")}, at + 12);
}

// A Fujifilm note: its header with the offset of its directory, whose
// values count from the note itself.
QByteArray fujifilmNote(quint32)
{
    return QByteArray("FUJIFILM") + le32(12) + directoryAt({undefinedEntry(0x0000, "0130"), asciiEntry(0x1000, "NORMAL ")}, 12);
}

// Each form of the table moves into a TIFF result and reads back as from
// the source: a note counted from the TIFF header has its values moved
// (Canon without a header, Panasonic behind its own), one counted from
// itself (Fujifilm) moves as it is.
TEST_F(ResultMetadata, EachKnownMakersNoteReadsTheSameFromATiffResult)
{
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed: the notes are not read by it";
    struct SMaker {
        const char *make, *group, *tag, *value;
        QByteArray (*note)(quint32);
    } makers[] = {{"Canon", "Canon:", "Canon:CameraISO", "50", canonNote},
                  {"Panasonic", "Panasonic:", "Panasonic:InternalSerialNumber", "SERIAL-0001-PANA", panasonicNote},
                  {"FUJIFILM", "FujiFilm:", "FujiFilm:Quality", "NORMAL", fujifilmNote}};
    const std::vector<std::uint16_t> picture = gradient(kW, kH);
    for (const SMaker &m : makers) {
        SCOPED_TRACE(m.make);
        const QString source = dir.filePath(QStringLiteral("note.jpg"));
        ASSERT_TRUE(writeJpeg(source, kW, kH,
                              cameraBlock({asciiEntry(0x010f, m.make)}, recordingTags(kW, kH, true), m.note)));
        auto note = [&m](const QJsonObject &all) {
            QJsonObject out;
            for (auto it = all.begin(); it != all.end(); ++it)
                if (it.key().startsWith(QLatin1String(m.group)))
                    out.insert(it.key(), it.value());
            return out;
        };
        const QJsonObject from = note(exiftoolTags(exiftool, source));
        ASSERT_EQ(from.value(QLatin1String(m.tag)).toVariant().toString().trimmed(), QLatin1String(m.value));
        for (const char *ending : {".tiff", ".jpg"}) {
            SCOPED_TRACE(ending);
            const QString file = save(picture, kW, kH, source, QStringLiteral("note") + QLatin1String(ending));
            EXPECT_EQ(note(exiftoolTags(exiftool, file)), from);
        }
    }
}

// A maker's note whose offsets the program does not know how to move stays
// out of a TIFF result, and the log names its maker; the JPEG result
// carries the source's block as it is, note and all.
TEST_F(ResultMetadata, AnUnknownMakersNoteIsLeftOutOfTiffResultsAndNamed)
{
    const auto opaque = [](quint32) { return QByteArray("Sammlung 2024: Daten eines Herstellers"); };
    const QString source = dir.filePath(QStringLiteral("fremd.jpg"));
    ASSERT_TRUE(writeJpeg(source, kW, kH,
                          cameraBlock({asciiEntry(0x010f, "Hasselblad"), asciiEntry(0x0110, "X2D")},
                                      recordingTags(kW, kH, true), opaque)));
    const std::vector<std::uint16_t> picture = gradient(kW, kH);
    testing::internal::CaptureStdout();
    const QString tiff = save(picture, kW, kH, source, QStringLiteral("fremd.tiff"));
    std::fflush(stdout);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Maker note of Hasselblad"), std::string::npos) << said;
    const QByteArray written = readAll(tiff);
    const std::map<quint16, SField> first = tiffDirectory(written, firstDirectory(written));
    ASSERT_EQ(first.count(0x8769), 1u);
    const std::map<quint16, SField> exif = tiffDirectory(written, first.at(0x8769).field);
    EXPECT_EQ(exif.count(0x927c), 0u);
    EXPECT_EQ(exif.count(0x829a), 1u); // the rest of the EXIF goes on
    EXPECT_EQ(exif.count(0xa005), 1u);
    const QString jpeg = save(picture, kW, kH, source, QStringLiteral("fremd.jpg"));
    EXPECT_TRUE(readAll(jpeg).contains("Sammlung 2024: Daten eines Herstellers"));
}

// --- what the file says of its pixels ------------------------------------------------------------

QByteArray xmpStating(int orientation, int w, int h)
{
    return QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                          "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                          "xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" "
                          "tiff:Orientation=\"%1\" exif:PixelXDimension=\"%2\" exif:PixelYDimension=\"%3\">"
                          "<tiff:ImageWidth>%2</tiff:ImageWidth><tiff:ImageLength>%3</tiff:ImageLength>"
                          "</rdf:Description></rdf:RDF></x:xmpmeta>")
        .arg(orientation)
        .arg(w)
        .arg(h)
        .toUtf8();
}

QByteArray savedXmp(const QString &file)
{
    FIBITMAP *b = LoadMetadataSource(file);
    FITAG *tag = nullptr;
    QByteArray packet;
    if (b && FreeImage_GetMetadata(FIMD_XMP, b, "XMLPacket", &tag) && tag)
        packet = QByteArray(static_cast<const char *>(FreeImage_GetTagValue(tag)));
    if (b)
        FreeImage_Unload(b);
    return packet;
}

// A statement of the packet: an attribute's or an element's number, -1
// for none.
int xmpStatement(const QByteArray &packet, const char *name)
{
    const QString text = QString::fromUtf8(packet), n = QLatin1String(name);
    const QRegularExpression attribute(n + QStringLiteral("=\"([0-9]+)\"")),
        element(QLatin1Char('<') + n + QStringLiteral(">([0-9]+)<"));
    QRegularExpressionMatch m = attribute.match(text);
    if (!m.hasMatch())
        m = element.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct SStated {
    int exifWidth = -1, exifHeight = -1, orientation = 0;
};
SStated exifStated(const QString &file)
{
    SStated s;
    FIBITMAP *b = LoadMetadataSource(file);
    if (!b)
        return s;
    for (const auto &[id, out] : {std::pair<quint16, int *>{0xa002, &s.exifWidth}, {0xa003, &s.exifHeight}}) {
        FITAG *t = tagById(b, FIMD_EXIF_EXIF, id);
        if (t && FreeImage_GetTagType(t) == FIDT_SHORT)
            *out = *static_cast<const quint16 *>(FreeImage_GetTagValue(t));
        else if (t && FreeImage_GetTagType(t) == FIDT_LONG)
            *out = int(*static_cast<const quint32 *>(FreeImage_GetTagValue(t)));
    }
    s.orientation = CImageFile::ExifOrientation(b);
    FreeImage_Unload(b);
    return s;
}

// A photo tagged 6 is turned upright at its load, then saved whole,
// cropped or scaled: every size statement of the result gives the written
// picture's size, every orientation statement the upright one.
TEST_F(ResultMetadata, EverySizeStatementGivesTheWrittenPicturesSize)
{
    constexpr int w = 96, h = 64;
    const QString source = dir.filePath(QStringLiteral("hoch.jpg"));
    ASSERT_TRUE(writeJpeg(source, w, h,
                          cameraBlock({asciiEntry(0x010f, "Canon"), shortEntry(0x0112, 6)}, recordingTags(w, h, true)),
                          xmpStating(6, w, h)));
    SCropData crop;
    crop.m_bCropUsed = true;
    crop.m_sRelativeCrop.Set(0.25f, 0.1f, 0.75f, 0.9f);
    int cw = 0, ch = 0;
    CalcCropRect(crop, h, w, nullptr, nullptr, nullptr, nullptr, &cw, &ch); // of the upright picture
    ASSERT_TRUE(cw > 0 && ch > 0 && (cw != h || ch != w));
    SCropData scale;
    scale.m_iScaledWidth = 40;
    scale.m_iScaledHeight = 60;
    struct SCase {
        const char *name;
        const SCropData *crop;
        int width, height;
    } cases[] = {{"whole", nullptr, h, w}, {"cropped", &crop, cw, ch}, {"scaled", &scale, 40, 60}};
    const QStringList sourceWarnings = exiftool.isEmpty() ? QStringList() : exiftoolWarnings(exiftool, source);
    for (const SCase &c : cases)
        for (const char *ending : {".jpg", ".tiff"}) {
            SCOPED_TRACE(testing::Message() << c.name << " saved as " << ending);
            const QString file = saveLoaded(source, QStringLiteral("upright") + QLatin1String(ending), c.crop);
            FIBITMAP *pixels = CImageFile::Load(CImageFile::ReadableFormat(file), file, 0);
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(int(FreeImage_GetWidth(pixels)), c.width);
            EXPECT_EQ(int(FreeImage_GetHeight(pixels)), c.height);
            FreeImage_Unload(pixels);
            const SStated stated = exifStated(file);
            EXPECT_EQ(stated.orientation, 1);
            if (QLatin1String(ending) == QLatin1String(".jpg")) {
                EXPECT_EQ(stated.exifWidth, c.width);
                EXPECT_EQ(stated.exifHeight, c.height);
            } else { // a TIFF states its size in its own tags
                EXPECT_EQ(stated.exifWidth, -1);
                EXPECT_EQ(stated.exifHeight, -1);
            }
            const QByteArray xmp = savedXmp(file);
            EXPECT_EQ(xmpStatement(xmp, "tiff:Orientation"), 1) << xmp.constData();
            EXPECT_EQ(xmpStatement(xmp, "exif:PixelXDimension"), c.width) << xmp.constData();
            EXPECT_EQ(xmpStatement(xmp, "exif:PixelYDimension"), c.height) << xmp.constData();
            EXPECT_EQ(xmpStatement(xmp, "tiff:ImageWidth"), c.width) << xmp.constData();
            EXPECT_EQ(xmpStatement(xmp, "tiff:ImageLength"), c.height) << xmp.constData();
            if (!exiftool.isEmpty()) {
                EXPECT_EQ(newWarnings(exiftoolWarnings(exiftool, file), sourceWarnings).join(QLatin1Char('|')).toStdString(), "");
            }
        }
}

// A TIFF tagged 6 is loaded as stored (the library's TIFF reader gives the
// load no orientation to turn by): its result keeps the tag, and its
// thumbnail, made of the same stored pixels, says the same.
TEST_F(ResultMetadata, ATiffResultsThumbnailStatesThePicturesOrientation)
{
    const QString source = dir.filePath(QStringLiteral("scan.tiff"));
    ASSERT_TRUE(writeTiff16(source, kW, kH, {shortEntry(0x0112, 6)}, false));
    const QStringList sourceWarnings = exiftool.isEmpty() ? QStringList() : exiftoolWarnings(exiftool, source);
    for (const char *ending : {".tif", ".tiff"}) {
        SCOPED_TRACE(ending);
        const QString file = saveLoaded(source, QStringLiteral("kept") + QLatin1String(ending));
        const QByteArray written = readAll(file);
        const std::map<quint16, SField> first = tiffDirectory(written, firstDirectory(written));
        ASSERT_EQ(first.count(0x0112), 1u);
        EXPECT_EQ(first.at(0x0112).field & 0xffff, 6u);
        EXPECT_EQ(first.at(0x0100).field & 0xffff, quint32(kW)); // stored as it was
        ASSERT_EQ(first.count(0x014a), 1u);                       // the thumbnail
        const std::map<quint16, SField> thumbnail = tiffDirectory(written, first.at(0x014a).field);
        ASSERT_EQ(thumbnail.count(0x0112), 1u);
        EXPECT_EQ(thumbnail.at(0x0112).field & 0xffff, 6u);
        ASSERT_EQ(thumbnail.count(0x0100), 1u);
        // The thumbnail holds the stored pixels: its sides run as the picture's.
        EXPECT_GT(thumbnail.at(0x0100).field & 0xffff, thumbnail.at(0x0101).field & 0xffff);
        if (!exiftool.isEmpty()) {
            EXPECT_EQ(newWarnings(exiftoolWarnings(exiftool, file), sourceWarnings).join(QLatin1Char('|')).toStdString(), "");
        }
    }
}

// A JPEG whose EXIF says upright while its XMP says 6 is shown upright (the
// load reads the EXIF): every result says upright in its XMP as well.
TEST_F(ResultMetadata, TheXmpOrientationSaysWhatTheResultsExifSays)
{
    const QString source = dir.filePath(QStringLiteral("widersprich.jpg"));
    ASSERT_TRUE(writeJpeg(source, kW, kH,
                          cameraBlock({asciiEntry(0x010f, "Canon"), shortEntry(0x0112, 1)}, recordingTags(kW, kH, true)),
                          xmpStating(6, kW, kH)));
    const QStringList sourceWarnings = exiftool.isEmpty() ? QStringList() : exiftoolWarnings(exiftool, source);
    for (const char *ending : {".jpg", ".tiff", ".tif"}) {
        SCOPED_TRACE(ending);
        const QString file = saveLoaded(source, QStringLiteral("gerade") + QLatin1String(ending));
        FIBITMAP *pixels = CImageFile::Load(CImageFile::ReadableFormat(file), file, 0);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(pixels)), kW); // as the load showed it
        FreeImage_Unload(pixels);
        EXPECT_EQ(exifStated(file).orientation, 1);
        const QByteArray xmp = savedXmp(file);
        EXPECT_EQ(xmpStatement(xmp, "tiff:Orientation"), 1) << xmp.constData();
        if (!exiftool.isEmpty()) {
            const QJsonObject tags = exiftoolTags(exiftool, file, {QStringLiteral("-n")});
            EXPECT_EQ(tags.value(QStringLiteral("XMP-tiff:Orientation")).toInt(), 1);
            EXPECT_EQ(newWarnings(exiftoolWarnings(exiftool, file), sourceWarnings).join(QLatin1Char('|')).toStdString(), "");
        }
    }
}

} // namespace resultmetadatatest
} // namespace
