// Exposure memory, sizes and the pixmap makers with their shared scratch array.
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "engine/settings/MP_limits.h"
#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <QtConcurrent/QtConcurrent>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace {
namespace exposuretest {

// An exposure of w x h filled with one colour, its preview with another.
std::unique_ptr<CExposure> solidExposure(int w, int h, int pw, int ph, unsigned short full, unsigned short preview)
{
    // The sizes must be in place before Allocate, which fails without them. Full image and preview
    // take separate colours so that a test can tell from a pixmap's grey which of the two it was
    // made from.
    auto e = std::make_unique<CExposure>();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, full);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(pw) * ph * 3, preview);
    return e;
}

// Samples the centre pixel, and only its red channel, which is enough for grey pictures. The
// result is the 8-bit value, so a 16-bit source of 0x4000 reads as 0x40.
unsigned greyOf(const QPixmap &pixmap) { return qRed(pixmap.toImage().pixel(pixmap.width() / 2, pixmap.height() / 2)); }

class Exposure : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        getApplicationSettings()->m_bPreviewMode = true;
        // The scratch array lives as long as some exposure does, so one left over from another
        // test would falsify the byte counts checked here.
        ASSERT_EQ(IExposure::InstanceCount(), 0);
    }
};

TEST(ExposureNames, FileNameFromPathTakesTheShorterTail)
{
    // The name is the shorter of the tails after the last slash and after the last backslash. For
    // "/x\y/z.png" these are "z.png" and "y/z.png", so the first wins; a path ending in a
    // separator gives an empty name.
    const struct {
        const char *path, *name;
    } cases[] = {{"C:\\Bilder\\a.jpg", "a.jpg"},   {"/home/u/Bilder/b c.tif", "b c.tif"},
                 {"/x\\y/z.png", "z.png"},         {"C:\\dir/with\\mixed.jpg", "mixed.jpg"},
                 {"plain.jpg", "plain.jpg"},       {"/dir/", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(FileNameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST(ExposureNames, FitSizeKeepingAspect)
{
    // A box of 200 x 100 for a 6000 x 4000 source is limited by its height, giving 100 * 1.5 = 150
    // wide; 100 x 200 is limited by its width, and 66.67 is cut to 66. A box with one side missing
    // or larger than the source yields the source size but still counts as requested.
    const struct {
        int w, h, sw, sh, ew, eh;
        bool requested;
    } cases[] = {
        {200, 100, 6000, 4000, 150, 100, true},  {100, 200, 6000, 4000, 100, 66, true},
        {0, 300, 6000, 4000, 6000, 4000, true},  {0, 0, 6000, 4000, 6000, 4000, false},
        {7000, 100, 6000, 4000, 6000, 4000, true}, {-1, -1, 300, 200, 300, 200, false},
    };
    for (const auto &c : cases) {
        // The function overwrites both arguments with the fitted size, so it works on copies.
        int w = c.w, h = c.h;
        EXPECT_EQ(FitSizeKeepingAspect(w, h, c.sw, c.sh), c.requested);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
}

TEST_F(Exposure, ScratchArrayLivesWithTheLastExposureAndGrows)
{
    auto first = solidExposure(100, 80, 50, 40, 0, 0);
    // The second exposure is larger, yet Allocate leaves the existing array at 32000 bytes; it
    // grows only when a rendering needs more room.
    auto second = solidExposure(300, 200, 150, 100, 0, 0);
    EXPECT_EQ(IExposure::ScratchBytes(), 100u * 80u * 4u) << "made by the first Allocate";
    // Removing the exposure that created the array must not free it while another one is alive.
    first.reset();
    EXPECT_EQ(IExposure::ScratchBytes(), 100u * 80u * 4u);
    // A picture larger than the array makes it grow instead of overflowing it
    // (the weight map renders through it; colour pictures have their own).
    getApplicationSettings()->m_bPreviewMode = false;
    // With preview mode off and no size given, the weight map is rendered at the full 300 x 200,
    // which needs 240000 bytes.
    const QPixmap big = second->GetWeightmapPixmap(-1, -1);
    EXPECT_EQ(big.size(), QSize(300, 200));
    EXPECT_GE(IExposure::ScratchBytes(), 300u * 200u * 4u);
    second.reset();
    EXPECT_EQ(IExposure::ScratchBytes(), 0u);
    // After the array was freed with the last exposure, the next Allocate makes a new one to its
    // own size, with nothing kept from the larger one.
    auto third = solidExposure(64, 48, 32, 24, 0, 0);
    EXPECT_EQ(IExposure::ScratchBytes(), 64u * 48u * 4u);
    EXPECT_EQ(IExposure::InstanceCount(), 1);
}

TEST_F(Exposure, GetPixmapSizesSourcesAndBorderColour)
{
    // Full 1500 x 1000 of grey 0x40, preview 750 x 500 of grey 0xC0.
    auto e = solidExposure(1500, 1000, 750, 500, 0x4000, 0xC000);
    getApplicationSettings()->m_bPreviewMode = false;

    // The value 1 matches neither grey of this exposure, so any change shows that GetPixmap stored
    // a border colour.
    g_PreviewBorderColor[0] = g_PreviewBorderColor[1] = g_PreviewBorderColor[2] = 1;
    const QPixmap small = e->GetPixmap(200, 100);
    EXPECT_EQ(small.size(), QSize(150, 100));
    EXPECT_EQ(greyOf(small), 0xC0u) << "small pictures come from the preview";
    EXPECT_EQ(g_PreviewBorderColor[0], 1) << "a requested size leaves the border colour";

    // A width of 1200 exceeds the 750 of the preview, so the full image has to serve; 1200 / 1.5
    // gives the height of 800.
    const QPixmap large = e->GetPixmap(1200, 900);
    EXPECT_EQ(large.size(), QSize(1200, 800));
    EXPECT_EQ(greyOf(large), 0x40u);

    const QPixmap whole = e->GetPixmap(-1, -1);
    EXPECT_EQ(whole.size(), QSize(1500, 1000));
    EXPECT_EQ(g_PreviewBorderColor[0], 0x40);

    // The height of 100 alone would shrink the picture, but one side beyond the source is enough
    // to get the source size.
    EXPECT_EQ(e->GetPixmap(3000, 100).size(), QSize(1500, 1000)) << "never an enlargement";

    // In preview mode a call without a size takes the preview as its source, and the border colour
    // follows it to 0xC0.
    getApplicationSettings()->m_bPreviewMode = true;
    const QPixmap working = e->GetPixmap();
    EXPECT_EQ(working.size(), QSize(750, 500));
    EXPECT_EQ(g_PreviewBorderColor[0], 0xC0);
}

TEST_F(Exposure, WeightmapAndHistogramPixmaps)
{
    auto e = solidExposure(600, 400, 300, 200, 0x8000, 0x8000);
    // Only the preview's weight plane is filled, which is the one used in the preview mode set by
    // SetUp. Its 0x6000 appears as 0x60 in the pixmap.
    std::fill(e->m_pPreviewWeightPlane, e->m_pPreviewWeightPlane + 300 * 200, 0x6000);
    const QPixmap weights = e->GetWeightmapPixmap(150, 100);
    EXPECT_EQ(weights.size(), QSize(150, 100));
    EXPECT_EQ(greyOf(weights), 0x60u);

    g_PreviewBorderColor[0] = 1;
    // The width is cut from 1000 to the preview's 300 while the height of 120 fits and stays.
    // Unlike GetPixmap, this call sets the border colour although a size was requested.
    const QPixmap histogram = e->GetHistogramPixmap(1000, 120, true, true, true, true, false);
    EXPECT_EQ(histogram.size(), QSize(300, 120)) << "clamped to the source size";
    EXPECT_EQ(g_PreviewBorderColor[0], 46);
}

TEST_F(Exposure, SignedMapsSurviveANewAllocation)
{
    auto e = solidExposure(20, 10, 10, 5, 0, 0);
    EXPECT_TRUE(e->m_bSignedMapsReady);
    EXPECT_EQ(e->m_pSignedWeightMap[3], 0);
    // Non-zero marks in both signed maps reveal whether the second Allocate clears or replaces
    // their contents.
    e->m_pSignedWeightMap[3] = -500;
    e->m_pPreviewSignedWeightMap[4] = 250;
    ASSERT_TRUE(e->Allocate());
    EXPECT_EQ(e->m_pSignedWeightMap[3], -500);
    EXPECT_EQ(e->m_pPreviewSignedWeightMap[4], 250);
    EXPECT_EQ(e->m_pWeightPlane[3], 0);

    CExposure unsized;
    EXPECT_FALSE(unsized.Allocate()) << "no sizes, no arrays";
}

TEST_F(Exposure, PixmapsFromSeveralThreadsDoNotOverwriteEachOther)
{
    // Each worker renders its own grey; with a shared, unguarded array the
    // greys would mix. The GUI thread serves the conversions meanwhile.
    std::vector<std::unique_ptr<CExposure>> exposures;
    // Every exposure has its own size and grey, up to 264 x 198 and 0xC000 for the last. Preview
    // and full image are alike, so a wrong grey can only come from another worker's picture.
    for (int i = 0; i < 6; ++i)
        exposures.push_back(solidExposure(64 + 40 * i, 48 + 30 * i, 64 + 40 * i, 48 + 30 * i,
                                          static_cast<unsigned short>((i + 1) * 0x2000),
                                          static_cast<unsigned short>((i + 1) * 0x2000)));
    getApplicationSettings()->m_bPreviewMode = false;
    std::atomic<int> done{0};
    // Sized before the workers start, so each one appends to its own inner vector and no lock is
    // needed.
    std::vector<std::vector<QPixmap>> results(6);
    std::vector<QFuture<void>> futures;
    for (int i = 0; i < 6; ++i)
        futures.push_back(QtConcurrent::run([&, i]() {
            for (int k = 0; k < 10; ++k)
                results[i].push_back(exposures[i]->GetPixmap(-1, -1));
            ++done;
        }));
    // The GUI thread has to keep handling events here, since blocking it would leave the workers
    // waiting for their conversions.
    while (done.load() < 6)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The counter rises just before a task returns, so this wait makes sure that no worker still
    // uses the captured locals.
    for (auto &f : futures)
        f.waitForFinished();
    // Pixmaps are read back on the GUI thread only.
    int wrong = 0;
    // The expected grey is the high byte of the 16-bit fill: worker 2 must deliver pictures 144
    // wide with grey 0x60.
    for (int i = 0; i < 6; ++i)
        for (const QPixmap &p : results[i])
            if (p.width() != 64 + 40 * i || greyOf(p) != unsigned((i + 1) * 0x20))
                ++wrong;
    EXPECT_EQ(wrong, 0);
}

} // namespace exposuretest
} // namespace
