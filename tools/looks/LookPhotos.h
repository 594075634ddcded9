#pragma once
// Real photographs beside the drawn scenes: the nature pictures of Debian's
// mate-backgrounds package (GPL-2+, see its copyright file; the repository
// keeps no copy of them), read through the program's own loader as a picture
// opened by the user is read.
#include "tools/looks/LookScenes.h"

#include <QString>
#include <QStringList>

namespace Looks {

// Where the package puts them.
QString DefaultPhotoFolder();
// The JPEG files of a folder, in name order (empty when the folder is missing).
QStringList PhotoFiles(const QString &folder);

// The second set, which the looks are never tuned on: the real photographs
// among the wallpapers of Debian's lomiri-wallpapers-16.04,
// lomiri-wallpapers-20.04 and ukui-wallpapers (CC-BY, CC-BY-SA and CC0; no
// copy in the repository either). Drawings, renders and patterns of those
// packages are left out. The files present, in name order.
QStringList SecondSetFiles();
// The packages that ship the second set, for the message when it is missing.
QString SecondSetPackages();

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
