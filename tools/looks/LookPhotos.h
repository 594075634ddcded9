#pragma once
// Real photographs beside the drawn scenes: the nature pictures of Debian's
// mate-backgrounds package (GPL-2+, see its copyright file; the repository
// keeps no copy of them), read through the program's own loader as a picture
// opened by the user is read.
#include "LookScenes.h"

#include <QString>
#include <QStringList>

namespace Looks {

// Where the package puts them.
QString DefaultPhotoFolder();
// The JPEG files of a folder, in name order (empty when the folder is missing).
QStringList PhotoFiles(const QString &folder);

// Reads a photo into `out` (key and title: its base name; `jpeg` set when
// it keeps the file's own 8 x 8 grid). With `pixels` > 0 it is scaled to
// about that many pixels, keeping its aspect, as a large camera picture.
// False, with the reason in `error`, when it cannot be read.
bool LoadPhoto(const QString &path, qint64 pixels, SScene *out, QString *error);

// The side lengths of a picture of about `pixels` pixels with the aspect of
// width x height.
QSize ScaledToPixels(int width, int height, qint64 pixels);

} // namespace Looks
