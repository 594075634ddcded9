// The looks that ship with both editions, judged on the reference scenes by
// the figures the looks tool writes: every preset valid for the presets
// dock, none clipping what the scene kept, the natural ones keeping the
// strength of the colours and the greys grey, every two of an edition clearly
// different, and their names and search tags translated.
#include "LookMetrics.h"
#include "LookPhotos.h"
#include "LookRunner.h"

#include "CPostProcessing.h"
#include "PostProcessedPreview.h"
#include "engine/shared/MP_buffers.h"

#include <FreeImage.h>

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <map>

namespace {
namespace system_looks_test {

using namespace Looks;

constexpr double kMaxClipped = 0.005;       // of the pixels, per scene
constexpr double kMaxNaturalChromaLoss = 0.10;
// How far a grey patch may turn from grey (CIEDE2000 at its new lightness):
// a natural look may brighten or darken, but greys stay grey.
constexpr double kMaxNaturalGreyCast = 2.0;
constexpr double kMinPairDifference = 3.0;   // mean CIEDE2000 over the scenes

// The engine and the texture set, once per process for every suite here.
void startEngineOnce()
{
    static const bool started = [] {
        FreeImage_Initialise();
        StartEngine(QThread::idealThreadCount());
        LoadAllTextures(QStringLiteral(VERDANE_PROGRAM_BIN));
        return true;
    }();
    (void)started;
}

class SystemLooks : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        startEngineOnce();
        s_presets = new std::vector<SPreset>(ReadSystemPresets(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets")));
        s_scenes = new std::vector<SScene>(ReferenceScenes(300, 200));
        s_figures = new std::vector<SFigures>(Measure(*s_presets, *s_scenes));
    }
    static void TearDownTestSuite()
    {
        delete s_figures;
        delete s_scenes;
        delete s_presets;
        // The texture set stays for the other suites of the process.
        freePreviewBuffers();
    }
    static inline std::vector<SPreset> *s_presets = nullptr;
    static inline std::vector<SScene> *s_scenes = nullptr;
    static inline std::vector<SFigures> *s_figures = nullptr;
};

TEST_F(SystemLooks, BothEditionsOfferEnoughLooksInEveryCategory)
{
    std::map<QString, int> verdane;
    int cinavo = 0;
    for (const SPreset &p : *s_presets) {
        if (p.edition == QLatin1String("cinavo"))
            ++cinavo;
        else
            ++verdane[p.category];
        EXPECT_FALSE(p.displayName.isEmpty()) << p.fileName.toStdString();
        EXPECT_FALSE(p.searchTag.isEmpty()) << p.fileName.toStdString();
    }
    int total = 0;
    for (const char *key : {"natural", "surreal", "landscape", "architecture", "portrait", "artistic"}) {
        EXPECT_GE(verdane[QLatin1String(key)], 6) << key;
        total += verdane[QLatin1String(key)];
    }
    EXPECT_EQ(total, int(s_presets->size()) - cinavo) << "a category key outside the six";
    EXPECT_GE(total, 36);
    EXPECT_GE(cinavo, 12);
}

TEST_F(SystemLooks, EveryPresetIsValidForTheDockAndRuns)
{
    for (const SPreset &p : *s_presets)
        EXPECT_TRUE(p.problems.isEmpty()) << p.fileName.toStdString() << ": "
                                          << p.problems.join(QStringLiteral("; ")).toStdString();
}

TEST_F(SystemLooks, NoLookClipsWhatTheSceneKept)
{
    for (std::size_t i = 0; i < s_presets->size(); ++i) {
        const SFigures &f = (*s_figures)[i];
        SCOPED_TRACE((*s_presets)[i].fileName.toStdString() + " on " + f.worstClipScene.toStdString());
        EXPECT_LE(f.clipBlack, kMaxClipped);
        EXPECT_LE(f.clipWhite, kMaxClipped);
    }
}

TEST_F(SystemLooks, NaturalLooksKeepColourAndGreys)
{
    int natural = 0;
    for (std::size_t i = 0; i < s_presets->size(); ++i) {
        if ((*s_presets)[i].category != QLatin1String("natural"))
            continue;
        ++natural;
        const SFigures &f = (*s_figures)[i];
        SCOPED_TRACE((*s_presets)[i].fileName.toStdString());
        EXPECT_LE(f.chromaLoss, kMaxNaturalChromaLoss) << "on " << f.worstChromaScene.toStdString();
        EXPECT_LE(f.neutralCast, kMaxNaturalGreyCast);
    }
    EXPECT_GT(natural, 0);
}

TEST_F(SystemLooks, EveryTwoLooksOfAnEditionDiffer)
{
    for (std::size_t i = 0; i < s_presets->size(); ++i)
        EXPECT_GE((*s_figures)[i].nearestDeltaE, kMinPairDifference)
            << (*s_presets)[i].fileName.toStdString() << " and " << (*s_figures)[i].nearest.toStdString();
}

// The gates of every picture (LookGates.h) on the drawn scenes: channel
// clipping, and for the natural looks greys and saturation.
TEST_F(SystemLooks, EveryLookPassesTheGatesOnTheScenes)
{
    for (const SPreset &p : *s_presets)
        ASSERT_EQ(p.pictures.size(), s_scenes->size()) << p.fileName.toStdString();
    const QStringList failures = AllGateFailures(*s_presets);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The same gates on real photographs nobody on the project made, with the
// JPEG grid's blockiness and the opening look's distance to the photo: every
// photo of the folder as the main window's preview shows it (856 pixels
// wide, the result of a picture of the photo's size), and three of them,
// with flat skies and shadows, at their own size, where the 8 x 8 grid lies
// on the pixels. The looks tool runs them all at their own size and at 24
// megapixels.
TEST(SystemLooksOnPhotos, EveryLookPassesTheGates)
{
    const QStringList photos = PhotoFiles(DefaultPhotoFolder());
    if (photos.isEmpty())
        GTEST_SKIP() << "no photos in " << DefaultPhotoFolder().toStdString() << " (Debian package mate-backgrounds)";
    startEngineOnce();
    std::vector<SPreset> presets = ReadSystemPresets(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
    ASSERT_FALSE(presets.empty());
    const QStringList ownSize = {QStringLiteral("Dune"), QStringLiteral("Storm"), QStringLiteral("GreenMeadow")};
    // The drawn scenes first: each look's failures are listed over the
    // scenes and the photos together.
    const std::vector<SScene> scenes = ReferenceScenes(300, 200);
    Measure(presets, scenes);
    std::size_t pictures = scenes.size();
    for (const QString &path : photos) {
        SScene photo, preview;
        QString error;
        ASSERT_TRUE(LoadPhoto(path, 0, &photo, &error)) << path.toStdString() << ": " << error.toStdString();
        ASSERT_TRUE(LoadPhoto(path, qint64(856) * (856 * photo.height / photo.width), &preview, &error));
        preview.key += QStringLiteral(" preview");
        MeasureOnPhoto(presets, preview, QSize(photo.width, photo.height));
        ++pictures;
        if (ownSize.contains(photo.key)) {
            ASSERT_TRUE(photo.jpeg);
            MeasureOnPhoto(presets, photo);
            ++pictures;
        }
    }
    // Every look measured on every picture; the blockiness judged on the
    // flat photos, and the opening look's distance measured, so that
    // neither gate passes by not running.
    int judged = 0;
    for (const SPreset &p : presets) {
        ASSERT_EQ(p.pictures.size(), pictures) << p.fileName.toStdString();
        EXPECT_TRUE(p.problems.isEmpty()) << p.fileName.toStdString() << ": " << p.problems.join(QStringLiteral("; ")).toStdString();
        for (const SPictureFigures &f : p.pictures) {
            judged += f.blockJudged ? 1 : 0;
            if (p.opening && f.photo)
                EXPECT_GE(f.meanDeltaE, 0.0) << f.picture.toStdString();
        }
    }
    EXPECT_GE(judged, 2 * int(presets.size()));
    const QStringList failures = AllGateFailures(presets);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failures:\n" << failures.join(QLatin1Char('\n')).toStdString();
}

// The look the dock applies first must not wash out a strongly coloured
// picture: saturated reds, greens and blues keep their chroma.
TEST_F(SystemLooks, TheFirstLookKeepsStrongColours)
{
    const SPreset &first = s_presets->front();
    ASSERT_EQ(first.displayName, QStringLiteral("Natürlich ausgewogen"));
    SScene strong;
    strong.width = 90;
    strong.height = 60;
    for (int y = 0; y < strong.height; ++y)
        for (int x = 0; x < strong.width; ++x) {
            const int band = x * 3 / strong.width;
            // Rows from deep to light colours.
            const std::uint16_t hi = std::uint16_t(40000 + y * 420), lo = std::uint16_t(2000 + y * 380);
            strong.pixels.insert(strong.pixels.end(), {band == 0 ? hi : lo, band == 1 ? hi : lo, band == 2 ? hi : lo});
        }
    const std::vector<std::uint16_t> out = RunOnScene(*first.chain, strong, NominalSize(first.edition));
    ASSERT_EQ(out.size(), strong.pixels.size());
    // Row by row: a brightening that clips the strong channel of light
    // colours washes them out while it deepens the dark ones.
    const std::size_t row = std::size_t(strong.width) * 3;
    for (int y = 0; y < strong.height; ++y) {
        const auto part = [&](const std::vector<std::uint16_t> &v) {
            return std::vector<std::uint16_t>(v.begin() + std::ptrdiff_t(row * y), v.begin() + std::ptrdiff_t(row * (y + 1)));
        };
        EXPECT_GE(MeanChroma(part(out)), 0.9 * MeanChroma(part(strong.pixels))) << "row " << y;
    }
}

// Every name and search tag has a finished English and French translation
// in the contexts the chains translate them in.
TEST_F(SystemLooks, NamesAndSearchTagsAreTranslated)
{
    for (const char *language : {"en", "fr"}) {
        QFile file(QStringLiteral(VERDANE_SOURCE_DIR "/translations/translation_%1.ts").arg(QLatin1String(language)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument ts;
        ASSERT_TRUE(ts.setContent(&file));
        std::map<QString, QSet<QString>> finished;
        const QDomNodeList contexts = ts.elementsByTagName(QStringLiteral("context"));
        for (int c = 0; c < contexts.size(); ++c) {
            const QDomElement context = contexts.at(c).toElement();
            const QString name = context.firstChildElement(QStringLiteral("name")).text();
            for (QDomElement m = context.firstChildElement(QStringLiteral("message")); !m.isNull();
                 m = m.nextSiblingElement(QStringLiteral("message"))) {
                const QDomElement translation = m.firstChildElement(QStringLiteral("translation"));
                if (!translation.text().isEmpty() && !translation.hasAttribute(QStringLiteral("type")))
                    finished[name].insert(m.firstChildElement(QStringLiteral("source")).text());
            }
        }
        for (const SPreset &p : *s_presets) {
            EXPECT_TRUE(finished[QStringLiteral("PPPreset")].contains(p.displayName))
                << language << ": " << p.displayName.toStdString();
            EXPECT_TRUE(finished[QStringLiteral("PPPresetCategory")].contains(p.searchTag))
                << language << ": " << p.searchTag.toStdString();
        }
    }
}

} // namespace system_looks_test
} // namespace
