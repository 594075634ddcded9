// TIFF results packed on every core hold what FreeImage's writer, packing
// them itself, writes: the same tags with the same values in every
// directory (the thumbnail's too) and the same bytes in every strip; only
// where the strips and directories lie may differ.
#include "imageio/MP_tiffpack.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {
namespace tiffpacktest {

std::uint32_t get16(const std::vector<std::uint8_t> &f, std::size_t at) { return f[at] | std::uint32_t(f[at + 1]) << 8; }
std::uint32_t get32(const std::vector<std::uint8_t> &f, std::size_t at) { return get16(f, at) | get16(f, at + 2) << 16; }

int typeSize(std::uint32_t type)
{
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < 14 ? sizes[type] : 0;
}

// Every tag of every directory by its path ("0/259", "0/330.0/273"), its
// type, count and values; strip offsets stand for the strips' bytes, the
// pointers to other directories for those directories.
using Dump = std::map<std::string, std::vector<std::uint8_t>>;

void dumpDirectory(const std::vector<std::uint8_t> &f, std::uint32_t at, const std::string &path, Dump &out, int depth = 0)
{
    ASSERT_LT(depth, 8);
    ASSERT_LE(std::size_t(at) + 2, f.size());
    const std::uint32_t count = get16(f, at);
    std::map<std::uint32_t, std::vector<std::uint32_t>> numbers; // SHORT/LONG values, for the strips
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t e = at + 2 + 12 * i;
        const std::uint32_t tag = get16(f, e), type = get16(f, e + 2), n = get32(f, e + 4);
        const std::size_t bytes = std::size_t(typeSize(type)) * n;
        ASSERT_GT(typeSize(type), 0) << "tag " << tag;
        const std::size_t from = bytes <= 4 ? e + 8 : get32(f, e + 8);
        ASSERT_LE(from + bytes, f.size());
        std::vector<std::uint8_t> values(f.begin() + std::ptrdiff_t(from), f.begin() + std::ptrdiff_t(from + bytes));
        for (std::uint32_t k = 0; k < n && (type == 3 || type == 4 || type == 13); ++k)
            numbers[tag].push_back(type == 3 ? get16(f, from + 2 * k) : get32(f, from + 4 * k));
        const std::string key = path + "/" + std::to_string(tag);
        if (tag == 330 || tag == 34665) {
            for (std::uint32_t k = 0; k < n; ++k)
                dumpDirectory(f, numbers[tag][k], key + "." + std::to_string(k), out, depth + 1);
            values.clear();
        }
        if (tag == 273)
            values.clear(); // where the strips lie; their bytes follow
        out[key] = {std::uint8_t(type), std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16)};
        out[key].insert(out[key].end(), values.begin(), values.end());
    }
    ASSERT_EQ(numbers[273].size(), numbers[279].size());
    for (std::size_t k = 0; k < numbers[273].size(); ++k) {
        ASSERT_LE(std::size_t(numbers[273][k]) + numbers[279][k], f.size());
        out[path + "/strip " + std::to_string(k)].assign(f.begin() + numbers[273][k],
                                                         f.begin() + numbers[273][k] + numbers[279][k]);
    }
    EXPECT_EQ(get32(f, at + 2 + 12 * count), 0u) << "one picture a file";
}

Dump dumpOf(const std::vector<std::uint8_t> &f)
{
    Dump out;
    EXPECT_GE(f.size(), 8u);
    if (f.size() >= 8) {
        EXPECT_EQ(std::memcmp(f.data(), "II*\0", 4), 0);
        dumpDirectory(f, get32(f, 4), "0", out);
    }
    return out;
}

std::vector<std::uint8_t> freeImageTiff(FIBITMAP *bitmap, int flags)
{
    FIMEMORY *memory = FreeImage_OpenMemory();
    std::vector<std::uint8_t> bytes;
    BYTE *data = nullptr;
    DWORD size = 0;
    if (FreeImage_SaveToMemory(FIF_TIFF, bitmap, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size))
        bytes.assign(data, data + size);
    FreeImage_CloseMemory(memory);
    return bytes;
}

std::vector<std::uint8_t> joined(const SPackedTiff &packed)
{
    std::vector<std::uint8_t> bytes;
    for (const auto &piece : packed.pieces)
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

// Smooth stretches (long LZW strings, runs for PackBits) beside noise, so
// that strips pack to different sizes.
FIBITMAP *pictureOf(FREE_IMAGE_TYPE type, int bpp, int width, int height)
{
    FIBITMAP *b = FreeImage_AllocateT(type, width, height, bpp);
    std::uint32_t seed = 7;
    const unsigned line = FreeImage_GetLine(b);
    for (int y = 0; y < height; ++y) {
        BYTE *row = FreeImage_GetScanLine(b, y);
        for (unsigned i = 0; i < line; ++i) {
            seed = seed * 1103515245u + 12345u;
            row[i] = (i / 16 + unsigned(y) / 5) % 3 == 0 ? BYTE(seed >> 24) : BYTE(i / 7 + unsigned(y));
        }
    }
    return b;
}

struct SCase {
    const char *name;
    FREE_IMAGE_TYPE type;
    int bpp;
    int flags;
    int width;
};

const SCase kCases[] = {
    {"16-bit LZW, strips of a row", FIT_RGB16, 48, TIFF_LZW, 1400},
    {"16-bit LZW, strips of rows", FIT_RGB16, 48, TIFF_LZW, 61},
    {"16-bit Deflate, strips of a row", FIT_RGB16, 48, TIFF_DEFLATE, 1400},
    {"16-bit Deflate, strips of rows", FIT_RGB16, 48, TIFF_DEFLATE, 61},
    {"16-bit Adobe Deflate", FIT_RGB16, 48, TIFF_ADOBE_DEFLATE, 1400},
    {"16-bit PackBits", FIT_RGB16, 48, TIFF_PACKBITS, 1400},
    {"8-bit LZW", FIT_BITMAP, 24, TIFF_LZW, 61},
    {"8-bit Deflate", FIT_BITMAP, 24, TIFF_DEFLATE, 3000},
    {"32-bit float LZW", FIT_RGBF, 96, TIFF_LZW, 700},
};

TEST(TiffPack, EveryStripAndTagIsWhatTheWriterPacksItself)
{
    FreeImage_Initialise();
    for (const SCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // 53 rows, in bands of different lengths; rows over 8 kB make a
        // strip a row, as in a large picture, shorter ones strips of several.
        FIBITMAP *bitmap = pictureOf(c.type, c.bpp, c.width, 53);
        FIBITMAP *thumbnail = pictureOf(FIT_BITMAP, 24, 20, 17);
        ASSERT_TRUE(FreeImage_SetThumbnail(bitmap, thumbnail));
        FreeImage_Unload(thumbnail);
        char profile[200];
        for (int i = 0; i < 200; ++i)
            profile[i] = char(i * 7);
        ASSERT_NE(FreeImage_CreateICCProfile(bitmap, profile, 200), nullptr);
        FreeImage_SetDotsPerMeterX(bitmap, 11811);
        FreeImage_SetDotsPerMeterY(bitmap, 11811);

        const std::vector<std::uint8_t> theirs = freeImageTiff(bitmap, c.flags);
        SPackedTiff packed;
        ASSERT_TRUE(MP_packTiffOfBitmap(bitmap, c.flags, &packed));
        const std::vector<std::uint8_t> ours = joined(packed);
        EXPECT_EQ(packed.size(), ours.size());
        const Dump expected = dumpOf(theirs), got = dumpOf(ours);
        EXPECT_GE(expected.size(), (c.width * c.bpp / 8 > 8192 ? 53u : 3u)) << "the strips";
        EXPECT_EQ(expected.count("0/330.0/strip 0"), 1u) << "the thumbnail's strips";
        for (const auto &[key, bytes] : expected) {
            ASSERT_EQ(got.count(key), 1u) << key;
            EXPECT_EQ(got.at(key), bytes) << key;
        }
        EXPECT_EQ(got.size(), expected.size());
        FreeImage_Unload(bitmap);
    }
}

// What the writer would not pack, or what this cannot lay down again, is
// left to the writer.
TEST(TiffPack, FilesItCannotPackAreLeftToTheWriter)
{
    FreeImage_Initialise();
    FIBITMAP *bitmap = pictureOf(FIT_RGB16, 48, 9, 5);
    SPackedTiff packed;
    EXPECT_FALSE(MP_packTiffOfBitmap(bitmap, TIFF_NONE, &packed));
    EXPECT_FALSE(MP_packTiffOfBitmap(bitmap, TIFF_LZW | TIFF_CMYK, &packed));
    // A file packed already, one cut short, one that is no TIFF.
    std::vector<std::uint8_t> lzw = freeImageTiff(bitmap, TIFF_LZW);
    const std::vector<STiffPackingRule> rules = {{16, 1, {5, 2}}};
    EXPECT_FALSE(MP_packTiff(lzw.data(), lzw.size(), rules, &packed));
    std::vector<std::uint8_t> plain = freeImageTiff(bitmap, TIFF_NONE);
    EXPECT_TRUE(MP_packTiff(plain.data(), plain.size(), rules, &packed));
    EXPECT_FALSE(MP_packTiff(plain.data(), plain.size() / 2, rules, &packed));
    EXPECT_TRUE(packed.pieces.empty());
    // Samples no rule is given for.
    EXPECT_FALSE(MP_packTiff(plain.data(), plain.size(), {{8, 1, {5, 2}}}, &packed));
    plain[0] = 'M';
    EXPECT_FALSE(MP_packTiff(plain.data(), plain.size(), rules, &packed));
    FreeImage_Unload(bitmap);
}

// Directories and values at odd offsets of a file ("IFD at 1235",
// "tag 273 at 4711"), through the sub-directories.
void oddOffsets(const std::vector<std::uint8_t> &f, std::uint32_t at, std::vector<std::string> &odd, int depth = 0)
{
    ASSERT_LT(depth, 8);
    ASSERT_LE(std::size_t(at) + 2, f.size());
    if (at % 2)
        odd.push_back("IFD at " + std::to_string(at));
    const std::uint32_t count = get16(f, at);
    ASSERT_LE(std::size_t(at) + 2 + 12 * count + 4, f.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t e = at + 2 + 12 * i;
        const std::uint32_t tag = get16(f, e), type = get16(f, e + 2), n = get32(f, e + 4);
        const std::size_t bytes = std::size_t(typeSize(type)) * n;
        const std::uint32_t value = get32(f, e + 8);
        if (bytes > 4 && value % 2)
            odd.push_back("tag " + std::to_string(tag) + " at " + std::to_string(value));
        if (tag == 330 || tag == 34665 || tag == 34853)
            for (std::uint32_t k = 0; k < n; ++k)
                oddOffsets(f, bytes > 4 ? get32(f, value + 4 * k) : value, odd, depth + 1);
    }
}

// Every packed save of the sizes a result has, with the thumbnail a save
// embeds: directories and values on even offsets, as TIFF requires.
TEST(TiffPack, DirectoriesAndValuesStandAtEvenOffsets)
{
    FreeImage_Initialise();
    const bool exiftool = std::system("exiftool -ver > /dev/null 2>&1") == 0;
    const std::pair<int, int> sizes[] = {{64, 48}, {97, 61}, {333, 201}, {640, 427}, {1000, 667}};
    for (const auto &[w, h] : sizes)
        for (const auto &[type, bpp] : {std::pair{FIT_BITMAP, 24}, std::pair{FIT_RGB16, 48}})
            for (const int flags : {TIFF_LZW, TIFF_DEFLATE, TIFF_PACKBITS}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " bpp " + std::to_string(bpp) + " flags " +
                             std::to_string(flags));
                FIBITMAP *bitmap = pictureOf(type, bpp, w, h);
                FIBITMAP *thumbnail = FreeImage_MakeThumbnail(bitmap, 100, TRUE);
                ASSERT_NE(thumbnail, nullptr);
                FreeImage_SetThumbnail(bitmap, thumbnail);
                FreeImage_Unload(thumbnail);
                SPackedTiff packed;
                ASSERT_TRUE(MP_packTiffOfBitmap(bitmap, flags, &packed));
                FreeImage_Unload(bitmap);
                const std::vector<std::uint8_t> file = joined(packed);
                ASSERT_GE(file.size(), 8u);
                std::vector<std::string> odd;
                oddOffsets(file, get32(file, 4), odd);
                std::string list;
                for (const std::string &o : odd)
                    list += o + "; ";
                EXPECT_TRUE(odd.empty()) << list;
                if (!exiftool || bpp != 48)
                    continue;
                const std::string path = testing::TempDir() + "/packed-even.tif";
                FILE *out = std::fopen(path.c_str(), "wb");
                ASSERT_NE(out, nullptr);
                std::fwrite(file.data(), 1, file.size(), out);
                std::fclose(out);
                const std::string command = "exiftool -validate -warning -a \"" + path + "\" 2>&1";
                std::string said;
                if (FILE *pipe = ::popen(command.c_str(), "r")) {
                    char line[512];
                    while (std::fgets(line, sizeof line, pipe))
                        said += line;
                    ::pclose(pipe);
                }
                EXPECT_EQ(said.find("Odd offset"), std::string::npos) << said;
                std::remove(path.c_str());
            }
}

// Without the memory for the whole file the packer gives way, and a save
// goes through the writer.
TEST(TiffPack, APackerWithoutItsBufferLeavesTheFileToTheWriter)
{
    FreeImage_Initialise();
    FIBITMAP *bitmap = pictureOf(FIT_RGB16, 48, 64, 48);
    SPackedTiff packed;
    MP_setTiffPackReserveFails(true);
    EXPECT_FALSE(MP_packTiffOfBitmap(bitmap, TIFF_LZW, &packed));
    EXPECT_TRUE(packed.pieces.empty());
    MP_setTiffPackReserveFails(false);
    EXPECT_TRUE(MP_packTiffOfBitmap(bitmap, TIFF_LZW, &packed));
    FreeImage_Unload(bitmap);
}

} // namespace tiffpacktest
} // namespace
