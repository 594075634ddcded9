// Draws the program's own system texture set into a folder: one picture per
// file of the loader's table (windows/textures/CTextureTable.h), at the
// slot's full size, so that the loader reads it without stretching. Most
// files are JPEG (grey ones with one channel); families whose operators test
// exact values (transparent zeros, a white "nothing here") are written as
// Deflate TIFF, which loses nothing.
//
// usage: make_textures OUTPUT_FOLDER [THREADS [BASE_NAME...]]
// Every picture depends only on its file name and size, so the output is the
// same on every run and with any thread count. A file is written under a
// temporary name and renamed; the other kind of the same name is removed, so
// that no picture of an earlier run shadows the new one. "textures.stamp"
// marks a complete set; given base names ("an_paper01"), only those files
// are drawn and no stamp is written.
#include "tools/textures/TexturePainters.h"
#include "windows/textures/CTextureTable.h"

#include <FreeImage.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct SFile
{
    texgen::TextureRequest request;
    std::string base; // file name without ending
};

std::vector<SFile> expandTable()
{
    std::vector<SFile> files;
    for (const TextureFiles::STextureRun &run : TextureFiles::kTextureRuns) {
        const std::string group = run.group;
        const std::string prefix = std::string(run.prefix).substr(group.size() + 1);
        const int count = run.count == 0 ? 1 : run.count;
        for (int k = 1; k <= count; ++k) {
            SFile f;
            if (run.count == 0) {
                f.base = run.prefix;
            } else {
                char number[16];
                std::snprintf(number, sizeof(number), "%0*d", run.digits, k);
                f.base = std::string(run.prefix) + number;
            }
            f.request.prefix = prefix;
            f.request.group = group;
            f.request.index = k;
            f.request.count = count;
            f.request.width = run.width;
            f.request.height = run.height;
            f.request.seed = texgen::hashName(f.base.c_str());
            files.push_back(f);
        }
    }
    return files;
}

unsigned char byteOf(float v)
{
    const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<unsigned char>(c * 255.0f + 0.5f);
}

bool writeJpeg(const texgen::Canvas &canvas, const std::string &path)
{
    const int w = canvas.width(), h = canvas.height();
    const bool grey = canvas.isGrey();
    FIBITMAP *bitmap = FreeImage_Allocate(w, h, grey ? 8 : 24);
    if (!bitmap)
        return false;
    if (grey) {
        RGBQUAD *palette = FreeImage_GetPalette(bitmap);
        for (int i = 0; i < 256; ++i)
            palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
    }
    const std::vector<float> &data = canvas.data();
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        const float *p = &data[std::size_t(y) * std::size_t(w) * 3];
        for (int x = 0; x < w; ++x, p += 3) {
            if (grey) {
                line[x] = byteOf(p[1]);
            } else {
                line[x * 3 + FI_RGBA_RED] = byteOf(p[0]);
                line[x * 3 + FI_RGBA_GREEN] = byteOf(p[1]);
                line[x * 3 + FI_RGBA_BLUE] = byteOf(p[2]);
            }
        }
    }
    // Full colour resolution: several families carry slopes in red and blue.
    const bool ok = FreeImage_Save(FIF_JPEG, bitmap, path.c_str(), 92 | JPEG_SUBSAMPLING_444 | JPEG_OPTIMIZE) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// A baseline RGB TIFF with 8 bits a channel, one Deflate strip.
bool writeTiff(const texgen::Canvas &canvas, const std::string &path)
{
    const int w = canvas.width(), h = canvas.height();
    std::vector<unsigned char> raw(std::size_t(w) * std::size_t(h) * 3);
    const std::vector<float> &data = canvas.data();
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = byteOf(data[i]);
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<unsigned char> out;
    out.reserve(packed.size() + 256);
    const auto put16 = [&](unsigned v) {
        out.push_back(static_cast<unsigned char>(v & 0xff));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    const auto put32 = [&](unsigned v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    put16(0x4949); // "II": little-endian
    put16(42);
    const unsigned dataAt = 8;
    unsigned bitsAt = dataAt + unsigned(packed.size());
    bitsAt += bitsAt & 1u;
    const unsigned ifdAt = bitsAt + 6;
    put32(ifdAt);
    for (unsigned char b : packed)
        out.push_back(b);
    if (out.size() & 1u)
        out.push_back(0);
    put16(8);
    put16(8);
    put16(8);
    struct Entry { unsigned tag, type, count, value; };
    const Entry entries[] = {
        {256, 3, 1, unsigned(w)}, {257, 3, 1, unsigned(h)}, {258, 3, 3, bitsAt}, {259, 3, 1, 8},
        {262, 3, 1, 2},           {273, 4, 1, dataAt},      {277, 3, 1, 3},      {278, 3, 1, unsigned(h)},
        {279, 4, 1, unsigned(packed.size())}, {284, 3, 1, 1},
    };
    put16(unsigned(sizeof(entries) / sizeof(entries[0])));
    for (const Entry &e : entries) {
        put16(e.tag);
        put16(e.type);
        put32(e.count);
        if (e.type == 3 && e.count == 1) {
            put16(e.value);
            put16(0);
        } else {
            put32(e.value);
        }
    }
    put32(0);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

bool writeFile(const SFile &f, const std::filesystem::path &folder)
{
    const texgen::Canvas canvas = texgen::drawTexture(f.request);
    const bool lossless = texgen::needsLosslessFile(f.request.prefix);
    const std::filesystem::path target = folder / (f.base + (lossless ? ".tif" : ".jpg"));
    const std::filesystem::path other = folder / (f.base + (lossless ? ".jpg" : ".tif"));
    const std::string part = target.string() + ".part";
    const bool ok = lossless ? writeTiff(canvas, part) : writeJpeg(canvas, part);
    std::error_code error;
    if (!ok) {
        std::filesystem::remove(part, error);
        return false;
    }
    std::filesystem::rename(part, target, error);
    if (error)
        return false;
    std::filesystem::remove(other, error);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_textures OUTPUT_FOLDER [THREADS [BASE_NAME...]]\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "make_textures: cannot create %s\n", folder.string().c_str());
        return 1;
    }
    unsigned threads = argc >= 3 ? unsigned(std::atoi(argv[2])) : std::thread::hardware_concurrency();
    threads = threads == 0 ? 1 : threads;

    FreeImage_Initialise(FALSE);
    std::vector<SFile> files = expandTable();
    const bool subset = argc > 3;
    if (subset) {
        std::vector<SFile> chosen;
        for (int a = 3; a < argc; ++a)
            for (const SFile &f : files)
                if (f.base == argv[a])
                    chosen.push_back(f);
        if (chosen.size() != std::size_t(argc - 3)) {
            std::fprintf(stderr, "make_textures: a base name is not in the table\n");
            return 2;
        }
        files = chosen;
    } else {
        std::filesystem::remove(folder / "textures.stamp", error);
    }
    // The largest pictures first, so that no thread is left with a big one at the end.
    std::vector<std::size_t> order(files.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return files[a].request.width * files[a].request.height > files[b].request.width * files[b].request.height;
    });
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < order.size(); i = next++)
                if (!writeFile(files[order[i]], folder)) {
                    std::fprintf(stderr, "make_textures: cannot write %s\n", files[order[i]].base.c_str());
                    ++failures;
                }
        });
    for (std::thread &t : pool)
        t.join();
    FreeImage_DeInitialise();
    if (failures > 0)
        return 1;
    if (subset)
        return 0;
    std::ofstream stamp(folder / "textures.stamp", std::ios::trunc);
    stamp << files.size() << "\n";
    return stamp ? 0 : 1;
}
