// Metadata blocks larger than one JPEG segment: an IPTC block continued over
// several Photoshop segments, and an XMP packet beyond one segment's room,
// read from their sources whole and saved whole in JPEG and TIFF results.
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CIptcBlock.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CSaveMetadata.h"
#include "model/export/CXmpPacket.h"
#include "model/export/CResultSaver.h"

#include "engine/settings/MP_limits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCryptographicHash>
#include <QXmlStreamReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
namespace largeblockstest {

using namespace exporttest;

constexpr int W = 40, H = 30;

// Only the low 16 bits are kept, so be32 can pass each half on: 0x00012345 gives the bytes 00 01
// 23 45.
QByteArray be16(quint32 v) { return QByteArray(1, char(v >> 8 & 0xff)) + char(v & 0xff); }
QByteArray be32(quint32 v) { return be16(v >> 16) + be16(v & 0xffff); }
QByteArray le16(quint32 v) { return QByteArray(1, char(v & 0xff)) + char(v >> 8 & 0xff); }
QByteArray le32(quint32 v) { return le16(v & 0xffff) + le16(v >> 16); }

// A value below 0x8000 bytes has a two-byte length. A longer one sets the top bit and gives the
// size of the length field instead: 40000 bytes are announced as 80 04 00 00 9C 40. The header is
// then 9 bytes long, not 5.
QByteArray dataset(int record, int number, const QByteArray &value)
{
    QByteArray d = QByteArray(1, '\x1c') + char(record) + char(number);
    if (value.size() < 0x8000)
        return d + be16(quint32(value.size())) + value;
    return d + be16(0x8004) + be32(quint32(value.size())) + value;
}

// The test's own reading of a block: (record, number, value) in order.
std::vector<std::pair<int, QByteArray>> datasetsOf(const QByteArray &block)
{
    std::vector<std::pair<int, QByteArray>> out;
    // The walk ends at the first byte that is no dataset marker, or when fewer than five bytes are
    // left for a header, so a padding zero behind the block ends it.
    for (qint64 at = 0; at + 5 <= block.size() && block[at] == '\x1c';) {
        qint64 length = (uchar(block[at + 3]) << 8) | uchar(block[at + 4]), data = at + 5;
        // With the top bit set, the low 15 bits count the length bytes that follow, and the value
        // starts behind these: 80 04 means four more bytes, so the value begins 9 bytes after the
        // marker's position.
        if (length & 0x8000) {
            const int n = int(length & 0x7fff);
            length = 0;
            for (int i = 0; i < n; ++i)
                length = length << 8 | uchar(block[data + i]);
            data += n;
        }
        out.push_back({uchar(block[at + 1]) << 8 | uchar(block[at + 2]), block.mid(data, length)});
        at = data + length;
    }
    return out;
}

std::vector<QByteArray> keywordsOf(const QByteArray &block)
{
    std::vector<QByteArray> out;
    for (const auto &[id, value] : datasetsOf(block))
        if (id == (2 << 8 | 25))
            out.push_back(value);
    return out;
}

// Gives the first caption; a block without one and an empty caption both come back empty.
QByteArray captionOf(const QByteArray &block)
{
    for (const auto &[id, value] : datasetsOf(block))
        if (id == (2 << 8 | 120))
            return value;
    return {};
}

// 1150 UTF-8 keywords (about 75 KB) behind the UTF-8 declaration.
std::vector<QByteArray> manyKeywords()
{
    // The four-digit number makes each keyword unique, so one lost, doubled or out of place shows
    // in the comparison. Each is 59 bytes of UTF-8, 64 with its dataset header, which makes 73600
    // for all 1150.
    std::vector<QByteArray> words;
    for (int i = 1; i <= 1150; ++i)
        words.push_back(QStringLiteral("Schlüsselwort %1 Bergsee Wolken Abendlicht über dem Tal")
                            .arg(i, 4, 10, QLatin1Char('0'))
                            .toUtf8());
    return words;
}

QByteArray keywordBlock(const std::vector<QByteArray> &words)
{
    // The UTF-8 declaration in 1:90 comes ahead of the text it applies to. The value of 2:0 begins
    // with a zero byte, so its length is given explicitly; as a plain literal it would end at
    // once.
    QByteArray block = dataset(1, 90, "\x1b%G") + dataset(2, 0, QByteArray("\0\4", 2));
    for (const QByteArray &w : words)
        block += dataset(2, 25, w);
    return block;
}

// A plain 96 x 64 JPEG written by the library.
QByteArray plainJpeg()
{
    // The acquired buffer belongs to the memory stream, so it is copied before the stream is
    // closed. Any failed step leaves the result empty.
    FIBITMAP *b = FreeImage_Allocate(96, 64, 24);
    FIMEMORY *m = FreeImage_OpenMemory();
    QByteArray out;
    BYTE *data = nullptr;
    DWORD size = 0;
    if (b && m && FreeImage_SaveToMemory(FIF_JPEG, b, m, 90) && FreeImage_AcquireMemory(m, &data, &size))
        out = QByteArray(reinterpret_cast<const char *>(data), int(size));
    if (m)
        FreeImage_CloseMemory(m);
    if (b)
        FreeImage_Unload(b);
    return out;
}

// The JPEG with the block as resource 0x0404 in Photoshop segments right
// behind its SOI, as Photoshop and exiftool write one larger than a
// segment: each segment filled, the resource going on in the next one's
// payload behind the signature.
QByteArray jpegWithPhotoshopBlock(const QByteArray &block)
{
    // The resource header has 12 bytes: signature 4, id 2, empty padded name 2, size 4. The size
    // is that of the block alone, without the padding byte that may be added next.
    QByteArray resource = QByteArray("8BIM\x04\x04\0\0", 8) + be32(quint32(block.size())) + block;
    if (resource.size() % 2)
        resource += '\0';
    // A segment's 16-bit length counts its own two bytes, so 65535 - 2 = 65533 are left for the
    // payload and 65519 of these for the resource. The keyword block makes a resource of 73628
    // bytes, hence two pieces of 65519 and 8109.
    QByteArray segments;
    const int room = 65533 - 14;
    for (int at = 0; at < resource.size(); at += room) {
        const QByteArray payload = QByteArray("Photoshop 3.0\0", 14) + resource.mid(at, room);
        segments += QByteArray("\xff\xed", 2) + be16(quint32(payload.size() + 2)) + payload;
    }
    const QByteArray jpeg = plainJpeg();
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// A 96 x 64 RGB TIFF of 16 bits per sample with the block as its IPTC entry
// or the packet as its XMP entry.
QByteArray tiff16With(quint32 tag, const QByteArray &block)
{
    // Offsets are worked out before anything is written, so the parts must be appended in exactly
    // this order: the directory at 8, the sample sizes at 146, the pixels at 152 and the block at
    // 37016.
    const quint32 w = 96, h = 64, pixelBytes = w * h * 6;
    // Must match the number of entries written below, ten fixed ones and one for the block; the
    // offsets of all data behind the directory depend on it.
    const int entries = 11;
    const quint32 dirAt = 8, dataAt = dirAt + 2 + entries * 12 + 4;
    const quint32 bitsAt = dataAt, pixelsAt = bitsAt + 6, blockAt = pixelsAt + pixelBytes;
    QByteArray f = QByteArray("II*\0", 4) + le32(dirAt) + le16(entries);
    // A single 16-bit value sits in the first two bytes of the four-byte field; everything else is
    // written as a 32-bit number or offset.
    auto entry = [&f](quint32 tag, quint32 type, quint32 count, quint32 value) {
        f += le16(tag) + le16(type) + le32(count) + (type == 3 && count == 1 ? le16(value) + le16(0) : le32(value));
    };
    entry(256, 4, 1, w);
    entry(257, 4, 1, h);
    // Three 16-bit numbers do not fit into four bytes, so the entry holds the offset to them.
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, 1, pixelsAt);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, h);
    entry(279, 4, 1, pixelBytes);
    entry(284, 3, 1, 1);
    // Both tags are higher than 284, so either entry keeps the directory in ascending order, as
    // TIFF demands.
    if (tag == 700)
        entry(700, 1, quint32(block.size()), blockAt);
    else
        entry(33723, 7, quint32(block.size()), blockAt);
    f += le32(0);
    f += le16(16) + le16(16) + le16(16);
    QByteArray pixels(int(pixelBytes), '\0');
    for (quint32 i = 0; i < pixelBytes; ++i)
        pixels[i] = char((i * 37) & 0xff);
    return f + pixels + block;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// exiftool's reading of a file's tags as JSON (one object), or nothing.
QJsonObject exiftoolRead(const QString &exiftool, const QString &file, const QStringList &tags)
{
    QProcess p;
    QStringList args{QStringLiteral("-j"), QStringLiteral("-m"), QStringLiteral("-charset"),
                     QStringLiteral("iptc=UTF8")};
    args += tags;
    args << file;
    p.start(exiftool, args);
    // A program that cannot be started and one that takes more than two minutes both end here with
    // an empty object, and the caller's comparison with the expected text then fails.
    if (!p.waitForFinished(120000))
        return {};
    const QJsonArray all = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}


// --- XMP ------------------------------------------------------------------------------

const char kRdfNs[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

// Every property value of a packet's descriptions: "namespace name/.../name
// = text" for each leaf element and each attribute property, sorted; the
// note naming an extension is no property of the picture.
QStringList propertiesOf(const QByteArray &packet)
{
    // A property keeps its form: an attribute is listed by its name alone, an element with the
    // path from its Description in front, so the same property written the other way counts as
    // different.
    QStringList out;
    QXmlStreamReader xml(QString::fromUtf8(packet));
    QStringList path;
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            path << xml.namespaceUri().toString() + QLatin1Char(' ') + xml.name().toString();
            // Clearing here drops what a parent held before its child, so the text at an end tag
            // is only what came since the last tag.
            text.clear();
            // Attributes are taken from a Description only, and rdf:about is skipped through its
            // namespace. Attributes elsewhere, such as xml:lang, are not compared.
            if (xml.namespaceUri() == QLatin1String(kRdfNs) && xml.name() == QLatin1String("Description"))
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.namespaceUri() != QLatin1String(kRdfNs) && a.name() != QLatin1String("HasExtendedXMP"))
                        out << a.namespaceUri().toString() + QLatin1Char(' ') + a.name().toString() +
                                   QStringLiteral(" = ") + a.value().toString();
            break;
        }
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            // The first two path parts, xmpmeta and RDF, are cut off, so a title reads as
            // Description/title/Alt/li, each name behind its namespace.
            if (!text.trimmed().isEmpty() && !path.last().endsWith(QLatin1String(" HasExtendedXMP")))
                out << path.mid(2).join(QLatin1Char('/')) + QStringLiteral(" = ") + text;
            text.clear();
            path.removeLast();
            break;
        default:
            break;
        }
    }
    // A packet that is not well formed fails the running test here, yet what was read so far is
    // still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Sorting makes the order of descriptions and attributes irrelevant; the order of list items
    // is then not compared either.
    out.sort();
    return out;
}

// Whether two lists of properties agree; the first difference, cut short, when not.
testing::AssertionResult sameProperties(const QStringList &got, const QStringList &want)
{
    // Runs to the end of the longer list: value() gives an empty string past the end, which no
    // property equals since each contains an equals sign. So a missing entry is reported as well.
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString a = got.value(i), b = want.value(i);
        if (a != b)
            return testing::AssertionFailure() << "property " << i << " of " << want.size() << ": got \""
                                               << a.left(160).toStdString() << "\", want \""
                                               << b.left(160).toStdString() << "\"";
    }
    return testing::AssertionSuccess();
}

// A description of about 74 KB, as a Photoshop document history makes one.
QString longDescription()
{
    // The limit counts characters; the umlauts make the UTF-8 form longer. The text is the same at
    // each call, so tests can call this again for the value to expect.
    QString text;
    for (int i = 0; text.size() < 74000; ++i)
        text += QStringLiteral("Schritt %1: Tonwerte über dem See angepasst, Wolken abgedunkelt. ").arg(i);
    return text;
}

QByteArray packetOf(const QString &descriptions)
{
    // The placeholder is filled before the descriptions are joined on, so percent signs within
    // them stay untouched.
    return (QStringLiteral("<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"%1\">")
                .arg(QLatin1String(kRdfNs)) +
            descriptions + QStringLiteral("</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>"))
        .toUtf8();
}

QString titleAndRating()
{
    // Holds four properties: the rating as an attribute, the title and two subjects as elements,
    // so both branches of propertiesOf are used. The closing tag must stay last, for some callers
    // cut it off to add another property.
    return QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                          "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"4\">"
                          "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Blick auf den See</rdf:li></rdf:Alt></dc:title>"
                          "<dc:subject><rdf:Bag><rdf:li>See</rdf:li><rdf:li>Wolken</rdf:li></rdf:Bag></dc:subject>"
                          "</rdf:Description>");
}

QString descriptionProperty()
{
    return QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:description>")
        .arg(longDescription());
}

// The XMP APP1 segments of a JPEG: their payloads in order.
std::vector<QByteArray> xmpSegmentsOf(const QByteArray &jpeg)
{
    std::vector<QByteArray> out;
    // Starts behind the two SOI bytes and ends at the scan marker 0xda, as the picture data behind
    // it has no segment lengths to step by.
    for (qint64 at = 2; at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff;) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xda)
            break;
        // The length includes its own two bytes but not the marker, so the payload is length - 2
        // and the next segment is length + 2 further on.
        const qint64 length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        const QByteArray payload = jpeg.mid(at + 4, length - 2);
        // Exif data uses the same marker; the prefix shared by both XMP headers tells them apart.
        if (marker == 0xe1 && payload.startsWith("http://ns.adobe.com/"))
            out.push_back(payload);
        at += 2 + length;
    }
    return out;
}

// exiftool's complaints about a file ("-validate") that name one of the
// words, or a note that it did not run.
QStringList exiftoolWarnings(const QString &exiftool, const QString &file, const QStringList &words)
{
    QProcess p;
    p.start(exiftool, {QStringLiteral("-m"), QStringLiteral("-validate"), QStringLiteral("-warning"),
                       QStringLiteral("-error"), QStringLiteral("-a"), QStringLiteral("-G1"), file});
    // The note makes the list non-empty, so a run that did not finish cannot pass for one without
    // complaints.
    if (!p.waitForFinished(120000))
        return {QStringLiteral("exiftool did not finish")};
    QStringList out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        for (const QString &word : words)
            if (line.contains(word, Qt::CaseInsensitive)) {
                out << line;
                break;
            }
    return out;
}

class LargeMetadataBlocks : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        ASSERT_TRUE(dir.isValid());
        picture = gradient(W, H);
        saver.SetReporter(&reporter);
        // Empty when the tool is not installed; the tests then leave out its readings and print a
        // note.
        exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QString save(const QString &name, const QString &metadataSource)
    {
        const QString target = path(name);
        EXPECT_EQ(saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, W, H, metadataSource,
                                            nullptr),
                  ESaveResult::eSaved);
        // The name to read back is what SaveFileName makes of the target, so callers use the
        // returned path and not the one they asked for.
        return SaveFileName(target);
    }
    // The saved file's IPTC block as the program reads it back.
    static QByteArray savedBlock(const QString &file)
    {
        return ReadSourceIptcBlock(file, file.endsWith(QLatin1String(".jpg")) ? FIF_JPEG : FIF_TIFF);
    }

    QTemporaryDir dir;
    std::vector<std::uint16_t> picture;
    // Declared before the saver, which is given its address: members are destroyed in reverse
    // order, so the reporter outlives the saver.
    CRecordingReporter reporter;
    CResultSaver saver;
    QString exiftool;
};

// 1150 keywords continued over two Photoshop segments of a JPEG, and the
// same block in a 16-bit TIFF: each saved as JPEG and as TIFF keeps every
// keyword, in order.
TEST_F(LargeMetadataBlocks, IptcOverTwoSegmentsKeepsEveryKeywordInOrder)
{
    const std::vector<QByteArray> words = manyKeywords();
    const QByteArray block = keywordBlock(words);
    ASSERT_GT(block.size(), 70000);
    ASSERT_TRUE(writeFile(path(QStringLiteral("keywords.jpg")), jpegWithPhotoshopBlock(block)));
    ASSERT_TRUE(writeFile(path(QStringLiteral("keywords16.tif")), tiff16With(33723, block)));
    for (const QString &source : {QStringLiteral("keywords.jpg"), QStringLiteral("keywords16.tif")}) {
        // The comparison is done inside the argument, so a mismatch prints true or false and not
        // 70 KB of bytes. Checking the source first shows whether a later loss arose in reading or
        // in saving.
        EXPECT_TRUE(ReadSourceIptcBlock(path(source), source.endsWith(QLatin1String(".jpg")) ? FIF_JPEG : FIF_TIFF) ==
                    block)
            << "the source's block read whole: " << source.toStdString();
        for (const QString &target : {QStringLiteral("out.jpg"), QStringLiteral("out.tif")}) {
            SCOPED_TRACE((source + QStringLiteral(" -> ") + target).toStdString());
            const QString saved = save(target, path(source));
            const std::vector<QByteArray> back = keywordsOf(savedBlock(saved));
            ASSERT_EQ(back.size(), words.size());
            for (std::size_t i = 0; i < back.size(); ++i)
                ASSERT_EQ(back[i].toStdString(), words[i].toStdString()) << i;
            if (target.endsWith(QLatin1String(".jpg"))) {
                // A block beyond one segment goes on over as many as it needs.
                const QByteArray bytes = readFile(saved);
                EXPECT_GE(bytes.count(QByteArray("Photoshop 3.0\0", 14)), 2);
            }
            // What follows repeats the check with a reader that is independent of the program, so
            // an error made alike in writing and reading would still show.
            if (exiftool.isEmpty())
                continue;
            EXPECT_EQ(exiftoolWarnings(exiftool, saved, {QStringLiteral("IPTC"), QStringLiteral("Photoshop")}),
                      QStringList());
            const QJsonArray read = exiftoolRead(exiftool, saved, {QStringLiteral("-IPTC:Keywords")})
                                        .value(QStringLiteral("Keywords"))
                                        .toArray();
            ASSERT_EQ(read.size(), int(words.size()));
            for (int i = 0; i < read.size(); ++i)
                ASSERT_EQ(read[i].toString().toUtf8(), words[std::size_t(i)]) << i;
        }
    }
    if (exiftool.isEmpty())
        std::printf("exiftool is not installed: the saved files were read by the program's walker only\n");
}

// A caption that fills its source's one Photoshop segment: the program's
// own datasets make the block too large for one, and it goes on over two.
TEST_F(LargeMetadataBlocks, CaptionFillingItsSegmentStaysWhole)
{
    // Signature (14), resource header (12) and the block fill the 65533
    // bytes of the segment but the one that pads the resource to even: the
    // caption's dataset takes 9 bytes of header.
    const int length = 65533 - 14 - 12 - 9 - 1;
    QByteArray caption;
    for (int i = 0; caption.size() < length; ++i)
        caption += QByteArray("Blick auf den See im Abendlicht ") + QByteArray::number(i) + ' ';
    // The loop stops at or past the length; cutting gives exactly 65497 bytes, and plain ASCII
    // cannot be split within a character. The running numbers keep the text from repeating
    // exactly, so a lost piece would show.
    caption.truncate(length);
    const QByteArray block = dataset(2, 120, caption);
    const QByteArray jpeg = jpegWithPhotoshopBlock(block);
    ASSERT_EQ(jpeg.count(QByteArray("Photoshop 3.0\0", 14)), 1);
    // Bytes 4 and 5 hold the first segment's length: 2 + 14 + 12 + 9 + 65497 = 65534. One more
    // caption byte would make the resource 65519 long, padding would make it 65520, and a second
    // segment would be needed.
    ASSERT_EQ(uchar(jpeg[4]) << 8 | uchar(jpeg[5]), 65534);
    ASSERT_TRUE(writeFile(path(QStringLiteral("caption.jpg")), jpeg));
    for (const QString &target : {QStringLiteral("caption-out.jpg"), QStringLiteral("caption-out.tif")}) {
        SCOPED_TRACE(target.toStdString());
        const QString saved = save(target, path(QStringLiteral("caption.jpg")));
        const QByteArray back = savedBlock(saved);
        EXPECT_EQ(captionOf(back).size(), caption.size());
        EXPECT_TRUE(captionOf(back) == caption);
        EXPECT_GT(back.size(), block.size()) << "the program's own datasets are in it";
        if (exiftool.isEmpty()) {
            std::printf("exiftool is not installed: the caption was read by the program's walker only\n");
            continue;
        }
        EXPECT_TRUE(exiftoolRead(exiftool, saved, {QStringLiteral("-IPTC:Caption-Abstract")})
                        .value(QStringLiteral("Caption-Abstract"))
                        .toString()
                        .toUtf8() == caption)
            << "exiftool reads the caption whole";
    }
}


// A 16-bit TIFF with a 74 KB packet saved as JPEG: the JPEG carries it in
// the extended form, every segment within its room, and the whole packet
// reads back equal.
TEST_F(LargeMetadataBlocks, XmpPacketBeyondOneSegmentIsWrittenExtended)
{
    const QString one = titleAndRating();
    // Cutting the closing tag puts the description into the same element, where the dc prefix is
    // declared.
    const QByteArray packet = packetOf(one.left(one.size() - int(std::strlen("</rdf:Description>"))) +
                                       descriptionProperty() + QStringLiteral("</rdf:Description>"));
    ASSERT_GT(packet.size(), 74000);
    ASSERT_TRUE(writeFile(path(QStringLiteral("xmp16.tif")), tiff16With(700, packet)));
    const QString saved = save(QStringLiteral("xmp.jpg"), path(QStringLiteral("xmp16.tif")));
    const QByteArray jpeg = readFile(saved);
    const std::vector<QByteArray> segments = xmpSegmentsOf(jpeg);
    // At most 65458 bytes of extension fit behind the 75 bytes of header, so a description of
    // 74000 characters needs two such segments.
    ASSERT_GE(segments.size(), 3u) << "a standard segment and two extension segments";
    const QByteArray standardHeader("http://ns.adobe.com/xap/1.0/\0", 29);
    const QByteArray extensionHeader("http://ns.adobe.com/xmp/extension/\0", 35);
    EXPECT_TRUE(segments[0].startsWith(standardHeader));
    int standards = 0;
    QByteArray rest;
    for (const QByteArray &s : segments) {
        EXPECT_LE(s.size(), 65533);
        standards += s.startsWith(standardHeader) ? 1 : 0;
        if (s.startsWith(extensionHeader)) {
            // Behind the 35-byte name come the 32 digits of the GUID, the full size at 67, the
            // chunk's offset at 71 and its data at 75.
            const QByteArray guid = s.mid(35, 32);
            EXPECT_TRUE(segments[0].contains("HasExtendedXMP=\"" + guid + "\"")) << guid.toStdString();
            // The offset must equal what has been gathered so far, so chunks have to come in
            // order, without gaps or overlap.
            EXPECT_EQ(qint64(qFromBigEndian<quint32>(s.constData() + 71)), qint64(rest.size()));
            rest += s.mid(75);
            // Both sides are truth values. While chunks are outstanding a fixed word is hashed,
            // which does not give the GUID, and false is expected; once the stated size is
            // reached, the MD5 of the whole has to be the GUID.
            EXPECT_EQ(QCryptographicHash::hash(rest.size() == qint64(qFromBigEndian<quint32>(s.constData() + 67))
                                                   ? rest
                                                   : QByteArray("incomplete"),
                                               QCryptographicHash::Md5)
                              .toHex()
                              .toUpper() == guid,
                      rest.size() == qint64(qFromBigEndian<quint32>(s.constData() + 67)));
        }
    }
    EXPECT_EQ(standards, 1);
    // Properties are compared and not bytes, since splitting and joining may arrange the packet
    // differently.
    EXPECT_TRUE(sameProperties(propertiesOf(JpegXmpPacket(jpeg)), propertiesOf(packet)));
    if (exiftool.isEmpty()) {
        std::printf("exiftool is not installed: the packet was read by the program's walker only\n");
        return;
    }
    EXPECT_EQ(exiftoolWarnings(exiftool, saved, {QStringLiteral("XMP")}), QStringList());
    EXPECT_TRUE(exiftoolRead(exiftool, saved, {QStringLiteral("-XMP-dc:Description")})
                    .value(QStringLiteral("Description"))
                    .toString() == longDescription())
        << "exiftool reads the whole description";
}

// A JPEG with Extended XMP written by the test: its extension is read from
// the file and joined back, and its JPEG and TIFF results carry the whole
// packet.
TEST_F(LargeMetadataBlocks, ExtendedXmpOfAJpegSourceIsJoinedAndKept)
{
    const QByteArray extension =
        (QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"%1\">"
                        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">")
             .arg(QLatin1String(kRdfNs)) +
         descriptionProperty() + QStringLiteral("</rdf:Description></rdf:RDF></x:xmpmeta>"))
            .toUtf8();
    // The GUID is the MD5 of the extension's exact bytes, so the extension has to be final before
    // the note and the segments are built from it.
    const QByteArray guid = QCryptographicHash::hash(extension, QCryptographicHash::Md5).toHex().toUpper();
    const QString note = QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" "
                                        "xmpNote:HasExtendedXMP=\"%1\"/>")
                             .arg(QString::fromLatin1(guid));
    const QByteArray standard = packetOf(titleAndRating() + note);
    QByteArray segments = QByteArray("\xff\xe1", 2) + be16(quint32(standard.size() + 29 + 2)) +
                          QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + standard;
    const int room = 65533 - 75;
    // Two rounds, at offsets 0 and 65458; each chunk repeats the GUID and the full size and
    // differs only in offset and data.
    for (int at = 0; at < extension.size(); at += room) {
        const QByteArray payload = QByteArray("http://ns.adobe.com/xmp/extension/\0", 35) + guid +
                                   be32(quint32(extension.size())) + be32(quint32(at)) + extension.mid(at, room);
        segments += QByteArray("\xff\xe1", 2) + be16(quint32(payload.size() + 2)) + payload;
    }
    const QByteArray plain = plainJpeg();
    ASSERT_TRUE(writeFile(path(QStringLiteral("extended.jpg")), plain.left(2) + segments + plain.mid(2)));
    // What the picture says: the standard packet's properties and the extension's.
    const QStringList expected = propertiesOf(packetOf(titleAndRating() +
                                                       QStringLiteral("<rdf:Description rdf:about=\"\" "
                                                                      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">") +
                                                       descriptionProperty() + QStringLiteral("</rdf:Description>")));
    // The standard packet alone has four properties and the whole has five: the note is not
    // counted, and the description can come from the extension only.
    ASSERT_EQ(propertiesOf(standard).size() + 1, expected.size());
    for (const QString &target : {QStringLiteral("ext-out.jpg"), QStringLiteral("ext-out.tif")}) {
        SCOPED_TRACE(target.toStdString());
        const QString saved = save(target, path(QStringLiteral("extended.jpg")));
        QByteArray back;
        if (target.endsWith(QLatin1String(".jpg"))) {
            back = JpegXmpPacket(readFile(saved));
            for (const QByteArray &s : xmpSegmentsOf(readFile(saved)))
                EXPECT_LE(s.size(), 65533);
        } else {
            FIBITMAP *b = load(saved);
            ASSERT_NE(b, nullptr);
            back = BitmapXmpPacket(b);
            FreeImage_Unload(b);
        }
        EXPECT_TRUE(sameProperties(propertiesOf(back), expected));
        EXPECT_FALSE(back.contains("HasExtendedXMP") && target.endsWith(QLatin1String(".tif")))
            << "a TIFF holds the packet whole and names no extension";
        if (exiftool.isEmpty()) {
            std::printf("exiftool is not installed: the packet was read by the program's walker only\n");
            continue;
        }
        EXPECT_EQ(exiftoolWarnings(exiftool, saved, {QStringLiteral("XMP")}), QStringList());
        EXPECT_TRUE(exiftoolRead(exiftool, saved, {QStringLiteral("-XMP-dc:Description")})
                        .value(QStringLiteral("Description"))
                        .toString() == longDescription())
            << "exiftool reads the whole description";
    }
}

// A project keeps its source's metadata in a JPEG of its own: a packet
// beyond one segment goes into it extended and comes back whole.
TEST_F(LargeMetadataBlocks, MetadataCarrierKeepsALargePacket)
{
    const QString one = titleAndRating();
    const QByteArray packet = packetOf(one.left(one.size() - int(std::strlen("</rdf:Description>"))) +
                                       descriptionProperty() + QStringLiteral("</rdf:Description>"));
    FIBITMAP *source = FreeImage_Allocate(8, 8, 24);
    ASSERT_NE(source, nullptr);
    SetBitmapXmpPacket(source, packet);
    const QByteArray carrier = MakeMetadataCarrier(source);
    // The source is gone before the carrier is loaded, so what comes back has to stem from the
    // carrier's bytes.
    FreeImage_Unload(source);
    ASSERT_FALSE(carrier.isEmpty());
    for (const QByteArray &s : xmpSegmentsOf(carrier))
        EXPECT_LE(s.size(), 65533);
    FIBITMAP *back = LoadMetadataCarrier(carrier);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(sameProperties(propertiesOf(BitmapXmpPacket(back)), propertiesOf(packet)));
    FreeImage_Unload(back);
}

} // namespace largeblockstest
} // namespace
