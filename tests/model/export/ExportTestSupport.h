#pragma once
// Shared pieces of the export tests: a synthetic RGB48 picture, a reporter
// that records what the saver reports, and FreeImage helpers.
#include "export/CResultSaver.h"

#include "CImageFile.h"

#include <FreeImage.h>

#include <QFile>
#include <QString>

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

} // namespace exporttest
