/*
 * Carries XMP metadata in JPEG files and FreeImage bitmaps, including packets too large for one
 * JPEG segment. When writing, an oversized packet has its largest properties moved into an
 * extended packet, tied to the standard one by an MD5 GUID, and both become APP1 segments that
 * replace the file's old ones. When reading, the extended chunks are collected, checked against
 * length and GUID, and merged back into one packet. Both directions rest on one parse that records
 * text offsets, so packets are cut and joined as text and never serialised again. Failures come
 * back as an empty array or false.
 */
#include "model/export/CXmpPacket.h"

#include "imageio/MP_containers.h"

#include <FreeImage.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <vector>

namespace {
namespace xmppacket {

// The lengths are given explicitly because the terminating NUL belongs to the header: 28
// characters plus NUL here, 34 plus NUL below. A length taken from the literal would stop short of
// it.
const QByteArray kStandardHeader("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kExtensionHeader("http://ns.adobe.com/xmp/extension/\0", 35);
const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");

// One rdf:Description of a packet: where its start tag and its element
// properties lie (offsets into the packet's text).
struct SDescription {
    qsizetype start = 0, startTagEnd = 0, end = 0; // end: behind its end tag (== startTagEnd when empty)
    bool empty = false;                            // written as <rdf:Description .../>
    std::vector<std::pair<qsizetype, qsizetype>> properties; // [from, to)
};

// Offsets count QString characters, not UTF-8 bytes, so they are valid only for the very string
// that was parsed. Sizes measured against segment limits must be converted to UTF-8 first.
struct SLayout {
    qsizetype rdfContentEnd = -1; // the "</rdf:RDF>" of the packet
    QString namespaces;           // the declarations of x:xmpmeta and rdf:RDF, as attributes
    std::vector<SDescription> descriptions;
};

// QXmlStreamReader counts characters of the text it reads: its offset after
// a token is where that token ends.
bool layoutOf(const QString &text, SLayout *out)
{
    QXmlStreamReader xml(text);
    // The depth values are -1 while outside the element concerned. Depth starts at 1 for the root,
    // so an end tag can never match an unset value.
    int depth = 0, descriptionDepth = -1, rdfDepth = -1;
    SDescription current;
    qsizetype propertyStart = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const qsizetype after = qsizetype(xml.characterOffset());
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const bool rdfElement = xml.namespaceUri() == kRdf;
            if (rdfElement && xml.name() == QLatin1String("RDF")) {
                rdfDepth = depth;
            }
            // Declarations made outside the RDF element or on it are in scope for the descriptions
            // but vanish when one is lifted out, so they are gathered here to be added again
            // later.
            if (rdfDepth < 0 || (rdfElement && xml.name() == QLatin1String("RDF"))) {
                for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations())
                    out->namespaces += QStringLiteral(" xmlns:%1=\"%2\"").arg(ns.prefix(), ns.namespaceUri());
            }
            // Only direct children of the RDF element count as descriptions; one nested inside a
            // property value is part of that property and moves with it.
            if (rdfElement && xml.name() == QLatin1String("Description") && depth == rdfDepth + 1) {
                descriptionDepth = depth;
                current = SDescription();
                current.start = text.lastIndexOf(QLatin1Char('<'), after - 1);
                current.startTagEnd = after;
            } else if (descriptionDepth > 0 && depth == descriptionDepth + 1) {
                // An attribute value holds no bare '<': the last one before
                // the tag's end is its start.
                propertyStart = text.lastIndexOf(QLatin1Char('<'), after - 1);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The end tag closes a property only at the depth just below the description, so
            // structures and arrays inside it are kept whole. A self-closing property also arrives
            // here, since the reader reports a start and an end for it.
            if (descriptionDepth > 0 && depth == descriptionDepth + 1 && propertyStart >= 0) {
                current.properties.emplace_back(propertyStart, after);
                propertyStart = -1;
            }
            if (depth == descriptionDepth) {
                current.end = after;
                current.empty = text.mid(current.start, after - current.start).trimmed().endsWith(QLatin1String("/>"));
                out->descriptions.push_back(current);
                descriptionDepth = -1;
            }
            // Searching back from the end of the closing tag finds its opening bracket, which is
            // the point where further descriptions can be inserted.
            if (depth == rdfDepth) {
                out->rdfContentEnd = text.lastIndexOf(QLatin1Char('<'), after - 1);
                rdfDepth = -1;
            }
            --depth;
        }
    }
    // Malformed XML fails even if the RDF element was already complete, because offsets from a
    // broken text are not used for cutting.
    return !xml.hasError() && out->rdfContentEnd >= 0;
}

// Gives 32 upper-case hex digits. Splitting uses it to name the extended packet and reading uses
// it to verify the joined bytes, so both must hash exactly the same UTF-8 bytes.
QString uuidHex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// A start tag's namespace declarations the tag does not make itself.
QString missingNamespaces(const QString &startTag, const QString &namespaces)
{
    // The pattern matches the form in which layoutOf writes declarations: one leading space and
    // double quotes. A prefix the tag already declares is skipped, because repeating an attribute
    // would make the XML malformed.
    QString add;
    static const QRegularExpression declaration(QStringLiteral(" xmlns:([A-Za-z0-9_.-]+)=\"[^\"]*\""));
    for (QRegularExpressionMatchIterator it = declaration.globalMatch(namespaces); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!startTag.contains(QStringLiteral("xmlns:%1=").arg(m.captured(1))))
            add += m.captured(0);
    }
    return add;
}

// XMP may state the same property as an attribute or as an element, so both forms are removed,
// under whatever prefix. The description that held it stays.
QString withoutHasExtended(QString text)
{
    static const QRegularExpression attribute(QStringLiteral("\\s+[A-Za-z0-9_]+:HasExtendedXMP\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    static const QRegularExpression element(
        QStringLiteral("<([A-Za-z0-9_]+):HasExtendedXMP(\\s[^>]*)?>[^<]*</\\1:HasExtendedXMP>"));
    text.remove(attribute);
    text.remove(element);
    return text;
}

// Accepts the attribute and the element form and captures exactly 32 hex digits; empty when there
// is no such reference. The case is left as found, so the caller converts it before comparing.
QString hasExtendedOf(const QString &text)
{
    static const QRegularExpression guid(
        QStringLiteral(":HasExtendedXMP(?:\\s*=\\s*[\"']|(?:\\s[^>]*)?>)\\s*([0-9A-Fa-f]{32})"));
    const QRegularExpressionMatch m = guid.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace xmppacket
} // namespace

using namespace xmppacket;

// Results count only when true is returned: standard may already have been written when the last
// size check fails. Only element properties can move; those written as attributes stay in their
// start tag, so a packet made large by attributes cannot be split.
bool SplitXmpPacket(const QByteArray &packet, QByteArray *standard, QByteArray *extended, QByteArray *guid)
{
    const QString text = QString::fromUtf8(packet);
    SLayout layout;
    if (!layoutOf(text, &layout) || layout.descriptions.empty())
        return false;
    // Every element property, largest first, moves until the rest fits
    // (with room for the note naming the extension).
    struct SProperty {
        std::size_t description;
        qsizetype from, to;
    };
    std::vector<SProperty> all;
    for (std::size_t d = 0; d < layout.descriptions.size(); ++d)
        for (const auto &[from, to] : layout.descriptions[d].properties)
            all.push_back({d, from, to});
    // Largest first keeps the number of moved properties small. The stable sort leaves equal
    // lengths in document order, so the same packet always gives the same split and GUID.
    std::stable_sort(all.begin(), all.end(),
                     [](const SProperty &a, const SProperty &b) { return a.to - a.from > b.to - b.from; });
    const QString note = QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" "
                                        "xmpNote:HasExtendedXMP=\"%1\"/>");
    // The real GUID is not known yet, so 32 zeros stand in for it; the note's length is the same
    // either way. A further 64 bytes are held back.
    const qsizetype room = kXmpStandardRoom - note.arg(QString(32, QLatin1Char('0'))).toUtf8().size() - 64;
    qsizetype size = packet.size();
    std::vector<bool> moved(all.size(), false);
    // With a packet 5000 bytes over the room and properties of 4000, 3000 and 200 bytes, the first
    // leaves it 1000 over, the second brings it under, and the third stays. Lengths are measured
    // in UTF-8 bytes because that is what the segment limit counts.
    for (std::size_t i = 0; i < all.size() && size > room; ++i) {
        moved[i] = true;
        size -= text.mid(all[i].from, all[i].to - all[i].from).toUtf8().size();
    }
    if (size > room)
        return false;
    // The rest: a packet of its own, each description's moved properties
    // in a description with the namespaces they use.
    QString rest = QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"%1\">").arg(kRdf);
    std::vector<std::vector<std::pair<qsizetype, qsizetype>>> cut(layout.descriptions.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (moved[i])
            cut[all[i].description].emplace_back(all[i].from, all[i].to);
    for (std::size_t d = 0; d < layout.descriptions.size(); ++d) {
        if (cut[d].empty())
            continue;
        // The pieces arrive ordered by size; sorting by offset restores document order within the
        // description.
        std::sort(cut[d].begin(), cut[d].end());
        const SDescription &desc = layout.descriptions[d];
        const QString startTag = text.mid(desc.start, desc.startTagEnd - desc.start);
        QString declarations;
        static const QRegularExpression declaration(QStringLiteral("\\sxmlns:[A-Za-z0-9_.-]+\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
        for (QRegularExpressionMatchIterator it = declaration.globalMatch(startTag); it.hasNext();)
            declarations += it.next().captured(0);
        // Only the namespace declarations of the original start tag are copied. Its other
        // attributes remain in the standard packet, so no value ends up in both.
        const QString own = QStringLiteral("<rdf:Description rdf:about=\"\"") + declarations;
        rest += own + missingNamespaces(own, layout.namespaces) + QLatin1Char('>');
        for (const auto &[from, to] : cut[d])
            rest += text.mid(from, to - from);
        rest += QStringLiteral("</rdf:Description>");
    }
    rest += QStringLiteral("</rdf:RDF></x:xmpmeta>");
    const QByteArray restBytes = rest.toUtf8();
    // The hash needs the finished extended packet, and the note needs the hash, so the standard
    // packet can only be assembled after this.
    const QString id = uuidHex(restBytes);
    // The standard packet: the text without the moved properties, and the note.
    std::vector<std::pair<qsizetype, qsizetype>> gone;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (moved[i])
            gone.emplace_back(all[i].from, all[i].to);
    std::sort(gone.begin(), gone.end());
    QString kept;
    qsizetype at = 0;
    for (const auto &[from, to] : gone) {
        // Handles a moved piece lying behind the RDF end tag: the note must go in before that
        // piece is skipped. Afterwards the position is past the end tag, so the check after the
        // loop does not insert it again.
        if (layout.rdfContentEnd >= at && layout.rdfContentEnd < from) {
            kept += text.mid(at, layout.rdfContentEnd - at) + note.arg(id);
            at = layout.rdfContentEnd;
        }
        kept += text.mid(at, from - at);
        at = to;
    }
    // The usual case: all cuts lie before the RDF end tag, and the note becomes the last
    // description in front of it.
    if (layout.rdfContentEnd >= at) {
        kept += text.mid(at, layout.rdfContentEnd - at) + note.arg(id);
        at = layout.rdfContentEnd;
    }
    kept += text.mid(at);
    *standard = kept.toUtf8();
    // Padding the packet wrapper may hold is not needed in a JPEG: trimmed
    // where the standard packet would still be too large.
    if (standard->size() > kXmpStandardRoom)
        *standard = QString(kept).replace(QRegularExpression(QStringLiteral("[ \\t\\r\\n]{2,}")), QStringLiteral("\n")).toUtf8();
    if (standard->size() > kXmpStandardRoom)
        return false;
    *extended = restBytes;
    *guid = id.toLatin1();
    return true;
}

// An empty result means either an empty packet or one that could not be split; JpegWithXmpPacket
// tells the two apart by looking at the packet itself.
QByteArray XmpSegments(const QByteArray &packet)
{
    if (packet.isEmpty())
        return {};
    if (packet.size() <= kXmpStandardRoom)
        return MP_jpegSegment(0xe1, kStandardHeader + packet);
    QByteArray standard, extended, guid;
    if (!SplitXmpPacket(packet, &standard, &extended, &guid))
        return {};
    QByteArray out = MP_jpegSegment(0xe1, kStandardHeader + standard);
    // Each chunk repeats the GUID (32 bytes), the full length (4) and its own offset (4), the 40
    // bytes JpegXmpPacket skips. An extended packet 10 bytes longer than kXmpExtensionRoom gives
    // two segments, at offsets 0 and kXmpExtensionRoom, the second with 10 bytes.
    for (qint64 at = 0; at < extended.size(); at += kXmpExtensionRoom)
        out += MP_jpegSegment(0xe1, kExtensionHeader + guid + MP_bytes32(quint32(extended.size()), true) +
                                        MP_bytes32(quint32(at), true) + extended.mid(at, kXmpExtensionRoom));
    return out;
}

// Falls back to the standard packet alone whenever the extension is absent, incomplete or
// inconsistent, so a damaged extension never costs the caller the part that is readable.
QByteArray JpegXmpPacket(const QByteArray &jpeg)
{
    CJpegWalker walker(jpeg);
    SJpegItem item;
    QByteArray standard;
    struct SPiece {
        quint32 length;
        QByteArray data;
    };
    // The inner map orders chunks by offset, so segments may stand in the file in any order.
    // Chunks of several GUIDs can be present; only the one the standard packet names is used.
    std::map<QByteArray, std::map<quint32, SPiece>> pieces; // by GUID, by offset
    while (walker.Next(&item) && !item.afterScan) {
        if (item.kind != SJpegItem::eSegment || item.marker != 0xe1)
            continue;
        const QByteArray data = walker.Data(item);
        if (data.startsWith(kStandardHeader) && standard.isEmpty()) {
            standard = data.mid(kStandardHeader.size());
        } else if (data.startsWith(kExtensionHeader) && data.size() >= kExtensionHeader.size() + 40) {
            const qsizetype at = kExtensionHeader.size();
            pieces[data.mid(at, 32).toUpper()][MP_be32(data, at + 36)] =
                SPiece{MP_be32(data, at + 32), data.mid(at + 40)};
        }
    }
    const qsizetype zero = standard.indexOf('\0');
    if (zero >= 0)
        standard.truncate(zero);
    const QString text = QString::fromUtf8(standard);
    const QByteArray guid = hasExtendedOf(text).toUpper().toLatin1();
    if (guid.isEmpty() || !pieces.count(guid))
        return standard;
    // The pieces must cover the full length without a gap, and the whole
    // must be what the GUID names.
    QByteArray rest;
    quint32 full = 0;
    for (const auto &[offset, piece] : pieces[guid]) {
        // Each chunk must start where the previous one ended: after 65000 joined bytes the next
        // offset must be 65000. A gap or an overlap, or chunks that disagree on the full length,
        // reject the extension.
        if (offset != quint32(rest.size()) || (full && piece.length != full))
            return standard;
        full = piece.length;
        rest += piece.data;
    }
    if (quint32(rest.size()) != full || uuidHex(rest).toLatin1() != guid)
        return standard;
    SLayout mine, theirs;
    const QString restText = QString::fromUtf8(rest);
    if (!layoutOf(text, &mine) || !layoutOf(restText, &theirs))
        return standard;
    QString added;
    for (const SDescription &d : theirs.descriptions) {
        const QString startTag = restText.mid(d.start, d.startTagEnd - d.start);
        QString element = restText.mid(d.start, d.end - d.start);
        // The extended packet's root elements are not carried over, so prefixes declared there
        // must be declared on each description itself before it is moved.
        element.insert(QStringLiteral("<rdf:Description").size(), missingNamespaces(startTag, theirs.namespaces));
        added += element;
    }
    QString joined = text.left(mine.rdfContentEnd) + added + text.mid(mine.rdfContentEnd);
    // The joined packet has no extension any more, so the reference to one is taken out; left in,
    // it would point to data that is not in this packet.
    return withoutHasExtended(joined).toUtf8();
}

// Replaces the XMP of a JPEG in memory; an empty packet just removes it. Anything that keeps the
// file from being walked to the end of its application segments gives an empty result instead of a
// partial file.
QByteArray JpegWithXmpPacket(const QByteArray &jpeg, const QByteArray &packet)
{
    const QByteArray segments = XmpSegments(packet);
    if (!packet.isEmpty() && segments.isEmpty())
        return {};
    CJpegWalker walker(jpeg, true);
    if (walker.Stop() == CJpegWalker::eNotJpeg)
        return {};
    // The first two bytes are the start-of-image marker, which precedes all segments.
    QByteArray out = jpeg.left(2);
    bool placed = false;
    SJpegItem item;
    while (walker.Next(&item)) {
        if (item.kind == SJpegItem::eBadLength || item.kind == SJpegItem::eCut)
            return {};
        const QByteArray data = item.kind == SJpegItem::eSegment ? walker.Data(item) : QByteArray();
        const bool leading = item.kind == SJpegItem::eSegment &&
                             (item.marker == 0xe0 || (item.marker == 0xe1 && data.startsWith("Exif\0")));
        // The new segments go behind leading JFIF and Exif segments. For JFIF, Exif, old XMP,
        // tables the result is JFIF, Exif, new XMP, tables.
        if (!placed && !leading) {
            out += segments;
            placed = true;
        }
        // The first item that is not an application segment ends the search, and everything from
        // there on is copied byte for byte. Such an item is never a leading one, so the new
        // segments are already in place.
        if (item.kind != SJpegItem::eSegment || !MP_jpegApplicationMarker(item.marker)) {
            out += jpeg.mid(item.at);
            return out;
        }
        const bool xmp = item.marker == 0xe1 && (data.startsWith(kStandardHeader) || data.startsWith(kExtensionHeader));
        if (!xmp)
            out += jpeg.mid(item.at, item.end - item.at);
    }
    return {};
}

bool WriteJpegXmp(const QString &path, const QByteArray &packet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray jpeg = file.readAll();
    file.close();
    const QByteArray out = JpegWithXmpPacket(jpeg, packet);
    if (out.isEmpty())
        return false;
    // Truncating empties the file at once, so it is opened for writing only when the complete new
    // contents exist in memory; every refusal above leaves it unchanged. A short write counts as
    // failure.
    QFile write(path);
    return write.open(QIODevice::WriteOnly | QIODevice::Truncate) && write.write(out) == out.size() && write.flush();
}

QByteArray BitmapXmpPacket(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_XMP, bitmap, "XMLPacket", &tag) || !tag || !FreeImage_GetTagValue(tag))
        return {};
    const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
    // The tag length bounds the search for the NUL, so a value without one is not read past its
    // end. The bytes are copied and do not depend on the tag's lifetime.
    return QByteArray(value, int(qstrnlen(value, FreeImage_GetTagLength(tag))));
}

void SetBitmapXmpPacket(FIBITMAP *bitmap, const QByteArray &packet)
{
    if (!bitmap)
        return;
    if (packet.isEmpty()) {
        // FreeImage deletes the entry when it is given a null tag.
        FreeImage_SetMetadata(FIMD_XMP, bitmap, "XMLPacket", nullptr);
        return;
    }
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const QByteArray value = packet + '\0';
    FreeImage_SetTagKey(tag, "XMLPacket");
    FreeImage_SetTagType(tag, FIDT_ASCII);
    // Type, length and count must be set before the value, because FreeImage checks them and
    // copies that many bytes. The length includes the NUL appended above.
    FreeImage_SetTagLength(tag, DWORD(value.size()));
    FreeImage_SetTagCount(tag, DWORD(value.size()));
    FreeImage_SetTagValue(tag, value.constData());
    FreeImage_SetMetadata(FIMD_XMP, bitmap, "XMLPacket", tag);
    // FreeImage stores its own copy of the tag in the bitmap, so this one must still be deleted
    // here.
    FreeImage_DeleteTag(tag);
}

// A packet of exactly kXmpStandardRoom bytes still fits, the same limit at which XmpSegments
// starts to split. Without a bitmap or packet the answer is false.
bool XmpPacketBeyondSegment(FIBITMAP *bitmap)
{
    return BitmapXmpPacket(bitmap).size() > kXmpStandardRoom;
}

void TakeJpegExtendedXmp(const QString &path, FIBITMAP *bitmap)
{
    QFile file(path);
    if (!bitmap || !file.open(QIODevice::ReadOnly))
        return;
    // Segments stand in front of the picture data; a file's metadata is
    // bounded like any block taken from it.
    const QByteArray head = file.read(qint64(32) << 20);
    const QByteArray packet = JpegXmpPacket(head);
    // Only a longer packet replaces the bitmap's. If the extension could not be joined, the file
    // yields just its standard part, and what the bitmap already holds is kept.
    if (packet.size() > BitmapXmpPacket(bitmap).size())
        SetBitmapXmpPacket(bitmap, packet);
}
