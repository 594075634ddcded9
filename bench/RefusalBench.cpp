// What the loader's refusal of a decode bomb costs: files of a few hundred
// bytes whose headers declare 20000 x 20000 pixels, in formats FreeImage can
// only decode in full (JPEG 2000 codestream, GIF, SGI, DDS), each loaded
// through the program's loader (LoadImageToFiBitmap), which reads the
// declared size from the header and refuses the file. In memory against
// nothing: FreeImage alone would decode the whole picture (seconds and
// gigabytes a file), which is what the refusal saves. The files are made
// once into a private folder; every iteration reads one afresh from disk.
#include "model/CImageFile.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kSide = 20000;

void putBE(QByteArray &b, int at, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char((v >> (8 * (bytes - 1 - i))) & 0xff);
}

void putLE(QByteArray &b, int at, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

QByteArray saved(FIBITMAP *bitmap, FREE_IMAGE_FORMAT fif, const QString &path)
{
    FreeImage_Save(fif, bitmap, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(bitmap);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Bombs {
    QTemporaryDir dir;
    QStringList paths;
    Bombs()
    {
        auto put = [this](const char *name, const QByteArray &bytes) {
            const QString path = dir.filePath(QLatin1String(name));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
            paths << path;
        };
        QByteArray j2k = saved(FreeImage_Allocate(40, 32, 24), FIF_J2K, dir.filePath(QStringLiteral("s.j2k")));
        for (int at : {8, 12, 24, 28}) // the sides, and one tile of that size
            putBE(j2k, at, kSide, 4);
        put("bomb.j2k", j2k);
        QByteArray gif = saved(FreeImage_Allocate(16, 12, 8), FIF_GIF, dir.filePath(QStringLiteral("s.gif")));
        const int image = int(gif.indexOf(QByteArray("\x2c\0\0\0\0", 5))) + 5;
        putLE(gif, image, kSide, 2);
        putLE(gif, image + 2, kSide, 2);
        put("bomb.gif", gif);
        QByteArray sgi(512 + 64, '\0'); // verbatim, one byte a channel, three channels
        putBE(sgi, 0, 474, 2);
        sgi[3] = 1;
        putBE(sgi, 4, 3, 2);
        putBE(sgi, 6, kSide, 2);
        putBE(sgi, 8, kSide, 2);
        putBE(sgi, 10, 3, 2);
        put("bomb.sgi", sgi);
        QByteArray dds(128 + 64, '\0'); // DXT1
        dds.replace(0, 4, "DDS ");
        putLE(dds, 4, 124, 4);
        putLE(dds, 8, 0x81007, 4);
        putLE(dds, 12, kSide, 4);
        putLE(dds, 16, kSide, 4);
        putLE(dds, 76, 32, 4);
        putLE(dds, 80, 4, 4);
        dds.replace(84, 4, "DXT1");
        putLE(dds, 108, 0x1000, 4);
        put("bomb.dds", dds);
    }
};

Bombs &bombs()
{
    static Bombs b;
    return b;
}

void BM_RefuseDeclaredBomb(benchmark::State &state)
{
    const QString path = bombs().paths.at(int(state.range(0)));
    int error = CImageFile::eOK;
    for (auto _ : state) {
        FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        if (bitmap) {
            FreeImage_Unload(bitmap);
            state.SkipWithError("a bomb was decoded");
            break;
        }
    }
    state.SetLabel(QFile::encodeName(path.section(QLatin1Char('.'), -1)).toStdString() + ", refused with error " +
                   std::to_string(error));
}

BENCHMARK(BM_RefuseDeclaredBomb)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
