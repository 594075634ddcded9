#pragma once
// Shared pieces of the export tests: a synthetic RGB48 picture, a reporter
// that records what the saver reports, and FreeImage helpers.
#include "model/export/CResultSaver.h"

#include "model/CImageFile.h"

#include <FreeImage.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace exporttest {

struct SReport {
    enum EKind { eMessage, eText, eValue } kind;
    QString text;
    int level;
    float fraction;
};

class CRecordingReporter : public ISaveReporter
{
public:
    void SendMessage(quint32, const QString &text, int level, float fraction) override
    {
        reports.push_back({SReport::eMessage, text, level, fraction});
    }
    void SendText(quint32, const QString &text, int level) override
    {
        reports.push_back({SReport::eText, text, level, 0.0f});
    }
    void SetValue(quint32, float fraction) override { reports.push_back({SReport::eValue, QString(), 0, fraction}); }

    bool Has(const QString &part) const
    {
        for (const SReport &r : reports)
            if (r.text.contains(part))
                return true;
        return false;
    }
    bool HasError() const
    {
        for (const SReport &r : reports)
            if (r.level == 2)
                return true;
        return false;
    }
    bool Succeeded() const { return Has(QStringLiteral("Speichern erfolgreich")); }
    std::vector<SReport> reports;
};

// A picture whose channels differ and change smoothly: red rises to the
// right, green downwards, blue is constant per row pair.
inline std::vector<std::uint16_t> gradient(int w, int h)
{
    std::vector<std::uint16_t> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t *px = &p[(std::size_t(y) * w + x) * 3];
            px[0] = std::uint16_t(2000 + x * 60000 / std::max(1, w - 1));
            px[1] = std::uint16_t(3000 + y * 50000 / std::max(1, h - 1));
            px[2] = std::uint16_t(20000 + (y / 2) * 97 + x * 13);
        }
    return p;
}

// Through the program's loader, which reads a TIFF's IPTC block soundly.
inline FIBITMAP *load(const QString &path)
{
    const int fif = CImageFile::GetFileType(path, 0);
    if (fif == CImageFile::kFifUnknown)
        return nullptr;
    return CImageFile::Load(fif, path, 0);
}

inline FREE_IMAGE_FORMAT typeOf(const QString &path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

// Pixel (x, y) counted from the top, as floats scaled to the 16-bit range
// for integer bitmaps (8-bit values are returned as they are).
inline void pixelAt(FIBITMAP *b, int x, int y, double out[3])
{
    const int h = int(FreeImage_GetHeight(b));
    BYTE *line = FreeImage_GetScanLine(b, h - 1 - y);
    switch (FreeImage_GetImageType(b)) {
    case FIT_BITMAP: {
        const int bpp = int(FreeImage_GetBPP(b)) / 8;
        out[0] = line[x * bpp + FI_RGBA_RED];
        out[1] = line[x * bpp + FI_RGBA_GREEN];
        out[2] = line[x * bpp + FI_RGBA_BLUE];
        break;
    }
    case FIT_RGB16: {
        const FIRGB16 *p = reinterpret_cast<FIRGB16 *>(line) + x;
        out[0] = p->red;
        out[1] = p->green;
        out[2] = p->blue;
        break;
    }
    case FIT_RGBA16: {
        const FIRGBA16 *p = reinterpret_cast<FIRGBA16 *>(line) + x;
        out[0] = p->red;
        out[1] = p->green;
        out[2] = p->blue;
        break;
    }
    case FIT_RGBF: {
        const FIRGBF *p = reinterpret_cast<FIRGBF *>(line) + x;
        out[0] = p->red;
        out[1] = p->green;
        out[2] = p->blue;
        break;
    }
    case FIT_RGBAF: {
        const FIRGBAF *p = reinterpret_cast<FIRGBAF *>(line) + x;
        out[0] = p->red;
        out[1] = p->green;
        out[2] = p->blue;
        break;
    }
    default: out[0] = out[1] = out[2] = -1.0;
    }
}

// One entry of an EXIF directory: tag, TIFF type, count and the value's
// little-endian bytes.
struct SExifEntry {
    quint16 tag, type;
    quint32 count;
    QByteArray value;
};

inline QByteArray le16(quint16 v) { return QByteArray(1, char(v & 0xff)) + char(v >> 8); }
inline QByteArray le32(quint32 v) { return le16(quint16(v & 0xffff)) + le16(quint16(v >> 16)); }
inline SExifEntry asciiEntry(quint16 tag, const char *text)
{
    const QByteArray v = QByteArray(text) + '\0';
    return {tag, 2, quint32(v.size()), v};
}
inline SExifEntry shortEntry(quint16 tag, quint16 v) { return {tag, 3, 1, le16(v)}; }
inline SExifEntry rationalEntry(quint16 tag, quint32 n, quint32 d) { return {tag, 5, 1, le32(n) + le32(d)}; }
inline SExifEntry undefinedEntry(quint16 tag, const QByteArray &v) { return {tag, 7, quint32(v.size()), v}; }

// A JPEG's EXIF segment ("Exif", two zeros, a little-endian TIFF
// structure): IFD0 with a pointer to the EXIF directory and, when there are
// GPS entries, to the GPS directory behind it. Entries sorted by tag.
inline QByteArray exifSegment(const std::vector<SExifEntry> &ifd0, const std::vector<SExifEntry> &exif,
                              const std::vector<SExifEntry> &gps = {})
{
    auto directory = [](const std::vector<SExifEntry> &entries, quint32 at, QByteArray *dir) {
        QByteArray data;
        const quint32 dataAt = at + 2 + quint32(entries.size()) * 12 + 4;
        *dir = le16(quint16(entries.size()));
        for (const SExifEntry &e : entries) {
            *dir += le16(e.tag) + le16(e.type) + le32(e.count);
            if (e.value.size() <= 4) {
                *dir += e.value.leftJustified(4, '\0');
            } else {
                *dir += le32(dataAt + quint32(data.size()));
                data += e.value;
                if (data.size() % 2)
                    data += '\0';
            }
        }
        *dir += le32(0);
        *dir += data;
    };
    std::vector<SExifEntry> first = ifd0;
    first.push_back({0x8769, 4, 1, le32(0)});
    if (!gps.empty())
        first.push_back({0x8825, 4, 1, le32(0)});
    QByteArray dir0, dirExif, dirGps;
    directory(first, 8, &dir0); // sized once to place the other directories behind it
    const quint32 exifAt = 8 + quint32(dir0.size());
    directory(exif, exifAt, &dirExif);
    first[ifd0.size()].value = le32(exifAt);
    if (!gps.empty())
        first[ifd0.size() + 1].value = le32(exifAt + quint32(dirExif.size()));
    directory(first, 8, &dir0);
    if (!gps.empty())
        directory(gps, exifAt + quint32(dirExif.size()), &dirGps);
    return QByteArray("Exif\0\0", 6) + QByteArray("II*\0", 4) + le32(8) + dir0 + dirExif + dirGps;
}

// What a camera writes: its name, the dates, exposure, aperture, ISO and
// focal length, the JPEG's own EXIF fields.
inline QByteArray cameraExifSegment(int width, int height)
{
    return exifSegment(
        {asciiEntry(0x010f, "Canon"), asciiEntry(0x0110, "Canon EOS 350D DIGITAL"), rationalEntry(0x011a, 72, 1),
         rationalEntry(0x011b, 72, 1), shortEntry(0x0128, 2), asciiEntry(0x0132, "2008:05:05 22:38:49"),
         shortEntry(0x0213, 2)},
        {rationalEntry(0x829a, 1, 80), rationalEntry(0x829d, 56, 10), shortEntry(0x8827, 400),
         undefinedEntry(0x9000, "0221"), asciiEntry(0x9003, "2008:01:22 03:28:22"),
         undefinedEntry(0x9101, QByteArray("\1\2\3\0", 4)), rationalEntry(0x920a, 107, 1),
         undefinedEntry(0xa000, "0100"), shortEntry(0xa001, 1), shortEntry(0xa002, quint16(width)),
         shortEntry(0xa003, quint16(height))});
}

// A camera JPEG with that EXIF and the given ICC profile.
inline bool writeCameraJpeg(const QString &path, int width, int height, const QByteArray &icc)
{
    FIBITMAP *b = FreeImage_Allocate(width, height, 24);
    if (!b)
        return false;
    for (int y = 0; y < height; ++y) {
        BYTE *line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / std::max(1, width - 1));
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / std::max(1, height - 1));
            line[x * 3 + FI_RGBA_BLUE] = 90;
        }
    }
    FreeImage_CreateICCProfile(b, const_cast<char *>(icc.constData()), long(icc.size()));
    const QByteArray exif = cameraExifSegment(width, height);
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagLength(tag, DWORD(exif.size()));
    FreeImage_SetTagCount(tag, DWORD(exif.size()));
    FreeImage_SetTagValue(tag, exif.constData());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, b, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
    const bool ok = FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90);
    FreeImage_Unload(b);
    return ok;
}

} // namespace exporttest
