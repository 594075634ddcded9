#pragma once
// Gives a bitmap an EXIF block ("Exif\0\0" and the TIFF structure) as the
// library's "ExifRaw" tag, which its JPEG writer puts into the file as it
// stands.
#include <FreeImage.h>
#include <QByteArray>

namespace TestSupport {

inline void AttachRawExif(FIBITMAP *bitmap, const QByteArray &exif)
{
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagLength(tag, DWORD(exif.size()));
    FreeImage_SetTagCount(tag, DWORD(exif.size()));
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagValue(tag, exif.constData());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
}

} // namespace TestSupport
