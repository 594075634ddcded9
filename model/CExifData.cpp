/*
 * Turns the metadata tags that FreeImage attaches to a bitmap into HTML tables for display and
 * into typed fields for the program. LoadExif and LoadExifFromCarrier obtain a bitmap and hand it
 * to ReadExif, which walks a fixed list of models and lets ReadMetadataModel build one table per
 * model and pick out known keys on the way. Tag texts pass through tagText, which steps in where
 * the library's own formatting cannot be used. A read overwrites what it finds and otherwise
 * leaves older fields alone, so Clear has to come first when an object is reused for another
 * image. ReadCaptureTime stands apart and sets only the capture time.
 */
#include "model/CExifData.h"

#include "model/CImageFile.h"
#include "model/export/CSaveMetadata.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <FreeImage.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
namespace exifdata {

// FreeImage_TagToString answers in one buffer shared by the whole process;
// the text is copied out under this lock.
QMutex g_tagTextMutex;

// The library's rational arithmetic reduces each value by the greatest
// common divisor of its parts, in signed 32-bit numbers, and reads an
// unsigned value as signed: a zero part divides by zero, a part of -2^31
// traps the processor in its remainders or divisions by -1, and an
// unsigned part above 2^31 - 1 turns negative. It is handed only values
// whose parts it keeps whole (RATIONAL: 1 .. 2^31 - 1; SRATIONAL: -(2^31 - 1)
// .. -1 and 1 .. 2^31 - 1); a tag with any other value is written here, as
// its raw "n/d" values, every value of the tag whatever its count.
bool rationalPartFitsLibrary(quint32 part, bool isSigned)
{
    // The same bits can pass or fail by type: 0xFFFFFFFF is -1 in an SRATIONAL and fits, but as a
    // RATIONAL part it is too large. 0 and 0x80000000 fail for both.
    constexpr quint32 kLargest = 0x7fffffffu;
    if (part >= 1 && part <= kLargest)
        return true;
    return isSigned && part > 0x80000000u; // -(2^31 - 1) .. -1
}

// An empty result means the library may format the tag itself; any other result is the finished
// text that tagText returns unchanged.
QString zeroPartRationals(FITAG *tag)
{
    const FREE_IMAGE_MDTYPE type = FreeImage_GetTagType(tag);
    if (type != FIDT_RATIONAL && type != FIDT_SRATIONAL)
        return QString();
    const bool isSigned = type == FIDT_SRATIONAL;
    const DWORD count = FreeImage_GetTagCount(tag);
    const auto *value = static_cast<const quint32 *>(FreeImage_GetTagValue(tag));
    // One rational takes 8 bytes, so a count of 3 with 16 bytes of data (16 / 8 = 2) ends here
    // instead of reading past the value. The check also bounds count to an eighth of a 32-bit
    // length, so 2 * count below cannot wrap.
    if (!value || count == 0 || FreeImage_GetTagLength(tag) / 8 < count)
        return QStringLiteral("0/0");
    bool fits = true;
    for (DWORD i = 0; i < 2 * count && fits; ++i)
        fits = rationalPartFitsLibrary(value[i], isSigned);
    if (fits)
        return QString();
    QStringList parts;
    for (DWORD i = 0; i < count; ++i)
        parts << (isSigned ? QStringLiteral("%1/%2").arg(qint32(value[2 * i])).arg(qint32(value[2 * i + 1]))
                           : QStringLiteral("%1/%2").arg(value[2 * i]).arg(value[2 * i + 1]));
    return parts.join(QLatin1Char(' '));
}

// The order matters: rationals the library cannot handle are dealt with first, then tags without a
// value, and only what is left reaches FreeImage_TagToString.
QString tagText(int model, FITAG *tag)
{
    const QString own = zeroPartRationals(tag);
    if (!own.isEmpty())
        return own;
    // The library's texts read a tag's first value even where it has none.
    if (FreeImage_GetTagCount(tag) == 0 || !FreeImage_GetTagValue(tag))
        return QString();
    // Held until the function returns; the QString is built before the lock is released, so
    // another thread cannot overwrite the buffer during the copy.
    QMutexLocker lock(&g_tagTextMutex);
    const char *text = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag, nullptr);
    return text ? QString::fromUtf8(text) : QString();
}

QString plain(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Integer value of a text, 0 when it is not a plain integer.
int plainInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Takes the integer in front of the separator from text and removes it with
// the separator; without the separator the whole rest is taken.
int takeInt(QString &text, QChar separator)
{
    const int at = text.indexOf(separator);
    const QString head = at < 0 ? text : text.left(at);
    text = at < 0 ? QString() : text.mid(at + 1);
    return plainInt(head);
}

// February has its common-year length here; CaptureTimeFromText adds the leap day itself.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct SModel
{
    int model;
    const char *heading; // null: the maker note, headed by the camera maker
};

// Keys are matched without regard to their model, so when two models carry the same key, the later
// entry in this list decides the field's value.
constexpr SModel kModels[] = {
    {FIMD_COMMENTS, "Comments"},
    {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"},
    {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},
    {FIMD_GEOTIFF, "GEOTIFF"},
};

} // namespace exifdata
} // namespace

void CExifData::Clear()
{
    *this = CExifData();
}

int CExifData::DotsPerInch(unsigned dotsPerMetre)
{
    // The added 0.5 rounds to the nearest whole number: 11811 dots per metre give 299.9994, hence
    // 300. An input of 0 stays 0, which ReadExif takes as "not stated".
    return int(double(dotsPerMetre) / 100.0 * 2.54 + 0.5);
}

// Each pass covers a range of denominators with its own step and tolerance. 249 is first matched
// in the third pass, where 250 accepts 238 to 262, and becomes 250. A value exactly between two
// steps can match neither: 105 stays, as 100 reaches up to 104 and 110 starts at 106.
int CExifData::SnapShutterDenominator(int n)
{
    struct SPass
    {
        int from, to, step, tolerance;
    };
    static constexpr SPass kPasses[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
    };
    // n is replaced inside the loop, so later steps and passes compare the value already snapped,
    // not the one passed in.
    for (const SPass &pass : kPasses)
        for (int t = pass.from; t <= pass.to; t += pass.step)
            if (n >= t - pass.tolerance && n <= t + pass.tolerance)
                n = t;
    return n;
}

QString CExifData::FormatExposureTime(const QString &text, float *seconds)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    const int space = text.lastIndexOf(QLatin1Char(' '));
    // For "1/249 sec" this gives 1, and the part between slash and last space gives 249. For "2
    // sec" there is no slash: the whole text is no integer, so the numerator is 0 and the
    // denominator becomes 2, a combination the seconds branch below relies on.
    const int numerator = exifdata::plainInt(slash < 0 ? text : text.left(slash));
    const int denominatorStart = slash + 1;
    // A length of -1 makes mid() take the rest of the text, for when no space follows the
    // denominator.
    const int denominatorLength = space >= denominatorStart ? space - denominatorStart : -1;
    const int denominator = exifdata::plainInt(text.mid(denominatorStart, denominatorLength));
    const QString unit = space < 0 ? QString() : text.mid(space + 1);

    // The text stays as it came unless both parts are positive, which also rules out a division by
    // zero below.
    QString result = text;
    if (numerator > 0 && denominator > 0) {
        // "10/300 sec" is reduced to 300 / 10 = 30 and shown as "1/30 sec".
        if (numerator < denominator)
            result = QString::asprintf("1/%i ", SnapShutterDenominator(denominator / numerator)) + unit;
        else
            result = QString::asprintf("%i ", numerator / denominator) + unit;
    }
    // Computed from the unsnapped parts: "1/249 sec" is shown as 1/250 but yields 1/249 of a
    // second. The pointer may be null when only the text is wanted.
    if (seconds) {
        if (numerator != 0 && denominator != 0)
            *seconds = float(numerator) / float(denominator);
        else if (numerator == 0)
            *seconds = float(denominator); // whole seconds written without "/"
        else
            *seconds = 0.0f;
    }
    return result;
}

QString CExifData::FormatDegrees(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // Each takeInt call shortens rest, so the calls must stay in this order. "51:30:12.50" yields
    // 51, 30, 12 and leaves "50", which add up to about 51.50347.
    QString rest = text;
    const int degrees = exifdata::takeInt(rest, QLatin1Char(':'));
    const int minutes = exifdata::takeInt(rest, QLatin1Char(':'));
    const int secondsWhole = exifdata::takeInt(rest, QLatin1Char('.'));
    // The digits after the point are taken as a count of hundredths, so the text must carry two of
    // them: "50" is half a second.
    const int hundredths = exifdata::plainInt(rest);
    const float value = float(degrees) + float(minutes) / 60.0f + float(secondsWhole) / 3600.0f +
                        float(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}

qint64 CExifData::CaptureTimeFromText(const QString &text)
{
    QString normalised = text.trimmed();
    // With the space turned into a colon, date and time split into one list of six numbers.
    normalised.replace(QLatin1Char(' '), QLatin1Char(':'));
    const QStringList parts = normalised.split(QLatin1Char(':'));
    if (parts.size() < 6)
        return -1;
    int values[6]; // seconds, minutes, hours, day, month, year: taken from the right
    // Counting from the right ignores anything in front of the last six parts.
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = parts[parts.size() - 1 - i].toInt(&ok);
        if (!ok)
            return -1;
    }
    const int seconds = values[0], minutes = values[1], hours = values[2];
    const int day = values[3], month = values[4], year = values[5];
    // Within these years every fourth one is a leap year, 2000 included, so the plain y % 4 test
    // below is exact. A wider range would need the century rule.
    if (year < 1980 || year > 2054)
        return -1;
    // The month indexes the table of month lengths.
    if (month < 1 || month > 12)
        return -1;
    // Example: 2000:03:01 00:00:00 gives 20 * 365 = 7300 days, 5 leap days for 1980 to 1996, 59
    // for January and February and 1 for the leap day of 2000 itself. That makes 7365 days, or
    // 636336000 seconds.
    qint64 days = qint64(year - 1980) * 365;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++days;
    for (int m = 1; m < month; ++m)
        days += exifdata::kMonthDays[m - 1];
    if (year % 4 == 0 && month >= 3)
        ++days;
    days += day - 1;
    return days * 86400 + qint64(hours) * 3600 + qint64(minutes) * 60 + seconds;
}

// An empty argument leaves its field untouched, which lets ReadMetadataModel pass on one tag at a
// time without erasing the others.
void CExifData::SetGpsFields(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                             const QString &longitude)
{
    if (!latitudeRef.isEmpty()) {
        m_strLatitudeRef = latitudeRef;
        if (m_strLatitudeRef == QLatin1String("n"))
            m_strLatitudeRef = QStringLiteral("N");
        else if (m_strLatitudeRef == QLatin1String("s"))
            m_strLatitudeRef = QStringLiteral("S");
    }
    if (!longitudeRef.isEmpty()) {
        m_strLongitudeRef = longitudeRef;
        if (m_strLongitudeRef == QLatin1String("w"))
            m_strLongitudeRef = QStringLiteral("W");
        else if (m_strLongitudeRef == QLatin1String("e"))
            m_strLongitudeRef = QStringLiteral("E");
    }
    if (!latitude.isEmpty())
        m_strLatitude = latitude;
    if (!longitude.isEmpty())
        m_strLongitude = longitude;
}

// The result carries no sign for the hemisphere; that is kept apart in m_strLatitudeRef.
QString CExifData::FormatLatitude() const
{
    return FormatDegrees(m_strLatitude);
}

QString CExifData::FormatLongitude() const
{
    return FormatDegrees(m_strLongitude);
}

void CExifData::ReadMetadataModel(FIBITMAP *bitmap, const char *heading, int model)
{
    if (!bitmap)
        return;
    QString html = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    FITAG *tag = nullptr;
    FIMETADATA *search = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
    if (search) {
        do {
            // In a do-while loop, continue jumps to the condition, so the search still moves on to
            // the next tag.
            if (!tag)
                continue;
            const QString key = exifdata::plain(FreeImage_GetTagKey(tag));
            const QString libraryText = exifdata::tagText(model, tag);
            const QString description = exifdata::plain(FreeImage_GetTagDescription(tag));
            QString text = libraryText;

            if (key == QLatin1String("ExposureTime")) {
                m_strExposureTime = libraryText;
                text = FormatExposureTime(libraryText, &m_fExposureTime);
            } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                // One value serves both axes; whichever of the two tags comes last wins, and it
                // replaces the resolution ReadExif took from the bitmap.
                m_iResolutionX = m_iResolutionY = exifdata::plainInt(libraryText);
            } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                m_iISO = exifdata::plainInt(libraryText);
            } else if (key == QLatin1String("Make")) {
                m_strCameraMaker = libraryText;
            } else if (key == QLatin1String("Model")) {
                m_strCameraModel = libraryText;
            } else if (key == QLatin1String("FNumber")) {
                m_strFNumber = libraryText;
            } else if (key == QLatin1String("FocalLength")) {
                m_strFocalLength = libraryText;
            } else if (key == QLatin1String("DateTime")) {
                m_strDateTime = libraryText;
            } else if (key == QLatin1String("DateTimeOriginal")) {
                m_strDateTimeOriginal = libraryText;
            } else if (key == QLatin1String("GPSLatitudeRef")) {
                SetGpsFields(libraryText, QString(), QString(), QString());
            } else if (key == QLatin1String("GPSLongitudeRef")) {
                SetGpsFields(QString(), libraryText, QString(), QString());
            } else if (key == QLatin1String("GPSLatitude")) {
                SetGpsFields(QString(), QString(), libraryText, QString());
            } else if (key == QLatin1String("GPSLongitude")) {
                SetGpsFields(QString(), QString(), QString(), libraryText);
            }

            // Texts come from the file and are shown as rich text.
            if (!description.isEmpty())
                html += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                            .arg(key.toHtmlEscaped(), text.toHtmlEscaped(), description.toHtmlEscaped());
            else
                html += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                            .arg(key.toHtmlEscaped(), libraryText.toHtmlEscaped());
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    html += QStringLiteral("</table>");
    // Stored even when no tag was found, as an empty table; reading the same model again replaces
    // its entry.
    m_Tables[model] = html;
    m_Headings[model] = exifdata::plain(heading);
}

void CExifData::ReadExif(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    // 300 is the fallback when the bitmap states no density. This has to precede the models, whose
    // resolution tags may override it.
    m_iResolutionX = m_iResolutionY = 300;
    const int x = DotsPerInch(FreeImage_GetDotsPerMeterX(bitmap));
    const int y = DotsPerInch(FreeImage_GetDotsPerMeterY(bitmap));
    if (qMax(x, y) > 0)
        m_iResolutionX = m_iResolutionY = qMax(x, y);

    for (const exifdata::SModel &entry : exifdata::kModels) {
        // A model without tags gets no entry in either map.
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(entry.model), bitmap) == 0)
            continue;
        if (entry.heading) {
            ReadMetadataModel(bitmap, entry.heading, entry.model);
            continue;
        }
        // The maker's name is fetched from the bitmap, not from m_strCameraMaker. Without a "Make"
        // tag there is no heading, and the maker note is left out.
        FITAG *make = nullptr;
        if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
            continue;
        const QString heading = exifdata::tagText(FIMD_EXIF_MAIN, make) + QStringLiteral(" Makernote");
        // The temporary byte array lives until the call ends, and ReadMetadataModel copies the
        // heading, so no pointer outlasts it.
        ReadMetadataModel(bitmap, heading.toUtf8().constData(), entry.model);
    }
}

bool CExifData::LoadExif(const QString &path)
{
    const double stamp = MP_getTimeStamp();
    bool read = false;
    const int format = CImageFile::ReadableFormat(path);
    // -1 means "do not load"; 0 cannot serve for that, being a valid flag value for a normal load.
    int flags = -1;
    switch (format) {
    case FIF_JPEG:
    case FIF_PNG:
    case FIF_TIFF:
    case FIF_GIF:
        flags = FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)) ? FIF_LOAD_NOPIXELS : 0;
        break;
    case FIF_RAW:
        // The embedded preview, or the header of a file without one: its
        // camera's data come from its own directories (TakeRawCameraExif),
        // and nothing is developed for them.
        flags = MetadataLoadFlags(format, path);
        break;
    default:
        break; // other formats carry nothing the program reads
    }
    if (flags >= 0) {
        if (FIBITMAP *bitmap = CImageFile::Load(format, path, flags)) {
            // FreeImage's reading of a TIFF's EXIF rationals is off (1/125 s
            // comes back as another number): the file's own values count.
            if (format == FIF_TIFF)
                TakeTiffExif(path, bitmap);
            else if (format == FIF_PNG)
                TakePngExif(path, bitmap);
            else if (format == FIF_RAW)
                TakeRawCameraExif(path, bitmap);
            // Runs after the format-specific steps above, because it sees only what the bitmap
            // carries by then. It keeps copies of the texts, so the bitmap can be unloaded right
            // after.
            ReadExif(bitmap);
            FreeImage_Unload(bitmap);
            read = true;
        }
    }
    m_bExifRead = true;
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms LoadExif()\n", MP_getElapsedMs(stamp));
    return read;
}

bool CExifData::LoadExifFromCarrier(const QByteArray &carrier)
{
    FIBITMAP *bitmap = LoadMetadataCarrier(carrier);
    if (bitmap) {
        ReadExif(bitmap);
        FreeImage_Unload(bitmap);
    }
    m_bExifRead = true;
    // Only the pointer's value is compared here; the bitmap itself is already released.
    return bitmap != nullptr;
}

void CExifData::ReadCaptureTime(FIBITMAP *bitmap)
{
    // Reset first, so each early return below leaves "none" rather than the time of an earlier
    // bitmap.
    m_iCaptureTime = -1;
    if (!bitmap)
        return;
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag)
        return;
    // The value is read as characters, which only an ASCII tag guarantees.
    if (FreeImage_GetTagType(tag) != FIDT_ASCII || !FreeImage_GetTagValue(tag))
        return;
    // The raw value need not end in NUL: read at most its stated length.
    const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
    const qsizetype length = qsizetype(qstrnlen(value, FreeImage_GetTagLength(tag)));
    m_iCaptureTime = CaptureTimeFromText(QString::fromLatin1(value, length));
}
