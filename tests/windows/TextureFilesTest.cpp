#include "windows/textures/CTextureFiles.h"

#include "engine/shared/MP_buffers.h"

#include <FreeImage.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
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

// An 8-bit picture (grey when `bpp` is 8) of a seeded pattern, as JPEG or TIFF.
void writePicture(const QString &path, int w, int h, int bpp, int seed)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FIBITMAP *b = FreeImage_Allocate(w, h, bpp);
    ASSERT_NE(b, nullptr);
    if (bpp == 8) {
        RGBQUAD *palette = FreeImage_GetPalette(b);
        for (int i = 0; i < 256; ++i)
            palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
    }
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w * bpp / 8; ++x)
            line[x] = BYTE((x * seed + y * 13) & 0xff);
    }
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    ASSERT_TRUE(FreeImage_Save(jpeg ? FIF_JPEG : FIF_TIFF, b, QFile::encodeName(path).constData(), jpeg ? 95 : 0));
    FreeImage_Unload(b);
}

// Every slot that holds a picture: its size, depth, format code and bytes.
struct SSlot
{
    int w, h, channels, format;
    QByteArray bytes;
};
std::map<int, SSlot> slotSnapshot()
{
    std::map<int, SSlot> held;
    for (int s = 0; s < 1280; ++s)
        if (const unsigned char *b = MP_UI_GetTextureSlotBuffer(s)) {
            const int n = MP_UI_GetTextureSlotWidth(s) * MP_UI_GetTextureSlotHeight(s) * MP_UI_GetTextureSlotChannels(s);
            held[s] = {MP_UI_GetTextureSlotWidth(s), MP_UI_GetTextureSlotHeight(s), MP_UI_GetTextureSlotChannels(s),
                        MP_UI_GetTextureSlotFormat(s), QByteArray(reinterpret_cast<const char *>(b), n)};
        }
    return held;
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

// The set the build draws beside the programs: one picture per table row,
// readable, at least half the slot's side in both directions (so that the
// stretch does not blur it into blocks), lossless where an operator tests
// exact values, and the whole set well within its disk budget.
TEST_F(TextureFilesTest, GeneratedSetCoversTheTable)
{
    const QString folder = QStringLiteral(VERDANE_PROGRAM_BIN) + "/textures/";
    const QSet<QString> exact = {"2d_cubes", "2d_bubble", "an_Staub", "an_Bokeh", "li_bokeh", "2d_pbrush",
                                 "2d_Aquarell", "nat_snow", "2d_harmonic"};
    qint64 bytes = 0;
    for (const STextureEntry &e : SystemTextureSet()) {
        const QString path = ChooseTextureFile({QString(), QStringLiteral(VERDANE_PROGRAM_BIN)}, e.fileName);
        ASSERT_FALSE(path.isEmpty()) << e.fileName.toStdString();
        EXPECT_TRUE(path.startsWith(folder)) << path.toStdString();
        const QString base = e.fileName.chopped(4);
        const bool lossless = std::any_of(exact.begin(), exact.end(), [&](const QString &p) { return base.startsWith(p); });
        EXPECT_EQ(path.endsWith(".tif"), lossless) << path.toStdString();
        FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                     QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr) << path.toStdString();
        EXPECT_GE(2 * int(FreeImage_GetWidth(b)), e.width) << path.toStdString();
        EXPECT_GE(2 * int(FreeImage_GetHeight(b)), e.height) << path.toStdString();
        FreeImage_Unload(b);
        bytes += QFileInfo(path).size();
    }
    EXPECT_LT(bytes, 200ll * 1024 * 1024);
}

// The generator draws the same bytes on every run and with any number of
// threads, each file at its slot's size.
TEST_F(TextureFilesTest, GeneratorIsDeterministic)
{
    const QStringList names = {"an_paper01", "li_glow03", "2d_bubble2", "nat_snow", "2d_metal05"};
    const auto draw = [&](const QString &folder, int threads) {
        QProcess process;
        process.start(QStringLiteral(VERDANE_MAKE_TEXTURES), QStringList{folder, QString::number(threads)} + names);
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    ASSERT_TRUE(draw(m_Dir.filePath("one"), 1));
    ASSERT_TRUE(draw(m_Dir.filePath("three"), 3));
    EXPECT_FALSE(QFileInfo::exists(m_Dir.filePath("one/textures.stamp"))); // a part of the set only
    const QStringList files = QDir(m_Dir.filePath("one")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), names.size());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile a(m_Dir.filePath("one/" + file)), b(m_Dir.filePath("three/" + file));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll());
    }
    EXPECT_TRUE(files.contains("2d_bubble2.tif")); // sprites keep their exact zeros
    EXPECT_TRUE(files.contains("an_paper01.jpg"));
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


// A picture at the slot's size goes into the slot directly; its values are
// those of the general path: the picture read as RGB48 (8-bit values as the
// high byte) and, for an 8-bit slot, the high bytes kept. A JPEG cut short
// ends as the image reader leaves it, not as a decoder that stops early.
TEST_F(TextureFilesTest, DirectFillGivesTheGeneralPathsValues)
{
    const int w = 37, h = 23;
    struct SCase { const char *name; int bpp; bool eight; bool cut; };
    const SCase cases[] = {
        {"grey.jpg", 8, true, false}, {"greyWide.jpg", 8, false, false}, {"rgb.jpg", 24, true, false},
        {"rgbWide.jpg", 24, false, false}, {"rgba.tif", 32, true, false}, {"rgbWide.tif", 24, false, false},
        {"cut.jpg", 24, true, true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = program(QString::fromLatin1(c.name));
        writePicture(path, w, h, c.bpp, 7);
        if (c.cut) {
            QFile file(path);
            ASSERT_TRUE(file.resize(file.size() * 2 / 3));
        }

        std::vector<quint16> expected(std::size_t(w) * h * 3);
        ASSERT_EQ(LoadImageToBuffer(path, w, h, expected.data(), nullptr, nullptr, false), 0);
        MP_UI_SetTextureSlotRequested(12, 1);
        const QString dat = QString::fromLatin1(c.name).section('.', 0, 0) + ".dat";
        LoadTextureFile(folders, dat, 12, w, h, 1, c.eight);
        ASSERT_EQ(MP_UI_GetTextureSlotChannels(12), c.eight ? 3 : 6);
        EXPECT_EQ(MP_UI_GetTextureSlotFormat(12), 1);
        const unsigned char *slot = MP_UI_GetTextureSlotBuffer(12);
        ASSERT_NE(slot, nullptr);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const int got = c.eight ? slot[i] : reinterpret_cast<const quint16 *>(slot)[i];
            const int want = c.eight ? expected[i] >> 8 : expected[i];
            ASSERT_EQ(got, want) << "value " << i;
        }
    }
}

// The set loads its files side by side; the slots end exactly as when the
// files are loaded one after the other in the table's order (later groups
// replacing earlier ones), whatever path each file takes.
TEST_F(TextureFilesTest, ParallelLoadEqualsTheOrderedLoad)
{
    // An RGB picture at the slot's size, a grey one, one to stretch, raw
    // pixels, a missing file and two groups naming the same slots.
    writePicture(program("2d_paper01.jpg"), 512, 512, 24, 5);
    writePicture(program("an_paper01.jpg"), 512, 512, 8, 7);
    writePicture(program("an_paper02.tif"), 100, 80, 24, 11);
    writeBytes(program("an_Staub01.dat"), datOf(512 * 512 * 3, 0x4321));
    writePicture(program("2d_structure.tif"), 993, 993, 24, 3);
    writePicture(program("nat_fog01.jpg"), 512, 512, 8, 9);

    const std::vector<int> asked = {2, 18, 19, 20, 61, 520, 521};
    const auto request = [&] {
        MP_UI_FreeTextureSlots();
        MP_UI_InitTextureSlots();
        for (int s : asked)
            MP_UI_SetTextureSlotRequested(s, 1);
    };
    STextureGroups groups;
    groups.g2d = groups.an = groups.nat = true;

    // One after the other, as the table orders them.
    request();
    for (const char *group : {"2d", "an", "nat"}) {
        if (QLatin1String(group) == QLatin1String("2d"))
            MP_UI_SetTextureSlotRequested(2, 1);
        for (const STextureEntry &e : SystemTextureSet())
            if (QLatin1String(e.group) == QLatin1String(group))
                LoadTextureFile(folders, e.fileName, e.slot, e.width, e.height, e.format, e.reduceTo8Bit);
    }
    const std::map<int, SSlot> ordered = slotSnapshot();

    request();
    LoadSystemTextures(folders, groups, 0);
    std::map<int, SSlot> parallel = slotSnapshot();

    // The fixed slots of the groups (1, 3, 32, 40..45) are requested by the
    // set's load only.
    for (int s : {1, 3, 32, 40, 41, 42, 43, 44, 45})
        parallel.erase(s);
    ASSERT_EQ(parallel.size(), ordered.size());
    for (const auto &[slot, a] : ordered) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(parallel.count(slot));
        const SSlot &b = parallel.at(slot);
        EXPECT_EQ(a.w, b.w);
        EXPECT_EQ(a.h, b.h);
        EXPECT_EQ(a.channels, b.channels);
        EXPECT_EQ(a.format, b.format);
        EXPECT_TRUE(a.bytes == b.bytes);
    }
    // The later group's file in the shared slot; the stretched picture and
    // the raw pixels arrived.
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(18)[0], MP_UI_GetTextureSlotBuffer(18)[1]); // the grey "an" paper
    EXPECT_EQ(MP_UI_GetTextureSlotWidth(19), 512);
    EXPECT_EQ(MP_UI_GetTextureSlotChannels(61), 6);
    EXPECT_EQ(reinterpret_cast<const quint16 *>(MP_UI_GetTextureSlotBuffer(61))[100], 0x4321);
}

} // namespace texture_files_test
} // namespace
