/*
 * Lists pictures from a folder and from two fixed sets, loads a picture as a scene of packed RGB
 * samples, and maps known face rectangles onto it. A path from one of the lists goes to LoadPhoto,
 * which orients, rescales and converts the picture; the scene can then be cut by CropScene or
 * handed to FaceOf. What ties these steps together is the scene's key, the file name without its
 * ending: FaceOf finds a face by it, so a changed key changes what is found. Missing folders and
 * files only shorten the lists, while loading reports failure by its return value.
 */
#include "tools/looks/LookPhotos.h"

#include "model/CExposureDecode.h"
#include "model/CImageFile.h"

#include <FreeImage.h>

#include <QDir>
#include <QFileInfo>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace Looks {

QString DefaultPhotoFolder() { return QStringLiteral("/usr/share/backgrounds/mate/nature"); }

SPhotoFolder ScanPhotoFolder(const QString &folder)
{
    SPhotoFolder out;
    const QDir dir(folder);
    // An empty path needs its own test: QDir takes it as the working directory, which exists and
    // would be scanned.
    if (folder.isEmpty() || !dir.exists())
        return out;
    // By the loader's own test, contents first and the name's ending where
    // the contents say nothing, as a picture the user opens.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (CImageFile::ReadableFormat(path) == CImageFile::kFifUnknown)
            out.skipped << QStringLiteral("%1: no picture format the program opens").arg(name);
        else
            out.files << path;
    }
    return out;
}

QStringList PhotoFiles(const QString &folder) { return ScanPhotoFolder(folder).files; }

// Files that are not installed are left out, so the list may be short or empty. The sort is
// case-sensitive: names with a capital come first.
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

QStringList ThirdSetFiles()
{
    static const char *const kFiles[] = {
        "/usr/lib/python3/dist-packages/skimage/data/astronaut.png",
        "/usr/lib/python3/dist-packages/skimage/data/chelsea.png",
        "/usr/lib/python3/dist-packages/skimage/data/coffee.png",
        "/usr/lib/python3/dist-packages/skimage/data/rocket.jpg",
        "/usr/lib/python3/dist-packages/skimage/data/motorcycle_left.png",
        "/usr/lib/python3/dist-packages/skimage/data/hubble_deep_field.jpg",
        "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg",
        "/usr/lib/python3/dist-packages/sklearn/datasets/images/china.jpg",
        "/usr/lib/python3/dist-packages/sklearn/datasets/images/flower.jpg",
        "/usr/share/backgrounds/gnome/wood-l.webp",
        "/usr/share/backgrounds/gnome/wood-d.webp",
    };
    QStringList files;
    for (const char *path : kFiles)
        if (QFileInfo::exists(QLatin1String(path)))
            files << QLatin1String(path);
    // Sorted by file name because the folders differ: grace_hopper.jpg comes before rocket.jpg,
    // although its path sorts after it.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    return files;
}

QString ThirdSetPackages()
{
    return QStringLiteral("Debian packages python3-skimage, python-matplotlib-data, python3-sklearn, gnome-backgrounds");
}

namespace {
// Chosen by eye on the photos at their own size.
const SFace kFaces[] = {
    {"astronaut", 512, 512, {QRect(190, 115, 20, 15), QRect(240, 115, 18, 15), QRect(210, 84, 25, 8)},
     QRect(300, 10, 50, 80)},
    {"grace_hopper", 512, 600, {QRect(185, 240, 35, 35), QRect(305, 240, 40, 35), QRect(215, 145, 80, 18)},
     QRect(430, 60, 70, 190)},
};
} // namespace

std::optional<SFaceAreas> FaceOf(const SScene &scene)
{
    for (const SFace &face : kFaces) {
        const QString name = QLatin1String(face.photo);
        // The space keeps the match to whole names: "astronaut small" is accepted, "astronauts" is
        // not.
        if (scene.key != name && !scene.key.startsWith(name + QLatin1Char(' ')))
            continue;
        // A key marked as a cut is refused even where its shape agrees with the photo's, since the
        // rectangles would land elsewhere.
        if (scene.key.endsWith(QStringLiteral(" cut")))
            return std::nullopt;
        // The two scales may differ a little through rounding: 512 x 600 brought to 170 x 200
        // gives 0.3320 and 0.3333, a ratio of 0.996, which passes.
        const double sx = double(scene.width) / face.width, sy = double(scene.height) / face.height;
        // A frame of another shape is a cut, not the photo scaled.
        if (std::fabs(sx / sy - 1.0) > 0.02)
            return std::nullopt;
        // At 170 x 170 the astronaut's first skin area, 20 x 15 at (190, 115), becomes 7 x 5 at
        // (63, 38). The floor of 1 keeps a thin area from vanishing in a very small scene.
        const auto scaled = [&](const QRect &r) {
            const int left = int(std::lround(r.left() * sx)), top = int(std::lround(r.top() * sy));
            return QRect(left, top, std::max(1, int(std::lround(r.width() * sx))),
                         std::max(1, int(std::lround(r.height() * sy))));
        };
        SFaceAreas areas;
        for (const QRect &r : face.skin)
            areas.skin.push_back(scaled(r));
        areas.backdrop = scaled(face.backdrop);
        return areas;
    }
    return std::nullopt;
}

bool LoadSmallFace(const QString &path, SScene *out, QString *error)
{
    const QString name = QFileInfo(path).completeBaseName();
    for (const SFace &face : kFaces)
        if (name == QLatin1String(face.photo)) {
            // The pixel count is that of a third of each side: 170 x 170 for a 512 x 512 photo.
            if (!LoadPhoto(path, qint64(face.width / 3) * (face.height / 3), out, error))
                return false;
            // Set after loading, because LoadPhoto replaces the whole scene. The name followed by
            // a space still matches in FaceOf.
            out->key = name + QStringLiteral(" small");
            out->title = out->key;
            return true;
        }
    if (error)
        *error = QStringLiteral("no listed face");
    return false;
}

// The area is clipped to the picture; one wholly outside gives a 0 x 0 scene without pixels. The
// key is carried over unchanged, so FaceOf can tell the cut from the photo only by its shape,
// unless the caller renames it.
SScene CropScene(const SScene &scene, const QRect &area)
{
    const QRect r = area.intersected(QRect(0, 0, scene.width, scene.height));
    SScene out;
    out.key = scene.key;
    out.title = scene.title;
    out.width = r.width();
    out.height = r.height();
    // The flag survives only if the cut starts on the 8 x 8 block grid: an offset of (16, 24)
    // keeps it, (20, 24) clears it.
    out.jpeg = scene.jpeg && r.left() % 8 == 0 && r.top() % 8 == 0;
    out.pixels.reserve(std::size_t(r.width()) * std::size_t(r.height()) * 3);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Three samples per pixel, rows without padding. The casts come before the products so
        // that large pictures do not overflow int.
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

// A `pixels` of 0 or less keeps the picture's own size. `out` is written only on success, and
// `error` may be null.
bool LoadPhoto(const QString &path, qint64 pixels, SScene *out, QString *error)
{
    int code = CImageFile::eOK;
    FIBITMAP *bitmap = CImageFile::ApplyExifOrientation(CImageFile::LoadImageToFiBitmap(path, nullptr, &code));
    if (!bitmap) {
        if (error)
            *error = CImageFile::ErrorText(code);
        return false;
    }
    // Measured after the orientation is applied, so a picture turned on its side is scaled by its
    // upright shape.
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    const QSize target = pixels > 0 ? ScaledToPixels(width, height, pixels) : QSize(width, height);
    if (target != QSize(width, height))
        bitmap = RescaleLoadedBitmap(bitmap, 0.0f, target.width(), target.height());
    SScene scene;
    scene.key = QFileInfo(path).completeBaseName();
    scene.title = scene.key;
    scene.width = int(FreeImage_GetWidth(bitmap));
    scene.height = int(FreeImage_GetHeight(bitmap));
    // Rescaling destroys the JPEG block grid, so the flag holds only at the size the file was
    // loaded in.
    scene.jpeg = CImageFile::GetFileType(path) == CImageFile::kFifJpeg && scene.width == width &&
                 scene.height == height;
    scene.pixels.resize(std::size_t(scene.width) * std::size_t(scene.height) * 3);
    const bool converted = ConvertFIBitmapToRGB48(bitmap, scene.pixels.data(), false);
    FreeImage_Unload(bitmap);
    // The bitmap is already unloaded here, so success and failure both leave nothing to free.
    if (!converted || scene.width != target.width() || scene.height != target.height()) {
        if (error)
            *error = QStringLiteral("cannot convert %1").arg(path);
        return false;
    }
    *out = std::move(scene);
    return true;
}

} // namespace Looks
