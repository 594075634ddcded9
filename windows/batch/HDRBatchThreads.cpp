/*
 * Decodes picture files, paces the previews pass and carries a batch run, each in a thread of its
 * own. Bitmap and run result stay in members that the window reads after the thread has finished,
 * while progress leaves by signals and the progress service.
 */
#include "windows/batch/HDRBatchThreads.h"

#include "model/CImageFile.h"

#include <FreeImage.h>

namespace {
namespace batchthreads {

std::function<void(const QString &)> &startHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

} // namespace batchthreads
} // namespace

HDRBatchLoadThread::HDRBatchLoadThread(const QString &path) : m_strFilePath(path) {}

void HDRBatchLoadThread::SetStartHook(std::function<void(const QString &path)> hook)
{
    batchthreads::startHook() = std::move(hook);
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    // The wait comes first, since run may still be storing the bitmap. One that the window has
    // freed was set to null there.
    wait();
    if (m_pBitmap)
        FreeImage_Unload(m_pBitmap);
}

void HDRBatchLoadThread::run()
{
    if (batchthreads::startHook())
        batchthreads::startHook()(m_strFilePath);
    // The file name is asked when GetFileType gives no format. Without a readable format the
    // bitmap stays null, which the window lists as unreadable.
    int format = CImageFile::GetFileType(m_strFilePath, 0);
    if (format < 0)
        format = CImageFile::GetFIFFromFilename(m_strFilePath);
    if (format < 0 || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return;
    // JPEG in its fast mode, RAW as its embedded preview: the list works on previews.
    const int flags = (format == CImageFile::kFifJpeg || format == CImageFile::kFifRaw) ? 1 : 0;
    m_pBitmap = CImageFile::ApplyExifOrientation(CImageFile::Load(format, m_strFilePath, flags));
}

void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiCount && !m_bStop.load(); ++i)
        emit calculatePreview(i);
}

HDRBatchProcessThread::HDRBatchProcessThread(SBatchRunSnapshot snapshot) : m_Snapshot(std::move(snapshot)) {}

void HDRBatchProcessThread::run() { m_Result = CBatchRunner::Run(m_Snapshot, *this); }

void HDRBatchProcessThread::Message(const QString &text, int level) { m_Progress.Message(text, level); }

void HDRBatchProcessThread::CardPassed(int index, float progress, bool failed)
{
    // A card that wrote nothing stays in the window to be run again.
    if (!failed)
        emit removeBatchExposure(quint32(index));
    m_Progress.CardPassed(index, progress, failed);
}
