// What a saved file says of its picture: the orientation of the pixels it
// holds, the IPTC text in the character set it declares and in the source's
// order, a camera RAW file's recording data and the source's GPS position.
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CSaveMetadata.h"

#include "model/CExifData.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "imageio/MP_imageguard.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/SyntheticDng.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {
namespace savetruthtest {

using namespace exporttest;

// The library's JPEG 2000 writer needs 32 pixels a side.
constexpr int kW = 64, kH = 32, kMark = 8;

// A dark picture whose stored top-left corner (kMark pixels a side) is red.
FIBITMAP *markedBitmap()
{
    // The caller owns the returned bitmap and has to unload it.
    FIBITMAP *b = FreeImage_Allocate(kW, kH, 24);
    for (int y = 0; y < kH; ++y) {
        // FreeImage counts scanlines from the bottom, so the picture's top row 0 is scanline 31.
        // Without the flip the red square would land in the bottom-left corner.
        BYTE *line = FreeImage_GetScanLine(b, kH - 1 - y);
        for (int x = 0; x < kW; ++x) {
            const bool mark = x < kMark && y < kMark;
            // 230 against 40 leaves a wide margin around the limits in markedCorner (160 and 100),
            // so small JPEG losses do not change the answer.
            line[x * 3 + FI_RGBA_RED] = mark ? 230 : 40;
            line[x * 3 + FI_RGBA_GREEN] = 40;
            line[x * 3 + FI_RGBA_BLUE] = 40;
        }
    }
    return b;
}

// The first four values follow the order of the probe points in markedCorner, which casts its loop
// index to this type. Reordering one means reordering the other.
enum ECorner { eTopLeft, eTopRight, eBottomLeft, eBottomRight, eNoCorner };

// The one red corner of a picture (8 or 16 bits a channel).
ECorner markedCorner(FIBITMAP *b)
{
    // A null bitmap counts as having no marked corner, so a failed load or rotation shows up as a
    // failed comparison instead of a crash.
    if (!b)
        return eNoCorner;
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    // Brings 16-bit channels down to the 0 to 255 range: 65535 / 257 = 255.
    const double scale = FreeImage_GetImageType(b) == FIT_BITMAP ? 1.0 : 1.0 / 257.0;
    // The probes sit one pixel inside the edges, well within the 8-pixel mark. For 64 x 32 they
    // are x = 1 or 62 and y = 1 or 30.
    const int xs[4] = {1, w - 2, 1, w - 2}, ys[4] = {1, 1, h - 2, h - 2};
    ECorner found = eNoCorner;
    for (int c = 0; c < 4; ++c) {
        double px[3];
        pixelAt(b, xs[c], ys[c], px);
        // Green has to be low as well, so a white or light grey corner does not pass for red.
        if (px[0] * scale > 160 && px[1] * scale < 100) {
            // A second red corner makes the answer ambiguous. A picture that is red all over
            // therefore gives eNoCorner and not eTopLeft.
            if (found != eNoCorner)
                return eNoCorner;
            found = ECorner(c);
        }
    }
    return found;
}

// Where a viewer that honours the tag shows the stored top-left corner.
ECorner shownCorner(int orientation)
{
    // Example: tag 6 asks for a quarter turn clockwise, which carries the stored top-left corner
    // to the top right. Tag 5 mirrors across the diagonal that runs through that corner, so it
    // stays where it is.
    switch (orientation) {
    case 2: return eTopRight;    // mirrored left to right
    case 3: return eBottomRight;
    case 4: return eBottomLeft;  // mirrored top to bottom
    case 6: return eTopRight;
    case 7: return eBottomRight; // mirrored across the other diagonal
    case 8: return eBottomLeft;
    default: return eTopLeft;    // 1, and 5 (mirrored across the diagonal)
    }
}

QByteArray xmpWithOrientation(int orientation)
{
    // The orientation is written as an attribute, in the same spelling the orientation test later
    // searches for in the saved packet. The result has no closing NUL; writeOrientedJpeg adds one.
    return QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                          "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                          "xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" tiff:Orientation=\"%1\"/></rdf:RDF>"
                          "</x:xmpmeta>")
        .arg(orientation)
        .toUtf8();
}

void setTag(FIBITMAP *b, FREE_IMAGE_MDMODEL model, const char *key, FREE_IMAGE_MDTYPE type, const QByteArray &value)
{
    // Count equals length here, which holds only for types of one byte per element, such as
    // FIDT_BYTE and FIDT_ASCII. Type, length and count must be set before the value, because
    // FreeImage checks them against each other and copies that many bytes.
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagLength(tag, DWORD(value.size()));
    FreeImage_SetTagCount(tag, DWORD(value.size()));
    FreeImage_SetTagValue(tag, value.constData());
    FreeImage_SetMetadata(model, b, key, tag);
    // FreeImage_SetMetadata stores a clone, so the tag made here still has to be deleted.
    FreeImage_DeleteTag(tag);
}

// A camera JPEG of the marked picture tagged with the orientation in its
// EXIF and its XMP; near lossless, so that the corner stays red.
bool writeOrientedJpeg(const QString &path, int orientation)
{
    FIBITMAP *b = markedBitmap();
    // EXIF and XMP carry the same orientation, so a save that corrects only one of them is
    // noticed.
    setTag(b, FIMD_EXIF_RAW, "ExifRaw", FIDT_BYTE,
           exifSegment({asciiEntry(0x010f, "Canon"), shortEntry(0x0112, quint16(orientation))},
                       {rationalEntry(0x829a, 1, 80)}));
    setTag(b, FIMD_XMP, "XMLPacket", FIDT_ASCII, xmpWithOrientation(orientation) + '\0');
    // 4:4:4 keeps the colour channels at full resolution; subsampling would blur the red of the
    // small mark into its dark surroundings.
    const bool ok = FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(),
                                   JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444);
    FreeImage_Unload(b);
    return ok;
}

// A plain little-endian TIFF of the marked picture (8-bit RGB, one strip),
// with the orientation tag when it is not 0 and the IPTC block when there
// is one.
bool writeTiff(const QString &path, int orientation, const QByteArray &iptc = QByteArray())
{
    // TIFF wants directory entries in ascending tag order. The value of entry 273 is only a
    // placeholder until the loop below writes the position of the pixels into it.
    std::vector<SExifEntry> entries = {
        shortEntry(256, kW), shortEntry(257, kH), {258, 3, 3, le16(8) + le16(8) + le16(8)}, shortEntry(259, 1),
        shortEntry(262, 2), {273, 4, 1, le32(0)}, shortEntry(277, 3), shortEntry(278, kH),
        {279, 4, 1, le32(kW * kH * 3)}, shortEntry(284, 1)};
    // Index 6 lies between 273 (index 5) and 277, which keeps the tags ascending. The IPTC entry
    // 33723 is the highest tag and can simply go to the end.
    if (orientation)
        entries.insert(entries.begin() + 6, shortEntry(274, quint16(orientation)));
    if (!iptc.isEmpty())
        entries.push_back({33723, 7, quint32(iptc.size()), iptc});
    // The strip is filled top row first with three bytes a pixel, 64 * 32 * 3 = 6144 in all, which
    // matches the length given in entry 279.
    QByteArray pixels;
    FIBITMAP *b = markedBitmap();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double px[3];
            pixelAt(b, x, y, px);
            pixels.append(char(px[0])).append(char(px[1])).append(char(px[2]));
        }
    FreeImage_Unload(b);
    // Header, pixels, then the directory and its values.
    const quint32 dirAt = 8 + quint32(pixels.size());
    QByteArray dir = le16(quint16(entries.size())), data;
    // A directory takes 2 bytes for its entry count, 12 for each entry and 4 for the offset of the
    // next one. With ten entries: dirAt = 8 + 6144 = 6152, and the values start at 6152 + 2 + 120
    // + 4 = 6278.
    const quint32 dataAt = dirAt + 2 + quint32(entries.size()) * 12 + 4;
    for (SExifEntry &e : entries) {
        // The pixels follow directly on the 8-byte header.
        if (e.tag == 273)
            e.value = le32(8);
        dir += le16(e.tag) + le16(e.type) + le32(e.count);
        // A value of up to four bytes is stored in the entry itself, left-aligned and filled with
        // zeros. A longer one goes to the data area and the entry holds its file offset: the six
        // bytes of tag 258 come first and land at 6278.
        if (e.value.size() <= 4) {
            dir += e.value.leftJustified(4, '\0');
        } else {
            dir += le32(dataAt + quint32(data.size()));
            data += e.value;
            // Padding keeps the next value on an even offset. The entry's count was written before
            // and does not include the extra byte.
            if (data.size() % 2)
                data += '\0';
        }
    }
    // A next-directory offset of 0 ends the chain.
    dir += le32(0);
    QFile f(path);
    // The length is given because the header literal contains a NUL, where a plain C string would
    // end.
    const QByteArray bytes = QByteArray("II*\0", 4) + le32(dirAt) + pixels + dir + data;
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The program's picture of a loaded bitmap: RGB48, rows top first.
std::vector<std::uint16_t> rgb48Of(FIBITMAP *b)
{
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    std::vector<std::uint16_t> out(std::size_t(w) * h * 3);
    // 8-bit values are widened by 257 so that 255 becomes the full 65535; 16-bit values are taken
    // as they are.
    const double scale = FreeImage_GetImageType(b) == FIT_BITMAP ? 257.0 : 1.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double px[3];
            pixelAt(b, x, y, px);
            for (int c = 0; c < 3; ++c)
                out[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(px[c] * scale);
        }
    return out;
}

int savedOrientation(const QString &file)
{
    // This reads only what CImageFile::ExifOrientation reports; the XMP packet is compared
    // separately through savedXmp.
    FIBITMAP *b = LoadMetadataSource(file);
    const int orientation = CImageFile::ExifOrientation(b);
    if (b)
        FreeImage_Unload(b);
    return orientation;
}

QByteArray savedXmp(const QString &file)
{
    FIBITMAP *b = LoadMetadataSource(file);
    FITAG *tag = nullptr;
    QByteArray packet;
    // The text is copied up to its first NUL while the bitmap, which owns the tag, is still
    // loaded. A file without a packet gives an empty array, which then fails the caller's search.
    if (b && FreeImage_GetMetadata(FIMD_XMP, b, "XMLPacket", &tag) && tag)
        packet = QByteArray(static_cast<const char *>(FreeImage_GetTagValue(tag)));
    if (b)
        FreeImage_Unload(b);
    return packet;
}

// Gives each test its own folder and saver. saveLoaded loads and turns a source, then hands its
// pixels to saveWith, the one place that calls the saver; tests with a ready picture call saveWith
// directly. The rotation switch is static in CImageFile and outlives a test, so SetUp remembers it
// and TearDown puts it back.
class SaveTruth : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        SetSaveOptionsReader({});
        ASSERT_TRUE(dir.isValid());
        saver.SetReporter(&reporter);
        autoRotate = CImageFile::AutoRotate();
    }
    void TearDown() override { CImageFile::SetAutoRotate(autoRotate); }

    // The picture as the program loads it, saved with the file as its
    // metadata source.
    QString saveLoaded(const QString &source, const QString &name)
    {
        FIBITMAP *b = CImageFile::ApplyExifOrientation(CImageFile::LoadImageToFiBitmap(source, nullptr));
        // ASSERT_NE would need a function returning void. The helper records the failure and
        // returns an empty name instead.
        EXPECT_NE(b, nullptr);
        if (!b)
            return QString();
        const std::vector<std::uint16_t> picture = rgb48Of(b);
        // The size is read after the turn, because a quarter turn makes 64 x 32 into 32 x 64 and
        // the saver has to be told the turned size.
        const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
        FreeImage_Unload(b);
        return saveWith(picture, w, h, source, name);
    }
    QString saveWith(const std::vector<std::uint16_t> &picture, int w, int h, const QString &source,
                     const QString &name)
    {
        const QString target = dir.filePath(name);
        EXPECT_EQ(saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, w, h, source, nullptr),
                  ESaveResult::eSaved);
        // Callers have to open this returned name, not the one they asked for, since SaveFileName
        // decides the final one.
        return SaveFileName(target);
    }

    QTemporaryDir dir;
    CResultSaver saver;
    CRecordingReporter reporter;
    bool autoRotate = false;
};

// A photo the load turned upright is saved upright and says so (EXIF and
// XMP): every viewer shows it as the program showed it. One the load left
// as it is keeps its tag, and a viewer turns it as it turns the source.
TEST_F(SaveTruth, EverySavedFileSaysTheOrientationOfThePixelsItHolds)
{
    // A savedTag of 1 means the pixels were turned before saving; otherwise the source's own tag
    // is expected back. The expected size and corner below are derived from this one field.
    struct SCase {
        bool jpeg;      // else a TIFF source
        int orientation;
        bool autoRotate;
        int savedTag;   // what the saved files say
    } cases[] = {
        {true, 6, true, 1},  {true, 3, true, 1},  {true, 8, true, 1},
        {true, 6, false, 1}, // a JPEG is turned by its load flags whatever the switch says
        {true, 2, true, 1},  {true, 7, true, 1}, // mirrored ones too
        {false, 6, false, 6},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.jpeg ? "JPEG" : "TIFF") << " tagged " << c.orientation
                                        << (c.autoRotate ? ", automatic rotation" : ""));
        CImageFile::SetAutoRotate(c.autoRotate);
        // Each case overwrites the sources and results of the one before, so the tag is always
        // read from the file just written.
        const QString source = dir.filePath(c.jpeg ? QStringLiteral("camera.jpg") : QStringLiteral("camera.tif"));
        ASSERT_TRUE(c.jpeg ? writeOrientedJpeg(source, c.orientation) : writeTiff(source, c.orientation));
        for (const char *ending : {".jpg", ".tiff", ".png", ".jp2"}) {
            SCOPED_TRACE(ending);
            const QString file = saveLoaded(source, QStringLiteral("out") + QLatin1String(ending));
            EXPECT_EQ(savedOrientation(file), c.savedTag);
            // The stored pixels, and those a viewer shows after the tag's turn.
            const int fif = CImageFile::ReadableFormat(file);
            // Flags of 0 load the pixels as they are stored, without the turn FreeImage applies to
            // a JPEG on request.
            FIBITMAP *stored = CImageFile::Load(fif, file, 0);
            ASSERT_NE(stored, nullptr);
            const bool turned = c.savedTag == 1;
            // Orientations 5 to 8 swap width and height. A turned 6 is 32 wide, a turned 3 stays
            // 64, and the TIFF that keeps its tag 6 stays 64 too.
            EXPECT_EQ(FreeImage_GetWidth(stored), unsigned(turned && c.orientation >= 5 ? kH : kW));
            EXPECT_EQ(markedCorner(stored), turned ? shownCorner(c.orientation) : eTopLeft);
            // A plain rotation is enough here: the mirrored cases 2 and 7 are expected back with
            // tag 1, and only the TIFF row keeps a tag that asks for a turn. The result is a new
            // bitmap, so both are unloaded.
            FIBITMAP *shown = FreeImage_Rotate(stored, CImageFile::OrientationAngle(savedOrientation(file)), nullptr);
            EXPECT_EQ(markedCorner(shown), shownCorner(c.orientation));
            FreeImage_Unload(shown);
            FreeImage_Unload(stored);
            // The program's own reader turns a JPEG by its tag: it shows the
            // corner where a viewer shows it.
            if (fif == FIF_JPEG) {
                FIBITMAP *reread = CImageFile::LoadImageToFiBitmap(file, nullptr);
                EXPECT_EQ(markedCorner(reread), shownCorner(c.orientation));
                FreeImage_Unload(reread);
            }
            // Only the JPEG source carries an XMP packet, as writeTiff writes none. JPEG 2000
            // results are left out of this check.
            if (c.jpeg && fif != FIF_JP2) {
                const QByteArray xmp = savedXmp(file);
                EXPECT_TRUE(xmp.contains(QStringLiteral("tiff:Orientation=\"%1\"").arg(c.savedTag).toUtf8())) << xmp.constData();
            }
        }
    }
}

// --- IPTC ---------------------------------------------------------------------------------------------

struct SDataset {
    int record, number;
    QByteArray value;
};

QByteArray iptcBlock(const std::vector<SDataset> &datasets)
{
    // Each dataset is the marker 0x1c, record, number and a big-endian 16-bit length, then the
    // value. "Plant" as 2:25 becomes 1c 02 19 00 05 and its five letters. Values must stay below
    // 32768 bytes, because a set top length bit announces the extended form.
    QByteArray b;
    for (const SDataset &d : datasets)
        b.append('\x1c').append(char(d.record)).append(char(d.number)).append(char(d.value.size() >> 8))
            .append(char(d.value.size() & 0xff)).append(d.value);
    return b;
}

std::vector<SDataset> iptcDatasets(const QByteArray &b)
{
    std::vector<SDataset> out;
    // Stops at the first byte that is not a marker, which also ends the walk at padding, or when
    // fewer than five header bytes are left. A value cut short by the end of the block is returned
    // as far as it goes.
    for (int at = 0; at + 5 <= b.size() && b[at] == '\x1c';) {
        const int length = (uchar(b[at + 3]) << 8) | uchar(b[at + 4]);
        out.push_back({uchar(b[at + 1]), uchar(b[at + 2]), b.mid(at + 5, length)});
        at += 5 + length;
    }
    return out;
}

std::vector<QByteArray> valuesOf(const std::vector<SDataset> &datasets, int record, int number)
{
    // Repeated datasets stay separate and in file order, so comparing with an expected vector
    // checks number, order and bytes at once. A missing dataset gives an empty vector.
    std::vector<QByteArray> out;
    for (const SDataset &d : datasets)
        if (d.record == record && d.number == number)
            out.push_back(d.value);
    return out;
}

// A JPEG's Photoshop segment with the block as resource 0x0404, behind SOI.
QByteArray jpegWithBlock(const QByteArray &jpeg, const QByteArray &block)
{
    // Both literals contain NULs, so their lengths are spelled out. The two zeros after the
    // resource number are the empty, padded name; the four-byte big-endian block size follows.
    QByteArray body = QByteArray("Photoshop 3.0\0", 14) + QByteArray("8BIM\x04\x04\0\0", 8);
    body.append(char(block.size() >> 24)).append(char(block.size() >> 16)).append(char(block.size() >> 8))
        .append(char(block.size() & 0xff)).append(block);
    // Resources are padded to an even length, but the size written above leaves the pad byte out.
    // The 26 bytes in front of the block are even, so padding happens exactly when the block is
    // odd.
    if (body.size() % 2)
        body.append('\0');
    // A JPEG segment length counts its own two bytes but not the marker, and has to fit in 16
    // bits.
    const int length = body.size() + 2;
    return jpeg.left(2) + QByteArray("\xff\xed", 2) + char(length >> 8) + char(length & 0xff) + body + jpeg.mid(2);
}

// The block of a JPEG file's Photoshop segment.
QByteArray jpegBlock(const QByteArray &jpeg)
{
    // Walks the segments from behind SOI and stops at the start of scan (0xda), since compressed
    // data follows there and segment lengths no longer lead anywhere.
    for (int at = 2; at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff && uchar(jpeg[at + 1]) != 0xda;) {
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (uchar(jpeg[at + 1]) == 0xed && jpeg.mid(at + 4, 14) == QByteArray("Photoshop 3.0\0", 14)) {
            const int r = at + 4 + 14; // one resource with an empty name
            if (jpeg.mid(r, 6) == QByteArray("8BIM\x04\x04", 6)) {
                // Counted from the resource start, bytes 0 to 5 are signature and number, 6 and 7
                // the empty name, 8 to 11 the size, and the data begin at 12. The uchar casts keep
                // bytes above 0x7f from being sign-extended.
                const int size = (uchar(jpeg[r + 8]) << 24) | (uchar(jpeg[r + 9]) << 16) | (uchar(jpeg[r + 10]) << 8) |
                                 uchar(jpeg[r + 11]);
                return jpeg.mid(r + 12, size);
            }
        }
        // The length already includes its own two bytes, so only the two marker bytes are added.
        at += 2 + length;
    }
    return QByteArray();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The datasets of a saved JPEG's or TIFF's IPTC block.
std::vector<SDataset> savedIptc(const QString &file)
{
    // Everything that does not end in .jpg is read as a TIFF, so a test must not pass other
    // formats here.
    return iptcDatasets(file.endsWith(QLatin1String(".jpg")) ? jpegBlock(readAll(file)) : MP_readTiffIptcBlock(file));
}

// The value of dataset 1:90 that declares UTF-8: escape, percent sign, G.
const QByteArray kUtf8("\x1b%G", 3);

// IPTC text written by another program keeps its character set and its
// order: a declaration stays, UTF-8 text without one is declared, ASCII and
// Latin-1 text stays undeclared.
TEST_F(SaveTruth, SavedIptcDeclaresItsCharacterSetAndKeepsTheSourcesOrder)
{
    const QByteArray &esc = kUtf8;
    // first and second are both stored as dataset 2:25 and are deliberately not in alphabetical
    // order ("Pflanze" before "Grün"), so a save that sorts keywords fails. declared says whether
    // the source has dataset 1:90, declaredAfter whether the saved file must.
    struct SCase {
        const char *name;
        bool declared;
        QByteArray caption, first, second;
        bool declaredAfter;
    } cases[] = {
        {"UTF-8 declared", true, QStringLiteral("Äpfel für Müller").toUtf8(), "Pflanze", QStringLiteral("Grün").toUtf8(),
         true},
        {"ASCII", false, "Apples for Miller", "Plant", "Green", false},
        {"Latin-1", false, QStringLiteral("Äpfel für Müller").toLatin1(), "Pflanze", QStringLiteral("Grün").toLatin1(),
         false},
        {"UTF-8 undeclared", false, QStringLiteral("Äpfel für Müller").toUtf8(), "Pflanze",
         QStringLiteral("Grün").toUtf8(), true},
    };
    // One JPEG without metadata is made in memory, and each case splices its own block into it.
    FIBITMAP *plain = markedBitmap();
    FIMEMORY *memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, plain, memory, 90));
    BYTE *data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // The bytes are copied because the pointer belongs to the memory stream and ends with
    // FreeImage_CloseMemory.
    const QByteArray plainJpeg(reinterpret_cast<const char *>(data), int(size));
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(plain);
    const std::vector<std::uint16_t> picture = gradient(kW, kH);
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SDataset> datasets = {{1, 0, QByteArray("\0\4", 2)}};
        if (c.declared)
            datasets.push_back({1, 90, esc});
        datasets.push_back({2, 0, QByteArray("\0\4", 2)});
        datasets.push_back({2, 25, c.first});
        datasets.push_back({2, 25, c.second});
        datasets.push_back({2, 120, c.caption});
        const QByteArray block = iptcBlock(datasets);
        const QString jpeg = dir.filePath(QStringLiteral("iptc.jpg")), tiff = dir.filePath(QStringLiteral("iptc.tif"));
        {
            // The inner scope closes the file, so its bytes are on disk before the saver reads it
            // as a source.
            QFile f(jpeg);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(jpegWithBlock(plainJpeg, block));
        }
        ASSERT_TRUE(writeTiff(tiff, 0, block));
        for (const QString &source : {jpeg, tiff})
            for (const char *ending : {".jpg", ".tiff"}) {
                SCOPED_TRACE(testing::Message() << source.toStdString() << " saved as " << ending);
                const QString file = saveWith(picture, kW, kH, source, QStringLiteral("saved") + QLatin1String(ending));
                const std::vector<SDataset> back = savedIptc(file);
                // A lost block has to stop the test here, because an empty result would satisfy
                // the cases that expect no declaration.
                ASSERT_FALSE(back.empty());
                const std::vector<QByteArray> declaration = valuesOf(back, 1, 90);
                EXPECT_EQ(declaration, c.declaredAfter ? std::vector<QByteArray>{esc} : std::vector<QByteArray>{});
                // Compared as bytes, so converting is noticed: "ü" is the single byte fc in
                // Latin-1 and c3 bc in UTF-8.
                EXPECT_EQ(valuesOf(back, 2, 120), std::vector<QByteArray>{c.caption});
                EXPECT_EQ(valuesOf(back, 2, 25), (std::vector<QByteArray>{c.first, c.second}));
                // The program names itself, and record 1 stays in front.
                EXPECT_EQ(valuesOf(back, 2, 65), std::vector<QByteArray>{OriginatingProgramTag().toLatin1()});
                // Record numbers may repeat but not fall, so a dataset 1:90 added behind record 2
                // would fail.
                for (std::size_t i = 1; i < back.size(); ++i)
                    EXPECT_LE(back[i - 1].record, back[i].record);
            }
    }
}

// A project keeps what its pictures' files said: a save from it says what a
// save from the file says (upright, the IPTC block with its declaration
// and its order), with the file gone.
TEST_F(SaveTruth, AProjectsKeptMetadataSayWhatTheFileSaid)
{
    const QString source = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(writeOrientedJpeg(source, 6));
    const QByteArray block = iptcBlock({{1, 0, QByteArray("\0\4", 2)}, {1, 90, kUtf8}, {2, 25, "Pflanze"},
                                        {2, 25, QStringLiteral("Grün").toUtf8()}});
    {
        // The whole file is read before it is opened for writing, since Truncate empties it.
        const QByteArray jpeg = jpegWithBlock(readAll(source), block);
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(jpeg), jpeg.size());
    }
    FIBITMAP *metadata = LoadMetadataSource(source);
    ASSERT_NE(metadata, nullptr);
    CExposureSeries series;
    auto *e = new CExposure;
    e->m_strFilePath = source;
    // The carrier is made while the file still exists and is all that remains of its metadata
    // after the removal below.
    e->m_baMetadata = MakeMetadataCarrier(metadata);
    FreeImage_Unload(metadata);
    series.m_vecExposures.append(e);
    // With the source gone, the saved values can only come from what the series kept.
    ASSERT_TRUE(QFile::remove(source));
    saver.SetSeries(&series);
    const std::vector<std::uint16_t> picture = gradient(kH, kW); // upright: turned at its load
    for (const char *ending : {".jpg", ".tiff"}) {
        SCOPED_TRACE(ending);
        const QString file = saveWith(picture, kH, kW, source, QStringLiteral("project") + QLatin1String(ending));
        EXPECT_EQ(savedOrientation(file), 1);
        const std::vector<SDataset> back = savedIptc(file);
        EXPECT_EQ(valuesOf(back, 1, 90), std::vector<QByteArray>{kUtf8});
        EXPECT_EQ(valuesOf(back, 2, 25), (std::vector<QByteArray>{"Pflanze", QStringLiteral("Grün").toUtf8()}));
    }
    // The series is a local object and ends before the fixture's saver does, so the saver must not
    // keep pointing to it.
    saver.SetSeries(nullptr);
}

// --- a camera RAW file's recording data ------------------------------------------------------------

QString exifText(FIBITMAP *b, FREE_IMAGE_MDMODEL model, const char *key)
{
    FITAG *tag = nullptr;
    if (!b || !FreeImage_GetMetadata(model, b, key, &tag) || !tag)
        return QString();
    // The text is copied into the QString at once, as FreeImage_TagToString returns a buffer that
    // a later call reuses.
    return QString::fromLatin1(FreeImage_TagToString(model, tag));
}

// The values come from the synthetic scene and are read back in two ways, from the saved files and
// straight from the DNG. Both go through the same lambda, so they have to agree.
TEST_F(SaveTruth, ARawFileWithoutAPreviewGivesItsRecordingData)
{
    TestSupport::SDngScene scene;
    scene.make = "Canon";
    scene.model = "EOS Synthetic";
    scene.artist = "Jane Roe";
    scene.copyright = "(c) 2024 Jane Roe";
    scene.orientation = 6;
    scene.recordingData = true;
    const QString dng = dir.filePath(QStringLiteral("roh.dng"));
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, scene));
    const auto expectRecordingData = [](const CExifData &d) {
        EXPECT_EQ(d.m_strCameraMaker, QStringLiteral("Canon"));
        EXPECT_EQ(d.m_strExposureTime, QStringLiteral("1/125 sec"));
        EXPECT_NEAR(d.m_fExposureTime, 1.0f / 125.0f, 1e-6f);
        EXPECT_EQ(d.m_strFNumber, QStringLiteral("F5.6"));
        EXPECT_EQ(d.m_iISO, 400);
        EXPECT_EQ(d.m_strDateTimeOriginal, QLatin1String(TestSupport::kDngDateTimeOriginal));
        EXPECT_EQ(d.m_strFocalLength, QStringLiteral("50.0 mm"));
    };
    // Tag 6 is a quarter turn, so the upright picture passed to the saver is 32 wide and 64 high.
    const std::vector<std::uint16_t> picture = gradient(kH, kW);
    for (const char *ending : {".jpg", ".tiff"}) {
        SCOPED_TRACE(ending);
        const QString file = saveWith(picture, kH, kW, dng, QStringLiteral("raw") + QLatin1String(ending));
        FIBITMAP *b = LoadMetadataSource(file);
        ASSERT_NE(b, nullptr);
        CExifData d;
        d.ReadExif(b);
        expectRecordingData(d);
        EXPECT_EQ(exifText(b, FIMD_EXIF_MAIN, "Artist"), QStringLiteral("Jane Roe"));
        EXPECT_EQ(exifText(b, FIMD_EXIF_MAIN, "Copyright"), QStringLiteral("(c) 2024 Jane Roe"));
        // The development turned the picture upright.
        EXPECT_EQ(CImageFile::ExifOrientation(b), 1);
        FreeImage_Unload(b);
    }
    // What the RAW window's recording data show is read from the file itself.
    CExifData window;
    EXPECT_TRUE(window.LoadExif(dng));
    expectRecordingData(window);
}

// --- GPS ---------------------------------------------------------------------------------------------

TEST_F(SaveTruth, TheSourcesGpsDirectoryReachesEveryFormatWithExif)
{
    // The entries serve both as the block written into the source and as the expected result.
    // Rationals are numerator and denominator pairs: 1750 / 100 stands for 17.5 and must come back
    // unreduced, because the bytes are compared.
    const std::vector<SExifEntry> gps = {
        {0x0000, 1, 4, QByteArray("\2\3\0\0", 4)},
        asciiEntry(0x0001, "N"),
        {0x0002, 5, 3, le32(50) + le32(1) + le32(52) + le32(1) + le32(1750) + le32(100)},
        asciiEntry(0x0003, "E"),
        {0x0004, 5, 3, le32(4) + le32(1) + le32(41) + le32(1) + le32(4914) + le32(100)},
        {0x0005, 1, 1, QByteArray(1, '\0')},
        rationalEntry(0x0006, 1234, 10),
    };
    FIBITMAP *b = markedBitmap();
    setTag(b, FIMD_EXIF_RAW, "ExifRaw", FIDT_BYTE,
           exifSegment({asciiEntry(0x010f, "Phone"), asciiEntry(0x0110, "Phone 12")},
                       {rationalEntry(0x829a, 1, 120), asciiEntry(0x9003, "2024:06:01 10:11:12")}, gps));
    const QString source = dir.filePath(QStringLiteral("phone.jpg"));
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(source).constData(), 90));
    FreeImage_Unload(b);
    const std::vector<std::uint16_t> picture = gradient(kW, kH);
    for (const char *ending : {".jpg", ".tif", ".tiff", ".tif32", ".png", ".pn8", ".jp2"}) {
        SCOPED_TRACE(ending);
        FIBITMAP *saved = LoadMetadataSource(saveWith(picture, kW, kH, source, QStringLiteral("gps") + QLatin1String(ending)));
        ASSERT_NE(saved, nullptr);
        // An equal count rules out extra entries; the loop below then shows that each expected one
        // is there.
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_GPS, saved), unsigned(gps.size()));
        for (const SExifEntry &e : gps) {
            SCOPED_TRACE(e.tag);
            FITAG *found = nullptr;
            FITAG *tag = nullptr;
            FIMETADATA *search = FreeImage_FindFirstMetadata(FIMD_EXIF_GPS, saved, &tag);
            if (search) {
                // FreeImage_FindFirstMetadata has already delivered the first tag, so it is
                // examined before moving on. Testing found first stops the search at the match. An
                // empty directory gives a null search, and found stays null.
                do {
                    if (FreeImage_GetTagID(tag) == e.tag)
                        found = tag;
                } while (!found && FreeImage_FindNextMetadata(search, &tag));
                FreeImage_FindCloseMetadata(search);
            }
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(FreeImage_GetTagType(found), FREE_IMAGE_MDTYPE(e.type));
            EXPECT_EQ(FreeImage_GetTagCount(found), e.count);
            EXPECT_EQ(QByteArray(static_cast<const char *>(FreeImage_GetTagValue(found)), int(FreeImage_GetTagLength(found))),
                      e.value);
        }
        FreeImage_Unload(saved);
    }
}

} // namespace savetruthtest
} // namespace
