#pragma once
// The one set of walkers over the containers metadata travels in: bounded
// byte readers, TIFF directories (EXIF blocks, TIFF and RAW files), JPEG
// segments, Photoshop image resources, IPTC datasets and PNG chunks. The
// check before the library, the load and the save all read and write these
// forms through here, so that a form learnt once is known everywhere.
// Nothing here reads past the bytes it is given: every reader reports a
// failure instead.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

// --- bounded byte readers ------------------------------------------------------------

// Reads numbers out of a block of bytes in one byte order. A read that would
// pass the end gives 0 and marks the reader failed (Ok() turns false and
// stays false), so a walk can read a whole record and check once.
class CByteReader
{
public:
    CByteReader() = default;
    CByteReader(const QByteArray &bytes, bool bigEndian)
        : CByteReader(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), bigEndian)
    {
    }
    CByteReader(const uchar *data, qint64 size, bool bigEndian)
        : m_data(data), m_size(data ? std::max<qint64>(size, 0) : 0), m_big(bigEndian)
    {
    }

    qint64 Size() const { return m_size; }
    bool Big() const { return m_big; }
    void SetBig(bool big) { m_big = big; }
    bool Ok() const { return m_ok; }
    // Whether `bytes` bytes at `at` lie inside (no failure recorded).
    bool Has(qint64 at, qint64 bytes) const { return at >= 0 && bytes >= 0 && at <= m_size && bytes <= m_size - at; }

    quint8 U8(qint64 at);
    quint16 U16(qint64 at);
    quint32 U32(qint64 at);
    quint64 U64(qint64 at);
    // `bytes` bytes at `at`; empty (and failed) when they do not all lie inside.
    QByteArray Bytes(qint64 at, qint64 bytes);
    const uchar *Data() const { return m_data; }

private:
    bool Take(qint64 at, qint64 bytes);

    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    bool m_big = true;
    bool m_ok = true;
};

// Big- and little-endian numbers read straight from a block: `ok` (when not
// null) is set false on a read past the end, which gives 0.
quint16 MP_be16(const QByteArray &b, qint64 at, bool *ok = nullptr);
quint32 MP_be32(const QByteArray &b, qint64 at, bool *ok = nullptr);
quint16 MP_le16(const QByteArray &b, qint64 at, bool *ok = nullptr);
quint32 MP_le32(const QByteArray &b, qint64 at, bool *ok = nullptr);

// Numbers appended in one byte order.
void MP_put16(QByteArray &b, quint16 v, bool big);
void MP_put32(QByteArray &b, quint32 v, bool big);
QByteArray MP_bytes16(quint16 v, bool big);
QByteArray MP_bytes32(quint32 v, bool big);

// --- TIFF directories ----------------------------------------------------------------

// Size in bytes of one unit of TIFF field type `type` (1..13), 0 for an
// unknown type.
int MP_tiffTypeSize(int type);

// A value's bytes turned from one byte order into the other, unit by unit
// (a rational is two units of four).
QByteArray MP_tiffSwapValue(int type, const QByteArray &value);

// One directory entry. Read: the value's bytes as the structure holds them
// (its byte order), valueAt where they lie (from the start of the TIFF
// structure; the entry's own field when they fit in four bytes), field the
// four bytes of the entry's value field. Written: value in the writer's
// byte order, or with keepField the entry's field written as it stands (an
// offset into data the writer does not move, as strip offsets).
struct STiffEntry {
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value;
    quint32 valueAt = 0;
    quint32 field = 0;
    bool keepField = false;
    // Read: whether the value lies inside the structure (an entry of an
    // unknown type has none).
    bool inside = true;
    // The value's size in bytes (0 for an unknown type or an overflow).
    quint64 Bytes() const;
};

struct STiffDirectory {
    quint32 at = 0;   // where the directory starts
    quint32 next = 0; // the link to the next directory (0: none)
    std::vector<STiffEntry> entries;
    const STiffEntry *Find(quint16 tag) const;
};

// A TIFF structure: the whole of it in memory (an EXIF block after its
// "Exif\0\0" header, a Photoshop resource), or a file read through a
// device. Every directory is checked before it is handed out: its entry
// count and its link lie inside, and each entry's value lies inside or the
// entry is marked (inside false) and carries no bytes. A directory is
// handed out once: an offset reached a second time is refused, so a chain
// or a pointer back never loops.
class CTiffReader
{
public:
    explicit CTiffReader(const QByteArray &tiff);
    explicit CTiffReader(QIODevice *device);

    // Reads the header: "II" or "MM", then 42 (or, with rawMagic, the
    // numbers camera RAW files built on TIFF put there: "RO", "RS", 0x55).
    bool ReadHeader(bool rawMagic = false);
    bool Big() const { return m_big; }
    quint16 Magic() const { return m_magic; }
    quint32 FirstDirectory() const { return m_first; }
    qint64 Size() const { return m_size; }

    // The directory at `at` with the values of its entries up to
    // maxValueBytes each (larger ones keep valueAt and no bytes: Value()
    // reads them). False (and why) when it does not lie inside or was
    // read before.
    bool ReadDirectory(quint32 at, STiffDirectory *out, quint64 maxValueBytes = quint64(1) << 20);
    // An entry's bytes, read where they lie; false past the end.
    bool Value(const STiffEntry &entry, QByteArray *out);
    // The entry's unsigned numbers (BYTE, SHORT, LONG; at most `limit`).
    bool Numbers(const STiffEntry &entry, std::vector<quint32> *out, quint32 limit = 1u << 20);
    // Reads bytes at an offset of the structure; false past the end.
    bool ReadAt(qint64 at, qint64 bytes, QByteArray *out);
    // The first (or only) unsigned number of an entry, or `absent`.
    quint32 Number(const STiffEntry *entry, quint32 absent = 0);

    QString Why() const { return m_why; }
    // Forgets which directories were read (to walk the structure again).
    void Rewind() { m_seen.clear(); }

private:
    bool Fail(const QString &why);

    QByteArray m_bytes;
    QIODevice *m_device = nullptr;
    qint64 m_size = 0;
    bool m_big = false;
    quint16 m_magic = 0;
    quint32 m_first = 0;
    std::set<quint32> m_seen;
    QString m_why;
};

// Writing: the bytes a directory takes at `at` (even): the entry count, the
// entries in the order given (sort them by tag), the link `next`, then the
// values longer than four bytes, each at an even offset. Values are in the
// writer's byte order `big`.
QByteArray MP_tiffDirectoryBytes(const std::vector<STiffEntry> &entries, quint32 at, quint32 next, bool big);
// The number of bytes MP_tiffDirectoryBytes gives for the entries.
quint32 MP_tiffDirectorySize(const std::vector<STiffEntry> &entries);
// A TIFF header: byte order, 42, the first directory's offset.
QByteArray MP_tiffHeaderBytes(bool big, quint32 firstDirectory = 8);
// A SHORT or LONG entry of one number, in byte order `big`.
STiffEntry MP_tiffNumberEntry(quint16 tag, quint16 type, quint32 value, bool big);
