// libtiff's notices about EXIF tags it has no field for show nowhere, and a
// real error of a damaged file shows once per file.
#include "settings/MP_limits.h"
#include "MP_tiffmessages.h"
#include "TestHome.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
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

// Runs work with the error and the standard output sent into files; returns
// what reached each.
template <typename Work>
std::pair<QByteArray, QByteArray> outputsOf(const QString &folder, Work work)
{
    const QString errPath = folder + QStringLiteral("/err.txt"), outPath = folder + QStringLiteral("/out.txt");
    std::fflush(stderr);
    std::fflush(stdout);
    const int savedErr = dup(fileno(stderr)), savedOut = dup(fileno(stdout));
    FILE *err = std::fopen(QFile::encodeName(errPath).constData(), "w");
    FILE *out = std::fopen(QFile::encodeName(outPath).constData(), "w");
    dup2(fileno(err), fileno(stderr));
    dup2(fileno(out), fileno(stdout));
    work();
    std::fflush(stderr);
    std::fflush(stdout);
    dup2(savedErr, fileno(stderr));
    dup2(savedOut, fileno(stdout));
    close(savedErr);
    close(savedOut);
    std::fclose(err);
    std::fclose(out);
    QFile e(errPath), o(outPath);
    return {e.open(QIODevice::ReadOnly) ? e.readAll() : QByteArray(), o.open(QIODevice::ReadOnly) ? o.readAll() : QByteArray()};
}

// At the start value of the verbose flag the notices about EXIF tags libtiff
// has no field for show nowhere.
TEST(TiffMessages, UnknownTagNoticesShowNowhereAtTheDefaultVerbosity)
{
    QTemporaryDir dir;
    ASSERT_TRUE(MP_installTiffMessageHandlers());
    MP_UI_SetVerbose(1);
    QByteArray err;
    const auto [quietErr, out] = outputsOf(dir.path(), [&] { err = errorOutputOfATiffWithExif(dir.path()); });
    MP_UI_SetVerbose(0);
    EXPECT_FALSE(out.contains("nknown tag")) << out.toStdString();
    EXPECT_FALSE(err.contains("nknown tag")) << err.toStdString();
}

// A cut TIFF repeats its read error for every strip: it shows once per file,
// and again for the next file.
TEST(TiffMessages, ARealErrorOfACutTiffShowsOncePerFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(MP_installTiffMessageHandlers());
    FIBITMAP *bitmap = FreeImage_Allocate(64, 200, 24);
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("cut.tif")));
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, path.constData(), TIFF_NONE));
    FreeImage_Unload(bitmap);
    QFile file(dir.filePath(QStringLiteral("cut.tif")));
    // Strips and their directory stay; most of the pixels go.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype keep = 2000;
    bytes.replace(keep, bytes.size() - keep - 600, QByteArray()); // libtiff writes the directory last
    file.resize(0);
    file.write(bytes);
    file.close();
    auto load = [&] {
        MP_beginTiffFile();
        if (FIBITMAP *back = FreeImage_Load(FIF_TIFF, path.constData(), 0))
            FreeImage_Unload(back);
    };
    const auto [once, out1] = outputsOf(dir.path(), load);
    const auto [twice, out2] = outputsOf(dir.path(), [&] { load(); load(); });
    EXPECT_EQ(once.count("libtiff:"), 1) << once.toStdString();
    EXPECT_EQ(twice.count("libtiff:"), 2) << twice.toStdString();
}

} // namespace
