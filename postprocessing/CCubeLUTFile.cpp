/*
 * Reads and writes text files holding a cube-shaped colour table, three floats to a row. Read
 * loads the whole file, walks it line by line, collects rows in a local vector and copies them to
 * the caller's table only after the size, value and row-count checks pass. Write builds the whole
 * text in memory and hands it to a QSaveFile, so an existing file is replaced only by the final
 * commit. Numbers go through from_chars and to_chars, which keeps the decimal point independent of
 * the locale.
 */
#include "postprocessing/CCubeLUTFile.h"

#include "platform/PlatformFiles.h"


#include <QFile>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

namespace {
namespace cubefile {

// Only Bad makes Read fail; NoNumber lets the row stand with 0.0 in that place.
enum class EField
{
    Number,  // a finite value
    NoNumber, // reads as 0.0
    Bad,     // looks like a number but is not a finite float
};

// One field: locale-free, the whole text must be the number.
EField parseField(const char *begin, const char *end, float *out)
{
    *out = 0.0f;
    if (begin == end)
        return EField::NoNumber;
    // from_chars rejects a leading plus, so it is skipped here; a lone "+" stays and ends as
    // NoNumber.
    if (*begin == '+' && end - begin > 1)
        ++begin;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr == begin)
        return EField::NoNumber;
    // "1e999" is Bad, but "1e999x" is NoNumber because text follows the number.
    if (ec == std::errc::result_out_of_range)
        return ptr == end ? EField::Bad : EField::NoNumber;
    if (ec != std::errc() || ptr != end)
        return EField::NoNumber;
    // from_chars also accepts "inf" and "nan", and 1e39 fits a double but not a float; all three
    // are caught here before the narrowing.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return EField::Bad;
    *out = float(value);
    return EField::Number;
}

// Decides from the first characters whether a line is a row: "0.5 ..." and "-1 ..." pass, while
// "DOMAIN_MIN ..." or a line with a leading space is skipped and not counted.
bool startsData(const char *s, int n)
{
    if (n >= 1 && (s[0] == '0' || s[0] == '1'))
        return true;
    return n >= 2 && s[0] == '-' && (s[1] == '0' || s[1] == '1');
}

QString removeAll(QString text, const QString &what)
{
    text.remove(what);
    return text;
}

} // namespace cubefile
} // namespace

using namespace cubefile;

namespace CubeLUT {

SReadResult Read(const QString &path, float *table, bool plainFileOnly)
{
    SReadResult result;
    QByteArray data;
    if (plainFileOnly) {
        if (Platform::readRegularFile(path, kMaxFileBytes, &data) != Platform::ERegularFile::Opened)
            return result;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
            return result;
        // Asking for one byte above the limit exposes a file that holds more than size() reported.
        data = file.read(kMaxFileBytes + 1);
        if (data.size() > kMaxFileBytes)
            return result;
    }

    std::vector<float> rows;
    rows.reserve(std::size_t(4096) * 3);
    bool badValue = false;
    int lineNumber = 0;
    const char *p = data.constData();
    const char *const dataEnd = p + data.size();
    while (p < dataEnd) {
        const char *lineEnd = static_cast<const char *>(std::memchr(p, '\n', std::size_t(dataEnd - p)));
        const char *next = lineEnd ? lineEnd + 1 : dataEnd;
        if (!lineEnd)
            lineEnd = dataEnd;
        if (lineEnd > p && lineEnd[-1] == '\r')
            --lineEnd;
        ++lineNumber;
        const int n = int(lineEnd - p);
        const char *line = p;
        p = next;
        if (n == 0 || line[0] == '#')
            continue;
        // Both keywords hold a "T"; number rows never do.
        const bool keyword = std::memchr(line, 'T', std::size_t(n)) != nullptr;
        // fromRawData makes no copy, so this view is valid only while data lives unchanged.
        const QByteArray bytes = QByteArray::fromRawData(line, n);
        // TITLE is tested first, so a title that mentions LUT_3D_SIZE does not change the size.
        // All quotes are dropped: TITLE "Warm" gives Warm.
        if (keyword && bytes.contains("TITLE")) {
            const QString text = QString::fromUtf8(line, n);
            result.strTitle = removeAll(removeAll(text, QStringLiteral("TITLE ")), QStringLiteral("\""));
            result.bHasTitle = true;
            continue;
        }
        if (keyword && bytes.contains("LUT_3D_SIZE")) {
            const QString rest =
                removeAll(removeAll(QString::fromLatin1(line, n), QStringLiteral("LUT_3D_SIZE ")), QStringLiteral("\""));
            bool ok = false;
            const int size = rest.trimmed().toInt(&ok);
            result.iSizeFound = ok ? size : 0;
            continue;
        }
        // The cap bounds memory use; further rows are ignored, not reported.
        if (!startsData(line, n) || int(rows.size()) >= kMaxRows * 3)
            continue;
        // Three fields cut at single spaces; the rest of the line is ignored.
        const char *field = line;
        const char *const end = line + n;
        float values[3] = {0.0f, 0.0f, 0.0f};
        for (int f = 0; f < 3; ++f) {
            const char *stop = field;
            // Two spaces in a row enclose an empty field, so "0.1  0.2 0.3" reads as 0.1, 0.0,
            // 0.2. Missing fields at the line's end also become 0.0.
            while (stop < end && *stop != ' ')
                ++stop;
            if (parseField(field, stop, &values[f]) == EField::Bad && !badValue) {
                badValue = true;
                result.iLine = lineNumber;
            }
            field = stop < end ? stop + 1 : end;
        }
        rows.insert(rows.end(), values, values + 3);
    }
    result.iRows = int(rows.size() / 3);
    const int size = result.iSizeFound;
    // A size that is missing or not a number is 0 here. Size errors win over bad values, and bad
    // values over missing rows; the table stays untouched in each case.
    if (size < kMinSize || size > kMaxSize) {
        result.eError = eREAD_SIZE;
        return result;
    }
    if (badValue) {
        result.eError = eREAD_VALUE;
        return result;
    }
    if (result.iRows < size * size * size) {
        result.eError = eREAD_ROWS;
        return result;
    }
    // Copies every row kept, even beyond size cubed, so the table needs room for kMaxRows * 3
    // floats. A null table just checks the file.
    if (table)
        std::memcpy(table, rows.data(), rows.size() * sizeof(float));
    result.eError = eREAD_OK;
    return result;
}

namespace {
// Fixed point with six decimals, right-aligned in eight characters; returns
// the end of the text written into `out` (room for 64 characters).
char *formatInto(char *out, float value)
{
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, double(value), std::chars_format::fixed, 6);
    const int length = int(result.ptr - digits);
    // Finite values need no padding, since even 0.000000 has eight characters; "inf" gets five
    // spaces.
    for (int pad = length; pad < 8; ++pad)
        *out++ = ' ';
    std::memcpy(out, digits, std::size_t(length));
    return out + length;
}
} // namespace

QByteArray FormatValue(float value)
{
    char text[72];
    return QByteArray(text, int(formatInto(text, value) - text));
}

bool Write(const QString &path, int size, const QString &title, const float *table, const QString &creator)
{
    // Size 0 is allowed, even with a null table, and writes the header without rows.
    if (size < 0 || size > kMaxSize || (size > 0 && !table))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    const int rows = size * size * size;
    // 27 is three values of eight characters, two spaces and a line break; longer values such as
    // -0.500000 just make the text grow.
    text.reserve(256 + rows * 27);
    text += "#Created by " + creator.toUtf8() + '\n';
    text += "TITLE \"" + title.toUtf8() + "\"\n";
    text += "\n#LUT size\n";
    text += "LUT_3D_SIZE " + QByteArray::number(size) + '\n';
    text += "\n#LUT data domain\nDOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    text += "\n#LUT data points\n";
    char row[3 * 72];
    for (int k = 0; k < rows; ++k) {
        char *end = formatInto(row, table[3 * k]);
        *end++ = ' ';
        end = formatInto(end, table[3 * k + 1]);
        *end++ = ' ';
        end = formatInto(end, table[3 * k + 2]);
        *end++ = '\n';
        text.append(row, int(end - row));
    }
    // Returning before commit discards the temporary file and leaves the old one in place.
    if (file.write(text) != text.size())
        return false;
    return file.commit();
}

} // namespace CubeLUT
