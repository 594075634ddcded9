#include "CSaveMetadata.h"

#include "CExposureSeries.h"
#include "CImageFile.h"

#include "MP_settings.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstring>

int MasterResolutionDpi(const CExposureSeries *series)
{
    if (!series || !series->Master())
        return 0;
    const CExposure *m = series->Master();
    const int dpi = std::max(m->m_iResolutionX, m->m_iResolutionY);
    return dpi > 0 ? dpi : 300;
}

void CloneICCProfile(FIBITMAP *source, FIBITMAP *bitmap)
{
    if (!source || !bitmap)
        return;
    FIICCPROFILE *from = FreeImage_GetICCProfile(source);
    FreeImage_DestroyICCProfile(bitmap);
    if (!from || !from->data || from->size == 0)
        return;
    FIICCPROFILE *to = FreeImage_CreateICCProfile(bitmap, from->data, long(from->size));
    if (to)
        to->flags = from->flags;
    if (MP_UI_GetVerbose())
        std::printf("ICC Profile cloned of size: %u\n", unsigned(from->size));
}

void SetImageDPI(FIBITMAP *bitmap, int dpi)
{
    if (!bitmap)
        return;
    const unsigned perMetre = unsigned(float(dpi) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, perMetre);
    FreeImage_SetDotsPerMeterY(bitmap, perMetre);
}

void SetTextTag(int model, FIBITMAP *bitmap, const char *key, const QString &value)
{
    if (!bitmap || !key)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const QByteArray text = value.toLatin1();
    const DWORD length = DWORD(std::strlen(text.constData()) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, text.constData());
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

QString OriginatingProgramTag()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    return QStringLiteral("%1").arg(QCoreApplication::translate(
        "Program", video ? "VERSION_NAME_NEUTRAL CINAVO" : "VERSION_NAME_NEUTRAL VERDANE"));
}

QString ProgramVersionTag()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    return QStringLiteral("%1 %2")
        .arg(QCoreApplication::translate("Program", video ? "CINAVO VERSION_NORMAL" : "VERDANE VERSION_NORMAL"),
             QCoreApplication::translate("Program", video ? "V1.14.03607" : "V1.12.03607"));
}

void SetProgramTags(FIBITMAP *bitmap)
{
    SetTextTag(FIMD_IPTC, bitmap, "OriginatingProgram", OriginatingProgramTag());
    SetTextTag(FIMD_IPTC, bitmap, "ProgramVersion", ProgramVersionTag());
}

void ApplySaveMetadata(FIBITMAP *source, FIBITMAP *bitmap, int masterDpi)
{
    if (!source || !bitmap)
        return;
    FreeImage_CloneMetadata(bitmap, source);
    CloneICCProfile(source, bitmap);
    SetImageDPI(bitmap, 300);
    if (masterDpi > 0)
        SetImageDPI(bitmap, masterDpi);
    SetProgramTags(bitmap);
}

FIBITMAP *LoadMetadataSource(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    const int fif = CImageFile::ReadableFormat(path);
    if (fif < 0)
        return nullptr;
    FIBITMAP *bitmap =
        CImageFile::Load(fif, path, fif == CImageFile::kFifRaw ? CImageFile::kRawPreviewFlags : 0);
    if (bitmap && MP_UI_GetVerbose())
        std::printf("Load Master to CloneMetaData: %s\n", qPrintable(path));
    return bitmap;
}
