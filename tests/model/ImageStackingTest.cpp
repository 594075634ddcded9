// Stacking rules: file order, memory check, names and format memory, the
// mean of a run with bad input among the files, and the light-frame steps.
#include "model/CImageStacking.h"
#include "app/CApplicationSettings.h"
#include "engine/settings/MP_limits.h"
#include "model/export/CSaveFormats.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {
namespace image_stacking_test {

using namespace Stacking;

// RGB48 picture with a bright block in the top-left corner on a gradient:
// not symmetric under a half turn.
std::vector<std::uint16_t> motif(int w, int h, int level)
{
    // Rows follow each other without padding, three values per pixel, so value c of pixel (x, y)
    // is at (y * w + x) * 3 + c.
    std::vector<std::uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // With level 2000 at 64 x 48 the largest gradient value is 2000 + 63 * 200 + 47 *
                // 50 + 20 = 16970, far below the block's 60000, so the block stays the brightest
                // part.
                int v = level + x * 200 + y * 50 + c * 10;
                if (x < w / 3 && y < h / 3)
                    v = 60000;
                p[size_t((y * w + x) * 3 + c)] = std::uint16_t(std::min(v, 65535));
            }
    return p;
}

// Writes red as `value`, green as half of it, and blue as a gradient over the position. `turned`
// takes blue from the opposite pixel, which is the same picture after a half turn. Blue must fit
// 16 bits: 48 x 32 reaches 47 * 1000 + 31 * 300 = 56300.
bool writeTiff16(const QString &path, int w, int h, std::uint16_t value, bool turned = false)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x)
            line[x] = turned ? FIRGB16{value, WORD(value / 2), WORD((w - 1 - x) * 1000 + (h - 1 - y) * 300)}
                             : FIRGB16{value, WORD(value / 2), WORD(x * 1000 + y * 300)};
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    // The bitmap is released whether or not the save succeeded; the result was kept before.
    FreeImage_Unload(b);
    return ok;
}

TEST(ImageStacking, FilesInPlainStringOrderAtMost30000)
{
    // Characters are compared one by one: '1' sorts before '9', so IMG_10 precedes IMG_9, and
    // capitals sort before small letters, so img_1 comes last.
    EXPECT_EQ(SortedStackFiles({QStringLiteral("/a/IMG_9.tif"), QStringLiteral("/a/img_1.tif"),
                                QStringLiteral("/a/IMG_10.tif")}),
              (QStringList{QStringLiteral("/a/IMG_10.tif"), QStringLiteral("/a/IMG_9.tif"),
                           QStringLiteral("/a/img_1.tif")}));
    QStringList many;
    // 30001 names in falling order, padded to five digits so that string order equals number
    // order.
    for (int i = 30000; i >= 0; --i)
        many << QStringLiteral("/f/%1.tif").arg(i, 5, 10, QLatin1Char('0'));
    const QStringList used = SortedStackFiles(many);
    ASSERT_EQ(used.size(), 30000);
    // The list is sorted before it is cut. Cutting first would keep 30000 down to 00001 and lose
    // 00000; this way 30000 is the name dropped.
    EXPECT_EQ(used.first(), QStringLiteral("/f/00000.tif"));
    EXPECT_EQ(used.last(), QStringLiteral("/f/29999.tif"));
}

TEST(ImageStacking, MemoryCheckLowersTheWaveSize)
{
    // 10000 x 10000 frames are 600 MB; 3600 MB hold three frames of two buffers.
    const SMemoryCheck three = MemoryCheck(8, 20, 10000, 10000, 16000.0f, 3600.0f, 100.0, 40.0);
    EXPECT_EQ(three.iWaveSize, 3);
    EXPECT_TRUE(three.strLog.contains(QStringLiteral("Enough RAM for 3 images \r\n")));
    EXPECT_TRUE(three.strLog.contains(QStringLiteral("Reduced to 3 threads \r\n")));
    EXPECT_TRUE(three.strLog.contains(QStringLiteral("Free HD:      40.00 GB \r\n")));
    // Looks for a line feed that follows something other than a carriage return, so a single bare
    // line end in the log fails the test.
    EXPECT_FALSE(three.strLog.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    // Memory for no frame: one at a time; available memory counts as at least 1024 MB.
    const SMemoryCheck none = MemoryCheck(8, 20, 30000, 30000, 2000.0f, 10.0f, -1.0, -1.0);
    // A 30000 x 30000 buffer takes 5400 MB, so even the assumed 1024 MB hold no frame; the wave
    // size still does not fall to 0, which would load nothing.
    EXPECT_EQ(none.iWaveSize, 1);
    EXPECT_TRUE(none.strLog.contains(QStringLiteral("Reduced to 1 threads")));
    // Negative disk figures leave the disk line out of the log.
    EXPECT_FALSE(none.strLog.contains(QStringLiteral("Total HD")));
    const SMemoryCheck enough = MemoryCheck(8, 2, 100, 100, 16000.0f, 8000.0f, 1.0, 1.0);
    // Two buffers of a 100 x 100 frame need 0.12 MB, so the wave size of 8 passed in is kept
    // although the second argument is 2.
    EXPECT_EQ(enough.iWaveSize, 8);
    EXPECT_FALSE(enough.strLog.contains(QStringLiteral("Reduced")));
}

TEST(ImageStacking, ProposedNameAndFormatMemory)
{
    // Both slash styles end the folder part, and the extension is dropped. The number is the
    // frames added to the first one, so one frame gives plus_0 and 25 give plus_24.
    EXPECT_EQ(ProposedName(QStringLiteral("D:\\raw\\b1.tif"), 1, QStringLiteral("Masterbias")),
              QStringLiteral("b1_plus_0_Masterbias"));
    EXPECT_EQ(ProposedName(QStringLiteral("C:/astro/IMG_0001.CR2"), 25, KindSuffix(eSFK_LIGHT)),
              QStringLiteral("IMG_0001_plus_24_Masterlight"));
    EXPECT_EQ(ProposedName(QStringLiteral("frame"), 3, QStringLiteral("Masterdark")),
              QStringLiteral("frame_plus_2_Masterdark"));

    // The format memory is a file that outlasts a test, so it is removed first to see the default,
    // 2, and again at the end.
    QFile::remove(LastSaveFormatFilePath());
    EXPECT_EQ(FetchLastStackFormat(), 2);
    EXPECT_EQ(PreselectedSaveFilter(FetchLastStackFormat()), QStringLiteral("TIFF 16-Bit (*.tiff)"));
    struct Case {
        const char *path;
        int stored;
    };
    // The order of the cases matters: .tif comes straight after a stored 5, so its 0 shows that an
    // extension without a format overwrites the old value. TIF32 in capitals shows that case is
    // ignored.
    for (const Case c : {Case{"/x/m.tiff", 2}, Case{"/x/m.TIF32", 5}, Case{"/x/m.tif", 0}, Case{"", 0},
                         Case{"/x/m.gif", 0}, Case{"/x/m.png", 7}}) {
        StoreLastStackFormat(QString::fromUtf8(c.path));
        EXPECT_EQ(FetchLastStackFormat(), c.stored) << c.path;
    }
    // The result format key of the same file is a different memory.
    QSettings settings(LastSaveFormatFilePath(), QSettings::IniFormat);
    EXPECT_FALSE(settings.contains(QStringLiteral("lastSavedFormat")));
    settings.setValue(QStringLiteral("lastSavedStackFormat"), 42);
    // Writes the value out to the file before FetchLastStackFormat reads it; 42 matches no format
    // and comes back as -1, for which no filter is preselected.
    settings.sync();
    EXPECT_EQ(FetchLastStackFormat(), -1);
    EXPECT_TRUE(PreselectedSaveFilter(-1).isEmpty());
    QFile::remove(LastSaveFormatFilePath());
}

// Gives each test its own temporary folder, deleted with the fixture, and gathers what a run logs
// in m_log.
class ImageStackingRun : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    // Sorts the files before stacking, so the order in which a test lists them has no effect, and
    // empties m_log so that it holds the latest run alone.
    SStackResult run(const QStringList &files, int kind = eSFK_BIAS, int wave = 2)
    {
        SStackRun r;
        r.eKind = kind;
        r.files = SortedStackFiles(files);
        r.iWaveSize = wave;
        m_log.clear();
        return RunStack(r, [this](const QString &t) { m_log += t; }, {});
    }
    QTemporaryDir m_dir;
    QString m_log;
};

TEST_F(ImageStackingRun, MeanOfTheFramesOfTheFirstSizeBadInputSkipped)
{
    ASSERT_TRUE(writeTiff16(path("a1.tif"), 4, 3, 1000));
    ASSERT_TRUE(writeTiff16(path("a2.tif"), 4, 3, 2001));
    ASSERT_TRUE(writeTiff16(path("a3.tif"), 4, 3, 3000));
    ASSERT_TRUE(writeTiff16(path("a4.tif"), 3, 4, 60000)); // turned frame: another size
    // Opening for writing is enough to create the file. Its name sorts first, so it also shows
    // that an unreadable file sets neither the frame size nor the first path.
    QFile(path("a0.tif")).open(QIODevice::WriteOnly);     // empty, unreadable
    {
        QFile bad(path("a5.tif"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The length is given because the text holds a zero byte; without it the write would end
        // after "II*". The 11 bytes are a TIFF signature followed by nonsense.
        bad.write("II*\0garbage", 11);
    }
    ASSERT_TRUE(writeTiff16(path("a6.tif"), 4, 3, 9000));
    QFile full(path("a6.tif"));
    ASSERT_TRUE(full.open(QIODevice::ReadWrite));
    // The header may still be readable but pixel data are gone. Were the frame counted, red would
    // be (1000 + 2001 + 3000 + 9000) / 4 = 3750 and not 2000.
    full.resize(full.size() / 3); // truncated
    full.close();
    const SStackResult r = run({path("a3.tif"), path("a0.tif"), path("a4.tif"), path("a1.tif"), path("a5.tif"),
                                path("a2.tif"), path("a6.tif"), path("missing.tif")});
    ASSERT_TRUE(r.errors.isEmpty());
    ASSERT_EQ(r.iCount, 3);
    // The first path is that of the first frame added, a1, not of a0, which heads the sorted list.
    EXPECT_EQ(r.strFirstPath, path("a1.tif"));
    EXPECT_EQ(QSize(r.iWidth, r.iHeight), QSize(4, 3));
    ASSERT_TRUE(r.pMean16 && r.pMeanFloat);
    EXPECT_EQ(r.pMean16[0], 2000); // (1000 + 2001 + 3000) / 3, truncated
    // Green was halved when written: 500, 1000 and 1500, whose mean is 1000.
    EXPECT_EQ(r.pMean16[1], 1000);
    // Index 11 is pixel 3 of the first row in the result, which is the top row, y = 2 in the file:
    // 3 * 1000 + 2 * 300 = 3600.
    EXPECT_EQ(r.pMean16[3 * 3 + 2], 3600); // blue of pixel (3, top row): FreeImage rows run bottom up
    // The float mean is scaled to 0..1 and keeps the fraction that the 16-bit mean cuts off.
    EXPECT_FLOAT_EQ(r.pMeanFloat[0], 6001.0f / 65535.0f / 3.0f);
    EXPECT_TRUE(m_log.contains(QStringLiteral("Add to Stack: ")));

    const QString report = TimingReport(r.timers, 1234.0);
    // The count is asserted before entries 5 and 8 are read by index.
    ASSERT_EQ(r.timers.size(), 14);
    EXPECT_EQ(r.timers[8].first, QStringLiteral("180° Rotation"));
    EXPECT_EQ(r.timers[5].second, 0.0) << "no calibration inside the run";
    EXPECT_TRUE(report.endsWith(QStringLiteral("-\n     1.234 sec - Full Stacking Time\n")));
    // One line for each of the 14 timers and three more, ending with the total, where 1234 ms is
    // printed as 1.234 sec.
    EXPECT_EQ(report.count(QLatin1Char('\n')), 14 + 3);
    EXPECT_FALSE(report.contains(QLatin1Char('\r')));
}

TEST_F(ImageStackingRun, OneFrameIsItsOwnMeanAndNothingReadableGivesNoMean)
{
    ASSERT_TRUE(writeTiff16(path("b1.tif"), 1, 1, 4242));
    const SStackResult one = run({path("b1.tif")});
    ASSERT_EQ(one.iCount, 1);
    ASSERT_TRUE(one.pMean16);
    EXPECT_EQ(one.pMean16[0], 4242);
    EXPECT_EQ(one.pMean16[1], 2121);
    EXPECT_FLOAT_EQ(one.pMeanFloat[0], 4242.0f / 65535.0f);
    EXPECT_EQ(ProposedName(one.strFirstPath, one.iCount, KindSuffix(eSFK_BIAS)),
              QStringLiteral("b1_plus_0_Masterbias"));

    // With no frame added there is no divisor for a mean, so the pointer stays null instead of
    // leading to a black picture; callers must test it or iCount.
    const SStackResult none = run({path("nothing.tif")});
    EXPECT_EQ(none.iCount, 0);
    EXPECT_FALSE(none.pMean16);
    const SStackResult empty = run({});
    EXPECT_EQ(empty.iCount, 0);
    EXPECT_FALSE(empty.pMean16);
}

TEST_F(ImageStackingRun, LightFramesAreMatchedTurnedAndAlignedBeforeTheyAreAdded)
{
    // Settings and luminance weights are global, so they are set here rather than taken from
    // whichever test ran before.
    MP_resetSettings(4, 1920, 1080);
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    ASSERT_TRUE(writeTiff16(path("l1.tif"), 48, 32, 20000));
    ASSERT_TRUE(writeTiff16(path("l2.tif"), 48, 32, 20000, true));
    ASSERT_TRUE(writeTiff16(path("l3.tif"), 48, 32, 20000));
    const SStackResult r = run({path("l1.tif"), path("l2.tif"), path("l3.tif")}, eSFK_LIGHT, 3);
    ASSERT_EQ(r.iCount, 3);
    EXPECT_TRUE(m_log.contains(QStringLiteral("l2.tif: 180 Congruence: "))) << m_log.toStdString();
    // The text " - flipped" does not occur inside " - not flipped", so the two counts are
    // independent. Three frames give two decisions, since the first is the reference.
    EXPECT_EQ(m_log.count(QStringLiteral(" - flipped")), 1) << m_log.toStdString();
    EXPECT_EQ(m_log.count(QStringLiteral(" - not flipped")), 1);
    ASSERT_TRUE(r.pMean16);
    // The turned frame was turned back: the mean keeps the gradient's direction.
    EXPECT_LT(r.pMean16[2], r.pMean16[(47) * 3 + 2]);
}

TEST(LightFrames, MatchedFrameWithinToleranceKeepsItsValues)
{
    MP_resetSettings(4, 1920, 1080);
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f); // as the run sets them
    // Even pictures: the quarter-size copy has exactly the mean of the frame.
    const int w = 64, h = 48;
    std::vector<std::uint16_t> reference(size_t(w * h * 3), 20000);
    auto frame = reference;
    SStackReference ref;
    QString log;
    const auto logger = [&log](const QString &t) { log += t; };
    // With `true` the frame becomes the reference kept in `ref`, so this call must come before
    // those that pass false. The log shows the name without its Windows folder.
    MatchLightFrameLuminance(ref, reference.data(), w, h, QStringLiteral("C:\\x\\ref.cr2"), true, logger);
    EXPECT_TRUE(log.startsWith(QStringLiteral("ref.cr2 - ")));
    EXPECT_TRUE(log.endsWith(QStringLiteral(" ms \r\n")));
    log.clear();
    // 0.5 is the neutral brightness: the frame already matches the reference and its values stay
    // exactly as they were.
    EXPECT_FLOAT_EQ(MatchLightFrameLuminance(ref, frame.data(), w, h, QStringLiteral("same"), false, logger), 0.5f);
    EXPECT_EQ(frame, reference);
    EXPECT_TRUE(log.contains(QStringLiteral("(changed)")));

    // A darker copy is brightened toward the reference.
    std::vector<std::uint16_t> dark(size_t(w * h * 3), 6000);
    const float b = MatchLightFrameLuminance(ref, dark.data(), w, h, QStringLiteral("dark"), false, logger);
    EXPECT_GT(b, 0.5f) << log.toStdString();
    // The dark frame needs a gain of about 3.3; the result may miss 20000 by 400, which is 2
    // percent.
    EXPECT_NEAR(dark[0], 20000, 400);
}

TEST(LightFrames, AFrameTurnedByAHalfTurnIsTurnedBack)
{
    MP_resetSettings(4, 1920, 1080);
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    const int w = 64, h = 48;
    const auto original = motif(w, h, 2000);
    auto reference = original;
    SStackReference ref;
    QString log;
    const auto logger = [&log](const QString &t) { log += t; };
    SAlignParameters align;
    // The reference itself is not turned, hence false. The call fills ref.pNormalisedMTB, with
    // which later frames are compared.
    EXPECT_FALSE(RegisterLightFrame(ref, reference.data(), w, h, QStringLiteral("ref"), true, nullptr, align, logger));
    ASSERT_TRUE(ref.pNormalisedMTB);

    auto turned = original;
    // Swapping pixel i with n - 1 - i is a half turn. The loop ends at n / 2 = 1536, since going
    // on would swap each pair back.
    for (size_t i = 0, n = size_t(w * h); i < n / 2; ++i)
        for (int c = 0; c < 3; ++c)
            std::swap(turned[i * 3 + c], turned[(n - 1 - i) * 3 + c]);
    EXPECT_TRUE(RegisterLightFrame(ref, turned.data(), w, h, QStringLiteral("turned"), false, nullptr, align, logger));
    EXPECT_TRUE(log.contains(QStringLiteral(" - flipped")));
    // Equality in every value shows that the alignment did not shift the picture either.
    EXPECT_EQ(turned, original);

    log.clear();
    auto same = original;
    EXPECT_FALSE(RegisterLightFrame(ref, same.data(), w, h, QStringLiteral("same"), false, nullptr, align, logger));
    EXPECT_TRUE(log.contains(QStringLiteral(" - not flipped")));

    // A picture that looks the same after a half turn has equal shares: not turned.
    std::vector<std::uint16_t> flat(size_t(w * h * 3), 30000);
    SStackReference flatRef;
    auto flatRefFrame = flat;
    RegisterLightFrame(flatRef, flatRefFrame.data(), w, h, QStringLiteral("r"), true, nullptr, align, logger);
    // The log still holds " - not flipped" from the earlier frame, which would satisfy the check
    // below without this clear.
    log.clear();
    EXPECT_FALSE(RegisterLightFrame(flatRef, flat.data(), w, h, QStringLiteral("f"), false, nullptr, align, logger));
    EXPECT_TRUE(log.contains(QStringLiteral(" - not flipped")));
}

} // namespace image_stacking_test
} // namespace
