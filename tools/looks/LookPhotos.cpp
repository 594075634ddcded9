#include "LookPhotos.h"

#include "CExposureDecode.h"
#include "CImageFile.h"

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
