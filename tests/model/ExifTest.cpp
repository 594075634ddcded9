/*
 * Hand-made EXIF blocks and RAW file headers go in, and the fields and HTML tables that CExifData
 * makes of them are compared with fixed results. For JPEGs, the tag helpers produce directory
 * entries, appendIfd lays them out, exifBlock links the directories, and saveJpeg has FreeImage
 * write the block into a picture that LoadExif then opens by path. The rule tests need no file:
 * they pass texts or numbers to the formatting functions, or a bitmap in memory to ReadExif. Tests
 * that do need files share a fixture with a fresh temporary directory per test. RAW headers are
 * assembled separately, because TakeRawCameraExif reads its names from the file and adds them to a
 * bitmap.
 */
#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "tests/common/RawExif.h"
#include "tests/common/SyntheticDng.h"
#include "model/export/CSaveMetadata.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {
namespace exiftest {

// A minimal EXIF block builder: little-endian TIFF structure with IFD0 and
// optional EXIF and GPS sub-IFDs, wrapped as FreeImage's "ExifRaw" so that
// its JPEG writer stores it in APP1.
struct STag
{
    quint16 id;
    quint16 type;
    // Number of values of the given type, not of bytes: a GPS position of three rationals has
    // count 3 and 24 bytes of value.
    quint32 count;
    // The value as it will stand in the block, already little-endian; appendIfd copies it without
    // looking at the type.
    QByteArray value;
};

STag ascii(quint16 id, const QByteArray &text)
{
    // The terminating NUL belongs to the count, so "N" is stored as two bytes with count 2 and
    // still fits into the entry itself.
    return {id, 2, quint32(text.size() + 1), text + '\0'};
}
STag rational(quint16 id, const std::vector<std::pair<quint32, quint32>> &values)
{
    // Each pair becomes eight bytes, numerator first, so even a single rational is too long for
    // the entry and goes to the data area.
    QByteArray bytes;
    for (const auto &[n, d] : values) {
        char b[8];
        qToLittleEndian<quint32>(n, b);
        qToLittleEndian<quint32>(d, b + 4);
        bytes.append(b, 8);
    }
    return {id, 5, quint32(values.size()), bytes};
}
STag shortTag(quint16 id, quint16 value)
{
    char b[2];
    qToLittleEndian<quint16>(value, b);
    // Two bytes only; appendIfd pads them to the four an entry holds, so 400 ends up as 90 01 00
    // 00.
    return {id, 3, 1, QByteArray(b, 2)};
}
STag longTag(quint16 id, quint32 value)
{
    char b[4];
    qToLittleEndian<quint32>(value, b);
    return {id, 4, 1, QByteArray(b, 4)};
}

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    // The width written follows from the argument's type, so v has to stay a quint16 to match the
    // two-byte buffer.
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Appends an IFD; valueAt receives, per tag, where its inline value lies.
void appendIfd(QByteArray &tiff, const std::vector<STag> &tags, std::vector<int> *valueAt)
{
    // Offsets count from the start of the TIFF structure, so tiff must not yet carry the "Exif"
    // prefix. The area for long values begins after the entry count (2 bytes), the entries (12
    // each) and the link to the next directory (4). With five entries at offset 8 that is 8 + 2 +
    // 60 + 4 = 74.
    const int dataStart = int(tiff.size()) + 2 + int(tags.size()) * 12 + 4;
    QByteArray data;
    put16(tiff, quint16(tags.size()));
    for (const STag &tag : tags) {
        put16(tiff, tag.id);
        put16(tiff, tag.type);
        put32(tiff, tag.count);
        // TIFF keeps a value of up to four bytes in the entry in place of an offset; a reader
        // decides by type and count, so the same limit must hold here.
        if (tag.value.size() <= 4) {
            valueAt->push_back(int(tiff.size()));
            tiff.append(tag.value.leftJustified(4, '\0'));
        } else {
            // Keeps valueAt in step with tags, one element per tag, so that callers can index it
            // by tag position.
            valueAt->push_back(-1);
            put32(tiff, quint32(dataStart + data.size()));
            data.append(tag.value);
            // The pad byte makes the next value start at an even offset, as TIFF asks; it is not
            // part of the tag's count.
            if (data.size() % 2)
                data.append('\0');
        }
    }
    // A zero link ends the chain: the sub-directories are reached through tags of the main one,
    // not as its successors.
    put32(tiff, 0);
    tiff.append(data);
}

// Takes main by value because two pointer tags are added to it. Callers pass the tags of each
// directory in ascending id order, which TIFF requires; the two pointers have higher ids than the
// main tags used here, so appending them keeps that order.
QByteArray exifBlock(std::vector<STag> main, const std::vector<STag> &exif, const std::vector<STag> &gps)
{
    // The offset is unknown until the main directory and its data have been laid out. A LONG is
    // stored inside its entry, so its place is known and can be overwritten later without moving
    // anything.
    main.push_back(longTag(0x8769, 0)); // EXIF sub-IFD, patched below
    main.push_back(longTag(0x8825, 0)); // GPS sub-IFD
    // Byte order mark, the number 42 and the offset 8 of the first directory. The explicit length
    // is needed because the literal contains NUL bytes.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    std::vector<int> mainAt, exifAt, gpsAt;
    appendIfd(tiff, main, &mainAt);
    // Taken before the directory is appended, since the pointer must name its first byte. In the
    // JPEG test below, the main data starts at 74 and holds texts of 14, 8 and 20 bytes, so this
    // is 116.
    const quint32 exifOffset = quint32(tiff.size());
    appendIfd(tiff, exif, &exifAt);
    const quint32 gpsOffset = quint32(tiff.size());
    appendIfd(tiff, gps, &gpsAt);
    // The pointers were pushed last, so their positions are the last two in mainAt. Both offsets
    // are quint32, which makes each call overwrite exactly the four placeholder bytes.
    qToLittleEndian(exifOffset, tiff.data() + mainAt[mainAt.size() - 2]);
    qToLittleEndian(gpsOffset, tiff.data() + mainAt[mainAt.size() - 1]);
    return QByteArray("Exif\0\0", 6) + tiff;
}

// An empty exif gives a JPEG with a resolution but no EXIF block. The bitmap is freed whether or
// not saving works.
bool saveJpeg(const QString &path, const QByteArray &exif, unsigned dotsPerMetre)
{
    FIBITMAP *bitmap = FreeImage_Allocate(16, 16, 24);
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
    if (!exif.isEmpty())
        TestSupport::AttachRawExif(bitmap, exif);
    const bool ok = CImageFile::Save(FIF_JPEG, bitmap, path, 0);
    FreeImage_Unload(bitmap);
    return ok;
}

class ExifTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory and its files are removed when the pointer is destroyed with the fixture,
        // after each test.
        m_dir = std::make_unique<QTemporaryDir>(TestSupport::testHome() + QStringLiteral("/exif-XXXXXX"));
        ASSERT_TRUE(m_dir->isValid());
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

TEST(ExifRules, ExposureTimeTextsAreSnappedToUsualShutterValues)
{
    struct SCase
    {
        const char *text;
        const char *shown;
        float seconds;
    };
    // Only the text is snapped; the number keeps the value as read, so "1/8 sec" shows as 1/10 but
    // yields 0.125. Text that cannot be evaluated, a zero denominator included, comes back
    // unchanged with 0 seconds.
    const SCase cases[] = {
        {"1/249 sec", "1/250 sec", 1.0f / 249.0f},
        {"1/8 sec", "1/10 sec", 0.125f},
        {"1/6 sec", "1/6 sec", 1.0f / 6.0f},
        {"1/1020 sec", "1/1000 sec", 1.0f / 1020.0f},
        {"1/7777 sec", "1/8000 sec", 1.0f / 7777.0f},
        {"10/1 sec", "10 sec", 10.0f},
        {"30 sec", "30 sec", 30.0f}, // whole seconds without a slash
        {"5/0 sec", "5/0 sec", 0.0f},
        {"garbage", "garbage", 0.0f},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a value no case expects, so a call that leaves the output unwritten fails.
        float seconds = -1.0f;
        EXPECT_EQ(CExifData::FormatExposureTime(QString::fromLatin1(c.text), &seconds), QString::fromLatin1(c.shown));
        EXPECT_FLOAT_EQ(seconds, c.seconds);
    }
}

TEST(ExifRules, GpsDegreesAndReferences)
{
    // Exactly, 48 + 8/60 + 21.34/3600 is 48.13926111. The expected digits differ from the sixth
    // decimal on because they come from single precision, whose steps are about 0.0000038 at this
    // size; computing in double would change the text.
    EXPECT_EQ(CExifData::FormatDegrees(QStringLiteral("48:8:21.34")), QStringLiteral("48.13926315"));
    EXPECT_EQ(CExifData::FormatDegrees(QStringLiteral("11:34:0.00")), QString::asprintf("%.8f", double(11.0f + 34.0f / 60.0f)));
    EXPECT_EQ(CExifData::FormatDegrees(QString()), QString());
    // Unreadable text gives zero degrees, whereas an empty one stays empty.
    EXPECT_EQ(CExifData::FormatDegrees(QStringLiteral("north")), QStringLiteral("0.00000000"));

    CExifData data;
    data.SetGpsFields(QStringLiteral("n"), QStringLiteral("w"), QStringLiteral("48:8:21.34"), QString());
    EXPECT_EQ(data.m_strLatitudeRef, QStringLiteral("N"));
    EXPECT_EQ(data.m_strLongitudeRef, QStringLiteral("W"));
    data.SetGpsFields(QString(), QStringLiteral("e"), QString(), QStringLiteral("11:34:0.00"));
    EXPECT_EQ(data.m_strLatitudeRef, QStringLiteral("N")); // empty arguments change nothing
    EXPECT_EQ(data.m_strLongitudeRef, QStringLiteral("E"));
    // The latitude still comes from the first call, since the second passed an empty one.
    EXPECT_EQ(data.FormatLatitude(), QStringLiteral("48.13926315"));
    EXPECT_FALSE(data.FormatLongitude().isEmpty());
}

TEST(ExifRules, CaptureTimeCountsSecondsFrom1980)
{
    struct SCase
    {
        const char *text;
        qint64 seconds;
    };
    // 2012:02:29 is 32 * 365 days plus 8 leap days (1980 to 2008) plus 31 + 28, which is 11747;
    // noon adds 43200 seconds. The last accepted year is 2054, and whatever cannot be read in full
    // gives -1.
    const SCase cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"2012:02:29 12:00:00", 11747LL * 86400 + 43200},
        {"2012:03:01 00:00:00", 11748LL * 86400},
        // Dates from 2048 on pass 2^31 seconds and must not wrap.
        {"2054:12:31 23:59:59", (74LL * 365 + 19 + 334 + 30) * 86400 + 86399},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2012:13:01 00:00:00", -1}, // month outside the table
        {"2012:00:01 00:00:00", -1},
        {"2012:02:29", -1},
        {"yyyy:mm:dd hh:mm:ss", -1},
        {"", -1},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CExifData::CaptureTimeFromText(QString::fromLatin1(c.text)), c.seconds);
    }
    EXPECT_GT(CExifData::CaptureTimeFromText(QStringLiteral("2054:12:31 23:59:59")), qint64(INT_MAX));
}

TEST(ExifRules, ResolutionFromDotsPerMetre)
{
    // 11811 * 0.0254 is 299.9994, so the result has to be rounded; cutting off the fraction would
    // give 299.
    EXPECT_EQ(CExifData::DotsPerInch(11811), 300);
    EXPECT_EQ(CExifData::DotsPerInch(2835), 72);
    EXPECT_EQ(CExifData::DotsPerInch(0), 0);

    FIBITMAP *bitmap = FreeImage_Allocate(4, 4, 24);
    CExifData data;
    FreeImage_SetDotsPerMeterX(bitmap, 11811);
    // With one axis unknown, the other one's resolution serves for both.
    FreeImage_SetDotsPerMeterY(bitmap, 0);
    data.ReadExif(bitmap);
    EXPECT_EQ(data.m_iResolutionX, 300);
    EXPECT_EQ(data.m_iResolutionY, 300);
    FreeImage_SetDotsPerMeterX(bitmap, 0);
    FreeImage_SetDotsPerMeterY(bitmap, 3937);
    data.ReadExif(bitmap);
    EXPECT_EQ(data.m_iResolutionX, 100);
    EXPECT_EQ(data.m_iResolutionY, 100);
    // Now both axes are 0. The previous read left 100 in the field, so the 300 expected next is a
    // fallback set by ReadExif and not a leftover.
    FreeImage_SetDotsPerMeterY(bitmap, 0);
    data.ReadExif(bitmap);
    EXPECT_EQ(data.m_iResolutionX, 300);
    EXPECT_TRUE(data.m_Tables.isEmpty()); // no metadata, no tables
    FreeImage_Unload(bitmap);
}

TEST_F(ExifTest, JpegMetadataFillsTablesAndFields)
{
    // The two dates differ on purpose, by a day and an hour, so a mix-up of the main and the EXIF
    // directory shows. The latitude's seconds, 2134/100, give the 21.34 of the text used in the
    // GPS rules above.
    const QByteArray exif = exifBlock(
        {ascii(0x010F, "<b>Cam&Co</b>"), ascii(0x0110, "Model X"), ascii(0x0132, "2012:02:29 12:00:00")},
        {rational(0x829A, {{1, 249}}), shortTag(0x8827, 400), rational(0x829D, {{28, 10}}),
         ascii(0x9003, "2012:02:28 11:00:00"), rational(0x920A, {{50, 1}})},
        {ascii(0x0001, "N"), rational(0x0002, {{48, 1}, {8, 1}, {2134, 100}}), ascii(0x0003, "E"),
         rational(0x0004, {{11, 1}, {34, 1}, {0, 1}})});
    // The umlaut takes a non-ASCII path through both saving and loading.
    const QString file = path(QStringLiteral("Aufnahme ü.jpg"));
    ASSERT_TRUE(saveJpeg(file, exif, 3937));

    CExifData data;
    EXPECT_TRUE(data.LoadExif(file));
    EXPECT_TRUE(data.m_bExifRead);
    EXPECT_EQ(data.m_strCameraMaker, QStringLiteral("<b>Cam&Co</b>"));
    EXPECT_EQ(data.m_strCameraModel, QStringLiteral("Model X"));
    // The field keeps the time as the file states it; the snapped 1/250 appears in the table
    // further down.
    EXPECT_EQ(data.m_strExposureTime, QStringLiteral("1/249 sec"));
    EXPECT_FLOAT_EQ(data.m_fExposureTime, 1.0f / 249.0f);
    EXPECT_EQ(data.m_iISO, 400);
    EXPECT_EQ(data.m_strFNumber, QStringLiteral("F2.8"));
    EXPECT_EQ(data.m_strDateTime, QStringLiteral("2012:02:29 12:00:00"));
    EXPECT_EQ(data.m_strDateTimeOriginal, QStringLiteral("2012:02:28 11:00:00"));
    EXPECT_FALSE(data.m_strFocalLength.isEmpty());
    EXPECT_EQ(data.m_strLatitudeRef, QStringLiteral("N"));
    EXPECT_EQ(data.FormatLatitude(), QStringLiteral("48.13926315"));
    EXPECT_EQ(data.m_strLongitudeRef, QStringLiteral("E"));
    EXPECT_EQ(data.m_iResolutionX, 100);

    EXPECT_EQ(data.m_Headings.value(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
    EXPECT_EQ(data.m_Headings.value(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
    EXPECT_EQ(data.m_Headings.value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
    EXPECT_FALSE(data.m_Headings.contains(FIMD_EXIF_MAKERNOTE));
    EXPECT_FALSE(data.m_Headings.contains(FIMD_IPTC));
    // No table may lack a heading, and no heading may stand without a table.
    EXPECT_EQ(data.m_Headings.keys(), data.m_Tables.keys());

    const QString advanced = data.m_Tables.value(FIMD_EXIF_EXIF);
    EXPECT_TRUE(advanced.startsWith(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")));
    EXPECT_TRUE(advanced.endsWith(QStringLiteral("</table>")));
    EXPECT_TRUE(advanced.contains(QStringLiteral("<TR><TD width=\"125\">ExposureTime</TD><TD width=\"200\">1/250 sec</TD>")));
    // Texts from the file reach the rich-text dock escaped.
    const QString main = data.m_Tables.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(main.contains(QStringLiteral("&lt;b&gt;Cam&amp;Co&lt;/b&gt;")));
    EXPECT_FALSE(main.contains(QStringLiteral("<b>")));

    // The capture time is read from an already loaded bitmap.
    FIBITMAP *bitmap = CImageFile::Load(FIF_JPEG, file, FIF_LOAD_NOPIXELS);
    ASSERT_NE(bitmap, nullptr);
    // The result matches the main directory's date, 2012:02:29 at noon, and not the original date
    // of the day before.
    data.ReadCaptureTime(bitmap);
    EXPECT_EQ(data.m_iCaptureTime, 11747LL * 86400 + 43200);
    FreeImage_Unload(bitmap);
}

TEST_F(ExifTest, FilesWithoutReadableMetadataLeaveEmptyMapsAndSetTheFlag)
{
    ASSERT_TRUE(saveJpeg(path(QStringLiteral("plain.jpg")), QByteArray(), 3937));
    {
        // The enclosing braces close the file, so its text is on disk before LoadExif opens it.
        QFile text(path(QStringLiteral("notes.jpg")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no picture here");
    }
    FIBITMAP *bmp = FreeImage_Allocate(4, 4, 24);
    ASSERT_TRUE(CImageFile::Save(FIF_BMP, bmp, path(QStringLiteral("picture.bmp")), 0));
    FreeImage_Unload(bmp);

    struct SCase
    {
        const char *name;
        bool read;
        int resolution;
    };
    // A JPEG without EXIF still counts as read, for its resolution. The flag m_bExifRead is set in
    // the failing cases too, so it tells that reading was tried, not that it worked.
    const SCase cases[] = {
        {"plain.jpg", true, 100},
        {"notes.jpg", false, 0},
        {"picture.bmp", false, 0}, // a format the program takes no metadata from
        {"missing.jpg", false, 0},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        CExifData data;
        EXPECT_EQ(data.LoadExif(path(QString::fromLatin1(c.name))), c.read);
        EXPECT_TRUE(data.m_bExifRead);
        EXPECT_TRUE(data.m_Tables.isEmpty());
        EXPECT_TRUE(data.m_Headings.isEmpty());
        EXPECT_EQ(data.m_iResolutionX, c.resolution);
        EXPECT_EQ(data.m_iISO, -1);
        EXPECT_EQ(data.m_iCaptureTime, -1);
    }
    FIBITMAP *untagged = FreeImage_Allocate(4, 4, 24);
    CExifData data;
    // Any value other than -1 will do: it shows that a bitmap without a date resets the field.
    data.m_iCaptureTime = 5;
    data.ReadCaptureTime(untagged);
    EXPECT_EQ(data.m_iCaptureTime, -1);
    FreeImage_Unload(untagged);
}

// A camera RAW file whose embedded preview names no camera: the camera comes
// from the file's own first directory.
TEST_F(ExifTest, RawFilesNameTheirCameraFromTheirOwnTags)
{
    TestSupport::SDngScene scene;
    scene.make = "Verdane";
    scene.model = "Synthetic RGGB";
    const QString dng = path(QStringLiteral("aufnahme.dng"));
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, scene));
    // Without this format the RAW handling would not be what the checks below exercise.
    ASSERT_EQ(CImageFile::ReadableFormat(dng), FIF_RAW);
    CExifData data;
    ASSERT_TRUE(data.LoadExif(dng));
    EXPECT_EQ(data.m_strCameraMaker, QStringLiteral("Verdane"));
    EXPECT_EQ(data.m_strCameraModel, QStringLiteral("Synthetic RGGB"));
    EXPECT_TRUE(data.m_Tables.value(FIMD_EXIF_MAIN).contains(QStringLiteral(">Synthetic RGGB<")));

    // Every header a TIFF-based RAW format uses; the camera's names go in
    // only where the preview brought none of its own.
    auto rawFile = [](const QByteArray &head, bool big) {
        auto u16 = [big](quint16 v) {
            char b[2];
            big ? qToBigEndian(v, b) : qToLittleEndian(v, b);
            return QByteArray(b, 2);
        };
        auto u32 = [big](quint32 v) {
            char b[4];
            big ? qToBigEndian(v, b) : qToLittleEndian(v, b);
            return QByteArray(b, 4);
        };
        // The lengths count one terminating NUL each: 10 + 1 and 8 + 1.
        const QByteArray make("Kamerawerk\0", 11), model("K-1 Mark\0", 9);
        // Header, entry count, two entries and the closing link: 8 + 2 + 24 + 4 = 38. The maker's
        // text lies there and the model's follows at 38 + 11 = 49.
        const quint32 values = 8 + 2 + 2 * 12 + 4;
        return head + u32(8) + u16(2) + u16(0x010f) + u16(2) + u32(quint32(make.size())) + u32(values) +
               u16(0x0110) + u16(2) + u32(quint32(model.size())) + u32(values + quint32(make.size())) + u32(0) +
               make + model;
    };
    struct SCase {
        const char *name;
        QByteArray head;
        bool big;
        bool names;
    };
    // Apart from byte order, everything after the first four bytes is the same in each case, so
    // those bytes alone decide whether the names are found. The flag big must agree with the mark
    // in head.
    const SCase cases[] = {
        {"DNG, NEF, CR2, ARW", QByteArray("II*\0", 4), false, true},
        {"big-endian TIFF", QByteArray("MM\0*", 4), true, true},
        {"ORF", QByteArray("IIRO", 4), false, true},
        {"ORF, second kind", QByteArray("IIRS", 4), false, true},
        {"big-endian ORF", QByteArray("MMOR", 4), true, true},
        {"RW2", QByteArray("IIU\0", 4), false, true},
        {"no TIFF structure", QByteArray("FUJI", 4), false, false},
        {"unknown variant", QByteArray("IIXY", 4), false, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("kamera.raw"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(rawFile(c.head, c.big));
        // Closing flushes the buffered bytes; TakeRawCameraExif opens the file by its path.
        out.close();
        // A new bitmap per case, so names taken in one cannot satisfy the next.
        FIBITMAP *preview = FreeImage_Allocate(4, 4, 24);
        TakeRawCameraExif(file, preview);
        CExifData names;
        names.ReadExif(preview);
        EXPECT_EQ(names.m_strCameraMaker, c.names ? QStringLiteral("Kamerawerk") : QString());
        EXPECT_EQ(names.m_strCameraModel, c.names ? QStringLiteral("K-1 Mark") : QString());
        FreeImage_Unload(preview);
    }
    FIBITMAP *preview = FreeImage_Allocate(4, 4, 24);
    // The choice is made tag by tag: the preview keeps its own maker, and the model it lacks is
    // still filled in from the file.
    SetTextTag(FIMD_EXIF_MAIN, preview, "Make", QStringLiteral("Vorschau"));
    TakeRawCameraExif(dng, preview);
    CExifData names;
    names.ReadExif(preview);
    EXPECT_EQ(names.m_strCameraMaker, QStringLiteral("Vorschau"));
    EXPECT_EQ(names.m_strCameraModel, QStringLiteral("Synthetic RGGB"));
    FreeImage_Unload(preview);
}

} // namespace exiftest
} // namespace
