#include "CTextureFiles.h"

#include "CExposureDecode.h"
#include "CImageFile.h"
#include "HDRProgressThread.h"
#include "ProgressService.h"
#include "engine/MP_buffers.h"
#include "engine/MP_limits.h"
#include "engine/MP_system.h"
#include "engine/MP_view.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace TextureFiles {

namespace {
namespace texture_files {

struct SRun
{
    const char *group;
    int firstSlot;
    const char *prefix; // the whole base name when count is 0
    int count;          // 0: one file named prefix + ".dat"
    int digits;
    int width;
    int height;
    int format;
    bool eightBit;
};

// Loading order within each group, as the operators' slots expect them.
const SRun kRuns[] = {
    {"2d", 2, "2d_structure", 0, 0, 993, 993, 0, false},
    {"2d", 3, "2d_cubes", 0, 0, 512, 512, 0, false},
    {"2d", 4, "2d_Fabric", 7, 2, 512, 512, 0, true},
    {"2d", 11, "2d_crack", 7, 2, 512, 512, 0, true},
    {"2d", 18, "2d_paper", 7, 2, 512, 512, 0, true},
    {"2d", 25, "2d_metal", 7, 2, 512, 512, 0, true},
    {"2d", 33, "2d_puzzle1", 0, 0, 1024, 768, 0, true},
    {"2d", 34, "2d_puzzle2", 0, 0, 768, 1024, 0, true},
    {"2d", 35, "2d_puzzle3", 0, 0, 512, 512, 0, true},
    {"2d", 36, "2d_puzzle4", 0, 0, 1024, 1024, 0, true},
    {"2d", 37, "2d_puzzle5", 0, 0, 1024, 768, 0, true},
    {"2d", 38, "2d_puzzle6", 0, 0, 768, 1024, 0, true},
    {"2d", 39, "2d_puzzle7", 0, 0, 512, 512, 0, true},
    {"2d", 40, "2d_bubble", 6, 1, 128, 128, 0, false},
    {"2d", 46, "2d_linen", 7, 2, 512, 512, 0, true},
    {"2d", 400, "2d_wave", 4, 2, 1024, 1024, 0, true},
    {"2d", 440, "2d_pbrush", 32, 2, 64, 64, 0, false},
    {"2d", 510, "2d_chalk", 4, 2, 512, 512, 1, true},
    {"2d", 540, "2d_theme", 4, 2, 384, 384, 1, false},
    {"2d", 770, "2d_Aquarell", 16, 2, 128, 128, 0, false},
    {"2d", 950, "2d_harmonic", 30, 2, 50, 50, 1, false},
    {"cd0", 360, "cd0_flag", 32, 2, 1024, 768, 1, true},
    {"cd0", 420, "cd0_motiv_", 10, 2, 1024, 768, 1, true},
    {"cd2", 480, "cd2_hwmotiv", 18, 2, 1024, 1024, 1, true},
    {"an", 18, "an_paper", 7, 2, 512, 512, 0, true},
    {"an", 680, "an_lierr", 10, 2, 1024, 1024, 1, true},
    {"an", 200, "an_stone", 28, 2, 512, 512, 0, true},
    {"an", 61, "an_Staub", 7, 2, 512, 512, 0, false},
    {"an", 68, "an_Bokeh", 32, 2, 64, 64, 0, false},
    {"an", 110, "an_light", 30, 2, 512, 512, 1, false},
    {"an", 140, "an_tone", 32, 2, 128, 128, 1, false},
    {"an", 240, "an_vignette", 21, 2, 320, 320, 1, true},
    {"an", 280, "an_double", 12, 2, 768, 768, 2, true},
    {"an", 300, "an_frame", 30, 2, 1024, 1024, 1, true},
    {"an", 340, "an_obscura", 6, 2, 1024, 1024, 3, true},
    {"nat", 32, "nat_snow", 0, 0, 576, 640, 1, false},
    {"nat", 1, "nat_moon", 0, 0, 1000, 1000, 0, true},
    {"nat", 520, "nat_fog", 8, 2, 512, 512, 1, true},
    {"li", 600, "li_glow", 24, 2, 1000, 1000, 1, true},
    {"li", 630, "li_border", 24, 2, 1000, 1000, 1, true},
    {"li", 660, "li_bokeh", 18, 2, 64, 64, 0, false},
    {"li", 680, "li_lierr", 10, 2, 1024, 1024, 1, true},
    {"li", 720, "li_firework", 18, 2, 512, 512, 1, true},
    {"li", 740, "li_spot", 24, 2, 600, 600, 1, true},
    {"li", 790, "li_window", 10, 2, 1000, 1000, 1, true},
    {"li", 930, "li_laser", 12, 2, 1000, 1000, 1, true},
};

std::vector<STextureEntry> BuildSet()
{
    std::vector<STextureEntry> set;
    for (const SRun &r : kRuns) {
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
        ProgressSetTitle(ProgressTitle("Bild einladen"));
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
    ProgressSetTitle(ProgressTitle("Bild einladen"));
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
    MP_UI_AllocTextureSlot(slot, width, height, 6, format);
    unsigned char *buffer = MP_UI_GetTextureSlotBuffer(slot);
    const qint64 bytes = qint64(width) * height * 6;
    if (buffer) {
        const QString path = ChooseTextureFile(folders, fileName);
        qint64 filled = 0;
        if (path.endsWith(QLatin1String(".dat"))) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                // Never more than the slot holds, whatever the file's size.
                while (filled < bytes) {
                    const qint64 got = file.read(reinterpret_cast<char *>(buffer) + filled, bytes - filled);
                    if (got <= 0)
                        break;
                    filled += got;
                }
            }
        } else if (!path.isEmpty()) {
            if (LoadImageToBuffer(path, width, height, reinterpret_cast<unsigned short *>(buffer), nullptr, nullptr,
                                  false) == 0)
                filled = bytes;
        }
        if (filled < bytes)
            std::memset(buffer + filled, 0, size_t(bytes - filled));
        if (reduceTo8Bit) {
            auto *small = static_cast<unsigned char *>(MP_malloc(qint64(width) * height * 3));
            if (small) {
                MP_convertRGB48ToRGB24(width, height, width, height, reinterpret_cast<unsigned short *>(buffer), small);
                // Swap the buffer only: freeing the slot would drop its format code.
                MP_UI_SetTextureSlot(slot, width, height, small, 3);
                std::free(buffer);
            }
        }
    }
    ReportSlotProgress();
}

void LoadSystemTextures(const STextureFolders &folders, const STextureGroups &groups, int progressDelayMs)
{
    QCoreApplication::processEvents();
    HDRProgressThread progress(1, progressDelayMs);
    ProgressAddStep(1, 0);
    ProgressSetTitle(ProgressTitle("Systemtexturen werden geladen..."));
    ProgressSetValue(1, 0.f);
    const double stamp = MP_getTimeStamp();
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
        for (const STextureEntry &e : SystemTextureSet())
            if (std::strcmp(e.group, group) == 0)
                LoadTextureFile(folders, e.fileName, e.slot, e.width, e.height, e.format, e.reduceTo8Bit);
    }
    if (MP_UI_GetVerbose())
        std::printf("%d ms - LoadAllTextures - Texture Memory: %g MB\n", int(MP_getElapsedMs(stamp)),
                    MP_UI_GetTextureMemory() / 1048576.0);
    ProgressSetValue(1, 1.f);
}

} // namespace TextureFiles
