#include "tools/looks/LookPhotos.h"

#include "model/CExposureDecode.h"
#include "model/CImageFile.h"

#include <FreeImage.h>

#include <QDir>
#include <QFileInfo>
#include <QSize>

#include <cmath>

namespace Looks {

QString DefaultPhotoFolder() { return QStringLiteral("/usr/share/backgrounds/mate/nature"); }

QStringList PhotoFiles(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files,
                                             QDir::Name))
        files << dir.filePath(name);
    return files;
}

QStringList SecondSetFiles()
{
    // Chosen by eye: landscapes, water, animals, still lifes and a
    // portrait-shaped room.
    static const char *const kChosen[] = {
        "Bridge_by_Sander_Klootwijk.jpg",      "Dragonfly_by_Bolly.jpg",
        "Kleiber_by_Lukas_Baubkus.jpg",        "Picture_0B_by_freespace.jpg",
        "Picture_1A_by_freespace.jpg",         "Wine_by_Jakkub_Mede.jpg",
        "aitzgorri_by_Aitzol_Berasategi.jpg",  "free_by_Peter_Nerlich.jpg",
        "friends_by_Aitzol_Berasategi.jpg",    "greentock_by_Peter_Nerlich.jpg",
        "life_by_Aitzol_Berasategi.jpg",       "picosdeeuropa_by_Aitzol_Berasategi.jpg",
        "seeding_by_Clements_Engelhardt.jpg",  "sunset_by_Aitzol_Berasategi.jpg",
    };
    const QDir dir(QStringLiteral("/usr/share/backgrounds"));
    QStringList files;
    for (const char *name : kChosen)
        if (QFileInfo::exists(dir.filePath(QLatin1String(name))))
            files << dir.filePath(QLatin1String(name));
    files.sort();
    return files;
}

QString SecondSetPackages()
{
    return QStringLiteral("Debian packages lomiri-wallpapers-16.04, lomiri-wallpapers-20.04");
}

SScene CropScene(const SScene &scene, const QRect &area)
{
    const QRect r = area.intersected(QRect(0, 0, scene.width, scene.height));
    SScene out;
    out.key = scene.key;
    out.title = scene.title;
    out.width = r.width();
    out.height = r.height();
    out.jpeg = scene.jpeg && r.left() % 8 == 0 && r.top() % 8 == 0;
    out.pixels.reserve(std::size_t(r.width()) * std::size_t(r.height()) * 3);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto row = scene.pixels.begin() + std::ptrdiff_t((std::size_t(y) * std::size_t(scene.width) + std::size_t(r.left())) * 3);
        out.pixels.insert(out.pixels.end(), row, row + std::ptrdiff_t(r.width()) * 3);
    }
    return out;
}

QSize ScaledToPixels(int width, int height, qint64 pixels)
{
    if (width <= 0 || height <= 0 || pixels <= 0)
        return {};
    const double scale = std::sqrt(double(pixels) / (double(width) * double(height)));
    return {std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale)))};
}

bool LoadPhoto(const QString &path, qint64 pixels, SScene *out, QString *error)
{
    int code = CImageFile::eOK;
    FIBITMAP *bitmap = CImageFile::ApplyExifOrientation(CImageFile::LoadImageToFiBitmap(path, nullptr, &code));
    if (!bitmap) {
        if (error)
            *error = CImageFile::ErrorText(code);
        return false;
    }
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    const QSize target = pixels > 0 ? ScaledToPixels(width, height, pixels) : QSize(width, height);
    if (target != QSize(width, height))
        bitmap = RescaleLoadedBitmap(bitmap, 0.0f, target.width(), target.height());
    SScene scene;
    scene.key = QFileInfo(path).completeBaseName();
    scene.title = scene.key;
    scene.width = int(FreeImage_GetWidth(bitmap));
    scene.height = int(FreeImage_GetHeight(bitmap));
    scene.jpeg = CImageFile::GetFileType(path) == CImageFile::kFifJpeg && scene.width == width &&
                 scene.height == height;
    scene.pixels.resize(std::size_t(scene.width) * std::size_t(scene.height) * 3);
    const bool converted = ConvertFIBitmapToRGB48(bitmap, scene.pixels.data(), false);
    FreeImage_Unload(bitmap);
    if (!converted || scene.width != target.width() || scene.height != target.height()) {
        if (error)
            *error = QStringLiteral("cannot convert %1").arg(path);
        return false;
    }
    *out = std::move(scene);
    return true;
}

} // namespace Looks
