#pragma once
// Real photographs beside the drawn scenes: the nature pictures of Debian's
// mate-backgrounds package (GPL-2+, see its copyright file; the repository
// keeps no copy of them), read through the program's own loader as a picture
// opened by the user is read.
#include "tools/looks/LookScenes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Looks {

// Where the package puts them.
QString DefaultPhotoFolder();
// The pictures of a folder the program opens (any format its loader reads:
// JPEG, PNG, TIFF, WebP, RAW, ...), in name order, and the other files with
// why they were left out (empty when the folder is missing).
struct SPhotoFolder
{
    QStringList files;
    QStringList skipped; // "name: why"
};
SPhotoFolder ScanPhotoFolder(const QString &folder);
// The pictures alone.
QStringList PhotoFiles(const QString &folder);

// The second set, which the looks are never tuned on: the real photographs
// among the wallpapers of Debian's lomiri-wallpapers-16.04,
// lomiri-wallpapers-20.04 and ukui-wallpapers (CC-BY, CC-BY-SA and CC0; no
// copy in the repository either). Drawings, renders and patterns of those
// packages are left out. The files present, in name order.
QStringList SecondSetFiles();
// The packages that ship the second set, for the message when it is missing.
QString SecondSetPackages();

// The third set, with faces, never tuned on: the sample pictures of
// scikit-image, matplotlib and scikit-learn (portraits, a cat, a coffee
// cup, a motorcycle, a rocket, a deep-field sky, a temple and a flower) and
// two wood textures of gnome-backgrounds (see the packages' copyright
// files; no copy in the repository). Not all are JPEGs, so they are listed
// by path. The files present, in name order.
QStringList ThirdSetFiles();
QString ThirdSetPackages();

// The faces of the photos: skin patches (cheeks and forehead, clear of
// eyes, hair and shadow) and a patch of the backdrop behind the head, in
// the photo's own pixels.
struct SFace
{
    const char *photo; // base name
    int width, height; // the photo's own size
    QRect skin[3];
    QRect backdrop;
};
// The face of a picture made from a photo (the photo itself, its preview
// or the photo scaled as a large camera picture; its key starts with the
// photo's base name), its patches scaled to the picture; nullopt for
// pictures without a listed face, and for cuts, whose frame the patches do
// not follow.
struct SFaceAreas
{
    std::vector<QRect> skin;
    QRect backdrop;
};
std::optional<SFaceAreas> FaceOf(const SScene &scene);

// A photo with a face shrunk to a third of its sides, so that the face is
// about 30 pixels high, as a face is in a group or a sports photo: the
// face key is the photo's with " small" after it. False when the photo has
// no listed face or cannot be read.
bool LoadSmallFace(const QString &path, SScene *out, QString *error);

// A rectangle of a picture; it keeps the JPEG grid when its corner lies on
// the grid.
SScene CropScene(const SScene &scene, const QRect &area);

// Reads a photo into `out` (key and title: its base name; `jpeg` set when
// it keeps the file's own 8 x 8 grid). With `pixels` > 0 it is scaled to
// about that many pixels, keeping its aspect, as a large camera picture.
// False, with the reason in `error`, when it cannot be read.
bool LoadPhoto(const QString &path, qint64 pixels, SScene *out, QString *error);

// The side lengths of a picture of about `pixels` pixels with the aspect of
// width x height.
QSize ScaledToPixels(int width, int height, qint64 pixels);

} // namespace Looks
