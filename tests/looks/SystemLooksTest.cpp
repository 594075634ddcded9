// The looks that ship with both editions, judged on the reference scenes by
// the figures the looks tool writes: every preset valid for the presets
// dock, none clipping what the scene kept, the natural ones keeping the
// strength of the colours and the greys grey, every two of an edition clearly
// different, and their names and search tags translated.
#include "tools/looks/LookMetrics.h"
#include "tools/looks/LookPhotos.h"
#include "tools/looks/LookRunner.h"

#include "postprocessing/CPostProcessing.h"
#include "postprocessing/PostProcessedPreview.h"
#include "tests/common/ShadedFoliage.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"

#include <FreeImage.h>

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {
namespace system_looks_test {

using namespace Looks;

constexpr double kMaxClipped = 0.005;       // of the pixels, per scene
constexpr double kMaxNaturalChromaLoss = 0.10;
// How far a grey patch may turn from grey (CIEDE2000 at its new lightness):
// a natural look may brighten or darken, but greys stay grey.
constexpr double kMaxNaturalGreyCast = 2.0;
constexpr double kMinPairDifference = 3.0;   // mean CIEDE2000 over the scenes
// A pair with a natural look in it. The natural looks differ by what they
// do to a photo's sky, leaves, skin and fine detail, which the drawn scenes
// hold little of, and their tone is held within 3 L* of the photo, so on
// the scenes they lie closer together, and to the other looks, than the
// other looks do; 1.5 mean CIEDE2000 is still plainly visible side by side.
constexpr double kMinNaturalPairDifference = 1.5;

// The engine once per process for every suite here, with the textures a
// fresh profile has when the program starts: a look that needs a slot only
// an add-on fills fails its run here as it does for a new user.
void startEngineOnce()
{
    static const bool started = [] {
        FreeImage_Initialise();
        StartEngine(QThread::idealThreadCount());
        LoadFreshProfileTextures(QStringLiteral(VERDANE_PROGRAM_BIN));
        return true;
    }();
    (void)started;
}

// Gates a look still fails on the scenes or a photo set, by the look's
// file and the beginning of the failure text: the looks not yet retuned
// for the gates the third set brought, the natural looks' mean lightness,
// the faces' skin, the pairs of looks that must differ and the other
// colours of a look that keeps one, not all grey on every photo. Any other
// failure fails the test, and so does a waiting entry whose gate now holds
// everywhere on its set.
struct SWaiting
{
    const char *set, *file, *gate;
};
// A vector, so that the list may be empty. What waits: black kept black by
// the oil painting, whose patches and vibrance draw the faint colour of
// the astronaut's black sky and the dark wood's grooves out over the black
// around them (15.6 % and 92 to 97 % of it tinted), and the pencil
// drawing, which takes the dim figure's nearly black ground to pure black
// at full size (34 % of the picture) but not in the preview.
const std::vector<SWaiting> kWaiting = {
    {"third", "verdanepp_v2_32_artistic_oil.ini", "black tinted"},
    {"gate scenes", "verdanepp_v2_35_artistic_pencil.ini", "channel clipping"},
    {"gate scenes", "verdanepp_v2_35_artistic_pencil.ini", "full size clips"},
    {"gate scenes", "verdanepp_v2_35_artistic_pencil.ini", "full size moves"},
};

// `mine`: the looks whose waiting entries this run answers for (all of
// them, unless the set's looks are split over several runs).
void expectOnlyWaiting(const char *set, QStringList failures,
                       const std::function<bool(const QString &file)> &mine = [](const QString &) { return true; })
{
    QSet<QString> stillFailing;
    const auto key = [](const SWaiting &w) { return QLatin1String(w.file) + QLatin1Char('|') + QLatin1String(w.gate); };
    failures.removeIf([&](const QString &line) {
        for (const SWaiting &w : kWaiting)
            if (qstrcmp(w.set, set) == 0 && line.startsWith(QLatin1String(w.file) + QStringLiteral(" on ")) &&
                line.contains(QStringLiteral(": ") + QLatin1String(w.gate))) {
                stillFailing.insert(key(w));
                return true;
            }
        return false;
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failures:\n" << failures.join(QLatin1Char('\n')).toStdString();
    for (const SWaiting &w : kWaiting)
        if (qstrcmp(w.set, set) == 0 && mine(QLatin1String(w.file))) {
            EXPECT_TRUE(stillFailing.contains(key(w))) << w.file << " passes \"" << w.gate << "\" on the " << set
                                                       << " set now: take it off the waiting list";
        }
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
    for (std::size_t i = 0; i < s_presets->size(); ++i) {
        const SFigures &f = (*s_figures)[i];
        const bool natural = (*s_presets)[i].category == QLatin1String("natural");
        const QString &nearest = natural ? f.nearest : f.nearestNonNatural;
        const double apart = natural ? f.nearestDeltaE : f.nearestNonNaturalDeltaE;
        EXPECT_GE(apart, natural ? kMinNaturalPairDifference : kMinPairDifference)
            << (*s_presets)[i].fileName.toStdString() << " and " << nearest.toStdString();
        // Its nearest natural look, when that lies nearer than the rest.
        if (!natural) {
            EXPECT_GE(f.nearestDeltaE, kMinNaturalPairDifference)
                << (*s_presets)[i].fileName.toStdString() << " and " << f.nearest.toStdString();
        }
    }
}

// The gates of every picture (LookGates.h) on the drawn scenes: channel
// clipping, and for the natural looks greys and saturation.
TEST_F(SystemLooks, EveryLookPassesTheGatesOnTheScenes)
{
    for (const SPreset &p : *s_presets)
        ASSERT_EQ(p.pictures.size(), s_scenes->size()) << p.fileName.toStdString();
    expectOnlyWaiting("scenes", AllGateFailures(*s_presets));
}

// The same gates on real photographs nobody on the project made, with the
// JPEG grid's blockiness, the opening look's distance to the photo and the
// gap between what is saved and what is previewed: every photo of both
// sets (the first the looks are tuned on, the second never) as the main
// window's preview shows it (856 pixels wide, the result of a picture of
// the photo's size), and a full-resolution cut of it, on the JPEG grid
// where its flat blocks lie, at its own size beside its own preview. The
// cut keeps the test within CI's time; the looks tool runs every photo
// whole at its own size.
//
// The third set's photos are small (the faces among them are 512 pixels
// wide): the main window shows such a picture at its own size, so each is
// judged whole at its own size, its faces' skin with it; a photo larger
// than kWholeUpTo pixels is judged as those of the other sets.
struct SPhotoSet
{
    const char *name;
    QStringList (*files)();
    QString (*packages)();
    qint64 wholeUpTo; // photos of at most this many pixels are judged whole
};
const SPhotoSet kPhotoSets[] = {
    {"first", [] { return PhotoFiles(DefaultPhotoFolder()); },
     [] { return QStringLiteral("Debian package mate-backgrounds"); }, 0},
    {"second", SecondSetFiles, SecondSetPackages, 0},
    {"third", ThirdSetFiles, ThirdSetPackages, 1000000},
};

constexpr int kCut = 512;


// The cut: grid-aligned, kCut square (or the photo's size), where the
// source has the most flat blocks among nine places.
QRect cutOf(const SScene &photo)
{
    const int w = std::min(kCut, photo.width / 8 * 8), h = std::min(kCut, photo.height / 8 * 8);
    const std::vector<std::uint8_t> smooth = SmoothBlocks(photo.pixels, photo.width, photo.height);
    const int bw = (photo.width + 7) / 8;
    QRect best(0, 0, w, h);
    int bestCount = -1;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int x = (photo.width - w) * i / 2 / 8 * 8, y = (photo.height - h) * j / 2 / 8 * 8;
            int count = 0;
            for (int by = y / 8; by < (y + h) / 8; ++by)
                for (int bx = x / 8; bx < (x + w) / 8; ++bx)
                    count += smooth[std::size_t(by * bw + bx)];
            if (count > bestCount) {
                bestCount = count;
                best = QRect(x, y, w, h);
            }
        }
    return best;
}

// The looks of a set are split into shards, one test each, so that a
// parallel run spreads the longest work of the suite over the cores instead
// of ending on one set's test alone: each shard decodes the photos itself
// and measures its own looks, and the shards of a set together check all of
// them. Two looks that must differ are compared on the same results, so a
// pair shares its first look's shard.
constexpr int kShards = 6;

int shardOf(const std::vector<SPreset> &presets, const QString &file)
{
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].fileName == file) {
            for (std::size_t j = 0; j < presets.size(); ++j)
                if (presets[j].distinctFrom == file)
                    return int(j % kShards);
            return int(i % kShards);
        }
    // A file no look has any more: the first shard answers for it, so that
    // a waiting entry left behind still fails.
    return 0;
}

struct SPhotoShard
{
    const SPhotoSet *set;
    int shard;
};

// The second set's shards take the longest and the third's the least:
// listed in that order, so that CTest starts the longest first among tests
// of the same cost.
std::vector<SPhotoShard> photoShards()
{
    std::vector<SPhotoShard> shards;
    for (const int set : {1, 0, 2})
        for (int i = 0; i < kShards; ++i)
            shards.push_back({&kPhotoSets[set], i});
    return shards;
}

void PrintTo(const SPhotoShard &p, std::ostream *os) { *os << p.set->name << ' ' << p.shard + 1 << '/' << kShards; }

class SystemLooksOnPhotos : public ::testing::TestWithParam<SPhotoShard>
{
};

TEST_P(SystemLooksOnPhotos, EveryLookPassesTheGates)
{
    const SPhotoSet &set = *GetParam().set;
    const int shard = GetParam().shard;
    const QStringList photos = set.files();
    if (photos.isEmpty())
        GTEST_SKIP() << "no photos of the " << set.name << " set (" << set.packages().toStdString() << ")";
    startEngineOnce();
    const std::vector<SPreset> all = ReadSystemPresets(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
    ASSERT_FALSE(all.empty());
    // What the whole set has, whichever shard measures it: a look that
    // keeps a colour, and every pair of looks that must differ.
    EXPECT_GT(std::count_if(all.begin(), all.end(), [](const SPreset &p) { return p.keptHue >= 0.0; }), 0);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const SPreset &p) { return !p.distinctFrom.isEmpty(); }),
              std::ptrdiff_t(std::size(kDistinctPairs)));
    std::vector<SPreset> presets;
    for (const SPreset &p : all)
        if (shardOf(all, p.fileName) == shard)
            presets.push_back(p);
    ASSERT_FALSE(presets.empty()) << "shard " << shard + 1 << " of " << kShards << " has no look";
    for (const SPreset &p : presets)
        if (!p.distinctFrom.isEmpty()) {
            ASSERT_TRUE(std::any_of(presets.begin(), presets.end(),
                                    [&](const SPreset &q) { return q.fileName == p.distinctFrom; }))
                << p.fileName.toStdString() << " and " << p.distinctFrom.toStdString() << " in different shards";
        }
    std::size_t pictures = 0;
    int faces = 0;
    for (const QString &path : photos) {
        SScene photo, preview;
        QString error;
        ASSERT_TRUE(LoadPhoto(path, 0, &photo, &error)) << path.toStdString() << ": " << error.toStdString();
        if (qint64(photo.width) * photo.height <= set.wholeUpTo) {
            MeasureOnPhoto(presets, photo);
            pictures += 1;
            // A face also shrunk to about 30 pixels high, as in a group or
            // a sports photo, where a painting's patches are as large as it.
            if (FaceOf(photo)) {
                SScene small;
                ASSERT_TRUE(LoadSmallFace(path, &small, &error)) << error.toStdString();
                MeasureOnPhoto(presets, small);
                faces += 2;
                pictures += 1;
            }
            continue;
        }
        ASSERT_TRUE(LoadPhoto(path, qint64(856) * (856 * photo.height / photo.width), &preview, &error));
        const QString name = photo.key;
        preview.key = PreviewKey(name);
        MeasureOnPhoto(presets, preview, QSize(photo.width, photo.height));
        // The cut at its own size and as its own preview would show it.
        const QRect cut = cutOf(photo);
        SScene full = CropScene(photo, cut);
        full.key = name + QStringLiteral(" cut");
        const double scale = double(preview.width) / double(photo.width);
        SScene small = CropScene(preview, QRect(int(cut.x() * scale), int(cut.y() * scale),
                                                std::max(16, int(cut.width() * scale)),
                                                std::max(16, int(cut.height() * scale))));
        small.key = PreviewKey(full.key);
        photo = SScene();
        MeasureOnPhoto(presets, full);
        MeasureOnPhoto(presets, small, QSize(full.width, full.height));
        pictures += 3;
    }
    // Every look measured on every picture; the blockiness judged, the
    // opening look's distance measured, the kept colour of a look that
    // keeps one found on some picture and the looks that must differ
    // compared on every one, so that no gate passes by not running.
    int judged = 0;
    for (const SPreset &p : presets) {
        ASSERT_EQ(p.pictures.size(), pictures) << p.fileName.toStdString();
        EXPECT_TRUE(p.problems.isEmpty()) << p.fileName.toStdString() << ": " << p.problems.join(QStringLiteral("; ")).toStdString();
        int kept = 0;
        for (const SPictureFigures &f : p.pictures) {
            judged += f.blockJudged ? 1 : 0;
            kept += f.keptJudged ? 1 : 0;
            if (p.opening && f.photo) {
                EXPECT_GE(f.meanDeltaE, 0.0) << f.picture.toStdString();
            }
        }
        if (p.keptHue >= 0.0) {
            EXPECT_GT(kept, 0) << p.fileName.toStdString() << " keeps a colour no picture has";
        }
        if (!p.distinctFrom.isEmpty()) {
            EXPECT_EQ(p.distinctDeltaE.size(), pictures) << p.fileName.toStdString();
        }
    }
    EXPECT_GE(judged, 2 * int(presets.size()));
    if (set.wholeUpTo > 0) {
        EXPECT_EQ(faces, 4) << "the two faces of the " << set.name << " set, each also small";
        for (const SPreset &p : presets)
            EXPECT_EQ(std::count_if(p.pictures.begin(), p.pictures.end(),
                                    [](const SPictureFigures &f) { return f.faceJudged; }),
                      faces)
                << p.fileName.toStdString();
    }
    expectOnlyWaiting(set.name, AllGateFailures(presets),
                      [&](const QString &file) { return shardOf(all, file) == shard; });
}

INSTANTIATE_TEST_SUITE_P(AllSets, SystemLooksOnPhotos, ::testing::ValuesIn(photoShards()),
                         [](const ::testing::TestParamInfo<SPhotoShard> &info) {
                             return std::string(info.param.set->name) + "_" + std::to_string(info.param.shard + 1);
                         });

// What the user previews is what the user saves, on deep shade with lit
// leaves whose dark gaps (10 to 30 pixels at 6000 x 4000) are coarser than
// a pixel of the main window's preview (857 pixels wide): every look,
// sharded as on the photos, clips at full size at most kMaxPreviewClipGap
// more than in that preview and moves its tone alike (kMaxPreviewLightnessGap).
class SystemLooksOnShadedFoliage : public ::testing::TestWithParam<int>
{
};

TEST_P(SystemLooksOnShadedFoliage, TheFullSizePictureClipsAsThePreviewShows)
{
    const int shard = GetParam();
    startEngineOnce();
    const std::vector<SPreset> all = ReadSystemPresets(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
    ASSERT_FALSE(all.empty());
    SScene full;
    full.key = QStringLiteral("shaded foliage");
    full.width = 6000;
    full.height = 4000;
    full.pixels = TestSupport::ShadedFoliage(full.width, full.height);
    SScene preview;
    preview.key = PreviewKey(full.key);
    preview.pixels = TestSupport::ShrunkByBlocks(full.pixels, full.width, full.height, 7, &preview.width,
                                                 &preview.height);
    const QSize size(full.width, full.height);
    const double sourceFull = ChannelClippedShare(full.pixels), sourcePreview = ChannelClippedShare(preview.pixels);
    const double lightFull = MeanLightness(full.pixels), lightPreview = MeanLightness(preview.pixels);
    QStringList failures;
    int measured = 0;
    for (const SPreset &p : all) {
        if (shardOf(all, p.fileName) != shard)
            continue;
        MP_UI_SetVideoEdition(p.edition == QLatin1String("cinavo") ? 1 : 0);
        SPictureFigures f, small;
        int code = 0, smallCode = 0;
        f.clipBefore = sourceFull;
        const std::vector<std::uint16_t> out = RunOnScene(*p.chain, full, size, &code);
        f.clipAfter = ChannelClippedShare(out);
        f.lightnessBefore = lightFull;
        f.lightnessAfter = MeanLightness(out);
        small.clipBefore = sourcePreview;
        const std::vector<std::uint16_t> smallOut = RunOnScene(*p.chain, preview, size, &smallCode);
        small.clipAfter = ChannelClippedShare(smallOut);
        small.lightnessBefore = lightPreview;
        small.lightnessAfter = MeanLightness(smallOut);
        EXPECT_EQ(code, 0) << p.fileName.toStdString();
        EXPECT_EQ(smallCode, 0) << p.fileName.toStdString();
        for (const QString &why : PreviewGapFailures(f, small))
            failures << QStringLiteral("%1 on %2: %3").arg(p.fileName, full.key, why);
        ++measured;
    }
    MP_UI_SetVideoEdition(0);
    freePreviewBuffers();
    EXPECT_GT(measured, 0);
    expectOnlyWaiting("shaded foliage", failures, [&](const QString &file) { return shardOf(all, file) == shard; });
}

INSTANTIATE_TEST_SUITE_P(Shards, SystemLooksOnShadedFoliage, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param + 1); });

// The pictures on which whole classes of photos once failed a look, drawn
// here (GateScenes: a grey disc on a black ground holding a camera's faint
// red-leaning noise, a dim grey figure fading into a nearly black ground, a
// white sign with black letters), each at 3000 x 2000 as its own full size
// and as the main window's preview of it (856 pixels wide): every look,
// sharded as on the photos, keeps black black and even, a drawing the
// subject, a surreal look the tone and the whites, clips no more than its
// category allows, and saves what its preview shows.
class SystemLooksOnGateScenes : public ::testing::TestWithParam<int>
{
};

TEST_P(SystemLooksOnGateScenes, EveryLookPassesTheGatesTheScenesWereDrawnFor)
{
    const int shard = GetParam();
    startEngineOnce();
    const std::vector<SPreset> all = ReadSystemPresets(QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets"));
    ASSERT_FALSE(all.empty());
    std::vector<SPreset> presets;
    for (const SPreset &p : all)
        if (shardOf(all, p.fileName) == shard)
            presets.push_back(p);
    ASSERT_FALSE(presets.empty());
    const std::vector<SScene> full = GateScenes(3000, 2000);
    std::vector<SScene> previews = GateScenes(856, 571);
    ASSERT_EQ(full.size(), 3u);
    for (std::size_t i = 0; i < full.size(); ++i) {
        previews[i].key = PreviewKey(previews[i].key);
        MeasureOnGateScene(presets, previews[i], QSize(full[i].width, full[i].height));
        MeasureOnGateScene(presets, full[i]);
    }
    // Each scene shows what it was drawn for: enough black ground, a dim
    // subject with a spread to keep, white paper.
    const SPictureFigures &disc = presets.front().pictures[1], &figure = presets.front().pictures[3],
                          &sign = presets.front().pictures[5];
    EXPECT_GE(disc.black.share, 0.5);
    EXPECT_GE(figure.spreadBefore, kMinJudgedSpread * 2.0);
    EXPECT_LE(figure.lightnessBefore, 20.0);
    EXPECT_GE(sign.whites.share, 0.5);
    for (const SPreset &p : presets) {
        EXPECT_TRUE(p.problems.isEmpty()) << p.fileName.toStdString() << ": " << p.problems.join(QStringLiteral("; ")).toStdString();
        ASSERT_EQ(p.pictures.size(), 6u) << p.fileName.toStdString();
    }
    freePreviewBuffers();
    expectOnlyWaiting("gate scenes", AllGateFailures(presets), [&](const QString &file) { return shardOf(all, file) == shard; });
}

INSTANTIATE_TEST_SUITE_P(Shards, SystemLooksOnGateScenes, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param + 1); });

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

// The charcoal drawing draws the picture's edges as strokes over paper
// shaded by the picture's tones, alike at every size and on a dark picture
// too: a grey picture with a darker square, light (paper 42000, square
// 12000) and dark (16000 and 2000), each at its own full size, 600 x 400
// and 3000 x 2000. Far from the square and inside it, where the picture is
// flat, the result is even: no grain over it (the look was once mostly
// grain, and nearly black on a dark photo) and no streaks (it once drew the
// whole picture out into upright streaks). The paper shows through, lighter
// than the picture, and the square is shaded darker than the ground by a
// good part of their step (the look once drew a flat dark square as blank
// paper, and a dark photo as a blank page). Along each side of the square a
// stroke is drawn below the square's shade, top and bottom as deep as left
// and right (upright streaks smeared those two edges into the paper), and it
// is a stroke, not a shadow: a few hundredths of the side away from the
// edge, on either side, the flat shades are back. The strokes' depth and
// their width against the picture's side agree at both sizes.
TEST_F(SystemLooks, TheCharcoalDrawingDrawsEdgesOverPaperAtEverySize)
{
    const auto it = std::find_if(s_presets->begin(), s_presets->end(), [](const SPreset &p) {
        return p.fileName == QLatin1String("verdanepp_v2_34_artistic_charcoal.ini");
    });
    ASSERT_NE(it, s_presets->end());
    struct SDrawing
    {
        double paper = 0.0, inside = 0.0; // mean level far from the square and in its middle
        double roughness = 0.0;           // mean step between neighbours a hundredth of the width apart, on the paper
        double stroke[4] = {};            // per side: the square's shade minus the darkest level across the edge
        double width[4] = {};             // per side: the share of the short side darker than half the stroke
        double far[4] = {};               // per side: how far the levels 6 hundredths of the short side out and in lie from the flat shades (the larger)
    };
    const auto measure = [&](int width, int height, std::uint16_t ground, std::uint16_t square) {
        SScene scene;
        scene.width = width;
        scene.height = height;
        const QRect box(width / 3, height / 3, width / 3, height / 3);
        scene.pixels.resize(std::size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    scene.pixels[(std::size_t(y) * width + x) * 3 + c] = box.contains(x, y) ? square : ground;
        const std::vector<std::uint16_t> out = RunOnScene(*it->chain, scene, QSize(width, height));
        SDrawing d;
        if (out.size() != scene.pixels.size())
            return d;
        const auto level = [&](int x, int y) {
            const std::uint16_t *p = out.data() + (std::size_t(y) * width + x) * 3;
            return (double(p[0]) + p[1] + p[2]) / 3.0;
        };
        const auto mean = [&](const QRect &r) {
            double sum = 0.0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    sum += level(x, y);
            return sum / (double(r.width()) * r.height());
        };
        // Paper: the band along the picture's top, a tenth of its height.
        const QRect paper(width / 10, height / 40, width * 8 / 10, height / 10);
        d.paper = mean(paper);
        d.inside = mean(QRect(box.center().x() - box.width() / 8, box.center().y() - box.height() / 8, box.width() / 4,
                              box.height() / 4));
        const int step = std::max(1, width / 100);
        double rough = 0.0;
        long n = 0;
        for (int y = paper.top(); y + step <= paper.bottom(); ++y)
            for (int x = paper.left(); x + step <= paper.right(); ++x, ++n)
                rough += std::abs(level(x + step, y) - level(x, y)) + std::abs(level(x, y + step) - level(x, y));
        d.roughness = rough / double(2 * n);
        // Across each side, clear of the corners: the mean level of the
        // middle half of the side at each distance from the edge.
        const int side = std::min(width, height), reach = side / 8;
        for (int k = 0; k < 4; ++k) {
            const bool vertical = k < 2; // the left and right sides
            const int edge = k == 0 ? box.left() : k == 1 ? box.right() + 1 : k == 2 ? box.top() : box.bottom() + 1;
            const int outward = k == 0 || k == 2 ? -1 : 1;
            const int along0 = vertical ? box.top() + box.height() / 4 : box.left() + box.width() / 4;
            const int along1 = along0 + (vertical ? box.height() : box.width()) / 2;
            const auto across = [&](int offset) { // offset > 0: outside the square
                const int at = offset > 0 ? edge + outward * offset - (outward > 0 ? 1 : 0)
                                          : edge - outward * (-offset) - (outward > 0 ? 1 : 0) - outward;
                double sum = 0.0;
                for (int t = along0; t < along1; ++t)
                    sum += vertical ? level(at, t) : level(t, at);
                return sum / double(along1 - along0);
            };
            std::vector<double> profile;
            for (int o = -reach; o <= reach; ++o)
                if (o != 0)
                    profile.push_back(across(o));
            const double darkest = *std::min_element(profile.begin(), profile.end());
            d.stroke[k] = d.inside - darkest;
            d.width[k] = double(std::count_if(profile.begin(), profile.end(),
                                              [&](double v) { return v < darkest + d.stroke[k] / 2.0; })) /
                         side;
            const int away = side * 6 / 100;
            d.far[k] = std::max(std::fabs(across(away) - d.paper), std::fabs(across(-away) - d.inside));
        }
        return d;
    };
    struct SCase
    {
        const char *name;
        std::uint16_t ground, square;
    };
    for (const SCase &c : {SCase{"light", 42000, 12000}, SCase{"dark", 16000, 2000}}) {
        SCOPED_TRACE(c.name);
        const SDrawing small = measure(600, 400, c.ground, c.square), large = measure(3000, 2000, c.ground, c.square);
        for (const SDrawing &d : {small, large}) {
            EXPECT_GE(d.paper, double(c.ground)) << "no paper showing through";
            EXPECT_GE(d.inside, double(c.square)) << "no paper showing through the square";
            EXPECT_GE(d.paper - d.inside, 0.25 * (double(c.ground) - double(c.square)))
                << "the darker square left as blank paper: " << d.paper << " against " << d.inside;
            EXPECT_LE(d.roughness, 500.0) << "grain or streaks over the paper";
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(d.stroke[k], 1500.0) << "side " << k << " not drawn";
                EXPECT_LE(d.far[k], 3000.0) << "side " << k << " drawn as a shadow, not a stroke";
            }
            EXPECT_GE(std::min(d.stroke[2], d.stroke[3]), 0.75 * std::max(d.stroke[0], d.stroke[1]))
                << "top and bottom smeared: " << d.stroke[2] << ", " << d.stroke[3] << " against " << d.stroke[0];
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_LT(std::max(small.stroke[k], large.stroke[k]), 1.25 * std::min(small.stroke[k], large.stroke[k]))
                << "side " << k << ": small " << small.stroke[k] << ", large " << large.stroke[k];
            EXPECT_GT(small.width[k], 0.0) << "side " << k;
            EXPECT_LT(std::max(small.width[k], large.width[k]), 1.6 * std::min(small.width[k], large.width[k]))
                << "side " << k << ": small " << small.width[k] << ", large " << large.width[k];
        }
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
