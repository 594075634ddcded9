// The batch window on its own, offscreen: committed source paths, load
// waves, cards and their thumbnails, the previews pass, bad files, and a
// close in the middle of a run.
#include "windows/batch/HDRBatchExposureWidget.h"
#include "windows/batch/HDRBatchWindow.h"
#include "windows/batch/HDRBatchThreads.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CImageFile.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/RawExif.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <functional>
#include <random>
#include <vector>

namespace {
namespace batchwindowtest {

bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(5);
    return done();
}

void writeImage(const QString &path, int w, int h, int level)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[3 * x + c] = static_cast<unsigned short>(std::min(60000, level + x * 25 + y * 12));
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bmp);
}

// A picture in linear light with structure at several scales (soft blobs
// over a fine texture), the same for every seed call.
std::vector<float> linearPhoto(int w, int h)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    struct Blob {
        float x, y, r, a;
    };
    std::vector<Blob> blobs;
    for (int i = 0; i < 24; ++i)
        blobs.push_back({unit(rng) * w, unit(rng) * h, 8.0f + unit(rng) * 40.0f, (unit(rng) - 0.4f) * 0.3f});
    std::vector<float> picture(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0.1f + 0.03f * unit(rng);
            for (const Blob &b : blobs) {
                const float dx = (x - b.x) / b.r, dy = (y - b.y) / b.r;
                v += b.a * std::exp(-(dx * dx + dy * dy));
            }
            picture[std::size_t(y) * w + x] = std::clamp(v, 0.004f, 0.24f);
        }
    return picture;
}

// That picture times `gain` as a 16-bit TIFF, its content moved `shift`
// pixels to the left (the edge column repeated).
void writeLinearTiff(const QString &path, const std::vector<float> &picture, int w, int h, float gain, int shift)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const float v = std::min(1.0f, picture[std::size_t(y) * w + std::min(w - 1, x + shift)] * gain);
            for (int c = 0; c < 3; ++c)
                p[3 * x + c] = static_cast<unsigned short>(std::lround(v * (0.8f + 0.1f * c) * 65535.0f));
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bmp);
}

void writeEightBit(const QString &path, FREE_IMAGE_FORMAT format, int w, int h)
{
    FIBITMAP *bmp = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(bmp, y);
        for (int x = 0; x < w; ++x) {
            line[3 * x] = BYTE(40 + x % 150);
            line[3 * x + 1] = BYTE(60 + y % 120);
            line[3 * x + 2] = BYTE(90);
        }
    }
    ASSERT_TRUE(FreeImage_Save(format, bmp, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(bmp);
}

// A JPEG of that picture as a camera writes a bracket frame: times `gain`,
// moved `shift` pixels to the left and `shiftUp` pixels up, with an EXIF
// block holding its capture time (DateTime, "YYYY:MM:DD HH:MM:SS") and its
// exposure time 1/denominator s.
void writeBracketJpeg(const QString &path, const std::vector<float> &picture, int w, int h, float gain, int shift,
                      quint32 denominator, int shiftUp = 0, const char *captureTime = "2026:12:30 10:00:00")
{
    ASSERT_EQ(qstrlen(captureTime), 19u);
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto u16 = [&tiff](quint32 v) { tiff.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&tiff](quint32 v) {
        for (int i = 0; i < 4; ++i)
            tiff.append(char(v >> (8 * i) & 0xff));
    };
    // IFD0 at 8 (DateTime at 38, EXIF directory at 58), the exposure time at 76.
    u16(2);
    u16(0x0132), u16(2), u32(20), u32(38);
    u16(0x8769), u16(4), u32(1), u32(58);
    u32(0);
    tiff.append(captureTime, 19).append('\0');
    u16(1);
    u16(0x829a), u16(5), u32(1), u32(76);
    u32(0);
    u32(1), u32(denominator);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;

    FIBITMAP *bmp = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(bmp, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::size_t from = std::size_t(std::min(h - 1, y + shiftUp)) * w + std::min(w - 1, x + shift);
            const float v = std::min(1.0f, picture[from] * gain);
            for (int c = 0; c < 3; ++c)
                line[3 * x + c] = BYTE(std::lround(255.0f * std::pow(v * (0.8f + 0.1f * c), 1.0f / 2.2f)));
        }
    }
    TestSupport::AttachRawExif(bmp, exif);
    ASSERT_TRUE(CImageFile::Save(FIF_JPEG, bmp, path, JPEG_QUALITYSUPERB));
    FreeImage_Unload(bmp);
}

// A catalogue of the program installed for one scope (none: the German source).
class CCatalogue
{
public:
    explicit CCatalogue(const char *language)
    {
        if (!language)
            return;
        m_bLoaded = m_Translator.load(QStringLiteral("translation_%1").arg(QLatin1String(language)),
                                      QStringLiteral(VERDANE_QM_DIR));
        if (m_bLoaded)
            QCoreApplication::installTranslator(&m_Translator);
    }
    ~CCatalogue()
    {
        if (m_bLoaded)
            QCoreApplication::removeTranslator(&m_Translator);
    }
    bool loaded() const { return m_bLoaded; }

private:
    QTranslator m_Translator;
    bool m_bLoaded = false;
};

class BatchWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(8, 1920, 1080);
        MP_UI_SetVideoEdition(video() ? 1 : 0);
        MP_UI_SetVerbose(0);
        CImageFile::SetCameraDisplayMatch(false);
        SetExposureSeriesHooks({});
        QDir(m_dir.path()).mkdir(QStringLiteral("in"));
        QDir(m_dir.path()).mkdir(QStringLiteral("out"));
        SBatchWindowHost host;
        host.userDataFolder = [this] { return m_dir.filePath(QStringLiteral("user")); };
        host.chooseFolder = [this](QWidget *, const QString &, const QString &) {
            ++m_iFolderDialogs;
            return QString();
        };
        m_pWindow = std::make_unique<HDRBatchWindow>(nullptr, host);
        m_pWindow->show();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        MP_UI_SetVideoEdition(0);
        CImageFile::SetCameraDisplayMatch(true);
        getApplicationSettings()->m_bPreviewMode = true;
    }
    virtual bool video() const { return false; }

public:
    // For the checks both editions share.
    void commitFolder(const QString &folder) { commit(folder); }
    bool scanned() { return loaded(); }
    int cardCount() const { return cards(); }

protected:
    QString in() const { return m_dir.filePath(QStringLiteral("in")); }
    // Three files of the source folder that the scan gives no card: two
    // pictures under the batch's smallest side and one that is no picture.
    void writeLeftOuts()
    {
        writeEightBit(in() + QStringLiteral("/narrow.png"), FIF_PNG, 451, 300);
        writeEightBit(in() + QStringLiteral("/small.jpg"), FIF_JPEG, 640, 427);
        QFile broken(in() + QStringLiteral("/broken.jpg"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("this is no picture");
    }
    void commit(const QString &folder)
    {
        m_pWindow->sourceLineEdit()->setText(folder);
        emit m_pWindow->sourceLineEdit()->SigEditingFinished();
    }
    bool loaded()
    {
        return waitFor([this] { return !m_pWindow->isLoading() && m_pWindow->previewsComplete(); });
    }
    int cards() const
    {
        int n = 0;
        for (auto *card : m_pWindow->seriesWidgets())
            n += card ? 1 : 0;
        return n;
    }
    // The files of every card, and the largest count a card holds.
    QStringList filesInCards(int *largest = nullptr) const
    {
        QStringList files;
        int most = 0;
        for (auto *card : m_pWindow->seriesWidgets()) {
            if (!card || !card->series())
                continue;
            most = std::max(most, card->series()->Count());
            for (int k = 0; k < card->series()->Count(); ++k)
                files << QFileInfo(card->series()->Exposure(k)->GetFilePath()).fileName();
        }
        if (largest)
            *largest = most;
        files.sort();
        return files;
    }
    QTemporaryDir m_dir{TestSupport::testHome() + QStringLiteral("/batchwindow-XXXXXX")};
    std::unique_ptr<HDRBatchWindow> m_pWindow;
    int m_iFolderDialogs = 0; // folder dialogs the window asked for
};

// The video edition's batch window, grouping automatically.
class VideoBatchWindow : public BatchWindow
{
protected:
    bool video() const override { return true; }
};

} // namespace batchwindowtest
} // namespace

using namespace batchwindowtest;

TEST_F(BatchWindow, ScanStartsWhenThePathIsCommittedAndReplacesTheCards)
{
    writeImage(in() + QStringLiteral("/a.tif"), 600, 500, 8000);
    QDir(in()).mkdir(QStringLiteral("second"));
    writeImage(in() + QStringLiteral("/second/b.tif"), 600, 500, 9000);
    writeImage(in() + QStringLiteral("/second/c.tif"), 600, 500, 9000);

    m_pWindow->sourceLineEdit()->setText(in()); // typed, not committed yet
    QTest::qWait(20);
    EXPECT_EQ(cards(), 0);
    commit(in());
    ASSERT_TRUE(loaded());
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(m_pWindow->imagesGroupBox()->title(), QStringLiteral("Bilder: 1"));
    commit(in() + QStringLiteral("/second"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(cards(), 2); // the first folder's card is gone

    for (const QString &bad : {QStringLiteral("relative/path"), in() + QStringLiteral("/missing")}) {
        commit(bad);
        EXPECT_EQ(cards(), 0) << qPrintable(bad);
        EXPECT_EQ(m_pWindow->statusLabel()->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
    }
    m_pWindow->recursiveCheckBox()->setChecked(true);
    commit(QStringLiteral("/"));
    EXPECT_EQ(cards(), 0);
    EXPECT_FALSE(m_pWindow->isLoading());
    EXPECT_EQ(m_pWindow->statusLabel()->text(),
              QStringLiteral("Ein ganzes Laufwerk wird nicht mit Unterverzeichnissen durchsucht."));
}

TEST_F(BatchWindow, LoadWavesFollowTheMatchMode)
{
    for (int i = 0; i < 20; ++i) {
        QFile file(in() + QStringLiteral("/f%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }
    struct Case {
        int matchIndex;
        QVector<int> waves;
    };
    for (const Case &c : {Case{0, {8, 8, 4}}, Case{3, {3, 3, 3, 3, 3, 3, 2}}}) {
        m_pWindow->matchModeComboBox()->setCurrentIndex(c.matchIndex);
        commit(in());
        ASSERT_TRUE(waitFor([this] { return !m_pWindow->isLoading(); }));
        EXPECT_EQ(m_pWindow->loadWaves(), c.waves) << c.matchIndex;
        EXPECT_EQ(cards(), 0);
        // Files that hold no picture are named, one line each, the first
        // ten of them, the others counted; the folder is not called empty.
        const QStringList lines = m_pWindow->statusLabel()->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines.first(), QStringLiteral("f19.jpg: Die Datei konnte nicht als Bild gelesen werden."));
        EXPECT_EQ(lines[9], QStringLiteral("f10.jpg: Die Datei konnte nicht als Bild gelesen werden."));
        EXPECT_EQ(lines.last(), QStringLiteral("... und 10 weitere beim Einlesen ausgelassen"));
        EXPECT_EQ(m_pWindow->leftOutAtScan(), 20);
        commit(QString());
    }
}

TEST_F(BatchWindow, BadFilesAreSkippedWithoutACard)
{
    writeImage(in() + QStringLiteral("/good.tif"), 800, 600, 8000);
    writeImage(in() + QStringLiteral("/small.tif"), 499, 2000, 8000);
    QFile empty(in() + QStringLiteral("/empty.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(in() + QStringLiteral("/text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();
    QFile whole(in() + QStringLiteral("/good.tif"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(in() + QStringLiteral("/cut.tif"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(4096));
    cut.close();

    commit(in());
    ASSERT_TRUE(loaded());
    ASSERT_EQ(cards(), 1);
    EXPECT_EQ(m_pWindow->seriesWidgets()[0]->title(), QStringLiteral("good_tif"));
    EXPECT_EQ(m_pWindow->progressBar()->value(), 100);
}

// A picture refused for its size is named in the status line, one line
// each; the folder is called empty only when it holds no picture file.
TEST_F(BatchWindow, PicturesRefusedForTheirSizeAreNamedInTheStatusLine)
{
    const QString refused = QStringLiteral(": Die geladene Bilddatei hat eine zu geringe Auflösung.");
    writeEightBit(in() + QStringLiteral("/narrow.png"), FIF_PNG, 451, 300);
    writeEightBit(in() + QStringLiteral("/landscape.jpg"), FIF_JPEG, 640, 427);
    commit(in());
    ASSERT_TRUE(loaded());
    EXPECT_EQ(cards(), 0);
    QStringList lines = m_pWindow->statusLabel()->text().split(QLatin1Char('\n'));
    lines.sort();
    EXPECT_EQ(lines.join(QLatin1Char('|')).toStdString(),
              (QStringList{QStringLiteral("landscape.jpg") + refused, QStringLiteral("narrow.png") + refused})
                  .join(QLatin1Char('|'))
                  .toStdString());

    // Beside a picture that is taken, the line stays above the window's own.
    writeImage(in() + QStringLiteral("/good.tif"), 800, 600, 8000);
    QFile::remove(in() + QStringLiteral("/landscape.jpg"));
    m_pWindow->reloadClicked();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(m_pWindow->statusLabel()->text().toStdString(),
              (QStringLiteral("narrow.png") + refused + QStringLiteral("\nBilder anpassen oder Berechnung starten"))
                  .toStdString());

    // A new scan starts with no line of the one before.
    QDir(in()).removeRecursively();
    QDir().mkpath(in());
    m_pWindow->reloadClicked();
    ASSERT_TRUE(waitFor([this] { return !m_pWindow->isLoading(); }));
    EXPECT_EQ(m_pWindow->statusLabel()->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
}

// Every run ends with a line that stays after the window's reset: what was
// written, what failed, what the scan left out, and a stop by the user.
TEST_F(BatchWindow, EveryRunEndsWithALineThatCountsWhatItDid)
{
    for (int i = 0; i < 3; ++i)
        writeImage(in() + QStringLiteral("/p%1.tif").arg(i), 600, 500, 5000 + 4000 * i);
    writeLeftOuts();
    const QString out = m_dir.filePath(QStringLiteral("out"));

    struct Case {
        const char *language; // catalogue; German is the catalogue too, for its singular
        bool cancel;          // cancelled while the first result is written
        const char *line, *prompt;
    };
    const Case cases[] = {
        {"de", false,
         "3 Bilder geschrieben, 0 fehlgeschlagen, 3 beim Einlesen ausgelassen (small.jpg: zu klein; narrow.png: zu "
         "klein; broken.jpg: nicht lesbar)",
         "Bitte gültigen Quell & Zielordner wählen..."},
        {"de", true,
         "1 Bild geschrieben, 0 fehlgeschlagen, 3 beim Einlesen ausgelassen (small.jpg: zu klein; narrow.png: zu "
         "klein; broken.jpg: nicht lesbar), vom Benutzer abgebrochen",
         "Bitte gültigen Quell & Zielordner wählen..."},
        {"en", false,
         "3 pictures written, 0 failed, 3 left out by the scan (small.jpg: too small; narrow.png: too small; "
         "broken.jpg: unreadable)",
         "Please choose a valid source and target folder..."},
        {"en", true,
         "1 picture written, 0 failed, 3 left out by the scan (small.jpg: too small; narrow.png: too small; "
         "broken.jpg: unreadable), cancelled by the user",
         "Please choose a valid source and target folder..."},
        {"fr", false,
         "3 images enregistrées, 0 en échec, 3 écartées à la lecture du dossier (small.jpg: trop petite; "
         "narrow.png: trop "
         "petite; broken.jpg: illisible)",
         "Veuillez choisir un dossier source et un dossier cible valides..."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.cancel ? " cancelled" : " to the end"));
        const CCatalogue catalogue(c.language);
        ASSERT_TRUE(catalogue.loaded());
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        std::atomic<int> complete{0};
        std::atomic<bool> goOn{!c.cancel};
        CBatchRunner::SetPlacingObserver([&](const QString &) {
            if (complete++ == 0)
                while (!goOn)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        commit(in());
        ASSERT_TRUE(loaded());
        ASSERT_EQ(cards(), 3);
        m_pWindow->targetLineEdit()->setText(out);
        m_pWindow->startButton()->click();
        ASSERT_TRUE(m_pWindow->isRunning());
        if (c.cancel) {
            ASSERT_TRUE(waitFor([&] { return complete > 0; }));
            m_pWindow->progressCancelRequested();
            goOn = true;
        }
        ASSERT_TRUE(waitFor([this] { return !m_pWindow->isRunning(); }));
        CBatchRunner::SetPlacingObserver({});
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), c.cancel ? 1 : 3);
        EXPECT_TRUE(m_pWindow->sourceLineEdit()->text().isEmpty()); // the window was reset
        EXPECT_EQ(m_pWindow->statusLabel()->text().toStdString(),
                  (QString::fromUtf8(c.line) + QLatin1Char('\n') + QString::fromUtf8(c.prompt)).toStdString());
        EXPECT_EQ(m_pWindow->lastRunResult().strSummary.toStdString(), c.line); // the log's line
    }
}

// A start that finds nothing to run says why, instead of asking for a folder.
TEST_F(BatchWindow, AStartWithNothingToRunSaysWhy)
{
    writeLeftOuts();
    m_pWindow->targetLineEdit()->setText(m_dir.filePath(QStringLiteral("out")));
    struct Case {
        const char *what;
        bool duringScan;  // started while the scan runs: the start waits for it
        bool goodPicture; // one picture that gets a card, which is then unchecked
        const char *reason;
    };
    const Case cases[] = {
        {"all left out", false, false, "Nichts zu berechnen: 3 Bilder wurden beim Einlesen ausgelassen."},
        {"all left out, started during the scan", true, false,
         "Nichts zu berechnen: 3 Bilder wurden beim Einlesen ausgelassen."},
        {"none chosen", false, true, "Nichts zu berechnen: kein Bild ist ausgewählt."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.goodPicture)
            writeImage(in() + QStringLiteral("/good.tif"), 600, 500, 8000);
        m_pWindow->reloadClicked();
        commit(in());
        if (c.duringScan) {
            ASSERT_TRUE(m_pWindow->isLoading());
            m_pWindow->startButton()->click();
            EXPECT_EQ(m_pWindow->startButton()->text(), QStringLiteral("starte..."));
        }
        ASSERT_TRUE(loaded());
        ASSERT_EQ(cards(), c.goodPicture ? 1 : 0);
        if (c.goodPicture)
            m_pWindow->seriesWidgets()[0]->setChecked(false);
        m_pWindow->startButton()->click();
        EXPECT_EQ(m_iFolderDialogs, 0);
        EXPECT_FALSE(m_pWindow->isRunning());
        EXPECT_EQ(m_pWindow->statusLabel()->text().split(QLatin1Char('\n')).last().toStdString(), c.reason);
        EXPECT_EQ(cards(), c.goodPicture ? 1 : 0); // nothing was reset
        EXPECT_EQ(m_pWindow->startButton()->text(), QStringLiteral("Starten"));
        EXPECT_TRUE(m_pWindow->startButton()->isEnabled());
    }
}

// A picture whose best card is full goes to another card or a card of its
// own: every picture of the folder ends in a card, none holds more than three.
TEST_F(VideoBatchWindow, NoPictureIsDroppedForAFullCard)
{
    ASSERT_EQ(m_pWindow->matchModeComboBox()->currentData().toInt(), 0);
    const int w = 320, h = 240;
    const std::vector<float> photo = linearPhoto(w, h);
    const float gains[3] = {0.25f, 1.0f, 4.0f};
    QStringList copies, brackets;
    for (int i = 0; i < 6; ++i) {
        copies << QStringLiteral("copy%1.tif").arg(i);
        brackets << QStringLiteral("%1%2.tif").arg(i < 3 ? QLatin1Char('a') : QLatin1Char('b')).arg(i % 3);
    }
    struct SCase {
        const char *what;
        QStringList files;
        std::function<void(const QString &, int)> write;
        int cards;
    };
    const SCase cases[] = {
        {"six copies", copies, [&](const QString &path, int) { writeLinearTiff(path, photo, w, h, 1.0f, 0); }, 2},
        {"two brackets", brackets,
         [&](const QString &path, int i) { writeLinearTiff(path, photo, w, h, gains[i % 3], i < 3 ? 0 : 8); }, -1},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(in()).removeRecursively();
        QDir().mkpath(in());
        for (int i = 0; i < c.files.size(); ++i)
            c.write(in() + QLatin1Char('/') + c.files[i], i);
        m_pWindow->reloadClicked();
        commit(in());
        ASSERT_TRUE(loaded());
        int largest = 0;
        QStringList expected = c.files;
        expected.sort();
        EXPECT_EQ(filesInCards(&largest).join(QLatin1Char(' ')).toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString());
        EXPECT_LE(largest, 3);
        if (c.cards > 0) {
            EXPECT_EQ(cards(), c.cards);
            EXPECT_EQ(largest, 3);
        }
    }
}

// Two brackets of one scene (the second moved by 8 pixels, the same
// exposure and capture times): however the loads finish, each scan gives
// the same two cards, one bracket each.
TEST_F(VideoBatchWindow, BracketsOfOneSceneGroupAlikeInEveryLoadOrder)
{
    const int w = 320, h = 240;
    const std::vector<float> photo = linearPhoto(w, h);
    const float gains[3] = {0.25f, 1.0f, 4.0f};
    const quint32 denominators[3] = {400, 100, 25};
    QStringList files;
    std::map<QString, quint32> timeOf;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("%1%2.jpg").arg(i < 3 ? QLatin1Char('a') : QLatin1Char('b')).arg(i % 3);
        writeBracketJpeg(in() + QLatin1Char('/') + name, photo, w, h, gains[i % 3], i < 3 ? 0 : 8, denominators[i % 3]);
        files << name;
        timeOf[name] = denominators[i % 3];
    }
    std::mt19937 rng(121);
    std::map<QString, int> delay; // milliseconds before a file's load starts
    HDRBatchLoadThread::SetStartHook([&delay](const QString &path) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay.at(QFileInfo(path).fileName())));
    });
    for (int scan = 0; scan < 10; ++scan) {
        std::vector<int> order = {0, 1, 2, 3, 4, 5};
        std::shuffle(order.begin(), order.end(), rng);
        for (int k = 0; k < 6; ++k)
            delay[files[order[k]]] = 40 * k;
        m_pWindow->reloadClicked();
        commit(in());
        ASSERT_TRUE(loaded());
        QStringList groups;
        for (auto *card : m_pWindow->seriesWidgets()) {
            if (!card || !card->series())
                continue;
            QStringList group;
            std::set<quint32> times;
            for (int k = 0; k < card->series()->Count(); ++k) {
                group << QFileInfo(card->series()->Exposure(k)->GetFilePath()).fileName();
                times.insert(timeOf[group.last()]);
            }
            EXPECT_EQ(times.size(), std::size_t(group.size())) << "scan " << scan << ": a card holds one exposure time twice";
            group.sort();
            groups << group.join(u' ');
        }
        groups.sort();
        EXPECT_EQ(groups.join(QStringLiteral(" | ")).toStdString(), "a0.jpg a1.jpg a2.jpg | b0.jpg b1.jpg b2.jpg")
            << "scan " << scan;
    }
    HDRBatchLoadThread::SetStartHook({});
}

// Two brackets of one scene, named so that they interleave, in reverse or
// bracket by bracket: no card ever holds one exposure value twice; with a
// capture time per bracket each card holds one bracket, with one capture
// time in every file each card still holds three exposure values. The
// image edition groups so only when asked; by default it gives each
// picture a card.
void checkBracketsOfOneScene(BatchWindow &test, HDRBatchWindow &window, const QString &in, bool video)
{
    const int w = 680, h = 520; // above the image edition's smallest side
    const std::vector<float> photo = linearPhoto(w, h);
    // The frames: -2, 0, +2 EV of the picture (U) and of it moved by 6 x 4 pixels (S).
    struct Frame {
        const char *bracket;
        float gain;
        quint32 denominator;
    };
    const Frame frames[6] = {{"S", 0.25f, 400}, {"U", 0.25f, 400}, {"U", 1.0f, 100},
                             {"S", 4.0f, 25},   {"S", 1.0f, 100},  {"U", 4.0f, 25}};
    struct Naming {
        const char *what;
        const char *names[6]; // the file name of each frame above
    };
    const Naming namings[] = {
        {"interleaved", {"a", "b", "c", "d", "e", "f"}},
        {"reversed", {"f", "e", "d", "c", "b", "a"}},
        {"bracket by bracket", {"d", "a", "b", "f", "e", "c"}},
    };
    for (const Naming &naming : namings) {
        for (const bool timePerBracket : {true, false}) {
            SCOPED_TRACE(std::string(naming.what) + (timePerBracket ? ", a time per bracket" : ", one time"));
            QDir(in).removeRecursively();
            QDir().mkpath(in);
            std::map<QString, const Frame *> frameOf;
            for (int i = 0; i < 6; ++i) {
                const Frame &f = frames[i];
                const bool shifted = f.bracket[0] == 'S';
                const QString name = QLatin1String(naming.names[i]) + QStringLiteral(".jpg");
                writeBracketJpeg(in + QLatin1Char('/') + name, photo, w, h, f.gain, shifted ? 6 : 0, f.denominator,
                                 shifted ? 4 : 0,
                                 timePerBracket && shifted ? "2026:12:30 10:00:30" : "2026:12:30 10:00:00");
                frameOf[name] = &f;
            }
            for (const int mode : video ? QVector<int>{0} : QVector<int>{1, 0}) {
                SCOPED_TRACE(mode == 0 ? "grouped automatically" : "single pictures");
                window.reloadClicked();
                window.matchModeComboBox()->setCurrentIndex(window.matchModeComboBox()->findData(mode));
                test.commitFolder(in);
                ASSERT_TRUE(test.scanned());
                QStringList cards;
                for (auto *card : window.seriesWidgets()) {
                    if (!card || !card->series())
                        continue;
                    QStringList names;
                    std::set<quint32> times;
                    std::set<QString> brackets;
                    for (int k = 0; k < card->series()->Count(); ++k) {
                        names << QFileInfo(card->series()->Exposure(k)->GetFilePath()).fileName();
                        times.insert(frameOf.at(names.last())->denominator);
                        brackets.insert(QLatin1String(frameOf.at(names.last())->bracket));
                    }
                    EXPECT_EQ(times.size(), std::size_t(names.size())) << "one exposure value twice: "
                                                                        << names.join(u' ').toStdString();
                    if (mode == 0 && timePerBracket) {
                        EXPECT_EQ(brackets.size(), 1u) << "brackets mixed: " << names.join(u' ').toStdString();
                    }
                    names.sort();
                    cards << QString::number(names.size());
                }
                EXPECT_EQ(cards.join(u' ').toStdString(), mode == 0 ? "3 3" : "1 1 1 1 1 1");
                EXPECT_EQ(window.leftOutAtScan(), 0);
            }
        }
    }
}

TEST_F(BatchWindow, BracketsOfOneSceneStayApartHoweverTheyAreNamed)
{
    checkBracketsOfOneScene(*this, *m_pWindow, in(), false);
}

TEST_F(VideoBatchWindow, BracketsOfOneSceneStayApartHoweverTheyAreNamed)
{
    checkBracketsOfOneScene(*this, *m_pWindow, in(), true);
}

// Every picture the scan leaves out is named with its reason in the status
// lines and in the run's closing line; a folder that holds pictures is not
// called empty. The image edition gives every picture a card, however
// bright; the video edition's grouping leaves a nearly white frame out.
void checkLeftOutPicturesAreNamed(BatchWindow &test, HDRBatchWindow &window, const QString &in, const QString &out,
                                  bool video)
{
    writeImage(in + QStringLiteral("/gut1.tif"), 800, 600, 8000);
    writeImage(in + QStringLiteral("/gut2.tif"), 800, 600, 20000);
    // A frame shot over: every pixel at 0.99 of white.
    const auto writeBright = [&in] {
        FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, 800, 600);
        for (unsigned y = 0; y < 600; ++y) {
            auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
            std::fill(p, p + 3 * 800, static_cast<unsigned short>(0.99 * 65535));
        }
        const bool saved =
            FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(in + QStringLiteral("/hell.tif")).constData(), TIFF_NONE);
        FreeImage_Unload(bmp);
        return saved;
    };
    ASSERT_TRUE(writeBright());
    QFile broken(in + QStringLiteral("/defekt.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein Bild, nur Text");
    broken.close();

    const QString unreadable = QStringLiteral("defekt.jpg: Die Datei konnte nicht als Bild gelesen werden.");
    const QString bright =
        QStringLiteral("hell.tif: Das Bild ist fast ganz weiß und wird keiner Belichtungsreihe zugeordnet.");
    test.commitFolder(in);
    ASSERT_TRUE(test.scanned());
    QStringList lines = window.statusLabel()->text().split(QLatin1Char('\n'));
    const QString prompt = lines.takeLast();
    EXPECT_EQ(prompt, video ? QStringLiteral("Belichtungsreihen anpassen oder Berechnung starten")
                            : QStringLiteral("Bilder anpassen oder Berechnung starten"));
    EXPECT_EQ(lines.join(u'|').toStdString(),
              (video ? QStringList{bright, unreadable} : QStringList{unreadable}).join(u'|').toStdString());
    EXPECT_EQ(window.leftOutAtScan(), video ? 2 : 1);

    window.targetLineEdit()->setText(out);
    window.startButton()->click();
    ASSERT_TRUE(window.isRunning());
    ASSERT_TRUE(waitFor([&] { return !window.isRunning(); }));
    const std::string notes = video ? "2 beim Einlesen ausgelassen (hell.tif: zu hell; defekt.jpg: nicht lesbar)"
                                    : "1 beim Einlesen ausgelassen (defekt.jpg: nicht lesbar)";
    EXPECT_NE(window.lastRunResult().strSummary.toStdString().find(notes), std::string::npos)
        << window.lastRunResult().strSummary.toStdString();

    // The bright frame alone: named (or given its card), never an empty folder.
    QDir(in).removeRecursively();
    QDir().mkpath(in);
    ASSERT_TRUE(writeBright());
    window.reloadClicked();
    test.commitFolder(in);
    ASSERT_TRUE(test.scanned());
    EXPECT_EQ(test.cardCount(), video ? 0 : 1);
    EXPECT_EQ(window.statusLabel()->text().split(QLatin1Char('\n')).first().toStdString(),
              (video ? bright : QStringLiteral("Bilder anpassen oder Berechnung starten")).toStdString());
    EXPECT_FALSE(window.statusLabel()->text().contains(QStringLiteral("keine Bilddateien")));
    if (video) {
        // A start says why nothing runs, below the line that names the frame.
        window.startButton()->click();
        const QStringList why = window.statusLabel()->text().split(QLatin1Char('\n'));
        ASSERT_EQ(why.size(), 2);
        EXPECT_EQ(why[0], bright);
        EXPECT_TRUE(why[1].startsWith(QStringLiteral("Nichts zu berechnen: 1 "))) << why[1].toStdString();
    }

    // With sub-folders, a picture is named by its path in the source folder.
    QDir(in).mkdir(QStringLiteral("unter"));
    for (const QString &name : {QStringLiteral("defekt.jpg"), QStringLiteral("unter/defekt.jpg")}) {
        QFile text(in + QLatin1Char('/') + name);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("kein Bild");
    }
    window.recursiveCheckBox()->setChecked(true);
    window.reloadClicked();
    ASSERT_TRUE(test.scanned());
    const QStringList named = window.statusLabel()->text().split(QLatin1Char('\n'));
    EXPECT_TRUE(named.contains(unreadable)) << named.join(u'|').toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("unter/") + unreadable)) << named.join(u'|').toStdString();
}

TEST_F(BatchWindow, PicturesTheScanLeavesOutAreNamedWithTheirReason)
{
    checkLeftOutPicturesAreNamed(*this, *m_pWindow, in(), m_dir.filePath(QStringLiteral("out")), false);
}

TEST_F(VideoBatchWindow, PicturesTheScanLeavesOutAreNamedWithTheirReason)
{
    checkLeftOutPicturesAreNamed(*this, *m_pWindow, in(), m_dir.filePath(QStringLiteral("out")), true);
}

TEST_F(BatchWindow, CardThumbnailsAndTheFourthImage)
{
    for (int i = 0; i < 4; ++i)
        writeImage(in() + QStringLiteral("/s%1.tif").arg(i), 640, 520, 3000 + 9000 * i);
    commit(in());
    ASSERT_TRUE(loaded());
    ASSERT_EQ(cards(), 4);
    HDRBatchExposureWidget *card = m_pWindow->seriesWidgets()[0];
    // One image: the second slot is empty but shown, the third hidden.
    EXPECT_FALSE(card->thumbnail(0)->pixmap().isNull());
    EXPECT_TRUE(card->thumbnail(1)->pixmap().isNull());
    EXPECT_FALSE(card->thumbnail(1)->isHidden());
    EXPECT_TRUE(card->thumbnail(2)->isHidden());

    // Three images fill three slots; a fourth is refused and changes nothing.
    QVector<CExposure *> moved;
    for (int i = 1; i < 4; ++i) {
        HDRBatchExposureWidget *other = m_pWindow->seriesWidgets()[i];
        moved << other->takeExposure(other->thumbnail(0), false);
        ASSERT_NE(moved.back(), nullptr);
    }
    EXPECT_TRUE(card->addExposure(moved[0]));
    EXPECT_TRUE(card->addExposure(moved[1]));
    EXPECT_FALSE(card->addExposure(moved[2]));
    delete moved[2];
    EXPECT_EQ(card->series()->Count(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(card->thumbnail(k)->pixmap().isNull()) << k;
        EXPECT_FALSE(card->thumbnail(k)->isHidden()) << k;
    }
    EXPECT_TRUE(card->thumbnail(3)->pixmap().isNull());
    // Darkest first: the title follows the first image; the list reads Z to A.
    EXPECT_EQ(card->title(), QStringLiteral("s1_tif")); // s1, s2, s3 of the cards Z to A
}

TEST_F(BatchWindow, PreviewsPassOverFourCardsFillsTheLastFifth)
{
    for (int i = 0; i < 4; ++i)
        writeImage(in() + QStringLiteral("/p%1.tif").arg(i), 640, 520, 5000 + 3000 * i);
    commit(in());
    ASSERT_TRUE(loaded());
    ASSERT_EQ(cards(), 4);
    QVector<int> values;
    for (quint32 i = 0; i < 4; ++i) {
        m_pWindow->calculatePreview(i);
        values << m_pWindow->progressBar()->value();
    }
    EXPECT_EQ(values, (QVector<int>{85, 90, 95, 100}));
    EXPECT_FALSE(m_pWindow->seriesWidgets()[2]->previewLabel()->pixmap().isNull());
}

// "&" in a file name is shown as it is, not taken for a keyboard mnemonic;
// the run still names its result after the file.
TEST_F(BatchWindow, AnAmpersandInTheFileNameIsShownAsItIs)
{
    writeImage(in() + QStringLiteral("/a&b.tif"), 600, 500, 8000);
    commit(in());
    ASSERT_TRUE(loaded());
    ASSERT_EQ(cards(), 1);
    const HDRBatchExposureWidget *card = m_pWindow->seriesWidgets()[0];
    EXPECT_EQ(card->title(), QStringLiteral("a&&b_tif"));
    EXPECT_EQ(card->cardTitle(), QStringLiteral("a&b_tif"));
    EXPECT_EQ(m_pWindow->takeSnapshot().cards.value(0).strTitle, QStringLiteral("a&b_tif"));
}

TEST_F(BatchWindow, ClosingDuringARunCancelsWaitsAndResets)
{
    for (int i = 0; i < 4; ++i)
        writeImage(in() + QStringLiteral("/r%1.tif").arg(i), 800, 600, 5000 + 3000 * i);
    commit(in());
    ASSERT_TRUE(loaded());
    m_pWindow->targetLineEdit()->setText(m_dir.filePath(QStringLiteral("out")));
    // The snapshot holds what the run will use, taken at start.
    const SBatchRunSnapshot snapshot = m_pWindow->takeSnapshot();
    ASSERT_EQ(snapshot.cards.size(), 4);
    EXPECT_EQ(snapshot.cards[0].strTitle, QStringLiteral("r3_tif"));
    EXPECT_EQ(snapshot.strExtension, QStringLiteral(".jpg"));
    EXPECT_EQ(snapshot.strTargetFolder, m_dir.filePath(QStringLiteral("out")));

    m_pWindow->startButton()->click();
    ASSERT_TRUE(m_pWindow->isRunning());
    m_pWindow->close();
    EXPECT_FALSE(m_pWindow->isRunning());
    EXPECT_TRUE(m_pWindow->lastRunResult().bCancelled || m_pWindow->lastRunResult().iDone == 4);
    EXPECT_LT(QDir(m_dir.filePath(QStringLiteral("out"))).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(cards(), 0);
    EXPECT_TRUE(m_pWindow->sourceLineEdit()->text().isEmpty());
    EXPECT_EQ(m_pWindow->startButton()->text(), QStringLiteral("Starten"));
    EXPECT_TRUE(m_pWindow->startButton()->isEnabled());
}

TEST(BatchPreviewLabel, FitsThePictureKeepingItsAspect)
{
    EXPECT_EQ(_HDRExposureLabel::fittedRect(QSize(84, 68), QSize(160, 100)), QRect(1, 8, 82, 51));
    EXPECT_EQ(_HDRExposureLabel::fittedRect(QSize(84, 68), QSize(50, 100)), QRect(25, 1, 33, 66));
}

// Scripts and connections by name rely on the window's slots and their order.
TEST(BatchWindowMetaObject, DeclaresItsSlotsInOrderAndNoSignals)
{
    const QMetaObject &meta = HDRBatchWindow::staticMetaObject;
    QStringList slotList, signalList;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == QMetaMethod::Slot)
            slotList << QString::fromLatin1(m.methodSignature());
        else if (m.methodType() == QMetaMethod::Signal)
            signalList << QString::fromLatin1(m.methodSignature());
    }
    const QStringList expected = {
        "selectSource()", "selectTarget()", "pathChanged(QString)", "prepare()",
        "formatComboBoxIndexChanged(int)", "recursiveClicked()", "filterTextChanged()",
        "extensionSelected(int)", "matchModeSelected(int)", "operatorSelected(int)",
        "presetSelected(int)", "calculatePreview(uint)", "allActiveClicked()",
        "allInactiveClicked()", "onepicSeriesClicked()", "loadSelectedClicked()", "defaultClicked()",
        "reloadClicked()", "stopClicked()", "cancelClicked()", "startClicked()",
        "removeBatchExposure(uint)", "disableBatchExposure(uint)", "batchProcessFinished()",
        "loadThreadFinished()", "previewsThreadFinished()", "progressCancelRequested()",
        "rawDevelopmentClosed()", "panoramaModeClicked()", "optimizerModeClicked()",
        "contextMenuOpenSeriesAsProject()", "contextMenuRemoveSeries()",
        "contextCreateNewSeries(HDRExposureLabel*)", "contextMenuCutExposure(HDRExposureLabel*)",
        "contextMenuPasteExposure()", "contextMenuRemoveExposure(HDRExposureLabel*)", "done(int)"};
    // moc writes quint32 as uint.
    EXPECT_EQ(slotList.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_TRUE(signalList.isEmpty()) << signalList.join(u' ').toStdString();
}
