/*
 * Loads or merely checks image files on worker threads and returns the results in the order the
 * files were added. Paths are queued with AddFile; Run then starts the threads in waves, waits for
 * them and moves their results into parallel lists, so these are filled only once Run has
 * returned. A picture arrives either as a bitmap with pixels or as a header bitmap plus a separate
 * RGB48 block. LoadExposureFile sends a single file through this path and turns failures into
 * exceptions. Paths of pictures filled in past the file's end collect in a list shared by all
 * threads under a mutex.
 */
#include "model/CImageLoadThread.h"

#include "model/CExposure.h"
#include "model/CExposureDecode.h"
#include "app/CWorkerWait.h"
#include "model/CImageFile.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "platform/PlatformThreadMarks.h"
#include "app/ProgressService.h"

#include <FreeImage.h>

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>

// --- incomplete loads ---------------------------------------------------------------------------

namespace {
namespace imageloadthread {

// Guards g_incomplete, which load threads append to while another thread may be taking the list.
QMutex g_incompleteLock;
QStringList g_incomplete;

} // namespace imageloadthread
} // namespace

// Called from CLoadThread::run, so on several threads at once. A path loaded twice before the list
// is taken is listed once.
void NoteIncompleteLoad(const QString &path)
{
    const QMutexLocker lock(&imageloadthread::g_incompleteLock);
    if (!imageloadthread::g_incomplete.contains(path))
        imageloadthread::g_incomplete.append(path);
}

// Swapping with an empty list under the lock reads and clears in one step: a path noted meanwhile
// is either in this result or kept for the next call, never lost.
QStringList TakeIncompleteLoads()
{
    const QMutexLocker lock(&imageloadthread::g_incompleteLock);
    QStringList taken;
    taken.swap(imageloadthread::g_incomplete);
    return taken;
}

// --- CLoadThread -----------------------------------------------------------------------------

CLoadThread::CLoadThread(const QString &path, bool load) : m_strPath(path), m_bLoad(load) {}

// Frees a block nobody took; after a normal Run the pointer has been moved to the loader. The
// bitmap in m_pResult is not unloaded here.
CLoadThread::~CLoadThread() { std::free(m_pRGB48); }

void CLoadThread::run()
{
    // Declared first, so it is destroyed last, on every return path, after the results have been
    // written.
    const Platform::ThreadMarkOnExit finished(static_cast<QThread *>(this));
    // A missing file would pass by its name alone; it is no image either.
    const QFileInfo info(m_strPath);
    if (!info.exists()) {
        ProgressSendText(1,
                         FileNameFromPath(m_strPath) + QStringLiteral(": ") +
                             CImageFile::ErrorText(CImageFile::eFILE_NOT_FOUND),
                         2);
        return;
    }
    // A directory or an unreadable file is not probed at all and ends up with the "kein Bild"
    // message below. Neither of these early returns sets m_iError.
    const int format = info.isFile() && info.isReadable() ? CImageFile::ReadableFormat(m_strPath)
                                                          : CImageFile::kFifUnknown;
    if (format == CImageFile::kFifUnknown) {
        ProgressSendText(1,
                         FileNameFromPath(m_strPath) + QStringLiteral(": ") +
                             QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"),
                         2);
        return;
    }
    if (!m_bLoad) {
        // A marker meaning the check passed, not a loaded picture: it must not be used or unloaded
        // as a bitmap.
        m_pResult = kLoadCheckMarker;
        return;
    }
    const bool verbose = MP_UI_GetVerbose() != 0;
    const QByteArray printable = m_strPath.toLocal8Bit();
    const double start = MP_getTimeStamp();
    float luminance = -1.0f;
    int error = CImageFile::eOK;
    if (m_bDirectRGB48 && (format == CImageFile::kFifTiff || format == CImageFile::kFifRaw)) {
        // Upright by its layout (a RAW file: by LibRaw, and read this way only
        // when no EXIF turn is due): no orientation step.
        m_pResult = format == CImageFile::kFifTiff ? CImageFile::LoadTiffDirect(m_strPath, &m_pRGB48)
                                                   : CImageFile::LoadRawDirect(m_strPath, &m_pRGB48, &luminance);
        // On success the bitmap has sizes and metadata but no pixels; those are in m_pRGB48. On
        // null the block is null too, and the general load below starts afresh.
        if (m_pResult) {
            m_fPreviewLuminance = luminance;
            if (verbose && luminance >= 0.0f)
                std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_getElapsedMs(start), printable.constData(),
                            double(luminance));
            if (verbose)
                std::printf("%8.2f ms       Load: %s (read straight into RGB48)\n", MP_getElapsedMs(start),
                            printable.constData());
            return;
        }
    }
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(m_strPath, &luminance, &error);
    m_fPreviewLuminance = luminance;
    m_iError = error;
    // A picture filled in past the end of its file is shown, but never silently;
    // one refused for its size or its metadata says why.
    if (error == CImageFile::eINCOMPLETE && bitmap)
        NoteIncompleteLoad(m_strPath);
    // Other failures, such as eDECODE_FAILED, send no text here; they show only as a null result
    // and in m_iError.
    if (error == CImageFile::eINCOMPLETE || error == CImageFile::eTOO_LARGE || error == CImageFile::eMETADATA_REFUSED)
        ProgressSendText(1, FileNameFromPath(m_strPath) + QStringLiteral(": ") + CImageFile::ErrorText(error),
                         error == CImageFile::eINCOMPLETE ? 1 : 2);
    if (verbose && luminance >= 0.0f)
        std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_getElapsedMs(start), printable.constData(),
                    double(luminance));
    if (verbose)
        std::printf("%8.2f ms       Load: %s\n", MP_getElapsedMs(start), printable.constData());
    // Accepts null and may unload the bitmap it is given, so only the returned pointer may be used
    // afterwards.
    m_pResult = CImageFile::ApplyExifOrientation(bitmap);
}

// --- CImageLoader ----------------------------------------------------------------------------

CImageLoader::CImageLoader() : m_iThreadLimit(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    // Waits for threads still running before the loader's members go away. Bitmaps are not
    // unloaded here: whoever called Run has to take them over.
    DeleteThreads();
    for (std::uint16_t *pixels : std::as_const(m_RGB48))
        std::free(pixels);
}

std::uint16_t *CImageLoader::TakeRGB48(int index)
{
    if (index < 0 || index >= m_RGB48.size())
        return nullptr;
    std::uint16_t *pixels = m_RGB48[index];
    // The slot is cleared, not removed, so later indices still match m_Bitmaps. A second call for
    // the same index gives null; the caller releases the block with std::free.
    m_RGB48[index] = nullptr;
    return pixels;
}

void CImageLoader::AddFile(const QString &path, bool load) { m_Threads.append(new CLoadThread(path, load)); }

bool CImageLoader::HasUnstartedThreads() const
{
    for (const CLoadThread *thread : m_Threads)
        if (thread && !thread->isRunning() && !thread->isFinished())
            return true;
    return false;
}

void CImageLoader::UpdateProgress()
{
    // Without threads the division below would be 0/0.
    if (m_Threads.isEmpty())
        return;
    int done = 0;
    // Counted afresh on every call, so a thread that ended unnoticed is included next time. With 3
    // of 4 finished the value is 0.75.
    for (const CLoadThread *thread : m_Threads)
        if (!thread || thread->isFinished())
            ++done;
    ProgressSetValue(1, float(done) / float(m_Threads.size()));
}

void CImageLoader::DeleteThreads()
{
    // A QThread must not be destroyed while it runs, hence the wait. Taking the pointer by
    // reference lets the slot be nulled, a state UpdateProgress and HasUnstartedThreads allow for.
    for (CLoadThread *&thread : m_Threads) {
        if (thread)
            WaitForWorkerThread(thread);
        delete thread;
        thread = nullptr;
    }
    m_Threads.clear();
}

void CImageLoader::Run()
{
    ProgressAddStep(1, 0);
    ProgressSendText(1, tr("Ladevorgang"), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    m_WaveSizes.clear();
    // One pass is one wave. Ten files with a limit of 4 give waves of 4, 4 and 2; a fourth pass
    // finds all finished and leaves the loop. A limit of 0 or less starts everything in one wave.
    while (!m_Threads.isEmpty()) {
        bool allFinished = true;
        for (const CLoadThread *thread : m_Threads)
            allFinished = allFinished && thread->isFinished();
        if (allFinished)
            break;
        int started = 0;
        for (CLoadThread *thread : m_Threads) {
            if (thread->isRunning() || thread->isFinished())
                continue;
            const QString name = FileNameFromPath(thread->Path());
            ProgressSendText(1, (thread->Load() ? tr("Lade Bild") : tr("Prüfe Datei")) + QStringLiteral(": ") + name,
                             0);
            thread->SetDirectRGB48(m_bDirectRGB48);
            thread->start(QThread::InheritPriority);
            ++started;
            if (m_iThreadLimit > 0 && started >= m_iThreadLimit)
                break;
        }
        m_WaveSizes.append(started);
        // The next wave starts only after this one has ended completely, so one slow file holds
        // back the rest.
        for (CLoadThread *thread : m_Threads) {
            if (!thread->isRunning())
                continue;
            WaitForWorkerThread(thread);
            UpdateProgress();
        }
    }
    m_Bitmaps.clear();
    m_PreviewLuminances.clear();
    m_Errors.clear();
    // Blocks from an earlier Run that were not taken still belong to the loader.
    for (std::uint16_t *pixels : std::as_const(m_RGB48))
        std::free(pixels);
    m_RGB48.clear();
    // The four lists grow together, failed files included, so one index means the same file in all
    // of them.
    for (CLoadThread *thread : m_Threads) {
        // Also a thread that had ended before anybody waited for it.
        Platform::ThreadMarkAcquire(static_cast<QThread *>(thread));
        m_RGB48.append(thread->TakeRGB48());
        m_Bitmaps.append(thread->Result());
        m_PreviewLuminances.append(thread->PreviewLuminance());
        m_Errors.append(thread->Error());
    }
    // Comes last because the results are read from the thread objects; it also empties the queue
    // for further AddFile calls.
    DeleteThreads();
}

// --- LoadExposureFile --------------------------------------------------------------------------

std::unique_ptr<CExposure> LoadExposureFile(const QString &path)
{
    const QString name = FileNameFromPath(path);
    if (!QFileInfo(path).isFile())
        throw CExposureFileError(name + QStringLiteral(": ") +
                                 QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."));
    FIBITMAP *bitmap = nullptr;
    std::uint16_t *rgb48 = nullptr;
    float luminance = -1.0f;
    int error = CImageFile::eOK;
    {
        // The loader frees untaken blocks when this scope ends, so the RGB48 block has to be taken
        // inside it.
        CImageLoader loader;
        loader.SetDirectRGB48(true);
        loader.AddFile(path, true);
        loader.Run();
        bitmap = loader.Bitmaps().value(0, nullptr);
        rgb48 = loader.TakeRGB48(0);
        luminance = loader.PreviewLuminances().value(0, -1.0f);
        error = loader.Errors().value(0, CImageFile::eOK);
    }
    if (!bitmap && (error == CImageFile::eTOO_LARGE || error == CImageFile::eMETADATA_REFUSED))
        throw CExposureFileError(name + QStringLiteral(": ") + CImageFile::ErrorText(error));
    // The thread records no error for a file it cannot identify, so the format is asked for again
    // to choose between the two texts.
    if (!bitmap) {
        const int format = CImageFile::ReadableFormat(path);
        throw CExposureFileError(name + QStringLiteral(": ") +
                                 (format == CImageFile::kFifUnknown
                                      ? QCoreApplication::translate("CLoadThread", "Datei ist kein Bild")
                                      : QCoreApplication::translate("IExposure",
                                                                    "Datei konnte nicht geladen werden.")));
    }
    // Rescaling needs pixels in the bitmap, and a directly read file has them only in the block.
    // They are joined just when the size will change; clearing rgb48 then steers the last step to
    // Prepare.
    if (rgb48 &&
        RescaleChangesSize(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap), -1.0f, -1, -1)) {
        bitmap = BitmapFromRGB48(bitmap, rgb48);
        rgb48 = nullptr;
    }
    if (bitmap)
        bitmap = RescaleLoadedBitmap(bitmap, -1.0f, -1, -1);
    auto exposure = std::make_unique<CExposure>();
    // If SetFile refuses, both the bitmap and the block are still owned here and must be released
    // before throwing.
    if (!exposure->SetFile(path, bitmap)) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        std::free(rgb48);
        throw CExposureFileError(name + QStringLiteral(": ") +
                                 QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."));
    }
    // rgb48 is still set only for a direct read that needed no rescaling; in that case the bitmap
    // holds no pixels and PrepareRGB48 has to get both.
    if (!(rgb48 ? exposure->PrepareRGB48(bitmap, rgb48, luminance) : exposure->Prepare(bitmap, luminance)))
        throw CExposureFileError(name + QStringLiteral(": ") +
                                 QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."));
    return exposure;
}
