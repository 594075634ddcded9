// Geometric operations on every exposure of a series, one worker job each.
#include "model/CAlignmentThread.h"
#include "model/CExposureSeries.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_statistics.h"

#include <cstdio>
#include <cstdlib>

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreviews)
{
    // A rectangle the exposures refuse would leave them at their old size
    // while the series took the new one, and the next merge would read past
    // their arrays.
    if (left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight || right <= left || bottom <= top)
        return -2;
    const double stamp = MP_getTimeStamp();
    MP_ClearBuffer();
    CAlignmentThreadPool pool;
    for (CExposure *e : std::as_const(m_vecExposures)) {
        CAlignmentThread *job = pool.AddJob(rebuildPreviews ? eJOB_CROP_AND_PREVIEW : eJOB_CROP);
        job->m_pExposure = e;
        job->m_iLeft = left;
        job->m_iTop = top;
        job->m_iRight = right;
        job->m_iBottom = bottom;
    }
    pool.Run();
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    if (m_pImage) {
        std::free(m_pImage);
        m_pImage = static_cast<std::uint16_t *>(std::malloc(std::size_t(m_iWidth) * std::size_t(m_iHeight) * 6u));
    }
    // The exposures' shared render scratch array grows on demand when a
    // larger picture is drawn, so it needs no new allocation here.
    float pw = 0.0f, ph = 0.0f;
    MP_calcPreviewSize(float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewMegapixelLimit(), &pw, &ph);
    m_iPreviewWidth = std::max(1, int(pw));
    m_iPreviewHeight = std::max(1, int(ph));
    if (m_pPreviewImage) {
        std::free(m_pPreviewImage);
        m_pPreviewImage = static_cast<std::uint16_t *>(
            std::malloc(std::size_t(m_iPreviewWidth) * std::size_t(m_iPreviewHeight) * 6u));
    }
    if (MP_UI_GetVerbose())
        std::printf("CExposureSeries::Resize: %f ms\n", MP_getElapsedMs(stamp));
    return 0;
}

int CExposureSeries::rotateOrFlip(int kind, const char *timingName, bool swapSizes)
{
    const double stamp = MP_getTimeStamp();
    MP_ClearBuffer();
    if (MP_UI_GetVerbose())
        std::printf("Using up to %d threads at 32BIT\n", MP_probeMemoryCopies(m_iWidth + 20, m_iHeight + 20, 6));
    {
        CAlignmentThreadPool pool;
        for (CExposure *e : std::as_const(m_vecExposures))
            pool.AddJob(kind)->m_pExposure = e;
        pool.Run();
    }
    if (swapSizes) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", MP_getElapsedMs(stamp), timingName);
    return 0;
}

int CExposureSeries::Mirror() { return rotateOrFlip(eJOB_MIRROR, "Mirror", false); }
int CExposureSeries::Flip() { return rotateOrFlip(eJOB_FLIP, "Flip", false); }
int CExposureSeries::RotateLeft() { return rotateOrFlip(eJOB_ROTATE_LEFT, "RotateLeft", true); }
int CExposureSeries::RotateRight() { return rotateOrFlip(eJOB_ROTATE_RIGHT, "RotateRight", true); }
