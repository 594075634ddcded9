#pragma once
// EXIF blocks of a chosen shape: a little-endian first directory and an
// EXIF directory of the entries given, their values laid out behind them.
// Also the shapes of maker's notes that once made the library read past its
// buffers (a note of no bytes, a Sigma note beside a short camera model).
#include "tests/common/SyntheticExif.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace SyntheticExifShapes {

struct SEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value; // up to 4 bytes in the entry, more behind the directories
};

// Little-endian bytes of 32-bit numbers (a rational: numerator, denominator).
inline QByteArray Words(const std::vector<quint32> &words)
{
    QByteArray b;
    for (const quint32 w : words)
        for (int i = 0; i < 4; ++i)
            b.append(char(w >> (8 * i) & 0xff));
    return b;
}

inline SEntry Text(quint16 tag, const QByteArray &text)
{
    return {tag, 2, quint32(text.size()), text};
}

// The first directory holds `first`, then (when `exif` has entries) the
// pointer to the EXIF directory, unless `first` already holds an entry
// 0x8769 with no value: the pointer is put in its place.
inline QByteArray Block(std::vector<SEntry> first, const std::vector<SEntry> &exif)
{
    const auto pointerAt = [&first]() -> qsizetype {
        for (std::size_t i = 0; i < first.size(); ++i)
            if (first[i].tag == 0x8769 && first[i].value.isEmpty())
                return qsizetype(i);
        return -1;
    };
    if (!exif.empty() && pointerAt() < 0)
        first.push_back({0x8769, 4, 1, QByteArray()});
    const quint32 exifAt = 8 + 2 + 12 * quint32(first.size()) + 4;
    quint32 dataAt = exif.empty() ? exifAt : exifAt + 2 + 12 * quint32(exif.size()) + 4;
    if (!exif.empty())
        first[std::size_t(pointerAt())].value = Words({exifAt});

    QByteArray head("II*\0", 4), data;
    head += Words({8});
    const auto u16 = [](QByteArray &b, quint32 v) { b.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto directory = [&](const std::vector<SEntry> &entries) {
        u16(head, quint32(entries.size()));
        for (const SEntry &e : entries) {
            u16(head, e.tag);
            u16(head, e.type);
            head += Words({e.count});
            if (e.value.size() > 4) {
                head += Words({dataAt + quint32(data.size())});
                data += e.value;
                if (data.size() % 2)
                    data.append('\0');
            } else {
                head += e.value + QByteArray(4 - e.value.size(), '\0');
            }
        }
        head += Words({0});
    };
    directory(first);
    if (!exif.empty())
        directory(exif);
    return head + data;
}

// SyntheticExif::Block() with its maker's note's count set to 0, padded
// with zero bytes to 2,237 bytes.
inline QByteArray EmptyMakerNote()
{
    QByteArray b = SyntheticExif::Block();
    // The EXIF directory at 68; its second entry (the note) at 82, its count at 86.
    b.replace(86, 4, QByteArray(4, '\0'));
    return b + QByteArray(2237 - b.size(), '\0');
}

// A maker's note with Sigma's header ("FOVEON\0\0", two bytes, a directory
// of no entries) beside the given camera maker and model.
inline QByteArray SigmaNote(const QByteArray &make, const QByteArray &model, quint16 modelType = 2)
{
    std::vector<SEntry> first = {Text(0x010f, make)};
    if (!model.isNull())
        first.push_back({0x0110, modelType, quint32(model.size()), model});
    const QByteArray note = QByteArray("FOVEON\0\0\0\0", 10) + QByteArray(6, '\0');
    return Block(first, {{0x829a, 5, 1, Words({1, 125})}, {0x927c, 7, quint32(note.size()), note}});
}

// Make "Canon" before the EXIF pointer and "Other" behind it; the EXIF
// directory's maker's note is a directory holding one array of 40 bytes
// (tag 0x0001, BYTE), its values at 98 behind the note's directory.
inline QByteArray CanonNoteUnderSecondMaker()
{
    const QByteArray note = QByteArray("\x01\x00\x01\x00\x01\x00", 6) + Words({40, 98, 0}) + QByteArray(40, '\x05');
    const QByteArray block = Block({Text(0x010f, QByteArray("Canon\0", 6)), {0x8769, 4, 1, QByteArray()},
                                    Text(0x010f, QByteArray("Other\0", 6))},
                                   {{0x927c, 7, quint32(note.size()), note}});
    Q_ASSERT(block.indexOf(note) == 80); // the array's offset counts on it
    return block;
}

} // namespace SyntheticExifShapes
