/*
 * Runs exposure-series work on threads, one job per thread: run() picks the operation by job kind
 * and leaves its outcome in the job's own fields. The pool owns the jobs, starts them in waves and
 * waits for each wave before starting the next. Saving and loading exposure data share one
 * process-wide save mode, kept atomic because worker threads read it. Results and output fields
 * must be read before the pool is destroyed.
 */
#include "model/CAlignmentThread.h"

#include "model/CDataBuffer.h"
#include "model/CExposure.h"
#include "app/CWorkerWait.h"
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "engine/shared/MP_blur.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "platform/PlatformThreadMarks.h"
#include "app/ProgressService.h"
#include "engine/hdr/MP_align.h"
#include "engine/shared/MP_brightness.h"
#include "engine/hdr/MP_deghost.h"
#include "engine/hdr/MP_imagecodec.h"
#include "engine/hdr/MP_weightbrush.h"

#include <atomic>
#include <cstring>

namespace {
namespace alignmentjobs {

std::atomic<int> g_saveMode{MP_PROJECT_IMAGE_SAVE_MODE};

// The single-precision value nearest to 0.1, handed to the rotation and zoom
// searches.
constexpr float kSearchStep = 0.1f;

} // namespace alignmentjobs
} // namespace

void SetProjectImageSaveMode(int mode) { alignmentjobs::g_saveMode = mode; }
int ProjectImageSaveMode() { return alignmentjobs::g_saveMode; }

// --- CAlignmentThread ---------------------------------------------------------------------

CAlignmentThread::CAlignmentThread() = default;

CAlignmentThread::~CAlignmentThread()
{
    // A job is only deleted after it has ended; make sure of it, since a
    // running QThread must never be destroyed.
    wait();
}

void CAlignmentThread::runAlignScroll()
{
    // The rectangle is passed by address and not reset here; the caller sets it first. That lets
    // the stack job run this twice, with the second pass finding the rectangle the first one left.
    m_iResult = AlignScroll(m_iSlot, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_fAccuracy, m_fRadius,
                            &m_fEqualityBefore, &m_fEqualityAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                            m_pReferenceMTB);
}

void CAlignmentThread::runAlignRotateOrZoom(bool zoom)
{
    // Both searches must keep the same signature, or this choice no longer compiles. As with
    // scrolling, the rectangle is the caller's to initialise.
    auto search = zoom ? &AlignZoom : &AlignRotate;
    m_iResult = search(m_iPass, m_iSlot, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_iInterpolation,
                       m_fAccuracy, alignmentjobs::kSearchStep, m_fThreshold, &m_fEqualityBefore, &m_fEqualityAfter,
                       &m_iLeft, &m_iTop, &m_iRight, &m_iBottom, m_pReferenceMTB);
}

// Scales the full-size image and weight map into preview buffers the exposure already has; nothing
// is allocated. A pair with a missing buffer is skipped without an error.
void CAlignmentThread::rebuildPreview()
{
    CExposure *e = m_pExposure;
    if (!e)
        return;
    const float w = float(e->m_iWidth), h = float(e->m_iHeight);
    const float pw = float(e->m_iPreviewWidth), ph = float(e->m_iPreviewHeight);
    int rc = 0;
    if (e->m_pImage && e->m_pPreviewImage)
        rc = MP_scaleRGB48(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, e->m_pImage, e->m_pPreviewImage);
    if (e->m_pSignedWeightMap && e->m_pPreviewSignedWeightMap) {
        const int rcMap = MP_scaleWeightmap(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, e->m_pSignedWeightMap,
                                            e->m_pPreviewSignedWeightMap);
        // The first failure wins: image code -3 and map code -1 report -3, while 0 and -1 report
        // -1. The map is scaled even when the image failed.
        if (rc == 0)
            rc = rcMap;
    }
    m_iResult = rc;
}

void CAlignmentThread::saveExposureData()
{
    CExposure *e = m_pExposure;
    if (!e || e->m_iWidth <= 0 || e->m_iHeight <= 0) {
        m_iResult |= 1;
        return;
    }
    const int w = e->m_iWidth, h = e->m_iHeight;
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000 pixels, too many for a 32-bit
    // int.
    const qint64 pixels = qint64(w) * qint64(h);
    // Read once, so that the encode and the decode below use the same mode even if another thread
    // changes it meanwhile.
    const int mode = ProjectImageSaveMode();
    // A synthetic exposure gets no colour file, only its weight map. loadExposureData makes the
    // same test, and the two must agree.
    if (!e->Synthetic) {
        if (!e->m_pImage) {
            m_iResult |= 1;
        } else {
            // Encoding works in place on the exposure's own image, so nobody else may use that
            // image until the decode below. WriteDataBuffer asks for the same compression setting
            // again for each part, so it must not change during a save.
            const bool compress = MP_UI_GetProjectDataCompression() != 0;
            // Data that could not be encoded is not written at all: the
            // reader would decode raw samples and restore a wrong picture.
            if (compress && MP_encodeProjectImageData(e->m_pImage, w, h, mode) != 0) {
                m_iResult |= 1;
            } else {
                // Six bytes per pixel for colour and two for the weight map: 100 x 50 pixels give
                // 30000 and 10000 bytes.
                m_iResult |= WriteDataBuffer(reinterpret_cast<const char *>(e->m_pImage), pixels * 6,
                                             m_strColorFile);
                // Done even when the write failed, because the image in memory has to return to
                // plain samples.
                if (compress && MP_decodeProjectImageData(e->m_pImage, w, h, mode) != 0)
                    m_iResult |= 1;
            }
        }
    }
    // By now the colour file may already be written; a missing map still marks the whole job as
    // failed.
    if (!e->m_pSignedWeightMap) {
        m_iResult |= 1;
        return;
    }
    m_iResult |= WriteDataBuffer(reinterpret_cast<const char *>(e->m_pSignedWeightMap), pixels * 2, m_strWeightFile);
}

void CAlignmentThread::loadExposureData()
{
    // Unlike the writer, the reader also flags what it could not read, so
    // that the series never keeps an exposure built from a short or damaged
    // file.
    CExposure *e = m_pExposure;
    // The size must be set and the buffers allocated beforehand; the reads below fill exactly that
    // many bytes.
    if (!e || e->m_iWidth <= 0 || e->m_iHeight <= 0) {
        m_iResult |= 1;
        return;
    }
    const int w = e->m_iWidth, h = e->m_iHeight;
    const qint64 pixels = qint64(w) * qint64(h);
    if (!e->Synthetic) {
        const int mode = ProjectImageSaveMode();
        if (!e->m_pImage || ReadDataBuffer(e->m_pImage, pixels * 6, m_strColorFile) != 0) {
            m_iResult |= 1;
        } else if (MP_UI_GetProjectDataCompression()) {
            // ReadDataBuffer recognises packed parts from the file, but whether to undo the
            // encoding follows the current setting. Setting and mode must therefore match those
            // used for saving. The check comes first, and a failed check skips the decode.
            if (MP_checkProjectImageData(pixels * 6, w, h, mode) != 0 ||
                MP_decodeProjectImageData(e->m_pImage, w, h, mode) != 0)
                m_iResult |= 1;
        }
    }
    if (!e->m_pSignedWeightMap || ReadDataBuffer(e->m_pSignedWeightMap, pixels * 2, m_strWeightFile) != 0) {
        // A read that fails at a later part has already filled the start of the map, so all of it
        // is zeroed. The colour image gets no such treatment and may be partly filled; callers
        // must go by m_iResult.
        if (e->m_pSignedWeightMap)
            std::memset(e->m_pSignedWeightMap, 0, std::size_t(pixels) * 2u);
        m_iResult |= 1;
    }
}

void CAlignmentThread::run()
{
    // Declared first so that it is destroyed last, after the job has written its outputs,
    // whichever branch ran. It gets this object, not the current thread, because the pool may call
    // run() directly on the starter's thread.
    const Platform::ThreadMarkOnExit finished(static_cast<QThread *>(this));
    switch (m_iJob) {
    case eJOB_ALIGN_SCROLL:
        // The search starts from the whole image, right and bottom being exclusive: 4000 x 3000
        // gives 0, 0, 4000, 3000.
        m_iLeft = 0;
        m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        runAlignScroll();
        break;
    case eJOB_ALIGN_DETAIL:
        m_iResult = AlignDetail(m_iSlot, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_iInterpolation,
                                m_fAccuracy, m_fRadius, m_iDetailParam, m_fThreshold, &m_fEqualityBefore,
                                &m_fEqualityAfter, m_pReferenceMTB);
        break;
    case eJOB_ALIGN_MIKRO:
        m_iResult = AlignMikro(m_iSlot, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_iInterpolation,
                               &m_fEqualityBefore, &m_fEqualityAfter, m_pReferenceMTB);
        break;
    case eJOB_CROP:
        // Without an exposure the job does nothing and m_iResult keeps its value, so a result of 0
        // does not prove that a crop took place. The rotate, mirror and flip jobs behave alike.
        if (m_pExposure)
            m_pExposure->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, false);
        break;
    case eJOB_CROP_AND_PREVIEW:
        if (m_pExposure)
            m_pExposure->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, true);
        break;
    case eJOB_BUILD_PREVIEW:
    case eJOB_REBUILD_PREVIEW:
        rebuildPreview();
        break;
    case eJOB_BLUR_WEIGHTMAP:
        // The map is both source and destination. Only panorama mode 1 takes the wrapping variant.
        m_iResult = MP_UI_GetSeriesPanoramaMode() == 1
                        ? MP_BlurShortBufferParamsWrap(m_iWidth, m_iHeight, m_pWeightmap, m_pWeightmap, 2, 2, m_pParams)
                        : MP_BlurShortBufferParams(m_iWidth, m_iHeight, m_pWeightmap, m_pWeightmap, 2, 2, m_pParams);
        break;
    case eJOB_DEGHOST_WEIGHTMAP:
        // The second size pair is passed first here, unlike in the brightness job below.
        m_iResult = MP_calcDeGhostWeightmap(m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pImage2, m_pReferenceMTB,
                                            m_pDeGhostData, m_pWeightmap, m_fStrength);
        break;
    case eJOB_MATCH_BRIGHTNESS:
        m_iResult = MP_matchBrightness(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_fMatch1, m_fMatch2, m_pImage1,
                                       m_pImage2, m_pPreview1, m_pPreview2);
        break;
    case eJOB_SAVE_EXPOSURE_DATA:
        saveExposureData();
        break;
    case eJOB_LOAD_EXPOSURE_DATA:
        loadExposureData();
        break;
    case eJOB_WRITE_PART:
        // WriteDataPart adds the offset itself, so m_pBuffer must point to the start of the whole
        // block, not of the part.
        m_iResult |= WriteDataPart(reinterpret_cast<const char *>(m_pBuffer), m_iPartOffset, m_iPartSize, m_strFile);
        break;
    case eJOB_ROTATE_LEFT:
        if (m_pExposure)
            m_pExposure->RotateLeft();
        break;
    case eJOB_ROTATE_RIGHT:
        if (m_pExposure)
            m_pExposure->RotateRight();
        break;
    case eJOB_MIRROR:
        if (m_pExposure)
            m_pExposure->Mirror();
        break;
    case eJOB_FLIP:
        if (m_pExposure)
            m_pExposure->Flip();
        break;
    case eJOB_ALIGN_ROTATE:
    case eJOB_ALIGN_ZOOM:
        m_iLeft = 0;
        m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        runAlignRotateOrZoom(m_iJob == eJOB_ALIGN_ZOOM);
        break;
    case eJOB_LOAD_BITMAP:
    {
        int error = CImageFile::eOK;
        // The job never frees this bitmap, so the starter must take it over before the pool goes.
        // m_iResult is not set here.
        m_pBitmap = CImageFile::LoadImageToFiBitmap(m_strFile, &m_fPreviewLuminance, &error);
        // The picture is used, its filled-in part too: never silently.
        if (error == CImageFile::eINCOMPLETE && m_pBitmap) {
            NoteIncompleteLoad(m_strFile);
            ProgressSendText(1, FileNameFromPath(m_strFile) + QStringLiteral(": ") + CImageFile::ErrorText(error), 1);
        }
        break;
    }
    case eJOB_ALIGN_STACK:
        // The rectangle is reset once and then handed through all the stages. Each stage
        // overwrites m_iResult, so the value left at the end is the zoom search's.
        m_iLeft = 0;
        m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        runAlignScroll();
        // A result of -5 skips only the second scroll pass; rotation and zoom still run.
        if (m_iResult != -5)
            runAlignScroll();
        runAlignRotateOrZoom(false);
        runAlignRotateOrZoom(true);
        break;
    case eJOB_SAVE_DATA_BUFFER:
        // Each factor is tested because two negative ones would give a plausible size: -100 x -50
        // x 2 is 10000.
        if (m_iBytesPerElement < 0 || m_iWidth < 0 || m_iHeight < 0)
            m_iResult |= 1;
        else
            m_iResult |= WriteDataBuffer(reinterpret_cast<const char *>(m_pBuffer),
                                         qint64(m_iBytesPerElement) * qint64(m_iHeight) * qint64(m_iWidth), m_strFile);
        break;
    case eJOB_LOAD_DATA_BUFFER:
        // The reader stays within the size it is given and reports nothing
        // here; the block's owner checks its own data.
        if (m_iBytesPerElement >= 0 && m_iWidth >= 0 && m_iHeight >= 0)
            ReadDataBuffer(m_pBuffer, qint64(m_iBytesPerElement) * qint64(m_iHeight) * qint64(m_iWidth), m_strFile);
        break;
    default:
        break; // kinds nobody starts do nothing
    }
}

// --- CAlignmentThreadPool -----------------------------------------------------------------

CAlignmentThreadPool::CAlignmentThreadPool() : m_iMaxRunning(MP_UI_GetParallelJobs() ? 64 : 1) {}

CAlignmentThreadPool::~CAlignmentThreadPool()
{
    // Deleting a job waits for its thread, so this blocks while one is still running.
    for (CAlignmentThread *&job : m_Jobs) {
        delete job;
        job = nullptr;
    }
    m_Jobs.clear();
}

// The pool keeps ownership; the pointer is valid until the pool is destroyed.
CAlignmentThread *CAlignmentThreadPool::AddJob(int kind)
{
    auto *job = new CAlignmentThread;
    job->m_iJob = kind;
    m_Jobs.append(job);
    return job;
}

// Every wave scans the list from the start and skips jobs already started. With a limit of 64, 150
// jobs run as waves of 64, 64 and 22. Jobs added after one Run are picked up by the next, and
// finished ones are not repeated.
void CAlignmentThreadPool::Run()
{
    m_WaveSizes.clear();
    for (;;) {
        QVector<int> wave;
        for (int i = 0; i < m_Jobs.size(); ++i) {
            if (m_Jobs[i]->m_bStarted)
                continue;
            // Set whether or not the thread really starts, so each scan makes progress and the
            // loop ends.
            m_Jobs[i]->m_bStarted = true;
            m_Jobs[i]->start(QThread::InheritPriority);
            wave.append(i);
            if (m_iMaxRunning > 0 && wave.size() >= m_iMaxRunning)
                break;
        }
        if (wave.isEmpty())
            return;
        m_WaveSizes.append(wave.size());
        for (int i : wave) {
            CAlignmentThread *job = m_Jobs[i];
            WaitForWorkerThread(job);
            // A thread the system could not create never ran; its job then
            // runs here, so that Run keeps its promise that every job ends.
            if (!job->isFinished())
                job->run();
        }
    }
}
