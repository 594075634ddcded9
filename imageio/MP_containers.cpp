#include "imageio/MP_containers.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

// --- bounded byte readers ------------------------------------------------------------

bool CByteReader::Take(qint64 at, qint64 bytes)
{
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
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type > 0 && type < int(sizeof(sizes) / sizeof(sizes[0])) ? sizes[type] : 0;
}

QByteArray MP_tiffSwapValue(int type, const QByteArray &value)
{
    const int unit = (type == 5 || type == 10) ? 4 : MP_tiffTypeSize(type);
    QByteArray out = value;
    if (unit <= 1)
        return out;
    for (qint64 k = 0; k + unit <= out.size(); k += unit)
        std::reverse(out.begin() + k, out.begin() + k + unit);
    return out;
}

quint64 STiffEntry::Bytes() const
{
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

CTiffReader::CTiffReader(QIODevice *device) : m_device(device), m_size(device ? device->size() : 0) {}

bool CTiffReader::Fail(const QString &why)
{
    m_why = why;
    return false;
}

bool CTiffReader::ReadAt(qint64 at, qint64 bytes, QByteArray *out)
{
    if (at < 0 || bytes < 0 || at > m_size || bytes > m_size - at)
        return false;
    if (!m_device) {
        *out = m_bytes.mid(at, bytes);
        return true;
    }
    if (!m_device->seek(at))
        return false;
    *out = m_device->read(bytes);
    return out->size() == bytes;
}

bool CTiffReader::ReadHeader(bool rawMagic)
{
    QByteArray h;
    if (!ReadAt(0, 8, &h))
        return Fail(QStringLiteral("no TIFF header"));
    if (h.startsWith("MM"))
        m_big = true;
    else if (h.startsWith("II"))
        m_big = false;
    else
        return Fail(QStringLiteral("no TIFF byte order mark"));
    CByteReader r(h, m_big);
    m_magic = r.U16(2);
    const bool raw = m_magic == 0x4f52 || m_magic == 0x5352 || m_magic == 0x55;
    if (m_magic != 42 && !(rawMagic && raw))
        return Fail(QStringLiteral("not a TIFF structure (%1)").arg(m_magic));
    m_first = r.U32(4);
    return true;
}

bool CTiffReader::ReadDirectory(quint32 at, STiffDirectory *out, quint64 maxValueBytes)
{
    if (!out)
        return false;
    *out = STiffDirectory();
    if (m_seen.count(at))
        return Fail(QStringLiteral("the directory at %1 is reached twice").arg(at));
    QByteArray countBytes;
    if (at < 8 || !ReadAt(at, 2, &countBytes))
        return Fail(QStringLiteral("a directory at %1 outside the structure").arg(at));
    const quint32 count = CByteReader(countBytes, m_big).U16(0);
    QByteArray body;
    if (!ReadAt(qint64(at) + 2, qint64(count) * 12 + 4, &body))
        return Fail(QStringLiteral("the directory at %1 claims %2 entries past the end").arg(at).arg(count));
    m_seen.insert(at);
    CByteReader r(body, m_big);
    out->at = at;
    out->next = r.U32(qint64(count) * 12);
    out->entries.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const qint64 e = qint64(i) * 12;
        STiffEntry entry;
        entry.tag = r.U16(e);
        entry.type = r.U16(e + 2);
        entry.count = r.U32(e + 4);
        entry.field = r.U32(e + 8);
        const quint64 bytes = entry.Bytes();
        entry.inside = bytes > 0;
        if (bytes <= 4) {
            entry.valueAt = at + 2 + quint32(e) + 8;
            entry.value = body.mid(e + 8, qint64(bytes));
        } else {
            entry.valueAt = entry.field;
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
    if (bytes == 0 || bytes > quint64(m_size))
        return false;
    if (quint64(entry.value.size()) == bytes) {
        *out = entry.value;
        return true;
    }
    return ReadAt(entry.valueAt, qint64(bytes), out);
}

bool CTiffReader::Numbers(const STiffEntry &entry, std::vector<quint32> *out, quint32 limit)
{
    const int unit = MP_tiffTypeSize(entry.type);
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
    return v[0];
}

quint32 MP_tiffDirectorySize(const std::vector<STiffEntry> &entries)
{
    quint32 size = 2 + quint32(entries.size()) * 12 + 4;
    for (const STiffEntry &e : entries)
        if (!e.keepField && e.value.size() > 4)
            size += quint32(e.value.size() + e.value.size() % 2);
    return size;
}

QByteArray MP_tiffDirectoryBytes(const std::vector<STiffEntry> &entries, quint32 at, quint32 next, bool big)
{
    QByteArray head, data;
    const quint32 dataAt = at + 2 + quint32(entries.size()) * 12 + 4;
    MP_put16(head, quint16(entries.size()), big);
    for (const STiffEntry &e : entries) {
        MP_put16(head, e.tag, big);
        MP_put16(head, e.type, big);
        MP_put32(head, e.count, big);
        if (e.keepField) {
            MP_put32(head, e.field, big);
        } else if (e.value.size() <= 4) {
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
    if (type == 3)
        MP_put16(e.value, quint16(value), big);
    else
        MP_put32(e.value, value, big);
    return e;
}
