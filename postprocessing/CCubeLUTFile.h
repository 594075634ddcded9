#pragma once
// `.cube` 3D LUT text files: the one dialect the program writes and the
// tolerant line scanner that reads it and most common files.
//
// Table layout in memory and in a file: N^3 triples (red, green, blue) of
// floats, 0.0 black and 1.0 full; triple k = r + N g + N^2 b (red fastest).
//
// Reading rules: lines end in LF or CR LF; empty lines and lines starting
// with "#" are skipped; a line containing "TITLE" is the title (every
// "TITLE " and every double quote removed, the rest kept with its spaces);
// else a line containing "LUT_3D_SIZE" is a size line (the last one counts,
// wherever it stands); else a line starting with "0", "1", "-0" or "-1" is a
// data row whose first three fields, cut at single spaces, are read as
// numbers (a field that is no number reads 0.0). At most 64^3 rows are
// kept. Everything else is ignored, the domain is always 0..1.
//
// A file is refused as a whole (and the caller's table left untouched) when
// it cannot be opened, is larger than kMaxFileBytes, has a size outside
// 2..64, holds fewer than N^3 data rows, or holds a value that is not a
// finite float ("1e999", "nan", "inf").
#include <QString>

namespace CubeLUT {

constexpr int kMinSize = 2;
constexpr int kMaxSize = 64;
constexpr int kMaxRows = kMaxSize * kMaxSize * kMaxSize; // 262144
constexpr int kTableFloats = kMaxRows * 3;               // 786432
// A 64^3 file written by the program is about 7 MB; anything far beyond
// that is no LUT this reader could keep.
constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;

enum EReadError
{
    eREAD_OK = 0,
    eREAD_OPEN = 1,      // missing, unreadable or too large
    eREAD_SIZE = 2,      // no size line or a size outside 2..64
    eREAD_ROWS = 3,      // fewer than N^3 data rows
    eREAD_VALUE = 4,     // a value that is not a finite float
};

struct SReadResult {
    EReadError eError = eREAD_OPEN;
    int iSizeFound = 0;   // the last size line's number (0 when none)
    int iRows = 0;        // data rows read (at most kMaxRows)
    bool bHasTitle = false;
    QString strTitle;
    int iLine = 0;        // line of a refused value (1-based)
};

// Reads the file; only when the result is eREAD_OK is `table` (room for
// kTableFloats floats) filled with the rows read. `table` may be null to
// check a file only. With plainFileOnly (a file of a folder that others may
// have filled, as a project's data folder) only a regular file that stands
// at path itself is read: a link or a FIFO there is refused as eREAD_OPEN,
// without blocking.
SReadResult Read(const QString &path, float *table, bool plainFileOnly = false);

// Writes the program's dialect: the header of eleven lines ("#Created by " +
// creator, the title between double quotes, the size, the domain) and N^3
// rows "%8.6f %8.6f %8.6f", each line ending in LF, UTF-8 without a byte
// order mark. Written through a temporary file that replaces `path` only
// when complete: false (and the old file untouched) on any failure. N = 0
// writes the header alone.
bool Write(const QString &path, int size, const QString &title, const float *table, const QString &creator);

// One value as the writer formats it: fixed point, six decimals, at least
// eight characters, point as decimal separator whatever the locale.
QByteArray FormatValue(float value);

} // namespace CubeLUT
