#include "model/CImageFile.h"
#include "imageio/MP_tiffmessages.h"

#include "imageio/MP_exifcheck.h"

#include "model/CExposureDecode.h"
#include "engine/shared/MP_buffers.h"
#include "imageio/MP_imageguard.h"
#include "imageio/MP_imageheader.h"
#include "imageio/MP_metadatastreams.h"
#include "imageio/MP_rawdecode.h"
#include "imageio/MP_tiffdirect.h"
#include "engine/shared/MP_statistics.h"
#include "platform/PlatformSystem.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

// The library's own header bitmaps (size and type, no pixels), as its
// readers make them for FIF_LOAD_NOPIXELS: exported by the library, declared
// only in its private headers.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                           int height, int bpp, unsigned red_mask,
                                                           unsigned green_mask, unsigned blue_mask);

namespace {
namespace imagefile {

std::atomic<bool> g_autoRotate{false};
std::atomic<bool> g_cameraDisplayMatch{true};
std::atomic<quint64> g_loadMemoryLimit{0};

// Even an all-black picture needs some bytes per row and block in every
// format FreeImage reads; a file claiming more than this many bytes of
// pixels per byte it holds is a decode bomb or a cut-off header.
constexpr quint64 kMaxExpansion = 200000;

constexpr int kMaxSide = 32767;

// FreeImage takes 8-bit paths on Linux; the file system's encoding keeps
// non-ASCII names intact.
QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

FIBITMAP *loadRawFile(const QString &path, int flags, bool previewOnly);

// Average luminance of a RAW file's embedded preview, -1 when it cannot be
// had (a preview that fails its check gives none). The preview is turned
// into RGB48 locally (each 8-bit channel as the high byte) so that several
// load threads can measure at the same time.
float previewLuminance(const QString &path)
{
    FIBITMAP *preview = loadRawFile(path, CImageFile::kRawPreviewFlags, true);
    if (!preview)
        return -1.0f;
    FIBITMAP *rgb = FreeImage_ConvertTo24Bits(preview);
    FreeImage_Unload(preview);
    if (!rgb)
        return -1.0f;
    const int width = int(FreeImage_GetWidth(rgb));
    const int height = int(FreeImage_GetHeight(rgb));
    float luminance = -1.0f;
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
        std::vector<unsigned short> buffer;
        try {
            buffer.resize(std::size_t(width) * std::size_t(height) * 3);
        } catch (const std::bad_alloc &) {
            FreeImage_Unload(rgb);
            return -1.0f;
        }
        for (int y = 0; y < height; ++y) {
            // FreeImage rows run bottom-up.
            const BYTE *line = FreeImage_GetScanLine(rgb, height - 1 - y);
            unsigned short *out = buffer.data() + std::size_t(y) * std::size_t(width) * 3;
            for (int x = 0; x < width; ++x) {
                out[x * 3 + 0] = static_cast<unsigned short>(line[x * 3 + FI_RGBA_RED] << 8);
                out[x * 3 + 1] = static_cast<unsigned short>(line[x * 3 + FI_RGBA_GREEN] << 8);
                out[x * 3 + 2] = static_cast<unsigned short>(line[x * 3 + FI_RGBA_BLUE] << 8);
            }
        }
        luminance = MP_UI_GetAverageLuminance(float(width), float(height), buffer.data());
    }
    FreeImage_Unload(rgb);
    return luminance;
}

// Runs `job` beside the caller's own work where the memory allows two
// decodes at once (`need`: a decode's memory need from the header, 0 when
// unknown), else at once; `wait` then joins it.
class BesideJob
{
public:
    template <typename Job> BesideJob(quint64 need, Job job)
    {
        const quint64 limit = CImageFile::LoadMemoryLimit();
        if (need > 0 && limit > 0 && need <= limit / 2) {
            try {
                m_thread = std::thread(job);
                return;
            } catch (const std::system_error &) {
                // no thread to spare: at once
            }
        }
        job();
    }
    ~BesideJob() { wait(); }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

// A RAW file developed once by LibRaw into the target `place` gives for the
// developed size. With `luminance`, the embedded preview's average luminance
// as well: a preview the file holds is loaded by FreeImage beside the
// development; without one, FreeImage's preview load would develop the whole
// file again at 8 bits, and the one development gives that picture (left at
// -1 when the file does not develop here).
bool developRaw(const QString &path, quint64 need, float *luminance,
                const std::function<SRawTarget(int, int)> &place)
{
    const QByteArray native = nativePath(path);
    SRawDevelopment request;
    request.target = place;
    std::optional<BesideJob> preview;
    if (luminance) {
        if (MP_rawHasEmbeddedPreview(native.constData()))
            preview.emplace(need, [&path, luminance] { *luminance = previewLuminance(path); });
        else
            request.displayLuminance = true;
    }
    const SRawDeveloped developed = MP_developRaw(native.constData(), request);
    if (request.displayLuminance)
        *luminance = developed.displayLuminance;
    return developed.developed;
}

// The file developed once by LibRaw into a bitmap of the type FreeImage's
// reader gives for flags 0 (16-bit RGB, rows bottom up), without metadata;
// null when it does not develop here.
FIBITMAP *developedBitmap(const QString &path, quint64 need, float *luminance)
{
    FIBITMAP *bitmap = nullptr;
    const bool developed = developRaw(path, need, luminance, [&bitmap](int width, int height) {
        SRawTarget target;
        bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
        if (bitmap) {
            target.top = FreeImage_GetScanLine(bitmap, height - 1);
            target.stride = -std::ptrdiff_t(FreeImage_GetPitch(bitmap));
        }
        return target;
    });
    if (!developed && bitmap) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    return bitmap;
}

// The bitmap FreeImage's reader gives for flags 0 (the same words, rows
// bottom up, the metadata of the header FreeImage read), developed once.
FIBITMAP *loadRaw(const QString &path, FIBITMAP *header, quint64 need, float *luminance)
{
    FIBITMAP *bitmap = developedBitmap(path, need, luminance);
    if (!bitmap) {
        if (luminance && *luminance < 0.0f)
            *luminance = previewLuminance(path);
        return CImageFile::Load(CImageFile::kFifRaw, path, 0);
    }
    if (header) {
        FreeImage_CloneMetadata(bitmap, header);
        FreeImage_SetDotsPerMeterX(bitmap, FreeImage_GetDotsPerMeterX(header));
        FreeImage_SetDotsPerMeterY(bitmap, FreeImage_GetDotsPerMeterY(header));
    }
    return bitmap;
}

// The whole file: the check and the decode read the same bytes.
bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    // The library's memory streams count in 32 bits.
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(0x7fffffff))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError && !bytes->isEmpty();
}

FIBITMAP *loadFromBytes(int format, const QByteArray &bytes, int flags)
{
    FIMEMORY *memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(bytes.constData())), DWORD(bytes.size()));
    FIBITMAP *bitmap = memory ? FreeImage_LoadFromMemory(FREE_IMAGE_FORMAT(format), memory, flags) : nullptr;
    if (memory)
        FreeImage_CloseMemory(memory);
    return bitmap;
}

// Whether FreeImage's RAW reader may see the preview as LibRaw gives it:
// none at all (the reader decodes nothing of one), a JPEG whose walk finds
// nothing to leave out or change, or a bitmap whose bytes hold every pixel
// the reader copies. A preview of any other kind never reaches it.
bool rawPreviewForLibrary(const SRawPreview &preview)
{
    switch (preview.form) {
    case ERawPreviewForm::eNone:
        return true;
    case ERawPreviewForm::eJpeg:
        return MP_embeddedPictureSound(
            QByteArray::fromRawData(preview.encoded.data(), qsizetype(preview.encoded.size())), "RAW preview");
    case ERawPreviewForm::eBitmap:
        if (MP_rawBitmapPreviewSound(preview))
            return true;
        MP_logDroppedExif("RAW preview", QStringLiteral("a bitmap preview of %1 x %2 pixels in %3 bytes")
                                             .arg(preview.bitmapWidth)
                                             .arg(preview.bitmapHeight)
                                             .arg(preview.encoded.size()));
        return false;
    case ERawPreviewForm::eOther:
        break;
    }
    MP_logDroppedExif("RAW preview", QStringLiteral("a preview of a kind the program does not check"));
    return false;
}

// FreeImage's RAW reader decodes the embedded preview and reads its
// metadata on every load: it gets the file only when that preview passes
// (rawPreviewForLibrary). Otherwise the file is developed by the program's
// own LibRaw path without the preview's metadata (a header load gives LibRaw's size and no
// metadata), and `previewOnly` callers get nothing.
FIBITMAP *loadRawFile(const QString &path, int flags, bool previewOnly)
{
    QByteArray bytes;
    if (!readWhole(path, &bytes))
        return nullptr;
    const SRawPreview preview = MP_rawPreviewOf(bytes.constData(), std::size_t(bytes.size()));
    if (!preview.opened)
        return nullptr; // the library's LibRaw cannot read it either
    if (rawPreviewForLibrary(preview)) {
        MP_beginTiffFile();
        return loadFromBytes(CImageFile::kFifRaw, bytes, flags);
    }
    if (previewOnly)
        return nullptr;
    if (flags & FIF_LOAD_NOPIXELS)
        return preview.width > 0 && preview.height > 0
                   ? FreeImage_AllocateHeaderT(TRUE, FIT_RGB16, preview.width, preview.height, 8, 0, 0, 0)
                   : nullptr;
    return developedBitmap(path, 0, nullptr);
}

// A file whose walk refuses it for metadata the library would parse
// unchecked (not one that merely does not walk: that one fails as damaged).
bool metadataRefused(int format, const QString &path)
{
    if (format != FIF_JXR)
        return false;
    QByteArray bytes;
    if (!readWhole(path, &bytes))
        return false;
    int dropped = 0;
    return MP_streamForLibrary(format, bytes, &dropped).isEmpty() && dropped > 0;
}

bool hasTiffHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4) || head == QByteArray("II+\0", 4) ||
           head == QByteArray("MM\0+", 4);
}

} // namespace imagefile
} // namespace

void CImageFile::MarkUpright(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap)
        return;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) != 1)
        return;
    FITAG *upright = FreeImage_CloneTag(tag);
    if (!upright)
        return;
    WORD one = 1;
    FreeImage_SetTagValue(upright, &one);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", upright);
    FreeImage_DeleteTag(upright);
}

FIBITMAP *CImageFile::Load(int format, const QString &path, int flags)
{
    if (path.isEmpty())
        return nullptr;
    if (format == FIF_TIFF)
        return MP_loadTiff(path, flags);
    if (format == FIF_EXR && !MP_exrHeaderSound(path))
        return nullptr;
    if (MP_declaredImageKnown(format)) {
        // Whatever the caller wants, these readers decode every pixel (only
        // the RGBE reader can stop after the header): the declared size must
        // pass the size guard first.
        SDeclaredImage declared;
        if (!MP_readDeclaredImage(format, path, &declared))
            return nullptr;
        const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) && FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format));
        if (!headerOnly &&
            CheckDecodeSize(declared.width, declared.height, declared.bitsPerPixel, QFileInfo(path).size()) != eOK)
            return nullptr;
    }
    if (!MP_libraryReaderAllowed(format))
        return nullptr;
    if (format == kFifRaw)
        return imagefile::loadRawFile(path, flags, false);
    if (MP_libraryReaderNeedsStream(format)) {
        // The reader parses metadata out of the bytes: it gets them from
        // memory, rebuilt from the parts that passed their checks.
        QByteArray bytes;
        if (!imagefile::readWhole(path, &bytes))
            return nullptr;
        const QByteArray checked = MP_streamForLibrary(format, bytes);
        return checked.isEmpty() ? nullptr : imagefile::loadFromBytes(format, checked, flags);
    }
    MP_beginTiffFile();
    return FreeImage_Load(FREE_IMAGE_FORMAT(format), imagefile::nativePath(path).constData(), flags);
}

bool CImageFile::Save(int format, FIBITMAP *bitmap, const QString &path, int flags)
{
    if (!bitmap || path.isEmpty())
        return false;
    return FreeImage_Save(FREE_IMAGE_FORMAT(format), bitmap, imagefile::nativePath(path).constData(), flags) != 0;
}

int CImageFile::GetFileType(const QString &path, int size)
{
    if (path.isEmpty())
        return kFifUnknown;
    return int(FreeImage_GetFileType(imagefile::nativePath(path).constData(), size));
}

int CImageFile::GetFIFFromFilename(const QString &path)
{
    if (path.isEmpty())
        return kFifUnknown;
    // The library walks each format's extension list with strtok, whose state
    // is shared by every thread: two loader threads asking at once read freed
    // memory. One caller at a time.
    static QMutex lock;
    const QByteArray name = imagefile::nativePath(path);
    QMutexLocker locker(&lock);
    return int(FreeImage_GetFIFFromFilename(name.constData()));
}

int CImageFile::ReadableFormat(const QString &path)
{
    // FreeImage hands every file with a TIFF header to LibRaw first, and
    // LibRaw takes an ordinary TIFF for a raw file as soon as it names a
    // camera maker: the picture then decodes as colour noise. A file called
    // .tif or .tiff with a TIFF header is a picture for the TIFF reader (and
    // LibRaw need not open it at all); camera raw files in TIFF form carry
    // their own endings (.cr2, .nef, .dng, ...).
    if (GetFIFFromFilename(path) == kFifTiff && imagefile::hasTiffHeader(path))
        return kFifTiff;
    int format = GetFileType(path, 0);
    if (format == kFifUnknown)
        format = GetFIFFromFilename(path);
    if (format == kFifUnknown || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return kFifUnknown;
    return format;
}

int CImageFile::OrientationAngle(int orientation)
{
    // FreeImage_Rotate turns counter-clockwise for positive angles.
    switch (orientation) {
    case 3: // bottom, right side
        return 180;
    case 6: // right side, top: the picture must turn clockwise
        return -90;
    case 8: // left side, bottom: counter-clockwise
        return 90;
    default: // upright, and the mirrored orientations 2, 4, 5, 7
        return 0;
    }
}

int CImageFile::ExifOrientation(FIBITMAP *bitmap)
{
    if (!bitmap)
        return 0;
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return 0;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 || !FreeImage_GetTagValue(tag))
        return 0;
    return *static_cast<const WORD *>(FreeImage_GetTagValue(tag));
}

FIBITMAP *CImageFile::ApplyExifOrientation(FIBITMAP *bitmap)
{
    if (!bitmap || !AutoRotate())
        return bitmap;
    const int angle = OrientationAngle(ExifOrientation(bitmap));
    if (angle == 0)
        return bitmap;
    FIBITMAP *rotated = FreeImage_Rotate(bitmap, double(angle), nullptr);
    if (!rotated)
        return bitmap;
    FreeImage_Unload(bitmap);
    MarkUpright(rotated);
    return rotated;
}

bool CImageFile::LoadShowsUpright(int format, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return false;
    if (format == kFifJpeg || format == kFifRaw)
        return true;
    return AutoRotate() && OrientationAngle(orientation) != 0;
}

FIBITMAP *CImageFile::LoadImageToFiBitmap(const QString &path, float *rawPreviewLuminance, int *error)
{
    float luminance = -1.0f;
    int code = eOK;
    FIBITMAP *bitmap = nullptr;
    FIBITMAP *rawHeader = nullptr; // its metadata go with the developed picture
    quint64 decodeNeed = 0;

    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        code = eFILE_NOT_FOUND;
    } else {
        const int format = ReadableFormat(path);
        const bool knownByContents = GetFileType(path, 0) != kFifUnknown;
        if (format == kFifUnknown) {
            code = eNOT_AN_IMAGE;
        } else if (imagefile::metadataRefused(format, path)) {
            code = eMETADATA_REFUSED;
        } else if (MP_declaredImageKnown(format)) {
            // The size the file's own header declares decides before any
            // decoder runs.
            SDeclaredImage declared;
            code = MP_readDeclaredImage(format, path, &declared)
                       ? CheckDecodeSize(declared.width, declared.height, declared.bitsPerPixel, info.size())
                       : (knownByContents ? eDECODE_FAILED : eNOT_AN_IMAGE);
        } else if (!FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format))) {
            code = eNOT_AN_IMAGE; // a reader that decodes before anyone can see the size
        } else {
            // The header alone first: its size decides before any pixel is decoded.
            FIBITMAP *header = Load(format, path, (format == kFifJpeg ? kJpegLoadFlags : 0) | FIF_LOAD_NOPIXELS);
            if (!header) {
                code = knownByContents ? eDECODE_FAILED : eNOT_AN_IMAGE;
            } else {
                code = CheckDecodeSize(FreeImage_GetWidth(header), FreeImage_GetHeight(header),
                                       FreeImage_GetBPP(header), info.size());
                decodeNeed = LoadMemoryNeed(FreeImage_GetWidth(header), FreeImage_GetHeight(header),
                                            FreeImage_GetBPP(header));
                if (format == kFifRaw)
                    rawHeader = header;
                else
                    FreeImage_Unload(header);
            }
        }
        if (code != eOK) {
            // refused above
        } else if (format == kFifJpeg) {
            bitmap = Load(format, path, kJpegLoadFlags);
            // FreeImage has turned the pixels by the EXIF orientation but
            // leaves the tag as it was; mark them upright so that the
            // orientation step does not turn them a second time.
            if (bitmap)
                MarkUpright(bitmap);
        } else if (format == kFifRaw) {
            const bool measure = CameraDisplayMatch() && rawPreviewLuminance;
            bitmap = imagefile::loadRaw(path, rawHeader, decodeNeed, measure ? &luminance : nullptr);
        } else {
            bitmap = Load(format, path, 0);
            // FreeImage refuses a PNG that ends early as a whole; the rows
            // it holds are shown, with the warning below.
            if (!bitmap && format == FIF_PNG && MP_imageFileIncomplete(format, path))
                bitmap = MP_loadIncompletePng(path);
        }
        // A file only its name calls a picture that does not decode is no
        // picture; one whose contents FreeImage knows is a damaged picture.
        if (code == eOK && !bitmap)
            code = knownByContents ? eDECODE_FAILED : eNOT_AN_IMAGE;
        if (code == eOK && MP_blackenLostRows(format, path, bitmap))
            code = eINCOMPLETE;
        if (rawHeader)
            FreeImage_Unload(rawHeader);
    }
    if (rawPreviewLuminance)
        *rawPreviewLuminance = luminance;
    if (error)
        *error = code;
    return bitmap;
}

FIBITMAP *CImageFile::LoadTiffDirect(const QString &path, std::uint16_t **rgb48)
{
    if (!rgb48)
        return nullptr;
    *rgb48 = nullptr;
    const QFileInfo info(path);
    SDirectTiff layout;
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || ReadableFormat(path) != kFifTiff ||
        !MP_directTiffLayout(path, &layout))
        return nullptr;
    // FreeImage still reads the directory: the metadata travel with the
    // header bitmap, and both readers must agree on what the file holds.
    FIBITMAP *header = Load(kFifTiff, path, FIF_LOAD_NOPIXELS);
    if (!header)
        return nullptr;
    if (FreeImage_GetImageType(header) != FIT_RGB16 || FreeImage_GetWidth(header) != unsigned(layout.width) ||
        FreeImage_GetHeight(header) != unsigned(layout.height) ||
        CheckDecodeSize(quint64(layout.width), quint64(layout.height), 48, info.size()) != eOK) {
        FreeImage_Unload(header);
        return nullptr;
    }
    auto *pixels = static_cast<std::uint16_t *>(MP_allocLarge(std::int64_t(layout.width) * layout.height * 6));
    if (!pixels || !MP_readDirectTiff(path, layout, pixels)) {
        std::free(pixels);
        FreeImage_Unload(header);
        return nullptr;
    }
    *rgb48 = pixels;
    return header;
}

FIBITMAP *CImageFile::LoadRawDirect(const QString &path, std::uint16_t **rgb48, float *rawPreviewLuminance)
{
    if (!rgb48)
        return nullptr;
    *rgb48 = nullptr;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || ReadableFormat(path) != kFifRaw)
        return nullptr;
    // The same header check as every load; the header bitmap carries the
    // metadata FreeImage reads.
    FIBITMAP *header = Load(kFifRaw, path, FIF_LOAD_NOPIXELS);
    if (!header)
        return nullptr;
    const unsigned width = FreeImage_GetWidth(header), height = FreeImage_GetHeight(header);
    if (CheckDecodeSize(width, height, FreeImage_GetBPP(header), info.size()) != eOK ||
        (AutoRotate() && OrientationAngle(ExifOrientation(header)) != 0)) {
        FreeImage_Unload(header);
        return nullptr;
    }
    float luminance = -1.0f;
    const bool measure = CameraDisplayMatch() && rawPreviewLuminance;
    std::uint16_t *pixels = nullptr;
    const bool developed = imagefile::developRaw(
        path, LoadMemoryNeed(width, height, FreeImage_GetBPP(header)), measure ? &luminance : nullptr,
        [&pixels, width, height](int w, int h) {
            SRawTarget target;
            // A development of another size than the header said goes the
            // ordinary way.
            if (unsigned(w) != width || unsigned(h) != height)
                return target;
            pixels = static_cast<std::uint16_t *>(MP_allocLarge(std::int64_t(w) * h * 6));
            target.top = reinterpret_cast<unsigned char *>(pixels);
            target.stride = std::ptrdiff_t(w) * 6;
            return target;
        });
    if (!developed) {
        std::free(pixels);
        FreeImage_Unload(header);
        return nullptr;
    }
    if (rawPreviewLuminance)
        *rawPreviewLuminance = luminance;
    *rgb48 = pixels;
    return header;
}

quint64 CImageFile::LoadMemoryNeed(quint64 width, quint64 height, unsigned bitsPerPixel)
{
    // The decoded bitmap (palette and grey pictures become 24 bits before
    // their conversion), the development-size copy and the exposure's RGB48
    // picture.
    const double pixels = double(width) * double(height);
    const double bytesPerPixel = double(std::max(3u, (bitsPerPixel + 7) / 8));
    double tw = 0.0, th = 0.0;
    DevelopmentTargetSize(unsigned(std::min<quint64>(width, 0xffffffffu)),
                          unsigned(std::min<quint64>(height, 0xffffffffu)), -1.0f, &tw, &th);
    const double target = std::floor(tw) * std::floor(th);
    const double need = pixels * bytesPerPixel + target * (bytesPerPixel + 6.0);
    return need >= 1.8e19 ? std::numeric_limits<quint64>::max() : quint64(need);
}

int CImageFile::CheckDecodeSize(quint64 width, quint64 height, unsigned bitsPerPixel, qint64 fileBytes)
{
    if (width == 0 || height == 0 || width > 0xffffffffu || height > 0xffffffffu)
        return eDECODE_FAILED;
    const double pixelBytes = double(width) * double(height) * double(std::max(bitsPerPixel, 1u)) / 8.0;
    if (fileBytes <= 0 || pixelBytes / double(fileBytes) > double(imagefile::kMaxExpansion))
        return eDECODE_FAILED;
    const quint64 limit = LoadMemoryLimit();
    if (limit > 0 && LoadMemoryNeed(width, height, bitsPerPixel) > limit)
        return eTOO_LARGE;
    return eOK;
}

void CImageFile::SetLoadMemoryLimit(quint64 bytes)
{
    imagefile::g_loadMemoryLimit.store(bytes);
}

quint64 CImageFile::LoadMemoryLimit()
{
    const quint64 set = imagefile::g_loadMemoryLimit.load();
    if (set > 0)
        return set;
    Platform::MemoryStatus status;
    return Platform::globalMemoryStatus(&status) ? status.availPhysBytes : 0;
}

QString CImageFile::ErrorText(int error)
{
    switch (error) {
    case eOK:
        return QString();
    case eFILE_NOT_FOUND:
        return QCoreApplication::translate("CImageFile", "Datei nicht gefunden");
    case eNOT_AN_IMAGE:
        return QCoreApplication::translate("CImageFile", "Datei ist kein Bild");
    case eDECODE_FAILED:
        return QCoreApplication::translate("CImageFile", "Bild konnte nicht gelesen werden");
    case eINCOMPLETE:
        return QCoreApplication::translate("CImageFile", "Die Datei ist unvollständig: der fehlende Teil des Bildes ist ergänzt");
    case eTOO_LARGE:
        return QCoreApplication::translate("CImageFile", "Das Bild ist zu groß für den verfügbaren Arbeitsspeicher");
    case eMETADATA_REFUSED:
        return QCoreApplication::translate("CImageFile",
                                           "Die Datei enthält Metadaten, die nicht sicher gelesen werden können, und wird nicht geöffnet");
    default:
        return QCoreApplication::translate("CImageFile", "Unbekannter Fehler");
    }
}

void CImageFile::SetAutoRotate(bool on)
{
    imagefile::g_autoRotate.store(on);
}

bool CImageFile::AutoRotate()
{
    return imagefile::g_autoRotate.load();
}

void CImageFile::SetCameraDisplayMatch(bool on)
{
    imagefile::g_cameraDisplayMatch.store(on);
}

bool CImageFile::CameraDisplayMatch()
{
    return imagefile::g_cameraDisplayMatch.load();
}
