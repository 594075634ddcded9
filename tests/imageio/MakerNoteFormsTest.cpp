// The toolkit's table of maker's notes: which forms it knows and where
// their offsets count from, which notes can move into another structure,
// and what a moved note holds.
#include "imageio/MP_containers.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
namespace makernoteformstest {

QByteArray le16(quint16 v) { return MP_bytes16(v, false); }
QByteArray le32(quint32 v) { return MP_bytes32(v, false); }

// A little-endian directory of `entries` (tag, type, count, field) at the
// note's offset `at`, the values the caller appends behind it.
QByteArray directory(const std::vector<std::array<quint32, 4>> &entries)
{
    QByteArray d = le16(quint16(entries.size()));
    for (const auto &e : entries)
        d += le16(quint16(e[0])) + le16(quint16(e[1])) + le32(e[2]) + le32(e[3]);
    return d + le32(0);
}

// A Canon-form note standing at offset 1000 of its structure: a directory
// of two entries, one inline, one of 8 bytes behind the directory, and
// Canon's closing record of where the note stands.
constexpr quint32 kAt = 1000;
QByteArray canonNote(quint32 valueAt = kAt + 2 + 2 * 12 + 4, quint32 footer = kAt)
{
    return directory({{0x0008, 4, 1, 1234567}, {0x0001, 3, 4, valueAt}}) + QByteArray("\1\0\2\0\3\0\4\0", 8) +
           QByteArray("II*\0", 4) + le32(footer);
}

TEST(MakerNoteForms, KnowsTheMakersOfItsTableAndWhereTheirOffsetsCountFrom)
{
    struct SCase {
        const char *name;
        QByteArray note, make;
        bool known;
        EMakerNoteBase base;
        int directoryAt;
    } cases[] = {
        {"Canon, no header", canonNote(), "Canon", true, EMakerNoteBase::eTiffHeader, 0},
        {"Canon, the maker's name in any case", canonNote(), " CANON ", true, EMakerNoteBase::eTiffHeader, 0},
        {"Panasonic", QByteArray("Panasonic\0\0\0", 12) + directory({}), "Panasonic", true,
         EMakerNoteBase::eTiffHeader, 12},
        {"Apple", QByteArray("Apple iOS\0\0\1MM", 14) + QByteArray(6, '\0'), "Apple", true, EMakerNoteBase::eNote, 0},
        {"Olympus", QByteArray("OLYMPUS\0II\3\0", 12) + directory({}), "OLYMPUS IMAGING CORP.", true,
         EMakerNoteBase::eNote, 0},
        {"OM System", QByteArray("OM SYSTEM\0\0\0II\4\0", 16) + directory({}), "OM Digital Solutions", true,
         EMakerNoteBase::eNote, 0},
        {"Fujifilm", QByteArray("FUJIFILM") + le32(12) + directory({}), "FUJIFILM", true, EMakerNoteBase::eNote, 0},
        {"Nikon, third form", QByteArray("Nikon\0\2\x10\0\0", 10) + QByteArray("II*\0", 4) + le32(8) + directory({}),
         "NIKON CORPORATION", true, EMakerNoteBase::eNote, 0},
        {"Nikon, first form", QByteArray("Nikon\0\1\0", 8) + directory({}), "NIKON", false, {}, 0},
        {"Nikon, third form without its header", QByteArray("Nikon\0\2\x10\0\0", 10) + QByteArray(8, '\0'), "NIKON",
         false, {}, 0},
        {"another maker", canonNote(), "Hasselblad", false, {}, 0},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        SMakerNoteForm form;
        ASSERT_EQ(MP_makerNoteForm(c.note, c.make, &form), c.known);
        if (!c.known)
            continue;
        EXPECT_EQ(form.base, c.base);
        EXPECT_EQ(form.directoryAt, c.directoryAt);
    }
}

TEST(MakerNoteForms, MovesOnlyWhatCanMove)
{
    struct SCase {
        const char *name;
        QByteArray note, make;
        bool big, movable;
    } cases[] = {
        {"Canon, its value inside", canonNote(), "Canon", false, true},
        {"Canon in a big-endian structure", canonNote(), "Canon", true, false},
        {"Canon, a value before it", canonNote(kAt - 8), "Canon", false, false},
        {"Canon, a value past its end", canonNote(kAt + 40), "Canon", false, false},
        {"Canon, a directory longer than the note", le16(40) + QByteArray(20, '\0'), "Canon", false, false},
        {"Canon, no room for the count", QByteArray(1, '\0'), "Canon", false, false},
        {"Fujifilm in a big-endian structure", QByteArray("FUJIFILM") + le32(12) + directory({}), "FUJIFILM", true,
         true},
        {"an unknown maker", canonNote(), "Hasselblad", false, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_EQ(MP_makerNoteMovable(c.note, kAt, c.make, c.big, &why), c.movable);
        EXPECT_EQ(why.isEmpty(), c.movable) << why.toStdString();
    }
}

TEST(MakerNoteForms, AMovedNoteCountedFromTheHeaderHasItsValuesAndRecordMoved)
{
    for (const quint32 to : {quint32(kAt + 4000), quint32(200)}) {
        SCOPED_TRACE(to);
        const QByteArray moved = MP_movedMakerNote(canonNote(), kAt, to, "Canon");
        EXPECT_EQ(moved, canonNote(to + 2 + 2 * 12 + 4, to));
    }
    // A closing record that does not say where the note stood is not Canon's: it stays.
    const QByteArray foreign = canonNote(kAt + 30, 77);
    EXPECT_EQ(MP_movedMakerNote(foreign, kAt, kAt + 10, "Canon").right(4), le32(77));
    // A note counted from itself moves as it is.
    const QByteArray fuji = QByteArray("FUJIFILM") + le32(12) + directory({{0x1000, 2, 8, 30}}) + "NORMAL \0";
    EXPECT_EQ(MP_movedMakerNote(fuji, kAt, kAt + 512, "FUJIFILM"), fuji);
}

} // namespace makernoteformstest
} // namespace
