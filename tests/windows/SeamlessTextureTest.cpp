/*
 * Checks the passes that make a picture tileable, first on raw 16-bit buffers and then through
 * MakeSeamlessTexture with real files. The match functions change their first buffer in place, and
 * those that take a second one use it as working space. The file tests run in a temporary folder
 * that is also the current directory, since the loader searches there for the program's own
 * textures. Texture slots are global engine state, so the fixture sets them up before each of its
 * tests and frees them afterwards.
 */
#include "windows/textures/CSeamlessTexture.h"

#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "windows/textures/CUserTextures.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace SeamlessTexture;

namespace {
namespace seamless_texture_test {

constexpr size_t kValues = size_t(kSide) * kSide * 3;

std::vector<std::uint16_t> noise(unsigned seed)
{
    // A fixed seed makes std::mt19937 give the same sequence on every platform, so a failure can
    // be repeated.
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> v(kValues);
    for (auto &x : v)
        x = std::uint16_t(rng() & 0xffff);
    return v;
}

// Index of channel c of pixel (x, y) in interleaved rows. With a side of 1024, at(1, 2, 1) is (2 *
// 1024 + 1) * 3 + 1 = 6148.
size_t at(int x, int y, int c = 0) { return (size_t(y) * kSide + size_t(x)) * 3 + size_t(c); }

TEST(SeamlessTextureTest, SymmetryWeightsAndShifts)
{
    // Weights are parts of 16384. At the edge a pixel counts half (8192), in the middle fully, and
    // k and 1024 - k weigh the same, as 1 and 1023 show.
    const std::pair<int, int> weights[] = {{0, 8192}, {1, 8554}, {511, 16375}, {512, 16384}, {1023, 8554}};
    for (const auto &[k, w] : weights)
        EXPECT_EQ(SymmetryWeight(k), w) << k;

    const auto a = noise(1);
    std::vector<std::uint16_t> b(kValues), c(kValues);
    Shift(a.data(), b.data(), true, true);
    EXPECT_EQ(b[at(0, 0, 1)], a[at(512, 512, 1)]);
    // Shifting by half the side wraps around: 600 + 512 - 1024 = 88 and 3 + 512 = 515. Two such
    // shifts add up to a full side, which is why the second one restores the input.
    EXPECT_EQ(b[at(600, 3)], a[at(88, 515)]);
    Shift(b.data(), c.data(), true, true);
    EXPECT_EQ(c, a);
    // The first flag shifts vertically and the second horizontally.
    Shift(a.data(), b.data(), true, false);
    EXPECT_EQ(b[at(7, 0)], a[at(7, 512)]);
    Shift(a.data(), b.data(), false, true);
    EXPECT_EQ(b[at(0, 7)], a[at(512, 7)]);
}

TEST(SeamlessTextureTest, SymmetryAndRadial)
{
    const auto original = noise(2);
    auto a = original;
    std::vector<std::uint16_t> b(kValues);
    MatchSymmetry(a.data(), b.data());
    // b holds the row pass: column 0 the mean of the outer columns, column 512 unchanged.
    for (int y : {0, 333, 1023})
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(b[at(0, y, c)], (original[at(0, y, c)] + original[at(1023, y, c)]) / 2);
            EXPECT_EQ(b[at(512, y, c)], original[at(512, y, c)]);
        }
    // Across the wrap the texture continues: its outer columns and rows mix
    // both edges nearly half and half.
    for (int k : {0, 100, 777})
        for (int c = 0; c < 3; ++c) {
            // The weights of the two outer columns, 8192 and 8554 of 16384, are about 0.022 apart,
            // so the mixed edges stay within the tolerance of 0.05 even for noise.
            EXPECT_NEAR(a[at(0, k, c)], a[at(1023, k, c)], 0.05 * 65535);
            EXPECT_NEAR(a[at(k, 0, c)], a[at(k, 1023, c)], 0.05 * 65535);
        }

    a = original;
    MatchRadial(a.data(), b.data());
    // The centre keeps the original and the corners take the picture shifted by half a side, so
    // the old middle meets itself across the wrap: (1023 + 512) mod 1024 = 511.
    EXPECT_EQ(a[at(512, 512, 2)], original[at(512, 512, 2)]);
    EXPECT_EQ(a[at(0, 0)], original[at(512, 512)]);
    EXPECT_EQ(a[at(1023, 1023, 1)], original[at(511, 511, 1)]);
    EXPECT_EQ(a[at(1023, 0)], original[at(511, 512)]);
}

TEST(SeamlessTextureTest, StencilListFollowsTheSeams)
{
    float x[200], y[200], r[200];
    // The counts are even because the entries alternate between the two seams: radius 0.1 gives 7
    // on each, radius 0.03 gives 25. The arrays of 200 leave room for the longest list here.
    const std::pair<float, int> sizes[] = {{0.03f, 50}, {0.05f, 30}, {0.06f, 24}, {0.1f, 14}};
    for (const auto &[radius, entries] : sizes) {
        SCOPED_TRACE(radius);
        ASSERT_EQ(BuildStencilList(radius, x, y, r), entries);
        for (int j = 0; j < entries; ++j) {
            // Even entries lie on the vertical seam, odd ones on the horizontal.
            const float across = j % 2 == 0 ? x[j] : y[j];
            const float along = j % 2 == 0 ? y[j] : x[j];
            EXPECT_LE(std::fabs(across - 0.5f), 0.15f * radius + 1e-6f);
            EXPECT_GE(along, 0.8f * radius - 1e-6f);
            EXPECT_LE(along, 1.0f - 0.8f * radius + 1e-6f);
            EXPECT_EQ(r[j], radius);
        }
    }
    EXPECT_EQ(BuildStencilList(0.0f, x, y, r), 0);
    // NaN fails every ordered comparison, so a check for radius <= 0 alone would let it through.
    EXPECT_EQ(BuildStencilList(NAN, x, y, r), 0);
}

class SeamlessMakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        // The trailing slash matters, because folder names are appended to this path directly.
        user = m_Dir.filePath("user/");
        QDir().mkpath(user);
        previousCurrent = QDir::currentPath();
        QDir::setCurrent(m_Dir.path()); // the program folder of the loader's search
        MP_UI_InitTextureSlots();
        picture = m_Dir.filePath("p.tif");
        // The picture is neither square nor of texture size, so making a texture has to resample
        // it. Blue is constant and therefore has a known value at any pixel of the result.
        FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 64, 48);
        for (unsigned y = 0; y < 48; ++y) {
            auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
            for (unsigned x = 0; x < 64; ++x)
                line[x] = FIRGB16{WORD(40000 + x), WORD(20000 + y), WORD(1000)};
        }
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(picture).constData(), TIFF_NONE));
        FreeImage_Unload(b);
    }
    void TearDown() override
    {
        MP_UI_FreeTextureSlots();
        // The current directory is restored before m_Dir is destroyed, since Windows does not
        // delete a folder that is some process's current directory.
        QDir::setCurrent(previousCurrent);
    }
    QTemporaryDir m_Dir;
    QString user, picture, previousCurrent;
};

TEST_F(SeamlessMakeTest, MadeStoredAndLoaded)
{
    // 799 lies just below the slot used here, 800. The three failures have their own codes, and
    // none of them may leave a slot file behind.
    EXPECT_EQ(MakeSeamlessTexture(user, picture, 799, {}), -10);
    EXPECT_EQ(MakeSeamlessTexture(user, QString(), 800, {}), -8);
    EXPECT_EQ(MakeSeamlessTexture(user, m_Dir.filePath("none.tif"), 800, {}), -1);
    EXPECT_FALSE(UserTextures::textureSlotFileExists(user, 800));

    SChoice choice;
    choice.method = eRadial;
    ASSERT_EQ(MakeSeamlessTexture(user, picture, 800, choice), 0);
    EXPECT_EQ(QFileInfo(UserTextures::SlotFilePath(user, 800)).size(), UserTextures::kFileBytes);
    const unsigned char *slot = MP_UI_GetTextureSlotBuffer(800);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(800), 3);
    EXPECT_EQ(slot[2], 1000 >> 8); // blue stays 1000 everywhere
    EXPECT_EQ(QDir(user + "textures").entryList(QDir::Files).size(), 1); // no temporary left
}

TEST_F(SeamlessMakeTest, FailedWriteKeepsTheSlotAndSaysSo)
{
    // The slot shows a texture from the program's folder; the user's file
    // cannot be written because a folder stands in its place.
    QDir().mkpath(m_Dir.filePath("textures"));
    QFile program(m_Dir.filePath("textures/sp_000.dat"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QByteArray(600, char(0x77)));
    program.close();
    // The load has to come before the folder is created at the user's path, so that the slot
    // already shows 0x77 when the write fails.
    UserTextures::loadUserTextureSlot(user, 800);
    ASSERT_EQ(MP_UI_GetTextureSlotBuffer(800)[0], 0x77);
    QDir().mkpath(UserTextures::SlotFilePath(user, 800));
    EXPECT_EQ(MakeSeamlessTexture(user, picture, 800, {}), UserTextures::kWriteFailed);
    // The picture's channels have the high bytes 156, 78 and 3, so 0x77 (119) shows that the new
    // texture did not reach the slot.
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(800)[0], 0x77);
}

TEST_F(SeamlessMakeTest, BrightnessPassesWrapAndRestoreThePanoramaMode)
{
    // The mode starts at 0 so that a wrap mode left switched on by the passes would show below.
    MP_UI_SetPanoramaMode(0);
    auto a = noise(3);
    const auto before = a;
    MatchBrightness(a.data());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_NE(a, before);
}

} // namespace seamless_texture_test
} // namespace

namespace {
namespace seamless_texture_test {

// The seams of a picture whose halves differ are covered by patches found
// elsewhere in it; the texture's middle, far from every seam spot, stays.
TEST(SeamlessTextureTest, StencilCopyPatchesTheSeams)
{
    std::vector<std::uint16_t> a(kValues), b(kValues);
    std::mt19937 rng(9);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c)
                a[at(x, y, c)] = std::uint16_t((x < 512 ? 10000 : 50000) + (rng() & 0x3ff));
    const auto original = a;
    MatchStencilCopy(a.data(), b.data(), 0.1f);
    // Both sample points are at least 256 pixels from the nearest edge, while a patch of radius
    // 0.1 reaches about 102 pixels plus a small offset across the seam.
    EXPECT_EQ(a[at(256, 256)], original[at(256, 256)]);
    EXPECT_EQ(a[at(768, 700, 2)], original[at(768, 700, 2)]);
    int changedAtSeams = 0;
    // Samples 17 rows, from 100 to 900. One changed row is enough, since the patches need not
    // cover any particular row.
    for (int y = 100; y < 924; y += 50)
        changedAtSeams += a[at(0, y)] != original[at(0, y)] || a[at(1023, y)] != original[at(1023, y)] ? 1 : 0;
    EXPECT_GT(changedAtSeams, 0);
}

} // namespace seamless_texture_test
} // namespace
