#include "model/export/CResultSaver.h"

#include "model/export/CIptcBlock.h"
#include "model/export/CXmpPacket.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CSaveMetadata.h"
#include "model/export/SCropData.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "imageio/MP_imageguard.h"
#include "engine/shared/MP_buffers.h"
#include "imageio/MP_freeimage.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "imageio/MP_tiffpack.h"
#include "app/ProgressService.h"
#include "engine/hdr/MP_hdrcalc.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace resultsaver {

constexpr quint32 kStep = 4;
constexpr int kMaxSide = 32767;

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
using Buffer = std::unique_ptr<std::uint16_t[], FreeDeleter>;

Buffer allocRGB48(int width, int height, bool zero)
{
    const std::size_t n = std::size_t(width) * std::size_t(height) * 3u;
    void *p = zero ? std::calloc(n, sizeof(std::uint16_t)) : std::malloc(n * sizeof(std::uint16_t));
    return Buffer(static_cast<std::uint16_t *>(p));
}

struct BitmapDeleter {
    void operator()(FIBITMAP *b) const
    {
        if (b)
            FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// An output bitmap over a block of its own that is not cleared. FreeImage
// clears every bitmap it allocates: for a 24-megapixel 16-bit picture a pass
// over 144 MB of fresh memory that the filler then writes again. Every pixel
// of this one is written by its filler; only the padding at the end of each
// scan line is cleared here, so that no stale bytes can reach a file. The
// block is an image-sized one of MP_malloc (huge pages; refusable in tests).
struct SOutputBitmap {
    std::unique_ptr<BYTE, FreeDeleter> bits; // outlives the bitmap: members go in reverse order
    Bitmap bitmap;
};

SOutputBitmap allocOutputBitmap(FREE_IMAGE_TYPE type, int width, int height, unsigned bpp)
{
    SOutputBitmap out;
    const std::size_t line = (std::size_t(width) * bpp + 7u) / 8u;
    const std::size_t pitch = (line + 3u) & ~std::size_t(3); // FreeImage's own pitch
    out.bits.reset(static_cast<BYTE *>(MP_malloc(std::int64_t(pitch * std::size_t(height)))));
    if (!out.bits)
        return out;
    out.bitmap.reset(FreeImage_ConvertFromRawBitsEx(FALSE, out.bits.get(), type, width, height, int(pitch), bpp, 0,
                                                    0, 0, FALSE));
    if (!out.bitmap) {
        out.bits.reset();
        return out;
    }
    if (pitch > line)
        for (int y = 0; y < height; ++y)
            std::memset(out.bits.get() + std::size_t(y) * pitch + line, 0, pitch - line);
    return out;
}

// The video edition writes its stills without a source picture's metadata.
bool stillsWithoutMetadata() { return MP_UI_GetVideoEdition() != 0; }

bool validSize(int width, int height)
{
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

class CProgressReporter : public ISaveReporter
{
public:
    void SendMessage(quint32 step, const QString &text, int level, float fraction) override
    {
        ProgressSendMessage(step, text, level, fraction);
    }
    void SendText(quint32 step, const QString &text, int level) override { ProgressSendText(step, text, level); }
    void SetValue(quint32 step, float fraction) override { ProgressSetValue(step, fraction); }
};

// Crop composition: text marks show as a light overlay that lets 76/256 of
// the picture through.
void composeCrop(std::uint16_t *layer, const std::uint16_t *work, int pictureWidth, int left, int right, int top,
                 int bottom)
{
    const int cw = right - left;
    for (int y = top; y < bottom; ++y) {
        std::uint16_t *out = layer + std::size_t(y - top) * std::size_t(cw) * 3u;
        const std::uint16_t *in = work + (std::size_t(y) * std::size_t(pictureWidth) + std::size_t(left)) * 3u;
        for (int x = 0; x < cw; ++x, out += 3, in += 3) {
            if (out[0] == 0) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            } else {
                for (int c = 0; c < 3; ++c)
                    out[c] = std::uint16_t((unsigned(in[c]) * 76u + unsigned(out[c]) * 180u) >> 8);
            }
        }
    }
}

// The EXIF models FreeImage's TIFF writer is kept from: with any EXIF tag
// it offers libtiff every EXIF field for the first directory, which libtiff
// refuses with a console line each. The camera's tags and the EXIF
// directory are written after it (WriteTiffMetadata).
const FREE_IMAGE_MDMODEL kTiffHeldModels[] = {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_MAKERNOTE, FIMD_EXIF_INTEROP,
                                             FIMD_EXIF_RAW};

// Moves the tags of one metadata model of one bitmap to another (whose own
// are dropped).
void moveModel(FREE_IMAGE_MDMODEL model, FIBITMAP *from, FIBITMAP *to)
{
    FreeImage_SetMetadata(model, to, nullptr, nullptr);
    FITAG *tag = nullptr;
    if (FIMETADATA *search = FreeImage_FindFirstMetadata(model, from, &tag)) {
        do {
            FreeImage_SetMetadata(model, to, FreeImage_GetTagKey(tag), tag);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    FreeImage_SetMetadata(model, from, nullptr, nullptr);
}

// FreeImage's writers do not look at the results of their writes: on a full
// disk they report success for a cut file. Every write goes through this
// handle, which remembers a failed one.
//
// The handle gathers the writer's small writes (libtiff hands over a scan
// line at a time, with a seek before each) into blocks of its own and
// writes each block where it belongs. Each written block is handed to the
// kernel's write-back at once, so that the disk writes the file while the
// rest of it is still being made, and the flush at the end waits only for
// what is left.
struct SCheckedFile {
    static constexpr std::size_t kBlock = std::size_t(4) << 20;
    int fd = -1;
    bool failed = false;
    std::vector<std::uint8_t> block; // bytes from blockAt on, not yet written
    off_t blockAt = 0;
    off_t position = 0; // the writer's position
    off_t end = 0;      // the file's size as written so far

    bool writeOut(const std::uint8_t *data, std::size_t size, off_t at)
    {
        const off_t start = at;
        while (size > 0) {
            const ssize_t n = ::pwrite(fd, data, size, at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed = true;
                return false;
            }
            data += n;
            size -= std::size_t(n);
            at += n;
        }
        // Write-back of what was just written starts now; a failure to start
        // it early only leaves it to the flush.
        ::sync_file_range(fd, start, at - start, SYNC_FILE_RANGE_WRITE);
        return true;
    }
    bool flushBlock()
    {
        const bool ok = block.empty() || writeOut(block.data(), block.size(), blockAt);
        block.clear();
        return ok;
    }
    // After a failed write the rest is dropped: the writer's file is lost
    // anyway, and some writers (JPEG 2000's) try a refused write again
    // without end, so every write is taken as done.
    void write(const void *data, std::size_t size)
    {
        if (failed)
            return;
        // A write elsewhere, or one the block has no room for, ends the block.
        if (!block.empty() && (position != blockAt + off_t(block.size()) || block.size() + size > kBlock) &&
            !flushBlock())
            return;
        const auto *bytes = static_cast<const std::uint8_t *>(data);
        if (size >= kBlock) {
            if (!writeOut(bytes, size, position))
                return;
        } else {
            if (block.empty()) {
                block.reserve(kBlock);
                blockAt = position;
            }
            block.insert(block.end(), bytes, bytes + size);
        }
        position += off_t(size);
        end = std::max(end, position);
    }
    std::size_t read(void *data, std::size_t size)
    {
        if (!flushBlock())
            return 0;
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, static_cast<std::uint8_t *>(data) + got, size - got, position);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += std::size_t(n);
            position += n;
        }
        return got;
    }
};

unsigned DLL_CALLCONV checkedWrite(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    static_cast<SCheckedFile *>(handle)->write(buffer, std::size_t(size) * count);
    return count;
}

unsigned DLL_CALLCONV checkedRead(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    if (size == 0)
        return 0;
    return unsigned(static_cast<SCheckedFile *>(handle)->read(buffer, std::size_t(size) * count) / size);
}

int DLL_CALLCONV checkedSeek(fi_handle handle, long offset, int origin)
{
    auto *h = static_cast<SCheckedFile *>(handle);
    const off_t base = origin == SEEK_SET ? 0 : (origin == SEEK_CUR ? h->position : h->end);
    if ((origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) || base + off_t(offset) < 0)
        return -1;
    h->position = base + off_t(offset);
    return 0;
}

long DLL_CALLCONV checkedTell(fi_handle handle)
{
    return long(static_cast<SCheckedFile *>(handle)->position);
}

// Writes the bitmap into the file; true only when every byte reached it and
// the file was flushed to the disk and closed without an error.
bool writeCheckedFile(int fif, FIBITMAP *bitmap, const QString &path, int flags)
{
    SPackedTiff packed;
    const bool pack = fif == FIF_TIFF && MP_packTiffOfBitmap(bitmap, flags, &packed);
    SCheckedFile handle;
    handle.fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (handle.fd < 0)
        return false;
    bool ok = true;
    if (pack) {
        for (const std::vector<std::uint8_t> &piece : packed.pieces)
            handle.write(piece.data(), piece.size());
    } else {
        FreeImageIO io{};
        io.read_proc = checkedRead;
        io.write_proc = checkedWrite;
        io.seek_proc = checkedSeek;
        io.tell_proc = checkedTell;
        ok = FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(fif), bitmap, &io, static_cast<fi_handle>(&handle), flags) != 0;
    }
    ok = ok && handle.flushBlock() && !handle.failed;
    ok = ok && ::fdatasync(handle.fd) == 0;
    return ::close(handle.fd) == 0 && ok;
}

// Flushes what the metadata steps wrote into the file after the writer's
// own flush (the TIFF's EXIF tail and header pointer, a PNG or JPEG 2000
// written anew with its metadata) to the disk: the rename that follows must
// never put a file over the user's whose last bytes are still only in memory.
bool syncWrittenFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS;
    return ::close(fd) == 0 && ok;
}

} // namespace resultsaver
} // namespace

using namespace resultsaver;

ISaveReporter &ProgressSaveReporter()
{
    static CProgressReporter reporter;
    return reporter;
}

CResultSaver::CResultSaver() : m_pReporter(&ProgressSaveReporter()) {}

void CResultSaver::SetReporter(ISaveReporter *reporter)
{
    m_pReporter = reporter ? reporter : &ProgressSaveReporter();
}

FIBITMAP *CResultSaver::loadMetadataSource(const QString &path) const
{
    // An exposure of the series that came from a project carries what the
    // project kept of its file: that counts, whether the file is still
    // there or not.
    FIBITMAP *source = nullptr;
    if (m_pSeries && !path.isEmpty())
        for (const CExposure *e : m_pSeries->m_vecExposures)
            if (!source && e && e->m_strFilePath == path && !e->m_baMetadata.isEmpty())
                source = LoadMetadataCarrier(e->m_baMetadata);
    if (!source)
        source = LoadMetadataSource(path);
    // The written pixels are the picture as the load showed it: a turn it
    // made is no longer to be made.
    MarkMetadataAsShown(source, path);
    return source;
}

void CResultSaver::reportFileError(const QString &targetPath)
{
    m_pReporter->SendText(kStep, tr("Dateifehler:") + QLatin1Char(' ') + targetPath + QLatin1Char(' ')
                                     + tr("konnte nicht erstellt werden"),
                          2);
}

void CResultSaver::reportUnsupported(const QString &targetPath)
{
    m_pReporter->SendText(kStep, tr("Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + targetPath, 2);
}

int RemoveStaleResultTemporaries(const QString &folder)
{
    static const QRegularExpression kOwn(QStringLiteral("^\\..+\\.verdane-[A-Za-z0-9]{6}\\.part$"));
    int removed = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral(".*.verdane-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!kOwn.match(entry.fileName()).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(entry.absoluteFilePath());
        // Whatever else carries the name (a FIFO, a socket, a device, a link
        // from an unpacked archive) is not ours: opened without blocking and
        // without following a link, and judged by what was opened, not by
        // the name, which may have changed since the listing.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        // A writer holds the lock until it is done: only a free one goes, and
        // only while the name still leads to the file whose lock was taken.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino &&
            ::unlink(path.constData()) == 0) {
            std::printf("Stale temporary result file removed: %s\n", path.constData());
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

bool CResultSaver::WriteBitmapFile(int fif, FIBITMAP *bitmap, const QString &fileName, int flags)
{
    if (!bitmap || fileName.isEmpty())
        return false;
    const QFileInfo target(fileName);
    if (target.isDir())
        return false;
    // A save killed half-way leaves its temporary file behind: the next one
    // into the folder removes those whose lock is free.
    RemoveStaleResultTemporaries(target.absolutePath());
    // The temporary name adds a dot in front and the program's own ending
    // (kResultTempEnding) to the target's name; a name near the file
    // system's 255-byte limit is shortened for it, so that any name the
    // target may have can be written.
    QString tempBase = target.fileName();
    const int added = 1 + int(std::strlen(kResultTempEnding));
    while (!tempBase.isEmpty() && QFile::encodeName(tempBase).size() > 255 - added)
        tempBase.chop(tempBase.size() >= 2 && tempBase.at(tempBase.size() - 1).isLowSurrogate() ? 2 : 1);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + tempBase + QLatin1String(kResultTempEnding));
    if (!temp.open())
        return false;
    const QString tempName = temp.fileName();
    // Held until the file is renamed or removed: a lock that is free marks
    // a temporary file nobody writes any more.
    const int lockFd = ::open(QFile::encodeName(tempName).constData(), O_RDONLY | O_CLOEXEC);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (lockFd >= 0)
            ::close(lockFd);
        return false;
    }
    const std::unique_ptr<int, void (*)(int *)> lockHeld(new int(lockFd), [](int *fd) {
        ::close(*fd);
        delete fd;
    });
    temp.close();
    if (fif == FIF_JPEG)
        AddRawExifForJpeg(bitmap);
    // The IPTC block is the program's own (the source's character set and
    // the order of its datasets kept): a JPEG gets it after FreeImage's
    // writer, in place of the one the writer made of the library's tags.
    QByteArray iptc = fif == FIF_JPEG || fif == FIF_TIFF ? IptcBlockForWriting(bitmap) : QByteArray();
    // A block beyond one segment's room goes on over as many as it needs:
    // the library's own model of it is never what the file keeps.
    const bool jpegIptc = fif == FIF_JPEG && !iptc.isEmpty();
    // FreeImage's TIFF writer keeps only a quarter of an IPTC block, and any
    // EXIF tag makes it print a libtiff line per EXIF field: both are written
    // after it (WriteTiffMetadata), and the writer never sees them.
    Bitmap keeper;
    if (fif == FIF_TIFF) {
        // The thumbnail's directory describes the thumbnail alone; it holds
        // the stored pixels, and WriteTiffMetadata states the picture's
        // orientation in it.
        if (FIBITMAP *thumbnail = FreeImage_GetThumbnail(bitmap))
            for (int model = FIMD_COMMENTS; model <= FIMD_CUSTOM; ++model)
                FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), thumbnail, nullptr, nullptr);
        bool held = !iptc.isEmpty();
        for (const FREE_IMAGE_MDMODEL model : kTiffHeldModels)
            held = held || FreeImage_GetMetadataCount(model, bitmap) > 0;
        if (held) {
            keeper.reset(FreeImage_Allocate(1, 1, 8));
            if (!keeper)
                return false;
            moveModel(FIMD_IPTC, bitmap, keeper.get());
            for (const FREE_IMAGE_MDMODEL model : kTiffHeldModels)
                moveModel(model, bitmap, keeper.get());
        }
    }
    // The library's JPEG writer cuts a packet beyond one segment in two
    // invalid halves: such a packet never reaches it, and goes into the
    // written file in the extended form.
    const QByteArray largeXmp = fif == FIF_JPEG && XmpPacketBeyondSegment(bitmap) ? BitmapXmpPacket(bitmap) : QByteArray();
    if (!largeXmp.isEmpty())
        SetBitmapXmpPacket(bitmap, QByteArray());
    bool written = writeCheckedFile(fif, bitmap, tempName, flags);
    if (!largeXmp.isEmpty())
        SetBitmapXmpPacket(bitmap, largeXmp);
    const FIICCPROFILE *profile = FreeImage_GetICCProfile(bitmap);
    if (!written && fif == FIF_PNG && profile && profile->data && profile->size > 0) {
        // The PNG library refuses profiles it finds broken, and with them the
        // whole picture: the picture goes without its profile, which the
        // caller's bitmap keeps.
        const QByteArray kept(static_cast<const char *>(profile->data), int(profile->size));
        const WORD keptFlags = profile->flags;
        FreeImage_DestroyICCProfile(bitmap);
        written = writeCheckedFile(fif, bitmap, tempName, flags);
        if (FIICCPROFILE *back = FreeImage_CreateICCProfile(bitmap, const_cast<char *>(kept.constData()),
                                                            long(kept.size())))
            back->flags = keptFlags;
        if (written)
            std::printf("CResultSaver::WriteBitmapFile() -> the PNG writer refused the ICC profile (%d bytes): %s "
                        "saved without it\n",
                        int(kept.size()), qPrintable(fileName));
    }
    if (keeper) {
        moveModel(FIMD_IPTC, keeper.get(), bitmap);
        for (const FREE_IMAGE_MDMODEL model : kTiffHeldModels)
            moveModel(model, keeper.get(), bitmap);
    }
    if (!written)
        return false;
    if (jpegIptc && !WriteJpegIptc(tempName, iptc))
        return false;
    if (!largeXmp.isEmpty()) {
        if (XmpSegments(largeXmp).isEmpty())
            std::printf("CResultSaver::WriteBitmapFile() -> an XMP packet of %d bytes that has no RDF structure to "
                        "split is too large for a JPEG: %s saved without it\n",
                        int(largeXmp.size()), qPrintable(fileName));
        else if (!WriteJpegXmp(tempName, largeXmp))
            return false;
    }
    if (fif == FIF_PNG && !WritePngExif(tempName, ExifBlockForWriting(bitmap)))
        return false; // FreeImage's PNG writer leaves the EXIF out
    if (fif == FIF_JP2) {
        // FreeImage's JPEG 2000 writer leaves out EXIF and profile alike.
        const FIICCPROFILE *icc = FreeImage_GetICCProfile(bitmap);
        const QByteArray iccBytes = icc && icc->data && icc->size > 0
                                        ? QByteArray(static_cast<const char *>(icc->data), int(icc->size))
                                        : QByteArray();
        if (!WriteJp2Metadata(tempName, ExifBlockForWriting(bitmap), iccBytes))
            return false;
    }
    if (fif == FIF_TIFF) {
        // The camera's EXIF, which FreeImage's TIFF writer leaves out, and the
        // IPTC block. A file whose layout does not take them is still the
        // picture; one that cannot be written to is not saved.
        const ETiffMetadata added = WriteTiffMetadata(tempName, bitmap, iptc);
        if (added == ETiffMetadata::eWriteFailed)
            return false;
        if (added == ETiffMetadata::eNotAdded)
            std::printf("EXIF could not be added to %s\n", qPrintable(tempName));
    }
    if ((fif == FIF_PNG || fif == FIF_JP2 || fif == FIF_TIFF || jpegIptc || !largeXmp.isEmpty()) &&
        !syncWrittenFile(tempName))
        return false;
    // What is there is read back before it replaces anything: a file that no
    // longer names its format is no picture.
    if (QFileInfo(tempName).size() <= 0 || CImageFile::GetFileType(tempName, 0) == CImageFile::kFifUnknown)
        return false;
    // Permissions of the file replaced, or those of a newly created file.
    const QFileDevice::Permissions perms = target.exists()
                                               ? QFile::permissions(target.absoluteFilePath())
                                               : (QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temp.setPermissions(perms);
    if (std::rename(QFile::encodeName(tempName).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

int CResultSaver::FuseSeriesIntoBitmap(const CExposureSeries *series, FIBITMAP *bitmap, int step)
{
    if (!series || !bitmap || FreeImage_GetImageType(bitmap) != FIT_RGBF)
        return -2;
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    const int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    if (!validSize(width, height) || int(FreeImage_GetWidth(bitmap)) != width
        || int(FreeImage_GetHeight(bitmap)) != height || FreeImage_GetPitch(bitmap) != unsigned(width) * 12u)
        return -2;

    // Each active exposure of the working size goes into its own slot with
    // its own picture, weight plane and signed weight map.
    SHDRCalcData data{};
    data.iWidth = width;
    data.iHeight = height;
    data.pFloatImage = reinterpret_cast<float *>(FreeImage_GetBits(bitmap));
    std::vector<std::unique_ptr<std::int16_t[], FreeDeleter>> zeroMaps;
    int k = 0;
    for (CExposure *e : series->m_vecExposures) {
        if (!e || !e->Active || k >= MP_HDR_MAX_ENTRIES)
            continue;
        const int ew = preview ? e->m_iPreviewWidth : e->m_iWidth;
        const int eh = preview ? e->m_iPreviewHeight : e->m_iHeight;
        std::uint16_t *image = preview ? e->m_pPreviewImage : e->m_pImage;
        std::uint16_t *weight = preview ? e->m_pPreviewWeightPlane : e->m_pWeightPlane;
        std::int16_t *map = preview ? e->m_pPreviewSignedWeightMap : e->m_pSignedWeightMap;
        if (ew != width || eh != height || !image || !weight)
            continue;
        if (!map) {
            // No painted corrections yet: a neutral map.
            zeroMaps.emplace_back(
                static_cast<std::int16_t *>(std::calloc(std::size_t(width) * std::size_t(height), 2u)));
            if (!zeroMaps.back())
                return -1;
            map = zeroMaps.back().get();
        }
        data.pImage[k] = image;
        data.pWeight[k] = weight;
        data.pWeightMap[k] = map;
        data.iSynthetic[k] = e->Synthetic ? 1 : 0;
        data.fGlobalWeight[k] = e->GlobalWeight;
        data.fAvgLuminance[k] = e->AvgLuminance;
        ++k;
    }
    if (k == 0)
        return -2;
    std::memcpy(data.fParams, series->m_afOperatorParams, sizeof(data.fParams));
    return data.CalcFloatImageRows(0, height, step);
}

ESaveResult CResultSaver::RenderResultForSave(const QString &targetPath, const std::uint16_t *picture,
                                              int jpegQuality, bool seriesResult, const float *floatPicture,
                                              int width, int height, const QString &metadataSource,
                                              const SCropData *cropData)
{
    SRenderRequest r;
    r.strTargetPath = targetPath;
    r.pPicture = picture;
    r.iJpegQuality = jpegQuality;
    r.bSeriesResult = seriesResult;
    r.pFloatPicture = floatPicture;
    r.iWidth = width;
    r.iHeight = height;
    r.strMetadataSource = metadataSource;
    r.pCropData = cropData;
    return RenderResultForSave(r);
}

ESaveResult CResultSaver::RenderResultForSave(const SRenderRequest &r)
{
    MP_ClearBuffer();
    const QString &path = r.strTargetPath;
    const SSaveFormat *format = FindSaveFormat(path);
    if (!format) {
        reportUnsupported(path);
        return ESaveResult::eUnsupportedFormat;
    }
    if (!r.pPicture || !validSize(r.iWidth, r.iHeight)) {
        reportFileError(path);
        return ESaveResult::eInvalidPicture;
    }

    const std::uint16_t *current = r.pPicture;
    int width = r.iWidth, height = r.iHeight;
    Buffer cropLayer, scaled;

    if (r.pCropData) {
        int left = 0, right = 0, top = 0, bottom = 0, cw = 0, ch = 0;
        CalcCropRect(*r.pCropData, width, height, &left, &right, &top, &bottom, &cw, &ch);
        if (cw > 0 && ch > 0) {
            cropLayer = allocRGB48(cw, ch, true);
            Buffer work = allocRGB48(width, height, false);
            if (!cropLayer || !work) {
                // Writing the picture uncropped would pass off a different
                // image as the requested one.
                m_pReporter->SendText(kStep, tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 2);
                return ESaveResult::eCropFailed;
            }
            std::memcpy(work.get(), current, std::size_t(width) * std::size_t(height) * 6u);
            if (!r.pCropData->strText.isEmpty())
                ApplySubtitleOverlay(*r.pCropData, cropLayer.get(), work.get(), width, left, right, top, bottom,
                                     m_fnSubtitlePainter);
            std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);
            const double stamp = MP_getTimeStamp();
            composeCrop(cropLayer.get(), work.get(), width, left, right, top, bottom);
            std::printf("%d ms - Copy Text to Image\n", int(MP_getElapsedMs(stamp)));
            current = cropLayer.get();
            width = cw;
            height = ch;
        }
        // The video edition's crop window has no scale-and-save mode: its
        // crops are written at their own size.
        const bool scales = MP_UI_GetVideoEdition() == 0;
        const int tw = r.pCropData->m_iScaledWidth, th = r.pCropData->m_iScaledHeight;
        if (scales && tw >= 1 && th >= 1 && (tw != width || th != height)) {
            if (validSize(tw, th))
                scaled = allocRGB48(tw, th, false);
            if (!scaled
                || MP_MT_ScaleRGB48(float(tw), float(th), float(tw), float(width), float(height), 0.0f, 0.0f,
                                    float(width), float(height), current, scaled.get())
                       != 0) {
                m_pReporter->SendText(kStep, tr("Nicht genug Arbeitsspeicher für die Skalierung verfügbar."), 2);
                return ESaveResult::eScaleFailed;
            }
            current = scaled.get();
            width = tw;
            height = th;
        }
    } else if (MP_UI_GetVerbose()) {
        std::printf("CropData=NULL\n");
    }

    // Stills of the video edition carry no metadata of a source picture
    // (nor its resolution or the program tags): a frame has none to give.
    Bitmap source(format->metadata && !stillsWithoutMetadata() ? loadMetadataSource(r.strMetadataSource) : nullptr);

    // 8- and 16-bit targets: every pixel comes from the picture, so their
    // bitmap is not cleared first. A 32-bit target keeps FreeImage's cleared
    // bitmap: the series merge may leave pixels of it untouched.
    SOutputBitmap output;
    switch (format->depth) {
    case ESaveDepth::e8Bit: output = allocOutputBitmap(FIT_BITMAP, width, height, 24); break;
    case ESaveDepth::e16Bit: output = allocOutputBitmap(FIT_RGB16, width, height, 48); break;
    case ESaveDepth::e32Bit: output.bitmap.reset(FreeImage_AllocateT(FIT_RGBF, width, height)); break;
    }
    Bitmap &bitmap = output.bitmap;
    if (!bitmap) {
        m_pReporter->SendMessage(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return ESaveResult::eOutOfMemory;
    }

    int filled = 0;
    if (format->depth != ESaveDepth::e32Bit) {
        filled = MP_convertRGB48ToFiBitmap(current, bitmap.get());
    } else if (!r.pCropData && r.bSeriesResult && r.pFloatPicture) {
        std::printf("--> 32bit image from prepared buffer\n");
        filled = MP_convertRGBFloatToFiBitmapRGBF(width, height, bitmap.get(), r.pFloatPicture);
    } else {
        filled = -2;
        if (!r.pCropData && r.bSeriesResult) {
            std::printf("--> 32bit image from HDR fusion\n");
            filled = FuseSeriesIntoBitmap(m_pSeries, bitmap.get(), int(kStep));
            if (filled == -2)
                std::printf("--> no active exposure of the picture's size: 32bit image from 16bit image\n");
        } else {
            std::printf("--> 32bit image from 16bit image (%s)\n",
                        r.pCropData ? "crop active" : "not the series' own result");
        }
        if (filled == -2)
            filled = MP_convertRGB48ToFiBitmapRGBF(width, height, bitmap.get(), current);
    }
    if (filled == -1) {
        m_pReporter->SendMessage(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return ESaveResult::eOutOfMemory;
    }
    if (filled != 0) {
        reportFileError(path);
        return ESaveResult::eWriteFailed;
    }
    m_pReporter->SetValue(kStep, 0.5f);
    m_pReporter->SendMessage(kStep, path + QLatin1Char(' ') + tr(format->progressText), 0, 0.5f);

    if (format->metadata && source)
        ApplySaveMetadata(source.get(), bitmap.get(), MasterResolutionDpi(m_pSeries));
    if (format->thumbnail) {
        if (FIBITMAP *thumb = MP_makeThumbnail(bitmap.get(), 100)) {
            FreeImage_SetThumbnail(bitmap.get(), thumb);
            FreeImage_Unload(thumb);
        }
    }
    const int flags = SaveFlagsFor(*format, CurrentSaveOptions(), r.iJpegQuality, MP_UI_GetBrowserMode() != 0);
    if (!WriteBitmapFile(format->fif, bitmap.get(), SaveFileName(path), flags)) {
        reportFileError(path);
        return ESaveResult::eWriteFailed;
    }
    m_pReporter->SendMessage(kStep, tr("Speichern erfolgreich"), 0, 1.0f);
    return ESaveResult::eSaved;
}

ESaveResult CResultSaver::SaveHDR32Image(const QString &targetPath, int width, int height, FIBITMAP *image)
{
    struct Row {
        const char *suffix;
        int fif;
        int flags;
        const char *text;
    };
    static const Row rows[] = {
        {".hdr", FIF_HDR, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
        {".exr", FIF_EXR, EXR_NONE, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
        {".tif32", FIF_TIFF, TIFF_LZW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
        {".pfm", FIF_PFM, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
    };
    MP_ClearBuffer();
    const QString lower = targetPath.toLower();
    const Row *row = nullptr;
    for (const Row &candidate : rows)
        if (lower.endsWith(QLatin1String(candidate.suffix))) {
            row = &candidate;
            break;
        }
    if (!row) {
        reportUnsupported(targetPath);
        return ESaveResult::eUnsupportedFormat;
    }
    if (!image) {
        m_pReporter->SendMessage(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return ESaveResult::eOutOfMemory;
    }
    if (FreeImage_GetImageType(image) != FIT_RGBF || int(FreeImage_GetWidth(image)) != width
        || int(FreeImage_GetHeight(image)) != height) {
        reportFileError(targetPath);
        return ESaveResult::eInvalidPicture;
    }
    std::printf("Saving %s\n", qPrintable(targetPath));
    m_pReporter->SendMessage(kStep, targetPath + QLatin1Char(' ') + tr(row->text), 0, 0.5f);
    if (!WriteBitmapFile(row->fif, image, SaveFileName(targetPath), row->flags)) {
        reportFileError(targetPath);
        return ESaveResult::eWriteFailed;
    }
    m_pReporter->SendMessage(kStep, tr("Speichern erfolgreich"), 0, 1.0f);
    return ESaveResult::eSaved;
}

ESaveResult CResultSaver::ExportExposureImage(const QString &targetPath, const std::uint16_t *image,
                                              const std::uint16_t *weights, const std::int16_t *signedMap,
                                              unsigned width, unsigned height, int alpha,
                                              const QString &masterPath)
{
    MP_ClearBuffer();
    const QString lower = targetPath.toLower();
    const bool eight = lower.endsWith(QLatin1String(".tif"));
    const bool sixteen = lower.endsWith(QLatin1String(".tiff"));
    if (!eight && !sixteen) {
        reportUnsupported(targetPath);
        return ESaveResult::eUnsupportedFormat;
    }
    if (!image || !validSize(int(std::min(width, 65536u)), int(std::min(height, 65536u)))) {
        reportFileError(targetPath);
        return ESaveResult::eInvalidPicture;
    }
    Bitmap master(stillsWithoutMetadata() ? nullptr : loadMetadataSource(masterPath));
    // Every pixel is written below: no cleared bitmap.
    SOutputBitmap output = eight ? allocOutputBitmap(FIT_BITMAP, int(width), int(height), 32)
                                 : allocOutputBitmap(FIT_RGBA16, int(width), int(height), 64);
    Bitmap &bitmap = output.bitmap;
    if (!bitmap) {
        m_pReporter->SendText(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return ESaveResult::eOutOfMemory;
    }
    for (unsigned y = 0; y < height; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap.get(), int(height - 1 - y));
        const std::size_t row = std::size_t(y) * width;
        for (unsigned x = 0; x < width; ++x) {
            const std::size_t p = row + x;
            unsigned a = 65535;
            if (alpha != 0) {
                const int v = int(weights ? weights[p] : 0) + int(signedMap ? signedMap[p] : 0);
                a = unsigned(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
            const std::uint16_t *px = image + p * 3u;
            if (eight) {
                BYTE *o = line + std::size_t(x) * 4u;
                o[FI_RGBA_BLUE] = BYTE(px[2] >> 8);
                o[FI_RGBA_GREEN] = BYTE(px[1] >> 8);
                o[FI_RGBA_RED] = BYTE(px[0] >> 8);
                o[FI_RGBA_ALPHA] = BYTE(a >> 8);
            } else {
                FIRGBA16 *o = reinterpret_cast<FIRGBA16 *>(line) + x;
                o->red = px[0];
                o->green = px[1];
                o->blue = px[2];
                o->alpha = WORD(a);
            }
        }
    }
    ApplySaveMetadata(master.get(), bitmap.get(), MasterResolutionDpi(m_pSeries));
    if (!WriteBitmapFile(FIF_TIFF, bitmap.get(), targetPath, TIFF_NONE)) {
        reportFileError(targetPath);
        return ESaveResult::eWriteFailed;
    }
    return ESaveResult::eSaved;
}

bool CResultSaver::WriteRGB48AsJpeg(const QString &targetPath, const std::uint16_t *picture, int flags, int width,
                                    int height)
{
    MP_ClearBuffer();
    if (!targetPath.toLower().endsWith(QLatin1String(".jpg")) || !picture || !validSize(width, height))
        return false;
    SOutputBitmap output = allocOutputBitmap(FIT_BITMAP, width, height, 24);
    const Bitmap &bitmap = output.bitmap;
    if (!bitmap || MP_convertRGB48ToFiBitmap(picture, bitmap.get()) != 0)
        return false;
    return WriteBitmapFile(FIF_JPEG, bitmap.get(), targetPath, flags);
}
