#include "imageio/MP_exifcheck.h"
#include "imageio/MP_containers.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace {
namespace exifcheck {

const QByteArray kExifHeader("Exif\0\0", 6);

// Value sizes of the field types the library knows (1..12; 13 is an IFD
// offset, read as a LONG); 0 for types it does not read.
int typeWidth(unsigned type)
{
    static const int widths[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizeof(widths) / sizeof(widths[0]) ? widths[type] : 0;
}

enum EKind { eMain, eThumbnail, eSub, eMakerNote };

struct SDir {
    qint64 at;   // absolute position of the entry count in the block
    qint64 base; // where the directory's offsets count from
    bool motorola;
    EKind kind;
};

class CWalker
{
public:
    explicit CWalker(const QByteArray &tiff) : m_b(tiff), m_reader(tiff) {}

    // Where the first directory's link to the next one (the thumbnail's)
    // lies in the block, once run() has passed.
    qint64 linkAt() const { return m_linkAt; }

    bool run(QString *why)
    {
        if (m_b.size() < 8)
            return fail(why, QStringLiteral("shorter than a TIFF header"));
        const bool motorola = m_b.startsWith(QByteArray("MM\0*", 4));
        if (!motorola && !m_b.startsWith(QByteArray("II*\0", 4)))
            return fail(why, QStringLiteral("no TIFF header"));
        m_queue.push_back({qint64(u32(4, motorola)), 0, motorola, eMain});
        for (std::size_t i = 0; i < m_queue.size(); ++i)
            if (!directory(m_queue[i]))
                return fail(why, m_why);
        return true;
    }

private:
    bool fail(QString *why, const QString &text)
    {
        if (why)
            *why = text;
        return false;
    }

    quint32 u32(qint64 at, bool mm) const { return CByteReader(m_b, mm).U32(at); }
    bool inside(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && at <= m_b.size() - length; }

    bool refuse(const QString &text)
    {
        m_why = text;
        return false;
    }

    bool push(const SDir &dir)
    {
        if (!inside(dir.at, 2))
            return refuse(QStringLiteral("directory at %1 beyond the block's %2 bytes").arg(dir.at).arg(m_b.size()));
        m_queue.push_back(dir);
        return true;
    }

    bool directory(const SDir dir) // a copy: reading it adds to the queue
    {
        if (!m_seen.insert(dir.at).second)
            return refuse(QStringLiteral("directory at %1 is reached twice").arg(dir.at));
        if (!inside(dir.at, 2))
            return refuse(QStringLiteral("directory at %1 beyond the block's %2 bytes").arg(dir.at).arg(m_b.size()));
        // The directory in its own byte order (a maker's note may differ
        // from the block); the first directory's link to the thumbnail's
        // follows its entries and must lie inside too.
        STiffRecords records;
        STiffRecordRead how;
        how.big = dir.motorola ? 1 : 0;
        how.link = dir.kind == eMain;
        if (m_reader.ReadRecords(quint64(dir.at), &records, how) != ETiffRecords::eRead)
            return refuse(QStringLiteral("directory at %1 claims %2 entries, the block has %3 bytes")
                              .arg(dir.at)
                              .arg(qint64(records.count))
                              .arg(m_b.size()));
        qint64 thumbOffset = -1, thumbLength = -1;
        for (const STiffRecord &record : records.records) {
            const qint64 at = record.at;
            const quint32 tag = record.tag;
            const quint32 type = record.type;
            const qint64 n = qint64(record.count);
            const qint64 field = qint64(record.field);
            const int width = typeWidth(type);
            const qint64 size = n * width; // at most 2^32 * 8: no overflow
            if (size > 4 && !inside(dir.base + field, size))
                return refuse(QStringLiteral("value of tag 0x%1 (%2 bytes at %3) beyond the block")
                                  .arg(tag, 4, 16, QLatin1Char('0'))
                                  .arg(size)
                                  .arg(dir.base + field));
            const qint64 valueAt = size > 4 ? dir.base + field : at + 8;
            // The library takes the maker's name whatever type its entry states.
            if (dir.kind == eMain && tag == 0x010f && size > 0)
                m_make = m_b.mid(valueAt, size).constData(); // up to its first zero
            if (dir.kind == eMain && (tag == 0x010f || tag == 0x0110)) {
                // A later entry of the same name would replace the one the
                // library has at hand when it reads the maker's note.
                if (!m_named.insert(tag).second)
                    return refuse(QStringLiteral("first directory names the camera's %1 twice")
                                      .arg(tag == 0x010f ? QStringLiteral("maker") : QStringLiteral("model")));
                // The library keeps a text's value with a closing zero byte.
                if (tag == 0x0110 && !m_pointerSeen)
                    m_modelBytes = size + (type == 2 ? 1 : 0);
            }
            if (dir.kind == eMain && (tag == 0x8769 || tag == 0x8825 || tag == 0xa005 || tag == 0x927c))
                m_pointerSeen = true; // the library reads what it leads to before the entries behind it
            if (dir.kind == eThumbnail && tag == 0x0201)
                thumbOffset = field;
            if (dir.kind == eThumbnail && tag == 0x0202)
                thumbLength = field;
            if (dir.kind == eMakerNote) {
                // The library splits some of Canon's arrays into one tag per
                // value, reading each as 16 bits whatever the entry's type.
                static const quint32 kCanonArrays[] = {0x0001, 0x0002, 0x0004, 0x0005, 0x0012,
                                                       0x0093, 0x00a0, 0x00e0};
                if (m_make.toLower().startsWith("canon") && width < 2 &&
                    std::find(std::begin(kCanonArrays), std::end(kCanonArrays), tag) != std::end(kCanonArrays))
                    return refuse(QStringLiteral("maker's note array 0x%1 of %2-byte values")
                                      .arg(tag, 4, 16, QLatin1Char('0'))
                                      .arg(width));
                continue; // the library follows no pointer out of a maker's note
            }
            if (tag == 0x8769 || tag == 0x8825 || tag == 0xa005) {
                if (!push({dir.base + field, dir.base, dir.motorola, eSub}))
                    return false;
            } else if (tag == 0x927c) { // whatever its stated type
                // The library reads a directory even from a note of no more
                // bytes than the entry holds itself.
                if (size <= 4)
                    return refuse(QStringLiteral("maker's note of %1 bytes").arg(size));
                if (!makerNote(valueAt, size, dir))
                    return false;
            }
        }
        if (thumbOffset >= 0 && thumbLength > 0 && !inside(dir.base + thumbOffset, thumbLength))
            return refuse(QStringLiteral("thumbnail of %1 bytes at %2 beyond the block").arg(thumbLength).arg(thumbOffset));
        if (dir.kind == eMain) {
            m_linkAt = records.linkAt;
            const qint64 next = qint64(records.next);
            if (next != 0 && !push({dir.base + next, dir.base, dir.motorola, eThumbnail}))
                return false;
        }
        return true;
    }

    bool startsWith(qint64 at, qint64 length, const char *signature, int n) const
    {
        return length >= n && std::memcmp(m_b.constData() + at, signature, std::size_t(n)) == 0;
    }

    // The maker's note, where the library reads it as a directory: after
    // the maker's own header, or at its start for the makers that write none.
    bool makerNote(qint64 at, qint64 length, const SDir parent)
    {
        struct SHeader {
            const char *signature;
            int size;
            int skip;
        };
        static const SHeader kHeaders[] = {
            {"Nikon\0\x01", 7, 8},     {"OLYMP\0", 6, 8},      {"EPSON\0", 6, 8},     {"AGFA \0", 6, 8},
            {"OLYMPUS\0", 8, 12},      {"KYOCERA", 7, 22},     {"Panasonic\0\0\0", 12, 12},
            {"AOC\0", 4, 6},           {"QVC\0", 4, 6},        {"SONY CAM", 8, 12},   {"SONY DSC", 8, 12},
            {"SIGMA\0\0\0", 8, 10},    {"FOVEON\0\0", 8, 10},  {"LEICA\0", 6, 8},
        };
        if (startsWith(at, length, "Nikon\0\x02", 7)) {
            // A TIFF structure of its own, ten bytes in.
            const qint64 tiff = at + 10;
            if (!inside(tiff, 8))
                return refuse(QStringLiteral("maker's note header beyond the block"));
            const bool mm = m_b.mid(tiff, 2) == "MM";
            return push({tiff + qint64(u32(tiff + 4, mm)), tiff, mm, eMakerNote});
        }
        if (startsWith(at, length, "FUJIFILM", 8)) {
            if (!inside(at + 8, 4))
                return refuse(QStringLiteral("maker's note header beyond the block"));
            return push({at + qint64(u32(at + 8, false)), at, false, eMakerNote});
        }
        // With Sigma's note the library compares the first ten bytes of
        // the camera's model.
        constexpr qint64 kSigmaModelBytes = 10;
        if ((startsWith(at, length, "SIGMA\0\0\0", 8) || startsWith(at, length, "FOVEON\0\0", 8)) &&
            m_modelBytes < kSigmaModelBytes)
            return refuse(m_modelBytes < 0 ? QStringLiteral("Sigma maker's note without the camera's model before it")
                                           : QStringLiteral("Sigma maker's note beside a camera model of %1 bytes")
                                                 .arg(m_modelBytes));
        for (const SHeader &h : kHeaders)
            if (startsWith(at, length, h.signature, h.size))
                return push({at + h.skip, parent.base, parent.motorola, eMakerNote});
        // The library compares the maker's name without regard to case.
        static const char *const kPlainMakers[] = {"canon", "casio", "minolta", "konica minolta",
                                                   "nikon", "pentax", "asahi", "sony"};
        const QByteArray make = m_make.toLower();
        for (const char *maker : kPlainMakers)
            if (make.startsWith(maker))
                return push({at, parent.base, parent.motorola, eMakerNote});
        return true; // a maker's note the library keeps as bytes
    }

    const QByteArray &m_b;
    CTiffReader m_reader;
    std::vector<SDir> m_queue;
    std::set<qint64> m_seen;
    QByteArray m_make;
    std::set<quint32> m_named;  // Make and Model entries of the first directory
    qint64 m_modelBytes = -1;   // the model's value as the library keeps it; -1: none yet
    bool m_pointerSeen = false; // the first directory led elsewhere already
    qint64 m_linkAt = -1;
    QString m_why;
};

} // namespace exifcheck
} // namespace

bool MP_exifBlockSound(const QByteArray &block, QString *why)
{
    return !MP_exifBlockForLibrary(block, why).isEmpty();
}

QByteArray MP_exifBlockForLibrary(const QByteArray &block, QString *why, bool *thumbnail)
{
    if (thumbnail)
        *thumbnail = false;
    const qint64 header = block.startsWith(exifcheck::kExifHeader) ? exifcheck::kExifHeader.size() : 0;
    const QByteArray tiff = block.mid(header);
    exifcheck::CWalker walker(tiff);
    if (!walker.run(why))
        return QByteArray();
    QByteArray copy = block;
    const qint64 link = header + walker.linkAt();
    if (copy.mid(link, 4) != QByteArray(4, '\0')) {
        if (thumbnail)
            *thumbnail = true;
        copy.replace(link, 4, QByteArray(4, '\0'));
    }
    return copy;
}

void MP_logDroppedExif(const char *where, const QString &why)
{
    std::printf("EXIF block dropped (%s): %s\n", where, why.toUtf8().constData());
}
