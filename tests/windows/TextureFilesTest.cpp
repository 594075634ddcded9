#include "windows/textures/CTextureFiles.h"

#include "engine/MP_buffers.h"

#include <FreeImage.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace TextureFiles;

namespace {
namespace texture_files_test {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A ".dat" whose every 16-bit value is `value`.
QByteArray datOf(qint64 values, quint16 value)
{
    QByteArray b(values * 2, 0);
    for (qint64 i = 0; i < values; ++i) {
        b[2 * i] = char(value & 0xff);
        b[2 * i + 1] = char(value >> 8);
    }
    return b;
}

// A 16-bit RGB TIFF, pixel (x, y) = (fill(x, y), fill(x, y) + 1, fill(x, y) + 2).
template <class F>
void writeTiff(const QString &path, int w, int h, F fill)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    ASSERT_NE(b, nullptr);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const unsigned v = fill(x, y);
            line[x].red = WORD(v);
            line[x].green = WORD(v + 1);
            line[x].blue = WORD(v + 2);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(b);
}

class TextureFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        folders.userFolder = m_Dir.filePath("user/");
        folders.programFolder = m_Dir.filePath("program");
        QDir().mkpath(folders.userFolder);
        QDir().mkpath(folders.programFolder);
        MP_UI_InitTextureSlots();
    }
    void TearDown() override { MP_UI_FreeTextureSlots(); }
    QString addons(const QString &name) const { return folders.userFolder + "Addons/textures/" + name; }
    QString user(const QString &name) const { return folders.userFolder + "textures/" + name; }
    QString program(const QString &name) const { return folders.programFolder + "/textures/" + name; }

    QTemporaryDir m_Dir;
    STextureFolders folders;
};

TEST_F(TextureFilesTest, SetHoldsItsTable)
{
    const auto &set = SystemTextureSet();
    ASSERT_EQ(set.size(), 565u);
    std::map<QString, int> perGroup;
    QSet<QString> names;
    for (const STextureEntry &e : set) {
        ++perGroup[QLatin1String(e.group)];
        names.insert(e.fileName);
        EXPECT_TRUE(e.slot >= 1 && e.slot <= 979 && (e.slot < 800 || e.slot > 863)) << e.slot;
        EXPECT_TRUE(e.fileName.startsWith(QLatin1String(e.group) + "_")) << e.fileName.toStdString();
    }
    EXPECT_EQ(names.size(), 565);
    EXPECT_EQ(perGroup, (std::map<QString, int>{{"2d", 140}, {"cd0", 42}, {"cd2", 18}, {"an", 215}, {"nat", 10}, {"li", 140}}));
    struct SRow { int index; const char *name; int slot, w, h, format; bool eight; };
    // First, last and the odd ones out (one-digit numbers, the underscore, the puzzles' sizes).
    const SRow rows[] = {
        {0, "2d_structure.dat", 2, 993, 993, 0, false}, {2, "2d_Fabric01.dat", 4, 512, 512, 0, true},
        {30, "2d_puzzle1.dat", 33, 1024, 768, 0, true}, {31, "2d_puzzle2.dat", 34, 768, 1024, 0, true},
        {42, "2d_bubble6.dat", 45, 128, 128, 0, false}, {139, "2d_harmonic30.dat", 979, 50, 50, 1, false},
        {181, "cd0_motiv_10.dat", 429, 1024, 768, 1, true}, {415, "nat_snow.dat", 32, 576, 640, 1, false},
        {564, "li_laser12.dat", 941, 1000, 1000, 1, true},
    };
    for (const SRow &r : rows) {
        SCOPED_TRACE(r.name);
        const STextureEntry &e = set[size_t(r.index)];
        EXPECT_EQ(e.fileName, QLatin1String(r.name));
        EXPECT_EQ(e.slot, r.slot);
        EXPECT_EQ(e.width, r.w);
        EXPECT_EQ(e.height, r.h);
        EXPECT_EQ(e.format, r.format);
        EXPECT_EQ(e.reduceTo8Bit, r.eight);
    }
}

// The set the build generates beside the programs: one small compressed
// picture per table row, all of them readable.
TEST_F(TextureFilesTest, GeneratedSetCoversTheTable)
{
    const QString folder = QStringLiteral(VERDANE_PROGRAM_BIN) + "/textures/";
    qint64 bytes = 0;
    for (const STextureEntry &e : SystemTextureSet()) {
        const QString path = folder + e.fileName.chopped(4) + ".tif";
        FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr) << path.toStdString();
        EXPECT_LE(FreeImage_GetWidth(b), 256u);
        EXPECT_LE(FreeImage_GetHeight(b), 256u);
        // The picture keeps the slot's aspect (within a pixel).
        EXPECT_NEAR(double(FreeImage_GetWidth(b)) / FreeImage_GetHeight(b), double(e.width) / e.height, 0.05);
        FreeImage_Unload(b);
        bytes += QFileInfo(path).size();
    }
    EXPECT_LT(bytes, 60ll * 1024 * 1024);
}

TEST_F(TextureFilesTest, FolderSearchOrder)
{
    struct SCase { const char *what; QStringList present; QString expected; };
    const QString n = "2d_cubes";
    const std::vector<SCase> cases = {
        {"add-on .dat beats user .tif", {addons(n + ".dat"), user(n + ".tif")}, addons(n + ".dat")},
        {".tif beats .dat in one folder", {user(n + ".dat"), user(n + ".tif")}, user(n + ".tif")},
        {".jpg beats .dat", {program(n + ".dat"), program(n + ".jpg")}, program(n + ".jpg")},
        {"user beats program", {user(n + ".jpg"), program(n + ".tif")}, user(n + ".jpg")},
        {"nothing", {}, QString()},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folders.userFolder).removeRecursively();
        QDir(folders.programFolder).removeRecursively();
        for (const QString &p : c.present)
            writeBytes(p, "x");
        EXPECT_EQ(ChooseTextureFile(folders, n + ".dat"), c.expected);
    }
    // Names are used exactly as written.
    writeBytes(user("2d_fabric01.dat"), "x");
    EXPECT_TRUE(ChooseTextureFile(folders, "2d_Fabric01.dat").isEmpty());
}

TEST_F(TextureFilesTest, SlotLoading)
{
    // Not requested: the disk is not even looked at.
    writeBytes(user("a.dat"), datOf(4 * 4 * 3, 0x1234));
    LoadTextureFile(folders, "a.dat", 5, 4, 4, 0, false);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(5), nullptr);

    MP_UI_SetTextureSlotRequested(5, 1);
    LoadTextureFile(folders, "a.dat", 5, 4, 4, 0, false);
    ASSERT_NE(MP_UI_GetTextureSlotBuffer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(5), 6);
    EXPECT_EQ(reinterpret_cast<const quint16 *>(MP_UI_GetTextureSlotBuffer(5))[47], 0x1234);

    // Reduced to 8 bits: the high bytes, format code kept.
    MP_UI_SetTextureSlotRequested(6, 1);
    LoadTextureFile(folders, "a.dat", 6, 4, 4, 2, true);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(6), 3);
    EXPECT_EQ(MP_UI_GetTextureSlotFormat(6), 2);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(6)[47], 0x12);

    // A picture is stretched to the slot's size.
    writeTiff(program("p.tif"), 2, 2, [](int x, int) { return x == 0 ? 1000u : 50000u; });
    MP_UI_SetTextureSlotRequested(7, 1);
    LoadTextureFile(folders, "p.dat", 7, 8, 6, 1, false);
    ASSERT_EQ(MP_UI_GetTextureSlotWidth(7), 8);
    ASSERT_EQ(MP_UI_GetTextureSlotHeight(7), 6);
    const auto *p = reinterpret_cast<const quint16 *>(MP_UI_GetTextureSlotBuffer(7));
    EXPECT_LT(p[0], 5000);
    EXPECT_GT(p[(5 * 8 + 7) * 3], 45000);
}

// Whatever the files hold, a requested slot ends at its table size with the
// file's bytes where it has them and zeros elsewhere.
TEST_F(TextureFilesTest, BadTextureFilesFillTheSlotSafely)
{
    struct SCase { const char *what; QString file; QByteArray bytes; int nonZeroValues; };
    const std::vector<SCase> cases = {
        {"short .dat", user("t.dat"), datOf(10, 0x4142), 10},
        {"empty .dat", user("t.dat"), QByteArray(), 0},
        {"long .dat", user("t.dat"), datOf(1000, 0x4142), 4 * 4 * 3},
        {"garbage .tif", user("t.tif"), QByteArray("II*\0garbage", 11), 0},
        {"garbage .jpg", user("t.jpg"), QByteArray("\xff\xd8\xff junk", 9), 0},
        {"nothing at all", QString(), QByteArray(), 0},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folders.userFolder).removeRecursively();
        if (!c.file.isEmpty())
            writeBytes(c.file, c.bytes);
        MP_UI_SetTextureSlotRequested(9, 1);
        LoadTextureFile(folders, "t.dat", 9, 4, 4, 0, false);
        ASSERT_NE(MP_UI_GetTextureSlotBuffer(9), nullptr);
        const auto *v = reinterpret_cast<const quint16 *>(MP_UI_GetTextureSlotBuffer(9));
        int nonZero = 0;
        for (int i = 0; i < 4 * 4 * 3; ++i)
            nonZero += v[i] != 0 ? 1 : 0;
        EXPECT_EQ(nonZero, c.nonZeroValues);
        if (c.nonZeroValues > 0) {
            EXPECT_EQ(v[c.nonZeroValues - 1], 0x4142);
        }
    }
    // A folder where a file is expected reads as nothing.
    QDir(folders.userFolder).removeRecursively();
    QDir().mkpath(user("t.dat"));
    LoadTextureFile(folders, "t.dat", 9, 4, 4, 0, false);
    ASSERT_NE(MP_UI_GetTextureSlotBuffer(9), nullptr);
    EXPECT_EQ(reinterpret_cast<const quint16 *>(MP_UI_GetTextureSlotBuffer(9))[0], 0);
}

TEST_F(TextureFilesTest, GroupsAndOverlaps)
{
    for (int s = 680; s <= 689; ++s)
        MP_UI_SetTextureSlotRequested(s, 1);
    const qint64 lierr = 1024 * 1024 * 3;
    writeBytes(addons("an_lierr01.dat"), datOf(lierr, 0x1100));
    writeBytes(addons("li_lierr01.dat"), datOf(lierr, 0x2200));

    LoadSystemTextures(folders, STextureGroups{}, 0);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(680), nullptr); // no group on
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(2), nullptr);

    STextureGroups an;
    an.an = true;
    LoadSystemTextures(folders, an, 0);
    ASSERT_NE(MP_UI_GetTextureSlotBuffer(680), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(680)[0], 0x11);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(680), 3);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(200), nullptr); // switched on but nobody asked

    STextureGroups both = an;
    both.li = true;
    LoadSystemTextures(folders, both, 0);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(680)[0], 0x22); // the later group wins
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(689)[5], 0);     // found nowhere: zeros
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(689), 1024);

    // 2d and nat mark the slots their operators read without a slider.
    STextureGroups fixed;
    fixed.g2d = fixed.nat = true;
    LoadSystemTextures(folders, fixed, 0);
    for (int s : {1, 2, 3, 32, 40, 45})
        EXPECT_NE(MP_UI_GetTextureSlotBuffer(s), nullptr) << s;
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(2), 993);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(2), 6);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(1), 3);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(4), nullptr);
}

TEST_F(TextureFilesTest, ImagesIntoBuffers)
{
    std::vector<quint16> pixels(1000 * 1000 * 3, 7);
    int w = -5, h = -5;
    EXPECT_EQ(LoadImageToBuffer(QString(), 10, 10, nullptr, &w, &h, false), -2);
    EXPECT_EQ(LoadImageToBuffer("x.tif", 0, 10, pixels.data(), &w, &h, false), -7);
    EXPECT_EQ(LoadImageToBuffer(QString(), 10, 10, pixels.data(), &w, &h, false), -8);
    EXPECT_EQ(LoadImageToBuffer(m_Dir.filePath("missing.tif"), 10, 10, pixels.data(), &w, &h, true), -1);
    EXPECT_EQ(w, -5); // untouched when unreadable
    EXPECT_EQ(pixels[0], 7);

    const QString picture = m_Dir.filePath("p.tif");
    writeTiff(picture, 400, 300, [](int x, int y) { return unsigned(x * 100 + y); });
    ASSERT_EQ(LoadImageToBuffer(picture, 1000, 1000, pixels.data(), &w, &h, true), 0);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    // Stretched, not letterboxed: the bottom-right corner comes from the picture's.
    EXPECT_NEAR(pixels[(999 * 1000 + 999) * 3], 399 * 100 + 299, 200);
    // At its own size the picture is taken as it is.
    ASSERT_EQ(LoadImageToBuffer(picture, 400, 300, pixels.data(), nullptr, nullptr, false), 0);
    EXPECT_EQ(pixels[(10 * 400 + 20) * 3 + 2], 20 * 100 + 10 + 2);

    const QString grey = m_Dir.filePath("g.tif");
    writeTiff(grey, 2, 1, [](int x, int) { return x == 0 ? 1u : 30000u; });
    std::vector<quint16> plane(2, 9);
    EXPECT_EQ(LoadImageToGrey16Buffer(grey, 2, 1, nullptr), -2);
    EXPECT_EQ(LoadImageToGrey16Buffer(grey, 2, 0, plane.data()), -7);
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 2, 1, plane.data()), -8);
    ASSERT_EQ(LoadImageToGrey16Buffer(grey, 2, 1, plane.data()), 0);
    EXPECT_EQ(plane[0], 2);     // (1 + 2 + 3) / 3
    EXPECT_EQ(plane[1], 30001); // (30000 + 30001 + 30002) / 3
    EXPECT_EQ(LoadImageToGrey16Buffer(m_Dir.filePath("none.tif"), 2, 1, plane.data()), -1);
}

} // namespace texture_files_test
} // namespace
