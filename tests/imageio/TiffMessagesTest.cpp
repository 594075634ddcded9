// libtiff's notices about EXIF tags it has no field for show nowhere, and a
// real error of a damaged file shows once per file.
#include "engine/settings/MP_limits.h"
#include "imageio/MP_tiffmessages.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDataStream>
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
    // A grey 16 x 64 picture, one row per strip, whose file ends after
    // four rows: every later strip fails to read.
    const QString name = dir.filePath(QStringLiteral("cut.tif"));
    const QByteArray path = QFile::encodeName(name);
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 offsets = 8 + 2 + 9 * 12 + 4, counts = offsets + 64 * 4, data = counts + 64 * 4;
        out.writeRawData("II", 2);
        out << quint16(42) << quint32(8) << quint16(9);
        auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
            out << tag << type << count;
            if (type == 3 && count == 1)
                out << quint16(value) << quint16(0);
            else
                out << value;
        };
        entry(256, 3, 1, 16);
        entry(257, 3, 1, 64);
        entry(258, 3, 1, 8);
        entry(259, 3, 1, 1);
        entry(262, 3, 1, 1);
        entry(273, 4, 64, offsets);
        entry(277, 3, 1, 1);
        entry(278, 3, 1, 1);
        entry(279, 4, 64, counts);
        out << quint32(0);
        for (quint32 i = 0; i < 64; ++i)
            out << quint32(data + 16 * i);
        for (quint32 i = 0; i < 64; ++i)
            out << quint32(16);
        for (int i = 0; i < 4 * 16; ++i)
            out << quint8(i);
    }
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
