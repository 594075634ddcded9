#pragma once
// A picture's metadata on their way into a saved result, as a test drives
// it: the metadata source loaded (without its pixels where the format
// allows), its metadata put on a small picture saved as JPEG, and that
// file's EXIF read again as the dock reads it.
#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "model/export/CSaveMetadata.h"

#include <FreeImage.h>
#include <QFile>
#include <QString>

namespace TestSupport {

// False when the source gave no metadata source at all. `thumbnail` (when
// not null) tells whether the library decoded a thumbnail into the source.
inline bool CarryMetadataIntoSavedJpeg(const QString &source, const QString &saved, bool *thumbnail = nullptr)
{
    FIBITMAP *bitmap = LoadMetadataSource(source);
    if (thumbnail)
        *thumbnail = bitmap && FreeImage_GetThumbnail(bitmap);
    if (!bitmap)
        return false;
    FIBITMAP *out = FreeImage_Allocate(8, 8, 24);
    ApplySaveMetadata(bitmap, out, 0);
    AddRawExifForJpeg(out);
    if (CImageFile::Save(FIF_JPEG, out, saved, 90)) {
        CExifData again;
        again.LoadExif(saved);
    }
    QFile::remove(saved);
    FreeImage_Unload(out);
    FreeImage_Unload(bitmap);
    return true;
}

} // namespace TestSupport
