/*
 * Reads and writes the container structures around image metadata: TIFF directories, maker's
 * notes, JPEG segments, Photoshop resources, IPTC datasets and PNG chunks. Parsing rests on
 * CByteReader, which checks bounds and remembers a failure, and writing on MP_put16 and MP_put32,
 * which take the byte order as an argument. The two walkers hand out one item per call and keep
 * their position and stop reason between calls. CTiffReader needs ReadHeader first, since that
 * sets the byte order and record width that its later reads use. Offsets count from the start of
 * the bytes or device given.
 */
#include "imageio/MP_containers.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

// --- bounded byte readers ------------------------------------------------------------

bool CByteReader::Take(qint64 at, qint64 bytes)
{
    // The failure is sticky: after one read out of bounds all later ones give 0 or empty too.
    // Callers can therefore read a whole record and test Ok once at the end.
    if (m_ok && Has(at, bytes))
        return true;
    m_ok = false;
    return false;
}

quint8 CByteReader::U8(qint64 at)
{
    return Take(at, 1) ? m_data[at] : 0;
}

quint16 CByteReader::U16(qint64 at)
{
    if (!Take(at, 2))
        return 0;
    const uchar *p = m_data + at;
    return m_big ? quint16((p[0] << 8) | p[1]) : quint16(p[0] | (p[1] << 8));
}

quint32 CByteReader::U32(qint64 at)
{
    if (!Take(at, 4))
        return 0;
    const uchar *p = m_data + at;
    return m_big ? (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3])
                 : quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint64 CByteReader::U64(qint64 at)
{
    if (!Take(at, 8))
        return 0;
    // Take has already checked all eight bytes, so neither half can fail here. The first word is
    // the high one only in big-endian order.
    const quint64 first = U32(at), second = U32(at + 4);
    return m_big ? (first << 32) | second : (second << 32) | first;
}

QByteArray CByteReader::Bytes(qint64 at, qint64 bytes)
{
    if (!Take(at, bytes))
        return {};
    return QByteArray(reinterpret_cast<const char *>(m_data + at), int(bytes));
}

namespace {
template <typename T> T readNumber(const QByteArray &b, qint64 at, bool big, bool *ok)
{
    CByteReader r(b, big);
    const T v = sizeof(T) == 2 ? T(r.U16(at)) : T(r.U32(at));
    // The flag is only ever cleared, never set, so the caller starts it at true and can pass the
    // same flag through several reads.
    if (ok && !r.Ok())
        *ok = false;
    return v;
}
} // namespace

quint16 MP_be16(const QByteArray &b, qint64 at, bool *ok) { return readNumber<quint16>(b, at, true, ok); }
quint32 MP_be32(const QByteArray &b, qint64 at, bool *ok) { return readNumber<quint32>(b, at, true, ok); }
quint16 MP_le16(const QByteArray &b, qint64 at, bool *ok) { return readNumber<quint16>(b, at, false, ok); }
quint32 MP_le32(const QByteArray &b, qint64 at, bool *ok) { return readNumber<quint32>(b, at, false, ok); }

void MP_put16(QByteArray &b, quint16 v, bool big)
{
    if (big)
        b.append(char(v >> 8)).append(char(v & 0xff));
    else
        b.append(char(v & 0xff)).append(char(v >> 8));
}

void MP_put32(QByteArray &b, quint32 v, bool big)
{
    // The halves are ordered here and their bytes in MP_put16. Little-endian 0x11223344 puts
    // 0x3344 first and then 0x1122, giving 44 33 22 11.
    MP_put16(b, quint16(big ? v >> 16 : v & 0xffff), big);
    MP_put16(b, quint16(big ? v & 0xffff : v >> 16), big);
}

QByteArray MP_bytes16(quint16 v, bool big)
{
    QByteArray b;
    MP_put16(b, v, big);
    return b;
}

QByteArray MP_bytes32(quint32 v, bool big)
{
    QByteArray b;
    MP_put32(b, v, big);
    return b;
}

// --- TIFF directories ----------------------------------------------------------------

int MP_tiffTypeSize(int type)
{
    // Indexed by the TIFF type number. An unknown type gives 0, which makes an entry's byte count
    // 0, so its value is not read.
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type > 0 && type < int(sizeof(sizes) / sizeof(sizes[0])) ? sizes[type] : 0;
}

QByteArray MP_tiffSwapValue(int type, const QByteArray &value)
{
    // Types 5 and 10 are pairs of 32-bit numbers. Reversing all eight bytes at once would also
    // exchange numerator and denominator, so each half is swapped alone.
    const int unit = (type == 5 || type == 10) ? 4 : MP_tiffTypeSize(type);
    QByteArray out = value;
    if (unit <= 1)
        return out;
    // Bytes that do not fill a last whole unit stay as they are.
    for (qint64 k = 0; k + unit <= out.size(); k += unit)
        std::reverse(out.begin() + k, out.begin() + k + unit);
    return out;
}

quint64 STiffEntry::Bytes() const
{
    // Widened before multiplying: a 32-bit count times 8 would overflow 32 bits and make a huge
    // value look small.
    return quint64(count) * quint64(MP_tiffTypeSize(type));
}

const STiffEntry *STiffDirectory::Find(quint16 tag) const
{
    for (const STiffEntry &e : entries)
        if (e.tag == tag)
            return &e;
    return nullptr;
}

CTiffReader::CTiffReader(const QByteArray &tiff) : m_bytes(tiff), m_size(tiff.size()) {}

// A null device counts as a structure of size 0, so ReadHeader fails at its first read.
CTiffReader::CTiffReader(QIODevice *device) : m_device(device), m_size(device ? device->size() : 0) {}

bool CTiffReader::Fail(const QString &why)
{
    m_why = why;
    return false;
}

bool CTiffReader::ReadAt(qint64 at, qint64 bytes, QByteArray *out)
{
    // Compared by subtraction, because at + bytes could overflow for offsets taken from a damaged
    // file.
    if (at < 0 || bytes < 0 || at > m_size || bytes > m_size - at)
        return false;
    if (!m_device) {
        *out = m_bytes.mid(at, bytes);
        return true;
    }
    if (!m_device->seek(at))
        return false;
    *out = m_device->read(bytes);
    // A device may return less than asked for; a short read counts as a failure, though the bytes
    // it gave stay in out.
    return out->size() == bytes;
}

bool CTiffReader::ReadHeader(bool rawMagic, bool bigTiff)
{
    m_wide = false;
    QByteArray h;
    if (!ReadAt(0, 8, &h))
        return Fail(QStringLiteral("no TIFF header"));
    // The byte order has to be settled before anything else, as the magic number and the offset
    // behind it are stored in it.
    if (h.startsWith("MM"))
        m_big = true;
    else if (h.startsWith("II"))
        m_big = false;
    else
        return Fail(QStringLiteral("no TIFF byte order mark"));
    CByteReader r(h, m_big);
    m_magic = r.U16(2);
    if (bigTiff && m_magic == 43) {
        // The offset size and the reserved word (4..7) are left to the
        // decoder to judge.
        QByteArray wide;
        if (!ReadAt(0, 16, &wide))
            return Fail(QStringLiteral("a BigTIFF header cut short"));
        m_wide = true;
        // The wide header holds a 64-bit first offset at byte 8, where the classic one holds 32
        // bits at byte 4.
        m_first = CByteReader(wide, m_big).U64(8);
        return true;
    }
    // These magic numbers pass only when the caller asks for them with rawMagic; the rest of the
    // header is then read like a classic one.
    const bool raw = m_magic == 0x4f52 || m_magic == 0x5352 || m_magic == 0x55;
    if (m_magic != 42 && !(rawMagic && raw))
        return Fail(QStringLiteral("not a TIFF structure (%1)").arg(m_magic));
    m_first = r.U32(4);
    return true;
}

ETiffRecords CTiffReader::ReadRecords(quint64 at, STiffRecords *out, const STiffRecordRead &how)
{
    *out = STiffRecords();
    // A negative how.big means the order found by ReadHeader; 0 and above force little- or
    // big-endian, which lets a note be read without a header of its own.
    const bool big = how.big < 0 ? m_big : how.big != 0;
    const int countSize = m_wide ? 8 : 2, recordSize = m_wide ? 20 : 12, linkSize = m_wide ? 8 : 4;
    QByteArray countBytes;
    if (at > quint64(m_size) || !ReadAt(qint64(at), countSize, &countBytes))
        return ETiffRecords::eNoCount;
    CByteReader c(countBytes, big);
    out->at = qint64(at);
    // Position and count are stored before the checks below, so a caller can still report the
    // claimed count after a failure.
    out->count = m_wide ? c.U64(0) : c.U16(0);
    if (out->count > how.maxCount)
        return ETiffRecords::eTooMany;
    const qint64 recordsAt = qint64(at) + countSize;
    out->linkAt = recordsAt + qint64(out->count) * recordSize; // counts above 2^32 end at eCut
    QByteArray body;
    // Records and link are fetched in a single read. If the link is wanted, a directory that ends
    // right after its last record is therefore reported as cut.
    if (out->count > (quint64(1) << 32) || !ReadAt(recordsAt, qint64(out->count) * recordSize + (how.link ? linkSize : 0), &body))
        return ETiffRecords::eCut;
    CByteReader r(body, big);
    if (how.link)
        out->next = m_wide ? r.U64(out->linkAt - recordsAt) : r.U32(out->linkAt - recordsAt);
    out->records.resize(std::size_t(out->count));
    for (quint64 i = 0; i < out->count; ++i) {
        const qint64 e = qint64(i) * recordSize;
        STiffRecord &record = out->records[std::size_t(i)];
        record.at = recordsAt + e;
        record.tag = r.U16(e);
        record.type = r.U16(e + 2);
        record.count = m_wide ? r.U64(e + 4) : r.U32(e + 4);
        // The value field follows tag (2 bytes), type (2) and count, which takes 4 bytes in a
        // classic record and 8 in a wide one: hence 8 or 12.
        record.fieldAt = record.at + (m_wide ? 12 : 8);
        record.field = m_wide ? r.U64(e + 12) : r.U32(e + 8);
    }
    return ETiffRecords::eRead;
}

bool CTiffReader::ReadDirectory(quint32 at, STiffDirectory *out, quint64 maxValueBytes)
{
    if (!out)
        return false;
    *out = STiffDirectory();
    if (m_wide)
        return Fail(QStringLiteral("the directory at %1 is a BigTIFF one").arg(at));
    // Guards against directory chains that loop. The set lasts as long as the reader, so a
    // directory read successfully once cannot be read again through the same reader.
    if (m_seen.count(at))
        return Fail(QStringLiteral("the directory at %1 is reached twice").arg(at));
    STiffRecords records;
    // Offsets below 8 would point into the header itself and are treated like ones outside the
    // structure.
    const ETiffRecords read = at < 8 ? ETiffRecords::eNoCount : ReadRecords(at, &records);
    if (read == ETiffRecords::eNoCount)
        return Fail(QStringLiteral("a directory at %1 outside the structure").arg(at));
    if (read != ETiffRecords::eRead)
        return Fail(QStringLiteral("the directory at %1 claims %2 entries past the end").arg(at).arg(records.count));
    m_seen.insert(at);
    out->at = at;
    out->next = quint32(records.next);
    out->entries.reserve(records.records.size());
    for (const STiffRecord &record : records.records) {
        STiffEntry entry;
        entry.tag = record.tag;
        entry.type = record.type;
        entry.count = quint32(record.count);
        entry.field = quint32(record.field);
        const quint64 bytes = entry.Bytes();
        // A count of 0 or an unknown type gives 0 bytes: such an entry is marked as not inside and
        // keeps an empty value.
        entry.inside = bytes > 0;
        if (bytes <= 4) {
            // The field's bytes as they stand: the number read in the
            // structure's order written back in it.
            entry.valueAt = quint32(record.fieldAt);
            // Big-endian field bytes 00 05 00 00 with one 16-bit number read as 0x00050000;
            // written back big-endian and cut to two bytes they are 00 05 again. Cutting the
            // number itself would go wrong in one of the two orders.
            entry.value = MP_bytes32(entry.field, m_big).left(int(bytes));
        } else {
            entry.valueAt = entry.field;
            // The size is compared first, so the subtraction cannot wrap. A value above
            // maxValueBytes stays unread but keeps inside set, and Value can fetch it later.
            entry.inside = bytes <= quint64(m_size) && quint64(entry.valueAt) <= quint64(m_size) - bytes;
            if (entry.inside && bytes <= maxValueBytes && !ReadAt(entry.valueAt, qint64(bytes), &entry.value))
                entry.value.clear();
        }
        out->entries.push_back(entry);
    }
    return true;
}

bool CTiffReader::Value(const STiffEntry &entry, QByteArray *out)
{
    const quint64 bytes = entry.Bytes();
    // Limiting the size to that of the structure keeps a false count from causing a huge read.
    if (bytes == 0 || bytes > quint64(m_size))
        return false;
    // A matching size means ReadDirectory has already loaded the value; otherwise it is read now
    // from valueAt.
    if (quint64(entry.value.size()) == bytes) {
        *out = entry.value;
        return true;
    }
    return ReadAt(entry.valueAt, qint64(bytes), out);
}

bool CTiffReader::Numbers(const STiffEntry &entry, std::vector<quint32> *out, quint32 limit)
{
    const int unit = MP_tiffTypeSize(entry.type);
    // Only the unsigned types of 1, 2 and 4 bytes are taken. The limit is tested before the
    // resize, so a false count cannot force a large allocation.
    if ((entry.type != 1 && entry.type != 3 && entry.type != 4) || entry.count == 0 || entry.count > limit)
        return false;
    QByteArray value;
    if (!Value(entry, &value))
        return false;
    CByteReader r(value, m_big);
    out->resize(entry.count);
    for (quint32 i = 0; i < entry.count; ++i)
        (*out)[i] = unit == 1 ? r.U8(i) : unit == 2 ? r.U16(qint64(i) * 2) : r.U32(qint64(i) * 4);
    return r.Ok();
}

quint32 CTiffReader::Number(const STiffEntry *entry, quint32 absent)
{
    std::vector<quint32> v;
    if (!entry || !Numbers(*entry, &v))
        return absent;
    // Numbers refuses a count of 0, so a first element exists; of several numbers the rest are
    // ignored.
    return v[0];
}

quint32 MP_tiffDirectorySize(const std::vector<STiffEntry> &entries)
{
    // Entry count (2), 12 bytes per entry, next link (4), then the values too long for their
    // field, each padded to an even length. One entry with a 5-byte value takes 2 + 12 + 4 + 6 =
    // 24. This must match the layout MP_tiffDirectoryBytes writes.
    quint32 size = 2 + quint32(entries.size()) * 12 + 4;
    for (const STiffEntry &e : entries)
        if (!e.keepField && e.value.size() > 4)
            size += quint32(e.value.size() + e.value.size() % 2);
    return size;
}

QByteArray MP_tiffDirectoryBytes(const std::vector<STiffEntry> &entries, quint32 at, quint32 next, bool big)
{
    QByteArray head, data;
    // Long values start right behind the link. A directory of one entry placed at 100 has its
    // first long value at 118, so the result is valid only when stored at the given position.
    const quint32 dataAt = at + 2 + quint32(entries.size()) * 12 + 4;
    MP_put16(head, quint16(entries.size()), big);
    for (const STiffEntry &e : entries) {
        MP_put16(head, e.tag, big);
        MP_put16(head, e.type, big);
        MP_put32(head, e.count, big);
        if (e.keepField) {
            // The field is written as the number given and the entry's value is not appended, so
            // an offset in it must already be right for the output.
            MP_put32(head, e.field, big);
        } else if (e.value.size() <= 4) {
            // Short values sit at the start of the field in both byte orders, with zeros behind
            // them.
            head.append(e.value.leftJustified(4, '\0'));
        } else {
            MP_put32(head, dataAt + quint32(data.size()), big);
            data.append(e.value);
            if (data.size() % 2)
                data.append('\0');
        }
    }
    MP_put32(head, next, big);
    return head + data;
}

QByteArray MP_tiffHeaderBytes(bool big, quint32 firstDirectory)
{
    QByteArray h(big ? "MM" : "II");
    MP_put16(h, 42, big);
    MP_put32(h, firstDirectory, big);
    return h;
}

STiffEntry MP_tiffNumberEntry(quint16 tag, quint16 type, quint32 value, bool big)
{
    STiffEntry e;
    e.tag = tag;
    e.type = type;
    e.count = 1;
    // Anything but type 3 is written as four bytes, so type must be 3 or one whose size is four,
    // or value and count would disagree.
    if (type == 3)
        MP_put16(e.value, quint16(value), big);
    else
        MP_put32(e.value, value, big);
    return e;
}

// --- maker's notes -------------------------------------------------------------------

bool MP_makerNoteForm(const QByteArray &note, const QByteArray &make, SMakerNoteForm *form)
{
    SMakerNoteForm found;
    // The explicit length keeps the zeros in the signature; built from the bare literal the array
    // would end at the first one.
    if (note.startsWith(QByteArray("Panasonic\0\0\0", 12))) {
        found = {EMakerNoteBase::eTiffHeader, 12};
    } else if (note.startsWith(QByteArray("Apple iOS\0", 10)) || note.startsWith(QByteArray("OLYMPUS\0", 8)) ||
               note.startsWith(QByteArray("OM SYSTEM\0", 10)) || note.startsWith("FUJIFILM")) {
        found = {EMakerNoteBase::eNote, 0};
    } else if (note.startsWith(QByteArray("Nikon\0\x02", 7)) && note.size() >= 18 &&
               (note.mid(10, 4) == QByteArray("II*\0", 4) || note.mid(10, 4) == QByteArray("MM\0*", 4))) {
        found = {EMakerNoteBase::eNote, 0};
    } else if (make.trimmed().toLower().startsWith("canon")) {
        found = {EMakerNoteBase::eTiffHeader, 0};
    } else {
        return false;
    }
    if (form)
        *form = found;
    return true;
}

namespace {
// The directory of a note counted from the TIFF header: little-endian, at
// the form's place in the note, its records inside the note (no link to a
// next directory is asked of it).
bool noteDirectory(const QByteArray &note, const SMakerNoteForm &form, STiffRecords *out)
{
    STiffRecordRead how;
    how.big = 0;
    how.link = false;
    return CTiffReader(note).ReadRecords(quint64(form.directoryAt), out, how) == ETiffRecords::eRead;
}
} // namespace

bool MP_makerNoteMovable(const QByteArray &note, quint32 noteAt, const QByteArray &make, bool big, QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    SMakerNoteForm form;
    if (!MP_makerNoteForm(note, make, &form))
        return refuse(QStringLiteral("where its offsets count from is not known"));
    // Offsets counted from the note itself stay right wherever it goes, so its contents need no
    // check.
    if (form.base == EMakerNoteBase::eNote)
        return true;
    if (big)
        return refuse(QStringLiteral("it shares the source's big-endian byte order"));
    STiffRecords dir;
    if (!noteDirectory(note, form, &dir))
        return refuse(QStringLiteral("its directory does not fit into it"));
    for (const STiffRecord &e : dir.records) {
        // Values of up to four bytes lie in the record and move with it. An unknown type counts as
        // 0 bytes and passes here too.
        const quint64 bytes = e.count * quint64(MP_tiffTypeSize(e.type));
        if (bytes <= 4)
            continue;
        // For a note of 200 bytes at 1000, a 50-byte value at 1100 is fine, while one at 1180
        // would end at 1230, past 1200, and would be left behind by a move.
        if (e.field < noteAt || e.field + bytes > quint64(noteAt) + quint64(note.size()))
            return refuse(QStringLiteral("a value lies outside it"));
    }
    return true;
}

QByteArray MP_movedMakerNote(const QByteArray &note, quint32 from, quint32 to, const QByteArray &make)
{
    SMakerNoteForm form;
    if (!MP_makerNoteForm(note, make, &form) || form.base == EMakerNoteBase::eNote)
        return note;
    QByteArray moved = note;
    // Signed, as the note may move either way. From 1000 to 1500, an offset of 1100 becomes 1600.
    // Whether the offsets point into the note is not checked here; MP_makerNoteMovable does that.
    const qint64 delta = qint64(to) - qint64(from);
    STiffRecords dir;
    if (!noteDirectory(note, form, &dir))
        return note;
    for (const STiffRecord &e : dir.records)
        if (e.count * quint64(MP_tiffTypeSize(e.type)) > 4)
            moved.replace(e.fieldAt, 4, MP_bytes32(quint32(qint64(e.field) + delta), false));
    CByteReader r(note, false);
    // Some notes end in eight bytes that repeat the byte order mark and their own position. They
    // are updated only if they lie behind the records and hold the old position, so ordinary data
    // there is not changed.
    const qint64 footer = note.size() - 8;
    if (footer >= dir.linkAt && note.mid(footer, 4) == QByteArray("II*\0", 4) && r.U32(footer + 4) == from)
        moved.replace(footer + 4, 4, MP_bytes32(to, false));
    return moved;
}

// --- JPEG segments -------------------------------------------------------------------

CJpegWalker::CJpegWalker(const QByteArray &jpeg, bool strict) : m_jpeg(jpeg), m_strict(strict)
{
    // The stop reason set here makes the first call of Next return false.
    if (jpeg.size() < 2 || uchar(jpeg[0]) != 0xff || uchar(jpeg[1]) != 0xd8)
        m_stop = eNotJpeg;
}

bool CJpegWalker::Next(SJpegItem *item)
{
    if (m_stop != eNone || !item)
        return false;
    const qint64 n = m_jpeg.size();
    const auto *d = reinterpret_cast<const uchar *>(m_jpeg.constData());
    *item = SJpegItem();
    // Copied before this item is parsed, so the first scan's header still reads as false and the
    // data behind it as true.
    item->afterScan = m_scanned;
    if (m_inScan) {
        // The scan's data end at the 0xFF that begins the next marker (fill
        // bytes included): 0xFF 0x00 is a data byte, RSTn belongs to the scan.
        m_inScan = false;
        qint64 at = m_at;
        qint64 end = n;
        // In 12 FF 00 34 FF D9 the search passes FF 00, goes on at 34 and stops at the second FF,
        // giving four data bytes. A lone FF at the very end is also left out of the data.
        while (at < n) {
            const void *hit = std::memchr(d + at, 0xff, std::size_t(n - at));
            if (!hit)
                break;
            const qint64 ff = static_cast<const uchar *>(hit) - d;
            qint64 code = ff + 1;
            while (code < n && d[code] == 0xff)
                ++code;
            if (code >= n || (d[code] != 0x00 && (d[code] < 0xd0 || d[code] > 0xd7))) {
                end = ff;
                break;
            }
            at = code + 1;
        }
        item->kind = SJpegItem::eEntropy;
        item->at = item->dataAt = m_at;
        item->dataSize = end - m_at;
        item->end = m_at = end;
        return true;
    }
    // The decoder's search for the next marker.
    qint64 at = m_at;
    uchar code = 0;
    do {
        const qint64 from = at;
        while (at < n && d[at] != 0xff)
            ++at;
        if (at > from && m_strict) {
            m_stop = eStray;
            return false;
        }
        // Counts the bytes passed over before an 0xFF, while at follows the latest 0xFF run, so
        // item->at ends up at the marker that is returned.
        item->skipped += at - from;
        item->at = at;
        while (at < n && d[at] == 0xff)
            ++at;
        if (at >= n) {
            m_stop = eRanOut;
            return false;
        }
        code = d[at++];
        // 0xFF 0x00 outside a scan: the decoder passes over it; a strict
        // walk reads it as the marker it stands for.
    } while (code == 0 && !m_strict);
    item->marker = code;
    // These markers stand alone: no length field follows, and reading one would swallow the bytes
    // of the next marker.
    if (code == 0xd8 || code == 0xd9 || code == 0x01 || (code >= 0xd0 && code <= 0xd7)) {
        item->kind = SJpegItem::eMarker;
        item->dataAt = item->end = m_at = at;
        // The end marker itself is still handed out; only the call after it returns false.
        if (code == 0xd9)
            m_stop = eEnd;
        return true;
    }
    // A cut item is returned as true, so the caller sees where the data broke off before the walk
    // ends.
    if (at + 2 > n) {
        item->kind = SJpegItem::eCut;
        item->end = n;
        m_stop = eRanOut;
        return true;
    }
    item->length = (qint64(d[at]) << 8) | d[at + 1];
    item->dataAt = at + 2;
    // The length includes its own two bytes, so less than 2 is impossible. The walk goes on behind
    // the length field instead of stopping.
    if (item->length < 2) {
        item->kind = SJpegItem::eBadLength;
        item->end = m_at = at + 2;
        return true;
    }
    if (item->length > n - at) {
        item->kind = SJpegItem::eCut;
        item->dataSize = n - item->dataAt;
        item->end = n;
        m_stop = eRanOut;
        return true;
    }
    item->kind = SJpegItem::eSegment;
    // A length of 16 means 14 payload bytes, and the next marker is looked for 16 bytes after the
    // start of the length field.
    item->dataSize = item->length - 2;
    item->end = m_at = at + item->length;
    if (code == 0xda) {
        m_scanned = true;
        // The compressed data has no length, so the next call must search for its end instead of
        // expecting a marker.
        m_inScan = true;
    }
    return true;
}

QByteArray MP_jpegSegment(uchar code, const QByteArray &payload)
{
    // An oversized payload gives an empty array, since its length would not fit the 16-bit field;
    // callers have to split it first.
    if (payload.size() > kJpegMaxPayload)
        return {};
    QByteArray s;
    s.append(char(0xff)).append(char(code));
    MP_put16(s, quint16(payload.size() + 2), true);
    return s + payload;
}

// --- Photoshop image resources ---------------------------------------------------------

const QByteArray kPhotoshopSignature("Photoshop 3.0\0", 14);

bool MP_photoshopResources(const QByteArray &block, std::vector<SPhotoshopResource> *out, qint64 *cut)
{
    CByteReader r(block, true);
    const qint64 n = block.size();
    for (qint64 at = 0; at < n;) {
        SPhotoshopResource res;
        res.at = at;
        res.signature = r.Bytes(at, 4);
        res.id = r.U16(at + 4);
        const qint64 nameLength = r.U8(at + 6);
        // The length byte and the name together fill an even number of bytes: a name of 0 takes 2,
        // of 3 takes 4, and of 4 takes 6.
        const qint64 sizeAt = at + 6 + ((nameLength + 2) & ~qint64(1)); // name and its length byte, even
        const qint64 size = r.U32(sizeAt);
        res.dataAt = sizeAt + 4;
        res.dataSize = size;
        // One test covers all the reads above, as the reader remembers a failure. Resources before
        // the cut one stay in out, and cut tells where the broken one starts.
        if (!r.Ok() || size > n - res.dataAt) {
            if (cut)
                *cut = at;
            return false;
        }
        res.end = res.dataAt + size + (size & 1);
        // The pad byte after an odd size may be missing at the end of the block, so res.end can
        // lie one past it while the loop still ends cleanly.
        at = std::min(res.end, n);
        if (out)
            out->push_back(res);
    }
    return true;
}

QByteArray MP_photoshopResource(const QByteArray &block, quint16 id)
{
    std::vector<SPhotoshopResource> list;
    // The result is ignored on purpose of the lookup: a cut block still yields its whole
    // resources. Data of several resources with the same id are joined in order.
    MP_photoshopResources(block, &list);
    QByteArray data;
    for (const SPhotoshopResource &res : list)
        if (res.signature == "8BIM" && res.id == id)
            data += block.mid(res.dataAt, res.dataSize);
    return data;
}

QByteArray MP_photoshopResourceBytes(quint16 id, const QByteArray &data)
{
    QByteArray b("8BIM");
    MP_put16(b, id, true);
    // An empty name: its zero length byte and one more zero to make the pair even.
    b.append(QByteArray(2, '\0'));
    MP_put32(b, quint32(data.size()), true);
    b += data;
    // The pad byte is not counted in the size written above.
    if (data.size() % 2)
        b.append('\0');
    return b;
}

std::vector<QByteArray> MP_jpegPhotoshopBlocks(const QByteArray &jpeg)
{
    std::vector<QByteArray> blocks;
    CJpegWalker walker(jpeg);
    SJpegItem item;
    bool open = false; // the last block goes on in the next segment
    // Only the segments before the first scan's data are looked at.
    while (walker.Next(&item) && !item.afterScan) {
        if (item.kind != SJpegItem::eSegment)
            continue;
        if (item.marker != 0xed) {
            // Only Photoshop segments next to each other continue a block.
            open = false;
            continue;
        }
        const QByteArray payload = walker.Data(item);
        if (!payload.startsWith(kPhotoshopSignature)) {
            open = false;
            continue;
        }
        const QByteArray part = payload.mid(kPhotoshopSignature.size());
        if (open)
            blocks.back() += part;
        else
            blocks.push_back(part);
        qint64 cut = -1;
        // The block is parsed anew from its start after each part, because a resource may span
        // several segments.
        const bool whole = MP_photoshopResources(blocks.back(), nullptr, &cut);
        // A resource cut at the segment's end, or a segment filled to the
        // brim, goes on in the next Photoshop segment.
        open = !whole || item.dataSize >= kJpegMaxPayload - 1;
    }
    return blocks;
}

QByteArray MP_jpegPhotoshopResource(const QByteArray &jpeg, quint16 id)
{
    for (const QByteArray &block : MP_jpegPhotoshopBlocks(jpeg)) {
        const QByteArray data = MP_photoshopResource(block, id);
        // The first block with data for the id wins; blocks are not merged with each other.
        if (!data.isEmpty())
            return data;
    }
    return {};
}

std::vector<QByteArray> MP_photoshopSegments(const QByteArray &block)
{
    std::vector<QByteArray> segments;
    // The signature is repeated in each segment and takes its share of the room. The split ignores
    // resource borders; as the segments before the last are full, MP_jpegPhotoshopBlocks joins
    // them again. An empty block gives no segments.
    const qint64 room = kJpegMaxPayload - kPhotoshopSignature.size();
    for (qint64 at = 0; at < block.size(); at += room)
        segments.push_back(MP_jpegSegment(0xed, kPhotoshopSignature + block.mid(at, room)));
    return segments;
}

// --- IPTC datasets ---------------------------------------------------------------------

bool MP_iptcDatasets(const QByteArray &block, std::vector<SIptcDataset> *out)
{
    // Collected apart, so out is left untouched if the block proves malformed.
    std::vector<SIptcDataset> datasets;
    CByteReader r(block, true);
    const qint64 n = block.size();
    qint64 pos = 0;
    while (pos < n && uchar(block[pos]) == 0x1c) {
        quint64 length = r.U16(pos + 3);
        qint64 data = pos + 5;
        // With the top bit set the field is not the length itself: 0x8004 says that the next four
        // bytes hold it.
        if (length & 0x8000) {
            // Extended dataset: the low bits give the size of its length.
            const int bytes = int(length & 0x7fff);
            if (bytes < 1 || bytes > 4)
                return false;
            length = 0;
            for (int i = 0; i < bytes; ++i)
                length = (length << 8) | r.U8(data + i);
            data += bytes;
        }
        // Ok is tested first: it guarantees that data is not past n, without which the difference
        // could turn negative and become huge as unsigned.
        if (!r.Ok() || length > quint64(n - data))
            return false;
        datasets.push_back({r.U8(pos + 1), r.U8(pos + 2), block.mid(data, qint64(length))});
        pos = data + qint64(length);
    }
    // Nothing behind the last dataset but the zeros that pad it to a word.
    for (; pos < n; ++pos)
        if (block[pos] != '\0')
            return false;
    if (out)
        *out = std::move(datasets);
    return true;
}

QByteArray MP_iptcBlockBytes(const std::vector<SIptcDataset> &datasets)
{
    QByteArray block;
    for (const SIptcDataset &d : datasets) {
        block.append('\x1c').append(char(d.record)).append(char(d.number));
        // From 0x8000 on the length would collide with the flag bit, so the extended form is used:
        // 40000 bytes are written as 0x8004 and then 0x00009C40.
        if (d.value.size() < 0x8000) {
            MP_put16(block, quint16(d.value.size()), true);
        } else {
            MP_put16(block, 0x8004, true);
            MP_put32(block, quint32(d.value.size()), true);
        }
        block.append(d.value);
    }
    return block;
}

// --- PNG chunks ------------------------------------------------------------------------

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

CPngWalker::CPngWalker(const QByteArray &png) : m_png(png)
{
    if (!png.startsWith(kPngSignature))
        m_stop = eNotPng;
}

bool CPngWalker::Next(SPngChunk *chunk)
{
    if (m_stop != eNone || !chunk)
        return false;
    const qint64 n = m_png.size();
    if (m_at + 8 > n) {
        m_stop = eRanOut;
        return false;
    }
    CByteReader r(m_png, true);
    *chunk = SPngChunk();
    chunk->at = m_at;
    chunk->length = r.U32(m_at);
    // PNG allows chunk lengths up to 2^31 - 1 only. The walk stops, as the next chunk cannot be
    // found without a valid length.
    if (chunk->length > 0x7fffffffu) {
        m_stop = eBadLength;
        return false;
    }
    chunk->type = m_png.mid(m_at + 4, 4);
    chunk->dataAt = m_at + 8;
    // Four length bytes, four type bytes, the data and a four-byte checksum: a chunk with 13 data
    // bytes spans 25.
    chunk->end = chunk->dataAt + qint64(chunk->length) + 4;
    chunk->whole = chunk->end <= n;
    // A cut chunk is still handed out once, marked as not whole, so its end may lie past the data.
    if (!chunk->whole) {
        m_stop = eRanOut;
        return true;
    }
    m_at = chunk->end;
    if (chunk->type == "IEND")
        m_stop = eEnd;
    return true;
}

quint32 MP_pngCrc(const QByteArray &bytes)
{
    // Built on the first call and shared afterwards; C++ makes this initialisation run once even
    // with several threads. Each entry is the checksum step for one byte value, worked out bit by
    // bit.
    static const std::vector<quint32> table = [] {
        std::vector<quint32> t(256);
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char b : bytes)
        c = table[(c ^ uchar(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

bool MP_pngChunkCrcSound(const QByteArray &png, const SPngChunk &chunk)
{
    // MP_be32 can only clear the flag, so a chunk found incomplete here stays unsound whatever is
    // read.
    bool ok = chunk.whole && chunk.end <= png.size();
    const quint32 stored = MP_be32(png, chunk.end - 4, &ok);
    // The checksum covers type and data but not the length, hence the start at byte 4 and the 4
    // added to the size.
    return ok && stored == MP_pngCrc(png.mid(chunk.at + 4, 4 + qint64(chunk.length)));
}

QByteArray MP_pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray c;
    MP_put32(c, quint32(data.size()), true);
    // A type shorter than four bytes is not padded, so the caller must pass all four.
    const QByteArray body = type.left(4) + data;
    c += body;
    MP_put32(c, MP_pngCrc(body), true);
    return c;
}
