#include "windows/textures/CTextureFiles.h"
#include "windows/textures/CTextureTable.h"

#include "model/CExposureDecode.h"
#include "model/CImageFile.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <sys/mman.h>
#include <unistd.h>

namespace TextureFiles {

namespace {
namespace texture_files {

std::vector<STextureEntry> BuildSet()
{
    std::vector<STextureEntry> set;
    for (const STextureRun &r : kTextureRuns) {
        if (r.count == 0) {
            set.push_back({r.group, r.firstSlot, QLatin1String(r.prefix) + QLatin1String(".dat"), r.width, r.height,
                           r.format, r.eightBit});
            continue;
        }
        for (int k = 0; k < r.count; ++k)
            set.push_back({r.group, r.firstSlot + k,
                           QLatin1String(r.prefix) + QStringLiteral("%1").arg(k + 1, r.digits, 10, QLatin1Char('0')) +
                               QLatin1String(".dat"),
                           r.width, r.height, r.format, r.eightBit});
    }
    return set;
}

bool GroupOn(const STextureGroups &g, const char *group)
{
    const QLatin1String name(group);
    if (name == QLatin1String("2d"))
        return g.g2d;
    if (name == QLatin1String("cd0"))
        return g.cd0;
    if (name == QLatin1String("cd2"))
        return g.cd2;
    if (name == QLatin1String("an"))
        return g.an;
    if (name == QLatin1String("nat"))
        return g.nat;
    return name == QLatin1String("li") && g.li;
}

void ReportSlotProgress()
{
    int requested = 0, holding = 0;
    for (int n = 0; n < 1280; ++n) {
        requested += MP_UI_GetTextureSlotRequested(n) != 0 ? 1 : 0;
        holding += MP_UI_GetTextureSlotBuffer(n) ? 1 : 0;
    }
    ProgressSetValue(1, float(holding) / float(std::max(1, requested)));
    QCoreApplication::processEvents();
}

QString ProgressTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// Memory for a slot that is written at once: the set is hundreds of
// megabytes, and page by page the first write of so much costs more than
// reading the files. Blocks of a large page or more are aligned to it and
// marked for large pages, and every block is faulted in by one call where the
// system offers it (else page by page on the first write, as any block).
// Freed with std::free like every slot buffer.
unsigned char *AllocateSlotMemory(std::int64_t bytes)
{
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    void *block = nullptr;
    if (bytes <= 0)
        return nullptr;
    if (std::size_t(bytes) >= kLargePage) {
        if (posix_memalign(&block, kLargePage, std::size_t(bytes)) != 0)
            return nullptr;
#ifdef MADV_HUGEPAGE
        madvise(block, std::size_t(bytes) & ~(kLargePage - 1), MADV_HUGEPAGE);
#endif
    } else {
        block = std::malloc(std::size_t(bytes));
        if (!block)
            return nullptr;
    }
#ifdef MADV_POPULATE_WRITE
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + std::uintptr_t(bytes)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE); // a hint: failure is harmless
#endif
    return static_cast<unsigned char *>(block);
}

// The high byte of every 16-bit value, as the reduction to 8 bits keeps it.
void HighBytes(const unsigned short *wide, unsigned char *narrow, std::size_t values)
{
    for (std::size_t i = 0; i < values; ++i)
        narrow[i] = static_cast<unsigned char>(wide[i] >> 8);
}

// Puts an 8-bit copy of a 16-bit slot in its place; the slot keeps its
// 16-bit data when the copy cannot be had.
void ReduceSlot(int slot, int width, int height)
{
    unsigned char *wide = MP_UI_GetTextureSlotBuffer(slot);
    if (!wide)
        return;
    unsigned char *narrow = AllocateSlotMemory(qint64(width) * height * 3);
    if (!narrow)
        return;
    HighBytes(reinterpret_cast<const unsigned short *>(wide), narrow, std::size_t(width) * std::size_t(height) * 3);
    // Swap the buffer only: freeing the slot would drop its format code.
    MP_UI_SetTextureSlot(slot, width, height, narrow, 3);
    std::free(wide);
}

// Gives a buffer from AllocateSlotMemory to a slot of width x height pixels
// of `channels` bytes with its format code. False (the buffer freed, the
// slot as it was) when the slot cannot be had.
bool AttachSlotBuffer(int slot, int width, int height, int channels, int format, unsigned char *buffer)
{
    // A one-pixel slot carries the format code; its buffer is then swapped.
    if (MP_UI_AllocTextureSlot(slot, 1, 1, channels, format) != 0) {
        std::free(buffer);
        return false;
    }
    std::free(MP_UI_GetTextureSlotBuffer(slot));
    MP_UI_SetTextureSlot(slot, width, height, buffer, channels);
    return true;
}

// A slot of width x height pixels of `channels` bytes with its format code
// and a buffer from AllocateSlotMemory. Null (the slot as it was) when the
// memory cannot be had.
unsigned char *NewSlotBuffer(int slot, int width, int height, int channels, int format)
{
    unsigned char *buffer = AllocateSlotMemory(qint64(width) * height * channels);
    if (!buffer || !AttachSlotBuffer(slot, width, height, channels, format, buffer))
        return nullptr;
    return buffer;
}

struct SJpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SJpegError *>(info->err)->jump, 1);
}

void JpegQuiet(j_common_ptr) {}

// Decodes a JPEG of exactly width x height pixels (grey or colour, without
// an EXIF block, whose orientation the image reader would apply) into `out`:
// RGB with 8 bits a channel, or 16 bits with the byte as the high byte. The
// decoder runs with the image reader's settings (accurate DCT, smooth
// upsampling), so the values are the same. False for anything else, and for
// a file with a warning (a damaged or short file), which the image reader's
// path then judges. No C++ object lives across the jump target.
bool DecodeJpegInto(std::FILE *file, int width, int height, bool eightBit, unsigned char *out, unsigned char *row)
{
    jpeg_decompress_struct info;
    SJpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegFail;
    error.manager.output_message = JpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    bool suitable = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && int(info.image_width) == width &&
                    int(info.image_height) == height &&
                    ((info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE) ||
                     (info.num_components == 3 && (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB)));
    for (jpeg_saved_marker_ptr m = info.marker_list; suitable && m; m = m->next)
        suitable = !(m->data_length >= 4 && std::memcmp(m->data, "Exif", 4) == 0);
    if (!suitable) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool grey = info.num_components == 1;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    const std::size_t rowValues = std::size_t(width) * 3;
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        // Colour rows of an 8-bit slot are decoded in place.
        JSAMPROW line = eightBit && !grey ? out + y * rowValues : row;
        if (jpeg_read_scanlines(&info, &line, 1) != 1)
            break;
        if (eightBit && grey) {
            unsigned char *o = out + y * rowValues;
            for (int x = 0; x < width; ++x, o += 3)
                o[0] = o[1] = o[2] = row[x];
        } else if (!eightBit) {
            auto *o = reinterpret_cast<unsigned short *>(out) + y * rowValues;
            if (grey)
                for (int x = 0; x < width; ++x, o += 3)
                    o[0] = o[1] = o[2] = static_cast<unsigned short>(row[x] << 8);
            else
                for (std::size_t i = 0; i < rowValues; ++i)
                    o[i] = static_cast<unsigned short>(row[i] << 8);
        }
    }
    const bool complete = info.output_scanline == info.output_height;
    if (complete)
        jpeg_finish_decompress(&info);
    const bool clean = complete && error.manager.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean;
}

// A JPEG of the slot's size decoded straight into a new slot buffer: no
// decoded bitmap to clear, copy and give back, which costs more than the
// decoding when hundreds of files load at once. False (the slot as it was)
// when the file needs the image reader.
bool FillFromJpeg(const QString &path, int slot, int width, int height, int format, bool reduceTo8Bit)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return false;
    const int channels = reduceTo8Bit ? 3 : 6;
    unsigned char *buffer = AllocateSlotMemory(qint64(width) * height * channels);
    auto *row = static_cast<unsigned char *>(std::malloc(std::size_t(width) * 3));
    const bool decoded = buffer && row && DecodeJpegInto(file, width, height, reduceTo8Bit, buffer, row);
    std::free(row);
    std::fclose(file);
    if (!decoded) {
        std::free(buffer);
        return false;
    }
    return AttachSlotBuffer(slot, width, height, channels, format, buffer);
}

// A picture at the slot's own size with 8 bits a channel (grey or RGB) goes
// straight into the slot: its values are those the general path gives (the
// byte as the high byte of a 16-bit slot, the byte itself in an 8-bit slot).
bool FillFromBitmap(FIBITMAP *bitmap, int slot, int width, int height, int format, bool reduceTo8Bit)
{
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_BITMAP || int(FreeImage_GetWidth(bitmap)) != width ||
        int(FreeImage_GetHeight(bitmap)) != height)
        return false;
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
    const bool grey = bpp == 8 && colour == FIC_MINISBLACK;
    const bool rgb = (bpp == 24 || bpp == 32) && (colour == FIC_RGB || colour == FIC_RGBALPHA);
    if (!grey && !rgb)
        return false;
    unsigned char *buffer = NewSlotBuffer(slot, width, height, reduceTo8Bit ? 3 : 6, format);
    if (!buffer)
        return false;
    const int step = int(bpp / 8);
    for (int y = 0; y < height; ++y) {
        const BYTE *p = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const std::size_t row = std::size_t(y) * std::size_t(width) * 3;
        if (reduceTo8Bit) {
            unsigned char *o = buffer + row;
            if (grey)
                for (int x = 0; x < width; ++x, o += 3)
                    o[0] = o[1] = o[2] = p[x];
            else
                for (int x = 0; x < width; ++x, p += step, o += 3) {
                    o[0] = p[FI_RGBA_RED];
                    o[1] = p[FI_RGBA_GREEN];
                    o[2] = p[FI_RGBA_BLUE];
                }
        } else {
            auto *o = reinterpret_cast<unsigned short *>(buffer) + row;
            for (int x = 0; x < width; ++x, p += step, o += 3) {
                o[0] = static_cast<unsigned short>((grey ? p[0] : p[FI_RGBA_RED]) << 8);
                o[1] = static_cast<unsigned short>((grey ? p[0] : p[FI_RGBA_GREEN]) << 8);
                o[2] = static_cast<unsigned short>((grey ? p[0] : p[FI_RGBA_BLUE]) << 8);
            }
        }
    }
    return true;
}

// Fills a requested slot from raw pixels or a picture at the slot's size.
// Touches nothing but its own slot and its file, so it may run beside
// others; false (the slot as it was) when the file needs the general path.
bool FillSlotDirect(const QString &path, int slot, int width, int height, int format, bool reduceTo8Bit)
{
    const qint64 bytes = qint64(width) * height * 6;
    if (path.isEmpty() || path.endsWith(QLatin1String(".dat"))) {
        unsigned char *buffer = NewSlotBuffer(slot, width, height, 6, format);
        if (!buffer) {
            MP_UI_FreeTextureSlot(slot); // empty, as the general path leaves it
            return true;
        }
        qint64 filled = 0;
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
            // Never more than the slot holds, whatever the file's size.
            while (filled < bytes) {
                const qint64 got = file.read(reinterpret_cast<char *>(buffer) + filled, bytes - filled);
                if (got <= 0)
                    break;
                filled += got;
            }
        }
        if (filled < bytes)
            std::memset(buffer + filled, 0, size_t(bytes - filled));
        if (reduceTo8Bit)
            ReduceSlot(slot, width, height);
        return true;
    }
    if ((path.endsWith(QLatin1String(".jpg")) || path.endsWith(QLatin1String(".jpeg"))) &&
        FillFromJpeg(path, slot, width, height, format, reduceTo8Bit))
        return true;
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, nullptr);
    const bool done = FillFromBitmap(bitmap, slot, width, height, format, reduceTo8Bit);
    if (bitmap)
        FreeImage_Unload(bitmap);
    return done;
}

// The general path: any picture, stretched to the slot, through the
// loader's image reader (which also updates process-wide image settings, so
// it runs on one thread only).
void FillSlotGeneral(const QString &path, int slot, int width, int height, int format, bool reduceTo8Bit)
{
    MP_UI_AllocTextureSlot(slot, width, height, 6, format);
    unsigned char *buffer = MP_UI_GetTextureSlotBuffer(slot);
    if (!buffer)
        return;
    const qint64 bytes = qint64(width) * height * 6;
    if (LoadImageToBuffer(path, width, height, reinterpret_cast<unsigned short *>(buffer), nullptr, nullptr, false) != 0)
        std::memset(buffer, 0, size_t(bytes));
    if (reduceTo8Bit)
        ReduceSlot(slot, width, height);
}

} // namespace texture_files
} // namespace

using namespace texture_files;

const std::vector<STextureEntry> &SystemTextureSet()
{
    static const std::vector<STextureEntry> set = BuildSet();
    return set;
}

QString ChooseTextureFile(const STextureFolders &folders, const QString &fileName)
{
    QString base = fileName;
    if (base.endsWith(QLatin1String(".dat")))
        base.chop(4);
    const QString places[3] = {folders.userFolder + QLatin1String("Addons/textures/"),
                               folders.userFolder + QLatin1String("textures/"),
                               folders.programFolder + QLatin1String("/textures/")};
    for (const QString &place : places) {
        for (const QString &candidate :
             {place + base + QLatin1String(".tif"), place + base + QLatin1String(".jpg"), place + fileName})
            if (QFileInfo::exists(candidate))
                return candidate;
    }
    return QString();
}

int LoadImageToBuffer(const QString &path, int width, int height, unsigned short *pixels, int *sourceWidth,
                      int *sourceHeight, bool showProgress)
{
    if (!pixels)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (path.isEmpty())
        return -8;
    std::unique_ptr<HDRProgressThread> progress;
    if (showProgress) {
        progress = std::make_unique<HDRProgressThread>(1, 0);
        ProgressAddStep(1, 0);
        ProgressSetTitle(ProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild einladen")));
        ProgressSetValue(1, 0.f);
    }
    const auto report = [showProgress](float f) {
        if (showProgress)
            ProgressSetValue(1, f);
    };
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, nullptr);
    report(0.7f);
    int result = -1;
    if (bitmap) {
        const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
        if (w == width && h == height) {
            result = ConvertFIBitmapToRGB48(bitmap, pixels, false) ? 0 : -1;
        } else if (FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM)) {
            report(0.9f);
            result = ConvertFIBitmapToRGB48(scaled, pixels, false) ? 0 : -1;
            FreeImage_Unload(scaled);
        }
        // The picture's own size is known even when its stretch failed; the
        // callers look at it only on success.
        if (result == 0) {
            if (sourceWidth)
                *sourceWidth = w;
            if (sourceHeight)
                *sourceHeight = h;
        }
        report(0.99f);
        FreeImage_Unload(bitmap);
    }
    report(1.f);
    return result;
}

int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *plane)
{
    if (!plane)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (path.isEmpty())
        return -8;
    const qint64 count = qint64(width) * height;
    auto *work = static_cast<unsigned short *>(MP_malloc(count * 6));
    HDRProgressThread progress(1, 0);
    ProgressAddStep(1, 0);
    ProgressSetTitle(ProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild einladen")));
    ProgressSetValue(1, 0.f);
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, nullptr);
    ProgressSetValue(1, 0.7f);
    int result = -1;
    if (bitmap && work) {
        if (FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM)) {
            ProgressSetValue(1, 0.9f);
            if (ConvertFIBitmapToRGB48(scaled, work, false)) {
                ProgressSetValue(1, 0.97f);
                for (qint64 i = 0; i < count; ++i)
                    plane[i] = (unsigned(work[3 * i]) + work[3 * i + 1] + work[3 * i + 2]) / 3;
                ProgressSetValue(1, 0.99f);
                result = 0;
            }
            FreeImage_Unload(scaled);
        }
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    ProgressSetValue(1, 1.f);
    std::free(work);
    return result;
}

void LoadTextureFile(const STextureFolders &folders, const QString &fileName, int slot, int width, int height,
                     int format, bool reduceTo8Bit)
{
    if (!MP_UI_GetTextureSlotRequested(slot))
        return;
    const QString path = ChooseTextureFile(folders, fileName);
    if (!FillSlotDirect(path, slot, width, height, format, reduceTo8Bit))
        FillSlotGeneral(path, slot, width, height, format, reduceTo8Bit);
    ReportSlotProgress();
}

void LoadSystemTextures(const STextureFolders &folders, const STextureGroups &groups, int progressDelayMs)
{
    // Pending events may ask for the set again while it loads (the loop
    // below serves them); the first load finishes it.
    static bool s_loading = false;
    if (s_loading)
        return;
    s_loading = true;
    QCoreApplication::processEvents();
    HDRProgressThread progress(1, progressDelayMs);
    ProgressAddStep(1, 0);
    ProgressSetTitle(ProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Systemtexturen werden geladen...")));
    ProgressSetValue(1, 0.f);
    const double stamp = MP_getTimeStamp();

    // Which file ends up in which slot: the groups in their order, each file
    // of a switched-on group whose slot is requested; where two groups name
    // the same slot the later one's file stays, so only that one is read.
    std::vector<int> order;                  // slots in the order of their first file
    std::vector<const STextureEntry *> plan(1280, nullptr);
    static const char *const kOrder[] = {"2d", "cd0", "cd2", "an", "nat", "li"};
    for (const char *group : kOrder) {
        if (!GroupOn(groups, group))
            continue;
        if (std::strcmp(group, "2d") == 0)
            for (int slot : {2, 3, 40, 41, 42, 43, 44, 45})
                MP_UI_SetTextureSlotRequested(slot, 1);
        if (std::strcmp(group, "nat") == 0)
            for (int slot : {32, 1})
                MP_UI_SetTextureSlotRequested(slot, 1);
        for (const STextureEntry &e : SystemTextureSet()) {
            if (std::strcmp(e.group, group) != 0 || e.slot < 0 || e.slot >= 1280 || !MP_UI_GetTextureSlotRequested(e.slot))
                continue;
            if (!plan[std::size_t(e.slot)])
                order.push_back(e.slot);
            plan[std::size_t(e.slot)] = &e;
        }
    }

    // Progress as the share of requested slots that hold a picture.
    int requested = 0, holding = 0;
    for (int n = 0; n < 1280; ++n) {
        requested += MP_UI_GetTextureSlotRequested(n) != 0 ? 1 : 0;
        holding += MP_UI_GetTextureSlotBuffer(n) ? 1 : 0;
    }
    std::vector<char> heldBefore(order.size()), direct(order.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        heldBefore[i] = MP_UI_GetTextureSlotBuffer(order[i]) ? 1 : 0;
    const auto report = [&](std::size_t i) {
        holding += heldBefore[i] ? 0 : 1;
        ProgressSetValue(1, float(holding) / float(std::max(1, requested)));
    };

    // Files that go straight into their slots load side by side; each task
    // touches only its own slot. The rest (pictures to stretch, other pixel
    // types) follow one by one through the general path.
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    QSemaphore finished;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const STextureEntry &e = *plan[std::size_t(order[i])];
        char *flag = &direct[i];
        pool.start([&folders, &e, flag, &finished] {
            *flag = FillSlotDirect(ChooseTextureFile(folders, e.fileName), e.slot, e.width, e.height, e.format,
                                   e.reduceTo8Bit)
                        ? 1
                        : 0;
            finished.release();
        });
    }
    // While the tasks write the slots no event is handled here: a preset
    // preview or a recalculation would read a slot that is being filled. The
    // progress window has a thread of its own and follows the files.
    for (std::size_t done = 0; done < order.size(); ++done) {
        finished.acquire();
        ProgressSetValue(1, std::min(1.f, float(holding + int(done) + 1) / float(std::max(1, requested))));
    }
    pool.waitForDone();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (direct[i])
            holding += heldBefore[i] ? 0 : 1;
    ProgressSetValue(1, float(holding) / float(std::max(1, requested)));
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (direct[i])
            continue;
        const STextureEntry &e = *plan[std::size_t(order[i])];
        FillSlotGeneral(ChooseTextureFile(folders, e.fileName), e.slot, e.width, e.height, e.format, e.reduceTo8Bit);
        report(i);
        QCoreApplication::processEvents();
    }
    if (MP_UI_GetVerbose())
        std::printf("%d ms - LoadAllTextures - Texture Memory: %g MB\n", int(MP_getElapsedMs(stamp)),
                    MP_UI_GetTextureMemory() / 1048576.0);
    ProgressSetValue(1, 1.f);
    s_loading = false;
}

} // namespace TextureFiles
