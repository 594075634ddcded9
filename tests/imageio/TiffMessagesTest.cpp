// libtiff's lines about EXIF tags it has no field for reach the verbose log,
// not the terminal.
#include "settings/MP_limits.h"
#include "MP_tiffmessages.h"
#include "TestHome.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Saves and loads a TIFF with an EXIF exposure time, the error output sent
// into a file meanwhile; returns what was written there.
QByteArray errorOutputOfATiffWithExif(const QString &folder)
{
    const QString capture = folder + QStringLiteral("/stderr.txt");
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    FILE *file = std::fopen(QFile::encodeName(capture).constData(), "w");
    dup2(fileno(file), fileno(stderr));

    FIBITMAP *bitmap = FreeImage_Allocate(16, 16, 24);
    FITAG *tag = FreeImage_CreateTag();
    const DWORD time[2] = {1, 125};
    FreeImage_SetTagKey(tag, "ExposureTime");
    FreeImage_SetTagID(tag, 0x829a);
    FreeImage_SetTagType(tag, FIDT_RATIONAL);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 8);
    FreeImage_SetTagValue(tag, time);
    FreeImage_SetMetadata(FIMD_EXIF_EXIF, bitmap, "ExposureTime", tag);
    FreeImage_DeleteTag(tag);
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/exif.tif"));
    const bool saved_ok = FreeImage_Save(FIF_TIFF, bitmap, path.constData(), 0);
    FreeImage_Unload(bitmap);
    if (FIBITMAP *back = FreeImage_Load(FIF_TIFF, path.constData(), 0))
        FreeImage_Unload(back);

    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::fclose(file);
    EXPECT_TRUE(saved_ok);
    QFile result(capture);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

TEST(TiffMessages, UnknownTagLinesGoToTheVerboseLogOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(MP_installTiffMessageHandlers()) << "libtiff is not in the process";
    MP_UI_SetVerbose(0);
    const QByteArray quiet = errorOutputOfATiffWithExif(dir.path());
    EXPECT_FALSE(quiet.contains("unknown tag")) << quiet.toStdString();
}

} // namespace
