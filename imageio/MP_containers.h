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

// A directory's records as they stand, before anything judges them: the
// guards that decide what a decoder or the library will make of a file
// need the numbers as written (a count past the end, a type no reader
// knows), not the checked entries ReadDirectory hands out. In a BigTIFF
// structure counts and value fields are eight bytes and a record twenty.
struct STiffRecord {
    quint16 tag = 0;
    quint16 type = 0;
    quint64 count = 0;
    quint64 field = 0;  // the value field read as one number
    qint64 at = 0;      // where the record starts
    qint64 fieldAt = 0; // where its value field starts
};

struct STiffRecords {
    qint64 at = 0;       // where the directory starts
    quint64 count = 0;   // its entry count (set whenever it could be read)
    qint64 linkAt = 0;   // where its link to the next directory lies
    quint64 next = 0;    // that link (read only when asked for)
    std::vector<STiffRecord> records;
};

// How ReadRecords reads: the byte order (the header's unless given: a
// maker's note may have its own), whether the link to the next directory
// must lie inside too, and the most entries a directory may claim.
struct STiffRecordRead {
    int big = -1; // 1: big-endian, 0: little-endian, -1: the header's
    bool link = true;
    quint64 maxCount = ~quint64(0);
};

// Why ReadRecords read no records: the count does not lie inside, it
// claims more than maxCount, or the records (and the link, when asked
// for) run past the end.
enum class ETiffRecords { eRead, eNoCount, eTooMany, eCut };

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
    // numbers camera RAW files built on TIFF put there: "RO", "RS", 0x55;
    // with bigTiff also 43, whose first directory's offset is the eight
    // bytes at 8). Magic() holds the number read even when it is refused.
    bool ReadHeader(bool rawMagic = false, bool bigTiff = false);
    bool Big() const { return m_big; }
    // Whether the header is a BigTIFF one (eight-byte counts and offsets).
    bool Wide() const { return m_wide; }
    quint16 Magic() const { return m_magic; }
    quint32 FirstDirectory() const { return quint32(m_first); }
    // The first directory's offset as written (eight bytes in BigTIFF).
    quint64 FirstDirectoryAt() const { return m_first; }
    qint64 Size() const { return m_size; }

    // The records of the directory at `at` (absolute: a maker's note that
    // counts its values from elsewhere still places its directory in the
    // structure), in the form the header set (BigTIFF or classic). No
    // directory is refused for being read before, nor for where it lies.
    ETiffRecords ReadRecords(quint64 at, STiffRecords *out, const STiffRecordRead &how = STiffRecordRead());

    // The directory at `at` with the values of its entries up to
    // maxValueBytes each (larger ones keep valueAt and no bytes: Value()
    // reads them). False (and why) when it does not lie inside or was
    // read before, and in a BigTIFF structure (its entries hold classic
    // ones only: ReadRecords reads those).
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
    bool m_wide = false;
    quint16 m_magic = 0;
    quint64 m_first = 0;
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

// --- maker's notes -------------------------------------------------------------------

// Where the offsets of a maker's note count from: the TIFF header of the
// structure that holds it (its values must move with the note), or the note
// itself or a TIFF header inside it (the note moves as it is).
enum class EMakerNoteBase { eTiffHeader, eNote };
struct SMakerNoteForm {
    EMakerNoteBase base = EMakerNoteBase::eNote;
    int directoryAt = 0; // where the directory of a note counted from the TIFF header starts
};

// The form of a maker's note of the makers whose notes are known: Canon
// (no header) and Panasonic count from the TIFF header; Apple, Olympus and
// Fujifilm from the note; Nikon's third form from the TIFF header inside
// it. False for any other.
bool MP_makerNoteForm(const QByteArray &note, const QByteArray &make, SMakerNoteForm *form);
// Whether the note, at offset noteAt of a structure in byte order big, can
// move into a little-endian structure: its form is known, and a note
// counted from the TIFF header is little-endian and has its directory and
// every value it points to inside it. why (when not null) says why not.
bool MP_makerNoteMovable(const QByteArray &note, quint32 noteAt, const QByteArray &make, bool big, QString *why);
// The note (one MP_makerNoteMovable accepted) as it stands at offset `to`
// instead of `from`: the values of a note counted from the TIFF header move
// with it, and so does a Canon note's closing record of where it stands.
QByteArray MP_movedMakerNote(const QByteArray &note, quint32 from, quint32 to, const QByteArray &make);

// --- JPEG segments -------------------------------------------------------------------

// One thing a JPEG stream holds, in the order it holds them.
struct SJpegItem {
    enum EKind {
        eMarker,    // a marker without a length: SOI, EOI, RSTn, TEM
        eSegment,   // a marker and its length-prefixed segment, whole
        eBadLength, // a segment whose length is below 2 (the walk goes on after the length)
        eCut,       // a segment that runs past the end (or has no room for its length): the last item
        eEntropy,   // a scan's entropy-coded data (0xFF 0x00 and RSTn are data)
    };
    EKind kind = eMarker;
    uchar marker = 0;   // the marker code (0 for entropy-coded data)
    qint64 at = 0;      // the 0xFF of the marker (for data: their first byte)
    qint64 skipped = 0; // bytes passed over in front of the marker (other than 0xFF fill bytes)
    qint64 length = -1; // the length field (-1: no room for it)
    qint64 dataAt = 0;  // the segment's payload (behind the length), or the data
    qint64 dataSize = 0;
    qint64 end = 0;     // where the next item starts
    bool afterScan = false; // behind the first scan's header
};

// Walks a JPEG stream from its SOI over every segment and every scan's
// data to the end. The marker search is the decoder's: bytes other than
// 0xFF in front of a marker are passed over (and counted), fill bytes and
// 0xFF 0x00 outside a scan too; with strict, a byte other than 0xFF where
// a marker should stand ends the walk instead (eStray), and 0xFF 0x00
// there is handed out as a segment of marker 0.
class CJpegWalker
{
public:
    enum EStop { eNone, eNotJpeg, eEnd, eRanOut, eStray };
    explicit CJpegWalker(const QByteArray &jpeg, bool strict = false);
    // The next item; false when there is none (Stop() says why). After an
    // eCut item the walk has ended (eRanOut); after EOI, eEnd.
    bool Next(SJpegItem *item);
    EStop Stop() const { return m_stop; }
    // The segment's payload.
    QByteArray Data(const SJpegItem &item) const { return m_jpeg.mid(item.dataAt, item.dataSize); }
    const QByteArray &Bytes() const { return m_jpeg; }

private:
    const QByteArray m_jpeg;
    qint64 m_at = 2;
    bool m_strict = false;
    bool m_scanned = false;
    bool m_inScan = false;
    EStop m_stop = eNone;
};

// Whether a marker code is one of the application segments (APP0..APP15)
// or the comment.
inline bool MP_jpegApplicationMarker(uchar code) { return (code >= 0xe0 && code <= 0xef) || code == 0xfe; }

// A segment of marker `code` with the payload (which must fit: at most
// 65533 bytes), or empty when it does not.
QByteArray MP_jpegSegment(uchar code, const QByteArray &payload);
// The most a segment's payload holds.
constexpr qint64 kJpegMaxPayload = 65533;

// --- Photoshop image resources ---------------------------------------------------------

extern const QByteArray kPhotoshopSignature; // "Photoshop 3.0\0", in front of a JPEG's resources

struct SPhotoshopResource {
    QByteArray signature; // "8BIM" (other writers' signatures are walked over)
    quint16 id = 0;
    qint64 at = 0;        // where the resource starts
    qint64 dataAt = 0;    // its data
    qint64 dataSize = 0;
    qint64 end = 0;       // the next resource (data padded to even)
};

// The resources of a resource block in their order. False when a resource
// runs past the end (those before it stay in out; *cut, when not null, is
// set to where the cut one starts).
bool MP_photoshopResources(const QByteArray &block, std::vector<SPhotoshopResource> *out, qint64 *cut = nullptr);
// The data of the Photoshop ("8BIM") resources of id `id`, joined in their
// order (a writer may continue one resource in a second of the same id);
// empty when there is none or the block does not walk up to them.
QByteArray MP_photoshopResource(const QByteArray &block, quint16 id);
// One resource: signature, id, empty name, size, data, padded to even.
QByteArray MP_photoshopResourceBytes(quint16 id, const QByteArray &data);

// A JPEG's Photoshop resource blocks: the payloads of its APP13 segments
// that start with the signature, in front of the first scan, each joined
// with the segments that continue it (a resource that runs past its
// segment's end goes on in the next APP13 segment's payload behind the
// signature; a full segment's resources go on in the next one). One entry
// per block a writer wrote.
std::vector<QByteArray> MP_jpegPhotoshopBlocks(const QByteArray &jpeg);
// The first of those blocks that holds resource `id`: that resource's data.
QByteArray MP_jpegPhotoshopResource(const QByteArray &jpeg, quint16 id);
// The APP13 segments that carry a resource block, in the form Photoshop
// writes one too large for a segment: the block cut into pieces that fill
// each segment, each behind the signature (a resource cut goes on in the
// next segment's payload). Empty for an empty block.
std::vector<QByteArray> MP_photoshopSegments(const QByteArray &block);

// --- IPTC datasets ---------------------------------------------------------------------

// One dataset: record, number, its value.
struct SIptcDataset {
    quint8 record = 0;
    quint8 number = 0;
    QByteArray value;
};

// The datasets of a block in its order (extended datasets, whose length
// gives the size of their length field, included). False (and nothing in
// *out) when the block is not made of whole datasets (zeros that pad the
// last one to a word are allowed).
bool MP_iptcDatasets(const QByteArray &block, std::vector<SIptcDataset> *out);
// The block of the datasets (extended length for values of 32 KB or more).
QByteArray MP_iptcBlockBytes(const std::vector<SIptcDataset> &datasets);

// --- PNG chunks ------------------------------------------------------------------------

extern const QByteArray kPngSignature;

struct SPngChunk {
    qint64 at = 0;       // the chunk's length field
    quint32 length = 0;  // its data's length
    QByteArray type;
    qint64 dataAt = 0;
    bool whole = false;  // data and CRC lie inside
    qint64 end = 0;      // the next chunk
};

// Walks a PNG's chunks behind its signature. Next gives each chunk whose
// header lies inside; a chunk that runs past the end is handed out with
// whole false and ends the walk; so does a length above 2^31 - 1 (no
// chunk: eBadLength) and IEND (eEnd).
class CPngWalker
{
public:
    enum EStop { eNone, eNotPng, eEnd, eRanOut, eBadLength };
    explicit CPngWalker(const QByteArray &png);
    bool Next(SPngChunk *chunk);
    EStop Stop() const { return m_stop; }

private:
    const QByteArray m_png;
    qint64 m_at = 8;
    EStop m_stop = eNone;
};

// The CRC of PNG chunks (over type and data).
quint32 MP_pngCrc(const QByteArray &bytes);
// Whether a whole chunk's CRC is right (computed only when asked: the
// walk itself does not read the chunks' data).
bool MP_pngChunkCrcSound(const QByteArray &png, const SPngChunk &chunk);
// A chunk: length, type, data, CRC.
QByteArray MP_pngChunk(const QByteArray &type, const QByteArray &data);
