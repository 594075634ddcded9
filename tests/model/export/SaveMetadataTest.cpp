// Metadata, ICC profile, resolution and program tags of saved files.
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CIptcBlock.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CSaveMetadata.h"
#include "model/export/CResultSaver.h"

#include "model/CExifData.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "imageio/MP_freeimage.h"
#include "imageio/MP_imageguard.h"
#include "imageio/MP_tiffpack.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/SyntheticDng.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QTranslator>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <cstdio>

namespace {
namespace savemetadatatest {

using namespace exporttest;

constexpr int W = 40, H = 30;

QString iptcValue(FIBITMAP *b, const char *key)
{
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_IPTC, b, key, &tag) || !tag)
        return QString();
    return QString::fromLatin1(static_cast<const char *>(FreeImage_GetTagValue(tag)));
}

// A camera's EXIF block as a JPEG carries it ("Exif\0\0" and a little-endian
// TIFF structure): Make and Model in IFD0, ExposureTime 1/125 and FNumber
// 56/10 in the EXIF IFD.
QByteArray cameraExif()
{
    QByteArray b("Exif\0\0", 6);
    const int base = 6;
    auto u16 = [&b](int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    const QByteArray make("Canon\0", 6), model("Canon EOS 5D\0", 13);
    const int ifd0 = 8, ifd0Size = 2 + 3 * 12 + 4;
    const int makeAt = ifd0 + ifd0Size, modelAt = makeAt + make.size();
    const int exifAt = modelAt + model.size() + 1; // even offset
    const int exifSize = 2 + 2 * 12 + 4;
    const int timeAt = exifAt + exifSize, numberAt = timeAt + 8;
    b.append("II", 2);
    u16(42);
    u32(ifd0);
    u16(3);
    u16(0x010f), u16(2), u32(quint32(make.size())), u32(quint32(makeAt));
    u16(0x0110), u16(2), u32(quint32(model.size())), u32(quint32(modelAt));
    u16(0x8769), u16(4), u32(1), u32(quint32(exifAt));
    u32(0);
    b.append(make).append(model).append('\0');
    u16(2);
    u16(0x829a), u16(5), u32(1), u32(quint32(timeAt));
    u16(0x829d), u16(5), u32(1), u32(quint32(numberAt));
    u32(0);
    u32(1), u32(125), u32(56), u32(10);
    Q_ASSERT(b.size() == base + numberAt + 8);
    return b;
}

QString exifValue(FIBITMAP *b, FREE_IMAGE_MDMODEL model, const char *key)
{
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(model, b, key, &tag) || !tag)
        return QString();
    return QString::fromLatin1(FreeImage_TagToString(model, tag));
}

class SaveMetadata : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        ASSERT_TRUE(dir.isValid());
        picture = gradient(W, H);
        saver.SetReporter(&reporter);
        // The metadata source: a camera-like JPEG with an ICC profile and an IPTC caption.
        source = dir.path() + QStringLiteral("/source.jpg");
        FIBITMAP *b = FreeImage_Allocate(8, 8, 24);
        for (int i = 0; i < 200; ++i)
            icc.append(char(i * 7));
        FIICCPROFILE *p = FreeImage_CreateICCProfile(b, icc.data(), long(icc.size()));
        ASSERT_NE(p, nullptr);
        FITAG *tag = FreeImage_CreateTag();
        const char caption[] = "Bridge at dusk";
        FreeImage_SetTagKey(tag, "Caption-Abstract");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagLength(tag, sizeof(caption));
        FreeImage_SetTagCount(tag, sizeof(caption));
        FreeImage_SetTagValue(tag, caption);
        FreeImage_SetMetadata(FIMD_IPTC, b, "Caption-Abstract", tag);
        FreeImage_DeleteTag(tag);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(source).constData(), 0));
        FreeImage_Unload(b);
    }
    QString save(const QString &name, const QString &metadataSource)
    {
        const QString target = dir.path() + QLatin1Char('/') + name;
        EXPECT_EQ(saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, W, H, metadataSource,
                                            nullptr),
                  ESaveResult::eSaved);
        return SaveFileName(target);
    }

    QTemporaryDir dir;
    QString source;
    QByteArray icc;
    std::vector<std::uint16_t> picture;
    CRecordingReporter reporter;
    CResultSaver saver;
};

TEST_F(SaveMetadata, JpegsCarryTheSourcesMetadataAndTheProgramTags)
{
    FIBITMAP *b = load(save(QStringLiteral("m.jpg"), source));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(iptcValue(b, "OriginatingProgram"), QStringLiteral("VERSION_NAME_NEUTRAL VERDANE"));
    // IPTC holds ten bytes of version; the full name goes to EXIF "Software".
    EXPECT_EQ(iptcValue(b, "ProgramVersion"), QStringLiteral("1.12.03607"));
    EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Software"), QStringLiteral("VERSION_NAME_NEUTRAL VERDANE VERDANE VERSION_NORMAL V1.12.03607"));
    EXPECT_EQ(iptcValue(b, "Caption-Abstract"), QStringLiteral("Bridge at dusk"));
    EXPECT_NEAR(double(FreeImage_GetDotsPerMeterX(b)), 11811.0, 2.0);
    FreeImage_Unload(b);
}

// The product keys as the program's catalogues translate them.
class CProgramNames : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Program") != 0)
            return QString();
        const QByteArray key(source);
        if (key == "VERSION_NAME_NEUTRAL VERDANE")
            return QStringLiteral("Verdane");
        if (key == "VERSION_NAME_NEUTRAL CINAVO")
            return QStringLiteral("Cinavo");
        if (key == "VERDANE VERSION_NORMAL" || key == "CINAVO VERSION_NORMAL")
            return QStringLiteral("1");
        return QString();
    }
};

TEST_F(SaveMetadata, SoftwareNamesTheProgramAndItsVersion)
{
    CProgramNames names;
    QCoreApplication::installTranslator(&names);
    for (const char *name : {"s.jpg", "s.tif", "s.png"}) {
        SCOPED_TRACE(name);
        FIBITMAP *b = LoadMetadataSource(save(QLatin1String(name), source));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Software"), QStringLiteral("Verdane 1 V1.12.03607"));
        FreeImage_Unload(b);
    }
    MP_UI_SetVideoEdition(1);
    EXPECT_EQ(ProgramVersionTag(), QStringLiteral("Cinavo 1 V1.14.03607"));
    MP_UI_SetVideoEdition(0);
    QCoreApplication::removeTranslator(&names);
}

// A save removes the program's own temporary files that a killed save left
// (their lock is free); one being written and other programs' stay.
TEST_F(SaveMetadata, TheNextSaveRemovesOnlyItsOwnStaleTemporaries)
{
    const auto plant = [this](const char *name) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a picture");
        return dir.filePath(QLatin1String(name));
    };
    const QString stale = plant(".ergebnis.jpg.verdane-AbC123.part");
    const QString busy = plant(".andere.tif.verdane-Zz9999.part");
    const QString foreign = plant(".foto.jpg.a1B2c3");
    const int held = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const QString file = save(QStringLiteral("neu.jpg"), source);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(busy));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    ::close(held);
    // Once its writer is gone, that one goes too; the save leaves none of its own.
    EXPECT_EQ(RemoveStaleResultTemporaries(dir.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(busy));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

// Only a regular file is a stale temporary: a FIFO, a socket or a link that
// carries the name (an unpacked archive can hold any of them) is left alone,
// and none of them holds the removal up.
TEST_F(SaveMetadata, StaleTemporariesAreOnlyRegularFilesAndNothingElseBlocks)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const auto name = [this](const char *n) { return QFile::encodeName(dir.filePath(QLatin1String(n))); };
    const QByteArray fifo = name(".old.tif.verdane-abcDEF.part");
    const QByteArray sock = name(".old.jpg.verdane-sck123.part");
    const QByteArray link = name(".old.png.verdane-lnk456.part");
    const QByteArray plain = name(".old.exr.verdane-plain7.part");
    const QByteArray target = QFile::encodeName(outside.filePath(QStringLiteral(".kept.verdane-target.part")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int sockFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sockFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(sock.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, sock.constData(), std::size_t(sock.size()));
    ASSERT_EQ(::bind(sockFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    for (const QByteArray &file : {plain, target}) {
        QFile f(QFile::decodeName(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a picture");
    }
    ASSERT_EQ(::symlink(target.constData(), link.constData()), 0);

    std::promise<int> done;
    std::future<int> result = done.get_future();
    std::thread worker([&done, this] { done.set_value(RemoveStaleResultTemporaries(dir.path())); });
    const bool returned = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!returned) {
        // A writer frees the reader that is stuck opening the FIFO.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        worker.join();
        if (writer >= 0)
            ::close(writer);
    } else {
        worker.join();
    }
    ::close(sockFd);
    ASSERT_TRUE(returned) << "the removal blocked on the FIFO";
    EXPECT_EQ(result.get(), 1);
    struct stat st {};
    EXPECT_EQ(::lstat(plain.constData(), &st), -1);
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(sock.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    ASSERT_EQ(::lstat(link.constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(target.constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

// A packed TIFF whose packer cannot get its buffer is written by the
// library's writer instead: the save still succeeds, whole.
TEST_F(SaveMetadata, ATiffSaveWithoutThePackersBufferStillSaves)
{
    SetSaveOptionsReader([] {
        SSaveOptions o;
        o.iTiffCompression = 3; // LZW: packed
        return o;
    });
    MP_setTiffPackReserveFails(true);
    const QString file = save(QStringLiteral("lzw.tiff"), source);
    MP_setTiffPackReserveFails(false);
    SetSaveOptionsReader(nullptr);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(file).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), unsigned(W));
    EXPECT_EQ(FreeImage_GetHeight(b), unsigned(H));
    FreeImage_Unload(b);
}

TEST_F(SaveMetadata, TiffsCarryResolutionAndIptc)
{
    // The whole IPTC block reaches the file (FreeImage's writer alone keeps a
    // quarter of it), padded to 32-bit words, and reads back whole.
    for (const char *name : {"m.tif", "m.tiff", "m.tif32"}) {
        SCOPED_TRACE(name);
        const QString file = save(QLatin1String(name), source);
        const QByteArray block = MP_readTiffIptcBlock(file);
        EXPECT_EQ(block.size() % 4, 0);
        EXPECT_TRUE(block.contains("1.12.03607"));
        EXPECT_TRUE(block.contains("Bridge at dusk"));
        FIBITMAP *b = load(file);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(iptcValue(b, "ProgramVersion"), QStringLiteral("1.12.03607"));
        EXPECT_EQ(iptcValue(b, "OriginatingProgram"), QStringLiteral("VERSION_NAME_NEUTRAL VERDANE"));
        EXPECT_EQ(iptcValue(b, "Caption-Abstract"), QStringLiteral("Bridge at dusk"));
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 11811u);
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), 11811u);
        FreeImage_Unload(b);
    }
    FIBITMAP *plain = load(save(QStringLiteral("plain.tif"), QString()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(iptcValue(plain, "ProgramVersion"), QString());
    FreeImage_Unload(plain);
}

TEST_F(SaveMetadata, TheIccProfileIsCopiedByteForByte)
{
    for (const char *name : {"p.tif", "p.tiff", "p.jpg", "p.tif32"}) {
        SCOPED_TRACE(name);
        FIBITMAP *b = load(save(QLatin1String(name), source));
        ASSERT_NE(b, nullptr);
        FIICCPROFILE *p = FreeImage_GetICCProfile(b);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(int(p->size), icc.size());
        EXPECT_EQ(QByteArray(static_cast<const char *>(p->data), int(p->size)), icc);
        FreeImage_Unload(b);
    }
}

// The profile of a PNG file's "iCCP" chunk, read from the file itself
// (FreeImage's reader leaves some sound profiles out); empty without one.
QByteArray pngProfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray png = file.readAll();
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray body = png.mid(at + 8, qsizetype(length));
        if (png.mid(at + 4, 4) == "iCCP") {
            // Name, its zero, the compression method, then the zlib stream.
            const qsizetype zero = body.indexOf('\0');
            QByteArray stream(4, '\0');
            qToBigEndian<quint32>(1u << 20, stream.data());
            return qUncompress(stream + body.mid(zero + 2));
        }
        at += 12 + qsizetype(length);
    }
    return QByteArray();
}

// The PNG writer refuses a profile its library finds broken; the picture is
// saved all the same, without the profile. A sound profile goes in whole.
TEST_F(SaveMetadata, PngsTakeASoundProfileAndAreSavedWithoutABrokenOne)
{
    const QByteArray sound = QColorSpace(QColorSpace::SRgb).iccProfile();
    ASSERT_GT(sound.size(), 128);
    const QString soundSource = dir.path() + QStringLiteral("/sound.jpg");
    {
        FIBITMAP *b = FreeImage_Allocate(8, 8, 24);
        ASSERT_NE(FreeImage_CreateICCProfile(b, const_cast<char *>(sound.constData()), long(sound.size())), nullptr);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(soundSource).constData(), 0));
        FreeImage_Unload(b);
    }
    struct SCase {
        const char *name;
        QString source;
        QByteArray profile; // what the saved file carries
    };
    const SCase cases[] = {
        {"broken.png", source, QByteArray()},  {"broken.pn8", source, QByteArray()},
        {"sound.png", soundSource, sound},     {"sound.pn8", soundSource, sound},
        {"none.png", QString(), QByteArray()},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        reporter.reports.clear();
        testing::internal::CaptureStdout();
        const QString file = save(QLatin1String(c.name), c.source);
        std::fflush(stdout);
        const std::string log = testing::internal::GetCapturedStdout();
        FIBITMAP *b = load(file);
        ASSERT_NE(b, nullptr);
        FreeImage_Unload(b);
        EXPECT_EQ(typeOf(file), FIF_PNG);
        EXPECT_TRUE(reporter.Succeeded());
        EXPECT_FALSE(reporter.HasError());
        EXPECT_EQ(pngProfile(file), c.profile);
        // The log says when the picture went without its profile.
        EXPECT_EQ(log.find("refused the ICC profile") != std::string::npos, c.source == source) << log;
    }
}

TEST_F(SaveMetadata, FloatAndPortableFormatsNeverCarryMetadata)
{
    for (const char *name : {"n.hdr", "n.exr", "n.pfm", "n.ppm"}) {
        SCOPED_TRACE(name);
        FIBITMAP *b = load(save(QLatin1String(name), source));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(iptcValue(b, "OriginatingProgram"), QString());
        EXPECT_EQ(FreeImage_GetICCProfile(b)->size, 0u);
        FreeImage_Unload(b);
    }
}

TEST_F(SaveMetadata, AMissingOrBrokenSourceOnlyCostsTheMetadata)
{
    // Text named like a JPEG, a truncated TIFF, a folder, a missing file.
    QFile text(dir.path() + QStringLiteral("/fake.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image at all");
    text.close();
    QFile whole(source);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(dir.path() + QStringLiteral("/cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(40));
    cut.close();
    int i = 0;
    for (const QString &bad : {text.fileName(), cut.fileName(), dir.path(), dir.path() + QStringLiteral("/none.tif"),
                               QString(), QStringLiteral("MyImage")}) {
        SCOPED_TRACE(qPrintable(bad));
        reporter.reports.clear();
        FIBITMAP *b = load(save(QStringLiteral("bad%1.tif").arg(i++), bad));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(reporter.Succeeded());
        EXPECT_EQ(iptcValue(b, "OriginatingProgram"), QString());
        FreeImage_Unload(b);
    }
}

TEST_F(SaveMetadata, TheMasterExposuresResolutionWins)
{
    CExposureSeries series;
    auto *master = new CExposure;
    master->m_iResolutionX = master->m_iResolutionY = 72;
    master->Master = true;
    series.m_vecExposures.append(master);
    series.m_pMaster = master;
    saver.SetSeries(&series);
    FIBITMAP *b = load(save(QStringLiteral("dpi.tiff"), source));
    ASSERT_NE(b, nullptr);
    // The file keeps dots per inch: 2834 dots per metre read back within one.
    EXPECT_NEAR(double(FreeImage_GetDotsPerMeterX(b)), 2834.0, 1.0);
    EXPECT_NEAR(double(FreeImage_GetDotsPerMeterY(b)), 2834.0, 1.0);
    FreeImage_Unload(b);
    saver.SetSeries(nullptr);
}

// A camera picture's EXIF (camera, model, exposure time, aperture) reaches
// JPEG and TIFF files from a JPEG source and a TIFF source.
TEST_F(SaveMetadata, TheSourcesExifReachesJpegAndTiff)
{
    const QString jpeg = dir.path() + QStringLiteral("/camera.jpg");
    {
        FIBITMAP *b = FreeImage_Allocate(16, 12, 24);
        const QByteArray exif = cameraExif();
        FITAG *tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "ExifRaw");
        FreeImage_SetTagType(tag, FIDT_BYTE);
        FreeImage_SetTagLength(tag, DWORD(exif.size()));
        FreeImage_SetTagCount(tag, DWORD(exif.size()));
        FreeImage_SetTagValue(tag, exif.constData());
        FreeImage_SetMetadata(FIMD_EXIF_RAW, b, "ExifRaw", tag);
        FreeImage_DeleteTag(tag);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(jpeg).constData(), 0));
        FreeImage_Unload(b);
    }
    // The JPEG as FreeImage reads it is a camera picture: the check of the
    // fixture itself.
    FIBITMAP *camera = load(jpeg);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(exifValue(camera, FIMD_EXIF_MAIN, "Make"), QStringLiteral("Canon"));
    ASSERT_EQ(exifValue(camera, FIMD_EXIF_EXIF, "ExposureTime"), QStringLiteral("1/125 sec"));
    FreeImage_Unload(camera);
    // The TIFF source: the same picture saved by this program as a TIFF. The
    // EXIF panel reads its exposure time and aperture as the camera wrote them.
    const QString tiff = save(QStringLiteral("camera.tif"), jpeg);
    CExifData panel;
    ASSERT_TRUE(panel.LoadExif(tiff));
    EXPECT_EQ(panel.m_strExposureTime, QStringLiteral("1/125 sec"));
    EXPECT_NEAR(panel.m_fExposureTime, 0.008f, 1e-6f);
    for (const QString &from : {jpeg, tiff})
        for (const char *name : {"e.jpg", "e.tif", "e.tiff"}) {
            SCOPED_TRACE(QFileInfo(from).fileName().toStdString() + " -> " + name);
            // Read back as the program reads a metadata source.
            FIBITMAP *b = LoadMetadataSource(save(QLatin1String(name), from));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Make"), QStringLiteral("Canon"));
            EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Model"), QStringLiteral("Canon EOS 5D"));
            EXPECT_EQ(exifValue(b, FIMD_EXIF_EXIF, "ExposureTime"), QStringLiteral("1/125 sec"));
            EXPECT_EQ(exifValue(b, FIMD_EXIF_EXIF, "FNumber"), QStringLiteral("F5.6"));
            FreeImage_Unload(b);
        }
}

// A RAW source whose preview names no camera: the saved result names the
// camera of the RAW file's own tags.
TEST_F(SaveMetadata, AResultOfARawFileNamesItsCamera)
{
    TestSupport::SDngScene scene;
    scene.make = "Verdane";
    scene.model = "Synthetic RGGB";
    const QString dng = dir.path() + QStringLiteral("/roh.dng");
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, scene));
    for (const char *name : {"r.jpg", "r.tif"}) {
        SCOPED_TRACE(name);
        FIBITMAP *b = LoadMetadataSource(save(QLatin1String(name), dng));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Make"), QStringLiteral("Verdane"));
        EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Model"), QStringLiteral("Synthetic RGGB"));
        FreeImage_Unload(b);
    }
}

// IPTC datasets of record 2: version, copyright and date of creation.
QByteArray copyrightAndDate()
{
    QByteArray b;
    const auto dataset = [&b](int number, const QByteArray &value) {
        b.append('\x1c').append('\x02').append(char(number));
        b.append(char((value.size() >> 8) & 0x7f)).append(char(value.size() & 0xff)).append(value);
    };
    dataset(0, QByteArray("\x00\x04", 2));
    dataset(116, "(c) Mara Lind");
    dataset(55, "20240517");
    return b;
}

// An uncompressed 8 x 8 RGB TIFF (little-endian) with the given IPTC entry
// (33723, UNDEFINED; none when empty) and Photoshop resources (34377).
QByteArray tiffWithIptc(const QByteArray &iptcEntry, const QByteArray &photoshop)
{
    const quint32 w = 8, h = 8;
    QByteArray body;
    struct SEntry {
        quint16 tag, type;
        quint32 count, value;
    };
    std::vector<SEntry> entries;
    const auto blob = [&body](const QByteArray &bytes) {
        const quint32 at = quint32(8 + body.size());
        body.append(bytes);
        if (body.size() % 2)
            body.append('\0');
        return at;
    };
    const quint32 bits = blob(QByteArray("\x08\x00\x08\x00\x08\x00", 6));
    const quint32 pixels = blob(QByteArray(int(w * h * 3), '\x50'));
    entries.push_back({256, 4, 1, w});
    entries.push_back({257, 4, 1, h});
    entries.push_back({258, 3, 3, bits});
    entries.push_back({259, 3, 1, 1});
    entries.push_back({262, 3, 1, 2});
    entries.push_back({273, 4, 1, pixels});
    entries.push_back({277, 3, 1, 3});
    entries.push_back({278, 4, 1, h});
    entries.push_back({279, 4, 1, w * h * 3});
    if (!iptcEntry.isEmpty()) {
        quint32 value = 0;
        if (iptcEntry.size() <= 4)
            value = qFromLittleEndian<quint32>((iptcEntry + QByteArray(4, '\0')).constData());
        else
            value = blob(iptcEntry);
        entries.push_back({33723, 7, quint32(iptcEntry.size()), value});
    }
    if (!photoshop.isEmpty())
        entries.push_back({34377, 1, quint32(photoshop.size()), blob(photoshop)});
    QByteArray file("II\x2a\x00", 4);
    const auto u16 = [&file](quint32 v) { file.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto u32 = [&file](quint32 v) {
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xff));
    };
    u32(quint32(8 + body.size()));
    file.append(body);
    u16(quint32(entries.size()));
    for (const SEntry &e : entries) {
        u16(e.tag), u16(e.type), u32(e.count);
        if (e.type == 3 && e.count == 1)
            u16(e.value), u16(0);
        else
            u32(e.value);
    }
    u32(0);
    return file;
}

// Photoshop image resources holding the given ones, in order.
QByteArray photoshopResources(const std::vector<std::pair<quint16, QByteArray>> &resources)
{
    QByteArray b;
    for (const auto &[id, data] : resources) {
        b.append("8BIM", 4).append(char(id >> 8)).append(char(id & 0xff)).append('\0').append('\0');
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char((data.size() >> shift) & 0xff));
        b.append(data);
        if (data.size() % 2)
            b.append('\0');
    }
    return b;
}

// A TIFF whose IPTC entry is cut short (or missing) and whose whole IPTC
// block sits among its Photoshop resources, as ImageMagick writes one: the
// saved JPEG and TIFF carry the copyright and the date.
TEST_F(SaveMetadata, IptcKeptOnlyAmongATiffsPhotoshopResourcesIsSaved)
{
    const QByteArray iptc = copyrightAndDate();
    const QByteArray resources =
        photoshopResources({{0x03ed, QByteArray(16, '\x01')}, {0x0404, iptc}, {0x0425, QByteArray(16, '\x02')}});
    QStringList sources;
    const auto write = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        sources << path;
    };
    write("cut.tif", tiffWithIptc(iptc.left(9), resources));
    write("photoshop-only.tif", tiffWithIptc(QByteArray(), resources));

    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (!convert.isEmpty()) {
        const QString jpeg = dir.path() + QStringLiteral("/camera.jpg");
        FIBITMAP *b = FreeImage_Allocate(64, 48, 24);
        ASSERT_TRUE(MP_setIptcFromBlock(b, iptc));
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(jpeg).constData(), 90));
        FreeImage_Unload(b);
        const QString converted = dir.path() + QStringLiteral("/converted.tif");
        QProcess p;
        p.start(convert, {jpeg, QStringLiteral("-depth"), QStringLiteral("16"), converted});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        sources << converted;
    }
    for (const QString &source : sources) {
        SCOPED_TRACE(source.toStdString());
        if (!source.endsWith(QLatin1String("converted.tif"))) { // ImageMagick writes the block its own way
            EXPECT_EQ(MP_readTiffIptcBlock(source), iptc);
        }
        for (const char *name : {"iptc.jpg", "iptc.tif"}) {
            SCOPED_TRACE(name);
            FIBITMAP *b = load(save(QLatin1String(name), source));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(iptcValue(b, "CopyrightNotice"), QStringLiteral("(c) Mara Lind"));
            EXPECT_EQ(iptcValue(b, "DateCreated"), QStringLiteral("20240517"));
            FreeImage_Unload(b);
        }
    }
}

// A RAW source without an embedded preview is read from its header alone
// (its preview load would develop the whole file), and what a save takes
// from it is what it took from that development: the files written from
// either carry the same bytes.
TEST_F(SaveMetadata, ARawSourceWithoutAPreviewIsReadFromItsHeader)
{
    TestSupport::SDngScene scene;
    scene.make = "Canon";
    scene.model = "EOS Synthetic";
    const QString dng = dir.path() + QStringLiteral("/roh.dng");
    ASSERT_TRUE(TestSupport::writeSyntheticDng(dng, scene));
    FIBITMAP *header = LoadMetadataSource(dng);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(FreeImage_HasPixels(header));
    EXPECT_EQ(exifValue(header, FIMD_EXIF_MAIN, "Make"), QStringLiteral("Canon"));
    EXPECT_EQ(exifValue(header, FIMD_EXIF_MAIN, "Model"), QStringLiteral("EOS Synthetic"));
    // The source as its preview load gives it.
    FIBITMAP *developed = CImageFile::Load(CImageFile::kFifRaw, dng, CImageFile::kRawPreviewFlags);
    ASSERT_NE(developed, nullptr);
    ASSERT_TRUE(FreeImage_HasPixels(developed));
    TakeRawCameraExif(dng, developed);
    const auto written = [this](FIBITMAP *from, int fif, const QString &name) {
        FIBITMAP *out = FreeImage_Allocate(W, H, 24);
        ApplySaveMetadata(from, out, 0);
        if (fif == FIF_JPEG)
            AddRawExifForJpeg(out);
        const QString path = dir.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(CResultSaver::WriteBitmapFile(fif, out, path, fif == FIF_JPEG ? 90 : TIFF_NONE));
        FreeImage_Unload(out);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const int fif : {int(FIF_JPEG), int(FIF_TIFF)}) {
        SCOPED_TRACE(fif);
        const QByteArray before = written(developed, fif, QStringLiteral("before.out"));
        EXPECT_FALSE(before.isEmpty());
        EXPECT_EQ(written(header, fif, QStringLiteral("after.out")), before);
    }
    FreeImage_Unload(developed);
    FreeImage_Unload(header);
    // The whole save names the camera, at the program's resolution.
    FIBITMAP *saved = LoadMetadataSource(save(QStringLiteral("r.jpg"), dng));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(exifValue(saved, FIMD_EXIF_MAIN, "Make"), QStringLiteral("Canon"));
    EXPECT_EQ(exifValue(saved, FIMD_EXIF_MAIN, "Model"), QStringLiteral("EOS Synthetic"));
    EXPECT_NEAR(FreeImage_GetDotsPerMeterX(saved) * 0.0254, 300.0, 1.0);
    FreeImage_Unload(saved);
}

TEST(SaveMetadataRules, DotsPerMetreAndTags)
{
    FIBITMAP *b = FreeImage_Allocate(4, 4, 24);
    const int cases[][2] = {{300, 11811}, {72, 2834}, {96, 3779}};
    for (const auto &c : cases) {
        SetImageDPI(b, c[0]);
        EXPECT_EQ(int(FreeImage_GetDotsPerMeterX(b)), c[1]);
        EXPECT_EQ(int(FreeImage_GetDotsPerMeterY(b)), c[1]);
    }
    // An IPTC text goes without the terminating zero, an EXIF text with it.
    FITAG *tag = nullptr;
    for (const auto &[model, length] : {std::pair{FIMD_IPTC, 3u}, std::pair{FIMD_EXIF_MAIN, 4u}}) {
        SetTextTag(model, b, "Headline", QStringLiteral("abc"));
        ASSERT_TRUE(FreeImage_GetMetadata(model, b, "Headline", &tag));
        EXPECT_EQ(FreeImage_GetTagLength(tag), length);
        EXPECT_EQ(FreeImage_GetTagCount(tag), length);
        EXPECT_EQ(FreeImage_GetTagType(tag), FIDT_ASCII);
    }
    // Without a source nothing happens, not even the program tags.
    ApplySaveMetadata(nullptr, b, 72);
    EXPECT_FALSE(FreeImage_GetMetadata(FIMD_IPTC, b, "OriginatingProgram", &tag));
    FreeImage_Unload(b);
}

// The writer fills its 8- and 16-bit bitmaps without clearing them first and
// reads only the header and metadata of its metadata source. The files must
// be the bytes the old road wrote: a cleared FreeImage bitmap, the converted
// picture, and the metadata of the fully decoded source. An odd width gives
// the scan lines padding.
TEST(SaveBytes, EightAndSixteenBitFilesAreTheBytesOfTheClearedBitmapRoad)
{
    constexpr int w = 67, h = 41; // JPEG 2000 wants 32 pixels a side
    MP_resetSettings(4, 1920, 1080);
    MP_UI_SetVerbose(0);
    SetSaveOptionsReader({});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::uint16_t> picture = gradient(w, h);
    CRecordingReporter reporter;
    CResultSaver saver;
    saver.SetReporter(&reporter);

    // Sources: a camera JPEG with EXIF, an ICC profile and an IPTC caption,
    // and the TIFF this program saves from it (EXIF in its own directory).
    const QString jpeg = dir.path() + QStringLiteral("/camera.jpg");
    QByteArray icc;
    {
        FIBITMAP *b = FreeImage_Allocate(16, 12, 24);
        // A profile whose header PNG's writer accepts (its length, class,
        // spaces, signature and D50 illuminant; no tags), the rest arbitrary.
        for (int i = 0; i < 300; ++i)
            icc.append(char(i * 11));
        const char header[] = {0, 0, 1, 44};
        icc.replace(0, 4, QByteArray(header, 4));
        icc.replace(12, 12, QByteArray("mntrRGB XYZ "));
        icc.replace(36, 4, QByteArray("acsp"));
        icc.replace(64, 4, QByteArray(4, '\0'));
        const char d50[] = {0, 0, char(0xF6), char(0xD6), 0, 1, 0, 0, 0, 0, char(0xD3), 0x2D};
        icc.replace(68, 12, QByteArray(d50, 12));
        icc.replace(128, 4, QByteArray(4, '\0'));
        ASSERT_EQ(icc.size(), 300);
        FreeImage_CreateICCProfile(b, icc.data(), long(icc.size()));
        const QByteArray exif = cameraExif();
        FITAG *tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "ExifRaw");
        FreeImage_SetTagType(tag, FIDT_BYTE);
        FreeImage_SetTagLength(tag, DWORD(exif.size()));
        FreeImage_SetTagCount(tag, DWORD(exif.size()));
        FreeImage_SetTagValue(tag, exif.constData());
        FreeImage_SetMetadata(FIMD_EXIF_RAW, b, "ExifRaw", tag);
        FreeImage_DeleteTag(tag);
        SetTextTag(FIMD_IPTC, b, "Caption-Abstract", QStringLiteral("Bridge at dusk"));
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(jpeg).constData(), 0));
        FreeImage_Unload(b);
    }
    const QString tiff = dir.path() + QStringLiteral("/camera.tiff");
    ASSERT_EQ(saver.RenderResultForSave(tiff, picture.data(), 100, false, nullptr, w, h, jpeg, nullptr),
              ESaveResult::eSaved);
    // A TIFF with an EXIF directory keeps its ICC profile byte for byte when
    // loaded, with its picture or without (FreeImage alone hands back a
    // profile whose first bytes the heap overwrote).
    for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
        FIBITMAP *b = CImageFile::Load(FIF_TIFF, tiff, flags);
        ASSERT_NE(b, nullptr);
        const FIICCPROFILE *p = FreeImage_GetICCProfile(b);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(QByteArray(static_cast<const char *>(p->data), int(p->size)), icc);
        FreeImage_Unload(b);
    }

    const auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    int n = 0;
    for (const QString &source : {QString(), jpeg, tiff}) {
        for (const char *ending : {".tif", ".pn8", ".jpg", ".tiff", ".png", ".jp2", ".ppm"}) {
            SCOPED_TRACE(QFileInfo(source).fileName().toStdString() + " -> " + ending);
            const SSaveFormat *format = FindSaveFormat(QLatin1String(ending));
            ASSERT_NE(format, nullptr);
            const QString target = dir.path() + QStringLiteral("/new%1").arg(n) + QLatin1String(ending);
            const QString old = dir.path() + QStringLiteral("/old%1").arg(n++) + QLatin1String(ending);
            ASSERT_EQ(saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, w, h, source, nullptr),
                      ESaveResult::eSaved);

            FIBITMAP *full = nullptr;
            if (format->metadata && !source.isEmpty()) {
                const int fif = CImageFile::GetFileType(source, 0);
                full = CImageFile::Load(fif, source, 0);
                ASSERT_NE(full, nullptr);
                ASSERT_TRUE(FreeImage_HasPixels(full));
                if (fif == FIF_TIFF)
                    TakeTiffExif(source, full);
                KeepSourceIptcBlock(full, ReadSourceIptcBlock(source, fif));
            }
            FIBITMAP *b = format->depth == ESaveDepth::e8Bit ? FreeImage_AllocateT(FIT_BITMAP, w, h, 24, 0, 0, 0)
                                                             : FreeImage_AllocateT(FIT_RGB16, w, h);
            ASSERT_EQ(MP_convertRGB48ToFiBitmap(picture.data(), b), 0);
            if (full)
                ApplySaveMetadata(full, b, 0);
            if (format->thumbnail) {
                FIBITMAP *thumb = FreeImage_MakeThumbnail(b, 100, TRUE);
                ASSERT_NE(thumb, nullptr);
                FreeImage_SetThumbnail(b, thumb);
                FreeImage_Unload(thumb);
            }
            ASSERT_TRUE(CResultSaver::WriteBitmapFile(format->fif, b, SaveFileName(old),
                                                      SaveFlagsFor(*format, CurrentSaveOptions(), 100, false)));
            FreeImage_Unload(b);
            if (full)
                FreeImage_Unload(full);

            const QByteArray written = bytes(SaveFileName(target));
            ASSERT_FALSE(written.isEmpty());
            EXPECT_TRUE(written == bytes(SaveFileName(old)));
            // And the picture in it is the caller's (JPEG within its precision).
            FIBITMAP *back = load(SaveFileName(target));
            ASSERT_NE(back, nullptr);
            double worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    double got[3];
                    pixelAt(back, x, y, got);
                    for (int c = 0; c < 3; ++c) {
                        const std::uint16_t v = picture[(std::size_t(y) * w + x) * 3 + c];
                        const double want = format->depth == ESaveDepth::e8Bit ? double(v >> 8) : double(v);
                        worst = std::max(worst, std::fabs(got[c] - want));
                    }
                }
            const double allowed = format->fif == FIF_JPEG ? 16.0 : (format->fif == FIF_JP2 ? 2500.0 : 0.0);
            EXPECT_LE(worst, allowed);
            FreeImage_Unload(back);
        }
    }
    // The stand-alone JPEG writer fills its bitmap the same way.
    const QString jobJpeg = dir.path() + QStringLiteral("/job.jpg"), oldJpeg = dir.path() + QStringLiteral("/old.jpg");
    ASSERT_TRUE(CResultSaver::WriteRGB48AsJpeg(jobJpeg, picture.data(), 90, w, h));
    FIBITMAP *b = FreeImage_AllocateT(FIT_BITMAP, w, h, 24, 0, 0, 0);
    ASSERT_EQ(MP_convertRGB48ToFiBitmap(picture.data(), b), 0);
    ASSERT_TRUE(CResultSaver::WriteBitmapFile(FIF_JPEG, b, oldJpeg, 90));
    FreeImage_Unload(b);
    EXPECT_TRUE(bytes(jobJpeg) == bytes(oldJpeg));
}

// The metadata source is read without its picture, yet keeps everything
// the saved file takes from it.
TEST(SaveBytes, TheMetadataSourceIsReadWithoutItsPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/s.tif");
    FIBITMAP *b = FreeImage_Allocate(300, 200, 24);
    SetTextTag(FIMD_IPTC, b, "Headline", QStringLiteral("Harbour"));
    ASSERT_TRUE(CResultSaver::WriteBitmapFile(FIF_TIFF, b, path, TIFF_NONE));
    FreeImage_Unload(b);
    FIBITMAP *source = LoadMetadataSource(path);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(FreeImage_HasPixels(source));
    EXPECT_EQ(iptcValue(source, "Headline"), QStringLiteral("Harbour"));
    FreeImage_Unload(source);
}

// When the output block cannot be had nothing is written, the file that was
// there stays as it was, and the report says why.
TEST(SaveBytes, ARefusedOutputBlockWritesNothing)
{
    constexpr int w = 33, h = 21;
    MP_resetSettings(4, 1920, 1080);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::uint16_t> picture = gradient(w, h);
    CResultSaver saver;
    for (const char *name : {"r.tif", "r.tiff", "r.png", "r.jpg"}) {
        SCOPED_TRACE(name);
        const QString target = dir.path() + QLatin1Char('/') + QLatin1String(name);
        QFile before(target);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("the earlier file");
        before.close();
        CRecordingReporter reporter;
        saver.SetReporter(&reporter);
        MP_setAllocRefusal([](std::int64_t) { return true; });
        const ESaveResult result =
            saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, w, h, QString(), nullptr);
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(result, ESaveResult::eOutOfMemory);
        EXPECT_TRUE(reporter.Has(QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern verfügbar.")));
        EXPECT_TRUE(reporter.HasError());
        EXPECT_FALSE(reporter.Succeeded());
        QFile after(target);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), QByteArray("the earlier file"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QFile::remove(target);
    }
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_FALSE(CResultSaver::WriteRGB48AsJpeg(dir.path() + QStringLiteral("/j.jpg"), picture.data(), 90, w, h));
    MP_setAllocRefusal(nullptr);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/j.jpg")));
}

// The checked write gathers the writers' small writes into blocks of its
// own: the file is the writer's own file to the byte, for writers that
// seek back (TIFF, JPEG 2000) and ones that do not, and for pictures of
// several blocks with a scan line across the end of a block.
TEST(SaveBytes, TheCheckedWriteIsTheWritersOwnFile)
{
    struct Case {
        int fif, flags;
        FREE_IMAGE_TYPE type;
        int bpp;
        const char *name;
    };
    const Case cases[] = {
        {FIF_TIFF, TIFF_NONE, FIT_RGB16, 48, "a.tiff"}, {FIF_TIFF, TIFF_NONE, FIT_BITMAP, 24, "a.tif"},
        {FIF_TIFF, TIFF_NONE, FIT_RGBF, 96, "a.tif32"}, {FIF_PNG, 0, FIT_RGB16, 48, "a.png"},
        {FIF_JPEG, 90, FIT_BITMAP, 24, "a.jpg"},        {FIF_JP2, 0, FIT_RGB16, 48, "s.jp2"}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    std::uint32_t state = 99;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 1531 x 1117: scan lines of 4593, 9186 or 18372 bytes, none of which
        // divides the block; the JPEG 2000 picture stays small (slow writer).
        const int w = c.fif == FIF_JP2 ? 211 : 1531, h = c.fif == FIF_JP2 ? 97 : 1117;
        FIBITMAP *b = FreeImage_AllocateT(c.type, w, h, c.bpp);
        ASSERT_NE(b, nullptr);
        for (int y = 0; y < h; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, y);
            for (unsigned i = 0; i < FreeImage_GetLine(b); ++i) {
                state = state * 1664525u + 1013904223u;
                line[i] = BYTE(state >> 24);
            }
        }
        if (c.type == FIT_RGBF) // noise bytes as floats may be NaN: values of the picture instead
            for (int y = 0; y < h; ++y) {
                float *line = reinterpret_cast<float *>(FreeImage_GetScanLine(b, y));
                for (int i = 0; i < w * 3; ++i)
                    line[i] = float((i * 7 + y * 13) % 1000) / 250.0f;
            }
        const QString ours = dir.path() + QStringLiteral("/ours-") + QLatin1String(c.name);
        const QString theirs = dir.path() + QStringLiteral("/theirs-") + QLatin1String(c.name);
        ASSERT_TRUE(CResultSaver::WriteBitmapFile(c.fif, b, ours, c.flags));
        ASSERT_TRUE(FreeImage_Save(FREE_IMAGE_FORMAT(c.fif), b, QFile::encodeName(theirs).constData(), c.flags));
        FreeImage_Unload(b);
        const QByteArray written = bytes(ours);
        EXPECT_GT(written.size(), c.fif == FIF_JP2 ? 1000 : 4 << 20 >> (c.fif == FIF_JPEG ? 4 : 0));
        EXPECT_TRUE(written == bytes(theirs)) << written.size() << " against " << bytes(theirs).size() << " bytes";
    }
}

} // namespace savemetadatatest
} // namespace

namespace {
namespace savemetadatatest {

// exiftool's warnings about a file ("-validate"), empty when it finds none.
QStringList exiftoolWarnings(const QString &exiftool, const QString &file)
{
    QProcess p;
    p.start(exiftool, {QStringLiteral("-m"), QStringLiteral("-q"), QStringLiteral("-validate"),
                       QStringLiteral("-warning"), QStringLiteral("-a"), QStringLiteral("-s3"), file});
    if (!p.waitForFinished(60000))
        return {QStringLiteral("exiftool did not finish")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line is the verdict ("OK" or "n Warnings"), the rest the warnings.
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

// A camera JPEG with EXIF and an ICC profile, saved in every format that
// carries metadata: each file holds the camera's EXIF, the profile and the
// program's tags as the program reads them back; saving and reading print no
// library complaint; exiftool finds nothing wrong it does not find in the source.
TEST(SaveExif, EveryFormatWithMetadataCarriesTheCamerasExifAndProfile)
{
    constexpr int w = 64, h = 48;
    MP_resetSettings(4, 1920, 1080);
    MP_UI_SetVerbose(0);
    SetSaveOptionsReader({});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QString camera = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(writeCameraJpeg(camera, 96, 72, icc));
    const std::vector<std::uint16_t> picture = gradient(w, h);
    CResultSaver saver;
    CRecordingReporter reporter;
    saver.SetReporter(&reporter);
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty())
        std::printf("exiftool is not installed: the files are not validated\n");
    const QStringList sourceWarnings = exiftool.isEmpty() ? QStringList() : exiftoolWarnings(exiftool, camera);

    for (const char *ending : {".jpg", ".tif", ".tiff", ".tif32", ".png", ".pn8", ".jp2"}) {
        SCOPED_TRACE(ending);
        const QString target = dir.filePath(QStringLiteral("out") + QLatin1String(ending));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ASSERT_EQ(saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, w, h, camera, nullptr),
                  ESaveResult::eSaved);
        std::fflush(stdout);
        const std::string said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("TIFFFieldWithTag"), std::string::npos) << said;
        EXPECT_EQ(said.find("libtiff"), std::string::npos) << said;
        const QString file = SaveFileName(target);
        // Read as the program reads a metadata source and the EXIF dock its file.
        FIBITMAP *b = LoadMetadataSource(file);
        ASSERT_NE(b, nullptr);
        CExifData dock;
        dock.LoadExif(file);

        CExifData d;
        d.ReadExif(b);
        EXPECT_EQ(d.m_strCameraMaker, QStringLiteral("Canon"));
        EXPECT_EQ(d.m_strCameraModel, QStringLiteral("Canon EOS 350D DIGITAL"));
        EXPECT_EQ(d.m_strDateTime, QStringLiteral("2008:05:05 22:38:49"));
        EXPECT_EQ(d.m_strDateTimeOriginal, QStringLiteral("2008:01:22 03:28:22"));
        EXPECT_EQ(d.m_strExposureTime, QStringLiteral("1/80 sec"));
        EXPECT_NEAR(d.m_fExposureTime, 1.0f / 80.0f, 1e-6f);
        EXPECT_EQ(d.m_strFNumber, QStringLiteral("F5.6"));
        EXPECT_EQ(d.m_iISO, 400);
        EXPECT_EQ(d.m_strFocalLength, QStringLiteral("107.0 mm"));
        EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Software"), QStringLiteral("VERSION_NAME_NEUTRAL VERDANE VERDANE VERSION_NORMAL V1.12.03607"));
        const FIICCPROFILE *p = FreeImage_GetICCProfile(b);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(QByteArray(static_cast<const char *>(p->data), int(p->size)), icc);
        FreeImage_Unload(b);
        // The dock reads the same camera from the file (JPEG 2000 files it
        // does not read at all).
        if (QLatin1String(ending) != QLatin1String(".jp2")) {
            EXPECT_EQ(dock.m_strCameraModel, QStringLiteral("Canon EOS 350D DIGITAL"));
            EXPECT_EQ(dock.m_iISO, 400);
        }

        if (!exiftool.isEmpty()) {
            for (const QString &warning : exiftoolWarnings(exiftool, file))
                EXPECT_TRUE(sourceWarnings.contains(warning)) << warning.toStdString();
        }
    }
}

} // namespace savemetadatatest
} // namespace

namespace {
namespace savemetadatatest {

// A PNG's EXIF chunk read from damaged files: nothing is taken, nothing breaks.
TEST(SaveExif, ABrokenPngExifChunkGivesNoExif)
{
    MP_resetSettings(4, 1920, 1080);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString camera = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(writeCameraJpeg(camera, 32, 24, QColorSpace(QColorSpace::SRgb).iccProfile()));
    const std::vector<std::uint16_t> picture = gradient(32, 24);
    CResultSaver saver;
    CRecordingReporter reporter;
    saver.SetReporter(&reporter);
    const QString good = dir.filePath(QStringLiteral("good.png"));
    ASSERT_EQ(saver.RenderResultForSave(good, picture.data(), 100, false, nullptr, 32, 24, camera, nullptr),
              ESaveResult::eSaved);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const qsizetype chunk = png.indexOf("eXIf") - 4;
    ASSERT_GT(chunk, 8);
    struct SCase {
        const char *name;
        QByteArray bytes;
    };
    QByteArray badCrc = png, huge = png;
    badCrc[chunk + 20] = char(badCrc[chunk + 20] ^ 0x55); // inside the chunk's data
    huge.replace(chunk, 4, QByteArray("\x7f\xff\xff\xf0", 4));
    const SCase cases[] = {{"damaged data", badCrc}, {"cut in the chunk", png.left(chunk + 40)}, {"huge length", huge}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("bad.png"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        FIBITMAP *b = FreeImage_Allocate(1, 1, 24);
        TakePngExif(path, b);
        EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Model"), QString());
        FreeImage_Unload(b);
    }
    FIBITMAP *b = FreeImage_Allocate(1, 1, 24);
    TakePngExif(good, b);
    EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Model"), QStringLiteral("Canon EOS 350D DIGITAL"));
    FreeImage_Unload(b);
}

} // namespace savemetadatatest
} // namespace

namespace {
namespace savemetadatatest {

// A JPEG 2000 file's EXIF box and colour box read from damaged files.
TEST(SaveExif, ABrokenJp2MetadataBoxGivesNoMetadata)
{
    MP_resetSettings(4, 1920, 1080);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString camera = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(writeCameraJpeg(camera, 32, 24, QColorSpace(QColorSpace::SRgb).iccProfile()));
    const std::vector<std::uint16_t> picture = gradient(64, 48);
    CResultSaver saver;
    CRecordingReporter reporter;
    saver.SetReporter(&reporter);
    const QString good = dir.filePath(QStringLiteral("good.jp2"));
    ASSERT_EQ(saver.RenderResultForSave(good, picture.data(), 100, false, nullptr, 64, 48, camera, nullptr),
              ESaveResult::eSaved);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jp2 = file.readAll();
    const qsizetype uuid = jp2.indexOf("uuidJpgTiffExif->JP2") - 4;
    const qsizetype header = jp2.indexOf("jp2h") - 4;
    ASSERT_GT(uuid, 0);
    ASSERT_GT(header, 0);
    QByteArray hugeUuid = jp2, hugeHeader = jp2;
    hugeUuid.replace(uuid, 4, QByteArray("\x7f\xff\xff\xf0", 4));
    hugeHeader.replace(header, 4, QByteArray("\x7f\xff\xff\xf0", 4));
    const std::pair<const char *, QByteArray> cases[] = {
        {"cut in the EXIF box", jp2.left(uuid + 60)}, {"huge EXIF box", hugeUuid}, {"huge header box", hugeHeader}};
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QStringLiteral("bad.jp2"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        FIBITMAP *b = FreeImage_Allocate(1, 1, 24);
        TakeJp2Metadata(path, b);
        EXPECT_EQ(exifValue(b, FIMD_EXIF_MAIN, "Model"), QString());
        EXPECT_EQ(FreeImage_GetICCProfile(b)->size, 0u);
        FreeImage_Unload(b);
    }
}

} // namespace savemetadatatest
} // namespace
