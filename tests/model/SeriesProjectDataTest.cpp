// The series' keys and data files in a project, and bad project input.
#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "tests/common/TestHome.h"
#include "model/CExifData.h"
#include "model/export/CSaveMetadata.h"
#include "tests/model/export/ExportTestSupport.h"

#include <QColorSpace>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace {
namespace seriesprojecttest {

CExposure *randomExposure(int w, int h, unsigned seed)
{
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 4;
    e->m_iPreviewHeight = h / 4;
    EXPECT_TRUE(e->Allocate());
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h * 3; ++i)
        e->m_pImage[i] = static_cast<unsigned short>(rng());
    for (int i = 0; i < w * h; ++i)
        e->m_pSignedWeightMap[i] = static_cast<short>(rng());
    return e;
}

QByteArray SyntheticExifFreeJpeg()
{
    QByteArray bytes;
    FIBITMAP *b = FreeImage_Allocate(4, 4, 24);
    FIMEMORY *m = FreeImage_OpenMemory();
    BYTE *data = nullptr;
    DWORD size = 0;
    if (FreeImage_SaveToMemory(FIF_JPEG, b, m, 90) && FreeImage_AcquireMemory(m, &data, &size))
        bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
    FreeImage_CloseMemory(m);
    FreeImage_Unload(b);
    return bytes;
}

class SeriesProject : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        ASSERT_TRUE(dir.isValid());
        data = dir.path() + QStringLiteral("/projekt.verdanedata");
        QDir().mkpath(data);
    }
    QSettings *ini()
    {
        settings = std::make_unique<QSettings>(dir.path() + QStringLiteral("/projekt.verdaneProject"),
                                               QSettings::IniFormat);
        return settings.get();
    }
    // The data buffers by base name (a buffer may be split into numbered parts).
    QStringList dataFiles() const
    {
        QStringList out;
        for (const QString &f : QDir(data).entryList(QDir::Files, QDir::Name))
            if (f.endsWith(QLatin1String(".dat")))
                out << f;
        return out;
    }
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/project-XXXXXX")};
    QString data;
    std::unique_ptr<QSettings> settings;
};

TEST_F(SeriesProject, SeriesRoundTripsThroughTheProject)
{
    CExposureSeries saved;
    CExposure *e = randomExposure(64, 40, 11);
    e->m_strFileName = QStringLiteral("bild.tif");
    e->m_strFilePath = QStringLiteral("/fotos/bild.tif");
    e->Dark = true;
    e->GlobalWeight = 0.75f;
    e->ExposureValue = 0.25f;
    e->AvgLuminance = 0.4f;
    saved.AppendExposure(e);
    saved.UpdateMaster();
    saved.SaveProject(ini(), data);
    EXPECT_EQ(dataFiles(), (QStringList{"CMap0000.dat", "MWMap0000.dat"}));
    EXPECT_EQ(settings->value("ExposureSeries/Size").toUInt(), 1u);
    settings->sync();

    CExposureSeries loaded;
    loaded.LoadProject(ini(), data);
    ASSERT_EQ(loaded.Count(), 1);
    const CExposure *l = loaded.m_vecExposures[0];
    EXPECT_EQ(loaded.m_pMaster, l);
    EXPECT_EQ(loaded.m_iWidth, 64);
    EXPECT_EQ(loaded.m_iPreviewHeight, 10);
    EXPECT_EQ(l->m_strFilePath, e->m_strFilePath);
    EXPECT_TRUE(l->Dark);
    EXPECT_FALSE(l->Flat);
    EXPECT_EQ(l->GlobalWeight, 0.75f);
    EXPECT_EQ(l->ExposureValue, 0.25f);
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 64 * 40 * 3, l->m_pImage));
    EXPECT_TRUE(std::equal(e->m_pSignedWeightMap, e->m_pSignedWeightMap + 64 * 40, l->m_pSignedWeightMap));
}

TEST_F(SeriesProject, EmptyAndSyntheticSeriesWriteWhatTheyHold)
{
    {
        CExposureSeries empty;
        empty.SaveProject(ini(), data);
        EXPECT_EQ(settings->value("ExposureSeries/Size").toUInt(), 0u);
        EXPECT_FALSE(settings->childGroups().contains("Exposure0000"));
        EXPECT_TRUE(dataFiles().isEmpty());
    }
    CExposureSeries synthetic;
    CExposure *e = randomExposure(16, 8, 2);
    e->Synthetic = true;
    synthetic.AppendExposure(e);
    synthetic.SaveProject(ini(), data);
    EXPECT_EQ(dataFiles(), QStringList{"MWMap0000.dat"});
}

TEST_F(SeriesProject, EveryExposureRoundTripsBitForBit)
{
    CExposureSeries saved;
    for (unsigned i = 0; i < 3; ++i) {
        CExposure *e = randomExposure(24, 12, 20 + i);
        e->m_strFilePath = QStringLiteral("/fotos/%1.tif").arg(i);
        e->ExposureValue = float(i) - 1.0f;
        saved.AppendExposure(e);
    }
    saved.UpdateMaster();
    saved.SaveProject(ini(), data);
    EXPECT_EQ(dataFiles(), (QStringList{"CMap0000.dat", "CMap0001.dat", "CMap0002.dat", "MWMap0000.dat",
                                        "MWMap0001.dat", "MWMap0002.dat"}));
    settings->sync();
    CExposureSeries loaded;
    loaded.LoadProject(ini(), data);
    ASSERT_EQ(loaded.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const CExposure *a = saved.m_vecExposures[i];
        const CExposure *b = loaded.m_vecExposures[i];
        EXPECT_EQ(b->m_strFilePath, a->m_strFilePath) << i;
        EXPECT_EQ(b->ExposureValue, a->ExposureValue) << i;
        EXPECT_EQ(b->Master, a->Master) << i;
        EXPECT_TRUE(std::equal(a->m_pImage, a->m_pImage + 24 * 12 * 3, b->m_pImage)) << i;
        EXPECT_TRUE(std::equal(a->m_pSignedWeightMap, a->m_pSignedWeightMap + 24 * 12, b->m_pSignedWeightMap)) << i;
    }
    EXPECT_EQ(loaded.m_vecExposures.indexOf(loaded.m_pMaster), saved.m_vecExposures.indexOf(saved.m_pMaster));
}

// Older projects hold the group of the first exposure only.
TEST_F(SeriesProject, AProjectWithOnlyTheFirstGroupOpensWithThatExposure)
{
    CExposureSeries saved;
    saved.AppendExposure(randomExposure(16, 8, 3));
    saved.SaveProject(ini(), data);
    settings->setValue("ExposureSeries/Size", 3u);
    settings->remove("Exposure0000/Dark");
    settings->sync();
    CExposureSeries loaded;
    loaded.LoadProject(ini(), data);
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_FALSE(loaded.m_vecExposures[0]->Dark);
}

TEST_F(SeriesProject, BadProjectsThrowAndLeaveTheSeriesEmpty)
{
    CExposureSeries saved;
    saved.AppendExposure(randomExposure(16, 8, 4));
    saved.SaveProject(ini(), data);
    settings->sync();
    struct Case {
        const char *name;
        std::function<void(QSettings &)> spoil;
    };
    const std::vector<Case> cases = {
        {"huge width", [](QSettings &s) { s.setValue("ExposureSeries/Width", 40000u); }},
        {"negative height", [](QSettings &s) { s.setValue("ExposureSeries/Height", -8); }},
        {"text as size", [](QSettings &s) { s.setValue("ExposureSeries/Size", "viele"); }},
        {"preview larger than image", [](QSettings &s) { s.setValue("ExposureSeries/WidthPrev", 17u); }},
        {"non-finite weight",
         [](QSettings &s) { s.setValue("Exposure0000/GlobalWeight", std::numeric_limits<float>::infinity()); }},
        {"larger image than the files", [](QSettings &s) { s.setValue("ExposureSeries/Width", 32u); }},
        {"missing colour file", [this](QSettings &) { QFile::remove(data + "/CMap0000.dat"); }},
    };
    const QString project = dir.path() + QStringLiteral("/projekt.verdaneProject");
    const QString backup = dir.path() + QStringLiteral("/sicherung.ini");
    const QString colour = data + QStringLiteral("/CMap0000.dat");
    QFile::copy(project, backup);
    QFile::copy(colour, colour + ".bak");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(project);
        QFile::copy(backup, project);
        QFile::remove(colour);
        QFile::copy(colour + ".bak", colour);
        {
            QSettings s(project, QSettings::IniFormat);
            c.spoil(s);
        }
        CExposureSeries loaded;
        EXPECT_THROW(loaded.LoadProject(ini(), data), Helper::CExceptionIOFailure);
        EXPECT_EQ(loaded.Count(), 0);
        EXPECT_EQ(loaded.m_pMaster, nullptr);
        EXPECT_EQ(loaded.m_iWidth, 0);
    }
}

// Sizes the data files cannot fill are refused from the files' own sizes
// and stated lengths, before a buffer is made for them: a few kilobytes of
// project never cost gigabytes. Sizes the files do fill still open.
TEST_F(SeriesProject, DeclaredSizesBeyondTheDataFilesAreRefusedBeforeAnyBuffer)
{
    const struct {
        const char *what;
        bool compressed;
        unsigned width, height;
        bool opens;
    } cases[] = {
        {"30000 x 30000, compressed files", true, 30000, 30000, false},
        {"30000 x 30000, raw files", false, 30000, 30000, false},
        {"one column more than the files", false, 17, 8, false},
        {"twice the rows of the files", true, 16, 16, false},
        {"as written, compressed", true, 16, 8, true},
        {"as written, raw", false, 16, 8, true},
    };
    const int compression = MP_UI_GetProjectDataCompression();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        MP_UI_SetProjectDataCompression(c.compressed ? 1 : 0);
        CExposureSeries saved;
        saved.AppendExposure(randomExposure(16, 8, 5));
        saved.AppendExposure(randomExposure(16, 8, 6));
        saved.SaveProject(ini(), data);
        settings->setValue("ExposureSeries/Width", c.width);
        settings->setValue("ExposureSeries/Height", c.height);
        settings->sync();
        CExposureSeries loaded;
        if (c.opens) {
            loaded.LoadProject(ini(), data);
            EXPECT_EQ(loaded.Count(), 2);
            continue;
        }
        try {
            loaded.LoadProject(ini(), data);
            ADD_FAILURE() << "opened";
        } catch (const CExposureFileError &e) {
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Die Datendateien passen nicht zur angegebenen Bildgröße")))
                << e.what();
        }
        EXPECT_EQ(loaded.Count(), 0);
        EXPECT_EQ(loaded.m_iWidth, 0);
    }
    MP_UI_SetProjectDataCompression(compression);
}

TEST_F(SeriesProject, AnUnwritableDataFolderKeepsTheKeys)
{
    CExposureSeries saved;
    saved.AppendExposure(randomExposure(16, 8, 5));
    saved.SaveProject(ini(), dir.path() + QStringLiteral("/gibt es nicht"));
    EXPECT_EQ(settings->value("ExposureSeries/Width").toUInt(), 16u);
    EXPECT_EQ(settings->value("Exposure0000/Active").toBool(), true);
}

// Frees a load stuck opening the FIFO `fifo` (a writer lets the open
// return) once tick() has not been called for 5 s, and remembers that it had
// to: a load that reads the data folder must never wait for anybody.
class CFifoWatch
{
public:
    explicit CFifoWatch(const QByteArray &fifo) : m_Fifo(fifo), m_Thread([this] { run(); }) {}
    ~CFifoWatch()
    {
        m_bStop = true;
        m_Thread.join();
    }
    void tick() { ++m_iProgress; }
    bool freed() const { return m_bFreed; }

private:
    void run()
    {
        int seen = m_iProgress;
        auto since = std::chrono::steady_clock::now();
        while (!m_bStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = std::chrono::steady_clock::now();
            if (m_iProgress != seen) {
                seen = m_iProgress;
                since = now;
            } else if (now - since > std::chrono::seconds(5)) {
                const int writer = ::open(m_Fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                    m_bFreed = true;
                }
                since = now;
            }
        }
    }
    QByteArray m_Fifo;
    std::atomic<int> m_iProgress{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bFreed{false};
    std::thread m_Thread;
};

// The side file is judged on what was opened, not on its name: a thread
// swaps a link to an outside JPEG with metadata, then a plain copy of the
// side file, over the name while the project loads again and again. No load
// keeps the outside file; a FIFO swapped in the same way holds none up.
TEST_F(SeriesProject, ASideFileSwappedDuringTheLoadBringsNothingInAndHoldsNothingUp)
{
    const QString photo = dir.path() + QStringLiteral("/kamera.jpg");
    ASSERT_TRUE(exporttest::writeCameraJpeg(photo, 64, 40, QColorSpace(QColorSpace::SRgb).iccProfile()));
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
    };
    {
        CExposureSeries saved;
        CExposure *e = randomExposure(16, 8, 11);
        e->m_strFileName = QStringLiteral("kamera.jpg");
        e->m_strFilePath = photo;
        saved.AppendExposure(e);
        saved.UpdateMaster();
        saved.SaveProject(ini(), data);
        settings->sync();
    }
    const QString meta = data + QStringLiteral("/Meta0000.jpg");
    const QByteArray plain = read(meta);
    const QByteArray outside = read(photo);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_NE(plain, outside);
    const auto loadedMetadata = [this] {
        CExposureSeries loaded;
        loaded.LoadProject(ini(), data);
        return loaded.Master() ? loaded.Master()->m_baMetadata : QByteArray("<no master>");
    };
    // Were the outside file the side file itself, a load would keep it.
    ASSERT_TRUE(write(meta, outside));
    ASSERT_EQ(loadedMetadata(), outside);
    ASSERT_TRUE(write(meta, plain));
    ASSERT_EQ(loadedMetadata(), plain);

    const QString stage = data + QStringLiteral("/Meta0000.jpg.stage");
    const QString plainStage = data + QStringLiteral("/Meta0000.jpg.plain");
    // Every FIFO swapped in is this one under another name, so that the
    // watch can free a load that opened it.
    const QByteArray fifo = QFile::encodeName(dir.path() + QStringLiteral("/keeper.fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    for (const bool withFifo : {false, true}) {
        SCOPED_TRACE(withFifo ? "FIFO swapped in" : "link swapped in");
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            const QByteArray stageName = QFile::encodeName(stage);
            const QByteArray metaName = QFile::encodeName(meta);
            const QByteArray plainName = QFile::encodeName(plainStage);
            const QByteArray photoName = QFile::encodeName(photo);
            while (!stop) {
                ::unlink(stageName.constData());
                const int made = withFifo ? ::link(fifo.constData(), stageName.constData())
                                          : ::symlink(photoName.constData(), stageName.constData());
                if (made == 0)
                    ::rename(stageName.constData(), metaName.constData());
                if (write(plainStage, plain))
                    ::rename(plainName.constData(), metaName.constData());
                ++swaps;
            }
        });
        int kept = 0, fromOutside = 0, other = 0;
        bool freed = false;
        {
            CFifoWatch watch(fifo);
            for (int i = 0; i < 500; ++i) {
                const QByteArray got = loadedMetadata();
                watch.tick();
                if (got == plain)
                    ++kept;
                else if (got == outside)
                    ++fromOutside;
                else if (!got.isEmpty())
                    ++other;
            }
            stop = true;
            swapper.join();
            freed = watch.freed();
        }
        EXPECT_EQ(fromOutside, 0) << "of 500 loads";
        EXPECT_EQ(other, 0);
        EXPECT_FALSE(freed) << "a load waited on the FIFO";
        EXPECT_GT(kept, 0);
        EXPECT_GT(swaps.load(), 0);
        QFile::remove(meta); // whatever the swapper left there last
        ASSERT_TRUE(write(meta, plain));
    }
}

// A FIFO in place of a data file fails the load at once: it is not waited on.
TEST_F(SeriesProject, AFifoInPlaceOfADataFileFailsTheLoadWithoutWaiting)
{
    {
        CExposureSeries saved;
        saved.AppendExposure(randomExposure(16, 8, 12));
        saved.SaveProject(ini(), data);
        settings->sync();
    }
    for (const char *name : {"CMap0000.dat", "MWMap0000.dat"}) {
        SCOPED_TRACE(name);
        const QString file = data + QLatin1Char('/') + QLatin1String(name);
        const QString kept = file + QStringLiteral(".kept");
        ASSERT_TRUE(QFile::rename(file, kept));
        const QByteArray fifo = QFile::encodeName(file);
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        bool threw = false;
        bool freed = false;
        {
            CFifoWatch watch(fifo);
            CExposureSeries loaded;
            try {
                loaded.LoadProject(ini(), data);
            } catch (const std::exception &) {
                threw = true;
            }
            EXPECT_EQ(loaded.Count(), 0);
            freed = watch.freed();
        }
        EXPECT_TRUE(threw);
        EXPECT_FALSE(freed) << "the load waited on the FIFO";
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(kept, file));
    }
}

} // namespace seriesprojecttest
} // namespace

namespace {
namespace seriesprojecttest {

// A project keeps what a saved result copies from the source file: with the
// file moved away, the reopened series shows the camera's EXIF and a result
// saved from it carries the EXIF and the profile. A project without it (as
// older writers left them) opens all the same and reads the file in its place.
TEST_F(SeriesProject, TheSourcesMetadataStaysWithTheProject)
{
    const QString photo = dir.path() + QStringLiteral("/kamera.jpg");
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    ASSERT_TRUE(exporttest::writeCameraJpeg(photo, 64, 40, icc));
    {
        CExposureSeries saved;
        CExposure *e = randomExposure(64, 40, 5);
        e->m_strFileName = QStringLiteral("kamera.jpg");
        e->m_strFilePath = photo;
        saved.AppendExposure(e);
        saved.UpdateMaster();
        saved.SaveProject(ini(), data);
        settings->sync();
    }
    const QString moved = dir.path() + QStringLiteral("/woanders.jpg");
    ASSERT_TRUE(QFile::rename(photo, moved));

    CExposureSeries loaded;
    loaded.LoadProject(ini(), data);
    CExposure *master = loaded.Master();
    ASSERT_NE(master, nullptr);
    master->LoadExif();
    EXPECT_EQ(master->m_strCameraModel, QStringLiteral("Canon EOS 350D DIGITAL"));
    EXPECT_EQ(master->m_iISO, 400);
    EXPECT_EQ(master->m_ExifHeadings.value(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
    EXPECT_TRUE(master->m_ExifTables.value(FIMD_EXIF_EXIF).contains(QStringLiteral("1/80 sec")));

    CResultSaver saver;
    exporttest::CRecordingReporter reporter;
    saver.SetReporter(&reporter);
    saver.SetSeries(&loaded);
    for (const char *name : {"ergebnis.jpg", "ergebnis.tiff"}) {
        SCOPED_TRACE(name);
        const QString target = dir.path() + QLatin1Char('/') + QLatin1String(name);
        ASSERT_EQ(saver.RenderResultForSave(target, master->m_pImage, 100, false, nullptr, 64, 40,
                                            master->GetFilePath(), nullptr),
                  ESaveResult::eSaved);
        FIBITMAP *b = LoadMetadataSource(target);
        ASSERT_NE(b, nullptr);
        CExifData d;
        d.ReadExif(b);
        EXPECT_EQ(d.m_strCameraModel, QStringLiteral("Canon EOS 350D DIGITAL"));
        EXPECT_EQ(d.m_strExposureTime, QStringLiteral("1/80 sec"));
        const FIICCPROFILE *p = FreeImage_GetICCProfile(b);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(QByteArray(static_cast<const char *>(p->data), int(p->size)), icc);
        FreeImage_Unload(b);
    }

    // Without the kept metadata: the file where it was, or nothing at all.
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("/Meta0000.jpg")));
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere ? "file in its place" : "file gone");
        if (fileThere)
            ASSERT_TRUE(QFile::rename(moved, photo));
        else
            ASSERT_TRUE(QFile::remove(photo));
        CExposureSeries older;
        older.LoadProject(ini(), data);
        ASSERT_NE(older.Master(), nullptr);
        older.Master()->LoadExif();
        EXPECT_EQ(older.Master()->m_strCameraModel,
                  fileThere ? QStringLiteral("Canon EOS 350D DIGITAL") : QString());
    }
}

// A metadata file of a project is read only when it is a plain file of the
// folder holding a JPEG with metadata; anything else never reaches a save.
TEST_F(SeriesProject, OnlyAPlainMetadataCarrierIsReadAndWrittenBack)
{
    const QString photo = dir.path() + QStringLiteral("/kamera.jpg");
    ASSERT_TRUE(exporttest::writeCameraJpeg(photo, 64, 40, QColorSpace(QColorSpace::SRgb).iccProfile()));
    FIBITMAP *source = LoadMetadataSource(photo);
    ASSERT_NE(source, nullptr);
    const QByteArray carrier = MakeMetadataCarrier(source);
    FreeImage_Unload(source);
    const QString secret = dir.path() + QStringLiteral("/id_key");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("-----BEGIN PRIVATE KEY-----\nMIIBVAIBADANBgkqhkiG9w0BAQEFAASCAT4wggE6AgEAAkEA\n");
    }
    {
        CExposureSeries saved;
        CExposure *e = randomExposure(64, 40, 9);
        e->m_strFileName = QStringLiteral("fort.jpg");
        e->m_strFilePath = dir.path() + QStringLiteral("/fort.jpg"); // gone: the project keeps nothing
        saved.AppendExposure(e);
        saved.UpdateMaster();
        saved.SaveProject(ini(), data);
        settings->sync();
    }
    const QString meta = data + QStringLiteral("/Meta0000.jpg");
    struct SCase {
        const char *name;
        std::function<bool()> plant;
        bool kept;
    };
    const auto plainFile = [&meta](const QByteArray &bytes) {
        QFile f(meta);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const SCase cases[] = {
        {"plain carrier", [&] { return plainFile(carrier); }, true},
        {"link to a private file", [&] { return QFile::link(secret, meta); }, false},
        {"link to a carrier", [&] { return plainFile(carrier) && QFile::rename(meta, meta + ".real") && QFile::link(meta + ".real", meta); }, false},
        {"no JPEG", [&] { return QFile::copy(secret, meta); }, false},
        {"JPEG without metadata", [&] { return plainFile(SyntheticExifFreeJpeg()); }, false},
        {"dangling link", [&] { return QFile::link(dir.path() + QStringLiteral("/nirgends"), meta); }, false},
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(meta).constData(), 0600) == 0; }, false},
        {"folder", [&] { return QDir().mkdir(meta); }, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(meta);
        QFile::remove(meta + ".real");
        QDir(meta).removeRecursively();
        ASSERT_TRUE(c.plant());
        CExposureSeries loaded;
        loaded.LoadProject(ini(), data);
        ASSERT_NE(loaded.Master(), nullptr);
        EXPECT_EQ(loaded.Master()->m_baMetadata.isEmpty(), !c.kept);
        const QString copy = dir.path() + QStringLiteral("/kopie.verdanedata");
        QDir(copy).removeRecursively();
        QDir().mkpath(copy);
        QSettings copyIni(dir.path() + QStringLiteral("/kopie.verdaneProject"), QSettings::IniFormat);
        loaded.SaveProject(&copyIni, copy);
        QFile written(copy + QStringLiteral("/Meta0000.jpg"));
        EXPECT_EQ(written.exists(), c.kept);
        if (c.kept && written.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(written.readAll(), carrier);
        }
    }
    QFile::remove(meta);
    QDir(meta).removeRecursively();
}

} // namespace seriesprojecttest
} // namespace
